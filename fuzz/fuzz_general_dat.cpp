// The game-level member of a saved game from outside: the input is the member
// "general.dat" of an archive, read against a world of three people, two clubs and two
// nations. Whatever it holds, the reader answers a result or a debug line.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/load_game.h"
#include "platform/archive.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  set_message_box_sink(MessageBoxSink::record);
  const std::string path = fuzz_folder() + "/general.sav";
  std::remove(path.c_str());
  if (ZFILE* z = zopen(path.c_str(), "general.dat", ZIP_APPEND, 22, ZIP_STORED)) {
    zwrite(data, 1, size, z);
    zclose(z);
  }
  GENERAL_DATA general;
  const char* line = read_general_dat(path.c_str(), 3, 2, 2, general);
  if (!line && (general.staff.size() != 3 || (general.has_clubs && general.club_order.size() != 2))) std::abort();
  recorded_message_boxes().clear();
  return 0;
}
