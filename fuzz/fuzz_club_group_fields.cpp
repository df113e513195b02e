// The group-phase club competitions' own fields from outside: byte 0 picks the class,
// the rest is the file: the entrant count and club indexes, the selection day and its
// year offset, and the entrants-chosen flag. A value out of range fails the load with a
// report, which returns here; what a reader accepts must lie within the ranges its class
// relies on.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "comp/international/con_merc_cup.h"
#include "comp/international/conmebol_liber.h"
#include "comp/international/conmebol_merc.h"
#include "comp/international/oceania_club_champ.h"
#include "comp/international/world_club_champ.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

namespace {

// Entrants at most the field, none a national team; a flag; a day of the year.
void check(CLUB_GROUP_CUP& cup, std::FILE* f) {
  if (cup.load_own_fields(f) != 1) return;
  if (cup.entrants.size() > static_cast<std::size_t>(cup.field_size())) __builtin_trap();
  for (const CLUB* club : cup.entrants)
    if (club && (club->id < 0 || club->id >= db_club_count || is_national_team(club))) __builtin_trap();
  if (cup.entrants_chosen < 0 || cup.entrants_chosen > 1) __builtin_trap();
  if (cup.selection_day < 0 || cup.selection_day > 365) __builtin_trap();
  if (cup.selection_year_offset < -1 || cup.selection_year_offset > 1) __builtin_trap();
}

// Built without a record: no edition is set up, only the readers run.
template <class T>
void read(std::FILE* f) {
  T cup(2001, nullptr);
  check(cup, f);
}

using Reader = void (*)(std::FILE*);
const Reader kReaders[] = {read<CONMEBOL_LIBER>, read<CONMEBOL_MERC>, read<CON_MERC_CUP>, read<OCEANIA_CLUB_CHAMP>,
                           read<WORLD_CLUB_CHAMP>};
constexpr std::size_t kReaderCount = sizeof kReaders / sizeof kReaders[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  if (size < 2) return 0;
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
  if (!f) return 0;
  kReaders[data[0] % kReaderCount](f);
  std::fclose(f);
  recorded_message_boxes().clear();
  return 0;
}
