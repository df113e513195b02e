// The World Cup competitions' own fields from outside: byte 0 picks the class's reader
// from the table below, the rest is the file. The finals read their pot table (32 teams,
// each a national team or none, with their pot codes), the draw day and its year offset. A
// value out of range fails the load with a report, which returns here; what a reader
// accepts must lie within the ranges its class relies on. Each qualifying zone reads its
// exempt count, entrants and (Europe) its played group fixtures; the North and Central
// American zone its three exempt counts and 35 entries. A cup zone's refusal takes the cup
// files' road. The European championship's qualifying reads its played group fixtures,
// host count and play-off mark, its finals their seeding list.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "comp/cup_file.h"
#include "comp/international/wc_african_cup.h"
#include "comp/international/euro_champ.h"
#include "comp/international/euro_champ_qual.h"
#include "comp/international/wc_asia_league.h"
#include "comp/international/wc_concacaf_cup.h"
#include "comp/international/wc_europe_league.h"
#include "comp/international/wc_oceania_league.h"
#include "comp/international/wc_south_american_league.h"
#include "comp/international/world_cup.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

namespace {

void read_world_cup(std::FILE* f) {
  WORLD_CUP cup(2000, comp_at(idx::FIFA_WORLD_CUP));
  if (cup.load_own_fields(f) != 1) return;
  for (const WC_POT_ENTRY& p : cup.pots) {
    if (p.club != -1 && !is_national_team_index(p.club)) __builtin_trap();
    if (p.pot > WC_POT_LAST && p.pot != WC_POT_TAKEN) __builtin_trap();
  }
  if (cup.draw_day < 0 || cup.draw_day > 365 || cup.draw_year_offset != -1) __builtin_trap();
}

// A zone's accepted entrants are national teams (or none), at most `most`, and its exempt
// count at most three.
void check_zone(const WC_ZONE_LEAGUE& zone, std::size_t most) {
  if (zone.exempt > WC_ZONE_MAX_EXEMPT || zone.zone_entrants.size() > most) __builtin_trap();
  for (const CLUB* team : zone.zone_entrants)
    if (team && !is_national_team_index(team->id)) __builtin_trap();
}

// The zones are built for their 2004 editions: no fixed 2000 edition is set up first.
void read_europe(std::FILE* f) {
  WC_EUROPE_LEAGUE zone(2001, comp_at(idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION));
  if (zone.load_own_fields(f) != 1) return;
  if (zone.played.size() > static_cast<std::size_t>(WC_EUROPE_MAX_PLAYED)) __builtin_trap();
  for (const FIXTURE& fx : zone.played)
    if (fx.comp_id < 0 || fx.comp_id >= db_comp_count || fx.home_id < 0 || fx.home_id >= db_club_count ||
        fx.away_id < 0 || fx.away_id >= db_club_count)
      __builtin_trap();
  if (zone.zone_entrants.size() > static_cast<std::size_t>(WC_EUROPE_TEAMS)) __builtin_trap();
  for (const CLUB* team : zone.zone_entrants)
    if (team && !is_national_team_index(team->id)) __builtin_trap();
}

void read_south_america(std::FILE* f) {
  WC_SOUTH_AMERICAN_LEAGUE zone(2001, comp_at(idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION));
  if (zone.load_own_fields(f) == 1) check_zone(zone, 10);
}

void read_oceania(std::FILE* f) {
  WC_OCEANIA_LEAGUE zone(2001, comp_at(idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION));
  if (zone.load_own_fields(f) == 1) check_zone(zone, WC_OCEANIA_TEAMS);
}

void read_asia(std::FILE* f) {
  WC_ASIA_LEAGUE zone(2001, comp_at(idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION));
  if (zone.load_own_fields(f) == 1) check_zone(zone, WC_ASIA_ENTRANTS_MOST);
}

// A cup zone's refused fields take the cup files' load-failure road, which returns here.
void quiet_cup_failures() {
  static const bool quiet = [] {
    set_cup_load_failure([](const char*, int, const char*, FailureKind) {});
    return true;
  }();
  (void)quiet;
}

void check_entrants(const std::vector<CLUB*>& entrants) {
  for (const CLUB* team : entrants)
    if (team && !is_national_team_index(team->id)) __builtin_trap();
}

void read_africa(std::FILE* f) {
  quiet_cup_failures();
  WC_AFRICAN_CUP zone(2001, comp_at(idx::WORLD_CUP_AFRICAN_QUALIFYING_SECTION));
  if (zone.load_own_fields(f) != 1) return;
  if (zone.exempt > WC_ZONE_MAX_EXEMPT || zone.zone_entrants.size() > static_cast<std::size_t>(WC_AFRICAN_MAX_ENTRANTS))
    __builtin_trap();
  check_entrants(zone.zone_entrants);
}

// The North and Central American zone keeps exactly 35 entries, national teams or none,
// and exempt counts that add up.
void read_concacaf(std::FILE* f) {
  quiet_cup_failures();
  WC_CONCACAF_CUP zone(2001, comp_at(idx::WORLD_CUP_CONCACAF_QUALIFYING_SECTION));
  if (zone.load_own_fields(f) != 1) return;
  if (zone.exempt > WC_ZONE_MAX_EXEMPT || zone.exempt6 + zone.exempt7 != zone.exempt ||
      zone.zone_entrants.size() != static_cast<std::size_t>(WC_CONCACAF_ENTRANTS))
    __builtin_trap();
  check_entrants(zone.zone_entrants);
}

// The European qualifying's played fixtures name a competition and two clubs, its host
// count is one or two and its play-off mark a flag.
void read_euro_qualifying(std::FILE* f) {
  EURO_CHAMP_QUAL qual(2001, comp_at(idx::EUROPEAN_CHAMPIONSHIP_QUALIFYING));
  if (qual.load_own_fields(f) != 1) return;
  if (qual.played.size() > static_cast<std::size_t>(EURO_QUAL_MAX_PLAYED)) __builtin_trap();
  for (const FIXTURE& fx : qual.played)
    if (fx.comp_id < 0 || fx.comp_id >= db_comp_count || fx.home_id < 0 || fx.home_id >= db_club_count ||
        fx.away_id < 0 || fx.away_id >= db_club_count)
      __builtin_trap();
  if (qual.host_count < 1 || qual.host_count > 2 || qual.playoff_marks_done < 0 || qual.playoff_marks_done > 1)
    __builtin_trap();
}

// The European finals' seeding list: national teams (or none) in pots 0 to 3, a day of the
// year and no year offset.
void read_euro_finals(std::FILE* f) {
  EURO_CHAMP finals(2001, comp_at(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP));
  if (finals.load_own_fields(f) != 1) return;
  for (const WC_POT_ENTRY& s : finals.seeding)
    if ((s.club != -1 && !is_national_team_index(s.club)) || s.pot > EURO_POT_LAST) __builtin_trap();
  if (finals.seeding_day < 0 || finals.seeding_day > 365 || finals.seeding_year_offset != 0) __builtin_trap();
}

struct WC_FIELDS_READER {
  const char* name;
  void (*read)(std::FILE* f);
};
const WC_FIELDS_READER kReaders[] = {
    {"WORLD_CUP", read_world_cup},
    {"WC_EUROPE_LEAGUE", read_europe},
    {"WC_SOUTH_AMERICAN_LEAGUE", read_south_america},
    {"WC_OCEANIA_LEAGUE", read_oceania},
    {"WC_ASIA_LEAGUE", read_asia},
    {"WC_AFRICAN_CUP", read_africa},
    {"WC_CONCACAF_CUP", read_concacaf},
    {"EURO_CHAMP_QUAL", read_euro_qualifying},
    {"EURO_CHAMP", read_euro_finals},
};
constexpr std::size_t kReaderCount = sizeof kReaders / sizeof kReaders[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  if (size < 2) return 0;
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
  if (!f) return 0;
  kReaders[data[0] % kReaderCount].read(f);
  std::fclose(f);
  recorded_message_boxes().clear();
  return 0;
}
