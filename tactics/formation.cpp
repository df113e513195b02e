// The formation record: positions, instructions, marking and the position texts.
#include "tactics/formation.h"

#include <cstring>

#include "database/database.h"
#include "match/match_record.h"
#include "match/player/match_player.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {

constexpr const char* FORMATION_SOURCE = "formation";

// Callers pass __LINE__, so the report tells which check failed.
void formation_error(int line) { report_failure(FORMATION_SOURCE, line); }

// The position in this table is the role index used for the name tables and ranks, so its order
// must match ROLE_NAMES and ROLE_TEXTS. SIDE_BIT pairs with SIDE_NAMES and SIDE_LETTERS in the
// same way.
constexpr uint16_t ROLE_BIT[POSITION_ROLES] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40};
constexpr uint16_t SIDE_BIT[POSITION_SIDES] = {0x80, 0x100, 0x200, 0x400, 0x800};

// Team instruction groups: each value clears its own group.
constexpr uint32_t TEAM_GROUPS[] = {0xF, 0x70, 0x180, 0x600, 0x1800, 0x6000, 0x38000};

// Player instruction groups per word; the set-piece groups keep their third value far up.
struct InstructionGroup {
  int high;   // 0 low word, 1 high word
  uint32_t mask;
};
// The masks of one word must not overlap, because set_player_instruction stops at the first group
// holding the bit. Setting PLAYER_ATTACK_SET_PIECE_DROP on the default low word 0x15552221 clears
// 0x40030000 and gives 0x55542221.
constexpr InstructionGroup PLAYER_GROUPS[] = {
    {0, 0x1F},       {0, 0x1E0},      {0, 0x1E00},      {0, 0xE000},
    {0, 0x40030000}, {0, 0x800C0000}, {0, 0x300000},    {0, 0xC00000},
    {0, 0x3000000},  {0, 0xC000000},  {0, 0x30000000},  {1, 0x3},
    {1, 0xC},
};

// Shapes the tactics manager treats as one.
struct ShapeAlias {
  uint32_t stored;
  uint32_t reference;
};
// No reference value occurs as a stored value, so update_shape maps a shape at most once, whatever
// the order of the rows. A new row should keep to that.
constexpr ShapeAlias SHAPE_ALIASES[] = {
    {0x101176C1, 0x101F06C1}, {0x101B26C1, 0x101F06C1}, {0x38115381, 0x381B0381},
    {0x3A242381, 0x381B0381}, {0x280E07C1, 0x280E8B81}, {0x091A07C1, 0x280E8B81},
    {0x2884AB81, 0x280E8B81}, {0x280AAB81, 0x280E8B81}, {0x288C07C1, 0x280E8B81},
    {0x281507C1, 0x280E8B81}, {0x288A8B81, 0x281B2381},
};

// Slot order, not pitch order: GK, D right, D left, D centre left, D centre right, M centre left,
// M right, M centre right, F centre left, F centre right, M left.
constexpr uint16_t DEFAULT_CODES[FORMATION_SLOTS] = {0x001, 0x804, 0x084, 0x104, 0x404, 0x110,
                                                     0x810, 0x410, 0x140, 0x440, 0x090};

// The tables ascend, so a code with several bits gives its lowest: 0x284 holds both left and
// centre and yields side 0, left.
int lowest_bit_index(uint16_t bits, const uint16_t* table, int count) {
  for (int i = 0; i < count; ++i)
    if (bits & table[i]) return i;
  return -1;
}

bool valid_slot(int slot) { return slot >= 0 && slot < FORMATION_SLOTS; }

// The role, side and free-role templates; the comments vanish in English.
// ldb-templates
const char* const ROLE_NAMES[POSITION_ROLES] = {
    "Goalkeeper", "Sweeper", "Defender", "Defensive Midfielder", "Midfielder", "Attacking Midfielder",
    "Forward<%s - COMMENT - playing position>"};
// ldb-templates
const char* const SIDE_NAMES[POSITION_SIDES] = {"Left", "Centre Left", "Centre", "Centre Right", "Right"};
// ldb-templates
const char* const ROLE_TEXTS[POSITION_ROLES] = {
    "GK<%s - COMMENT - goalkeeper>",          "SW<%s - COMMENT - sweeper>",
    "D<%s - COMMENT - defender>",             "DM<%s - COMMENT - defensive midfielder>",
    "M<%s - COMMENT - midfielder>",           "AM<%s - COMMENT - attacking midfielder>",
    "F<%s - COMMENT - forward>"};

// The side letter of the short text: L, C for all three central sides, R.
// ldb-templates
const char* const SIDE_LETTERS[POSITION_SIDES] = {"L<%s - COMMENT - left>", "C<%s - COMMENT - centre>",
                                                  "C<%s - COMMENT - centre>", "C<%s - COMMENT - centre>",
                                                  "R<%s - COMMENT - right>"};

// ldb-templates
const char* const FREE_ROLE_NAME[] = {"Free Role"};

void format_part(char* out, std::size_t capacity, const char* tmpl) { format_text(out, capacity, tmpl, ""); }

}  // namespace

// The index of each code is also its shape_bit number: 0x0104 stands at index 7 and sets bit 7.
// The goalkeeper is the one code without a side bit.
const uint16_t POSITION_CODES[POSITION_CODE_COUNT] = {
    0x0001, 0x0082, 0x0102, 0x0202, 0x0402, 0x0802, 0x0084, 0x0104, 0x0204, 0x0404, 0x0804,
    0x0088, 0x0108, 0x0208, 0x0408, 0x0808, 0x0090, 0x0110, 0x0210, 0x0410, 0x0810, 0x00A0,
    0x0120, 0x0220, 0x0420, 0x0820, 0x00C0, 0x0140, 0x0240, 0x0440, 0x0840};

// Matches whole codes, so a goalkeeper with a side bit (0x201) or a code with two roles is
// refused, although the index functions would still decode it.
bool is_position_code(uint16_t code) {
  for (uint16_t c : POSITION_CODES)
    if (c == code) return true;
  return false;
}

int position_role_index(uint16_t code) { return lowest_bit_index(code, ROLE_BIT, POSITION_ROLES); }

int position_side_index(uint16_t code) {
  const int role = position_role_index(code);
  // A goalkeeper code carries no side bit, so the table search would give -1; the centre index
  // stands in for it.
  if (role == 0) return 2;
  return role < 0 ? -1 : lowest_bit_index(code, SIDE_BIT, POSITION_SIDES);
}

int decode_position_code(uint16_t code, uint16_t* role, uint16_t* side) {
  const int r = position_role_index(code);
  const int s = position_side_index(code);
  // Both outputs are cleared even when one half could be decoded, so a caller never gets a role
  // without its side.
  if (r < 0 || s < 0) {
    formation_error(__LINE__);
    if (role) *role = 0;
    if (side) *side = 0;
    return 0;
  }
  if (role) *role = ROLE_BIT[r];
  if (side) *side = SIDE_BIT[s];
  return 1;
}

uint32_t shape_bit(uint16_t code) {
  if (!is_position_code(code)) return 0;
  if (code == POSITION_GOALKEEPER) return 1;
  const int r = position_role_index(code) - 1;   // SW 0 .. F 5
  const int s = position_side_index(code);
  // Six outfield roles with five sides each fill bits 1 to 30, above the goalkeeper's bit 0. D
  // centre left (0x104) has r = 1 and s = 1, giving bit 7; F right reaches bit 30, so the shift
  // stays within 32 bits.
  return 1u << (1 + 5 * r + s);
}

FORMATION::FORMATION() {
  // Every default formation is the same record and every match makes many: the first one
  // is built and kept, the others are copies of it.
  alignas(FORMATION) static unsigned char made[sizeof(FORMATION)];
  // The static initialiser runs once, on the first object constructed, and fills that object in
  // place before copying it to made. A field added to the record needs its default set inside this
  // lambda, before that copy.
  static const bool built = [this] {
    // The zeroed codes match no real position, so each set_position below sees a changed code and
    // also sets the shape and the display order.
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    std::strcpy(name, "Uninitialised");
    for (int s = 0; s < FORMATION_SLOTS; ++s) set_position(s, DEFAULT_CODES[s], 0);
    team_instructions = TEAM_INSTRUCTIONS_DEFAULT;
    for (int s = 0; s < FORMATION_SLOTS; ++s) {
      player_instructions[s].low = PLAYER_INSTRUCTIONS_DEFAULT_LOW;
      player_instructions[s].high = PLAYER_INSTRUCTIONS_DEFAULT_HIGH;
      marking_types[s] = MARKING_DEFAULT;
      marked_persons[s] = NO_LINK;
    }
    // Needs the squares of the 11 slots in place, so it follows the set_position loop.
    rebuild_zone_table();
    // set_position cleared this flag for each slot, so it can only be set after them.
    saved_flag = 1;
    locked_flag = 0;
    from_file_flag = 0;
    std::memcpy(made, static_cast<const void*>(this), sizeof *this);
    return true;
  }();
  static_cast<void>(built);
  std::memcpy(static_cast<void*>(this), made, sizeof *this);
}

// Works on a local default formation and copies it over this record at the end, so a refused call
// changes nothing. Player instructions and marking are not taken from the match; they keep the
// defaults.
bool FORMATION::from_match_record(const MATCH_RECORD* record, int side) {
  if (!record || (side != 0 && side != 1)) {
    formation_error(__LINE__);
    return false;
  }
  FORMATION made;
  const CLUB* opponent = club_at(side == 0 ? record->away : record->home);
  // sizeof does not evaluate its operand, so a null opponent does no harm here. The extra byte
  // holds the terminator added after the fixed-size copy.
  char club_name[sizeof opponent->short_name + 1] = "";
  int club_class = 100;
  if (opponent) {
    std::memcpy(club_name, opponent->short_name, sizeof opponent->short_name);
    club_name[sizeof opponent->short_name] = '\0';
    club_class = opponent->short_name_class;
  }
  char text[sizeof made.name];
  format_text(text, sizeof text, "Formation vs {}<%s - club name>{}", club_class, club_class, club_name);
  std::memcpy(made.name, text, sizeof made.name);
  const TEAM_SHEET& sheet = record->sheets[side];
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    const uint16_t general = static_cast<uint16_t>(sheet.positions_first[s]);
    const uint16_t extra = static_cast<uint16_t>(sheet.positions_second[s]);
    // A code outside the 31 keeps the default of the slot.
    if (is_position_code(general)) made.set_position(s, general, 0);
    // Must follow the general position, because setting that one also overwrites the extra
    // position with the same code.
    if (is_position_code(extra)) made.set_position(s, extra, 1);
  }
  made.team_instructions = static_cast<uint32_t>(sheet.team_instructions);
  // The zone tables copied from the default belong to the 4-4-2 squares, so they are rebuilt once
  // the sheet's positions are in.
  made.rebuild_zone_table();
  made.saved_flag = 1;
  std::memcpy(static_cast<void*>(this), &made, sizeof made);
  return true;
}

uint16_t FORMATION::get_position(int slot, int extra) const {
  if (!valid_slot(slot)) {
    formation_error(__LINE__);
    return POSITION_GOALKEEPER;
  }
  return extra ? extra_positions[slot] : general_positions[slot];
}

// Among slots sharing a code the latest one set gets 1 and the others 0. is_duplicate_position
// reads these marks to choose which slot to show.
void FORMATION::mark_display_order(int slot, uint16_t code) {
  for (int s = 0; s < FORMATION_SLOTS; ++s)
    if (s != slot && general_positions[s] == code) display_order[s] = 0;
  display_order[slot] = 1;
}

int FORMATION::set_position(int slot, uint16_t code, int extra) {
  if (!valid_slot(slot) || !is_position_code(code)) {
    formation_error(__LINE__);
    return 0;
  }
  // The shape and display order depend on the general code alone, so they are left as they are
  // when it does not change. Setting a slot's present code again still resets its extra position
  // and its squares.
  if (!extra && general_positions[slot] != code) {
    general_positions[slot] = code;
    // Reads general_positions, so the new code must be stored first.
    update_shape();
    mark_display_order(slot, code);
  }
  extra_positions[slot] = code;
  reset_actual_positions(slot);
  saved_flag = 0;
  return 1;
}

// When several slots share the code, the lowest slot number wins.
uint8_t FORMATION::find_slot(uint16_t code) const {
  for (int s = 0; s < FORMATION_SLOTS; ++s)
    if (general_positions[s] == code) return static_cast<uint8_t>(s);
  return NO_FORMATION_SLOT;
}

// The side of the code is ignored: M right (0x810) looks for M centre (0x210). Centre left and
// centre right slots do not count, while a goalkeeper slot does, since its side index is 2.
bool FORMATION::find_role_slot(uint16_t code, const MATCH_PLAYER* players) const {
  const int role = position_role_index(code);
  if (role < 0) {
    formation_error(__LINE__);
    return false;
  }
  // Only the first central slot of the role counts.
  int slot = -1;
  for (int s = 0; s < FORMATION_SLOTS && slot < 0; ++s) {
    const uint16_t g = general_positions[s];
    if (position_role_index(g) == role && position_side_index(g) == 2) slot = s;
  }
  if (slot < 0) return false;
  if (!players) return true;
  // The pointer must reach 20 entries. An unavailable man is matched by the slot he held before,
  // so his place still counts as filled.
  for (int i = 0; i < 20; ++i) {
    const MATCH_PLAYER& m = players[i];
    if (m.position_slot == slot || (m.position_slot == SLOT_UNAVAILABLE && m.previous_slot == slot)) return true;
  }
  return false;
}

// Exchanges what belongs to the two places: codes, squares, instructions and marking. The shape
// needs no update because the set of codes stays the same. Swapping a slot with itself succeeds
// and leaves saved_flag alone.
int FORMATION::swap_positions(int a, int b) {
  if (!valid_slot(a) || !valid_slot(b)) {
    formation_error(__LINE__);
    return 0;
  }
  if (a == b) return 1;
  const uint16_t ga = general_positions[a], gb = general_positions[b];
  general_positions[a] = gb;
  general_positions[b] = ga;
  // With different codes both slots become the shown one for their new code. With equal codes the
  // existing display order is kept.
  if (ga != gb) {
    mark_display_order(a, gb);
    mark_display_order(b, ga);
  }
  const uint16_t ea = extra_positions[a];
  extra_positions[a] = extra_positions[b];
  extra_positions[b] = ea;
  PITCH_SQUARE cells[FORMATION_PHASES][FORMATION_BANDS][FORMATION_STEPS];
  std::memcpy(cells, actual_positions[a], sizeof cells);
  std::memcpy(actual_positions[a], actual_positions[b], sizeof cells);
  std::memcpy(actual_positions[b], cells, sizeof cells);
  // These fields are swapped through local copies, as std::swap would bind references to members
  // of a packed record.
  const PLAYER_INSTRUCTION_WORDS pa = player_instructions[a];
  player_instructions[a] = player_instructions[b];
  player_instructions[b] = pa;
  const uint8_t ma = marking_types[a];
  marking_types[a] = marking_types[b];
  marking_types[b] = ma;
  const int32_t persons = marked_persons[a];
  marked_persons[a] = marked_persons[b];
  marked_persons[b] = persons;
  saved_flag = 0;
  return 1;
}

int FORMATION::sort_slots_for_display(uint8_t* buffer, int length) const {
  if (!buffer || length < FORMATION_SLOTS) {
    formation_error(__LINE__);
    return 0;
  }
  // Puts both flanks ahead of the central places within a role: M left ranks 40, M right 41, M
  // centre left 42. The default formation comes out as slots 0, 2, 1, 3, 4, 10, 6, 5, 7, 8, 9.
  constexpr int SIDE_OFFSET[POSITION_SIDES] = {0, 2, 3, 4, 1};   // L, CL, C, CR, R
  int rank[FORMATION_SLOTS];
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    const int r = position_role_index(general_positions[s]);
    const int side = position_side_index(general_positions[s]);
    // Real codes rank at most 64, so 100 sends a slot without a role or side to the end.
    rank[s] = r < 0 || side < 0 ? 100 : 10 * r + SIDE_OFFSET[side];
  }
  // Insertion sort keeps equal ranks in slot order.
  int count = 0;
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    int at = count;
    while (at > 0 && rank[buffer[at - 1]] > rank[s]) {
      buffer[at] = buffer[at - 1];
      --at;
    }
    buffer[at] = static_cast<uint8_t>(s);
    ++count;
  }
  return 1;
}

// Compares the slot with the first other slot holding its code and looks no further. If slot 7
// took the code after slot 5, asking for 7 gives 1 with out 1, and asking for 5 gives 0 with out
// 0. A slot with a code of its own gives 1 with out 0.
int FORMATION::is_duplicate_position(int slot, int* duplicate) const {
  if (!valid_slot(slot)) {
    formation_error(__LINE__);
    return 0;
  }
  int out = 0, result = 1;
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    if (s == slot || general_positions[s] != general_positions[slot]) continue;
    if (display_order[s] >= display_order[slot]) {
      result = 0;
    } else {
      out = 1;
    }
    break;
  }
  if (duplicate) *duplicate = out;
  return result;
}

int FORMATION::set_team_instruction(uint32_t value) {
  // Exactly one bit may be set; zero and combined values go to the error line.
  if (value != 0 && (value & (value - 1)) == 0) {
    for (uint32_t group : TEAM_GROUPS) {
      if (!(group & value)) continue;
      // Clearing the group first keeps one value per group: TEAM_PASSING_LONG (0x8) turns the
      // default 0x22A91 into 0x22A98.
      team_instructions = (team_instructions & ~group) | value;
      saved_flag = 0;
      return 1;
    }
  }
  formation_error(__LINE__);
  return 0;
}

// Gives the inline getters in the header a way to reach the error function, which is local to this
// file.
void FORMATION::report_bad_slot(int line) { formation_error(line); }

int FORMATION::set_player_instruction(int slot, uint64_t value) {
  const uint32_t low = static_cast<uint32_t>(value), high = static_cast<uint32_t>(value >> 32);
  const int word = high != 0 ? 1 : 0;
  const uint32_t bit = word ? high : low;
  // Together these tests admit a single bit out of the 64: one word must be zero and the other a
  // power of two. PLAYER_THROUGH_BALLS_YES arrives as bit 0 of the high word and turns the default
  // 0xA into 0x9.
  if (valid_slot(slot) && (low == 0) != (high == 0) && (bit & (bit - 1)) == 0) {
    for (const InstructionGroup& g : PLAYER_GROUPS) {
      if (g.high != word || !(g.mask & bit)) continue;
      if (word) {
        player_instructions[slot].high = (player_instructions[slot].high & ~g.mask) | bit;
      } else {
        player_instructions[slot].low = (player_instructions[slot].low & ~g.mask) | bit;
      }
      saved_flag = 0;
      return 1;
    }
  }
  formation_error(__LINE__);
  return 0;
}


int FORMATION::set_marking_type(int slot, uint8_t value) {
  if (valid_slot(slot)) {
    // The mask stays 0 unless the value is one of the five single markings, so a ready-made pair
    // such as MARKING_DEFAULT is refused.
    uint8_t mask = 0;
    if (value == MARKING_NONE || value == MARKING_ZONAL || value == MARKING_MAN_TO_MAN) mask = MARKING_KIND_BITS;
    if (value == MARKING_NAMED || value == MARKING_UNNAMED) mask = MARKING_MODE_BITS;
    if (mask) {
      // Only the half the value belongs to is replaced: man-to-man (0x4) on the default 0x12 gives
      // 0x14, still unnamed.
      marking_types[slot] = static_cast<uint8_t>((marking_types[slot] & ~mask) | value);
      saved_flag = 0;
      return 1;
    }
  }
  formation_error(__LINE__);
  return 0;
}

STAFF* FORMATION::get_marked_player(int slot) const {
  if (!valid_slot(slot)) {
    formation_error(__LINE__);
    return nullptr;
  }
  const int32_t person = marked_persons[slot];
  return person == NO_LINK ? nullptr : staff_at(person);
}

int FORMATION::set_marked_player(int slot, const STAFF* person) {
  if (!valid_slot(slot)) {
    formation_error(__LINE__);
    return 0;
  }
  // The record holds the person's id rather than a pointer, which would mean nothing in a saved
  // game. Null removes the link; the marking type is not touched here.
  marked_persons[slot] = person ? int32_t{person->id} : NO_LINK;
  saved_flag = 0;
  return 1;
}

void FORMATION::clear_marked_players() {
  bool changed = false;
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    const uint8_t m = marking_types[s];
    // Man-to-man marking of a named person depends on the link removed below, so it falls back to
    // zonal. Unnamed man-to-man marking stays.
    if ((m & MARKING_MAN_TO_MAN) && (m & MARKING_NAMED)) {
      marking_types[s] = MARKING_ZONAL;
      changed = true;
    }
    if (marked_persons[s] != NO_LINK) {
      marked_persons[s] = NO_LINK;
      changed = true;
    }
  }
  // A formation that had nothing to clear keeps its saved state.
  if (changed) saved_flag = 0;
}

void FORMATION::update_shape() {
  uint32_t bits = 0;
  // Slots sharing a code set the same bit, so a shape can hold fewer than 11 bits. After the alias
  // step it may also differ from the real positions, so read those from general_positions.
  for (int s = 0; s < FORMATION_SLOTS; ++s) bits |= shape_bit(general_positions[s]);
  for (const ShapeAlias& a : SHAPE_ALIASES)
    if (bits == a.stored) bits = a.reference;
  shape = bits;
}

int get_position_name(uint16_t code, char* buffer, int length, int strict) {
  if (!buffer || length < 100) {
    formation_error(__LINE__);
    return 0;
  }
  const std::size_t capacity = static_cast<std::size_t>(length);
  buffer[0] = '\0';
  const int role = position_role_index(code);
  if (role == 0) {
    format_part(buffer, capacity, ROLE_NAMES[0]);
    return 1;
  }
  const int side = role < 0 ? -1 : lowest_bit_index(code, SIDE_BIT, POSITION_SIDES);
  // Without strict, a missing role or side just leaves its part of the name empty. With strict it
  // is an error, and the buffer has already been made an empty string.
  if (strict && (role < 0 || side < 0)) {
    formation_error(__LINE__);
    return 0;
  }
  char role_text[100] = "", side_text[100] = "";
  if (role >= 0) format_part(role_text, sizeof role_text, ROLE_NAMES[role]);
  if (side >= 0) format_part(side_text, sizeof side_text, SIDE_NAMES[side]);
  format_text(buffer, capacity, "<%s - position> <%s - side>", role_text, side_text);
  return 1;
}

int get_position_text(uint16_t code, char* buffer, int length, int role_only) {
  if (!buffer || length < 10) {
    formation_error(__LINE__);
    return 0;
  }
  const std::size_t capacity = static_cast<std::size_t>(length);
  buffer[0] = '\0';
  const int role = position_role_index(code);
  if (role == 0) {
    format_part(buffer, capacity, ROLE_TEXTS[0]);
    return 1;
  }
  const int side = role < 0 ? -1 : lowest_bit_index(code, SIDE_BIT, POSITION_SIDES);
  if (role < 0 || side < 0) {
    formation_error(__LINE__);
    return 0;
  }
  char role_text[32] = "";
  format_part(role_text, sizeof role_text, ROLE_TEXTS[role]);
  // Judged by the formatted length, so a one-letter role keeps its side letter even when only the
  // role is asked for: 0x108 gives "DM", but 0x110 gives "MC".
  if (role_only && std::strlen(role_text) > 1) {
    std::strncpy(buffer, role_text, capacity - 1);
    buffer[capacity - 1] = '\0';
    return 1;
  }
  char side_text[32] = "";
  format_part(side_text, sizeof side_text, SIDE_LETTERS[side]);
  format_text(buffer, capacity, "<%s - position><%s - side>", role_text, side_text);
  return 1;
}

// The bit must equal one table entry exactly. A combined code or an unknown bit leaves the buffer
// empty and still returns 1.
int get_position_part_name(uint16_t bit, char* buffer, int length) {
  if (!buffer || length < 100) {
    formation_error(__LINE__);
    return 0;
  }
  const std::size_t capacity = static_cast<std::size_t>(length);
  buffer[0] = '\0';
  for (int r = 0; r < POSITION_ROLES; ++r)
    if (bit == ROLE_BIT[r]) format_part(buffer, capacity, ROLE_NAMES[r]);
  for (int s = 0; s < POSITION_SIDES; ++s)
    if (bit == SIDE_BIT[s]) format_part(buffer, capacity, SIDE_NAMES[s]);
  if (bit == static_cast<uint16_t>(POSITION_FREE_ROLE)) format_part(buffer, capacity, FREE_ROLE_NAME[0]);
  return 1;
}

uint16_t get_player_position_code(const PLAYER* player) {
  if (!player) {
    formation_error(__LINE__);
    return 0;
  }
  uint16_t roles = 0;
  // Lowers the bar from 15 to 10 and stops at the first level some role reaches, so defender 13
  // with sweeper 12 gives defender alone. Ratings of 15 and above count alike, and below 10 no
  // role is found.
  for (int t = 15; t >= 10 && roles == 0; --t) {
    if (player->goalkeeper >= t) roles |= POSITION_GOALKEEPER;
    if (player->defender >= t) roles |= POSITION_DEFENDER;
    if (player->sweeper >= t) roles |= POSITION_SWEEPER;
    // At one level at most one of the three midfield roles is added, with the defensive one first
    // and the plain midfielder last.
    if (player->defensive_midfielder >= t) {
      roles |= POSITION_DEFENSIVE_MIDFIELDER;
    } else if (player->attacking_midfielder >= t) {
      roles |= POSITION_ATTACKING_MIDFIELDER;
    } else if (player->midfielder >= t) {
      roles |= POSITION_MIDFIELDER;
    }
    if (player->attacker >= t) roles |= POSITION_ATTACKER;
  }
  uint16_t sides = 0;
  // The sides have their own search from 15 down, so they may settle at a different level from the
  // roles. Only left, centre and right can result, and either half of the code may stay empty.
  for (int t = 15; t >= 10 && sides == 0; --t) {
    if (player->right_side >= t) sides |= POSITION_RIGHT;
    if (player->left_side >= t) sides |= POSITION_LEFT;
    if (player->centre >= t) sides |= POSITION_CENTRE;
  }
  return static_cast<uint16_t>(roles | sides);
}
