/*
 * Runs the update wizard: it builds each page out of buttons and labels, turns keys and clicks
 * into page changes, and carries out the installation one step per pass. page is the page wanted
 * and drawn_page the one last drawn; draw_page compares them to know when the old buttons must go.
 * The main loop calls process_input, which reads one key, advances the installation if its page is
 * open and then acts on the buttons hit. Setting quit makes that call return false, after dropping
 * staged files.
 */
#include "updater/updater_app.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/files.h"
#include "updater/input.h"

namespace fs = std::filesystem;

namespace {

// Where the install folder points before the installation's values are read.
constexpr const char* kDefaultInstallFolder = "c:\\kv00demo";

void system_box(const char* caption, const char* text) { backend().system_message_box(caption, text, false); }

}  // namespace

bool holds_game_program(const char* folder) {
  if (!folder || !*folder) return false;
  // The folder goes through os_path before the join and the joined path goes through it again, as
  // for the other paths built in this file.
  const std::string program = os_path((fs::path(os_path(folder)) / UPDATER_GAME_PROGRAM).c_str());
  return file_exists(program.c_str()) != 0;
}

// A failure does not leave the constructor: it shows a box and sets quit, and the remaining parts
// are still tried. mouse and keyboard can therefore be null afterwards, which is why process_input
// tests keyboard before reading from it.
UPDATER_APP::UPDATER_APP() {
  DIRECTORY directory;
  if (QMIO::has_argument("-pack")) {
    const bool packed = pack_update_file();
    system_box("Setup", packed ? "Packed files successfully !" : "Unable to pack files");
    quit = true;
  }
  // A packing run ends here: it shows no window.
  if (!quit) {
    mouse = new (std::nothrow) MOUSE;
    if (!mouse) {
      system_box("Error", "Unable to create mouse");
      quit = true;
    } else {
      mouse->set_cursor_shape(CURSOR_ARROW);
    }
    keyboard = new (std::nothrow) KEYBOARD;
    if (!keyboard) {
      system_box("Error", "Unable to create keyboard");
      quit = true;
    }
    if (open_window(UPDATER_WIDTH, UPDATER_HEIGHT, updater_text(TEXT_WINDOW_TITLE, 0), false, &directory, -1, -1, -1,
                    -1) != QMIO_OK) {
      system_box("Error", "Unable to open graphics");
      quit = true;
    }
  }
  std::snprintf(install_folder, sizeof install_folder, "%s", kDefaultInstallFolder);
}

UPDATER_APP::~UPDATER_APP() {
  install_.abandon();
  release_buttons();
  close_window();
  delete mouse;
  delete keyboard;
}

void UPDATER_APP::release_buttons() {
  // Slots are set to null as well as deleted, because an empty slot is recognised by null: the
  // Return key and the script's slot step both test for it.
  for (BUTTON*& b : buttons) {
    delete b;
    b = nullptr;
  }
}

// ---- drawing the pages --------------------------------------------------------------------

UPDATER_APP::Geometry UPDATER_APP::geometry() const {
  // The box takes two thirds of the width and two thirds of the height below the headings, but is
  // centred in the whole window. For 640 x 480 with top 60 that gives box_w 426, box_h 280, x 107
  // and y 100.
  Geometry g;
  const int w = width(), h = height();
  g.top = font_height(5) + font_height(2);
  g.box_w = 2 * w / 3;
  g.box_h = 2 * (h - g.top) / 3;
  g.x = (w - g.box_w) / 2;
  g.y = (h - g.box_h) / 2;
  return g;
}

void UPDATER_APP::panels(const Geometry& g) {
  // The outer panel ends at box_h + 10 and the inner one at box_h - 30. The button row from box_h
  // - 20 to box_h fits between them with 10 pixels free on either side, so these offsets must
  // change together.
  set_slot(1, add_button(g.x, g.y, g.box_w, g.box_h + 10, "", BUTTON_PANEL, 0, QM_BLACK));
  BUTTON* inner = add_button(g.x + 10, g.y + 10, g.box_w - 20, g.box_h - 40, "", BUTTON_PANEL, 0, QM_BLACK);
  if (inner) inner->pressed = 1;
  set_slot(2, inner);
}

void UPDATER_APP::left_button(const Geometry& g, int slot, UPDATER_TEXT t, int type, int action) {
  set_slot(slot, add_button(g.x + g.box_w - 180, g.y + g.box_h - 20, 80, 20, text(t), type, action, QM_BLACK));
}

void UPDATER_APP::right_button(const Geometry& g, int slot, UPDATER_TEXT t, int type, int action) {
  set_slot(slot, add_button(g.x + g.box_w - 90, g.y + g.box_h - 20, 80, 20, text(t), type, action, QM_BLACK));
}

void UPDATER_APP::label(int slot, int x, int y, int w, const char* t, uint16_t colour) {
  set_slot(slot, add_button(x, y, w, 0, t, BUTTON_LABEL, 0, colour));
}

// Slots are filled without gaps while the action keeps the real language number: with languages 0,
// 3 and 7 available, slots 1, 2 and 3 carry actions 0, 3 and 7. Returns true when there was only
// one to offer.
bool UPDATER_APP::build_language_page() {
  const int top = font_height(5) + font_height(2);
  const int line = font_height(2);
  int n = 0, widest = 0;
  for (int l = 0; l < UPDATER_LANGUAGES; ++l) {
    if (!available[l]) continue;
    ++n;
    widest = std::max(widest, text_width(2, updater_text(TEXT_LANGUAGE_BUTTON, l)));
  }
  const int bw = widest + 20;
  const int bx = (width() - bw) / 2;
  const int y0 = (height() - line * n - top) / 2 + top - 15;
  int k = 0;
  for (int l = 0; l < UPDATER_LANGUAGES; ++l) {
    if (!available[l]) continue;
    set_slot(k + 1, add_button(bx, y0 + line * k, bw, line - 2, updater_text(TEXT_LANGUAGE_BUTTON, l),
                               BUTTON_LANGUAGE, l, QM_BLACK));
    ++k;
  }
  // One language to offer is chosen at once, without showing the page.
  if (n == 1 && buttons[1]) {
    buttons[1]->activate = 1;
    return true;
  }
  return false;
}

void UPDATER_APP::build_page() {
  const Geometry g = geometry();
  const int lx = g.x + 17;
  // Slots 1 to 4 are for panels and buttons, so wrapped text starts at 5. slot and y are passed by
  // address, which lets two paragraphs share one running position.
  int slot = 5;
  int y = g.y + 15;
  switch (page) {
    case PAGE_NOT_FOUND:
    case PAGE_SOURCE_ERROR:
    case PAGE_CORRUPT_INSTALL:
      panels(g);
      // Back has the panel type here, for which process_input has no action, so these pages offer
      // no way back.
      left_button(g, 3, TEXT_BACK, BUTTON_PANEL, 0);
      right_button(g, 4, TEXT_EXIT, BUTTON_EXIT, 0);
      if (page == PAGE_NOT_FOUND) {
        label(5, lx, g.y + 15, g.box_w, text(TEXT_INSTALLATION_MISSING), QM_BLACK);
        label(6, lx, g.y + 32, g.box_w, text(TEXT_REINSTALL), QM_BLACK);
      } else if (page == PAGE_SOURCE_ERROR) {
        label(5, lx, g.y + 15, g.box_w, text(TEXT_SOURCE_MISSING), QM_BLACK);
        label(6, lx, g.y + 32, g.box_w, text(TEXT_PACKAGE_DAMAGED), QM_BLACK);
      } else {
        label(5, lx, g.y + 15, g.box_w, text(TEXT_INSTALLATION_CORRUPT), QM_BLACK);
        label(6, lx, g.y + 32, g.box_w, text(TEXT_REINSTALL), QM_BLACK);
      }
      break;
    case PAGE_VERSIONS:
      panels(g);
      left_button(g, 3, TEXT_BACK, BUTTON_GO_TO_PAGE, PAGE_LANGUAGE);
      right_button(g, 4, TEXT_NEXT, BUTTON_GO_TO_PAGE, PAGE_INSTALLING);
      label(5, lx, g.y + 15, g.box_w, text(TEXT_CURRENT_VERSION), QM_BLACK);
      label(6, g.x + 30, g.y + 32, g.box_w, installed_version, QM_BLUE);
      label(7, lx, g.y + 66, g.box_w, text(TEXT_NEW_VERSION), QM_BLACK);
      label(8, g.x + 30, g.y + 83, g.box_w, UPDATE_VERSION_TEXT, QM_BLUE);
      label(9, lx, g.y + 117, g.box_w, text(TEXT_UPDATE_PROMPT), QM_BLACK);
      break;
    case PAGE_INSTALLING: {
      // The field position is kept in members because install_step later draws the progress bar at
      // the same place.
      field_x = static_cast<int16_t>(g.x);
      field_y = static_cast<int16_t>((height() - g.top) / 2);
      field_w = static_cast<int16_t>(g.box_w);
      set_slot(1, add_button(field_x, field_y, field_w, 40, "", BUTTON_PANEL, 0, QM_BLACK));
      BUTTON* bar = add_button(field_x + 10, field_y + 10, field_w - 20, 20, "", BUTTON_PANEL, 0, QM_BLACK);
      if (bar) bar->pressed = 1;
      set_slot(2, bar);
      draw_text(g.x, field_y - 40, 2, QM_YELLOW, text(TEXT_UPDATING));
      break;
    }
    case PAGE_COMPLETED:
      panels(g);
      left_button(g, 3, TEXT_BACK, BUTTON_PANEL, 0);
      right_button(g, 4, TEXT_FINISH, BUTTON_EXIT, 0);
      label(5, lx, g.y + 15, g.box_w, text(TEXT_UPDATE_COMPLETED), QM_BLACK);
      break;
    case PAGE_QUICK_START:
      panels(g);
      // Yes sits in slot 4, the slot the Return key presses, so Return on this page deletes the
      // quick start files.
      set_slot(4, add_button(g.x + g.box_w - 180, g.y + g.box_h - 20, 80, 20, text(TEXT_YES), BUTTON_YES, 0,
                             QM_BLACK));
      set_slot(3, add_button(g.x + g.box_w - 90, g.y + g.box_h - 20, 80, 20, text(TEXT_NO), BUTTON_NO, 0,
                             QM_BLACK));
      draw_wrapped_text(this, &slot, lx, &y, g.box_w - 34, text(TEXT_QUICK_START_OLD));
      y += WRAPPED_LINE_STEP;
      draw_wrapped_text(this, &slot, lx, &y, g.box_w - 34, text(TEXT_QUICK_START_DELETE));
      break;
    case PAGE_CHOOSE_FOLDER: {
      set_slot(1, add_button(g.x, g.y, g.box_w, g.box_h + 10, "", BUTTON_PANEL, 0, QM_BLACK));
      field_x = static_cast<int16_t>(g.x + 10);
      field_w = static_cast<int16_t>(g.box_w - 20);
      field_y = static_cast<int16_t>((height() - g.top) / 2 + 40);
      // The bar is added to a copy for display only; install_folder itself must stay a usable
      // path.
      const std::string entry = std::string(install_folder) + "|";
      BUTTON* field = add_button(field_x, field_y, field_w, 25, entry.c_str(), BUTTON_ENTRY, 0, QM_BLACK);
      if (field) field->pressed = 1;
      set_slot(2, field);
      right_button(g, 3, TEXT_NEXT, BUTTON_GO_TO_PAGE, PAGE_VERSIONS);
      y = g.y + 10;
      draw_wrapped_text(this, &slot, g.x + 10, &y, g.box_w - 20, text(TEXT_CHOOSE_FOLDER));
      y += WRAPPED_LINE_STEP;
      draw_wrapped_text(this, &slot, g.x + 10, &y, g.box_w - 20, text(TEXT_FOLDER_PROMPT));
      break;
    }
    case PAGE_CANNOT_WRITE:
      panels(g);
      left_button(g, 3, TEXT_BACK, BUTTON_GO_TO_PAGE, PAGE_CHOOSE_FOLDER);
      right_button(g, 4, TEXT_EXIT, BUTTON_EXIT, 0);
      draw_wrapped_text(this, &slot, lx, &y, g.box_w - 34, text(TEXT_CANNOT_WRITE));
      break;
    case PAGE_INCOMPATIBLE:
      panels(g);
      left_button(g, 3, TEXT_BACK, BUTTON_PANEL, 0);
      right_button(g, 4, TEXT_EXIT, BUTTON_EXIT, 0);
      draw_wrapped_text(this, &slot, lx, &y, g.box_w - 34, text(TEXT_INCOMPATIBLE));
      break;
    default:
      break;
  }
}

void UPDATER_APP::draw_page() {
  if (!graphics_ready()) return;
  const int w = width(), h = height();
  // Only the blue bits vary, from 31 in the top row down to 9 in the last of 480 rows: 31 - 23 *
  // 479 / 480, with the division rounding down.
  for (int r = 0; r < h; ++r) draw_line(0, r, w - 1, r, LINE_SOLID, static_cast<uint16_t>(31 - (23 * r) / h));
  draw_text(10, 0, 5, QM_YELLOW, text(TEXT_WINDOW_TITLE));
  draw_text(10, font_height(5), 2, QM_YELLOW, UPDATE_VERSION_TEXT);
  const bool changed = page != drawn_page;
  if (changed) {
    release_buttons();
    set_slot(0, add_button(w - 100, h - 40, 80, 20, text(TEXT_EXIT), BUTTON_EXIT, 0, QM_BLACK));
  }
  bool chosen_alone = false;
  if (page == PAGE_LANGUAGE) {
    // The language buttons are built once per visit, while the other pages are rebuilt on every
    // repaint so that their labels follow the current values.
    if (changed) chosen_alone = build_language_page();
  } else {
    build_page();
  }
  if (!chosen_alone)
    for (BUTTON* b : buttons) draw_button(b);
  drawn_page = page;
}

// ---- one pass -----------------------------------------------------------------------------

void UPDATER_APP::choose_language(int chosen) {
  language = chosen;
  set_title(text(TEXT_WINDOW_TITLE));
  const bool version = read_registry_value(UPDATER_REGISTRY_KEY, "Version", installed_version, sizeof installed_version);
  if (version)
    if (char* old = std::strstr(installed_version, "3.69")) {
      // Turns "3.69" into "3.70" in place. The length stays the same, and only the text shown on
      // the versions page changes, not the stored value.
      old[2] = '7';
      old[3] = '0';
    }
  const bool location = read_registry_value(UPDATER_REGISTRY_KEY, "Location", install_folder, sizeof install_folder);
  // All three must hold: a recorded version, a recorded location and the game program in that
  // folder.
  page = version && location && holds_game_program(install_folder) ? PAGE_VERSIONS : PAGE_NOT_FOUND;
  draw_page();
}

void UPDATER_APP::go_to_page(int target) {
  // From the folder page only to an installation: elsewhere it says none was found.
  if (page == PAGE_CHOOSE_FOLDER && target == PAGE_VERSIONS && !holds_game_program(install_folder))
    target = PAGE_NOT_FOUND;
  // Every visit to the install page starts from its first step.
  if (target == PAGE_INSTALLING) step = 0;
  page = static_cast<int16_t>(target);
  draw_page();
}

void UPDATER_APP::edit_folder(int character, int key) {
  std::size_t length = std::strlen(install_folder);
  if (key == KEY_BACKSPACE) {
    if (length > 0) install_folder[length - 1] = 0;
  } else if (character >= 32 && character <= 126 && length < sizeof install_folder - 1) {
    // Room is needed for the character and a new terminator, hence the size - 1 above. The
    // character is stored first and then measured: if "abc" is wider than the field, the 0 written
    // over "c" brings back "ab".
    install_folder[length] = static_cast<char>(character);
    install_folder[length + 1] = 0;
    if (text_width(BUTTON_FONT, install_folder) > field_w) install_folder[length] = 0;
  }
  draw_page();
}

void UPDATER_APP::open_readme() {
  std::error_code ec;
  const fs::path readme = fs::absolute(os_path((fs::path(os_path(install_folder)) / "readme.txt").c_str()), ec);
  if (ec || !backend().open_document(readme.c_str()))
    std::fprintf(stderr, "updater: no viewer could be started for %s\n", readme.c_str());
}

void UPDATER_APP::install_step() {
  // One step per call keeps the window answering between files. Step 0 begins, steps 1 to
  // UPDATE_FILE_COUNT stage files 0 to UPDATE_FILE_COUNT - 1, and the step after them commits;
  // with 3 files, that is step 4.
  const int k = step;
  InstallFault fault = InstallFault::none;
  if (k == 0) {
    fault = install_.begin(install_folder, updater_readme_file(language));
  } else if (k <= UPDATE_FILE_COUNT) {
    fault = install_.stage(k - 1);
  } else {
    fault = install_.commit(UPDATE_VERSION_TEXT);
    if (fault == InstallFault::none) {
      page = PAGE_COMPLETED;
      draw_page();
      return;
    }
  }
  if (fault != InstallFault::none) {
    page = fault == InstallFault::package ? PAGE_SOURCE_ERROR : PAGE_CANNOT_WRITE;
    draw_page();
    return;
  }
  // Multiplying before dividing keeps the fraction: 3 files and a field_w of 320 give 0, 100, 200
  // and 300 pixels. The bar is drawn from its left end at each step, so one wiped by a repaint is
  // whole again after the next.
  draw_box(field_x + 10, field_y + 10, field_x + 10 + k * (field_w - 20) / UPDATE_FILE_COUNT, field_y + 30, BOX_FILL,
           QM_BLUE, 0);
  step = static_cast<int16_t>(k + 1);
}

bool UPDATER_APP::process_input() {
  if (!graphics_ready()) return false;
  int character = 0, virtual_key = 0;
  if (keyboard && keyboard->read_key(&character, &virtual_key)) {
    const int key = KEYBOARD::map_virtual_key(virtual_key);
    if (key == KEY_ESCAPE) {
      quit = true;
    } else if (page == PAGE_CHOOSE_FOLDER) {
      // The folder page takes the other keys itself, Return included, so its Next has to be
      // clicked.
      edit_folder(character, key);
    } else if (key == KEY_RETURN) {
      switch (page) {
        case PAGE_NOT_FOUND:
        case PAGE_VERSIONS:
        case PAGE_COMPLETED:
        case PAGE_SOURCE_ERROR:
        case PAGE_CORRUPT_INSTALL:
        case PAGE_QUICK_START:
        case PAGE_CANNOT_WRITE:
          if (buttons[4]) buttons[4]->activate = 1;
          break;
        default:
          break;
      }
    }
  }
  // Nothing more is installed once the program is leaving.
  if (page == PAGE_INSTALLING && !quit) install_step();
  for (int i = 0; i < UPDATER_SLOTS; ++i) {
    BUTTON* b = buttons[i];
    if (!hit_button(b)) continue;
    // An action that changes the page deletes the button b points to, so b must not be read after
    // these calls. The loop then goes on with the new page's slots.
    switch (b->type) {
      case BUTTON_LANGUAGE:
        choose_language(b->action);
        break;
      case BUTTON_GO_TO_PAGE:
        go_to_page(b->action);
        break;
      case BUTTON_EXIT:
        // The corner Exit and Finish share this type, so either one opens the readme on the last
        // page; Escape leaves without it.
        if (page == PAGE_COMPLETED) open_readme();
        quit = true;
        break;
      case BUTTON_YES:
        delete_quick_start_files(this, true);
        go_to_page(PAGE_COMPLETED);
        break;
      case BUTTON_NO:
        go_to_page(PAGE_COMPLETED);
        break;
      default:
        break;
    }
  }
  // Leaving while files are staged drops them: the installation stays as it was.
  if (quit) install_.abandon();
  return !quit;
}

// With remove false this only reports whether quick start files exist. With remove true it returns
// true even if there were none or one could not be deleted.
bool delete_quick_start_files(UPDATER_APP* app, bool remove) {
  if (!app) return false;
  const fs::path folder = fs::path(os_path(app->install_folder)) / "qstart";
  const std::string pattern = (folder / "*.qst").string();
  std::vector<std::string> names;
  FILE_SEARCH search;
  // The names are collected and the search closed before anything is removed, so the deletions
  // cannot disturb the listing.
  if (find_first_file(pattern.c_str(), &search, 0) == 0) {
    do names.emplace_back(search.name);
    while (find_next_file(&search) == 0);
  }
  find_close(&search);
  if (!remove) return !names.empty();
  for (const std::string& name : names) {
    std::error_code ec;
    // The error_code form does not throw on a failed removal, so a locked file is passed over and
    // the rest still go.
    fs::remove(os_path((folder / name).c_str()), ec);
  }
  return true;
}
