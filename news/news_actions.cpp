// The actions news items offer their managers, and the answers given for a manager who
// does not answer himself.
#include <cstddef>

#include "comp/comp.h"
#include "comp/cups/eng_fa_cup.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
constexpr const char* kSource = "news_text";
}  // namespace

int NEWS::get_action(const NEWS_ITEM* item, const STAFF* manager, char* label, int size, Opener* opener) const {
  if (opener) *opener = nullptr;
  if (label && size > 0) label[0] = 0;
  if (!item || !manager || !label || size < 51) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (item->type == NEWS_FA_CUP_BYE) {
    const auto* cup = dynamic_cast<const ENG_FA_CUP*>(comp_object(idx::ENGLISH_FA_CUP));
    if (cup && cup->is_bye_question_open() && item->params[0] == FA_CUP_BYE_ASKED) {
      format_text(label, static_cast<std::size_t>(size), "Respond");
      if (opener) *opener = open_cup_bye_dialog;
      return 2;
    }
  }
  return 0;
}

void NEWS::auto_handle(const NEWS_ITEM* item, const STAFF* manager, const CLUB*) {
  char label[64];
  if (!item || get_action(item, manager, label, sizeof label, nullptr) != 2) return;
  if (item->type == NEWS_FA_CUP_BYE)
    set_item_param(manager, item->key, 0, FA_CUP_BYE_REFUSED, nullptr);
}
