/*
 * Defines the running game's global values and owns the staff and club arrays. Each allocate call
 * frees the former array first and stores the count only once the memory is there, so a failure
 * leaves a null pointer with a count of 0.
 */
#include "game/game_globals.h"

#include <new>

uint8_t time_slot = 0;
DATE game_start_date;
int32_t save_version_id = CURRENT_SAVE_VERSION;
int32_t game_id = 0;
int32_t start_nation = -1;
CLUB_RUNTIME* club_runtime = nullptr;

uint8_t fresh_game = 0;
uint8_t game_running = 0;
uint8_t game_saved = 0;
uint8_t disk_full_flag = 0;
uint8_t memory_low_flag = 0;
int32_t play_time = 0;
int64_t play_time_mark = 0;
int32_t ENABLE_COMPUTER_BIDS = 1;
uint8_t match_engine_enabled = 1;

STAFF_RUNTIME* staff_runtime = nullptr;
int32_t staff_runtime_count = 0;
namespace {
int32_t club_runtime_count = 0;
}
std::vector<int32_t> club_order;

STAFF_RUNTIME* staff_runtime_of(int32_t person) {
  if (!staff_runtime || person < 0 || person >= staff_runtime_count) return nullptr;
  return &staff_runtime[person];
}

bool allocate_staff_runtime(int32_t count) {
  free_staff_runtime();
  if (count < 0) return false;
  // A count of 0 still allocates one element, so a null pointer can only mean no array. The loop
  // does not fill that spare element and staff_runtime_of never hands it out, as index 0 is not
  // below the count.
  staff_runtime = new (std::nothrow) STAFF_RUNTIME[static_cast<std::size_t>(count > 0 ? count : 1)];
  if (!staff_runtime) return false;
  staff_runtime_count = count;
  for (int32_t i = 0; i < count; ++i) staff_runtime[i] = NEW_STAFF_RUNTIME;
  return true;
}

void free_staff_runtime() {
  delete[] staff_runtime;
  staff_runtime = nullptr;
  staff_runtime_count = 0;
}

bool allocate_club_runtime(int32_t count) {
  free_club_runtime();
  if (count < 0) return false;
  club_runtime = new (std::nothrow) CLUB_RUNTIME[static_cast<std::size_t>(count > 0 ? count : 1)];
  if (!club_runtime) return false;
  club_runtime_count = count;
  for (int32_t i = 0; i < count; ++i) club_runtime[i] = NEW_CLUB_RUNTIME;
  return true;
}

void free_club_runtime() {
  delete[] club_runtime;
  club_runtime = nullptr;
  club_runtime_count = 0;
}
