// The names files (".lng"): the names of clubs, nations, continents, competitions,
// awards, cities and stadiums in one language, and the reload on a language switch.
#pragma once
#include <cstdint>
#include <cstdio>

// "eng.lng" for 0 and 1, then "fra.lng" .. "swe.lng" for 2..10; null otherwise.
const char* names_file_name(int language);

// Deletes the names files of the freed world from the temporary folder.
void forget_names_files();
// The game path of a names file in the temporary folder (make_path's buffer).
const char* names_file_path(int language);

// 1 when the names file of the language is in the temporary folder; 0 for ids outside 0..10.
int language_names_file_exists(int language);
int database_language();

// Whether the names file at the path is one of the loaded world: its counts are the
// world's and it holds nothing after its sections and trailer.
bool names_file_fits_world(const char* path);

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

// The header of a names file: eight counts, in this order.
enum NamesCount : int {
  NAMES_CLUBS,
  NAMES_CONTINENTS,
  NAMES_NATION_COMPS,
  NAMES_NATIONS,
  NAMES_CITIES,
  NAMES_CLUB_COMPS,
  NAMES_STADIUMS,
  NAMES_AWARDS,
};
struct NamesHeader {
  int32_t count[8];
};
// The sections in the order of the file, each with its count and record size.
struct NamesSection {
  NamesCount count;
  int record_bytes;
};
extern const NamesSection NAMES_SECTIONS[8];

// Reads the header of an open names file in the byte order its trailer gives, and checks
// that the file holds every record it counts. Leaves the file at the first club record.
// false for a file that is not a whole names file.
bool read_names_header(FILE* file, NamesHeader& header);
