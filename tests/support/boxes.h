// Message boxes in tests: by default any box fails the test; a BoxRecorder in scope
// collects them instead so a test can check what was shown.
#pragma once
#include <string>
#include <vector>

#include "platform/failure.h"

class BoxRecorder {
 public:
  BoxRecorder() : previous_(message_box_sink()) {
    recorded_message_boxes().clear();
    set_message_box_sink(MessageBoxSink::record);
  }
  ~BoxRecorder() {
    recorded_message_boxes().clear();
    set_message_box_sink(previous_);
  }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  const std::vector<RecordedMessageBox>& boxes() const { return recorded_message_boxes(); }
  std::size_t count() const { return boxes().size(); }
  // The texts of every box, in order (for a plain failure, the error line).
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& b : boxes()) out.push_back(b.text);
    return out;
  }
  void clear() { recorded_message_boxes().clear(); }

 private:
  MessageBoxSink previous_;
};
