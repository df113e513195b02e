/*
 * Lets one human manager type a short text and deliver it as a news item, either to one manager or
 * to all the others. The dialog keeps its state in the screen entry's parameters: the draw
 * rebuilds the edit field from the stored text, and an event first copies the field back, so the
 * text survives redraws. Send hands the stored recipient, reference and text to send_message,
 * which writes the item's parameters; the Reply opener reads those same parameters back to find
 * whom to answer, and passes the answered item's key as the new reference.
 */
#include "screens/send_message_screen.h"

#include <cstdio>
#include <cstring>

#include "database/database.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/human_manager.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/screen_frame.h"
#include "text/format.h"

namespace {

constexpr int kRecipient = 0, kText = 1, kReference = 2, kField = 3;

DISPLAY& dialog_display() { return screen_manager.served_display(); }

const STAFF* seat_owner() {
  const SCREEN_OWNER owner = screen_manager.front_seat().owner;
  return owner ? staff_at(owner->person) : nullptr;
}

// A null person gives false, so both delivery paths can pass on what staff_at returns unchecked.
bool active_manager(const STAFF* person) {
  return person && is_seat_index(person->id) && person->seat_state == SEAT_ACTIVE;
}

const char* typed_text() {
  const char* text = screen_manager.get_param_text(kText);
  return text ? text : "";
}

// What the field holds now becomes the dialog's text (the next draw shows it again).
void keep_typed_text() {
  const DISPLAY& display = dialog_display();
  // The slot holds the widget plus one, so the 0 written at opening gives -1 here and not widget
  // 0, and nothing is copied before the first draw.
  const int field = screen_manager.get_param(kField) - 1;
  if (!display.valid_guio(field) || !(display.guios[field].kind & GUIO_EDIT)) return;
  char text[MESSAGE_TEXT_MOST + 1];
  std::snprintf(text, sizeof text, "%s", display.guios[field].text);
  screen_manager.set_param_text(kText, text);
}

// ldb-wrapper: add_footer_button 3
void add_footer_button(int16_t area, int column, int32_t action, const char* label) {
  char text[40];
  format_text(text, sizeof text, label);
  // An action of 0 turns the button into a greyed label, so it cannot be clicked at all.
  dialog_display().add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, 0, BOX_FILL | BOX_FRAME,
                            PIXEL_GREY, PIXEL_GREY, action ? LAYOUT_CENTRED : LAYOUT_GREYED, 3, PIXEL_PALE_GREY, text,
                            0, action, 0, area);
}

}  // namespace

int open_send_message_screen(int32_t recipient, int32_t reference) {
  if (!screen_manager.open_screen(draw_send_message_screen, send_message_event, 1)) return 0;
  screen_manager.set_param(kRecipient, recipient);
  screen_manager.set_param_text(kText, "");
  screen_manager.set_param(kReference, reference);
  screen_manager.set_param(kField, 0);
  return 1;
}

int open_reply_message_screen(const STAFF* manager, int32_t key) {
  NEWS_ITEM item;
  // A message that has left his ring of news has nobody left to answer.
  if (!news || !manager || key == 0 || !news->find_item(manager, key, &item) || item.type != MESSAGE_NEWS_TYPE)
    return 0;
  // Parameter 1 is what send_message wrote: 1 for a private message, whose sender is in parameter
  // 0, and 0 for one sent to all.
  return open_send_message_screen(item.get_param(1) ? item.get_param(0) : MESSAGE_TO_ALL, key);
}

void draw_send_message_screen() {
  const STAFF* recipient = staff_at(screen_manager.get_param(kRecipient));
  set_background_picture(nullptr);
  if (recipient)
    set_staff_background(recipient, 0, 0);
  else
    set_random_background();
  draw_title_and_menubar();
  char heading[200];
  if (recipient) {
    char name[PERSON_NAME_CAPACITY] = "";
    staff_name(recipient, name, sizeof name, 1);
    format_text(heading, sizeof heading, "Send Message To <%s - manager name>", name);
  } else {
    format_text(heading, sizeof heading, "Send Message To All");
  }
  add_screen_heading(heading);
  DISPLAY& display = dialog_display();
  const int16_t field = display.add_guio(GUIO_EDIT | GUIO_EDIT_NOW | GUIO_EDIT_QUERY, 150, 310, 740, 370, 0, 0,
                                         BOX_FRAME | BOX_SHADE, PIXEL_NAVY, PIXEL_NAVY, LAYOUT_CENTRED, 4,
                                         PIXEL_PALE_GREY, typed_text(), MESSAGE_TEXT_MOST, SEND_MESSAGE_TEXT, 0, -1);
  screen_manager.set_param(kField, field + 1);
  const int16_t buttons = display.add_area(100, 555, 790, 590, 2, nullptr, 1, nullptr, 0, 0, -1);
  add_footer_button(buttons, 0, SEND_MESSAGE_CANCEL, "Cancel");
  // Send is live only while the stored text is not empty. A change in the text field redraws the
  // dialog, so the button follows the typing.
  add_footer_button(buttons, 1, *typed_text() ? SEND_MESSAGE_SEND : 0, "Send");
}

int send_message_event(int widget) {
  // This must run before the switch, because Send delivers the stored text, not the field.
  keep_typed_text();
  switch (widget >= 0 ? dialog_display().guio_id(widget) : 0) {
    case SEND_MESSAGE_TEXT:
      return SCREEN_REDRAW_AGAIN;
    case SEND_MESSAGE_CANCEL:
      screen_manager.set_param_text(kText, nullptr);
      return SCREEN_CLOSE_STACKED;
    case SEND_MESSAGE_SEND:
      send_message(seat_owner(), screen_manager.get_param(kRecipient), screen_manager.get_param(kReference),
                   typed_text());
      screen_manager.set_param_text(kText, nullptr);
      return SCREEN_CLOSE_STACKED;
    default: {
      const int result = handle_menubar_event(static_cast<int16_t>(widget));
      return result ? result : open_menubar_screen(widget);
    }
  }
}

int send_message(const STAFF* sender, int32_t recipient, int32_t reference, const char* text) {
  // An empty text reaches nobody and returns 0, also when the caller is not the dialog.
  if (!news || !sender || !text || !*text) return 0;
  char words[MESSAGE_TEXT_MOST + 1];
  std::snprintf(words, sizeof words, "%s", text);
  NEWS_ITEM item(MESSAGE_NEWS_TYPE, 0);
  item.set_param(0, sender->id);
  item.set_param(1, recipient == MESSAGE_TO_ALL ? 0 : 1);
  item.set_param(2, reference);
  item.set_string_param(MESSAGE_TEXT_PARAM, words);
  if (recipient != MESSAGE_TO_ALL) {
    // A manager who has left since the dialog opened gets nothing.
    const STAFF* to = staff_at(recipient);
    return active_manager(to) && news->add_for_manager(&item, to) ? 1 : 0;
  }
  int reached = 0;
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* to = staff_at(seat_person_index(seat));
    // The sender is passed over, so a message to all does not land in his own news, and the count
    // rises only when the news takes the item. With three active managers, one of them the sender,
    // the result is at most 2.
    if (to != sender && active_manager(to) && news->add_for_manager(&item, to)) ++reached;
  }
  return reached;
}
