// Formation files and their locks.
#include "tactics/formation_file.h"

#include <nettle/base64.h>
#include <nettle/memops.h>
#include <nettle/pbkdf2.h>
#include <sys/random.h>

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <string>

#include "people/human_manager.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/replace_file.h"
#include "tactics/formation.h"

namespace {

constexpr const char* kFileSource = "formation";

// ---- Locks ------------------------------------------------------------------------------

// "$L1$" <salt, base64> "$" <digest, base64>: 4 + 16 + 1 + 24 = 45 characters.
constexpr char kLockMark[] = "$L1$";
// The size of the array less its closing zero, so 4 for "$L1$".
constexpr std::size_t kLockMarkLength = sizeof kLockMark - 1;
constexpr int kSaltBytes = 12;
constexpr int kDigestBytes = 16;
constexpr std::size_t kSaltText = 16;    // base64 of 12 bytes
// 16 bytes make five groups of three and one byte over, so the text is 24 characters and ends in
// "==".
constexpr std::size_t kDigestText = 24;  // base64 of 16 bytes, padded
constexpr std::size_t kLockLength = kLockMarkLength + kSaltText + 1 + kDigestText;
// Strictly less, so at least one zero byte follows the text: 45 characters leave bytes 45 to 49 of
// the field for zeros.
static_assert(kLockLength < FORMATION_LOCK_SIZE);
// File lists check every file they show: one check stays at a few milliseconds.
constexpr int kIterations = 4000;

// Stretches the password with the salt through PBKDF2-HMAC-SHA256 into kDigestBytes bytes.
// make_formation_lock and formation_lock_matches both come through here and must get the same
// bytes for the same input. The lock text carries no iteration count, so a change to kIterations
// or to the salt or digest size stops stored locks from matching unless kLockMark changes and the
// old form is still handled.
bool lock_digest(const char* password, const unsigned char* salt, unsigned char* out) {
  pbkdf2_hmac_sha256(std::strlen(password), reinterpret_cast<const uint8_t*>(password), kIterations, kSaltBytes, salt,
                     kDigestBytes, out);
  return true;
}

bool is_base64_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Decodes exactly `bytes` bytes from `text` base64 characters.
bool decode_base64(const char* text, std::size_t length, unsigned char* out, int bytes) {
  uint8_t buffer[BASE64_DECODE_LENGTH(32)];
  // Checked before decoding, because nettle writes up to BASE64_DECODE_LENGTH(length) bytes
  // whatever the caller wants. The buffer holds 24 bytes; the longest text used here, 24
  // characters, needs at most 18.
  if (BASE64_DECODE_LENGTH(length) > sizeof buffer) return false;
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  std::size_t n = sizeof buffer;
  if (!base64_decode_update(&ctx, &n, buffer, length, text) || !base64_decode_final(&ctx)) return false;
  // A digest text without padding decodes to 18 bytes, and the extra ones are dropped; fewer than
  // asked for is a failure.
  if (n < static_cast<std::size_t>(bytes)) return false;
  std::memcpy(out, buffer, static_cast<std::size_t>(bytes));
  return true;
}

// An older file's lock: the text with every byte complemented except 255.
void restore_complemented(const char* field, char* text /* FORMATION_LOCK_SIZE */) {
  int i = 0;
  // Stops at the first zero byte or after 49 characters, so a field without a terminator is not
  // overrun and text has room for its own.
  for (; i < FORMATION_LOCK_SIZE - 1 && field[i]; ++i) {
    const auto b = static_cast<unsigned char>(field[i]);
    // A stored 190 comes back as 65, 'A'. The complement of 255 would be 0 and would cut the text
    // short, which is why 255 stays as it is.
    text[i] = static_cast<char>(b == 255 ? b : static_cast<unsigned char>(~b));
  }
  text[i] = 0;
}

// The stored lock field of a file turned into the record's form: empty, a well-formed
// digest kept, or complemented text made a digest at once. False for a field that holds
// a broken digest.
bool convert_lock_field(const char* field, char* lock) {
  std::memset(lock, 0, FORMATION_LOCK_SIZE);
  if (!field[0]) return true;
  if (std::memcmp(field, kLockMark, kLockMarkLength) == 0) {
    // A field that starts with the mark is not tried as complemented text: it is a whole digest or
    // the conversion fails.
    if (!is_formation_lock_digest(field)) return false;
    std::memcpy(lock, field, FORMATION_LOCK_SIZE);
    return true;
  }
  char text[FORMATION_LOCK_SIZE];
  restore_complemented(field, text);
  // Locks are digests of the protected form of a password, the form file_status gets from the
  // manager, so the restored text must be protected first or its owner could not open the file.
  const std::string protected_text = protect_password(text);
  // The salt is fresh at each conversion, so the same old field gives a different lock text each
  // time. Compare such locks with formation_lock_matches, not byte by byte.
  const int made = make_formation_lock(protected_text.c_str(), lock);
  explicit_bzero(text, sizeof text);
  return made == 1;
}

// ---- Reading ----------------------------------------------------------------------------

struct FileReader {
  FILE* file;
  // A short read counts as a failure, though the bytes that were there have been consumed and may
  // already be in out.
  bool read(void* out, std::size_t n) { return std::fread(out, 1, n, file) == n; }
};

// The layout of one version.
struct Version {
  bool shape;            // the formation shape after the creator
  bool display_order;    // the display order after the general positions
  bool positions_block;  // the 264-byte positions-changed block after the actual positions
  bool wide_instructions;  // 88 bytes of player instructions, else 44
  bool keeps_mentality;
};

// The initialisers must stay in the order of the fields of Version. For example, 10021977 has the
// positions-changed block and no shape or display order; 10021979 has the shape but neither the
// block nor the display order; 10021982 has everything except the block.
Version version_of(int32_t id) {
  return Version{id >= 10021978, id >= 10021980, id <= 10021978, id >= 10021982, id >= 10021981};
}

// Gives the identifier with the preset offset taken off; on a failed read the number means nothing
// and the caller must look at ok. With the offset a file of the wrong kind falls outside the
// accepted range: a preset's 133478771 read as a user file is too high, and a user's 10021982 read
// as a preset becomes -113434807.
int32_t read_identifier(FileReader& in, bool swap, int preset, bool* ok) {
  int32_t id = 0;
  *ok = in.read(&id, sizeof id);
  // The swap comes before the subtraction, since the offset was added to the number and not to its
  // reversed bytes.
  if (swap) swap_int32_array(&id, 1);
  // Any identifier may come from outside: the offset wraps rather than overflows.
  if (preset) id = static_cast<int32_t>(static_cast<uint32_t>(id) - static_cast<uint32_t>(FORMATION_PRESET_OFFSET));
  return id;
}

bool squares_on_pitch(const PITCH_SQUARE* squares, int count) {
  for (int i = 0; i < count; ++i) {
    const int x = squares[i].x, y = squares[i].y;
    if (x < 0 || x >= PITCH_SQUARE_COLUMNS || y < 0 || y >= PITCH_SQUARE_ROWS) return false;
  }
  return true;
}

// A marking byte is one kind and one mode together. Bits outside the two masks fail, and so does a
// mix of kind bits that equals none of the three kinds.
bool marking_byte_valid(uint8_t m) {
  const int kind = m & MARKING_KIND_BITS, mode = m & MARKING_MODE_BITS;
  return (m & ~(MARKING_KIND_BITS | MARKING_MODE_BITS)) == 0 &&
         (kind == MARKING_NONE || kind == MARKING_ZONAL || kind == MARKING_MAN_TO_MAN) &&
         (mode == MARKING_NAMED || mode == MARKING_UNNAMED);
}

// The file's base name: no folder, no extension, at most 50 bytes.
void base_name_into(const char* path, char* name /* FORMATION_NAME_SIZE */) {
  // start moves past each separator, so it ends after the last one. A path that ends in a
  // separator gives an empty name.
  const char* start = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/' || *p == ':') start = p + 1;
  std::string base(start);
  const auto dot = base.rfind('.');
  // Only the last extension goes: "C:\tactics\wide.old.tct" gives "wide.old". A dot in first place
  // is kept, so ".tct" stays ".tct" and does not become empty.
  if (dot != std::string::npos && dot > 0) base.erase(dot);
  if (base.size() > FORMATION_NAME_SIZE - 1) base.resize(FORMATION_NAME_SIZE - 1);
  // Clearing the whole field first supplies the terminator and leaves no bytes of a longer earlier
  // name behind it.
  std::memset(name, 0, FORMATION_NAME_SIZE);
  std::memcpy(name, base.data(), base.size());
}

// Adds the path to the failure messages of one load or save, and drops them when quiet is set. The
// path is held as a pointer, so it must outlive the object. The line comes from the caller's
// __LINE__, so that the report points to the step that failed.
class LoadReports {
 public:
  LoadReports(const char* path, int quiet) : path_(path), quiet_(quiet) {}
  void report(int line, const char* message) {
    if (quiet_) return;
    char text[ERROR_LINE_SIZE];
    std::snprintf(text, sizeof text, "%s (%s)", message, path_);
    report_failure(kFileSource, line, text);
  }

 private:
  const char* path_;
  int quiet_;
};

}  // namespace

// Builds the lock text from a new salt and its digest. The password must not lie inside out,
// because out is cleared before the password is read. On failure out is left empty, which
// elsewhere means "not locked", so a caller must check the result before storing it.
int make_formation_lock(const char* password, char* out) {
  if (!out) {
    report_failure(kFileSource, __LINE__);
    return 0;
  }
  std::memset(out, 0, FORMATION_LOCK_SIZE);
  if (!password || !*password) return 1;
  unsigned char salt[kSaltBytes], digest[kDigestBytes];
  // With flags 0 getrandom waits until the system's random source is ready; a short count is
  // treated as a failure.
  if (getrandom(salt, sizeof salt, 0) != static_cast<ssize_t>(sizeof salt) || !lock_digest(password, salt, digest)) {
    report_failure(kFileSource, __LINE__);
    return 0;
  }
  // Zeroed because base64_encode_raw writes no terminator. The salt text fills bytes 4 to 19, the
  // '$' is byte 20 and the digest text fills bytes 21 to 44.
  char text[FORMATION_LOCK_SIZE] = {};
  std::memcpy(text, kLockMark, kLockMarkLength);
  base64_encode_raw(text + kLockMarkLength, sizeof salt, salt);
  text[kLockMarkLength + kSaltText] = '$';
  base64_encode_raw(text + kLockMarkLength + kSaltText + 1, sizeof digest, digest);
  std::memcpy(out, text, FORMATION_LOCK_SIZE);
  return 1;
}

// Checks form alone, not whether a password fits. The caller must pass the full 50 bytes, as the
// tail is read too. A field that ends early fails on its zero, which is no base64 character.
bool is_formation_lock_digest(const char* lock) {
  if (!lock || std::memcmp(lock, kLockMark, kLockMarkLength) != 0) return false;
  const char* salt = lock + kLockMarkLength;
  for (std::size_t i = 0; i < kSaltText; ++i)
    if (!is_base64_char(salt[i])) return false;
  if (salt[kSaltText] != '$') return false;
  const char* digest = salt + kSaltText + 1;
  for (std::size_t i = 0; i < kDigestText; ++i) {
    const bool padding = i >= kDigestText - 2 && digest[i] == '=';
    if (!is_base64_char(digest[i]) && !padding) return false;
  }
  // Bytes 45 to 49 must be zero, which also proves that the text is terminated.
  for (std::size_t i = kLockLength; i < FORMATION_LOCK_SIZE; ++i)
    if (lock[i]) return false;
  return true;
}

bool formation_lock_matches(const char* lock, const char* password) {
  // Comes before the password test, so an unlocked file opens even when there is no password at
  // all.
  if (!lock || !lock[0]) return true;
  if (!password || !*password || !is_formation_lock_digest(lock)) return false;
  unsigned char salt[kSaltBytes], stored[kDigestBytes], digest[kDigestBytes];
  // The salt is taken from the lock and the digest is worked out again with it; the password
  // itself cannot be got back from the lock.
  if (!decode_base64(lock + kLockMarkLength, kSaltText, salt, kSaltBytes) ||
      !decode_base64(lock + kLockMarkLength + kSaltText + 1, kDigestText, stored, kDigestBytes) ||
      !lock_digest(password, salt, digest))
    return false;
  return memeql_sec(stored, digest, kDigestBytes) != 0;
}

// Reads the fields in file order into a copy, checking positions, squares and markings on the way,
// then derives the rest and assigns the copy to the record. Fields up to the actual positions are
// required; the later ones may be absent, and then the record's earlier values stay.
int FORMATION::load_from_disk(const char* path, int quiet, int preset) {
  if (!path) {
    if (!quiet) report_failure(kFileSource, __LINE__, "load_from_disk() : the path is null");
    return 0;
  }
  LoadReports reports(path, quiet);
  FILE* file = tracked_fopen(path, "rb");
  if (!file) {
    reports.report(__LINE__, "load_from_disk() : unable to open the file");
    return 0;
  }
  // Read into a copy: the caller's record changes only when the file loads.
  FORMATION f(*this);
  FileReader in{file};
  // The byte order stands at the end of the file but is needed for the first number, so it is
  // looked up first. The reads below rely on the file standing at its start afterwards.
  const bool swap = read_file_trailer(file) == TRAILER_OTHER_ORDER;
  // Closes the file, so it may be used only while the file is open and its result must be returned
  // at once.
  auto fail = [&](int line, const char* message) {
    reports.report(line, message);
    tracked_fclose(file);
    return 0;
  };

  bool ok = false;
  const int32_t id = read_identifier(in, swap, preset, &ok);
  if (!ok) return fail(__LINE__, "load_from_disk() : unable to read in the identifier");
  if (id < FORMATION_FILE_FIRST_ID || id > FORMATION_FILE_ID)
    return fail(__LINE__, "load_from_disk() : the file is not a formation");
  if (id < FORMATION_FILE_OLDEST_READ) return fail(__LINE__, "load_from_disk() : the file is an early version formation");
  const Version v = version_of(id);

  char field[FORMATION_LOCK_SIZE];
  if (!in.read(field, sizeof field)) return fail(__LINE__, "load_from_disk() : unable to read in the password");
  char lock[FORMATION_LOCK_SIZE];
  if (!convert_lock_field(field, lock)) return fail(__LINE__, "load_from_disk() : unable to read in the password");
  std::memcpy(f.lock_password, lock, sizeof lock);
  char creator_text[FORMATION_CREATOR_SIZE];
  if (!in.read(creator_text, sizeof creator_text))
    return fail(__LINE__, "load_from_disk() : unable to read in the creator");
  creator_text[FORMATION_CREATOR_SIZE - 1] = 0;
  std::memcpy(f.creator, creator_text, sizeof creator_text);

  uint32_t stored_shape = 0;
  if (v.shape) {
    if (!in.read(&stored_shape, sizeof stored_shape))
      return fail(__LINE__, "load_from_disk() : unable to read in the formation shape");
    if (swap) swap_int32_array(&stored_shape, 1);
  }
  // Versions without a stored shape put 0 here until update_shape() runs on the new positions.
  f.shape = stored_shape;

  uint16_t codes[FORMATION_SLOTS];
  if (!in.read(codes, sizeof codes)) return fail(__LINE__, "load_from_disk() : unable to read in the general positions");
  if (swap) swap_int16_array(codes, FORMATION_SLOTS);
  for (uint16_t c : codes)
    if (!is_position_code(c)) return fail(__LINE__, "load_from_disk() : a general position is not a position");
  for (int s = 0; s < FORMATION_SLOTS; ++s) f.general_positions[s] = codes[s];
  f.update_shape();  // the stored shape is only a hint

  // Versions before 10021980 have no display order and load zeros, not the order the record held.
  uint8_t order[FORMATION_SLOTS] = {};
  if (v.display_order && !in.read(order, sizeof order))
    return fail(__LINE__, "load_from_disk() : unable to read in the display order");
  std::memcpy(f.display_order, order, sizeof order);

  uint16_t extra[FORMATION_SLOTS];
  if (!in.read(extra, sizeof extra))
    return fail(__LINE__, "load_from_disk() : unable to read in the extra general positions");
  if (swap) swap_int16_array(extra, FORMATION_SLOTS);
  for (uint16_t c : extra)
    if (!is_position_code(c)) return fail(__LINE__, "load_from_disk() : an extra general position is not a position");
  for (int s = 0; s < FORMATION_SLOTS; ++s) f.extra_positions[s] = extra[s];

  constexpr int kSquares = FORMATION_SLOTS * FORMATION_PHASES * FORMATION_CELLS;
  PITCH_SQUARE squares[kSquares];
  if (!in.read(squares, sizeof squares)) return fail(__LINE__, "load_from_disk() : unable to read in the actual positions");
  // Two 16-bit numbers a square, x and y, hence twice the count.
  if (swap) swap_int16_array(squares, kSquares * 2);
  if (!squares_on_pitch(squares, kSquares)) return fail(__LINE__, "load_from_disk() : an actual position is off the pitch");
  std::memcpy(f.actual_positions, squares, sizeof squares);

  if (v.positions_block) {
    // Read just to move past it; the contents are not used. Without this the team instructions of
    // 10021977 and 10021978 files would be taken from the wrong place.
    uint8_t block[264];
    if (!in.read(block, sizeof block)) return fail(__LINE__, "load_from_disk() : unable to read in the positions changed");
  }

  // What follows may be missing: the record keeps what it held.
  uint32_t team = 0;
  if (in.read(&team, sizeof team)) {
    if (swap) swap_int32_array(&team, 1);
    f.team_instructions = team;
  } else {
    reports.report(__LINE__, "load_from_disk() : unable to read in the team instructions");
  }
  if (v.wide_instructions) {
    PLAYER_INSTRUCTION_WORDS words[FORMATION_SLOTS];
    if (in.read(words, sizeof words)) {
      if (swap) swap_int32_array(words, FORMATION_SLOTS * 2);
      std::memcpy(f.player_instructions, words, sizeof words);
    } else {
      reports.report(__LINE__, "load_from_disk() : unable to read in the player instructions");
    }
  } else {
    uint32_t low[FORMATION_SLOTS];
    if (in.read(low, sizeof low)) {
      if (swap) swap_int32_array(low, FORMATION_SLOTS);
      // Older files hold one word per slot. The second word is set to 0x0A and not left over from
      // the record's previous formation.
      for (int s = 0; s < FORMATION_SLOTS; ++s) f.player_instructions[s] = PLAYER_INSTRUCTION_WORDS{low[s], 0x0A};
    } else {
      reports.report(__LINE__, "load_from_disk() : unable to read in the player instructions");
    }
  }
  uint8_t marking[FORMATION_SLOTS];
  if (in.read(marking, sizeof marking)) {
    // Missing markings are tolerated, but markings that are present and invalid refuse the whole
    // file.
    for (uint8_t m : marking)
      if (!marking_byte_valid(m)) return fail(__LINE__, "load_from_disk() : a marking type is not a marking");
    std::memcpy(f.marking_types, marking, sizeof marking);
  } else {
    reports.report(__LINE__, "load_from_disk() : unable to read in the marking types");
  }
  tracked_fclose(file);

  // Works on the value read or, if that was missing, on the one kept. Without the "yes" bit the
  // "no" bit is set, so one of the two is present; files before 10021981 also get normal
  // mentality.
  uint32_t instructions = f.team_instructions;
  if (!(instructions & TEAM_MEN_BEHIND_BALL_YES)) instructions |= TEAM_MEN_BEHIND_BALL_NO;
  if (!v.keeps_mentality) instructions |= TEAM_MENTALITY_NORMAL;
  f.team_instructions = instructions;

  // The codes follow the squares each slot stands on.
  for (int s = 0; s < FORMATION_SLOTS; ++s) f.set_actual_position(s, 0, 0, 0, f.get_actual_position(s, 0, 0, 0));

  // The name is not stored in the file, so a renamed file loads under its new name.
  base_name_into(path, f.name);
  // Comes after the loop that sets the positions, so that the table is built from the final
  // squares.
  f.rebuild_zone_table();
  f.saved_flag = 1;
  f.locked_flag = f.lock_password[0] ? 1 : 0;
  f.from_file_flag = 1;
  *this = f;
  return 1;
}

// Writes the current layout to a temporary file and puts it in place of the old one at the end.
// The record's own lock, name and flags change only after that has succeeded.
int FORMATION::save_to_disk(const char* path, int quiet, int preset) {
  if (!path) {
    if (!quiet) report_failure(kFileSource, __LINE__);
    return 0;
  }
  LoadReports reports(path, quiet);
  const std::string temporary = replacement_name(path);
  FILE* file = tracked_fopen(temporary.c_str(), "wb");
  if (!file) {
    reports.report(__LINE__, "save_to_disk() : unable to open the file");
    return 0;
  }
  auto write = [file](const void* data, std::size_t n) { return std::fwrite(data, 1, n, file) == n; };
  // Any failure keeps the old file: the new one replaces it only when whole.
  auto fail = [&](int line, const char* message) {
    reports.report(line, message);
    tracked_fclose(file);
    discard_replacement(temporary.c_str());
    return 0;
  };

  // The version written is the newest whatever version was loaded; a preset gets 10021982 +
  // 123456789 = 133478771.
  const int32_t id = FORMATION_FILE_ID + (preset ? FORMATION_PRESET_OFFSET : 0);
  if (!write(&id, sizeof id)) return fail(__LINE__, "save_to_disk() : unable to write out the identifier");
  char lock[FORMATION_LOCK_SIZE];
  // A copy, so that a save that fails later leaves the record's lock as it was.
  std::memcpy(lock, lock_password, sizeof lock);
  if (lock[0] && !is_formation_lock_digest(lock)) {
    // Never a lock as text: a password put in as text becomes its digest.
    char text[FORMATION_LOCK_SIZE];
    // The password is copied out first because make_formation_lock clears its output, here lock,
    // before it reads the password.
    std::memcpy(text, lock, sizeof text);
    text[FORMATION_LOCK_SIZE - 1] = 0;
    const int made = make_formation_lock(protect_password(text).c_str(), lock);
    explicit_bzero(text, sizeof text);
    if (!made) return fail(__LINE__, "save_to_disk() : unable to write out the password");
  }
  if (!write(lock, sizeof lock)) return fail(__LINE__, "save_to_disk() : unable to write out the password");
  char creator_text[FORMATION_CREATOR_SIZE];
  std::memcpy(creator_text, creator, sizeof creator_text);
  creator_text[FORMATION_CREATOR_SIZE - 1] = 0;
  if (!write(creator_text, sizeof creator_text)) return fail(__LINE__, "save_to_disk() : unable to write out the creator");
  const uint32_t stored_shape = shape;
  if (!write(&stored_shape, sizeof stored_shape))
    return fail(__LINE__, "save_to_disk() : unable to write out the formation_shape");
  // The codes take 16 bits each in the file, so they are copied into arrays of that width and not
  // written straight from the record.
  uint16_t codes[FORMATION_SLOTS], extra[FORMATION_SLOTS];
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    codes[s] = general_positions[s];
    extra[s] = extra_positions[s];
  }
  if (!write(codes, sizeof codes)) return fail(__LINE__, "save_to_disk() : unable to write out the general positions");
  if (!write(display_order, sizeof display_order))
    return fail(__LINE__, "save_to_disk() : unable to write out the display order");
  if (!write(extra, sizeof extra)) return fail(__LINE__, "save_to_disk() : unable to write out the extra general positions");
  if (!write(actual_positions, sizeof actual_positions))
    return fail(__LINE__, "save_to_disk() : unable to write out the actual positions");
  const uint32_t team = team_instructions;
  if (!write(&team, sizeof team)) return fail(__LINE__, "save_to_disk() : unable to write out the team instructions");
  if (!write(player_instructions, sizeof player_instructions))
    return fail(__LINE__, "save_to_disk() : unable to write out the player instructions");
  if (!write(marking_types, sizeof marking_types))
    return fail(__LINE__, "save_to_disk() : unable to write out the marking types");
  // Numbers go out in this machine's byte order with no swapping; the trailer tells a reader
  // whether it has to swap.
  const uint32_t trailer = TRAILER_NATIVE_ORDER;
  // The flush brings out write errors still held in the buffer, such as a full disk, while the old
  // file is in place.
  if (!write(&trailer, sizeof trailer) || std::fflush(file) != 0)
    return fail(__LINE__, "save_to_disk() : unable to write out the trailer");
  // A failed close skips the replacement. The fail helper cannot be used from here on, since it
  // would close the file a second time.
  if (tracked_fclose(file) != 0 || !commit_replacement(temporary.c_str(), path)) {
    discard_replacement(temporary.c_str());
    reports.report(__LINE__, "save_to_disk() : unable to write out the file");
    return 0;
  }
  std::memcpy(lock_password, lock, sizeof lock);
  base_name_into(path, name);
  saved_flag = 1;
  locked_flag = lock_password[0] ? 1 : 0;
  from_file_flag = 1;
  return 1;
}

// Checks codes, markings and squares before it changes anything, then repairs texts, lock and zone
// tables in place. A false from the later steps can leave the record partly changed, so the caller
// should not go on using it.
bool make_formation_record_sound(FORMATION& f, bool as_saved) {
  FORMATION before;
  // Copied as raw bytes, padding included, because the comparison at the end is over raw bytes; a
  // member-wise copy could differ in the padding alone.
  std::memcpy(static_cast<void*>(&before), static_cast<const void*>(&f), sizeof f);
  for (int s = 0; s < FORMATION_SLOTS; ++s)
    if (!is_position_code(f.general_positions[s]) || !is_position_code(f.extra_positions[s]) ||
        !marking_byte_valid(f.marking_types[s]))
      return false;
  PITCH_SQUARE squares[FORMATION_SLOTS * FORMATION_PHASES * FORMATION_CELLS];
  std::memcpy(squares, f.actual_positions, sizeof squares);
  if (!squares_on_pitch(squares, FORMATION_SLOTS * FORMATION_PHASES * FORMATION_CELLS)) return false;
  f.name[FORMATION_NAME_SIZE - 1] = 0;
  f.creator[FORMATION_CREATOR_SIZE - 1] = 0;
  char field[FORMATION_LOCK_SIZE], lock[FORMATION_LOCK_SIZE];
  std::memcpy(field, f.lock_password, sizeof field);
  // Terminated before the conversion, so a lock that fills all 50 bytes loses its last one.
  field[FORMATION_LOCK_SIZE - 1] = 0;
  // Converts into a second buffer because the output is cleared before the field is read. A sound
  // digest comes back byte for byte, while one made from older text differs and so makes the
  // as_saved comparison fail.
  if (!convert_lock_field(field, lock)) return false;
  std::memcpy(f.lock_password, lock, sizeof lock);
  // Runs after the pitch check, so the tables are built from squares known to be on the pitch.
  f.rebuild_zone_table();
  // A record the game saved itself already holds all of this.
  return !as_saved || std::memcmp(static_cast<const void*>(&before), static_cast<const void*>(&f), sizeof f) == 0;
}

// Reads no further than the creator, which makes it cheap enough for lists. lock and creator are
// written only on success.
int read_formation_file_header(const char* path, char* lock, char* creator, int preset) {
  if (!path || !lock || !creator) {
    report_failure(kFileSource, __LINE__);
    return 0;
  }
  FILE* file = tracked_fopen(path, "rb");
  if (!file) return 0;
  FileReader in{file};
  bool ok = false;
  // The trailer is looked up while the arguments are evaluated, before the identifier is read.
  const int32_t id = read_identifier(in, read_file_trailer(file) == TRAILER_OTHER_ORDER, preset, &ok);
  char field[FORMATION_LOCK_SIZE], text[FORMATION_CREATOR_SIZE];
  // The order matters: the identifier must be in range before the lock and creator are read, and
  // the two buffers hold nothing usable unless the whole chain is true.
  ok = ok && id >= FORMATION_FILE_OLDEST_READ && id <= FORMATION_FILE_ID && in.read(field, sizeof field) &&
       in.read(text, sizeof text);
  tracked_fclose(file);
  char converted[FORMATION_LOCK_SIZE];
  // An older lock costs one digest here to convert, and a second one when file_status compares it
  // with the manager's password.
  if (!ok || !convert_lock_field(field, converted)) return 0;
  text[FORMATION_CREATOR_SIZE - 1] = 0;
  std::memcpy(lock, converted, sizeof converted);
  std::memcpy(creator, text, sizeof text);
  return 1;
}

namespace {
// Turns the header into one of the four list states. An unlocked file is settled before a password
// is asked for; with no current manager, or a password that does not fit, a locked file counts as
// another's.
int file_status(const char* path, int preset) {
  char lock[FORMATION_LOCK_SIZE], creator[FORMATION_CREATOR_SIZE];
  if (!path || !read_formation_file_header(path, lock, creator, preset)) return FORMATION_FILE_UNREADABLE;
  if (!lock[0]) return FORMATION_FILE_NOT_LOCKED;
  const char* password = human_manager ? human_manager->get_password() : nullptr;
  return password && formation_lock_matches(lock, password) ? FORMATION_FILE_OWN_LOCK : FORMATION_FILE_OTHER_LOCK;
}
}  // namespace

// The second argument picks the kind of identifier expected, so a preset file passed here comes
// out as unreadable, as does a user file passed to pct_file_status.
int tct_file_status(const char* path) { return file_status(path, 0); }
int pct_file_status(const char* path) { return file_status(path, 1); }
