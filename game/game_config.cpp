// The game configuration and "game.cfg".
#include "game/game_config.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "club/cash.h"
#include "database/database.h"
#include "database/db_names.h"
#include "game/background.h"
#include "game/game_flow.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/language.h"
#include "platform/print.h"
#include "platform/probes.h"
#include "platform/remote_display.h"
#include "platform/replace_file.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "text/language_db.h"

// Holds the player's settings as one word of option bits plus language, currency, auto-save
// interval and save folder, and keeps them in step with the running program and a small binary
// file. Constructing the main object sets defaults, lays the file and then the command line over
// them, and opens graphics and sound from the result. A copy made from another object serves as a
// draft: its save() writes the values back to its source, which applies and stores them. Options
// come in groups described by one table, and setting a value clears the others of its group. The
// language must be set up before the file is read, because the stored language is checked against
// those on offer.
GAME_CONFIG* game_config = nullptr;

// ldb-templates
const GAME_OPTION_GROUP GAME_OPTION_GROUPS[GAME_OPTION_GROUP_COUNT] = {
    {" Database", 3, {{OPTION_DATABASE_NORMAL, "Normal"}, {OPTION_DATABASE_MINIMUM, "Minimum"}, {OPTION_DATABASE_MAXIMUM, "Maximum"}}},
    {" Screen Mode", 2, {{OPTION_SCREEN_FULL, "Full"}, {OPTION_SCREEN_WINDOWED, "Windowed"}}},
    {" Background Changes", 2, {{OPTION_BACKGROUNDS_ON, "On"}, {OPTION_BACKGROUNDS_OFF, "Off"}}},
    {" Sound", 2, {{OPTION_SOUND_ON, "On"}, {OPTION_SOUND_OFF, "Off"}}},
    {" Matches Stored", 3, {{OPTION_MATCHES_10000, "10000"}, {OPTION_MATCHES_5000, "5000"}, {OPTION_MATCHES_20000, "20000"}}},
    // The interval of the second value is one of AUTO_SAVE_CHOICES.
    {" Auto Save", 2, {{OPTION_AUTO_SAVE_NEVER, "Never"}, {OPTION_AUTO_SAVE_EVERY, nullptr}}},
    {" Save Compressed", 2, {{OPTION_COMPRESSED_YES, "Yes"}, {OPTION_COMPRESSED_NO, "No"}}},
    {" Flashing Text", 2, {{OPTION_FLASHING_OFF, "Off"}, {OPTION_FLASHING_ON, "On"}}},
    {" Background Matches", 3, {{OPTION_BACKGROUND_MATCHES_NORMAL, "Normal"}, {OPTION_BACKGROUND_MATCHES_OFF, "Off"}, {OPTION_BACKGROUND_MATCHES_HIGH, "High"}}},
    {" Wages", 3, {{OPTION_WAGES_WEEKLY, "Weekly"}, {OPTION_WAGES_MONTHLY, "Monthly"}, {OPTION_WAGES_YEARLY, "Yearly"}}},
    {" Print To", 3, {{OPTION_PRINT_PRINTER, "Printer"}, {OPTION_PRINT_FILE, "File"}, {OPTION_PRINT_BOTH, "Both"}}},
    {" Fonts", 2, {{OPTION_FONTS_FUTURISTIC, "Futuristic"}, {OPTION_FONTS_TRADITIONAL, "Traditional"}}},
};

// ldb-templates
const AUTO_SAVE_CHOICE AUTO_SAVE_CHOICES[AUTO_SAVE_CHOICE_COUNT] = {
    {7, "Every Week"},         {14, "Every Two Weeks"},  {30, "Every Month"},
    {90, "Every Three Months"}, {180, "Every Six Months"}, {360, "Every Year"},
};

namespace {

constexpr const char* WINDOW_TITLE = "Kickvale 00/01";
// Indexed by language number, so the order matters: language 1 gives currency 24, language 2 gives
// 9.
constexpr uint8_t CURRENCY_OF_LANGUAGE[CURRENCY_OF_LANGUAGE_COUNT] = {0, 24, 9, 10, 14, 20, 6, 11, 16, 18, 21};

// Tied to the position of " Sound" in the table. Moving that entry without changing the index
// would make set_option start or stop sound for another group.
const GAME_OPTION_GROUP& sound_group() { return GAME_OPTION_GROUPS[3]; }

// Clears every bit of the value's group before setting the value, so two choices of one group
// never stand together. A value found in no group leaves the flags as they were.
uint32_t with_value(uint32_t flags, uint32_t value) {
  const GAME_OPTION_GROUP* group = option_group_of(value);
  return group ? (flags & ~option_group_mask(*group)) | value : flags;
}

// May come back empty. read_file then keeps the defaults, while write_file reports a failure.
std::string config_file_path() { return make_path("KV3_PREFS", GAME_CONFIG_FILE_NAME); }

bool valid_auto_save_days(int days) { return days >= AUTO_SAVE_DAYS_MIN && days <= AUTO_SAVE_DAYS_MAX; }

}  // namespace

// Returns a pointer into the table itself, which lets set_option recognise the sound group by
// comparing addresses. The value must equal one entry's bit exactly; two bits combined find
// nothing.
const GAME_OPTION_GROUP* option_group_of(uint32_t value) {
  for (const GAME_OPTION_GROUP& g : GAME_OPTION_GROUPS)
    for (int i = 0; i < g.value_count; ++i)
      if (g.values[i].bit == value) return &g;
  return nullptr;
}

uint32_t option_group_mask(const GAME_OPTION_GROUP& group) {
  uint32_t mask = 0;
  for (int i = 0; i < group.value_count; ++i) mask |= group.values[i].bit;
  return mask;
}

// A language outside the table falls back to currency 0 instead of reading past its end.
int default_currency_of_language(int language) {
  return language >= 0 && language < CURRENCY_OF_LANGUAGE_COUNT ? CURRENCY_OF_LANGUAGE[language] : 0;
}

// Starts with one value from each group, then adjusts some to the machine. Speed class 1 with 62
// MB gets the minimum database but normal background matches; class 2 with 512 MB gets the minimum
// database and background matches off. Flashing text is on for class 0 only.
uint32_t default_option_flags(int cpu_speed_class, int total_memory_mb, bool printer) {
  uint32_t f = OPTION_DATABASE_NORMAL | OPTION_SCREEN_FULL | OPTION_BACKGROUNDS_ON | OPTION_SOUND_ON |
               OPTION_MATCHES_10000 | OPTION_AUTO_SAVE_NEVER | OPTION_COMPRESSED_YES | OPTION_FLASHING_OFF |
               OPTION_BACKGROUND_MATCHES_NORMAL | OPTION_WAGES_WEEKLY | OPTION_PRINT_PRINTER |
               OPTION_FONTS_FUTURISTIC;
  const bool slow = cpu_speed_class == 2;
  f = with_value(f, slow || total_memory_mb < 63 ? OPTION_DATABASE_MINIMUM : OPTION_DATABASE_NORMAL);
  if (cpu_speed_class == 0) {
    f = with_value(f, OPTION_FLASHING_ON);
    f = with_value(f, OPTION_BACKGROUND_MATCHES_NORMAL);
  } else {
    f = with_value(f, OPTION_FLASHING_OFF);
    f = with_value(f, slow ? OPTION_BACKGROUND_MATCHES_OFF : OPTION_BACKGROUND_MATCHES_NORMAL);
  }
  return with_value(f, printer ? OPTION_PRINT_PRINTER : OPTION_PRINT_FILE);
}

// ---- GAME_CONFIG ----

GAME_CONFIG::GAME_CONFIG() {
  copied_from = nullptr;
  set_defaults();
  if (!setup_language(make_path("KV3_DATA", "language.ldb"), LANGUAGE_MEMORY_MODE)) {
    shutdown_language();
    fatal_failure("game_config", __LINE__);
  }
  // Takes over the language that set-up settled on. The currency follows from it, so this has to
  // come first.
  language = current_language;
  set_language_currency();
  auto_save_days = AUTO_SAVE_DAYS_DEFAULT;
  // The default folder must be in place before read_file, which replaces it only when the stored
  // one is an existing directory.
  get_user_folder("", save_folder, sizeof save_folder);
  save_name[0] = 0;
  settings_saved = 0;
  read_file();

  // Applied after the file so that the switches win over stored options, and before the window
  // opens so that it opens in the right mode. They change the flags themselves, so a later save
  // stores them too.
  if (command_line_has("-windowed")) replace_group(OPTION_SCREEN_WINDOWED);
  if (command_line_has("-nosound")) replace_group(OPTION_SOUND_OFF);

  if (!open_graphics(SCREEN_WIDTH, SCREEN_HEIGHT, flags & OPTION_SCREEN_FULL ? 1 : 0, WINDOW_TITLE)) {
    // The window layer has said what failed; without a window there is no game.
    shutdown_language();
    shutdown_game();
    std::exit(-1);
  }
  // Failing sound is not fatal, unlike failing graphics: the option is turned off and start-up
  // goes on.
  if ((flags & OPTION_SOUND_ON) && !start_game_sound(SoundFailureReport::line)) replace_group(OPTION_SOUND_OFF);
  setup_background_system();
  set_background_pictures_shown((flags & OPTION_BACKGROUNDS_ON) != 0);
  scalable_fonts_on = (flags & OPTION_FONTS_FUTURISTIC) ? 1 : 0;
}

// Takes a non-const source because save() writes back into it. The source must therefore outlive
// the copy. Nothing is opened or loaded here.
GAME_CONFIG::GAME_CONFIG(GAME_CONFIG& source)
    : copied_from(&source),
      flags(source.flags),
      language(source.language),
      currency(source.currency),
      auto_save_days(source.auto_save_days),
      settings_saved(source.settings_saved) {
  std::memcpy(save_folder, source.save_folder, sizeof save_folder);
  std::memcpy(save_name, source.save_name, sizeof save_name);
}

// Only the object that opened graphics, sound and language closes them. Destroying a copy leaves
// them running for its source.
GAME_CONFIG::~GAME_CONFIG() {
  if (!copied_from) release();
}

void GAME_CONFIG::release() {
  free_background_tables();
  stop_game_sound();
  close_graphics();
  shutdown_language();
}

// The pointer is cleared after the delete, so a second call does nothing.
void free_game_config() {
  delete game_config;
  game_config = nullptr;
}

// Reads "game.cfg" field by field over the defaults; a file that is not read to its end
// is deleted, so the next save writes a whole one.
void GAME_CONFIG::read_file() {
  const std::string path = config_file_path();
  if (path.empty()) return;
  FILE* f = tracked_fopen(path.c_str(), "rb");
  if (!f) {
    // Only a plain file is read: anything else there leaves the defaults, said once.
    if (path_kind(path.c_str()) == PathKind::other)
      report_failure("game_config", __LINE__, "GAME_CONFIG::read_file() : game.cfg is not a file and is not read");
    return;
  }
  GAME_CONFIG_FILE record{};
  // Reading in units of one byte makes the result a byte count, which the checks below compare
  // with field offsets to tell how far a short file reached.
  const std::size_t got = std::fread(&record, 1, sizeof record, f);
  tracked_fclose(f);

  bool complete = false;
  bool flags_read = false;
  // A field counts as read when the bytes reach the start of the next one. A file that breaks off
  // inside the currency still yields its flags and language, and those stay in effect although the
  // file is then deleted.
  if (got >= offsetof(GAME_CONFIG_FILE, flags) && record.magic == GAME_CONFIG_MAGIC &&
      got >= offsetof(GAME_CONFIG_FILE, language)) {
    flags = record.flags;
    flags_read = true;
    if (got >= offsetof(GAME_CONFIG_FILE, currency)) {
      // A language the database does not offer leaves the one chosen at set-up.
      if (is_language_available(record.language)) {
        language = record.language;
        load_language(language, 0);
        reload_database_names(language, 0);
        // Sets the currency belonging to the language first; the stored currency, if present and
        // in range, replaces it just below.
        set_language_currency();
      }
      if (got >= offsetof(GAME_CONFIG_FILE, auto_save_days)) {
        if (record.currency < CURRENCY_COUNT) {
          currency = record.currency;
          ::set_currency(currency);
        }
        if (got == sizeof record) {
          // An interval outside the settings' range (0 would save at every idle pass)
          // keeps the default.
          if (valid_auto_save_days(record.auto_save_days)) auto_save_days = record.auto_save_days;
          // Terminates the text before it is used as a path, since the bytes come straight from
          // the file. A folder that no longer exists keeps the default and does not make the file
          // incomplete.
          record.save_folder[SAVE_FOLDER_SIZE - 1] = 0;
          if (record.save_folder[0] && is_directory(record.save_folder))
            std::memcpy(save_folder, record.save_folder, sizeof save_folder);
          complete = true;
        }
      }
    }
  }
  // Stored flags may hold neither font option, and they replaced the defaults whole, so the group
  // is given a value again.
  if (flags_read && !(flags & (OPTION_FONTS_FUTURISTIC | OPTION_FONTS_TRADITIONAL))) flags |= OPTION_FONTS_FUTURISTIC;
  if (complete)
    settings_saved = 1;
  else
    std::remove(os_path(path.c_str()).c_str());
}

int GAME_CONFIG::set_defaults() {
  flags = default_option_flags(get_cpu_speed_class(), get_total_memory_mb(), printer_installed());
  return 1;
}

void GAME_CONFIG::replace_group(uint32_t value) { flags = with_value(flags, value); }

// Takes effect at once only for sound; other groups just change the flags until save() applies
// them. Returns 0 only for a value in no group, so 1 does not mean that sound started.
int GAME_CONFIG::set_option(uint32_t value) {
  const GAME_OPTION_GROUP* group = option_group_of(value);
  if (!group) {
    report_failure("game_config", __LINE__);
    return 0;
  }
  replace_group(value);
  if (group != &sound_group()) return 1;
  if ((flags & OPTION_SOUND_ON) && !game_sound) {
    // A sample, so that the player hears what he switched on.
    if (start_game_sound())
      game_sound->play(PAN_CENTRE, make_path("KV3_SOUNDS", "intro2.wav"), 0);
    else
      set_option(OPTION_SOUND_OFF);
  } else if ((flags & OPTION_SOUND_OFF) && game_sound) {
    stop_game_sound();
  }
  return 1;
}

// As the sound option, without the sample.
void GAME_CONFIG::apply_sound() {
  if ((flags & OPTION_SOUND_ON) && !game_sound) {
    if (!start_game_sound()) replace_group(OPTION_SOUND_OFF);
  } else if ((flags & OPTION_SOUND_OFF) && game_sound) {
    stop_game_sound();
  }
}

// Also resets the currency to the language's own, so a different currency has to be set after this
// call.
int GAME_CONFIG::set_language(int id) {
  if (!is_language_available(id)) {
    report_failure("game_config", __LINE__);
    return 0;
  }
  language = id;
  set_language_currency();
  load_language(language, 1);
  send_screen_done(1, 0);
  return 1;
}

// Only stores the choice; save() makes it the currency in use. The range is checked before the
// cast, which would turn 256 into 0.
int GAME_CONFIG::set_currency(int index) {
  if (index < 0 || index >= CURRENCY_COUNT) {
    report_failure("game_config", __LINE__);
    return 0;
  }
  currency = static_cast<uint8_t>(index);
  return 1;
}

void GAME_CONFIG::set_language_currency() { currency = static_cast<uint8_t>(default_currency_of_language(language)); }

// Checked as an int before narrowing to 16 bits, where 65543 would become 7.
int GAME_CONFIG::set_auto_save_days(int days) {
  if (!valid_auto_save_days(days)) {
    report_failure("game_config", __LINE__);
    return 0;
  }
  auto_save_days = static_cast<uint16_t>(days);
  return 1;
}

// Full screen or windowed as the option says, the other mode when that fails.
void GAME_CONFIG::apply_screen_mode() {
  const bool full = (flags & OPTION_SCREEN_FULL) != 0;
  const bool windowed = (flags & OPTION_SCREEN_WINDOWED) != 0;
  // Reopens graphics only when the option and the present mode disagree. With neither mode bit set
  // nothing changes.
  if (!(full && !is_full_screen()) && !(windowed && is_full_screen())) return;
  if (open_graphics(SCREEN_WIDTH, SCREEN_HEIGHT, full ? 1 : 0, WINDOW_TITLE)) return;
  // The flags are switched to the other mode before the retry, so they match the screen if it
  // succeeds. If both modes fail, the game cannot go on.
  replace_group(full ? OPTION_SCREEN_WINDOWED : OPTION_SCREEN_FULL);
  if (!open_graphics(SCREEN_WIDTH, SCREEN_HEIGHT, full ? 0 : 1, WINDOW_TITLE)) fatal_failure("game_config", __LINE__);
}

int GAME_CONFIG::save() {
  // A copy hands over all its values and lets the source do the work, so the comparisons below run
  // on the source. The save name is passed on here, though write_file does not store it.
  if (copied_from) {
    GAME_CONFIG& target = *copied_from;
    target.flags = flags;
    target.language = language;
    target.currency = currency;
    target.auto_save_days = auto_save_days;
    std::memcpy(target.save_folder, save_folder, sizeof save_folder);
    std::memcpy(target.save_name, save_name, sizeof save_name);
    target.settings_saved = settings_saved;
    return target.save();
  }
  if (language != current_language) {
    load_language(language, 1);
    send_screen_done(1, 0);
  }
  // Names are reloaded only when the nations are in memory and in another language.
  if (db_nations && language != database_language()) {
    reload_database_names(language, 0);
    send_screen_done(1, 0);
  }
  if (currency != get_currency()) ::set_currency(currency);
  // Screen mode and sound come before write_file because either may change the flags when it
  // fails, and the file should hold what really took effect.
  apply_screen_mode();
  apply_sound();
  if ((flags & OPTION_BACKGROUNDS_ON) && !background_pictures_shown()) set_background_pictures_shown(1);
  if ((flags & OPTION_BACKGROUNDS_OFF) && background_pictures_shown()) set_background_pictures_shown(0);
  if ((flags & OPTION_FONTS_FUTURISTIC) && !scalable_fonts_on) scalable_fonts_on = 1;
  if ((flags & OPTION_FONTS_TRADITIONAL) && scalable_fonts_on) scalable_fonts_on = 0;
  return write_file();
}

// Written under a temporary name in the same folder and renamed over the old file, so a
// failed write leaves the old one.
int GAME_CONFIG::write_file() {
  const std::string path = config_file_path();
  if (path.empty()) {
    report_failure("game_config", __LINE__);
    return 0;
  }
  const std::string temporary = replacement_name(path.c_str());
  FILE* f = tracked_fopen(temporary.c_str(), "wb");
  if (!f) {
    report_failure("game_config", __LINE__);
    return 0;
  }
  GAME_CONFIG_FILE record{};
  record.magic = GAME_CONFIG_MAGIC;
  record.flags = flags;
  record.language = language;
  record.currency = currency;
  record.auto_save_days = auto_save_days;
  std::snprintf(record.save_folder, sizeof record.save_folder, "%s", save_folder);
  // Closes the file before discarding it and returns 0, so each failed write can leave in one
  // statement.
  auto failed = [&](int line) {
    report_failure("game_config", line);
    tracked_fclose(f);
    discard_replacement(temporary.c_str());
    return 0;
  };
  // The fields go out one by one but read_file takes the record as one block, so their order and
  // sizes must match its layout.
  if (std::fwrite(&record.magic, sizeof record.magic, 1, f) != 1) return failed(__LINE__);
  if (std::fwrite(&record.flags, sizeof record.flags, 1, f) != 1) return failed(__LINE__);
  if (std::fwrite(&record.language, sizeof record.language, 1, f) != 1) return failed(__LINE__);
  if (std::fwrite(&record.currency, sizeof record.currency, 1, f) != 1) return failed(__LINE__);
  if (std::fwrite(&record.auto_save_days, sizeof record.auto_save_days, 1, f) != 1) return failed(__LINE__);
  if (std::fwrite(record.save_folder, sizeof record.save_folder, 1, f) != 1) return failed(__LINE__);
  // Buffered data may fail to reach the disk only at the close, so its result is checked before
  // the old file is replaced.
  if (tracked_fclose(f) != 0 || !commit_replacement(temporary.c_str(), path.c_str())) {
    discard_replacement(temporary.c_str());
    report_failure("game_config", __LINE__);
    return 0;
  }
  settings_saved = 1;
  return 1;
}
