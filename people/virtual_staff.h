// Generated players: temporary people who fill the squads of clubs whose real players are
// not loaded, for a match or for a screen, in the reserved records past the people and
// player tables. Never saved; the same club, position group and ordinal always draw the
// same player.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;
struct FIXTURE;
struct STAFF;

// The blocks a fill names: the seat that follows the match, the background matches, and
// the match the background plays while the managers' matches are on screen.
constexpr int16_t VIRTUAL_BLOCK_SEAT = -1;
constexpr int16_t VIRTUAL_BLOCK_BACKGROUND = -2;
constexpr int16_t VIRTUAL_BLOCK_DURING_LIVE = -3;
constexpr int VIRTUAL_BLOCK_SIZE = 25;       // records of one side's block
constexpr int VIRTUAL_SEAT_ENTRIES = 17;     // entry 15 - seat, and 16 without a screen seat
constexpr int VIRTUAL_GROUPS = 8;            // GK DL DR DC ML MC MR ST
constexpr int VIRTUAL_NO_GROUP = -1;
constexpr int VIRTUAL_FIRST_NUMBER = 51;     // the squad numbers they are given

struct FILLED_FIXTURE {
  const FIXTURE* fixture;
  int16_t block;
};

// What count_squad finds among a club's real players.
struct SQUAD_COUNT {
  int group[VIRTUAL_GROUPS] = {};  // available players per position group
  int available = 0;
  int real = 0;
  int flagged = 0;  // carrying the club's (or the senior national team's) squad flag
};

// The player generator: a 32-bit linear congruential generator of its own, 0..32767.
class PLAYER_GENERATOR {
 public:
  void seed(uint32_t s) { state_ = s; }
  uint32_t state() const { return state_; }
  int next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }
  // A draw scaled to m: 0 .. m - 1.
  int scaled(int m) { return static_cast<int>(static_cast<int64_t>(next()) * m / 32768); }

 private:
  uint32_t state_ = 1;
};

class VIRTUAL_STAFF {
 public:
  VIRTUAL_STAFF();

  // Fills both sides of the fixture; a fixture filled already is left as it is. Without
  // no_check a side left with fewer than 15 filled places is reported and filled again.
  void fill_squad(const FIXTURE* fixture, int16_t block, uint8_t no_check = 0);
  // Takes both sides' generated players away after the match, but keeps those of a club
  // a seat's screen looks at, in that seat's screen block.
  void remove_for_fixture(const FIXTURE* fixture);
  bool is_filled(const FIXTURE* fixture) const;
  // Fills a club's squad for the current screen seat.
  void fill_club_squad(CLUB* club);
  // Forgets the current seat's club and takes the club's generated players away.
  void clear_club(CLUB* club);
  // Takes every generated player out of every squad and team sheet and forgets the
  // seats' clubs: nothing generated is written with a saved game.
  void clear_all_squads();

  SQUAD_COUNT count_squad(CLUB* club, const FIXTURE* fixture);
  void generate_players(CLUB* club, int32_t person, int32_t player, const FIXTURE* fixture);
  // The person made in the reserved records, or none.
  STAFF* make_player(CLUB* club, int group, int32_t person, int32_t player, bool young, bool second,
                     uint8_t number);
  static int position_group(const STAFF* person);
  // The first people and player indexes of a block; false (a screen block: reported) for
  // a block outside the table or one the tables have no room for.
  static bool block_range(int16_t block, bool match, bool home, int32_t* person, int32_t* player);
  void move_to_block(CLUB* club, int32_t person, int32_t player);

  const std::vector<FILLED_FIXTURE>& filled() const { return filled_fixtures_; }
  int32_t seat_club(int entry) const {
    return entry >= 0 && entry < VIRTUAL_SEAT_ENTRIES ? seat_clubs_[entry] : -1;
  }
  uint8_t group_target(int row, int group) const { return group_targets_[row * VIRTUAL_GROUPS + group]; }

 private:
  int current_entry() const;
  // Takes one squad place's generated person out of the place and the team sheets.
  void take_out(CLUB* club, int place);
  void remove_generated(CLUB* club);
  bool holds_own_generated(const CLUB* club) const;
  // A side a seat looks at keeps its players in the seat's screen block; others lose them.
  void keep_or_remove(CLUB* club);

  uint8_t group_targets_[3 * VIRTUAL_GROUPS];
  int32_t seat_clubs_[VIRTUAL_SEAT_ENTRIES];
  std::vector<FILLED_FIXTURE> filled_fixtures_;
  PLAYER_GENERATOR generator_;
};

extern VIRTUAL_STAFF* virtual_staff;

// Whether the person is a generated one (his index is past the people count).
bool is_generated_person(int32_t person);
void make_virtual_staff();
void free_virtual_staff();
