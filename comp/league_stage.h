// The league classes of the framework that serve other competitions: a league that is one
// stage of its parent (a group, a pool after a split), a table built at once from results
// already played among a few clubs, and the four-club pre-season mini league.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/league.h"
#include "platform/date.h"

struct CLUB;
struct COMP_RECORD;
struct LLIST;

// Saves from this version on (by magnitude) keep results_recorded and detailed in four
// bytes; older ones in one byte and three that mean nothing.
constexpr int32_t LEAGUE_VERSION_WIDE_FLAGS = 253971;
// What a league read from a file may hold: positions are bytes, so are the matches a row
// counts, and a stage's index is a byte.
constexpr int16_t LEAGUE_FILE_MAX_TEAMS = 127;
constexpr int16_t LEAGUE_FILE_MAX_MATCH_ROUNDS = 255;
constexpr int32_t LEAGUE_FILE_MAX_STAGES = 128;

// The four place counts (top, top play-off, bottom play-off, bottom) as the files and the
// constructors hold them.
inline void set_place_counts(LEAGUE& league, const int8_t places[4]) {
  league.top_places = places[0];
  league.top_playoff_places = places[1];
  league.bottom_playoff_places = places[2];
  league.bottom_places = places[3];
}

// The calendar, averages and rows (with head-to-head entries and position histories) of a
// league or league stage as its file holds them, read and checked before they replace
// the league's own (LEAGUE::adopt_tables).
struct LEAGUE_TABLES {
  std::vector<ROUND_RECORD> calendar;
  int32_t averages_present = 0;
  int16_t average_count = 0;
  std::vector<AVERAGE_RECORD> averages;
  std::vector<TABLE_ROW> rows;
  TABLE_EXTRAS extras;

  // Null when read whole and sound, else what was wrong.
  const char* read(std::FILE* file, int16_t calendar_count, int16_t team_count, int16_t match_rounds);
};

// A league that is one stage of another competition. The parent builds it, keeps it in
// its stages, hands it its fixtures, and saves and loads it inside its own temp file.
class LEAGUE_STAGE : public LEAGUE {
 public:
  // Builds the stage with everything its parent prepared; clubs may be null (rows without
  // clubs), calendar may be null (one round today, and no fixtures of its own).
  LEAGUE_STAGE(COMP* parent, int16_t team_count, CLUB* const* clubs, int16_t meetings, const COMP_RECORD* record,
               const ROUND_RECORD* calendar, int16_t calendar_count, int8_t win_points, int8_t draw_points,
               int8_t fixture_kind, const int8_t tie_breaks[4], const int8_t place_counts[4], int16_t year,
               int8_t stage_index, int16_t stage_code, int8_t weight, int8_t scope, int16_t fixture_rules,
               int16_t league_flags, int16_t match_rounds, int32_t prize_pot, int8_t prize_mode);
  // The loading constructor: rows and calendar of the header's counts, filled by load_stage.
  LEAGUE_STAGE(int16_t team_count, int16_t calendar_count);
  ~LEAGUE_STAGE() override;

  // The counts the stage's header in its parent's file carries: those the block holds.
  int16_t saved_team_count() const { return rows ? team_count : int16_t{0}; }
  int16_t saved_calendar_count() const { return static_cast<int16_t>(calendar.size()); }
  // The stage's block of its parent's temp file; 1, or 0 after a report (a load that
  // fails leaves the stage as the loading constructor built it).
  int save_stage(std::FILE* file);
  int load_stage(std::FILE* file);
  // The stage in its parent's file (league or cup): its kind, team and calendar counts,
  // then its block. The reading takes what follows the kind byte; none after a report.
  int save_entry(std::FILE* file);
  static LEAGUE_STAGE* load_entry(std::FILE* file);

 private:
  // The counts of the header the loading constructor was given.
  int16_t header_teams_ = 0;
  int16_t header_rounds_ = 0;
};

// A table of a few clubs built from results already played, to rank them by their matches
// against each other. It lives within one call of its owner, which reads the sorted rows.
class SUB_LEAGUE : public LEAGUE {
 public:
  // clubs: team_count club ids. Without a fixture list the store is searched for the
  // competition's played fixtures from the start date (stage filters when stage >= 0).
  SUB_LEAGUE(int16_t team_count, const int32_t* clubs, int32_t stage, int32_t second_stage_filter, const DATE* start,
             const DATE* end, int32_t record_id, int8_t win_points, int8_t draw_points, const int8_t tie_breaks[4],
             int32_t max_fixtures, LLIST* fixtures);
  ~SUB_LEAGUE() override;
};

// The small pre-season tournament of four clubs on three consecutive days.
class MINI_LEAGUE : public LEAGUE {
 public:
  MINI_LEAGUE(int16_t team_count, CLUB* const* clubs, const COMP_RECORD* record, const DATE& start_date,
              int8_t win_points, int8_t draw_points, const int8_t tie_breaks[4], const int8_t place_counts[4],
              int16_t year, int8_t scope, int16_t fixture_rules);
  // The loading constructor: the tournament from its temp file.
  explicit MINI_LEAGUE(const COMP_RECORD* record);
  ~MINI_LEAGUE() override;

  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int setup_edition() override;
  void record_winners() override {}

  // Whether the loading constructor read the tournament back.
  bool loaded = false;
  DATE start_date;
};

// The mini league's three days of two matches each.
constexpr int MINI_LEAGUE_DAYS = 3;
constexpr int MINI_LEAGUE_TEAMS = 4;
