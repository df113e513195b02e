/*
 * Turns a detected failure into one line of text and carries it to a box, a list, a handler or
 * stderr. A report first fills the shared error_line; a standing FailureLog then takes it, and
 * otherwise it is worded by its kind and given to message_box, which picks the destination from
 * the current sink and the installed hooks. All of this state is global to the process and has no
 * lock, so a text that must outlast the next report has to be copied.
 */
#include "platform/failure.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/program_hooks.h"

char error_line[ERROR_LINE_SIZE];
char message_text[MESSAGE_TEXT_SIZE];
char message_caption[MESSAGE_CAPTION_SIZE];
char scratch_text[SCRATCH_TEXT_SIZE];

namespace {

MessageBoxSink g_sink = MessageBoxSink::interactive;
std::vector<RecordedMessageBox> g_recorded;
std::function<void(const char*, const char*)> g_fail_handler;
MessageBoxHook g_system_box = nullptr;
MessageBoxHook g_game_box = nullptr;
int* g_left_button = nullptr;
// The innermost standing FailureLog, or null when failures go to message_box.
FailureLog* g_failure_log = nullptr;

// A row is picked by the numeric value of FailureKind, so the rows must keep the enum's order:
// disk_space is 3 and takes the fourth row. A null text marks the plain kind, and the %s in the
// others takes the error line.
struct Worded {
  const char* caption;
  const char* text;
};

// ldb-templates
const Worded kWorded[] = {
    {"Error", nullptr},
    {"Memory Allocation Error",
     "Unable to allocate requested memory.\nDebug Info: <%s - File debug info>\nThis is caused by "
     "a lack of system memory, you can increase the amount of memory available by freeing up more "
     "diskspace (for virtual memory), closing other active programs or upgrading your hardware."},
    {"Disk I/O Error",
     "Unable to access data from disk.\nDebug Info: <%s - File debug info>\nUnable to access "
     "required data from disk, this could be caused by the file containing the data being locked "
     "or corrupted."},
    {"Disk Space Error",
     "Unable to write data to disk.\nDebug Info: <%s - File debug info>\nKickvale has been unable "
     "to write data to disk, reasons for this could be (1) lack of disk-space, (2) file locked by "
     "system, (3) bad sectors on disk being written to."},
    {"Error Opening Data file",
     "Unable to write data to disk.\nDebug Info: <%s - File debug info>\nKickvale has been unable "
     "to write data to disk, reasons for this could be (1) lack of disk-space, (2) file locked by "
     "system (either in use or read only), (3) bad sectors on disk being written to."},
    {"Load Game Error",
     "The save game is corrupted and cannot be loaded.\nDebug Info: <%s - File debug "
     "info>\nThis is usually caused either by errors during saving or bad sectors on the "
     "hard-disk."},
    {"Save Game Error",
     "Unable to Save Game.\nDebug Info: <%s - File debug info>\nPlease ensure that you have "
     "adequate harddisk space and no data files in the Kickvale directory are in use by another "
     "application (such as a save game editor)."},
    {"Network Error",
     "Unable to send data.\nDebug Info: <%s - File debug info>\nThe Server PC is has probably quit "
     "the game"},
};

}  // namespace

const char* get_version_string() { return "3.89 SDL"; }

// With "utils", 6846 and "a.dat" the line is "v3.89 SDL utils.cpp 6846 (a.dat)". A longer result
// is cut to 499 characters. The description must not point into error_line, which is being written
// while it is read.
const char* make_error_line(const char* source, int line, const char* description) {
  // An empty description would show as "()": the line stands alone instead.
  if (description && *description)
    std::snprintf(error_line, sizeof error_line, "v%s %s.%s %d (%s)", get_version_string(), source,
                  "cpp", line, description);
  else
    std::snprintf(error_line, sizeof error_line, "v%s %s.%s %d", get_version_string(), source,
                  "cpp", line);
  return error_line;
}

void message_box(const char* caption, const char* text, bool quit) {
  // The sinks build std::string from these pointers or print them with %s, and neither accepts
  // null.
  if (!caption) caption = "";
  if (!text) text = "";
  switch (g_sink) {
    case MessageBoxSink::record:
      g_recorded.push_back({caption, text});
      return;
    case MessageBoxSink::fail:
      // Recorded before the handler runs, so the entry is there even if the handler does not
      // return normally.
      g_recorded.push_back({caption, text});
      if (g_fail_handler) g_fail_handler(caption, text);
      return;
    case MessageBoxSink::log:
      std::fprintf(stderr, "[%s] %s\n", caption, text);
      return;
    case MessageBoxSink::interactive:
      break;
  }
  // An initialised program without a game hook still falls through to the system box, and stderr
  // is the last resort.
  if (program_initialised() && g_game_box) {
    g_game_box(caption, text, quit);
  } else if (g_system_box) {
    g_system_box(caption, text, quit);
  } else {
    std::fprintf(stderr, "[%s] %s\n", caption, text);
  }
}

// Logs nest as a stack through outer_, so they must be destroyed in reverse order of construction.
// The heading pointer is kept, not copied, and must outlive the log.
FailureLog::FailureLog(const char* heading) : heading_(heading ? heading : ""), outer_(g_failure_log) {
  g_failure_log = this;
}
FailureLog::~FailureLog() { g_failure_log = outer_; }

void report_failure(const char* source, int line, const char* description, FailureKind kind) {
  make_error_line(source, line, description);
  if (g_failure_log) {
    // The count is tested before it goes up, so the first failure alone is kept. first_line_ takes
    // a copy because the next report overwrites error_line.
    if (g_failure_log->count_++ == 0) {
      g_failure_log->first_line_ = error_line;
      g_failure_log->first_kind_ = kind;
    }
    std::fprintf(stderr, "%s: %s\n", g_failure_log->heading_, error_line);
    return;
  }
  const Worded& w = kWorded[static_cast<int>(kind)];
  if (!w.text) {
    message_box("Error", error_line);
  } else {
    program_format_message(message_caption, sizeof message_caption, w.caption, nullptr);
    program_format_message(message_text, sizeof message_text, w.text, error_line);
    message_box(message_caption, message_text);
  }
  if (g_left_button) *g_left_button = 0;
}

void report_failure_text(const char* caption, const char* text) {
  if (g_failure_log) {
    // No kind comes with a finished text, so first_kind_ stays at plain when this is the first
    // failure.
    if (g_failure_log->count_++ == 0) g_failure_log->first_line_ = text ? text : "";
    std::fprintf(stderr, "%s: %s\n", g_failure_log->heading_, text ? text : "");
    return;
  }
  message_box(caption, text);
  if (g_left_button) *g_left_button = 0;
}

void fatal_failure(const char* source, int line, const char* description, FailureKind kind) {
  // Reported before the shutdown, while the game's own box can still be used. Under a standing log
  // nothing is shown, but the process ends all the same. std::exit does not destroy the callers'
  // local objects.
  report_failure(source, line, description, kind);
  program_shutdown();
  std::exit(-1);
}

void set_message_box_sink(MessageBoxSink sink) { g_sink = sink; }
MessageBoxSink message_box_sink() { return g_sink; }
std::vector<RecordedMessageBox>& recorded_message_boxes() { return g_recorded; }
void set_message_box_fail_handler(std::function<void(const char*, const char*)> handler) {
  g_fail_handler = std::move(handler);
}
void set_system_message_box(MessageBoxHook hook) { g_system_box = hook; }
void set_game_message_box(MessageBoxHook hook) { g_game_box = hook; }
// The pointer is kept and written through after later boxes, so the latch must outlive its use
// here; null turns the clearing off.
void set_left_button_latch(int* latch) { g_left_button = latch; }
