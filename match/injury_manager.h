// The injury manager: every person's fitness, freshness and match load, his current and
// recurring injury and injury history, today's match knocks and the illness outbreaks that
// spread through squads. One global object; its state is the member "injury.dat".
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "news/record_entries.h"
#include "platform/date.h"

struct CLUB;
class COMP_TEXT;
struct FIXTURE;
struct MATCH_RECORD;
struct NEWS_ITEM;
struct STAFF;
class FILE_LLIST;
struct LLIST;

constexpr int INJURY_TYPES = 77;           // 0..76
constexpr int INJURY_BODY_GROUPS = 12;     // 0..11
constexpr int16_t FULL_FITNESS = 10000;    // fitness and freshness, in hundredths of a percent
constexpr uint8_t INJURY_FREE_SLOT = 255;
constexpr uint8_t NO_LAST_TYPE = 255;
constexpr uint8_t DEFAULT_TRAINING_LOAD = 50;
constexpr int INJURY_SLOT_GROWTH = 100;
constexpr int OUTBREAK_GROWTH = 30;

// Injury states.
constexpr int INJURY_STATE_FIT = 0;
constexpr int INJURY_STATE_LIGHT_TRAINING = 1;
constexpr int INJURY_STATE_OUT = 2;

// Illness types that spread; kind 4 is never kept.
constexpr uint8_t OUTBREAK_COLD = 0;
constexpr uint8_t OUTBREAK_FLU = 1;
constexpr uint8_t OUTBREAK_VIRUS = 2;
constexpr uint8_t OUTBREAK_FOOD_POISONING = 3;
constexpr uint8_t OUTBREAK_NEVER = 4;

// News types of the injury system.
constexpr int32_t NEWS_INJURY = 2000;
constexpr int32_t NEWS_BACK_IN_TRAINING = 2001;

// Saves up to this version (by magnitude) hold 44-byte injury slots.
constexpr int32_t INJURY_SHORT_SLOT_VERSION = 253987;
constexpr const char* INJURY_MEMBER = "injury.dat";
constexpr const char* INJURY_HISTORY_FILE = "injury_history.tmp";

struct INJURY_TYPE {
  int8_t body_group;
  uint8_t pick_weight;     // lower is more likely within its group
  int16_t base_days;
  int16_t physio_factor;   // days a poor medical staff adds
  uint8_t light_percent;   // share of the lay-off before light training
  uint8_t can_recur;
  int8_t severity_class;   // 0 minor, 1 medium, 2 serious, -1 any
};
extern const INJURY_TYPE injury_types[INJURY_TYPES];
// The types a random pick within a body group may give.
struct INJURY_GROUP_RANGE {
  uint8_t first;
  uint8_t last;
};
extern const INJURY_GROUP_RANGE injury_group_ranges[INJURY_BODY_GROUPS];

#pragma pack(push, 1)
struct PERSON_INJURY_STATE {
  DATE last_update;        // 0
  int16_t fitness;         // 8
  int16_t freshness;       // 10
  int16_t condition;       // 12 match-load balance: negative lacks practice, above 1000 overloaded
  int32_t current_injury;  // 14 slot, -1 none
  int8_t recurring_type;   // 18 -1 none
  int8_t recurring_count;  // 19
  int32_t history_first;   // 20
  int32_t history_cursor;  // 24
  uint8_t light_news_sent; // 28
  uint8_t last_type;       // 29 255 none
  uint8_t training_load;   // 30
};

struct CURRENT_INJURY {
  uint8_t type;            // 0  255 free slot
  RECORD_MATCH match;      // 1  goals_for -1 when not in a match
  DATE date;               // 32
  int16_t total_days;      // 40 until fully fit
  int16_t light_day;       // 42 until light training
  int16_t days_left;       // 44
  int16_t light_days_left; // 46
};

struct MATCH_KNOCK {
  int32_t person;
  uint8_t body_group;
  uint8_t severity;
};

struct OUTBREAK {
  DATE date;
  uint8_t kind;
  int32_t club;
  int32_t source;          // person index, -1 none
};

struct TRAINING_NEWS_ENTRY {
  DATE light_date;
  DATE full_date;
  int32_t person;
  uint8_t audience;
  uint8_t type;
};
#pragma pack(pop)
static_assert(sizeof(PERSON_INJURY_STATE) == 31);
static_assert(sizeof(CURRENT_INJURY) == 48 && offsetof(CURRENT_INJURY, total_days) == 40);
static_assert(sizeof(MATCH_KNOCK) == 6 && sizeof(OUTBREAK) == 17 && sizeof(TRAINING_NEWS_ENTRY) == 22);
// The most the injury member can hold for a world of `people`: a person's state, injury,
// news and outbreak entries, and room for the knocks.
constexpr int64_t injury_member_most(int32_t people) {
  return int64_t{people > 0 ? people : 0} * (31 + 48 + 22 + 17 + 6) + (int64_t{1} << 24);
}
constexpr std::size_t INJURY_HISTORY_RECORD = 44;  // the first 44 bytes of a CURRENT_INJURY
constexpr std::size_t INJURY_OLD_SLOT = 44;

// The body group of an injury type (0 for a type outside 0..76).
int get_injury_body_part(int type);
// Days from one date to another (years x 365 plus the day part of the span), negative
// when to is earlier.
int injury_days_from(const DATE& from, const DATE& to);
inline int16_t injury_clamp16(int v) { return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

class INJURY_MANAGER {
 public:
  // With a save, its "injury.dat" is read; a missing save or a failed load starts afresh.
  explicit INJURY_MANAGER(const char* save_path = nullptr);
  ~INJURY_MANAGER();
  INJURY_MANAGER(const INJURY_MANAGER&) = delete;
  INJURY_MANAGER& operator=(const INJURY_MANAGER&) = delete;

  int load_from_disk(const char* save_path);
  int save_to_disk(const char* save_path) const;
  // The member's bytes; version is the save's version id. 1 ok, 0 refused (state kept).
  int load_member(const uint8_t* data, std::size_t size, int32_t version);
  std::vector<uint8_t> member_bytes() const;

  void initialise();
  void daily_update();
  void set_preseason_fitness();

  // Slot index, or -1 when nothing was done. A negative recurrence is a chance, not a count.
  int32_t injure_player(int type, int backdated, STAFF* person, const FIXTURE* fixture, int outbreak,
                        int32_t news_value, int8_t recurrence, int recurrence_only);
  int pick_injury_type(int body_group, int severity_class, const STAFF* person);

  MATCH_KNOCK* add_match_knock(const STAFF* person, uint8_t* body_group, uint8_t* severity);
  MATCH_KNOCK* find_match_knock(const STAFF* person);
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  void update_condition(const STAFF* person, int16_t freshness, int16_t load);
  void daily_condition(int32_t person);
  void update_person(const STAFF* person);

  void end_injury(const STAFF* person, int notify);
  void reset_person(int32_t person);
  void rewind_history(const STAFF* person);

  void add_outbreak(const DATE& date, uint8_t kind, int32_t club, int32_t source);
  void spread_outbreaks();

  int16_t get_condition(int32_t person) const;
  int get_injury_state(const STAFF* person);
  int get_freshness(const STAFF* person, int as_percent);
  int get_fitness(const STAFF* person, int as_percent);
  // Stores his fitness (the state's own, not the freshness it is worn by), held within
  // 0..FULL_FITNESS.
  void set_fitness(const STAFF* person, int value);
  void set_training_value(const STAFF* person, uint8_t load);
  const CURRENT_INJURY* get_current_injury(const STAFF* person);
  int get_injury_seriousness(const STAFF* person) const;
  int get_recurring_type(const STAFF* person) const;
  int get_last_injury_if_recurring(const STAFF* person, int* type) const;
  // A new list of the person's 44-byte history records (the caller frees it), or none.
  LLIST* get_injury_history(const STAFF* person);

  // Texts and news (the injury words of every screen and the two news items).
  void post_injury_news(const STAFF* person, const CURRENT_INJURY& injury, int32_t news_value);
  void post_training_news(const STAFF* person, int phase, int type, int audience, int days);

  // Direct views for the game's screens and tests.
  const PERSON_INJURY_STATE* person_state(int32_t person) const;
  int32_t slot_count() const { return static_cast<int32_t>(injuries_.size()); }
  const std::vector<OUTBREAK>& outbreaks() const { return outbreaks_; }
  const std::vector<TRAINING_NEWS_ENTRY>& training_news() const { return training_news_; }
  std::vector<TRAINING_NEWS_ENTRY>& training_news() { return training_news_; }
  bool has_knocks() const { return knocks_present_; }
  const std::vector<MATCH_KNOCK>& knocks() const { return knocks_; }
  const char* history_path() const;

 private:
  PERSON_INJURY_STATE* state_of(const STAFF* person);
  const PERSON_INJURY_STATE* state_of(const STAFF* person) const;
  CURRENT_INJURY* injury_of(PERSON_INJURY_STATE& s);
  void apply_recurrence(PERSON_INJURY_STATE& s, int type, int8_t recurrence, bool after_injury);
  void maybe_make_recurring(PERSON_INJURY_STATE& s, int type);
  bool career_ends(STAFF* person, PERSON_INJURY_STATE& s, const CURRENT_INJURY& injury, int8_t recurrence);
  void training_injuries();
  void work_off_training_news();
  bool season_answer(const CLUB* club, bool* in_season, DATE* start, DATE* end);
  // Away with his national squad today: his club's season does not rule his days then.
  static bool away_with_national_side(const STAFF* person);

  std::vector<PERSON_INJURY_STATE> people_;
  std::vector<CURRENT_INJURY> injuries_;
  FILE_LLIST* history_ = nullptr;
  std::vector<TRAINING_NEWS_ENTRY> training_news_;
  std::vector<OUTBREAK> outbreaks_;
  std::vector<MATCH_KNOCK> knocks_;
  bool knocks_present_ = false;
  // One club's season answer for one day.
  int32_t season_club_ = -1;
  DATE season_day_{};
  bool season_in_ = false;
  DATE season_start_{};
  DATE season_end_{};
};

extern INJURY_MANAGER* injury_manager;
void create_injury_manager(const char* save_path = nullptr);
void destroy_injury_manager();

// Words of the injury system (names, classes, body groups, time out, the news texts).
int get_injury_name(int type, char* buffer, int length, int form);
int get_injury_name_form(int type);
int get_body_part_name(int group, char* buffer, int length);
int get_injury_text(const STAFF* person, char* buffer, int length, int form);
int get_time_out_text(const STAFF* person, char* buffer, int length, int to_full, int style);
int build_training_news_text(const NEWS_ITEM* item, int long_form, COMP_TEXT* text);
int build_injured_in_text(const CURRENT_INJURY* injury, COMP_TEXT* text);
