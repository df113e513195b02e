// The African qualifying zone: its format for each exempt count, the seeded first round
// that pairs the weaker half with the stronger, the second-round groups and the final
// round, the hand-over of its qualifiers, its grades and texts, and its own saved fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/cup_file.h"
#include "comp/international/wc_african_cup.h"
#include "comp/international/world_cup.h"
#include "comp/league_stage.h"
#include "people/national_teams.h"
#include "platform/comp_text.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "wc_world.h"

namespace {

int g_cup_failures = 0;

class AfricaZone : public WcWorld {
 protected:
  static constexpr int kAfricanNations = 52;

  void SetUp() override {
    WcWorld::SetUp();
    add_continent_nations(kAfrica, kAfricanNations, "Africa");
    env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    make_national_teams();
    g_cup_failures = 0;
    set_cup_load_failure([](const char*, int, const char*, FailureKind) { ++g_cup_failures; });
  }
  void TearDown() override {
    set_cup_load_failure(nullptr);
    for (int i : {kFinals, kAfricaZone}) {
      delete registry[static_cast<std::size_t>(i)];
      registry[static_cast<std::size_t>(i)] = nullptr;
    }
    free_national_teams();
    env.reset();
    WcWorld::TearDown();
  }

  // The finals' hosts and holder that give Africa the exempt count.
  void exempt_by(int exempt) {
    using namespace idx;
    set_finals_hosts(2002, exempt >= 2 ? NIGERIA : exempt == 1 ? NIGERIA : SOUTH_KOREA,
                     exempt >= 2 ? CAMEROON : exempt == 1 ? -1 : JAPAN);
    set_holder(exempt == 3 ? SOUTH_AFRICA : FRANCE);
  }
  WC_AFRICAN_CUP* make_zone(int exempt, int16_t game_year = 2000) {
    exempt_by(exempt);
    delete registry[kAfricaZone];
    registry[kAfricaZone] = nullptr;
    auto* zone = new WC_AFRICAN_CUP(game_year, &db_comps[kAfricaZone]);
    registry[kAfricaZone] = zone;
    return zone;
  }
  WORLD_CUP* make_finals() {
    delete registry[kFinals];
    auto* finals = new WORLD_CUP(2000, &db_comps[kFinals]);
    registry[kFinals] = finals;
    return finals;
  }
  // The first round drawn and its ties decided: side A of every tie goes through.
  static void decide_first_round(WC_AFRICAN_CUP* zone) {
    zone->draw_round(0);
    for (int t = 0; t < zone->rounds[0].tie_count; ++t) {
      const CUP_TIE& tie = zone->tie_table[0][t];
      zone->cup_teams[tie.team_a].status = CUP_TEAM_WINNER;
      zone->cup_teams[tie.team_b].status = CUP_TEAM_RUNNER_UP;
    }
    zone->finished = 1;
  }
  static LEAGUE* group(WC_AFRICAN_CUP* zone, int g) {
    return g <= zone->last_stage ? as_league_comp(zone->stages[g]) : nullptr;
  }
  // Plays a group out in row order: row i ends i + 1.
  static void play_out(LEAGUE* league) {
    league->compute_match_rounds();
    for (int i = 0; i < league->team_count; ++i) {
      league->rows[i].overall.played = static_cast<uint8_t>(league->match_rounds);
      league->rows[i].overall.points = static_cast<int16_t>(60 - 3 * i);
    }
  }

  TempDir temp;
  std::unique_ptr<ScopedEnv> env;
};

struct FormatRow {
  int exempt;
  int first_round_teams, byes, groups, group_size, stages, final_teams, top_places;
};
const FormatRow kFormats[] = {
    {0, 50, 0, 5, 5, 5, 0, 5},
    {1, 48, 1, 4, 6, 4, 0, 4},
    {2, 48, 0, 6, 4, 7, 6, 3},
    {3, 46, 1, 4, 6, 5, 4, 2},
};

TEST(WcAfricanFormat, ExpectedPlacesByRank) {
  struct Row {
    int exempt;
    std::vector<int> ranks, places;
  };
  const Row rows[] = {
      {0, {0, 4, 5, 9, 24, 25, 40}, {1, 1, 6, 6, 21, 26, 26}},
      {1, {0, 3, 4, 20, 23, 24}, {1, 1, 5, 21, 21, 25}},
      {2, {0, 2, 3, 6, 11, 12, 18, 24}, {1, 1, 4, 7, 7, 13, 19, 25}},
      {3, {0, 1, 2, 3, 4, 8, 23, 24}, {1, 1, 3, 3, 5, 9, 21, 25}},
      {4, {0, 30}, {0, 0}},
  };
  for (const Row& r : rows)
    for (std::size_t k = 0; k < r.ranks.size(); ++k)
      EXPECT_EQ(wc_african_expected_place(r.exempt, r.ranks[k]), r.places[k]) << "E " << r.exempt << " rank " << r.ranks[k];
  EXPECT_EQ(wc_african_group_code(0), 1031);
  EXPECT_EQ(wc_african_group_code(4), 1035);
  EXPECT_EQ(wc_african_group_code(5), 1138);
  EXPECT_FALSE(wc_african_is_group_code(1036));
  EXPECT_EQ(wc_african_format(4), nullptr);
}

// Each exempt count's field, first round, stages and calendar; with its exempt teams the
// continent always sends five.
TEST_F(AfricaZone, FormatsByExemptCount) {
  for (const FormatRow& r : kFormats) {
    SCOPED_TRACE("E " + std::to_string(r.exempt));
    WC_AFRICAN_CUP* zone = make_zone(r.exempt);
    EXPECT_EQ(+zone->exempt, r.exempt);
    EXPECT_EQ(zone->year, 2000);
    EXPECT_EQ(zone->chain_prev, kSouthAmericaZone);
    EXPECT_EQ(zone->chain_next, kEuropeZone);
    EXPECT_EQ(+zone->weight, 10);
    EXPECT_EQ(+zone->subs_named, 7);
    EXPECT_EQ(+zone->subs_allowed, 3);
    EXPECT_EQ(zone->scope, SCOPE_NATIONAL_TEAMS);
    EXPECT_TRUE(zone->schedule_active());
    ASSERT_EQ(zone->zone_entrants.size(), static_cast<std::size_t>(WC_AFRICAN_FIELD - r.exempt));
    EXPECT_EQ(zone->stage_capacity, r.stages);
    ASSERT_EQ(zone->team_count, r.first_round_teams);
    ASSERT_EQ(zone->round_count, 1);
    const CUP_ROUND& first = zone->rounds[0];
    EXPECT_EQ(int{first.tie_count}, r.first_round_teams / 2);
    EXPECT_EQ(int{first.new_entrants}, r.first_round_teams);
    EXPECT_EQ(int{first.round_code}, WC_AFRICAN_FIRST_ROUND_CODE);
    EXPECT_EQ(int{first.match_rules}, CUP_RULE_SEEDED);
    EXPECT_EQ(int{first.second_match_rules}, CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES);
    EXPECT_EQ(+first.legs, 2);
    EXPECT_EQ(+first.days_between, 14);
    EXPECT_TRUE(zone->round_draw_date(0).same_day_as(DATE(18, 0, 2000, 4)));
    EXPECT_TRUE(zone->round_match_date(0).same_day_as(DATE(8, 3, 2000, 5)));
    // The entrants left in the list are those without a tie: the strongest.
    const auto byes = std::count_if(zone->zone_entrants.begin(), zone->zone_entrants.end(),
                                    [](const CLUB* c) { return c != nullptr; });
    EXPECT_EQ(byes, r.byes);
    if (r.byes) {
      EXPECT_EQ(zone->zone_entrants[0], team(r.exempt == 1 ? idx::CAMEROON : idx::MOROCCO));
    }
    // No host or holder enters, and the two strongest are expected to qualify.
    for (int t = 0; t < zone->team_count; ++t) {
      const int32_t nation = club_at(zone->cup_teams[t].club)->nation;
      EXPECT_TRUE(nation != idx::NIGERIA || r.exempt == 0);
      EXPECT_TRUE(nation != idx::SOUTH_AFRICA || r.exempt < 3);
    }
    // The qualifiers from the zone and its exempt teams make five.
    const int qualifiers = r.final_teams ? r.final_teams / 2 : r.groups;
    EXPECT_EQ(qualifiers + r.exempt, 5);
    EXPECT_EQ(qualifiers, r.top_places);
    // The calendars of the stages of the format, and none beyond.
    for (int s = 0; s < r.groups; ++s) {
      auto table = zone->get_calendar(s);
      ASSERT_NE(table, nullptr);
      EXPECT_TRUE(table->league);
      EXPECT_EQ(table->stage_code, wc_african_group_code(s));
      EXPECT_EQ(table->league_rounds.size(), r.group_size == 4 ? 6u : 10u);
    }
    auto final_table = zone->get_calendar(r.groups);
    EXPECT_EQ(final_table != nullptr, r.final_teams > 0);
    if (final_table) {
      ASSERT_EQ(final_table->cup_rounds.size(), 1u);
      const CUP_ROUND& f = final_table->cup_rounds[0];
      EXPECT_EQ(int{f.round_code}, WC_AFRICAN_FINAL_ROUND_CODE);
      EXPECT_EQ(int{f.tie_count}, r.final_teams / 2);
      EXPECT_EQ(+f.match_year_offset, 1);
      EXPECT_EQ(+f.draw_year_offset, 1);
      EXPECT_EQ(int{f.match_rules}, 0);
    }
    EXPECT_EQ(zone->get_calendar(r.stages), nullptr);
  }
  // A game that starts three years before the edition does not draw it until the next edition.
  WC_AFRICAN_CUP* later = make_zone(0, 2001);
  EXPECT_EQ(later->year, 2004);
  EXPECT_FALSE(later->schedule_active());
  EXPECT_FALSE(later->daily_update(later->round_draw_date(0), 1));
}

// The team list holds the weakest entrants, the weaker half at level 1; the seeded draw
// pairs one of each half in every tie, and the expected places follow the ranks.
TEST_F(AfricaZone, TheSeededFirstRoundPairsTheWeakerHalfWithTheStronger) {
  for (const FormatRow& r : kFormats) {
    SCOPED_TRACE("E " + std::to_string(r.exempt));
    WC_AFRICAN_CUP* zone = make_zone(r.exempt);
    const int k = zone->team_count;
    for (int t = 1; t < k; ++t)
      EXPECT_LE(int{club_at(zone->cup_teams[t - 1].club)->reputation}, int{club_at(zone->cup_teams[t].club)->reputation});
    for (int t = 0; t < k; ++t) EXPECT_EQ(+zone->cup_teams[t].seed, t < k / 2 ? 1 : 2);
    zone->draw_round(0);
    std::set<int> drawn;
    for (int t = 0; t < zone->rounds[0].tie_count; ++t) {
      const CUP_TIE& tie = zone->tie_table[0][t];
      ASSERT_GE(int{tie.team_a}, 0);
      ASSERT_GE(int{tie.team_b}, 0);
      EXPECT_EQ(zone->cup_teams[tie.team_a].seed + zone->cup_teams[tie.team_b].seed, 3) << "tie " << t;
      drawn.insert(tie.team_a);
      drawn.insert(tie.team_b);
    }
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(k));
    // The strongest entrants are expected to qualify.
    std::vector<CLUB*> ranked;
    for (int t = 0; t < k; ++t) ranked.push_back(zone->team_club(t));
    for (CLUB* c : zone->zone_entrants)
      if (c) ranked.push_back(c);
    std::stable_sort(ranked.begin(), ranked.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
    for (int i : {0, 1, 5, 30})
      EXPECT_EQ(zone->stats->team_stat_value(ranked[static_cast<std::size_t>(i)], 18),
                wc_african_expected_place(r.exempt, i))
          << "rank " << i;
  }
}

// The winners join any entrant without a tie in groups spread by reputation; with E = 1
// the weakest of 25 gets no group and leaves the zone. Group winners qualify, or with two
// or three exempt teams meet again in the final round, whose winners qualify.
TEST_F(AfricaZone, SecondRoundGroupsFinalRoundAndTheHandOver) {
  for (const FormatRow& r : kFormats) {
    SCOPED_TRACE("E " + std::to_string(r.exempt));
    WORLD_CUP* finals = make_finals();
    WC_AFRICAN_CUP* zone = make_zone(r.exempt);
    CLUB* bye = r.byes ? zone->zone_entrants[0] : nullptr;
    decide_first_round(zone);
    std::vector<CLUB*> candidates;
    for (int t = 0; t < zone->team_count; ++t)
      if (zone->cup_teams[t].status == CUP_TEAM_WINNER) candidates.push_back(zone->team_club(t));
    if (bye) candidates.push_back(bye);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
    {
      BoxRecorder boxes;
      zone->advance_stage();
      EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
    }
    ASSERT_EQ(zone->last_stage, r.groups - 1);
    std::set<const CLUB*> placed;
    for (int g = 0; g < r.groups; ++g) {
      LEAGUE* grp = group(zone, g);
      ASSERT_NE(grp, nullptr);
      EXPECT_EQ(grp->team_count, r.group_size);
      EXPECT_EQ(grp->stage_code, wc_african_group_code(g));
      EXPECT_EQ(grp->league_flags, r.final_teams ? 40 : 36);
      EXPECT_EQ(+grp->weight, 15);
      EXPECT_EQ(+grp->top_places, 1);
      EXPECT_TRUE(grp->round_date(0).same_day_as(r.group_size == 4 ? DATE(8, 6, 2000, 6) : DATE(17, 5, 2000, 5)));
      // Group g holds candidates g, g + G, ...
      std::set<const CLUB*> members;
      for (int i = 0; i < grp->team_count; ++i) members.insert(club_at(grp->rows[i].club));
      for (int k = 0; k < r.group_size; ++k)
        EXPECT_TRUE(members.count(candidates[static_cast<std::size_t>(g + k * r.groups)])) << "group " << g;
      for (const CLUB* c : members) EXPECT_TRUE(placed.insert(c).second) << c->long_name << " in two groups";
    }
    EXPECT_EQ(placed.size(), static_cast<std::size_t>(r.groups * r.group_size));
    if (r.exempt == 1) {
      ASSERT_EQ(candidates.size(), 25u);
      EXPECT_FALSE(placed.count(candidates.back()));
    }
    EXPECT_EQ(placed.count(bye), bye ? 1u : 0u);

    // The groups played out: their first rows win.
    std::vector<const CLUB*> winners;
    for (int g = 0; g < r.groups; ++g) {
      LEAGUE* grp = group(zone, g);
      play_out(grp);
      winners.push_back(club_at(grp->rows[0].club));
      ASSERT_TRUE(grp->is_complete(0, 1));
    }
    if (!r.final_teams) {
      std::vector<int32_t> expected;
      for (const CLUB* w : winners) expected.push_back(int32_t{w->id});
      std::vector<int32_t> handed = wc_handed_over(*finals);
      std::sort(expected.begin(), expected.end());
      std::sort(handed.begin(), handed.end());
      EXPECT_EQ(handed, expected);
      continue;
    }
    EXPECT_TRUE(wc_handed_over(*finals).empty());
    zone->advance_stage();
    ASSERT_EQ(zone->last_stage, r.groups);
    auto* final_round = dynamic_cast<CUP*>(zone->stages[r.groups]);
    ASSERT_NE(final_round, nullptr);
    ASSERT_EQ(final_round->team_count, r.final_teams);
    for (int t = 0; t < final_round->team_count; ++t)
      EXPECT_EQ(final_round->team_club(t), winners[static_cast<std::size_t>(t)]);
    EXPECT_EQ(int{final_round->rounds[0].round_code}, WC_AFRICAN_FINAL_ROUND_CODE);
    EXPECT_EQ(+final_round->weight, 20);
    // Its winners qualify with the value 55; a loser leaves.
    uint8_t kind = 0;
    EXPECT_EQ(zone->record_staff_honours(winners[0], CUP_TEAM_WINNER, r.groups, &kind, nullptr, 0), -1);
    EXPECT_EQ(kind, 4);
    EXPECT_EQ(wc_handed_over(*finals), std::vector<int32_t>{int32_t{winners[0]->id}});
    EXPECT_EQ(zone->record_staff_honours(winners[1], CUP_TEAM_RUNNER_UP, r.groups, &kind, nullptr, 0), 0);
    EXPECT_EQ(wc_handed_over(*finals).size(), 1u);
    BoxRecorder boxes;
    zone->advance_stage();  // no stage after the final round
    EXPECT_EQ(boxes.count(), 1u);
  }
}

TEST_F(AfricaZone, OutcomeBytesPlaceTextsAndFateTexts) {
  struct Outcome {
    int exempt, stage;
    uint8_t value, a, b, c;
  };
  const Outcome outcomes[] = {
      {0, -1, 1, 21, 1, 21}, {0, -1, 2, 25, 25, 25}, {2, -1, 1, 19, 1, 19}, {0, 2, 3, 11, 11, 11},
      {1, 3, 6, 21, 21, 21}, {2, 5, 1, 1, 1, 4},     {3, 0, 1, 3, 1, 3},   {3, 0, 2, 5, 5, 5},
      {2, 6, 2, 4, 4, 4},    {3, 4, 1, 1, 1, 1},     {3, 4, 2, 3, 3, 3},   {0, 2, 7, 7, 7, 7},
  };
  for (int e = 0; e <= 3; ++e) {
    WC_AFRICAN_CUP* zone = make_zone(e);
    const CLUB* somebody = team(idx::TUNISIA);
    for (const Outcome& o : outcomes) {
      if (o.exempt != e) continue;
      zone->set_team_outcome(somebody, o.stage, o.value, o.value, o.value);
      const COMP_STATS_TEAM* entry = zone->stats->find_team(somebody);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(+entry->outcome[0], +o.a) << "E " << e << " stage " << o.stage << " value " << +o.value;
      EXPECT_EQ(+entry->outcome[1], +o.b) << "E " << e << " stage " << o.stage << " value " << +o.value;
      EXPECT_EQ(+entry->outcome[2], +o.c) << "E " << e << " stage " << o.stage << " value " << +o.value;
    }
  }
  WC_AFRICAN_CUP* zone = make_zone(2);
  struct Place {
    int16_t code, round;
    int8_t outcome;
    const char* text;
  };
  const Place places[] = {
      {0, 150, 1, "Qualified For World Cup"}, {0, 150, 2, "Final"},        {1033, 1033, 7, "Qualified For World Cup"},
      {1138, 1138, 6, "Qualified For Final"}, {1031, 1031, -2, "Second Round"}, {0, 10, 1, "First Round"},
      {0, 10, 2, "First Round"},
  };
  for (const Place& p : places) {
    char text[64] = "";
    zone->place_text(text, sizeof text, p.code, p.round, p.outcome, zone->record());
    EXPECT_STREQ(text, p.text) << p.code << " " << p.round << " " << +p.outcome;
  }
  {
    BoxRecorder boxes;
    char tiny[8] = "";
    zone->place_text(tiny, sizeof tiny, 0, 10, 1, zone->record());
    EXPECT_EQ(boxes.count(), 1u);
  }
  struct Fate {
    int stage, code, fate;
    const char* text;
  };
  const Fate fates[] = {
      {-1, 0, 1, "Tunisia qualify for 2nd round in qualifiers"},
      {-1, 0, 2, "Tunisia knocked out in 1st round qualifier"},
      {6, 0, 1, "Tunisia qualify for FIFA World Cup"},
      {6, 0, 2, "Tunisia knocked out of FIFA World Cup"},
      {0, 1031, ROW_QUALIFIED_FROM_GROUP, "Tunisia qualify for Final"},
      {5, 1138, ROW_QUALIFIED_FOR_FINALS, "Tunisia qualify for FIFA World Cup"},
  };
  for (const Fate& f : fates) {
    COMP_TEXT text;
    EXPECT_EQ(zone->club_fate_text(team(idx::TUNISIA)->id, f.fate, f.stage, f.code, nullptr, 0, 0, 0, 0, &text), 1);
    EXPECT_STREQ(text.get_text(), f.text) << f.stage << " " << f.fate;
  }
  COMP_TEXT none;
  EXPECT_EQ(zone->club_fate_text(team(idx::TUNISIA)->id, 1, 2, 1039, nullptr, 0, 0, 0, 0, &none), 0);
}

// The own fields round trip through a file; out-of-range fields fail the load and leave
// the zone as it was; the zone's temp file brings the edition back, and a refused one
// gives a new edition.
TEST_F(AfricaZone, OwnFieldsRoundTripAndBadFieldsFailTheLoad) {
  WC_AFRICAN_CUP* zone = make_zone(1);
  const std::vector<CLUB*> entrants = zone->zone_entrants;
  wc_expect_own_fields_round_trip(*zone);
  EXPECT_EQ(+zone->exempt, 1);

  struct Bad {
    const char* what;
    int8_t exempt;
    std::vector<int32_t> words;
  };
  const Bad bad[] = {
      {"an exempt count of four", 4, {0}},
      {"53 entrants", 1, {53}},
      {"a negative count", 1, {-1}},
      {"a short list", 1, {3, 1, 2}},
      {"an index past the clubs", 1, {1, 100000}},
      {"an index below -1", 1, {1, -2}},
      {"a short count", 1, {}},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    std::FILE* g = wc_fields_file(b.exempt, b.words);
    ASSERT_NE(g, nullptr);
    BoxRecorder boxes;
    const int before = g_cup_failures;
    EXPECT_EQ(zone->load_own_fields(g), 0);
    EXPECT_EQ(g_cup_failures, before + 1);
    EXPECT_EQ(+zone->exempt, 1);
    EXPECT_EQ(zone->zone_entrants, entrants);
    std::fclose(g);
  }

  // The temp file after the groups are built.
  decide_first_round(zone);
  zone->advance_stage();
  ASSERT_EQ(zone->last_stage, 3);
  const std::vector<CLUB*> second_round = zone->zone_entrants;
  zone->save_to_disk(1);
  {
    BoxRecorder boxes;
    WC_AFRICAN_CUP* loaded = make_zone(0);  // the file holds E
    EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
    EXPECT_EQ(g_cup_failures, 7);
    EXPECT_EQ(+loaded->exempt, 1);
    EXPECT_EQ(loaded->zone_entrants, second_round);
    EXPECT_EQ(loaded->last_stage, 3);
    EXPECT_EQ(loaded->team_count, 48);
    loaded->exempt = 9;
    loaded->save_to_disk(1);
  }
  BoxRecorder boxes;
  WC_AFRICAN_CUP* fresh = make_zone(2);
  EXPECT_EQ(g_cup_failures, 8);
  EXPECT_EQ(+fresh->exempt, 2);
  EXPECT_EQ(fresh->last_stage, -1);
  EXPECT_EQ(fresh->team_count, 48);
  EXPECT_EQ(fresh->zone_entrants.size(), 48u);
}

// The finals move the zone on: four years later, a new field and first round.
TEST_F(AfricaZone, TheNextEditionStartsAfresh) {
  WC_AFRICAN_CUP* zone = make_zone(2);
  decide_first_round(zone);
  zone->advance_stage();
  ASSERT_EQ(zone->last_stage, 5);
  zone->set_schedule_active(false);
  exempt_by(0);
  set_finals_hosts(2006, idx::GERMANY, -1);
  current_date.set(190, 2002);
  zone->next_edition();
  EXPECT_EQ(zone->year, 2004);
  EXPECT_TRUE(zone->schedule_active());
  EXPECT_EQ(+zone->exempt, 0);
  EXPECT_EQ(zone->last_stage, -1);
  EXPECT_EQ(zone->stage_capacity, 5);
  EXPECT_EQ(zone->team_count, 50);
  EXPECT_EQ(zone->finished, 0);
  EXPECT_TRUE(zone->round_draw_date(0).get_year() == 2004);
  // Called again in the same year, it leaves the edition alone.
  zone->next_edition();
  EXPECT_EQ(zone->year, 2004);
}

}  // namespace
