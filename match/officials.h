// The game's referees: each nation's referees grouped into pools, one per domestic
// division, the pick of every fixture's referee, each referee's season record of matches,
// marks and cards, the renewal of a division's pool at the start of its season, and the
// member "off.dat" that carries all of it through saves.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct COMP_RECORD;
struct FIXTURE;
struct OFFICIAL;
struct DATE;

#pragma pack(push, 1)
struct OFFICIAL_SEASON {
  int32_t referee;       // index in the officials table
  float average_mark;    // sum of marks / matches
  int16_t yellow_cards;
  int16_t mark_sum;
  int16_t matches;
  uint8_t grade;
  uint8_t red_cards;
};

struct REFEREE_POOL {
  int32_t first;         // REFEREE_NONE unused
  int32_t count;
  int32_t needed;
  int32_t comp;          // competition record, -1 unused
};

struct OFFICIALS_NATION {
  int32_t nation;
  int32_t referees;
  int32_t first;         // REFEREE_NONE when the nation has none
  int32_t needed;
  int16_t pool_count;
  REFEREE_POOL pools[8];
};
#pragma pack(pop)
static_assert(sizeof(OFFICIAL_SEASON) == 16);
static_assert(sizeof(REFEREE_POOL) == 16 && sizeof(OFFICIALS_NATION) == 146);

constexpr int32_t REFEREE_NONE = 1000000;
constexpr int REFEREE_POOLS = 8;
constexpr const char* OFFICIALS_MEMBER = "off.dat";

class OFFICIALS_MANAGER {
 public:
  // One fresh season record per referee of the officials table as it stands (no pools).
  OFFICIALS_MANAGER();
  // A saved game's referees from "off.dat" when the path has a readable one; otherwise the
  // officials table is prepared for a new game and grouped into pools.
  explicit OFFICIALS_MANAGER(const char* save_path);

  // A match's mark for its referee (mark 1..10); an index outside the table is ignored.
  void record_referee_mark(int32_t referee, int32_t red_cards, int32_t yellow_cards, int32_t mark);
  void clear_used_today();

  // Fills in the officials table, keeps a fixed number per nation, tops up nations that
  // have too few and groups each nation's referees into its divisions' pools.
  void build_referee_pools();
  // The fixture's referee, written into it; false without one (a simulated-statistics
  // fixture, or a nation without referees).
  bool pick_referee(FIXTURE* fixture, int32_t* referee);
  // At the start of a division's season: old referees of its pool retire and are replaced
  // by young ones, and the pool's season records are cleared.
  bool renew_referees(const COMP_RECORD* record);
  void reset_referee_season(int32_t referee);
  // The referee's place goes to a new young referee of his nation (names from the full
  // lists or the lighter pick), his season record cleared; false outside the table.
  bool replace_referee(int32_t referee, bool full_names);
  // The season records of a division's pool (in pool order) and its size; 0 for other
  // competitions.
  int32_t get_pool_records(const COMP_RECORD* record, std::vector<OFFICIAL_SEASON>* out) const;
  int32_t get_pool_size(const COMP_RECORD* record) const;

  int load_from_disk(const char* save_path);
  int save_to_disk(const char* save_path) const;
  // The member's bytes, and reading them back (sizes and counts checked against the
  // world; on any fault nothing held changes and 0 is given).
  std::vector<uint8_t> member_bytes() const;
  int load_member(const uint8_t* data, std::size_t size);

  std::vector<OFFICIAL_SEASON> season;
  std::vector<OFFICIALS_NATION> nations;
  std::vector<uint8_t> used_today;
  int32_t count = 0;

 private:
  void fresh_seasons();
  // The range of referees a competition's pool covers (else all the nation's); false
  // when the nation has none.
  bool pool_range(const COMP_RECORD* record, int32_t nation, int32_t* first, int32_t* length) const;
};

// A referee's age in whole years on a day (a year less before his birthday).
int referee_age(const OFFICIAL& official, const DATE& today);

// The game's officials manager; none before a game has one.
extern OFFICIALS_MANAGER* officials_manager;

// The game's object: made (from the save, else fresh) and released by the game flow.
void create_officials_manager(const char* save_path);
void destroy_officials_manager();
