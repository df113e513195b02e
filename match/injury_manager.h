// The injury manager: each person's condition and injuries, as far as the world database
// asks about them and injures people at a new game.
#pragma once
#include <cstdint>
#include <map>

struct STAFF;

constexpr int INJURY_TYPES = 77;           // 0..76
constexpr int16_t FULL_CONDITION = 10000;

struct INJURY_STATE {
  int16_t condition = FULL_CONDITION;      // higher is fitter
  int8_t injury = -1;                      // the current injury type, -1 fit
  int8_t lasting_type = -1;                // the lasting mark, -1 none
  int8_t lasting_level = 0;
};

class INJURY_MANAGER {
 public:
  // The person's condition (full for a person never touched, 0 for none).
  int16_t get_condition(const STAFF* person) const;
  void set_condition(const STAFF* person, int16_t condition);
  // 0 when the person is fit.
  int get_injury_state(const STAFF* person) const;
  // Without later injures the person now with the type; a non-zero level then records
  // the type and level as his lasting mark. With later only the mark is recorded. Persons
  // without a playing record and types outside 0..76 are not touched.
  void injure_player(int type, int unused, const STAFF* person, const void* match, int notify, int days,
                     int8_t lasting_level, int later);
  const INJURY_STATE* state(const STAFF* person) const;

 private:
  std::map<int32_t, INJURY_STATE> states_;
};

extern INJURY_MANAGER* injury_manager;
void create_injury_manager();
void destroy_injury_manager();
