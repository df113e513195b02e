// The training screen of a human manager's club. It has not joined yet: opening answers 0.
#pragma once

struct CLUB;

inline int open_training_screen(const CLUB*) { return 0; }
