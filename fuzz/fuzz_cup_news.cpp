// A cup-result news item from outside, as a saved game may hold it: its fifty parameters
// are the input's bytes (four to a parameter, little-endian, missing ones 0). The fixture's
// copy is read back from a window the first byte picks and every text is built from it, in
// the tiny world with an FA cup running for the item's texts.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "comp/cup.h"
#include "comp/cup_texts.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/failure.h"

namespace {

class FuzzCup : public CUP {
 public:
  explicit FuzzCup(int32_t record) { record_id = record; }
  bool is_complete(int, int) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  if (size < 1) return 0;
  NEWS_ITEM item(NEWS_CUP_RESULT, 0);
  for (int i = 0; i < NEWS_PARAM_COUNT; ++i) {
    uint8_t b[4] = {};
    const size_t at = 1 + static_cast<size_t>(i) * 4;
    if (at < size) std::memcpy(b, data + at, size - at < 4 ? size - at : 4);
    item.params[i] = static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
  }
  int param = data[0] % 40 - 2;
  FIXTURE f;
  if (load_fixture_from_news(&item, &f, &param)) {
    COMP_TEXT text;
    const int32_t club = item.params[0];
    cup_result_news_text(club, &f, static_cast<uint8_t>(item.params[1]), static_cast<uint8_t>(item.params[2]),
                         item.params[3], &text);
    cup_round_headline(club, &f, static_cast<uint8_t>(item.params[2]), &text);
    group_qualification_text(club, f.round_code, f.comp(), static_cast<uint8_t>(item.params[2]), item.params[4] & 1,
                             &text);
    rate_cup_result(f.home(), &f);
  }
  // The item's own road: through the running competition it names.
  COMP** saved = running_competitions;
  const int32_t saved_count = running_competition_count;
  FuzzCup cup(idx::ENGLISH_FA_CUP >= 0 ? idx::ENGLISH_FA_CUP : 0);
  std::vector<COMP*> registry(static_cast<size_t>(db_comp_count), nullptr);
  if (cup.record_id < db_comp_count) registry[static_cast<size_t>(cup.record_id)] = &cup;
  running_competitions = registry.data();
  running_competition_count = db_comp_count;
  COMP_TEXT text;
  cup_result_item_text(&item, data[0] & 1, &text);
  running_competitions = saved;
  running_competition_count = saved_count;
  recorded_message_boxes().clear();
  return 0;
}
