// Formation files: a user's ".tct" files and the preset ".pct" files share one layout;
// a preset's identifier is offset so that one kind is never taken for the other. A file
// may be locked: the lock is a salted one-way digest of the locking manager's password.
#pragma once
#include <cstddef>
#include <cstdint>

class FORMATION;

constexpr int32_t FORMATION_FILE_ID = 10021982;        // the version written
constexpr int32_t FORMATION_FILE_OLDEST_READ = 10021977;
constexpr int32_t FORMATION_FILE_FIRST_ID = 10021972;  // 10021972..10021976: too old to read
constexpr int32_t FORMATION_PRESET_OFFSET = 123456789;
constexpr std::size_t FORMATION_FILE_SIZE = 1476;
constexpr int FORMATION_LOCK_SIZE = 50;
constexpr int FORMATION_CREATOR_SIZE = 200;
constexpr int FORMATION_NAME_SIZE = 51;

// File states for the file lists.
constexpr int FORMATION_FILE_UNREADABLE = 2;
constexpr int FORMATION_FILE_NOT_LOCKED = 1;
constexpr int FORMATION_FILE_OWN_LOCK = 9;
constexpr int FORMATION_FILE_OTHER_LOCK = 5;

// A new lock for a password (the seat's protected password as HUMAN_MANAGER::get_password
// gives it): a fresh salt from the system and the digest, as printable text ending within
// the 50 bytes, the rest zero. An empty or null password gives an empty lock (not locked).
// 1, or 0 when the system gave no salt (out then empty).
int make_formation_lock(const char* password, char* out /* FORMATION_LOCK_SIZE bytes */);
// Whether the password opens the lock. An empty lock stops nobody; a lock that is no
// digest of ours, or an empty password against a lock, opens nothing. Constant time in
// the digest comparison.
bool formation_lock_matches(const char* lock, const char* password);
// Whether a lock field holds a well-formed digest (terminated, zero after its end).
bool is_formation_lock_digest(const char* lock /* FORMATION_LOCK_SIZE bytes */);

// The lock and creator of a file whose identifier (after the preset offset) is a readable
// version; an older complemented lock comes out as a digest. 1, or 0 (nothing reported).
int read_formation_file_header(const char* path, char* lock /* 50 */, char* creator /* 200 */, int preset);
// A whole record from outside (a saved game): false when a code is not among the 31, a
// square is off the pitch or a marking byte is not one kind and one mode; otherwise its
// texts are terminated, a lock that is no digest becomes one, and its zone tables are
// built again from its squares. as_saved: the record is one this build saved, and false
// also when any of that changes it (it was damaged after it was written).
bool make_formation_record_sound(FORMATION& f, bool as_saved = false);

// The state of a file for the current manager (the seat whose screen is open).
int tct_file_status(const char* path);
int pct_file_status(const char* path);
