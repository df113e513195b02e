// Folder keys, paths, tracked files and the small file services the game shares.
//
// Paths inside the game keep the game's form: "\" (or the system's) separators, names in
// any case. os_path() is the one place that turns such a path into one the system can
// open, and shown_path() the one that turns it into the one the player sees.
#pragma once
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/llist.h"

constexpr std::size_t GAME_PATH_SIZE = 260;
// make_path's buffer: any folder of up to 767 characters with a squeezed name fits.
constexpr std::size_t MAKE_PATH_SIZE = 1024;

// The folder of a key (case-insensitive): the environment variable of that name unless
// the command line holds "-ignoreenv", else the built-in folder; null for an unknown key.
// The temporary folder ("KV3_TEMP") is always a folder of the game's own (temp_folder()).
// The world's folder ("KV3_WORLD": its tables, names files and the files that go with a
// world, "euro.cfg", "pundit.cfg", "weather.cfg", "player_setup.cfg") is the data folder's
// ("KV3_DATA") unless it is named.
const char* get_folder_for_key(const char* key);

// The key's folder, "\" and the squeezed file name, in one static buffer that the next
// call overwrites. A path too long for the buffer is reported and gives "", so that no
// other file is ever opened in its place.
const char* make_path(const char* key, const char* file_name);

// Names of 256 characters or more lose their blanks, then their middle.
void squeeze_file_name(const char* name, char* out /* at least 256 bytes */);

// The current folder, "\" and name in out (capacity bytes); creates the folder.
int get_user_folder(const char* name, char* out, std::size_t capacity = GAME_PATH_SIZE);
// The same path without making the folder: for settings that name it before it is used.
int user_folder_path(const char* name, char* out, std::size_t capacity = GAME_PATH_SIZE);

int is_directory(const char* path);
// Whether a plain file of the path can be opened for reading (a FIFO, a device or a
// folder in its place is none).
int file_exists(const char* path);
// What the path names: nothing, a plain file, or something else (a folder, a FIFO, a
// device), which no reader of the game takes for a file.
enum class PathKind { none, file, other };
PathKind path_kind(const char* game_path);

// The game path as the system names it: "\" becomes "/", and each part that does not
// exist as written is found without regard to case.
std::string os_path(const char* game_path);
// std::fopen of the game path's os_path(). A file opened as it is written needs no search
// for its name's case, so a mode that cannot create a file tries that first. Only a plain
// file is opened (or made): a FIFO, a device or a folder in its place gives null at once,
// as a missing file does, and never waits for a writer.
FILE* os_fopen(const char* game_path, const char* mode);
// The same for a path in the system's own form.
FILE* open_regular_file(const char* system_path, const char* mode);
// The system's separator, which the game shows and accepts where a path is typed.
constexpr char SYSTEM_PATH_SEPARATOR = '/';
// The game path as the player is shown it: each separator is the system's, a run of them
// is one, and a folder has none at its end (the root keeps its own).
std::string shown_path(const char* game_path);

// The temporary folder the game keeps its state files in (never null). "KV3_TEMP" from
// the environment names it when it is an existing directory that is not the root, the
// home folder or a folder above the home; otherwise (and without the variable, or with
// "-ignoreenv") it is a private folder made for this process under $TMPDIR, removed at
// exit. A refused variable is reported once per value.
const char* temp_folder();
// Removes this process's private temporary folder now: a process that leaves by _exit (a
// forked child) skips the removal at exit.
void remove_temp_folder();
// Removes the private temporary folders that runs of this installation (the instance
// lock's) left when they did not end (killed, say): each whose owner's lock is free and
// that names this installation. Another copy's, running or of another installation,
// stays; so does every folder while no instance lock is held.
void remove_dead_runs_temp_folders();
// In a forked child: a new private temporary folder of its own in place of the parent's
// (whichever it was), so that nothing it writes or deletes there is the parent's.
void take_own_temp_folder();

// Set while a saved game's objects are built from its files: a file of the temporary
// folder that one of them asks for and does not find is noted, so that the load can tell
// a save that lacks what the game it holds needs from an object that starts afresh.
void set_restoring_saved_game(bool restoring);
bool restoring_saved_game();
// Opens the file of the temporary folder for reading; null when it is not there, which
// while a saved game is restored notes its name.
FILE* open_saved_temp_file(const char* name);
// The names noted since the restore began (set_restoring_saved_game(true) clears them).
const std::vector<std::string>& missing_saved_files();

// The watch list of open files.
struct TRACKED_FILE {
  FILE* handle;
  char path[GAME_PATH_SIZE];
};
extern LLIST open_files;

FILE* tracked_fopen(const char* path, const char* mode);
int tracked_fclose(FILE* file);
// The file's length in bytes; 0 when it cannot be opened.
int64_t file_size_of(const char* path);
// Writes size bytes at the offset of an existing file in place (read: reads them into
// out), without a stream's buffer and seeks; false when the file cannot be opened or
// not every byte goes (comes).
bool write_file_at(const char* path, int64_t offset, const void* data, std::size_t size);
bool read_file_at(const char* path, int64_t offset, void* out, std::size_t size);
// The same moves on an open descriptor.
bool write_fd_at(int fd, int64_t offset, const void* data, std::size_t size);
bool read_fd_at(int fd, int64_t offset, void* out, std::size_t size);
// Makes step(done) calls (a read or write of the bytes from done on: pread, pwrite, write)
// until size bytes are moved; an interrupted call is made again. False on an error or at
// the file's end.
template <typename STEP>
bool move_whole(std::size_t size, STEP step) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = step(done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}
void report_open_files();

// Byte-order trailer of data files that may come from a machine of the other order.
constexpr uint32_t TRAILER_OTHER_ORDER = 0xF1FFFFF1u;
constexpr uint32_t TRAILER_NATIVE_ORDER = 0xF2FFFFF2u;
constexpr uint32_t TRAILER_NONE = 0xF3FFFFF3u;
uint32_t read_file_trailer(FILE* file);
void append_file_trailer(FILE* file, uint32_t word);

void swap_int16_array(void* values, int count);
void swap_int32_array(void* values, int count);
void swap_int64_array(void* values, int count);
void swap_memory(void* a, void* b, std::size_t n);
void trim_control_chars(char* text);

// Directory search: files only (kind 0) or directories only (kind 16).
constexpr int FILE_ATTRIBUTE_DIRECTORY_BIT = 0x10;
struct FILE_SEARCH {
  int32_t handle = -1;
  int32_t size = 0;
  int32_t attributes = 0;
  char name[256] = {};
  int32_t kind = 0;
};
int find_first_file(const char* pattern, FILE_SEARCH* search, int kind);
int find_next_file(FILE_SEARCH* search);
void find_close(FILE_SEARCH* search);

// The path a file dialog's choice names inside a folder: `chosen` is the folder, a
// separator and a base name (or, with bare, the base name alone); the extension (".txt")
// is dropped from it when present and added to the path. False when the base name is
// empty, longer than `most` characters or holds a separator, "..", a drive or a control
// byte, or when the choice names another folder.
bool folder_file_path(const char* chosen, const char* folder, const char* extension, std::size_t most, bool bare,
                      std::string* path);

// The file a name typed in a file dialog (or kept from an earlier choice) names inside the
// folder: a base name of 1 to 100 characters as folder_file_path takes it (a path that
// names the folder first is taken by its base name), without a trailing dot or blank or a
// device name, with the extension (added when missing), which the system opens inside the
// folder itself (no link out of it). False when it names none.
bool safe_folder_file_path(const char* chosen, const char* folder, const char* extension, std::string* path);
// Whether the system, following links, opens the path as a file of the folder itself.
bool opens_in_folder(const char* path, const char* folder);

// 1 when the whole source was copied; 0 on any open, read or write failure (a partly
// written target is removed).
int copy_file(const char* source, const char* target);
// Deletes the files of the temporary folder that match the pattern ("*" and "?", without
// regard to case). A pattern holding a separator or ".." is refused.
void delete_temp_files(const char* pattern);

// The next non-empty line of a text configuration file (at most capacity - 1 bytes
// kept; the rest of an over-long line is dropped). 0 at the end of the file.
int read_config_line(FILE* file, char* buffer, std::size_t capacity);
