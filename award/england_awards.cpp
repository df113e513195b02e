/*
 * Decides England's awards for four divisions, or five when the conference is played. The
 * constructor settles which by building the whole table or only its first part, and the later
 * methods read that choice back from the number of awards. Table kDivisions maps each division to
 * its award positions, so the loops serve them all alike. Season awards are decided on fixed days
 * in process_day, monthly ones in on_new_month, and teams of the week in refresh_team_award.
 */
#include "award/england_awards.h"

#include "comp/comp.h"
#include "comp/league.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
constexpr int32_t kEnglandPlayer = 1, kEnglandManager = 0;
constexpr uint8_t kEnglandSeason = 1;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kEnglandRows[] = {
    {'Y', &idx::ENGLISH_PLAYERS_PLAYER_OF_THE_YEAR, nullptr, 8000, 5000, kEnglandSeason, 0, 0, 0, 0, kEnglandPlayer},
    {'Y', &idx::ENGLISH_PLAYERS_YOUNG_PLAYER_OF_THE_YEAR, nullptr, 7000, 3500, kEnglandSeason, 0, 0, 0, 0, kEnglandPlayer},
    {'T', &idx::ENGLISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::ENGLISH_PREMIER_DIVISION, 4000, 500, kEnglandSeason, 0, 0, 0, 0, kEnglandPlayer},
    {'M', &idx::ENGLISH_PREMIER_DIVISION_MANAGER_OF_THE_MONTH, &idx::ENGLISH_PREMIER_DIVISION, 5000, 1500, 0, 7, 0, 4, 1, kEnglandManager},
    {'M', &idx::ENGLISH_PREMIER_DIVISION_PLAYER_OF_THE_MONTH, &idx::ENGLISH_PREMIER_DIVISION, 5000, 1500, 0, 7, 0, 4, 1, kEnglandPlayer},
    {'M', &idx::ENGLISH_PREMIER_DIVISION_YOUNG_PLAYER_OF_THE_MONTH, &idx::ENGLISH_PREMIER_DIVISION, 4500, 1000, 0, 7, 0, 4, 1, kEnglandPlayer},
    {'Y', &idx::ENGLISH_PREMIER_DIVISION_MANAGER_OF_THE_YEAR, &idx::ENGLISH_PREMIER_DIVISION, 7500, 3500, kEnglandSeason, 0, 0, 0, 0, kEnglandManager},
    {'T', &idx::ENGLISH_PLAYERS_PREMIER_DIVISION_SELECT, &idx::ENGLISH_PREMIER_DIVISION, 6500, 2500, kEnglandSeason, 0, 0, 0, 0, kEnglandPlayer},
    {'T', &idx::ENGLISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::ENGLISH_FIRST_DIVISION, 3000, 500, kEnglandSeason, 0, 0, 0, 0, kEnglandPlayer},
    {'M', &idx::ENGLISH_FIRST_DIVISION_MANAGER_OF_THE_MONTH, &idx::ENGLISH_FIRST_DIVISION, 3000, 500, 0, 7, 0, 4, 1, kEnglandManager},
    {'M', &idx::ENGLISH_FIRST_DIVISION_PLAYER_OF_THE_MONTH, &idx::ENGLISH_FIRST_DIVISION, 3500, 500, 0, 7, 0, 4, 1, kEnglandPlayer},
    {'M', &idx::ENGLISH_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_MONTH, &idx::ENGLISH_FIRST_DIVISION, 3000, 500, 0, 7, 0, 4, 1, kEnglandPlayer},
    {'Y', &idx::ENGLISH_FIRST_DIVISION_MANAGER_OF_THE_YEAR, &idx::ENGLISH_FIRST_DIVISION, 5000, 500, kEnglandSeason, 0, 0, 0, 0, kEnglandManager},
    {'T', &idx::ENGLISH_PLAYERS_FIRST_DIVISION_SELECT, &idx::ENGLISH_FIRST_DIVISION, 4500, 500, kEnglandSeason, 0, 0, 0, 0, kEnglandPlayer},
    {'T', &idx::ENGLISH_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::ENGLISH_SECOND_DIVISION, 2000, 0, kEnglandSeason, 0, 0, 0, 0, kEnglandPlayer},
    {'M', &idx::ENGLISH_SECOND_DIVISION_MANAGER_OF_THE_MONTH, &idx::ENGLISH_SECOND_DIVISION, 2000, 0, 0, 7, 0, 4, 1, kEnglandManager},
    {'M', &idx::ENGLISH_SECOND_DIVISION_PLAYER_OF_THE_MONTH, &idx::ENGLISH_SECOND_DIVISION, 2500, 0, 0, 7, 0, 4, 1, kEnglandPlayer},
    {'M', &idx::ENGLISH_SECOND_DIVISION_YOUNG_PLAYER_OF_THE_MONTH, &idx::ENGLISH_SECOND_DIVISION, 2000, 0, 0, 7, 0, 4, 1, kEnglandPlayer},
    {'Y', &idx::ENGLISH_SECOND_DIVISION_MANAGER_OF_THE_YEAR, &idx::ENGLISH_SECOND_DIVISION, 3000, 0, kEnglandSeason, 0, 0, 0, 0, kEnglandManager},
    {'T', &idx::ENGLISH_PLAYERS_SECOND_DIVISION_SELECT, &idx::ENGLISH_SECOND_DIVISION, 3000, 0, kEnglandSeason, 0, 0, 0, 0, kEnglandPlayer},
    {'T', &idx::ENGLISH_THIRD_DIVISION_TEAM_OF_THE_WEEK, &idx::ENGLISH_THIRD_DIVISION, 1500, 0, kEnglandSeason, 0, 0, 0, 0, kEnglandPlayer},
    {'M', &idx::ENGLISH_THIRD_DIVISION_MANAGER_OF_THE_MONTH, &idx::ENGLISH_THIRD_DIVISION, 1000, 0, 0, 7, 0, 4, 1, kEnglandManager},
    {'M', &idx::ENGLISH_THIRD_DIVISION_PLAYER_OF_THE_MONTH, &idx::ENGLISH_THIRD_DIVISION, 1750, 0, 0, 7, 0, 4, 1, kEnglandPlayer},
    {'M', &idx::ENGLISH_THIRD_DIVISION_YOUNG_PLAYER_OF_THE_MONTH, &idx::ENGLISH_THIRD_DIVISION, 1500, 0, 0, 7, 0, 4, 1, kEnglandPlayer},
    {'Y', &idx::ENGLISH_THIRD_DIVISION_MANAGER_OF_THE_YEAR, &idx::ENGLISH_THIRD_DIVISION, 2000, 0, kEnglandSeason, 0, 0, 0, 0, kEnglandManager},
    {'T', &idx::ENGLISH_PLAYERS_THIRD_DIVISION_SELECT, &idx::ENGLISH_THIRD_DIVISION, 2000, 0, kEnglandSeason, 0, 0, 0, 0, kEnglandPlayer},
    {'T', &idx::ENGLISH_CONFERENCE_TEAM_OF_THE_WEEK, &idx::ENGLISH_CONFERENCE, 1500, 0, kEnglandSeason, 0, 0, 0, 0, kEnglandPlayer},
    {'M', &idx::ENGLISH_CONFERENCE_MANAGER_OF_THE_MONTH, &idx::ENGLISH_CONFERENCE, 1000, 0, 0, 7, 0, 4, 1, kEnglandManager},
    {'M', &idx::ENGLISH_CONFERENCE_PLAYER_OF_THE_MONTH, &idx::ENGLISH_CONFERENCE, 1750, 0, 0, 7, 0, 4, 1, kEnglandPlayer},
    {'M', &idx::ENGLISH_CONFERENCE_YOUNG_PLAYER_OF_THE_MONTH, &idx::ENGLISH_CONFERENCE, 1500, 0, 0, 7, 0, 4, 1, kEnglandPlayer},
    {'Y', &idx::ENGLISH_CONFERENCE_MANAGER_OF_THE_YEAR, &idx::ENGLISH_CONFERENCE, 2000, 0, kEnglandSeason, 0, 0, 0, 0, kEnglandManager},
    {'T', &idx::ENGLISH_PLAYERS_CONFERENCE_SELECT, &idx::ENGLISH_CONFERENCE, 2000, 0, kEnglandSeason, 0, 0, 0, 0, kEnglandPlayer},
};
// Two national awards and six for each of four divisions make 2 + 4 * 6 = 26. The conference's
// rows come last, so stopping here drops them without moving any other position.
constexpr int kLeagueAwards = 26;

// The divisions from the top with the positions of their awards.
struct DIVISION_AWARDS {
  // Holds the address of the index, not its value, so the index is read through the pointer at the
  // moment a division is processed.
  const int32_t* comp;
  int team_of_week, manager_of_month, player_of_month, young_player_of_month, manager_of_year, select;
};
// Each division has a block of six rows starting at 2 + 6 * d: the third division, d = 3, starts
// at 20 and has its manager of the year at 24. The conference must stay last, because the loops
// leave it out by stopping after four entries.
constexpr DIVISION_AWARDS kDivisions[] = {
    {&idx::ENGLISH_PREMIER_DIVISION, 2, 3, 4, 5, 6, 7},  {&idx::ENGLISH_FIRST_DIVISION, 8, 9, 10, 11, 12, 13},
    {&idx::ENGLISH_SECOND_DIVISION, 14, 15, 16, 17, 18, 19}, {&idx::ENGLISH_THIRD_DIVISION, 20, 21, 22, 23, 24, 25},
    {&idx::ENGLISH_CONFERENCE, 26, 27, 28, 29, 30, 31},
};
// The monthly young player may be 20 at most by this limit, the young player of the year 21, so
// the two are kept apart.
constexpr int kYoungMonthAge = 20;
constexpr int kYoungYearAge = 21;
}  // namespace

ENGLAND_AWARDS::ENGLAND_AWARDS() : NATION_AWARDS(ENGLAND_AWARDS_SLOT, AWARDS_OF_NATION, idx::ENGLAND) {
  const NATION* england = nation_at(idx::ENGLAND);
  // A nation that is not found counts as having no conference, which gives the shorter list.
  const bool conference = england && (england->activity & NATION_EXTRA_DIVISION);
  // The flag and the ratings object are set together, as in the Finnish and German groups, which
  // also give monthly awards. The group owns the object and frees it with itself.
  keeps_month_ratings_ = true;
  month_ = std::make_unique<MONTH_RATINGS>();
  // The count passed here is what with_conference() later tests: 32 rows mean the conference is
  // in. Adding or removing a row means changing that 32, kLeagueAwards and the positions in
  // kDivisions as well.
  build_awards(kEnglandRows, conference ? static_cast<int>(std::size(kEnglandRows)) : kLeagueAwards);
}

void ENGLAND_AWARDS::process_day(const DATE& today) {
  // With four divisions the highest position reached is 25, the last one built, so no loop asks
  // for a conference award that does not exist.
  const int divisions = with_conference() ? 5 : 4;
  // A division that does not run as a league in this game has nothing to decide from.
  auto runs = [](int32_t comp) {
    // The null test comes first because the kind is read through the pointer. The object must then
    // both be marked as a league and really be a LEAGUE.
    const COMP* object = comp_object(comp);
    return object && object->comp_kind == COMP_KIND_LEAGUE && dynamic_cast<const LEAGUE*>(object);
  };
  // Months count from zero, so this is 5 April.
  if (is_day(today, 5, 3)) {
    // The players' awards come from the Premier Division's ratings, then the teams.
    if (runs(idx::ENGLISH_PREMIER_DIVISION)) {
      // Ranking 17 takes the best-rated player. The first call has no age limit (-1), the second
      // the limit of 21, and both draw on the Premier Division alone although the awards belong to
      // no division.
      choose_from_comp_stats(idx::ENGLISH_PREMIER_DIVISION, today, bound<YEAR_AWARD>(0), -1, 0, 17);
      choose_from_comp_stats(idx::ENGLISH_PREMIER_DIVISION, today, bound<YEAR_AWARD>(1), kYoungYearAge, 0, 17);
    }
    // Fills the players' select teams, not the teams of the week, which refresh_team_award
    // handles.
    for (int d = 0; d < divisions; ++d)
      if (runs(*kDivisions[d].comp)) team_from_comp_stats(*kDivisions[d].comp, bound<TEAM_AWARD>(kDivisions[d].select));
  }
  // On 30 May each division that runs as a league gets its manager of the year; one that does not
  // is passed over without stopping the loop.
  if (is_day(today, 30, 4))
    for (int d = 0; d < divisions; ++d)
      if (runs(*kDivisions[d].comp))
        choose_manager_of_year(*kDivisions[d].comp, today, bound<YEAR_AWARD>(kDivisions[d].manager_of_year));
  // Both lists name the monthly awards, managers and players alike. The longer one adds the
  // conference's 27, 28 and 29, which exist only when all 32 rows were built. A new monthly row
  // has to be added here too.
  if (with_conference())
    new_season_rollover(today, {3, 9, 15, 21, 4, 5, 10, 11, 16, 17, 22, 23, 28, 29, 27});
  else
    new_season_rollover(today, {3, 9, 15, 21, 4, 5, 10, 11, 16, 17, 22, 23});
  // Runs on each day, after the decisions and the rollover above.
  NATION_AWARDS::process_day(today);
}

void ENGLAND_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

void ENGLAND_AWARDS::on_new_month() {
  const int divisions = with_conference() ? 5 : 4;
  // The managers first, then each division's players and young players.
  for (int d = 0; d < divisions; ++d) manager_of_the_month(kDivisions[d].manager_of_month);
  // The same age limit must be given here as age_limit returns for the position, so both use
  // kYoungMonthAge.
  for (int d = 0; d < divisions; ++d) {
    player_of_the_month(kDivisions[d].player_of_month, -1);
    player_of_the_month(kDivisions[d].young_player_of_month, kYoungMonthAge);
  }
}

void ENGLAND_AWARDS::refresh_team_award(AWARD* shown) {
  const int divisions = with_conference() ? 5 : 4;
  // The award is recognised by its address, so at most one division matches and the search ends
  // there. A null award or one of the select teams matches nothing and is left as it is: a select
  // team keeps what was chosen on 5 April.
  for (int d = 0; d < divisions; ++d)
    if (shown && shown == award(kDivisions[d].team_of_week))
      return team_from_matches(shown->comp, bound<TEAM_AWARD>(kDivisions[d].team_of_week));
}

int ENGLAND_AWARDS::age_limit(int position) const {
  if (position == 1) return kYoungYearAge;
  // Goes through all five divisions even without the conference, where position 29 simply has no
  // award. Position 11 gives 20, position 1 has already given 21, and position 6, a manager's
  // award, falls through to -1 for no limit.
  for (const DIVISION_AWARDS& d : kDivisions)
    if (position == d.young_player_of_month) return kYoungMonthAge;
  return -1;
}
