// The actions news items offer their managers, and the answers given for a manager who
// does not answer himself (on holiday, or leaving), the way a computer-run club answers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "award/award_manager.h"
#include "comp/comp.h"
#include "comp/comp_records.h"
#include "comp/cup.h"
#include "comp/cups/eng_fa_cup.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/squad_manager.h"
#include "comp/uefa_seeding.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "state/game_hooks.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kSource = "news";

// The item's news types that offer or answer something.
enum : int32_t {
  FRIENDLY_INVITATION = 6,
  TOURNAMENT_INVITATION = 9,
  EUROPEAN_PLACE = 22,
  SQUAD_NUMBERS = 24,
  REGISTRATION = 25,
  AWARD_NOMINATIONS = 28,
  CONFIRM_SQUAD = 30,
  SQUAD_REPLACEMENT = 34,
  CUP_DRAW = 39,
  CONTRACT_TALKS = 3000,
  TRANSFER_REQUEST = 3007,
  ASSURANCE = 3009,
  CONTRACT_EXPIRING = 3010,
  PRESS_3024 = 3024,
  PRESS_3033 = 3033,
  PRESS_3037 = 3037,
  PRESS_3039 = 3039,
  BID = 4000,
  COUNTER_OFFER = 4002,
  PERSONAL_TERMS = 4004,
  CONFIRM_TRANSFER = 4005,
  TRANSFER_COMPLETED = 4008,
  DELAY_REQUEST = 4011,
  TALKS_PERMISSION = 4012,
  ON_HOLD = 4020,
  LOAN_OFFER = 4021,
  LOAN_ACCEPTED = 4022,
  PRESS_4028 = 4028,
  LOAN_COUNTER_OFFER = 4032,
  MESSAGE = 5000,
  JOB_OFFER = 6004,
};

constexpr int kLabelSize = 51;

// What an index means depends on the item's type: parameter 7 is the answered mark of a transfer
// request (3007) but the offer's serial in a bid (4000). The index is not checked here, so it must
// lie within params.
int32_t p(const NEWS_ITEM* item, int i) { return item->params[i]; }

bool is_one_of(int32_t v, std::initializer_list<int32_t> set) {
  for (int32_t s : set)
    if (v == s) return true;
  return false;
}

// The club the manager runs, and whether a club's record names him its manager.
const CLUB* his_club(const STAFF* m) { return club_of(m); }
// Starts from the manager and asks which club he runs, while manages() starts from the club and
// reads the manager its record names. A manager without a club matches nothing, even when the item
// names no valid club.
bool is_his_club(const STAFF* m, int32_t club) {
  const CLUB* c = his_club(m);
  return c && c->id == club;
}
bool manages(const STAFF* m, int32_t club) {
  const CLUB* c = club_at(club);
  return c && c->manager == m->id;
}

DATE date_of(int32_t day, int32_t year) {
  DATE d;
  d.set(day, year);
  return d;
}

// The offer of the slot while it still carries the item's serial: a slot reused for another
// deal never revives an old item.
TRANSFER_OFFER* live_offer(int32_t slot, int32_t serial) {
  TRANSFER_OFFER* o = transfer_manager ? transfer_manager->get_offer(slot) : nullptr;
  return o && o->serial == serial ? o : nullptr;
}
// The offer must not be null: counter_offer_open tests it first. The serial guards the negotiation
// as live_offer guards the offer, against a slot that has passed to other talks.
bool negotiation_of(const TRANSFER_OFFER* o, int32_t serial) {
  const TRANSFER_OFFER* n = transfer_manager ? transfer_manager->get_negotiation(o->negotiation) : nullptr;
  return n && n->serial == serial;
}
bool contract_offer_waits(int32_t person, int32_t club) {
  const CONTRACT_OFFER* o = contract_manager ? contract_manager->has_offer_from(staff_at(person), club_at(club))
                                             : nullptr;
  return o && o->kind == CONTRACT_OFFER_AWAITS_MANAGER;
}
const STAFF_CONTRACT* contract_of(int32_t person) {
  return contract_manager ? contract_manager->get_contract(staff_at(person)) : nullptr;
}
// Goes by the club of the person's contract, not by the squad lists, so someone without a contract
// is held by nobody.
bool holds_player(const STAFF* m, int32_t person) {
  const STAFF_CONTRACT* c = contract_of(person);
  return c && is_his_club(m, c->club);
}

// A cup tie is decided once a side is out or placed.
bool tie_decided(const CUP& cup, const CUP_TIE& tie) {
  // Indexes outside cup_teams, such as a negative one for a side not yet known, are passed over. A
  // tie with neither side known therefore counts as undecided.
  for (int16_t team : {int16_t{tie.team_a}, int16_t{tie.team_b}})
    if (team >= 0 && team < cup.team_count && cup.cup_teams[team].status != CUP_TEAM_IN) return true;
  return false;
}

// The cup draw item's round: -1 the item names no such cup round, 0 its ties are all
// decided, 1 a tie is still to be decided (and the round before is over when it lies ahead).
int cup_draw_state(const NEWS_ITEM* item) {
  COMP* top = comp_object(p(item, 0));
  const int32_t stage = p(item, 4);
  // Stage -1 means the competition itself. Any other stage is checked against the stage table
  // before it is fetched, and a bad one leaves a null, which the cast below carries on to the
  // answer -1.
  if (top && stage != -1)
    top = top->stages && stage >= 0 && stage <= top->last_stage && stage < top->stage_capacity ? top->get_stage(stage)
                                                                                              : nullptr;
  auto* cup = dynamic_cast<CUP*>(top);
  const int r = p(item, 5);
  if (!cup || cup->comp_kind != COMP_KIND_CUP || cup->stage_code != p(item, 1) || !cup->cup_teams || r < 0 ||
      r >= cup->round_count || !cup->ties_of(r))
    return -1;
  // A round still ahead counts only once the last tie of the round before it is decided. With
  // current_round 2 and r 3, that is the last tie of round 2. The answer is -1 rather than 0 on
  // purpose of effect: get_action closes the item for good on 0 but leaves it untouched on -1, so
  // the draw can still be offered later.
  if (r > cup->current_round && r > 0) {
    const int before = cup->rounds[r - 1].tie_count;
    const CUP_TIE* last = before > 0 ? cup->tie_at(r - 1, before - 1) : nullptr;
    if (!last || !tie_decided(*cup, *last)) return -1;
  }
  for (int t = 0; t < cup->rounds[r].tie_count; ++t)
    if (!tie_decided(*cup, *cup->tie_at(r, t))) return 1;
  return 0;
}

bool friendly_still_open(const NEWS_ITEM* item, const STAFF* m) {
  // Parameters 0 and 1 are the two sides and parameter 2 is one of them; the invited side is the
  // other. With 10, 20 and 10 the invited side is 20. It may be the manager's club or his national
  // team, so both are tried.
  const int32_t invited = p(item, 2) == p(item, 0) ? p(item, 1) : p(item, 0);
  const CLUB* team = national_team_of(m);
  if (!is_his_club(m, invited) && !(team && team->id == invited)) return false;
  if (!friendly) return false;
  const DATE on = date_of(p(item, 3), p(item, 4));
  char status[FRIENDLY_STATUS_TEXT_SIZE];
  return friendly->match_status_text(nullptr, nullptr, club_at(invited), p(item, 3), p(item, 4), &on, status,
                                     sizeof status) == 1;
}

bool tournament_still_open(const NEWS_ITEM* item) {
  if (!friendly) return false;
  const DATE on = date_of(p(item, 5), p(item, 6));
  const FRIENDLY_TOURNAMENT* entry = friendly->get_tournament(p(item, 2), &on);
  char status[FRIENDLY_STATUS_TEXT_SIZE];
  return entry && friendly->tournament_status_text(club_at(p(item, 1)), entry, status, sizeof status) == 1;
}

bool award_has_nominations(const NEWS_ITEM* item) {
  const auto* award = award_manager ? dynamic_cast<const YEAR_AWARD*>(award_manager->get_award(p(item, 0), p(item, 1)))
                                     : nullptr;
  // An award of another class than YEAR_AWARD fails the cast and so offers nothing, as does an
  // empty shortlist.
  const AWARD_SHORTLIST* list = award ? award->get_shortlist() : nullptr;
  return list && list->count() > 0;
}

bool contract_talks_open(const NEWS_ITEM* item, const STAFF* m) {
  if (!is_his_club(m, p(item, 4))) return false;
  // Parameter 8 is the slot of the transfer offer the talks belong to, with its serial in 9, or -1
  // when there is no such deal. Parameter 10 is looked at only in the second case. Either way the
  // person's contract offer must still be waiting for the manager.
  if (p(item, 8) != -1) {
    if (!live_offer(p(item, 8), p(item, 9))) return false;
  } else if (p(item, 10) == 5) {
    return false;
  }
  return contract_offer_waits(p(item, 0), p(item, 4));
}

bool bid_open(const NEWS_ITEM* item, const STAFF* m) {
  const TRANSFER_OFFER* o = live_offer(p(item, 6), p(item, 7));
  return o && manages(m, p(item, 5)) && !is_one_of(p(item, 9), {1, 2, 5, 17}) && o->state == TRANSFER_STATE_UNANSWERED;
}

bool counter_offer_open(const NEWS_ITEM* item) {
  // Both serials must match, the offer's (parameter 7) and its negotiation's (parameter 9): the
  // same offer may have moved on to other talks. Types 4002 and 4032 share this test.
  const TRANSFER_OFFER* o = live_offer(p(item, 6), p(item, 7));
  return o && negotiation_of(o, p(item, 9)) && o->state == TRANSFER_STATE_NEGOTIATING;
}

bool talks_permission_open(const NEWS_ITEM* item, const STAFF* m) {
  if (is_one_of(p(item, 9), {1, 4})) return false;
  const TRANSFER_OFFER* o = live_offer(p(item, 7), p(item, 8));
  if (!o || TRANSFER_MANAGER::is_offer_finished(o) || o->state == TRANSFER_STATE_NEGOTIATING) return false;
  // The buying manager may talk until terms are agreed, and in states 5 and 6 whatever the terms.
  if (is_his_club(m, o->buying_club))
    return o->contract_status != TRANSFER_TERMS_AGREED || o->state == 5 || o->state == 6;
  // The selling manager may talk only to a player coming to him in part exchange. If the deal is
  // for person 70 and offers person 85, an item about 85 is open to him until 85 has agreed terms,
  // and an item about 70 is not.
  if (!holds_player(m, o->person)) return false;
  for (const PART_EXCHANGE& e : o->exchange_players)
    if (e.person == p(item, 0) && e.contract_status != TRANSFER_TERMS_AGREED) return true;
  return false;
}

bool confirmation_open(const NEWS_ITEM* item, const STAFF* m) {
  if (is_one_of(p(item, 9), {2, 3, 12, 13, 14, 16, 17, 18})) return false;
  const TRANSFER_OFFER* o = live_offer(p(item, 6), p(item, 7));
  if (!o) return false;
  // State 11 is open to both sides, 12 to the buyer alone and 13 to the seller alone, so a side is
  // not asked again while only the other one's answer is outstanding.
  if (is_his_club(m, o->buying_club)) return o->state == 11 || o->state == 12;
  return holds_player(m, o->person) && (o->state == 11 || o->state == 13);
}

bool renegotiation_open(const NEWS_ITEM* item, const STAFF* m) {
  // The slot is fetched without live_offer, so the serial is compared below. The player must also
  // still be under contract to the club in parameter 5.
  const TRANSFER_OFFER* o = transfer_manager ? transfer_manager->get_offer(p(item, 11)) : nullptr;
  const STAFF_CONTRACT* c = contract_of(p(item, 0));
  return o && is_his_club(m, o->buying_club) && c && c->club == p(item, 5) && o->serial == p(item, 12) &&
         o->state == TRANSFER_STATE_NEGOTIATING && !o->approach && p(item, 10) == 1;
}

// Type 4004: 2 the person's terms wait for him, 1 a loan may still be talked over, 0 none.
int personal_terms_action(const NEWS_ITEM* item, const STAFF* m) {
  if (p(item, 6) == 3) {
    // Parameter 6 picks the path: 3 needs a live offer in state 7 or 8 and a contract offer
    // waiting, 4 needs an agreed loan whose talks have not been ended. Any other value offers
    // nothing.
    const TRANSFER_OFFER* o = live_offer(p(item, 7), p(item, 8));
    if (o && (o->state == 7 || o->state == 8) && contract_offer_waits(p(item, 0), p(item, 5))) return 2;
  } else if (p(item, 6) == 4 && p(item, 9) == 0) {
    const TRANSFER_OFFER* o = live_offer(p(item, 7), p(item, 8));
    if (o && is_his_club(m, p(item, 5)) && o->loan && o->state == TRANSFER_STATE_AGREED_LOAN &&
        o->talk_count < TRANSFER_TALKS_ENDED)
      return 1;
  }
  return 0;
}

struct ACTION {
  // Null means there is no action. get_action tests this field, not the result, so an entry with a
  // result but no label would be dropped.
  const char* label;
  NEWS::Opener opener;
  int result;
};

// An Opener is a plain function pointer that receives only the manager and the key, so the screen
// to open has to be fixed in the function itself: one instance for each GameOp.
template <GameOp op>
constexpr NEWS::Opener screen = news_screen_opener<op>;

constexpr ACTION kRespondPress{"Respond", open_media_response_screen, 2};

// The row's action when its conditions hold; none (a null label) otherwise. Types 34, 39
// and 4004 are looked at by the caller, which may mark the item.
ACTION action_of(const NEWS_ITEM* item, const STAFF* m) {
  // Many types keep an answered mark that is 0 until the answer, but at an index of their own: 1
  // for a job offer, 3 for a registration, 7 for a transfer request. auto_handle writes the same
  // index; if the two drift apart, an answered item is still owed. Result 2 also makes auto_handle
  // act, while 1 never does.
  switch (item->type) {
    case JOB_OFFER:
      if (p(item, 1) == 0) return {"Respond", screen<GameOp::open_accept_job_dialog>, 2};
      break;
    case FRIENDLY_INVITATION:
      if (!is_one_of(p(item, 5), {3, 4}) && friendly_still_open(item, m))
        return {"Respond", screen<GameOp::open_friendly_invitation_screen>, 2};
      break;
    case TOURNAMENT_INVITATION:
      if (!is_one_of(p(item, 3), {3, 4}) && tournament_still_open(item))
        return {"Respond", screen<GameOp::open_tournament_invitation_screen>, 2};
      break;
    case EUROPEAN_PLACE:
      // The question lapses with its season: once season_year moves on from the year in parameter
      // 2, the item offers nothing even if it was never answered.
      if (is_his_club(m, p(item, 1)) && uefa_seeding && p(item, 2) == uefa_seeding->season_year && p(item, 0) == 0)
        return {"Respond", screen<GameOp::open_european_place_dialog>, 2};
      break;
    case SQUAD_NUMBERS:
      if (is_his_club(m, p(item, 0)) && p(item, 1) == 0)
        return {"Respond", screen<GameOp::open_squad_numbers_news_screen>, 2};
      break;
    case REGISTRATION:
      if (is_his_club(m, p(item, 0)) && p(item, 3) == 0)
        return {"Respond", screen<GameOp::open_european_squad_screen>, 2};
      break;
    case CONFIRM_SQUAD:
      if (p(item, 2) == 0) return {"Respond", screen<GameOp::open_confirm_squad_dialog>, 2};
      break;
    case NEWS_FA_CUP_BYE: {
      const auto* cup = dynamic_cast<const ENG_FA_CUP*>(comp_object(idx::ENGLISH_FA_CUP));
      // The cup's own question and the item's mark must both be open, so the button goes when
      // either one is settled.
      if (cup && cup->is_bye_question_open() && p(item, 0) == FA_CUP_BYE_ASKED)
        return {"Respond", open_cup_bye_dialog, 2};
      break;
    }
    case AWARD_NOMINATIONS:
      if (award_has_nominations(item)) return {"Nominations", screen<GameOp::award_nominations_news_action>, 1};
      break;
    case TRANSFER_REQUEST:
      if (is_his_club(m, p(item, 0)) && p(item, 7) == 0)
        return {"Respond", screen<GameOp::open_transfer_request_dialog>, 2};
      break;
    case ASSURANCE:
      if (is_his_club(m, p(item, 0)) && p(item, 6) == 0)
        return {"Respond", screen<GameOp::staff_transfer_status_news_action>, 2};
      break;
    case CONTRACT_EXPIRING:
      if (is_his_club(m, p(item, 0)) && p(item, 7) == 0)
        return {"Offer Contract", screen<GameOp::open_offer_contract_from_news>, 1};
      break;
    case CONTRACT_TALKS:
      if (contract_talks_open(item, m)) return {"Negotiate", screen<GameOp::contract_role_news_action>, 2};
      break;
    case PRESS_3024:
      if (manages(m, p(item, 4)) && p(item, 10) == 0) return kRespondPress;
      break;
    case PRESS_3033:
      if (p(item, 8) == 0 && manages(m, p(item, 4)) && p(item, 10) == 0) return kRespondPress;
      break;
    case PRESS_3037:
      if (manages(m, p(item, 4)) && p(item, 13) == 0) return kRespondPress;
      break;
    case PRESS_3039:
      if (!is_one_of(p(item, 9), {62, 80, 81, 94}) && manages(m, p(item, 4)) && p(item, 10) == 0) return kRespondPress;
      break;
    case PRESS_4028:
      if (manages(m, p(item, 4)) && p(item, 7) == 0) return kRespondPress;
      break;
    case BID:
      if (bid_open(item, m)) return {"Respond", screen<GameOp::open_bid_news_screen>, 2};
      break;
    case COUNTER_OFFER:
      if (counter_offer_open(item)) return {"Respond", screen<GameOp::counter_offer_news_action>, 2};
      break;
    case TALKS_PERMISSION:
      if (talks_permission_open(item, m)) return {"Offer Contract", screen<GameOp::offer_contract_news_action>, 2};
      break;
    case CONFIRM_TRANSFER:
      if (confirmation_open(item, m)) return {"Confirm", screen<GameOp::open_confirm_transfer_screen>, 2};
      break;
    case DELAY_REQUEST:
      // Either club of the deal, parameter 0 or 1, can be the one asked.
      if ((is_his_club(m, p(item, 0)) || is_his_club(m, p(item, 1))) && p(item, 7) == 0)
        return {"Respond", screen<GameOp::open_transfer_delay_dialog>, 2};
      break;
    case ON_HOLD:
      if (renegotiation_open(item, m)) return {"Re-Negotiate", screen<GameOp::renegotiate_news_action>, 2};
      break;
    case LOAN_OFFER: {
      const TRANSFER_OFFER* o = live_offer(p(item, 6), p(item, 7));
      if (manages(m, p(item, 5)) && o && o->state == TRANSFER_STATE_UNANSWERED)
        return {"Respond", screen<GameOp::loan_offer_news_action>, 2};
      break;
    }
    case LOAN_COUNTER_OFFER:
      if (counter_offer_open(item)) return {"Respond", screen<GameOp::loan_counter_offer_news_action>, 2};
      break;
    case MESSAGE:
      // A reply is offered for as long as the message exists and is never owed, so a message does
      // not call for an automatic answer.
      return {"Reply", screen<GameOp::open_reply_message_screen>, 1};
    default:
      break;
  }
  return {nullptr, nullptr, 0};
}

// The players of the side without a number get a free one.
void number_free_players(const CLUB* side) {
  if (!squad_manager || !side) return;
  // The whole squad is walked, and slots that name no person are skipped.
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
    if (const STAFF* s = staff_at(side->squad[i])) squad_manager->assign_squad_numbers(side, s);
}

// The loan answer of types 4000 and 4021: accepted when the owning club is open to it.
void answer_loan(int32_t slot, const CLUB* owner, const TRANSFER_OFFER* o) {
  // transfer_manager is used without a test: auto_handle returns before its transfer cases when
  // there is none. A stance of 0 is the one that accepts; any other value rejects the loan.
  const SHORTLIST_MANAGER* shortlists = transfer_manager->get_shortlist_manager();
  if (shortlists->get_sell_stance(owner, staff_at(o->person), 0, club_at(o->buying_club), -1, 1) == 0)
    transfer_manager->accept_loan_offer(slot, 0);
  else
    transfer_manager->reject_loan_offer(slot, 0, 0);
}
}  // namespace

int open_news_answer_screen(GameOp op, const STAFF* manager, int32_t key) {
  GAME_ARGS args;
  // Without a manager the screen receives person -1.
  args.value = manager ? manager->id : -1;
  args.flag = key;
  return game_hook_op(op, args);
}

int open_media_response_screen(const STAFF* manager, int32_t key) {
  return open_news_answer_screen(GameOp::open_media_response_screen, manager, key);
}

int refused_request_happiness_change(int loyalty) {
  // The loyalty term read as a signed byte turns positive below loyalty 15; a refusal
  // always disappoints, so only its size counts.
  const auto term = static_cast<int8_t>(5 * loyalty + 56);
  // Loyalty 14 gives 126 and a change of -126. Loyalty 15 gives 131, which reads as -125 and stays
  // -125; loyalty 20 gives 156, read as -100. The drop is thus largest at 14 and shrinks on both
  // sides of it.
  return -std::abs(static_cast<int>(term));
}

// Doubling both sides keeps the 1.5 in whole numbers with no rounding. The test is strict: a
// consideration of 300 against a value of 200 compares 600 with 600 and is refused, while a value
// of 201 gives 603 and is granted.
bool transfer_request_granted(int64_t consideration, int64_t value) { return 3 * value > 2 * consideration; }

int NEWS::get_action(const NEWS_ITEM* item, const STAFF* manager, char* label, int size, Opener* opener) {
  // Cleared before any check, so every early return leaves the caller an empty label and no opener
  // rather than those of a previous item.
  if (opener) *opener = nullptr;
  if (label && size > 0) label[0] = 0;
  if (!manager) {
    report_failure(kSource, 4324);
    return 0;
  }
  if (!label || size < kLabelSize) {
    report_failure(kSource, 4332);
    return 0;
  }
  if (!opener) {
    report_failure(kSource, 4343);
    return 0;
  }
  if (!item) return 0;
  // Types 34, 39 and 4004 come back empty from here and are filled in by the switch below, because
  // looking at them may change the stored item.
  ACTION a = action_of(item, manager);
  switch (item->type) {
    case SQUAD_REPLACEMENT:
      if (p(item, 7) != 0) break;
      // The question lives for the item's own day. Once that day has passed the item is closed for
      // good; before it, nothing is offered and nothing is marked. The mark goes to the stored
      // item found by its key, so the item passed in, which may be a copy, need not show it.
      if (item->date.is_before(current_date)) {
        set_item_param(manager, item->key, 7, 1, nullptr);
        break;
      }
      // The item names the side and its 'B' flag; the flag is kept by nation and squad.
      if (const CLUB* side = club_at(p(item, 4)); side && item->date.same_day_as(current_date) && national_teams &&
                                                  national_teams->withdrawals_pending(side->nation, national_squad_index(side, p(item, 5))))
        a = {"Respond", screen<GameOp::open_confirm_replacement_dialog>, 2};
      break;
    case CUP_DRAW:
      if (p(item, 6) != 0) break;
      // State -1 falls to the default and leaves the item unmarked, since its round may still come
      // up; only a fully decided round closes it.
      switch (cup_draw_state(item)) {
        case 1: a = {"View Draw", screen<GameOp::open_draw_from_news>, 1}; break;
        case 0: set_item_param(manager, item->key, 6, 1, nullptr); break;
        default: break;
      }
      break;
    case PERSONAL_TERMS:
      switch (personal_terms_action(item, manager)) {
        case 2: a = {"Negotiate", screen<GameOp::contract_role_news_action>, 2}; break;
        case 1: a = {"Negotiate", screen<GameOp::contract_role_news_action>, 1}; break;
        default:
          // With nothing to offer, the item loses its offer slot, so a later change in the deal
          // does not bring the question back. The test for -1 spares a second write on every
          // further look.
          if (p(item, 7) != -1) set_item_param(manager, item->key, 7, -1, nullptr);
          break;
      }
      break;
    default:
      break;
  }
  if (!a.label) return 0;
  format_text(label, static_cast<std::size_t>(size), a.label);
  *opener = a.opener;
  return a.result;
}

void NEWS::auto_handle(const NEWS_ITEM* item, const STAFF* manager, const CLUB* side) {
  if (!manager) {
    report_failure(kSource, 5799);
    return;
  }
  // get_action refuses a buffer below kLabelSize, so a full-sized one is passed although the label
  // is not used here.
  char label[kLabelSize + 13];
  Opener opener = nullptr;
  // The same conditions as on the news screen decide whether an answer is owed, so an item already
  // answered or overtaken is not answered again. The look itself may close items of types 34, 39
  // and 4004.
  if (!item || get_action(item, manager, label, sizeof label, &opener) != 2) return;
  // The answers deliver news of their own: the caller's item may move, so a copy is read.
  const NEWS_ITEM copy = *item;
  item = &copy;
  const int32_t key = item->key;
  const bool national = side && is_national_team(side);
  // Writes to the stored item through its key, never to the copy. Code after a mark therefore
  // still reads the parameters as they were before the answer.
  auto mark = [&](int index, int32_t value) { set_item_param(manager, key, static_cast<int8_t>(index), value, nullptr); };
  const CLUB* club = his_club(manager);
  switch (item->type) {
    case JOB_OFFER: {
      CLUB* offering = club_at(p(item, 0));
      const bool away = human_manager && human_manager->is_on_holiday(manager);
      // A job is taken only by a manager on holiday who has no club or whose holiday setting 1 is
      // on; one who is merely leaving refuses. With a club he also refuses a side of lower
      // reputation: 6000 against 5000 is refused, 5000 against 5000 is taken.
      if (away && offering && (!club || human_manager->get_holiday_setting(1, manager))) {
        if (club && club->reputation > offering->reputation) {
          mark(1, 2);
        } else {
          // Marked before the appointment, which changes the manager's position, so that the offer
          // no longer counts as owed while that runs.
          mark(1, 1);
          if (manager_manager) manager_manager->appoint_manager(offering, staff_at(manager->id));
        }
      } else {
        mark(1, 2);
      }
      return;
    }
    case NEWS_FA_CUP_BYE:
      mark(0, FA_CUP_BYE_REFUSED);
      return;
    case LOAN_COUNTER_OFFER:
      // Looking for the slot is enough here, as get_action has just matched the serials of the
      // offer and its negotiation.
      if (transfer_manager && transfer_manager->get_offer(p(item, 6)))
        transfer_manager->answer_loan_negotiation(p(item, 6));
      return;
    default:
      break;
  }
  // From here the side decides which items count: a national team answers only types 30 and 34,
  // and everything below is left to the club. A null side counts as the club.
  if (national) {
    switch (item->type) {
      case CONFIRM_SQUAD: {
        const CLUB* team = club_at(p(item, 0));
        FIXTURE found{};
        bool have = false;
        if (fixture_manager && team) {
          LLIST list;
          list.init();
          // Both ends of the range are the same day, so this finds the team's matches on the date
          // in parameters 6 and 7. The first one is copied out before the list is cleared, because
          // the squad choice below still needs it.
          fixture_manager->get_fixtures_between(p(item, 6), p(item, 7), p(item, 6), p(item, 7), team->id, &list, -1,
                                                -2, -1);
          if (list.first) {
            found = *static_cast<const FIXTURE*>(list.first->data);
            have = true;
          }
          list.clear();
        }
        // Without a match the item stays unmarked, and so is still owed.
        if (!have) {
          report_failure(kSource, 5983);
          return;
        }
        const int32_t nation = team->nation;
        // A squad already announced is left as it is, so a choice made earlier is not overwritten.
        auto pick = [&](int squad) {
          if (!national_teams || national_teams->is_squad_announced(nation, squad)) return;
          national_teams->select_squad(nation, squad, current_date, &found, 1);
          national_teams->set_squad_announced(nation, squad);
        };
        // Squad 0 is left out only when the team is a second national team and the match carries
        // neither the B nor the under-21 rule. The squad the item names is then picked too, unless
        // it is squad 0 itself.
        if ((found.rules & (FIXTURE_RULE_B_INTERNATIONAL | FIXTURE_RULE_UNDER_21)) || !is_second_national_team(team))
          pick(0);
        if (const int squad = national_squad_index(team, p(item, 1)); squad != 0) pick(squad);
        mark(2, 1);
        return;
      }
      case SQUAD_REPLACEMENT:
        if (national_teams)
          national_teams->replace_withdrawn_player(p(item, 11), p(item, 10), p(item, 9), staff_at(p(item, 0)));
        mark(7, 1);
        return;
      default:
        return;
    }
  }
  switch (item->type) {
    case FRIENDLY_INVITATION: {
      const DATE on = date_of(p(item, 3), p(item, 4));
      FRIENDLY_MATCH* m = friendly ? friendly->find_friendly(&on, club_at(p(item, 2))) : nullptr;
      if (!m) return;
      const CLUB* invited = club_at(p(item, 2) == p(item, 0) ? p(item, 1) : p(item, 0));
      // The invitation is turned into a request so that the ordinary decision for requests can
      // settle it. The match must not be read after that call; the outcome is taken from the date
      // instead: still free means declined.
      m->state = FRIENDLY_REQUESTED;
      friendly->decide_friendly_request(m, 1);
      // The decided request is gone; an accepted one has booked the date.
      mark(5, friendly->is_club_free_for(on, invited, FRIENDLY_TYPE_PLANNED) ? FRIENDLY_DECLINED : FRIENDLY_ACCEPTED);
      return;
    }
    case TOURNAMENT_INVITATION: {
      const DATE on = date_of(p(item, 5), p(item, 6));
      FRIENDLY_TOURNAMENT* entry = friendly ? friendly->get_tournament(p(item, 2), &on) : nullptr;
      if (!entry) return;
      // An invitation to a tournament is accepted without weighing it. The answer is stored in the
      // entry before create_tournament is given that entry.
      for (int s = 0; s < FRIENDLY_TOURNAMENT_CLUBS; ++s)
        if (entry->clubs[s] == p(item, 1)) entry->answer[s] = INVITATION_ACCEPTED;
      friendly->create_tournament(entry, 1, club_at(p(item, 1)));
      mark(3, INVITATION_ACCEPTED);
      return;
    }
    case EUROPEAN_PLACE:
      mark(0, 1);
      return;
    case SQUAD_NUMBERS:
      if (squad_manager && club) squad_manager->allocate_club_numbers(club, 1);
      mark(1, 1);
      return;
    case REGISTRATION:
      if (squad_manager && club) squad_manager->register_club_squad(club, p(item, 2), 1);
      mark(3, 1);
      mark(6, -1);
      return;
    case TRANSFER_REQUEST: {
      const STAFF* player = staff_at(p(item, 2));
      STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(player) : nullptr;
      // Without a contract there is nothing to weigh: parameter 8, the outcome, stays as it was,
      // and only the answered mark in 7 is set.
      if (contract) {
        const int64_t v = contract_manager->get_asking_price(club, 0, player, 0, 1, 1);
        const int64_t w = contract_manager->compute_staff_value(player, club, 0, -1);
        if (transfer_request_granted(v, w)) {
          mark(8, 1);
          contract_manager->grant_transfer_request(player, club, contract);
        } else {
          mark(8, 0);
          contract->change_happiness(refused_request_happiness_change(player->loyalty));
          adjust_player_attribute(player, -12, 0);
          // Happiness is read after the refusal has lowered it. With manager loyalty 10 and
          // happiness 0 the first roll is bounded by 400 and the second by 50, and a grievance
          // needs the first to be the smaller. A happier player or a more loyal manager makes it
          // rarer.
          const int32_t grudge = get_random(20 * (manager->loyalty + 10) + contract->happiness);
          if (grudge < get_random(50)) contract->add_grievance(0x10000);
        }
      }
      mark(7, 1);
      return;
    }
    case ASSURANCE:
      // The squad status sits in the upper four bits and the lower four hold something else that
      // must survive: 0x52 keeps its 2 and has the 5 replaced by the rotation value.
      if (STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(staff_at(p(item, 2))) : nullptr)
        c->status = static_cast<uint8_t>((c->status & 0x0F) | (SQUAD_STATUS_ROTATION << 4));
      mark(6, 1);
      mark(9, -1);
      return;
    case CONTRACT_EXPIRING:
      mark(7, 1);
      return;
    case CONTRACT_TALKS:
      // No mark is set on the deal and contract paths: whether talks are owed is worked out afresh
      // from the contract offer at each look.
      if (p(item, 8) != -1) {
        if (transfer_manager)
          transfer_manager->offer_contract_for_deal(club_at(p(item, 4)), staff_at(p(item, 0)),
                                                    transfer_manager->get_offer(p(item, 8)));
      } else if (p(item, 10) == 5) {
        number_free_players(club_at(p(item, 4)));
        mark(11, 1);
      } else if (contract_manager) {
        contract_manager->offer_contract(staff_at(p(item, 0)), nullptr, 0, -1, 1.05, 2);
      }
      return;
    default:
      break;
  }
  // Everything below, answer_loan included, uses the transfer manager without testing it again.
  if (!transfer_manager) return;
  switch (item->type) {
    case BID:
      if (const TRANSFER_OFFER* o = transfer_manager->get_offer(p(item, 6))) {
        // A type 4000 item may carry a loan as well, which takes the same answer as type 4021.
        // Here the owner is the manager's present club; there it is the club the item names.
        if (o->loan)
          answer_loan(p(item, 6), club, o);
        else
          transfer_manager->answer_bid(p(item, 6), 0);
      }
      return;
    case LOAN_OFFER:
      if (const TRANSFER_OFFER* o = transfer_manager->get_offer(p(item, 6))) answer_loan(p(item, 6), club_at(p(item, 5)), o);
      return;
    case COUNTER_OFFER:
      transfer_manager->resubmit_negotiated_offer(p(item, 6), 0);
      return;
    case TALKS_PERMISSION:
      transfer_manager->offer_contract_for_deal(club_at(p(item, 5)), staff_at(p(item, 0)),
                                                transfer_manager->get_offer(p(item, 7)));
      return;
    case PERSONAL_TERMS:
      if (TRANSFER_OFFER* o = transfer_manager->get_offer(p(item, 7))) o->talk_count = TRANSFER_TALKS_ENDED;
      return;
    case CONFIRM_TRANSFER: {
      // 1 is an obstacle with its reason: the decision waits a week. 0 (clear) and 2 (held)
      // confirm; a deal that cannot go ahead collapses in the confirmation.
      const TRANSFER_OFFER* o = transfer_manager->get_offer(p(item, 6));
      const CLUB* deciding = club_at(p(item, 16));
      int reason = 0;
      if (transfer_manager->check_offer_feasible(o, deciding, &reason, 1) == 1)
        transfer_manager->delay_offer(o, deciding, reason);
      else
        transfer_manager->confirm_offer(o, deciding);
      return;
    }
    case DELAY_REQUEST: {
      // Marked before the deal is looked up, so the item is closed even when the deal has gone or
      // moved on. Without a serial, the person, the buying club and the state together have to
      // identify the deal.
      mark(7, 1);
      mark(8, 0);
      // The item keeps the slot alone: only the deal it asked about, still waiting on the
      // answer, is ended.
      const TRANSFER_OFFER* o = transfer_manager->get_offer(p(item, 9));
      if (!o || o->person != p(item, 2) || o->buying_club != p(item, 1) || o->state != p(item, 6)) return;
      if (o->state == TRANSFER_STATE_DELAY_ASKED)
        transfer_manager->withdraw_offer(p(item, 9), 0, 6);
      else
        transfer_manager->reject_offer(p(item, 9), 0, 6);
      return;
    }
    case ON_HOLD:
      transfer_manager->withdraw_offer(p(item, 11), 0, 0);
      return;
    default:
      return;
  }
}

void NEWS::auto_handle_unoffered(const NEWS_ITEM* item, const STAFF* manager, const CLUB* side) {
  if (!manager) {
    report_failure(kSource, 5799);
    return;
  }
  // Parameter 7 is the done mark of types 4008 and 4022, so a second delivery does not number the
  // squad again.
  if (!item || p(item, 7) != 0 || (side && is_national_team(side))) return;
  const NEWS_ITEM copy = *item;
  item = &copy;
  if (item->type == TRANSFER_COMPLETED)
    number_free_players(side);
  else if (item->type == LOAN_ACCEPTED)
    number_free_players(club_at(p(item, 4)));
  else
    return;
  // Reached only by the two types handled above. In other types parameter 7 has another meaning,
  // such as the offer's serial in a bid, and writing 1 there would cut the item off from its deal.
  set_item_param(manager, item->key, 7, 1, nullptr);
}
