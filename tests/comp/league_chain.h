// A league class as the divisions of a nation are built: its own calendar (one round a
// week on Saturday afternoons from the first Saturday of August), its edition set-up (the
// clubs whose division it is, the rows, the prize pot, the fixture list) and its next
// edition (promotion and relegation, then the table again). And the day loop that drives
// such divisions through the fixture store with a seeded score stub.
#pragma once
#include <memory>
#include <random>
#include <vector>

#include "comp/fix_man.h"
#include "comp/league.h"
#include "database/database.h"
#include "game/game_flow.h"
#include "platform/llist.h"
#include "state/game_globals.h"

class ChainLeague : public LEAGUE {
 public:
  ChainLeague(int32_t record, int16_t season, int32_t previous, int32_t next) {
    record_id = record;
    year = season;
    chain_prev = previous;
    chain_next = next;
    round_count = 2;
    tie_breaks[0] = TIE_BREAK_GOAL_DIFFERENCE;
    tie_breaks[1] = TIE_BREAK_GOALS_FOR;
    league_flags = LEAGUE_CHAMPIONS | LEAGUE_PROMOTION;
    prize_mode = PRIZE_BY_POSITION;
  }
  ~ChainLeague() override { free_table(); }

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override {
    if (stage != -1) return nullptr;
    auto table = std::make_unique<STAGE_CALENDAR>();
    table->league = true;
    table->stage_code = stage_code;
    DATE first(1, 7, year, -1);
    while (first.get_weekday() != 5) first = first.add_days(1);
    const int m = team_count + team_count % 2;
    for (int r = 0; r < round_count * (m - 1); ++r) {
      ROUND_RECORD round = empty_round_record();
      const DATE d = first.add_days(static_cast<int16_t>(7 * r));
      round.day = static_cast<int16_t>(d.get_day_of_year());
      round.year_offset = static_cast<int16_t>(d.get_year() - year);
      round.time_slot = 1;
      table->league_rounds.push_back(round);
    }
    return table;
  }

  int setup_edition() override {
    free_table();
    match_rounds = -1;
    season_complete = 0;
    std::vector<int32_t> clubs;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].division == record_id) clubs.push_back(c);
    team_count = static_cast<int16_t>(clubs.size());
    for (int i = 0; i < team_count; ++i) set_table_row(i, club_at(clubs[static_cast<std::size_t>(i)]), 0);
    prize_pot = team_count > 0 ? position_weight_total(10000) : 0;
    if (std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1)) take_calendar(*table);
    return build_schedule();
  }

  void next_edition() override {
    results_recorded = 0;
    promote_and_relegate(1);
    ++year;
    setup_edition();
  }
};

// Plays the divisions day by day in the day loop's order: in each time slot the day's
// matches, then every division's step with flag 0; in the evening pass the steps with
// flag 1 and then the store's.
class DayLoop {
 public:
  explicit DayLoop(uint32_t seed) : scores_(seed) {}

  void play_day(const DATE& date, const std::vector<LEAGUE*>& leagues) {
    current_date = date;
    if (fixture_manager && fixture_manager->year() != date.get_year()) fixture_manager->change_year(date.get_year());
    for (int slot = 0; slot < 3; ++slot) {
      time_slot = static_cast<uint8_t>(slot);
      for (LEAGUE* league : leagues) play_matches(date, slot, league);
      for (LEAGUE* league : leagues) league->daily_update(date, 0);
    }
    for (LEAGUE* league : leagues) league->daily_update(date, 1);
    if (fixture_manager) fixture_manager->daily_update();
  }

  int matches_played = 0;

 private:
  void play_matches(const DATE& date, int slot, LEAGUE* league) {
    if (!fixture_manager) return;
    LLIST list;
    list.init();
    fixture_manager->day_fixtures(date.get_year(), date.get_day_of_year(), slot, league->record_id, -1, -2, &list);
    std::vector<FIXTURE> day;
    for (LLIST_NODE* n = list.first; n; n = n->next) day.push_back(*static_cast<const FIXTURE*>(n->data));
    list.clear();
    for (const FIXTURE& copy : day) {
      FIXTURE* f = fixture_manager->find_fixture(&copy);
      if (!f || f->is_played()) continue;
      f->home_goals = static_cast<uint8_t>(scores_() % 4);
      f->away_goals = static_cast<uint8_t>(scores_() % 3);
      f->home_half_time = f->away_half_time = 0;
      league->process_fixture(f, nullptr);
      ++matches_played;
    }
  }

  std::mt19937 scores_;
};
