// MATCH_MANAGER: one side's bench in a match. It knows the club, manager, fixture and
// opponent the side plays for, fills the 20 squad places before kick-off (from a human's
// team sheet or by the computer's selection), keeps the substitutions still allowed, the
// captain and the three key players, and a working copy of the club's team sheet.
#pragma once
#include <cstdint>
#include <cstring>

#include "match/player/match_player.h"
#include "tactics/tactics_manager.h"   // TEAM_SELECTION

class KV3_MATCH_ENGINE;
struct CLUB;
struct LINEUP_CARRY;
struct SELECTION_MEMO;
struct FIXTURE;
class FORMATION;
struct NON_PLAYER;
struct STAFF;

// The captaincy rating of the person (a match player, when given, supplies him); -10000
// for none.
int16_t rate_player_for_captaincy(const STAFF* person, const MATCH_PLAYER* match_player, const CLUB* club);

// Whether the human who runs the club also picks its other side: the reserves of a club,
// the other national sides of a nation.
bool human_runs_second_sides(const CLUB* club);

// The human manager's own first-team sheet for the fixture completed by his assistant, as
// the kick-off would complete it: the players on it who can play keep their slots and the
// assistant picks the rest (all of it when nobody is picked), each for the place of the
// manager's own formation. The club's computer sheet and the game's chance are left as
// they were. The players then on the sheet's match squad; 0 when the club plays no side
// of the fixture or no human runs it.
int assistant_completes_human_sheet(const FIXTURE& fixture, CLUB* club);

// A stored formation's score from its record in the style, before the players: 75 for one
// nobody has played.
struct FORMATION_RESULTS;
double formation_record_score(const FORMATION_RESULTS* results, int style);

// How much a match matters: 333 x its competition's level plus a third of the opponent's
// reputation; the summer cup counts at the level of the European cup it leads into.
int match_importance(const FIXTURE* fixture, const CLUB* opponent);
// The next match's weight after a league match by the club's place in that competition's
// group (its statistics entry): no place halves it, a place below sixth scales it by 6 / place.
struct COMP_STATS_TEAM;
int weigh_by_group_standing(int weight, const COMP_STATS_TEAM* entry);

// Orderings of the players a substitution may replace, for a stable sort: negative when a
// goes first (is replaced sooner). Missing players and players without playing data go
// last; a player unable to play on, and a keeper in goal who is no natural keeper, first;
// then by value (match value + condition), weighted by position for the candidates.
int compare_substitution_candidates(const MATCH_PLAYER* a, const MATCH_PLAYER* b);
int compare_by_condition(const MATCH_PLAYER* a, const MATCH_PLAYER* b);

// How hard the computer rests players: 0 rest fourteen, 1 rest seven, 2 rest two, 3 none.
constexpr int8_t ROTATION_REST_FOURTEEN = 0, ROTATION_REST_SEVEN = 1, ROTATION_REST_TWO = 2,
                 ROTATION_NONE = 3;

// Built cleared, so that nothing is read undefined before the set-up.
class MATCH_MANAGER {
 public:
  MATCH_MANAGER() = default;
  MATCH_MANAGER(const MATCH_MANAGER&) = delete;
  MATCH_MANAGER& operator=(const MATCH_MANAGER&) = delete;
  // Writes the team-sheet copy back to the club's sheet, except a reserve sheet the
  // assistant picked for a human who does not run his reserves.
  ~MATCH_MANAGER();

  int16_t np_value_a = 0;          // the manager's non-playing fields +10, +8, +12
  int16_t np_value_b = 0;
  int16_t np_value_c = 0;
  STAFF* designated[3] = {};       // the side's three key players
  KV3_MATCH_ENGINE* engine = nullptr;
  int8_t important_match = 0;
  uint8_t subs_left = 0;
  uint8_t side = 0;                // 0 home, 1 away
  int8_t reserve_side = 0;         // 1 for the club's reserve side
  int8_t rotation = ROTATION_NONE;
  STAFF* manager = nullptr;        // who picks the side; may be none
  NON_PLAYER* manager_np = nullptr;
  MATCH_PLAYER* players = nullptr; // the side's 20 match players
  const void* squad = nullptr;     // the club's 50 squad links, packed: read through squad_link
  FORMATION* formation = nullptr;  // the engine's working formation of the side
  CLUB* club = nullptr;
  CLUB* opponent = nullptr;
  FIXTURE* fixture = nullptr;
  STAFF* captain = nullptr;        // the captaincy candidate of the computer line-up
  TEAM_SELECTION team_sheet = empty_team_selection();

  uint8_t subs_named = 0;          // the bench places of the fixture
  int16_t last_substitution_tick = 0;
  int8_t available = 0;            // players able to play, set by setup
  uint8_t automatic_changes = 0;   // a human lets the computer make his changes in play
  // The computer's full pick keeps what it worked out in lineup_keep, and takes over from
  // lineup_reuse what still holds (see match/lineup_carry.h); both are the match day's.
  LINEUP_CARRY* lineup_keep = nullptr;
  const LINEUP_CARRY* lineup_reuse = nullptr;


  // The engine's set-up of one side: its club's manager and squad against the other
  // side's club. Returns the number placed; `available` receives the out count.
  int setup(KV3_MATCH_ENGINE* engine, uint8_t side);
  // Prepares the side and fills its squad slots from the human's team sheet or by the
  // computer's pick; returns the number placed. out_count receives the squad size for a
  // human-picked side, else the placed real people.
  int8_t setup(KV3_MATCH_ENGINE* engine, STAFF* manager, const void* squad, MATCH_PLAYER* players, int8_t side,
               CLUB* club, CLUB* opponent, FIXTURE* fixture, int8_t* out_count);
  // The human line-up: squad slot s takes team-sheet slot s when he can play.
  int8_t fill_from_team_sheet();
  // No player on the sheet the side would take.
  bool team_sheet_empty();
  // A human line-up short of eleven or of a goalkeeper, completed by his assistant.
  int8_t assistant_completes_team(CLUB* opponent);
  // The computer line-up: mode 1 keeps the human's sheet players, mode 2 picks all.
  int8_t pick_computer_team(CLUB* opponent, int8_t mode);
  // Chooses and copies the side's formation (always 0). shared_memos, when given, holds a
  // selection memo per candidate for these flags, which the ratings use and keep.
  int8_t choose_formation(STAFF** candidates, int8_t count, uint32_t flags, int8_t mode,
                          SELECTION_MEMO* const* shared_memos = nullptr);
  void set_computer_instructions();
  int8_t assess_match_situation();
  // The candidate with the highest captaincy rating as the manager judges it; ratings,
  // when given, hold each person's rate_player_for_captaincy for the club.
  STAFF* choose_captain(STAFF* const* persons, int8_t count, const int16_t* ratings = nullptr) const;
  int squad_size() const;
  // Squad link k (0..49) of the club's list, copied out of the packed record.
  int32_t squad_link(int k) const {
    int32_t link;
    std::memcpy(&link, static_cast<const char*>(squad) + k * sizeof link, sizeof link);
    return link;
  }
  // The seat flag of the team sheets: 1 when a human runs and plays this side.
  int sheet_seat_flag() const { return human_sheet; }
  bool place_player_in_team(uint8_t squad_no, STAFF* person, int8_t slot);
  // The first of the side's 20 match players who is the person; none when absent.
  MATCH_PLAYER* find_match_player(const STAFF* person) const {
    if (!person || !players) return nullptr;
    for (int i = 0; i < 20; ++i)
      if (players[i].person == person) return &players[i];
    return nullptr;
  }
  uint8_t best_captain_on_pitch() const;
  // The computer line-up's main selection flags from the base flags (club or national
  // team) against the opponent: reserve side, reputations, rotation, importance.
  uint32_t main_selection_flags(uint32_t flags, bool national, const CLUB* opponent);
  // A first team whose human manager is on holiday and keeps his own team choice.
  bool keeps_holiday_choices() const;
  // Substitutes within subs_left; with the goalkeeper flag the first to go is replaced
  // in goal.
  void make_substitutions(bool goalkeeper);
  // Refits the outfield players on the pitch to the side's positions.
  void rearrange_positions();
  // A side set up only to see its pick writes no sheet back at its end.
  void drop_sheet_copy() { sheet_copied = false; }

 private:
  int8_t human_sheet = 0;          // the sheets taken are the human's
  bool sheet_copied = false;       // the destructor writes back only a copy taken
};
