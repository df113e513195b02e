// TEAM_AWARD: a team of the season (or of the week): eleven places and the substitutes,
// each filled by a player whose position fits the place. A completed team goes to the
// chain of "past_team_awards.tmp" that its two offsets name, and its players are rewarded.
#pragma once
#include <cstdint>

#include "award/award.h"
#include "platform/date.h"

class FORMATION;
struct LLIST;

constexpr int TEAM_AWARD_SLOTS = 20;
constexpr int TEAM_AWARD_ELEVEN = 11;

#pragma pack(push, 1)
struct TEAM_AWARD_SLOT {
  int32_t person;     // -1 empty
  int32_t names[3];   // first, second and common name
  int32_t club;       // -1 none
  uint8_t squad_number;
  float rating;
};
// The team: the in-memory form, the saved form and the record of the past-team file.
struct TEAM_AWARD_BLOCK {
  TEAM_AWARD_SLOT slots[TEAM_AWARD_SLOTS];
  DATE first;      // day -1: only the year is known
  DATE last;
  uint8_t filled;
};
#pragma pack(pop)
static_assert(sizeof(TEAM_AWARD_SLOT) == 25 && sizeof(TEAM_AWARD_BLOCK) == 517);
static_assert(offsetof(TEAM_AWARD_BLOCK, first) == 500 && offsetof(TEAM_AWARD_BLOCK, filled) == 516);

class TEAM_AWARD : public AWARD {
 public:
  // span 1 a season over two years; formation kind 0..3 sets the places' position masks.
  TEAM_AWARD(int32_t slot, int32_t position, int32_t record, int16_t home_value, int16_t world_value, int32_t comp,
             uint8_t span, uint8_t formation_kind, int32_t player_award);

  void save_to_disk(std::vector<uint8_t>& out) const override;
  bool load_from_disk(AWARD_READER& in) override;
  int news_text(const NEWS_ITEM* item, COMP_TEXT* text, int part) const override;

  void clear_team();
  // Places the player (code 0: his own position code); true once every place is filled.
  bool offer_player(const STAFF* person, const CLUB* club, float rating, uint16_t code);
  void set_season(int year);
  void set_dates(const DATE& first, const DATE& last, const DATE& update);
  // Keeps, rewards and announces the team, then empties it.
  void complete_team();
  // The past teams, oldest first (the current one last when complete), as a new list the
  // caller frees; none while there are none.
  LLIST* get_past_teams() const;
  void fill_formation(FORMATION& formation) const;

  int places() const { return TEAM_AWARD_ELEVEN + substitutes; }
  const TEAM_AWARD_BLOCK& team() const { return block_; }
  uint16_t mask(int slot) const { return masks_[slot]; }

  DATE update_date;
  uint8_t span;
  uint8_t substitutes = 3;
  int32_t first_offset = -1;
  int32_t last_offset = -1;
  uint8_t formation_kind;

 private:
  void announce() const;
  uint16_t masks_[TEAM_AWARD_SLOTS];
  TEAM_AWARD_BLOCK block_;
};

// A position code widened as the team places read it: a sweeper also defends, a defensive
// or attacking midfielder also plays midfield, a forward on a side also through the centre.
uint16_t widen_position_code(uint16_t code);
