// Archives: one file holding a directory and the member files written into it, stored
// as they are (type 3) or run-length coded (type 4). Saved games are archives.
//
// Members are streams opened through a ZFILE, with calls shaped like the standard ones.
// An archive is open through at most one ZFILE at a time; members are added one after
// the other, each close rewriting the directory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int ZIP_STORED = 3;  // members stored as they are
constexpr int ZIP_PACKED = 4;  // members run-length coded
constexpr int ZIP_NO_ARCHIVE = 20;  // the tag that stands for "no archive"; never stored

constexpr int ZIP_READ = 0;
constexpr int ZIP_APPEND = 1;

constexpr int ZIP_ENTRIES = 1000;
constexpr int ZIP_OLD_ENTRIES = 250;  // directory size of the old types 1 and 2
constexpr int ZIP_MAX_MEMBERS = 999;
constexpr std::size_t ZIP_NAME_SIZE = 260;
constexpr std::size_t ZIP_BUFFER_SIZE = 200000;

#pragma pack(push, 1)
struct ZIP_ENTRY {
  int32_t offset;  // absolute file offset of the member's data
  int32_t size;    // bytes before coding
  char name[ZIP_NAME_SIZE];
};
struct ZIP_HEADER {
  int32_t type;
  int32_t tag;
  int32_t count;
  ZIP_ENTRY entries[ZIP_ENTRIES];
};
#pragma pack(pop)
static_assert(sizeof(ZIP_ENTRY) == 268);
static_assert(sizeof(ZIP_HEADER) == 268012);
constexpr std::size_t ZIP_HEADER_SIZE = sizeof(ZIP_HEADER);
constexpr std::size_t ZIP_OLD_HEADER_SIZE = 12 + ZIP_OLD_ENTRIES * sizeof(ZIP_ENTRY);
static_assert(ZIP_OLD_HEADER_SIZE == 67012);

struct ZFILE;

// Opens a member for reading (mode 0) or adds a new one (mode 1, creating the archive
// with the tag and type when it does not exist). Null when the tag is 20, the archive
// cannot be opened or is damaged, the member is missing (read), or the name is taken,
// unusable or the archive full (append). Old-form archives are read-only.
ZFILE* zopen(const char* archive_path, const char* member_name, int mode, int tag, int type);
// Whole items moved; a read is cut to what remains of the member, and a type 4 read
// delivers those remaining bytes even when they do not fill the last item.
std::size_t zread(void* buffer, std::size_t size, std::size_t count, ZFILE* zfile);
std::size_t zwrite(const void* buffer, std::size_t size, std::size_t count, ZFILE* zfile);
// Completes the member (an appended member that received no bytes is not entered) and
// sets the handle to null. 1 on success, 0 for a null handle or when anything failed.
int zclose(ZFILE*& zfile);
// A packed member's bytes whole: false when it is missing or longer than most.
bool zread_member(const char* archive_path, const char* member_name, std::size_t most, std::vector<uint8_t>& out);
// Adds a packed member holding the bytes; false when it cannot be opened or written.
bool zwrite_member(const char* archive_path, const char* member_name, int tag, const std::vector<uint8_t>& bytes);
// Read mode only; the target must lie inside the member (its end is outside). 0 or -1.
int zseek(ZFILE* zfile, long offset, int whence);
long ztell(const ZFILE* zfile);

// What is wrong with an archive: no archive of ours at all, a file that ends before its
// directory or a member's data does, or a directory that cannot be sound (a member name
// that is no plain file name among them).
enum class ZArchiveFault { none, not_archive, cut_short, damaged };
// Reads the directory and, with read_members, every member through to its end (each is
// decoded once: the caller bounds their sizes first); none for a sound archive.
ZArchiveFault zarchive_fault(const char* archive_path, bool read_members);

// The archive's tag, or 20 when it is no readable archive.
int zarchive_tag(const char* archive_path);
// Summed sizes (before coding) of the members matching the pattern; 0 when unreadable.
int64_t zmembers_size(const char* archive_path, const char* pattern);
// The members of the archive in directory order, each with its size before coding;
// false when it is no readable archive. zmember_size finds in such a list the size of the
// member zopen would read under a name: -1 when there is none.
struct ZMEMBER {
  char name[ZIP_NAME_SIZE];
  int64_t size;
};
bool zlist_members(const char* archive_path, std::vector<ZMEMBER>& members);
int64_t zmember_size(const std::vector<ZMEMBER>& members, const char* member_name);
// Writes each matching member into the folder under its own name. 1 when at least one
// matched and all were written; 0 otherwise. A member name that could leave the folder
// refuses the whole archive before any file is written.
int zextract(const char* archive_path, const char* folder, const char* pattern);
// Adds every file of the folder matching the system wildcard pattern, under its plain
// file name. 1 when all were added; 0 when none matched or one failed.
int zadd_files(const char* archive_path, const char* folder, const char* pattern, int tag, int type);

// The archive's own name pattern: a trailing "*", or "*." followed by the extension
// after the name's last dot; other characters compare without case.
int wildcard_match(const char* pattern, const char* name);

// Whether an archive member name can be used as a plain file name inside a folder.
bool safe_member_name(const char* name);
