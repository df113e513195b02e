/*
 * Stacks a message screen over the current one and turns a button or key press into one answer.
 * The open functions keep the texts, colours, buttons and links in the parameters of the screen
 * entry; the draw builds its widgets from them and the event reads them again to judge a press. An
 * answer goes either to the one registered handler or into the shared dialog result, which stays
 * pending until the screen below clears it. Events that are no answer are passed on to the menu
 * bar and its links.
 */
#include "game/message_dialogs.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/window.h"
#include "text/format.h"

DIALOG_RESULT dialog_result;
char* dialog_file = nullptr;

namespace {

constexpr const char* kDialogSource = "message_dialogs";

// The dialog's parameters.
constexpr int P_TITLE = 0;
constexpr int P_CAPTION = 1;
// Set for a plain text only; message_draw takes its absence as the sign that the body is in
// P_RICH.
constexpr int P_TEXT = 2;
constexpr int P_BUTTONS = 3;
constexpr int P_COLOUR1 = 4;
constexpr int P_COLOUR2 = 5;
constexpr int P_RICH = 6;  // the linked text's body; its links follow from P_LINKS
constexpr int P_CODE = 7;
// Link i: its kind (four digits) and key as one text at P_LINKS + 2i, its target at the
// next slot. Parameters are values and owned texts, never pointers, so the copy of the
// caller's linked text lives in them and goes with the history entry.
constexpr int P_LINKS = 8;
// Two slots go to each link: if SCREEN_PARAM_COUNT were 20, (20 - 8) / 2 = 6 links would fit.
constexpr int MAX_DIALOG_LINKS = (SCREEN_PARAM_COUNT - P_LINKS) / 2;

// A button's command is handed on unchanged as the answer, while key_answer gives the DIALOG_
// values, so the two sets of numbers have to agree. None may be 0, which message_event uses for
// "no command".
constexpr int32_t CMD_NO = 1;
constexpr int32_t CMD_YES = 2;
constexpr int32_t CMD_OK = 3;

DISPLAY& dialog_display() { return screen_manager.served_display(); }

// The texts are checked before anything is stacked, so a refused dialog leaves the current screen
// as it was. The body comes as a flag because the two openers hold it in different types; each
// stores its own after this returns true.
bool open_dialog_entry(const char* title, const char* caption, bool has_body, int buttons, uint16_t colour1,
                       uint16_t colour2, int32_t code) {
  if (!title || !caption || !has_body) {
    report_failure(kDialogSource, __LINE__);
    return false;
  }
  // The parameters written below are those of the entry just opened, so nothing may be set when
  // the opening fails.
  if (!screen_manager.open_screen(message_draw, message_event, 1)) return false;
  screen_manager.set_param_text(P_TITLE, title);
  screen_manager.set_param_text(P_CAPTION, caption);
  screen_manager.set_param(P_BUTTONS, buttons);
  screen_manager.set_param(P_COLOUR1, colour1);
  screen_manager.set_param(P_COLOUR2, colour2);
  screen_manager.set_param(P_CODE, code);
  return true;
}

// The linked text kept in the parameters, rebuilt for a draw.
void rebuild_rich_text(COMP_TEXT& text) {
  text.set_text(screen_manager.get_param_text(P_RICH));
  for (int i = 0; i < MAX_DIALOG_LINKS; ++i) {
    const char* packed = screen_manager.get_param_text(P_LINKS + 2 * i);
    // The links are stored without gaps, so the first missing text ends the list. The length test
    // also keeps the four digit reads below inside the text.
    if (!packed || std::strlen(packed) < 4) break;
    // A packed "2002ab" gives 2 * 1000 + 0 + 0 + 2 = 2002 as the kind, and packed + 4 leaves "ab"
    // as the key.
    const int32_t kind = (packed[0] - '0') * 1000 + (packed[1] - '0') * 100 + (packed[2] - '0') * 10 +
                         (packed[3] - '0');
    text.add_link(packed + 4, kind, screen_manager.get_param(P_LINKS + 2 * i + 1));
  }
}

// The dialog code of an answered dialog and its handler.
constexpr int32_t kAnsweredCode = -0x4E53;
// One slot for the whole program: opening a second answered dialog replaces the handler of the
// first.
DIALOG_ANSWER_HANDLER g_answer_handler = nullptr;

// Runs while the dialog is still open, because the code is read from the dialog's own parameters;
// the value returned then closes it.
int answer_dialog(int32_t answer) {
  const int32_t code = screen_manager.get_param(P_CODE);
  if (code == kAnsweredCode && g_answer_handler) {
    // The slot is emptied before the call, so a handler registered during it stays; clearing
    // afterwards would wipe it out.
    const DIALOG_ANSWER_HANDLER handler = g_answer_handler;
    g_answer_handler = nullptr;
    handler(answer);
    return SCREEN_CLOSE_STACKED;
  }
  set_dialog_result(code, answer);
  return SCREEN_CLOSE_STACKED;
}

// A key press: the answer it gives, or 0.
int32_t key_answer(bool no_yes) {
  const int key = last_key;
  const int ch = last_char;
  if (key == VK_RETURN || ch == '\r' || ch == '\n' || ch == 'Y' || ch == 'y') {
    // Both are cleared so that this press is not read again as an answer by the next event. A key
    // that is no answer is left in place.
    last_key = last_char = 0;
    return no_yes ? DIALOG_YES : DIALOG_OK;
  }
  // This holds for an Ok dialog too: Esc or N there answers DIALOG_NO, so its opener can receive
  // more than DIALOG_OK.
  if (key == VK_ESCAPE || ch == 0x1B || ch == 'N' || ch == 'n') {
    last_key = last_char = 0;
    return DIALOG_NO;
  }
  return 0;
}

}  // namespace

int menubar_handles(int hit) {
  if (const int result = handle_menubar_event(static_cast<int16_t>(hit))) return result;
  return open_menubar_screen(hit);
}

// Both marks are needed: pending stays set until someone clears it, and resuming ties the result
// to the event that follows the close of a stacked screen.
bool returning_from_dialog() { return screen_manager.resuming && dialog_result.pending; }

void set_dialog_result(int32_t code, int32_t answer, const char* file) {
  // An earlier path that nobody took is freed here. The file argument must therefore not be
  // dialog_file itself, as it would be read after the delete.
  delete[] dialog_file;
  dialog_file = nullptr;
  if (file) {
    const std::size_t n = std::strlen(file) + 1;
    // When this fails, the code and answer are still delivered and dialog_file stays null, which
    // looks to the receiver like a result without a path.
    dialog_file = new (std::nothrow) char[n];
    if (dialog_file) std::memcpy(dialog_file, file, n);
    else report_failure(kDialogSource, __LINE__, nullptr, FailureKind::memory);
  }
  dialog_result.code = code;
  dialog_result.answer = answer;
  dialog_result.pending = 1;
  // Reset on each call, so a caller that wants a subject has to set it afterwards.
  dialog_result.subject = -1;
}

// Read the code and answer, and take the path, before calling this: the fields return to their
// defaults and a path still held here is deleted.
void clear_dialog_result() {
  delete[] dialog_file;
  dialog_file = nullptr;
  dialog_result = DIALOG_RESULT{};
}

char* take_dialog_file() {
  char* file = dialog_file;
  // Nulling the global passes the ownership on; a later clear_dialog_result then deletes a null
  // pointer, which does nothing.
  dialog_file = nullptr;
  return file;
}

int open_message_screen(const char* title, const char* caption, const char* text, int buttons, uint16_t colour1,
                        uint16_t colour2, int32_t dialog_code) {
  if (!open_dialog_entry(title, caption, text != nullptr, buttons, colour1, colour2, dialog_code)) return 0;
  screen_manager.set_param_text(P_TEXT, text);
  return 1;
}

int open_rich_message_screen(const char* title, const char* caption, const COMP_TEXT* text, int buttons,
                             uint16_t colour1, uint16_t colour2, int32_t dialog_code) {
  // A null text makes this false, so the opening is refused and the reads through text below are
  // not reached.
  const bool has_body = text && text->get_text();
  if (!open_dialog_entry(title, caption, has_body, buttons, colour1, colour2, dialog_code)) return 0;
  screen_manager.set_param_text(P_RICH, text->get_text());
  int i = 0;
  if (text->links) {
    for (const LLIST_NODE* n = text->links->first; n; n = n->next) {
      const auto* link = static_cast<const COMP_TEXT_LINK*>(n->data);
      if (i >= MAX_DIALOG_LINKS) {
        // The text still shows; the further names are not clickable.
        report_failure(kDialogSource, __LINE__, "open_rich_message_screen() : too many links");
        break;
      }
      // A link of another kind is dropped without using a slot, which keeps the stored links free
      // of gaps as rebuild_rich_text needs.
      if (!is_link_kind(link->link_kind)) continue;
      char packed[COMP_TEXT_KEY_SIZE + 8];
      // The reader takes exactly four digits, so a kind of 75 is stored as 0075 and kinds have to
      // lie between 0 and 9999.
      std::snprintf(packed, sizeof packed, "%04d%s", static_cast<int>(link->link_kind), link->key);
      screen_manager.set_param_text(P_LINKS + 2 * i, packed);
      screen_manager.set_param(P_LINKS + 2 * i + 1, link->link_target);
      ++i;
    }
  }
  return 1;
}

int open_answered_message_screen(const char* title, const char* caption, const COMP_TEXT* text, int buttons,
                                 uint16_t colour1, uint16_t colour2, DIALOG_ANSWER_HANDLER handler) {
  if (!open_rich_message_screen(title, caption, text, buttons, colour1, colour2, kAnsweredCode)) return 0;
  // Registered only once the dialog is open, so a refused one leaves an earlier handler untouched.
  g_answer_handler = handler;
  return 1;
}

int16_t add_dialog_button(int16_t area, int column, const char* text, int32_t command, bool enabled) {
  // The command becomes the id that message_event reads back with guio_id; a disabled button gets
  // 0, which matches no command.
  return dialog_display().add_guio(enabled ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, 0, BOX_FILL | BOX_FRAME,
                                   enabled ? PIXEL_GREEN : PIXEL_DARK_GREY, PIXEL_YELLOW, 12, 1,
                                   enabled ? PIXEL_BLACK : greyed_text_colour(PIXEL_DARK_GREY), text, 0,
                                   enabled ? command : 0, 0, area);
}

void add_dialog_heading(const char* title, const char* caption, uint16_t colour1, uint16_t colour2) {
  DISPLAY& d = dialog_display();
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_FILL | BOX_FRAME, colour2, colour2, 12, 7, colour1,
             title ? title : "", 0, 0, 0, -1);
  d.add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, BOX_SHADE, 0, 0, 12, 6, PIXEL_WHITE, caption ? caption : "", 0, 0,
             0, -1);
}

void message_draw() {
  set_random_background();
  draw_menubar(4, 0);
  const uint16_t colour1 = static_cast<uint16_t>(screen_manager.get_param(P_COLOUR1));
  const uint16_t colour2 = static_cast<uint16_t>(screen_manager.get_param(P_COLOUR2));
  add_dialog_heading(screen_manager.get_param_text(P_TITLE), screen_manager.get_param_text(P_CAPTION), colour1,
                     colour2);
  constexpr int kRows = 16;
  if (const char* plain = screen_manager.get_param_text(P_TEXT)) {
    add_text_box(110, 145, 780, 535, BOX_SHADE, 0, kRows, 3, PIXEL_WHITE, plain, nullptr);
  } else {
    COMP_TEXT rich;
    rebuild_rich_text(rich);
    TEXT_BOX_DESC box{110, 145, 780, 535, BOX_SHADE, 0, kRows, 3, PIXEL_WHITE, &rich};
    add_text_box_from_record(box);
  }
  // Another value adds no button, which leaves the keys read in message_event to give the answer.
  const int buttons = screen_manager.get_param(P_BUTTONS);
  if (buttons == DIALOG_BUTTONS_OK) {
    char ok[40];
    format_text(ok, sizeof ok, "Ok");
    const int16_t row = screen_add_area(100, 555, 790, 590, 1, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    add_dialog_button(row, 0, ok, CMD_OK);
  } else if (buttons == DIALOG_BUTTONS_NO_YES) {
    char no[40], yes[40];
    format_text(no, sizeof no, "No");
    format_text(yes, sizeof yes, "Yes");
    const int16_t row = screen_add_area(100, 555, 790, 590, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    add_dialog_button(row, 0, no, CMD_NO);
    add_dialog_button(row, 1, yes, CMD_YES);
  }
}

// The dialog's own buttons come first, then the keys, then the menu bar. Keys are looked at only
// when no widget was hit, so a click elsewhere cannot be mistaken for an old key press.
int message_event(int hit) {
  DISPLAY& d = dialog_display();
  const int32_t command = hit >= 0 ? d.guio_id(hit) : 0;
  const int buttons = screen_manager.get_param(P_BUTTONS);
  if (command == CMD_NO || command == CMD_YES || command == CMD_OK) {
    // A button the dialog does not show cannot answer (a stale widget of another screen).
    const bool shown = (buttons == DIALOG_BUTTONS_OK && command == CMD_OK) ||
                       (buttons == DIALOG_BUTTONS_NO_YES && command != CMD_OK);
    if (shown) return answer_dialog(command);
  }
  if (hit < 0) {
    // The event that follows the close of a dialog stacked over this one is no key press.
    if (!screen_manager.resuming)
      if (const int32_t answer = key_answer(buttons == DIALOG_BUTTONS_NO_YES)) return answer_dialog(answer);
  }
  return menubar_handles(hit);
}
