// Competition statistics: synthetic fixtures fill the team and player tables and the two
// record books; editions are settled, archived and carried over; the block round-trips.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "comp_world.h"
#include "game/comp_creators.h"
#include "match/match_record.h"
#include "news/media.h"
#include "news/news.h"
#include "platform/comp_text.h"
#include "platform/file_llist.h"
#include "platform/textutil.h"
#include "support/temp_dir.h"

namespace {

// Each test gets a league of six clubs dated mid-2001 and a fresh COMP_STATS. Most tests feed
// hand-made fixtures through add_fixture_result, then compare the tables, the two record books,
// the flags and the texts with results worked out by hand. The unary plus before many members
// turns the value into a plain number for the comparison and its message.
class Stats : public CompWorld {
 protected:
  // The statistics take the league in their constructor and the league points back at them, so the
  // league is built, dated and entered first, and the back pointer is set last. The day is counted
  // from 0: set(9, 2001) is 10 January in the tests below, so day 200 is 20 July.
  void SetUp() override {
    CompWorld::SetUp();
    current_date.set(200, 2001);
    league = std::make_unique<TestLeague>(kLeague, 6);  // its first row's club plays in it
    league->year = 2001;
    enter(league.get());
    stats = std::make_unique<COMP_STATS>(league.get());
    league->stats = stats.get();
  }
  // league->stats is a plain pointer to an object this class owns, so it is cleared before the
  // statistics are destroyed and the league does not go down holding a dangling pointer. The match
  // store is a global that one test allocates; deleting it when it is null does nothing.
  void TearDown() override {
    league->stats = nullptr;
    stats.reset();
    league.reset();
    delete match_stats_store;
    match_stats_store = nullptr;
    CompWorld::TearDown();
  }

  // A stadium of -2 stands for the home club's own ground, which leaves every other value free to
  // name another one. The date is taken from current_date, so a fixture must be made before the
  // day moves on. Round index 0x103 shows up as last_round 3 in a player's entry, its low byte.
  FIXTURE fixture(int home, int away, int hg, int ag, int stadium = -2) {
    FIXTURE f = new_fixture();
    f.comp_id = league->record_id;
    f.home_id = home;
    f.away_id = away;
    f.stadium_id = stadium == -2 ? home : stadium;
    f.day = static_cast<int16_t>(current_date.get_day_of_year());
    f.year = static_cast<int16_t>(current_date.get_year());
    f.round_index = 0x103;
    f.home_goals = static_cast<uint8_t>(hg);
    f.away_goals = static_cast<uint8_t>(ag);
    return f;
  }
  // A full match of 90 minutes with no one on the team sheets. Tests that need players add them
  // with put; without them a game fills the team tables and the match records alone.
  static MATCH_RECORD record(int attendance = 10000) {
    MATCH_RECORD m;
    init_match_record(m);
    m.attendance = attendance;
    m.minute = 90;
    m.quick = 0;
    return m;
  }
  // Fills one team sheet slot and returns a reference into the caller's record, so the test can
  // add goals, cards or minutes afterwards. Slots from SHEET_STARTERS on count as substitutes and
  // come on at 60 unless the test changes it.
  static TEAM_SHEET_ENTRY& put(MATCH_RECORD& m, int side, int slot, int person) {
    TEAM_SHEET_ENTRY& e = m.sheets[side].entries[slot];
    e.person = person;
    e.player = person;  // the world's people play under their own index
    e.rating = 7;
    if (slot >= SHEET_STARTERS) e.minute_on = 60;
    return e;
  }
  // One played game, the day moving on after it.
  void play(int home, int away, int hg, int ag, int16_t home_points = 0, int16_t away_points = 0) {
    // The points stay 0 unless a test passes them, so the points record remains empty in most
    // tests. An ASSERT that fails here leaves only this helper, not the test that called it.
    const FIXTURE f = fixture(home, away, hg, ag);
    const MATCH_RECORD m = record();
    ASSERT_EQ(stats->add_fixture_result(&f, &m, home_points, away_points), 1);
    current_date = current_date.add_days(1);
  }
  std::string text_of(const COMP_TEXT& t) { return t.get_text() ? t.get_text() : ""; }
  std::string record_text(const RECORD_BOOK& book, int kind) {
    COMP_TEXT t;
    EXPECT_EQ(stats->record_text(&book, kind, &t), 1);
    return text_of(t);
  }
  // Returns the entry inside the teams table, or null for a club without one. Entries move when
  // the table is sorted, so the tests look a club up again after further games instead of holding
  // on to the pointer.
  COMP_STATS_TEAM* team(int c) { return stats->find_team(club(c)); }

  std::unique_ptr<TestLeague> league;
  std::unique_ptr<COMP_STATS> stats;
};

}  // namespace

TEST_F(Stats, FormsByVenueAndTheirTexts) {
  play(0, 1, 2, 0);  // W at home
  play(2, 0, 1, 0);  // L away
  play(0, 3, 0, 0);  // goalless draw at home
  play(4, 0, 1, 3);  // W away
  play(0, 5, 2, 2);  // score draw at home
  const COMP_STATS_TEAM* t = team(0);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(+t->games, 5);
  EXPECT_EQ(+t->home_games, 3);
  // Newest game first: 2 is a score draw, 3 a win, 1 a goalless draw and -3 a defeat. Their sum, 2
  // + 3 + 1 - 3 + 3 = 6, is the value that statistic 3 sorts by.
  const int8_t form[5] = {2, 3, 1, -3, 3};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(+t->form[i], form[i]) << i;
  EXPECT_EQ(stats->team_entry_value(t, 3), 6);
  // Statistic 4 adds up the home games alone, 3 + 1 + 2 = 6, and statistic 5 the away ones, -3 + 3
  // = 0.
  EXPECT_EQ(stats->team_entry_value(t, 4), 6);
  EXPECT_EQ(stats->team_entry_value(t, 5), 0);
  char out[60];
  ASSERT_EQ(stats->team_stat_text(t, 3, out, sizeof out, 0), 1);
  // The text runs the other way from the form array, oldest game first, and separates the draws: D
  // is goalless, X has goals.
  EXPECT_STREQ(out, "WLDWX");
  ASSERT_EQ(stats->team_stat_text(t, 2, out, sizeof out, 0), 1);
  EXPECT_STREQ(out, "10000");
  EXPECT_EQ(stats->team_entry_value(t, 2), 10000);
  // Statistic 10 is goals scored, 2 + 0 + 0 + 3 + 2 = 7, and statistic 11 goals conceded, 0 + 1 +
  // 0 + 1 + 2 = 4.
  EXPECT_EQ(stats->team_entry_value(t, 10), 7);
  EXPECT_EQ(stats->team_entry_value(t, 11), 4);
  // Three games, newest first a win, a defeat and a goalless draw: oldest first D L W.
  play(1, 2, 0, 0);
  play(3, 1, 2, 0);
  play(1, 4, 1, 0);
  ASSERT_EQ(stats->team_stat_text(team(1), 3, out, sizeof out, 0), 1);
  // The leading L is club 1's defeat at club 0 in the very first game, ahead of the three just
  // played.
  EXPECT_STREQ(out, "LDLW");
  const COMP_STATS_TEAM* away_only = team(4);
  ASSERT_EQ(stats->team_stat_text(away_only, 4, out, sizeof out, 0), 1);
  // Club 4 has lost twice, 1-3 at home and 0-1 away; the home form shows only the first. An
  // unknown statistic number then answers 0 and raises one box.
  EXPECT_STREQ(out, "L");
  BoxRecorder boxes;
  EXPECT_EQ(stats->team_stat_text(away_only, 20, out, sizeof out, 0), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(Stats, RunsAreCarriedIntoTheNextEdition) {
  const DATE first = current_date;
  for (int k = 0; k < 5; ++k) play(1, 2, 1, 0);
  EXPECT_EQ(+team(1)->runs[RUN_WON].count, 5);
  EXPECT_TRUE(team(1)->runs[RUN_WON].from.same_day_as(first));
  EXPECT_EQ(+team(2)->runs[RUN_LOST].count, 5);
  EXPECT_EQ(+team(2)->runs[RUN_WINLESS].count, 5);
  // Starting an edition empties the teams table but puts the runs of both clubs aside in carried.
  // A club picks its runs up with its first game of the new edition, which is why
  // carried_remaining falls from 2 to 1 when club 1 plays, and its run goes on from 5 to 6 with
  // the old starting date.
  ASSERT_EQ(stats->start_new_edition(1), 1);
  EXPECT_TRUE(stats->teams.empty());
  EXPECT_EQ(stats->carried.size(), 2u);
  EXPECT_EQ(+stats->carried_remaining, 2);
  play(1, 4, 2, 1);
  const COMP_STATS_TEAM* t = team(1);
  EXPECT_EQ(+t->runs[RUN_WON].count, 6);
  EXPECT_TRUE(t->runs[RUN_WON].from.same_day_as(first));
  // play has already moved the date on by one day, so the last game of the run was yesterday.
  EXPECT_TRUE(t->runs[RUN_WON].to.same_day_as(current_date.subtract_days(1)));
  EXPECT_EQ(+team(4)->runs[RUN_LOST].count, 1);  // nothing carried for a newcomer
  // Club 2 has not played: its runs wait until the next edition frees them.
  EXPECT_EQ(+stats->carried_remaining, 1);
  stats->start_new_edition(1);
  // The two are now clubs 1 and 4, the ones that played in the edition just closed. Club 2's
  // unused runs are gone.
  EXPECT_EQ(stats->carried.size(), 2u);  // this edition's clubs now
}

// A run of twelve league games ended tells the press: an unbeaten run by a defeat (club story
// 80), a winless one by a win (81). With every draw answered 0 the story runs and, as clubs
// below 5,000 are told of in their division, reaches the seat's manager whether the club is
// his or another of the division, its text built whole.
TEST_F(Stats, ARunEndedAfterTwelveGamesIsAClubStoryForTheDivision) {
  // The managers need non-player records of their own, because the story is addressed to a
  // manager. Staff 44 and 45 are linked to clubs 0 and 1 and have their player link removed.
  allocate_table(db_non_players, kClubs);
  db_non_player_count = kClubs;
  for (int c = 0; c < 2; ++c) {
    STAFF& manager = db_staff[44 + c];  // outside the squads
    manager.player_data = NO_LINK;
    manager.non_player_data = c;
    manager.club = c;
    db_non_players[c].id = c;
  }
  db_clubs[1].manager = 45;
  // Whatever ends the test, the press and the script go with it.
  struct Cleanup {
    // The destructor also runs when an ASSERT leaves the test early, so neither the global script
    // pointer nor the media outlives the test.
    ~Cleanup() {
      set_random_script(nullptr);
      destroy_media();
    }
  } cleanup;
  struct Case {
    const char* what;
    int club;
    int run_home_goals, run_away_goals;  // each of the twelve games, the club at home
    int last_home_goals, last_away_goals;
    int kind;
  };
  const Case cases[] = {
      {"his club's unbeaten run lost", 0, 1, 1, 0, 2, 80},
      {"his club's winless run won", 0, 0, 1, 3, 0, 81},
      {"another club's unbeaten run lost", 1, 2, 0, 3, 4, 80},
  };
  for (const Case& c : cases) {
    create_media();
    // New statistics for each case, so that a run from the case before cannot lengthen this one.
    // The league's pointer has to be renewed at once, as the assignment destroys the object it
    // pointed to.
    stats = std::make_unique<COMP_STATS>(league.get());
    league->stats = stats.get();
    // The opponents rotate through clubs 2, 3 and 4, which gives each only four games, and the
    // deciding game is against club 5, which has not played. No opponent can therefore end a run
    // of twelve itself, and exactly one story is expected.
    for (int k = 0; k < 12; ++k) play(c.club, 2 + k % 3, c.run_home_goals, c.run_away_goals);
    EXPECT_TRUE(seat_news().empty()) << c.what;
    RANDOM_SCRIPT zeros;
    // The script is set only around the deciding game, so its zeros are not used up by the twelve
    // before it. It points at this local object and must be taken off before the object goes out
    // of scope.
    zeros.answers.assign(40, 0);
    set_random_script(&zeros);
    play(c.club, 5, c.last_home_goals, c.last_away_goals);
    set_random_script(nullptr);
    int told = 0;
    for (const NEWS_ITEM& item : seat_news()) {
      if (item.type != NEWS_CLUB_STORY) continue;
      ++told;
      EXPECT_EQ(item.get_param(9), c.kind) << c.what;
      EXPECT_EQ(item.get_param(4), c.club) << c.what;
      EXPECT_EQ(item.get_param(31), 12) << c.what << ": the run's length";
      for (int part = 0; part < 2; ++part) {
        COMP_TEXT text;
        EXPECT_EQ(news->build_text(&item, seat(), &text, part, 0), 1) << c.what;
        EXPECT_GT(text_of(text).size(), 10u) << c.what << " part " << part;
      }
    }
    EXPECT_EQ(told, 1) << c.what;
    ASSERT_EQ(media->stories().size(), 1u) << c.what;
    EXPECT_EQ(+media->stories()[0].story_kind, c.kind) << c.what;
    destroy_media();
    // The news is rebuilt as well, or the next case would find this case's story in the seat's
    // list and fail its check that nothing has been told yet.
    destroy_news();
    create_news();
  }
}

TEST_F(Stats, AnEqualValueNeverReplacesARecord) {
  play(0, 1, 6, 0);
  play(2, 3, 6, 0);
  EXPECT_EQ(+stats->edition.biggest_win.club, 0);
  play(4, 5, 6, 1);
  EXPECT_EQ(+stats->edition.biggest_win.club, 0);
  play(3, 4, 7, 1);
  // 7-1 has the same margin as 6-0 but more goals, and that does replace the record. 6-0 again and
  // 6-1 did not, the one being equal in both and the other having a margin of only 5.
  EXPECT_EQ(+stats->edition.biggest_win.club, 3);
  EXPECT_EQ(+stats->all_time.biggest_win.club, 3);
  EXPECT_EQ(+stats->any_flag, 0);  // a margin of 6 is no news
  // The highest-scoring game counts totals alone: a home defeat 0-3 beats 2-0.
  stats->start_new_edition(1);
  play(0, 1, 2, 0);
  play(2, 3, 0, 3);
  // The new edition starts with an empty book; otherwise the eight goals of 7-1 would still lead.
  // The record is kept from the home side, so it names club 2 with three goals against, although
  // that club lost.
  EXPECT_EQ(+stats->edition.highest_scoring.club, 2);
  EXPECT_EQ(+stats->edition.highest_scoring.goals_against, 3);
}

TEST_F(Stats, FlagsOfTheFirstEditionsAndAfterThem) {
  // A margin of eight and ten goals in a game are news from the first edition on.
  play(0, 1, 9, 1);
  EXPECT_EQ(+stats->record_flags[RECORD_BIGGEST_WIN], 1);
  EXPECT_EQ(+stats->record_flags[RECORD_HIGHEST_SCORING], 1);
  EXPECT_EQ(+stats->record_flags[RECORD_MOST_POINTS], 0);
  // Points are news only after three editions, and only for another holder.
  play(2, 3, 1, 0, 40, 0);
  EXPECT_EQ(+stats->all_time.most_points.value, 40);
  // The all-time book takes the value at once even when no flag is raised, so keeping a record and
  // announcing it are two separate decisions.
  EXPECT_EQ(+stats->record_flags[RECORD_MOST_POINTS], 0);
  stats->editions_completed = 3;
  play(2, 3, 1, 0, 41, 0);
  EXPECT_EQ(+stats->record_flags[RECORD_MOST_POINTS], 0);  // the same club in the same year
  play(4, 3, 1, 0, 42, 0);
  EXPECT_EQ(+stats->record_flags[RECORD_MOST_POINTS], 1);
  EXPECT_EQ(+stats->all_time.most_points.club, 4);
  EXPECT_EQ(+stats->all_time.most_points.year, 2001);
  // Only the all-time book stores a year for this record; the edition's book leaves it 0.
  EXPECT_EQ(+stats->edition.most_points.year, 0);
}

TEST_F(Stats, ARecordRunIsFlaggedOnceAndCopiedAfterEveryGame) {
  // The reference points into the all-time book and follows its changes. A run of 11 by club 5 is
  // planted there, so club 0's eleventh win only equals it and its twelfth breaks it.
  RECORD_BOOK_RUN& held = stats->all_time.runs[RUN_WON];
  held.period.count = 11;
  held.period.from.set(10, 1990);
  held.period.to.set(80, 1990);
  held.club = 5;
  for (int k = 0; k < 11; ++k) play(0, 1 + k % 4, 1, 0);
  EXPECT_EQ(+stats->record_flags[RECORD_WON_IN_ROW], 0);
  play(0, 2, 1, 0);  // the twelfth
  EXPECT_EQ(+stats->record_flags[RECORD_WON_IN_ROW], 1);
  EXPECT_EQ(+held.club, 0);
  // The flag is cleared by hand to show that the thirteenth win lengthens the stored run without
  // raising it again, since club 0 already holds the record.
  stats->record_flags[RECORD_WON_IN_ROW] = 0;
  play(0, 3, 1, 0);
  EXPECT_EQ(+held.period.count, 13);
  EXPECT_EQ(+stats->record_flags[RECORD_WON_IN_ROW], 0);
}

TEST_F(Stats, NeutralGroundsCountTheAttendanceOnce) {
  // At a neutral ground neither club gets a home game, home attendance or an entry in its home
  // form, but the general form and the attendance records still count the match. Being the first
  // match, it sets the highest and the lowest attendance together.
  const FIXTURE f = fixture(0, 1, 1, 1, 5);  // club 5's ground
  MATCH_RECORD m = record(33000);
  stats->add_fixture_result(&f, &m, 0, 0);
  EXPECT_EQ(+team(0)->home_games, 0);
  EXPECT_EQ(+team(0)->home_attendance, 0);
  EXPECT_EQ(+team(1)->home_games, 0);
  EXPECT_EQ(+team(0)->home_form[0], 0);
  EXPECT_EQ(+team(0)->form[0], RESULT_SCORE_DRAW);
  EXPECT_EQ(+stats->edition.highest_attendance.attendance, 33000);
  EXPECT_EQ(+stats->edition.highest_attendance.match.club, 0);
  EXPECT_EQ(+stats->edition.highest_attendance.match.venue, VENUE_NEUTRAL);
  EXPECT_EQ(+stats->edition.lowest_attendance.attendance, 33000);
  // A smaller crowd at home sets the lowest only.
  const FIXTURE g = fixture(2, 3, 0, 0);
  m = record(500);
  stats->add_fixture_result(&g, &m, 0, 0);
  EXPECT_EQ(+stats->edition.highest_attendance.attendance, 33000);
  EXPECT_EQ(+stats->edition.lowest_attendance.attendance, 500);
  EXPECT_EQ(+stats->all_time.lowest_attendance.attendance, 500);
}

TEST_F(Stats, FriendliesFillTheTablesButNoRecord) {
  // A separate competition with its own statistics, declared first so that it outlives them.
  // fixture stamps the league's id, so the fixture's id has to be changed as well. The score, the
  // six goals of one player and the three points would all be records in a league.
  TestLeague friendlies(kFriendly, 2);
  COMP_STATS s(&friendlies);
  FIXTURE f = fixture(0, 1, 9, 0);
  f.comp_id = kFriendly;
  MATCH_RECORD m = record();
  put(m, 0, 0, 3).goals = 6;
  ASSERT_EQ(s.add_fixture_result(&f, &m, 3, 0), 1);
  EXPECT_EQ(+s.find_team(club(0))->games, 1);
  EXPECT_EQ(+s.find_team(club(0))->goals, 9);
  EXPECT_EQ(+s.find_player(player_at(3))->goals, 6);
  for (int kind = 1; kind <= RECORD_KINDS; ++kind) {
    // The titles record is counted from the competition history and not from games, so it tells
    // nothing about this match and is passed over.
    if (kind == RECORD_MOST_TITLES) continue;
    EXPECT_TRUE(s.edition.is_empty(kind)) << kind;
    EXPECT_TRUE(s.all_time.is_empty(kind)) << kind;
  }
  EXPECT_EQ(+s.any_flag, 0);
  EXPECT_EQ(s.is_record_kept(RECORD_BIGGEST_WIN), 0);
  BoxRecorder boxes;
  EXPECT_EQ(s.add_fixture_result(nullptr, &m, 0, 0), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

// One match with a man sent off, a substitute, a player left on the bench and a player taken off,
// to show how minutes are worked out: until 30 gives 30, from 60 to 90 gives 30, until 70 gives
// 70, and the man on the bench gets no entry at all.
TEST_F(Stats, PlayersMinutesGoalsAndTheirRecords) {
  const FIXTURE f = fixture(0, 1, 5, 1);
  MATCH_RECORD m = record();
  m.sheets[0].passes = 400;  // counts for the match totals
  TEAM_SHEET_ENTRY& scorer = put(m, 0, 0, 10);
  scorer.goals = 5;
  scorer.assists = 1;
  scorer.minute_sent_off = 30;
  scorer.bookings = 1;
  scorer.red_cards = 1;
  scorer.passes = 20;
  scorer.tackles = 4;
  scorer.runs = 6;
  TEAM_SHEET_ENTRY& sub = put(m, 0, 11, 20);
  sub.minute_on = 60;
  TEAM_SHEET_ENTRY& unused = put(m, 0, 12, 21);
  unused.minute_on = SHEET_NEVER_ON;
  put(m, 1, 0, 11).minute_off = 70;
  m.man_of_match = 10;
  ASSERT_EQ(stats->add_fixture_result(&f, &m, 0, 0), 1);
  const COMP_STATS_PLAYER* p = stats->find_player(player_at(10));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(+p->minutes, 30);  // sent off at 30
  EXPECT_EQ(+p->goals, 5);
  EXPECT_EQ(+p->team_goals, 5);
  EXPECT_EQ(+p->team_conceded, 1);
  EXPECT_EQ(+p->won, 1);
  EXPECT_EQ(+p->man_of_match, 1);
  EXPECT_EQ(+p->tackles, 4);
  // The team sheet's runs are what the player's entry calls dribbles.
  EXPECT_EQ(+p->dribbles, 6);
  EXPECT_EQ(+p->club, 0);
  EXPECT_EQ(+p->last_round, 3);
  EXPECT_EQ(+stats->find_player(player_at(20))->minutes, 30);  // on at 60
  EXPECT_EQ(+stats->find_player(player_at(20))->sub_appearances, 1);
  EXPECT_EQ(stats->find_player(player_at(21)), nullptr);      // never came on
  EXPECT_EQ(+stats->find_player(player_at(11))->minutes, 70);
  EXPECT_EQ(+stats->find_player(player_at(11))->lost, 1);
  // Five goals in a game are news at once; the season's totals wait for three editions.
  EXPECT_EQ(+stats->record_flags[RECORD_GOALS_IN_MATCH], 1);
  EXPECT_EQ(+stats->record_flags[RECORD_TOP_SCORER], 0);
  // The top scorer is entered in the all-time book although its flag stays down, because no
  // edition has been completed yet.
  EXPECT_EQ(+stats->all_time.top_scorer.person.person, 10);
  EXPECT_EQ(+stats->edition.goals_in_match.match.club, 0);
  EXPECT_EQ(+stats->totals.matches, 1);
  // The totals are summed from the players on the sheets. The away side's goal has no scorer
  // there, so the total is 5 and not 6, and passes come to the scorer's 20 instead of the 400 set
  // on the sheet.
  EXPECT_EQ(+stats->totals.goals, 5);
  EXPECT_EQ(+stats->totals.home_goals, 5);
  EXPECT_EQ(+stats->totals.passes, 20);
  // A quick match has no player figures: no minutes, no totals.
  MATCH_RECORD q = record();
  q.quick = 1;
  q.sheets[0].passes = 400;
  put(q, 0, 0, 10);
  stats->add_fixture_result(&f, &q, 0, 0);
  EXPECT_EQ(+stats->find_player(player_at(10))->minutes, 30);
  // The quick match still counts as an appearance; only the minutes and the match totals are left
  // alone.
  EXPECT_EQ(+stats->find_player(player_at(10))->appearances, 2);
  EXPECT_EQ(+stats->totals.matches, 1);
}

TEST_F(Stats, YoungestAndOldestPlayers) {
  db_staff[30].birth_date.set(0, 1985);  // 16
  db_staff[31].birth_date.set(0, 1962);  // 39
  // Three completed editions allow the age records to raise their flags. Player 32 is there as a
  // third candidate who must take neither record.
  stats->editions_completed = 3;
  const FIXTURE f = fixture(0, 1, 1, 0);
  MATCH_RECORD m = record();
  put(m, 0, 0, 30);
  put(m, 1, 0, 31);
  put(m, 1, 1, 32);
  stats->add_fixture_result(&f, &m, 0, 0);
  EXPECT_EQ(+stats->all_time.youngest.holder.person, 30);
  EXPECT_EQ(+stats->all_time.oldest.holder.person, 31);
  EXPECT_EQ(+stats->record_flags[RECORD_YOUNGEST], 1);
  EXPECT_EQ(+stats->record_flags[RECORD_OLDEST], 1);
}

TEST_F(Stats, SettlingAnEditionAndTheMostTimesWinner) {
  allocate_table(db_comp_history, 6);
  db_comp_history_count = 6;
  const int winners[] = {2, 3, 2, 2, 2, 2};
  for (int i = 0; i < 6; ++i) {
    COMP_HISTORY& h = db_comp_history[i];
    h.id = i;
    h.comp = i == 5 ? kCup : kLeague;  // the last one is another competition's
    h.season = static_cast<int16_t>(1995 + i);
    h.clubs[0] = winners[i];
    h.clubs[1] = h.clubs[2] = h.clubs[3] = -1;
  }
  // The constructor counts titles from the history table, so this object, built after the table,
  // finds them: club 2 has won four of the league's five editions. Its fifth win in the list
  // belongs to the cup and must not count. The statistics of SetUp were built before the table
  // existed.
  COMP_STATS fresh(league.get());
  EXPECT_EQ(+fresh.all_time.most_titles.titles, 4);
  EXPECT_EQ(+fresh.all_time.most_titles.club, 2);
  db_comp_history[1].clubs[0] = 2;  // a fifth title
  for (int k = 0; k < 3; ++k) play(0, 1, 2, 0);
  ASSERT_EQ(stats->check_edition_records(), 1);
  EXPECT_EQ(+stats->all_time.most_titles.titles, 5);
  EXPECT_EQ(+stats->all_time.most_titles.club, 2);
  EXPECT_EQ(+stats->record_flags[RECORD_MOST_TITLES], 1);  // a new holder with five
  EXPECT_EQ(+stats->editions_completed, 1);
  // Three home games before 10,000 each give the average attendance of club 0. It is entered when
  // the edition is settled, not after each game.
  EXPECT_EQ(+stats->all_time.highest_average.average, 10000);
  EXPECT_EQ(+stats->all_time.highest_average.club, 0);
  EXPECT_EQ(+stats->all_time.highest_average.year, 2001);
  stats->record_flags[RECORD_MOST_TITLES] = 0;
  stats->check_edition_records();
  EXPECT_EQ(+stats->record_flags[RECORD_MOST_TITLES], 0);  // the holder did not change
  for (int i = 0; i < 5; ++i) db_comp_history[i].clubs[0] = 3;
  // Club 3 now has the same five titles that club 2 held. Emptying the record lets it in, since an
  // equal value would not replace the holder.
  stats->all_time.most_titles.titles = -1;
  stats->check_edition_records();
  EXPECT_EQ(+stats->all_time.most_titles.club, 3);
  EXPECT_EQ(+stats->record_flags[RECORD_MOST_TITLES], 1);
}

TEST_F(Stats, ArchivedEditionsInTheHistoryNewestFirst) {
  play(0, 1, 3, 0);
  stats->start_new_edition(1);
  // The year moves on only after the edition is closed, because the archive files the book under
  // the league's year at that moment. Changed earlier, the book of 2001 would be filed as 2002.
  league->year = 2002;
  play(2, 1, 4, 0);
  stats->start_new_edition(1);
  league->year = 2003;
  play(3, 1, 1, 0);
  const std::vector<RECORD_BOOK_NODE> history = stats->get_records_history();
  // The all-time book comes first, marked by year 0, then the edition being played, then the two
  // archived ones from newest to oldest.
  ASSERT_EQ(history.size(), 4u);
  EXPECT_EQ(+history[0].year, 0);
  EXPECT_EQ(+history[0].book.biggest_win.club, 2);  // the all-time book
  EXPECT_EQ(+history[1].year, 2003);
  EXPECT_EQ(+history[1].book.biggest_win.club, 3);
  EXPECT_EQ(+history[2].year, 2002);
  EXPECT_EQ(+history[2].book.biggest_win.club, 2);
  EXPECT_EQ(+history[3].year, 2001);
  EXPECT_EQ(+history[3].book.biggest_win.club, 0);
  EXPECT_NE(comp_records_history(), nullptr);
  EXPECT_NE(std::string(comp_records_history()->path()).find(RECORDS_HISTORY_FILE), std::string::npos);
  for (int k = 0; k < 500; ++k) stats->start_new_edition(1);
  // However many editions are archived, the list stops at RECORDS_HISTORY_MAX.
  EXPECT_EQ(stats->get_records_history().size(), static_cast<std::size_t>(RECORDS_HISTORY_MAX));
}

TEST_F(Stats, RecordTextsOfTheBooks) {
  current_date.set(9, 2001);  // 10 January 2001
  play(1, 2, 0, 5);           // club 2's 5-0 away win
  // The score is given from the winner's side while the clubs stay in home and away order, so a
  // 0-5 home defeat reads 5-0.
  EXPECT_EQ(record_text(stats->edition, RECORD_BIGGEST_WIN), "5-0 - Club 1 v Club 2 10.1.01");
  league->year = 2001;
  stats->all_time.most_goals = {88, 3, 2000};
  register_comp_hooks();
  create_key_nation_table();
  EXPECT_EQ(record_text(stats->all_time, RECORD_MOST_GOALS), "88 - Club 3 2000/1");
  // The all-time text adds the season, 2000 becoming 2000/1; the edition's text leaves it out.
  EXPECT_EQ(record_text(stats->edition, RECORD_MOST_GOALS), "5 - Club 2");
  EXPECT_EQ(record_text(stats->edition, RECORD_MOST_POINTS), "");  // empty
  stats->all_time.most_titles = {7, 4};
  EXPECT_EQ(record_text(stats->all_time, RECORD_MOST_TITLES), "Club 4 - 7");
  // A still-running unbeaten run shows "?" until it ends.
  stats->start_new_edition(0);
  current_date.set(9, 2001);
  play(4, 5, 1, 0);
  play(4, 5, 1, 1);
  EXPECT_EQ(record_text(stats->edition, RECORD_WITHOUT_LOSING), "2 - Club 4 10.1.01 to ?");
  play(4, 5, 0, 2);
  // The defeat falls on 12 January, but the run ends with its last unbeaten game on the 11th. Club
  // 5 also reaches two unbeaten games with this win, and being equal it does not take the record.
  EXPECT_EQ(record_text(stats->edition, RECORD_WITHOUT_LOSING), "2 - Club 4 10.1.01 to 11.1.01");
  // A run of a single game is shown without dates.
  EXPECT_EQ(record_text(stats->edition, RECORD_WON_IN_ROW), "1 - Club 4");
  COMP_TEXT t;
  BoxRecorder boxes;
  EXPECT_EQ(stats->record_text(&stats->edition, 23, &t), 0);
  EXPECT_EQ(stats->record_text(&stats->edition, 1, nullptr), 0);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(Stats, RecordNewsForTheCompetitionsManagers) {
  // The record and its flag are planted by hand, so exactly one news item is expected. Sending
  // clears any_flag, and a second call finds nothing to tell and answers 0.
  stats->all_time.average_rating.average = 7.456f;
  stats->all_time.average_rating.person = {3, 3, 0, 3, db_staff[3].birth_date};
  stats->all_time.average_rating.appearances = 10;
  stats->all_time.average_rating.club = 0;
  stats->all_time.average_rating.year = 2001;
  stats->record_flags[RECORD_AVERAGE_RATING] = 1;
  stats->any_flag = 1;
  ASSERT_EQ(stats->send_record_news(), 1);
  EXPECT_EQ(+stats->any_flag, 0);
  EXPECT_EQ(stats->send_record_news(), 0);
  const std::vector<NEWS_ITEM> items = seat_news();  // the seat's club is in the league's nation
  ASSERT_EQ(items.size(), 1u);
  const NEWS_ITEM& item = items[0];
  EXPECT_EQ(+item.type, NEWS_RECORD);
  EXPECT_EQ(item.get_param(0), kLeague);
  EXPECT_EQ(item.get_param(1), RECORD_AVERAGE_RATING);
  // The rating travels as a whole number of hundredths, cut and not rounded: 7.456 becomes 745 and
  // is shown as 7.45.
  EXPECT_EQ(item.get_param(2), 745);
  EXPECT_EQ(item.get_param(6), 3);    // the person
  EXPECT_EQ(item.get_param(9), 10);   // appearances
  EXPECT_EQ(item.get_param(11), 2001);
  COMP_TEXT t;
  ASSERT_EQ(stats->record_news_text(&item, &t), 1);
  const std::string text = text_of(t);
  // rfind with position 0 succeeds only if the text begins with these words. The player's name
  // follows them and is left unchecked.
  EXPECT_EQ(text.rfind("The average rating of 7.45 by Club 0's ", 0), 0u) << text;
  EXPECT_NE(text.find(" from 10 appearances is a new record."), std::string::npos) << text;
  // Titles of a division, trophies of a cup.
  NEWS_ITEM titles(NEWS_RECORD, 0);
  stats->all_time.most_titles = {6, 1};
  COMP_STATS::pack_record_news(kLeague, &stats->all_time, RECORD_MOST_TITLES, &titles);
  stats->record_news_text(&titles, &t);
  EXPECT_EQ(text_of(t), "Club 1's 6 titles is a new record.");
  // The competition is read from the item and not from the statistics that build the text, so the
  // league's own object words the cup's record as trophies.
  COMP_STATS::pack_record_news(kCup, &stats->all_time, RECORD_MOST_TITLES, &titles);
  stats->record_news_text(&titles, &t);
  EXPECT_EQ(text_of(t), "Club 1's 6 trophies is a new record.");
}

TEST_F(Stats, RecordNewsTextsOfMatchesAndRuns) {
  current_date.set(9, 2001);
  play(1, 2, 0, 5);
  NEWS_ITEM item(NEWS_RECORD, 0);
  COMP_TEXT t;
  COMP_STATS::pack_record_news(kLeague, &stats->edition, RECORD_BIGGEST_WIN, &item);
  stats->record_news_text(&item, &t);
  EXPECT_EQ(text_of(t), "Club 2's 5-0 win away at Club 1 is a new record win.");
  COMP_STATS::pack_record_news(kLeague, &stats->edition, RECORD_HIGHEST_SCORING, &item);
  stats->record_news_text(&item, &t);
  // The news tells the game from the winner's side, even though the game was a home defeat.
  EXPECT_EQ(text_of(t), "Club 2's 5-0 win against Club 1 is a new record high scoring game.");
  COMP_STATS::pack_record_news(kLeague, &stats->edition, RECORD_WON_IN_ROW, &item);
  stats->record_news_text(&item, &t);
  EXPECT_EQ(text_of(t), "");  // a run of one game
}

TEST_F(Stats, ScoresLinkToTheStoredMatch) {
  // The store is a global that TearDown deletes. The score becomes a third link only when the slot
  // given by the match number holds the same two clubs on the same day and year; before the slot
  // is filled in, only the clubs are links.
  match_stats_store = new MATCH_STATS_STORE(8);
  FIXTURE f = fixture(1, 2, 0, 5);
  f.match_number = 4;
  const MATCH_RECORD m = record();
  stats->add_fixture_result(&f, &m, 0, 0);
  COMP_TEXT t;
  stats->record_text(&stats->edition, RECORD_BIGGEST_WIN, &t);
  EXPECT_EQ(t.link_count(), 2);  // the two clubs only: slot 4 holds another match
  match_stats_store->index[4] = {1, 2, f.day, f.year};
  stats->record_text(&stats->edition, RECORD_BIGGEST_WIN, &t);
  EXPECT_EQ(t.link_count(), 3);
}

TEST_F(Stats, SortedListsAndStatisticTexts) {
  play(0, 1, 3, 0);
  play(2, 3, 2, 2);
  play(4, 5, 0, 1);
  // The second argument limits the length of the list, and -1 means no limit. Clubs 2 and 3 both
  // have two goals and are ordered by club id.
  const std::vector<COMP_STATS_TEAM> goals = stats->sorted_teams(10, 3);
  ASSERT_EQ(goals.size(), 3u);
  EXPECT_EQ(+goals[0].club, 0);
  EXPECT_EQ(+goals[1].club, 2);
  EXPECT_EQ(+goals[2].club, 3);
  EXPECT_EQ(stats->sorted_teams(10, -1).size(), 4u);  // two clubs have not scored
  // Fewest conceded first, equal values by club id.
  const std::vector<COMP_STATS_TEAM> conceded = stats->sorted_teams(11, -1);
  // Unlike goals scored, a zero here is a good value, so the clubs that conceded none stay in the
  // list and lead it.
  ASSERT_EQ(conceded.size(), 6u);
  EXPECT_EQ(+conceded[0].club, 0);
  EXPECT_EQ(+conceded[1].club, 5);
  EXPECT_EQ(+conceded[2].club, 4);
  EXPECT_EQ(+conceded[5].club, 1);
  char name[60];
  EXPECT_EQ(COMP_STATS::team_stat_name(14, name, sizeof name), 1);
  EXPECT_STREQ(name, "Goals from IFKs");
  // The same number means different things for teams and players, so 14 has two names. The two
  // calls below fail because statistic 18 has no team name and because a buffer of 50 is too
  // small.
  EXPECT_EQ(COMP_STATS::player_stat_name(14, name, sizeof name), 1);
  EXPECT_STREQ(name, "Tackles / Game");
  BoxRecorder boxes;
  EXPECT_EQ(COMP_STATS::team_stat_name(18, name, sizeof name), 0);
  EXPECT_EQ(COMP_STATS::player_stat_name(1, name, 50), 0);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(Stats, PlayerRatesNeedEnoughPlay) {
  COMP_STATS_TEAM* t = stats->add_team(club(0));
  t->games = 5;
  COMP_STATS_PLAYER* p = stats->add_player(player_at(3), 3);
  p->club = 0;
  p->appearances = 5;
  p->minutes = 200;
  p->shots = 5;
  p->shots_on_target = 3;
  p->tackles = 2;
  char out[60];
  stats->player_stat_text(p, 16, out, sizeof out, 0);
  // Three of five shots on target give 60%. With four shots the sample is too small and dashes
  // take the place of the figure.
  EXPECT_STREQ(out, "60%");
  p->shots = 4;
  stats->player_stat_text(p, 16, out, sizeof out, 0);
  EXPECT_STREQ(out, "---");
  p->minutes = 120;
  stats->player_stat_text(p, 14, out, sizeof out, 0);
  EXPECT_STREQ(out, "----");
  t->games = 1;
  p->minutes = 180;
  stats->player_stat_text(p, 14, out, sizeof out, 0);
  // The rate is per 90 minutes: two tackles in 180 minutes make 1.0.
  EXPECT_STREQ(out, "1.0");
  // Nine of twenty club games: no average rating, and no place in its list.
  t->games = 20;
  p->appearances = 9;
  p->rating_sum = 63;
  stats->player_stat_text(p, 17, out, sizeof out, 0);
  EXPECT_STREQ(out, "----");
  EXPECT_TRUE(stats->sorted_players(17, -1, -1).empty());
  p->appearances = 10;
  stats->player_stat_text(p, 17, out, sizeof out, 0);
  // 63 rating points over 10 appearances give 6.30, and ten of twenty club games is just enough to
  // be rated.
  EXPECT_STREQ(out, "6.30");
  p->sub_appearances = 4;
  stats->player_stat_text(p, 1, out, sizeof out, 1);
  // Appearances include those as substitute, so 10 with 4 from the bench is written as 6 starts
  // and 4 in brackets. With the last argument 0 the plain total is given.
  EXPECT_STREQ(out, "6 (4)");
  stats->player_stat_text(p, 1, out, sizeof out, 0);
  EXPECT_STREQ(out, "10");
}

// A player able to play in several positions belongs to one group only: the keeper who can also
// defend is still 1, and the midfielder who can also attack is 16. The lists take a group as their
// third argument, with -1 for everyone.
TEST_F(Stats, PositionGroupsFilterTheLists) {
  PLAYER& keeper = db_players[3];
  keeper.goalkeeper = 20;
  keeper.defender = 20;
  PLAYER& back = db_players[4];
  back.defender = 20;
  PLAYER& forward = db_players[5];
  forward.attacker = 20;
  PLAYER& mid = db_players[6];
  mid.midfielder = 20;
  mid.attacker = 20;
  mid.left_side = 20;
  EXPECT_EQ(player_position_group(&keeper), 1);
  EXPECT_EQ(player_position_group(&back), 4);
  EXPECT_EQ(player_position_group(&forward), 64);
  EXPECT_EQ(player_position_group(&mid), 16);
  // Goals equal the player's index, so player 6 must lead the list of scorers.
  for (int p = 3; p <= 6; ++p) stats->add_player(player_at(p), p)->goals = static_cast<uint8_t>(p);
  const std::vector<COMP_STATS_PLAYER> defenders = stats->sorted_players(2, -1, 4);
  ASSERT_EQ(defenders.size(), 1u);
  EXPECT_EQ(+defenders[0].player, 4);
  EXPECT_EQ(stats->sorted_players(2, 2, -1).size(), 2u);
  EXPECT_EQ(+stats->sorted_players(2, -1, -1)[0].player, 6);
}

TEST_F(Stats, TeamOutcomesAskTheStageThatHoldsTheClub) {
  // The league gets a borrowed array with one stage in it. The array and the stages are locals of
  // this test, so the league has to let go of them before the test ends.
  std::vector<COMP*> stages = {nullptr};
  TestLeague group(kLeague, 3);
  group.parent_stage = 0;
  stages[0] = &group;
  league->stages = stages.data();
  league->stage_capacity = 1;
  league->last_stage = 0;
  stats->add_team(club(1))->outcome[0] = 9;
  uint8_t a = 0, b = 0, c = 0;
  EXPECT_EQ(stats->get_team_outcome(club(1), &a, &b, &c), 0);  // the stage did not answer
  // When the stage gives no answer, the club's own entry is used, and its outcome[0] comes back in
  // the second output.
  EXPECT_EQ(b, 9);
  // The stage answers through the statistics' scratch entry.
  struct Answering : TestLeague {
    Answering() : TestLeague(kLeague, 3) { parent_stage = 0; }
    int team_standing(const CLUB* club) override {
      set_team_outcome(club, 0, 1, 2, 3);
      return 1;
    }
  } answering;
  stages[0] = &answering;
  EXPECT_EQ(stats->get_team_outcome(club(1), &a, &b, &c), 1);
  // The outputs do not follow the order of the values stored: 1, 2, 3 come back with the second
  // value in a, the first in b and the third in c.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(+stats->find_team(club(1))->outcome[0], 9);  // the club's own entry is untouched
  league->stages = nullptr;
  league->last_stage = -1;
}

namespace {

// Writes the block as a save of the given version held it.
void write_block(std::FILE* f, const COMP_STATS& s, int32_t version) {
  const int32_t tcount = static_cast<int32_t>(s.teams.size()), pcount = static_cast<int32_t>(s.players.size());
  std::fwrite(&s.team_capacity, 4, 1, f);
  std::fwrite(&tcount, 4, 1, f);
  if (!s.teams.empty()) std::fwrite(s.teams.data(), sizeof(COMP_STATS_TEAM), s.teams.size(), f);
  std::fwrite(&s.player_capacity, 4, 1, f);
  std::fwrite(&pcount, 4, 1, f);
  for (const COMP_STATS_PLAYER& p : s.players)
    std::fwrite(&p, 1, version < STATS_VERSION_FULL_PLAYERS ? PLAYER_ENTRY_OLD_SIZE : sizeof p, f);
  if (version >= STATS_VERSION_MATCH_TOTALS) std::fwrite(&s.totals, sizeof s.totals, 1, f);
  std::fwrite(&s.all_time, sizeof s.all_time, 1, f);
  std::fwrite(&s.edition, sizeof s.edition, 1, f);
  std::fwrite(&s.history_first, 4, 1, f);
  std::fwrite(&s.history_cursor, 4, 1, f);
  std::fwrite(&s.editions_completed, 2, 1, f);
  // Record kinds are numbered from 1 to RECORD_KINDS, so the flag array has one more slot than
  // there are kinds.
  std::fwrite(s.record_flags, 4, RECORD_KINDS + 1, f);
  std::fwrite(&s.any_flag, 4, 1, f);
  const int32_t ccount = static_cast<int32_t>(s.carried.size());
  std::fwrite(&ccount, 4, 1, f);
  std::fwrite(&s.carried_remaining, 4, 1, f);
  if (!s.carried.empty()) std::fwrite(s.carried.data(), sizeof(CARRIED_RUNS), s.carried.size(), f);
}

}  // namespace

// An archived edition, runs still waiting to be taken up, a player entry, match totals and a
// raised flag are all set up before saving, so that every part of the block has something in it to
// lose.
TEST_F(Stats, TheBlockRoundTrips) {
  TempDir dir;
  for (int k = 0; k < 3; ++k) play(k, k + 1, 2, 1, 3, 0);
  stats->start_new_edition(1);
  play(0, 4, 1, 0);
  const FIXTURE f = fixture(0, 1, 2, 0);
  MATCH_RECORD m = record();
  m.sheets[0].passes = 10;
  put(m, 0, 0, 7).passes = 33;
  stats->add_fixture_result(&f, &m, 0, 0);
  stats->record_flags[4] = stats->any_flag = 1;
  const std::string path = dir.file("block.tmp");
  std::FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_EQ(stats->save_to_file(out), 1);
  std::fclose(out);
  COMP_STATS back(league.get());
  std::FILE* in = std::fopen(path.c_str(), "rb");
  ASSERT_EQ(back.load_from_file(in), 1);
  std::fclose(in);
  ASSERT_EQ(back.teams.size(), stats->teams.size());
  // Looking up a club puts the table in club order. Without it the two tables could hold the same
  // entries in a different order and the byte comparison would fail.
  stats->find_team(club(0));  // both tables in club order
  back.find_team(club(0));
  EXPECT_EQ(std::memcmp(back.teams.data(), stats->teams.data(), stats->teams.size() * sizeof(COMP_STATS_TEAM)), 0);
  ASSERT_EQ(back.players.size(), 1u);
  EXPECT_EQ(+back.players[0].passes, 33);
  EXPECT_EQ(std::memcmp(&back.all_time, &stats->all_time, sizeof(RECORD_BOOK)), 0);
  EXPECT_EQ(std::memcmp(&back.edition, &stats->edition, sizeof(RECORD_BOOK)), 0);
  EXPECT_EQ(std::memcmp(&back.totals, &stats->totals, sizeof(MATCH_TOTALS)), 0);
  EXPECT_EQ(+back.history_first, +stats->history_first);
  EXPECT_EQ(+back.editions_completed, +stats->editions_completed);
  EXPECT_EQ(+back.record_flags[4], 1);
  EXPECT_EQ(back.carried.size(), stats->carried.size());
  EXPECT_EQ(+back.carried_remaining, +stats->carried_remaining);
  // The all-time book, the current edition and the one archived before saving.
  EXPECT_EQ(back.get_records_history().size(), 3u);  // the archive is found through the offsets
}

TEST_F(Stats, OlderBlocksLackPlayerFiguresOrTotals) {
  TempDir dir;
  const FIXTURE f = fixture(0, 1, 2, 0);
  MATCH_RECORD m = record();
  m.sheets[0].passes = 10;
  put(m, 0, 0, 7).passes = 33;
  stats->add_fixture_result(&f, &m, 0, 0);
  ASSERT_GT(+stats->totals.matches, 0);
  for (int32_t version : {253973, 253972, 253960, 253959}) {
    const std::string path = dir.file("old" + std::to_string(version) + ".tmp");
    std::FILE* out = std::fopen(path.c_str(), "wb");
    write_block(out, *stats, version);
    std::fclose(out);
    // The loader learns the save's version from this global, negated here as the load expects, and
    // it is put back to the current version after each load.
    save_version_id = -version;
    COMP_STATS back(league.get());
    std::FILE* in = std::fopen(path.c_str(), "rb");
    ASSERT_EQ(back.load_from_file(in), 1) << version;
    std::fclose(in);
    save_version_id = CURRENT_SAVE_VERSION;
    ASSERT_EQ(back.players.size(), 1u);
    EXPECT_EQ(+back.players[0].appearances, 1) << version;
    // Passes lie in the part that the short entries lack, so they must load as 0, while
    // appearances survive in each version. The all-time book follows these parts in the block, so
    // its matching bytes show that the loader skipped exactly what was absent.
    EXPECT_EQ(+back.players[0].passes, version < STATS_VERSION_FULL_PLAYERS ? 0 : 33) << version;
    EXPECT_EQ(+back.totals.matches, version < STATS_VERSION_MATCH_TOTALS ? 0 : 1) << version;
    EXPECT_EQ(std::memcmp(&back.all_time, &stats->all_time, sizeof(RECORD_BOOK)), 0) << version;
  }
}

TEST_F(Stats, ABadBlockIsRefusedWholeWithALoadError) {
  TempDir dir;
  play(0, 1, 2, 0);
  const std::string good = dir.file("good.tmp");
  std::FILE* out = std::fopen(good.c_str(), "wb");
  stats->save_to_file(out);
  std::fclose(out);
  std::vector<char> bytes;
  {
    std::FILE* in = std::fopen(good.c_str(), "rb");
    char c;
    while (std::fread(&c, 1, 1, in) == 1) bytes.push_back(c);
    std::fclose(in);
  }
  struct Spoil {
    const char* what;
    std::size_t offset;
    int32_t value;
    bool cut;
  };
  // Offsets into the block: the team capacity is at 0, the team count at 4, and the first team
  // entry begins at 8 with its club. The last case overwrites nothing and drops the final seven
  // bytes.
  const Spoil spoils[] = {
      {"count above capacity", 4, 3, false},
      {"capacity beyond the limit", 0, 1 << 20, false},
      {"negative count", 4, -1, false},
      {"a club beyond the table", 8, 999, false},
      {"cut short", 0, 0, true},
  };
  for (const Spoil& s : spoils) {
    std::vector<char> spoilt = bytes;
    if (s.cut) spoilt.resize(spoilt.size() - 7);
    else std::memcpy(spoilt.data() + s.offset, &s.value, 4);
    const std::string path = dir.file("bad.tmp");
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(spoilt.data(), 1, spoilt.size(), f);
    std::fclose(f);
    COMP_STATS target(league.get());
    // The target already holds a club with 77 goals. Finding it unchanged after the failed load
    // shows that nothing is taken over until the whole block has been read and checked.
    target.add_team(club(5))->goals = 77;
    BoxRecorder boxes;
    f = std::fopen(path.c_str(), "rb");
    EXPECT_EQ(target.load_from_file(f), 0) << s.what;
    std::fclose(f);
    ASSERT_EQ(boxes.count(), 1u) << s.what;
    EXPECT_EQ(boxes.boxes()[0].caption, "Load Game Error") << s.what;
    ASSERT_EQ(target.teams.size(), 1u) << s.what;
    EXPECT_EQ(+target.teams[0].goals, 77) << s.what;
  }
}

TEST_F(Stats, RatedListsFindTheirClubsWhateverOrderTheTeamsWereLeftIn) {
  // Statistic 17 rates a player who played half his club's games; the clubs are left sorted
  // by games, so a look-up by club id would miss unless the list restores club order first.
  for (int c = 0; c < 3; ++c) stats->add_team(club(c))->games = static_cast<uint8_t>(18 + c);
  for (int p = 3; p <= 5; ++p) {
    COMP_STATS_PLAYER* e = stats->add_player(player_at(p), p);
    e->club = p - 3;
    e->appearances = 15;
    // The sum is 15 appearances times the player's index, so the averages are 3, 4 and 5 and
    // player 5 must come first. Fifteen games is more than half of the 18, 19 or 20 their clubs
    // have played.
    e->rating_sum = static_cast<int16_t>(15 * p);
  }
  ASSERT_EQ(+stats->sorted_teams(1, -1).front().club, +club(2)->id);
  const std::vector<COMP_STATS_PLAYER> rated = stats->sorted_players(17, -1, -1);
  ASSERT_EQ(rated.size(), 3u);
  EXPECT_EQ(+rated[0].player, 5);
  EXPECT_EQ(+rated[2].player, 3);
}
