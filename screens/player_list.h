// The player lists of the manager's screens: which of a club's players a list shows, in
// what order, and the columns and cells of each of its views. A screen keeps the three
// settings words (view, sort, filter) and the scope, statistic and attribute in its
// slots; the manager's own club remembers them in his SQUAD_VIEW record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/db_date.h"

struct CLUB;
struct FIXTURE;
struct LLIST;
struct STAFF;

// The view word: exactly one view bit and one attribute-group bit.
constexpr uint32_t LIST_VIEW_TRADITIONAL = 0x1;
constexpr uint32_t LIST_VIEW_CONTRACT = 0x2;
constexpr uint32_t LIST_VIEW_STATS = 0x4;
constexpr uint32_t LIST_VIEW_MORE_STATS = 0x8;
constexpr uint32_t LIST_VIEW_ATTRIBUTES = 0x10;
constexpr uint32_t LIST_VIEW_OTHER = 0x20;
constexpr uint32_t LIST_VIEW_SELECTION = 0x1000;
constexpr uint32_t LIST_VIEW_BITS = 0x103F;
constexpr uint32_t LIST_GROUP_PHYSICAL = 0x40;
constexpr uint32_t LIST_GROUP_MENTAL = 0x80;
constexpr uint32_t LIST_GROUP_GOALKEEPING = 0x100;
constexpr uint32_t LIST_GROUP_DEFENSIVE = 0x200;
constexpr uint32_t LIST_GROUP_ATTACKING = 0x400;
constexpr uint32_t LIST_GROUP_BITS = 0x7C0;

// The sort word: one key bit, LIST_SORT_REVERSE for the other way round, and bits 29 to
// 31 which the lists only carry along.
constexpr uint32_t LIST_SORT_TEAM_SHEET = 0x1;  // or the squad-selection order
constexpr uint32_t LIST_SORT_STATUS = 0x2;
constexpr uint32_t LIST_SORT_NAME = 0x4;
constexpr uint32_t LIST_SORT_POSITION = 0x8;
constexpr uint32_t LIST_SORT_SQUAD_STATUS = 0x10;  // club for a national or all-star team
constexpr uint32_t LIST_SORT_SQUAD_NUMBER = 0x20;
constexpr uint32_t LIST_SORT_EUROPEAN_REGISTRATION = 0x40;
constexpr uint32_t LIST_SORT_FORM = 0x80;
constexpr uint32_t LIST_SORT_MORALE = 0x100;
constexpr uint32_t LIST_SORT_CONDITION = 0x200;
constexpr uint32_t LIST_SORT_STAT = 0x400;
constexpr uint32_t LIST_SORT_ATTRIBUTE = 0x800;
constexpr uint32_t LIST_SORT_NATIONALITY = 0x1000;
constexpr uint32_t LIST_SORT_NATIONALITY_OR_CLUB = 0x2000;  // club for a national or all-star team
constexpr uint32_t LIST_SORT_AGE = 0x4000;
constexpr uint32_t LIST_SORT_CAPS = 0x8000;
constexpr uint32_t LIST_SORT_INTERNATIONAL_GOALS = 0x10000;
constexpr uint32_t LIST_SORT_WAGE = 0x20000;
constexpr uint32_t LIST_SORT_CONTRACT_EXPIRY = 0x40000;
constexpr uint32_t LIST_SORT_VALUE = 0x80000;
constexpr uint32_t LIST_SORT_GOALS = 0x100000;
constexpr uint32_t LIST_SORT_CONCEDED = 0x200000;
constexpr uint32_t LIST_SORT_ASSISTS = 0x400000;
constexpr uint32_t LIST_SORT_AVERAGE_RATING = 0x800000;
constexpr uint32_t LIST_SORT_REVERSE = 0x1000000;
constexpr uint32_t LIST_SORT_RELEASE_CLAUSES = 0x2000000;
constexpr uint32_t LIST_SORT_CONDITION_VALUE = 0x4000000;
constexpr uint32_t LIST_SORT_INJURY_WEAR = 0x8000000;
constexpr uint32_t LIST_SORT_APPEARANCES = 0x10000000;
constexpr uint32_t LIST_SORT_CARRIED = 0xE0000000;
constexpr uint32_t LIST_SORT_KEYS = ~(LIST_SORT_REVERSE | LIST_SORT_CARRIED);

// The filter word, in groups: a group's "all" bit switches its test off (positions and
// sides only when both their "all" bits are set); the others restrict.
constexpr uint32_t LIST_FILTER_ALL_POSITIONS = 0x1;
constexpr uint32_t LIST_FILTER_GOALKEEPERS = 0x2;
constexpr uint32_t LIST_FILTER_DEFENDERS = 0x4;
constexpr uint32_t LIST_FILTER_MIDFIELDERS = 0x8;
constexpr uint32_t LIST_FILTER_ATTACKERS = 0x10;
constexpr uint32_t LIST_FILTER_ALL_SIDES = 0x20;
constexpr uint32_t LIST_FILTER_LEFT = 0x40;
constexpr uint32_t LIST_FILTER_CENTRAL = 0x80;
constexpr uint32_t LIST_FILTER_RIGHT = 0x100;
constexpr uint32_t LIST_FILTER_TEAM = 0x200;            // only the list's team
constexpr uint32_t LIST_FILTER_ALL_TEAMS = 0x400;
constexpr uint32_t LIST_FILTER_ALL_AVAILABILITY = 0x800;
constexpr uint32_t LIST_FILTER_AVAILABLE = 0x1000;
constexpr uint32_t LIST_FILTER_UNAVAILABLE = 0x2000;
constexpr uint32_t LIST_FILTER_ALL_EUROPEAN = 0x4000;
constexpr uint32_t LIST_FILTER_EUROPEAN = 0x8000;       // the young players a European squad may add
constexpr uint32_t LIST_FILTER_ALL_GENERATED = 0x10000;
constexpr uint32_t LIST_FILTER_NO_GENERATED = 0x20000;
constexpr uint32_t LIST_FILTER_ALL_REGISTRABLE = 0x40000;
constexpr uint32_t LIST_FILTER_NO_UNREGISTRABLE = 0x80000;
constexpr uint32_t LIST_FILTER_ALL_CONTRACTED = 0x100000;
constexpr uint32_t LIST_FILTER_CONTRACTED = 0x200000;
// All positions and sides, generated players left out (print-outs, the person screen).
constexpr uint32_t LIST_FILTER_REAL_PLAYERS = 0x164C21;
// The squad view's default: all positions and sides, only the list's team.
constexpr uint32_t LIST_FILTER_SQUAD_DEFAULT = 0x154A21;
// The add-to-bid list: the squad view's default with every team.
constexpr uint32_t LIST_FILTER_ADD_TO_BID = 0x154E21;
// The bits of the group the filter bit belongs to (0x1F for a position bit ...); 0 for none.
uint32_t list_filter_group(uint32_t bit);

// Statistics scopes (PLAYER_STATS::scope_name) and the "none chosen" value of the
// statistic and attribute settings.
constexpr int LIST_SCOPE_SENIOR_CLUB = 6;
constexpr int LIST_NONE_CHOSEN = 255;

// Builds the list of the club's players that pass the filter, sorted by the sort word:
// one int32_t person index a node, at most 50. team 0 the first team, 1 the second (the
// reserves, a national team's second squad). The fixture counts for the status sort and
// the availability filter only. limit > 0 sorts the first limit entries again by name.
// squad_slots: 50 person indexes (-1 empty) instead of the club's own squad. With the
// selection flag the team-sheet key follows the manager's squad selection. Listing a
// national team takes the players foreign in its nation out of its squad. 1, or 0 after
// a report without a club or a list.
int build_player_list(CLUB* club, int team, uint32_t sort, int name_style, int scope, int statistic,
                      int attribute, uint32_t filter, LLIST* list, const FIXTURE* fixture, int limit,
                      const LINK* squad_slots, int selection_flag);
// The person indexes of a list build_player_list filled, first to last.
std::vector<int32_t> player_list_people(LLIST& list);
// The club's n most valuable real players, in name order (style 4).
int build_most_valuable_list(CLUB* club, LLIST* list, int n);
// The club's real players in name order (style 3), for the print-outs.
int build_default_squad_list(CLUB* club, LLIST* list);

// The squad figures of the club information screen. People are person indexes, -1 none.
struct SQUAD_SUMMARY {
  uint8_t players = 0;                // real players among the squad's first 50 places
  uint8_t injured = 0;                // of them, those who cannot play
  float team_sheet_average_age = 0;   // of the players in the first-team sheet
  float average_age = 0;
  int32_t total_wages = 0;            // weekly, of the contracts with the club
  int32_t team_sheet_wages = 0;
  int32_t average_wage = 0;           // truncated
  int32_t team_sheet_average_wage = 0;
  int32_t oldest = -1, youngest = -1;
  int32_t best_paid = -1, best_wage = 0;
  int32_t worst_paid = -1, worst_wage = 0;  // of the contracts other than loans
  int16_t total_caps = 0;
  int32_t most_capped = -1, least_capped = -1, most_valuable = -1;
  uint8_t internationals = 0;         // in a first national team's senior squad
  uint8_t second_team_internationals = 0;
  uint8_t foreigners = 0;             // the UK and Irish nations counting as one
  uint8_t non_eu = 0;
  uint8_t home_nationals = 0;
};
// Fills the summary of the club (with its linked side's players); the first found keeps
// a tie. 0 without a club or a summary.
int compute_squad_summary(const CLUB* club, SQUAD_SUMMARY* summary);

// The comparators, over two entries of a list (each an int32_t person index), in the
// manner of qsort: negative when the first comes first. They read the club, team, name
// style, scope, statistic, attribute and fixture of the last build. A missing person or a
// missing record the key needs sorts last; ties fall to the name and then the person
// index, so no two distinct people compare equal (but for the selection order, whose
// unselected players are equal).
using PLAYER_COMPARATOR = int (*)(const void* a, const void* b);
int compare_by_team_sheet(const void* a, const void* b);
int compare_by_selection_order(const void* a, const void* b);
int compare_by_status(const void* a, const void* b);
int compare_by_name(const void* a, const void* b);
int compare_by_position(const void* a, const void* b);
int compare_by_club(const void* a, const void* b);
int compare_by_squad_status(const void* a, const void* b);
int compare_by_squad_number(const void* a, const void* b);
int compare_by_release_clauses(const void* a, const void* b);
int compare_by_european_registration(const void* a, const void* b);
int compare_by_form(const void* a, const void* b);
int compare_by_morale(const void* a, const void* b);
int compare_by_injury_wear(const void* a, const void* b);
int compare_by_condition_value(const void* a, const void* b);
int compare_by_fitness(const void* a, const void* b);
int compare_by_stat(const void* a, const void* b);
int compare_by_attribute(const void* a, const void* b);
int compare_by_nationality(const void* a, const void* b);
int compare_by_age(const void* a, const void* b);
int compare_by_caps(const void* a, const void* b);
int compare_by_international_goals(const void* a, const void* b);
int compare_by_wage(const void* a, const void* b);
int compare_by_contract_expiry(const void* a, const void* b);
int compare_by_value(const void* a, const void* b);
int compare_by_appearances(const void* a, const void* b);
int compare_by_goals(const void* a, const void* b);
int compare_by_conceded(const void* a, const void* b);
int compare_by_assists(const void* a, const void* b);
int compare_by_average_rating(const void* a, const void* b);
// Staff lists: club (national-team) job code, Player/Manager counting as Manager, then name.
int compare_by_job(const void* a, const void* b);
int compare_by_national_team_job(const void* a, const void* b);
// Over uint8_t attribute numbers: short names ascending, a number outside 1..31 last.
int compare_attribute_names(const void* a, const void* b);
// Over DATEs: earlier first.
int compare_dates(const void* a, const void* b);
// The comparator the sort word's first key bit chooses (precedence of the key table) for
// the club; null for no key (squad-slot order).
PLAYER_COMPARATOR player_list_comparator(uint32_t sort, const CLUB* club, int selection_flag);

// What a column of a view shows.
enum class LIST_CELL : uint8_t {
  none,
  marker,          // column 0: the empty navy cell (the squad view's "Pkd")
  status,          // "Inf", the code of player_status_code
  name,
  key_value,       // Traditional: the value of the current sort key
  squad_status,    // Contract: his squad status, a national team's player's club
  wage,
  expiry,
  releases,
  position,
  form,
  morale,
  condition,
  statistic,       // number: the statistic
  attribute,       // number: the attribute
  nationality,
  age,
  caps,
  international_goals,
  value,
};
// What a heading sorts by.
enum class LIST_HEADING : uint8_t { none, key, statistic, attribute };
struct LIST_COLUMN {
  uint8_t width = 0;
  LIST_CELL cell = LIST_CELL::none;
  LIST_HEADING sorts = LIST_HEADING::none;
  uint32_t key = 0;          // the sort key of a key heading
  uint8_t number = 0;        // the statistic or attribute of the column
  const char* heading = "";  // a key heading's text (a template); statistics and attributes name their own
};
constexpr int LIST_COLUMNS = 13;
constexpr int LIST_TRADITIONAL_COLUMNS = 8;
struct LIST_VIEW_COLUMNS {
  int count = 0;  // 8 for Traditional (two players a row), else 13
  LIST_COLUMN columns[LIST_COLUMNS];
};
// The columns of the view word's view (the first view bit set; none: Traditional). A
// national (or all-star) team's Contract view shows the club instead of squad status
// and has no Releases column.
LIST_VIEW_COLUMNS player_list_columns(uint32_t view, bool national_team);
// The nine attributes of the view word's group (physical when none is set), in the
// order of their short names in the current language.
const uint8_t* player_list_attribute_group(uint32_t view);
// The heading text of a column into text: its template, a statistic's or an attribute's
// short name.
int player_list_heading(const LIST_COLUMN& column, char* text, int capacity);

// One cell of a player's row. Colours are 0xRRGGBB.
struct LIST_CELL_VALUE {
  char text[64] = {};
  bool present = false;     // false: no cell at all
  bool clickable = false;
  bool left_aligned = false;
  uint32_t face = 0;        // no face: 0xFFFFFFFF
  uint32_t ink = 0;
  int32_t action = 0;       // a menu-bar link (2005, 2008 ...), or the screen's own (LIST_ACTION_*)
  int32_t value = -1;       // the person, or the record a link names
};
// The screen's own actions of a cell, which the screen maps onto its numbers.
constexpr int32_t LIST_ACTION_NAME = -1;          // the name: the screen's person action
constexpr int32_t LIST_ACTION_VALUE = -2;         // the value button of the manager's own player
constexpr int32_t LIST_ACTION_SQUAD_STATUS = -3;  // the squad-status button of his own player
struct LIST_CONTEXT {
  const CLUB* club = nullptr;      // the list's club
  const FIXTURE* fixture = nullptr;
  uint32_t view = LIST_VIEW_TRADITIONAL | LIST_GROUP_PHYSICAL;
  uint32_t sort = LIST_SORT_NAME;
  int scope = LIST_SCOPE_SENIOR_CLUB;
  bool own_club = false;           // the list's club is the screen manager's
};
// The cell of the column for the person. The marker column is the caller's.
LIST_CELL_VALUE player_list_cell(const LIST_CONTEXT& context, const LIST_COLUMN& column, const STAFF* person);

// Menus. One entry: its template text and the bit (view, group, key or filter) it sets.
struct LIST_MENU_ENTRY {
  const char* text;  // null: a separator line
  uint32_t bit;
};
// The View entries (Traditional, Contract, Selection, Stats, More Stats, Attributes, Other).
const std::vector<LIST_MENU_ENTRY>& list_view_entries();
// The Attributes entries (the five groups).
const std::vector<LIST_MENU_ENTRY>& list_group_entries();
// The Sort By entries, a separator before " Goals".
const std::vector<LIST_MENU_ENTRY>& list_sort_entries();
// The Filter entries of the position and the side groups, a separator between them.
const std::vector<LIST_MENU_ENTRY>& list_filter_entries();
// The view label: the view's, the ticked Sort By entry's (Traditional), the scope's
// (Stats, More Stats) or the group's (Attributes).
int player_list_label(uint32_t view, uint32_t sort, int scope, char* text, int capacity);

// The settings' change rules; each gives 1 when the setting changed.
// A view bit not set replaces the view (the group stays); a group bit replaces the group.
int choose_list_view(uint32_t* view, uint32_t bit);
// A filter bit not set replaces its group.
int choose_list_filter(uint32_t* filter, uint32_t bit);
// The current key again reverses (once: a third time gives the normal order); another
// key replaces it, bits 29 to 31 kept.
int choose_list_sort(uint32_t* sort, uint32_t key);
// A statistic (attribute) heading: key 0x400 (0x800) with the number, reversing as above
// when that key with the same number is current.
int choose_list_statistic(uint32_t* sort, uint8_t* statistic, int number);
int choose_list_attribute(uint32_t* sort, uint8_t* attribute, int number);
int choose_list_scope(uint8_t* scope, int chosen);
