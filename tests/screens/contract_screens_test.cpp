// The contract screens of a new England game's seat: the role and job he offers, the offer
// with its basic terms, bonuses and clauses beside what the person asks, the offer,
// withdrawal and termination dialogs, and the trial and loan confirmations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "career_game.h"
#include "remote_drawing.h"
#include "club/cash.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/person_names.h"
#include "game/day_loop.h"
#include "database/player.h"
#include "database/staff.h"
#include "people/human_manager.h"
#include "platform/failure.h"
#include "screens/contract_screens.h"
#include "screens/transfer_screens.h"
#include "search/shortlist_manager.h"
#include "state/game_hooks.h"
#include "state/game_options.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

namespace {

class ContractScreens : public CareerGame {
 protected:
  void SetUp() override {
    CareerGame::SetUp();
    ASSERT_NE(contract_manager, nullptr);
    ASSERT_NE(transfer_manager, nullptr);
    ASSERT_NE(human_manager, nullptr);
  }
  // A player of his club under contract there with a squad status of 1 to 6.
  STAFF* club_player(int skip = 0) const {
    FOR_EACH_LINK(club->squad, place) {
      STAFF* p = staff_at(club->squad[place]);
      if (!p || !player_data_of(p) || !is_playing_job(p->club_job)) continue;
      const STAFF_CONTRACT* k = contract_manager->get_contract_with_club(p, club);
      if (!k || squad_status(*k) < 1 || squad_status(*k) > 6 || contract_type(*k) != CONTRACT_FIXED_TERM) continue;
      if (contract_manager->has_offer_from(p, club)) continue;
      if (skip-- > 0) continue;
      return p;
    }
    return nullptr;
  }
  // A player of the other club.
  STAFF* other_player() const {
    CLUB* o = other_club();
    FOR_EACH_LINK(o->squad, place) {
      STAFF* p = staff_at(o->squad[place]);
      if (p && player_data_of(p) && p->club_job == JOB_PLAYER && contract_manager->get_contract_with_club(p, o)) return p;
    }
    return nullptr;
  }
  static STAFF_CONTRACT* n() { return human_manager->get_negotiation_contract(menubar_owner()); }
  static int32_t param(int s) { return screen_manager.get_param(s); }
  // The first widget whose action and value are these.
  static int widget_of(int32_t action, int32_t value) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == value) return i;
    return -1;
  }
  // The Offer Contract screen for his own player, drawn.
  void open_offer_for(STAFF* p) {
    ASSERT_EQ(open_contract_role_screen(p, -1, 0, 0), 1);
    ASSERT_EQ(current_draw(), draw_offer_contract_screen);
    draw();
    ASSERT_NE(desired_contract(), nullptr);
  }
  // On "Set Role At Club" (when it shows): the first status it offers, and Set.
  void choose_role_if_asked(const char* shot_name = nullptr) {
    if (current_draw() != draw_contract_role_screen) return;
    draw();
    if (shot_name) shot(shot_name);
    int w = -1;
    for (int s = 1; s <= 6 && w < 0; ++s) w = widget_of(ROLE_STATUS, s);
    ASSERT_GE(w, 0);
    use(w);
    ASSERT_EQ(command(ROLE_SET), SCREEN_REDRAW);
  }
};

// ---- 21.128 / 21.129: the offer to his own player ----

TEST_F(ContractScreens, AnOwnPlayerGoesStraightToTheOfferAndItsOfferIsRecordedWithADecision) {
  STAFF* p = club_player();
  ASSERT_NE(p, nullptr);
  open_offer_for(p);
  expect_labels_fit("contract_offer_basic");
  EXPECT_GE(widget_text("Offer Contract"), 0);
  EXPECT_EQ(+n()->person, +p->id);
  EXPECT_EQ(+n()->club, +club->id);
  // The wage's "+" twice, in place.
  n()->wage = std::min(n()->wage, param(OFFER_SLOT_WAGE_MOST) / 2);
  draw();
  const int32_t before = n()->wage;
  EXPECT_EQ(command(TERMS_WAGE_UP), 0);
  EXPECT_EQ(command(TERMS_WAGE_UP), 0);
  EXPECT_GT(+n()->wage, before);
  // "=" takes the demanded wage (cut to the ceiling on the next drawing).
  EXPECT_EQ(use(widget(TERMS_WAGE_DEMANDED)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+n()->wage, std::min(desired_contract()->wage, param(OFFER_SLOT_WAGE_MOST)));
  // The end one step later.
  const int year = param(OFFER_SLOT_END_YEAR), month = param(OFFER_SLOT_END_MONTH);
  if (widget(TERMS_END_UP) >= 0) {
    EXPECT_EQ(command(TERMS_END_UP), 0);
    EXPECT_NE(param(OFFER_SLOT_END_YEAR) * 12 + param(OFFER_SLOT_END_MONTH), year * 12 + month);
  }
  // The bonuses and clauses views.
  EXPECT_EQ(use(widget_of(OFFER_VIEW, OFFER_VIEW_BONUSES)), SCREEN_REDRAW_AGAIN);
  expect_labels_fit("contract_offer_bonuses");
  EXPECT_EQ(use(widget_of(OFFER_VIEW, OFFER_VIEW_CLAUSES)), SCREEN_REDRAW_AGAIN);
  expect_labels_fit("contract_offer_clauses");
  // The desired terms outlive the dialog: No keeps them as they were worked out.
  const STAFF_CONTRACT wanted = *desired_contract();
  ASSERT_EQ(command(OFFER_OFFER), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_confirm_contract_offer);
  draw();
  EXPECT_EQ(command(CONFIRM_NO), SCREEN_CLOSE_STACKED);
  close_top();
  ASSERT_EQ(current_draw(), draw_offer_contract_screen);
  ASSERT_NE(desired_contract(), nullptr);
  EXPECT_EQ(std::memcmp(desired_contract(), &wanted, sizeof wanted), 0);
  draw();
  // Offer, and Yes.
  ASSERT_EQ(command(OFFER_OFFER), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_confirm_contract_offer);
  expect_labels_fit("contract_offer_confirm");
  EXPECT_EQ(command(CONFIRM_YES), SCREEN_CLOSE_STACK);
  const CONTRACT_OFFER* offer = contract_manager->has_offer_from(p, club);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(+offer->kind, +CONTRACT_OFFER_OPEN);  // not agreed at once
  EXPECT_EQ(+offer->transfer_offer, -1);            // no transfer for his own player
  bool decision = false;
  for (const DECISION_DATE& dd : contract_manager->decision_dates())
    if (dd.person == p->id && dd.kind == DECISION_CONTRACT_OFFERS) decision = true;
  EXPECT_TRUE(decision);
  EXPECT_EQ(+n()->person, -1);
}

TEST_F(ContractScreens, AnOpenOfferPrefillsEveryTermAndItsCancelWithdrawsIt) {
  STAFF* p = club_player();
  ASSERT_NE(p, nullptr);
  STAFF_CONTRACT terms = *contract_manager->get_contract(p);
  terms.wage = 1234;
  terms.signing_fee = 0;
  terms.goal_bonus = 77;
  terms.start = current_date;
  terms.end = current_date.add_days(700);
  contract_manager->make_contract_offer(terms, -1, -1, JOB_PLAYER, 1, 0);
  ASSERT_NE(contract_manager->has_offer_from(p, club), nullptr);
  open_offer_for(p);
  EXPECT_EQ(+n()->wage, std::min(1234, param(OFFER_SLOT_WAGE_MOST)));
  EXPECT_EQ(+n()->goal_bonus, 77);
  // Back, Cancel and Offer with an open offer.
  EXPECT_GE(widget(OFFER_BACK), 0);
  ASSERT_GE(widget(OFFER_CANCEL), 0);
  ASSERT_EQ(command(OFFER_CANCEL), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_confirm_contract_offer);
  draw();
  EXPECT_GE(widget_text("Withdraw Contract Offer"), 0);
  EXPECT_EQ(command(CONFIRM_YES), SCREEN_CLOSE_STACK);
  EXPECT_EQ(contract_manager->has_offer_from(p, club), nullptr);
}

TEST_F(ContractScreens, TheSquadDropDownLeavesTheClubsSquadOrderAlone) {
  STAFF* p = club_player();
  ASSERT_NE(p, nullptr);
  std::vector<int32_t> before;
  FOR_EACH_LINK(club->squad, i) before.push_back(int32_t{club->squad[i]});  // by value: packed
  open_offer_for(p);
  draw();
  std::vector<int32_t> after;
  FOR_EACH_LINK(club->squad, i) after.push_back(int32_t{club->squad[i]});
  EXPECT_EQ(before, after);
  // The drop-down holds at most 20 others, and a choice of one of them changes the person.
  const std::vector<int32_t> players = squad_dropdown_players(club);
  EXPECT_LE(players.size(), 20u);
  const int32_t other = players[0] == p->id ? players[1] : players[0];
  EXPECT_EQ(use(widget_of(OFFER_SQUAD, other)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(OFFER_SLOT_PERSON), other);
  EXPECT_EQ(+n()->person, other);
  // A forged entry (a person the list does not hold) changes nothing.
  const int w = widget_of(OFFER_SQUAD, p->id);
  ASSERT_GE(w, 0);
  d().guios[w].user_value2 = db_staff_count - 1;
  EXPECT_EQ(event(w), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(OFFER_SLOT_PERSON), other);
}

TEST_F(ContractScreens, StepsStopAtTheirLowerBoundsAndOnlyRemoveTakesABonusAway) {
  STAFF* p = club_player();
  ASSERT_NE(p, nullptr);
  open_offer_for(p);
  // The fee at its least step: "-" stops at 0.
  n()->signing_fee = 1;
  draw();
  EXPECT_EQ(command(TERMS_FEE_DOWN), 0);
  EXPECT_EQ(+n()->signing_fee, 0);
  EXPECT_EQ(+d().guios[param(OFFER_SLOT_FEE_MINUS)].action, 0);  // switched off in place
  // A bonus at 6: one "-" takes it to 5 or more but never below 0, and it stays offered.
  ASSERT_EQ(use(widget_of(OFFER_VIEW, OFFER_VIEW_BONUSES)), SCREEN_REDRAW_AGAIN);
  int j = STAFF_CONTRACT::bonus_applies(p, BONUS_GOAL) ? BONUS_GOAL : BONUS_CLEAN_SHEET;
  n()->set_bonus(j, 6);
  draw();
  const int minus = param(OFFER_SLOT_BONUS_MINUS + j);
  ASSERT_GE(minus, 0);
  EXPECT_EQ(event(minus), 0);
  const int32_t left = j == BONUS_GOAL ? n()->goal_bonus : n()->clean_sheet_bonus;
  EXPECT_GE(left, 0);
  EXPECT_EQ(use(widget_of(BONUS_REMOVE, j)), SCREEN_REDRAW_AGAIN);
  EXPECT_LT(j == BONUS_GOAL ? n()->goal_bonus : n()->clean_sheet_bonus, 0);
  // The release fee stops at its least fee.
  ASSERT_EQ(use(widget_of(OFFER_VIEW, OFFER_VIEW_CLAUSES)), SCREEN_REDRAW_AGAIN);
  ASSERT_EQ(use(widget_of(CLAUSE_ADD, CLAUSE_MINIMUM_FEE)), SCREEN_REDRAW_AGAIN);
  const int32_t least = param(OFFER_SLOT_LEAST_RELEASE);
  EXPECT_EQ(+n()->release_clauses[CLAUSE_NON_PROMOTION], 0);
  EXPECT_EQ(+n()->release_clauses[CLAUSE_MANAGER_JOB], 0);
  EXPECT_GE(+n()->release_fee, least);
  n()->release_fee = least + 1;
  draw();
  const int fee_minus = param(OFFER_SLOT_RELEASE_MINUS);
  ASSERT_GE(fee_minus, 0);
  EXPECT_EQ(event(fee_minus), 0);
  EXPECT_EQ(+n()->release_fee, least);
}

TEST_F(ContractScreens, AStepActsOnlyOnTheRowItsDisplayDrew) {
  STAFF* p = club_player();
  ASSERT_NE(p, nullptr);
  open_offer_for(p);
  n()->wage = std::min(n()->wage, param(OFFER_SLOT_WAGE_MOST) / 2);
  draw();
  const int32_t wage = n()->wage;
  // The slot names a widget of another row: nothing changes and the screen is drawn anew.
  screen_manager.set_param(OFFER_SLOT_WAGE_MINUS, param(OFFER_SLOT_FEE_MINUS));
  EXPECT_EQ(command(TERMS_WAGE_UP), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+n()->wage, wage);
  // And outside the display.
  draw();
  screen_manager.set_param(OFFER_SLOT_WAGE_MINUS, 5000);
  EXPECT_EQ(command(TERMS_WAGE_UP), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+n()->wage, wage);
  // A drop-down amount the table would not hold now is not taken.
  draw();
  const int preset = widget(TERMS_WAGE_PRESET);
  if (preset >= 0) {
    d().guios[preset].user_value2 = param(OFFER_SLOT_WAGE_MOST) + 5;
    EXPECT_EQ(event(preset), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(+n()->wage, wage);
  }
}

TEST_F(ContractScreens, WithoutANegotiationContractOnlyTheStackedScreensClose) {
  STAFF* p = club_player();
  ASSERT_NE(p, nullptr);
  open_offer_for(p);
  const int w = widget(TERMS_WAGE_UP) >= 0 ? widget(TERMS_WAGE_UP) : widget(TERMS_WAGE_DEMANDED);
  ASSERT_GE(w, 0);
  // The seat lost its manager record (a stale event): the error line, and -10 for this seat.
  FailureLog log("test");
  SCREEN_SEAT& seat = screen_manager.front_seat();
  const SCREEN_OWNER owner = seat.owner;
  seat.owner = nullptr;
  EXPECT_EQ(event(w), SCREEN_CLOSE_STACK);
  EXPECT_EQ(log.count(), 1);
  seat.owner = owner;
}

// ---- 21.129: the sentences, the drop-downs and the end ----

TEST_F(ContractScreens, TheDemandSentenceFollowsParityAgeAndStatus) {
  STAFF* p = other_player();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(open_offer_contract_screen(p, 2, JOB_PLAYER, 1), 1);
  draw();
  STAFF_CONTRACT want = *desired_contract();
  want.person = p->id;
  want.club = club->id;
  want.type = CONTRACT_FIXED_TERM;
  want.wage = 3000;
  want.end = current_date.add_days(800);
  char text[700];
  const auto sentence = [&](const STAFF_CONTRACT& k) {
    contract_demand_sentence(&k, p, text, sizeof text);
    return std::string(text);
  };
  screen_manager.set_param(OFFER_SLOT_WAGE_MOST, 10000);
  screen_manager.set_param(OFFER_SLOT_RATING, 3000);
  want.signing_fee = 50000;
  const int16_t real_id = static_cast<int16_t>(p->id);
  (void)real_id;
  const std::string demand = sentence(want);
  if (p->id % 2 == 0) EXPECT_NE(demand.find("is demanding"), std::string::npos) << demand;
  else EXPECT_NE(demand.find(" wants "), std::string::npos) << demand;
  want.signing_fee = 0;
  EXPECT_NE(sentence(want).find("expects a wage of"), std::string::npos);
  want.type = CONTRACT_ROLLING;
  EXPECT_NE(sentence(want).find("full-time month to month"), std::string::npos);
  want.type = CONTRACT_ROLLING | CONTRACT_PART_TIME;
  EXPECT_NE(sentence(want).find("part-time month to month"), std::string::npos);
  // The young player asking little states his demands at a low rating.
  want.type = CONTRACT_FIXED_TERM;
  screen_manager.set_param(OFFER_SLOT_RATING, 500);
  const int16_t age = p->age;
  p->age = 20;
  EXPECT_NE(sentence(want).find("expects a wage of"), std::string::npos);
  p->age = 30;
  // Each squad status with its own refusal; the plain one for a status without a sentence.
  screen_manager.set_param(OFFER_SLOT_REASON, 0);
  struct CASE {
    int status;
    const char* words;
  };
  const CASE cases[] = {{3, "as a squad rotation player."},
                        {4, "as a backup player."},
                        {5, "as a hot prospect for the future."},
                        {6, "as a decent young player."},
                        {1, "has no interest in negotiating terms."},
                        {7, "has no interest in negotiating terms."}};
  for (const CASE& c : cases) {
    set_squad_status(want, c.status);
    EXPECT_NE(sentence(want).find(c.words), std::string::npos) << c.status << ": " << text;
  }
  p->age = age;
}

TEST_F(ContractScreens, TheBoardsSentenceAndTheDropDownThresholds) {
  STAFF* p = other_player();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(open_offer_contract_screen(p, 2, JOB_PLAYER, 1), 1);
  draw();
  char text[400];
  board_wage_sentence(p, 5000, text, sizeof text);
  EXPECT_NE(std::string(text).find("Your board will allow wages up to"), std::string::npos) << text;
  EXPECT_TRUE(wage_presets(807).empty());
  EXPECT_EQ(wage_presets(808).size(), 8u);
  EXPECT_TRUE(fee_presets(7006).empty());
  EXPECT_EQ(fee_presets(7007).size(), 8u);
  EXPECT_EQ(fee_presets(9000000).back(), 3000000);
}

TEST_F(ContractScreens, TheEndStepsToMonthToMonthAndStopsTenYearsAhead) {
  const int year = current_date.get_year(), month = current_date.get_month();
  STAFF_CONTRACT k{};
  k.type = CONTRACT_FIXED_TERM;
  k.start = current_date;
  // The shortest fixed term: its "-" turns the contract month to month.
  int m = (month + 1) % 12, y = month == 11 ? year + 1 : year;
  const DATE earliest = current_date.subtract_days(32);
  EXPECT_EQ(end_minus_action(&k, m, y, earliest.get_month(), earliest.get_year()), TERMS_END_SWITCH);
  // Three years ahead: "-" moves a year.
  m = month;
  y = year + 3;
  EXPECT_EQ(end_minus_action(&k, m, y, earliest.get_month(), earliest.get_year()), TERMS_END_DOWN);
  end_step_down(&m, &y);
  EXPECT_EQ(y, year + 2);
  end_step_up(&m, &y, earliest.get_month());
  EXPECT_EQ(y, year + 3);
  // Ten years ahead: no "+"; month to month: "+" switches.
  EXPECT_EQ(end_plus_action(&k, year + 10), 0);
  EXPECT_EQ(end_plus_action(&k, year + 9), TERMS_END_UP);
  k.type = CONTRACT_ROLLING;
  EXPECT_EQ(end_plus_action(&k, year + 3), TERMS_END_SWITCH);
  EXPECT_EQ(end_minus_action(&k, m, y, earliest.get_month(), earliest.get_year()), 0);
  // Within this year the step is a month, December to January across the year end.
  m = 11;
  y = year;
  end_step_up(&m, &y, earliest.get_month());
  EXPECT_EQ(m, 0);
  EXPECT_EQ(y, year + 1);
}

// ---- 21.127: the role screen ----

TEST_F(ContractScreens, TheRoleScreenOffersAllowedStatusesAndKeepsTheFirstPromise) {
  STAFF* p = other_player();
  ASSERT_NE(p, nullptr);
  p->age = 26;
  ASSERT_EQ(open_contract_role_screen(p, -1, 0, 1), 1);
  ASSERT_EQ(current_draw(), draw_contract_role_screen);
  expect_labels_fit("contract_role");
  // Prospect and Youngster only under 24, with the age note.
  EXPECT_EQ(widget_of(ROLE_STATUS, 5), -1);
  EXPECT_EQ(widget_of(ROLE_STATUS, 6), -1);
  EXPECT_GE(widget_text("+ Not allowed by the board due to the players age"), 0);
  // A forged choice of a locked row is not taken.
  const int first = widget_of(ROLE_STATUS, 3);
  ASSERT_GE(first, 0);
  d().guios[first].user_value2 = 6;
  EXPECT_EQ(event(first), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(ROLE_SLOT_STATUS), 0);
  draw();
  EXPECT_EQ(use(widget_of(ROLE_STATUS, 3)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(ROLE_SLOT_STATUS), 3);
  EXPECT_EQ(command(ROLE_SET), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_offer_contract_screen);
  const SQUAD_STATUS_OFFER* promise = contract_manager->find_squad_status_offer(p, manager, club);
  ASSERT_NE(promise, nullptr);
  EXPECT_EQ(+promise->status, 3);
  // A second Set for the same three keeps the first promise.
  close_top();
  screen_manager.set_param(ROLE_SLOT_STATUS, 4);
  draw();
  EXPECT_EQ(command(ROLE_SET), SCREEN_REDRAW);
  EXPECT_EQ(+contract_manager->find_squad_status_offer(p, manager, club)->status, 3);
}

TEST_F(ContractScreens, RoleRulesByFeeGuideAndExpectation) {
  STAFF* p = other_player();
  ASSERT_NE(p, nullptr);
  p->age = 20;
  bool fee = false;
  // Within the guide every status is allowed; above it Backup, Prospect and Youngster are not.
  const int32_t guide = SHORTLIST_MANAGER::role_fee_guide(club, p, 4);
  ASSERT_GT(guide, 0);
  EXPECT_TRUE(role_row_allowed(p, club, 4, guide, &fee));
  EXPECT_FALSE(role_row_allowed(p, club, 4, int64_t{guide} + 1, &fee));
  EXPECT_TRUE(fee);
  EXPECT_TRUE(role_row_allowed(p, club, 1, int64_t{guide} * 100, &fee));
  // The expectation: the highest-rated status above 3.15 within his ceiling, or none.
  const int expected = expected_squad_status(p, club, nullptr);
  EXPECT_GE(expected, 0);
  EXPECT_LE(expected, 6);
  p->ambition = p->loyalty = p->professionalism = 1;
  const double low = expectation_ceiling(p);
  EXPECT_DOUBLE_EQ(low, (3 + 42) * 0.1 + 3.5);
}

// ---- 21.130: the free agent, the compensation and the termination ----

TEST_F(ContractScreens, AFreeAgentsOfferBringsATransferOfferWithItsPublicity) {
  STAFF* p = free_agent();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(open_contract_role_screen(p, -1, 1, 0), 1);
  choose_role_if_asked();
  ASSERT_EQ(current_draw(), draw_offer_contract_screen);
  draw();
  // "Make offer public": the value flips it.
  const int pub = widget_of(TERMS_PUBLIC, 1);
  ASSERT_GE(pub, 0);
  EXPECT_EQ(use(pub), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(OFFER_SLOT_PUBLIC), 1);
  ASSERT_EQ(command(OFFER_OFFER), SCREEN_REDRAW);
  draw();
  EXPECT_EQ(command(CONFIRM_YES), SCREEN_CLOSE_STACK);
  const CONTRACT_OFFER* offer = contract_manager->has_offer_from(p, club);
  ASSERT_NE(offer, nullptr);
  ASSERT_GE(+offer->transfer_offer, 0);
  const TRANSFER_OFFER* t = transfer_manager->get_offer(offer->transfer_offer);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(+t->person, +p->id);
  EXPECT_EQ(+t->buying_club, +club->id);
  EXPECT_EQ(+t->public_bid, 1);
  EXPECT_EQ(+t->approach, 1);
}

TEST_F(ContractScreens, TheCompensationLineShowsOnlyWhatIsOwed) {
  STAFF* p = other_player();
  ASSERT_NE(p, nullptr);
  const int32_t owed = TRANSFER_MANAGER::get_contract_compensation(p, club);
  EXPECT_EQ(contract_offer_compensation(p, club), std::max(0, owed));
  // Nothing for his own club's man.
  STAFF* own = club_player();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(contract_offer_compensation(own, club), 0);
}

TEST_F(ContractScreens, ABidsTermsAreCheckedAgainstItsSerialAndMarkTheContractOffered) {
  STAFF* p = other_player();
  ASSERT_NE(p, nullptr);
  TRANSFER_OFFER bid;
  bid.init_transfer(p, club, 100000);
  bid.id = 0;
  for (int32_t i = 0; i < transfer_manager->offer_table_size(); ++i)
    if (!transfer_manager->get_offer(i)) {
      bid.id = i;
      break;
    }
  if (transfer_manager->get_offer(bid.id)) bid.id = transfer_manager->offer_table_size();
  bid.serial = 4242;
  bid.state = TRANSFER_STATE_ACCEPTED;
  TRANSFER_OFFER* held = transfer_manager->put_offer(bid);
  ASSERT_NE(held, nullptr);
  ASSERT_EQ(open_offer_contract_screen_for_bid(held->id, p, 2, JOB_PLAYER, 1), 1);
  draw();
  EXPECT_EQ(widget(TERMS_PUBLIC), -1);  // a bid carries its own publicity
  ASSERT_EQ(command(OFFER_OFFER), SCREEN_REDRAW);
  draw();
  // The bid replaced meanwhile: nothing is recorded.
  held->serial = 4243;
  EXPECT_EQ(command(CONFIRM_YES), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(contract_manager->has_offer_from(p, club), nullptr);
  EXPECT_EQ(+held->contract_status, 0);
  // The changed-offer view came on top: back to the terms.
  ASSERT_EQ(current_draw(), draw_offer_changed_screen);
  close_top();
  draw();
  held->serial = 4242;
  EXPECT_EQ(command(CONFIRM_YES), SCREEN_CLOSE_STACK);
  EXPECT_EQ(+held->contract_status, 1);
  const CONTRACT_OFFER* offer = contract_manager->has_offer_from(p, club);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(+offer->transfer_offer, +held->id);
}

TEST_F(ContractScreens, TerminationWritesTheHistoryOnceAndFreesHim) {
  STAFF* p = club_player();
  ASSERT_NE(p, nullptr);
  const auto history = [&] {
    int n = 0;
    for (const PAST_TRANSFER& t : transfer_manager->past_transfers())
      if (t.person == p->id) ++n;
    return n;
  };
  const int before = history();
  ASSERT_EQ(open_terminate_contract_dialog(p), 1);
  expect_labels_fit("contract_terminate");
  EXPECT_EQ(command(TERMINATE_YES), SCREEN_CLOSE_STACK);
  EXPECT_EQ(contract_manager->get_contract(p), nullptr);
  EXPECT_NE(+p->club, +club->id);
  EXPECT_EQ(history(), before + 1);
}

// ---- 21.124: trials and loans ----

TEST_F(ContractScreens, ATrialRunsOneToFourWeeksAtTwoHundred) {
  STAFF* p = free_agent();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(open_trial_offer_screen(p), 1);
  expect_labels_fit("trial_offer");
  EXPECT_EQ(param(TRIAL_SLOT_WEEKS), 2);
  EXPECT_EQ(command(TRIAL_LESS), 0);
  EXPECT_EQ(param(TRIAL_SLOT_WEEKS), 1);
  EXPECT_EQ(+d().guios[param(TRIAL_SLOT_MINUS)].action, 0);
  for (int i = 0; i < 5; ++i) {
    const int more = widget(TRIAL_MORE);
    if (more < 0) break;
    EXPECT_EQ(event(more), 0);
  }
  EXPECT_EQ(param(TRIAL_SLOT_WEEKS), 4);
  ASSERT_EQ(command(TRIAL_OFFER), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_offer_confirmation);
  expect_labels_fit("trial_confirm");
  EXPECT_EQ(command(CONFIRM_OFFER_YES), SCREEN_CLOSE_STACK);
  const CONTRACT_OFFER* offer = contract_manager->has_offer_from(p, club);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(contract_type(offer->terms), CONTRACT_TRIAL);
  EXPECT_EQ(+offer->terms.wage, 200);
  EXPECT_TRUE(offer->terms.end.same_day_as(current_date.add_weeks(4)));
}

TEST_F(ContractScreens, ALoanEndsOnTheTwentyEighthAtMostAndAChangedOfferIsNotAnswered) {
  const DATE saved = current_date;
  current_date.set_date(31, 0, 2000, -1);
  const DATE end = loan_end_date(3, 2000);
  EXPECT_EQ(end.get_day_of_month(), 28);
  EXPECT_EQ(end.get_month(), 3);
  current_date.set_date(10, 0, 2000, -1);
  EXPECT_EQ(loan_end_date(5, 2000).get_day_of_month(), 10);
  current_date = saved;
  // A standing loan offer changed since it was shown: the answer sends nothing.
  STAFF* p = other_player();
  ASSERT_NE(p, nullptr);
  TRANSFER_OFFER loan;
  loan.init_loan(p, club);
  loan.id = transfer_manager->offer_table_size();
  loan.serial = 99;
  TRANSFER_OFFER* held = transfer_manager->put_offer(loan);
  ASSERT_NE(held, nullptr);
  const int32_t count = transfer_manager->offer_count();
  ASSERT_EQ(open_loan_confirmation(p, 4, 2000, 50, 1, 0, held->id), 1);
  expect_labels_fit("loan_confirm");
  held->state = TRANSFER_STATE_WITHDRAWN;
  EXPECT_EQ(command(CONFIRM_OFFER_YES), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(transfer_manager->offer_count(), count);
}

}  // namespace

namespace {

// ---- the England world played on to the person's answer ----

class ContractAnswers : public ContractScreens {
 protected:
  // Offers the terms the screen shows with the demanded wage, and Yes.
  void offer_demanded_terms() {
    ASSERT_EQ(current_draw(), draw_offer_contract_screen);
    draw();
    use(widget(TERMS_WAGE_DEMANDED));
    ASSERT_EQ(command(OFFER_OFFER), SCREEN_REDRAW);
    draw();
    ASSERT_EQ(command(CONFIRM_YES), SCREEN_CLOSE_STACK);
  }
  bool answer_news_for(const STAFF* p) const {
    for (const NEWS_ITEM& item : news->copy_category(manager, 0))
      if (item.type == 3000 && item.params[0] == club->id) return true;
    (void)p;
    return false;
  }
};

TEST_F(ContractAnswers, HisPlayerAnswersTheNewContractOnHisDecisionDay) {
  STAFF* p = club_player();
  ASSERT_NE(p, nullptr);
  open_offer_for(p);
  offer_demanded_terms();
  const CONTRACT_OFFER* open = contract_manager->has_offer_from(p, club);
  ASSERT_NE(open, nullptr);
  const int32_t wage = open->terms.wage;
  const DATE end = open->terms.end;
  play_days(16);
  EXPECT_EQ(contract_manager->has_offer_from(p, club), nullptr);
  const STAFF_CONTRACT* k = contract_manager->get_contract(p);
  ASSERT_NE(k, nullptr);
  const bool signed_new = k->wage == wage && k->end.same_day_as(end);
  EXPECT_TRUE(signed_new || answer_news_for(p)) << "no answer in 16 days";
}

TEST_F(ContractAnswers, AFreeAgentApproachedToSignTakesTheTermsOfHisDeal) {
  STAFF* p = free_agent();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(open_contract_role_screen(p, -1, 1, 0), 1);
  choose_role_if_asked();
  offer_demanded_terms();
  const CONTRACT_OFFER* open = contract_manager->has_offer_from(p, club);
  ASSERT_NE(open, nullptr);
  ASSERT_GE(+open->transfer_offer, 0);
  const int32_t tid = open->transfer_offer;
  play_days(16);
  const TRANSFER_OFFER* t = transfer_manager->get_offer(tid);
  const CONTRACT_OFFER* left = contract_manager->has_offer_from(p, club);
  // He has taken the terms; the move waits for the manager's confirmation of the deal (the
  // confirm-transfer screen), or was refused with its news.
  const bool agreed = left && left->kind == CONTRACT_OFFER_ACCEPTED && t && t->state == TRANSFER_STATE_SELLER_CONFIRMED;
  EXPECT_TRUE(p->club == club->id || agreed || answer_news_for(p))
      << "neither joined nor answered: offer state " << (t ? +t->state : -1) << " contract offer kind "
      << (left ? +left->kind : -1);
}

}  // namespace

namespace {

// ---- the news roads and the part-exchange player ----

class ContractRoads : public ContractScreens {
 protected:
  int32_t news_of(int type, std::initializer_list<std::pair<int, int32_t>> params) {
    NEWS_ITEM item(type, 0);
    for (const auto& [i, v] : params) item.params[i] = v;
    return give_news(item);
  }
  static int run(GameOp op, int32_t value, int32_t flag) {
    GAME_ARGS args;
    args.value = value;
    args.flag = flag;
    return game_op(op, args);
  }
  TRANSFER_OFFER* put_bid(STAFF* p, const CLUB* buyer, int32_t serial) {
    TRANSFER_OFFER bid;
    bid.init_transfer(p, buyer, 100000);
    bid.id = transfer_manager->offer_table_size();
    bid.serial = serial;
    bid.state = TRANSFER_STATE_ACCEPTED;
    return transfer_manager->put_offer(bid);
  }
};

TEST_F(ContractRoads, TheContractNewsOpenTheRoleAndOfferScreens) {
  EXPECT_TRUE(game_op_registered(GameOp::contract_role_news_action));
  EXPECT_TRUE(game_op_registered(GameOp::open_contract_role_screen));
  STAFF* own = club_player();
  ASSERT_NE(own, nullptr);
  // 3010: his player wants a new contract: the role screen itself.
  const int32_t wants = news_of(3010, {{0, +club->id}, {2, +own->id}});
  ASSERT_EQ(run(GameOp::open_offer_contract_from_news, +manager->id, wants), 1);
  EXPECT_EQ(current_draw(), draw_contract_role_screen);
  draw();
  shot("contract_news_3010");
  close_stack();
  // 3000: talks on his answer reach the offer for his own man.
  const int32_t answer = news_of(3000, {{0, +own->id}, {4, +club->id}, {8, -1}});
  ASSERT_EQ(run(GameOp::contract_role_news_action, +manager->id, answer), 1);
  EXPECT_EQ(current_draw(), draw_offer_contract_screen);
  draw();
  shot("contract_news_3000");
  close_stack();
  // 4004: a bid's personal terms, with the bid's offer.
  STAFF* p = other_player();
  ASSERT_NE(p, nullptr);
  TRANSFER_OFFER* bid = put_bid(p, club, 77);
  ASSERT_NE(bid, nullptr);
  const int32_t terms = news_of(4004, {{0, +p->id}, {5, +club->id}, {6, 3}, {7, +bid->id}, {8, 77}});
  ASSERT_EQ(run(GameOp::contract_role_news_action, +manager->id, terms), 1);
  choose_role_if_asked("contract_news_4004_role");
  ASSERT_EQ(current_draw(), draw_offer_contract_screen);
  EXPECT_EQ(param(OFFER_SLOT_BID), +bid->id);
  EXPECT_EQ(param(OFFER_SLOT_SERIAL), 77);
  draw();
  shot("contract_news_4004_offer");
  EXPECT_GE(widget(OFFER_BACK), 0);
  EXPECT_GE(widget(OFFER_CANCEL), 0);
}

TEST_F(ContractRoads, APartExchangePlayersContractMarksOnlyHisEntry) {
  STAFF* ours = club_player();
  STAFF* theirs = other_player();
  ASSERT_NE(ours, nullptr);
  ASSERT_NE(theirs, nullptr);
  // Their club bids for his player with one of theirs in exchange; he agrees terms with theirs.
  TRANSFER_OFFER* bid = put_bid(ours, other_club(), 31);
  ASSERT_NE(bid, nullptr);
  bid->exchange_players.push_back({theirs->id, 0, 2, JOB_PLAYER});
  ASSERT_EQ(open_offer_contract_screen_for_bid(bid->id, theirs, 2, JOB_PLAYER, 1), 1);
  EXPECT_EQ(param(OFFER_SLOT_EXCHANGE), 1);
  draw();
  shot("contract_exchange_player");
  ASSERT_EQ(command(OFFER_OFFER), SCREEN_REDRAW);
  draw();
  EXPECT_EQ(command(CONFIRM_YES), SCREEN_CLOSE_STACK);
  EXPECT_EQ(+bid->contract_status, 0);
  EXPECT_EQ(+bid->find_exchange_entry(theirs->id)->contract_status, 1);
  // A playing-time balance from his status: 75 for the first team.
  const CONTRACT_OFFER* offer = contract_manager->has_offer_from(theirs, club);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(+offer->terms.satisfaction, 75);
}

}  // namespace

namespace {

// ---- a seat on a joined machine ----

class ContractRemote : public RemoteDrawing<ContractScreens> {
 protected:
  static void expect_in_place(const char* what) {
    SCOPED_TRACE(what);
    int new_screens = 0, fields = 0, done = 0;
    for (const auto& m : remote_sent()) {
      new_screens += m[0] == MSG_NEW_SCREEN;
      fields += m[0] == MSG_GUIO_FIELD;
      done += m[0] == MSG_SCREEN_DONE;
    }
    EXPECT_EQ(new_screens, 0);
    EXPECT_GT(fields, 0);
    EXPECT_EQ(done, 1);
    remote_sent().clear();
  }
  void end_remote() {
    display_send_hook = nullptr;
    leave_remote_seat();
  }
};

TEST_F(ContractRemote, StepsReachTheMachineInPlaceAndAForgedAmountChangesNothing) {
  STAFF* p = club_player();
  ASSERT_NE(p, nullptr);
  open_offer_for(p);
  n()->wage = std::min(n()->wage, param(OFFER_SLOT_WAGE_MOST) / 2);
  expect_remote_equals_host("contract_offer");
  serve_whole();
  const int32_t wage = n()->wage;
  const int up = mirror_widget(TERMS_WAGE_UP);
  ASSERT_GE(up, 0);
  EXPECT_EQ(report(up), 0);
  EXPECT_GT(+n()->wage, wage);
  expect_in_place("the wage step");
  int end = mirror_widget(TERMS_END_UP);
  if (end < 0) end = mirror_widget(TERMS_END_SWITCH);
  ASSERT_GE(end, 0);
  EXPECT_EQ(report(end), 0);
  expect_in_place("the end step");
  // A forged report: the wage drop-down with an amount the table does not hold.
  const int preset = mirror_widget(TERMS_WAGE_PRESET);
  ASSERT_GE(preset, 0);
  const int32_t before = n()->wage;
  screen_manager.mirror_display.guios[preset].user_value2 = param(OFFER_SLOT_WAGE_MOST) * 3 + 1;
  EXPECT_EQ(report(preset), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+n()->wage, before);
  end_remote();
}

}  // namespace

namespace {

TEST_F(ContractScreens, BonusesByPositionClausesByAgeAndTheFeeWithinTheFunds) {
  // A goalkeeper and an outfield player of his club.
  STAFF* keeper = nullptr;
  STAFF* outfield = nullptr;
  FOR_EACH_LINK(club->squad, place) {
    STAFF* p = staff_at(club->squad[place]);
    if (!p || !player_data_of(p) || !contract_manager->get_contract_with_club(p, club)) continue;
    if (STAFF_CONTRACT::bonus_applies(p, BONUS_CLEAN_SHEET) && !keeper) keeper = p;
    if (STAFF_CONTRACT::bonus_applies(p, BONUS_GOAL) && !outfield) outfield = p;
  }
  ASSERT_NE(keeper, nullptr);
  ASSERT_NE(outfield, nullptr);
  struct CASE {
    STAFF* person;
    bool goal, clean_sheet;
  };
  for (const CASE& c : {CASE{keeper, false, true}, CASE{outfield, true, false}}) {
    human_manager->get_negotiation_contract(manager)->person = -1;
    ASSERT_EQ(open_offer_contract_screen(c.person, 2, JOB_PLAYER, OFFER_VIEW_BONUSES), 1);
    draw();
    EXPECT_LE(+n()->signing_fee, param(OFFER_SLOT_FEE_MOST));
    const auto row = [](int j) { return widget_of(BONUS_ADD, j) >= 0 || widget_of(BONUS_REMOVE, j) >= 0; };
    EXPECT_EQ(row(BONUS_GOAL), +c.goal);
    EXPECT_EQ(row(BONUS_ASSIST), +c.goal);
    EXPECT_EQ(row(BONUS_CLEAN_SHEET), +c.clean_sheet);
    close_stack();
  }
  // The manager job clause only from 32; never the non-playing clause.
  const int16_t age = outfield->age;
  for (const int years : {31, 32}) {
    outfield->age = static_cast<int16_t>(years);
    human_manager->get_negotiation_contract(manager)->person = -1;
    ASSERT_EQ(open_offer_contract_screen(outfield, 2, JOB_PLAYER, OFFER_VIEW_CLAUSES), 1);
    draw();
    const auto row = [](int c) { return widget_of(CLAUSE_ADD, c) >= 0 || widget_of(CLAUSE_REMOVE, c) >= 0; };
    EXPECT_EQ(row(CLAUSE_MANAGER_JOB), years >= 32);
    EXPECT_FALSE(row(CLAUSE_NON_PLAYING));
    EXPECT_TRUE(row(CLAUSE_MINIMUM_FEE));
    close_stack();
  }
  outfield->age = age;
}

}  // namespace

namespace {

TEST_F(ContractScreens, AStaffMemberGetsTheBasicViewAndATodaysPromiseGoesStraightToTheOffer) {
  // A member of his staff suited to one job only: the offer at once, Basic alone.
  STAFF* staff = nullptr;
  for (int32_t i = 0; i < db_staff_count && !staff; ++i) {
    STAFF* s = &db_staff[i];
    if (s->club != club->id || player_data_of(s) || !non_player_data_of(s) || !contract_manager->get_contract_with_club(s, club))
      continue;
    if (contract_manager->suggest_job(s) != JOB_PLAYER) staff = s;
  }
  ASSERT_NE(staff, nullptr);
  {
    int jobs = 0;
    for (int job = 0; job <= 15; ++job) jobs += contract_manager->suits_job_type(job, staff) ? 1 : 0;
    ASSERT_EQ(open_contract_role_screen(staff, -1, 0, 1), 1);
    if (jobs > 1) {
      // Suited to several jobs: the role screen lists them, and Set needs no status.
      ASSERT_EQ(current_draw(), draw_contract_role_screen);
      expect_labels_fit("contract_role_staff");
      EXPECT_GE(widget_text("Job Description"), 0);
      EXPECT_EQ(command(ROLE_SET), SCREEN_REDRAW);
    }
    EXPECT_EQ(current_draw(), draw_offer_contract_screen);
    expect_labels_fit("contract_offer_staff");
    EXPECT_EQ(widget_of(OFFER_VIEW, OFFER_VIEW_BONUSES), -1);
    close_stack();
  }
  // A status promised today: even the forced role screen gives way to the offer.
  STAFF* p = other_player();
  ASSERT_NE(p, nullptr);
  contract_manager->add_squad_status_offer(p, manager, club, 3);
  ASSERT_EQ(open_contract_role_screen(p, -1, 0, 1), 1);
  EXPECT_EQ(current_draw(), draw_offer_contract_screen);
  EXPECT_EQ(param(OFFER_SLOT_STATUS), 3);
}

}  // namespace
