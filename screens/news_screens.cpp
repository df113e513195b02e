/*
 * Draws the news of the seat's manager as a tabbed and filtered list with the chosen item below
 * it, and handles the clicks on it. The state lives in the screen's parameter slots: category,
 * filter, shown item, scroll position and a kept copy of the category's items, which is rebuilt
 * when the renew slot is set. The event function mostly changes slots and asks for a redraw. The
 * next draw then picks the item to show, marks it read and stores the unread count that the
 * following event compares. Answer buttons hand over to the opener given by the item's action.
 */
#include "screens/news_screens.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/game_config.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "game/setup_helpers.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "platform/collation.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/language.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/screen_objects.h"
#include "search/search_eng.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "news_screens";
constexpr int kLanguageFrench = 2;
constexpr int kListHeight = 90;
constexpr uint32_t kStyleBox = BOX_FILL | BOX_FRAME;  // 48
constexpr uint32_t kStyleHighlight = 0x210;
constexpr int kLayoutCentred = 12;
constexpr int kLayoutGreyed = 44;
// One bit of the configuration flags; when it is set, the button of an owed answer is drawn with
// GUIO_TICKER as well.
constexpr uint32_t kTickerOption = 0x20000;

using NEWS_COPY = std::vector<NEWS_ITEM>;

DISPLAY& display() { return screen_manager.served_display(); }
STAFF* seat_manager() { return menubar_owner(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
// A null parameter text becomes an empty string, so callers can look at the first character
// without a test of their own.
const char* filter_text() {
  const char* f = screen_manager.get_param_text(NEWS_SLOT_FILTER);
  return f ? f : "";
}

bool needs_attention(const STAFF* m, int urgent) { return news && m && news->needs_attention(m, urgent); }
int unread_count(const STAFF* m) { return news && m ? news->count_unread(m, 0) : 0; }

// The copy of the category's items, made again when the slot asks for it.
NEWS_COPY& current_copy(const STAFF* m) {
  // Freeing the old copy invalidates pointers into it, so this has to run before the draw builds
  // its list. The flag is cleared here so that one request gives one rebuild.
  if (slot(NEWS_SLOT_RENEW)) {
    free_screen_object(NEWS_SLOT_COPY);
    set_slot(NEWS_SLOT_COUNT, 0);
    set_slot(NEWS_SLOT_RENEW, 0);
  }
  // A copy from an earlier draw is used again, old read marks included, until the renew slot is
  // set. Without news or a manager an empty copy is kept, so the caller still gets something to
  // loop over.
  NEWS_COPY* copy = find_screen_value<NEWS_COPY>(NEWS_SLOT_COPY);
  if (!copy) {
    copy = keep_screen_value(NEWS_SLOT_COPY, news && m ? news->copy_category(m, slot(NEWS_SLOT_CATEGORY)) : NEWS_COPY{});
    if (!copy) fatal_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    set_slot(NEWS_SLOT_COUNT, static_cast<int32_t>(copy->size()));
  }
  return *copy;
}

// The club's colours come first; a manager without a club takes those of his national team, and
// one with neither takes selectable colours 0 and 1.
void kit_colours(const STAFF* m, uint16_t* first, uint16_t* second) {
  const CLUB* side = club_of(m) ? club_of(m) : national_team_of(m);
  if (side) {
    club_kit_colours(side, 1, first, second);
    return;
  }
  *first = select_colour(0);
  *second = select_colour(1);
}

void draw_title(const STAFF* m, uint16_t box, uint16_t text_colour) {
  char name[PERSON_NAME_CAPACITY] = "";
  if (m) staff_name(m, name, sizeof name, 1);
  char title[PERSON_NAME_CAPACITY + 64];
  // French shortens the word before a vowel: Anna gives "Infos d'Anna", Paul gives "Infos de
  // Paul". strchr also finds the terminating zero, so the extra test of the first character keeps
  // an empty name from passing as a vowel.
  if (current_language == kLanguageFrench)
    std::snprintf(title, sizeof title, std::strchr("AEIOUYaeiouy", name[0]) && name[0] ? "Infos d'%s" : "Infos de %s",
                  name);
  else
    format_text(title, sizeof title, "<%s - Manager Name> News", name);
  COMP_TEXT text(title);
  // An empty name leaves nothing in the title to carry the link, so none is added.
  if (m && name[0]) text.add_link(name, LINK_PERSON, m->id);
  const int16_t area = display().add_area(100, 10, 790, 70, 1, nullptr, 1, nullptr, kStyleBox, box, -1);
  int row = 0;
  text.draw(area, 100, 790, &row, 7, text_colour, COMP_TEXT_CENTRE, 1);
}

// The two bounds go in as the free space and come back as the tab rows leave them; the draw then
// places the list and the item's text by them.
void draw_tabs(int32_t category, int* top, int* bottom) {
  static const char* const kTabs[NEWS_CATEGORY_COUNT] = {
      "All<%s - COMMENT - all news categories>", "Messages", "Competitions", "Injuries and Bans",
      "Contracts and Media", "Transfers", "Jobs", "Records"};
  CHOICE_ITEM items[NEWS_CATEGORY_COUNT] = {};
  for (int c = 0; c < NEWS_CATEGORY_COUNT; ++c) {
    items[c].font = -1;
    // The empty argument fills the comment field of the first label, which then reads just "All".
    // The other labels have no field and ignore it.
    format_text(items[c].text, sizeof items[c].text, kTabs[c], "");
    items[c].action = NEWS_TAB;
    // The category number travels with the button and comes back in the event through guio_object.
    items[c].value = c;
  }
  add_screen_tab_rows(items, NEWS_CATEGORY_COUNT, category, top, bottom, 1);
}

// The item pointer leads into the kept copy, so a LISTED must not outlive the next renewal of that
// copy.
struct LISTED {
  const NEWS_ITEM* item;
  COMP_TEXT headline;
};

// The items the filter lets through, with their headlines.
std::vector<LISTED> listed_items(const NEWS_COPY& copy, const STAFF* m) {
  std::vector<LISTED> out;
  out.reserve(copy.size());
  const char* filter = filter_text();
  // An item whose text failed to build has none to search.
  auto holds = [filter](const COMP_TEXT& t) { return t.get_text() && text_contains(t.get_text(), filter, 0); };
  for (const NEWS_ITEM& it : copy) {
    LISTED l{&it, COMP_TEXT()};
    if (news) news->build_text(&it, m, &l.headline, 0, 0);
    // The headline is searched first, and the body is built only when that fails, which saves
    // building it when the filter is empty. A word that occurs in the body alone still lists the
    // item.
    bool passes = !*filter || holds(l.headline);
    if (!passes) {
      COMP_TEXT body;
      if (news) news->build_text(&it, m, &body, 1, 0);
      passes = holds(body);
    }
    if (passes) out.push_back(std::move(l));
  }
  return out;
}

// A caller that needs just the kind may pass null for the opener, and a local one takes its place.
// Kind 0 means no button, 2 an answer that is owed, and other kinds a button that does not hold up
// the turn.
int action_kind(const NEWS_ITEM& it, const STAFF* m, char* label, int size, NEWS::Opener* opener) {
  NEWS::Opener none = nullptr;
  return news ? news->get_action(&it, m, label, size, opener ? opener : &none) : 0;
}

// The oldest listed item that is unread or owes an answer, else the newest listed; 0 when
// nothing is listed. An item passed over this turn is not chosen: it would hide the rest.
int32_t choose_shown(const std::vector<LISTED>& listed, const STAFF* m) {
  char label[64];
  // The list runs from newest to oldest, so the reverse walk meets the oldest first. With keys 9
  // (unread), 8 (read) and 7 (unread, oldest) and no answers owed, 7 is chosen, then 9 once 7 has
  // been read. With nothing listed the result is -1.
  for (auto it = listed.rbegin(); it != listed.rend(); ++it)
    if (!(news && news->passed_for_turn(m, it->item->key)) &&
        (it->item->read == 0 || action_kind(*it->item, m, label, sizeof label, nullptr) == 2))
      return it->item->key;
  return listed.empty() ? -1 : listed.front().item->key;
}

void item_date(const NEWS_ITEM& it, char* text, int size) {
  // Items of the current year show the short weekday form with their time slot, those of other
  // years a numeric date.
  if (it.date.get_year() == current_date.get_year())
    it.date.format_short_weekday_date(text, size, it.time_slot);
  else
    it.date.format_numeric(text, size, 255);
}

}  // namespace

int open_news_screen(const STAFF* owner, int urgent) {
  // The owner must be a human manager who is found at one of the machines; otherwise nothing opens
  // and the result is 0.
  SCREEN_OWNER seat_owner = human_manager_of(owner);
  if (!seat_owner || screen_manager.find_machine_of_owner(seat_owner) < 0) return 0;
  screen_manager.open_screen_for_all(seat_owner, news_screen_draw, news_screen_event, 0, nullptr, nullptr);
  // Every slot starts at 0, the filter empty.
  screen_manager.set_param_for_all(seat_owner, NEWS_SLOT_URGENT, urgent ? 1 : 0);
  return 1;
}

void news_screen_draw() {
  DISPLAY& d = display();
  STAFF* m = seat_manager();
  // An urgent opening stays empty when nothing needs the manager's attention and his seat is
  // active: the flag remains set, and the event sees it and continues at once. Otherwise the flag
  // is dropped here, so that later draws and events treat this as an ordinary news screen.
  if (slot(NEWS_SLOT_URGENT)) {
    if (!needs_attention(m, 1) && !screen_manager.is_owner_inactive(screen_manager.front_seat().owner)) {
      set_background_picture(nullptr);
      return;
    }
    set_slot(NEWS_SLOT_URGENT, 0);
  }
  const int32_t category = slot(NEWS_SLOT_CATEGORY);
  // The reference is held for the whole draw, and the list and the shown item point into it. A
  // renewal requested further down therefore waits for the next draw.
  NEWS_COPY& copy = current_copy(m);
  set_random_background();
  uint16_t box = 0, title_colour = 0;
  kit_colours(m, &box, &title_colour);
  draw_title(m, box, title_colour);
  int top = 80, bottom = 545;
  draw_tabs(category, &top, &bottom);

  // A font height of 0 counts as 1 so that the division works, and at least one row is shown. A
  // height of 18 gives 90 / 18 = 5 rows.
  const int line = get_font_height(2) > 0 ? get_font_height(2) : 1;
  const int visible = kListHeight / line > 0 ? kListHeight / line : 1;
  static const uint8_t weights[2] = {1, 4};
  const int16_t list = d.add_area(110, top, 780, top + kListHeight, 2, weights, visible, nullptr, AREA_NO_MARGIN, 0, -1);

  std::vector<LISTED> listed = listed_items(copy, m);
  // A key of 0 asks for a fresh choice, made after filtering so that it falls on a listed item.
  // Another key is kept as it is; if no listed item has it, no row is highlighted and the lower
  // part stays empty.
  if (slot(news_slot_shown_key(category)) == 0) set_slot(news_slot_shown_key(category), choose_shown(listed, m));
  const int32_t shown_key = slot(news_slot_shown_key(category));
  const NEWS_ITEM* shown = nullptr;
  int row = 0;
  for (const LISTED& l : listed) {
    const NEWS_ITEM& it = *l.item;
    char date[DATE_TEXT_SIZE] = "";
    item_date(it, date, sizeof date);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, kStyleBox, PIXEL_NAVY, 0, kLayoutCentred, 1, PIXEL_LIGHT_GREY, date, 0, 0,
               0, list);
    char headline[GUIO_TEXT_SIZE];
    std::snprintf(headline, sizeof headline, "   %s", l.headline.get_text() ? l.headline.get_text() : "");
    if (it.key == shown_key) {
      shown = &it;
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, row, kStyleHighlight, PIXEL_DARK_RED, 0, TEXT_LEFT, 2, PIXEL_LIGHT_GREY,
                 headline, 0, 0, 0, list);
      // The copy still holds the old read mark but cannot be rebuilt here, as the loop is walking
      // through it. The renew slot makes the next draw fetch the items with the new mark.
      if (it.read == 0 && news && m) {
        news->mark_read(m, it.key, 1);
        set_slot(NEWS_SLOT_RENEW, 1);
      }
      // The shown row stays in view.
      int32_t first = slot(news_slot_first_row(category));
      // With 5 visible rows and the first at 0, a shown row 7 gives 7 - 5 + 1 = 3, so rows 3 to 7
      // are in view. A shown row above the first becomes the first itself.
      if (row < first) first = row;
      if (row >= first + visible) first = row - visible + 1;
      set_slot(news_slot_first_row(category), first);
    } else {
      d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, row, 2, 0, 0, TEXT_LEFT, 2, it.read ? PIXEL_SILVER : PIXEL_LIGHT_GREY,
                 headline, 0, NEWS_HEADLINE, it.key, list);
    }
    ++row;
  }
  // Both columns of the unused rows get empty labels, so a short list still fills its visible
  // height.
  for (; row < visible; ++row) {
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, 1, 0, 0, TEXT_LEFT, 1, PIXEL_LIGHT_GREY, "", 0, 0, 0, list);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, row, 1, 0, 0, TEXT_LEFT, 2, PIXEL_LIGHT_GREY, "", 0, 0, 0, list);
  }
  screen_set_area_scroll(list, slot(news_slot_first_row(category)));
  // The area is stored one higher because slots start at 0: one that was not set yet reads as area
  // -1 in the event, not as area 0.
  set_slot(news_slot_area(category), list + 1);
  set_slot(NEWS_SLOT_SHOWN, shown ? shown->key : 0);

  const int y = top + 95;
  char text[GUIO_TEXT_SIZE];
  const int16_t filter_area = d.add_area(405, y, 655, y + 20, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Filter :");
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, 1, 0, 0, TEXT_LEFT, 1, PIXEL_LIGHT_GREY, text, 0, 0, 0, filter_area);
  // The typed filter is the field's own text, never a template.
  d.add_guio(GUIO_EDIT | GUIO_EDIT_NO_ADVANCE, 0, 0, 0, 0, 1, 0, BOX_FILL | BOX_FRAME, PIXEL_DARK_NAVY, PIXEL_NAVY,
             TEXT_LEFT, 1, PIXEL_PALE_CYAN, filter_text(), NEWS_FILTER_CHARS, NEWS_FILTER_EDITED, 0, filter_area);
  format_text(text, sizeof text, "Next Unread");
  const bool unread = unread_count(m) > 0;
  d.add_guio(unread ? GUIO_CLICKABLE : GUIO_LABEL, 655, y, 780, y + 20, 0, 0, kStyleBox, PIXEL_GREY, 0,
             unread ? kLayoutCentred : kLayoutGreyed, 1, PIXEL_LIGHT_GREY, text, 0, unread ? NEWS_NEXT_UNREAD : 0, 0,
             -1);

  bool answer_owed = false;
  if (shown) {
    char label[64] = "";
    const int kind = action_kind(*shown, m, label, sizeof label, nullptr);
    if (kind == 2) {
      // An answer whose screen opened nothing this turn holds Continue no more, nor one
      // whose button a response screen left open on his seat holds greyed: Continue would
      // wait for a press that cannot come.
      const bool answerable = !menubar_stacked_on_seat();
      answer_owed = answerable && !(news && news->passed_for_turn(m, shown->key));
      const bool ticker = game_config && (game_config->flags & kTickerOption);
      if (!answerable)
        d.add_guio(GUIO_LABEL, 110, y, 235, y + 20, 0, 0, kStyleBox, PIXEL_GREY, 0, kLayoutGreyed, 1, PIXEL_LIGHT_GREY,
                   label, 0, 0, 0, -1);
      else
        d.add_guio(ticker ? (GUIO_CLICKABLE | GUIO_TICKER) : GUIO_CLICKABLE, 110, y, 235, y + 20, 0, 0, kStyleBox,
                   PIXEL_GREY, 0, kLayoutCentred, 1, PIXEL_LIGHT_GREY, label, 0, NEWS_ANSWER, shown->key, -1);
    } else if (kind != 0) {
      d.add_guio(GUIO_CLICKABLE, 110, y, 235, y + 20, 0, 0, kStyleBox, PIXEL_GREY, 0, kLayoutCentred, 1,
                 PIXEL_LIGHT_GREY, label, 0, NEWS_ANSWER, shown->key, -1);
    }
    COMP_TEXT headline, body;
    if (news) {
      news->build_text(shown, m, &headline, 0, 0);
      news->build_text(shown, m, &body, 1, 0);
    }
    const int line3 = get_font_height(3) > 0 ? get_font_height(3) : 1;
    const int16_t head_area = d.add_area(110, y + 25, 780, y + 60, 1, nullptr, 2, nullptr, AREA_NO_MARGIN, 0, -1);
    int head_row = 0;
    headline.draw(head_area, 120, 770, &head_row, 3, PIXEL_YELLOW, 0, 2);
    // The space under the headline, less 16, is divided by the line height, with at least one row.
    // With y at 205, bottom at 545 and a height of 20, that is 545 - 270 - 16 = 259 and so 12
    // rows.
    const int body_rows = (bottom - (y + 65) - 16) / line3 > 0 ? (bottom - (y + 65) - 16) / line3 : 1;
    const int16_t body_area =
        d.add_area(110, y + 65, 780, bottom, 1, nullptr, body_rows, nullptr, AREA_NO_MARGIN, 0, -1);
    int body_row = 0;
    body.draw(body_area, 120, 770, &body_row, 3, PIXEL_LIGHT_GREY, 0, body_rows);
  }
  // Drawn after the item because the menu bar has to be told whether the shown item's owed answer
  // holds Continue.
  draw_menubar(4, answer_owed ? 1 : 0);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
  // Counted after the shown item was marked read, so the draw's own change is not mistaken for
  // fresh news: with 3 unread and one of them just shown, 2 is stored.
  set_slot(NEWS_SLOT_UNREAD, unread_count(m));
}

int news_screen_event(int hit) {
  STAFF* m = seat_manager();
  SCREEN_OWNER owner = screen_manager.front_seat().owner;
  // When the draw left the flag set there was nothing to click on, so the event moves on without
  // waiting.
  if (slot(NEWS_SLOT_URGENT) && !screen_manager.is_owner_inactive(owner)) return SCREEN_CONTINUE;
  // The screen opens no dialog of its own: an answer is the menu bar's (Exit, Save, ...),
  // taken before anything else can redraw it away.
  if (returning_from_dialog()) return menubar_handles(hit);
  DISPLAY& d = display();
  const int32_t category = slot(NEWS_SLOT_CATEGORY);
  if (hit >= 0) {
    // The scroll position is saved on a click before any redraw, or the list would jump back to
    // where it was last drawn. The 1 added when the area was stored is taken off again.
    const int16_t list = static_cast<int16_t>(slot(news_slot_area(category)) - 1);
    if (d.valid_area(list)) set_slot(news_slot_first_row(category), screen_manager.get_first_visible_row(list));
  }
  // News that came since the draw shows at once; a click on the screen as drawn still
  // counts, and the next pass draws it again if the click did not.
  if (unread_count(m) != slot(NEWS_SLOT_UNREAD)) {
    set_slot(NEWS_SLOT_RENEW, 1);
    if (hit < 0) return SCREEN_REDRAW_AGAIN;
  }
  const int32_t action = hit >= 0 ? d.guio_value(hit) : screen_manager.pending_action;
  // Clearing the key along with the category makes the draw choose anew among all news.
  const auto show_all = [&] {
    set_slot(NEWS_SLOT_CATEGORY, 0);
    set_slot(news_slot_shown_key(0), 0);
  };
  switch (action) {
    case NEWS_TAB: {
      const int32_t chosen = d.guio_object(hit);
      // A click on the tab already open changes nothing and needs no redraw. The range test
      // matters because the number goes on to pick the per-category slots.
      if (chosen == category || chosen < 0 || chosen >= NEWS_CATEGORY_COUNT) return 0;
      set_slot(NEWS_SLOT_CATEGORY, chosen);
      break;
    }
    case NEWS_HEADLINE:
      set_slot(news_slot_shown_key(category), d.guio_object(hit));
      break;
    case NEWS_FILTER_EDITED: {
      // The field's text is bounded by the field; it is kept as typed.
      char typed[NEWS_FILTER_CHARS + 1];
      std::snprintf(typed, sizeof typed, "%s", d.valid_guio(hit) ? d.guios[hit].text : "");
      screen_manager.set_param_text(NEWS_SLOT_FILTER, typed);
      // The item shown so far may not pass the new filter, so its key is dropped and the draw
      // chooses among those that do.
      set_slot(news_slot_shown_key(category), 0);
      break;
    }
    case NEWS_NEXT_UNREAD:
      // Clearing the key is enough to move on, since choose_shown looks for unread items first.
      // When this category has none, the screen goes over to all news.
      if (news && m && news->count_unread(m, category) > 0) set_slot(news_slot_shown_key(category), 0);
      else show_all();
      break;
    case MENU_NEWS:
      show_all();
      break;
    case NEWS_ANSWER: {
      const int32_t key = d.guio_object(hit);
      NEWS_ITEM item;
      NEWS::Opener opener = nullptr;
      char label[64];
      // The item and its action are looked up again by key, as they may have changed since the
      // draw. If either is gone, the screen is drawn again and nothing opens.
      if (!news || !m || !news->find_item(m, key, &item) || !action_kind(item, m, label, sizeof label, &opener) ||
          !opener)
        return SCREEN_REDRAW_AGAIN;
      // An answer whose screen has not joined opens nothing: the item holds his turn no more.
      if (!opener(m, key)) news->pass_for_turn(m, key);
      // The answer can change the item, so the kept copy is not trusted for the next draw.
      set_slot(NEWS_SLOT_RENEW, 1);
      return SCREEN_REDRAW;
    }
    default:
      // The shown item's answer that its greyed button cannot give while a response screen
      // stays open on his seat holds his turn no more, as one whose screen opened nothing.
      if (action == MENU_CONTINUE && news && m && menubar_stacked_on_seat()) {
        NEWS_ITEM item;
        const int32_t key = slot(NEWS_SLOT_SHOWN);
        if (key && news->find_item(m, key, &item) && news->answer_owed(&item, m)) news->pass_for_turn(m, key);
      }
      // While something still needs attention, Continue brings up all news with a freshly chosen
      // item, and the menu bar does not get the action.
      if (action == MENU_CONTINUE && needs_attention(m, 0)) {
        show_all();
        break;
      }
      return menubar_handles(hit);
  }
  // Cases that break out of the switch end here. The renewal is needed above all after a change of
  // category, because the kept copy holds the items of the previous one.
  set_slot(NEWS_SLOT_RENEW, 1);
  return SCREEN_REDRAW_AGAIN;
}
