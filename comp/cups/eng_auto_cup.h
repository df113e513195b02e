// The lower-division trophy: the Second and Third Divisions and a few non-league clubs in
// a northern section (the cup itself) and a southern section (stage 0), split by the
// latitude of their grounds; the two section winners meet in a final (stage 1).
#pragma once
#include <vector>

#include "comp/english_shared.h"
#include "database/index_globals.h"

constexpr int ENG_AUTO_CUP_CLUBS = 56;
constexpr int ENG_AUTO_CUP_SECTION = 28;
constexpr int32_t ENG_AUTO_CUP_SOUTH = 0;  // the southern section's stage
constexpr int32_t ENG_AUTO_CUP_FINAL = 1;  // the final's stage
// The fixture names of the two sections.
constexpr int16_t ENG_AUTO_NORTH_CODE = 1053;
constexpr int16_t ENG_AUTO_SOUTH_CODE = 1054;

class ENG_AUTO_CUP final : public ENG_CUP {
 public:
  ENG_AUTO_CUP(int16_t year, COMP_RECORD* record);
  ~ENG_AUTO_CUP() override;

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
  void next_edition() override;
  void advance_stage() override;
  void record_winners() override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  bool world_has_entrants() override { return eng_division_has_clubs(idx::ENGLISH_THIRD_DIVISION); }

  // The 56 entrants in list order (before the split), or an empty list (reported).
  std::vector<CLUB*> entrant_list();

 protected:
  // The southern section and the starting positions.
  bool finish_edition_setup() override;

 private:
  void make_stage_slots();
  // The southern half while the sections are built.
  std::vector<CLUB*> south_;
};
