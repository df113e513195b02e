// The well-known records after a load: the keys world has every one, the tiny world reports
// exactly those it lacks, a nation-bound key ends the game only while its nation plays,
// another language finds them through the English names file, and pruning keeps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "database/club_names.h"
#include "database/db_links.h"
#include "database/db_names.h"
#include "platform/files.h"
#include "platform/language.h"
#include "world_fixture.h"

namespace {

// The kinds that the tests in this file walk through index_keys. A kind added here also needs its
// case in record_name: without one record_name returns null for it, and the ASSERT_NE in
// expect_every_global_names_its_record fails at its first key.
constexpr IndexKind kAllKinds[] = {IndexKind::colour,    IndexKind::nation, IndexKind::competition,
                                   IndexKind::continent, IndexKind::award,  IndexKind::club};

// Gives the name of a record of any kind, so that one loop can check six differently typed tables.
// Each case asks for the record first and passes a null on as a null name; clubs answer with
// long_name, the others with name.
const char* record_name(IndexKind kind, int32_t index) {
  switch (kind) {
    case IndexKind::colour: return colour_at(index) ? colour_at(index)->name : nullptr;
    case IndexKind::nation: return nation_at(index) ? nation_at(index)->name : nullptr;
    case IndexKind::competition: return comp_at(index) ? comp_at(index)->name : nullptr;
    case IndexKind::continent: return continent_at(index) ? continent_at(index)->name : nullptr;
    case IndexKind::award: return staff_comp_at(index) ? staff_comp_at(index)->name : nullptr;
    case IndexKind::club: return club_at(index) ? club_at(index)->long_name : nullptr;
  }
  return nullptr;
}

// Every global of the kind names a record that carries one of its key's names.
void expect_every_global_names_its_record(IndexKind kind) {
  for (const IndexKey& key : index_keys(kind)) {
    // The key holds a pointer to its global, so this reads the index as the last resolve left it.
    // The same key can therefore be checked again after a second resolve or after pruning.
    const char* name = record_name(kind, *key.global);
    // An ASSERT in a helper returns from the helper only: the remaining keys of this kind are
    // skipped, but the calling test goes on to its next kind. It also keeps a null name away from
    // strcasecmp below.
    ASSERT_NE(name, nullptr) << key.key;
    bool listed = false;
    // Entries of key.names may be null, so each is tested before strcasecmp reads it. One match is
    // enough, and case is ignored: a record shown as "Turkish FA Cup" still matches a key name in
    // small letters.
    for (const char* n : key.names) listed = listed || (n && strcasecmp(n, name) == 0);
    EXPECT_TRUE(listed) << key.key << " -> " << name;
  }
}

std::vector<char> file_bytes(const std::filesystem::path& path) {
  // Binary mode keeps line ends as they are on disk, which a byte comparison needs. A file that
  // cannot be opened gives an empty vector, not a failure.
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// Finds a competition by its text and not through its index global, ignoring case; the first match
// in table order wins. The result points into the loaded table, so a test that writes through it
// changes what the next resolve sees.
COMP_RECORD* comp_named(const char* name) {
  for (int32_t i = 0; i < db_comp_count; ++i)
    if (strcasecmp(db_comps[i].name, name) == 0) return &db_comps[i];
  return nullptr;
}

class KeysWorld : public WorldTest {
 protected:
  void SetUp() override {
    // The world is loaded anew for each test, which is why tests may rename records, prune clubs
    // or change links without putting them back. If the load fails, the fatal assertion here keeps
    // the test body from running.
    world = built_world(dir, "keys", "keys.txt");
    ASSERT_EQ(load(world), 1) << database_load_error();
  }
  std::string world;
};

}  // namespace

TEST_F(KeysWorld, EveryWellKnownRecordIsFoundWithoutAReport) {
  // The streamed text is evaluated only when the expectation fails, that is when the list has an
  // entry, so missing_keys[0] is never read from an empty list.
  EXPECT_TRUE(missing_keys.empty()) << missing_keys.size() << " missing, the first " << missing_keys[0];
  for (IndexKind kind : kAllKinds) expect_every_global_names_its_record(kind);
  // A global whose record was not found holds -1, as the tests with missing records below show.
  EXPECT_NE(idx::COLOUR_GREEN_3, -1);
  EXPECT_NE(idx::ELGIN_CITY, -1);
  EXPECT_NE(idx::PETERHEAD, -1);
}

// The key table spells many names in small letters for matching; a player reads them as
// names.
TEST_F(KeysWorld, CompetitionsAndAwardsNamedOnlyByTheirKeysAreShownAsNames) {
  // The array is local because the indexes are known only after the load in SetUp. EXPECT_STREQ
  // minds case where the key check does not: "turkish fa cup" would satisfy the key but fail here.
  const std::pair<int32_t, const char*> comps[] = {
      {idx::WELSH_PREMIER_DIVISION, "Welsh Premier Division"},
      {idx::TURKISH_CUP, "Turkish FA Cup"},
      {idx::INTER_AMERICAN_CUP, "Inter-American Cup"},
      {idx::CROATIAN_A2_A_DIVISION, "Croatian A2/A Division"},
      {idx::RUSSIAN_SECOND_DIVISION_WEST, "Russian Second Division - West"},
      {idx::TURKISH_FOOTBALL_WRITERS_ASSOCIATION_CUP, "Turkish Football Writers' Association Cup"},
      {idx::GERMAN_FIRST_DIVISION, "German First Division"},
  };
  for (const auto& [index, name] : comps) {
    ASSERT_NE(comp_at(index), nullptr) << name;
    EXPECT_STREQ(comp_at(index)->name, name);
  }
  ASSERT_NE(staff_comp_at(idx::POLISH_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_YEAR), nullptr);
  EXPECT_STREQ(staff_comp_at(idx::POLISH_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_YEAR)->name,
               "Polish First Division Young Player of the Year");
  for (IndexKind kind : {IndexKind::competition, IndexKind::award})
    for (const IndexKey& key : index_keys(kind)) {
      const char* name = record_name(kind, *key.global);
      ASSERT_NE(name, nullptr) << key.key;
      // Only the first character is looked at: "greek super cup" fails, while a name starting with
      // a capital or a digit passes. The list above covers capitals further inside a name.
      EXPECT_FALSE(name[0] >= 'a' && name[0] <= 'z') << key.key << " is shown as " << name;
    }
}

TEST_F(KeysWorld, CountsLinksAndTheOneActiveNation) {
  EXPECT_EQ(db_colour_count, 28);
  EXPECT_EQ(db_continent_count, 6);
  EXPECT_EQ(db_nation_count, 204);
  EXPECT_EQ(db_nation_club_count, 2 * 204);
  // The spare records are part of db_comp_count, so they are taken off before the real
  // competitions are counted.
  EXPECT_GE(db_comp_count - SPARE_COMP_RECORDS, 250);
  EXPECT_GE(db_staff_comp_count, 350);
  // The well-known clubs, England's invented ones, and the national teams.
  EXPECT_GE(db_club_count - db_nation_club_count, 284);
  for (int32_t n = 0; n < db_nation_count; ++n) {
    // Compares two truth values, so it fails both when England is inactive and when some other
    // nation is active. The nation-bound key tests depend on this: Greece does not play until a
    // test selects it.
    EXPECT_EQ(db_nations[n].activity != 0, n == idx::ENGLAND) << db_nations[n].name;
    // The unary plus makes a promoted copy of the field. The macro then binds its reference to
    // that copy and not to the record's own field, and a one-byte number is printed as a number,
    // not as a character.
    EXPECT_NE(+db_nations[n].continent, NO_LINK) << db_nations[n].name;
  }
  EXPECT_EQ(+db_nations[idx::ENGLAND].continent, idx::EUROPE);
  EXPECT_EQ(+db_nations[idx::ARGENTINA].continent, idx::SOUTH_AMERICA);
  EXPECT_EQ(+db_clubs[idx::ARSENAL].nation, idx::ENGLAND);
  EXPECT_EQ(+db_clubs[idx::FC_BAYERN_MUNCHEN].nation, idx::GERMANY);
  EXPECT_EQ(+db_clubs[idx::GLASGOW_CELTIC].nation, idx::SCOTLAND);
  EXPECT_EQ(+db_clubs[idx::BOCA_JUNIORS].nation, idx::ARGENTINA);
  EXPECT_EQ(+db_clubs[idx::ARSENAL].division, idx::ENGLISH_PREMIER_DIVISION);
  EXPECT_EQ(+db_comps[idx::GREEK_SUPER_CUP].nation, idx::GREECE);
  EXPECT_EQ(+db_comps[idx::FIFA_WORLD_CUP].nation, NO_LINK);
  // The pointer difference is the index in db_comps at which the national-team competitions begin,
  // so an index at or above it lies in that part of the table.
  EXPECT_GE(idx::FIFA_WORLD_CUP, db_nation_comps - db_comps) << "a national-team competition";
  EXPECT_EQ(+db_staff_comps[idx::IRISH_LEAGUE_GOLDEN_BOOT].nation, idx::REPUBLIC_OF_IRELAND);
  int english_clubs = 0;
  // National teams are stored at the end of db_clubs. Stopping db_nation_club_count records early
  // leaves them out, so England's own teams do not add to the 20.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) english_clubs += db_clubs[c].nation == idx::ENGLAND;
  EXPECT_EQ(english_clubs, 20);
}

// Auto-setup files find nations by their codes as parts of a value that may also hold
// region words.
TEST_F(KeysWorld, EveryNationHasItsOwnThreeLetterCodeThatNoRegionWordHolds) {
  std::set<std::string> seen;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    // The length is capped at 4, so a field without a terminator is not read past its fourth
    // character. A code of four letters then has size 4 and fails the next check instead of being
    // cut to three.
    const std::string code(db_nations[n].abbreviation, strnlen(db_nations[n].abbreviation, 4));
    EXPECT_EQ(code.size(), 3u) << db_nations[n].name;
    EXPECT_TRUE(seen.insert(code).second) << code << " twice, " << db_nations[n].name;
    // The search is for the code inside the region word: a nation coded "EUR" would be found in
    // "EUROPE" and in "EASTERN_EUROPE", and a file naming the region would seem to name the nation
    // too.
    for (const char* region : {"ALL", "EUROPE", "EASTERN_EUROPE", "SCANDINAVIA", "AMERICAS", "ASIA"})
      EXPECT_EQ(std::strstr(region, code.c_str()), nullptr) << code << " in " << region;
  }
  // Both names begin with "Nor", so codes made from the first three letters would clash.
  EXPECT_STRNE(db_nations[idx::NORWAY].abbreviation, db_nations[idx::NORTHERN_IRELAND].abbreviation);
}

TEST_F(KeysWorld, ScotlandsPremierDivisionHoldsBothGlasgowClubsInOneCity) {
  const COMP_RECORD* premier = comp_at(idx::SCOTTISH_PREMIER_DIVISION);
  ASSERT_NE(premier, nullptr);
  EXPECT_STREQ(premier->name, "Scottish Premier Division");
  EXPECT_EQ(+premier->nation, idx::SCOTLAND);
  const CLUB* celtic = club_at(idx::GLASGOW_CELTIC);
  const CLUB* rangers = club_at(idx::GLASGOW_RANGERS);
  for (const CLUB* c : {celtic, rangers}) {
    EXPECT_EQ(+c->division, idx::SCOTTISH_PREMIER_DIVISION) << c->long_name;
    EXPECT_STREQ(city_of(stadium_of(c))->name, "Glasgow");
  }
  // Two stadiums but one city link: the clubs share a single city record, where the name check
  // above would also accept two records that are both called Glasgow.
  EXPECT_NE(+celtic->stadium, +rangers->stadium);
  EXPECT_EQ(+stadium_of(celtic)->city, +stadium_of(rangers)->city);
}

TEST_F(KeysWorld, NationalTeamsForBInternationalsHaveReserveSidesAndPlayersEnough) {
  for (int32_t nation : {idx::ENGLAND, idx::SCOTLAND, idx::WALES, idx::REPUBLIC_OF_IRELAND, idx::NORTHERN_IRELAND, idx::GERMANY, idx::FRANCE, idx::HOLLAND,
                         idx::BELGIUM, idx::PORTUGAL, idx::TURKEY, idx::DENMARK, idx::SWEDEN}) {
    const NATION* n = nation_at(nation);
    SCOPED_TRACE(n->name);
    EXPECT_GE(+n->player_count, 70);
    // Counts the people of this nationality who have playing data and compares the sum with the
    // stored player_count. A change to how people are generated must keep the two equal, since the
    // nation's figure is not worked out here.
    int players = 0;
    for (int32_t i = 0; i < db_staff_count; ++i)
      players += db_staff[i].nationality == nation && player_data_of(&db_staff[i]);
    EXPECT_EQ(players, +n->player_count);
    // The nation's index is used directly on db_nation_clubs, so the table's first teams must
    // stand in nation order. The check of team->nation on the next line guards that.
    const CLUB* team = &db_nation_clubs[nation];
    EXPECT_EQ(+team->nation, nation);
    EXPECT_TRUE(is_national_team(team));
    EXPECT_EQ(club_has_reserve_side(team), 1);
    EXPECT_GE(+team->reputation, 2500);
  }
}

TEST_F(KeysWorld, GeneratedFilesAreTheSameOnEveryGeneration) {
  const std::string again = make_world(dir, {}, "again", "keys.txt");
  std::vector<std::filesystem::path> built;
  // The commentary events are the data folder's, copied beside a world for its games.
  for (const auto& e : std::filesystem::directory_iterator(world))
    if (e.path().filename() != "events_eng.cfg") built.push_back(e.path().filename());
  // A directory is listed in no fixed order, so the names are sorted to have failures reported in
  // the same order on each run.
  std::sort(built.begin(), built.end());
  // Without a lower bound a nearly empty folder would pass, as the loop below checks only the
  // names it was given.
  EXPECT_GE(built.size(), 23u);
  for (const auto& name : built) {
    SCOPED_TRACE(name);
    const std::vector<char> bytes = file_bytes(world / name);
    EXPECT_EQ(bytes, file_bytes(again / name));
#ifdef KV_BUILT_WORLDS
    // Where the build supplies its own worlds, a third copy is compared as well, so worlds made by
    // the build and by the test must agree byte for byte.
    EXPECT_EQ(bytes, file_bytes(std::filesystem::path(KV_BUILT_WORLDS) / "keys" / name));
#endif
  }
}

TEST_F(KeysWorld, NationBoundKeyIsReportedWhileItsNationDoesNotPlay) {
  COMP_RECORD* cup = comp_named("greek super cup");
  ASSERT_NE(cup, nullptr);
  // Both names are 15 characters long, so the new one fits in the room of the old. It matches no
  // name of the key, which makes the record missing for the next resolve.
  std::strcpy(cup->name, "Hellenic Shield");
  // Made after the load and before the second resolve, so that it gathers just the boxes that
  // resolve shows.
  LoadBoxes boxes;
  resolve_index_globals();
  EXPECT_EQ(boxes.missing, std::vector<std::string>{"GREEK_SUPER_CUP"});
  EXPECT_TRUE(boxes.others.empty());
}

TEST_F(KeysWorld, NationBoundKeyMissingWhileItsNationPlaysEndsTheGame) {
  COMP_RECORD* cup = comp_named("greek super cup");
  ASSERT_NE(cup, nullptr);
  std::strcpy(cup->name, "Hellenic Shield");
  db_nations[idx::GREECE].activity = NATION_SELECTED;
  // In this style the child process starts the test program again and runs this test from its
  // beginning, SetUp included, instead of carrying on from a fork. The renamed cup and the
  // selected nation are therefore set up again in the child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        set_message_box_sink(MessageBoxSink::log);
        resolve_index_globals();
      },
      ::testing::ExitedWithCode(255), "v3\\.89 SDL index_globals\\.cpp [0-9]+");
}

TEST_F(KeysWorld, AnotherLanguageFindsTheRecordsThroughTheEnglishNamesFile) {
  std::strcpy(db_nations[idx::ENGLAND].name, "Angleterre");
  std::strcpy(db_clubs[idx::ARSENAL].long_name, "Arsenal FC de Londres");
  // Copied before the resolve, which writes the globals again. Comparing with these copies shows
  // that the same records were found and not merely some record.
  const int32_t england = idx::ENGLAND, arsenal = idx::ARSENAL;
  db_language = 2;
  resolve_index_globals();  // no box: eng.lng in the temporary folder has the English names
  EXPECT_EQ(idx::ENGLAND, england);
  EXPECT_EQ(idx::ARSENAL, arsenal);
  // Without the file the records' own names are used, and those not in English are missing.
  std::filesystem::remove(os_path(names_file_path(0)));
  LoadBoxes boxes;
  resolve_index_globals();
  // The vectors are compared in order: the nation is reported before the club.
  EXPECT_EQ(boxes.missing, (std::vector<std::string>{"ENGLAND", "ARSENAL"}));
  EXPECT_EQ(idx::ENGLAND, -1);
}

TEST_F(KeysWorld, PruningKeepsEveryClubAnIndexGlobalNames) {
  const int32_t clubs = db_club_count;
  prune_clubs(1);
  // Every club of the world is well known, English (and played) or a national team.
  EXPECT_EQ(db_club_count, clubs);
  for (IndexKind kind : kAllKinds) expect_every_global_names_its_record(kind);
  ASSERT_NE(db_club_order, nullptr);
  // With no club removed none may move, so the order table must map each position to itself. The
  // assertion is fatal to stop at the first difference instead of reporting one for each later
  // club.
  for (int32_t i = 0; i < db_club_count; ++i) ASSERT_EQ(db_club_order[i], i);
}

TEST_F(KeysWorld, PruningWithoutTheIndexGlobalsCutsANationToItsFifteen) {
  int argentine = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) argentine += db_clubs[c].nation == idx::ARGENTINA;
  // The world must start with more than fifteen clubs of this nation, or the limit below would
  // hold without anything being cut.
  ASSERT_GT(argentine, 15);
  for (int32_t i = 0; i < db_staff_count; ++i) db_staff[i].club = NO_LINK;  // nobody works anywhere
  // Replaces the step that lets index globals have a say in pruning with one that answers 0 for
  // each club. Together with the cleared staff links this takes away what kept these clubs in the
  // test above.
  set_remap_index_global([](int32_t, int32_t) { return 0; });
  prune_clubs(1);
  set_remap_index_global(nullptr);  // the index globals' own again
  int kept = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) kept += db_clubs[c].nation == idx::ARGENTINA;
  EXPECT_LE(kept, 15 + 3) << "fifteen, and the first three places of a past season";
}

TEST_F(WorldTest, TinyWorldReportsExactlyTheWellKnownRecordsItLacks) {
  const std::string world = built_world(dir);
  ASSERT_EQ(load(world), 1);
  // Five keys are found in this world and the rest of the checked ones must be listed. Comparing
  // whole lists catches a key wrongly reported as well as one wrongly passed over.
  EXPECT_EQ(missing_keys, checked_keys_except({"COLOUR_BLACK", "COLOUR_WHITE", "EUROPE", "SOUTH_AMERICA", "WORLD_FOOTBALLER_OF_THE_YEAR"}));
  EXPECT_EQ(idx::COLOUR_BLACK, 0);
  // Indexes count within the table of their kind, so a colour and a continent can both be 0.
  EXPECT_EQ(idx::EUROPE, 0);
  EXPECT_EQ(idx::SOUTH_AMERICA, 1);
  EXPECT_EQ(idx::WORLD_FOOTBALLER_OF_THE_YEAR, 1);
  EXPECT_EQ(idx::ENGLAND, -1);
}

TEST_F(WorldTest, NamesFilesLiveInTheTemporaryFolderWhileTheWorldIsLoaded) {
  const std::string world = built_world(dir);
  // The language is a global that outlives the test, so it is kept here and put back once the
  // load's fallback to English has been checked.
  const int language = current_language;
  current_language = LANGUAGE_GERMAN;  // the tiny world has no German names
  ASSERT_EQ(load(world), 1);
  EXPECT_EQ(current_language, LANGUAGE_ENGLISH);
  current_language = language;
  EXPECT_EQ(language_names_file_exists(0), 1);
  // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
  // path starts with the temporary folder.
  EXPECT_EQ(std::string(names_file_path(2)).rfind(temp_folder(), 0), 0u);
  EXPECT_EQ(file_bytes(os_path(names_file_path(0))), file_bytes(world + "/eng.lng"));
  // Freeing the world takes the names files away with it, so code that needs them must run before
  // this call.
  free_world_database();
  EXPECT_EQ(language_names_file_exists(0), 0);
  EXPECT_EQ(language_names_file_exists(2), 0);
}

namespace {

// The clubs (not national teams) of a nation.
std::vector<int32_t> clubs_of_nation(int32_t nation) {
  std::vector<int32_t> out;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].nation == nation) out.push_back(c);
  return out;
}

// The first number a player prefers by his position and side ratings, 0 none.
int preferred_number(const PLAYER& p) {
  if (p.goalkeeper >= 15) return 1;
  // The first test that holds decides. A defender with right side 10 and left side 17 gets 3, with
  // both sides below 15 he gets 4, and with both at 15 or more he gets 2, as the right is asked
  // first.
  if (p.sweeper > 14 || p.defender > 14) return p.right_side >= 15 ? 2 : p.left_side < 15 ? 4 : 3;
  if (p.defensive_midfielder > 14 || p.midfielder > 14 || p.attacking_midfielder > 14) return 6;
  if (p.attacker > 14) return 8;
  return 0;
}

// The lines of a text file, comments and blank lines left out.
std::vector<std::string> config_lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  // Only a '#' in the first column marks a comment, and a line of spaces counts as text. A file
  // that cannot be opened gives an empty list, so callers check how many lines they got.
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out.push_back(line);
  return out;
}

// The first record in table order whose name occurs in the line, as "euro.cfg" is read.
int32_t first_nation_in(const std::string& line) {
  // Table order decides, not the longest match: "* Guinea-Bissau" yields Guinea when that record
  // comes first. Empty names are passed over because an empty string is found in every line.
  for (int32_t n = 0; n < db_nation_count; ++n)
    if (db_nations[n].name[0] && line.find(db_nations[n].name) != std::string::npos) return n;
  return NO_LINK;
}
int32_t first_club_in(const std::string& line) {
  // Runs over the whole table, national teams included. They come last, so a club whose name
  // occurs in the line wins over a national team.
  for (int32_t c = 0; c < db_club_count; ++c)
    if (db_clubs[c].long_name[0] && line.find(db_clubs[c].long_name) != std::string::npos) return c;
  return NO_LINK;
}

}  // namespace

TEST_F(KeysWorld, EuropeanNationsHaveCoefficientsAndTheirClubsLastSeasonsPlaces) {
  int european = 0;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    const NATION& nation = db_nations[n];
    const bool europe = nation.continent == idx::EUROPE;
    // Mexico is checked along with the South American nations: its clubs need last season's places
    // too, though its coefficients must be 0.
    const bool american = nation.continent == idx::SOUTH_AMERICA || n == idx::MEXICO;
    SCOPED_TRACE(nation.name);
    for (int k = 0; k < NATION_COEFFICIENT_SEASONS; ++k) {
      const double value = nation.coefficient_values[k];
      if (europe && k < NATION_COEFFICIENT_SEASONS - 1) EXPECT_GT(value, 0.0) << k;
      else EXPECT_EQ(value, 0.0) << k << ": the season in progress, or no European nation";
    }
    if (!europe && !american) continue;
    // Adds 1 for a European nation and 0 for an American one, which passes the line above but is
    // not part of the count of 50.
    european += europe;
    const std::vector<int32_t> own = clubs_of_nation(n);
    EXPECT_GE(own.size(), 10u);
    // Every club has a league of its own nation last season and a place no other club took.
    std::set<std::pair<int32_t, int>> places;
    for (int32_t c : own) {
      const CLUB& club = db_clubs[c];
      const COMP_RECORD* division = comp_at(club.previous_division);
      ASSERT_NE(division, nullptr) << club.long_name;
      EXPECT_EQ(+division->nation, n) << club.long_name;
      EXPECT_EQ(std::strstr(division->name, "Cup"), nullptr) << division->name;
      EXPECT_GE(+club.last_position, 1);
      EXPECT_TRUE(places.insert({int32_t{club.previous_division}, int{club.last_position}}).second) << club.long_name;
    }
  }
  EXPECT_GE(european, 50);
  // 14.25 has an exact binary form, so comparing for equality is sound here.
  EXPECT_EQ(+db_nations[idx::SPAIN].coefficient_values[4], 14.25);
  // A nation without a league of its own plays in one made for it.
  const COMP_RECORD* albanian = comp_at(db_clubs[clubs_of_nation(idx::ALBANIA)[0]].previous_division);
  ASSERT_NE(albanian, nullptr);
  EXPECT_STREQ(albanian->name, "Albania First Division");
}

TEST_F(KeysWorld, ScotlandAndHollandPlayGradedDivisionsWithNumberedSquads) {
  struct Case {
    int32_t division, nation;
    int clubs;
    // The four limits are degrees, with west as negative: a city at 55.9 north and 4.3 west is
    // stored as 55.9 and -4.3 and lies inside the Scottish box.
    double south, north, west, east;
  } cases[] = {{idx::SCOTTISH_PREMIER_DIVISION, idx::SCOTLAND, 8, 55.2, 57.6, -4.9, -2.0},
               {idx::DUTCH_KPN_TELECOMPETITION, idx::HOLLAND, 6, 51.4, 53.2, 4.2, 6.9}};
  // Goalkeeper, right back, left back, centre backs (4, 5 or 6), midfielders (6, 7 or 8) and
  // attackers (8 to 11), then the substitutes.
  const int expected[] = {1, 2, 3, 4, 4, 6, 6, 6, 8, 8, 8, 1, 2, 3, 4, 6, 6, 8, 8, 4, 6, 8};
  for (const Case& k : cases) {
    const NATION* nation = nation_at(k.nation);
    SCOPED_TRACE(nation->name);
    // What tours read: a zone, a touring value, a full-time game, a class to visit, links.
    EXPECT_NE(+nation->zone, 0);
    EXPECT_GE(+nation->value_134, 20);
    EXPECT_EQ(+nation->professional_level, 1);
    EXPECT_LE(+nation->nation_class, 2);
    EXPECT_GT(nation_level(*nation), 4);
    EXPECT_NE(+nation->linked_nations[0], NO_LINK);
    std::vector<int32_t> members;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].division == k.division) members.push_back(c);
    ASSERT_EQ(static_cast<int>(members.size()), k.clubs);
    std::set<int> places;
    // The highest 16-bit value, so the first invented club passes whatever its reputation is below
    // that. From then on each must be strictly lower than the one before it in table order; the
    // two Glasgow clubs stand outside this grading.
    int16_t last_invented = 32767;
    for (int32_t c : members) {
      const CLUB& club = db_clubs[c];
      SCOPED_TRACE(club.long_name);
      EXPECT_EQ(+club.nation, k.nation);
      EXPECT_EQ(+club.previous_division, k.division);
      EXPECT_TRUE(places.insert(club.last_position).second);
      EXPECT_NE(+club.rivals[0], NO_LINK);
      const int16_t reputation = club.reputation;
      if (c != idx::GLASGOW_CELTIC && c != idx::GLASGOW_RANGERS) {
        EXPECT_LT(reputation, last_invented) << "graded";
        last_invented = reputation;
      }
      const CITY* city = city_of(stadium_of(&club));
      ASSERT_NE(city, nullptr);
      EXPECT_EQ(+city->nation, k.nation);
      const double latitude = city->latitude, longitude = city->longitude;
      EXPECT_TRUE(latitude >= k.south && latitude <= k.north && longitude >= k.west && longitude <= k.east)
          << latitude << "," << longitude;
      for (int s = 0; s < 22; ++s) {
        const STAFF* person = staff_at(club.squad[s]);
        ASSERT_NE(person, nullptr) << s;
        const PLAYER* player = player_data_of(person);
        ASSERT_NE(player, nullptr) << s;
        EXPECT_EQ(preferred_number(*player), expected[s]) << s;
      }
    }
    // The places were all different as they were inserted. With as many of them as clubs, a lowest
    // of 1 and a highest of k.clubs, they must be exactly 1 to k.clubs, for Holland 1 to 6.
    EXPECT_EQ(*places.begin(), 1);
    EXPECT_EQ(*places.rbegin(), k.clubs);
  }
  EXPECT_EQ(+db_clubs[idx::GLASGOW_CELTIC].rivals[1], idx::GLASGOW_RANGERS);
  EXPECT_EQ(+db_clubs[idx::GLASGOW_RANGERS].rivals[1], idx::GLASGOW_CELTIC);
}

TEST_F(KeysWorld, EuroConfigNamesEachNationAndClubByTheFirstNameItHolds) {
  // The build's file is the one the generator writes.
  EXPECT_EQ(file_bytes(KV_EURO_CONFIG), file_bytes(world + "/euro.cfg"));
  const std::vector<std::string> lines = config_lines(world + "/euro.cfg");
  ASSERT_GE(lines.size(), 6u);
  // Carries the last heading down to the club lines that follow it. It starts as NO_LINK, so a
  // club line ahead of the first heading fails the nation check.
  int32_t nation = NO_LINK;
  int nations = 0, clubs = 0;
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    if (line[0] == '*') {
      nation = first_nation_in(line);
      ASSERT_NE(nation, NO_LINK);
      // The search accepts a name anywhere in the line, so the whole line is compared as well.
      // That fails when a shorter name of another nation was found first.
      EXPECT_EQ(line, std::string("* ") + db_nations[nation].name);
      names.push_back(db_nations[nation].name);
      ++nations;
      continue;
    }
    const int32_t club = first_club_in(line);
    ASSERT_NE(club, NO_LINK);
    EXPECT_EQ(line, db_clubs[club].long_name);
    EXPECT_EQ(+db_clubs[club].nation, nation);
    ++clubs;
  }
  EXPECT_EQ(nations, 3);
  EXPECT_EQ(clubs, 9);
  // Both orders of a pair come up, so testing whether a occurs in b covers the two directions.
  for (const std::string& a : names)
    for (const std::string& b : names)
      if (a != b) {
        EXPECT_EQ(b.find(a), std::string::npos) << a << " in " << b;
      }

  // The fixture: an unknown nation with a club line under it, and an unknown club under a
  // known nation.
  int unknown_nations = 0, unknown_clubs = 0;
  for (const std::string& line : config_lines(KV_EURO_CONFIG_UNKNOWN)) {
    if (line[0] == '*') unknown_nations += first_nation_in(line) == NO_LINK;
    else unknown_clubs += first_club_in(line) == NO_LINK;
  }
  EXPECT_EQ(unknown_nations, 1);
  EXPECT_EQ(unknown_clubs, 2);
}

TEST_F(WorldTest, SeasonEuroConfigAndTournamentRecipesThatCannotHoldAreRefused) {
  // Each line is added to a recipe that works by itself, and error is a part of the message
  // expected. Most lines break a single rule: Tonga's count of 9 is within 1 to 16, so it is the
  // missing town names that refuse it, while Wales gives three coefficients where six are needed.
  struct Case {
    const char* lines;
    const char* error;
  } cases[] = {
      // The game would find Guinea in the line.
      {"eurocfg nations=\"Guinea-Bissau\"\n", "the line * Guinea-Bissau does not find its nation"},
      {"eurocfg nations=\"Guinea,Equatorial Guinea\"\n", "Guinea occurs in Equatorial Guinea"},
      {"eurocfg nations=\"Atlantis\"\n", "does not find its nation"},
      {"nationinfo nation=\"Wales\" coefficients=1.5,2,3\n", "six coefficient values for Wales"},
      {"nationinfo nation=\"Spain\" league=\"Spanish Sunday League\"\n", "no league Spanish Sunday League for Spain"},
      // A tournament's results and its host's venues.
      {"nationresult comp=\"English FA Cup\" season=1998 places=\"France\"\n", "no national-team competition"},
      {"nationresult comp=\"FIFA World Cup\" season=1998 places=\"Atlantis\"\n", "no nation Atlantis"},
      {"nationresult comp=\"FIFA World Cup\" season=1998 places=\"France,Brazil,Croatia,Holland,Italy\"\n",
       "one to four places"},
      {"nationresult comp=\"FIFA World Cup\" season=2001 places=\"France\"\n", "a season before 2000"},
      {"venues nation=\"Tonga\" count=9\n", "no nation with townnames Tonga"},
      {"venues nation=\"Scotland\" count=0\n", "a count of 1 to 16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const std::string recipe = dir.path() + "/broken.txt";
    // The stream is a temporary that is closed at the end of this statement, so the recipe is
    // fully written before generate_world reads it. Opening it again for the next case empties the
    // file first.
    std::ofstream(recipe) << "include " << KV_WORLD_RECIPES << "/keys.txt\n" << c.lines;
    WorldgenOptions options;
    options.recipe = recipe;
    options.out_folder = dir.path() + "/broken";
    std::string error;
    EXPECT_FALSE(generate_world(options, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// Each city has its nation's climate, and the world's "weather.cfg" holds those regions;
// England, whose football is played, has referees enough for its division's pool and a few
// more, every other nation at most eight.
TEST_F(KeysWorld, CitiesHaveTheirNationsClimateAndThePlayedNationItsReferees) {
  const std::string cfg = (std::filesystem::path(world) / "weather.cfg").string();
  std::ifstream in(cfg);
  std::string first_line, count;
  std::getline(in, first_line);
  std::getline(in, count);
  ASSERT_GE(std::stoi(count), 12);
  // Takes the first city as the sample for its nation, or -2 for a nation without one. Both
  // returns have to be of one type: the plus promotes a small field to int to agree with -2.
  auto region_of = [](int32_t nation) {
    for (int32_t c = 0; c < db_city_count; ++c)
      if (db_cities[c].nation == nation) return +db_cities[c].climate_region;
    return -2;
  };
  EXPECT_EQ(region_of(idx::ENGLAND), 0);  // the first region, the maritime north-west
  EXPECT_EQ(region_of(idx::SCOTLAND), region_of(idx::ENGLAND));
  for (int32_t n : {idx::SPAIN, idx::BRAZIL, idx::ARGENTINA, idx::NORWAY, idx::JAPAN}) EXPECT_NE(region_of(n), region_of(idx::ENGLAND));
  for (int32_t c = 0; c < db_city_count; ++c) {
    EXPECT_GE(+db_cities[c].climate_region, 0);
    // Regions are numbered from 0, so the count on the file's second line is the first number that
    // is too high: with 12 regions the last is 11.
    EXPECT_LT(+db_cities[c].climate_region, std::stoi(count));
  }
  std::vector<int> referees(static_cast<std::size_t>(db_nation_count), 0);
  int without_nation = 0;
  for (int32_t i = 0; i < db_official_count; ++i) {
    const int32_t nation = db_officials[i].nation;
    // A negative link means no nation and must be sorted out before it could be used as an index
    // into the vector.
    if (nation < 0) ++without_nation;
    else ++referees[static_cast<std::size_t>(nation)];
  }
  EXPECT_GE(referees[static_cast<std::size_t>(idx::ENGLAND)], 20);  // 20 clubs: a pool of 20, a few more
  EXPECT_LE(referees[static_cast<std::size_t>(idx::ENGLAND)], 40);
  for (int32_t n = 0; n < db_nation_count; ++n) {
    // Scotland and Holland are not played here, but they are excused from the limit of eight as
    // well as England.
    if (n == idx::ENGLAND || n == idx::SCOTLAND || n == idx::HOLLAND) continue;
    EXPECT_LE(referees[static_cast<std::size_t>(n)], 8) << db_nations[n].name;
  }
  EXPECT_GT(without_nation, 0);  // some for the game's fill-in
}
