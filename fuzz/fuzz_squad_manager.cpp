// The saved game's "squad_manager.dat" from outside: read into a squad manager, which
// takes its four bytes or reports and keeps 0; then saved again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "comp/squad_manager.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz_folder();
  const std::string archive = folder + "/squads.sav";
  std::filesystem::remove(archive);
  ZFILE* z = zopen(archive.c_str(), SQUAD_MANAGER_MEMBER, ZIP_APPEND, SQUAD_MANAGER_ARCHIVE_TAG, ZIP_PACKED);
  if (z) {
    if (size) zwrite(data, 1, size, z);
    zclose(z);
  }
  static SQUAD_MANAGER* kept = [] {
    auto* m = new SQUAD_MANAGER(nullptr);
    m->registration_year = 1999;
    return m;
  }();
  const int32_t before = kept->registration_year;
  // A refused member leaves the year as it was.
  if (!kept->load_from_disk(archive.c_str()) && kept->registration_year != before) __builtin_trap();
  SQUAD_MANAGER manager(archive.c_str());
  std::filesystem::remove(archive);
  manager.save_to_disk(archive.c_str());
  std::filesystem::remove(archive);
  recorded_message_boxes().clear();
  return 0;
}
