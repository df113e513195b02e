// The South American seeding on the keys world: the table of a new game, the Copa
// Libertadores entrants (the holder, Brazil's finalists and named club, then the ranking),
// the Copa Mercosur's clubs and the temp file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comp/conmebol_seeding.h"
#include "database/index_globals.h"
#include "store_world.h"
#include "support/boxes.h"

namespace {

// Runs CONMEBOL_SEEDING against a store world whose clubs, nations and cup history the tests may
// rewrite. Its constructor does the loading: it reads the temp file when there is one and
// otherwise builds a fresh table, so a test that wants a second look saves a file and constructs
// another object. update_season marks the entrants on the club records themselves, and the helpers
// below read the outcome back from there.
class ConmebolSeeding : public StoreWorld {
 protected:
  void SetUp() override {
    create_store = false;
    StoreWorld::SetUp();
    seeding = std::make_unique<CONMEBOL_SEEDING>();
  }
  void TearDown() override {
    seeding.reset();
    StoreWorld::TearDown();
  }
  // The clubs of the nation, outside the national teams, in table order.
  static std::vector<CLUB*> clubs_of(int32_t nation) {
    std::vector<CLUB*> out;
    for (int32_t c = 0; c < db_club_count; ++c)
      if (db_clubs[c].nation == nation && !is_national_team(&db_clubs[c])) out.push_back(&db_clubs[c]);
    return out;
  }
  // The newest recorded season of the competition gets these finalists.
  static void set_finalists(int32_t comp, const CLUB* winner, const CLUB* runner_up) {
    COMP_HISTORY* newest = nullptr;
    for (int32_t i = 0; i < db_comp_history_count; ++i)
      if (db_comp_history[i].comp == comp && (!newest || db_comp_history[i].season > newest->season))
        newest = &db_comp_history[i];
    ASSERT_NE(newest, nullptr);
    // Slot 0 is the winner and slot 1 the runner-up; a null club is stored as NO_LINK, which is
    // how a test takes the finalists away.
    newest->clubs[0] = winner ? winner->id : NO_LINK;
    newest->clubs[1] = runner_up ? runner_up->id : NO_LINK;
  }
  static bool entered(const CLUB* club, int code) {
    return club->european_comp == idx::SOUTH_AMERICAN_COPA_LIBERTADORES && club->european_entry == code;
  }
  static int entrants_of(int32_t nation) {
    int n = 0;
    for (const CLUB* c : clubs_of(nation)) n += c->european_comp == idx::SOUTH_AMERICAN_COPA_LIBERTADORES;
    return n;
  }
  void write_file(const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen((temp.path() + "/" + CONMEBOL_SEEDING_FILE).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::unique_ptr<CONMEBOL_SEEDING> seeding;
};

}  // namespace

TEST_F(ConmebolSeeding, ANewTableListsTheSouthAmericanNationsAndMexicoWithTheirPlaces) {
  std::vector<int32_t> expected;
  for (int32_t n = 0; n < db_nation_count; ++n)
    if (n == idx::MEXICO || db_nations[n].continent == idx::SOUTH_AMERICA) expected.push_back(n);
  // The ten South American nations and Mexico fill the table exactly: none is cut off.
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(CONMEBOL_NATIONS_MAX));
  // Fatal, since the loop below indexes the table by the expected size. The unary plus promotes
  // narrow integers to int, so a failure prints a number instead of a character.
  ASSERT_EQ(+seeding->nation_count, static_cast<int>(expected.size()));
  EXPECT_EQ(+seeding->season_year, 0);
  EXPECT_EQ(+seeding->stored_club_id, -1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int32_t id = seeding->nations[i].nation_id;
    EXPECT_EQ(id, expected[i]);
    EXPECT_EQ(seeding->nations[i].nation(), nation_at(id));
    // Four each for Brazil and Argentina, one each for Venezuela and Mexico, three for the other
    // seven: 8 + 2 + 21 = 31 places.
    const int places = id == idx::BRAZIL || id == idx::ARGENTINA ? 4 : id == idx::VENEZUELA || id == idx::MEXICO ? 1 : 3;
    EXPECT_EQ(+seeding->nations[i].places, places) << nation_at(id)->name;
  }
}

TEST_F(ConmebolSeeding, BrazilsFinalistsAndNamedClubComeFirst) {
  const std::vector<CLUB*> brazil = clubs_of(idx::BRAZIL);
  ASSERT_GE(brazil.size(), 7u);
  // The holder is Brazil's cup winner: the cup's runner-up takes the cup place.
  set_finalists(idx::SOUTH_AMERICAN_COPA_LIBERTADORES, brazil[0], brazil[6]);
  set_finalists(idx::BRAZILIAN_CUP, brazil[0], brazil[1]);
  // With club 0 in as holder, Brazil's four places go to clubs 1 (cup runner-up), 2 (named club),
  // 3 and 4 (championship finalists).
  set_finalists(idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP, brazil[3], brazil[4]);
  seeding->set_stored_club(brazil[2]);
  // The ranking would take the strongest first.
  for (CLUB* c : brazil) c->reputation = 1000;
  brazil[5]->reputation = 9000;
  seeding->update_season(0);
  EXPECT_EQ(+seeding->season_year, current_date.get_year());
  EXPECT_TRUE(entered(brazil[0], 1));
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(entered(brazil[static_cast<std::size_t>(i)], 2)) << i;
  // The four places are gone before the ranking is asked, so even 9000 against 1000 does not get
  // club 5 in.
  EXPECT_EQ(+brazil[5]->european_comp, -1);
  // The holder comes on top of the nation's places: 1 + 4. Club 6, the beaten Libertadores
  // finalist, earns nothing by it.
  EXPECT_EQ(entrants_of(idx::BRAZIL), 5);
}

TEST_F(ConmebolSeeding, TheRankingFillsTheRestOfEachNationsPlaces) {
  const std::vector<CLUB*> brazil = clubs_of(idx::BRAZIL);
  ASSERT_GE(brazil.size(), 6u);
  // Without finalists or a holder the ranking decides: last season's division, then the
  // position, then the reputation band.
  for (int32_t comp : {idx::SOUTH_AMERICAN_COPA_LIBERTADORES, idx::BRAZILIAN_CUP, idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP})
    set_finalists(comp, nullptr, nullptr);
  for (CLUB* c : brazil) {
    c->previous_division = NO_LINK;
    c->reputation = 500;
  }
  // Order expected: club 4 (position 1), club 5 (position 3), then clubs 1 and 2 on 4000 and 3000.
  // Club 5 has only 500, which shows that last season's division outranks reputation.
  brazil[5]->previous_division = idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP;
  brazil[5]->last_position = 3;
  brazil[4]->previous_division = idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP;
  brazil[4]->last_position = 1;
  brazil[1]->reputation = 4000;
  brazil[2]->reputation = 3000;
  BoxRecorder boxes;
  seeding->update_season(0);
  EXPECT_EQ(boxes.count(), 1u);  // no holder
  for (std::size_t i : {4u, 5u, 1u, 2u}) EXPECT_TRUE(entered(brazil[i], 2)) << i;
  EXPECT_EQ(entrants_of(idx::BRAZIL), 4);
  // Every nation of the table with enough clubs fills its places.
  for (int i = 0; i < seeding->nation_count; ++i) {
    const CONMEBOL_NATION& n = seeding->nations[i];
    const int clubs = static_cast<int>(clubs_of(n.nation_id).size());
    EXPECT_EQ(entrants_of(n.nation_id), std::min(clubs, +n.places)) << nation_at(n.nation_id)->name;
  }
  // Once a calendar year, and never by the daily call.
  brazil[4]->european_comp = -1;
  // Clearing club 4 leaves a gap that a second seeding would fill. The same year leaves it open,
  // and so does argument 1 in the new year: 4 - 1 = 3 entrants. Only argument 0 in the new year
  // seeds again.
  seeding->update_season(0);
  current_date.set(10, current_date.get_year() + 1);
  seeding->update_season(1);
  EXPECT_EQ(+brazil[4]->european_comp, -1);
  EXPECT_EQ(entrants_of(idx::BRAZIL), 3);
  seeding->update_season(0);
  EXPECT_EQ(entrants_of(idx::BRAZIL), 4);
}

TEST_F(ConmebolSeeding, TheCopaMercosurClubs) {
  ASSERT_NE(club_at(idx::RIVER_PLATE), nullptr);
  ASSERT_NE(club_at(idx::CERRO_PORTE_O), nullptr);
  EXPECT_TRUE(CONMEBOL_SEEDING::is_mercosur_club(club_at(idx::RIVER_PLATE)));
  EXPECT_TRUE(CONMEBOL_SEEDING::is_mercosur_club(club_at(idx::CERRO_PORTE_O)));
  EXPECT_FALSE(CONMEBOL_SEEDING::is_mercosur_club(club_at(idx::LANUS)));
  EXPECT_FALSE(CONMEBOL_SEEDING::is_mercosur_club(nullptr));
}

TEST_F(ConmebolSeeding, TheTempFileKeepsTheTableYearAndNamedClub) {
  // A fresh table gives 4, 3 or 1 places and year 0, so 7 and 2003 can only come back from the
  // file.
  seeding->nations[1].places = 7;
  seeding->season_year = 2003;
  seeding->set_stored_club(club_at(idx::CRUZEIRO_ESPORTE_CLUBE));
  ASSERT_TRUE(seeding->save_to_disk());
  // One count byte, ten bytes a nation, then two for the year and four for the club id: 1 + 110 +
  // 6 = 117 with eleven nations.
  EXPECT_EQ(std::filesystem::file_size(temp.path() + "/" + CONMEBOL_SEEDING_FILE),
            1u + 10u * seeding->nation_count + 6u);
  CONMEBOL_SEEDING loaded;
  EXPECT_EQ(+loaded.nation_count, +seeding->nation_count);
  EXPECT_EQ(+loaded.nations[1].places, 7);
  EXPECT_EQ(+loaded.nations[2].nation_id, +seeding->nations[2].nation_id);
  EXPECT_EQ(+loaded.season_year, 2003);
  EXPECT_EQ(+loaded.stored_club_id, idx::CRUZEIRO_ESPORTE_CLUBE);
  // A save before the named club was kept has none, even when bytes follow.
  save_version_id = -(CONMEBOL_VERSION_STORED_CLUB - 1);
  // Reads the same bytes as before; only the save version differs, so the year loads and the club
  // id is passed over.
  CONMEBOL_SEEDING old;
  EXPECT_EQ(+old.season_year, 2003);
  EXPECT_EQ(+old.stored_club_id, -1);
}

TEST_F(ConmebolSeeding, ABadFileIsALoadErrorAndGivesAFreshTable) {
  const uint8_t n = seeding->nation_count;
  // One nation: the count, a ten-byte record starting with the nation id, the year low byte first
  // (0xd3, 0x07 is 2003), and four 0xff bytes for a club id of -1.
  std::vector<uint8_t> good = {1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0xd3, 0x07, 0xff, 0xff, 0xff, 0xff};
  const int32_t brazil = idx::BRAZIL;
  std::memcpy(&good[1], &brazil, sizeof brazil);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> too_many(1 + 10 * 12 + 6, 0);
  too_many[0] = 12;
  std::vector<uint8_t> unknown_nation = good;
  unknown_nation[1] = unknown_nation[2] = unknown_nation[3] = 0x7f;
  // A whole one-nation file is 17 bytes. Six end inside the record, 12 leave one byte of the year,
  // and 15 leave two bytes of the club id.
  const std::vector<Case> cases = {
      {"more nations than the table holds", too_many},
      {"a nation the world lacks", unknown_nation},
      {"cut in the records", std::vector<uint8_t>(good.begin(), good.begin() + 6)},
      {"cut in the year", std::vector<uint8_t>(good.begin(), good.begin() + 12)},
      {"cut in the named club", std::vector<uint8_t>(good.begin(), good.begin() + 15)},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_file(c.bytes);
    BoxRecorder boxes;
    CONMEBOL_SEEDING loaded;
    EXPECT_EQ(boxes.count(), 1u);
    // A load that fails midway keeps nothing it read; the whole fresh table is back.
    EXPECT_EQ(+loaded.nation_count, +n);
    EXPECT_EQ(+loaded.season_year, 0);
    EXPECT_EQ(+loaded.stored_club_id, -1);
  }
  write_file(good);
  CONMEBOL_SEEDING loaded;
  EXPECT_EQ(+loaded.nation_count, 1);
  EXPECT_EQ(+loaded.nations[0].nation_id, idx::BRAZIL);
  EXPECT_EQ(+loaded.season_year, 2003);
  // No file: silently fresh.
  std::filesystem::remove(temp.path() + "/" + CONMEBOL_SEEDING_FILE);
  CONMEBOL_SEEDING fresh;
  EXPECT_EQ(+fresh.nation_count, +n);
}
