// The display's message reader on any bytes: a run of messages, each an u16 length and
// that many bytes, carried out on one display in turn. Nothing may be read past a
// message, and no table index may leave the counts in use.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/display.h"
#include "platform/failure.h"
#include "platform/remote_display.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static DISPLAY* display = [] {
    set_message_box_sink(MessageBoxSink::record);
    alloc_widget_caches(1);
    return new DISPLAY(0);
  }();
  static MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
  display->reset(1);
  display->expected_areas = display->expected_guios = 0;
  invalidate_widget_cache(0);
  std::size_t at = 0;
  while (at + 2 <= size) {
    const std::size_t n = data[at] | data[at + 1] << 8;
    at += 2;
    const std::size_t take = n < size - at ? n : size - at;
    // Printing writes documents: not a reader's concern.
    if (take && (data[at] == MSG_PRINT_SETUP || data[at] == MSG_PRINT)) {
      at += take;
      continue;
    }
    in.take(data + at, static_cast<int32_t>(take));
    const int result = display->interpret_message(nullptr, 1, in);
    if (!(result == -1 || result == -2 || (result >= 0 && result < display->guio_count))) __builtin_trap();
    if (display->area_count > DISPLAY_MAX_AREAS || display->guio_count > DISPLAY_MAX_GUIOS) __builtin_trap();
    at += take;
    recorded_message_boxes().clear();
  }
  free_print_job(*display);
  return 0;
}
