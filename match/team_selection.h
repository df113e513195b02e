// The shared best-team picker: assigns candidates to a list of positions so that each gets
// a player who rates well there, resolves a player wanted by several positions, fills a
// bench and improves the result by pairwise swaps; and the repair of a match squad that
// breaks a competition's squad rule.
#pragma once
#include <cstdint>

#include "tactics/formation.h"   // the role bits of a position code
#include "transfer/transfer_manager.h"   // SQUAD_RULE

struct CLUB;
class MATCH_MANAGER;
struct SELECTION_MEMO;
struct STAFF;

// The out array (cleared first) follows the position order: the first `pitch` positions,
// then `bench` more; a person appears at most once, pitch positions are filled first and
// a position may stay empty. False with all empty when there are no candidates or no
// positions. With extend_bench, every player cleaned off the pitch (a poor keeper in goal,
// a pure keeper outfield) adds one bench place: positions and out then need room for
// them, up to 20 places in all. Missing instructions, markings or extra positions count
// as zero; with a match manager each candidate's match player of that side is rated.
// memos, when given, holds one selection memo per candidate that the ratings share and
// keep (each worked out for these flags, club, match manager, manager and no minimum, or
// fresh).
bool pick_best_team(STAFF** candidates, int8_t count, const int16_t* positions, int8_t pitch, int8_t bench,
                    STAFF** out, uint32_t flags, const CLUB* club, const MATCH_MANAGER* match_manager = nullptr,
                    const STAFF* manager = nullptr, int8_t extend_bench = 0, const uint32_t (*instructions)[2] = nullptr,
                    const uint8_t* markings = nullptr, uint32_t team_instructions = 0,
                    const int16_t* extra_positions = nullptr, SELECTION_MEMO* const* memos = nullptr);

// A replacement picker (tests choose their own); none restores the built-in one.
using BEST_TEAM_PICKER = bool (*)(STAFF** candidates, int8_t count, const int16_t* positions, int8_t pitch,
                                  int8_t bench, STAFF** out, uint32_t flags, const CLUB* club);
void set_best_team_picker(BEST_TEAM_PICKER picker);

// Whether the person breaks the rule for the club.
bool breaks_squad_rule(const STAFF* person, const SQUAD_RULE& rule, const CLUB* club);

// Exchanges breakers of the rule in the squad `out` (starters, then the bench) for others
// from the bench copy and the remaining candidates, which change in place. The position
// entries cover the whole squad.
void apply_squad_rule(const CLUB* club, const STAFF* manager, const SQUAD_RULE& rule, uint32_t flags, int starter_count,
                      int bench_count, int* remaining_count, STAFF** starters, STAFF** bench, STAFF** remaining,
                      STAFF** out, const int16_t* positions, const int16_t* extra_positions,
                      const uint32_t (*instructions)[2], const uint8_t* markings, const MATCH_MANAGER* match_manager);
