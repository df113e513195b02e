/*
 * Keeps the clubs' money: one record per club index, holding a running balance, totals by item for
 * the month and the season, a wage bill and a reference wage. After setup, book_income and
 * book_cost move the balance and the totals together. get_club_finance picks the purse, so a
 * second side uses its first team's record, while its wage bill and ticket counters stay on its
 * own. daily_update drives the calendar: wages and sales on Sundays, then close_month with its
 * board_review, or a review of a club in trouble. season_update runs season_end and rolls the
 * season's totals.
 */
#include "club/finance.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nationality.h"
#include "database/favourites.h"
#include "database/generated_names.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "match/match_record.h"
#include "news/media.h"
#include "news/news.h"
#include "news/news_item.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/member_in.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

// Owned by create_finance and destroy_finance. It is null until the constructor has returned, so
// code that runs during a record's init cannot reach the other records through it.
FINANCE* finance = nullptr;

namespace {
constexpr const char* kSource = "finance";
constexpr uint32_t GRIEVANCE_FINANCES = 0x800000;  // concerned by the club's financial instability

FINANCE_BOARD_LINK g_link;

// The board's news types.
constexpr int NEWS_BOARD_MONEY = 6009, NEWS_STAND_CLOSED = 6010, NEWS_FINANCIAL_CRISIS = 6011, NEWS_DIVIDEND = 6012,
              NEWS_STADIUM_PLAN = 6013, NEWS_RELOCATION = 6015, NEWS_GROUND_RULE = 6016,
              NEWS_RECEIVERS_APPEASED = 6019, NEWS_PLANS_CANCELLED = 6024;

// The opening balance of a club whose starting cash the record does not give, by its
// reputation in steps of 500.
constexpr int32_t kBalanceByReputation[] = {-450000,  -375000,  -125000,  0,        150000,   350000,   750000,
                                            1000000,  1500000,  3000000,  5000000,  6000000,  7000000,  8000000,
                                            9000000,  10000000, 12500000, 15000000, 17500000, 22500000, 27500000};

// The reputation picks the table row: 5000 / 500 - 1 = 9 gives 3,000,000, and the clamp holds
// anything under 1000 at the first row and anything from 10,500 up at the last. Only positive rows
// are then scaled by the nation's strength and level, capped at half the reputation squared and
// cut for clubs that are not professional. A club without a nation starts with nothing.
int64_t balance_from_reputation(const CLUB& c) {
  const NATION* nation = nation_of(&c);
  if (!nation) return 0;
  const int r = c.reputation;
  double base = kBalanceByReputation[std::clamp(r / 500 - 1, 0, static_cast<int>(std::size(kBalanceByReputation)) - 1)];
  if (base > 0) {
    const double s = nation->strength;
    const int level = std::clamp<int>(nation->nation_class, 1, 3);
    base = s * s / 19 * (base * 0.05) / level;
    base = std::min(base, std::trunc(r * static_cast<double>(r) * 0.5));
    if (c.status == CLUB_SEMI_PROFESSIONAL) base /= 3;
    if (c.status == CLUB_AMATEUR) base /= 5;
  }
  // A negative row is dropped for a flat 50,000 on a draw of zero, so not every club of low
  // reputation opens in debt. The spread below is a fifth of whatever figure stands here.
  if (base < 0 && get_random(2) == 0) base = 50000;
  const int32_t e = static_cast<int32_t>(base * 0.2);
  return static_cast<int64_t>(base + static_cast<double>(random_difference(e, e)));
}

int32_t saturate32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
// Converting a double outside the int range is undefined in C++, so the value is clamped before
// the cast. Large wages and receipts therefore stop at the int32 limits instead of turning into
// garbage.
int32_t trunc32(double v) {
  return static_cast<int32_t>(std::clamp(std::trunc(v), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

// A FINANCE_ITEM is the byte offset of its field inside FINANCE_TOTALS. Offsets below
// ITEM_OTHER_EXPENDITURE are 64-bit fields, those from it onwards 32-bit ones, and memcpy reads
// them without breaking the aliasing rules. The narrow fields saturate, so after a huge booking a
// total can fall behind the balance, which is 64-bit.
void add_to(FINANCE_TOTALS& t, FINANCE_ITEM item, int64_t amount) {
  unsigned char* at = reinterpret_cast<unsigned char*>(&t) + item;
  if (item < ITEM_OTHER_EXPENDITURE) {
    int64_t v;
    std::memcpy(&v, at, sizeof v);
    v += amount;
    std::memcpy(at, &v, sizeof v);
  } else {
    int32_t v;
    std::memcpy(&v, at, sizeof v);
    v = saturate32(v + amount);
    std::memcpy(at, &v, sizeof v);
  }
}

// The sign of an item follows from its place in the struct: players sold and everything from gate
// receipts on is income, the rest is cost. A new field has to be placed on the right side of that
// border, or net() counts it with the wrong sign.
bool is_income(FINANCE_ITEM item) { return item == ITEM_PLAYERS_SOLD || item >= ITEM_GATE_RECEIPTS; }

// Level 1 is the richest class and 3 the poorest. A club without a nation counts as 3, so by_level
// gives it the largest divisor.
int nation_level(const CLUB* c) {
  const NATION* n = nation_of(c);
  return n ? std::clamp<int>(n->nation_class, 1, 3) : 3;
}
bool in_nation(const CLUB* c, int32_t nation) { return c && nation >= 0 && c->nation == nation; }
bool in_any(const CLUB* c, std::initializer_list<int32_t> nations) {
  for (int32_t n : nations)
    if (in_nation(c, n)) return true;
  return false;
}
bool is_professional(const CLUB* c) { return c && c->status == CLUB_PROFESSIONAL; }
bool is_plc(const CLUB* c) { return c && c->public_company != 0; }

// The crowd's money of the home club by its fame: the first of the listed clubs or the
// Italian first division, then German clubs.
double club_money_factor(const CLUB* c, int64_t v) {
  double x = static_cast<double>(v);
  if (c->division >= 0 && c->division == idx::ITALIAN_SERIE_A) x = std::trunc(x * 1.25);
  else if (c->id == idx::CHELSEA) x = std::trunc(x * 1.5);
  else if (c->id == idx::ARSENAL) x = std::trunc(x * 1.3);
  else if (c->id == idx::EVERTON) x = std::trunc(x * 0.75);
  else if (c->id == idx::LIVERPOOL) x = std::trunc(x * 0.9);
  else if (c->id == idx::TOTTENHAM_HOTSPUR) x = std::trunc(x * 1.3);
  // Tested apart from the chain above, so it multiplies on top of whatever that chain did, while
  // the chain itself applies at most one factor.
  if (in_nation(c, idx::GERMANY)) x = std::trunc(x * 1.2);
  return x;
}

int64_t by_level(const CLUB* c, int64_t v, int level2, int level3) {
  const int level = nation_level(c);
  return level == 2 ? v / level2 : level == 3 ? v / level3 : v;
}

const NON_PLAYER* chairman_record(const CLUB* c) { return c ? non_player_data_of(staff_at(c->chairman)) : nullptr; }

// The ability figure on the reputations' scale.
int32_t ability_figure(const PLAYER* play) { return play ? play->current_ability * 50 : 0; }

// After an exposé of its money troubles the club's players under contract, neither unwanted
// nor listed, may worry for their future: the young and the ambitious most, the loyal and
// those who like the manager least.
void unsettle_players(const CLUB* club) {
  if (!contract_manager) return;
  const STAFF* boss = manager_of(club);
  const int r = club->reputation;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    const STAFF* p = staff_at(club->squad[i]);
    const PLAYER* play = player_data_of(p);
    if (!play) continue;
    STAFF_CONTRACT* k = contract_manager->get_contract(p);
    if (!k || k->club != club->id || squad_status(*k) == SQUAD_STATUS_NOT_NEEDED || is_transfer_listed(p, club)) continue;
    const int age = p->age;
    // d sets the reach of the draw that must beat get_random(20), so a larger d means more worry.
    // A player of 19 with ambition 17, loyalty 6 and pressure 8 gets 15 + (21 - 6) - 8 = 22. An
    // established first-choice player of 27 starts from 5, and if the manager is a favourite of
    // his, half his loyalty comes off as well.
    const int32_t a = ability_figure(play);
    const int status = squad_status(*k);
    int d = age <= 20 ? 15 : age <= 23 ? 13 : age >= 33 ? 11
            : status >= 1 && status <= 3 && a > 3250 && (a < 4750 || a < r) ? 5 : 10;
    if (p->ambition >= 16) d += 21 - p->loyalty;
    if (boss && is_disliked_person(boss, p)) d += 20 - p->professionalism;
    if (boss && is_favourite_person(boss, p)) d += static_cast<int>(-0.5 * p->loyalty);
    if (a > 5750 && p->ambition < 10) d -= 3;
    d -= p->pressure;
    const int32_t worry = get_random(d);
    if (worry > get_random(20)) k->add_grievance(GRIEVANCE_FINANCES);
  }
}

// The season's average home league crowd from the division's statistics; the club's
// average attendance when the division keeps none.
double league_attendance(const CLUB* c) {
  COMP* comp = comp_object(c->division);
  // A division without statistics and a club with no home game yet both end with games at 0, which
  // also guards the division below.
  const COMP_STATS_TEAM* t = comp && comp->stats ? comp->stats->find_team(c) : nullptr;
  const int games = t ? t->home_games : 0;
  return games > 0 ? static_cast<double>(t->home_attendance) / games : c->average_attendance;
}

bool running_division(const CLUB* c) { return c && c->division >= 0 && comp_object(c->division) != nullptr; }

// A period's net of the books a club runs on, leaving out what it deals in: fees and
// signing-on fees, prizes, board money and dividends.
int64_t running_net(const FINANCE_TOTALS& t) {
  // net() has already subtracted the costs and added the income, so the dealt costs are added back
  // and the dealt income is taken out. With gates 100, wages 80 and a fee paid of 50, net() is -30
  // and the result is 20.
  int64_t net = t.net();
  for (FINANCE_ITEM dealt : {ITEM_PLAYERS_BOUGHT, ITEM_SIGNING_FEES, ITEM_DIVIDENDS})
    net += t.item(dealt);
  for (FINANCE_ITEM dealt : {ITEM_PLAYERS_SOLD, ITEM_PRIZE_MONEY, ITEM_INVESTMENTS}) net -= t.item(dealt);
  return net;
}

int16_t confidence_of(const CLUB* c) { return g_link.supporter_confidence ? g_link.supporter_confidence(c) : 5000; }
int requests_of(const CLUB* c) { return g_link.requests ? g_link.requests(c) : 0; }
void clear_request(const CLUB* c, int bit) {
  if (g_link.clear_request) g_link.clear_request(c, bit);
}

// The parameters are numbered from 0 in the order given, so each caller's list has to match the
// layout of its news type. Without a news object or a club the call does nothing, which lets the
// money code run regardless.
void post_news(int type, const CLUB* club, std::initializer_list<int32_t> params, bool whole_nation = false) {
  if (!news || !club) return;
  NEWS_ITEM item(type, 0);
  int i = 0;
  for (int32_t p : params) item.set_param(i++, p);
  // A club of no nation tells its own manager alone.
  if (whole_nation && nation_of(club)) news->add_for_nation(&item, nation_of(club));
  else news->add_for_club(&item, club);
}
}  // namespace

void set_finance_board_link(const FINANCE_BOARD_LINK& link) { g_link = link; }

// Returns the stored figure without a sign: costs are kept as positive amounts, and only net()
// turns them negative. The width test must stay the same as the one in add_to.
int64_t FINANCE_TOTALS::item(FINANCE_ITEM which) const {
  const unsigned char* at = reinterpret_cast<const unsigned char*>(this) + which;
  if (which < ITEM_OTHER_EXPENDITURE) {
    int64_t v;
    std::memcpy(&v, at, sizeof v);
    return v;
  }
  int32_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

int64_t FINANCE_TOTALS::net() const {
  int64_t sum = 0;
  // Walks the whole struct by byte offset, 8 at a time up to ITEM_OTHER_EXPENDITURE and 4 after
  // it. This holds only while FINANCE_TOTALS is made of items alone, without padding or other
  // fields, since every step is read as money.
  for (int at = 0; at < static_cast<int>(sizeof(FINANCE_TOTALS)); at += at < ITEM_OTHER_EXPENDITURE ? 8 : 4) {
    const auto which = static_cast<FINANCE_ITEM>(at);
    sum += is_income(which) ? item(which) : -item(which);
  }
  return sum;
}

void create_finance(const char* save_path) {
  destroy_finance();
  finance = new FINANCE(save_path);
}

void destroy_finance() {
  delete finance;
  finance = nullptr;
}

// A save that cannot be loaded falls through to fresh books. Record i belongs to club index i, and
// record_at, load_member and the daily loops all rely on that.
FINANCE::FINANCE(const char* save_path) {
  if (save_path && load_from_disk(save_path)) return;
  records_.assign(static_cast<std::size_t>(db_club_count > 0 ? db_club_count : 0), CLUB_FINANCE{});
  for (std::size_t i = 0; i < records_.size(); ++i) {
    std::memset(&records_[i], 0, sizeof records_[i]);
    records_[i].club = static_cast<int32_t>(i);
    records_[i].init(club_at(static_cast<int32_t>(i)));
  }
}

// Reads into a separate vector and moves it into records_ only after every record has passed, so a
// rejected save leaves the present books untouched. The size must match the club count exactly,
// which turns away a save made with another database size.
int FINANCE::load_member(const uint8_t* data, std::size_t size) {
  auto fail = [](int line) {
    report_failure(kSource, line, FINANCE_MEMBER);
    return 0;
  };
  const std::size_t n = static_cast<std::size_t>(std::max(db_club_count, 0));
  if ((!data && size) || size != n * sizeof(CLUB_FINANCE)) return fail(__LINE__);
  MEMBER_IN in{data, size};
  std::vector<CLUB_FINANCE> read(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (!in.take(&read[i], sizeof(CLUB_FINANCE))) return fail(__LINE__);
    const CLUB_FINANCE& r = read[i];
    // The ranges guard later arithmetic: the week selects an entry of an eight-entry table,
    // board_state steers board_review, and the share is taken off gate money. Writing the share
    // test as a negated range also rejects NaN, for which both comparisons are false.
    const float share = r.season_ticket_share;
    if (r.club != static_cast<int32_t>(i) || r.board_state < 0 || r.board_state > 2 || r.season_ticket_week < 0 ||
        r.season_ticket_week > 8 || !(share >= 0.0f && share <= 0.875f))
      return fail(__LINE__);
  }
  records_ = std::move(read);
  return 1;
}

std::size_t finance_member_most() { return static_cast<std::size_t>(std::max(db_club_count, 0)) * sizeof(CLUB_FINANCE); }

int FINANCE::load_from_disk(const char* save_path) {
  std::vector<uint8_t> bytes;
  if (!save_path || !zread_member(save_path, FINANCE_MEMBER, finance_member_most(), bytes)) {
    report_failure(kSource, __LINE__, FINANCE_MEMBER);
    return 0;
  }
  return load_member(bytes.data(), bytes.size());
}

// The records are stored as raw memory, so the layout of CLUB_FINANCE is the save format. Any
// change to its fields changes the size that load_member checks.
std::vector<uint8_t> FINANCE::member_bytes() const {
  std::vector<uint8_t> out(records_.size() * sizeof(CLUB_FINANCE));
  if (!out.empty()) std::memcpy(out.data(), records_.data(), out.size());
  return out;
}

int FINANCE::save_to_disk(const char* save_path) const {
  if (!save_path || !zwrite_member(save_path, FINANCE_MEMBER, 0, member_bytes())) {
    report_failure(kSource, __LINE__, FINANCE_MEMBER, FailureKind::save_game);
    return 0;
  }
  return 1;
}

void CLUB_FINANCE::init(const CLUB* owner) {
  // A record without its club would leave the world's money unaccounted for.
  if (!owner) fatal_failure(kSource, __LINE__);
  // Clearing first gives national teams a record of zeros with only the index set, since they
  // leave two lines below.
  std::memset(this, 0, sizeof *this);
  club = owner->id;
  if (is_national_team(owner)) return;
  // An amateur club that plays in a running competition turns semi-professional.
  if (owner->status == CLUB_AMATEUR && (comp_object(owner->division) || comp_object(owner->group)))
    const_cast<CLUB*>(owner)->status = CLUB_SEMI_PROFESSIONAL;
  season_ticket_share = 0.1f;
  const int64_t r = owner->reputation;
  const int32_t cash = owner->starting_cash;
  // One club's recorded cash stands whatever its reputation.
  const bool named_start = std::strncmp(owner->long_name, "Rushde", 6) == 0;
  // Recorded cash is believed only when it is not zero and is under one and a half times the
  // reputation squared, for example under 6,000,000 at reputation 2000. Anything else is replaced
  // by an estimate from the reputation.
  if ((cash != 0 && cash < 1.5 * static_cast<double>(r * r)) || named_start) {
    balance = cash + random_difference(cash / 10, cash / 10);
  } else {
    balance = balance_from_reputation(*owner);
  }
  // financial_status reads both club and balance, so it can only be asked once those are set. A
  // club that rents or is merely solvent starts with 10 points of arrears, a rich owner with 5 and
  // a poor one with 15.
  const int status = financial_status();
  maintenance_arrears = !owner->owns_stadium || status == 0 ? 10 : status > 0 ? 5 : 15;
  // sell_season_tickets raises the week before using it, so the first sale of a new game is made
  // at week 4, the week with the 0.5 share.
  season_ticket_week = 3;
}

int32_t CLUB_FINANCE::balance32() const { return saturate32(balance); }

// Books into the month and the season at once, so the two stay in step with the balance. A
// negative amount is accepted and lowers both, as happens when a match costs more than it takes.
// National teams have no money and are ignored.
void CLUB_FINANCE::book_income(FINANCE_ITEM item, int64_t amount) {
  if (is_national_team_index(club)) return;
  balance += amount;
  add_to(this_month, item, amount);
  add_to(this_season, item, amount);
}

// The totals record the cost as a positive figure while the balance falls. Callers pass what is to
// be paid, never a negated amount.
void CLUB_FINANCE::book_cost(FINANCE_ITEM item, int64_t amount) {
  if (is_national_team_index(club)) return;
  balance -= amount;
  add_to(this_month, item, amount);
  add_to(this_season, item, amount);
}

CLUB_FINANCE* FINANCE::record_at(int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(records_.size()) ? &records_[static_cast<std::size_t>(index)] : nullptr;
}

// A side linked to a parent and reported as not the first team is given the parent's record; any
// other club gets its own. Code that moves money should come through here, or a second side would
// build up a balance of its own.
CLUB_FINANCE* FINANCE::get_club_finance(const CLUB* club) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  int first_team = 1;
  const CLUB* parent = linked_club(club, &first_team, 1);
  return record_at(parent && first_team == 0 ? parent->id : club->id);
}

// Ignores the link to a first team, unlike get_club_finance, so it reaches the record of the club
// itself, where its own wage bill and ticket counters are kept.
CLUB_FINANCE* FINANCE::own_record(const CLUB* club) { return club ? record_at(club->id) : nullptr; }

// Runs from -2 (crisis) through 0 to 2 (rich), with limits that widen with reputation. At 6000 the
// limits are 40,000,000 for 2, 11,000,000 for 1, -2,250,000 for -1 and -11,500,000 for -2. The
// extreme is tested before the milder case on each side, since it also satisfies the milder test.
int CLUB_FINANCE::financial_status() const {
  const CLUB* c = club_at(club);
  if (!c || is_national_team(c)) return 0;
  const int64_t b = balance;
  const int64_t r = c->reputation;
  if (b > 5000 * r + 10000000) return 2;
  if (b > 1000 * r + 5000000) return 1;
  if (b < -(1500 * r + 2500000)) return -2;
  // The two formulas meet at reputation 5000, where both give -1,250,000, so there is no jump in
  // the limit between neighbouring clubs.
  if (r < 5000 ? b < -250 * r : b < 3750000 - 1000 * r) return -1;
  return 0;
}

// ---- Wage bill, wage ceilings and transfer funds ----

namespace {
constexpr int32_t kWagesSmall[22] = {4000,  5000,   6000,   7000,   8000,   10000,  14000,  18000,
                                     25000, 30000,  45000,  60000,  75000,  100000, 125000, 150000,
                                     200000, 250000, 300000, 350000, 400000, 475000};
constexpr int32_t kWagesMiddle[22] = {4000,   5000,   6000,   7000,   8000,   10000,  14000,  18000,
                                      30000,  60000,  90000,  125000, 150000, 175000, 200000, 250000,
                                      300000, 350000, 400000, 450000, 500000, 575000};
constexpr int32_t kWagesRich[22] = {5000,   6000,   7000,   8000,   10000,  14000,  18000,  30000,
                                    60000,  90000,  125000, 160000, 210000, 275000, 325000, 375000,
                                    450000, 525000, 600000, 700000, 825000, 950000};
constexpr int32_t kWagesTop[22] = {5000,   6000,   7000,   8000,    10000,  14000,  18000,  30000,
                                   60000,  92500,  130000, 160000, 225000,  300000, 375000, 450000,
                                   550000, 650000, 750000, 875000, 1000000, 1250000};
constexpr int32_t kWageFloors[22] = {250,  250,  300,   450,   600,   700,   800,   1000,  1500,  2500,  5000,
                                     8000, 12000, 15000, 18000, 20000, 22000, 24000, 25000, 27500, 30000, 32500};

const int32_t* wage_table(const CLUB* c) {
  // The tests run in order of nation, so a public company in Germany still gets the middle table.
  // Nations named nowhere end at the top table, and it is nation_wage_factor that brings their
  // figures down.
  if (!nation_of(c) || in_any(c, {idx::WALES, idx::REPUBLIC_OF_IRELAND, idx::NORTHERN_IRELAND, idx::AUSTRALIA}))
    return kWagesSmall;
  if (in_any(c, {idx::JAPAN, idx::SWEDEN, idx::CROATIA, idx::POLAND, idx::NORWAY, idx::UNITED_STATES, idx::PORTUGAL,
                 idx::DENMARK, idx::FINLAND, idx::SCOTLAND, idx::GERMANY}))
    return kWagesMiddle;
  if (is_plc(c) || in_nation(c, idx::FRANCE)) return kWagesRich;
  return kWagesTop;
}

// The nation's weight on wages: its strength by level, less for the top level's smaller
// football nations unless the club is far above their standard.
double nation_wage_factor(const CLUB* c, int d) {
  const NATION* n = nation_of(c);
  if (!n) return 0.25;
  const int s = n->strength;
  const int level = std::clamp<int>(n->nation_class, 1, 3);
  // Strength 15 gives 0.75 at level 1 and 0.375 at level 2. Levels 2 and 3 stop here; the nation
  // lists below only concern level 1.
  double v = s / (level * 20.0);
  if (level != 1) return v;
  // k is exactly 1 when d is ten times the strength, so the raised factors join the plain ones
  // without a step. With strength 12 and d 150, k is 1.25, and a Dutch club gets 0.8125 instead of
  // 0.65.
  const double k = d / static_cast<double>(std::max(s, 1)) * 0.1;
  const bool far_above = d > 10 * s;
  double e = 0.3;
  if (in_any(c, {idx::ENGLAND, idx::ITALY, idx::SPAIN, idx::JAPAN})) e = 1;
  else if (in_nation(c, idx::UNITED_STATES)) e = 0.75;
  else if (in_any(c, {idx::GERMANY, idx::FRANCE, idx::SCOTLAND, idx::HOLLAND})) e = far_above ? std::min(k * 0.65, 1.0) : 0.65;
  else if (in_any(c, {idx::BRAZIL, idx::ARGENTINA, idx::SWEDEN, idx::BELGIUM, idx::PORTUGAL}))
    e = far_above ? std::min(k * 0.55, 1.0) : 0.55;
  else if (in_any(c, {idx::DENMARK, idx::NORWAY, idx::FINLAND})) e = far_above ? std::min(k * 0.35, 0.75) : 0.35;
  else e = far_above ? std::min(k * 0.3, 1.0) : 0.3;
  return v * e;
}

// Professional clubs pay at least 250 (a small one little above 2,100), semi-professional
// ones three quarters.
double status_corrections(const CLUB* c, double g) {
  const int r = c->reputation;
  // Above the threshold of a small club only a fifth of the excess counts: 3,100 becomes 2,300 for
  // a professional one. A semi-professional club is cut to three quarters first, so 2,000 becomes
  // 1,500 and then 1,260.
  if (c->status == CLUB_PROFESSIONAL) {
    g = std::max(g, 250.0);
    if (r < 2250 && g > 2100) g = 2100 + (g - 2100) / 5;
  } else if (c->status == CLUB_SEMI_PROFESSIONAL) {
    g *= 0.75;
    if (r <= 2749 && g > 1200) g = 1200 + (g - 1200) / 5;
    g = std::max(g, 150.0);
  }
  return g;
}

// A negative contract wage means that the contract names none and the person's own wage applies.
// No contract at all costs nothing.
int32_t contract_wage(const STAFF_CONTRACT* k, const STAFF* person) {
  if (!k) return 0;
  return k->wage >= 0 ? k->wage : (person ? person->wage : 0);
}
}  // namespace

// Rebuilds wage_bill, highest_wage and reference_wage from the squad, the staff lists and an
// estimate for what the records do not hold. Both totals are cleared first because the loops only
// add and raise. For a missing club the old reference wage is returned unchanged.
int32_t CLUB_FINANCE::update_wage_bill() {
  const CLUB* c = club_at(club);
  wage_bill = 0;
  highest_wage = 0;
  if (!c) return reference_wage;
  int64_t bill = 0;
  int filled = 0;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    const STAFF* p = staff_at(c->squad[i]);
    if (!p) continue;
    ++filled;
    if (!contract_manager) continue;
    const STAFF_CONTRACT* k = contract_manager->get_contract_with_club(p, c);
    if (!k) continue;
    int64_t w = contract_wage(k, p);
    const STAFF_CONTRACT* loan = contract_manager->get_loan_contract(const_cast<STAFF*>(p));
    // A player lent out costs his club only the part the borrower does not pay: a contract of
    // 10,000 with a loan contract of 6,000 counts as 4,000. When the contract found here is itself
    // the loan, the club is the borrower and carries it whole.
    if (loan && loan != k && (k->type & 0x3F) != CONTRACT_LOAN) w -= contract_wage(loan, p);
    // std::max takes references, and the unary plus hands it a temporary copy instead of the field
    // itself.
    highest_wage = std::max<int32_t>(+highest_wage, saturate32(w));
    bill += w;
  }
  auto staff_list = [&](const LINK* list, int count) {
    for (int i = 0; i < count; ++i) {
      const STAFF* p = staff_at(list[i]);
      const STAFF_CONTRACT* k = p && contract_manager ? contract_manager->get_contract(p) : nullptr;
      if (!k) continue;
      const int32_t w = contract_wage(k, p);
      highest_wage = std::max(+highest_wage, w);
      bill += w;
    }
  };
  LINK coaches[5], scouts[7], physios[3];
  std::memcpy(coaches, c->coaches, sizeof coaches);
  std::memcpy(scouts, c->scouts, sizeof scouts);
  std::memcpy(physios, c->physios, sizeof physios);
  staff_list(coaches, 5);
  staff_list(scouts, 7);
  staff_list(physios, 3);
  const double r = c->reputation;
  double bill_d = static_cast<double>(bill);
  // A squad of fewer than 15 is filled up with imagined wages, so that a thinly recorded club does
  // not look cheap to run. A professional club of reputation 4000 with 10 players adds 5 × 1,425 =
  // 7,125 at nation level 1, and half of that at level 2.
  if (filled < 15) {
    double b = r <= 2250 ? r * 0.25 : r <= 4750 ? (r - 2250) * 0.5 + 550 : r - 1950;
    if (!is_professional(c)) b *= 0.5;
    const NATION* n = nation_of(c);
    b /= n ? std::clamp<int>(n->nation_class, 1, 3) : 1;
    bill_d += b * (15 - filled);
  }
  if (is_professional(c)) {
    if (in_any(c, {idx::ENGLAND, idx::ITALY}))
      bill_d += r * r * (r >= 5251 ? 0.001 : r <= 3250 ? 0.0006 : 0.0008);
    else
      bill_d += r * r * 0.0004;
  } else {
    bill_d += r * r * (r <= 3250 ? 0.0001 : 0.0002);
  }
  wage_bill = trunc32(bill_d);
  // Has to come last: with no person given, max_affordable_wage works from the wage_bill and
  // highest_wage just stored.
  reference_wage = max_affordable_wage(nullptr, 255);
  return reference_wage;
}

// Stops at the first national team index, since the ordinary clubs come before the national teams.
void FINANCE::update_all_wage_bills() {
  for (std::size_t i = 0; i < records_.size() && !is_national_team_index(static_cast<int32_t>(i)); ++i)
    records_[i].update_wage_bill();
}

// Has two uses. With no person it gives the club's general ceiling, which update_wage_bill keeps
// as reference_wage; with a person it gives the most the club would pay that one, and leans on the
// stored reference_wage and highest_wage. A stale wage bill therefore distorts both. Amateur clubs
// pay nothing.
int32_t CLUB_FINANCE::max_affordable_wage(const STAFF* person, int squad_status) const {
  const CLUB* c = club_at(club);
  if (!c || c->status == CLUB_AMATEUR) return 0;
  const bool national = is_national_team(c);
  const int status = financial_status();
  const double r = c->reputation;
  int d = c->reputation / 50;
  // Rich clubs of some standing are moved up the wage table: reputation 7000 gives d 140, status 1
  // makes it 145, and the row becomes 14.
  if (!national && status == 1 && r > 6250) d += 5;
  if (!national && status == 2 && r > 4750) d += 10;
  d = std::min(d, 210);
  const int row = std::clamp(d / 10, 0, 21);
  const double v = nation_wage_factor(c, d);
  if (!person) {
    const COMP_RECORD* div = division_of(c);
    double floor = 100;
    if (div) {
      const double D = div->reputation;
      const COMP_RECORD* prev = comp_at(c->previous_division);
      const double P = prev ? prev->reputation : 0;
      // A club that came down from a stronger division keeps a floor drawn from both. Division
      // reputation 10 alone gives 2,500 × v; with a former division of 12 it is 1.25 × (1,728 +
      // 1,000) = 3,410 × v.
      floor = P > D ? 1.25 * v * (P * P * P + D * D * D) : 2.5 * v * D * D * D;
      floor = std::max(floor, 200.0);
    }
    // The balance is turned into weekly money by the division by 52 on the next line. The divisor
    // (200 - d) / 10 is whole-number and reaches 0 from d 191 on, so it is held at 1 or more.
    const double t = std::trunc(static_cast<double>(balance) * 1.3) +
                     std::trunc(v * d * d * d / std::max((200 - d) / 10, 1));
    const double x = wage_table(c)[row] - (wage_bill - t / 52);
    // h says what the budget leaves after the present wage bill, and g below says how far the club
    // may go beyond its highest wage. The lower of the two decides, but never less than the
    // division's floor.
    double h = std::max(v * x, kWageFloors[row] * v);
    if (!national) {
      if (status == 1) h *= 1.05;
      if (status == 2) h *= 1.1;
      if (in_any(c, {idx::ITALY, idx::SPAIN}) && r > 7750) h *= is_plc(c) ? 1.05 : 1.05 * 1.05;
    }
    double g = v * r * r * 0.0001 + highest_wage;
    if (in_any(c, {idx::ENGLAND, idx::ITALY, idx::GERMANY, idx::FRANCE, idx::SPAIN}))
      g *= status == 1 ? 1.05 : status == 2 ? 1.1 : 1.0;
    g = status_corrections(c, g);
    g = std::max(g, floor + 100);
    return trunc32(std::max(std::min(g, h), floor));
  }
  // One person: capped by the club's level (twice it for a man of the club's own).
  const STAFF_CONTRACT* current = contract_manager ? contract_manager->get_contract_with_club(person, c) : nullptr;
  const bool at_club = person->club == c->id;
  const int32_t wage_now = at_club && current ? contract_wage(current, person) : person->wage;
  // A wage the person already earns here may lift the cap over the reference wage, up to twice it.
  // With a reference of 10,000, a present wage of 15,000 gives a cap of 15,000, while one of
  // 30,000 gives 20,000.
  double cap = at_club ? std::min<double>(wage_now, 2.0 * reference_wage) : reference_wage;
  cap = std::max<double>(cap, reference_wage);
  const PLAYER* play = player_data_of(person);
  if (!play) {
    const int job = person->club_job;
    cap = job == 8 ? 20000 : job == 9 ? 1500 : job == 10 ? 1000 : job >= 5 && job <= 7 ? 35000 : 750;
  }
  const bool looked_up = squad_status == -1;
  // -1 asks for the status in the contract. 255 stands for none: its 0x80 bit skips the
  // squad-status factors further down. The leading colons are needed because the parameter hides
  // the function of the same name.
  if (looked_up) squad_status = current ? ::squad_status(*current) : 255;
  double g = std::max(static_cast<double>(wage_now), r * r * 0.000025 + highest_wage);
  const int32_t a = ability_figure(play);
  const int status_now = squad_status & 0x7F;
  const bool regular = status_now == 1 || status_now == 2 || (status_now == 3 && a > 5250);
  if (play && in_any(c, {idx::ITALY, idx::ENGLAND, idx::GERMANY, idx::FRANCE, idx::SPAIN})) {
    // The market's own figure of the club's offers is not kept: its factor stays 1.
    if (is_listed_spanish_club(c)) g *= 1.05;
    // Only a contract of the club's own player that is looked up here and has fewer than 200 days
    // left counts as near its end. That switches the bonus from pure ability to ability and squad
    // status.
    const bool near = looked_up && at_club && current && current->end.days_between(current_date) < 200;
    if (r > 6250) g *= near ? (a >= 7251 ? 1.1 : regular ? 1.05 : 1) : a > 6750 ? 1.05 : 1;
    else if (r >= 4251) g *= near ? (a >= 6751 ? 1.05 : regular ? 1.02 : 1) : a > 7750 ? 1.02 : 1;
  }
  const NON_PLAYER* chair = chairman_record(c);
  const STAFF* chair_person = staff_at(c->chairman);
  if (play && chair && chair_person && r < a + 750) {
    const int m = chair_person->ambition;
    g = std::trunc((m * 0.01 + 0.9) * g);
    if (is_favourite_person(person, chair_person) || is_club_favoured_staff(person, c)) g = std::trunc((m * 0.01 + 1) * g);
    const STAFF* boss = manager_of(c);
    const NON_PLAYER* boss_np = non_player_data_of(boss);
    if (chair->business_acumen < 6)
      g *= boss && boss_np && boss->ambition >= 16 && boss_np->current_reputation >= 7251 ? 1.1 : 1.05;
    else if (chair->business_acumen > 15)
      g *= 0.95;
    if (!is_plc(c) && chair->resources > 15 && m > 15) g *= r < 2750 || a < 7250 ? 1.05 : r > 5749 ? 1.125 : 1.1;
  }
  // A star of a computer-run club is paid as a first choice.
  const bool star = a > 6750 && !is_human_managed_club(c, 1, 1, nullptr, nullptr);
  // Each status scales and then caps the offer. Status 2 lets a fifth of anything above 60,000
  // through, so 100,000 becomes 68,000. In cases 5 and 6 the two formulas meet at 3,200, giving
  // 1,920 and 1,600, so a small rise in g never lowers the result there.
  if (play && !(squad_status & 0x80)) {
    switch (squad_status) {
      case 1: g *= 1.25; break;
      case 2:
        if (star) g *= 1.25;
        else if (g > 60000) g = 60000 + (g - 60000) / 5;
        break;
      case 3: g = star ? g * 1.25 : std::min(g * 0.95, 45000.0); break;
      case 4: g = std::min(g * 0.75, 30000.0); break;
      case 5: g = std::min(g < 3201 ? g * 0.6 : (g - 3200) * 0.3 + 1920, 10000.0); break;
      case 6: g = std::min(g < 3201 ? g * 0.5 : (g - 3200) * 0.15 + 1600, 7500.0); break;
      default: break;
    }
  }
  if (play) g = status_corrections(c, g);
  g = std::max(g, 200.0);
  if (cap < 100) return 100;
  return trunc32(std::min(g, cap));
}

// Starts from a full wage for the job and scales it by nation, division and financial status. The
// reference wage is applied before the limits of each job, so the lower limits of jobs 5 to 8 can
// still lift the result above it.
int32_t CLUB_FINANCE::max_staff_wage(int job) const {
  const CLUB* c = club_at(club);
  if (!c || c->status == CLUB_AMATEUR) return 0;
  const double base = job >= 5 && job <= 7 ? 35000 : job == 8 ? 20000 : job == 9 ? 1500 : job == 10 ? 1000 : 750;
  double e = base;
  if (!is_national_team(c)) {
    const NATION* n = nation_of(c);
    if (!n) {
      e = base / 4;
    } else {
      const int s = n->strength;
      const int level = std::clamp<int>(n->nation_class, 1, 3);
      e = std::trunc(s / (level * 20.0) * base);
      if (level == 1 && !in_any(c, {idx::ENGLAND, idx::ITALY, idx::SPAIN, idx::JAPAN})) {
        const int d = c->reputation / 50;
        const double k = d / static_cast<double>(std::max(s, 1)) * 0.1;
        const bool below = s * 10 >= d;
        // Leaves wages up to the first figure alone and shrinks only what lies above. For a
        // Swedish club below its nation's standard, 26,250 becomes 1,250 + 25,000 × 0.75 = 20,000.
        auto compress = [&e](double from, double factor) {
          if (e > from) e = from + (e - from) * factor;
        };
        if (in_nation(c, idx::UNITED_STATES)) compress(1750, 0.75);
        else if (in_any(c, {idx::GERMANY, idx::FRANCE, idx::SCOTLAND, idx::HOLLAND}))
          compress(2500, below ? 0.75 : std::min(k * 0.75, 1.0));
        else if (in_any(c, {idx::SWEDEN, idx::DENMARK, idx::BELGIUM, idx::PORTUGAL}))
          compress(1250, below ? 0.75 : std::min(k * 0.75, 1.0));
        else
          compress(750, below ? 0.3 : std::min(k * 0.3, 1.0));
      }
      // A division reputation of 5 leaves the wage as it is, since 5 × 0.2 is 1; one of 10 doubles
      // it.
      if (const COMP_RECORD* div = division_of(c)) e = std::trunc(div->reputation * e * 0.2);
    }
    const int status = financial_status();
    e *= status == 1 ? 1.5 : status == 2 ? 2 : status == -2 ? 0.75 : status == -1 ? 0.95 : 1;
  }
  e = std::min<double>(e, reference_wage);
  switch (job) {
    case 5: e = std::clamp(e, 1750.0, 35000.0); break;
    case 6: case 7: e = std::clamp(e, 500.0, 20000.0); break;
    case 8: e = std::clamp(e, 250.0, 7500.0); break;
    case 9: e = std::min(e, 2000.0); break;
    case 10: e = std::min(e, 1500.0); break;
    default: e = std::min(e, 1000.0); break;
  }
  return trunc32(std::max(e, 125.0));
}

// The percentage is a change, so 10 gives 1.1 times the wage and -10 gives 0.9 times. It lasts
// until the next update_wage_bill, which works the figure out anew.
void CLUB_FINANCE::scale_reference_wage(int percent) { reference_wage = trunc32((percent + 100) * 0.01 * reference_wage); }

// Starts from the balance, takes off reserves for running costs and commitments, adds expected
// income, and then presses the sum between limits set by reputation, balance and nation. The order
// matters, since the later caps also cover what the earlier steps added. It reads this record
// only, without looking for a first team's purse.
int64_t CLUB_FINANCE::available_transfer_funds(const STAFF* person, int count_listed) const {
  const CLUB* c = club_at(club);
  if (!c) return 0;
  (void)person;
  double f = static_cast<double>(balance);
  if (count_listed && contract_manager) {
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
      const STAFF* p = staff_at(c->squad[i]);
      if (p && is_transfer_listed_by_club(p, c))
        f += static_cast<double>(contract_manager->get_asking_price(c, 0, p, 0, 0, 0));
    }
  }
  // A human manager's agreed future transfers and open contract offers are his club's
  // commitments.
  double committed_wages = 0, committed_fees = 0;
  if (is_human_managed_club(c, 1, 1, nullptr, nullptr)) {
    std::vector<int32_t> counted;
    for (const FUTURE_TRANSFER& t : get_club_future_transfer_list(c)) {
      if (t.outgoing) {
        const int32_t who = t.person;
        // Only stages 3 to 6 of a sale count, and each person once, because one player may appear
        // in several entries of the list.
        if (t.stage < 3 || t.stage > 6 || std::find(counted.begin(), counted.end(), who) != counted.end()) continue;
        counted.push_back(who);
        committed_fees -= static_cast<double>(t.fee);
        const STAFF* leaving = staff_at(t.person);
        const STAFF_CONTRACT* k = leaving && contract_manager ? contract_manager->get_contract_with_club(leaving, c) : nullptr;
        committed_wages -= contract_wage(k, leaving);
      } else if (!person || t.person != person->id) {
        // An incoming transfer of the person being asked about is left out, so that the fee for
        // him is not held against the funds meant to buy him.
        committed_fees += static_cast<double>(t.fee);
      }
    }
    if (contract_manager)
      for (const CONTRACT_OFFER& o : contract_manager->get_current_contract_offers(c)) {
        if (o.kind == CONTRACT_OFFER_ENDED) continue;
        const STAFF* offered = staff_at(o.terms.person);
        const STAFF_CONTRACT* k = offered ? contract_manager->get_contract(offered) : nullptr;
        // A new offer to the club's own man commits only the difference from what he earns now;
        // for anyone else the whole wage is new.
        committed_wages += o.terms.wage - (k && k->club == c->id ? contract_wage(k, offered) : 0);
        committed_fees += static_cast<double>(o.terms.signing_fee);
      }
  }
  // A club whose division is not running gets its balance plus asking prices, with none of the
  // reserves or limits below. The result can be negative here, unlike the one at the end.
  if (!running_division(c)) return static_cast<int64_t>(f);
  const double r = c->reputation;
  const NON_PLAYER* chair = chairman_record(c);
  const STAFF* chair_person = staff_at(c->chairman);
  // a is the number of weeks' wages the board holds back. A chairman with acumen 10 gives 16, the
  // same as having none, and ambition 18 takes off 3. At 16, a weekly bill of 100,000 reserves
  // 1,600,000.
  double a = 16;
  if (chair) {
    a = chair->business_acumen + 6;
    if (chair_person && chair_person->ambition >= 16) a -= chair_person->ambition - 15;
  }
  if (in_nation(c, idx::GERMANY)) a += 5;
  f -= std::trunc(a * (committed_wages + wage_bill - weekly_instalments * 2.0 / 3.0));
  const STADIUM* st = stadium_of(c);
  double ground = a * 2500;
  if (st) {
    const double cap = st->capacity;
    if (!c->owns_stadium) ground = 2 * a * cap;
    else ground = a * cap * (r >= 5751 ? 1.25 : r >= 4251 ? 1.15 : r > 1250 && is_professional(c) ? 1.05 : 1);
  }
  const int fl = c->youth_facilities;
  const double y = fl > 15 ? a * (fl - 12) * 2000 : fl > 5 ? a * (fl - 2) * 500 : a * fl * 200;
  f -= std::trunc(ground + y * 0.25);
  f += std::trunc(a * r * c->average_attendance * (r >= 4000 ? 0.001 : 0.0005)) - a * r;
  const COMP_RECORD* div = division_of(c);
  const double D = div ? div->reputation : 0;
  f += D * D * (in_any(c, {idx::ENGLAND, idx::ITALY, idx::SPAIN}) ? 5000 : in_any(c, {idx::GERMANY, idx::FRANCE}) ? 2500 : 750);
  f += std::trunc(r * r * a * (c->owns_stadium ? 0.001 : 0.0005));
  if (is_professional(c) && c->european_comp >= 0 && nation_of(c)) {
    const double e = r * 300;
    if (in_any(c, {idx::ENGLAND, idx::GERMANY, idx::ITALY, idx::FRANCE, idx::SCOTLAND, idx::SPAIN})) f += e;
    else if (in_any(c, {idx::HOLLAND, idx::SWEDEN, idx::BELGIUM, idx::PORTUGAL})) f += e * 0.65;
    else if (in_any(c, {idx::DENMARK, idx::NORWAY})) f += e * 0.35;
    else f += e * 0.5;
  }
  // The first 8,000,000 of net spending in a season is free; only the excess reduces the funds.
  // Floors at zero keep agreed sales from adding money before it has arrived.
  const double spent = static_cast<double>(this_season.players_bought - this_season.players_sold) - 8000000;
  const double l = std::max(spent, 0.0) + std::max(committed_fees, 0.0);
  f -= l;
  const double q = static_cast<double>(balance) * 0.1;
  if (f >= q) {
    double k = r * r / 2;
    const NON_PLAYER* boss = non_player_data_of(manager_of(c));
    // A manager less known than his club is trusted with less, by the square of the ratio: 4500
    // against 6000 gives 0.75 and leaves 56 percent. The ratio stops at one half, so at least a
    // quarter remains.
    if (boss && boss->current_reputation < r && r > 0) {
      const double m = std::max(boss->current_reputation / r, 0.5);
      k *= m * m;
    }
    const bool german_like = in_nation(c, idx::GERMANY) || !nation_of(c);
    k = std::min(k, static_cast<double>(balance) - (german_like ? 15000000 : 10000000));
    if (is_plc(c) || !nation_of(c) ||
        in_any(c, {idx::SWEDEN, idx::NORWAY, idx::UNITED_STATES, idx::PORTUGAL, idx::DENMARK, idx::FINLAND,
                   idx::SCOTLAND, idx::GERMANY}))
      k = std::min(k, (german_like ? 35000000 : 40000000) - l);
    k = std::max(k, 50000.0);
    // Above the limit only a tenth counts: funds of 20,000,000 against a limit of 10,000,000
    // become 11,000,000.
    if (f > k) f = k + (f - k) * 0.1;
  } else {
    // When the reserves have eaten up the funds, a tenth of the balance is still offered. With a
    // debt that tenth is negative, and the floor at zero further down catches it.
    f = std::min(q, 2500000.0);
  }
  if (r > 5000) {
    // Guarantees clubs above reputation 5000 a minimum. Reputation 6000 in a division of 17 gives
    // 200,000 × 17 / 17 = 200,000, and a smaller result is raised to 50,000.
    const double s = std::trunc((r * 200 - 1000000) * D / 17);
    if (f < s) f = s < 50000 ? 50000 : s;
  }
  // The hook's amount is added before the cap for small clubs, the floor at zero and the cuts by
  // nation, so it is subject to them all.
  if (g_link.funds_adjustment) f += static_cast<double>(g_link.funds_adjustment(c));
  if (r < 3500) f = std::min(f, r * (is_professional(c) ? 500 : 250));
  f = std::max(f, 0.0);
  if (in_any(c, {idx::SWEDEN, idx::NORWAY, idx::DENMARK, idx::WALES, idx::UNITED_STATES, idx::FINLAND,
                 idx::REPUBLIC_OF_IRELAND, idx::NORTHERN_IRELAND, idx::ARGENTINA})) {
    f /= 2;
    if (f > 2500000) f = 2500000 + (f - 2500000) * 0.1;
  } else if (in_nation(c, idx::BRAZIL) && f > 2500000) {
    f = 2500000 + (f - 2500000) * 0.25;
  }
  return static_cast<int64_t>(f);
}

// ---- Match income and the finance calendar ----

bool FINANCE::is_full_finance(const CLUB* c) {
  // Decides which clubs get the full weekly and monthly books; daily_update merely holds the
  // others inside a band. In a nation that is played every real division counts, elsewhere only
  // clubs from reputation 5000.
  const NATION* n = nation_of(c);
  if (!n || !division_of(c)) return false;
  if (nation_is_played(*n)) return c->division != idx::A_LOWER_DIVISION;
  return c->reputation >= 5000;
}

int32_t FINANCE::gate_receipts(const FIXTURE* fixture, int32_t attendance) const {
  if (!fixture) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const CLUB* home = fixture->home();
  const CLUB* away = fixture->away();
  if (!home || !away || is_national_team(home) || is_national_team(away)) return 0;
  const COMP_RECORD* comp = fixture->comp();
  const double a = attendance;
  // A neutral ground has no home club to price from, so the competition sets the rate and the
  // nation and club factors are passed over.
  if (fixture->neutral && comp) return trunc32(a * (comp->reputation + 8));
  const int r = home->reputation / 500;
  double g;
  if (!comp || fixture->kind == FIXTURE_KIND_FRIENDLY) {
    g = std::trunc(r * 0.5 * a);
  } else {
    g = a * (r + (is_professional(home) || is_professional(away) ? 4 : 3));
    if (fixture->comp_id == home->division) {
      // Season ticket holders have already paid in sell_season_tickets, so their share comes off
      // league gates only. A crowd of 10,000 at a professional club of reputation 6000 makes
      // 10,000 × 16 = 160,000, and a share of 0.25 leaves 120,000. The cast is needed because
      // get_club_finance is not const.
      const CLUB_FINANCE* own = const_cast<FINANCE*>(this)->get_club_finance(home);
      const double share = own ? own->season_ticket_share : 0.0;
      g = std::trunc(g - g * share);
    }
  }
  const int64_t by_nation = by_level(home, static_cast<int64_t>(g), 4, 10);
  return trunc32(club_money_factor(home, by_nation));
}

// Books the television money and the gate of one match after its costs. The gate comes from the
// match record and already carries its nation's factor, so the divisions by level below touch only
// the other amounts.
void FINANCE::match_income(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record) {
    report_failure(kSource, __LINE__);
    return;
  }
  const CLUB* home = fixture->home();
  const CLUB* away = fixture->away();
  if (!home || !away || is_national_team(home) || is_national_team(away)) return;
  // The warm-up before the chosen start keeps its gates with the matches but books nothing.
  if (current_date.is_before(game_start_date)) return;
  CLUB_FINANCE* h = get_club_finance(home);
  CLUB_FINANCE* w = get_club_finance(away);
  if (!h || !w) return;
  ++matches_booked_;
  const double a = record->attendance;
  const int64_t gate = record->gate_receipts;
  const bool pro = is_professional(home) || is_professional(away);
  // c is the crowd's extra spending, d a cost for each visitor and f the cost of staging the
  // match.
  int64_t c = static_cast<int64_t>(1.75 * a);
  int64_t d;
  if (pro) {
    d = static_cast<int64_t>(a * (a > 20000 ? 0.65 : a > 10000 ? 0.6 : a > 5000 ? 0.55 : 0.5));
    if (fixture->rules & FIXTURE_RULE_COST_FLOOR) d = std::max<int64_t>(d, 500);
  } else {
    d = static_cast<int64_t>(a * 0.25);
  }
  const int rh = home->reputation;
  int64_t f;
  if (is_professional(home)) {
    f = rh ? get_random(200) + static_cast<int64_t>(rh * 0.5) + static_cast<int64_t>(a * 1.25) + 300
           : get_random(400) + static_cast<int64_t>(a * 1.25) + 600;
  } else if (rh) {
    // The first draw is stored in its own statement because C++ leaves the order of operands in a
    // sum open. The two draws have different ranges, so the results would otherwise depend on the
    // compiler.
    const int64_t first = get_random(static_cast<int32_t>(rh * 0.25));
    f = first + get_random(250) + static_cast<int64_t>(a);
  } else {
    const int64_t first = get_random(250);
    f = first + get_random(250) + static_cast<int64_t>(a);
  }
  const COMP_RECORD* comp = fixture->comp();
  const int comp_rep = std::max<int>(comp ? comp->reputation : 0, 5);
  int64_t t = 0;
  switch (static_cast<int8_t>(fixture->broadcast)) {
    case -1: t = 0; break;
    case 0: t = 25000; break;
    case 1: t = 75000; break;
    case 2: t = 125000; break;
    default: {
      const int both = home->reputation + away->reputation;
      if (fixture->kind == 4) t = 1250 * comp_rep;
      else if (fixture->kind == 6) t = 6250 * comp_rep;
      else if (fixture->kind == 7 || fixture->kind == 8) t = both > 10000 ? 125000 : both <= 7500 ? 25000 : 75000;
    }
  }
  const int level = nation_level(home);
  if (level == 2) {
    t /= 5, f /= 2, d /= 4, c /= 2;
  } else if (level == 3) {
    t /= 10, f /= 10, d /= 15, c /= 10;
  }
  if (in_any(home, {idx::WALES, idx::REPUBLIC_OF_IRELAND, idx::NORTHERN_IRELAND})) t /= 5, f /= 2, d /= 4, c /= 2;
  // May be negative for a small crowd, since f holds a fixed part. It is booked as it stands, so
  // such a match costs the club money under gate receipts.
  const int64_t net = c + gate - f - d;
  // Cup, friendly and neutral matches are shared evenly. In a league match the home club keeps the
  // whole net gate and three quarters of the television money, and it alone pays for the wear on
  // its ground.
  if (fixture->neutral || fixture->comp_id != home->division) {
    h->book_income(ITEM_TV_REVENUE, static_cast<int64_t>(t * 0.5));
    w->book_income(ITEM_TV_REVENUE, static_cast<int64_t>(t * 0.5));
    h->book_income(ITEM_GATE_RECEIPTS, net / 2);
    w->book_income(ITEM_GATE_RECEIPTS, net / 2);
    return;
  }
  h->book_income(ITEM_TV_REVENUE, static_cast<int64_t>(t * 0.75));
  w->book_income(ITEM_TV_REVENUE, static_cast<int64_t>(t * 0.25));
  h->book_income(ITEM_GATE_RECEIPTS, net);
  const STADIUM* st = fixture->stadium() ? fixture->stadium() : stadium_of(home);
  if (home->owns_stadium && st)
    h->book_cost(ITEM_GROUND_MAINTENANCE, static_cast<int64_t>(((get_random(15) + 1) * 0.01 + 0.85) * st->capacity));
}

void FINANCE::relocate(int32_t club_index, const char* stadium_prefix, int32_t min_capacity) {
  CLUB* c = club_at(club_index);
  if (!c) return;
  STADIUM* to = nullptr;
  for (int32_t i = 0; i < db_stadium_count && !to; ++i) {
    STADIUM* s = stadium_at(i);
    // Only the first six characters of the prefix are compared, so a longer name has no more
    // effect than its beginning. The capacity must lie above the given minimum, and the first
    // match wins.
    if (s && s->capacity > min_capacity && std::strncmp(s->name, stadium_prefix, 6) == 0) to = s;
  }
  // A club that already plays there is left alone, so calling this again changes nothing.
  if (!to || c->stadium == to->id) return;
  c->stadium = to->id;
  c->owns_stadium = 1;
  const int r = c->reputation;
  const int32_t avg = c->average_attendance;
  if (club_index == idx::BRIGHTON_AND_HOVE_ALBION) {
    c->average_attendance = r <= 1500 ? std::max(avg, 4500) + 1250 : r <= 3000 ? std::max(avg, 5750) + 1750 : std::max(avg, 9750) + 2750;
    c->minimum_attendance = 3750;
    c->maximum_attendance = 30000;
  } else {
    c->average_attendance = r <= 5250 ? std::max(avg, 9000) + 1750 : r <= 6500 ? std::max(avg, 10000) + 2500 : std::max(avg, 10000) + 5000;
    c->minimum_attendance = 4250;
    c->maximum_attendance = 35000;
  }
  post_news(NEWS_RELOCATION, c, {c->id, to->city, to->id});
  if (!fixture_manager) return;
  LLIST found;
  found.init();
  const DATE today = current_date;
  fixture_manager->get_fixtures_between(today.get_day_of_year(), today.get_year(), 200, today.get_year() + 1, c->id,
                                        &found, -1, -2, -1);
  for (LLIST_NODE* n = found.first; n; n = n->next) {
    FIXTURE moved;
    // Works on a copy: the fixture is taken out as it was stored and put back with the new
    // stadium. When the removal fails nothing is appended, since that would leave the match in the
    // calendar twice.
    std::memcpy(&moved, n->data, sizeof moved);
    if (moved.home_id != c->id || moved.is_played()) continue;
    if (!fixture_manager->remove_fixture(&moved)) continue;
    moved.stadium_id = to->id;
    fixture_manager->append_fixture(&moved);
  }
  found.clear();
}

void FINANCE::hold_background_balance(CLUB_FINANCE& record, const CLUB& c) {
  const int64_t b = record.balance;
  int64_t to = b;
  if (c.status == CLUB_SEMI_PROFESSIONAL) {
    const int64_t limit = c.reputation <= 2500 ? 25000 : 250000;
    to = std::clamp(b, -limit, limit);
  } else if (c.status == CLUB_AMATEUR) {
    to = std::clamp<int64_t>(b, -10000, 10000);
  } else if (b < -2250000) {
    // Beyond the band of 2,250,000 the balance is usually held at the edge, and on one draw in
    // five it swings to a small sum of the opposite sign. An edge value itself is inside the band,
    // so it is not drawn for again the next day.
    to = get_random(5) < 4 ? -2250000 : 175000;
  } else if (b > 2250000) {
    to = get_random(5) < 4 ? 2250000 : -175000;
  }
  // The band is kept through the books, so that balance and totals agree.
  if (to > b) record.book_income(ITEM_OTHER_INCOME, to - b);
  if (to < b) record.book_cost(ITEM_OTHER_EXPENDITURE, b - to);
}

void FINANCE::sell_merchandise(const CLUB* club) {
  CLUB_FINANCE* purse = get_club_finance(club);
  if (!purse) return;
  const double r = club->reputation;
  const double v = club->average_attendance;
  double rate;
  if (const NON_PLAYER* chair = chairman_record(club)) {
    double c = r + chair->business_acumen * 25;
    // The effective figure is reputation plus 25 for each point of acumen, cut by a third or so
    // for a tenant. Reputation 6000, acumen 10 and a crowd of 20,000 give 6,250, the top rate, and
    // 69,000 for the week before the draw.
    if (!club->owns_stadium) c *= 0.65;
    rate = c <= 4000 ? 0.000125 : c <= 5500 ? 0.000375 : 0.000575;
  } else {
    const bool japan = in_nation(club, idx::JAPAN);
    if (r < 5251) rate = r <= 3750 ? (japan ? 0.000375 : 0.000125) : (japan ? 0.000575 : 0.000375);
    else rate = japan ? 0.000675 : 0.000575;
  }
  const double value = std::trunc(r * v * rate);
  purse->book_income(ITEM_MERCHANDISING, static_cast<int64_t>(value * (get_random(11) + 95) * 0.01));
}

// Returns the days until the next season start while sales are open, or 0. The flag behind
// first_season is set even when the window is closed. It is true once the starting year of the
// game is past, or from 2001 for nations with a season over two years.
int FINANCE::season_ticket_days(const CLUB* club, int* first_season) const {
  if (first_season) *first_season = 0;
  const int k = get_club_key_nation_index(club);
  if (k < 0 || k >= KEY_NATION_GROUPS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const KEY_NATION& e = key_nations[k];
  const DATE today = current_date;
  // The next start of the season: one rule for every start month, the window open while
  // it is less than three calendar months ahead (across the year's end too).
  DATE next(e.start_day, e.start_month, today.get_year(), -1);
  if (!next.is_after(today)) next = DATE(e.start_day, e.start_month, today.get_year() + 1, -1);
  const int months_ahead = (e.start_month - today.get_month() + 12) % 12;
  const int32_t days = next.days_between(today);
  if (first_season)
    *first_season = e.two_year_season ? today.get_year() >= 2001 : today.get_year() > game_start_date.get_year();
  // The month difference is taken modulo 12 to work across the new year: a January start seen from
  // November gives (1 - 11 + 12) % 12 = 2, which is open. From October it gives 3, which is
  // closed.
  return months_ahead <= 2 && days > 0 && days <= 93 ? days : 0;
}

// Sells one instalment towards a target taken from reputation, confidence and average crowd. With
// credit 0 the tickets still count and the share still lowers league gates, but no ticket income
// is booked; only the merchandise is.
void CLUB_FINANCE::sell_season_tickets(int credit) {
  CLUB* c = club_at(club);
  if (!c || is_national_team(c)) return;
  STADIUM* st = stadium_of(c);
  const double r = c->reputation;
  if (st && st->capacity < 1500) st->capacity = std::max(static_cast<int32_t>(r * 2.5), 1500);
  const double p = confidence_of(c);
  const double e = std::trunc(std::max(r * 0.00025, 0.5) * std::trunc(std::max(p * 0.0001, 0.15) * c->average_attendance));
  // At most seven eighths of the ground may be sold, the same 0.875 that load_member accepts as
  // the largest share.
  const double k = st ? st->capacity * 0.875 : 1250;
  const int32_t target = trunc32(std::min(e, k));
  if (target == 0 || season_tickets_sold >= target) return;
  static constexpr double kWeekShare[8] = {0.2, 0.15, 0.1, 0.5, 0.2, 0.1, 0.05, 0.01};
  // The week goes up before it serves as an index and stops at 8, so the index stays from 0 to 7.
  // Once the target is reached the function has already left, and the week no longer moves.
  season_ticket_week = static_cast<int8_t>(std::min(season_ticket_week + 1, 8));
  const double w = kWeekShare[season_ticket_week - 1];
  // Each week sells a part of what is still open, not of the whole target. With a target of 15,000
  // and nothing sold, week 1 aims at 3,000; at reputation 6000 each costs (12 + 4) × 20 = 320.
  const int32_t n = trunc32(std::trunc((target - season_tickets_sold) * w) * (get_random(11) + 95) / 100);
  season_tickets_sold += n;
  int64_t v = static_cast<int64_t>(n) * trunc32((r * 0.002 + 4) * 20);
  season_ticket_share = static_cast<float>(std::min(season_tickets_sold / k, 0.875));
  v = static_cast<int64_t>(club_money_factor(c, by_level(c, v, 4, 10)));
  // The counters stay on this record while the money goes to the purse, which for a second side is
  // its first team's.
  CLUB_FINANCE* purse = finance ? finance->get_club_finance(c) : this;
  if (!purse) purse = this;
  if (credit) purse->book_income(ITEM_SEASON_TICKETS, v);
  const int32_t ri = c->reputation;
  const int32_t first = get_random(ri);
  const double extra = ((first + get_random(ri) + 1) * 0.001 + 1) * n;
  purse->book_income(ITEM_MERCHANDISING, static_cast<int64_t>(extra));
}

void FINANCE::daily_update(const DATE& date) {
  if (date.is_before(game_start_date)) return;
  if (date.same_day_as(DATE(16, 5, 2001, -1))) {
    if (club_at(idx::BRIGHTON_AND_HOVE_ALBION)) relocate(idx::BRIGHTON_AND_HOVE_ALBION, "Falmer", -1);
    if (club_at(idx::SOUTHAMPTON)) relocate(idx::SOUTHAMPTON, "St. Mary's", 10000);
  }
  const bool sunday = date.get_weekday() == 6;
  const bool month_ends = date.add_days(1).get_month() != date.get_month();
  const int32_t n = static_cast<int32_t>(records_.size());
  for (int32_t i = 0; i < n; ++i) {
    CLUB* c = club_at(i);
    // The ordinary clubs come first, so the first national team ends the loop.
    if (!c || is_national_team(c)) break;
    if (!nation_of(c)) continue;
    CLUB_FINANCE* purse = get_club_finance(c);
    if (!purse) continue;
    if (!is_full_finance(c)) {
      // A second side's band would hold its first team's purse, which its own visit keeps.
      if (purse == &records_[static_cast<std::size_t>(i)]) hold_background_balance(*purse, *c);
      continue;
    }
    if (sunday) {
      CLUB_FINANCE& own = records_[static_cast<std::size_t>(i)];
      // The bill is renewed right before it is paid, so signings and departures of the week are in
      // it. It is computed on the club's own record and paid from the purse.
      own.update_wage_bill();
      purse->book_cost(ITEM_WAGES, own.wage_bill);
      sell_merchandise(c);
      int first = 0;
      if (season_ticket_days(c, &first) > 0) {
        own.sell_season_tickets(first);
      } else {
        // Outside the window the counters are reset, so the next sale starts again at week 1. The
        // season ticket share is kept, because the league gates still need it all season.
        own.season_tickets_sold = 0;
        own.season_ticket_week = 0;
      }
    }
  }
  // A second pass, so that the wages and sales of all sides are in before any month is closed. In
  // a single pass a first team with a lower index would close its month before its second side had
  // booked. Only clubs that own their purse are visited, so no purse is closed twice.
  for (int32_t i = 0; i < n; ++i) {
    CLUB* c = club_at(i);
    if (!c || is_national_team(c)) break;
    if (!nation_of(c) || !is_full_finance(c) || get_club_finance(c) != &records_[static_cast<std::size_t>(i)]) continue;
    if (month_ends) {
      close_month(c);
    } else if (records_[static_cast<std::size_t>(i)].board_state == 1 || records_[static_cast<std::size_t>(i)].board_state == 2) {
      // On other days a club in trouble is reviewed too, but the board may act only on a draw of
      // zero. Reputation 6000 gives a range of 20, and the range never falls below 10.
      board_review(c, get_random(std::max((11000 - c->reputation) / 250, 10)) == 0);
    }
  }
}

// The steps build on each other: interest is taken after the ground costs, the cover for missing
// gates after all running items, and the board judges the result. What the board pays still
// belongs to the month being closed, as the totals are moved only at the end.
void FINANCE::close_month(CLUB* club) {
  CLUB_FINANCE* purse = get_club_finance(club);
  if (!purse) return;
  const double r = club->reputation;
  if (purse->financial_status() == -2) {
    const int32_t draw = get_random(20000);
    if (draw < get_random(club->reputation)) {
      if (media) media->finance_expose_story(club);
      unsettle_players(club);
    }
  }
  const STADIUM* st = stadium_of(club);
  if (st) {
    if (st->retractable_roof) purse->book_cost(ITEM_GROUND_MAINTENANCE, 12500);
    if (st->undersoil_heating) purse->book_cost(ITEM_GROUND_MAINTENANCE, r <= 4500 ? 7500 : 12500);
  }
  const int level = club->youth_facilities;
  // The cost climbs in three slopes: level 5 costs 2,000, level 15 costs 13,000 and level 16 costs
  // 16,000. Level 20 costs 32,000, or 40,000 from reputation 6250.
  const int64_t training = level <= 5 ? level * 400 : level <= 15 ? level * 1000 - 2000
                           : level == 20 && r >= 6250 ? 40000 : level * 4000 - 48000;
  purse->book_cost(ITEM_GROUND_MAINTENANCE, training);
  const int64_t b = purse->balance;
  // Debt costs 1.2 percent a month and savings earn 0.25 percent, so -1,000,000 costs 12,000 while
  // +1,000,000 brings 2,500.
  if (b <= 0) purse->book_cost(ITEM_INTEREST_PAID, static_cast<int64_t>(-static_cast<double>(b) * 0.012));
  else purse->book_income(ITEM_INTEREST_RECEIVED, static_cast<int64_t>(static_cast<double>(b) * 0.0025));
  const NON_PLAYER* chair = chairman_record(club);
  const int acumen = chair ? chair->business_acumen : 0;
  // A chairman with more acumen narrows this draw and makes the doubling below less likely, and
  // his side income further on has a wider range.
  double x = (get_random(chair ? 310 - 10 * acumen : 150) + 1) * 0.01 + 1.5;
  if (get_random(chair ? acumen + 1 : 11) == 0) x *= 2;
  purse->book_cost(ITEM_OTHER_EXPENDITURE,
                   static_cast<int64_t>(is_professional(club) ? x * (r + 125) : x * (r + 50) * 0.25));
  const double y = (get_random(chair ? 10 * acumen : 100) + 1) * 0.01 + 1.5;
  purse->book_income(ITEM_OTHER_INCOME, static_cast<int64_t>(is_professional(club) && r > 4999 ? y * (r + 50)
                                                                                       : y * (r * r * 0.0002 + 50)));
  if (is_plc(club)) {
    const double z = (get_random(100) + 1) * 0.01 + 0.75;
    purse->book_income(ITEM_INVESTMENTS, static_cast<int64_t>(r <= 5000 ? z * (r * r * 0.0002 + 50) : z * r));
  }
  double o, v;
  if (is_professional(club)) {
    o = 0.75;
    if (!st) {
      v = 2500;
    } else if (club->owns_stadium) {
      v = st->capacity * (purse->board_state == 1 ? 0.725 : 0.775);
      if (in_nation(club, idx::GERMANY)) v *= 0.8;
      v *= r > 7250 ? 1.35 : r > 5750 ? 1.25 : r > 4250 ? 1.15 : r > 1250 ? 1.05 : 1;
    } else {
      v = st->capacity * 1.5;
    }
  } else {
    o = 0.6;
    v = !st ? 1000 : club->owns_stadium ? st->capacity * (purse->board_state == 1 ? 0.45 : 0.5) : st->capacity;
    // Upkeep above 750 counts only a tenth: an owned ground of 3,000 gives 1,500 and then 825.
    if (v > 750) v = 750 + (v - 750) * 0.1;
  }
  purse->book_cost(ITEM_GROUND_MAINTENANCE, static_cast<int64_t>(((get_random(25) + 1) * 0.01 + o) * v));
  // A division the game does not play has no gates of its own to book: its takings are held
  // to what the club's month cost it, so that its money moves only by the fees, prizes and
  // board money it deals in (a fixed estimate from the crowd piled money up at the big clubs
  // of the nations not played, whose wages it far outran). A month whose season tickets and
  // sales outran its costs spends the rest on its running: a gate is never below nothing.
  if (!running_division(club)) {
    const int64_t cover = -running_net(purse->this_month);
    if (cover > 0) purse->book_income(ITEM_GATE_RECEIPTS, cover);
    else purse->book_cost(ITEM_OTHER_EXPENDITURE, -cover);
  }
  board_review(club, 1);
  // Copied and cleared after the review, so its payments appear under last_month. Clearing earlier
  // would move them into the new month.
  purse->last_month = purse->this_month;
  std::memset(&purse->this_month, 0, sizeof purse->this_month);
}

void FINANCE::season_update(int key_nation) {
  if (current_date.is_before(game_start_date)) return;
  if (key_nation < 0 || key_nation >= KEY_NATION_GROUPS) {
    report_failure(kSource, __LINE__);
    return;
  }
  const int32_t n = static_cast<int32_t>(records_.size());
  for (int32_t i = 0; i < n; ++i) {
    CLUB* c = club_at(i);
    if (!c || is_national_team(c)) break;
    const NATION* nation = nation_of(c);
    if (!nation || !division_of(c) || !(nation_is_played(*nation) || c->reputation > 4999)) continue;
    if (get_club_key_nation_index(c) != key_nation) continue;
    // Runs before the totals roll over, so dividends and building costs of a purse's owner fall
    // into the season that earned them.
    season_end(c);
    // A second side shares its first team's purse, which rolls once.
    CLUB_FINANCE* own = &records_[static_cast<std::size_t>(i)];
    if (get_club_finance(c) != own) continue;
    // The totals of the season before last are about to be overwritten, so this is the last moment
    // for the hook to see them.
    if (season_dropped) season_dropped(own->last_season);
    own->last_season = own->this_season;
    std::memset(&own->this_season, 0, sizeof own->this_season);
  }
}

// ---- Board events ----

namespace {
bool celtic_fringe(const CLUB* c) { return in_any(c, {idx::WALES, idx::REPUBLIC_OF_IRELAND, idx::NORTHERN_IRELAND}); }
bool nordic(const CLUB* c) { return in_any(c, {idx::SWEDEN, idx::NORWAY, idx::DENMARK}); }

// The board's money and its news; the funds after it in the news.
void board_money(CLUB* c, CLUB_FINANCE& rec, int64_t amount, int kind) {
  // The money is booked first, so the funds told in the news include it. The state is then set to
  // 0 whatever the balance; if the club is still in trouble, the next board_review finds that and
  // sets the state again.
  rec.book_income(ITEM_INVESTMENTS, amount);
  const int64_t funds = rec.available_transfer_funds(nullptr, 0);
  if (kind == 7) c->public_company = 1;
  post_news(NEWS_BOARD_MONEY, c, {c->id, saturate32(amount), saturate32(funds), kind}, kind == 2 || kind == 7);
  rec.board_state = 0;
}

}  // namespace

// A small gift for modest clubs, returning 1 when paid so that board_review tries nothing more.
// Below reputation 3500 the first draw cannot refuse, and above that refusal grows more likely. A
// weight x of 2 gives a draw from 3, one of 0.4 a draw from 15.
int FINANCE::board_running_costs_grant(CLUB* c, CLUB_FINANCE& rec, int s) {
  const double r = c->reputation;
  double x;
  if (s == -2) x = 2;
  else if (s == -1) x = r >= 3500 ? 0.4 : 2;
  else if (s == 0 && r <= 3500 && rec.balance < 25 * r) x = 0.4;
  else return 0;
  if (r >= get_random(7000) + 3500) return 0;
  const NON_PLAYER* chair = chairman_record(c);
  if (get_random(static_cast<int32_t>(6 / x)) != 0) return 0;
  if (get_random(chair ? chair->resources : 10) == 0) return 0;
  const double b = static_cast<double>(rec.balance);
  // At reputation 1000 a debt over 450,000 brings 450,000, one over 300,000 brings 300,000 and a
  // smaller one 150,000.
  const int64_t g = static_cast<int64_t>(r < 1250 && b < -450 * r ? 450 * r : b >= -300 * r ? 150 * r : 300 * r);
  board_money(c, rec, g, 4);
  return 1;
}

// b is a readiness to invest: it divides the range of the draw, so 0.375 means a range of 80 and
// 0.001 one of 30,000. Investment is thus rare at a healthy club and likeliest in a crisis.
int FINANCE::board_investment(CLUB* c, CLUB_FINANCE& rec, int s) {
  if (celtic_fringe(c)) return 0;
  const double r = c->reputation;
  const NON_PLAYER* chair = chairman_record(c);
  const STAFF* chair_person = staff_at(c->chairman);
  double b;
  if (s == -2) b = r > 3750 ? 0.375 : 0.25;
  else if (s == -1) b = r >= 5251 ? 0.2 : r <= 3250 ? 0.05 : 0.15;
  else if (s >= 1) b = 0.001;
  else if (r < 4251) b = chair && chair_person && chair_person->ambition > 15 && chair->resources > 15 ? 0.025 : 0.0125;
  else b = r <= 6249 && chair && chair_person && chair->resources >= 16 && chair_person->ambition >= 16 ? 0.1 : 0.05;
  const double debt = rec.balance < 0 ? -static_cast<double>(rec.balance) : 0;
  double u;
  if (chair) {
    if (get_random(static_cast<int32_t>(30 / b)) >= get_random(chair->business_acumen)) return 0;
    if (debt >= get_random(chair->resources * 1000000) || r >= chair->resources * 750) return 0;
    // The whole size of the balance is added, debt or not. With resources 10 and reputation 6000
    // this is 1,050 × 6,000 + 1,000,000 = 7,300,000 plus the balance.
    u = (chair->resources * chair->resources * 3 + 750) * r + 1000000 + std::fabs(static_cast<double>(rec.balance));
    if (r < 2000) u = std::min(u, r * r + 1500000);
  } else {
    if (get_random(static_cast<int32_t>(15000 / b)) >= r || get_random(8) != 0) return 0;
    u = r * 1000 + 1000000;
  }
  if (nordic(c)) u /= 3;
  const int64_t amount = static_cast<int64_t>(u);
  // A look ahead at the funds, used only to pick the kind of news; board_money works them out
  // again after booking. Kind 3 is chosen when even this money would leave nothing to spend, and
  // kind 7 turns the club into a public company.
  const int64_t funds = rec.available_transfer_funds(nullptr, 0) + amount;
  int kind = 1;
  if (funds <= 0 && !is_plc(c)) kind = 3;
  else if (is_plc(c) && get_random(4) == 0) kind = 5;
  else if (get_random(4) == 0 && (!chair || (u < std::trunc(0.3 * r * r) && u > 50000))) kind = 6;
  else if (!is_plc(c) && r >= 4751 && get_random(4) == 0) kind = 7;
  // Giving uses up the chairman's means by a point each time, down to 5, and so makes further
  // gifts smaller and less likely.
  if (chair && chair->resources > 5) {
    NON_PLAYER* writable = non_player_data_of(staff_at(c->chairman));
    if (writable) writable->resources = static_cast<int8_t>(writable->resources - 1);
  }
  board_money(c, rec, amount, kind);
  return 1;
}

int FINANCE::board_pays_debts(CLUB* c, CLUB_FINANCE& rec, int s) {
  const double r = c->reputation;
  if (r < 4750 || is_plc(c) || celtic_fringe(c)) return 0;
  const double rate = s == -2 ? 0.25 : s == -1 ? 0.1 : 0.001;
  const NON_PLAYER* chair = chairman_record(c);
  double d;
  if (chair) {
    // Resources must beat a draw added to 10, so a chairman with 10 or less never pays and one
    // with 15 or more is not held back by this test.
    if (get_random(static_cast<int32_t>(30 / rate)) >= chair->business_acumen || chair->resources <= get_random(5) + 10) return 0;
    d = (chair->resources * 20 + 150) * r + 750000;
  } else {
    if (get_random(static_cast<int32_t>(4 / rate)) != 0) return 0;
    d = r * 250 + 750000;
  }
  const double debt = rec.balance < 0 ? -static_cast<double>(rec.balance) : 0;
  // A very large debt raises the sum to a tenth of it, but the limit of about 4,000,000 below
  // still applies.
  if (debt > 10 * d) d = std::trunc(debt * 0.1);
  if (r >= 2000) d = std::min(d, d > r * r / 4 ? 4000001.0 : 4000000.0);
  else d = std::min(d, r * r + 1500000);
  board_money(c, rec, static_cast<int64_t>(d), 3);
  return 1;
}

int FINANCE::board_takeover(CLUB* c, CLUB_FINANCE& rec, int s) {
  const double r = c->reputation;
  const double b = s == -2 ? (r > 4250 ? 0.75 : 0.5) : s == -1 ? (r > 4250 ? 0.2 : 0.05) : 0.001;
  const COMP_RECORD* div = division_of(c);
  const double cf = div ? std::max(r * 0.002 / std::max<int>(div->reputation, 1), 0.75) : 0.5;
  const NON_PLAYER* chair = chairman_record(c);
  if (get_random(chair ? chair->interference : 20) != 0) return 0;
  if (get_random(static_cast<int32_t>(15000 / b)) >= cf * r) return 0;
  const int32_t bal = rec.balance32();
  // Sized to bring the balance to reputation × 1000 + 1,000,000. At 6000 with a debt of 5,000,000
  // the new owner pays 12,000,000 and the club stands at 7,000,000. For a modest club needing over
  // 40,000,000 the sum may shrink to just clearing the debt.
  int64_t e = static_cast<int64_t>(r * 1000) - bal + 1000000;
  if (e > 40000000 && r < get_random(2500) + 2000) e = -static_cast<int64_t>(bal);
  if (chair) {
    STAFF* person = staff_at(c->chairman);
    // A new man in the chair: mostly a local, now and then from anywhere.
    NATION* home = nation_of(c);
    if (!home || get_random(1000) == 0) home = nation_at(get_random(db_nation_count));
    if (person && home) {
      // The new chairman takes over the old one's staff record with a new name and character, so
      // the club's link to its chairman stays valid.
      person->nationality = home->id;
      person->first_name = first_name_index(random_first_name(home));
      person->second_name = second_name_index(random_second_name(home));
      person->common_name = common_name_index(free_common_name());
    }
    NON_PLAYER* writable = non_player_data_of(person);
    if (writable) {
      writable->patience = static_cast<int8_t>(get_random(20) + 1);
      writable->business_acumen = static_cast<int8_t>(get_random(20) + 1);
      writable->interference = static_cast<int8_t>(get_random(20) + 1);
      int8_t res = static_cast<int8_t>(get_random(20) + 1);
      if (res < 5) res = static_cast<int8_t>(get_random(20) + 1);
      writable->resources = res;
    }
  }
  board_money(c, rec, e, 2);
  return 1;
}

namespace {
// The training ground suffers with the ground: a drawn fall from the top levels, one
// level in the middle, and below that one level with chance (level - 1) / level.
void lower_training(CLUB* c, int top_from, int draw, int sure_from) {
  // With sure_from above top_from, as in the call with 20, 4 and 21, the middle step is never
  // reached. With 16, 5 and 8, level 17 loses a drawn number, level 10 loses one and level 4 loses
  // one in three cases of four. Levels 1 and 0 do not fall.
  int level = c->youth_facilities;
  if (level >= top_from) level -= get_random(draw) + 1;
  else if (level >= sure_from) level -= 1;
  else if (level >= 2 && get_random(level) != 0) level -= 1;
  c->youth_facilities = static_cast<uint8_t>(std::max(level, 0));
}
}  // namespace

namespace {
// Receivers at a human manager's club sell at what the players are worth: no asking
// price stays above the value, and the price follows the value from then on.
void reprice_squad_in_crisis(CLUB* club) {
  if (!contract_manager || !is_human_managed_club(club, 1, 1, nullptr, nullptr)) return;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    STAFF* p = staff_at(club->squad[i]);
    if (!player_data_of(p)) continue;
    STAFF_CONTRACT* k = contract_manager->get_contract(p);
    if (!k || k->club != club->id) continue;
    const int32_t value = contract_manager->compute_staff_value(p, club, 0, -1);
    // Values are only ever lowered here: a player already at or below the computed value keeps
    // both his value and his listing flags.
    if (value >= p->value) continue;
    p->value = value;
    k->listing |= CONTRACT_LISTED_AUTO_PRICE;
  }
}
}  // namespace

// Sets board_state from the financial status (0 sound, 1 in receivers' hands, 2 in difficulty)
// and, when action is allowed, lets the board put in money. The status is read once at the start,
// so money given during this review shows only in the next one.
void FINANCE::board_review(CLUB* club, int action_allowed) {
  CLUB_FINANCE* rec = club ? get_club_finance(club) : nullptr;
  if (!rec) {
    report_failure(kSource, __LINE__);
    return;
  }
  const int s = rec->financial_status();
  const int r = club->reputation;
  auto leave_crisis = [&](int to) {
    if (rec->board_state == 1) post_news(NEWS_RECEIVERS_APPEASED, club, {club->id});
    rec->board_state = static_cast<int8_t>(to);
  };
  auto training_slip = [&] {
    if (club->youth_facilities == 20 && r < 7250 && get_random(10) == 0) club->youth_facilities = 19;
  };
  int8_t a = rec->maintenance_arrears;
  // Entering a crisis takes the whole review: the news goes out, the club stops being a public
  // company and its players are repriced. Help from the board can come at the earliest in the
  // following review, when the state is already 1.
  if (s == -2 && rec->board_state != 1) {
    post_news(NEWS_FINANCIAL_CRISIS, club, {club->id, get_random(2)});
    club->public_company = 0;
    rec->board_state = 1;
    reprice_squad_in_crisis(club);
    return;
  }
  if (s >= 0) {
    leave_crisis(0);
    if (!action_allowed) return;
    // Good years repair the ground slowly, one point a review, down to a level that depends on the
    // status: 0 for status 1, 5 for status 2 and 10 for status 0.
    if (s == 1 && a > 0) --a;
    if (s == 2 && a > 5) --a;
    if (s == 0 && a > 10) --a;
    rec->maintenance_arrears = a;
    // The calls are chained so that the first one that pays ends the search. In a crisis the order
    // below is reversed in spirit: a takeover is tried first, then the debts, then an investment.
    if (s != 2 && !board_investment(club, *rec, s) && !board_running_costs_grant(club, *rec, s)) board_pays_debts(club, *rec, s);
  } else if (s == -1) {
    leave_crisis(2);
    if (!action_allowed) return;
    // maintenance_arrears is an eight-bit value, so it must stop at 127; both this line and the
    // crisis branch keep to that.
    if (club->owns_stadium && a < 127) rec->maintenance_arrears = ++a;
    training_slip();
    if (!board_running_costs_grant(club, *rec, s) && !board_pays_debts(club, *rec, s)) board_takeover(club, *rec, s);
  } else {
    if (!action_allowed) return;
    if (!board_takeover(club, *rec, s) && !board_pays_debts(club, *rec, s)) board_investment(club, *rec, s);
    training_slip();
    if (club->owns_stadium) rec->maintenance_arrears = static_cast<int8_t>(std::min(rec->maintenance_arrears + 3, 127));
  }
  STADIUM* st = stadium_of(club);
  // Arrears above 50 cost the club part of its ground. The undersoil heating goes first without
  // lowering the arrears, so a later review can still close a stand; closing one resets them to
  // 20.
  if (!running_division(club) || rec->maintenance_arrears <= 50 || !st) return;
  if (st->undersoil_heating && r < 4250) {
    post_news(NEWS_STADIUM_PLAN, club, {club->id, st->id, 7});
    st->undersoil_heating = 0;
    lower_training(club, 20, 4, 21);
    return;
  }
  const int32_t c = st->capacity;
  if (c > 2750 && get_random(r) < c) {
    // A tenth of the ground, rounded down to ten places: 12,345 closes 1,230. The places move to
    // expansion_capacity, so they can be built again. Seats are taken only when there are more of
    // them than places closed.
    const int32_t h = (static_cast<int32_t>(c * 0.1) / 10) * 10;
    const bool seats = h < st->seated_capacity;
    if (seats) st->seated_capacity -= h;
    st->capacity -= h;
    st->expansion_capacity += h;
    post_news(NEWS_STAND_CLOSED, club, {club->id, st->id, h, seats ? 1 : 0});
    rec->maintenance_arrears = 20;
    lower_training(club, 16, 5, 8);
  }
}

// ---- Stadium and training-ground decisions ----

void FINANCE::upgrade_training_ground(CLUB* club) {
  CLUB_FINANCE* rec = get_club_finance(club);
  if (!rec) return;
  const int r = club->reputation;
  int level = club->youth_facilities;
  rec->book_cost(ITEM_GROUND_MAINTENANCE, level * 50000 + 75000);
  level = std::min(level + 1, 20);
  // e is the level after the first step, and the larger leaps are tested first. Level 10 at
  // reputation 6000 pays 575,000 to reach 11, then 3,500,000 - 1,650,000 = 1,850,000 to reach 16.
  const int e = level;
  if (e < 20 && r > 8250) {
    level = 20;
    rec->book_cost(ITEM_GROUND_MAINTENANCE, std::max((22 - e) * 250000, 2000000));
  } else if (e <= 14 && r >= 5251) {
    level = 16;
    rec->book_cost(ITEM_GROUND_MAINTENANCE, std::max(3500000 - 150000 * e, 1000000));
  } else if ((e < 16 && r > 4250) || (e < 20 && r > 7250)) {
    level = e + 1;
    rec->book_cost(ITEM_GROUND_MAINTENANCE, e * 50000 + 75000);
  }
  club->youth_facilities = static_cast<uint8_t>(level);
}

void FINANCE::season_end(CLUB* club) {
  if (!club || is_national_team(club)) return;
  CLUB_FINANCE* rec = get_club_finance(club);
  if (!rec) {
    report_failure(kSource, __LINE__);
    return;
  }
  // The decisions about the ground compare against this balance from the start, not against what
  // is left after each cost. The dividend further down reads the balance again.
  const int32_t b = rec->balance32();
  const int r = club->reputation;
  STADIUM* st = stadium_of(club);
  const bool has_division = division_of(club) != nullptr;
  // A return in this lambda ends only the ground decisions, while the training request and the
  // dividend still follow. The returns also keep a club from making more than one large change to
  // its ground in a season.
  auto ground_decisions = [&] {
    if (!st || !has_division) return;
    if (!club->owns_stadium) {
      if (b <= 35000000) return;
      CLUB* owner = nullptr;
      for (int32_t i = 0; i < db_club_count && !owner; ++i) {
        CLUB* o = club_at(i);
        if (!o || is_national_team(o)) break;
        if (o != club && o->stadium == club->stadium && o->owns_stadium) owner = o;
      }
      CLUB_FINANCE* seller = owner ? get_club_finance(owner) : nullptr;
      // A ground belonging to another club can be bought only while that club is in state 1 or 2.
      // This line also guarantees a seller record whenever there is an owner, which the payment
      // below relies on.
      if (owner && (!seller || (seller->board_state != 1 && seller->board_state != 2))) return;
      club->owns_stadium = 1;
      rec->book_cost(ITEM_GROUND_MAINTENANCE, 20000000);
      post_news(NEWS_STADIUM_PLAN, club, {club->id, st->id, 4});
      if (owner) {
        owner->owns_stadium = 0;
        seller->book_income(ITEM_INVESTMENTS, 20000000);
        post_news(NEWS_STADIUM_PLAN, owner, {owner->id, st->id, 5});
      }
      return;
    }
    // Arrears above the tolerated ten are paid off at 10,000 a point.
    if (b > 750000 && rec->maintenance_arrears > 10) {
      rec->book_cost(ITEM_GROUND_MAINTENANCE, (rec->maintenance_arrears - 10) * 10000);
      rec->maintenance_arrears = 10;
    }
    const STAFF* boss = manager_of(club);
    const NON_PLAYER* boss_np = non_player_data_of(boss);
    int level = club->youth_facilities;
    if (boss_np && r != 0 && level < 20 && !is_human_managed_club(club, 1, 1, nullptr, nullptr) && level < r / 500 + 8 &&
        b > 2250000 && get_random(40) < boss_np->working_with_youngsters) {
      rec->book_cost(ITEM_GROUND_MAINTENANCE, level * 50000 + 75000);
      const int h = level = std::min(level + 1, 20);
      if (h < 20) {
        if (r > 8250 || rec->balance > 15000000) {
          level = 20;
          rec->book_cost(ITEM_GROUND_MAINTENANCE, std::max(4500000 - 200000 * h, 1000000));
        } else if ((h < 16 && r > 5250) || (h < 20 && r > 7250)) {
          level = h + 1;
          rec->book_cost(ITEM_GROUND_MAINTENANCE, h * 50000 + 75000);
        }
      }
      club->youth_facilities = static_cast<uint8_t>(level);
    }
    if (b > 17500000 && r > 7500 && st->capacity > 25000 && !st->undersoil_heating) {
      st->undersoil_heating = 1;
      rec->book_cost(ITEM_GROUND_MAINTENANCE, 1500000);
      post_news(NEWS_STADIUM_PLAN, club, {club->id, st->id, 6});
      return;
    }
    if (b > 75000000 && r > 9250 && st->capacity > 57500 && club->youth_facilities == 20 && !st->retractable_roof) {
      st->retractable_roof = 1;
      rec->book_cost(ITEM_GROUND_MAINTENANCE, 7500000);
      return;
    }
    const bool requested = (requests_of(club) & FINANCE_REQUEST_STADIUM) != 0;
    if (b <= 7500000) {
      if (requested) post_news(NEWS_PLANS_CANCELLED, club, {club->id, 1, get_random(3)});
      return;
    }
    const int32_t cap = st->capacity;
    const int32_t e = st->expansion_capacity;
    const double u = league_attendance(club);
    const bool wanted = requested || cap * 0.92 < u || (cap < 2 * r && r > 4250);
    // Cleared only after the request has been folded into wanted and kept in requested, which
    // setback still needs for its news.
    clear_request(club, FINANCE_REQUEST_STADIUM);
    // A plan for fewer than 1,000 places is dropped. A ground under 30,000 gains 500 places of
    // room instead, so repeated attempts can later reach a workable size.
    auto setback = [&] {
      if (cap >= 30000) {
        if (requested) post_news(NEWS_PLANS_CANCELLED, club, {club->id, 1, get_random(3)});
      } else {
        st->expansion_capacity += 500;
      }
    };
    // s is what the money would build. It is held to the room left under expansion_capacity and to
    // a third of that figure, or 5,000 if greater. With a ground of 20,000, room up to 24,000 and
    // money for 16,000, the result is 4,000.
    auto bounded = [&](int32_t s) {
      int32_t o = e < cap + s ? std::min(std::max(e - cap, 0), s) : s;
      return std::min(o, std::max(e / 3, 5000));
    };
    if (wanted) {
      if (is_professional(club)) {
        const int32_t o = bounded(((static_cast<int32_t>(b * 0.1) / 125) / 500) * 500);
        if (o < 1000) return setback();
        st->capacity += o;
        st->seated_capacity += o;
        // Building 4,000 places costs 5 × 750,000 for the started thousands plus 500,000 for the
        // places, 4,250,000 in all.
        rec->book_cost(ITEM_GROUND_MAINTENANCE, static_cast<int64_t>(o / 1000 + 1) * 750000 + o * 125);
        post_news(NEWS_STADIUM_PLAN, club, {club->id, o, 1});
      } else {
        const int32_t g = bounded(((static_cast<int32_t>(b * 0.2) / 50) / 500) * 500);
        if (g < 1000) return setback();
        st->capacity += g;
        rec->book_cost(ITEM_GROUND_MAINTENANCE, static_cast<int64_t>(g) * 50 + (g / 1000 + 1) * 50000);
        post_news(NEWS_STADIUM_PLAN, club, {club->id, g, 2});
      }
      return;
    }
    const COMP_RECORD* div = division_of(club);
    const int32_t standing = st->capacity - st->seated_capacity;
    if (get_random(20) + 5 < div->reputation && standing > 0) {
      const int32_t n = std::min(((static_cast<int32_t>(b * 0.2) / 75) / 500) * 500, standing);
      if (n < 500) return setback();
      st->capacity += n;
      st->seated_capacity += n;
      rec->book_cost(ITEM_GROUND_MAINTENANCE, static_cast<int64_t>(n / 1000 + 1) * 50000 + n * 75);
      post_news(NEWS_STADIUM_PLAN, club, {club->id, n, 3});
    }
  };
  ground_decisions();
  if (requests_of(club) & FINANCE_REQUEST_TRAINING) {
    if (b <= 250000) post_news(NEWS_PLANS_CANCELLED, club, {club->id, 8, get_random(3)});
    else upgrade_training_ground(club);
    clear_request(club, FINANCE_REQUEST_TRAINING);
  }
  // The dividend, paid by every club that can afford it (a listed one more).
  const int64_t bal = rec->balance;
  // From reputation 63 the product passes 500,000, so the threshold is never lower than that. At
  // 6000 a public company must hold more than 48,000,000 to pay the higher rate.
  const int64_t e = r > 62 ? static_cast<int64_t>(r) * 8000 : 500000;
  int64_t dividend = 0;
  if (bal <= e || !is_plc(club)) {
    const NON_PLAYER* chair = chairman_record(club);
    const STAFF* chair_person = staff_at(club->chairman);
    int64_t h = r;
    // A wealthy or loyal chairman lowers h and so the balance at which the club pays. Without one
    // h is the reputation: at 6000, over 18,000,000 pays 4,500,000, and over 36,000,000 pays from
    // 9,000,000 upwards.
    if (chair) h = std::max<int64_t>(r - 5 * chair->resources - 15 * (chair_person ? chair_person->loyalty : 0) + 105, 500);
    if (bal <= h * 3000) return;
    if (bal <= h * 6000) dividend = static_cast<int64_t>(r) * (r >= 4000 ? 750 : 500);
    else dividend = static_cast<int64_t>(r) * (get_random(501) + (r >= 4000 ? 1500 : 1000));
  } else {
    dividend = r >= 4000 ? static_cast<int64_t>(r) * (get_random(501) + 2000)
                         : std::max<int64_t>(static_cast<int64_t>(r) * (get_random(501) + 1500), 50000);
  }
  rec->book_cost(ITEM_DIVIDENDS, dividend);
  post_news(NEWS_DIVIDEND, club, {club->id, saturate32(dividend), club->public_company});
}

// Brings the ground up to what a competition asks for and returns 1 when it already complies or
// has been enlarged, 0 when the plan is refused. With affordability 0 neither the balance nor the
// chairman can refuse it.
int CLUB_FINANCE::plan_stadium_expansion(int32_t seats_needed, int32_t capacity_needed, int32_t comp, int affordability) {
  CLUB* c = club_at(club);
  STADIUM* ground = stadium_of(c);
  if (!c || is_national_team(c) || !ground) return 0;
  const int32_t f = ground->seated_capacity;
  const int32_t h = ground->capacity;
  // -1 asks for nothing of its kind; an all-seated rule names the same figure twice.
  const bool all_seated = seats_needed >= 0 && seats_needed == capacity_needed;
  int32_t g = seats_needed >= 0 ? std::max(seats_needed - f, 0) : 0;
  int32_t l = 0;
  if (all_seated) {
    if (seats_needed < h && h > f) g += h - f;
  } else if (capacity_needed >= 0) {
    // The new seats already add to the capacity, so only the rest becomes standing room. A ground
    // of 8,000 with 2,000 seats, asked for 3,000 seats and 10,000 places, gets 1,000 seats and
    // 1,000 standing places.
    l = std::max(capacity_needed - h - g, 0);
  }
  if (g == 0 && l == 0) return 1;
  const int32_t m = f < g && h > f ? std::min(g - f, h - f) : 0;
  const int64_t o = static_cast<int64_t>(g / 1000 + 1) * 750000 + 125LL * g + 75LL * m + 50LL * l;
  // Raised before the money is looked at, so a refused plan still leaves the ground with room for
  // it in later seasons.
  ground->expansion_capacity = std::max(+ground->expansion_capacity, h + l + g);
  NON_PLAYER* chair = non_player_data_of(staff_at(c->chairman));
  CLUB_FINANCE* purse = finance ? finance->get_club_finance(c) : this;
  if (!purse) purse = this;
  if (affordability && chair) {
    // The chairman refuses only when the cost reaches both the balance and 500,000 for each point
    // of his resources. Each refusal adds a point, up to 20, so a later request stands a better
    // chance.
    if (o >= purse->balance && o >= chair->resources * 500000LL) {
      chair->resources = static_cast<int8_t>(std::min(chair->resources + 1, 20));
      return 0;
    }
    // When the balance falls short but his means suffice, he may pay the whole cost himself.
    // Otherwise the club bears it below and may go into debt.
    if (get_random(chair->resources) == 0 && purse->balance < o && o < chair->resources * 500000LL)
      purse->book_income(ITEM_INVESTMENTS, o);
  } else if (affordability && o >= purse->balance && o > 999999 && get_random(5) < 4) {
    return 0;
  }
  ground->capacity += l + g;
  ground->seated_capacity += g + m;
  purse->book_cost(ITEM_GROUND_MAINTENANCE, o);
  post_news(NEWS_GROUND_RULE, c, {c->id, comp, l > 0 || m == 0 ? 1 : 0});
  // Comes after both figures have been raised, so an all-seated demand ends with no standing room
  // whatever the sums above gave.
  if (all_seated) ground->seated_capacity = ground->capacity;
  return 1;
}
