// The staff and club histories, the managers' statistics and points, their member and the
// history texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "club/hall_of_fame.h"
#include "comp/comp_world.h"
#include "comp/fixture.h"
#include "database/clubs_jobs.h"
#include "database/staff_comp.h"
#include "match/match_record.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/llist.h"
#include "support/boxes.h"
#include "transfer/transfer_manager.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {
// Runs the global staff_records against a small competition world in which clubs 1 and 2 have
// managers and club 1 also a chairman and two players. A test reports an event, such as a title, a
// job change, a match or a new day, then reads back the log entries, the MANAGER_STATS record, the
// offers made to the hall of fame or the printed text. The history files lie in a folder of the
// test's own, so the environment must point there before create_staff_records runs. The hall of
// fame is made before the records and deleted after them.
class StaffRecords : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    temp_env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    save_version_id = CURRENT_SAVE_VERSION;
    game_start_date = current_date;
    allocate_table(db_non_players, 4);
    db_non_player_count = 4;
    allocate_table(db_staff_comps, 2);
    db_staff_comp_count = 2;
    copy_field(db_staff_comps[0].name, sizeof db_staff_comps[0].name, "Player of the Year");
    copy_field(db_staff_comps[1].name, sizeof db_staff_comps[1].name, "Team of the Year");
    // Managers of clubs 1 and 2 (people 1 and 2), club 1's chairman and two of its players.
    for (int m = 1; m <= 2; ++m) {
      STAFF& s = db_staff[m];
      s.club_job = JOB_MANAGER;
      s.club_job_date = current_date.subtract_days(400);
      s.non_player_data = m - 1;
      s.player_data = NO_LINK;
      db_non_players[m - 1].current_reputation = db_non_players[m - 1].home_reputation = 1000;
      db_non_players[m - 1].world_reputation = 1000;
      club(m)->manager = m;
    }
    club(1)->chairman = 11;
    club(1)->squad[0] = 21;
    club(1)->squad[1] = 31;
    hall_of_fame = new HALL_OF_FAME;
    create_staff_records();
  }
  void TearDown() override {
    destroy_staff_records();
    delete hall_of_fame;
    hall_of_fame = nullptr;
    // Leagues entered by a test are locals of its body and are gone by now, so their places in the
    // registry are emptied before the base class tears down.
    registry.assign(registry.size(), nullptr);
    CompWorld::TearDown();
  }
  static std::vector<int> kinds(const std::vector<STAFF_LOG_ENTRY>& log) {
    std::vector<int> out;
    for (const STAFF_LOG_ENTRY& e : log) out.push_back(e.kind);
    return out;
  }
  static std::vector<int> kinds(const std::vector<CLUB_LOG_ENTRY>& log) {
    std::vector<int> out;
    for (const CLUB_LOG_ENTRY& e : log) out.push_back(e.kind);
    return out;
  }
  // When links is given it receives the number of links in the text. A null text becomes an empty
  // string, since a std::string cannot be built from a null pointer.
  static std::string person_text(const STAFF_LOG_ENTRY& e, int* links = nullptr) {
    COMP_TEXT t;
    staff_records->person_history_text(e, t);
    if (links) *links = t.link_count();
    return t.get_text() ? t.get_text() : "";
  }
  // Declared before temp_env and so destroyed after it: the variable is put back first, then the
  // folder goes.
  TempDir temp;
  std::unique_ptr<ScopedEnv> temp_env;
};

// Builds an entry from pairs of record offset and value. The payload starts at offset 13, so {17,
// 2001} writes four bytes from payload[4] on. A key of 100 or more means a single byte at the
// offset less 100: {121, 1} sets payload[8].
STAFF_LOG_ENTRY entry(uint8_t kind, std::initializer_list<std::pair<int, int32_t>> fields, int32_t club = -1) {
  STAFF_LOG_ENTRY e{};
  e.date = current_date;
  e.club = club;
  e.kind = kind;
  for (const auto& [at, v] : fields) {
    if (at >= 100) e.payload[at - 100 - 13] = static_cast<uint8_t>(v);  // a byte
    else std::memcpy(e.payload + at - 13, &v, 4);
  }
  return e;
}
}  // namespace

TEST_F(StaffRecords, LeagueTitleGoesToTheManagerChairmanClubAndRegularPlayers) {
  TestLeague league(kLeague, 6);
  enter(&league);
  // Players count 6.5 league appearances without statistics; the threshold is a third of
  // the league's matches.
  struct Case {
    int16_t rounds;
    bool player_entry;
  } cases[] = {{2, true}, {5, false}};  // thresholds 3 and 8
  // A player's 6.5 appearances pass the threshold of 3 and fall short of 8, so the same title
  // gives player 21 an entry in the first case and none in the second.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rounds);
    create_staff_records();
    club(1)->reputation = 1100;
    db_non_players[0].current_reputation = 1000;
    league.round_count = c.rounds;
    staff_records->add_league_title(club(1), comp_record(kLeague));
    // The unary plus hands gtest a promoted copy instead of a reference to the record's own field,
    // and makes small integer types print as numbers. Here 1100 + 750 gives 1850.
    EXPECT_EQ(+club(1)->reputation, 1850);  // towards 9000 by at most 750
    EXPECT_EQ(kinds(staff_records->person_entries(1)), std::vector<int>{LOG_LEAGUE_TITLE});
    EXPECT_EQ(kinds(staff_records->person_entries(11)), std::vector<int>{LOG_LEAGUE_TITLE});
    EXPECT_EQ(kinds(staff_records->club_entries(1)), std::vector<int>{LOG_LEAGUE_TITLE});
    EXPECT_EQ(staff_records->person_entries(21).size(), c.player_entry ? 1u : 0u);
    const MANAGER_STATS* m = staff_records->find_manager_stats(1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(+m->league_titles, 1);
    // The league's weight is 18 and a title brings 5000 points for each unit of it, 90,000 in all.
    EXPECT_EQ(+m->year_points, 5000 * 18);
    // Reputations 1000 rise to at least 400 x 18.
    EXPECT_EQ(+db_non_players[0].current_reputation, 7200);
  }
}

TEST_F(StaffRecords, RelegationTakesFiveHundredDownToSevenFifty) {
  // 1000 less 500 would be 500, so the floor of 750 takes over; 1250 lands exactly on the floor
  // and 1300 gives 800.
  const int cases[][2] = {{1000, 750}, {1250, 750}, {1300, 800}, {2000, 1500}, {9500, 9000}};
  for (const auto& c : cases) {
    club(1)->reputation = static_cast<int16_t>(c[0]);
    db_non_players[0].current_reputation = 1000;
    staff_records->add_relegation(club(1), comp_record(kLeague));
    EXPECT_EQ(+club(1)->reputation, c[1]) << c[0];
    // The manager loses 16 points for each unit of weight, 288 here, and ends at 712: the club's
    // floor of 750 does not hold for him.
    EXPECT_EQ(+db_non_players[0].current_reputation, 1000 - 16 * 18);
  }
  // Kind 9 is the relegation entry. The records are not made anew between the cases, so the five
  // entries add up.
  EXPECT_EQ(kinds(staff_records->club_entries(1)), (std::vector<int>{9, 9, 9, 9, 9}));
}

TEST_F(StaffRecords, ACupWinLiftsTheSquadsMoraleOnlyUpToFourHundredTimesTheWeight) {
  FIXTURE f = new_fixture();
  f.comp_id = kCup;
  const int w = comp_record(kCup)->reputation;
  // The club's reputation first moves up to 750 towards 500 x w; the squad's rise reads it
  // after that.
  struct Case {
    int reputation;
    bool rises;
  } cases[] = {{400 * w - 750, true}, {400 * w - 749, false}, {400 * w + 1, false}, {9000, false}};
  // With a weight of 15 the limit is 6000 and the target 7500, far enough off for a full step. A
  // club at 5250 moves to 6000 and the squad still rises; one at 5251 moves to 6001 and it does
  // not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reputation);
    // The rise is a damped random step from morale 1: over ten finals it shows.
    bool rose = false;
    for (int final = 0; final < 10; ++final) {
      club(1)->reputation = static_cast<int16_t>(c.reputation);
      db_players[21].morale = db_players[31].morale = 1;
      staff_records->add_cup_win(club(1), &f, nullptr);
      rose = rose || db_players[21].morale != 1 || db_players[31].morale != 1;
    }
    EXPECT_EQ(rose, c.rises);
  }
}

TEST_F(StaffRecords, ACupFinalRaisesTheManagerValuesOfTheClubsSideInTheMatchRecord) {
  FIXTURE f = new_fixture();
  f.comp_id = kCup;
  // Weight 15: winners at least 6000 and + 983, runners-up at least 4500 and + 737.
  struct Case {
    int place;
    bool away;
    int before, after;
  } cases[] = {{0, false, 1000, 6000}, {0, true, 7000, 7983}, {0, false, 9500, 10000},
               {1, false, 1000, 4500}, {1, true, 7000, 7737},
               // No manager values at kick-off: none are made up.
               {0, false, -1, -1}};
  // For the winner 1000 + 983 is 1983, so the minimum of 6000 applies; 7000 + 983 is 7983; 9500 +
  // 983 would be 10483 and stops at 10000. The runner-up's 1000 + 737 is 1737 and is lifted to
  // 4500. A value of -1 means none and stays.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.place << (c.away ? " away" : " home") << " " << c.before);
    MATCH_RECORD record;
    init_match_record(record);
    record.home = c.away ? 2 : 1;
    record.away = c.away ? 1 : 2;
    for (int s = 0; s < 2; ++s)
      for (int i = 0; i < 3; ++i) record.sheets[s].manager_reputations[i] = static_cast<int16_t>(c.before);
    if (c.place == 0) staff_records->add_cup_win(club(1), &f, &record);
    else staff_records->add_runner_up(club(1), &f, &record);
    const int side = c.away ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(+record.sheets[side].manager_reputations[i], c.after) << i;
      EXPECT_EQ(+record.sheets[1 - side].manager_reputations[i], c.before) << i;
    }
    // The match effects hand the values on to the manager afterwards.
    EXPECT_EQ(+db_non_players[0].current_reputation, 1000);
  }
}

TEST_F(StaffRecords, PromotionCreditsThePercentageOfTheWeight) {
  staff_records->add_promotion(club(1), comp_record(kLeague), 50);
  // Half of the weight 18 at 2500 points a unit makes 22,500. Dividing by 100 last keeps the
  // whole-number arithmetic exact.
  EXPECT_EQ(+staff_records->find_manager_stats(1)->club_points, 18 * 50 * 2500 / 100);
  EXPECT_EQ(kinds(staff_records->person_entries(1)), std::vector<int>{LOG_PROMOTION});
  EXPECT_EQ(kinds(staff_records->club_entries(1)), std::vector<int>{LOG_PROMOTION});
}

TEST_F(StaffRecords, FiltersKeepTheirCategories) {
  for (int k : {0, 50, 52, 100, 150, 200}) staff_records->add_person_entry(5, entry(static_cast<uint8_t>(k), {}));
  struct Case {
    int flags;
    std::vector<int> kinds;
  } cases[] = {{0, {0, 50, 52, 100, 150, 200}}, {LOG_AWARDS, {50, 52}}, {LOG_HONOURS | LOG_JOBS, {0, 150}},
               {LOG_TRANSFERS, {100}}};
  for (const Case& c : cases) EXPECT_EQ(kinds(staff_records->person_entries(5, c.flags)), c.kinds) << c.flags;
  // No entries: no list.
  EXPECT_EQ(staff_records->get_person_log(&db_staff[6], 0), nullptr);
  LLIST* list = staff_records->get_person_log(&db_staff[5], LOG_AWARDS);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count, 2);
  // The list belongs to the caller: its nodes are cleared first, then the list itself is deleted.
  list->clear();
  delete list;
}

TEST_F(StaffRecords, HiredAndSackedOnOneDayLeavesTwoEntriesEach) {
  staff_records->add_job_change(&db_staff[3], club(1), JOB_HIRED);
  staff_records->add_job_change(&db_staff[3], club(1), JOB_SACKED);
  const auto own = staff_records->person_entries(3);
  ASSERT_EQ(kinds(own), (std::vector<int>{150, 150}));
  EXPECT_EQ(+own[0].payload[0], JOB_HIRED);
  EXPECT_EQ(+own[1].payload[0], JOB_SACKED);
  const auto club_log = staff_records->club_entries(1);
  ASSERT_EQ(kinds(club_log), (std::vector<int>{150, 150}));
  int32_t person = -1;
  // A club's entry begins with the person's number and has the kind of change at byte 16. The
  // number is copied out because a byte array promises no alignment for an int32.
  std::memcpy(&person, club_log[1].payload, 4);
  EXPECT_EQ(person, 3);
  EXPECT_EQ(+club_log[1].payload[16], JOB_SACKED);
  // The chairman of club 1 logs both changes too, under a kind of his own, 151.
  EXPECT_EQ(kinds(staff_records->person_entries(11)), (std::vector<int>{151, 151}));
}

TEST_F(StaffRecords, GeneratedPeopleKeepNoHistory) {
  staff_records->add_person_entry(kPeople, entry(0, {}));
  staff_records->add_person_entry(kPeople + 5, entry(0, {}));
  EXPECT_TRUE(staff_records->person_entries(kPeople).empty());
}

TEST_F(StaffRecords, AFreeSeatHasNoRecordAndTheOtherManagerCounts) {
  seat()->seat_state = SEAT_FREE;
  FIXTURE f = new_fixture();
  f.comp_id = kLeague;
  f.home_id = 0;
  f.away_id = 1;
  f.kind = 2;
  f.home_goals = 2;
  f.away_goals = 2;
  MATCH_RECORD r;
  init_match_record(r);
  staff_records->after_match(&f, &r);
  // The same call with true gives other managers a record, but a free seat gets null.
  EXPECT_EQ(staff_records->get_manager_stats(seat(), true), nullptr);
  const MANAGER_STATS* m = staff_records->find_manager_stats(1);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(+m->matches, 1);
  EXPECT_EQ(+m->draws, 1);
  EXPECT_EQ(+m->goals_for, 2);
  // Friendlies do not count.
  f.kind = FIXTURE_KIND_FRIENDLY;
  staff_records->after_match(&f, &r);
  EXPECT_EQ(+staff_records->find_manager_stats(1)->matches, 1);
}

TEST_F(StaffRecords, MatchPointsInSixtyFourBits) {
  TEAM_SHEET quiet{}, busy{};
  busy.shots = 3;
  busy.shots_on_target = 1;
  busy.corners = 2;  // 50 + 20 + 10
  struct Case {
    int importance, reputation, w, result;
    const TEAM_SHEET* sheet;
    int64_t points;
  } cases[] = {
      {10, 5000, 10, 300, &quiet, 150},   // a draw earns 300 result points
      {10, 5000, 10, 300, &busy, 190},    // 0-0 with shots earns the bonus
      {10, 5000, 10, 0, &quiet, 0},       // a quiet loss
      {100, 10000, 20, 900, &quiet, 18000},  // 3.6e9 before the division: past 32 bits
  };
  // With importance, reputation and weight unchanged, 300 result points give 150, so the busy
  // sheet's bonus of 80 makes 380 and gives 190. The last row's product of 3.6e9 is beyond a
  // signed 32-bit integer, which ends near 2.1e9, although the divided result would fit.
  for (const Case& c : cases)
    EXPECT_EQ(manager_match_points(c.importance, c.reputation, c.w, c.result, *c.sheet), c.points) << c.importance;
}

TEST_F(StaffRecords, ClubPointsRestartInAnotherNation) {
  MANAGER_STATS* m = staff_records->get_manager_stats(&db_staff[1], true);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(+m->club_points_nation, 0);
  m->club_points = m->year_points = 500;
  db_staff[1].club = 6;  // Spain
  // Nothing but the club field was changed, so the new nation is noticed when the record is
  // fetched again. The club points restart at 0 while the year's points carry on.
  m = staff_records->get_manager_stats(&db_staff[1], true);
  EXPECT_EQ(+m->club_points, 0);
  EXPECT_EQ(+m->club_points_nation, 1);
  EXPECT_EQ(+m->year_points, 500);
}

TEST_F(StaffRecords, FirstOfJanuaryHandsTheYearsPointsToTheHallOfFame) {
  MANAGER_STATS* human = staff_records->get_manager_stats(seat(), true);
  ASSERT_NE(human, nullptr);
  human->year_points = 2000;
  human->month_points = 70;
  staff_records->get_manager_stats(&db_staff[1], true)->year_points = 900;
  // Days of the year count from 0: 364 is 31 December 2001, and 0 below is 1 January 2002.
  current_date.set(364, 2001);
  staff_records->daily_update(current_date);
  EXPECT_EQ(+human->month_points, 0);  // a new month
  EXPECT_TRUE(hall_of_fame->offers.empty());
  current_date.set(0, 2002);
  staff_records->daily_update(current_date);
  staff_records->daily_update(current_date);  // once per date
  ASSERT_EQ(hall_of_fame->offers.size(), 1u);  // only human managers are considered
  EXPECT_EQ(hall_of_fame->offers[0].person, +seat()->id);
  EXPECT_EQ(hall_of_fame->offers[0].score, 2000u);
  EXPECT_EQ(hall_of_fame->offers[0].nation, -1);
  EXPECT_EQ(+human->year_points, 0);
  // Manager 1's 900 points are cleared with the year as well, although they were not offered.
  EXPECT_EQ(+staff_records->find_manager_stats(1)->year_points, 0);
}

TEST_F(StaffRecords, SeasonChangeOffersTheNationsPoints) {
  MANAGER_STATS* human = staff_records->get_manager_stats(seat(), true);
  human->club_points = 1234;
  // The call below takes an index into key_nations, not a nation. Place 5 is linked to nation 0,
  // and 0 is the nation the offer carries.
  key_nations[5].nation = 0;  // England's seasons
  staff_records->close_season_points(5);
  ASSERT_EQ(hall_of_fame->offers.size(), 1u);
  EXPECT_EQ(hall_of_fame->offers[0].nation, 0);
  EXPECT_EQ(hall_of_fame->offers[0].score, 1234u);
  EXPECT_EQ(+human->club_points, 0);
  EXPECT_EQ(+human->club_points_nation, -1);
}

TEST_F(StaffRecords, ManagerOfTheMonthHasBeenInPostTwoWeeks) {
  TestLeague league(kLeague, 6);
  enter(&league);
  staff_records->get_manager_stats(&db_staff[1], true)->month_league_points = 500;
  staff_records->get_manager_stats(&db_staff[2], true)->month_league_points = 300;
  const struct {
    int days_in;
    int32_t best;
  } cases[] = {{10, 2}, {14, 1}, {400, 1}};
  // Manager 1 has more points, 500 against 300, but after 10 days in post he is passed over for
  // manager 2, who has the 400 days from SetUp. Exactly 14 days are enough.
  for (const auto& c : cases) {
    db_staff[1].club_job_date = current_date.subtract_days(static_cast<int16_t>(c.days_in));
    const STAFF* best = staff_records->best_manager_of_comp(kLeague);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(+best->id, c.best) << c.days_in;
  }
  const BoxRecorder boxes;
  EXPECT_EQ(staff_records->best_manager_of_comp(kCup), nullptr);  // not a league
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(StaffRecords, SpellsKeepTheLongestAndTheShortest) {
  STAFF* p = &db_staff[3];
  p->non_player_data = 2;
  p->club = NO_LINK;  // out of work
  staff_records->add_job_change(p, club(3), JOB_HIRED);
  // The first spell ends on day 200 after 100 days, and the second runs from there to day 250, so
  // the two lengths cannot be confused.
  current_date.set(200, 2001);
  staff_records->add_job_change(p, club(3), JOB_SACKED);
  staff_records->add_job_change(p, club(4), JOB_HIRED);
  current_date.set(250, 2001);
  staff_records->add_job_change(p, club(4), JOB_RESIGNED);
  const MANAGER_STATS* m = staff_records->find_manager_stats(3);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(+m->longest_club, 3);
  EXPECT_EQ(+m->longest_end.days_between(m->longest_start), 100);
  EXPECT_EQ(+m->shortest_club, 4);
  EXPECT_EQ(+m->shortest_end.days_between(m->shortest_start), 50);
  EXPECT_EQ(+m->current_club, -1);
  EXPECT_EQ(+m->club_jobs, 2);
}

TEST_F(StaffRecords, MemberRoundTripsAndRefusesWhatItCannotHold) {
  STAFF_RECORDS loaded;  // before the entries: a new object starts the files afresh
  staff_records->add_job_change(&db_staff[3], club(1), JOB_HIRED);
  staff_records->add_league_title(club(1), comp_record(kLeague));
  const std::vector<uint8_t> bytes = staff_records->member_bytes();
  const auto file = [&](const char* name) {
    return static_cast<int64_t>(std::filesystem::file_size(temp.file(name)));
  };
  const int64_t people_file = file(STAFF_HISTORY_FILE), club_file = file(CLUB_HISTORY_FILE);
  // The sizes of the two history files go in with the member because its heads are checked against
  // them.
  ASSERT_EQ(loaded.load_member(bytes.data(), bytes.size(), CURRENT_SAVE_VERSION, people_file, club_file), 1);
  EXPECT_EQ(kinds(loaded.club_entries(1)), (std::vector<int>{150, 5}));
  EXPECT_EQ(+loaded.find_manager_stats(1)->league_titles, 1);

  // The member opens with the statistics records. After them come 8 bytes for each person and then
  // 8 for each club, so heads + 3 * 8 belongs to person 3 and heads + kPeople * 8 + 8 to club 1.
  const std::size_t heads = static_cast<std::size_t>(db_non_player_count + HUMAN_SEATS) * sizeof(MANAGER_STATS);
  struct Case {
    const char* what;
    std::size_t at;  // an int32 put there, or the size changed
    int32_t value;
    int size_change;
  } cases[] = {
      {"one byte more", 0, 0, 1},
      {"one byte less", 0, 0, -1},
      {"a person head off a record boundary", heads + 3 * 8, 1, 0},
      {"a club head past its file", heads + kPeople * 8 + 8, int32_t(club_file), 0},
      {"a head below -1", heads, -2, 0},
      {"a holder outside the people", offsetof(MANAGER_STATS, person), kPeople, 0},
  };
  const BoxRecorder boxes;
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = bytes;
    // A change of -1 wraps round when cast to an unsigned size, and the sum wraps back to one byte
    // less.
    if (c.size_change) bad.resize(bad.size() + static_cast<std::size_t>(c.size_change));
    else std::memcpy(bad.data() + c.at, &c.value, 4);
    // A new object starts the history files afresh, but the sizes measured earlier are the ones
    // passed in, so the heads are still judged by the original lengths.
    STAFF_RECORDS fresh;
    EXPECT_EQ(fresh.load_member(bad.data(), bad.size(), CURRENT_SAVE_VERSION, people_file, club_file), 0) << c.what;
  }
}

TEST_F(StaffRecords, OldSavesHold206ByteRecords) {
  MANAGER_STATS* m = staff_records->get_manager_stats(&db_staff[1], true);
  m->wins = 7;
  m->month_league_points = 99;
  const std::vector<uint8_t> now = staff_records->member_bytes();
  std::vector<uint8_t> old;
  const std::size_t slots = static_cast<std::size_t>(db_non_player_count + HUMAN_SEATS);
  // The older record is the first 206 bytes of the present 210. The last four, the month's league
  // points, are cut from each slot, and the rest of the member follows unchanged.
  for (std::size_t i = 0; i < slots; ++i)
    old.insert(old.end(), now.begin() + static_cast<long>(i * 210), now.begin() + static_cast<long>(i * 210 + 206));
  old.insert(old.end(), now.begin() + static_cast<long>(slots * 210), now.end());
  STAFF_RECORDS loaded;
  ASSERT_EQ(loaded.load_member(old.data(), old.size(), -254000, 0, 0), 1);
  const MANAGER_STATS* back = loaded.find_manager_stats(1);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(+back->wins, 7);
  EXPECT_EQ(+back->month_league_points, 0);
  // The same bytes from a newer save are of another size.
  const BoxRecorder boxes;
  EXPECT_EQ(loaded.load_member(old.data(), old.size(), -254001, 0, 0), 0);
}

TEST_F(StaffRecords, HistoryTexts) {
  const STAFF& p3 = db_staff[3];
  // Offset 13 holds the award or competition and 17 the year. A year award stores the year its
  // season ends: 2001 reads 2000/01 with byte 121 set and plain 2001 with it clear. A team award
  // stores the starting year, so 2000 reads 2000/01. Byte 125 is the place, 2 for the runner-up.
  // Byte 113 is the job change: 0 resigned, 1 hired, 2 sacked.
  struct Case {
    STAFF_LOG_ENTRY e;
    const char* text;
    int links;
  } cases[] = {
      {entry(LOG_YEAR_AWARD, {{13, 0}, {17, 2001}, {121, 1}, {125, 1}}), "  2000/01 Player of the Year\n", 1},
      {entry(LOG_YEAR_AWARD, {{13, 0}, {17, 2001}, {121, 0}, {125, 2}}), "  2001 Player of the Year runner up\n", 1},
      {entry(LOG_TEAM_AWARD, {{13, 1}, {17, 2000}, {121, 1}}), "  Named in 2000/01 Team of the Year\n", 1},
      {entry(LOG_MOVE, {{13, -1}}, 4), "  Released on free transfer\n", 0},
      {entry(LOG_JOB_CHANGE, {{113, 2}}, 3), "  Sacked as manager of Club 3 FC\n", 1},
      {entry(LOG_JOB_CHANGE, {{113, 1}}, 3), "  Hired as Club 3 FC manager\n", 1},
      {entry(LOG_LEAGUE_TITLE, {{13, kLeague}}, 1), "  English Premier Division champions\n", 1},
      {entry(LOG_CHAIRMAN_JOB_CHANGE, {{113, 0}, {17, 3}, {21, +p3.first_name}, {25, +p3.second_name}, {29, +p3.common_name}}),
       "  Ann3 Bell3 resigned as manager\n", 1},
  };
  for (const Case& c : cases) {
    int links = -1;
    EXPECT_EQ(person_text(c.e, &links), c.text);
    EXPECT_EQ(links, c.links) << c.text;
  }
  // A reused person record: the old name stays, without a link.
  staff_records->add_job_change(&db_staff[3], club(5), JOB_SACKED);
  // The entry keeps the names it was logged with. Once the record's first name differs, the record
  // is taken to be someone else's, so the old name is printed and the link left out.
  db_staff[3].first_name = 7;
  COMP_TEXT t;
  staff_records->club_history_text(staff_records->club_entries(5).at(0), t);
  EXPECT_STREQ(t.get_text(), "  Sacked Ann3 Bell3\n");
  EXPECT_EQ(t.link_count(), 0);
}

TEST_F(StaffRecords, ATransferIsLoggedForBothManagersAndThePlayer) {
  // Person 21 plays for club 1 and goes to club 2 for his recorded value.
  db_staff[21].club_job = JOB_PLAYER;
  db_staff[21].value = 400000;
  TRANSFER_OFFER offer{};
  offer.person = 21;
  offer.buying_club = 2;
  // A fee of -1 gives no price, so the player's value of 400,000 is logged instead.
  offer.fee = -1;
  staff_records->add_transfer(offer);
  const auto buyer = staff_records->person_entries(2), seller = staff_records->person_entries(1);
  ASSERT_EQ(kinds(buyer), std::vector<int>{LOG_SIGNING});
  ASSERT_EQ(kinds(seller), std::vector<int>{LOG_SALE});
  ASSERT_EQ(kinds(staff_records->person_entries(21)), std::vector<int>{LOG_MOVE});
  // The literal is split after the pound sign because the hex escape would otherwise take in the
  // digits 400 as well.
  EXPECT_EQ(person_text(buyer[0]), "  Bought Ann21 Bell21 from Club 1 for \xA3" "400K\n");
  EXPECT_EQ(person_text(staff_records->person_entries(21)[0]), "  Bought by Club 2 for \xA3" "400K\n");
  const MANAGER_STATS* b = staff_records->find_manager_stats(2);
  const MANAGER_STATS* s = staff_records->find_manager_stats(1);
  ASSERT_TRUE(b && s);
  EXPECT_EQ(+b->bought, 1);
  EXPECT_EQ(+b->total_spent, 400000);
  EXPECT_EQ(+b->biggest_purchase.person, 21);
  EXPECT_EQ(+s->sold, 1);
  EXPECT_EQ(+s->biggest_sale.value, 400000);
  // A loan and a release.
  staff_records->add_loan(&db_staff[31], club(3), club(1));
  EXPECT_EQ(kinds(staff_records->person_entries(1)), (std::vector<int>{LOG_SALE, LOG_LOAN_IN}));
  EXPECT_EQ(kinds(staff_records->person_entries(31)), std::vector<int>{LOG_LOAN});
  staff_records->add_free_release(&db_staff[31]);
  EXPECT_EQ(kinds(staff_records->person_entries(31)), (std::vector<int>{LOG_LOAN, LOG_RELEASED}));
}

TEST_F(StaffRecords, AChainThatLoopsStopsAtTheFilesRecordCount) {
  // Three club entries: the first links to the second and the second back to the first;
  // the club's cursor names the third, which the walk never reaches.
  std::vector<uint8_t> file(3 * (sizeof(CLUB_LOG_ENTRY) + 4), 0);
  // A record in the file is the entry followed by a 4-byte link, which holds the byte offset of
  // another record or -1 for none.
  const int32_t element = sizeof(CLUB_LOG_ENTRY) + 4;
  const int32_t links[3] = {element, 0, -1};
  for (int i = 0; i < 3; ++i) std::memcpy(file.data() + i * element + sizeof(CLUB_LOG_ENTRY), &links[i], 4);
  if (FILE* f = std::fopen(temp.file(CLUB_HISTORY_FILE).c_str(), "wb")) {
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
  }
  std::vector<uint8_t> member = staff_records->member_bytes();
  const std::size_t club_heads = static_cast<std::size_t>(db_non_player_count + HUMAN_SEATS) * sizeof(MANAGER_STATS) +
                                 static_cast<std::size_t>(kPeople) * 8;
  // These are the club's first record and its cursor. Both are offsets of whole records inside the
  // file, so the load accepts them; the loop from 0 to element and back to 0 shows up when the
  // chain is walked.
  const int32_t head[2] = {0, 2 * element};
  std::memcpy(member.data() + club_heads + 4 * 8, head, 8);  // club 4
  ASSERT_EQ(staff_records->load_member(member.data(), member.size(), CURRENT_SAVE_VERSION, 0,
                                       static_cast<int64_t>(file.size())),
            1);
  const BoxRecorder boxes;
  // The walk gives up with one box and returns nothing, not even the entries it had already read.
  EXPECT_TRUE(staff_records->club_entries(4).empty());
  EXPECT_EQ(boxes.count(), 1u);
}
