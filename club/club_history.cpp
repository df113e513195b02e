// Club history lists.
#include "club/club_history.h"

#include <cstdio>
#include <cstring>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "database/club.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/language.h"
#include "platform/screen_manager.h"

namespace {
constexpr int CLUB_HISTORY_NAME_SIZE = 128;
}

std::vector<int32_t>& CLUB_HISTORY::calls() {
  static std::vector<int32_t> list;
  return list;
}

void CLUB_HISTORY::add_competition_result(const COMP* comp) {
  if (comp) calls().push_back(comp->record_id);
}

int find_current_league_entry(const CLUB* club, CLUB_LEAGUE_HISTORY_ENTRY* entry, int32_t* complete, COMP** stage) {
  if (stage) *stage = nullptr;
  if (!club) {
    report_failure("club_history", __LINE__);
    return 0;
  }
  COMP* comp = comp_object(club->division);
  if (!comp || !comp->stats) return 0;
  const COMP_STATS_TEAM* row = comp->stats->find_team(club);
  if (!row) return 0;
  if (entry) {
    entry->comp = club->division;
    entry->year = comp->year;
    entry->position = row->position;
    entry->games = row->games;
  }
  if (complete) *complete = comp->is_complete(1, 0) ? 1 : 0;
  if (stage) *stage = comp;
  return 1;
}

int has_written_history(const char* name) {
  if (!name || !*name || current_language > 1 || screen_manager.network) return 0;
  // A name from a loaded world names a file of the history folder, never one outside it.
  if (std::strpbrk(name, "/\\:") || std::strstr(name, "..")) return 0;
  char file[CLUB_HISTORY_NAME_SIZE];
  if (std::snprintf(file, sizeof file, "%s.his", name) >= static_cast<int>(sizeof file)) return 0;
  const char* path = make_path("KV3_HISTORY", file);
  return path && file_exists(path) ? 1 : 0;
}
