// What the user did on the display: the widget pressed, menus, scroll bars, drags and
// edit fields, from the input state the window procedure keeps.
#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace {

// All four edges count as part of the widget: with x0 10 and x1 19 it is ten pixels wide, and two
// widgets that share an edge column both match there.
bool inside(const GUIO& g) { return mouse_x >= g.x0 && mouse_x <= g.x1 && mouse_y >= g.y0 && mouse_y <= g.y1; }

// Zero in both means that no key is waiting, which is what edit_field_input tests before it
// touches the text.
void clear_keys() { last_key = last_char = 0; }

bool char_allowed(unsigned char c, uint32_t kind) {
  // Control codes such as Backspace (8) and Tab (9) must not become text. The parameter is
  // unsigned so that bytes from 128 up pass this test; as signed values they would be negative and
  // fail it.
  if (c < 32) return false;
  switch (c) {
    case '"': case '*': case '<': case '>': case '[': case ']': case '{': case '|': case '}': case '~':
      return false;
    case ':': case '\\': case SYSTEM_PATH_SEPARATOR:
      return (kind & GUIO_EDIT_PATH) != 0;
    case '?':
      return (kind & GUIO_EDIT_QUERY) != 0;
    default:
      return true;
  }
}

// A caret of -1 marks a field that is not being edited, so setting it to the text's end is what
// starts the editing. The changed flag goes back to 0 so that only this round of editing counts,
// and the waiting key is dropped so that it does not land in the field.
void start_editing(GUIO& f) {
  f.caret = static_cast<int32_t>(std::strlen(f.text));
  f.changed = 0;
  f.set_text(f.text, 1);
  clear_keys();
}

}  // namespace

template <typename F>
void DISPLAY::scan_widgets(F visit, bool with_scroll_bars) {
  // The visitor ends the whole scan by returning true. Top-level widgets come first, then the
  // widgets drawn in each open area that is no menu; menus are left to track_menu.
  for (int i = 0; i < top_level_count; ++i)
    if (visit(guios[top_level[i]])) return;
  for (int i = 0; i < area_order_count; ++i) {
    AREA& a = areas[area_order[i]];
    if (!a.open || a.is_menu() || a.first_drawn < 0) continue;
    // The position is kept in the AREA and not in a local, so a scan started from within a visitor
    // moves it for the outer scan too.
    for (a.scan_position = a.first_drawn; a.item_visible(a.scan_position); ++a.scan_position)
      if (visit(guios[a.items[a.scan_position]])) return;
    if (with_scroll_bars && a.scrolls) scroll_bar_click(a);
  }
}

// Returns the index of the widget used, or -1. The hot key comes first, then the click watches,
// and only then the tracker of the current input mode, so the first two answer even while a menu
// is open or a drag is under way.
int DISPLAY::hit_test() {
  requested_cursor = CURSOR_ARROW;
  if (hot_key_widget != -1 && hot_key_char && last_char == hot_key_char) {
    last_char = 0;
    set_cursor_shape(CURSOR_ARROW);
    return hot_key_widget;
  }
  if (left_click_seen) {
    // The click is used up even when no widget is watching, so an old click cannot answer a watch
    // that is set later. The watch itself answers once and goes back to -1.
    left_click_seen = 0;
    if (left_click_widget != -1) {
      set_cursor_shape(CURSOR_ARROW);
      const int widget = left_click_widget;
      left_click_widget = -1;
      return widget;
    }
  }
  if (right_click_seen) {
    right_click_seen = 0;
    if (right_click_widget != -1) {
      set_cursor_shape(CURSOR_ARROW);
      const int widget = right_click_widget;
      right_click_widget = -1;
      return widget;
    }
  }
  update_timers();
  int result = -1;
  switch (input_mode) {
    case INPUT_MENU: result = track_menu(); break;
    case INPUT_THUMB: result = track_thumb(); break;
    case INPUT_DRAG: result = track_drag(); break;
    default: result = track_idle(); break;
  }
  // The trackers only note the shape they want; it is applied once here, after every widget has
  // had its say.
  set_cursor_shape(requested_cursor);
  return result;
}

int DISPLAY::track_idle() {
  // Letting the button go is what allows the next press to be reported.
  if (!left_button_down) press_reported[0] = 0;
  if (!right_button_down) press_reported[1] = 0;
  // A press kept by hold_press is tried once, before the live mouse state. If it no longer fits a
  // widget, the normal scan goes on.
  if (held_press.kept) {
    const int widget = take_held_press();
    if (widget >= 0) return widget;
  }
  GUIO* pressed = nullptr;
  int edited = -1;
  // The second pass visits edit fields only, for a field that lies earlier in the scan than the
  // one that handed editing on. With Shift+Tab from the second field to the first, the first has
  // already been visited when pending_edit names it; pass 1 then starts its editing.
  for (int pass = 0; pass < 2 && edited < 0; ++pass) {
    scan_widgets(
        [&](GUIO& g) {
          // A press on an edit field starts its editing; it is no press of a button.
          if (pass == 0 && (g.kind & GUIO_CLICKABLE) && !(g.kind & GUIO_EDIT)) {
            const int down = (g.kind & GUIO_RIGHT_BUTTON) ? right_button_down : left_button_down;
            const bool in = inside(g);
            if (in && down) {
              if (!g.highlighted) g.highlight();
              // The scan goes on after a hit, so where several widgets lie under the pointer the
              // last one visited is the one pressed.
              pressed = &g;
            } else if (g.highlighted) {
              g.unhighlight();
            }
            if (in && (g.action != 0 || g.menu >= 0)) requested_cursor = CURSOR_HAND;
          }
          if ((g.kind & GUIO_EDIT) && edit_field_input(g)) {
            // Every field once more, so that a field left with Tab hands editing on now.
            scan_widgets(
                [this](GUIO& e) {
                  if (e.kind & GUIO_EDIT) edit_field_input(e);
                  return false;
                },
                false);
            edited = g.index;
            return true;
          }
          return false;
        },
        pass == 0);
  }
  // A finished edit is reported ahead of a button found pressed in the same call.
  if (edited >= 0) return edited;
  if (!pressed) return -1;
  if (pressed->menu >= 0 && valid_area(pressed->menu)) {
    areas[pressed->menu].open_menu();
    input_mode = INPUT_MENU;
    open_menu = pressed->menu;
    // The press is used up by opening the menu. Left standing, it would make track_menu choose an
    // entry or close the menu at its next call.
    left_button_down = 0;
    if (pressed->action == 0) return -1;
  }
  // A draggable widget is not reported when pressed but by track_drag when it is let go. The empty
  // drag_background tells track_drag that no frame is on the screen yet, so it draws one even
  // before the mouse moves.
  if (pressed->kind & GUIO_DRAGGABLE) {
    input_mode = INPUT_DRAG;
    drag_start_x = mouse_x;
    drag_start_y = mouse_y;
    dragged_widget = pressed->index;
    drag_x0 = pressed->x0, drag_y0 = pressed->y0, drag_x1 = pressed->x1, drag_y1 = pressed->y1;
    free_picture(drag_background);
    drag_background = nullptr;
    return -1;
  }
  // One report per press: a toggle must not flip again while the button is held.
  const int button = (pressed->kind & GUIO_RIGHT_BUTTON) ? 1 : 0;
  if (press_reported[button]) return -1;
  press_reported[button] = 1;
  return pressed->index;
}

// Pass 0 closes the sub-menus of entries no longer lit and pass 1 opens that of the lit entry, so
// the old one is gone before the new one appears. A left press ends the menu wherever it falls;
// the result stays -1 when it hit no entry.
int DISPLAY::track_menu() {
  int result = -1;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < area_order_count; ++i) {
      AREA& m = areas[area_order[i]];
      if (!m.open || !m.is_menu() || m.first_drawn < 0) continue;
      for (int p = m.first_drawn; m.item_visible(p); ++p) {
        GUIO& g = guios[m.items[p]];
        if (!(g.kind & GUIO_CLICKABLE)) continue;
        if (inside(g)) {
          if (!g.highlighted) {
            // One lit entry per menu: the previous one goes dark before the new one lights up.
            if (m.highlighted >= 0 && m.highlighted != g.index) guios[m.highlighted].unhighlight();
            g.highlight();
          }
          if (valid_guio(m.owner)) {
            GUIO& owner = guios[m.owner];
            if (!owner.highlighted) {
              // The path to the open menu stays lit.
              if (valid_area(owner.parent)) {
                AREA& holder = areas[owner.parent];
                if (holder.highlighted >= 0 && holder.highlighted != owner.index) guios[holder.highlighted].unhighlight();
              }
              owner.highlight();
            }
          }
          if (left_button_down) result = g.index;
          if (g.action != 0 || g.menu >= 0) requested_cursor = CURSOR_HAND;
        } else if (g.highlighted && g.menu < 0) {
          // An entry with a sub-menu stays lit when the pointer leaves it, since the pointer may
          // be on its way into that sub-menu.
          g.unhighlight();
        }
        // The elapsed time is compared as a 32-bit unsigned number, which stays right when the
        // tick count wraps: from 0xFFFFFFFB to 5 gives 10.
        if (g.menu >= 0 && valid_area(g.menu) &&
            static_cast<uint32_t>(pump_ticks - g.highlight_time) >= static_cast<uint32_t>(MENU_HOVER_DELAY_MS)) {
          AREA& sub = areas[g.menu];
          if (pass == 0 && !g.highlighted && sub.open) sub.close_menu();
          if (pass == 1 && g.highlighted && !sub.open) sub.open_menu();
        }
      }
    }
  }
  if (left_button_down) {
    close_all_menus();
    input_mode = INPUT_IDLE;
    // Without this the same press would go on to the widget beneath the menu at the next idle
    // call.
    left_button_down = 0;
  }
  return result;
}

// Resets open_menu but not input_mode; a caller in menu mode puts that back itself, as track_menu
// does.
void DISPLAY::close_all_menus() {
  if (valid_area(open_menu)) areas[open_menu].close_menu();
  // Latest first: a sub-menu lies over the menu it came from.
  for (int i = area_order_count - 1; i >= 0; --i) {
    AREA& m = areas[area_order[i]];
    if (m.is_menu() && m.open) m.close_menu();
  }
  open_menu = -1;
}

// Always returns -1, since moving the thumb is no use of a widget. The mode ends when the button
// is let go.
int DISPLAY::track_thumb() {
  if (!left_button_down || !valid_area(thumb_area)) {
    input_mode = INPUT_IDLE;
    return -1;
  }
  AREA& a = areas[thumb_area];
  if (mouse_y != drag_start_y) {
    // How far the thumb may still go up (zero or less) and down. With a track of 20 to 119 and a
    // thumb of 40 to 59 this is -20 and 60. A thumb longer than its track gives high below low,
    // which std::clamp does not allow, hence the test.
    const int low = a.track_top - a.thumb_top, high = a.track_bottom - a.thumb_bottom;
    const int dy = high < low ? 0 : std::clamp(mouse_y - drag_start_y, low, high);
    if (dy != 0) {
      a.thumb_top += dy;
      a.thumb_bottom += dy;
      a.refresh_scroll_bar();
      // The pixels the thumb can travel. Track 20 to 119 with a thumb of 20 gives 80; with a
      // highest first row of 40 and the thumb's top at 40, the row is 20 * 40 / 80 = 10, and at
      // the end of the track 80 * 40 / 80 = 40. The product is taken in 64 bits so that long lists
      // do not overflow it.
      const int64_t travel = int64_t(a.track_bottom) - a.thumb_size - a.track_top + 1;
      const int first =
          travel > 0 ? static_cast<int>(int64_t(a.thumb_top - a.track_top) * a.highest_first_row / travel) : 0;
      // Several pixels can stand for one row, so the list scrolls only when the row really
      // changes.
      if (first != a.first_row_shown) {
        const int by = first - a.first_row_shown;
        a.first_row_shown = first;
        a.scroll_by(by);
      }
    }
    // The start follows the pointer even past the track's end, so the thumb moves back as soon as
    // the pointer turns round.
    drag_start_y = mouse_y;
  }
  return -1;
}

// Runs at each idle scan while the button is down, so a held arrow goes on by one row per call and
// a held track by one page. A press on the thumb scrolls nothing here but hands over to
// track_thumb.
int DISPLAY::scroll_bar_click(AREA& a) {
  const int old_first = a.first_row_shown;
  const uint8_t old_arrow = a.pressed_arrow;
  a.pressed_arrow = 0;
  int first = old_first;
  if (left_button_down && mouse_x >= a.bar_x0 && mouse_x <= a.bar_x1) {
    if (mouse_y >= a.bar_y0 && mouse_y < a.track_top) {
      a.pressed_arrow = 1;
      first = std::max(first - 1, 0);
    } else if (mouse_y > a.track_bottom && mouse_y <= a.bar_y1) {
      a.pressed_arrow = 2;
      first = std::min(first + 1, a.highest_first_row);
    } else if (mouse_y >= a.track_top && mouse_y < a.thumb_top) {
      first = std::max(first - a.rows, 0);
    } else if (mouse_y > a.thumb_bottom && mouse_y <= a.track_bottom) {
      first = std::min(first + a.rows, a.highest_first_row);
    } else if (mouse_y >= a.thumb_top && mouse_y <= a.thumb_bottom) {
      input_mode = INPUT_THUMB;
      thumb_area = a.index;
      drag_start_y = mouse_y;
    }
  }
  // At either end of the list the row stays as it was; then only a change in the look of the
  // arrows is drawn.
  if (first == old_first) {
    if (a.pressed_arrow != old_arrow) a.refresh_scroll_bar();
    return 0;
  }
  a.first_row_shown = first;
  a.place_thumb();
  a.refresh_scroll_bar();
  a.scroll_by(first - old_first);
  return 1;
}

int DISPLAY::track_drag() {
  if (!valid_guio(dragged_widget)) {
    input_mode = INPUT_IDLE;
    return -1;
  }
  GUIO& g = guios[dragged_widget];
  // Puts back what the frame covered. It does nothing when no frame is drawn, so it can be called
  // before the first one.
  const auto restore = [this]() {
    if (!drag_background) return;
    draw_picture(drag_x0, drag_y0, drag_background);
    present_rect(drag_x0, drag_y0, drag_x1, drag_y1);
    free_picture(drag_background);
    drag_background = nullptr;
  };
  const int down = (g.kind & GUIO_RIGHT_BUTTON) ? right_button_down : left_button_down;
  if (down) {
    if (mouse_x != drag_start_x || mouse_y != drag_start_y || !drag_background) {
      // The step is cut so that the frame stays on the screen: with drag_x0 at 10, a move of -25
      // becomes -10.
      const int dx = std::min(std::max(mouse_x - drag_start_x, -drag_x0), SCREEN_WIDTH - 1 - drag_x1);
      const int dy = std::min(std::max(mouse_y - drag_start_y, -drag_y0), SCREEN_HEIGHT - 1 - drag_y1);
      if (dx || dy || !drag_background) {
        // The old frame must go before the coordinates change, because restore draws at them, and
        // before the grab, or the old frame would be saved as background.
        restore();
        drag_x0 += dx, drag_x1 += dx, drag_y0 += dy, drag_y1 += dy;
        drag_background = grab_picture(drag_x0, drag_y0, drag_x1, drag_y1);
        if (g.style & BOX_ROUND) draw_circle(drag_x0, drag_y0, drag_x1, drag_y1, 1, PIXEL_RED);
        else fill_rect(drag_x0, drag_y0, drag_x1, drag_y1, RECT_DASHED, PIXEL_RED);
        present_rect(drag_x0, drag_y0, drag_x1, drag_y1);
      }
      drag_start_x = mouse_x;
      drag_start_y = mouse_y;
    }
    return -1;
  }
  restore();
  g.drop_target = -1;
  // Here the first match ends the scan. The dragged widget can be its own target when it is let go
  // over its old place; with no match the target stays -1.
  scan_widgets(
      [&g](GUIO& target) {
        if (!(target.kind & GUIO_CLICKABLE) || (target.kind & GUIO_NO_DROP) || !inside(target)) return false;
        g.drop_target = target.index;
        return true;
      },
      false);
  g.drop_x0 = drag_x0, g.drop_y0 = drag_y0, g.drop_x1 = drag_x1, g.drop_y1 = drag_y1;
  input_mode = INPUT_IDLE;
  return g.index;
}

// Works in scan order and wraps at both ends. With fields 3, 7 and 9, forward from 9 gives 3 and
// back from 3 gives 9. A lone field yields itself, which edit_field_input turns into "none".
int16_t DISPLAY::neighbour_edit_field(int16_t from, bool back) {
  int16_t first = -1, last = -1, before = -1, after = -1;
  bool passed = false;
  scan_widgets(
      [&](GUIO& g) {
        if (!(g.kind & GUIO_EDIT)) return false;
        if (first < 0) first = g.index;
        if (g.index == from) passed = true;
        else if (!passed) before = g.index;
        else if (after < 0) after = g.index;
        last = g.index;
        return false;
      },
      false);
  if (back) return before >= 0 ? before : last;
  return after >= 0 ? after : first;
}

void DISPLAY::hold_press() {
  held_press = {};
  held_press.x = mouse_x;
  held_press.y = mouse_y;
  // What lies under the press now (a greyed button is a label until the screen takes the
  // text): after the screen is drawn again only a widget in the same place takes it,
  // never what a new screen or a message put there.
  const GUIO* button = nullptr;
  const GUIO* label = nullptr;
  scan_widgets(
      [&](GUIO& g) {
        // A button under the press wins over a label, whichever is visited first.
        if (!(g.kind & GUIO_EDIT) && inside(g)) ((g.kind & GUIO_CLICKABLE) ? button : label) = &g;
        return false;
      },
      false);
  const GUIO* under = button ? button : label;
  if (!under) return;
  held_press.kept = 1;
  held_press.x0 = under->x0, held_press.y0 = under->y0, held_press.x1 = under->x1, held_press.y1 = under->y1;
}

int DISPLAY::take_held_press() {
  // The held press is cleared before anything is tested, so it is used at most once, fitting or
  // not.
  const HELD_PRESS held = held_press;
  held_press = {};
  GUIO* target = nullptr;
  scan_widgets(
      [&](GUIO& g) {
        if ((g.kind & GUIO_CLICKABLE) && !(g.kind & (GUIO_EDIT | GUIO_RIGHT_BUTTON)) && held.x >= g.x0 &&
            held.x <= g.x1 && held.y >= g.y0 && held.y <= g.y1)
          target = &g;
        return false;
      },
      false);
  // Only a widget with exactly the old rectangle takes the press. Menu openers and draggable
  // widgets are left out, since returning their index would skip the part of track_idle that
  // starts their mode.
  if (!target || target->x0 != held.x0 || target->y0 != held.y0 || target->x1 != held.x1 || target->y1 != held.y1 ||
      target->menu >= 0 || (target->kind & GUIO_DRAGGABLE))
    return -1;
  // Reported as the press it was: once, and not again while the button is still held.
  press_reported[0] = 1;
  return target->index;
}

// Returns non-zero only when editing has just ended with a changed text; starting, typing and
// leaving a field untouched all return 0.
int DISPLAY::edit_field_input(GUIO& f) {
  const bool in = inside(f);
  if (in) requested_cursor = CURSOR_HAND;
  const bool editing = f.caret != -1;
  if (left_button_down) {
    if (in && !editing) {
      start_editing(f);
      return 0;
    }
    if (!in && editing) {
      f.caret = -1;
      f.set_text(f.text, 1);
      clear_keys();
      edit_ended_by = EDIT_ENDED_BY_CLICK;
      // The screen takes the text first; the press then goes to what it was aimed at.
      if (f.changed) hold_press();
      return f.changed;
    }
  }
  if (editing && (last_key == VK_TAB || last_key == VK_RETURN)) {
    const bool tab = last_key == VK_TAB;
    f.caret = -1;
    // Tab moves to the next field, Shift+Tab to the one before; Return moves on only
    // where the field allows it.
    if (tab) pending_edit = neighbour_edit_field(f.index, last_key_shift != 0);
    else if (!(f.kind & GUIO_EDIT_NO_ADVANCE)) pending_edit = neighbour_edit_field(f.index, false);
    if (pending_edit == f.index) pending_edit = -1;
    edit_ended_by = tab ? VK_TAB : VK_RETURN;
    // The key must be gone before the next field is visited, or the same Tab would end that
    // field's editing too.
    clear_keys();
    f.set_text(f.text, 1);
    return f.changed;
  }
  if (pending_edit == f.index && !editing) {
    start_editing(f);
    pending_edit = -1;
    return 0;
  }
  if (!editing || (!last_key && !last_char)) return 0;
  // The sign of user_value says whether the first key replaces the text, its size is the maximum
  // length: -20 becomes 20 and the text is emptied. INT32_MIN has no positive counterpart, hence
  // INT32_MAX.
  if (f.user_value < 0) {
    // The first key replaces the whole text; the key itself counts at the next call.
    f.user_value = f.user_value == INT32_MIN ? INT32_MAX : -f.user_value;
    f.caret = 0;
    f.changed = 1;
    f.set_text("", 1);
    return 0;
  }
  char work[GUIO_TEXT_SIZE];
  std::memcpy(work, f.text, sizeof work);
  work[GUIO_TEXT_SIZE - 1] = 0;
  int length = static_cast<int>(std::strlen(work));
  int caret = std::clamp(f.caret, 0, length);
  bool changed = false;
  switch (last_key) {
    case VK_LEFT:
      if (caret > 0) --caret;
      break;
    case VK_RIGHT:
      if (caret < length) ++caret;
      break;
    case VK_BACK:
      if (caret > 0) {
        // The count takes in the final zero: in "abc" with the caret at 2, two bytes move down and
        // leave "ac".
        std::memmove(work + caret - 1, work + caret, length - caret + 1);
        --caret, --length, changed = true;
      }
      break;
    case VK_DELETE:
      if (caret < length) {
        std::memmove(work + caret, work + caret + 1, length - caret);
        --length, changed = true;
      }
      break;
    default:
      break;
  }
  const unsigned char c = static_cast<unsigned char>(last_char);
  // A maximum of 0 lets nothing be typed, and the limit leaves room for the final zero in the
  // longer text built below.
  const int maximum = std::min(f.user_value, GUIO_TEXT_SIZE - 1);
  if (c && length < maximum && char_allowed(c, f.kind)) {
    char longer[GUIO_TEXT_SIZE];
    std::memcpy(longer, work, caret);
    longer[caret] = static_cast<char>(c);
    std::memcpy(longer + caret + 1, work + caret, length - caret + 1);
    // Ten pixels stay free: a field from x 100 to 199 takes text up to 89 pixels wide. The longer
    // text is built apart so that a refused character leaves the old one as it was.
    if (get_text_width(f.font, longer) <= f.x1 - f.x0 - 10) {
      std::memcpy(work, longer, sizeof work);
      ++caret, ++length, changed = true;
    }
  }
  // A key is used up here, refused or not: it must not land in the next field.
  clear_keys();
  const bool moved = caret != f.caret;
  f.caret = caret;
  if (changed) f.changed = 1;
  if (changed || moved) f.set_text(work, 1);
  return 0;
}
