// The texts of the news items: each type's words come from the module that raised it.
#include "match/discipline.h"
#include "news/news.h"
#include "platform/failure.h"
#include "text/comp_text.h"

namespace {
constexpr const char* kSource = "news_text";
}  // namespace

int NEWS::build_text(const NEWS_ITEM* item, const STAFF* manager, COMP_TEXT* text, int part, int quoting) const {
  (void)quoting;
  // Cleared first in every case, so that a failure leaves no stale words.
  if (text) text->clear();
  if (!item || !manager || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  switch (item->type) {
    case BAN_NEWS:
      // The owner's failure leaves what it wrote; the item was still handed over.
      if (discipline) discipline->ban_news_text(item, part, text);
      return 1;
    default:
      report_failure(kSource, __LINE__);
      return 0;
  }
}
