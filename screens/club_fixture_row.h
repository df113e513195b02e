// One row of a club's list of fixtures and results, seen from that club: date, opponent,
// the opponent's nation, venue, round and score. The season list and the friendly date
// choice draw their rows with it; each owns its list area and its date action.
#pragma once
#include <cstdint>

#include "platform/date.h"

struct CLUB;
struct FIXTURE;
struct FRIENDLY_MATCH;
struct FRIENDLY_TOUR;
struct FRIENDLY_TOURNAMENT;

// The row's columns: 0 date, 1 opponent, 2 nation, 3 venue, 4 round, 5 score.
constexpr int RESULT_ROW_COLUMNS = 6;

// Adds the row's cells to the area's row. A date action above 0 makes the date clickable
// for a fixture of a running competition other than the friendly one and the special
// ones; its value is the fixture's place in the watch-link table. 1 when the row shows a
// result (a score, "P:P" or "A:A"), 0 for a match still to be played.
int draw_result_row(const CLUB* list_club, const FIXTURE& fixture, int16_t area, int row, int32_t date_action);

// The score as the list club reads it, its goals first: the extra-time pair when extra
// time was played, "P:P", "A:A", or "" for an unplayed match.
void result_row_score(const CLUB* list_club, const FIXTURE& fixture, char* out, int size);
// The venue letter as the list club reads it: H, A or N.
void result_row_venue(const CLUB* list_club, const FIXTURE& fixture, char* out, int size);
// The row of a day whose friendly answer (FRIENDLY::club_availability) is a proposed
// friendly, a tour date or a friendly tournament not yet built, with what it found; false
// (nothing drawn) for any other answer.
bool draw_friendly_day_row(const CLUB* club, const DATE& day, int answer, const FRIENDLY_TOURNAMENT* tournament,
                           const FRIENDLY_MATCH* match, const FRIENDLY_TOUR* tour, int16_t area, int row);
