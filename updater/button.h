// One element of a wizard page: a text line, a panel, an entry field or a push button.
#pragma once
#include <cstdint>

enum BUTTON_TYPE : int16_t {
  BUTTON_ENTRY = -2,      // entry field: a box with its text centred; never fires
  BUTTON_LABEL = -1,      // its text alone, font 1; never fires
  BUTTON_PANEL = 0,       // a panel, or a disabled button with its text engraved; never fires
  BUTTON_LANGUAGE = 1,    // chooses the language of its action
  BUTTON_GO_TO_PAGE = 2,  // goes to the page of its action
  BUTTON_EXIT = 3,        // ends the program (opening the readme on the last page)
  BUTTON_YES = 4,         // the quick-start answers
  BUTTON_NO = 5,
};

constexpr int BUTTON_TEXT_SIZE = 200;

struct BUTTON {
  char text[BUTTON_TEXT_SIZE];  // a button with an empty text never fires
  int16_t x, y, w, h;
  int32_t action;  // the language (type 1) or the page (type 2)
  int16_t type;
  uint8_t pressed;     // drawn sunken; held down inside it, or a sunken panel
  uint8_t last_mouse;  // the left button as the last hit test saw it
  uint8_t activate;    // fires on the next hit test without the mouse
  uint16_t colour;     // text colour of a label or an enabled button
};

// Font of every button text and the distance of wrapped lines.
constexpr int BUTTON_FONT = 1;
constexpr int WRAPPED_LINE_STEP = 17;
