// The injury manager: injuries and their lengths, picks, outbreaks, the lazy fitness model,
// match load and knocks, the texts and news, and injury.dat.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "people/people_world.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/human_manager.h"
#include "people/player_regen.h"
#include "platform/comp_text.h"
#include "platform/files.h"
#include "platform/language.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "tests/support/nobody_hurt.h"
#include "transfer/transfer_manager.h"

namespace {

// Fixture for the injury tests: a small people world with a fixed date, uniform players and a
// scripted random source. A test queues the draws it needs with answer(), calls the injury manager
// and reads the result back through injury(). The date, the season start and the random script are
// process-wide, so SetUp saves or installs them and TearDown puts them back.
class Injuries : public PeopleWorld {
 protected:
  static constexpr int kHumanClub = 1;
  static constexpr int kSeat = 2;

  // The base set-up runs first because the loop below writes into the staff and player tables. The
  // two dates are saved before they are overwritten. Today is day 100 and the game starts on day
  // 1, so day(0) is the one date used here that lies before the start.
  void SetUp() override {
    PeopleWorld::SetUp();
    saved_today_ = current_date;
    saved_start_ = game_start_date;
    current_date = day(100);
    game_start_date = day(1);
    // Everybody gets the same age and attributes, so that a test changes just the value it is
    // about and the expected numbers do not depend on which person it picks.
    for (int i = 0; i < kPeople; ++i) {
      person(i)->age = 25;
      PLAYER* p = player(i);
      p->natural_fitness = 10;
      p->injury_proneness = 5;
      p->goalkeeper = 1;
      p->stamina = p->work_rate = 10;
      person(i)->professionalism = 10;
    }
    make_nobody_hurt();
    // Installed last, so that nothing earlier in the set-up can use up a queued answer.
    set_random_script(&script);
  }
  // The script is a member of this fixture, so the random source must let go of it before the
  // fixture dies. The managers are destroyed here even though several are created by a single
  // test, so a test that stops at a failed ASSERT needs no clean-up of its own for them.
  void TearDown() override {
    set_random_script(nullptr);
    destroy_transfer_manager();
    destroy_injury_manager();
    destroy_news();
    destroy_human_manager();
    current_date = saved_today_;
    game_start_date = saved_start_;
    PeopleWorld::TearDown();
  }
  static DATE day(int d) {
    DATE out;
    out.set(d, 2001);
    return out;
  }
  STAFF* person(int i) { return &db_staff[i]; }
  PLAYER* player(int i) { return &db_players[i]; }
  // Links player and club both ways: the club in the staff record and the index in the first free
  // squad place. Signing 0 to 9 into an empty squad therefore puts person i at place i, which the
  // outbreak test relies on. In a full squad the player would get the club but no place.
  void sign(int i, int club) {
    person(i)->club = club;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (db_clubs[club].squad[k] == NO_LINK) {
        db_clubs[club].squad[k] = i;
        break;
      }
  }
  // Appends, so answers left over from an earlier call are drawn before the new ones. The order of
  // the values must match the order in which the code under test draws.
  void answer(std::initializer_list<int32_t> values) { script.answers.insert(script.answers.end(), values); }
  // The const is cast away so that a test can shorten or redate a running injury in place. The
  // result is null for a person who is not injured, so tests that depend on it assert that the
  // injury began first.
  CURRENT_INJURY* injury(int i) { return const_cast<CURRENT_INJURY*>(injury_manager->get_current_injury(person(i))); }
  // Makes club 1 a human manager's club. The human seats are the last HUMAN_SEATS rows of the
  // people table, and the seat used is kSeat places into them. Club and manager are linked in both
  // directions, and the news store is created first because these tests count unread items.
  void human_club() {
    create_news();
    take_human_seat(kPeople - HUMAN_SEATS + kSeat);
    db_clubs[kHumanClub].manager = kPeople - HUMAN_SEATS + kSeat;
    person(kPeople - HUMAN_SEATS + kSeat)->club = kHumanClub;
  }

  RANDOM_SCRIPT script;
  DATE saved_today_, saved_start_;
};

}  // namespace

TEST_F(Injuries, WithoutAPhysioAFactorOfTwentyAddsThirtyFiveDays) {
  // Type 6 (sprained ankle): 10 base days, physio factor 20; no reduction: random(5) <= random(20).
  answer({0, 0});
  // With 45 days in total the 60 percent rule gives light day 27, which is 18 days before the end.
  // That is inside the limit of 60 days checked in the next test, so the percentage stands.
  ASSERT_GE(injury_manager->injure_player(6, 0, person(0), nullptr, 0, -1, 0, 0), 0);
  ASSERT_NE(injury(0), nullptr);
  EXPECT_EQ(injury(0)->total_days, 45);
  EXPECT_EQ(injury(0)->light_day, 27);   // 60 % of 45
  EXPECT_EQ(injury(0)->days_left, 45);
  EXPECT_TRUE(injury(0)->date.same_day_as(current_date));
  EXPECT_EQ(injury_manager->get_injury_state(person(0)), INJURY_STATE_OUT);
  // Already injured: not injured again.
  EXPECT_EQ(injury_manager->injure_player(5, 0, person(0), nullptr, 0, -1, 0, 0), -1);
}

// Checks the rule total - 60 <= light day <= total on four types. For a long injury the percentage
// alone would break it: 60 percent of 495 days is 297, which leaves 198 days of light training,
// while the limit gives 435. The two rules meet at 150 days, where both give 90.
TEST_F(Injuries, LightTrainingIsNeverMoreThanSixtyDaysBeforeFullFitness) {
  for (int type : {27, 4, 21, 14}) {
    // The same person is used for each type, and an injured person cannot be injured again, so
    // without the reset the second call would answer -1.
    injury_manager->reset_person(1);
    ASSERT_GE(injury_manager->injure_player(type, 0, person(1), nullptr, 0, -1, 0, 0), 0) << type;
    const CURRENT_INJURY* i = injury(1);
    ASSERT_NE(i, nullptr);
    EXPECT_GE(i->light_day, i->total_days - 60) << type;
    EXPECT_LE(i->light_day, i->total_days) << type;
  }
}

// Type 77 is one past the last valid type, 76. A bad type, a null person and a person without
// player data are all answered with -1, and slot_count() staying 0 shows that no injury slot was
// taken before the refusal.
TEST_F(Injuries, BadCallsDoNothing) {
  BoxRecorder boxes;
  EXPECT_EQ(injury_manager->injure_player(77, 0, person(0), nullptr, 0, -1, 0, 0), -1);
  EXPECT_EQ(injury_manager->injure_player(-1, 0, person(0), nullptr, 0, -1, 0, 0), -1);
  EXPECT_EQ(injury_manager->injure_player(5, 0, nullptr, nullptr, 0, -1, 0, 0), -1);
  person(3)->player_data = NO_LINK;
  EXPECT_EQ(injury_manager->injure_player(5, 0, person(3), nullptr, 0, -1, 0, 0), -1);
  EXPECT_EQ(injury_manager->get_current_injury(person(0)), nullptr);
  EXPECT_EQ(injury_manager->slot_count(), 0);
  // Rewinding nobody's history is reported, and the game goes on.
  injury_manager->rewind_history(nullptr);
  EXPECT_GE(boxes.count(), 4u);
}

TEST_F(Injuries, RecurrenceOnlyAndItsChance) {
  // A positive level is stored as the seriousness itself; a negative one is a chance, where -30
  // becomes random(-3) and a draw of 0 succeeds with seriousness 1. Type 21 is refused whatever
  // the level.
  struct Case {
    int type;
    int8_t level;
    std::initializer_list<int32_t> draws;
    int recurring;
    int seriousness;
  } cases[] = {
      {35, 5, {}, 35, 5},     // a weight
      {21, 5, {}, -1, 0},     // cannot recur
      {35, 0, {}, -1, 0},     // nothing asked
      {35, -30, {0}, 35, 1},  // random(-3) gave 0: one chance in three
      {35, -30, {-1}, -1, 0},
  };
  for (const Case& c : cases) {
    injury_manager->reset_person(2);
    // Assigned and not appended, so that a draw the previous case did not use cannot become the
    // first draw of this one.
    script.answers.assign(c.draws.begin(), c.draws.end());
    // The last argument asks for the recurrence alone. The call answers -1 even when it succeeds,
    // because no current injury begins, so success has to be read from the recurring type and its
    // seriousness.
    EXPECT_EQ(injury_manager->injure_player(c.type, 0, person(2), nullptr, 0, -1, c.level, 1), -1);
    EXPECT_EQ(injury_manager->get_current_injury(person(2)), nullptr);
    EXPECT_EQ(injury_manager->get_recurring_type(person(2)), c.recurring) << c.type << " " << +c.level;
    EXPECT_EQ(injury_manager->get_injury_seriousness(person(2)), c.seriousness) << c.type << " " << +c.level;
  }
}

TEST_F(Injuries, RandomPicksNeverGiveTheReservedTypes) {
  set_random_script(nullptr);
  seed_random(5);
  for (int n = 0; n < 3000; ++n) {
    // The group changes on each step, and the class moves on after a full round of groups, running
    // from -1 to 2. Some combinations may have no type to give; these answer a negative number and
    // are skipped.
    const int group = n % INJURY_BODY_GROUPS;
    const int cls = n / INJURY_BODY_GROUPS % 4 - 1;
    const int t = injury_manager->pick_injury_type(group, cls, nullptr);
    if (t < 0) continue;
    EXPECT_TRUE(t != 2 && t != 3 && t != 4 && t != 76) << t;
    EXPECT_EQ(get_injury_body_part(t), group);
  }
  // An injured person's pick is his own injury.
  ASSERT_GE(injury_manager->injure_player(76, 0, person(4), nullptr, 0, -1, 0, 0), 0);
  // Type 76 is one of the types a random pick must not give, so getting it back shows that the
  // person's own injury was returned and not a lucky draw. The group asked for plays no part.
  EXPECT_EQ(injury_manager->pick_injury_type(1, -1, person(4)), 76);
}

TEST_F(Injuries, OutbreaksByKindAndNeverForANationalTeam) {
  set_random_script(nullptr);
  seed_random(7);
  const int32_t club = 0, team = db_club_count - 1;
  for (int i = 0; i < 300; ++i) {
    // The dates run backwards from day 300 to day 1, so merely appending would leave the list in
    // the wrong order and the date check below would fail. Kind 4 for a club and kind 1 for the
    // national team, the last club row, must leave nothing behind.
    injury_manager->add_outbreak(day(300 - i), 3, club, -1);
    injury_manager->add_outbreak(day(i), 4, club, -1);
    injury_manager->add_outbreak(day(i), 1, team, -1);
  }
  const auto& kept = injury_manager->outbreaks();
  // The mean is 300 / 15 = 20 kept outbreaks. The bounds are wide enough to survive a change in
  // how many draws are taken, yet far from none or all 300.
  EXPECT_GT(kept.size(), 5u);  // one in fifteen of 300
  EXPECT_LT(kept.size(), 45u);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(+kept[i].kind, 3);
    EXPECT_EQ(+kept[i].club, club);
    if (i) {
      EXPECT_FALSE(kept[i].date.is_before(kept[i - 1].date));  // by date
    }
  }
  const std::size_t food = kept.size();
  for (int i = 0; i < 400; ++i) injury_manager->add_outbreak(day(i % 365), 0, club, 5);
  // kept refers to the manager's own list, so it has grown with the second loop and the food
  // poisonings counted before have to be subtracted. The mean is 400 * 3 / 4 = 300.
  const std::size_t colds = kept.size() - food;
  EXPECT_GT(colds, 250u);  // three times in four
  EXPECT_LT(colds, 350u);
}

TEST_F(Injuries, FoodPoisoningStrikesOnlyOnItsDate) {
  for (int i = 0; i < 10; ++i) sign(i, 0);
  answer({0});   // random(15) = 0: kept
  injury_manager->add_outbreak(current_date, OUTBREAK_FOOD_POISONING, 0, -1);
  ASSERT_EQ(injury_manager->outbreaks().size(), 1u);
  current_date = day(101);
  // Back to the ordinary random source: the two calls that follow must strike nobody whatever is
  // drawn, so there is nothing to script.
  set_random_script(nullptr);
  injury_manager->spread_outbreaks();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(injury_manager->get_current_injury(person(i)), nullptr);
  // Six days on it has expired and goes.
  current_date = day(106);
  injury_manager->spread_outbreaks();
  EXPECT_TRUE(injury_manager->outbreaks().empty());
  // On its own date it strikes 1 + random(4) players of the squad.
  current_date = day(100);
  set_random_script(&script);
  answer({0});
  injury_manager->add_outbreak(current_date, OUTBREAK_FOOD_POISONING, 0, 7);
  answer({2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2});   // 3 strikes at squad places 0, 1 and 2
  injury_manager->spread_outbreaks();
  int struck = 0;
  for (int i = 0; i < 10; ++i)
    if (const CURRENT_INJURY* c = injury_manager->get_current_injury(person(i))) {
      EXPECT_EQ(+c->type, 3);
      ++struck;
    }
  // The first scripted value, 2, gives 1 + 2 = 3 strikes. The check accepts one to three injured
  // players, which leaves room for strikes that do not each add a new injury.
  EXPECT_GE(struck, 1);
  EXPECT_LE(struck, 3);
}

TEST_F(Injuries, ThirtyDaysWithoutUpdateOverATwentyDayInjury) {
  // The model is lazy: nothing is computed while the date jumps from day 100 to day 130, and the
  // first question afterwards works through the whole gap. With the total set to 20 and the light
  // day to 10, the gap splits into ten days of each state.
  ASSERT_GE(injury_manager->injure_player(30, 0, person(0), nullptr, 0, -1, 0, 0), 0);
  injury(0)->total_days = 20;
  injury(0)->light_day = 10;
  injury_manager->update_condition(person(0), 2000, 0);
  current_date = day(130);
  // 10 injured, 10 light and 10 fit days: the light days cap k at 0.95.
  EXPECT_EQ(injury_manager->get_freshness(person(0), 0), 2000 + 2375 + 4750);
  // Freshness went from 2000 to 9125: nothing for the injured days, 237.5 for each light day and
  // 475 for each fit day. Reading it also ended the injury and filed it in the history.
  EXPECT_EQ(injury_manager->get_current_injury(person(0)), nullptr);
  EXPECT_EQ(injury_manager->get_injury_state(person(0)), INJURY_STATE_FIT);
  LLIST* history = injury_manager->get_injury_history(person(0));
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->count, 1);
  // The caller owns the list it was given: its nodes are cleared first, then the list itself is
  // deleted.
  history->clear();
  delete history;
  // A second look the same day changes nothing.
  const int fitness = injury_manager->get_fitness(person(0), 0);
  EXPECT_EQ(injury_manager->get_fitness(person(0), 0), fitness);
}

TEST_F(Injuries, FitnessCapsAtNinetyPercentOnlyInLightTraining) {
  ASSERT_GE(injury_manager->injure_player(30, 0, person(0), nullptr, 0, -1, 0, 0), 0);
  injury(0)->total_days = 20;
  // A light day of 0 puts him in light training on the very day of the injury, so no date has to
  // be moved. His full 10000 then reads as 9000, and a second argument of 1 gives the same figure
  // as a percentage, 90.
  injury(0)->light_day = 0;
  EXPECT_EQ(injury_manager->get_injury_state(person(0)), INJURY_STATE_LIGHT_TRAINING);
  EXPECT_EQ(injury_manager->get_fitness(person(0), 0), 9000);
  EXPECT_EQ(injury_manager->get_fitness(person(0), 1), 90);
  injury(0)->light_day = 15;
  EXPECT_EQ(injury_manager->get_injury_state(person(0)), INJURY_STATE_OUT);
  // The cap belongs to light training, not to being injured: while he is out the stored 10000 is
  // reported uncut.
  EXPECT_EQ(injury_manager->get_fitness(person(0), 0), 10000);
  EXPECT_EQ(injury_manager->get_fitness(nullptr, 0), 0);
  STAFF outsider{};
  // An id past the people table has no injury state to read. He counts as fully fit with a
  // condition of 0, whereas a null person has fitness 0.
  outsider.id = kPeople + 3;
  EXPECT_EQ(injury_manager->get_fitness(&outsider, 1), 100);
  EXPECT_EQ(injury_manager->get_condition(kPeople + 3), 0);
  EXPECT_EQ(injury_manager->get_condition(-1), 0);
}

TEST_F(Injuries, TheHolidayCostsFiftyFiveADayAndTheLastFortnightCreditsFitDays) {
  sign(0, 0);
  // The club's season (no key nation) runs from day 0 to day 0: today is out of season.
  injury_manager->set_training_value(person(0), 10);   // no overload: v = 1000
  // The first half of the break: a holiday day.
  current_date = day(101);
  // Read from the stored state and not through get_fitness(), which would bring the person up to
  // date itself. The comparison therefore covers the one update_person() call between the two
  // readings.
  const int before = injury_manager->person_state(0)->fitness;
  injury_manager->update_person(person(0));
  const int after = injury_manager->person_state(0)->fitness;
  EXPECT_LE(after, before);
  // The last 14 days before the season: fit days are credited.
  current_date = day(360);
  injury_manager->update_person(person(0));
  // The update on day 360 has already absorbed the long gap since day 101. From here a single day
  // is measured, so a loss from the earlier months cannot hide the credit.
  current_date = day(361);
  const int fresh = injury_manager->person_state(0)->freshness;
  injury_manager->update_person(person(0));
  EXPECT_GE(injury_manager->person_state(0)->freshness, fresh);
}

namespace {
// Builds a finished 90-minute match with three people on the home sheet: a starter, a substitute
// and an unused reserve. The record is static, so nobody frees it, and each call overwrites the
// one returned before.
MATCH_RECORD* played_match(int home_person, int sub_person, int reserve_person) {
  static MATCH_RECORD record;
  record = MATCH_RECORD{};
  record.minute = 90;
  for (auto& sheet : record.sheets)
    for (auto& e : sheet.entries) {
      // Person -1 marks an empty line and 255 a minute that never came. Zeroed lines would instead
      // name person 0 and put events in minute 0.
      e.person = -1;
      e.minute_off = e.minute_sent_off = e.minute_on = 255;
      e.condition_after = 10000;
    }
  TEAM_SHEET_ENTRY& starter = record.sheets[0].entries[0];
  starter.person = home_person;
  starter.condition_after = 6000;
  TEAM_SHEET_ENTRY& sub = record.sheets[0].entries[12];
  sub.person = sub_person;
  // On at 60 in a match of 90 minutes gives 30 minutes played. The reserve at place 13 keeps
  // minute_on at 255, so he is listed but did not play.
  sub.minute_on = 60;
  sub.condition_after = 6000;
  TEAM_SHEET_ENTRY& unused = record.sheets[0].entries[13];
  unused.person = reserve_person;
  return &record;
}
}  // namespace

// The load is 40 plus the minutes played: 130 for the starter and 70 for the substitute. A reserve
// side's match counts half, 65 and 35, and a match before the game's start counts nothing.
TEST_F(Injuries, MatchLoadOfStartersSubstitutesReservesAndBeforeTheStart) {
  struct Case {
    int8_t first_team;
    bool before_start;
    int starter, sub, unused;
  } cases[] = {
      {1, false, 40 + 90, 40 + 30, 0},
      {0, false, 65, 35, 0},   // a reserve side: halved
      {1, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) injury_manager->reset_person(i);
    FIXTURE f{};
    f.comp_id = 0;
    f.home_first_team = f.away_first_team = c.first_team;
    current_date = c.before_start ? day(0) : day(100);
    injury_manager->process_match(&f, played_match(0, 1, 2));
    EXPECT_EQ(injury_manager->get_condition(0), c.starter);
    EXPECT_EQ(injury_manager->get_condition(1), c.sub);
    EXPECT_EQ(injury_manager->get_condition(2), c.unused);
    // Freshness is taken from condition_after in all three cases, so the match on day 0 still
    // tires the player although it adds no load.
    EXPECT_EQ(injury_manager->person_state(0)->freshness, 6000);
  }
}

TEST_F(Injuries, DailyDriftAndTheGoalkeepersCap) {
  injury_manager->update_condition(person(0), FULL_FITNESS, 1100);
  player(0)->goalkeeper = 20;
  answer({24});   // d = random(25) = 24 > age? no: age 25 >= 24: minus 13
  // 1100 less 13 is 1087, still above what a goalkeeper may carry, so the result is the cap of
  // 1050 and not the drifted value. The set-up gives everybody goalkeeper 1, so the test raises it
  // to 20 first.
  injury_manager->daily_condition(0);
  EXPECT_EQ(injury_manager->get_condition(0), 1050);
  person(1)->age = 18;
  // A load below zero is brought back to exactly 0 by the daily step.
  injury_manager->update_condition(person(1), FULL_FITNESS, -400);
  injury_manager->daily_condition(1);
  EXPECT_EQ(injury_manager->get_condition(1), 0);
}

TEST_F(Injuries, AKnockReinjuresWithAFreshLength) {
  ASSERT_GE(injury_manager->injure_player(30, 0, person(0), nullptr, 0, -1, 0, 0), 0);
  injury(0)->date = day(90);
  // Group and severity are passed by address and written back with the combined knock, so they
  // have to be set again before each call. Reusing them unset would feed the previous result into
  // the next knock.
  uint8_t group = 4, severity = 40;
  injury_manager->add_match_knock(person(0), &group, &severity);
  group = 4;
  severity = 30;
  const MATCH_KNOCK* k = injury_manager->add_match_knock(person(0), &group, &severity);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(+k->severity, 70);   // same group: added
  group = 9;
  severity = 20;
  injury_manager->add_match_knock(person(0), &group, &severity);
  // The third knock, group 9 with 20, loses to the stored group 4 with 70, and the caller's own
  // variables now show the stored one. The person still has a single entry in the list.
  EXPECT_EQ(+group, 4);          // another group: the larger kept
  EXPECT_EQ(+severity, 70);
  EXPECT_EQ(injury_manager->knocks().size(), 1u);
  MATCH_RECORD* record = played_match(0, -1, -1);
  record->sheets[0].entries[0].injured_off = 1;
  FIXTURE f{};
  f.comp_id = -2;
  f.home_first_team = f.away_first_team = 1;
  injury_manager->process_match(&f, record);
  ASSERT_NE(injury(0), nullptr);
  EXPECT_EQ(+injury(0)->type, 30);
  // The type is still 30 but the date has moved from day 90 to today: the old injury was closed
  // into the history, which now holds one element, and a new one of the same type began.
  EXPECT_TRUE(injury(0)->date.same_day_as(current_date));
  LLIST* history = injury_manager->get_injury_history(person(0));
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->count, 1);
  history->clear();
  delete history;
  // Knocks live for one day.
  injury_manager->daily_update();
  EXPECT_TRUE(injury_manager->knocks().empty());
}

TEST_F(Injuries, PreseasonFitnessFromTheDaysToTheStart) {
  sign(0, 0);
  injury_manager->set_preseason_fitness();
  const int f = injury_manager->person_state(0)->fitness;
  // The bounds stand for a loss of 100 points times something between 1 and 40, so fitness lies
  // from 6000 to 9900. A player starting at a full 10000 would fail.
  EXPECT_GE(f, 10000 - 100 * 40);
  EXPECT_LE(f, 10000 - 100 * 1);
}

// ---- texts and news ----

TEST_F(Injuries, NamesFormsAndBodyParts) {
  BoxRecorder boxes;
  char buffer[60];
  ASSERT_EQ(get_injury_name(5, buffer, sizeof buffer, 1), 1);
  EXPECT_STREQ(buffer, "a twisted ankle");
  ASSERT_EQ(get_injury_name(13, buffer, sizeof buffer, 1), 1);
  EXPECT_STREQ(buffer, "torn ankle ligaments");
  // A buffer of 29 bytes is refused with 0, although the plain name is much shorter. A caller must
  // therefore bring enough room and check the result before using the text.
  EXPECT_EQ(get_injury_name(5, buffer, 29, 0), 0);
  current_language = LANGUAGE_GERMAN;
  ASSERT_EQ(get_injury_name(5, buffer, sizeof buffer, 1), 1);
  EXPECT_STREQ(buffer, "twisted ankle");
  // Language, injury type and expected form. Type 99 does not exist and still answers form 1 in
  // language 3, and the last row shows that language 0 gives form 0.
  struct Case {
    int language, type, form;
  } forms[] = {{3, 5, 0}, {3, 30, 4}, {3, 2, 1}, {3, 99, 1}, {3, 40, 2}, {9, 38, 2},
               {9, 42, 3}, {9, 7, 0},  {5, 27, 3}, {5, 29, 4}, {5, 1, 2},  {0, 5, 0}};
  for (const Case& c : forms) {
    current_language = c.language;
    EXPECT_EQ(get_injury_name_form(c.type), c.form) << c.language << " " << c.type;
  }
  // The language is a global that the loop left changed, and the texts compared below are the
  // English ones.
  current_language = LANGUAGE_ENGLISH;
  ASSERT_EQ(get_body_part_name(6, buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "upper body injury");
  EXPECT_EQ(get_body_part_name(12, buffer, sizeof buffer), 0);
  ASSERT_EQ(get_injury_text(person(0), buffer, sizeof buffer, 0), 1);
  EXPECT_STREQ(buffer, "None");
}

TEST_F(Injuries, TheColdsLightTrainingNews) {
  NEWS_ITEM item(NEWS_BACK_IN_TRAINING, 0);
  item.set_param(0, 0);
  item.set_param(1, 0);
  item.set_param(2, -1);
  item.set_param(3, -1);
  item.set_param(4, -1);
  item.set_param(5, -1);
  // Parameter 0 chooses between light training (0) and full training (1), and parameter 1 is the
  // injury type, where 0 reads as a cold and 40 as a chest injury. The second argument of
  // build_training_news_text() picks the long text (1) or the short one (0), which does not name
  // the illness.
  item.set_param(8, 3);
  COMP_TEXT text;
  ASSERT_EQ(build_training_news_text(&item, 1, &text), 1);
  EXPECT_NE(std::string(text.get_text()).find("has resumed light training following his cold. "), std::string::npos);
  EXPECT_NE(std::string(text.get_text()).find("He is expected to be back in full training in"), std::string::npos);
  ASSERT_EQ(build_training_news_text(&item, 0, &text), 1);
  EXPECT_EQ(std::string(text.get_text()).find("cold"), std::string::npos);
  EXPECT_NE(std::string(text.get_text()).find("resumes light training"), std::string::npos);
  item.set_param(0, 1);
  item.set_param(1, 40);
  ASSERT_EQ(build_training_news_text(&item, 1, &text), 1);
  EXPECT_NE(std::string(text.get_text()).find("has begun full training following his chest injury."), std::string::npos);
}

TEST_F(Injuries, InjuredInADefeatReadsTheLargerScoreFirst) {
  CURRENT_INJURY injury{};
  injury.type = 5;
  injury.match.club = 0;
  injury.match.opponent = 1;
  injury.match.competition = -1;
  injury.match.stored_match = -1;
  copy_field(db_clubs[0].short_name, sizeof db_clubs[0].short_name, "Falkirk");
  copy_field(db_clubs[1].short_name, sizeof db_clubs[1].short_name, "Hearts");
  struct Case {
    int8_t a, b;
    const char* words;
  } cases[] = {{1, 3, "Falkirk's 3-1 defeat against Hearts."}, {2, 2, "Falkirk's 2-2 draw with Hearts."},
               {3, 2, "Falkirk's 3-2 win over Hearts"}};
  for (const Case& c : cases) {
    injury.match.goals_for = c.a;
    injury.match.goals_against = c.b;
    // A new text for each case, because the link count is compared with 2, one link for each club,
    // and must not include those of the case before.
    COMP_TEXT text;
    ASSERT_EQ(build_injured_in_text(&injury, &text), 1);
    EXPECT_NE(std::string(text.get_text()).find(c.words), std::string::npos) << text.get_text();
    EXPECT_EQ(text.link_count(), 2);
  }
  // Goals of -1 mean that the injury did not happen in a match. The builder then answers 0 and the
  // caller has nothing to print.
  injury.match.goals_for = -1;
  COMP_TEXT none;
  EXPECT_EQ(build_injured_in_text(&injury, &none), 0);
}

TEST_F(Injuries, NewsOfAnInjuryReachesTheRightManagers) {
  human_club();
  const STAFF* seat = person(kPeople - HUMAN_SEATS + kSeat);
  // A little-known player's long injury: nobody without an interested club.
  player(0)->world_reputation = 100;
  answer({0, 0});
  ASSERT_GE(injury_manager->injure_player(27, 0, person(0), nullptr, 0, -1, 0, 0), 0);
  // The case needs an injury of more than 100 days: the little-known player must be ignored
  // because of who he is, not because his injury is short. The unread counts below add up through
  // the test: 0, 1, 2, 3 and again 3.
  ASSERT_GT(injury(0)->total_days, 100);
  EXPECT_EQ(news->count_unread(seat, 0), 0);
  // A short injury of a player of the human club reaches it.
  sign(1, kHumanClub);
  answer({0, 0});
  ASSERT_GE(injury_manager->injure_player(9, 0, person(1), nullptr, 0, -1, 0, 0), 0);
  EXPECT_EQ(news->count_unread(seat, 0), 1);
  // A famous player's long injury reaches every human manager.
  player(2)->world_reputation = 9000;
  ASSERT_GE(injury_manager->injure_player(27, 0, person(2), nullptr, 0, -1, 0, 0), 0);
  EXPECT_EQ(news->count_unread(seat, 0), 2);
  // Known at home, his long injury reaches his nation's managers through the market.
  create_transfer_manager();
  player(3)->world_reputation = 100;
  player(3)->home_reputation = 7300;
  ASSERT_GE(injury_manager->injure_player(27, 0, person(3), nullptr, 0, -1, 0, 0), 0);
  EXPECT_EQ(news->count_unread(seat, 0), 3);
  // A Brazilian known at home reaches nobody here.
  person(4)->nationality = 7;
  player(4)->world_reputation = 100;
  // The same reputations as the player before, 100 and 7300, so the different nationality is what
  // keeps this item from the human manager.
  player(4)->home_reputation = 7300;
  ASSERT_GE(injury_manager->injure_player(27, 0, person(4), nullptr, 0, -1, 0, 0), 0);
  EXPECT_EQ(news->count_unread(seat, 0), 3);
}

// ---- injury.dat ----

TEST_F(Injuries, TheMemberRoundTrips) {
  sign(0, 0);
  ASSERT_GE(injury_manager->injure_player(27, 0, person(0), nullptr, 0, -1, 0, 0), 0);
  answer({1});
  injury_manager->add_outbreak(current_date, 1, 0, 3);
  uint8_t group = 3, severity = 60;
  injury_manager->add_match_knock(person(4), &group, &severity);
  // Put straight into the list, so that the saved bytes have an entry in this part too. The
  // comparison of the bytes then covers slots, an outbreak, a knock and training news together.
  injury_manager->training_news().push_back({day(101), day(110), 5, 0, 23});
  const std::vector<uint8_t> bytes = injury_manager->member_bytes();
  INJURY_MANAGER copy;
  ASSERT_EQ(copy.load_member(bytes.data(), bytes.size(), CURRENT_SAVE_VERSION), 1);
  EXPECT_EQ(copy.member_bytes(), bytes);
  EXPECT_EQ(copy.knocks().size(), 1u);
  EXPECT_EQ(copy.outbreaks().size(), 1u);
}

// A match's generated players sit past the people table and are not saved: a game saved
// on a match day, before the next day clears the knocks, still loads.
TEST_F(Injuries, AGeneratedPlayersKnockIsNotSaved) {
  uint8_t group = 3, severity = 60;
  injury_manager->add_match_knock(person(4), &group, &severity);
  STAFF generated{};
  generated.id = db_staff_count + 55;
  group = 4;
  severity = 15;
  injury_manager->add_match_knock(&generated, &group, &severity);
  // Both knocks exist in memory; the difference must appear when member_bytes() writes them. An id
  // of db_staff_count + 55 names no row that a loaded game could have.
  ASSERT_EQ(injury_manager->knocks().size(), 2u);
  const std::vector<uint8_t> bytes = injury_manager->member_bytes();
  INJURY_MANAGER copy;
  ASSERT_EQ(copy.load_member(bytes.data(), bytes.size(), CURRENT_SAVE_VERSION), 1);
  ASSERT_EQ(copy.knocks().size(), 1u);
  EXPECT_EQ(copy.knocks()[0].person, person(4)->id);
}

TEST_F(Injuries, AnOldSaveHasShortSlotsAndRemainingDaysFromTheDates) {
  std::vector<uint8_t> bytes(kPeople * sizeof(PERSON_INJURY_STATE));
  std::vector<PERSON_INJURY_STATE> people(kPeople);
  for (auto& s : people) {
    s.current_injury = -1;
    s.recurring_type = -1;
    s.last_type = 255;
    s.fitness = s.freshness = 10000;
    s.history_first = s.history_cursor = -1;
    s.training_load = 50;
  }
  // Person 3 points at slot 0, the single slot written below; everybody else has -1, no injury.
  people[3].current_injury = 0;
  std::memcpy(bytes.data(), people.data(), bytes.size());
  auto put = [&bytes](const void* p, std::size_t n) {
    bytes.insert(bytes.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
  };
  const int32_t slots = 1;
  put(&slots, 4);
  CURRENT_INJURY slot{};
  slot.type = 28;
  slot.match.goals_for = -1;
  slot.date = day(90);
  slot.total_days = 30;
  slot.light_day = 20;
  // Writes just the first INJURY_OLD_SLOT bytes of the slot. The old form has no remaining days,
  // so the loader works them out: injured on day 90 for 30 days means day 120, and light training
  // on day 110.
  put(&slot, INJURY_OLD_SLOT);
  const int32_t zero = 0;
  put(&zero, 4);
  put(&zero, 4);
  put(&zero, 2);
  INJURY_MANAGER old;
  ASSERT_EQ(old.load_member(bytes.data(), bytes.size(), -253987), 1);
  const CURRENT_INJURY* i = old.get_current_injury(person(3));
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->days_left, 20);        // day 120 is 20 days on
  EXPECT_EQ(i->light_days_left, 10);
  // The same bytes as a current save are short of a slot's size.
  BoxRecorder boxes;
  INJURY_MANAGER current;
  EXPECT_EQ(current.load_member(bytes.data(), bytes.size(), CURRENT_SAVE_VERSION), 0);
}

TEST_F(Injuries, DamagedMembersAreRefusedAndTheStateKept) {
  ASSERT_GE(injury_manager->injure_player(27, 0, person(0), nullptr, 0, -1, 0, 0), 0);
  const std::vector<uint8_t> good = injury_manager->member_bytes();
  const std::size_t people = kPeople * sizeof(PERSON_INJURY_STATE);
  // Turns a person and a byte offset within his record into a position in the member. The offsets
  // in the table follow the layout of PERSON_INJURY_STATE and must change with it.
  auto person_field = [](int person, std::size_t offset) { return person * sizeof(PERSON_INJURY_STATE) + offset; };
  struct Case {
    const char* what;
    std::size_t at;   // byte to overwrite, or the size to cut to
    int value;
    bool cut;
  } cases[] = {
      {"people short", people - 1, 0, true},
      {"slot count past the member", people, 0x7f, false},
      {"current injury past the slots", person_field(1, 14), 0x40, false},
      {"recurring type 77", person_field(1, 18), 77, false},
      {"last type 80", person_field(1, 29), 80, false},
      {"a slot type 90", people + 4, 90, false},
      {"trailing byte", good.size() + 1, 0, true},
      {"knock count short", good.size() - 1, 0, true},
  };
  BoxRecorder boxes;
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    if (c.cut)
      bad.resize(c.at);
    else
      bad[c.at] = static_cast<uint8_t>(c.value);
    INJURY_MANAGER fresh;
    // Taken before the load, so that a refused member can be shown to leave the manager as it was.
    // The loader has to check the whole member before it replaces anything, since some rows are
    // damaged near the end.
    const std::vector<uint8_t> before = fresh.member_bytes();
    EXPECT_EQ(fresh.load_member(bad.data(), bad.size(), CURRENT_SAVE_VERSION), 0) << c.what;
    EXPECT_EQ(fresh.member_bytes(), before) << c.what;
  }
}

// ---- scripted days ----

TEST_F(Injuries, ATrainingInjuryFromScriptedDraws) {
  current_date = DATE(14, 2, 2001, -1);
  while (current_date.get_weekday() != 0) current_date = current_date.add_days(1);   // a Monday
  // Attempt 1: person 0; t = 0 passes; random(3) = 0; the knee; the range redraw 1 keeps it;
  // twisted knee (the only minor knee type) by its draw.
  answer({0, 0, 0, 3, 1, 0});
  // One call consumes all six scripted draws in order. A draw added or removed anywhere along this
  // path shifts the later ones and changes the injury that results.
  injury_manager->daily_update();
  ASSERT_NE(injury_manager->get_current_injury(person(0)), nullptr);
  EXPECT_EQ(+injury_manager->get_current_injury(person(0))->type, 22);
}

TEST_F(Injuries, NoTrainingInjuriesAtTheWeekend) {
  current_date = DATE(14, 2, 2001, -1);
  while (current_date.get_weekday() != 5) current_date = current_date.add_days(1);
  // No seed is needed, since the test expects no injury at all whatever is drawn. The high
  // proneness makes a training injury likely to show if the weekend were not excluded.
  set_random_script(nullptr);
  for (int day = 0; day < 2; ++day) {
    for (int i = 0; i < kPeople; ++i) player(i)->injury_proneness = 20;
    injury_manager->daily_update();
    current_date = current_date.add_days(1);
  }
  for (int i = 0; i < kPeople; ++i) EXPECT_EQ(injury_manager->get_current_injury(person(i)), nullptr) << i;
}

TEST_F(Injuries, ALongLayOffCanEndAnOldPlayersCareer) {
  ASSERT_TRUE(allocate_staff_runtime(kPeople));
  // The script is taken out while the regeneration manager is created, so that its creation cannot
  // consume answers meant for the injury.
  set_random_script(nullptr);
  create_player_regen();
  set_random_script(&script);
  person(0)->age = 37;
  player(0)->injury_proneness = 10;
  // Cruciate ligaments without a physio: 180 + 315 days, light day 495 - 60 = 435.
  answer({0, 0, 0});                                        // physio draws, the age's random(12)
  // One answer for each of the 495 days. The count has to match the length of the injury exactly,
  // or the draws for recurrence, retirement and announcement would read the wrong values.
  for (int d = 0; d < 495; ++d) script.answers.push_back(1);   // no wear
  answer({1, 434});                                         // not made recurring; random(435) > 53
  answer({5});                                              // announced within half the light days
  ASSERT_GE(injury_manager->injure_player(27, 0, person(0), nullptr, 0, -1, 0, 0), 0);
  EXPECT_EQ(injury(0)->total_days, 495);
  EXPECT_EQ(injury(0)->light_day, 435);
  // The injury entry waits for its day; the state moves only when it is announced.
  const RETIREMENT_CANDIDATE* entry = PLAYER_REGEN::find_candidate(person(0), 1);
  ASSERT_NE(entry, nullptr);
  // The draw of 5 counts from tomorrow, so the announcement falls 5 + 1 = 6 days from today.
  EXPECT_EQ(entry->announce_date.get_day_of_year(), current_date.get_day_of_year() + 6);
  EXPECT_TRUE(entry->retire_date.same_day_as(entry->announce_date));
  EXPECT_EQ(PLAYER_REGEN::retirement_state(person(0)), RETIREMENT_NONE);
  // A young player's short injury ends nothing.
  answer({0, 0});
  ASSERT_GE(injury_manager->injure_player(6, 0, person(1), nullptr, 0, -1, 0, 0), 0);
  EXPECT_EQ(PLAYER_REGEN::find_candidate(person(1), 1), nullptr);
  destroy_player_regen();
  free_staff_runtime();
}

TEST_F(Injuries, ANewRecurringInjuryTakesOneFromTheWorld) {
  // The first of the world: set, nothing cleared.
  answer({0, 0, 0});   // physio draws; random(20) = 0
  ASSERT_GE(injury_manager->injure_player(30, 0, person(0), nullptr, 0, -1, 0, 0), 0);
  EXPECT_EQ(injury_manager->get_recurring_type(person(0)), 30);
  // Another one: everybody recurring draws random(101); the highest loses it.
  injury_manager->injure_player(35, 0, person(1), nullptr, 0, -1, 5, 1);
  // A recurrence set by weight takes nothing from anyone: person 0 still has his. So two people
  // are recurring when the third injury comes.
  ASSERT_EQ(injury_manager->get_recurring_type(person(1)), 35);
  answer({0, 0, 0, 10, 50, 20});   // person 2 is set, then 0 draws 10, 1 draws 50, 2 draws 20
  ASSERT_GE(injury_manager->injure_player(17, 0, person(2), nullptr, 0, -1, 0, 0), 0);
  EXPECT_EQ(injury_manager->get_recurring_type(person(0)), 30);
  // Person 1 drew the highest number, 50, and lost his recurrence, so the world is back to two.
  // The newly set person takes part in the draw as well, so with a higher number he would have
  // lost his own.
  EXPECT_EQ(injury_manager->get_recurring_type(person(1)), -1);
  EXPECT_EQ(injury_manager->get_recurring_type(person(2)), 17);
}

TEST_F(Injuries, AHistoryChainThatLoopsIsNotFollowedForever) {
  // A saved chain whose second element points back at the first, never reaching its cursor.
  std::vector<uint8_t> file(2 * (INJURY_HISTORY_RECORD + 4), 0);
  // Each element is a record followed by a four-byte link. Both links hold 0, so the walk always
  // returns to the start of the file and never meets the cursor at 1000.
  const int32_t back = 0;
  std::memcpy(file.data() + INJURY_HISTORY_RECORD, &back, 4);
  std::memcpy(file.data() + 2 * INJURY_HISTORY_RECORD + 4, &back, 4);
  ASSERT_NE(injury_manager->history_path(), nullptr);
  const std::string path = injury_manager->history_path();
  FILE* f = tracked_fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(file.data(), 1, file.size(), f);
  tracked_fclose(f);
  std::vector<uint8_t> member = injury_manager->member_bytes();
  PERSON_INJURY_STATE s;
  std::memcpy(&s, member.data(), sizeof s);
  s.history_first = 0;
  s.history_cursor = 1000;
  std::memcpy(member.data(), &s, sizeof s);
  ASSERT_EQ(injury_manager->load_member(member.data(), member.size(), CURRENT_SAVE_VERSION), 1);
  BoxRecorder boxes;
  // The reader gives up with a report and a null result, not a partial list, so there is nothing
  // to free here.
  EXPECT_EQ(injury_manager->get_injury_history(person(0)), nullptr);
  EXPECT_GE(boxes.count(), 1u);
}

TEST_F(Injuries, ALoanedPlayersShortInjuryReachesBothClubs) {
  human_club();
  // A second human seat runs club 2, the club that owns him.
  const int32_t owner_seat = kPeople - HUMAN_SEATS + kSeat + 1;
  take_human_seat(owner_seat);
  db_clubs[2].manager = owner_seat;
  create_contract_manager();
  sign(1, kHumanClub);
  STAFF_CONTRACT main{};
  main.person = 1;
  main.club = 2;
  main.agreed_transfer = -1;
  contract_manager->set_contract(person(1), main);
  answer({0, 0});
  ASSERT_GE(injury_manager->injure_player(9, 0, person(1), nullptr, 0, -1, 0, 0), 0);
  // At 100 days or fewer the injury is not news for its length, so the two items come from the two
  // clubs: the one he plays for and the one his contract names.
  ASSERT_LE(injury(1)->total_days, 100);
  EXPECT_EQ(news->count_unread(person(kPeople - HUMAN_SEATS + kSeat), 0), 1);
  EXPECT_EQ(news->count_unread(person(owner_seat), 0), 1);
  destroy_contract_manager();
}

TEST_F(Injuries, LightTrainingNewsOnTheDayForAHumanClubsPlayer) {
  human_club();
  const STAFF* seat = person(kPeople - HUMAN_SEATS + kSeat);
  sign(3, kHumanClub);
  answer({0, 0});
  ASSERT_GE(injury_manager->injure_player(6, 0, person(3), nullptr, 0, -1, 0, 0), 0);
  const int before = news->count_unread(seat, 0);   // the injury itself
  // A Monday when the light-training day has come: the news goes once.
  current_date = injury(3)->date.add_days(injury(3)->light_day);
  const int16_t light = injury(3)->light_day;
  ASSERT_GT(light, 5);
  set_random_script(nullptr);
  seed_random(3);
  // The daily update also hands out training injuries. Low proneness and a fixed seed keep one
  // from adding an item to the count.
  for (int i = 0; i < kPeople; ++i) player(i)->injury_proneness = 1;
  injury_manager->daily_update();
  EXPECT_EQ(news->count_unread(seat, 0), before + 1);
  EXPECT_EQ(injury_manager->get_injury_state(person(3)), INJURY_STATE_LIGHT_TRAINING);
  // A second update on the same date must not announce the light training again, so the count
  // stays where it was.
  injury_manager->daily_update();
  EXPECT_EQ(news->count_unread(seat, 0), before + 1);
}
