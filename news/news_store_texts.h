// The texts of the news types the news store words itself: competition and friendly
// news, injuries and the managers' messages.
#pragma once
#include "news/news_item.h"

class COMP_TEXT;
class NEWS;
struct STAFF;

// The headline (part 0) or body (part 1) of the item for the reading manager: 1 when
// built, 0 after a report (a parameter naming no record of its table), -1 when the type
// is not one of the store's own.
int build_store_text(const NEWS* store, const NEWS_ITEM* item, const STAFF* reader, COMP_TEXT* text, int part,
                     int quoting);
