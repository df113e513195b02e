#include "club/hall_of_fame.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "database/database.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "text/format.h"

HALL_OF_FAME* hall_of_fame = nullptr;

HALL_OF_FAME::HALL_OF_FAME() : entries(new HALL_OF_FAME_ENTRY[HALL_OF_FAME_ENTRIES]()) {}

HALL_OF_FAME::~HALL_OF_FAME() { delete[] entries; }

// Its file joins with the hall-of-fame screens; until then there is nothing to write.
int HALL_OF_FAME::save_to_disk() { return 1; }

int HALL_OF_FAME::get_entry(int table, int place, HALL_OF_FAME_ENTRY* out) const {
  if (!out || table < 0 || table >= HALL_OF_FAME_TABLES || place < 0 || place >= HALL_OF_FAME_PLACES) return 0;
  std::memcpy(static_cast<void*>(out), &entries[table * HALL_OF_FAME_PLACES + place], sizeof *out);
  return 1;
}

// The file's format joins with the hall of fame's own file; until then no file is valid.
int HALL_OF_FAME::merge_file(const char* path, int check_only) {
  (void)path;
  (void)check_only;
  return 0;
}

int16_t is_hall_of_fame_file(const char* path) {
  return hall_of_fame && hall_of_fame->merge_file(path, 1) ? 1 : 2;
}

int HALL_OF_FAME::export_text(const char* path) const {
  FILE* f = path ? std::fopen(os_path(path).c_str(), "w") : nullptr;
  if (!f) return 0;
  bool ok = true;
  for (int t = 0; t < HALL_OF_FAME_TABLES && ok; ++t) {
    char title[60];
    hall_of_fame_title(t, title, sizeof title, 0);
    ok = std::fprintf(f, "%s\n", title) >= 0;
    for (int i = 0; i < HALL_OF_FAME_PLACES && ok; ++i) {
      const HALL_OF_FAME_ENTRY& e = entries[t * HALL_OF_FAME_PLACES + i];
      if (e.score == 0) break;
      char name[sizeof e.name + 1] = {}, team[sizeof e.team + 1] = {};
      std::memcpy(name, e.name, sizeof e.name);
      std::memcpy(team, e.team, sizeof e.team);
      ok = std::fprintf(f, "%3d  %-49s %-49s %u\n", i + 1, name, team, static_cast<unsigned>(e.score)) >= 0;
    }
    if (ok) ok = std::fprintf(f, "\n") >= 0;
  }
  return std::fclose(f) == 0 && ok ? 1 : 0;
}

namespace {
struct HALL_OF_FAME_TITLE {
  const char* long_title;
  const char* short_title;
};
// ldb-templates
const HALL_OF_FAME_TITLE kTitles[HALL_OF_FAME_TABLES] = {
    {"January - December", "Jan - Dec"},
    {"Argentinian League", "Argentina<%s - COMMENT - hall of fame menu>"},
    {"Australian League", "Australia<%s - COMMENT - hall of fame menu>"},
    {"Belgian League", "Belgium<%s - COMMENT - hall of fame menu>"},
    {"Brazilian League", "Brazil<%s - COMMENT - hall of fame menu>"},
    {"Croatian League", "Croatia<%s - COMMENT - hall of fame menu>"},
    {"Danish League", "Denmark<%s - COMMENT - hall of fame menu>"},
    {"English League", "England<%s - COMMENT - hall of fame menu>"},
    {"Finnish League", "Finland<%s - COMMENT - hall of fame menu>"},
    {"French League", "France<%s - COMMENT - hall of fame menu>"},
    {"German League", "Germany<%s - COMMENT - hall of fame menu>"},
    {"Greek League", "Greece<%s - COMMENT - hall of fame menu>"},
    {"Dutch League", "Holland<%s - COMMENT - hall of fame menu>"},
    {"Irish League", "Republic Of Ireland<%s - COMMENT - hall of fame menu>"},
    {"Italian League", "Italy<%s - COMMENT - hall of fame menu>"},
    {"Japanese League", "Japan<%s - COMMENT - hall of fame menu>"},
    {"Northern Irish League", "Northern Ireland<%s - COMMENT - hall of fame menu>"},
    {"Norwegian League", "Norway<%s - COMMENT - hall of fame menu>"},
    {"Polish League", "Poland<%s - COMMENT - hall of fame menu>"},
    {"Portuguese League", "Portugal<%s - COMMENT - hall of fame menu>"},
    {"Russian League", "Russia<%s - COMMENT - hall of fame menu>"},
    {"Scottish League", "Scotland<%s - COMMENT - hall of fame menu>"},
    {"Spanish League", "Spain<%s - COMMENT - hall of fame menu>"},
    {"Swedish League", "Sweden<%s - COMMENT - hall of fame menu>"},
    {"Turkish League", "Turkey<%s - COMMENT - hall of fame menu>"},
    {"United States League", "United States<%s - COMMENT - hall of fame menu>"},
    {"Welsh League", "Wales<%s - COMMENT - hall of fame menu>"},
};
}  // namespace

int hall_of_fame_title(int table, char* buffer, int length, int short_form) {
  if (!buffer || length < 50 || table < 0 || table >= HALL_OF_FAME_TABLES) {
    report_failure("hall_of_fame", __LINE__);
    return 0;
  }
  // The short titles' only argument is the empty text: the comment tells translators
  // the menu word from the nation's name.
  format_text(buffer, static_cast<std::size_t>(length),
              short_form ? kTitles[table].short_title : kTitles[table].long_title, "");
  return 1;
}

const int* hall_of_fame_menu_order(int short_form) {
  (void)short_form;
  // The overall table first, then the nations' tables, already in the order of their names.
  static const int kOrder[HALL_OF_FAME_TABLES] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                  14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
  return kOrder;
}

// Only the human managers' scores are considered.
int HALL_OF_FAME::offer_year_score(const STAFF* person, uint32_t score) {
  if (!person || !is_seat_index(person->id)) return 0;
  offers.push_back({person->id, -1, score});
  return 1;
}

int HALL_OF_FAME::offer_league_score(const STAFF* person, int32_t nation, uint32_t score) {
  if (!person || !is_seat_index(person->id)) return 0;
  offers.push_back({person->id, nation, score});
  return 1;
}
