// UEFA_CUP: the second European club cup, a two-legged knock-out from July to a single-match
// final in May: a qualifying round, then six rounds to the final, with a preliminary round
// in front when the seeding names clubs for it. The qualified clubs of the European
// seeding fill its team list; the Intertoto cup's three winners and the champions cup's
// third-qualifying-round losers join in the first round and the champions cup's
// first-phase thirds in the third. Every match counts for the nations' coefficients.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/cup.h"

constexpr int UEFA_CUP_TEAMS = 145;            // without a preliminary round
constexpr int UEFA_CUP_TEAM_ROOM = 161;
constexpr int UEFA_CUP_QUALIFIED = 118;        // the qualified clubs the list needs, besides P / 2
constexpr uint8_t UEFA_CUP_MAX_PRELIMINARY = 32;
constexpr uint8_t UEFA_CUP_PRELIMINARY_ENTRY = 10;  // an entry byte from this on: the preliminary round
constexpr int32_t UEFA_CUP_POT = 3000000;
// Saves from this version on (by magnitude) hold the preliminary count.
constexpr int32_t UEFA_CUP_PRELIMINARY_VERSION = 253956;
// The handed-in places, counted back from the team count.
constexpr int UEFA_CUP_INTERTOTO_FROM_END = 27;
constexpr int UEFA_CUP_INTERTOTO_PLACES = 3;
constexpr uint8_t UEFA_CUP_STATUS_QUALIFIED = 3;
constexpr uint8_t UEFA_CUP_STATUS_FROM_INTERTOTO = 4;

// The round table of an edition with `preliminary` clubs in the preliminary round (0 none).
std::vector<CUP_ROUND> uefa_cup_rounds(int preliminary, int year);

class UEFA_CUP final : public CUP {
 public:
  UEFA_CUP(int16_t year, COMP_RECORD* record);
  ~UEFA_CUP() override;

  int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void next_edition() override;
  // An edition whose team list could not be built counts as finished without a winner.
  bool is_complete(int with_stages, int flag) override;
  // Before a round's draw, places that nobody will hand in any more get stand-ins.
  bool daily_update(const DATE& date, int flag) override;
  // An edition without its rounds keeps no file.
  void save_to_disk(int by_id) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int16_t collect_teams(std::vector<CLUB*>& out, int kind) override;
  bool fixture_can_move(const FIXTURE*, int) override { return false; }
  int setup_edition() override { return setup_cup_with_pot(*this, UEFA_CUP_POT); }

  // The qualified clubs into the team list, the preliminary count and the entrant list;
  // false after a report.
  bool build_team_list();
  // Fills the empty new-entrant places of round r whose clubs can no longer come, with the
  // best-reputed European clubs outside the European cups; the number filled.
  int fill_open_places(int round);
  bool edition_stopped() const { return spare_byte != 0; }

  uint8_t preliminary = 0;  // clubs in the preliminary round, even, at most 32

 private:
  bool start_edition();
  void stop_edition(int line, const char* why);
  // Whether the competition that hands clubs into team place `place` can still do so.
  bool place_still_awaited(int place, int round, const DATE& date);
};
