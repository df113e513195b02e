#include "platform/screen_manager.h"

#include <cstdio>

SCREEN_MANAGER screen_manager;

namespace {
constexpr uint8_t MESSAGE_LIST_SCROLLED = 15;
}

SCREEN_MANAGER::SCREEN_MANAGER() {
  for (auto& machine : seats)
    for (SCREEN_SEAT& seat : machine) seat = {0, nullptr, -1, 0, nullptr};
  for (int16_t& count : seat_count) count = 0;
  seat_count[0] = 1;
  seats[0][0].display = &local_display;
  current_machine = 0;
  monitor_running = backgrounds_off = 0;
  pending_action = 0;
}

DISPLAY& SCREEN_MANAGER::served_display() {
  DISPLAY* display = front_seat().display;
  return display ? *display : local_display;
}

const char* SCREEN_MANAGER::get_background_name() {
  const SCREEN_ENTRY* entry = front_seat().current;
  return entry ? entry->background : "";
}

void SCREEN_MANAGER::set_background_name(const char* name) {
  SCREEN_ENTRY* entry = front_seat().current;
  if (entry) std::snprintf(entry->background, sizeof entry->background, "%s", name ? name : "");
}

void SCREEN_MANAGER::send_scroll_report(int16_t area, int32_t row) {
  // Only a remote machine inside its client loop shows its screen in the mirror display.
  if (seats[0][0].display != &mirror_display || !send_to_host) return;
  message_buffer.start(MESSAGE_LIST_SCROLLED);
  message_buffer.put_i16(area);
  message_buffer.put_i32(row);
  send_to_host(message_buffer);
}

void SCREEN_MANAGER::set_scroll_report(int16_t area, int32_t row) {
  front_seat().scroll_area = area;
  front_seat().scroll_row = row;
}

int SCREEN_MANAGER::get_first_visible_row(int16_t area) {
  const SCREEN_SEAT& seat = front_seat();
  if (seat.connection != 0) return area == seat.scroll_area ? seat.scroll_row : 0;
  return local_display.valid_area(area) ? local_display.areas[area].first_shown_row() : 0;
}
