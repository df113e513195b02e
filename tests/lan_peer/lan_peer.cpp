// A remote machine of a network game in a process of its own, for the LAN tests: joins
// the game at 127.0.0.1 on the given port, runs the client loop headless and carries out
// a script of input between its passes.
//
//   lan_peer PORT FOLDER COMMAND...
//
//   wait-ready    passes until the host's screen is drawn
//   dump NAME     the back buffer, raw, into FOLDER/NAME
//   widgets       a line per widget of the host's screen: action, value, place and text
//   click X Y     the left button pressed for one pass and released for the next
//   scroll AREA   a click on the down arrow of the list's scroll bar
//   press WIDGET  passes until the host's screen shows the widget, then clicks it: #N the
//                 widget of action N, #N=V the one of action N and value V, else the widget
//                 showing the text ("_" for a space, a line break too; a list row's
//                 leading blanks aside; *TEXT a widget whose text ends with it);
//                 W1|W2 the first of them that the screen shows. A
//                 click that never left (a screen arrived in its pass) is made again, and so
//                 is one the host never answered (it came between the host's screens): the
//                 screen is asked for again and the widget clicked once it shows; says
//                 the action and value of the widget clicked
//   open MENU     passes until the host's screen shows the widget of the text that opens a
//                 pop-up menu ("_" for a space), then opens it: a click on the menu bar's
//                 button, the pointer held over an entry of an open menu until its
//                 sub-menu opens
//   wait-for WIDGET  passes until the host's screen shows the widget (as press names it)
//   see TEXT      passes until the host's screen shows the text in any widget, a label too
//   play-until TEXT  Continue Game whenever the host's screen offers it (a day's stop, a
//                 match day's screens; a click on its countdown first), Respond where a
//                 news item holds it (and No on a friendly's invitation, Reject and Yes on
//                 a bid for his player, Ok on a press story's answer screen), Auto and Submit
//                 on the squad numbers a match-day sheet still lacks, until the screen
//                 shows the text as see reads it
//   answer-until WIDGET ANSWERS  presses whichever of the answers (as press names them,
//                 "|" between them) the host's screen shows, until it shows none of them
//                 and the widget (as wait-for reads it): a live match's breaks, and the
//                 tactics a stoppage may open, on the way to its full time
//   if-see TEXT N  once the host's screen is there, the next N words of the script run if
//                 it shows the text (as see reads it; #N and #N=V a clickable widget, as
//                 press reads them) and are skipped if not: what a manager does only when
//                 the game asks it (a player hurt since he picked, a friendly to cancel)
//   forge WIDGET V  the report of a click on the widget (as press names it) sent with
//                 its value changed to V, as a forged machine would; then passes until
//                 the host's screen is there again
//   drag WIDGET TO  the left button pressed on the middle of a draggable widget (as press
//                 names it), the pointer moved over the middle of the widget TO names and
//                 released there, a pass each; then passes until the host's screen is
//                 there again
//   wait MS       passes for that many milliseconds
//   await NAME    passes until FOLDER/NAME exists: the test's word that another machine
//                 got where this one waits for it
//   type TEXT     the keys of the text ("_" for a space), then Tab: a key a pass, each
//                 once the host's screen is there
//   send HEX      one message of the bytes written in hex sent to the host, then a pass
//   stall         stops reading the network but stays connected
//   exit          leaves at once (the connection closes with the process)
//
// The machine draws with the bitmap fonts; with LAN_PEER_FONTS=scalable with the scalable
// ones, as the game does by default (to show what a host drawing so draws).
//
// With LAN_PEER_JOIN=NAME in the environment the machine first lists the games announced
// by broadcast on the port, asks again once it has found NAME (the list empties and fills
// again) and joins the game by that name.
//
// After the script the loop goes on until the host closes the game. One line per step
// goes to stdout; the exit code is 0 when the host closed the game or the script said
// exit, 2 for a bad command line, 3 when the join failed, 4 when a wait ran out.
// Print jobs go to FOLDER/print; sounds play by the real time into no device.
#include <SDL2/SDL_keycode.h>
#include <arpa/inet.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/loopback.h"
#include "platform/network.h"
#include "platform/print.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/sound.h"
#include "platform/window.h"

namespace {

// The menu bar's Continue Game, and the countdown shown on it.
constexpr int32_t MENU_CONTINUE_ACTION = 1000;
// Generous: a sanitized host on a loaded machine can take many seconds to answer.
constexpr int WAIT_LIMIT_MS = 45000;
constexpr int STALL_LIMIT_MS = 60000;
// A host that took a click answers it with a screen, or with word that the screen stays.
constexpr int PRESS_ANSWER_MS = 3000;
// Days of a game, each with the stops of every seat, up to a match day and through it.
constexpr int PLAY_LIMIT_MS = 240000;

SCREEN_MANAGER& sm = screen_manager;
const auto started = std::chrono::steady_clock::now();

int real_ms() {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
}

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// One pass of the client loop, the fake clock following the real one so that sounds
// end; leaves the process once the host has closed the game.
void pass() {
  headless::set_clock(static_cast<uint32_t>(real_ms()));
  // Everything the host sent is read off the link at once, to be carried out a message a
  // pass: a host that sends many messages a pass (a headless one's live match) never
  // finds the link full.
  sm.network->keep_alive();
  // Behind a host that sends faster than a pass a message (a slow machine under a live
  // match's updates), the held ones are carried out together until the screen changes
  // state: every screen that comes is still looked at, but the updates do not pile up.
  const bool ready = sm.mirror_display.screen_ready;
  bool going = sm.client_pass();
  for (int n = 0; going && n < 4096 && sm.network->held_messages() > 64 && sm.mirror_display.screen_ready == ready; ++n)
    going = sm.client_pass();
  if (going) return;
  sm.client_end();
  say("closed");
  std::exit(0);
}

// Clicks the client loop sent to the host, counted on their way to the transport.
DISPLAY_SEND g_transport_send = nullptr;
int g_clicks_sent = 0;
int counting_send(NETWORK* network, int16_t connection, const uint8_t* data, int32_t length) {
  if (length >= 1 && data[0] == MSG_WIDGET_INPUT) ++g_clicks_sent;
  return g_transport_send ? g_transport_send(network, connection, data, length) : 0;
}

// A pass that found nothing waits a moment; with messages held it goes on at once.
void rest() {
  if (!sm.network->held_messages()) ::poll(nullptr, 0, 1);
}

void press_and_release(int x, int y) {
  headless::mouse_move(x, y);
  headless::push_event({WindowEventKind::left_down, x, y, 0});
  pass();
  headless::push_event({WindowEventKind::left_up, x, y, 0});
  pass();
}

// The clickable widget of the host's screen that the word names (see "press"); none while
// a screen is on its way (a click then is not sent, and the table may be half read).
// What a word seeks: a clickable widget (by action or text), any widget showing the text,
// or a placed widget of the text that opens a pop-up menu.
enum class Seek { clickable, any, opener };

const GUIO* find_widget(const std::string& word, Seek seek = Seek::clickable) {
  const DISPLAY& d = sm.mirror_display;
  if (!d.screen_ready) return nullptr;
  const bool by_action = seek == Seek::clickable && word.size() > 1 && word[0] == '#';
  const int32_t action = by_action ? std::atoi(word.c_str() + 1) : 0;
  const std::size_t equals = word.find('=');
  const bool by_value = by_action && equals != std::string::npos;
  const int32_t value = by_value ? std::atoi(word.c_str() + equals + 1) : 0;
  // "*TEXT": a widget whose text ends with it (a headline that names a player first).
  const bool ending = !by_action && word.size() > 1 && word[0] == '*';
  std::string text = ending ? word.substr(1) : word;
  for (char& c : text) c = c == '_' ? ' ' : c;
  // A list's rows keep a margin of blanks before their text (the news headlines), and a
  // line break reads as a blank (the menu bar's "Continue\nGame").
  auto shows = [&](const GUIO& g) {
    std::string shown = g.text;
    for (char& c : shown) c = c == '\n' ? ' ' : c;
    if (ending) return shown.size() >= text.size() && shown.compare(shown.size() - text.size(), text.size(), text) == 0;
    return text == shown || text == shown.substr(std::min(shown.find_first_not_of(' '), shown.size()));
  };
  for (int i = 0; i < d.guio_count; ++i) {
    const GUIO& g = d.guios[i];
    if (seek == Seek::any) {
      if (shows(g)) return &g;
      continue;
    }
    if (seek == Seek::opener) {
      if (g.x1 > g.x0 && (g.kind & GUIO_CLICKABLE) && g.menu >= 0 && shows(g)) return &g;
      continue;
    }
    if (g.x1 <= g.x0 || !(g.kind & GUIO_CLICKABLE)) continue;
    if (by_action ? g.action == action && (!by_value || g.user_value2 == value) : g.action != 0 && shows(g))
      return &g;
  }
  return nullptr;
}

// What the machine shows, after a wait that ran out.
void say_widgets() {
  const DISPLAY& d = sm.mirror_display;
  for (int w = 0; w < d.guio_count; ++w) {
    const GUIO& g = d.guios[w];
    char line[GUIO_TEXT_SIZE + 64];
    std::snprintf(line, sizeof line, "widget #%d=%d %s%d,%d-%d,%d %s", g.action, g.user_value2,
                  (g.kind & GUIO_CLICKABLE) ? "clickable " : "", g.x0, g.y0, g.x1, g.y1, g.text);
    say(line);
  }
}

// What the machine shows, after a wait that ran out.
void say_screen() {
  // Messages held unread say whether the host's screen is still on its way behind them.
  say(std::string("screen ") + (sm.mirror_display.screen_ready ? "ready" : "not ready") + ", " +
      std::to_string(sm.network->held_messages()) + " messages held");
  say_widgets();
}

// The first widget of the alternatives ("|" between them) that the host's screen shows.
const GUIO* find_any(const std::string& words, Seek seek = Seek::clickable) {
  for (std::size_t at = 0; at <= words.size();) {
    std::size_t end = words.find('|', at);
    if (end == std::string::npos) end = words.size();
    if (const GUIO* g = find_widget(words.substr(at, end - at), seek)) return g;
    at = end + 1;
  }
  return nullptr;
}

// Passes until the host's screen shows what the words seek; none, said with the screen
// shown, when the deadline came first.
const GUIO* wait_for_widget(const std::string& command, const std::string& words, Seek seek, int deadline) {
  const GUIO* g = nullptr;
  while (!(g = find_any(words, seek)) && real_ms() < deadline) {
    pass();
    rest();
  }
  if (!g) {
    say("timeout " + command + " " + words);
    say_screen();
  }
  return g;
}

// Passes until the host's screen is drawn; false when the deadline came first.
bool wait_screen_ready(int deadline) {
  while (!sm.mirror_display.screen_ready && real_ms() < deadline) {
    pass();
    if (!sm.mirror_display.screen_ready) rest();
  }
  return sm.mirror_display.screen_ready;
}

// Clicks the widget the word names (see "press") once the host's screen shows it, and
// waits for the host's answer; 0, with the action and value of the widget clicked, or the
// exit code of the failure. Once: a click that never left, or whose answer had to be asked
// for, is not made again (the caller looks at the screen that came).
int press_widget(const std::string& word, int deadline, int32_t* action, int32_t* value, bool once = false) {
  for (bool answered = false; !answered;) {
    const GUIO* g = wait_for_widget("press", word, Seek::clickable, deadline);
    if (!g) return 4;
    *action = g->action, *value = g->user_value2;
    const uint32_t clicked_on = sm.mirror_display.screen_number;
    const int sent = g_clicks_sent;
    press_and_release((g->x0 + g->x1) / 2, (g->y0 + g->y1) / 2);
    if (g_clicks_sent == sent) {
      if (once) return 0;  // the screen that came in its pass is the caller's to look at
      continue;
    }
    // The click leaves the screen waiting for the host's answer. Without one the screen
    // is asked for again until it comes: a click the host took has moved it on, one it
    // dropped left the widget there, to be clicked again. Behind a live match's updates
    // (held, not yet carried out) an update of the clicked screen is no answer: the host
    // sent it before it read the click, and the next press would act on that old screen.
    // A screen asked for again is the host's latest, whatever is held.
    const int screen_by = real_ms() + WAIT_LIMIT_MS;
    int ask_at = real_ms() + PRESS_ANSWER_MS;
    bool asked = false;
    auto answered_now = [&] {
      return sm.mirror_display.screen_ready && (asked || sm.mirror_display.screen_number != clicked_on ||
                                                sm.network->held_messages() == 0);
    };
    while (!answered_now() && real_ms() < screen_by) {
      pass();
      if (answered_now()) break;
      if (real_ms() >= ask_at) {
        if (!asked) say("no answer to " + word + ", asking for the screen again");
        if (!sm.mirror_display.request_screen_again(sm.network)) return 3;
        asked = true;
        ask_at = real_ms() + PRESS_ANSWER_MS;
      }
      rest();
    }
    if (!sm.mirror_display.screen_ready) {
      say("timeout press " + word + ": no screen after the click");
      say_screen();
      return 4;
    }
    answered = once || !asked || !find_any(word);
  }
  return 0;
}

// A turn handed to his seat counts down on its Continue button ("5" .. "1"): the host
// waits for his click, which stops the countdown, and Continue Game comes back.
bool counting_down() {
  const DISPLAY& d = sm.mirror_display;
  if (!d.screen_ready) return false;
  for (int i = 0; i < d.guio_count; ++i) {
    const GUIO& g = d.guios[i];
    if (g.x1 > g.x0 && (g.kind & GUIO_CLICKABLE) && g.action == MENU_CONTINUE_ACTION && g.text[0] >= '1' &&
        g.text[0] <= '5' && g.text[1] == 0)
      return true;
  }
  return false;
}

// Whether a widget of the host's screen shows a text that holds the given one.
bool shows_within(const char* part) {
  const DISPLAY& d = sm.mirror_display;
  if (!d.screen_ready) return false;
  for (int i = 0; i < d.guio_count; ++i)
    if (std::strstr(d.guios[i].text, part)) return true;
  return false;
}

// The squad numbers his match-day sheet still lacks (a player picked since the season's
// numbers were fixed): Auto (action 3) gives them, Submit (action 12) asks, Yes fixes them.
const char* squad_numbers_answer() {
  static bool numbered = false;
  if (shows_within("squad number changes")) return find_widget("Yes") ? "Yes" : nullptr;
  if (!shows_within(" Squad Numbers") || !find_widget("Please_Select", Seek::any) || !find_widget("#12"))
    return nullptr;
  numbered = !numbered;
  return numbered ? "#3" : "#12";
}

// Whether the last answer pressed was a bid's Reject, whose reject screen asks Yes next.
bool rejecting_bid = false;

// As a manager goes on day by day: Continue Game whenever the host's screen offers it,
// until the screen shows the text in any widget (as "see" reads it); 0 or the exit code.
int play_until(const std::string& words) {
  const int deadline = real_ms() + PLAY_LIMIT_MS;
  while (!find_any(words, Seek::any)) {
    if (real_ms() >= deadline) {
      say("timeout play-until " + words);
      say_screen();
      return 4;
    }
    // A news item that owes an answer holds Continue until it has one: a friendly proposal
    // is declined on its invitation, and a bid for one of his players that the news opened
    // is turned down (Reject, then Yes on the reject screen that follows), as a manager
    // keeping his squad would; a press story's answer screen is left with Ok, which takes
    // the answer chosen (none: "No Comment"), as the game's headless runner does.
    const bool bid_screen = find_widget("Reject") && find_widget("Accept");
    const bool press_answer_screen = find_widget("Select_Media_Response", Seek::any) && find_widget("Ok");
    const char* go_on = find_widget("Continue_Game")                                 ? "Continue_Game"
                        : counting_down()                                            ? "#1000"
                        : rejecting_bid && find_widget("Yes")                        ? "Yes"
                        : bid_screen                                                 ? "Reject"
                        : press_answer_screen                                        ? "Ok"
                        : find_widget("Respond")                                     ? "Respond"
                        : find_widget("Invitation", Seek::any) && find_widget("No") ? "No"
                                                                                     : squad_numbers_answer();
    if (go_on) {
      // Once: the screen that came is looked at again here (the text may have come with
      // it, or a countdown in place of Continue).
      int32_t action = 0, value = 0;
      if (const int code = press_widget(go_on, real_ms() + WAIT_LIMIT_MS, &action, &value, true)) return code;
      rejecting_bid = std::strcmp(go_on, "Reject") == 0;
      if (std::strcmp(go_on, "#1000") == 0) say("stopped the countdown");
      else if (go_on[0] != 'C') say(std::string("answered ") + go_on);
      continue;
    }
    pass();
    rest();
  }
  return 0;
}

// Presses whichever of the answers the host's screen shows until it shows none of them and
// the widget; 0 or the exit code.
int answer_until(const std::string& widget, const std::string& answers) {
  const int deadline = real_ms() + PLAY_LIMIT_MS;
  for (;;) {
    if (find_any(answers)) {
      int32_t action = 0, value = 0;
      if (const int code = press_widget(answers, real_ms() + WAIT_LIMIT_MS, &action, &value, true)) return code;
      say("answered #" + std::to_string(action) + "=" + std::to_string(value));
      continue;
    }
    if (find_any(widget)) return 0;
    if (real_ms() >= deadline) {
      say("timeout answer-until " + widget);
      say_screen();
      return 4;
    }
    pass();
    rest();
  }
}

bool write_back_buffer(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const std::size_t n = std::fwrite(back_buffer, sizeof(uint16_t), 800 * 600, f);
  return std::fclose(f) == 0 && n == 800 * 600;
}

// Broadcasts the request for games until one called name answers; once more after it did,
// to show that asking again empties the list before the answers come back.
bool list_until_found(const std::string& name) {
  NETWORK& network = *sm.network;
  auto listed = [&] {
    for (int i = 0; i < network.server_count(); ++i)
      if (name == network.game_name(i)) return true;
    return false;
  };
  std::vector<unsigned char> scratch(FRAME_CAPACITY);
  int16_t from = 0;
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      network.request_game_list();
      say("asked again, " + std::to_string(network.server_count()) + " listed");
    }
    const int deadline = real_ms() + WAIT_LIMIT_MS;
    for (int next_ask = 0; !listed() && real_ms() < deadline; ::poll(nullptr, 0, 1)) {
      if (round == 0 && real_ms() >= next_ask) {
        network.request_game_list();  // the host may still be starting
        next_ask = real_ms() + 200;
      }
      network.poll(scratch.data(), &from);
    }
    if (!listed()) return false;
    say("listed \"" + name + "\"");
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: lan_peer PORT FOLDER COMMAND...\n");
    return 2;
  }
  const int port = std::atoi(argv[1]);
  const std::string folder = argv[2];
  set_message_box_sink(MessageBoxSink::log);
  select_backend(BackendKind::headless);
  set_graphics_hooks({set_standard_colours, load_all_fonts, free_bitmap_fonts});
  const char* fonts = std::getenv("LAN_PEER_FONTS");
  scalable_fonts_on = fonts && std::strcmp(fonts, "scalable") == 0 ? 1 : 0;
  if (!open_graphics(800, 600, 0, "peer")) return 3;
  start_game_sound();
  print_settings().folder = folder + "/print";
  print_settings().spool = false;

  const char* by_name = std::getenv("LAN_PEER_JOIN");
  NETWORK_SETTINGS settings = loopback_settings(port);
  if (by_name) {
    settings = NETWORK_SETTINGS();
    settings.port = port;  // the game port, and the discovery port with it
  }
  if (port <= 0 || port > 65535 || !sm.start_network_game(nullptr, nullptr, settings) ||
      (by_name && !list_until_found(by_name)) || !sm.network->host_or_join(1, by_name ? by_name : "127.0.0.1")) {
    say("join failed");
    return 3;
  }
  say("joined");
  // The game joins from its Network Play menu, whose screen stays current under the client
  // loop and takes the host's background names: a screen of nothing stands in for it.
  sm.open_screen([] {}, [](int) { return 0; });
  g_transport_send = display_send_hook;
  display_send_hook = counting_send;
  sm.client_start();

  for (int i = 3; i < argc; ++i) {
    const std::string command = argv[i];
    const bool has_1 = i + 1 < argc, has_2 = i + 2 < argc;
    if (command == "wait-ready") {
      if (!wait_screen_ready(real_ms() + WAIT_LIMIT_MS)) {
        say("timeout " + command);
        return 4;
      }
      say("ready");
    } else if (command == "dump" && has_1) {
      const std::string name = argv[++i];
      say((write_back_buffer(folder + "/" + name) ? "dumped " : "dump failed ") + name);
    } else if (command == "widgets") {
      say_widgets();
    } else if (command == "click" && has_2) {
      const int x = std::atoi(argv[i + 1]), y = std::atoi(argv[i + 2]);
      i += 2;
      press_and_release(x, y);
      say("clicked " + std::to_string(x) + " " + std::to_string(y));
    } else if ((command == "press" || command == "wait-for" || command == "see") && has_1) {
      const std::string word = argv[++i];
      const int deadline = real_ms() + WAIT_LIMIT_MS;
      if (command == "press") {
        int32_t action = 0, value = 0;
        if (const int code = press_widget(word, deadline, &action, &value)) return code;
        say("pressed " + word + " #" + std::to_string(action) + "=" + std::to_string(value));
      } else {
        if (!wait_for_widget(command, word, command == "see" ? Seek::any : Seek::clickable, deadline)) return 4;
        say("shown " + word);
      }
    } else if (command == "play-until" && has_1) {
      const std::string word = argv[++i];
      if (const int code = play_until(word)) return code;
      say("played until " + word);
    } else if (command == "answer-until" && has_2) {
      const std::string widget = argv[i + 1], answers = argv[i + 2];
      i += 2;
      if (const int code = answer_until(widget, answers)) return code;
      say("answered until " + widget);
    } else if (command == "open" && has_1) {
      const std::string word = argv[++i];
      const GUIO* g = wait_for_widget(command, word, Seek::opener, real_ms() + WAIT_LIMIT_MS);
      if (!g) return 4;
      const DISPLAY& d = sm.mirror_display;
      const bool in_menu = g->parent >= 0 && g->parent < d.area_count && d.areas[g->parent].is_menu();
      const int x = (g->x0 + g->x1) / 2, y = (g->y0 + g->y1) / 2;
      if (!in_menu) {
        press_and_release(x, y);
      } else {
        headless::mouse_move(x, y);
        for (const int until = real_ms() + MENU_HOVER_DELAY_MS + 100; real_ms() < until;) {
          pass();
          rest();
        }
      }
      say("opened " + word);
    } else if (command == "if-see" && has_2) {
      const std::string word = argv[i + 1];
      const int words = std::atoi(argv[i + 2]);
      i += 2;
      if (words < 0 || words > argc - 1 - i) {
        say("if-see " + word + ": no " + std::to_string(words) + " words after it");
        return 2;
      }
      if (!wait_screen_ready(real_ms() + WAIT_LIMIT_MS)) {
        say("timeout " + command + " " + word);
        return 4;
      }
      if (find_any(word, word.size() > 1 && word[0] == '#' ? Seek::clickable : Seek::any)) {
        say("saw " + word);
      } else {
        say("did not see " + word);
        i += words;
      }
    } else if (command == "forge" && has_2) {
      const std::string word = argv[i + 1];
      const int32_t forged = std::atoi(argv[i + 2]);
      i += 2;
      const GUIO* g = wait_for_widget(command, word, Seek::clickable, real_ms() + WAIT_LIMIT_MS);
      if (!g) return 4;
      DISPLAY& d = sm.mirror_display;
      const auto widget = static_cast<int16_t>(g - d.guios);
      const std::string honest = "#" + std::to_string(g->action) + "=" + std::to_string(g->user_value2);
      d.guios[widget].user_value2 = forged;
      if (!d.send_widget_input(sm.network, widget)) return 3;
      if (!wait_screen_ready(real_ms() + WAIT_LIMIT_MS)) {
        say("timeout " + command + " " + word + ": no screen after the report");
        return 4;
      }
      say("forged " + honest + " as " + std::to_string(forged));
    } else if (command == "drag" && has_2) {
      const std::string word = argv[i + 1], to = argv[i + 2];
      i += 2;
      const int deadline = real_ms() + WAIT_LIMIT_MS;
      const GUIO* g = wait_for_widget(command, word, Seek::clickable, deadline);
      if (!g) return 4;
      const GUIO* t = find_any(to, Seek::any);
      if (!t) t = find_any(to);
      if (!(g->kind & GUIO_DRAGGABLE) || !t) {
        say("cannot drag " + word + " to " + to);
        say_screen();
        return 4;
      }
      // Read before the first pass: a screen that arrives in it rewrites the table.
      const int x0 = (g->x0 + g->x1) / 2, y0 = (g->y0 + g->y1) / 2;
      const int x1 = (t->x0 + t->x1) / 2, y1 = (t->y0 + t->y1) / 2;
      const int sent = g_clicks_sent;
      headless::mouse_move(x0, y0);
      headless::push_event({WindowEventKind::left_down, x0, y0, 0});
      pass();
      headless::mouse_move((x0 + x1) / 2, (y0 + y1) / 2);
      pass();
      headless::mouse_move(x1, y1);
      pass();
      headless::push_event({WindowEventKind::left_up, x1, y1, 0});
      pass();
      if (g_clicks_sent == sent) {
        say("the drop of " + word + " was not sent");
        return 4;
      }
      if (!wait_screen_ready(deadline)) {
        say("timeout " + command + " " + word + ": no screen after the drop");
        return 4;
      }
      say("dragged " + word + " to " + to);
    } else if (command == "wait" && has_1) {
      const int until = real_ms() + std::atoi(argv[++i]);
      while (real_ms() < until) {
        pass();
        rest();
      }
      say("waited");
    } else if (command == "await" && has_1) {
      const std::string name = argv[++i];
      const int deadline = real_ms() + PLAY_LIMIT_MS;
      while (!std::filesystem::exists(folder + "/" + name)) {
        if (real_ms() > deadline) {
          say("timeout await " + name);
          return 4;
        }
        pass();
        rest();
      }
      say("awaited " + name);
    } else if (command == "type" && has_1) {
      std::string text = argv[++i];
      for (char& c : text) c = c == '_' ? ' ' : c;
      // A key a pass, each once the host's screen is there: a pass reads one character,
      // and one read while a screen is on its way is lost.
      const int deadline = real_ms() + WAIT_LIMIT_MS;
      bool typed = true;
      for (std::size_t k = 0; k <= text.size() && typed; ++k) {
        typed = wait_screen_ready(deadline);
        if (!typed) break;
        if (k < text.size()) headless::text(text.substr(k, 1).c_str());
        else headless::key(SDLK_TAB);
        pass();
      }
      if (!typed) {
        say("timeout " + command + " " + text);
        say_screen();
        return 4;
      }
      say("typed " + text);
    } else if (command == "scroll" && has_1) {
      const int area = std::atoi(argv[++i]);
      const DISPLAY& d = sm.mirror_display;
      if (!d.valid_area(static_cast<int16_t>(area)) || !d.areas[area].scrolls) {
        say("no list " + std::to_string(area));
        return 2;
      }
      const AREA& a = d.areas[area];
      press_and_release((a.bar_x0 + a.bar_x1) / 2, a.bar_y1 - 2);
      say("scrolled " + std::to_string(area));
    } else if (command == "send" && has_1) {
      const std::string hex = argv[++i];
      std::vector<uint8_t> bytes;
      for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16)));
      if (bytes.empty() || hex.size() % 2 != 0) {
        say("bad message " + hex);
        return 2;
      }
      say((sm.network->send(bytes.data(), static_cast<int>(bytes.size()), 1) ? "sent " : "send failed ") + hex);
      pass();
    } else if (command == "stall") {
      say("stalled");
      ::poll(nullptr, 0, STALL_LIMIT_MS);
      return 4;
    } else if (command == "exit") {
      say("exit");
      return 0;
    } else {
      say("bad command " + command);
      return 2;
    }
  }
  // The script is done: the host's messages go on being carried out until it closes.
  const int deadline = real_ms() + WAIT_LIMIT_MS;
  while (real_ms() < deadline) {
    pass();
    rest();
  }
  say("timeout waiting for the close");
  return 4;
}
