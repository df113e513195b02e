/*
 * Plays a parsed script into the main loop, one step at a time: before_pass puts the events of the
 * current step at the front of the backend's queue, where the same pass picks them up like a
 * user's input. The current index, the pass count of the step and the pressed state carry the work
 * from one pass to the next. after_pass writes a picture when a different page has been drawn. A
 * run ends with a close request, sent after the last step, by a close step or by a failure.
 */
#include "updater/script.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/backend.h"
#include "platform/png_file.h"
#include "updater/updater_app.h"

namespace {

// Passes a wait may take: far more than the install's steps.
constexpr int kWaitPasses = 5000;

bool number(const std::string& word, int* out) {
  char* end = nullptr;
  const long v = std::strtol(word.c_str(), &end, 10);
  // An empty word gives 0 with end on the terminator, so it needs its own test, while "12x" is
  // caught by *end. A value too long for strtol comes back as its limit and fails the range.
  if (word.empty() || *end || v < -100000 || v > 100000) return false;
  *out = static_cast<int>(v);
  return true;
}

int named_key(const std::string& name) {
  if (name == "return") return 13;
  if (name == "escape") return 27;
  if (name == "backspace") return 8;
  if (name == "tab") return 9;
  return 0;
}

void push(WindowEventKind kind, int x = 0, int y = 0, int code = 0) {
  backend().put_back({kind, x, y, code});
}

}  // namespace

// Empty pieces are skipped, so "slot 1;;page 2;" gives two steps, and null text gives none. Words
// are split at blanks, so the text of a type step can hold neither a blank nor a semicolon.
bool UPDATER_SCRIPT::parse(const char* text, std::string* error) {
  steps_.clear();
  std::stringstream all(text ? text : "");
  std::string piece;
  while (std::getline(all, piece, ';')) {
    std::stringstream words(piece);
    Step step;
    if (!(words >> step.verb)) continue;
    for (std::string w; words >> w;) step.words.push_back(w);
    int n = 0;
    const std::size_t count = step.words.size();
    bool ok = false;
    if (step.verb == "slot" || step.verb == "page")
      ok = count == 1 && number(step.words[0], &n);
    else if (step.verb == "click")
      ok = count == 2 && number(step.words[0], &n) && number(step.words[1], &n);
    else if (step.verb == "key")
      ok = count == 1 && named_key(step.words[0]) != 0;
    else if (step.verb == "type" || step.verb == "shot")
      ok = count == 1;
    else if (step.verb == "clear" || step.verb == "close")
      ok = count == 0;
    if (!ok) {
      if (error) *error = "bad script step \"" + piece + "\"";
      return false;
    }
    steps_.push_back(std::move(step));
  }
  return true;
}

void UPDATER_SCRIPT::fail(const std::string& why) {
  // The first reason is kept. With closed_ set, before_pass returns at once from then on, so no
  // further step is taken.
  if (!failed_) failure_ = why;
  failed_ = true;
  closed_ = true;
  push(WindowEventKind::close_request);
}

std::string UPDATER_SCRIPT::shot_path(const std::string& suffix) const {
  std::string base = screenshot_;
  // "shots/run.png" with the suffix "page3" becomes "shots/run_page3.png".
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".png") == 0) base.resize(base.size() - 4);
  return base + "_" + suffix + ".png";
}

bool UPDATER_SCRIPT::write_shot(UPDATER_APP& app, const std::string& suffix) {
  if (screenshot_.empty() || !app.pixels()) return true;
  const std::string path = shot_path(suffix);
  if (write_png_16(path.c_str(), app.pixels(), app.stride() / 2, app.width(), app.height(), 0x7C00, 0x03E0,
                   0x001F))
    return true;
  std::fprintf(stderr, "updater: cannot write %s\n", path.c_str());
  return false;
}

// Events go to the front of the queue in reverse, so that they come out in order ahead
// of anything the window has queued.
void UPDATER_SCRIPT::before_pass(UPDATER_APP& app) {
  if (closed_ || failed_) return;
  if (current_ >= steps_.size()) {
    // One more pass first, so that what the last step brought is drawn and shot.
    if (phase_++ == 0) return;
    closed_ = true;
    push(WindowEventKind::close_request);
    return;
  }
  const Step& step = steps_[current_];
  bool done = true;
  if (step.verb == "slot" || step.verb == "click") {
    if (!pressing_) {
      if (step.verb == "slot") {
        // The page may not be drawn yet: its button is waited for.
        int n = 0;
        number(step.words[0], &n);
        const BUTTON* b = n >= 0 && n < UPDATER_SLOTS ? app.buttons[n] : nullptr;
        if (!b) {
          // parse checks only that the slot is a number, so one outside the array also waits here
          // and fails after 5000 passes.
          if (phase_ >= kWaitPasses) {
            fail("no button in slot " + step.words[0] + " on page " + std::to_string(app.page));
            return;
          }
          ++phase_;
          return;
        }
        pointer_x_ = b->x + b->w / 2;
        pointer_y_ = b->y + b->h / 2;
      } else {
        number(step.words[0], &pointer_x_);
        number(step.words[1], &pointer_y_);
      }
      // The move is put back last and so comes out first, ahead of the press. The release waits
      // for the next pass and uses the stored point, so it lands there even if the press has
      // changed the page.
      push(WindowEventKind::left_down, pointer_x_, pointer_y_);
      push(WindowEventKind::mouse_move, pointer_x_, pointer_y_);
      pressing_ = true;
      done = false;
    } else {
      push(WindowEventKind::left_up, pointer_x_, pointer_y_);
      pressing_ = false;
    }
  } else if (step.verb == "key") {
    const int vk = named_key(step.words[0]);
    push(WindowEventKind::char_input, 0, 0, control_char_for_key(vk));
    push(WindowEventKind::key_down, 0, 0, vk);
  } else if (step.verb == "type") {
    const std::string& t = step.words[0];
    if (phase_ < static_cast<int>(t.size()))
      push(WindowEventKind::char_input, 0, 0, static_cast<unsigned char>(t[phase_]));
    done = phase_ + 1 >= static_cast<int>(t.size());
  } else if (step.verb == "clear") {
    if (app.install_folder[0]) {
      push(WindowEventKind::char_input, 0, 0, 8);
      push(WindowEventKind::key_down, 0, 0, 8);
      done = false;
    }
  } else if (step.verb == "page") {
    int n = 0;
    number(step.words[0], &n);
    // page is set before the drawing follows, so both are compared; otherwise the next step could
    // meet the buttons of the page before.
    done = app.page == n && app.drawn_page == n;
    if (!done && phase_ >= kWaitPasses) {
      fail("page " + step.words[0] + " never came (page " + std::to_string(app.page) + ")");
      return;
    }
  } else if (step.verb == "shot") {
    write_shot(app, step.words[0]);
  } else if (step.verb == "close") {
    closed_ = true;
    push(WindowEventKind::close_request);
  }
  if (done) {
    ++current_;
    phase_ = 0;
  } else {
    ++phase_;
  }
}

void UPDATER_SCRIPT::after_pass(UPDATER_APP& app) {
  if (app.drawn_page >= 0 && app.drawn_page != shot_page_) {
    shot_page_ = app.drawn_page;
    write_shot(app, "page" + std::to_string(shot_page_));
  }
}
