// kv0001: the game. It starts as one copy in its install folder, reads its configuration,
// opens the window and the sound, shows the splash and opens the main menu; once the menu
// has made a game (new, quick-started, restored or joined) the day loop runs it.
//
//   -windowed              a window instead of full screen
//   -nosound               no sound
//   -load <file>           restores a ".sav" or quick-starts a ".qst" at once
//   -seed <n>              the game's seed and number
//   -nonetwork             no network play
//   -testcard              the test card of every drawing primitive
//   -screenshot <file>     writes the screen as a PNG after the first draw (headless runs
//                          also write <file>_<step>.png at every step of their script, and
//                          <file>_splash<n>.png while each splash picture is held)
//   -host <name>           the LAN tests' host: serves a few sample screens to the machines
//                          that join (a headless host until a terminate signal)
//   -join <address|name>   joins such a host and shows its screens until it closes
//
// A headless run of the menu follows a script: the first-run settings are accepted, the
// Hall of Fame is opened and left, and the game is exited from the menu bar.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "game/day_loop.h"
#include "game/game_flow.h"
#include "game/menubar.h"
#include "game/settings_screens.h"
#include "game/setup.h"
#include "game/startup.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/game_box.h"
#include "platform/network.h"
#include "platform/png_writer.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "platform/window.h"
#include "text/format.h"
#include "tools/testcard/cards.h"

namespace {

// ---- The sample squad ----

struct SAMPLE_PLAYER {
  const char* name;
  const char* position;
  int age;
  int ability;
};
constexpr SAMPLE_PLAYER SQUAD[] = {
    {"Tom Ashcombe", "GK", 29, 142},   {"Rory Penhallow", "GK", 21, 96},  {"Dale Whitcombe", "D RC", 27, 131},
    {"Kit Brannagh", "D C", 31, 138},  {"Ned Oakhurst", "D LC", 24, 120}, {"Sol Marridge", "D R", 22, 109},
    {"Ivo Castlane", "D L", 26, 117},  {"Jem Holloway", "DM C", 30, 135}, {"Ash Trevenna", "M C", 25, 144},
    {"Luca Bramwell", "M RC", 23, 128}, {"Finn Ardley", "M L", 28, 126},  {"Cal Rushmere", "AM RLC", 20, 118},
    {"Otto Fenwick", "AM C", 33, 124}, {"Reece Dunmore", "F C", 27, 151}, {"Milo Quarrie", "F RC", 19, 102},
    {"Ben Stallard", "F C", 24, 133},  {"Hal Corrigan", "M R", 22, 111},  {"Ewan Pellow", "D C", 18, 88},
};
constexpr int SQUAD_SIZE = int(sizeof SQUAD / sizeof SQUAD[0]);

// Widget actions of the sample screens.
constexpr int32_t ACTION_ROW = 100;  // + row
constexpr int32_t ACTION_DETAILS = 1;
constexpr int32_t ACTION_OPTIONS = 2;
constexpr int32_t ACTION_CONTINUE = 3;
constexpr int32_t ACTION_EXIT = 4;
constexpr int32_t ACTION_TOGGLE_BACKGROUNDS = 5;
constexpr int32_t ACTION_KEEP = 6;
constexpr int32_t ACTION_CLOSE = 7;

int g_day = 1;
bool g_exit = false;
bool g_backgrounds = true;
bool* g_editing = nullptr;  // the pop-up's working copy, freed by its release callback

DISPLAY& display() { return screen_manager.served_display(); }

void label(int x0, int y0, int x1, int y1, const char* text, int font, uint16_t colour, int layout = TEXT_LEFT) {
  display().add_guio(GUIO_LABEL, x0, y0, x1, y1, 0, 0, 0, 0, 0, layout, font, colour, text, 0, 0, 0, -1);
}

void button(int x0, int y0, int x1, int y1, const char* text, int32_t action, bool lit = true) {
  display().add_guio(GUIO_CLICKABLE, x0, y0, x1, y1, 0, 0, BOX_FILL | BOX_FRAME, lit ? PIXEL_GREY : PIXEL_DARK_GREY,
                     PIXEL_GREEN, 12, 3, lit ? PIXEL_BLACK : PIXEL_LIGHT_GREY, text, 0, action, 0, -1);
}

void heading(const char* title) {
  screen_manager.set_background_name(make_path("QM_DATA", "stands.rgn"));
  display().add_guio(GUIO_LABEL, 20, 20, 780, 60, 0, 0, BOX_SHADE, 0, 0, TEXT_LEFT, 4, PIXEL_YELLOW, title, 0, 0, 0,
                     -1);
  char day[40];
  format_text(day, sizeof day, "Day <%d - Day Number>", g_day);
  label(600, 20, 770, 60, day, 3, PIXEL_WHITE, TEXT_RIGHT);
}

// Back and Next, lit when there is somewhere to go.
void foot_buttons() {
  char back[20], next[20];
  format_text(back, sizeof back, "Back");
  format_text(next, sizeof next, "Next");
  button(20, 555, 110, 590, back, SCREEN_BACK, !screen_manager.is_at_history_start(0));
  button(690, 555, 780, 590, next, SCREEN_FORWARD, !screen_manager.is_at_history_end());
}

int common_event(int32_t action) {
  const bool remote_seat = screen_manager.front_seat().connection != 0;
  // Escape at this machine leaves the game, as Exit Game does: the day loop ends too.
  if (!remote_seat && last_key == VK_ESCAPE) g_exit = true;
  if (g_exit) return SCREEN_EXIT;
  // A remote manager who leaves ends his own machine's part, not the game.
  if (remote_seat && action == ACTION_EXIT) return SCREEN_DISCONNECT;
  switch (action) {
    case SCREEN_BACK:
    case SCREEN_FORWARD:
      return action;
    case ACTION_CONTINUE:
      return SCREEN_CONTINUE;
    case ACTION_EXIT:
      g_exit = true;
      return SCREEN_EXIT;
  }
  return 0;
}

void draw_player();
int player_event(int hit);
void draw_options();
int options_event(int hit);
void release_options() {
  delete g_editing;
  g_editing = nullptr;
}

// The squad: a scrolling list; a row picks the player (parameter 0).
void draw_squad() {
  char title[60];
  format_text(title, sizeof title, "First Team Squad");
  heading(title);
  static const uint8_t weights[] = {5, 3, 1, 1};
  char head[4][20];
  format_text(head[0], sizeof head[0], "Name");
  format_text(head[1], sizeof head[1], "Position");
  format_text(head[2], sizeof head[2], "Age");
  format_text(head[3], sizeof head[3], "Ability");
  // The header lines up with the list's cells, left of its scroll bar.
  const int16_t header =
      display().add_area(40, 80, 520 - SCROLL_BAR_ROOM, 104, 4, weights, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  for (int c = 0; c < 4; ++c)
    display().add_guio(GUIO_LABEL, 0, 0, 0, 0, c, 0, BOX_FILL, PIXEL_DARK_GREEN, 0, c ? 12 : TEXT_LEFT, 2,
                       PIXEL_PALE_YELLOW, head[c], 0, 0, 0, header);
  const int16_t list = display().add_area(40, 106, 520, 520, 4, weights, 14, nullptr, BOX_SHADE, 0, -1);
  const int selected = screen_manager.get_param(0) - 1;  // 0 = none
  for (int r = 0; r < SQUAD_SIZE; ++r) {
    const uint16_t box = r == selected ? PIXEL_TEAL : (r % 2 ? PIXEL_NAVY : PIXEL_DARK_NAVY);
    char age[8], ability[8];
    std::snprintf(age, sizeof age, "%d", SQUAD[r].age);
    std::snprintf(ability, sizeof ability, "%d", SQUAD[r].ability);
    const char* cells[] = {SQUAD[r].name, SQUAD[r].position, age, ability};
    for (int c = 0; c < 4; ++c)
      display().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, c, r, BOX_FILL, box, PIXEL_TEAL, c ? 12 : TEXT_LEFT, 1,
                         PIXEL_WHITE, cells[c], 0, ACTION_ROW + r, r, list);
  }

  char text[80];
  if (selected >= 0) {
    format_text(text, sizeof text, "Selected: <%s - Player Name>", SQUAD[selected].name);
  } else {
    format_text(text, sizeof text, "Pick a player from the list");
  }
  label(550, 90, 780, 120, text, 2, PIXEL_WHITE);
  format_text(text, sizeof text, "Player Details");
  button(550, 130, 780, 165, text, ACTION_DETAILS, selected >= 0);
  format_text(text, sizeof text, "Options...");
  button(550, 180, 780, 215, text, ACTION_OPTIONS);
  format_text(text, sizeof text, "Continue");
  button(550, 420, 780, 455, text, ACTION_CONTINUE);
  format_text(text, sizeof text, "Exit Game");
  button(550, 470, 780, 505, text, ACTION_EXIT);
  foot_buttons();
}

int squad_event(int hit) {
  const int32_t action = display().guio_id(hit);
  if (action >= ACTION_ROW && action < ACTION_ROW + SQUAD_SIZE) {
    screen_manager.set_param(0, action - ACTION_ROW + 1);
    return SCREEN_REDRAW;
  }
  if (action == ACTION_DETAILS) {
    const int32_t row = screen_manager.get_param(0) - 1;
    if (row < 0) return 0;
    screen_manager.open_screen(draw_player, player_event);
    screen_manager.set_param(0, row);
    return 0;
  }
  if (action == ACTION_OPTIONS) {
    if (screen_manager.open_screen(draw_options, options_event, 1, nullptr, release_options)) {
      delete g_editing;
      g_editing = new bool(g_backgrounds);
    }
    return 0;
  }
  return common_event(action);
}

// A player's page: parameter 0 is his row in the squad.
void draw_player() {
  const int row = screen_manager.get_param(0);
  const SAMPLE_PLAYER& p = SQUAD[row >= 0 && row < SQUAD_SIZE ? row : 0];
  heading(p.name);
  display().add_guio(GUIO_LABEL, 40, 90, 520, 330, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_DARK_NAVY, 0, 0, 1, 0, "", 0, 0,
                     0, -1);
  char text[80];
  format_text(text, sizeof text, "Position: <%s - Position>", p.position);
  label(60, 110, 500, 140, text, 3, PIXEL_WHITE);
  format_text(text, sizeof text, "Age: <%d - Age in Years>", p.age);
  label(60, 150, 500, 180, text, 3, PIXEL_WHITE);
  format_text(text, sizeof text, "Ability: <%d - Ability>", p.ability);
  label(60, 190, 500, 220, text, 3, PIXEL_WHITE);
  // The ability as a bar out of 200.
  display().add_guio(GUIO_LABEL, 60, 240, 500, 270, 0, 0, BOX_FRAME | BOX_PRESSED, PIXEL_GREY, 0, 0, 1, 0, "", 0, 0,
                     0, -1);
  display().add_guio(GUIO_LABEL, 64, 244, 64 + p.ability * 432 / 200, 266, 0, 0, BOX_FILL, PIXEL_GREEN, 0, 0, 1, 0,
                     "", 0, 0, 0, -1);
  format_text(text, sizeof text, "Exit Game");
  button(550, 470, 780, 505, text, ACTION_EXIT);
  foot_buttons();
}

int player_event(int hit) { return common_event(display().guio_id(hit)); }

// The stacked options pop-up; its working copy is dropped unless kept.
void draw_options() {
  // The screen beneath stays, shaded.
  screen_manager.set_background_name("");
  char text[80];
  display().add_guio(GUIO_LABEL, 0, 0, 799, 599, 0, 0, BOX_SHADE, 0, 0, 0, 1, 0, "", 0, 0, 0, -1);
  display().add_guio(GUIO_LABEL, 200, 150, 600, 420, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_DARK_GREEN, 0, 0, 1, 0, "", 0,
                     0, 0, -1);
  format_text(text, sizeof text, "Options");
  label(220, 165, 580, 200, text, 4, PIXEL_YELLOW, 12);
  const bool on = g_editing ? *g_editing : g_backgrounds;
  format_text(text, sizeof text, on ? "Background pictures: On" : "Background pictures: Off");
  button(240, 230, 560, 265, text, ACTION_TOGGLE_BACKGROUNDS);
  format_text(text, sizeof text, "Keep");
  button(240, 350, 390, 385, text, ACTION_KEEP);
  format_text(text, sizeof text, "Close");
  button(410, 350, 560, 385, text, ACTION_CLOSE);
}

int options_event(int hit) {
  if (last_key == VK_ESCAPE) g_exit = true;
  if (g_exit) return SCREEN_EXIT;
  switch (display().guio_id(hit)) {
    case ACTION_TOGGLE_BACKGROUNDS:
      if (g_editing) *g_editing = !*g_editing;
      return SCREEN_REDRAW;
    case ACTION_KEEP:
      if (g_editing) g_backgrounds = *g_editing;
      screen_manager.backgrounds_off = g_backgrounds ? 0 : 1;
      release_options();
      return SCREEN_CLOSE_STACKED;
    case ACTION_CLOSE:
      release_options();
      return SCREEN_CLOSE_STACKED;
  }
  return 0;
}

// ---- Headless runs: a script of clicks, then Exit (or Escape with -escape) ----

struct SCRIPT_STEP {
  int32_t action;  // the widget clicked
  const char* what;
};
constexpr SCRIPT_STEP LEAVE_BY_ESCAPE = {0, "leave with Escape"};
constexpr SCRIPT_STEP SCRIPT[] = {
    {ACTION_ROW + 3, "pick a player"},  {ACTION_DETAILS, "open his page"}, {SCREEN_BACK, "back to the squad"},
    {SCREEN_FORWARD, "forward to him"}, {SCREEN_BACK, "back again"},       {ACTION_OPTIONS, "open the options"},
    {ACTION_TOGGLE_BACKGROUNDS, "switch the pictures off"}, {ACTION_KEEP, "keep it"},
    {ACTION_CONTINUE, "a new day"},     {ACTION_EXIT, "exit"},
};
constexpr int SCRIPT_STEPS = int(sizeof SCRIPT / sizeof SCRIPT[0]);

std::string g_screenshot;
int g_ticks = 0;
int g_failed = 0;

void write_shot(const std::string& path) {
  if (!write_screen_png(path.c_str())) std::fprintf(stderr, "kv0001: cannot write %s\n", path.c_str());
}

// The screenshot's name with "_<suffix>" before its ".png".
std::string shot_path(const std::string& suffix) {
  std::string base = g_screenshot;
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".png") == 0) base.resize(base.size() - 4);
  return base + "_" + suffix + ".png";
}

std::string step_shot(int step) { return shot_path(std::to_string(step)); }

void splash_shot(int picture) { write_shot(shot_path("splash" + std::to_string(picture))); }

// One pass per tick: each step shows its screen, presses its widget, lets go, and waits
// for the screen that follows.
void headless_tick() {
  const int tick = g_ticks++;
  headless::advance_clock(20);
  if (tick == 0 && !g_screenshot.empty()) write_shot(g_screenshot);
  const int step = tick / 3, phase = tick % 3;
  if (step >= SCRIPT_STEPS) {
    if (!g_exit) std::fprintf(stderr, "kv0001: the script ended without leaving the game\n");
    g_failed = !g_exit;
    g_exit = true;
    return;
  }
  DISPLAY& d = screen_manager.local_display;
  const bool last = step == SCRIPT_STEPS - 1;
  const SCRIPT_STEP& now = last && command_line_has("-escape") ? LEAVE_BY_ESCAPE : SCRIPT[step];
  if (phase == 0) {
    if (!g_screenshot.empty()) write_shot(step_shot(step));
    if (now.action == 0) {
      headless::push_event({WindowEventKind::key_down, 0, 0, VK_ESCAPE});
      return;
    }
    for (int i = 0; i < d.guio_count; ++i) {
      const GUIO& g = d.guios[i];
      if (g.action != now.action || !(g.kind & GUIO_CLICKABLE)) continue;
      const int x = (g.x0 + g.x1) / 2, y = (g.y0 + g.y1) / 2;
      headless::mouse_move(x, y);
      headless::push_event({WindowEventKind::left_down, x, y, 0});
      return;
    }
    std::fprintf(stderr, "kv0001: no widget to %s\n", now.what);
    g_failed = 1;
    g_exit = true;
  } else if (phase == 1) {
    headless::push_event({WindowEventKind::left_up, mouse_x, mouse_y, 0});
  }
}

// The main menu's script: each step waits (a few passes at most) for its widget, presses
// it and lets go. An optional step whose widget never comes is passed over.
struct MENU_STEP {
  int32_t action;
  const char* what;
  bool optional;
};
constexpr int32_t DIALOG_YES_BUTTON = 2;  // the message dialog's Yes
constexpr MENU_STEP MENU_SCRIPT[] = {
    {SETTINGS_OK, "accept the first-run settings", true},
    {SETUP_HALL_OF_FAME, "open the hall of fame", false},
    {SCREEN_BACK, "back to the main menu", false},
    {MENU_EXIT, "exit the game", false},
    {DIALOG_YES_BUTTON, "agree to exit", false},
};
constexpr int MENU_SCRIPT_STEPS = int(sizeof MENU_SCRIPT / sizeof MENU_SCRIPT[0]);
constexpr int MENU_STEP_WAIT = 20;  // passes a step waits for its widget
int g_menu_step = 0, g_menu_wait = 0;
bool g_menu_pressed = false;

const GUIO* find_clickable(int32_t action) {
  DISPLAY& d = screen_manager.local_display;
  for (int i = 0; i < d.guio_count; ++i) {
    const GUIO& g = d.guios[i];
    if (g.action == action && (g.kind & GUIO_CLICKABLE) && g.x1 > g.x0) return &g;
  }
  return nullptr;
}

void menu_tick() {
  const int tick = g_ticks++;
  headless::advance_clock(20);
  if (tick == 0 && !g_screenshot.empty()) write_shot(g_screenshot);
  if (g_menu_pressed) {
    g_menu_pressed = false;
    headless::push_event({WindowEventKind::left_up, mouse_x, mouse_y, 0});
    return;
  }
  if (g_menu_step >= MENU_SCRIPT_STEPS) {
    std::fprintf(stderr, "kv0001: the script ended without leaving the game\n");
    shutdown_game();
    std::exit(1);
  }
  const MENU_STEP& now = MENU_SCRIPT[g_menu_step];
  const GUIO* g = find_clickable(now.action);
  if (!g) {
    if (++g_menu_wait <= MENU_STEP_WAIT) {
      headless::push_event({WindowEventKind::mouse_move, 1, 1, 0});
      return;
    }
    if (!now.optional) {
      std::fprintf(stderr, "kv0001: no widget to %s\n", now.what);
      shutdown_game();
      std::exit(1);
    }
    g_menu_wait = 0;
    ++g_menu_step;
    headless::push_event({WindowEventKind::mouse_move, 1, 1, 0});
    return;
  }
  if (!g_screenshot.empty()) write_shot(step_shot(g_menu_step));
  const int x = (g->x0 + g->x1) / 2, y = (g->y0 + g->y1) / 2;
  headless::mouse_move(x, y);
  headless::push_event({WindowEventKind::left_down, x, y, 0});
  g_menu_pressed = true;
  g_menu_wait = 0;
  ++g_menu_step;
}

// A headless host has no one at its own screen: it serves the machines that join until
// the game is closed (a terminate or interrupt signal ends it as the close box would).
volatile std::sig_atomic_t g_close_signal = 0;
void on_close_signal(int) { g_close_signal = 1; }

void host_tick() {
  if (g_ticks++ == 0 && !g_screenshot.empty()) write_shot(g_screenshot);
  if (g_close_signal) g_exit = true;
  headless::advance_clock(2);
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void window_tick() {
  if (g_ticks++ == 0 && !g_screenshot.empty()) write_shot(g_screenshot);
}

// ---- Network games ----

std::string g_host_name, g_join_name;

// The box of a game that could not be created or joined; the network goes. Gives 0.
int network_failed(bool joining) {
  char caption[40], text[200];
  if (joining) {
    format_text(caption, sizeof caption, "Unable To Join");
    format_text(text, sizeof text, "The network game \"<%s - network game name>\" could not be joined.",
                g_join_name.c_str());
  } else {
    format_text(caption, sizeof caption, "Unable To Create");
    format_text(text, sizeof text, "The network game \"<%s - network game name>\" could not be created.",
                g_host_name.c_str());
  }
  message_box(caption, text);
  screen_manager.stop_network_game();
  return 0;
}

// A machine that joins gets the day's first screen.
void on_join(int16_t) { screen_manager.open_screen(draw_squad, squad_event); }

int host_game() {
  if (!screen_manager.start_network_game(on_join, nullptr) ||
      !screen_manager.network->host_or_join(0, g_host_name.c_str()))
    return network_failed(false);
  screen_manager.hosting = 1;
  char addresses[16][ADDRESS_TEXT_SIZE];
  const int n = screen_manager.list_local_addresses(addresses, 16);
  for (int i = 0; i < n; ++i)
    std::fprintf(stderr, "kv0001: hosting \"%s\" on %s port %d\n", g_host_name.c_str(), addresses[i],
                 screen_manager.network->stream_port());
  if (n == 0)
    std::fprintf(stderr, "kv0001: hosting \"%s\" on port %d\n", g_host_name.c_str(),
                 screen_manager.network->stream_port());
  return 1;
}

// A game named rather than addressed is looked for on the LAN first, for two seconds.
void look_for_games() {
  NETWORK* network = screen_manager.network;
  sockaddr_in address{};
  if (parse_ipv4_address(&address, g_join_name.c_str()) || !network->request_game_list()) return;
  std::vector<unsigned char> scratch(FRAME_CAPACITY);
  int16_t from = 0;
  const uint32_t start = get_time_ms();
  while (get_time_ms() - start < 2000) {
    network->poll(scratch.data(), &from);
    for (int i = 0; i < network->server_count(); ++i)
      if (g_join_name == network->game_name(i)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Shows the host's screens until the host closes the game or the link is lost. A
// headless run leaves once the first screen has been drawn (and shot).
int join_game(bool headless_run) {
  if (screen_manager.start_network_game(nullptr, nullptr)) look_for_games();
  if (!screen_manager.network || !screen_manager.network->host_or_join(1, g_join_name.c_str()))
    return network_failed(true);
  // The host's screens come with their background names, kept by the current entry: a
  // plain entry stands for the join screen this loop runs from.
  screen_manager.open_screen([] {}, [](int) { return 0; });
  bool shot = false;
  if (screen_manager.client_start()) {
    while (screen_manager.client_pass() && !g_exit) {
      if (!shot && screen_manager.mirror_display.screen_ready) {
        shot = true;
        if (!g_screenshot.empty()) write_shot(g_screenshot);
        if (headless_run) break;
      }
    }
    screen_manager.client_end();
  }
  screen_manager.stop_network_game();
  return !headless_run || shot;
}

}  // namespace

bool g_card_closed = false;
void close_card() { g_card_closed = true; }

// The test card of every drawing primitive, shown until Escape or the close box.
void show_test_card(bool headless_run) {
  const char* data = get_folder_for_key("QM_DATA");
  set_card_data_folder(data && *data ? data : ".");
  draw_main_card();
  present_rect(0, 0, screen_width - 1, screen_height - 1);
  if (!g_screenshot.empty()) write_screen_png(g_screenshot.c_str());
  set_close_handler(close_card);
  for (int frames = 0; !g_card_closed && last_key != VK_ESCAPE; ++frames) {
    pump_messages();
    if (headless_run) {
      headless::advance_clock(16);
      if (frames >= 5) break;
    } else {
      wait_for_input(IDLE_PASS_MS);
    }
  }
}

// The sample screens; each run of the monitor is one day, Continue starts the next, for
// every seat. 1 when the headless script went wrong.
int run_demo() {
  while (!g_exit) {
    screen_manager.open_screen_for_all(nullptr, draw_squad, squad_event);
    screen_manager.monitor();
    ++g_day;
  }
  screen_manager.stop_network_game();
  screen_manager.reset();
  release_options();
  return g_failed ? 1 : 0;
}

// The splash, then (until the main menu exists) the sample screens. A host opens its game
// after the splash, which polls no network: a machine joining during it would time out.
int run_game() {
  show_splash();
  if (!g_host_name.empty()) return host_game() ? run_demo() : 1;
  setup_game();
  run_day_loop();
}

int run_game_session() {
  seed_random(0);
  return run_game();
}

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("kv0001 version %s\n", get_version_string());
      return 0;
    }
    if (std::strcmp(argv[i], "-screenshot") == 0 && i + 1 < argc) g_screenshot = argv[++i];
    // The names keep their case; the lowered command line is for the switches.
    if (std::strcmp(argv[i], "-host") == 0 && i + 1 < argc) g_host_name = argv[++i];
    if (std::strcmp(argv[i], "-join") == 0 && i + 1 < argc) g_join_name = argv[++i];
  }
  // The folder keys read the command line ("-ignoreenv"), so it comes first.
  set_command_line(argc, argv);
  install_system_message_box();
  if (!take_instance_lock()) return -1;
  move_to_install_folder();
  // A headless run never waits on a box, not even during the start.
  if (backend().headless()) set_message_box_sink(MessageBoxSink::log);
  init_game(command_line);
  install_game_message_box();
  install_screen_window_handlers();
  set_cursor_shape(CURSOR_ARROW);
  // A window that could not open may have left a headless run after all.
  const bool headless_run = backend().headless();
  if (headless_run) set_message_box_sink(MessageBoxSink::log);
  const bool headless_host = headless_run && !g_host_name.empty() && g_join_name.empty();
  const bool demo = !g_host_name.empty() || !g_join_name.empty();
  screen_manager.tick_callback = headless_host ? host_tick
                                 : headless_run ? (demo ? headless_tick : menu_tick)
                                                : window_tick;
  if (headless_host) {
    std::signal(SIGTERM, on_close_signal);
    std::signal(SIGINT, on_close_signal);
  }
  if (!g_screenshot.empty()) set_splash_hold_hook(splash_shot);

  if (command_line_has("-testcard")) {
    show_test_card(headless_run);
    shutdown_game();
    return 0;
  }

  if (!g_join_name.empty()) {
    const int joined = join_game(headless_run);
    screen_manager.reset();
    shutdown_game();
    return joined ? 0 : 1;
  }
  const int result = run_game_session();
  shutdown_game();
  return result;
}
