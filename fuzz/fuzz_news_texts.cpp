// A news item from outside, as a saved game may hold it: the input's bytes are the item's
// 223 (missing ones 0), its type drawn from the types that have a text, and both its parts
// are built for the first seat, in a language the input picks, in the tiny world.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "news/news.h"
#include "news/news_dispatch.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/language.h"

namespace {
// The types the store words itself, then every type of the owners' table.
const std::vector<int32_t>& text_types() {
  static const std::vector<int32_t> types = [] {
    std::vector<int32_t> t = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 17, 18, 19, 20, 21, 22, 23, 38, 39, 40, 2000, 5000};
    for (const NEWS_TEXT_OWNER& row : news_text_owners())
      for (int32_t type = row.first; type <= row.last; ++type) t.push_back(type);
    return t;
  }();
  return types;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  if (!news) create_news();
  if (size < 2) return 0;
  NEWS_ITEM item;
  std::memset(static_cast<void*>(&item), 0, sizeof item);
  std::memcpy(static_cast<void*>(&item), data + 2, size - 2 < sizeof item ? size - 2 : sizeof item);
  const std::vector<int32_t>& types = text_types();
  item.type = types[data[0] % types.size()];
  const STAFF* reader = staff_at(seat_person_index(0));
  if (!reader) return 0;
  const int saved_language = current_language;
  current_language = data[1] % 11;
  for (int part = 0; part < 2; ++part) {
    COMP_TEXT text;
    news->build_text(&item, reader, &text, part, data[1] >> 7);
  }
  current_language = saved_language;
  recorded_message_boxes().clear();
  return 0;
}
