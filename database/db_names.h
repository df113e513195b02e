// The names files (".lng"): the names of clubs, nations, continents, competitions,
// awards, cities and stadiums in one language, and the reload on a language switch.
#pragma once
#include <cstdint>

// "eng.lng" for 0 and 1, then "fra.lng" .. "swe.lng" for 2..10; null otherwise.
const char* names_file_name(int language);

// The folder the names files are read from (game path form).
void set_names_folder(const char* folder);
const char* names_folder();
// Forgets the names files of the freed world.
void forget_names_files();

// 1 when the names file of the language is in the names folder; 0 for ids outside 0..10.
int language_names_file_exists(int language);
int database_language();

// Replaces the names of the loaded world by those of the language's names file.
// second_step is set only by the function itself.
void reload_database_names(int language, int second_step = 0);

// Told "Re-loading Database" with each step (0 .. total) of a reload.
using NamesProgressHook = void (*)(const char* text, int value, int total);
void set_names_progress_hook(NamesProgressHook hook);

// Writes the names of the loaded tables as a names file. other_order writes the counts
// byte-swapped with the other-order trailer, as a machine of the other byte order would.
int write_names_file(const char* path, bool other_order = false);

constexpr int NAMES_HEADER_BYTES = 32;
constexpr int NAMES_CLUB_BYTES = 79;
constexpr int NAMES_CONTINENT_BYTES = 186;
constexpr int NAMES_COMP_BYTES = 83;
constexpr int NAMES_NATION_BYTES = 109;
constexpr int NAMES_STADIUM_BYTES = 52;
constexpr int NAMES_CITY_BYTES = 52;
constexpr int NAMES_AWARD_BYTES = 79;
