// The small operations of a contract: grievances, happiness and whether he wants to leave.
#include <algorithm>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/nation.h"
#include "people/familiarity.h"

namespace {

// Jobs whose holders play and so can hold a grievance: player, player/assistant manager,
// player/coach.
bool takes_grievances(const STAFF* person) {
  return person && (person->club_job == 11 || person->club_job == 13 || person->club_job == 15);
}

}  // namespace

void STAFF_CONTRACT::add_grievance(uint32_t bits) {
  if (!takes_grievances(staff_at(person))) return;
  grievances = grievances | bits;
}

void STAFF_CONTRACT::clear_grievance(uint32_t bits) { grievances = grievances & ~bits; }

void STAFF_CONTRACT::reset_for_new_club(const STAFF* p, const CLUB* c) {
  happiness = 0;
  grievances = 0;
  listing = CONTRACT_LISTED_AUTO_PRICE;
  missed_run = 0;
  played_run = 0;
  if (!p || !c) return;
  if (const NATION* nation = nation_at(c->nation))
    set_language_familiarity(*this, std::min(person_club_familiarity(p, c, nation->name_group, 0), 10));
}

void STAFF_CONTRACT::change_happiness(int step) {
  happiness = static_cast<int8_t>(std::clamp(int{happiness} + step, -100, 100));
}

bool STAFF_CONTRACT::wants_to_leave() const {
  const STAFF* p = staff_at(person);
  const CLUB* c = club_at(club);
  const uint32_t g = grievances;
  if (!p) return false;
  if (c && (c->manager == p->id || c->assistant_manager == p->id)) return false;
  if (g == 0) return false;
  const int loyalty = p->loyalty, pressure = p->pressure, pro = p->professionalism, composure = p->temperament;
  const int h = happiness;
  int s = p->id % 7 + loyalty + pressure + pro;
  if (pressure == 1) s -= 2;
  if (loyalty == 1) s -= 3;
  else if (loyalty < 6) s -= 1;
  if (pro == 1) s -= 3;
  else if (pro < 6) s -= 1;
  if (composure == 1) s -= 2;
  if (h > 75) s += 10;
  else if (h > 50) s += 5;
  else if (h > 0) s += 2;
  if (const PLAYER* pl = player_data_of(p)) {
    const int rep = pl->current_reputation;
    if (rep > 7250) s -= 5;
    else if (rep > 5750) s -= 3;
  }
  auto bit = [g](int n) { return (g >> n) & 1u; };
  static const uint32_t kGroups[] = {1u << 17, 1u << 18, (1u << 1) | (1u << 26), (1u << 9) | (1u << 10) | (1u << 21),
                                     (1u << 6) | (1u << 11) | (1u << 13), (1u << 2) | (1u << 4),
                                     (1u << 3) | (1u << 9) | (1u << 13) | (1u << 19) | (1u << 20) | (1u << 22) |
                                         (1u << 23) | (1u << 24)};
  int n = 0;
  for (const uint32_t group : kGroups) n += (g & group) != 0;
  if (n > 1) {
    s -= 3;
    if (pro < 6) s -= n;
    if (composure < 6) s -= n;
    if (loyalty == 1) s -= 2 * n;
    else if (loyalty < 6) s -= n;
    if (pressure < 6) s -= n;
  }
  s = static_cast<int8_t>(s);
  if (loyalty < 15 && (listing & CONTRACT_LISTED_BY_CLUB)) return true;
  if ((bit(1) || bit(26)) && loyalty < 10 && s < 25) return true;
  if ((bit(5) || bit(17)) && s < 25) return true;
  if (bit(9) && s < 18) return true;
  if (bit(2) && p->ambition > 15 && pro < 10) return true;
  if ((bit(3) || bit(11) || bit(13)) && loyalty < 10 && pressure < 6 && s < 30) return true;
  if ((bit(9) || bit(13) || bit(19) || bit(24)) && pro < 10 && s < 20) return true;
  if (bit(0) || bit(4) || bit(8)) return true;
  return h < -70 - loyalty;
}

int32_t CONTRACT_MANAGER::compute_staff_value(const STAFF* person, const CLUB*, int, int16_t) {
  if (!person) return 0;
  const int32_t value = person->value;
  return std::max<int32_t>(0, value);
}

int64_t CONTRACT_MANAGER::get_asking_price(const CLUB* club, int, const STAFF* person, int, int, int) {
  return compute_staff_value(person, club, 0, 0);
}

int CONTRACT_MANAGER::offer_contract(const STAFF*, const CLUB*, int, int32_t, double, int) {
  ++offers_evaluated_;
  return 0;
}

CONTRACT_OFFER* CONTRACT_MANAGER::has_offer_from(const STAFF* person, const CLUB* club) {
  if (!person || !club) return nullptr;
  for (CONTRACT_OFFER& o : open_offers_)
    if (o.person == person->id && o.club == club->id) return &o;
  return nullptr;
}

void CONTRACT_MANAGER::post_transfer_request(const STAFF*, const CLUB*) { ++transfer_requests_posted_; }

void CONTRACT_MANAGER::post_seeks_assurances_news(const STAFF_CONTRACT* contract) {
  if (contract && contract_type(*contract) != CONTRACT_TRIAL) ++assurance_news_;
}
