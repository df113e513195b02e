// The Irish and Northern Irish divisions: calendars and Christmas rounds, table fill and
// prizes, the play-off both ways and the season change, the projected places stored,
// and the Irish premier division's kept schedule positions across editions and saves.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/fixture.h"
#include "comp/irish_shared.h"
#include "comp/leagues/ire_first.h"
#include "comp/leagues/ire_prm.h"
#include "comp/leagues/nir_first.h"
#include "comp/leagues/nir_prm.h"
#include "platform/comp_text.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "tests/comp/irish_world.h"

namespace {

using namespace eng_cal;

// A round stores a day and a year offset relative to the season's starting year, so a round after
// New Year carries offset 1: with year 2000 it resolves to a date in 2001. The index is
// zero-based, so round 21 is index 20.
DATE round_day(const std::vector<ROUND_RECORD>& calendar, int i, int year) {
  DATE d;
  d.set(calendar[static_cast<std::size_t>(i)].day, year + calendar[static_cast<std::size_t>(i)].year_offset);
  return d;
}

TEST(IrishCalendars, TheChristmasRoundFollowsTheWeekdayOf26December) {
  struct Case {
    int year;  // 26 December a Sunday, Monday, Tuesday, Wednesday
    int day, weekday, slot;
  };
  // Each row moves 26 December on by one weekday. In 2004 it is a Sunday and the round stays on
  // it. In 2005 and 2006 it is a Monday and a Tuesday, so the round goes back to the Wednesday
  // evening before, the 21st and the 20th. In 2007 it is a Wednesday and the round falls on Sunday
  // the 23rd.
  const Case cases[] = {{2004, 26, ENG_SUN, AFT}, {2005, 21, ENG_WED, EVE}, {2006, 20, ENG_WED, EVE},
                        {2007, 23, ENG_SUN, AFT}};
  for (const Case& c : cases)
    for (const bool first : {false, true}) {
      const auto table = ire_league_calendar(c.year, first);
      ASSERT_EQ(table->league_rounds.size(), first ? 36u : 33u);
      // The Christmas round sits one index later in the first division, whose list is three rounds
      // longer; index 1, checked below, is a midweek round ahead of it.
      const int i = first ? 19 : 18;
      const DATE d = round_day(table->league_rounds, i, c.year);
      EXPECT_EQ(d.get_month(), DEC) << c.year;
      EXPECT_EQ(d.get_day_of_month(), c.day) << c.year;
      EXPECT_EQ(d.get_weekday(), c.weekday) << c.year;
      // The unary plus makes a plain integer value of the field, so gtest compares and prints a
      // number even where the field is a narrow type.
      EXPECT_EQ(+table->league_rounds[static_cast<std::size_t>(i)].time_slot, c.slot) << c.year;
    }
  // The first division's extra midweek rounds.
  const auto first = ire_league_calendar(2000, true);
  EXPECT_EQ(round_day(first->league_rounds, 1, 2000).get_weekday(), ENG_TUE);
  EXPECT_EQ(+first->league_rounds[1].time_slot, EVE);
  EXPECT_EQ(round_day(first->league_rounds, 35, 2000).get_year(), 2001);
}

TEST(IrishCalendars, TheNorthernIrishChristmasBlockAndLateRoundsFollowTheirWeekdays) {
  struct Case {
    int year;  // 16 December a Saturday (d 16), a Wednesday (d 19)
    int day21, weekday21, day22, weekday22;
  };
  // The order of the two weekdays flips with the year: in 2000 the block runs Saturday 23 then
  // Wednesday 27, in 2009 Wednesday 23 then Saturday 26.
  const Case cases[] = {{2000, 23, ENG_SAT, 27, ENG_WED}, {2009, 23, ENG_WED, 26, ENG_SAT}};
  for (const Case& c : cases) {
    const auto table = nir_league_calendar(c.year, ENG_SAT);
    ASSERT_EQ(table->league_rounds.size(), 36u);
    const DATE r21 = round_day(table->league_rounds, 20, c.year), r22 = round_day(table->league_rounds, 21, c.year);
    EXPECT_EQ(r21.get_day_of_month(), c.day21) << c.year;
    EXPECT_EQ(r21.get_weekday(), c.weekday21) << c.year;
    EXPECT_EQ(r22.get_day_of_month(), c.day22) << c.year;
    EXPECT_EQ(r22.get_weekday(), c.weekday22) << c.year;
  }
  // The second argument sets the weekday of the ordinary rounds only. Index 22 follows it, while
  // index 21 in the Christmas block and the late round at index 32 stay on Wednesday in both
  // calendars.
  const auto premier = nir_league_calendar(2000, ENG_SAT), first = nir_league_calendar(2000, ENG_SUN);
  EXPECT_EQ(round_day(premier->league_rounds, 22, 2000).get_weekday(), ENG_SAT);
  EXPECT_EQ(round_day(first->league_rounds, 22, 2000).get_weekday(), ENG_SUN);
  EXPECT_EQ(round_day(first->league_rounds, 21, 2000).get_weekday(), ENG_WED);  // still the block
  EXPECT_EQ(round_day(premier->league_rounds, 32, 2000).get_weekday(), ENG_WED);
  EXPECT_EQ(round_day(first->league_rounds, 32, 2000).get_weekday(), ENG_WED);
}

class IrishLeagues : public IrishWorld {
 protected:
  void make_ireland() {
    ire_prm = make<IRE_PRM>(idx::IRISH_PREMIER_DIVISION);
    ire_first = make<IRE_FIRST>(idx::IRISH_FIRST_DIVISION);
  }
  void make_northern_ireland() {
    nir_prm = make<NIR_PRM>(idx::NORTHERN_IRELAND_PREMIER_DIVISION);
    nir_first = make<NIR_FIRST>(idx::NORTHERN_IRELAND_FIRST_DIVISION);
  }
  // Returns the filled entries as club to place; a club of -1 marks an empty entry and is left
  // out. Because the map is keyed by club, its size counts distinct clubs, so a size of 10 also
  // shows that no club holds two entries.
  static std::map<int32_t, int> kept(const IRE_PRM* prm) {
    std::map<int32_t, int> out;
    for (const IRE_PRM::KEPT_POSITION& k : prm->kept_positions)
      if (k.club != -1) out[k.club] = k.position;
    return out;
  }
  // Null until one of the make helpers runs. Tests that call TearDown and SetUp in their body must
  // call the helper again, since those calls leave these pointers at the old objects.
  IRE_PRM* ire_prm = nullptr;
  IRE_FIRST* ire_first = nullptr;
  NIR_PRM* nir_prm = nullptr;
  NIR_FIRST* nir_first = nullptr;
};

TEST_F(IrishLeagues, EachDivisionFillsItsTableWithItsRulesAndPrizes) {
  BoxRecorder boxes;
  make_ireland();
  make_northern_ireland();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  struct Case {
    IRISH_LEAGUE* league;
    int clubs, meetings, rounds, subs, body;
    int32_t pot;
    int8_t prize_mode, squad_numbers;
    int32_t first_prize, last_prize;
  };
  // Rounds are clubs less one, times meetings: 11 x 3 = 33 and 9 x 4 = 36.
  const Case cases[] = {
      {ire_prm, 12, 3, 33, 5, 16, 2340000, 1, 0, 360000, 30000}, {ire_first, 10, 4, 36, 5, 16, 0, PRIZE_NONE, 2, 0, 0},
      {nir_prm, 10, 4, 36, 3, 36, 27500, 1, 0, 5000, 500},       {nir_first, 10, 4, 36, 3, 36, 16500, 1, 2, 3000, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.league->rules.source);
    ASSERT_TRUE(c.league->complete);
    EXPECT_EQ(+c.league->team_count, c.clubs);
    EXPECT_EQ(+c.league->round_count, c.meetings);
    EXPECT_EQ(c.league->calendar.size(), static_cast<std::size_t>(c.rounds));
    c.league->compute_match_rounds();
    EXPECT_EQ(+c.league->match_rounds, c.rounds);
    EXPECT_EQ(+c.league->subs_named, c.subs);
    EXPECT_EQ(+c.league->ruling_body, c.body);
    EXPECT_EQ(+c.league->tie_breaks[2], TIE_BREAK_HEAD_TO_HEAD);
    EXPECT_EQ(c.league->prize_pot, c.pot);
    EXPECT_EQ(+c.league->prize_mode, c.prize_mode);
    // The mask yields 2 or 0, not 1 or 0, which is why the table's column holds 2 for the
    // divisions with the bit set.
    EXPECT_EQ(c.league->squad_rules & 0x02, c.squad_numbers);
    if (c.pot) {
      // The pot is split into shares by place, with one share for the last club and as many shares
      // as there are clubs for the first. Twelve clubs make 78 shares: 2340000 / 78 = 30000 for
      // the last and 12 x 30000 = 360000 for the first. A division without a pot is skipped.
      const int32_t unit = c.pot / (c.clubs * (c.clubs + 1) / 2);
      EXPECT_EQ(unit * c.clubs, c.first_prize);
      EXPECT_EQ(unit, c.last_prize);
    }
  }
  EXPECT_EQ(+ire_prm->league_flags, 0x103);
  EXPECT_EQ(ire_prm->chain_next, idx::IRISH_FIRST_DIVISION);
  EXPECT_EQ(nir_first->chain_prev, idx::NORTHERN_IRELAND_PREMIER_DIVISION);
}

TEST_F(IrishLeagues, ElevenPremierClubsFailTheConstructionWithOneReport) {
  // The clubs have to be thinned before the division is made, because the table is filled during
  // construction.
  thin(idx::IRISH_PREMIER_DIVISION);
  BoxRecorder boxes;
  ire_prm = make<IRE_PRM>(idx::IRISH_PREMIER_DIVISION);
  EXPECT_EQ(boxes.count(), 1u);
  // A failed construction still hands back an object, so callers have to look at complete before
  // touching rows, which stays null.
  EXPECT_FALSE(ire_prm->complete);
  EXPECT_EQ(ire_prm->rows, nullptr);
}

TEST_F(IrishLeagues, ThePlayOffDecidesWhoMovesBothWays) {
  struct Case {
    bool northern, lower_wins;
    // The down column is the automatic relegations plus one if the lower club wins: 2 + 1 = 3 or 2
    // for Ireland, 1 + 1 = 2 or 1 for Northern Ireland.
    int lower_place, premier_place, down;  // clubs going down, as many as go up
  };
  const Case cases[] = {{false, true, 3, 10, 3}, {false, false, 3, 10, 2}, {true, true, 2, 9, 2}, {true, false, 2, 9, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.northern ? "northern" : "irish") + (c.lower_wins ? ", lower wins" : ", premier wins"));
    // Every case needs an unplayed world. gtest has already run SetUp once, so the world is torn
    // down before it is set up again. The macro stops the test on a fatal failure inside these
    // calls, which would otherwise only return from the call itself.
    ASSERT_NO_FATAL_FAILURE(TearDown());
    ASSERT_NO_FATAL_FAILURE(SetUp());
    IRISH_PREMIER* prm = nullptr;
    IRISH_PLAYOFF_DIVISION* first = nullptr;
    if (c.northern) {
      make_northern_ireland();
      prm = nir_prm;
      first = nir_first;
      finish(prm, {{1, ROW_CHAMPIONS}, {9, ROW_RELEGATION_PLAYOFF}, {10, ROW_RELEGATED}});
      finish(first, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTION_PLAYOFF}});
    } else {
      make_ireland();
      prm = ire_prm;
      first = ire_first;
      finish(prm, {{1, ROW_CHAMPIONS}, {10, ROW_RELEGATION_PLAYOFF}, {11, ROW_RELEGATED}, {12, ROW_RELEGATED}});
      finish(first, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}, {3, ROW_PROMOTION_PLAYOFF}});
    }
    // Both clubs are looked up now, while the finished tables still stand; the season change below
    // moves clubs between the divisions.
    const CLUB* lower = club_at(at(first, c.lower_place));
    const CLUB* upper = club_at(at(prm, c.premier_place));
    BoxRecorder boxes;
    // The lower division owns the play-off, so it is the one advanced. It takes its own club as
    // the first team and the premier club as the second.
    first->advance_stage();
    auto* stage = dynamic_cast<CUP_STAGE*>(first->get_stage(0));
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(+stage->cup_teams[0].club, +lower->id);
    EXPECT_EQ(+stage->cup_teams[1].club, +upper->id);
    EXPECT_EQ(+stage->rounds[0].round_code, 160);
    EXPECT_EQ(+stage->rounds[0].legs, 2);
    EXPECT_EQ(+stage->rounds[0].days_between, c.northern ? 7 : 2);
    const CLUB* winner = c.lower_wins ? lower : upper;
    const CLUB* loser = c.lower_wins ? upper : lower;
    // No match is played here: these two calls are what tells the divisions who won, so they must
    // come before next_edition. Each returns the division the club played this season in, not the
    // one it is about to join.
    EXPECT_EQ(first->record_staff_honours(winner, CUP_TEAM_WINNER, 0, nullptr, nullptr, 0),
              c.lower_wins ? first->record_id : prm->record_id);
    EXPECT_EQ(first->record_staff_honours(loser, CUP_TEAM_RUNNER_UP, 0, nullptr, nullptr, 0),
              c.lower_wins ? prm->record_id : first->record_id);
    // Copied before the season change, because next_edition rewrites the clubs' division fields
    // that the count below compares.
    const std::vector<int32_t> premier_before = clubs_of(prm->record_id);
    // Called on the premier division alone, yet it moves the whole pair on: the first division's
    // year, table and stage index are checked afterwards as well.
    prm->next_edition();
    EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
    int down = 0;
    for (int32_t club : premier_before) down += db_clubs[club].division == first->record_id;
    EXPECT_EQ(down, c.down);
    // The division is back at its full size, so as many clubs came up as went down.
    EXPECT_EQ(clubs_of(prm->record_id).size(), static_cast<std::size_t>(prm->rules.clubs));
    EXPECT_EQ(+winner->division, prm->record_id);
    EXPECT_EQ(+loser->division, first->record_id);
    EXPECT_EQ(+prm->year, 2001);
    EXPECT_EQ(+first->year, 2001);
    EXPECT_TRUE(first->complete);
    EXPECT_EQ(first->last_stage, -1);
  }
}

TEST_F(IrishLeagues, APlayOffNeverBuiltCountsAsCompleteSoTheSeasonChanges) {
  make_ireland();
  finish(ire_prm, {{1, ROW_CHAMPIONS}, {11, ROW_RELEGATED}, {12, ROW_RELEGATED}});  // no tenth in the play-off
  finish(ire_first, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}, {3, ROW_PROMOTION_PLAYOFF}});
  BoxRecorder boxes;
  ire_first->advance_stage();
  EXPECT_EQ(boxes.count(), 0u);
  // The stage index moves from -1 to 0 although nothing was built, so a null stage at a reached
  // index has to count as finished. Otherwise the chain would never be complete.
  EXPECT_EQ(ire_first->last_stage, 0);
  EXPECT_EQ(ire_first->stages[0], nullptr);
  EXPECT_TRUE(ire_first->is_complete(1, 1));
  EXPECT_TRUE(ire_prm->is_chain_complete());
  // Without a first-division play-off club the play-off is reported and not built.
  ASSERT_NO_FATAL_FAILURE(TearDown());
  ASSERT_NO_FATAL_FAILURE(SetUp());
  make_ireland();
  // The reverse case: the premier side has its play-off club and the first division has none. This
  // one is reported, whereas the missing premier club above passed silently. The recorder spans
  // both halves, so the count goes from 0 to 1.
  finish(ire_prm, {{10, ROW_RELEGATION_PLAYOFF}});
  finish(ire_first, {});
  ire_first->advance_stage();
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_TRUE(ire_first->is_complete(1, 1));
}

TEST_F(IrishLeagues, ThePlayOffHeadlinesFollowTheDivisionTheNewsCarries) {
  make_ireland();
  const int32_t club = at(ire_first, 3);
  FIXTURE f{};
  f.round_code = 164;
  struct Case {
    int fate;
    int32_t division;
    const char* text;
  };
  // One first-division club serves all three rows, which shows that the wording depends on the
  // division passed in and not on the club's own. The same winner "wins promotion" in one
  // division's news and "avoids relegation" in the other's.
  const Case cases[] = {{CUP_TEAM_WINNER, idx::IRISH_FIRST_DIVISION, " win promotion"},
                        {CUP_TEAM_WINNER, idx::IRISH_PREMIER_DIVISION, " avoid relegation"},
                        {CUP_TEAM_RUNNER_UP, idx::IRISH_PREMIER_DIVISION, " relegated"}};
  for (const Case& c : cases) {
    COMP_TEXT text;
    ASSERT_EQ(ire_first->club_fate_text(club, c.fate, 0, 0, &f, 0, c.division, 0, 0, &text), 1);
    EXPECT_EQ(std::string(text.get_text()), std::string(db_clubs[club].short_name) + c.text);
  }
}

TEST_F(IrishLeagues, TheProjectedPlacesAreStoredWithEachClassesChanges) {
  make_ireland();
  make_northern_ireland();
  struct Case {
    IRISH_LEAGUE* league;  // whose entry is read
    IRISH_LEAGUE* called;
    // A positive place is looked up in the division that is called, a negative one in the division
    // whose entry is read: -10 means tenth in the premier division, though the call goes to the
    // first division.
    int stage, place;
    uint8_t in[3], out[3];
  };
  // At stage -1 the bytes shift by at most one: 9, 9, 9 becomes 9, 8, 10. At stage 0 play-off
  // places turn into league places: for the Irish premier club 1 becomes 10 and 2 becomes 12,
  // while 3 is kept.
  const Case cases[] = {
      {ire_prm, ire_prm, -1, 1, {10, 10, 10}, {10, 10, 11}},
      {nir_prm, nir_prm, -1, 1, {9, 9, 9}, {9, 8, 10}},
      {ire_first, ire_first, -1, 1, {3, 3, 3}, {3, 2, 4}},
      {nir_first, nir_first, -1, 1, {2, 2, 2}, {2, 1, 3}},
      {ire_first, ire_first, 0, 3, {1, 2, 2}, {2, 4, 4}},    // a first-division club in the play-off
      {ire_prm, ire_first, 0, -10, {1, 2, 3}, {10, 12, 3}},  // a premier club
      {nir_prm, nir_first, 0, -9, {1, 2, 2}, {8, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.called->rules.source) + " stage " + std::to_string(c.stage));
    const CLUB* club = club_at(c.place > 0 ? at(c.called, c.place) : at(c.league, -c.place));
    c.called->set_team_outcome(club, c.stage, c.in[0], c.in[1], c.in[2]);
    // For a premier club in the play-off the entry must turn up in the premier division's
    // statistics, even though the first division made the call.
    const COMP_STATS_TEAM* entry = c.league->stats->find_team(club);
    ASSERT_NE(entry, nullptr);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(+entry->outcome[b], c.out[b]) << b;
  }
}

TEST_F(IrishLeagues, TheKeptPositionsCarryOverEditionsAndReuseADepartedClubsEntry) {
  make_ireland();
  std::map<int32_t, int> before = kept(ire_prm);
  // Ten entries for twelve clubs, so two clubs in the table hold none. Places are zero-based, 0 to
  // 11.
  ASSERT_EQ(before.size(), 10u);
  for (const auto& [club, place] : before) {
    EXPECT_NE(ire_prm->find_row(club_at(club)), nullptr);
    EXPECT_LT(place, 12);
  }
  // The bottom club goes down and the first division's champions come up.
  finish(ire_prm, {{12, ROW_RELEGATED}});
  finish(ire_first, {{1, ROW_CHAMPIONS}});
  int32_t departed = at(ire_prm, 12);
  if (!before.count(departed)) {
    // Make the departing club one that holds an entry.
    departed = before.begin()->first;
    // Rewrites the outcome of all twelve rows, so that the chosen club is the only one marked as
    // relegated.
    for (int i = 0; i < 12; ++i)
      ire_prm->rows[i].outcome = ire_prm->rows[i].club == departed ? ROW_RELEGATED : ROW_OUTCOME_NONE;
  }
  BoxRecorder boxes;
  ire_prm->next_edition();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  const std::map<int32_t, int> after = kept(ire_prm);
  EXPECT_EQ(after.size(), 10u);
  EXPECT_EQ(after.count(departed), 0u);
  for (const auto& [club, place] : before)
    if (club != departed) {
      ASSERT_EQ(after.count(club), 1u) << club;
      EXPECT_EQ(after.at(club), place) << club;
    }
  // Exactly one holder is new, having taken over the departed club's entry. The other nine keep
  // both their entry and their place.
  int reused = 0;
  for (const auto& [club, place] : after) reused += before.count(club) == 0;
  EXPECT_EQ(reused, 1);
}

TEST_F(IrishLeagues, TheKeptPositionsGoThroughASaveAndAreChecked) {
  TempDir temp;
  // Declared after the temporary directory and so destroyed before it: the variable is restored
  // while the directory still exists.
  ScopedEnv env("KV3_TEMP", temp.path());
  make_ireland();
  const std::map<int32_t, int> saved = kept(ire_prm);
  ire_prm->save_to_disk(1);
  IRE_PRM* loaded = make<IRE_PRM>(idx::IRISH_PREMIER_DIVISION);
  EXPECT_EQ(kept(loaded), saved);
  // The 50-byte block: a short one fails; a club outside the world or a place outside
  // the table empties its entry.
  const std::string path = temp.file("own.bin");
  // Writes ten entries of a 4-byte club and a 1-byte place, 50 bytes without padding. Entry i
  // holds club i at place i, except that entry 0 takes the given club and entry 1 the given place,
  // so the two checks hit different entries. The file is resized only after closing, when the
  // buffered bytes have been written out.
  auto write_block = [&](std::size_t bytes, int32_t bad_club, uint8_t bad_place) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    for (int i = 0; i < IRE_KEPT_POSITIONS; ++i) {
      const int32_t club = i == 0 ? bad_club : i;
      const uint8_t place = i == 1 ? bad_place : static_cast<uint8_t>(i);
      std::fwrite(&club, 4, 1, f);
      std::fwrite(&place, 1, 1, f);
    }
    std::fclose(f);
    std::filesystem::resize_file(path, bytes);
  };
  auto read_block = [&]() {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    const int ok = loaded->load_own_fields(f);
    std::fclose(f);
    return ok;
  };
  // Club 0 and place 1 are what the pattern would hold anyway, so this block is wholly valid.
  write_block(50, 0, 1);
  EXPECT_EQ(read_block(), 1);
  EXPECT_EQ(kept(loaded).size(), 10u);
  // One byte short: the last entry loses its place, and the load returns 0.
  write_block(49, 0, 1);
  EXPECT_EQ(read_block(), 0);
  // Place 12 is the first value beyond a twelve-club table. Bad entries do not fail the load; they
  // are emptied one by one, leaving entries 2 to 9.
  write_block(50, 9999999, 12);
  EXPECT_EQ(read_block(), 1);
  EXPECT_EQ(loaded->kept_positions[0].club, -1);
  EXPECT_EQ(loaded->kept_positions[1].club, -1);
  EXPECT_EQ(kept(loaded).size(), 8u);
}

}  // namespace
