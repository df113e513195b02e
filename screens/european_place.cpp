// The English Intertoto place: the news item's Respond asks whether the club applies.
#include <cstdio>

#include "comp/uefa_seeding.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "news/news.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/comp_screens.h"
#include "screens/screen_frame.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "comp_screens";
constexpr int kSlotManager = 0, kSlotKey = 1;
// Indexes into the news item's params. kClub and kSeason bind the item to one club and one season;
// kAnswered turns to 1 once a choice is recorded, and kAnswer then holds 1 for yes or 0 for no.
constexpr int8_t kAnswered = 0, kClub = 1, kSeason = 2, kAnswer = 3;

DISPLAY& place_display() { return screen_manager.served_display(); }

const STAFF* place_manager() { return staff_at(screen_manager.get_param(kSlotManager)); }

// The item of the manager's club for the table's season; false (reported) for anything else.
bool read_place_item(const STAFF* m, int32_t key, NEWS_ITEM* item) {
  const CLUB* own = club_of(m);
  if (!news || !m || !news->find_item(m, key, item)) return false;
  // An item of another type, club or season is refused, so an invitation kept from an earlier
  // season cannot add an applicant to a later table.
  return item->type == NEWS_INTERTOTO_INVITATION && own && item->params[kClub] == own->id && uefa_seeding &&
         item->params[kSeason] == uefa_seeding->season_year;
}

}  // namespace

int open_european_place_dialog(const STAFF* manager, int32_t key) {
  NEWS_ITEM item;
  // The item is checked before the screen opens, and the slots are written after open_screen
  // succeeds, so a refused item or a failed open sets no slot. They hold the manager's id and the
  // item's key, not pointers, and both are looked up again at the answer.
  if (!read_place_item(manager, key, &item)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_european_place_dialog, european_place_dialog_event, 1)) return 0;
  screen_manager.set_param(kSlotManager, manager->id);
  screen_manager.set_param(kSlotKey, key);
  return 1;
}

void draw_european_place_dialog() {
  const COMP_RECORD* record = comp_at(idx::INTER_TOTO_CUP);
  if (!set_comp_background(record, 0, 0)) set_random_background();
  uint16_t text_colour = PIXEL_WHITE, background = PIXEL_NAVY;
  if (record) comp_colours(record, &text_colour, &background);
  draw_menubar(4, 0);
  char name[sizeof(COMP_RECORD::name) + 1] = "";
  // The precision bounds the read to the record's field, so a name that fills it without a
  // terminator is still copied whole; the buffer's extra byte takes the terminator.
  if (record) std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof record->name), record->name);
  DISPLAY& d = place_display();
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_FILL | BOX_FRAME, background, 0, LAYOUT_CENTRED, 7, text_colour,
             name, 0, 0, 0, -1);
  char text[300];
  format_text(text, sizeof text, "Please Confirm");
  add_screen_heading(text);
  const int cls = record ? record->name_class : 0;
  format_text(text, sizeof text, "Apply for the one English {}<%s - competition>{} place ?", cls, cls, name);
  COMP_TEXT question(text);
  if (record && name[0]) question.add_link(name, LINK_COMPETITION, record->id);
  const int16_t box = d.add_area(110, 145, 780, 535, 1, nullptr, 16, nullptr, BOX_SHADE, 0, -1);
  int row = 0;
  question.draw(box, 120, 770, &row, 4, PIXEL_WHITE, COMP_TEXT_CENTRE, 16);
  const int16_t buttons = d.add_area(100, 555, 790, 590, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  // ldb-templates
  static constexpr const char* kAnswers[2] = {"No", "Yes"};
  for (int c = 0; c < 2; ++c) {
    format_text(text, sizeof text, kAnswers[c]);
    // The loop index is both the column and the choice: column 0 is No and column 1 is Yes. The
    // action rides in the widget's value, where the event handler reads it.
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, c, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0, LAYOUT_CENTRED, 3, PIXEL_WHITE,
               text, 0, c ? EUROPEAN_PLACE_YES : EUROPEAN_PLACE_NO, 0, buttons);
  }
}

int european_place_dialog_event(int widget) {
  const DISPLAY& d = place_display();
  const int32_t action = d.valid_guio(widget) && d.guio_value(widget) ? d.guio_value(widget) : screen_manager.pending_action;
  if (action != EUROPEAN_PLACE_YES && action != EUROPEAN_PLACE_NO) return menubar_handles(widget);
  const STAFF* m = place_manager();
  const int32_t key = screen_manager.get_param(kSlotKey);
  NEWS_ITEM item;
  // The item is read afresh, as the season or the manager's club may have changed while the dialog
  // stood open.
  if (!read_place_item(m, key, &item)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // A second answer (another seat of the manager's, a dialog reached twice) records nothing.
  if (item.params[kAnswered] != 0) return SCREEN_CLOSE_STACKED;
  const bool yes = action == EUROPEAN_PLACE_YES;
  if (yes) uefa_seeding->add_intertoto_applicant(club_of(m));
  // A No is marked as answered too, so the check above turns away a second reply of either kind.
  news->set_item_param(m, key, kAnswered, 1, nullptr);
  news->set_item_param(m, key, kAnswer, yes ? 1 : 0, nullptr);
  return SCREEN_CLOSE_STACKED;
}
