/*
 * Checks days, club indexes and entrant lists as they come from a save file, and writes entrant
 * lists back. The readers fill locals first and hand the values over only after the tests have
 * passed. Both the single-index reader and the entrant reader rely on wc_read_club_indexes for the
 * club test.
 */
#include "comp/international/wc_zone_fields.h"

#include <vector>

#include "comp/league.h"
#include "database/database.h"

bool wc_read_day(std::FILE* f, int16_t& out, const char* source) {
  return wc_read_bounded<int16_t>(f, out, 0, 365, source, "an own day out of range");
}

bool wc_read_club_index(std::FILE* f, int32_t& out, const char* source) {
  return wc_read_club_indexes(f, &out, 1, false, source);
}

bool wc_read_club_indexes(std::FILE* f, int32_t* out, int count, bool national_only, const char* source) {
  if (count < 0) return false;
  std::vector<int32_t> ids(static_cast<std::size_t>(count));
  if (!f || (count > 0 && !read_fields(f, ids.data(), ids.size()))) {
    report_failure(source, __LINE__, "short club indexes", FailureKind::load_game);
    return false;
  }
  for (int32_t id : ids) {
    // -1 passes in either mode. With national_only off and 4000 clubs in the table, 3999 passes
    // and 4000 is refused.
    const bool sound = id == -1 || (national_only ? is_national_team_index(id) : id >= 0 && id < db_club_count);
    if (!sound) {
      report_failure(source, __LINE__, "an own club index names no team", FailureKind::load_game);
      return false;
    }
  }
  for (int i = 0; i < count; ++i) out[i] = ids[static_cast<std::size_t>(i)];
  return true;
}

int wc_load_league(LEAGUE& league, int flag, bool& own_fields_bad) {
  own_fields_bad = false;
  // The qualified name bypasses virtual dispatch: a plain load_from_disk would come back here
  // through WC_ZONE_LEAGUE's override without end.
  const int loaded = league.LEAGUE::load_from_disk(flag);
  return loaded == 1 && own_fields_bad ? 0 : loaded;
}

bool wc_read_entrants(std::FILE* f, std::vector<CLUB*>& out, int32_t least, int32_t most, const char* source) {
  int32_t count = 0;
  if (!wc_read_bounded<int32_t>(f, count, least, most, source, "an own entrant count out of range")) return false;
  // The count sizes the vector, so callers must pass a least that is not negative.
  std::vector<int32_t> ids(static_cast<std::size_t>(count));
  if (!wc_read_club_indexes(f, ids.data(), count, true, source)) return false;
  out.clear();
  for (int32_t id : ids) out.push_back(id < 0 ? nullptr : club_at(id));
  return true;
}

void wc_write_entrants(std::FILE* f, const std::vector<CLUB*>& list) {
  const auto count = static_cast<int32_t>(list.size());
  wc_write(f, count);
  for (const CLUB* team : list) wc_write(f, team ? team->id : int32_t{-1});
}
