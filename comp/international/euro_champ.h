// EURO_CHAMP: the finals of the European national-team championship, every fourth year.
// Sixteen teams (the one or two hosts and the qualifiers handed over by EURO_CHAMP_QUAL)
// are seeded in January and drawn in February into four groups of four (group A the
// competition's own table, groups B to D its stages 0 to 2), played in June at the host
// nation's grounds; the first two of each group play a knock-out (stage 3) from the
// quarter finals to the final at the national stadium.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/international/nations_cup.h"
#include "comp/international/world_cup.h"

constexpr int EURO_TEAMS = 16;
constexpr int EURO_GROUPS = 4;
constexpr int EURO_GROUP_TEAMS = 4;
constexpr int EURO_STAGES = 4;
constexpr int32_t EURO_KNOCKOUT_STAGE = 3;
constexpr int16_t EURO_GROUP_A_CODE = 1000;  // groups B to D: 1001 .. 1003
constexpr uint8_t EURO_POT_LAST = 3;

class EURO_CHAMP final : public NATIONS_CUP_LEAGUE {
 public:
  // year: the current game year; the finals year is the first year from year + 1 that
  // four divides.
  EURO_CHAMP(int16_t year, COMP_RECORD* record);
  ~EURO_CHAMP() override;

  // A qualifier (status 6) while the list has room and does not hold it; else reported
  // (a seventeenth) or left (a team already listed). Whether it was added.
  bool add_qualifier(CLUB* team);
  bool is_participant(const CLUB* team) const;

  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  int load_from_disk(int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  void record_winners() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int16_t team_next_round(const CLUB* team) override;
  int8_t team_qualifies(const CLUB* team) override;
  bool has_host_nation() override { return true; }
  int setup_edition() override;

  static int16_t finals_year_of(int game_year);
  // The participants list of the edition: the hosts, then the preset teams.
  void build_participants();
  // The participants' teams, the first count.
  std::vector<CLUB*> participant_teams() const;
  // 10 January: the participants ordered (hosts, holder, then by reputation) into the pots.
  void seed();
  // 10 February: the draw, the four groups and their schedules.
  void draw();
  void build_knockout_stage();
  // The group's table: 0 the own table, 1..3 stages 0..2; none when not built.
  LEAGUE* group(int index);
  DATE seeding_date() const;
  DATE draw_date() const;
  bool seeded() const { return seeding[0].club >= 0; }

  std::array<WC_POT_ENTRY, EURO_TEAMS> seeding{};
  int16_t seeding_day = 0;
  int16_t seeding_year_offset = 0;

 private:
  void clear_seeding();
  bool own_fields_bad_ = false;
  // The draw is tried once an edition (a failure is reported once).
  bool draw_tried_ = false;
};
