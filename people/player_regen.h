// Player retirement and regeneration: who retires and when, carrying the retirements out,
// and the reuse of the retired people's records as new young players and staff.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/db_date.h"

struct STAFF;
struct CLUB;
struct NEWS_ITEM;
class COMP_TEXT;

// The retirement states kept in bits 4-5 of the person's runtime flags.
constexpr int RETIREMENT_NONE = 0, RETIREMENT_ANNOUNCED = 1, RETIREMENT_RETIRED = 2;
// Why a person retires; the values stand in the saved lists and in the news items.
constexpr uint8_t RETIRE_ORDINARY = 1, RETIRE_SHOCK = 2, RETIRE_INJURY = 8, RETIRE_HARDSHIP = 16,
                  RETIRE_NON_PLAYER = 32;

constexpr const char* PLAYER_REGEN_MEMBER = "retire.dat";
constexpr int PLAYER_REGEN_MEMBER_TAG = 22;
// Every list starts with and grows by this many entries.
constexpr int32_t REGEN_LIST_STEP = 250;
// The NON_PLAYER records a new game sets aside as spares.
constexpr int32_t NEW_GAME_SPARE_NON_PLAYERS = 10;

constexpr int32_t NEWS_RETIREMENT = 3002, NEWS_RETIREMENT_ANNOUNCED = 3003, NEWS_YOUTH_PROMOTION = 3022;

#pragma pack(push, 1)
// A person chosen to retire.
struct RETIREMENT_CANDIDATE {
  int32_t staff_id;      // 0
  int32_t club_id;       // 4 his club when the entry was made, -1 none
  DATE announce_date;    // 8 the retirement is announced after this day
  DATE retire_date;      // 16 and takes effect after this one
  uint8_t kind;          // 24 RETIRE_*
  uint8_t announced;     // 25
};
// A retired person waiting for his record to be reused.
struct REGEN_QUEUE_ENTRY {
  int32_t staff_id;  // 0
  DATE regen_date;   // 4 regenerated after this day
};
// A free PLAYER or NON_PLAYER record and the nations it is meant for.
struct SPARE_RECORD {
  int32_t record_index;      // 0
  int32_t nation_id;         // 4 -1 none
  int32_t second_nation_id;  // 8 -1 none
  int32_t released_by;       // 12 staff id of the person who gave it up
};
#pragma pack(pop)
static_assert(sizeof(RETIREMENT_CANDIDATE) == 26 && sizeof(REGEN_QUEUE_ENTRY) == 12 && sizeof(SPARE_RECORD) == 16);

// A list of fixed records that starts with room for 250 and grows 250 at a time.
template <class T>
struct REGEN_LIST {
  std::vector<T> items;
  int32_t capacity = REGEN_LIST_STEP;
  int32_t count() const { return static_cast<int32_t>(items.size()); }
  void push(const T& item) {
    if (count() >= capacity - 1) capacity += REGEN_LIST_STEP;
    items.push_back(item);
  }
};

// Whether a history of the game still names the person by his record alone (no names of
// its own), so that the record may not yet be given to a new person. The awards register
// it; none: no record is held.
using PERSON_NAMED_FN = bool (*)(int32_t staff_id);
void set_person_named_check(PERSON_NAMED_FN named);
bool person_named_by_history(int32_t staff_id);

// What one season's retirements and regens came to, for the reports.
struct REGEN_COUNTS {
  int32_t collected = 0, announced = 0, called_off = 0, dropped = 0;
  int32_t retired_players = 0, retired_staff = 0, into_staff = 0, replaced = 0, queued = 0;
  int32_t regenerated = 0, regens_signed = 0, player_coaches = 0, invalid_entries = 0;
  int32_t held = 0;  // regens put off a day while a history named the record
  int32_t retired_age_total = 0, regen_age_total = 0;
  int32_t injured = 0, hardship = 0, shock = 0;  // of the retired, by kind
  int32_t ordinary = 0, ordinary_age_total = 0;   // the players who retired of age
};

class PLAYER_REGEN {
 public:
  // A restored game's lists from its save (a member that fails is reported and the lists
  // stay empty), or a new game's: the first candidates and the last ten NON_PLAYER records
  // as spares.
  explicit PLAYER_REGEN(const char* archive = nullptr);
  PLAYER_REGEN(const PLAYER_REGEN&) = delete;
  PLAYER_REGEN& operator=(const PLAYER_REGEN&) = delete;

  // ---- the queue ----
  // The day-loop passes: candidates four times a year, retirements and regens daily.
  void collect_candidates();
  void seed_candidates();
  void add_candidate(const RETIREMENT_CANDIDATE& entry);
  // Drops the person's entry (found by person: the order moves as the days pass).
  void remove_candidate(int32_t staff_id);
  void sort_candidates();
  const RETIREMENT_CANDIDATE* entry_of(const STAFF* person) const;
  void queue_regen(int32_t staff_id, const DATE& day);
  void add_spare_non_player(int32_t record, int32_t nation, int32_t second_nation, int32_t released_by = -1);
  void add_spare_player(const STAFF* person, int32_t nation, int32_t second_nation, int32_t released_by = -1);
  bool has_spare_non_player() const { return !spare_non_players_.items.empty(); }
  SPARE_RECORD take_spare_non_player();
  void remove_spare_non_player(int32_t record);
  void remove_spare_player(int32_t record);

  // The person's retirement state, 0 without a runtime record.
  static int retirement_state(const STAFF* person);
  static void set_retirement_state(const STAFF* person, int state);
  // Whether the person has an entry in the retirement queue.
  static bool is_candidate(const STAFF* person);
  // His entry when it is an injury retirement (injury_only) or, without the flag, once it
  // has been announced; else none.
  static const RETIREMENT_CANDIDATE* find_candidate(const STAFF* person, int injury_only);
  // An injury ends the player's career: an injury entry due within half the days given.
  static void retire_through_injury(STAFF* person, int days);

  // ---- who retires ----
  bool consider_retirement(const STAFF* person, RETIREMENT_CANDIDATE* out) const;
  bool consider_initial_retirement(const STAFF* person, RETIREMENT_CANDIDATE* out) const;
  bool consider_hardship_retirement(const STAFF* person, RETIREMENT_CANDIDATE* out) const;
  void process_retirements();
  void retire_from_playing_staff(STAFF* person);
  void leave_all_jobs(STAFF* person);
  // A player who has just been given a NON_PLAYER record takes staff values from his
  // playing ones; coaching_only stops after the coaching values and the recentring.
  static void derive_staff_values(STAFF* person, bool coaching_only = false);

  // ---- regens ----
  void process_queue();
  void regenerate_player(STAFF* person);
  void replace_staff_member(STAFF* person);
  CLUB* find_club_for_regen(const STAFF* regen) const;
  CLUB* find_nation_club_for_regen(const STAFF* regen) const;
  static int rate_club_for_regen(const STAFF* regen, const CLUB* club, int squad_count);
  bool sign_regen(STAFF* regen, CLUB* club);
  STAFF* find_coach_recruit(int32_t nation) const;
  static int rate_coach_recruit(const STAFF* person);

  // ---- news ----
  static void retirement_news(const STAFF* person, int kind, int announced);
  static void retirement_announcement_news(const STAFF* person, int kind);
  static void youth_promotion_news(const STAFF* regen, const CLUB* club);
  static int retirement_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  static int retirement_announcement_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  static int youth_promotion_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);

  // ---- the saved lists ----
  bool save_to_disk(const char* archive) const;
  bool load_from_disk(const char* archive);
  std::vector<uint8_t> member_bytes() const;
  // A refused member (its error reported) leaves the lists as they were.
  bool load_member(const uint8_t* data, std::size_t size);

  const std::vector<RETIREMENT_CANDIDATE>& candidates() const { return candidates_.items; }
  const std::vector<REGEN_QUEUE_ENTRY>& queue() const { return queue_.items; }
  const std::vector<SPARE_RECORD>& spare_non_players() const { return spare_non_players_.items; }
  const std::vector<SPARE_RECORD>& spare_players() const { return spare_players_.items; }
  int32_t candidate_capacity() const { return candidates_.capacity; }
  int32_t queue_capacity() const { return queue_.capacity; }
  int32_t spare_non_player_capacity() const { return spare_non_players_.capacity; }
  int32_t spare_player_capacity() const { return spare_players_.capacity; }
  const std::vector<int32_t>& nation_clubs(int32_t nation) const;
  REGEN_COUNTS counts;

 private:
  void build_nation_clubs();
  // The two dates of an age-rule entry (initial: a new game's rule).
  void fill_entry(const STAFF* person, int kind, bool initial, RETIREMENT_CANDIDATE* out) const;
  bool age_rule(const STAFF* person, bool initial, RETIREMENT_CANDIDATE* out) const;
  // Removes the queue entry at the position; later entries move down.
  void drop_queue_entry(std::size_t at);
  void sort_queue();
  bool is_eligible_club(const STAFF* regen, const CLUB* club) const;

  // Which people hold an entry, so that asking about the others costs no search.
  void mark(int32_t staff_id, bool listed);
  bool listed(int32_t staff_id) const {
    return staff_id >= 0 && static_cast<std::size_t>(staff_id) < listed_.size() && listed_[static_cast<std::size_t>(staff_id)];
  }
  void mark_all();
  std::vector<uint8_t> listed_;
  std::vector<std::vector<int32_t>> nation_clubs_;
  REGEN_LIST<RETIREMENT_CANDIDATE> candidates_;
  REGEN_LIST<REGEN_QUEUE_ENTRY> queue_;
  REGEN_LIST<SPARE_RECORD> spare_non_players_;
  REGEN_LIST<SPARE_RECORD> spare_players_;
};

// The retirement lists of a running game; may not exist.
extern PLAYER_REGEN* player_regen;
int create_player_regen(const char* archive = nullptr);
void destroy_player_regen();
// The largest "retire.dat" the world's tables allow.
int64_t player_regen_member_most();
