// The absence tracker: players absent without leave, players missing training and players
// whose lack of fitness worries their coaches. Each is kept for a while, told to the human
// managers as news and leaves its marks on the player, his team-mates and his fitness. The
// tracker is the saved game's member "awol.dat".
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/db_date.h"

class COMP_TEXT;
struct CLUB;
struct NEWS_ITEM;
struct STAFF;

constexpr const char* AWOL_MEMBER = "awol.dat";
// Saves above this version magnitude hold the fitness worries.
constexpr int32_t AWOL_FITNESS_WORRY_VERSION = 253957;

// The news of the tracker.
constexpr int32_t NEWS_AWOL = 3013;
constexpr int32_t NEWS_MISSED_TRAINING = 3017;
constexpr int32_t NEWS_FITNESS_WORRY = 5007;
// 3013's kinds (parameter 6).
constexpr int32_t AWOL_RETURNS = 0, AWOL_FAILED_TO_REPORT = 1, AWOL_DENIED_MOVE = 2;

// The most entries a list keeps (its 16-bit node count).
constexpr int32_t AWOL_MOST_ENTRIES = 65535;

// A person's flag byte.
constexpr uint8_t AWOL_ABSENT = 0x01;
constexpr uint8_t AWOL_MISSING_TRAINING = 0x02;

#pragma pack(push, 1)
struct AWOL_ABSENCE {
  int32_t person;  // 0
  DATE returns;    // 4 the day after which he comes back
};
struct AWOL_MISSED_TRAINING {
  int32_t person;  // 0
  DATE day;        // 4
  uint8_t kind;    // 12 0 a first miss, 1 a miss renewed by the daily pass
};
struct AWOL_FITNESS_WORRY {
  int32_t person;  // 0
  int32_t club;    // 4 -1 none
  DATE day;        // 8
  uint8_t kind;    // 16 0 his club had a human manager, 1 it had not
};
#pragma pack(pop)
static_assert(sizeof(AWOL_ABSENCE) == 12 && sizeof(AWOL_MISSED_TRAINING) == 13 && sizeof(AWOL_FITNESS_WORRY) == 17);

class AWOL {
 public:
  // Without a save: nobody absent (a flag byte for each person of the world). With one,
  // "awol.dat" is read; a save without the member starts empty, a damaged member is
  // refused (reported) and leaves the tracker empty.
  explicit AWOL(const char* save_path = nullptr);

  int load_from_disk(const char* save_path);
  int save_to_disk(const char* save_path) const;
  // The member's reader (the fuzz target feeds it): 1, or 0 after a report with the
  // tracker as it was.
  int load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude);
  std::vector<uint8_t> member_bytes() const;
  bool refused() const { return refused_; }

  // Whether he is absent without leave (his flag alone).
  bool is_awol(const STAFF* person) const;
  // The same; without quick an absent man who no longer holds a main contract with a
  // club is first cleared.
  bool is_awol(const STAFF* person, int quick);
  // Whether he is missing training; a mark that has lost its club is cleared first.
  bool is_missing_training(const STAFF* person);
  bool has_fitness_worry(const STAFF* person) const;
  void clear_awol(const STAFF* person);
  void clear_missing_training(const STAFF* person);

  // He goes absent without leave: club (none: his own) is the club he was denied a move to
  // when denied_move is 1.
  void go_awol(const STAFF* person, const CLUB* club, int denied_move);
  void miss_training(const STAFF* person);
  void add_fitness_worry(const STAFF* person, const CLUB* club);
  // He comes back; the entry is removed either way. True when he was absent.
  bool return_from_awol(const AWOL_ABSENCE& entry);
  // Once a day: at most one return, one missed-training mark and one fitness worry settle.
  void daily_update();

  void post_awol_news(const STAFF* person, const CLUB* club, int kind);
  void post_missed_training_news(const STAFF* person, const CLUB* club);
  void post_fitness_worry_news(const STAFF* person, const CLUB* club);
  static int format_awol_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  static int format_missed_training_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  static int format_fitness_worry_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);

  const std::vector<uint8_t>& flags() const { return flags_; }
  const std::vector<AWOL_ABSENCE>& absences() const { return absences_; }
  const std::vector<AWOL_MISSED_TRAINING>& missed_training() const { return missed_; }
  const std::vector<AWOL_FITNESS_WORRY>& fitness_worries() const { return worries_; }
  // Since the tracker was made (not saved): the absences begun and the returns.
  int32_t absences_begun() const { return absences_begun_; }
  int32_t returns() const { return returns_; }

 private:
  uint8_t* flag_of(const STAFF* person);
  uint8_t flags_of(const STAFF* person) const;
  // kind: 0 a first miss, 1 the daily pass's renewal.
  void miss_training(const STAFF* person, uint8_t kind);
  // The club's manager may fine him (first: whether he takes it up).
  void manager_may_fine(const STAFF* person, const CLUB* club, bool takes_it_up);
  void settle_missed_training(std::size_t at);
  bool settle_fitness_worry(const AWOL_FITNESS_WORRY& entry);
  std::vector<uint8_t> flags_;
  std::vector<AWOL_ABSENCE> absences_;
  std::vector<AWOL_MISSED_TRAINING> missed_;
  std::vector<AWOL_FITNESS_WORRY> worries_;
  bool refused_ = false;
  int32_t absences_begun_ = 0, returns_ = 0;
};

// The most bytes "awol.dat" holds for a world of that many people.
int64_t awol_member_most(int32_t people);

// The tracker of a running game; may not exist.
extern AWOL* awol_manager;
// For the loaded world, from the save when given; 0 when its member was refused.
int create_awol_manager(const char* save_path = nullptr);
void destroy_awol_manager();
