// Feeds arbitrary bytes to the world loader as "index.dat", beside a small colours table
// that the index may name, then frees whatever was loaded. The bytes are laid over a whole
// index that names the table, so that short inputs reach the table reading too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/db_files.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

namespace {

// A folder of the target's own with a table file of four colour records.
const std::string& index_folder() {
  static const std::string folder = [] {
    const std::string f = fuzz_folder() + "/index";
    std::filesystem::create_directories(f);
    if (FILE* t = std::fopen((f + "/db_colours.dat").c_str(), "wb")) {
      COLOUR colours[4] = {};
      for (int i = 0; i < 4; ++i) {
        colours[i].id = i;
        copy_field(colours[i].name, sizeof colours[i].name, i ? "White" : "Black");
      }
      std::fwrite(colours, sizeof colours, 1, t);
      std::fclose(t);
    }
    return f;
  }();
  return folder;
}

// A whole index naming the colours table, as the game writes it (flag 1, a club order).
const std::vector<uint8_t>& base_index() {
  static const std::vector<uint8_t> bytes = [] {
    DB_INDEX index;
    copy_field(index.entries[0].name, TABLE_FILE_NAME_SIZE, "db_colours.dat");
    index.entries[0].kind = KIND_COLOURS;
    index.entries[0].count = 4;
    index.entries[0].version = 1;
    index.flag = 1;
    index.language = 2;
    const std::string path = index_folder() + "/base.dat";
    write_index_file(path.c_str(), index);
    std::vector<uint8_t> out;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
      int c;
      while ((c = std::fgetc(f)) != EOF) out.push_back(static_cast<uint8_t>(c));
      std::fclose(f);
    }
    return out;
  }();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  set_message_box_sink(MessageBoxSink::record);
  const std::string& folder = index_folder();
  FILE* f = std::fopen((folder + "/index.dat").c_str(), "wb");
  if (!f) return 0;
  std::vector<uint8_t> bytes = base_index();
  if (size > bytes.size()) bytes.resize(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = data[i];
  // An input that starts with 0xFF is taken as it stands, so that cut indexes are tried too.
  if (size > 0 && data[0] == 0xFF) bytes.resize(size);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  // Counts that would make the loader allocate gigabytes are refused by the size checks;
  // what loads is checked and freed.
  load_database(folder.c_str());
  free_world_database();
  recorded_message_boxes().clear();
  return 0;
}
