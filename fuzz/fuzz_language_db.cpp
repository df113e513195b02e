// Feeds arbitrary bytes to the language database reader in both load modes, then looks
// a few templates up and formats them through whatever was loaded.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "text/format.h"
#include "text/language_db.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = fuzz_folder() + "/language.ldb";
  set_message_box_sink(MessageBoxSink::record);
  recorded_message_boxes().clear();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  const int id = static_cast<int>(size % 12);
  for (int mode : {LANGUAGE_MEMORY_MODE, LANGUAGE_FILE_MODE}) {
    if (setup_language(path.c_str(), mode) && load_language(id == 11 ? LANGUAGE_TEST : id, 0)) {
      char out[64];
      format_text(out, sizeof out, "{}<%s - Club>{s} beat <%s - club> <%d - goals>", 1, 2, "Leeds", "Hull", 3);
      format_text(out, sizeof out, "Changing Language");
      LANGUAGE_STRING s;
      find_language_string(&s, "Apple");
    }
    shutdown_language();
  }
  recorded_message_boxes().clear();
  return 0;
}
