// A club's squad as its manager sees it: the shortlist's slots laid out from his
// formation, the best players chosen for the first team, the backups and the prospects,
// every player's squad status and mood, the players to list, loan out or release, the
// standard and priority of each slot not well filled, and the staff against its places.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "comp/comp.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "match/injury_manager.h"
#include "match/player_rating.h"
#include "match/team_selection.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/player_regen.h"
#include "platform/textutil.h"
#include "search/club_level.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr uint8_t kLoanTargetBit = 0x01;
constexpr uint8_t kRoleBits = 0x1E;
constexpr uint16_t kGoalkeeper = 0x1;
constexpr uint32_t kLeavingGrievances = 0x101;  // grievance bits 0 and 8
constexpr uint8_t kUnassessed = 255;

// The player slots' positions of each formation kind: the row of kind 0 serves every kind
// outside 1..9. Role bits GK 1, SW 2, D 4, DM 8, M 16, AM 32, F 64; sides L 128, CL 256,
// C 512, CR 1024, R 2048.
constexpr uint16_t kTemplates[10][SHORTLIST_PLAYER_SLOTS] = {
    {1, 2052, 132, 1028, 260, 2064, 144, 1040, 272, 1088, 320, 4, 8, 16, 16, 32, 64, 4, 16, 1, 64, 4, 16, 16, 1},
    {1, 2056, 136, 1028, 2, 260, 1040, 544, 272, 1088, 320, 8, 528, 144, 2064, 576, 544, 2, 528, 1, 64, 4, 8, 16, 1},
    {1, 2056, 136, 1028, 516, 260, 1040, 544, 272, 1088, 320, 8, 528, 144, 2064, 576, 544, 516, 528, 1, 64, 4, 8, 16, 1},
    {1, 2052, 132, 1028, 260, 2064, 144, 1040, 272, 1088, 320, 4, 4, 16, 16, 544, 576, 516, 528, 1, 64, 4, 8, 16, 1},
    {1, 2052, 132, 1028, 260, 528, 144, 2064, 320, 1088, 576, 4, 4, 16, 16, 320, 1088, 4, 16, 1, 64, 4, 16, 64, 1},
    {1, 2052, 132, 1028, 260, 2080, 160, 1040, 272, 1088, 320, 4, 4, 16, 32, 1088, 320, 516, 16, 1, 64, 4, 32, 16, 1},
    {1, 2064, 144, 1028, 516, 260, 1040, 520, 272, 1088, 320, 8, 528, 144, 2064, 576, 544, 516, 8, 1, 64, 4, 16, 16, 1},
    {1, 2052, 132, 1028, 260, 520, 544, 1040, 272, 320, 1088, 4, 4, 16, 16, 544, 576, 516, 16, 1, 64, 4, 16, 16, 1},
    {1, 2052, 132, 1028, 260, 2064, 144, 1040, 272, 528, 576, 4, 4, 16, 16, 544, 576, 516, 16, 1, 64, 4, 16, 16, 1},
    {1, 516, 1028, 260, 2064, 144, 1040, 272, 528, 320, 1088, 4, 4, 16, 16, 544, 576, 516, 16, 1, 64, 4, 16, 16, 1},
};
// The staff places after the player slots: assistant, reserve team manager, five coaches,
// a physio and seven scouts.
constexpr uint8_t kStaffKinds[SHORTLIST_SLOTS - SHORTLIST_PLAYER_SLOTS] = {
    JOB_ASSISTANT_MANAGER, JOB_RESERVE_TEAM_MANAGER, JOB_COACH, JOB_COACH, JOB_COACH, JOB_COACH, JOB_COACH,
    JOB_PHYSIO, JOB_SCOUT, JOB_SCOUT, JOB_SCOUT, JOB_SCOUT, JOB_SCOUT, JOB_SCOUT, JOB_SCOUT};

void set_role(SHORTLIST_ENTRY& e, int role) {
  e.flags = static_cast<uint8_t>((e.flags & ~kRoleBits) | ((role & 0x0F) << 1));
}
bool player_slot(const SHORTLIST_ENTRY& e) { return e.kind == JOB_PLAYER; }
bool goalkeeper_slot(const SHORTLIST_ENTRY& e) { return player_slot(e) && (e.position & kGoalkeeper); }
bool loan_contract(const STAFF_CONTRACT& c) {
  const int type = contract_type(c);
  return type == CONTRACT_LOAN || type == CONTRACT_LOAN_ENDING;
}
int32_t to_int32(double v) {
  return static_cast<int32_t>(std::clamp(v, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                         static_cast<double>(std::numeric_limits<int32_t>::max())));
}
void add_happiness(STAFF_CONTRACT& c, int64_t step) {
  c.happiness = static_cast<int8_t>(std::clamp<int64_t>(int64_t{c.happiness} + step, -100, 100));
}
// A contract that may end his time here: a grievance of the kind that makes him look
// elsewhere, or a grievance with under a year to run.
bool unsettled(const STAFF_CONTRACT& c) {
  return c.grievances != 0 && ((c.grievances & kLeavingGrievances) || c.days_to_expiry() < 365);
}
bool natural_goalkeeper(const PLAYER* p) { return p && p->goalkeeper == 20; }

// The parent of a B team keeps its players on two clubs rather than two sides.
bool has_b_team(const CLUB* club) {
  int first = 0;
  return linked_club(club, &first, 1) != nullptr && first == 1;
}

// The continental competition that makes a club big: its own, or the one it has earned
// when it has none or only the Inter-toto Cup at a reputation of 5000 and more.
bool continental(const CLUB* club) {
  int32_t comp = club->european_comp;
  if ((comp < 0 || (comp == idx::INTER_TOTO_CUP && club->reputation >= 5000)) && club_runtime)
    comp = club_runtime[club->id].earned_place;
  return comp >= 0;
}

// A big club plans a rotating squad: one with a B team always, a human's by its standing
// alone, any other by its standing and a continental competition.
bool big_club(const CLUB* club, bool human, bool b_team, int32_t base) {
  if (b_team) return true;
  if (human) return base >= 6000;
  return (continental(club) && base >= 6000) || base >= 8500;
}

// The squad role of a player slot of the template.
int slot_role(int slot, int position, bool big, bool b_team, bool human) {
  if (slot < 0 || slot >= SHORTLIST_PLAYER_SLOTS) return 1;
  if (slot == 0) return 2;
  if ((position & kGoalkeeper) && slot <= 23) return 4;
  if (!big) return slot <= 10 ? 2 : slot <= 19 ? 4 : 5;
  if (!b_team && !human) return slot <= 19 ? 3 : 5;
  return slot <= 18 ? 3 : b_team ? 4 : 5;
}

// One assessment's view of the club.
struct VIEW {
  CLUB* club = nullptr;
  SHORTLIST_ENTRY* t = nullptr;
  bool full = false;
  bool human = false;     // a human manager runs it, away or not
  bool holiday = false;   // and he is away on holiday
  bool b_team = false;    // the parent of a B team
  bool big = false;
  bool new_manager = false;  // a new computer manager took over since the last rebuild
  int32_t level = 0, base = 0;
  uint32_t options = 0;
  const STAFF* rater = nullptr;  // none: the club's manager
  const STAFF* judge = nullptr;  // who judges a player's ability for the club
  int32_t days_since_start = 0;
};

// The two moves between a club's sides: the first brings a player back into its own
// squad, the second sends him down. With a reserve side they move him between the first
// team and the reserves (from the even placement up, from the odd one down); a B team's
// parent has no reserve side, and for it the odd placement is its player at the B team.
void move_side(const VIEW& v, STAFF* p, bool up) {
  if (!contract_manager) return;
  if (up == v.b_team)
    contract_manager->switch_side_from_odd(p, v.club);
  else
    contract_manager->switch_side_from_even(p, v.club);
}
void first_placement(const VIEW& v, STAFF* p) { move_side(v, p, true); }
void second_placement(const VIEW& v, STAFF* p) { move_side(v, p, false); }
// A B-team club keeps a player of world renown in its own squad.
bool may_send_down(const VIEW& v, const STAFF* p) {
  const PLAYER* pd = player_data_of(p);
  return !v.b_team || !pd || pd->world_reputation < 5000;
}

STAFF_CONTRACT* contract_here(const VIEW& v, const STAFF* p) {
  return contract_manager ? contract_manager->get_contract_with_club(p, v.club) : nullptr;
}

int32_t rate_for(const VIEW& v, const STAFF* p, int position, uint32_t flags) {
  return ::rate_player_for_club(p, static_cast<int16_t>(position), v.options | flags, v.club, -1, v.rater);
}

int injury_days(const STAFF* p) {
  const CURRENT_INJURY* hurt = injury_manager ? injury_manager->get_current_injury(p) : nullptr;
  return hurt ? std::max<int>(hurt->days_left, 0) : 0;
}

// The chosen for the positions in order, each taken from the pool (none where nobody fits).
std::vector<STAFF*> select(const VIEW& v, std::vector<STAFF*>& pool, const std::vector<int16_t>& positions,
                           uint32_t flags) {
  constexpr std::size_t kMostPlaces = 20;
  std::vector<STAFF*> chosen(std::max(positions.size(), kMostPlaces), nullptr);
  if (positions.empty() || pool.empty()) {
    chosen.resize(positions.size());
    return chosen;
  }
  const int8_t count = static_cast<int8_t>(std::min<std::size_t>(pool.size(), 127));
  const int8_t places = static_cast<int8_t>(std::min(positions.size(), kMostPlaces));
  pick_best_team(pool.data(), count, positions.data(), places, 0, chosen.data(), v.options | flags, v.club, nullptr,
                 v.rater);
  chosen.resize(positions.size());
  pool.erase(std::remove_if(pool.begin(), pool.end(),
                            [&](STAFF* p) { return std::find(chosen.begin(), chosen.end(), p) != chosen.end(); }),
             pool.end());
  return chosen;
}

// The open player slots by the part of the squad they are for.
struct NEEDS {
  std::vector<int> first, backup, prospect;  // entry indexes in table order
  std::vector<const STAFF*> dropped;         // the candidates let go
  std::vector<int16_t> positions(const VIEW& v, const std::vector<int>& slots) const {
    std::vector<int16_t> out;
    for (const int i : slots) out.push_back(static_cast<int16_t>(v.t[i].position));
    return out;
  }
};
}  // namespace

int SHORTLIST_MANAGER::template_role(const CLUB* club, int slot, int position) {
  if (!club) return 1;
  const bool human = is_human_managed_club(club, 1, 1, nullptr, nullptr) != 0;
  const bool b_team = has_b_team(club);
  int32_t base = 0;
  compute_club_level(club, &base, nullptr);
  return slot_role(slot, position, big_club(club, human, b_team, base), b_team, human);
}

int SHORTLIST_MANAGER::formation_kind(const CLUB* club) {
  STAFF* manager = nullptr;
  if (!club) return 0;
  if (is_human_managed_club(club, 1, 1, &manager, nullptr)) {
    // A human at his desk picks his own formation; one away plays his current tactics
    // when he asked for them.
    if (is_human_managed_club(club, 0, 1, nullptr, nullptr)) return 0;
    if (human_manager && manager && human_manager->get_holiday_setting(2, manager) != 0) return 0;
  } else {
    manager = staff_at(club->manager);
  }
  if (!manager) return 0;
  const NON_PLAYER* np = non_player_data_of(manager);
  if (!np) return 3;
  return np->preferred_formation;
}

void SHORTLIST_MANAGER::lay_out_template(const CLUB* club) {
  const CLUB_SHORTLIST* h = header(club);
  SHORTLIST_ENTRY* t = h ? table(club) : nullptr;
  if (!t) return;
  const int kind = h->formation >= 1 && h->formation <= 9 ? h->formation : 0;
  for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
    SHORTLIST_ENTRY& e = t[i];
    if (i < SHORTLIST_PLAYER_SLOTS) {
      e.kind = JOB_PLAYER;
      e.position = kTemplates[kind][i];
    } else {
      e.kind = kStaffKinds[i - SHORTLIST_PLAYER_SLOTS];
      e.position = 0;
      set_role(e, 1);
    }
  }
}

int SHORTLIST_MANAGER::update_standing(const CLUB* club) const {
  if (!club) return 0;
  const int standing = standing_of(club);
  if (header(club)) headers_[static_cast<std::size_t>(club->id)].standing = static_cast<int16_t>(standing);
  return standing;
}

int SHORTLIST_MANAGER::standing_of(const CLUB* club) {
  if (!club) return 0;
  double s = club->value_576 / 10 + 4500;
  const STAFF* manager = staff_at(club->manager);
  if (manager && !is_human_managed_club(club, 1, 1, nullptr, nullptr))
    if (const NON_PLAYER* np = non_player_data_of(manager))
      s = std::trunc(((manager->ambition - np->patience) * 0.0125 + 1) * s);
  if (const STAFF* chairman = staff_at(club->chairman))
    if (const NON_PLAYER* np = non_player_data_of(chairman)) {
      s = std::trunc(((chairman->ambition - np->patience) * 0.016666666666666666 + 1) * s);
      s = std::trunc(((np->resources - 10) * 0.025 + 1) * s);
    }
  return static_cast<int>(std::clamp(std::max(s, static_cast<double>(club->reputation)), -32768.0, 10000.0));
}

void SHORTLIST_MANAGER::list_as_not_needed(const STAFF* person, int spread) {
  STAFF_CONTRACT* c = contract_manager && person ? contract_manager->get_contract(person) : nullptr;
  if (!c || (c->listing & CONTRACT_LISTED_BY_CLUB)) return;
  const CLUB* club = club_at(c->club);
  c->listing = static_cast<uint8_t>(c->listing | CONTRACT_LISTED_BY_CLUB);
  set_squad_status(*c, SQUAD_STATUS_NOT_NEEDED);
  // A player who loves the club, or whose spirits are up, takes it badly.
  if (const STAFF* manager = club ? club_manager(club) : nullptr) {
    bool hurt = is_favourite_club(person, club) != 0;
    if (!hurt) {
      const int a = get_random(100);
      const int b = get_random(100);
      hurt = a - b < contract_manager->get_morale(person);
    }
    if (hurt) add_disliked_person(person, manager, 1);
  }
  if (!spread) return;
  spread_interest(person, 0);
  contract_manager->post_transfer_request(person, club);
}

namespace {
// Step by step, the assessment of one accepted club.

// The slots' layout afresh: the formation's positions, the slot bytes, no wait, and the
// roles the club's standing gives.
void rebuild_layout(const VIEW& v) {
  for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
    SHORTLIST_ENTRY& e = v.t[i];
    e.slot = static_cast<uint8_t>(i);
    e.wait_until.set(1, 1997);
    if (i < SHORTLIST_PLAYER_SLOTS) set_role(e, slot_role(i, e.position, v.big, v.b_team, v.human));
  }
}

// The slots whose candidate came to nothing are opened again, and the open player slots
// are gathered by the part of the squad they are for.
NEEDS free_slots(SHORTLIST_MANAGER& lists, const VIEW& v) {
  NEEDS needs;
  for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
    SHORTLIST_ENTRY& e = v.t[i];
    if (e.candidate != -1) {
      const STAFF* held = staff_at(e.candidate);
      const bool retired = held && held->club_job == JOB_RETIRED_PLAYER;
      if (e.offer != -1 || (!e.wait_until.is_before(current_date) && !retired)) continue;
      if (held) {
        lists.update_entry(held, v.club, 3, player_slot(e) ? 0 : 1);
        needs.dropped.push_back(held);
      }
    }
    e.candidate = e.incumbent = -1;
    e.budget = 0;
    if (!player_slot(e)) continue;
    switch (entry_role(e)) {
      case 2:
      case 3: needs.first.push_back(i); break;
      case 4: needs.backup.push_back(i); break;
      case 5: needs.prospect.push_back(i); break;
      default: break;
    }
  }
  return needs;
}

bool candidate_of_player_slot(const VIEW& v, const STAFF* p) {
  for (int i = 0; i < SHORTLIST_SLOTS; ++i)
    if (player_slot(v.t[i]) && v.t[i].candidate == p->id) return true;
  return false;
}

// How long an injury the club waits out: a serious one a month, else five months, and a
// player it rates well longer.
int injury_threshold(const VIEW& v, STAFF* p) {
  const int seriousness = injury_manager ? injury_manager->get_injury_seriousness(p) : 0;
  if (get_random(seriousness + 1) != 0) return 30;
  if (injury_days(p) <= 0) return 150;
  const PLAYER* pd = player_data_of(p);
  const int32_t r = rate_for(v, p, get_player_position_code(pd), 0x6c0);
  if (r >= v.level) return 400;
  if (r >= 0.75 * v.level) return 300;
  return 150;
}

struct POOLS {
  std::vector<STAFF*> available, loaned_out;
};

// Every squad member under contract here and not on his way out: statuses afresh, back in
// the club's own squad, then set aside when injured for long or retiring, else into the
// pool of those at the club or of those loaned out.
POOLS gather_squad(const VIEW& v) {
  POOLS pools;
  if (!contract_manager) return pools;
  FOR_EACH_LINK(v.club->squad, k) {
    STAFF* p = staff_at(v.club->squad[k]);
    if (!p || !player_data_of(p) || p->club_job == JOB_RETIRED_PLAYER || candidate_of_player_slot(v, p)) continue;
    STAFF_CONTRACT* c = contract_here(v, p);
    if (!c || loan_contract(*c)) continue;
    if (transfer_manager && transfer_manager->get_agreed_transfer(p)) continue;
    if (!v.holiday) {
      c->listing = static_cast<uint8_t>(c->listing & ~(CONTRACT_LISTED_BY_CLUB | CONTRACT_LISTED_FOR_LOAN));
      if (!v.human) set_squad_status(*c, p->age < 20 ? SQUAD_STATUS_YOUNGSTER : SQUAD_STATUS_NOT_NEEDED);
      first_placement(v, p);
    }
    const int threshold = injury_threshold(v, p);
    const int out = injury_days(p);
    if (out >= threshold || PLAYER_REGEN::find_candidate(p, 1)) {
      if (!v.b_team || out > 300) second_placement(v, p);
      if (v.human) set_squad_status(*c, SQUAD_STATUS_UNDEFINED);
      continue;
    }
    const bool loaned_out = contract_manager->get_loan_contract(p) && p->club != v.club->id;
    (loaned_out ? pools.loaned_out : pools.available).push_back(p);
    if (v.full) c->happiness = 0;
  }
  return pools;
}

// What the club expects of a player of his age, and how it knows him.
struct STANDARD {
  int32_t expected = 0;  // ability expected at his age
  int32_t hint = 0;      // what the judge goes by
};
STANDARD standard_for(const VIEW& v, const STAFF* p) {
  const PLAYER* pd = player_data_of(p);
  STANDARD s;
  s.expected = static_cast<int32_t>((0.13 * p->age - 1.98) * v.base * 0.02);
  s.hint = static_cast<int32_t>(0.25 * pd->current_reputation + 12.5 * pd->potential_ability +
                                12.5 * pd->current_ability + 0.25 * v.club->reputation);
  return s;
}

// The players nobody chose: loaned-out ones stay away, weak ones may be listed or
// released, the others are sent down and some made youngsters or offered on loan.
void place_left_over(SHORTLIST_MANAGER& lists, const VIEW& v, const std::vector<STAFF*>& pool) {
  const int squad = count_squad_players(v.club, 0, 0);
  const int32_t rep = v.club->reputation;
  for (STAFF* p : pool) {
    STAFF_CONTRACT* c = contract_here(v, p);
    if (!c) continue;
    const PLAYER* pd = player_data_of(p);
    if (contract_manager->get_loan_contract(p) && p->club != v.club->id) {
      if (may_send_down(v, p)) second_placement(v, p);
      continue;
    }
    if (transfer_manager && transfer_manager->is_free_transfer_staff(p)) {
      if (v.full) c->happiness = -100;
      continue;
    }
    const STANDARD s = standard_for(v, p);
    const int age = p->age;
    const bool below = p->club_job == JOB_PLAYER && get_perceived_ability(v.judge, p, v.club, 1, s.hint) < s.expected;
    if (below) {
      const int32_t joined = current_date.days_between(p->club_job_date);
      const int32_t left = c->days_to_expiry();
      const bool fixed = contract_type(*c) == CONTRACT_FIXED_TERM;
      const bool young = joined <= 450 + p->pressure + p->professionalism;
      const bool costly_to_lose = (fixed && (young || left > 449)) || int64_t{p->value} >= 50 * int64_t{rep} ||
                                  int64_t{p->value} >= int64_t{left} * c->wage / 30;
      if (costly_to_lose) {
        if (v.full && squad > rep / 667 + 15) c->happiness = -100;
        const int32_t weak = v.base / 68 - 35;
        if (!v.human && get_perceived_ability(v.judge, p, v.club, 2, s.hint) < weak &&
            (age > 21 + pd->goalkeeper / 5 || pd->current_reputation > rep / 2))
          lists.list_as_not_needed(p, v.full ? 0 : 1);
      } else if (!v.human && !v.full && transfer_manager && squad > rep / 500 + 20 &&
                 transfer_manager->get_staff_offers(p).empty() && transfer_manager->get_exchange_offers(p).empty()) {
        transfer_manager->add_free_transfer_staff(p, 0, -1);
      }
      if (may_send_down(v, p)) second_placement(v, p);
      continue;
    }
    if (v.holiday) continue;
    if (v.full) c->happiness = -50;
    if (may_send_down(v, p)) second_placement(v, p);
    if (v.b_team || v.human) {
      const bool keeper = natural_goalkeeper(pd);
      if ((!keeper && age < 23) || (keeper && age < 27))
        set_squad_status(*c, get_perceived_ability(v.judge, p, v.club, 1, static_cast<int>(0.75 * s.hint)) >
                                     s.expected + 20
                                 ? SQUAD_STATUS_PROSPECT
                                 : SQUAD_STATUS_YOUNGSTER);
    } else if (c->happiness < 0 && p->club_job == JOB_PLAYER) {
      const bool keeper = natural_goalkeeper(pd);
      const int floor = (50 * age) / 3 - (keeper ? 433 : 400);
      if (age >= (keeper ? 20 : 18) && c->happiness <= floor) {
        c->listing = static_cast<uint8_t>(c->listing | CONTRACT_LISTED_FOR_LOAN);
        if (age < 24) set_squad_status(*c, SQUAD_STATUS_YOUNGSTER);
      }
    }
  }
}

// How much a first-team choice matters: the further the next best falls short of him,
// the happier he is and the higher his status.
void weigh_first_team(const VIEW& v, const NEEDS& needs, const std::vector<STAFF*>& first,
                      const std::vector<STAFF*>& others) {
  const uint32_t flags = 0xc0 | (v.human ? 0x810000u : 0u);
  for (std::size_t k = 0; k < first.size(); ++k) {
    STAFF* p = first[k];
    STAFF_CONTRACT* c = p ? contract_here(v, p) : nullptr;
    if (!c) continue;
    const int position = v.t[needs.first[k]].position;
    const int32_t r = rate_for(v, p, position, flags);
    int32_t o = 0;
    for (const std::vector<STAFF*>* group : {&first, &others})
      for (const STAFF* q : *group)
        if (q && q != p) o = std::max(o, rate_for(v, q, position, flags));
    o = std::min(o, r);
    const int64_t x = static_cast<int64_t>(to_int32((100 - static_cast<double>(o) / std::max(r, 1) * 100) * 0.5));
    const int64_t w = x - x / 5 + 20;
    if (v.full) add_happiness(*c, w);
    if (w > 20) set_squad_status(*c, w >= 30 && r > v.level ? SQUAD_STATUS_KEY : SQUAD_STATUS_FIRST_TEAM);
  }
}

// The chosen take the open slots of their part of the squad.
void write_incumbents(const VIEW& v, const std::vector<int>& slots, const std::vector<STAFF*>& chosen, int part) {
  const STAFF* manager = staff_at(v.club->manager);
  for (std::size_t k = 0; k < slots.size(); ++k) {
    SHORTLIST_ENTRY& e = v.t[slots[k]];
    STAFF* p = k < chosen.size() ? chosen[k] : nullptr;
    e.incumbent = p ? p->id : -1;
    e.candidate = -1;
    if (!p) continue;
    STAFF_CONTRACT* c = contract_here(v, p);
    if (c && !v.holiday) {
      const int status = squad_status(*c);
      if (part != 0 || (status != SQUAD_STATUS_KEY && status != SQUAD_STATUS_FIRST_TEAM))
        set_squad_status(*c, entry_role(e));
    }
    if (v.full && manager && p->club_job_date.is_after(manager->club_job_date))
      e.wait_until = p->club_job_date.add_days(120);
    if (!c) continue;
    if (part == 1) {
      if ((v.b_team || v.human) && slots[k] == SHORTLIST_PLAYER_SLOTS - 1 && p != manager && !v.big)
        second_placement(v, p);
      const PLAYER* pd = player_data_of(p);
      const int16_t condition = injury_manager ? injury_manager->get_condition(p->id) : 0;
      if (condition < -1000 && pd->current_reputation < 4500 && c->happiness < -50)
        c->listing = static_cast<uint8_t>(c->listing | CONTRACT_LISTED_FOR_LOAN);
    } else if (part == 2) {
      if (!v.b_team && p != manager) second_placement(v, p);
      const int16_t condition = injury_manager ? injury_manager->get_condition(p->id) : 0;
      const int bar = -500 - get_random(300);
      if (condition < bar && c->happiness < 0)
        c->listing = static_cast<uint8_t>(c->listing | CONTRACT_LISTED_FOR_LOAN);
    }
  }
}

int32_t role_priority(int role, double t, double rep) {
  switch (role) {
    case 1: return to_int32(2.5 * t + rep);
    case 2: return to_int32(2 * t + rep);
    case 3: return to_int32(1.8 * t + rep);
    case 4:
    case 5: return to_int32(0.8 * t);
    default: return to_int32(0.5 * t);
  }
}

// The standard and priority of each player slot the club has not filled: a vacant slot
// wants the club's level, a held one is filled when its holder reaches it.
void set_player_targets(const VIEW& v) {
  const double level = std::min(v.level, 36000);
  const double rep = v.club->reputation;
  const STAFF* manager = staff_at(v.club->manager);
  for (int i = 0; i < SHORTLIST_PLAYER_SLOTS; ++i) {
    SHORTLIST_ENTRY& e = v.t[i];
    if (e.candidate != -1) continue;
    const int role = entry_role(e);
    STAFF* holder = staff_at(e.incumbent);
    e.budget = 0;
    if (!holder) {
      const double t = goalkeeper_slot(e) ? 0.75 * level : level;
      e.target_value = to_int32(t);
      e.incumbent = -1;
      const int32_t priority = role_priority(role, t, rep);
      e.priority = goalkeeper_slot(e) ? to_int32(3.0 * priority) : priority;
      continue;
    }
    STAFF_CONTRACT* c = contract_here(v, holder);
    int64_t r;
    if (role == 2 || role == 3) {
      first_placement(v, holder);
      if (v.full && c) add_happiness(*c, 50);
      r = rate_for(v, holder, e.position, 0xc0 | (v.human ? 0x810000u : 0u));
      if (v.days_since_start < 200) r = static_cast<int64_t>((1.25 - 0.00125 * v.days_since_start) * static_cast<double>(r));
    } else if (role == 4) {
      first_placement(v, holder);
      r = rate_for(v, holder, e.position, 0x1c0);
    } else {
      if (holder != manager && may_send_down(v, holder)) second_placement(v, holder);
      r = rate_for(v, holder, e.position, 0x100);
    }
    r = std::clamp<int64_t>(r, -10000, 60000);
    const double t = level;
    e.target_value = to_int32(t);
    if (static_cast<double>(r) >= t && !(c && unsettled(*c))) {
      e.candidate = holder->id;
      continue;
    }
    if (v.full && c) {
      add_happiness(*c, static_cast<int64_t>((1 - static_cast<double>(r) / t) * -100));
      c->happiness = static_cast<int8_t>(std::max<int>(c->happiness, role == 2 || role == 3 ? 25 : 0));
    }
    if (role == 5 && c && !v.holiday) set_squad_status(*c, SQUAD_STATUS_YOUNGSTER);
    const double d = t - static_cast<double>(r);
    const double share = 1.25 - static_cast<double>(r) / std::max(t, 1000.0);
    const double q = share > 1 ? 1 : std::max(0.5, share);
    switch (role) {
      case 1: e.priority = to_int32(q * rep + 2.5 * d); break;
      case 2: e.priority = to_int32(q * rep + 2 * d); break;
      case 3: e.priority = to_int32(q * rep + 1.8 * d); break;
      case 4:
      case 5: e.priority = to_int32(0.8 * d); break;
      default: e.priority = to_int32(0.5 * d); break;
    }
  }
}

bool staff_job_fits(int kind, int job) {
  switch (kind) {
    case JOB_ASSISTANT_MANAGER: return job == JOB_ASSISTANT_MANAGER || job == JOB_PLAYER_ASSISTANT_MANAGER;
    case JOB_RESERVE_TEAM_MANAGER: return job == JOB_RESERVE_TEAM_MANAGER || job == JOB_NONE_14;
    case JOB_COACH: return job == JOB_COACH || job == JOB_PLAYER_COACH;
    case JOB_SCOUT: return job == JOB_SCOUT;
    case JOB_PHYSIO: return job == JOB_PHYSIO;
    default: return false;
  }
}

// The staff against their places: each place's holder is rated for it; a new manager
// lets the weak go, others leave the place open to a better man.
void assess_staff(const VIEW& v) {
  std::vector<STAFF*> staff;
  auto collect = [&](int32_t link) {
    STAFF* s = staff_at(link);
    if (!s || std::find(staff.begin(), staff.end(), s) != staff.end()) return;
    for (int i = SHORTLIST_PLAYER_SLOTS; i < SHORTLIST_SLOTS; ++i)
      if (v.t[i].candidate == s->id) return;
    staff.push_back(s);
  };
  collect(v.club->assistant_manager);
  FOR_EACH_LINK(v.club->coaches, k) collect(v.club->coaches[k]);
  FOR_EACH_LINK(v.club->physios, k) collect(v.club->physios[k]);
  FOR_EACH_LINK(v.club->scouts, k) collect(v.club->scouts[k]);
  const double target = std::min(v.level / 5, 5000);
  for (int i = SHORTLIST_PLAYER_SLOTS; i < SHORTLIST_SLOTS; ++i) {
    SHORTLIST_ENTRY& e = v.t[i];
    e.flags = static_cast<uint8_t>(e.flags & ~kLoanTargetBit);
    e.budget = 0;
    e.priority = to_int32(2.5 * target);
    if (e.offer != -1) continue;
    e.target_value = to_int32(target);
    // A newcomer still settling in keeps his place.
    if (e.candidate != -1) continue;
    const auto fit = std::find_if(staff.begin(), staff.end(), [&](const STAFF* s) { return staff_job_fits(e.kind, s->club_job); });
    if (fit == staff.end()) {
      e.incumbent = -1;
      continue;
    }
    STAFF* s = *fit;
    staff.erase(fit);
    e.incumbent = s->id;
    const int32_t rating = manager_manager ? manager_manager->rate_candidate(s, v.club, v.judge, e.kind) : 0;
    if (rating >= target) {
      e.candidate = s->id;
      e.priority = 0;
      continue;
    }
    // A player who also coaches holds his contract as a player: he stays.
    const bool plays = is_playing_job(s->club_job) != 0;
    if (v.new_manager && !plays && manager_manager && !(contract_manager && contract_manager->has_offer_from(s, v.club))) {
      e.incumbent = e.candidate = -1;
      manager_manager->end_staff_role(s, v.club);
      continue;
    }
    e.candidate = -1;
    e.priority = to_int32((target - rating) * 2.5);
  }
}
}  // namespace

void SHORTLIST_MANAGER::assess_squad(const CLUB* club, int skip_human, int full_rebuild) {
  if (!header(club)) return;
  CLUB_SHORTLIST& h = headers_[static_cast<std::size_t>(club->id)];
  h.age = 0;
  // A club passed over keeps no table it did not have.
  if (is_national_team(club) || !nation_at(club->nation) ||
      (skip_human && is_human_managed_club(club, 0, 1, nullptr, nullptr)) || club->status == CLUB_AMATEUR ||
      is_linked_side(club)) {
    h.state = 0;
    return;
  }
  SHORTLIST_ENTRY* t = table(club);
  VIEW v;
  v.club = club_at(club->id);
  v.t = t;
  v.full = full_rebuild || t[0].slot == kUnassessed;
  STAFF* human = nullptr;
  v.human = is_human_managed_club(club, 1, 1, &human, nullptr) != 0;
  if (has_live_entries(club, -1) == 0) {
    if (h.state == 2) {
      h.state = 1;
      v.full = true;
      v.new_manager = !v.human;
    }
  } else if (h.state == 2) {
    return;
  }
  const NATION* nation = nation_at(club->nation);
  if ((!nation_is_played(*nation) || !division_of(club) || !comp_object(club->division)) && club->reputation < 4000) {
    const int32_t a = get_random(club->reputation + 1000);
    const int32_t b = get_random(5000);
    if (a < b) {
      h.state = 0;
      return;
    }
  }
  h.state = 1;

  v.level = compute_club_level(club, &v.base, nullptr);
  v.b_team = has_b_team(club);
  v.big = big_club(club, v.human, v.b_team, v.base);
  v.options = v.human ? 0x800u : 0x1802u;
  v.days_since_start = current_date.days_between(game_start_date);
  update_standing(club);
  if (v.human) {
    v.rater = club_assistant_or_best_coach(club);
    v.holiday = human_manager && human && human_manager->is_on_holiday(human);
  }
  v.judge = v.human ? v.rater : club_manager(club);

  if (v.full) {
    h.formation = static_cast<uint8_t>(formation_kind(club));
    lay_out_template(club);
    rebuild_layout(v);
  } else {
    std::stable_sort(t, t + SHORTLIST_SLOTS,
                     [](const SHORTLIST_ENTRY& a, const SHORTLIST_ENTRY& b) { return a.slot < b.slot; });
  }

  const NEEDS needs = free_slots(*this, v);
  // A candidate let go is no longer pursued, even one the slot's freeing left paired (a
  // player of the club's own list).
  for (const STAFF* p : needs.dropped)
    if (is_pursuing(p, club) && !find_entry(club, p, 0, 0) && !find_entry(club, p, 1, 0)) remove_pursuit(p, club);
  POOLS pools = gather_squad(v);

  // The first team, the backups, then the prospects from the young of everyone left.
  std::vector<STAFF*>& pool = pools.available;
  const std::vector<STAFF*> first =
      select(v, pool, needs.positions(v, needs.first), v.human ? 0xc100c0u : 0xc0u);
  const std::vector<STAFF*> backups = select(v, pool, needs.positions(v, needs.backup), 0x1c0);
  pool.insert(pool.end(), pools.loaned_out.begin(), pools.loaned_out.end());
  std::vector<STAFF*> older;
  pool.erase(std::remove_if(pool.begin(), pool.end(),
                            [&](STAFF* p) {
                              const PLAYER* pd = player_data_of(p);
                              if (p->age <= 22 + pd->goalkeeper / 10) return false;
                              older.push_back(p);
                              return true;
                            }),
             pool.end());
  const std::vector<STAFF*> prospects = select(v, pool, needs.positions(v, needs.prospect), 0x100);
  pool.insert(pool.end(), older.begin(), older.end());

  place_left_over(*this, v, pool);
  if (!v.holiday) {
    std::vector<STAFF*> others = pool;
    others.insert(others.end(), backups.begin(), backups.end());
    others.insert(others.end(), prospects.begin(), prospects.end());
    weigh_first_team(v, needs, first, others);
  }
  write_incumbents(v, needs.first, first, 0);
  write_incumbents(v, needs.backup, backups, 1);
  write_incumbents(v, needs.prospect, prospects, 2);
  set_player_targets(v);
  assess_staff(v);
}
