// The nations' own transfer rules: their counters and resets, their windows and loan
// rules, and who may play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_stats.h"

#include "rules_world.h"

namespace {

using namespace rules_cal;

class NationalRules : public RulesWorld {
 protected:
  // Two clubs of the record's nation: 2 buys, 3 sells.
  static constexpr int kBuyer = 2, kSeller = 3;
  void clubs_of(int record) {
    club(kBuyer)->nation = record;
    club(kSeller)->nation = record;
  }
  TRANSFER_OFFER offer_by(int club_index, int approach = 0) {
    TRANSFER_OFFER o;
    o.person = 1;
    o.buying_club = club_index;
    o.approach = static_cast<int8_t>(approach);
    return o;
  }
  int counter(int c, int which = 0) { return transfer_manager->club_info(c)->counters[which]; }
  int reason_of_sign(RULES* r, const CLUB* seller, const DATE& on) {
    int reason = 0;
    r->can_sign(club(kBuyer), person(1), seller, on, &reason);
    return reason;
  }
};

TEST_F(NationalRules, ArgentinaCountsTwoSigningsInTheSecondWindowUntilItsReset) {
  RULES* r = rules_for(1, &idx::ARGENTINA, idx::BRAZIL);
  clubs_of(idx::ARGENTINA);
  sign(1, kSeller);
  const DATE summer = day(20, DEC, 2000), winter = day(1, AUG, 2001);
  const TRANSFER_OFFER o = offer_by(kBuyer);
  r->transfer_completed(&o);
  EXPECT_EQ(reason_of_sign(r, club(kSeller), summer), 0);
  r->transfer_completed(&o);
  EXPECT_EQ(counter(kBuyer), 2);
  EXPECT_EQ(reason_of_sign(r, club(kSeller), summer), REASON_TWO_SIGNINGS);
  int reason = 0;
  EXPECT_EQ(r->can_buy(&o, club(kBuyer), summer, &reason), 0);
  EXPECT_EQ(reason, REASON_TWO_SIGNINGS);
  // The first window has no count; between the windows nobody signs.
  EXPECT_EQ(reason_of_sign(r, club(kSeller), winter), 0);
  EXPECT_EQ(reason_of_sign(r, club(kSeller), day(1, MAY, 2001)), REASON_WINDOW_CLOSED);
  // Another nation's club is not counted.
  const TRANSFER_OFFER english = offer_by(0);
  r->transfer_completed(&english);
  EXPECT_EQ(counter(0), 0);
  // The day before the second window opens the count starts again.
  const DATE open = RULES::get_window_date(&r->windows()[1].open, 2001);
  r->daily_update(open.subtract_days(2));
  EXPECT_EQ(counter(kBuyer), 2);
  r->daily_update(open.subtract_days(1));
  EXPECT_EQ(counter(kBuyer), 0);
  EXPECT_EQ(reason_of_sign(r, club(kSeller), open), 0);
}

TEST_F(NationalRules, FranceAllowsOnePurchaseAndOneFreeSigningInAutumn) {
  RULES* r = rules_for(9, &idx::FRANCE, idx::DENMARK);
  clubs_of(idx::FRANCE);
  sign(1, kSeller);
  const DATE autumn = day(1, OCT, 2000);
  const TRANSFER_OFFER purchase = offer_by(kBuyer), approach = offer_by(kBuyer, 1);
  r->transfer_completed(&purchase);
  EXPECT_EQ(reason_of_sign(r, club(kSeller), autumn), REASON_ONE_PURCHASE);
  EXPECT_EQ(reason_of_sign(r, nullptr, autumn), 0);
  r->transfer_completed(&approach);
  EXPECT_EQ(reason_of_sign(r, nullptr, autumn), REASON_ONE_FREE_SIGNING);
  int reason = 0;
  EXPECT_EQ(r->can_buy(&purchase, club(kBuyer), autumn, &reason), 0);
  EXPECT_EQ(reason, REASON_ONE_PURCHASE);
  EXPECT_EQ(r->can_buy(&approach, club(kBuyer), autumn, &reason), 0);
  EXPECT_EQ(reason, REASON_ONE_FREE_SIGNING);
  // In summer the counts do not matter; the day before the autumn window both reset.
  EXPECT_EQ(reason_of_sign(r, club(kSeller), day(1, JUL, 2001)), 0);
  const DATE open = RULES::get_window_date(&r->windows()[1].open, 2001);
  r->daily_update(open.subtract_days(1));
  EXPECT_EQ(counter(kBuyer, 0) + counter(kBuyer, 1), 0);
}

TEST_F(NationalRules, BelgiumsSecondDivisionBuysFromItsOwnDivisionOnlyInJune) {
  RULES* r = rules_for(3, &idx::BELGIUM, idx::DENMARK);
  clubs_of(idx::BELGIUM);
  idx::BELGIAN_FIRST_DIVISION = 1, idx::BELGIAN_SECOND_DIVISION = 2;
  db_comps[1].reputation = 10;
  db_comps[2].reputation = 5;
  sign(1, kSeller);
  const struct {
    int buyer_division, seller_division;
    DATE on;
    int reason;
  } cases[] = {
      {2, 2, day(15, JUN, 2000), 0}, {2, 2, day(15, OCT, 2000), REASON_WINDOW_CLOSED},
      {2, 1, day(15, OCT, 2000), 0}, {1, 2, day(15, OCT, 2000), REASON_WINDOW_CLOSED},
      {1, 2, day(15, FEB, 2001), REASON_WINDOW_CLOSED}, {2, 2, day(15, APR, 2001), REASON_WINDOW_CLOSED},
  };
  for (const auto& k : cases) {
    club(kBuyer)->division = k.buyer_division;
    club(kSeller)->division = k.seller_division;
    EXPECT_EQ(reason_of_sign(r, club(kSeller), k.on), k.reason) << k.buyer_division << k.seller_division;
    // A bid asks the same of the buyer.
    const TRANSFER_OFFER o = offer_by(kBuyer);
    int reason = 0;
    r->can_buy(&o, club(kBuyer), k.on, &reason);
    EXPECT_EQ(reason, k.reason);
  }
  // From January a first-division club still buys abroad.
  club(kBuyer)->division = 1;
  EXPECT_EQ(reason_of_sign(r, club(0), day(15, FEB, 2001)), 0);
}

TEST_F(NationalRules, EnglandsLoanRules) {
  RULES* r = transfer_manager->get_rules(7);
  idx::ENGLISH_PREMIER_DIVISION = 1;
  copy_field(db_comps[1].name, sizeof db_comps[1].name, "Premier Division");
  sign(1, kSeller);
  const TRANSFER_OFFER loan = offer_by(kBuyer);
  const struct {
    int buyer_division, seller_division, loans_this_season, on_loan_now;
    DATE on;
    int reason;
    const char* text;
  } cases[] = {
      {1, 1, 0, 0, day(1, OCT, 2000), REASON_LOAN_SAME_DIVISION, "between clubs in the Premier Division."},
      {1, 2, 0, 0, day(1, OCT, 2000), 0, ""},
      {2, 2, 5, 0, day(1, OCT, 2000), REASON_FIVE_LOANS, "more than five players in a season."},
      {2, 2, 0, 2, day(1, OCT, 2000), REASON_TWO_ON_LOAN, "more than two players at any one time."},
      {2, 2, 0, 0, day(1, MAY, 2001), REASON_WINDOW_CLOSED, "clubs has passed."},
  };
  for (const auto& k : cases) {
    club(kBuyer)->division = k.buyer_division;
    club(kSeller)->division = k.seller_division;
    transfer_manager->club_info(kBuyer)->counters[0] = 0;
    for (int i = 0; i < k.loans_this_season; ++i) r->loan_completed(&loan);
    CLEAR_LINKS(club(kBuyer)->squad);
    for (int i = 0; i < k.on_loan_now; ++i) {
      sign(20 + i, 0);
      lend(20 + i, kBuyer);
      club(kBuyer)->squad[i] = 20 + i;
    }
    current_date = k.on;
    char text[RULES_TEXT_SIZE] = "";
    int reason = 0;
    EXPECT_EQ(r->can_loan(club(kBuyer), person(1), text, &reason), k.reason == 0 ? 1 : 0) << k.reason;
    EXPECT_EQ(reason, k.reason);
    EXPECT_NE(std::string(text).find(k.text), std::string::npos) << text;
  }
}

TEST_F(NationalRules, EnglandsLoanCountStartsAgainOnTwentiethJune) {
  RULES* r = transfer_manager->get_rules(7);
  const TRANSFER_OFFER loan = offer_by(kBuyer);
  for (int i = 0; i < 3; ++i) r->loan_completed(&loan);
  r->daily_update(day(19, JUN, 2001));
  EXPECT_EQ(counter(kBuyer), 3);
  r->daily_update(day(20, JUN, 2001));
  EXPECT_EQ(counter(kBuyer), 0);
}

TEST_F(NationalRules, IrelandsLoanCountStartsAgainOnNinthMay) {
  RULES* r = rules_for(13, &idx::REPUBLIC_OF_IRELAND, idx::DENMARK);
  clubs_of(idx::REPUBLIC_OF_IRELAND);
  sign(1, 0);
  const TRANSFER_OFFER loan = offer_by(kBuyer);
  for (int i = 0; i < 5; ++i) r->loan_completed(&loan);
  current_date = day(1, OCT, 2000);
  int reason = 0;
  EXPECT_EQ(r->can_loan(club(kBuyer), person(1), nullptr, &reason), 0);
  EXPECT_EQ(reason, REASON_FIVE_LOANS);
  r->daily_update(day(8, MAY, 2001));
  EXPECT_EQ(counter(kBuyer), 5);
  r->daily_update(day(9, MAY, 2001));
  EXPECT_EQ(counter(kBuyer), 0);
  EXPECT_EQ(r->can_loan(club(kBuyer), person(1), nullptr, &reason), 1);
}

TEST_F(NationalRules, NorwaysLateSigningWaitsForTheNewYear) {
  RULES* r = transfer_manager->get_rules(17);
  // A game begun before all of these days (another test of this process may have moved it).
  const DATE start = game_start_date;
  game_start_date = day(1, JAN, 2000);
  club(0)->nation = idx::NORWAY;
  sign(1, 0);
  person(1)->club_job_date = day(2, SEP, 2000);
  current_date = day(20, SEP, 2000);
  FIXTURE league = fixture(4, 0, 1, 2000);
  EXPECT_EQ(r->check_player_eligible(person(1), &league), INELIGIBLE_JOINED_AFTER_DEADLINE);
  current_date = day(20, APR, 2001);
  FIXTURE next = fixture(4, 0, 1, 2001);
  EXPECT_EQ(r->check_player_eligible(person(1), &next), ELIGIBLE);
  // A newcomer waits three days.
  person(1)->club_job_date = day(18, APR, 2001);
  EXPECT_EQ(r->check_player_eligible(person(1), &next), INELIGIBLE_JUST_JOINED);
  FIXTURE friendly = fixture(kComps - 1, 0, 1, 2001);
  EXPECT_EQ(r->check_player_eligible(person(1), &friendly), ELIGIBLE);
  // While the world is played forward to the game's start, a season under way plays with
  // the squads the world began with, whose jobs the new game dated five weeks before the
  // start: neither a newcomer nor a late signing then.
  game_start_date = day(13, JUL, 2001);
  person(1)->club_job_date = game_start_date.subtract_weeks(5);
  current_date = day(3, MAY, 2001);
  EXPECT_EQ(r->check_player_eligible(person(1), &next), ELIGIBLE);
  current_date = person(1)->club_job_date.add_days(1);
  EXPECT_EQ(r->check_player_eligible(person(1), &next), ELIGIBLE);
  person(1)->club_job_date = day(20, NOV, 2001);  // a start in the winter, after the deadline
  game_start_date = day(18, DEC, 2001);
  EXPECT_EQ(r->check_player_eligible(person(1), &next), ELIGIBLE);
  // From the start on the rules hold.
  current_date = game_start_date;
  person(1)->club_job_date = current_date.subtract_days(1);
  EXPECT_EQ(r->check_player_eligible(person(1), &next), INELIGIBLE_JOINED_AFTER_DEADLINE);
  game_start_date = start;
}

// A running competition whose figures tell for which club a player last played in it.
class PlayedComp : public COMP {
 public:
  PlayedComp() { stats = new COMP_STATS(this); }
  ~PlayedComp() override { delete stats; }
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
};

class PlayedElsewhere : public NationalRules {
 protected:
  static constexpr int kCup = 10, kLeague = 11;
  void SetUp() override {
    NationalRules::SetUp();
    registry_.assign(kComps, nullptr);
    registry_[kCup] = &cup_;
    registry_[kLeague] = &league_;
    running_competitions = registry_.data();
    running_competition_count = kComps;
  }
  void TearDown() override {
    running_competitions = nullptr;
    running_competition_count = 0;
    NationalRules::TearDown();
  }
  PlayedComp cup_, league_;
  std::vector<COMP*> registry_;
};

// Who has played a cup (or, in Brazil, any competition) for another club this season.
TEST_F(PlayedElsewhere, ACupTiedPlayerAndABrazilianWhoPlayedForAnotherClub) {
  sign(1, 0);
  constexpr int kOther = 2;
  const struct {
    int rules;
    int32_t* cup;       // the global naming the cup record; none for Brazil
    int comp;           // the fixture's competition
    int entry_club;     // the club his figures name; -1 none
    int last_round, round;
    uint8_t answer;
  } cases[] = {
      {7, &idx::ENGLISH_FA_CUP, kCup, kOther, 0, 0, INELIGIBLE_CUP_TIED},
      {7, &idx::ENGLISH_LEAGUE_CUP, kCup, kOther, 0, 0, INELIGIBLE_CUP_TIED},
      {7, &idx::ENGLISH_FA_CUP, kCup, 0, 0, 0, ELIGIBLE},         // played it for his own club
      {7, &idx::ENGLISH_FA_CUP, kCup, -1, 0, 0, ELIGIBLE},        // not played it
      {7, &idx::ENGLISH_FA_CUP, kLeague, kOther, 0, 0, ELIGIBLE}, // a league ties nobody
      {13, &idx::IRISH_SENIOR_CHALLENGE_CUP, kCup, kOther, 0, 0, INELIGIBLE_CUP_TIED},
      {16, &idx::NORTHERN_IRISH_CUP, kCup, kOther, 0, 0, INELIGIBLE_CUP_TIED},
      // Scotland ties him for the next round only.
      {21, &idx::SCOTTISH_CUP, kCup, kOther, 3, 4, INELIGIBLE_CUP_TIED},
      {21, &idx::SCOTTISH_CUP, kCup, kOther, 3, 5, ELIGIBLE},
      {21, &idx::SCOTTISH_LEAGUE_CUP, kCup, kOther, 255, 0, ELIGIBLE},
      // Brazil: any competition he has played for another club.
      {4, nullptr, kLeague, kOther, 0, 0, INELIGIBLE_PLAYED_FOR_OTHER_CLUB},
      {4, nullptr, kLeague, 0, 0, 0, ELIGIBLE},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "rules " << k.rules << ", comp " << k.comp << ", club " << k.entry_club);
    if (k.cup) *k.cup = kCup;
    for (PlayedComp* c : {&cup_, &league_}) {
      c->stats->players.clear();
      if (k.entry_club < 0) continue;
      COMP_STATS_PLAYER* e = c->stats->add_player(player(1), 1);
      e->club = k.entry_club;
      e->last_round = static_cast<uint8_t>(k.last_round);
    }
    FIXTURE f = fixture(k.comp, 0, 3, 2000);
    f.round_index = static_cast<int16_t>(k.round);
    EXPECT_EQ(+transfer_manager->get_rules(k.rules)->check_player_eligible(person(1), &f), +k.answer);
    if (k.cup) *k.cup = NO_LINK;
  }
  // Brazil asks nothing of a friendly or of someone without playing data.
  RULES* brazil = transfer_manager->get_rules(4);
  league_.stats->players[0].club = kOther;
  FIXTURE league = fixture(kLeague, 0, 3, 2000), friendly = fixture(kComps - 1, 0, 3, 2000);
  EXPECT_EQ(+brazil->check_player_eligible(person(1), &league), INELIGIBLE_PLAYED_FOR_OTHER_CLUB);
  registry_[kComps - 1] = &league_;  // the same figures
  EXPECT_EQ(+brazil->check_player_eligible(person(1), &friendly), ELIGIBLE);
  person(1)->player_data = NO_LINK;
  EXPECT_EQ(+brazil->check_player_eligible(person(1), &league), ELIGIBLE);
}

TEST_F(NationalRules, NorwaysWindowHoldsEveryDay) {
  const RULES* r = transfer_manager->get_rules(17);
  for (int d = 0; d < 366; ++d) {
    DATE on;
    on.set(d, 2000);
    EXPECT_TRUE(r->in_window(on, 0)) << d;
  }
}

TEST_F(NationalRules, AGermanLoanRunsItsTerm) {
  RULES* r = transfer_manager->get_rules(10);
  club(0)->nation = club(1)->nation = idx::GERMANY;
  sign(1, 1);
  lend(1, 0);
  char text[RULES_TEXT_SIZE] = "";
  EXPECT_EQ(r->can_end_loan(club(0), person(1), text, nullptr, 0), 0);
  EXPECT_NE(std::string(text).find("cannot be sent back until the end of the loan."), std::string::npos) << text;
  EXPECT_EQ(r->can_end_loan(club(1), person(1), text, nullptr, 0), 0);
  EXPECT_NE(std::string(text).find("cannot be recalled."), std::string::npos) << text;
  // A loan's end may still be planned, and a loan abroad may be ended.
  EXPECT_EQ(r->can_end_loan(club(0), person(1), nullptr, nullptr, 1), 1);
  club(0)->nation = idx::ENGLAND;
  EXPECT_EQ(r->can_end_loan(club(1), person(1), nullptr, nullptr, 0), 1);
}

TEST_F(NationalRules, LoanPeriods) {
  current_date = day(10, OCT, 2000);
  sign(1, 1);
  const int season_end = CONTRACT_MANAGER::get_season_end_month(club(0));
  const int season_year = NOV < season_end ? 2000 : 2001;
  const struct {
    int rules, age, earliest_month, earliest_year, latest_month, latest_year;
  } cases[] = {
      {6, 25, NOV, 2000, season_end, season_year},         // Denmark: the base period
      {7, 22, NOV, 2000, season_end, season_year},         // England after 19 June, under 24: the base
      {7, 25, NOV, 2000, FEB, 2001},                       // England otherwise: three months from next month
      {21, 25, NOV, 2000, FEB, 2001},                      // Scotland, older than 21
      {21, 20, NOV, 2000, season_end, season_year},        // Scotland, 21 or younger
      {12, 25, season_end, season_year, season_end, season_year},  // Holland: to the season's end
      {4, 25, JAN, 2001, season_end, season_year},         // Brazil: three months on
  };
  for (const auto& k : cases) {
    person(1)->age = static_cast<int16_t>(k.age);
    int em = -1, ey = -1, lm = -1, ly = -1;
    transfer_manager->get_rules(k.rules)->get_loan_period(club(0), club(1), &em, &ey, &lm, &ly, person(1));
    EXPECT_EQ(em, k.earliest_month) << k.rules << " " << k.age;
    EXPECT_EQ(ey, k.earliest_year) << k.rules << " " << k.age;
    EXPECT_EQ(lm, k.latest_month) << k.rules << " " << k.age;
    EXPECT_EQ(ly, k.latest_year) << k.rules << " " << k.age;
  }
}

}  // namespace
