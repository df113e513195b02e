/*
 * Keeps one heap array of seat screen states behind a file-local pointer, so slot_state_at gives
 * null before construction, after destruction and for a seat outside the range.
 */
#include "state/human_slots.h"

#include "database/database.h"

namespace {

HUMAN_SLOT_STATE* g_states = nullptr;

}  // namespace

HUMAN_SLOT_STATE::HUMAN_SLOT_STATE()
    : menu_mode(MENU_MODE_NONE),
      continue_blocked(0),
      label_toggle(0),
      next_toggle_clock(0),
      label_widget(-1),
      label_text{},
      continue_widget(-1),
      continue_state(CONTINUE_ENABLED),
      notice_widget(-1),
      notice_state(NOTICE_NONE),
      waiting_count(0),
      waiting_total(0),
      watched_match(nullptr),
      watched_club(nullptr),
      match_screen_active(0),
      countdown_active(0),
      countdown_shown(0) {}

void construct_human_slot_states() {
  // A repeated call keeps the existing array, so pointers already handed out stay valid.
  if (!g_states) g_states = new HUMAN_SLOT_STATE[HUMAN_SEATS];
}

void destroy_human_slot_states() {
  delete[] g_states;
  // Null makes later look-ups fail and lets construction run again.
  g_states = nullptr;
}

HUMAN_SLOT_STATE* slot_state_at(int seat) {
  if (!g_states || seat < 0 || seat >= HUMAN_SEATS) return nullptr;
  return &g_states[seat];
}
