// The Finnish First Division: a northern section of ten clubs (the league's own table) and a
// southern one (its stage 0) from April to August; their first five then play a
// championship group, which starts on bonus points by section place, and their last five a
// relegation section each, which carries the section's record. The group's winner goes up
// and its runner-up meets the premier division's eleventh; each relegation section's third
// meets a lower club of its half of the country, and the last two go down, for two northern
// and two southern lower clubs that come up directly.
#pragma once
#include <array>

#include "comp/national_shared.h"

// The Finnish league body judges both leagues' bookings and bans.
constexpr uint8_t FIN_LEAGUE_BODY = 10;
constexpr int16_t FIN_SECTION_CLUBS = 10;
constexpr int32_t FIN_SOUTH_SECTION = 0;
constexpr int32_t FIN_CHAMPIONSHIP_GROUP = 1;
constexpr int32_t FIN_NORTH_RELEGATION = 2;
constexpr int32_t FIN_SOUTH_RELEGATION = 3;
constexpr int32_t FIN_PROMOTION_PLAYOFF = 4;
constexpr int32_t FIN_RELEGATION_PLAYOFF = 5;
constexpr int FIN_FIRST_STAGES = 6;
// A club whose ground lies north of this latitude counts as northern.
constexpr double FIN_NORTH_LATITUDE = 61.08;
constexpr int FIN_PROMOTED_FROM_LOWER = 4;

class FIN_FIRST final : public NAT_LEAGUE {
 public:
  FIN_FIRST(int16_t year, COMP_RECORD* record);
  // The level's clubs sit in the two section records of a new game's world, so the
  // premier division's size alone says whether the world holds Finland.
  static int16_t division_size(int16_t) { return 0; }

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool fill_table() override;
  int load_from_disk(int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void next_edition() override;
  void advance_stage() override;
  void record_winners() override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  bool has_top_places() override { return true; }
  bool has_bottom_places() override { return true; }
  // The championship group starts from bonus points and the relegation sections from the
  // sections' records.
  bool stage_carries_records(int32_t stage) const override {
    return stage == FIN_CHAMPIONSHIP_GROUP || stage == FIN_NORTH_RELEGATION || stage == FIN_SOUTH_RELEGATION;
  }

  // The southern section, or none.
  LEAGUE* southern_section();
  // The section table of a club: the northern for a club of the northern group, else the
  // southern.
  LEAGUE* section_of(const CLUB* club);
  void build_southern_section();
  void build_groups();
  // The pool's promoted clubs, the promotion play-off and the relegation play-off. With
  // fewer than six pool clubs no play-off is played: both slots stay empty and count as
  // complete.
  void build_playoffs();
  // Whether a club's ground lies north of the dividing latitude; false without a city.
  static bool is_northern(const CLUB* club);
  static bool is_southern(const CLUB* club);
  // Two northern clubs, then southern clubs, then any, four in all; each taken leaves the pool.
  static std::array<CLUB*, FIN_PROMOTED_FROM_LOWER> take_promoted(std::vector<CLUB*>& pool);

  // The lower clubs that come up directly at the season's end: two northern, then two
  // southern; saved with the division.
  std::array<int32_t, FIN_PROMOTED_FROM_LOWER> promoted_from_lower{-1, -1, -1, -1};

 private:
  bool own_fields_bad_ = false;
};
