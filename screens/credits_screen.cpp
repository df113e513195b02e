/*
 * Draws the compiled-in credits table as one long list and builds a drop-down of its section
 * headings in the same pass. Rows are counted while drawing, and a drop-down entry carries the row
 * on which its heading landed. Choosing one therefore needs no search: the event handler stores
 * that row in slot 0 and asks for a redraw, which reads the slot back as the first visible row.
 * What is shown depends on the current language, so row numbers are worked out afresh in each draw
 * and must not be kept as constants.
 */
#include "screens/credits_screen.h"

#include <array>
#include <cstdio>

#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/language.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/screen_frame.h"
#include "text/format.h"

namespace {

// The translated texts of the table: subject headings and roles.
// ldb-templates
constexpr const char* kTexts[] = {
    "Research",
    "Testing",
    "Translation",
    "Additional Research",
    "Additional Testing",
    "Special Thanks",
    "Best Wishes",
    "Design and Programming",
    "Match Engine",
    "Graphics and Sound",
    "Database Design",
    "England",
    "Scotland, Wales and Ireland",
    "Lead Tester",
    "English Text Editor",
    "Producer",
    "UK Press Office",
    "Localisation Manager",
    "French Translation",
    "German Translation",
    "Lower Leagues",
    "Network Play",
    "Our Families",
    "The Online Forum Regulars",
};
// Indexes into kTexts, so both lists must keep the same order.
enum Text : int {
  RESEARCH,
  TESTING,
  TRANSLATION,
  MORE_RESEARCH,
  MORE_TESTING,
  THANKS,
  BEST_WISHES,
  DESIGN,
  MATCH_ENGINE,
  GRAPHICS,
  DATABASE,
  ENGLAND,
  SCOTLAND,
  LEAD_TESTER,
  TEXT_EDITOR,
  PRODUCER,
  PRESS_OFFICE,
  LOCALISATION,
  FRENCH,
  GERMAN,
  LOWER_LEAGUES,
  NETWORK_PLAY,
  FAMILIES,
  FORUM,
};
// Catches a text added to one list and not the other, but not two entries that have swapped
// places.
static_assert(std::size(kTexts) == FORUM + 1);

// english_only lines are dropped in other languages; own_forms lines take their text from forms
// and ignore role.
enum class Shown : uint8_t { always, english_only, own_forms };

// One credit: a name shown as stored and its role, a text of the table or (own forms) the
// English form with one form of its own for each of the languages 2 to 10.
struct CREDIT_LINE {
  const char* name;
  int role;
  Shown shown = Shown::always;
  // Read for own_forms lines alone, which must then supply CREDIT_FORM_COUNT + 1 strings.
  const char* const* forms = nullptr;
};

struct CREDIT_SECTION {
  const char* firm;  // a firm's name, shown as stored; none: the subject heading
  // An index into kTexts, ignored when firm is set.
  int subject;
  const CREDIT_LINE* lines;
  int count;
};

// Entry 0 is the English form and the fallback; language 2 uses entry 1, "Merci", and language 10
// uses entry 9, "Tack".
constexpr const char* kThankYou[CREDIT_FORM_COUNT + 1] = {
    "Thank You", "Merci", "Danke", "Grazie", "Gracias", "Tak", "Bedankt", "Takk", "Obrigado", "Tack",
};
// Same order as kThankYou. The German literal is split after \xfc because a hex escape takes in
// every hex digit that follows it, and the "c" of "ck" is one.
constexpr const char* kGoodLuck[CREDIT_FORM_COUNT + 1] = {
    "Good Luck",
    "Bonne chance",
    "Viel Gl\xfc"
    "ck",
    "Buona fortuna",
    "Buena suerte",
    "Held og lykke",
    "Veel succes",
    "Lykke til",
    "Boa sorte",
    "Lycka till",
};

constexpr CREDIT_LINE kDeveloper[] = {
    {"Alden Marsh", DESIGN},
    {"Corin Ashdown", MATCH_ENGINE},
    {"Petra Hollins", GRAPHICS},
};
constexpr CREDIT_LINE kSecondFirm[] = {
    {"Tobias Wrenfield", DATABASE},
};
constexpr CREDIT_LINE kResearch[] = {
    {"Harriet Coldwell", ENGLAND},
    {"Duncan Pryor", SCOTLAND},
};
constexpr CREDIT_LINE kTesting[] = {
    {"Felix Haverley", LEAD_TESTER},
    {"Beatrix Lowe", TEXT_EDITOR, Shown::english_only},
};
constexpr CREDIT_LINE kPublisher[] = {
    {"Vera Castleton", PRODUCER},
    {"Milo Hartigan", PRESS_OFFICE, Shown::english_only},
};
constexpr CREDIT_LINE kAnotherFirm[] = {
    {"Anouk Verbeeck", LOCALISATION},
};
constexpr CREDIT_LINE kTranslation[] = {
    {"Camille Roussel", FRENCH},
    {"Jonas Albrecht", GERMAN},
};
constexpr CREDIT_LINE kMoreResearch[] = {
    {"Barnaby Thwaite", LOWER_LEAGUES},
};
constexpr CREDIT_LINE kMoreTesting[] = {
    {"Ravi Kendrick", NETWORK_PLAY},
};
// Empty names leave the left column blank, so these lines show just their text on the right.
constexpr CREDIT_LINE kThanks[] = {
    {"", FAMILIES},
    {"", FORUM, Shown::english_only},
    {"", 0, Shown::own_forms, kThankYou},
};
constexpr CREDIT_LINE kClosing[] = {
    {"", 0, Shown::own_forms, kGoodLuck},
};

// Takes the line count from the array's own type, so adding a credit to a table needs no other
// change.
template <std::size_t N>
constexpr CREDIT_SECTION section(const char* firm, int subject, const CREDIT_LINE (&lines)[N]) {
  return {firm, subject, lines, static_cast<int>(N)};
}

// The ten sections of the View list in their order, then the closing one.
constexpr std::array<CREDIT_SECTION, CREDITS_VIEW_SECTIONS + 1> kSections = {
    section(GAME_DEVELOPER_NAME, 0, kDeveloper),  section("Fenwold Data Services", 0, kSecondFirm),
    section(nullptr, RESEARCH, kResearch),        section(nullptr, TESTING, kTesting),
    section(GAME_PUBLISHER_NAME, 0, kPublisher),  section("Brightmere Localisation", 0, kAnotherFirm),
    section(nullptr, TRANSLATION, kTranslation),  section(nullptr, MORE_RESEARCH, kMoreResearch),
    section(nullptr, MORE_TESTING, kMoreTesting), section(nullptr, THANKS, kThanks),
    section(nullptr, BEST_WISHES, kClosing),
};

constexpr int kCreditsListHeight = 349;  // the list's rows: this over the font's line height

DISPLAY& credits_display() { return screen_manager.served_display(); }

// A line refused here takes up no row, so the headings below it move up. The Testing section has
// two lines in English and one elsewhere.
bool shown_here(const CREDIT_LINE& line) {
  // Before a language is set up the texts are English.
  return line.shown != Shown::english_only || current_language <= LANGUAGE_ENGLISH;
}

// A firm's name is printed through "%s" and so is never read as a template, while a subject goes
// through format_text.
void heading_text(const CREDIT_SECTION& s, char* out, std::size_t size) {
  if (s.firm)
    std::snprintf(out, size, "%s", s.firm);
  else
    format_text(out, size, kTexts[s.subject]);
}

void role_text(const CREDIT_LINE& line, char* out, std::size_t size) {
  if (line.shown != Shown::own_forms) {
    format_text(out, size, kTexts[line.role]);
    return;
  }
  // Maps language 2 to form 1 and language 10 to form 9. Language 1 gives 0 and language 11 gives
  // 10, which is out of range; both end up with the English entry 0.
  const int form = current_language - CREDIT_FORM_FIRST + 1;
  std::snprintf(out, size, "%s", line.forms[form >= 1 && form <= CREDIT_FORM_COUNT ? form : 0]);
}

}  // namespace

int open_credits_screen() { return open_list_screen(draw_credits_screen, credits_screen_event); }

void draw_credits_screen() {
  draw_information_frame("Game Credits");
  DISPLAY& display = credits_display();
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, "View");
  const int16_t view =
      display.add_guio(GUIO_CLICKABLE | GUIO_NO_MENU_ARROW, 110, 145, 235, 165, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY,
                       PIXEL_GREY, LAYOUT_CENTRED, 1, PIXEL_PALE_GREY, text, 0, 0, 0, -1);
  // The drop-down hangs from the View button, and its entries are added to this area in the loop
  // below, so the button and the area have to exist first.
  const int16_t view_list =
      display.add_area(0, 0, 0, 0, 1, nullptr, 0, nullptr, AREA_DROP_DOWN | BOX_FILL | BOX_FRAME, PIXEL_GREEN, view);
  const int16_t list = add_long_list(110, 170, 780, 535, kCreditsListHeight);
  const int32_t first = screen_manager.get_param(0);
  int row = 0;
  for (std::size_t s = 0; s < kSections.size(); ++s) {
    const CREDIT_SECTION& section = kSections[s];
    heading_text(section, text, sizeof text);
    if (s < CREDITS_VIEW_SECTIONS) {
      // The section whose heading is exactly the first visible row is marked and carries no
      // action. When the list is scrolled to the middle of a section, no entry is marked.
      if (row == first)
        display.add_guio(GUIO_CLICKABLE | GUIO_MARK_LEFT, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW,
                         TEXT_LEFT, 1, PIXEL_BLACK, text, 0, 0, 0, view_list);
      else
        display.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, TEXT_LEFT, 1,
                         PIXEL_BLACK, text, 0, CREDITS_VIEW_SECTION, row, view_list);
    }
    add_list_heading(list, row, text);
    // A heading takes two rows. The first section has its heading on row 0, its three lines on
    // rows 2 to 4 and a blank on row 5, so the next heading lands on row 6.
    row += 2;
    for (int i = 0; i < section.count; ++i) {
      const CREDIT_LINE& line = section.lines[i];
      if (!shown_here(line)) continue;
      add_list_text(list, row, 130, 440, line.name, PIXEL_PALE_GREY);
      role_text(line, text, sizeof text);
      add_list_text(list, row, 450, 760, text, PIXEL_SKY_BLUE);
      ++row;
    }
    // The closing section gets no blank row, so the list ends on its last line.
    if (s < CREDITS_VIEW_SECTIONS) add_list_text(list, row++, 130, 760, "", PIXEL_PALE_GREY);
  }
  finish_list_screen(list);
}

int credits_screen_event(int widget) {
  // Clears a request for this same screen; any other pending action is left for the code that
  // handles it.
  if (screen_manager.pending_action == MENU_CREDITS) screen_manager.pending_action = 0;
  const DISPLAY& display = credits_display();
  // Saves the present scroll position first, so that a redraw keeps the list where it was. A View
  // choice below then overwrites it, which is why this order matters.
  if (widget != -1)
    screen_manager.set_param(0,
                             screen_manager.get_first_visible_row(static_cast<int16_t>(screen_manager.get_param(1))));
  if (display.guio_value(widget) == CREDITS_VIEW_SECTION) {
    screen_manager.set_param(0, display.guio_object(widget));
    return SCREEN_REDRAW_AGAIN;
  }
  const int result = handle_menubar_event(static_cast<int16_t>(widget));
  return result ? result : open_menubar_screen(widget);
}
