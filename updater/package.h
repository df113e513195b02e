// The update package "update.dat": 29 size slots of 32 bits (116 bytes), then the bodies
// of the file table's entries back to back in table order, without the readme, which
// has no body. No names, padding, compression or checksum: the file table says which
// body is which file and where it goes.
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

// Opens a plain file for binary reading; anything else (a FIFO, a device, a folder) is
// refused at once rather than waited on. Null when it cannot be opened so.
std::FILE* open_regular_file(const char* path);

enum class PackageState { ok, missing, corrupt };
// Opens the package (system path) and checks its header.
PackageState check_update_package(const char* path);

// Builds "update.dat" in the current folder from the table's files there (all but the
// readme); the old package stays until the new one is whole. True on success.
bool pack_update_file();

// Writes the body of entry n (not the readme) from "update.dat" of the current folder to
// the destination (system path), created or replaced. On failure package_error says
// whether the package was at fault (missing, damaged or shorter than its header says)
// rather than the destination or memory; a destination left unfinished is removed.
bool unpack_update_step(int n, const char* destination, bool* package_error);
