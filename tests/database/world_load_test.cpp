// Loading generated worlds: counts, spare records, seats, saving and loading again,
// old versions, bad links, short and hostile files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "database/clubs_jobs.h"
#include "database/db_files.h"
#include "database/db_links.h"
#include "platform/files.h"
#include "support/boxes.h"
#include "world_fixture.h"

namespace {

// Loads generated worlds through the WorldTest fixture and checks the database globals that
// result: counts, added records, mended links, and the error text of a refused load. Worlds are
// copies of the built one or are generated in the test's folder, so a test may damage its files
// freely. The index tests read index.dat into a DB_INDEX, alter it, write it back and load the
// same folder again. Fields of the packed records are read through a unary plus or a copy, because
// the test macros bind references.
std::vector<char> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(WorldTest, TinyWorldLoadsWithSparesSeatsAndVirtualPeople) {
  const std::string world = built_world(dir);
  ASSERT_EQ(load(world), 1) << database_load_error();
  EXPECT_EQ(db_nation_count, 3);
  EXPECT_EQ(db_nation_club_count, 6);
  // The national teams close the club table, two for each of the 3 nations, so they begin 6
  // records before its end.
  EXPECT_EQ(db_nation_clubs, db_clubs + db_club_count - 6);
  EXPECT_EQ(db_human_records, 16);
  EXPECT_EQ(db_extra_comp_records, 127);
  EXPECT_EQ(db_language, 0);
  // 148 generated people (17 of them physios), the 20000 empty people of base data, and
  // the 16 seats.
  EXPECT_EQ(db_staff_count, 148 + 20000 + 16);
  EXPECT_GE(db_staff_count - 20016, 100);
  EXPECT_EQ(db_non_player_count, 30 + 20000 + 16);
  EXPECT_EQ(db_comp_count, 5 + 127);
  // The nation competitions share the array of the others: they start at record 4 of the 5
  // generated ones, and the 127 spare records lie behind them.
  EXPECT_EQ(db_nation_comps, db_comps + 4);
  EXPECT_EQ(+db_common_names[0].text[0], 0);  // the blank common name
  // Links are positions in a table, so each id has to equal its record's index.
  for (int32_t i = 0; i < db_club_count; ++i) ASSERT_EQ(+db_clubs[i].id, i);
  for (int32_t i = 0; i < db_staff_count; ++i) ASSERT_EQ(+db_staff[i].id, i);
  // The 16 seats come last, so 17 back from the end is the last of the empty people. The same step
  // back finds its non-player record, because that table ends in the same 20000 and 16.
  const STAFF& empty = db_staff[db_staff_count - 17];
  EXPECT_EQ(+empty.person_type, PERSON_UNUSED);
  EXPECT_EQ(+empty.age, 1971);
  EXPECT_EQ(+empty.non_player_data, db_non_player_count - 17);
  const STAFF& seat = db_staff[db_staff_count - 1];
  EXPECT_EQ(+seat.seat_state, SEAT_FREE);
  EXPECT_EQ(+seat.first_name, db_first_name_count - 1);
  EXPECT_EQ(+db_first_names[seat.first_name].frequency, 1);
  EXPECT_EQ(+seat.preferences, db_staff_preference_count - 1);
  // The last competition is one of the 127 spares, which belongs to no nation.
  EXPECT_EQ(+db_comps[db_comp_count - 1].nation, NO_LINK);
  // Second national teams start with half the first team's reputation.
  for (int32_t n = 0; n < db_nation_count; ++n)
    EXPECT_EQ(+db_clubs[second_national_team_index(n)].reputation, db_clubs[first_national_team_index(n)].reputation / 2);
  // Follows two links at once, from the first person to his club and from there to its nation.
  EXPECT_STREQ(nation_of(club_of(&db_staff[0]))->name, "Ardenia");
}

TEST_F(WorldTest, SavedWorldLoadsWithoutNewRecordsAndSavesTheSame) {
  const std::string world = built_world(dir);
  ASSERT_EQ(load(world), 1);
  // The counts are copied because freeing the world resets the globals.
  const int32_t people = db_staff_count, comps = db_comp_count, names = db_first_name_count;
  const std::string saved = dir.path() + "/saved";
  std::filesystem::create_directories(saved);
  ASSERT_EQ(save_database_files(saved.c_str(), 1), 1);
  free_world_database();
  ASSERT_EQ(load(saved), 1) << database_load_error();
  // Equal counts show that the empty people, seats and spare competitions, already in the saved
  // files, were not added a second time.
  EXPECT_EQ(db_staff_count, people);
  EXPECT_EQ(db_comp_count, comps);
  EXPECT_EQ(db_first_name_count, names);
  EXPECT_EQ(db_index_flag, 1);
  const std::string again = dir.path() + "/again";
  std::filesystem::create_directories(again);
  ASSERT_EQ(save_database_files(again.c_str(), 1), 1);
  // The second save is compared with the first, not with the built world, whose files lack the
  // records that the first load added.
  for (const char* file : {"index.dat", "db_staff.dat", "db_clubs.dat", "db_nation_comps.dat"})
    EXPECT_EQ(file_bytes(saved + "/" + file), file_bytes(again + "/" + file)) << file;
}

TEST_F(WorldTest, OldVersionsLoadLikeTheCurrentOnes) {
  WorldgenOptions old;
  old.old_versions = true;
  const std::string current = built_world(dir, "current");
  const std::string older = make_world(dir, old, "old");
  ASSERT_EQ(load(current), 1);
  // Copies, not pointers: the arrays go when the first world is freed, and the second load fills
  // the same globals.
  const std::vector<STAFF> staff(db_staff, db_staff + db_staff_count);
  const std::vector<STAFF_PREFERENCES> prefs(db_staff_preferences, db_staff_preferences + 131);
  const std::vector<PLAYER> players(db_players, db_players + db_player_count);
  free_world_database();
  ASSERT_EQ(load(older), 1) << database_load_error();
  ASSERT_EQ(db_staff_count, static_cast<int32_t>(staff.size()));
  for (int32_t i = 0; i < 131; ++i) {
    SCOPED_TRACE(i);
    // Only the first 97 bytes are compared raw; the player, non-player and preferences links are
    // checked by value below.
    EXPECT_EQ(std::memcmp(&db_staff[i], &staff[static_cast<std::size_t>(i)], 97), 0);
    EXPECT_EQ(+db_staff[i].player_data, +staff[static_cast<std::size_t>(i)].player_data);
    EXPECT_EQ(+db_staff[i].non_player_data, +staff[static_cast<std::size_t>(i)].non_player_data);
    // Old people carry their preferences inside their own record, and splitting them off gives
    // person i preferences record i.
    EXPECT_EQ(+db_staff[i].preferences, i);
    EXPECT_EQ(std::memcmp(&db_staff_preferences[i], &prefs[static_cast<std::size_t>(i)], sizeof(STAFF_PREFERENCES)), 0);
  }
  // Reputations fit in the old one-byte fields of the generated players.
  EXPECT_EQ(std::memcmp(db_players, players.data(), players.size() * sizeof(PLAYER)), 0);
  // One record for each of the 148 generated people and 16 seats; the 20000 empty people add none.
  EXPECT_EQ(db_staff_preference_count, 148 + 16);
  EXPECT_EQ(+db_staff[db_staff_count - 1].preferences, db_staff_preference_count - 1);
}

TEST_F(WorldTest, LinksOutOfRangeBecomeNoneWithTheReport) {
  WorldgenOptions bad;
  bad.bad_link = true;
  const std::string world = make_world(dir, bad);
  // Bad links do not fail the load: it still gives 1, and the second argument lets the expected
  // box through.
  ASSERT_EQ(load(world, true), 1);
  // One box is expected for the whole load, although four links are checked as none below.
  ASSERT_EQ(load_boxes.size(), 1u);
  EXPECT_EQ(load_boxes[0].caption, "Error");
  // A backward search from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(load_boxes[0].text.rfind("v3.89 SDL dblinks.", 0), 0u) << load_boxes[0].text;
  EXPECT_EQ(+db_staff[147].player_data, NO_LINK);
  EXPECT_EQ(+db_stadiums[0].city, NO_LINK);
  EXPECT_EQ(+db_stadiums[0].near_stadium, NO_LINK);
  EXPECT_EQ(+db_clubs[0].previous_division, NO_LINK);
  EXPECT_EQ(+db_clubs[0].division, 0);  // the neighbouring link is untouched
}

TEST_F(WorldTest, ClubsHavePhysiosAndPlayersTheirFitnessValues) {
  const std::string world = built_world(dir);
  ASSERT_EQ(load(world), 1) << database_load_error();
  int with = 0, without = 0;
  // Stops short of the national teams, which stand at the end of the table.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    int physios = 0;
    for (std::size_t k = 0; k < sizeof db_clubs[c].physios / sizeof(LINK); ++k) {
      const LINK physio = db_clubs[c].physios[k];  // a packed field: copied, never bound
      // An empty slot is passed over without ending the loop, so physios need not fill the slots
      // from the front.
      if (physio == NO_LINK) continue;
      ++physios;
      const STAFF& s = db_staff[physio];
      // The tie must hold both ways: the club's slot names the person, and the person names the
      // club and the job.
      EXPECT_EQ(+s.club, c);
      EXPECT_EQ(+s.club_job, JOB_PHYSIO);
      // Asserted first because the next lines use the link as an index.
      ASSERT_NE(+s.non_player_data, NO_LINK);
      EXPECT_GE(+db_non_players[s.non_player_data].physiotherapy, 1);
      EXPECT_LE(+db_non_players[s.non_player_data].physiotherapy, 20);
    }
    // Both branches are int variables, so the conditional yields the variable itself and the
    // increment reaches it.
    ++(physios ? with : without);
  }
  // With no physio in the world the checks inside the loop would pass without running; the world
  // must hold clubs of both kinds.
  EXPECT_GT(with, 0);
  EXPECT_GT(without, 0);
  for (int32_t p = 0; p < db_player_count; ++p) {
    if (db_players[p].current_ability == 0) continue;   // the empty base-data records
    EXPECT_GE(db_players[p].injury_proneness, 1);
    EXPECT_LE(db_players[p].injury_proneness, 20);
    EXPECT_GE(db_players[p].natural_fitness, 1);
    EXPECT_LE(db_players[p].natural_fitness, 20);
  }
}

TEST_F(WorldTest, LinkAtTheCountIsNone) {
  const std::string world = built_world(dir);
  ASSERT_EQ(load(world), 1);
  // Valid links run from 0 to the count less one, so the count itself is the first value out of
  // range.
  db_stadiums[1].near_stadium = db_stadium_count;
  db_stadiums[2].near_stadium = -7;
  // The highest valid link, which has to survive unchanged.
  db_clubs[1].group = db_comp_count - 1;
  resolve_database_indexes(1);
  EXPECT_EQ(+db_stadiums[1].near_stadium, NO_LINK);
  EXPECT_EQ(+db_stadiums[2].near_stadium, NO_LINK);
  EXPECT_EQ(+db_clubs[1].group, db_comp_count - 1);
}

TEST_F(WorldTest, ShortTablesFailTheLoad) {
  for (int kind : {KIND_CLUBS, KIND_STAFF, KIND_NATION_COMPS}) {
    SCOPED_TRACE(kind);
    WorldgenOptions shortened;
    shortened.short_table = kind;
    // Each kind gets a folder of its own, so no case meets the files of the one before.
    const std::string world = make_world(dir, shortened, ("short" + std::to_string(kind)).c_str());
    EXPECT_EQ(load(world), 0);
    EXPECT_NE(std::string(database_load_error()).find("shorter"), std::string::npos);
  }
}

TEST_F(WorldTest, MissingHistoryTablesAreDropped) {
  const std::string world = built_world(dir);
  std::filesystem::remove(world + "/db_staff_history.dat");
  // A missing history table leaves an empty table and a good load, while the missing club table
  // below fails it.
  ASSERT_EQ(load(world), 1);
  EXPECT_EQ(db_staff_history_count, 0);
  std::filesystem::remove(world + "/db_clubs.dat");
  EXPECT_EQ(load(world), 0);
}

TEST_F(WorldTest, FreedWorldCanBeLoadedAgain) {
  const std::string world = built_world(dir);
  ASSERT_EQ(load(world), 1);
  const int32_t clubs = db_club_count;
  free_world_database();
  EXPECT_EQ(db_clubs, nullptr);
  EXPECT_EQ(db_staff_count, 0);
  // A loaded tiny world has language 0, so the unloaded state needs a different value, -1.
  EXPECT_EQ(db_language, -1);
  ASSERT_EQ(load(world), 1);
  EXPECT_EQ(db_club_count, clubs);
}

// Hostile index files: each is refused before anything is read or allocated.
TEST_F(WorldTest, HostileIndexFilesAreRefused) {
  const std::string world = built_world(dir);
  const std::string index_path = world + "/index.dat";
  DB_INDEX good;
  // The sound index stays in memory as the starting point for each case below.
  ASSERT_EQ(read_index_file(index_path.c_str(), good), 1);
  struct Case {
    const char* what;
    void (*spoil)(DB_INDEX&);
  } cases[] = {
      {"parent folder", [](DB_INDEX& i) { std::strcpy(i.entries[0].name, ".."); }},
      {"path in name", [](DB_INDEX& i) { std::strcpy(i.entries[0].name, "../db_continents.dat"); }},
      {"absolute name", [](DB_INDEX& i) { std::strcpy(i.entries[0].name, "/etc/passwd"); }},
      {"backslash", [](DB_INDEX& i) { std::strcpy(i.entries[0].name, "sub\\db_continents.dat"); }},
      {"drive", [](DB_INDEX& i) { std::strcpy(i.entries[0].name, "c:db_continents.dat"); }},
      {"unterminated", [](DB_INDEX& i) { std::memset(i.entries[0].name, 'a', TABLE_FILE_NAME_SIZE); }},
      {"bad kind", [](DB_INDEX& i) { i.entries[0].kind = 99; }},
      {"negative kind", [](DB_INDEX& i) { i.entries[0].kind = -3; }},
      {"kind twice", [](DB_INDEX& i) { i.entries[1].kind = i.entries[0].kind; }},
      {"negative count", [](DB_INDEX& i) { i.entries[0].count = -1; }},
      {"huge count", [](DB_INDEX& i) { i.entries[0].count = 0x7FFFFFFF; }},
      {"offset past end", [](DB_INDEX& i) { i.entries[0].offset = 1 << 30; }},
      {"negative offset", [](DB_INDEX& i) { i.entries[0].offset = -100; }},
      {"too many seats", [](DB_INDEX& i) { i.human_records = 17; }},
      {"negative seats", [](DB_INDEX& i) { i.human_records = -1; }},
      {"too many spare comps", [](DB_INDEX& i) { i.extra_comp_records = 128; }},
      {"more seats than people", [](DB_INDEX& i) {
         i.human_records = 16;
         // Cuts both tables that hold a record per seat to 3, fewer than the 16 seats claimed.
         for (TABLE_ENTRY& e : i.entries)
           if (e.kind == KIND_STAFF || e.kind == KIND_NON_PLAYERS) e.count = 3;
       }},
      {"club order of other size", [](DB_INDEX& i) {
         i.flag = 1;
         i.has_club_order = true;
         // Three entries cannot match the club table, which has 6 national teams alone.
         i.club_order.assign(3, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so that exactly one fault is present and the faults do not add
    // up.
    DB_INDEX spoilt = good;
    c.spoil(spoilt);
    ASSERT_EQ(write_index_file(index_path.c_str(), spoilt), 1);
    // No box is expected here, so one would fail the test; the refusal shows only in the result
    // and in the error text.
    EXPECT_EQ(load(world), 0);
    EXPECT_STRNE(database_load_error(), "");
  }
  // A club order whose count runs past the end of the file.
  DB_INDEX with_order = good;
  with_order.flag = 1;
  ASSERT_EQ(write_index_file(index_path.c_str(), with_order), 1);
  {
    // Mode "r+b" changes bytes in place without emptying the file.
    FILE* f = std::fopen(index_path.c_str(), "r+b");
    // The count of the club order lies at byte 8 + 1474 + 1 + 460 = 1943.
    std::fseek(f, 4 + 4 + 22 * 67 + 1 + 460, SEEK_SET);
    // 268435456 entries, far more than the file holds.
    const int32_t n = 0x10000000;
    std::fwrite(&n, 4, 1, f);
    // Closing writes the buffered bytes out, which has to happen before the load reads the file.
    std::fclose(f);
  }
  EXPECT_EQ(load(world), 0);
  // A short index.
  std::filesystem::resize_file(index_path, 100);
  EXPECT_EQ(load(world), 0);
}

// A table of a record version the readers do not take fails the load with its error line
// in a box, and the program goes on to load a good world.
TEST_F(WorldTest, UnreadableVersionsFailTheLoadAndTheGameGoesOn) {
  const std::string world = make_world(dir);
  const std::string index_path = world + "/index.dat";
  DB_INDEX good;
  ASSERT_EQ(read_index_file(index_path.c_str(), good), 1);
  auto set_version = [](DB_INDEX& index, int kind, int version) {
    // An unused slot has an empty name and is skipped, whatever its kind says.
    for (TABLE_ENTRY& e : index.entries)
      if (e.name[0] && e.kind == kind) e.version = version;
  };
  struct Case {
    int kind;
    int version;
    const char* table;
  } cases[] = {{KIND_STAFF_COMPS, 1, "Staff comps"}, {KIND_NATIONS, 1, "Nations"}, {KIND_CLUBS, 3, "Clubs"},
               {KIND_COLOURS, 0, "Colours"},         {KIND_STAFF, -1, "Staff"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    DB_INDEX spoilt = good;
    set_version(spoilt, c.kind, c.version);
    ASSERT_EQ(write_index_file(index_path.c_str(), spoilt), 1);
    // Unlike the damaged index files above, an unreadable version does raise a box, so boxes are
    // allowed and then checked.
    EXPECT_EQ(load(world, true), 0);
    ASSERT_EQ(load_boxes.size(), 1u);
    EXPECT_EQ(load_boxes[0].caption, "Error");
    EXPECT_EQ(load_boxes[0].text.rfind("v3.89 SDL dbfiles.cpp ", 0), 0u) << load_boxes[0].text;
    EXPECT_NE(load_boxes[0].text.find(c.table), std::string::npos) << load_boxes[0].text;
    EXPECT_EQ(db_clubs, nullptr);  // nothing was allocated
  }
  // Putting the sound index back shows that the five failed loads left nothing behind that spoils
  // a later one.
  ASSERT_EQ(write_index_file(index_path.c_str(), good), 1);
  EXPECT_EQ(load(world), 1);
}

// The old people carry their preferences: a preferences table beside them is refused before
// the split would meet it.
TEST_F(WorldTest, OldPeopleBesideAPreferencesTableFailTheLoad) {
  WorldgenOptions old;
  old.old_versions = true;
  const std::string world = make_world(dir, old);
  const std::string index_path = world + "/index.dat";
  DB_INDEX index;
  ASSERT_EQ(read_index_file(index_path.c_str(), index), 1);
  TABLE_ENTRY* free_slot = nullptr;
  // Takes the first slot with an empty name; the test on free_slot keeps later ones from replacing
  // it.
  for (TABLE_ENTRY& e : index.entries)
    if (!e.name[0] && !free_slot) free_slot = &e;
  ASSERT_NE(free_slot, nullptr);
  std::strcpy(free_slot->name, "db_staff_preferences.dat");
  free_slot->kind = KIND_STAFF_PREFERENCES;
  // No rows are claimed: the mere presence of the table beside old people is enough for the
  // refusal.
  free_slot->count = 0;
  free_slot->version = 1;
  ASSERT_EQ(write_index_file(index_path.c_str(), index), 1);
  EXPECT_EQ(load(world, true), 0);
  ASSERT_EQ(load_boxes.size(), 1u);
  EXPECT_NE(load_boxes[0].text.find("Staff table of version 1 beside a Staff preferences table"), std::string::npos)
      << load_boxes[0].text;
  // Emptying the name is enough to free the slot, though its kind and version stay set.
  free_slot->name[0] = 0;
  ASSERT_EQ(write_index_file(index_path.c_str(), index), 1);
  EXPECT_EQ(load(world), 1);
}

// The load clears its leftover in the game's temporary folder only.
TEST_F(WorldTest, TheLeftoverFileGoesFromTheTemporaryFolderOnly) {
  const std::string world = make_world(dir);
  const std::filesystem::path here = std::filesystem::current_path();
  // The working folder now holds the user's file, so a load that removed the bare name "duff.out"
  // would be caught.
  std::filesystem::current_path(dir.path());
  const std::filesystem::path temp = os_path(temp_folder());
  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // load.
  std::ofstream("duff.out") << "the user's";
  std::ofstream(temp / "duff.out") << "ours";
  const int loaded = load(world);
  // The outcomes are noted first and checked only after the working folder, which the whole
  // process shares, has been put back.
  const bool kept = std::filesystem::exists(dir.file("duff.out"));
  const bool cleared = !std::filesystem::exists(temp / "duff.out");
  std::filesystem::current_path(here);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(cleared);
}
