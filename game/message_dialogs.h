// The game's own modal message: a full screen stacked over the current one with a title,
// a caption, a plain or linked text and Ok or No/Yes buttons. The answer does not come
// back as a return value: the dialog leaves it in dialog_result and closes (-9); the
// screen below then runs its event again with the result pending, compares the code
// with its own and clears the result.
//
//   int my_event(int hit) {
//     if (returning_from_dialog() && dialog_result.code == MY_CODE) {
//       const int answer = dialog_result.answer;
//       clear_dialog_result();
//       ...
//     }
//   }
#pragma once
#include <cstdint>

#include "platform/dialog_codes.h"

class COMP_TEXT;

// What the last stacked dialog left for the screen below.
struct DIALOG_RESULT {
  int32_t code = 0;     // the dialog code its opener gave
  int32_t answer = 0;   // DIALOG_NO, DIALOG_YES, DIALOG_OK; the file browser's own answers
  int32_t pending = 0;  // set until the screen below clears it
  int32_t subject = -1; // a record the result is about, for a result left without a dialog
};
extern DIALOG_RESULT dialog_result;
// The path a file browser chose (an owned copy, none on Cancel); the receiver takes it
// (and then frees it with delete[]) or leaves it to clear_dialog_result.
extern char* dialog_file;

// True while the screen below a closed dialog runs its event with a result pending.
bool returning_from_dialog();
// Leaves a result pending; file (none: no path) is copied into dialog_file.
void set_dialog_result(int32_t code, int32_t answer, const char* file = nullptr);
// Clears the pending mark and frees dialog_file.
void clear_dialog_result();
// Takes dialog_file over (the caller frees it with delete[]); none when there is none.
char* take_dialog_file();

// Opens the dialog stacked over the current screen. A missing title, caption or text is
// reported (not fatal) and nothing opens; 0 when nothing opened, else 1.
int open_message_screen(const char* title, const char* caption, const char* text, int buttons, uint16_t colour1,
                        uint16_t colour2, int32_t dialog_code);
// The same with a linked text, copied into the dialog (the caller keeps its own).
int open_rich_message_screen(const char* title, const char* caption, const COMP_TEXT* text, int buttons,
                             uint16_t colour1, uint16_t colour2, int32_t dialog_code);

// The same for an opener that takes the answer itself: the handler is called with it as
// the dialog closes (one such dialog open at a time); nothing is left pending.
using DIALOG_ANSWER_HANDLER = void (*)(int32_t answer);
int open_answered_message_screen(const char* title, const char* caption, const COMP_TEXT* text, int buttons,
                                 uint16_t colour1, uint16_t colour2, DIALOG_ANSWER_HANDLER handler);

// The pieces the game's dialogs share: the title (font 7, text in colour 1 on colour 2)
// and the caption under it; a button in a column of a one-row AREA (greyed when not
// enabled: it then answers nothing).
void add_dialog_heading(const char* title, const char* caption, uint16_t colour1, uint16_t colour2);
int16_t add_dialog_button(int16_t area, int column, const char* text, int32_t command, bool enabled = true);

// An event a dialog does not take itself: the menu bar's commands, then its links; the
// screen manager's result code, 0 when neither took it.
int menubar_handles(int hit);

// The dialog's callbacks.
void message_draw();
int message_event(int hit);
