// The working copy behind a human manager's club training screen: his ten schedules, his
// club's players with their schedule numbers and his six coach slots. Nothing reaches the
// training manager before commit; closing without it drops the edits.
#pragma once
#include <cstdint>
#include <vector>

#include "tactics/training_manager.h"

struct CLUB;
struct STAFF;

class TRAINING_EDIT_SESSION {
 public:
  explicit TRAINING_EDIT_SESSION(const CLUB* club);

  // Writes the schedules, the players' numbers and the coach slots back; 1, or 0 without
  // a manager or a training manager.
  int commit();
  // 1 with the number 0..9 selected; another is reported and changes nothing.
  int select_schedule(int number);
  int selected() const { return selected_; }
  void replace_schedule(const TRAINING_SCHEDULE& schedule);
  void replace_coach_slots(const COACH_SLOT slots[COACH_SLOTS]);
  // The players of a schedule (-1 the selected one).
  int count_schedule_players(int number = -1) const;
  // Fills the session's list with the players of the selected schedule, sorted by the
  // order when one is given, and copies it out when asked; their number.
  int list_schedule_players(std::vector<TRAINING_PLAYER_ENTRY>* out = nullptr, TRAINING_SCHEDULE::ORDER order = nullptr);
  void set_player_schedule_number(const STAFF* person, int number);
  // A ".tsh" file into or from the selected schedule; 1 on success. A loaded schedule
  // keeps the selected number, since files hold none.
  int load_schedule_file(const char* path);
  int save_schedule_file(const char* path);

  const TRAINING_SCHEDULE& schedule(int number) const { return schedules_[number >= 0 && number < SEAT_SCHEDULES ? number : 0]; }
  const TRAINING_PLAYER_ENTRY* players() const { return players_; }
  const COACH_SLOT* coach_slots() const { return coach_slots_; }
  // How the selected schedule's list is shown; changing it is no edit of the schedule.
  TRAINING_VIEW& view() { return schedules_[selected_].view; }
  // The built-in schedules' names in the current language; no edit.
  void refresh_schedule_names() {
    for (int n = 0; n < SEAT_SCHEDULES; ++n) schedules_[n].set_name_from_type();
  }
  int schedule_changed(int number) const { return number >= 0 && number < SEAT_SCHEDULES ? schedule_changed_[number] : 0; }
  int changed() const { return changed_; }
  const CLUB* club() const { return club_; }
  const std::vector<TRAINING_PLAYER_ENTRY>& player_list() const { return player_list_; }

 private:
  TRAINING_PLAYER_ENTRY players_[TRAINING_SQUAD];
  TRAINING_SCHEDULE schedules_[SEAT_SCHEDULES + 1];
  COACH_SLOT coach_slots_[COACH_SLOTS];
  uint8_t selected_ = 0;
  int32_t schedule_changed_[SEAT_SCHEDULES] = {};
  int32_t changed_ = 0;
  const CLUB* club_;
  STAFF* manager_ = nullptr;
  std::vector<TRAINING_PLAYER_ENTRY> player_list_;
};
