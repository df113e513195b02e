// The screen manager: every screen of the game is an open call plus four callbacks,
// pushed into the history of the seat being served. 16 machine slots (0 = this machine)
// with up to 16 seats each, one per human manager at that machine; position 0 is the
// seat on screen. The monitor draws the screens, feeds them input and carries out the
// result codes their event callbacks return.
#pragma once
#include <cstdint>

#include "platform/display.h"
#include "platform/message_buffer.h"
#include "platform/network.h"

class HUMAN_MANAGER_RECORD;

constexpr int MACHINE_SLOTS = 16;
constexpr int SEATS_PER_MACHINE = 16;
constexpr int SCREEN_BACKGROUND_SIZE = 260;
constexpr int SCREEN_PARAM_COUNT = 60;
constexpr int SCREEN_HISTORY_LIMIT = 100;  // a history holds at most one more than this
constexpr int SOUND_SLOTS_REMOTE = 10;
// A remote machine whose messages the host refuses this many times running is dropped.
constexpr int REFUSED_MESSAGE_LIMIT = 5;

// Result codes of event callbacks; any other value means handled.
constexpr int SCREEN_HOME = -1;
constexpr int SCREEN_BACK = -2;
constexpr int SCREEN_FORWARD = -3;
constexpr int SCREEN_REDRAW = -4;
constexpr int SCREEN_CONTINUE = -5;
constexpr int SCREEN_DONE_IDLE = -6;
constexpr int SCREEN_EXIT = -7;
constexpr int SCREEN_DONE_MACHINE = -8;
constexpr int SCREEN_CLOSE_STACKED = -9;
constexpr int SCREEN_CLOSE_STACK = -10;
constexpr int SCREEN_REDRAW_AGAIN = -11;
constexpr int SCREEN_DISCONNECT = -12;
constexpr int SCREEN_CONTINUE_ALL = -13;

// The owner of a seat: the human manager who sits there, compared for equality only;
// null means none.
using SCREEN_OWNER = const HUMAN_MANAGER_RECORD*;

using ScreenDraw = void (*)();
using ScreenLeave = void (*)();
using ScreenEvent = int (*)(int hit);
using ScreenRelease = void (*)();
struct SCREEN_ENTRY;
// Told when the screen manager frees the entry, however it goes (closed, dropped from the
// forward history or past the history's limit, or the whole history freed), so that what
// the entry's slots name goes with it. Never called at program exit.
using ScreenFreed = void (*)(SCREEN_ENTRY* entry);

// A numbered parameter: a 32-bit value (an integer, a record index or an id, never a
// pointer: parameters of remote seats come back as they went), or a text copy the entry
// owns.
struct SCREEN_PARAM {
  int32_t value = 0;
  char* text = nullptr;  // owned
};

// One open screen.
struct SCREEN_ENTRY {
  ScreenDraw draw = nullptr;
  ScreenLeave leave = nullptr;
  ScreenEvent event = nullptr;
  ScreenRelease release = nullptr;  // frees the working object of a stacked editing screen
  ScreenFreed freed = nullptr;
  int32_t stacked = 0;
  SCREEN_PARAM params[SCREEN_PARAM_COUNT];
  SCREEN_ENTRY* prev = nullptr;
  SCREEN_ENTRY* next = nullptr;
  char background[SCREEN_BACKGROUND_SIZE] = "\\";  // "\" until one is chosen; "" keeps the screen
};

struct SCREEN_SEAT {
  int16_t connection = 0;  // 0 = this machine
  SCREEN_OWNER owner = nullptr;
  SCREEN_ENTRY* first = nullptr;
  SCREEN_ENTRY* last = nullptr;
  SCREEN_ENTRY* current = nullptr;
  int16_t stacked_count = 0;
  int16_t entry_count = 0;
  int32_t redraw = 0;    // draw (and send) the current entry; at the monitor's start: take part
  int32_t waiting = 0;   // sits out this run of the monitor: no input
  int32_t inactive = 0;  // has finished its turn
  int16_t scroll_area = -1;  // last scroll position reported by a remote machine, -1 = none
  int32_t scroll_row = 0;
  DISPLAY* display = nullptr;  // local_display for connection 0, else mirror_display
  int32_t turn_start = -1;     // seconds; -1 = not timed
  uint32_t serial = 0;         // names this seat while it moves between positions
};

// The screen a seat without owner and history gets in place of any other.
struct DEFAULT_SCREEN {
  ScreenDraw draw = nullptr;
  ScreenEvent event = nullptr;
  int32_t stacked = 0;
  ScreenLeave leave = nullptr;
  ScreenRelease release = nullptr;
  const int32_t* values = nullptr;
  int16_t count = 0;
};

// What the monitor needs of the remote display messages for seats on other machines.
// Until the network step fills them, remote seats are drawn into the mirror display
// and nothing goes out.
struct REMOTE_DISPLAY_LINK {
  // Sends the display whole to a connection; 0 when the send failed.
  int (*send_full_screen)(DISPLAY& display, int16_t connection) = nullptr;
  // Carries out one message from a connection (read from its start); the widget it
  // reports for widget input, else -1.
  int (*interpret_message)(DISPLAY& display, MESSAGE_BUFFER& message, int16_t connection) = nullptr;
  // Sends a message already built in `messages` to a connection; 0 when it failed.
  int (*send)(MESSAGE_BUFFER& message, int16_t connection) = nullptr;
  // One message from the network into `messages`, its connection in `from`; 0 when none.
  int (*poll)(MESSAGE_BUFFER& message, int16_t* from) = nullptr;
};

// Message types the monitor itself knows.
constexpr uint8_t MESSAGE_CLOSED = 4;
constexpr uint8_t MESSAGE_REQUEST = 5;
constexpr uint8_t MESSAGE_WIDGET_INPUT = 6;
constexpr uint8_t MESSAGE_PROGRESS = 7;
constexpr uint8_t MESSAGE_SCREEN_DONE = 9;

class SCREEN_MANAGER {
 public:
  SCREEN_MANAGER();
  ~SCREEN_MANAGER();
  SCREEN_MANAGER(const SCREEN_MANAGER&) = delete;
  SCREEN_MANAGER& operator=(const SCREEN_MANAGER&) = delete;

  SCREEN_SEAT seats[MACHINE_SLOTS][SEATS_PER_MACHINE];
  DEFAULT_SCREEN default_screen;
  void (*hook)(int from_client) = nullptr;  // the menu bar's screen-wide command
  int32_t hook_action = 0;
  int32_t hook_done_action = 0;
  SCREEN_OWNER pending_front_owner = nullptr;  // brought to the front after the next continue
  MESSAGE_BUFFER messages{MESSAGE_BUFFER_SIZE};
  int16_t seat_count[MACHINE_SLOTS];
  int16_t current_machine = 0;
  int16_t joined_machine = -1;  // received a seat through a join; served once next
  int16_t last_sender = 0;
  int32_t hosting = 0;
  int32_t resuming = 0;  // set while an event callback is called again after closes above it
  int32_t show_contacting = 0;
  int32_t monitor_running = 0;
  NETWORK* network = nullptr;
  REMOTE_DISPLAY_LINK remote;
  DISPLAY local_display{0};
  DISPLAY mirror_display{1};
  void (*tick_callback)() = nullptr;  // once after every handled event of the monitor
  // Told after a remote seat's screen went whole to its machine, with the display it was
  // built in (a headless host keeps copies of what it served).
  void (*served_callback)(DISPLAY& display, int16_t connection) = nullptr;
  int32_t sound_playing[MACHINE_SLOTS][SOUND_SLOTS_REMOTE];
  int32_t backgrounds_off = 0;
  int16_t pending_action = 0;  // taken when a reported widget carries no action value
  // Set to have the next event callback close its screen before it acts on anything.
  int32_t pending_close = 0;
  int32_t screen_words[2];
  void (*join_callback)(int16_t connection) = nullptr;
  void (*drop_callback)(int16_t connection) = nullptr;
  // Hands a message to the host connection; none until the network is up.
  int (*send_to_host)(MESSAGE_BUFFER& message) = nullptr;
  // The owner of the seat whose screen is being drawn; null outside a draw.
  SCREEN_OWNER drawing_owner = nullptr;

  // Back to the state of construction: every history freed without callbacks, every
  // hook and link cleared (a new game, or a test starting over).
  void reset();

  SCREEN_SEAT& front_seat() { return seats[current_machine][0]; }
  // The display of the machine being served.
  DISPLAY& served_display();

  // ---- History and parameters, on the front seat of current_machine ----
  int open_screen(ScreenDraw draw, ScreenEvent event, int stacked = 0, ScreenLeave leave = nullptr,
                  ScreenRelease release = nullptr);
  int open_screen_for_all(SCREEN_OWNER owner, ScreenDraw draw, ScreenEvent event, int stacked = 0,
                          ScreenLeave leave = nullptr, ScreenRelease release = nullptr);
  void set_default_screen(ScreenDraw draw, ScreenEvent event, int stacked, ScreenLeave leave,
                          ScreenRelease release, const int32_t* values, int16_t count);
  int32_t get_param(int slot);
  void set_param(int slot, int32_t value);
  // Stores a copy of the text (none: no text, not owned).
  void set_param_text(int slot, const char* text);
  // The slot's text copy, or null.
  const char* get_param_text(int slot);
  void set_param_for_all(SCREEN_OWNER owner, int slot, int32_t value);
  int is_at_history_end();
  int is_at_history_start(int plain);
  int is_current_stacked();
  int has_release_callback();
  // The current entry's background name, "" without an entry.
  const char* get_background_name();
  void set_background_name(const char* name);
  void free_history();
  int close_seat_screens();
  void close_all_histories();
  // The human managers the owners name are gone (the game was destroyed): no seat, and no
  // seat waiting to come to the front, has an owner any more.
  void forget_owners();
  int count_seats_still_playing();
  int count_all_stacked();
  int count_all_seats();

  // ---- Seats and owners ----
  void add_seat(void (*join)(int16_t), void (*drop)(int16_t), SCREEN_OWNER owner);
  void drop_seat(SCREEN_OWNER owner, int16_t machine);
  int swap_seat_owners(SCREEN_OWNER a, SCREEN_OWNER b);
  void bring_seat_to_front(SCREEN_OWNER owner);
  void get_machine_owners(SCREEN_OWNER* owners, int16_t* count, int machine);
  int find_machine_of_owner(SCREEN_OWNER owner);
  int is_owner_waiting(SCREEN_OWNER owner);
  int is_owner_inactive(SCREEN_OWNER owner);
  void set_owner_inactive(SCREEN_OWNER owner, int flag);
  int is_connection_finished(int16_t connection);
  int count_idle_machine_slots();
  // A new seat at the machine on the connection (0 = this machine). The network's join
  // callback once the network step is in; add_seat uses it now.
  // Gives the machine that got the seat, -1 when the join was ignored.
  int on_connection_joined(int16_t connection);
  // Every seat of the machines on the connection goes; only while hosting.
  void on_connection_dropped(int16_t connection);

  // ---- Network games ----
  // Replaces any network by a new one whose joins and drops come to this manager and
  // puts the screens on it; 1 when the transport started. Game flow then hosts or joins
  // through network->host_or_join.
  int start_network_game(void (*join)(int16_t), void (*drop)(int16_t),
                         const NETWORK_SETTINGS& settings = NETWORK_SETTINGS());
  void stop_network_game();
  // The host tells every machine the game is closed and drops their seats.
  void close_network_game();
  // This machine's interface addresses, so that others can join by address.
  int list_local_addresses(char (*out)[ADDRESS_TEXT_SIZE], int capacity);

  // ---- The loop ----
  // Runs the screens until every machine's front seat has finished, or -7; 1 when the
  // last result was -5.
  int monitor();
  // A remote machine's loop: carries out the host's messages on the mirror display and
  // sends back the widget its user used, until the host closes the game or a send to the
  // host fails.
  void client_loop();
  // The client loop in steps: start, passes while they give 1, then the end.
  int client_start();
  int client_pass();
  void client_end();

  // ---- Scroll positions ----
  // A list reports where it scrolled to; only a remote machine in its client loop
  // passes it on to the host.
  void send_scroll_report(int16_t area, int32_t row);
  void set_scroll_report(int16_t area, int32_t row);
  int get_first_visible_row(int16_t area);

 private:
  SCREEN_ENTRY* require_current(int line);
  void free_entry(SCREEN_SEAT& seat, SCREEN_ENTRY* entry);
  void free_seat_history(SCREEN_SEAT& seat);
  // Every entry's release, then the current entry's leave; the display is emptied.
  void release_and_leave(SCREEN_SEAT& seat);
  // The network step fills the link while a NETWORK exists.
  bool networked() const { return remote.poll != nullptr; }
  // Makes `entry` current; the old current's leave runs only when that changes.
  void change_current(SCREEN_SEAT& seat, SCREEN_ENTRY* entry);
  // The first blocking stacked entry from the end, or null.
  SCREEN_ENTRY* find_blocking(SCREEN_SEAT& seat, bool every_stacked_blocks);
  void new_seat(SCREEN_SEAT& seat, int16_t connection);
  // Serves op on every seat of every machine whose owner matches (null: all).
  template <typename F>
  void for_all_seats(SCREEN_OWNER owner, F op);
  SCREEN_SEAT* find_owner_seat(SCREEN_OWNER owner);
  int send_closed(int16_t connection);
  // The network start_network_game made; a network set from outside is not ours to free.
  NETWORK* own_network_ = nullptr;
  int16_t mirror_machine_ = -1;   // whose screen the mirror display holds
  int16_t lost_connection_ = 0;   // being dropped after its loss
  int16_t refused_in_a_row_[NETWORK_CONNECTIONS + 1] = {};  // by connection

  // The monitor's steps.
  void monitor_entry(int32_t start);
  void take_early_messages();
  // Carries out a message that came from a seat not taking input now (input is dropped).
  void carry_out_passive(int machine);
  // Carries out the message from last_sender on the display of its machine: only the
  // types a remote machine may send. A refused message goes to the log, never to a box;
  // a machine that keeps sending them is dropped. The widget reported, or -1.
  int carry_out_remote(int machine);
  void drop_refusing_connection(int16_t connection);
  int find_machine_of_connection(int16_t connection);
  bool seat_still_there(int machine, uint32_t serial);
  void redraw_pass();
  int act_on_result(int machine, uint32_t serial, int result, int hit);
  int close_stacked(int machine, uint32_t serial, bool whole_block);
  int continue_turn(int machine, int result);
  void monitor_exit();
  bool all_done();

  // Runs the hook's stacked screen on this machine (the client loop's menu command).
  void run_hook_screen();

  int client_last_hit_ = -1;
  bool client_screen_coming_ = false;
  bool client_idle_ = false;  // the last client pass had no message and no input
  uint32_t client_last_message_ms_ = 0;
  uint32_t next_serial_ = 1;
  int rotation_ = 0;
};

extern SCREEN_MANAGER screen_manager;

// The window's answers once the screen manager exists: activation and repainting redraw
// seat 0's display (once the game is initialised) and clear both buttons; the close box
// only shows the "Exit" message.
void screen_manager_repaint();
void install_screen_window_handlers();
