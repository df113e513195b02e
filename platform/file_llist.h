// FILE_LLIST: chains of fixed-size records in one file, for histories too long to keep
// in memory. Each element is the record followed by the int32 little-endian offset of
// the chain's next element (-1 ends it). An owner keeps two offsets per chain: first
// (-1 while the chain does not exist) and cursor, the element written last (-1 for no
// chain, or for a rewound chain whose next write replaces its first element).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/held_file.h"
#include "platform/llist.h"

class FILE_LLIST_RECORD;
enum class FailureKind;

// Whether an owner's two offsets of a chain (first and cursor) can name elements of a
// file of file_size bytes (-1: no file) holding records of record_size: each is -1 or
// the start of an element wholly inside the file. An owner read back from a save checks
// its chains with it against the file that came with it.
bool chain_offsets_fit(int32_t first, int32_t cursor, int64_t file_size, int32_t record_size);

class FILE_LLIST {
 public:
  // Records are handed to LLIST, so record_size is 1..32767. Failing to keep the path is
  // fatal.
  FILE_LLIST(const char* path, int32_t record_size);
  ~FILE_LLIST();
  FILE_LLIST(const FILE_LLIST&) = delete;
  FILE_LLIST& operator=(const FILE_LLIST&) = delete;

  // Each returns 1 when everything was written, 0 after a reported failure; first and
  // cursor move only over elements that are fully on disk.
  int add_node(int32_t& first, int32_t& cursor, const void* record);
  // Writes every record of the list in order; a rewound chain's first record is taken
  // out of the caller's list once it is written.
  int add_node(int32_t& first, int32_t& cursor, LLIST& list);
  void rewind_chain(int32_t& first, int32_t& cursor);
  // The chain's content as a new list of record_size blobs (the caller frees it with
  // clear and delete); null when rewound or never written, or after a reported failure.
  LLIST* get_nodes(int32_t first, int32_t cursor);

  // Reads size bytes at the offset through the held file (an owner's copy of what an add
  // wrote); false when the file cannot be had or not every byte comes.
  bool read_at(int64_t offset, void* out, std::size_t size);
  // The file's length in bytes, -1 when it cannot be had.
  int64_t size();
  // The same through the file the last add wrote, without asking the path again: for an
  // owner's read-back straight after its add (after a failed add, as above).
  bool read_written(int64_t offset, void* out, std::size_t size);
  int64_t written_size();
  // Closes the held file; the next add or read opens the path again.
  void release() { held_.release(); }

  const char* path() const { return path_; }
  int32_t record_size() const { return record_size_; }

 private:
  // The file, opened once and held while the path still names it, so a file removed or
  // replaced (a new game, a loaded save) is opened afresh; create makes a missing file,
  // size gives its length.
  FILE* held(bool create, int64_t* size) {
    FILE* f = held_.open(path_, create, size);
    checked_ = f != nullptr;
    return f;
  }
  // A write failure with the file held: the open files and this one are listed, then the
  // worded box, and the file is let go.
  int write_failure(int line, const char* debug, FailureKind kind);
  int write_list_tail(FILE* file, int64_t size, int32_t& cursor, LLIST& list, FILE_LLIST_RECORD& records);

  char* path_;
  int32_t record_size_;
  HELD_FILE held_;
  bool checked_ = false;  // the held file was checked against the path since the last add began
};
