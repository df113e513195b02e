// "human_manager.dat": every seat's settings through a save and a restore, the older forms
// of the member, and the damaged members that are refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "people/human_manager.h"
#include "platform/files.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/temp_dir.h"
#include "tactics/tactics_manager.h"

namespace {

// Byte offsets of the member: the count, then seat 0's block.
constexpr std::size_t kSlot = sizeof(HUMAN_TEAM_SLOT);
constexpr std::size_t kSeat0 = 4;
// Only the first two of a seat's five team slots stand in its block; the other three come after
// the blocks of all 16 seats.
constexpr std::size_t kFields = kSeat0 + 2 * kSlot;          // on_holiday of seat 0
constexpr std::size_t kCurrentSlot = kFields + 100;
// The password takes 50 bytes, so the typed entry starts at kFields + 151.
constexpr std::size_t kPassword = kFields + 101;
constexpr std::size_t kWatched = kFields + 207;
constexpr std::size_t kSearchFolder = kFields + 286;
constexpr std::size_t kPicks = kFields + 3166;
// The 16 picks of 8 bytes fill the 128 bytes before this: 3166 + 128 = 3294.
constexpr std::size_t kNicknames = kFields + 3294;            // seat 0's nickname count
constexpr std::size_t kSelection = kSeat0 + sizeof(FORMATION) + 14 + 260 + 1040;

// Gives each test a live human_manager over 40 people and four clubs. The small tables set the
// limits that the damaged members overstep: person 40 and club 500 do not exist here.
class HumanManagerMember : public ::testing::Test {
 protected:
  void SetUp() override {
    allocate_table(db_staff, 40);
    db_staff_count = 40;  // seats 24..39
    for (int i = 0; i < 40; ++i) db_staff[i].id = i;
    allocate_table(db_clubs, 4);
    db_club_count = 4;
    for (int i = 0; i < 4; ++i) {
      db_clubs[i].id = i;
      db_clubs[i].manager = -1;
    }
    ASSERT_TRUE(create_human_manager());
  }
  void TearDown() override {
    // The manager goes before the tables, as its seats are people in db_staff.
    destroy_human_manager();
    free_world_database();
  }
  static const STAFF* seat(int s) { return &db_staff[24 + s]; }
  // Every kind of field of two seats set away from its start value.
  static void fill() {
    HUMAN_MANAGER& h = *human_manager;
    // Two seats that are not neighbours are filled and the other 14 keep their start values, so a
    // seat block read at a wrong offset shows up.
    for (int s : {0, 7}) {
      HUMAN_MANAGER_RECORD* r = take_human_seat(24 + s);
      for (int t = 0; t < HUMAN_TEAM_SLOTS; ++t) {
        HUMAN_TEAM_SLOT& slot = r->team_slots[t];
        slot.team_option_c[1] = static_cast<int16_t>(-3 - t);
        // Values vary with the slot, so swapped slots are noticed: slot 1 holds 78 and slot 4
        // holds 81.
        slot.team_option_e = 77 + t;
        slot.squad_selection[t] = 10 + t;
        slot.formation.set_team_instruction(TEAM_MENTALITY_ATTACKING);
      }
      h.set_current_team(1, nullptr, seat(s));
      h.set_on_holiday(1, seat(s));
      // Only seat 7 is not playing while both are on holiday, which keeps the two counts apart, 1
      // and 2.
      h.set_not_playing(s == 7, seat(s));
      r->reserve_team_control = 1;
      r->all_national_teams_control = 1;
      r->spare[1] = 9;
      r->negotiation_contract.wage = 1234;
      r->reserved = 5;
      h.set_holiday_clock(4321, seat(s));
      h.set_password("secret", seat(s));
      // The entry is written straight into the seat's own buffer, to prove later that saving
      // leaves it out.
      std::strcpy(h.get_password_entry(seat(s)), "typing");
      h.set_commentary_speed(60, seat(s));
      r->watched_match.comp_id = 7;
      r->watched_match.home_id = 2;
      r->watched_match.away_id = 3;
      r->watched_match.time_slot = 2;
      r->watched_match.home_goals = 255;
      r->holiday_settings[3] = 1;
      r->holiday_selection[4] = {12, 0x40};
      r->squad_view.view_9 = 3;
      // The path lies inside the seat's search folder because loading drops recent files from
      // elsewhere.
      const std::string file = std::string(r->search_folder) + "\\mine.src";
      h.add_recent_file(RECENT_FILE_SEARCH, file.c_str(), seat(s));
      for (int p : {9, 3, 15}) h.set_nickname(&db_staff[p], ("nick" + std::to_string(p)).c_str(), seat(s));
    }
  }
  // Loads into the live manager, so each call starts from what the one before it left behind.
  static int load(const std::vector<uint8_t>& bytes, int32_t version = -CURRENT_SAVE_VERSION) {
    return human_manager->load_member(bytes.data(), bytes.size(), version);
  }
};

// Copies bytes because the offsets need not be aligned for T. The size written is that of T, so
// callers name the type where the literal's own would not do; the place must lie inside the
// vector.
template <class T>
void put(std::vector<uint8_t>& b, std::size_t at, const T& v) {
  std::memcpy(b.data() + at, &v, sizeof v);
}

template <class T>
T get(const std::vector<uint8_t>& b, std::size_t at) {
  T v;
  std::memcpy(&v, b.data() + at, sizeof v);
  return v;
}

// The member of an older version: 6,283-byte formations and, below 253957, picks without
// positions. Walks the current member seat by seat.
std::vector<uint8_t> older_form(const std::vector<uint8_t>& now, bool old_slots, bool old_picks) {
  std::vector<uint8_t> out;
  std::size_t at = 0;
  // Copies n bytes and moves the read position on; adding to "at" alone drops bytes from the older
  // form.
  auto copy = [&](std::size_t n) {
    out.insert(out.end(), now.begin() + static_cast<std::ptrdiff_t>(at), now.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  };
  auto slot = [&] {
    if (!old_slots) return copy(kSlot);
    // The older formation is the front part of the present one, so its tail is skipped and the
    // rest of the slot follows directly.
    copy(OLD_FORMATION_SIZE);
    at += sizeof(FORMATION) - OLD_FORMATION_SIZE;
    copy(kSlot - sizeof(FORMATION));
  };
  copy(4);
  for (int k = 0; k < 16; ++k) {
    slot();
    slot();
    copy(3166);
    if (old_picks) {
      // Each pick keeps its four-byte person and loses its four-byte position, so 128 bytes become
      // 64.
      for (int p = 0; p < 16; ++p) {
        copy(4);
        at += 4;
      }
    } else {
      copy(128);
    }
    // The count is read before copy moves past it. A seat with three nicknames takes 4 + 3 * 30 =
    // 94 bytes, so later seats have no fixed offset.
    const auto n = get<int32_t>(now, at);
    copy(4 + 30 * static_cast<std::size_t>(n));
  }
  copy(8);
  // Slots 2 to 4 of all the seats, starting with seat 0's slot 2.
  for (int k = 0; k < 16 * 3; ++k) slot();
  // Ending exactly at the end shows that the walk matches the layout member_bytes writes.
  EXPECT_EQ(at, now.size());
  return out;
}

}  // namespace

TEST_F(HumanManagerMember, EverySeatComesBackByteForByte) {
  fill();
  const std::vector<uint8_t> saved = human_manager->member_bytes();
  // Five slots a seat are counted wherever they stand; the 2 * 3 * 30 is for two filled seats with
  // three nicknames of 30 bytes.
  EXPECT_EQ(saved.size(), 4 + 16 * (5 * kSlot + 3166 + 128 + 4) + 2 * 3 * 30 + 8);
  // The typed entry is never saved.
  EXPECT_EQ(get<char>(saved, kFields + 151), 0);
  TempDir dir;
  const std::string archive = dir.file("seats.sav");
  ASSERT_EQ(human_manager->save_to_disk(archive.c_str()), 1);
  // The filled manager is gone before the restore, so the values checked below can come only from
  // the archive.
  destroy_human_manager();
  save_version_id = CURRENT_SAVE_VERSION;
  human_manager = new HUMAN_MANAGER(archive.c_str());
  // One comparison covers every saved field, spare and reserved ones too; the checks after it look
  // at what the bytes alone don't show.
  EXPECT_EQ(human_manager->member_bytes(), saved);
  EXPECT_EQ(human_manager->on_holiday_count(), 2);
  EXPECT_EQ(human_manager->not_playing_count(), 1);
  const HUMAN_MANAGER_RECORD* r = human_manager->record(seat(7));
  EXPECT_EQ(r->nicknames().size(), 3u);
  // Capacity after a restore is just the number of names read, and 0 for a seat without any.
  EXPECT_EQ(r->nickname_capacity(), 3);
  EXPECT_EQ(human_manager->record(seat(1))->nickname_capacity(), 0);
  EXPECT_EQ(r->bid_in_progress, nullptr);
  EXPECT_EQ(r->password_entry[0], 0);
  EXPECT_TRUE(human_manager->password_matches("secret", seat(7)));
  EXPECT_EQ(+r->current_team_slot, 1);
  EXPECT_EQ(+r->team_slots[4].team_option_e, 81);
  EXPECT_STREQ(HUMAN_MANAGER::get_nickname(&db_staff[9], seat(7)), "nick9");
}

TEST_F(HumanManagerMember, OlderSavesLoad) {
  fill();
  const std::vector<uint8_t> now = human_manager->member_bytes();
  // 253984: the slots' older formations widen, each place's pair from its instruction word.
  HUMAN_TEAM_SLOT& slot = human_manager->record(seat(0))->team_slots[3];
  // Taken by value before the load, which overwrites the slot it comes from.
  const uint32_t word = slot.formation.legacy_player_instructions[5];
  ASSERT_EQ(load(older_form(now, true, false), 253984), 1);
  const FORMATION& widened = human_manager->record(seat(0))->team_slots[3].formation;
  EXPECT_EQ(+widened.player_instructions[5].low, word);
  // The old word fills only the low half; the high half gets the "no" choices for crossing and
  // through balls.
  EXPECT_EQ(+widened.player_instructions[5].high, (PLAYER_CROSS_BALL_NO | PLAYER_THROUGH_BALLS_NO) >> 32);
  // 77 + 1: the fields behind a widened formation still land in their places.
  EXPECT_EQ(+human_manager->record(seat(0))->team_slots[1].team_option_e, 78);
  // 253956: picks without positions.
  ASSERT_EQ(load(older_form(now, true, true), 253956), 1);
  EXPECT_EQ(+human_manager->record(seat(0))->holiday_selection[4].person, 12);
  // Person 12 was saved with position 0x40; the older form has no room for it, and -1 stands in.
  EXPECT_EQ(+human_manager->record(seat(0))->holiday_selection[4].position, -1);
  // Below 253953 the seats' loyalty is 20; newer saves leave it.
  db_staff[30].loyalty = 3;
  ASSERT_EQ(load(now), 1);
  EXPECT_EQ(db_staff[30].loyalty, 3);
  ASSERT_EQ(load(older_form(now, true, true), 253952), 1);
  EXPECT_EQ(db_staff[30].loyalty, NEW_SEAT_LOYALTY);
  // Person 23 comes just before the first seat and must stay untouched.
  EXPECT_EQ(db_staff[23].loyalty, 0);
}

TEST_F(HumanManagerMember, ReadingMendsWhatItMay) {
  fill();
  std::vector<uint8_t> bytes = human_manager->member_bytes();
  // A first-team formation without a mentality gets the normal one; a national slot not.
  put<uint32_t>(bytes, kSeat0 + 1412, 0x100);
  // The last 48 slots of the member begin with seat 0's slot 2, the one checked below for an
  // unchanged 0x100.
  put<uint32_t>(bytes, bytes.size() - 3 * 16 * kSlot + 1412, 0x100);
  // Typed text converts; folders and recent files outside the user folders do not stay.
  char typed[PASSWORD_FIELD_SIZE] = "plain";
  std::memcpy(bytes.data() + kPassword, typed, sizeof typed);
  char away[HUMAN_PATH_SIZE] = "C:\\elsewhere";
  std::memcpy(bytes.data() + kSearchFolder, away, sizeof away);
  // This path begins with the right folder and then climbs out of it, so comparing the beginning
  // alone would let it stay.
  const std::string climbing = std::string(human_manager->record(seat(7))->search_folder) + "\\..\\..\\x.src";
  char climb[HUMAN_PATH_SIZE] = {};
  std::memcpy(climb, climbing.data(), climbing.size());
  // The first recent search follows the 260 bytes of the search folder.
  std::memcpy(bytes.data() + kSearchFolder + 260, climb, sizeof climb);
  ASSERT_EQ(load(bytes), 1);
  const HUMAN_MANAGER_RECORD* r = human_manager->record(seat(0));
  // Masked, because the mentality is added to whatever other instructions the word holds.
  EXPECT_EQ(r->team_slots[0].formation.team_instructions & TEAM_MENTALITY_NORMAL, TEAM_MENTALITY_NORMAL);
  EXPECT_EQ(+human_manager->record(seat(0))->team_slots[2].formation.team_instructions, 0x100u);
  EXPECT_TRUE(is_protected_password(r->password));
  EXPECT_TRUE(human_manager->password_matches("plain", seat(0)));
  char folder[GAME_PATH_SIZE];
  ASSERT_EQ(user_folder_path("search", folder, sizeof folder), 1);
  EXPECT_STREQ(r->search_folder, folder);
  EXPECT_EQ(r->recent_searches[0][0], 0);
  // Nicknames out of order or twice are sorted, one a person.
  std::vector<uint8_t> twice = human_manager->member_bytes();
  const int32_t first = get<int32_t>(twice, kNicknames + 4);
  // The second nickname, 30 bytes on, gets the first one's person; of seat 0's three names two
  // remain.
  put<int32_t>(twice, kNicknames + 4 + 30, first);
  ASSERT_EQ(load(twice), 1);
  EXPECT_EQ(human_manager->record(seat(0))->nicknames().size(), 2u);
  EXPECT_EQ(human_manager->record(seat(0))->nickname_capacity(), 2);
}

// A damaged member is refused with its line and the seats stay as they were.
TEST_F(HumanManagerMember, DamagedMembersAreRefused) {
  fill();
  const std::vector<uint8_t> good = human_manager->member_bytes();
  struct Case {
    const char* name;
    std::size_t at;
    int32_t value;  // written as int32, or as one byte when byte is set
    bool byte;
  };
  // Each value just breaks a limit or a sum: 15 records for 16 seats, slot 5 of 0 to 4, person 40
  // of 0 to 39, -2 where -1 means none, and a holiday count of 1 with two seats away. The nickname
  // count 0x7fffffff would also overflow 32 bits when multiplied by 30.
  const Case cases[] = {
      {"record count", 0, 15, false},
      {"team slot", kCurrentSlot, 5, true},
      {"selection", kSelection, 40, false},
      {"selection below none", kSelection, -2, false},
      {"holiday pick", kPicks, 99, false},
      {"nickname count", kNicknames, 0x7fffffff, false},
      {"nickname count beyond people", kNicknames, 41, false},
      {"nickname person", kNicknames + 4, -3, false},
      {"password end", kPassword + 49, 'x', true},
      {"watched club", kWatched + 12, 500, false},
      {"holiday count", good.size() - 3 * 16 * kSlot - 4, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy each time, so a case carries only its own damage.
    std::vector<uint8_t> bad = good;
    if (c.byte)
      bad[c.at] = static_cast<uint8_t>(c.value);
    else
      put(bad, c.at, c.value);
    // The whole field is filled, leaving no terminator anywhere in it.
    if (std::string(c.name) == "password end") std::memset(bad.data() + kPassword, 'x', PASSWORD_FIELD_SIZE);
    // Made inside the loop so that the count starts at zero for each case.
    BoxRecorder boxes;
    EXPECT_EQ(load(bad), 0);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_NE(boxes.texts()[0].find("HumanManager."), std::string::npos) << boxes.texts()[0];
    // Nothing of a refused member may stay behind, not even the seats read before the damage; the
    // next case relies on this as well.
    EXPECT_EQ(human_manager->member_bytes(), good);
  }
  BoxRecorder boxes;
  // One byte too few and, below, one too many: the length must fit exactly.
  std::vector<uint8_t> cut(good.begin(), good.end() - 1);
  EXPECT_EQ(load(cut), 0);
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  EXPECT_EQ(load(longer), 0);
  EXPECT_EQ(boxes.count(), 2u);
  EXPECT_EQ(human_manager->member_bytes(), good);
}

// A save without the member starts every seat anew, and says so.
TEST_F(HumanManagerMember, ASaveWithoutTheMemberStartsTheSeatsNew) {
  fill();
  TempDir dir;
  const std::string archive = dir.file("none.sav");
  BoxRecorder boxes;
  // A second manager beside the filled global one, built from a path where no file was written;
  // none of the filled settings may appear in it.
  HUMAN_MANAGER fresh(archive.c_str());
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(fresh.record_count(), 16);
  EXPECT_EQ(fresh.on_holiday_count(), 0);
  EXPECT_EQ(fresh.record_at_seat(0)->on_holiday, 0);
}
