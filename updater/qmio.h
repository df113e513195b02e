// QMIO: the updater's window and drawing base. It owns the one window, a 16-bit 5-5-5
// back buffer that every drawing goes to, the dirty rectangle of what must reach the
// window, seven bitmap fonts and the bitmap-text drawing, and stands on the platform
// backend (SDL2 or headless). The application derives from it and supplies the page
// drawing and the input pass. One per process.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/fnt_file.h"

class DIRECTORY;

// Results of the window, drawing and font operations.
enum QMIO_RESULT : int {
  QMIO_OK = 0,
  QMIO_NO_WINDOW = 1,         // the window could not be created
  QMIO_NO_BUFFER_MEMORY = 2,  // no memory for the back buffer
  QMIO_NOT_READY = 3,         // no back buffer, or the window is being opened
  QMIO_NO_FONT_TABLE = 6,     // no memory for the font table
  QMIO_FONT_MISSING = 7,      // a font file cannot be opened
  QMIO_NO_FONT_RECORD = 8,    // no memory for a font record
  QMIO_FONT_SHORT = 9,        // a font file is shorter (or other) than its contents say
  QMIO_NO_GLYPH_MEMORY = 11,  // no memory for a glyph bitmap
  QMIO_NO_TEXT = 12,
  QMIO_FONT_NOT_LOADED = 13,
};

// 5-5-5 colours: bits 10-14 red, 5-9 green, 0-4 blue; bit 15 is not shown.
constexpr uint16_t QM_BLACK = 0x0000;
constexpr uint16_t QM_WHITE = 0x7FFF;
constexpr uint16_t QM_BLUE = 0x001F;
constexpr uint16_t QM_YELLOW = 0xFFE0;
constexpr uint16_t QM_GREY = 0x6739;
constexpr uint16_t QM_DARK_GREY = 0x2108;
// A second gradient colour with this bit takes the pixel already in the buffer.
constexpr uint16_t QM_KEEP_PIXEL = 0x8000;

// Line styles: bit 0 solid, otherwise dashed (4 drawn, 2 left out).
constexpr int LINE_DASHED = 0;
constexpr int LINE_SOLID = 1;

// Box modes; the lowest bit set chooses the work.
constexpr int BOX_DASHED = 1;
constexpr int BOX_OUTLINE = 2;
constexpr int BOX_FILL = 4;
constexpr int BOX_TO_RIGHT = 8;    // colour2 at the left to colour at the right
constexpr int BOX_FROM_LEFT = 16;  // colour at the left to colour2 at the right
constexpr int BOX_TO_BOTTOM = 32;  // colour2 at the top to colour at the bottom
constexpr int BOX_FROM_TOP = 64;   // colour at the top to colour2 at the bottom
constexpr int BOX_BLEND = 128;     // (old + 2 x colour) / 3

constexpr int QMIO_FONTS = 7;
// Fonts 0 to 6, in the folder given to open_window.
extern const char* const QMIO_FONT_FILES[QMIO_FONTS];

class QMIO {
 public:
  // A second QMIO shows a box and ends the process with -1.
  QMIO();
  virtual ~QMIO();
  QMIO(const QMIO&) = delete;
  QMIO& operator=(const QMIO&) = delete;

  // The application's two operations: the page drawing, called on every repaint, and
  // one pass of input handling, called by the main loop (false ends the program).
  virtual void draw_page() = 0;
  virtual bool process_input() = 0;

  static QMIO* instance();

  // The program's arguments, kept by the program entry (the program name first).
  static void set_arguments(int argc, const char* const* argv);
  static const std::vector<std::string>& arguments();
  // The arguments after the program name, joined by blanks.
  static std::string command_line();
  // Whether an argument is exactly the text.
  static bool has_argument(const char* text);

  // Opens the window of width x height client pixels, allocates the back buffer and
  // loads fonts 0 to 6 from the folder. The limits are -1 for a window of fixed size
  // (the only one the updater opens); maximised is then dropped.
  int open_window(int width, int height, const char* caption, bool maximised, const DIRECTORY* font_folder,
                  int min_height, int max_height, int min_width, int max_width);
  void close_window();
  int allocate_back_buffer(int width, int height);
  // Hands the waiting window events to the window procedure, up to and including the
  // next change of the left button, then presents. True when an event came.
  bool pump_and_present();
  // Shows the dirty rectangle and empties it.
  void present();
  void set_title(const char* text);

  bool graphics_ready() const { return buffer_ && !busy_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Bytes per row: 2 x width rounded up to a multiple of 4.
  int stride() const { return stride_; }
  const uint16_t* pixels() const { return buffer_.get(); }
  uint16_t pixel(int x, int y) const;
  // The dirty rectangle; all -1 when empty.
  void dirty_rect(int* x0, int* x1, int* y0, int* y1) const;

  // Clamps each coordinate into the buffer, orders the corners and extends the dirty
  // rectangle over the result.
  void clip_rect(int* x0, int* y0, int* x1, int* y1);
  int draw_line(int x0, int y0, int x1, int y1, int style, uint16_t colour);
  int draw_box(int x0, int y0, int x1, int y1, int mode, uint16_t colour, uint16_t colour2);
  // Each channel widened to 8 bits, times percent / 100, capped at 255.
  static uint16_t scale_colour(uint16_t colour, int percent, bool rgb565);

  int load_font(const DIRECTORY* folder, int font);
  void free_font(int font);
  bool font_loaded(int font) const;
  int text_width(int font, const char* text) const;
  int font_height(int font) const;
  int char_gap(int font, const char* text, int position) const;
  int draw_text(int x, int y, int font, uint16_t colour, const char* text);

  // The window procedure: one event of the backend.
  void window_event(const WindowEvent& event);

  // Set by the program entry while the application may be drawn.
  bool running = false;
  // Set by a close request (the close box, the end of the session).
  bool close_requested = false;

 private:
  void put(int x, int y, uint16_t colour);
  void mark_dirty(int x0, int y0, int x1, int y1);
  bool outside(int x0, int y0, int x1, int y1) const;
  void horizontal(int x0, int x1, int y, bool solid, uint16_t colour);
  void vertical(int x, int y0, int y1, bool solid, uint16_t colour);
  void gradient(int x0, int y0, int x1, int y1, bool horizontal_axis, uint16_t first, uint16_t last,
                bool first_is_pixel, bool last_is_pixel);
  const BITMAP_FONT* font(int n) const;

  std::unique_ptr<uint16_t[]> buffer_;
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  bool busy_ = false;
  bool window_open_ = false;
  bool painting_ = false;
  int dirty_x0_ = -1, dirty_x1_ = -1, dirty_y0_ = -1, dirty_y1_ = -1;
  std::unique_ptr<BITMAP_FONT*[]> fonts_;
  std::string title_;
};

// The installation's values ("Location", "Version"): on this system they live in the
// settings file of the preferences folder ("KV3_PREFS"), which holds the one key of the
// installation, so the key names nothing more. Values are read bounded and whole.
// The error code of a font reader's result.
int qmio_font_result(FntResult result);

// The key of the installation's values.
constexpr const char* UPDATER_REGISTRY_KEY = "Kickvale 00-01";
bool write_registry_value(const char* key, const char* name, const char* text);
bool read_registry_value(const char* key, const char* name, char* buffer, std::size_t size);
