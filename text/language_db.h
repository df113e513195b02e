// The language database "language.ldb": the translations of every English template of
// the game, one column per language, and the order in which each translation takes its
// template's arguments.
#pragma once
#include <cstdint>

constexpr int LANGUAGE_KEY_SIZE = 550;
constexpr int LANGUAGE_FORMAT_SIZE = 30;
constexpr int LANGUAGE_TRANSLATION_SIZE = 550;
constexpr int LANGUAGE_ORDER_COUNT = 10;
constexpr int LANGUAGE_MAX_COLUMNS = 11;
// One string record holds the key, the format and one translation plus order per column
// after the first.
constexpr int64_t language_record_size(int columns) { return 590LL * columns - 10; }
// The byte that marks an argument's place in a translation.
constexpr char LANGUAGE_ARGUMENT_MARK = 0x08;

// Load modes: memory reads the current language's strings at load time; any other mode
// scans the file at every look-up.
constexpr int LANGUAGE_MEMORY_MODE = 1;
constexpr int LANGUAGE_FILE_MODE = 0;

// One string of the current language.
struct LANGUAGE_STRING {
  char* key = nullptr;
  char* argument_format = nullptr;
  char* translation = nullptr;
  int32_t argument_order[LANGUAGE_ORDER_COUNT] = {};

  LANGUAGE_STRING() = default;
  ~LANGUAGE_STRING();
  LANGUAGE_STRING(LANGUAGE_STRING&& other) noexcept;
  LANGUAGE_STRING& operator=(LANGUAGE_STRING&& other) noexcept;
  LANGUAGE_STRING(const LANGUAGE_STRING&) = delete;
  LANGUAGE_STRING& operator=(const LANGUAGE_STRING&) = delete;
};

// Stores the path and mode, chooses the first language from the user's locale and loads
// it. 1 success, 0 failure.
int setup_language(const char* path, int mode);
// Makes the id the current language, reading the file again; progress goes to the
// progress hook. 1 or 0.
int load_language(int id, int show_progress);
int is_language_available(int id);
void shutdown_language();
// Looks a template up in the current language; fills result (freeing what it held) and,
// in memory mode, the index in the sorted array. 1 found, 0 not.
int find_language_string(LANGUAGE_STRING* result, const char* tmpl, int* index_out = nullptr);
int compare_language_strings(const LANGUAGE_STRING& a, const LANGUAGE_STRING& b);

// The template's look-up form: no blanks or braces, "\n" and "\"" written out as the
// characters they stand for. Returns false when it does not fit a key.
bool normalise_language_template(const char* tmpl, char* out, int capacity);

// The message of the last failure ("" when none).
const char* language_failure_text();
// The language ids offered by the loaded file, and the loaded string count.
int offered_language_count();
int offered_language(int i);
int language_string_count();

// The first language: from a Windows keyboard layout identifier, or from a POSIX locale
// name ("fr_FR.UTF-8"); English when unknown.
int language_for_keyboard_layout(unsigned layout);
int language_for_locale(const char* locale);
// From LC_ALL, LC_MESSAGES and LANG in that order.
int language_from_environment();

// Receives the progress of a load that shows it: the text, then values 0 .. total.
using LanguageProgressHook = void (*)(const char* text, int value, int total);
void set_language_progress_hook(LanguageProgressHook hook);
