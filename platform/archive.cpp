// Archives: directory header, stored and run-length coded members.
#include "platform/archive.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/textutil.h"

// Reads and writes archives: a fixed-size directory at the front of the file, then the members'
// data, plain or run-length coded. zopen loads and checks the directory through read_header and
// ties the handle to one member; zread, zwrite and zseek then work on that member. An appended
// member exists only in the handle's copy of the directory until zclose writes out the pending
// code and then the directory. The whole-archive functions go through the same header check, and
// the packed paths share the handle's buffer and run state, which start_member resets when reading
// moves to another member.
struct ZFILE {
  FILE* file;
  int mode;
  int type;
  // Slot of the open member in header.entries; -1 until start_member or an append sets it, so it
  // must be set before zread, zwrite or zseek index the directory with it.
  int index;
  // Counts the member's bytes before coding, not file bytes: after a run code of two bytes
  // delivers 100 copies, it has grown by 100.
  int64_t position;
  bool failed;  // a read ran into the end of the file, or a write failed
  // Run state of the coding.
  unsigned char run_byte;
  int run_length;  // writing: length of the pending run; reading: copies still to deliver
  ZIP_HEADER header;
  // Coded bytes pass through one buffer, for reading or for writing (type 4 only).
  std::unique_ptr<unsigned char[]> buffer;
  // Unread coded bytes lie from read_index up to read_fill. The file position is already past
  // them, so anything that moves the file must also reset both.
  std::size_t read_index;
  std::size_t read_fill;
  std::size_t write_fill;
};

namespace {

const char* const EMPTY_SLOT = "{ Empty }";

// Assembling the value from single bytes gives the same result on any host byte order, and the
// unsigned shifts keep a high top byte from overflowing a signed int. Bytes 2C 01 00 00 give 300.
int32_t get_le32(const void* p) {
  const auto* b = static_cast<const unsigned char*>(p);
  return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                              uint32_t(b[3]) << 24);
}

void put_le32(unsigned char* p, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  p[0] = static_cast<unsigned char>(u);
  p[1] = static_cast<unsigned char>(u >> 8);
  p[2] = static_cast<unsigned char>(u >> 16);
  p[3] = static_cast<unsigned char>(u >> 24);
}

// Leaves the file at its start, which read_header relies on for its first read. A caller in the
// middle of a member has to position the file again.
int64_t file_size(FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(f);
  if (std::fseek(f, 0, SEEK_SET) != 0) return -1;
  return size;
}

// The fewest coded bytes that can decode to n bytes (runs of 127 in two bytes each).
int64_t least_coded_size(int64_t n) {
  // 300 bytes need two full runs and a rest of 46, so 2 * 2 + 2 = 6; 255 bytes leave a rest of 1,
  // which may be a single literal byte, so 2 * 2 + 1 = 5.
  const int64_t rest = n % 127;
  return 2 * (n / 127) + (rest == 0 ? 0 : rest == 1 ? 1 : 2);
}

// Reads the directory, converting the old forms, and checks it against the file before
// anything in it is trusted. False for anything that is not a sound archive; the fault
// says what is wrong with it.
bool read_header(FILE* f, ZIP_HEADER* h, bool* old_form, ZArchiveFault* fault = nullptr) {
  auto refuse = [fault](ZArchiveFault why) {
    if (fault) *fault = why;
    return false;
  };
  const int64_t size = file_size(f);
  if (size < 12) return refuse(ZArchiveFault::not_archive);
  unsigned char head[12];
  if (std::fread(head, 1, sizeof head, f) != sizeof head) return refuse(ZArchiveFault::not_archive);
  int32_t type = get_le32(head);
  if (type < 1 || type > 4) return refuse(ZArchiveFault::not_archive);
  // Old types 1 and 2 become 3 and 4 here, so later code knows just two types. The old form still
  // matters for the shorter directory, and it is handed out through old_form.
  const bool old = type <= 2;
  if (old) type += 2;
  const int64_t header_size = old ? int64_t(ZIP_OLD_HEADER_SIZE) : int64_t(ZIP_HEADER_SIZE);
  if (size < header_size) return refuse(ZArchiveFault::cut_short);
  const int32_t count = get_le32(head + 8);
  if (count < 0 || count > (old ? ZIP_OLD_ENTRIES : ZIP_MAX_MEMBERS)) return refuse(ZArchiveFault::damaged);

  h->type = type;
  h->tag = get_le32(head + 4);
  h->count = count;
  // Slots from count on carry no meaning; they are neither read nor written back.
  if (std::fread(h->entries, sizeof(ZIP_ENTRY), std::size_t(count), f) != std::size_t(count))
    return refuse(ZArchiveFault::cut_short);
  int overrun = -1;
  for (int i = 0; i < count; ++i) {
    ZIP_ENTRY& e = h->entries[i];
    // The entries were read as raw file bytes; this turns them into host integers in place, before
    // the first test uses them.
    e.offset = get_le32(&e.offset);
    e.size = get_le32(&e.size);
    // Later code treats the name as a C string, so a name that fills its field without a
    // terminator has to be refused here.
    if (!std::memchr(e.name, 0, sizeof e.name)) return refuse(ZArchiveFault::damaged);
    // A stored member's end is known exactly. For a packed one only a lower bound is known without
    // decoding: a size of 300 at offset 268012 must reach at least 268018.
    const int64_t end = type == ZIP_STORED ? int64_t(e.offset) + e.size
                                           : int64_t(e.offset) + least_coded_size(e.size);
    // Data may not begin inside the directory, whose length depends on the form: 67012 bytes for
    // the old one, 268012 for the new.
    if (e.offset < header_size || e.size < 0) return refuse(ZArchiveFault::damaged);
    if (end > size) overrun = i;
  }
  if (overrun >= 0) {
    // A cut file loses its tail; a member that claims past the end while a later one
    // starts inside the file claims more than it holds.
    for (int i = 0; i < count; ++i)
      if (h->entries[i].offset > h->entries[overrun].offset && h->entries[i].offset < size)
        return refuse(ZArchiveFault::damaged);
    return refuse(ZArchiveFault::cut_short);
  }
  if (old_form) *old_form = old;
  if (fault) *fault = ZArchiveFault::none;
  return true;
}

// The full 268012 bytes are written however few members there are, with zeros in the slots from
// count on. Member data therefore never has to move when the directory grows, and the first member
// of a new archive starts at 268012.
bool write_header(FILE* f, const ZIP_HEADER& h) {
  std::vector<unsigned char> bytes(ZIP_HEADER_SIZE, 0);
  put_le32(&bytes[0], h.type);
  put_le32(&bytes[4], h.tag);
  put_le32(&bytes[8], h.count);
  for (int i = 0; i < h.count; ++i) {
    unsigned char* p = &bytes[12 + std::size_t(i) * sizeof(ZIP_ENTRY)];
    put_le32(p, h.entries[i].offset);
    put_le32(p + 4, h.entries[i].size);
    std::memcpy(p + 8, h.entries[i].name, ZIP_NAME_SIZE);
  }
  return std::fseek(f, 0, SEEK_SET) == 0 && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

// With duplicate names the lowest slot wins; zmember_size has to search in the same order to
// report the member that zopen opens.
int find_member(const ZIP_HEADER& h, const char* name) {
  for (int i = 0; i < h.count; ++i)
    if (compare_text(name, h.entries[i].name, 0, 0) == 0) return i;
  return -1;
}

// A null or empty folder gives the bare name, and a folder that already ends in either separator
// gets no second one: "saves" and "a.sav" give "saves\a.sav".
std::string join_path(const char* folder, const char* name) {
  std::string path = folder ? folder : "";
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  return path + name;
}

// Compares device and file number rather than text, so two spellings of one path count as the same
// file. When either file does not exist the answer is false.
bool same_file(const char* a, const char* b) {
  struct stat sa, sb;
  return ::stat(os_path(a).c_str(), &sa) == 0 && ::stat(os_path(b).c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The directory in the returned handle is not filled in; read_header or zopen must do that before
// a member is used. The mode starts as ZIP_READ, which lets zarchive_fault and zextract call zread
// without going through zopen.
ZFILE* new_zfile(int line) {
  auto* z = new (std::nothrow) ZFILE;
  if (!z) {
    report_failure("zipdir", line, nullptr, FailureKind::memory);
    return nullptr;
  }
  z->file = nullptr;
  z->mode = ZIP_READ;
  z->type = ZIP_STORED;
  z->index = -1;
  z->position = 0;
  z->failed = false;
  z->run_byte = 0;
  z->run_length = 0;
  z->read_index = z->read_fill = 0;
  z->write_fill = 0;
  return z;
}

// The coding buffer of a type 4 handle, once its type is known.
bool give_buffer(ZFILE* z, int line) {
  // Stored members go straight through the file, so they need no buffer. A second call keeps the
  // buffer already there.
  if (z->type != ZIP_PACKED || z->buffer) return true;
  z->buffer.reset(new (std::nothrow) unsigned char[ZIP_BUFFER_SIZE]);
  if (z->buffer) return true;
  report_failure("zipdir", line, nullptr, FailureKind::memory);
  return false;
}

// Positions a read-mode handle at the start of its member with no run pending.
bool start_member(ZFILE* z, int index) {
  z->index = index;
  z->position = 0;
  z->failed = false;
  // A run left over from another member would otherwise be delivered as the first bytes of this
  // one, and leftover buffered code would be decoded in its place.
  z->run_length = 0;
  z->read_index = z->read_fill = 0;
  return std::fseek(z->file, z->header.entries[index].offset, SEEK_SET) == 0;
}

// Reading the coded stream. The file ends where it ends: a member whose code runs past
// it is damaged, and the handle fails rather than deliver anything invented.
int next_coded_byte(ZFILE* z) {
  if (z->read_index >= z->read_fill) {
    if (z->failed) return -1;
    z->read_index = 0;
    // The fill takes whatever follows in the file, often the code of later members too. Nothing
    // here knows where the member ends; zread limits the decoded bytes to the member's size
    // instead.
    z->read_fill = std::fread(z->buffer.get(), 1, ZIP_BUFFER_SIZE, z->file);
    if (z->read_fill == 0) {
      z->failed = true;
      return -1;
    }
  }
  return z->buffer[z->read_index++];
}

// Codes up to 128 are literal bytes; 129 to 255 announce 1 to 127 copies of the byte that follows,
// so 133 then 65 gives five times 65. Returns fewer than n bytes only when the coded bytes run
// out.
std::size_t decode(ZFILE* z, unsigned char* out, std::size_t n) {
  std::size_t done = 0;
  while (done < n) {
    if (z->run_length > 0) {
      std::size_t k = std::size_t(z->run_length);
      // A run may be longer than the request. With 100 copies pending and room for 60, 60 go out
      // now and run_length keeps 40 for the next call.
      if (k > n - done) k = n - done;
      std::memset(out + done, z->run_byte, k);
      done += k;
      z->run_length -= int(k);
      continue;
    }
    const int c = next_coded_byte(z);
    if (c < 0) break;
    if (c > 128) {
      const int b = next_coded_byte(z);
      if (b < 0) break;
      z->run_byte = static_cast<unsigned char>(b);
      z->run_length = c - 128;
    } else {
      out[done++] = static_cast<unsigned char>(c);
    }
  }
  return done;
}

// Writing the coded stream.
void flush_written(ZFILE* z) {
  // A stored member never fills the buffer, so zclose can call this for both types.
  if (z->write_fill == 0) return;
  if (std::fwrite(z->buffer.get(), 1, z->write_fill, z->file) != z->write_fill) z->failed = true;
  z->write_fill = 0;
}

void put_coded(ZFILE* z, unsigned char b) {
  z->buffer[z->write_fill++] = b;
  // Flushing as soon as the buffer is full means there is always room for the next byte when
  // put_coded is entered.
  if (z->write_fill == ZIP_BUFFER_SIZE) flush_written(z);
}

void end_run(ZFILE* z) {
  if (z->run_length == 0) return;
  // A lone byte up to 128 stands for itself. A lone byte above 128 would be read back as a run
  // code, so it is written as a run of one: 200 becomes 129, 200.
  if (z->run_length > 1 || z->run_byte > 128) {
    put_coded(z, static_cast<unsigned char>(128 + z->run_length));
    put_coded(z, z->run_byte);
  } else {
    put_coded(z, z->run_byte);
  }
  z->run_length = 0;
}

void encode(ZFILE* z, const unsigned char* data, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char b = data[i];
    // The limit of 127 keeps 128 + run_length within one byte. 300 equal bytes become runs of 127,
    // 127 and 46, six coded bytes in all.
    if (z->run_length > 0 && b == z->run_byte && z->run_length < 127) {
      ++z->run_length;
      continue;
    }
    // The new byte is only held as a pending run, which may continue in the next zwrite. The last
    // run of a member thus reaches the buffer through zclose, not from here.
    end_run(z);
    z->run_byte = b;
    z->run_length = 1;
  }
}

// Saturates at SIZE_MAX instead of wrapping to a small product; zread then cuts the request to the
// member and zwrite refuses it. Callers rule out a size of zero first, since it is the divisor.
std::size_t request_bytes(std::size_t size, std::size_t count) {
  return count <= SIZE_MAX / size ? size * count : SIZE_MAX;
}

// Deleting a ZFILE does not close its file, so each path that drops a handle has to close the file
// first. Clearing the pointer makes a second call do nothing.
void close_file(ZFILE* z) {
  if (z->file) tracked_fclose(z->file);
  z->file = nullptr;
}

}  // namespace

bool safe_member_name(const char* name) {
  if (!name || !name[0]) return false;
  // The length must leave room for the terminator in the 260-byte name field, so 259 characters is
  // the longest name.
  if (std::strlen(name) >= ZIP_NAME_SIZE) return false;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  for (const char* p = name; *p; ++p) {
    // Without the unsigned cast, bytes from 128 up could be negative where char is signed and
    // would be refused as control characters.
    const auto c = static_cast<unsigned char>(*p);
    if (c < 32 || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

ZFILE* zopen(const char* archive_path, const char* member_name, int mode, int tag, int type) {
  if (tag == ZIP_NO_ARCHIVE || !archive_path || !member_name) return nullptr;
  if (mode != ZIP_READ && mode != ZIP_APPEND) return nullptr;
  if (mode == ZIP_APPEND && !safe_member_name(member_name)) return nullptr;

  ZFILE* z = new_zfile(82);
  if (!z) return nullptr;
  z->mode = mode;
  // Works at any point after the handle is made, since close_file accepts a file that was never
  // opened.
  auto fail = [&]() -> ZFILE* {
    close_file(z);
    delete z;
    return nullptr;
  };

  bool old_form = false;
  if (mode == ZIP_APPEND) {
    z->file = tracked_fopen(archive_path, "r+b");
    if (z->file) {
      if (!read_header(z->file, &z->header, &old_form)) return fail();
      // The old directory is shorter than ours: rewriting it would overwrite members.
      if (old_form) return fail();
    } else {
      // Opening for update can fail on an existing file too. Going on to "w+b" would then empty
      // that archive, so creation is allowed only when nothing is found at the path.
      struct stat st;
      if (::stat(os_path(archive_path).c_str(), &st) == 0) return fail();  // there, but not writable
      if (type != ZIP_STORED && type != ZIP_PACKED) return fail();
      z->file = tracked_fopen(archive_path, "w+b");
      if (!z->file) return fail();
      std::memset(&z->header, 0, sizeof z->header);
      z->header.type = type;
      z->header.tag = tag;
      // The new directory must be on file before the append below seeks to the end, because that
      // end becomes the first member's offset.
      if (!write_header(z->file, z->header) || std::fflush(z->file) != 0) return fail();
    }
  } else {
    z->file = tracked_fopen(archive_path, "rb");
    if (!z->file || !read_header(z->file, &z->header, &old_form)) return fail();
  }
  // An existing archive keeps its own type; the type argument counts only when the archive is
  // created.
  z->type = z->header.type;
  if (!give_buffer(z, 82)) return fail();

  const int found = find_member(z->header, member_name);
  if (mode == ZIP_APPEND) {
    if (found >= 0) {
      std::snprintf(scratch_text, sizeof scratch_text, "zopen(): File %s already in zip", member_name);
      return fail();
    }
    if (z->header.count >= ZIP_MAX_MEMBERS) return fail();
    if (std::fseek(z->file, 0, SEEK_END) != 0) return fail();
    const long end = std::ftell(z->file);
    // The offset is stored in 32 bits, so an archive whose end lies beyond INT32_MAX takes no more
    // members.
    if (end < long(ZIP_HEADER_SIZE) || end > INT32_MAX) return fail();
    ZIP_ENTRY& e = z->header.entries[z->header.count];
    std::memset(&e, 0, sizeof e);
    std::snprintf(e.name, sizeof e.name, "%s", member_name);
    e.offset = int32_t(end);
    e.size = 0;
    // The count grows in memory only. If the handle is closed without any bytes written, the
    // directory on file still shows the old count.
    z->index = z->header.count++;
    z->position = 0;
  } else {
    if (found < 0) {
      std::snprintf(scratch_text, sizeof scratch_text, "zopen(): File %s not found", member_name);
      return fail();
    }
    if (!start_member(z, found)) return fail();
  }
  return z;
}

std::size_t zread(void* buffer, std::size_t size, std::size_t count, ZFILE* z) {
  if (!z || z->mode != ZIP_READ || !buffer || size == 0) return 0;
  const int64_t remaining = z->header.entries[z->index].size - z->position;
  if (remaining <= 0) return 0;
  std::size_t bytes = request_bytes(size, count);
  // The second test catches a request saturated at SIZE_MAX, which turns negative as int64_t where
  // size_t has 64 bits.
  if (int64_t(bytes) > remaining || int64_t(bytes) < 0) bytes = std::size_t(remaining);
  if (z->type == ZIP_STORED) {
    // Stored reads round down to whole items: with 10 bytes left and items of 4, two items are
    // read and position moves by 8. The packed path below decodes all 10 bytes and also returns 2.
    const std::size_t items = bytes / size;
    if (items == 0) return 0;
    const std::size_t got = std::fread(buffer, size, items, z->file);
    z->position += int64_t(got * size);
    return got;
  }
  const std::size_t done = decode(z, static_cast<unsigned char*>(buffer), bytes);
  z->position += int64_t(done);
  return done / size;
}

std::size_t zwrite(const void* buffer, std::size_t size, std::size_t count, ZFILE* z) {
  if (!z || z->mode != ZIP_APPEND || !buffer || size == 0 || count == 0 || z->failed) return 0;
  ZIP_ENTRY& e = z->header.entries[z->index];
  const std::size_t bytes = request_bytes(size, count);
  // Sizes are 32-bit in the directory, and offsets must stay reachable.
  if (bytes > std::size_t(INT32_MAX - e.size)) {
    // The failure sticks: later writes return 0 and zclose leaves the directory as it was, so a
    // member with a gap in it is never entered.
    z->failed = true;
    return 0;
  }
  if (z->type == ZIP_STORED) {
    if (std::fwrite(buffer, 1, bytes, z->file) != bytes) z->failed = true;
  } else {
    encode(z, static_cast<const unsigned char*>(buffer), bytes);
  }
  if (z->failed) return 0;
  // The size counts bytes before coding, for both types; zread uses it to know where the member
  // stops.
  e.size += int32_t(bytes);
  z->position += int64_t(bytes);
  return count;
}

int zclose(ZFILE*& zfile) {
  ZFILE* z = zfile;
  if (!z) return 0;
  // The caller's pointer is cleared before anything can fail, so the handle is gone whatever the
  // result.
  zfile = nullptr;
  bool ok = !z->failed;
  if (z->mode == ZIP_APPEND && z->header.entries[z->index].size > 0 && ok) {
    // The order matters: the pending run goes into the buffer, the buffer into the file, and only
    // then is the directory written at the front. Should a data write fail, the directory does not
    // come to name the incomplete member.
    if (z->type == ZIP_PACKED) end_run(z);
    flush_written(z);
    ok = !z->failed && std::fflush(z->file) == 0 && write_header(z->file, z->header) &&
         std::fflush(z->file) == 0;
  }
  if (tracked_fclose(z->file) != 0) ok = false;
  z->file = nullptr;
  delete z;
  return ok ? 1 : 0;
}

int zseek(ZFILE* z, long offset, int whence) {
  if (!z || z->mode != ZIP_READ) return -1;
  const ZIP_ENTRY& e = z->header.entries[z->index];
  int64_t target;
  switch (whence) {
    case SEEK_SET: target = offset; break;
    case SEEK_CUR: target = z->position + offset; break;
    case SEEK_END: target = int64_t(e.size) + offset; break;
    default: return -1;
  }
  // For a member of 100 bytes, SEEK_END with -1 gives 99 and is accepted, while 0 gives 100 and is
  // refused. An empty member refuses every seek.
  if (target < 0 || target >= e.size) return -1;
  if (z->type == ZIP_STORED) {
    if (std::fseek(z->file, long(e.offset + target), SEEK_SET) != 0) return -1;
    z->position = target;
    return 0;
  }
  // Coded data has no fixed relation between decoded and file positions, so even a short step back
  // decodes again from the member's start. A seek to 10000 discards 4096, 4096 and 1808 bytes.
  if (!start_member(z, z->index)) return -1;
  unsigned char scratch[4096];
  int64_t left = target;
  while (left > 0) {
    const std::size_t want = left < int64_t(sizeof scratch) ? std::size_t(left) : sizeof scratch;
    const std::size_t got = decode(z, scratch, want);
    z->position += int64_t(got);
    left -= int64_t(got);
    if (got < want) return -1;  // the code ended before the target: the handle stays failed
  }
  return 0;
}

long ztell(const ZFILE* z) { return z ? long(z->position) : -1; }

namespace {
// The archive's directory, or null when it cannot be read.
std::unique_ptr<ZIP_HEADER> read_directory(const char* archive_path, int line) {
  std::unique_ptr<ZIP_HEADER> h(new (std::nothrow) ZIP_HEADER);
  if (!h) {
    report_failure("zipdir", line, nullptr, FailureKind::memory);
    return nullptr;
  }
  FILE* f = tracked_fopen(archive_path, "rb");
  if (!f) return nullptr;
  // Leaves the file closed on both outcomes; callers get only the checked directory, with its
  // numbers already in host order.
  const bool ok = read_header(f, h.get(), nullptr);
  tracked_fclose(f);
  if (!ok) return nullptr;
  return h;
}
}  // namespace

ZArchiveFault zarchive_fault(const char* archive_path, bool read_members) {
  if (!archive_path) return ZArchiveFault::not_archive;
  std::unique_ptr<ZFILE> z(new_zfile(__LINE__));
  if (!z) return ZArchiveFault::damaged;
  z->file = tracked_fopen(archive_path, "rb");
  if (!z->file) return ZArchiveFault::not_archive;
  ZArchiveFault fault = ZArchiveFault::none;
  if (read_header(z->file, &z->header, nullptr, &fault)) {
    z->type = z->header.type;
    for (int i = 0; i < z->header.count && fault == ZArchiveFault::none; ++i)
      if (!safe_member_name(z->header.entries[i].name)) fault = ZArchiveFault::damaged;
    // Every member must deliver its whole size: the code of one that cannot runs into the
    // end of the file.
    unsigned char scratch[65536];
    if (read_members && fault == ZArchiveFault::none && !give_buffer(z.get(), __LINE__))
      fault = ZArchiveFault::damaged;
    // This moves the file to its start, which does no harm because start_member seeks before each
    // member is read.
    const int64_t size = file_size(z->file);
    for (int i = 0; read_members && i < z->header.count && fault == ZArchiveFault::none; ++i) {
      const ZIP_ENTRY& e = z->header.entries[i];
      // The members lie back to back as they were added: each one's data ends where the
      // next begins, the last at the end of the file.
      int64_t next = size;
      for (int j = 0; j < z->header.count; ++j)
        if (z->header.entries[j].offset > e.offset) next = std::min<int64_t>(next, z->header.entries[j].offset);
      // Positioning afresh is needed for each member, since the buffered reads for the previous
      // one may have gone far past its end.
      bool whole = start_member(z.get(), i);
      while (whole && z->position < e.size) whole = zread(scratch, 1, sizeof scratch, z.get()) > 0;
      if (!whole) {
        // Only the last member's code can have lost its end to a cut.
        fault = next == size ? ZArchiveFault::cut_short : ZArchiveFault::damaged;
        break;
      }
      const long at = std::ftell(z->file);
      // For packed members the file position is ahead by the bytes still in the buffer. At
      // position 268112 with a fill of 100 and read_index at 60, the code ended at 268072.
      const int64_t end = z->type == ZIP_STORED ? int64_t(e.offset) + e.size
                                                : int64_t(at) - int64_t(z->read_fill - z->read_index);
      // A gap or leftover code before the next member shows as a different end; a run that holds
      // more copies than the size allows leaves run_length above zero.
      if (at < 0 || end != next || z->run_length != 0) fault = ZArchiveFault::damaged;
    }
  }
  close_file(z.get());
  return fault;
}

int zarchive_tag(const char* archive_path) {
  if (!archive_path) return ZIP_NO_ARCHIVE;
  const std::unique_ptr<ZIP_HEADER> h = read_directory(archive_path, 592);
  return h ? h->tag : ZIP_NO_ARCHIVE;
}

int64_t zmembers_size(const char* archive_path, const char* pattern) {
  if (!archive_path || !pattern) return 0;
  const std::unique_ptr<ZIP_HEADER> h = read_directory(archive_path, 849);
  if (!h) return 0;
  // Up to 999 sizes of 32 bits are added, which can exceed 32 bits, so the sum is kept in 64.
  int64_t total = 0;
  for (int i = 0; i < h->count; ++i)
    if (wildcard_match(pattern, h->entries[i].name)) total += h->entries[i].size;
  return total;
}

bool zlist_members(const char* archive_path, std::vector<ZMEMBER>& members) {
  // Cleared before any check, so a false result leaves an empty list rather than the previous
  // archive's members.
  members.clear();
  if (!archive_path) return false;
  const std::unique_ptr<ZIP_HEADER> h = read_directory(archive_path, 849);
  if (!h) return false;
  members.resize(std::size_t(h->count));
  for (int i = 0; i < h->count; ++i) {
    std::memcpy(members[std::size_t(i)].name, h->entries[i].name, ZIP_NAME_SIZE);
    members[std::size_t(i)].size = h->entries[i].size;
  }
  return true;
}

int64_t zmember_size(const std::vector<ZMEMBER>& members, const char* member_name) {
  if (!member_name) return -1;
  // The first of the name, as zopen takes it.
  for (const ZMEMBER& m : members)
    if (compare_text(member_name, m.name, 0, 0) == 0) return m.size;
  return -1;
}

int zextract(const char* archive_path, const char* folder, const char* pattern) {
  if (!archive_path || !pattern) return 0;
  ZFILE* z = new_zfile(642);
  if (!z) return 0;
  std::unique_ptr<ZFILE> owner(z);
  std::unique_ptr<unsigned char[]> chunk(new (std::nothrow) unsigned char[ZIP_BUFFER_SIZE]);
  if (!chunk) return 0;
  z->file = tracked_fopen(archive_path, "rb");
  if (!z->file) return 0;
  bool old_form = false;
  if (!read_header(z->file, &z->header, &old_form)) {
    close_file(z);
    return 0;
  }
  z->type = z->header.type;
  if (!give_buffer(z, 642)) {
    close_file(z);
    return 0;
  }

  // Every slot is walked; the unused ones are named so that they never match.
  std::vector<int> matching;
  const int slots = old_form ? ZIP_OLD_ENTRIES : ZIP_ENTRIES;
  for (int i = 0; i < slots; ++i) {
    const char* name = i < z->header.count ? z->header.entries[i].name : EMPTY_SLOT;
    if (!wildcard_match(pattern, name)) continue;
    // One name that could leave the folder refuses the archive before anything is written.
    if (!safe_member_name(name)) {
      close_file(z);
      return 0;
    }
    matching.push_back(i);
  }

  // Matching and writing are separate passes so that an unusable name in a late slot is found
  // before the first output file is created.
  bool ok = !matching.empty();
  for (int i : matching) {
    if (!ok) break;
    const std::string path = join_path(folder, z->header.entries[i].name);
    FILE* out = tracked_fopen(path.c_str(), "wb");
    if (!out) {
      ok = false;
      break;
    }
    bool member_ok = start_member(z, i);
    const int64_t size = z->header.entries[i].size;
    // A member of size zero skips the loop and leaves an empty file, which counts as written.
    while (member_ok && z->position < size) {
      const std::size_t got = zread(chunk.get(), 1, ZIP_BUFFER_SIZE, z);
      if (got == 0 || std::fwrite(chunk.get(), 1, got, out) != got) member_ok = false;
    }
    // The output is closed before the result is judged, because buffered data may fail to reach
    // the file only at this point. Files finished for earlier members stay when a later one fails.
    if (tracked_fclose(out) != 0) member_ok = false;
    if (!member_ok) {
      std::remove(os_path(path.c_str()).c_str());  // a damaged member leaves no part of itself
      ok = false;
    }
  }
  close_file(z);
  return ok ? 1 : 0;
}

int zadd_files(const char* archive_path, const char* folder, const char* pattern, int tag, int type) {
  if (!archive_path || !pattern) return 0;
  std::unique_ptr<unsigned char[]> chunk(new (std::nothrow) unsigned char[ZIP_BUFFER_SIZE]);
  if (!chunk) return 0;
  FILE_SEARCH search;
  const std::string search_pattern = join_path(folder, pattern);
  if (find_first_file(search_pattern.c_str(), &search, 0) != 0) {
    find_close(&search);
    return 0;
  }
  int result = 1;
  do {
    const std::string path = join_path(folder, search.name);
    // In a do-while loop continue jumps to the condition, so find_next_file still runs and the
    // search moves on.
    if (same_file(path.c_str(), archive_path)) continue;  // never pack the archive into itself
    FILE* in = tracked_fopen(path.c_str(), "rb");
    if (!in) {
      report_failure("zipdir", 797, search.name);
      result = 0;
      break;
    }
    // Each file gets its own open and close, and the directory is rewritten in between. Files
    // added before a failure therefore remain in the archive.
    ZFILE* member = zopen(archive_path, search.name, ZIP_APPEND, tag, type);
    if (!member) {
      report_failure("zipdir", 805, search.name);
      tracked_fclose(in);
      result = 0;
      break;
    }
    bool ok = true;
    std::size_t got;
    while ((got = std::fread(chunk.get(), 1, ZIP_BUFFER_SIZE, in)) > 0)
      if (zwrite(chunk.get(), 1, got, member) != got) {
        ok = false;
        break;
      }
    // fread returns 0 both at the end of the file and on an error; only this test tells them
    // apart.
    if (std::ferror(in)) ok = false;
    tracked_fclose(in);
    // zclose stands first so that it runs, and frees the handle, even when copying has already
    // failed.
    if (!zclose(member) || !ok) {
      result = 0;
      break;
    }
  } while (find_next_file(&search) == 0);
  find_close(&search);
  return result;
}

int wildcard_match(const char* pattern, const char* name) {
  if (!pattern || !name) return 0;
  // The placeholder name is refused before any pattern is looked at, so not even "*" matches an
  // unused slot.
  if (compare_text(name, EMPTY_SLOT, 0, 0) == 0) return 0;
  if (compare_text(name, pattern, 0, 0) == 0) return 1;
  const char* p = pattern;
  const char* n = name;
  while (*p) {
    if (*p == '*') {
      if (p[1] == '\0') return 1;
      if (p[1] != '.') return 0;
      // The last dot decides: for "*.sav" and "a.b.sav" the comparison goes on with "sav" on both
      // sides. A name without a dot fails here, even for "*.*".
      const char* dot = std::strrchr(name, '.');
      if (!dot) return 0;
      n = dot + 1;
      p += 2;
      continue;
    }
    if (!*n) return 0;
    if (to_lower(static_cast<unsigned char>(*p)) != to_lower(static_cast<unsigned char>(*n))) return 0;
    ++p;
    ++n;
  }
  return 1;
}

bool zread_member(const char* archive_path, const char* member_name, std::size_t most, std::vector<uint8_t>& out) {
  out.clear();
  ZFILE* z = zopen(archive_path, member_name, ZIP_READ, 0, ZIP_PACKED);
  if (!z) return false;
  uint8_t chunk[16384];
  // Reading stops once the limit is passed, so out holds at most one chunk more than most. With
  // most at 20000, the second chunk brings it to 32768 and the result is false.
  for (std::size_t got; (got = zread(chunk, 1, sizeof chunk, z)) > 0 && out.size() <= most;)
    out.insert(out.end(), chunk, chunk + got);
  zclose(z);
  return out.size() <= most;
}

bool zwrite_member(const char* archive_path, const char* member_name, int tag, const std::vector<uint8_t>& bytes) {
  ZFILE* z = zopen(archive_path, member_name, ZIP_APPEND, tag, ZIP_PACKED);
  if (!z) return false;
  bool ok = zwrite(bytes.data(), 1, bytes.size(), z) == bytes.size();
  // zclose is evaluated before ok, so a failed write still releases the handle.
  ok = zclose(z) && ok;
  return ok;
}
