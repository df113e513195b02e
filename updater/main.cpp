// updater: installs an update package over an installed game, through a small wizard.
// It runs in the folder that holds "update.dat", its fonts and the readme files, and
// finds the installation through the settings file ("Location" in settings.cfg of the
// preferences folder, KV3_PREFS); when done it records the new "Version" there.
//
//   -pack                builds update.dat from the loose files of the current folder
//   -headless            no window (also with KV_HEADLESS=1 or without a display)
//   -script "<steps>"    input to play, step by step (updater/script.h); a headless run
//                        without one shows the first page and ends
//   -screenshot <file>   writes <file>_page<N>.png as each page is first shown
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/program_hooks.h"
#include "updater/script.h"
#include "updater/updater_app.h"

namespace {

bool argument_given(const char* option) { return QMIO::has_argument(option); }

// The value after an option, or null.
const char* option_value(int argc, char** argv, const char* option) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], option) == 0) return argv[i + 1];
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QMIO::set_arguments(argc, argv);
  PROGRAM_HOOKS hooks;
  hooks.has_option = argument_given;
  set_program_hooks(hooks);
  install_system_message_box();

  UPDATER_SCRIPT script;
  const char* script_text = option_value(argc, argv, "-script");
  const bool scripted = script_text || backend().headless();
  std::string error;
  if (!script.parse(script_text, &error)) {
    std::fprintf(stderr, "updater: %s\n", error.c_str());
    return 2;
  }
  if (const char* shot = option_value(argc, argv, "-screenshot")) script.set_screenshot(shot);

  auto* app = new UPDATER_APP;
  app->running = true;
  bool going = app->process_input();
  while (going && !app->close_requested) {
    if (scripted) script.before_pass(*app);
    const bool events = app->pump_and_present();
    if (app->close_requested) break;
    going = app->process_input();
    if (scripted) script.after_pass(*app);
    // Nothing came and nothing is being installed: no need to hold a core.
    if (!events && app->page != PAGE_INSTALLING) backend().wait_event(10);
  }
  app->running = false;
  delete app;
  if (script.failed()) {
    std::fprintf(stderr, "updater: %s\n", script.failure().c_str());
    return 1;
  }
  return 0;
}
