/*
 * Judges a club from its nation, its division and its place in the table.
 * club_reputation_for_person does the main work: it starts from the club's own reputation and,
 * when the division asks for more, moves it toward the division's standard by how well the club is
 * placed. It reads the position that the competition's statistics keep, so those must exist before
 * form can count. The other two functions are plain tests that read the nation, the division and
 * the current date.
 */
#include "comp/club_standing.h"

#include <algorithm>
#include <cstdio>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/english_shared.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/favourites.h"
#include "people/player_stats.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
// Reported under the name of the other club questions of the database.
constexpr const char* kSource = "Database";

// One factor for each place of a 20-club table, best place first. A table of another size is
// scaled to 20 places before it is looked up.
constexpr double kFactors[20] = {2.1, 2.025, 1.95, 1.85, 1.75, 1.65, 1.55, 1.45, 1.4, 1.35,
                                 1.35, 1.3, 1.25, 1.2, 1.15, 1.1, 1.05, 1.0, 0.95, 0.9};
// The clamp keeps any place inside the table, so a place past the end reads as the last one, 0.9.
double factor(int i) { return kFactors[std::clamp(i, 0, 19)]; }

}  // namespace

int is_club_of_note(const CLUB* club) {
  if (!club) return 0;
  const NATION* nation = nation_of(club);
  if (!nation || is_second_national_team_index(club->id)) return 0;
  if (is_national_team(club)) return nation->player_count > 150;
  if (club->division < 0 || is_linked_side(club) || !comp_object(club->division)) return 0;
  // A division the world cannot fill plays no edition: its clubs have no season to play.
  const auto* division = dynamic_cast<const ENG_LEAGUE*>(comp_object(club->division));
  // Both must be missing: an incomplete division that already has table rows still counts.
  if (division && !division->complete && !division->rows) return 0;
  return (nation->activity & 3) != 0;
}

// Both end dates belong to the season.
bool is_club_season_running(const CLUB* club) {
  if (!club) return false;
  DATE start, end;
  get_club_season_dates(club, &start, &end);
  return !current_date.is_before(start) && !current_date.is_after(end);
}

int16_t club_reputation_for_person(const CLUB* club, const STAFF* person) {
  if (!club) return 0;
  const int R = club->reputation;
  const PLAYER* player = player_data_of(person);
  int bonus = 0;
  auto liking = [&]() {
    if (is_favourite_club(person, club)) return 500;
    if (is_disliked_club(person, club)) return -500;
    return 0;
  };
  const COMP_RECORD* division = division_of(club);
  COMP* comp = division ? comp_object(division->id) : nullptr;
  const int T = division ? division->reputation * 500 : 0;
  // A division the world could not fill keeps no statistics: it is not running, and the
  // club stands by its own reputation as in a division without a competition.
  if (!division || !comp || !comp->stats || R >= T) {
    // Liking counts for the club's own player alone; other people get the bare reputation.
    if (player && person->club == club->id) bonus = liking();
    return static_cast<int16_t>(std::clamp(R + bonus, -32768, 32767));
  }
  const COMP_STATS_TEAM* entry = comp->stats ? comp->stats->find_team(club) : nullptr;
  if (!entry) {
    char name[CLUB_SHORT_NAME_SIZE + 1], comp_name[sizeof division->name + 1];
    copy_field(name, sizeof name, club->short_name);
    copy_field(comp_name, sizeof comp_name, division->name);
    std::snprintf(scratch_text, SCRATCH_TEXT_SIZE, "No comp stats for %s ( %s )", name, comp_name);
    report_failure(kSource, 20130, scratch_text);
    return 0;
  }
  const int n = comp->team_count;
  const bool scaled = n != 0 && n != 20;
  // A league keeps the club's table position + 1 in the first outcome byte.
  int i = entry->outcome[0] - 1;
  // With 24 clubs, place 12 gives index 11, then 11 * 20 / 24 = 9, factor 1.35.
  if (scaled) i = i * 20 / n;
  const double c = factor(i);
  const int g = entry->games;
  double e = c;
  if (g < 20) {
    double f;
    if (club->previous_division != club->division)
      f = 1.3;
    else if (scaled)
      f = factor((club->last_position * 20 - 20) / n);
    else
      f = club->last_position >= 1 && club->last_position <= 20 ? kFactors[club->last_position - 1] : 1.3;
    // Until 20 games are played, last season's factor fills the gap: after 5 games it weighs 15/20
    // and this season's 5/20. A club new to the division has 1.3 in its place.
    e = (f * (20 - g) + c * g) * 0.05;
  }
  if (player && contract_manager) {
    const STAFF_CONTRACT* contract = contract_manager->get_contract(person);
    if (contract && contract->club == club->id) {
      e = (e + player_stat(player, 6, 20, 6.5f)) / 2;
      bonus = liking();
    }
  }
  // h is the division's share in tenths: a factor of 1.35 gives 0.9, so the result is 91% R and 9%
  // T. From 2.0 up it is all T.
  const double h = std::clamp(e * 14 - 18, 0.0, 10.0);
  const int result = bonus + static_cast<int>(((10 - h) * R + h * T) * 0.1);
  return static_cast<int16_t>(std::clamp(result, -32768, 32767));
}
