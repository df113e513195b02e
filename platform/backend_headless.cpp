// No window: the back buffer is presented into a recorded copy, input comes from a
// script, time from a fake clock, and sounds "play" by that clock into no device.
#include <algorithm>
#include <cstdio>
#include <deque>

#include "platform/backend.h"
#include "platform/clock.h"

namespace {

// Kept apart from the backend object so that the functions of namespace headless can reach it
// without holding a backend.
struct HeadlessState {
  bool open = false;
  bool full_screen = false;
  int width = 0;
  int height = 0;
  std::string title;
  int cursor = -1;
  std::deque<WindowEvent> events;
  std::vector<PresentRecord> presents;
  std::vector<uint16_t> pixels;
  std::vector<std::pair<std::string, std::string>> boxes;
  std::vector<std::string> documents;
  uint32_t clock = 0;
  bool audio = true;
};

HeadlessState& state() {
  static HeadlessState s;
  return s;
}

uint32_t fake_clock() { return state().clock; }

// Advances the source by the fake clock: a sound of one second is over once the clock
// has moved a second past its start.
class NullAudio : public AudioOutput {
 public:
  explicit NullAudio(AudioSource* source) : source_(source), last_(state().clock) {}
  int rate() const override { return kRate; }
  void update() override {
    const uint32_t now = state().clock;
    // The subtraction is done in 32 bits and so survives a wrap of the clock: from 0xFFFFFFF0 to
    // 0x10 gives 32 ms. The 64-bit result then leaves room for the product with the rate, which
    // passes 32 bits after about 97 seconds.
    const uint64_t elapsed = now - last_;
    last_ = now;
    uint64_t frames = elapsed * kRate / 1000;
    while (frames > 0) {
      // Steps of at most 2^20 frames keep the count within an int. A jump of 60 seconds is 2646000
      // frames, mixed as 1048576, 1048576 and 548848.
      const int step = frames > 1 << 20 ? 1 << 20 : static_cast<int>(frames);
      source_->mix(nullptr, step);
      frames -= step;
    }
  }

 private:
  static constexpr int kRate = 44100;
  // Not owned: the source has to outlive this output.
  AudioSource* source_;
  uint32_t last_;
};

class HeadlessBackend : public Backend {
 public:
  // Starts from a blank state, so events, clock and audio setting given before the backend exists
  // are lost. A script has to call backend() first.
  HeadlessBackend() {
    state() = HeadlessState{};
    set_clock_hook(fake_clock);
  }
  // Takes the fake clock out again; the recorded state stays until the next headless backend is
  // made.
  ~HeadlessBackend() override { set_clock_hook(nullptr); }

  const char* name() const override { return "headless"; }
  bool headless() const override { return true; }

  bool init_video(std::string*) override { return true; }
  bool open_window(int width, int height, bool full_screen, const char* title,
                   std::string* error) override {
    // A refused size leaves an already open window as it was.
    if (width <= 0 || height <= 0) {
      if (error) *error = "no window of that size";
      return false;
    }
    HeadlessState& s = state();
    s.open = true;
    s.full_screen = full_screen;
    s.width = width;
    s.height = height;
    s.title = title ? title : "";
    // Each opening, a change of mode included, starts from a picture of zeros.
    s.pixels.assign(static_cast<std::size_t>(width) * height, 0);
    return true;
  }
  void close_window() override {
    state().open = false;
    state().pixels.clear();
  }
  void set_title(const char* title) override {
    if (state().open) state().title = title ? title : "";
  }
  void desktop_size(int* width, int* height) override {
    *width = 1920;
    *height = 1080;
  }
  void present(const uint16_t* pixels, int width, int height, int x0, int y0, int x1,
               int y1) override {
    HeadlessState& s = state();
    // Recorded before the check, so presents show up in the list even without a window or with a
    // buffer of another size.
    s.presents.push_back({x0, y0, x1, y1});
    if (!s.open || width != s.width || height != s.height) return;
    // Both ends of the rectangle are included, and nothing is clipped: it has to lie within the
    // buffer. With a width of 800, the corner (10, 2) is at index 2 * 800 + 10 = 1610.
    for (int y = y0; y <= y1; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * width + x0;
      std::copy(pixels + at, pixels + at + (x1 - x0 + 1), s.pixels.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
  bool poll_event(WindowEvent* event) override {
    HeadlessState& s = state();
    if (s.events.empty()) return false;
    *event = s.events.front();
    s.events.pop_front();
    return true;
  }
  void put_back(const WindowEvent& event) override { state().events.push_front(event); }
  // The script is the input and the fake clock stands still: there is nothing to wait for.
  void wait_event(uint32_t) override {}
  void set_cursor(int shape) override { state().cursor = shape; }
  int shown_cursor() override { return state().cursor; }
  bool system_message_box(const char* caption, const char* text, bool) override {
    state().boxes.emplace_back(caption ? caption : "", text ? text : "");
    std::fprintf(stderr, "[%s] %s\n", caption ? caption : "", text ? text : "");
    // The quit button is never chosen here, so backend_box does not end the program.
    return false;
  }
  std::unique_ptr<AudioOutput> open_audio(AudioSource* source, std::string* error) override {
    if (!state().audio) {
      if (error) *error = "no audio device";
      return nullptr;
    }
    return std::make_unique<NullAudio>(source);
  }
  // Opens nothing. An empty or null path is recorded too, as an empty string, but answered with
  // false.
  bool open_document(const char* path) override {
    state().documents.emplace_back(path ? path : "");
    std::fprintf(stderr, "[open] %s\n", path ? path : "");
    return path && *path;
  }
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend() { return std::make_unique<HeadlessBackend>(); }

namespace headless {
void push_event(const WindowEvent& event) { state().events.push_back(event); }
void mouse_move(int x, int y) { push_event({WindowEventKind::mouse_move, x, y, 0}); }
// The move comes first, as a real pointer would arrive before its button goes down.
void left_click(int x, int y) {
  mouse_move(x, y);
  push_event({WindowEventKind::left_down, x, y, 0});
  push_event({WindowEventKind::left_up, x, y, 0});
}
void right_click(int x, int y) {
  mouse_move(x, y);
  push_event({WindowEventKind::right_down, x, y, 0});
  push_event({WindowEventKind::right_up, x, y, 0});
}
void key(int32_t sdl_keycode, bool shift) {
  const int vk = virtual_key_from_sdl(sdl_keycode);
  // A key the game does not read leaves no event at all. Otherwise key_down comes before its
  // control character, the same order as in the SDL backend.
  if (!vk) return;
  push_event({WindowEventKind::key_down, 0, 0, vk, shift});
  if (int c = control_char_for_key(vk)) push_event({WindowEventKind::char_input, 0, 0, c});
}
void text(const char* utf8) {
  // The cast keeps codes above 127 positive: 0xE9 becomes 233, not -23 where char is signed.
  for (char c : utf8_to_cp1252(utf8))
    push_event({WindowEventKind::char_input, 0, 0, static_cast<unsigned char>(c)});
}
void close_box() { push_event({WindowEventKind::close_request, 0, 0, 0}); }
std::size_t pending_events() { return state().events.size(); }

void set_clock(uint32_t ms) { state().clock = ms; }
void advance_clock(uint32_t ms) { state().clock += ms; }
uint32_t clock() { return state().clock; }
void set_audio_available(bool available) { state().audio = available; }

const std::vector<PresentRecord>& presents() { return state().presents; }
void clear_presents() { state().presents.clear(); }
const std::vector<uint16_t>& window_pixels() { return state().pixels; }
bool window_open() { return state().open; }
bool window_full_screen() { return state().full_screen; }
int window_width() { return state().width; }
int window_height() { return state().height; }
const std::string& window_title() { return state().title; }
const std::vector<std::pair<std::string, std::string>>& message_boxes() { return state().boxes; }
const std::vector<std::string>& opened_documents() { return state().documents; }
}  // namespace headless
