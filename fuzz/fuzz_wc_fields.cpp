// The World Cup competitions' own fields from outside: byte 0 picks the class's reader
// from the table below, the rest is the file. The finals read their pot table (32 teams,
// each a national team or none, with their pot codes), the draw day and its year offset. A
// value out of range fails the load with a report, which returns here; what a reader
// accepts must lie within the ranges its class relies on. A qualifying zone adds its
// reader as one more row.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "comp/international/world_cup.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

namespace {

void read_world_cup(std::FILE* f) {
  WORLD_CUP cup(2000, comp_at(idx::FIFA_WORLD_CUP));
  if (cup.load_own_fields(f) != 1) return;
  for (const WC_POT_ENTRY& p : cup.pots) {
    if (p.club != -1 && !is_national_team_index(p.club)) __builtin_trap();
    if (p.pot > WC_POT_LAST && p.pot != WC_POT_TAKEN) __builtin_trap();
  }
  if (cup.draw_day < 0 || cup.draw_day > 365 || cup.draw_year_offset != -1) __builtin_trap();
}

struct WC_FIELDS_READER {
  const char* name;
  void (*read)(std::FILE* f);
};
const WC_FIELDS_READER kReaders[] = {
    {"WORLD_CUP", read_world_cup},
};
constexpr std::size_t kReaderCount = sizeof kReaders / sizeof kReaders[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  if (size < 2) return 0;
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
  if (!f) return 0;
  kReaders[data[0] % kReaderCount].read(f);
  std::fclose(f);
  recorded_message_boxes().clear();
  return 0;
}
