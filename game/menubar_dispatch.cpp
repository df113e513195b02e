#include "game/menubar_dispatch.h"

namespace {
MENUBAR_DISPATCH g_dispatch = nullptr;
}

void set_menubar_dispatch(MENUBAR_DISPATCH dispatch) { g_dispatch = dispatch; }

int open_menubar_screen(int widget) { return g_dispatch ? g_dispatch(widget) : 0; }
