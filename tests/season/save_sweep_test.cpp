// Every member of a saved game of the England world, removed, cut, flipped and inflated in
// turn: each load either restores the whole game, with no box, whose save holds what the
// file held member by member, or is refused with one box; none ends the program, and none
// takes more than twice the memory of a good load, nor does one whose few megabytes of
// code claim 400 MB.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "database/city.h"
#include "database/club.h"
#include "database/colour.h"
#include "database/comp_history.h"
#include "database/comp_record.h"
#include "database/continent.h"
#include "database/name_record.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/official.h"
#include "database/player.h"
#include "database/stadium.h"
#include "database/staff.h"
#include "database/staff_comp.h"
#include "database/staff_comp_history.h"
#include "database/staff_preferences.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "save_compare.h"
#include "season_harness.h"
#include "support/file_text.h"
#include "support/peak_memory.h"

namespace {

using namespace season_harness;

struct Entry {
  std::size_t slot;  // where the directory entry lies in the file
  int32_t offset, size;
  std::string name;
};

std::vector<Entry> directory(const std::string& bytes) {
  int32_t count = 0;
  std::memcpy(&count, bytes.data() + 8, 4);
  std::vector<Entry> out;
  for (int32_t i = 0; i < count; ++i) {
    Entry e;
    e.slot = 12 + static_cast<std::size_t>(i) * sizeof(ZIP_ENTRY);
    std::memcpy(&e.offset, bytes.data() + e.slot, 4);
    std::memcpy(&e.size, bytes.data() + e.slot + 4, 4);
    e.name = bytes.data() + e.slot + 8;
    out.push_back(e);
  }
  return out;
}

// The archive again from its members in their order, the one named changed by edit (or
// left out when edit is empty).
template <class Edit>
void rebuild(const std::string& from, const std::string& to, const std::string& changed, Edit edit, bool drop) {
  std::vector<ZMEMBER> list;
  ASSERT_TRUE(zlist_members(from.c_str(), list));
  std::remove(to.c_str());
  for (const ZMEMBER& m : list) {
    std::vector<uint8_t> data;
    ASSERT_TRUE(zread_member(from.c_str(), m.name, std::size_t{1} << 30, data)) << m.name;
    if (m.name == changed) {
      if (drop) continue;
      edit(data);
    }
    ZFILE* z = zopen(to.c_str(), m.name, ZIP_APPEND, SAVE_KIND_GAME, ZIP_PACKED);
    ASSERT_NE(z, nullptr) << m.name;
    ASSERT_EQ(zwrite(data.data(), 1, data.size(), z), data.size());
    ASSERT_EQ(zclose(z), 1);
  }
}

// A load gives each record of the world's tables its own position as its index, whatever
// the save held there (a copied record may hold another): the damaged save's tables as a
// load leaves them.
season::MemberAdjust own_indexes(const std::vector<Entry>& entries) {
  struct Table {
    const char* name;
    std::size_t record, id_at;
    const char* after;  // the table whose records come first in the same table
  };
  static const Table kTables[] = {
      {"db_continents.dat", sizeof(CONTINENT), 0, nullptr},
      {"db_officials.dat", sizeof(OFFICIAL), 0, nullptr},
      {"db_first_names.dat", sizeof(NAME_RECORD), offsetof(NAME_RECORD, id), nullptr},
      {"db_second_names.dat", sizeof(NAME_RECORD), offsetof(NAME_RECORD, id), nullptr},
      {"db_common_names.dat", sizeof(NAME_RECORD), offsetof(NAME_RECORD, id), nullptr},
      {"db_cities.dat", sizeof(CITY), 0, nullptr},
      {"db_clubs.dat", sizeof(CLUB), 0, nullptr},
      {"db_nation_clubs.dat", sizeof(CLUB), 0, "db_clubs.dat"},
      {"db_staff_comps.dat", sizeof(STAFF_COMP), 0, nullptr},
      {"db_club_comps.dat", sizeof(COMP_RECORD), 0, nullptr},
      {"db_nation_comps.dat", sizeof(COMP_RECORD), 0, "db_club_comps.dat"},
      {"db_staff_comp_history.dat", sizeof(STAFF_COMP_HISTORY), 0, nullptr},
      {"db_club_comp_history.dat", sizeof(COMP_HISTORY), 0, nullptr},
      {"db_nation_comp_history.dat", sizeof(COMP_HISTORY), 0, "db_club_comp_history.dat"},
      {"db_colours.dat", sizeof(COLOUR), 0, nullptr},
      {"db_nations.dat", sizeof(NATION), 0, nullptr},
      {"db_stadiums.dat", sizeof(STADIUM), 0, nullptr},
      {"db_staff.dat", sizeof(STAFF), 0, nullptr},
      {"db_staff_preferences.dat", sizeof(STAFF_PREFERENCES), 0, nullptr},
      {"db_non_players.dat", sizeof(NON_PLAYER), 0, nullptr},
      {"db_players.dat", sizeof(PLAYER), 0, nullptr},
  };
  std::map<std::string, int32_t> records;
  for (const Table& t : kTables)
    for (const Entry& e : entries)
      if (e.name == t.name) records[t.name] = static_cast<int32_t>(static_cast<std::size_t>(e.size) / t.record);
  return [records](const std::string& name, std::vector<uint8_t>& first) {
    for (const Table& t : kTables) {
      if (name != t.name) continue;
      const int32_t base = t.after && records.count(t.after) ? records.at(t.after) : 0;
      for (std::size_t at = 0, i = 0; at + t.record <= first.size(); at += t.record, ++i) {
        const int32_t id = base + static_cast<int32_t>(i);
        std::memcpy(&first[at + t.id_at], &id, sizeof id);
      }
    }
  };
}

TEST(SaveSweep, EveryMemberRemovedCutFlippedOrInflatedLoadsWholeOrIsRefusedWithOneBox) {
  SeasonGame game;
  // A manager on holiday keeps news, a game with the engine its matches' event lists.
  game.holiday_manager_at = "Manchester United";
  ASSERT_TRUE(game.start(KV_ENGLAND_WORLD, {"ENG"}, 7, [] {}));
  release_engine();
  DATE end;
  end.set_date(1, 7, 2000, -1);
  end = end.add_days(26);  // past the first two weeks of the league
  game.play_until(end);
  const std::string first = game.dir.file("first.sav"), good = game.dir.file("good.sav"),
                    bad = game.dir.file("bad.sav"), again = game.dir.file("again.sav");
  ASSERT_EQ(save_game_data(first.c_str(), SAVE_KIND_GAME), 1);
  // A first load repairs a fresh world's records once; from its save on a load gives back
  // what it read.
  destroy_game(0);
  ASSERT_EQ(load_game_data(first.c_str(), SAVE_KIND_GAME), 1);
  ASSERT_EQ(save_game_data(good.c_str(), SAVE_KIND_GAME), 1);
  const std::string bytes = file_text(good);
  const std::vector<Entry> entries = directory(bytes);
  ASSERT_GT(entries.size(), 90u);
  // A good load's peak, with the test's own copies of the file held as in every case.
  long normal = 0;
  {
    std::string copy = bytes;
    write_text(bad, copy);
    destroy_game(0);
    reset_peak_kb();
    ASSERT_EQ(load_game_data(bad.c_str(), SAVE_KIND_GAME), 1);
    normal = peak_kb();
  }
  ASSERT_GT(normal, 0);
  ASSERT_EQ(save_game_data(again.c_str(), SAVE_KIND_GAME), 1);
  for (const season::MemberDifference& d : season::saved_member_differences(good, again))
    ADD_FAILURE() << "the good save: " << d.member << ": " << d.what;
  std::size_t refused = 0, cases = 0;
  long highest = 0;
  // cut: the directory claims half the member; halved: the member itself is half as long.
  enum Damage { removed, cut, halved, stored_flip, flip, inflate };
  const char* const kDamage[] = {" removed", " cut", " halved", " flipped where stored", " flipped", " inflated"};
  for (const Entry& e : entries) {
    for (Damage d : {removed, cut, halved, stored_flip, flip, inflate}) {
      SCOPED_TRACE(e.name + kDamage[d]);
      if (e.size < 2 && d != removed && d != inflate) continue;
      std::string damaged = bytes;
      if (d == removed || d == halved || d == flip) {
        rebuild(good, bad, e.name,
                [d](std::vector<uint8_t>& m) {
                  if (d == halved) m.resize(m.size() / 2);
                  else m[m.size() / 2] ^= 0x5a;
                },
                d == removed);
        if (HasFatalFailure()) return;
      } else {
        if (d == stored_flip) {
          // A byte in the middle of the member's data as the file holds it (coded).
          std::size_t stored_end = bytes.size();
          for (const Entry& other : entries)
            if (other.offset > e.offset) stored_end = std::min(stored_end, static_cast<std::size_t>(other.offset));
          const auto from = static_cast<std::size_t>(e.offset);
          damaged[from + (stored_end - from) / 2] ^= 0x5a;
        } else {
          const int32_t size = d == cut ? e.size / 2 : e.size * 2 + 4096;
          std::memcpy(damaged.data() + e.slot + 4, &size, 4);
        }
        write_text(bad, damaged);
      }
      ++cases;
      destroy_game(0);
      reset_peak_kb();
      BoxRecorder boxes;
      const int loaded = load_game_data(bad.c_str(), SAVE_KIND_GAME);
      highest = std::max(highest, peak_kb());
      EXPECT_LE(peak_kb(), 2 * normal);
      EXPECT_EQ(disk_full_flag, 0);
      EXPECT_EQ(memory_low_flag, 0);
      disk_full_flag = memory_low_flag = 0;
      if (loaded) {
        // Every member this save holds is one its game needs, but for the names of a
        // language it is not played in (the game then offers no switch to it).
        const bool optional = e.name.size() > 4 && e.name.substr(e.name.size() - 4) == ".lng" && e.name != "eng.lng";
        EXPECT_TRUE(d != removed || optional) << "a save without " << e.name << " loaded";
        EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : std::string());
        ASSERT_EQ(save_game_data(again.c_str(), SAVE_KIND_GAME), 1);
        // Nothing of the file was left behind or changed on the way.
        for (const season::MemberDifference& diff : season::saved_member_differences(bad, again, own_indexes(entries)))
          ADD_FAILURE() << "loaded in part: " << diff.member << ": " << diff.what;
        std::printf("sweep %s%s: loaded\n", e.name.c_str(), kDamage[d]);
      } else {
        ASSERT_EQ(boxes.count(), 1u);
        EXPECT_NE(boxes.texts()[0].find("cannot be loaded"), std::string::npos) << boxes.texts()[0];
        ++refused;
        std::printf("sweep %s%s: refused\n", e.name.c_str(), kDamage[d]);
      }
    }
  }
  // A member missing, cut to half its length or claiming twice it is no save that loads.
  EXPECT_GE(refused, 4 * entries.size());
  std::printf("%zu of %zu damaged saves refused; a good load peaks at %ld kB, the damaged at %ld kB at most\n", refused,
              cases, normal, highest);

  // A member whose few megabytes of code claim 400 MB is refused before any of it is
  // unpacked (the market's and the press's claims once peaked near 560 MB; the staff
  // history's loaded, and was unpacked into the temporary folder whole).
  constexpr int64_t kRuns = (int64_t{400} << 20) / 127;  // a run of 127 zero bytes codes as two
  for (const char* name : {"transfer.dat", "media.dat", "staff history.tmp"}) {
    SCOPED_TRACE(std::string(name) + " claiming 400 MB");
    // The member goes last, a single byte, whose entry then claims the runs that follow.
    rebuild(good, bad, name, [](std::vector<uint8_t>&) {}, true);
    if (HasFatalFailure()) return;
    ZFILE* z = zopen(bad.c_str(), name, ZIP_APPEND, SAVE_KIND_GAME, ZIP_PACKED);
    ASSERT_NE(z, nullptr);
    const uint8_t zero = 0;
    ASSERT_EQ(zwrite(&zero, 1, 1, z), 1u);
    ASSERT_EQ(zclose(z), 1);
    {
      std::string damaged = file_text(bad);
      const std::vector<Entry> now = directory(damaged);
      const auto at = std::find_if(now.begin(), now.end(), [name](const Entry& e) { return e.name == name; });
      ASSERT_NE(at, now.end());
      const auto claimed = static_cast<int32_t>(1 + kRuns * 127);
      std::memcpy(damaged.data() + at->slot + 4, &claimed, 4);
      damaged.reserve(damaged.size() + 2 * kRuns);
      for (int64_t r = 0; r < kRuns; ++r) damaged.append("\xff\0", 2);
      write_text(bad, damaged);
    }
    destroy_game(0);
    reset_peak_kb();
    BoxRecorder boxes;
    EXPECT_EQ(load_game_data(bad.c_str(), SAVE_KIND_GAME), 0);
    const long peak = peak_kb();
    EXPECT_LE(peak, 2 * normal);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_NE(boxes.texts()[0].find(name), std::string::npos) << boxes.texts()[0];
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(temp_folder(), ec))
      EXPECT_LT(f.file_size(ec), std::uintmax_t{64} << 20) << f.path();
    std::printf("%s claiming 400 MB in a file of %lld bytes: refused at a peak of %ld kB\n", name,
                static_cast<long long>(std::filesystem::file_size(bad)), peak);
  }
}

}  // namespace
