// The Intertoto cup: a summer knock-out of 60 European clubs in five two-legged rounds
// whose three final winners go on into the UEFA cup's first round. The clubs come from the
// European seeding; a higher entry byte enters in an earlier round.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include "comp/national_shared.h"

constexpr int INTERTOTO_CLUBS = 60;
constexpr int INTERTOTO_WINNERS = 3;
// The UEFA cup's first place for the Intertoto winners, counted back from its team count.
constexpr int INTERTOTO_UEFA_PLACES_FROM_END = 27;
// The entrant status of a club handed into the UEFA cup.
constexpr uint8_t INTERTOTO_UEFA_ENTRANT_STATUS = 4;

class INTERTOTO_CUP final : public NAT_CUP {
 public:
  INTERTOTO_CUP(int16_t year, COMP_RECORD* record);

  int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  // The new edition's first round is drawn at once.
  void next_edition() override;
  // Once the edition is complete its winners go into the UEFA cup, once per edition.
  bool daily_update(const DATE& date, int flag) override;
  // The handed-over flag, 0 or 1; anything else (or a short file) fails the load.
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  int record_staff_honours(const CLUB* club, int status, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  // Kind 0 every club of the list; any other kind the clubs still in or winners.
  int16_t collect_teams(std::vector<CLUB*>& out, int kind) override;
  bool fixture_can_move(const FIXTURE*, int) override { return false; }
  // The 60 clubs the seeding gave the cup, by entry byte; false after a report.
  bool choose_entrants() override;
  // Without the European seeding no club qualifies: no edition is played, and nothing said.
  bool world_has_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;

  // Once the edition is complete and while the flag is clear: the winners into the UEFA
  // cup (or a report without one), and the flag set either way. Whether it ran.
  bool hand_over_winners();

  int32_t winners_handed_over = 0;
};
