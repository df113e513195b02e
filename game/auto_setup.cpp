// Auto-setup files and the quick-start batch.
#include "game/auto_setup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "comp/club_standing.h"
#include "comp/key_nation.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/db_names.h"
#include "database/db_world_files.h"
#include "database/generated_names.h"
#include "database/name_record.h"
#include "database/nation.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "game/game.h"
#include "game/game_config.h"
#include "game/game_flow.h"
#include "game/save_game.h"
#include "game/setup.h"
#include "game/setup_helpers.h"
#include "people/human_manager.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/textutil.h"
#include "platform/screen_manager.h"
#include "state/game_globals.h"
#include "text/language_db.h"

// Builds a game from a text file of KEY=value lines instead of the menus. read_auto_setup_file
// hands the lines to apply_auto_setup_line, which changes the configuration, the nations' activity
// flags and a few globals; a league key loads the world first if there is none.
// set_up_auto_setup_game then creates the game and either saves it as a quick start and destroys
// it, or seats a human manager at a club. The league lines and the final check share
// leagues_in_use, selected_leagues and start_nation. run_quick_start_batch does this for the files
// matched by quick_start.cfg, then enters auto_setup.cfg if it is present.
uint8_t auto_setup_flag = 0;

namespace {
constexpr const char* kAutoSetupSource = "AutoSetup";
constexpr int AUTO_SETUP_LINE_SIZE = 1024;
// One seat for each human manager record; the seats' people are the last rows of db_staff, this
// many of them.
constexpr int AUTO_SETUP_SEATS = HUMAN_MANAGER::RECORD_COUNT;

// A prefix test without regard to case. Callers pass the key with its "=", so a longer key that
// merely begins alike does not match.
bool has_setup_key(const char* line, const char* key) { return strncasecmp(line, key, std::strlen(key)) == 0; }
// Unlike the keys, values are matched with regard to case, and the word may stand anywhere in the
// text.
bool value_holds(const char* text, const char* word) { return std::strstr(text, word) != nullptr; }

void remove_setup_blanks(char* text) {
  char* out = text;
  // Compacts in place: out never runs ahead of in, so no character is overwritten before it is
  // read. "DATABASE = NORMAL" becomes "DATABASE=NORMAL", which is the form the key test needs.
  for (const char* in = text; *in; ++in)
    if (*in != ' ' && *in != '\t') *out++ = *in;
  *out = 0;
}

// The nation's code as the English data gives it; empty when it has none, so that it
// never matches (an empty text is inside every value).
const char* setup_code_of(const NATION* nation) {
  const char* code = nation_english_abbreviation(nation);
  return code ? code : "";
}

// One value can name several nations, because the code may stand anywhere in it; a match on the
// region also counts.
bool names_nation(const NATION* nation, const char* value) {
  const char* code = setup_code_of(nation);
  return (*code && value_holds(value, code)) || region_matches(nation, value);
}

// The stricter form of names_nation, used for the start nation: the code must open the value,
// though a region match still suffices.
bool starts_with_nation(const NATION* nation, const char* value) {
  const char* code = setup_code_of(nation);
  return (*code && std::strncmp(value, code, std::strlen(code)) == 0) || region_matches(nation, value);
}

// The world and the key-nation table the league keys need, its seasons counted from the
// set-up's first day; a fresh world starts with no nation in play.
int make_sure_world_exists(bool foreground) {
  // With a world already loaded nothing is reset, so a second league line adds to the choices of
  // the first.
  if (db_nations && db_nation_count > 0) return 1;
  if (!load_world_database(get_folder_for_key("KV3_WORLD"))) {
    report_failure(kAutoSetupSource, __LINE__, "apply_auto_setup_line() : unable to load the world database");
    return 0;
  }
  if (game_config) game_config->save();
  for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].activity = 0;
  leagues_in_use = selected_leagues = 0;
  if (foreground) start_nation = -1;
  // The dates must be set before the key-nation table is built, since its seasons are counted from
  // them.
  reset_game_dates();
  if (!create_key_nation_table()) {
    report_failure(kAutoSetupSource, __LINE__, "apply_auto_setup_line() : unable to build the key nation table");
    return 0;
  }
  return 1;
}

// Adds the extra division unless the minimum database is chosen at this moment, so a DATABASE line
// affects only the league lines after it. Without a configuration the extra division is added.
uint8_t league_flags(uint8_t base) {
  const bool minimum = game_config && (game_config->flags & OPTION_DATABASE_MINIMUM);
  return static_cast<uint8_t>(base | (minimum ? 0 : NATION_EXTRA_DIVISION));
}

// Walks the key-nation table, not the value, so the order of nations within a value does not
// matter here. leagues_in_use counts nations with any activity and selected_leagues the foreground
// ones; each change of activity has to keep both counts in step.
void choose_leagues(const char* value, bool foreground) {
  for (const KEY_NATION& entry : key_nations) {
    NATION* nation = nation_at(entry.nation);
    if (!nation || !entry.create_comps || !names_nation(nation, value)) continue;
    if (foreground) {
      // A nation first named in the background comes forward whatever its extra division:
      // the later line decides.
      if (nation->activity == 0) {
        nation->activity = league_flags(NATION_SELECTED);
        ++leagues_in_use;
        ++selected_leagues;
      } else if ((nation->activity & ~NATION_EXTRA_DIVISION) == NATION_BACKGROUND) {
        // The nation was already counted in leagues_in_use as a background league, so only the
        // selected count grows.
        nation->activity = league_flags(NATION_SELECTED);
        ++selected_leagues;
      }
      // The first match in table order stays the start nation; later foreground lines find
      // start_nation set and leave it.
      if (start_nation < 0 && starts_with_nation(nation, value)) start_nation = nation->id;
    } else {
      if (nation->activity == 0) {
        nation->activity = league_flags(NATION_BACKGROUND);
        ++leagues_in_use;
      } else if (nation->activity == NATION_SELECTED) {
        nation->activity = league_flags(NATION_BACKGROUND);
        --selected_leagues;
      }
    }
  }
}

// The first of the three words the value holds, in their order; -1 for none.
int first_setup_word(const char* value, const char* a, const char* b, const char* c) {
  // The order of the words decides, not their place in the value: "LARGE,SMALL" tested for NORMAL,
  // SMALL, LARGE gives 1, for SMALL.
  const char* words[] = {a, b, c};
  for (int i = 0; i < 3; ++i)
    if (value_holds(value, words[i])) return i;
  return -1;
}

// 1 for "YES", 0 for "NO" (the first found, in that order), -1 for neither.
int yes_or_no(const char* value) {
  if (value_holds(value, "YES")) return 1;
  return value_holds(value, "NO") ? 0 : -1;
}

void set_setup_option(uint32_t flag) {
  if (game_config) game_config->set_option(flag);
}

constexpr const char* LANGUAGE_WORDS[] = {"ENG_UK", "ENG_US", "FRA", "DEU", "ITA", "ESP",
                                          "DAN",    "NED",    "NOR", "POR", "SVE"};

// A language's id is its index in LANGUAGE_WORDS, so the order of that table matters. The first
// usable language whose word is in the value is set and saved; with no match the configuration
// stays as it was.
void choose_language(const char* value) {
  const bool world = db_nations != nullptr;
  for (int id = 0; id < int(std::size(LANGUAGE_WORDS)); ++id) {
    if (!is_language_available(id)) continue;
    // Once a world is loaded, a language other than id 0 also needs its names file. Before that
    // the test is skipped, so the place of the LANGUAGE line in the file can change the result.
    if (id != 0 && world && !language_names_file_exists(id)) continue;
    if (!value_holds(value, LANGUAGE_WORDS[id])) continue;
    if (game_config) {
      game_config->set_language(id);
      game_config->save();
    }
    return;
  }
}

bool is_free_seat(const STAFF& person) { return person.seat_state == SEAT_FREE; }

bool is_auto_setup_club(const CLUB* club) {
  if (!club || is_national_team(club)) return false;
  const NATION* nation = nation_of(club);
  return nation && (nation->activity & NATION_SELECTED) && is_club_of_note(club);
}

// The seat's person becomes the auto-setup's manager at a club of note.
int seat_auto_setup_manager(const AUTO_SETUP_CHOICES& choices) {
  // Tested before the club is chosen, so a taken front seat uses up no random draws.
  if (screen_manager.front_seat().owner) return 0;
  const int32_t club_index = choose_auto_setup_club();
  CLUB* club = club_at(club_index);
  if (!club) {
    report_failure(kAutoSetupSource, __LINE__, "run_auto_setup_file() : no club of note in the selected nations");
    return 0;
  }
  return seat_auto_setup_manager_at(club, choices.on_holiday);
}

// The pattern's folder (up to its last separator) and the found name, when they fit.
bool join_found_path(char* out, std::size_t capacity, const char* pattern, const char* name) {
  const char* slash = std::strrchr(pattern, '\\');
  const char* other = std::strrchr(pattern, '/');
  if (!slash || (other && other > slash)) slash = other;
  const std::size_t folder = slash ? static_cast<std::size_t>(slash - pattern + 1) : 0;
  const std::size_t length = std::strlen(name);
  if (folder + length + 1 > capacity) return false;
  std::memcpy(out, pattern, folder);
  std::memcpy(out + folder, name, length + 1);
  return true;
}

}  // namespace

// Only a failed world set-up gives 0. A null line, an unknown key or an unknown value gives 1 and
// changes no setting, so the reader carries on.
int apply_auto_setup_line(char* line, AUTO_SETUP_CHOICES& choices) {
  if (!line) return 1;
  trim_control_chars(line);
  remove_setup_blanks(line);
  // Valid only after has_setup_key has matched the same key, as it simply skips that many
  // characters.
  const auto value_of = [line](const char* key) { return line + std::strlen(key); };
  if (has_setup_key(line, "DATABASE=")) {
    // The flags must stand in the same order as the words passed below, since the word's index
    // picks the flag.
    static const uint32_t flags[] = {OPTION_DATABASE_NORMAL, OPTION_DATABASE_MINIMUM, OPTION_DATABASE_MAXIMUM};
    const int w = first_setup_word(value_of("DATABASE="), "NORMAL", "MINIMUM", "MAXIMUM");
    if (w >= 0) set_setup_option(flags[w]);
  } else if (has_setup_key(line, "MATCH_STATS=")) {
    static const uint32_t flags[] = {0x200, 0x400, 0x800};
    const int w = first_setup_word(value_of("MATCH_STATS="), "NORMAL", "SMALL", "LARGE");
    if (w >= 0) set_setup_option(flags[w]);
  } else if (has_setup_key(line, "FOREGROUND_LEAGUES=")) {
    if (!make_sure_world_exists(true)) return 0;
    choose_leagues(value_of("FOREGROUND_LEAGUES="), true);
  } else if (has_setup_key(line, "BACKGROUND_LEAGUES=")) {
    if (!make_sure_world_exists(false)) return 0;
    choose_leagues(value_of("BACKGROUND_LEAGUES="), false);
  } else if (has_setup_key(line, "LANGUAGE=")) {
    choose_language(value_of("LANGUAGE="));
  } else if (has_setup_key(line, "ENABLE_MATCH_ENGINE=")) {
    const int yes = yes_or_no(value_of("ENABLE_MATCH_ENGINE="));
    // An answer that is neither YES nor NO leaves the switch at the value the reader gave it
    // before the first line.
    if (yes >= 0) match_engine_enabled = static_cast<uint8_t>(yes);
  } else if (has_setup_key(line, "ENABLE_COMPUTER_BIDS=")) {
    const int yes = yes_or_no(value_of("ENABLE_COMPUTER_BIDS="));
    if (yes >= 0) ENABLE_COMPUTER_BIDS = yes;
  } else if (has_setup_key(line, "ON_HOLIDAY=")) {
    const int yes = yes_or_no(value_of("ON_HOLIDAY="));
    if (yes >= 0) choices.on_holiday = yes;
  }
  return 1;
}

int read_auto_setup_file(const char* path, AUTO_SETUP_CHOICES& choices) {
  // Cleared before anything can fail, so the caller never sees choices left from an earlier file.
  choices = AUTO_SETUP_CHOICES();
  if (!path) {
    report_failure(kAutoSetupSource, __LINE__, "run_auto_setup_file() : no file named");
    return 0;
  }
  FILE* file = tracked_fopen(path, "r");
  if (!file) {
    char text[GAME_PATH_SIZE + 80];
    std::snprintf(text, sizeof text, "run_auto_setup_file() : unable to open '%s'", path);
    report_failure(kAutoSetupSource, __LINE__, text);
    return 0;
  }
  // Both switches are on unless this file turns them off; setting them here keeps one file's NO
  // from carrying over to the next in a batch.
  match_engine_enabled = 1;
  ENABLE_COMPUTER_BIDS = 1;
  char line[AUTO_SETUP_LINE_SIZE];
  int ok = 1;
  while (ok && read_config_line(file, line, sizeof line)) ok = apply_auto_setup_line(line, choices);
  tracked_fclose(file);
  if (!ok) return 0;
  const NATION* start = nation_at(start_nation);
  // Background leagues alone are not enough: in a fresh world they leave selected_leagues at 0 and
  // the file is turned down.
  return leagues_in_use >= 1 && selected_leagues >= 1 && start && (start->activity & NATION_SELECTED) ? 1 : 0;
}

int32_t choose_auto_setup_club() {
  if (!db_clubs || db_club_count <= 0) return -1;
  // Draws first, as many as there are clubs; then every club in turn, so that a world
  // without such a club ends the search.
  for (int32_t draw = 0; draw < db_club_count; ++draw) {
    // The draws can repeat a club, so they may miss the only one that qualifies. With 100 clubs,
    // at most 100 draws are followed by a scan of all 100, which settles the matter.
    const int32_t index = get_random(db_club_count);
    if (is_auto_setup_club(club_at(index))) return index;
  }
  for (int32_t index = 0; index < db_club_count; ++index)
    if (is_auto_setup_club(club_at(index))) return index;
  return -1;
}

// The club must have a nation, because nation_of(club) is used below without a test; clubs from
// choose_auto_setup_club meet this.
int seat_auto_setup_manager_at(CLUB* club, int on_holiday) {
  SCREEN_SEAT& front = screen_manager.front_seat();
  if (front.owner) return 0;
  // The count test also keeps the index of the first seat's row from going below zero.
  if (!db_staff || db_staff_count < AUTO_SETUP_SEATS || !human_manager) {
    report_failure(kAutoSetupSource, __LINE__, "run_auto_setup_file() : no human seats");
    return 0;
  }
  STAFF* person = nullptr;
  // The search runs from the last seat down. With 1000 staff and, say, 16 seats it would start at
  // row 999 and end at row 984.
  for (int seat = AUTO_SETUP_SEATS - 1; seat >= 0 && !person; --seat) {
    STAFF& p = db_staff[db_staff_count - AUTO_SETUP_SEATS + seat];
    if (is_free_seat(p)) person = &p;
  }
  if (!person) {
    report_failure(kAutoSetupSource, __LINE__, "run_auto_setup_file() : every human seat is taken");
    return 0;
  }
  // Fetched before anything is written, so a missing record leaves both the front seat and the
  // person unchanged.
  HUMAN_MANAGER_RECORD* record = human_manager->record(person);
  if (!record) return 0;
  front.owner = record;
  person->common_name = -1;
  DATE birth(1, 0, 1965, -1);
  // The age is worked out from this date and current_date, so the two fields agree.
  person->birth_date = birth;
  person->age = birth.span_to(current_date).get_year();
  // The person's old posts are cleared here, before appoint_human_manager gives the new one.
  person->national_team = -1;
  person->national_job = -1;
  person->club = -1;
  person->club_job = -1;
  person->seat_state = SEAT_ACTIVE;
  human_manager->init_manager(person);
  // Set after init_manager, so that the initialisation cannot undo it.
  human_manager->set_on_holiday(on_holiday ? 1 : 0, person);
  const NATION* nation = nation_of(club);
  person->nationality = nation->id;
  // When the nation yields no name of a kind, the person keeps the name id already held.
  if (const NAME_RECORD* first = random_first_name(nation)) person->first_name = first->id;
  if (const NAME_RECORD* second = random_second_name(nation)) person->second_name = second->id;
  name_apart(person, club, nation);
  appoint_human_manager(person, club);
  return 1;
}

namespace {

// The game of choices read from a file.
int set_up_auto_setup_game(const AUTO_SETUP_CHOICES& choices, const char* quick_start_name) {
  // Both flags are raised before create_new_game, so they are in force while the game is created.
  fresh_game = 1;
  auto_setup_flag = 1;
  if (!create_new_game()) fatal_failure(kAutoSetupSource, __LINE__, "run_auto_setup_file() : unable to create the game");
  if (quick_start_name) {
    char name[GAME_PATH_SIZE];
    std::snprintf(name, sizeof name, "%s.qst", quick_start_name);
    const char* target = make_path("KV3_QSTART", name);
    // The path is copied out first, so saving does not depend on the text make_path returned
    // staying unchanged.
    char saved[MAKE_PATH_SIZE];
    std::snprintf(saved, sizeof saved, "%s", target);
    const int written = *saved && save_game_data(saved, SAVE_KIND_QUICK_START);
    // The game is destroyed whether or not it was saved, so the batch does not carry it into the
    // next file. An empty path counts as not written.
    destroy_game(1);
    if (!written) report_failure(kAutoSetupSource, __LINE__, "run_auto_setup_file() : unable to save the quick start game");
    return written ? 1 : 0;
  }
  if (game_config) std::snprintf(game_config->save_name, sizeof game_config->save_name, "auto setup game");
  // The game just created is marked as saved at its current date.
  game_saved = 1;
  last_save_date = current_date;
  return seat_auto_setup_manager(choices);
}

}  // namespace

int run_auto_setup_file(const char* path, const char* quick_start_name) {
  AUTO_SETUP_CHOICES choices;
  if (!read_auto_setup_file(path, choices)) return 0;
  return set_up_auto_setup_game(choices, quick_start_name);
}

bool auto_setup_file_present() { return path_kind(AUTO_SETUP_FILE) != PathKind::none; }

void start_auto_setup_game() {
  AUTO_SETUP_CHOICES choices;
  std::string why;
  int read = 0;
  {
    // The log lives only for this block. Its first line is copied into why, which outlasts it and
    // goes into the message below.
    FailureLog log("Auto setup");
    read = read_auto_setup_file(AUTO_SETUP_FILE, choices);
    why = log.first_line();
  }
  // A file that sets up no game would be read again at every pass of the menu.
  if (!read) {
    const std::string text = "run_auto_setup_file() : '" + std::string(AUTO_SETUP_FILE) + "' sets up no game" +
                             (why.empty() ? std::string() : " (" + why + ")");
    fatal_failure(kAutoSetupSource, __LINE__, text.c_str());
  }
  set_up_auto_setup_game(choices, nullptr);
}

int run_quick_start_batch() {
  bool failed = false;
  FILE* list = tracked_fopen(QUICK_START_LIST, "r");
  if (!list) {
    report_failure(kAutoSetupSource, __LINE__, "process_quick_start_file() : unable to open 'quick_start.cfg'");
    failed = true;
  } else {
    char line[AUTO_SETUP_LINE_SIZE];
    while (read_config_line(list, line, sizeof line)) {
      // Blanks are not removed here as they are in set-up files, so a folder or file name may
      // contain them.
      trim_control_chars(line);
      if (!has_setup_key(line, "AUTO_SETUP=")) continue;
      const char* pattern = line + std::strlen("AUTO_SETUP=");
      FILE_SEARCH search;
      for (int found = find_first_file(pattern, &search, 0); found == 0; found = find_next_file(&search)) {
        char full[GAME_PATH_SIZE];
        // A path that does not fit is passed over without marking the batch as failed.
        if (!join_found_path(full, sizeof full, pattern, search.name)) continue;
        char name[GAME_PATH_SIZE];
        std::snprintf(name, sizeof name, "%s", search.name);
        // Only the last extension goes: "a.b.cfg" becomes "a.b" and is saved as "a.b.qst".
        if (char* dot = std::strrchr(name, '.')) *dot = 0;
        char qst[GAME_PATH_SIZE + 8];
        std::snprintf(qst, sizeof qst, "%s.qst", name);
        // Games already built are skipped, so a later run makes only those that are absent. To
        // rebuild one, its ".qst" must be removed first.
        if (file_exists(make_path("KV3_QSTART", qst))) continue;
        if (!run_auto_setup_file(full, name)) {
          char text[GAME_PATH_SIZE + 100];
          std::snprintf(text, sizeof text, "process_quick_start_file() : unable to process the auto setup file '%s'",
                        full);
          report_failure(kAutoSetupSource, __LINE__, text);
          failed = true;
          // Gives up the rest of this pattern only; the search is still closed and the next line
          // of the list is read.
          break;
        }
      }
      find_close(&search);
    }
    tracked_fclose(list);
  }
  if (failed) report_failure(kAutoSetupSource, __LINE__, "process_quick_start_file() : not every quick start game was built");
  // Reached even when part of the batch failed, so those failures do not keep auto_setup.cfg from
  // being entered.
  if (auto_setup_file_present()) {
    start_auto_setup_game();
    return SCREEN_CONTINUE;
  }
  shutdown_game();
  std::exit(0);
}
