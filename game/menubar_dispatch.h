// The link commands: a widget that stands for a record (a competition in a menu, a club
// or person in a list, a linked name in a text, a stored match in a results list) carries
// a link kind as its action value and the record as its second user value; the link
// opens the screen of that record. Every game screen's event callback calls it after the
// menu bar's commands gave 0.
#pragma once
#include <cstdint>

#include "game/menubar.h"

struct FIXTURE;

// widget: the event's widget of the current display, -1 for none (then the command is the
// screen manager's pending action and there is no record). -4 when a screen opened, -11
// when the current screen is to be drawn again, 0 when the event is no link.
int open_menubar_screen(int widget);

// A screen that lists fixtures a manager may choose to watch (link 2002) names each by its
// place in this table, which it fills as it draws, just before it adds the link's widget
// (of the action given: a date cell or an overlay carries its own).
// Each machine has its own table, begun afresh once its display has been rebuilt.
int32_t add_watch_link_fixture(const FIXTURE& fixture, int32_t action = LINK_WATCH_MATCH);
const FIXTURE* watch_link_fixture(int32_t index);
// The links of the current machine's table.
int32_t watch_link_count();
void clear_watch_link_fixtures();
