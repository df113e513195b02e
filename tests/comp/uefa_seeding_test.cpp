// The European seeding over a world of 52 European nations ranked in table order (their
// season values fall by nation), six clubs each, and Brazil outside Europe. England and
// Germany have their leagues played and their main cups.
#include "comp/uefa_seeding.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/cup.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "comp/squad_manager.h"
#include "comp_world.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/world_fixture.h"
#include "game/game_flow.h"
#include "news/news.h"
#include "platform/comp_text.h"
#include "platform/language.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

// Fills the global database tables with a small world, runs the European seeding over it and
// checks which clubs land in which cup, and with which code. A test adjusts the world through the
// fixture's helpers, calls make(), then runs either update() for a whole season or single steps in
// order: coefficients, places, candidates, entrants. Results are read from the seeding's entries
// and from european_comp and european_entry of the global clubs. A nation's position in this list
// is also its id and its league's id, so reordering the names breaks the idx values set in SetUp.
const char* const kNationNames[] = {
    "Spain",    "Italy",   "England",  "Germany",  "France",   "Holland",          "Portugal", "Greece",
    "Czechia",  "Turkey",  "Scotland", "Belgium",  "Norway",   "Russia",           "Ukraine",  "Denmark",
    "Austria",  "Swiss",   "Sweden",   "Poland",   "Croatia",  "Romania",          "Israel",   "Hungary",
    "Slovakia", "Serbia",  "Bulgaria", "Slovenia", "Finland",  "Cyprus",           "Georgia",  "Moldova",
    "Ireland",  "Northern Ireland",    "Iceland",  "Lithuania", "Latvia",          "Estonia",  "Belarus",
    "Bosnia",   "Macedonia", "Albania", "Wales",    "Malta",    "Armenia",         "Azerbaijan", "Luxembourg",
    "Faroes",   "Liechtenstein", "Andorra", "San Marino", "Gibraltar", "Brazil"};
constexpr int kNations = 53;        // the last, Brazil, lies outside Europe
constexpr int kEuropean = 52;
constexpr int kPerNation = 10;
constexpr int kClubs = kNations * kPerNation;
const char* const kClubWords[kPerNation] = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon",
                                            "Zeta",  "Eta",  "Theta", "Iota",  "Kappa"};
// Competitions: one league per nation, then these.
constexpr int kChampionsCup = kNations, kUefaCup = kNations + 1, kIntertoto = kNations + 2, kFaCup = kNations + 3,
              kGermanCup = kNations + 4, kGermanSecondCup = kNations + 5, kComps = kNations + 6;
constexpr int kStaff = HUMAN_SEATS;

// Ids run nation by nation, so club_id(2, 3) is 23, the club "England Delta". SetUp goes the other
// way, taking the nation as id / kPerNation and the place within it as id % kPerNation.
int club_id(int nation, int k) { return nation * kPerNation + k; }

// The tables are process-wide globals, so SetUp fills them anew and TearDown empties them again.
// The vectors and the league behind running_competitions and club_runtime belong to the fixture,
// while the globals hold bare pointers to them. SetUp makes no seeding, because the constructor
// already reads the nations and the temp directory, and a test may want to change these first.
class UefaSeeding : public ::testing::Test {
 protected:
  // The order of the blocks matters: nations are allocated before set_values writes into them, the
  // idx values are set before name_comp and the key nations use them, and the competition and club
  // counts are fixed before the arrays sized by them.
  void SetUp() override {
    reset_index_globals();
    current_language = LANGUAGE_ENGLISH;
    current_date.set(150, 2000);
    allocate_table(db_continents, 2);
    db_continent_count = 2;
    for (int i = 0; i < 2; ++i) db_continents[i].id = i;
    idx::EUROPE = 0, idx::SOUTH_AMERICA = 1;

    allocate_table(db_nations, kNations);
    db_nation_count = kNations;
    for (int i = 0; i < kNations; ++i) {
      NATION& n = db_nations[i];
      n.id = i;
      copy_field(n.name, sizeof n.name, kNationNames[i]);
      copy_field(n.short_name, sizeof n.short_name, kNationNames[i]);
      n.continent = i < kEuropean ? 0 : 1;
      CLEAR_LINKS(n.colours);
      CLEAR_LINKS(n.linked_nations);
      n.capital = n.national_stadium = NO_LINK;
      // A first season sums the first five values, so nation i starts at 140 - i: Spain 140, Italy
      // 139, Andorra 91. The sums fall strictly, which gives nation i rank i + 1 with no ties. The
      // sixth value, 7, stays out of the sum until a later season shifts it in.
      set_values(i, {100.0 - i, 10, 10, 10, 10, 7});
    }
    idx::SPAIN = 0, idx::ITALY = 1, idx::ENGLAND = 2, idx::GERMANY = 3, idx::FRANCE = 4, idx::TURKEY = 9, idx::SCOTLAND = 10, idx::BELGIUM = 11,
    idx::NORWAY = 12, idx::MOLDOVA = 31, idx::REPUBLIC_OF_IRELAND = 32, idx::ESTONIA = 37, idx::BOSNIA_HERZEGOVINA = 39, idx::LIECHTENSTEIN = 48,
    idx::ANDORRA = 49, idx::SAN_MARINO = 50, idx::BRAZIL = 52;
    db_nations[idx::ENGLAND].activity = NATION_SELECTED;
    db_nations[idx::GERMANY].activity = NATION_BACKGROUND;

    db_comp_count = kComps;
    allocate_table(db_comps, db_comp_count);
    for (int i = 0; i < kComps; ++i) {
      COMP_RECORD& r = db_comps[i];
      r.id = i;
      r.colours[0] = r.colours[1] = NO_LINK;
      r.continent = 0;
      r.nation = i < kNations ? i : NO_LINK;
      // Integer division gives three neighbours the same reputation, 20 for the first three.
      // England has 20 and Wales 20 - 42 / 3 = 6, and this gap makes the English league the
      // stronger division in the test of the Welsh club that plays there.
      r.reputation = static_cast<int16_t>(i < kNations ? 20 - i / 3 : 10);
      const std::string name = i < kNations ? std::string(kNationNames[i]) + " League" : "Cup " + std::to_string(i);
      copy_field(r.name, sizeof r.name, name.c_str());
      copy_field(r.short_name, sizeof r.short_name, name.c_str());
    }
    auto name_comp = [](int i, const char* name, int reputation, int nation) {
      copy_field(db_comps[i].name, sizeof db_comps[i].name, name);
      db_comps[i].reputation = static_cast<int16_t>(reputation);
      db_comps[i].nation = nation;
    };
    name_comp(kChampionsCup, "European Champions Cup", 30, NO_LINK);
    name_comp(kUefaCup, "UEFA Cup", 25, NO_LINK);
    name_comp(kIntertoto, "Intertoto Cup", 21, NO_LINK);
    name_comp(kFaCup, "FA Cup", 12, idx::ENGLAND);
    name_comp(kGermanCup, "German Cup", 12, idx::GERMANY);
    name_comp(kGermanSecondCup, "German League Cup", 11, idx::GERMANY);
    // Competition 52 is Brazil's league. With continent 1 it is the one competition outside
    // Europe, which record_cup_finalists has to turn down.
    db_comps[kNations - 1].continent = 1;
    idx::EUROPEAN_CHAMPIONS_CUP = kChampionsCup, idx::UEFA_CUP = kUefaCup, idx::INTER_TOTO_CUP = kIntertoto;
    idx::ENGLISH_PREMIER_DIVISION = idx::ENGLAND;
    key_nations[8].nation = idx::ENGLAND;
    key_nations[8].main_cup = kFaCup;
    key_nations[9].nation = idx::GERMANY;
    key_nations[9].main_cup = kGermanCup;
    key_nations[9].second_cup = kGermanSecondCup;
    key_nations[9].creation_year = 1999;

    // The 530 league clubs come first and two national teams per nation follow in the same table,
    // so db_nation_clubs is a pointer into its tail and not an allocation of its own.
    db_club_count = kClubs + 2 * kNations;
    allocate_table(db_clubs, db_club_count);
    db_nation_club_count = 2 * kNations;
    db_nation_clubs = db_clubs + kClubs;
    for (int i = 0; i < db_club_count; ++i) {
      CLUB& c = db_clubs[i];
      // With all bits set, a signed integer field that is not assigned below reads as -1, the
      // value these tests use for "no club". Zeroes would be wrong here, since 0 is the id of a
      // real club and a real nation.
      std::memset(&c, 0xFF, sizeof c);
      c.id = i;
      const bool national = i >= kClubs;
      // The national teams run through the nations twice: clubs 530 and 583 both belong to nation
      // 0, because (583 - 530) % 53 is 0.
      c.nation = national ? (i - kClubs) % kNations : i / kPerNation;
      const int k = i % kPerNation;
      const std::string name =
          national ? std::string(kNationNames[c.nation]) : std::string(kNationNames[c.nation]) + " " + kClubWords[k];
      copy_field(c.long_name, sizeof c.long_name, (name + " FC").c_str());
      copy_field(c.short_name, sizeof c.short_name, name.c_str());
      c.long_name_class = c.short_name_class = 0;
      // League ids equal nation ids, so the nation number serves directly as the division.
      c.division = c.previous_division = national ? NO_LINK : c.nation;
      c.last_position = static_cast<uint8_t>(k + 1);
      c.reputation = static_cast<int16_t>(8000 - 500 * k);
      c.european_comp = -1;
      c.european_entry = 0;
      c.manager = NO_LINK;
      c.linked_club_flag = 0;
    }
    runtime.assign(static_cast<std::size_t>(db_club_count), CLUB_RUNTIME{-1, 0, 0});
    club_runtime = runtime.data();

    allocate_table(db_staff, kStaff);
    db_staff_count = kStaff;
    for (int i = 0; i < kStaff; ++i) {
      STAFF& s = db_staff[i];
      s.id = i;
      s.club = s.national_team = s.nationality = s.second_nationality = NO_LINK;
      s.player_data = s.preferences = s.non_player_data = NO_LINK;
    }
    db_language = 0;
    create_news();
    // The registry is indexed by competition id and has a slot for each competition. England's
    // league is the one object in it and the other slots stay null, so code under test has to cope
    // with competitions that are not running.
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
    premier = std::make_unique<TestLeague>(idx::ENGLAND, kPerNation);
    // Club k stands at table index k, which agrees with its last_position of k + 1. The expected
    // English orders below rest on both giving the same answer.
    for (int k = 0; k < kPerNation; ++k) premier->table[static_cast<std::size_t>(k)].club = club_id(idx::ENGLAND, k);
    registry[idx::ENGLAND] = premier.get();

    // Both directories are new for each test, so a seeding finds no saved state and no config file
    // unless the test writes one. They must be in place before make(), as the constructor looks
    // for the saved file.
    temp_env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    data_env = std::make_unique<ScopedEnv>("KV3_DATA", data.path());
  }

  // The seeding is destroyed before the tables it worked on are freed. The pointers to the
  // registry and the runtime are cleared because their vectors die with the fixture, and the key
  // nations are reset one by one because they are a global array that free_world_database is not
  // relied on to restore.
  void TearDown() override {
    seeding.reset();
    running_competitions = nullptr;
    running_competition_count = 0;
    club_runtime = nullptr;
    destroy_news();
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    free_world_database();
    reset_index_globals();
    current_date = DATE();
    set_command_line("");
  }

  // Copies raw bytes to the member's offset, so v must hold at least NATION_COEFFICIENT_SEASONS
  // doubles; a shorter list would be read past its end. The oldest value comes first: it is the
  // one a shift drops, and the new season's value is appended last.
  static void set_values(int nation, std::vector<double> v) {
    std::memcpy(reinterpret_cast<char*>(&db_nations[nation]) + offsetof(NATION, coefficient_values), v.data(),
                sizeof(double) * NATION_COEFFICIENT_SEASONS);
  }
  static std::vector<double> values(int nation) {
    std::vector<double> v(NATION_COEFFICIENT_SEASONS);
    std::memcpy(v.data(), reinterpret_cast<const char*>(&db_nations[nation]) + offsetof(NATION, coefficient_values),
                sizeof(double) * NATION_COEFFICIENT_SEASONS);
    return v;
  }
  // The index is taken before the table grows and the record is addressed after it, because
  // growing may move the table. The index doubles as the record's id. The holder of a cup is
  // looked up here by season, so a test seeding 2000 stores the winner under 1999.
  void history(int comp, int16_t season, int32_t winner, int32_t runner_up) {
    const int32_t at = db_comp_history_count;
    add_comp_history_records(1);
    COMP_HISTORY& h = db_comp_history[at];
    h.id = at;
    h.comp = comp;
    h.season = season;
    h.clubs[0] = winner;
    h.clubs[1] = runner_up;
    h.clubs[2] = h.clubs[3] = NO_LINK;
  }
  // Links the seat and the club both ways: the seat names its club and the club names the seat as
  // its manager. The tests then read this manager's news through the same db_staff[0].
  void human_manages(int32_t club) {
    STAFF& seat = db_staff[0];
    seat.club = club;
    seat.seat_state = SEAT_ACTIVE;
    db_clubs[club].manager = seat.id;
  }
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // file is complete before the next call reads it.
  void write_config(const std::string& text) { std::ofstream(data.file(EURO_CONFIG_FILE), std::ios::binary) << text; }
  // Replaces the fixture's seeding and destroys the one before, so a reference from an earlier
  // call dangles after this one. Clubs and history are global and carry over to the new object,
  // while applicants, entries and cup finalists start afresh or come from the saved file.
  UEFA_SEEDING& make() {
    seeding = std::make_unique<UEFA_SEEDING>();
    return *seeding;
  }
  // The clubs of the competition, by nation, with their codes.
  std::vector<int> codes_of(int nation, int comp) {
    // The codes come out in club order, not in order of selection: {1, 2, 2, 1} can mean that
    // clubs 0 and 9 hold code 1 and clubs 1 and 2 code 2. Clubs are found by id, so a changed
    // nation field does not move them here.
    std::vector<int> out;
    for (int k = 0; k < kPerNation; ++k) {
      const CLUB& c = db_clubs[club_id(nation, k)];
      if (c.european_comp == comp) out.push_back(c.european_entry);
    }
    return out;
  }
  int entered(int comp) {
    int n = 0;
    for (int i = 0; i < db_club_count; ++i) n += db_clubs[i].european_comp == comp;
    return n;
  }
  // The rank is an index from 0, so entry(8) is the ninth nation. It equals the nation id while
  // the ranking still follows table order.
  const COEFFICIENT_ENTRY& entry(int rank) { return seeding->entries[rank]; }

  TempDir temp, data;
  std::unique_ptr<ScopedEnv> temp_env, data_env;
  std::vector<CLUB_RUNTIME> runtime;
  std::vector<COMP*> registry;
  std::unique_ptr<TestLeague> premier;
  std::unique_ptr<UEFA_SEEDING> seeding;
};

// Brazil has no entry in the table, so get_places falls back to one place in each cup. Both
// variables start at 0 to show that the call really wrote the ones.
TEST_F(UefaSeeding, FreshTableHoldsEveryEuropeanNationAndAnswersOneAndOneOutside) {
  UEFA_SEEDING& s = make();
  EXPECT_EQ(+s.entry_count, kEuropean);
  EXPECT_EQ(+s.season_year, 0);
  EXPECT_EQ(+s.entries[0].nation_id, 0);
  EXPECT_EQ(+s.cup_finalists[49].comp_id, -1);
  uint8_t c = 0, u = 0;
  s.get_places(&db_nations[idx::BRAZIL], &c, &u);
  EXPECT_EQ(+c, 1);
  EXPECT_EQ(+u, 1);
}

// The constructor fills its table from db_nations, so the larger table must be swapped in before
// make(). Ten of the seventy nations lie beyond index 59, yet one message box is expected and not
// one per nation.
TEST_F(UefaSeeding, TooManyEuropeanNationsAreReportedNotWrittenPastTheTable) {
  free_table(reinterpret_cast<void*&>(db_nations));
  allocate_table(db_nations, 70);
  db_nation_count = 70;
  for (int i = 0; i < 70; ++i) {
    db_nations[i].id = i;
    db_nations[i].continent = 0;
  }
  BoxRecorder boxes;
  UEFA_SEEDING& s = make();
  EXPECT_EQ(+s.entry_count, UEFA_TABLE_SIZE);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(+s.entries[59].nation_id, 59);
}

TEST_F(UefaSeeding, FirstSeasonUsesTheValuesUnshiftedAndRaisesBelgiumNorwayEstonia) {
  // The winner of the season before 2000 is the holder. Being Spain's first club, he fills one of
  // the nation's four places instead of adding a fifth, which is why club 3 is pushed down to the
  // UEFA cup once Kappa is moved to the front.
  history(kChampionsCup, 1999, club_id(idx::SPAIN, 0), -1);
  write_config("* Spain\nSpain Kappa FC\n");
  UEFA_SEEDING& s = make();
  s.update(0);
  // The file's club heads Spain's order: the holder (club 0), it and the next two take
  // the four places (codes in club order).
  EXPECT_EQ(codes_of(idx::SPAIN, kChampionsCup), (std::vector<int>{1, 2, 2, 1}));
  EXPECT_EQ(+db_clubs[club_id(idx::SPAIN, 9)].european_entry, 1);
  EXPECT_EQ(+db_clubs[club_id(idx::SPAIN, 3)].european_comp, kUefaCup);
  EXPECT_EQ(+s.season_year, 2000);
  EXPECT_EQ(values(idx::SPAIN), (std::vector<double>{100, 10, 10, 10, 10, 7}));
  EXPECT_FLOAT_EQ(+entry(0).coefficient, 140.0f);
  EXPECT_EQ(+entry(0).nation_id, idx::SPAIN);
  EXPECT_EQ(+nation_national_team(&db_nations[idx::ITALY])->european_entry, 1);
  // Rank 12 (Belgium) 2 + 1, 13 (Norway) 2 + 1, 38 (Estonia) 2 + 1; rank 11 keeps 2.
  EXPECT_EQ(+entry(idx::BELGIUM).uefa_places, 3);
  EXPECT_EQ(+entry(idx::NORWAY).uefa_places, 3);
  EXPECT_EQ(+entry(idx::ESTONIA).uefa_places, 3);
  EXPECT_EQ(+entry(idx::SCOTLAND).uefa_places, 2);
  EXPECT_EQ(+entry(idx::FRANCE).intertoto_places, 3);
  EXPECT_EQ(+entry(idx::ENGLAND).intertoto_places, 2);  // counted like the others in 2000
  uint8_t c = 0, u = 0;
  s.get_places(&db_nations[idx::ITALY], &c, &u);
  EXPECT_EQ(+c, 4);
  EXPECT_EQ(+u, 3);
}

TEST_F(UefaSeeding, LaterSeasonsShiftAndRecordPointsPerClub) {
  history(kChampionsCup, 2000, club_id(idx::SPAIN, 0), -1);
  UEFA_SEEDING& s = make();
  // Makes the seeding look as if 2000 had already been settled. The update in 2001 then counts as
  // a later season, which shifts the values, where a first season would leave them alone.
  s.season_year = 2000;
  current_date.set(150, 2001);
  // Points are divided by the clubs entered, 30 / 4 = 7.5, and the result is appended as the
  // newest value while the oldest drops out. Without clubs there is nothing to divide by, and
  // Spain's 12 points become 0.
  s.add_points(&db_nations[idx::ITALY], 30);
  s.entries[idx::ITALY].season_clubs = 4;
  s.entries[idx::SPAIN].season_points = 12;  // no clubs entered: the season counts 0
  s.update(0);
  EXPECT_EQ(values(idx::ITALY), (std::vector<double>{10, 10, 10, 10, 7, 7.5}));
  EXPECT_EQ(values(idx::SPAIN), (std::vector<double>{10, 10, 10, 10, 7, 0}));
  // The new sum is 10 + 10 + 10 + 10 + 7 = 47. The value just appended, 7.5 for Italy, is not yet
  // part of it.
  EXPECT_FLOAT_EQ(+s.entries[0].coefficient, 47.0f);
  for (int i = 0; i < s.entry_count; ++i) {
    EXPECT_EQ(+s.entries[i].season_points, 0);
  }
  // Once a year only.
  s.entries[0].coefficient = 1;
  s.update(0);
  EXPECT_FLOAT_EQ(+s.entries[0].coefficient, 1.0f);
}

TEST_F(UefaSeeding, PlacesFollowTheRank) {
  UEFA_SEEDING& s = make();
  s.season_year = 2001;
  s.assign_places();
  struct ROW {
    int rank, champions, uefa;
  };
  // UEFA places before the three extra ones.
  const ROW rows[] = {{1, 4, 3}, {3, 4, 3}, {4, 3, 3}, {6, 3, 3}, {7, 2, 4}, {8, 2, 4}, {9, 2, 2}, {15, 2, 2},
                      {16, 1, 3}, {21, 1, 3}, {22, 1, 2}, {48, 1, 2}, {49, 0, 1}, {50, 0, 1}, {51, 0, 0}};
  int extra = 0;
  for (const ROW& r : rows) {
    const COEFFICIENT_ENTRY& e = s.entries[r.rank - 1];
    EXPECT_EQ(+e.champions_places, r.champions) << r.rank;
    // Outside the first season the three extra places are drawn, so a single rank can show its
    // base number or one more. The loop below subtracts the base from all the entries and pins the
    // total of extras at exactly three.
    EXPECT_TRUE(e.uefa_places == r.uefa || e.uefa_places == r.uefa + 1) << r.rank;
  }
  for (int i = 0; i < s.entry_count; ++i) {
    const int r = i + 1;
    const int base = r <= 6 ? 3 : r <= 8 ? 4 : r <= 15 ? 2 : r <= 21 ? 3 : r <= 48 ? 2 : r <= 50 ? 1 : 0;
    const int stored = s.entries[i].uefa_places;
    extra += stored - base;
  }
  EXPECT_EQ(extra, 3);
  EXPECT_EQ(+s.entries[idx::ITALY].uefa_places, 3);  // never an extra place
  // Intertoto outside 2000: England and Turkey 1, the excluded nations 0, France counted.
  EXPECT_EQ(+s.entries[idx::ENGLAND].intertoto_places, 1);
  EXPECT_EQ(+s.entries[idx::TURKEY].intertoto_places, 1);
  EXPECT_EQ(+s.entries[idx::SCOTLAND].intertoto_places, 0);
  EXPECT_EQ(+s.entries[idx::FRANCE].intertoto_places, 2);
  // Counted nations: 2 for the first 16, 1 up to 43, then 0.
  EXPECT_EQ(+s.entries[18].intertoto_places, 2);  // the 16th counted (ranks 3, 10, 11 are not)
  EXPECT_EQ(+s.entries[19].intertoto_places, 1);
  EXPECT_EQ(+s.entries[51].intertoto_places, 0);
}

TEST_F(UefaSeeding, ChampionsCupHolderUsesOneOfItsNationsPlaces) {
  struct CASE {
    int holder_k;
    int expected;
  };
  for (const CASE& c : {CASE{0, 4}, CASE{4, 5}}) {
    // make() gives a new seeding but leaves the global clubs and history alone. Without this reset
    // the second case would still see the first case's entrants and its holder, and the count
    // would not start from nothing.
    for (int i = 0; i < db_club_count; ++i) db_clubs[i].european_comp = -1;
    free_table(reinterpret_cast<void*&>(db_comp_history));
    db_comp_history_count = 0;
    history(kChampionsCup, 1999, club_id(idx::SPAIN, c.holder_k), -1);
    UEFA_SEEDING& s = make();
    s.season_year = 2000;
    s.update_coefficients();
    s.assign_places();
    ASSERT_TRUE(s.collect_candidates());
    // A holder among his nation's first four uses one of its places, so Spain has four clubs. As
    // club 4 he comes on top of them, and Spain has five. The checks after the loop see the state
    // of this second case.
    s.select_champions_cup_entrants();
    EXPECT_EQ(codes_of(idx::SPAIN, kChampionsCup).size(), static_cast<std::size_t>(c.expected)) << c.holder_k;
    EXPECT_EQ(+db_clubs[club_id(idx::SPAIN, c.holder_k)].european_entry, 1);
  }
  // Stage 1 takes 15 beside the holder: ranks 1-6 two each, 7-9 one, and rank 10's
  // place moves to stage 2.
  EXPECT_EQ(codes_of(idx::ITALY, kChampionsCup), (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(codes_of(idx::TURKEY, kChampionsCup), (std::vector<int>{2, 3}));
  EXPECT_EQ(codes_of(16, kChampionsCup), (std::vector<int>{3}));  // rank 17
  EXPECT_EQ(codes_of(30, kChampionsCup), (std::vector<int>{4}));  // rank 31
  // The sum is 71: the holder, 15 in stage 1 (six nations with two and three with one), then 18,
  // 19 and 18 in the later stages.
  EXPECT_EQ(entered(kChampionsCup), 1 + 16 + 18 + 19 + 18 - 1);
}

TEST_F(UefaSeeding, UefaCupRoutesAndAStoredPairSharesItsCode) {
  // Germany ranks 9th (one route-1 and one route-2 place); its cup winner and runner-up
  // go to the champions cup and the stored losing semi-finalists are both free.
  for (int i = 0; i < kNations; ++i) set_values(i, {0, 100.0 - i, 10, 10, 10, 7});
  set_values(idx::GERMANY, {0, 91.5, 10, 10, 10, 7});
  history(kChampionsCup, 1999, club_id(idx::ITALY, 0), -1);
  history(kGermanCup, 1999, club_id(idx::GERMANY, 0), club_id(idx::GERMANY, 1));
  history(kGermanSecondCup, 1999, club_id(idx::GERMANY, 5), -1);
  history(kFaCup, 1999, club_id(idx::ENGLAND, 7), club_id(idx::ENGLAND, 8));
  UEFA_SEEDING& s = make();
  s.record_cup_finalists(kGermanCup, club_id(idx::GERMANY, 3), club_id(idx::GERMANY, 4));
  // Brazil's nation index serves here as the id of its league. The German cup took slot 0, so a
  // kept record would have appeared in slot 1.
  s.record_cup_finalists(idx::BRAZIL, 1, 2);  // outside Europe: not kept
  EXPECT_EQ(+s.cup_finalists[1].comp_id, -1);
  s.season_year = 2001;
  s.update_coefficients();
  s.assign_places();
  ASSERT_TRUE(s.collect_candidates());
  s.select_champions_cup_entrants();
  s.select_uefa_cup_entrants();
  // The cup's place is settled last by the pair; the second cup's winner takes route 2.
  EXPECT_EQ(+entry(8).nation_id, idx::GERMANY);
  EXPECT_EQ(+db_clubs[club_id(idx::GERMANY, 1)].european_comp, kChampionsCup);
  EXPECT_EQ(+db_clubs[club_id(idx::GERMANY, 3)].european_comp, kUefaCup);
  EXPECT_EQ(+db_clubs[club_id(idx::GERMANY, 3)].european_entry, 23);
  EXPECT_EQ(+db_clubs[club_id(idx::GERMANY, 4)].european_entry, 23);
  EXPECT_EQ(+db_clubs[club_id(idx::GERMANY, 5)].european_comp, kUefaCup);
  EXPECT_EQ(+db_clubs[club_id(idx::GERMANY, 5)].european_entry, 2);
  // England (3rd, three route-1 places, no second cup): its cup winner, then the first
  // two free candidates after its four champions-cup clubs.
  const std::vector<int> english = codes_of(idx::ENGLAND, kUefaCup);  // a drawn extra place is route 2
  // Clubs 0 to 3 are in the champions cup, so clubs 4 and 5 join cup winner 7 by route 1. A drawn
  // extra place goes to club 6 by route 2. He is listed before club 7, which puts the 2 in third
  // position.
  EXPECT_TRUE(english == (std::vector<int>{1, 1, 1}) || english == (std::vector<int>{1, 1, 2, 1}));
  EXPECT_EQ(+db_clubs[club_id(idx::ENGLAND, 7)].european_comp, kUefaCup);
  EXPECT_EQ(+db_clubs[club_id(idx::ENGLAND, 4)].european_comp, kUefaCup);
  EXPECT_EQ(+db_clubs[club_id(idx::ENGLAND, 8)].european_comp, -1);
  // A nation ranked 19th whose leagues are not played: three route-2 places (four with
  // an extra one), by the candidate order.
  const std::vector<int> codes = codes_of(18, kUefaCup);
  EXPECT_TRUE(codes == (std::vector<int>{2, 2, 2}) || codes == (std::vector<int>{2, 2, 2, 2}));
  EXPECT_LE(entered(kUefaCup), UEFA_CUP_ENTRANTS_MAX + 1);
}

// Spain, first, has no free club for its UEFA cup places: the nations after it take them,
// one each in their order, and the field is whole.
TEST_F(UefaSeeding, PlacesANationCannotFillGoToTheNationsAfterIt) {
  for (int i = 0; i < kNations; ++i) set_values(i, {0, 100.0 - i, 10, 10, 10, 7});
  UEFA_SEEDING& s = make();
  s.season_year = 2001;
  s.update_coefficients();
  s.assign_places();
  ASSERT_TRUE(s.collect_candidates());
  ASSERT_EQ(+entry(0).nation_id, idx::SPAIN);
  // Entry in any cup takes a club out of the running. This is done after the candidates are
  // collected, so Spain keeps its places and its candidate list but has nobody to fill them with.
  for (int k = 0; k < kPerNation; ++k) db_clubs[club_id(idx::SPAIN, k)].european_comp = kIntertoto;
  const std::vector<int> italian_before = codes_of(idx::ITALY, kUefaCup);
  s.select_uefa_cup_entrants();
  EXPECT_TRUE(codes_of(idx::SPAIN, kUefaCup).empty());
  EXPECT_EQ(entered(kUefaCup), UEFA_CUP_ENTRANTS_MAX);
  // Italy, next in order, has one more place than its own routes give it (three, four with a
  // drawn extra), taken by route 2.
  const std::vector<int> italian = codes_of(idx::ITALY, kUefaCup);
  EXPECT_TRUE(italian_before.empty());
  EXPECT_TRUE(italian == (std::vector<int>{1, 1, 1, 2}) || italian == (std::vector<int>{1, 1, 2, 2}) ||
              italian == (std::vector<int>{1, 1, 1, 2, 2}))
      << italian.size();
}

TEST_F(UefaSeeding, IntertotoBandsAndTheStopWhenNobodyIsLeft) {
  history(kChampionsCup, 1999, club_id(idx::SPAIN, 0), -1);
  UEFA_SEEDING& s = make();
  s.update(0);
  // Rank 5 (France) base 1: 1, 2, 3; rank 12 (Belgium) base 2; rank 14 base 3.
  EXPECT_EQ(codes_of(idx::FRANCE, kIntertoto).front(), 1);
  EXPECT_EQ(codes_of(idx::BELGIUM, kIntertoto).front(), 2);
  EXPECT_EQ(codes_of(13, kIntertoto).front(), 3);
  EXPECT_EQ(entered(kIntertoto), INTERTOTO_ENTRANTS);

  // A world whose European clubs are all placed: the rounds stop instead of running on.
  ASSERT_TRUE(s.collect_candidates());
  // Overwrites the Intertoto entries of the update above, so the final count covers just the
  // second selection. With no free club in any nation, a loop that waited for a full field would
  // not end.
  for (int i = 0; i < kClubs; ++i) db_clubs[i].european_comp = kUefaCup;
  s.select_intertoto_entrants();
  EXPECT_EQ(entered(kIntertoto), 0);
}

TEST_F(UefaSeeding, EnglishInvitationGoesToTheBestPlacedApplicant) {
  history(kChampionsCup, 2000, club_id(idx::SPAIN, 0), -1);
  human_manages(club_id(idx::ENGLAND, 5));
  UEFA_SEEDING& s = make();
  s.season_year = 2000;
  // The date moves to 2001 while the season stays 2000, which puts the update in the spring before
  // the next seeding. The invitation is expected from update(1), the call that handles events tied
  // to a date.
  current_date.set(100, 2001);
  s.update(1);
  s.season_year = 2001;
  std::vector<NEWS_ITEM> got = news->copy_category(&db_staff[0], 0);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(+got[0].type, NEWS_INTERTOTO_INVITATION);
  EXPECT_EQ(got[0].get_param(1), club_id(idx::ENGLAND, 5));
  EXPECT_EQ(got[0].get_param(2), 2000);

  // The human-managed club applies: it is the only free one, and it wins.
  s.add_intertoto_applicant(&db_clubs[club_id(idx::ENGLAND, 5)]);
  // Places the other nine English clubs, so the applicant is the one left to pick. Choosing him
  // also sends news, and that item is listed ahead of the earlier invitation.
  for (int k = 0; k < kPerNation; ++k)
    if (k != 5) db_clubs[club_id(idx::ENGLAND, k)].european_comp = kUefaCup;
  EXPECT_EQ(s.pick_english_intertoto_club(), &db_clubs[club_id(idx::ENGLAND, 5)]);
  got = news->copy_category(&db_staff[0], 0);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(+got[0].type, NEWS_INTERTOTO_CHOICE);
  EXPECT_EQ(got[0].get_param(0), club_id(idx::ENGLAND, 5));

  // Without applying, the human's club is never picked.
  UEFA_SEEDING& other = make();
  // The new object has no applicants, and this makes s a dangling reference. With the other nine
  // clubs still placed and the human's club not applying, nobody qualifies and the result is null.
  other.season_year = 2001;
  EXPECT_EQ(other.pick_english_intertoto_club(), nullptr);
}

TEST_F(UefaSeeding, RegistrationPhasesFallOnTheirDaysAndNoThirdIn2000) {
  create_squad_manager(nullptr);
  UEFA_SEEDING& s = make();
  struct DAY {
    DATE date;
    int32_t year_after;
  };
  // The Friday nearest 4 August starts phase 1 (its year is kept); a Tuesday nearest
  // 2 February runs phase 3 from 2001 on.
  const DAY days[] = {{DATE(10, 7, 2001, -1), 0}, {DATE(4, 7, 2001, 4), 2001}, {DATE(2, 1, 2000, 1), 0}};
  for (const DAY& d : days) {
    squad_manager->registration_year = 0;
    current_date = d.date;
    s.update(1);
    EXPECT_EQ(squad_manager->registration_year, d.year_after);
  }
  destroy_squad_manager();
}

TEST_F(UefaSeeding, QualifiersNewsKeepsNineClubsABlockAndItsText) {
  human_manages(club_id(idx::ENGLAND, 0));
  UEFA_SEEDING& s = make();
  s.season_year = 2001;
  current_date.set(150, 2001);
  // Ten English clubs in the UEFA cup would overflow the block.
  for (int k = 0; k < kPerNation; ++k) {
    db_clubs[club_id(idx::ENGLAND, k)].european_comp = kUefaCup;
    db_clubs[club_id(idx::ENGLAND, k)].european_entry = static_cast<uint8_t>(k);
  }
  db_clubs[club_id(idx::GERMANY, 5)].european_comp = kChampionsCup;
  // The news goes by the nation field and not by the id, so German club 35 now counts as English
  // and gives the champions cup block its one club.
  db_clubs[club_id(idx::GERMANY, 5)].nation = idx::ENGLAND;
  s.send_qualifiers_news();
  const std::vector<NEWS_ITEM> got = news->copy_category(&db_staff[0], 0);
  ASSERT_EQ(got.size(), 1u);
  const NEWS_ITEM& item = got[0];
  EXPECT_EQ(+item.type, NEWS_EUROPEAN_QUALIFIERS);
  EXPECT_EQ(item.get_param(30), 2001);
  EXPECT_EQ(item.get_param(31), idx::ENGLAND);
  EXPECT_EQ(item.get_param(0), club_id(idx::GERMANY, 5));
  EXPECT_EQ(item.get_param(1), -1);
  // Each cup has a block of ten parameters, from 0, 10 and 20: nine clubs at most and a closing
  // -1. A tenth club at 19 would leave no room for the end mark, and the next block would be
  // damaged or read as part of this one.
  for (int k = 0; k < QUALIFIERS_PER_BLOCK; ++k) EXPECT_NE(item.get_param(static_cast<int8_t>(10 + k)), -1);
  EXPECT_EQ(item.get_param(19), -1);
  EXPECT_EQ(item.get_param(20), -1);

  COMP_TEXT text;
  ASSERT_EQ(UEFA_SEEDING::qualifiers_news_text(&item, 0, &text), 1);
  EXPECT_STREQ(text.get_text(), "2001/02 European qualifiers decided");
  NEWS_ITEM small(NEWS_EUROPEAN_QUALIFIERS, 0);
  small.set_param(0, club_id(idx::ITALY, 0));
  small.set_param(1, club_id(idx::ITALY, 1));
  // A -1 at the start of a block means that no club is in that cup. The text then leaves out the
  // whole line for it, so the UEFA Cup is not mentioned below.
  small.set_param(2, -1);
  small.set_param(10, -1);
  small.set_param(20, club_id(idx::FRANCE, 0));
  small.set_param(21, -1);
  ASSERT_EQ(UEFA_SEEDING::qualifiers_news_text(&small, 1, &text), 1);
  EXPECT_STREQ(text.get_text(),
               "The following teams have qualified for European competitions next season.\n\n"
               "European Champions Cup: Italy Alpha, Italy Beta.\nIntertoto Cup: France Alpha.\n");
  EXPECT_EQ(text.link_count(), 5);
}

TEST_F(UefaSeeding, TempFileRoundTripsAndRefusesCountsBeyondItsTables) {
  {
    UEFA_SEEDING& s = make();
    s.entries[3].season_points = 17;
    s.season_year = 2003;
    s.add_intertoto_applicant(&db_clubs[4]);
    s.record_cup_finalists(kFaCup, 7, 8);
    ASSERT_TRUE(s.save_to_disk());
  }
  UEFA_SEEDING& back = make();
  EXPECT_EQ(+back.entry_count, kEuropean);
  EXPECT_EQ(+back.entries[3].season_points, 17);
  EXPECT_EQ(+back.season_year, 2003);
  ASSERT_EQ(+back.applicant_count, 1);
  EXPECT_EQ(back.applicants[0], 4);
  EXPECT_EQ(+back.cup_finalists[0].second_club_id, 8);
  // The file is 1544 bytes: one for the nation count, 18 for each of 52 entries, two for the year,
  // one for the applicant count, four for the single applicant and 600 for the cup finalists. The
  // damaged offsets below, 0 and 939, are the two counts and move if this layout changes.
  EXPECT_EQ(std::filesystem::file_size(temp.file(UEFA_SEEDING_FILE)), 1u + 18 * kEuropean + 2 + 1 + 4 + 600);

  struct BAD {
    std::size_t at;
    uint8_t value;
  };
  // 61 nations, 31 applicants, and a file cut short.
  for (const BAD& bad : {BAD{0, 61}, BAD{1 + 18 * kEuropean + 2, 31}, BAD{SIZE_MAX, 0}}) {
    std::vector<char> bytes;
    {
      std::ifstream in(temp.file(UEFA_SEEDING_FILE), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<char> changed = bytes;
    // SIZE_MAX is no offset but marks the case in which the file loses its last ten bytes.
    if (bad.at == SIZE_MAX)
      changed.resize(changed.size() - 10);
    else
      changed[bad.at] = static_cast<char>(bad.value);
    std::ofstream(temp.file(UEFA_SEEDING_FILE), std::ios::binary).write(changed.data(), static_cast<long>(changed.size()));
    BoxRecorder boxes;
    // The damaged file is read by the constructor, which must report it once and fall back to a
    // fresh table, with nothing kept from the parts that could be read. The recorder is made first
    // so that it catches that box.
    UEFA_SEEDING& fresh = make();
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_EQ(+fresh.season_year, 0);
    EXPECT_EQ(+fresh.applicant_count, 0);
    EXPECT_EQ(+fresh.entry_count, kEuropean);
    // Puts the good file back, since the next case reads it from disk and should differ from it in
    // a single point.
    std::ofstream(temp.file(UEFA_SEEDING_FILE), std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
  }
}

TEST_F(UefaSeeding, EuroConfigPutsTheListedClubsFirst) {
  write_config(
      "# first season\n"
      "* Italy\n"
      "Italy Epsilon FC\n"
      "Italy Delta FC\n"
      "Nowhere United\n"
      "* Atlantis\n"
      "Italy Zeta FC\n"
      "* Northern Ireland\n"
      "Northern Ireland Gamma FC\n"
      "Ireland Beta FC\n");
  UEFA_SEEDING& s = make();
  s.season_year = 2000;
  ASSERT_TRUE(s.collect_candidates());
  s.apply_euro_config();
  // Italy's order becomes 4, 3, 0, 1, 2, 5 and so on: listed clubs go to the front in file order
  // and the rest keep theirs. Zeta stands under an unknown nation, so his line is skipped and he
  // stays sixth. Positions count from 1, and one past the last club gives null.
  EXPECT_EQ(s.find_candidate(idx::ITALY, 1, false, false), &db_clubs[club_id(idx::ITALY, 4)]);
  EXPECT_EQ(s.find_candidate(idx::ITALY, 2, false, false), &db_clubs[club_id(idx::ITALY, 3)]);
  EXPECT_EQ(s.find_candidate(idx::ITALY, 3, false, false), &db_clubs[club_id(idx::ITALY, 0)]);
  EXPECT_EQ(s.find_candidate(idx::ITALY, 6, false, false), &db_clubs[club_id(idx::ITALY, 5)]);
  // The lines naming Northern Ireland and its club match Ireland and Ireland's club, which
  // come first in the table.
  EXPECT_EQ(s.find_candidate(idx::REPUBLIC_OF_IRELAND, 1, false, false), &db_clubs[club_id(idx::REPUBLIC_OF_IRELAND, 2)]);
  EXPECT_EQ(s.find_candidate(idx::REPUBLIC_OF_IRELAND, 2, false, false), &db_clubs[club_id(idx::REPUBLIC_OF_IRELAND, 1)]);
  EXPECT_EQ(s.find_candidate(33, 1, false, false), &db_clubs[club_id(33, 0)]);
  EXPECT_EQ(s.find_candidate(idx::ITALY, kPerNation + 1, false, false), nullptr);
}

// A club of another nation's league (Wales's first club in the English league, 19th there)
// holds his nation's places only after the clubs of its own league while that league is
// played; with it unplayed he comes first, the strongest division of his nation's clubs.
TEST_F(UefaSeeding, AClubOfAnotherNationsLeagueComesAfterTheClubsOfItsOwn) {
  constexpr int kWales = 42;
  ASSERT_STREQ(db_nations[kWales].name, "Wales");
  CLUB& exile = db_clubs[club_id(kWales, 0)];
  exile.previous_division = exile.division = idx::ENGLAND;
  exile.last_position = 19;
  for (const bool played : {true, false}) {
    SCOPED_TRACE(played ? "Wales played" : "Wales not played");
    db_nations[kWales].activity = played ? NATION_BACKGROUND : 0;
    UEFA_SEEDING& s = make();
    ASSERT_TRUE(s.collect_candidates());
    if (played) {
      // Club 0 is the exile, so the clubs still in the Welsh league move up one: position k
      // belongs to club k, and he comes tenth.
      for (int k = 1; k < kPerNation; ++k) EXPECT_EQ(s.find_candidate(kWales, k, false, false), &db_clubs[club_id(kWales, k)]);
      EXPECT_EQ(s.find_candidate(kWales, kPerNation, false, false), &exile);
    } else {
      EXPECT_EQ(s.find_candidate(kWales, 1, false, false), &exile);
      EXPECT_EQ(s.find_candidate(kWales, 2, false, false), &db_clubs[club_id(kWales, 1)]);
    }
    // England's own clubs are not moved by him.
    EXPECT_EQ(s.find_candidate(idx::ENGLAND, 1, false, false), &db_clubs[club_id(idx::ENGLAND, 0)]);
    seeding.reset();
  }
}

TEST_F(UefaSeeding, CheckEuroConfigReportsUnknownNationsAndClubsUnderItsOption) {
  write_config("* Italy\nItaly Alpha FC\nNowhere United\n* Atlantis\nAtlantis Rovers\n* Spain\nSpain Beta FC\n");
  EXPECT_EQ(check_euro_config(), 0);  // without the option nothing is checked
  set_command_line("-verifyeurocfg");
  BoxRecorder boxes;
  // The unknown club and the unknown nation count one each. "Atlantis Rovers" is skipped along
  // with its nation and adds nothing.
  EXPECT_EQ(check_euro_config(), 2);
  ASSERT_EQ(boxes.count(), 2u);
  EXPECT_NE(boxes.texts()[0].find("Euro config, club Nowhere United not found"), std::string::npos);
  EXPECT_NE(boxes.texts()[1].find("Euro config, nation * Atlantis not found"), std::string::npos);
  std::remove(data.file(EURO_CONFIG_FILE).c_str());
  EXPECT_EQ(check_euro_config(), 0);
}

TEST_F(UefaSeeding, MainCupReportsItsLosingSemiFinalists) {
  UEFA_SEEDING& s = make();
  // The cup reports through this global pointer. It is set back to null before the checks, so that
  // it does not outlast the fixture's seeding.
  uefa_seeding = &s;
  TestCup cup(kFaCup, {club_id(idx::ENGLAND, 0), club_id(idx::ENGLAND, 1), club_id(idx::ENGLAND, 2), club_id(idx::ENGLAND, 3)}, 2);
  cup.round_table[0].round_code = 130;
  cup.round_table[1].round_code = 150;
  cup.add_tie(0, 0, 1);
  cup.add_tie(0, 2, 3);
  // The last tie pairs clubs 1 and 2, which makes 0 and 3 the losers of the round before. They are
  // reported in the order of their ties.
  cup.add_tie(1, 1, 2);
  cup.report_losing_semi_finalists();
  uefa_seeding = nullptr;
  EXPECT_EQ(+s.cup_finalists[0].comp_id, kFaCup);
  EXPECT_EQ(+s.cup_finalists[0].first_club_id, club_id(idx::ENGLAND, 0));
  EXPECT_EQ(+s.cup_finalists[0].second_club_id, club_id(idx::ENGLAND, 3));
}

// The keys world with the generated "euro.cfg": every name it holds is found, the fixture's
// unknown ones are reported, and a first season's candidates follow the file.
class UefaSeedingKeysWorld : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/keys"), 1) << database_load_error();
    set_command_line("-verifyeurocfg");
  }
  void TearDown() override {
    set_command_line("");
    WorldTest::TearDown();
  }
  // Copies the file under the name the check looks for into a directory of its own. The variable
  // is restored before the directory is removed, because locals are destroyed in reverse order.
  int check(const char* file) {
    TempDir data;
    std::filesystem::copy_file(file, data.file(EURO_CONFIG_FILE));
    ScopedEnv env("KV3_DATA", data.path());
    return check_euro_config();
  }
};

TEST_F(UefaSeedingKeysWorld, ChecksTheShippedFileAndReportsTheUnknownNames) {
  EXPECT_EQ(check(KV_EURO_CONFIG), 0);
  BoxRecorder boxes;
  // The unknown nation's club line is skipped with it; the unknown English club is reported.
  EXPECT_EQ(check(KV_EURO_CONFIG_UNKNOWN), 2);
  ASSERT_EQ(boxes.count(), 2u);
  EXPECT_NE(boxes.texts()[0].find("Euro config, nation * Atlantis not found"), std::string::npos);
  EXPECT_NE(boxes.texts()[1].find("Euro config, club Nowhere Rovers not found"), std::string::npos);
}

TEST_F(UefaSeedingKeysWorld, FirstSeasonCandidatesFollowTheFile) {
  TempDir temp, data;
  ScopedEnv temp_env("KV3_TEMP", temp.path());
  std::filesystem::copy_file(KV_EURO_CONFIG, data.file(EURO_CONFIG_FILE));
  ScopedEnv data_env("KV3_DATA", data.path());
  // Made after both variables are set, so the constructor looks in an empty temp directory and
  // starts from a fresh table. As a local it is also destroyed before the variables are restored.
  UEFA_SEEDING s;
  s.season_year = 2000;
  ASSERT_TRUE(s.collect_candidates());
  s.apply_euro_config();
  const char* const expected[][3] = {{"England", "Holmash Athletic", "Fordlee Athletic"},
                                     {"Scotland", "Glasgow Celtic", "Glasgow Rangers"},
                                     {"Holland", "Dorwijk Boys", "Holveen United"}};
  for (const auto& row : expected) {
    int32_t nation = -1;
    for (int32_t n = 0; n < db_nation_count && nation < 0; ++n)
      if (std::strcmp(db_nations[n].name, row[0]) == 0) nation = n;
    ASSERT_GE(nation, 0) << row[0];
    for (int k = 1; k <= 2; ++k) {
      const CLUB* club = s.find_candidate(nation, k, false, false);
      ASSERT_NE(club, nullptr) << row[0];
      EXPECT_STREQ(club->long_name, row[k]);
    }
  }
}

}  // namespace
