// FRIENDLY: the one competition that owns every friendly match, tour and pre-season
// tournament. Its tournaments run under the last 127 competition records; the matches
// themselves live in the fixture store as fixtures of the friendly competition.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "comp/comp.h"
#include "platform/llist.h"

struct CLUB;
struct NATION;

constexpr int FRIENDLY_TOURNAMENTS = 127;
constexpr int FRIENDLY_TOUR_SLOTS = 10;
constexpr int FRIENDLY_TOURNAMENT_CLUBS = 4;
constexpr int FRIENDLY_TOURNAMENT_NAME_SIZE = 26;
// The status texts need a buffer of at least this many characters.
constexpr int FRIENDLY_STATUS_TEXT_SIZE = 100;
constexpr const char* FRIENDLY_FILE = "Friendly.tmp";
// More planned rows than this in "Friendly.tmp" are not believed.
constexpr int32_t FRIENDLY_PLANNED_LIMIT = 1 << 20;

// Friendly types: a tournament entry's kind and the type of the availability tests.
constexpr int FRIENDLY_TYPE_PLANNED = 0;
constexpr int FRIENDLY_TYPE_CUP = 1;
constexpr int FRIENDLY_TYPE_LEAGUE = 2;
constexpr int FRIENDLY_TYPE_HOME = 3;
constexpr int FRIENDLY_TYPE_AWAY = 4;
constexpr int FRIENDLY_TYPE_CUP_OTHER = 10;
constexpr int FRIENDLY_TYPE_TOUR_DATE = 11;

// FRIENDLY_MATCH::state
constexpr uint8_t FRIENDLY_REQUESTED = 1;
constexpr uint8_t FRIENDLY_HUMAN_TOLD = 2;
constexpr uint8_t FRIENDLY_ACCEPTED = 3;
constexpr uint8_t FRIENDLY_DECLINED = 4;
// A tour slot whose friendly has been asked of its host.
constexpr uint8_t TOUR_SLOT_ARRANGED = 2;

// FRIENDLY_TOURNAMENT::answer
constexpr uint8_t INVITATION_NONE = 0;
constexpr uint8_t INVITATION_SENT = 1;
constexpr uint8_t INVITATION_HUMAN_TOLD = 2;
constexpr uint8_t INVITATION_ACCEPTED = 3;

// Answers of club_availability.
constexpr int AVAILABLE = 1;
constexpr int UNAVAILABLE = 2;
constexpr int IN_PENDING_TOURNAMENT = 3;
constexpr int DATE_ALREADY_CHOSEN = 4;
constexpr int HAS_FRIENDLY = 5;
constexpr int ON_TOUR = 6;

// News types of the friendlies.
constexpr int32_t NEWS_FRIENDLY_REQUEST = 6;
constexpr int32_t NEWS_FRIENDLY_ANSWER = 7;
constexpr int32_t NEWS_FRIENDLY_CANCELLED = 8;
constexpr int32_t NEWS_TOURNAMENT_ANSWER = 10;

constexpr int FRIENDLY_BUILD_DAY_JUNE = 174;     // 24 June of a common year
constexpr int FRIENDLY_BUILD_DAY_FEBRUARY = 40;  // 10 February

#pragma pack(push, 1)
// A friendly being arranged or answered; clubs are club indexes, -1 none.
struct FRIENDLY_MATCH {
  DATE date;                // 0
  int32_t awaiting_screen;  // 8  non-zero while the arrange screen still chooses
  int32_t initiator;        // 12 the club that asked
  int32_t home;             // 16
  int32_t away;             // 20
  uint8_t state;            // 24 FRIENDLY_REQUESTED ..
};

// A tour a human manager arranges: up to ten away dates in one nation.
struct FRIENDLY_TOUR {
  int32_t club;                                // 0
  int32_t nation;                              // 4 nation index
  uint8_t count;                               // 8 1..10
  FRIENDLY_MATCH slots[FRIENDLY_TOUR_SLOTS];   // 9 live while initiator is set
  int32_t awaiting_screen;                     // 259
};

struct FRIENDLY_TOURNAMENT {
  int32_t host;             // 0  club id; -1 a free entry
  DATE date;                // 4  of the first match
  uint8_t kind;             // 12 1 cup, 2 league
  uint8_t points_for_win;   // 13 3 or 2 (0 in computer-built cups)
  uint8_t separator;        // 14 first tie-break of a league
  int16_t extra_time;       // 15 rule bits, 128 golden goal
  int16_t decider;          // 17 rule bits of a decider
  int16_t team_count;       // 19 3 or 4, the host included
  int32_t clubs[FRIENDLY_TOURNAMENT_CLUBS];   // 21 slot 0 the host, -1 empty
  uint8_t answer[FRIENDLY_TOURNAMENT_CLUBS];  // 37 INVITATION_*
  int32_t awaiting_screen;  // 41
  int32_t editing_source;   // 45 non-zero: the edit came from the friendlies screen, which
                            //    takes the next step once an invitation changes
  char name[FRIENDLY_TOURNAMENT_NAME_SIZE];   // 49 terminated
  uint8_t index;            // 75 the entry's own number
  uint32_t comp_slot;       // 76 non-zero once its competition exists (see FRIENDLY::tournament_comps)
};

// A computer-planned single friendly, requested a week before its date.
struct PLANNED_FRIENDLY {
  DATE date;          // 0
  int32_t initiator;  // 8 club indexes, -1 none
  int32_t home;       // 12
  int32_t away;       // 16
};
#pragma pack(pop)
static_assert(sizeof(FRIENDLY_MATCH) == 25 && offsetof(FRIENDLY_MATCH, state) == 24);
static_assert(sizeof(FRIENDLY_TOUR) == 263 && offsetof(FRIENDLY_TOUR, awaiting_screen) == 259);
static_assert(sizeof(FRIENDLY_TOURNAMENT) == 80 && offsetof(FRIENDLY_TOURNAMENT, name) == 49);
static_assert(offsetof(FRIENDLY_TOURNAMENT, clubs) == 21 && offsetof(FRIENDLY_TOURNAMENT, comp_slot) == 76);
static_assert(sizeof(PLANNED_FRIENDLY) == 20);

// One international date of the four-year cycle (not stored).
struct INTERNATIONAL_DATE {
  uint8_t weekday;      // 0 Monday .. 6 Sunday
  uint8_t day;          // day of the month 1..31
  uint8_t month;        // 0..11
  DATE date;            // recomputed each year
  uint8_t year_offset;  // 0..3, 0 a World Cup year
  int32_t continent;    // continent index
};

// An ordered pair of nation indexes that never meet in a friendly (-1 any).
struct EXCLUDED_PAIR {
  int32_t first;
  int32_t second;
};

constexpr int INTERNATIONAL_DATE_ROWS = 112;
constexpr int EXCLUDED_PAIRS = 4;
constexpr int16_t NO_INTERNATIONAL_DAY = 400;

class FRIENDLY : public COMP {
 public:
  // The friendly competition's record; loads "Friendly.tmp" when there is one, else
  // starts with no tournament, request, tour or plan.
  FRIENDLY();
  ~FRIENDLY() override;

  int process_fixture(const FIXTURE*, const MATCH_RECORD*) override { return 0; }
  bool is_complete(int, int) override { return false; }
  bool daily_update(const DATE& date, int flag) override;
  int load_from_disk(int flag) override;
  void save_to_disk(int flag) override;
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }

  // The friendly competition's own record and every tournament record.
  static bool is_friendly(const COMP_RECORD* record);
  static bool is_own_comp(const COMP_RECORD* record);
  // Any other competition: true. A tournament in use: while the date lies strictly
  // within seven days of its first match; a free entry: false.
  static bool is_near_tournament_date(const COMP_RECORD* record, const DATE& date);
  // Days a friendly type occupies after its first day.
  static int type_span_days(int type);
  // 1..5 from the club's reputation.
  static int club_reach(const CLUB* club);

  bool is_club_free_for(const DATE& date, const CLUB* club, int type);
  // AVAILABLE .. ON_TOUR; the tournament, match or tour found is handed back.
  int club_availability(const CLUB* club, const DATE& date, FRIENDLY_TOURNAMENT** tournament_out,
                        FRIENDLY_MATCH** match_out, FRIENDLY_TOUR** tour_out, const DATE* chosen_dates,
                        int chosen_count, int type, int check_stadium);

  // Requests and answers.
  FRIENDLY_MATCH* add_friendly(const CLUB* initiator, const DATE& date, const CLUB* other, int initiator_at_home);
  FRIENDLY_MATCH* find_friendly(const DATE* date, const CLUB* club);
  void remove_friendly(FRIENDLY_MATCH* record, int free_tour_slot);
  void send_friendly_request(FRIENDLY_MATCH* record);
  void decide_friendly_request(FRIENDLY_MATCH* record, int force);
  // The asked club's human manager answers: the initiator hears it and the request is
  // settled (an accepted one enters its fixture). False, and nothing changes, for a request
  // no longer waiting for his answer.
  bool answer_friendly_request(FRIENDLY_MATCH* record, bool accept);
  void forget_club(const CLUB* club);

  // Tours.
  FRIENDLY_TOUR* create_tour(const CLUB* club, const NATION* nation, int count, const DATE* dates);
  void set_tour_host(FRIENDLY_TOUR* tour, const CLUB* host);
  FRIENDLY_MATCH* find_tour_slot(int day, int year, int32_t away, int32_t home);
  void cancel_tour(FRIENDLY_TOUR* tour);

  // Tournaments; the programme's operations are the pre-season programme's own.
  FRIENDLY_TOURNAMENT* get_tournament(int i, const DATE* date);
  FRIENDLY_TOURNAMENT* new_tournament_entry(const CLUB* host, int kind, int points_for_win, int separator,
                                            int extra_time, int decider, int team_count,
                                            CLUB* const clubs[FRIENDLY_TOURNAMENT_CLUBS], const char* name);
  void create_tournament(FRIENDLY_TOURNAMENT* entry, int answer_computer_clubs, const CLUB* answering_club);
  void send_tournament_invitations(FRIENDLY_TOURNAMENT* entry);
  void change_invitation(const CLUB* club, int invite);
  // The invited club's human manager answers: his place takes the answer (a refusal frees
  // it), the host hears it and the tournament is built once every place accepted. False,
  // and nothing changes, when the club holds no place still waiting for its answer.
  bool answer_tournament_invitation(FRIENDLY_TOURNAMENT* entry, const CLUB* club, bool accept);
  void cancel_tournament(FRIENDLY_TOURNAMENT* entry, int spare_host_news);
  // Refills a declined slot; never the host, a club already entered or the one declining.
  void replace_invitee(FRIENDLY_TOURNAMENT* entry, int slot, int32_t declined);
  void build_preseason_programme();
  void announce_planned_friendlies();

  // The fixture store drops a friendly or tournament fixture (the screens too); the club
  // named is not told.
  void fixture_cancelled(const FIXTURE* fixture, const CLUB* club_not_told);
  void remove_international_friendly(const FIXTURE* fixture);
  // The tournament's competition record takes the entry's number and name (bounded).
  void name_tournament_record(const FRIENDLY_TOURNAMENT& entry);
  // Puts the friendly competition and every created tournament into the registry.
  void register_comps();

  // The entries being edited whose initiator (a tournament's host) is the club or the
  // national team of the manager whose seat is on screen (drawing_seat), or none.
  FRIENDLY_TOURNAMENT* find_screen_club_tournament();
  FRIENDLY_MATCH* find_screen_club_request();
  FRIENDLY_TOUR* find_screen_club_tournament_request();

  // News and screen texts; a buffer under 100 characters gives a report and 1.
  int match_status_text(const CLUB* club, const CLUB* other, const CLUB* asked_club, int day, int year,
                        const DATE* date, char* buffer, int size);
  int tournament_status_text(const CLUB* club, const FRIENDLY_TOURNAMENT* entry, char* buffer, int size);

  // The international dates and national-team friendlies.
  void build_international_dates();
  void compute_international_dates();
  void build_nation_order();
  void build_excluded_pairs();
  void international_daily();
  void arrange_international_friendlies(int first_row, int row_count);
  bool is_excluded_pair(int32_t first_nation, int32_t second_nation) const;
  // The nation's list of nations met this year (made when create is set), and its upkeep.
  LLIST* nations_met_list(int32_t nation, bool create);
  bool have_nations_met(int32_t nation, int32_t other);
  void note_nations_met(int32_t nation, int32_t other);

  // The members, in order.
  DATE base_date;
  int16_t first_tournament_id = 0;
  FRIENDLY_TOURNAMENT tournaments[FRIENDLY_TOURNAMENTS];
  LLIST* matches = nullptr;           // FRIENDLY_MATCH
  LLIST* tours = nullptr;             // FRIENDLY_TOUR
  LLIST* tournament_queue = nullptr;  // FRIENDLY_TOURNAMENT* awaiting answers
  LLIST* decision_queue = nullptr;    // FRIENDLY_MATCH* awaiting the asked club
  PLANNED_FRIENDLY* planned = nullptr;
  int32_t planned_cursor = 0;
  int32_t planned_count = 0;
  int32_t planned_capacity = 0;
  uint16_t june_build_day = FRIENDLY_BUILD_DAY_JUNE;
  uint16_t february_build_day = FRIENDLY_BUILD_DAY_FEBRUARY;
  // The international dates.
  INTERNATIONAL_DATE* international_dates = nullptr;
  int32_t international_date_count = 0;
  int16_t last_international_day = NO_INTERNATIONAL_DAY;
  LLIST** nations_met = nullptr;      // one list of int32 nation indexes per nation
  int32_t* nation_order = nullptr;
  int32_t nation_order_count = 0;
  EXCLUDED_PAIR* excluded_pairs = nullptr;
  uint8_t excluded_pair_count = 0;
  // The competition of each tournament entry, owned; comp_slot only says whether it exists.
  COMP* tournament_comps[FRIENDLY_TOURNAMENTS] = {};

 private:
  void start_empty();
  void free_all();
  int load_file(std::FILE* f);
  bool save_file(std::FILE* f);
};

// The friendly competition of the running game, or none. The index global of the friendly
// record shares the class's name, so the type is named with "class" where both are seen.
extern class FRIENDLY* friendly;
