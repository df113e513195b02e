// A seat on a joined machine in process: machine 1's one seat runs the front seat's manager
// on the same screen entry; the host builds its screen in the mirror display and sends it
// whole, and the machine's display, drawn from those messages alone, must hold the very
// pixels of the host's own drawing.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "platform/remote_display.h"

namespace remote_seat {

inline std::vector<std::vector<uint8_t>>& sent() {
  static std::vector<std::vector<uint8_t>> messages;
  return messages;
}
inline int capture(NETWORK*, int16_t connection, const uint8_t* data, int32_t length) {
  if (connection == 1) sent().emplace_back(data, data + length);
  return 1;
}

}  // namespace remote_seat

class RemoteSeatTest : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    alloc_widget_caches(MACHINE_SLOTS);
  }
  void TearDown() override {
    display_send_hook = nullptr;
    leave_remote_seat();
    screen_manager.reset();
    free_widget_caches();
    MenubarTest::TearDown();
  }
  static std::vector<uint16_t> pixels() { return {back_buffer, back_buffer + 800 * 600}; }
  // Machine 1's one seat runs the front seat's manager on the same screen entry.
  static void take_remote_seat() {
    SCREEN_MANAGER& sm = screen_manager;
    SCREEN_SEAT& joined = sm.seats[1][0];
    joined.owner = sm.front_seat().owner;
    joined.current = sm.front_seat().current;
    joined.connection = 1;
    joined.display = &sm.mirror_display;
    sm.seat_count[1] = 1;
  }
  // The entry is the front seat's: the remote seat lets go of it before the reset.
  static void leave_remote_seat() {
    SCREEN_MANAGER& sm = screen_manager;
    SCREEN_SEAT& joined = sm.seats[1][0];
    joined.owner = nullptr;
    joined.current = nullptr;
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
    draw();
    const std::vector<uint16_t> host = pixels();
    const int host_widgets = d().guio_count;

    SCREEN_MANAGER& sm = screen_manager;
    take_remote_seat();
    remote_seat::sent().clear();
    display_send_hook = remote_seat::capture;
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
    ASSERT_FALSE(remote_seat::sent().empty());
    EXPECT_EQ(remote_seat::sent().back()[0], MSG_DRAW);

    std::memset(back_buffer, 0, 800 * 600 * 2);
    auto machine = std::make_unique<DISPLAY>(0);
    MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
    for (const std::vector<uint8_t>& m : remote_seat::sent()) {
      in.take(m.data(), static_cast<int32_t>(m.size()));
      machine->interpret_message(nullptr, 1, in);
    }
    EXPECT_EQ(machine->screen_ready, 1);
    EXPECT_EQ(machine->guio_count, host_widgets);
    const std::vector<uint16_t> remote = pixels();
    int differing = 0;
    for (std::size_t i = 0; i < host.size(); ++i) differing += host[i] != remote[i];
    EXPECT_EQ(differing, 0) << "pixels differing";
    shot((std::string("remote_") + what).c_str());
  }
};
