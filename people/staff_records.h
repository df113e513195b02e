// The staff and club history logs: what each manager won, reached and lost. Until the
// logs are kept, every add is only remembered in a list the tests read.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct CLUB;
struct COMP_RECORD;
struct FIXTURE;
struct MATCH_RECORD;
struct DATE;
class LEAGUE;

// One add call as it was made.
struct STAFF_RECORD_CALL {
  int kind;          // the log entry's kind: 0 cup win .. 10 final positions
  int32_t club;      // club id, -1 none
  int32_t comp;      // competition record id, -1 none
  int32_t value_1;   // season year, percentage or round code, by kind
  int32_t value_2;   // round code or points factor, by kind
};

class STAFF_RECORDS {
 public:
  void add_cup_win(const CLUB* club, const FIXTURE* fixture, const MATCH_RECORD* match);
  void add_runner_up(const CLUB* club, const FIXTURE* fixture, const MATCH_RECORD* match);
  void add_third_place(const CLUB* club, const FIXTURE* fixture, const MATCH_RECORD* match);
  void add_final_position(const CLUB* club, const COMP_RECORD* comp, int16_t season_year,
                          int16_t round_code, int16_t points_factor);
  void add_round_reached(const CLUB* club, const COMP_RECORD* comp, int16_t season_year,
                         int16_t round_code);
  void add_competition_result(const CLUB* club, const COMP_RECORD* comp, int16_t season_year);
  void add_league_title(const CLUB* club, const COMP_RECORD* comp);
  void add_promotion(const CLUB* club, const COMP_RECORD* comp, int16_t percentage);
  void add_relegation(const CLUB* club, const COMP_RECORD* comp);
  void add_league_positions(const LEAGUE* league);
  // Both managers' match statistics and points after a match (friendlies, kind 1, do not
  // count). The managers' records are not kept yet, so the matches are only counted.
  void after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int matches_counted() const { return matches_counted_; }
  void daily_update(const DATE& date);
  void close_season_points();

  // The adds so far, oldest first.
  const std::vector<STAFF_RECORD_CALL>& calls() const { return calls_; }
  void clear_calls() { calls_.clear(); }

 private:
  void log(int kind, const CLUB* club, const COMP_RECORD* comp, int32_t v1 = 0, int32_t v2 = 0);
  std::vector<STAFF_RECORD_CALL> calls_;
  int matches_counted_ = 0;
};

extern STAFF_RECORDS* staff_records;
void create_staff_records();
void destroy_staff_records();
