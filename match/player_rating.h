// How much a person is worth in a position for a side, and a player's ability as a given
// manager sees it: the numbers every selection compares. Pure functions of the world: no
// random draws; the perceived values' noise comes from the game seed and record indexes.
#pragma once
#include <cstdint>

struct CLUB;
struct CURRENT_INJURY;
struct MATCH_PLAYER;
class MATCH_MANAGER;
struct PLAYER;
struct STAFF;
struct STAFF_CONTRACT;

// Selection flags: each switches a term on unless said.
constexpr uint32_t RATE_MATCH_VALUE = 0x1;          // in-match value (not for goalkeepers)
constexpr uint32_t RATE_AVERAGE_RATING = 0x2;
constexpr uint32_t RATE_STAT_18 = 0x4;              // also the club-division adjustment
constexpr uint32_t RATE_MORALE = 0x8;
constexpr uint32_t RATE_HOME_REPUTATION = 0x10;
constexpr uint32_t RATE_WORLD_REPUTATION = 0x20;
constexpr uint32_t RATE_CURRENT_REPUTATION = 0x40;
constexpr uint32_t RATE_PERCEIVED_ABILITY = 0x80;
constexpr uint32_t RATE_PERCEIVED_POTENTIAL = 0x100;
constexpr uint32_t RATE_BENCH = 0x200;              // no side term, no extra position
constexpr uint32_t RATE_NO_ROLE = 0x400;
constexpr uint32_t RATE_NO_CONDITION = 0x800;       // exactly this flag: the position value alone
constexpr uint32_t RATE_POSITION_ONLY = RATE_NO_CONDITION;
constexpr uint32_t RATE_MANAGER_VIEW = 0x1000;
constexpr uint32_t RATE_CAPTAIN = 0x2000;
constexpr uint32_t RATE_AGE_AND_INJURY = 0x4000;
constexpr uint32_t RATE_INSTRUCTIONS = 0x8000;
constexpr uint32_t RATE_CONTRACT = 0x10000;
constexpr uint32_t RATE_BUYER = 0x20000;
constexpr uint32_t RATE_RECENT_FORM = 0x40000;
constexpr uint32_t RATE_DESIGNATED = 0x80000;
constexpr uint32_t RATE_CAPS = 0x100000;
constexpr uint32_t RATE_RESTING = 0x200000;
constexpr uint32_t RATE_HOLIDAY = 0x400000;
constexpr uint32_t RATE_NO_WORK_PERMIT = 0x800000;
constexpr uint32_t RATE_FOREIGN = 0x1000000;

constexpr int32_t RATING_NO_PLAYER = -10000;        // no person or playing record, or below the minimum
constexpr int32_t RATING_NOT_PICKABLE = -1000000;

// A human's stored holiday selection (people/human_manager.h): 16 (person, position)
// pairs.
struct HOLIDAY_PICK;

// The part of a person's selection rating that no position changes: his fitness, who
// judges him and his quality. A caller rating one person at many positions with the same
// match player, flags, club, match manager (his captain and designated men unchanged),
// manager, minimum and holiday selection keeps one per person, so that it is worked out
// once; a fresh one is not yet known.
struct SELECTION_MEMO {
  bool known = false;
  bool below_minimum = false;
  int fit = 0;
  int quality = 0;
  int terms = 0;
  const STAFF* judge = nullptr;
  uint16_t best_position = 0;
  uint32_t attributes_read = 0;  // bit c: attributes[c] holds attribute c
  uint8_t attributes[32] = {};
  bool records_read = false;  // the injury and the contract with the club below
  const CURRENT_INJURY* injury = nullptr;
  const STAFF_CONTRACT* contract = nullptr;
  // Without the age, injury and manager's-view terms the quality of a match rating depends
  // on the position only through the instruction bits it reads: the qualities of the first
  // few sets of bits met.
  struct SHARED_QUALITY {
    uint32_t word = 0, team = 0;
    uint8_t marking = 0;
    bool low_condition = false;  // value is then the condition, below the playable
    bool virtual_cut = false;    // a generated person in a running nation: the position value falls
    int32_t value = 0;
  };
  static constexpr int SHARED_QUALITIES = 4;
  SHARED_QUALITY qualities[SHARED_QUALITIES] = {};
  uint8_t quality_count = 0;
  // With shared qualities a quality is the person's terms before the instructions, the
  // instruction and condition terms of the position's bits, and the person's terms after
  // them, all added, then his own club's lift: a quality for bits not met before needs only
  // the middle terms, once the first has kept the others.
  struct QUALITY_PARTS {
    bool known = false;
    bool not_pickable = false;  // his match player cannot come on
    bool low_condition = false;  // condition is then below the playable
    bool own_club = false;
    bool virtual_cut = false;
    int32_t before = 0, after = 0, condition = 0;
  };
  QUALITY_PARTS parts;
};

// The person's worth for the position code (role bits 1..64, side bits 128..4096), as a
// player already in the match when one is given. minimum -1 for none.
int32_t rate_player_for_selection(const STAFF* person, const PLAYER* player, const MATCH_PLAYER* match_player,
                                  int16_t position, uint32_t flags, const CLUB* club, const MATCH_MANAGER* match_manager,
                                  const STAFF* manager, int32_t minimum, const uint32_t* instructions, uint8_t marking,
                                  uint32_t team_instructions, int16_t extra_position, const HOLIDAY_PICK* holiday,
                                  SELECTION_MEMO* memo = nullptr);

// How many selection ratings have been computed (for the benchmarks).
uint64_t selection_rating_calls();

// A selection that rates many positions asks first what the memo already knows. Whether
// match ratings with these flags share their quality between positions through the memo,
// and the part of a position's instructions that quality depends on.
bool selection_quality_shared(uint32_t flags, const HOLIDAY_PICK* holiday);
SELECTION_MEMO::SHARED_QUALITY selection_quality_key(uint32_t flags, const uint32_t* instructions, uint8_t marking,
                                                     uint32_t team_instructions);
// The match rating of rate_player_for_selection from a memo that holds the quality for the
// key (of sharing flags, without a minimum); false when it holds none.
bool rate_from_memo(const SELECTION_MEMO& memo, const SELECTION_MEMO::SHARED_QUALITY& key, const PLAYER* player,
                    int16_t position, uint32_t flags, int16_t extra_position, int32_t* rating);
// rate_from_memo in its parts, for a caller that rates many positions of the same few
// instruction bits: whether the memo can answer at all, the place of the key's quality
// among the memo's (where it stays; -1 for none yet), and the rating at the position from
// the memo's quality `quality`.
inline bool memo_rates(const SELECTION_MEMO& memo, const PLAYER* player) {
  return memo.known && !memo.below_minimum && player && memo.quality_count > 0;
}
int memo_quality_index(const SELECTION_MEMO& memo, const SELECTION_MEMO::SHARED_QUALITY& key);
int32_t rate_from_quality(const SELECTION_MEMO& memo, int quality, const PLAYER* player, int16_t position,
                          uint32_t flags, int16_t extra_position);

// The same rating to value a player for a club, without match or formation terms; the
// manager is the given one or the club's.
int32_t rate_player_for_club(const STAFF* person, int16_t position, uint32_t flags, const CLUB* club, int32_t minimum,
                             const STAFF* manager);

// The player's ability (mode 2) or potential (mode 1) on the PLAYER scale as the manager
// sees it; expected below 0 takes the manager's (or the club manager's) judgement of him.
int16_t get_perceived_ability(const STAFF* manager, const STAFF* person, const CLUB* club, int mode, int expected);

// The position value alone (role and side terms): the rating of flags exactly 0x800.
int32_t position_value(const PLAYER* player, int16_t position, uint32_t flags, int16_t extra_position);
