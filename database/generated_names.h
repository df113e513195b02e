// Names for new people: the name tables divided into one pool per nation, draws biased
// towards common names, borrowing from a related nation when a nation has too few, and
// the blank common name. Draws use std_random; free_common_name alone uses get_random.
#pragma once
#include <cstdint>

struct CLUB;
struct NAME_RECORD;
struct NATION;
struct STAFF;

// One nation's run of records in one name table; start -1 and count 0 for none.
struct NAME_POOL {
  int32_t start = -1;
  int32_t count = 0;
};
enum class NameTable : int { first, second, common };

// Builds the pools of every nation from the loaded tables (records of one nation follow
// each other; a nation found in two runs keeps the later one).
void build_nation_name_pools();
void free_nation_name_pools();
// The nation's pool in a table; an empty pool for no nation or before the pools exist.
NAME_POOL nation_name_pool(const NATION* nation, NameTable table);

// A name for a new person of the nation (none: any nation). None only when the table
// is empty.
NAME_RECORD* random_first_name(const NATION* nation);
NAME_RECORD* random_second_name(const NATION* nation);
// A lighter choice for new match officials.
NAME_RECORD* quick_random_first_name(const NATION* nation);
NAME_RECORD* quick_random_second_name(const NATION* nation);
// The first common name with an empty text, remembered in db_blank_common_name; without
// one, any common name (nothing remembered). None for an empty table.
NAME_RECORD* free_common_name();

// Whether another of the club's people (its squad, manager, assistant, coaches, scouts and
// physios) carries the person's first and second names (their texts).
bool named_as_clubmate(const STAFF* person, const CLUB* club);
// A new man at a club is named apart from its people: while a namesake is there he draws
// his first and second names of the nation again (a few times at most): two men of one
// name in a squad could not be told apart on its sheets and lists.
void name_apart(STAFF* person, const CLUB* club, const NATION* nation);

// The index of a record of the table, -1 for none.
int32_t first_name_index(const NAME_RECORD* record);
int32_t second_name_index(const NAME_RECORD* record);
int32_t common_name_index(const NAME_RECORD* record);
