/*
 * Runs the program's single window: backend events come in, drawing goes into a 16-bit back buffer
 * with 5 bits a channel, and the buffer goes out with the rectangle that changed. The drawing
 * calls pass their area through clip_rect, which both cuts it to the buffer and grows the dirty
 * rectangle; present hands that over and empties it. Most events only update updater_input or a
 * flag for the next pass, while a paint event draws the page at once. open_window has to come
 * before drawing, because it makes the buffer and loads the fonts that text calls pick by number.
 */
#include "updater/qmio.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/settings.h"
#include "updater/input.h"

// The position is the font number that load_font, text_width and draw_text take, so reordering the
// names changes which font each caller gets.
const char* const QMIO_FONT_FILES[QMIO_FONTS] = {
    "arial_narrow_10.fnt", "arial_narrow_11.fnt",    "arial_14.fnt",           "arial_16.fnt",
    "arial_18.fnt",        "trade_cond_24_bold.fnt", "trade_cond_28_bold.fnt",
};

namespace {

QMIO* g_qmio = nullptr;
// Kept outside the object, so the static argument functions work before a QMIO exists.
std::vector<std::string> g_arguments;

// 5-5-5 channels widened to 8 bits, and back.
struct Channels {
  int r, g, b;
};
// Full intensity, 31, becomes 248 and not 255; the low three bits are zero.
Channels widen(uint16_t c) { return {((c >> 10) & 31) * 8, ((c >> 5) & 31) * 8, (c & 31) * 8}; }
// Undoes widen exactly for 15-bit colours. Each channel must be 0 to 255, or it spills into its
// neighbour's bits.
uint16_t narrow(int r, int g, int b) {
  return static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
}

// Reads a font through the updater's own binary file.
class BinaryFileSource : public FNT_SOURCE {
 public:
  // Only refers to the file, which must stay open and outlive this source; load_font keeps both on
  // its stack.
  explicit BinaryFileSource(BINARY_FILE& file) : file_(file) {}
  bool read(void* out, std::size_t n) override { return file_.read_bytes(out, n); }
  long long bytes_left() override { return file_.bytes_left(); }

 private:
  BINARY_FILE& file_;
};

}  // namespace

// instance() can name just one object, so a second one shows a message and ends the process.
QMIO::QMIO() {
  if (g_qmio) {
    backend().system_message_box("Error", "Second QMIO class declared.", false);
    std::exit(-1);
  }
  g_qmio = this;
}

QMIO::~QMIO() {
  close_window();
  g_qmio = nullptr;
}

QMIO* QMIO::instance() { return g_qmio; }

void QMIO::set_arguments(int argc, const char* const* argv) {
  g_arguments.clear();
  for (int i = 0; i < argc && argv; ++i) g_arguments.emplace_back(argv[i] ? argv[i] : "");
}

const std::vector<std::string>& QMIO::arguments() { return g_arguments; }

// Joins the arguments after the program name without quoting, so the arguments "-script" and "a b"
// come out as "-script a b".
std::string QMIO::command_line() {
  std::string line;
  for (std::size_t i = 1; i < g_arguments.size(); ++i) {
    if (i > 1) line += ' ';
    line += g_arguments[i];
  }
  return line;
}

// Matches a whole argument, with case, and does not distinguish an option from the value that
// follows one.
bool QMIO::has_argument(const char* text) {
  if (!text) return false;
  for (std::size_t i = 1; i < g_arguments.size(); ++i)
    if (g_arguments[i] == text) return true;
  return false;
}

// ---- the window ---------------------------------------------------------------------------

int QMIO::open_window(int width, int height, const char* caption, bool maximised, const DIRECTORY* font_folder,
                      int min_height, int max_height, int min_width, int max_width) {
  busy_ = true;
  // -1 means no limit, and a limit missing from a pair drops the other too. The maximum is applied
  // after the minimum and so wins: width 640 with limits 800 and 1024 becomes 800, with 800 and
  // 700 it becomes 700.
  if (min_width == -1 || max_width == -1) min_width = max_width = -1;
  if (min_height == -1 || max_height == -1) min_height = max_height = -1;
  if (max_width == -1 && max_height == -1) maximised = false;
  if (min_width != -1 && min_width >= width) width = min_width;
  if (max_width != -1 && max_width <= width) width = max_width;
  if (min_height != -1 && min_height >= height) height = min_height;
  if (max_height != -1 && max_height <= height) height = max_height;
  // The backend's window keeps its size; a maximised request of a resizable window
  // opens it at the size asked.
  (void)maximised;
  title_ = caption ? caption : "";
  std::string error;
  if (!backend().init_video(&error) || !backend().open_window(width, height, false, title_.c_str(), &error)) {
    std::fprintf(stderr, "updater: %s\n", error.c_str());
    busy_ = false;
    return QMIO_NO_WINDOW;
  }
  window_open_ = true;
  const int buffer = allocate_back_buffer(width, height);
  busy_ = false;
  if (buffer != QMIO_OK) return buffer;
  // A window that has just appeared wants its picture.
  backend().put_back({WindowEventKind::paint, 0, 0, 0});
  if (!fonts_) {
    // The trailing parentheses null the table, which is how font and free_font recognise a slot
    // without a font.
    fonts_.reset(new (std::nothrow) BITMAP_FONT*[QMIO_FONTS]());
    if (!fonts_) return QMIO_NO_FONT_TABLE;
    for (int n = 0; n < QMIO_FONTS; ++n)
      if (const int r = load_font(font_folder, n); r != QMIO_OK) return r;
  }
  return QMIO_OK;
}

// Can be called again or without a window. The table holds plain pointers, so the fonts must be
// freed one by one before the table goes.
void QMIO::close_window() {
  if (window_open_) backend().close_window();
  window_open_ = false;
  buffer_.reset();
  width_ = height_ = stride_ = 0;
  dirty_x0_ = dirty_x1_ = dirty_y0_ = dirty_y1_ = -1;
  if (fonts_)
    for (int n = 0; n < QMIO_FONTS; ++n) free_font(n);
  fonts_.reset();
}

int QMIO::allocate_back_buffer(int width, int height) {
  // The old buffer goes first, so after a failure there is none and the sizes are zero.
  buffer_.reset();
  width_ = height_ = stride_ = 0;
  dirty_x0_ = dirty_x1_ = dirty_y0_ = dirty_y1_ = -1;
  if (width <= 0 || height <= 0) return QMIO_NO_BUFFER_MEMORY;
  // The stride is in bytes, rounded up to a multiple of four: width 641 gives 1284 bytes, or 642
  // pixels a row. Row offsets must therefore use stride_ / 2, not width_.
  const int stride = (2 * width + 3) & ~3;
  buffer_.reset(new (std::nothrow) uint16_t[static_cast<std::size_t>(stride / 2) * height]());
  if (!buffer_) return QMIO_NO_BUFFER_MEMORY;
  width_ = width;
  height_ = height;
  stride_ = stride;
  mark_dirty(0, 0, width - 1, height - 1);
  return QMIO_OK;
}

// The result tells the main loop whether anything arrived, so that it can wait when idle. Events
// left after a button event stay queued for the next pass.
bool QMIO::pump_and_present() {
  bool any = false;
  WindowEvent event;
  while (backend().poll_event(&event)) {
    any = true;
    window_event(event);
    // The buttons see the left button once a pass: a press and its release that came
    // together (a quick click, a tap) are handed over in passes of their own.
    if (event.kind == WindowEventKind::left_down || event.kind == WindowEventKind::left_up) break;
  }
  present();
  return any;
}

void QMIO::present() {
  // A negative dirty_x0_ stands for an empty rectangle.
  if (!buffer_ || dirty_x0_ < 0) return;
  if (stride_ == 2 * width_) {
    backend().present(buffer_.get(), width_, height_, dirty_x0_, dirty_y0_, dirty_x1_, dirty_y1_);
  } else {
    // Rows padded to four bytes: the backend takes them packed.
    std::vector<uint16_t> packed(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
      std::memcpy(&packed[static_cast<std::size_t>(y) * width_], buffer_.get() + static_cast<std::size_t>(y) * (stride_ / 2),
                  sizeof(uint16_t) * width_);
    backend().present(packed.data(), width_, height_, dirty_x0_, dirty_y0_, dirty_x1_, dirty_y1_);
  }
  dirty_x0_ = dirty_x1_ = dirty_y0_ = dirty_y1_ = -1;
}

void QMIO::set_title(const char* text) {
  title_ = text ? text : "";
  if (window_open_) backend().set_title(title_.c_str());
}

void QMIO::window_event(const WindowEvent& event) {
  switch (event.kind) {
    case WindowEventKind::paint:
      // painting_ stops a paint that arrives during draw_page from drawing the page inside itself.
      // While running is false, paints are dropped.
      if (!painting_ && running) {
        painting_ = true;
        draw_page();
        painting_ = false;
        // Keys and buttons noted before the repaint are forgotten; the pointer's position is kept.
        updater_input.virtual_key = 0;
        updater_input.character = 0;
        updater_input.left = false;
        updater_input.right = false;
      }
      break;
    case WindowEventKind::close_request:
    case WindowEventKind::quit:
      // Only sets the flag; the main loop sees it after the pump and leaves without processing
      // input again.
      close_requested = true;
      break;
    case WindowEventKind::key_down:
      updater_input.virtual_key = event.code;
      break;
    case WindowEventKind::char_input:
      updater_input.character = event.code & 0xFF;
      break;
    case WindowEventKind::mouse_move:
      if (MOUSE* mouse = MOUSE::instance()) mouse->refresh_cursor();
      // Narrowed to signed 16 bits, so 65535 reads as -1, a position left of the window.
      updater_input.x = static_cast<int16_t>(event.x);
      updater_input.y = static_cast<int16_t>(event.y);
      break;
    case WindowEventKind::left_down:
    case WindowEventKind::left_up:
      updater_input.left = event.kind == WindowEventKind::left_down;
      updater_input.x = static_cast<int16_t>(event.x);
      updater_input.y = static_cast<int16_t>(event.y);
      break;
    case WindowEventKind::right_down:
    case WindowEventKind::right_up:
      updater_input.right = event.kind == WindowEventKind::right_down;
      break;
    case WindowEventKind::activate:
    case WindowEventKind::deactivate:
      break;
  }
}

// ---- drawing ------------------------------------------------------------------------------

uint16_t QMIO::pixel(int x, int y) const {
  if (!buffer_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return buffer_[static_cast<std::size_t>(y) * (stride_ / 2) + x];
}

// Checks no bounds: callers clip first, or test each point against a clipped rectangle.
void QMIO::put(int x, int y, uint16_t colour) { buffer_[static_cast<std::size_t>(y) * (stride_ / 2) + x] = colour; }

// Gives both x values and then both y values, unlike mark_dirty, which takes corner by corner. Any
// pointer may be null; all values are -1 when nothing is dirty.
void QMIO::dirty_rect(int* x0, int* x1, int* y0, int* y1) const {
  if (x0) *x0 = dirty_x0_;
  if (x1) *x1 = dirty_x1_;
  if (y0) *y0 = dirty_y0_;
  if (y1) *y1 = dirty_y1_;
}

// Keeps one bounding box, so small changes far apart cost a large one: (0,0)-(9,9) and
// (100,100)-(109,109) become (0,0)-(109,109). Corners must come ordered and inside the buffer.
void QMIO::mark_dirty(int x0, int y0, int x1, int y1) {
  if (dirty_x0_ < 0) {
    dirty_x0_ = x0;
    dirty_x1_ = x1;
    dirty_y0_ = y0;
    dirty_y1_ = y1;
    return;
  }
  dirty_x0_ = std::min(dirty_x0_, x0);
  dirty_x1_ = std::max(dirty_x1_, x1);
  dirty_y0_ = std::min(dirty_y0_, y0);
  dirty_y1_ = std::max(dirty_y1_, y1);
}

// Accepts corners in any order. It has to be asked before clip_rect, which would pull an outside
// area onto the nearest edge.
bool QMIO::outside(int x0, int y0, int x1, int y1) const {
  return std::max(x0, x1) < 0 || std::min(x0, x1) >= width_ || std::max(y0, y1) < 0 || std::min(y0, y1) >= height_;
}

// Clamps, then orders the corners, then marks the area dirty: in a buffer 640 wide, x from 700 to
// -5 becomes 0 to 639.
void QMIO::clip_rect(int* x0, int* y0, int* x1, int* y1) {
  if (!buffer_) return;
  auto clamp = [](int* v, int last) { *v = std::clamp(*v, 0, last); };
  clamp(x0, width_ - 1);
  clamp(x1, width_ - 1);
  clamp(y0, height_ - 1);
  clamp(y1, height_ - 1);
  if (*x0 > *x1) std::swap(*x0, *x1);
  if (*y0 > *y1) std::swap(*y0, *y1);
  mark_dirty(*x0, *y0, *x1, *y1);
}

// Dashes are four pixels on and two off, counted from the clipped start; both ends are included.
void QMIO::horizontal(int x0, int x1, int y, bool solid, uint16_t colour) {
  for (int x = x0; x <= x1; ++x)
    if (solid || (x - x0) % 6 < 4) put(x, y, colour);
}

void QMIO::vertical(int x, int y0, int y1, bool solid, uint16_t colour) {
  for (int y = y0; y <= y1; ++y)
    if (solid || (y - y0) % 6 < 4) put(x, y, colour);
}

// A line wholly outside the buffer draws nothing, rather than along its edge.
int QMIO::draw_line(int x0, int y0, int x1, int y1, int style, uint16_t colour) {
  if (!graphics_ready()) return QMIO_NOT_READY;
  if (outside(x0, y0, x1, y1)) return QMIO_OK;
  const bool solid = (style & LINE_SOLID) != 0;
  int cx0 = x0, cy0 = y0, cx1 = x1, cy1 = y1;
  // Only copies are clipped. The sloped case needs the original ends, since clamping them would
  // change the slope.
  clip_rect(&cx0, &cy0, &cx1, &cy1);
  if (y0 == y1) {
    horizontal(cx0, cx1, cy0, solid, colour);
  } else if (x0 == x1) {
    vertical(cx0, cy0, cy1, solid, colour);
  } else {
    // Bresenham's line, with dy kept negative so that one error term serves both axes. From (0,0)
    // to (4,2) it visits (1,1), (2,1) and (3,2) in between. Points outside are walked but not
    // drawn, and drawn counts visible ones alone, so dashes start at the buffer's edge.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy, x = x0, y = y0, drawn = 0;
    for (;;) {
      if (x >= cx0 && x <= cx1 && y >= cy0 && y <= cy1) {
        if (solid || drawn % 6 < 4) put(x, y, colour);
        ++drawn;
      }
      if (x == x1 && y == y1) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y += sy;
      }
    }
  }
  return QMIO_OK;
}

void QMIO::gradient(int x0, int y0, int x1, int y1, bool horizontal_axis, uint16_t first, uint16_t last,
                    bool first_is_pixel, bool last_is_pixel) {
  const int n = horizontal_axis ? x1 - x0 + 1 : y1 - y0 + 1;
  for (int y = y0; y <= y1; ++y) {
    // The carry starts at zero on every row, so rows do not influence each other.
    int carry_r = 0, carry_g = 0, carry_b = 0;
    for (int x = x0; x <= x1; ++x) {
      const int p = horizontal_axis ? x - x0 : y - y0;
      const Channels f = widen(first_is_pixel ? pixel(x, y) : first);
      const Channels l = widen(last_is_pixel ? pixel(x, y) : last);
      // One column (or row) has nowhere to go: it takes the first colour.
      auto mix = [&](int a, int b, int* carry) {
        // Mixes by position and adds the low bits that narrow cut from the pixel to the left,
        // which softens banding. Going from 0 to 248 over five pixels, the second gets 62, stored
        // as 7 with 6 carried; the third gets 124 + 6 = 130, stored as 16 where 124 alone would
        // give 15.
        int v = n > 1 ? (a * (n - 1 - p) + b * p) / (n - 1) : a;
        v = std::min(v + *carry, 255);
        *carry = v & 7;
        return v;
      };
      const int r = mix(f.r, l.r, &carry_r);
      const int g = mix(f.g, l.g, &carry_g);
      const int b = mix(f.b, l.b, &carry_b);
      put(x, y, narrow(r, g, b));
    }
  }
}

int QMIO::draw_box(int x0, int y0, int x1, int y1, int mode, uint16_t colour, uint16_t colour2) {
  if (!graphics_ready()) return QMIO_NOT_READY;
  if (outside(x0, y0, x1, y1)) return QMIO_OK;
  // The box is clipped before its sides are drawn, so an outline cut by the buffer's edge runs
  // along that edge.
  clip_rect(&x0, &y0, &x1, &y1);
  // With this flag in colour2, that end of a gradient is the pixel already there, so the picture
  // fades into the colour. The other modes ignore it.
  const bool keep = (colour2 & QM_KEEP_PIXEL) != 0;
  // The modes are tested in turn and the first match wins: dashed over outline, and either over a
  // fill.
  if (mode & (BOX_DASHED | BOX_OUTLINE)) {
    const int style = (mode & BOX_DASHED) ? LINE_DASHED : LINE_SOLID;
    draw_line(x0, y0, x1, y0, style, colour);
    draw_line(x1, y0, x1, y1, style, colour);
    draw_line(x1, y1, x0, y1, style, colour);
    draw_line(x0, y1, x0, y0, style, colour);
  } else if (mode & BOX_FILL) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) put(x, y, colour);
  } else if (mode & BOX_TO_RIGHT) {
    gradient(x0, y0, x1, y1, true, colour2, colour, keep, false);
  } else if (mode & BOX_FROM_LEFT) {
    gradient(x0, y0, x1, y1, true, colour, colour2, false, keep);
  } else if (mode & BOX_TO_BOTTOM) {
    gradient(x0, y0, x1, y1, false, colour2, colour, keep, false);
  } else if (mode & BOX_FROM_TOP) {
    gradient(x0, y0, x1, y1, false, colour, colour2, false, keep);
  } else if (mode & BOX_BLEND) {
    // One third old and two thirds new, on the 5-bit channels: old 31 under a new 0 gives 10, old
    // 0 under a new 31 gives 20.
    const int cr = (colour >> 10) & 31, cg = (colour >> 5) & 31, cb = colour & 31;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const uint16_t old = pixel(x, y);
        const int r = (((old >> 10) & 31) + 2 * cr) / 3;
        const int g = (((old >> 5) & 31) + 2 * cg) / 3;
        const int b = ((old & 31) + 2 * cb) / 3;
        put(x, y, static_cast<uint16_t>(r << 10 | g << 5 | b));
      }
  }
  return QMIO_OK;
}

uint16_t QMIO::scale_colour(uint16_t colour, int percent, bool rgb565) {
  // Works on 8-bit values and clamps, so bright colours saturate instead of wrapping: a 5-bit 20
  // at 150 percent is 160, then 240, stored as 30, while 31 at 200 percent stays 31.
  auto scale = [percent](int channel8) { return std::clamp(channel8 * percent / 100, 0, 255); };
  if (rgb565) {
    // Green has six bits in this layout, hence the factor 4 and the shift by 2.
    const int r = scale(((colour >> 11) & 31) * 8), g = scale(((colour >> 5) & 63) * 4), b = scale((colour & 31) * 8);
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
  }
  const Channels c = widen(colour);
  return narrow(scale(c.r), scale(c.g), scale(c.b));
}

// ---- fonts and text -----------------------------------------------------------------------

const BITMAP_FONT* QMIO::font(int n) const {
  if (!fonts_ || n < 0 || n >= QMIO_FONTS) return nullptr;
  return fonts_[n];
}

bool QMIO::font_loaded(int n) const { return font(n) != nullptr; }

int QMIO::load_font(const DIRECTORY* folder, int n) {
  if (n < 0 || n >= QMIO_FONTS) return QMIO_FONT_MISSING;
  if (!fonts_) {
    fonts_.reset(new (std::nothrow) BITMAP_FONT*[QMIO_FONTS]());
    if (!fonts_) return QMIO_NO_FONT_TABLE;
  }
  // The old font goes before the new one is read, so a failed load leaves the slot empty.
  free_font(n);
  BINARY_FILE file;
  if (!file.open(folder, QMIO_FONT_FILES[n], 0, BINARY_FILE::READ)) return QMIO_FONT_MISSING;
  auto* record = new (std::nothrow) BITMAP_FONT{};
  if (!record) return QMIO_NO_FONT_RECORD;
  BinaryFileSource source(file);
  const int result = qmio_font_result(read_fnt(source, record));
  if (result != QMIO_OK) {
    delete record;
    return result;
  }
  fonts_[n] = record;
  return QMIO_OK;
}

void QMIO::free_font(int n) {
  if (!fonts_ || n < 0 || n >= QMIO_FONTS || !fonts_[n]) return;
  free_fnt(fonts_[n]);
  delete fonts_[n];
  fonts_[n] = nullptr;
}

int QMIO::font_height(int n) const {
  const BITMAP_FONT* f = font(n);
  return f ? f->line_height : 0;
}

int QMIO::char_gap(int n, const char* text, int i) const {
  const BITMAP_FONT* f = font(n);
  if (!f || !text || i < 0 || !text[i] || !text[i + 1]) return 0;
  const FONT_GLYPH& here = f->glyphs[static_cast<uint8_t>(text[i])];
  const FONT_GLYPH& next = f->glyphs[static_cast<uint8_t>(text[i + 1])];
  // Aims at a visible space of three quarters of a blank's width, counting the empty columns the
  // glyphs already have. With a blank of 8, side blanks of 1 and 2 give 6 - 3 = 3; blanks of 4 and
  // 3 would give -1 and become 0. The last character gets no gap.
  const int gap = (3 * f->glyphs[static_cast<int>(' ')].width) / 4 - here.right_blank - next.left_blank;
  return std::max(gap, 0);
}

int QMIO::text_width(int n, const char* text) const {
  const BITMAP_FONT* f = font(n);
  if (!f || !text) return 0;
  int width = 0;
  for (int i = 0; text[i]; ++i) {
    // The cast to unsigned keeps characters above 127 from becoming negative indexes.
    const int c = static_cast<uint8_t>(text[i]);
    // Must advance exactly as the pen in draw_text does, or text placed by its width would be off.
    if (c >= 32) width += f->glyphs[c].width + char_gap(n, text, i);
  }
  return width;
}

int QMIO::draw_text(int x, int y, int n, uint16_t colour, const char* text) {
  if (!graphics_ready()) return QMIO_NOT_READY;
  if (!text) return QMIO_NO_TEXT;
  const BITMAP_FONT* f = font(n);
  if (!f) return QMIO_FONT_NOT_LOADED;
  const Channels ink = widen(colour);
  // The channels of the last background mixed, reused while the background stays.
  int last_background = -1;
  Channels back{};
  int pen = x;
  for (int i = 0; text[i]; ++i) {
    const int c = static_cast<uint8_t>(text[i]);
    if (c < 32) continue;
    const FONT_GLYPH& g = f->glyphs[c];
    const int gx1 = pen + g.width - 1, gy1 = y + f->line_height - 1;
    // Blanks and glyphs without an image or wholly outside draw nothing, but still move the pen
    // below.
    if (g.image && c > 32 && g.width > 0 && !outside(pen, y, gx1, gy1)) {
      // A glyph across the buffer's edge is cut at the edge.
      int cx0 = pen, cy0 = y, cx1 = gx1, cy1 = gy1;
      clip_rect(&cx0, &cy0, &cx1, &cy1);
      for (int row = cy0 - y; row <= cy1 - y; ++row) {
        const uint8_t* src = g.image + static_cast<std::size_t>(row) * g.bytes_per_row;
        for (int col = cx0 - pen; col <= cx1 - pen; ++col) {
          // Each byte holds two pixels, the even column in the high half: 0xF3 is 15, then 3. The
          // value is the ink's share in fifteenths; 0 leaves the background and 15 is pure ink.
          const int a = (col & 1) ? (src[col >> 1] & 0x0F) : (src[col >> 1] >> 4);
          if (a == 0) continue;
          const int px = pen + col, py = y + row;
          if (a == 15) {
            put(px, py, colour);
            continue;
          }
          const uint16_t old = pixel(px, py);
          if (old != last_background) {
            last_background = old;
            back = widen(old);
          }
          // With background 248, ink 0 and a share of 5, the channel is 248 * 10 / 15 = 165,
          // stored as 20.
          put(px, py,
              narrow((back.r * (15 - a) + ink.r * a) / 15, (back.g * (15 - a) + ink.g * a) / 15,
                     (back.b * (15 - a) + ink.b * a) / 15));
        }
      }
    }
    pen += g.width + char_gap(n, text, i);
  }
  return QMIO_OK;
}

// A file that ends early and one with a bad value give the same code, so callers cannot tell them
// apart.
int qmio_font_result(FntResult result) {
  switch (result) {
    case FntResult::ok:
      return QMIO_OK;
    case FntResult::no_memory:
      return QMIO_NO_GLYPH_MEMORY;
    case FntResult::short_read:
    case FntResult::bad_value:
      break;
  }
  return QMIO_FONT_SHORT;
}

// ---- the installation's values --------------------------------------------------------------

bool write_registry_value(const char*, const char* name, const char* text) { return write_setting(name, text) == 1; }

// The first parameter is ignored: the name alone selects the setting, here and in
// write_registry_value.
bool read_registry_value(const char*, const char* name, char* buffer, std::size_t size) {
  return read_setting(name, buffer, size) == 1;
}
