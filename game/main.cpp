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
//
// A headless run follows a script of clicks. Without one it accepts the first-run
// settings, opens the Hall of Fame and leaves it, and exits the game from the menu bar.
// KV_SCRIPT in the environment gives another: steps separated by ";", each
//   Text      clicks the widget showing the text ("Next", "Network Play", a listed game, a
//             menu's entry after its margin; a line break read as a blank)
//   #N        clicks the widget of action N (in an open menu first); #N:V the one of
//             action N whose value is V (a tab of a view)
//   ^Title    opens the pop-up menu of that title (a line break in it read as a blank):
//             a click on its opener, or within an open menu the pointer held over it;
//             ^#N the menu that holds an entry of action N
//   =Text     clicks into the first empty edit field (the one being edited first; with
//             none empty, the one being edited, else the first), types the text a key a
//             pass, and Tab
//   ?Step     a step passed over when its widget never comes
//   ~Text     waits as long as it takes, clicking nothing, until a widget shows the text
//             (a list row's margin of blanks aside, a line break read as a blank): a host
//             waiting for a joined machine
//   play:N    Continue Game at every stop until the game has played N days (pressing
//             the answer button of a news item that holds Continue, rejecting a bid for
//             one of his players that such an answer opens, declining an invitation to a
//             friendly or a tournament, and at a match of his Yes to his side, the
//             kick-off, each restart and Continue Game)
//   play:Text the same until a widget shows the text (as ~Text reads it; *Text a widget
//             whose text ends with it)
//   await:File  waits as long as it takes, clicking nothing, until the file exists: a
//             test's word that another machine's manager got where this step waits for
//   close     the window's close box
//   serve     the script's end: the game goes on serving the machines that join until a
//             terminate or interrupt signal closes it (the network game is closed, 0)
// With KV_HURT_PICKS=1 the run hurts a player of the first eleven on his sheet before each
// match of his (a knock of a few days), so that every match day of a test meets the team
// selection check's refusal; each is logged ("kv0001: <player> is hurt before his match").
// A play step that ends logs the game's date ("kv0001: the date is <date>").
// With KV_SERVED_DUMPS=<folder> a headless host also writes the host's drawing of every
// screen it serves a remote machine, raw as the back buffer, into
// <folder>/served_<connection>_<n>.raw (a screen like the last one served there not again;
// at most 64 for a connection; with KV_SERVED_DUMPS_LATEST=<connection> that connection's
// first 64, then its latest 64 in turn over files 64-127, so a long live match still leaves
// its last screens): what the machine shows can be compared with it. With
// KV_SAVE_AT_CLOSE=<file> a headless game closed by a signal lets the joined machines go,
// then saves the game into the file (a test reads the host's state from it). The run's
// clock goes 20 ms a pass (ten seconds while live matches are on) and stands while a
// joined machine counts down the turn handed to it: its player stops the countdown or
// goes on when he is ready, however fast this run's passes go.
// Each step taken is logged ("kv0001: step <n>: <step>"); a step whose widget does not
// come within 20 seconds ends the run with 1 (an optional one is passed over after 20
// passes). A host logs the addresses it serves on, and every match the engine plays for a
// human manager's club how his side kicked off ("kv0001: <club> kicked off with 11, a
// goalkeeper among them"; a reserve or second side as "<club>'s second side").
#include <SDL2/SDL_keycode.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "comp/fixture.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/person_names.h"
#include "game/day_loop.h"
#include "game/game_flow.h"
#include "game/menubar.h"
#include "game/save_game.h"
#include "game/seat_screens.h"
#include "game/settings_screens.h"
#include "game/setup.h"
#include "game/setup_helpers.h"
#include "game/startup.h"
#include "match/injury_manager.h"
#include "match/match_day.h"
#include "match/match_record.h"
#include "people/human_manager.h"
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
#include "screens/club_screens.h"
#include "screens/conduct_dialogs.h"
#include "screens/friendly_invitations.h"
#include "screens/match_screens.h"
#include "screens/media_response_screen.h"
#include "screens/news_screens.h"
#include "screens/player_availability.h"
#include "screens/squad_view.h"
#include "screens/tactics_screens.h"
#include "screens/transfer_bid_screen.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "text/format.h"
#include "tools/testcard/cards.h"

namespace {

// ---- Headless runs: a script of clicks ----

struct SCRIPT_STEP {
  int32_t action;    // the widget of this action (0: by its text)
  std::string text;  // the widget's text, or the text typed
  bool typed = false;
  bool optional = false;
  bool serve = false;
  int play_days = 0;  // play:N
  std::string play_until = "";  // play:Text
  bool close = false;
  bool menu = false;  // ^Title
  bool wait = false;  // ~Text
  bool await = false;  // await:File, the file in text
  bool valued = false;  // #N:V
  int32_t value = 0;
};

constexpr int32_t DIALOG_YES_BUTTON = 2;  // the message dialog's Yes
std::vector<SCRIPT_STEP> default_script() {
  return {{SETTINGS_OK, "accept the first-run settings", false, true},
          {SETUP_HALL_OF_FAME, "open the hall of fame"},
          {SCREEN_BACK, "back to the main menu"},
          {MENU_EXIT, "exit the game"},
          {DIALOG_YES_BUTTON, "agree to exit"}};
}

std::vector<SCRIPT_STEP> parse_script(const char* text) {
  std::vector<SCRIPT_STEP> steps;
  std::string all(text);
  for (std::size_t at = 0; at <= all.size();) {
    std::size_t end = all.find(';', at);
    if (end == std::string::npos) end = all.size();
    std::string word = all.substr(at, end - at);
    at = end + 1;
    SCRIPT_STEP step{0, ""};
    if (!word.empty() && word[0] == '?') {
      step.optional = true;
      word.erase(0, 1);
    }
    if (word.empty()) continue;
    if (word == "serve") {
      step.serve = true;
    } else if (word == "close") {
      step.close = true;
    } else if (word.rfind("await:", 0) == 0 && word.size() > 6) {
      step.await = true;
      step.text = word.substr(6);
    } else if (word.rfind("play:", 0) == 0 && std::atoi(word.c_str() + 5) > 0) {
      step.play_days = std::atoi(word.c_str() + 5);
      step.action = MENU_CONTINUE;
    } else if (word.rfind("play:", 0) == 0 && word.size() > 5) {
      // As play:N, for as many days as the text takes to show.
      step.play_days = INT32_MAX;
      step.play_until = word.substr(5);
      step.action = MENU_CONTINUE;
    } else if (word[0] == '^' && word.size() > 1) {
      step.menu = true;
      step.text = word.substr(1);
    } else if (word[0] == '~' && word.size() > 1) {
      step.wait = true;
      step.text = word.substr(1);
    } else if (word[0] == '=') {
      step.typed = true;
      step.text = word.substr(1);
    } else if (word[0] == '#' && word.size() > 1 && std::isdigit(static_cast<unsigned char>(word[1]))) {
      step.action = std::atoi(word.c_str() + 1);
      if (const std::size_t colon = word.find(':'); colon != std::string::npos) {
        step.valued = true;
        step.value = std::atoi(word.c_str() + colon + 1);
      }
    } else {
      step.text = word;
    }
    if (step.action) step.text = word;
    steps.push_back(step);
  }
  return steps;
}

std::vector<SCRIPT_STEP> g_script;
std::string g_screenshot;
int g_ticks = 0;
std::size_t g_step = 0;
std::chrono::steady_clock::time_point g_step_start;
bool g_pressed = false;
bool g_press_ends_step = false;  // the held press, once taken, ends its step
int g_held_passes = 0;
bool g_announced = false;
// A step may wait on another machine's manager, which on a loaded machine under the
// sanitizers takes its time.
constexpr auto STEP_WAIT = std::chrono::seconds(60);
// A pass that serves a network message or another machine's seat reads no local input: a
// press stays down until the display has read it, or a release would leave no trace of it.
// A press still unread after these passes is let go and pressed again.
constexpr int PRESS_HOLD_PASSES = 50;
// An optional step's widget comes at once or not at all (the first-run settings).
constexpr int OPTIONAL_STEP_PASSES = 20;
int g_optional_wait = 0;
int g_typing = -1;  // the next key of a typed step once its field was clicked
int g_key_wait = 0;  // passes the next key has waited for the last one to be read
DATE g_play_from;  // the first day of a play:N step
bool g_play_from_set = false;

std::size_t g_logged_step = SIZE_MAX;

void next_step() {
  ++g_step;
  g_step_start = std::chrono::steady_clock::now();
  g_optional_wait = 0;
  // A later play step counts its days from its own start.
  g_play_from_set = false;
}

// The game's date as a play step ends.
void log_date() {
  char date[DATE_TEXT_SIZE] = "";
  current_date.format_long_date_year(date, sizeof date, 255);
  std::fprintf(stderr, "kv0001: the date is %s\n", date);
}

// A terminate or interrupt signal closes a headless game as the close box would.
volatile std::sig_atomic_t g_close_signal = 0;
void on_close_signal(int) { g_close_signal = 1; }

void write_shot(const std::string& path) {
  if (!write_screen_png(path.c_str())) std::fprintf(stderr, "kv0001: cannot write %s\n", path.c_str());
}

// The screenshot's name with "_<suffix>" before its ".png".
std::string shot_path(const std::string& suffix) {
  std::string base = g_screenshot;
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".png") == 0) base.resize(base.size() - 4);
  return base + "_" + suffix + ".png";
}

void splash_shot(int picture) { write_shot(shot_path("splash" + std::to_string(picture))); }

// A widget's text as a step names it: after its margin of blanks, a line break read as a
// blank.
std::string shown_text(const GUIO& g) {
  std::string shown = g.text + std::strspn(g.text, " ");
  for (char& c : shown) c = c == '\n' ? ' ' : c;
  return shown;
}

// A turn handed to a seat counts down on its Continue button ("5" .. "1") and ends by
// itself at 0: a step that waits for the button's own words would see the turn go.
bool names_widget(const SCRIPT_STEP& step, const GUIO& g) {
  const std::string shown = shown_text(g);
  if (step.text == shown) return true;
  return g.action == MENU_CONTINUE && step.text == "Continue Game" && shown.size() == 1 && shown[0] >= '1' &&
         shown[0] <= '5';
}

const GUIO* find_clickable(const SCRIPT_STEP& step) {
  DISPLAY& d = screen_manager.local_display;
  // Typing fills the field being edited (the one Tab moved to) while it is empty, else the
  // first empty field, else the field being edited, else the first. A field that keeps its
  // own text (a message being written) hands it over on Tab.
  if (step.typed) {
    const GUIO* editing = nullptr;
    const GUIO* empty = nullptr;
    for (int i = 0; i < d.guio_count; ++i) {
      const GUIO& g = d.guios[i];
      if (g.x1 <= g.x0 || !(g.kind & GUIO_EDIT)) continue;
      if (g.caret != -1 && !editing) editing = &g;
      if (!g.text[0] && !empty) empty = &g;
    }
    if (editing && !editing->text[0]) return editing;
    if (empty) return empty;
    if (editing) return editing;
  }
  // A widget of action N in an open menu comes first: the menu lies over the rest.
  if (step.action)
    for (int i = 0; i < d.guio_count; ++i) {
      const GUIO& g = d.guios[i];
      if (g.x1 > g.x0 && (g.kind & GUIO_CLICKABLE) && g.action == step.action &&
          (!step.valued || g.user_value2 == step.value) && d.valid_area(g.parent) && d.areas[g.parent].is_menu() &&
          d.areas[g.parent].open)
        return &g;
    }
  for (int i = 0; i < d.guio_count; ++i) {
    const GUIO& g = d.guios[i];
    if (g.x1 <= g.x0) continue;
    if (step.menu && step.text[0] == '#') {
      // ^#N: the opener of a menu that holds an entry of action N (an opener without text).
      const int32_t wanted = std::atoi(step.text.c_str() + 1);
      if (!(g.kind & GUIO_CLICKABLE) || !d.valid_area(g.menu)) continue;
      for (int k = 0; k < d.guio_count; ++k)
        if (d.guios[k].parent == g.menu && d.guios[k].action == wanted) return &g;
      continue;
    }
    if (step.menu) {
      // A menu's entries keep a margin of blanks before their text.
      if ((g.kind & GUIO_CLICKABLE) && d.valid_area(g.menu) && shown_text(g) == step.text) return &g;
      continue;
    }
    if (step.typed ? (g.kind & GUIO_EDIT) && g.bound_text
                   : (g.kind & GUIO_CLICKABLE) &&
                         (step.action ? g.action == step.action && (!step.valued || g.user_value2 == step.value)
                                      : g.action != 0 && names_widget(step, g)))
      return &g;
  }
  return nullptr;
}

[[noreturn]] void end_run(int code) {
  screen_manager.stop_network_game();
  shutdown_game();
  std::exit(code);
}

// A close signal: the machines are let go first, so that none waits on the save.
[[noreturn]] void close_run() {
  screen_manager.stop_network_game();
  const char* path = std::getenv("KV_SAVE_AT_CLOSE");
  if (path && *path && game_exists) {
    if (save_game_data(path, SAVE_KIND_GAME) != 1) {
      std::fprintf(stderr, "kv0001: cannot save %s\n", path);
      end_run(1);
    }
    std::fprintf(stderr, "kv0001: saved %s\n", path);
  }
  end_run(0);
}

// The run's clock a pass while a live match is on: no hold of the commentary is longer.
constexpr uint32_t LIVE_PASS_MS = 10000;

// The day's live matches are on the screens.
bool live_matches_on() { return match_day && match_day->screens_running; }

// A machine of this game plays at another machine.
bool machines_joined() {
  for (int m = 1; m < MACHINE_SLOTS; ++m)
    if (screen_manager.seat_count[m] > 0 && screen_manager.seats[m][0].connection != 0) return true;
  return false;
}

// A joined machine's seat counts down the turn handed to it: its player clicks to keep
// the turn, and he answers at his own pace, not at the pace of this run's clock.
bool joined_machine_counting_down() {
  for (int m = 0; m < MACHINE_SLOTS; ++m) {
    const SCREEN_SEAT& front = screen_manager.seats[m][0];
    if (screen_manager.seat_count[m] <= 0 || front.connection == 0 || !front.owner) continue;
    const STAFF* person = staff_at(front.owner->person);
    const HUMAN_SLOT_STATE* st = person ? get_human_slot_state(person) : nullptr;
    if (st && st->countdown_active) return true;
  }
  return false;
}

// Whether a widget of the screen shows the text, after its margin of blanks; *Text a
// widget whose text ends with the text.
bool shown_anywhere(const std::string& text) {
  const bool ending = !text.empty() && text[0] == '*';
  const std::string wanted = ending ? text.substr(1) : text;
  const DISPLAY& d = screen_manager.local_display;
  for (int i = 0; i < d.guio_count; ++i) {
    const GUIO& g = d.guios[i];
    if (g.x1 <= g.x0) continue;
    const std::string shown = shown_text(g);
    if (ending ? shown.size() >= wanted.size() &&
                     shown.compare(shown.size() - wanted.size(), wanted.size(), wanted) == 0
               : shown == wanted)
      return true;
  }
  return false;
}

// A match of his on the way: what a player answers to go on, his side confirmed, the
// kick-off and each restart, and Continue Game at full time. Told that his side cannot
// play (none picked, or a player injured, banned or away), he asks his assistant to
// complete it; when it still cannot play, he goes back to his squad, clears it and picks
// the first players listed who can play.
constexpr int SIDE_PICKED = 16;
constexpr int SIDE_STARTERS = 11;
// Mends in a row that the check refused again before the run gives up.
constexpr int SIDE_MENDS_MOST = 3;
enum class SideMend { none, clear, pick };
SideMend g_mend = SideMend::none;
int g_picks_owed = 0;
int g_mends = 0;          // mends since his side last passed the check
int g_last_picked = -1;   // players the last mend picked, -1 before any

// A listed player the seat's manager may field in his match.
bool may_field(int32_t person) {
  const HUMAN_SLOT_STATE* seat = get_human_slot_state();
  if (!seat || !seat->watched_match || !seat->watched_club) return true;
  return is_player_available_for_fixture(staff_at(person), &seat->watched_match->copy, seat->watched_club,
                                         &current_date) != 0;
}

const GUIO* side_mend_answer() {
  if (g_mend == SideMend::clear) {
    g_mend = SideMend::pick;
    if (const GUIO* g = find_clickable(SCRIPT_STEP{SQUAD_ACTION_CLEAR, "Clear Squad"})) return g;
  }
  if (g_mend != SideMend::pick) return nullptr;
  const DISPLAY& d = screen_manager.local_display;
  for (int i = 0; i < d.guio_count && g_picks_owed > 0; ++i) {
    const GUIO& g = d.guios[i];
    if (g.x1 <= g.x0 || !(g.kind & GUIO_CLICKABLE) || g.action != SQUAD_ACTION_PICK || !may_field(g.user_value2))
      continue;
    --g_picks_owed;
    return &g;
  }
  g_last_picked = SIDE_PICKED - g_picks_owed;
  g_mend = SideMend::none;
  return nullptr;
}

// His side refused again after a mend that could not field eleven, or after several: no
// pick makes it play, and the run says so instead of trying for ever.
void give_up_unless_mendable() {
  if (g_mends == 0) return;
  if (g_last_picked >= 0 && g_last_picked < SIDE_STARTERS) {
    std::fprintf(stderr, "kv0001: only %d of his players can play his match: no side of eleven\n", g_last_picked);
    end_run(1);
  }
  if (g_mends >= SIDE_MENDS_MOST) {
    std::fprintf(stderr, "kv0001: the team check refused his side after %d mends\n", g_mends);
    end_run(1);
  }
}

// The tactics a stoppage opened for him (an injury, a sending-off) he leaves as they are,
// and takes the substitutions made for him when Ok asks him to confirm them.
const GUIO* stoppage_answer() {
  if (!live_matches_on()) return nullptr;
  const auto* shown = screen_manager.seats[0][0].current;
  if (shown && shown->event == tactics_screen_event) return find_clickable(SCRIPT_STEP{0, "Ok"});
  if (shown_anywhere("Please Confirm") && !find_clickable(SCRIPT_STEP{TEAM_CHECK_YES, "Yes"}))
    return find_clickable(SCRIPT_STEP{0, "Yes"});
  return nullptr;
}

// A transfer request he is asked to answer (its news item's Respond opens it): he keeps his
// player, and the item has its answer. A friendly or a tournament his club is invited to he
// declines, as a joined machine's player does: his programme stays the one his script made.
// The invitation's Yes shares the news answer's action, which the run presses otherwise.
const GUIO* request_answer() {
  const auto* shown = screen_manager.seats[0][0].current;
  if (!shown) return nullptr;
  const bool asked = shown->event == handle_transfer_request_dialog || shown->event == friendly_invitation_event ||
                     shown->event == tournament_invitation_event;
  return asked ? find_clickable(SCRIPT_STEP{0, "No"}) : nullptr;
}

// KV_HURT_PICKS: the match a pick of his was last hurt before.
bool g_hurt_picks = false;
struct HURT_FOR {
  int32_t home = -1, away = -1, day = -1, year = -1, slot = -1;
  bool operator==(const HURT_FOR&) const = default;
};
HURT_FOR g_hurt_for;

// Before his match, once: the first fit player of his first eleven takes a knock.
void hurt_a_pick_before_his_match() {
  if (!g_hurt_picks || !injury_manager || !tactics_manager) return;
  const HUMAN_SLOT_STATE* seat = get_human_slot_state();
  const MATCH_DAY_MATCH* m = seat ? seat->watched_match : nullptr;
  CLUB* club = seat ? seat->watched_club : nullptr;
  if (!m || !club || m->engine || m->copy.is_played()) return;
  const FIXTURE& f = m->copy;
  const HURT_FOR match{f.home_id, f.away_id, f.day, f.year, f.time_slot};
  if (match == g_hurt_for) return;
  g_hurt_for = match;
  // The keeper aside: the eleven's outfield places first.
  for (const int slot : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}) {
    STAFF* p = tactics_manager->get_team_sheet_player(club, slot, 1);
    if (!p || injury_manager->get_injury_state(p) != INJURY_STATE_FIT) continue;
    constexpr int kKnock = 1;  // a knock of a few days
    if (injury_manager->injure_player(kKnock, 0, p, nullptr, 0, 0, 0, 0) < 0) continue;
    char name[PERSON_NAME_CAPACITY] = "";
    staff_name(p, name, sizeof name, 1);
    std::fprintf(stderr, "kv0001: %s is hurt before his match\n", name);
    return;
  }
}

const GUIO* match_day_answer() {
  if (const GUIO* g = side_mend_answer()) return g;
  hurt_a_pick_before_his_match();
  if (const GUIO* g = stoppage_answer()) return g;
  static const char* const kButtons[] = {"Kick Off Match", "Re-start Match", "Continue Game"};
  for (const char* text : kButtons)
    if (const GUIO* g = find_clickable(SCRIPT_STEP{0, text})) {
      // Past the check once his match kicks off (Continue Game leads to the check).
      if (text != kButtons[2]) g_mends = 0;
      return g;
    }
  // The squad numbers his sheet still lacks before his match: Auto gives them, Submit asks
  // and Yes fixes them.
  const auto* shown = screen_manager.seats[0][0].current;
  if (shown && shown->event == squad_numbers_screen_event) {
    static bool numbered = false;
    numbered = !numbered;
    return find_clickable(SCRIPT_STEP{numbered ? NUMBERS_AUTO : NUMBERS_SUBMIT, ""});
  }
  if (shown_anywhere("Submit Squad Numbers")) {
    if (const GUIO* g = find_clickable(SCRIPT_STEP{0, "Yes"})) return g;
    return find_clickable(SCRIPT_STEP{0, "Ok"});
  }
  if (shown_anywhere("Please Confirm")) {
    g_mends = 0;
    if (const GUIO* g = find_clickable(SCRIPT_STEP{TEAM_CHECK_YES, "Yes"})) return g;
    return stoppage_answer();
  }
  if (!shown_anywhere("Team Selection")) return nullptr;
  if (const GUIO* assistant = find_clickable(SCRIPT_STEP{TEAM_CHECK_ASSISTANT, "Ask Assistant"})) {
    std::fprintf(stderr, "kv0001: his assistant completes his side\n");
    return assistant;
  }
  const GUIO* ok = find_clickable(SCRIPT_STEP{TEAM_CHECK_OK, "Ok"});
  if (ok) {
    give_up_unless_mendable();
    ++g_mends;
    g_mend = SideMend::clear;
    g_picks_owed = SIDE_PICKED;
  }
  return ok;
}

// A host tells where it can be found, once its game is on the network.
void announce_hosting() {
  if (g_announced || !screen_manager.hosting || !screen_manager.network) return;
  g_announced = true;
  char addresses[16][ADDRESS_TEXT_SIZE];
  const int n = screen_manager.list_local_addresses(addresses, 16);
  const int port = screen_manager.network->stream_port();
  for (int i = 0; i < n; ++i)
    std::fprintf(stderr, "kv0001: hosting \"%s\" on %s port %d\n", network_game_name, addresses[i], port);
  if (n == 0) std::fprintf(stderr, "kv0001: hosting \"%s\" on port %d\n", network_game_name, port);
}

// The button goes down here; script_tick lets it go once the display has read it.
void press_at(int x, int y, bool ends_step) {
  headless::mouse_move(x, y);
  headless::push_event({WindowEventKind::left_down, x, y, 0});
  g_pressed = true;
  g_press_ends_step = ends_step;
  g_held_passes = 0;
}

// One pass per monitor pass: each step waits for its widget, presses it and lets go.
void script_tick() {
  const int tick = g_ticks++;
  // While the day's live matches are on the run's clock goes ten seconds a pass: each line
  // of commentary, each sound and each minute is held its full time in a pass or two, and a
  // match is over in a few hundred passes, whichever machine's manager plays it. It stands
  // while a joined machine counts down: a pass of this run is no second of his.
  if (!joined_machine_counting_down()) headless::advance_clock(live_matches_on() ? LIVE_PASS_MS : 20);
  // Ten seconds a pass change the menu bar's label at every pass, and each change goes to
  // every joined machine, which carries out one message a pass: a host that passed
  // unchecked would bury a machine's next screen under them. A pass waits a moment.
  if (live_matches_on() && machines_joined()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (tick == 0) g_step_start = std::chrono::steady_clock::now();
  if (tick == 0 && !g_screenshot.empty()) write_shot(g_screenshot);
  announce_hosting();
  if (g_close_signal) close_run();
  if (g_pressed) {
    const bool taken = !left_click_seen;
    if (!taken && ++g_held_passes < PRESS_HOLD_PASSES) return;
    g_pressed = false;
    headless::push_event({WindowEventKind::left_up, mouse_x, mouse_y, 0});
    if (taken && g_press_ends_step) next_step();
    if (!taken && std::chrono::steady_clock::now() - g_step_start >= STEP_WAIT) {
      std::fprintf(stderr, "kv0001: the screen never took the press to %s\n", g_script[g_step].text.c_str());
      end_run(1);
    }
    return;
  }
  if (g_step >= g_script.size()) {
    std::fprintf(stderr, "kv0001: the script ended without leaving the game\n");
    end_run(1);
  }
  const SCRIPT_STEP& now = g_script[g_step];
  if (now.typed && g_typing >= 0) {
    // A key waits for the last one to be read: a pass that serves the network reads no
    // input, and a second key would take the first one's place unread.
    if ((headless::pending_events() > 0 || last_char != 0 || last_key != 0) && ++g_key_wait < PRESS_HOLD_PASSES)
      return;
    g_key_wait = 0;
    if (static_cast<std::size_t>(g_typing) < now.text.size()) {
      const char key[2] = {now.text[static_cast<std::size_t>(g_typing++)], 0};
      headless::text(key);
    } else {
      headless::key(SDLK_TAB);
      g_typing = -1;
      next_step();
    }
    return;
  }
  if (now.serve) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return;
  }
  if (now.wait) {
    if (!shown_anywhere(now.text)) {
      // A stoppage of his live match is answered while the step waits for its text.
      if (const GUIO* g = stoppage_answer()) {
        press_at((g->x0 + g->x1) / 2, (g->y0 + g->y1) / 2, false);
        return;
      }
      if (!live_matches_on()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return;
    }
    std::fprintf(stderr, "kv0001: step %zu: ~%s\n", g_step, now.text.c_str());
    next_step();
    return;
  }
  if (now.await) {
    if (!std::filesystem::exists(now.text)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return;
    }
    std::fprintf(stderr, "kv0001: step %zu: await:%s\n", g_step, now.text.c_str());
    next_step();
    return;
  }
  if (now.close) {
    std::fprintf(stderr, "kv0001: step %zu: close\n", g_step);
    headless::push_event({WindowEventKind::close_request, 0, 0, 0});
    next_step();
    return;
  }
  if (now.play_days) {
    // The days count from the game's first stop, not from the menu's.
    if (!g_play_from_set && game_exists) {
      g_play_from = current_date;
      g_play_from_set = true;
      if (now.play_until.empty()) std::fprintf(stderr, "kv0001: step %zu: play %d days\n", g_step, now.play_days);
      else std::fprintf(stderr, "kv0001: step %zu: play until %s\n", g_step, now.play_until.c_str());
    }
    if (!now.play_until.empty() && shown_anywhere(now.play_until)) {
      log_date();
      std::fprintf(stderr, "kv0001: step %zu: played until %s\n", g_step, now.play_until.c_str());
      next_step();
      return;
    }
    if (g_play_from_set && current_date.days_between(g_play_from) >= now.play_days) {
      log_date();
      std::fprintf(stderr, "kv0001: step %zu: played %d days\n", g_step, now.play_days);
      next_step();
      return;
    }
    // Waits as long as the days take: each stop's Continue restarts the wait.
    g_step_start = std::chrono::steady_clock::now();
  }
  // On the way to his match the match day's own buttons come before the menu bar's.
  const GUIO* g = now.play_days ? request_answer() : nullptr;
  if (!g && now.play_days) g = match_day_answer();
  if (!g) g = find_clickable(now);
  // A bid for one of his players that a news item's answer opened is turned down, as a
  // manager keeping his squad would (Reject, then Yes on the reject screen); one he can
  // only look at now is left with Back. The menu bar's Continue does nothing over it.
  if (now.play_days && screen_manager.seats[0][0].current) {
    const ScreenDraw shown = screen_manager.seats[0][0].current->draw;
    SCRIPT_STEP bid = now;
    bid.action = shown == draw_bid_screen ? BID_REJECT : shown == draw_reject_bid_screen ? REJECT_YES : 0;
    const GUIO* answer = bid.action ? find_clickable(bid) : nullptr;
    if (!answer && shown == draw_bid_screen) {
      bid.action = BID_BACK;
      answer = find_clickable(bid);
    }
    if (answer) g = answer;
  }
  // His turn is done and another seat's goes on: Continue now ("Waiting For Players") would
  // take his turn back, and pressed at every pass it would change every other seat's menu
  // bar at every pass.
  if (g && now.play_days && g->action == MENU_CONTINUE && screen_manager.seats[0][0].inactive) g = nullptr;
  if (!g && now.play_days && !live_matches_on()) {
    // Continue waits for the answer the shown news item owes: as a player would, the run
    // presses its button (an answer whose screen has not joined opens nothing). The match
    // screen's tabs share the action: while a match is on, nothing is owed.
    SCRIPT_STEP answer = now;
    answer.action = NEWS_ANSWER;
    g = find_clickable(answer);
    // A press story's answer screen is left with Ok, which takes the answer chosen (none:
    // "No Comment").
    if (!g) {
      answer.action = MEDIA_RESPONSE_OK;
      g = find_clickable(answer);
    }
  }
  if (!g && !now.play_days) {
    // A stoppage of his live match comes between the steps that look at it.
    if (const GUIO* stop = stoppage_answer()) {
      press_at((stop->x0 + stop->x1) / 2, (stop->y0 + stop->y1) / 2, false);
      return;
    }
  }
  if (!g) {
    const bool waited = now.optional ? ++g_optional_wait > OPTIONAL_STEP_PASSES
                                     : std::chrono::steady_clock::now() - g_step_start >= STEP_WAIT;
    if (!waited) {
      // No input while waiting: a screen that changes (a game announced on the network)
      // shows it by itself. The network keeps its own pace; a live match goes on at once.
      if (!live_matches_on()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return;
    }
    if (!now.optional) {
      std::fprintf(stderr, "kv0001: no widget to %s\n", now.text.c_str());
      if (!g_screenshot.empty()) write_shot(shot_path("stuck"));
      end_run(1);
    }
    next_step();
    return;
  }
  if (now.menu) {
    DISPLAY& d = screen_manager.local_display;
    if (d.areas[g->menu].open) {
      std::fprintf(stderr, "kv0001: step %zu: ^%s\n", g_step, now.text.c_str());
      next_step();
      return;
    }
    // A menu inside an open menu opens while the pointer rests on its entry; a click there
    // would close them all.
    if (d.valid_area(g->parent) && d.areas[g->parent].is_menu()) {
      headless::mouse_move((g->x0 + g->x1) / 2, (g->y0 + g->y1) / 2);
      return;
    }
    headless::mouse_move((g->x0 + g->x1) / 2, (g->y0 + g->y1) / 2);
    press_at((g->x0 + g->x1) / 2, (g->y0 + g->y1) / 2, false);
    return;
  }
  if (!g_screenshot.empty()) write_shot(shot_path(std::to_string(g_step)));
  // A press pressed again is logged once.
  if (!now.play_days && g_logged_step != g_step)
    std::fprintf(stderr, "kv0001: step %zu: %s%s\n", g_step, now.typed ? "=" : "", now.text.c_str());
  g_logged_step = g_step;
  const int x = (g->x0 + g->x1) / 2, y = (g->y0 + g->y1) / 2;
  if (now.typed) {
    // As a player types: a click into the field, a key a pass (a screen drawn again between
    // keys keeps what was typed), then Tab to hand the text over.
    headless::left_click(x, y);
    g_typing = 0;
    return;
  }
  press_at(x, y, !now.play_days);
}

// How each side of a human manager's club kicked off in a match the engine played: a run
// tells from it that his line-ups reached the pitch whole.
void log_human_kick_off(FIXTURE* fixture, MATCH_RECORD* record) {
  if (!fixture || !record || !record->has_player_figures()) return;
  for (int side = 0; side < 2; ++side) {
    const CLUB* club = club_at(side == 0 ? fixture->home_id : fixture->away_id);
    if (!club || !is_human_managed_club(club, 0, 1, nullptr, nullptr)) continue;
    const KICK_OFF_SIDE k = kick_off_side(record->sheets[side]);
    // A reserve or second side is named as such: only a first team's match is checked.
    const bool first_team = (side == 0 ? fixture->home_first_team : fixture->away_first_team) != 0;
    std::fprintf(stderr, "kv0001: %s%s kicked off with %d, %s\n", club->long_name, first_team ? "" : "'s second side",
                 k.starters, k.keeper ? "a goalkeeper among them" : "no goalkeeper");
  }
}

// ---- Headless hosts: copies of the screens served ----

constexpr int SERVED_DUMPS_MOST = 64;
std::string g_served_folder;
int g_served_latest = 0;  // the connection whose latest screens are kept past the first ones
struct SERVED_DUMPS {
  std::vector<uint16_t> last;
  int count = 0;
};
SERVED_DUMPS g_served[NETWORK_CONNECTIONS + 1];

void keep_served_screen(DISPLAY& display, int16_t connection) {
  if (connection < 1 || connection > NETWORK_CONNECTIONS || screen_width != SCREEN_WIDTH ||
      screen_height != SCREEN_HEIGHT)
    return;
  SERVED_DUMPS& kept = g_served[connection];
  // Every screen kept is a whole drawing more a pass: only the connection asked for goes on.
  if (kept.count >= SERVED_DUMPS_MOST && connection != g_served_latest) return;
  std::vector<uint16_t> pixels(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT);
  if (!display.draw_into(pixels.data()) || pixels == kept.last) return;
  const int file = kept.count < SERVED_DUMPS_MOST ? kept.count
                                                  : SERVED_DUMPS_MOST + (kept.count - SERVED_DUMPS_MOST) % SERVED_DUMPS_MOST;
  const std::string path =
      g_served_folder + "/served_" + std::to_string(connection) + "_" + std::to_string(file) + ".raw";
  FILE* f = std::fopen(path.c_str(), "wb");
  const bool written = f && std::fwrite(pixels.data(), sizeof(uint16_t), pixels.size(), f) == pixels.size();
  if (f && std::fclose(f) != 0) std::fprintf(stderr, "kv0001: cannot write %s\n", path.c_str());
  if (!written) {
    std::fprintf(stderr, "kv0001: cannot write %s\n", path.c_str());
    return;
  }
  ++kept.count;
  kept.last = std::move(pixels);
}

void window_tick() {
  if (g_ticks++ == 0 && !g_screenshot.empty()) write_shot(g_screenshot);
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

// The splash, then the main menu until it has made a game, which the day loop runs.
int run_game() {
  show_splash();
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
  }
  // The folder keys read the command line ("-ignoreenv"), so it comes first.
  set_command_line(argc, argv);
  install_system_message_box();
  if (!take_instance_lock()) return -1;
  move_to_install_folder();
  // A headless run never waits on a box, not even during the start.
  if (backend().headless()) set_message_box_sink(MessageBoxSink::log);
  init_game(command_line);
  remove_dead_runs_leftovers();
  // The seats' screen states live for the whole run.
  construct_human_slot_states();
  install_game_message_box();
  install_screen_window_handlers();
  // The close box asks as Exit Game does, from any screen and while the days run.
  set_close_handler(request_exit_from_window);
  set_cursor_shape(CURSOR_ARROW);
  // A window that could not open may have left a headless run after all.
  const bool headless_run = backend().headless();
  if (headless_run) set_message_box_sink(MessageBoxSink::log);
  if (headless_run) {
    const char* script = std::getenv("KV_SCRIPT");
    g_script = script && *script ? parse_script(script) : default_script();
    const char* hurt = std::getenv("KV_HURT_PICKS");
    g_hurt_picks = hurt && std::strcmp(hurt, "1") == 0;
    std::signal(SIGTERM, on_close_signal);
    std::signal(SIGINT, on_close_signal);
    post_match_services().push_back({"headless kick-off log", false, log_human_kick_off});
    const char* served = std::getenv("KV_SERVED_DUMPS");
    if (served && *served) {
      g_served_folder = served;
      if (const char* latest = std::getenv("KV_SERVED_DUMPS_LATEST")) g_served_latest = std::atoi(latest);
      screen_manager.served_callback = keep_served_screen;
    }
  }
  screen_manager.tick_callback = headless_run ? script_tick : window_tick;
  if (!g_screenshot.empty()) set_splash_hold_hook(splash_shot);

  if (command_line_has("-testcard")) {
    show_test_card(headless_run);
    shutdown_game();
    return 0;
  }

  const int result = run_game_session();
  shutdown_game();
  return result;
}
