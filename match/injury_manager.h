// The injury manager: each person's condition and injuries, as far as the world database
// asks about them and injures people at a new game.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/date.h"

struct FIXTURE;
struct MATCH_RECORD;
struct STAFF;

constexpr int INJURY_TYPES = 77;           // 0..76
constexpr int16_t FULL_CONDITION = 10000;

constexpr int16_t FULL_FITNESS = 10000;    // fitness and freshness, in hundredths of a percent

// Injury states.
constexpr int INJURY_STATE_FIT = 0;
constexpr int INJURY_STATE_LIGHT_TRAINING = 1;
constexpr int INJURY_STATE_OUT = 2;

// Outbreak kinds with rules of their own.
constexpr uint8_t OUTBREAK_FOOD_POISONING = 3;
constexpr uint8_t OUTBREAK_NEVER = 4;

struct INJURY_STATE {
  int16_t condition = FULL_CONDITION;      // higher is fitter
  uint8_t training_load = 0;
  int8_t injury = -1;                      // the current injury type, -1 fit
  int8_t lasting_type = -1;                // the lasting mark, -1 none
  int8_t lasting_level = 0;
  int16_t days = 0;                        // the current injury's length when given
  int16_t fitness = FULL_FITNESS;
};

class INJURY_MANAGER {
 public:
  // The person's condition (full for a person never touched, 0 for none).
  int16_t get_condition(const STAFF* person) const;
  void set_condition(const STAFF* person, int16_t condition);
  // INJURY_STATE_FIT, or INJURY_STATE_OUT for any injury recorded.
  int get_injury_state(const STAFF* person) const;
  // The current injury (its type and length in days), none when he is fit.
  const INJURY_STATE* get_current_injury(const STAFF* person) const;
  // Fitness 0..10000 (or as a percent); full for a person never touched, 0 for none.
  int get_fitness(const STAFF* person, int as_percent) const;
  void set_fitness(const STAFF* person, int fitness);
  int get_freshness(const STAFF* person, int as_percent) const;
  void set_training_value(const STAFF* person, uint8_t load);
  // The daily drift, a match knock and a played match change nobody yet.
  void daily_condition(int32_t) {}
  void add_match_knock(const STAFF*, uint8_t* /*body_group*/, uint8_t* /*severity*/) {}
  void process_match(const FIXTURE*, const MATCH_RECORD*) {}
  // Without later injures the person now with the type; a non-zero level then records
  // the type and level as his lasting mark. With later only the mark is recorded. Persons
  // without a playing record and types outside 0..76 are not touched.
  void injure_player(int type, int unused, const STAFF* person, const void* match, int notify, int days,
                     int8_t lasting_level, int later);
  const INJURY_STATE* state(const STAFF* person) const;

  // An illness that may spread through a club from the date. Kind 4 is never kept, food
  // poisoning one time in 15 (random(15) is 0), any other kind three times in four; never
  // for a national team. Kept sorted by date.
  struct OUTBREAK {
    DATE date;
    uint8_t kind;
    int32_t club;
    int32_t source;  // person index, -1 none
  };
  void add_outbreak(const DATE& date, uint8_t kind, int32_t club, int32_t source);
  const std::vector<OUTBREAK>& outbreaks() const { return outbreaks_; }

 private:
  std::map<int32_t, INJURY_STATE> states_;
  std::vector<OUTBREAK> outbreaks_;
};

extern INJURY_MANAGER* injury_manager;
void create_injury_manager();
void destroy_injury_manager();
