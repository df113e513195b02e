// Whole seasons in the test's own process, as the unattended season driver plays them:
// a new game of a built world with some nations selected, no human seat, every match a
// quick result of the engine, the day loop's three passes a day. The harness keeps the
// last table of every league edition it saw (so a season's final tables survive the
// season change), saves and reloads, and writes what it saw for review.
#pragma once
#include <gtest/gtest.h>

#include <strings.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/nation.h"
#include "game/day_loop.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_globals.h"
#include "game/load_game.h"
#include "game/save_game.h"
#include "match/match_day.h"
#include "platform/backend.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace season_harness {

// One league's table as it last stood in an edition.
struct TableRow {
  int32_t club;
  int played;
  int outcome;
};
struct LeagueEdition {
  int32_t record = -1;
  int16_t year = 0;
  int16_t match_rounds = 0;
  std::vector<TableRow> rows;
  bool stages_complete = true;  // every stage up to the last one built is finished
  int stages_built = 0;
};
using Editions = std::map<std::pair<int32_t, int16_t>, LeagueEdition>;

inline KV3_MATCH_ENGINE* (*engine_start)(FIXTURE*, int, int, LLIST*) = nullptr;

// Every match of the game a quick result: the match day's engine calls with the start
// asking for one.
inline void force_quick_results() {
  match_day_engine = engine_match_day_calls();
  engine_start = match_day_engine.start;
  match_day_engine.start = [](FIXTURE* copy, int, int live, LLIST* incidents) {
    return engine_start(copy, 1, live, incidents);
  };
}

inline void release_engine() { match_day_engine = {}; }

// The nations whose codes are listed become selected (the first the start nation); every
// other nation is out of play.
inline bool select_nations(const std::vector<std::string>& codes) {
  start_nation = -1;
  for (int32_t n = 0; n < db_nation_count; ++n)
    db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity & ~(NATION_SELECTED | NATION_BACKGROUND));
  for (const std::string& code : codes) {
    bool found = false;
    for (int32_t n = 0; n < db_nation_count && !found; ++n)
      if (strncasecmp(db_nations[n].abbreviation, code.c_str(), sizeof db_nations[n].abbreviation) == 0) {
        db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity | NATION_SELECTED);
        if (start_nation < 0) start_nation = n;
        found = true;
      }
    if (!found) return false;
  }
  return create_key_nation_table() != 0;
}

// The running top-level leagues of the nations in play.
inline std::vector<LEAGUE*> running_leagues() {
  std::vector<LEAGUE*> out;
  for (int32_t i = 0; running_competitions && i < running_competition_count; ++i) {
    auto* league = dynamic_cast<LEAGUE*>(running_competitions[i]);
    if (league && league->parent_stage == -1 && league->rows && league->team_count > 0) out.push_back(league);
  }
  return out;
}

inline void note_tables(Editions& editions) {
  for (LEAGUE* league : running_leagues()) {
    LeagueEdition e;
    e.record = league->record_id;
    e.year = league->year;
    e.match_rounds = league->match_rounds;
    for (int r = 0; r < league->team_count; ++r) {
      const TABLE_ROW& row = league->rows[r];
      e.rows.push_back({row.club, row.overall.played, row.outcome});
    }
    for (int32_t s = 0; league->stages && s <= league->last_stage && s < league->stage_capacity; ++s) {
      COMP* stage = league->stages[s];
      ++e.stages_built;
      e.stages_complete = e.stages_complete && stage && stage->is_complete(0, 1);
    }
    editions[{e.record, e.year}] = std::move(e);
  }
}

// A running game of the test: its folders, the data folder as the working folder, and
// the game freed afterwards.
class SeasonGame {
 public:
  SeasonGame() {
    select_backend(BackendKind::headless);
    previous_sink_ = message_box_sink();
    char here[4096];
    if (getcwd(here, sizeof here)) cwd_ = here;
    std::filesystem::create_directories(dir.file("temp"));
    std::filesystem::current_path(KV_DATA_BUILD);
    init_game("");
    destroy_game(0);
  }
  ~SeasonGame() {
    destroy_game(0);
    release_engine();
    shutdown_game();
    if (!cwd_.empty()) std::filesystem::current_path(cwd_);
    set_message_box_sink(previous_sink_);
  }
  SeasonGame(const SeasonGame&) = delete;
  SeasonGame& operator=(const SeasonGame&) = delete;

  // A new game of the world with the nations; extra is the world's own set-up change
  // before the game is made (none: as built).
  template <class Change>
  bool start(const std::string& world, const std::vector<std::string>& codes, int32_t seed, Change extra) {
    if (!load_world_database(world.c_str())) return false;
    extra();
    if (!select_nations(codes)) return false;
    seed_random(seed);
    game_id = seed;
    human_turns = false;
    force_quick_results();
    if (!create_new_game()) return false;
    day_loop_start(loop_);
    return true;
  }

  // Plays whole days until the date is reached, noting the tables after every day.
  void play_until(const DATE& end) {
    while (current_date.is_after(end) == false && !current_date.same_day_as(end)) {
      for (int slot = 0; slot < 3; ++slot) day_loop_pass(loop_);
      note_tables(editions);
    }
  }

  // Saves into the test's folder, frees the game and loads it back.
  bool save_to(const std::string& path) { return save_game_data(path.c_str(), SAVE_KIND_GAME) == 1; }
  // The save keeps no generator position: the generator starts from the seed, as in a
  // program that loads the save first.
  bool load_from(const std::string& path, int32_t seed) {
    destroy_game(0);
    seed_random(seed);
    force_quick_results();
    // The loop's own state between passes carries on as it was.
    return load_game_data(path.c_str()) == 1;
  }

  // A file for review in the folder the test was started in.
  std::string review_path(const std::string& name) const { return (cwd_.empty() ? "." : cwd_) + "/" + name; }

  Editions editions;
  TempDir dir;

 private:
  ScopedEnv prefs_{"KV3_PREFS", dir.path()};
  ScopedEnv temp_{"KV3_TEMP", dir.file("temp")};
  ScopedEnv headless_{"KV_HEADLESS", std::string("1")};
  ScopedEnv locale_{"LC_ALL", std::string("C")};
  DAY_LOOP_STATE loop_{};
  std::string cwd_;
  MessageBoxSink previous_sink_;
};

// The clubs of an edition's table.
inline std::set<int32_t> clubs_of(const LeagueEdition& e) {
  std::set<int32_t> out;
  for (const TableRow& r : e.rows) out.insert(r.club);
  return out;
}

inline std::string club_name(int32_t club) {
  const CLUB* c = club_at(club);
  return c ? c->long_name : "(none)";
}

// The tables and the winners of the competitions, for a reader.
inline void write_review(const std::string& path, const Editions& editions, const std::vector<int32_t>& cups) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return;
  for (const auto& [key, e] : editions) {
    const COMP_RECORD* rec = comp_at(e.record);
    std::fprintf(f, "%s %d (%d rounds%s)\n", rec ? rec->name : "?", e.year, e.match_rounds,
                 e.stages_built ? (e.stages_complete ? ", stages played" : ", stages open") : "");
    int p = 0;
    for (const TableRow& r : e.rows)
      std::fprintf(f, "  %2d %-32s %3d %4d\n", ++p, club_name(r.club).c_str(), r.played, r.outcome);
  }
  for (int32_t cup : cups) {
    for (int32_t i = 0; i < db_comp_history_count; ++i)
      if (db_comp_history[i].comp == cup && db_comp_history[i].season >= 2000) {
        const COMP_RECORD* rec = comp_at(cup);
        std::fprintf(f, "%s %d: %s, runners-up %s\n", rec ? rec->name : "?", +db_comp_history[i].season,
                     club_name(db_comp_history[i].clubs[0]).c_str(), club_name(db_comp_history[i].clubs[1]).c_str());
      }
  }
  std::fclose(f);
}

}  // namespace season_harness
