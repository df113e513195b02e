// HELD_FILE: a file kept open between uses, read and written by position on its
// descriptor with no stream buffer (whatever reads the path, a save, finds every byte
// written). Each use checks that the path still names the held file: another path, or a
// file removed or replaced under it (a new game, a loaded save), is opened afresh.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class HELD_FILE {
 public:
  HELD_FILE() = default;
  ~HELD_FILE() { release(); }
  // A copy holds nothing of its own until it is used.
  HELD_FILE(const HELD_FILE&) {}
  HELD_FILE& operator=(const HELD_FILE& other) {
    if (this != &other) release();
    return *this;
  }

  // The file at the game path open for reading and writing, made first when create and
  // missing, and its length in size (-1 when it cannot be had); null when it cannot be
  // opened.
  FILE* open(const char* game_path, bool create, int64_t* size);
  // Moves size bytes at the offset of the path's existing file; false when it cannot be
  // opened or not every byte goes (comes).
  bool write_at(const char* game_path, int64_t offset, const void* data, std::size_t size);
  bool read_at(const char* game_path, int64_t offset, void* out, std::size_t size);
  void release();
  // The file as the last use opened or checked it, unchecked: for a read straight after a
  // write of the same call, when nothing can have replaced it; null when none is held.
  FILE* current() const { return file_; }

 private:
  std::string path_;         // the game path held
  std::string system_path_;  // as a stat finds it
  FILE* file_ = nullptr;
  uint64_t device_ = 0, inode_ = 0;
};

// Positional moves on an open file's descriptor; false on an error or at the file's end.
bool put_at(FILE* f, int64_t offset, const void* data, std::size_t size);
bool get_at(FILE* f, int64_t offset, void* out, std::size_t size);
