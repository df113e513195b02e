// The national-teams store: candidate blocks and pools, squad membership, the squad change
// rules and the saved member with its refusals.
#include "people/national_teams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "comp/fifa_rankings.h"
#include "database/clubs_jobs.h"
#include "database/favourites.h"
#include "people/people_world.h"
#include "platform/archive.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/temp_dir.h"

namespace {

// A world of 230 players: 100 English, 99 Welsh, 5 Italian and 26 German, every one a
// first-team player of club 0.
class NationalTeamsStoreTest : public PeopleWorld {
 protected:
  // SetUp's nationality bounds of 100, 199 and 204 are fixed numbers, so a change here only alters
  // how many Germans follow from row 204 on: 230 - 204 = 26.
  static constexpr int kPlayers = 230;
  void SetUp() override {
    PeopleWorld::SetUp();
    // Both tables have the same length and row i of one links to row i of the other, so the tests
    // can use a person's index for his playing record as well.
    allocate_table(db_staff, kPlayers);
    allocate_table(db_players, kPlayers);
    db_staff_count = db_player_count = kPlayers;
    db_non_player_count = db_staff_preference_count = 0;
    for (int i = 0; i < kPlayers; ++i) {
      STAFF& s = db_staff[i];
      s.id = i;
      s.nationality = i < 100 ? 0 : i < 199 ? 1 : i < 204 ? 2 : 3;
      s.second_nationality = s.national_team = s.preferences = s.non_player_data = NO_LINK;
      s.player_data = i;
      s.club = 0;
      s.club_job = JOB_PLAYER;
      s.age = 25;
      db_players[i].id = i;
      // Person 99 gets ability 100 and person 149 gets 150, then person 150 starts again at 1.
      // Among the English, ability therefore rises with the index, which lets the pool test name
      // the expected people.
      db_players[i].current_ability = static_cast<int16_t>(1 + i % 150);
      db_players[i].attacker = 20;
    }
    // With no competitions, no index is a valid one and -1 for none is all a record can hold. The
    // forged competition cases rely on this.
    db_comp_count = 0;
  }
  void TearDown() override {
    // The store was built from this world's tables, so it goes first, in the reverse of the set-up
    // order. This also runs after the membership test, which creates no store of its own.
    destroy_national_teams();
    PeopleWorld::TearDown();
  }
  // The people of a nation's senior or under-21 block, in list order.
  std::vector<int32_t> block(int32_t nation, bool under_21) {
    // All nations share one senior list and one under-21 list. A block is the run of size places
    // from its start in one of them, so the index passed to candidate() counts from the start of
    // the list, not of the block.
    const NATIONAL_TEAM_RECORD r = national_teams->record(nation);
    const int32_t start = under_21 ? r.under_21_start : r.senior_start;
    const int size = under_21 ? r.under_21_size : r.senior_size;
    std::vector<int32_t> out;
    for (int k = 0; k < size; ++k) out.push_back(national_teams->candidate(under_21, start + k));
    return out;
  }
};

// The cases sit on the edges of the rule. With 100 nationals the senior block is split by
// position, while 99 share a single group. Five nationals or none still get the least block of 10,
// and under-21 blocks stop at 50.
TEST_F(NationalTeamsStoreTest, BlocksAreSizedByTheNationals) {
  create_national_teams();
  struct Case {
    int32_t nation;
    int nationals, senior, under_21;
    uint8_t senior_groups[4], under_21_groups[4];
  } cases[] = {
      {0, 100, 100, 50, {10, 30, 30, 30}, {5, 15, 15, 15}},
      {1, 99, 99, 50, {99, 0, 0, 0}, {5, 15, 15, 15}},
      {2, 5, 10, 10, {10, 0, 0, 0}, {10, 0, 0, 0}},
      {4, 0, 10, 10, {10, 0, 0, 0}, {10, 0, 0, 0}},
  };
  // These running totals prove the blocks lie end to end in nation order. England's senior block
  // takes places 0 to 99, Wales starts at 100 and Italy at 100 + 99 = 199.
  int32_t senior_start = 0, under_21_start = 0;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    const NATIONAL_TEAM_RECORD r = national_teams->record(n);
    // The unary plus hands the macro a promoted copy instead of a reference to the record's field,
    // and makes a one-byte value print as a number on failure.
    EXPECT_EQ(+r.senior_start, senior_start) << n;
    EXPECT_EQ(+r.under_21_start, under_21_start) << n;
    senior_start += r.senior_size;
    under_21_start += r.under_21_size;
    EXPECT_EQ(+r.current_competition, -1);
    EXPECT_EQ(national_teams->next_competition(n), -1);
    EXPECT_EQ(+r.slots[1].squad_size, 24);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(+r.slots[k].match_squad_size, 0);
  }
  // After the loop the totals stand just past the last block, so equality here shows that neither
  // list has places that belong to no nation.
  EXPECT_EQ(national_teams->candidate_count(false), senior_start);
  EXPECT_EQ(national_teams->candidate_count(true), under_21_start);
  for (const Case& c : cases) {
    const NATIONAL_TEAM_RECORD r = national_teams->record(c.nation);
    EXPECT_EQ(+r.nationals, c.nationals) << c.nation;
    EXPECT_EQ(+r.senior_size, c.senior) << c.nation;
    EXPECT_EQ(+r.under_21_size, c.under_21) << c.nation;
    for (int g = 0; g < 4; ++g) {
      EXPECT_EQ(+r.senior_groups[g].capacity, c.senior_groups[g]) << c.nation << " senior " << g;
      EXPECT_EQ(+r.under_21_groups[g].capacity, c.under_21_groups[g]) << c.nation << " under-21 " << g;
    }
  }
  ASSERT_NE(national_teams->ranking(), nullptr);
  EXPECT_EQ(national_teams->ranking()->rows.size(), static_cast<std::size_t>(db_nation_count));
}

TEST_F(NationalTeamsStoreTest, PoolsKeepTheAblestOfEachGroupInOrder) {
  // England's 100 are all forwards: group 3 keeps its 30 ablest, highest first.
  db_players[0].goalkeeper = 20;                       // the one goalkeeper
  // He joins the under-21s without losing his senior eligibility, but his ability of 6 is too low
  // for England's 30 best forwards.
  db_staff[5].age = 20;                                // under-21 too
  db_staff[6].age = 20, db_staff[6].international_caps = 5;  // too many caps for the under-21s
  db_staff[7].club = NO_LINK;                          // no club
  db_staff[8].age = 16;                                // too young
  // Germans with a second nationality: Wales counts without caps, never with, nor Portugal.
  idx::PORTUGAL = 2;
  // Nation 2, which holds the Italians, now counts as Portugal. Persons 210 and 211 differ only in
  // a cap and one point of ability, while 212 is uncapped like 210 but has the excluded nation as
  // his second.
  db_staff[210].second_nationality = 1;
  db_staff[211].second_nationality = 1, db_staff[211].international_caps = 1;
  db_staff[212].second_nationality = 2;
  db_staff[213].second_nationality = 3;  // his first: counted once
  // The pools are filled from the tables during this call and read below without a refresh, so the
  // changes to the people above have to come first.
  create_national_teams();
  const std::vector<int32_t> england = block(0, false);
  EXPECT_EQ(england[0], 0);
  // Goalkeepers have the first ten places of the block. One is filled and the other nine hold -1,
  // not players of another position.
  for (int k = 1; k < 10; ++k) EXPECT_EQ(england[static_cast<std::size_t>(k)], -1);
  const NATIONAL_TEAM_RECORD r = national_teams->record(0);
  EXPECT_EQ(+r.senior_groups[0].count, 1);
  EXPECT_EQ(+r.senior_groups[3].count, 30);
  int16_t last = 1000;
  // The forwards' group starts after the 10 + 30 + 30 places of the groups before it, so it covers
  // places 70 to 99 of the block.
  for (int k = 70; k < 100; ++k) {
    const int32_t person = england[static_cast<std::size_t>(k)];
    // This rules out an empty place, whose -1 would be a bad index on the next line, as well as
    // the people 0 and 5 to 8 altered above.
    ASSERT_GE(person, 9);
    const int16_t ability = db_players[person].current_ability;
    EXPECT_LE(ability, last);
    last = ability;
  }
  // Abilities 1 + i: the ablest forwards are 99 down to 70.
  EXPECT_EQ(england[70], 99);
  EXPECT_EQ(england[99], 70);
  // The last man in is person 70, whose ability is 1 + 70 = 71.
  EXPECT_EQ(+r.senior_groups[3].lowest_ability, 71);
  const std::vector<int32_t> young = block(0, true);
  EXPECT_EQ(young[0], -1);  // the goalkeeper is 25
  EXPECT_EQ(std::count(young.begin(), young.end(), 5), 1);
  EXPECT_EQ(std::count(young.begin(), young.end(), 6), 0);
  // Person 5 stands alone here: 6 has too many caps, 8 is too young and the other English players
  // are 25.
  EXPECT_EQ(+national_teams->record(0).under_21_groups[3].count, 1);
  for (const int32_t gone : {7, 8}) EXPECT_EQ(std::count(england.begin(), england.end(), gone), 0) << gone;
  const std::vector<int32_t> wales = block(1, false);
  // There are 99 Welsh nationals for 99 places, so 210 gets in by ability: his is 1 + 60 = 61
  // against 1 for person 150. Person 211 has 62 and would get in too, so it is his cap that keeps
  // him out.
  EXPECT_EQ(std::count(wales.begin(), wales.end(), 210), 1);
  EXPECT_EQ(std::count(wales.begin(), wales.end(), 211), 0);
  const std::vector<int32_t> italy = block(2, false), germany = block(3, false);
  // Italy has five nationals for ten places, so 212 is left out by the rule on his second nation
  // and not for want of room.
  EXPECT_EQ(std::count(italy.begin(), italy.end(), 212), 0);
  EXPECT_EQ(std::count(germany.begin(), germany.end(), 213), 1);
}

// The kind comes from the link and the flags together. A nation's first team serves both the
// senior squad (0) and the B squad (1), told apart by the flag, while its second team means
// under-21 (2) whatever the flags. Being in a squad needs the flag as well, so the last row has
// kind 2 but belongs to no squad.
TEST_F(NationalTeamsStoreTest, JobKindAndSquadMembership) {
  struct Case {
    int32_t team;
    uint8_t flags;
    int kind;
    bool senior, b, under_21;
  } cases[] = {
      {NO_LINK, 0, 255, false, false, false},
      {first_national_team_index(1), SQUAD_NATIONAL, 0, true, false, false},
      {first_national_team_index(1), SQUAD_NATIONAL_B, 1, false, true, false},
      {second_national_team_index(1), SQUAD_NATIONAL, 2, false, false, true},
      {second_national_team_index(1), 0, 2, false, false, false},
  };
  STAFF* p = &db_staff[150];
  for (const Case& c : cases) {
    p->national_team = c.team;
    p->squad_flags = c.flags;
    EXPECT_EQ(national_team_job_kind(p), c.kind) << c.team;
    EXPECT_EQ(is_in_national_squad(p, 1, 0), c.senior) << c.team;
    EXPECT_EQ(is_in_national_squad(p, 1, 1), c.b) << c.team;
    EXPECT_EQ(is_in_national_squad(p, 1, 2), c.under_21) << c.team;
    EXPECT_FALSE(is_in_national_squad(p, 0, 0));
    // Squad kind 3 does not exist and is answered with false, even for a player who is in one of
    // the nation's squads.
    EXPECT_FALSE(is_in_national_squad(p, 1, 3));
  }
  EXPECT_EQ(national_team_job_kind(nullptr), 255);
}

TEST_F(NationalTeamsStoreTest, SquadChangesAreRefusedWithTheirReason) {
  create_national_teams();
  char text[200] = {};
  {
    // The recorder lives only in this block, so its count covers just these two calls. A bad
    // nation and a text buffer of 20 bytes each raise a box, unlike the refusals below, which give
    // their reason in the text.
    BoxRecorder boxes;
    EXPECT_EQ(national_teams->may_change_squad(-1, 0, nullptr, 1, text, sizeof text), 0) << "no nation";
    EXPECT_EQ(national_teams->may_change_squad(0, 0, nullptr, 1, text, 20), 0) << "a short text";
    EXPECT_EQ(boxes.count(), 2u);
  }
  // A new game's senior squad has room for 26; a full one takes nobody more.
  EXPECT_EQ(national_teams->may_change_squad(0, 0, &db_staff[1], 1, text, sizeof text), 1);
  CLUB& team = db_clubs[first_national_team_index(0)];
  // Membership is held on both sides, so the club's squad place and the person's team link and
  // flag are set together. People 10 to 35 fill the 26 places, and person 1 stays outside.
  for (int k = 0; k < 26; ++k) {
    team.squad[k] = 10 + k;
    db_staff[10 + k].national_team = team.id;
    db_staff[10 + k].squad_flags = SQUAD_NATIONAL;
  }
  EXPECT_EQ(national_teams->may_change_squad(0, 0, &db_staff[1], 1, text, sizeof text), 0);
  EXPECT_NE(std::string(text).find("Only 26 players are allowed to be selected in the England squad."), std::string::npos) << text;
  // The person and the full squad are the same as before, but with 0 as the fourth argument the
  // limit of 26 does not lead to a refusal.
  EXPECT_EQ(national_teams->may_change_squad(0, 0, &db_staff[1], 0, text, sizeof text), 1) << "not announced";
  STAFF* welsh = &db_staff[150];
  welsh->national_team = first_national_team_index(1);
  // England's squad is still full at this point, yet the reason given is the call-up by the other
  // nation, so that is the one the user gets to read.
  EXPECT_EQ(national_teams->may_change_squad(0, 0, welsh, 1, text, sizeof text), 0);
  EXPECT_NE(std::string(text).find("has already been called up by"), std::string::npos) << text;
  // An announced squad with its end date ahead takes nobody in or out.
  current_date.set(100, 2001);
  national_teams->set_squad_announced(0, 0);
  // Announcing the squad does not lock it by itself. Its end date lies behind day 100 of 2001, so
  // the change is still allowed.
  EXPECT_EQ(national_teams->may_change_squad(0, 0, &db_staff[1], 0, text, sizeof text), 1) << "end date long past";
}

TEST_F(NationalTeamsStoreTest, TheMemberRoundTripsAndForgedOnesAreRefused) {
  create_national_teams();
  const std::vector<uint8_t> bytes = national_teams->member_bytes();
  EXPECT_FALSE(national_teams->has_tournament_entries());
  // The member holds, in order, the records, the senior list and the under-21 list with a
  // four-byte count each, a two-byte entry count, six bytes for each club, four for each nation's
  // next competition and one flag for each nation. The offsets below follow this order, so a
  // change of layout has to be made here too.
  const std::size_t n = static_cast<std::size_t>(db_nation_count);
  const std::size_t records = n * sizeof(NATIONAL_TEAM_RECORD);
  const std::size_t senior = 4 + 4 * static_cast<std::size_t>(national_teams->candidate_count(false));
  const std::size_t under_21 = 4 + 4 * static_cast<std::size_t>(national_teams->candidate_count(true));
  const std::size_t entries = records + senior + under_21;  // the int16 entry count
  const std::size_t call_ups = entries + 2;
  // Every nation has two teams of its own in the club table, and these have no call-up entry.
  const std::size_t clubs = static_cast<std::size_t>(db_club_count) - 2 * n;
  ASSERT_EQ(bytes.size(), call_ups + clubs * 6 + n * 4 + n);
  EXPECT_EQ(bytes[entries] | bytes[entries + 1], 0) << "no entries: count 0";

  TempDir dir;
  const std::string save = dir.path() + "/game.sav";
  ASSERT_TRUE(national_teams->save_to_disk(save.c_str()));
  std::vector<ZMEMBER> members;
  ASSERT_TRUE(zlist_members(save.c_str(), members));
  ASSERT_EQ(members.size(), 2u);
  EXPECT_STREQ(members[0].name, NATIONAL_TEAMS_MEMBER);
  EXPECT_STREQ(members[1].name, RANKINGS_MEMBER);
  // The store is made to differ from the save, so the checks after the reload can pass only if the
  // saved values really replaced the ones in memory.
  national_teams->set_under_23(2, 1);
  create_national_teams(save.c_str());
  EXPECT_EQ(national_teams->member_bytes(), bytes);
  EXPECT_EQ(national_teams->is_under_23(2), 0);

  // A stored store with a call-up and the Olympic flag, read back whole.
  std::vector<uint8_t> full = bytes;
  // In a club's six bytes, the fifth is the capacity and the sixth the number of dates. The dates
  // themselves follow the entries of all clubs, which is why the nine bytes go in after clubs * 6.
  // The last of them is the number of players, read back below as 4.
  full[call_ups + 4] = 3, full[call_ups + 5] = 1;  // club 0: capacity 3, one date
  const uint8_t date[9] = {10, 0, 0xD1, 0x07, 0, 0, 0, 0, 4};
  full.insert(full.begin() + static_cast<std::ptrdiff_t>(call_ups + clubs * 6), date, date + 9);
  // The flags close the member, so the last byte belongs to the last nation, number 7 of this
  // world's eight.
  full.back() = 1;
  ASSERT_TRUE(national_teams->load_member(full.data(), full.size()));
  EXPECT_EQ(national_teams->member_bytes(), full);
  ASSERT_EQ(national_teams->call_ups(0).size(), 1u);
  EXPECT_EQ(+national_teams->call_ups(0)[0].players, 4);
  EXPECT_EQ(national_teams->is_under_23(7), 1);

  // Refused: the store keeps what it held.
  auto forged = [&](std::size_t at, uint8_t value) {
    std::vector<uint8_t> b = bytes;
    b[at] = value;
    return b;
  };
  // The record cases alter Wales, the second nation, whose single senior group has 99 places. Its
  // start of 100 becomes 240 with 0xF0 in the low byte, so the block would end at 339. A capacity
  // of 11 no longer adds up to 99, and a count of 200 exceeds it.
  const std::size_t record1 = sizeof(NATIONAL_TEAM_RECORD);
  struct Case {
    const char* what;
    std::vector<uint8_t> data;
  } cases[] = {
      {"cut in the records", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 50)},
      {"cut in the lists", std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(records + 8))},
      {"a competition outside the table", forged(record1 + 4, 7)},
      {"a block past the list", forged(record1 + 8, 0xF0)},
      {"a block under ten", forged(record1 + 12, 9)},
      {"groups not adding up", forged(record1 + 13 + 1, 11)},
      {"a group over its capacity", forged(record1 + 13, 200)},
      {"an under-21 block past its cap", forged(record1 + 33, 51)},
      {"a person outside the table", forged(records + 4 + 1, 0x7F)},
      {"a list longer than the member", forged(records + 3, 0x7F)},
      {"a negative entry count", forged(entries + 1, 0x80)},
      {"more entries than follow", forged(entries, 3)},
      {"a call-up count over its capacity", forged(call_ups + 5, 1)},
      {"a negative capacity", forged(call_ups + 4, 0x80)},
      {"a next competition outside the table", forged(call_ups + clubs * 6, 9)},
      {"bytes after the flags", [&] {
         std::vector<uint8_t> b = bytes;
         b.push_back(0);
         return b;
       }()},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(national_teams->load_member(c.data.data(), c.data.size())) << c.what;
    // The store held the version with a call-up and a flag before the loop. Comparing with that,
    // and not with the new-game bytes, shows that a refusal neither changes the store in part nor
    // resets it.
    EXPECT_EQ(national_teams->member_bytes(), full) << c.what;
  }
  // A short tail leaves the rest new: no call-ups, no next competitions, no flags.
  const std::vector<uint8_t> short_tail(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(call_ups + 3));
  ASSERT_TRUE(national_teams->load_member(short_tail.data(), short_tail.size()));
  EXPECT_EQ(national_teams->member_bytes(), bytes);

  // A refused member in a save: its error line, and new squads.
  TempDir other;
  const std::string bad = other.path() + "/game.sav";
  const std::vector<uint8_t> b = forged(record1 + 12, 9);
  ASSERT_TRUE(zwrite_member(bad.c_str(), NATIONAL_TEAMS_MEMBER, NATIONAL_TEAMS_MEMBER_TAG, b));
  // The recorder starts after the save is written, so the one box it counts comes from the load.
  // The new squads are drawn from the same tables as the first ones and therefore give the same
  // bytes.
  BoxRecorder boxes;
  create_national_teams(bad.c_str());
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(national_teams->member_bytes(), bytes);
}

}  // namespace
