// The one seam between the game and the machine: a window that shows the back buffer,
// the input that comes from it, the audio device and the system's message box.
//
// Two implementations: SDL2 (a real window) and headless (no window; scripted input, a
// fake clock, presents recorded, a null mixer). The game picks SDL when a display is
// there and headless otherwise, or when asked to ("-headless", KV_HEADLESS=1).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What the window reports, already in the game's terms: Windows virtual-key codes and
// single cp1252 characters.
enum class WindowEventKind {
  mouse_move,     // x, y in client pixels
  left_down,
  left_up,
  right_down,
  right_up,
  key_down,       // code: the virtual-key code
  char_input,     // code: one cp1252 character
  close_request,  // the close box
  quit,           // the session ends (signal, logout); code: the exit code
  activate,
  deactivate,
  paint,          // the window lost its picture and wants it again
};

struct WindowEvent {
  WindowEventKind kind = WindowEventKind::mouse_move;
  int x = 0;
  int y = 0;
  int code = 0;
  bool shift = false;  // key_down: a Shift key was held
};

// Mixes the playing sounds; called by the audio device, on its own thread under SDL.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Fills frames stereo frames of signed 16-bit samples (out may be null: advance only).
  virtual void mix(int16_t* out, int frames) = 0;
};

// An open audio device feeding from one source. Destroying it stops the feeding.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual int rate() const = 0;
  // Brings the source up to the present where nothing feeds it on its own (headless).
  virtual void update() {}
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* name() const = 0;
  virtual bool headless() const = 0;

  // Readies the video system; false (with `error`) when there is no display to use.
  virtual bool init_video(std::string* error) = 0;
  // Opens the window, or changes the mode of the open one; client area width x height.
  // On failure `error` says what failed.
  virtual bool open_window(int width, int height, bool full_screen, const char* title,
                           std::string* error) = 0;
  virtual void close_window() = 0;
  // The open window's caption (cp1252); nothing without a window.
  virtual void set_title(const char* title) = 0;
  // The desktop's size in pixels (-1, -1 when unknown).
  virtual void desktop_size(int* width, int* height) = 0;
  // Shows the inclusive rectangle of the buffer (pitch in pixels, 5-5-5).
  virtual void present(const uint16_t* pixels, int width, int height, int x0, int y0, int x1,
                       int y1) = 0;
  virtual bool poll_event(WindowEvent* event) = 0;
  // Returns a polled event to the front of the queue: the next poll gives it again.
  virtual void put_back(const WindowEvent& event) = 0;
  // Sleeps until an event waits or timeout_ms have passed (headless: returns at once).
  virtual void wait_event(uint32_t timeout_ms) = 0;

  // Cursor shapes as window.h numbers them.
  virtual void set_cursor(int shape) = 0;
  // The shape the system shows now, -1 when it is none of ours.
  virtual int shown_cursor() = 0;

  // The system's box (texts in cp1252). With `quit` it offers a second button and
  // answers true when that was chosen.
  virtual bool system_message_box(const char* caption, const char* text, bool quit) = 0;

  // Opens an audio device that pulls from `source`; null (with `error`) when it cannot.
  virtual std::unique_ptr<AudioOutput> open_audio(AudioSource* source, std::string* error) = 0;

  // Hands a file (system path) to the desktop's viewer for its kind, as opening it in
  // the file manager would; true when the viewer was started.
  virtual bool open_document(const char* path) = 0;
};

enum class BackendKind { automatic, sdl, headless };

// The backend in use; chosen on first use (see select_backend).
Backend& backend();
// automatic: headless for "-headless" on the command line, KV_HEADLESS=1, or no
// DISPLAY/WAYLAND_DISPLAY; SDL otherwise (and headless after all if its video fails).
void select_backend(BackendKind kind);
// In a forked child: lets go of the backend without closing it (the window and the sound
// device are the parent's) and goes on headless.
void leave_backend_to_parent();
// Whether the choice was automatic, so that a failing SDL window may fall back.
bool backend_choice_automatic();
// Whether the automatic choice is headless because no display is set (neither
// "-headless" nor KV_HEADLESS asked for it).
bool backend_without_display();
// Installs the backend's system message box with set_system_message_box.
void install_system_message_box();

std::unique_ptr<Backend> make_sdl_backend();
std::unique_ptr<Backend> make_headless_backend();

// Edges of the cp1252 game: SDL keys to virtual keys, UTF-8 to and from cp1252.
// 0 for a key the game does not read.
int virtual_key_from_sdl(int32_t sdl_keycode);
// The control character Windows sends with the key (8, 9, 13, 27), or 0.
int control_char_for_key(int virtual_key);
// Characters with no cp1252 form are dropped.
std::string utf8_to_cp1252(const char* utf8);
std::string cp1252_to_utf8(const char* cp1252);

// ---- The headless backend's script and record (valid while it is the backend) ----

struct PresentRecord {
  int x0, y0, x1, y1;
};

namespace headless {
// Scripted input, delivered by later pump_messages calls in order.
void push_event(const WindowEvent& event);
void mouse_move(int x, int y);
void left_click(int x, int y);   // down and up
void right_click(int x, int y);  // down and up
// Through the key table, with its control character; shift: with a Shift key held.
void key(int32_t sdl_keycode, bool shift = false);
void text(const char* utf8);     // through the UTF-8 to cp1252 conversion
void close_box();
std::size_t pending_events();

// The fake clock that get_time_ms reads while the headless backend is in use.
void set_clock(uint32_t ms);
void advance_clock(uint32_t ms);
uint32_t clock();
// Whether the next audio device opens (a test of a machine without sound says no).
void set_audio_available(bool available);

const std::vector<PresentRecord>& presents();
void clear_presents();
// The window's picture as built by the presents (800 x 600 once opened).
const std::vector<uint16_t>& window_pixels();
bool window_open();
bool window_full_screen();
int window_width();
int window_height();
const std::string& window_title();
// Every system message box shown, caption and text.
const std::vector<std::pair<std::string, std::string>>& message_boxes();
// Every file handed to open_document, in order.
const std::vector<std::string>& opened_documents();
}  // namespace headless
