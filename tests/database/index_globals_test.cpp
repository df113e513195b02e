/*
 * Checks the tables that tie English record names to the idx globals, the matchers that write
 * those globals, and the fill that runs over a whole world and reports what is missing. FakeWorld
 * holds plain lists of names and hands them to fill_index_globals through the callbacks of an
 * IndexSource. A global holds the index of the matching record, or -1 when there is none. The
 * globals are shared by the whole program, so the fixture resets them before each of its tests,
 * and loops over cases reset them again. BoxRecorder and LoadBoxes catch the reports, since an
 * unexpected box fails a test.
 */
#include "database/index_globals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "support/boxes.h"
#include "world_fixture.h"

namespace {

// A kind left out here would get no records in world_of_every_key, and its checked keys would then
// be reported as missing.
constexpr IndexKind kAllKinds[] = {IndexKind::colour,    IndexKind::nation, IndexKind::competition,
                                   IndexKind::continent, IndexKind::award,  IndexKind::club};

// A world whose records of each kind are named by the given English names, in order.
struct FakeWorld {
  // Indexed by the value of the kind; a name's position in its list is its record index.
  std::vector<std::string> names[INDEX_KIND_COUNT];
  // Empty unless a test fills it, so every nation plays by default.
  std::set<int32_t> inactive_nations;

  std::vector<std::string>& of(IndexKind kind) { return names[static_cast<int>(kind)]; }

  // The callbacks hold this object's address and return pointers into its strings, so the world
  // must outlive the source and its names must not change during a fill.
  IndexSource source() const {
    IndexSource s;
    s.count = [this](IndexKind kind) {
      return static_cast<int32_t>(names[static_cast<int>(kind)].size());
    };
    s.english_name = [this](IndexKind kind, int32_t i) {
      return names[static_cast<int>(kind)][i].c_str();
    };
    s.nation_active = [this](int32_t nation) { return inactive_nations.count(nation) == 0; };
    return s;
  }
};

// One record per English name of every key, built from the tables themselves, less the
// names dropped.
FakeWorld world_of_every_key(const std::set<std::string>& dropped = {}) {
  // A key with several names gets a record for each, and a name shared by two keys is added twice.
  // Dropping a name removes it for every key but leaves a key's other names, so a key goes missing
  // only when all its names are dropped. The comparison is exact, so a dropped name must be
  // spelled in the table's own case.
  FakeWorld w;
  for (IndexKind kind : kAllKinds)
    for_each_index_key(kind, [&](const IndexKey& key) {
      for (const char* name : key.names)
        if (name && !dropped.count(name)) w.of(kind).push_back(name);
    });
  return w;
}

// Accepts a non-empty run of capitals, digits and underscores, the form the reports print.
bool is_key_text(const char* key) {
  if (!*key) return false;
  for (const char* c = key; *c; ++c)
    if (!((*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_')) return false;
  return true;
}

class IndexGlobals : public ::testing::Test {
 protected:
  // Sets every global to -1, so that an index left by an earlier test cannot pass for a match.
  void SetUp() override { reset_index_globals(); }
};

}  // namespace

TEST(IndexKeyTables, CountsOfKeysAndNames) {
  struct Row {
    IndexKind kind;
    // Unchecked keys are never reported when missing; bound keys are tied to a nation, whose state
    // decides what a missing record leads to.
    std::size_t keys, names, unchecked, bound;
  };
  const Row rows[] = {
      {IndexKind::colour, 28, 28, 1, 0},        {IndexKind::nation, 204, 211, 0, 0},
      {IndexKind::competition, 263, 305, 0, 4}, {IndexKind::continent, 6, 6, 0, 0},
      {IndexKind::award, 376, 404, 0, 3},       {IndexKind::club, 284, 322, 2, 0},
  };
  // Gathered across all kinds, so a global or key text used twice, even by two different kinds,
  // makes the set smaller than the 1161 keys.
  std::set<const int32_t*> globals;
  std::set<std::string> keys;
  for (const Row& r : rows) {
    std::size_t names = 0, unchecked = 0, bound = 0;
    for (const IndexKey& key : index_keys(r.kind)) {
      EXPECT_EQ(key.kind, r.kind) << key.key;
      EXPECT_TRUE(is_key_text(key.key)) << key.key;
      // The first name is required; the remaining slots may be null, and the count below skips
      // those.
      ASSERT_NE(key.names[0], nullptr) << key.key;
      for (const char* n : key.names) names += n != nullptr;
      unchecked += !key.checked;
      bound += key.bound_nation != nullptr;
      globals.insert(key.global);
      keys.insert(key.key);
    }
    EXPECT_EQ(index_keys(r.kind).size(), r.keys) << static_cast<int>(r.kind);
    EXPECT_EQ(names, r.names) << static_cast<int>(r.kind);
    EXPECT_EQ(unchecked, r.unchecked) << static_cast<int>(r.kind);
    EXPECT_EQ(bound, r.bound) << static_cast<int>(r.kind);
  }
  // The key counts of the rows add up to this: 28 + 204 + 263 + 6 + 376 + 284 = 1161.
  EXPECT_EQ(globals.size(), 1161u) << "one global per key";
  EXPECT_EQ(keys.size(), 1161u);
  // The fixed ends of the check order.
  EXPECT_STREQ(index_keys(IndexKind::nation).front().key, "AFGHANISTAN");
  // The nation table is not in alphabetical order at its end, so sorting it would change the order
  // of the reports.
  EXPECT_STREQ(index_keys(IndexKind::nation).back().key, "NEW_CALEDONIA");
  EXPECT_STREQ(index_keys(IndexKind::competition).back().key, "CONFEDERATIONS_CUP");
  EXPECT_STREQ(index_keys(IndexKind::award).front().key, "FIFA_WORLD_PLAYER_OF_THE_YEAR");
  EXPECT_STREQ(index_keys(IndexKind::continent).back().key, "SOUTH_AMERICA");
  EXPECT_EQ(index_keys(IndexKind::club).front().global, &idx::MLS_ALL_STARS_EAST);
}

// The globals live in their own scope; their keys, and so the missing-record reports, stay
// the bare names.
TEST(IndexKeyTables, ScopedGlobalsKeepTheirBareKeys) {
  struct Row {
    IndexKind kind;
    const int32_t* global;
    const char* key;
  };
  const Row rows[] = {
      {IndexKind::competition, &idx::UEFA_CUP, "UEFA_CUP"},
      {IndexKind::competition, &idx::WORLD_CLUB_CUP, "WORLD_CLUB_CUP"},
      {IndexKind::nation, &idx::ENGLAND, "ENGLAND"},
      {IndexKind::colour, &idx::COLOUR_BLACK, "COLOUR_BLACK"},
  };
  for (const Row& r : rows) {
    const IndexKey* found = nullptr;
    // The key is looked up by the address of its global, so the test does not depend on the text
    // it is about to compare.
    for (const IndexKey& key : index_keys(r.kind))
      if (key.global == r.global) found = &key;
    ASSERT_NE(found, nullptr) << r.key;
    EXPECT_STREQ(found->key, r.key);
    // Catches the box that the next call raises; the text of the report is then read from
    // scratch_text.
    BoxRecorder boxes;
    report_missing_index(found->key);
    EXPECT_EQ(std::string(scratch_text), std::string("Unable to find the ") + r.key + " index");
  }
}

TEST(IndexKeyTables, NationBoundKeysNameTheirNations) {
  struct Row {
    IndexKind kind;
    const char* key;
    const int32_t* nation;
  };
  // These are all the bound keys: four competitions and three awards, as in the bound column of
  // the counts above.
  const Row rows[] = {
      {IndexKind::competition, "ITALIAN_SERIE_C1_SUPER_CUP", &idx::ITALY},
      {IndexKind::competition, "GREEK_SUPER_CUP", &idx::GREECE},
      {IndexKind::competition, "CROATIAN_SUPER_CUP", &idx::CROATIA},
      {IndexKind::competition, "POLISH_SUPER_CUP", &idx::POLAND},
      {IndexKind::award, "IRISH_LEAGUE_GOLDEN_BOOT", &idx::REPUBLIC_OF_IRELAND},
      {IndexKind::award, "IRISH_LEAGUE_BRONZE_BOOT", &idx::REPUBLIC_OF_IRELAND},
      {IndexKind::award, "BELGIAN_SECOND_DIVISION_YOUNG_PLAYER_OF_THE_YEAR", &idx::BELGIUM},
  };
  for (const Row& r : rows) {
    bool found = false;
    for (const IndexKey& key : index_keys(r.kind))
      if (std::strcmp(key.key, r.key) == 0) {
        found = true;
        EXPECT_EQ(key.bound_nation, r.nation) << r.key;
      }
    // Without this check a renamed key would never reach the comparison, and the row would pass
    // unnoticed.
    EXPECT_TRUE(found) << r.key;
  }
}

TEST_F(IndexGlobals, MatchersFoldOnlyAToZAndCompareWholeNames) {
  struct Case {
    void (*match)(const char*, int32_t);
    const char* name;
    const int32_t* global;
    bool sets;
  };
  // The octal escapes are single-byte accented letters. Folding covers A to Z only, so a name with
  // its small accented letters matches whatever the case of the rest, while the capital forms,
  // \303 for \343 or \334 for \374, do not. Spaces count too: a trailing one prevents a match, and
  // one Belgian name needs its double space.
  const Case cases[] = {
      {match_nation_index, "England", &idx::ENGLAND, true},
      {match_nation_index, "ENGLAND", &idx::ENGLAND, true},
      {match_nation_index, "eNgLaNd", &idx::ENGLAND, true},
      {match_nation_index, "England ", &idx::ENGLAND, false},
      {match_nation_index, "", &idx::ENGLAND, false},
      {match_nation_index, "S\343o Tom\351 & Principe", &idx::SAO_TOME___PRINCIPE, true},
      {match_nation_index, "S\343O TOM\351 & PRINCIPE", &idx::SAO_TOME___PRINCIPE, true},
      {match_nation_index, "S\303O TOM\311 & PRINCIPE", &idx::SAO_TOME___PRINCIPE, false},
      {match_nation_index, "Samoa", &idx::WESTERN_SAMOA, true},
      {match_comp_index, "Intercontinental Cup", &idx::WORLD_CLUB_CUP, true},
      {match_comp_index, "DUTCH PREMIER DIVISION", &idx::DUTCH_KPN_TELECOMPETITION, true},
      {match_comp_index, "Belgian Fourth Division A", &idx::BELGIAN_FOURTH_DIVISION_A, false},
      {match_comp_index, "Belgian Fourth Division  A", &idx::BELGIAN_FOURTH_DIVISION_A, true},
      {match_award_index, "australian top goalscorer", &idx::AUSTRALIAN_NSL_TOP_GOALSCORER, true},
      {match_award_index, "Australian NSL Leading Goalscorer", &idx::AUSTRALIAN_NSL_TOP_GOALSCORER,
       true},
      {match_award_index, "croatian second division team of the week",
       &idx::CROATIAN_A2A_DIVISION_TEAM_OF_THE_WEEK, true},
      {match_award_index, "croatian second division b team of the week",
       &idx::CROATIAN_A2B_DIVISION_TEAM_OF_THE_WEEK, true},
      {match_club_index, "TSV 1860 M\374nchen", &idx::TSV_MUNCHEN_1860, true},
      {match_club_index, "TSV 1860 M\334nchen", &idx::TSV_MUNCHEN_1860, false},
      {match_club_index, "San Jose Earthquakes", &idx::SAN_JOSE_CLASH, true},
      {match_club_index, "Borussia Mgladbach", &idx::BORUSSIA_M_GLADBACH, true},
      {match_club_index, "Liverpool", &idx::LIVERPOOL, true},
      {match_colour_index, "BLACK", &idx::COLOUR_BLACK, true},
      {match_continent_index, "north america", &idx::NORTH_AMERICA, true},
  };
  // Each case gets its own index, starting above 0, so a value that was not written by this very
  // call shows up. A case that must not match expects the -1 of the reset.
  int32_t index = 10;
  for (const Case& c : cases) {
    reset_index_globals();
    c.match(c.name, index);
    EXPECT_EQ(*c.global, c.sets ? index : -1) << c.name;
    ++index;
  }
}

// A matcher has to go through the whole table and not stop at its first hit, because one name may
// belong to two keys, such as a group and the division it stands for.
TEST_F(IndexGlobals, OneNameSetsTwoGlobals) {
  struct Case {
    void (*match)(const char*, int32_t);
    const char* name;
    const int32_t* first;
    const int32_t* second;
  };
  const Case cases[] = {
      {match_comp_index, "Belgian Third Division A", &idx::BELGIAN_THIRD_DIVISION_A,
       &idx::BELGIAN_THIRD_DIVISION},
      {match_comp_index, "Swedish Second Division North", &idx::SWEDISH_SECOND_DIVISION_NORTH,
       &idx::SWEDISH_SECOND_DIVISION},
      {match_comp_index, "Portuguese Second Division B North", &idx::PORTUGUESE_SECOND_DIVISION_B_NORTH,
       &idx::PORTUGUESE_SECOND_DIVISION_B},
      {match_comp_index, "croatian first division", &idx::CROATIAN_FIRST_DIVISION,
       &idx::CROATIAN_A1_DIVISION},
      {match_comp_index, "Croatian A1 Division", &idx::CROATIAN_FIRST_DIVISION, &idx::CROATIAN_A1_DIVISION},
  };
  for (const Case& c : cases) {
    reset_index_globals();
    c.match(c.name, 77);
    EXPECT_EQ(*c.first, 77) << c.name;
    EXPECT_EQ(*c.second, 77) << c.name;
  }
}

TEST_F(IndexGlobals, ALaterMatchOverwrites) {
  // Both names belong to one key, so the second call replaces 40 with 41.
  match_nation_index("Kampuchea", 40);
  match_nation_index("Cambodia", 41);
  EXPECT_EQ(idx::KAMPUCHEA, 41);

  match_comp_index("Belgian Third Division", 5);
  // The name of group A belongs to both keys, so 9 replaces the 5 in the division and also sets
  // the group. The plain name afterwards moves only the division to 12 and leaves the group at 9.
  match_comp_index("Belgian Third Division A", 9);
  EXPECT_EQ(idx::BELGIAN_THIRD_DIVISION, 9);
  EXPECT_EQ(idx::BELGIAN_THIRD_DIVISION_A, 9);
  match_comp_index("Belgian Third Division", 12);
  EXPECT_EQ(idx::BELGIAN_THIRD_DIVISION, 12);
  EXPECT_EQ(idx::BELGIAN_THIRD_DIVISION_A, 9);

  match_colour_index("Black", 0);
  // With two records of the same name the later one wins, so the order of the records decides the
  // index.
  match_colour_index("Black", 3);
  EXPECT_EQ(idx::COLOUR_BLACK, 3);
}

TEST_F(IndexGlobals, EveryKeyIsFoundInAWorldOfEveryKeyWithoutReport) {
  const FakeWorld world = world_of_every_key();
  EXPECT_EQ(fill_index_globals(world.source()), 1);  // any box fails the test
  for (IndexKind kind : kAllKinds) {
    const auto& names = world.names[static_cast<int>(kind)];
    for (const IndexKey& key : index_keys(kind)) {
      // This has to stop the test on failure, because the global is used as a subscript a few
      // lines down.
      ASSERT_NE(*key.global, -1) << key.key;
      ASSERT_LT(static_cast<std::size_t>(*key.global), names.size());
      // The record it names carries one of the key's names.
      bool listed = false;
      // Any of the key's names will do: when several records match, the last one wins, and it need
      // not carry the first name.
      for (const char* n : key.names) listed = listed || (n && names[*key.global] == n);
      EXPECT_TRUE(listed) << key.key << " -> " << names[*key.global];
    }
  }
}

TEST_F(IndexGlobals, ExactlyTheMissingKeysAreReportedInCheckOrder) {
  // Ten names are dropped but six keys are reported. Kampuchea and Cambodia are two names of one
  // key, two of the keys are never reported, and one is still found through another name.
  FakeWorld world =
      world_of_every_key({"Gold", "Green 3", "England", "FIFA World Cup", "Oceania", "Elgin City",
                          "Arsenal", "Kampuchea", "Cambodia", "Belgian Third Division"});
  LoadBoxes recorder;
  fill_index_globals(world.source());
  // BELGIAN_THIRD_DIVISION still has "Belgian Third Division A"; Green 3 and Elgin City are
  // never reported.
  const std::vector<std::string> expected = {"COLOUR_GOLD",    "ENGLAND", "KAMPUCHEA",
                                             "FIFA_WORLD_CUP", "OCEANIA", "ARSENAL"};
  // Compares the order as well as the content: colours, nations, competitions, continents and then
  // clubs.
  EXPECT_EQ(recorder.missing, expected);
  EXPECT_TRUE(recorder.others.empty()) << "every box is a missing-index report of this module";
  EXPECT_EQ(idx::COLOUR_GREEN_3, -1);
  EXPECT_EQ(idx::ELGIN_CITY, -1);
  EXPECT_NE(idx::BELGIAN_THIRD_DIVISION, -1);
}

TEST_F(IndexGlobals, ASmallWorldReportsEveryCheckedKeyItLacks) {
  FakeWorld world;
  world.of(IndexKind::colour) = {"Black", "White"};
  // The lower-case name is still found, since a fill folds case as the matchers do.
  world.of(IndexKind::nation) = {"Scotland", "england"};
  world.of(IndexKind::club) = {"Aston Villa"};
  world.inactive_nations = {0, 1};
  BoxRecorder boxes;
  fill_index_globals(world.source());
  EXPECT_EQ(idx::COLOUR_BLACK, 0);
  EXPECT_EQ(idx::ENGLAND, 1);
  EXPECT_EQ(idx::SCOTLAND, 0);
  EXPECT_EQ(idx::ASTON_VILLA, 0);
  // 1161 keys, 3 never reported, 5 found.
  EXPECT_EQ(boxes.count(), 1161u - 3u - 5u);
  // Clubs are checked last.
  EXPECT_EQ(std::string(scratch_text),
            "Unable to find the " + std::string(index_keys(IndexKind::club).back().key) + " index");
}

// The first world is gone before the second fill, but the globals keep its indexes. Unless the
// fill resets them, Arsenal would look found and go unreported, and Elgin City, which is never
// reported, would silently keep an old index.
TEST_F(IndexGlobals, ASecondFillStartsAgainFromMinusOne) {
  {
    const FakeWorld world = world_of_every_key();
    fill_index_globals(world.source());
  }
  ASSERT_NE(idx::ARSENAL, -1);
  ASSERT_NE(idx::ELGIN_CITY, -1);
  const FakeWorld world = world_of_every_key({"Arsenal", "Elgin City"});
  LoadBoxes recorder;
  fill_index_globals(world.source());
  EXPECT_EQ(idx::ARSENAL, -1);
  EXPECT_EQ(idx::ELGIN_CITY, -1);
  EXPECT_EQ(recorder.missing, std::vector<std::string>{"ARSENAL"});
}

TEST_F(IndexGlobals, NationBoundKeyIsReportedWhenItsNationDoesNotPlay) {
  // Spelled in lower case because that is how the table holds this name, and dropping compares
  // exactly.
  FakeWorld world = world_of_every_key({"greek super cup"});
  int32_t greece = -1;
  // Finds the record index of Greece, which is what nation_active is asked about; it depends on
  // the order in which the world was built.
  for (std::size_t i = 0; i < world.of(IndexKind::nation).size(); ++i)
    if (world.of(IndexKind::nation)[i] == "Greece") greece = static_cast<int32_t>(i);
  ASSERT_NE(greece, -1);
  world.inactive_nations = {greece};
  LoadBoxes recorder;
  fill_index_globals(world.source());
  // A missing bound key is an ordinary report when its nation does not play; the death test below
  // shows the other case.
  EXPECT_EQ(recorder.missing, std::vector<std::string>{"GREEK_SUPER_CUP"});
}

TEST_F(IndexGlobals, NationBoundKeyIsReportedWhenItsNationIsMissing) {
  const FakeWorld world = world_of_every_key({"greek super cup", "Greece"});
  LoadBoxes recorder;
  fill_index_globals(world.source());  // every nation active, but there is no Greece
  // Greece itself is reported first because nations are checked before competitions. With no index
  // for the nation, the cup is merely reported, although this world calls every nation active.
  EXPECT_EQ(recorder.missing, (std::vector<std::string>{"GREECE", "GREEK_SUPER_CUP"}));
}

// Here the nation is present and plays, so a missing bound record ends the program with code 255
// instead of a report. One competition and one award are tried, as both kinds have bound keys.
TEST(IndexGlobalsDeathTest, NationBoundKeyMissingWhileItsNationPlaysEndsTheGame) {
  const char* missing[] = {"greek super cup", "belgian second division revelation of the year"};
  for (const char* name : missing) {
    const FakeWorld world = world_of_every_key({name});
    // The statement runs in a child process, so neither the exit nor the change of message box
    // sink reaches the other tests. The pattern is matched against the child's error output, and
    // it leaves the source line number open so that edits there do not break the test.
    EXPECT_EXIT(
        {
          set_message_box_sink(MessageBoxSink::log);
          fill_index_globals(world.source());
        },
        ::testing::ExitedWithCode(255), "v3\\.89 SDL index_globals\\.cpp [0-9]+")
        << name;
  }
}

TEST_F(IndexGlobals, RemapMovesOnlyTheClubGlobalHoldingTheOldIndex) {
  match_club_index("Arsenal", 7);
  match_club_index("Chelsea", 8);
  match_nation_index("England", 9);
  // The return value tells whether a club global held the old index: 7 is Arsenal's and moves to
  // 3. Index 9 is held by a nation and 999 by nothing, so both give 0 and change no global.
  EXPECT_EQ(remap_index_global(7, 3), 1);
  EXPECT_EQ(idx::ARSENAL, 3);
  EXPECT_EQ(idx::CHELSEA, 8);
  EXPECT_EQ(remap_index_global(9, 1), 0) << "only club globals follow the pruning";
  EXPECT_EQ(idx::ENGLAND, 9);
  EXPECT_EQ(remap_index_global(999, 1), 0);
  EXPECT_EQ(idx::ARSENAL, 3);
  EXPECT_EQ(idx::CHELSEA, 8);
}

// Each continent has a single name, so the first name is enough to identify its record.
TEST_F(IndexGlobals, ForEachKeyVisitsTheTableInCheckOrder) {
  std::vector<std::string> seen;
  for_each_index_key(IndexKind::continent, [&](const IndexKey& key) {
    seen.push_back(std::string(key.key) + "=" + key.names[0]);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"AFRICA=Africa", "ASIA=Asia", "EUROPE=Europe",
                                            "NORTH_AMERICA=North America", "OCEANIA=Oceania",
                                            "SOUTH_AMERICA=South America"}));
}
