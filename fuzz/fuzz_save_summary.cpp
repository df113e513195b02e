// The summary of a saved game from outside, as the file browser's Info reads it: the
// input is the member "general.dat" of an archive. Whatever it holds, the reader answers
// a result, and every text of the summary ends inside its field.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/file_screens.h"
#include "platform/archive.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  set_message_box_sink(MessageBoxSink::record);
  const std::string path = fuzz_folder() + "/summary.sav";
  std::remove(path.c_str());
  if (ZFILE* z = zopen(path.c_str(), "general.dat", ZIP_APPEND, 22, ZIP_STORED)) {
    zwrite(data, 1, size, z);
    zclose(z);
  }
  SAVE_SUMMARY summary;
  int32_t version = 0;
  read_save_summary(path.c_str(), &summary, &version);
  if (strnlen(summary.selected_nations, sizeof summary.selected_nations) == sizeof summary.selected_nations ||
      strnlen(summary.background_nations, sizeof summary.background_nations) == sizeof summary.background_nations ||
      strnlen(summary.version_text, sizeof summary.version_text) == sizeof summary.version_text)
    std::abort();
  for (const SAVE_SUMMARY_SEAT& seat : summary.seats)
    if (strnlen(seat.manager_name, sizeof seat.manager_name) == sizeof seat.manager_name ||
        strnlen(seat.club_text, sizeof seat.club_text) == sizeof seat.club_text)
      std::abort();
  recorded_message_boxes().clear();
  return 0;
}
