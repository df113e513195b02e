/*
 * Builds, verifies and unpacks update.dat, a table of sizes followed by file bodies with nothing
 * between them to tell them apart. Packing opens each listed file twice, once for its size and
 * once to copy it, and fills in the header last because the check covers the bodies. Checking and
 * unpacking share open_package, which reads the package to its end before its contents are used.
 * Unpacking keeps nothing between calls: each step verifies again, then finds its body by adding
 * up the sizes before it.
 */
#include "updater/package.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include <zlib.h>

#include "platform/files.h"
#include "platform/le_bytes.h"
#include "platform/replace_file.h"

// A row's position is part of the package format: it selects the size slot and, through the sizes
// before it, the body's offset. Moving or inserting a row makes existing packages unpack under
// other names. The readme must stay at index UPDATE_README_ENTRY, because the mark is stored by
// that index while the loops skip the readme by name.
const UPDATE_FILE_ENTRY update_file_table[UPDATE_FILE_COUNT] = {
    {"kv0001", "\\", true},
    {"euro.cfg", "\\data\\", false},
    {"events_eng.cfg", "\\data\\", false},
    {"events_fra.cfg", "\\data\\", false},
    {"events_ita.cfg", "\\data\\", false},
    {"events_por.cfg", "\\data\\", false},
    {"events_nor.cfg", "\\data\\", false},
    {"events_spa.cfg", "\\data\\", false},
    {"events_swe.cfg", "\\data\\", false},
    {"events_ned.cfg", "\\data\\", false},
    {"pics.cfg", "\\pictures\\", false},
    {"player_setup.cfg", "\\data\\", false},
    {"weather.cfg", "\\data\\", false},
    {"language.ldb", "\\data\\", false},
    {"readme.txt", "\\", false},
    {"changes.txt", "\\", false},
    {"fancluburls.txt", "\\data\\", false},
    {"default_pic.rgn", "\\data\\", false},
    {"pundit.cfg", "\\data\\", false},
    {"kv0001ed.hlp", "\\editor\\", false},
    {"kv0001ed.CNT", "\\editor\\", false},
    {"kv0001ed", "\\editor\\", true},
    {"kv0001ed.GID", "\\editor\\", false},
    {"WhatsNew.txt", "\\editor\\", false},
    {"events_ger.cfg", "\\data\\", false},
    {"451_norway.pct", "\\data\\", false},
    {"343_defensive.pct", "\\data\\", false},
    {"451_defensive.pct", "\\data\\", false},
};

namespace {

bool entry_named(int n, const char* name) {
  return n >= 0 && n < UPDATE_FILE_COUNT && strcasecmp(update_file_table[n].name, name) == 0;
}

// Gives -1 for anything but a regular file, which both callers refuse: it is below the header size
// when reading and below zero when packing.
long long open_size(std::FILE* f) {
  struct stat st;
  if (::fstat(::fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return st.st_size;
}

// Drops the result of fclose, which is enough for files being read. Files being written are
// released and closed by hand, so that a failed last flush is noticed.
struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Carries a running CRC on, so chunks fed in order give the same value as one call over all of
// them. A null pointer makes zlib return its starting value.
uint32_t crc_of(uint32_t crc, const uint8_t* bytes, std::size_t n) {
  return static_cast<uint32_t>(::crc32(crc, bytes, static_cast<uInt>(n)));
}

// Opens the package and reads its header, checked against the package's size, and every
// body against the package's check; the file is left at the first body.
PackageState open_package(const char* path, File* file, UPDATE_HEADER* header) {
  file->reset(open_regular_file(path, "rb"));
  if (!*file) return PackageState::missing;
  uint8_t bytes[UPDATE_HEADER_SIZE];
  const std::size_t got = std::fread(bytes, 1, sizeof bytes, file->get());
  // The size comes from the open handle, not from the path, so it belongs to the same file as the
  // header just read.
  if (!decode_update_header(bytes, got, open_size(file->get()), header)) return PackageState::corrupt;
  if (header->slots[UPDATE_README_ENTRY] != UPDATE_CHECK_MARK) return PackageState::corrupt;
  uint32_t crc = update_check_start(*header);
  std::unique_ptr<uint8_t[]> chunk(new (std::nothrow) uint8_t[UPDATE_COPY_CHUNK]);
  if (!chunk) return PackageState::corrupt;
  std::size_t n;
  while ((n = std::fread(chunk.get(), 1, UPDATE_COPY_CHUNK, file->get())) > 0) crc = crc_of(crc, chunk.get(), n);
  // fread returns 0 both at the end and on an error, so ferror has to tell them apart. The slot is
  // signed and is compared as the same 32 bits unsigned.
  if (std::ferror(file->get()) || crc != static_cast<uint32_t>(header->slots[UPDATE_CHECK_SLOT]) ||
      std::fseek(file->get(), UPDATE_HEADER_SIZE, SEEK_SET) != 0)
    return PackageState::corrupt;
  return PackageState::ok;
}

}  // namespace

// Each size is turned back into bytes, so the result does not depend on the machine's byte order.
// The check slot, index 28, lies past the loop's last index, 27, and never feeds its own value.
uint32_t update_check_start(const UPDATE_HEADER& header) {
  uint32_t crc = crc_of(0, nullptr, 0);
  for (int n = 0; n < UPDATE_FILE_COUNT; ++n) {
    if (is_readme_entry(n)) continue;
    uint8_t slot[4];
    write_le32(slot, header.slots[n]);
    crc = crc_of(crc, slot, sizeof slot);
  }
  return crc;
}

// An image shorter than the header gives 0. The sizes are not compared with the bodies here, and
// the mark and check slots do not affect the result, so it can be computed before they are filled.
uint32_t update_package_check(const uint8_t* bytes, std::size_t size) {
  if (!bytes || size < static_cast<std::size_t>(UPDATE_HEADER_SIZE)) return 0;
  UPDATE_HEADER header;
  for (int i = 0; i < UPDATE_SLOTS; ++i) header.slots[i] = read_le32(bytes + 4 * i);
  return crc_of(update_check_start(header), bytes + UPDATE_HEADER_SIZE, size - UPDATE_HEADER_SIZE);
}

std::string update_entry_folder(int n) {
  std::string folder;
  if (n < 0 || n >= UPDATE_FILE_COUNT) return folder;
  // Every backslash is dropped, not just the outer ones, so a table folder can only be one level
  // deep.
  for (const char* p = update_file_table[n].folder; *p; ++p)
    if (*p != '\\') folder += *p;
  return folder;
}

bool is_readme_entry(int n) { return entry_named(n, "readme.txt"); }
bool is_pics_cfg_entry(int n) { return entry_named(n, "pics.cfg"); }

bool decode_update_header(const uint8_t* bytes, std::size_t count, long long package_size, UPDATE_HEADER* header) {
  if (!bytes || !header || count < static_cast<std::size_t>(UPDATE_HEADER_SIZE) || package_size < UPDATE_HEADER_SIZE)
    return false;
  for (int i = 0; i < UPDATE_SLOTS; ++i) header->slots[i] = read_le32(bytes + 4 * i);
  // Summed in 64 bits, since 27 sizes of up to 2147483647 would overflow an int.
  long long bodies = 0;
  for (int n = 0; n < UPDATE_FILE_COUNT; ++n) {
    if (is_readme_entry(n)) continue;
    if (header->slots[n] < 0) return false;
    bodies += header->slots[n];
  }
  // Sizes adding up to 1000 need a package of exactly 1116 bytes.
  return bodies == package_size - UPDATE_HEADER_SIZE;
}

// Entry 0 starts at 116. Entries 14 and 15 give the same offset, as the readme takes no room. The
// header must have passed decode_update_header.
long long update_body_offset(const UPDATE_HEADER& header, int n) {
  long long offset = UPDATE_HEADER_SIZE;
  for (int i = 0; i < n && i < UPDATE_FILE_COUNT; ++i)
    if (!is_readme_entry(i)) offset += header.slots[i];
  return offset;
}

PackageState check_update_package(const char* path) {
  File file;
  UPDATE_HEADER header;
  return open_package(path, &file, &header);
}

bool pack_update_file() {
  UPDATE_HEADER slots{};
  for (int n = 0; n < UPDATE_FILE_COUNT; ++n) {
    if (is_readme_entry(n)) continue;
    File in(open_regular_file(update_file_table[n].name, "rb"));
    // Only a plain file has a body; its size must fit its slot.
    const long long length = in ? open_size(in.get()) : -1;
    if (length < 0 || length > INT32_MAX) return false;
    slots.slots[n] = static_cast<int32_t>(length);
  }
  slots.slots[UPDATE_README_ENTRY] = UPDATE_CHECK_MARK;
  uint32_t crc = update_check_start(slots);
  const std::string temporary = replacement_name(UPDATE_PACKAGE_NAME);
  File out(std::fopen(temporary.c_str(), "wb"));
  uint8_t header[UPDATE_HEADER_SIZE] = {};
  // The header's place first; it is written again with the check once the bodies are in.
  bool ok = out && std::fwrite(header, 1, sizeof header, out.get()) == sizeof header;
  for (int n = 0; ok && n < UPDATE_FILE_COUNT; ++n) {
    if (is_readme_entry(n)) continue;
    const std::size_t length = static_cast<std::size_t>(slots.slots[n]);
    File in(open_regular_file(update_file_table[n].name, "rb"));
    std::unique_ptr<uint8_t[]> body(new (std::nothrow) uint8_t[length ? length : 1]);
    // The file must still be the length the header gave it.
    ok = in && body && std::fread(body.get(), 1, length, in.get()) == length && std::fgetc(in.get()) == EOF &&
         std::fwrite(body.get(), 1, length, out.get()) == length;
    if (ok) crc = crc_of(crc, body.get(), length);
  }
  slots.slots[UPDATE_CHECK_SLOT] = static_cast<int32_t>(crc);
  for (int i = 0; i < UPDATE_SLOTS; ++i) write_le32(header + 4 * i, slots.slots[i]);
  ok = ok && std::fseek(out.get(), 0, SEEK_SET) == 0 && std::fwrite(header, 1, sizeof header, out.get()) == sizeof header;
  // Buffered bytes may reach the disk only at fclose, so its result counts. release() keeps the
  // smart pointer from closing the file again.
  if (out && std::fclose(out.release()) != 0) ok = false;
  if (!ok) {
    discard_replacement(temporary.c_str());
    return false;
  }
  return commit_replacement(temporary.c_str(), UPDATE_PACKAGE_NAME) == 1;
}

bool unpack_update_step(int n, const char* destination, bool* package_error) {
  bool ignored = false;
  bool& package_fault = package_error ? *package_error : ignored;
  // The package is blamed until it has been verified and positioned; a bad index or the readme
  // entry is reported the same way.
  package_fault = true;
  if (n < 0 || n >= UPDATE_FILE_COUNT || is_readme_entry(n)) return false;
  File package;
  UPDATE_HEADER header;
  // The whole package is checked at every step: none of it is taken from one that changed.
  if (open_package(UPDATE_PACKAGE_NAME, &package, &header) != PackageState::ok) return false;
  if (std::fseek(package.get(), update_body_offset(header, n), SEEK_SET) != 0) return false;
  package_fault = false;
  if (!destination || !*destination) return false;
  File out(std::fopen(destination, "wb"));
  if (!out) return false;
  std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[UPDATE_COPY_CHUNK]);
  bool ok = buffer != nullptr;
  long long remaining = header.slots[n];
  // A body of 150000 bytes goes in chunks of 65536, 65536 and 18928. An empty body skips the loop
  // and leaves an empty file.
  while (ok && remaining > 0) {
    const std::size_t chunk = remaining < static_cast<long long>(UPDATE_COPY_CHUNK) ? static_cast<std::size_t>(remaining)
                                                                                   : UPDATE_COPY_CHUNK;
    if (std::fread(buffer.get(), 1, chunk, package.get()) != chunk) {
      package_fault = true;
      ok = false;
    } else if (std::fwrite(buffer.get(), 1, chunk, out.get()) != chunk) {
      ok = false;
    }
    remaining -= static_cast<long long>(chunk);
  }
  if (std::fclose(out.release()) != 0) ok = false;
  // Reached only once the destination was opened; the earlier returns leave an existing file there
  // untouched.
  if (!ok) std::remove(destination);
  return ok;
}
