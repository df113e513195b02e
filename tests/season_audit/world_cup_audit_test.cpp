// The World Cup's checks and report lines on a log made by hand over the keys world: a
// sound cycle has no fault and reads in its machine lines; each case breaks one invariant
// and the check names it; a world without the finals is silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../comp/store_world.h"
#include "database/index_globals.h"
#include "season_audit.h"
#include "season_world_cup.h"

namespace {

using season::WorldCupLog;

// Builds by hand the log of one complete World Cup cycle and holds the season audit and its report
// against it. Each test starts from the sound log or an altered one, runs it through the audit and
// looks at the names of the faults that come back. Finalists, group rows, knockout sides and the
// winner are all taken from the same 32 national teams, so changing a figure in the builder can
// call for a matching change in the expected machine lines.
class WorldCupAudit : public StoreWorld {
 protected:
  // The 2002 cycle played out: the zones at 2004 and the finals at 2006 after 25 July.
  WorldCupLog sound() const {
    WorldCupLog log;
    log.record = idx::FIFA_WORLD_CUP;
    log.edition = 2002;
    const int32_t europe = idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION;
    log.zone_matches[europe][2000] = 230;
    log.drawn = true;
    // Months count from zero here: 11 is December, which the report prints as 2001-12-15.
    log.draw_date = date(15, 11, 2001);
    for (int32_t n = 0; n < 32; ++n) {
      log.finalists.push_back({first_national_team_index(n), static_cast<uint8_t>(n < 8 ? 3 : 10)});
      // Teams 2 to 15 give 14 qualifiers, the last figure of the expected wc_zone line. The other
      // 18 finalists have no qualifier entry, and the audit must accept that.
      if (n >= 2 && n < 16) log.qualifiers.push_back({first_national_team_index(n), europe, date(10, 9, 2001)});
    }
    for (int g = 0; g < 8; ++g)
      for (int t = 0; t < 4; ++t) {
        TABLE_ROW row{};
        // Group g takes teams 4g to 4g + 3, so group 7 holds 28 to 31 and no team stands in two
        // groups.
        row.club = first_national_team_index(4 * g + t);
        row.position = static_cast<int8_t>(t);
        row.overall.played = 3;
        row.overall.points = static_cast<int16_t>(9 - 3 * t);
        log.groups[g].rows.push_back(row);
        log.groups[g].matches = 6;
      }
    // Eight matches of round 20, four of 120, two of 130 and one each of 140 and 150 make the 16
    // that the report test counts.
    const int16_t rounds[] = {20, 20, 20, 20, 20, 20, 20, 20, 120, 120, 120, 120, 130, 130, 140, 150};
    for (int k = 0; k < 16; ++k) {
      FIXTURE f = new_fixture();
      f.comp_id = idx::FIFA_WORLD_CUP;
      f.edition_year = 2002;
      f.stage = 7;
      f.round_code = rounds[k];
      f.home_id = first_national_team_index(2 * k % 32);
      f.away_id = first_national_team_index((2 * k + 1) % 32);
      f.home_goals = 2;
      f.away_goals = 1;
      log.knockout.push_back(f);
    }
    // The last match has k = 15, so teams 30 and 31 meet and 30 wins 2-1; the recorded winner has
    // to agree with it.
    log.history_winner = log.knockout.back().home_id;
    log.after_change = true;
    // Each competition has moved on four years: the finals from 2002 to 2006, the zone from 2000
    // to 2004.
    log.finals_year_after = 2006;
    log.zone_years_after[europe] = 2004;
    log.current_checked = 400;
    log.squad_sides = 128;
    return log;
  }
  static std::vector<std::string> whats(const WorldCupLog& log) {
    std::vector<season::AuditFault> faults;
    season::audit_world_cup(log, faults);
    std::vector<std::string> out;
    for (const season::AuditFault& f : faults) out.push_back(f.what);
    return out;
  }
};

}  // namespace

TEST_F(WorldCupAudit, ASoundCycleHasNoFaultAndReadsInItsMachineLines) {
  const WorldCupLog log = sound();
  EXPECT_TRUE(whats(log).empty()) << ::testing::PrintToString(whats(log));
  std::vector<std::string> lines, machine;
  season::world_cup_report(log, lines, machine);
  auto has = [&](const std::string& line) { return std::find(machine.begin(), machine.end(), line) != machine.end(); };
  const std::string europe = std::to_string(idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION);
  EXPECT_TRUE(has("wc_zone " + europe + " 2000 230 14"));
  EXPECT_TRUE(has("wc_draw 2001-12-15 32"));
  // Four rows with three matches played each give the closing 12.
  EXPECT_TRUE(has("wc_group 7 4 6 12"));
  EXPECT_TRUE(has("wc_winner 2002 " + std::to_string(log.history_winner)));
  EXPECT_TRUE(has("wc_edition " + std::to_string(idx::FIFA_WORLD_CUP) + " 2006"));
  EXPECT_TRUE(has("wc_edition " + europe + " 2004"));
  EXPECT_TRUE(has("wc_current 400 0"));
  EXPECT_TRUE(has("wc_squads 128 0"));
  EXPECT_EQ(std::count_if(machine.begin(), machine.end(), [](const std::string& l) { return l.rfind("wc_knockout ", 0) == 0; }), 16);
  EXPECT_FALSE(lines.empty());
}

TEST_F(WorldCupAudit, EachBrokenInvariantIsNamed) {
  struct Case {
    const char* what;
    // A lambda without captures converts to this plain function pointer, so each case must do its
    // damage through the log it is handed.
    void (*breaks)(WorldCupLog&);
  } cases[] = {
      {"world_cup_finalists", [](WorldCupLog& l) { l.finalists.pop_back(); }},
      {"world_cup_finalists", [](WorldCupLog& l) { l.finalists[5] = l.finalists[4]; }},
      {"world_cup_finalists", [](WorldCupLog& l) { l.finalists[0].first = 0; }},  // a club, not a national team
      {"world_cup_groups", [](WorldCupLog& l) { l.groups[3].rows.pop_back(); }},
      {"world_cup_groups", [](WorldCupLog& l) { l.groups[6].rows[2].overall.played = 2; }},
      {"world_cup_winner", [](WorldCupLog& l) { l.history_winner = -1; }},
      {"world_cup_winner", [](WorldCupLog& l) { l.history_winner = l.finalists[20].first; }},
      {"world_cup_next_edition", [](WorldCupLog& l) { l.finals_year_after = 2002; }},
      {"world_cup_next_edition", [](WorldCupLog& l) { l.zone_years_after.begin()->second = 2000; }},
      {"world_cup_current",
       [](WorldCupLog& l) {
         l.current_told.push_back("a team on 2002-06-20: none");
         l.current_wrong = 1;
       }},
      {"world_cup_squads",
       [](WorldCupLog& l) {
         l.squads_told.push_back("a team on 2002-06-20: 0 called up");
         l.squads_short = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorldCupLog log = sound();
    c.breaks(log);
    const std::vector<std::string> named = whats(log);
    // The whole list is compared, so a case fails if its damage goes unnoticed, is reported twice
    // or sets off a second check.
    EXPECT_EQ(named, std::vector<std::string>{c.what}) << ::testing::PrintToString(named);
  }
}

TEST_F(WorldCupAudit, AWorldWithoutTheFinalsIsSilent) {
  WorldCupLog log = sound();
  // Everything else in the log stays filled in, so the record index alone has to silence both the
  // audit and the report.
  log.record = -1;
  EXPECT_TRUE(whats(log).empty());
  std::vector<std::string> lines, machine;
  season::world_cup_report(log, lines, machine);
  EXPECT_TRUE(machine.empty());
  // Nor does a cycle cut short before the draw check what it has not reached.
  WorldCupLog early;
  early.record = idx::FIFA_WORLD_CUP;
  early.edition = 2002;
  EXPECT_TRUE(whats(early).empty());
}
