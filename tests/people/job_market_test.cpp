// The job market over the small world: who a vacancy goes to, how candidates are rated, the
// board's sacking decision, the daily pass's appointments and the confidence after a match.
#include <gtest/gtest.h>

#include <cstring>

#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/league.h"
#include "news/news.h"
#include "news/news_item.h"
#include "database/clubs_jobs.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/people_world.h"
#include "people/staff_records.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {

class JobMarketWorld : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(200, 2000);
    game_start_date.set(100, 2000);
    for (int i = 0; i < kClubs; ++i) club(i)->reputation = 5000;
    for (int i = 0; i < kNations; ++i) {
      db_nations[i].nation_class = 1;
      db_nations[i].region = 1;
      db_nations[i].player_count = 5000;
    }
    for (int i = 0; i < kPeople; ++i) {
      person(i)->age = 45;
      person(i)->loyalty = person(i)->determination = person(i)->pressure = person(i)->professionalism = 10;
      db_non_players[i].current_ability = db_non_players[i].potential_ability = 100;
      db_non_players[i].home_reputation = db_non_players[i].current_reputation = db_non_players[i].world_reputation = 4000;
    }
    MANAGER_MANAGER::reset_month_marker();
    create_manager_manager();
    manager_manager->appointments().clear();
    manager_manager->departures().clear();
  }
  void TearDown() override {
    set_random_script(nullptr);
    destroy_manager_manager();
    PeopleWorld::TearDown();
  }
  void manage(int p, int c) {
    person(p)->club = c;
    person(p)->club_job = JOB_MANAGER;
    person(p)->club_job_date = current_date.subtract_days(400);
    club(c)->manager = p;
  }
  MANAGER_JOB& job(int c) { return *manager_manager->job(club(c)); }
  // n competition records, each of its own id.
  static void make_comps(int n) {
    allocate_table(db_comps, n);
    db_comp_count = n;
    for (int i = 0; i < n; ++i) db_comps[i].id = i;
  }
  int entries_for(int c) {
    int n = 0;
    for (const JOB_APPOINTMENT& a : manager_manager->appointments()) n += a.club == c;
    return n;
  }
};

TEST_F(JobMarketWorld, AVacancyNeedsAClubOfStandingOrANationOfSize) {
  struct Case {
    bool national, second;
    int reputation;
    int32_t standing;
    int entries;
  } cases[] = {
      {false, false, 4999, 0, 0}, {false, false, 5000, 0, 1},     // a club outside the leagues
      {true, true, 0, 1000, 0},   {true, true, 0, 1001, 1},       // a nation's second team
      {true, false, 0, 100, 0},   {true, false, 0, 101, 1},       // its first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.national << c.second << " " << c.reputation << " " << c.standing);
    manager_manager->appointments().clear();
    CLUB* k = c.national ? (c.second ? second(2) : national(2)) : club(1);
    k->reputation = static_cast<int16_t>(c.reputation);
    db_nations[2].player_count = c.standing;
    manager_manager->add_job_vacancy(k, nullptr);
    EXPECT_EQ(entries_for(k->id), c.entries);
    if (c.entries) {
      EXPECT_EQ(+job(k->id).job_security, NEUTRAL_CONFIDENCE);
    }
  }
}

TEST_F(JobMarketWorld, ANationalVacancyLooksOnlyAtClubManagers) {
  manage(3, 0);
  person(3)->nationality = 2;
  person(4)->nationality = 2;  // out of work: passed over by the main search
  manager_manager->add_job_vacancy(national(2), nullptr);
  ASSERT_EQ(entries_for(national(2)->id), 1);
  EXPECT_EQ(+manager_manager->appointments().back().appointee, 3);
  EXPECT_TRUE(manager_manager->is_pending_appointee(person(3)));
  EXPECT_FALSE(manager_manager->is_pending_appointee(person(4)));
}

TEST_F(JobMarketWorld, CandidateRatingsByAgeJobAndNation) {
  const int32_t base = manager_manager->rate_candidate(person(2), club(1), nullptr, JOB_MANAGER);
  ASSERT_GT(base, 1000);
  struct Case {
    int age, job, level;
    double factor;  // of the rating at 45, an unemployed man of a first-level nation
  } cases[] = {
      {60, 5, 1, 1.0},  {61, 5, 1, 0.9}, {19, 5, 1, 0.0},  // the age factors
      {45, 5, 0, 0.05},                                     // a nation of no level keeps 5%
      {45, 11, 1, -1},                                      // no manager's rating for a player's job
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.age << " " << c.job << " " << c.level);
    person(2)->age = static_cast<int16_t>(c.age);
    db_nations[0].nation_class = static_cast<uint8_t>(c.level);
    const int32_t r = manager_manager->rate_candidate(person(2), club(1), nullptr, c.job);
    if (c.factor < 0)
      EXPECT_EQ(r, -10000);
    else
      EXPECT_NEAR(r, base * c.factor, base * 0.002 + 2);
  }
}

TEST_F(JobMarketWorld, AnApplicantAboveTheFoundRatingTakesTheAppointment) {
  // The planned appointee's own rating lies above the applicant's; the entry's rating is
  // the one found before him.
  manager_manager->appointments().push_back({0, 0, -1, 5, -1, 1, 100, current_date.add_days(5), current_date.add_days(2)});
  STAFF* applicant = person(seat_person_index(0));
  applicant->seat_state = SEAT_ACTIVE;
  manager_manager->apply_for_job(club(1), applicant);
  ASSERT_EQ(entries_for(1), 1);
  EXPECT_EQ(+manager_manager->appointments().back().appointee, +applicant->id);
}

TEST_F(JobMarketWorld, ApplyingSoonAfterTakingAJobCostsLoyalty) {
  manage(4, 2);
  person(4)->club_job_date = current_date.subtract_days(100);
  struct Case {
    int loyalty, after;
  } cases[] = {{10, 9}, {2, 1}, {1, 1}};
  for (const Case& c : cases) {
    RANDOM_SCRIPT script;
    script.answers = {1, 1, 1, 1};  // interest shown: random(4) not 0; no memo
    set_random_script(&script);
    person(4)->loyalty = static_cast<uint8_t>(c.loyalty);
    manager_manager->apply_for_job(club(1), person(4));
    set_random_script(nullptr);
    EXPECT_EQ(+person(4)->loyalty, c.after) << c.loyalty;
  }
}

TEST_F(JobMarketWorld, WhenTheBoardConsidersItsManager) {
  struct Case {
    int security, days, first_draw;
    bool acts;
  } cases[] = {
      {4276, 400, 0, false}, {4275, 400, 0, true},    // only a shaken board considers
      {4000, 149, 0, false}, {4000, 150, 0, true},    // nor before 150 days
      {3501, 400, 10, true}, {3501, 400, 11, false},  // chance 10
      {3500, 400, 200, true}, {3500, 400, 201, false}, {3001, 400, 201, false},  // 200
      {3000, 400, 500, true},                         // 500
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.security << " " << c.days << " " << c.first_draw);
    manager_manager->departures().clear();
    manage(3, 1);
    person(3)->club_job_date = current_date.subtract_days(static_cast<int16_t>(c.days));
    job(1).job_security = static_cast<int16_t>(c.security);
    job(1).flags = 0;
    RANDOM_SCRIPT script;
    script.answers = {c.first_draw, 0, 0, 0, 0, 0, 0, 0};
    set_random_script(&script);
    manager_manager->consider_sacking(club(1));
    set_random_script(nullptr);
    ASSERT_EQ(manager_manager->departures().size(), c.acts ? 1u : 0u);
    // A computer manager with the draws against him resigns.
    if (c.acts) {
      EXPECT_EQ(+manager_manager->departures()[0].kind, 2);
    }
  }
}

TEST_F(JobMarketWorld, AHumanManagerIsSackedNeverResignsAndKeepsAReputationOfOne) {
  const int seat_person = seat_person_index(0);
  person(seat_person)->seat_state = SEAT_ACTIVE;
  manage(seat_person, 1);
  db_non_players[seat_person].current_reputation = 100;
  job(1).job_security = 3000;
  RANDOM_SCRIPT script;
  script.answers = {0, 0, 0, 0, 0, 0};
  set_random_script(&script);
  manager_manager->consider_sacking(club(1));
  set_random_script(nullptr);
  ASSERT_EQ(manager_manager->departures().size(), 1u);
  EXPECT_EQ(+manager_manager->departures()[0].kind, 1);
  EXPECT_EQ(db_non_players[seat_person].current_reputation, 1);
  EXPECT_TRUE(job(1).flags & JOB_LEAVING);
  // While he is leaving the board decides nothing more.
  manager_manager->consider_sacking(club(1));
  EXPECT_EQ(manager_manager->departures().size(), 1u);
}

TEST_F(JobMarketWorld, TheDailyPassAppointsOnlyAfterTheStartDate) {
  struct Case {
    int start_in;     // days from today
    bool filled;      // the club found a manager meanwhile
    int manager;      // the club's manager after the pass
  } cases[] = {{0, false, -1}, {-1, false, 6}, {-1, true, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start_in << " " << c.filled);
    manager_manager->appointments().clear();
    club(2)->manager = NO_LINK;
    person(6)->club = person(7)->club = NO_LINK;
    person(6)->club_job = person(7)->club_job = JOB_UNEMPLOYED;
    if (c.filled) manage(7, 2);
    manager_manager->appointments().push_back(
        {0, 0, -1, 6, -1, 2, 0, current_date.add_days(static_cast<int16_t>(c.start_in)), current_date});
    manager_manager->daily_update();
    EXPECT_EQ(int{club(2)->manager}, c.manager);
    EXPECT_EQ(entries_for(2), c.start_in >= 0 ? 1 : 0);
  }
}

TEST_F(JobMarketWorld, AHumanManagerIsOfferedAJobOnlyAfterNinetyDays) {
  create_news();
  const int seat = seat_person_index(1);
  person(seat)->seat_state = SEAT_ACTIVE;
  for (int days : {89, 90}) {
    manager_manager->appointments().clear();
    manage(seat, 0);
    person(seat)->club_job_date = current_date.subtract_days(static_cast<int16_t>(days));
    job(2).last_application_date = current_date.subtract_days(5);
    manager_manager->appointments().push_back({0, 0, -1, seat, -1, 2, 0, current_date.subtract_days(1), current_date});
    manager_manager->daily_update();
    // Either way the vacancy plans its next candidate, so an offer lapses unanswered.
    EXPECT_EQ(entries_for(2), 1) << days;
    // Only a refused offer clears the club's last application day.
    EXPECT_EQ(is_no_job_date(job(2).last_application_date), days == 89) << days;
    EXPECT_EQ(news->count_unread(person(seat), NEWS_CAT_JOBS), days == 90 ? 1 : 0) << days;
  }
  destroy_news();
}

TEST_F(JobMarketWorld, TheFirstPassOfARunSendsNoMonthlyNews) {
  create_news();
  const int seat = seat_person_index(2);
  person(seat)->seat_state = SEAT_ACTIVE;
  manage(seat, 0);
  // A game loaded in another month than it was saved in: the first pass only notes it.
  manager_manager->daily_update();
  EXPECT_EQ(manager_manager->market_counts().confidence_news, 0);
  current_date.set(200 + 30, 2000);
  manager_manager->daily_update();
  EXPECT_EQ(manager_manager->market_counts().confidence_news, 1);
  current_date.set(200 + 31, 2000);  // the same month
  manager_manager->daily_update();
  EXPECT_EQ(manager_manager->market_counts().confidence_news, 1);
  destroy_news();
}

TEST_F(JobMarketWorld, ABoardThatBacksItsManagerSpeaksAtMostEveryFortnight) {
  const int chairman = 10;
  club(1)->chairman = chairman;
  db_non_players[chairman].patience = 10;
  struct Case {
    int last_vote_days;
    bool spoken;
  } cases[] = {{14, false}, {15, true}};
  for (const Case& c : cases) {
    manage(3, 1);
    job(1).job_security = 4000;
    job(1).last_vote_date = current_date.subtract_days(static_cast<int16_t>(c.last_vote_days));
    RANDOM_SCRIPT script;
    script.answers = {0, 1};  // the board acts; he does not resign
    set_random_script(&script);
    manager_manager->consider_sacking(club(1));
    set_random_script(nullptr);
    // A club outside the leagues keeps its manager: a vote of confidence at most.
    EXPECT_TRUE(manager_manager->departures().empty());
    EXPECT_EQ(job(1).last_vote_date.same_day_as(current_date), c.spoken) << c.last_vote_days;
  }
}

TEST_F(JobMarketWorld, AChairmansPatienceOutsideItsRangeCountsAsTen) {
  const int chairman = 10;
  club(1)->chairman = chairman;
  for (int patience : {0, 25, -3, 4}) {
    db_non_players[chairman].patience = static_cast<int8_t>(patience);
    manage(3, 1);
    job(1).job_security = 4000;
    RANDOM_SCRIPT script;
    script.answers = {9999};  // the board does not act
    set_random_script(&script);
    manager_manager->consider_sacking(club(1));
    set_random_script(nullptr);
    ASSERT_FALSE(script.log.empty());
    EXPECT_EQ(script.log[0].range, (patience >= 1 && patience <= 20 ? patience : 10) * 50) << patience;
  }
}

TEST_F(JobMarketWorld, AnOffersExpectationLeavesTheClubAndThePersonAsTheyWere) {
  manage(3, 1);
  MANAGER_JOB& j = job(1);
  j.job_security = j.supporter_confidence = j.player_confidence = j.general_confidence = 3000;
  j.net_spending = 1000;
  j.league_mood = -400;
  const int seat = seat_person_index(3);
  person(seat)->seat_state = SEAT_ACTIVE;
  person(seat)->loyalty = 7;
  db_non_players[seat].current_reputation = 1000;
  const MANAGER_JOB before = j;
  manager_manager->offered_expectation(club(1), person(seat));
  EXPECT_EQ(std::memcmp(&before, &j, sizeof j), 0);
  EXPECT_EQ(int{club(1)->manager}, 3);
  EXPECT_EQ(+person(seat)->loyalty, 7);
  EXPECT_EQ(db_non_players[seat].current_reputation, 1000);
  // The real reset relaxes the confidences halfway to the middle.
  manager_manager->reset_club_expectations(club(1), 0);
  EXPECT_EQ(+j.job_security, (3000 * 5 + 27500) / 10);
}

TEST_F(JobMarketWorld, ADueAppointmentMakesAPlayerOfStandingPlayerManagerWhenTheSquadHasRoom) {
  struct Case {
    bool squad_full;
    int job;
  } cases[] = {{false, JOB_PLAYER_MANAGER}, {true, JOB_MANAGER}};
  for (const Case& c : cases) {
    manager_manager->appointments().clear();
    club(2)->manager = NO_LINK;
    club(2)->reputation = 1000;
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club(2)->squad[i] = c.squad_full ? 20 : NO_LINK;
    person(6)->club = NO_LINK;
    person(6)->club_job = JOB_UNEMPLOYED;
    db_players[6].current_reputation = 1000;
    manager_manager->appointments().push_back({0, 0, -1, 6, -1, 2, 0, current_date.subtract_days(1), current_date});
    manager_manager->daily_update();
    EXPECT_EQ(int{club(2)->manager}, 6) << c.squad_full;
    EXPECT_EQ(+person(6)->club_job, c.job) << c.squad_full;
    EXPECT_EQ(club(2)->squad[0] == 6, !c.squad_full);
  }
}

// A manager with a playing record who moves from his club to another goes into the
// transfer history as a staff move from the club he left to the one he joined.
TEST_F(JobMarketWorld, APlayerManagersMoveIsRecordedFromTheClubHeLeftToTheOneHeJoined) {
  create_transfer_manager();
  manage(6, 1);
  club(2)->manager = NO_LINK;
  club(2)->reputation = 1000;
  db_players[6].current_reputation = 1000;
  manager_manager->appointments().push_back({0, 0, -1, 6, -1, 2, 0, current_date.subtract_days(1), current_date});
  manager_manager->daily_update();
  EXPECT_EQ(int{club(2)->manager}, 6);
  ASSERT_EQ(transfer_manager->past_transfers().size(), 1u);
  const PAST_TRANSFER r = transfer_manager->past_transfers()[0];
  EXPECT_EQ(+r.kind, PAST_TRANSFER_APPOINTMENT);
  EXPECT_EQ(+r.buyer, +club(2)->id) << "the club he joined";
  EXPECT_EQ(+r.seller, +club(1)->id) << "the club he left";
  EXPECT_EQ(+r.fee, 0);
  destroy_transfer_manager();
}

// The news a human manager's season brings: the board's expectations at a new edition and
// its confidence each month, both only from the start date, and a job offer elsewhere.
TEST_F(JobMarketWorld, AHumanManagerHearsTheBoardsExpectationsAndConfidenceFromTheStartOn) {
  create_news();
  const int seat = seat_person_index(4);
  person(seat)->seat_state = SEAT_ACTIVE;
  manage(seat, 0);
  struct Case {
    int today;  // day of 2000; the game starts on day 100
    int items;
  } cases[] = {{99, 0}, {100, 2}};
  for (const Case& c : cases) {
    news->clear_manager(person(seat));
    current_date.set(c.today, 2000);
    person(seat)->club_job_date = current_date.subtract_days(40);
    manager_manager->reset_club_expectations(club(0), 1);
    manager_manager->send_confidence_update(club(0));
    const std::vector<NEWS_ITEM> items = news->copy_category(person(seat), 0);
    ASSERT_EQ(static_cast<int>(items.size()), c.items) << c.today;
    for (const NEWS_ITEM& item : items) {
      EXPECT_EQ(+item.params[0], 0);
      if (item.type == NEWS_BOARD_EXPECTATIONS) {
        // A club outside the leagues is asked to stay clear of trouble.
        EXPECT_EQ(+item.params[1], 0x0010);
      } else {
        EXPECT_EQ(+item.type, NEWS_CONFIDENCE_UPDATE);
        EXPECT_EQ(+item.params[1], 40);
      }
    }
  }
  destroy_news();
}

TEST_F(JobMarketWorld, AJobOfferNamesTheBoardsWordForAClubAndNoneForANation) {
  create_news();
  const int seat = seat_person_index(5);
  person(seat)->seat_state = SEAT_ACTIVE;
  manage(3, 1);
  job(1).net_spending = 5000;
  struct Case {
    CLUB* team;
    int word;
  } cases[] = {{club(1), 0x0010}, {national(2), -1}};
  for (const Case& c : cases) {
    news->clear_manager(person(seat));
    manager_manager->offer_job_to_human(c.team, person(seat));
    const std::vector<NEWS_ITEM> items = news->copy_category(person(seat), 0);
    ASSERT_EQ(items.size(), 1u);
    const NEWS_ITEM& offer = items[0];
    EXPECT_EQ(+offer.type, NEWS_JOB_OFFER);
    EXPECT_EQ(+offer.params[0], +c.team->id);
    EXPECT_EQ(+offer.params[1], 0);  // awaiting his answer
    EXPECT_EQ(+offer.params[3], c.word);
    EXPECT_TRUE(offer.params[4] == 0 || offer.params[4] == 1);
  }
  // The club's manager stays, and only its spending starts again.
  EXPECT_EQ(int{club(1)->manager}, 3);
  EXPECT_EQ(+job(1).net_spending, 0);
  destroy_news();
}

TEST_F(JobMarketWorld, ADepartureReachesEveryoneForAHumanOrANationAndNobodyForAClubOutsideTheLeagues) {
  create_news();
  const int reader = seat_person_index(6);
  const int human = seat_person_index(7);
  person(reader)->seat_state = person(human)->seat_state = SEAT_ACTIVE;
  struct Case {
    int manager;
    CLUB* team;
    int heard;
  } cases[] = {{3, club(1), 0}, {3, national(2), 1}, {human, club(1), 1}};
  for (const Case& c : cases) {
    news->clear_manager(person(reader));
    manager_manager->announce_departure(person(c.manager), 1, 3, c.team, 0);
    EXPECT_EQ(news->count_unread(person(reader), NEWS_CAT_JOBS), c.heard) << c.manager << " " << c.team->id;
  }
  // Before the start nothing is told.
  news->clear_manager(person(reader));
  current_date.set(99, 2000);
  manager_manager->announce_departure(person(human), 1, 3, club(1), 0);
  EXPECT_EQ(news->count_unread(person(reader), NEWS_CAT_JOBS), 0);
  destroy_news();
}

class ConfidenceAfterMatch : public JobMarketWorld {
 protected:
  FIXTURE played(int home_goals, int away_goals) {
    FIXTURE f;
    std::memset(&f, 0, sizeof f);
    f.comp_id = -1;
    f.stadium_id = -1;
    f.home_id = 0;
    f.away_id = 1;
    f.home_goals = static_cast<uint8_t>(home_goals);
    f.away_goals = static_cast<uint8_t>(away_goals);
    f.home_goals_aet = f.away_goals_aet = 255;
    f.home_aggregate = f.away_aggregate = 255;
    return f;
  }
};

TEST_F(ConfidenceAfterMatch, SimulatedAndUnplayedMatchesChangeNothing) {
  manage(3, 0);
  manage(4, 1);
  job(0).job_security = 5000;
  FIXTURE simulated = played(7, 0);
  simulated.comp_id = -2;
  FIXTURE unplayed = played(0, 0);
  unplayed.home_goals = FIXTURE_NO_RESULT;
  for (const FIXTURE& f : {simulated, unplayed}) {
    manager_manager->after_match(&f, nullptr);
    EXPECT_EQ(+job(0).job_security, 5000);
  }
  EXPECT_EQ(manager_manager->matches_judged(), 0);
}

TEST_F(ConfidenceAfterMatch, AMatchWithoutACompetitionWeighsAHundredth) {
  manage(3, 0);
  manage(4, 1);
  struct Case {
    int home, away, home_reputation, score;
  } cases[] = {
      {3, 0, 5000, 0},    // 3 x 20 at a hundredth
      {7, 0, 5000, 1},    // 140
      {0, 7, 5000, -1},   // -140
      {1, 0, 9000, 0},    // against far weaker opposition a win scores below nothing
  };
  for (const Case& c : cases) {
    club(0)->reputation = static_cast<int16_t>(c.home_reputation);
    const FIXTURE f = played(c.home, c.away);
    manager_manager->update_confidence(club(0), &f, nullptr, 1);
    EXPECT_EQ(manager_manager->last_confidence_score(), c.score) << c.home << "-" << c.away << " " << c.home_reputation;
  }
}

TEST_F(ConfidenceAfterMatch, ALossOrWinBySixOrMoreGradesByTheScoreAlone) {
  manage(3, 0);
  manage(4, 1);
  struct Case {
    int home, away, security;
    uint16_t grade;
  } cases[] = {
      {0, 7, 4275, 0x1000 | 0x2},  // secure enough to be spared the worst word
      {0, 7, 4274, 0x1000 | 0x1},
      {7, 0, 2000, 0x0800 | 0x8},
      {1, 0, 5000, 0x0800},        // a small score grades nothing
  };
  for (const Case& c : cases) {
    job(0).job_security = static_cast<int16_t>(c.security);
    const FIXTURE f = played(c.home, c.away);
    manager_manager->update_confidence(club(0), &f, nullptr, 1);
    EXPECT_EQ(manager_manager->last_confidence_grade(), c.grade) << c.home << "-" << c.away << " " << c.security;
  }
}


// Competition records 0 (the club's league), 1 (a cup) and 2 (one the club has left: the
// friendlies' own record, which keeps nobody in), and friendly tournaments from 3 on.
class ConfidenceInCompetitions : public ConfidenceAfterMatch {
 protected:
  static constexpr int kRecords = 3 + FRIENDLY_TOURNAMENTS;
  void SetUp() override {
    ConfidenceAfterMatch::SetUp();
    make_comps(kRecords);
    idx::FRIENDLY = 2;
    left_.record_id = 2;
    running_[2] = &left_;
    running_competitions = running_;
    running_competition_count = 3;
    club(0)->division = 0;
  }
  LEAGUE left_;
  COMP* running_[3] = {};
};

// The score of a match (its weight, the cut of a result that scored against itself) and the
// floors a cup run sets, from a job security of 3000; league matches and lost cup ties ask
// for the board's decision, won cup ties and finals' replays do not.
TEST_F(ConfidenceInCompetitions, TheScoreWeighsTheOccasionAndACupRunProtects) {
  manage(3, 0);
  manage(4, 1);
  struct Case {
    const char* what;
    int comp, comp_reputation, round, home, away, own, theirs;
    int score, security;
    bool decided;
  } cases[] = {
      // 250 before the weight.
      {"no record: a hundredth", -1, 5, 0, 5, 0, 1000, 9000, 2, 3001, false},
      {"the league: whole", 0, 5, 0, 5, 0, 1000, 9000, 250, 3175, true},
      {"a competition left: a fifth", 2, 5, 0, 5, 0, 1000, 9000, 50, 3035, false},
      {"a friendly tournament: a twentieth", 3, 5, 0, 5, 0, 1000, 9000, 12, 3008, false},
      // -90 and 90 before the cut.
      {"a win below nothing: a third", 0, 5, 0, 1, 0, 9000, 1000, -30, 2979, true},
      {"a defeat above nothing: a third", 0, 5, 0, 0, 1, 1000, 9000, 30, 3021, true},
      // A cup above the club (10 x 500 against 4300).
      {"quarter-final won", 1, 10, 120, 2, 0, 4300, 4300, 47, 6500, false},
      {"semi-final won", 1, 10, 140, 2, 0, 4300, 4300, 28, 3019, false},
      {"final won", 1, 10, 150, 2, 0, 4300, 4300, 76, 8500, false},
      {"semi-final lost", 1, 10, 140, 0, 2, 4300, 4300, -28, 2981, true},
      {"a replay of the final lost", 1, 10, 160, 0, 2, 4300, 4300, -76, 2947, false},
      {"a cup of no standing", 1, 5, 120, 2, 0, 4400, 4400, 43, 3030, false},
      // A cup below the club (5000 against 6100).
      {"quarter-final won below", 1, 10, 120, 2, 0, 6100, 6100, 46, 4275, false},
      {"third round won below", 1, 10, 130, 2, 0, 6100, 6100, 55, 6500, false},
      {"semi-final won below", 1, 10, 140, 2, 0, 6100, 6100, 27, 3018, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db_comps[c.comp < 0 ? 0 : c.comp].reputation = static_cast<int16_t>(c.comp_reputation);
    club(0)->reputation = static_cast<int16_t>(c.own);
    club(1)->reputation = static_cast<int16_t>(c.theirs);
    job(0).job_security = job(0).supporter_confidence = 3000;
    FIXTURE f = played(c.home, c.away);
    f.comp_id = c.comp;
    f.round_code = static_cast<int16_t>(c.round);
    RANDOM_SCRIPT script;
    script.answers = {9999, 9999};  // the board does not act
    set_random_script(&script);
    manager_manager->update_confidence(club(0), &f, nullptr, 1);
    set_random_script(nullptr);
    EXPECT_EQ(manager_manager->last_confidence_score(), c.score);
    EXPECT_EQ(+job(0).job_security, c.security);
    // Only the board's decision draws here: 500 against a patience of 10.
    ASSERT_EQ(script.log.size(), c.decided ? 1u : 0u);
    if (c.decided) {
      EXPECT_EQ(script.log[0].range, 500);
    }
  }
}

// A league of 20 (three relegated) holding the clubs' standings.
class SeasonLeague : public LEAGUE {
 public:
  SeasonLeague() {
    record_id = 0;
    team_count = 20;
    bottom_places = 3;
    stats = new COMP_STATS(this);
  }
  ~SeasonLeague() override { delete stats; }
};

class SeasonExpectations : public JobMarketWorld {
 protected:
  void SetUp() override {
    JobMarketWorld::SetUp();
    make_comps(2);
    db_comps[0].reputation = 10;
    running_[0] = &league_;
    running_competitions = running_;
    running_competition_count = 1;
    db_nations[0].activity = 1;
    for (int i = 0; i < kClubs; ++i) club(i)->european_comp = NO_LINK;
    club(0)->division = 0;
    manage(3, 0);
    job(0).job_security = 5000;
  }
  COMP_STATS_TEAM* place(int position) {
    COMP_STATS_TEAM* e = league_.stats->find_team(club(0));
    if (!e) e = league_.stats->add_team(club(0));
    e->position = static_cast<uint8_t>(position);
    return e;
  }
  SeasonLeague league_;
  COMP* running_[1] = {};
};

// The place the board expects (last year's, moved by a change of division or the years in
// the job, never the last) and the word it gives: nobody draws without a chairman.
TEST_F(SeasonExpectations, TheExpectedPlaceAndTheBoardsWord) {
  struct Case {
    int position, days, step;  // step: +1 up a division, -1 down, 0 the same
    int top, playoffs;         // promotion places of a lower division
    int expected;
    uint16_t word;
  } cases[] = {
      {20, 400, 0, 0, 0, 19, 0x0020},  // never the last place
      {1, 100, 0, 0, 0, 2, 0x0001},    // a first season: one place lower
      {1, 400, 0, 0, 0, 1, 0x0002},
      {12, 2000, 0, 0, 0, 9, 0x0040},  // long service: two, then one more
      {12, 1200, 0, 0, 0, 11, 0x0010},
      {12, 400, 1, 0, 0, 15, 0x0010},  // up: one, then two
      {4, 100, 1, 0, 0, 8, 0x0040},    // up: four; the days count for nothing
      {12, 400, -1, 0, 0, 5, 0x0040},  // down: seven places higher
      {8, 400, -1, 0, 0, 5, 0x0040},
      {3, 400, -1, 0, 0, 1, 0x0002},
      {2, 400, -1, 0, 0, 2, 0x0001},
      {2, 400, 0, 2, 6, 2, 0x0004},    // promotion
      {5, 400, 0, 2, 6, 5, 0x0008},    // the play-offs
      {7, 400, 0, 2, 6, 7, 0x0040},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << " " << c.days << " " << c.step << " " << c.top);
    place(c.position);
    person(3)->club_job_date = current_date.subtract_days(static_cast<int16_t>(c.days));
    club(0)->previous_division = c.step ? 1 : 0;
    db_comps[1].reputation = static_cast<int16_t>(c.step > 0 ? 5 : 15);
    league_.top_places = static_cast<int8_t>(c.top);
    league_.top_playoff_places = static_cast<int8_t>(c.playoffs);
    RANDOM_SCRIPT script;
    set_random_script(&script);
    manager_manager->reset_club_expectations(club(0), 0);
    set_random_script(nullptr);
    EXPECT_TRUE(script.log.empty());
    EXPECT_EQ(+job(0).expected_position, c.expected);
    EXPECT_EQ(+job(0).expectation, c.word);
  }
}

// Below 6500 the confidences relax halfway to the middle; a club missing from its league's
// statistics is expected to finish eighth, hears so whatever the caller asked, and keeps
// everything else as it was.
TEST_F(SeasonExpectations, TheResetRelaxesConfidenceAndAMissingEntryKeepsTheSeason) {
  create_news();
  const int seat = seat_person_index(8);
  person(seat)->seat_state = SEAT_ACTIVE;
  manage(seat, 0);
  struct Case {
    bool entry;
    int security, security_after, supporters_after, requests_after, news;
  } cases[] = {
      {true, 6500, 6500, 3000, 0, 0},
      {true, 6499, 5999, 4000, 0, 0},
      {false, 3000, 3000, 3000, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entry << " " << c.security);
    news->clear_manager(person(seat));
    if (c.entry) place(6);
    else place(0);  // no place recorded
    job(0).job_security = static_cast<int16_t>(c.security);
    job(0).supporter_confidence = 3000;
    job(0).board_requests = 2;
    manager_manager->reset_club_expectations(club(0), 0);
    EXPECT_EQ(+job(0).job_security, c.security_after);
    EXPECT_EQ(+job(0).supporter_confidence, c.supporters_after);
    EXPECT_EQ(+job(0).board_requests, c.requests_after);
    EXPECT_EQ(news->count_unread(person(seat), NEWS_CAT_JOBS), c.news);
    if (!c.entry) {
      EXPECT_EQ(+job(0).expected_position, 8);
      EXPECT_EQ(+job(0).expectation, 0x0040);
    }
  }
  destroy_news();
}

// A manager of more than ten years below 3500, or of more than five below 3000, faces a roll
// against the chairman's patience (10 without a chairman); a new manager faces none.
TEST_F(SeasonExpectations, ALongUnhappyTenureRollsAgainstThePatience) {
  struct Case {
    int days, security, patience;  // patience 0: no chairman
    bool fresh;
    int answer, range;             // range 0: no roll
    bool dismissed;
  } cases[] = {
      {3651, 3200, 0, false, 11, 30, true},  {3651, 3200, 0, false, 10, 30, false},
      {3651, 3499, 0, false, 11, 30, true},  {3651, 3500, 0, false, 29, 0, false},
      {3650, 3200, 0, false, 19, 0, false},  {1826, 2999, 0, false, 11, 20, true},
      {1825, 2999, 0, false, 19, 0, false},  {1826, 3000, 0, false, 19, 0, false},
      {3651, 3200, 15, false, 15, 30, false}, {3651, 3200, 15, false, 16, 30, true},
      {3651, 3200, 0, true, 29, 0, false},
  };
  manage(4, 1);  // a club outside the leagues: nothing else draws
  club(1)->chairman = NO_LINK;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.days << " " << c.security << " " << c.patience << " " << c.fresh);
    manager_manager->departures().clear();
    club(1)->chairman = c.patience ? 10 : NO_LINK;
    db_non_players[10].patience = static_cast<int8_t>(c.patience);
    person(4)->club_job_date = current_date.subtract_days(static_cast<int16_t>(c.days));
    job(1).job_security = static_cast<int16_t>(c.security);
    job(1).flags = c.fresh ? JOB_NEW_MANAGER : 0;
    RANDOM_SCRIPT script;
    script.answers = {c.answer};
    set_random_script(&script);
    manager_manager->reset_club_expectations(club(1), 0);
    set_random_script(nullptr);
    ASSERT_EQ(script.log.size(), c.range ? 1u : 0u);
    if (c.range) {
      EXPECT_EQ(script.log[0].range, c.range);
    }
    ASSERT_EQ(manager_manager->departures().size(), c.dismissed ? 1u : 0u);
    if (c.dismissed) {
      const JOB_DEPARTURE d = manager_manager->departures()[0];
      EXPECT_EQ(+d.kind, 1);
      EXPECT_EQ(+d.reasons, 32);
      EXPECT_EQ(+d.club, 1);
    }
    // The rest of the reset runs either way.
    EXPECT_EQ(+job(1).expectation, 0x0010);
  }
}

// Without a competition the senior side is expected nothing (-1 for its competition); the
// under-21 side never has one (0).
TEST_F(SeasonExpectations, NationalSidesExpectNothingWithoutACompetition) {
  manage(5, first_national_team_index(2));
  person(5)->club = NO_LINK;
  struct Case {
    CLUB* team;
    int position;
  } cases[] = {{national(2), -1}, {second(2), 0}};
  for (const Case& c : cases) {
    c.team->manager = 5;
    manager_manager->job(c.team)->expectation = 0x0002;
    manager_manager->reset_club_expectations(c.team, 1);
    EXPECT_EQ(+manager_manager->job(c.team)->expectation, 0) << c.team->id;
    EXPECT_EQ(+manager_manager->job(c.team)->expected_position, c.position) << c.team->id;
  }
}


// A national competition that answers every side the same target and verdict.
class TargetTournament : public LEAGUE {
 public:
  explicit TargetTournament(int32_t record) { record_id = record; }
  int16_t team_next_round(const CLUB*) override { return target; }
  int8_t team_qualifies(const CLUB*) override { return verdict; }
  int16_t target = 0;
  int8_t verdict = 0;
};

// Italy's sides and competition record 1, the "World Cup", running; a human seat to manage.
class NationalVerdicts : public JobMarketWorld {
 protected:
  void SetUp() override {
    JobMarketWorld::SetUp();
    make_comps(2);
    copy_field(db_comps[1].name, sizeof db_comps[1].name, "World Cup");
    running_[1] = &tournament_;
    running_competitions = running_;
    running_competition_count = 2;
    ASSERT_EQ(create_national_teams(), 1);
    create_news();
    person(human())->seat_state = SEAT_ACTIVE;
  }
  void TearDown() override {
    destroy_news();
    JobMarketWorld::TearDown();
  }
  static int human() { return seat_person_index(3); }
  void lead(int p, CLUB* team, int days) {
    team->manager = p;
    person(p)->national_team = team->id;
    person(p)->national_job = JOB_MANAGER;
    person(p)->national_job_date = current_date.subtract_days(static_cast<int16_t>(days));
  }
  std::vector<NEWS_ITEM> told() { return news->copy_category(person(human()), 0); }
  MANAGER_JOB& national_job() { return *manager_manager->job(national(2)); }
  TargetTournament tournament_{1};
  COMP* running_[2] = {};
};

// The senior side is set the target its current competition gives it, and its human
// manager hears it with the competition; a side between competitions, and the under-21
// side always, is asked only to do well in the friendlies. A computer's side is told
// nobody, but the FA's word is kept.
TEST_F(NationalVerdicts, TheFaSetsTheSideTheTargetOfItsCompetition) {
  struct Case {
    const char* what;
    CLUB* team;
    bool competition, human;
    int16_t word;
    int32_t position;
  } cases[] = {
      {"the senior side in the finals", national(2), true, true, 120, 1},
      {"the senior side expected to qualify", national(2), true, true, -2, 1},
      {"the senior side between competitions", national(2), false, true, 0, -1},
      {"a computer's side", national(2), true, false, 150, 1},
      {"the under-21 side", second(2), true, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    news->clear_manager(person(human()));
    national(2)->manager = second(2)->manager = NO_LINK;
    lead(c.human ? human() : 5, c.team, 400);
    tournament_.target = c.word ? c.word : 20;
    const int targets = manager_manager->market_counts().fa_targets;
    if (c.competition && c.team == national(2))
      national_teams->enter_competition(2, &db_comps[1]);  // the competition changes: a reset
    else
      manager_manager->reset_club_expectations(c.team, 1);
    const MANAGER_JOB& j = *manager_manager->job(c.team);
    EXPECT_EQ(static_cast<int16_t>(j.expectation), c.word);
    EXPECT_EQ(+j.expected_position, c.position);
    EXPECT_EQ(manager_manager->market_counts().fa_targets, targets + 1);
    const NEWS_ITEM& kept = manager_manager->fa_word().back();
    const std::vector<NEWS_ITEM> items = told();
    ASSERT_EQ(items.size(), c.human ? 1u : 0u);
    for (const NEWS_ITEM* item : {&kept, c.human ? &items[0] : &kept}) {
      EXPECT_EQ(+item->type, NEWS_FA_EXPECTATIONS);
      EXPECT_EQ(+item->params[0], +c.team->id);
      EXPECT_EQ(+item->params[1], c.word);
      EXPECT_EQ(+item->params[2], c.team == national(2) ? c.position : -1);
    }
    // The next competition starts from nothing.
    if (c.competition && c.team == national(2)) national_teams->start_next_competition(2);
  }
}

// The FA's verdict on its manager as his campaign ends: his job security, the words a human
// manager hears (6017) and, by his years in the job and the side's standing, whether he is
// sacked (reasons 32: a change is due) or left to the FA's usual judgement (which spares a
// manager of fewer than 150 days). The world played forward to the start hears nothing and
// keeps its managers, and so does a nation too small for the job market to find another.
TEST_F(NationalVerdicts, TheFaJudgesItsManagerAgainstTheTarget) {
  constexpr int kNone = -9;
  struct Case {
    const char* what;
    bool human;
    int verdict;
    int16_t word;
    int days, security, reputation;
    std::vector<int32_t> answers;
    int after, told;          // told: the verdict heard, kNone nothing
    int kind, reasons;        // kind 0: nobody sacked
    std::vector<int> ranges;  // the draws made
    bool early = false;       // the day before the game's start
    int nationals = 5000;     // the nation's players: 150 or fewer, no vacancy is ever filled
  } cases[] = {
      {"beyond hope: at least 8500", true, 3, 150, 400, 5000, 5000, {}, 8500, 3, 0, 0, {}},
      {"beyond hope: at most 10000", true, 3, 150, 400, 9500, 5000, {}, 10000, 3, 0, 0, {}},
      {"above the target: at least 6500", true, 2, 120, 400, 5000, 5000, {}, 6500, 2, 0, 0, {}},
      {"above the target after ten years: a change", false, 2, 120, 3651, 7000, 5000, {0}, 7750, kNone, 1, 32, {50}},
      {"above the target after ten years, a human", true, 2, 120, 3651, 7000, 5000, {}, 7750, 2, 0, 0, {}},
      {"above it, a side of no standing", false, 2, 120, 3651, 7000, 9, {0}, 7750, kNone, 0, 0, {50}},
      {"as hoped", true, 1, -3, 400, 5000, 5000, {}, 5000, kNone, 0, 0, {}},
      {"on target", true, 0, 120, 400, 5000, 5000, {}, 4750, kNone, 0, 0, {}},
      {"not qualified as feared, a new man", true, 0, -3, 300, 5000, 5000, {}, 3500, 0, 0, 0, {}},
      {"not qualified as feared, after two years", true, 0, -3, 400, 5000, 5000, {3}, 3500, 0, 1, 32, {15}},
      {"not qualified as feared, after four years", true, 0, -3, 1461, 6000, 5000, {}, 3500, 0, 1, 32, {}},
      {"below the target", true, -1, 120, 400, 5000, 5000, {}, 3500, -1, 1, 32, {}},
      {"below it, a new man", true, -1, 120, 200, 2000, 5000, {9}, 1250, -1, 1, 0, {10}},
      {"below it, a new man at a side of no standing", true, -1, 120, 100, 2000, 5, {9}, 1250, -1, 0, 0, {10}},
      {"well below it", true, -2, -1, 400, 5000, 5000, {}, 3000, -2, 1, 0, {}},
      {"well below it, a new man", true, -2, -1, 100, 5000, 5000, {4}, 3000, -2, 1, 0, {5}},
      {"a disaster", true, -3, -1, 100, 1000, 5000, {}, 1, -3, 1, 0, {}},
      {"a disaster before the start: nobody goes, nobody hears", true, -3, -1, 100, 5000, 5000, {}, 3000, kNone, 0, 0, {}, true},
      {"well below it before the start, a new man", true, -2, -1, 100, 5000, 5000, {4}, 3000, kNone, 0, 0, {5}, true},
      {"a disaster at a nation too small to find another", true, -3, -1, 100, 1000, 5000, {}, 1, -3, 0, 0, {}, false, 150},
      {"a long reign at a small nation", false, 0, -3, 1461, 6000, 5000, {}, 3500, kNone, 0, 0, {}, false, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    news->clear_manager(person(human()));
    manager_manager->departures().clear();
    national(2)->reputation = static_cast<int16_t>(c.reputation);
    db_nations[2].player_count = c.nationals;
    current_date.set(c.early ? 99 : 200, 2000);
    lead(c.human ? human() : 5, national(2), c.days);
    national_job() = MANAGER_JOB{};
    national_job().job_security = static_cast<int16_t>(c.security);
    national_job().expectation = static_cast<uint16_t>(c.word);
    national_job().last_vote_date = current_date;
    tournament_.verdict = static_cast<int8_t>(c.verdict);
    RANDOM_SCRIPT script;
    script.answers.assign(c.answers.begin(), c.answers.end());
    set_random_script(&script);
    manager_manager->assess_national_manager(&db_comps[1], national(2));
    set_random_script(nullptr);
    EXPECT_EQ(+national_job().job_security, c.after);
    std::vector<int> ranges;
    for (const RANDOM_DRAW& d : script.log) ranges.push_back(d.range);
    EXPECT_EQ(ranges, c.ranges);
    const std::vector<NEWS_ITEM> items = told();
    ASSERT_EQ(items.size(), c.told == kNone ? 0u : 1u);
    if (c.told != kNone) {
      EXPECT_EQ(+items[0].type, NEWS_FA_ASSESSMENT);
      EXPECT_EQ(+items[0].params[0], +national(2)->id);
      EXPECT_EQ(+items[0].params[1], 1);
      EXPECT_EQ(+items[0].params[2], c.told);
    }
    ASSERT_EQ(manager_manager->departures().size(), c.kind ? 1u : 0u);
    if (c.kind) {
      const JOB_DEPARTURE d = manager_manager->departures()[0];
      EXPECT_EQ(+d.kind, c.kind);
      EXPECT_EQ(+d.reasons, c.reasons);
      EXPECT_EQ(+d.club, national(2)->id);
    }
  }
}

// At a tournament's end the competition is taken off the nations playing it, and each
// side's manager is judged: one above his target is secure, one below it goes; once the
// tournament no longer runs, or the side has no manager, nobody is judged.
TEST_F(NationalVerdicts, ATournamentsEndJudgesTheManagersOfItsSides) {
  struct Case {
    const char* what;
    int verdict;
    bool running, managed;
    int after, told;
    size_t departures;
  } cases[] = {
      {"above the target", 3, true, true, 8500, 3, 0},
      {"below the target", -2, true, true, 3000, -2, 1},
      {"a tournament no longer running", -2, false, true, 5000, 0, 0},
      {"a side without a manager", -2, true, false, 5000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    news->clear_manager(person(human()));
    manager_manager->departures().clear();
    national(2)->reputation = 5000;
    national(2)->manager = NO_LINK;
    lead(human(), national(2), 800);
    tournament_.target = 120;
    national_teams->enter_competition(2, &db_comps[1]);
    news->clear_manager(person(human()));
    national_job().job_security = 5000;
    tournament_.verdict = static_cast<int8_t>(c.verdict);
    running_[1] = c.running ? &tournament_ : nullptr;
    if (!c.managed) national(2)->manager = NO_LINK;
    national_teams->remove_competition(&db_comps[1]);
    running_[1] = &tournament_;
    EXPECT_EQ(national_teams->current_competition(2), nullptr);
    EXPECT_EQ(+national_job().job_security, c.after);
    const std::vector<NEWS_ITEM> items = told();
    ASSERT_EQ(items.size(), c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_EQ(+items[0].params[2], c.told);
    }
    EXPECT_EQ(manager_manager->departures().size(), c.departures);
  }
}

// The league spares a manager in the promotion or play-off places late in the season, and a
// run of results moves the board's chance (200 at a security of 3400, 10 at 3600) or spares
// him outright; nothing is drawn when he is spared.
TEST_F(SeasonExpectations, ALeaguePlaceAndARunOfResultsMoveTheBoardsChance) {
  struct Case {
    int top, playoffs, place, games;
    int won, unbeaten, winless, lost;
    int security, answer;  // answer -1: nothing drawn
    bool sacked;
  } cases[] = {
      {2, 0, 2, 26, 0, 0, 0, 0, 3400, -1, false},    // promoted places after 25 games
      {2, 0, 2, 25, 0, 0, 0, 0, 3400, 200, true},
      {2, 0, 3, 26, 0, 0, 0, 0, 3400, 200, true},
      {0, 6, 6, 26, 0, 0, 0, 0, 3400, -1, false},    // the play-offs
      {0, 0, 9, 10, 2, 0, 0, 0, 3400, 50, true},     // won two: 50
      {0, 0, 9, 10, 2, 0, 0, 0, 3400, 51, false},
      {0, 0, 9, 10, 3, 0, 0, 0, 3400, -1, false},    // won three: spared
      {0, 0, 9, 10, 2, 0, 0, 0, 3600, -1, false},    // at 10 two wins spare him
      {0, 0, 9, 10, 0, 3, 0, 0, 3400, 100, true},    // unbeaten: 100
      {0, 0, 9, 10, 0, 3, 0, 0, 3400, 101, false},
      {0, 0, 9, 10, 0, 4, 0, 0, 3400, -1, false},
      {0, 0, 9, 10, 0, 0, 2, 0, 3400, 300, true},    // without a win: half as much again
      {0, 0, 9, 10, 0, 0, 2, 0, 3400, 301, false},
      {0, 0, 9, 10, 0, 0, 0, 2, 3600, 200, true},    // lost two: 10 becomes 200
      {0, 0, 9, 10, 0, 0, 0, 2, 3600, 201, false},
  };
  db_nations[0].activity = 0;  // a nation of the world outside the key nations
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.top << " " << c.playoffs << " " << c.place << " " << c.games << " runs " << c.won
                                    << c.unbeaten << c.winless << c.lost << " " << c.security << " " << c.answer);
    manager_manager->departures().clear();
    league_.top_places = static_cast<int8_t>(c.top);
    league_.top_playoff_places = static_cast<int8_t>(c.playoffs);
    COMP_STATS_TEAM* e = place(c.place);
    e->outcome[0] = static_cast<uint8_t>(c.place);
    e->games = static_cast<uint8_t>(c.games);
    e->runs[RUN_WON].count = c.won;
    e->runs[RUN_UNBEATEN].count = c.unbeaten;
    e->runs[RUN_WINLESS].count = c.winless;
    e->runs[RUN_LOST].count = c.lost;
    job(0).job_security = static_cast<int16_t>(c.security);
    job(0).player_confidence = 10000;
    job(0).flags = 0;
    RANDOM_SCRIPT script;
    // The board's draw; he does not resign (pressure 10); no comparison with the others.
    script.answers = {c.answer, 1, 1, 1, 1, 1};
    set_random_script(&script);
    manager_manager->consider_sacking(club(0));
    set_random_script(nullptr);
    if (c.answer < 0) {
      EXPECT_TRUE(script.log.empty());
    } else {
      ASSERT_FALSE(script.log.empty());
      EXPECT_EQ(script.log[0].range, 500);
    }
    ASSERT_EQ(manager_manager->departures().size(), c.sacked ? 1u : 0u);
    if (c.sacked) {
      EXPECT_EQ(+manager_manager->departures()[0].kind, 1);
    }
  }
}


// A manager who left the club fewer than 180 days ago and applies for the job he left is
// dismissed and not considered; after 180 days his application is acknowledged.
TEST_F(JobMarketWorld, TheBoardThatLostItsManagerHalfAYearAgoDismissesHisApplication) {
  create_news();
  create_staff_records();
  const int seat = seat_person_index(9);
  person(seat)->seat_state = SEAT_ACTIVE;
  struct Case {
    int days;
    int unforgiven;
  } cases[] = {{179, 1}, {180, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    current_date.set(200, 2000);
    manager_manager->appointments().clear();
    news->clear_manager(person(seat));
    manage(seat, 1);
    manager_manager->vacate_job(club(1), 1, 0, 0);
    manager_manager->add_job_vacancy(club(1), person(seat));
    ASSERT_EQ(entries_for(1), 1);
    const int32_t appointee = manager_manager->appointments().back().appointee;
    current_date = current_date.add_days(static_cast<int16_t>(c.days));
    news->clear_manager(person(seat));
    manager_manager->apply_for_job(club(1), person(seat));
    const std::vector<NEWS_ITEM> items = news->copy_category(person(seat), 0);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(+items[0].type, NEWS_APPLICATION_REPLY);
    EXPECT_EQ(+items[0].get_param(1), c.unforgiven);
    if (c.unforgiven) {
      EXPECT_EQ(+manager_manager->appointments().back().appointee, appointee);
    }
  }
  destroy_staff_records();
  destroy_news();
}


// A club manager taking a small national team (reputation 6000 or below) keeps his club;
// a bigger one takes him from it.
TEST_F(JobMarketWorld, ASmallNationalTeamSharesItsManagerWithHisClub) {
  struct Case {
    int reputation;
    bool keeps_club;
  } cases[] = {{6000, true}, {6001, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reputation);
    manager_manager->appointments().clear();
    national(2)->manager = NO_LINK;
    national(2)->reputation = static_cast<int16_t>(c.reputation);
    person(3)->national_team = NO_LINK;
    person(3)->national_job = JOB_UNEMPLOYED;
    manage(3, 0);
    manager_manager->appointments().push_back(
        {0, 0, -1, 3, -1, national(2)->id, 0, current_date.subtract_days(1), current_date.subtract_days(2)});
    manager_manager->daily_update();
    EXPECT_EQ(+national(2)->manager, 3);
    EXPECT_EQ(+person(3)->national_team, +national(2)->id);
    EXPECT_EQ(+club(0)->manager, c.keeps_club ? 3 : NO_LINK);
    EXPECT_EQ(+person(3)->club, c.keeps_club ? 0 : NO_LINK);
  }
}

}  // namespace
