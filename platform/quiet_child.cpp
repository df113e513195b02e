/*
 * Wraps the work in a set-up step that run_in_child executes after the fork, so clearing these
 * globals alters only the child's copy of memory.
 */
#include "platform/quiet_child.h"

#include "platform/backend.h"
#include "platform/failure.h"
#include "platform/process.h"
#include "platform/screen_manager.h"
#include "platform/sound.h"

int run_in_quiet_child(const std::function<std::string()>& work, std::string& answer) {
  return run_in_child(
      [&work] {
        // Let go of, never close: they are the parent's.
        leave_backend_to_parent();
        game_sound = nullptr;
        screen_manager.network = nullptr;
        set_message_box_sink(MessageBoxSink::log);
        return work();
      },
      answer);
}
