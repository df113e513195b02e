// Failure lines and the message box: the one road every failure takes to the user.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// "3.89 SDL": the first value of every error line.
const char* get_version_string();

// Shared buffers of all failure sites; a later failure overwrites an earlier one.
constexpr std::size_t ERROR_LINE_SIZE = 500;
constexpr std::size_t MESSAGE_TEXT_SIZE = 2000;
constexpr std::size_t MESSAGE_CAPTION_SIZE = 200;
extern char error_line[ERROR_LINE_SIZE];
extern char message_text[MESSAGE_TEXT_SIZE];
extern char message_caption[MESSAGE_CAPTION_SIZE];

// Writes "v<version> <base>.<ext> <line>" (and " (<description>)" when one is given)
// into error_line and returns it. `source` is the base name of the detecting source
// file; the extension is that of our sources.
const char* make_error_line(const char* source, int line, const char* description = nullptr);

// Shows caption and text and returns once the user has dismissed them. `quit` offers
// a second button that ends the program.
void message_box(const char* caption, const char* text, bool quit = false);

// The worded failures, each a caption with a text whose placeholder takes the error line.
enum class FailureKind {
  plain,           // "Error" with the bare error line
  memory,          // "Memory Allocation Error"
  disk_io,         // "Disk I/O Error"
  disk_space,      // "Disk Space Error"
  opening_data,    // "Error Opening Data file"
  load_game,       // "Load Game Error"
  save_game,       // "Save Game Error"
  network,         // "Network Error"
};

// The failure convention: error line, then the box (plain or worded), then the
// left-button latch is cleared so the click that closed the box is not taken as input.
void report_failure(const char* source, int line, const char* description = nullptr,
                    FailureKind kind = FailureKind::plain);

// A failure told in the caller's own finished words: the box (or the log while one
// stands), then the latch is cleared, as for every failure.
void report_failure_text(const char* caption, const char* text);

// As report_failure, then the game is shut down and the process ends with -1.
[[noreturn]] void fatal_failure(const char* source, int line, const char* description = nullptr,
                                FailureKind kind = FailureKind::plain);

// While one stands, every failure reported is written to the log under its heading
// instead of being shown, and counted. The host carries out a remote machine's messages
// under one: a box there would wait for a local click and serve nobody.
class FailureLog {
 public:
  explicit FailureLog(const char* heading);
  ~FailureLog();
  FailureLog(const FailureLog&) = delete;
  FailureLog& operator=(const FailureLog&) = delete;
  int count() const { return count_; }
  // The first failure taken: its error line and its kind.
  const std::string& first_line() const { return first_line_; }
  FailureKind first_kind() const { return first_kind_; }

 private:
  friend void report_failure(const char*, int, const char*, FailureKind);
  friend void report_failure_text(const char*, const char*);
  const char* heading_;
  int count_ = 0;
  std::string first_line_;
  FailureKind first_kind_ = FailureKind::plain;
  FailureLog* outer_;
};

// Where message boxes go. Tests and headless runs never block on a box.
enum class MessageBoxSink {
  interactive,  // the real box: the game's own once initialised, else the system's
  log,          // printed to stderr; the default answer is taken
  record,       // kept in recorded_message_boxes() for a test to inspect
  fail,         // the installed fail handler is called (a test fails)
};
void set_message_box_sink(MessageBoxSink sink);
MessageBoxSink message_box_sink();

struct RecordedMessageBox {
  std::string caption;
  std::string text;
};
std::vector<RecordedMessageBox>& recorded_message_boxes();
void set_message_box_fail_handler(std::function<void(const char* caption, const char* text)> handler);

// The interactive forms: the system's box before the game is initialised (or when no
// graphics are open), the game's drawn box afterwards. Installed by the layers that
// can show them; without them the text goes to stderr.
using MessageBoxHook = void (*)(const char* caption, const char* text, bool quit);
void set_system_message_box(MessageBoxHook hook);
void set_game_message_box(MessageBoxHook hook);

// Cleared after every failure box; the window layer points it at its input latch.
void set_left_button_latch(int* latch);

// The shared scratch text for diagnostics that are not shown.
constexpr std::size_t SCRATCH_TEXT_SIZE = 1000;
extern char scratch_text[SCRATCH_TEXT_SIZE];
