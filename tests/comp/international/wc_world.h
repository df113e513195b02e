// A small world of national teams for the World Cup tests: six continents, some forty
// nations each with its two national teams (no clubs), the finals and the six zones'
// records (no people and no news store), the host table with South Korea and Japan for 2002 and the 1998 finals won by
// France against Brazil. The competitions' registry is empty until a test fills it.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/host_country.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/date.h"
#include "platform/language.h"
#include "people/national_teams.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/boxes.h"

// The teams the zones handed to the finals (kind 6), in the order they came.
inline std::vector<int32_t> wc_handed_over(const COMP& finals) {
  std::vector<int32_t> out;
  for (int i = 0; i < finals.entrant_count; ++i)
    if (finals.entrants[i].status == 6) out.push_back(int32_t{finals.entrants[i].club});
  return out;
}

// A rewound file of an exempt byte and int32 words, as a zone's own fields begin.
inline std::FILE* wc_fields_file(int8_t exempt, const std::vector<int32_t>& words) {
  std::FILE* f = std::tmpfile();
  if (!f) return nullptr;
  std::fwrite(&exempt, 1, 1, f);
  if (!words.empty()) std::fwrite(words.data(), sizeof(int32_t), words.size(), f);
  std::rewind(f);
  return f;
}

// A zone's own fields saved and read back into the cleared zone: the same exempt count
// and entrants.
template <class Zone>
void wc_expect_own_fields_round_trip(Zone& zone) {
  const auto exempt = zone.exempt;
  const auto entrants = zone.zone_entrants;
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  zone.save_own_fields(f);
  std::rewind(f);
  zone.exempt = 0;
  zone.zone_entrants.clear();
  EXPECT_EQ(zone.load_own_fields(f), 1);
  std::fclose(f);
  EXPECT_EQ(+zone.exempt, +exempt);
  EXPECT_EQ(zone.zone_entrants, entrants);
}

// The bytes of a file, and the file of bytes.
inline std::FILE* wc_file_of(const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::tmpfile();
  if (f && !bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  if (f) std::rewind(f);
  return f;
}
template <class T>
void wc_put(std::vector<uint8_t>& out, T value) {
  const auto* p = reinterpret_cast<const uint8_t*>(&value);
  out.insert(out.end(), p, p + sizeof value);
}

class WcWorld : public ::testing::Test {
 protected:
  enum Continent { kEurope, kSouthAmerica, kOceania, kAsia, kAfrica, kNorthAmerica, kContinents };
  struct NationRow {
    const char* name;
    int continent;
    int16_t reputation;
    int32_t* global;
  };
  // Finals, then the zones (as their index globals name them), then the spare records.
  static constexpr int kFinals = 0, kEuropeZone = 1, kSouthAmericaZone = 2, kOceaniaZone = 3, kAsiaZone = 4,
                       kAfricaZone = 5, kConcacafZone = 6, kComps = 7;

  static const std::vector<NationRow>& nation_rows() {
    using namespace idx;
    static const std::vector<NationRow> rows = {
        {"France", kEurope, 9500, &FRANCE},          {"Brazil", kSouthAmerica, 9800, &BRAZIL},
        {"Italy", kEurope, 9300, &ITALY},            {"Spain", kEurope, 9000, &SPAIN},
        {"Argentina", kSouthAmerica, 9200, &ARGENTINA}, {"Romania", kEurope, 7600, &ROMANIA},
        {"Holland", kEurope, 8900, &HOLLAND},        {"Nigeria", kAfrica, 7400, &NIGERIA},
        {"South Africa", kAfrica, 6800, &SOUTH_AFRICA}, {"Cameroon", kAfrica, 7300, &CAMEROON},
        {"Tunisia", kAfrica, 6500, &TUNISIA},        {"Morocco", kAfrica, 6700, &MOROCCO},
        {"Mexico", kNorthAmerica, 7700, &MEXICO},    {"Jamaica", kNorthAmerica, 5600, &JAMAICA},
        {"United States", kNorthAmerica, 7500, &UNITED_STATES}, {"England", kEurope, 8800, &ENGLAND},
        {"Scotland", kEurope, 7000, &SCOTLAND},      {"Denmark", kEurope, 7900, &DENMARK},
        {"Bulgaria", kEurope, 6900, &BULGARIA},      {"Yugoslavia", kEurope, 7800, &YUGOSLAVIA},
        {"Norway", kEurope, 7350, &NORWAY},          {"Belgium", kEurope, 7650, &BELGIUM},
        {"Croatia", kEurope, 8000, &CROATIA},        {"Austria", kEurope, 6600, &AUSTRIA},
        {"Colombia", kSouthAmerica, 7450, &COLOMBIA}, {"Paraguay", kSouthAmerica, 7200, &PARAGUAY},
        {"Chile", kSouthAmerica, 7100, &CHILE},      {"South Korea", kAsia, 6400, &SOUTH_KOREA},
        {"Japan", kAsia, 6450, &JAPAN},              {"Saudi Arabia", kAsia, 6200, &SAUDI_ARABIA},
        {"Iran", kAsia, 6100, &IRAN},                {"China", kAsia, 5900, &CHINA},
        {"Iceland", kEurope, 5000, &ICELAND},        {"Hungary", kEurope, 5800, &HUNGARY},
        {"Germany", kEurope, 9100, &GERMANY},        {"Uruguay", kSouthAmerica, 7550, &URUGUAY},
        {"Australia", kOceania, 6000, &AUSTRALIA},   {"New Zealand", kOceania, 5200, &NEW_ZEALAND},
        {"Fiji", kOceania, 3000, &FIJI},             {"Qatar", kAsia, 5100, &QATAR},
        {"Wales", kEurope, 6300, &WALES},            {"Portugal", kEurope, 8600, &PORTUGAL},
    };
    return rows;
  }

  void SetUp() override {
    reset_index_globals();
    current_language = LANGUAGE_ENGLISH;
    current_date.set(100, 2000);
    seed_random(2002);
    start_nation = -1;
    allocate_table(db_continents, kContinents);
    db_continent_count = kContinents;
    const char* continents[] = {"Europe", "South America", "Oceania", "Asia", "Africa", "North America"};
    for (int i = 0; i < kContinents; ++i) {
      db_continents[i].id = i;
      copy_field(db_continents[i].name, sizeof db_continents[i].name, continents[i]);
    }
    idx::EUROPE = kEurope, idx::SOUTH_AMERICA = kSouthAmerica, idx::OCEANIA = kOceania, idx::ASIA = kAsia;
    idx::AFRICA = kAfrica, idx::NORTH_AMERICA = kNorthAmerica;

    build_nations(nation_rows());

    db_comp_count = kComps + SPARE_COMP_RECORDS;
    allocate_table(db_comps, db_comp_count);
    const char* comps[kComps] = {"FIFA World Cup",
                                 "World Cup European Qualifying Section",
                                 "World Cup South American Qualifying Section",
                                 "World Cup Oceania Qualifying Section",
                                 "World Cup Asian Qualifying Section",
                                 "World Cup African Qualifying Section",
                                 "World Cup CONCACAF Qualifying Section"};
    for (int i = 0; i < db_comp_count; ++i) {
      COMP_RECORD& r = db_comps[i];
      r.id = i;
      r.nation = r.continent = NO_LINK;
      r.colours[0] = r.colours[1] = NO_LINK;
      if (i >= kComps) continue;
      copy_field(r.name, sizeof r.name, comps[i]);
      copy_field(r.short_name, sizeof r.short_name, comps[i]);
      r.reputation = 20;
    }
    idx::FIFA_WORLD_CUP = kFinals;
    idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION = kEuropeZone;
    idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION = kSouthAmericaZone;
    idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION = kOceaniaZone;
    idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION = kAsiaZone;
    idx::WORLD_CUP_AFRICAN_QUALIFYING_SECTION = kAfricaZone;
    idx::WORLD_CUP_CONCACAF_QUALIFYING_SECTION = kConcacafZone;

    // The 1998 finals.
    allocate_table(db_comp_history, 1);
    db_comp_history_count = 1;
    db_comp_history[0] = {0, kFinals, 1998, {first_national_team_index(idx::FRANCE), first_national_team_index(idx::BRAZIL), first_national_team_index(idx::CROATIA), first_national_team_index(idx::HOLLAND)}};

    hosts_ = std::make_unique<HOST_COUNTRY>();
    set_finals_hosts(2002, idx::SOUTH_KOREA, idx::JAPAN);
    host_country = hosts_.get();

    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
  }

  void TearDown() override {
    running_competitions = nullptr;
    running_competition_count = 0;
    host_country = nullptr;
    hosts_.reset();
    free_world_database();
    reset_index_globals();
    current_date = DATE();
  }

  // The nations of the rows, each with its two national teams (first teams, then second
  // teams, in nation order), replacing any built before.
  void build_nations(const std::vector<NationRow>& rows) {
    const int n = static_cast<int>(rows.size());
    allocate_table(db_nations, n);
    db_nation_count = n;
    for (int i = 0; i < n; ++i) {
      NATION& nation = db_nations[i];
      nation.id = i;
      copy_field(nation.name, sizeof nation.name, rows[i].name);
      copy_field(nation.short_name, sizeof nation.short_name, rows[i].name);
      nation.continent = rows[i].continent;
      nation.reputation = rows[i].reputation;
      CLEAR_LINKS(nation.colours);
      CLEAR_LINKS(nation.linked_nations);
      nation.capital = nation.national_stadium = NO_LINK;
      *rows[i].global = i;
    }
    db_club_count = 2 * n;
    db_nation_club_count = 2 * n;
    allocate_table(db_clubs, db_club_count);
    db_nation_clubs = db_clubs;
    for (int i = 0; i < db_club_count; ++i) {
      CLUB& c = db_clubs[i];
      std::memset(&c, 0xFF, sizeof c);
      c.id = i;
      c.nation = i % n;
      const std::string name = std::string(rows[c.nation].name) + (i < n ? "" : " B");
      copy_field(c.long_name, sizeof c.long_name, name.c_str());
      copy_field(c.short_name, sizeof c.short_name, name.c_str());
      c.long_name_class = c.short_name_class = 0;
      c.division = c.previous_division = c.group = NO_LINK;
      c.stadium = c.second_stadium = NO_LINK;
      c.reputation = static_cast<int16_t>(i < n ? rows[c.nation].reputation : 1000);
      c.european_comp = -1;
      c.linked_club_flag = 0;
      c.status = 1;
    }
  }

  // The spare records from kComps on, named in order, with reputation 15, each pointed at
  // by its index global.
  void name_records(const char* const* names, int32_t* const* globals, int count) {
    for (int i = 0; i < count; ++i) {
      COMP_RECORD& r = db_comps[kComps + i];
      copy_field(r.name, sizeof r.name, names[i]);
      copy_field(r.short_name, sizeof r.short_name, names[i]);
      r.reputation = 15;
      *globals[i] = kComps + i;
    }
  }

  // The finals of the year get these hosts (-1 none) and no other entry.
  void set_finals_hosts(int year, int32_t host, int32_t cohost) { set_hosts(kFinals, year, host, cohost); }
  // The same for any competition record.
  void set_hosts(int32_t comp, int year, int32_t host, int32_t cohost) {
    auto& e = hosts_->entries;
    e.erase(std::remove_if(e.begin(), e.end(),
                           [&](const HOST_ENTRY& h) { return h.comp_id == comp && h.year == year; }),
            e.end());
    if (host < 0 && cohost < 0) return;
    HOST_ENTRY entry;
    std::memset(&entry, 0, sizeof entry);
    entry.comp_id = comp;
    entry.year = static_cast<uint16_t>(year);
    entry.bids[0] = {host, cohost};
    entry.bids[1] = entry.bids[2] = {-1, -1};
    entry.state = HOST_FIXED;
    entry.cycle = 4;
    e.push_back(entry);
  }
  // The last finals' winner (-1 no history).
  void set_holder(int32_t nation) {
    db_comp_history[0].comp = nation >= 0 ? kFinals : NO_LINK;
    db_comp_history[0].clubs[0] = nation >= 0 ? first_national_team_index(nation) : -1;
  }

  CLUB* team(int32_t nation) { return &db_clubs[first_national_team_index(nation)]; }

  // Appends nations of the continent, each with its two national teams, until it holds
  // `wanted`: named after the prefix and their id, the first teams' reputations falling by
  // 50 from 5000. The world's nations keep their ids and first teams.
  void add_continent_nations(int continent, int wanted, const char* prefix) {
    const int old_n = db_nation_count;
    int held = 0;
    for (int i = 0; i < old_n; ++i) held += db_nations[i].continent == continent ? 1 : 0;
    const int n = old_n + std::max(wanted - held, 0);
    std::vector<NATION> nations(db_nations, db_nations + old_n);
    std::vector<CLUB> firsts(db_clubs, db_clubs + old_n);
    nations.resize(static_cast<std::size_t>(n), nations[0]);
    firsts.resize(static_cast<std::size_t>(n), firsts[0]);
    for (int i = old_n; i < n; ++i) {
      const std::string name = std::string(prefix) + " " + std::to_string(i);
      NATION& nation = nations[static_cast<std::size_t>(i)];
      nation.id = i;
      copy_field(nation.name, sizeof nation.name, name.c_str());
      copy_field(nation.short_name, sizeof nation.short_name, name.c_str());
      nation.continent = continent;
      CLUB& c = firsts[static_cast<std::size_t>(i)];
      c.nation = i;
      copy_field(c.long_name, sizeof c.long_name, name.c_str());
      copy_field(c.short_name, sizeof c.short_name, name.c_str());
      c.reputation = static_cast<int16_t>(5000 - 50 * (i - old_n));
    }
    allocate_table(db_nations, n);
    std::memcpy(static_cast<void*>(db_nations), nations.data(), sizeof(NATION) * static_cast<std::size_t>(n));
    db_nation_count = n;
    db_club_count = db_nation_club_count = 2 * n;
    allocate_table(db_clubs, db_club_count);
    db_nation_clubs = db_clubs;
    for (int i = 0; i < db_club_count; ++i) {
      CLUB& c = db_clubs[i];
      std::memcpy(static_cast<void*>(&c), &firsts[static_cast<std::size_t>(i % n)], sizeof c);
      c.id = i;
      if (i >= n) c.reputation = 1000;
    }
  }

  // The national teams' store, with the seats (none taken) it asks after; freed by
  // free_national_teams.
  void make_national_teams() {
    allocate_table(db_staff, HUMAN_SEATS);
    db_staff_count = HUMAN_SEATS;
    for (int i = 0; i < HUMAN_SEATS; ++i) {
      STAFF& s = db_staff[i];
      s.id = i;
      s.club = s.national_team = s.player_data = s.preferences = s.non_player_data = NO_LINK;
    }
    national_teams = new NATIONAL_TEAMS();
  }
  void free_national_teams() {
    delete national_teams;
    national_teams = nullptr;
  }

  std::vector<COMP*> registry;
  std::unique_ptr<HOST_COUNTRY> hosts_;
};
