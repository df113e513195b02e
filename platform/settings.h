// The installation's settings: "settings.cfg" in the preferences folder ("KV3_PREFS"),
// one "key=value" a line. It holds what a system registry would: the install folder
// ("Location"), the installed version ("Version") and the like. The game and the updater
// read and write it only through these calls.
#pragma once
#include <cstddef>
#include <string>

constexpr const char* SETTINGS_FILE_NAME = "settings.cfg";
// A file larger than this is no settings file of ours and is not read.
constexpr std::size_t SETTINGS_FILE_LIMIT = 64 * 1024;

// The settings file's path (game path form).
std::string settings_file_path();

// Copies the value of the key (compared without regard to case; blanks around the key
// do not count) into out, always terminated. 1 when the key is there and its whole value
// fits in capacity - 1 bytes; otherwise 0 and out is "". A value is never cut: a cut
// folder would name another folder.
int read_setting(const char* key, char* out, std::size_t capacity);

// Sets the key to the value, keeping every other line of the file; the file is written
// under a temporary name and renamed over the old one, so a failed write leaves the old
// file. 0 for a key that is empty or holds "=", a key or value that holds a line break,
// an existing file that cannot be read, or a failed write.
int write_setting(const char* key, const char* value);
