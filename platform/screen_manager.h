// The screen manager: which machine is being served, its seats and their displays.
// Only what the display list needs so far; the histories and the loops build on this.
#pragma once
#include <cstdint>

#include "platform/display.h"
#include "platform/message_buffer.h"

constexpr int MACHINE_SLOTS = 16;
constexpr int SEATS_PER_MACHINE = 16;
constexpr int SCREEN_BACKGROUND_SIZE = 260;

// One open screen; the display reads its background picture name.
struct SCREEN_ENTRY {
  char background[SCREEN_BACKGROUND_SIZE];  // "\" until one is chosen; "" keeps the screen
};

struct SCREEN_SEAT {
  int16_t connection;  // 0 = this machine
  SCREEN_ENTRY* current;
  int16_t scroll_area;  // last scroll position reported by a remote machine, -1 = none
  int32_t scroll_row;
  DISPLAY* display;  // local_display for connection 0, else mirror_display
};

class SCREEN_MANAGER {
 public:
  SCREEN_MANAGER();
  SCREEN_MANAGER(const SCREEN_MANAGER&) = delete;
  SCREEN_MANAGER& operator=(const SCREEN_MANAGER&) = delete;

  SCREEN_SEAT seats[MACHINE_SLOTS][SEATS_PER_MACHINE];
  int16_t seat_count[MACHINE_SLOTS];
  int16_t current_machine;
  int32_t monitor_running;
  int32_t backgrounds_off;
  int16_t pending_action;  // taken when a reported widget carries no action value
  // Hands a message to the host connection; none until the network is up.
  int (*send_to_host)(MESSAGE_BUFFER& message) = nullptr;
  DISPLAY local_display{0};
  DISPLAY mirror_display{1};

  SCREEN_SEAT& front_seat() { return seats[current_machine][0]; }
  // The display of the machine being served.
  DISPLAY& served_display();
  // The current entry's background name, "" without an entry.
  const char* get_background_name();
  void set_background_name(const char* name);
  // A list reports where it scrolled to; only a remote machine in its client loop
  // passes it on to the host.
  void send_scroll_report(int16_t area, int32_t row);
  void set_scroll_report(int16_t area, int32_t row);
  int get_first_visible_row(int16_t area);
};

extern SCREEN_MANAGER screen_manager;
