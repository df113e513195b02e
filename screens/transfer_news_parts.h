// What the transfer news actions share: the item read back with the offer its slot holds
// now, looked up by the id and serial the item kept.
#pragma once
#include <cstdint>

#include "news/news_item.h"

struct STAFF;
struct TRANSFER_OFFER;

struct TRANSFER_NEWS {
  NEWS_ITEM item;
  int32_t id = -1, serial = -1;  // as the item kept them
  TRANSFER_OFFER* offer = nullptr;
  int route = -1;  // transfer_news_route's answer; -1 when the item could not be read (reported)
};
// The manager's item of the type by its key.
TRANSFER_NEWS read_transfer_news(const STAFF* manager, int32_t key, int type);
