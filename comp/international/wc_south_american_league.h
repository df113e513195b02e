// WC_SOUTH_AMERICAN_LEAGUE: the South American qualifying zone of the World Cup. Every
// South American national team that is neither a host of the finals nor their holder
// plays one home-and-away league over two years. The top places qualify; the next place
// plays the Oceania zone's winner, in the play-off the Oceania zone stages.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>

#include "comp/international/wc_zone_league.h"
#include "platform/date.h"

constexpr int WC_SOUTH_AMERICAN_TEAMS = 10;
// The places the two zones share between them before their exempt teams take theirs.
constexpr int WC_SOUTH_AMERICAN_PLACES = 4;
constexpr int WC_SOUTH_AMERICAN_ROUNDS = 18;
constexpr int WC_SOUTH_AMERICAN_SHORT_ROUNDS = 14;  // with two exempt teams or more
class WC_SOUTH_AMERICAN_LEAGUE final : public WC_ZONE_LEAGUE {
 public:
  WC_SOUTH_AMERICAN_LEAGUE(int16_t year, COMP_RECORD* record);

  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void place_text(char* text, int capacity, int16_t stage_code, int16_t round_code, int8_t outcome,
                  const COMP_RECORD* comp) override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  int16_t team_next_round(const CLUB* team) override;
  int8_t team_qualifies(const CLUB* team) override;
  int setup_edition() override;

  // S, and O as the Oceania zone would count it for this edition.
  void count_exempt() override;
  // The table of 10 - S, in nation-table order.
  bool collect_entrants() override;
  int entrants_needed() override { return WC_SOUTH_AMERICAN_TEAMS - exempt; }

  // 25 January of the edition year, on its Saturday.
  DATE group_date() const;
  // The expectation line: an expected or achieved place below it is a qualifying one.
  int qualifying_line() const { return 6 - exempt; }
  // The team in the play-off place, once the league has marked it; none before.
  CLUB* playoff_team();

  // O: the Oceania zone's exempt count, taken at every set-up; not saved.
  uint8_t oceania_exempt = 0;
};
