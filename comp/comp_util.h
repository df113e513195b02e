// Stateless services the competitions share: ordering and seeding team lists, shuffles,
// the competition history, the domestic-division test, key league matches, venues, club
// strength and the comparisons the sorts use.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/textutil.h"

class COMP;
struct CLUB;
struct COMP_HISTORY;
struct COMP_RECORD;
struct FIXTURE;
struct LLIST;

// Whether the record index is that of the well-known record an index global holds (a
// global of -1, a record the world lacks, never matches).
inline bool is_key_record(int32_t key, int32_t index) { return key >= 0 && index == key; }

// The club's relation to the fixture's ground: 1 home, 2 away, 3 neutral.
uint8_t get_fixture_venue_relation(const CLUB* club, const FIXTURE* fixture);

// Shuffles the array in place: 3 x count exchanges of two drawn entries.
template <class T>
void shuffle_pointers(T** array, int16_t count) {
  if (!array) return;
  for (int i = 0; i < 3 * count; ++i) {
    const int32_t a = get_random(count);
    const int32_t b = get_random(count);
    T* kept = array[a];
    array[a] = array[b];
    array[b] = kept;
  }
}
// Orders the team list by reputation, highest first, then shuffles its top tenth. A
// count below the number needed is reported and leaves the list as it was.
void seed_and_shuffle_teams(CLUB** teams, int16_t count, int16_t needed);

// The history entry of the competition's current edition with its four placed clubs
// (any may be none), in the first free entry after the last used one; the list grows by
// 20 when none is free. Null when the list could not grow.
COMP_HISTORY* add_comp_history_entry(const COMP* comp, const CLUB* winner, const CLUB* runner_up,
                                     const CLUB* third, const CLUB* fourth);
// The club that finished in the place (0 winner, 1 runner-up, 2 third) of the
// competition's most recent recorded season; none without an entry. Another place is an
// error line and none.
CLUB* find_comp_history_club(const COMP_RECORD* comp, int place);
// Every history entry the club (or the second club, when given) won or was placed second
// or third in, most notable first; the count.
int collect_club_honours(const CLUB* club, const CLUB* second, std::vector<COMP_HISTORY>& out);

// Whether competition record i is a nation's domestic division.
bool is_domestic_division(int32_t index);
// Whether a match of the two clubs is a key match of their league: 0 no, 1 a meeting of
// the top third of a league without promotion places, 3 one of the promotion race.
uint8_t get_key_league_match_kind(const CLUB* a, const CLUB* b);

// The progress value of step c of d from low to high (d 1: their middle), kept in
// 0..100; a value outside is an error line.
uint8_t scale_progress(int8_t low, int8_t high, int16_t step, int16_t steps);

// Sorts the list's fixtures with compare_fixture_order; 1, or 0 after a report.
int sort_fixture_list(LLIST* list);

// Money, reputation and (once the best-team picker exists) the squad's worth; none
// rates -10000000. Saturates at the int32 limits.
int32_t club_strength_rating(const CLUB* club);
// Strongest first; an empty entry rates 0. Equal ratings keep their order.
void sort_clubs_by_rating(CLUB** clubs, int count);

// A nation's (or any record's) rating entry of the day loop.
#pragma pack(push, 1)
struct RATING_ENTRY {
  int32_t id;
  double value;
};
#pragma pack(pop)

// The orders of the sorts: negative, 0 or positive; "first" sorts to the front.
// Highest reputation first, empty entries last.
int compare_reputation_desc(const CLUB* a, const CLUB* b);
// Lowest reputation first, empty entries last.
int compare_reputation_asc(const CLUB* a, const CLUB* b);
// Highest reputation first; neither may be empty.
int compare_reputation_desc_full(const CLUB* a, const CLUB* b);
// Highest last-season position byte first; an empty entry counts as 0.
int compare_last_position_desc(const CLUB* a, const CLUB* b);
// Clubs without a last division last; then the last division's level and index, highest
// first; then the position byte, lowest first.
int compare_by_last_division(const CLUB* a, const CLUB* b);
// Highest value first.
int compare_rating_desc(const RATING_ENTRY& a, const RATING_ENTRY& b);
// By stage, stage code, round index and round code, then the home clubs' short names.
int compare_fixture_order(const FIXTURE& a, const FIXTURE& b);
// The honours order of collect_club_honours for the club (and second club) it lists.
int compare_club_honours(const COMP_HISTORY& x, const COMP_HISTORY& y, const CLUB* club, const CLUB* second);

