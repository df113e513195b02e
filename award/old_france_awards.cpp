/*
 * Supplies a French award list and the positions of each division's awards, and hands both to the
 * France class, whose constructor takes them as its data. The list holds no monthly awards, only
 * yearly ones and teams of the week.
 */
#include "award/old_france_awards.h"

#include "database/index_globals.h"

namespace {
// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kOldFranceRows[] = {
    {'Y', &idx::FRENCH_MANAGER_OF_THE_YEAR, nullptr, 6000, 2500, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 0
    {'Y', &idx::FRENCH_PLAYER_OF_THE_YEAR, nullptr, 7000, 4500, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},  // 1
    {'Y', &idx::FRENCH_FOREIGN_PLAYER_OF_THE_YEAR, nullptr, 6500, 3500, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},  // 2
    {'Y', &idx::FRENCH_UNDER_23_PLAYER_OF_THE_YEAR, nullptr, 5000, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 3
    {'Y', &idx::FRENCH_MOST_POPULAR_PLAYER_OF_THE_YEAR, nullptr, 5000, 1500, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},  // 4
    {'Y', &idx::FRENCH_MOST_UNPOPULAR_PLAYER_OF_THE_YEAR, nullptr, 0, 0, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},  // 5
    {'T', &idx::FRENCH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::FRENCH_FIRST_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 6
    {'Y', &idx::FRENCH_PLAYERS_FIRST_DIVISION_PLAYER_OF_THE_YEAR, &idx::FRENCH_FIRST_DIVISION, 6000, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 7
    {'Y', &idx::FRENCH_FIRST_DIVISION_PLAYER_OF_THE_YEAR, &idx::FRENCH_FIRST_DIVISION, 6000, 2500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 8
    {'Y', &idx::FRENCH_FIRST_DIVISION_GOALKEEPER_OF_THE_YEAR, &idx::FRENCH_FIRST_DIVISION, 5500, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 9
    {'T', &idx::FRENCH_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::FRENCH_SECOND_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 10
    {'Y', &idx::FRENCH_PLAYERS_SECOND_DIVISION_PLAYER_OF_THE_YEAR, &idx::FRENCH_SECOND_DIVISION, 4500, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 11
    {'Y', &idx::FRENCH_SECOND_DIVISION_PLAYER_OF_THE_YEAR, &idx::FRENCH_SECOND_DIVISION, 4500, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 12
    {'Y', &idx::FRENCH_SECOND_DIVISION_GOALKEEPER_OF_THE_YEAR, &idx::FRENCH_SECOND_DIVISION, 4000, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 13
};
// Each line gives a division and where its awards stand in the table above: for the first division
// the team of the week at 6, the players' own choice at 7, the goalkeeper at 9 and the player of
// the year at 8. The goalkeeper comes before the player here although the table has them the other
// way round. The closing -1 is no position in the list. Moving a row means changing these numbers
// too.
const FRENCH_DIVISION_AWARDS kOldFrenchDivisions[] = {
    {&idx::FRENCH_FIRST_DIVISION, 6, 7, 9, 8, -1},
    {&idx::FRENCH_SECOND_DIVISION, 10, 11, 13, 12, -1},
};
}  // namespace

// The base class gets pointers and counts rather than copies made here. Both tables have static
// storage, so the pointers stay valid after construction, and the counts follow the tables when
// rows are added.
OLD_FRANCE_AWARDS::OLD_FRANCE_AWARDS()
    : FRANCE_AWARDS(kOldFranceRows, static_cast<int>(std::size(kOldFranceRows)),
                    kOldFrenchDivisions, static_cast<int>(std::size(kOldFrenchDivisions))) {}
