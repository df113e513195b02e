// The news screen: a human manager's news items of one category, newest first, with the
// shown item's headline, body and the button of the answer it asks for. Showing an item
// marks it read. It is where every stop of the days waits for a manager.
#pragma once
#include <cstdint>

struct STAFF;

// Slots of the screen's history entry.
constexpr int NEWS_SLOT_URGENT = 0;   // opened for an urgent stop: the turn passes while nothing needs him
constexpr int NEWS_SLOT_CATEGORY = 1;
constexpr int NEWS_SLOT_COPY = 2;     // the handle of the copy of the category's items
constexpr int NEWS_SLOT_COUNT = 3;
constexpr int NEWS_SLOT_RENEW = 4;    // the copy is made again before the next draw
constexpr int NEWS_SLOT_SHOWN = 5;    // the key of the item shown in full
constexpr int NEWS_SLOT_UNREAD = 6;   // his unread count at the last draw
constexpr int NEWS_SLOT_FILTER = 8;   // the filter text (owned)
// By category c: the shown key (0 choose one, -1 none passes), the list's first visible
// row and the list's area (+1, 0 none).
constexpr int news_slot_shown_key(int c) { return 9 + 3 * c; }
constexpr int news_slot_first_row(int c) { return 10 + 3 * c; }
constexpr int news_slot_area(int c) { return 11 + 3 * c; }

constexpr int NEWS_CATEGORY_COUNT = 8;  // "All" and the seven of the items
constexpr int NEWS_FILTER_CHARS = 25;

// Actions of the screen's widgets.
constexpr int32_t NEWS_TAB = 1;
constexpr int32_t NEWS_HEADLINE = 2;
constexpr int32_t NEWS_ANSWER = 3;
constexpr int32_t NEWS_NEXT_UNREAD = 5;
constexpr int32_t NEWS_FILTER_EDITED = 9;

// Opens the screen for every seat of the manager; urgent: an urgent stop's screen, which
// lets the turn pass at once while his news needs no attention. 0 when he has no seat.
int open_news_screen(const STAFF* owner, int urgent);
void news_screen_draw();
int news_screen_event(int hit);

