// The Brazilian national second and third divisions: one body with the data of each. 22
// clubs, the league phase, then a knock-out of the eight best whose finalists go up; the
// second's last two go down to the third, the third's last six out of the national
// leagues. The first division's season change moves the clubs and restarts both.
#pragma once
#include "comp/leagues/bra_national.h"

class BRA_NAT_LOWER : public BRA_NATIONAL {
 public:
  BRA_NAT_LOWER(int16_t year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  // Restarted by the first division's season change; nothing in a world without the pyramid.
  void next_edition() override;
  void advance_stage() override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;

  // The knock-out of the eight best as stage 0.
  void build_knockout_stage();
};

class BRA_NAT_SECOND final : public BRA_NAT_LOWER {
 public:
  BRA_NAT_SECOND(int16_t year, COMP_RECORD* record);
};

class BRA_NAT_THIRD final : public BRA_NAT_LOWER {
 public:
  BRA_NAT_THIRD(int16_t year, COMP_RECORD* record);
};

// The fate texts of the national divisions' league phase and knock-out, shared with the
// first division: a headline or sentence for the fates they name, else none (false).
bool bra_national_fate_text(COMP_TEXT* text, const CLUB* club, const COMP_RECORD* rec, int fate, const FIXTURE* fixture,
                            int detailed);
