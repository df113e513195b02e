// The menu bar's screen dispatch: a clicked link widget (its action value a link kind,
// its second user value the target record) opens the screen for that record. The game
// installs the dispatch once its screens exist; until then a link does nothing.
#pragma once

// The screen manager's result code, or 0 when the widget opened nothing.
using MENUBAR_DISPATCH = int (*)(int widget);
void set_menubar_dispatch(MENUBAR_DISPATCH dispatch);
// widget: the clicked widget of the current display, -1 for none.
int open_menubar_screen(int widget);
