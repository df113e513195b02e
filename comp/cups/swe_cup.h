// The Swedish Cup: 244 clubs in eight regional sections by latitude in July and August
// (the cup's own team list is section "Group 1", stages 0-6 the others), each leaving 8
// winners; the 64 winners play a knock-out (stage 7) from September to a two-legged final
// in May. It starts its next edition itself on 1 July.
#pragma once
#include <vector>

#include "comp/national_shared.h"

constexpr int32_t SWE_CUP_POT = 800000;
constexpr uint8_t SWE_CUP_BODY = 29;
constexpr int SWE_CUP_CLUBS = 244;
constexpr int SWE_CUP_SORTED = 232;  // the list places ordered by latitude; the rest is drawn
constexpr int SWE_CUP_SECTIONS = 8;
constexpr int32_t SWE_CUP_LAST_SECTION = 6;  // stages 0-6: sections "Group 2" .. "Group 8"
constexpr int32_t SWE_CUP_KNOCKOUT = 7;
constexpr int SWE_CUP_KNOCKOUT_CLUBS = 64;

// The edition set-up the Swedish, Norwegian and Russian cups share: the pot of 800,000,
// the cup's own substitutes and the round table of its stage -1 calendar. 1 done, 0 no
// calendar.
int swe_cup_setup_edition(NAT_CUP& cup);

class SWE_CUP final : public NAT_CUP {
 public:
  SWE_CUP(int16_t year, COMP_RECORD* record);
  ~SWE_CUP() override;

  int setup_edition() override { return swe_cup_setup_edition(*this); }
  bool world_has_entrants() override;
  bool choose_entrants() override;
  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  void advance_stage() override;
  void record_winners() override { record_stage7_winners(this); }
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;

  // The 244 entrants: the second division, the lower pool's Swedish clubs up to 214
  // places, the first division (shuffled) and the premier division; fewer when the world
  // holds fewer.
  static std::vector<CLUB*> build_entrant_list();
  // The list in its eight sections of 30, 31, 30, ...: the first 232 by latitude, each
  // section ending with one or two of the last twelve, drawn at random.
  static std::vector<CLUB*> arrange_sections(const std::vector<CLUB*>& list);
  // The size of section s (-1 the cup's own, 0-6 its stages).
  static int section_size(int32_t stage) { return stage % 2 == 0 ? 31 : 30; }
  // Builds the knock-out of the sections' winners and draws its first round.
  void create_knockout_stage();

 protected:
  // The seven section stages.
  bool finish_edition_setup() override;

 private:
  void make_stage_slots();
  // The arranged list while an edition is set up.
  std::vector<CLUB*> sections_;
};
