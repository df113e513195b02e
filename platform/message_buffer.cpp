/*
 * Packs typed fields into little-endian message bytes and unpacks them again, with AREA records
 * built on top. Fixed-size fields pass through put_bytes or get_bytes, which check the bounds and
 * move `length` on. Since `length` is both the write and the read position, begin_read must come
 * between the last put and the first get. take leaves a received message as if it had just been
 * written, so begin_read follows it too.
 */
#include "platform/message_buffer.h"

#include <cstring>
#include <new>

#include "platform/failure.h"

MESSAGE_BUFFER message_buffer(MESSAGE_BUFFER_SIZE);
MESSAGE_BUFFER area_table_buffer(AREA_TABLE_BUFFER_SIZE);

MESSAGE_BUFFER::MESSAGE_BUFFER(int32_t size) {
  // At least one byte is allocated, so data is a real pointer even for size 0; capacity then stays
  // 0 and no field fits.
  data = new (std::nothrow) uint8_t[size > 0 ? size : 1];
  if (!data) fatal_failure("network", 41, nullptr, FailureKind::memory);
  capacity = size > 0 ? size : 0;
}

MESSAGE_BUFFER::~MESSAGE_BUFFER() { delete[] data; }

bool MESSAGE_BUFFER::fits(int32_t size) const {
  // The 50000-byte message_buffer is held to 49999 here, while a smaller buffer is bound by its
  // own capacity. Subtracting size from room, instead of adding it to length, cannot overflow once
  // both are known to be non-negative.
  const int32_t room = capacity < MESSAGE_MAX_LENGTH ? capacity : MESSAGE_MAX_LENGTH;
  if (length >= 0 && size >= 0 && length <= room - size) return true;
  report_failure("network", 57);
  return false;
}

int32_t MESSAGE_BUFFER::read_limit() const { return end >= 0 && end <= capacity ? end : capacity; }

bool MESSAGE_BUFFER::readable(int32_t size) const {
  if (length >= 0 && size >= 0 && length <= read_limit() - size) return true;
  report_failure("network", 64);
  return false;
}

void MESSAGE_BUFFER::start(uint8_t type) {
  clear();
  put_u8(type);
}

int MESSAGE_BUFFER::take(const void* bytes, int32_t size) {
  clear();
  if (size < 0 || size > capacity) {
    report_failure("network", 50);
    return 0;
  }
  if (size) std::memcpy(data, bytes, size);
  length = size;
  return 1;
}

int MESSAGE_BUFFER::put_bytes(const void* bytes, int32_t count) {
  // The flag stays set until clear or start. Without it a smaller later field could still fit, and
  // the reader would take it for the one left out.
  if (overflow) return 0;  // said once per message
  if (!fits(count)) {
    overflow = 1;
    return 0;
  }
  if (count) std::memcpy(data + length, bytes, count);
  length += count;
  return 1;
}

int MESSAGE_BUFFER::put_u8(uint8_t value) { return put_bytes(&value, 1); }
int MESSAGE_BUFFER::put_u16(uint16_t value) {
  // Shifts fix the byte order whatever the machine's own: 0x1234 goes out as 34 12.
  const uint8_t b[2] = {uint8_t(value), uint8_t(value >> 8)};
  return put_bytes(b, 2);
}
int MESSAGE_BUFFER::put_i16(int16_t value) { return put_u16(static_cast<uint16_t>(value)); }
int MESSAGE_BUFFER::put_u32(uint32_t value) {
  const uint8_t b[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
  return put_bytes(b, 4);
}
int MESSAGE_BUFFER::put_i32(int32_t value) { return put_u32(static_cast<uint32_t>(value)); }

int MESSAGE_BUFFER::put_str(const char* text) {
  if (!text) text = "";
  const std::size_t n = std::strlen(text) + 1;
  if (overflow) return 0;
  // Prefix and text are checked together, so a prefix never goes out without its text. "AB" has n
  // = 3 and needs 5 bytes: 03 00 41 42 00. The 0x7FFF test comes first because the prefix is an
  // i16; it skips fits, so its error is reported separately.
  if (n > 0x7FFF || !fits(static_cast<int32_t>(2 + n))) {
    if (n > 0x7FFF) report_failure("network", 88);
    overflow = 1;
    return 0;
  }
  put_i16(static_cast<int16_t>(n));
  return put_bytes(text, static_cast<int32_t>(n));
}

int MESSAGE_BUFFER::get_bytes(void* bytes, int32_t count) {
  // Reading has no sticky flag like overflow: a failed field leaves the position where it was, and
  // a shorter one after it could still succeed. Callers must stop at the first 0.
  if (!readable(count)) return 0;
  if (count) std::memcpy(bytes, data + length, count);
  length += count;
  return 1;
}

int MESSAGE_BUFFER::get_u8(uint8_t* value) { return get_bytes(value, 1); }
int MESSAGE_BUFFER::get_u16(uint16_t* value) {
  uint8_t b[2];
  if (!get_bytes(b, 2)) return 0;
  *value = static_cast<uint16_t>(b[0] | b[1] << 8);
  return 1;
}
int MESSAGE_BUFFER::get_i16(int16_t* value) {
  uint16_t v;
  if (!get_u16(&v)) return 0;
  *value = static_cast<int16_t>(v);
  return 1;
}
int MESSAGE_BUFFER::get_u32(uint32_t* value) {
  uint8_t b[4];
  if (!get_bytes(b, 4)) return 0;
  *value = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  return 1;
}
int MESSAGE_BUFFER::get_i32(int32_t* value) {
  uint32_t v;
  if (!get_u32(&v)) return 0;
  *value = static_cast<int32_t>(v);
  return 1;
}

int MESSAGE_BUFFER::get_str(char* text, std::size_t room) {
  const int32_t start = length;
  int16_t n = 0;
  if (!get_i16(&n)) return 0;
  // The text must lie in the buffer, end with its NUL and fit the receiver.
  if (n < 1 || static_cast<std::size_t>(n) > room || length > read_limit() - n || data[length + n - 1] != 0) {
    report_failure("network", 133);
    // The prefix has been consumed by now; going back makes a refused text take nothing.
    length = start;
    return 0;
  }
  std::memcpy(text, data + length, n);
  length += n;
  return 1;
}

void write_area_record(MESSAGE_BUFFER& buffer, int x0, int y0, int x1, int y1, int columns,
                       const uint8_t* column_weights, int rows, const uint8_t* row_weights,
                       uint32_t flags, uint16_t colour, int16_t owner) {
  buffer.put_i16(static_cast<int16_t>(x0));
  buffer.put_i16(static_cast<int16_t>(y0));
  buffer.put_i16(static_cast<int16_t>(x1));
  buffer.put_i16(static_cast<int16_t>(y1));
  const auto weights = [&buffer](int count, const uint8_t* w) {
    buffer.put_u8(static_cast<uint8_t>(count));
    // The count byte goes out even without weights. Three columns with weights give 03 01 03 00
    // and three weight bytes; with a null pointer they give just 03 00.
    const bool sent = w && count >= 1 && count <= 30;
    buffer.put_u8(sent ? 1 : 0);
    if (sent) {
      buffer.put_i16(static_cast<int16_t>(count));
      buffer.put_bytes(w, count);
    }
  };
  weights(columns, column_weights);
  weights(rows, row_weights);
  buffer.put_u32(flags);
  buffer.put_u16(colour);
  buffer.put_i16(owner);
}

int read_area_record(MESSAGE_BUFFER& buffer, AREA_RECORD* r) {
  // Weights that were not sent stay 0 in the record, so has_column_weights and has_row_weights
  // must be checked before use.
  std::memset(r, 0, sizeof *r);
  int ok = buffer.get_i16(&r->x0) && buffer.get_i16(&r->y0) && buffer.get_i16(&r->x1) && buffer.get_i16(&r->y1);
  const auto weights = [&](uint8_t* count, uint8_t* has, uint8_t* w) {
    if (!buffer.get_u8(count) || !buffer.get_u8(has)) return 0;
    if (!*has) return 1;
    int16_t n = 0;
    if (!buffer.get_i16(&n)) return 0;
    // The count arrives twice and both must agree. The limit of 30 is the size of the weight
    // arrays, so this has to precede get_bytes.
    if (n != *count || n < 1 || n > 30) {
      report_failure("network", 180);
      return 0;
    }
    return buffer.get_bytes(w, n);
  };
  // Once a part fails, the rest is skipped; the record is then partly filled and the read position
  // stays inside it.
  ok = ok && weights(&r->columns, &r->has_column_weights, r->column_weights);
  ok = ok && weights(&r->rows, &r->has_row_weights, r->row_weights);
  ok = ok && buffer.get_u32(&r->flags) && buffer.get_u16(&r->colour) && buffer.get_i16(&r->owner);
  return ok;
}
