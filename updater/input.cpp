/*
 * Serves the updater's input from one shared record, updater_input, and reads and writes its
 * binary files. MOUSE and KEYBOARD hold no input of their own: they read that record, and clearing
 * through them changes it for every reader. Each registers itself in a global pointer that
 * instance() hands out, null while no object exists. DIRECTORY supplies the folder in which
 * BINARY_FILE opens a name, and the mode given there decides which later reads and writes are
 * accepted.
 */
#include "updater/input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/backend.h"
#include "platform/le_bytes.h"

UPDATER_INPUT updater_input;

namespace {

MOUSE* g_mouse = nullptr;
KEYBOARD* g_keyboard = nullptr;

[[noreturn]] void second_instance(const char* text) {
  backend().system_message_box("Error", text, false);
  std::exit(-1);
}

}  // namespace

// ---- MOUSE ----------------------------------------------------------------------------

MOUSE::MOUSE() {
  if (g_mouse) second_instance("Second MOUSE class declared.");
  g_mouse = this;
  // Read before the busy cursor is set, or the destructor would restore the busy cursor instead of
  // the earlier one.
  remembered_ = backend().shown_cursor();
  set_cursor_shape(CURSOR_BUSY);
}

MOUSE::~MOUSE() {
  if (remembered_ >= 0) backend().set_cursor(remembered_);
  g_mouse = nullptr;
}

MOUSE* MOUSE::instance() { return g_mouse; }

void MOUSE::get_position(int16_t* x, int16_t* y) const {
  if (x) *x = updater_input.x;
  if (y) *y = updater_input.y;
}

bool MOUSE::get_buttons() const { return updater_input.left; }

void MOUSE::clear_buttons() {
  updater_input.left = false;
  updater_input.right = false;
}

void MOUSE::show(int shape) {
  if (shape >= CURSOR_ARROW && shape <= CURSOR_HAND) backend().set_cursor(shape);
}

// A shape outside 0 to 2 is still remembered but shows nothing, and refresh_cursor then leaves the
// cursor alone. The initial -1 lets the first real shape through the equality test.
void MOUSE::set_cursor_shape(int shape) {
  if (shape == shape_) return;
  shape_ = shape;
  show(shape);
}

void MOUSE::refresh_cursor() {
  if (shape_ >= CURSOR_ARROW && shape_ <= CURSOR_HAND && backend().shown_cursor() != shape_) show(shape_);
}

// ---- KEYBOARD -------------------------------------------------------------------------

KEYBOARD::KEYBOARD() {
  if (g_keyboard) second_instance("Second KEYBOARD class declared.");
  g_keyboard = this;
}

KEYBOARD::~KEYBOARD() { g_keyboard = nullptr; }

KEYBOARD* KEYBOARD::instance() { return g_keyboard; }

// Both values are copied before the clear, and a null pointer just skips its value. The key is
// used up even then, so a second call without new input answers false.
bool KEYBOARD::read_key(int* character, int* virtual_key) {
  const int c = updater_input.character;
  const int vk = updater_input.virtual_key;
  if (character) *character = c;
  if (virtual_key) *virtual_key = vk;
  clear();
  return c != 0 || vk != 0;
}

void KEYBOARD::clear() {
  updater_input.character = 0;
  updater_input.virtual_key = 0;
}

int KEYBOARD::map_virtual_key(int virtual_key) {
  switch (virtual_key) {
    case 8: return KEY_BACKSPACE;
    case 9: return KEY_TAB;
    case 13: return KEY_RETURN;
    case 27: return KEY_ESCAPE;
    case 37: return KEY_LEFT;
    case 39: return KEY_RIGHT;
    case 45: return KEY_INSERT;
    case 46: return KEY_DELETE;
    case 107: return KEY_ADD;
    case 109: return KEY_SUBTRACT;
    default: break;
  }
  // The nine codes map in order: 116 gives 11 + 4 = 15, which is F5, while 121 is past the range
  // and gives KEY_OTHER.
  if (virtual_key >= 112 && virtual_key <= 120) return KEY_F1 + (virtual_key - 112);
  return KEY_OTHER;
}

// ---- DIRECTORY ------------------------------------------------------------------------

DIRECTORY::DIRECTORY() { read_current(); }

DIRECTORY::~DIRECTORY() { close_search(); }

void DIRECTORY::read_current() {
  char cwd[4096];
  std::size_t n = ::getcwd(cwd, sizeof cwd) ? std::strlen(cwd) : 0;
  while (n > 1 && cwd[n - 1] == '/') cwd[--n] = 0;
  // A length of 500 still fits with its terminator; 501 does not. A failed getcwd arrives here as
  // length 0 and also ends as ".".
  if (n == 0 || n >= sizeof folder_) {
    std::strcpy(folder_, ".");
    return;
  }
  std::memcpy(folder_, cwd, n + 1);
}

void DIRECTORY::close_search() { find_close(&search_); }

// ---- BINARY_FILE ----------------------------------------------------------------------

BINARY_FILE::~BINARY_FILE() { close(); }

bool BINARY_FILE::open(const DIRECTORY* directory, const char* name, int swap, int mode) {
  // Closing first means that a failed open leaves the object closed, not on its former file.
  close();
  static const char* const kModes[] = {"r", "w", "rb", "wb", "a+b"};
  // The range check also guards the index into kModes, whose order must match the Mode enum.
  if (!directory || !name || !*name || mode < TEXT_READ || mode > APPEND) return false;
  if (mode == APPEND && swap != 0) return false;
  const std::filesystem::path path = std::filesystem::path(directory->folder()) / name;
  file_ = std::fopen(path.c_str(), kModes[mode]);
  if (!file_) return false;
  mode_ = mode;
  swap_ = swap;
  return true;
}

bool BINARY_FILE::read_int32(int32_t* out) {
  uint8_t b[4];
  if (!out || !readable() || std::fread(b, 1, 4, file_) != 4) return false;
  // Reversing before the little-endian read yields big-endian integers: the bytes 0, 0, 1, 2
  // become 2, 1, 0, 0 and read as 258.
  if (swap_ == SWAP_BYTES) {
    std::swap(b[0], b[3]);
    std::swap(b[1], b[2]);
  }
  *out = read_le32(b);
  return true;
}

// Answers true only for the full count; after a short read the buffer may hold part of the data. A
// count of 0 is accepted even with a null buffer.
bool BINARY_FILE::read_bytes(void* out, std::size_t n) {
  if (!readable() || (n > 0 && !out)) return false;
  return std::fread(out, 1, n, file_) == n;
}

bool BINARY_FILE::write_byte(uint8_t value) {
  if (!file_ || (mode_ != WRITE && mode_ != APPEND)) return false;
  return std::fputc(value, file_) != EOF;
}

void BINARY_FILE::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  mode_ = 0;
  swap_ = 0;
}

long long BINARY_FILE::bytes_left() {
  if (!file_) return -1;
  struct stat st;
  const long here = std::ftell(file_);
  // Only a regular file has a size that tells what is left; a pipe, for instance, answers -1.
  if (here < 0 || ::fstat(::fileno(file_), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  // At position 40 of 100 bytes this gives 60; a position past the reported size gives 0, not a
  // negative count.
  return st.st_size > here ? st.st_size - here : 0;
}
