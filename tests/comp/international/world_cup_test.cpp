// The World Cup finals: the entrant list, the draw of 15 December and the groups of 27
// December, the knock-out order, the grades and the own fields through the temp file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup_stage.h"
#include "comp/international/world_cup.h"
#include "comp/league_stage.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "wc_world.h"

namespace {

// A zone's table as its edition left it: the teams it played with.
class ZoneTable : public LEAGUE {
 public:
  ZoneTable(int32_t record, int16_t edition) {
    record_id = record;
    year = edition;
  }
  // The base destructor runs after the vector has been freed, so rows is cleared first and no
  // pointer into that storage is left for it.
  ~ZoneTable() override { rows = nullptr; }
  // push_back may move the storage, so rows is taken afresh after each addition, and team_count
  // follows the vector's size.
  void add(int32_t club) {
    TABLE_ROW row{};
    row.club = club;
    table.push_back(row);
    rows = table.data();
    team_count = static_cast<int16_t>(table.size());
  }
  std::vector<TABLE_ROW> table;
};

class WorldCup : public WcWorld {
 protected:
  void SetUp() override {
    WcWorld::SetUp();
    env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    save_version_id = CURRENT_SAVE_VERSION;
  }
  // The registry entries are cleared before their objects are destroyed, and the base is torn down
  // last. The loop over the zones relies on their record numbers being consecutive from
  // kEuropeZone to kConcacafZone.
  void TearDown() override {
    registry[kFinals] = nullptr;
    finals.reset();
    for (int zone = kEuropeZone; zone <= kConcacafZone; ++zone) registry[static_cast<std::size_t>(zone)] = nullptr;
    zones.clear();
    env.reset();
    WcWorld::TearDown();
  }
  // Sets the date to the start of the game year before building. A second call destroys the finals
  // of the first, so a reference from an earlier call must not be used again.
  WORLD_CUP& make_finals(int game_year) {
    current_date.set(0, game_year);
    finals = std::make_unique<WORLD_CUP>(static_cast<int16_t>(game_year), &db_comps[kFinals]);
    registry[kFinals] = finals.get();
    return *finals;
  }
  // A zone of the edition year that played with every national team of its continent:
  // a table holding them, in the zone's place of the registry.
  void run_zone(int zone, int16_t edition) {
    auto table = std::make_unique<ZoneTable>(zone, edition);
    // Any zone not named in the chain falls through to kNorthAmerica.
    const int continent = zone == kEuropeZone ? kEurope : zone == kSouthAmericaZone ? kSouthAmerica
                          : zone == kOceaniaZone ? kOceania : zone == kAsiaZone ? kAsia
                          : zone == kAfricaZone ? kAfrica : kNorthAmerica;
    for (int32_t n = 0; n < db_nation_count; ++n)
      if (db_nations[n].continent == continent) table->add(team(n)->id);
    registry[static_cast<std::size_t>(zone)] = table.get();
    // Moving the unique_ptr leaves the table where it is, so the registry's pointer stays good,
    // also when the vector grows. A table replaced by a second run of the same zone lives on until
    // TearDown.
    zones.push_back(std::move(table));
  }
  // A null team becomes -1, so a gap shows up in the comparison instead of crashing the test.
  std::vector<int32_t> nations_of(const std::vector<CLUB*>& teams) {
    std::vector<int32_t> out;
    for (const CLUB* t : teams) out.push_back(t ? t->nation : -1);
    return out;
  }
  // All 32 entries, counted or not, hold distinct national teams.
  static bool all_distinct(const WORLD_CUP& cup) {
    std::set<int32_t> seen;
    for (int i = 0; i < WC_FINALS_TEAMS; ++i)
      if (cup.entrants[i].club < 0 || !seen.insert(+cup.entrants[i].club).second) return false;
    return true;
  }

  // Members are destroyed in reverse order, so the environment setting goes before the directory
  // it names.
  TempDir temp;
  std::unique_ptr<ScopedEnv> env;
  std::unique_ptr<WORLD_CUP> finals;
  std::vector<std::unique_ptr<ZoneTable>> zones;
};

}  // namespace

TEST(WorldCupRules, GradesAndExpectations) {
  struct Next {
    int q, code;
  };
  // Both ends of the bands are tried: 3 and 4 share a code, as do 5 and 8, and 9 and 16. From 17
  // on the answer is -4.
  for (const Next& n : {Next{1, -1}, Next{2, 150}, Next{3, 130}, Next{4, 130}, Next{5, 120}, Next{8, 120},
                        Next{9, 20}, Next{16, 20}, Next{17, -4}, Next{25, -4}})
    EXPECT_EQ(wc_finals_expectation(n.q), n.code) << n.q;
  struct Grade {
    int q, r, grade;
  };
  // Falling short costs one grade for each band: from 1 to 5 is -1, from 2 to 9 is -2, from 1 to
  // 25 is -3. Doing better is graded more steeply, as 12 to 5 already earns 2, and places inside
  // one band can still differ: 3 to 1 earns 2 while 1 to 4 is 0.
  for (const Grade& g : {Grade{1, 1, 0}, Grade{1, 4, 0}, Grade{1, 5, -1}, Grade{2, 9, -2}, Grade{1, 25, -3},
                         Grade{3, 1, 2}, Grade{8, 5, 0}, Grade{5, 17, -2}, Grade{9, 3, 3}, Grade{12, 5, 2},
                         Grade{16, 9, 0}, Grade{9, 17, -1}, Grade{17, 2, 3}, Grade{25, 9, 2}, Grade{25, 25, 0}})
    EXPECT_EQ(wc_finals_grade(g.q, g.r), g.grade) << g.q << " " << g.r;
  struct Place {
    int byte;
    uint8_t place, mapped;
  };
  // Third and fourth in the group become 17 and 25 whatever the byte is. For the first two places
  // the byte decides: 1 gives place 1, while 0 or 2 gives 9. Places outside 1 to 4 pass through
  // unchanged, as 0 and 7 show.
  for (const Place& p : {Place{0, 1, 9}, Place{0, 2, 9}, Place{1, 1, 1}, Place{1, 2, 1}, Place{2, 2, 9},
                         Place{0, 3, 17}, Place{1, 3, 17}, Place{2, 4, 25}, Place{0, 0, 0}, Place{1, 7, 7}})
    EXPECT_EQ(wc_group_outcome_place(p.byte, p.place), p.mapped) << p.byte << " " << +p.place;
}

TEST(WorldCupRules, KnockOutOrder) {
  // Each pair joins a group winner with the runner-up of a neighbouring group. The second eight
  // swap the roles, A1 and B2 against B1 and A2, so the two teams of one group stand in different
  // halves.
  const char* expected[] = {"A1", "B2", "D1", "C2", "E1", "F2", "H1", "G2",
                            "B1", "A2", "C1", "D2", "F1", "E2", "G1", "H2"};
  for (std::size_t k = 0; k < wc_knockout_order().size(); ++k) {
    // Group and place both count from zero, so group 0 with place 0 reads A1.
    const auto [g, place] = wc_knockout_order()[k];
    EXPECT_EQ(std::string(1, static_cast<char>('A' + g)) + std::to_string(place + 1), expected[k]) << k;
  }
}

TEST(WorldCupRules, TheDrawPutsOneTeamOfEachPotIntoEveryGroup) {
  // The rules must hold whatever the dice say, so several random seeds are tried.
  for (int32_t seed : {1, 7, 2002, 99991}) {
    seed_random(seed);
    // Built anew for each seed because the draw writes to the array: it marks the seeds' entries
    // as taken, which the last check of the loop looks at.
    std::array<WC_POT_ENTRY, WC_FINALS_TEAMS> pots{};
    for (int p = 0; p < WC_FINALS_TEAMS; ++p) pots[static_cast<std::size_t>(p)] = {100 + p, static_cast<uint8_t>(p / 8)};
    const std::vector<WC_DRAWN> drawn = wc_draw_groups(pots);
    ASSERT_EQ(+drawn.size(), static_cast<std::size_t>(WC_FINALS_TEAMS));
    int blocks[WC_GROUPS][4] = {};
    std::set<int32_t> teams;
    for (const WC_DRAWN& d : drawn) {
      ASSERT_GE(+d.group, 1);
      ASSERT_LE(+d.group, WC_GROUPS);
      // Clubs are numbered from 100 in pot order, so the pot comes back from the number: club 117
      // gives 17 / 8 = 2. The range assertions above keep the group index inside the array.
      ++blocks[d.group - 1][(d.club - 100) / 8];
      teams.insert(d.club);
    }
    EXPECT_EQ(+teams.size(), static_cast<std::size_t>(WC_FINALS_TEAMS));
    for (int g = 0; g < WC_GROUPS; ++g)
      for (int b = 0; b < 4; ++b) EXPECT_EQ(blocks[g][b], 1) << "seed " << seed << " group " << g << " block " << b;
    EXPECT_EQ(+drawn[0].club, 100);  // seed 1 heads group A
    EXPECT_EQ(+drawn[0].group, 1);
    EXPECT_EQ(+drawn[2].club, 101);  // seed 2 heads group C
    EXPECT_EQ(+drawn[2].group, 3);
    for (int s = 0; s < WC_SEEDS; ++s) EXPECT_EQ(pots[static_cast<std::size_t>(s)].pot, WC_POT_TAKEN);
  }
}

TEST_F(WorldCup, TheEntrantListCountsHolderAndHostsOnce) {
  struct Row {
    const char* what;
    int32_t host, cohost, holder;
    std::vector<int32_t> counted;  // nations
    int32_t first_prefilled;
  };
  // A team with two roles is counted once, so a hosting holder leaves one counted entry and a
  // holding co-host leaves two. With no host known three are still counted, two other teams
  // following the holder.
  const Row rows[] = {
      {"2002", idx::SOUTH_KOREA, idx::JAPAN, idx::FRANCE, {idx::FRANCE, idx::SOUTH_KOREA, idx::JAPAN}, idx::ITALY},
      {"a holder that hosts", idx::FRANCE, -1, idx::FRANCE, {idx::FRANCE}, idx::CHINA},
      {"a co-host that holds", idx::SOUTH_KOREA, idx::FRANCE, idx::FRANCE, {idx::FRANCE, idx::SOUTH_KOREA}, idx::ITALY},
      {"no holder", idx::SOUTH_KOREA, idx::JAPAN, -1, {idx::SOUTH_KOREA, idx::JAPAN}, idx::ITALY},
      {"no host", -1, -1, idx::FRANCE, {idx::FRANCE, idx::ICELAND, idx::HUNGARY}, idx::ITALY},
  };
  for (const Row& r : rows) {
    set_finals_hosts(2002, r.host, r.cohost);
    set_holder(r.holder);
    WORLD_CUP& cup = make_finals(2000);
    EXPECT_EQ(+cup.year, 2002) << r.what;
    EXPECT_TRUE(cup.qualifiers_view);
    EXPECT_EQ(nations_of(cup.entrant_teams()), r.counted) << r.what;
    // The list is filled to its full length from the start, and entrant_count only says how much
    // of it is settled. This reads the first entry past the settled ones, which a qualifier would
    // take next.
    EXPECT_EQ(+club_at(+cup.entrants[cup.entrant_count].club)->nation, r.first_prefilled) << r.what;
    EXPECT_TRUE(all_distinct(cup)) << r.what;
    // Emptied so that the next row builds its finals with none in the registry.
    registry[kFinals] = nullptr;
  }
}

TEST_F(WorldCup, FinalsWithinTwoYearsTakeThePrefilledList) {
  // Starting in 2001 the finals are still those of 2002, but all 32 entries count at once, where a
  // start in 2000 counts only holder and hosts.
  WORLD_CUP& cup = make_finals(2001);
  EXPECT_EQ(+cup.year, 2002);
  EXPECT_EQ(+cup.entrant_count, WC_FINALS_TEAMS);
  EXPECT_TRUE(all_distinct(cup));
  // The 2002 list: the holder, both hosts, then the default teams without the hosts.
  const std::vector<int32_t> start = {idx::FRANCE, idx::SOUTH_KOREA, idx::JAPAN, idx::ITALY, idx::SPAIN, idx::ARGENTINA};
  std::vector<int32_t> nations = nations_of(cup.entrant_teams());
  EXPECT_EQ(std::vector<int32_t>(nations.begin(), nations.begin() + 6), start);
  // The default list ends with Saudi Arabia and Iran; the nations' table gives the rest.
  EXPECT_EQ(std::vector<int32_t>(nations.begin() + 28, nations.end()),
            (std::vector<int32_t>{idx::SAUDI_ARABIA, idx::IRAN, idx::BRAZIL, idx::CHINA}));
}

TEST_F(WorldCup, AQualifierIsAddedOnceWhileThereIsRoom) {
  WORLD_CUP& cup = make_finals(2000);
  ASSERT_EQ(+cup.entrant_count, 3);
  EXPECT_TRUE(cup.add_qualifier(team(idx::ENGLAND)));
  BoxRecorder boxes;
  EXPECT_FALSE(cup.add_qualifier(team(idx::ENGLAND)));
  // France is on the list as holder and not as a qualifier, yet is refused the same way. Each
  // refusal raises its own box, which makes two.
  EXPECT_FALSE(cup.add_qualifier(team(idx::FRANCE)));
  EXPECT_EQ(+cup.entrant_count, 4);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(WorldCup, TheDrawOf15DecemberCompletesAndPotsTheList) {
  WORLD_CUP& cup = make_finals(2000);
  // With the holder and both hosts these six make nine settled places, so 32 - 9 = 23 are left for
  // the draw to fill.
  for (int32_t n : {idx::ENGLAND, idx::GERMANY, idx::BRAZIL, idx::ARGENTINA, idx::AUSTRALIA, idx::NIGERIA})
    cup.add_qualifier(team(n));
  // Three zones ran with every team of their continents; the other three do not run.
  for (int zone : {kEuropeZone, kSouthAmericaZone, kAsiaZone}) run_zone(zone, 2000);
  // Months count from zero, so 11 is December.
  DATE draw(15, 11, 2001, -1);
  ASSERT_TRUE(draw.same_day_as(cup.draw_date()));
  current_date = draw;
  {
    BoxRecorder boxes;  // three zones do not run here: the list is filled without a box
    cup.daily_update(draw, 1);
    EXPECT_EQ(boxes.count(), 0u);
  }
  EXPECT_FALSE(cup.qualifiers_view);
  ASSERT_EQ(+cup.entrant_count, WC_FINALS_TEAMS);
  EXPECT_TRUE(all_distinct(cup));
  // The open places went to the strongest teams of the zones that ran, none of the
  // continents without one; the weakest of the 24 left in those zones stays out.
  std::set<int32_t> stand_ins;
  for (int i = 0; i < WC_FINALS_TEAMS; ++i)
    if (cup.entrants[i].flag == WC_ENTRANT_STAND_IN) stand_ins.insert(+club_at(cup.entrants[i].club)->nation);
  EXPECT_EQ(stand_ins.size(), static_cast<std::size_t>(WC_FINALS_TEAMS - 9));
  for (const int32_t n : stand_ins) {
    const int continent = nation_at(n)->continent;
    EXPECT_TRUE(continent == kEurope || continent == kSouthAmerica || continent == kAsia) << n;
  }
  EXPECT_FALSE(cup.is_entrant(team(idx::ICELAND)));
  EXPECT_TRUE(cup.is_entrant(team(idx::QATAR)));
  // Holder, host and co-host are the fixed seeds; the other five seeds by reputation.
  EXPECT_EQ(+cup.pots[0].club, +team(idx::FRANCE)->id);
  EXPECT_EQ(+cup.pots[1].club, +team(idx::SOUTH_KOREA)->id);
  EXPECT_EQ(+cup.pots[2].club, +team(idx::JAPAN)->id);
  EXPECT_EQ(+cup.pots[3].club, +team(idx::BRAZIL)->id);
  for (int i = 0; i < WC_FINALS_TEAMS; ++i) {
    EXPECT_EQ(+cup.pots[static_cast<std::size_t>(i)].club, +cup.entrants[i].club) << i;
    if (i < WC_SEEDS) {
      EXPECT_EQ(cup.pots[static_cast<std::size_t>(i)].pot, WC_POT_SEEDED);
      EXPECT_EQ(+cup.entrants[i].status, WC_ENTRANT_SEED);
      continue;
    }
    // The factor is 0 for the first entry after the seeds, which drops the comparison with a
    // seed's pot code. From the next entry on, the pot codes must not fall.
    EXPECT_GE(cup.pots[static_cast<std::size_t>(i)].pot, cup.pots[static_cast<std::size_t>(i - 1)].pot * (i > WC_SEEDS));
    EXPECT_EQ(+cup.entrants[i].status, WC_ENTRANT_POT_1 + cup.pots[static_cast<std::size_t>(i)].pot - 1) << i;
    const int32_t continent = nation_at(club_at(cup.entrants[i].club)->nation)->continent;
    // The pot follows from the continent alone: Europe is 1, Africa and North America are 3, and
    // the others are 2. The entrant's status moves in step with it, pot 1 giving WC_ENTRANT_POT_1.
    const uint8_t pot = continent == kEurope ? 1 : continent == kAfrica || continent == kNorthAmerica ? 3 : 2;
    EXPECT_EQ(cup.pots[static_cast<std::size_t>(i)].pot, pot) << i;
  }
}

TEST_F(WorldCup, WithoutTeamsEnoughFromTheZonesThatRanThePlacesStayOpen) {
  // Only Oceania's zone ran: its two teams take open places and no nation that played no
  // qualifying is brought in; the finals cannot be drawn into groups then.
  WORLD_CUP& cup = make_finals(2000);
  run_zone(kOceaniaZone, 2000);
  current_date = cup.draw_date();
  cup.daily_update(cup.draw_date(), 1);
  // Holder and two hosts, then the three Oceanian teams: 6 of 32 places are taken and the rest
  // stay open.
  EXPECT_EQ(+cup.entrant_count, 3 + 3);
  for (const int32_t n : {idx::AUSTRALIA, idx::NEW_ZEALAND, idx::FIJI}) EXPECT_TRUE(cup.is_entrant(team(n))) << n;
  // A zone's edition of another cycle gives none.
  WORLD_CUP& later = make_finals(2000);
  // The finals of 2002 belong to the edition of 2000, so a table left by 2004 must bring no team
  // in.
  run_zone(kOceaniaZone, 2004);
  current_date = later.draw_date();
  later.daily_update(later.draw_date(), 1);
  EXPECT_EQ(+later.entrant_count, 3);
  BoxRecorder boxes;
  current_date = later.group_phase_date();
  later.daily_update(later.group_phase_date(), 1);
  // With three entrants there are no groups to build: the tables stay null and the failure is told
  // once.
  EXPECT_EQ(+later.rows, nullptr);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(WorldCup, AHostingHolderIsTheOnlyFixedSeed) {
  set_finals_hosts(2002, idx::FRANCE, -1);
  WORLD_CUP& cup = make_finals(2001);
  // Called directly, since a start in 2001 already has a full list and needs no draw day first.
  cup.make_pots();
  EXPECT_EQ(+cup.pots[0].club, +team(idx::FRANCE)->id);
  // Then by reputation: Brazil, Italy, Argentina, Germany ...
  EXPECT_EQ(+cup.pots[1].club, +team(idx::BRAZIL)->id);
  EXPECT_EQ(+cup.pots[2].club, +team(idx::ITALY)->id);
  EXPECT_TRUE(all_distinct(cup));
}

TEST_F(WorldCup, TheGroupsOf27DecemberAndTheKnockOut) {
  WORLD_CUP& cup = make_finals(2001);
  current_date.set(cup.draw_date().get_day_of_year(), 2001);
  cup.daily_update(cup.draw_date(), 1);
  const DATE groups = cup.group_phase_date();
  current_date = groups;
  cup.daily_update(groups, 1);
  ASSERT_NE(+cup.rows, nullptr);
  // The finals' own table is group A and the other seven groups are stages 0 to 6.
  EXPECT_EQ(+cup.last_stage, 6);
  std::set<int32_t> placed;
  for (int g = 0; g < WC_GROUPS; ++g) {
    LEAGUE* table = cup.group(g);
    ASSERT_NE(table, nullptr) << g;
    ASSERT_EQ(+table->team_count, WC_GROUP_TEAMS);
    EXPECT_EQ(+table->stage_code, WC_GROUP_A_CODE + g);
    EXPECT_EQ(+table->calendar.size(), 3u);
    int blocks[4] = {};
    for (int i = 0; i < WC_GROUP_TEAMS; ++i) {
      placed.insert(+table->rows[i].club);
      for (int p = 0; p < WC_FINALS_TEAMS; ++p)
        if (cup.pots[static_cast<std::size_t>(p)].club == table->rows[i].club) ++blocks[p / 8];
    }
    for (int b = 0; b < 4; ++b) EXPECT_EQ(blocks[b], 1) << "group " << g << " block " << b;
  }
  EXPECT_EQ(+placed.size(), static_cast<std::size_t>(WC_FINALS_TEAMS));
  // The first seed must be in group A, but its row there is not fixed, so all four rows are tried.
  EXPECT_EQ(+cup.rows[0].club == +cup.pots[0].club || cup.rows[1].club == +cup.pots[0].club ||
                cup.rows[2].club == cup.pots[0].club || cup.rows[3].club == cup.pots[0].club,
            true);
  // Expected places by reputation: Brazil first.
  ASSERT_NE(cup.stats, nullptr);
  EXPECT_EQ(cup.stats->team_stat_value(team(idx::BRAZIL), 18), 1);
  // The same -1 that wc_finals_expectation gives for an expected first place.
  EXPECT_EQ(cup.team_next_round(team(idx::BRAZIL)), -1);

  cup.advance_stage();
  ASSERT_EQ(+cup.last_stage, WC_KNOCKOUT_STAGE);
  auto* knockout = dynamic_cast<CUP_STAGE*>(cup.get_stage(WC_KNOCKOUT_STAGE));
  ASSERT_NE(knockout, nullptr);
  ASSERT_EQ(+knockout->team_count, WC_KNOCKOUT_TEAMS);
  ASSERT_EQ(+knockout->round_count, 5);
  EXPECT_EQ(+knockout->rounds[4].round_code, 140);
  for (std::size_t k = 0; k < wc_knockout_order().size(); ++k) {
    const auto [g, place] = wc_knockout_order()[k];
    LEAGUE* table = cup.group(g);
    // The test plays no group match, so the club is looked up in the table as it stands. If no row
    // holds the place, -1 stays and the comparison fails.
    int32_t expected = -1;
    for (int i = 0; i < table->team_count; ++i)
      if (table->rows[i].position == place) expected = table->rows[i].club;
    EXPECT_EQ(+knockout->cup_teams[k].club, expected) << k;
  }
  BoxRecorder boxes;
  // The knock-out is the last stage, so going on from it only raises a box.
  cup.advance_stage();
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(WorldCup, TheCalendars) {
  WORLD_CUP& cup = make_finals(2000);
  // Stage -1 is group A and 6 is group H, which is why their codes are 1055 and 1055 + 7 = 1062.
  auto group_a = cup.get_calendar(-1);
  ASSERT_NE(group_a, nullptr);
  EXPECT_EQ(+group_a->stage_code, 1055);
  ASSERT_EQ(+group_a->league_rounds.size(), 3u);
  // 12 June 2002 moves to Friday 14 June; its first match to Wednesday 12 June at the
  // national stadium, the second to the ninth ground.
  DATE first;
  // The round stores a day of the year and an offset from the year of the finals, so both are
  // needed to get the date.
  first.set(group_a->league_rounds[0].day, 2002 + group_a->league_rounds[0].year_offset);
  EXPECT_EQ(+first.get_weekday(), 4);
  EXPECT_EQ(+group_a->league_rounds[0].slots[0].venue_rule, 4);
  EXPECT_EQ(+group_a->league_rounds[0].slots[1].venue_rule, 0x4000);
  EXPECT_EQ(+group_a->league_rounds[0].slots[2].kind, -1);
  EXPECT_EQ(+cup.get_calendar(6)->stage_code, 1062);
  auto knockout = cup.get_calendar(WC_KNOCKOUT_STAGE);
  ASSERT_NE(knockout, nullptr);
  ASSERT_EQ(+knockout->cup_rounds.size(), 5u);
  const int16_t codes[] = {20, 120, 130, 150, 140};
  const int16_t rules[] = {0x383, 0x383, 0x383, 0x83, 0x3};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(+knockout->cup_rounds[static_cast<std::size_t>(r)].round_code, codes[r]);
    EXPECT_EQ(+knockout->cup_rounds[static_cast<std::size_t>(r)].match_rules, rules[r]);
  }
  // Eight ties take two teams each, so all 16 teams enter in the first round.
  EXPECT_EQ(+knockout->cup_rounds[0].tie_count, 8);
  EXPECT_EQ(+knockout->cup_rounds[0].new_entrants, 16);
  EXPECT_EQ(+knockout->cup_rounds[1].moves[4].news_kind, -1);
  EXPECT_EQ(+knockout->cup_rounds[3].venue_kind, 4);
  EXPECT_EQ(cup.get_calendar(8), nullptr);
}

TEST_F(WorldCup, OwnFieldsRoundTripAndBadInputIsRefused) {
  WORLD_CUP& cup = make_finals(2001);
  cup.make_pots();
  // Set by hand to a value other than the one make_pots gives a seed, so the loaded object can
  // only match by reading the file.
  cup.pots[3].pot = WC_POT_TAKEN;
  cup.save_to_disk(1);
  // A new object of the same record is the saved one.
  auto loaded = std::make_unique<WORLD_CUP>(2001, &db_comps[kFinals]);
  for (int i = 0; i < WC_FINALS_TEAMS; ++i) {
    EXPECT_EQ(+loaded->pots[static_cast<std::size_t>(i)].club, +cup.pots[static_cast<std::size_t>(i)].club) << i;
    EXPECT_EQ(loaded->pots[static_cast<std::size_t>(i)].pot, cup.pots[static_cast<std::size_t>(i)].pot) << i;
    EXPECT_EQ(+loaded->entrants[i].club, +cup.entrants[i].club) << i;
  }
  EXPECT_EQ(+loaded->draw_day, cup.draw_day);
  EXPECT_FALSE(loaded->qualifiers_view);
  EXPECT_EQ(+loaded->entrant_count, WC_FINALS_TEAMS);

  // The own fields alone, spoilt one way at a time.
  struct Spoil {
    const char* what;
    std::size_t at;  // byte offset in the fields
    std::vector<uint8_t> bytes;
  };
  // Club numbers run from 0, so the count itself is the first number that names no team.
  const int32_t no_team = db_club_count;
  std::vector<uint8_t> club_bytes(4);
  std::memcpy(club_bytes.data(), &no_team, 4);
  // Each entry takes five bytes, a four-byte club and a one-byte pot code. Offset 5 is thus the
  // second club and offset 10 the third, and 32 * 5 = 160 is where the draw day starts, with the
  // year offset at 162. Numbers are stored low byte first: 6E 01 is 366, and FE FF FF FF is -2.
  const Spoil spoils[] = {
      {"a club that is no team", 5, club_bytes},
      {"an index below -1", 10, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"a pot code of 4", 4, {4}},
      {"a draw day of 366", 160, {0x6E, 0x01}},
      {"a year offset of 0", 162, {0, 0}},
  };
  auto fields = [&](WORLD_CUP& from) {
    std::FILE* f = std::tmpfile();
    from.save_own_fields(f);
    // The position after writing is the length of the fields. The rewind is needed before reading
    // what was just written.
    std::vector<uint8_t> bytes(static_cast<std::size_t>(std::ftell(f)));
    std::rewind(f);
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
    return bytes;
  };
  const std::vector<uint8_t> good = fields(cup);
  ASSERT_EQ(+good.size(), 164u);
  // Every load goes into the same object, so a refused input that changed it would show up in the
  // check at the end.
  auto load = [&](const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    const int answer = loaded->load_own_fields(f);
    std::fclose(f);
    return answer;
  };
  EXPECT_EQ(load(good), 1);
  for (const Spoil& s : spoils) {
    // Starts from the good bytes each time, so only one fault is present and the single box
    // belongs to it.
    std::vector<uint8_t> bad = good;
    std::copy(s.bytes.begin(), s.bytes.end(), bad.begin() + static_cast<std::ptrdiff_t>(s.at));
    BoxRecorder boxes;
    EXPECT_EQ(load(bad), 0) << s.what;
    EXPECT_EQ(boxes.count(), 1u) << s.what;
  }
  BoxRecorder boxes;
  EXPECT_EQ(load(std::vector<uint8_t>(good.begin(), good.end() - 1)), 0) << "short";
  EXPECT_EQ(+loaded->pots[0].club, +cup.pots[0].club) << "a refused file changes nothing";
}

TEST_F(WorldCup, TheNextEditionMovesTheFinalsOnFourYears) {
  WORLD_CUP& cup = make_finals(2001);
  // Fills the pots first, so that the -1 checked below proves the move to the next edition clears
  // them.
  cup.make_pots();
  current_date.set(205, 2002);
  // Set before the move because the new entrant list is built from the hosts of 2006. France still
  // holds the cup and Germany hosts alone, which leaves two counted teams.
  set_finals_hosts(2006, idx::GERMANY, -1);
  cup.next_edition();
  EXPECT_EQ(+cup.year, 2006);
  EXPECT_TRUE(cup.qualifiers_view);
  EXPECT_EQ(+cup.rows, nullptr);
  EXPECT_EQ(+cup.last_stage, -1);
  EXPECT_EQ(+cup.pots[0].club, -1);
  EXPECT_EQ(nations_of(cup.entrant_teams()), (std::vector<int32_t>{idx::FRANCE, idx::GERMANY}));
  EXPECT_EQ(+cup.calendar.size(), 3u);
}

TEST_F(WorldCup, KnockOutFatesWithoutAFixtureNameTeamAndFinals) {
  WORLD_CUP& cup = make_finals(2001);
  struct Row {
    int fate;
    const char* text;
  };
  // Fates 1 to 4 name a final place, 255 is a team knocked out and 0 one that goes through.
  const Row rows[] = {
      {1, "France win FIFA World Cup"},
      {2, "France finish runners-up in FIFA World Cup"},
      {3, "France finish third place in FIFA World Cup"},
      {4, "France finish fourth place in FIFA World Cup"},
      {255, "France knocked out of FIFA World Cup"},
      {0, "France through to next round in FIFA World Cup"},
  };
  for (const Row& r : rows) {
    COMP_TEXT text;
    // The null pointer stands for the absent fixture, so the text can name only the team and the
    // competition, and those are the two links counted below.
    ASSERT_EQ(cup.club_fate_text(team(idx::FRANCE)->id, r.fate, WC_KNOCKOUT_STAGE, 0, nullptr, 0, 0, 0, 1, &text), 1);
    EXPECT_STREQ(text.get_text(), r.text) << r.fate;
    EXPECT_EQ(+text.link_count(), 2) << r.fate;
  }
}

TEST_F(WorldCup, FinalsWithoutTheirRecordPlayNothing) {
  current_date.set(0, 2001);
  // Built without a record, the finals must let both of their working days pass: each update
  // answers false, no table appears and no box is raised.
  WORLD_CUP cup(2001, nullptr);
  BoxRecorder boxes;
  const DATE draw(15, 11, 2001, -1);
  EXPECT_FALSE(cup.daily_update(draw, 1));
  EXPECT_FALSE(cup.daily_update(DATE(27, 11, 2001, -1), 1));
  EXPECT_EQ(+cup.rows, nullptr);
  EXPECT_EQ(boxes.count(), 0u);
}
