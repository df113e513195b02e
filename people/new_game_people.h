// The new-game set-up of people: every value the data leaves unset (a name marked for
// generation, a value outside its range) is filled in once, from the person's nation,
// club and other values and a similar person found by sampling; then the attributes are
// put into the relative form the running game keeps and balanced.
#pragma once
#include <cstdint>

#include "database/db_date.h"

struct NON_PLAYER;
struct PLAYER;
struct STAFF;

// A stored name link of this value asks for a generated name.
constexpr LINK NAME_TO_GENERATE = -2;

// One entry of the working list of a person's ratings; the list ends with the value
// ATTRIBUTE_END.
enum AttributeKind : uint8_t { ATTRIBUTE_PLAIN = 0, ATTRIBUTE_GOALKEEPING = 1, ATTRIBUTE_OUTFIELD = 2 };
struct ATTRIBUTE_ENTRY {
  int16_t value;
  uint8_t kind;
};
constexpr int16_t ATTRIBUTE_END = -127;
constexpr int PLAYER_VALUE_COUNT = 55;      // positions, sides, feet, attributes, determination
constexpr int NON_PLAYER_VALUE_COUNT = 21;
constexpr int PLAYER_RELATIVE_FIRST = 14;   // entries 14..31 are kept relative to the ability
constexpr int PLAYER_RELATIVE_END = 32;
constexpr int NON_PLAYER_RELATIVE_FIRST = 13;  // entries 13..20
constexpr int NON_PLAYER_PHYSIOTHERAPY = 19;

// Copy a person's ratings to and from the list (PLAYER_VALUE_COUNT + 1 or
// NON_PLAYER_VALUE_COUNT + 1 entries). Nothing without the record; the pack then gives 0.
int pack_player_values(const STAFF* person, ATTRIBUTE_ENTRY* list);
void unpack_player_values(STAFF* person, const ATTRIBUTE_ENTRY* list);
int pack_non_player_values(const STAFF* person, ATTRIBUTE_ENTRY* list);
void unpack_non_player_values(STAFF* person, const ATTRIBUTE_ENTRY* list);

// The balance of a person's relative attributes, run at the end of the set-up: the
// player's and the non-player's (rebalance_player_attributes and adjust_non_player_values
// unless a test installs others; null balances nothing).
using PersonBalanceHook = void (*)(STAFF* person);
void set_attribute_balance_hooks(PersonBalanceHook player, PersonBalanceHook non_player);
// Runs the installed player balance on the person.
void balance_player_attributes(STAFF* person);

// Both passes over every person in table order (the seats and unused records apart).
// start_date is the day the game begins; the one-argument form takes the current date.
// No people at all is fatal.
void init_staff_for_new_game(const DATE& current);
void init_staff_for_new_game(const DATE& current, const DATE& start_date);

// Removes the competition history of no competition, or of a competition whose nation
// is not played; shrinks the table and sorts it by competition and latest season first.
void drop_unselected_comp_histories();

// 1 when the person's full name (style 1) is exactly the text.
int person_name_is(const STAFF* person, const char* text);
