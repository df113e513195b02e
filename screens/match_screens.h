// The match-day screens: the team selection check a human manager passes before his
// match, the slot's fixtures and the entry that leads from them to the match screen, the
// network wait screen of a follower, the live match screen and the latest scores.
//
// Screens name a match and a competition of the day by their indexes in the match day's
// lists (-1 none); every call checks them against the live match day and a screen whose
// match day is gone closes.
#pragma once
#include <cstdint>

class COMP_TEXT;
struct CLUB;
struct FIXTURE;
struct MATCH_DAY_MATCH;
struct STAFF;

// ---- The team selection check ----
// Parameter slots.
constexpr int TEAM_CHECK_SLOT_CLUB = 0;
constexpr int TEAM_CHECK_SLOT_MATCH = 1;
constexpr int TEAM_CHECK_SLOT_SIDE = 2;  // 1: the club's reserve or second side plays
// The dialog-answer codes the match-day entry waits for, and the check's buttons.
constexpr int32_t TEAM_CHECK_ANSWER = 1;
constexpr int32_t SQUAD_NUMBERS_ANSWER = 67;
constexpr int32_t TEAM_CHECK_OK = 1, TEAM_CHECK_NO = 2, TEAM_CHECK_YES = 3;

// Stacks the check over the current seat's screen for the club and match of his seat
// record; 1 when it opened. Without a record, a match or a club: the error box, nothing.
int open_team_selection_check();
// The first-eleven slot of the best captain (on equal ratings the lower slot); 255 when
// the eleven is empty, and (with the error box) without a club.
uint8_t pick_default_captain(const CLUB* club, int side_flag);
// The check's heading and message for the club's side in the fixture: 1 a problem that
// stops the match (answered with Ok), 0 the confirmation (No and Yes).
int team_selection_message(const CLUB* club, int side_flag, const FIXTURE* fixture, char* heading, int heading_size,
                           COMP_TEXT* message);
void team_selection_check_draw();
int team_selection_check_event(int hit);

// The team sheet the human manager picks the side on: his own for a first team, the
// club's for its reserve side.
int team_check_sheet_flag(int side_flag);
// The side flag of the club in the fixture: 1 when the side it fields is not its first team.
int side_flag_of(const FIXTURE& fixture, const CLUB* club);
// The index of the match in the live match day, -1 when it is none of its matches.
int32_t day_match_index(const MATCH_DAY_MATCH* match);
// The live match day's match of the index, none when gone.
MATCH_DAY_MATCH* day_match_at(int32_t index);
