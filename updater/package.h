// The update package "update.dat": 29 size slots of 32 bits (116 bytes), then the bodies
// of the file table's entries back to back in table order, without the readme, which
// has no body. No names, padding or compression: the file table says which body is which
// file and where it goes. The two slots that belong to no body carry the package's check:
// the readme slot the mark UPDATE_CHECK_MARK, the last slot the CRC-32 of the body slots
// and the bodies, so that every file is whole and of its own size before any is taken.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

constexpr int UPDATE_FILE_COUNT = 28;
constexpr int UPDATE_SLOTS = 29;
constexpr int UPDATE_HEADER_SIZE = UPDATE_SLOTS * 4;
constexpr int UPDATE_README_ENTRY = 14;
constexpr std::size_t UPDATE_COPY_CHUNK = 65536;
constexpr const char* UPDATE_PACKAGE_NAME = "update.dat";
constexpr int UPDATE_CHECK_SLOT = UPDATE_SLOTS - 1;
constexpr int32_t UPDATE_CHECK_MARK = 0x3155564B;  // "KVU1"

struct UPDATE_FILE_ENTRY {
  const char* name;
  const char* folder;  // placed between the install folder and the name ("\data\")
  bool program;        // installed executable
};
extern const UPDATE_FILE_ENTRY update_file_table[UPDATE_FILE_COUNT];

// The entry's folder text as a relative folder ("data" for "\data\", "" for the root).
std::string update_entry_folder(int n);

// The entries the code singles out, by name without regard to case.
bool is_readme_entry(int n);
bool is_pics_cfg_entry(int n);

struct UPDATE_HEADER {
  int32_t slots[UPDATE_SLOTS];
};

// Decodes a header and checks it against the package's size: the bodies' sizes must add
// up to exactly the bytes after the header, or the bodies would be read shifted; a
// package shorter than its header or a negative size is refused. The readme slot and
// the last slot belong to no body and are not looked at.
bool decode_update_header(const uint8_t* bytes, std::size_t count, long long package_size, UPDATE_HEADER* header);
// Where entry n's body starts in the package.
long long update_body_offset(const UPDATE_HEADER& header, int n);

// The check the last slot holds: CRC-32 of the body slots (little-endian, in slot order,
// the readme's left out) and then of the bodies.
uint32_t update_check_start(const UPDATE_HEADER& header);
// The check of a whole package image (header and bodies): what its last slot must hold.
uint32_t update_package_check(const uint8_t* bytes, std::size_t size);

enum class PackageState { ok, missing, corrupt };
// Opens the package (system path) and checks its header and every body against the
// package's check.
PackageState check_update_package(const char* path);

// Builds "update.dat" in the current folder from the table's files there (all but the
// readme); the old package stays until the new one is whole. True on success.
bool pack_update_file();

// Writes the body of entry n (not the readme) from "update.dat" of the current folder to
// the destination (system path), created or replaced. On failure package_error says
// whether the package was at fault (missing, damaged or shorter than its header says)
// rather than the destination or memory; a destination left unfinished is removed.
bool unpack_update_step(int n, const char* destination, bool* package_error);
