// The person screen: one person of the world for the current seat's manager, in his
// club's (or national team's) colours, his squad to walk through, his season's
// statistics and five views chosen by tabs. The frame (staff_screens.cpp) owns the slots;
// each view is a source of its own and reads only the slots named for it here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct STAFF;
struct STAFF_CONTRACT;
struct MANAGER_STATS;
struct TRANSFER_OFFER;

// Slots of the person screen's history entry. Lists live in the seat's screen-object
// store, named by a handle.
constexpr int PERSON_SLOT_PERSON = 0;
constexpr int PERSON_SLOT_VIEW = 1;           // PERSON_VIEW
constexpr int PERSON_SLOT_CONTEXT = 2;        // PERSON_CONTEXT
constexpr int PERSON_SLOT_OFFERS = 3;         // handle of the offer ids open for him
constexpr int PERSON_SLOT_PROFILE = 4;        // 0 Playing, 1 Non-Playing, 2 Scout Report
constexpr int PERSON_SLOT_HISTORY_VIEW = 5;   // one bit of 1, 2, 4, 8, 16; higher bits kept
constexpr int PERSON_SLOT_CAREER = 6;         // handle of his career lines
constexpr int PERSON_SLOT_CAREER_COUNT = 7;
constexpr int PERSON_SLOT_SEASON = 8;         // index of the selected season's first line
constexpr int PERSON_SLOT_HISTORY_FIRST_ROW = 9;
constexpr int PERSON_SLOT_HISTORY_AREA = 10;
constexpr int PERSON_SLOT_TRANSFER_FIRST_ROW = 11;
constexpr int PERSON_SLOT_TRANSFER_AREA = 12;
constexpr int PERSON_SLOT_VOTE_AWARD = 13;
constexpr int PERSON_SLOT_FILTER = 14;
constexpr int PERSON_SLOT_PAGE = 15;
constexpr int PERSON_SLOT_PAGES = 16;
constexpr int PERSON_SLOT_TEXT_COLOUR = 17;   // the title's colours, for dialogs opened on top
constexpr int PERSON_SLOT_BACK_COLOUR = 18;
constexpr int PERSON_SLOT_SCOUT_PAGE = 19;
constexpr int PERSON_SLOT_STATS_SET = 20;     // statistics table: 1 first column set, 0 second
constexpr int PERSON_SLOT_CAREER_SET = 21;    // History's career columns, likewise

enum PERSON_VIEW : int32_t {
  PERSON_VIEW_PROFILE = 1,
  PERSON_VIEW_INJURIES = 2,
  PERSON_VIEW_CONTRACT = 3,
  PERSON_VIEW_TRANSFER = 4,
  PERSON_VIEW_HISTORY = 5,
};
enum PERSON_CONTEXT : int32_t {
  PERSON_CONTEXT_CLUB = 1,
  PERSON_CONTEXT_NATIONAL = 2,
};
// Profile sub-views.
constexpr int32_t PROFILE_PLAYING = 0;
constexpr int32_t PROFILE_NON_PLAYING = 1;
constexpr int32_t PROFILE_SCOUT_REPORT = 2;

// Actions of the screen's widgets.
constexpr int32_t PERSON_SQUAD_PLAYER = 1;     // value: the player
constexpr int32_t PERSON_VOTE = 2;             // value: the award
constexpr int32_t PERSON_TRANSFER_STATUS = 5;
constexpr int32_t PERSON_OWN_BID = 14;         // value: the offer
constexpr int32_t PERSON_TAB = 17;             // value: the view
constexpr int32_t PERSON_PROFILE_VIEW = 18;    // value: the sub-view
constexpr int32_t PERSON_OFFER_RECEIVED = 19;  // value: the offer
constexpr int32_t PERSON_HISTORY_VIEW = 20;    // value: the view's bit
constexpr int32_t PERSON_SEASON = 21;          // value: the season's first line
constexpr int32_t PERSON_SPREAD_INTEREST = 29;  // carried by no widget: does nothing
constexpr int32_t PERSON_WRITTEN_HISTORY = 30;
constexpr int32_t PERSON_FILTER = 32;          // value: the filter
constexpr int32_t PERSON_PAGE_BACK = 33;
constexpr int32_t PERSON_PAGE_FORWARD = 34;
constexpr int32_t PERSON_REBALANCE = 35;        // carried by no widget: does nothing
constexpr int32_t PERSON_SCOUT_BACK = 39;
constexpr int32_t PERSON_SCOUT_FORWARD = 40;
constexpr int32_t PERSON_STATS_FIRST = 60;
constexpr int32_t PERSON_STATS_SECOND = 61;
constexpr int32_t PERSON_CAREER_FIRST = 62;
constexpr int32_t PERSON_CAREER_SECOND = 63;

// Opens the person on the current seat: view and sub-view as given (a human manager's
// own record on History), context 2 national, any other club; keep takes the view, the
// context, the History view and the scout report of the person screen being left. A
// managing director never opens, nor a human manager's record whose job is chairman. 1
// when it opened.
int open_person_screen(const STAFF* person, int32_t view, int32_t context, int keep, int32_t profile);
int open_person_screen_at(int32_t person, int32_t view, int32_t context, int keep, int32_t profile);

void draw_person_screen();
int person_screen_event(int widget);
void free_person_screen();

// Over two rows that begin with a name text: the names in the language's order, case counted.
int compare_row_names(const void* a, const void* b);

// Kinds of person, as the screen tells them apart.
bool is_human_record(const STAFF* person);       // a human manager's own record
bool is_loaded_person(const STAFF* person);      // an id below the people count
bool is_chairman(const STAFF* person);
bool is_managing_director(const STAFF* person);
bool is_player(const STAFF* person);             // a playing job

// The views, between the frame's header and footer (x 110 to 780, y top to bottom).
void draw_profile_panel(int top, int bottom);
void draw_injuries_bans_view(int top, int bottom);
void draw_contract_panel(int top, int bottom);
void draw_transfer_panel(int top, int bottom);
void draw_person_history_view(int top, int bottom);

// An offer for him open when the screen drew, and its serial then.
struct PERSON_OFFER_REF {
  int32_t id;
  int32_t serial;
};
// The offers kept for the screen (none before the Transfer view drew them).
const std::vector<PERSON_OFFER_REF>* person_screen_offers();
// The offer still standing for the person under the same serial, or none.
const TRANSFER_OFFER* person_offer(const STAFF* person, const PERSON_OFFER_REF& ref);
// Whether the current seat's manager may know of the offer.
bool person_offer_visible(const STAFF* person, const TRANSFER_OFFER* offer);

// The texts the frame and the views share.
// Copies text into out (capacity bytes with the terminator); a text too long is cut
// after its last whole word that fits.
void copy_whole_words(char* out, int capacity, const char* text);
// The birth, nationality and caps line over the body.
void person_header_text(const STAFF* person, char* out, int size);
// A natural goalkeeper: his goalkeeping rating is 20.
bool is_natural_goalkeeper(const STAFF* person);
// The nine statistics columns of a set (1 first, 0 second) for the person.
const int* person_stat_columns(const STAFF* person, int32_t set);
// "Left Only" ... "Right" from the two foot ratings.
const char* preferred_foot_template(int left, int right);
// The value text of the Injuries & Bans view's condition row.
void condition_text(int state, int fitness, int condition, int senior_apps, char* out, int size);
// The Contract view's type template of the contract (none: "  N/A").
const char* contract_type_template(const STAFF_CONTRACT* contract);
// The work-permit line of games played and missed.
void work_permit_text(int played, int missed, char* out, int size);
// Whether the Contract view shows only that no contract information is available.
bool contract_refused(const STAFF* person);
// The Transfer view's availability template of the person.
const char* availability_template(const STAFF* person);
// The languages whose command the person has from least to most, joined in code order
// ("  A, B and C"); empty for none.
std::string language_list(const STAFF* person, int least, int most);
// A 64-bit amount of base units in the display currency, rounded by the cash flags.
int64_t display_money_64(int64_t amount, int flags);
// The twelve values of the Manager Stats view, each of at most 300 characters.
void manager_stats_lines(const MANAGER_STATS& stats, const STAFF* person, char values[12][300]);

// What the person says of his future: the facts his words are chosen from, read fresh on
// every draw, and the statements they give.
struct FUTURE_DISLIKED {
  int32_t id = 0;
  std::string name;
  bool at_club = false;       // works at his club
  bool playing = false;       // a player of it (club job 11)
  bool player = false;        // has playing data
  int ability = 0, ambition = 0, professionalism = 0, teamwork = 0, goalkeeping = 0, age = 0;
  bool listed_by_club = false;
};
struct FUTURE_FACTS {
  int32_t id = 0;
  int age = 0, ambition = 0, determination = 0, loyalty = 0, pressure = 0, professionalism = 0, temperament = 0;
  int days_at_club = 0;
  int club_job = 0;
  bool non_player = false;
  bool player = false;
  int ability = 0, potential = 0, reputation = 0, world_reputation = 0, goalkeeping = 0, aggression = 0, influence = 0,
      stamina = 0, teamwork = 0, work_rate = 0;
  bool contract = false;
  uint32_t grievances = 0;
  int happiness = 0, squad_status = 0, deserved_status = 0, missed_run = 0, played_run = 0;
  bool unsatisfied = false, request_bit = false, bosman = false, part_time = false, wants_to_leave = false;
  int32_t wage = 0;
  int days_to_end = 0;
  std::string end_date;
  bool club = false, national_club = false, club_has_manager = false, club_has_assistant = false;
  int club_reputation = 0, league_form = 0, standing = 0, job_security = 0;
  std::string club_long_name, club_short_name;
  int club_long_class = 100, club_short_class = 100;
  bool club_nation = false, foreign_club = false;  // his club's nation, and one unlike his own
  std::string club_nationality, club_nation_name, home_nation_name;
  int club_nationality_class = 100, club_nation_class = 100, home_nation_class = 100;
  bool manager_non_player = false, manager_favourite = false;
  int manager_tactics = 0, manager_judging = 0, manager_days_at_club = 0;
  bool agreed = false, agreed_shown = false;
  int agreed_club_reputation = 0;
  bool listed_by_club = false, listed_by_request = false, listed = false, listed_for_loan = false;
  bool considering_offer = false;
  bool retired_international = false;
  int retirement = 0;
  int media_value = 0;
  bool criticised = false, supporters_dislike = false, supporters_favour = false, favourite_club = false;
  bool awol = false;
  int injury_state = 0;
  float appearances = 0, rating = 6.5f, mean_rating = 6.8f;
  bool finances_known = false;
  int32_t highest_wage = 0;
  int32_t clarification_action = 0;
  bool university = false;
  std::vector<FUTURE_DISLIKED> disliked;
};
struct FUTURE_STATEMENT {
  std::string text;
  int32_t action = 0, item = 0;
};
// The one person of the world the university statement is bound to; the world generator
// makes him under this name.
inline constexpr char UNIVERSITY_STUDENT_NAME[] = "Edmund Ashcombe-Wyatt";
// The facts of the person as the current seat's manager sees them; agreed_shown tells
// whether the Offers row showed his agreed transfer, whose offer is given.
FUTURE_FACTS future_facts(const STAFF* person, bool agreed_shown, const TRANSFER_OFFER* agreed);
// The statements, in order; "  -" alone after the first ones for a person without a
// contract, "  Unknown" when nothing applies.
std::vector<FUTURE_STATEMENT> future_statements(const FUTURE_FACTS& facts);
