/*
 * Holds the running game's shared values and owns its staff and club record arrays. Both arrays go
 * through one pair of templates that change pointer and count together, so an index checked
 * against the count stays inside the array. Look-ups find records only between allocation and
 * freeing.
 */
#include "state/game_globals.h"

#include <new>

DATE current_date;
uint8_t time_slot = 0;
DATE game_start_date;
int32_t save_version_id = CURRENT_SAVE_VERSION;
int32_t game_id = 0;
int32_t start_nation = -1;
CLUB_RUNTIME* club_runtime = nullptr;

uint8_t fresh_game = 0;
uint8_t game_running = 0;
bool human_turns = true;
uint8_t game_saved = 0;
uint8_t disk_full_flag = 0;
uint8_t memory_low_flag = 0;
int32_t play_time = 0;
int64_t play_time_mark = 0;
uint8_t results_since_save = 0;
DATE last_save_date;
int32_t leagues_in_use = 0;
int32_t selected_leagues = 0;
int32_t ENABLE_COMPUTER_BIDS = 1;
uint8_t match_engine_enabled = 1;

STAFF_RUNTIME* staff_runtime = nullptr;
int32_t staff_runtime_count = 0;
namespace {
int32_t club_runtime_count = 0;
}
std::vector<int32_t> club_order;

void reset_game_dates() {
  current_date.set_date(1, 0, 2000, -1);
  game_start_date = current_date;
  time_slot = 0;
}

namespace {
template <class T>
void free_records(T*& array, int32_t& size) {
  delete[] array;
  array = nullptr;
  size = 0;
}

template <class T>
bool allocate_records(T*& array, int32_t& size, int32_t count, const T& fresh) {
  // Freed before the count is tested, so a failed call leaves null and 0, not the earlier records.
  free_records(array, size);
  if (count < 0) return false;
  // A count of 0 still allocates one element, but size stays 0, so no index is valid.
  array = new (std::nothrow) T[static_cast<std::size_t>(count > 0 ? count : 1)];
  if (!array) return false;
  size = count;
  for (int32_t i = 0; i < count; ++i) array[i] = fresh;
  return true;
}
}  // namespace

bool allocate_staff_runtime(int32_t count) {
  return allocate_records(staff_runtime, staff_runtime_count, count, NEW_STAFF_RUNTIME);
}
void free_staff_runtime() { free_records(staff_runtime, staff_runtime_count); }
bool allocate_club_runtime(int32_t count) {
  return allocate_records(club_runtime, club_runtime_count, count, NEW_CLUB_RUNTIME);
}
void free_club_runtime() { free_records(club_runtime, club_runtime_count); }

int32_t save_version_magnitude(int32_t version_id) {
  // Negating INT32_MIN would overflow, so it answers the largest positive value; -254002 simply
  // gives 254002.
  if (version_id == INT32_MIN) return INT32_MAX;
  return version_id < 0 ? -version_id : version_id;
}
