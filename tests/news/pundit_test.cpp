// The press outlets: reading pundit.cfg, choosing an outlet for a story and naming it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "database/database.h"
#include "database/index_globals.h"
#include "news/pundit.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/temp_dir.h"

namespace {

// Two nations, three towns, and clubs 0 (ground in Port Vell), 1 (ground in Alt Mar) and 2
// (no ground). Nation 0 stands for ENGLAND.
class PunditWorld : public ::testing::Test {
 protected:
  // The world is built from scratch before each test, and the real ENGLAND index is saved before
  // it is overwritten so that TearDown can put it back. ENGLAND has to be set before a test reads
  // its file, because outlets without a known nation fall back to it.
  void SetUp() override {
    saved_england_ = idx::ENGLAND;
    idx::ENGLAND = 0;
    current_date.set_date(10, 2, 2001, -1);  // a Saturday
    allocate_table(db_nations, 2);
    db_nation_count = 2;
    std::strcpy(db_nations[0].name, "Ruritania");
    std::strcpy(db_nations[0].short_name, "Ruri");
    std::strcpy(db_nations[1].name, "Borduria");
    std::strcpy(db_nations[1].short_name, "Bord");
    allocate_table(db_cities, 3);
    db_city_count = 3;
    const char* towns[] = {"Port Vell", "Alt Mar", "Riba"};
    for (int i = 0; i < 3; ++i) std::strcpy(db_cities[i].name, towns[i]);
    allocate_table(db_stadiums, 2);
    db_stadium_count = 2;
    db_stadiums[0].city = 0;
    db_stadiums[1].city = 1;
    allocate_table(db_clubs, 3);
    db_club_count = 3;
    const char* clubs[] = {"Port Vell Athletic", "Alt Mar Rovers", "Riba Wanderers"};
    for (int i = 0; i < 3; ++i) {
      db_clubs[i].id = i;
      std::strcpy(db_clubs[i].long_name, clubs[i]);
      // Clubs 0 and 1 get the ground of their own index, and ground i lies in town i, so a club
      // leads to its town through its stadium: club 1, ground 1, Alt Mar. Club 2 has -1 and
      // therefore no town.
      db_clubs[i].stadium = i < 2 ? i : -1;
      db_clubs[i].nation = 0;
    }
  }
  // The random script is a local of the test that sets it, so the global hook is cleared first.
  // The tables, the ENGLAND index and the date are shared by the whole program and must not leak
  // into later tests.
  void TearDown() override {
    set_random_script(nullptr);
    free_world_database();
    idx::ENGLAND = saved_england_;
    current_date = DATE();
  }
  // Sends the text through a real file, since MEDIA_PUNDITS takes a path. Binary mode keeps the
  // line ends as the test wrote them, and the file is closed before parsing so that the buffered
  // text has reached it.
  MEDIA_PUNDITS read(const std::string& text) {
    const std::string path = dir_.file(PUNDIT_FILE);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    return MEDIA_PUNDITS(path.c_str());
  }
  // Returns a std::string so that the tests compare the words and not the addresses of two
  // buffers.
  std::string wording(const MEDIA_PUNDITS& p, uint8_t type, int16_t id) {
    char buffer[200];
    p.outlet_wording(type, id, buffer, sizeof buffer);
    return buffer;
  }
  CLUB* club(int i) { return &db_clubs[i]; }

 private:
  TempDir dir_;
  int32_t saved_england_ = -1;
};

// The awkward lines: fields without a gap, an unknown keyword and nation, a club without a
// ground, a club standing for its town, an over-long name.
constexpr const char* kAwkward =
    "# outlets\n"
    "\"Vell Herald\" \"NATIONAL_DAILY\" \"Ruritania\"\n"      // 0
    "\"Bord Times\" \"NATIONAL_DAILY\" \"Bord\"\n"             // 1 by the short name
    "\"Joined\"\"NATIONAL_DAILY\"\"Borduria\"\n"              // 2 the later fields lost
    "\"Odd Sheet\" \"PAMPHLET\" \"Atlantis\"\n"               // 3 type 255, ENGLAND
    "\"Riba Post\" \"LOCAL_DAILY\" \"Riba Wanderers\" \"Ruritania\"\n"  // no ground: no outlet
    "\"Nowhere Post\" \"LOCAL_DAILY\" \"Atlantis City\" \"Ruritania\"\n"  // no town: no outlet
    "\"Port Vell Echo\" \"LOCAL_DAILY\" \"Port Vell\" \"Ruritania\"\n"  // 4
    "\"Athletic Radio\" \"LOCAL_RADIO\" \"Port Vell Athletic\" \"\"\n"  // 5 the club's town
    "\"Mar FM\" \"LOCAL_RADIO\",\"Alt Mar\",\"Ruritania\"\n";           // 6 commas between

// Ids are handed out in file order over both lists together, and a skipped line uses none: Odd
// Sheet gets 3, the Riba and Nowhere lines are dropped, and Port Vell Echo, first in the local
// list, gets 4.
TEST_F(PunditWorld, TheLinesOfTheFileBecomeOutletsOrAreSkipped) {
  const MEDIA_PUNDITS p = read(kAwkward);
  // The sizes are asserted, not just expected, because the table below indexes both lists and
  // would read past the end of a shorter one.
  ASSERT_EQ(p.national_outlets().size(), 4u);
  ASSERT_EQ(p.local_outlets().size(), 3u);
  struct Case {
    const MEDIA_OUTLET& outlet;
    int16_t id;
    const char* name;
    uint8_t type;
    int32_t city;
    int32_t nation;
  };
  const auto& n = p.national_outlets();
  const auto& l = p.local_outlets();
  // Joined and Odd Sheet end up with nation 0 through the ENGLAND fallback, while Bord Times shows
  // a real match by its nation 1. National outlets carry city -1.
  const Case cases[] = {
      {n[0], 0, "Vell Herald", OUTLET_NATIONAL_DAILY, -1, 0},
      {n[1], 1, "Bord Times", OUTLET_NATIONAL_DAILY, -1, 1},
      {n[2], 2, "Joined", OUTLET_UNKNOWN, -1, 0},
      {n[3], 3, "Odd Sheet", OUTLET_UNKNOWN, -1, 0},
      {l[0], 4, "Port Vell Echo", OUTLET_LOCAL_DAILY, 0, 0},
      {l[1], 5, "Athletic Radio", OUTLET_LOCAL_RADIO, 0, 0},
      {l[2], 6, "Mar FM", OUTLET_LOCAL_RADIO, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.outlet.id, c.id) << c.name;
    EXPECT_STREQ(c.outlet.name, c.name);
    // The plus turns the uint8_t into an int, so a failure prints a number and not a character.
    EXPECT_EQ(+c.outlet.type, +c.type) << c.name;
    EXPECT_EQ(c.outlet.city, c.city) << c.name;
    EXPECT_EQ(c.outlet.nation, c.nation) << c.name;
  }
}

// A local outlet's town goes by the first 26 characters of the name: a city before a club,
// the first club of a name before a later one.
TEST_F(PunditWorld, ALocalOutletsTownIsTheFirstOfItsName) {
  // The first 26 characters of this name are "Port Vell Athletic Footbal". Outlet A agrees up to
  // there and differs only afterwards, so it matches; outlet B stops at "Footba", one character
  // short, and does not.
  std::strcpy(db_clubs[0].long_name, "Port Vell Athletic Football Club");
  // Riba is now both town 2 and the short name of club 1, whose town is 1. Outlet C must come out
  // with 2, which shows that towns are searched before clubs.
  std::strcpy(db_clubs[1].short_name, "Riba");
  // The long name of club 1 is now also the short name of club 2. Club 2 has no ground, so if it
  // were chosen, outlet D would disappear from the list.
  std::strcpy(db_clubs[2].short_name, "Alt Mar Rovers");
  const MEDIA_PUNDITS p = read(
      "\"A\" \"LOCAL_DAILY\" \"Port Vell Athletic Football Ground\" \"\"\n"  // 26 the same: club 0
      "\"B\" \"LOCAL_DAILY\" \"Port Vell Athletic Footba\" \"\"\n"           // 25: no town
      "\"C\" \"LOCAL_DAILY\" \"Riba\" \"\"\n"                                // the city, not club 1
      "\"D\" \"LOCAL_DAILY\" \"Alt Mar Rovers\" \"\"\n");                    // club 1, not club 2
  const auto& l = p.local_outlets();
  ASSERT_EQ(l.size(), 3u);
  const std::pair<const char*, int32_t> expected[] = {{"A", 0}, {"C", 2}, {"D", 1}};
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_STREQ(l[i].name, expected[i].first);
    EXPECT_EQ(l[i].city, expected[i].second) << expected[i].first;
  }
}

// A name keeps at most 99 characters. The 300-character nation matches nothing and falls back to
// 0. The line of 2000 letters has no closing quote, yet it gives exactly one outlet: its remainder
// is not taken for a further line, and Last is still read properly as the fourth.
TEST_F(PunditWorld, AFieldIsBoundedAndAnOverLongLineIsCut) {
  const std::string name(150, 'x');
  const std::string town(300, 'y');
  const MEDIA_PUNDITS p = read("\"" + name + "\" \"RADIO\" \"" + town + "\"\n\"After\" \"RADIO\" \"Borduria\"\n" +
                               "\"" + std::string(2000, 'z') + "\n\"Last\" \"WEBSITE\" \"Borduria\"\n");
  ASSERT_EQ(p.national_outlets().size(), 4u);
  EXPECT_EQ(std::strlen(p.national_outlets()[0].name), 99u);
  EXPECT_EQ(p.national_outlets()[0].nation, 0);
  EXPECT_STREQ(p.national_outlets()[1].name, "After");
  EXPECT_EQ(p.national_outlets()[1].nation, 1);
  EXPECT_EQ(std::strlen(p.national_outlets()[2].name), 99u);
  EXPECT_STREQ(p.national_outlets()[3].name, "Last");
  char field[8];
  // Blanks and line breaks straight after the opening quote are dropped, but the space inside "ab
  // cd" stays. The returned pointer is where the search for the next field goes on.
  const char* rest = next_quoted_field("  \" \r\nab cd\" \"e\"", field, sizeof field);
  EXPECT_STREQ(field, "ab cd");
  next_quoted_field(rest, field, sizeof field);
  EXPECT_STREQ(field, "e");
  // With nothing left to read the field is emptied, so the "e" of the previous call does not
  // linger.
  next_quoted_field("", field, sizeof field);
  EXPECT_STREQ(field, "");
}

TEST_F(PunditWorld, AnOutletIsDrawnAmongThoseOfTheKindAndPlace) {
  const MEDIA_PUNDITS p = read(kAwkward);
  struct Case {
    const char* what;
    int club;
    uint8_t type;
    int32_t nation;
    bool sunday;
    std::set<int16_t> ids;
  };
  // For local outlets the town decides and not the kind: asking for a radio in Port Vell may give
  // the paper 4, and asking for a daily in Alt Mar gives the radio 6. Nation -1 lifts the nation
  // filter. On a Sunday a request for a national daily does not fall back to the weekday papers.
  const Case cases[] = {
      {"a national daily of the nation", 0, OUTLET_NATIONAL_DAILY, 0, false, {0}},
      {"any nation's", 0, OUTLET_NATIONAL_DAILY, -1, false, {0, 1}},
      {"a Sunday without a Sunday paper", 0, OUTLET_NATIONAL_DAILY, 0, true, {}},
      {"a local radio may be a local paper", 0, OUTLET_LOCAL_RADIO, 0, false, {4, 5}},
      {"a local paper of the other town", 1, OUTLET_LOCAL_DAILY, 0, false, {6}},
      {"a club without a ground", 2, OUTLET_LOCAL_DAILY, 0, false, {}},
      {"a kind nobody runs", 0, OUTLET_MAGAZINE, -1, false, {}},
  };
  for (const Case& c : cases) {
    current_date.set_date(c.sunday ? 11 : 10, 2, 2001, -1);
    std::set<int16_t> seen;
    // Repeated draws check both directions: no outsider is ever picked, and each candidate turns
    // up. If two candidates are equally likely, 40 draws miss one of them about once in 2^39 runs.
    for (int i = 0; i < 40; ++i) seen.insert(p.pick_outlet(club(c.club), c.type, c.nation));
    // An empty set of ids stands for no outlet at all. The pick then returns -1, so the set of
    // seen ids holds just that value.
    if (c.ids.empty()) {
      EXPECT_EQ(seen, std::set<int16_t>{-1}) << c.what;
      continue;
    }
    EXPECT_EQ(seen, c.ids) << c.what;
  }
}

TEST_F(PunditWorld, OnlyTheFirstTwentyOutletsOfAKindAndNationAreDrawn) {
  std::string text;
  for (int i = 0; i < 25; ++i) text += "\"Site " + std::to_string(i) + "\" \"WEBSITE\" \"Borduria\"\n";
  text += "\"Sunday Bord\" \"NATIONAL_SUNDAY\" \"Borduria\"\n";
  const MEDIA_PUNDITS p = read(text);
  RANDOM_SCRIPT script;
  // The highest answer of a range of 20 picks the last candidate, website 19. Websites 20 to 24
  // can never be drawn.
  script.answers = {19};
  set_random_script(&script);
  EXPECT_EQ(p.pick_outlet(club(0), OUTLET_WEBSITE, 1), 19);
  // The script holds a single answer, so it is taken out before the next pick.
  set_random_script(nullptr);
  ASSERT_EQ(script.log.size(), 1u);
  EXPECT_EQ(script.log[0].range, 20);
  current_date.set_date(11, 2, 2001, -1);  // Sunday
  // On a Sunday the daily is looked up among the Sunday papers. The 25 websites took ids 0 to 24,
  // so Sunday Bord is 25, and as the sole candidate it needs no script.
  EXPECT_EQ(p.pick_outlet(club(0), OUTLET_NATIONAL_DAILY, 1), 25);
}

TEST_F(PunditWorld, AnOutletIsNamedOrGivenItsKindsWord) {
  const MEDIA_PUNDITS p = read(kAwkward);
  struct Case {
    uint8_t type;
    int16_t id;
    const char* words;
  };
  // The type selects the list in which the id is looked up, and an id not found there gives the
  // general word for the kind. Within the local list the type need not agree: id 4 is a daily but
  // is named when asked for as a radio.
  const Case cases[] = {
      {OUTLET_NATIONAL_DAILY, 1, "Bord Times"},      {OUTLET_LOCAL_RADIO, 4, "Port Vell Echo"},
      {OUTLET_NATIONAL_DAILY, 4, "national newspaper"},  // a local id in the national list
      {OUTLET_NATIONAL_DAILY, 99, "national newspaper"}, {OUTLET_LOCAL_DAILY, -1, "local newspaper"},
      {OUTLET_LOCAL_RADIO, -1, "local radio station"},  {OUTLET_RADIO, -1, "radio station"},
      {OUTLET_MAGAZINE, -1, "football magazine"},       {OUTLET_SPORTS_PAPER, -1, "national newspaper"},
      {OUTLET_NATIONAL_SUNDAY, -1, "national newspaper"},
  };
  for (const Case& c : cases) EXPECT_EQ(wording(p, c.type, c.id), c.words) << +c.type << " " << c.id;
  p.outlet_wording(OUTLET_RADIO, -1, nullptr, 10);  // a null buffer does nothing
  // A file that cannot be opened leaves both lists empty, and a pick from them returns -1.
  const MEDIA_PUNDITS none("/nonexistent/pundit.cfg");
  EXPECT_TRUE(none.national_outlets().empty());
  EXPECT_EQ(none.pick_outlet(club(0), OUTLET_WEBSITE, -1), -1);
}

}  // namespace
