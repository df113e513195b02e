// The remote machine's side of a network game, and the wiring of the screen manager and
// the display messages to the transport.
#include <cstring>

#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/network.h"
#include "platform/platform_text.h"
#include "platform/remote_display.h"
#include "platform/screen_manager.h"
#include "platform/sound.h"
#include "platform/textutil.h"
#include "platform/window.h"

namespace {

constexpr uint32_t SCREEN_ASK_AGAIN_MS = 30000;

int send_on_network(NETWORK* network, int16_t connection, const uint8_t* data, int32_t length) {
  return network && network->send(data, length, connection) ? 1 : 0;
}

int link_send_full_screen(DISPLAY& display, int16_t connection) {
  display.send_full_screen(screen_manager.network, connection);
  return screen_manager.network && screen_manager.network->is_connected(connection);
}

int link_interpret(DISPLAY& display, MESSAGE_BUFFER& message, int16_t connection) {
  return display.interpret_message(screen_manager.network, connection, message);
}

int link_send(MESSAGE_BUFFER& message, int16_t connection) {
  return display_send(screen_manager.network, connection, message) ? 1 : 0;
}

int link_poll(MESSAGE_BUFFER& message, int16_t* from) {
  NETWORK* network = screen_manager.network;
  // The transport writes a whole frame: the buffer must hold the largest one.
  if (!network || message.capacity < FRAME_CAPACITY) return 0;
  message.clear();
  if (!network->poll(message.data, from)) return 0;
  // Read from its start up to its own end, however the caller resets the position.
  message.length = message.end = network->last_frame_length();
  return 1;
}

int send_to_host_link(MESSAGE_BUFFER& message) {
  return display_send(screen_manager.network, host_connection, message) ? 1 : 0;
}

}  // namespace

void link_screen_network(NETWORK* network) {
  screen_manager.network = network;
  if (!network) {
    display_send_hook = nullptr;
    screen_manager.remote = REMOTE_DISPLAY_LINK{};
    screen_manager.send_to_host = nullptr;
    return;
  }
  display_send_hook = send_on_network;
  screen_manager.remote.send_full_screen = link_send_full_screen;
  screen_manager.remote.interpret_message = link_interpret;
  screen_manager.remote.send = link_send;
  screen_manager.remote.poll = link_poll;
  screen_manager.send_to_host = send_to_host_link;
}

int SCREEN_MANAGER::client_start() {
  if (!network) {
    report_failure("scrman", 1210);
    return 0;
  }
  current_machine = 0;
  seats[0][0].display = &mirror_display;
  client_last_hit_ = -1;
  client_screen_coming_ = false;
  client_idle_ = false;
  client_last_message_ms_ = get_time_ms();
  return 1;
}

void SCREEN_MANAGER::run_hook_screen() {
  SCREEN_SEAT& s = seats[0][0];
  SCREEN_ENTRY* entry = s.last;
  if (!entry || !entry->draw || !entry->event) return;
  // The hook's screen is built in the local display, unused during the loop, so that the
  // host's screen in the mirror stays whole: its widget still goes back, and a screen
  // done from the host shows it again.
  DISPLAY& d = local_display;
  s.display = &local_display;
  auto draw = [&] {
    d.reset(1);
    d.building = 1;
    entry->draw();
    d.building = 0;
    d.shaded = 0;
    d.redraw();
  };
  draw();
  for (;;) {
    wait_for_input(IDLE_PASS_MS);
    pump_messages();
    // The host's messages wait for the loop; its questions are answered now, or the host
    // would take this machine for one that reads nothing.
    if (network) network->keep_alive();
    const int result = entry->event(d.hit_test());
    if (result == SCREEN_CLOSE_STACKED) break;
    if (result == SCREEN_REDRAW_AGAIN) draw();
  }
  d.reset(1);
  s.display = &mirror_display;
  mirror_display.redraw();
  // The hook's screen is the last entry: it goes, and the one below is current again.
  if (s.last == entry) {
    SCREEN_ENTRY* below = entry->prev;
    if (s.current == entry) s.current = below;
    if (below) below->next = nullptr;
    else s.first = nullptr;
    s.last = below;
    for (SCREEN_PARAM& p : entry->params) delete[] p.text;
    delete entry;
    if (s.entry_count > 0) --s.entry_count;
    if (s.stacked_count > 0) --s.stacked_count;
  }
}

int SCREEN_MANAGER::client_pass() {
  DISPLAY& d = mirror_display;
  if (game_sound) {
    const int slot = game_sound->find_finished();
    if (slot >= 0) {
      game_sound->stop(slot);
      messages.start(MSG_SOUND_FINISHED);
      messages.put_u8(static_cast<uint8_t>(slot));
      if (!display_send(network, host_connection, messages)) report_failure("scrman", 1240);
    }
  }
  // A host that is gone without a word (its machine stopped) ends the game here too.
  if (!network->is_connected(1) && !network->held_messages()) {
    report_failure("scrman", 1245, nullptr, FailureKind::network);
    return 0;
  }
  // A pass after one that found nothing waits a little for input rather than spin.
  if (client_idle_) wait_for_input(NETWORK_IDLE_PASS_MS);
  client_idle_ = true;
  // The loop reads its own network: the host's link may serve another manager.
  int16_t from = 0;
  messages.clear();
  if (network->poll(messages.data, &from)) {
    client_idle_ = false;
    messages.length = messages.end = network->last_frame_length();
    if (messages.length >= 1 && messages.data[0] == MSG_NEW_SCREEN) client_screen_coming_ = true;
    if (d.interpret_message(network, from, messages) == -2) {
      network->close_connection(from);
      return 0;
    }
    client_last_message_ms_ = get_time_ms();
  }
  pump_messages();
  if (d.screen_ready) {
    client_screen_coming_ = false;
    const int hit = d.hit_test();
    if (hit != -1) client_idle_ = false;
    if (hit != -1 && hit != client_last_hit_) {
      if (hook && d.valid_guio(static_cast<int16_t>(hit))) {
        int32_t action = d.guio_id(hit);
        if (!action) action = pending_action;
        if (action != 0 && action == hook_action) {
          hook(1);
          run_hook_screen();
          if (d.valid_guio(static_cast<int16_t>(hit))) d.guios[hit].action = hook_done_action;
        }
      }
      if (show_contacting) {
        fill_rect(10, 550, 80, 590, BOX_FILL, PIXEL_BLACK);
        char text[64];
        platform_text(text, sizeof text, "Contacting\nServer...");
        draw_text_in_rect(10, 550, 80, 590, 0xC, 1, PIXEL_YELLOW, text);
        present_rect(10, 550, 80, 590);
      }
      if (!d.send_widget_input(network, static_cast<int16_t>(hit))) return 0;
    }
    client_last_hit_ = hit;
  } else if (client_screen_coming_) {
    const uint32_t now = get_time_ms();
    if (now < client_last_message_ms_ || now - client_last_message_ms_ > SCREEN_ASK_AGAIN_MS) {
      if (!d.request_screen_again(network)) return 0;
      client_last_message_ms_ = now;
    }
  }
  return 1;
}

void SCREEN_MANAGER::client_end() {
  // The click watches of the last screen end with it.
  for (uint8_t type : {MSG_LEFT_CLICK_WATCH, MSG_RIGHT_CLICK_WATCH}) {
    MESSAGE_BUFFER local(16);
    local.start(type);
    local.put_i16(-1);
    mirror_display.interpret_message(network, 0, local);
  }
  // The host's screen goes with the game: a menu left open on it, or the screen itself,
  // would otherwise take clicks at the next game's loop before that host's first screen.
  mirror_display.reset(1);
  seats[0][0].display = &local_display;
}

void SCREEN_MANAGER::client_loop() {
  if (!client_start()) return;
  while (client_pass()) {
  }
  client_end();
}

// ---- Network games ----

int SCREEN_MANAGER::start_network_game(void (*join)(int16_t), void (*drop)(int16_t),
                                       const NETWORK_SETTINGS& settings) {
  join_callback = join;
  drop_callback = drop;
  stop_network_game();
  int ok = 0;
  auto* created = new NETWORK(
      &ok, [this](int16_t c) { on_connection_joined(c); }, [this](int16_t c) { on_connection_dropped(c); },
      settings);
  if (!ok) {
    delete created;
    return 0;
  }
  created->set_contacting_hook([this](int on) { show_contacting = on; });
  own_network_ = network = created;
  if (this == &screen_manager) link_screen_network(created);
  // A host needs a slot for every machine, a joining machine only the first.
  alloc_widget_caches(MACHINE_SLOTS);
  return 1;
}

void SCREEN_MANAGER::stop_network_game() {
  if (!network) return;
  close_network_game();
  NETWORK* gone = network;
  network = nullptr;
  if (this == &screen_manager) link_screen_network(nullptr);
  if (gone == own_network_) {
    delete own_network_;
    own_network_ = nullptr;
  }
}

void SCREEN_MANAGER::close_network_game() {
  if (!network) return;
  free_widget_caches();
  mirror_machine_ = -1;
  if (!hosting) return;
  hosting = 0;
  messages.start(MESSAGE_CLOSED);
  if (remote.send) remote.send(messages, 0);
  for (int16_t m = 1; m < MACHINE_SLOTS; ++m) {
    // By machine: an unowned seat searched for by owner could be this machine's own.
    while (seat_count[m] > 0) {
      const int16_t connection = seats[m][0].connection;
      drop_seat(seats[m][0].owner, m);
      if (seat_count[m] == 0) network->close_connection(connection);
    }
  }
}

int SCREEN_MANAGER::list_local_addresses(char (*out)[ADDRESS_TEXT_SIZE], int capacity) {
  return network ? network->list_local_addresses(out, capacity) : 0;
}
