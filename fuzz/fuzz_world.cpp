// A whole world from outside: the index, every table file and every names file of the
// tiny world of a new game, with the input's edits laid over them (fuzz_support.h),
// loaded as one world; what loads has its names read again in another language and is
// freed. (Its index has flag 1; an edit of that byte makes it base data.)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/db_files.h"
#include "database/db_names.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

namespace {

struct WorldFiles {
  std::string folder;                      // where the edited world is loaded from
  std::vector<std::string> names;          // its files, in a fixed order
  std::vector<std::vector<uint8_t>> base;  // their bytes as generated
};

const WorldFiles& world_files() {
  static const WorldFiles files = [] {
    WorldFiles w;
    const std::string base = saved_form_world();
    w.folder = fuzz_folder() + "/world";
    std::filesystem::create_directory(w.folder);
    std::vector<std::filesystem::path> paths;
    for (const auto& e : std::filesystem::directory_iterator(base))
      if (e.is_regular_file()) paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    for (const auto& p : paths) {
      w.names.push_back(p.filename().string());
      w.base.push_back(read_bytes(p.string()));
      write_bytes(w.folder + "/" + w.names.back(), w.base.back());
    }
    return w;
  }();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_folder();
  set_message_box_sink(MessageBoxSink::record);
  const WorldFiles& w = world_files();
  std::vector<std::vector<uint8_t>> files = w.base;
  std::vector<bool> changed(files.size(), false);
  apply_edits(data, size, files, &changed);
  for (std::size_t i = 0; i < files.size(); ++i)
    if (changed[i]) write_bytes(w.folder + "/" + w.names[i], files[i]);

  if (load_database(w.folder.c_str())) {
    // The names files were taken along: reading them replaces the names of the world.
    reload_database_names(2);
    reload_database_names(0);
  }
  free_world_database();

  for (std::size_t i = 0; i < files.size(); ++i)
    if (changed[i]) write_bytes(w.folder + "/" + w.names[i], w.base[i]);
  recorded_message_boxes().clear();
  return 0;
}
