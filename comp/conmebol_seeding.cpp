// The South American seeding: the table of places, the yearly choice of the Copa
// Libertadores entrants, the Copa Mercosur's clubs and the temp file.
#include "comp/conmebol_seeding.h"

#include <cstdio>
#include <cstdlib>

#include "comp/comp_file.h"
#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "state/game_globals.h"

// Starts out null, and the constructor does not set it, so whoever creates the object has to store
// it here.
CONMEBOL_SEEDING* conmebol_seeding = nullptr;

namespace {
constexpr const char* kSource = "conmebol_seeding";
// Written to a club's european_entry: the first for the cup holder, the second for clubs entered
// through their nation's places.
constexpr uint8_t kHolderCode = 1, kPlaceCode = 2;

// Mexico is matched by its own record, the others by their continent. The same test picks the
// nations of the table and the yearly candidates, so the two agree.
bool takes_nation(const NATION* nation) {
  return nation && (is_key_record(idx::MEXICO, nation->id) || is_key_record(idx::SOUTH_AMERICA, nation->continent));
}

// Enters a club that exists and has no place yet; whether it was entered.
bool enter(CLUB* club, uint8_t code) {
  // A european_comp of -1 means no place yet. A club already entered in some competition is
  // refused and left unchanged, which keeps a club that qualifies twice from being counted twice.
  if (!club || club->european_comp != -1) return false;
  club->european_comp = idx::SOUTH_AMERICAN_COPA_LIBERTADORES;
  club->european_entry = code;
  return true;
}

CLUB* last_placed(int32_t comp, int place) { return find_comp_history_club(comp_at(comp), place); }
}  // namespace

NATION* CONMEBOL_NATION::nation() const { return nation_at(nation_id); }

// 3 is the fallback for nations not named here, so this does not test whether a nation takes part;
// takes_nation does that.
uint8_t conmebol_places_of(const NATION* nation) {
  if (!nation) return 0;
  if (is_key_record(idx::BRAZIL, nation->id) || is_key_record(idx::ARGENTINA, nation->id)) return 4;
  if (is_key_record(idx::VENEZUELA, nation->id) || is_key_record(idx::MEXICO, nation->id)) return 1;
  return 3;
}

CONMEBOL_SEEDING::CONMEBOL_SEEDING() {
  // The table is built afresh when the file is absent or rejected. Both ways look nations up, so
  // the database must be loaded before the object is created.
  if (!load_from_disk()) build_table();
}

void CONMEBOL_SEEDING::build_table() {
  // A year of 0 differs from the current one, so the next non-daily update_season makes a
  // selection.
  season_year = 0;
  nation_count = 0;
  for (int32_t i = 0; i < db_nation_count && nation_count < CONMEBOL_NATIONS_MAX; ++i) {
    const NATION* nation = &db_nations[i];
    if (!takes_nation(nation)) continue;
    nations[nation_count++] = {nation->id, 0, conmebol_places_of(nation), 0};
  }
  stored_club_id = -1;
}

void CONMEBOL_SEEDING::set_stored_club(const CLUB* club) {
  // Null keeps the club stored earlier instead of clearing it.
  if (club) stored_club_id = club->id;
}

bool CONMEBOL_SEEDING::is_mercosur_club(const CLUB* club) {
  if (!club) return false;
  for (int32_t key : {idx::RIVER_PLATE, idx::BOCA_JUNIORS, idx::INDEPENDIENTE, idx::CLUBE_ATLETICO_MINEIRO, idx::SAN_LORENZO_DE_ALMAGRO,
                      idx::VELEZ_SARSFIELD, idx::CRUZEIRO_ESPORTE_CLUBE, idx::SAO_PAULO_FUTEBOL_CLUBE, idx::SOCIEDADE_ESPORTIVA_PALMEIRAS,
                      idx::SPORT_CLUB_CORINTHIANS_PAULISTA, idx::CLUBE_DE_REGATAS_FLAMENGO, idx::ROSARIO_CENTRAL,
                      idx::CLUBE_DE_REGATAS_VASCO_DA_GAMA, idx::COLO_COLO, idx::UNIV_DE_CHILE, idx::UNIV_CATOLICA, idx::PENAROL,
                      idx::NACIONAL_MONTEVIDEO, idx::OLIMPIA, idx::CERRO_PORTE_O})
    if (is_key_record(key, club->id)) return true;
  return false;
}

void CONMEBOL_SEEDING::update_season(int daily) {
  if (daily) return;
  const int year = current_date.get_year();
  if (year == season_year) return;
  // Marked before the selection, so a run without candidates is reported once and not repeated
  // that year. The year is also saved, so a reload does not select again.
  season_year = static_cast<int16_t>(year);
  std::vector<SEEDING_CANDIDATE> candidates = collect_seeding_candidates(takes_nation);
  if (candidates.empty()) {
    report_failure(kSource, __LINE__);
    return;
  }
  select_libertadores_entrants(candidates);
}

void CONMEBOL_SEEDING::select_libertadores_entrants(std::vector<SEEDING_CANDIDATE>& candidates) {
  // The holder goes first so that its entry costs its nation no place: a later attempt to enter it
  // by national place is refused and does not raise filled.
  if (!enter(last_placed(idx::SOUTH_AMERICAN_COPA_LIBERTADORES, 0), kHolderCode)) report_failure(kSource, __LINE__);
  for (int i = 0; i < nation_count && i < CONMEBOL_NATIONS_MAX; ++i) {
    const CONMEBOL_NATION& entry = nations[i];
    const int32_t nation_id = entry.nation_id;
    int filled = 0;
    // The cup gives one place at most, as its runner-up is tried only when the winner is refused.
    // If the winner is the holder, the runner-up goes in; if the stored club also won the
    // championship, it counts once, leaving filled at 3 and one of the 4 places to the loop below.
    if (is_key_record(idx::BRAZIL, nation_id)) {
      // The cup's finalists first, then the club the first division named, then the
      // championship's two finalists.
      if (enter(last_placed(idx::BRAZILIAN_CUP, 0), kPlaceCode) || enter(last_placed(idx::BRAZILIAN_CUP, 1), kPlaceCode))
        ++filled;
      if (stored_club_id != -1 && enter(club_at(stored_club_id), kPlaceCode)) ++filled;
      if (enter(last_placed(idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP, 0), kPlaceCode)) ++filled;
      if (enter(last_placed(idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP, 1), kPlaceCode)) ++filled;
    }
    // Every attempt uses a place, so a nation with too few clubs ends its turn.
    for (; filled < entry.places; ++filled) {
      SEEDING_CANDIDATE* c = find_seeding_candidate(candidates, nation_id, 1, true, false);
      if (c) enter(c->club, kPlaceCode);
    }
  }
}

bool CONMEBOL_SEEDING::save_to_disk() const {
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", CONMEBOL_SEEDING_FILE), "wb");
  if (!f) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::disk_io);
    return false;
  }
  // Count, entries, year and stored club are written in the order load_from_disk reads them, so a
  // change to one needs the same change in the other.
  const uint8_t count = nation_count <= CONMEBOL_NATIONS_MAX ? nation_count : CONMEBOL_NATIONS_MAX;
  CONMEBOL_NATION out[CONMEBOL_NATIONS_MAX];
  for (int i = 0; i < count; ++i) {
    out[i] = nations[i];
    out[i].nation_slot = 0;
  }
  const int16_t year = season_year;
  const int32_t stored = stored_club_id;
  bool ok = write_fields(f, &count) && write_fields(f, out, count) && write_fields(f, &year) &&
            write_fields(f, &stored);
  // Buffered data may fail to reach the disk only now. The flush stands first in the expression so
  // that it runs even after a failed write.
  ok = std::fflush(f) == 0 && ok;
  tracked_fclose(f);
  if (!ok) report_failure(kSource, __LINE__, nullptr, FailureKind::disk_space);
  return ok;
}

bool CONMEBOL_SEEDING::load_from_disk() {
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", CONMEBOL_SEEDING_FILE), "rb");
  if (!f) return false;
  // Read into locals: a file that fails leaves the object as it was.
  uint8_t count = 0;
  CONMEBOL_NATION in[CONMEBOL_NATIONS_MAX] = {};
  int16_t year = 0;
  int32_t stored = -1;
  // The count is checked before the entries are read, since a larger one would overrun the local
  // array.
  bool ok = read_fields(f, &count) && count <= CONMEBOL_NATIONS_MAX && read_fields(f, in, count) &&
            read_fields(f, &year);
  // A file of this form ends with the named club.
  if (ok && std::abs(int64_t{save_version_id}) >= CONMEBOL_VERSION_STORED_CLUB)
    ok = read_fields(f, &stored) && std::fgetc(f) == EOF;
  tracked_fclose(f);
  // The slot means nothing on disk: the file holds 0 there.
  for (int i = 0; ok && i < count; ++i) ok = nation_at(in[i].nation_id) != nullptr && in[i].nation_slot == 0;
  if (!ok) {
    report_failure(kSource, __LINE__, CONMEBOL_SEEDING_FILE, FailureKind::load_game);
    return false;
  }
  for (int i = 0; i < count; ++i) {
    nations[i] = in[i];
    nations[i].nation_slot = 0;
  }
  // Clears the entries past the count, so nothing from an earlier table remains there.
  for (int i = count; i < CONMEBOL_NATIONS_MAX; ++i) nations[i] = {};
  nation_count = count;
  season_year = year;
  stored_club_id = stored;
  return true;
}
