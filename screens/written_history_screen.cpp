/*
 * Shows written histories on two screens: a browser that lists one category's articles by title,
 * and a page for the article picked there. Only the article's name passes from one to the other;
 * the page reads the file itself on its first draw and keeps the result in a screen slot. Event
 * handlers change slots and ask for a redraw, and the draw functions rebuild all widgets from
 * those slots. Leaving a screen frees its kept object but not its plain numbers, so a later draw
 * loads the object again and resumes where the reader was.
 */
#include "screens/written_history_screen.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "History";

// Both screens number their slots from 0, so the same number means different things in each. The
// first set is for the article's functions, the second for the browser's.
constexpr int kSubject = 0, kSection = 1, kTextList = 2, kFirstLine = 3, kShown = 4, kArticle = 5, kRead = 6;
constexpr int kBrowserFirst = 0, kBrowserArea = 1, kCategory = 2, kEntries = 3;

// Inside the page: the title across the top, the picture on the left, the chooser and the
// text to its right, Ok at the bottom.
constexpr int kInnerX0 = HISTORY_PAGE_X0 + 10, kInnerX1 = HISTORY_PAGE_X1 - 10;
constexpr int kTitleY0 = HISTORY_PAGE_Y0 + 8, kTitleY1 = HISTORY_PAGE_Y0 + 38;
constexpr int kPictureY0 = kTitleY1 + 10;
// Corners are inclusive, hence the - 1: the picture covers 155 to 411 across and 123 to 457 down.
constexpr int kPictureX1 = kInnerX0 + HISTORY_PICTURE_AREA_WIDTH - 1;
constexpr int kPictureY1 = kPictureY0 + HISTORY_PICTURE_AREA_HEIGHT - 1;
// The text area runs from 423 to kInnerX1, 735. That is 313 wide, more than the 271 the text is
// wrapped to.
constexpr int kTextX0 = kPictureX1 + 12;
constexpr int kChooserY1 = kPictureY0 + 22;
constexpr int kOkY0 = HISTORY_PAGE_Y1 - 40, kOkY1 = HISTORY_PAGE_Y1 - 10;

DISPLAY& history_display() { return screen_manager.served_display(); }

// Null before the first draw has read the article, after a failed read and after the clean-up.
WRITTEN_HISTORY* shown_article() { return find_screen_value<WRITTEN_HISTORY>(kArticle); }

// The article of the subject, read on the screen's first draw (and again after its
// clean-up): null when the file is missing or has no title.
WRITTEN_HISTORY* loaded_article() {
  if (WRITTEN_HISTORY* a = shown_article()) return a;
  // The flag records the attempt, not its success, so a file that failed to load is not read again
  // at every redraw.
  if (screen_manager.get_param(kRead)) return nullptr;
  screen_manager.set_param(kRead, 1);
  const char* name = screen_manager.get_param_text(kSubject);
  WRITTEN_HISTORY article;
  if (!name || !load_written_history(name, 0, &article)) return nullptr;
  // The section slot outlives the clean-up, so an article read again opens at the section last
  // shown. A number outside the new article's sections is ignored, and the line after next brings
  // slot and article back into agreement.
  const int32_t section = screen_manager.get_param(kSection);
  if (section >= 0 && section < static_cast<int32_t>(article.sections.size())) article.current_section = section;
  screen_manager.set_param(kSection, article.current_section);
  return keep_screen_value(kArticle, std::move(article));
}

// Null when the index is out of range, which includes an article without sections; callers have to
// test for it.
const HISTORY_SECTION* current_section(const WRITTEN_HISTORY& a) {
  const int32_t s = a.current_section;
  return s >= 0 && s < static_cast<int32_t>(a.sections.size()) ? &a.sections[static_cast<std::size_t>(s)] : nullptr;
}

// The picture list's index of the current section's first paragraph, -1 for none.
int32_t first_picture(const WRITTEN_HISTORY& a) {
  const HISTORY_SECTION* s = current_section(a);
  return s && !s->paragraphs.empty() ? s->paragraphs[0].picture : -1;
}

// A clickable box with the current section's title, and a drop-down area attached to it that lists
// all sections. Each entry carries its index as the object that written_history_screen_event reads
// back.
void draw_chooser(const WRITTEN_HISTORY& a, int x0, int x1) {
  DISPLAY& d = history_display();
  const HISTORY_SECTION* current = current_section(a);
  const int16_t chooser = d.add_guio(GUIO_CLICKABLE, x0, kPictureY0, x1, kChooserY1, 0, 0, BOX_FILL | BOX_FRAME,
                                     PIXEL_GREY, PIXEL_GREY, TEXT_LEFT, HISTORY_TEXT_FONT, PIXEL_PALE_GREY,
                                     current ? current->title.c_str() : "", 0, 0, 0, -1);
  const int16_t list =
      d.add_area(0, 0, 0, 0, 1, nullptr, 0, nullptr, AREA_DROP_DOWN | BOX_FILL | BOX_FRAME, PIXEL_GREEN, chooser);
  for (std::size_t i = 0; i < a.sections.size(); ++i) {
    const bool is_current = static_cast<int32_t>(i) == a.current_section;
    // The current section is marked and gets action 0, so clicking it does not start the section
    // over from its first line.
    d.add_guio(GUIO_CLICKABLE | (is_current ? GUIO_MARK_LEFT : 0), 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN,
               PIXEL_YELLOW, TEXT_LEFT, HISTORY_TEXT_FONT, PIXEL_BLACK, a.sections[i].title.c_str(), 0,
               is_current ? 0 : WRITTEN_HISTORY_SECTION, static_cast<int32_t>(i), list);
  }
}

}  // namespace

// The index of a line here is also its row in the list on screen. The event handler relies on that
// when it wraps the text again to find the picture beside a row.
std::vector<HISTORY_LINE> history_text_lines(const WRITTEN_HISTORY& article) {
  std::vector<HISTORY_LINE> lines;
  const HISTORY_SECTION* s = current_section(article);
  if (!s) return lines;
  for (const HISTORY_PARAGRAPH& p : s->paragraphs) {
    // Wrapping breaks at the last blank that fits; a word wider than the column alone is
    // broken where it stops fitting.
    for (const TEXT_LINE& line : lay_out_text(HISTORY_TEXT_FONT, p.text.c_str(), HISTORY_TEXT_WIDTH - 1, true))
      lines.push_back({line.text, p.picture});
    // The blank line carries the paragraph's picture too, so every row leads to one: a paragraph
    // of three lines gives four entries with the same picture.
    lines.push_back({"", p.picture});
  }
  return lines;
}

int open_written_history_screen(const char* name) {
  if (!name || !screen_manager.open_screen(draw_written_history_screen, written_history_screen_event, 1,
                                           leave_written_history_screen))
    return 0;
  screen_manager.set_param_text(kSubject, name);
  screen_manager.set_param(kSection, 0);
  // No list has been drawn yet, and the event handler takes a negative value as nothing to follow.
  screen_manager.set_param(kTextList, -1);
  screen_manager.set_param(kFirstLine, 0);
  // A mark of its own is needed because -1 is a real value, the default picture.
  screen_manager.set_param(kShown, -2);  // the first paragraph's, once read
  screen_manager.set_param(kRead, 0);
  return 1;
}

void draw_written_history_screen() {
  const WRITTEN_HISTORY* a = loaded_article();
  // Cleared first, so the slot names a list only after this draw has made one.
  screen_manager.set_param(kTextList, -1);
  // Nothing is drawn without an article, and the next event closes the screen.
  if (!a) return;
  // Done once per opening; afterwards the event handler decides which picture is shown.
  if (screen_manager.get_param(kShown) == -2) screen_manager.set_param(kShown, first_picture(*a));
  DISPLAY& d = history_display();
  d.add_area(HISTORY_PAGE_X0, HISTORY_PAGE_Y0, HISTORY_PAGE_X1, HISTORY_PAGE_Y1, 1, nullptr, 1, nullptr,
             BOX_FILL | BOX_FRAME | AREA_NO_MARGIN, make_colour(16, 28, 60), -1);
  d.add_guio(GUIO_LABEL, kInnerX0, kTitleY0, kInnerX1, kTitleY1, 0, 0, BOX_FILL | BOX_FRAME, make_colour(8, 16, 40), 0,
             LAYOUT_CENTRED, 4, PIXEL_YELLOW, a->title.c_str(), 0, 0, 0, -1);
  const char* picture = make_path("KV3_HISTORY", a->picture_file(screen_manager.get_param(kShown)));
  d.add_guio(GUIO_LABEL | GUIO_PICTURE, kInnerX0, kPictureY0, kPictureX1, kPictureY1, 0, 0, 0, 0, 0, 0, 0, 0,
             picture ? picture : "", 0, 0, 0, -1);
  int text_y0 = kPictureY0;
  // A single section needs no chooser and its text starts level with the picture, at 123. With a
  // chooser the text starts 8 below it, at 153.
  if (a->sections.size() > 1) {
    draw_chooser(*a, kTextX0, kInnerX1);
    text_y0 = kChooserY1 + 8;
  }
  const std::vector<HISTORY_LINE> lines = history_text_lines(*a);
  // At least 1, as the row count below divides by it.
  const int line_height = std::max(1, get_font_height(HISTORY_TEXT_FONT));
  // Rows that fit beside the picture: at a line height of 15, 335 / 15 gives 22 without a chooser
  // and 305 / 15 gives 20 with one.
  const int16_t list = d.add_area(kTextX0, text_y0, kInnerX1, kPictureY1, 1, nullptr,
                                  std::max(1, (kPictureY1 - text_y0 + 1) / line_height), nullptr, BOX_SHADE, 0, -1);
  for (std::size_t i = 0; i < lines.size(); ++i)
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, static_cast<int>(i), 0, 0, 0, TEXT_LEFT, HISTORY_TEXT_FONT, PIXEL_PALE_GREY,
               lines[i].text.c_str(), 0, 0, 0, list);
  // Every change of picture redraws the whole page, so the scroll position is put back here;
  // otherwise the text would jump to its top while being read.
  screen_set_area_scroll(list, screen_manager.get_param(kFirstLine));
  screen_manager.set_param(kTextList, list);
  // A strip 100 wide around the middle of the page, 395 to 495.
  const int16_t buttons = d.add_area((HISTORY_PAGE_X0 + HISTORY_PAGE_X1) / 2 - 50, kOkY0,
                                     (HISTORY_PAGE_X0 + HISTORY_PAGE_X1) / 2 + 50, kOkY1, 1, nullptr, 1, nullptr,
                                     AREA_NO_MARGIN, 0, -1);
  char ok[40];
  format_text(ok, sizeof ok, "Ok");
  add_dialog_button(buttons, 0, ok, WRITTEN_HISTORY_OK);
}

// Ok closes the page and a chooser entry changes the section. Any other event is used to see how
// far the text has been scrolled and whether the picture must change with it.
int written_history_screen_event(int widget) {
  WRITTEN_HISTORY* a = shown_article();
  if (!a) return SCREEN_CLOSE_STACKED;
  const DISPLAY& d = history_display();
  const int32_t action = d.valid_guio(widget) ? d.guio_id(widget) : 0;
  if (action == WRITTEN_HISTORY_OK) return SCREEN_CLOSE_STACKED;
  if (action == WRITTEN_HISTORY_SECTION) {
    const int32_t section = d.guio_object(widget);
    if (section < 0 || section >= static_cast<int32_t>(a->sections.size())) return 0;
    a->current_section = section;
    screen_manager.set_param(kSection, section);
    // The new section starts at its top with its own first picture. The picture has to be set
    // here, since the draw fills it in only for the -2 of a fresh screen.
    screen_manager.set_param(kFirstLine, 0);
    screen_manager.set_param(kShown, first_picture(*a));
    return SCREEN_REDRAW_AGAIN;
  }
  // The picture follows the text: that of the line seven below the first visible one.
  const int16_t list = static_cast<int16_t>(screen_manager.get_param(kTextList));
  if (list < 0) return 0;
  // Stored even when the picture stays the same, so that the next redraw, whatever causes it,
  // keeps the reader's place.
  const int32_t first = screen_manager.get_first_visible_row(list);
  screen_manager.set_param(kFirstLine, first);
  const std::vector<HISTORY_LINE> lines = history_text_lines(*a);
  if (lines.empty()) return 0;
  // Near the end the last line is used: with 12 lines and row 10 on top, 17 is cut to 11.
  const int32_t at = std::clamp<int32_t>(first + HISTORY_PICTURE_LINE, 0, static_cast<int32_t>(lines.size()) - 1);
  const int32_t picture = lines[static_cast<std::size_t>(at)].picture;
  // A redraw is asked for only when the picture differs, so scrolling within one paragraph causes
  // none.
  if (picture == screen_manager.get_param(kShown)) return 0;
  screen_manager.set_param(kShown, picture);
  return SCREEN_REDRAW_AGAIN;
}

// Frees the article and clears the read flag together; with the flag still set, loaded_article
// would refuse to read the file again. Section, first line and picture stay in their slots.
void leave_written_history_screen() {
  free_screen_object(kArticle);
  screen_manager.set_param(kRead, 0);
}

int compare_history_titles(const HISTORY_LIST_ENTRY* a, const HISTORY_LIST_ENTRY* b) {
  return compare_text(a->title, b->title, 0, 0);
}

bool build_history_list(int category, std::vector<HISTORY_LIST_ENTRY>* out) {
  out->clear();
  for (const std::string& name : history_article_names()) {
    if (history_category(name.c_str()) != category) continue;
    const char* title = history_title(name.c_str());
    if (!title) continue;
    // Tested before adding, so 100 articles fit and the next titled one of the category empties
    // the whole list rather than leaving part of it.
    if (static_cast<int>(out->size()) == HISTORY_LIST_MAX) {
      report_failure(kSource, __LINE__, "too many written histories");
      out->clear();
      return false;
    }
    HISTORY_LIST_ENTRY entry{};
    // Both copies are cut to their arrays, at most 259 and 299 characters, and end with a zero.
    std::snprintf(entry.name, sizeof entry.name, "%s", name.c_str());
    std::snprintf(entry.title, sizeof entry.title, "%s", title);
    out->push_back(entry);
  }
  // Stable, so articles with equal titles keep the order in which their names were listed.
  std::stable_sort(out->begin(), out->end(), [](const HISTORY_LIST_ENTRY& a, const HISTORY_LIST_ENTRY& b) {
    return compare_history_titles(&a, &b) < 0;
  });
  return true;
}

int open_history_browser(int category) {
  // A category outside the range falls back to nations. The test needs HISTORY_CLUB to be the
  // lowest category and HISTORY_PLAYER the highest.
  if (category < HISTORY_CLUB || category > HISTORY_PLAYER) category = HISTORY_NATION;
  if (!screen_manager.open_screen(draw_history_browser, history_browser_event, 0, leave_history_browser)) return 0;
  screen_manager.set_param(kBrowserFirst, 0);
  screen_manager.set_param(kBrowserArea, 0);
  screen_manager.set_param(kCategory, category);
  return 1;
}

void draw_history_browser() {
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, "History<%s - COMMENT - written history screen>", "");
  set_random_background();
  draw_title_and_menubar();
  add_screen_heading(text);
  const int32_t category = screen_manager.get_param(kCategory);
  struct TAB {
    const char* label;
    int category;
  };
  // ldb-templates
  static constexpr TAB kTabs[] = {{"Nations", HISTORY_NATION},
                                  {"Competitions", HISTORY_COMP},
                                  {"Leagues", HISTORY_LEAGUE},
                                  {"Clubs", HISTORY_CLUB},
                                  {"Players", HISTORY_PLAYER}};
  CHOICE_ITEM items[std::size(kTabs)] = {};
  for (std::size_t i = 0; i < std::size(kTabs); ++i) {
    items[i].font = -1;
    format_text(items[i].text, sizeof items[i].text, kTabs[i].label);
    items[i].action = HISTORY_BROWSER_TAB;
    items[i].value = kTabs[i].category;
  }
  // The tab rows get both limits by address and may move them, so they are added before the list,
  // which takes the space left between.
  int top = 130, bottom = 545;
  add_screen_tab_rows(items, static_cast<int>(std::size(items)), category, &top, &bottom, 0);
  // The list is built once per category and reused by later redraws, until a tab change or the
  // clean-up frees it.
  auto* entries = find_screen_value<std::vector<HISTORY_LIST_ENTRY>>(kEntries);
  if (!entries) {
    std::vector<HISTORY_LIST_ENTRY> built;
    // When there are too many articles the list comes back empty and is kept that way, so the
    // browser shows no entries and the failure is not reported again at each redraw.
    build_history_list(category, &built);
    entries = keep_screen_value(kEntries, std::move(built));
  }
  const int16_t list = add_long_list(110, top, 780, bottom, bottom - top + 1);
  DISPLAY& d = history_display();
  for (std::size_t i = 0; entries && i < entries->size(); ++i) {
    // A title longer than a row holds is cut.
    std::snprintf(text, sizeof text, "  %.*s", static_cast<int>(sizeof text - 3), (*entries)[i].title);
    // The index goes along as the object, by which the event handler finds the entry in the kept
    // list.
    d.add_guio(GUIO_CLICKABLE, 130, 0, 760, 0, 0, static_cast<int>(i), 0, 0, 0, TEXT_LEFT, LIST_FONT, PIXEL_PALE_GREY,
               text, 0, HISTORY_BROWSER_ENTRY, static_cast<int32_t>(i), list);
  }
  finish_list_screen(list);
}

int history_browser_event(int widget) {
  // Dropped before the menu bar handlers below run, as the browser it asks for is already open.
  if (screen_manager.pending_action == MENU_WRITTEN_HISTORY) screen_manager.pending_action = 0;
  const DISPLAY& d = history_display();
  // The scroll position is saved before the action is carried out, so a change of tab can still
  // set it back to 0 afterwards.
  if (widget != -1)
    screen_manager.set_param(kBrowserFirst, screen_manager.get_first_visible_row(
                                                static_cast<int16_t>(screen_manager.get_param(kBrowserArea))));
  switch (d.valid_guio(widget) ? d.guio_id(widget) : 0) {
    case HISTORY_BROWSER_TAB: {
      const int32_t category = d.guio_object(widget);
      // A click on the tab already open keeps the list and its position.
      if (category == screen_manager.get_param(kCategory)) return 0;
      // Without this the draw would find the old category's list in the slot and show it under the
      // new tab.
      free_screen_object(kEntries);
      screen_manager.set_param(kCategory, category);
      screen_manager.set_param(kBrowserFirst, 0);
      return SCREEN_REDRAW_AGAIN;
    }
    case HISTORY_BROWSER_ENTRY: {
      const auto* entries = find_screen_value<std::vector<HISTORY_LIST_ENTRY>>(kEntries);
      const int32_t i = d.guio_object(widget);
      // The index is checked against the list as it is now, which may also be gone.
      if (!entries || i < 0 || i >= static_cast<int32_t>(entries->size())) return 0;
      // The browser's clean-up frees the list as the article opens over it.
      const std::string name = (*entries)[static_cast<std::size_t>(i)].name;
      return open_written_history_screen(name.c_str()) ? SCREEN_REDRAW : 0;
    }
    default: {
      // Reached for invalid widgets too, whose action counts as 0.
      const int result = handle_menubar_event(static_cast<int16_t>(widget));
      return result ? result : open_menubar_screen(widget);
    }
  }
}

// The category stays in its slot, so the next draw builds the same list again from the folder.
void leave_history_browser() { free_screen_object(kEntries); }
