// Small look-ups many subsystems share: the reputation one person sees of another, squad
// flags, years between dates, contract listing flags, nation groups, English names of
// records, word-form indexes, the regions by name, and comparators for sorting.
#pragma once
#include <cstdint>

struct CLUB;
struct COMP_RECORD;
struct DATE;
struct NATION;
struct STADIUM;
struct STAFF;
struct STAFF_COMP;

// 0 (same club or clubs of one nation), 2 (compatriots), 3 (knows the nation), 4 (stranger).
int staff_knowledge_class(const STAFF* person, const STAFF* viewer);
// The reputation the viewer sees: of the NON_PLAYER record when non_player is set.
int16_t staff_judgement_value(const STAFF* person, const STAFF* viewer, int non_player);

void set_staff_flags_nibble(STAFF* person, uint8_t value);
// Whole years from earlier to later, written with "%d"; a buffer of more than 4 bytes.
int date_years_between(const DATE* later, const DATE* earlier, char* buffer, int length);

// The listing flags of the contract that binds the person to the club (none: that of his
// main contract).
int is_transfer_listed_by_club(const STAFF* person, const CLUB* club);
int is_transfer_listed(const STAFF* person, const CLUB* club);
int is_listed_for_loan(const STAFF* person, const CLUB* club);
int is_transfer_listed_by_request(const STAFF* person, const CLUB* club);

int is_brazil_or_european_nation(const NATION* nation);
int is_british_isles_nation(const NATION* nation);

// English names: the record's own text when the database is in English, else the text of
// "eng.lng" in the temporary folder (loaded on first use); none when it could not be read.
const char* nation_english_name(const NATION* nation);
const char* nation_english_abbreviation(const NATION* nation);
const char* comp_english_name(const COMP_RECORD* comp);
const char* award_english_name(const STAFF_COMP* award);
const char* club_english_long_name(const CLUB* club);
const char* club_english_short_name(const CLUB* club);
const char* stadium_english_name(const STADIUM* stadium);
void free_english_names();

// The stored word form for a grammatical class (1..35) in a language, or 255.
uint8_t grammar_form_index(int cls, int language);
// Regions 1..14 ordered by their names in the form; a static array of 14.
const uint8_t* sorted_region_order(int form);

// Comparators for qsort and bsearch; elements are pointers to records unless noted.
int compare_clubs_by_city_x(const void* a, const void* b);
int compare_clubs_by_city_y(const void* a, const void* b);
int compare_clubs_by_reputation(const void* a, const void* b);
int compare_club_ids_by_reputation(const void* a, const void* b);   // int32 club indexes
int compare_clubs_by_short_name(const void* a, const void* b);
int compare_staff_by_current_reputation(const void* a, const void* b);
// Names in style 4 ("Second, F") and in style 1, case-sensitive; age: earliest birth date
// first, one day by the style-4 name. Missing people last.
int compare_staff_by_surname(const void* a, const void* b);
int compare_staff_by_name(const void* a, const void* b);
int compare_staff_by_age(const void* a, const void* b);
// COMP_HISTORY records: by competition (entries without one last), then season, newest
// first; a season of -1 on either side matches every season.
int compare_comp_history(const void* a, const void* b);
