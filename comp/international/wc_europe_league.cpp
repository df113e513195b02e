/*
 * Runs the European qualifying zone as a league whose own table is the first group, at stage -1,
 * while the stage array holds the other groups, a table of the group runners-up and the play-off.
 * The number of exempt teams picks the format, which fixes the group sizes, the array's length and
 * the play-off's size, so it must be set before the stages are sized. An edition stays idle until
 * daily_update draws its groups; process_fixture then keeps their fixtures for the runners-up
 * table, and advance_stage leads on to build_playoffs. The 2000 edition takes fixed groups and
 * fixtures instead of a draw.
 */
#include "comp/international/wc_europe_league.h"

#include <algorithm>
#include <cstring>

#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/cup_stage.h"
#include "comp/cup_texts.h"
#include "comp/english_shared.h"
#include "comp/fix_man.h"
#include "comp/international/nations_cup.h"
#include "comp/international/wc_groups.h"
#include "comp/international/wc_zone_fields.h"
#include "comp/league_stage.h"
#include "comp/national_shared.h"
#include "comp/stadium.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/national_teams.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kEurSource = "wc_europe_league";
constexpr int8_t kEurWeight = 15;
constexpr int8_t kEurPlayoffWeight = 20;
constexpr int16_t kEurFlags = LEAGUE_QUALIFY_FINALS | LEAGUE_MARK_OUT;  // 36
constexpr int8_t kEurTieBreaks[4] = {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR,
                                     TIE_BREAK_AWAY_GOALS};
// Runners-up come from different groups and have not met each other there, so head-to-head is left
// out and goal difference comes first.
constexpr int8_t kEurRunnersUpTieBreaks[4] = {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_AWAY_GOALS, 0};
// One top place per group: only the group winner goes straight to the finals, and the runners-up
// are dealt with by build_playoffs.
constexpr int8_t kEurGroupPlaces[4] = {1, 0, 0, 0};
const WC_GROUP_RULES kEurGroupRules{kEurTieBreaks, kEurGroupPlaces, kEurWeight, kEurFlags};
constexpr int kEurDrawSwaps = 20;
// Equal to the largest group that group_size returns.
constexpr int kEurMaxPots = 6;
// Expected places from 12 on hope for a play-off at best.
constexpr int kEurQualifyingLine = 12;

// The 2000 edition's nine groups, each nation by its key, and their 230 fixtures, the
// home side first, each side by its place in its group.
const int32_t* const kEurFixedGroups[WC_EUROPE_FIXED_GROUPS][6] = {
    {&idx::SWITZERLAND, &idx::RUSSIA, &idx::FAROE_ISLANDS, &idx::SLOVENIA, &idx::LUXEMBOURG, &idx::YUGOSLAVIA},
    {&idx::ANDORRA, &idx::CYPRUS, &idx::HOLLAND, &idx::REPUBLIC_OF_IRELAND, &idx::ESTONIA, &idx::PORTUGAL},
    {&idx::ICELAND, &idx::DENMARK, &idx::BULGARIA, &idx::CZECH_REPUBLIC, &idx::NORTHERN_IRELAND, &idx::MALTA},
    {&idx::TURKEY, &idx::MOLDOVA, &idx::AZERBAIJAN, &idx::SWEDEN, &idx::SLOVAKIA, &idx::FYR_OF_MACEDONIA},
    {&idx::BELARUS, &idx::WALES, &idx::NORWAY, &idx::ARMENIA, &idx::UKRAINE, &idx::POLAND},
    {&idx::LATVIA, &idx::SCOTLAND, &idx::BELGIUM, &idx::CROATIA, &idx::SAN_MARINO, nullptr},
    {&idx::BOSNIA_HERZEGOVINA, &idx::SPAIN, &idx::ISRAEL, &idx::LIECHTENSTEIN, &idx::AUSTRIA, nullptr},
    {&idx::ITALY, &idx::HUNGARY, &idx::ROMANIA, &idx::GEORGIA, &idx::LITHUANIA, nullptr},
    {&idx::FINLAND, &idx::ALBANIA, &idx::GERMANY, &idx::GREECE, &idx::ENGLAND, nullptr},
};

// One match of the fixed edition. The group counts from 0, so it is one more than the stage that
// add_fixed_fixture expects, and home and away index that group's row in kEurFixedGroups. For
// example {0, 2, SEP, 2000, 0, 1} is Switzerland against Russia on 2 September 2000, played at
// stage -1.
struct EUR_FIXED_MATCH {
  int8_t group, day, month;
  int16_t year;
  int8_t home, away;
};

// Home and away against every group opponent makes 30 matches in a group of six and 20 in a group
// of five: 5 * 30 + 4 * 20 = 230. In the groups of five the sixth key is null, so their entries
// may use places 0 to 4 only.
const EUR_FIXED_MATCH kEurFixedMatches[WC_EUROPE_FIXED_FIXTURES] = {
    // Group 1: Switzerland, Russia, Faroe Islands, Slovenia, Luxembourg, Yugoslavia.
    {0, 2, SEP, 2000, 0, 1}, {0, 2, SEP, 2000, 2, 3}, {0, 2, SEP, 2000, 4, 5},
    {0, 7, OCT, 2000, 4, 3}, {0, 7, OCT, 2000, 5, 1}, {0, 7, OCT, 2000, 0, 2},
    {0, 11, OCT, 2000, 1, 4}, {0, 11, OCT, 2000, 3, 0}, {0, 11, OCT, 2000, 5, 2},
    {0, 24, MAR, 2001, 5, 0}, {0, 24, MAR, 2001, 1, 3}, {0, 24, MAR, 2001, 4, 2},
    {0, 28, MAR, 2001, 1, 2}, {0, 28, MAR, 2001, 0, 4}, {0, 28, MAR, 2001, 3, 5},
    {0, 2, JUN, 2001, 1, 5}, {0, 2, JUN, 2001, 2, 0}, {0, 2, JUN, 2001, 3, 4},
    {0, 6, JUN, 2001, 0, 3}, {0, 6, JUN, 2001, 4, 1}, {0, 6, JUN, 2001, 2, 5},
    {0, 1, SEP, 2001, 0, 5}, {0, 1, SEP, 2001, 3, 1}, {0, 1, SEP, 2001, 2, 4},
    {0, 5, SEP, 2001, 5, 3}, {0, 5, SEP, 2001, 4, 0}, {0, 5, SEP, 2001, 2, 1},
    {0, 6, OCT, 2001, 5, 4}, {0, 6, OCT, 2001, 1, 0}, {0, 6, OCT, 2001, 3, 2},
    // Group 2: Andorra, Cyprus, Holland, Republic Of Ireland, Estonia, Portugal.
    {1, 16, AUG, 2000, 4, 0},
    {1, 2, SEP, 2000, 0, 1}, {1, 2, SEP, 2000, 2, 3},
    {1, 3, SEP, 2000, 4, 5},
    {1, 7, OCT, 2000, 5, 3}, {1, 7, OCT, 2000, 0, 4}, {1, 7, OCT, 2000, 1, 2},
    {1, 11, OCT, 2000, 3, 4}, {1, 11, OCT, 2000, 2, 5},
    {1, 15, NOV, 2000, 1, 0},
    {1, 14, FEB, 2001, 5, 0},
    {1, 24, MAR, 2001, 0, 2}, {1, 24, MAR, 2001, 1, 3},
    {1, 28, MAR, 2001, 5, 2}, {1, 28, MAR, 2001, 1, 4}, {1, 28, MAR, 2001, 0, 3},
    {1, 25, APR, 2001, 2, 1}, {1, 25, APR, 2001, 3, 0},
    {1, 2, JUN, 2001, 3, 5}, {1, 2, JUN, 2001, 4, 2},
    {1, 6, JUN, 2001, 4, 3}, {1, 6, JUN, 2001, 5, 1},
    {1, 15, AUG, 2001, 4, 1},
    {1, 1, SEP, 2001, 0, 5}, {1, 1, SEP, 2001, 3, 2},
    {1, 5, SEP, 2001, 2, 4}, {1, 5, SEP, 2001, 1, 5},
    {1, 6, OCT, 2001, 2, 0}, {1, 6, OCT, 2001, 5, 4}, {1, 6, OCT, 2001, 3, 1},
    // Group 3: Iceland, Denmark, Bulgaria, Czech Republic, Northern Ireland, Malta.
    {2, 2, SEP, 2000, 0, 1}, {2, 2, SEP, 2000, 2, 3}, {2, 2, SEP, 2000, 4, 5},
    {2, 7, OCT, 2000, 2, 5}, {2, 7, OCT, 2000, 4, 1}, {2, 7, OCT, 2000, 3, 0},
    {2, 11, OCT, 2000, 0, 4}, {2, 11, OCT, 2000, 1, 2}, {2, 11, OCT, 2000, 5, 3},
    {2, 24, MAR, 2001, 4, 3},
    {2, 25, MAR, 2001, 2, 0}, {2, 25, MAR, 2001, 5, 1},
    {2, 28, MAR, 2001, 3, 1}, {2, 28, MAR, 2001, 2, 4},
    {2, 25, APR, 2001, 5, 0},
    {2, 2, JUN, 2001, 0, 5}, {2, 2, JUN, 2001, 4, 2}, {2, 2, JUN, 2001, 1, 3},
    {2, 6, JUN, 2001, 0, 2}, {2, 6, JUN, 2001, 1, 5}, {2, 6, JUN, 2001, 3, 4},
    {2, 1, SEP, 2001, 0, 3}, {2, 1, SEP, 2001, 5, 2}, {2, 1, SEP, 2001, 1, 4},
    {2, 5, SEP, 2001, 3, 5}, {2, 5, SEP, 2001, 2, 1}, {2, 5, SEP, 2001, 4, 0},
    {2, 6, OCT, 2001, 3, 2}, {2, 6, OCT, 2001, 1, 0}, {2, 6, OCT, 2001, 5, 4},
    // Group 4: Turkey, Moldova, Azerbaijan, Sweden, Slovakia, FYR of Macedonia.
    {3, 2, SEP, 2000, 0, 1}, {3, 2, SEP, 2000, 2, 3}, {3, 2, SEP, 2000, 4, 5},
    {3, 7, OCT, 2000, 5, 2}, {3, 7, OCT, 2000, 3, 0}, {3, 7, OCT, 2000, 1, 4},
    {3, 11, OCT, 2000, 4, 3}, {3, 11, OCT, 2000, 2, 0}, {3, 11, OCT, 2000, 1, 5},
    {3, 24, MAR, 2001, 3, 5}, {3, 24, MAR, 2001, 0, 4}, {3, 24, MAR, 2001, 2, 1},
    {3, 28, MAR, 2001, 1, 3}, {3, 28, MAR, 2001, 4, 2}, {3, 28, MAR, 2001, 5, 0},
    {3, 2, JUN, 2001, 0, 2}, {3, 2, JUN, 2001, 5, 1}, {3, 2, JUN, 2001, 3, 4},
    {3, 6, JUN, 2001, 0, 5}, {3, 6, JUN, 2001, 3, 1}, {3, 6, JUN, 2001, 2, 4},
    {3, 1, SEP, 2001, 5, 3}, {3, 1, SEP, 2001, 1, 2}, {3, 1, SEP, 2001, 4, 0},
    {3, 5, SEP, 2001, 0, 3}, {3, 5, SEP, 2001, 4, 1}, {3, 5, SEP, 2001, 2, 5},
    {3, 7, OCT, 2001, 5, 4}, {3, 7, OCT, 2001, 1, 0}, {3, 7, OCT, 2001, 3, 2},
    // Group 5: Belarus, Wales, Norway, Armenia, Ukraine, Poland.
    {4, 2, SEP, 2000, 0, 1}, {4, 2, SEP, 2000, 2, 3}, {4, 2, SEP, 2000, 4, 5},
    {4, 7, OCT, 2000, 1, 2}, {4, 7, OCT, 2000, 3, 4}, {4, 7, OCT, 2000, 5, 0},
    {4, 11, OCT, 2000, 5, 1}, {4, 11, OCT, 2000, 2, 4}, {4, 11, OCT, 2000, 0, 3},
    {4, 24, MAR, 2001, 4, 0}, {4, 24, MAR, 2001, 2, 5}, {4, 24, MAR, 2001, 3, 1},
    {4, 28, MAR, 2001, 5, 3}, {4, 28, MAR, 2001, 1, 4}, {4, 28, MAR, 2001, 0, 2},
    {4, 2, JUN, 2001, 3, 0}, {4, 2, JUN, 2001, 1, 5}, {4, 2, JUN, 2001, 4, 2},
    {4, 6, JUN, 2001, 2, 0}, {4, 6, JUN, 2001, 4, 1}, {4, 6, JUN, 2001, 3, 5},
    {4, 1, SEP, 2001, 0, 4}, {4, 1, SEP, 2001, 1, 3}, {4, 1, SEP, 2001, 5, 2},
    {4, 5, SEP, 2001, 4, 3}, {4, 5, SEP, 2001, 0, 5}, {4, 5, SEP, 2001, 2, 1},
    {4, 6, OCT, 2001, 1, 0}, {4, 6, OCT, 2001, 3, 2}, {4, 6, OCT, 2001, 5, 4},
    // Group 6: Latvia, Scotland, Belgium, Croatia, San Marino.
    {5, 2, SEP, 2000, 0, 1}, {5, 2, SEP, 2000, 2, 3},
    {5, 7, OCT, 2000, 0, 2}, {5, 7, OCT, 2000, 4, 1},
    {5, 11, OCT, 2000, 3, 1},
    {5, 15, NOV, 2000, 4, 0},
    {5, 14, FEB, 2001, 2, 4},
    {5, 24, MAR, 2001, 3, 0}, {5, 24, MAR, 2001, 1, 2},
    {5, 28, MAR, 2001, 1, 4},
    {5, 25, APR, 2001, 0, 4},
    {5, 2, JUN, 2001, 3, 4}, {5, 2, JUN, 2001, 2, 0},
    {5, 6, JUN, 2001, 0, 3}, {5, 6, JUN, 2001, 4, 2},
    {5, 1, SEP, 2001, 1, 3},
    {5, 5, SEP, 2001, 4, 3}, {5, 5, SEP, 2001, 2, 1},
    {5, 6, OCT, 2001, 3, 2}, {5, 6, OCT, 2001, 1, 0},
    // Group 7: Bosnia-Herzegovina, Spain, Israel, Liechtenstein, Austria.
    {6, 2, SEP, 2000, 0, 1},
    {6, 3, SEP, 2000, 2, 3},
    {6, 7, OCT, 2000, 3, 4}, {6, 7, OCT, 2000, 1, 2},
    {6, 11, OCT, 2000, 2, 0}, {6, 11, OCT, 2000, 4, 1},
    {6, 24, MAR, 2001, 0, 4}, {6, 24, MAR, 2001, 1, 3},
    {6, 28, MAR, 2001, 3, 0}, {6, 28, MAR, 2001, 4, 2},
    {6, 25, APR, 2001, 4, 3},
    {6, 2, JUN, 2001, 1, 0}, {6, 2, JUN, 2001, 3, 2},
    {6, 6, JUN, 2001, 2, 1},
    {6, 1, SEP, 2001, 0, 2}, {6, 1, SEP, 2001, 1, 4},
    {6, 5, SEP, 2001, 3, 1}, {6, 5, SEP, 2001, 4, 0},
    {6, 7, OCT, 2001, 2, 4}, {6, 7, OCT, 2001, 0, 3},
    // Group 8: Italy, Hungary, Romania, Georgia, Lithuania.
    {7, 2, SEP, 2000, 2, 4}, {7, 2, SEP, 2000, 1, 0},
    {7, 7, OCT, 2000, 4, 3}, {7, 7, OCT, 2000, 0, 2},
    {7, 11, OCT, 2000, 4, 1}, {7, 11, OCT, 2000, 0, 3},
    {7, 24, MAR, 2001, 1, 4}, {7, 24, MAR, 2001, 2, 0},
    {7, 28, MAR, 2001, 3, 2}, {7, 28, MAR, 2001, 0, 4},
    {7, 2, JUN, 2001, 2, 1}, {7, 2, JUN, 2001, 3, 0},
    {7, 6, JUN, 2001, 4, 2}, {7, 6, JUN, 2001, 1, 3},
    {7, 1, SEP, 2001, 3, 1}, {7, 1, SEP, 2001, 4, 0},
    {7, 5, SEP, 2001, 3, 4}, {7, 5, SEP, 2001, 1, 2},
    {7, 6, OCT, 2001, 0, 1}, {7, 6, OCT, 2001, 2, 3},
    // Group 9: Finland, Albania, Germany, Greece, England.
    {8, 2, SEP, 2000, 0, 1}, {8, 2, SEP, 2000, 2, 3},
    {8, 7, OCT, 2000, 3, 0}, {8, 7, OCT, 2000, 4, 2},
    {8, 11, OCT, 2000, 1, 3}, {8, 11, OCT, 2000, 0, 4},
    {8, 24, MAR, 2001, 4, 0}, {8, 24, MAR, 2001, 2, 1},
    {8, 28, MAR, 2001, 1, 4}, {8, 28, MAR, 2001, 3, 2},
    {8, 2, JUN, 2001, 3, 1}, {8, 2, JUN, 2001, 0, 2},
    {8, 6, JUN, 2001, 3, 4}, {8, 6, JUN, 2001, 1, 2},
    {8, 1, SEP, 2001, 2, 4}, {8, 1, SEP, 2001, 1, 0},
    {8, 5, SEP, 2001, 4, 1}, {8, 5, SEP, 2001, 0, 3},
    {8, 6, OCT, 2001, 2, 0}, {8, 6, OCT, 2001, 4, 3},
};

// Expected place by reputation rank i (from 0) for each format.
int eur_expected_place(int format, int i) {
  // A band ends at rank `last`, and its place is the first rank of the band plus one. The bands
  // follow the course of the edition: group winners, then the play-off winners with the inter-zone
  // team, the play-off losers, the runners-up left out (format 1 has none), and after them the
  // lower group places. In format 0 that is ranks 0-9, 10-14, 15-18 and 19, giving places 1, 11,
  // 16 and 20.
  struct BAND {
    int last, place;
  };
  static const BAND f0[] = {{9, 1}, {14, 11}, {18, 16}, {19, 20}, {29, 21}, {39, 31}, {1 << 30, 41}};
  static const BAND f1[] = {{8, 1}, {13, 10}, {17, 15}, {26, 19}, {35, 28}, {44, 37}, {1 << 30, 46}};
  static const BAND f2[] = {{8, 1}, {12, 10}, {15, 14}, {17, 17}, {26, 19}, {35, 28}, {44, 37}, {1 << 30, 46}};
  static const BAND f3[] = {{7, 1}, {11, 9}, {14, 13}, {15, 16}, {23, 17}, {31, 25}, {39, 33}, {1 << 30, 41}};
  const BAND* bands = format == 0 ? f0 : format == 1 ? f1 : format == 2 ? f2 : format == 3 ? f3 : nullptr;
  // rank_teams takes 0 as no place and leaves the team's position unset.
  if (!bands) return 0;
  // The first band whose end reaches the rank wins, so the bands must stay in rising order. The
  // last one ends at 1 << 30, which is what stops the loop. In format 1, rank 9 is past 8 but
  // within 13 and gets place 10.
  for (int k = 0;; ++k)
    if (i <= bands[k].last) return bands[k].place;
}

uint8_t eur_group_band(int byte, uint8_t place) { return wc_europe_group_band(byte, place); }

// Reports and gives 0 when there is nothing to read. team_next_round and team_qualifies compare
// the result with the qualifying line, and 0 lies below it.
double eur_stat(COMP_STATS* stats, const CLUB* team, int stat) {
  if (!stats || !team) {
    report_failure(kEurSource, __LINE__, "no statistics for the zone's grade");
    return 0;
  }
  return stats->team_stat_value(team, stat);
}

const WC_ZONE_RULES kEurRules{kEurSource, &idx::EUROPE, &idx::WORLD_CUP_AFRICAN_QUALIFYING_SECTION, nullptr,
                              kEurWeight, 11, kEurFlags};
}  // namespace

// ---- The format ----

int WC_EUROPE_LEAGUE::group_count(int f) { return f <= 0 ? 10 : f <= 2 ? 9 : 8; }

// Takes the stage of the group, so g runs from -1 and the first group has five teams in formats 0
// to 2 and six in format 3. The sizes add up to 50, 49, 48 and 47 teams for formats 0 to 3, one
// fewer for each exempt team. A change here must keep those sums in step with the number of
// entrants.
int WC_EUROPE_LEAGUE::group_size(int f, int g) {
  switch (f) {
    case 0: return 5;
    case 1: return g == 2 || g == 4 || g == 6 || g == 7 ? 6 : 5;
    case 2: return g == 2 || g == 4 || g == 7 ? 6 : 5;
    case 3: return g == 2 ? 5 : 6;
    default:
      report_failure(kEurSource, __LINE__, "no group sizes for the zone's format");
      return 5;
  }
}

// Two teams play for each place, so 8 teams give 4 winners and 6 give 3. With the exempt teams and
// the group winners this makes 14 in every format: 0 + 10 + 4, 1 + 9 + 4, 2 + 9 + 3 and 3 + 8 + 3.
// One more runner-up goes to the inter-zone play-off.
int WC_EUROPE_LEAGUE::playoff_team_count(int f) { return f <= 1 ? 8 : 6; }

// The first group is the league itself and needs no slot, while the runners-up table and the
// play-off take one each. Nine groups therefore need 8 + 2 = 10 slots.
int WC_EUROPE_LEAGUE::stage_count(int f) { return group_count(f) + 1; }

// The earliest day of an edition's activity: daily_update returns at once before it.
DATE WC_EUROPE_LEAGUE::group_date() const { return DATE(25, MAR, year, ENG_SAT); }

// Maps a group's stage to its table, with -1 standing for this league. A group that is not built
// yet, or lies outside the array, gives null, so callers can loop from -1 to last_group_stage()
// without checking how far the edition has come.
LEAGUE* WC_EUROPE_LEAGUE::group_table(int32_t g) {
  if (g == -1) return rows && team_count > 0 ? this : nullptr;
  if (g < 0 || g > last_group_stage() || g > last_stage || g >= stage_capacity || !stages) return nullptr;
  return as_league_comp(stages[g]);
}

// ---- Construction and editions ----

WC_EUROPE_LEAGUE::WC_EUROPE_LEAGUE(int16_t game_year, COMP_RECORD* record) : WC_ZONE_LEAGUE(game_year, record, kEurRules) {
  // Start values set ahead of construct(), so that a known format and the idle state hold before
  // any set-up step runs.
  format = 1;
  idle = 1;
  if (construct()) return;
  // A zone that found too few teams has said so and plays no edition.
  if (game_year == year && !zone_entrants.empty()) setup_first_edition();
}

WC_EUROPE_LEAGUE::~WC_EUROPE_LEAGUE() = default;

// Replaces the stage array by an empty one that fits the current format. Every stage built so far
// is lost, so it belongs at the start of an edition, after format has been set and before any
// group is built.
void WC_EUROPE_LEAGUE::size_stages() {
  if (format > 3) {
    // An unknown format keeps the stages it had.
    report_failure(kEurSource, __LINE__, "no stages for the zone's format");
    return;
  }
  free_stages();
  const int count = stage_count(format);
  // The trailing parentheses set every slot to null. Other methods take a null slot to mean a
  // stage that is not built, and build_playoffs deletes whatever its slot holds.
  stages = new COMP*[static_cast<std::size_t>(count)]();
  stage_capacity = count;
  // Back to the state where no stage beyond the league's own group is reached; advance_stage
  // counts up from here.
  last_stage = -1;
}

bool WC_EUROPE_LEAGUE::collect_entrants() {
  // The clamp keeps the count inside an int8_t: a value of 200 would otherwise turn into -56 and
  // pass for a format with ten groups.
  format = static_cast<int8_t>(std::min<int>(exempt, 127));
  zone_entrants.clear();
  // The range test comes first, so the walk is asked for at least one team. The number wanted
  // shrinks by one for each exempt team.
  const bool ok = format >= 0 && format < WC_EUROPE_TEAMS &&
                  wc_zone_entrants(continent(), year, WC_EUROPE_TEAMS - format, zone_entrants);
  // Too few teams: the zone plays no edition (reported by the walk).
  if (!ok) zone_entrants.clear();
  // Done even when the walk failed, so that the array follows the new format in either case.
  size_stages();
  // The zone waits for its group date.
  idle = 1;
  return ok;
}

// Puts the zone's rules and the first group's calendar on the league itself, as it plays that
// group. Gives 0 when there is no calendar, 1 otherwise.
int WC_EUROPE_LEAGUE::setup_edition() {
  set_zone_rules();
  weight = kEurWeight;
  league_flags = kEurFlags;
  // The length comes from the member, so kEurTieBreaks must hold at least as many entries as
  // tie_breaks does.
  std::memcpy(tie_breaks, kEurTieBreaks, sizeof tie_breaks);
  set_place_counts(*this, kEurGroupPlaces);
  prize_mode = PRIZE_NONE;
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1);
  if (!table) return 0;
  take_calendar(*table);
  // The code of the group at stage -1; the group at stage g has this code plus 1 + g.
  stage_code = WC_EUROPE_GROUP_CODE;
  return 1;
}

void WC_EUROPE_LEAGUE::next_edition() {
  const int16_t next = wc_zone_next_year(year, current_date.get_year());
  // The same year means that no new edition is due, and the running one keeps its data.
  if (next == year) return;
  year = next;
  // The old edition's fixtures and flag have to go before start_edition: the new runners-up table
  // would otherwise be refreshed from old matches, and mark_playoff_winners would return at once
  // for the new play-off.
  played.clear();
  playoff_winners_marked = 0;
  idle = 1;
  // The stage array follows the new format (collect_entrants).
  start_edition();
}

// Stage -1 gets the group code itself, stage 0 the next one, and so on. The runners-up table has
// no matches of its own and so no calendar: its stage gives null like any unknown one, and callers
// must test for that. The caller owns the result.
std::unique_ptr<STAGE_CALENDAR> WC_EUROPE_LEAGUE::get_calendar(int32_t stage) {
  if (stage >= -1 && stage <= last_group_stage())
    return wc_europe_group_calendar(year, static_cast<int16_t>(WC_EUROPE_GROUP_CODE + 1 + stage));
  if (stage == playoff_stage()) return wc_europe_playoff_calendar(year, static_cast<int16_t>(playoff_team_count(format)));
  return nullptr;
}

// ---- The groups ----

std::vector<std::vector<CLUB*>> WC_EUROPE_LEAGUE::draw_groups() {
  const int groups = group_count(format);
  std::vector<int> sizes(static_cast<std::size_t>(groups));
  // The list counts groups from 0 but group_size counts stages from -1, hence g - 1. In format 1,
  // sizes[3] is the group at stage 2 and holds six teams.
  for (int g = 0; g < groups; ++g) sizes[static_cast<std::size_t>(g)] = group_size(format, g - 1);
  // Limited by the entrants at hand, so that the copy below cannot run past the end of the list.
  const std::size_t needed = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, WC_EUROPE_TEAMS - format)),
                                                   zone_entrants.size());
  const std::vector<CLUB*> drawn(zone_entrants.begin(), zone_entrants.begin() + static_cast<std::ptrdiff_t>(needed));
  return wc_draw_into_groups(drawn, sizes, kEurMaxPots, kEurDrawSwaps);
}

// Shares its helper with setup_first_edition, which passes false where this passes true and then
// adds its own fixture list.
bool WC_EUROPE_LEAGUE::build_groups(const std::vector<std::vector<CLUB*>>& slots) {
  return wc_build_home_away_groups(*this, slots, last_group_stage(), true, kEurGroupRules, kEurSource);
}

void WC_EUROPE_LEAGUE::build_runners_up_table() {
  // One row per group, as each group has one runner-up. The table is filled right away by the
  // update that follows.
  wc_build_runners_up_stage(*this, runners_up_stage(), static_cast<int16_t>(group_count(format)),
                            WC_EUROPE_RUNNERS_UP_CODE, kEurRunnersUpTieBreaks);
  update_runners_up_table();
}

// Brings the table up to date from the groups' current tables and the fixtures kept in played,
// which is why process_fixture stores them. It can be called at any time; a group that is not
// built stands as null in the list.
void WC_EUROPE_LEAGUE::update_runners_up_table() {
  LEAGUE* table = stages && runners_up_stage() < stage_capacity ? as_league_comp(stages[runners_up_stage()]) : nullptr;
  std::vector<LEAGUE*> groups;
  for (int32_t g = -1; g <= last_group_stage(); ++g) groups.push_back(group_table(g));
  wc_refresh_runners_up(*this, table, groups, played);
}

// ---- The daily step ----

bool WC_EUROPE_LEAGUE::daily_update(const DATE& date, int flag) {
  // Matches in the year after the edition year pass this test too, since year stays the same until
  // next_edition.
  if (date.is_before(group_date())) return false;
  if (idle) {
    // The draw, on the group date (or the first step after it in the edition year); a
    // zone without entrants was reported at its set-up and waits for its next edition.
    if (!flag || date.get_year() != year || zone_entrants.empty()) return false;
    // When the groups cannot be built the zone stays idle with its entrants kept, so a later step
    // in the same year tries again.
    const std::vector<std::vector<CLUB*>> slots = draw_groups();
    if (!build_groups(slots)) return false;
    build_runners_up_table();
    // Reads zone_entrants, so it must run before the list is cleared. The list has done its work
    // after that, as the groups hold the teams.
    rank_teams();
    zone_entrants.clear();
    idle = 0;
    return true;
  }
  // The runners-up table follows every day with results, whichever group played.
  if (last_result_date.same_day_as(current_date)) update_runners_up_table();
  // The table is refreshed before the base step, so the step works with the day's results. The
  // play-off winners are looked for after it, so that a play-off decided in this step is marked
  // without waiting a day.
  const bool stepped = LEAGUE::daily_update(date, flag);
  mark_playoff_winners();
  return stepped;
}

int WC_EUROPE_LEAGUE::process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) {
  // Group fixtures only, including those of the first group at stage -1; play-off matches have no
  // bearing on the runners-up table. A copy is stored, so the entry does not depend on the
  // caller's fixture.
  if (fixture && fixture->stage <= last_group_stage()) {
    // load_own_fields reads with the same limit, so the list must not grow beyond what a saved
    // game can bring back.
    if (static_cast<int>(played.size()) < WC_EUROPE_MAX_PLAYED)
      played.push_back(*fixture);
    else
      report_failure(kEurSource, __LINE__, "more group fixtures than the zone keeps");
  }
  return LEAGUE::process_fixture(fixture, match);
}

void WC_EUROPE_LEAGUE::advance_stage() {
  // Must come before the increment, which would otherwise leave last_stage pointing past the
  // array.
  if (last_stage >= playoff_stage() || last_stage >= stage_capacity - 1) {
    report_failure(kEurSource, __LINE__, "no stage after the zone's last");
    return;
  }
  ++last_stage;
  // Once past the last group, the runners-up stage is not played but passed over: its table is
  // built if it is missing, and last_stage goes straight to the play-off.
  if (last_stage >= runners_up_stage()) {
    if (!get_stage(runners_up_stage())) build_runners_up_table();
    last_stage = playoff_stage();
    build_playoffs();
  }
}

// ---- The play-offs ----

void WC_EUROPE_LEAGUE::build_playoffs() {
  const int32_t p = playoff_stage();
  if (!stages || p >= stage_capacity) {
    report_failure(kEurSource, __LINE__);
    return;
  }
  // The choice of teams rests on this table, so it is brought up to date first and does not depend
  // on when daily_update last did it.
  update_runners_up_table();
  LEAGUE* table = as_league_comp(get_stage(runners_up_stage()));
  const int n = playoff_team_count(format);
  std::vector<CLUB*> best;
  // One team more than the play-off holds, since one of them leaves for the inter-zone tie. In
  // format 1 that is 8 + 1 = 9, all the runners-up; in format 0 it is nine of ten and the weakest
  // is out.
  for (TABLE_ROW* row : nc_sorted_rows(table))
    if (static_cast<int>(best.size()) < n + 1 && club_at(row->club)) best.push_back(club_at(row->club));
  // Nothing has been marked or logged at this point, so leaving here keeps the group tables as
  // they were.
  if (static_cast<int>(best.size()) < n + 1) {
    report_failure(kEurSource, __LINE__, "too few runners-up for the play-offs");
    return;
  }
  // The inter-zone team is drawn by lot from all n + 1, not by rank. The last team fills its place
  // and the list is cut to n: with n = 8 and 3 drawn, best[8] moves to best[3]. If the last one
  // itself is drawn, the assignment changes nothing and the cut removes it.
  const int drawn = get_random(n + 1);
  CLUB* interzone = best[static_cast<std::size_t>(drawn)];
  best[static_cast<std::size_t>(drawn)] = best[static_cast<std::size_t>(n)];
  best.resize(static_cast<std::size_t>(n));
  COMP_RECORD* asian = comp_at(idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION);
  for (int32_t g = -1; g <= last_group_stage(); ++g) {
    LEAGUE* group = group_table(g);
    for (TABLE_ROW* row : nc_sorted_rows(group)) {
      CLUB* team = club_at(row->club);
      if (!team) continue;
      // Settles every team of every group. Play-off teams and the inter-zone team get the same row
      // outcome, but the latter is logged under the Asian section's record. A team that has
      // neither this nor a place at the finals is out, so the group winners must carry their
      // outcome before this runs.
      const bool playoff = std::find(best.begin(), best.end(), team) != best.end();
      if (playoff || team == interzone) {
        row->outcome = ROW_PROMOTION_PLAYOFF;
        if (staff_records)
          staff_records->add_final_position(team, playoff ? record() : asian, year, WC_EUROPE_PLAYOFF_ROUND, 30);
      } else if (row->outcome != ROW_QUALIFIED_FOR_FINALS) {
        wc_zone_team_out(*this, team);
      }
    }
  }
  std::unique_ptr<STAGE_CALENDAR> rounds = get_calendar(p);
  if (!rounds || rounds->cup_rounds.empty()) {
    report_failure(kEurSource, __LINE__);
    return;
  }
  // Frees a stage left in the slot; on a null slot the delete does nothing.
  delete stages[p];
  auto* stage = new CUP_STAGE(this, static_cast<int16_t>(n), best.data(), 1, record(), rounds->cup_rounds.data(), year,
                              static_cast<int8_t>(p), scope, 0, kEurPlayoffWeight, false, false, 0, nullptr);
  // The stage is in its slot and last_stage points to it before the first round is started.
  stages[p] = stage;
  last_stage = p;
  stage->advance_round(0);
}

// The drawn team is not stored but found again: it is the highest runner-up that the play-off does
// not contain. This holds when other runners-up were left out as well, because the drawn team was
// among the best n + 1 and stands above them. Null until the play-off exists.
CLUB* WC_EUROPE_LEAGUE::interzone_team() {
  if (!stages || playoff_stage() >= stage_capacity || last_stage < playoff_stage()) return nullptr;
  auto* playoff = dynamic_cast<CUP*>(stages[playoff_stage()]);
  if (!playoff) return nullptr;
  for (TABLE_ROW* row : nc_sorted_rows(as_league_comp(get_stage(runners_up_stage())))) {
    CLUB* team = club_at(row->club);
    if (team && playoff->cup_team_index(team->id) < 0) return team;
  }
  return nullptr;
}

// Called after each daily step and whenever the table outcomes are set. The flag goes up only once
// the helper reports success, so earlier calls simply try again and later ones return at once.
void WC_EUROPE_LEAGUE::mark_playoff_winners() {
  if (playoff_winners_marked || !stages || playoff_stage() >= stage_capacity || last_stage < playoff_stage()) return;
  std::vector<LEAGUE*> groups;
  for (int32_t g = -1; g <= last_group_stage(); ++g) groups.push_back(group_table(g));
  if (wc_mark_playoff_winners(dynamic_cast<CUP*>(stages[playoff_stage()]), groups)) playoff_winners_marked = 1;
}

void WC_EUROPE_LEAGUE::set_table_outcomes() {
  // The base goes first, so that winners marked in this call are not overwritten by it.
  LEAGUE::set_table_outcomes();
  mark_playoff_winners();
}

// ---- The fixed first edition ----

void WC_EUROPE_LEAGUE::setup_first_edition() {
  // The 2000 groups stand whatever the hosts are: nine groups, as for one exempt team.
  format = 1;
  // The array must match format 1, whatever collect_entrants chose from the exempt teams.
  size_stages();
  zone_entrants.clear();
  std::vector<std::vector<CLUB*>> groups;
  // A nation without its team: the zone then plays no edition until its next.
  if (!wc_fixed_groups(kEurFixedGroups, WC_EUROPE_FIXED_GROUPS, groups, kEurSource)) return;
  // Filled only for rank_teams, which takes its teams from this list; it is emptied again below,
  // as after a draw.
  for (const std::vector<CLUB*>& row : groups) zone_entrants.insert(zone_entrants.end(), row.begin(), row.end());
  if (!wc_build_home_away_groups(*this, groups, last_group_stage(), false, kEurGroupRules, kEurSource)) return;
  build_runners_up_table();
  rank_teams();
  zone_entrants.clear();
  // The draw in daily_update is skipped from now on, as the groups stand already.
  idle = 0;
  int added = 0;
  for (const EUR_FIXED_MATCH& m : kEurFixedMatches) {
    const auto& names = kEurFixedGroups[m.group];
    // The table's group 0 is stage -1, so the group at index 5 is played at stage 4. The nation
    // keys are read through their pointers here, when the database indexes are known, not when the
    // table is set up.
    if (add_fixed_fixture(m.group - 1, m.day, m.month, m.year, *names[m.home], *names[m.away])) ++added;
  }
  if (added != WC_EUROPE_FIXED_FIXTURES) report_failure(kEurSource, __LINE__, "a fixed fixture was not added");
  update_runners_up_table();
}

// Adds one match of the fixed list to the group at stage g, between the national teams of the two
// nations. Each refusal is reported and gives false, which setup_first_edition notices by its
// count.
bool WC_EUROPE_LEAGUE::add_fixed_fixture(int32_t g, int day, int month, int match_year, int32_t home_nation,
                                         int32_t away_nation) {
  LEAGUE* group = group_table(g);
  if (!group || calendar.empty()) {
    report_failure(kEurSource, __LINE__, "a fixed fixture for a group that does not exist");
    return false;
  }
  if (match_year != 2000 && match_year != 2001) {
    report_failure(kEurSource, __LINE__, "a fixed fixture for another year");
    return false;
  }
  const NATION* home_n = nation_at(home_nation);
  const NATION* away_n = nation_at(away_nation);
  const CLUB* home = home_n ? nation_national_team(home_n) : nullptr;
  const CLUB* away = away_n ? nation_national_team(away_n) : nullptr;
  if (!home || !away) {
    report_failure(kEurSource, __LINE__, "a fixed fixture without its two teams");
    return false;
  }
  FIXTURE f = fixture_template();
  // The stage code follows the same rule as in get_calendar, so that texts and calendars see the
  // match as one of this group's.
  wc_fill_group_match(*this, f, g, static_cast<int16_t>(WC_EUROPE_GROUP_CODE + 1 + g), DATE(day, month, match_year, -1),
                      home, away);
  if (fixture_manager) fixture_manager->add_fixture(&f, 1);
  return true;
}

// ---- Ranks, outcomes and grades ----

void WC_EUROPE_LEAGUE::rank_teams() {
  if (!stats) {
    report_failure(kEurSource, __LINE__, "the zone has no statistics");
    return;
  }
  // Strongest first, with empty entries at the end. Teams of equal reputation keep their order, so
  // the places do not depend on the sort.
  std::stable_sort(zone_entrants.begin(), zone_entrants.end(), [](const CLUB* a, const CLUB* b) {
    if (!a || !b) return a && !b;
    return a->reputation > b->reputation;
  });
  wc_zone_enter_entrants(continent(), zone_entrants, record());
  for (std::size_t i = 0; i < zone_entrants.size(); ++i) {
    // The index after sorting is the rank: in format 1 the tenth strongest team has i = 9 and gets
    // expected place 10.
    const int place = eur_expected_place(format, static_cast<int>(i));
    if (place > 0 && zone_entrants[i]) stats->set_team_position(zone_entrants[i], static_cast<uint8_t>(place));
  }
}

// Turns places within a stage into places within the whole zone before the base stores them, so
// that they can be compared with the expected ones. A play-off winner counts as 11 and a loser as
// 16, one on each side of the qualifying line of 12; other play-off values pass unchanged.
void WC_EUROPE_LEAGUE::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage <= last_group_stage()) {
    first = eur_group_band(0, first);
    second = eur_group_band(1, second);
    third = eur_group_band(2, third);
  } else if (stage == playoff_stage()) {
    auto band = [](uint8_t v) -> uint8_t { return v == 1 ? 11 : v == 2 ? 16 : v; };
    first = band(first);
    second = band(second);
    third = band(third);
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

// The line lies between the second and third band of every format. In format 1 an expected place
// of 10 gives -2 and one of 15 gives -3.
int16_t WC_EUROPE_LEAGUE::team_next_round(const CLUB* team) {
  return eur_stat(stats, team, 18) < kEurQualifyingLine ? -2 : -3;
}

// Compares hope with result: 1 for a team that did better than expected, -1 for one that did
// worse, 0 when both fall on the same side of the line. Expected 15 and achieved 11 gives 1;
// expected 1 and achieved 16 gives -1.
int8_t WC_EUROPE_LEAGUE::team_qualifies(const CLUB* team) {
  const bool expected = eur_stat(stats, team, 18) < kEurQualifyingLine;
  const bool achieved = eur_stat(stats, team, 19) < kEurQualifyingLine;
  if (expected) return achieved ? 0 : -1;
  return achieved ? 1 : 0;
}

int WC_EUROPE_LEAGUE::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience,
                                           const FIXTURE* fixture, int flag) {
  (void)flag;
  if (!club) return 0;
  if (stage < playoff_stage()) {
    if (outcome == ROW_QUALIFIED_FOR_FINALS) return wc_zone_hand_over(*this, club, 100, audience);
    // The play-off build logs the runners-up and those out.
    if (outcome == ROW_PROMOTION_PLAYOFF || outcome == ROW_OUT_OF_CONTENTION) return -1;
    // Other outcomes before the play-off bring nothing to record.
    return 0;
  }
  if (stage == playoff_stage()) {
    if (outcome == CUP_TEAM_WINNER) return wc_zone_hand_over(*this, club, 50, audience);
    // The loser's run ends here: the round is logged first, then the team is released from the
    // zone. Winners are handed over instead, like the group winners but with 50 in place of 100.
    if (outcome == CUP_TEAM_RUNNER_UP) {
      if (staff_records && fixture) staff_records->add_round_reached(club, record(), year, fixture->round_code);
      wc_zone_release(club);
    }
  }
  return 0;
}

// ---- Texts ----

int WC_EUROPE_LEAGUE::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture,
                                     int32_t value, int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  // Passes all arguments on unchanged. It serves the cases this zone has no words of its own for,
  // and the call without a text.
  auto base = [&] {
    return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  };
  if (!text) return base();
  const CLUB* club = club_at(club_id);
  const COMP_RECORD* finals = comp_at(idx::FIFA_WORLD_CUP);
  // Tested before the group codes, since the second leg decides the tie. With details the match
  // report text is used, otherwise one sentence; any fate but the winner's reads as out.
  if (fixture && fixture->round_code == WC_EUROPE_PLAYOFF_SECOND_LEG) {
    if (detailed) {
      text->clear();
      cup_result_news_text(club_id, fixture, static_cast<uint8_t>(value), static_cast<uint8_t>(fate), second_value, text);
      return 1;
    }
    nat_fate_text(text,
                  fate == CUP_TEAM_WINNER ? "{}<%s - Team Name (e.g. Scotland)>{} qualify for {}<%s - World Cup Name>{}"
                                          : "{}<%s - Team Name (e.g. Scotland)>{} out of {}<%s - European Championships Name>{}",
                  club, finals);
    return 1;
  }
  // The fixture's own stage code has priority, and `code` counts only when there is no fixture.
  const int16_t round_base = fixture ? fixture->stage_code : static_cast<int16_t>(code);
  if (round_base >= WC_EUROPE_GROUP_CODE && round_base < WC_EUROPE_GROUP_CODE + WC_EUROPE_MAX_GROUPS) {
    // Without a fixture there is no match to tell about, so a plain sentence replaces the group
    // text below.
    if (fate == ROW_QUALIFIED_FOR_FINALS && !fixture) {
      nat_fate_text(text, "{}<%s - Team Name (e.g. Scotland)>{} qualify for {}<%s - European Championships Name>{}",
                    club, finals);
      return 1;
    }
    if (fate == ROW_QUALIFIED_FOR_FINALS || fate == ROW_OUT_OF_CONTENTION) {
      text->clear();
      group_qualification_text(club_id, round_base, record(), static_cast<uint8_t>(fate), detailed, text);
      return 1;
    }
    return base();
  }
  if (round_base == WC_EUROPE_RUNNERS_UP_CODE && fate == ROW_QUALIFIED_FOR_FINALS) {
    if (!fixture) {
      nat_fate_text(text, "{}<%s - Team Name (e.g. Scotland)>{} qualify for {}<%s - World Cup Name>{}", club, finals);
      return 1;
    }
    nat_fate_text(text,
                  format == 1 ? "{}<%s - Team Name(e.g.Scotland)>{} have finished as one of the three best second placed "
                                "teams in the {}<%s - Competition Name(e.g.First Division)>{} tournament."
                              : "{}<%s - Team Name(e.g.Scotland)>{} are the best second placed team in the group stage "
                                "of the {}<%s - Competition Name(e.g.First Division)>{} tournament.",
                  club, record());
    return 1;
  }
  return base();
}

void WC_EUROPE_LEAGUE::place_text(char* text, int capacity, int16_t stage, int16_t round, int8_t outcome,
                                  const COMP_RECORD* comp) {
  if (!text || capacity < PLACE_TEXT_MIN) {
    report_failure(kEurSource, __LINE__);
    return;
  }
  // Built in a local buffer and copied at the end with the caller's capacity. The base branch
  // writes to the caller's text itself and returns before that copy.
  char buf[100] = "";
  const int cls = comp ? comp->name_class : 0;
  if (stage >= WC_EUROPE_GROUP_CODE && stage <= WC_EUROPE_GROUP_CODE + 13) {
    if (outcome == ROW_QUALIFIED_FOR_FINALS)
      format_text(buf, sizeof buf, "Qualified {}<%s - Ignore>For World Cup", cls, "");
    else if (outcome == ROW_PROMOTION_PLAYOFF)
      format_text(buf, sizeof buf, "Playoff");
    else
      format_text(buf, sizeof buf, "Group Stage");
  } else if (round / 10 * 10 == WC_EUROPE_PLAYOFF_ROUND) {
    // The integer division in the test drops the round's last digit, so codes up to 9 above the
    // play-off round arrive here too.
    if (outcome == 1)
      format_text(buf, sizeof buf, "Qualified {}<%s - Ignore>For World Cup", cls, "");
    else
      format_text(buf, sizeof buf, "Playoff");
  } else {
    LEAGUE::place_text(text, capacity, stage, round, outcome, comp);
    return;
  }
  copy_field(text, capacity, buf);
}

// ---- Own fields ----

int WC_EUROPE_LEAGUE::load_own_fields(std::FILE* f) {
  // Marks the saved fields as bad as well as giving 0, so each failed read ends in the same way.
  auto refuse = [&] {
    own_fields_bad_ = true;
    return 0;
  };
  // The order and widths of the reads must match save_own_fields exactly. Everything goes into
  // locals first, so a refused file leaves the zone's fields as they were.
  int8_t new_format = 0;
  if (!wc_read_bounded<int8_t>(f, new_format, 0, WC_EUROPE_TEAMS - 1, kEurSource, "the zone's format")) return refuse();
  std::vector<FIXTURE> fixtures;
  if (!wc_read_played_fixtures(f, fixtures, WC_EUROPE_MAX_PLAYED, kEurSource)) return refuse();
  int32_t marked = 0;
  if (!wc_read_bounded<int32_t>(f, marked, 0, 1, kEurSource, "the play-off flag")) return refuse();
  int32_t entrant_total = 0;
  if (!wc_read_count<int32_t>(f, entrant_total, WC_EUROPE_TEAMS, kEurSource)) return refuse();
  std::vector<int32_t> ids(static_cast<std::size_t>(entrant_total));
  if (!wc_read_club_indexes(f, ids.data(), entrant_total, true, kEurSource)) return refuse();
  // All reads have succeeded, and only now do the members change.
  format = new_format;
  played = std::move(fixtures);
  playoff_winners_marked = marked;
  zone_entrants.clear();
  for (int32_t id : ids) zone_entrants.push_back(club_at(id));
  return 1;
}

void WC_EUROPE_LEAGUE::save_own_fields(std::FILE* f) {
  if (!f) return;
  wc_write(f, format);
  wc_write_played_fixtures(f, played, WC_EUROPE_MAX_PLAYED);
  wc_write(f, playoff_winners_marked);
  // Cut to the number that load_own_fields accepts, as a longer list would make it refuse the
  // file.
  const int32_t n = static_cast<int32_t>(std::min<std::size_t>(zone_entrants.size(), WC_EUROPE_TEAMS));
  wc_write(f, n);
  for (int32_t i = 0; i < n; ++i) {
    const CLUB* team = zone_entrants[static_cast<std::size_t>(i)];
    // An empty entry is written as -1, so the count and the order of the others stay the same.
    wc_write(f, team ? team->id : int32_t{-1});
  }
}
