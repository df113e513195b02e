// The tactics screen: a side's formation, sheet and instructions, the human's own to edit
// or another club's last match to look at. It has not joined yet: opening answers 0.
#pragma once
#include <cstdint>

struct CLUB;

// mode 1 edits the side's own sheet, 0 shows the stored match's; index the slot to show.
inline int open_tactics_screen(const CLUB*, int32_t /*reserve*/, int32_t /*stored_match*/, int32_t /*mode*/,
                               int32_t /*index*/) {
  return 0;
}
