// The game itself as a headless host, its network game started through the Network Play
// menus, with lan_peer processes as the machines that join it. Everything runs in a
// network namespace of the test's own: the host's discovery broadcasts reach nobody, and
// its game port is free whatever else runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <strings.h>

#include "comp/comp.h"
#include "comp/cup.h"
#include "comp/english_shared.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "game/auto_setup.h"
#include "game/game.h"
#include "game/game_config.h"
#include "game/game_flow.h"
#include "game/load_game.h"
#include "game/save_game.h"
#include "match/match_record.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "platform/backend.h"
#include "platform/child_process.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/network.h"
#include "platform/screen_manager.h"
#include "screens/pitch.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "tactics/tactics_manager.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"
#include "support/menu_host.h"
#include "support/own_network.h"
#include "support/temp_dir.h"

namespace {

constexpr int NO_NAMESPACE = 77;
constexpr int NO_INTERFACE = 78;

// The story of a failed step, for the test process to show.
int failed(const std::string& folder, const std::string& why) {
  std::ofstream(folder + "/story.txt", std::ios::app) << why << "\n";
  return 1;
}

// Waits up to `seconds` for the guest to say `line` (or to end); 0, or the story of `why`.
int await_guest(const std::string& folder, Peer& guest, ChildProcess& host, const std::string& line, int seconds,
                const std::string& why) {
  const auto deadline = ChildProcess::Clock::now() + std::chrono::seconds(seconds);
  while (!guest.said(line) && ChildProcess::Clock::now() < deadline)
    if (guest.wait_exit(std::chrono::milliseconds(20)) >= 0) break;
  if (guest.said(line)) return 0;
  return failed(folder, why + "\nguest " + guest.story() + "host " + host.story());
}

// Closes the host by a signal: it must end cleanly and, when `saves`, save the game first.
int close_host(const std::string& folder, ChildProcess& host, bool saves) {
  host.signal(SIGTERM);
  if (host.wait_exit() != 0) return failed(folder, "the host did not close cleanly\nhost " + host.story());
  if (saves && host.logged().find("kv0001: saved") == std::string::npos)
    return failed(folder, "the host did not close and save cleanly\nhost " + host.story());
  return 0;
}

// The host serves a machine that sends only what it refuses until it drops it, then the
// next machine, and goes on until it is told to close.
int refused_machine_then_the_next(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  if (!start_menu_host(host, "LAN Test")) return failed(folder, "the game did not start");
  if (!wait_for_log(host, "kv0001: hosting \"LAN Test\" on port 6667"))
    return failed(folder, "the game did not host\nhost " + host.story());

  // A list that does not exist, a widget that does not exist, a message cut short, a print
  // set-up and a sound to play: refused, five in a row.
  Peer refused(folder + "/refused");
  refused.start(6667, {"wait-ready", "send 0fc80000000000", "send 06b004", "send 0f01", "send 15", "send 0a"});
  if (refused.wait_exit() != 0 || !refused.said("closed"))
    return failed(folder, "the refused machine was not closed\nrefused " + refused.story() + "host " + host.story());

  Peer next(folder + "/next");
  next.start(6667, {"wait-ready", "exit"});
  if (next.wait_exit() != 0 || !next.said("ready"))
    return failed(folder, "the next machine was not served\nnext " + next.story() + "host " + host.story());

  // Still serving: only a close ends it.
  if (host.wait_exit(std::chrono::milliseconds(200)) != -1) return failed(folder, "the host left\n" + host.story());
  if (const int code = close_host(folder, host, false)) return code;

  const std::string log = host.logged();
  if (log.find("Connection 1 dropped") == std::string::npos) return failed(folder, "no drop logged\n" + log);
  // No box: every failure a machine caused went to the log under its connection.
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("[")) return failed(folder, "a box on the host: " + line);
  if (std::filesystem::exists(folder + "/print")) return failed(folder, "the host printed");
  return 0;
}

// A machine in a process of its own finds the hosted game in the broadcast list, asks
// again (the list empties and fills again) and joins it by its name.
int joined_by_name_from_the_broadcast_list(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (!add_broadcast_interface()) return NO_INTERFACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  if (!start_menu_host(host, "LAN Cup")) return failed(folder, "the game did not start");
  if (!wait_for_log(host, "kv0001: hosting \"LAN Cup\" on 10.77.1.1 port 6667"))
    return failed(folder, "the game did not host\nhost " + host.story());

  Peer guest(folder + "/guest");
  guest.start({KV_LAN_PEER, "6667", guest.folder(), "wait-ready", "exit"}, {"LAN_PEER_JOIN=LAN Cup"});
  if (guest.wait_exit() != 0) return failed(folder, "the guest failed\nguest " + guest.story() + "host " + host.story());
  for (const char* line : {"listed \"LAN Cup\"", "asked again, 0 listed", "joined", "ready"})
    if (!guest.said(line)) return failed(folder, std::string("the guest never said ") + line + "\n" + guest.story());
  const std::string out = guest.output();
  if (out.find("asked again") > out.rfind("listed")) return failed(folder, "not listed again\n" + out);

  if (const int code = close_host(folder, host, false)) return code;
  return 0;
}

// The environment of a headless host whose drawing of each screen it serves a machine goes
// into the folder's "served" folder.
std::vector<std::string> serving_host_environment(const std::string& folder, const std::string& host_folder,
                                                  const std::string& script) {
  std::vector<std::string> environment = scripted_game_environment(host_folder, script);
  std::filesystem::create_directories(folder + "/served");
  environment.push_back("KV_SERVED_DUMPS=" + folder + "/served");
  return environment;
}

// A joined machine's environment: the host's data, pictures and fonts, so that it draws
// what the host draws.
std::vector<std::string> joined_machine_environment() {
  const std::string data(KV_TEST_DATA);
  return {"QM_DATA=" + data, "KV3_DATA=" + data, "KV3_PICTURES=" + std::string(KV_DATA_BUILD) + "/pictures",
          "LAN_PEER_FONTS=scalable"};
}

// Whether the machine's back buffer, dumped raw, shows something.
bool drew_something(const std::string& raw) {
  return raw.size() == 800u * 600u * 2u && raw.find_first_not_of('\0') != std::string::npos;
}

// Whether the host drew, pixel for pixel, what the machine of the connection shows.
bool served_as(const std::string& folder, const std::string& shown, int connection = 1) {
  const std::string mark = "served_" + std::to_string(connection) + "_";
  for (const auto& file : std::filesystem::directory_iterator(folder + "/served"))
    if (file.path().filename().string().starts_with(mark) && read_whole_file(file.path().string()) == shown)
      return true;
  return false;
}

// The game's objects in this process (a child's), headless, with preferences of its own,
// and no game yet.
bool start_game_here(const std::string& prefs) {
  select_backend(BackendKind::headless);
  set_message_box_sink(MessageBoxSink::log);
  if (chdir(KV_DATA_BUILD) != 0) return false;
  std::filesystem::create_directories(prefs);
  setenv("KV3_PREFS", prefs.c_str(), 1);
  init_game("");
  destroy_game(0);
  return true;
}

// A saved game of England's world with two managers at their desks, at Arsenal and at
// Chelsea, written into the folder's "host" folder by this process (run it in a child: the
// game stays behind). No screen makes a manager yet.
int save_two_managers(const std::string& folder) {
  const std::string path = folder + "/host/two.sav";
  if (!start_game_here(folder + "/host/prefs")) return 1;
  if (!load_world_database("worlds/england")) return 2;
  start_nation = -1;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity & ~(NATION_SELECTED | NATION_BACKGROUND));
    if (strncasecmp(db_nations[n].abbreviation, "ENG", sizeof db_nations[n].abbreviation) == 0) {
      db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity | NATION_SELECTED);
      start_nation = n;
    }
  }
  if (start_nation < 0 || !create_key_nation_table() || !create_new_game()) return 3;
  if (!human_manager && !create_human_manager()) return 3;
  int32_t sender_id = -1;
  for (const char* name : {"Arsenal", "Chelsea"}) {
    CLUB* club = nullptr;
    for (int32_t c = 0; c < db_club_count && !club; ++c)
      if (std::strcmp(name, db_clubs[c].long_name) == 0) club = &db_clubs[c];
    if (!club || !seat_auto_setup_manager_at(club, 0)) return 4;
    screen_manager.front_seat().owner = nullptr;  // the save keeps no seat on screen
    // Chelsea's is the joined machine's manager: his name heads his news screen, and his
    // id picks his row of Manager Status (the rows' order says nothing of which is his).
    const STAFF* manager = staff_at(club->manager);
    if (!manager) return 4;
    char who[PERSON_NAME_CAPACITY] = "";
    staff_name(manager, who, sizeof who, 1);
    if (std::strcmp(name, "Chelsea") == 0) {
      std::ofstream(folder + "/guest_manager.txt") << who;
      std::ofstream(folder + "/guest_id.txt") << +manager->id;
      // Two private messages from Arsenal's manager wait for him, the older one unread.
      for (const char* words : {"Bluebell", "Marigold"}) {
        NEWS_ITEM item(5000, 0);
        item.set_param(0, sender_id);
        item.set_param(1, 1);
        item.set_string_param(3, words);
        if (!news || news->add_for_manager(&item, manager) != 1) return 4;
      }
    } else {
      sender_id = manager->id;
      std::ofstream(folder + "/host_manager.txt") << who;
    }
  }
  return save_game_data(path.c_str(), SAVE_KIND_GAME) == 1 ? 0 : 5;
}

// The host restores the saved game of two managers as a network game and resumes the first;
// a machine joins and resumes the second. At the weekly stop the machine shows his news,
// built by the host, while the host shows its own manager's; a headline clicked there
// shows its item there, and the host's manager's answer to his reply and a message sent
// from the host's menu bar reach his Messages.
int news_at_a_joined_machine(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir((folder + "/host").c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  // Once his manager's reply has come, the host answers it ("Reply" again if the first
  // click only stopped the countdown that would end his turn), then writes to him from the
  // menu bar: his manager pop-up, "Send Abuse To", the joined manager's entry (the first of
  // 1044; the pop-up was built with the news screen, after he joined).
  const std::string script =
      "?Ok;Network Play;Restore Network Game;=LAN News;Next;two;Ok;#24;Yes;Reply;?Reply;=Zinnia;Send;^" +
      read_whole_file(folder + "/host_manager.txt") + ";^Send Abuse To;#1044;=Zephyr;Send;serve";
  // The host keeps its drawing of each screen it serves the machine.
  if (!host.start({KV_GAME_PROGRAM, "-screenshot", folder + "/host/shot.png"},
                  serving_host_environment(folder, host.folder(), script)))
    return failed(folder, "the game did not start");
  if (!wait_for_log(host, "kv0001: hosting \"LAN News\" on port 6667"))
    return failed(folder, "the game did not host\nhost " + host.story());

  // Yes on the resume dialog of the host's first screen ends its set-up. A machine that
  // joined during the set-up ends its own with Finish on Manager Status; one that joined
  // the game begun meanwhile finds it there with the menu bar, and Continue Game opens
  // his unread news.
  std::string heading = read_whole_file(folder + "/guest_manager.txt") + " News";
  for (char& c : heading) c = c == ' ' ? '_' : c;
  Peer guest(folder + "/guest");
  const std::string own_row = "#24=" + read_whole_file(folder + "/guest_id.txt");
  // His news shows the older message, Bluebell. A click anywhere stops the countdown that
  // would end his turn (Continue Game comes back once the host has it); a click on the
  // newer one's headline (the action 2 of key 2) shows Marigold there, and Bluebell's
  // headline can be clicked in its turn. He replies; the host's answer makes Next Unread (5)
  // clickable and shows there. The message from the host's menu bar lights Next Unread on
  // the screen drawn before it came; only then are his Messages (tab 1) opened, at it, the
  // oldest unread, with the answer (key 4: after his two and his reply) there to click.
  // Opened sooner, the tab's first item would hang on whose steps ran first, the host's or his.
  guest.start({KV_LAN_PEER, "6667", guest.folder(), "wait-ready", "press", own_row, "press", "Yes", "press", "#25|#1000",
               "see", heading, "see", "Bluebell", "dump", "news.raw", "click", "450", "500", "wait-for",
               "Continue_Game", "press", "#2=2", "see", "Marigold", "wait-for", "#2=1", "dump", "item.raw", "press",
               "Reply", "type", "Primrose", "press", "Send", "press", "#5", "see", "Zinnia", "wait-for", "#5", "press",
               "#1=1", "see", "Zephyr", "press", "#2=4", "see", "Zinnia", "exit"},
              joined_machine_environment());
  // Generous: under the sanitizers on a loaded machine the whole walk can take a minute.
  const int guest_code = guest.wait_exit(std::chrono::seconds(180));
  if (guest_code != 0) return failed(folder, "the guest failed\nguest " + guest.story() + "host " + host.story());
  if (!wait_for_log(host, "Connection 1 dropped"))
    return failed(folder, "the guest's leaving was not seen\nhost " + host.story());
  if (const int code = close_host(folder, host, false)) return code;
  const std::string raw = read_whole_file(guest.folder() + "/news.raw");
  if (!drew_something(raw)) return failed(folder, "the guest drew nothing");
  const std::string item = read_whole_file(guest.folder() + "/item.raw");
  if (item == raw) return failed(folder, "the click drew nothing new");
  // Pixel for pixel, the machine shows the host's drawing of his news screen, before the
  // click and after it.
  if (!served_as(folder, raw)) return failed(folder, "the machine's news is not the host's drawing of it");
  if (!served_as(folder, item)) return failed(folder, "the item clicked is not the host's drawing of it");
  return 0;
}

// Someone of another club than Chelsea in the host's world: a forged pick names him.
constexpr int32_t FOREIGN_PERSON = 0;
// The sheet a human manager picks, the one his matches are played with.
constexpr int HUMAN_SHEET = 1;

// The values the machine said it pressed on widgets of the action, in order, and the
// honest value of the widget whose report it forged (-1 none).
struct PRESSED {
  std::vector<int32_t> values;
  int32_t forged_honest = -1;
};
PRESSED pressed_values(const std::string& output, int32_t action) {
  PRESSED out;
  const std::string mark = " #" + std::to_string(action) + "=";
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.rfind(mark);
    if (line.starts_with("pressed ") && at != std::string::npos)
      out.values.push_back(std::atoi(line.c_str() + at + mark.size()));
    if (line.starts_with("forged" + mark)) out.forged_honest = std::atoi(line.c_str() + 7 + mark.size() - 1);
  }
  return out;
}

// The host of a new network game whose manager takes the club of Select Team the step
// names (the first unless told). He
// finishes his set-up once the joined manager has taken his club (his row on Manager
// Status); a click on his news's first tab at his turn stops the countdown that would end
// it, so that the days wait for both. His turn's further steps follow it. 0 once it hosts.
int start_club_host(const std::string& folder, ChildProcess& host, const std::vector<std::string>& extra,
                    const std::string& turn = "", const std::vector<std::string>& arguments = {},
                    const std::string& club = "#2005", const std::string& joined = "~Ann Lee;") {
  std::filesystem::create_directories(host.folder() + "/prefs");
  const std::string script = "?Ok;Network Play;Start Network Game;=LAN Club;Next;Next;=Jo;=Smith;Next;Next;" + club +
                             ";#100;Yes;" + joined + "Finish;#1;" + turn + "serve";
  std::vector<std::string> environment = serving_host_environment(folder, host.folder(), script);
  environment.insert(environment.end(), extra.begin(), extra.end());
  std::vector<std::string> command = {KV_GAME_PROGRAM};
  command.insert(command.end(), arguments.begin(), arguments.end());
  if (!host.start(command, environment)) return failed(folder, "the game did not start");
  if (!wait_for_log(host, "kv0001: hosting \"LAN Club\" on port 6667"))
    return failed(folder, "the game did not host\nhost " + host.story());
  return 0;
}

// A joined machine's walk to his turn: names, nationality, the steps from Select Team to
// his club's screen, Take Control there and Yes; Finish once the host's manager waits. At
// his turn (his Continue counting down, not the "Waiting For Players" before it) a click
// stops his countdown.
std::vector<std::string> club_taken_walk(const std::string& guest_folder, const std::string& first,
                                         const std::string& last, const std::vector<std::string>& to_club) {
  std::vector<std::string> walk = {KV_LAN_PEER, "6667", guest_folder, "wait-ready", "type", first, "type", last,
                                   "press", "Next", "press", "Next"};
  walk.insert(walk.end(), to_club.begin(), to_club.end());
  walk.insert(walk.end(), {"press", "#100", "press", "Yes", "see", "Waiting", "press", "#25", "wait-for", "5|4|3|2|1",
                           "click", "450", "500", "see", "Continue_Game|Waiting_For_Players"});
  return walk;
}

// The joined machine's walk to his club's squad view: the club's link on Select Team, and
// at his turn the club's link in his news (the word names it as press does).
std::vector<std::string> squad_walk(const std::string& folder, const std::string& club, const std::string& link) {
  std::vector<std::string> walk = club_taken_walk(folder + "/guest", "Ann", "Lee", {"press", club});
  walk.insert(walk.end(), {"press", link});
  return walk;
}

// Chelsea is club 2.
std::vector<std::string> chelsea_squad_walk(const std::string& folder) {
  return squad_walk(folder, "Chelsea", "#2005=2");
}

// A new network game: the host's manager takes the first club of Select Team; a machine
// joins, adds its manager, takes Chelsea through the same screens (the club's link, its
// club screen, Take Control, Yes) and picks his team at his turn on his squad view's strip.
// His screen is the host's drawing of it; the host's game, saved as it closes, holds his
// picks in his human sheet.
int club_taken_at_a_joined_machine(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  if (const int code = start_club_host(folder, host, {"KV_SAVE_AT_CLOSE=" + folder + "/closed.sav"})) return code;

  // On his squad view he clears the sheet, picks twelve, forges a pick naming someone of another club (the host takes the
  // cell's own player) and lets the twelfth go from the first substitute's place.
  std::vector<std::string> walk = chelsea_squad_walk(folder);
  walk.insert(walk.end(), {"press", "#37"});
  for (int pick = 0; pick < 12; ++pick) walk.insert(walk.end(), {"press", "#11"});
  walk.insert(walk.end(), {"forge", "#11", std::to_string(FOREIGN_PERSON), "press", "#10=11", "dump", "squad.raw"});
  Peer guest(folder + "/guest");
  guest.start(walk, joined_machine_environment());
  // Generous, as for the news: under the sanitizers on a loaded machine the walk can take a
  // minute or two.
  if (const int code = await_guest(folder, guest, host, "dumped squad.raw", 180, "the guest's walk failed")) return code;
  // Closed by a signal the host lets the machine go, then saves the game.
  if (const int code = close_host(folder, host, true)) return code;
  if (guest.wait_exit() != 0 || !guest.said("closed"))
    return failed(folder, "the guest was not let go\nguest " + guest.story());

  const std::string raw = read_whole_file(guest.folder() + "/squad.raw");
  if (!drew_something(raw)) return failed(folder, "the guest drew nothing");
  if (!served_as(folder, raw)) return failed(folder, "the machine's squad view is not the host's drawing of it");
  const PRESSED picks = pressed_values(guest.output(), 11);
  std::vector<int32_t> distinct = picks.values;
  std::sort(distinct.begin(), distinct.end());
  if (picks.values.size() != 12 || std::unique(distinct.begin(), distinct.end()) != distinct.end() ||
      picks.forged_honest < 0)
    return failed(folder, "the guest did not pick twelve players and forge one\n" + guest.output());
  std::ofstream expected(folder + "/expected.txt");
  for (int k = 0; k < 11; ++k) expected << picks.values[static_cast<std::size_t>(k)] << "\n";
  expected << picks.forged_honest << "\n";
  return 0;
}

// The host's saved game loaded here; false, with the story told, when it cannot be.
bool load_closed_game(const std::string& folder) {
  const char* why = nullptr;
  if (!start_game_here(folder + "/check/prefs")) why = "no game here";
  else if (load_game_data((folder + "/closed.sav").c_str()) != 1) why = "the saved game did not load";
  if (why) failed(folder, why);
  return !why;
}

// In the host's saved game, loaded: the club's manager is the joined machine's, and his
// sheet holds exactly the players of expected.txt (as many as given).
int club_sheet_holds_the_picks(const std::string& folder, const char* club_name, std::size_t picks) {
  const CLUB* club = nullptr;
  for (int32_t c = 0; c < db_club_count && !club; ++c)
    if (std::strcmp(db_clubs[c].long_name, club_name) == 0) club = &db_clubs[c];
  if (!club || !tactics_manager) return failed(folder, std::string("no ") + club_name + " or no sheets");
  // Let go as the host closed, he went on holiday (the computer picks for him then): back
  // from it, his own sheet is the one his matches are played with.
  STAFF* manager = staff_at(club->manager);
  char name[PERSON_NAME_CAPACITY] = "";
  if (manager) staff_name(manager, name, sizeof name, 1);
  if (!manager || !human_manager || !human_manager_of(manager) || std::strcmp(name, "Ann Lee") != 0)
    return failed(folder, std::string(club_name) + "'s manager is not the joined machine's: " + name);
  human_manager->set_on_holiday(0, manager);
  std::vector<int32_t> want, held;
  std::ifstream in(folder + "/expected.txt");
  for (int32_t id = 0; in >> id;) want.push_back(id);
  for (int slot = 0; slot < SHEET_ENTRIES; ++slot)
    if (const STAFF* p = tactics_manager->get_team_sheet_player(club, slot, HUMAN_SHEET))
      held.push_back(int32_t{p->id});  // by value: the record is packed
  std::sort(want.begin(), want.end());
  std::sort(held.begin(), held.end());
  if (want.size() != picks || held != want) {
    std::string story = "the sheet holds";
    for (int32_t id : held) story += " " + std::to_string(id);
    story += ", he picked";
    for (int32_t id : want) story += " " + std::to_string(id);
    return failed(folder, story);
  }
  return 0;
}

// The host's saved game: Chelsea's manager is the joined machine's, and his sheet holds
// exactly the players of expected.txt, nobody of another club.
int sheet_holds_the_picks(const std::string& folder) {
  if (!load_closed_game(folder)) return 1;
  const STAFF* foreign = staff_at(FOREIGN_PERSON);
  const CLUB* chelsea = nullptr;
  for (int32_t c = 0; c < db_club_count && !chelsea; ++c)
    if (std::strcmp(db_clubs[c].long_name, "Chelsea") == 0) chelsea = &db_clubs[c];
  if (!chelsea) return failed(folder, "no Chelsea");
  if (!foreign || !club_of(foreign) || club_of(foreign) == chelsea)
    return failed(folder, "the forged person is nobody of another club");
  return club_sheet_holds_the_picks(folder, "Chelsea", 12);
}

// A joined machine's manager, at his turn, opens the first player of his squad: his person
// screen is the host's drawing of it for his seat. A forged report naming someone of
// another club in the squad drop-down opens nobody but the entry's own player, drawn for
// his seat too.
int person_opened_at_a_joined_machine(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  if (const int code = start_club_host(folder, host, {})) return code;
  std::vector<std::string> walk = chelsea_squad_walk(folder);
  // The drop-down's button opens its list of his team-mates.
  walk.insert(walk.end(), {"press", "#2007", "see", "Injuries_&_Bans", "dump", "person.raw", "click", "112", "25",
                           "forge", "#1", std::to_string(FOREIGN_PERSON), "see", "Injuries_&_Bans", "dump",
                           "forged.raw"});
  Peer guest(folder + "/guest");
  guest.start(walk, joined_machine_environment());
  if (const int code = await_guest(folder, guest, host, "dumped forged.raw", 180, "the guest's walk failed")) return code;
  if (const int code = close_host(folder, host, false)) return code;
  guest.wait_exit();
  const std::string person = read_whole_file(guest.folder() + "/person.raw");
  const std::string forged = read_whole_file(guest.folder() + "/forged.raw");
  if (!drew_something(person)) return failed(folder, "the guest drew nothing");
  if (!served_as(folder, person)) return failed(folder, "the machine's person screen is not the host's drawing of it");
  if (!served_as(folder, forged)) return failed(folder, "the screen after the forged report is not the host's drawing");
  const PRESSED forged_pick = pressed_values(guest.output(), 1);
  if (forged_pick.forged_honest < 0 || forged_pick.forged_honest == FOREIGN_PERSON)
    return failed(folder, "the guest forged no drop-down entry\n" + guest.output());
  return 0;
}

// A joined machine's manager, at his turn, arranges a home friendly from his club's
// Fixtures view (a free date, Next: the team finder to choose the guest; Back), leaves it with Cancel and cancels the request from
// cancel mode with Yes: each screen is the host's drawing of it for his seat.
int friendly_arranged_at_a_joined_machine(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  if (const int code = start_club_host(folder, host, {})) return code;
  std::vector<std::string> walk = chelsea_squad_walk(folder);
  walk.insert(walk.end(), {"press", "Fixtures", "open", "Arrange", "press", "Home_Friendly", "press", "#8", "press",
                           "Next", "see", "Choose_Friendly_Teams", "dump", "arranged.raw", "press", "Back", "see",
                           "Date_Selected", "press", "Cancel", "press", "#18",
                           "press", "#22", "press", "Yes", "see", "Fixtures", "dump", "cancelled.raw"});
  Peer guest(folder + "/guest");
  guest.start(walk, joined_machine_environment());
  if (const int code = await_guest(folder, guest, host, "dumped cancelled.raw", 180, "the guest's walk failed")) return code;
  if (const int code = close_host(folder, host, false)) return code;
  guest.wait_exit();
  for (const char* name : {"arranged.raw", "cancelled.raw"}) {
    const std::string raw = read_whole_file(guest.folder() + "/" + name);
    if (!drew_something(raw)) return failed(folder, std::string("the guest drew nothing for ") + name);
    if (!served_as(folder, raw)) return failed(folder, std::string(name) + " is not the host's drawing of it");
  }
  return 0;
}

// The files of the name anywhere under the folder.
std::vector<std::filesystem::path> files_named(const std::string& folder, const std::string& name) {
  std::vector<std::filesystem::path> out;
  std::error_code error;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder, error))
    if (e.is_regular_file(error) && e.path().filename() == name) out.push_back(e.path());
  return out;
}

// A joined machine's manager saves his player search under a name he types: the host
// writes it into his search folder there. A typed name that climbs out of it is refused.
int search_saved_at_a_joined_machine(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  if (const int code = start_club_host(folder, host, {})) return code;
  std::vector<std::string> walk = chelsea_squad_walk(folder);
  walk.insert(walk.end(), {"open", "Ann_Lee", "press", "Player_&_Staff_Search", "press", "Player_Search", "open",
                           "Search", "press", "Save_Settings_As", "type", "_lan", "see", "Player_Search_lan", "open",
                           "Search", "press", "Save_Settings_As", "type", "..\\up", "see", "Unable_To_Save", "dump",
                           "refused.raw"});
  Peer guest(folder + "/guest");
  guest.start(walk, joined_machine_environment());
  if (const int code = await_guest(folder, guest, host, "dumped refused.raw", 180, "the guest's walk failed")) return code;
  if (const int code = close_host(folder, host, false)) return code;
  guest.wait_exit();
  const std::vector<std::filesystem::path> saved = files_named(folder, "Player Search lan.pls");
  if (saved.size() != 1 || saved[0].parent_path().filename() != "search")
    return failed(folder, "the search was not saved into his search folder on the host\n" + guest.output());
  for (const char* name : {"up.pls", "Player Search..\\up.pls"})
    if (!files_named(folder, name).empty()) return failed(folder, std::string("a climbing name was saved: ") + name);
  return 0;
}

// A joined machine's manager prints his squad from his club screen's Print menu into a
// report he names (the typed name ends the dialog), with the host's option to print as well: the report is written into
// his print folder on the host, and the print job goes to his own machine, never to the
// host's printer.
int squad_printed_at_a_joined_machine(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  std::filesystem::create_directories(host.folder() + "/prefs");
  GAME_CONFIG_FILE config{};
  config.magic = GAME_CONFIG_MAGIC;
  const uint32_t print_group = option_group_mask(*option_group_of(OPTION_PRINT_BOTH));
  config.flags = (default_option_flags(0, 1024, false) & ~print_group) | OPTION_PRINT_BOTH;
  config.auto_save_days = AUTO_SAVE_DAYS_DEFAULT;
  std::ofstream(host.folder() + "/prefs/" + GAME_CONFIG_FILE_NAME, std::ios::binary)
      .write(reinterpret_cast<const char*>(&config), sizeof config);
  if (const int code = start_club_host(folder, host, {})) return code;
  std::vector<std::string> walk = chelsea_squad_walk(folder);
  walk.insert(walk.end(), {"open", "Print", "press", "Squad", "see", "Save_Printout", "type", "lan_squad", "see",
                           "Print", "dump", "printed.raw"});
  Peer guest(folder + "/guest");
  guest.start(walk, joined_machine_environment());
  if (const int code = await_guest(folder, guest, host, "dumped printed.raw", 180, "the guest's walk failed")) return code;
  // The job may still be on its way when the screen is.
  const auto deadline = ChildProcess::Clock::now() + std::chrono::seconds(20);
  std::vector<std::filesystem::path> jobs;
  while ((jobs = files_named(guest.folder() + "/print", "job_0001.txt")).empty() && ChildProcess::Clock::now() < deadline)
    usleep(20000);
  if (const int code = close_host(folder, host, false)) return code;
  guest.wait_exit();
  const std::vector<std::filesystem::path> saved = files_named(folder, "lan squad.txt");
  // The host runs in the test's folder: the managers' folders are there.
  if (saved.size() != 1 || saved[0].parent_path() != std::filesystem::path(folder + "/print"))
    return failed(folder, "the report was not written into his print folder on the host\n" + guest.output());
  if (read_whole_file(saved[0].string()).find("\n Squad\n") == std::string::npos)
    return failed(folder, "the report holds no squad");
  if (jobs.size() != 1 || read_whole_file(jobs[0].string()).find("\n Squad\n") == std::string::npos)
    return failed(folder, "the job did not reach his machine\nguest " + guest.story());
  if (!files_named(folder + "/print", "job_0001.txt").empty()) return failed(folder, "the host printed");
  return 0;
}

// The rectangles the lan_peer's "widgets" listings gave the widget of action and value, in
// the order listed: "widget #A=V clickable x0,y0-x1,y1 text".
std::vector<std::vector<int>> listed_rects(const std::string& output, int32_t action, int32_t value) {
  std::vector<std::vector<int>> out;
  const std::string mark = "widget #" + std::to_string(action) + "=" + std::to_string(value) + " clickable ";
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (line.starts_with(mark) && std::sscanf(line.c_str() + mark.size(), "%d,%d-%d,%d", &x0, &y0, &x1, &y1) == 4)
      out.push_back({x0, y0, x1, y1});
  }
  return out;
}

// A joined machine's manager, at his turn, opens his tactics from his club screen, drags
// the disc of slot 4 onto the disc of slot 1 with his mouse (the host swaps the two places
// and draws each disc where the other stood), shows the Passing column and changes the
// first instruction cell; Ok commits both on the host. His tactics screen is the host's
// drawing of it for his seat; the host saves the game as it closes.
int tactics_worked_at_a_joined_machine(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  if (const int code = start_club_host(folder, host, {"KV_SAVE_AT_CLOSE=" + folder + "/closed.sav"})) return code;
  std::vector<std::string> walk = chelsea_squad_walk(folder);
  walk.insert(walk.end(), {"press", "#3", "see", "Team_Instructions", "widgets", "drag", "#29=4", "#29=1", "see",
                           "Team_Instructions", "widgets", "open", "View", "press", "Passing", "press", "#26", "dump",
                           "tactics.raw", "press", "#33", "wait-for", "Fixtures", "dump", "club.raw"});
  Peer guest(folder + "/guest");
  guest.start(walk, joined_machine_environment());
  if (const int code = await_guest(folder, guest, host, "dumped club.raw", 180, "the guest's walk failed")) return code;
  if (const int code = close_host(folder, host, true)) return code;
  guest.wait_exit();
  const std::string raw = read_whole_file(guest.folder() + "/tactics.raw");
  if (!drew_something(raw)) return failed(folder, "the guest drew nothing");
  if (!served_as(folder, raw)) return failed(folder, "the machine's tactics screen is not the host's drawing of it");
  const PRESSED cell = pressed_values(guest.output(), 26);
  if (cell.values.size() != 1) return failed(folder, "the guest changed no instruction\n" + guest.output());
  std::ofstream(folder + "/cell.txt") << cell.values[0];
  const auto four = listed_rects(guest.output(), 29, 4), one = listed_rects(guest.output(), 29, 1);
  if (four.size() != 2 || one.size() != 2) return failed(folder, "the guest listed no discs\n" + guest.output());
  if (four[1] != one[0] || one[1] != four[0] || four[0] == one[0])
    return failed(folder, "the discs did not change places\n" + guest.output());
  // Each disc's point: the middle across, 18 below its top.
  std::ofstream(folder + "/discs.txt") << (four[1][0] + four[1][2]) / 2 << " " << four[1][1] + 18 << " "
                                       << (one[1][0] + one[1][2]) / 2 << " " << one[1][1] + 18;
  return 0;
}

// The formation of Chelsea's human manager in the host's saved game, loaded here; none,
// with the story told, when the game or he is missing.
const FORMATION* saved_chelsea_formation(const std::string& folder) {
  const char* why = nullptr;
  const FORMATION* formation = nullptr;
  CLUB* chelsea = nullptr;
  if (!start_game_here(folder + "/check/prefs")) why = "no game here";
  else if (load_game_data((folder + "/closed.sav").c_str()) != 1) why = "the saved game did not load";
  for (int32_t c = 0; !why && c < db_club_count && !chelsea; ++c)
    if (std::strcmp(db_clubs[c].long_name, "Chelsea") == 0) chelsea = &db_clubs[c];
  STAFF* manager = chelsea ? staff_at(chelsea->manager) : nullptr;
  if (!why && (!manager || !human_manager || !human_manager_of(manager))) why = "Chelsea has no human manager";
  if (!why) {
    human_manager->set_current_team(0, chelsea, manager);
    formation = human_manager->get_current_formation(manager);
    if (!formation) why = "no formation";
  }
  if (why) failed(folder, why);
  return formation;
}

// The host's saved game: Chelsea's manager's formation holds the instruction his machine
// chose.
int formation_holds_the_instruction(const std::string& folder) {
  const FORMATION* formation = saved_chelsea_formation(folder);
  if (!formation) return 1;
  const int32_t value = std::atoi(read_whole_file(folder + "/cell.txt").c_str());
  const int slot = value / 64, bit = value % 64;
  if (!formation || slot >= FORMATION_SLOTS || bit >= 48) return failed(folder, "no formation or a bad cell");
  if (!(formation->get_player_instructions(slot) & (uint64_t{1} << bit)))
    return failed(folder, "the instruction of slot " + std::to_string(slot) + " is not bit " + std::to_string(bit));
  return 0;
}

// The host's saved game: Chelsea's manager's slots 4 and 1 stand where his machine last
// showed their discs.
int formation_holds_the_swap(const std::string& folder) {
  const FORMATION* f = saved_chelsea_formation(folder);
  if (!f) return 1;
  std::ifstream in(folder + "/discs.txt");
  int want[4] = {0, 0, 0, 0};
  in >> want[0] >> want[1] >> want[2] >> want[3];
  int i = 0;
  for (const int slot_no : {4, 1}) {
    const uint16_t code = f->get_position(slot_no);
    int x = 0, y = 0;
    if (pitch_position_point(code, 458, 153, 772, 537, &x, &y, f->find_role_slot(code)) != 1 || x != want[i] ||
        y != want[i + 1])
      return failed(folder, "slot " + std::to_string(slot_no) + " stands at " + std::to_string(x) + "," +
                                std::to_string(y) + ", not where his machine showed it");
    i += 2;
  }
  return 0;
}

// The FA cup of the game loaded here, as a cup.
CUP* fa_cup_here() {
  COMP* comp = comp_object(idx::ENGLISH_FA_CUP);
  return comp && comp->comp_kind == COMP_KIND_CUP ? static_cast<CUP*>(comp) : nullptr;
}

// The two managers' saved game with the FA cup's next round drawn and none of its ties
// revealed: an open draw, saved as cup.sav.
int save_open_cup_draw(const std::string& folder) {
  if (!start_game_here(folder + "/host/prefs")) return failed(folder, "no game here");
  if (load_game_data((folder + "/host/two.sav").c_str()) != 1) return failed(folder, "the saved game did not load");
  CUP* cup = fa_cup_here();
  if (!cup) return failed(folder, "no FA cup");
  // The cup takes its entrants on 3 October and issues its first round at once.
  if (!cup->detailed) cup->daily_update(DATE(3, eng_cal::OCT, 1999, -1), 1);
  if (!cup->rounds) return failed(folder, "no FA cup rounds");
  const int round = cup->drawn_rounds;
  if (round < 0 || round >= cup->round_count || cup->draw_round(round) != 1 || cup->drawn_rounds != round + 1 ||
      !cup->ties_of(round) || cup->rounds[round].tie_count < 2 || cup->ties_of(round)[0].state != CUP_TIE_DRAWN)
    return failed(folder, "the FA cup's round " + std::to_string(round) + " was not drawn");
  std::ofstream(folder + "/cup_round.txt") << round << " " << cup->rounds[round].tie_count;
  return save_game_data((folder + "/host/cup.sav").c_str(), SAVE_KIND_GAME) == 1 ? 0 : 5;
}

// The host restores the game of an open FA cup draw; a machine joins as Chelsea's manager
// and at his turn opens the FA cup from the menu bar and reveals two teams, one tie. His
// screen is the host's drawing of it; the host closes and saves the game.
int cup_drawn_at_a_joined_machine(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir((folder + "/host").c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  // A click on his news's first tab at his turn stops the countdown that would end it.
  const std::string script = "?Ok;Network Play;Restore Network Game;=LAN Draw;Next;cup;Ok;#24;Yes;#1;serve";
  std::vector<std::string> environment = serving_host_environment(folder, host.folder(), script);
  environment.push_back("KV_SAVE_AT_CLOSE=" + folder + "/closed.sav");
  if (!host.start({KV_GAME_PROGRAM}, environment)) return failed(folder, "the game did not start");
  if (!wait_for_log(host, "kv0001: hosting \"LAN Draw\" on port 6667"))
    return failed(folder, "the game did not host\nhost " + host.story());
  Peer guest(folder + "/guest");
  const std::string own_row = "#24=" + read_whole_file(folder + "/guest_id.txt");
  std::istringstream drawn(read_whole_file(folder + "/cup_round.txt"));
  int round = 0, ties = 0;
  drawn >> round >> ties;
  // A click anywhere on his news stops his countdown (Continue Game comes back once the
  // host has it). Each team revealed counts one down.
  guest.start({KV_LAN_PEER, "6667", guest.folder(), "wait-ready", "press", own_row, "press", "Yes", "press",
               "#25|#1000", "see", "Bluebell", "click", "450", "500", "wait-for", "Continue_Game", "open",
               "Competitions", "open", "England", "press", "English_FA_Cup", "see",
               std::to_string(2 * ties) + "_teams_to_draw", "press", "Draw_Next_Team", "see",
               std::to_string(2 * ties - 1) + "_teams_to_draw", "press", "Draw_Next_Team", "see",
               std::to_string(2 * ties - 2) + "_teams_to_draw", "dump", "draw.raw"},
              joined_machine_environment());
  if (const int code = await_guest(folder, guest, host, "dumped draw.raw", 180, "the guest's walk failed")) return code;
  if (const int code = close_host(folder, host, true)) return code;
  guest.wait_exit();
  const std::string raw = read_whole_file(guest.folder() + "/draw.raw");
  if (!drew_something(raw)) return failed(folder, "the guest drew nothing");
  if (!served_as(folder, raw)) return failed(folder, "the machine's draw is not the host's drawing of it");
  return 0;
}

// The host's saved game: the open round's first tie revealed whole, the next still hidden.
int first_tie_revealed(const std::string& folder) {
  if (!start_game_here(folder + "/check/prefs")) return failed(folder, "no game here");
  if (load_game_data((folder + "/closed.sav").c_str()) != 1) return failed(folder, "the saved game did not load");
  std::istringstream drawn(read_whole_file(folder + "/cup_round.txt"));
  int round = 0;
  drawn >> round;
  CUP* cup = fa_cup_here();
  const CUP_TIE* ties = cup ? cup->ties_of(round) : nullptr;
  if (!ties) return failed(folder, "no FA cup round " + std::to_string(round));
  if (ties[0].state != CUP_TIE_ISSUED || ties[1].state != CUP_TIE_DRAWN)
    return failed(folder, "the ties' states are " + std::to_string(ties[0].state) + " and " +
                              std::to_string(ties[1].state));
  return 0;
}

// The club of the joined machine's manager in the match-day test: in a network game of
// seed 7 its first friendly (Saturday 22 July, the first of its Irish tour) comes four days
// after the first match of the host's club (Aldley City, the first of Select Team, away on
// Tuesday 18 July). The host plays on past his own match to the day after the guest's: a
// seat that has stopped going on holds every other seat's days once he has a stop.
constexpr const char* MATCH_DAY_CLUB = "Crystal Palace";
constexpr int MATCH_DAY_HOST_DAYS = 5;

// On his squad view, the squad cleared and sixteen players picked from those listed.
void add_sixteen_picked(std::vector<std::string>& walk) {
  walk.insert(walk.end(), {"press", "#37"});
  for (int pick = 0; pick < 16; ++pick) walk.insert(walk.end(), {"press", "#11"});
}

// On to his match's team selection check, whose "Please Confirm" he is shown. His match may
// come days after his picks: one hurt since, the check names him, and he says Ok and picks
// again (from his club's squad, of those who can play) as a manager would.
void play_until_confirmed(std::vector<std::string>& walk, const std::string& club) {
  walk.insert(walk.end(), {"play-until", "Please_Confirm|Team_Selection"});
  std::vector<std::string> again = {"press", "Ok", "open", "Ann_Lee", "press", club + "_Squad"};
  add_sixteen_picked(again);
  again.insert(again.end(), {"play-until", "Please_Confirm"});
  walk.insert(walk.end(), {"if-see", "Team_Selection", std::to_string(again.size())});
  walk.insert(walk.end(), again.begin(), again.end());
}

// A new network game of seed 7: each manager picks sixteen players who can play, at the same
// time, and goes on day by day to his club's first friendly. The joined machine's manager
// sees the slot's fixtures, his club screen, the team selection check's "Please Confirm"
// for his own picks, Yes, the match screen's kick-off, its latest scores and its
// overview, the match restarted after each break (Ok on the tactics a shoot-out opens), and
// Continue Game at full time, while the host goes on with its own days. His
// side kicks off with eleven; the host's game, saved as it closes, holds his picks.
int match_day_at_a_joined_machine(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  std::string turn = "^Jo Smith;#2005;Clear Squad;^Filter;Available Only;";
  for (int pick = 0; pick < 16; ++pick) turn += "#11;";
  turn += "play:* Fixtures;Continue Game;play:Please Confirm;Yes;~Kick Off Match;Kick Off Match;play:" +
          std::to_string(MATCH_DAY_HOST_DAYS) + ";";
  if (const int code = start_club_host(folder, host, {"KV_SAVE_AT_CLOSE=" + folder + "/closed.sav"}, turn,
                                       {"-seed", "7"}))
    return code;
  std::string club = MATCH_DAY_CLUB;
  for (char& c : club) c = c == ' ' ? '_' : c;
  std::vector<std::string> walk = club_taken_walk(folder + "/guest", "Ann", "Lee", {"press", club});
  // His club's squad from his manager pop-up at his turn, Available Only: the club keeps
  // the filter (chosen again it would show everyone).
  walk.insert(walk.end(), {"open", "Ann_Lee", "press", club + "_Squad", "open", "Filter", "press", "Available_Only"});
  add_sixteen_picked(walk);
  walk.insert(walk.end(), {"play-until", "Evening_Fixtures|Afternoon_Fixtures", "dump", "fixtures.raw"});
  // A player picked a week before may have been hurt since: at his turn he stops its
  // countdown and, once the host has taken the click (Continue Game is back), picks again.
  walk.insert(walk.end(), {"wait-for", "5|4|3|2|1", "click", "450", "500", "wait-for", "Continue_Game", "open",
                           "Ann_Lee", "press", club + "_Squad"});
  add_sixteen_picked(walk);
  play_until_confirmed(walk, club);
  walk.insert(walk.end(), {"dump", "check.raw", "press", "Yes", "press", "Kick_Off_Match", "press", "Latest_Scores",
                           "see", "Friendlies_Latest_Scores|Friendlies_Latest", "dump", "scores.raw", "press", "Match_Overview", "answer-until", "Continue_Game",
                           "Re-start_Match|#33=0", "dump", "full_time.raw", "press", "Continue_Game", "wait", "1000"});
  Peer guest(folder + "/guest");
  guest.start(walk, joined_machine_environment());
  if (const int code = await_guest(folder, guest, host, "waited", 600, "the guest's walk failed")) return code;
  // The match day books his match once every seat has gone on from it.
  const std::string kicked_off = std::string("kv0001: ") + MATCH_DAY_CLUB + " kicked off with ";
  wait_for_log(host, kicked_off);
  if (const int code = close_host(folder, host, true)) return code;
  guest.wait_exit();
  const std::string log = host.logged();
  if (log.find(kicked_off + "11, a goalkeeper among them") == std::string::npos)
    return failed(folder, std::string(MATCH_DAY_CLUB) + " did not kick off with eleven\nhost " + host.story());
  // The menu bar's clock changes them after they came, so they are not the host's drawings.
  for (const char* name : {"fixtures.raw", "check.raw", "scores.raw", "full_time.raw"})
    if (!drew_something(read_whole_file(guest.folder() + "/" + name)))
      return failed(folder, std::string("the guest drew nothing for ") + name);
  // A click the host dropped (made on a screen it had replaced) is made again: the sheet
  // holds each player of his last picks once.
  const std::string output = guest.output();
  const std::size_t day_picks = output.rfind("pressed #37 ");
  std::vector<int32_t> picked =
      pressed_values(day_picks == std::string::npos ? output : output.substr(day_picks), 11).values;
  std::sort(picked.begin(), picked.end());
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  if (picked.size() < 11) return failed(folder, "the guest picked fewer than eleven\n" + guest.output());
  std::ofstream expected(folder + "/expected.txt");
  for (int32_t id : picked) expected << id << "\n";
  std::ofstream(folder + "/picked.txt") << picked.size();
  return 0;
}

// The host's saved game: the joined machine's manager's sheet holds his picks.
int match_day_sheet_holds_the_picks(const std::string& folder) {
  if (!load_closed_game(folder)) return 1;
  const auto picked = static_cast<std::size_t>(std::atoi(read_whole_file(folder + "/picked.txt").c_str()));
  return club_sheet_holds_the_picks(folder, MATCH_DAY_CLUB, picked);
}


// Two clubs of the first page of Select Team that meet in the first round of the Third
// Division in a network game of seed 7, Saturday 12 August, each club's first match once
// its friendlies before it are cancelled: the host's manager takes the home side, the
// joined machine's the away side. The division has no televised matches, which are moved
// by a draw: the meeting keeps its day on every run.
constexpr const char* MEETING_HOME = "Copby United";
constexpr const char* MEETING_AWAY = "Fenbury Town";
// Their pre-season friendlies, all before the meeting. Each club's programme moves with the
// generated world's clubs, so each manager cancels what his fixtures list, up to this many.
constexpr int MEETING_FRIENDLIES_AT_MOST = 5;
// The meeting's division, and on its fixtures (which open on the round's first day, the
// Friday) the Saturday and the meeting's row there.
constexpr const char* MEETING_DIVISION = "English_Third_Division";
constexpr const char* MEETING_NEXT_DATE = "#17";
constexpr const char* MEETING_ROW = "#2002=0";
// The match screen's control button (kick-off, pause, resume): action 2, value 0.
constexpr const char* MATCH_CONTROL_STEP = "#2:0";

// A club's name as a machine's script word names it.
std::string script_word(std::string text) {
  for (char& c : text) c = c == ' ' ? '_' : c;
  return text;
}

// The host's turn in a new network game of seed 7 whose manager takes the meeting's home
// side: he picks sixteen who can play, cancels his club's friendlies before the meeting
// and goes on day by day to it; `at_kick_off` follows his kick-off, and he plays the
// match to its end.
std::string meeting_host_turn(const std::string& at_kick_off) {
  std::string turn = "^Jo Smith;#2005;Clear Squad;^Filter;Available Only;";
  for (int pick = 0; pick < 16; ++pick) turn += "#11;";
  turn += "Fixtures;";
  for (int f = 0; f < MEETING_FRIENDLIES_AT_MOST; ++f) turn += "Cancel;?#21;?Yes;";
  return turn + "play:Kick Off Match;Kick Off Match;" + at_kick_off + "play:2;";
}

// The walk of the joined machine whose manager takes the meeting's away side: the same
// steps as the host's to the meeting (his squad numbers asked for on the way, his picks
// made again at his turn of the day), Yes on his check and the kick-off, `at_kick_off`,
// then the breaks and the tactics a stoppage opens (Ok, and Yes to the captain it names
// for him when his own went off) on the way to full time, and Continue Game.
std::vector<std::string> meeting_away_walk(const std::string& folder, const std::vector<std::string>& at_kick_off) {
  const std::string club = script_word(MEETING_AWAY);
  std::vector<std::string> walk = club_taken_walk(folder + "/guest", "Ann", "Lee", {"press", club});
  walk.insert(walk.end(), {"open", "Ann_Lee", "press", club + "_Squad", "press", "Fixtures"});
  for (int f = 0; f < MEETING_FRIENDLIES_AT_MOST; ++f)
    walk.insert(walk.end(), {"press", "Cancel", "if-see", "#21", "4", "press", "#21", "press", "Yes"});
  walk.insert(walk.end(), {"press", "Squad", "open", "Filter", "press", "Available_Only"});
  add_sixteen_picked(walk);
  // A news item asks for his squad numbers before the season: Auto gives them, Submit and
  // Yes fix them.
  walk.insert(walk.end(), {"play-until", "Please_Select", "press", "#3", "press", "#12", "press", "Yes",
                           "play-until", "Afternoon_Fixtures|Evening_Fixtures"});
  // A player picked weeks before may have been hurt since: he picks again at his turn.
  walk.insert(walk.end(), {"wait-for", "5|4|3|2|1", "click", "450", "500", "wait-for", "Continue_Game", "open",
                           "Ann_Lee", "press", club + "_Squad"});
  add_sixteen_picked(walk);
  // A player picked now may lack a number: the sheet's numbers are asked for again, and
  // their confirmation comes before the check's.
  play_until_confirmed(walk, club);
  walk.insert(walk.end(), {"answer-until", "Kick_Off_Match", "Yes", "press", "Kick_Off_Match"});
  walk.insert(walk.end(), at_kick_off.begin(), at_kick_off.end());
  walk.insert(walk.end(), {"answer-until", "Continue_Game", "Yes|Re-start_Match|#33=0", "press", "Continue_Game",
                           "wait", "1000"});
  return walk;
}

// A new network game of seed 7 whose two managers' clubs meet in their first match (see
// meeting_host_turn). The host's manager kicks off and pauses at once; the joined
// machine's manager, once he has kicked off and the host's pause stands, sees "Paused" on
// his button; the host resumes once he has, and both play the match to its end. Each wait
// waits for the state the next step needs: the test hands the word from one machine to
// the other.
int one_match_at_two_machines(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  const std::string seen = folder + "/guest_saw_paused";
  const std::string turn =
      meeting_host_turn(std::string(MATCH_CONTROL_STEP) + ";~Resume Match;await:" + seen + ";Resume Match;");
  if (const int code = start_club_host(folder, host, {}, turn, {"-seed", "7"}, MEETING_HOME)) return code;
  const std::vector<std::string> walk =
      meeting_away_walk(folder, {"await", "host_paused", "see", "Paused", "dump", "paused.raw"});
  Peer guest(folder + "/guest");
  guest.start(walk, joined_machine_environment());
  const std::string paused_step = "~Resume Match\n";
  const auto deadline = ChildProcess::Clock::now() + std::chrono::seconds(600);
  bool told_guest = false, told_host = false;
  while (!guest.said("waited") && ChildProcess::Clock::now() < deadline) {
    if (!told_guest && host.logged().find(paused_step) != std::string::npos) {
      std::ofstream(guest.folder() + "/host_paused") << "paused";
      told_guest = true;
    }
    if (!told_host && guest.said("dumped paused.raw")) {
      std::ofstream(seen) << "seen";
      told_host = true;
    }
    if (guest.wait_exit(std::chrono::milliseconds(20)) >= 0 || host.wait_exit(std::chrono::milliseconds(0)) >= 0) break;
  }
  if (!guest.said("waited"))
    return failed(folder, "the walk failed\nguest " + guest.story() + "host " + host.story());
  const std::string home_kicked = std::string("kv0001: ") + MEETING_HOME + " kicked off with 11";
  const std::string away_kicked = std::string("kv0001: ") + MEETING_AWAY + " kicked off with 11";
  wait_for_log(host, away_kicked);
  if (const int code = close_host(folder, host, false)) return code;
  guest.wait_exit();
  const std::string log = host.logged();
  if (log.find(home_kicked) == std::string::npos || log.find(away_kicked) == std::string::npos)
    return failed(folder, "the two clubs did not meet with eleven each\nhost " + host.story());
  // He saw it paused after the host's pause, and before its resume.
  const std::string out = guest.output();
  if (out.find("awaited host_paused") > out.find("shown Paused"))
    return failed(folder, "the guest's Paused came before the host's pause\n" + out);
  if (!drew_something(read_whole_file(guest.folder() + "/paused.raw"))) return failed(folder, "the guest drew nothing");
  return 0;
}

// A new network game of seed 7 whose two managers' clubs meet in their first match (see
// meeting_host_turn), and a third manager at a third machine who takes England's national
// side, which has no match that day. At his turn, once the two managers have cancelled
// their friendlies (which may move the meeting to the home club's day), he clicks the
// watch link of the meeting on its division's fixtures (MEETING_ROW); at the day his wait
// screen opens the
// match over it, the host's drawing of it for him, and he kicks off and restarts with the
// managers. Continue Game at full time hands him on to the slot's results: no second
// match screen opens.
int match_followed_at_a_third_machine(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  // The follower's whole match is served him: the host keeps his latest screens.
  if (const int code = start_club_host(folder, host, {"KV_SERVED_DUMPS_LATEST=2"}, meeting_host_turn(""),
                                       {"-seed", "7"}, MEETING_HOME, "~Ann Lee;~Bo Ray;"))
    return code;
  Peer guest(folder + "/guest");
  guest.start(meeting_away_walk(folder, {}), joined_machine_environment());
  // The follower joins once the guest has: the host serves him as connection 2.
  if (const int code = await_guest(folder, guest, host, "ready", 180, "the guest did not join")) return code;
  // A second match screen would wait for his Continue Game again: the results would never
  // come to him.
  std::vector<std::string> walk = club_taken_walk(folder + "/follower", "Bo", "Ray", {"press", "#2005=1144"});
  walk.insert(walk.end(), {"await", "friendlies_cancelled", "open", "Competitions", "open", "England", "press", MEETING_DIVISION, "press",
                           "Fixtures", "press", MEETING_NEXT_DATE, "press", MEETING_ROW, "see", "view", "play-until", "Match_Overview", "see",
                           script_word(MEETING_AWAY), "dump", "watching.raw", "press", "Kick_Off_Match",
                           "answer-until", "Continue_Game", "Re-start_Match", "dump", "full_time.raw", "press",
                           "Continue_Game", "see", "Afternoon_Results"});
  Peer follower(folder + "/follower");
  follower.start(walk, joined_machine_environment());
  // The host's turn goes on to the day once it has cancelled his friendlies; the guest's
  // has cancelled his once he filters his squad.
  const auto deadline = ChildProcess::Clock::now() + std::chrono::seconds(300);
  while (!(host.logged().find("play until Kick Off Match") != std::string::npos && guest.said("opened Filter")) &&
         ChildProcess::Clock::now() < deadline)
    if (follower.wait_exit(std::chrono::milliseconds(20)) >= 0) break;
  std::ofstream(follower.folder() + "/friendlies_cancelled") << "cancelled";
  if (const int code = await_guest(folder, follower, host, "shown Afternoon_Results", 600, "the follower's walk failed")) {
    failed(folder, "the other guest " + guest.story());  // where the match may be held up
    return code;
  }
  if (const int code = await_guest(folder, guest, host, "waited", 180, "the guest's walk failed")) return code;
  if (const int code = close_host(folder, host, false)) return code;
  guest.wait_exit();
  follower.wait_exit();
  for (const char* name : {"watching.raw", "full_time.raw"})
    if (!served_as(folder, read_whole_file(follower.folder() + "/" + name), 2))
      return failed(folder, std::string(name) + " is not the host's drawing of the match for the follower");
  return 0;
}

// A joined machine's manager opens Manager Stats from his manager pop-up and forges the
// report of the view drop-down's Overall Match Record entry as view 99: the host acts on
// its own entry's value, so the screen is the host's drawing of an honest choice of it.
int manager_stats_forged_at_a_joined_machine(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  if (const int code = start_club_host(folder, host, {})) return code;
  std::vector<std::string> walk = club_taken_walk(folder + "/guest", "Ann", "Lee", {"press", "Chelsea"});
  // The view drop-down's opener is at (105, 85)-(120, 105); view 10 is the match record.
  walk.insert(walk.end(), {"open", "Ann_Lee", "press", "#1070", "dump", "stats.raw", "click", "112", "95", "forge",
                           "#2=10", "99", "dump", "forged.raw", "click", "112", "95", "press", "#2=1", "click", "112",
                           "95", "press", "#2=10", "dump", "honest.raw"});
  Peer guest(folder + "/guest");
  guest.start(walk, joined_machine_environment());
  if (const int code = await_guest(folder, guest, host, "dumped honest.raw", 180, "the guest's walk failed")) return code;
  if (const int code = close_host(folder, host, false)) return code;
  guest.wait_exit();
  const std::string stats = read_whole_file(guest.folder() + "/stats.raw");
  const std::string forged = read_whole_file(guest.folder() + "/forged.raw");
  const std::string honest = read_whole_file(guest.folder() + "/honest.raw");
  if (!drew_something(stats)) return failed(folder, "the guest drew nothing");
  if (!guest.said("forged #2=10 as 99")) return failed(folder, "the guest forged no view\n" + guest.output());
  for (const std::string* raw : {&stats, &forged})
    if (!served_as(folder, *raw)) return failed(folder, "the guest's Manager Stats is not the host's drawing of it");
  if (forged == stats || forged != honest)
    return failed(folder, "the forged view is not the host's drawing of the entry's own view");
  return 0;
}

// A network game of seed 7 whose host's manager takes Arsenal; a machine joins and its
// manager takes Chelsea. At his turn he bids for Arsenal's first player from his division's
// table (the player's club screen, the person screen's Action menu, Approach To Buy, Offer
// and Yes) while the host's manager, his own turn ended, waits. The bid reaches the host's
// news at that stop: Respond opens it as Arsenal's to answer, Reject and Yes turn it down,
// and the joined machine's news tells its manager so. The host saves the game as it closes.
int bid_between_two_machines(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  if (const int code = start_club_host(folder, host, {"KV_SAVE_AT_CLOSE=" + folder + "/closed.sav"},
                                       "Continue Game;~Respond;Respond;Reject;Yes;Continue Game;", {"-seed", "7"},
                                       "Arsenal"))
    return code;
  std::vector<std::string> walk = club_taken_walk(folder + "/guest", "Ann", "Lee", {"press", "Chelsea"});
  walk.insert(walk.end(), {"open", "Competitions", "open", "England", "press", "English_Premier_Division", "press",
                           "Arsenal", "press", "#2007", "open", "Action", "press", "Approach_To_Buy", "press", "Offer",
                           "press", "Yes", "play-until", "*transfer_bid_rejected", "dump", "heard.raw"});
  Peer guest(folder + "/guest");
  guest.start(walk, joined_machine_environment());
  if (const int code = await_guest(folder, guest, host, "dumped heard.raw", 300, "the guest's walk failed")) return code;
  const std::string log = host.logged();
  const std::size_t answered = log.find(": Respond\nkv0001: step ");
  if (answered == std::string::npos || log.find(": Reject\n", answered) == std::string::npos)
    return failed(folder, "the host did not answer the bid through its news\nhost " + host.story());
  if (const int code = close_host(folder, host, true)) return code;
  guest.wait_exit();
  if (!served_as(folder, read_whole_file(guest.folder() + "/heard.raw")))
    return failed(folder, "the guest's news is not the host's drawing of it");
  const PRESSED bid_for = pressed_values(guest.output(), 2007);
  if (bid_for.values.size() != 1) return failed(folder, "the guest opened no player\n" + guest.output());
  std::ofstream(folder + "/bid_for.txt") << bid_for.values[0];
  return 0;
}

// The host's saved game: the joined machine's bid for the player stands rejected, and the
// news of it waits for Chelsea's manager.
int bid_stands_rejected(const std::string& folder) {
  if (!load_closed_game(folder)) return 1;
  const STAFF* player = staff_at(std::atoi(read_whole_file(folder + "/bid_for.txt").c_str()));
  const CLUB* chelsea = nullptr;
  for (int32_t c = 0; c < db_club_count && !chelsea; ++c)
    if (std::strcmp(db_clubs[c].long_name, "Chelsea") == 0) chelsea = &db_clubs[c];
  if (!player || !chelsea || !transfer_manager) return failed(folder, "no player, no Chelsea or no market");
  int rejected = 0;
  for (const int32_t id : transfer_manager->get_staff_offers(player, true))
    if (const TRANSFER_OFFER* o = transfer_manager->get_offer(id); o && o->buying_club == chelsea->id)
      rejected += o->state == TRANSFER_STATE_REJECTED;
  if (rejected != 1) return failed(folder, "the bid does not stand rejected");
  const STAFF* manager = staff_at(chelsea->manager);
  bool told = false;
  for (const NEWS_ITEM& item : news->copy_category(manager, 0))
    told = told || (item.type == 4001 && item.get_param(0) == player->id);
  return told ? 0 : failed(folder, "Chelsea's manager was not told");
}

// Runs a step in a forked child (the namespace is the child's alone); its exit code.
// A joined machine's manager takes Chelsea and at his turn retires from his manager
// pop-up (Retire, Yes): the host lets his machine go and plays on, and closed by a signal
// saves the game.
int retired_at_a_joined_machine(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  if (const int code = start_club_host(folder, host, {"KV_SAVE_AT_CLOSE=" + folder + "/closed.sav"})) return code;
  std::vector<std::string> walk = club_taken_walk(folder + "/guest", "Ann", "Lee", {"press", "Chelsea"});
  walk.insert(walk.end(), {"open", "Ann_Lee", "press", "#1010", "see", "Retire_from_football_?|Resign_as_manager_of_Chelsea_and_retire_from_football_?",
                           "press", "#2"});
  Peer guest(folder + "/guest");
  guest.start(walk, joined_machine_environment());
  if (const int code = await_guest(folder, guest, host, "closed", 180, "the guest's seat did not go")) return code;
  guest.wait_exit();
  // The host plays on without him: closed by a signal it saves the game as ever.
  if (const int code = close_host(folder, host, true)) return code;
  return 0;
}

// In the host's saved game: Chelsea has no human manager, and the seat of Ann Lee is free
// for the next manager.
int retired_seat_is_free(const std::string& folder) {
  if (!load_closed_game(folder)) return 1;
  const CLUB* chelsea = nullptr;
  for (int32_t c = 0; c < db_club_count && !chelsea; ++c)
    if (std::strcmp(db_clubs[c].long_name, "Chelsea") == 0) chelsea = &db_clubs[c];
  if (!chelsea) return failed(folder, "no Chelsea");
  if (const STAFF* m = staff_at(chelsea->manager); m && human_manager_of(m))
    return failed(folder, "Chelsea's manager is still a seat's");
  int free_seats = 0, active = 0;
  for (int seat = 0; seat < HUMAN_MANAGER::RECORD_COUNT; ++seat) {
    const STAFF& p = db_staff[db_staff_count - HUMAN_MANAGER::RECORD_COUNT + seat];
    free_seats += p.seat_state == SEAT_FREE;
    active += p.seat_state == SEAT_ACTIVE;
  }
  if (active != 1 || free_seats != HUMAN_MANAGER::RECORD_COUNT - 1)
    return failed(folder, "seats active " + std::to_string(active) + ", free " + std::to_string(free_seats));
  return 0;
}

int run_forked(int (*step)(const std::string&), const std::string& folder) {
  const pid_t child = fork();
  if (child == 0) {
    const int code = step(folder);
    remove_temp_folder();
    _exit(code);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

TEST(HeadlessHost, AMachineListsTheGameByBroadcastAndJoinsItByName) {
  TempDir dir;
  const int code = run_forked(joined_by_name_from_the_broadcast_list, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  if (code == NO_INTERFACE) GTEST_SKIP() << "no veth interface can be made in our own network namespace";
  EXPECT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, AJoinedMachineShowsItsManagersNewsAtTheWeeklyStop) {
  TempDir dir;
  ASSERT_EQ(run_forked(save_two_managers, dir.path()), 0);
  const int code = run_forked(news_at_a_joined_machine, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  EXPECT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, AJoinedMachineTakesAClubAndPicksItsTeamAsTheHostDrawsIt) {
  TempDir dir;
  const int code = run_forked(club_taken_at_a_joined_machine, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  ASSERT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
  EXPECT_EQ(run_forked(sheet_holds_the_picks, dir.path()), 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, AForgedManagerStatsViewChangesNothingButTheEntrysOwn) {
  TempDir dir;
  const int code = run_forked(manager_stats_forged_at_a_joined_machine, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  EXPECT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, AJoinedMachineOpensAPersonAsTheHostDrawsIt) {
  TempDir dir;
  const int code = run_forked(person_opened_at_a_joined_machine, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  EXPECT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, AJoinedMachineArrangesAndCancelsAFriendlyAsTheHostDrawsIt) {
  TempDir dir;
  const int code = run_forked(friendly_arranged_at_a_joined_machine, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  EXPECT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, AJoinedMachineSavesASearchIntoItsFolderOnTheHost) {
  TempDir dir;
  const int code = run_forked(search_saved_at_a_joined_machine, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  EXPECT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, AJoinedMachinePrintsItsSquadIntoItsFolderOnTheHostAndOnItsOwnPrinter) {
  TempDir dir;
  const int code = run_forked(squad_printed_at_a_joined_machine, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  EXPECT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, AJoinedMachineWorksItsTacticsAndOkCommitsOnTheHost) {
  TempDir dir;
  const int code = run_forked(tactics_worked_at_a_joined_machine, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  ASSERT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
  EXPECT_EQ(run_forked(formation_holds_the_instruction, dir.path()), 0) << read_whole_file(dir.file("story.txt"));
  EXPECT_EQ(run_forked(formation_holds_the_swap, dir.path()), 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, AJoinedMachineRevealsATieOfAnOpenCupDrawAsTheHostDrawsIt) {
  TempDir dir;
  ASSERT_EQ(run_forked(save_two_managers, dir.path()), 0);
  ASSERT_EQ(run_forked(save_open_cup_draw, dir.path()), 0) << read_whole_file(dir.file("story.txt"));
  const int code = run_forked(cup_drawn_at_a_joined_machine, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  ASSERT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
  EXPECT_EQ(run_forked(first_tie_revealed, dir.path()), 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, AJoinedMachinesManagerPlaysHisMatchDayWhileTheHostPlaysItsOwn) {
  TempDir dir;
  const int code = run_forked(match_day_at_a_joined_machine, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  ASSERT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
  EXPECT_EQ(run_forked(match_day_sheet_holds_the_picks, dir.path()), 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, TheHostAnswersABidFromAJoinedMachineThroughHisNewsAndTheBidderHearsIt) {
  TempDir dir;
  const int code = run_forked(bid_between_two_machines, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  ASSERT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
  EXPECT_EQ(run_forked(bid_stands_rejected, dir.path()), 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, TheTwoManagersOfOneMatchAtTwoMachinesSeeEachOthersPause) {
  TempDir dir;
  const int code = run_forked(one_match_at_two_machines, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  EXPECT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, AFollowerAtAThirdMachineWatchesTheMatchThroughHisWaitScreen) {
  TempDir dir;
  const int code = run_forked(match_followed_at_a_third_machine, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  EXPECT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, AJoinedMachinesManagerRetiresAndTheHostPlaysOnWithHisSeatFree) {
  TempDir dir;
  const int code = run_forked(retired_at_a_joined_machine, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  ASSERT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
  EXPECT_EQ(run_forked(retired_seat_is_free, dir.path()), 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, ServesUntilClosedAndARefusedMachineLeavesItServing) {
  TempDir dir;
  const pid_t child = fork();
  if (child == 0) _exit(refused_machine_then_the_next(dir.path()));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << read_whole_file(dir.file("story.txt"));
}
