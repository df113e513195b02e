// The Russian Premier Division: 16 clubs meeting twice from March to November within the
// calendar year, two down. When the top two finish level on points one match on the
// Saturday nearest 18 November decides the title (the deciders' machinery of the Italian
// leagues, for the one boundary between first and second). Its next edition turns the
// Russian pyramid over: the exchange with the first division, three clubs of the six
// second-division zones up and the first division's relegated down to the central zone.
#pragma once
#include "comp/leagues/ita_ser_b.h"

constexpr uint8_t RUS_BODY = 39;

class RUS_PRM final : public ITA_LEAGUE {
 public:
  RUS_PRM(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  std::vector<uint8_t> place_kinds() override;
  void promote_and_relegate(int swap) override;
  void next_edition() override;

  // Whether Russia's national team plays the current World Cup or, else, European
  // Championship finals: the season then breaks between 31 May and 22 July.
  static bool national_team_at_finals();
  // The 30 calendar rows, with the summer break or without.
  static const NAT_ROUND_ROW* rounds(bool summer_break);
  // The clubs of the six zones, national teams excluded, in club order.
  static std::vector<CLUB*> second_division_clubs();
  // The three strongest zone clubs go up into the first division (with fewer than three
  // in the zones nobody does); the first division's relegated go to the central zone.
  void exchange_second_division();
};
