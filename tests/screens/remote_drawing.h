// A screen on a joined machine: the host builds a remote seat's screen in its mirror
// display and sends it whole; the machine's display, drawn from those messages alone,
// must hold the very pixels the host's own drawing of the screen does. A mixin over a
// screen fixture whose front seat shows the screen.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/remote_display.h"
#include "platform/screen_manager.h"

inline std::vector<std::vector<uint8_t>>& remote_sent() {
  static std::vector<std::vector<uint8_t>> sent;
  return sent;
}
inline int capture_remote(NETWORK*, int16_t connection, const uint8_t* data, int32_t length) {
  if (connection == 1) remote_sent().emplace_back(data, data + length);
  return 1;
}

template <class Base>
class RemoteDrawing : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    alloc_widget_caches(MACHINE_SLOTS);
  }
  void TearDown() override {
    display_send_hook = nullptr;
    leave_remote_seat();
    free_widget_caches();
    Base::TearDown();
  }
  static std::vector<uint16_t> pixels() { return {back_buffer, back_buffer + 800 * 600}; }
  // Machine 1's one seat runs the front seat's manager on the same screen entry, stacked as
  // deep (a stacked screen's menu bar shows no notices).
  static void take_remote_seat() {
    SCREEN_MANAGER& sm = screen_manager;
    SCREEN_SEAT& joined = sm.seats[1][0];
    joined.owner = sm.front_seat().owner;
    joined.current = sm.front_seat().current;
    joined.stacked_count = sm.front_seat().stacked_count;
    joined.connection = 1;
    joined.display = &sm.mirror_display;
    sm.seat_count[1] = 1;
  }
  // The joined machine's seat shows the front seat's screen, built in the mirror display
  // and sent whole; what goes to the machine after that is captured.
  static void serve_whole() {
    SCREEN_MANAGER& sm = screen_manager;
    take_remote_seat();
    sm.current_machine = 1;
    DISPLAY& mirror = sm.mirror_display;
    mirror.reset(1);
    mirror.building = 1;
    sm.seats[1][0].current->draw();
    mirror.building = 0;
    display_send_hook = capture_remote;
    mirror.send_full_screen(nullptr, 1);
    remote_sent().clear();
  }
  // The first widget of the mirror display with the action (and the value, when not -1).
  static int mirror_widget(int32_t action, int32_t value = -1) {
    const DISPLAY& mirror = screen_manager.mirror_display;
    for (int i = 0; i < mirror.guio_count; ++i)
      if (mirror.guios[i].action == action && (value < 0 || mirror.guios[i].user_value2 == value)) return i;
    return -1;
  }
  // The machine's report of the widget, carried out on the host.
  static int report(int w) { return screen_manager.seats[1][0].current->event(w); }
  // The entry is the front seat's: the remote seat lets go of it before the reset.
  static void leave_remote_seat() {
    SCREEN_MANAGER& sm = screen_manager;
    SCREEN_SEAT& joined = sm.seats[1][0];
    joined.owner = nullptr;
    joined.current = nullptr;
    joined.stacked_count = 0;
    joined.connection = 0;
    joined.display = nullptr;
    sm.seat_count[1] = 0;
    sm.current_machine = 0;
  }
  // The host's drawing of the front seat's screen against the machine's drawing of what
  // the host sent it for the same screen.
  static void expect_remote_equals_host(const char* what) {
    SCOPED_TRACE(what);
    std::memset(back_buffer, 0, 800 * 600 * 2);
    Base::draw();
    const std::vector<uint16_t> host = pixels();
    const int host_widgets = Base::d().guio_count;

    SCREEN_MANAGER& sm = screen_manager;
    take_remote_seat();
    remote_sent().clear();
    display_send_hook = capture_remote;
    sm.current_machine = 1;
    DISPLAY& mirror = sm.mirror_display;
    mirror.reset(1);
    mirror.building = 1;
    sm.seats[1][0].current->draw();
    mirror.building = 0;
    mirror.send_full_screen(nullptr, 1);
    display_send_hook = nullptr;
    leave_remote_seat();
    EXPECT_EQ(mirror.guio_count, host_widgets) << "the same screen built for the remote seat";
    ASSERT_FALSE(remote_sent().empty());
    EXPECT_EQ(remote_sent().back()[0], MSG_DRAW);

    std::memset(back_buffer, 0, 800 * 600 * 2);
    auto machine = std::make_unique<DISPLAY>(0);
    MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
    for (const std::vector<uint8_t>& m : remote_sent()) {
      in.take(m.data(), static_cast<int32_t>(m.size()));
      machine->interpret_message(nullptr, 1, in);
    }
    EXPECT_EQ(machine->screen_ready, 1);
    EXPECT_EQ(machine->guio_count, host_widgets);
    const std::vector<uint16_t> remote = pixels();
    int differing = 0;
    for (std::size_t i = 0; i < host.size(); ++i) differing += host[i] != remote[i];
    EXPECT_EQ(differing, 0) << "pixels differing";
    Base::shot((std::string("remote_") + what).c_str());
  }
};
