// The human managers' scouts: each seat's ten searches, the requests to report on a
// player, the evening's scouting and the scout reports that reach the managers as news.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/date.h"
#include "search/player_search.h"

class COMP_TEXT;
class SEARCH_EDIT_SESSION;
struct CLUB;
struct FIXTURE;
struct LLIST;
struct NEWS_ITEM;
struct STAFF;
struct MATCH_RECORD;
struct SQUAD_WATCH_ENTRY;

// A player a human manager has asked his scouts about (17 bytes, also its saved form).
#pragma pack(push, 1)
struct SCOUT_REQUEST {
  int32_t club;     // the asking manager's club
  int32_t person;   // the player
  DATE date;        // of the request; the no-date once a report has been made
  uint8_t reports;  // reports made on it
};
#pragma pack(pop)
static_assert(sizeof(SCOUT_REQUEST) == 17);

constexpr const char* SCOUT_MANAGER_MEMBER = "scout_manager.dat";
// The most bytes the member can hold for the loaded world.
std::size_t scout_manager_member_most();
// Saves up to this version magnitude hold no member: a new set is built for them.
constexpr int32_t SCOUT_MANAGER_FIRST_VERSION = 253988;
constexpr int32_t SCOUT_SEARCH_COUNT = 16 * SEARCH_SLOTS;
constexpr int32_t NEWS_SCOUT_REPORT = 5006;
// The marker that tells a scout report carries the player's style flags after it.
constexpr int32_t SCOUT_STYLE_MARKER = 270569;

class SCOUT_MANAGER {
 public:
  // The saved game's set (a path whose save is new enough), else a new set.
  explicit SCOUT_MANAGER(const char* save_path = nullptr);
  ~SCOUT_MANAGER();
  // The 160 searches of a new game, every seat's current search 1, no requests.
  void new_set();

  // The name of slot 0..9 into a buffer of 50 bytes or more; 1, or 0 after a report.
  static int search_name(int slot, char* text, int size);
  // The seat's search of the slot (manager none: the screen seat's); none after a report.
  PLAYER_SEARCH* get_search(int slot, const STAFF* manager = nullptr);
  const PLAYER_SEARCH* get_search(int slot, const STAFF* manager = nullptr) const;
  int32_t search_count() const { return static_cast<int32_t>(searches_.size()); }
  int set_edit_session(SEARCH_EDIT_SESSION* session, const STAFF* manager = nullptr);
  SEARCH_EDIT_SESSION* get_edit_session(const STAFF* manager = nullptr) const;
  // The slot the search screens open first, 255 after a report.
  int get_current_search(const STAFF* manager = nullptr) const;
  int set_current_search(int slot, const STAFF* manager = nullptr);

  // Brings the manager's scout assignments into line with his club's scouts: 1, or 0
  // for a manager who is no seat.
  int validate_assignments(const STAFF* manager);
  // The short list of the manager's seat (his edit session's while he edits); 0 for a
  // manager who is no seat or a seat without a short list.
  int is_on_shortlist(const STAFF* person, const STAFF* manager) const;
  int add_to_shortlist(const STAFF* person, const STAFF* manager = nullptr);
  int remove_from_shortlist(const STAFF* person, const STAFF* manager = nullptr);

  // Every active seat's searches report on the played match; 1.
  int after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int matches_reported() const { return matches_reported_; }
  // 1 when a scout watches either club of the fixture (the club of some report block), or
  // a requested player can play in it; never for a fixture without a competition.
  int is_match_of_interest(const FIXTURE* fixture) const;
  // The evening's scouting: the requests reported on or dropped, then each active seat's
  // searches' own work; 1, or 0 outside the evening slot.
  int daily_update();
  // What the manager is told when he asks about the person (the club none: the screen
  // seat's): 3 asked already, 0 his scouts cover the player, 1 only abroad, 4 abroad and
  // not allowed, 2 no scout or no club.
  int scout_request_status(const STAFF* person, const CLUB* club = nullptr) const;
  // Whether the club's scouts may cover a player of a club of the nation.
  static int can_scout_abroad(int32_t nation, const CLUB* club);
  // Groups the reports by player and club, one news item a group.
  void send_scout_reports(const std::vector<SCOUT_REPORT>& reports);
  void add_report_news(const SCOUT_REPORT* first, int size);
  // The scout report's title (part 0) and text (part 1).
  static int scout_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);

  // The requests (club none: the screen seat's club). last_scouted answers 1 for an open
  // request (with flag 1 only one made before today); get_requested_players fills the list
  // with copies of the requested people's records and answers whether there was any.
  int add_scout_request(const STAFF* person, const CLUB* club = nullptr);
  int remove_scout_request(const STAFF* person, const CLUB* club = nullptr);
  int last_scouted(const STAFF* person, const CLUB* club = nullptr, int flag = 0) const;
  int mark_request_reported(const STAFF* person, const CLUB* club);
  int get_requested_players(const CLUB* club, LLIST* list) const;
  const std::vector<SCOUT_REQUEST>& requests() const { return requests_; }

  // The national teams' tournaments whose scouting window (a week before the first round
  // to a week before the last) holds today; 1, or 0 after a report without a list.
  int get_current_tournaments(LLIST* list) const;

  // Without a manager these ask about the screen seat.
  // Whether his edit session's active search is choosing the club its scout
  // is to watch.
  int has_free_assignment(const STAFF* manager = nullptr) const;
  // The screen seat's report on the person from the watch block of his club, else one a
  // caller handed in; none without.
  const SQUAD_WATCH_ENTRY* get_scout_report(const STAFF* person) const;
  void set_scout_report(int32_t person, const SQUAD_WATCH_ENTRY* entry);
  // 1 when one of the screen seat's searches (his edit session's while he edits) watches
  // the club.
  int is_scout_target(int32_t club, const STAFF* manager = nullptr) const;
  // The club becomes the watched club of the screen seat's edit session's active search
  // while it is choosing one; 1 when it took it.
  int assign_club_watch(int32_t club, const STAFF* manager = nullptr);

  // "scout_manager.dat": the member as written, and its reading (refused whole, with a
  // report, when a count or index does not fit the member or the world).
  std::vector<uint8_t> member_bytes() const;
  int load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude);
  int load_from_disk(const char* save_path);
  int save_to_disk(const char* save_path) const;

 private:
  int seat_of_manager(const STAFF* manager, bool quiet = false) const;
  PLAYER_SEARCH* short_list_of(int seat) const;
  int find_request(int32_t person, int32_t club) const;
  int32_t club_or_seat_club(const CLUB* club) const;
  void sort_requests();
  std::vector<std::unique_ptr<PLAYER_SEARCH>> searches_;
  SEARCH_EDIT_SESSION* sessions_[16] = {};
  uint8_t current_[16] = {};
  std::vector<SCOUT_REQUEST> requests_;  // sorted by person, then club
  int matches_reported_ = 0;
  struct REPORT {
    int32_t person;
    const SQUAD_WATCH_ENTRY* entry;
  };
  std::vector<REPORT> reports_;
};

// The words of the match a scout report names, seen from the player's team: the score
// with the larger figure first, the result (0 win, 1 draw, 2 defeat), both clubs' names
// with their grammatical classes, and the stage: "reserve" for a reserve match, else the
// round's name where the match has one (a friendly's lowered with lower_friendly), else
// none.
struct SCOUT_MATCH_WORDS {
  char score[16] = "";
  int result = 0;
  const CLUB* team = nullptr;
  const CLUB* other = nullptr;
  char team_text[100] = "";
  char other_text[100] = "";
  int team_class = 100, other_class = 100;
  char stage[220] = "";
  int stage_class = 100;
};
struct RECORD_MATCH;
void scout_match_words(const RECORD_MATCH& match, int reserve, int lower_friendly, SCOUT_MATCH_WORDS* out);
// The passport a player's second nationality gives him, as the scouts' permit sentences
// name it: "British" for the four home nations, else the nationality's word; a buffer of
// 50 bytes or more. 1, or 0 for no buffer.
int second_passport_word(const STAFF* player, char* text, int size);

extern SCOUT_MANAGER* scout_manager;
void create_scout_manager(const char* save_path = nullptr);
void destroy_scout_manager();

// The clubs the scout assignments watch, one int32 club index a node (once per report
// block): the searches add a node with each block and take it away with the block. Kept
// for the whole program.
LLIST& scout_target_clubs();
// Whether some search of any seat watches the club (a node of the list above).
bool is_watched_club(int32_t club);
