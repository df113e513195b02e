// Who words each news type that the news store does not word itself: one row a type (or a
// run of types) with its owner and, once the owner is in the game, its text operation.
#pragma once
#include <cstdint>
#include <span>

#include "news/news_item.h"

class COMP_TEXT;

// The owner's text of the item: part 0 the headline, 1 the body. 1 once the owner was
// asked (even when it wrote nothing), 0 after a report.
using NewsTextOp = int (*)(const NEWS_ITEM* item, int part, COMP_TEXT* text);

struct NEWS_TEXT_OWNER {
  int32_t first, last;  // the types of the row
  const char* owner;    // NEWS_NO_TEXT_OWNER for the types that have no text
  NewsTextOp op;        // none for the types that have no text
};

constexpr const char* NEWS_NO_TEXT_OWNER = "none";

std::span<const NEWS_TEXT_OWNER> news_text_owners();
// The manager whose text an owner's operation is building (none outside one): some texts
// speak to the manager they concern as "you".
const struct STAFF* news_text_reader();
// The row of the type; none for a type the news store words itself or an unknown one.
const NEWS_TEXT_OWNER* news_text_owner(int32_t type);
