// Remote display messages: what the host sends to the machines that show its screens,
// what they answer, and the screen manager's senders. A message for this machine is
// built the same way and carried out at once by the local display.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/display.h"
#include "platform/message_buffer.h"

class NETWORK;

// Message types (the first byte of every message).
enum : uint8_t {
  MSG_NEW_SCREEN = 0,
  MSG_GUIO_TABLE = 1,
  MSG_AREA_TABLE = 2,
  MSG_DRAW = 3,
  MSG_CLOSED = 4,
  MSG_REQUEST = 5,
  MSG_WIDGET_INPUT = 6,
  MSG_PROGRESS = 7,
  MSG_GUIO_FIELD = 8,
  MSG_SCREEN_DONE = 9,
  MSG_PLAY_SOUND = 10,
  MSG_STOP_SOUND = 11,
  MSG_SOUND_VOLUME = 12,
  MSG_SOUND_STARTED = 13,
  MSG_SOUND_FINISHED = 14,
  MSG_LIST_SCROLLED = 15,
  MSG_FIRST_ROW = 16,
  MSG_CLEAR_LEFT_CLICK = 17,
  MSG_CLEAR_RIGHT_CLICK = 18,
  MSG_LEFT_CLICK_WATCH = 19,
  MSG_RIGHT_CLICK_WATCH = 20,
  MSG_PRINT_SETUP = 21,
  MSG_PRINT = 22,
  MSG_PRINT_START = 23,
  MSG_PRINT_FREE = 24,
  MSG_PRINT_LINE = 25,
  MSG_PRINT_BLANK = 26,
};

// The types a remote machine sends the host: requests for its screen, its input, the
// start and end of its sounds, its list scrolling. Every other type (screens, sounds,
// pictures, printing) travels from the host only, and the host carries none of them out
// for a remote machine.
constexpr bool is_remote_message_type(uint8_t type) {
  return type == MSG_REQUEST || type == MSG_WIDGET_INPUT || type == MSG_SOUND_STARTED || type == MSG_SOUND_FINISHED ||
         type == MSG_LIST_SCROLLED;
}

// Sub-codes of MSG_GUIO_FIELD.
enum : uint8_t {
  FIELD_KIND = 0,
  FIELD_RECT = 1,
  FIELD_STYLE = 2,
  FIELD_COLOUR_1 = 3,
  FIELD_COLOUR_2 = 4,
  FIELD_LAYOUT = 5,
  FIELD_FONT = 6,
  FIELD_COLOUR_3 = 7,
  FIELD_TEXT = 8,
  FIELD_ACTION = 9,
  FIELD_USER_VALUE = 10,
};

// Field mask bits of one widget in the GUIO table.
constexpr uint32_t WIRE_KIND = 0x1, WIRE_STYLE = 0x2, WIRE_BOUND = 0x4, WIRE_X0 = 0x8, WIRE_Y0 = 0x10,
                   WIRE_X1 = 0x20, WIRE_Y1 = 0x40, WIRE_COLUMN = 0x80, WIRE_ROW = 0x100, WIRE_COLOUR_1 = 0x200,
                   WIRE_COLOUR_2 = 0x400, WIRE_LAYOUT = 0x800, WIRE_FONT = 0x1000, WIRE_COLOUR_3 = 0x2000,
                   WIRE_TEXT = 0x4000, WIRE_USER_VALUE = 0x8000, WIRE_ACTION = 0x10000,
                   WIRE_USER_VALUE_2 = 0x20000, WIRE_PARENT = 0x40000, WIRE_REFERENCE = 0x80000,
                   WIRE_FROM_CACHE = 0x100000;
// The fields a reference takes from a neighbour.
constexpr uint32_t WIRE_SHARED =
    WIRE_KIND | WIRE_STYLE | WIRE_COLOUR_1 | WIRE_COLOUR_2 | WIRE_LAYOUT | WIRE_FONT | WIRE_COLOUR_3;
constexpr int WIRE_REFERENCE_REACH = 9;

// The seam to the transport: hands one whole message to a connection, 1 when it went.
// None (the default) means no remote machine can be reached; the local machine never
// uses it.
using DISPLAY_SEND = int (*)(NETWORK* network, int16_t connection, const uint8_t* data, int32_t length);
extern DISPLAY_SEND display_send_hook;
// Sends the message written in the buffer; a message that lost a field while it was
// written is refused. Gives the bytes sent, or 0.
int32_t display_send(NETWORK* network, int16_t connection, MESSAGE_BUFFER& message);
// A send that failed. On a remote machine the host is gone, and the box says so. On the
// host a remote machine is gone: the transport has dropped its seats and the game plays
// on, with a line in the log rather than a box in the middle of everyone's game.
void report_send_failure(const NETWORK* network, int16_t connection, const char* source, int line);

// On a remote machine: the connection of the last screen part; replies go there.
extern int16_t host_connection;
// Every message the screen manager writes (and, on the host, reads).
extern MESSAGE_BUFFER screen_messages;

// Rewrites a file name that came in a message into the receiver's own folders (pictures
// or sounds; "data" as a fallback): the text after the folder word is taken, or the
// whole name. A name that would lead out of the folder (absolute, with a drive or with
// "..") is refused: 0 and out empty. The empty name and "\" (the default picture) stay.
int map_data_path(const char* path, int is_picture, char* out, std::size_t capacity);

// The print job that messages 23 to 26 collect on the receiving display.
struct PRINT_JOB {
  char** lines;  // null entries are page breaks
  int32_t count;
  int32_t capacity;
  int16_t characters_per_line;
};
constexpr int32_t PRINT_JOB_MAX_LINES = 100000;
void free_print_job(DISPLAY& display);

// ---- The screen manager's senders: to the front seat of the machine being served ----

// Widget field changes (nothing for widget -1). While the destination's display is being
// built, the change is made on that display instead of being sent.
void send_guio_kind(int16_t widget, uint32_t kind);
void send_guio_rect(int16_t widget, int x0, int y0, int x1, int y1);
void send_guio_style(int16_t widget, uint32_t style);
void send_guio_colour_a(int16_t widget, uint16_t colour);
void send_guio_colour_b(int16_t widget, uint16_t colour);
void send_guio_layout(int16_t widget, int32_t layout);
void send_guio_font(int16_t widget, int font);
void send_guio_colour_c(int16_t widget, uint16_t colour);
void send_guio_text(int16_t widget, const char* text);
void send_guio_action(int16_t widget, int32_t action);
void send_guio_user_value(int16_t widget, uint32_t value);

void send_screen_done(int all, int no_local);
// machine -1: every machine with seats.
void send_progress(const char* text, int32_t current, int32_t total, int machine);

// Sounds: the slot variable gets 255 at once and the slot once it is known (at once on
// this machine, when the remote machine answers otherwise; an answer counts only from
// the machine being served, the one the sound went to). The variable must outlive the
// answer; forget_sound_request drops a pending one.
void send_play_sound(int* slot, int pan_code, const char* file, int loop);
void forget_sound_request(int* slot);
void note_sound_started(int slot, uint32_t token);
void note_sound_finished(int slot);
int is_sound_playing(int slot);
void send_stop_sound(int slot);
void send_sound_volume(int slot, int level);
// What the host knows is playing on each machine.
extern uint8_t sound_playing[16][10];

void send_print_setup();
void send_print();
void send_print_start(int characters_per_line);
void send_print_free();
void send_print_line(const char* text);
void send_print_blank();
void send_clear_left_click();
void send_left_click_watch(int16_t widget);

// The host's widgets of the screen last sent to the machine, from its widget cache, in
// place of the display's: a machine's input is taken against what that machine was sent.
// Without a cache for it the display keeps no widgets (its input is refused) and 0 is given.
int take_cached_widgets(DISPLAY& display, int machine);

// Puts the screen manager and the display messages on the network (null: off it again):
// the send hook, the monitor's link and the way to the host.
void link_screen_network(NETWORK* network);
