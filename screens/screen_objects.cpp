/*
 * Keeps the objects of all seats in one list and hands screens a numeric handle to store in a
 * slot. Lookups go from the slot's handle back to the object, and freeing removes the object and
 * zeroes the slot. Entries that hold objects also carry a callback that clears out whatever is
 * left when they are freed.
 */
#include "screens/screen_objects.h"

#include <vector>

namespace {

struct KEPT_OBJECT {
  uint32_t seat;  // the seat's serial
  const SCREEN_ENTRY* entry;
  int32_t handle;
  // Owned through a pointer, so the object stays at its address when the list grows or closes a
  // gap.
  std::unique_ptr<SCREEN_OBJECT> object;
};

std::vector<KEPT_OBJECT>& kept() {
  static std::vector<KEPT_OBJECT> objects;
  return objects;
}
int32_t g_last_handle = 0;

// Drops the entry's objects whatever their slot, so none remains under a pointer that a later
// entry could reuse.
void entry_freed(SCREEN_ENTRY* entry) {
  std::vector<KEPT_OBJECT>& all = kept();
  std::erase_if(all, [entry](const KEPT_OBJECT& k) { return k.entry == entry; });
}

// Handle, entry and seat must all match, so a handle copied into another entry's slot finds
// nothing.
KEPT_OBJECT* find_kept(const SCREEN_SEAT& seat, const SCREEN_ENTRY* entry, int32_t handle) {
  if (handle == 0 || !entry) return nullptr;
  for (KEPT_OBJECT& k : kept())
    if (k.handle == handle && k.entry == entry && k.seat == seat.serial) return &k;
  return nullptr;
}
KEPT_OBJECT* find_kept(const SCREEN_SEAT& seat, int32_t handle) { return find_kept(seat, seat.current, handle); }

int32_t next_handle() {
  // Handles are never 0 (an empty slot) and never one still in use.
  for (;;) {
    // Restarts at 1 because adding to INT32_MAX would overflow. If the last handle was 7 and 8 is
    // still in use, the loop settles on 9.
    g_last_handle = g_last_handle == INT32_MAX ? 1 : g_last_handle + 1;
    bool used = false;
    for (const KEPT_OBJECT& k : kept()) used = used || k.handle == g_last_handle;
    if (!used) return g_last_handle;
  }
}

}  // namespace

SCREEN_OBJECT* keep_screen_object(int slot, std::unique_ptr<SCREEN_OBJECT> object) {
  SCREEN_SEAT& seat = screen_manager.front_seat();
  if (!seat.current || !object) return nullptr;
  free_screen_object(slot);
  const int32_t handle = next_handle();
  // Taken before the move below, which leaves the unique_ptr empty.
  SCREEN_OBJECT* raw = object.get();
  kept().push_back({seat.serial, seat.current, handle, std::move(object)});
  seat.current->freed = entry_freed;
  screen_manager.set_param(slot, handle);
  return raw;
}

SCREEN_OBJECT* find_screen_object(int slot) {
  const SCREEN_SEAT& seat = screen_manager.front_seat();
  if (!seat.current || slot < 0 || slot >= SCREEN_PARAM_COUNT) return nullptr;
  KEPT_OBJECT* k = find_kept(seat, seat.current->params[slot].value);
  return k ? k->object.get() : nullptr;
}

void free_screen_object(int slot) {
  const SCREEN_SEAT& seat = screen_manager.front_seat();
  if (!seat.current || slot < 0 || slot >= SCREEN_PARAM_COUNT) return;
  if (KEPT_OBJECT* k = find_kept(seat, seat.current->params[slot].value)) {
    // Copied out first, because k points into the list that the erase rearranges.
    const int32_t handle = k->handle;
    std::erase_if(kept(), [&](const KEPT_OBJECT& o) { return o.handle == handle; });
  }
  screen_manager.set_param(slot, 0);
}

int screen_object_count() { return static_cast<int>(kept().size()); }

SCREEN_OBJECT* find_entry_object(const SCREEN_ENTRY* entry, int slot) {
  if (!entry || slot < 0 || slot >= SCREEN_PARAM_COUNT) return nullptr;
  KEPT_OBJECT* k = find_kept(screen_manager.front_seat(), entry, entry->params[slot].value);
  return k ? k->object.get() : nullptr;
}

void free_entry_object(SCREEN_ENTRY* entry, int slot) {
  if (!entry || slot < 0 || slot >= SCREEN_PARAM_COUNT) return;
  if (KEPT_OBJECT* k = find_kept(screen_manager.front_seat(), entry, entry->params[slot].value)) {
    const int32_t handle = k->handle;
    std::erase_if(kept(), [&](const KEPT_OBJECT& o) { return o.handle == handle; });
  }
  // Written directly, since this entry need not be the current one.
  entry->params[slot].value = 0;
}
