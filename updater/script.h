// A run's script: the input of a headless run (or of a window, for a demonstration),
// one step at a time over the passes of the main loop, and screenshots of the pages.
//
// Steps, separated by ";":
//   slot N        press and release the left button in the middle of slot N's button
//                 (waiting for the page to have one)
//   click X Y     the same at a point
//   key NAME      return, escape, backspace or tab
//   type TEXT     the characters of TEXT, one a pass
//   clear         Backspace until the folder of page 8 is empty
//   page N        wait until page N is shown (a run whose wait does not end fails)
//   shot NAME     write the buffer as <screenshot>_NAME.png
//   close         the window's close box
// When the steps are done the window is closed.
#pragma once
#include <string>
#include <vector>

class UPDATER_APP;

class UPDATER_SCRIPT {
 public:
  // False, with the reason, for a step that is not understood.
  bool parse(const char* text, std::string* error);
  // With a base name ("shots/run.png"), each page is written as <base>_page<N>.png when
  // it is first shown, and "shot" steps as <base>_<name>.png.
  void set_screenshot(const std::string& base) { screenshot_ = base; }

  // Before the events are pumped: the events of the current step.
  void before_pass(UPDATER_APP& app);
  // After the application's pass: waits and screenshots.
  void after_pass(UPDATER_APP& app);
  // Whether every step has been taken.
  bool done() const { return current_ >= steps_.size(); }
  bool failed() const { return failed_; }
  const std::string& failure() const { return failure_; }

 private:
  struct Step {
    std::string verb;
    std::vector<std::string> words;
  };
  void fail(const std::string& why);
  bool write_shot(UPDATER_APP& app, const std::string& suffix);
  std::string shot_path(const std::string& suffix) const;

  std::vector<Step> steps_;
  std::size_t current_ = 0;
  int phase_ = 0;        // passes spent on the current step
  int pointer_x_ = 0, pointer_y_ = 0;
  bool pressing_ = false;
  bool closed_ = false;
  bool failed_ = false;
  std::string failure_;
  std::string screenshot_;
  int shot_page_ = -1;
};
