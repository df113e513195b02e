// The filters of a search: a 64-bit set of options in groups of exclusive choices, the
// values some options refer to, 31 player and 12 staff attribute ranges and a text. Kept
// byte for byte in the saved game and in search files (153 bytes, little-endian).
#pragma once
#include <cstddef>
#include <cstdint>

struct SEARCH_RESULT;
struct STAFF;

// Option bits of the low word (L) and of the high word (H), as one 64-bit value.
namespace search_option {
constexpr uint64_t L(uint32_t bit) { return bit; }
constexpr uint64_t H(uint32_t bit) { return static_cast<uint64_t>(bit) << 32; }
constexpr uint64_t NATIONALITY_ANY = L(0x1), NATIONALITY_OWN = L(0x2), NATIONALITY_EU = L(0x4),
                   NATIONALITY_BASQUE = L(0x8), NATIONALITY_NATION = L(0x10), NATIONALITY_REGION = L(0x20),
                   NATIONALITY_REMEMBERED = L(0x40);
constexpr uint64_t AGE_ANY = L(0x80), AGE_TO_21 = L(0x100), AGE_19_25 = L(0x200), AGE_20_30 = L(0x400),
                   AGE_25_32 = L(0x800), AGE_FROM_30 = L(0x1000), AGE_TO_30 = L(0x2000), AGE_30_40 = L(0x4000),
                   AGE_40_50 = L(0x8000), AGE_50_60 = L(0x10000), AGE_FROM_60 = L(0x20000);
constexpr uint64_t LANGUAGE_ANY = L(0x40000), LANGUAGE_CHOSEN = L(0x80000);
constexpr uint64_t BASED_ANY = L(0x100000), BASED_HOME = L(0x200000), BASED_ABROAD = L(0x400000),
                   BASED_NATION = L(0x800000), BASED_REGION = L(0x1000000), BASED_REMEMBERED = L(0x2000000);
constexpr uint64_t VALUE_ANY = L(0x4000000), VALUE_CHOSEN = L(0x8000000);
constexpr uint64_t STATUS_ANY = L(0x10000000), STATUS_LISTED = L(0x20000000), STATUS_LOAN = L(0x40000000);
constexpr uint64_t CONTRACT_ANY = L(0x80000000), CONTRACT_ENDED = H(0x1), CONTRACT_ENDING = H(0x2);
constexpr uint64_t POSITIONS_ANY = H(0x4), GOALKEEPERS = H(0x8), DEFENDERS = H(0x10),
                   MIDFIELDERS = H(0x20), ATTACKERS = H(0x40);
constexpr uint64_t SIDE_ANY = H(0x80), SIDE_LEFT = H(0x100), SIDE_CENTRE = H(0x200), SIDE_RIGHT = H(0x400);
constexpr uint64_t JOB_ANY = H(0x800), JOB_CHOSEN = H(0x1000);
constexpr uint64_t INJURIES_ANY = H(0x2000), INJURIES_NONE = H(0x4000);
constexpr uint64_t INTERESTED_ANY = H(0x8000), INTERESTED_YES = H(0x10000);
constexpr uint64_t PLAYER_ATTRIBUTES_ANY = H(0x20000), PLAYER_ATTRIBUTES_RANGES = H(0x40000);
constexpr uint64_t STAFF_ATTRIBUTES_ANY = H(0x80000), STAFF_ATTRIBUTES_RANGES = H(0x100000);
constexpr uint64_t TEXT_ANY = H(0x200000), TEXT_GIVEN = H(0x400000);
constexpr uint64_t ABILITY_ANY = H(0x800000), ABILITY_CURRENT = H(0x1000000), ABILITY_FUTURE = H(0x2000000);
constexpr uint64_t SQUAD_NO = H(0x4000000), SQUAD_ALL = H(0x8000000), SQUAD_FIRST_SUBSET = H(0x10000000),
                   SQUAD_SECOND_SUBSET = H(0x20000000);
constexpr uint64_t SCOUTED_NO = H(0x40000000), SCOUTED_YES = H(0x80000000u);
// The defaults: the Any choice of every group.
constexpr uint32_t DEFAULT_LOW = 0x94140081, DEFAULT_HIGH = 0x44aaa884;
}  // namespace search_option

constexpr int SEARCH_TEXT_SIZE = 26;

#pragma pack(push, 1)
struct SEARCH_FILTERS {
  uint32_t options_low;        // 0
  uint32_t options_high;       // 4
  uint32_t nationality_low;    // 8  the nationality choice to restore
  uint32_t nationality_high;   // 12
  uint32_t based_low;          // 16 the based choice to restore
  uint32_t based_high;         // 20
  int32_t nation;              // 24 the specified nation, -1 none
  uint8_t region;              // 28 the specified region 1..14, 255 none
  uint8_t language;            // 29 1..3: the manager's nation's first, second or third language
  int32_t based_nation;        // 30 -1 none
  uint8_t based_region;        // 34 255 none
  int8_t value;                // 35 -1 a free transfer, 0..6 at most preset n, 7 at least preset 6
  uint8_t job;                 // 36 1..9
  uint8_t player_minimum[31];  // 37
  uint8_t player_maximum[31];  // 68
  uint8_t player_set;          // 99  ranges set
  uint8_t player_required;     // 100 ranges that must match
  uint8_t staff_minimum[12];   // 101
  uint8_t staff_maximum[12];   // 113
  uint8_t staff_set;           // 125
  uint8_t staff_required;      // 126
  char text[SEARCH_TEXT_SIZE]; // 127

  SEARCH_FILTERS();

  uint64_t options() const { return (static_cast<uint64_t>(options_high) << 32) | options_low; }
  // The two option words.
  void get_flags(uint32_t* low, uint32_t* high) const;
  bool is_default() const;
  bool has(uint64_t option) const { return (options() & option) != 0; }

  // Any in every general group (Include squad no), the remembered choices, nations,
  // regions, language 1, value 0, job 5 and the text reset; the attribute groups and
  // Scouted only stay.
  void clear_general();
  // Any for both attribute groups, every range 1..20 and the four counts 0.
  void clear_attributes();
  // Selects one option of a group (the viewing manager fills in a missing nation or
  // region; none given: the screen seat); 1 when the options changed.
  int set_option(uint32_t low, uint32_t high, const STAFF* viewer = nullptr);
  // Each refuses a value out of range with a report and changes nothing; 1 when set.
  int set_nation(int32_t nation);
  int set_region(int region);
  int set_language(int language);
  int set_based_nation(int32_t nation);
  int set_based_region(int region);
  int set_value(int value);
  int set_job(int job);
  void set_text(const char* text);
  // The minimum of player attribute 1..31 or staff attribute 1..12 (0 after a report).
  int get_range(int attribute, int staff) const;
  // A new minimum; a range that becomes set (or unset again) moves both counts and the
  // ranges option. 0 when refused or unchanged.
  int set_range_minimum(int attribute, int value, int staff);
  int require_more(int staff);
  int require_fewer(int staff);

  // Whether the result's person passes, as the viewing manager (none given: the screen
  // seat) sees him. The defaults pass without a viewer.
  int test(const SEARCH_RESULT& result, const STAFF* viewer = nullptr) const;

  // A block from a file or a save made whole: one option a group (else the group's
  // default), remembered choices of their groups, values in the setters' ranges, ranges
  // within 1..20 with their counts, the text terminated.
  void make_sound();

 private:
  void select(uint64_t group, uint64_t option);
};
#pragma pack(pop)
static_assert(sizeof(SEARCH_FILTERS) == 153);
static_assert(offsetof(SEARCH_FILTERS, nation) == 24 && offsetof(SEARCH_FILTERS, based_nation) == 30);
static_assert(offsetof(SEARCH_FILTERS, value) == 35 && offsetof(SEARCH_FILTERS, player_minimum) == 37);
static_assert(offsetof(SEARCH_FILTERS, player_set) == 99 && offsetof(SEARCH_FILTERS, staff_minimum) == 101);
static_assert(offsetof(SEARCH_FILTERS, staff_set) == 125 && offsetof(SEARCH_FILTERS, text) == 127);

// The region of a nation, -1 none.
int nation_region(int32_t nation);
// The viewing manager's nation: his club's, else that of the national team he manages,
// else his first nationality; -1 none.
int32_t search_manager_nation(const STAFF* manager);
