// The British, Irish and western European award groups over the keys world: every award
// binds to its record and competition, each group's year is its table's steps on its days
// in its order, the older lists of slots 1, 9 and 12 come with a missing record, and the
// Irish, French and Italian lists read older saves as those saves were written.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "award/award_manager.h"
#include "award/belgium_awards.h"
#include "award/england_awards.h"
#include "award/france_awards.h"
#include "award/germany_awards.h"
#include "award/holland_awards.h"
#include "award/ireland_awards.h"
#include "award/italy_awards.h"
#include "award/northern_ireland_awards.h"
#include "award/old_france_awards.h"
#include "award/old_ireland_awards.h"
#include "award/portugal_awards.h"
#include "award/scotland_awards.h"
#include "award/spain_awards.h"
#include "award/wales_awards.h"
#include "award_plan_recorder.h"
#include "comp/comp_world.h"
#include "database/world_fixture.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/scoped_env.h"

namespace {

// The tests build on the loaded world in one order: play_every_nation marks the nations,
// run_divisions supplies leagues where a test wants them, create_award_manager makes the groups,
// and then days are driven through a group. The running-competition table, the current date and
// the save version are globals, so a change to them outlives the test object unless it is put
// back.
class WesternAwards : public WorldTest {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
    // indexes from a world that did not load.
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/keys"), 1) << database_load_error();
    temp_env_ = std::make_unique<ScopedEnv>("KV3_TEMP", dir.path());
    // Months in DATE count from zero, as the get_month checks further down show, so this is 1 July
    // 2000 and DATE(31, 11, 2000, -1) is 31 December.
    current_date = DATE(1, 6, 2000, -1);
    // OlderSavesAreReadAsTheyWereWritten overwrites this global for each of its cases, so the
    // value is kept here for TearDown to restore.
    saved_version_ = save_version_id;
  }
  // The order matters. The manager goes first, while the leagues its groups work with still exist.
  // The globals are then detached before leagues_ frees the objects their entries point to; the
  // other way round they would briefly hold dangling pointers.
  void TearDown() override {
    destroy_award_manager();
    running_competitions = nullptr;
    running_competition_count = 0;
    leagues_.clear();
    save_version_id = saved_version_;
    WorldTest::TearDown();
  }
  // The nations of these groups played, the extended competitions where asked.
  static void play_every_nation(bool extended) {
    for (int32_t n : {idx::ENGLAND, idx::SCOTLAND, idx::WALES, idx::NORTHERN_IRELAND, idx::REPUBLIC_OF_IRELAND,
                      idx::FRANCE, idx::GERMANY, idx::ITALY, idx::SPAIN, idx::PORTUGAL, idx::HOLLAND, idx::BELGIUM}) {
      NATION* nation = nation_at(n);
      // A fatal assertion returns from this helper alone: the calling test carries on, with the
      // nations later in the list left as they were.
      ASSERT_NE(nation, nullptr);
      // The whole activity value is replaced rather than added to, so a call with extended false
      // also drops an extra division set by an earlier call.
      nation->activity = static_cast<uint8_t>(NATION_SELECTED | (extended ? NATION_EXTRA_DIVISION : 0));
    }
  }
  // Every division these groups name runs as a league of four clubs.
  void run_divisions() {
    // One entry per competition index, null where no league runs. The vector is filled before
    // data() is taken because filling can move its storage; once the global holds that bare
    // pointer, the vector must not grow.
    registry_.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry_.data();
    running_competition_count = db_comp_count;
    // The table mixes nation and competition indexes, which are plain numbers alike, so the seven
    // nation codes are kept out by name. Otherwise Scotland's index would start a league for
    // whichever competition has the same number. A nation added to names() has to be excluded here
    // too. A division that comp_at does not find is passed over.
    for (const auto& [name, global] : names())
      if (comp_at(*global) && name.size() > 1 && name != "SCO" && name != "NIR" && name != "ROI" && name != "FRA" &&
          name != "GER" && name != "HOL" && name != "BEL") {
        // leagues_ owns the league and the registry only points to it. Holding it through
        // unique_ptr keeps its address fixed while the vector grows, which the registry entries
        // rely on.
        leagues_.push_back(std::make_unique<TestLeague>(*global, 4));
        registry_[static_cast<std::size_t>(*global)] = leagues_.back().get();
      }
  }
  // "{NAME}" of a nation or competition replaced by its index, as the recorder writes it.
  static const std::map<std::string, const int32_t*>& names() {
    // The table is built once per process, but the indexes belong to the loaded world, so it
    // stores their addresses and a lookup reads the value of that moment.
    static const std::map<std::string, const int32_t*> table = {
        {"SCO", &idx::SCOTLAND},
        {"NIR", &idx::NORTHERN_IRELAND},
        {"ROI", &idx::REPUBLIC_OF_IRELAND},
        {"FRA", &idx::FRANCE},
        {"GER", &idx::GERMANY},
        {"HOL", &idx::HOLLAND},
        {"BEL", &idx::BELGIUM},
        {"SPD", &idx::SCOTTISH_PREMIER_DIVISION},
        {"SFD", &idx::SCOTTISH_FIRST_DIVISION},
        {"S2D", &idx::SCOTTISH_SECOND_DIVISION},
        {"S3D", &idx::SCOTTISH_THIRD_DIVISION},
        {"WPD", &idx::WELSH_PREMIER_DIVISION},
        {"NIP", &idx::NORTHERN_IRELAND_PREMIER_DIVISION},
        {"NIF", &idx::NORTHERN_IRELAND_FIRST_DIVISION},
        {"IPD", &idx::IRISH_PREMIER_DIVISION},
        {"IFD", &idx::IRISH_FIRST_DIVISION},
        {"FFD", &idx::FRENCH_FIRST_DIVISION},
        {"FSD", &idx::FRENCH_SECOND_DIVISION},
        {"FN", &idx::FRENCH_NATIONAL},
        {"GFD", &idx::GERMAN_FIRST_DIVISION},
        {"GSD", &idx::GERMAN_SECOND_DIVISION},
        {"SA", &idx::ITALIAN_SERIE_A},
        {"SB", &idx::ITALIAN_SERIE_B},
        {"C1A", &idx::ITALIAN_SERIE_C1_A},
        {"C1B", &idx::ITALIAN_SERIE_C1_B},
        {"SP1", &idx::SPANISH_FIRST_DIVISION},
        {"SP2", &idx::SPANISH_SECOND_DIVISION},
        {"PP", &idx::PORTUGUESE_PREMIER_DIVISION},
        {"PS", &idx::PORTUGUESE_SECOND_DIVISION},
        {"DP", &idx::DUTCH_KPN_TELECOMPETITION},
        {"DF", &idx::DUTCH_TOTO_DIVISION},
        {"BFD", &idx::BELGIAN_FIRST_DIVISION},
        {"BSD", &idx::BELGIAN_SECOND_DIVISION},
        {"B3", &idx::BELGIAN_THIRD_DIVISION},
    };
    return table;
  }
  // If the Scottish premier division sits at index 57, "manager_of_month p4 comp={SPD}" becomes
  // "manager_of_month p4 comp=57". Expected texts can so be written without knowing the indexes of
  // the world.
  static std::string expand(const std::string& text) {
    // The class name is needed in the call: the local variable already hides the function of the
    // same name inside its own initializer.
    const std::map<std::string, const int32_t*>& names = WesternAwards::names();
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // An opening brace without a closing one gives npos, just as an ordinary character does, and
      // is copied unchanged.
      const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
      if (close == std::string::npos) {
        out += text[i];
        continue;
      }
      // For "{SPD}" starting at i = 0, close is 4 and the length 4 - 0 - 1 = 3 picks out "SPD".
      const auto found = names.find(text.substr(i + 1, close - i - 1));
      // ASSERT cannot be used in a function that returns a value, so the failure is recorded and
      // the next line tests again before dereferencing. An unknown name adds nothing to the
      // result.
      EXPECT_NE(found, names.end()) << text;
      if (found != names.end()) out += std::to_string(*found->second);
      // The loop's own increment then steps past the closing brace.
      i = close;
    }
    return out;
  }
  std::unique_ptr<ScopedEnv> temp_env_;
  int32_t saved_version_ = 0;
  // Indexed by competition and non-owning; running_competitions points straight into this storage
  // after run_divisions.
  std::vector<COMP*> registry_;
  std::vector<std::unique_ptr<TestLeague>> leagues_;
};

// The nation is held by address because kGroups is initialised before a world is loaded, when the
// index itself is not yet known. extended_count applies when NATION_EXTRA_DIVISION is set.
struct GROUP_COUNT {
  int slot;
  const int32_t* nation;
  int count, extended_count;
};
// Only England and Italy grow with the extended competitions: England from 26 awards to 32, Italy
// from 21 to 36.
const GROUP_COUNT kGroups[] = {
    {ENGLAND_AWARDS_SLOT, &idx::ENGLAND, 26, 32},
    {SCOTLAND_AWARDS_SLOT, &idx::SCOTLAND, 27, 27},
    {WALES_AWARDS_SLOT, &idx::WALES, 6, 6},
    {NORTHERN_IRELAND_AWARDS_SLOT, &idx::NORTHERN_IRELAND, 13, 13},
    {IRELAND_AWARDS_SLOT, &idx::REPUBLIC_OF_IRELAND, 18, 18},
    {FRANCE_AWARDS_SLOT, &idx::FRANCE, 21, 21},
    {GERMANY_AWARDS_SLOT, &idx::GERMANY, 14, 14},
    {ITALY_AWARDS_SLOT, &idx::ITALY, 21, 36},
    {SPAIN_AWARDS_SLOT, &idx::SPAIN, 8, 8},
    {PORTUGAL_AWARDS_SLOT, &idx::PORTUGAL, 12, 12},
    {HOLLAND_AWARDS_SLOT, &idx::HOLLAND, 10, 10},
    {BELGIUM_AWARDS_SLOT, &idx::BELGIUM, 12, 12},
};

}  // namespace

TEST_F(WesternAwards, EveryAwardBindsToItsOwnRecordAndItsNationsCompetition) {
  for (const bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "extended" : "league");
    play_every_nation(extended);
    ASSERT_EQ(create_award_manager(), 1);
    // The set lasts for one pass but spans all twelve groups, so the uniqueness check below also
    // catches a record claimed by two nations. It starts empty in the second pass because the
    // rebuilt manager binds the same records again.
    std::set<int32_t> records;
    for (const GROUP_COUNT& g : kGroups) {
      SCOPED_TRACE(g.slot);
      const NATION_AWARDS* group = award_manager->get_group(g.slot);
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->nation, *g.nation);
      EXPECT_EQ(group->kind, AWARDS_OF_NATION);
      ASSERT_EQ(group->award_count(), extended ? g.extended_count : g.count);
      for (int p = 0; p < group->award_count(); ++p) {
        const AWARD* a = group->award(p);
        // Fatal, so that record() is not reached on an award that did not bind.
        ASSERT_TRUE(a->is_bound()) << p;
        EXPECT_EQ(a->slot, g.slot);
        EXPECT_EQ(a->position, p);
        // No award shares its record with another: a mistyped name would.
        EXPECT_TRUE(records.insert(a->award_record).second) << p << " " << a->record()->name;
        // (The keys world leaves some divisions without a nation.)
        if (a->comp >= 0 && a->comp_record()->nation >= 0)
          EXPECT_EQ(+a->comp_record()->nation, *g.nation) << p << " " << a->comp_record()->name;
      }
    }
    // Slot 1 has six awards in both passes; AWorldWithoutTheNewerRecordGetsTheOlderList expects
    // five there once its newer record is gone.
    EXPECT_EQ(award_manager->get_group(1)->award_count(), 6);
    destroy_award_manager();
  }
}

// Each group's year 2001: the month end of January, then its decision days in order.
TEST_F(WesternAwards, EachGroupsYearIsItsTablesStepsOnItsDaysInItsOrder) {
  // The days are compared with the recorder's decision days and the steps with its texts. Month
  // ends do not count as decision days: Scotland lists only 20/5/2001 although its steps begin on
  // 31/1/2001.
  struct PLAN {
    int slot;
    std::vector<std::string> days;
    std::vector<std::string> steps;
  };
  // The order inside each list is part of the expectation, because whole vectors are compared.
  // Scotland's player_stats p2 comes before p1, so sorting by position would break the match. In a
  // text, pN is the award's position in its group, the printed month counts from one, and names in
  // braces are filled in by expand.
  const PLAN plans[] = {
      {SCOTLAND_AWARDS_SLOT,
       {"20/5/2001"},
       {"31/1/2001 manager_of_month p4 comp={SPD}", "31/1/2001 manager_of_month p10 comp={SFD}",
        "31/1/2001 manager_of_month p16 comp={S2D}", "31/1/2001 manager_of_month p22 comp={S3D}",
        "31/1/2001 player_of_month p5 comp={SPD}", "31/1/2001 player_of_month p6 comp={SPD} age=21",
        "31/1/2001 player_of_month p11 comp={SFD}", "31/1/2001 player_of_month p12 comp={SFD} age=21",
        "31/1/2001 player_of_month p17 comp={S2D}", "31/1/2001 player_of_month p18 comp={S2D} age=21",
        "31/1/2001 player_of_month p23 comp={S3D}", "31/1/2001 player_of_month p24 comp={S3D} age=21",
        "20/5/2001 manager_of_year p7 comp={SPD}", "20/5/2001 manager_of_year p13 comp={SFD}",
        "20/5/2001 manager_of_year p19 comp={S2D}", "20/5/2001 manager_of_year p25 comp={S3D}",
        "20/5/2001 player_stats p0 stat=17 club={SCO}", "20/5/2001 player_stats p2 stat=17 age=21 club={SCO}",
        "20/5/2001 player_stats p1 stat=2 club={SCO}", "20/5/2001 team_of_season p8 comp={SPD}",
        "20/5/2001 team_of_season p14 comp={SFD}", "20/5/2001 team_of_season p20 comp={S2D}",
        "20/5/2001 team_of_season p26 comp={S3D}"}},
      {WALES_AWARDS_SLOT,
       {"11/5/2001"},
       {"31/1/2001 manager_of_month p5 comp={WPD}", "11/5/2001 comp_stats p1 comp={WPD} stat=17",
        "11/5/2001 comp_stats p3 comp={WPD} stat=2", "11/5/2001 comp_stats p2 comp={WPD} stat=17 age=21",
        "11/5/2001 manager_of_year p4 comp={WPD}"}},
      {NORTHERN_IRELAND_AWARDS_SLOT,
       {"20/5/2001"},
       {"31/1/2001 manager_of_month p6 comp={NIP}", "31/1/2001 manager_of_month p12 comp={NIF}",
        "20/5/2001 ratings p0 stat=0 list=0 nat={NIR}", "20/5/2001 comp_stats p2 comp={NIP} stat=17",
        "20/5/2001 comp_stats p4 comp={NIP} stat=2", "20/5/2001 comp_stats p3 comp={NIP} stat=17 age=21",
        "20/5/2001 manager_of_year p5 comp={NIP}", "20/5/2001 comp_stats p8 comp={NIF} stat=17",
        "20/5/2001 comp_stats p10 comp={NIF} stat=2", "20/5/2001 comp_stats p9 comp={NIF} stat=17 age=21",
        "20/5/2001 manager_of_year p11 comp={NIF}"}},
      {IRELAND_AWARDS_SLOT,
       {"1/5/2001"},
       {"31/1/2001 player_of_month p3", "31/1/2001 manager_of_month p10 comp={IPD}",
        "31/1/2001 manager_of_month p17 comp={IFD}", "1/5/2001 ratings p0 stat=0 list=0 nat={ROI}",
        "1/5/2001 ratings p1 stat=0 age=23 list=0 nat={ROI}", "1/5/2001 ratings p2 stat=5 list=0 home={ROI}",
        "1/5/2001 comp_stats p5 comp={IPD} stat=17", "1/5/2001 comp_stats p6 comp={IPD} stat=17 age=23",
        "1/5/2001 comp_stats p7 comp={IPD} stat=2", "1/5/2001 team_of_season p8 comp={IPD}",
        "1/5/2001 manager_of_year p9 comp={IPD}", "1/5/2001 comp_stats p12 comp={IFD} stat=17",
        "1/5/2001 comp_stats p13 comp={IFD} stat=17 age=23", "1/5/2001 comp_stats p14 comp={IFD} stat=2",
        "1/5/2001 team_of_season p15 comp={IFD}", "1/5/2001 manager_of_year p16 comp={IFD}"}},
      {FRANCE_AWARDS_SLOT,
       {"6/6/2001", "20/12/2001"},
       {"6/6/2001 manager_of_year p0 comp={FFD}", "6/6/2001 comp_stats p3 comp={FFD} stat=17 age=23",
        "6/6/2001 comp_stats p8 comp={FFD} stat=17", "6/6/2001 comp_stats p10 comp={FFD} stat=17 mask=1",
        "6/6/2001 comp_stats p9 comp={FFD} stat=2 mask=126", "6/6/2001 team_of_season p7 comp={FFD}",
        "6/6/2001 comp_stats p13 comp={FSD} stat=17", "6/6/2001 comp_stats p15 comp={FSD} stat=17 mask=1",
        "6/6/2001 comp_stats p14 comp={FSD} stat=2 mask=126", "6/6/2001 team_of_season p12 comp={FSD}",
        "6/6/2001 comp_stats p18 comp={FN} stat=17", "6/6/2001 comp_stats p20 comp={FN} stat=17 mask=1",
        "6/6/2001 comp_stats p19 comp={FN} stat=2 mask=126", "6/6/2001 team_of_season p17 comp={FN}",
        "20/12/2001 ratings p1 stat=0 list=1 nat={FRA}", "20/12/2001 ratings p2 stat=0 list=1 club={FRA} not={FRA}",
        "20/12/2001 ratings p4 stat=3 list=1 club={FRA}", "20/12/2001 ratings p5 stat=4 list=1 club={FRA}"}},
      {GERMANY_AWARDS_SLOT,
       {"6/6/2001"},
       {"31/1/2001 player_of_month p7 comp={GFD}", "31/1/2001 player_of_month p11 comp={GSD} age=20",
        "6/6/2001 player_stats p0 stat=17 mask=1 nat={GER} club={GER}",
        "6/6/2001 player_stats p1 stat=17 mask=2 nat={GER} club={GER}",
        "6/6/2001 player_stats p2 stat=17 mask=4 nat={GER} club={GER}",
        "6/6/2001 player_stats p3 stat=17 mask=16 nat={GER} club={GER}",
        "6/6/2001 player_stats p4 stat=17 mask=64 nat={GER} club={GER}", "6/6/2001 comp_stats p9 comp={GFD} stat=2",
        "6/6/2001 comp_stats p13 comp={GSD} stat=2", "6/6/2001 player_stats p5 stat=17 nat={GER} club={GER}",
        "6/6/2001 manager_of_year p8 comp={GFD}", "6/6/2001 manager_of_year p12 comp={GSD}"}},
      {ITALY_AWARDS_SLOT,
       {"6/6/2001"},
       {"6/6/2001 comp_stats p0 comp={SA} stat=17 age=24", "6/6/2001 manager_of_year p3 comp={SA}",
        "6/6/2001 manager_of_year p8 comp={SB}", "6/6/2001 manager_of_year p13 comp={C1A}",
        "6/6/2001 manager_of_year p18 comp={C1B}", "6/6/2001 comp_stats p4 comp={SA} stat=17",
        "6/6/2001 comp_stats p5 comp={SA} stat=2", "6/6/2001 comp_stats p9 comp={SB} stat=17",
        "6/6/2001 comp_stats p10 comp={SB} stat=2", "6/6/2001 comp_stats p14 comp={C1A} stat=17",
        "6/6/2001 comp_stats p15 comp={C1A} stat=2", "6/6/2001 comp_stats p19 comp={C1B} stat=17",
        "6/6/2001 comp_stats p20 comp={C1B} stat=2", "6/6/2001 team_of_season p2 comp={SA}",
        "6/6/2001 team_of_season p7 comp={SB}", "6/6/2001 team_of_season p12 comp={C1A}",
        "6/6/2001 team_of_season p17 comp={C1B}"}},
      {SPAIN_AWARDS_SLOT,
       {"16/6/2001"},
       {"16/6/2001 manager_of_year p0 comp={SP1}", "16/6/2001 comp_stats p3 comp={SP1} stat=2",
        "16/6/2001 comp_stats p6 comp={SP2} stat=2", "16/6/2001 comp_stats p4 comp={SP1} stat=18 mask=1",
        "16/6/2001 comp_stats p7 comp={SP2} stat=18 mask=1", "16/6/2001 comp_stats p1 comp={SP1} stat=17"}},
      {PORTUGAL_AWARDS_SLOT,
       {"6/6/2001"},
       {"6/6/2001 comp_stats p2 comp={PP} stat=12", "6/6/2001 comp_stats p3 comp={PP} stat=2",
        "6/6/2001 comp_stats p1 comp={PP} stat=17", "6/6/2001 team_of_season p4 comp={PP}",
        "6/6/2001 manager_of_year p5 comp={PP}", "6/6/2001 comp_stats p8 comp={PS} stat=12",
        "6/6/2001 comp_stats p9 comp={PS} stat=2", "6/6/2001 comp_stats p7 comp={PS} stat=17",
        "6/6/2001 team_of_season p10 comp={PS}", "6/6/2001 manager_of_year p11 comp={PS}"}},
      // The season's awards before the league ends; the golden boots from the calendar list.
      {HOLLAND_AWARDS_SLOT,
       {"25/3/2001", "20/12/2001"},
       {"25/3/2001 manager_of_year p0 comp={DP}", "25/3/2001 comp_stats p1 comp={DP} stat=17 mask=1",
        "25/3/2001 comp_stats p2 comp={DP} stat=17 age=21", "25/3/2001 comp_stats p4 comp={DP} stat=17",
        "25/3/2001 comp_stats p5 comp={DP} stat=2", "25/3/2001 comp_stats p8 comp={DF} stat=17",
        "20/12/2001 ratings p6 stat=0 list=1 club={HOL} div={DP}",
        "20/12/2001 ratings p9 stat=0 list=1 club={HOL} div={DF}"}},
      {BELGIUM_AWARDS_SLOT,
       {"6/6/2001", "29/12/2001"},
       {"6/6/2001 manager_of_year p0 comp={BFD}", "6/6/2001 comp_stats p3 comp={BFD} stat=17 mask=126",
        "6/6/2001 comp_stats p4 comp={BFD} stat=2", "6/6/2001 comp_stats p5 comp={BFD} stat=17 mask=1",
        "6/6/2001 comp_stats p6 comp={BFD} stat=17 age=23", "6/6/2001 comp_stats p8 comp={BSD} stat=2",
        "6/6/2001 comp_stats p11 comp={B3} stat=2", "6/6/2001 comp_stats p9 comp={BSD} stat=17 age=23",
        "29/12/2001 ratings p1 stat=0 list=1 club={BEL}"}},
  };
  play_every_nation(false);
  // The leagues have to be running before the year is driven; without them the steps that depend
  // on a division drop out, as the next test shows.
  run_divisions();
  ASSERT_EQ(create_award_manager(), 1);
  for (const PLAN& plan : plans) {
    SCOPED_TRACE(plan.slot);
    NATION_AWARDS* group = award_manager->get_group(plan.slot);
    ASSERT_NE(group, nullptr);
    // Takes the group through 31 December 2000 before the recorder exists, so that whatever this
    // day decides stays out of the recorded year.
    drive_days(*group, DATE(31, 11, 2000, -1), 1);
    AwardPlanRecorder recorder;
    drive_year(*group, 2001);
    EXPECT_EQ(recorder.decision_days(), plan.days);
    std::vector<std::string> steps;
    for (const AWARD_PLAN_STEP& s : recorder.steps()) {
      const std::string routine = s.routine;
      const bool monthly = routine == "manager_of_month" || routine == "player_of_month";
      // January stands for the other months: Scotland alone has twelve monthly steps on 31
      // January, and the lists would otherwise repeat such a block for each month. Steps named
      // new_season are left out of the comparison as well.
      if (routine == "new_season" || (monthly && s.date.get_month() != 0)) continue;
      steps.push_back(AwardPlanRecorder::text(s, true));
    }
    std::vector<std::string> expected;
    for (const std::string& s : plan.steps) expected.push_back(expand(s));
    EXPECT_EQ(steps, expected);
    // A group with monthly awards steps through each of its twelve month ends.
    std::set<int> month_ends;
    // Goes back to the unfiltered steps, since the loop above dropped the monthly ones after
    // January. The suffix matches the manager and the player of the month alike.
    for (const AWARD_PLAN_STEP& s : recorder.steps())
      if (std::string(s.routine).ends_with("_of_month")) month_ends.insert(s.date.get_month());
    // Ties the group's month ratings to its schedule: a group that has them must show all 12
    // months, and one without them must show no monthly step.
    EXPECT_EQ(month_ends.size(), group->month_ratings() ? 12u : 0u);
  }
}

// A nation in the background whose leagues this game does not build: its group decides
// what it chooses over every club and passes its divisions by, without a box.
TEST_F(WesternAwards, AGroupWhoseDivisionsDoNotRunDecidesOnlyItsNationsAwards) {
  play_every_nation(false);
  ASSERT_EQ(create_award_manager(), 1);
  // One recorder spans all the groups driven here, because only the combined set of routine names
  // is compared.
  AwardPlanRecorder recorder;
  for (const GROUP_COUNT& g : kGroups)
    if (g.slot != ENGLAND_AWARDS_SLOT) drive_year(*award_manager->get_group(g.slot), 2001);
  std::set<std::string> routines;
  for (const AWARD_PLAN_STEP& s : recorder.steps()) routines.insert(s.routine);
  // Compared with the yearly plans, comp_stats, manager_of_year and team_of_season are gone, while
  // manager_of_month still appears although its steps name a division.
  EXPECT_EQ(routines, (std::set<std::string>{"manager_of_month", "player_of_month", "player_stats", "ratings"}));
}

TEST_F(WesternAwards, TheTeamsOfTheWeekAreTheOnesRefreshed) {
  // The extended competitions are needed for Italy: its ordinary list has 21 awards, positions 0
  // to 20, so the teams at 21, 26 and 31 exist only in the longer one.
  play_every_nation(true);
  ASSERT_EQ(create_award_manager(), 1);
  const std::map<int, std::set<int>> teams = {
      {SCOTLAND_AWARDS_SLOT, {3, 9, 15, 21}}, {WALES_AWARDS_SLOT, {0}},        {NORTHERN_IRELAND_AWARDS_SLOT, {1, 7}},
      {IRELAND_AWARDS_SLOT, {4, 11}},         {FRANCE_AWARDS_SLOT, {6, 11, 16}}, {GERMANY_AWARDS_SLOT, {6, 10}},
      {ITALY_AWARDS_SLOT, {1, 6, 11, 16, 21, 26, 31}}, {SPAIN_AWARDS_SLOT, {2, 5}}, {PORTUGAL_AWARDS_SLOT, {0, 6}},
      {HOLLAND_AWARDS_SLOT, {3, 7}},          {BELGIUM_AWARDS_SLOT, {2, 7, 10}}};
  for (const auto& [slot, positions] : teams) {
    SCOPED_TRACE(slot);
    NATION_AWARDS* group = award_manager->get_group(slot);
    // Positions start again from 0 in each group, so a recorder shared between groups would mix
    // them up.
    AwardPlanRecorder recorder;
    // The refresh is requested for every award, not just for the teams, so the comparison also
    // shows that the group leaves its other awards alone.
    for (int p = 0; p < group->award_count(); ++p) group->refresh_team_award(group->award(p));
    std::set<int> refreshed;
    for (const AWARD_PLAN_STEP& s : recorder.steps()) {
      // The routine is compared as a C string; a plain == on it would compare addresses.
      EXPECT_STREQ(s.routine, "team_of_week");
      refreshed.insert(s.position);
    }
    EXPECT_EQ(refreshed, positions);
  }
}

// Each of the three records gone from the world in turn: its slot takes the older list.
TEST_F(WesternAwards, AWorldWithoutTheNewerRecordGetsTheOlderList) {
  play_every_nation(false);
  run_divisions();
  struct CASE {
    // Points at the index itself, so that the loop can blank it and put it back.
    int32_t* record;
    int slot, count;
  };
  // The older lists are shorter than the newer ones: 5 awards against 6 in slot 1, 14 against 21
  // for France and 17 against 18 for Ireland.
  for (const CASE& c : {CASE{&idx::OCEANIA_PLAYER_OF_THE_YEAR, 1, 5},
                        CASE{&idx::FRENCH_FIRST_DIVISION_TEAM_OF_THE_YEAR, FRANCE_AWARDS_SLOT, 14},
                        CASE{&idx::IRISH_PLAYER_OF_THE_MONTH, IRELAND_AWARDS_SLOT, 17}}) {
    SCOPED_TRACE(c.slot);
    // The index is set to -1 before the manager is created, so that the groups are built without
    // the record, and stays so until the manager is destroyed. Restoring it at the end of the case
    // means that only one record is gone at a time.
    const int32_t kept = *c.record;
    *c.record = -1;
    ASSERT_EQ(create_award_manager(), 1);
    NATION_AWARDS* group = award_manager->get_group(c.slot);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->award_count(), c.count);
    for (int p = 0; p < group->award_count(); ++p) EXPECT_TRUE(group->award(p)->is_bound()) << p;
    drive_days(*group, DATE(31, 11, 2000, -1), 1);
    AwardPlanRecorder recorder;
    drive_year(*group, 2001);
    std::vector<std::string> june, month_end;
    for (const AWARD_PLAN_STEP& s : recorder.steps()) {
      // Month 5 is June, counted from zero. The range runs from the 6th to the end of the month,
      // so an unexpected step later in June would fail the French comparison too.
      if (s.date.get_month() == 5 && s.date.get_day_of_month() >= 6) june.push_back(AwardPlanRecorder::text(s, true));
      // Taken without the date, which is why the Irish texts below start with the routine name.
      if (s.date.get_month() == 0 && s.date.get_day_of_month() == 31) month_end.push_back(AwardPlanRecorder::text(s));
    }
    if (c.slot == 1) {
      // The continents of 16 June are Africa, Europe and South America.
      std::vector<std::string> continents;
      for (const AWARD_PLAN_STEP& s : recorder.steps())
        if (std::string(s.routine) == "ratings_by_region") continents.push_back(AwardPlanRecorder::text(s, true));
      // The three continents take positions 2 to 4, the last of the five awards. Their indexes are
      // joined on with to_string because expand knows only the names in its table.
      EXPECT_EQ(continents, (std::vector<std::string>{
                                "16/6/2001 ratings_by_region p2 stat=1 list=0 cont=" + std::to_string(idx::AFRICA),
                                "16/6/2001 ratings_by_region p3 stat=1 list=0 cont=" + std::to_string(idx::EUROPE),
                                "16/6/2001 ratings_by_region p4 stat=1 list=0 cont=" + std::to_string(idx::SOUTH_AMERICA)}));
    }
    // Positions move down with the shorter list: the first division's unmasked stat=17 award is p7
    // here and p8 in the newer list, the second division's is p11 instead of p13.
    if (c.slot == FRANCE_AWARDS_SLOT) {
      // No team of the season and nothing of the national division on 6 June.
      EXPECT_EQ(june, (std::vector<std::string>{
                           expand("6/6/2001 manager_of_year p0 comp={FFD}"),
                           expand("6/6/2001 comp_stats p3 comp={FFD} stat=17 age=23"),
                           expand("6/6/2001 comp_stats p7 comp={FFD} stat=17"),
                           expand("6/6/2001 comp_stats p9 comp={FFD} stat=17 mask=1"),
                           expand("6/6/2001 comp_stats p8 comp={FFD} stat=2 mask=126"),
                           expand("6/6/2001 comp_stats p11 comp={FSD} stat=17"),
                           expand("6/6/2001 comp_stats p13 comp={FSD} stat=17 mask=1"),
                           expand("6/6/2001 comp_stats p12 comp={FSD} stat=2 mask=126")}));
      EXPECT_TRUE(month_end.empty());
    }
    // With one award fewer ahead of them, the two managers of the month stand at p9 and p16
    // instead of p10 and p17.
    if (c.slot == IRELAND_AWARDS_SLOT)
      // A month end decides only the two managers of the month.
      EXPECT_EQ(month_end, (std::vector<std::string>{expand("manager_of_month p9 comp={IPD}"),
                                                     expand("manager_of_month p16 comp={IFD}")}));
    destroy_award_manager();
    *c.record = kept;
  }
}

// Hand-built members of older versions: the Irish and French groups read their awards but
// no month's ratings flag up to 253991; the Italian top goalscorers read nothing up to
// 253958. The bytes after each group are then read as the next group's.
TEST_F(WesternAwards, OlderSavesAreReadAsTheyWereWritten) {
  play_every_nation(false);
  // A member of one group alone, with a marker after it for the next reader.
  auto member_of = [](NATION_AWARDS& group, bool flag, const std::set<int>& left_out) {
    // The awards go out in position order with no count or separator in front of them. Leaving a
    // position out therefore imitates a save in which that award stored nothing.
    std::vector<uint8_t> out;
    for (int p = 0; p < group.award_count(); ++p)
      if (!left_out.count(p)) group.award(p)->save_to_disk(out);
    if (flag) {
      // The flag is a 32-bit value: 1 is followed by the ratings, 0 by nothing.
      put_value(out, int32_t{group.month_ratings() ? 1 : 0});
      if (group.month_ratings()) group.month_ratings()->save_to_disk(out);
    }
    put_value(out, int32_t{0x5a5a5a5a});
    return out;
  };
  auto reads_to_marker = [](NATION_AWARDS& group, const std::vector<uint8_t>& bytes) {
    // The reader is handed a pointer and a length, so the vector has to outlive it. The temporary
    // returned by member_of does, since it lasts until the call it is passed to has finished.
    AWARD_READER in{{bytes.data(), bytes.size()}, nullptr, nullptr};
    if (!group.load_from_disk(in)) return false;
    int32_t marker = 0;
    // A group that stops too early leaves its own bytes where the marker is expected, and one that
    // reads too far eats into the marker or runs out of data. Nothing may remain after the marker.
    return in.value(marker) && marker == 0x5a5a5a5a && in.in.left() == 0;
  };
  // These are the four stat=2 awards of the Italian plan above, one for each division.
  const std::set<int> scorers = {5, 10, 15, 20};
  struct CASE {
    int32_t version;
    bool irish_flag, italian_scorers;
  };
  // The versions sit on both sides of each change: 253958 and 253959 for the Italian scorers,
  // 253991 and 253992 for the Irish and French flag. Those in between must read like 253959.
  for (const CASE& c : {CASE{253958, false, false}, CASE{253959, false, true}, CASE{253960, false, true},
                        CASE{253961, false, true}, CASE{253991, false, true}, CASE{253992, true, true}}) {
    SCOPED_TRACE(c.version);
    // The global takes the version negated, so 253958 is set as -253958. It has to be in place
    // before the groups below read their bytes.
    save_version_id = -c.version;
    // The groups are made anew for each case, without a manager, so nothing read under one version
    // carries over to the next. Each group writes its own bytes and then reads them back.
    IRELAND_AWARDS ireland;
    FRANCE_AWARDS france;
    ITALY_AWARDS italy;
    OLD_IRELAND_AWARDS old_ireland;
    OLD_FRANCE_AWARDS old_france;
    EXPECT_TRUE(reads_to_marker(ireland, member_of(ireland, c.irish_flag, {})));
    // The Irish group decides monthly awards, so it must have its ratings even after a save that
    // holds no flag for them.
    EXPECT_NE(ireland.month_ratings(), nullptr);
    // The French flag appears at the same version as the Irish one, so both use the irish_flag
    // column.
    EXPECT_TRUE(reads_to_marker(france, member_of(france, c.irish_flag, {})));
    // The flag is present in the Italian bytes at every version; only the scorers come and go.
    EXPECT_TRUE(reads_to_marker(italy, member_of(italy, true, c.italian_scorers ? std::set<int>{} : scorers)));
    // The older lists read the flag at every version.
    EXPECT_TRUE(reads_to_marker(old_ireland, member_of(old_ireland, true, {})));
    EXPECT_TRUE(reads_to_marker(old_france, member_of(old_france, true, {})));
  }
}
