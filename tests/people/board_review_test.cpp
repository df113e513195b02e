// The boards over the small world: the weekly review of their managers, their words after a
// match, and their confidence and expectations in words.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "club/finance.h"
#include "comp/comp_stats.h"
#include "comp/key_nation.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/league.h"
#include "contracts/contract_manager.h"
#include "database/staff_contract.h"
#include "database/clubs_jobs.h"
#include "database/favourites.h"
#include "database/stadium.h"
#include "match/injury_manager.h"
#include "news/news_item.h"
#include "people/manager_manager.h"
#include "people/people_world.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {

// A division of 20 for club 0, with its statistics.
class ReviewLeague : public LEAGUE {
 public:
  ReviewLeague() {
    record_id = 0;
    team_count = 20;
    bottom_places = 3;
    stats = new COMP_STATS(this);
  }
  ~ReviewLeague() override { delete stats; }
};

class BoardsWorld : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(200, 2000);
    game_start_date.set(100, 2000);
    // Record 0 the league, the friendly tournaments after it.
    allocate_table(db_comps, 1 + FRIENDLY_TOURNAMENTS);
    db_comp_count = 1 + FRIENDLY_TOURNAMENTS;
    for (int i = 0; i < db_comp_count; ++i) db_comps[i].id = i;
    db_comps[0].reputation = 10;
    running_[0] = &league_;
    running_competitions = running_;
    running_competition_count = 1;
    for (int i = 0; i < kNations; ++i) db_nations[i].activity = 1;
    for (int i = 0; i < db_club_count; ++i) {
      club(i)->european_comp = NO_LINK;
      club(i)->reputation = 4000;
      club(i)->status = CLUB_PROFESSIONAL;
    }
    club(0)->division = 0;
    MANAGER_MANAGER::reset_month_marker();
    create_manager_manager();
    manager_manager->appointments().clear();
    manager_manager->departures().clear();
    person(3)->club = 0;
    person(3)->club_job = JOB_MANAGER;
    person(3)->club_job_date = current_date.subtract_days(400);
    club(0)->manager = 3;
    db_non_players[3].home_reputation = db_non_players[3].current_reputation = db_non_players[3].world_reputation = 4000;
    set(5000, 5000);
    job().flags = 0;
    job().net_spending = job().spending_allowance = 0;
  }
  void TearDown() override {
    set_random_script(nullptr);
    destroy_manager_manager();
    PeopleWorld::TearDown();
  }
  MANAGER_JOB& job() { return *manager_manager->job(club(0)); }
  void set(int security, int supporters) {
    job().job_security = static_cast<int16_t>(security);
    job().supporter_confidence = static_cast<int16_t>(supporters);
    job().supporter_mood = job().league_mood = job().sales_mood = 0;
  }
  // Club 0's entry: games, the expected place P (byte 114) and the place, best and worst
  // reachable (Q, L, U).
  COMP_STATS_TEAM* entry(int games, int P, int Q, int L, int U) {
    COMP_STATS_TEAM* e = league_.stats->find_team(club(0));
    if (!e) e = league_.stats->add_team(club(0));
    for (RECORD_PERIOD& r : e->runs) r.count = 0;
    e->games = static_cast<uint8_t>(games);
    e->position = static_cast<uint8_t>(P);
    e->outcome[0] = static_cast<uint8_t>(Q);
    e->outcome[1] = static_cast<uint8_t>(L);
    e->outcome[2] = static_cast<uint8_t>(U);
    return e;
  }
  void chairman(int p, int patience, int ambition, int interference) {
    club(0)->chairman = p;
    db_non_players[p].patience = static_cast<int8_t>(patience);
    db_non_players[p].interference = static_cast<int8_t>(interference);
    person(p)->ambition = static_cast<uint8_t>(ambition);
  }
  ReviewLeague league_;
  COMP* running_[1] = {};
};

// Without a league entry only the drift and the bounds work: the supporters are pulled into
// half and twice the board's confidence, which then moves a tenth of the way to them.
TEST_F(BoardsWorld, TheBoardDriftsTowardsTheSupporters) {
  set(8000, 3000);
  manager_manager->review_board(club(0));
  EXPECT_EQ(+job().supporter_confidence, 4000);
  EXPECT_EQ(+job().job_security, 7600);
  EXPECT_EQ(+job().supporter_mood, -400);
  EXPECT_EQ(manager_manager->boards_reviewed(), 1);
}

// A run of results counts while its last match is under a week old: two wins make 100,
// four 305 and five or more 350 (a division of standing 5 and a settled table weigh nothing).
TEST_F(BoardsWorld, ARunOfWinsWeighsByItsLengthForAWeek) {
  db_comps[0].reputation = 5;
  struct Case {
    int length, days_ago, change;
  } cases[] = {{2, 6, 100}, {4, 6, 305}, {5, 0, 350}, {9, 3, 350}, {2, 7, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " " << c.days_ago);
    COMP_STATS_TEAM* e = entry(10, 5, 5, 3, 3);
    e->runs[RUN_WON].count = c.length;
    e->runs[RUN_WON].to = current_date.subtract_days(static_cast<int16_t>(c.days_ago));
    set(5000, 5000);
    job().flags = JOB_POSITION_REVIEW_1;  // the standing stays
    manager_manager->review_board(club(0));
    EXPECT_EQ(+job().job_security, 5000 + c.change);
    EXPECT_EQ(+job().league_mood, c.change);
  }
}

// The season's range against the expected place: a club that can no longer fall below its
// expectation gains 750 once, then 750 a week only below 4000; one that can no longer reach
// it loses 750 once, then 750 a week only above 6500.
TEST_F(BoardsWorld, ThePositionReviewStepsBy750) {
  struct Case {
    const char* what;
    int worst, best, security;
    uint8_t flags;
    bool overspent;
    int after;
    uint8_t flags_after;
  } cases[] = {
      {"beyond reach of the expectation", 3, 1, 3000, 0, true, 3750, JOB_POSITION_REVIEW_1},
      {"again, below 4000", 3, 1, 3000, JOB_POSITION_REVIEW_1, true, 3750, JOB_POSITION_REVIEW_1},
      {"again, at 4000", 3, 1, 4000, JOB_POSITION_REVIEW_1, true, 4000, JOB_POSITION_REVIEW_1},
      {"out of reach", 20, 8, 7000, 0, false, 6250, JOB_POSITION_REVIEW_2},
      {"again, above 6500", 20, 8, 7000, JOB_POSITION_REVIEW_2, false, 6250, JOB_POSITION_REVIEW_2},
      {"again, at 6500", 20, 8, 6500, JOB_POSITION_REVIEW_2, false, 6500, JOB_POSITION_REVIEW_2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    entry(20, 5, 5, c.best, c.worst);
    set(c.security, c.security);
    job().flags = c.flags;
    // An overspent board gives no bonus on a rise.
    job().net_spending = c.overspent ? 1 : 0;
    manager_manager->review_board(club(0));
    EXPECT_EQ(+job().job_security, c.after);
    EXPECT_EQ(+job().flags, c.flags_after);
  }
}

// In a league of 20 (place weight 1.1^1.5) a club three places below its expectation after
// ten games gets r = -3 and a weekly change of -55; the supporters lose 5% more.
TEST_F(BoardsWorld, FallingThreePlacesInALeagueOfTwentyCosts55) {
  RANDOM_SCRIPT script;
  script.answers = {9999};  // no story runs
  set_random_script(&script);
  entry(10, 5, 8, 1, 20);
  manager_manager->review_board(club(0));
  set_random_script(nullptr);
  EXPECT_EQ(+job().job_security, 4945);
  EXPECT_EQ(+job().supporter_confidence, 4943);
}

// The chairman's favourite leaves the pass at 7000 or more whatever the week; his disliked
// manager at 3000 or less.
TEST_F(BoardsWorld, TheChairmansFavouriteKeeps7000) {
  chairman(5, 10, 10, 10);
  add_favourite_person(person(5), person(3), 1);
  set(2000, 2000);
  manager_manager->review_board(club(0));
  EXPECT_EQ(+job().job_security, 7000);
  remove_favourite_person(person(5), person(3));
  add_disliked_person(person(5), person(3), 1);
  set(9000, 9000);
  manager_manager->review_board(club(0));
  EXPECT_EQ(+job().job_security, 3000);
}

// ---- after a match ------------------------------------------------------------------------

BOARD_REACTION reaction(const CLUB* club, const CLUB* opponent, uint16_t flags, int goals, int against,
                        int competition = 0) {
  BOARD_REACTION r;
  r.club = club;
  r.opponent = opponent;
  r.competition = competition;
  r.flags = flags;
  r.goals = goals;
  r.goals_against = against;
  return r;
}

std::string body_of(const BOARD_REACTION& r, bool* found) {
  COMP_TEXT text;
  *found = MANAGER_MANAGER::board_match_reaction_body(r, &text);
  return text.get_text() ? text.get_text() : "";
}

// The exact flag value picks the sentence; a value outside the table gives the general
// words and fails the dry run.
TEST_F(BoardsWorld, TheFlagsPickTheBoardsSentence) {
  copy_field(db_comps[0].name, sizeof db_comps[0].name, "Premier League");
  copy_field(club(0)->long_name, sizeof club(0)->long_name, "Ashbridge");
  copy_field(club(1)->long_name, sizeof club(1)->long_name, "Torino");
  struct Case {
    uint16_t flags;
    int goals, against;
    bool found;
    const char* text;
    int competition = 0;
  } cases[] = {
      {0x890, 2, 1, true, "The Ashbridge board of directors are pleased with the 2-1 friendly victory over Torino.", 1},
      {0x1081, 0, 3, true,
       "The Ashbridge board of directors are furious at the manner of our 3-0 capitulation against Torino in today's "
       "friendly.",
       1},
      {0x810, 2, 1, true, "The Ashbridge board of directors are pleased with the 2-1 Premier League win against Torino."},
      {0x1081, 0, 3, true,
       "The Ashbridge board of directors are furious at the manner of our 3-0 capitulation against Torino in the "
       "Premier League."},
      {0x800, 2, 1, false,
       "The Ashbridge board of directors are satisfied by the team's effort during the 2-1 win against Torino in the "
       "Premier League."},
      {0x1000, 0, 1, false,
       "The Ashbridge board of directors are satisfied by the team's effort despite our 1-0 defeat against Torino in "
       "the Premier League."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    bool found = false;
    const BOARD_REACTION r = reaction(club(0), club(1), c.flags, c.goals, c.against, c.competition);
    EXPECT_EQ(body_of(r, &found), c.text);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(MANAGER_MANAGER::board_match_reaction_body(r, nullptr), c.found);
  }
}

// A defeat names the first player blamed; a draw names nobody; a run sentence of a league
// match replaces the player sentence.
TEST_F(BoardsWorld, PlayersAndRunsAfterTheMainSentence) {
  copy_field(club(0)->long_name, sizeof club(0)->long_name, "Ashbridge");
  BOARD_REACTION lost = reaction(club(0), club(1), 0x1001, 0, 2);
  lost.players[0] = 7;
  bool found = false;
  const std::string blamed = "\n\nWe believe that the inadequate performance of ";
  EXPECT_NE(body_of(lost, &found).find(blamed), std::string::npos);
  BOARD_REACTION drawn = reaction(club(0), club(1), 0x401, 1, 1);
  drawn.players[0] = 7;
  drawn.league = 1;
  EXPECT_EQ(body_of(drawn, &found).find("\n\n"), std::string::npos);
  BOARD_REACTION run = lost;
  run.league = 1;
  run.run = -2;
  run.expected = 10;
  run.position = 16;
  run.outcome = 5;
  const std::string text = body_of(run, &found);
  EXPECT_NE(text.find("\n\nIf this losing run isn't turned around soon we may have to look for a new manager."),
            std::string::npos);
  EXPECT_EQ(text.find(blamed), std::string::npos);
}

// The interference of the chairman decides whether he names anyone: random(interference)
// below random(10) keeps him quiet and the board's confidence where it was.
TEST_F(BoardsWorld, AChairmanOfLowInterferenceUsuallyNamesNobody) {
  chairman(5, 10, 10, 3);
  FIXTURE f;
  std::memset(&f, 0, sizeof f);
  f.comp_id = 0;
  f.match_number = -1;
  int32_t players[3] = {1, 2, 3};
  int run = 9, expected = 9, position = 9, outcome = 9, league = 9;
  struct Case {
    int interference_draw, ten_draw, league;
  } cases[] = {{2, 5, 0}, {5, 2, 1}};
  for (const Case& c : cases) {
    RANDOM_SCRIPT script;
    script.answers = {c.interference_draw, c.ten_draw};
    set_random_script(&script);
    set(5000, 5000);
    EXPECT_EQ(manager_manager->judge_players_after_match(&f, club(0), players, -1, 1, &run, &expected, &position, &outcome,
                                                         &league),
              0);
    set_random_script(nullptr);
    ASSERT_GE(script.log.size(), 2u);
    EXPECT_EQ(script.log[0].range, 3);
    EXPECT_EQ(league, c.league);  // the league figures only once he speaks
    EXPECT_EQ(+job().job_security, 5000);
    for (int32_t p : players) EXPECT_EQ(p, -1);
  }
}

// No run sentence in the first eight league matches: the figures stay 0.
TEST_F(BoardsWorld, NoRunFiguresInTheFirstEightMatches) {
  chairman(5, 10, 10, 20);
  FIXTURE f;
  std::memset(&f, 0, sizeof f);
  f.comp_id = 0;
  struct Case {
    int games, run;
  } cases[] = {{8, 0}, {9, -2}};
  for (const Case& c : cases) {
    COMP_STATS_TEAM* e = entry(c.games, 5, 12, 1, 20);
    e->runs[RUN_LOST].count = 2;
    job().expected_position = 5;
    RANDOM_SCRIPT script;
    script.answers = {19, 0};
    set_random_script(&script);
    int32_t players[3];
    int run = 9, expected = 9, position = 9, outcome = 9, league = 9;
    manager_manager->judge_players_after_match(&f, club(0), players, -1, 0, &run, &expected, &position, &outcome, &league);
    set_random_script(nullptr);
    EXPECT_EQ(run, c.run) << c.games;
    EXPECT_EQ(position, c.games > 8 ? 12 : 0);
  }
}

// ---- confidence and expectations in words --------------------------------------------------

std::string report_of(int days) {
  COMP_TEXT text;
  manager_manager->confidence_report(club_at(0), days, &text);
  return text.get_text() ? text.get_text() : "";
}

// The welcome lasts 29 days and hears nothing of the supporters; from 30 the start texts
// apply. Supporters calling for his resignation: the board backs a manager between 3750 and
// 5499, says nothing above.
TEST_F(BoardsWorld, TheBoardsVerdictInWords) {
  const std::string backing =
      "\n\nPlease ignore those supporters who have been calling for your resignation.\n\nYou have our total confidence and "
      "support.";
  struct Case {
    int days, security;
    std::string text;
  } cases[] = {
      {29, 4000, "The Club Long directors are looking forward to a long and successful era under your management."},
      {30, 4000, "The Club Long directors are hoping for a long and successful era with you at the helm." + backing},
      {100, 4000, "The Club Long directors are disappointed with your performance as manager, and quite concerned about "
                  "our sub-standard league performances." + backing},
      {100, 6000, "The Club Long directors are satisfied with your general performance as manager."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.days << " " << c.security);
    set(c.security, c.security);
    job().supporter_mood = -751;
    job().league_mood = c.days == 100 && c.security == 4000 ? -600 : 0;
    EXPECT_EQ(report_of(c.days), c.text);
  }
  // The FA judges by its confidence alone.
  manager_manager->job(national(0))->job_security = 9600;
  manager_manager->job(national(0))->supporter_mood = 0;
  COMP_TEXT fa;
  manager_manager->confidence_report(national(0), 400, &fa);
  EXPECT_STREQ(fa.get_text(), "The England Football Association are delighted with your performance as manager.");
}

// Continental success reads "Europe" in Europe and "Continental" elsewhere.
TEST_F(BoardsWorld, TheBoardsExpectationsInWords) {
  club(1)->nation = 7;  // Brazil, in South America
  struct Case {
    int club;
    uint16_t word;
    const char* text;
  } cases[] = {
      {0, 0x401, "The Club Long directors expect success in Europe and an excellent league position at the end of the season."},
      {1, 0x401,
       "The Club Long directors expect success in Continental competition and an excellent league position at the end "
       "of the season."},
      {0, 0x0001, "The Club Long directors expect European qualification."},
      {0, 0x0810, "The Club Long directors expect the club to stay clear of relegation this season.\n\nThey also expect you "
                  "to improve the club's financial situation."},
      {0, 0x0000, "The Club Long directors expect you to improve the club's squad during this season."},
  };
  for (const Case& c : cases) {
    COMP_TEXT text;
    MANAGER_MANAGER::expectations_text(club(c.club), c.word, &text);
    EXPECT_STREQ(text.get_text(), c.text) << c.word;
  }
}

// A squad of 14 with nobody named asks for more depth; a 15th player quietens the board.
TEST_F(BoardsWorld, ASmallSquadAsksForDepth) {
  chairman(5, 10, 10, 10);
  for (int i = 0; i < 15; ++i) club(0)->squad[i] = 10 + i;
  COMP_TEXT text;
  EXPECT_EQ(manager_manager->player_assessment(&text, club(0), nullptr), 0);
  EXPECT_STREQ(text.get_text(), "");
  club(0)->squad[14] = NO_LINK;
  EXPECT_EQ(manager_manager->player_assessment(&text, club(0), nullptr), 0);
  EXPECT_STREQ(text.get_text(), "The board feels that the club requires a greater squad depth to achieve success.");
  club(0)->chairman = NO_LINK;  // no chairman with staff data: nothing
  EXPECT_EQ(manager_manager->player_assessment(&text, club(0), nullptr), 0);
  EXPECT_STREQ(text.get_text(), "");
}

// ---- transfers and releases -----------------------------------------------------------------

class BoardsAndDeals : public BoardsWorld {
 protected:
  void SetUp() override {
    BoardsWorld::SetUp();
    create_contract_manager();
    // Player 7 of club 1, on a fixed-term contract, bought by club 0.
    person(7)->club = 1;
    person(7)->club_job = JOB_PLAYER;
    person(7)->age = 25;
    player(7)->world_reputation = 9000;  // worth millions
    contract_manager->add_contract(person(7), club(1), 1000000);
    STAFF_CONTRACT* c = contract_manager->get_contract(person(7));
    c->type = CONTRACT_FIXED_TERM;
    c->happiness = 20;
    manager_manager->job(club(1))->job_security = 5000;
  }
  int64_t value(int c) { return contract_manager->compute_staff_value(person(7), club(c), 1, -1); }
  TRANSFER_OFFER offer(int64_t fee, bool loan) {
    TRANSFER_OFFER o{};
    o.person = 7;
    o.buying_club = 0;
    o.fee = static_cast<int32_t>(fee);
    o.loan = loan ? 1 : 0;
    return o;
  }
};

// A loan moves no spending; a fee at most the buyer's threshold ((4000 x 0.2)^2 = 640000)
// is neutral; a fee above six times his value is a very poor deal: -125 and -500.
TEST_F(BoardsAndDeals, TheBoardGradesAPurchaseByItsFee) {
  const int64_t v = value(1);
  ASSERT_GT(v, 250000);
  struct Case {
    const char* what;
    int64_t fee;
    bool loan;
    int grade, security, sales;
    bool spent;
  } cases[] = {
      {"a loan", 50000000, true, 0, 5000, 0, false},
      {"under the threshold", 640000, false, 0x4, 5000, 0, true},
      {"above six times his value", v * 19 / 3 + 640000, false, 0x1, 4875, -500, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set(5000, 5000);
    job().net_spending = 0;
    manager_manager->job(club(1))->net_spending = 0;
    int buyer = -1, seller = -1;
    manager_manager->grade_transfer(offer(c.fee, c.loan), &buyer, &seller);
    EXPECT_EQ(buyer & 0x1f, c.grade);
    EXPECT_EQ(job().net_spending != 0, c.spent);
    EXPECT_EQ(manager_manager->job(club(1))->net_spending != 0, c.spent);
    set(5000, 5000);
    manager_manager->react_to_transfer(offer(c.fee, c.loan));
    EXPECT_EQ(+job().job_security, c.security);
    EXPECT_EQ(+job().sales_mood, c.sales);
  }
}

// A human-run club of 14 players may not sell; with 15 a happy valuable player may not be
// released, and his release otherwise goes ahead.
TEST_F(BoardsAndDeals, AHumanRunClubsBoardGuardsItsSquad) {
  const int seat = seat_person_index(8);
  person(seat)->seat_state = SEAT_ACTIVE;
  person(seat)->club = 1;
  person(seat)->club_job = JOB_MANAGER;
  club(1)->manager = seat;
  club(1)->division = 0;
  for (int i = 0; i < 14; ++i) club(1)->squad[i] = 10 + i;
  EXPECT_EQ(manager_manager->judge_transfer_proposal(person(7), club(1), 100000000, 0), 0x200);
  EXPECT_EQ(+manager_manager->job(club(1))->job_security, 3750);
  club(1)->squad[14] = 24;
  club(1)->reputation = 1000;  // a fee threshold of 40000
  ASSERT_GT(value(1), 40000);
  EXPECT_EQ(manager_manager->judge_release(person(7), club(1)), 0x800);
  contract_manager->get_contract(person(7))->happiness = 0;
  EXPECT_EQ(manager_manager->judge_release(person(7), club(1)), 0);
}

// A long-injured signing's medical draws from the player's and the physio's own generator:
// the game's draws are the same with a physio as without one, and so is the verdict each
// time it is asked.
TEST_F(BoardsAndDeals, TheMedicalLeavesTheGamesDrawsAlone) {
  create_injury_manager();
  // The first kind of injury that keeps him out beyond 20 days.
  const CURRENT_INJURY* injury = nullptr;
  for (int type = 1; type < 100 && !(injury && injury->total_days > 20); ++type) {
    injury_manager->reset_person(person(7)->id);
    injury_manager->injure_player(type, 0, person(7), nullptr, 0, -1, 0, 0);
    injury = injury_manager->get_current_injury(person(7));
  }
  ASSERT_TRUE(injury);
  ASSERT_GT(injury->total_days, 20);
  for (int i = 0; i < 15; ++i) club(0)->squad[i] = 10 + i;
  person(9)->club = 0;
  db_non_players[9].physiotherapy = 20;
  auto judged = [&](int32_t physio, std::vector<RANDOM_DRAW>* log) {
    club(0)->physios[0] = physio;
    RANDOM_SCRIPT script;
    set_random_script(&script);
    const int verdict = manager_manager->judge_transfer_proposal(person(7), club(0), 100000, 1);
    set_random_script(nullptr);
    *log = script.log;
    return verdict;
  };
  std::vector<RANDOM_DRAW> without, with, again;
  const int plain = judged(NO_LINK, &without);
  const int examined = judged(9, &with);
  EXPECT_EQ(judged(9, &again), examined);
  EXPECT_EQ(with.size(), again.size());
  if (examined == 0x2000) {
    EXPECT_TRUE(with.empty());
  } else {
    EXPECT_EQ(examined, plain);
    EXPECT_EQ(with.size(), without.size());
  }
  destroy_injury_manager();
}

// The requests of club 0's manager: a league entry placed 5th of the 20, expected 5th; a
// ledger of 10,000,000; a stadium of 20,000 he owns; a manager of reputation 6000 two
// months in the job; a chairman of patience 10 (four requests) and ambition 10.
class BoardRequests : public BoardsWorld {
 protected:
  void SetUp() override {
    BoardsWorld::SetUp();
    create_finance();
    ledger()->balance = 10000000;
    allocate_table(db_stadiums, 1);
    db_stadium_count = 1;
    db_stadiums[0].capacity = 20000;
    club(0)->stadium = 0;
    club(0)->owns_stadium = 1;
    club(0)->average_attendance = 17000;
    entry(10, 5, 5, 1, 20);
    job().expected_position = 5;
    person(3)->club_job_date = current_date.subtract_days(60);
    db_non_players[3].current_reputation = 6000;
    chairman(4, 10, 10, 10);
    saved_season_ = key_nations[0];
    key_nations[0].season_start.set(210, 2000);  // out of season: the factor is 0.75
    key_nations[0].season_end.set(130, 2001);
  }
  void TearDown() override {
    key_nations[0].season_start = saved_season_.season_start;
    key_nations[0].season_end = saved_season_.season_end;
    destroy_finance();
    BoardsWorld::TearDown();
  }
  CLUB_FINANCE* ledger() { return finance->get_club_finance(club(0)); }
  int ask(int type) { return manager_manager->make_board_request(club(0), type); }
  KEY_NATION saved_season_;
};

// Patience 5 allows three requests: the first two are decided, the third is answered 12,
// the fourth and later 10 at 250 security each; time to rebuild is decided every time.
TEST_F(BoardRequests, TheBoardCountsTheSeasonsRequests) {
  chairman(4, 5, 10, 10);
  set(5000, 5000);
  club(0)->average_attendance = 0;  // the stadium is refused (4)
  EXPECT_EQ(ask(1), 4);
  EXPECT_EQ(ask(1), 4);
  EXPECT_EQ(ask(1), 12);
  EXPECT_EQ(ask(1), 10);
  EXPECT_EQ(+job().job_security, 4750);
  EXPECT_EQ(ask(5), 4);  // security above 4275: not needed
  EXPECT_EQ(+job().board_requests, 5);
  // The loss is kept within the bounds.
  job().job_security = 100;
  EXPECT_EQ(ask(2), 10);
  EXPECT_EQ(+job().job_security, 1);
}

// At 3400 security money is refused (5); time to rebuild is granted, to 4650, once; after
// 180 days beyond ten times the patience it is too late (9).
TEST_F(BoardRequests, AManagerInDangerAsksForTime) {
  set(3400, 3400);
  EXPECT_EQ(ask(3), 5);
  EXPECT_EQ(ask(5), 0);
  EXPECT_EQ(+job().job_security, 4650);
  EXPECT_NE(job().request_flags & JOB_REBUILD_TIME_GRANTED, 0);
  job().job_security = 3000;
  EXPECT_EQ(ask(5), 6);
  job().request_flags = 0;
  person(3)->club_job_date = current_date.subtract_days(280);
  EXPECT_EQ(ask(5), 9);
}

// A stadium of 20,000: an average of exactly 17,000 is not full enough (4); with 18,000 the
// chairman's draw decides, once the balance reaches 5,000,000; a tenant cannot build (7).
TEST_F(BoardRequests, TheStadiumIsExpandedWhenItIsFull) {
  struct Case {
    const char* what;
    int32_t attendance;
    int64_t balance;
    int owns;
    int draw;  // the ambition draw, -1 none made
    int code;
  } cases[] = {
      {"exactly 85 per cent", 17000, 10000000, 1, -1, 4},
      {"full, short of money", 18000, 4999999, 1, -1, 2},
      {"full, the chairman agrees", 18000, 5000000, 1, 3, 0},
      {"full, the chairman's draw of 0", 18000, 5000000, 1, 0, 4},
      {"a tenant", 18000, 10000000, 0, -1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set(5000, 5000);
    job().board_requests = 0;
    job().flags = 0;
    club(0)->average_attendance = c.attendance;
    club(0)->owns_stadium = static_cast<uint8_t>(c.owns);
    ledger()->balance = c.balance;
    RANDOM_SCRIPT script;
    if (c.draw >= 0) script.answers.push_back(c.draw);
    set_random_script(&script);
    EXPECT_EQ(ask(1), c.code);
    set_random_script(nullptr);
    EXPECT_EQ(script.log.size(), c.draw >= 0 ? 1u : 0u);
    EXPECT_EQ((job().flags & JOB_STADIUM_EXPANSION_GRANTED) != 0, c.code == 0);
  }
  job().flags = JOB_STADIUM_EXPANSION_GRANTED;
  EXPECT_EQ(ask(1), 6);
}

// Without staff data, a league entry or a ledger nothing is answered; a manager of too little
// weight is answered 11; a rich club's win bonus is counted and answered by nobody.
TEST_F(BoardRequests, WhatGoesUnanswered) {
  set(5000, 5000);
  EXPECT_EQ(ask(6), -1);
  EXPECT_EQ(+job().board_requests, 1);
  ledger()->balance = 100000;
  EXPECT_EQ(ask(6), 2);
  db_non_players[3].current_reputation = 4999;
  EXPECT_EQ(ask(3), 11);
  job().board_requests = 0;
  club(0)->division = NO_LINK;
  EXPECT_EQ(ask(3), -1);
  EXPECT_EQ(+job().board_requests, 0);
  club(0)->division = 0;
  db_non_players[3].current_reputation = 6000;
  ledger()->balance = 10000000;
  destroy_finance();
  EXPECT_EQ(ask(3), -1);
  EXPECT_EQ(+job().board_requests, 1);
  create_finance();
}

// A club of 8000 has six FA requests decided and the seventh answered 12; a complaint
// without a played fixture in the last eight weeks is counted and not answered.
TEST_F(BoardRequests, TheFaCountsTooAndStaysWithinTheBounds) {
  club(0)->reputation = 8000;
  set(5000, 5000);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(manager_manager->make_fa_request(club(0), 1), -1);
  EXPECT_EQ(+job().fa_requests_made, 6);
  EXPECT_EQ(manager_manager->make_fa_request(club(0), 1), 12);
  EXPECT_EQ(manager_manager->make_fa_request(club(0), 2), 10);
  EXPECT_EQ(+job().job_security, 4900);
  job().job_security = 50;
  EXPECT_EQ(manager_manager->make_fa_request(club(0), 2), 10);
  EXPECT_EQ(+job().job_security, 1);
}

// The meeting screens' labels, and the answers in words.
TEST_F(BoardRequests, TheLabelsAndTheAnswersInWords) {
  char label[40] = "";
  EXPECT_TRUE(MANAGER_MANAGER::board_request_label(5, label, sizeof label));
  EXPECT_STREQ(label, "Extra time to rebuild the squad");
  EXPECT_TRUE(MANAGER_MANAGER::fa_request_label(2, label, sizeof label));
  EXPECT_STREQ(label, "Request match postponement");
  char small[14] = "x";
  EXPECT_FALSE(MANAGER_MANAGER::board_request_label(1, small, sizeof small));
  EXPECT_FALSE(MANAGER_MANAGER::board_request_label(7, label, sizeof label));
  EXPECT_STREQ(small, "x");
  copy_field(club(0)->long_name, sizeof club(0)->long_name, "Everton");
  copy_field(db_nations[0].nationality, sizeof db_nations[0].nationality, "English");
  struct Case {
    int32_t type, code, security, trouble;
    const char* title;  // null: not checked
    const char* body;
  } cases[] = {
      {1, 7, 5000, 0, "Board reaction to request to expand stadium",
       "The Everton board remind you that unfortunately the club doesn't own the stadium and so cannot expand its capacity."},
      {3, 2, 8000, 1, nullptr,
       "The Everton board indicate that the club cannot afford to allocate you any extra transfer funds.\n\nThey assure "
       "you that once the financial problems at the club are corrected that investment in the playing staff will be a priority."},
      {3, 2, 5000, 1, nullptr, "The Everton board indicate that the club cannot afford to allocate you any extra transfer funds."},
      {5, 0, 4650, 0, "Board reaction to request for time to rebuild squad",
       "The Everton board indicate that they have faith in your ability as a manager and will give you time to turn the club around."},
      {6, 2, 5000, 0, nullptr, "The Everton board have turned down your request for bonus payments."},
      {2, 12, 5000, 0, nullptr,
       "The Everton board have dismissed your request but stressed that if the situation changes they will inform you immediately."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    NEWS_ITEM item(NEWS_BOARD_ANSWER, 0);
    item.set_param(0, 0);
    item.set_param(1, c.type);
    item.set_param(2, c.code);
    item.set_param(3, c.security);
    item.set_param(4, c.trouble);
    COMP_TEXT text;
    if (c.title) {
      ASSERT_EQ(MANAGER_MANAGER::board_answer_text(&item, 0, &text), 1);
      EXPECT_STREQ(text.get_text(), c.title);
    }
    ASSERT_EQ(MANAGER_MANAGER::board_answer_text(&item, 1, &text), 1);
    EXPECT_STREQ(text.get_text(), c.body);
  }
  NEWS_ITEM fa(NEWS_FA_ANSWER, 0);
  fa.set_param(0, 0);
  fa.set_param(1, 2);
  fa.set_param(2, 6);
  fa.set_param(3, 0);
  COMP_TEXT text;
  ASSERT_EQ(MANAGER_MANAGER::fa_answer_text(&fa, 1, &text), 1);
  EXPECT_STREQ(text.get_text(),
               "The English Football Association indicate that unfortunately due to the packed fixture schedule they are "
               "unable to reschedule your next match.");
}

}  // namespace

namespace {

// Club 0's heavy home defeat in its league, three substitutes allowed (the rules word at
// +77), with the given tie rules; all draws 0. Answers the change of the supporters' mood.
int mood_after_a_heavy_defeat(MANAGER_JOB& job, int16_t tie_rules) {
  FIXTURE f;
  std::memset(&f, 0, sizeof f);
  f.comp_id = 0;
  f.match_number = -1;
  f.home_id = 0;
  f.away_id = 1;
  f.stadium_id = -1;
  f.home_goals = 0;
  f.away_goals = 6;
  f.home_penalties = f.away_penalties = 255;
  f.rules = 0x33;
  f.tie_rules = tie_rules;
  f.home_aggregate = f.away_aggregate = 255;
  f.home_goals_aet = f.away_goals_aet = 255;
  f.home_first_team = f.away_first_team = 1;
  RANDOM_SCRIPT script;
  script.answers.assign(400, 0);
  set_random_script(&script);
  job.supporter_confidence = 1000;
  job.supporter_mood = 0;
  manager_manager->after_match(&f, nullptr);
  set_random_script(nullptr);
  return job.supporter_mood;
}

}  // namespace

// The supporters' protest after a heavy defeat: the substitutes counted in the rules word do
// not silence it; the tie rules' quiet bits do.
TEST_F(BoardsWorld, TheSupportersProtestUnlessTheTieRulesKeepItQuiet) {
  EXPECT_EQ(mood_after_a_heavy_defeat(job(), 0), -250);
  EXPECT_EQ(mood_after_a_heavy_defeat(job(), 0x10), 0);
}
