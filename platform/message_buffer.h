// The byte buffer that remote display messages are written into and read from, field by
// field, little-endian and without padding.
#pragma once
#include <cstddef>
#include <cstdint>

// Capacity of every remote display message (a frame carries at most 49999 bytes).
constexpr int32_t MESSAGE_BUFFER_SIZE = 50000;
// The longest message a frame carries; writers stop there so that a full message still
// goes out whole.
constexpr int32_t MESSAGE_MAX_LENGTH = 49999;

class MESSAGE_BUFFER {
 public:
  // An allocation failure ends the game.
  explicit MESSAGE_BUFFER(int32_t capacity);
  ~MESSAGE_BUFFER();
  MESSAGE_BUFFER(const MESSAGE_BUFFER&) = delete;
  MESSAGE_BUFFER& operator=(const MESSAGE_BUFFER&) = delete;

  uint8_t* data = nullptr;
  int32_t length = 0;  // bytes written, or the read position while a message is read
  int32_t capacity = 0;
  // While a received message is read: its own length, past which no field is taken
  // (-1: the capacity bounds the reading).
  int32_t end = -1;
  // Set when a field did not fit: such a message is incomplete and is never sent.
  int32_t overflow = 0;

  // Starts a message: length 0, then the type byte.
  void start(uint8_t type);
  void clear() { length = 0, end = -1, overflow = 0; }
  // The message written so far (length bytes) is read from its start; a message being
  // read already is read again from its start.
  void begin_read() {
    if (end < 0) end = length;
    length = 0;
  }
  // The message's own length, while it is written or read.
  int32_t size() const { return end >= 0 ? end : length; }
  // Takes a received message of `size` bytes; 0 when it does not fit.
  int take(const void* bytes, int32_t size);

  // Writers: a field that does not fit is left out with the error line of "network"
  // and the message is marked incomplete: later fields are left out without a word.
  // Each gives 1 when the field was written.
  int put_u8(uint8_t value);
  int put_i16(int16_t value);
  int put_u16(uint16_t value);
  int put_i32(int32_t value);
  int put_u32(uint32_t value);
  // i16 n (the text's length with its NUL), then the n bytes; a null text is the empty one.
  int put_str(const char* text);
  int put_bytes(const void* bytes, int32_t count);

  // Readers, from `length` on: a field past the capacity is not read (error line, the
  // value stays as it was). A text is taken only when its bytes lie within the capacity
  // and fit `room` bytes, NUL included.
  int get_u8(uint8_t* value);
  int get_i16(int16_t* value);
  int get_u16(uint16_t* value);
  int get_i32(int32_t* value);
  int get_u32(uint32_t* value);
  int get_str(char* text, std::size_t room);
  int get_bytes(void* bytes, int32_t count);

 private:
  bool fits(int32_t size) const;
  bool readable(int32_t size) const;
  int32_t read_limit() const;
};

// Every remote display message; the AREA table message of the screen being built.
extern MESSAGE_BUFFER message_buffer;
extern MESSAGE_BUFFER area_table_buffer;

// One AREA table record (the largest holds 30 column and 30 row weights).
constexpr int32_t AREA_RECORD_MAX_SIZE = 8 + 2 + 2 + 30 + 2 + 2 + 30 + 4 + 2 + 2;
// The type byte and a record for each of the 249 AREAs a display holds.
constexpr int32_t AREA_TABLE_BUFFER_SIZE = 1 + 249 * AREA_RECORD_MAX_SIZE;

// Appends one AREA record as add_area was given it. Weights go only for 1..30 columns
// or rows (the counts an AREA can lay out); else the receiver takes all 1.
void write_area_record(MESSAGE_BUFFER& buffer, int x0, int y0, int x1, int y1, int columns,
                       const uint8_t* column_weights, int rows, const uint8_t* row_weights,
                       uint32_t flags, uint16_t colour, int16_t owner);

struct AREA_RECORD {
  int16_t x0, y0, x1, y1;
  uint8_t columns, rows;
  uint8_t has_column_weights, has_row_weights;
  uint8_t column_weights[30];
  uint8_t row_weights[30];
  uint32_t flags;
  uint16_t colour;
  int16_t owner;
};
// Reads one record; 0 when a field was missing or a weight count is not the column
// or row count (or above 30).
int read_area_record(MESSAGE_BUFFER& buffer, AREA_RECORD* record);
