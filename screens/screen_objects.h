// Objects a screen keeps for one entry of a seat's history. A slot holds 32-bit values
// only (a remote seat's slots come back as they went), so an object lives here, keyed by
// the seat and the entry, and its slot names it by a handle. An object goes with its
// entry however the screen manager frees it; a screen may free it earlier itself.
#pragma once
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/screen_manager.h"

class SCREEN_OBJECT {
 public:
  virtual ~SCREEN_OBJECT() = default;
};

template <class T>
class HELD_SCREEN_OBJECT : public SCREEN_OBJECT {
 public:
  explicit HELD_SCREEN_OBJECT(T v) : value(std::move(v)) {}
  T value;
};

// Keeps the object for the current entry of the front seat under the slot, freeing the
// one the slot named before; the slot takes its handle. The kept object, or null without
// a current entry.
SCREEN_OBJECT* keep_screen_object(int slot, std::unique_ptr<SCREEN_OBJECT> object);
// The object the slot of the current entry names, or null.
SCREEN_OBJECT* find_screen_object(int slot);
// Frees the object the slot names and clears the slot.
void free_screen_object(int slot);
// The same for a given entry of the front seat (a clean-up run while another entry is
// current).
SCREEN_OBJECT* find_entry_object(const SCREEN_ENTRY* entry, int slot);
void free_entry_object(SCREEN_ENTRY* entry, int slot);
// Objects kept for every entry of every seat (what a test counts).
int screen_object_count();

template <class T>
T* keep_screen_value(int slot, T value) {
  auto* kept = keep_screen_object(slot, std::make_unique<HELD_SCREEN_OBJECT<T>>(std::move(value)));
  return kept ? &static_cast<HELD_SCREEN_OBJECT<T>*>(kept)->value : nullptr;
}
template <class T>
T* find_screen_value(int slot) {
  auto* held = dynamic_cast<HELD_SCREEN_OBJECT<T>*>(find_screen_object(slot));
  return held ? &held->value : nullptr;
}
