// The rules the World Cup's qualifying zones share: the edition years, the exempt count
// (the finals' hosts and holder of the zone's continent, who play no qualifying), the walk
// that finds a zone's entrants, the grades of a zone's result, and the hand-over of a
// qualifier to the finals.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class COMP;
class WORLD_CUP;
struct CLUB;
struct COMP_RECORD;
struct STAGE_CALENDAR;

constexpr int WC_EDITION_INTERVAL = 4;
// The six qualifying zones' records, by their index globals: Europe, South America,
// Oceania, Asia, Africa, North and Central America.
constexpr int WC_ZONE_COUNT = 6;
extern const int32_t* const wc_zone_records[WC_ZONE_COUNT];
// A zone's edition year Z satisfies (Z - WC_ZONE_YEAR_BASE) % 4 == 0; its finals are in Z + 2.
constexpr int WC_ZONE_YEAR_BASE = 1988;
constexpr int WC_FINALS_AFTER_ZONE = 2;

// The smallest zone edition year at or after the year.
int16_t wc_zone_edition_year(int year);
// The zone's next edition year: four years on until not below the current year (a year
// already current or later stays).
int16_t wc_zone_next_year(int edition_year, int current_year);

// The hosts of the finals of a year (fallback to the first bid): how many are set; none
// without a host table.
struct WC_HOSTS {
  int count = 0;
  int32_t host = -1, cohost = -1;  // nation ids, -1 none
};
WC_HOSTS wc_finals_hosts(int finals_year);
// The last finals' winner (a national team), or none.
CLUB* wc_previous_winner();

// At most the two hosts and the holder are exempt.
constexpr uint8_t WC_ZONE_MAX_EXEMPT = 3;
// Hosts of the finals in edition_year + 2 whose nation is of the continent, and the
// previous winner when of the continent and neither host.
int wc_zone_exempt_count(int32_t continent, int edition_year);
// The same teams' nations: the hosts of the continent, then the previous winner.
std::vector<int32_t> wc_zone_exempt_nations(int32_t continent, int edition_year);

// The zone's entrants: the first national team of each nation of the continent, in nation
// table order, that is neither a finals host nor the previous winner (and that `skip`
// does not refuse), up to `needed`, then by reputation, highest first. With fewer than
// `least` (default: `needed`) the list is left empty and the answer is false: a world
// without the zone's nations plays no edition of it, which is no fault of the game.
bool wc_zone_entrants(int32_t continent, int edition_year, int needed, std::vector<CLUB*>& out,
                      bool (*skip)(const CLUB* team) = nullptr, int least = -1);

// The association's expectation code of an expected place: 1 expects qualification (-2),
// any other hopes for it (-3).
int16_t wc_zone_expectation(int expected_place);
// The grade of an achieved place (1 qualified) against the expected one.
int8_t wc_zone_grade(int expected_place, int achieved_place);
// The two through the zone's statistics (expected place value 18, achieved value 19).
int16_t zone_team_next_round(COMP& zone, const CLUB* team);
int8_t zone_team_qualifies(COMP& zone, const CLUB* team);
// The finals' competition object, or none.
COMP* zone_target_comp();
WORLD_CUP* wc_world_cup();
// A zone records no winner: its competition leaves every nation's current slot.
void zone_record_winners(COMP& zone);

// The hand-over of a qualifier: the staff record in the finals' competition (round code
// 0, the given points factor), the finals' entrant list, the caller's result kind 4, the
// nation's entry into the finals (unless `enter` is false). Answers -1, which stops the
// zone's own news.
int wc_zone_hand_over(const COMP& zone, const CLUB* team, int16_t points_factor, uint8_t* result_kind,
                      bool enter = true);
// A team out of the zone: its nation moves on to its next competition.
void wc_zone_release(const CLUB* team);
// The same after the zone's staff-record entry of a team out of the zone.
void wc_zone_team_out(const COMP& zone, const CLUB* team);
// The zone's national-team slots: the continent's continental entries end and every
// entrant is entered into the zone.
void wc_zone_enter_entrants(int32_t continent, const std::vector<CLUB*>& entrants, const COMP_RECORD* zone);

// What a zone gives its base (a league or a cup).
struct WC_ZONE_RULES {
  const char* source;
  const int32_t* continent;   // index global of the zone's continent
  const int32_t* chain_prev;  // index globals of the linked zones; null none
  const int32_t* chain_next;
  int8_t weight;
  int stage_slots;
  int16_t league_flags;       // of a new game's edition (the league zones)
};
// The settings every zone takes at construction: its record, its edition year (the zone
// year at or after the game year), its links, national teams with seven substitutes
// named and three used, its weight and an empty stage array of its slots.
void wc_zone_set_identity(COMP& zone, int16_t game_year, const COMP_RECORD* record, const WC_ZONE_RULES& rules);
// National teams, seven substitutes named and three used.
void wc_set_national_team_rules(COMP& comp);
// The stages freed and `slots` empty ones made; no stage is current.
void wc_renew_stages(COMP& comp, int32_t slots);

// A group round's date: day, month (0 January), year offset from the edition year, the
// weekday it moves to and its time slot.
struct WC_ROUND_DATE {
  int8_t day, month, year_offset, weekday, slot;
};
// A group calendar of the rounds for the edition year, every match at the home side's ground.
std::unique_ptr<STAGE_CALENDAR> wc_group_calendar(const WC_ROUND_DATE* rounds, int count, int edition_year,
                                                  int16_t stage_code);
