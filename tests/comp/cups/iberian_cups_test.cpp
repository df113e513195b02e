// The Spanish and Portuguese cups on the Iberian world: the Spanish cup's late choice by
// level with its European block and its counts kept through a load, the super cups' two
// legs and doubles, and the Portuguese cup's 164 entrants with its random last place.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "comp/comp_records.h"
#include "comp/comp_util.h"
#include "comp/cup_file.h"
#include "comp/cups/por_cup.h"
#include "comp/cups/por_super.h"
#include "comp/cups/spa_cup.h"
#include "comp/cups/spa_super.h"
#include "comp/leagues/spa_second.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

using namespace eng_cal;

// Checks the Spanish and Portuguese cups and super cups on an Iberian world. The Spanish cup
// starts with a placeholder size and chooses its clubs later, by a daily step or a direct
// choose_entrants call, so its size and rounds follow from three counts: European, first-division
// and second-division clubs. Those counts must also survive a save and load. Other tests edit
// histories or divisions first and then read the entrant order, the calendars and the number of
// reports.
class IberianCups : public FullWorldComps {
 protected:
  const char* world_name() const override { return "iberia"; }
  // Keeps entrant order, so an index in the result is the entrant number that the blocks and
  // rounds refer to. A place without a club comes through as null.
  static std::vector<CLUB*> entrants(const CUP& cup) {
    std::vector<CLUB*> out;
    for (int t = 0; t < cup.team_count; ++t) out.push_back(cup.team_club(t));
    return out;
  }
};

TEST_F(IberianCups, TheSpanishCupWaitsForTheEuropeanPlacesThenChoosesByLevel) {
  SPA_CUP* cup = make<SPA_CUP>(idx::SPANISH_CUP);
  EXPECT_FALSE(cup->detailed);
  // The placeholder's blocks fit its size.
  EXPECT_EQ(+cup->team_count, SPA_CUP::entrants(6, 13, 19));
  // Without European club competitions the places count as known at the first daily step,
  // weeks before the first round's draw.
  cup->daily_update(current_date, 1);
  // Both asserts guard the reads below: the draw date comes from the round table, which has to
  // exist by then.
  ASSERT_TRUE(cup->detailed);
  ASSERT_NE(cup->rounds, nullptr);
  DATE draw;
  draw.set(cup->rounds[0].draw_day, static_cast<int16_t>(cup->year + cup->rounds[0].draw_year_offset));
  // The late choice is useful only while the draw is still ahead.
  EXPECT_TRUE(current_date.is_before(draw));
  EXPECT_EQ(+cup->european_count, 0);
  EXPECT_EQ(+cup->first_division_count, 20);
  EXPECT_EQ(+cup->second_division_count, 22);
  // 20 + 22 leaves 44 lower clubs. They play down to 22, which with the 42 makes 64, and the 32
  // winners fill the third round without any European clubs.
  EXPECT_EQ(+cup->team_count, 86);
  const std::vector<CLUB*> list = entrants(*cup);
  for (std::size_t i = 0; i < list.size(); ++i) {
    ASSERT_NE(list[i], nullptr) << i;
    EXPECT_FALSE(nat_is_b_team(list[i])) << i;
    // Levels go by last season's division, so a club that has just gone up is still listed with
    // its old level.
    const int32_t prev = list[i]->previous_division;
    if (i >= 66) EXPECT_EQ(prev, idx::SPANISH_FIRST_DIVISION) << i;
    else if (i >= 44) EXPECT_EQ(prev, idx::SPANISH_SECOND_DIVISION) << i;
    else EXPECT_NE(prev, idx::SPANISH_FIRST_DIVISION) << i;
  }
}

TEST_F(IberianCups, SevenEuropeanClubsJoinInTheThirdRoundAndAnIntertotoClubByItsDivision) {
  SPA_CUP* cup = make<SPA_CUP>(idx::SPANISH_CUP);
  std::vector<CLUB*> first;
  for (int32_t c : clubs_of(idx::SPANISH_FIRST_DIVISION))
    if (db_clubs[c].previous_division == idx::SPANISH_FIRST_DIVISION) first.push_back(&db_clubs[c]);
  // Eight clubs for the UEFA Cup and a ninth for the Intertoto Cup.
  ASSERT_GE(first.size(), 9u);
  for (int i = 0; i < 8; ++i) first[static_cast<std::size_t>(i)]->european_comp = idx::UEFA_CUP;
  CLUB* intertoto = first[8];
  intertoto->european_comp = idx::INTER_TOTO_CUP;
  // Called directly, so the choice is made from the marks just set and not from the passing of
  // days.
  ASSERT_TRUE(cup->choose_entrants());
  // E 7 (the eighth enters by its division), F 13, S 22: 30 lower clubs and 72 entrants.
  EXPECT_EQ(+cup->european_count, 7);
  // Of the 20 first-division clubs 7 go to the European block. The other 13 include the eighth
  // UEFA Cup club and the Intertoto one.
  EXPECT_EQ(+cup->first_division_count, 13);
  EXPECT_EQ(+cup->second_division_count, 22);
  EXPECT_EQ(+cup->team_count, 72);
  const std::unique_ptr<STAGE_CALENDAR> cal = cup->get_calendar(-1);
  ASSERT_NE(cal, nullptr);
  const std::vector<CUP_ROUND>& r = cal->cup_rounds;
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(+r[0].team_slots, 30);
  // 30 lower clubs leave 15 winners, and 15 + 35 = 50. The next round has 25 winners + 7 European
  // clubs = 32.
  EXPECT_EQ(+r[1].team_slots, 50);
  EXPECT_EQ(+r[1].new_entrants, 35);
  EXPECT_EQ(+r[1].first_entrant, 30);
  EXPECT_EQ(+r[2].team_slots, 32);
  EXPECT_EQ(+r[2].first_entrant, 65);
  EXPECT_EQ(+r[6].venue_kind, 4);
  const std::vector<CLUB*> list = entrants(*cup);
  for (int i = 65; i < 72; ++i) EXPECT_EQ(+list[static_cast<std::size_t>(i)]->european_comp, idx::UEFA_CUP);
  bool intertoto_first = false;
  // The first-division block runs from 30 + 22 = 52 to 64. The club may stand anywhere in it, so
  // the whole block is searched.
  for (int i = 52; i < 65; ++i) intertoto_first = intertoto_first || list[static_cast<std::size_t>(i)] == intertoto;
  EXPECT_TRUE(intertoto_first);
}

TEST_F(IberianCups, TheSpanishCupsCountsAreCheckedAsTheyLoad) {
  SPA_CUP* cup = make<SPA_CUP>(idx::SPANISH_CUP);
  struct Case {
    uint8_t first, european;
    int loaded;
  };
  // The second case sits on both upper limits, 20 and 7, and loads; the last two each go one past
  // a limit and are refused.
  const Case cases[] = {{13, 6, 1}, {20, 7, 1}, {21, 0, 0}, {13, 8, 0}};
  // A failed load is fatal in the game; here it is counted.
  static int failures = 0;
  // The handler is a plain function pointer and cannot capture, hence the static counter. A static
  // keeps its value if the test is repeated in one process, so it is cleared here.
  failures = 0;
  set_cup_load_failure([](const char*, int, const char*, FailureKind) { ++failures; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first * 10 + c.european);
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    const uint8_t bytes[3] = {c.first, c.european, 1};
    std::fwrite(bytes, 1, 3, f);
    // Back to the start, so the load reads the bytes just written; C also requires a repositioning
    // between writing and reading one stream.
    std::rewind(f);
    EXPECT_EQ(cup->load_own_fields(f), c.loaded);
    std::fclose(f);
  }
  std::FILE* short_file = std::tmpfile();
  ASSERT_NE(short_file, nullptr);
  // An empty file must fail as a short read and not leave the counts to chance.
  EXPECT_EQ(cup->load_own_fields(short_file), 0);
  std::fclose(short_file);
  set_cup_load_failure(nullptr);
  // Two refused pairs and the empty file, one failure each.
  EXPECT_EQ(failures, 3);
  BoxRecorder boxes;
  // A saved cup comes back with its counts; the unsaved one follows from its size.
  cup->european_count = 6;
  cup->first_division_count = 13;
  cup->daily_update(current_date, 1);
  cup->save_to_disk(1);
  const SPA_CUP loaded(2000, comp_at(idx::SPANISH_CUP));
  EXPECT_EQ(+loaded.team_count, +cup->team_count);
  EXPECT_EQ(+loaded.european_count, +cup->european_count);
  EXPECT_EQ(+loaded.first_division_count, +cup->first_division_count);
  // Size and two counts fix the third, because the rounds must come out at 32 clubs: 86 clubs with
  // 0 and 20 leave 22, and 72 clubs with 7 and 13 leave 22 too.
  EXPECT_EQ(+loaded.second_division_count, +cup->second_division_count);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(IberianCups, TheSuperCupsTakeTheWinnersAndARunnerUpForADouble) {
  struct Case {
    int32_t league, cup, record;
    bool cup_first;
  };
  const Case cases[] = {{idx::SPANISH_FIRST_DIVISION, idx::SPANISH_CUP, idx::SPANISH_SUPER_CUP, true},
                        {idx::PORTUGUESE_PREMIER_DIVISION, idx::PORTUGUESE_CUP, idx::PORTUGUESE_SUPER_CUP, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    CLUB* champion = find_comp_history_club(comp_at(c.league), 0);
    CLUB* cup_winner = find_comp_history_club(comp_at(c.cup), 0);
    CLUB* cup_second = find_comp_history_club(comp_at(c.cup), 1);
    ASSERT_TRUE(champion && cup_winner && cup_second);
    // A double: the cup's runner-up plays the champion.
    for (int32_t i = 0; i < db_comp_history_count; ++i)
      if (db_comp_history[i].comp == c.cup && db_comp_history[i].clubs[0] == cup_winner->id)
        db_comp_history[i].clubs[0] = champion->id;
    // The casts give both branches the common base pointer, which the conditional operator needs
    // for two different classes.
    CUP* super = c.cup_first ? static_cast<CUP*>(make<SPA_SUPER>(c.record)) : static_cast<CUP*>(make<POR_SUPER>(c.record));
    ASSERT_EQ(+super->team_count, 2);
    // The runner-up was read before the histories were edited. If that club is the champion
    // itself, it cannot play itself and the place is expected to be empty.
    CLUB* other = cup_second == champion ? nullptr : cup_second;
    EXPECT_EQ(super->team_club(c.cup_first ? 1 : 0), champion);
    EXPECT_EQ(super->team_club(c.cup_first ? 0 : 1), other);
  }
  // Spain's is two legs at the clubs' grounds; Portugal's two legs in 2000, then one match
  // at the neutral venue.
  const std::unique_ptr<STAGE_CALENDAR> spain = dynamic_cast<CUP*>(registry[static_cast<std::size_t>(idx::SPANISH_SUPER_CUP)])->get_calendar(-1);
  // Reads the super cups that the loop above left in the registry, so this part has to follow it.
  EXPECT_EQ(+spain->cup_rounds[0].legs, 2);
  EXPECT_EQ(+spain->cup_rounds[0].venue_kind, 0);
  EXPECT_EQ(+spain->cup_rounds[0].days_between, 7);
  auto* portugal = dynamic_cast<CUP*>(registry[static_cast<std::size_t>(idx::PORTUGUESE_SUPER_CUP)]);
  const std::unique_ptr<STAGE_CALENDAR> in_2000 = portugal->get_calendar(-1);
  EXPECT_EQ(+in_2000->cup_rounds[0].legs, 2);
  // 126 days are exactly 18 weeks, so the second leg falls on the same weekday as the first.
  EXPECT_EQ(+in_2000->cup_rounds[0].days_between, 126);
  // The calendar is worked out from the year at each call, so changing the year is enough to get
  // the later format.
  portugal->year = 2001;
  const std::unique_ptr<STAGE_CALENDAR> later = portugal->get_calendar(-1);
  EXPECT_EQ(+later->cup_rounds[0].legs, 1);
  EXPECT_EQ(+later->cup_rounds[0].venue_kind, 4);
  EXPECT_EQ(+later->cup_rounds[0].match_rules, CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES);
}

TEST_F(IberianCups, ThePortugueseCupTakes164ClubsAndSwapsItsLastPlaceWithinTheFilled) {
  POR_CUP* cup = make<POR_CUP>(idx::PORTUGUESE_CUP);
  ASSERT_TRUE(cup->complete);
  ASSERT_EQ(+cup->team_count, POR_CUP_CLUBS);
  const std::vector<CLUB*> list = entrants(*cup);
  int premier = 0;
  for (int i = 0; i < POR_CUP_CLUBS; ++i) {
    const CLUB* club = list[static_cast<std::size_t>(i)];
    ASSERT_NE(club, nullptr);
    if (i < POR_CUP_LOWER_CLUBS) {
      EXPECT_NE(+club->division, idx::PORTUGUESE_SECOND_DIVISION);
      EXPECT_FALSE(nat_is_b_team(club) && club->division == idx::PORTUGUESE_SECOND_DIVISION_B) << i;
    } else if (i < 146) {
      EXPECT_EQ(+club->division, idx::PORTUGUESE_SECOND_DIVISION) << i;
    }
    // Counted over the whole list, because the places from 146 on are not checked one by one: the
    // club in the last place is random.
    premier += club->division == idx::PORTUGUESE_PREMIER_DIVISION;
  }
  EXPECT_EQ(premier, 18);
  ASSERT_NE(cup->rounds, nullptr);
  EXPECT_EQ(+cup->round_count, 8);
  EXPECT_EQ(+cup->rounds[0].round_code, 20);
  // 163 is the last index of 164, so a single club enters in the fourth round.
  EXPECT_EQ(+cup->rounds[3].first_entrant, 163);
  EXPECT_EQ(+cup->rounds[3].replays_allowed, 1);
  // Few clubs: the swap stays within the filled entries, and the list is short.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].nation == idx::PORTUGAL && db_clubs[c].division != idx::PORTUGUESE_PREMIER_DIVISION) db_clubs[c].division = -1;
  // The last place is drawn at random, so one call could pass by luck. Twenty calls make it likely
  // that a swap reaching past the 18 filled entries would show.
  for (int i = 0; i < 20; ++i) {
    const std::vector<CLUB*> few = POR_CUP::select_entrants();
    EXPECT_EQ(few.size(), 18u);
  }
  BoxRecorder boxes;
  // The recorder starts after the twenty selections above, so the one report belongs to this call.
  EXPECT_FALSE(cup->choose_entrants());
  EXPECT_EQ(boxes.count(), 1u);
}

}  // namespace
