// Table records round-trip byte-exact, and old record versions convert.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "database/database.h"
#include "database/db_files.h"
#include "support/boxes.h"
#include "support/temp_dir.h"

namespace {

// Writes count records of a kind in a version and reads them back.
std::vector<uint8_t> round_trip(int kind, int version, const std::vector<uint8_t>& records, int record_size) {
  TempDir dir;
  const std::string path = dir.file("table.dat");
  // Only whole records count: three club records of 581 bytes are 1743 bytes and give 3, while a
  // partial record at the end would be dropped by the division.
  const int32_t count = static_cast<int32_t>(records.size() / static_cast<std::size_t>(record_size));
  FILE* f = std::fopen(path.c_str(), "wb");
  // EXPECT rather than ASSERT, because the ASSERT macros need a function that returns void.
  EXPECT_EQ(write_table_records(f, kind, version, count, records.data()), 1);
  std::fclose(f);
  // Filled with 0xEE so that bytes the reader never writes stand out in the comparison instead of
  // passing as zeros.
  std::vector<uint8_t> back(records.size(), 0xEE);
  f = std::fopen(path.c_str(), "rb");
  EXPECT_EQ(read_table_records(f, kind, version, count, back.data()), 1);
  std::fclose(f);
  return back;
}

// Byte i is seed + 7i + i/32, cut to eight bits: with seed 9, byte 40 is 9 + 280 + 1 = 290, stored
// as 34. Neighbouring bytes differ by 7 or 8, so a field that is shifted or swapped by the
// conversion changes the result.
std::vector<uint8_t> pattern(int size, int count, uint8_t seed) {
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size * count));
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 5));
  return bytes;
}

}  // namespace

TEST(TableRecords, EveryKindRoundTripsByteExact) {
  for (int kind = 0; kind < TABLE_KIND_COUNT; ++kind) {
    const TABLE_KIND_INFO* info = table_kind_info(kind);
    // A kind number without table information has no record size to test with and is passed over.
    if (!info) continue;
    SCOPED_TRACE(info->table_name);
    std::vector<uint8_t> records = pattern(info->record_size, 3, static_cast<uint8_t>(kind));
    if (kind == KIND_CLUBS || kind == KIND_NATION_CLUBS) {
      // A stored reputation of 0 loads as 1; keep it non-zero here.
      for (int r = 0; r < 3; ++r) records[static_cast<std::size_t>(r * 581 + 128)] |= 1;
    }
    // At the version the table information names, the stored layout must give back the very bytes
    // that went in.
    EXPECT_EQ(round_trip(kind, info->version, records, info->record_size), records);
  }
}

// The file ends one byte before the second of two records does, so the read must report 0 rather
// than accept the one complete record.
TEST(TableRecords, ShortTableIsNotRead) {
  TempDir dir;
  const std::string path = dir.file("short.dat");
  std::vector<uint8_t> bytes = pattern(sizeof(NATION), 2, 1);
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size() - 1, f);
  std::fclose(f);
  std::vector<NATION> nations(2);
  f = std::fopen(path.c_str(), "rb");
  EXPECT_EQ(read_table_records(f, KIND_NATIONS, 2, 2, nations.data()), 0);
  std::fclose(f);
}

TEST(TableRecords, ClubReputationOfOldAndCurrentVersions) {
  struct Case {
    int version;
    int16_t stored;  // the old version keeps it in one byte (stored / 500)
    int16_t loaded;
  } cases[] = {{1, 0, 500}, {1, 1500, 1500}, {2, 0, 1}, {2, 7, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version * 100000 + c.stored);
    CLUB club{};
    // Every byte starts non-zero, so the zeros expected below for version 1 can only come from the
    // conversion.
    std::memset(&club, 0x11, sizeof club);
    club.reputation = c.stored;
    TempDir dir;
    FILE* f = std::fopen(dir.file("c.dat").c_str(), "wb");
    ASSERT_EQ(write_table_records(f, KIND_CLUBS, c.version, 1, &club), 1);
    // Version 1 is four bytes shorter: two class bytes and the last byte are absent, and the
    // reputation takes one byte instead of two.
    EXPECT_EQ(std::ftell(f), c.version == 1 ? 577 : 581);
    std::fclose(f);
    CLUB back{};
    f = std::fopen(dir.file("c.dat").c_str(), "rb");
    ASSERT_EQ(read_table_records(f, KIND_CLUBS, c.version, 1, &back), 1);
    std::fclose(f);
    // The unary plus makes a temporary int. EXPECT_EQ takes its arguments by reference, which
    // cannot bind to a field of a packed record.
    EXPECT_EQ(+back.reputation, +c.loaded);
    if (c.version == 1) {
      // The class bytes and the last byte are new in version 2 and start at 0.
      EXPECT_EQ(+back.long_name_class, 0);
      EXPECT_EQ(+back.short_name_class, 0);
      EXPECT_EQ(+back.linked_club_flag, 0);
      EXPECT_EQ(std::memcmp(back.long_name, club.long_name, sizeof club.long_name), 0);
      // These 45 bytes run from the nation at offset 83 up to the reputation at 128. The next
      // comparison goes on at 130 and stops before the last byte, at 580, which has its own check.
      EXPECT_EQ(std::memcmp(&back.nation, &club.nation, 128 - 83), 0);
      EXPECT_EQ(std::memcmp(&back.status_level, &club.status_level, 580 - 130), 0);
    }
  }
}

TEST(TableRecords, OldPlayerNonPlayerAndCompetitionLayoutsConvert) {
  PLAYER player{};
  std::memset(&player, 0x05, sizeof player);
  // The reputations stay between 0 and 255, the range of one byte, and must survive a version 1
  // record that is three bytes shorter.
  player.home_reputation = 180;
  player.current_reputation = 7;
  player.world_reputation = 255;
  NON_PLAYER staff{};
  std::memset(&staff, 0x06, sizeof staff);
  staff.home_reputation = 200;
  staff.current_reputation = 1;
  staff.world_reputation = 0;
  COMP_RECORD comp{};
  std::memset(&comp, 0x07, sizeof comp);
  comp.name_class = 0;
  comp.short_name_class = 0;
  comp.reputation = 240;
  struct Case {
    int kind;
    void* record;
    int size, old_size;
  } cases[] = {{KIND_PLAYERS, &player, 70, 67}, {KIND_NON_PLAYERS, &staff, 68, 65},
               {KIND_CLUB_COMPS, &comp, 107, 104}, {KIND_NATION_COMPS, &comp, 107, 104}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(table_record_size(c.kind, 1), +c.old_size);
    std::vector<uint8_t> bytes(static_cast<const uint8_t*>(c.record), static_cast<const uint8_t*>(c.record) + c.size);
    // The size passed is that of the record in memory, not of the stored one, because the records
    // go in and come back in the current layout.
    EXPECT_EQ(round_trip(c.kind, 1, bytes, c.size), bytes);
  }
}

TEST(TableRecords, CitiesOfVersionOneReadAsVersionTwo) {
  std::vector<uint8_t> cities = pattern(sizeof(CITY), 2, 9);
  EXPECT_EQ(table_record_size(KIND_CITIES, 1), table_record_size(KIND_CITIES, 2));
  EXPECT_EQ(round_trip(KIND_CITIES, 1, cities, sizeof(CITY)), cities);
}

TEST(TableRecordsDeath, UnacceptedVersionsStopTheGame) {
  for (auto [kind, version] : {std::pair{KIND_STAFF_COMPS, 1}, std::pair{KIND_NATIONS, 1}, std::pair{KIND_CLUBS, 3}}) {
    // A size of 0 is how a caller can ask about a version without ending the process.
    EXPECT_EQ(table_record_size(kind, version), 0);
    // The statement runs in a child process, so the exit with code 255 does not end the test run.
    EXPECT_EXIT(
        {
          BoxRecorder boxes;
          NATION n;
          read_table_records(stdin, kind, version, 1, &n);
        },
        ::testing::ExitedWithCode(255), "");
  }
}

TEST(TableRecords, NationalTeamArithmetic) {
  // The tables are globals, so whatever an earlier test left is released first.
  free_world_database();
  allocate_table(db_nations, 3);
  db_nation_count = 3;
  allocate_table(db_clubs, 10);
  db_club_count = 10;  // 4 clubs, then 3 first and 3 second national teams
  for (int i = 0; i < 10; ++i) db_clubs[i].id = i;
  for (int i = 0; i < 3; ++i) db_nations[i].id = i;
  // The national teams fill the end of the club table: 10 - 2 * 3 = 4 is the first of them, and
  // the second teams start at 4 + 3 = 7, which puts nation 2 at 9.
  EXPECT_EQ(first_national_team_index(0), 4);
  EXPECT_EQ(second_national_team_index(2), 9);
  EXPECT_EQ(nation_national_team(&db_nations[1]), &db_clubs[5]);
  EXPECT_EQ(nation_second_team(&db_nations[1]), &db_clubs[8]);
  {
    BoxRecorder boxes;
    NATION stranger{};
    // Plain arithmetic would send nation 3 to club 7, which is another nation's second team, so
    // the id has to be checked against the nation count.
    stranger.id = 3;  // beyond the nation table
    EXPECT_EQ(nation_national_team(nullptr), nullptr);
    EXPECT_EQ(nation_second_team(&stranger), nullptr);
    EXPECT_EQ(boxes.count(), 2u);
    EXPECT_NE(boxes.texts()[0].find(" Database.cpp "), std::string::npos) << boxes.texts()[0];
  }
  EXPECT_FALSE(is_national_team(&db_clubs[3]));
  EXPECT_TRUE(is_national_team(&db_clubs[4]));
  EXPECT_TRUE(is_national_team(&db_clubs[9]));
  EXPECT_FALSE(is_national_team(nullptr));
  EXPECT_EQ(club_at(10), nullptr);
  EXPECT_EQ(club_at(-1), nullptr);
  STAFF person{};
  person.club = 42;
  EXPECT_EQ(club_of(&person), nullptr);  // a bad index gives none
  person.club = 2;
  EXPECT_EQ(club_of(&person), &db_clubs[2]);
  free_world_database();
  EXPECT_EQ(db_club_count, 0);
  EXPECT_EQ(db_language, -1);
  BoxRecorder boxes;
  // With no nations loaded even index 0 is out of range, and each call must show its own box.
  NATION first{};  // index 0, while no table is loaded
  EXPECT_EQ(nation_national_team(&first), nullptr);
  EXPECT_EQ(nation_second_team(&first), nullptr);
  EXPECT_EQ(boxes.count(), 2u);
}
