// The media response screen. Its slots: 0 the item's key, 1 the club, 2 the kind, 3 the
// chosen answer (No Comment when it opens), 4 the person and 5-7 his names, 8 the first
// answer row's widget, 9 the manager.
#include "screens/media_response_screen.h"

#include <string>

#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
#include "news/media.h"
#include "news/media_response.h"
#include "news/news.h"
#include "news/news_item.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "text/format.h"

namespace {
constexpr const char* kResponseSource = "media";
// The three names fill the slots after kPersonSlot, 5 to 7, so kRowSlot at 8 follows directly and
// a fourth name would overwrite it.
constexpr int kKeySlot = 0, kClubSlot = 1, kKindSlot = 2, kAnswerSlot = 3, kPersonSlot = 4, kRowSlot = 8,
              kManagerSlot = 9;
constexpr uint32_t kResponseBox = BOX_FILL | BOX_FRAME;

DISPLAY& response_display() { return screen_manager.served_display(); }
// The slot keeps the manager's id, not a pointer, so he is looked up afresh on each call and may
// come back null.
const STAFF* response_manager() { return staff_at(screen_manager.get_param(kManagerSlot)); }

// Fetches the item by its key each time it is needed; false when there is no news, no manager or
// no such item, and then out must not be used.
bool read_response_item(NEWS_ITEM* out) {
  const STAFF* m = response_manager();
  return news && m && news->find_item(m, screen_manager.get_param(kKeySlot), out);
}
}  // namespace

// Looks the item up before opening anything, so a missing manager or item reports a failure and
// leaves the screens as they were. Returns 1 only once the screen is open and its slots are
// filled.
int show_media_response_screen(const STAFF* manager, int32_t key) {
  NEWS_ITEM item;
  if (!manager || !news || !news->find_item(manager, key, &item)) {
    report_failure(kResponseSource, __LINE__);
    return 0;
  }
  // The slots are written only after this succeeds; a refused opening returns 0 without a failure
  // report from here.
  if (!screen_manager.open_screen(draw_media_response_screen, media_response_screen_event, 1)) return 0;
  const MEDIA_RESPONSE r = media_response_of(item);
  screen_manager.set_param(kKeySlot, key);
  screen_manager.set_param(kClubSlot, r.club);
  screen_manager.set_param(kKindSlot, r.kind);
  screen_manager.set_param(kAnswerSlot, ANSWER_NO_COMMENT);
  screen_manager.set_param(kPersonSlot, r.person);
  for (int i = 0; i < 3; ++i) screen_manager.set_param(kPersonSlot + 1 + i, r.names[i]);
  screen_manager.set_param(kManagerSlot, manager->id);
  return 1;
}

void draw_media_response_screen() {
  NEWS_ITEM item;
  const STAFF* m = response_manager();
  // Returns before any widget is added, so the code below can rely on both the manager and the
  // item.
  if (!m || !read_response_item(&item)) {
    set_background_picture(nullptr);
    return;
  }
  const CLUB* club = club_at(screen_manager.get_param(kClubSlot));
  if (!set_club_background(club, 0, 0)) set_random_background();
  uint16_t first = 0, second = 0;
  club_kit_colours(club, 1, &first, &second);
  DISPLAY& d = response_display();
  char name[PERSON_NAME_CAPACITY] = "", text[256];
  staff_name_from_indexes(m->first_name, m->second_name, m->common_name, name, sizeof name, 1, m->id);
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kResponseBox, second, 0, LAYOUT_CENTRED, 7, first, name, 0, 0, 0, -1);
  format_text(text, sizeof text, "Select Media Response");
  d.add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, kResponseBox, PIXEL_NAVY, 0, LAYOUT_CENTRED, 6, PIXEL_YELLOW, text, 0,
             0, 0, -1);
  draw_menubar(4, 0);
  const int line = get_font_height(3);
  // The panel runs from y 140 to 545, 405 in height: a line height of 15 gives 27 rows. A height
  // of zero gives one row instead of a division by zero.
  const int rows = line > 0 ? 405 / line : 1;
  const int16_t panel = d.add_area(110, 140, 780, 545, 1, nullptr, rows, nullptr, BOX_SHADE, 0, -1);
  int row = 0;
  COMP_TEXT prompt(media_response_prompt(item).c_str());
  // Takes row by address, so the answers are placed relative to where the prompt leaves it,
  // however many lines it needs.
  prompt.draw(panel, 120, 770, &row, 3, PIXEL_WHITE, COMP_TEXT_CENTRE, rows);
  row += 2;
  const int kind = screen_manager.get_param(kKindSlot);
  const int chosen = screen_manager.get_param(kAnswerSlot);
  // Stops at the panel's last row as well as after three answers: with 27 rows and row at 25,
  // answers 1 and 2 take rows 25 and 26 and the third is not added.
  for (int answer = 1; answer <= 3 && row < rows; ++answer, ++row) {
    media_answer_text(kind, answer, text, sizeof text);
    // The widget carries the action code as its value and the answer number as its object, which
    // the event handler reads back. The chosen answer is yellow, so a new choice shows only after
    // a redraw.
    const int16_t w = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, row, 0, 0, 0, LAYOUT_CENTRED, 3,
                                 answer == chosen ? PIXEL_YELLOW : PIXEL_WHITE, text, 0, MEDIA_RESPONSE_ANSWER, answer,
                                 panel);
    if (answer == 1) screen_manager.set_param(kRowSlot, w);
  }
  static const uint8_t kWidths[2] = {1, 1};
  const int16_t buttons = d.add_area(100, 555, 790, 590, 2, kWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Cancel");
  add_dialog_button(buttons, 0, text, MEDIA_RESPONSE_CANCEL);
  format_text(text, sizeof text, "Ok");
  add_dialog_button(buttons, 1, text, MEDIA_RESPONSE_OK);
}

int media_response_screen_event(int hit) {
  // A close asked for meanwhile comes first: no answer is taken from a screen on its way out.
  if (screen_manager.pending_close) {
    // Cleared before returning, so one request closes one screen.
    screen_manager.pending_close = 0;
    return SCREEN_CLOSE_STACKED;
  }
  const DISPLAY& d = response_display();
  // Without a valid widget under the hit, the action comes from the screen manager's pending one.
  const int32_t action = d.valid_guio(hit) ? d.guio_value(hit) : screen_manager.pending_action;
  if (action == MEDIA_RESPONSE_ANSWER) {
    const int32_t answer = d.guio_object(hit);
    // A number outside 1 to 3 leaves the earlier choice in place.
    if (answer >= 1 && answer <= 3) screen_manager.set_param(kAnswerSlot, answer);
    return SCREEN_REDRAW;
  }
  // Records whatever the answer slot holds, so Ok without a choice records No Comment; Cancel
  // closes without recording.
  if (action == MEDIA_RESPONSE_OK) {
    // The item is read again: an answer given meanwhile (on another screen) stands.
    record_media_response(response_manager(), screen_manager.get_param(kKeySlot), screen_manager.get_param(kAnswerSlot));
    return SCREEN_CLOSE_STACKED;
  }
  if (action == MEDIA_RESPONSE_CANCEL) return SCREEN_CLOSE_STACKED;
  // A nonzero result means the menu bar took the event; only on 0 is the hit tried as a menu bar
  // screen to open.
  if (const int r = handle_menubar_event(static_cast<int16_t>(hit))) return r;
  return open_menubar_screen(hit);
}
