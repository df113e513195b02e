// The boards judge their managers' dealings: the grade of a completed transfer for both
// clubs, the veto of a human-run club's deal or release, and the reaction to a release.
#include <algorithm>
#include <cstdint>
#include <random>

#include "club/finance.h"
#include "comp/comp_util.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/staff_contract.h"
#include "match/injury_manager.h"
#include "news/news.h"
#include "people/manager_manager.h"
#include "people/player_regen.h"
#include "platform/textutil.h"
#include "transfer/transfer_manager.h"

namespace {

int deal_draw(int n) { return get_random(n); }
// The sum is clamped while still 64 bits wide and narrowed afterwards, so it cannot wrap. A heavy
// cost stops at 1, not at 0.
int16_t at_least_one(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, 1, 10000)); }
// Moods stop at -10000, while the upper bound is merely the largest int16_t.
int16_t mood_floor(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, -10000, 32767)); }

// Below this fee a club's board does not look at a deal: (reputation x 0.2) squared.
int64_t fee_threshold(const CLUB* c) {
  // A reputation of 5000 gives 1000 squared, a threshold of 1,000,000.
  const double x = c->reputation * 0.2;
  return static_cast<int64_t>(x * x);
}

// Zero also stands for "no valuation possible", so a caller that divides by the result must deal
// with it first.
int64_t value_for(const STAFF* p, const CLUB* c) {
  if (!contract_manager || !p) return 0;
  return contract_manager->compute_staff_value(p, c, 1, -1);
}

int contract_kind(const STAFF_CONTRACT* c) { return c ? (c->type & CONTRACT_TYPE_MASK) : 0; }

bool chairman_favours(const CLUB* c, const STAFF* p) {
  const STAFF* chairman = staff_at(c->chairman);
  return chairman && is_favourite_person(p, chairman);
}
bool chairman_dislikes(const CLUB* c, const STAFF* p) {
  const STAFF* chairman = staff_at(c->chairman);
  return chairman && is_disliked_person(p, chairman);
}

// The amounts are added as given: a negative one hurts the manager and a positive one helps him.
void cost(MANAGER_JOB* j, int security, int sales, int supporters) {
  j->job_security = at_least_one(j->job_security + security);
  j->sales_mood = mood_floor(j->sales_mood + sales);
  j->supporter_mood = mood_floor(j->supporter_mood + supporters);
}

// One examination of the medical, drawn from the player's and the physio's own generator so
// that the game's draws stay as they were.
bool fails_examination(const STAFF* p, const STAFF* physio, int severity) {
  // The physio must have non-player data; judge_transfer_proposal checks that before the call.
  const NON_PLAYER* np = non_player_data_of(physio);
  const PLAYER* pd = player_data_of(p);
  // The seed comes from the two ids, so the same player and physio meet the same sequence of draws
  // each time, and repeating a proposal does not reroll it. Adding 1 keeps an id of 0 from
  // cancelling the other. Every test that runs uses up draws, so reordering the tests changes the
  // results.
  std::minstd_rand local(static_cast<uint32_t>((int64_t{p->id} + 1) * (int64_t{physio->id} + 1)) | 1u);
  auto draw = [&local](int n) { return n > 0 ? static_cast<int>(local() % static_cast<uint32_t>(n)) : 0; };
  // The clamp keeps 205 - 5 * r between 105 and 200, a positive bound for the draw below.
  const int r = std::clamp<int>(np->physiotherapy, 1, 20);
  if (const RETIREMENT_CANDIDATE* entry = PLAYER_REGEN::find_candidate(p, 1))
    if (entry->kind == 8 && (draw(r) != 0 || entry->announced)) return true;
  // With 25 days or fewer the first half cannot hold, as a draw is at least 0; with 125 days it
  // holds for draws below 100, about half the time. A better physio narrows the second draw from
  // 200 values to 105, which makes a failure likelier.
  if (draw(200) + 25 < severity && draw(205 - 5 * r) < draw(severity)) return true;
  const int seriousness = injury_manager ? injury_manager->get_injury_seriousness(p) : 0;
  if (seriousness != 0 && draw(10) < draw(r + seriousness)) return true;
  // This test ignores the severity: the chance is 1 in 101 at skill 1 and 1 in 8100 at skill 20.
  if (draw(r * r * r + 100) == 0) return true;
  return pd && draw(200) < draw(r) && draw(200) < draw(pd->injury_proneness);
}

}  // namespace

// The price sets one low bit, and liking or dislike adds a higher one; two zeros mean the deal was
// not graded. The call also changes net_spending, so it must run once per deal, and before the
// player moves, because his present club is taken as the seller.
void MANAGER_MANAGER::grade_transfer(const TRANSFER_OFFER& offer, int* buyer_grade, int* seller_grade) {
  *buyer_grade = *seller_grade = 0;
  const STAFF* p = staff_at(offer.person);
  const CLUB* buyer = club_at(offer.buying_club);
  if (offer.loan || !p || !player_data_of(p) || !buyer) return;
  const CLUB* seller = club_at(p->club);
  const int64_t fee = offer.get_total_value(1, 0, 0, 1);
  // The buyer.
  int64_t v = value_for(p, !seller || club_has_human_manager(buyer) ? buyer : seller);
  // Keeps the ratio below from dividing by zero.
  if (v == 0) v = 1;
  if (MANAGER_JOB* j = job(buyer)) j->net_spending += static_cast<double>(v);
  int g = 0x4;
  // A fee at or below the threshold keeps the neutral 0x4, whatever its ratio to the value.
  if (fee > fee_threshold(buyer)) {
    const double t = static_cast<double>(fee) / static_cast<double>(v);
    // Cheap players get wider bands. Paying three times the value earns 0x2 for a player valued at
    // 1,000,000, but still 0x4 for one valued at 200,000.
    if (v > 250000)
      g = t < 0.2 ? 0x10 : t < 0.5 ? 0x8 : t < 2 ? 0x4 : t < 6 ? 0x2 : 0x1;
    else
      g = t < 0.125 ? 0x8 : t < 8 ? 0x4 : 0x2;
  }
  if (is_club_favoured_staff(p, buyer))
    g |= 0x40;
  else if (is_club_disliked_staff(p, buyer))
    g |= 0x100;
  // The chairman is asked apart from the club, so the buyer's grade can hold both 0x40 and 0x100;
  // react_to_transfer tests 0x40 first, so liking wins. The seller's single chain below sets at
  // most one such bit.
  if (chairman_favours(buyer, p))
    g |= 0x40;
  else if (chairman_dislikes(buyer, p))
    g |= 0x100;
  *buyer_grade = g;
  if (!seller) return;
  // The seller.
  const int64_t w = value_for(p, seller);
  if (MANAGER_JOB* j = job(seller)) j->net_spending -= static_cast<double>(w);
  // A valuation of 0 yields 0.5, which falls in the neutral band for cheap players, so such a sale
  // is graded 0x4.
  const double t = w == 0 ? 0.5 : static_cast<double>(fee) / static_cast<double>(w);
  int s = 0x4;
  if (fee > fee_threshold(seller)) {
    // The scale runs the other way from the buyer's: a fee of three times the value is 0x8 here.
    if (w > 250000)
      s = t < 0.25 ? 0x1 : t < 0.5 ? 0x2 : t < 2 ? 0x4 : t < 4 ? 0x8 : 0x10;
    else
      s = t < 0.125 ? 0x2 : t < 8 ? 0x4 : 0x8;
  }
  if (is_club_favoured_staff(p, seller))
    s |= 0x20;
  else if (is_club_disliked_staff(p, seller))
    s |= 0x80;
  else if (chairman_favours(seller, p))
    s |= 0x20;
  else if (chairman_dislikes(seller, p))
    s |= 0x80;
  *seller_grade = s;
}

void MANAGER_MANAGER::react_to_transfer(const TRANSFER_OFFER& offer) {
  const STAFF* p = staff_at(offer.person);
  const CLUB* buyer = club_at(offer.buying_club);
  const CLUB* seller = p ? club_at(p->club) : nullptr;
  int bg = 0, sg = 0;
  grade_transfer(offer, &bg, &sg);
  // Only the lowest matching price bit counts, and a grade of 0 changes nothing, so ungraded deals
  // pass through harmlessly.
  auto apply = [](MANAGER_JOB* j, int grade, bool buying) {
    if (!j) return;
    if (grade & 0x1)
      cost(j, -125, -500, 0);
    else if (grade & 0x2)
      cost(j, -25, -250, 0);
    else if (grade & 0x4) {
    } else if (grade & 0x8)
      cost(j, 25, 25, 0);
    else if (grade & 0x10)
      cost(j, 75, 75, 0);
    if (buying) {
      if (grade & 0x40)
        cost(j, 0, 0, 50);
      else if (grade & 0x100)
        cost(j, 0, -50, -100);
    } else if (grade & 0x20) {
      cost(j, 0, -25, -100);
    } else if (grade & 0x80) {
      cost(j, 0, 0, 10);
    }
  };
  if (buyer) apply(job(buyer), bg, true);
  // A seller in crisis (its finances' board state 1) is not judged for the sale.
  const CLUB_FINANCE* ledger = seller && finance ? finance->get_club_finance(seller) : nullptr;
  if (seller && !is_national_team(seller) && !(ledger && ledger->board_state == 1)) apply(job(seller), sg, false);
  // This follows the grading because grade_transfer still has to see whether the chairman favours
  // the player.
  if (seller && p)
    if (const STAFF* chairman = staff_at(seller->chairman)) remove_favourite_person(chairman, p);
}

// Zero lets the deal through and any other answer refuses it. A refusal on squad size or price
// also charges the manager at once, so asking twice costs him twice; a failed medical charges
// nothing. A nonzero buyer selects the buying side.
int MANAGER_MANAGER::judge_transfer_proposal(const STAFF* p, const CLUB* c, int64_t V, int buyer) {
  MANAGER_JOB* j = job(c);
  if (!p || !c || !j) return 0;
  // The medical of a badly injured signing.
  const CURRENT_INJURY* injury = buyer && injury_manager ? injury_manager->get_current_injury(p) : nullptr;
  const int severity = injury ? injury->total_days : 0;
  // One failed examination by any of the three physios is enough. This stands ahead of the
  // human-manager test, so it covers any club with a job record.
  if (severity > 20)
    for (int k = 0; k < 3; ++k) {
      const STAFF* physio = staff_at(c->physios[k]);
      if (physio && non_player_data_of(physio) && fails_examination(p, physio, severity)) return 0x2000;
    }
  const STAFF_CONTRACT* contract = main_contract_of(p);
  const int kind = contract_kind(contract);
  if (!contract || kind == CONTRACT_ROLLING || kind == CONTRACT_EXPIRED || p->club < 0 || !club_has_human_manager(c))
    return 0;
  // The clamp matters at both ends: reputation 1000 gives 40,000, raised to 150,000, and
  // reputation 8000 gives 2,560,000, cut to 2,000,000.
  const int64_t T = std::clamp<int64_t>(fee_threshold(c), 150000, 2000000);
  const CLUB* own = club_at(p->club);
  if (buyer) {
    if (V <= T) return 0;
    const int64_t m = std::min(value_for(p, c), value_for(p, own));
    const CLUB_FINANCE* ledger = finance ? finance->get_club_finance(c) : nullptr;
    const int status = ledger ? ledger->financial_status() : 0;
    const int64_t bonus = status == 2 ? 1000000 : status == 1 ? 500000 : 50000;
    // With T at 1,000,000, m at 2,000,000 and a bonus of 50,000 the right side is 2,550,000, so
    // bids above roughly 9,270,000 are refused.
    if (static_cast<double>(V) * 0.275 > static_cast<double>(T) * 0.5 + static_cast<double>(m + bonus)) {
      cost(j, -250, -500, -500);
      return 0x800;
    }
    return 0;
  }
  const NATION* nation = nation_of(c);
  const bool real_division = c->division >= 0 && !is_key_record(idx::A_LOWER_DIVISION, c->division);
  // Squad size is tested before price, so no bid, however high, gets past it.
  if (nation && nation_is_played(*nation) && real_division && count_squad_players(c, 0, 0) < 15) {
    cost(j, -1250, -1250, -500);
    return 0x200;
  }
  const int64_t asked = contract_manager ? contract_manager->get_asking_price(c, nullptr, p, nullptr, 0, 0) : 0;
  const int64_t o = value_for(p, own);
  const int64_t L = std::min(asked, o);
  // A bid above the club's own valuation passes, as does any player whose lower price L is within
  // the threshold.
  if (T >= L || o < V) return 0;
  // For L of 3,000,000 a bid of 1,400,000 is refused if the player's happiness is above 0.
  // Otherwise, at that price, only the test below applies, and the bid must be under 500,000 to be
  // refused.
  if ((L > 2 * V && contract->happiness > 0) || (L > 5000000 && static_cast<double>(L) > 2.5 * static_cast<double>(V))) {
    cost(j, -1250, -1250, -500);
    return 0x800;
  }
  if (L > 6 * V) {
    cost(j, -500, -500, -250);
    return 0x800;
  }
  return 0;
}

int MANAGER_MANAGER::judge_release(const STAFF* p, const CLUB* c) {
  MANAGER_JOB* j = job(c);
  const STAFF_CONTRACT* contract = p && c ? contract_with_club(p, c) : nullptr;
  const int kind = contract_kind(contract);
  if (!j || !contract || kind == CONTRACT_ROLLING || kind == CONTRACT_EXPIRED || contract->happiness <= 0) return 0;
  const int squad = count_squad_players(c, 0, 0);
  // A thin squad gives 0x200 whatever the player's value; 0x800 needs at least 15 players and a
  // value above the threshold.
  int answer = 0;
  if (value_for(p, c) > fee_threshold(c))
    answer = squad >= 15 ? 0x800 : 0x200;
  else if (squad < 15)
    answer = 0x200;
  if (answer) cost(j, -1250, -1250, -750);
  return answer;
}

int MANAGER_MANAGER::grade_release(const STAFF* p, const CLUB* c) {
  const STAFF_CONTRACT* contract = p && c ? contract_with_club(p, c) : nullptr;
  if (!contract) return 4;
  const int kind = contract_kind(contract);
  const int64_t value = value_for(p, c);
  const bool above = value > fee_threshold(c);
  const int happiness = contract->happiness;
  const bool full = count_squad_players(c, 0, 0) >= 15;
  const PLAYER* pd = player_data_of(p);
  // The first matching branch decides, so their order matters. A player above the threshold with
  // happiness 0 gets 0x400 with code 50 in a squad of 14, but 1 with code 1 in a squad of 15. A
  // code of 0 means no reaction is sent.
  int grade = 4, code = 0;
  if (kind == CONTRACT_ROLLING || kind == CONTRACT_TRIAL)
    grade = 4;
  else if (value < 2500000 && chairman_favours(c, p))
    grade = 4;
  else if (above && happiness > 0)
    grade = code = 0x800;
  else if (above && !full)
    grade = 0x400, code = 50;
  else if (above)
    grade = code = 1;
  else if (happiness > 0 && full)
    grade = code = 1;
  else if (happiness > 0)
    grade = 0x800, code = 50;
  else if (pd && 0.8 * c->reputation < pd->home_reputation)
    grade = full ? 2 : 1, code = full ? 2 : 50;
  else if (full)
    grade = 4;
  else
    grade = 2, code = 50;
  if (code) send_release_reaction(p, c, static_cast<int16_t>(code));
  return grade;
}

void MANAGER_MANAGER::react_to_release(const STAFF* p, const CLUB* c) {
  MANAGER_JOB* j = job(c);
  const STAFF_CONTRACT* contract = p && c ? contract_with_club(p, c) : nullptr;
  if (!j || !contract) return;
  const int g = grade_release(p, c);
  const int h = contract->happiness;
  const CURRENT_INJURY* injury = injury_manager ? injury_manager->get_current_injury(p) : nullptr;
  const bool worn = p->age >= 32 && injury && injury->total_days > 90;
  // By the grade: the worn veteran's cost, then by his happiness above 50, above 0, else.
  struct ROW {
    int grade;
    int worn[3], happy[3], content[3], unhappy[3];
    bool worn_only;
  };
  // Each triple is security, sales mood, supporter mood, in the order cost takes them. Grades 4
  // and 0x800 have no row, so they charge nothing here.
  static constexpr ROW kRows[] = {
      {0x400, {-125, -250, -200}, {-500, -1000, -1000}, {-250, -500, -500}, {-125, -250, 0}, false},
      {1, {-25, -25, -150}, {-250, -500, -500}, {-125, -250, -250}, {-50, -100, 0}, false},
      {2, {-25, -50, -50}, {-125, -250, -250}, {-25, -50, -50}, {-10, -10, 0}, true},
  };
  for (const ROW& row : kRows) {
    if (row.grade != g) continue;
    // For grades 1 and 0x400 both costs are paid: a worn player with happiness 60 at grade 1 takes
    // 25 and then 250 off security. Grade 2 charges the worn cost alone.
    if (worn) cost(j, row.worn[0], row.worn[1], row.worn[2]);
    if (!(worn && row.worn_only)) {
      const int* cell = h > 50 ? row.happy : h > 0 ? row.content : row.unhappy;
      cost(j, cell[0], cell[1], cell[2]);
    }
  }
  // The two penalties add up, so a favourite of both club and chairman costs 1000 supporter mood.
  if (is_club_favoured_staff(p, c)) cost(j, 0, 0, -500);
  if (chairman_favours(c, p)) cost(j, 0, 0, -500);
}
