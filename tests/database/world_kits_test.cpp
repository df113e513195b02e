// The kits of the generated worlds: the well-known colours in their real shades, the
// well-known clubs in their own colours, national teams in their nation's, and every
// club's change kits standing out against its home shirt.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "platform/screen.h"
#include "world_fixture.h"

namespace {

// Loads the built England world afresh for each test and checks its colours, from single shades up
// to the three kits of all its clubs. SetUp asserts that the load gave 1, so a test body runs only
// on a loaded world and may index the database globals directly; the inherited TearDown frees it.
// Kits are compared as text: a pair of colour links is resolved to names and joined, giving "Red
// 1/White" for shirt and second colour.
class WorldKits : public WorldTest {
 protected:
  void SetUp() override { ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/england"), 1); }
  static const CLUB* club_named(const char* name) {
    // The walk takes in the national teams too, as they are part of the club table. The pointer
    // leads into db_clubs itself, so it must not be used after the world is freed.
    for (int32_t i = 0; i < db_club_count; ++i)
      if (std::strcmp(db_clubs[i].long_name, name) == 0) return &db_clubs[i];
    return nullptr;
  }
  // A link with no colour gives "(none)", so a bad link fails as a readable mismatch instead of a
  // null read.
  static std::string colour(LINK c) { return colour_at(c) ? colour_at(c)->name : "(none)"; }
  // The records are packed: a kit is read by value.
  static std::string kit(LINK shirt, LINK second) { return colour(shirt) + "/" + colour(second); }
};

TEST_F(WorldKits, TheWellKnownColoursHaveTheirRealShades) {
  struct Case {
    int32_t key;
    int red, green, blue;
  };
  const Case cases[] = {{idx::COLOUR_BLACK, 0, 0, 0},      {idx::COLOUR_WHITE, 255, 255, 255},
                        {idx::COLOUR_RED_1, 218, 20, 36},  {idx::COLOUR_BLUE_5, 0, 26, 76},
                        {idx::COLOUR_YELLOW_1, 255, 222, 0}, {idx::COLOUR_GREEN_1, 0, 138, 62}};
  for (const Case& c : cases) {
    const COLOUR* k = colour_at(c.key);
    ASSERT_NE(k, nullptr);
    // The braces make a plain int copy, since the macro takes its arguments by reference and a
    // packed field cannot be bound to one.
    EXPECT_EQ(int{k->red}, c.red) << k->name;
    EXPECT_EQ(int{k->green}, c.green) << k->name;
    EXPECT_EQ(int{k->blue}, c.blue) << k->name;
  }
}

TEST_F(WorldKits, WellKnownClubsPlayInTheirOwnColours) {
  struct Case {
    const char* club;
    const char* home;
    const char* away;
  };
  const Case cases[] = {
      {"Arsenal", "Red 1/White", "Yellow 1/Blue 5"},
      {"Chelsea", "Blue 1/White", "White/Blue 1"},
      {"Newcastle United", "Black/White", "Blue 2/Black"},
      {"Aston Villa", "Red 3/Blue 2", "White/Red 3"},
      {"Glasgow Celtic", "Green 1/White", "Yellow 1/Green 1"},
      {"F.C. Barcelona B", "Blue 1/Red 3", "Yellow 1/Red 1"},  // a reserve side in its first team's colours
  };
  for (const Case& c : cases) {
    const CLUB* club = club_named(c.club);
    ASSERT_NE(club, nullptr) << c.club;
    EXPECT_EQ(kit(club->home_colours[0], club->home_colours[1]), c.home) << c.club;
    EXPECT_EQ(kit(club->away_colours[0], club->away_colours[1]), c.away) << c.club;
  }
  // The kit colours the screens read are the home kit's.
  uint16_t first = 0, second = 0;
  // The loop above has already asserted that Arsenal exists. The two expected values are the
  // shades of Red 1 and White, its home kit.
  club_kit_colours(club_named("Arsenal"), 1, &first, &second);
  EXPECT_EQ(first, make_colour(218, 20, 36));
  EXPECT_EQ(second, make_colour(255, 255, 255));
}

TEST_F(WorldKits, NationalTeamsPlayInTheirNationsColours) {
  const CLUB* england = club_at(first_national_team_index(idx::ENGLAND));
  ASSERT_NE(england, nullptr);
  const NATION* nation = nation_at(idx::ENGLAND);
  EXPECT_EQ(+england->home_colours[0], +nation->colours[0]);
  EXPECT_EQ(+england->home_colours[1], +nation->colours[1]);
  // The change shirt takes the nation's second colour, which is the home kit's second colour too.
  EXPECT_EQ(+england->away_colours[0], +nation->colours[1]);
  const CLUB* scotland = club_at(first_national_team_index(idx::SCOTLAND));
  ASSERT_NE(scotland, nullptr);
  EXPECT_EQ(kit(scotland->home_colours[0], scotland->home_colours[1]), "Blue 5/White");
  const CLUB* b_team = club_at(second_national_team_index(idx::SCOTLAND));
  ASSERT_NE(b_team, nullptr);
  EXPECT_EQ(kit(b_team->home_colours[0], b_team->home_colours[1]), "Blue 5/White");
}

TEST_F(WorldKits, EveryClubHasThreeKitsWhoseChangeShirtsStandOutAgainstItsHomeShirt) {
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& c = db_clubs[i];
    // Copying the links into an ordinary array lets the loop below bind them by reference.
    const LINK kits[3][2] = {{c.home_colours[0], c.home_colours[1]},
                             {c.away_colours[0], c.away_colours[1]},
                             {c.third_colours[0], c.third_colours[1]}};
    for (const auto& k : kits) {
      ASSERT_NE(colour_at(k[0]), nullptr) << c.long_name;
      ASSERT_NE(colour_at(k[1]), nullptr) << c.long_name;
    }
    // Only shirts are compared, home with away and home with third; away and third may look alike.
    EXPECT_FALSE(colours_clash(kits[0][0], kits[1][0])) << c.long_name << " " << kit(kits[1][0], kits[1][1]);
    EXPECT_FALSE(colours_clash(kits[0][0], kits[2][0])) << c.long_name << " " << kit(kits[2][0], kits[2][1]);
  }
}

}  // namespace
