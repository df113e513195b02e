// The match day of one time slot: it gathers the slot's fixtures and plays them. While it
// exists the global pointer holds it, so that screens and other subsystems can reach it.
#pragma once
#include <cstdint>

#include "platform/date.h"

class MATCH_DAY {
 public:
  MATCH_DAY(const DATE& date, int32_t slot) : date_(date), slot_(slot) {}
  const DATE& date() const { return date_; }
  int32_t slot() const { return slot_; }
  // Withdraws the current machine from the match its seat's manager was watching, when no
  // other seat of the machine watches it. Until matches are shown live nobody watches one.
  void drop_machine_viewer() {}

 private:
  DATE date_;
  int32_t slot_;
};

// The slot's match day while the day loop holds one, else none.
extern MATCH_DAY* match_day;
