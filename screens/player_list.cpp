/*
 * Builds, sorts, filters and renders the lists of players that squad screens show.
 * build_player_list stores its settings in g_list, filters the club's squad with passes, sorts it
 * with the comparator chosen by player_list_comparator and appends staff indexes to the caller's
 * list. The view functions turn a view bit into columns, headings and cells, while the choose
 * functions change the view, filter and sort bits when the user picks a menu entry or heading.
 * compute_squad_summary stands apart and works straight from the club's squad. The comparators
 * depend on g_list, so it has to be set before they run.
 */
#include "screens/player_list.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <cstdlib>

#include "club/cash.h"
#include "comp/fixture.h"
#include "comp/squad_manager.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/nationality.h"
#include "database/person_names.h"
#include "database/position_text.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "match/injury_manager.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "people/virtual_staff.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "screens/player_availability.h"
#include "screens/player_status.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "tactics/tactics_manager.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "player_list";

// What the comparators read: the settings of the last build.
struct LIST_STATE {
  const CLUB* club = nullptr;
  // Differs from club for a linked side, whose contracts and squad numbers are looked up with the
  // first team.
  const CLUB* contract_club = nullptr;
  int team = 0;
  // Used when ties are settled by name, so that equal players follow the order of names in this
  // list's own style.
  int name_style = 1;
  int scope = LIST_SCOPE_SENIOR_CLUB;
  int statistic = LIST_NONE_CHOSEN;
  int attribute = LIST_NONE_CHOSEN;
  const FIXTURE* fixture = nullptr;
  bool own_club = false;  // the club is the screen manager's: his team sheet counts
};
// Comparators receive nothing but two entry pointers, so their settings have to live outside them.
// Each build overwrites this whole; a comparator called outside a build works with the settings of
// whichever build came last.
LIST_STATE g_list;

// A list entry is an int32_t staff index, not a pointer to a person. Everything that is sorted
// with these comparators must hold that type.
const STAFF* entry(const void* e) { return staff_at(*static_cast<const int32_t*>(e)); }
const PLAYER* playing(const STAFF* person) { return person ? player_at(person->player_data) : nullptr; }

// The club a club's contracts are with: a linked side's first team, else the club.
const CLUB* contract_club_of(const CLUB* club) {
  int first_team = 1;
  const CLUB* other = linked_club(club, &first_team, 1);
  return other && !first_team ? other : club;
}

// Three-way order by comparison instead of subtraction, so large values cannot overflow. Callers
// wanting the highest first swap the arguments: for ages 30 and 20, ascending(20, 30) is -1 and
// the 30-year-old leads.
template <typename T>
int ascending(T a, T b) {
  return a < b ? -1 : b < a ? 1 : 0;
}

// Both names are formatted anew for each comparison, in the list's name style. The same two people
// can therefore be ordered differently in two lists.
int name_order(const STAFF* a, const STAFF* b) {
  char x[PERSON_NAME_CAPACITY] = "", y[PERSON_NAME_CAPACITY] = "";
  staff_name(a, x, sizeof x, g_list.name_style);
  staff_name(b, y, sizeof y, g_list.name_style);
  return compare_text(x, y, 1, -1);
}

// The last word of every comparator: the name, then the record, so that no two people
// are left in no order.
int settle(const STAFF* a, const STAFF* b) {
  if (const int n = name_order(a, b)) return n;
  return ascending(a->id, b->id);
}

// Missing entries last; then the key (negative: a first), then the name and the record.
template <typename KEY>
int compare_people(const void* ea, const void* eb, KEY key) {
  const STAFF* a = entry(ea);
  const STAFF* b = entry(eb);
  // Tested before the key, so a key function may use both people without checking them. Two
  // missing entries are equal.
  if (!a || !b) return a ? -1 : b ? 1 : 0;
  if (const int k = key(a, b)) return k;
  return settle(a, b);
}
// A record the key needs: missing on one side sorts that side last; on both, no key.
template <typename T>
int missing_last(const T* a, const T* b) {
  // With only a missing the result is 1 and a goes after b; with only b missing it is -1. Two
  // missing give 0, which inside compare_people passes the decision on to the names.
  return (a == nullptr) - (b == nullptr);
}
// Both playing records present: the key over them; otherwise missing last.
template <typename KEY>
int compare_players(const void* ea, const void* eb, KEY key) {
  return compare_people(ea, eb, [&](const STAFF* a, const STAFF* b) {
    const PLAYER* pa = playing(a);
    const PLAYER* pb = playing(b);
    // Staff without a playing record come after those with one, and among themselves fall back to
    // the name.
    if (!pa || !pb) return missing_last(pa, pb);
    return key(a, pa, b, pb);
  });
}

uint8_t sheet_slot(const STAFF* person) {
  // For a club that is not the screen manager's, everyone gets NO_SHEET_SLOT. A sort by team sheet
  // is then a sort by name, and the sheet exceptions in the team filter do not apply.
  if (!tactics_manager || !g_list.club || !g_list.own_club) return NO_SHEET_SLOT;
  CLUB* club = club_at(g_list.club->id);
  const uint8_t slot = tactics_manager->find_player_slot(club, person, 1);
  // Slot 0 is also the answer for a club without a sheet.
  if (slot == 0 && tactics_manager->get_team_sheet_player(club, 0, 1) != person) return NO_SHEET_SLOT;
  return slot;
}

// Generated people never reach the contract manager; for them the answer is null, as it is when
// there is no manager at all.
const STAFF_CONTRACT* main_contract(const STAFF* person) {
  return contract_manager && is_real_person(person) ? contract_manager->get_contract(person) : nullptr;
}
// The contract a wage and an expiry are read from: with the contract club, his loan
// when his main contract is elsewhere (not for a national team).
const STAFF_CONTRACT* wage_contract(const STAFF* person) {
  const STAFF_CONTRACT* c = main_contract(person);
  if (!c || !g_list.contract_club) return c;
  // For a player whose main contract is with another club, the loan contract counts instead. That
  // may be null, and the comparators then put him last.
  if (c->club != g_list.contract_club->id && !is_national_team(g_list.club))
    return contract_manager->get_loan_contract(person);
  return c;
}

const char* nationality_code(const STAFF* person) {
  const NATION* n = nation_at(person->nationality);
  return n ? n->abbreviation : nullptr;
}

// Works for counts, highest first: 7 against 10 gives 3, so the second player leads. Without
// player_stats both sides are 0 and the name decides.
int stat_difference(const PLAYER* pa, const PLAYER* pb, int statistic) {
  const float a = player_stats ? player_stats->get_stat(pa, LIST_SCOPE_SENIOR_CLUB, statistic, 0.0f) : 0.0f;
  const float b = player_stats ? player_stats->get_stat(pb, LIST_SCOPE_SENIOR_CLUB, statistic, 0.0f) : 0.0f;
  // Descending by whole differences: less than one apart counts as equal.
  return static_cast<int>(std::trunc(b - a));
}
int float_descending(float a, float b) { return ascending(b, a); }

// Ranks a player-manager exactly like a manager, so the two are separated by name only.
int job_order(int job) { return job == JOB_PLAYER_MANAGER ? JOB_MANAGER : job; }

}  // namespace

// ---- comparators ----

int compare_by_name(const void* a, const void* b) {
  // The key never decides, which leaves the whole order to settle.
  return compare_people(a, b, [](const STAFF*, const STAFF*) { return 0; });
}

int compare_by_team_sheet(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) { return ascending(sheet_slot(x), sheet_slot(y)); });
}

// Does not go through compare_people, because that would settle ties by name and record and so
// break up the squad order of the unselected.
int compare_by_selection_order(const void* a, const void* b) {
  const STAFF* x = entry(a);
  const STAFF* y = entry(b);
  if (!x || !y) return x ? -1 : y ? 1 : 0;
  // The selection is the drawing seat's; with no seat drawing nobody is selected.
  const STAFF* seat = drawing_seat();
  // 255 is the highest value a uint8_t holds, so players without a selection number come after the
  // selected ones.
  const uint8_t px = human_manager && seat ? human_manager->find_selected_player(x, seat) : 255;
  const uint8_t py = human_manager && seat ? human_manager->find_selected_player(y, seat) : 255;
  // Unselected players are equal: the stable sort keeps them in squad order.
  return ascending(px, py);
}

int compare_by_status(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) {
    return ascending(player_status_code(x, g_list.club, g_list.fixture), player_status_code(y, g_list.club, g_list.fixture));
  });
}

int compare_by_position(const void* a, const void* b) {
  return compare_players(a, b, [](const STAFF*, const PLAYER* pa, const STAFF*, const PLAYER* pb) {
    char x[64] = "", y[64] = "";
    // Ordered by the position text and not by the position code. strcmp compares bytes, so upper
    // and lower case count as different.
    position_name(pa, x, sizeof x, 4);
    position_name(pb, y, sizeof y, 4);
    return std::strcmp(x, y);
  });
}

int compare_by_club(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) {
    const CLUB* cx = club_at(x->club);
    const CLUB* cy = club_at(y->club);
    if (!cx || !cy) return missing_last(cx, cy);
    return compare_text(cx->short_name, cy->short_name, 1, -1);
  });
}

int compare_by_squad_status(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) {
    // Returning 0 leaves the list in name order. This happens for any club other than the screen
    // manager's, whatever contracts its players have.
    if (!g_list.contract_club || !g_list.own_club || !contract_manager) return 0;
    auto status = [](const STAFF* p) {
      const STAFF_CONTRACT* c = is_real_person(p) ? contract_manager->get_contract_with_club(p, g_list.contract_club) : nullptr;
      // The low four bits of the status are dropped before comparing: 0x32 counts as 3. A person
      // without a contract gets 100.
      return c ? c->status >> 4 : 100;
    };
    return ascending(status(x), status(y));
  });
}

int compare_by_squad_number(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) {
    auto number = [](const STAFF* p) {
      // The sign of a squad number is ignored, so -7 sorts as 7.
      const int n = squad_manager && g_list.contract_club ? std::abs(squad_manager->get_squad_number(p, g_list.contract_club)) : 0;
      return n ? n : 1000;  // none after every number
    };
    return ascending(number(x), number(y));
  });
}

int compare_by_release_clauses(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) {
    char lx[64] = "  -", ly[64] = "  -";
    auto kind = [](const STAFF* p, char* label) {
      const STAFF_CONTRACT* c = main_contract(p);
      if (!c) return -1;
      // The formatting runs on a copy, so it cannot alter the stored contract.
      STAFF_CONTRACT copy = *c;
      char text[64] = "";
      const int k = copy.format_clause_short(text, sizeof text);
      if (text[0]) std::snprintf(label, 64, "%s", text);
      return k;
    };
    const int kx = kind(x, lx), ky = kind(y, ly);
    // The arguments are swapped: the higher kind comes first, and people without a contract, at
    // -1, come last. Only equal kinds are ordered by their label, where "  -" stands in for an
    // empty one.
    if (kx != ky) return ascending(ky, kx);
    return std::strcmp(lx, ly);
  });
}

int compare_by_european_registration(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) {
    // The stored values are not in display order, so they are mapped: 1, 2, 4, then 0, then
    // anything else. A value of 8 therefore ranks 4 and ends up last.
    auto rank = [](const STAFF* p) {
      switch (p->european_registration) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        case 0: return 3;
        default: return 4;
      }
    };
    return ascending(rank(x), rank(y));
  });
}

int compare_by_form(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) {
    const bool gx = !is_real_person(x), gy = !is_real_person(y);
    // Generated people come after real ones and are ordered by name among themselves. Their form
    // is never asked for, even when they have a playing record.
    if (gx || gy) return ascending(gx, gy);
    const PLAYER* px = playing(x);
    const PLAYER* py = playing(y);
    if (!px || !py) return missing_last(px, py);
    return player_stats ? ascending(player_stats->recent_form(py), player_stats->recent_form(px)) : 0;
  });
}

int compare_by_morale(const void* a, const void* b) {
  return compare_players(a, b, [](const STAFF* x, const PLAYER*, const STAFF* y, const PLAYER*) {
    // Highest morale first. Without a contract manager everyone is equal and the name decides.
    return contract_manager ? ascending(contract_manager->get_morale(y), contract_manager->get_morale(x)) : 0;
  });
}

int compare_by_injury_wear(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) {
    const STAFF_RUNTIME* rx = staff_runtime_of(x->id);
    const STAFF_RUNTIME* ry = staff_runtime_of(y->id);
    if (!rx || !ry) return missing_last(rx, ry);
    // The value compared is the runtime record's restlessness, lowest first. People without a
    // runtime record follow those who have one.
    return ascending(rx->restlessness, ry->restlessness);
  });
}

// Lowest condition first, the opposite direction to compare_by_fitness. A caller that wants the
// fittest on top has to use the other comparator or reverse the list.
int compare_by_condition_value(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) {
    return injury_manager ? ascending(injury_manager->get_condition(x->id), injury_manager->get_condition(y->id))
                          : 0;
  });
}

int compare_by_fitness(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) {
    if (!injury_manager) return 0;
    // The injury state outweighs the fitness: a player at 60 in a lower state stands before one at
    // 95 in a higher state. Within one state the fitter player comes first.
    if (const int s = ascending(injury_manager->get_injury_state(x), injury_manager->get_injury_state(y))) return s;
    return ascending(injury_manager->get_fitness(y, 1), injury_manager->get_fitness(x, 1));
  });
}

int compare_by_stat(const void* a, const void* b) {
  return compare_players(a, b, [](const STAFF*, const PLAYER* px, const STAFF*, const PLAYER* py) {
    if (!player_stats) return 0;
    // Reads the scope and statistic of the last build, unlike the comparators for appearances,
    // goals, conceded, assists and rating, which are tied to senior club games. Fractions count
    // here, as nothing is truncated.
    return float_descending(player_stats->get_stat(px, g_list.scope, g_list.statistic, 6.5f),
                            player_stats->get_stat(py, g_list.scope, g_list.statistic, 6.5f));
  });
}

int compare_by_attribute(const void* a, const void* b) {
  return compare_players(a, b, [](const STAFF* x, const PLAYER*, const STAFF* y, const PLAYER*) {
    // A number outside 1 to 31 names no attribute, so the list falls back to name order. Otherwise
    // the highest value comes first.
    if (g_list.attribute < 1 || g_list.attribute > 31) return 0;
    return ascending(player_attribute_value(y, g_list.attribute), player_attribute_value(x, g_list.attribute));
  });
}

int compare_by_nationality(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) {
    const char* nx = nationality_code(x);
    const char* ny = nationality_code(y);
    if (!nx || !ny) return missing_last(nx, ny);
    // Compares the nations' abbreviations, not their full names, so the order follows what the
    // nationality cell shows.
    return compare_text(nx, ny, 1, 3);
  });
}

int compare_by_age(const void* a, const void* b) {
  // The arguments are swapped so that the oldest come first. Caps, international goals and value
  // do the same to lead with the highest.
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) { return ascending(y->age, x->age); });
}

int compare_by_caps(const void* a, const void* b) {
  return compare_people(a, b,
                        [](const STAFF* x, const STAFF* y) { return ascending(y->international_caps, x->international_caps); });
}

int compare_by_international_goals(const void* a, const void* b) {
  return compare_people(
      a, b, [](const STAFF* x, const STAFF* y) { return ascending(y->international_goals, x->international_goals); });
}

int compare_by_wage(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) {
    const STAFF_CONTRACT* cx = wage_contract(x);
    const STAFF_CONTRACT* cy = wage_contract(y);
    if (!cx || !cy) return missing_last(cx, cy);
    // Highest wage first. A player on loan here is ranked by his loan wage, because wage_contract
    // chooses the loan over a main contract held elsewhere.
    return ascending(cy->wage, cx->wage);
  });
}

int compare_by_contract_expiry(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) {
    const STAFF_CONTRACT* cx = wage_contract(x);
    const STAFF_CONTRACT* cy = wage_contract(y);
    if (!cx || !cy) return missing_last(cx, cy);
    // Expired contracts come first, rolling ones next and all others last. Only the last kind has
    // its days compared: the order could run expired, rolling, 30 days, 400 days.
    auto rank = [](const STAFF_CONTRACT* c) {
      const int type = c->type & CONTRACT_TYPE_MASK;
      return type == CONTRACT_EXPIRED ? 0 : type == CONTRACT_ROLLING ? 1 : 2;
    };
    if (const int r = ascending(rank(cx), rank(cy))) return r;
    // One check is enough, since the ranks are known to be equal at this point.
    return rank(cx) == 2 ? ascending(cx->days_to_expiry(), cy->days_to_expiry()) : 0;
  });
}

int compare_by_value(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) { return ascending(y->value, x->value); });
}

int compare_by_appearances(const void* a, const void* b) {
  return compare_players(a, b, [](const STAFF*, const PLAYER* x, const STAFF*, const PLAYER* y) { return stat_difference(x, y, 1); });
}
int compare_by_goals(const void* a, const void* b) {
  return compare_players(a, b, [](const STAFF*, const PLAYER* x, const STAFF*, const PLAYER* y) { return stat_difference(x, y, 2); });
}
// Runs from high to low like goals and assists, so the player with the most conceded heads the
// list.
int compare_by_conceded(const void* a, const void* b) {
  return compare_players(a, b, [](const STAFF*, const PLAYER* x, const STAFF*, const PLAYER* y) { return stat_difference(x, y, 3); });
}
int compare_by_assists(const void* a, const void* b) {
  return compare_players(a, b, [](const STAFF*, const PLAYER* x, const STAFF*, const PLAYER* y) { return stat_difference(x, y, 5); });
}
// Compares the floats directly instead of using stat_difference, which would treat 7.4 and 6.8 as
// equal.
int compare_by_average_rating(const void* a, const void* b) {
  return compare_players(a, b, [](const STAFF*, const PLAYER* x, const STAFF*, const PLAYER* y) {
    if (!player_stats) return 0;
    return float_descending(player_stats->get_stat(x, LIST_SCOPE_SENIOR_CLUB, 17, 0.0f),
                            player_stats->get_stat(y, LIST_SCOPE_SENIOR_CLUB, 17, 0.0f));
  });
}

int compare_by_job(const void* a, const void* b) {
  return compare_people(a, b, [](const STAFF* x, const STAFF* y) { return ascending(job_order(x->club_job), job_order(y->club_job)); });
}

int compare_by_national_team_job(const void* a, const void* b) {
  return compare_people(
      a, b, [](const STAFF* x, const STAFF* y) { return ascending(job_order(x->national_job), job_order(y->national_job)); });
}

// Entries here are single bytes holding attribute numbers, not staff indexes. Numbers outside 1 to
// 31 go last, and equal names are settled by number, so the result does not depend on qsort, which
// need not keep equal elements in order.
int compare_attribute_names(const void* a, const void* b) {
  const int x = *static_cast<const uint8_t*>(a);
  const int y = *static_cast<const uint8_t*>(b);
  const bool vx = x >= 1 && x <= 31, vy = y >= 1 && y <= 31;
  if (!vx || !vy) return vx ? -1 : vy ? 1 : ascending(x, y);
  char nx[100] = "", ny[100] = "";
  player_attribute_name(x, nx, sizeof nx, 1);
  player_attribute_name(y, ny, sizeof ny, 1);
  if (const int n = compare_text(nx, ny, 1, -1)) return n;
  return ascending(x, y);
}

// Earliest date first: day 300 of one year stands before day 5 of the next, because the year is
// compared before the day.
int compare_dates(const void* a, const void* b) {
  const DATE& x = *static_cast<const DATE*>(a);
  const DATE& y = *static_cast<const DATE*>(b);
  if (const int c = ascending(x.get_year(), y.get_year())) return c;
  return ascending(x.get_day_of_year(), y.get_day_of_year());
}

PLAYER_COMPARATOR player_list_comparator(uint32_t sort, const CLUB* club, int selection_flag) {
  const bool national = club && is_national_or_all_star_team(club);
  struct KEY {
    uint32_t bit;
    PLAYER_COMPARATOR comparator;
  };
  // The order in which the key bits are tested, the first set one winning.
  static const KEY keys[] = {
      {LIST_SORT_TEAM_SHEET, compare_by_team_sheet},
      {LIST_SORT_STATUS, compare_by_status},
      {LIST_SORT_NAME, compare_by_name},
      {LIST_SORT_POSITION, compare_by_position},
      {LIST_SORT_SQUAD_STATUS, compare_by_squad_status},
      {LIST_SORT_SQUAD_NUMBER, compare_by_squad_number},
      {LIST_SORT_EUROPEAN_REGISTRATION, compare_by_european_registration},
      {LIST_SORT_FORM, compare_by_form},
      {LIST_SORT_MORALE, compare_by_morale},
      {LIST_SORT_CONDITION, compare_by_fitness},
      {LIST_SORT_INJURY_WEAR, compare_by_injury_wear},
      {LIST_SORT_CONDITION_VALUE, compare_by_condition_value},
      {LIST_SORT_STAT, compare_by_stat},
      {LIST_SORT_ATTRIBUTE, compare_by_attribute},
      {LIST_SORT_NATIONALITY, compare_by_nationality},
      {LIST_SORT_NATIONALITY_OR_CLUB, compare_by_nationality},
      {LIST_SORT_AGE, compare_by_age},
      {LIST_SORT_CAPS, compare_by_caps},
      {LIST_SORT_INTERNATIONAL_GOALS, compare_by_international_goals},
      {LIST_SORT_WAGE, compare_by_wage},
      {LIST_SORT_CONTRACT_EXPIRY, compare_by_contract_expiry},
      {LIST_SORT_VALUE, compare_by_value},
      {LIST_SORT_APPEARANCES, compare_by_appearances},
      {LIST_SORT_GOALS, compare_by_goals},
      {LIST_SORT_CONCEDED, compare_by_conceded},
      {LIST_SORT_ASSISTS, compare_by_assists},
      {LIST_SORT_AVERAGE_RATING, compare_by_average_rating},
      {LIST_SORT_RELEASE_CLAUSES, compare_by_release_clauses},
  };
  // The order of the table decides, not the value of the bits. With both LIST_SORT_NAME and
  // LIST_SORT_AGE set, the name wins because it is listed earlier.
  for (const KEY& k : keys) {
    if (!(sort & k.bit)) continue;
    if (k.bit == LIST_SORT_TEAM_SHEET && selection_flag) return compare_by_selection_order;
    // A national or all-star team has players from many clubs, so these two keys sort by club. The
    // squad status cell makes the same switch and shows the club's name.
    if ((k.bit == LIST_SORT_SQUAD_STATUS || k.bit == LIST_SORT_NATIONALITY_OR_CLUB) && national) return compare_by_club;
    return k.comparator;
  }
  // Null means that no key bit is set; build_player_list then keeps the squad order.
  return nullptr;
}

// ---- building ----

namespace {

// The filter's tests of one person; true keeps him.
bool passes(const STAFF* person, CLUB* club, int team, uint32_t filter, const FIXTURE* fixture, bool national,
            bool own_club) {
  const PLAYER* player = playing(person);
  // Applies whatever the filter says: generated reserve players are listed only for the screen
  // manager's own club and for national teams.
  if (!own_club && !national && !is_real_person(person) && (person->squad_flags & 0x03) == SQUAD_RESERVES) return false;
  // Skipped only when both the position and the side group are set to all. With just one of them
  // set to all, the loop still runs, but only the narrower bits of the other group can reject
  // anyone.
  if ((filter & (LIST_FILTER_ALL_POSITIONS | LIST_FILTER_ALL_SIDES)) != (LIST_FILTER_ALL_POSITIONS | LIST_FILTER_ALL_SIDES)) {
    const uint16_t code = get_player_position_code(player);
    // Each pair holds a filter bit and the position code bits that satisfy it. Defenders are met
    // by 0x2 or 0x4, midfielders by 0x8, 0x10 or 0x20.
    static const uint32_t needs[][2] = {{LIST_FILTER_GOALKEEPERS, 0x1}, {LIST_FILTER_DEFENDERS, 0x6},
                                        {LIST_FILTER_MIDFIELDERS, 0x38}, {LIST_FILTER_ATTACKERS, 0x40},
                                        {LIST_FILTER_LEFT, 0x80},        {LIST_FILTER_CENTRAL, 0x200},
                                        {LIST_FILTER_RIGHT, 0x800}};
    // Every filter bit that is set has to be met. Defenders with left sided accepts code 0x82 and
    // rejects 0x202, which has the row but not the side.
    for (const auto& n : needs)
      if ((filter & n[0]) && !(code & n[1])) return false;
  }
  if (!(filter & LIST_FILTER_ALL_TEAMS)) {
    const bool in_sheet = sheet_slot(person) != NO_SHEET_SLOT;
    // A player on the sheet stays whatever his flags. Otherwise team 0 leaves out those flagged
    // SQUAD_NATIONAL_B, and any other team those flagged SQUAD_NATIONAL.
    if (national && !in_sheet && (person->squad_flags & (team ? SQUAD_NATIONAL : SQUAD_NATIONAL_B))) return false;
    if ((filter & LIST_FILTER_TEAM) && own_club && !national && !in_sheet && contract_manager) {
      // Side flags: 1 the reserve side, 2 the first team.
      if (contract_manager->get_side_flags(person, club) == (team ? 2 : 1)) return false;
    }
  }
  if (!(filter & LIST_FILTER_ALL_AVAILABILITY) && (filter & (LIST_FILTER_AVAILABLE | LIST_FILTER_UNAVAILABLE))) {
    // Without a fixture everyone counts as available, so the unavailable filter then yields an
    // empty list.
    const bool available = is_player_available_for_fixture(person, fixture, club, &current_date) != 0;
    if ((filter & LIST_FILTER_AVAILABLE) && !available) return false;
    if ((filter & LIST_FILTER_UNAVAILABLE) && available) return false;
  }
  if (!(filter & LIST_FILTER_ALL_EUROPEAN) && (filter & LIST_FILTER_EUROPEAN)) {
    const CLUB* parent = contract_club_of(club);
    // The club or its contract club must be in a European competition, marked by a number of 0 or
    // more. When neither is, the filter lets everybody through.
    const bool continental = club->european_comp >= 0 || (parent && parent->european_comp >= 0);
    // Registration 2 is needed only above the age of 19: a 20-year-old with value 1 is dropped, a
    // 19-year-old with the same value stays.
    if (continental && person->european_registration != 2 && person->age > 19) return false;
  }
  if (!(filter & LIST_FILTER_ALL_GENERATED) && (filter & LIST_FILTER_NO_GENERATED) && !is_real_person(person)) return false;
  if (!(filter & LIST_FILTER_ALL_REGISTRABLE) && (filter & LIST_FILTER_NO_UNREGISTRABLE) && person->european_registration == 8)
    return false;
  // Needs both membership and a contract: the player's club must be this one or its contract club,
  // and his main contract must exist and not be a trial. Generated people have no main contract
  // here, so they are dropped.
  if (!(filter & LIST_FILTER_ALL_CONTRACTED) && (filter & LIST_FILTER_CONTRACTED)) {
    const CLUB* parent = contract_club_of(club);
    if (person->club != club->id && !(parent && person->club == parent->id)) return false;
    const STAFF_CONTRACT* c = main_contract(person);
    if (!c || (c->type & CONTRACT_TYPE_MASK) == CONTRACT_TRIAL) return false;
  }
  return true;
}

// Reads each element by value through the club record, so no pointer into the packed squad array
// is formed.
bool in_squad(const CLUB& club, LINK person) {
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
    if (club.squad[i] == person) return true;
  return false;
}

}  // namespace

// Works in a fixed order: fill the squad, set g_list, copy the slots, filter, sort, apply the
// limit, reverse. Returns 0 only when the club or list is null, and the list is then left as it
// was. An empty result still returns 1.
int build_player_list(CLUB* club, int team, uint32_t sort, int name_style, int scope, int statistic, int attribute,
                      uint32_t filter, LLIST* list, const FIXTURE* fixture, int limit, const LINK* squad_slots,
                      int selection_flag) {
  if (!club || !list) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  list->clear();
  // Has to come before the squad is copied, or people it adds would be missing from the slots.
  if (virtual_staff) virtual_staff->fill_club_squad(club);
  const bool national = is_national_team(club);
  const bool own_club = is_club_of_screen_manager(club, 1, 1) != 0;
  // The comparators and the sheet test read the state from here on.
  g_list = LIST_STATE{club, contract_club_of(club), team, name_style, scope, statistic, attribute, fixture, own_club};
  const NATION* nation = nation_at(club->nation);

  // Looping over a copy also keeps the loop steady when a foreigner is taken out of the club's
  // squad halfway through.
  LINK slots[CLUB_SQUAD_SIZE];
  // The club record is packed: its squad is copied bytewise, never read through a LINK*.
  if (squad_slots) std::copy(squad_slots, squad_slots + CLUB_SQUAD_SIZE, slots);
  else std::memcpy(slots, reinterpret_cast<const unsigned char*>(club) + offsetof(CLUB, squad), sizeof slots);
  std::vector<int32_t> kept;
  kept.reserve(CLUB_SQUAD_SIZE);
  for (const LINK slot : slots) {
    STAFF* person = staff_at(slot);
    // Empty slots and staff without a playing record are passed over, so passes can rely on having
    // a person.
    if (!person || !playing(person)) continue;
    // A national squad holds no foreigners: one found is taken out as he is listed (a
    // second listing finds him gone). He still counts this time.
    if (national && nation && is_foreign_in_nation(person, nation, 1) && in_squad(*club, person->id))
      remove_staff_club_job(club, person, nullptr, 1, 1);
    if (passes(person, club, team, filter, fixture, national, own_club)) kept.push_back(int32_t{person->id});
  }
  if (kept.empty()) return 1;
  // The stable sort matters for compare_by_selection_order, which calls unselected players equal
  // and counts on their squad order surviving.
  if (const PLAYER_COMPARATOR cmp = player_list_comparator(sort, club, selection_flag))
    std::stable_sort(kept.begin(), kept.end(), [cmp](int32_t a, int32_t b) { return cmp(&a, &b) < 0; });
  // The limit does not shorten the list. With limit 3 and a sort by value, the three most valuable
  // are put in name order at the top, and everyone else follows in value order.
  if (limit > 0) {
    const auto end = kept.begin() + std::min<std::ptrdiff_t>(limit, static_cast<std::ptrdiff_t>(kept.size()));
    std::stable_sort(kept.begin(), end, [](int32_t a, int32_t b) { return compare_by_name(&a, &b) < 0; });
  }
  // Reverses the whole list last, so a block that was put in name order by the limit ends up at
  // the bottom, running backward.
  if (sort & LIST_SORT_REVERSE) std::reverse(kept.begin(), kept.end());
  for (const int32_t person : kept) list->append(&person, sizeof person);
  return 1;
}

// Turns a built list back into staff indexes. Nodes without data or with another length are
// skipped, so the result can be shorter than the list.
std::vector<int32_t> player_list_people(LLIST& list) {
  std::vector<int32_t> out;
  for (LLIST_NODE* n = list.first; n; n = n->next)
    if (n->data && n->length == static_cast<int16_t>(sizeof(int32_t))) {
      int32_t person = -1;
      // Copied bytewise, because the node's data need not be aligned for an int32_t.
      std::memcpy(&person, n->data, sizeof person);
      out.push_back(person);
    }
  return out;
}

// n is passed on as the limit, so the n most valuable come first in name order with the rest
// behind them. A caller that wants n people has to stop after n entries.
int build_most_valuable_list(CLUB* club, LLIST* list, int n) {
  return build_player_list(club, 0, LIST_SORT_VALUE, 4, LIST_NONE_CHOSEN, LIST_NONE_CHOSEN, LIST_NONE_CHOSEN,
                           LIST_FILTER_REAL_PLAYERS, list, nullptr, n, nullptr, 0);
}

int build_default_squad_list(CLUB* club, LLIST* list) {
  return build_player_list(club, 0, LIST_SORT_NAME, 3, LIST_NONE_CHOSEN, LIST_NONE_CHOSEN, LIST_NONE_CHOSEN,
                           LIST_FILTER_REAL_PLAYERS, list, nullptr, 0, nullptr, 0);
}

// ---- settings ----

uint32_t list_filter_group(uint32_t bit) {
  // Each mask covers bits that exclude one another, such as one choice of position. Bit 0x4
  // returns 0x1F and 0x400 returns 0x600. The masks cover the low 22 bits without overlap, and
  // anything above them returns 0.
  static const uint32_t groups[] = {0x1F, 0x1E0, 0x600, 0x3800, 0xC000, 0x30000, 0xC0000, 0x300000};
  for (const uint32_t g : groups)
    if (bit & g) return g;
  return 0;
}

// ---- views ----

namespace {

using C = LIST_CELL;
using H = LIST_HEADING;
// The fields are width, cell kind, what a heading sorts by, the sort bit, a statistic or attribute
// number, and the heading. In the views other than Traditional the marker, status, name and value
// take 44 of the width, and the middle columns add up to 54: 14 + 14 + 15 + 11 for Contract, 9
// times 6 for Stats. A changed width has to be made up elsewhere in its view to keep that total.
constexpr LIST_COLUMN kMarker{5, C::marker, H::none, 0, 0, ""};
// ldb-templates
constexpr LIST_COLUMN kStatus{5, C::status, H::key, LIST_SORT_STATUS, 0, "Inf"};
// ldb-templates
constexpr LIST_COLUMN kName{24, C::name, H::key, LIST_SORT_NAME, 0, "   Name"};
// ldb-templates
constexpr LIST_COLUMN kValue{10, C::value, H::key, LIST_SORT_VALUE, 0, "Value"};
// Fills the columns a view does not use. player_list_cell returns early for its cell kind, and the
// width of 0 leaves the total alone.
constexpr LIST_COLUMN kEmpty{0, C::none, H::none, 0, 0, ""};

// ldb-templates
const LIST_COLUMN kContract[] = {
    {14, C::squad_status, H::key, LIST_SORT_SQUAD_STATUS, 0, "   Squad Status"},
    {14, C::wage, H::key, LIST_SORT_WAGE, 0, "   Basic Wage"},
    {15, C::expiry, H::key, LIST_SORT_CONTRACT_EXPIRY, 0, "   Contract Expiry"},
    {11, C::releases, H::key, LIST_SORT_RELEASE_CLAUSES, 0, "   Releases"},
};
// ldb-templates
const LIST_COLUMN kNationalContract[] = {
    {18, C::squad_status, H::key, LIST_SORT_SQUAD_STATUS, 0, "   Club"},
    {18, C::wage, H::key, LIST_SORT_WAGE, 0, "   Basic Wage"},
    {18, C::expiry, H::key, LIST_SORT_CONTRACT_EXPIRY, 0, "   Contract Expiry"},
};
// ldb-templates
const LIST_COLUMN kSelection[] = {
    {14, C::position, H::key, LIST_SORT_POSITION, 0, "   Position"},
    {10, C::form, H::key, LIST_SORT_FORM, 0, "Form"},
    {12, C::morale, H::key, LIST_SORT_MORALE, 0, "Morale"},
    {6, C::condition, H::key, LIST_SORT_CONDITION, 0, "Cond."},
    {6, C::statistic, H::key, LIST_SORT_APPEARANCES, 1, nullptr},
    {6, C::statistic, H::key, LIST_SORT_AVERAGE_RATING, 17, nullptr},
};
// ldb-templates
const LIST_COLUMN kOther[] = {
    {8, C::nationality, H::key, LIST_SORT_NATIONALITY, 0, "Nat."},
    {6, C::age, H::key, LIST_SORT_AGE, 0, "Age"},
    {6, C::caps, H::key, LIST_SORT_CAPS, 0, "Caps"},
    {6, C::international_goals, H::key, LIST_SORT_INTERNATIONAL_GOALS, 0, "Goals"},
    {10, C::form, H::key, LIST_SORT_FORM, 0, "Form"},
    {12, C::morale, H::key, LIST_SORT_MORALE, 0, "Morale"},
    {6, C::condition, H::key, LIST_SORT_CONDITION, 0, "Cond."},
};
// Both rows hold nine statistic numbers because they fill columns 3 to 11 one by one. Number 17
// closes each of them.
constexpr uint8_t kStats[] = {1, 2, 5, 12, 13, 14, 15, 16, 17};
constexpr uint8_t kMoreStats[] = {3, 4, 10, 11, 8, 9, 6, 7, 17};

// The attributes are single bytes, which the qsort call and compare_attribute_names both rely on.
struct GROUP {
  uint32_t bit;
  uint8_t attributes[9];
};
// Sorted by short name in place the first time each is shown, and kept so.
GROUP g_groups[] = {
    {LIST_GROUP_PHYSICAL, {1, 3, 5, 15, 17, 21, 26, 27, 30}},
    {LIST_GROUP_MENTAL, {2, 4, 6, 9, 10, 16, 24, 29, 31}},
    {LIST_GROUP_GOALKEEPING, {1, 3, 14, 17, 21, 22, 23, 24, 27}},
    {LIST_GROUP_DEFENSIVE, {1, 15, 17, 19, 21, 23, 26, 27, 28}},
    {LIST_GROUP_ATTACKING, {7, 8, 11, 13, 20, 22, 25, 12, 18}},
};

// The array's size is deduced, so a table can gain or lose a column without a count to update.
// Starting at column 3, nine entries are the most that fit before the value in column 12.
template <std::size_t N>
void put(LIST_VIEW_COLUMNS& v, int from, const LIST_COLUMN (&columns)[N]) {
  for (std::size_t i = 0; i < N; ++i) v.columns[from + static_cast<int>(i)] = columns[i];
}

}  // namespace

const uint8_t* player_list_attribute_group(uint32_t view) {
  // With no group bit in the view, the first group is used.
  GROUP* group = &g_groups[0];
  for (GROUP& g : g_groups)
    if (view & g.bit) {
      group = &g;
      break;
    }
  // The sort runs on the shared table itself, so the pointer returned stays valid after the call.
  // The 9 and the 1 are the number of attributes and the size of each.
  std::qsort(group->attributes, 9, 1, compare_attribute_names);
  return group->attributes;
}

LIST_VIEW_COLUMNS player_list_columns(uint32_t view, bool national_team) {
  LIST_VIEW_COLUMNS v;
  // Traditional wins whenever its bit is set, and is also the fallback when no view bit is set at
  // all.
  if (!(view & (LIST_VIEW_BITS & ~LIST_VIEW_TRADITIONAL)) || (view & LIST_VIEW_TRADITIONAL)) {
    v.count = LIST_TRADITIONAL_COLUMNS;
    constexpr uint8_t widths[] = {6, 5, 30, 16};
    // The Traditional view shows two players side by side, so the same four columns are written at
    // 0 to 3 and again at 4 to 7.
    for (int half = 0; half < 2; ++half) {
      LIST_COLUMN* c = &v.columns[half * 4];
      c[0] = kMarker, c[1] = kStatus, c[2] = kName;
      c[3] = LIST_COLUMN{16, C::key_value, H::none, 0, 0, ""};
      // Replaces the widths that came with the shared columns, including the name's 24, which
      // becomes 30 here.
      for (int i = 0; i < 4; ++i) c[i].width = widths[i];
    }
    return v;
  }
  v.count = LIST_COLUMNS;
  // Every column is emptied first, because the views differ in length: Other fills columns 3 to 9
  // and relies on 10 and 11 being blank already.
  for (LIST_COLUMN& c : v.columns) c = kEmpty;
  v.columns[0] = kMarker, v.columns[1] = kStatus, v.columns[2] = kName, v.columns[12] = kValue;
  if (view & LIST_VIEW_CONTRACT) {
    if (national_team) put(v, 3, kNationalContract);
    else put(v, 3, kContract);
  } else if (view & LIST_VIEW_SELECTION) {
    put(v, 3, kSelection);
  } else if (view & (LIST_VIEW_STATS | LIST_VIEW_MORE_STATS)) {
    const uint8_t* stats = (view & LIST_VIEW_STATS) ? kStats : kMoreStats;
    // The null heading tells player_list_heading to ask for the name of the statistic by its
    // number.
    for (int i = 0; i < 9; ++i) v.columns[3 + i] = LIST_COLUMN{6, C::statistic, H::statistic, LIST_SORT_STAT, stats[i], nullptr};
  } else if (view & LIST_VIEW_ATTRIBUTES) {
    const uint8_t* group = player_list_attribute_group(view);
    for (int i = 0; i < 9; ++i)
      v.columns[3 + i] = LIST_COLUMN{6, C::attribute, H::attribute, LIST_SORT_ATTRIBUTE, group[i], nullptr};
  } else {
    put(v, 3, kOther);
  }
  return v;
}

// Attribute headings come from the attribute number, statistics without a text from the statistic
// number, and all others from the column's own template. A column without any heading leaves the
// text empty and still returns 1; 0 means that there was no room to write.
int player_list_heading(const LIST_COLUMN& column, char* text, int capacity) {
  if (!text || capacity < 1) return 0;
  text[0] = '\0';
  if (column.cell == C::attribute) {
    char name[100] = "";
    player_attribute_name(column.number, name, sizeof name, 1);
    std::snprintf(text, static_cast<std::size_t>(capacity), "%s", name);
  } else if (column.cell == C::statistic && !column.heading) {
    char name[100] = "";
    PLAYER_STATS::column_heading(column.number, name, sizeof name);
    std::snprintf(text, static_cast<std::size_t>(capacity), "%s", name);
  } else if (column.heading && column.heading[0]) {
    format_text(text, static_cast<std::size_t>(capacity), column.heading);
  }
  return 1;
}

// ---- cells ----

namespace {

// Colours are written as 0xRRGGBB. kNoFace uses bits above those 24, so it cannot be mistaken for
// one of them.
constexpr uint32_t kNavy = 0x000080, kOffWhite = 0xF0F0F0, kYellow = 0xFFFF00, kLightCyan = 0x80FFFF,
                   kOrange = 0xFF8000, kRed = 0xFF0000, kDarkPurple = 0x400040, kNoFace = 0xFFFFFFFF;

// The contract the cells show: with the list's club, else his main one; generated people
// have none.
const STAFF_CONTRACT* shown_contract(const STAFF* person, const CLUB* club) {
  if (!contract_manager || !is_real_person(person)) return nullptr;
  // A contract with the list's club is preferred, so a player on loan there shows the terms he has
  // with that club. Failing that, his main contract is shown even if it is with another club.
  const STAFF_CONTRACT* c = club ? contract_manager->get_contract_with_club(person, club) : nullptr;
  return c ? c : contract_manager->get_contract(person);
}

void set_text(LIST_CELL_VALUE& cell, const char* text) {
  // The text goes through "%s" so that a percent sign in it is not read as a format, and a null
  // text becomes an empty cell.
  std::snprintf(cell.text, sizeof cell.text, "%s", text ? text : "");
}
void set_dash(LIST_CELL_VALUE& cell) { format_text(cell.text, sizeof cell.text, "  -"); }

void wage_text(LIST_CELL_VALUE& cell, const STAFF_CONTRACT* c) {
  char wage[64] = "";
  c->format_wage(wage, sizeof wage, 2, 0);
  // Wages longer than 8 characters are formatted again in the other style to suit the narrow
  // column; one of exactly 8 is kept.
  if (std::strlen(wage) > 8) c->format_wage(wage, sizeof wage, 1, 0);
  std::snprintf(cell.text, sizeof cell.text, "  %s", wage);
}
void expiry_text(LIST_CELL_VALUE& cell, const STAFF_CONTRACT* c) {
  char expiry[64] = "";
  c->format_expiry(expiry, sizeof expiry);
  std::snprintf(cell.text, sizeof cell.text, "  %s", expiry);
}
void form_cell(LIST_CELL_VALUE& cell, const STAFF* person) {
  const PLAYER* p = playing(person);
  if (!is_real_person(person) || !p || !player_stats) format_text(cell.text, sizeof cell.text, "-");
  else player_stats->recent_ratings_text(p, cell.text, sizeof cell.text);
  cell.ink = kYellow;
}
void condition_cell(LIST_CELL_VALUE& cell, const STAFF* person) {
  // A player who is out shows the word instead of a percentage. Without an injury manager everyone
  // shows 100%.
  if (injury_manager && injury_manager->get_injury_state(person) == INJURY_STATE_OUT)
    format_text(cell.text, sizeof cell.text, "Inj");
  else
    std::snprintf(cell.text, sizeof cell.text, "%d%%", injury_manager ? injury_manager->get_fitness(person, 1) : 100);
  cell.ink = kOrange;
}
void nationality_cell(LIST_CELL_VALUE& cell, const STAFF* person) {
  const NATION* n = nation_at(person->nationality);
  if (!n) {
    // player_list_cell has already marked the cell as present, so a person without a nation has to
    // undo that here.
    cell.present = false;
    return;
  }
  set_text(cell, n->abbreviation);
  // The pointer difference is the nation's index, which holds only because the nation comes out of
  // the db_nations array. A nation without a team still shows its abbreviation but cannot be
  // clicked.
  if (const CLUB* team = club_at(first_national_team_index(static_cast<int32_t>(n - db_nations)))) {
    cell.clickable = true;
    cell.action = 2005;
    cell.value = team->id;
  }
  cell.ink = kLightCyan;
}
void number_cell(LIST_CELL_VALUE& cell, int n) {
  std::snprintf(cell.text, sizeof cell.text, "%d", n);
  cell.ink = kLightCyan;
}
void stat_cell(LIST_CELL_VALUE& cell, const STAFF* person, int scope, int statistic) {
  const PLAYER* p = playing(person);
  if (player_stats && p) player_stats->cell_text(p, scope, statistic, cell.text, sizeof cell.text, 0, 0, 1);
  else format_text(cell.text, sizeof cell.text, "-");
}
void value_cell(LIST_CELL_VALUE& cell, const LIST_CONTEXT& context, const STAFF* person) {
  // Both a club and a value other than 0 are needed for an amount; anyone else shows as free.
  if (club_at(person->club) && person->value) CASH(person->value).format(cell.text, sizeof cell.text, 0);
  else format_text(cell.text, sizeof cell.text, "Free");
  // Only the screen manager's own real players can be clicked here. The cell's value stays the
  // person's index, as set by player_list_cell.
  if (context.own_club && is_real_person(person)) {
    cell.clickable = true;
    cell.face = kDarkPurple;
    cell.action = LIST_ACTION_VALUE;
  }
}
// The Traditional view's fourth cell: what the sort key orders by.
void key_cell(LIST_CELL_VALUE& cell, const LIST_CONTEXT& context, const STAFF* person) {
  // Strips the reverse and other non-key bits, so a reversed list shows the same cells.
  const uint32_t key = context.sort & LIST_SORT_KEYS;
  const PLAYER* p = playing(person);
  const STAFF_CONTRACT* c = shown_contract(person, context.club);
  if (key & LIST_SORT_SQUAD_NUMBER) {
    const int n = squad_manager ? std::abs(squad_manager->get_squad_number(person, context.club)) : 0;
    // The cell stays empty when the player has no number or the club does not use them. The sign
    // is dropped, as in the comparator.
    if (n && squad_manager->club_uses_squad_numbers(context.club)) std::snprintf(cell.text, sizeof cell.text, "%d", n);
  } else if (key & LIST_SORT_FORM) {
    form_cell(cell, person);
  } else if (key & LIST_SORT_MORALE) {
    if (contract_manager && p) contract_manager->format_morale(person, cell.text, sizeof cell.text);
    cell.ink = kYellow;
  } else if (key & LIST_SORT_CONDITION) {
    condition_cell(cell, person);
  } else if (key & LIST_SORT_NATIONALITY_OR_CLUB) {
    nationality_cell(cell, person);
  } else if (key & LIST_SORT_AGE) {
    number_cell(cell, person->age);
  } else if (key & LIST_SORT_CAPS) {
    number_cell(cell, person->international_caps);
  } else if (key & LIST_SORT_INTERNATIONAL_GOALS) {
    number_cell(cell, person->international_goals);
  } else if (key & LIST_SORT_WAGE) {
    if (c) wage_text(cell, c);
  } else if (key & LIST_SORT_CONTRACT_EXPIRY) {
    if (c) expiry_text(cell, c);
  } else if (key & LIST_SORT_VALUE) {
    value_cell(cell, context, person);
  } else if (key & (LIST_SORT_GOALS | LIST_SORT_CONCEDED | LIST_SORT_ASSISTS | LIST_SORT_AVERAGE_RATING)) {
    // These numbers have to match those used by the comparators for the same keys, or the list
    // would be sorted by something other than what it shows.
    const int statistic = (key & LIST_SORT_GOALS) ? 2 : (key & LIST_SORT_CONCEDED) ? 3 : (key & LIST_SORT_ASSISTS) ? 5 : 17;
    stat_cell(cell, person, LIST_SCOPE_SENIOR_CLUB, statistic);
  } else if (p) {
    // The last case serves the name and position sorts and any other key without a branch above.
    position_name(p, cell.text, sizeof cell.text, 1);
    cell.left_aligned = true;
  }
}

}  // namespace

// Sets defaults that suit most cells, then lets the column's kind override them. Without a person,
// or for an unused column, the cell is returned as constructed.
LIST_CELL_VALUE player_list_cell(const LIST_CONTEXT& context, const LIST_COLUMN& column, const STAFF* person) {
  LIST_CELL_VALUE cell;
  if (!person || column.cell == C::none) return cell;
  cell.present = true;
  cell.face = kNoFace;
  cell.ink = kOffWhite;
  // The person is what a click refers to unless a case replaces it. Cells that lead to a club
  // store the club's index instead.
  cell.value = person->id;
  const STAFF_CONTRACT* c = shown_contract(person, context.club);
  switch (column.cell) {
    case C::none: break;
    case C::marker: cell.face = kNavy; break;
    case C::status: {
      const PLAYER_STATUS_CELL s = player_status_cell(person, context.club, context.fixture);
      set_text(cell, s.text);
      // The status colours are taken only together with a text, so a player without a status keeps
      // the plain look.
      if (s.text[0]) cell.face = s.face, cell.ink = s.ink;
      cell.clickable = s.action != 0;
      cell.action = s.action;
      cell.value = s.value;
      break;
    }
    case C::name: {
      char name[PERSON_NAME_CAPACITY] = "";
      staff_name(person, name, sizeof name, (context.view & LIST_VIEW_TRADITIONAL) ? 4 : 1);
      set_text(cell, name);
      cell.left_aligned = cell.clickable = true;
      cell.action = LIST_ACTION_NAME;
      break;
    }
    case C::key_value: key_cell(cell, context, person); break;
    case C::squad_status:
      // For a national or all-star team the column shows the player's club and links to it, in
      // line with the Club heading and the sort by club.
      if (context.club && is_national_or_all_star_team(context.club)) {
        const CLUB* club = club_at(person->club);
        if (!club) {
          set_dash(cell);
          break;
        }
        std::snprintf(cell.text, sizeof cell.text, "  %s", club->short_name);
        cell.clickable = true;
        cell.action = 2005;
        cell.value = club->id;
      } else if (c && context.own_club) {
        char status[64] = "";
        c->format_squad_status(status, sizeof status);
        std::snprintf(cell.text, sizeof cell.text, "  %s", status);
        cell.clickable = true;
        cell.action = LIST_ACTION_SQUAD_STATUS;
      } else {
        set_dash(cell);
      }
      cell.left_aligned = true;
      break;
    case C::wage:
      if (c) wage_text(cell, c);
      else set_dash(cell);
      cell.left_aligned = true;
      break;
    case C::expiry:
      if (c) expiry_text(cell, c);
      else set_dash(cell);
      cell.left_aligned = true;
      break;
    case C::releases: {
      // Reads the main contract, as compare_by_release_clauses does, and not the one the wage and
      // expiry cells show. The two can differ for a player on loan.
      const STAFF_CONTRACT* m = main_contract(person);
      cell.left_aligned = true;
      if (!m) {
        set_dash(cell);
        break;
      }
      STAFF_CONTRACT copy = *m;
      char label[64] = "";
      const int kind = copy.format_clause_short(label, sizeof label);
      std::snprintf(cell.text, sizeof cell.text, "  %s", label);
      cell.ink = kind == 2 ? kRed : kOrange;
      // Kinds other than 1 and 2 show their label in orange but do not react to a click.
      if (kind == 1 || kind == 2) {
        cell.clickable = true;
        cell.action = 2010;
      }
      break;
    }
    case C::position: {
      char position[64] = "";
      if (const PLAYER* p = playing(person)) position_name(p, position, sizeof position, 1);
      std::snprintf(cell.text, sizeof cell.text, "  %s", position);
      cell.left_aligned = true;
      cell.ink = kLightCyan;
      break;
    }
    case C::form: form_cell(cell, person); break;
    case C::morale:
      if (contract_manager && playing(person)) contract_manager->format_morale(person, cell.text, sizeof cell.text);
      cell.ink = kYellow;
      break;
    case C::condition: condition_cell(cell, person); break;
    case C::statistic: {
      // The Selection view's two statistics are those of the senior club games.
      const int scope = column.sorts == H::statistic ? context.scope : LIST_SCOPE_SENIOR_CLUB;
      stat_cell(cell, person, scope, column.number);
      cell.ink = column.number == 17 ? kYellow : kLightCyan;
      break;
    }
    case C::attribute: number_cell(cell, player_attribute_value(person, column.number)); break;
    case C::nationality: nationality_cell(cell, person); break;
    case C::age: number_cell(cell, person->age); break;
    case C::caps: number_cell(cell, person->international_caps); break;
    case C::international_goals: number_cell(cell, person->international_goals); break;
    case C::value: value_cell(cell, context, person); break;
  }
  return cell;
}

// ---- menus and settings ----

const std::vector<LIST_MENU_ENTRY>& list_view_entries() {
  // ldb-templates
  static const std::vector<LIST_MENU_ENTRY> entries = {
      {" Traditional", LIST_VIEW_TRADITIONAL},
      {" Contract", LIST_VIEW_CONTRACT},
      {" Selection<%s - COMMENT - squad view type>", LIST_VIEW_SELECTION},
      {" Stats", LIST_VIEW_STATS},
      {" More Stats", LIST_VIEW_MORE_STATS},
      {" Attributes", LIST_VIEW_ATTRIBUTES},
      {" Other<%s - COMMENT - club view menu>", LIST_VIEW_OTHER},
  };
  // Built on the first call and shared afterward, so callers can keep the reference.
  return entries;
}

const std::vector<LIST_MENU_ENTRY>& list_group_entries() {
  // ldb-templates
  static const std::vector<LIST_MENU_ENTRY> entries = {
      {"Physical", LIST_GROUP_PHYSICAL},       {"Mental", LIST_GROUP_MENTAL},     {"Goalkeeping", LIST_GROUP_GOALKEEPING},
      {"Defensive", LIST_GROUP_DEFENSIVE}, {"Attacking", LIST_GROUP_ATTACKING},
  };
  return entries;
}

// player_list_label takes the first entry whose bit is set, so the order matters there too. The
// entry with a null text is a divider without a bit, and any code walking the entries has to allow
// for it.
const std::vector<LIST_MENU_ENTRY>& list_sort_entries() {
  // ldb-templates
  static const std::vector<LIST_MENU_ENTRY> entries = {
      {" Name", LIST_SORT_NAME},
      {" Position(s)", LIST_SORT_POSITION},
      {" Squad Number", LIST_SORT_SQUAD_NUMBER},
      {" Form", LIST_SORT_FORM},
      {" Morale", LIST_SORT_MORALE},
      {" Condition", LIST_SORT_CONDITION},
      {" Nationality", LIST_SORT_NATIONALITY_OR_CLUB},
      {" Age", LIST_SORT_AGE},
      {" Int. Caps", LIST_SORT_CAPS},
      {" Int. Goals", LIST_SORT_INTERNATIONAL_GOALS},
      {" Basic Wage", LIST_SORT_WAGE},
      {" Contract Expiry", LIST_SORT_CONTRACT_EXPIRY},
      {" Value", LIST_SORT_VALUE},
      {nullptr, 0},
      {" Goals", LIST_SORT_GOALS},
      {" Conceded", LIST_SORT_CONCEDED},
      {" Assists", LIST_SORT_ASSISTS},
      {" Av. Rating", LIST_SORT_AVERAGE_RATING},
  };
  return entries;
}

const std::vector<LIST_MENU_ENTRY>& list_filter_entries() {
  // ldb-templates
  static const std::vector<LIST_MENU_ENTRY> entries = {
      {" All Positions", LIST_FILTER_ALL_POSITIONS},
      {" Goalkeepers", LIST_FILTER_GOALKEEPERS},
      {" Defenders", LIST_FILTER_DEFENDERS},
      {" Midfielders", LIST_FILTER_MIDFIELDERS},
      {" Attackers", LIST_FILTER_ATTACKERS},
      {nullptr, 0},
      {" All Sides", LIST_FILTER_ALL_SIDES},
      {" Left Sided", LIST_FILTER_LEFT},
      {" Central", LIST_FILTER_CENTRAL},
      {" Right Sided", LIST_FILTER_RIGHT},
  };
  return entries;
}

// Writes a short description of what the list currently shows. The views are tested in a fixed
// order with Traditional first, and a view without any known bit leaves the text empty. Returns 0
// only when there is nowhere to write.
int player_list_label(uint32_t view, uint32_t sort, int scope, char* text, int capacity) {
  if (!text || capacity < 1) return 0;
  const std::size_t size = static_cast<std::size_t>(capacity);
  text[0] = '\0';
  if (view & LIST_VIEW_TRADITIONAL) {
    // Stays in place when the sort key has no menu entry, as with the team sheet order.
    format_text(text, size, "Position(s)");
    for (const LIST_MENU_ENTRY& e : list_sort_entries())
      if (e.text && (sort & e.bit)) {
        // The entry's text without its leading blank.
        char entry[100] = "";
        format_text(entry, sizeof entry, e.text);
        std::snprintf(text, size, "%s", entry[0] == ' ' ? entry + 1 : entry);
        break;
      }
  } else if (view & LIST_VIEW_CONTRACT) {
    format_text(text, size, "Contract Info");
  } else if (view & LIST_VIEW_SELECTION) {
    format_text(text, size, "Selection Info");
  } else if (view & (LIST_VIEW_STATS | LIST_VIEW_MORE_STATS)) {
    char name[100] = "";
    PLAYER_STATS::scope_name(scope, name, sizeof name);
    format_text(text, size, "<%s - scope e.g. Overall> Stats", name);
  } else if (view & LIST_VIEW_ATTRIBUTES) {
    // ldb-templates
    static const char* const labels[] = {"Physical Attributes", "Mental Attributes", "Goalkeeping Attributes",
                                         "Defensive Attributes", "Attacking Attributes"};
    int group = 0;
    // Shifting from LIST_GROUP_PHYSICAL works only while the five group bits are adjacent and in
    // the order of the labels. Without a group bit the first label is used, which agrees with
    // player_list_attribute_group.
    for (int g = 0; g < 5; ++g)
      if (view & (LIST_GROUP_PHYSICAL << g)) {
        group = g;
        break;
      }
    format_text(text, size, labels[group]);
  } else if (view & LIST_VIEW_OTHER) {
    format_text(text, size, "Other Info");
  }
  return 1;
}

int choose_list_view(uint32_t* view, uint32_t bit) {
  // Choosing what is already set reports 0, so a return of 1 means that the view really changed.
  if (!view || (*view & bit)) return 0;
  // Replaces the view bits and leaves the group bits alone, so the attribute group last chosen is
  // still there when the user returns to Attributes.
  if (bit & LIST_VIEW_BITS) *view = (*view & ~LIST_VIEW_BITS) | (bit & LIST_VIEW_BITS);
  else if (bit & LIST_GROUP_BITS) *view = (*view & ~LIST_GROUP_BITS) | (bit & LIST_GROUP_BITS);
  else return 0;
  return 1;
}

int choose_list_filter(uint32_t* filter, uint32_t bit) {
  if (!filter || (*filter & bit)) return 0;
  // Only the bit's own group is cleared. Choosing 0x4 with a filter of 0x21 drops 0x1, keeps 0x20
  // and gives 0x24.
  const uint32_t group = list_filter_group(bit);
  if (!group) return 0;
  *filter = (*filter & ~group) | bit;
  return 1;
}

int choose_list_sort(uint32_t* sort, uint32_t key) {
  if (!sort || !(key & LIST_SORT_KEYS)) return 0;
  key &= LIST_SORT_KEYS;
  // The first choice of a key sets it, the second adds the reverse bit, and the third rebuilds the
  // sort from the carried bits and the key.
  if ((*sort & LIST_SORT_KEYS) == key && !(*sort & LIST_SORT_REVERSE)) *sort |= LIST_SORT_REVERSE;
  else *sort = (*sort & LIST_SORT_CARRIED) | key;
  return 1;
}

namespace {
// Statistics share one sort key, and so do attributes, so the key alone cannot tell whether the
// user picked the same column again. Clearing it for a new number makes choose_list_sort start
// afresh, while an unchanged number reaches it untouched and toggles the direction.
int choose_numbered(uint32_t* sort, uint8_t* current, int number, uint32_t key) {
  if (!sort || !current) return 0;
  // Another number under the same key starts in the normal order.
  if ((*sort & LIST_SORT_KEYS) == key && *current != number) *sort &= ~(LIST_SORT_KEYS | LIST_SORT_REVERSE);
  *current = static_cast<uint8_t>(number);
  return choose_list_sort(sort, key);
}
}  // namespace

int choose_list_statistic(uint32_t* sort, uint8_t* statistic, int number) {
  // Rejected before anything is written, so a number out of range leaves both the sort and the
  // stored statistic as they were.
  if (number < 1 || number > 17) return 0;
  return choose_numbered(sort, statistic, number, LIST_SORT_STAT);
}

int choose_list_attribute(uint32_t* sort, uint8_t* attribute, int number) {
  if (number < 1 || number > 31) return 0;
  return choose_numbered(sort, attribute, number, LIST_SORT_ATTRIBUTE);
}

int choose_list_scope(uint8_t* scope, int chosen) {
  // Scopes run from 1 to 6. Picking the current one returns 0, like any choice that changes
  // nothing.
  if (!scope || chosen < 1 || chosen > 6 || *scope == chosen) return 0;
  *scope = static_cast<uint8_t>(chosen);
  return 1;
}

// ---- squad summary ----

int compute_squad_summary(const CLUB* club, SQUAD_SUMMARY* summary) {
  // Goes once through the squad and gathers counts, totals and record holders, then works out the
  // averages. The summary is reset first, so nothing from an earlier club survives. Contracts and
  // the team sheet are looked up with the contract club, nationality with the club itself.
  if (!club || !summary) return 0;
  *summary = SQUAD_SUMMARY{};
  SQUAD_SUMMARY& s = *summary;
  const CLUB* contracts = contract_club_of(club);
  const NATION* nation = nation_at(club->nation);
  STAFF* squad[2 * CLUB_SQUAD_SIZE] = {};
  club_squad_with_linked(club, squad, 1);
  int ages = 0, sheet_ages = 0, sheet_players = 0;
  // Compares birth dates by year and then by day of the year, which is finer than age: two players
  // of 24 can still be told apart as older and younger.
  auto earlier = [](const STAFF* a, const STAFF* b) {
    return a->birth_date.get_year() != b->birth_date.get_year() ? a->birth_date.get_year() < b->birth_date.get_year()
                                                                 : a->birth_date.get_day_of_year() < b->birth_date.get_day_of_year();
  };
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    const STAFF* person = squad[i];
    // Generated people are left out of every figure, including the number of players that the
    // averages are divided by.
    if (!person || !is_real_person(person)) continue;
    ++s.players;
    if (injury_manager && injury_manager->get_injury_state(person) == INJURY_STATE_OUT) ++s.injured;
    ages += person->age;
    const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract_with_club(person, contracts) : nullptr;
    // A player without a contract here adds 0 to the wages but still counts in the average.
    const int32_t wage = c ? c->wage : 0;
    s.total_wages += wage;
    CLUB* sheet_club = club_at(contracts->id);
    uint8_t slot = tactics_manager ? tactics_manager->find_player_slot(sheet_club, person, 0) : NO_SHEET_SLOT;
    // Slot 0 has to be confirmed, as in sheet_slot. The manager is used here without a check,
    // which relies on NO_SHEET_SLOT not being 0, so that a missing manager never gets this far.
    if (slot == 0 && tactics_manager->get_team_sheet_player(sheet_club, 0, 0) != person) slot = NO_SHEET_SLOT;
    if (slot != NO_SHEET_SLOT) {
      ++sheet_players;
      sheet_ages += person->age;
      s.team_sheet_wages += wage;
    }
    const STAFF* oldest = staff_at(s.oldest);
    const STAFF* youngest = staff_at(s.youngest);
    // An index that leads to nobody means no holder yet, so the first real player becomes both
    // oldest and youngest. On equal birth dates the earlier one in the squad keeps the place.
    if (!oldest || earlier(person, oldest)) s.oldest = person->id;
    if (!youngest || earlier(youngest, person)) s.youngest = person->id;
    // A negative index marks that nobody is chosen yet. It is needed for the lowest wage below,
    // where a starting wage of 0 could never be beaten.
    if (c && (s.best_paid < 0 || wage > s.best_wage)) s.best_paid = person->id, s.best_wage = wage;
    // Loan contracts are left out of the lowest wage but not out of the highest.
    if (c && (c->type & CONTRACT_TYPE_MASK) != CONTRACT_LOAN && (s.worst_paid < 0 || wage < s.worst_wage))
      s.worst_paid = person->id, s.worst_wage = wage;
    s.total_caps = static_cast<int16_t>(s.total_caps + person->international_caps);
    const STAFF* most = staff_at(s.most_capped);
    const STAFF* least = staff_at(s.least_capped);
    const STAFF* valuable = staff_at(s.most_valuable);
    if (!most || person->international_caps > most->international_caps) s.most_capped = person->id;
    if (!least || person->international_caps < least->international_caps) s.least_capped = person->id;
    if (!valuable || person->value > valuable->value) s.most_valuable = person->id;
    const CLUB* team = club_at(person->national_team);
    // First-team internationals need the squad flag as well as the team, while for a second
    // national team the link alone is enough.
    if (team && is_national_team(team) && !is_second_national_team(team) && (person->squad_flags & SQUAD_NATIONAL))
      ++s.internationals;
    if (team && is_second_national_team(team)) ++s.second_team_internationals;
    // Without a nation for the club, both counts stay at their reset values. A player can be in
    // both, as the two tests are separate.
    if (nation) {
      if (is_foreign_in_nation(person, nation, 1)) ++s.foreigners;
      if (!counts_as_eu_player_in(person, nation)) ++s.non_eu;
    }
    if (person->nationality == club->nation) ++s.home_nationals;
  }
  // Guards the division, so a squad without real players keeps the reset averages. The cast keeps
  // the fraction: ages of 25 and 26 give 25.5.
  if (s.players) {
    s.average_age = static_cast<float>(ages) / s.players;
    s.average_wage = s.total_wages / s.players;
  }
  // Checked on its own, because a squad can have players without any of them being on a sheet.
  if (sheet_players) {
    s.team_sheet_average_age = static_cast<float>(sheet_ages) / static_cast<float>(sheet_players);
    s.team_sheet_average_wage = s.team_sheet_wages / sheet_players;
  }
  return 1;
}
