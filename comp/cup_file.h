// The parts of a cup's temp file that a cup and its knock-out stages share: the round
// table, the team list and the tie tree, their checks, and the road a file that cannot
// be trusted takes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "comp/comp_file.h"
#include "platform/failure.h"

class COMP;
class CUP;

// A cup file or stage block that cannot be trusted is fatal in the game. A fuzz target
// or a test installs a hook that returns; the reading then stops and the cup is left
// empty (no rounds, teams or ties).
using CupLoadFailure = void (*)(const char* source, int line, const char* description, FailureKind kind);
// Returns the hook it replaces, for the caller to put back.
CupLoadFailure set_cup_load_failure(CupLoadFailure hook);
void cup_load_failed(const char* source, int line, const char* description,
                     FailureKind kind = FailureKind::load_game);

// The bytes from the position to the end of the file, or -1.
long bytes_to_end(std::FILE* file);

// The round table, the team list and the tie tree, round by round. All three must exist.
bool write_cup_tables(std::FILE* file, const CUP& cup);
// Reads round_count rounds and team_count teams into the cup's tables, which the caller
// has allocated, then allocates (when the cup has no tie table) and reads the ties of
// each round; with a tie table already there, each round's tie count must be the one it
// was allocated with (tie_counts). Checks every count, club id, team index and link;
// false after the load-failure road.
bool read_cup_tables(std::FILE* file, CUP& cup, const int16_t* tie_counts, const char* source);
// The tree's links and indexes: every tie's teams -1 (none), -2 (a free place) or a team
// of the list; next and feeder ties within their rounds' tie counts and rounds within the
// round table; every round's entrants within the team list.
bool cup_tree_is_sound(const CUP& cup);
// A stage in its parent's temp file: its kind, its header and its block. The reading
// takes the kind byte too; none after the load-failure road.
bool save_stage_entry(std::FILE* file, COMP* stage);
// Whether the stage's block can be written whole (a stage without it is left out, with
// the stages after it).
bool stage_can_be_saved(const COMP* stage);
COMP* load_stage_entry(std::FILE* file);
// A club id of a saved file: -1 or a club of the world.
bool is_saved_club_id(int32_t id);
