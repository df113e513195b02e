// Whether a player may play in a fixture, and whether a match squad breaks the limits of
// the fixture's competition on foreign, non-EU or older players.
#include <algorithm>
#include <cstdio>

#include "comp/fixture.h"
#include "contracts/awol.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/nationality.h"
#include "database/staff.h"
#include "tactics/tactics_manager.h"
#include "transfer/market_people.h"
#include "transfer/rules/rules.h"
#include "transfer/transfer_manager.h"

namespace {

// Answers two questions about a fixture: whether one player may appear in it, and whether a club's
// selected squad breaks a limit on non-EU, foreign or older players. Limits travel as a table of
// entries filled by the fixture's rules object, are cut down to the most specific one, and are
// then turned into a single rule that the squad is counted against. The message for a broken rule
// is written last, from the finished count. Swapping a rules object also lives here, because the
// market keeps pointers into it.
constexpr uint8_t kNoLimit = 255;
constexpr int kStarters = 11, kMostSquad = 20, kMessageSize = 256;
// The entries a squad rule is drawn from, the most specific first.
constexpr int kNonEuLimits[] = {5, 3}, kForeignLimits[] = {2, 0};
constexpr int kAgeEntry = 22, kOverAgeEntry = 23;

// An unset entry has to read 255, since 0 is a real limit meaning that no such player is allowed.
void no_limits(SQUAD_LIMITS* limits) {
  std::fill(std::begin(limits->entries), std::end(limits->entries), kNoLimit);
  limits->age_rule_competition = -1;
}

// The message of a broken rule; kind's word is "non-EU" or "foreign".
void write_message(char* text, int capacity, const SQUAD_RULE& rule) {
  const int n = rule.total, limit = rule.allowed;
  if (rule.kind == SQUAD_RULE_AGE) {
    char head[160], tail[80];
    if (n == 1) std::snprintf(head, sizeof head, "You have selected a player who is over %d years old. ", rule.age_limit);
    else std::snprintf(head, sizeof head, "You have selected %d players who are over %d years old. ", n, rule.age_limit);
    if (limit == 1) std::snprintf(tail, sizeof tail, "Only 1 player is allowed. ");
    else if (limit == 0) std::snprintf(tail, sizeof tail, "No players over this age are allowed. ");
    else std::snprintf(tail, sizeof tail, "Only %d players are allowed. ", limit);
    std::snprintf(text, static_cast<std::size_t>(capacity), "%s%s", head, tail);
    return;
  }
  const char* word = rule.kind == SQUAD_RULE_NON_EU ? "non-EU" : "foreign";
  const auto size = static_cast<std::size_t>(capacity);
  // A message is written for a broken rule, so the total exceeds the limit: at limit 3 it is at
  // least 4, at limit 1 at least 2. The singular wording is therefore needed just for limit 0.
  if (limit >= 2)
    std::snprintf(text, size, "You have selected %d %s players in the squad. Only %d %s players are allowed.", n, word, limit, word);
  else if (limit == 1)
    std::snprintf(text, size, "You have selected %d %s players in the squad. Only one %s player are allowed.", n, word, word);
  else if (n >= 2)
    std::snprintf(text, size, "You have selected %d %s players in the squad. No %s players are allowed.", n, word, word);
  else
    std::snprintf(text, size, "You have selected a %s player in the squad. No %s players are allowed.", word, word);
}

}  // namespace

uint8_t TRANSFER_MANAGER::check_player_eligible(const STAFF* person, const FIXTURE* fixture) const {
  if (!person || !fixture) return 0;
  // Absence without leave bars a player from club matches alone, judged by the home side, and is
  // checked before the competition's own rules are asked.
  if (!is_national_team(fixture->home()) && awol_manager && awol_manager->is_awol(person)) return 9;
  RULES* rules = find_fixture_rules(fixture);
  return rules ? rules->check_player_eligible(person, fixture) : 0;
}

void TRANSFER_MANAGER::get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits, int most_specific) const {
  if (!limits) return;
  no_limits(limits);
  if (!fixture) return;
  if (RULES* rules = find_fixture_rules(fixture)) rules->get_squad_limits(fixture, limits);
  if (!most_specific) return;
  SQUAD_LIMITS kept;
  no_limits(&kept);
  // The first entry that is set wins and all others are wiped, the age pair included. With entry 5
  // at 3 and entry 0 at 5, just entry 5 survives.
  for (const int e : {5, 3, 2, 0})
    if (limits->entries[e] != kNoLimit) {
      kept.entries[e] = limits->entries[e];
      *limits = kept;
      return;
    }
  kept.entries[kAgeEntry] = limits->entries[kAgeEntry];
  kept.entries[kOverAgeEntry] = limits->entries[kOverAgeEntry];
  kept.age_rule_competition = limits->age_rule_competition;
  *limits = kept;
}

void TRANSFER_MANAGER::get_squad_limit_rule(const FIXTURE* fixture, SQUAD_RULE* rule) const {
  if (!rule) return;
  *rule = SQUAD_RULE{};
  SQUAD_LIMITS limits;
  get_squad_limits(fixture, &limits, 1);
  // Gives -1 when neither entry is set, so that a limit of 0 still counts as found by the tests
  // for 0 or more below.
  auto first_of = [&limits](const int (&entries)[2]) {
    for (const int e : entries)
      if (limits.entries[e] != kNoLimit) return static_cast<int>(limits.entries[e]);
    return -1;
  };
  if (const int l = first_of(kNonEuLimits); l >= 0) {
    rule->kind = SQUAD_RULE_NON_EU;
    rule->allowed = static_cast<uint8_t>(l);
  } else if (const int f = first_of(kForeignLimits); f >= 0) {
    rule->kind = SQUAD_RULE_FOREIGN;
    rule->allowed = static_cast<uint8_t>(f);
  } else if (limits.entries[kAgeEntry] != kNoLimit) {
    rule->kind = SQUAD_RULE_AGE;
    rule->age_limit = limits.entries[kAgeEntry];
    // Left at 255 when the rules set an age but no number, which no squad of 20 can exceed.
    rule->allowed = limits.entries[kOverAgeEntry];
  }
}

int TRANSFER_MANAGER::check_non_eu_squad(const CLUB* club, const FIXTURE* fixture, char* text, STAFF* const* selected,
                                         SQUAD_RULE* rule_out) const {
  SQUAD_RULE rule;
  get_squad_limit_rule(fixture, &rule);
  if (rule_out) *rule_out = rule;
  // This also covers a null fixture, which sets no limits, so the fixture can be read freely
  // below. The caller already has the bare rule by now.
  if (rule.kind == SQUAD_RULE_NONE || !club) return 0;
  // The squad holds 20 places: the starters and at most nine substitutes.
  const int last = std::min(kStarters - 1 + (fixture->rules & FIXTURE_RULE_SUBS_NAMED), kMostSquad - 1);
  const NATION* nation = nation_of(club);
  const int first_team = club->id == fixture->home_id ? fixture->home_first_team : fixture->away_first_team;
  const int seat_flag = first_team && market_people::human(club) ? 1 : 0;
  for (int slot = 0; slot <= last; ++slot) {
    const STAFF* p = selected ? selected[slot]
                              : (tactics_manager ? tactics_manager->get_team_sheet_player(club, slot, seat_flag) : nullptr);
    if (!p) continue;
    bool counts = false;
    switch (rule.kind) {
      case SQUAD_RULE_NON_EU: counts = is_foreign_in_nation(p, nation, 1) && !counts_as_eu_player_in(p, nation); break;
      case SQUAD_RULE_FOREIGN: counts = is_foreign_in_nation(p, nation, 1) != 0; break;
      // The age itself is still allowed: with a limit of 23, a man of 23 is not counted and one of
      // 24 is.
      case SQUAD_RULE_AGE: counts = p->age > rule.age_limit; break;
      default: break;
    }
    if (!counts) continue;
    ++(slot < kStarters ? rule.starters : rule.bench);
    ++rule.total;
  }
  if (rule_out) *rule_out = rule;
  const bool broken = rule.total > rule.allowed;
  // The caller's buffer must hold 256 characters.
  if (broken && text) write_message(text, kMessageSize, rule);
  return broken ? 1 : 0;
}


// The deadline table points at bounds inside the old object, so they must be taken out before the
// final move destroys it. A null replacement leaves the place empty; an index out of range changes
// nothing.
void TRANSFER_MANAGER::replace_rules(int index, std::unique_ptr<RULES> rules) {
  if (index < 0 || index >= RULES_COUNT) return;
  // The old object's bounds go from the deadline table with it; the new one posts no news.
  if (const RULES* old = rules_[index].get())
    for (const TRANSFER_WINDOW& w : old->windows())
      window_dates_.erase(std::remove_if(window_dates_.begin(), window_dates_.end(),
                                         [&w](const WINDOW_BOUND* b) { return b == &w.open || b == &w.close; }),
                          window_dates_.end());
  if (rules) rules->set_market(this);
  rules_[index] = std::move(rules);
}
