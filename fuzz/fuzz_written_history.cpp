// A ".his" article from outside, read as the article screen reads it: every field within
// its bound, every picture a name of the history folder and every paragraph's picture one
// of the article's.
#include <cstddef>
#include <cstdint>

#include "club/written_history.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > HISTORY_FILE_MAX) return 0;
  WRITTEN_HISTORY a;
  parse_written_history(reinterpret_cast<const char*>(data), size, &a);
  if (a.title.size() > HISTORY_TITLE_MAX || a.category < -1 || a.category > HISTORY_PLAYER) __builtin_trap();
  for (const std::string& p : a.pictures)
    if (p.empty() || p.size() > HISTORY_PICTURE_MAX || p.find_first_of("/\\:") != std::string::npos ||
        p.find("..") != std::string::npos)
      __builtin_trap();
  for (const HISTORY_SECTION& s : a.sections) {
    if (s.title.size() > HISTORY_SECTION_TITLE_MAX) __builtin_trap();
    for (const HISTORY_PARAGRAPH& p : s.paragraphs)
      if (p.text.empty() || p.picture < -1 || p.picture >= static_cast<int32_t>(a.pictures.size())) __builtin_trap();
  }
  return 0;
}
