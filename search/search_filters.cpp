// The search filters: the option groups, their setters and the test of one result.
#include "search/search_filters.h"

#include <algorithm>
#include <cstring>

#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "match/injury_manager.h"
#include "people/familiarity.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "people/scout_manager.h"
#include "platform/failure.h"
#include "search/player_search.h"
#include "search/search_eng.h"
#include "search/shortlist_manager.h"
#include "tactics/formation.h"
#include "transfer/transfer_manager.h"

namespace {
namespace so = search_option;
using so::H;
using so::L;
// Keeps a search's options as one 64-bit set, split into groups that hold one choice each, and
// decides whether a search result passes them. The setters store the values that some options
// refer to, while set_option picks the choice itself, so a stored nation or text has an effect
// only once its option is selected. The changes to the option words made after construction go
// through select, which swaps one group's bits and leaves the others. The attribute ranges carry
// two counts beside the arrays, and these must agree with the arrays because the range walk relies
// on them. A block read from outside has to go through make_sound before it is used; test then
// runs the groups in turn and stops at the first that fails.
constexpr const char* kSource = "search_filters";
constexpr int kFilterRegions = 14;
constexpr int kJobPlayer = 11;

struct Group {
  // The group's bits, its Any bit included. The masks don't overlap, so clearing one group can't
  // disturb another.
  uint64_t mask;
  // The bit the group falls back to, both on a reset and when its stored bits make no sense.
  uint64_t any;
};
// Every group with its Any bit; a choice-only bit (the remembered ones) is in its group.
constexpr Group kGroups[] = {
    {L(0x7F), so::NATIONALITY_ANY},
    {L(0x3FF80), so::AGE_ANY},
    {L(0xC0000), so::LANGUAGE_ANY},
    {L(0x3F00000), so::BASED_ANY},
    {L(0xC000000), so::VALUE_ANY},
    {L(0x70000000), so::STATUS_ANY},
    {L(0x80000000u) | H(0x3), so::CONTRACT_ANY},
    {H(0x7C), so::POSITIONS_ANY},
    {H(0x780), so::SIDE_ANY},
    {H(0x1800), so::JOB_ANY},
    {H(0x6000), so::INJURIES_ANY},
    {H(0x18000), so::INTERESTED_ANY},
    {H(0x60000), so::PLAYER_ATTRIBUTES_ANY},
    {H(0x180000), so::STAFF_ATTRIBUTES_ANY},
    {H(0x600000), so::TEXT_ANY},
    {H(0x3800000), so::ABILITY_ANY},
    {H(0x3C000000), so::SQUAD_NO},
    {H(0xC0000000u), so::SCOUTED_NO},
};
// The groups clear_general resets: all but the two attribute groups and Scouted only.
bool general_group(const Group& g) {
  return g.any != so::PLAYER_ATTRIBUTES_ANY && g.any != so::STAFF_ATTRIBUTES_ANY && g.any != so::SCOUTED_NO;
}
// Finds the group whose mask holds the whole option, or null. A zero option would match the first
// group, and two bits of one group would match it too, so set_option calls this only after
// one_bit.
const Group* group_of(uint64_t option) {
  for (const Group& g : kGroups)
    if ((g.mask & option) == option) return &g;
  return nullptr;
}
// v & (v - 1) drops the lowest set bit, so nothing is left only for a single bit: 0x20 & 0x1F is
// 0, but 0x30 & 0x2F is 0x20. Zero is refused separately.
bool one_bit(uint64_t v) { return v && !(v & (v - 1)); }

// The low words of NATIONALITY_NATION and BASED_NATION. Both bits lie below bit 32, so the
// matching high words are 0.
constexpr uint32_t kNationalityRemembered = 0x10, kBasedRemembered = 0x800000;
// The nationality choices worth remembering. Any and Own are left out, so picking them keeps the
// earlier choice for NATIONALITY_REMEMBERED.
bool nationality_choice(uint64_t v) {
  return v == so::NATIONALITY_EU || v == so::NATIONALITY_BASQUE || v == so::NATIONALITY_NATION ||
         v == so::NATIONALITY_REGION;
}
bool based_choice(uint64_t v) { return v == so::BASED_NATION || v == so::BASED_REGION; }
// The high word is widened before the shift, since shifting a 32-bit value by 32 is undefined.
uint64_t word_pair(uint32_t low, uint32_t high) { return (static_cast<uint64_t>(high) << 32) | low; }

// Accepts -1 as "no nation" as well as a real index; callers that need an actual nation must check
// for -1 themselves.
bool nation_index(int32_t nation) { return nation == -1 || (nation >= 0 && nation < db_nation_count); }
// Refuses the stored "none" of 255 and the -1 of nation_region, so one call covers both range and
// presence.
bool region_index(int region) { return region >= 1 && region <= kFilterRegions; }

bool is_eu(int32_t nation) {
  const NATION* n = nation_at(nation);
  return n && n->eu_membership == NATION_EU_MEMBER;
}

// Where a person is based: his club's nation; without one, that of the national team he
// works for unless he plays for it; else his first nationality.
int32_t base_of(const STAFF* p) {
  if (const CLUB* c = club_of(p)) return c->nation;
  if (const CLUB* n = national_team_of(p); n && p->national_job != kJobPlayer) return n->nation;
  return p->nationality;
}

// The job a person holds as the job choice reads it.
int job_of(const STAFF* p, int choice) {
  // A club job comes before a national one, and a person who only plays for a national team is not
  // read by that job here.
  if (club_of(p)) return p->club_job;
  if (national_team_of(p) && p->national_job != kJobPlayer) return p->national_job;
  // Reached without a club or a non-playing national job. Choice 9 reads such a person as job 0
  // whatever club_job holds; the other choices still see club_job. With club_job 11 he therefore
  // fits both choice 9 and choice 8.
  return choice == 9 ? 0 : p->club_job;
}
// The choices overlap: job 12 fits choices 3 and 8, job 13 fits 4 and 8, and job 15 fits 5 and 8.
// A new job code has to be added to each choice it belongs to.
bool job_accepted(int choice, int job) {
  switch (choice) {
    case 1: return job == 1;
    case 2: return job >= 2 && job <= 4;
    case 3: return job == 5 || job == 12;
    case 4: return job == 6 || job == 7 || job == 13;
    case 5: return job == 8 || job == 15;
    case 6: return job == 9;
    case 7: return job == 10;
    case 8: return job == 11 || job == 12 || job == 13 || job == 15;
    case 9: return job == 0;
    default: return false;
  }
}

// The bounds are inclusive, so neighbouring bands share their edge: age 40 passes both AGE_30_40
// and AGE_40_50. An option that is no age band passes everyone.
bool age_passes(uint64_t option, int age) {
  if (option == so::AGE_TO_21) return age <= 21;
  if (option == so::AGE_19_25) return age >= 19 && age <= 25;
  if (option == so::AGE_20_30) return age >= 20 && age <= 30;
  if (option == so::AGE_25_32) return age >= 25 && age <= 32;
  if (option == so::AGE_FROM_30) return age >= 30;
  if (option == so::AGE_TO_30) return age <= 30;
  if (option == so::AGE_30_40) return age >= 30 && age <= 40;
  if (option == so::AGE_40_50) return age >= 40 && age <= 50;
  if (option == so::AGE_50_60) return age >= 50 && age <= 60;
  if (option == so::AGE_FROM_60) return age >= 60;
  return true;
}

// The walk over the set ranges: it stops at the required count of matches or after the
// set count of ranges examined; false when fewer than the required count matched.
template <class Value>
bool ranges_pass(const uint8_t* minimum, const uint8_t* maximum, int count, int set, int required, Value value) {
  // With required at 0 the loop never starts and the result is true, which is why the setters keep
  // at least one required while a range is set.
  int examined = 0, matched = 0;
  // The set count bounds the walk, so a count below the real number of ranges would leave the
  // later ones unread. With 2 set and 1 required, a match on the first ends the walk.
  for (int a = 1; a <= count && matched < required && examined < set; ++a) {
    const uint8_t lo = minimum[a - 1], hi = maximum[a - 1];
    // A range of 1..20 is no restriction; it counts neither as examined nor as matched.
    if (lo <= 1 && hi >= 20) continue;
    ++examined;
    const int v = value(a);
    if (v >= lo && v <= hi) ++matched;
  }
  return matched >= required;
}

// Also null when there is no contract manager, so test treats that case like a person without a
// contract.
STAFF_CONTRACT* contract_of(const STAFF* p) { return contract_manager ? contract_manager->get_contract(p) : nullptr; }
}  // namespace

int nation_region(int32_t nation) {
  const NATION* n = nation_at(nation);
  return n ? n->region : -1;
}

// Differs from base_of in that a national team counts even if the person plays for it, and the
// nationality is returned only if it leads to a nation. A result of -1 makes test refuse the
// person.
int32_t search_manager_nation(const STAFF* manager) {
  if (!manager) return -1;
  if (const CLUB* c = club_of(manager)) return c->nation;
  if (const CLUB* n = national_team_of(manager)) return n->nation;
  return nation_at(manager->nationality) ? manager->nationality : -1;
}

SEARCH_FILTERS::SEARCH_FILTERS() {
  // Zeroes the whole block first, then the steps below replace the fields whose empty value isn't
  // 0, such as nation -1 and region 255.
  std::memset(static_cast<void*>(this), 0, sizeof *this);
  options_low = so::DEFAULT_LOW;
  options_high = so::DEFAULT_HIGH;
  clear_general();
  clear_attributes();
}

void SEARCH_FILTERS::get_flags(uint32_t* low, uint32_t* high) const {
  if (low) *low = options_low;
  if (high) *high = options_high;
}

// Looks at the option words alone; a leftover nation, text or job doesn't matter while its option
// is not selected.
bool SEARCH_FILTERS::is_default() const { return options_low == so::DEFAULT_LOW && options_high == so::DEFAULT_HIGH; }

// Clears the group, then sets the option, which keeps one choice a group. The option must lie
// inside the group, as nothing here checks it.
void SEARCH_FILTERS::select(uint64_t group, uint64_t option) {
  const uint64_t v = (options() & ~group) | option;
  options_low = static_cast<uint32_t>(v);
  options_high = static_cast<uint32_t>(v >> 32);
}

void SEARCH_FILTERS::clear_general() {
  for (const Group& g : kGroups)
    if (general_group(g)) select(g.mask, g.any);
  // The remembered choice starts as the specified nation, so NATIONALITY_REMEMBERED has a valid
  // choice to restore from the start.
  nationality_low = kNationalityRemembered;
  nationality_high = 0;
  based_low = kBasedRemembered;
  based_high = 0;
  nation = -1;
  region = 255;
  language = 1;
  based_nation = -1;
  based_region = 255;
  value = 0;
  job = 5;
  std::memset(text, 0, sizeof text);
}

void SEARCH_FILTERS::clear_attributes() {
  select(H(0x60000), so::PLAYER_ATTRIBUTES_ANY);
  select(H(0x180000), so::STAFF_ATTRIBUTES_ANY);
  // The bounds are single bytes, so memset can write the value 1 or 20 into each element.
  std::memset(player_minimum, 1, sizeof player_minimum);
  std::memset(player_maximum, 20, sizeof player_maximum);
  std::memset(staff_minimum, 1, sizeof staff_minimum);
  std::memset(staff_maximum, 20, sizeof staff_maximum);
  player_set = player_required = staff_set = staff_required = 0;
}

int SEARCH_FILTERS::set_option(uint32_t low, uint32_t high, const STAFF* viewer) {
  uint64_t option = word_pair(low, high);
  // The order matters: one_bit shuts out zero and combined bits before group_of looks for a mask.
  const Group* g = one_bit(option) ? group_of(option) : nullptr;
  if (!g) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // A remembered bit is never stored itself; it is swapped for the saved choice. Picking
  // BASED_REGION, then BASED_HOME, then BASED_REMEMBERED selects BASED_REGION again.
  if (option == so::NATIONALITY_REMEMBERED) option = word_pair(nationality_low, nationality_high);
  else if (option == so::BASED_REMEMBERED) option = word_pair(based_low, based_high);
  // Checked again because the option may now come from the saved pair. A pair with no bit, several
  // bits or a bit of another group becomes Any.
  if (!one_bit(option) || (g->mask & option) != option) option = g->any;
  // Saved after the swap, so the remembered pair always receives a real choice and not the
  // remembered bit.
  if (nationality_choice(option)) {
    nationality_low = static_cast<uint32_t>(option);
    nationality_high = static_cast<uint32_t>(option >> 32);
  } else if (based_choice(option)) {
    based_low = static_cast<uint32_t>(option);
    based_high = static_cast<uint32_t>(option >> 32);
  }
  // A nation or region is filled in only while it is still "none"; a value set earlier is kept.
  const bool fill = (option == so::NATIONALITY_NATION && nation == -1) ||
                    (option == so::NATIONALITY_REGION && region == 255) ||
                    (option == so::BASED_NATION && based_nation == -1) ||
                    (option == so::BASED_REGION && based_region == 255);
  if (fill) {
    if (!viewer) viewer = drawing_seat();
    const STAFF* p = viewer;
    const int32_t own = p ? (club_of(p) ? club_of(p)->nation : p->nationality) : -1;
    if (!p || !nation_at(own)) report_failure(kSource, __LINE__);
    // When the viewer leads to no nation, the value stays "none" but the option is still selected.
    // test then lets nobody through that option, because it needs a valid nation or region.
    const int32_t n = nation_at(own) ? own : -1;
    const int r = region_index(nation_region(n)) ? nation_region(n) : 255;
    if (option == so::NATIONALITY_NATION) nation = n;
    else if (option == so::NATIONALITY_REGION) region = static_cast<uint8_t>(r);
    else if (option == so::BASED_NATION) based_nation = n;
    else based_region = static_cast<uint8_t>(r);
  }
  // Only the option words are compared, so choosing the current option again returns 0 even if a
  // nation or region was just filled in.
  const uint64_t before = options();
  select(g->mask, option);
  return options() != before ? 1 : 0;
}

int SEARCH_FILTERS::set_nation(int32_t n) {
  // -1 is accepted and empties the nation, after which selecting NATIONALITY_NATION fills it in
  // again from the viewer.
  if (!nation_index(n)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  nation = n;
  return 1;
}

int SEARCH_FILTERS::set_region(int r) {
  // Unlike a nation, a region can't be emptied here: 255 is refused, and clear_general is the way
  // back to "none".
  if (!region_index(r)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  region = static_cast<uint8_t>(r);
  return 1;
}

int SEARCH_FILTERS::set_language(int l) {
  if (l < 1 || l > 3) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  language = static_cast<uint8_t>(l);
  return 1;
}

int SEARCH_FILTERS::set_based_nation(int32_t n) {
  if (!nation_index(n)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  based_nation = n;
  return 1;
}

int SEARCH_FILTERS::set_based_region(int r) {
  if (!region_index(r)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  based_region = static_cast<uint8_t>(r);
  return 1;
}

int SEARCH_FILTERS::set_value(int v) {
  if (v < -1 || v > 7) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  value = static_cast<int8_t>(v);
  return 1;
}

int SEARCH_FILTERS::set_job(int j) {
  if (j < 1 || j > 9) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  job = static_cast<uint8_t>(j);
  return 1;
}

void SEARCH_FILTERS::set_text(const char* t) {
  // Wiping the full buffer leaves no bytes of a longer earlier text in the saved block. It happens
  // before the copy, so t must not point into text.
  std::memset(text, 0, sizeof text);
  copy_field(text, sizeof text, t);
}

// Attributes are numbered from 1 and the arrays from 0. The 0 returned on refusal can't be
// mistaken for a minimum, since those start at 1.
int SEARCH_FILTERS::get_range(int attribute, int staff) const {
  const int count = staff ? STAFF_ATTRIBUTE_COUNT : PLAYER_ATTRIBUTE_COUNT;
  if (attribute < 1 || attribute > count) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return staff ? staff_minimum[attribute - 1] : player_minimum[attribute - 1];
}

int SEARCH_FILTERS::set_range_minimum(int attribute, int v, int staff) {
  const int count = staff ? STAFF_ATTRIBUTE_COUNT : PLAYER_ATTRIBUTE_COUNT;
  if (attribute < 1 || attribute > count) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // References pick the player or the staff fields once, so the counting below serves both sets.
  uint8_t& lo = staff ? staff_minimum[attribute - 1] : player_minimum[attribute - 1];
  const uint8_t hi = staff ? staff_maximum[attribute - 1] : player_maximum[attribute - 1];
  uint8_t& set = staff ? staff_set : player_set;
  uint8_t& required = staff ? staff_required : player_required;
  const uint64_t group = staff ? H(0x180000) : H(0x60000);
  // The minimum may equal the maximum but not pass it, so a range never becomes empty.
  if (v < 1 || v > hi) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (v == lo) return 0;
  // Worked out before lo is overwritten. A maximum below 20 keeps the range set even when the
  // minimum returns to 1.
  const bool was_set = lo > 1 || hi < 20, now_set = v > 1 || hi < 20;
  // Raising 1..20 to 15..20 as the first range takes both counts from 0 to 1 and selects the
  // ranges option. Going on from 15 to 12 enters neither branch, as the range was set before and
  // still is.
  if (!was_set && now_set) {
    ++set;
    ++required;
    select(group, staff ? so::STAFF_ATTRIBUTES_RANGES : so::PLAYER_ATTRIBUTES_RANGES);
  } else if (was_set && !now_set) {
    // The zero checks stop the unsigned byte counts from wrapping to 255.
    if (set) --set;
    if (required) --required;
    // A range still set keeps one required: none required would pass everyone.
    if (set && !required) required = 1;
    // With the last range gone the group returns to Any, so the ranges option is not left on with
    // nothing to test.
    if (!set) select(group, staff ? so::STAFF_ATTRIBUTES_ANY : so::PLAYER_ATTRIBUTES_ANY);
  }
  lo = static_cast<uint8_t>(v);
  return 1;
}

int SEARCH_FILTERS::require_more(int staff) {
  uint8_t& required = staff ? staff_required : player_required;
  // More can't be required than are set, or no person could ever reach the count.
  if (required >= (staff ? staff_set : player_set)) return 0;
  ++required;
  return 1;
}

int SEARCH_FILTERS::require_fewer(int staff) {
  uint8_t& required = staff ? staff_required : player_required;
  // Stops at 1, because a required count of 0 would pass everyone.
  if (required < 2) return 0;
  --required;
  return 1;
}

void SEARCH_FILTERS::make_sound() {
  for (const Group& g : kGroups) {
    // No bit or several bits in a group become Any. The remembered bits are single bits but only
    // requests to set_option, so they are replaced as well.
    const uint64_t held = options() & g.mask;
    const bool choice_only = held == so::NATIONALITY_REMEMBERED || held == so::BASED_REMEMBERED;
    if (!one_bit(held) || choice_only) select(g.mask, g.any);
  }
  // Without this, a damaged pair would stay in the block and a later NATIONALITY_REMEMBERED would
  // end up as Any.
  if (!nationality_choice(word_pair(nationality_low, nationality_high))) {
    nationality_low = kNationalityRemembered;
    nationality_high = 0;
  }
  if (!based_choice(word_pair(based_low, based_high))) {
    based_low = kBasedRemembered;
    based_high = 0;
  }
  if (!nation_index(nation)) nation = -1;
  if (!nation_index(based_nation)) based_nation = -1;
  if (!region_index(region)) region = 255;
  if (!region_index(based_region)) based_region = 255;
  if (language < 1 || language > 3) language = 1;
  if (value < -1 || value > 7) value = 0;
  if (job < 1 || job > 9) job = 5;
  auto ranges = [](uint8_t* lo, uint8_t* hi, int count, uint8_t& set, uint8_t& required) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
      // The maximum is clamped first because it then bounds the minimum: 30..12 becomes 12..12,
      // and 18..40 becomes 18..20. A maximum of at least 1 also keeps the second clamp's bounds in
      // order.
      hi[i] = static_cast<uint8_t>(std::clamp<int>(hi[i], 1, 20));
      lo[i] = static_cast<uint8_t>(std::clamp<int>(lo[i], 1, hi[i]));
      if (lo[i] > 1 || hi[i] < 20) ++n;
    }
    // Counted afresh from the repaired arrays, since the stored count may not fit them and
    // ranges_pass stops by it.
    set = static_cast<uint8_t>(n);
    required = static_cast<uint8_t>(std::min<int>(required, n));
  };
  ranges(player_minimum, player_maximum, PLAYER_ATTRIBUTE_COUNT, player_set, player_required);
  ranges(staff_minimum, staff_maximum, STAFF_ATTRIBUTE_COUNT, staff_set, staff_required);
  // Has to follow the recount above: only then does player_set tell whether a range is really
  // left.
  if (!player_set && has(so::PLAYER_ATTRIBUTES_RANGES)) select(H(0x60000), so::PLAYER_ATTRIBUTES_ANY);
  if (!staff_set && has(so::STAFF_ATTRIBUTES_RANGES)) select(H(0x180000), so::STAFF_ATTRIBUTES_ANY);
  // The last byte is forced to 0, so the text ends inside its 26 bytes whatever was loaded.
  text[SEARCH_TEXT_SIZE - 1] = 0;
}

int SEARCH_FILTERS::test(const SEARCH_RESULT& result, const STAFF* viewer) const {
  // Stands before the viewer is looked up, so a default search works without a manager.
  if (is_default()) return 1;
  if (!viewer) viewer = drawing_seat();
  const int32_t home = search_manager_nation(viewer);
  const STAFF* p = staff_at(result.person.person);
  // Needs a viewer with a known nation even if the chosen filters don't use it. A missing viewer
  // gives home -1, so the checks agree.
  if (!viewer || home < 0 || !p) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const CLUB* viewer_club = club_of(viewer);
  const PLAYER* pd = player_data_of(p);
  const int32_t first = p->nationality, second = p->second_nationality;
  // 2. Nationality: either nationality decides.
  if (!has(so::NATIONALITY_ANY)) {
    // The group holds one choice, so one branch at most decides ok.
    bool ok = true;
    if (has(so::NATIONALITY_OWN)) ok = first == home || second == home;
    else if (has(so::NATIONALITY_EU)) ok = is_eu(first) || is_eu(second);
    else if (has(so::NATIONALITY_BASQUE)) ok = is_key(second, idx::PAYS_BASQUE);
    else if (has(so::NATIONALITY_NATION)) ok = nation >= 0 && (first == nation || second == nation);
    else if (has(so::NATIONALITY_REGION)) ok = region_index(region) && (nation_region(first) == region || nation_region(second) == region);
    if (!ok) return 0;
    const CLUB* national = national_team_of(viewer);
    // Only for a viewer with a national team and no club, when the nation searched for is that
    // team's: a player of that nationality must also be eligible for the team.
    if (national && pd && !viewer_club &&
        ((has(so::NATIONALITY_OWN) && home == national->nation) || (has(so::NATIONALITY_NATION) && nation == national->nation)) &&
        !is_eligible_for_national_team(p, viewer))
      return 0;
  }
  // 3. Age.
  for (uint64_t bit = so::AGE_TO_21; bit <= so::AGE_FROM_60 && !has(so::AGE_ANY); bit <<= 1)
    if (has(bit) && !age_passes(bit, p->age)) return 0;
  // 4. Language: the second and third only where the nation has them.
  if (!has(so::LANGUAGE_ANY)) {
    const NATION* n = nation_at(home);
    const int language_code = !n ? 0 : language == 1 ? n->languages[0] : language == 2 ? n->languages[1] : 0;
    // Choice 1 is tested whatever its code. Another choice is tested only with a code of 1..64;
    // with code 0 the language rules nobody out.
    const bool counts = language == 1 || (language_code >= 1 && language_code <= 64);
    if (counts && person_club_familiarity(p, nullptr, language_code, 0) < 4) return 0;
  }
  // 5. Based.
  if (!has(so::BASED_ANY)) {
    const int32_t base = base_of(p);
    bool ok = true;
    if (has(so::BASED_HOME)) ok = base == home;
    else if (has(so::BASED_ABROAD)) ok = base != home;
    else if (has(so::BASED_NATION)) ok = based_nation >= 0 && base == based_nation;
    else if (has(so::BASED_REGION)) ok = region_index(based_region) && nation_region(base) == based_region;
    if (!ok) return 0;
  }
  const STAFF_CONTRACT* contract = contract_of(p);
  // 6. Value.
  if (!has(so::VALUE_ANY)) {
    if (value == -1) {
      // The free transfer choice passes people without a contract, and those on a rolling one at a
      // club for whose nation is_brazil_or_european_nation holds.
      if (contract && (!contract->is_rolling() || !is_brazil_or_european_nation(nation_of(club_at(contract->club)))))
        return 0;
    } else {
      CASH preset(0);
      // Choice 7 has no preset of its own: it reuses preset 6 and turns the comparison round. A
      // value equal to preset 6 passes both 6 and 7.
      const int64_t amount = preset.set_preset(value <= 6 ? value : 6);
      if (value <= 6 ? int64_t{p->value} > amount : int64_t{p->value} < amount) return 0;
    }
  }
  // 7. Status.
  if (has(so::STATUS_LISTED) && !is_transfer_listed(p, club_of(p))) return 0;
  if (has(so::STATUS_LOAN) && !is_listed_for_loan(p, club_of(p))) return 0;
  // 8. Scouted only.
  if (has(so::SCOUTED_YES) && !(scout_manager && viewer_club && scout_manager->last_scouted(p, viewer_club))) return 0;
  // 9. Contract.
  if (has(so::CONTRACT_ENDED) && contract && !contract->is_rolling()) return 0;
  // Needs a club and a contract that is not rolling with less than 365 days left: 364 passes and
  // 365 does not.
  if (has(so::CONTRACT_ENDING) &&
      (!club_of(p) || !contract || contract->is_rolling() || contract->days_to_expiry() >= 365))
    return 0;
  // 10. Position and side.
  if (!has(so::POSITIONS_ANY) || !has(so::SIDE_ANY)) {
    // A person without player data gets code 0 and so fails any chosen position or side. The two
    // are tested apart: code 0x84 passes DEFENDERS through 0x4 and SIDE_LEFT through 0x80.
    const int code = pd ? get_player_position_code(pd) : 0;
    if ((has(so::GOALKEEPERS) && !(code & 0x1)) || (has(so::DEFENDERS) && !(code & 0x6)) ||
        (has(so::MIDFIELDERS) && !(code & 0x38)) || (has(so::ATTACKERS) && !(code & 0x40)))
      return 0;
    if ((has(so::SIDE_LEFT) && !(code & 0x80)) || (has(so::SIDE_CENTRE) && !(code & 0x700)) ||
        (has(so::SIDE_RIGHT) && !(code & 0x800)))
      return 0;
  }
  // 11. Job.
  if (has(so::JOB_CHOSEN) && !job_accepted(job, job_of(p, job))) return 0;
  // 12. Injuries.
  if (has(so::INJURIES_NONE) && injury_manager) {
    const int state = injury_manager->get_injury_state(p);
    if (state == 1 || state == 2) return 0;
  }
  // 13. Interested: whether he would come to the viewer's club.
  if (has(so::INTERESTED_YES)) {
    if (!viewer_club) return 0;
    SHORTLIST_MANAGER* lists = transfer_manager ? transfer_manager->get_shortlist_manager() : nullptr;
    const NON_PLAYER* np = non_player_data_of(p);
    // The viewer's club may interest people up to 5000 above its own reputation: at 6000 the limit
    // is 11000, and exactly 11000 still passes.
    const int32_t reach = int32_t{viewer_club->reputation} + 5000;
    if (pd) {
      if (pd->world_reputation > reach) return 0;
      // Without a shortlist manager there is no rating, and the person is refused rather than let
      // through.
      if (!lists || lists->rate_player_for_club(p, viewer_club, 0, 0, 0, nullptr) < 3.15) return 0;
    } else if (np) {
      if (np->world_reputation > reach) return 0;
      if (!lists || lists->rate_job_interest(p, viewer_club, 0, p->club_job, nullptr) < 3.15) return 0;
    }
  }
  // 14. Text: his names, his nationality's nation and continent, his club, its division,
  // nation and continent.
  if (has(so::TEXT_GIVEN) && text[0]) {
    // test is const and can't repair text, so it searches with a copy whose last byte is forced to
    // 0.
    char typed[SEARCH_TEXT_SIZE];
    std::memcpy(typed, text, sizeof typed);
    typed[SEARCH_TEXT_SIZE - 1] = 0;
    const NATION* own = nation_at(first);
    const CLUB* c = club_of(p);
    const NATION* cn = nation_of(c);
    // One match anywhere is enough; the person is refused only if all seven places fail.
    if (!text_in_person_name(p, typed) && !text_in_nation(own, typed) && !text_in_continent(continent_of(own), typed) &&
        !text_in_club(c, typed) && !text_in_competition(division_of(c), typed) && !text_in_nation(cn, typed) &&
        !text_in_continent(continent_of(cn), typed))
      return 0;
  }
  // 15. Ability.
  if (has(so::ABILITY_CURRENT) && !result.current_grade) return 0;
  if (has(so::ABILITY_FUTURE) && !result.future_grade) return 0;
  // 16, 17. Attributes.
  if (has(so::PLAYER_ATTRIBUTES_RANGES) &&
      !ranges_pass(player_minimum, player_maximum, PLAYER_ATTRIBUTE_COUNT, player_set, player_required,
                   [&](int a) { return pd ? int{player_attribute_value(p, a)} : 0; }))
    return 0;
  // Attributes 1 and 4 are read for anyone, the rest only with non-player data. The 0 used
  // otherwise lies below the lowest minimum of 1, so it can't match a set range.
  if (has(so::STAFF_ATTRIBUTES_RANGES) &&
      !ranges_pass(staff_minimum, staff_maximum, STAFF_ATTRIBUTE_COUNT, staff_set, staff_required,
                   [&](int a) { return non_player_data_of(p) || a == 1 || a == 4 ? int{staff_attribute_value(p, a)} : 0; }))
    return 0;
  return 1;
}
