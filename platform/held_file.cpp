/*
 * Keeps one file open across calls and moves bytes on its descriptor. Both read_at and write_at go
 * through open, which reuses the held file or replaces it and takes the length from a new stat
 * each time.
 */
#include "platform/held_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

bool put_at(FILE* f, int64_t offset, const void* data, std::size_t size) {
  return write_fd_at(fileno(f), offset, data, size);
}

bool get_at(FILE* f, int64_t offset, void* out, std::size_t size) { return read_fd_at(fileno(f), offset, out, size); }

void HELD_FILE::release() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  device_ = inode_ = 0;
}

FILE* HELD_FILE::open(const char* game_path, bool create, int64_t* size) {
  *size = -1;
  if (!game_path) return nullptr;
  struct stat st {};
  // While the old file is held open its inode cannot be given to another, so a file remade at the
  // same path shows up as a mismatch.
  if (file_ && path_ == game_path && ::stat(system_path_.c_str(), &st) == 0 &&
      static_cast<uint64_t>(st.st_dev) == device_ && static_cast<uint64_t>(st.st_ino) == inode_) {
    *size = static_cast<int64_t>(st.st_size);
    return file_;
  }
  release();
  FILE* f = os_fopen(game_path, "r+b");
  if (!f && create) {
    // Made as an append would make it, then held for writes anywhere in it.
    FILE* made = os_fopen(game_path, "ab");
    if (!made) return nullptr;
    std::fclose(made);
    // A descriptor opened for appending would put writes at the end whatever the offset, so the
    // new file is reopened with r+b.
    f = os_fopen(game_path, "r+b");
  }
  if (!f) return nullptr;
  file_ = f;
  path_ = game_path;
  system_path_ = path_;
  for (char& c : system_path_)
    if (c == '\\') c = '/';
  // If this fails the file is still returned, but with size -1 and zero ids, so the next use
  // normally opens it again.
  if (::fstat(fileno(f), &st) == 0) {
    device_ = static_cast<uint64_t>(st.st_dev);
    inode_ = static_cast<uint64_t>(st.st_ino);
    *size = static_cast<int64_t>(st.st_size);
  }
  return f;
}

bool HELD_FILE::write_at(const char* game_path, int64_t offset, const void* data, std::size_t size) {
  int64_t length = -1;
  FILE* f = open(game_path, false, &length);
  return f && put_at(f, offset, data, size);
}

bool HELD_FILE::read_at(const char* game_path, int64_t offset, void* out, std::size_t size) {
  int64_t length = -1;
  FILE* f = open(game_path, false, &length);
  return f && get_at(f, offset, out, size);
}
