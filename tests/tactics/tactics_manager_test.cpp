// The tactics manager: a new game's formations from the generated files, team sheets and
// the human managers' sheets, the formation results, and "tactics.dat".
#include "tactics/tactics_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "comp/fixture.h"
#include "database/club_names.h"
#include "database/world_fixture.h"
#include "people/human_manager.h"
#include "platform/archive.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "tactics/formation_file.h"

namespace {

// Every test here starts from the small built world with a newly created global tactics_manager,
// so a test may change sheets and formations freely without affecting the next one.
class TacticsManagerTest : public WorldTest {
 protected:
  // The world has to be loaded before the manager is created, because the number of team sheets
  // depends on db_club_count.
  void SetUp() override {
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/tiny"), 1);
    // The tests take clubs 0 to 4 by number and also need national sides at the end of the list.
    ASSERT_GE(db_club_count, 8);
    create_tactics_manager();
    ASSERT_NE(tactics_manager, nullptr);
  }
  // The human manager is released here although SetUp creates none: tests that seat a manager go
  // on to use it. Both managers go before the world they refer to.
  void TearDown() override {
    destroy_tactics_manager();
    destroy_human_manager();
    WorldTest::TearDown();
  }
  static CLUB* club(int i) { return &db_clubs[i]; }
  static STAFF* person(int i) { return &db_staff[i]; }
  // Seat s of the last 16 people runs the club.
  static STAFF* seat_runs(int seat, CLUB* c) {
    // Counting back from the end keeps the seated managers apart from the low-numbered people the
    // tests use as players. Seat 3 is person db_staff_count - 13.
    const int32_t p = db_staff_count - 16 + seat;
    take_human_seat(p);
    // Only the club's link is written, not the person's own club, so one seat can run several
    // sides at once, as the sheet test needs.
    c->manager = p;
    return person(p);
  }
  // Compares both positions of each slot and the team instructions. Names and player instructions
  // are left out, so two formations with different names can still match.
  static bool same_positions(const FORMATION* a, const FORMATION* b) {
    for (int s = 0; s < FORMATION_SLOTS; ++s)
      if (a->get_position(s) != b->get_position(s) || a->get_position(s, 1) != b->get_position(s, 1)) return false;
    return +a->team_instructions == +b->team_instructions;
  }
  static FIXTURE result(int home, int away, int home_goals, int away_goals) {
    FIXTURE f{};
    // Value initialisation leaves zeros, and zero is a valid index, so the links a test does not
    // need are set to -1.
    f.comp_id = -1;
    f.stadium_id = -1;
    f.match_number = -1;
    f.home_id = home;
    f.away_id = away;
    f.year = 2001;
    f.home_goals = static_cast<uint8_t>(home_goals);
    f.away_goals = static_cast<uint8_t>(away_goals);
    // A zero here would be an ordinary score, so both extra-time fields must say outright that
    // there was none.
    f.home_goals_aet = FIXTURE_NO_RESULT;
    f.away_goals_aet = FIXTURE_NO_RESULT;
    return f;
  }
};

}  // namespace

TEST_F(TacticsManagerTest, ANewGameLoadsThePresetsAndComputerFormationsFromTheFiles) {
  TACTICS_MANAGER& t = *tactics_manager;
  // Formations share one numbering: presets are 0 to 16 and the computer's 28 follow as 17 to 44.
  // Computer formation 14 is therefore number 17 + 14 = 31.
  EXPECT_EQ(t.preset_count(), TACTICS_PRESETS);
  EXPECT_EQ(t.computer_count(), TACTICS_COMPUTER_FORMATIONS);
  EXPECT_STREQ(t.get_formation(0)->name, "4-4-2");
  EXPECT_STREQ(t.get_formation(2)->name, "4-4-2 Attacking");
  EXPECT_STREQ(t.get_formation(16)->name, "4132");
  // Preset 2 and computer formation 14 are the same file.
  EXPECT_STREQ(t.get_formation(31)->name, "442_push");
  EXPECT_TRUE(same_positions(t.get_formation(2), t.get_formation(31)));
  EXPECT_STREQ(t.get_formation(36)->name, "442_wide");
  EXPECT_STREQ(t.get_formation(40)->name, "442_wide");
  // Numbers 36 and 40 are computer formations 19 and 23. The comparison covers the whole struct,
  // name included, so the two entries must be identical byte for byte.
  EXPECT_EQ(std::memcmp(t.get_formation(36), t.get_formation(40), sizeof(FORMATION)), 0);
  for (int n = 0; n < TACTICS_FORMATIONS; ++n) {
    EXPECT_EQ(+t.get_formation(n)->from_file_flag, 1) << n;
    // Each results row carries its own formation number, which must equal its index. The unary
    // plus makes a temporary, so EXPECT_EQ, which takes its arguments by reference, does not bind
    // to the field itself.
    EXPECT_EQ(+t.formation_results(n)->formation, n);
    EXPECT_EQ(+t.formation_results(n)->games, 0);
  }
  // Each preferred shape is one the computer plays.
  EXPECT_EQ(t.preferred_shape(1), 0x280E8A89u);
  EXPECT_EQ(t.preferred_shape(9), 0x381B0381u);
  // Entry 0 is left out of this check. The inner search starts at TACTICS_PRESETS, so a shape
  // found only among the presets would fail.
  for (int p = 1; p < TACTICS_PREFERRED_SHAPES; ++p) {
    bool played = false;
    for (int n = TACTICS_PRESETS; n < TACTICS_FORMATIONS; ++n) played = played || +t.get_formation(n)->shape == t.preferred_shape(p);
    EXPECT_TRUE(played) << "preferred shape " << p;
  }
  // One sheet for each club, then 32 for the human managers: 16 seats with a club sheet and a
  // national sheet each.
  EXPECT_EQ(t.team_sheet_count(), db_club_count + 32);
  const TEAM_SELECTION empty = empty_team_selection();
  for (int i = 0; i < t.team_sheet_count(); ++i) EXPECT_EQ(std::memcmp(t.team_sheet(i), &empty, sizeof empty), 0);
  BoxRecorder boxes;
  // Number 17 is a valid formation, but the second argument of 1 limits the lookup to the presets,
  // which end at 16. Number 45 is one past the last formation and -1 lies below the first. Each
  // refusal gives nullptr and one report, hence three boxes.
  EXPECT_EQ(t.get_formation(17, 1), nullptr);
  EXPECT_EQ(t.get_formation(45), nullptr);
  EXPECT_EQ(t.get_formation(-1), nullptr);
  EXPECT_EQ(boxes.count(), 3u);
}

TEST_F(TacticsManagerTest, AMissingFileShiftsTheLaterPresets) {
  TempDir folder;
  // All the formation files are copied except one, so a single preset is the only thing that can
  // fail to load.
  for (const auto& e : std::filesystem::directory_iterator(kv_test_data))
    if (e.path().extension() == ".pct" && e.path().filename() != "442_defensive_default.pct")
      std::filesystem::copy_file(e.path(), folder.file(e.path().filename().string()));
  // The variable must be set before the manager below is constructed, since the constructor is
  // what reads the folder. The recorder must also exist by then to catch its report.
  ScopedEnv env("KV3_TACTICS", folder.path());
  BoxRecorder boxes;
  // A local manager is built, so the global one from SetUp keeps its full set of formations.
  TACTICS_MANAGER t;
  EXPECT_EQ(boxes.count(), 1u);
  // The gap is closed up, not left in place: preset 2 becomes 1 and preset 16 becomes 15, while
  // slot 16 is left as an uninitialised formation. The computer's formations still start at 17, so
  // code that stores their numbers is not affected.
  EXPECT_STREQ(t.get_formation(1)->name, "4-4-2 Attacking");
  EXPECT_STREQ(t.get_formation(15)->name, "4132");
  EXPECT_STREQ(t.get_formation(16)->name, "Uninitialised");
  EXPECT_STREQ(t.get_formation(17)->name, "352_v1");
}

TEST_F(TacticsManagerTest, HumanManagersUseTheirOwnSheetsBySeat) {
  TACTICS_MANAGER& t = *tactics_manager;
  const int clubs = db_club_count;
  CLUB* side = club(0);
  // The index goes back two entries for each nation. The assertions below confirm that it lands on
  // a first national side and that the last club is a second side.
  CLUB* national = club(clubs - 2 * db_nation_count);
  CLUB* second = club(clubs - 1);
  ASSERT_TRUE(is_national_team(national));
  ASSERT_FALSE(is_second_national_team(national));
  ASSERT_TRUE(is_second_national_team(second));
  // With no human in charge, asking for the manager's sheet still gives the club's own.
  EXPECT_EQ(t.team_sheet_index(side, 1), 0);
  seat_runs(3, side);
  seat_runs(3, national);
  seat_runs(3, second);
  EXPECT_EQ(t.team_sheet_index(side, 0), 0);
  // Seat 3 lands 12 places after the club sheets, which is 15 - 3. The national sheets come 16
  // further on, so the same seat has 16 + 12 = 28 there.
  EXPECT_EQ(t.team_sheet_index(side, 1), clubs + 12);
  EXPECT_EQ(t.team_sheet_index(national, 1), clubs + 28);
  // A nation's second side has a sheet of its own per seat, after the counted sheets.
  EXPECT_EQ(t.team_sheet_index(second, 1), t.team_sheet_count() + 12);
  EXPECT_EQ(t.team_sheet_index(second, 0), clubs - 1);
  // The last argument chooses the sheet: 1 writes to the seat's sheet and 0 means the club's own.
  // A caller that mixes the two will not find its player, as the lookups below show.
  ASSERT_EQ(t.set_team_sheet_player(side, 4, person(7), 1), 1);
  EXPECT_EQ(+t.team_sheet(clubs + 12)->squad[4], 7);
  EXPECT_EQ(t.get_team_sheet_player(side, 4, 0), nullptr);
  EXPECT_EQ(t.find_player_slot(side, person(7), 1), 4);
  EXPECT_EQ(t.find_player_slot(side, person(7), 0), NO_SHEET_SLOT);
  ASSERT_EQ(t.set_team_sheet_player(second, 0, person(8), 1), 1);
  EXPECT_EQ(t.get_team_sheet_player(second, 0, 1), person(8));
  EXPECT_EQ(t.get_team_sheet_player(second, 0, 0), nullptr);
  // The same seat runs both national sides, so an empty slot here proves that the second side's
  // player did not leak into the first side's sheet.
  EXPECT_EQ(t.get_team_sheet_player(national, 0, 1), nullptr);
  EXPECT_EQ(t.find_player_slot(second, person(8), 1), 0);
}

TEST_F(TacticsManagerTest, AClubPlaysItsSheetsFormationOrItsManagersCurrentOne) {
  TACTICS_MANAGER& t = *tactics_manager;
  // Formation 31 is stored on the club's sheet and stays there after a human takes over, which is
  // why the holiday case below can return to it.
  ASSERT_EQ(t.set_club_formation(club(1), 31), 1);
  EXPECT_EQ(t.get_club_formation(club(1)), t.get_formation(31));
  STAFF* manager = seat_runs(2, club(1));
  FORMATION* own = t.get_club_formation(club(1));
  // For a human-run club the answer comes from human_manager, and the number stored on the sheet
  // is ignored.
  EXPECT_EQ(own, human_manager->get_current_formation(manager));
  EXPECT_NE(own, t.get_formation(31));
  EXPECT_NE(t.get_club_formation(club(1), 1), own);   // the reserves' slot
  // Away on holiday, the computer picks unless he asked to keep his match tactics.
  human_manager->set_on_holiday(1, manager);
  EXPECT_EQ(t.get_club_formation(club(1)), t.get_formation(31));
  human_manager->set_holiday_setting(HOLIDAY_USE_MATCH_TACTICS, 1, manager);
  EXPECT_EQ(t.get_club_formation(club(1)), own);
}

TEST_F(TacticsManagerTest, SheetRolesAndTheTakersThatMoveUp) {
  TACTICS_MANAGER& t = *tactics_manager;
  CLUB* c = club(2);
  // Slots 0 to 2 hold people 10 to 12 and the rest stay empty. The roles below rely on this.
  for (int s = 0; s < 3; ++s) ASSERT_EQ(t.set_team_sheet_player(c, s, person(10 + s)), 1);
  // No captain yet.
  EXPECT_EQ(t.find_captain_slot(c, 0, 1), NO_SHEET_SLOT);
  // The last argument decides what a sheet without a captain gives: 1 reports no slot, 0 falls
  // back to a slot that can be used, here the first.
  EXPECT_EQ(t.find_captain_slot(c, 0, 0), 0);
  // Slot 5 is empty, so there is nobody to make captain and the call is refused.
  EXPECT_EQ(t.set_captain(c, 5), 0);
  ASSERT_EQ(t.set_captain(c, 2), 1);
  EXPECT_EQ(t.find_captain_slot(c), 2);
  // Clearing the first corner taker from the left moves the alternative up.
  ASSERT_EQ(t.set_set_piece_taker(c, 2, 0, person(10)), 1);
  ASSERT_EQ(t.set_set_piece_taker(c, 2, 1, person(11)), 1);
  ASSERT_EQ(t.set_set_piece_taker(c, 2, 0, nullptr), 1);
  EXPECT_EQ(t.get_set_piece_taker(c, 2, 0), person(11));
  EXPECT_EQ(t.get_set_piece_taker(c, 2, 1), nullptr);
  ASSERT_EQ(t.set_designated_player(c, 0, person(12)), 1);
  ASSERT_EQ(t.set_designated_player(c, 1, person(11)), 1);
  // A departing player leaves the squad and his roles, but stays captain.
  ASSERT_EQ(t.set_captain(c, 1), 1);
  // Person 11 is at this point in squad slot 1, first corner taker from the left after moving up,
  // second designated player and captain.
  EXPECT_EQ(t.remove_player(c, person(11)), 1);
  EXPECT_EQ(t.find_player_slot(c, person(11)), NO_SHEET_SLOT);
  EXPECT_EQ(t.get_set_piece_taker(c, 2, 0), nullptr);
  // Designated players do not move: clearing entry 1 leaves entry 0 with its man.
  EXPECT_EQ(t.get_designated_player(c, 0), person(12));
  EXPECT_EQ(t.get_designated_player(c, 1), nullptr);
  // The captain is set by squad slot but stored as a person, so slot 1 reads back as person 11.
  // That is why he can outlast his place in the squad.
  EXPECT_EQ(t.get_captain(c), 11);
  // He is still captain, yet the second call returns 0: the captaincy alone does not count as
  // being on the sheet.
  EXPECT_EQ(t.remove_player(c, person(11)), 0);
  // Penalty takers by squad slot.
  ASSERT_EQ(t.set_position_setting(c, 0, 2), 1);
  // Passing -1 clears a setting, which then reads back as NO_SHEET_SLOT.
  ASSERT_EQ(t.set_position_setting(c, 1, -1), 1);
  EXPECT_EQ(t.get_position_setting(c, 0), 2);
  EXPECT_EQ(t.get_position_setting(c, 1), NO_SHEET_SLOT);
  // A match side takes its sheet and writes it back.
  TEAM_SELECTION copy;
  ASSERT_EQ(t.copy_team_sheet(c, &copy), 1);
  // The copy is independent of the manager's sheet, so the change counts only once it is stored
  // again.
  copy.squad[19] = 13;
  ASSERT_EQ(t.store_team_sheet(c, &copy), 1);
  EXPECT_EQ(t.get_team_sheet_player(c, 19), person(13));
  ASSERT_EQ(t.swap_team_sheet_slots(c, 19, 0), 1);
  EXPECT_EQ(t.get_team_sheet_player(c, 0), person(13));
  // Clearing empties the squad but keeps the captain, just as removing a player does.
  ASSERT_EQ(t.clear_team_sheet(c), 1);
  EXPECT_EQ(t.get_team_sheet_player(c, 0), nullptr);
  EXPECT_EQ(t.get_captain(c), 11);
}

TEST_F(TacticsManagerTest, AWinIsRecordedForTheComputersFormations) {
  TACTICS_MANAGER& t = *tactics_manager;
  // Each club's formation number names the results row its match will update: club 0 uses row 5
  // and club 1 row 7.
  ASSERT_EQ(t.set_club_formation(club(0), 5), 1);
  ASSERT_EQ(t.set_club_formation(club(1), 7), 1);
  const FIXTURE win = result(0, 1, 2, 1);
  // One fixture updates two rows, the winner's with three points and the loser's with a defeat and
  // none.
  t.record_formation_result(&win);
  const FORMATION_RESULTS* r = t.formation_results(5);
  EXPECT_EQ(+r->games, 1);
  EXPECT_EQ(+r->wins, 1);
  EXPECT_EQ(+r->points, 3);
  EXPECT_EQ(+r->goals_for, 2);
  EXPECT_EQ(+r->goals_against, 1);
  EXPECT_DOUBLE_EQ(+r->rating1, 36.0);
  EXPECT_DOUBLE_EQ(+r->rating2, 54.0);
  EXPECT_DOUBLE_EQ(+r->rating3, 18.0);
  const FORMATION_RESULTS* lost = t.formation_results(7);
  EXPECT_EQ(+lost->losses, 1);
  EXPECT_EQ(+lost->points, 0);
  // Nothing is learnt from a human-run club's match.
  seat_runs(0, club(1));
  t.record_formation_result(&win);
  // Club 0 is still run by the computer, yet its row stays at one game as well: a human on either
  // side is enough to skip the whole match.
  EXPECT_EQ(+t.formation_results(5)->games, 1);
  EXPECT_EQ(+t.formation_results(7)->games, 1);
}

TEST_F(TacticsManagerTest, TacticsDatRoundTripsAndKeepsItsSheetCount) {
  TACTICS_MANAGER& t = *tactics_manager;
  ASSERT_EQ(t.set_team_sheet_player(club(3), 0, person(5)), 1);
  ASSERT_EQ(t.set_club_formation(club(3), 40), 1);
  // A seat's second-side sheet is kept too.
  CLUB* under21 = club(db_club_count - 1);
  ASSERT_TRUE(is_second_national_team(under21));
  seat_runs(5, under21);
  ASSERT_EQ(t.set_team_sheet_player(under21, 2, person(6), 1), 1);
  const FIXTURE win = result(3, 4, 2, 1);
  // The match fills results rows with values other than zero, so the comparison of rows below has
  // something to catch.
  t.record_formation_result(&win);
  const std::string first = dir.file("first.sav"), second = dir.file("second.sav");
  ASSERT_EQ(t.save_to_disk(first.c_str()), 1);
  // The loaded manager lives beside the global one, which lets the two be compared field by field.
  // Both read the same world.
  TACTICS_MANAGER loaded(first.c_str());
  EXPECT_EQ(loaded.team_sheet_count(), t.team_sheet_count());
  // The loop runs past team_sheet_count() by the size of the second-side block, because the count
  // does not include those sheets.
  for (int i = 0; i < t.team_sheet_count() + TACTICS_SECOND_SIDE_SHEETS; ++i)
    EXPECT_EQ(std::memcmp(loaded.team_sheet(i), t.team_sheet(i), sizeof(TEAM_SELECTION)), 0) << i;
  EXPECT_EQ(loaded.get_team_sheet_player(under21, 2, 1), person(6));
  for (int n = 0; n < TACTICS_FORMATIONS; ++n) {
    EXPECT_EQ(std::memcmp(loaded.get_formation(n), t.get_formation(n), sizeof(FORMATION)), 0) << n;
    EXPECT_EQ(std::memcmp(loaded.formation_results(n), t.formation_results(n), sizeof(FORMATION_RESULTS)), 0) << n;
  }
  ASSERT_EQ(loaded.save_to_disk(second.c_str()), 1);
  std::vector<ZMEMBER> a, b;
  ASSERT_TRUE(zlist_members(first.c_str(), a));
  ASSERT_TRUE(zlist_members(second.c_str(), b));
  // The second save is compared by the member's size, not by its bytes. It shows that loading and
  // saving again adds and loses no sheets.
  EXPECT_EQ(zmember_size(a, TACTICS_MEMBER), zmember_size(b, TACTICS_MEMBER));
}

namespace {
// Appends the raw bytes of a value. Its type decides how many are written, so callers convert
// explicitly: a bare literal 3 would add four bytes where the member has a two-byte formation
// number.
template <class T>
void append_value(std::vector<uint8_t>& out, const T& v) {
  const auto* p = reinterpret_cast<const uint8_t*>(&v);
  out.insert(out.end(), p, p + sizeof v);
}
}  // namespace

TEST_F(TacticsManagerTest, AnOlderMemberConverts) {
  std::vector<uint8_t> member;
  FORMATION old;
  // Each slot gets a different value, so a conversion that mixed up the slots would show.
  for (int s = 0; s < FORMATION_SLOTS; ++s) old.legacy_player_instructions[s] = 0x15552221u + static_cast<uint32_t>(s);
  old.team_instructions = 0x2A91;   // no mentality value
  const auto* bytes = reinterpret_cast<const uint8_t*>(&old);
  // In the member the computer's formations come first and the presets second, the reverse of
  // their numbering in memory.
  append_value(member, int32_t{TACTICS_COMPUTER_FORMATIONS});
  // Only the first OLD_FORMATION_SIZE bytes are written, which leaves out the part of FORMATION
  // that the older member lacks.
  for (int i = 0; i < TACTICS_COMPUTER_FORMATIONS; ++i) member.insert(member.end(), bytes, bytes + OLD_FORMATION_SIZE);
  append_value(member, int32_t{TACTICS_PRESETS});
  for (int i = 0; i < TACTICS_PRESETS; ++i) member.insert(member.end(), bytes, bytes + OLD_FORMATION_SIZE);
  const int32_t sheets = db_club_count + 32;
  append_value(member, sheets);
  for (int i = 0; i < sheets; ++i) {
    // {formation, squad[20], captain, takers[5][2], position settings[11]}
    append_value(member, int16_t(i == 1 ? 50 : 3));
    for (int k = 0; k < 20; ++k) append_value(member, int32_t(k == 0 ? (i == 1 ? 999999 : 6) : -1));
    append_value(member, int32_t{6});
    for (int k = 0; k < 10; ++k) append_value(member, int32_t(k == 0 ? 6 : -1));
    // An old sheet takes 2 + 80 + 4 + 40 + 11 = 137 bytes and has no playmakers, so the loader has
    // to supply those itself.
    for (int k = 0; k < 11; ++k) append_value(member, uint8_t(k == 0 ? 0 : 255));
  }
  append_value(member, int32_t{TACTICS_FORMATIONS});
  for (int n = 0; n < TACTICS_FORMATIONS; ++n) {
    FORMATION_RESULTS r{};
    r.formation = static_cast<int16_t>(n);
    append_value(member, r);
  }
  // Each shape is simply its own index, which makes a misplaced read visible: entry 9 must come
  // back as 9.
  for (int p = 0; p < TACTICS_PREFERRED_SHAPES; ++p) append_value(member, uint32_t(p));
  TACTICS_MANAGER& t = *tactics_manager;
  ASSERT_EQ(t.load_member(member.data(), member.size(), 253984), 1);
  // Number 20 is computer formation 3, so it comes from the first block of the member.
  const FORMATION* f = t.get_formation(20);
  // The old 32-bit instructions become the low half of a 64-bit value, with 0x0A in the high half.
  // Slot 1 goes from 0x15552222 to 0x0A15552222.
  for (int s = 0; s < FORMATION_SLOTS; ++s)
    EXPECT_EQ(f->get_player_instructions(s), (0x0Aull << 32) | (0x15552221u + static_cast<uint32_t>(s))) << s;
  // The old value carries no mentality, so the loader adds the normal one and keeps the other
  // bits.
  EXPECT_EQ(+f->team_instructions, 0x2A91u | TEAM_MENTALITY_NORMAL);
  EXPECT_EQ(t.team_sheet_count(), sheets);
  // It ends at the shapes: the seats' second-side sheets start empty.
  EXPECT_EQ(+t.team_sheet(sheets + TACTICS_SECOND_SIDE_SHEETS - 1)->squad[0], -1);
  const TEAM_SELECTION* s0 = t.team_sheet(0);
  EXPECT_EQ(+s0->formation, 3);
  EXPECT_EQ(+s0->squad[0], 6);
  EXPECT_EQ(+s0->captain, 6);
  EXPECT_EQ(+s0->playmakers[0], -1);
  EXPECT_EQ(+s0->playmakers[1], -1);
  EXPECT_EQ(+s0->set_piece_takers[0][0], 6);
  EXPECT_EQ(+s0->position_settings[0], 0);
  EXPECT_EQ(+s0->position_settings[1], 255);
  // Out-of-range numbers and people are made safe.
  EXPECT_EQ(+t.team_sheet(1)->formation, 0);
  EXPECT_EQ(+t.team_sheet(1)->squad[0], -1);
  EXPECT_EQ(t.preferred_shape(9), 9u);
}

TEST_F(TacticsManagerTest, ABadMemberFailsCleanlyAndANewGameIsSetUp) {
  TACTICS_MANAGER& t = *tactics_manager;
  // Formation 9 is the marker for the rest of the test. A new game has 0, so finding 9 means the
  // earlier state survived.
  ASSERT_EQ(t.set_club_formation(club(0), 9), 1);
  const std::string save = dir.file("game.sav");
  ASSERT_EQ(t.save_to_disk(save.c_str()), 1);
  std::vector<uint8_t> good;
  {
    ZFILE* z = zopen(save.c_str(), TACTICS_MEMBER, ZIP_READ, 0, ZIP_PACKED);
    ASSERT_NE(z, nullptr);
    uint8_t chunk[4096];
    for (std::size_t n; (n = zread(chunk, 1, sizeof chunk, z)) > 0;) good.insert(good.end(), chunk, chunk + n);
    zclose(z);
  }
  // This is the offset of the sheet count itself: a four-byte count and 28 formations, then
  // another count and 17 formations. The first sheet starts four bytes later.
  const std::size_t sheets_at = 4 + 45 * sizeof(FORMATION) + 4;
  struct Case {
    const char* what;
    std::size_t at;
    int32_t count;
    std::size_t cut;   // the member's length, 0 whole
  };
  // The wrong counts sit just beside the right ones: 27 for 28, 18 for 17, 31 extra sheets for 32
  // and 44 for 45. In the rows with a cut, 28 is the correct count, so only the length is wrong.
  const Case cases[] = {
      {"computer count", 0, 27, 0},
      {"preset count", 4 + 28 * sizeof(FORMATION), 18, 0},
      {"too few sheets", sheets_at, db_club_count + 31, 0},
      {"sheets past the end", sheets_at, 0x7FFFFFFF, 0},
      {"results count", sheets_at + 4 + (db_club_count + 32) * sizeof(TEAM_SELECTION), 44, 0},
      {"cut in the shapes", 0, 28, good.size() - 3},
      {"cut in a formation", 0, 28, 4 + 100},
      {"a code outside the 31", 4 + 301 + 2 * 3, 0x0003, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bad = good;
    if (c.what == std::string("a code outside the 31")) {
      // Two bytes are written here and not four, so that the code next to it stays as it was and
      // only one value is bad.
      bad[c.at] = 0x03;
      bad[c.at + 1] = 0;
    } else {
      std::memcpy(bad.data() + c.at, &c.count, 4);
    }
    if (c.cut) bad.resize(c.cut);
    BoxRecorder boxes;
    // The same manager is used for every case, so a load must change nothing until the whole
    // member has been accepted. One that wrote as it read would lose the marker.
    EXPECT_EQ(t.load_member(bad.data(), bad.size(), 254002), 0);
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_EQ(+t.team_sheet(0)->formation, 9);
    EXPECT_EQ(t.team_sheet_count(), db_club_count + 32);
  }
  {
    // Bytes after the shapes that are not the whole block of second-side sheets.
    std::vector<uint8_t> bad(good.begin(), good.end() - sizeof(TEAM_SELECTION));
    // The block is one whole sheet short. The trailing sheets are optional as a block, but a part
    // of the block is refused.
    BoxRecorder boxes;
    EXPECT_EQ(t.load_member(bad.data(), bad.size(), 254002), 0);
    EXPECT_EQ(boxes.count(), 1u);
  }
  // A sheet's place: one of the people the game makes past its world (a squad view's
  // stand-in, whom a host's saved game once held and then could not load) is let go; a
  // number of nobody the game makes is damage.
  const struct {
    const char* what;
    int32_t person;
    bool loads;
  } places[] = {
      {"a stand-in", db_staff_count + 900, true},
      {"the last the game makes", db_staff_count + PEOPLE_HEADROOM - 1, true},
      {"past the people the game makes", db_staff_count + PEOPLE_HEADROOM, false},
      {"below nobody", -2, false},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.what);
    std::vector<uint8_t> bad = good;
    // Past the four-byte count and the two-byte formation number lies squad[0] of the first sheet.
    std::memcpy(bad.data() + sheets_at + 4 + 2, &place.person, 4);
    BoxRecorder boxes;
    EXPECT_EQ(t.load_member(bad.data(), bad.size(), 254002), place.loads ? 1 : 0);
    EXPECT_EQ(boxes.count(), place.loads ? 0u : 1u);
    // An accepted number beyond the world is not kept: the place becomes empty.
    if (place.loads) EXPECT_EQ(+t.team_sheet(0)->squad[0], -1);
    // This holds either way: a load that succeeds reads 9 from the save, and one that fails leaves
    // the 9 already there.
    EXPECT_EQ(+t.team_sheet(0)->formation, 9);
  }
  // A save without the member: a new game's set-up, after the report.
  BoxRecorder boxes;
  TACTICS_MANAGER fresh(dir.file("no_such.sav").c_str());
  EXPECT_EQ(boxes.count(), 1u);
  // Formation 0 where the saved game had 9 shows that these are new-game sheets and nothing was
  // carried over.
  EXPECT_EQ(+fresh.team_sheet(0)->formation, 0);
  EXPECT_STREQ(fresh.get_formation(2)->name, "4-4-2 Attacking");
}
