// What the two Welsh group cups share: the cup is itself the first group and its other
// groups are stages; the group winners (and runners-up) and the best of the rest, ranked
// by a throw-away table of their group games, go into an eight-club knock-out stage. The
// cup's numbers are data; each class chooses its entrants.
#pragma once
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/english_shared.h"
#include "comp/league.h"

struct WEL_GROUP_CUP_RULES {
  const char* source;
  int16_t clubs;           // 18 or 12
  int16_t groups;          // 6 or 3; the knock-out stage comes after the last group
  int16_t group_size;      // 3 or 4
  uint8_t ruling_body;
  int16_t first_code;      // the cup's own group; the stages' codes follow
  int8_t tie_breaks[4];
  int8_t group_weekday;    // the group rounds' weekday, in the evening
  int8_t group_days[6][2]; // day of month and month
  int16_t qualifiers;      // clubs each group sends through: 1 or 2
  const ENG_CUP_ROW* knockout;  // three rounds
  int16_t rank_block;      // the clubs out in the groups share positions in blocks of this
  int8_t progress_steps;   // the knock-out's progress steps of the staff records
};

class WEL_GROUP_CUP : public LEAGUE {
 public:
  WEL_GROUP_CUP(int16_t year, COMP_RECORD* record, const WEL_GROUP_CUP_RULES& rules);
  ~WEL_GROUP_CUP() override;

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void next_edition() override;
  void advance_stage() override;
  void rank_teams() override;
  void record_winners() override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  void set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second, uint8_t third) override;
  int load_from_disk(int flag) override;
  void save_to_disk(int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;

  // Fills the entrant list of the edition; false (reported) when it holds fewer clubs than
  // the cup needs.
  virtual bool choose_entrants() = 0;
  // The list places (from 0) of group g (-1 the cup's own group, then stage 0 ..).
  std::vector<int> group_places(int group) const;
  // The clubs the knock-out stage takes, in order: the qualifiers, then the best two of the rest.
  std::vector<CLUB*> knockout_clubs();
  int16_t knockout_stage() const { return static_cast<int16_t>(rules.groups - 1); }

  const WEL_GROUP_CUP_RULES rules;
  std::vector<CLUB*> entrant_list;  // null: an empty place
  bool complete = false;

 protected:
  // Loads the cup of a saved game or starts its first edition; the final class calls it.
  void construct();

 private:
  bool start_edition();
  bool build_group(int stage);
  bool own_fields_bad_ = false;
};

// The rounds of the rules' knock-out rows.
std::vector<CUP_ROUND> wel_knockout_rounds(const WEL_GROUP_CUP_RULES& rules, int year);
