// The match player's set-up and per-tick services on the scripted engine.
#include <gtest/gtest.h>

#include "database/club.h"
#include "database/staff_preferences.h"
#include "match/injury_manager.h"
#include "player_world.h"

namespace {

// Runs match players through set-up and the services used during play, then checks what is left on
// the player and on the shared engine. One group calls setup() and reads what it derived from the
// fixture, the people and the clubs; the other calls put() to stand players on cells and runs one
// service at a time. Where chance decides, a DrawScript supplies the drawn values in order and
// logs the range each draw asked for. Database, fixture and engine edits have to come before the
// call that reads them.
class MatchPlayerSetup : public PlayerWorld {};

// The unary plus promotes byte-sized fields to int, so a failed check prints a number and not a
// character.
TEST_F(MatchPlayerSetup, StartersSubstitutesAndConstruction) {
  const MATCH_PLAYER fresh;
  EXPECT_EQ(+fresh.squad_no, 255);
  EXPECT_EQ(+fresh.position_slot, SLOT_BEFORE_SETUP);
  EXPECT_EQ(+fresh.match_rating, 6100);
  EXPECT_EQ(+fresh.rating_mark, 6);
  MATCH_PLAYER& starter = setup(0, 0, 0, 3);
  EXPECT_EQ(+starter.position_slot, 3);
  EXPECT_EQ(+starter.match_rating, 6100);
  EXPECT_EQ(+starter.form, 12);
  EXPECT_EQ(+starter.action, 101);
  EXPECT_EQ(+starter.facing, 0);
  // Slot 14 is turned into the bench slot, whereas the starter's slot 3 above is kept as given.
  // Side 1 starts out facing the opposite way to side 0.
  MATCH_PLAYER& sub = setup(1, 14, 30, 14);
  EXPECT_EQ(+sub.position_slot, SLOT_BENCH);
  EXPECT_EQ(static_cast<uint8_t>(sub.position_slot), 255);
  EXPECT_EQ(+sub.match_rating, 6400);
  EXPECT_EQ(+sub.facing, 180);
  EXPECT_EQ(+sub.agitation, 30);   // (25 - temperament 10) x 2
}

// Person 7 is given the ordinary starting slot 7, yet set-up replaces it with the unavailable
// slot. Person 8 is not injured and keeps slot 8, taking his condition from the injury manager's
// fitness figure.
TEST_F(MatchPlayerSetup, AnInjuredPersonIsUnavailableWhateverHisSlot) {
  create_injury_manager();
  injury_manager->injure_player(3, 0, &db_staff[7], nullptr, 0, 20, 0, 0);
  // Read while the manager still exists, as the expected value for both condition fields of person
  // 8.
  const float fitness = float(injury_manager->get_fitness(&db_staff[8], 0));
  MATCH_PLAYER& injured = setup(0, 7, 7, 7);
  MATCH_PLAYER& tired = setup(0, 8, 8, 8);
  // Both set-ups have run by now, so the checks below read only values already stored on the
  // players. The checks come after the clean-up so that the global manager is gone whatever they
  // find.
  destroy_injury_manager();
  EXPECT_EQ(+injured.position_slot, SLOT_UNAVAILABLE);
  EXPECT_EQ(static_cast<uint8_t>(injured.position_slot), 254);
  EXPECT_EQ(+tired.position_slot, 8);
  EXPECT_EQ(tired.condition, fitness);
  EXPECT_EQ(tired.condition_after, fitness);
}

// A person without caps makes his debut and brings his 4 international goals into tally 1. A tally
// that is not kept holds -1000, which cannot be mistaken for a real count of 0 goals.
TEST_F(MatchPlayerSetup, GoalTalliesOfANationalTeamsMatch) {
  fixture.home_id = 2;   // the nation's first team
  engine->counts_for_records = 1;
  db_staff[9].international_caps = 0;
  db_staff[9].international_goals = 4;
  db_staff[10].international_caps = 12;
  MATCH_PLAYER& first_cap = setup(0, 9, 9, 9);
  EXPECT_EQ(+first_cap.debut, 1);
  EXPECT_EQ(+first_cap.goal_tallies[1], 4);
  EXPECT_EQ(+first_cap.goal_tallies[0], -1000);
  EXPECT_EQ(+setup(0, 10, 10, 10).debut, 0);
  fixture.home_id = 3;   // its second side keeps no tallies
  // The same person, still without caps, is set up again, so the changed team id alone takes away
  // the debut and the tally.
  MATCH_PLAYER& second = setup(0, 9, 9, 9);
  EXPECT_EQ(+second.debut, 0);
  EXPECT_EQ(+second.goal_tallies[1], -1000);
}

TEST_F(MatchPlayerSetup, HumanManagersOwnRecordPlaysOnFormTenAndNoOccasion) {
  db_players[kPeople - 1].value_44 = 20;
  // The last record gets form 10 here, where the starter made from person 0 in the first test gets
  // 12.
  MATCH_PLAYER& p = setup(0, 0, kPeople - 1, 0);
  EXPECT_EQ(+p.form, 10);
  EXPECT_EQ(+p.occasion, 0);
}

TEST_F(MatchPlayerSetup, FeetByTheStrongerRating) {
  struct Row {
    uint8_t left, right, stronger, penalty;
  };
  // The penalty is 20 minus the weaker foot: 10 and 18 give 20 - 10 = 10, and 17 and 9 give 20 - 9
  // = 11. Stronger foot 1 is the right, 0 the left, and equal feet count as right-footed.
  for (const Row r : {Row{10, 18, 1, 10}, Row{17, 9, 0, 11}, Row{14, 14, 1, 6}}) {
    db_players[2].left_foot = r.left;
    db_players[2].right_foot = r.right;
    MATCH_PLAYER& p = setup(0, 2, 2, 2);
    EXPECT_EQ(+p.stronger_foot, r.stronger) << +r.left << " " << +r.right;
    EXPECT_EQ(+p.weak_foot_penalty, r.penalty);
  }
}

// A range of -5 yields -4 to 0, the mirror image of 0 to 4. Callers with a computed range
// therefore get a negative result, not an error, when it drops below zero.
TEST_F(MatchPlayerSetup, NegativeRangesDrawDownToOneAboveTheRange) {
  for (int i = 0; i < 500; ++i) {
    const int v = get_random(-5);
    EXPECT_LE(v, 0);
    EXPECT_GE(v, -4);
  }
  EXPECT_EQ(get_random(0), 0);
}

// Each case uses a different person, so entries left in the club lists by one case do not colour
// the next.
TEST_F(MatchPlayerSetup, FeelingsForFavouredDislikedAndRivalClubs) {
  db_clubs[1].favoured_staff[0] = 3;   // the opponents like person 3
  db_clubs[1].disliked_staff[0] = 4;   // and dislike person 4
  db_clubs[0].favoured_staff[0] = 5;   // his own club likes person 5
  EXPECT_EQ(+setup(0, 3, 3, 3).feeling_for_opponent, 10);
  EXPECT_EQ(+setup(0, 4, 4, 4).feeling_for_opponent, -20);
  MATCH_PLAYER& liked = setup(0, 5, 5, 5);
  EXPECT_EQ(+liked.feeling_for_club, 40);
  EXPECT_EQ(+liked.feeling_for_opponent, 0);
  // Added after the first three cases so that it cannot alter their expected feelings. Person 6 is
  // in none of the favoured or disliked lists.
  db_clubs[1].rivals[0] = 0;           // his club is one of the opponents' rivals
  MATCH_PLAYER& rival = setup(0, 6, 6, 6);
  EXPECT_EQ(+rival.feeling_for_opponent, -10);
  EXPECT_EQ(+rival.feeling_for_club, 15);
}

// Set-up must ask for its random values in a fixed order, because the script answers by position.
// Adding or moving a draw in set-up shifts every later answer, and the logged ranges show where
// the order broke.
TEST_F(MatchPlayerSetup, OccasionDrawsComeInOrder) {
  engine->attendance = 20000;
  // off-day draw, severity, v, the four occasion comparisons, the byte-44 draw, the manager draw
  DrawScript draws{7, 3, 500, 2000000, 1000000, 100000, -3, 0};
  MATCH_PLAYER& p = setup(0, 1, 1, 1);
  const auto& log = draws.log();
  // An ASSERT, because the indexing below would run past the end of a shorter log.
  ASSERT_GE(log.size(), 9u);
  EXPECT_EQ(log[0].range, 20);            // off_day_draw
  EXPECT_EQ(log[1].range, 40);            // severity: (30 - 10) x 2
  EXPECT_EQ(log[3].range, 2000000);
  EXPECT_EQ(log[4].range, 1000000);
  EXPECT_EQ(log[5].range, 100000);        // v 500 < 0: the low occasion
  EXPECT_EQ(log[6].range, -5);
  EXPECT_EQ(log.back().range, 5);         // no manager: random(5)
  EXPECT_EQ(+p.off_day_draw, 7);
  EXPECT_EQ(+p.off_day_severity, 3);
  // 150 x 0.0025 is 0.375, which leaves a factor of 0.625; -3 x 0.625 = -1.875, and rounding gives
  // -2. Truncation would give -1.
  EXPECT_EQ(+p.occasion, -2);   // -3 x (1 - 150 x 0.0025), rounded
}

class MatchPlayerServices : public PlayerWorld {};

// The receiver's take_ball() settles the pass: it credits the previous passer, makes the receiver
// the holder and clears the pending receiver. The passer's rating and count are reset in each
// round so that the rows do not add up.
TEST_F(MatchPlayerServices, CompletedPassCreditsThePasserByWhereItWasTaken) {
  struct Row {
    int slot;
    uint16_t code;
    int x, y, credit;
  };
  for (const Row r : {Row{0, POSITION_GOALKEEPER, 4, 0, 108}, Row{4, (POSITION_MIDFIELDER | POSITION_CENTRE), 4, 3, 96},
                      Row{9, (POSITION_ATTACKER | POSITION_CENTRE), 4, 10, 150}, Row{7, (POSITION_MIDFIELDER | POSITION_CENTRE), 4, 7, 120}}) {
    MATCH_PLAYER& passer = put(0, 5, 5, 3, 5, (POSITION_MIDFIELDER | POSITION_CENTRE));
    MATCH_PLAYER& receiver = put(0, r.slot, r.slot, r.x, r.y, r.code);
    passer.match_rating = 6000;
    passer.passes_completed = 0;
    engine->possession_side = 0;
    engine->move_counter = 0;
    // take_ball() learns of the pass from these two engine pointers, so both are set before the
    // call.
    engine->previous_passer = &passer;
    engine->pass_receiver = &receiver;
    receiver.take_ball();
    EXPECT_EQ(+passer.match_rating, 6000 + r.credit) << r.slot;
    EXPECT_EQ(+passer.passes_completed, 1);
    EXPECT_EQ(engine->move_counter, 240);
    EXPECT_EQ(engine->last_receiver, &receiver);
    EXPECT_EQ(engine->pass_receiver, nullptr);
    EXPECT_EQ(engine->ball_holder, &receiver);
    EXPECT_EQ(engine->possession_side, 0);
  }
}

TEST_F(MatchPlayerServices, TakingTheBallSwitchesPossession) {
  MATCH_PLAYER& a = put(0, 1, 1, 4, 4);
  MATCH_PLAYER& b = put(1, 1, 1, 4, 4);
  engine->restart_kind = RESTART_CORNER;   // the taker is handed the ball: the corner stays his to take
  engine->restart_state = 6;
  a.take_ball();
  EXPECT_EQ(+engine->restart_kind, RESTART_CORNER);
  EXPECT_EQ(+engine->restart_state, 0);
  // Set by hand to show the reset: the ball going to the other side brings the counter to 0,
  // whereas a completed pass within a side takes it from 0 to 240.
  engine->move_counter = 900;
  a.space = 50;
  b.take_ball();
  EXPECT_EQ(engine->ball_holder, &b);
  // The player who lost the ball also loses the space he had, although take_ball() was called on
  // his opponent.
  EXPECT_EQ(+a.space, 0);
  EXPECT_EQ(engine->move_counter, 0);
  EXPECT_EQ(+engine->possession_spell[1], 1);
  b.release_ball();
  EXPECT_EQ(engine->ball_holder, nullptr);
  EXPECT_EQ(engine->possession_side, -1);
}

// A corner's attack lasts while its side keeps the ball: won back by the other side, the
// players leave their set-piece places and a later goal is no corner goal.
TEST_F(MatchPlayerServices, WinningTheBallEndsTheOtherSidesSetPiece) {
  MATCH_PLAYER& a = put(0, 1, 1, 8, 11);
  MATCH_PLAYER& b = put(0, 2, 2, 4, 10);
  MATCH_PLAYER& c = put(1, 1, 1, 4, 10);
  engine->possession_side = -1;   // as a corner leaves it
  // Starts the set piece for side 0; the count and the source both read 3 afterwards.
  engine->start_set_piece(0, 3, 3);
  a.take_ball();
  // A pass between team mates leaves the set piece running, so the count and source are checked
  // after two players of side 0 have had the ball.
  b.take_ball();
  EXPECT_EQ(+engine->set_piece_count, 3);
  EXPECT_EQ(+engine->set_piece_source, 3);
  c.take_ball();
  // Accepts zero or a negative count: a set piece is over once the count is no longer positive.
  EXPECT_LE(+engine->set_piece_count, 0);
  EXPECT_EQ(+engine->set_piece_source, -1);
}

// Three players stand in cell (2, 2) at indexes 0, 1 and 2. When the first leaves, the last takes
// index 0 and the middle one stays put, so the list has no hole without shifting everybody.
TEST_F(MatchPlayerServices, CellListsMoveTheLastEntryIntoTheGap) {
  MATCH_PLAYER& a = put(0, 0, 0, 2, 2);
  MATCH_PLAYER& b = put(0, 1, 1, 2, 2);
  MATCH_PLAYER& c = put(0, 2, 2, 2, 2);
  a.place_in_cell(3, 3);
  EXPECT_EQ(+engine->cell(2, 2).count[0], 2);
  EXPECT_EQ(engine->cell(2, 2).players[0][0], &c);
  // The moved player's own index has to follow him, or it would no longer point at his entry in
  // the list.
  EXPECT_EQ(+c.cell_index, 0);
  EXPECT_EQ(+b.cell_index, 1);
  EXPECT_EQ(+a.cell_index, 0);
}

// A cell takes eleven players of one side; one more ends the process instead of writing past the
// list.
TEST_F(MatchPlayerServices, TheTwelfthPlayerOfACellEndsTheGame) {
  for (int i = 0; i < 11; ++i) put(0, i, i, 5, 5);
  // The statement runs in a child process, so the changed message box sink does not reach the
  // other tests. The last argument is a pattern looked for in the child's error output.
  EXPECT_DEATH(
      {
        set_message_box_sink(MessageBoxSink::log);
        put(0, 11, 0, 5, 5);
      },
      "match_pl");
}

TEST_F(MatchPlayerServices, FacingStaysWithinOneTurn) {
  MATCH_PLAYER& p = put(0, 3, 3, 4, 4);
  p.set_facing(4, 11, 4, 11);
  EXPECT_GE(p.facing, 0);
  // The steps walk over all 9 columns and 12 rows while the feet vary from 1 to 20, so that turns
  // crossing 0 or 360 degrees come up with many spreads.
  for (int i = 0; i < 400; ++i) {
    const int x = i % 9, y = (i / 9) % 12;
    db_players[3].left_foot = uint8_t(1 + i % 20);
    db_players[3].right_foot = uint8_t(20 - i % 20);
    p.set_facing(int8_t(x), int8_t(y), int8_t((x + i) % 9), int8_t((y + i / 3) % 12));
    EXPECT_GE(p.facing, 0);
    EXPECT_LE(p.facing, 359);
  }
  // Equal cells at the centre of the goal lines face up or down the pitch before the spread.
  db_players[3].left_foot = db_players[3].right_foot = 10;
  // With level feet and these draws the angle comes out exact, which the equality checks below
  // need.
  p.skill_draws[DRAW_AGILITY] = p.skill_draws[DRAW_ANTICIPATION] = 11;
  p.set_facing(4, 11, 4, 11);
  EXPECT_EQ(+p.facing, 0);
  p.set_facing(4, 0, 4, 0);
  EXPECT_EQ(+p.facing, 180);
}

// With 51 passes, 40 of them completed, the rating is raised by the share completed.
TEST_F(MatchPlayerServices, ManyPassesLiftTheRating) {
  MATCH_PLAYER& p = put(0, 5, 5, 4, 5, (POSITION_MIDFIELDER | POSITION_CENTRE));
  p.passes = 51;
  p.passes_completed = 40;
  p.match_rating = 6000;
  DrawScript draws{1500, 5};   // the high-mark draw, the midfielder's 1 in 1000
  p.update_rating();
  EXPECT_EQ(+p.match_rating, 6520 + 25);
  // 40 / 51 x 1000 is about 784.3, and with 5850 that makes 6634.3. A rating of 6635 is already
  // above this, so it must not be pulled down.
  p.match_rating = 6635;
  p.update_rating();
  EXPECT_EQ(+p.match_rating, 6635);   // 40 / 51 x 1000 + 5850 is not above it
}

// The rating carries over from one update to the next, so the order of the three calls matters:
// 6999 to 7000, no change, then 7002.
TEST_F(MatchPlayerServices, KeeperWithACleanSheetCreepsTowardsHisMark) {
  MATCH_PLAYER& k = put(0, 0, 0, 4, 0, POSITION_GOALKEEPER);
  k.match_rating = 6999;
  // The keeper is on side 0, so the shots he faces are counted in the statistics of side 1.
  engine->side_stats[1].shots_on_target = 0;
  DrawScript draws{1500, 0};
  k.update_rating();
  EXPECT_EQ(+k.match_rating, 7000);
  k.update_rating();
  EXPECT_EQ(+k.match_rating, 7000);   // no further without a shot to save
  engine->side_stats[1].shots_on_target = 2;
  k.update_rating();
  EXPECT_EQ(+k.match_rating, 7002);   // the clean sheet's hundredth, then the creep's
}

TEST_F(MatchPlayerServices, RecoveryAndTheEarlySubstitutionFactor) {
  MATCH_PLAYER& p = put(0, 5, 5, 4, 5);
  p.condition = 5000;
  struct Row {
    int minute;
    float recovery;   // of 12 x 10 + 85 = 205
  };
  // The factor grows by 0.0556 a minute from 46: nine minutes give 0.5004 and eighteen give
  // 1.0008, while minute 80 has 1. As 5000 + 205 is less than 6500, the expected value in each row
  // is the floor of 6500.
  for (const Row r : {Row{46, 0.0f}, Row{55, 0.5004f}, Row{64, 1.0008f}, Row{80, 1.0f}}) {
    p.minute_off = int8_t(r.minute);
    p.position_slot = SLOT_SUBSTITUTED_OFF;
    p.recovery_bonus = 0;
    p.end_of_period_condition(true);
    EXPECT_NEAR(p.condition_after, std::max(5000.0f + 205.0f * r.recovery, 6500.0f), 0.1f) << r.minute;
  }
  // A player who went off injured gets neither the recovery nor the 6500 floor: he ends on the
  // 5000 he had.
  p.injured_off = 1;
  p.minute_off = 46;
  p.end_of_period_condition(true);
  EXPECT_NEAR(p.condition_after, 5000.0f, 0.1f);
  // At a break a player on the pitch recovers.
  p.position_slot = 5;
  p.minute_on = -1;
  // With false the recovery goes into condition itself, whereas the calls above left condition at
  // 5000 and wrote condition_after.
  p.end_of_period_condition(false);
  EXPECT_NEAR(p.condition, 5000.0f + 445.0f, 0.1f);
}

// One minute adds 100 to the condition, halves the recovery bonus from 100 to 50 and takes a point
// of composure, which 9 can spare above its floor of 5.
TEST_F(MatchPlayerServices, MinuteUpdateRecoversAndTiresThePasser) {
  MATCH_PLAYER& p = put(0, 5, 5, 4, 5);
  p.condition = 9000;
  p.recovery_bonus = 100;
  p.composure = 9;
  p.occasion = 0;   // the floor is (0 + 10 + 10) / 4 = 5
  DrawScript draws;
  for (int i = 0; i < 10; ++i) draws.add(0);
  draws.add(0);   // the recovery step
  p.minute_update();
  EXPECT_EQ(+p.composure, 8);
  EXPECT_NEAR(p.condition, 9100.0f, 0.01f);
  EXPECT_NEAR(p.recovery_bonus, 50.0f, 0.01f);
}

// The range works out at -23, and get_random() would answer that with a negative number. The draw
// must be skipped and the value left at 0.
TEST_F(MatchPlayerServices, ATiredPlayersEnergyRangeDrawsNothing) {
  MATCH_PLAYER& p = put(0, 5, 5, 4, 5);
  p.condition = 1;
  p.skill_bounds[0] = 2;   // 0 + 2 - 25: an empty range
  DrawScript draws;
  p.draw_skill_values();
  EXPECT_EQ(+p.skill_draws[0], 0);
  for (const RANDOM_DRAW& d : draws.log()) EXPECT_GE(d.range, 0);
}

// Steps far larger than the scale are tried from both ends, such as -30 from 1 and +30 from 20, so
// a missing clamp on either side would show.
TEST_F(MatchPlayerServices, FormChangesStayWithinOneToTwenty) {
  MATCH_PLAYER& p = put(0, 5, 5, 4, 5);
  for (int step : {-30, -5, -1, 0, 1, 5, 30}) {
    for (int form : {1, 5, 10, 15, 20}) {
      p.form = int8_t(form);
      p.match_rating = int16_t(step > 0 ? 9000 : 6000);
      p.change_form(step);
      EXPECT_GE(p.form, 1);
      EXPECT_LE(p.form, 20);
    }
  }
  p.form = 8;
  p.match_rating = 6000;
  // A step of 0 reports that nothing changed, and the form stays at 8.
  EXPECT_FALSE(p.change_form(0));
  EXPECT_EQ(+p.form, 8);
}

TEST_F(MatchPlayerServices, AgitationScalesDownToItsFloor) {
  MATCH_PLAYER& p = put(0, 5, 5, 4, 5);
  p.agitation = 80;
  p.scale_agitation(0);
  EXPECT_EQ(p.agitation, 30.0f);
  // Starts from the 30 left by the first call, not from the original 80.
  p.scale_agitation(10);
  EXPECT_EQ(p.agitation, 100.0f);
}

TEST_F(MatchPlayerServices, MarkersAreRemovedByMovingTheLastIn) {
  MATCH_PLAYER& p = put(0, 5, 5, 4, 5);
  MATCH_PLAYER& a = put(1, 1, 1, 4, 5);
  MATCH_PLAYER& b = put(1, 2, 2, 4, 5);
  MATCH_PLAYER& c = put(1, 3, 3, 4, 5);
  p.markers[0] = &a;
  p.markers[1] = &b;
  p.marker_count = 2;
  // Removing somebody who is not in the list must leave it alone, not drop the last entry.
  p.remove_marker(&c);
  EXPECT_EQ(+p.marker_count, 2);
  p.remove_marker(&a);
  EXPECT_EQ(+p.marker_count, 1);
  EXPECT_EQ(p.markers[0], &b);
  EXPECT_EQ(p.markers[1], nullptr);  // past the count the list is empty: the movers read only the counted
  EXPECT_TRUE(p.is_marked_by(&b));
  EXPECT_FALSE(p.is_marked_by(&a));
}

// Events 8630 and 8629 share a block: once the first is allowed, the second is refused for the
// same player.
TEST_F(MatchPlayerServices, TheDebutGoalEventBlocksTheDebutEvent) {
  MATCH_PLAYER& p = put(0, 5, 5, 4, 5);
  p.debut = 1;
  p.goals = 1;
  p.match_rating = 9000;
  p.minute_on = 0;
  engine->tick = 70 * TICKS_PER_MINUTE;
  DrawScript draws{0};
  EXPECT_TRUE(p.try_event_once(8630));
  EXPECT_FALSE(p.try_event_once(8629));
  EXPECT_TRUE(p.try_event_once(8500));   // no row of its own: allowed until raised
  // The flags are kept by side and by the id's distance from the first event id. Setting this one
  // by hand stands for the event having been raised.
  engine->raised_events[0][8500 - FIRST_EVENT_ID] = 1;
  EXPECT_FALSE(p.try_event_once(8500));
  EXPECT_FALSE(p.try_event_once(7999));
  p.shots = 0;
  EXPECT_FALSE(p.try_event_once(8609));
  EXPECT_FALSE(p.try_event_once(8610));
}

TEST_F(MatchPlayerServices, AssignedManByTheFormationsMarking) {
  MATCH_PLAYER& p = put(0, 5, 5, 4, 5, (POSITION_DEFENDER | POSITION_CENTRE));
  MATCH_PLAYER& man = put(1, 9, 9, 4, 6, (POSITION_ATTACKER | POSITION_CENTRE));
  // Puts slot 9 in midfield in the kick-off formation, while the man himself was placed as an
  // attacker. Named marking still returns him; unnamed marking takes notice of the difference.
  engine->kickoff_formations[1].set_position(9, (POSITION_MIDFIELDER | POSITION_CENTRE));
  FORMATION& f = engine->formations[0];
  f.set_marked_player(5, man.person);
  f.set_marking_type(5, MARKING_MAN_TO_MAN); f.set_marking_type(5, MARKING_NAMED);
  p.skill_draws[DRAW_DECISIONS] = 3;
  EXPECT_EQ(p.find_assigned_man(), &man);
  // Unnamed marking gives him up when the man has dropped back in the other formation.
  f.set_marking_type(5, MARKING_UNNAMED);
  EXPECT_EQ(p.find_assigned_man(), nullptr);
  // With a decisions draw of 0 he keeps to his man where a draw of 3 made him let go, though
  // nothing else has changed.
  p.skill_draws[DRAW_DECISIONS] = 0;
  EXPECT_EQ(p.find_assigned_man(), &man);
  f.set_marking_type(5, MARKING_ZONAL);
  EXPECT_EQ(p.find_assigned_man(), nullptr);
}

}  // namespace
