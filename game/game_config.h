// The player's options: a word of option flags, the language, the display currency, the
// auto-save interval and the folder of saved games, read from "game.cfg" in the
// preferences folder at start-up. The program's configuration also starts the language,
// the window and the sound, and its end stops them, so it spans the life of the graphics.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

#include "state/game_options.h"

// One group as the settings screen shows it: its label, then each value with its label.
struct GAME_OPTION_VALUE {
  uint32_t bit;
  const char* label;
};
struct GAME_OPTION_GROUP {
  const char* label;
  int value_count;
  GAME_OPTION_VALUE values[3];
};
constexpr int GAME_OPTION_GROUP_COUNT = 12;
extern const GAME_OPTION_GROUP GAME_OPTION_GROUPS[GAME_OPTION_GROUP_COUNT];
// The group a value belongs to, or null for a value outside the table.
const GAME_OPTION_GROUP* option_group_of(uint32_t value);
// The bits of every value of the group.
uint32_t option_group_mask(const GAME_OPTION_GROUP& group);

// The intervals the settings screen offers for OPTION_AUTO_SAVE_EVERY.
struct AUTO_SAVE_CHOICE {
  uint16_t days;
  const char* label;
};
constexpr int AUTO_SAVE_CHOICE_COUNT = 6;
extern const AUTO_SAVE_CHOICE AUTO_SAVE_CHOICES[AUTO_SAVE_CHOICE_COUNT];

constexpr int CURRENCY_OF_LANGUAGE_COUNT = 11;
// The display currency a language starts with (languages 0..10; 0 for any other).
int default_currency_of_language(int language);

// The default option word on a machine of the processor speed class (0 fast, 1 medium,
// 2 slow), total memory in MB and printer.
uint32_t default_option_flags(int cpu_speed_class, int total_memory_mb, bool printer);

// "game.cfg": 275 bytes, little-endian, no padding.
constexpr uint32_t GAME_CONFIG_MAGIC = 0x1553117C;
constexpr const char* GAME_CONFIG_FILE_NAME = "game.cfg";
constexpr int SAVE_FOLDER_SIZE = 260;
constexpr int SAVE_NAME_SIZE = 256;
constexpr uint16_t AUTO_SAVE_DAYS_DEFAULT = 30;
constexpr uint16_t AUTO_SAVE_DAYS_MIN = 7;
constexpr uint16_t AUTO_SAVE_DAYS_MAX = 365;

#pragma pack(push, 1)
struct GAME_CONFIG_FILE {
  uint32_t magic;                  // 0
  uint32_t flags;                  // 4
  int32_t language;                // 8
  uint8_t currency;                // 12
  uint16_t auto_save_days;         // 13
  char save_folder[SAVE_FOLDER_SIZE];  // 15 terminated
};
#pragma pack(pop)
static_assert(sizeof(GAME_CONFIG_FILE) == 275);
static_assert(offsetof(GAME_CONFIG_FILE, language) == 8 && offsetof(GAME_CONFIG_FILE, currency) == 12);
static_assert(offsetof(GAME_CONFIG_FILE, auto_save_days) == 13 && offsetof(GAME_CONFIG_FILE, save_folder) == 15);
static_assert(std::endian::native == std::endian::little, "game.cfg is read and written as it lies in memory");

class GAME_CONFIG {
 public:
  // The program's configuration: defaults, the language, "game.cfg", the command line's
  // overrides, the window, the sound and the background pictures. A missing language
  // database or window ends the process with -1.
  GAME_CONFIG();
  // A working copy for the settings screen: every field copied, copied_from set.
  explicit GAME_CONFIG(GAME_CONFIG& source);
  GAME_CONFIG& operator=(const GAME_CONFIG&) = delete;
  ~GAME_CONFIG();

  int set_defaults();
  // 1; 0 after an error line for a value outside the table, the word unchanged. The
  // sound group starts or stops the sound at once (with a sample of "intro2.wav").
  int set_option(uint32_t value);
  int set_language(int language);
  // 0..24; it takes effect at save.
  int set_currency(int index);
  void set_language_currency();
  int set_auto_save_days(int days);
  // Applies the options and writes "game.cfg" (under a temporary name renamed over the
  // old file). 1, or 0 when the file could not be written; the options apply anyway.
  int save();

  GAME_CONFIG* copied_from = nullptr;
  uint32_t flags = 0;
  int32_t language = 0;
  uint8_t currency = 0;
  uint16_t auto_save_days = AUTO_SAVE_DAYS_DEFAULT;
  char save_folder[SAVE_FOLDER_SIZE] = "";
  char save_name[SAVE_NAME_SIZE] = "";
  int32_t settings_saved = 0;

 private:
  void read_file();
  void replace_group(uint32_t value);
  void apply_sound();
  void apply_screen_mode();
  int write_file();
  // What the program's configuration started, stopped in the reverse order.
  void release();
};

// The program's configuration, from init_game to shutdown_game.
extern GAME_CONFIG* game_config;
// Destroys it (nothing when there is none).
void free_game_config();
