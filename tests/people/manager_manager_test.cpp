// The job market's records over the small world: a new game's confidences, the bands, the
// current run, "man_conf.dat", and the moves into and out of jobs with a manager's
// appointment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/league.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "people/manager_manager.h"
#include "people/people_world.h"
#include "people/staff_records.h"
#include "platform/archive.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

// A league that owns its statistics table, so a test can enter clubs in it and write their runs
// directly. The record number it is built with is the one a club's division field must hold to
// lead here.
class StatsLeague : public LEAGUE {
 public:
  explicit StatsLeague(int32_t record) {
    record_id = record;
    stats = new COMP_STATS(this);
  }
  ~StatsLeague() override { delete stats; }
};

class JobMarketTest : public PeopleWorld {
 protected:
  // The base set-up has to come first, since the club and nation tables written here are its work.
  // Clubs get rising reputations, 2000 for club 0, 3000 for club 1 and so on, and tests overwrite
  // those they depend on. The market is not created here: each test does that once its own
  // managers and reputations are in place.
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(200, 2000);
    for (int i = 0; i < kClubs; ++i) club(i)->reputation = static_cast<int16_t>(2000 + 1000 * i);
    for (int i = 0; i < kNations; ++i) {
      db_nations[i].reputation = 6000;
      national(i)->reputation = 6000;
      second(i)->reputation = 3000;
    }
  }
  // The market goes before the world whose clubs and people it refers to.
  void TearDown() override {
    destroy_manager_manager();
    PeopleWorld::TearDown();
  }
  // The person becomes the computer manager of the club.
  void manage(int p, int c, int16_t reputation) {
    // The link is written from both ends, the person's club and job and the club's manager. The
    // same number indexes the person and his non-player record, so p must be valid in both tables.
    person(p)->club = c;
    person(p)->club_job = JOB_MANAGER;
    club(c)->manager = p;
    db_non_players[p].current_reputation = reputation;
  }
  // Reads the live record through the global, so a market must have been created first.
  const MANAGER_JOB& job(int c) { return *manager_manager->job(club(c)); }
  STAFF* seat(int s) { return person(seat_person_index(s)); }
};

TEST_F(JobMarketTest, NewGameConfidencesLieInTheirRanges) {
  const int16_t reputations[] = {9000, 100, 0, 4000};
  // Confidences are drawn at random, hence the many rounds. The index (c + round) % 4 rotates the
  // four manager reputations, so over 40 rounds each club meets each reputation ten times.
  for (int round = 0; round < 40; ++round) {
    for (int c = 0; c < 4; ++c) manage(c, c, reputations[(c + round) % 4]);
    club(4)->manager = club(5)->manager = NO_LINK;
    create_manager_manager();
    // The season's expectations follow the drawn confidences: below 6500 the four relax
    // halfway towards the middle, and a club outside the leagues is asked to stay clear.
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(c);
      // The lowest draw, 5750, averaged with a middle of 5500 gives 5625. The supporters' bound
      // works the same way with a middle of 5000: (28750 + 25000) / 10 = 5375. Draws of 6500 or
      // more are not relaxed, so the upper bound stays at 10000.
      EXPECT_GE(job(c).job_security, (5750 * 5 + 27500) / 10);
      EXPECT_LE(job(c).job_security, 10000);
      EXPECT_GE(job(c).supporter_confidence, (5750 * 5 + 25000) / 10);
      EXPECT_LE(job(c).supporter_confidence, 10000);
      // Players and general opinion share one range; their lowest draw of 5500 relaxes towards
      // 5000 and ends at 5250.
      for (int16_t v : {job(c).player_confidence, job(c).general_confidence}) {
        EXPECT_GE(v, (5500 * 5 + 25000) / 10);
        EXPECT_LE(v, 10000);
      }
      // The unary plus makes a plain integer copy of the field, so a failure prints a number.
      EXPECT_EQ(+job(c).expectation, 0x10);
      EXPECT_TRUE(is_no_job_date(job(c).last_application_date));
      EXPECT_TRUE(job(c).last_vote_date.same_day_as(current_date));
      // A quarter of the squared reputation: club 0 at 2000 gets 1,000,000. The 1.0 turns the
      // product into floating point, and these values are exact in it, so plain equality holds.
      EXPECT_EQ(job(c).spending_allowance, club(c)->reputation * 1.0 * club(c)->reputation * 0.25);
    }
    // Without a manager: neutral confidences and nothing expected.
    for (int c : {4, 5}) {
      EXPECT_EQ(+job(c).job_security, 5000);
      EXPECT_EQ(+job(c).supporter_confidence, 5000);
      EXPECT_EQ(+job(c).player_confidence, 5000);
      EXPECT_EQ(+job(c).general_confidence, 5000);
      EXPECT_EQ(+job(c).expectation, JOB_EXPECTATION_VACANT);
    }
  }
}

// The first case in steps: 1000 is lifted to 6000, then gains 200 of the 2000 gap, then 180 of the
// remaining 1800, giving 6380. For 3333 the floor is 2499, and truncated tenths of 83 and 75 lead
// to 2657.
TEST_F(JobMarketTest, AComputerManagerIsRaisedToThreeQuartersOfHisClub) {
  struct Case {
    int16_t manager, club, after;
  } cases[] = {
      // raised to three quarters, then the season's drift: a tenth of the gap, twice
      {1000, 8000, 6380},
      {6000, 8000, 6380},  // three quarters already
      {7000, 8000, 7190},  // above: kept before the drift
      {0, 3333, 2657},     // truncated
      {9000, 8000, 9000},  // above his club: no drift
  };
  for (const Case& c : cases) {
    // Creating the market rewrites the manager's reputation, so each case has to set it again
    // beforehand, together with the club's.
    manage(0, 0, c.manager);
    club(0)->reputation = c.club;
    create_manager_manager();
    EXPECT_EQ(+db_non_players[0].current_reputation, c.after) << c.manager << " at " << c.club;
  }
}

TEST_F(JobMarketTest, Bands) {
  create_manager_manager();
  // A reference into the market itself: the band methods read the same record, so values written
  // here take effect at once.
  MANAGER_JOB& j = *manager_manager->job(club(0));
  // Values sit on both sides of most limits: security 2999 is band 0 and 3000 is band 1, so a
  // limit belongs to the band above it. The step from mood 4 to 5 is only pinned to somewhere
  // after 500 and no later than 1999.
  struct Case {
    int16_t value;
    int security, mood;
  } cases[] = {{-2001, 0, 0}, {-2000, 0, 1}, {-1000, 0, 2}, {-500, 0, 3}, {499, 0, 3},   {500, 0, 4},
               {1999, 0, 5},  {2000, 0, 6},  {2999, 0, 6},  {3000, 1, 6}, {3500, 2, 6},  {4274, 2, 6},
               {4275, 3, 6},  {6499, 3, 6},  {6500, 4, 6},  {8500, 5, 6}, {9499, 5, 6},  {9500, 6, 6}};
  for (const Case& c : cases) {
    j.job_security = c.value;
    j.league_mood = c.value;
    EXPECT_EQ(manager_manager->job_security_band(club(0)), c.security) << c.value;
    EXPECT_EQ(manager_manager->league_mood_band(club(0)), c.mood) << c.value;
  }
}

TEST_F(JobMarketTest, CurrentRunPrefersTheOrderAndAFreshRun) {
  allocate_table(db_comps, 1);
  db_comp_count = 1;
  db_comps[0].id = 0;
  // The club's division number, the competition record and this league's record number are all 0,
  // which is how the market gets from the club to its statistics.
  StatsLeague league(0);
  COMP* table[] = {&league};
  running_competitions = table;
  running_competition_count = 1;
  club(0)->division = 0;
  COMP_STATS_TEAM* entry = league.stats->add_team(club(0));
  ASSERT_NE(entry, nullptr);
  create_manager_manager();
  // Kinds are 1 won, 2 unbeaten, 3 lost, 4 winless and 5 none, tried in that order of preference,
  // with a length of 0 for none. Two defeats already make a run, while a single win does not. A
  // run whose last match was nine days ago still counts; at ten days it is over.
  struct Case {
    int32_t won, lost, unbeaten, winless;
    int days_ago;  // of every run's last match
    int kind, length;
  } cases[] = {
      {3, 0, 3, 0, 2, 1, 3},   // won beats unbeaten
      {1, 0, 4, 0, 2, 2, 4},   // one win is no run
      {0, 2, 0, 5, 9, 3, 2},   // lost before without a win
      {0, 0, 0, 5, 9, 4, 5},
      {3, 0, 3, 0, 10, 5, 0},  // ten days back: over
      {0, 0, 0, 0, 0, 5, 0},
  };
  for (const Case& c : cases) {
    // The order must match the indexes of the entry's runs: won, lost, unbeaten, winless. It
    // differs from the numbering of the kinds, where unbeaten comes before lost.
    const int32_t counts[RUN_KINDS] = {c.won, c.lost, c.unbeaten, c.winless};
    for (int k = 0; k < RUN_KINDS; ++k) {
      // The period is copied, changed and stored back, so its other fields keep their values.
      RECORD_PERIOD run = entry->runs[k];
      run.count = counts[k];
      run.to = current_date.subtract_days(static_cast<int16_t>(c.days_ago));
      entry->runs[k] = run;
    }
    // Start values that are no valid answer, so the checks also prove that both outputs are
    // written, even when there is no run.
    int kind = -1;
    uint8_t length = 99;
    manager_manager->current_run(club(0), &kind, &length);
    EXPECT_EQ(kind, c.kind) << c.won << c.lost << c.unbeaten << c.winless << " " << c.days_ago;
    EXPECT_EQ(+length, c.length);
  }
  // No league: none.
  int kind = -1;
  uint8_t length = 99;
  manager_manager->current_run(club(1), &kind, &length);
  EXPECT_EQ(kind, 5);
  EXPECT_EQ(+length, 0);
  // The globals point at a local array and league, so they must be cleared before the test returns
  // and the tear-down runs.
  running_competitions = nullptr;
  running_competition_count = 0;
}

TEST_F(JobMarketTest, MemberRoundTripsAndABadOneGivesAFreshMarket) {
  manage(0, 0, 5000);
  create_manager_manager();
  // Empty lists: three zero counts after the records.
  std::vector<uint8_t> empty = manager_manager->member_bytes();
  // The layout is a 4-byte club count, 64 bytes for each club, then a 4-byte count in front of
  // each of three lists. The offsets used further down for damaging the bytes rest on this.
  ASSERT_EQ(empty.size(), 4 + 64u * db_club_count + 12);
  EXPECT_EQ(std::vector<uint8_t>(empty.end() - 12, empty.end()), std::vector<uint8_t>(12, 0));

  // One entry in each of two lists and one changed club record, so the round trip covers more than
  // a fresh market would hold.
  JOB_APPOINTMENT a{};
  a.rumoured_person = -1;
  a.appointee = 3;
  a.outgoing = 0;
  a.club = 1;
  manager_manager->appointments().push_back(a);
  manager_manager->departures().push_back(JOB_DEPARTURE{1, 0x40, 0});
  manager_manager->job(club(2))->funds_granted = 1234;
  const std::vector<uint8_t> bytes = manager_manager->member_bytes();
  TempDir dir;
  const std::string save = dir.path() + "/game.sav";
  ASSERT_TRUE(zwrite_member(save.c_str(), MANAGER_JOB_MEMBER, 22, bytes));
  create_manager_manager(save.c_str());
  // Comparing the serialised bytes checks every saved field at once, the lists included.
  EXPECT_EQ(manager_manager->member_bytes(), bytes);

  // Each refused: the error line, and the constructor's fresh market.
  const std::vector<uint8_t> cut_in_departures(bytes.begin(), bytes.end() - 4 - 3);
  // Lowers the low byte of the leading club count, so the member claims to come from a world with
  // one club fewer.
  std::vector<uint8_t> other_world = bytes;
  other_world[0] = static_cast<uint8_t>(db_club_count - 1);
  std::vector<uint8_t> unknown_club = bytes;
  // Skips the club count, the records and the appointment count, then goes 17 bytes into the
  // appointment. Club 1 becomes 0x7F01, far beyond the table.
  unknown_club[4 + 64 * db_club_count + 4 + 17] = 0x7F;  // the appointment's club, high byte
  std::vector<uint8_t> too_many = bytes;
  // An appointment takes 38 bytes, so this is the low byte of the departure count, which now says
  // nine where one follows.
  too_many[4 + 64 * db_club_count + 4 + 38] = 9;  // more departures than follow
  for (const std::vector<uint8_t>* bad :
       std::vector<const std::vector<uint8_t>*>{&cut_in_departures, &other_world, &unknown_club, &too_many}) {
    TempDir other;
    const std::string path = other.path() + "/game.sav";
    ASSERT_TRUE(zwrite_member(path.c_str(), MANAGER_JOB_MEMBER, 22, *bad));
    // Must exist before the load, so that it catches the error box. Exactly one is expected for
    // each damaged member.
    BoxRecorder boxes;
    create_manager_manager(path.c_str());
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_TRUE(manager_manager->appointments().empty());
    EXPECT_TRUE(manager_manager->departures().empty());
    // The member held 1234 here. Zero shows that records read before the damage was met are not
    // kept, which matters most for the cut and overfull lists, where the records themselves are
    // intact.
    EXPECT_EQ(manager_manager->funds_granted(club(2)), 0u);
    EXPECT_EQ(+job(5).expectation, JOB_EXPECTATION_VACANT);
  }
}

// ---- taking up and leaving jobs ----

TEST_F(JobMarketTest, APlayerOfStandingBecomesPlayerManagerWhenTheSquadHasRoom) {
  // At a club of 1700, a playing reputation of 1000 is enough for the double role and 950 is not.
  // A full squad rules it out whatever his standing.
  struct Case {
    int16_t playing_reputation;
    bool squad_full;
    int job;
  } cases[] = {{1000, false, JOB_PLAYER_MANAGER}, {1000, true, JOB_MANAGER}, {950, false, JOB_MANAGER}};
  for (const Case& c : cases) {
    create_manager_manager();
    club(0)->reputation = 1700;
    // Filling every slot with person 20 leaves no free place; otherwise all of them are empty.
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club(0)->squad[i] = c.squad_full ? 20 : NO_LINK;
    // The previous case left him in charge of the club, so he is made unemployed again before each
    // appointment.
    person(5)->club = NO_LINK;
    person(5)->club_job = JOB_UNEMPLOYED;
    db_players[5].current_reputation = c.playing_reputation;
    manager_manager->appoint_manager(club(0), person(5));
    EXPECT_EQ(+person(5)->club_job, c.job) << c.playing_reputation << c.squad_full;
    EXPECT_EQ(+club(0)->manager, 5);
    EXPECT_EQ(+person(5)->club, 0);
    // Checks both directions: a player-manager takes the first free slot, and a plain manager must
    // not appear there.
    EXPECT_EQ(c.job == JOB_PLAYER_MANAGER, club(0)->squad[0] == 5);
    EXPECT_TRUE(person(5)->club_job_date.same_day_as(current_date));
    EXPECT_TRUE(is_no_job_date(job(0).last_application_date));
    EXPECT_NE(job(0).flags & JOB_NEW_MANAGER, 0);
  }
}

TEST_F(JobMarketTest, AHumanManagerMovesThePlayStateBetweenNations) {
  allocate_table(db_comps, 1);
  db_comp_count = 1;
  db_comps[0].id = 0;
  db_comps[0].nation = 0;
  struct Case {
    bool other_human_at_home;
    uint8_t home_after;
  } cases[] = {{false, NATION_BACKGROUND}, {true, NATION_SELECTED}};
  for (const Case& c : cases) {
    create_manager_manager();
    // The old nation starts with two flags and the new one in the background, so the test can tell
    // which flags move with the manager and which stay.
    db_nations[0].activity = NATION_SELECTED | NATION_EXTRA_DIVISION;
    db_nations[2].activity = NATION_BACKGROUND;
    club(1)->nation = 2;
    club(0)->division = 0;
    seat(0)->seat_state = SEAT_ACTIVE;
    manage(seat_person_index(0), 0, 5000);
    // The second person is placed at a club in the same home division in both cases. Only the seat
    // state differs, so it alone decides whether he counts as a human still playing there.
    seat(1)->seat_state = c.other_human_at_home ? SEAT_ACTIVE : SEAT_FREE;
    person(seat_person_index(1))->club = 2;
    club(2)->division = 0;
    manager_manager->appoint_manager(club(1), seat(0));
    EXPECT_EQ(+db_nations[2].activity, +NATION_SELECTED);
    // The home nation drops to the background only if no other active human remains. The extra
    // division flag survives either way and is not carried to the new nation.
    EXPECT_EQ(+db_nations[0].activity, c.home_after | NATION_EXTRA_DIVISION) << c.other_human_at_home;
    // Appointing him elsewhere also clears his old club's manager link; the test makes no separate
    // call to vacate it.
    EXPECT_EQ(+club(0)->manager, NO_LINK);
    EXPECT_EQ(+club(1)->manager, +seat(0)->id);
  }
}

TEST_F(JobMarketTest, StartOfTenureConfidences) {
  create_manager_manager();
  for (int round = 0; round < 60; ++round) {
    // Every third round has a club of no reputation, and the manager's alternates between 200 and
    // 4000, so six rounds meet every pairing. The largest value, 9900, fits the 16-bit field.
    club(0)->reputation = static_cast<int16_t>(round % 3 == 0 ? 0 : 4000 + 100 * round);
    club(0)->manager = 3;
    db_non_players[3].current_reputation = static_cast<int16_t>(round % 2 ? 4000 : 200);
    manager_manager->start_tenure(club(0));
    const MANAGER_JOB& j = job(0);
    EXPECT_GE(j.job_security, 6250);
    EXPECT_LE(j.job_security, 10000);
    EXPECT_GE(j.supporter_confidence, 6250);
    EXPECT_LE(j.supporter_confidence, 10000);
    // Above the floor the supporters stand within 500 of the board.
    if (j.job_security >= 6750) {
      EXPECT_LE(std::abs(j.supporter_confidence - j.job_security), 500);
    }
    EXPECT_GE(j.player_confidence, 5250);
    EXPECT_GE(j.general_confidence, 5750);
    // A new tenure starts its results and spending from zero, whatever the previous manager left.
    EXPECT_EQ(+j.results_mood, 0);
    EXPECT_EQ(j.net_spending, 0.0);
  }
}

TEST_F(JobMarketTest, ANewManagersStandingMovesTowardsHisClub) {
  // The club stands at 5000, so both men are 2000 above it. The foreigner loses 400 and keeps his
  // home reputation; the compatriot loses 200, and his home reputation gives up 100 of its 1000
  // gap.
  struct Case {
    int32_t nationality;
    int16_t current, home, world;
    int16_t current_after, home_after;
  } cases[] = {
      {2, 7000, 7000, 9000, 6600, 7000},  // a foreigner of more renown loses standing
      {0, 7000, 6000, 9000, 6800, 5900},  // a compatriot moves a tenth of the way, at home too
  };
  for (const Case& c : cases) {
    create_manager_manager();
    club(0)->reputation = 5000;
    club(0)->manager = 3;
    person(3)->nationality = c.nationality;
    db_non_players[3].current_reputation = c.current;
    db_non_players[3].home_reputation = c.home;
    db_non_players[3].world_reputation = c.world;
    manager_manager->start_tenure(club(0));
    EXPECT_EQ(+db_non_players[3].current_reputation, c.current_after) << c.nationality;
    EXPECT_EQ(+db_non_players[3].home_reputation, c.home_after);
  }
}

TEST_F(JobMarketTest, EndingAStaffRole) {
  create_contract_manager();
  create_manager_manager();
  struct Case {
    int job;
    bool kept;       // stays at the club
    int kept_job;
  } cases[] = {
      {JOB_CHAIRMAN, false, 0},      {JOB_MANAGING_DIRECTOR, false, 0}, {JOB_MANAGER, false, 0},
      {JOB_ASSISTANT_MANAGER, false, 0}, {JOB_COACH, false, 0},      {JOB_SCOUT, false, 0},
      {JOB_PHYSIO, false, 0},        {JOB_PLAYER_MANAGER, true, JOB_PLAYER},
      {JOB_PLAYER_ASSISTANT_MANAGER, true, JOB_PLAYER}, {JOB_PLAYER_COACH, true, JOB_PLAYER},
      {JOB_RESERVE_TEAM_MANAGER, false, 0}, {JOB_GENERAL_MANAGER, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.job);
    CLUB* at = club(0);
    // Person 7 is put into every post at once, with person 8 in the neighbouring slots. That shows
    // whether ending one job clears just the slot belonging to it.
    at->chairman = at->manager = at->assistant_manager = 7;
    for (int i = 0; i < 3; ++i) at->directors[i] = at->physios[i] = i == 1 ? 7 : 8;
    for (int i = 0; i < 5; ++i) at->coaches[i] = i == 2 ? 7 : 8;
    // He sits in the last scout slot, so a search that stops early would miss him.
    for (int i = 0; i < 7; ++i) at->scouts[i] = i == 6 ? 7 : 8;
    person(7)->club = 0;
    person(7)->club_job = static_cast<int8_t>(c.job);
    STAFF_CONTRACT k{};
    k.club = 0;
    // The contract must really exist first, or finding none afterwards would prove nothing.
    ASSERT_NE(contract_manager->set_contract(person(7), k), nullptr);
    manager_manager->end_staff_role(person(7), at);
    // The contract goes even when he stays on as a player; only his club link and playing job are
    // kept.
    EXPECT_EQ(contract_manager->get_contract(person(7)), nullptr);
    EXPECT_EQ(+person(7)->club, c.kept ? 0 : NO_LINK);
    if (c.kept) {
      EXPECT_EQ(+person(7)->club_job, c.kept_job);
    }
    const int job = c.job;
    // Comparing two truth values tests both ways: the slot is emptied for its own job and
    // untouched for the others. The reserve team manager and general manager jobs empty none of
    // these slots.
    EXPECT_EQ(at->chairman == NO_LINK, job == JOB_CHAIRMAN);
    EXPECT_EQ(at->directors[1] == NO_LINK, job == JOB_MANAGING_DIRECTOR);
    EXPECT_EQ(at->manager == NO_LINK, job == JOB_MANAGER || job == JOB_PLAYER_MANAGER);
    EXPECT_EQ(at->assistant_manager == NO_LINK, job == JOB_ASSISTANT_MANAGER || job == JOB_PLAYER_ASSISTANT_MANAGER);
    EXPECT_EQ(at->coaches[2] == NO_LINK, job == JOB_COACH || job == JOB_PLAYER_COACH);
    EXPECT_EQ(at->scouts[6] == NO_LINK, job == JOB_SCOUT);
    EXPECT_EQ(at->physios[1] == NO_LINK, job == JOB_PHYSIO);
    EXPECT_EQ(+at->coaches[0], 8);  // another's slot stays
  }
}

TEST_F(JobMarketTest, EndingAPlayingRole) {
  create_contract_manager();
  create_manager_manager();
  struct Case {
    int job;
    int after;
    bool stays;
  } cases[] = {{JOB_PLAYER_MANAGER, JOB_MANAGER, true},
               {JOB_PLAYER_ASSISTANT_MANAGER, JOB_ASSISTANT_MANAGER, true},
               {JOB_PLAYER_COACH, JOB_COACH, true},
               {JOB_PLAYER, JOB_PLAYER, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.job);
    person(7)->club = 0;
    person(7)->club_job = static_cast<int8_t>(c.job);
    // Placed in the middle of the squad, so the method has to search for him; the slot must be
    // emptied whether or not he stays.
    club(0)->squad[3] = 7;
    STAFF_CONTRACT k{};
    k.club = 0;
    k.type = CONTRACT_FIXED_TERM | CONTRACT_PART_TIME;
    ASSERT_NE(contract_manager->set_contract(person(7), k), nullptr);
    manager_manager->end_playing_role(person(7), club(0));
    EXPECT_EQ(+person(7)->club_job, c.after);
    EXPECT_EQ(+person(7)->club, c.stays ? 0 : NO_LINK);
    EXPECT_EQ(+club(0)->squad[3], NO_LINK);
    // Unlike the end of a staff role, the contract record survives here, even for a pure player
    // who leaves. Fixed term is replaced by free, and the part-time bit is carried over.
    EXPECT_EQ(+contract_manager->get_contract(person(7))->type, CONTRACT_FREE | CONTRACT_PART_TIME);
  }
  // A national team's player leaves it; his club stays.
  person(8)->club = 1;
  // The same method serves both kinds of team: given a national side, it clears the national link
  // and leaves the club link alone.
  person(8)->national_team = national(0)->id;
  person(8)->national_job = JOB_PLAYER;
  manager_manager->end_playing_role(person(8), national(0));
  EXPECT_EQ(+person(8)->national_team, NO_LINK);
  EXPECT_EQ(+person(8)->club, 1);
}

// The histories kept beside the job records, in their own temp files.
class JobChangeLog : public JobMarketTest {
 protected:
  // The temp folder has to be set before any test creates the staff records, so their files land
  // in this fixture's own directory.
  void SetUp() override {
    JobMarketTest::SetUp();
    temp_env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    game_start_date = current_date;
  }
  // The records are destroyed while the temp directory still exists, because fixture members
  // outlive the tear-down.
  void TearDown() override {
    destroy_staff_records();
    JobMarketTest::TearDown();
  }
  // Declared before the environment setting, so it is destroyed after it and the variable never
  // names a removed directory.
  TempDir temp;
  std::unique_ptr<ScopedEnv> temp_env;
};

TEST_F(JobChangeLog, AppointingAndVacatingLogTheChangeForPersonClubAndChairman) {
  // vacate_job's kind 2 is a resignation; every other kind a sacking.
  struct Case {
    int kind;
    int change;
  } cases[] = {{1, JOB_SACKED}, {2, JOB_RESIGNED}, {3, JOB_SACKED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    person(5)->club = NO_LINK;
    person(5)->club_job = JOB_UNEMPLOYED;
    create_manager_manager();
    // Fresh histories for every case; otherwise entries would pile up and the exact counts of two
    // below would fail.
    create_staff_records();
    // The chairman must be in place before the appointment, since the hiring is logged for him
    // too.
    club(0)->chairman = 9;
    manager_manager->appoint_manager(club(0), person(5));
    manager_manager->vacate_job(club(0), c.kind, 0, 0);
    EXPECT_EQ(+club(0)->manager, NO_LINK);
    EXPECT_EQ(+person(5)->club, NO_LINK);
    // Oldest first: the hiring, then the way the job ended. All three histories are checked
    // against this order.
    const std::vector<int> changes = {JOB_HIRED, c.change};

    const auto own = staff_records->person_entries(5);
    ASSERT_EQ(own.size(), 2u);
    for (std::size_t i = 0; i < own.size(); ++i) {
      EXPECT_EQ(+own[i].kind, LOG_JOB_CHANGE);
      EXPECT_EQ(+own[i].club, 0);
      EXPECT_EQ(+own[i].payload[0], changes[i]);
    }
    const auto club_log = staff_records->club_entries(0);
    ASSERT_EQ(club_log.size(), 2u);
    for (std::size_t i = 0; i < club_log.size(); ++i) {
      int32_t who = -1;
      // In a club's entry the first four payload bytes hold the person and byte 16 the change,
      // whereas a person's own entry has the change in byte 0. Copying the bytes avoids an
      // unaligned read.
      std::memcpy(&who, club_log[i].payload, 4);
      EXPECT_EQ(+club_log[i].kind, LOG_JOB_CHANGE);
      EXPECT_EQ(who, 5);
      EXPECT_EQ(+club_log[i].payload[16], changes[i]);
    }
    const auto chairman = staff_records->person_entries(9);
    ASSERT_EQ(chairman.size(), 2u);
    for (std::size_t i = 0; i < chairman.size(); ++i) {
      EXPECT_EQ(+chairman[i].kind, LOG_CHAIRMAN_JOB_CHANGE);
      EXPECT_EQ(+chairman[i].payload[0], changes[i]);
    }
    // The hiring counts as one club job, and leaving it does not add another.
    EXPECT_EQ(+staff_records->find_manager_stats(5)->club_jobs, 1);
  }
}

// Club and national posts are separate links, so taking a club must leave both ends of the
// national one intact: the person's team and job, and the team's manager.
TEST_F(JobMarketTest, ANationalManagerTakingAClubKeepsHisNationalJob) {
  create_manager_manager();
  person(4)->national_team = national(1)->id;
  person(4)->national_job = JOB_MANAGER;
  national(1)->manager = 4;
  manager_manager->appoint_manager(club(0), person(4));
  EXPECT_EQ(+person(4)->national_team, +national(1)->id);
  EXPECT_EQ(+person(4)->national_job, JOB_MANAGER);
  EXPECT_EQ(+national(1)->manager, 4);
  EXPECT_EQ(+club(0)->manager, 4);
}

}  // namespace
