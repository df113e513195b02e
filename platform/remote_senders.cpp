// The screen manager's senders of remote display messages. Each message goes to the
// front seat of the machine being served; for this machine it is carried out at once by
// the local display, through the same reader a remote machine uses.
#include <cstring>

#include "platform/failure.h"
#include "platform/remote_display.h"
#include "platform/screen_manager.h"
#include "platform/sound.h"

// One buffer serves all the senders here, and start begins a new message in it, so a message must
// be delivered before the next one is started.
MESSAGE_BUFFER screen_messages(MESSAGE_BUFFER_SIZE);
uint8_t sound_playing[16][10] = {};

namespace {

// The header gives the size of sound_playing in plain numbers; this ties them to the constants the
// range checks use.
static_assert(SOUND_SLOTS == 10 && MACHINE_SLOTS == 16);

// A sound sent to a remote machine whose slot is not known yet. Token 0 marks a free entry; slot
// points at the caller's variable and is not owned here.
struct SOUND_REQUEST {
  uint32_t token;
  int* slot;
  int16_t machine;
};
constexpr int SOUND_REQUESTS = 32;
SOUND_REQUEST sound_requests[SOUND_REQUESTS] = {};
uint32_t last_token = 0;

// Connection 0 at the front seat means the machine is this one.
bool is_local(int machine) { return screen_manager.seats[machine][0].connection == 0; }

// Delivers screen_messages to the front seat of a machine.
void deliver_to(int machine, bool carry_out_locally = true) {
  const SCREEN_SEAT& seat = screen_manager.seats[machine][0];
  if (seat.connection == 0) {
    if (carry_out_locally) screen_manager.local_display.interpret_message(nullptr, 0, screen_messages);
    return;
  }
  if (!display_send(screen_manager.network, seat.connection, screen_messages))
    report_send_failure(screen_manager.network, seat.connection, "scrman", 1201);
}

void deliver() { deliver_to(screen_manager.current_machine); }

// A widget field: into the display being built, or as a message.
template <typename Write>
void send_field(int16_t widget, uint8_t code, Write write) {
  if (widget == -1) return;
  // Each field message has the same head: type, widget in 16 bits, field code. The writer then
  // adds the value, whose width must suit what the reader expects for that code.
  screen_messages.start(MSG_GUIO_FIELD);
  screen_messages.put_i16(widget);
  screen_messages.put_u8(code);
  write(screen_messages);
  DISPLAY& building = screen_manager.served_display();
  // A screen still being built takes the change through interpret_message, as a delivered message
  // would be, and nothing goes out.
  if (building.building) {
    building.interpret_message(nullptr, 0, screen_messages);
    return;
  }
  deliver();
}

template <typename Each>
void for_machines_with_seats(Each each) {
  for (int m = 0; m < MACHINE_SLOTS; ++m)
    if (screen_manager.seat_count[m] > 0) each(m);
}

// For types that carry nothing after the type byte. Unlike a widget field, such a message is
// delivered even while a screen is being built.
void plain(uint8_t type) {
  screen_messages.start(type);
  deliver();
}

}  // namespace

void send_guio_kind(int16_t widget, uint32_t kind) {
  send_field(widget, FIELD_KIND, [&](MESSAGE_BUFFER& m) { m.put_u32(kind); });
}
// Coordinates travel as signed 16-bit numbers, so they must lie in -32768..32767.
void send_guio_rect(int16_t widget, int x0, int y0, int x1, int y1) {
  send_field(widget, FIELD_RECT, [&](MESSAGE_BUFFER& m) {
    m.put_i16(static_cast<int16_t>(x0));
    m.put_i16(static_cast<int16_t>(y0));
    m.put_i16(static_cast<int16_t>(x1));
    m.put_i16(static_cast<int16_t>(y1));
  });
}
void send_guio_style(int16_t widget, uint32_t style) {
  send_field(widget, FIELD_STYLE, [&](MESSAGE_BUFFER& m) { m.put_u32(style); });
}
void send_guio_colour_a(int16_t widget, uint16_t colour) {
  send_field(widget, FIELD_COLOUR_1, [&](MESSAGE_BUFFER& m) { m.put_u16(colour); });
}
void send_guio_colour_b(int16_t widget, uint16_t colour) {
  send_field(widget, FIELD_COLOUR_2, [&](MESSAGE_BUFFER& m) { m.put_u16(colour); });
}
void send_guio_layout(int16_t widget, int32_t layout) {
  send_field(widget, FIELD_LAYOUT, [&](MESSAGE_BUFFER& m) { m.put_u32(static_cast<uint32_t>(layout)); });
}
void send_guio_font(int16_t widget, int font) {
  send_field(widget, FIELD_FONT, [&](MESSAGE_BUFFER& m) { m.put_u8(static_cast<uint8_t>(font)); });
}
void send_guio_colour_c(int16_t widget, uint16_t colour) {
  send_field(widget, FIELD_COLOUR_3, [&](MESSAGE_BUFFER& m) { m.put_u16(colour); });
}
void send_guio_text(int16_t widget, const char* text) {
  send_field(widget, FIELD_TEXT, [&](MESSAGE_BUFFER& m) { m.put_str(text); });
}
void send_guio_action(int16_t widget, int32_t action) {
  send_field(widget, FIELD_ACTION, [&](MESSAGE_BUFFER& m) { m.put_i32(action); });
}
void send_guio_user_value(int16_t widget, uint32_t value) {
  send_field(widget, FIELD_USER_VALUE, [&](MESSAGE_BUFFER& m) { m.put_u32(value); });
}

void send_screen_done(int all, int no_local) {
  // While the served display is being built nothing is announced, not even to the other machines
  // when all is set.
  if (screen_manager.served_display().building) return;
  screen_messages.start(MSG_SCREEN_DONE);
  if (all) for_machines_with_seats([&](int m) { deliver_to(m, !no_local); });
  else deliver_to(screen_manager.current_machine, !no_local);
}

void send_progress(const char* text, int32_t current, int32_t total, int machine) {
  screen_messages.start(MSG_PROGRESS);
  screen_messages.put_i32(current);
  screen_messages.put_i32(total);
  screen_messages.put_str(text);
  if (machine == -1) {
    for_machines_with_seats([](int m) { deliver_to(m); });
  } else if (machine >= 0 && machine < MACHINE_SLOTS && (is_local(machine) || screen_manager.seat_count[machine] > 0)) {
    // The range test has to come before is_local, which indexes the seats with the number. A
    // machine whose front seat has connection 0 gets its progress even when its seat count is 0.
    deliver_to(machine);
  }
}

void send_play_sound(int* slot, int pan_code, const char* file, int loop) {
  // 255 stays in place when there is no sound system, when play gives no valid slot or when the
  // remote answer never comes.
  if (slot) *slot = 255;
  const int machine = screen_manager.current_machine;
  if (is_local(machine)) {
    if (!game_sound) return;
    const int s = game_sound->play(pan_code, file, loop);
    if (s < 0 || s >= SOUND_SLOTS) return;
    if (slot) *slot = s;
    game_sound->set_volume(s, 100);
    return;
  }
  int free_request = -1;
  for (int i = 0; i < SOUND_REQUESTS && free_request < 0; ++i)
    if (!sound_requests[i].token) free_request = i;
  // Token 0 means none, so the counter steps over it: after 0xFFFFFFFF comes 1.
  if (++last_token == 0) ++last_token;
  // With all 32 entries taken, or without a slot variable, the sound is still sent; its answer
  // then matches no entry and is ignored.
  if (free_request >= 0 && slot) sound_requests[free_request] = {last_token, slot, static_cast<int16_t>(machine)};
  screen_messages.start(MSG_PLAY_SOUND);
  screen_messages.put_u32(last_token);
  screen_messages.put_u8(static_cast<uint8_t>(pan_code));
  screen_messages.put_u8(loop ? 1 : 0);
  screen_messages.put_str(file);
  deliver();
}

// A late answer then finds no entry, so nothing is written through the old pointer. The sound
// itself is not stopped.
void forget_sound_request(int* slot) {
  for (SOUND_REQUEST& r : sound_requests)
    if (r.token && r.slot == slot) r = {0, nullptr, 0};
}

void note_sound_started(int slot, uint32_t token) {
  // Free entries hold token 0 and a null slot, so an answer with 0 must not reach the comparison.
  if (!token) return;
  for (SOUND_REQUEST& r : sound_requests) {
    // Only the machine the sound was sent to answers for it.
    if (r.token != token || r.machine != screen_manager.current_machine) continue;
    *r.slot = slot;
    if (slot >= 0 && slot < SOUND_SLOTS) sound_playing[r.machine][slot] = 1;
    r = {0, nullptr, 0};
    return;
  }
}

void note_sound_finished(int slot) {
  if (slot >= 0 && slot < SOUND_SLOTS) sound_playing[screen_manager.current_machine][slot] = 0;
}

int is_sound_playing(int slot) {
  if (slot < 0 || slot >= SOUND_SLOTS) return 0;
  const int machine = screen_manager.current_machine;
  // This machine's sound system is asked directly; for a remote machine the answer comes from
  // sound_playing, which the started and finished notes keep up.
  if (is_local(machine)) return game_sound ? game_sound->is_playing(slot) : 0;
  return sound_playing[machine][slot];
}

void send_stop_sound(int slot) {
  const int machine = screen_manager.current_machine;
  // 255 means every slot; any other number outside 0..9 is turned away before it can index
  // sound_playing.
  if (slot != 255 && (slot < 0 || slot >= SOUND_SLOTS)) return;
  if (is_local(machine)) {
    if (game_sound) slot == 255 ? game_sound->stop_all() : game_sound->stop(slot);
  } else {
    screen_messages.start(MSG_STOP_SOUND);
    screen_messages.put_u8(static_cast<uint8_t>(slot));
    deliver();
  }
  // The mark is cleared at once, without waiting for the remote machine to report the end.
  if (slot == 255) std::memset(sound_playing[machine], 0, sizeof sound_playing[machine]);
  else sound_playing[machine][slot] = 0;
}

// Unlike play and stop, a volume change for this machine also goes through the message buffer and
// the local display's reader.
void send_sound_volume(int slot, int level) {
  screen_messages.start(MSG_SOUND_VOLUME);
  screen_messages.put_u8(static_cast<uint8_t>(slot));
  screen_messages.put_i16(static_cast<int16_t>(level));
  deliver();
}

void send_print_setup() { plain(MSG_PRINT_SETUP); }
void send_print() { plain(MSG_PRINT); }
void send_print_start(int characters_per_line) {
  screen_messages.start(MSG_PRINT_START);
  screen_messages.put_i16(static_cast<int16_t>(characters_per_line));
  deliver();
}
void send_print_free() { plain(MSG_PRINT_FREE); }
void send_print_line(const char* text) {
  screen_messages.start(MSG_PRINT_LINE);
  screen_messages.put_str(text ? text : "");
  deliver();
}
void send_print_blank() { plain(MSG_PRINT_BLANK); }
void send_clear_left_click() { plain(MSG_CLEAR_LEFT_CLICK); }
void send_left_click_watch(int16_t widget) {
  screen_messages.start(MSG_LEFT_CLICK_WATCH);
  screen_messages.put_i16(widget);
  // Set while a screen is built, the watch names one of its widgets: it goes with that
  // screen, never ahead of it to a machine still showing the one before.
  DISPLAY& building = screen_manager.served_display();
  if (building.building) {
    building.interpret_message(nullptr, 0, screen_messages);
    building.click_watch_set = 1;
    return;
  }
  deliver();
}
