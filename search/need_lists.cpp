// The need lists: every person of the world grouped by the position he plays well (one
// group of staff), so that a club looks for candidates in one sorted list.
#include <algorithm>

#include "comp/comp.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kNeedSource = "kv3\\code\\search\\need_lists.cpp";
constexpr int kGoodRating = 15;
constexpr int32_t kHumanListedDiscount = 1500000;
constexpr int32_t kRestlessKey = 2000, kLoanKey = -1000;

bool good(uint8_t rating) { return rating >= kGoodRating; }

// A functor, so that the sort inlines it.
struct BY_KEY {
  bool operator()(const NEED_LIST_ENTRY& a, const NEED_LIST_ENTRY& b) const {
    const int32_t ka = a.key, kb = b.key;
    if (ka != kb) return ka < kb;
    if (a.nation != b.nation) return a.nation < b.nation;
    return a.person < b.person;  // ties in person order, so every run sorts alike
  }
};

// Sorts a list kept in last refresh's order, where few keys moved since: each entry moves
// back past the entries it now comes before, until that has moved more than a few times as
// many entries as the list holds, when the rest goes to std::sort. The order is total, so
// the list ends the same either way.
void sort_again(std::vector<NEED_LIST_ENTRY>& list) {
  const BY_KEY less;
  const std::size_t n = list.size();
  std::size_t budget = 4 * n + 64;
  for (std::size_t i = 1; i < n; ++i) {
    if (!less(list[i], list[i - 1])) continue;
    const NEED_LIST_ENTRY moving = list[i];
    std::size_t j = i;
    for (; j > 0 && less(moving, list[j - 1]) && budget > 0; --j, --budget) list[j] = list[j - 1];
    list[j] = moving;
    if (budget == 0) {
      std::sort(list.begin(), list.end(), less);
      return;
    }
  }
}

STAFF_CONTRACT* main_contract(const STAFF* person) {
  return contract_manager ? contract_manager->get_contract(person) : nullptr;
}

// A playing job held at a club a human runs keeps the person off the staff group.
bool plays_for_human_club(const STAFF* person) {
  const int job = person->club_job;
  if (job != JOB_PLAYER && job != 13 && job != 15) return false;
  const CLUB* club = club_at(person->club);
  return club && is_human_managed_club(club, 1, 1, nullptr, nullptr);
}
}  // namespace

bool SHORTLIST_MANAGER::is_in_need_list(const STAFF* person, int group) {
  if (group < 0 || group >= NEED_GROUPS) {
    report_failure(kNeedSource, __LINE__);
    return false;
  }
  if (!person) return false;
  if (group == NEED_GROUPS - 1)
    return non_player_data_of(person) && !is_seat_index(person->id) && !plays_for_human_club(person);
  const PLAYER* p = player_data_of(person);
  if (!p) return false;
  const bool left = good(p->left_side), right = good(p->right_side), centre = good(p->centre);
  switch (group) {
    case 0: return good(p->goalkeeper);
    case 1: return good(p->sweeper) && centre;
    case 2: return good(p->defender) && left;
    case 3: return good(p->defender) && right;
    case 4: return good(p->defender) && centre;
    case 5: return good(p->wing_back) && left;
    case 6: return good(p->defensive_midfielder) && centre;
    case 7: return good(p->wing_back) && right;
    case 8: return good(p->midfielder) && left;
    case 9: return good(p->midfielder) && centre;
    case 10: return good(p->midfielder) && right;
    case 11: return good(p->attacking_midfielder) && left;
    case 12: return good(p->attacking_midfielder) && centre;
    case 13: return good(p->attacking_midfielder) && right;
    default: return good(p->attacker);
  }
}

void SHORTLIST_MANAGER::build_need_lists() {
  ++need_builds_;
  const int32_t people = std::max(db_staff_count, 0);
  // Each person's groups as bits, so that the walk for the entries tests no one twice.
  std::vector<uint16_t> groups(static_cast<std::size_t>(people), 0);
  int32_t counts[NEED_GROUPS] = {};
  for (int32_t i = 0; i < people; ++i) {
    const STAFF* person = &db_staff[i];
    if (is_seat_index(i)) continue;
    uint16_t bits = 0;
    for (int g = 0; g < NEED_GROUPS; ++g)
      if (is_in_need_list(person, g)) {
        bits = static_cast<uint16_t>(bits | (1u << g));
        ++counts[g];
      }
    groups[static_cast<std::size_t>(i)] = bits;
  }
  need_capacity_ = *std::max_element(counts, counts + NEED_GROUPS);
  for (int g = 0; g < NEED_GROUPS; ++g) {
    for (auto* lists : {&need_a_, &need_b_}) {
      auto& list = (*lists)[static_cast<std::size_t>(g)];
      list.clear();
      list.shrink_to_fit();
      list.reserve(static_cast<std::size_t>(need_capacity_));
    }
  }
  for (int32_t i = 0; i < people; ++i) {
    const uint16_t bits = groups[static_cast<std::size_t>(i)];
    if (!bits) continue;
    STAFF* person = &db_staff[i];
    // The lists key by nation, so a person without one is given one, and keeps it.
    if (!nation_at(person->nationality) && db_nation_count > 0) person->nationality = get_random(db_nation_count);
    const STAFF_CONTRACT* c = main_contract(person);
    const int32_t value = person->value, happiness = c ? int32_t{c->happiness} : 100;
    for (int g = 0; g < NEED_GROUPS; ++g) {
      if (!(bits & (1u << g))) continue;
      need_a_[static_cast<std::size_t>(g)].push_back(NEED_LIST_ENTRY{i, person->nationality, value});
      need_b_[static_cast<std::size_t>(g)].push_back(NEED_LIST_ENTRY{i, person->nationality, happiness});
    }
  }
}

void SHORTLIST_MANAGER::refresh_need_lists() {
  ++need_refreshes_;
  // A player is in several groups: his two keys are worked out once.
  const std::size_t people = static_cast<std::size_t>(std::max(db_staff_count, 0));
  std::vector<int32_t> price(people), contentment(people);
  std::vector<uint8_t> done(people, 0);
  auto keys_of = [&](int32_t index) {
    const std::size_t i = static_cast<std::size_t>(index);
    if (done[i]) return;
    done[i] = 1;
    const STAFF* person = &db_staff[index];
    const int32_t value = person->value;
    const STAFF_CONTRACT* c = main_contract(person);
    if (!c || c->get_renewal_state() != 0)
      price[i] = 0;
    else if ((c->listing & CONTRACT_LISTED_BY_CLUB) && is_human_managed_club(club_at(c->club), 1, 1, nullptr, nullptr))
      price[i] = std::max(value - kHumanListedDiscount, value / 3);  // a human's listed player comes cheaper
    else
      price[i] = value;
    contentment[i] = kRestlessKey;
    const CLUB* club = c ? club_at(c->club) : nullptr;
    if (!player_data_of(person) || !club || !(comp_object(club->division) || club->reputation >= 6000)) return;
    if (c->listing & CONTRACT_LISTED_FOR_LOAN)
      contentment[i] = kLoanKey;
    else if (!(c->listing & (CONTRACT_LISTED_BY_CLUB | CONTRACT_LISTED_BY_REQUEST)))
      contentment[i] = c->happiness;
  };
  // The keys are worked out in person order, which reads the records the way they lie in
  // memory; the lists, sorted by key, would visit them at random.
  std::vector<uint8_t> listed(people, 0);
  for (int g = 0; g < NEED_GROUPS - 1; ++g)
    for (const auto* lists : {&need_a_, &need_b_})
      for (const NEED_LIST_ENTRY& e : (*lists)[static_cast<std::size_t>(g)])
        if (staff_at(e.person) && static_cast<std::size_t>(e.person) < people) listed[static_cast<std::size_t>(e.person)] = 1;
  for (std::size_t i = 0; i < people; ++i)
    if (listed[i]) keys_of(static_cast<int32_t>(i));
  for (int g = 0; g < NEED_GROUPS; ++g) {
    auto& a = need_a_[static_cast<std::size_t>(g)];
    auto& b = need_b_[static_cast<std::size_t>(g)];
    if (g == NEED_GROUPS - 1) {
      for (NEED_LIST_ENTRY& e : a)
        if (const STAFF* person = staff_at(e.person)) e.key = person->value;
    } else {
      for (NEED_LIST_ENTRY& e : a)
        if (staff_at(e.person)) {
          keys_of(e.person);
          e.key = price[static_cast<std::size_t>(e.person)];
        }
      for (NEED_LIST_ENTRY& e : b) {
        e.key = kRestlessKey;
        if (staff_at(e.person)) {
          keys_of(e.person);
          e.key = contentment[static_cast<std::size_t>(e.person)];
        }
      }
    }
    sort_again(a);
    sort_again(b);
  }
}
