// The updater's input and file classes: the mouse and the keyboard, polled once per pass
// of the main loop from the state that the window procedure keeps; the folder the
// updater was started in; binary files of that folder (the fonts).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/files.h"

// What the window procedure (QMIO) has seen, read by MOUSE and KEYBOARD.
struct UPDATER_INPUT {
  int virtual_key = 0;  // last key down
  int character = 0;    // last character, one cp1252 byte
  int16_t x = 0;        // pointer, client pixels
  int16_t y = 0;
  bool left = false;
  bool right = false;
  bool middle = false;
  int wheel = 0;
};
extern UPDATER_INPUT updater_input;

// The key codes of KEYBOARD::map_virtual_key.
enum UPDATER_KEY : int {
  KEY_OTHER = 0,
  KEY_LEFT = 1,
  KEY_RIGHT = 2,
  KEY_BACKSPACE = 3,
  KEY_DELETE = 4,
  KEY_ESCAPE = 5,
  KEY_RETURN = 6,
  KEY_TAB = 7,
  KEY_INSERT = 8,
  KEY_ADD = 9,
  KEY_SUBTRACT = 10,
  KEY_F1 = 11,  // F1 to F9 are 11 to 19
};

// Cursor shapes: 0 arrow, 1 busy, 2 the third (a hand).
constexpr int CURSOR_ARROW = 0;
constexpr int CURSOR_BUSY = 1;
constexpr int CURSOR_HAND = 2;

// One per process: a second one ends the process with -1 after a message box.
class MOUSE {
 public:
  MOUSE();
  ~MOUSE();
  MOUSE(const MOUSE&) = delete;
  MOUSE& operator=(const MOUSE&) = delete;

  static MOUSE* instance();
  void get_position(int16_t* x, int16_t* y) const;
  // The left button.
  bool get_buttons() const;
  // Clears the left and right buttons.
  void clear_buttons();
  void set_cursor_shape(int shape);
  int cursor_shape() const { return shape_; }
  // On every pointer move: shows the shape's cursor again where the system shows
  // another.
  void refresh_cursor();

 private:
  void show(int shape);
  int shape_ = -1;
  int remembered_ = -1;  // the cursor shown when the mouse was made
};

// One per process: a second one ends the process with -1 after a message box.
class KEYBOARD {
 public:
  KEYBOARD();
  ~KEYBOARD();
  KEYBOARD(const KEYBOARD&) = delete;
  KEYBOARD& operator=(const KEYBOARD&) = delete;

  static KEYBOARD* instance();
  // Hands out the last character and virtual key and clears both; true when either
  // was there.
  bool read_key(int* character, int* virtual_key);
  void clear();
  static int map_virtual_key(int virtual_key);
};

// The folder the updater was started in.
class DIRECTORY {
 public:
  static constexpr std::size_t FOLDER_SIZE = 501;  // 500 characters and the terminator

  DIRECTORY();
  ~DIRECTORY();
  DIRECTORY(const DIRECTORY&) = delete;
  DIRECTORY& operator=(const DIRECTORY&) = delete;

  // The folder becomes the current folder without a trailing separator (the root keeps
  // its one); a folder too long to hold whole is named "." instead, never cut.
  void read_current();
  void close_search();
  const char* folder() const { return folder_; }
  FILE_SEARCH& search() { return search_; }

 private:
  FILE_SEARCH search_;
  char folder_[FOLDER_SIZE] = {};
};

// A file of a DIRECTORY, in one of five modes.
class BINARY_FILE {
 public:
  enum Mode : int { TEXT_READ = 0, TEXT_WRITE = 1, READ = 2, WRITE = 3, APPEND = 4 };
  // With this swap flag the integers read are byte-reversed.
  static constexpr int SWAP_BYTES = 2;

  BINARY_FILE() = default;
  ~BINARY_FILE();
  BINARY_FILE(const BINARY_FILE&) = delete;
  BINARY_FILE& operator=(const BINARY_FILE&) = delete;

  // Opens the name in the directory's folder. Mode 4 with a swap flag, an unknown mode
  // or no directory answer false.
  bool open(const DIRECTORY* directory, const char* name, int swap, int mode);
  // Modes 2 and 4 only.
  bool read_int32(int32_t* out);
  bool read_bytes(void* out, std::size_t n);
  // Modes 3 and 4 only.
  bool write_byte(uint8_t value);
  void close();
  bool is_open() const { return file_ != nullptr; }
  int mode() const { return mode_; }
  // The bytes from the position to the end; -1 when unknown or not open.
  long long bytes_left();

 private:
  bool readable() const { return file_ && (mode_ == READ || mode_ == APPEND); }
  std::FILE* file_ = nullptr;
  int mode_ = 0;
  int swap_ = 0;
};
