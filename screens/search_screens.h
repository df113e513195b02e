// "Player & Staff Search": a human manager's ten searches (his short list, the player and
// staff searches and seven scout searches) as tabs, each search's result list in seven
// views sorted by any column and paged, its files (".pls", loaded, saved, locked, deleted),
// its scout's assignment, and the filters dialog. Everything is edited on the seat's
// SEARCH_EDIT_SESSION, held for the screen's entry: "Ok" writes it back, "Cancel" drops it,
// the end of the turn writes it back.
#pragma once
#include <cstdint>
#include <vector>

#include "search/player_search.h"

class SEARCH_EDIT_SESSION;
struct STAFF;

// ---- the search screen ----

// Its slots. The session lives with the entry (screen_objects.h), slot 0 names it.
constexpr int SEARCH_SLOT_SESSION = 0;
constexpr int SEARCH_SLOT_TEXT_COLOUR = 1;   // the title's colours, 0 and 0 until the first draw
constexpr int SEARCH_SLOT_BOX_COLOUR = 2;
constexpr int SEARCH_SLOT_SAVE_FOR = 3;      // the recipient of Save For, 0 for Save As
constexpr int SEARCH_SLOT_RECENT = 4;        // the recent file 0..3 last chosen
constexpr int SEARCH_SLOT_DELETE_MODE = 5;   // non-zero while picking people to remove
constexpr int SEARCH_SLOT_REMOVING = 6;      // the person whose removal is asked
constexpr int SEARCH_SLOT_PAGES = 7;         // list pages of the last draw
constexpr int SEARCH_SLOT_NATION = 8;        // of an assignment being asked, -1 none
constexpr int SEARCH_SLOT_REGION = 9;
constexpr int SEARCH_SLOT_COMPETITION = 10;
constexpr int SEARCH_SLOT_LOCK_CHANGE = 11;  // 1 while a lock or unlock waits for the save
constexpr int SEARCH_SLOT_ROW_PEOPLE = 12;   // the people of the rows drawn (screen object)

// Its actions.
constexpr int32_t SEARCH_ACT_CATCH = 1;       // delete mode's click anywhere
constexpr int32_t SEARCH_ACT_FUNDS = 2;
constexpr int32_t SEARCH_ACT_TAB = 3;         // value: the slot
constexpr int32_t SEARCH_ACT_NATION = 4;      // value: the nation
constexpr int32_t SEARCH_ACT_REGION = 5;      // value: the region
constexpr int32_t SEARCH_ACT_COMPETITION = 6; // value: the competition record
constexpr int32_t SEARCH_ACT_RECALL = 7;
constexpr int32_t SEARCH_ACT_LOAD = 8;
constexpr int32_t SEARCH_ACT_SAVE = 9;
constexpr int32_t SEARCH_ACT_SAVE_AS = 10;
constexpr int32_t SEARCH_ACT_SAVE_FOR = 11;   // value: the recipient's person record
constexpr int32_t SEARCH_ACT_DELETE_FILE = 12;
constexpr int32_t SEARCH_ACT_UNLOCK = 13;
constexpr int32_t SEARCH_ACT_LOCK = 14;
constexpr int32_t SEARCH_ACT_RESET = 15;
constexpr int32_t SEARCH_ACT_CLEAR = 16;
constexpr int32_t SEARCH_ACT_RECENT = 17;     // value: 0..3
constexpr int32_t SEARCH_ACT_VIEW = 18;       // value: a view or group bit
constexpr int32_t SEARCH_ACT_FILTERS = 19;
constexpr int32_t SEARCH_ACT_SORT_STAT = 20;  // value: a statistics column
constexpr int32_t SEARCH_ACT_SORT_ATTRIBUTE = 21;
constexpr int32_t SEARCH_ACT_DELETE_MODE = 22;
constexpr int32_t SEARCH_ACT_PAGE_BACK_10 = 23, SEARCH_ACT_PAGE_BACK = 24, SEARCH_ACT_PAGE_ON = 25,
                  SEARCH_ACT_PAGE_ON_10 = 26;
constexpr int32_t SEARCH_ACT_REMOVE = 27;     // value: the person
constexpr int32_t SEARCH_ACT_CANCEL = 28;
constexpr int32_t SEARCH_ACT_OK = 29;
constexpr int32_t SEARCH_ACT_SORT = 30;       // value: a sort-key bit
constexpr int32_t SEARCH_ACT_YOUTH = 31;
constexpr int32_t SEARCH_ACT_CLUB = 32;

// The codes of its questions and browsers.
constexpr int32_t SEARCH_ASK_NATION = 25, SEARCH_ASK_REGION = 26, SEARCH_ASK_COMPETITION = 27,
                  SEARCH_ASK_RECALL = 28, SEARCH_ASK_LOAD = 29, SEARCH_LOAD_CHOSEN = 30, SEARCH_SAVE_CHOSEN = 31,
                  SEARCH_DELETE_CHOSEN = 32, SEARCH_ASK_SAVE_LOCK = 33, SEARCH_ASK_RESET = 34,
                  SEARCH_ASK_CLEAR = 35, SEARCH_ASK_RECENT = 36, SEARCH_ASK_CANCEL = 37, SEARCH_ASK_REMOVE = 38,
                  SEARCH_ASK_YOUTH = 63, SEARCH_ASK_CLUB = 64;

// Opens the screen stacked on the slot's search (outside 0..9: the one he had shown
// last) with a new session for the seat's manager; 1 when it opened.
int open_player_search_screen(int32_t slot);
void draw_player_search_screen();
int player_search_screen_event(int widget);
// The end of the turn with the screen still open: the session is written back and freed.
void player_search_screen_turn_end();
// The session of the current entry (of the given entry of the front seat), or none.
SEARCH_EDIT_SESSION* search_screen_session();
struct SCREEN_ENTRY;
SEARCH_EDIT_SESSION* search_screen_session_of(SCREEN_ENTRY* entry);

// ---- the result list ----

// View bits and attribute groups of SEARCH_VIEW::view_bits.
constexpr int32_t SEARCH_VIEW_GENERAL = 1, SEARCH_VIEW_STATS = 2, SEARCH_VIEW_MORE_STATS = 4,
                  SEARCH_VIEW_ATTRIBUTES = 8, SEARCH_VIEW_OTHER = 16, SEARCH_VIEW_CONTRACT = 32,
                  SEARCH_VIEW_SCOUT_REPORT = 4096;
constexpr int32_t SEARCH_VIEW_BITS = 0x103F, SEARCH_GROUP_BITS = 0xFC0;
constexpr int32_t SEARCH_GROUP_PHYSICAL = 64, SEARCH_GROUP_MENTAL = 128, SEARCH_GROUP_GOALKEEPING = 256,
                  SEARCH_GROUP_DEFENSIVE = 512, SEARCH_GROUP_ATTACKING = 1024, SEARCH_GROUP_FILTERED = 2048;
// Sort-key bits of SEARCH_VIEW::sort_bits; the top three ride along.
constexpr uint32_t SEARCH_SORT_CARRIED = 0xE0000000u;
constexpr uint32_t SEARCH_SORT_STARS = 0x1, SEARCH_SORT_STATUS = 0x2, SEARCH_SORT_NAME = 0x4, SEARCH_SORT_CLUB = 0x8,
                   SEARCH_SORT_CLUB_OR_NATION = 0x10, SEARCH_SORT_BASE = 0x20, SEARCH_SORT_POSITION = 0x40,
                   SEARCH_SORT_JOB = 0x80, SEARCH_SORT_VALUE = 0x100, SEARCH_SORT_REPUTATION = 0x200,
                   SEARCH_SORT_STAT = 0x400, SEARCH_SORT_ATTRIBUTE = 0x800, SEARCH_SORT_NATIONALITY = 0x1000,
                   SEARCH_SORT_AGE = 0x2000, SEARCH_SORT_CAPS = 0x4000, SEARCH_SORT_GOALS = 0x8000,
                   SEARCH_SORT_FORM = 0x10000, SEARCH_SORT_MORALE = 0x20000, SEARCH_SORT_CONDITION = 0x40000,
                   SEARCH_SORT_SQUAD = 0x80000, SEARCH_SORT_WAGE = 0x100000, SEARCH_SORT_EXPIRY = 0x200000,
                   SEARCH_SORT_RELEASES = 0x400000, SEARCH_SORT_MATCHES = 0x800000,
                   SEARCH_SORT_REPORT_GOALS = 0x1000000, SEARCH_SORT_REPORT_ASSISTS = 0x2000000,
                   SEARCH_SORT_REPORT_CONCEDED = 0x4000000, SEARCH_SORT_REPORT_RATING = 0x8000000,
                   SEARCH_SORT_LAST_MATCH = 0x10000000;

// The comparers of the result list, two entries a and b: negative when a goes first. A
// missing entry goes last; ties fall to the names (surname first) in the language's order.
// The base, statistic and attribute keys read what set_search_sort_context gave last.
int compare_results_by_best_stars(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_current_stars(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_potential_stars(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_matches_watched(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_report_goals(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_report_assists(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_report_conceded(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_report_rating(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_last_match(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_national_squad(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_name(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_club(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_club_or_nation(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_base(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_position(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_job(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_value(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_reputation(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_stat(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_attribute(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_staff_attribute(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_nationality(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_age(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_caps(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_goals(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_form(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_morale(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_condition(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_wage(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_expiry(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_releases(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
// The viewing manager (the base key's nation) and the view's statistics column and attribute.
void set_search_sort_context(const STAFF* viewer, int stats_column, int attribute);
// The comparer the view's sort bits choose (the star key by the filters' star choice);
// none keeps the search's own order.
SEARCH_COMPARATOR search_result_comparer(const SEARCH_VIEW& view, const SEARCH_FILTERS& filters, int kind);

// Staff attribute numbers by short name (1..12; others last), as the attribute groups of
// the list show them; players' are compare_attribute_names (player_list.h).
int compare_staff_attribute_codes_by_name(const void* a, const void* b);

// A header's click: action 30 (a sort bit), 20 (a statistics column) or 21 (an attribute);
// three clicks sort, reverse and sort again. Only a key the view's headers carry (keys)
// is taken; 1 when the view changed.
int choose_search_sort(SEARCH_VIEW* view, int32_t action, int32_t value, const std::vector<uint32_t>& keys);
// The header keys the view draws for the search (sort bits, and for the statistics and
// attribute headers 0x400 | column << 16 and 0x800 | attribute << 16).
std::vector<uint32_t> search_header_keys(const SEARCH_VIEW& view, int kind, bool national_manager, bool watching,
                                         const SEARCH_FILTERS& filters);

// The grid of a list frame whose top edge is at top: rows (the header one of them) and
// the height of each.
struct SEARCH_LIST_GRID {
  int rows = 1;
  int row_height = 0;
};
SEARCH_LIST_GRID search_list_grid(int top);
// The pages a list of n entries takes with that grid (1 for none).
int search_list_pages(int entries, const SEARCH_LIST_GRID& grid);
// The people of the page (reversed: the list walked from its end), in row order.
std::vector<int32_t> search_page_people(const std::vector<SEARCH_RESULT>& list, int page, bool reversed, int per_page);

// Draws the list inside the frame (110, top)-(780, 505): headers, the page's rows and, in
// delete mode, the removal cells. The people drawn, row by row.
std::vector<int32_t> draw_search_result_list(SEARCH_EDIT_SESSION& session, const std::vector<SEARCH_RESULT>& list,
                                             int top, bool delete_mode);
// The attribute codes of the view's group in the order the list shows them (the fixed
// groups sorted by short name; Filtered: the filtered ones in number order), at most 9.
std::vector<uint8_t> search_group_attributes(int32_t view_bits, int kind, const SEARCH_FILTERS& filters);

// ---- the filters dialog ----

// Its slots and actions.
constexpr int FILTERS_SLOT_SESSION = 0;  // 1: it edits the session of the search screen below it
constexpr int FILTERS_SLOT_COPY = 1;     // the copy of the filter block (screen object)
constexpr int FILTERS_SLOT_PAGE = 2;     // 1 General, 2 Attributes
constexpr int32_t FILTERS_ACT_TAB = 1, FILTERS_ACT_CLEAR = 2, FILTERS_ACT_NAME = 3, FILTERS_ACT_LESS = 4,
                  FILTERS_ACT_MORE = 5, FILTERS_ACT_MATCH_LESS = 6, FILTERS_ACT_MATCH_MORE = 7,
                  FILTERS_ACT_CANCEL = 8, FILTERS_ACT_OK = 9, FILTERS_ACT_OPTION = 10,
                  FILTERS_ACT_NATIONALITY_NATION = 11, FILTERS_ACT_NATIONALITY_REGION = 12,
                  FILTERS_ACT_LANGUAGE = 13, FILTERS_ACT_BASED_NATION = 14, FILTERS_ACT_BASED_REGION = 15,
                  FILTERS_ACT_JOB = 16, FILTERS_ACT_VALUE = 17, FILTERS_ACT_STEP = 18;

// Opens the dialog stacked over the search screen for the session's shown search; 1 when
// it opened (no session: reported, nothing opens).
int open_search_filters_screen(SEARCH_EDIT_SESSION* session);
void draw_search_filters_screen();
int search_filters_screen_event(int widget);

// The bit set in the two option words, 255 for none or several; the words of bit n (none
// outside 0..63).
int filter_bit_index(uint32_t low, uint32_t high);
void filter_bit_mask(int n, uint32_t* low, uint32_t* high);
// Attribute codes (one byte each) by the long names the Attributes page shows; a code out
// of range goes last.
int compare_player_attribute_codes(const void* a, const void* b);
int compare_staff_attribute_codes(const void* a, const void* b);
// A kind-6 option drawn selected, in the cell of the area (both its colours the colour).
int16_t screen_add_selected_item(int16_t area, int column, int row, uint32_t style, uint16_t colour, int layout, int font,
                                 uint16_t text_colour, const char* text, int32_t action, int32_t user_value);
// An attribute value clicked: 1-9 become 10, 10-14 15, 15-19 20, 20 1.
int next_attribute_step(int value);
