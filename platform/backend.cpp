// Choosing the backend and installing its message box.
#include "platform/backend.h"

#include <cstdlib>
#include <cstring>

#include "platform/program_hooks.h"
#include "platform/failure.h"

namespace {
std::unique_ptr<Backend> g_backend;
BackendKind g_requested = BackendKind::automatic;

// A variable that is set but empty counts as not set.
bool env_set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

bool g_without_display = false;

bool headless_asked() {
  if (program_has_option("-headless")) return true;
  const char* v = std::getenv("KV_HEADLESS");
  // Nothing but the exact text "1" asks for headless; "0" or "yes" does not.
  return v && std::strcmp(v, "1") == 0;
}

void backend_box(const char* caption, const char* text, bool quit) {
  if (backend().system_message_box(caption, text, quit)) {
    program_shutdown();
    std::exit(-1);
  }
}
}  // namespace

Backend& backend() {
  if (!g_backend) {
    BackendKind kind = g_requested;
    g_without_display = false;
    if (kind == BackendKind::automatic) {
      // Decided in the automatic case alone; an explicit kind leaves the flag false.
      g_without_display = !headless_asked() && !env_set("DISPLAY") && !env_set("WAYLAND_DISPLAY");
      kind = headless_asked() || g_without_display ? BackendKind::headless : BackendKind::sdl;
    }
    g_backend = kind == BackendKind::sdl ? make_sdl_backend() : make_headless_backend();
  }
  return *g_backend;
}

void leave_backend_to_parent() {
  // The parent's window and audio stay the parent's: nothing of them is closed here.
  static_cast<void>(g_backend.release());
  g_requested = BackendKind::headless;
}

void select_backend(BackendKind kind) {
  // Destroys the old backend at once, while the new one is made by the next backend() call.
  // References obtained earlier from backend() must not be used after this.
  g_backend.reset();
  g_requested = kind;
}

bool backend_choice_automatic() { return g_requested == BackendKind::automatic; }

bool backend_without_display() {
  // Makes the choice if it is still open, since the flag is settled there.
  backend();
  return g_without_display;
}

void install_system_message_box() { set_system_message_box(backend_box); }
