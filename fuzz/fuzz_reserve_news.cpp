// A reserve match report from outside, as a saved game may hold it: its fifty parameters
// are the input's bytes (four to a parameter, little-endian, missing ones 0), and both the
// headline and the full text are built from them in the tiny world.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "comp/reserve_comp.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  NEWS_ITEM item(NEWS_RESERVE_MATCH, 0);
  for (int i = 0; i < NEWS_PARAM_COUNT; ++i) {
    uint8_t b[4] = {};
    const size_t at = static_cast<size_t>(i) * 4;
    if (at < size) std::memcpy(b, data + at, size - at < 4 ? size - at : 4);
    item.params[i] = static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
  }
  for (int full = 0; full < 2; ++full) {
    COMP_TEXT text;
    RESERVE_COMP::match_report_text(&item, full, &text);
  }
  recorded_message_boxes().clear();
  return 0;
}
