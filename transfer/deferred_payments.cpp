// Deferred payments: a fee paid in monthly instalments, a share of the player's next fee
// for the club that sold him, money due after so many league appearances or caps, and the
// work-permit holders' record of games, kept after every match.
#include <algorithm>
#include <type_traits>

#include "club/club_records.h"
#include "club/finance.h"
#include "database/comp_record.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/staff.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "people/national_teams.h"
#include "state/game_globals.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"

namespace {
// Of a month's instalment, what moves the clubs' instalment adjustment: a plan's start,
// and each of its last eight months.
constexpr double kPlanShare = 0.23809523809523808, kLateShare = 0.2, kEarlierShare = 0.1;
// A sell-on share below this is not paid at all: 999 is let go, 1,000 is paid in full.
constexpr int32_t kLeastSellOn = 1000;

// The club his deferred money is paid from: his main contract's, else the one he is at.
const CLUB* present_club(const STAFF* person) {
  // The contract comes first, so money due on a man playing elsewhere is still drawn from the club
  // that holds him.
  if (const CLUB* c = market_people::owning_club(person)) return c;
  return person ? club_at(person->club) : nullptr;
}

// A positive amount raises the club's adjustment and a negative one lowers it; without a club, or
// before the finances exist, nothing moves.
void move_adjustment(const CLUB* club, int32_t by) {
  CLUB_FINANCE* books = club && finance ? finance->get_club_finance(club) : nullptr;
  // The sum is taken in 64 bits and held at the int32 limits, so a huge plan cannot wrap round to
  // the opposite sign.
  if (books)
    books->weekly_instalments =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{books->weekly_instalments} + by, INT32_MIN, INT32_MAX));
}

// The fraction is cut towards zero. Callers work the share out once and apply it with opposite
// signs, so payer and payee move by the same amount.
int32_t share_of(int32_t amount, double share) { return static_cast<int32_t>(amount * share); }

// The club records count a payment between the two clubs.
void count_payment(int64_t amount, const CLUB* payer, const CLUB* payee) {
  if (club_records)
    club_records->add_transfer(static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX)), payer, payee);
}

// True at 1, 10, 20, 30, 40 and 50 only. It is a first filter: pay_appearance_money still wants
// the exact number agreed.
bool appearance_falls_due(int count) { return count == 1 || (count >= 10 && count <= 50 && count % 10 == 0); }
}  // namespace

// ---- the records ----

void TRANSFER_MANAGER::add_next_sale_percentage(const SELL_ON_FEE& record) {
  // Sorted by person, then by the club that owes. The stable sort keeps records with equal keys in
  // the order they were added.
  sell_on_.push_back(record);
  std::stable_sort(sell_on_.begin(), sell_on_.end(), [](const SELL_ON_FEE& a, const SELL_ON_FEE& b) {
    return a.person != b.person ? a.person < b.person : a.owing_club < b.owing_club;
  });
}

namespace {
// The person is the only key, so several records for one man stay in the order they came and a
// search from the front meets the oldest.
void add_by_person(std::vector<APPEARANCE_MONEY>& records, const APPEARANCE_MONEY& record) {
  records.push_back(record);
  std::stable_sort(records.begin(), records.end(),
                   [](const APPEARANCE_MONEY& a, const APPEARANCE_MONEY& b) { return a.person < b.person; });
}
}  // namespace

void TRANSFER_MANAGER::add_first_team_appearance_money(const APPEARANCE_MONEY& record) {
  add_by_person(league_money_, record);
}
void TRANSFER_MANAGER::add_international_team_appearance_money(const APPEARANCE_MONEY& record) {
  add_by_person(international_money_, record);
}

// The person's mark is the gate: without it the list is not searched. The result points into the
// vector, so adding or removing a record may leave it dangling; use it before either happens.
template <class Record>
const Record* TRANSFER_MANAGER::find_marked(std::vector<Record>& records, const STAFF* person, uint8_t mark,
                                            int32_t owing_club) {
  STAFF_TRANSFER_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!info || !(info->flags & mark)) return nullptr;
  for (const Record& r : records) {
    if (r.person != person->id) continue;
    // Only sell-on records are also matched by the owing club. For the other kinds this test is
    // not compiled and owing_club is ignored.
    if constexpr (std::is_same_v<Record, SELL_ON_FEE>)
      if (r.owing_club != owing_club) continue;
    return &r;
  }
  // A mark whose record was never kept (it could not be added) is cleared.
  info->flags = static_cast<uint8_t>(info->flags & ~mark);
  return nullptr;
}

template <class Record>
void TRANSFER_MANAGER::remove_marked(std::vector<Record>& records, const STAFF* person, uint8_t mark) {
  // The mark goes even when no record is found, so callers may remove a clause without first
  // asking whether there is one. One record at most is erased.
  STAFF_TRANSFER_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!info) return;
  info->flags = static_cast<uint8_t>(info->flags & ~mark);
  const auto at = std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.person == person->id; });
  if (at != records.end()) records.erase(at);
}

// A sell-on is found only while the person is with the club that owes it. With no present club, -1
// is passed as the owing club.
const SELL_ON_FEE* TRANSFER_MANAGER::find_sell_on(const STAFF* person) {
  const CLUB* club = present_club(person);
  return find_marked(sell_on_, person, STAFF_INFO_SELL_ON, club ? club->id : -1);
}
// The -1 merely fills the owing-club argument, which appearance money does not use.
const APPEARANCE_MONEY* TRANSFER_MANAGER::find_league_appearance_money(const STAFF* person) {
  return find_marked(league_money_, person, STAFF_INFO_LEAGUE_MONEY, -1);
}
const APPEARANCE_MONEY* TRANSFER_MANAGER::find_international_appearance_money(const STAFF* person) {
  return find_marked(international_money_, person, STAFF_INFO_CAPS_MONEY, -1);
}

void TRANSFER_MANAGER::remove_sell_on(const STAFF* person) { remove_marked(sell_on_, person, STAFF_INFO_SELL_ON); }
void TRANSFER_MANAGER::remove_league_appearance_money(const STAFF* person) {
  remove_marked(league_money_, person, STAFF_INFO_LEAGUE_MONEY);
}
void TRANSFER_MANAGER::remove_international_appearance_money(const STAFF* person) {
  remove_marked(international_money_, person, STAFF_INFO_CAPS_MONEY);
}

int TRANSFER_MANAGER::get_caps_or_apps_since_move(const STAFF* person, int kind) const {
  if (!person) return 0;
  // Kind 4 counts caps won since the move: 14 caps now and 12 at the move give 2. A person outside
  // the table is counted from zero. Other kinds read the league appearances on his contract, or 0
  // without one.
  if (kind == 4) {
    const int at_move = person->id >= 0 && static_cast<std::size_t>(person->id) < staff_info_.size()
                            ? staff_info_[static_cast<std::size_t>(person->id)].caps_at_move
                            : 0;
    return person->international_caps - at_move;
  }
  const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
  return c ? c->league_appearances : 0;
}

// ---- a completed transfer ----

void TRANSFER_MANAGER::pay_fee_and_record_terms(const TRANSFER_OFFER* offer) {
  // A loan carries none of these terms. The seller is read from the person's present contract, so
  // this must run before that contract passes to the buyer.
  if (!offer || offer->loan) return;
  const STAFF* person = staff_at(offer->person);
  const CLUB* buyer = club_at(offer->buying_club);
  const CLUB* seller = market_people::owning_club(person);
  const int32_t fee = offer->fee;
  const int months = offer->instalment_months;
  // A plan of two months or more: the first payment carries what the equal shares leave.
  const int32_t monthly = months >= 2 ? fee / months : fee;
  // A fee of 1,000,000 over 3 months gives 333,333 a month; the two later payments make 666,666,
  // so 333,334 is paid now and no unit is lost to the division.
  const int32_t first = months >= 2 ? static_cast<int32_t>(fee - int64_t{months - 1} * monthly) : fee;
  // The club records take the whole fee at once, which is why pay_monthly_installments does not
  // count its payments again.
  if (fee > 0) count_payment(fee, buyer, seller);
  pay_between_clubs(buyer, seller, first);
  if (months >= 2 && buyer && seller) {
    // The first month is paid above, so one fewer is stored: a plan of 12 months is kept with 11
    // left.
    instalments_.push_back({monthly, buyer->id, seller->id, static_cast<int8_t>(months - 1)});
    // With 100,000 a month the buyer's adjustment drops by 23,809 and the seller's rises by as
    // much. The monthly pass moves both back the other way.
    const int32_t plan = share_of(monthly, kPlanShare);
    move_adjustment(buyer, -plan);
    move_adjustment(seller, plan);
  }
  STAFF_TRANSFER_INFO* info = person ? staff_info(person->id) : nullptr;
  // The clauses need a person and two clubs to name in their records. The payment above has been
  // made by now in any case.
  if (!info || !buyer || !seller) return;
  if (offer->sell_on_percent > 0) {
    // The buyer becomes the owing club and the seller the owed one. The mark goes with the record,
    // since find_marked and settle_clauses look at the mark first.
    add_next_sale_percentage({static_cast<uint8_t>(offer->sell_on_percent), buyer->id, seller->id, person->id});
    info->flags |= STAFF_INFO_SELL_ON;
  }
  if (offer->league_apps_fee > 0) {
    add_first_team_appearance_money({person->id, offer->league_apps_fee, offer->league_apps, seller->id});
    info->flags |= STAFF_INFO_LEAGUE_MONEY;
  }
  if (offer->intl_apps_fee > 0) {
    add_international_team_appearance_money({person->id, offer->intl_apps_fee, offer->intl_apps, seller->id});
    info->flags |= STAFF_INFO_CAPS_MONEY;
  }
}

// Ends the old clauses of everyone who moves in the deal. It must come before
// pay_fee_and_record_terms for the same offer, or the terms just agreed would be removed along
// with the old ones, and before the contracts move, since the payer is the person's present club.
void TRANSFER_MANAGER::settle_clauses(const TRANSFER_OFFER* offer) {
  if (!offer) return;
  std::vector<const STAFF*> movers{staff_at(offer->person)};
  for (const PART_EXCHANGE& e : offer->exchange_players) movers.push_back(staff_at(e.person));
  for (const STAFF* p : movers) {
    const STAFF_TRANSFER_INFO* info = p ? staff_info(p->id) : nullptr;
    if (!info) continue;
    // The marks are copied because each removal below clears its bit in the record itself.
    const uint8_t flags = info->flags;
    if (flags & STAFF_INFO_SELL_ON) {
      // Payment comes before removal: pay_sell_on looks for the record in the list and would find
      // nothing afterwards.
      pay_sell_on(p, offer);
      remove_sell_on(p);
    }
    // Appearance money still owed when he moves on is dropped unpaid.
    if (flags & STAFF_INFO_LEAGUE_MONEY) {
      // A count of -1 is turned away by pay_appearance_money, so no money moves here and the
      // removal alone ends the clause.
      pay_appearance_money(p, -1, APPEARANCE_LEAGUE, offer);
      remove_league_appearance_money(p);
    }
    if (flags & STAFF_INFO_CAPS_MONEY) {
      pay_appearance_money(p, -1, APPEARANCE_INTERNATIONAL, offer);
      remove_international_appearance_money(p);
    }
  }
}

bool TRANSFER_MANAGER::pay_sell_on(const STAFF* person, const TRANSFER_OFFER* offer) {
  const CLUB* club = present_club(person);
  if (!club || !offer) return false;
  const SELL_ON_FEE* record = nullptr;
  // The owing club must be the one he is leaving. Among several matches the last in the list is
  // used.
  for (const SELL_ON_FEE& r : sell_on_)
    if (r.person == person->id && r.owing_club == club->id) record = &r;
  if (!record) return false;
  int64_t base = 0;
  // For the man being sold the share is taken on the fee plus the value of the players given in
  // exchange: 2,000,000 and a player worth 500,000 at 10 per cent make 250,000 due.
  if (person->id == offer->person) {
    base = offer->fee;
    for (const PART_EXCHANGE& e : offer->exchange_players)
      if (const STAFF* x = staff_at(e.person)) base += x->value;
  } else if (contract_manager) {
    // A player going the other way has no fee of his own, so his computed value stands in. Without
    // a contract manager the base stays 0 and nothing is paid.
    base = contract_manager->compute_staff_value(person, club, 0, -1);
  }
  const int64_t due = base * record->percent / 100;
  if (due < kLeastSellOn) return false;
  const CLUB* owed = club_at(record->owed_club);
  pay_between_clubs(club, owed, due);
  count_payment(due, club, owed);
  return true;
}

bool TRANSFER_MANAGER::pay_appearance_money(const STAFF* person, int appearances, int kind, const TRANSFER_OFFER*) {
  const CLUB* club = present_club(person);
  if (!club || appearances <= 0) return false;
  const std::vector<APPEARANCE_MONEY>& records = kind == APPEARANCE_INTERNATIONAL ? international_money_ : league_money_;
  const auto r = std::find_if(records.begin(), records.end(),
                              [&](const APPEARANCE_MONEY& m) { return m.person == person->id; });
  // The count must equal the number agreed: with 20 in the record, 19 and 21 both pay nothing. A
  // true result tells the caller to remove the record, so that it is paid once.
  if (r == records.end() || r->appearances != appearances) return false;
  const CLUB* owed = club_at(r->owed_club);
  pay_between_clubs(club, owed, r->amount);
  count_payment(r->amount, club, owed);
  return true;
}

// ---- the monthly pass ----

void TRANSFER_MANAGER::pay_monthly_installments() {
  const std::size_t clubs = static_cast<std::size_t>(std::max(db_club_count, 0));
  // One flag per club, indexed by club id, for those with a plan still running after this month.
  std::vector<char> paying(clubs, 0), receiving(clubs, 0);
  std::vector<INSTALMENT> kept;
  // Each plan is worked on as a copy, and those with months left are gathered into a new list that
  // replaces the old one.
  for (INSTALMENT r : instalments_) {
    const CLUB* payer = club_at(r.payer);
    const CLUB* payee = club_at(r.payee);
    pay_between_clubs(payer, payee, r.amount);
    --r.months_left;
    // The months are counted after this payment. With 9 left beforehand, 8 remain and nothing
    // moves; the next four passes (7 to 4 left) move a tenth, and the last four (3 to 0) a fifth.
    const double share = r.months_left < 4 ? kLateShare : r.months_left < 8 ? kEarlierShare : 0.0;
    const int32_t step = share_of(r.amount, share);
    move_adjustment(payer, step);
    move_adjustment(payee, -step);
    // The last month paid ends the plan.
    if (r.months_left <= 0) continue;
    kept.push_back(r);
    if (payer) paying[static_cast<std::size_t>(payer->id)] = 1;
    if (payee) receiving[static_cast<std::size_t>(payee->id)] = 1;
  }
  instalments_ = std::move(kept);
  if (!finance) return;
  for (std::size_t c = 0; c < clubs; ++c) {
    CLUB_FINANCE* books = finance->get_club_finance(&db_clubs[c]);
    if (!books) continue;
    // An adjustment is cleared when the club has no plan left, or when its sign no longer fits:
    // above zero for a club that only pays, below zero for one that only receives. A club doing
    // both keeps its figure.
    const bool pays = paying[c], receives = receiving[c];
    if ((!pays && !receives) || (pays && !receives && books->weekly_instalments > 0) ||
        (receives && !pays && books->weekly_instalments < 0))
      books->weekly_instalments = 0;
  }
}

// ---- after a match ----

void TRANSFER_MANAGER::add_appearance_payments(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record) return;
  ++appearance_matches_;
  const bool simulated = fixture->comp_id == -2;
  const COMP_RECORD* comp = fixture->comp();
  for (int side = 0; side < 2; ++side) {
    const CLUB* club = side == 0 ? fixture->home() : fixture->away();
    if (!club) continue;
    const bool national = is_national_team(club);
    const int8_t first_team = side == 0 ? fixture->home_first_team : fixture->away_first_team;
    // 1. A first-team match of a competition counts for the permits.
    const bool counts = simulated || (comp && !is_national_team(fixture->home()) && !FRIENDLY::is_friendly(comp) &&
                                      first_team != 0);
    // 2. The kind of appearance money the side's matches pay.
    const uint8_t mark = national ? STAFF_INFO_CAPS_MONEY : STAFF_INFO_LEAGUE_MONEY;
    const int kind = national ? APPEARANCE_INTERNATIONAL : APPEARANCE_LEAGUE;
    // 3. The permit holders of the club's squads.
    std::vector<STAFF*> holders;
    // Every permit holder of the squads is listed once. Those who play are struck off below, so
    // the rest are the candidates for a missed match.
    if (!national && counts) {
      STAFF* squad[2 * CLUB_SQUAD_SIZE];
      club_squad_with_linked(club, squad, 1);
      for (STAFF* s : squad)
        if (s && find_work_permit(s) && std::find(holders.begin(), holders.end(), s) == holders.end())
          holders.push_back(s);
    }
    // 4. The players who took part.
    const TEAM_SHEET& sheet = record->sheets[side];
    for (int e = 0; e < SHEET_ENTRIES; ++e) {
      const TEAM_SHEET_ENTRY& line = sheet.entries[e];
      // Entries after the starters are substitutes, and one who never came on has not appeared.
      if (e >= SHEET_STARTERS && line.minute_on == SHEET_NEVER_ON) continue;
      STAFF* p = staff_at(line.person);
      // The first entry without a player ends the side's sheet; later ones are not read.
      if (!p || !player_data_of(p)) break;
      const STAFF_TRANSFER_INFO* info = staff_info(p->id);
      // League games played on loan do not bring the money nearer, while caps count wherever he
      // plays.
      if (info && (info->flags & mark) && (national || !market_people::on_loan(p))) {
        // The count is only read here, so the caps or league appearances must already include this
        // match.
        const int count = get_caps_or_apps_since_move(p, national ? 4 : 2);
        if (appearance_falls_due(count) && pay_appearance_money(p, count, kind, nullptr)) {
          if (national)
            remove_international_appearance_money(p);
          else
            remove_league_appearance_money(p);
        }
      }
      if (WORK_PERMIT* permit = counts ? permit_of(p) : nullptr) {
        if (permit->played < UINT16_MAX) ++permit->played;
        holders.erase(std::remove(holders.begin(), holders.end(), p), holders.end());
      }
    }
    // 5. Those of them who could have played and did not.
    for (STAFF* p : holders) {
      // Any of these tests passes the holder over, leaving his record unchanged: being absent for
      // such a reason is not a missed match.
      if (injury_manager && injury_manager->get_injury_state(p) == 2) continue;
      if (discipline && discipline->is_player_suspended(p, fixture->comp_id, 1, fixture)) continue;
      if (player_international_status(p, current_date, club)) continue;
      if (check_player_eligible(p, fixture) != 0) continue;
      // A loan to another club excuses him from this club's matches; a loan to this very club does
      // not.
      if (const STAFF_CONTRACT* loan = contract_manager ? contract_manager->get_loan_contract(p) : nullptr;
          loan && loan->club != club->id)
        continue;
      // Like the games played, the count stops at its 16-bit limit instead of starting again from
      // zero.
      if (WORK_PERMIT* permit = permit_of(p); permit && permit->missed < UINT16_MAX) ++permit->missed;
    }
  }
}
