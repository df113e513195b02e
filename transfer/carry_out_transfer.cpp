// Carrying out an agreed deal: the money, the history, and each person's move with his
// contract, squad, reputations, settling-in and permit.
#include <algorithm>

#include "club/club_records.h"
#include "club/finance.h"
#include "comp/squad_manager.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "match/discipline.h"
#include "match/player_rating.h"
#include "people/familiarity.h"
#include "people/manager_manager.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "people/staff_records.h"
#include "people/virtual_staff.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "search/shortlist_entry.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "tactics/training_manager.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kMoveSource = "carry_out_transfer";

// The terms he asks of the club for the job, made out between the two.
STAFF_CONTRACT desired_terms(const STAFF* p, const CLUB* c, int job) {
  STAFF_CONTRACT terms{};
  terms.set_to_desired_contract(p, c, -1, 255, job);
  terms.person = p->id;
  terms.club = c->id;
  return terms;
}
constexpr int kJobManager = 5, kJobPlayerManager = 12, kJobScout = 9;
constexpr uint8_t kListingAutoPrice = 4;

using market_people::human;
using market_people::on_loan;

int16_t clamp_reputation(int64_t r) { return static_cast<int16_t>(std::clamp<int64_t>(r, 0, 10000)); }
}  // namespace

void TRANSFER_MANAGER::pay_between_clubs(const CLUB* payer, const CLUB* payee, int64_t amount, PaymentKind kind) {
  if (amount <= 0 || !finance) return;
  if (CLUB_FINANCE* books = payer ? finance->get_club_finance(payer) : nullptr) {
    if (kind == PAYMENT_SIGNING)
      books->pay_signing_fee(static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX)));
    else
      books->pay_transfer_fee(amount);
  }
  // A signing-on fee goes to the person, not to a club.
  if (kind == PAYMENT_FEE)
    if (CLUB_FINANCE* books = payee ? finance->get_club_finance(payee) : nullptr) books->add_transfer_income(amount);
}

void TRANSFER_MANAGER::carry_out_transfer(TRANSFER_OFFER* t) {
  if (!t) return;
  STAFF* person = staff_at(t->person);
  CLUB* buyer = club_at(t->buying_club);
  CLUB* seller = market_people::owning_club(person);
  if (!person || !buyer) {
    report_failure(kMoveSource, __LINE__);
    return;
  }
  if (manager_manager) manager_manager->react_to_transfer(*t);
  if (RULES* rules = find_club_rules(buyer)) {
    if (t->loan)
      rules->loan_completed(t);
    else
      rules->transfer_completed(t);
  }
  settle_clauses(t);
  if (seller) pay_fee_and_record_terms(t);
  if (!t->loan) {
    if (staff_records) staff_records->add_transfer(*t);
    if (club_records) club_records->record_transfer_fee(t);
  }
  const std::vector<PART_EXCHANGE> players = t->exchange_players;
  move_person(person, buyer, t);
  if (squad_manager && !human(buyer) && squad_manager->club_uses_squad_numbers(buyer))
    squad_manager->assign_squad_numbers(buyer, person);
  for (const PART_EXCHANGE& e : players) {
    STAFF* player = staff_at(e.person);
    if (!player || !seller) continue;
    move_person(player, seller, t);
    if (squad_manager && !human(seller) && squad_manager->club_uses_squad_numbers(seller))
      squad_manager->assign_squad_numbers(seller, player);
  }
  t->state = TRANSFER_STATE_DONE;
  schedule_decision(t, 10, 0);
  clear_under_offer_when_all_finished(t);
  shortlists_.clear_offer_link(person, buyer);
  for (const PART_EXCHANGE& e : players) shortlists_.clear_offer_link(staff_at(e.person), seller);
  close_contract_offers(t);
}

void TRANSFER_MANAGER::move_person(STAFF* p, CLUB* c, const TRANSFER_OFFER* t) {
  if (!p || !c || !t || !contract_manager) return;
  const bool trial = contract_manager->get_contract(p) &&
                     contract_type(*contract_manager->get_contract(p)) == CONTRACT_TRIAL;
  CLUB* o = market_people::owning_club(p);
  CLUB* r = club_of(p);
  const bool is_person = p->id == t->person;
  // 1. The terms he signs: the club's offer, else what he asks of it.
  STAFF_CONTRACT terms{};
  int job = TRANSFER_JOB_PLAYER;
  if (const CONTRACT_OFFER* offer = contract_manager->has_offer_from(p, c)) {
    terms = offer->terms;
    job = offer->job;
  } else {
    terms = desired_terms(p, c, TRANSFER_JOB_PLAYER);
  }
  // 2. A manager leaves his posts: a national one unless he goes to scout.
  if (manager_manager) {
    if ((p->national_job == kJobManager || p->national_job == kJobPlayerManager) && t->job != kJobScout)
      if (const CLUB* nation_side = club_at(p->national_team)) manager_manager->vacate_job(nation_side, 2, 0, 0);
    if (r && (p->club_job == kJobManager || p->club_job == kJobPlayerManager)) manager_manager->vacate_job(r, 2, 0, 0);
  }
  // 3-5. The history.
  const bool exchange = !t->exchange_players.empty();
  const bool free_move = t->approach && t->fee == 0 && ((t->timing & 0x0F) == 3 || (t->timing & 0x0F) == 4);
  const int32_t fee = is_person ? t->fee : 0;
  uint8_t kind = free_move ? PAST_TRANSFER_FREE : exchange ? PAST_TRANSFER_EXCHANGE : PAST_TRANSFER_FEE;
  if (!is_playing_job(t->job)) kind = PAST_TRANSFER_APPOINTMENT;
  // 4. A big signing may win the chairman's heart.
  const STAFF* chairman = staff_at(c->chairman);
  if (const NON_PLAYER* board = chairman ? non_player_at(chairman->non_player_data) : nullptr;
      board && t->fee > 2500000 &&
      (int64_t{board->resources} + chairman->ambition + 750) * c->reputation < int64_t{t->fee} &&
      get_random(30) < board->interference)
    add_favourite_person(chairman, p, get_random(2));
  add_past_transfer(p, c, o, kind, fee, current_date);
  // 6. The slot he fills at a computer club: his worth to it, and the man he replaces.
  int32_t worth = -1;
  if (!human(c))
    if (const SHORTLIST_ENTRY* e = shortlists_.find_entry(c, p, 0, 0); e && e->kind == TRANSFER_JOB_PLAYER) {
      worth = ::rate_player_for_club(p, static_cast<int16_t>(e->position), 0, c, -1, nullptr);
      STAFF* replaced = staff_at(e->incumbent);
      if (STAFF_CONTRACT* k = replaced && replaced != p ? contract_manager->get_contract_with_club(replaced, c) : nullptr) {
        k->satisfaction = static_cast<int8_t>(std::max(-100, k->satisfaction - 50));
        shortlists_.spread_interest(replaced, 0);
      }
    }
  // 7. The shortlists.
  // He fills the slot now: his new club pursues him no more.
  if (shortlists_.is_pursuing(p, c)) {
    shortlists_.update_entry(p, c, 2, 2);
    shortlists_.remove_pursuit(p, c);
  }
  if (r && r != c) shortlists_.update_entry(p, r, 4, 2);
  if (STAFF* manager = nullptr; human(c) && is_human_managed_club(c, 1, 1, &manager, nullptr) && manager &&
                                scout_manager && scout_manager->is_on_shortlist(p, manager))
    scout_manager->remove_from_shortlist(p, manager);
  if (STAFF_TRANSFER_INFO* info = staff_info(p->id)) info->flags &= static_cast<uint8_t>(~STAFF_INFO_AGREED);
  // 8. Where he comes from.
  int kept_number = 0;
  bool made_permanent = false;
  if (on_loan(p)) {
    if (r != c) {
      contract_manager->end_loan(p);
      r = club_of(p);
      if (discipline) discipline->player_transferred(p->id, r, c);
    } else {
      // The loan club keeps him: his loan becomes his move.
      made_permanent = true;
      if (player_stats && player_data_of(p)) player_stats->add_career_move(p, o ? o->id : -1, -1, 0, c->id, 0);
      if (squad_manager) kept_number = squad_manager->get_squad_number(p, r);
      if (discipline) discipline->drop_detached_slots(p->id);
      contract_manager->remove_loan_contract(p);
      r = o;
      // A partner side that kept his place while he was away is the one he leaves: the
      // club's list alone would leave him on the B team's without a contract.
      if (CLUB* partner = o ? linked_club(o, nullptr, 1) : nullptr)
        for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
          if (partner->squad[i] == p->id) r = partner;
    }
  } else if (trial) {
    if (squad_manager && r) kept_number = squad_manager->get_squad_number(p, r);
  } else if (discipline) {
    discipline->player_transferred(p->id, o, c);
  }
  // 9. The career.
  if (!made_permanent && player_stats && player_data_of(p))
    player_stats->add_career_move(p, o ? o->id : -1, exchange ? 1 : 0, 0, c->id, free_move ? 1 : 0);
  // 10. He leaves his club's sheets and lists.
  if (r && r != c) {
    if (tactics_manager) {
      tactics_manager->remove_player(r, p, 0);
      tactics_manager->remove_player(r, p, 1);
    }
    remove_staff_club_job(r, p, &current_date, 1, 0);
  }
  // 11. He joins.
  if (virtual_staff) virtual_staff->clear_club(c);
  const int old_job = p->club_job;
  if (!set_staff_club_job(c, p, job, &current_date, 1, 0)) report_failure(kMoveSource, __LINE__);
  // 12. The posts he left and took.
  if (r && r != c && is_not_player_job(old_job)) {
    if (human(r)) {
      STAFF* manager = nullptr;
      is_human_managed_club(r, 1, 1, &manager, nullptr);
      if (old_job == kJobScout && scout_manager && manager) scout_manager->validate_assignments(manager);
      if (old_job != kJobScout && training_manager) training_manager->assign_coaches(r);
    } else {
      fill_vacant_job(r, old_job);
    }
  }
  if (human(c) && is_not_player_job(job)) {
    STAFF* manager = nullptr;
    is_human_managed_club(c, 1, 1, &manager, nullptr);
    if (job == kJobScout && scout_manager && manager) scout_manager->validate_assignments(manager);
    if (job != kJobScout && training_manager) training_manager->assign_coaches(c);
  }
  // 13-16. Reputations and settling in.
  PLAYER* data = player_data_of(p);
  if (data && is_playing_job(job)) {
    const int64_t m = is_person ? t->get_total_value(1, 1, 1, 0) : contract_manager->compute_staff_value(p, c, 0, -1);
    const int rise = data->world_reputation / 100;
    c->reputation = clamp_reputation(int64_t{c->reputation} + rise);
    // The seller's standing falls with him, never below nothing.
    if (o) o->reputation = clamp_reputation(int64_t{o->reputation} - rise);
    int64_t v = m <= 2500000 ? m * 3 / 1000 - 5000 : m <= 5000000 ? m / 1000 : m / 2000 + 2500;
    int64_t level = human(c) ? std::max<int64_t>(v, c->reputation / 3 - 750) : std::max<int64_t>(v, c->reputation / 2 - 1000);
    if (!human(c) && worth >= 0) {
      const STAFF* manager = staff_at(c->manager);
      const NON_PLAYER* staff_data = manager ? non_player_at(manager->non_player_data) : nullptr;
      const double d = staff_data ? staff_data->current_reputation / 200 + c->reputation / 200 : c->reputation / 150;
      level = std::max<int64_t>(
          level, static_cast<int64_t>((data->current_reputation * (150 - d) + worth * d * 0.2222222222222222) *
                                      0.006666666666666667));
    }
    level = std::min<int64_t>(level, 9500);
    const int from = o ? o->reputation : data->current_reputation;
    const int k = std::max(1, 20 * static_cast<int>(p->pressure));
    const int difficulty = get_random(std::max(1, 20 - p->adaptability)) + get_random(std::max(1, 20 - data->influence)) +
                           get_random(std::max(1, std::max(0, c->reputation - from) / k));
    const NATION* nation = nation_at(c->nation);
    const int familiar = person_club_familiarity(p, c, nation ? nation->name_group : 0, 0);
    if (STAFF_RUNTIME* entry = contract_manager->person_entry(p)) {
      const int gain = std::min(100, static_cast<int>((1.5 - familiar * 0.1) * difficulty));
      entry->restlessness = static_cast<uint8_t>(std::clamp(entry->restlessness + std::max(0, gain), 0, 255));
    }
    const int half = (c->nation == p->nationality ? data->home_reputation : data->world_reputation) / 2;
    data->current_reputation = clamp_reputation(std::max<int64_t>(level, half + data->current_reputation / 2));
    data->home_reputation = clamp_reputation(
        std::max<int64_t>(data->home_reputation, level - 2000 + static_cast<int64_t>(c->reputation * 0.15)));
    data->world_reputation = clamp_reputation(
        std::max<int64_t>(data->world_reputation, level - 8000 + static_cast<int64_t>(c->reputation * 0.6)));
  }
  // 17. He signs; the club pays his signing-on fee.
  terms.listing = kListingAutoPrice;
  const int32_t signing_fee = terms.signing_fee;
  if (!contract_manager->sign_contract(terms, job)) report_failure(kMoveSource, __LINE__);
  contract_manager->remove_squad_status_offer(p);
  pay_between_clubs(c, nullptr, signing_fee, PAYMENT_SIGNING);
  // 18-20. His price, number and side.
  if (data) {
    p->value = contract_manager->compute_staff_value(p, c, 0, -1);
    shortlists_.refresh_person(p, 0);
  }
  if (squad_manager && squad_manager->club_uses_squad_numbers(c)) squad_manager->set_squad_number(p, c, kept_number);
  p->european_registration = 0;
  int side = SQUAD_FIRST_TEAM;
  int first_team = 1;
  if (human(c) && (!linked_club(c, &first_team, 1) || first_team) && club_has_reserve_side(c))
    if (const STAFF_CONTRACT* now = contract_manager->get_contract(p))
      side = squad_status(*now) == 0 || squad_status(*now) >= 5 ? SQUAD_RESERVES : SQUAD_FIRST_TEAM;
  set_staff_flags_nibble(p, static_cast<uint8_t>(side));
  // 21. His permit, retirement plans, caps at the move and absence.
  move_work_permit(p, c);
  if (STAFF_RUNTIME* entry = contract_manager->person_entry(p)) entry->flags &= static_cast<uint8_t>(~0x30);
  if (STAFF_TRANSFER_INFO* info = staff_info(p->id)) info->caps_at_move = p->international_caps;
  if (awol_manager) awol_manager->clear_awol(p);
}

void TRANSFER_MANAGER::fill_vacant_job(CLUB* club, int job) {
  if (!club) {
    report_failure(kMoveSource, __LINE__);
    return;
  }
  if (job == 13) job = 6;
  if (job == 15) job = 8;
  if (job != 6 && job != 8 && job != 9 && job != 10) return;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF* s = staff_at(i);
    if (!s || s->club >= 0 || s->club_job != job || s->non_player_data < 0 || s->nationality != club->nation) continue;
    if (!set_staff_club_job(club, s, job, &current_date, 1, 0)) {
      report_failure(kMoveSource, __LINE__);
      return;
    }
    // He joins on the terms he asks of the club: a member of its staff without a contract
    // would draw no wage and never come up for renewal. The club pays no more than the
    // post's ceiling (a man who would refuse it asks a wage no club pays).
    STAFF_CONTRACT terms = desired_terms(s, club, job);
    if (const CLUB_FINANCE* books = finance ? finance->get_club_finance(club) : nullptr)
      terms.wage = std::min(terms.wage, books->max_staff_wage(job));
    if (contract_manager && !contract_manager->sign_contract(terms, job)) report_failure(kMoveSource, __LINE__);
    // He fills the post now: the club pursues him no more, as after a transfer.
    if (shortlists_.is_pursuing(s, club)) {
      shortlists_.update_entry(s, club, 2, 2);
      shortlists_.remove_pursuit(s, club);
    }
    return;
  }
}
