// The award screens. Every index an award's histories and shortlist hold is looked up in
// its table before it becomes a row or a link: a damaged save or a reused record shows
// as a plain name or nothing, never as a link to another person.
#include "screens/award_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "award/award_manager.h"
#include "award/award_shortlist.h"
#include "award/month_award.h"
#include "award/nation_awards.h"
#include "award/team_award.h"
#include "award/year_award.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "database/staff_comp.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "news/news.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/date.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/pitch.h"
#include "screens/screen_frame.h"
#include "screens/staff_screens.h"
#include "tactics/formation.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "award_screens";
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
constexpr int kBottom = 535;
constexpr int32_t kInternationalSlot = 1;

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
// Never below 1, since callers divide pixel heights by it to get a number of rows.
int line_of(int font) { return std::max(get_font_height(font), 1); }

// A list the awards hand out, freed as they ask.
struct OWNED_LIST {
  // Takes ownership of the list: the destructor clears the nodes, then deletes the list itself.
  // Null is allowed and does nothing.
  LLIST* list;
  explicit OWNED_LIST(LLIST* l) : list(l) {}
  ~OWNED_LIST() {
    if (list) {
      list->clear();
      delete list;
    }
  }
  OWNED_LIST(const OWNED_LIST&) = delete;
  OWNED_LIST& operator=(const OWNED_LIST&) = delete;
};

// The records of a history list, oldest first; a node of another size is passed over.
template <class T>
std::vector<T> records_of(LLIST* raw) {
  // Owned from the first line, so the list is freed on each way out. The records are copied as raw
  // bytes into the vector and outlive the list, which asks for a T that is plain data without
  // pointers into it.
  OWNED_LIST owned(raw);
  std::vector<T> out;
  if (!raw) return out;
  for (LLIST_NODE* n = raw->first; n; n = n->next)
    if (n->data && n->length == static_cast<int16_t>(sizeof(T))) {
      T record;
      std::memcpy(&record, n->data, sizeof record);
      out.push_back(record);
    }
  return out;
}

NATION_AWARDS* group_of(const AWARD* a) { return a && award_manager ? award_manager->get_group(a->slot) : nullptr; }

// The award's name: the long one in the international group.
const char* award_name(const AWARD* a) {
  const STAFF_COMP* r = a ? a->record() : nullptr;
  if (!r) return "";
  return a->slot == kInternationalSlot ? r->name : r->short_name;
}

// A person's name is yellow when a human manager runs his club (or he is one).
uint16_t person_colour(const CLUB* club, int32_t person, uint16_t otherwise) {
  if (club && is_human_managed_club(club, 0, 1, nullptr, nullptr)) return PIXEL_YELLOW;
  return is_seat_index(person) ? PIXEL_YELLOW : otherwise;
}

void no_awards(int top, int bottom) {
  char text[100];
  format_text(text, sizeof text, "No awards have been made.");
  // Rows are the height less 16 pixels, divided by the line height: from 145 to 535 with 20-pixel
  // lines, 374 / 20 = 18. A very small box still gets one row.
  add_text_box(110, top, 780, bottom, BOX_SHADE, 0, std::max((bottom - top - 16) / line_of(3), 1), 3, PIXEL_LIGHT_GREY,
               text, nullptr);
}

// The background and the title box of both screens: the award's own picture (its
// competition's when it has none) and the colours of its competition, nation or the
// World Cup.
void draw_award_title(const AWARD* a, bool long_name) {
  const STAFF_COMP* record = a->record();
  const COMP_RECORD* comp = a->comp_record();
  set_background_picture(nullptr);
  if (comp) {
    if (!set_award_background(record, 0, 1)) set_comp_background(comp, 0, 0);
  } else {
    set_award_background(record, 0, 0);
  }
  const NATION_AWARDS* g = group_of(a);
  const NATION* nation = g && g->kind == AWARDS_OF_NATION ? g->nation_record() : nullptr;
  // These colours stand when no branch below sets others, as for a nation without a national team.
  uint16_t ink = PIXEL_LIGHT_GREY, back = PIXEL_NAVY;
  char text[200] = "";
  // The competition is tested before the nation, so a competition's award inside a nation's group
  // is titled and coloured after the competition.
  if (comp) {
    comp_colours(comp, &ink, &back);
    format_text(text, sizeof text, "{}<%s - competition>{} Awards", comp->short_name_class, comp->short_name_class,
                comp->short_name);
  } else if (nation) {
    char word[NATIONALITY_WORD_MIN] = "";
    nationality_word(nation, word, sizeof word, 2);
    if (const CLUB* team = nation_national_team(nation)) club_kit_colours(team, 0, &ink, &back);
    format_text(text, sizeof text, "{}<%s - nationality>{} Awards", nation->nationality_class, nation->nationality_class,
                word);
  } else {
    if (const COMP_RECORD* cup = comp_at(idx::FIFA_WORLD_CUP)) comp_colours(cup, &ink, &back);
    format_text(text, sizeof text, "International Awards");
  }
  // Replaces the text alone, after the branches above have set the colours. The nominations screen
  // asks for this; the award screen shows the award's name in a box of its own.
  if (long_name && record) std::snprintf(text, sizeof text, "%s", record->name);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, back, back, LAYOUT_CENTRED, 7, ink, text, 0, 0, -1, -1);
}

// The runs of consecutive awards of one competition in the group: each run's first
// position and length.
struct RUN {
  int first, length;
  int32_t comp;
};
// Walks the group once and starts a new run whenever the competition differs from the last run's.
// Competitions 5, 5, -1, 7 give runs of first and length (0, 2), (2, 1) and (3, 1). A competition
// that returns after another gets a second run, and a missing award counts as -1.
std::vector<RUN> runs_of(const NATION_AWARDS& g) {
  std::vector<RUN> out;
  for (int i = 0; i < g.award_count(); ++i) {
    const AWARD* a = g.award(i);
    const int32_t comp = a ? a->comp : -1;
    if (out.empty() || out.back().comp != comp) out.push_back({i, 0, comp});
    ++out.back().length;
  }
  return out;
}

// Puts a drop-down in the title box that leads to the award at the same place in each of the
// group's runs. With fewer than two runs there is nothing to choose between, and none is drawn.
void group_selector(const AWARD* a, const NATION_AWARDS& g) {
  const std::vector<RUN> runs = runs_of(g);
  if (runs.size() < 2) return;
  int place = 0;
  // place is the award's offset in its own run, carried over to the others. At position 2 of run
  // (0, 4), place is 2: run (4, 3) then leads to position 6, while run (7, 2) is too short and
  // leads to its first, 7. This counts on position being the index that g.award takes.
  for (const RUN& r : runs)
    if (a->position >= r.first && a->position < r.first + r.length) place = a->position - r.first;
  const COMP_RECORD* comp = a->comp_record();
  uint16_t ink = PIXEL_LIGHT_GREY, back = PIXEL_NAVY;
  if (comp) comp_colours(comp, &ink, &back);
  const int16_t opener =
      screen_add_item_at(105, 15, 120, 35, kBox, back, LAYOUT_CENTRED, 1, ink, "", 0, 0);
  const int16_t menu = screen_add_area_plain(opener);
  for (const RUN& r : runs) {
    const AWARD* target = g.award(r.first + (place < r.length ? place : 0));
    char label[60];
    if (const COMP_RECORD* c = comp_at(r.comp)) std::snprintf(label, sizeof label, "%s", c->short_name);
    else format_text(label, sizeof label, "Overall");
    screen_add_button(menu, label, AWARD_ACT_GROUP, award_code(target));
  }
}

// The View menu of the awards of a's competition; true when drawn.
bool view_menu(const AWARD* a, const NATION_AWARDS& g, int y) {
  // The list includes the award itself, so a size of 1 means there is nothing else to switch to.
  // The caller uses the result to move the content below the menu.
  std::vector<const AWARD*> same;
  for (int i = 0; i < g.award_count(); ++i)
    if (const AWARD* o = g.award(i); o && o->comp == a->comp) same.push_back(o);
  if (same.size() < 2) return false;
  char text[40];
  format_text(text, sizeof text, "View");
  const int16_t opener = d().add_guio(GUIO_CLICKABLE, 110, y, 235, y + 20, 0, 0, kBox, PIXEL_GREY, PIXEL_GREY,
                                      LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, text, 0, 0, -1, -1);
  const int16_t menu =
      d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kBox, PIXEL_DARK_GREEN, opener);
  for (const AWARD* o : same) {
    const bool current = o == a;
    d().add_guio(current ? GUIO_CLICKABLE | GUIO_MARK_LEFT : GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL,
                 PIXEL_DARK_GREEN, PIXEL_YELLOW, TEXT_LEFT, 1, PIXEL_BLACK, award_name(o), 0,
                 current ? 0 : AWARD_ACT_AWARD, current ? -1 : award_code(o), menu);
  }
  return true;
}

const AWARD_SHORTLIST* shortlist_of(const AWARD* a) {
  // Only a YEAR_AWARD can give a shortlist; the cast yields null for other types and for a null
  // award, so callers need just one test.
  const auto* year = dynamic_cast<const YEAR_AWARD*>(a);
  return year ? year->get_shortlist() : nullptr;
}

void grey_button(int x0, int y0, int x1, int y1, const char* text, int32_t action, int font = 1) {
  d().add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, x0, y0, x1, y1, 0, 0, kBox, PIXEL_GREY, PIXEL_GREY,
               action ? LAYOUT_CENTRED : LAYOUT_GREYED, font, PIXEL_LIGHT_GREY, text, 0, action, -1, -1);
}

// ---- the month list ----

void draw_month_list(const MONTH_AWARD& a, int y) {
  // The count is capped at MONTH_AWARD_SLOTS, so a larger one can't lead past the last slot. A
  // first slot without a person counts as no awards at all.
  const int months = std::min<int>(a.months_in_use(), MONTH_AWARD_SLOTS);
  if (months == 0 || a.month_data(0).person < 0) return no_awards(y, kBottom);
  static const uint8_t kWidths[3] = {5, 12, 10};
  const int16_t list = screen_add_area(110, y, 780, kBottom, 3, kWidths, std::max((kBottom - y - 16) / line_of(3), 1),
                                       nullptr, BOX_SHADE, 0, -1);
  for (int i = 0; i < months; ++i) {
    const MONTH_DATA& m = a.month_data(i);
    screen_add_box(list, 0, i, kBox, PIXEL_NAVY, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, get_month_name(m.month % 12));
    const STAFF* person = staff_at(m.person);
    // The month's heading is already drawn, so a month whose person isn't found keeps its row with
    // the name left blank.
    if (!person) continue;
    const CLUB* club = club_at(m.club);
    char name[PERSON_NAME_CAPACITY] = "", text[PERSON_NAME_CAPACITY + 4];
    staff_name(person, name, sizeof name, 1);
    std::snprintf(text, sizeof text, "  %s", name);
    screen_add_item(list, 1, i, 1, 0, TEXT_LEFT, 3, person_colour(club, person->id, PIXEL_LIGHT_GREY), text,
                    LINK_PERSON, person->id);
    if (club) screen_add_item(list, 2, i, 1, 0, TEXT_LEFT, 2, PIXEL_YELLOW, club->short_name, LINK_CLUB, club->id);
  }
}

// ---- the year history ----

void year_heading(char* text, int size, int year, int offset) {
  // The offset is the award's span, for awards that run over two calendar years: 2001 with offset
  // 1 gives 2000/01, and 2000 gives 1999/00. Offset 0 gives the plain year.
  if (offset) std::snprintf(text, static_cast<std::size_t>(size), "%d/%02d", year - offset, year % 100);
  else std::snprintf(text, static_cast<std::size_t>(size), "%d", year);
}

// A winner's cells from the column on: his name (a link while the person still carries
// the names), his club and the value.
void winner_cells(int16_t list, int row, const PAST_YEAR_PLACE& p, bool show_value, int font, int name_style) {
  // The history keeps name indexes beside the person, so the winner can still be named after his
  // record has gone or been taken over. Only a record that still matches all three names gets the
  // link; otherwise -1 goes to the name builder instead of the person.
  const STAFF* person = staff_at(p.person);
  const bool link = person && staff_matches_names(person, p.names[0], p.names[1], p.names[2]);
  const CLUB* club = club_at(p.club);
  char name[PERSON_NAME_CAPACITY] = "", text[PERSON_NAME_CAPACITY + 4];
  staff_name_from_indexes(p.names[0], p.names[1], p.names[2], name, sizeof name, name_style, link ? p.person : -1);
  std::snprintf(text, sizeof text, "  %s", name);
  const uint16_t colour = person_colour(club, p.person, PIXEL_LIGHT_GREY);
  if (link) screen_add_item(list, 1, row, 1, 0, TEXT_LEFT, font, colour, text, LINK_PERSON, person->id);
  else screen_add_box(list, 1, row, 1, 0, TEXT_LEFT, font, colour, text);
  if (club) screen_add_item(list, 2, row, 1, 0, TEXT_LEFT, 2, PIXEL_YELLOW, club->short_name, LINK_CLUB, club->id);
  char value[16] = "";
  if (show_value) std::snprintf(value, sizeof value, "%d", p.value);
  screen_add_box(list, 3, row, kBox, PIXEL_DARK_PURPLE, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, value);
}

// ---- the team ----

void team_heading(char* text, int size, const TEAM_AWARD_BLOCK& team, bool season) {
  // A first day of -1 marks a team chosen for a whole year, not for dates. With first year 2000
  // and last year 2001, a season reads 2000/01; without season it is just 2000. Otherwise a single
  // day is written in full, and two different days as a range.
  const std::size_t n = static_cast<std::size_t>(size);
  if (team.first.day == -1) {
    if (season) std::snprintf(text, n, "%d/%02d", team.first.year, team.last.year % 100);
    else std::snprintf(text, n, "%d", team.first.year);
    return;
  }
  if (team.first.day == team.last.day && team.first.year == team.last.year) {
    team.first.format_long_weekday_date_year(text, size, -1);
    return;
  }
  char from[DATE_NUMERIC_TEXT_MIN] = "", to[DATE_NUMERIC_TEXT_MIN] = "";
  team.first.format_numeric(from, sizeof from, -1);
  team.last.format_numeric(to, sizeof to, -1);
  std::snprintf(text, n, "%s - %s", from, to);
}

}  // namespace

// Packs slot and position into one number that fits a widget or a screen slot: slot 2, position 5
// gives 2 * 65536 + 5 = 131077, and award_of_code splits it again. The screens keep this code, not
// a pointer, and look the award up at each use. Null gives -1.
int32_t award_code(const AWARD* award) { return award ? (award->slot << 16) | (award->position & 0xFFFF) : -1; }

AWARD* award_of_code(int32_t code) {
  if (code < 0 || !award_manager) return nullptr;
  return award_manager->get_award(code >> 16, code & 0xFFFF);
}

namespace {
int open_award_entry(const AWARD* a) {
  if (!a || !a->record()) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_award_screen, award_screen_event)) return 0;
  set_slot(AWARD_SLOT_AWARD, award_code(a));
  set_slot(AWARD_SLOT_TEAM, 0);
  return 1;
}
}  // namespace

int open_award_screen(const STAFF_COMP* record) {
  const AWARD* a = record && award_manager ? award_manager->find_award(record) : nullptr;
  if (!a) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return open_award_entry(a);
}

void draw_award_screen() {
  AWARD* a = award_of_code(slot(AWARD_SLOT_AWARD));
  NATION_AWARDS* g = group_of(a);
  // The stored code no longer leads to a usable award: a plain page is shown, with the menubar and
  // the Back and Next buttons still there to leave by.
  if (!a || !g || !a->record()) {
    set_random_background();
    draw_title_and_menubar();
    no_awards(145, kBottom);
    add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
    return;
  }
  draw_award_title(a, false);
  group_selector(a, *g);
  draw_menubar(4, 0);
  d().add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 6, PIXEL_YELLOW, award_name(a), 0,
               0, -1, -1);
  int y = 145;
  // From here y is where the content starts: 145 with neither control, and 170 with the View menu,
  // the Nominations button or both, since the button steps back up to the menu's line before
  // moving down again.
  if (view_menu(a, *g, y)) y += 25;
  const AWARD_SHORTLIST* shortlist = shortlist_of(a);
  if (shortlist && shortlist->count() > 0) {
    if (y > 145) y -= 25;  // beside the View menu
    char text[40];
    format_text(text, sizeof text, "Nominations");
    grey_button(655, y, 780, y + 20, text, AWARD_ACT_NOMINATIONS);
    y += 25;
  }
  // A team of the week is brought up to date from the latest matches before it is shown.
  g->refresh_team_award(a);
  // The year and team functions take only the area to draw in and look the award up again from
  // AWARD_SLOT_AWARD, so that slot must be set before they run.
  if (a->kind == AWARD_YEAR) draw_year_award_history(y, kBottom);
  else if (a->kind == AWARD_TEAM) draw_team_award(y, kBottom);
  else if (const auto* month = dynamic_cast<const MONTH_AWARD*>(a)) draw_month_list(*month, y);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

void draw_year_award_history(int top, int bottom) {
  const auto* a = dynamic_cast<const YEAR_AWARD*>(award_of_code(slot(AWARD_SLOT_AWARD)));
  const std::vector<PAST_YEAR_AWARD> history = a ? records_of<PAST_YEAR_AWARD>(a->get_past_results())
                                                 : std::vector<PAST_YEAR_AWARD>{};
  if (history.empty()) return no_awards(top, bottom);
  const bool show_value = a->show_value != 0;
  int y = top;
  char text[40];
  // records_of gives the oldest first, so the last record is the newest and fills the three-place
  // podium; the earlier years follow below.
  const PAST_YEAR_AWARD& newest = history.back();
  year_heading(text, sizeof text, newest.year, a->span);
  d().add_guio(GUIO_LABEL, 110, y, 780, y + 35, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 3, PIXEL_PALE_CYAN, text, 0, 0,
               -1, -1);
  y += 40;
  static const uint8_t kPodium[4] = {2, 12, 10, 3};
  // Three lines and 16 pixels: with 20-pixel lines the podium is 76 high. From a top of 145 it
  // starts at 185, and the list of earlier years at 266.
  const int podium = 3 * line_of(3) + 16;
  const int16_t places = screen_add_area(110, y, 780, y + podium, 4, kPodium, 3, nullptr, BOX_SHADE, 0, -1);
  for (int i = 0; i < 3; ++i) {
    const PAST_YEAR_PLACE& p = newest.places[i];
    screen_add_box(places, 0, i, kBox, PIXEL_NAVY, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, ordinal_text(i + 1, 255));
    if (p.person >= 0) winner_cells(places, i, p, show_value, 3, 1);
    else screen_add_box(places, 3, i, kBox, PIXEL_DARK_PURPLE, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, "");
  }
  y += podium + 5;
  static const uint8_t kEarlier[4] = {3, 11, 10, 3};
  const int rows = std::max((bottom - y) / line_of(2), 1);
  const int16_t earlier = screen_add_area(110, y, 780, bottom, 4, kEarlier, rows, nullptr, 1, 0, -1);
  int row = 0;
  // Starting one past rbegin() skips the newest year, already on the podium, and walks back in
  // time; the step is valid because an empty history has returned above. Only each year's first
  // place is shown.
  for (auto it = history.rbegin() + 1; it != history.rend(); ++it, ++row) {
    year_heading(text, sizeof text, it->year, a->span);
    screen_add_box(earlier, 0, row, kBox, PIXEL_NAVY, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, text);
    if (it->places[0].person >= 0) {
      winner_cells(earlier, row, it->places[0], show_value, 2, 2);
    } else {
      for (int c = 1; c < 4; ++c) screen_add_box(earlier, c, row, 1, 0, TEXT_LEFT, 2, PIXEL_LIGHT_GREY, "");
    }
  }
  // Fills the rows left over with blank boxes. row goes on from the loop above, so nothing is
  // added when the years already fill the area.
  for (; row < rows; ++row)
    for (int c = 0; c < 4; ++c) screen_add_box(earlier, c, row, 1, 0, TEXT_LEFT, 2, PIXEL_LIGHT_GREY, "");
}

void draw_team_award(int top, int bottom) {
  const auto* a = dynamic_cast<const TEAM_AWARD*>(award_of_code(slot(AWARD_SLOT_AWARD)));
  const std::vector<TEAM_AWARD_BLOCK> history = a ? records_of<TEAM_AWARD_BLOCK>(a->get_past_teams())
                                                  : std::vector<TEAM_AWARD_BLOCK>{};
  if (history.empty()) return no_awards(top, bottom);
  const int count = static_cast<int>(history.size());
  int32_t back = slot(AWARD_SLOT_TEAM);
  if (back < 0 || back >= count) back = 0;  // the history shrank: the newest
  // The corrected step is stored too, because Older and Newer count on from it.
  set_slot(AWARD_SLOT_TEAM, back);
  int inner[4] = {0, 0, 0, 0};
  draw_pitch(480, top, 780, bottom, &inner[0], &inner[1], &inner[2], &inner[3], 0, -1, 4.0f);
  // back counts from the newest: of 5 teams, back 0 is index 4 and back 4 is index 0.
  const TEAM_AWARD_BLOCK& team = history[static_cast<std::size_t>(count - 1 - back)];
  const bool season = team.first.day == -1;
  int y = top;
  char text[100];
  team_heading(text, sizeof text, team, a->span != 0);
  d().add_guio(GUIO_LABEL, 110, y, 470, y + 35, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 3, PIXEL_PALE_CYAN, text, 0, 0,
               -1, -1);
  y += 40;
  if (count > 1) {
    // y is already top + 40, so the pager lies from top - 25 to top - 5: with a top of 170 that is
    // 145 to 165, level with the View menu.
    const int16_t pager = screen_add_area(530, y - 65, 780, y - 45, 2, nullptr, 1, nullptr, 1, 0, -1);
    char word[20], older[40], newer[40];
    format_text(word, sizeof word, season ? "Year" : "Date");
    std::snprintf(older, sizeof older, "<< %s", word);
    std::snprintf(newer, sizeof newer, "%s >>", word);
    // The event handler steps without a range test, so these two flags keep the buttons from
    // leading past either end of the history.
    const bool has_older = back < count - 1, has_newer = back > 0;
    d().add_guio(has_older ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 0, 0, kBox, PIXEL_GREY, PIXEL_GREY,
                 has_older ? LAYOUT_CENTRED : LAYOUT_GREYED, 1, PIXEL_LIGHT_GREY, older, 0,
                 has_older ? AWARD_ACT_OLDER : 0, -1, pager);
    d().add_guio(has_newer ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, 0, kBox, PIXEL_GREY, PIXEL_GREY,
                 has_newer ? LAYOUT_CENTRED : LAYOUT_GREYED, 1, PIXEL_LIGHT_GREY, newer, 0,
                 has_newer ? AWARD_ACT_NEWER : 0, -1, pager);
  }
  static const uint8_t kWidths[4] = {14, 7, 60, 45};
  const int16_t list = screen_add_area(110, y, 470, bottom, 4, kWidths, std::max((bottom - y - 16) / line_of(2), 1),
                                       nullptr, BOX_SHADE, 0, -1);
  const int places = std::min(a->places(), TEAM_AWARD_SLOTS);
  FORMATION formation;
  a->fill_formation(formation);
  for (int i = 0; i < places; ++i) {
    const TEAM_AWARD_SLOT& s = team.slots[i];
    const bool eleven = i < TEAM_AWARD_ELEVEN;
    // A squad number of 0 counts as none, and the place counted from 1 is shown instead.
    const int number = s.squad_number ? s.squad_number : i + 1;
    std::snprintf(text, sizeof text, "%d", number);
    screen_add_box(list, 0, i, kBox, eleven ? PIXEL_NAVY : PIXEL_DARK_NAVY, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, text);
    if (s.person < 0) continue;
    const STAFF* person = staff_at(s.person);
    const bool link = person && staff_matches_names(person, s.names[0], s.names[1], s.names[2]);
    const CLUB* club = club_at(s.club);
    char name[PERSON_NAME_CAPACITY] = "";
    staff_name_from_indexes(s.names[0], s.names[1], s.names[2], name, sizeof name, 1, link ? s.person : -1);
    const uint16_t colour = club && is_human_managed_club(club, 0, 1, nullptr, nullptr)
                                ? PIXEL_YELLOW
                                : eleven ? PIXEL_LIGHT_GREY : PIXEL_GREY;
    if (link) screen_add_item(list, 2, i, 1, 0, TEXT_LEFT, 2, colour, name, LINK_PERSON, person->id);
    else screen_add_box(list, 2, i, 1, 0, TEXT_LEFT, 2, colour, name);
    if (club) screen_add_item(list, 3, i, 1, 0, TEXT_LEFT, 2, PIXEL_YELLOW, club->short_name, LINK_CLUB, club->id);
    // Places from TEAM_AWARD_ELEVEN on are only listed and get no shirt on the pitch.
    if (!eleven) continue;
    // The player on the pitch: his shirt in his club's home kit, his name under it.
    const uint16_t code = formation.get_position(i);
    int x = 0, py = 0;
    // When no point is found for this position, the player stays in the list but is left off the
    // pitch.
    if (!pitch_position_point(code, inner[0], inner[1], inner[2], inner[3], &x, &py,
                              formation.find_role_slot(code) ? 1 : 0))
      continue;
    uint16_t first = PIXEL_LIGHT_GREY, second = PIXEL_NAVY;
    if (club) club_kit_colours(club, 0, &first, &second);
    // text still holds the number written for the list, so nothing in between may reuse that
    // buffer.
    d().add_guio(GUIO_LABEL, x - 13, py - 18, x + 13, py + 8, 0, 0, 0x10030, second, second, 0, 1, first, text, 0, 0,
                 -1, -1);
    // The name is built again in another style for the small box under the shirt, and replaces the
    // list's version in the same buffer.
    staff_name_from_indexes(s.names[0], s.names[1], s.names[2], name, sizeof name, 5, link ? s.person : -1);
    d().add_guio(link ? GUIO_CLICKABLE : GUIO_LABEL, x - 30, py + 6, x + 30, py + 16, 0, 0, 1, 0, 0, LAYOUT_CENTRED, 1,
                 PIXEL_YELLOW, name, 0, link ? LINK_PERSON : 0, link ? person->id : -1, -1);
  }
}

// A widget without a value of its own falls back to the pending action. GROUP opens the award as a
// new screen, while AWARD, OLDER and NEWER only change this screen's slots and draw it again. What
// is not handled here goes to the menubar.
int award_screen_event(int widget) {
  DISPLAY& shown = d();
  const bool used = shown.valid_guio(widget);
  const int32_t action = used && shown.guio_value(widget) ? shown.guio_value(widget) : screen_manager.pending_action;
  const int32_t value = used ? shown.guio_object(widget) : -1;
  const AWARD* a = award_of_code(slot(AWARD_SLOT_AWARD));
  switch (action) {
    case AWARD_ACT_GROUP:
      open_award_entry(award_of_code(value));
      return SCREEN_REDRAW;
    case AWARD_ACT_AWARD:
      // A code that leads nowhere is dropped and the present award stays. AWARD_SLOT_TEAM is left
      // alone; draw_team_award puts it back to 0 if the new award has too few teams for it.
      if (award_of_code(value)) set_slot(AWARD_SLOT_AWARD, value);
      return SCREEN_REDRAW_AGAIN;
    case AWARD_ACT_NOMINATIONS:
      open_award_nominations(a);
      return SCREEN_REDRAW;
    case AWARD_ACT_OLDER:
    case AWARD_ACT_NEWER:
      if (!a || a->kind != AWARD_TEAM) break;
      set_slot(AWARD_SLOT_TEAM, slot(AWARD_SLOT_TEAM) + (action == AWARD_ACT_OLDER ? 1 : -1));
      return SCREEN_REDRAW_AGAIN;
    default:
      break;
  }
  if (const int r = handle_menubar_event(static_cast<int16_t>(widget))) return r;
  return open_menubar_screen(widget);
}

// ---- Nominations ----

namespace {
// 0 or more is the index of the candidate this manager picked, -1 means his vote is still open,
// and -2 that he has no vote here, for want of a list, a manager or a human seat. -2 must stay
// apart from -1, or managers without a seat would be offered the vote.
int candidate_rank(const AWARD_SHORTLIST* list, const STAFF* manager) {
  return list && manager && is_seat_index(manager->id) ? list->get_candidate_rank(manager) : -2;
}
}  // namespace

int open_award_nominations(const AWARD* award) {
  const AWARD_SHORTLIST* list = shortlist_of(award);
  if (!list) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Settled before the screen opens, since open_screen takes it too. The slot then marks this
  // opening as a vote, and the draw and event functions both read it.
  const bool voting = candidate_rank(list, menubar_owner()) == -1;
  if (!screen_manager.open_screen(draw_award_nominations, award_nominations_event, voting ? 1 : 0)) return 0;
  set_slot(NOMINATIONS_SLOT_AWARD, award_code(award));
  set_slot(NOMINATIONS_SLOT_VOTING, voting ? 1 : 0);
  return 1;
}

int award_nominations_news_action(const STAFF* manager, int32_t key) {
  NEWS_ITEM item;
  // The tests run left to right, so item is read below only after find_item has succeeded. Its
  // parameters 0 and 1 are the award's slot and position.
  if (!news || !manager || !news->find_item(manager, key, &item) || !award_manager) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return open_award_nominations(award_manager->get_award(item.get_param(0), item.get_param(1)));
}

void draw_award_nominations() {
  const AWARD* a = award_of_code(slot(NOMINATIONS_SLOT_AWARD));
  const AWARD_SHORTLIST* list = shortlist_of(a);
  if (!list || !a->record()) {
    set_random_background();
    draw_title_and_menubar();
    add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
    return;
  }
  draw_award_title(a, true);
  draw_menubar(4, 0);
  char text[PERSON_NAME_CAPACITY + 4];
  format_text(text, sizeof text, "Nominations");
  d().add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 6, PIXEL_YELLOW, text, 0, 0, -1,
               -1);
  static const uint8_t kWidths[3] = {3, 2, 2};
  // 374 is the height from 145 to 535 less 16, as in the other lists.
  const int16_t area = screen_add_area(110, 145, 780, 535, 3, kWidths, std::max(374 / line_of(3), 1), nullptr,
                                       BOX_SHADE, 0, -1);
  const STAFF* manager = menubar_owner();
  const int vote = candidate_rank(list, manager);
  // Both must hold: the screen was opened for voting and the vote is still open. Once a pick is on
  // record, the names are drawn as ordinary person links.
  const bool voting = slot(NOMINATIONS_SLOT_VOTING) == 1 && vote == -1;
  // row counts drawn lines, while i counts places in the shortlist; they part after an empty
  // place. The vote is compared with i, and the widgets are placed by row.
  int row = 0;
  const std::vector<SHORTLIST_CANDIDATE>& candidates = list->candidates();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const STAFF* person = staff_at(candidates[i].person);
    if (!person) continue;  // an empty place takes no row
    const CLUB* club = club_at(candidates[i].club);
    char name[PERSON_NAME_CAPACITY] = "";
    staff_name(person, name, sizeof name, 1);
    std::snprintf(text, sizeof text, "  %s", name);
    const uint16_t colour = vote == static_cast<int>(i) ? PIXEL_PALE_CYAN
                            : club && is_human_managed_club(club, 0, 1, nullptr, nullptr) ? PIXEL_YELLOW
                                                                                          : PIXEL_LIGHT_GREY;
    // The same person id serves both uses: while voting a click picks him, otherwise it is a link
    // to him.
    screen_add_item(area, 0, row, 1, 0, TEXT_LEFT, 3, colour, text, voting ? NOMINATIONS_ACT_CANDIDATE : LINK_PERSON,
                    person->id);
    if (club) screen_add_item(area, 1, row, 1, 0, TEXT_LEFT, 2, PIXEL_YELLOW, club->short_name, LINK_CLUB, club->id);
    if (const NATION* n = nation_at(person->nationality)) {
      const CLUB* team = nation_national_team(n);
      screen_add_item(area, 2, row, 1, 0, TEXT_LEFT, 2, PIXEL_ORANGE, n->name, team ? LINK_CLUB : 0,
                      team ? team->id : -1);
    }
    ++row;
  }
  if (!voting) {
    add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
    return;
  }
  static const uint8_t kFooter[2] = {3, 1};
  // While voting, Back carries its own action, so the event handler can record the answer before
  // closing.
  const int16_t footer = screen_add_area(100, 555, 790, 590, 2, kFooter, 1, nullptr, 1, 0, -1);
  char back[20], next[20];
  format_text(back, sizeof back, "Back");
  format_text(next, sizeof next, "Next");
  d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, kBox, PIXEL_GREY, PIXEL_GREY, LAYOUT_CENTRED, 3, PIXEL_LIGHT_GREY, back,
               0, NOMINATIONS_ACT_BACK, -1, footer);
  const bool later = !screen_manager.is_at_history_end();
  d().add_guio(later ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, 0, kBox, PIXEL_GREY, PIXEL_GREY,
               later ? LAYOUT_CENTRED : LAYOUT_GREYED, 3, PIXEL_LIGHT_GREY, next, 0, later ? SCREEN_FORWARD : 0, -1,
               footer);
}

int award_nominations_event(int widget) {
  DISPLAY& shown = d();
  const bool used = shown.valid_guio(widget);
  const int32_t action = used && shown.guio_value(widget) ? shown.guio_value(widget) : screen_manager.pending_action;
  const AWARD* a = award_of_code(slot(NOMINATIONS_SLOT_AWARD));
  STAFF* manager = menubar_owner();
  // The two voting actions count only on a screen opened for voting; other clicks, such as a club
  // link, fall through to the menubar calls.
  if (slot(NOMINATIONS_SLOT_VOTING) == 1 && a && award_manager && manager) {
    if (action == NOMINATIONS_ACT_CANDIDATE) {
      const STAFF* candidate = staff_at(used ? shown.guio_object(widget) : -1);
      if (!candidate) return 0;
      award_manager->set_manager_choice(manager, candidate, a->slot, a->position);
      open_person_screen(candidate, 1, 1, 0, 0);
      return SCREEN_REDRAW;
    }
    if (action == NOMINATIONS_ACT_BACK) {
      // Going back without a pick is recorded as a null choice, before the screen closes.
      award_manager->set_manager_choice(manager, nullptr, a->slot, a->position);
      return SCREEN_CLOSE_STACKED;
    }
  }
  if (const int r = handle_menubar_event(static_cast<int16_t>(widget))) return r;
  return open_menubar_screen(widget);
}
