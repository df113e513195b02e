// The English divisions on the England world: their calendars and holiday rounds, table
// fill with prizes and television money, play-offs, and the season change of the pyramid
// with the exchange with the non-league pool either way.
#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <memory>
#include <vector>

#include "comp/cup_stage.h"
#include "comp/english_shared.h"
#include "comp/key_nation.h"
#include "comp/leagues/eng_conf.h"
#include "comp/leagues/eng_first.h"
#include "comp/leagues/eng_prm.h"
#include "comp/leagues/eng_second.h"
#include "comp/leagues/eng_third.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "game/comp_creators.h"
#include "match/officials.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

using namespace eng_cal;

// The argument d is a day of December, and each of the seven values from 13 to 19 has its own row.
// Any run of seven days holds exactly one Saturday, so a reference Saturday in that week finds one
// row.
TEST(EnglishHolidays, EachDayOfDecemberGivesItsFourRoundsAndOthersNone) {
  struct Case {
    int d;
    ENG_HOLIDAY_ROUND first, fourth;
  };
  // Each row lists the first and the last of the four rounds. For d = 16 they run from 23 December
  // to 1 January, for d = 19 from 26 December to 5 January, when the last is played in the
  // evening.
  const Case cases[] = {
      {13, {20, DEC, AFT}, {3, JAN, AFT}}, {14, {21, DEC, AFT}, {1, JAN, AFT}}, {15, {22, DEC, AFT}, {1, JAN, AFT}},
      {16, {23, DEC, AFT}, {1, JAN, AFT}}, {17, {21, DEC, EVE}, {4, JAN, EVE}}, {18, {22, DEC, EVE}, {1, JAN, AFT}},
      {19, {26, DEC, AFT}, {5, JAN, EVE}},
  };
  for (const Case& c : cases) {
    ENG_HOLIDAY_ROUND out[4];
    ASSERT_TRUE(eng_league_holiday_rounds(c.d, out)) << c.d;
    EXPECT_EQ(+out[0].day, c.first.day) << c.d;
    EXPECT_EQ(+out[0].slot, c.first.slot) << c.d;
    EXPECT_EQ(+out[3].day, c.fourth.day) << c.d;
    EXPECT_EQ(+out[3].month, c.fourth.month) << c.d;
    EXPECT_EQ(+out[3].slot, c.fourth.slot) << c.d;
  }
  ENG_HOLIDAY_ROUND out[4];
  // The days just outside the week on either side are refused; they are not moved to the nearest
  // row.
  EXPECT_FALSE(eng_league_holiday_rounds(12, out));
  EXPECT_FALSE(eng_league_holiday_rounds(20, out));
  // The conference keeps a week of its own, 16 to 22, so 16 is valid in both tables while 20 is
  // valid here and refused above.
  EXPECT_TRUE(eng_conference_holiday_rounds(16, out));
  EXPECT_EQ(+out[1].day, 26);
  EXPECT_TRUE(eng_conference_holiday_rounds(22, out));
  EXPECT_EQ(+out[1].day, 29);
  EXPECT_FALSE(eng_conference_holiday_rounds(15, out));
  EXPECT_FALSE(eng_conference_holiday_rounds(23, out));
}

TEST(EnglishHolidays, AReferenceRoundOutsideTheTableIsReportedAndTheFallBackUsed) {
  // Five records are the least the block needs here: the reference round at index 0 and the four
  // holiday rounds written behind it at 1 to 4.
  std::vector<ROUND_RECORD> calendar(5, empty_round_record());
  set_league_round_date(calendar, 0, 2, DEC, 0, -1, AFT, 2000, 0);  // day 2: no holiday row
  BoxRecorder boxes;
  // The reference falls on 2 December, far from the week of 13 to 19, so the lookup fails. One box
  // is expected, and the four rounds must still receive dates.
  eng_write_holiday_block(calendar, 0, 2000, false, "eng_prm");
  EXPECT_EQ(boxes.count(), 1u);
  DATE first, third;
  // A record stores a day within a year and an offset from the season's first year. The third
  // round lands on 2 January, so its offset must be 1 to give 2001.
  first.set(calendar[1].day, static_cast<int16_t>(2000 + calendar[1].year_offset));
  third.set(calendar[3].day, static_cast<int16_t>(2000 + calendar[3].year_offset));
  EXPECT_EQ(first.get_weekday(), ENG_SAT);
  EXPECT_EQ(first.get_month(), DEC);
  EXPECT_EQ(third.get_day_of_month(), 2);
  EXPECT_EQ(third.get_year(), 2001);
}

// Loads the England world for each test and owns the competitions built on it. The tests keep
// plain pointers to the divisions; the registry slots hold the ownership, and TearDown deletes
// whatever is in them.
class EnglishLeagues : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(load_world_database(KV_ENGLAND_WORLD), 1);
    // A folder of its own: a division first looks for its saved table there, and the
    // process's temporary folder may hold one another test wrote.
    temp_env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    current_date.set(170, 2000);
    // The size comes from the loaded database, so this has to follow the load. The vector must not
    // be resized afterwards, because the global keeps a raw pointer to its storage.
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
  }
  void TearDown() override {
    // The competitions go before the database whose records they were built on. Each slot is
    // cleared at once, so the global list holds no pointer to a deleted competition while the
    // others are destroyed.
    for (COMP*& c : registry) {
      delete c;
      c = nullptr;
    }
    running_competitions = nullptr;
    running_competition_count = 0;
    free_world_database();
    reset_index_globals();
    current_date = DATE();
    temp_env.reset();
  }
  TempDir temp;
  std::unique_ptr<ScopedEnv> temp_env;
  // Changes one bit of England's activity and leaves the others alone. It has to be set before the
  // divisions are built: the Third Division's link to the one below depends on it.
  void set_extra_division(bool on) {
    NATION* england = &db_nations[idx::ENGLAND];
    if (on)
      england->activity = static_cast<uint8_t>(england->activity | NATION_EXTRA_DIVISION);
    else
      england->activity = static_cast<uint8_t>(england->activity & ~NATION_EXTRA_DIVISION);
  }
  // The record number is also the registry index. The constructor runs before the slot is filled,
  // so a division can't find itself in the registry while it is being built. An old pointer in the
  // slot is overwritten without a delete, so the slot must be empty.
  template <class T>
  T* make(int32_t record, int16_t year = 2000) {
    T* league = new T(year, comp_at(record));
    registry[static_cast<std::size_t>(record)] = league;
    return league;
  }
  void make_pyramid(bool conference) {
    set_extra_division(conference);
    // Cleared first because a second call without the conference would otherwise keep the pointer
    // of the previous pyramid, which may be deleted by then.
    conf = nullptr;
    prm = make<ENG_PRM>(idx::ENGLISH_PREMIER_DIVISION);
    first = make<ENG_FIRST>(idx::ENGLISH_FIRST_DIVISION);
    second = make<ENG_SECOND>(idx::ENGLISH_SECOND_DIVISION);
    third = make<ENG_THIRD>(idx::ENGLISH_THIRD_DIVISION);
    if (conference) conf = make<ENG_CONF>(idx::ENGLISH_CONFERENCE);
  }
  static std::vector<int32_t> clubs_of(int32_t division) {
    std::vector<int32_t> out;
    // The national teams' clubs sit at the end of the club table and are left out. The result is
    // in rising record order.
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].division == division) out.push_back(c);
    return out;
  }
  // The club at 1-based table position p.
  static int32_t at(LEAGUE* league, int p) {
    // Searches by the stored position, which counts from 0, so it works whatever order the rows
    // are in. Gives -1 when no row has that place.
    for (int i = 0; i < league->team_count; ++i)
      if (league->rows[i].position + 1 == p) return league->rows[i].club;
    return -1;
  }
  // Marks the outcomes a finished season gives, the rows in table order: the top places
  // promoted, the bottom ones relegated.
  static void finish(LEAGUE* league, int up, int down) {
    // With 24 clubs, 3 up and 3 down, places 1 to 3 are promoted and those above 24 - 3 = 21, so
    // 22 to 24, relegated. Passing 0 and 0 leaves every row without an outcome.
    for (int i = 0; i < league->team_count; ++i) {
      league->rows[i].position = static_cast<int8_t>(i);
      const int p = i + 1;
      league->rows[i].outcome = p <= up ? ROW_PROMOTED : p > league->team_count - down ? ROW_RELEGATED : ROW_OUTCOME_NONE;
    }
  }

  std::vector<COMP*> registry;
  ENG_PRM* prm = nullptr;
  ENG_FIRST* first = nullptr;
  ENG_SECOND* second = nullptr;
  ENG_THIRD* third = nullptr;
  ENG_CONF* conf = nullptr;
};

TEST_F(EnglishLeagues, EachDivisionFillsItsTableWithItsRulesPrizesAndTelevisionMoney) {
  BoxRecorder boxes;
  make_pyramid(true);
  EXPECT_EQ(boxes.count(), 0u);
  struct Case {
    ENG_LEAGUE* league;
    int clubs, rounds, top, playoff, bottom;
    int32_t step, tv_1999, tv_2000;
  };
  // The rounds follow from the clubs, who meet twice: 2 * (20 - 1) = 38, 2 * (24 - 1) = 46 and 2 *
  // (22 - 1) = 42.
  const Case cases[] = {
      {prm, 20, 38, 0, 0, 3, 250000, 5000000, 12000000},  {first, 24, 46, 2, 4, 3, 70000, 1000000, 2000000},
      {second, 24, 46, 2, 4, 4, 20000, 300000, 600000},   {third, 24, 46, 3, 4, 1, 10000, 200000, 400000},
      {conf, 22, 42, 1, 0, 3, 5000, 0, 0},
  };
  for (const Case& c : cases) {
    ENG_LEAGUE& l = *c.league;
    SCOPED_TRACE(l.rules.source);
    EXPECT_TRUE(l.complete);
    EXPECT_EQ(+l.team_count, c.clubs);
    EXPECT_EQ(l.calendar_count, c.rounds);
    EXPECT_EQ(+l.top_places, c.top);
    EXPECT_EQ(+l.top_playoff_places, c.playoff);
    EXPECT_EQ(+l.bottom_places, c.bottom);
    EXPECT_EQ(+l.ruling_body, 9);
    // The bottom club earns one step and each place above it one more, so the pot is the sum of 1
    // to n steps. For 20 clubs that is 210 steps of 250,000, or 52,500,000.
    EXPECT_EQ(l.prize_pot, c.step * c.clubs * (c.clubs + 1) / 2);
    EXPECT_EQ(l.tv_money(1999), c.tv_1999);
    EXPECT_EQ(l.tv_money(2000), c.tv_2000);
    EXPECT_NE(l.stats, nullptr);
  }
  // The premier champions earn 5,000,000 and the 20th club 250,000.
  EXPECT_EQ(prm->prize_pot / 210 * 20, 5000000);
  EXPECT_EQ(prm->min_capacity, 10000);
  EXPECT_EQ(first->min_capacity, -1);
  EXPECT_EQ(conf->min_capacity, 1000);
  EXPECT_EQ(conf->min_seated_capacity, 600);
  EXPECT_EQ(third->chain_next, idx::ENGLISH_CONFERENCE);
  EXPECT_EQ(prm->chain_next, idx::ENGLISH_FIRST_DIVISION);
  EXPECT_EQ(first->chain_prev, idx::ENGLISH_PREMIER_DIVISION);
}

TEST_F(EnglishLeagues, WithoutTheExtraDivisionTheThirdDivisionHasNoneBelow) {
  make_pyramid(false);
  EXPECT_EQ(third->chain_next, -1);
}

TEST_F(EnglishLeagues, NineteenPremierClubsFailTheConstructionWithOneReport) {
  const std::vector<int32_t> clubs = clubs_of(idx::ENGLISH_PREMIER_DIVISION);
  ASSERT_EQ(clubs.size(), 20u);
  // Moving one club down leaves 19, one short of the number the division requires.
  db_clubs[clubs.back()].division = idx::ENGLISH_FIRST_DIVISION;
  BoxRecorder boxes;
  prm = make<ENG_PRM>(idx::ENGLISH_PREMIER_DIVISION);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_FALSE(prm->complete);
  EXPECT_EQ(prm->stats, nullptr);
  EXPECT_EQ(prm->rows, nullptr);
  EXPECT_EQ(+prm->team_count, 0);
  EXPECT_FALSE(prm->is_complete(1, 1));
  // The object outlives its failed construction, so the daily and save calls must cope with null
  // rows and stats. The box count stays at the one report from the constructor.
  prm->daily_update(current_date, 1);
  prm->save_to_disk(1);  // an unfinished division writes nothing and does not fail
  EXPECT_EQ(boxes.count(), 1u);
}

// A background nation's records can name a division the world gives no club: it plays no
// edition, at the start or at any season change, and says nothing about it.
TEST_F(EnglishLeagues, ADivisionTheWorldGivesNoClubPlaysNoEditionAndReportsNothing) {
  set_extra_division(true);
  // No club at all is a different case from one too few: it leaves the division incomplete as
  // well, but without a box.
  for (int32_t c : clubs_of(idx::ENGLISH_CONFERENCE)) db_clubs[c].division = -1;
  BoxRecorder boxes;
  conf = make<ENG_CONF>(idx::ENGLISH_CONFERENCE);
  for (int season = 0; season < 2; ++season) {
    SCOPED_TRACE(season);
    EXPECT_FALSE(conf->complete);
    EXPECT_EQ(conf->rows, nullptr);
    // The year still moves on when no edition is played, so two changes take it from 2000 to 2002.
    conf->next_edition();
  }
  EXPECT_EQ(+conf->year, 2002);
  EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(EnglishLeagues, TheCalendarsPlaceTheHolidayRoundsByTheReferenceRound) {
  // 16 December 2000 is a Saturday (d = 16); in 1998 a Wednesday (nearest Saturday the 19th).
  struct Case {
    int16_t year;
    int days[4];
  };
  const Case cases[] = {{2000, {23, 26, 30, 1}}, {1998, {26, 28, 2, 5}}};
  make_pyramid(true);
  for (const Case& c : cases) {
    // The year is changed on divisions already built, so get_calendar has to work the dates out
    // from the current year when it is called.
    prm->year = first->year = c.year;
    for (ENG_LEAGUE* l : {static_cast<ENG_LEAGUE*>(prm), static_cast<ENG_LEAGUE*>(first)}) {
      const std::unique_ptr<STAGE_CALENDAR> table = l->get_calendar(-1);
      ASSERT_TRUE(table);
      // Indexes count from 0: the reference is round 18 in the premier division and round 23 in
      // the First Division. The four holiday rounds come straight after it, at 18 to 21 and 23 to
      // 26.
      const int reference = l == prm ? 17 : 22;
      for (int i = 0; i < 4; ++i) {
        const ROUND_RECORD& r = table->league_rounds[static_cast<std::size_t>(reference + 1 + i)];
        DATE d;
        d.set(r.day, static_cast<int16_t>(c.year + r.year_offset));
        EXPECT_EQ(d.get_day_of_month(), c.days[i]) << c.year << " " << l->rules.source << " " << i;
      }
    }
  }
  // Round 3 of the premier division has two extra slots; the Second Division none.
  const std::unique_ptr<STAGE_CALENDAR> top = prm->get_calendar(-1);
  // The slot list ends at the first FEATURED_END, so an end mark at index 2 means two slots in use
  // and one at index 0 means none.
  EXPECT_EQ(+top->league_rounds[2].slots[1].kind, 2);
  EXPECT_EQ(+top->league_rounds[2].slots[2].kind, FEATURED_END);
  const std::unique_ptr<STAGE_CALENDAR> lower = second->get_calendar(-1);
  EXPECT_EQ(+lower->league_rounds[2].slots[0].kind, FEATURED_END);
  // Stage -1 is the league itself and 0 the play-offs. The premier division has no play-offs, so
  // it gives null there.
  EXPECT_EQ(prm->get_calendar(0), nullptr);
  const std::unique_ptr<STAGE_CALENDAR> playoffs = third->get_calendar(0);
  ASSERT_TRUE(playoffs);
  EXPECT_EQ(playoffs->stage_code, 160);
  ASSERT_EQ(playoffs->cup_rounds.size(), 2u);
  EXPECT_EQ(+playoffs->cup_rounds[0].match_rules, 0x204);
  EXPECT_EQ(+playoffs->cup_rounds[1].venue_kind, 4);
}

TEST_F(EnglishLeagues, ThePlayOffsPairTheirPlacesAndTheWinnerGoesUpTheLosersStay) {
  make_pyramid(true);
  struct Case {
    ENG_PLAYOFF_DIVISION* league;
    int order[4];
  };
  // The places follow the automatic ones, lowest first, then highest. Two automatic places give 3
  // to 6, ordered 6, 3, 5, 4; the Third Division has three, which shifts every place by one.
  const Case cases[] = {{first, {6, 3, 5, 4}}, {second, {6, 3, 5, 4}}, {third, {7, 4, 6, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.league->rules.source);
    int order[4];
    c.league->playoff_positions(order);
    EXPECT_TRUE(std::equal(order, order + 4, c.order));
    BoxRecorder boxes;
    // Builds the play-off stage from the table as it stands, so the clubs expected below are read
    // from the same positions.
    c.league->advance_stage();
    EXPECT_EQ(boxes.count(), 0u);
    auto* stage = dynamic_cast<CUP_STAGE*>(c.league->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(+stage->team_count, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(+stage->cup_teams[i].club, at(c.league, c.order[i])) << i;
    c.league->advance_stage();  // beyond the last stage
    EXPECT_EQ(boxes.count(), 1u);
    // The winner is promoted; a loser (code 2) and a club without a code are reprieved.
    const CLUB* winner = club_at(at(c.league, c.order[0]));
    const CLUB* loser = club_at(at(c.league, c.order[1]));
    const CLUB* out = club_at(at(c.league, c.order[2]));
    // The codes passed in are cup results, and the division translates them into outcomes on its
    // own table rows. Here the lowest-placed play-off club is made the winner.
    c.league->record_staff_honours(winner, CUP_TEAM_WINNER, 0, nullptr, nullptr, 0);
    c.league->record_staff_honours(loser, CUP_TEAM_RUNNER_UP, 0, nullptr, nullptr, 0);
    c.league->record_staff_honours(out, CUP_TEAM_OUT, 0, nullptr, nullptr, 0);
    EXPECT_EQ(+c.league->find_row(winner)->outcome, ROW_PROMOTED);
    EXPECT_EQ(+c.league->find_row(loser)->outcome, ENG_ROW_REPRIEVED);
    EXPECT_EQ(+c.league->find_row(out)->outcome, ENG_ROW_REPRIEVED);
  }
}

TEST_F(EnglishLeagues, APlayOffPlacesHeadlineSaysTheClubWinsPromotion) {
  make_pyramid(true);
  const int32_t club = at(first, 1);
  COMP_TEXT text;
  ASSERT_EQ(first->club_fate_text(club, FATE_PLAYOFF_PLACE, 0, 0, nullptr, 0, 0, 0, 0, &text), 1);
  EXPECT_EQ(std::string(text.get_text()), std::string(db_clubs[club].short_name) + " win promotion");
  // The same text object is used again, and the exact comparison shows that the new headline
  // replaces the old one.
  ASSERT_EQ(first->club_fate_text(club, FATE_RELEGATION, 0, 0, nullptr, 0, 0, 0, 0, &text), 1);
  EXPECT_EQ(std::string(text.get_text()), std::string(db_clubs[club].short_name) + " relegated");
}

TEST_F(EnglishLeagues, TheSeasonChangeMovesClubsDownThePyramidAndExchangesWithThePool) {
  for (const bool conference : {true, false}) {
    SCOPED_TRACE(conference ? "with the conference" : "without");
    // The previous pass's divisions are deleted before the world is loaded again. This also
    // empties the slots for make and leaves the conference slot null in the second pass.
    for (COMP*& c : registry) {
      delete c;
      c = nullptr;
    }
    ASSERT_EQ(load_world_database(KV_ENGLAND_WORLD), 1);
    make_pyramid(conference);
    // The numbers must balance at every border, or a division would end with the wrong size: 3
    // down and 3 up, 3 and 3, 4 and 4, then 1 and 1 between the Third Division and the conference.
    finish(prm, 0, 3);
    finish(first, 3, 3);
    finish(second, 3, 4);
    finish(third, 4, 1);
    if (conf) finish(conf, 1, 3);
    // The clubs are noted before the season change, because the tables are filled anew for 2001
    // and the old places are lost.
    const int32_t prm_down = at(prm, 20), first_up = at(first, 1), third_down = at(third, 24);
    const int32_t conf_up = conf ? at(conf, 1) : -1, conf_down = conf ? at(conf, 22) : -1;
    // The pool is whatever lies below the lowest division in play: the lower division when the
    // conference runs, the conference's own clubs when it doesn't.
    const std::vector<int32_t> pool_before = clubs_of(conference ? idx::A_LOWER_DIVISION : idx::ENGLISH_CONFERENCE);
    BoxRecorder boxes;
    // One call on the top division carries the change through the whole pyramid; the others are
    // never called here, yet must reach 2001 too.
    prm->next_edition();
    EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
    for (ENG_LEAGUE* l : {static_cast<ENG_LEAGUE*>(prm), static_cast<ENG_LEAGUE*>(first),
                          static_cast<ENG_LEAGUE*>(second), static_cast<ENG_LEAGUE*>(third)}) {
      EXPECT_EQ(+l->year, 2001) << l->rules.source;
      EXPECT_TRUE(l->complete) << l->rules.source;
      EXPECT_EQ(+l->team_count, l->rules.clubs) << l->rules.source;
    }
    EXPECT_EQ(+db_clubs[prm_down].division, idx::ENGLISH_FIRST_DIVISION);
    EXPECT_EQ(+db_clubs[first_up].division, idx::ENGLISH_PREMIER_DIVISION);
    EXPECT_EQ(clubs_of(idx::ENGLISH_PREMIER_DIVISION).size(), 20u);
    EXPECT_EQ(clubs_of(idx::ENGLISH_FIRST_DIVISION).size(), 24u);
    EXPECT_EQ(clubs_of(idx::ENGLISH_SECOND_DIVISION).size(), 24u);
    EXPECT_EQ(clubs_of(idx::ENGLISH_THIRD_DIVISION).size(), 24u);
    // Holds in both passes: the club drops into the conference division even when that is just a
    // pool with no table.
    EXPECT_EQ(+db_clubs[third_down].division, idx::ENGLISH_CONFERENCE);
    if (conference) {
      EXPECT_EQ(+conf->year, 2001);
      EXPECT_EQ(+conf->team_count, 22);
      EXPECT_EQ(+db_clubs[conf_up].division, idx::ENGLISH_THIRD_DIVISION);
      EXPECT_EQ(+db_clubs[conf_down].division, idx::A_LOWER_DIVISION);
      EXPECT_EQ(clubs_of(idx::ENGLISH_CONFERENCE).size(), 22u);
      // The pool clubs that rise are chosen by the season change, so they are counted instead of
      // named. Three replace the three relegated from the conference; without it, one replaces the
      // club that left the Third Division.
      int moved_up = 0;
      for (int32_t c : pool_before) moved_up += db_clubs[c].division == idx::ENGLISH_CONFERENCE;
      EXPECT_EQ(moved_up, 3);
    } else {
      int moved_up = 0;
      for (int32_t c : pool_before) moved_up += db_clubs[c].division == idx::ENGLISH_THIRD_DIVISION;
      EXPECT_EQ(moved_up, 1);
    }
  }
}

// The season change renews each division's referees: the old ones of its pool retire.
TEST_F(EnglishLeagues, TheSeasonChangeRenewsEachDivisionsReferees) {
  // With no club promoted or relegated, the season change has no marked moves to carry out and the
  // test turns on the referees.
  make_pyramid(false);
  for (LEAGUE* l : {static_cast<LEAGUE*>(prm), static_cast<LEAGUE*>(first), static_cast<LEAGUE*>(second),
                    static_cast<LEAGUE*>(third)})
    finish(l, 0, 0);
  OFFICIALS_MANAGER officials(nullptr);
  officials_manager = &officials;
  DATE old;
  old.set(10, 1940);
  // Every official is made to be born in 1940, so a referee found afterwards with a birth year of
  // 1973 or later can't be one of the old ones unchanged.
  for (int32_t i = 0; i < db_official_count; ++i) std::memcpy(&db_officials[i].birth_date, &old, sizeof old);
  ASSERT_GT(officials.get_pool_size(comp_at(idx::ENGLISH_PREMIER_DIVISION)), 0);
  prm->next_edition();
  // The global pointed at a local object, so it is cleared before that object goes. The pools are
  // then read from the object directly.
  officials_manager = nullptr;
  for (int32_t division : {idx::ENGLISH_PREMIER_DIVISION, idx::ENGLISH_FIRST_DIVISION, idx::ENGLISH_THIRD_DIVISION}) {
    std::vector<OFFICIAL_SEASON> pool;
    // An empty pool would let the loop below pass without checking anyone, so it fails here.
    ASSERT_GT(officials.get_pool_records(comp_at(division), &pool), 0) << division;
    for (const OFFICIAL_SEASON& r : pool) {
      const int32_t referee = r.referee;
      DATE born;
      std::memcpy(&born, &db_officials[referee].birth_date, sizeof born);
      EXPECT_GE(born.get_year(), 1973) << division << " " << referee;
    }
  }
}

TEST_F(EnglishLeagues, TheCreatorMakesEightOrElevenCompetitionsByTheExtraDivision) {
  register_comp_hooks();
  ASSERT_TRUE(create_key_nation_table());
  for (const bool extra : {false, true}) {
    set_extra_division(extra);
    // Works on a copy of England's entry with its list cleared, so the creator's results are
    // written to the copy and the shared table keeps its own.
    KEY_NATION record;
    for (const KEY_NATION& k : key_nations)
      if (k.nation == idx::ENGLAND) record = k;
    record.comps = nullptr;
    ASSERT_EQ(create_english_comps(&record), 1);
    // The extra division adds three competitions, not one. The conference takes index 4, directly
    // behind the four divisions.
    EXPECT_EQ(record.comp_count, extra ? 11 : 8);
    ASSERT_NE(record.comps[0], nullptr);
    EXPECT_NE(dynamic_cast<ENG_PRM*>(record.comps[0]), nullptr);
    EXPECT_NE(dynamic_cast<ENG_THIRD*>(record.comps[3]), nullptr);
    if (extra) {
      EXPECT_NE(dynamic_cast<ENG_CONF*>(record.comps[4]), nullptr);
    }
    // The caller owns both the competitions and the array that holds them, so each pass frees the
    // objects first and the array after.
    for (int i = 0; i < record.comp_count; ++i) delete record.comps[i];
    delete[] record.comps;
    record.comps = nullptr;
  }
}

}  // namespace
