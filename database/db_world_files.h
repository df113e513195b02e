// The world database of a game: loading it from the data folder or a saved game, and
// saving it into a saved game, with the names files that go with it.
#pragma once
#include <cstdint>

struct DB_INDEX;

// load_database with the archive flag 0 (a folder of plain files) or 1 (a saved game).
int load_world_database(const char* folder);
int load_world_database_from_save(const char* save_path);

// Adds the tables, "index.dat" and the names files of the temporary folder to the
// archive as new members with the entry tag and type. 1 on success; 0 when a member
// cannot be made or written (the world in memory is unchanged).
int save_database(const char* archive_path, int tag, int type);
// Saves the world as a saved game of its own: written under a temporary name beside the
// old save, flushed and renamed over it. A failure leaves the old save as it was.
int save_world_database(const char* save_path, int tag, int type);

// Progress of a load or save (the screen manager's progress display).
using DatabaseProgressHook = void (*)(const char* text, int value, int total);
void set_database_progress_hook(DatabaseProgressHook hook);
// The game's set-language operation; the load asks for English when the names file of
// the game's language is missing. Without one nothing is changed.
using GameLanguageHook = int (*)(int language);
void set_game_language_hook(GameLanguageHook hook);

// The most a saved game may unpack in all: far above any world, low enough that a save
// claiming more (run-length coding reaches 64 to 1, and members may share coded bytes)
// cannot take the machine's memory or disk.
constexpr int64_t SAVE_UNPACKED_CEILING = int64_t{512} << 20;

// ---- the loader's own steps ----
// Before anything of a saved game is read or written: the sizes its directory claims,
// each member's against the largest it can hold (its tables as "index.dat" counts them,
// the names files' counts, the index with a club order for the most clubs the ceiling
// allows) and the whole save's against SAVE_UNPACKED_CEILING and the free disk space of
// the temporary folder. 1 when they fit; 0 when the index cannot be read (no box) or a
// size does not fit (its error line).
int check_saved_game_sizes(const char* save_path);
void start_database_progress(const char* text, int total);
void database_progress_step();
void finish_database_progress();
// Puts the names files of the folder or saved game into the temporary folder, under
// their own known names only; then asks for English when the game's language has none.
void take_names_files(const char* path, int archive);
// The loaded directory, which the saver copies.
void remember_loaded_index(const DB_INDEX& index);
// The names files a save brought into the temporary folder: each one of the loaded world,
// and the English one (the base of every language's names) and that of the world's own
// language among them whenever it brought any. What is wrong, or null.
const char* saved_names_fault();
// Every record's own index becomes its position; the number of records that held another.
int32_t renumber_own_indexes();
// The people repairs after a load (plain files: archive 0).
void repair_loaded_people(int archive);
// The first blank record of a name table below its seats, made there when there is none.
int32_t blank_first_name();
int32_t blank_second_name();
int32_t blank_common_name();
