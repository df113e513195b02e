// The competition's history screen: its past winners and records. It has not joined yet:
// nothing opens and the opener answers 0.
#pragma once

struct COMP_RECORD;

// keep: show the view of the screen shown.
inline int open_competition_history_screen(const COMP_RECORD* /*record*/, int /*keep*/) { return 0; }
