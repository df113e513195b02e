// The numbered team and player statistics: values, sort orders, lists, names and texts.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "comp/comp_stats.h"
#include "database/database.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
// Turns the entries of a competition's statistics into numbers, orderings and display text, all
// chosen by a statistic number that starts at 1. The entry value functions are the core: sorting,
// list building and the plain integer texts take their figures from them. The sorts reorder the
// team and player tables in place and record the current order, so a repeated request costs
// nothing. Player rates also depend on the club's entry in the team table, because a player needs
// enough playing time relative to the club's games. Position groups are bit values, which lets a
// list be filtered by a mask.
constexpr const char* kSource = "comp_stats";
// Highest valid statistic numbers. Team statistics 18 and 19 and player statistic 18 have values
// but no entry in the name tables.
constexpr int kTeamStats = 19;
constexpr int kPlayerStats = 18;

int form_sum(const int8_t* form) {
  int sum = 0;
  for (int i = 0; i < 5; ++i) sum += form[i];
  return sum;
}

// ldb-templates
const char* const kTeamStatNames[] = {
    "Games", "Average Attendance", "Form", "Home Form", "Away Form", "Games Won in Row", "Games Lost in Row",
    "Games Without Losing", "Games Without Winning", "Goals", "Conceded", "Penalties", "Goals from Corners",
    "Goals from IFKs", "Goals from DFKs", "Yellow Cards", "Red Cards",
};
// ldb-templates
const char* const kPlayerStatNames[] = {
    "Appearances", "Goals", "Conceded", "Penalties", "Assists", "Team Goals", "Team Conceded", "Games Won",
    "Games Lost", "Yellow Cards", "Red Cards", "Man of Match", "Pass Completion", "Tackles / Game",
    "Dribbles / Game", "Shots On Target", "Average Rating",
};

// Gives 0 when the club or its entry is not found, and the tests on share of games played in
// rate_rule_holds then demand nothing.
int club_games_of(COMP_STATS& stats, const COMP_STATS_PLAYER* e) {
  const CLUB* club = club_at(e->club);
  const COMP_STATS_TEAM* t = club ? stats.find_team(club) : nullptr;
  return t ? t->games : 0;
}

// Whether a rate statistic (13 to 17) has enough behind it to be shown.
bool rate_rule_holds(COMP_STATS& stats, const COMP_STATS_PLAYER* e, int stat) {
  const int minutes = e->minutes;
  // Asks for 35 minutes per club game: after 10 games a player needs 350.
  const bool enough_minutes = club_games_of(stats, e) * 35 <= minutes;
  switch (stat) {
    case 13: {
      const int attempts = e->passes;
      // More than 500 attempts always suffice; from 21 to 500 there must be more than one per four
      // minutes, so 400 minutes need at least 101.
      return enough_minutes && attempts > 20 && (attempts > 500 || minutes / 4 < attempts);
    }
    case 14:
    case 15: return enough_minutes && minutes >= 150;
    case 16: {
      const int shots = e->shots;
      // Three ways to qualify: 25 shots, 5 shots at under 46 whole minutes each, or 11 shots in
      // more than 540 minutes. With 5 shots, 229 minutes pass (229 / 5 = 45) and 230 do not.
      return enough_minutes && (shots > 24 || (shots > 4 && minutes / shots < 46) || (minutes > 540 && shots > 10));
    }
    // Counts appearances, not minutes: 5 appearances in 10 club games are just enough.
    case 17: return e->appearances > 0 && e->appearances * 2 >= club_games_of(stats, e);
    default: return true;
  }
}
}  // namespace

double COMP_STATS::team_entry_value(const COMP_STATS_TEAM* e, int stat) {
  if (!e || stat < 1 || stat > kTeamStats) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  switch (stat) {
    case 1: return e->games;
    // A club with no home games yet gets 0, which also avoids dividing by zero.
    case 2: return e->home_games ? static_cast<double>(e->home_attendance) / e->home_games : 0;
    case 3: return form_sum(e->form);
    case 4: return form_sum(e->home_form);
    case 5: return form_sum(e->away_form);
    case 6: return e->runs[RUN_WON].count;
    case 7: return e->runs[RUN_LOST].count;
    case 8: return e->runs[RUN_UNBEATEN].count;
    case 9: return e->runs[RUN_WINLESS].count;
    case 10: return e->goals;
    case 11: return e->conceded;
    case 12: return e->penalties;
    case 13: return e->corner_goals;
    case 14: return e->indirect_goals;
    case 15: return e->direct_goals;
    case 16: return e->yellow_cards;
    case 17: return e->red_cards;
    case 18: return e->position;
    default: return e->outcome[0];
  }
}

// A null club is reported as a failure, while a club without an entry quietly counts as 0.
double COMP_STATS::team_stat_value(const CLUB* club, int stat) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const COMP_STATS_TEAM* e = find_team(club);
  return e ? team_entry_value(e, stat) : 0;
}

double COMP_STATS::player_entry_value(const COMP_STATS_PLAYER* e, int stat) {
  if (!e || stat < 1 || stat > kPlayerStats) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Besides hiding thin figures, this protects the divisions below: the rule guarantees over 20
  // passes for 13, at least 150 minutes for 14 and 15, over 4 shots for 16 and at least one
  // appearance for 17. Loosening a rule must keep its divisor above zero.
  if (stat >= 13 && stat <= 17 && !rate_rule_holds(*this, e, stat)) return 0;
  switch (stat) {
    case 1: return e->appearances;
    case 2: return e->goals;
    case 3: return e->conceded;
    case 4: return e->penalties_2;
    case 5: return e->assists;
    case 6: return e->team_goals;
    case 7: return e->team_conceded;
    case 8: return e->won;
    case 9: return e->lost;
    case 10: return e->yellow_cards;
    case 11: return e->red_cards;
    case 12: return e->man_of_match;
    case 13: return e->passes_completed * 100.0 / e->passes;
    // Scales to 90 minutes: 60 tackles in 1800 minutes are 60 / 20 = 3.0.
    case 14: return e->tackles / (e->minutes * (1.0 / 90));
    case 15: return e->dribbles / (e->minutes * (1.0 / 90));
    case 16: return e->shots_on_target * 100.0 / e->shots;
    case 17: return static_cast<double>(e->rating_sum) / e->appearances;
    default:
      // Statistic 18, goals conceded per appearance, has no rate rule, so it checks its own
      // divisor.
      return e->appearances ? static_cast<double>(e->conceded) / e->appearances : 0;
  }
}

double COMP_STATS::player_stat_value(const PLAYER* player, int stat) {
  if (!player) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const COMP_STATS_PLAYER* e = find_player(player);
  return e ? player_entry_value(e, stat) : 0;
}

namespace {
// Orders a table by a statistic: every value is worked out once before the sort (so no
// look-up runs inside it), taken as a single-precision real, larger first unless asked
// otherwise; equal values by ascending id.
template <class ENTRY, class VALUE, class ID>
void sort_by_value(std::vector<ENTRY>& table, VALUE value_of, ID id_of, bool smaller_first) {
  std::vector<std::pair<float, ENTRY>> keyed;
  keyed.reserve(table.size());
  for (const ENTRY& e : table) keyed.emplace_back(static_cast<float>(value_of(e)), e);
  // Values that become equal as floats count as ties. The id order stays ascending even with
  // smaller_first, so the result does not depend on how the table was ordered before.
  std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return smaller_first ? a.first < b.first : a.first > b.first;
    return id_of(a.second) < id_of(b.second);
  });
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = keyed[i].second;
}
}  // namespace

// Moves the entries themselves, so a pointer or index into teams may refer to another club
// afterwards.
void COMP_STATS::sort_teams(int stat) {
  // Relies on team_order alone: if entries change while it still names this statistic, the table
  // is not sorted again.
  if (team_order == stat) return;
  auto id = [](const COMP_STATS_TEAM& t) { return t.club; };
  if (stat == STATS_BY_ID)
    std::stable_sort(teams.begin(), teams.end(), [&](const auto& a, const auto& b) { return id(a) < id(b); });
  else
    sort_by_value(teams, [&](const COMP_STATS_TEAM& t) { return team_entry_value(&t, stat); }, id, stat == 11);
  team_order = static_cast<uint8_t>(stat);
}

void COMP_STATS::sort_players(int stat) {
  if (player_order == stat) return;
  auto id = [](const COMP_STATS_PLAYER& p) { return p.player; };
  if (stat == STATS_BY_ID) {
    // The players entered since the last sort by id sit behind those sorted then: sorted
    // on their own and merged in, both stably, which orders the list as sorting it whole.
    auto by_id = [&](const auto& a, const auto& b) { return id(a) < id(b); };
    // Ids 3, 7, 9, 5, 1 split before the 5; the tail becomes 1, 5 and the merge gives 1, 3, 5, 7,
    // 9. After a sort by value the ordered front may be short, which costs time but not
    // correctness.
    const auto tail = std::is_sorted_until(players.begin(), players.end(), by_id);
    std::stable_sort(tail, players.end(), by_id);
    std::inplace_merge(players.begin(), tail, players.end(), by_id);
  } else
    sort_by_value(players, [&](const COMP_STATS_PLAYER& p) { return player_entry_value(&p, stat); }, id, stat == 18);
  player_order = static_cast<uint8_t>(stat);
}

std::vector<COMP_STATS_TEAM> COMP_STATS::sorted_teams(int stat, int maximum) {
  std::vector<COMP_STATS_TEAM> out;
  if (teams.empty() || stat < 1 || stat > kTeamStats) return out;
  // A negative maximum means no limit.
  if (maximum < 0) maximum = static_cast<int>(teams.size());
  sort_teams(stat);
  // Cuts to the maximum first, then drops zeros from the end: values 3, 2, 0, 0 with a maximum of
  // 3 return two entries.
  int n = std::min(static_cast<int>(teams.size()), maximum);
  while (n > 0 && team_entry_value(&teams[static_cast<std::size_t>(n - 1)], stat) == 0) --n;
  out.assign(teams.begin(), teams.begin() + n);
  return out;
}

std::vector<COMP_STATS_PLAYER> COMP_STATS::sorted_players(int stat, int maximum, int16_t mask) {
  std::vector<COMP_STATS_PLAYER> out;
  if (players.empty() || stat < 1 || stat > kPlayerStats) return out;
  if (maximum < 0) maximum = static_cast<int>(players.size());
  // The club entries are put in club order first: the values of 13 to 17 look them up.
  if (stat >= 13 && stat <= 17) sort_teams(STATS_BY_ID);
  sort_players(stat);
  // The maximum is not applied here, since the mask may reject leading players and later ones must
  // be able to fill their places.
  int n = static_cast<int>(players.size());
  while (n > 0 && player_entry_value(&players[static_cast<std::size_t>(n - 1)], stat) == 0) --n;
  for (int i = 0; i < n && static_cast<int>(out.size()) < maximum; ++i) {
    const COMP_STATS_PLAYER& p = players[static_cast<std::size_t>(i)];
    // A mask of -1 accepts everyone without looking up the player; otherwise group bits combine,
    // so 5 selects groups 1 and 4.
    const bool in_group = mask == -1 || (mask & player_position_group(player_at(p.player))) != 0;
    // Zeros are tested again because statistic 18 sorts smaller first and puts them at the front,
    // where the trimming above cannot reach: 0, 0, 0.5, 1.2 yields the last two.
    if (in_group && player_entry_value(&p, stat) != 0) out.push_back(p);
  }
  return out;
}

namespace {
// A statistic's name from its table (statistics 1 to 17 have one).
int stat_name(const char* const* names, int stat, char* text, int length) {
  if (!text || length < STAT_TEXT_MIN) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  text[0] = 0;
  // The buffer is already an empty string here, so a number without a name leaves no stale text
  // behind.
  if (stat < 1 || stat > 17) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  format_text(text, static_cast<std::size_t>(length), names[stat - 1]);
  return 1;
}
}  // namespace

int COMP_STATS::team_stat_name(int stat, char* text, int length) { return stat_name(kTeamStatNames, stat, text, length); }

int COMP_STATS::player_stat_name(int stat, char* text, int length) {
  return stat_name(kPlayerStatNames, stat, text, length);
}

int COMP_STATS::team_stat_text(const COMP_STATS_TEAM* e, int stat, char* text, int length, int detail) {
  if (!text || length < STAT_TEXT_MIN) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const std::size_t cap = static_cast<std::size_t>(length);
  // The placeholder goes in before the entry and number are checked, so a failed call still leaves
  // readable text. It also stays when there is no home game or no form to show.
  std::snprintf(text, cap, "%s", stat >= 2 && stat <= 5 ? "----" : "0");
  if (!e || stat < 1 || stat > kTeamStats) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  switch (stat) {
    case 2:
      // Integer division drops the fraction: 100001 over 2 games shows 50000.
      if (e->home_games) std::snprintf(text, cap, "%ld", static_cast<long>(e->home_attendance / e->home_games));
      break;
    case 3:
    case 4:
    case 5: {
      const int8_t* form = stat == 3 ? e->form : stat == 4 ? e->home_form : e->away_form;
      std::string letters;
      // Runs from index 4 down to 0, so the last slot's letter comes first; a slot matching none
      // of the four results adds nothing.
      for (int i = 4; i >= 0; --i) {
        char letter[20] = "";
        switch (form[i]) {
          case RESULT_WIN: format_text(letter, sizeof letter, "W<%s - COMMENT - won>", ""); break;
          case RESULT_SCORE_DRAW: format_text(letter, sizeof letter, "X<%s - COMMENT - score draw>", ""); break;
          case RESULT_GOALLESS_DRAW: format_text(letter, sizeof letter, "D<%s - COMMENT - drawn>", ""); break;
          case RESULT_DEFEAT: format_text(letter, sizeof letter, "L<%s - COMMENT - lost>", ""); break;
          default: break;
        }
        letters += letter;
      }
      if (!letters.empty()) std::snprintf(text, cap, "%s", letters.c_str());
      break;
    }
    case 12:
      if (e->penalties != 0 && detail) std::snprintf(text, cap, "%d (%d)", e->penalties, e->penalties_2);
      else std::snprintf(text, cap, "%d", e->penalties);
      break;
    default:
      std::snprintf(text, cap, "%d", static_cast<int>(team_entry_value(e, stat)));
      break;
  }
  return 1;
}

int COMP_STATS::player_stat_text(const COMP_STATS_PLAYER* e, int stat, char* text, int length, int detail) {
  if (!text || length < STAT_TEXT_MIN) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const std::size_t cap = static_cast<std::size_t>(length);
  // Rates start as dashes and keep them when their rule fails, so too little data looks different
  // from a real 0.
  const char* initial = stat == 13 || stat == 16 ? "---" : stat == 14 || stat == 15 || stat == 17 ? "----" : "0";
  std::snprintf(text, cap, "%s", initial);
  if (!e || stat < 1 || stat > kPlayerStats) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const double value = player_entry_value(e, stat);
  switch (stat) {
    case 1:
      // With detail, starts and substitute appearances are split: 30 appearances with 4 as
      // substitute show "26 (4)".
      if (e->sub_appearances && detail)
        std::snprintf(text, cap, "%d (%d)", e->appearances - e->sub_appearances, e->sub_appearances);
      else
        std::snprintf(text, cap, "%d", e->appearances);
      break;
    case 4:
      if (e->penalties_1 != 0 && detail) std::snprintf(text, cap, "%d (%d)", e->penalties_1, e->penalties_2);
      else std::snprintf(text, cap, "%d", e->penalties_1);
      break;
    case 13:
      // The text truncates where player_entry_value keeps the fraction: 45 of 52 passes show 86%
      // but sort as about 86.54, so players with the same text can still be ranked apart.
      if (rate_rule_holds(*this, e, 13)) std::snprintf(text, cap, "%d%%", e->passes_completed * 100 / e->passes);
      break;
    case 14:
    case 15:
      if (rate_rule_holds(*this, e, stat))
        std::snprintf(text, cap, "%3.1f", (stat == 14 ? e->tackles : e->dribbles) * 90.0 / e->minutes);
      break;
    case 16:
      if (rate_rule_holds(*this, e, 16)) std::snprintf(text, cap, "%d%%", e->shots_on_target * 100 / e->shots);
      break;
    case 17:
      if (rate_rule_holds(*this, e, 17))
        std::snprintf(text, cap, "%4.2f", static_cast<double>(e->rating_sum) / e->appearances);
      break;
    default:
      std::snprintf(text, cap, "%d", static_cast<int>(value));
      break;
  }
  return 1;
}

// Returns one bit: 1 for goalkeepers, 4 for defenders, 16 for midfielders, 64 for attackers. The
// tests run in that priority, a rating of 20 marks a natural position, and a null player falls
// into 16.
int player_position_group(const PLAYER* p) {
  if (!p) return 16;
  if (p->goalkeeper == 20) return 1;
  const bool midfield_natural = p->defensive_midfielder == 20 || p->midfielder == 20 || p->attacking_midfielder == 20;
  if (p->sweeper == 20 || p->defender == 20 || p->wing_back == 20) {
    const int midfield = p->defensive_midfielder + p->midfielder + p->attacking_midfielder;
    // A natural defender leaves this group only if also natural in midfield and with midfield
    // ratings totalling 1.5 times the defender rating: with defender 20, a total of 30 moves on
    // and 29 stays.
    if (!(midfield_natural && midfield >= 1.5 * p->defender)) return 4;
  }
  // No natural defensive or midfield position remains here, so everyone else counts as an
  // attacker, even without a 20 for attacker.
  if (!midfield_natural) return 64;
  // A natural midfielder who is equally natural in attack counts as an attacker only if the centre
  // rating is at least that of both sides.
  if (p->attacker >= 20 && p->centre >= p->left_side && p->centre >= p->right_side) return 64;
  return 16;
}
