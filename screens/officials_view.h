// The referee statistics of a competition, shown as a view of the competition screen. It
// has not joined yet: it draws nothing and answers no widget.
#pragma once

struct COMP_RECORD;

inline void draw_official_stats_list(const COMP_RECORD* /*record*/, int /*top*/, int /*bottom*/) {}
inline int official_stats_list_event(int /*widget*/) { return 0; }
