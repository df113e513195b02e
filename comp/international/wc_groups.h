// The pieces the national-team tournaments played in groups share: the draw of a
// reputation list over groups of given sizes, the runners-up table that compares second
// places on their games against their group's first four, the played-fixture list that
// feeds it (and its saved form), the marking of play-off winners, the home-and-away
// qualifying groups and the finals' entrant and pot lists.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_records.h"
#include "comp/fixture.h"

class COMP;
class CUP;
class LEAGUE;
class LEAGUE_STAGE;
struct WC_POT_ENTRY;
struct CLUB;
struct ENTRANT;

// The first national team of a nation (an index, -1 none), or none.
CLUB* wc_team_of_nation(int32_t nation);
// The achieved-place band of a European qualifying group place (1..6) in outcome byte 0,
// 1 or 2; any other code stays.
uint8_t wc_europe_group_band(int byte, uint8_t place);

// The wanted teams (none: skipped) moved to places 0, 1, ... of the entrant list in
// order, each found afresh after the swaps before it, so no swap moves an earlier one out
// of its place; bit p of the answer is set when place p was filled so.
unsigned wc_move_to_front(ENTRANT* entrants, int count, const CLUB* const* wanted, int n);

// The draw: in at most `passes` passes while entrants remain, the group order is shuffled
// by `swaps` swaps of two random places, then each group with room (sizes[g]) takes the
// next entrant in list order. Entrants left when the places run out take no group.
std::vector<std::vector<CLUB*>> wc_draw_into_groups(const std::vector<CLUB*>& entrants, const std::vector<int>& sizes,
                                                    int passes = 6, int swaps = 20);

// Each group's runner-up row, from a table of its group's first four built on the played
// fixtures (only those from `from` to `to` when given), into row g of `table` in group
// order; then the table sorted. Groups of fewer than two teams give no row.
void wc_refresh_runners_up(const LEAGUE& comp, LEAGUE* table, const std::vector<LEAGUE*>& groups,
                           const std::vector<FIXTURE>& played, const DATE* from = nullptr, const DATE* to = nullptr);

// The played group fixtures of a save: an int32 count of at most `most`, then that many
// records with their competition and clubs as database indexes (a stadium index out of
// range becomes none). False (reported as a failed load) on a short file, a count out of
// range or an index that names nothing; `out` is then left as it was.
bool wc_read_played_fixtures(std::FILE* f, std::vector<FIXTURE>& out, int most, const char* source);
void wc_write_played_fixtures(std::FILE* f, const std::vector<FIXTURE>& played, int most);

// The play-off's winners (tie won) become qualified (outcome 7) in their group rows once
// the play-off is complete; false while it is not.
bool wc_mark_playoff_winners(CUP* playoff, const std::vector<LEAGUE*>& groups);

// ---- Home-and-away qualifying groups (the European competitions) ----

// The ten group rounds from September of the edition year to October of the next, each
// at the home side's ground, under the stage code.
std::unique_ptr<STAGE_CALENDAR> wc_europe_group_calendar(int year, int16_t stage_code);
// The two-legged play-off of `teams` teams (round code 160): drawn on the Wednesday
// nearest 11 October and first legs on the Saturday nearest 11 November of the year after
// the edition's, four days to the second leg.
std::unique_ptr<STAGE_CALENDAR> wc_europe_playoff_calendar(int year, int16_t teams);
// The rules a group stage takes from its competition.
struct WC_GROUP_RULES {
  const int8_t* tie_breaks;  // 4
  const int8_t* places;      // 4
  int8_t weight;
  int16_t flags;
};
// Group g (stage index) of the parent, home and away, on the calendar; without a schedule
// it keeps the edition's dates and issues no fixtures (its results come from outside).
LEAGUE_STAGE* wc_home_away_group(LEAGUE& parent, int32_t g, const std::vector<CLUB*>& clubs,
                                 const STAGE_CALENDAR& table, bool with_schedule, const WC_GROUP_RULES& rules);
// The groups into the competition: its own table from slots[0] (with schedules announced
// and scheduled), stages 0 .. last_group from the next, each through `calendar` (stage ->
// its calendar). A group short of teams stays an empty slot, which counts as complete.
// False (reported) when the own table cannot be built.
bool wc_build_home_away_groups(LEAGUE& comp, const std::vector<std::vector<CLUB*>>& slots, int32_t last_group,
                               bool with_schedules, const WC_GROUP_RULES& rules, const char* source);
// The runners-up table: one row a group at stage slot `index`, no calendar, every row
// counting as played out so that it never holds the stage change back.
void wc_build_runners_up_stage(LEAGUE& comp, int32_t index, int16_t groups, int16_t stage_code,
                               const int8_t tie_breaks[4]);
// The groups of the fixed table (a row of nation index globals per group, none ending a
// row) as national teams; false (reported) when a nation has none.
bool wc_fixed_groups(const int32_t* const (*rows)[6], int count, std::vector<std::vector<CLUB*>>& groups,
                     const char* source);
// A known match of group g (stage index, -1 the own table) on the template: its date as
// given (slot 1 at weekends, 2 otherwise), the calendar round it falls in or after, the two
// sides, kept on its day, at the home side's ground.
void wc_fill_group_match(const LEAGUE& comp, FIXTURE& f, int32_t g, int16_t stage_code, const DATE& date,
                         const CLUB* home, const CLUB* away);

// ---- Finals tournaments (the World Cup and the European championship) ----

// Whether the entrant list counts the team, and its counted teams.
bool wc_is_entrant(const COMP& comp, const CLUB* team);
std::vector<CLUB*> wc_entrant_teams(const COMP& comp);
// After the framework's file: the entrant list holds `capacity` places (a missing list
// comes back empty) and the stage array `stages` slots; false (reported as a failed load)
// otherwise. Whether the list had to be made is told through `made`.
bool wc_check_finals_lists(COMP& comp, int capacity, int stages, bool& made, const char* source);
// `count` entries of a pot table: a national team or none, and a pot up to `last_pot`
// (or 255 taken when `taken` is allowed); false (reported as a failed load) otherwise,
// `out` left as it was.
bool wc_read_pot_table(std::FILE* f, WC_POT_ENTRY* out, int count, uint8_t last_pot, bool taken, const char* source);
