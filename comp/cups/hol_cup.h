// The Dutch Cup: 79 clubs in 20 small regional groups in August (the cup's own table is
// group 1), then a knock-out of 46 from September to May, which the seven premier clubs
// of the European competitions join: one in the first round, six in the third.
#pragma once
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/national_shared.h"

constexpr int32_t HOL_CUP_ENTRANTS = 86;
constexpr int HOL_CUP_GROUP_CLUBS = 79;     // the list places before the held-back clubs
constexpr int HOL_CUP_GROUP_STAGES = 19;    // stages 0..18: groups 2..20
constexpr int HOL_CUP_KNOCKOUT_STAGE = 19;
constexpr int HOL_CUP_KNOCKOUT_CLUBS = 46;
constexpr int HOL_CUP_LOWER_CLUBS = 50;
constexpr int16_t HOL_CUP_GROUP_CODE = 1000;  // 1000 "Group 1" .. 1019 "Group 20"

class HOL_CUP final : public LEAGUE {
 public:
  HOL_CUP(int16_t year, COMP_RECORD* record);
  ~HOL_CUP() override;

  void next_edition() override;
  bool is_complete(int with_stages, int outcomes) override;
  int load_from_disk(int flag) override;
  void save_to_disk(int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  void record_winners() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int setup_edition() override;

  // The season's entrants in draw order: the regional group clubs, then the premier clubs
  // of the European competitions; false (reported) when the world cannot fill the list.
  bool select_entrants();
  // The premier clubs held back from the groups: those of the European competitions, or,
  // before the seeding has entered any, last season's seven best-placed, whose places
  // send them there.
  static std::vector<CLUB*> held_back_clubs();
  // Stage i (0..18) from the next entrants still in the list, which are cleared.
  bool build_group_stage(int stage);
  // The 46 knock-out clubs: 20 ties of a group winner and a runner-up (one winner's place
  // taken by the first held-back club, the winner paired as a runner-up), then the six
  // other held-back clubs; empty (reported) when the groups or the list cannot give them.
  std::vector<CLUB*> knockout_clubs();
  void build_knockout_stage();
  // The knock-out's round table for the edition.
  std::vector<CUP_ROUND> knockout_rounds() const;

  std::vector<CLUB*> entrant_list;  // null: an entry taken or empty
  int32_t entrant_count = HOL_CUP_ENTRANTS;
  // Whether the edition started in full (its entrants found and its groups built).
  bool complete = false;

 private:
  bool start_edition();
  bool own_fields_bad_ = false;
};
