// The clubs' history lists: each club's finished league seasons (place and games) and its
// results in every other competition (how far it got). The lists only grow and live in two
// file-backed chains of the temporary folder; the saved game keeps each club's chain heads.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "comp/comp_records.h"

class COMP;
class FILE_LLIST;
struct CLUB;
struct LLIST;

constexpr const char* CLUB_HISTORY_MEMBER = "club history.dat";
constexpr int CLUB_HISTORY_MEMBER_TAG = 22;
constexpr const char* CLUB_LEAGUE_HISTORY_FILE = "club league history.tmp";
constexpr const char* CLUB_CUP_HISTORY_FILE = "club cup history.tmp";

#pragma pack(push, 1)
// A club's season in a league: the top competition, its year, the final place (from 0)
// and the row's overall games.
struct CLUB_LEAGUE_HISTORY_ENTRY {
  int32_t comp;      // 0
  int16_t year;      // 4
  uint8_t position;  // 6
  STAT_BLOCK stats;  // 7
};

// A club's edition of a cup: the words of its place come from the competition's place text.
struct CLUB_CUP_HISTORY_ENTRY {
  int32_t comp;        // 0
  int16_t year;        // 4
  uint8_t outcome;     // 6 the team's status, or the group row's outcome
  int16_t stage_code;  // 7 the stage it was last found in
  int16_t round_code;  // 9 its latest round with a tie; -1 from a group
};

#pragma pack(pop)

// One club's two chains: first element and write cursor each, -1 while none. Four int32
// without padding: the member's layout.
struct CLUB_HISTORY_HEADS {
  int32_t league_first;
  int32_t league_cursor;
  int32_t cup_first;
  int32_t cup_cursor;
};
static_assert(sizeof(CLUB_LEAGUE_HISTORY_ENTRY) == 21 && offsetof(CLUB_LEAGUE_HISTORY_ENTRY, stats) == 7);
static_assert(sizeof(CLUB_CUP_HISTORY_ENTRY) == 11 && offsetof(CLUB_CUP_HISTORY_ENTRY, round_code) == 9);
static_assert(sizeof(CLUB_HISTORY_HEADS) == 16);

class CLUB_HISTORY {
 public:
  // Opens both chains; with a save path reads the heads from it, else (or when the save
  // has no member) every club starts without chains. A damaged member refuses the restore.
  explicit CLUB_HISTORY(const char* save_path = nullptr);
  ~CLUB_HISTORY();
  CLUB_HISTORY(const CLUB_HISTORY&) = delete;
  CLUB_HISTORY& operator=(const CLUB_HISTORY&) = delete;

  // At the end of an edition of a top competition: one league entry per club and counted
  // table, or one cup entry per club that took part. 1 when the edition was written.
  int add_competition_result(COMP* comp);
  // A new list of entries, the running season first, then newest first; null for none.
  // The caller frees it (clear, delete).
  LLIST* get_league_history(const CLUB* club);
  LLIST* get_cup_history(const CLUB* club);
  // The distinct competition ids of a list of entries, ascending, as a new list of int32;
  // null for a null or empty list.
  static LLIST* league_competitions(LLIST* entries);
  static LLIST* cup_competitions(LLIST* entries) { return league_competitions(entries); }

  int load_from_disk(const char* save_path);
  int save_to_disk(const char* save_path) const;
  // The member's bytes, and reading them back; a refused member leaves the heads as they were.
  std::vector<uint8_t> member_bytes() const;
  int load_member(const uint8_t* data, std::size_t size);

  // The club's stored league (cup 0) or cup entries, oldest first, as a new list; null for
  // none or a chain that does not read back.
  LLIST* stored_entries(int32_t club, int cup) const;

  bool refused() const { return refused_; }
  int32_t club_count() const { return static_cast<int32_t>(heads_.size()); }
  const CLUB_HISTORY_HEADS* heads(int32_t club) const;
  FILE_LLIST* league_list() const { return league_; }
  FILE_LLIST* cup_list() const { return cup_; }

 private:
  void start_empty();
  LLIST* stored_newest_first(FILE_LLIST* list, int32_t first, int32_t cursor, LLIST* out);
  void add_cup_entry(int32_t club, const CLUB_CUP_HISTORY_ENTRY& entry, std::vector<uint8_t>& seen);

  FILE_LLIST* league_ = nullptr;
  FILE_LLIST* cup_ = nullptr;
  std::vector<CLUB_HISTORY_HEADS> heads_;
  bool refused_ = false;
};

// The one club history of a game, or null outside one.
extern CLUB_HISTORY* club_history;
// Builds it (freeing any before); 0 when the save's member was refused.
int create_club_history(const char* save_path = nullptr);
void destroy_club_history();

// The comparator of the competition lists: 1, -1 or 0.
int compare_competition_ids(const int32_t* a, const int32_t* b);

// The club's row in its division's running table: 1 when found. complete (when given) is
// whether the division's edition has finished; stage (when given) the table's object.
int find_current_league_entry(const CLUB* club, CLUB_LEAGUE_HISTORY_ENTRY* entry, int32_t* complete, COMP** stage);

// Whether the history folder holds a written history of the subject ("<name>.his"):
// only in English and outside a network game.
int has_written_history(const char* name);
