// The SDL2 window: a streaming 5-5-5 texture fed from the back buffer, scaled to the
// desktop in full screen (logical size 800 x 600), 1:1 and centred when windowed.
#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>

#include "platform/backend.h"
#include "platform/process.h"

namespace {

// The sound libraries under SDL write their own complaints to stderr while they look for a
// device; the game says in one line what failed, so they are kept quiet meanwhile.
class QuietStderr {
 public:
  QuietStderr() {
    // Text still buffered goes out before the switch; otherwise it would end in /dev/null. The
    // redirection holds for the whole process, other threads included.
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    // Done only if the old stderr could be kept, because without a copy there would be no way
    // back.
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  // A copy would restore and close the same descriptor a second time.
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// SDL's own helpers (the message bus among them) go with the last subsystem.
void quit_subsystem(Uint32 which) {
  SDL_QuitSubSystem(which);
  // SDL counts the users of each subsystem, so closing the audio leaves a running video system
  // alone; SDL_Quit follows when nothing is left.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// Owns the device and one start of the audio subsystem, both given up in the destructor. The
// device goes first, while its subsystem is still running.
class SdlAudio : public AudioOutput {
 public:
  SdlAudio(SDL_AudioDeviceID device, int rate) : device_(device), rate_(rate) {}
  ~SdlAudio() override {
    SDL_CloseAudioDevice(device_);  // waits for the callback to return
    quit_subsystem(SDL_INIT_AUDIO);
  }
  int rate() const override { return rate_; }

  static void callback(void* user, Uint8* stream, int len) {
    // SDL counts in bytes, and a stereo frame of 16-bit samples takes 4: a request of 4096 bytes
    // is 1024 frames. This runs on SDL's audio thread, so whatever mix shares with the game needs
    // its own locking.
    static_cast<AudioSource*>(user)->mix(reinterpret_cast<int16_t*>(stream), len / 4);
  }

 private:
  SDL_AudioDeviceID device_;
  int rate_;
};

class SdlBackend : public Backend {
 public:
  ~SdlBackend() override {
    // The window and what hangs on it have to go before the video system that made them.
    close_window();
    if (video_) quit_subsystem(SDL_INIT_VIDEO);
  }
  const char* name() const override { return "SDL"; }
  bool headless() const override { return false; }

  bool init_video(std::string* error) override {
    // Makes repeated calls harmless: the subsystem is started once and released once.
    if (video_) return true;
    // The close box is the game's to answer; it must not become a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Read by SDL when a texture is created, so it has to be set before open_window makes one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      if (error) *error = std::string("the video system could not be started (") + SDL_GetError() + ")";
      return false;
    }
    // SDL falls back to a driver without any screen; that is no display to us unless
    // somebody asked for it by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER=dummy the dummy driver is accepted; the same driver picked by SDL
    // itself is refused.
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(asked && SDL_strcasecmp(asked, driver) == 0)) {
      // Undoes the start made above. video_ is still false, so the destructor will not release it
      // again and a later call may try anew.
      quit_subsystem(SDL_INIT_VIDEO);
      if (error) *error = "no display could be reached";
      return false;
    }
    video_ = true;
    return true;
  }

  bool open_window(int width, int height, bool full_screen, const char* title,
                   std::string* error) override {
    if (!init_video(error)) return false;
    // The first call builds everything; later ones change the mode of the same window. A failure
    // on either path goes through fail, which closes the window and all that belongs to it.
    if (!window_) {
      const std::string utf8 = cp1252_to_utf8(title);
      // Hidden until the texture is ready, so that no empty window shows meanwhile.
      Uint32 flags = SDL_WINDOW_HIDDEN | (full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      window_ = SDL_CreateWindow(utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                 height, flags);
      if (!window_) return fail(error, "the window could not be created");
      renderer_ = SDL_CreateRenderer(window_, -1, 0);
      // The software renderer is the second try when SDL finds no other that works.
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      if (!renderer_) return fail(error, "no renderer for the window");
      // The places in the array are the shape numbers that set_cursor takes. A cursor that could
      // not be made stays null and is skipped there.
      cursors_[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
      cursors_[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
      cursors_[2] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
      // Kept so that close_window can make it current again before it frees the three above.
      system_cursor_ = SDL_GetCursor();
      // Typed characters arrive as SDL_TEXTINPUT, which SDL sends while text input is on.
      SDL_StartTextInput();
    } else {
      SDL_SetWindowFullscreen(window_, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      // In full screen the window has the desktop's size, and the logical size set below does the
      // scaling; size and position matter for a windowed game.
      if (!full_screen) {
        SDL_SetWindowSize(window_, width, height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      }
    }
    SDL_RenderSetLogicalSize(renderer_, width, height);
    // A mode change at the same size keeps the texture and its picture. After close_window the
    // null texture forces a new one, even though width_ and height_ keep their old values.
    if (!texture_ || width != width_ || height != height_) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB555, SDL_TEXTUREACCESS_STREAMING,
                                   width, height);
      if (!texture_) return fail(error, "no 16-bit texture for the screen");
      width_ = width;
      height_ = height;
    }
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    return true;
  }

  // Also serves fail and the destructor, so it has to cope with a half-built window and with being
  // called twice: each pointer is tested and then cleared. The texture goes before its renderer,
  // which would free it too, and the renderer before its window. Waiting events are dropped with
  // the window they belong to.
  void close_window() override {
    if (system_cursor_) SDL_SetCursor(system_cursor_);
    system_cursor_ = nullptr;
    for (SDL_Cursor*& c : cursors_) {
      if (c) SDL_FreeCursor(c);
      c = nullptr;
    }
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    queue_.clear();
  }

  void set_title(const char* title) override {
    if (window_) SDL_SetWindowTitle(window_, cp1252_to_utf8(title).c_str());
  }

  void desktop_size(int* width, int* height) override {
    SDL_DisplayMode mode;
    if (video_ && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
      *width = mode.w;
      *height = mode.h;
    } else {
      *width = *height = -1;
    }
  }

  void present(const uint16_t* pixels, int width, int height, int x0, int y0, int x1,
               int y1) override {
    // A buffer of another size than the texture is ignored, as its rows would not match.
    if (!texture_ || width != width_ || height != height_) return;
    SDL_Rect r{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    // The pointer has to name the first pixel of the rectangle, and the pitch is in bytes. For a
    // width of 800 and the corner (5, 3) that is pixel 2405 and a pitch of 1600.
    SDL_UpdateTexture(texture_, &r, pixels + static_cast<std::size_t>(y0) * width + x0, width * 2);
    // Only the rectangle is uploaded, but the whole picture is drawn: after SDL_RenderPresent the
    // old contents of the render target cannot be relied on.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  bool poll_event(WindowEvent* event) override {
    // One SDL event may give no entry or several, so SDL is asked until the queue holds something.
    // SDL is left alone while entries wait, which keeps an event from put_back in front.
    SDL_Event e;
    while (queue_.empty() && SDL_PollEvent(&e)) translate(e);
    if (queue_.empty()) return false;
    *event = queue_.front();
    queue_.pop_front();
    return true;
  }

  void put_back(const WindowEvent& event) override { queue_.push_front(event); }
  void wait_event(uint32_t timeout_ms) override {
    // Events already translated are unknown to SDL, which would sleep although input is waiting.
    if (!queue_.empty() || !video_) return;
    // The null pointer leaves the event in SDL's queue for poll_event. The limit keeps a large
    // timeout from turning negative in the cast.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<uint32_t>(timeout_ms, INT32_MAX)));
  }

  void set_cursor(int shape) override {
    // An unknown shape, or one whose cursor could not be made, leaves the current cursor in place.
    if (shape >= 0 && shape < 3 && cursors_[shape]) SDL_SetCursor(cursors_[shape]);
  }
  int shown_cursor() override {
    SDL_Cursor* c = SDL_GetCursor();
    for (int i = 0; i < 3; ++i)
      if (c && c == cursors_[i]) return i;
    return -1;
  }

  bool system_message_box(const char* caption, const char* text, bool quit) override {
    const std::string c = cp1252_to_utf8(caption);
    const std::string t = cp1252_to_utf8(text);
    // The system's box comes up when the game's own cannot, often with no display to
    // show it on: the terminal gets the failure too.
    std::fprintf(stderr, "[%s] %s\n", c.c_str(), t.c_str());
    if (!quit) {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, c.c_str(), t.c_str(), window_);
      return false;
    }
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, "Ok"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "Quit"},
    };
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_ERROR, window_, c.c_str(), t.c_str(), 2, buttons,
                                  nullptr};
    // The answer is compared with the number of the Quit button, so closing the box without a
    // button does not quit.
    int chosen = 0;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) return false;
    return chosen == 1;
  }

  std::unique_ptr<AudioOutput> open_audio(AudioSource* source, std::string* error) override {
    // Lives until the function returns, so it covers the failing paths and their clean-up as well.
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (error) *error = std::string("the audio system could not be started (") + SDL_GetError() + ")";
      return nullptr;
    }
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = SdlAudio::callback;
    // Handed over as a bare pointer: the source has to outlive the returned AudioOutput, whose
    // destructor ends the calls.
    want.userdata = source;
    // Rate, format and channels are ours; SDL converts for the device.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
      // The text is taken before the subsystem is closed, which may change SDL's last error.
      if (error) *error = std::string("no audio device could be opened (") + SDL_GetError() + ")";
      quit_subsystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    // SDL opens devices paused. From here the callback may run, even before the SdlAudio below
    // exists; it needs nothing but the source.
    SDL_PauseAudioDevice(device, 0);
    return std::make_unique<SdlAudio>(device, have.freq);
  }

  bool open_document(const char* path) override {
    if (!path || !*path) return false;
    return start_program("xdg-open", {"xdg-open", path}) == 1;
  }

 private:
  bool fail(std::string* error, const char* what) {
    // Composed before close_window, whose SDL calls may replace the error text.
    if (error) *error = std::string(what) + " (" + SDL_GetError() + ")";
    close_window();
    return false;
  }

  void push(WindowEventKind kind, int x = 0, int y = 0, int code = 0, bool shift = false) {
    queue_.push_back({kind, x, y, code, shift});
  }

  // Positions can fall outside the picture, for instance on the bars beside it in full screen. The
  // game gets the nearest pixel within it: with a width of 800, x = 805 becomes 799.
  void clamp(int* x, int* y) const {
    if (*x < 0) *x = 0;
    if (*y < 0) *y = 0;
    if (*x >= width_) *x = width_ - 1;
    if (*y >= height_) *y = height_ - 1;
  }

  void translate(const SDL_Event& e) {
    switch (e.type) {
      case SDL_MOUSEMOTION: {
        int x = e.motion.x, y = e.motion.y;
        clamp(&x, &y);
        push(WindowEventKind::mouse_move, x, y);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      // Buttons other than left and right leave no event.
      case SDL_MOUSEBUTTONUP: {
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        int x = e.button.x, y = e.button.y;
        clamp(&x, &y);
        if (e.button.button == SDL_BUTTON_LEFT)
          push(down ? WindowEventKind::left_down : WindowEventKind::left_up, x, y);
        else if (e.button.button == SDL_BUTTON_RIGHT)
          push(down ? WindowEventKind::right_down : WindowEventKind::right_up, x, y);
        break;
      }
      case SDL_KEYDOWN: {
        const int vk = virtual_key_from_sdl(e.key.keysym.sym);
        if (!vk) break;
        push(WindowEventKind::key_down, 0, 0, vk, (e.key.keysym.mod & KMOD_SHIFT) != 0);
        // SDL sends no text input for keys such as Return or Backspace, so their character is
        // added here, directly behind the key_down.
        if (int c = control_char_for_key(vk)) push(WindowEventKind::char_input, 0, 0, c);
        break;
      }
      case SDL_TEXTINPUT:
        // One text event can carry several characters; each becomes an entry of its own, with
        // codes above 127 kept positive by the cast.
        for (char c : utf8_to_cp1252(e.text.text))
          push(WindowEventKind::char_input, 0, 0, static_cast<unsigned char>(c));
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            push(WindowEventKind::close_request);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            push(WindowEventKind::activate);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            push(WindowEventKind::deactivate);
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            push(WindowEventKind::paint);
            break;
          default:
            break;
        }
        break;
      // Comes for a signal or the end of the session. The close box arrives as
      // SDL_WINDOWEVENT_CLOSE above and remains a request.
      case SDL_QUIT:
        push(WindowEventKind::quit, 0, 0, 0);
        break;
      default:
        break;
    }
  }

  // True while this object holds a start of the video subsystem that the destructor has to
  // release.
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Cursor* cursors_[3] = {};
  SDL_Cursor* system_cursor_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  // Translated events not yet fetched, oldest first.
  std::deque<WindowEvent> queue_;
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend() { return std::make_unique<SdlBackend>(); }
