// UEFA_SEEDING: the European coefficients of the nations over five seasons, the places
// each nation's rank gives it in the champions cup, the UEFA cup and the Intertoto cup,
// and, once a season, the clubs that take them. It also runs the invitation for the
// English Intertoto place and sends each nation's managers their qualifiers. The first
// season's clubs may be named in "euro.cfg". One object, kept in "uefa_seeding.tmp".
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "comp/seeding_candidates.h"

struct CLUB;
struct NATION;
struct NEWS_ITEM;
class COMP_TEXT;

constexpr int UEFA_TABLE_SIZE = 60;
constexpr int UEFA_APPLICANTS_MAX = 30;
constexpr int UEFA_CUP_FINALIST_RECORDS = 50;
constexpr const char* UEFA_SEEDING_FILE = "uefa_seeding.tmp";
constexpr const char* EURO_CONFIG_FILE = "euro.cfg";

// News types.
constexpr int32_t NEWS_INTERTOTO_INVITATION = 22;
constexpr int32_t NEWS_INTERTOTO_CHOICE = 23;
constexpr int32_t NEWS_EUROPEAN_QUALIFIERS = 46;
// Clubs of one competition in the qualifiers news: ten parameters, the last a -1.
constexpr int QUALIFIERS_BLOCK = 10;
constexpr int QUALIFIERS_PER_BLOCK = QUALIFIERS_BLOCK - 1;

// The UEFA cup's selection stops at this many entrants (a stored pair counts once); the
// Intertoto cup takes this many.
constexpr int UEFA_CUP_ENTRANTS_MAX = 118;
constexpr int INTERTOTO_ENTRANTS = 60;

#pragma pack(push, 1)
// One nation's row; also its file form.
struct COEFFICIENT_ENTRY {
  int32_t nation_id;         // 0
  uint32_t nation_slot;      // 4 the nation reference of the file form; rebuilt from the id
  float coefficient;         // 8 the sum of the five counted seasons
  uint8_t champions_places;  // 12
  uint8_t uefa_places;       // 13
  uint8_t intertoto_places;  // 14
  int16_t season_points;     // 15 earned in the running season
  uint8_t season_clubs;      // 17 entered in the running season
};
struct CUP_FINALISTS {
  int32_t comp_id;         // -1 free
  int32_t first_club_id;   // -1 none
  int32_t second_club_id;  // -1 none
};
#pragma pack(pop)
static_assert(sizeof(COEFFICIENT_ENTRY) == 18 && offsetof(COEFFICIENT_ENTRY, season_points) == 15);
static_assert(sizeof(CUP_FINALISTS) == 12);

class UEFA_SEEDING {
 public:
  // The table of the temp file, or a fresh one of every European nation.
  UEFA_SEEDING();
  ~UEFA_SEEDING();
  UEFA_SEEDING(const UEFA_SEEDING&) = delete;
  UEFA_SEEDING& operator=(const UEFA_SEEDING&) = delete;

  // Daily non-zero: the day's step; 0: the season change, once per calendar year.
  void update(int daily);
  void add_points(const NATION* nation, int8_t points);
  // The nation's champions-cup and UEFA-cup places; 1 and 1 for a nation outside the table.
  void get_places(const NATION* nation, uint8_t* champions, uint8_t* uefa) const;
  void record_cup_finalists(int32_t comp_id, int32_t first_club_id, int32_t second_club_id);
  void add_intertoto_applicant(const CLUB* club);
  // The table and its count.
  int get_table(const COEFFICIENT_ENTRY** table) const;
  // The headline (detailed 0) or body of a qualifiers item.
  static int qualifiers_news_text(const NEWS_ITEM* item, int detailed, COMP_TEXT* text);
  bool save_to_disk() const;
  bool load_from_disk();

  // The steps of the season change.
  void update_coefficients();
  void assign_places();
  int collect_candidates();
  void apply_euro_config();
  void select_champions_cup_entrants();
  void select_uefa_cup_entrants();
  void select_intertoto_entrants();
  CLUB* pick_english_intertoto_club();
  void send_qualifiers_news();
  // The n-th (from 1) candidate of the nation that is not skipped, or none.
  CLUB* find_candidate(int32_t nation_id, int n, bool skip_taken, bool skip_human);
  COEFFICIENT_ENTRY* entry_of(const NATION* nation);
  const COEFFICIENT_ENTRY* entry_of(const NATION* nation) const;

  // The members, in the order of the design.
  COEFFICIENT_ENTRY entries[UEFA_TABLE_SIZE] = {};
  uint8_t entry_count = 0;
  int16_t season_year = 0;
  int32_t* applicants = nullptr;  // UEFA_APPLICANTS_MAX, created on first use
  uint8_t applicant_count = 0;
  CUP_FINALISTS cup_finalists[UEFA_CUP_FINALIST_RECORDS] = {};

  // The working list of a season change.
  std::vector<SEEDING_CANDIDATE> candidates;

 private:
  void daily_step();
  void season_change();
  void build_fresh_table();
  void free_applicants();
  void free_candidates();
  // Gives the club the competition and entry code when it is free; true when it was.
  bool enter_club(CLUB* club, int32_t comp, uint8_t code);
  bool is_taken(const CLUB* club) const;
  int pair_count_ = 0;
};

// The object of the running game; none before a game exists.
extern UEFA_SEEDING* uefa_seeding;

// Checks "euro.cfg" when the command line holds "-verifyeurocfg": every nation and club
// it names that the world lacks is reported. A missing file is no error. The count of
// reports.
int check_euro_config();
