// The training edit session: a human manager's schedules, players and coaches edited in a
// copy and committed to the training manager.
#include "tactics/training_session.h"

#include <cstring>

#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/failure.h"

namespace {
// Holds a manager's training setup as a working copy. The constructor fills it from the training
// manager, the other methods change or read only that copy, and commit writes it back. The
// selected number, always kept in range, is the index that replacing, listing, loading and saving
// share.
constexpr const char* kSessionSource = "training_edit_session";
constexpr COACH_SLOT kNoCoach = {-1, {0, 0, 0, 0, 0}};
}  // namespace

TRAINING_EDIT_SESSION::TRAINING_EDIT_SESSION(const CLUB* club) : club_(club) {
  // Done before the guard, so a session that fails to open still has empty coach slots.
  for (COACH_SLOT& slot : coach_slots_) slot = kNoCoach;
  if (!club || !training_manager || !is_human_managed_club(club, 0, 1, &manager_, nullptr)) {
    report_failure(kSessionSource, __LINE__);
    // With no manager, commit returns 0 and writes nothing.
    manager_ = nullptr;
    return;
  }
  training_manager->list_club_players(club, players_);
  for (int n = 0; n < SEAT_SCHEDULES; ++n)
    if (const TRAINING_SCHEDULE* s = training_manager->get_seat_schedule(manager_, n)) schedules_[n] = *s;
  training_manager->get_coach_slots(manager_, coach_slots_);
}

int TRAINING_EDIT_SESSION::commit() {
  if (!manager_ || !training_manager) return 0;
  for (int n = 0; n < SEAT_SCHEDULES; ++n)
    if (TRAINING_SCHEDULE* s = training_manager->get_seat_schedule(manager_, n)) *s = schedules_[n];
  // Every listed player is written, edited or not; the changed flags are neither read nor reset
  // here.
  for (const TRAINING_PLAYER_ENTRY& e : players_)
    if (e.person) training_manager->set_player_schedule(e.person, e.schedule);
  training_manager->store_coach_slots(manager_, coach_slots_);
  return 1;
}

int TRAINING_EDIT_SESSION::select_schedule(int number) {
  if (number < 0 || number >= SEAT_SCHEDULES) {
    report_failure(kSessionSource, __LINE__);
    return 0;
  }
  selected_ = static_cast<uint8_t>(number);
  return 1;
}

void TRAINING_EDIT_SESSION::replace_schedule(const TRAINING_SCHEDULE& schedule) {
  schedules_[selected_] = schedule;
  schedule_changed_[selected_] = 1;
  changed_ = 1;
}

void TRAINING_EDIT_SESSION::replace_coach_slots(const COACH_SLOT slots[COACH_SLOTS]) {
  if (!slots) return;
  // The size comes from the member because the parameter is really a pointer; the caller must
  // supply all COACH_SLOTS entries.
  std::memcpy(coach_slots_, slots, sizeof coach_slots_);
  changed_ = 1;
}

int TRAINING_EDIT_SESSION::count_schedule_players(int number) const {
  // Any number out of range, not just -1, falls back to the selected schedule.
  if (number < 0 || number >= SEAT_SCHEDULES) number = selected_;
  return schedules_[number].count_players(players_);
}

int TRAINING_EDIT_SESSION::list_schedule_players(std::vector<TRAINING_PLAYER_ENTRY>* out, TRAINING_SCHEDULE::ORDER order) {
  player_list_.clear();
  const int n = schedules_[selected_].count_players(players_, &player_list_, order);
  if (out) *out = player_list_;
  return n;
}

void TRAINING_EDIT_SESSION::set_player_schedule_number(const STAFF* person, int number) {
  // The null check keeps a null person from matching an empty entry; an unlisted person changes
  // nothing.
  for (TRAINING_PLAYER_ENTRY& e : players_)
    if (person && e.person == person) {
      e.schedule = static_cast<uint8_t>(number);
      changed_ = 1;
      return;
    }
}

int TRAINING_EDIT_SESSION::load_schedule_file(const char* path) {
  // A failed load sets no changed flag and adds no recent file.
  if (!schedules_[selected_].load_from_file(path)) return 0;
  schedule_changed_[selected_] = 1;
  changed_ = 1;
  if (human_manager) human_manager->add_recent_file(RECENT_FILE_TRAINING, path, manager_);
  return 1;
}

int TRAINING_EDIT_SESSION::save_schedule_file(const char* path) {
  // Saving leaves the changed flags alone, since the edits still await commit.
  if (!schedules_[selected_].save_to_file(path)) return 0;
  if (human_manager) human_manager->add_recent_file(RECENT_FILE_TRAINING, path, manager_);
  return 1;
}
