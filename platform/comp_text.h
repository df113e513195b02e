// A text with linked names: drawn word-wrapped into a panel of the current screen, one
// text widget per line, with a clickable link widget over every occurrence of every
// linked name. A click gives the link's kind and target to the screen dispatch.
#pragma once
#include <cstdint>

#include "platform/llist.h"

// Link kinds: which screen a click opens for the target.
constexpr int32_t LINK_COMPETITION = 2000;
constexpr int32_t LINK_FRIENDLY_TOURNAMENT = 2001;
constexpr int32_t LINK_MATCH = 2003;
constexpr int32_t LINK_AWARD = 2004;
constexpr int32_t LINK_CLUB = 2005;
constexpr int32_t LINK_CLUB_VIEW_2 = 2006;
constexpr int32_t LINK_PERSON = 2007;
constexpr int32_t LINK_PERSON_VIEW_2 = 2008;
constexpr int32_t LINK_PERSON_VIEW_2B = 2009;
constexpr int32_t LINK_PERSON_VIEW_3 = 2010;
constexpr int32_t LINK_PERSON_VIEW_4 = 2011;
constexpr int32_t LINK_PLAYER_SEARCH = 2020;
constexpr int32_t LINK_COMPETITION_STAGE = 2021;  // competition << 22 | stage << 11 | round
constexpr int32_t LINK_CLUB_HISTORY = 2022;
constexpr int32_t LINK_FIRST = 2000, LINK_LAST = 2022;
inline bool is_link_kind(int32_t value) { return value >= LINK_FIRST && value <= LINK_LAST; }

// A competition-stage link's value: the competition record in bits 22-31, the stage code
// in 11-21 and the round code in 0-10. A record outside 0..1023 has no such value: false.
struct STAGE_LINK {
  int32_t record;
  int16_t stage;
  int16_t round;
};
inline bool pack_stage_link(int32_t record, int32_t stage, int32_t round, int32_t* value) {
  if (record < 0 || record > 0x3FF) return false;
  *value = static_cast<int32_t>(static_cast<uint32_t>(record) << 22 | (static_cast<uint32_t>(stage) & 0x7FF) << 11 |
                                (static_cast<uint32_t>(round) & 0x7FF));
  return true;
}
inline STAGE_LINK unpack_stage_link(int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  return {static_cast<int32_t>(v >> 22), static_cast<int16_t>((v >> 11) & 0x7FF), static_cast<int16_t>(v & 0x7FF)};
}

constexpr int COMP_TEXT_KEY_SIZE = 200;
constexpr int COMP_TEXT_MAX_LINES = 50;
constexpr int COMP_TEXT_LINE_SIZE = 500;

struct COMP_TEXT_LINK {
  char key[COMP_TEXT_KEY_SIZE];
  int32_t link_kind;
  int32_t link_target;  // a record id of the world database, or a packed value
};

// draw flags
constexpr int COMP_TEXT_CENTRE = 1;
constexpr int COMP_TEXT_FIRST_LINE = 2;

class COMP_TEXT {
 public:
  explicit COMP_TEXT(const char* initial = nullptr);
  COMP_TEXT(const COMP_TEXT& other);
  COMP_TEXT& operator=(const COMP_TEXT&) = delete;
  ~COMP_TEXT();

  int clear();
  int set_text(const char* new_text);
  int append_text(const char* more);
  // 1 when added, or when the same link is there already; 0 for the same key with
  // another kind or target, and (with the error box) for a missing or too long key.
  int add_link(const char* key, int32_t link_kind, int32_t link_target);
  // Into the AREA `parent` of the display of the machine being served, from grid row
  // *row on; adds the lines drawn less one to *row. 0 without a text.
  int draw(int16_t parent, int left, int right, int* row, int font, uint16_t colour, int flags, int most_lines);

  const char* get_text() const { return text; }
  int link_count() const { return links ? links->count : 0; }

  char* text = nullptr;
  LLIST* links = nullptr;
};

// The lines of the last draw: what was drawn and where.
struct COMP_TEXT_LINE {
  char text[COMP_TEXT_LINE_SIZE];
  int32_t x1, x2;
};
extern COMP_TEXT_LINE comp_text_lines[COMP_TEXT_MAX_LINES];
extern int comp_text_line_count;
