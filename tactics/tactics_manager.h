// Formations and team sheets of the clubs, and the training effects on players: the least
// the world database asks of them.
#pragma once
#include <array>
#include <cstdint>
#include <map>

#include "tactics/formation.h"

struct CLUB;
struct STAFF;

class TACTICS_MANAGER {
 public:
  // The formation the club plays (the shared default until one is set).
  FORMATION* get_club_formation(const CLUB* club);
  // The person's slot in the club's team sheet, -1..10 (-1 none).
  int find_player_slot(const CLUB* club, const STAFF* person) const;
  // Puts the person into slot 0..10 of the club's team sheet (none clears the slot).
  void set_player_slot(const CLUB* club, int slot, const STAFF* person);

 private:
  struct Sheet {
    FORMATION formation;
    int32_t slots[FORMATION_SLOTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  };
  Sheet* sheet(const CLUB* club, bool create);
  const Sheet* sheet(const CLUB* club) const;
  FORMATION default_formation_;
  std::map<int32_t, Sheet> sheets_;
};

extern TACTICS_MANAGER* tactics_manager;
void create_tactics_manager();
void destroy_tactics_manager();

// The five training areas and the attribute each one works on.
constexpr int TRAINING_AREAS = 5;

class TRAINING_MANAGER {
 public:
  // Sets the person's training offsets (-8..7 each, kept as signed 4-bit values).
  void set_training_offsets(const STAFF* person, const int8_t offsets[TRAINING_AREAS]);
  // Flag 0 takes the person's training offsets off his attributes and remembers them;
  // flag 1 puts the remembered offsets back. Calls come in pairs, one person at a time.
  // A person without a PLAYER record is reported and nothing changes.
  void toggle_training_effects(const STAFF* person, int flag);

 private:
  std::map<int32_t, std::array<int8_t, TRAINING_AREAS>> training_;
  int8_t remembered_[TRAINING_AREAS] = {};   // the one shared slot of a toggle pair
};

extern TRAINING_MANAGER* training_manager;
void create_training_manager();
void destroy_training_manager();
