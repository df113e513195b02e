// Nationality rules (EU nationals, foreigners, fixed nation and club groups) and the names
// of the spoken languages.
#pragma once

struct CLUB;
struct NATION;
struct STAFF;

int counts_as_eu_player_in(const STAFF* person, const NATION* nation);
int club_nation_is_eu(const CLUB* club);
// with_exceptions applies the named nations' rules (UK and Ireland as one, Oceania ...).
int is_foreign_in_nation(const STAFF* person, const NATION* nation, int with_exceptions);
int is_listed_spanish_club(const CLUB* club);
int is_oceania_group_a_nation(const NATION* nation);
int is_oceania_group_b_nation(const NATION* nation);
// Language 1..63 in the current language, in a shared buffer; "Unknown" otherwise.
const char* language_name(int code);
