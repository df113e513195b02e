#include "screens/comp_screens.h"

#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "platform/screen_manager.h"

int uefa_coefficients_event(int widget) {
  if (widget != -1)
    screen_manager.set_param(0,
                             screen_manager.get_first_visible_row(static_cast<int16_t>(screen_manager.get_param(1))));
  const int result = handle_menubar_event(static_cast<int16_t>(widget));
  return result ? result : open_menubar_screen(widget);
}
