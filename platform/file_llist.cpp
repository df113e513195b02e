/*
 * Stores chains of records in a file and reads them back as lists. The caller's two offsets choose
 * what an add does: both -1 starts a chain at the end of the file, a cursor of -1 alone overwrites
 * the first element, and otherwise the cursor's link is followed to an old element to overwrite,
 * or a new one is appended and linked. Adds share one held file, while get_nodes walks a stream of
 * its own. Offsets move after the write they describe has succeeded, and a failed write lets the
 * held file go.
 */
#include "platform/file_llist.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstring>
#include <new>

#include "platform/failure.h"
#include "platform/files.h"

namespace {

constexpr int32_t NONE = -1;
// Links are stored as int32, so an append is refused when the end of its element would pass this
// offset.
constexpr int64_t MAX_OFFSET = INT32_MAX;

constexpr const char* kCannotAppend = "FILE_LLIST::add_node() : Cannot append to file";
constexpr const char* kCannotWriteRecord = "FILE_LLIST::add_node() : Cannot write record";
constexpr const char* kCannotOpen = "FILE_LLIST::add_node() : Cannot open file";
constexpr const char* kCannotSeekFirst = "FILE_LLIST::add_node() : Cannot seek to first node";
constexpr const char* kCannotWriteData = "FILE_LLIST::add_node() : Cannot write data";
constexpr const char* kCannotSeekLast = "FILE_LLIST::add_node() : Cannot seek to last offset";
constexpr const char* kNoReadNext = "FILE_LLIST::add_node() : Could not read next offset";
constexpr const char* kNoWriteData = "FILE_LLIST::add_node() : Could not write data";
constexpr const char* kNoWriteLink = "FILE_LLIST::add_node() : Could not write offset of new record";
constexpr const char* kNoMemory = "FILE_LLIST::get_nodes() : Could not allocate memory";
constexpr const char* kNoOpen = "FILE_LLIST::get_nodes() : Could not open file";
constexpr const char* kNoRead = "FILE_LLIST::get_nodes() : Could not read data";

// A failure to open the file: the open files are listed, then the worded box.
int open_failure(int line, const char* debug, FailureKind kind) {
  report_open_files();
  report_failure("file_llist", line, debug, kind);
  return 0;
}

// Written byte by byte, so the file has the same order on every machine: 300 becomes 2C 01 00 00
// and -1 becomes FF FF FF FF. Returning b lets the call stand as an argument of the write.
unsigned char* put_offset(unsigned char* b, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  b[0] = static_cast<unsigned char>(v), b[1] = static_cast<unsigned char>(v >> 8);
  b[2] = static_cast<unsigned char>(v >> 16), b[3] = static_cast<unsigned char>(v >> 24);
  return b;
}

bool write_offset_at(FILE* f, int64_t at, int32_t value) {
  unsigned char b[4];
  return at >= 0 && put_at(f, at, put_offset(b, value), 4);
}

bool read_offset_at(FILE* f, int64_t at, int32_t& value) {
  unsigned char b[4];
  if (!get_at(f, at, b, 4)) return false;
  value = static_cast<int32_t>(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24);
  return true;
}

// The chain reads walk a stream of their own.
bool seek_to(FILE* f, int64_t offset) { return offset >= 0 && ::fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0; }

// Leaves the stream at its end, so a seek must come before the next read.
int64_t end_of(FILE* f) {
  if (::fseeko(f, 0, SEEK_END) != 0) return -1;
  return static_cast<int64_t>(::ftello(f));
}

// Reads at the current position, which must be just behind a record: that is where the element's
// link lies.
bool read_offset(FILE* f, int32_t& value) {
  unsigned char b[4];
  if (std::fread(b, 1, 4, f) != 4) return false;
  value = static_cast<int32_t>(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24);
  return true;
}

// A record followed by its next offset, written in one call.
class ELEMENT {
 public:
  // size_ must stay declared before bytes_, because members are initialised in that order and the
  // allocation uses it.
  explicit ELEMENT(std::size_t record_size) : size_(record_size + 4), bytes_(new (std::nothrow) unsigned char[size_]) {}
  ~ELEMENT() { delete[] bytes_; }
  ELEMENT(const ELEMENT&) = delete;
  ELEMENT& operator=(const ELEMENT&) = delete;
  // Null when the buffer could not be had.
  const unsigned char* of(const void* record, int32_t next) {
    // The record must have size_ - 4 readable bytes. The result is the object's own buffer, which
    // the next call overwrites.
    if (!bytes_) return nullptr;
    std::memcpy(bytes_, record, size_ - 4);
    put_offset(bytes_ + size_ - 4, next);
    return bytes_;
  }
  std::size_t size() const { return size_; }

 private:
  std::size_t size_;
  unsigned char* bytes_;
};

}  // namespace

// The record of a list node: a blob of another length is cut, or padded with zeros.
class FILE_LLIST_RECORD {
 public:
  explicit FILE_LLIST_RECORD(int32_t size) : size_(static_cast<std::size_t>(size)) {}
  ~FILE_LLIST_RECORD() { delete[] padded_; }
  FILE_LLIST_RECORD(const FILE_LLIST_RECORD&) = delete;
  FILE_LLIST_RECORD& operator=(const FILE_LLIST_RECORD&) = delete;

  const void* of(const LLIST_NODE* node) {
    const auto length = static_cast<std::size_t>(node->length > 0 ? node->length : 0);
    // A blob of the exact length is returned in place, so the result lives no longer than the
    // node's data. Otherwise it is the shared buffer, good until the next call. With a record size
    // of 8, a blob of 5 bytes gets three zeros and one of 12 loses its last four.
    if (length == size_) return node->data;
    if (!padded_) padded_ = new (std::nothrow) unsigned char[size_];
    if (!padded_) return nullptr;
    // Cleared on every call, or a short blob would be followed by the bytes of an earlier, longer
    // one.
    std::memset(padded_, 0, size_);
    if (node->data) std::memcpy(padded_, node->data, length < size_ ? length : size_);
    return padded_;
  }

 private:
  std::size_t size_;
  unsigned char* padded_ = nullptr;
};

FILE_LLIST::FILE_LLIST(const char* path, int32_t record_size) : path_(nullptr), record_size_(record_size) {
  if (!path) path = "";
  const std::size_t len = std::strlen(path);
  // A record size out of range leaves path_ null as well, so it ends in the same fatal failure as
  // a failed allocation. fatal_failure does not return, so the copy below has a buffer.
  if (record_size > 0 && record_size <= INT16_MAX) path_ = new (std::nothrow) char[len + 1];
  if (!path_) fatal_failure("file_llist", 44, "FILE_LLIST::FILE_LLIST() : Could not allocate memory", FailureKind::memory);
  std::memcpy(path_, path, len + 1);
}

FILE_LLIST::~FILE_LLIST() {
  release();
  delete[] path_;
}

// Makes two reports, the path and then the worded failure, so a standing FailureLog counts two for
// one failed write, and the first of them is of the plain kind. The 0 returned is the result of
// the add that failed.
int FILE_LLIST::write_failure(int line, const char* debug, FailureKind kind) {
  report_open_files();
  char shown[GAME_PATH_SIZE];
  std::snprintf(shown, sizeof shown, "%s", path_);
  report_failure("utils", 6846, shown);
  report_failure("file_llist", line, debug, kind);
  release();
  return 0;
}

bool FILE_LLIST::read_at(int64_t offset, void* out, std::size_t size) {
  int64_t length = 0;
  FILE* f = held_.open(path_, false, &length);
  // A null out is accepted when size is 0.
  return f && (size == 0 || out) && get_at(f, offset, out, size);
}

// Elements lie at multiples of the record size plus 4. With records of 10 bytes and a file of 42,
// offset 28 fits because 28 + 14 is 42, while 20 is no multiple of 14 and 42 would end past the
// file. The record size is tested before fits is called, which keeps a zero element out of the
// remainder.
bool chain_offsets_fit(int32_t first, int32_t cursor, int64_t file_size, int32_t record_size) {
  const int64_t element = int64_t{record_size} + 4;
  auto fits = [&](int32_t at) { return at == -1 || (at >= 0 && at % element == 0 && at + element <= file_size); };
  return record_size > 0 && fits(first) && fits(cursor);
}

int64_t FILE_LLIST::size() {
  int64_t length = -1;
  return held_.open(path_, false, &length) ? length : -1;
}

bool FILE_LLIST::read_written(int64_t offset, void* out, std::size_t size) {
  // checked_ is set when an add obtains the file and cleared as the next add begins. Without it,
  // or with no file held any more, the read goes by the path again.
  FILE* f = checked_ ? held_.current() : nullptr;
  if (!f) return read_at(offset, out, size);
  return (size == 0 || out) && get_at(f, offset, out, size);
}

int64_t FILE_LLIST::written_size() {
  FILE* f = checked_ ? held_.current() : nullptr;
  struct stat st {};
  // Asks the open descriptor for the length, not the path, and falls back to size() when that
  // fails.
  if (!f || ::fstat(fileno(f), &st) != 0) return size();
  return static_cast<int64_t>(st.st_size);
}

// first is left alone, so the next add finds the old chain and writes over it from its start.
void FILE_LLIST::rewind_chain(int32_t& /*first*/, int32_t& cursor) { cursor = NONE; }

int FILE_LLIST::add_node(int32_t& first, int32_t& cursor, const void* record) {
  // Cleared before any early return, so a refused add cannot leave read_written relying on the
  // file of an earlier one.
  checked_ = false;
  if (!record) return 0;
  const std::size_t rs = static_cast<std::size_t>(record_size_);
  const int64_t element = record_size_ + 4;
  // Offsets and lengths from the file are checked against its size before use.
  auto holds = [&](int64_t size, int64_t offset) { return offset >= 0 && offset + element <= size; };
  ELEMENT whole(rs);
  constexpr FailureKind space = FailureKind::disk_space;

  int64_t size = -1;
  // No chain yet: the element goes to the end of the file with a link of -1, and both offsets name
  // it.
  if (first == NONE && cursor == NONE) {
    FILE* f = held(true, &size);
    if (!f) return open_failure(88, kCannotAppend, FailureKind::disk_io);
    const int64_t e = size;
    const unsigned char* bytes = whole.of(record, NONE);
    if (!bytes) return write_failure(101, kCannotWriteRecord, FailureKind::memory);
    if (e < 0 || e + element > MAX_OFFSET || !put_at(f, e, bytes, whole.size()))
      return write_failure(101, kCannotWriteRecord, space);
    // Set after the write, so a failure leaves the caller with no chain instead of an offset to a
    // partial element.
    first = cursor = static_cast<int32_t>(e);
    return 1;
  }

  // An existing chain needs the file it was written to, so a missing one is not created here: the
  // offsets would mean nothing in an empty file.
  FILE* f = held(false, &size);
  if (cursor == NONE) {
    if (!f) return open_failure(127, kCannotOpen, space);
    if (!holds(size, first)) return write_failure(134, kCannotSeekFirst, space);
    // Writes the record without its link, so the old second element stays reachable for the adds
    // that follow.
    if (!put_at(f, first, record, rs)) return write_failure(142, kCannotWriteData, space);
    cursor = first;
    return 1;
  }

  if (!f) return open_failure(161, kCannotOpen, space);
  if (!holds(size, cursor)) return write_failure(168, kCannotSeekLast, space);
  int32_t next = NONE;
  // The link lies right behind the cursor's record. It is checked against the file's size before
  // anything is written at the place it names.
  if (!read_offset_at(f, cursor + static_cast<int64_t>(rs), next) || (next != NONE && !holds(size, next)))
    return write_failure(177, kNoReadNext, FailureKind::disk_io);
  if (next == NONE) {
    const int64_t e = size;
    const unsigned char* bytes = whole.of(record, NONE);
    if (!bytes) return write_failure(219, kNoWriteData, FailureKind::memory);
    if (e + element > MAX_OFFSET || !put_at(f, e, bytes, whole.size())) return write_failure(219, kNoWriteData, space);
    // The new element is complete on disk before anything points to it; if this write fails, the
    // cursor still names the old last element. With records of 10 bytes, a cursor of 14 and a file
    // of 42, the element goes to 42 and the link at 24 becomes 42.
    if (!write_offset_at(f, cursor + static_cast<int64_t>(rs), static_cast<int32_t>(e)))
      return write_failure(236, kNoWriteLink, space);
    cursor = static_cast<int32_t>(e);
    return 1;
  }
  // The replaced element keeps its own next offset: the chain runs on through the old
  // elements, which a later add reuses.
  if (!put_at(f, next, record, rs)) return write_failure(196, kNoWriteData, space);
  cursor = next;
  return 1;
}

int FILE_LLIST::add_node(int32_t& first, int32_t& cursor, LLIST& list) {
  checked_ = false;
  // An empty list counts as written, and the file is not opened.
  if (!list.first) return 1;
  const std::size_t rs = static_cast<std::size_t>(record_size_);
  const int64_t element = record_size_ + 4;
  constexpr FailureKind space = FailureKind::disk_space;

  FILE_LLIST_RECORD records(record_size_);

  int64_t size = -1;
  if (first == NONE && cursor == NONE) {
    FILE* f = held(true, &size);
    if (!f) return open_failure(306, kCannotAppend, space);
    if (size < 0) return write_failure(326, kCannotWriteRecord, space);
    // The new chain's elements lie back to back at the end, written in one call.
    std::size_t count = 0;
    // Counted first, so that the whole chain can be checked against the offset limit and put in
    // one block.
    for (const LLIST_NODE* node = list.first; node; node = node->next) ++count;
    const std::size_t bytes = count * static_cast<std::size_t>(element);
    if (size + static_cast<int64_t>(bytes) > MAX_OFFSET) return write_failure(326, kCannotWriteRecord, space);
    unsigned char* block = new (std::nothrow) unsigned char[bytes];
    if (!block) return write_failure(326, kCannotWriteRecord, FailureKind::memory);
    // pos is where the current element will lie in the file, and last ends as the start of the
    // final one. With a file of 28 bytes and elements of 14, three records go to 28, 42 and 56
    // with links 42, 56 and -1; first becomes 28 and cursor 56.
    int64_t pos = size, last = size;
    unsigned char* at = block;
    for (LLIST_NODE* node = list.first; node; node = node->next) {
      const void* record = records.of(node);
      if (!record) {
        delete[] block;
        return write_failure(326, kCannotWriteRecord, FailureKind::memory);
      }
      std::memcpy(at, record, rs);
      put_offset(at + rs, node->next ? static_cast<int32_t>(pos + element) : NONE);
      last = pos;
      pos += element;
      at += element;
    }
    const bool written = put_at(f, size, block, bytes);
    delete[] block;
    if (!written) return write_failure(326, kCannotWriteRecord, space);
    // The chain exists only once every element of it is on disk.
    first = static_cast<int32_t>(size);
    cursor = static_cast<int32_t>(last);
    return 1;
  }

  FILE* f = held(false, &size);
  if (cursor == NONE) {
    if (!f) return open_failure(367, kCannotOpen, space);
    if (first < 0 || first + element > size) return write_failure(374, kCannotSeekFirst, space);
    const void* record = records.of(list.first);
    if (!record || !put_at(f, first, record, rs)) return write_failure(385, kCannotWriteData, space);
    cursor = first;
    // Removed after the write, because record may point straight into this node's data. The tail
    // below then starts with the second record, and a list that held one record has nothing left
    // to write.
    list.remove_node(list.first);
  } else if (!f) {
    return open_failure(409, kCannotOpen, space);
  }
  return write_list_tail(f, size, cursor, list, records);
}

// The rest of a list add into a chain with a cursor. Once a record replaces an old
// element, that element's next becomes -1, so the old tail is cut off and every later
// record of the call is appended.
int FILE_LLIST::write_list_tail(FILE* f, int64_t size, int32_t& cursor, LLIST& list, FILE_LLIST_RECORD& records) {
  const std::size_t rs = static_cast<std::size_t>(record_size_);
  const int64_t element = record_size_ + 4;
  constexpr FailureKind space = FailureKind::disk_space;
  ELEMENT whole(rs);
  // The cursor moves on after each record, so a failure part way leaves the earlier records in the
  // chain and the cursor on the last of them. Take elements of 14 bytes at 0, 14, 28 and 42, a
  // cursor of 0 and two new records: the first replaces the element at 14 and ends the chain
  // there, and the second is appended at 56 and linked from 14. The elements at 28 and 42 are no
  // longer linked.
  for (LLIST_NODE* node = list.first; node; node = node->next) {
    const void* record = records.of(node);
    const unsigned char* bytes = record ? whole.of(record, NONE) : nullptr;
    if (!bytes) return write_failure(447, kNoWriteData, FailureKind::memory);
    if (cursor < 0 || cursor + element > size) return write_failure(419, kCannotSeekLast, space);
    int32_t next = NONE;
    if (!read_offset_at(f, cursor + static_cast<int64_t>(rs), next) || (next != NONE && (next < 0 || next + element > size)))
      return write_failure(428, kNoReadNext, FailureKind::disk_io);
    if (next == NONE) {
      const int64_t e = size;
      if (e + element > MAX_OFFSET || !put_at(f, e, bytes, whole.size())) return write_failure(476, kNoWriteData, space);
      // The length was taken once when the file was obtained, so it is carried forward here; the
      // next append and the range checks depend on it.
      size += element;
      if (!write_offset_at(f, cursor + static_cast<int64_t>(rs), static_cast<int32_t>(e)))
        return write_failure(493, kNoWriteLink, space);
      cursor = static_cast<int32_t>(e);
    } else {
      // Writes the link too, unlike the add of a single record, which leaves the old link in
      // place.
      if (!put_at(f, next, bytes, whole.size())) return write_failure(447, kNoWriteData, space);
      cursor = next;
    }
  }
  return 1;
}

// Reads from first up to and including cursor, in chain order. The result is the whole walk or
// null: a failure on the way discards what was already gathered.
LLIST* FILE_LLIST::get_nodes(int32_t first, int32_t cursor) {
  if (cursor == NONE) return nullptr;
  const std::size_t rs = static_cast<std::size_t>(record_size_);
  const int64_t element = record_size_ + 4;
  unsigned char* buffer = new (std::nothrow) unsigned char[rs];
  LLIST* list = buffer ? new (std::nothrow) LLIST : nullptr;
  if (!list) {
    delete[] buffer;
    report_failure("file_llist", 543, kNoMemory, FailureKind::memory);
    return nullptr;
  }
  list->init();
  // Frees everything the walk holds, so each failing step can return its result directly. It takes
  // a null file for the case where the open itself failed.
  auto fail = [&](FILE* f, int line, const char* debug, FailureKind kind) -> LLIST* {
    report_failure("file_llist", line, debug, kind);
    if (f) tracked_fclose(f);
    list->clear();
    delete list;
    delete[] buffer;
    return nullptr;
  };

  FILE* f = tracked_fopen(path_, "rb");
  if (!f) return fail(nullptr, 554, kNoOpen, FailureKind::disk_io);
  const int64_t size = end_of(f);
  auto holds = [&](int64_t offset) { return offset >= 0 && offset + element <= size; };
  // Reading exactly the record leaves the stream on the element's link, which is what read_offset
  // takes next. Nothing may move the stream in between.
  if (!holds(first) || !seek_to(f, first) || std::fread(buffer, 1, rs, f) != rs)
    return fail(f, 566, kNoRead, FailureKind::disk_io);
  if (!list->append(buffer, record_size_)) return fail(f, 543, kNoMemory, FailureKind::memory);

  // A sound chain has no more elements than the file can hold; a longer walk is a loop.
  const int64_t most = size / element;
  int64_t walked = 1;
  // When both name one element the walk ends here, even if its link leads on: after a rewind and
  // one add, the rest is still old content.
  if (first != cursor) {
    for (;;) {
      int32_t next = NONE;
      if (!read_offset(f, next)) return fail(f, 592, kNoRead, FailureKind::disk_io);
      if (next == NONE) break;
      if (++walked > most || !holds(next) || !seek_to(f, next) || std::fread(buffer, 1, rs, f) != rs)
        return fail(f, 592, kNoRead, FailureKind::disk_io);
      if (!list->append(buffer, record_size_)) return fail(f, 543, kNoMemory, FailureKind::memory);
      // Stops at the cursor instead of waiting for -1, because elements behind it can be left over
      // from before a rewind.
      if (next == cursor) break;
    }
  }
  tracked_fclose(f);
  delete[] buffer;
  return list;
}
