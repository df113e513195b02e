// The German Cup: 64 clubs in six rounds; the first three draws pair the amateur and
// regional clubs with professional ones, and an amateur or regional club drawn against a
// professional one plays at home.
#pragma once
#include "comp/national_shared.h"

constexpr int GER_CUP_CLUBS = 64;
// Entrant seeds: a professional club, an amateur or regional one.
constexpr uint8_t GER_CUP_PROFESSIONAL = 1;
constexpr uint8_t GER_CUP_AMATEUR = 2;

class GER_CUP final : public NAT_CUP {
 public:
  GER_CUP(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  CLUB* higher_seed(const CLUB* a, const CLUB* b) override;

  // Whether the club plays in one of the two professional divisions.
  static bool professional(const CLUB* club);
};
