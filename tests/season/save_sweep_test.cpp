// Every member of a saved game of the England world, flipped, cut and inflated in turn: each
// load either restores a whole game, with no box, that saves again, or is refused with one
// box; none ends the program, and none takes more than twice the memory of a good load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "season_harness.h"
#include "support/file_text.h"

namespace {

using namespace season_harness;

// The process's peak resident size in kB since the last reset.
long peak_kb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}
void reset_peak() { std::ofstream("/proc/self/clear_refs") << "5"; }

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

TEST(SaveSweep, EveryMemberFlippedCutOrInflatedLoadsWholeOrIsRefusedWithOneBox) {
  SeasonGame game;
  ASSERT_TRUE(game.start(KV_ENGLAND_WORLD, {"ENG"}, 7, [] {}));
  DATE end = current_date;
  end = end.add_days(3);
  game.play_until(end);
  const std::string good = game.dir.file("good.sav"), bad = game.dir.file("bad.sav"),
                    again = game.dir.file("again.sav");
  ASSERT_EQ(save_game_data(good.c_str(), SAVE_KIND_GAME), 1);
  const std::string bytes = file_text(good);
  const std::vector<Entry> entries = directory(bytes);
  ASSERT_GT(entries.size(), 30u);

  destroy_game(0);
  reset_peak();
  ASSERT_EQ(load_game_data(good.c_str(), SAVE_KIND_GAME), 1);
  const long normal = peak_kb();
  ASSERT_GT(normal, 0);

  std::size_t refused = 0;
  enum Damage { flip, cut, inflate };
  for (const Entry& e : entries) {
    for (Damage d : {flip, cut, inflate}) {
      SCOPED_TRACE(e.name + (d == flip ? " flipped" : d == cut ? " cut" : " inflated"));
      std::string damaged = bytes;
      if (d == flip) {
        if (e.size == 0) continue;
        // A byte in the middle of the member's data as the file holds it (coded or not).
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
      destroy_game(0);
      reset_peak();
      BoxRecorder boxes;
      const int loaded = load_game_data(bad.c_str(), SAVE_KIND_GAME);
      EXPECT_LE(peak_kb(), 2 * normal);
      EXPECT_EQ(disk_full_flag, 0);
      EXPECT_EQ(memory_low_flag, 0);
      disk_full_flag = memory_low_flag = 0;
      if (loaded) {
        EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : std::string());
        EXPECT_EQ(save_game_data(again.c_str(), SAVE_KIND_GAME), 1);
      } else {
        EXPECT_EQ(boxes.count(), 1u);
        ++refused;
      }
    }
  }
  // A member cut to half its length or claiming twice it is no save that loads.
  EXPECT_GE(refused, 2 * entries.size());
  std::printf("%zu of %zu damaged saves refused\n", refused, 3 * entries.size());
}

}  // namespace
