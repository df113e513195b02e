// What the fuzz targets share: a folder of their own, a generated world to start from,
// and edits laid over the bytes of a file.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/archive.h"

// The target's folder under the system's temporary folder, made on first use and removed
// at exit; the game's temporary folder ("KV3_TEMP") is a folder inside it. Call it before
// anything of the game runs.
inline const std::string& fuzz_folder() {
  static const std::string folder = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kvfuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    const std::string temp = tmpl + "/temp";
    std::filesystem::create_directory(temp);
    setenv("KV3_TEMP", temp.c_str(), 1);
    return tmpl;
  }();
  static const bool removed_at_exit = [] {
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(fuzz_folder(), ec);
    });
    return true;
  }();
  (void)removed_at_exit;
  return folder;
}

inline std::vector<uint8_t> read_bytes(const std::string& path) {
  std::vector<uint8_t> out;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    uint8_t chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + got);
    std::fclose(f);
  }
  return out;
}

// A member of a saved-game archive as its bytes; empty when it cannot be read.
inline std::vector<uint8_t> read_member(const std::string& archive, const char* member) {
  std::vector<uint8_t> bytes;
  if (ZFILE* z = zopen(archive.c_str(), member, ZIP_READ, 0, ZIP_PACKED)) {
    uint8_t chunk[65536];
    for (std::size_t n; (n = zread(chunk, 1, sizeof chunk, z)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    zclose(z);
  }
  return bytes;
}

inline bool write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// One edit of the input: the file it names (among `files`), what it does, where, and its
// bytes. Each is 6 bytes and its data: file, operation, a 24-bit position taken modulo
// the file's size (plus one), the data's length, the data.
//   operation % 4: 0 the data over the file from the position, 1 the file cut at the
//   position, 2 the data put in at the position, 3 the byte at the position changed by
//   the data's length (small steps of counts and sizes).
struct FuzzEdit {
  std::size_t file;
  int operation;
  std::size_t position;
  const uint8_t* data;
  std::size_t length;
};

// Lays the edits of the input over the files; marks the files it changed.
inline void apply_edits(const uint8_t* input, std::size_t size, std::vector<std::vector<uint8_t>>& files,
                        std::vector<bool>* changed = nullptr) {
  if (files.empty()) return;
  std::size_t at = 0;
  while (at + 6 <= size) {
    const std::size_t file = input[at] % files.size();
    const int operation = input[at + 1] % 4;
    const std::size_t where = std::size_t(input[at + 2]) | std::size_t(input[at + 3]) << 8 |
                              std::size_t(input[at + 4]) << 16;
    std::size_t length = input[at + 5];
    at += 6;
    if (length > size - at) length = size - at;
    const uint8_t* data = input + at;
    if (operation != 3) at += length;
    std::vector<uint8_t>& bytes = files[file];
    const std::size_t position = where % (bytes.size() + 1);
    switch (operation) {
      case 0:
        if (position + length > bytes.size()) bytes.resize(position + length);
        std::memcpy(bytes.data() + position, data, length);
        break;
      case 1:
        bytes.resize(position);
        break;
      case 2:
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(position), data, data + length);
        break;
      default:
        if (position < bytes.size()) bytes[position] = static_cast<uint8_t>(bytes[position] + length);
        break;
    }
    if (changed) (*changed)[file] = true;
  }
}

// Lays the input's edits over the seed member and has `load` read the result into the object.
// A refused member must leave the object's bytes as they were. Answers whether it was taken;
// `edited` keeps what was read.
template <class T, class Load>
bool load_edited_member(T& object, const std::vector<uint8_t>& seed, const uint8_t* input, std::size_t size,
                        std::vector<uint8_t>& edited, Load load) {
  std::vector<std::vector<uint8_t>> files{seed};
  apply_edits(input, size, files);
  edited = std::move(files[0]);
  const std::vector<uint8_t> before = object.member_bytes();
  if (load(edited.data(), edited.size())) return true;
  if (object.member_bytes() != before) __builtin_trap();
  return false;
}
template <class T>
bool load_edited_member(T& object, const std::vector<uint8_t>& seed, const uint8_t* input, std::size_t size,
                        std::vector<uint8_t>& edited) {
  return load_edited_member(object, seed, input, size, edited,
                            [&](const uint8_t* bytes, std::size_t length) { return object.load_member(bytes, length); });
}

// The member the object writes, as it writes it: the whole state a fuzz target compares
// before and after a refused input.
template <class T>
std::vector<uint8_t> saved_member(const T& object, const char* member) {
  const std::string archive = fuzz_folder() + "/state.sav";
  std::filesystem::remove(archive);
  object.save_to_disk(archive.c_str());
  std::vector<uint8_t> bytes = read_member(archive, member);
  std::filesystem::remove(archive);
  return bytes;
}
