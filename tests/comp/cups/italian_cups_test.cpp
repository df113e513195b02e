// The Italian cups on the world of Italy and France: the Italian Cup's pots and the clubs
// it holds back, the fill-up of its draw list, both cups' places and saved entrant lists,
// the Serie C cup's groups by longitude, and the two super cups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "comp/comp_file.h"
#include "comp/cups/ita_c1_super.h"
#include "comp/cups/ita_c_cup.h"
#include "comp/cups/ita_cup.h"
#include "comp/cups/ita_super.h"
#include "comp/leagues/ita_ser_b.h"
#include "comp/comp_util.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

class ItalianCups : public FullWorldComps {
 protected:
  const char* world_name() const override { return "italy_france"; }
  void SetUp() override {
    FullWorldComps::SetUp();
    seed_random(11);
  }
  static std::vector<CLUB*> group_clubs(LEAGUE* g) {
    std::vector<CLUB*> out;
    for (int i = 0; g && g->rows && i < g->team_count; ++i) out.push_back(club_at(g->rows[i].club));
    return out;
  }
};

TEST_F(ItalianCups, TheItalianCupDrawsEightGroupsFromFourPotsAndHoldsSixteenBack) {
  BoxRecorder boxes;
  auto* cup = make<ITA_CUP>(idx::ITALIAN_CUP);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  ASSERT_TRUE(cup->complete);
  EXPECT_EQ(cup->entrant_list.size(), 48u);
  EXPECT_EQ(+cup->last_stage, 6);
  const std::vector<LEAGUE*> groups = cup->groups();
  ASSERT_EQ(groups.size(), 8u);
  for (LEAGUE* g : groups) {
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(+g->team_count, 4);
  }
  // The held-back clubs: Serie B's top two and Serie A's 9th to 14th, then Serie A's first eight.
  std::vector<CLUB*> held;
  for (CLUB* c : cup->entrant_list)
    if (c) held.push_back(c);
  ASSERT_EQ(held.size(), 16u);
  for (std::size_t i = 0; i < held.size(); ++i) {
    const CLUB* c = held[i];
    if (i < 8)
      EXPECT_TRUE((c->previous_division == idx::ITALIAN_SERIE_B && c->last_position < 3) ||
                  (c->previous_division == idx::ITALIAN_SERIE_A && c->last_position >= 9 && c->last_position <= 14));
    else
      EXPECT_TRUE(c->previous_division == idx::ITALIAN_SERIE_A && c->last_position < 9);
  }
  // Each group holds one club of each pot: its keys in order lie in the pots' ranges.
  std::vector<int> all;
  for (LEAGUE* g : groups)
    for (CLUB* c : group_clubs(g)) all.push_back(ITA_CUP::cup_pot_key(c));
  std::sort(all.begin(), all.end());
  for (LEAGUE* g : groups) {
    std::vector<int> keys;
    for (CLUB* c : group_clubs(g)) keys.push_back(ITA_CUP::cup_pot_key(c));
    std::sort(keys.begin(), keys.end());
    for (int p = 0; p < 4; ++p) {
      EXPECT_GE(keys[static_cast<std::size_t>(p)], all[static_cast<std::size_t>(p * 8)]);
      EXPECT_LE(keys[static_cast<std::size_t>(p)], all[static_cast<std::size_t>(p * 8 + 7)]);
    }
  }
}

TEST_F(ItalianCups, TheFillUpStopsAtTheEndOfTheTableAndReportsAShortListOnce) {
  // No C1 club has a last position, so the fill-up finds none.
  for (int32_t c : clubs_of(idx::ITALIAN_SERIE_C1_A)) db_clubs[c].previous_division = -1;
  for (int32_t c : clubs_of(idx::ITALIAN_SERIE_C1_B)) db_clubs[c].previous_division = -1;
  BoxRecorder boxes;
  auto* cup = make<ITA_CUP>(idx::ITALIAN_CUP);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_FALSE(cup->complete);
  // A cup that could not start holds no season change back.
  EXPECT_TRUE(cup->is_complete(1, 1));
}

TEST_F(ItalianCups, AGroupPlaceIsAPlaceOfTheWholeCup) {
  auto* cup = make<ITA_CUP>(idx::ITALIAN_CUP);
  auto* c_cup = make<ITA_C_CUP>(idx::ITALIAN_SERIE_C_CUP);
  struct Case {
    ITA_GROUP_CUP* cup;
    uint8_t value;
    uint8_t place, worst;
  };
  const Case cases[] = {
      {cup, 1, 1, 17},    {cup, 2, 25, 25},   {cup, 3, 33, 33},   {cup, 4, 41, 41},   {cup, 9, 9, 9},
      {c_cup, 1, 1, 17},  {c_cup, 2, 33, 33}, {c_cup, 3, 59, 59}, {c_cup, 4, 75, 75}, {c_cup, 5, 75, 75},
      {c_cup, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.value));
    EXPECT_EQ(+c.cup->cup_place(c.value, false), +c.place);
    EXPECT_EQ(+c.cup->cup_place(c.value, true), +c.worst);
  }
}

TEST_F(ItalianCups, TheSerieCCupGroupsFiveNearbyClubsAndHoldsTenBack) {
  BoxRecorder boxes;
  auto* cup = make<ITA_C_CUP>(idx::ITALIAN_SERIE_C_CUP);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  ASSERT_TRUE(cup->complete);
  EXPECT_EQ(cup->entrant_list.size(), 90u);
  ASSERT_EQ(cup->groups().size(), 16u);
  for (LEAGUE* g : cup->groups()) EXPECT_EQ(+g->team_count, 5);
  // Every club relegated from Serie B waits for the knock-out.
  int held = 0;
  for (int k = 80; k < 90; ++k) held += cup->entrant_list[static_cast<std::size_t>(k)] != nullptr;
  EXPECT_EQ(held, 10);
  for (int k = 0; k < 80; ++k) EXPECT_EQ(cup->entrant_list[static_cast<std::size_t>(k)], nullptr);
  for (LEAGUE* g : cup->groups())
    for (CLUB* c : group_clubs(g)) EXPECT_NE(+c->previous_division, idx::ITALIAN_SERIE_B);
}

TEST_F(ItalianCups, AnEntrantListIsReadOnlyWithTheCupsCountAndClubsOfTheWorld) {
  auto* cup = make<ITA_CUP>(idx::ITALIAN_CUP);
  auto* c_cup = make<ITA_C_CUP>(idx::ITALIAN_SERIE_C_CUP);
  struct Case {
    ITA_GROUP_CUP* cup;
    int32_t count;
    int32_t bad_index;  // -2 none
    int loaded;
  };
  const Case cases[] = {{cup, 48, -2, 1}, {cup, 47, -2, 0}, {cup, 90, -2, 0},    {c_cup, 90, -2, 1},
                        {c_cup, 48, -2, 0}, {cup, 48, db_club_count, 0}, {c_cup, 90, -7, 0}};
  for (const Case& c : cases) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    write_fields(f, &c.count);
    for (int32_t k = 0; k < c.count; ++k) {
      const int32_t index = k == 5 && c.bad_index != -2 ? c.bad_index : k % 3 ? k : -1;
      write_fields(f, &index);
    }
    std::rewind(f);
    BoxRecorder boxes;
    const std::vector<CLUB*> before = c.cup->entrant_list;
    EXPECT_EQ(c.cup->load_own_fields(f), c.loaded) << c.count;
    if (c.loaded) {
      ASSERT_EQ(static_cast<int32_t>(c.cup->entrant_list.size()), c.count);
      EXPECT_EQ(c.cup->entrant_list[0], nullptr);
      EXPECT_EQ(c.cup->entrant_list[4], &db_clubs[4]);
      // Saved and read again, the list is the same.
      std::FILE* out = std::tmpfile();
      c.cup->save_own_fields(out);
      std::rewind(out);
      const std::vector<CLUB*> saved = c.cup->entrant_list;
      EXPECT_EQ(c.cup->load_own_fields(out), 1);
      EXPECT_EQ(c.cup->entrant_list, saved);
      std::fclose(out);
    } else {
      EXPECT_EQ(boxes.count(), 1u);
      EXPECT_EQ(c.cup->entrant_list, before);
    }
    std::fclose(f);
  }
}

TEST_F(ItalianCups, TheSuperCupsTakeTheirEntrantsFromTheHistoriesAndTheGroups) {
  auto* super = make<ITA_SUPER>(idx::ITALIAN_SUPER_CUP);
  ASSERT_TRUE(super->complete);
  ASSERT_EQ(+super->team_count, 2);
  EXPECT_EQ(club_at(super->cup_teams[0].club), find_comp_history_club(comp_at(idx::ITALIAN_SERIE_A), 0));
  CLUB* cup_winner = find_comp_history_club(comp_at(idx::ITALIAN_CUP), 0);
  CLUB* expected = club_at(super->cup_teams[0].club) == cup_winner ? find_comp_history_club(comp_at(idx::ITALIAN_CUP), 1)
                                                                   : cup_winner;
  EXPECT_EQ(club_at(super->cup_teams[1].club), expected);
  // The C1 super cup waits for both champions; one that has only one by the match day ends
  // without a winner, and the next edition starts empty.
  auto* c1 = make<ITA_C1_SUPER>(idx::ITALIAN_SERIE_C1_SUPER_CUP);
  EXPECT_FALSE(c1->detailed);
  CLUB* first = &db_clubs[clubs_of(idx::ITALIAN_SERIE_C1_A).front()];
  CLUB* second = &db_clubs[clubs_of(idx::ITALIAN_SERIE_C1_B).front()];
  c1->enter_champion(first);
  EXPECT_EQ(c1->champions[0], first);
  EXPECT_FALSE(c1->detailed);
  current_date = c1->round_match_date(0).add_days(-1);
  EXPECT_FALSE(c1->is_complete(1, 1));
  current_date = c1->round_match_date(0).add_days(1);
  EXPECT_TRUE(c1->is_complete(1, 1));
  c1->next_edition();
  EXPECT_EQ(+c1->year, 2001);
  EXPECT_EQ(c1->champions[0], nullptr);
  c1->enter_champion(first);
  c1->enter_champion(second);
  EXPECT_TRUE(c1->detailed);
  EXPECT_EQ(+c1->cup_teams[0].club, +first->id);
  EXPECT_EQ(+c1->cup_teams[1].club, +second->id);
}

}  // namespace
