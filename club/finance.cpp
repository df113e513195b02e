#include "club/finance.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "comp/fixture.h"
#include "database/club_names.h"
#include "database/database.h"
#include "platform/failure.h"
#include "platform/textutil.h"

FINANCE* finance = nullptr;

namespace {
constexpr const char* kSource = "finance";

// The opening balance of a club whose starting cash the record does not give, by its
// reputation in steps of 500.
constexpr int32_t kBalanceByReputation[] = {-450000,  -375000,  -125000,  0,        150000,   350000,   750000,
                                            1000000,  1500000,  3000000,  5000000,  6000000,  7000000,  8000000,
                                            9000000,  10000000, 12500000, 15000000, 17500000, 22500000, 27500000};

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
  if (base < 0 && get_random(2) == 0) base = 50000;
  const int32_t e = static_cast<int32_t>(base * 0.2);
  return static_cast<int64_t>(base + static_cast<double>(random_difference(e, e)));
}
}  // namespace

void create_finance() {
  destroy_finance();
  finance = new FINANCE();
}

void destroy_finance() {
  delete finance;
  finance = nullptr;
}

FINANCE::FINANCE() : records_(static_cast<std::size_t>(db_club_count > 0 ? db_club_count : 0)) {
  for (std::size_t i = 0; i < records_.size(); ++i) {
    std::memset(&records_[i], 0, sizeof records_[i]);
    records_[i].club = static_cast<int32_t>(i);
    records_[i].init(club_at(static_cast<int32_t>(i)));
  }
}

void CLUB_FINANCE::init(const CLUB* owner) {
  if (!owner) {
    report_failure(kSource, __LINE__);
    return;
  }
  std::memset(this, 0, sizeof *this);
  club = owner->id;
  if (is_national_team(owner)) return;
  season_ticket_share = 0.1f;
  const int64_t r = owner->reputation;
  const int32_t cash = owner->starting_cash;
  // One club's recorded cash stands whatever its reputation.
  const bool named_start = std::strncmp(owner->long_name, "Rushde", 6) == 0;
  if ((cash != 0 && cash < 1.5 * static_cast<double>(r * r)) || named_start) {
    balance = cash + random_difference(cash / 10, cash / 10);
  } else {
    balance = balance_from_reputation(*owner);
  }
  const int status = financial_status();
  maintenance_arrears = !owner->owns_stadium || status == 0 ? 10 : status > 0 ? 5 : 15;
  season_ticket_week = 3;
}

CLUB_FINANCE* FINANCE::get_club_finance(const CLUB* club) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  int first_team = 1;
  const CLUB* parent = linked_club(club, &first_team, 1);
  const int32_t id = parent && first_team == 0 ? parent->id : club->id;
  return id >= 0 && id < static_cast<int32_t>(records_.size()) ? &records_[static_cast<std::size_t>(id)] : nullptr;
}

void CLUB_FINANCE::add_prize_money(int32_t amount) {
  if (is_national_team_index(club)) return;
  balance += amount;
  this_month.prize_money += amount;
  this_season.prize_money += amount;
}

void CLUB_FINANCE::add_league_prize(int32_t amount) {
  if (is_national_team_index(club)) return;
  balance += amount;
  this_month.tv_revenue += amount;
  this_season.tv_revenue += amount;
}

int CLUB_FINANCE::plan_stadium_expansion(int32_t seats_needed, int32_t capacity_needed, int32_t, int) {
  const STADIUM* ground = stadium_of(club_at(club));
  if (!ground) return 0;
  const bool seats_ok = seats_needed < 0 || ground->seated_capacity >= seats_needed;
  const bool total_ok = capacity_needed < 0 || ground->capacity >= capacity_needed;
  return seats_ok && total_ok ? 1 : 0;
}

int CLUB_FINANCE::financial_status() const {
  const CLUB* c = club_at(club);
  if (!c || is_national_team(c)) return 0;
  const int64_t b = balance;
  const int64_t r = c->reputation;
  if (b > 5000 * r + 10000000) return 2;
  if (b > 1000 * r + 5000000) return 1;
  if (b < -(1500 * r + 2500000)) return -2;
  if (r < 5000 ? b < -250 * r : b < 3750000 - 1000 * r) return -1;
  return 0;
}

void FINANCE::match_income(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record) return;
  const CLUB* home = fixture->home();
  const CLUB* away = fixture->away();
  if (!home || !away || is_national_team(home) || is_national_team(away)) return;
  ++matches_booked_;
}
