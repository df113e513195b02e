// The update installer's application: a wizard of numbered pages in a 640 x 480 window
// that leads from the choice of language through the installed and the new version to
// installing the package's files into the install folder, and records the new version.
// Started with "-pack" it builds the package from the loose files instead.
#pragma once
#include <cstdint>

#include "updater/button.h"
#include "updater/install.h"
#include "updater/qmio.h"
#include "updater/texts.h"

class MOUSE;
class KEYBOARD;

constexpr int UPDATER_WIDTH = 640;
constexpr int UPDATER_HEIGHT = 480;
constexpr int UPDATER_SLOTS = 10;
constexpr int UPDATER_FOLDER_SIZE = 200;
// The game program whose presence marks an installation.
constexpr const char* UPDATER_GAME_PROGRAM = "kv0001";

// The wizard's pages.
enum UPDATER_PAGE : int16_t {
  PAGE_LANGUAGE = 0,
  PAGE_NOT_FOUND = 1,
  PAGE_VERSIONS = 2,
  PAGE_INSTALLING = 3,
  PAGE_COMPLETED = 4,
  PAGE_SOURCE_ERROR = 5,
  PAGE_CORRUPT_INSTALL = 6,  // defined, never reached
  PAGE_QUICK_START = 7,      // defined, never reached
  PAGE_CHOOSE_FOLDER = 8,
  PAGE_CANNOT_WRITE = 9,
  PAGE_INCOMPATIBLE = 10,    // defined, never reached
};

class UPDATER_APP : public QMIO {
 public:
  UPDATER_APP();
  ~UPDATER_APP() override;

  void draw_page() override;
  bool process_input() override;

  // A new button (the text copied, at most 199 characters), or null without memory.
  BUTTON* add_button(int x, int y, int w, int h, const char* text, int type, int action, uint16_t colour);
  void draw_button(BUTTON* button);
  // True when the button fires in this pass.
  bool hit_button(BUTTON* button);
  // Puts the button into a slot, releasing the one there.
  void set_slot(int slot, BUTTON* button);

  int16_t page = PAGE_LANGUAGE;
  int16_t drawn_page = -1;
  int16_t step = 0;
  int16_t field_x = 0, field_y = 0, field_w = 0;
  char installed_version[UPDATER_FOLDER_SIZE] = {};
  char install_folder[UPDATER_FOLDER_SIZE] = {};
  MOUSE* mouse = nullptr;
  KEYBOARD* keyboard = nullptr;
  bool quit = false;
  int32_t language = 0;
  BUTTON* buttons[UPDATER_SLOTS] = {};
  // The languages page 0 offers.
  bool available[UPDATER_LANGUAGES] = {true, true, true, true, true, true, true, true, true};

 private:
  struct Geometry {
    int top, box_w, box_h, x, y;
  };
  Geometry geometry() const;
  void release_buttons();
  bool build_language_page();
  void build_page();
  void panels(const Geometry& g);
  void left_button(const Geometry& g, int slot, UPDATER_TEXT text, int type, int action);
  void right_button(const Geometry& g, int slot, UPDATER_TEXT text, int type, int action);
  void label(int slot, int x, int y, int width, const char* text, uint16_t colour);
  void choose_language(int chosen);
  void go_to_page(int target);
  void edit_folder(int character, int key);
  void install_step();
  void open_readme();
  const char* text(UPDATER_TEXT t) const { return updater_text(t, language); }

  UPDATE_INSTALL install_;
};

// Breaks the text into label lines of font 1 at most `width` wide, 17 pixels apart, in
// the slots from *slot (never past slot 9); a word wider than the line has a line of
// its own. *slot and *y move past the lines made.
void draw_wrapped_text(UPDATER_APP* app, int* slot, int x, int* y, int width, const char* text);

// The quick-start games ("*.qst" in the install folder's "qstart"): with remove, every
// one is deleted and the answer is true; without, whether there is one.
bool delete_quick_start_files(UPDATER_APP* app, bool remove);

// Whether the folder (game path form) holds the game program.
bool holds_game_program(const char* folder);
