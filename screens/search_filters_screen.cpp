// The filters dialog of a search: its General page (one row a filter, each option a bit of
// the filter block's option mask, some with a value chosen from a list or typed) and its
// Attributes page (a minimum a player or staff attribute and how many must be met). It
// edits a copy of the block; Ok hands the copy to the session. Only an entry this draw
// offered is acted on.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "club/cash.h"
#include "comp/key_nation.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/nationality.h"
#include "database/nationality_words.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "platform/area.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/pitch.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "screens/search_screens.h"
#include "search/search_edit_session.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "search_screens";
// Face fill plus frame: the dialog's panel, buttons, tabs and drop-down lists share this base, and
// kPressed adds the sunken look of the tab now shown.
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
constexpr uint32_t kPressed = kBox | BOX_PRESSED;
constexpr uint32_t kSelectedStyle = 0x221;
constexpr uint32_t kSeparator = 0x1000010;
constexpr uint32_t kListArea = AREA_MENU_BOTTOM | AREA_MENU_LEFT | kBox;  // 0x500030
// A selected option stays clickable, so a click on it still reaches the event handler with
// whatever action it carries.
constexpr uint32_t kSelected = GUIO_CLICKABLE | GUIO_FLAT;                 // 6
constexpr uint32_t kTextField = GUIO_EDIT | GUIO_EDIT_NOW;                 // 24
// The longest text the field may hold, one less than the buffer so that the closing zero always
// fits.
constexpr int kTextMost = SEARCH_TEXT_SIZE - 1;

// The dialog's entry keeps its copy of the block and what its last draw offered.
struct FILTERS_STATE {
  // Every click edits this copy; the session's own filters stay as they were until Ok hands it
  // over, and Cancel merely frees it.
  SEARCH_FILTERS copy;
  // Emptied at the start of a draw and refilled by offer(). The event handler looks up the exact
  // pair, so a widget drawn without a matching entry here is dead to the dialog's own actions.
  std::vector<std::pair<int32_t, int32_t>> offered;  // (action, value) of every usable widget drawn
  // Index of the edit widget of the last draw, or -1 when that draw had none. It names a widget of
  // that draw alone, so a draw resets it before it adds anything.
  int16_t text_field = -1;
};

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
// Null when the state is not there, for instance once Ok or Cancel has freed it; both the draw and
// the event handler test for that.
FILTERS_STATE* filters_state() { return find_screen_value<FILTERS_STATE>(FILTERS_SLOT_COPY); }

// The dialog is stacked on the search screen, so the session is looked up from the entry below the
// current one. The slot is the sign that opening finished: until it is set to 1 the answer is null
// and neither draw nor event goes on.
SEARCH_EDIT_SESSION* edited_session() {
  SCREEN_ENTRY* e = screen_manager.front_seat().current;
  return e && slot(FILTERS_SLOT_SESSION) ? search_screen_session_of(e->prev) : nullptr;
}

struct COLOURS {
  uint16_t panel, option, dark_green, list_green, black;
};
// Made anew by each draw and carried in PAGE, so the rows need not call make_colour themselves.
COLOURS colours() {
  return {make_colour(0, 56, 0), make_colour(0, 192, 0), make_colour(0, 64, 0), make_colour(0, 128, 0), 0};
}

// The grids, all on one rectangle.
struct GRIDS {
  // Area indexes, -1 until add_grids fills them. They differ in column widths and, for e and f, in
  // row count; a row picks the grid whose wide column falls where it needs room for text.
  int16_t a = -1, b = -1, c = -1, d = -1, e = -1, f = -1, g = -1;
};

// What a draw builds on.
struct PAGE {
  // Here f refers to st.copy, so a row reads the very block that the event handler edits. The draw
  // checks manager and nation for null before it builds a PAGE, and the rows use both without
  // testing again.
  FILTERS_STATE& st;
  SEARCH_FILTERS& f;
  int kind;
  const STAFF* manager;
  const NATION* nation;
  COLOURS k;
  GRIDS grids;
};

// Action 0 marks a widget that does nothing and is not recorded. Whoever adds a live widget must
// call this with the same action and value that the widget was given.
void offer(PAGE& p, int32_t action, int32_t value) {
  if (action) p.st.offered.emplace_back(action, value);
}

void label(int16_t grid, int row, const char* tmpl) {
  char text[100];
  // The extra argument answers the %s that some templates carry as a note; templates without one
  // simply do not use it.
  format_text(text, sizeof text, tmpl, "");
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, 1, 0, 0, TEXT_LEFT, 3, PIXEL_SILVER, text, 0, 0, -1, grid);
}

// An option of a bit in the cell; selected while its bit is set (no action in the
// Language row, which a selected language carries).
void option_text(PAGE& p, int16_t grid, int column, int row, int bit, const char* text, bool selected,
                 int32_t action = FILTERS_ACT_OPTION, int32_t value = -1) {
  // An option normally sends its own bit number: bit 20 sends value 20. The languages share bit
  // 19, so that row passes a value of its own to tell them apart. A negative value cannot be sent
  // through here, as it turns into the bit.
  if (value < 0) value = bit;
  if (selected) {
    screen_add_selected_item(grid, column, row, kSelectedStyle, PIXEL_YELLOW, LAYOUT_CENTRED, 2, PIXEL_YELLOW, text,
                             action, value);
  } else {
    d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, 1, 0, 0, LAYOUT_CENTRED, 2, p.k.option, text, 0, action,
                 value, grid);
  }
  // Recorded for a selected option too, so clicking the chosen one again is a valid action, except
  // where the caller passed action 0.
  offer(p, action, value);
}
// The 64 options lie in two 32-bit words. Bit 34, for example, gives a low mask of 0 and a high
// mask of 4, so just the high word can answer. A bit outside 0 to 63 gives two empty masks and
// reads as not set.
bool has_bit(const SEARCH_FILTERS& f, int bit) {
  uint32_t low = 0, high = 0;
  filter_bit_mask(bit, &low, &high);
  return (f.options_low & low) || (f.options_high & high);
}
void option(PAGE& p, int16_t grid, int column, int row, int bit, const char* tmpl) {
  char text[100];
  format_text(text, sizeof text, tmpl, "");
  option_text(p, grid, column, row, bit, text, has_bit(p.f, bit));
}

// The drop-down button of a value row and its list.
int16_t drop_down(PAGE& p, int16_t grid, int column, int row) {
  // The button carries action 0 because it has nothing to tell the dialog: its index becomes the
  // parent of the list area added next. The index returned to the caller is the list's, ready for
  // list_entry.
  const int16_t button = d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, kBox, PIXEL_LIGHT_GREY, PIXEL_LIGHT_GREY,
                                      LAYOUT_CENTRED, 1, p.k.black, "", 0, 0, -1, grid);
  return d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, kListArea, p.k.list_green, button);
}
// Entries are offered as they are drawn, together with the button, so a pick from the list passes
// the same check as a click on the page.
void list_entry(PAGE& p, int16_t list, const char* text, int32_t action, int32_t value) {
  d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, p.k.list_green, PIXEL_YELLOW, TEXT_LEFT, 1, p.k.black, text,
               0, action, value, list);
  offer(p, action, value);
}
void list_separator(PAGE& p, int16_t list) {
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, kSeparator, p.k.list_green, PIXEL_YELLOW, TEXT_LEFT, 1, p.k.black, "", 0,
               0, -1, list);
}
// Builds the submenu: an entry without an action, then an area that opens to its right with that
// entry as parent. Region entries must be added to the returned area, not to the list that was
// passed in.
int16_t list_region_entry(PAGE& p, int16_t list) {
  char text[60];
  format_text(text, sizeof text, "Region");
  const int16_t entry = d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, p.k.list_green, PIXEL_YELLOW,
                                     TEXT_LEFT, 1, p.k.black, text, 0, 0, -1, list);
  return d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_RIGHT | kBox, p.k.list_green, entry);
}
// Shows the value chosen in a row, as a link when one is given. It does not call offer(): a caller
// that passes a link must offer the same pair itself, or the event handler answers the click with
// a bare redraw.
void chosen_text(int16_t grid, int column, int row, const char* text, int32_t link = 0, int32_t value = -1) {
  char shown[200];
  std::snprintf(shown, sizeof shown, "  %s", text);
  d().add_guio(link ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, 1, 0, 0, TEXT_LEFT, 2, PIXEL_YELLOW, shown,
               0, link, value, grid);
}

// The nations for both nation lists, in menu order. Groups whose record is missing or whose
// strength is 8 or less are left out, and a nation reached through two groups keeps its first
// place and is listed once.
std::vector<const NATION*> listed_nations() {
  std::vector<const NATION*> out;
  const int8_t* order = sort_key_nations_for_menu(0);
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    // The sorted array holds indexes into key_nations, not nation ids, hence the double lookup.
    const NATION* n = key_nations[order[i]].nation_record();
    if (n && n->strength > 8 && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  }
  return out;
}

// ---- the General page's rows ----

void text_row(PAGE& p, int row) {
  label(p.grids.g, row, " Text");
  option(p, p.grids.g, 1, row, 53, "Any<%s - COMMENT - search filters text>");
  option(p, p.grids.g, 2, row, 54, "Specified");
  // Without the edit field text_field stays -1, and keep_typed_text then leaves the text already
  // in the copy alone.
  if (!has_bit(p.f, 54)) return;
  // Closes the buffer before the widget reads it as a string, whatever the copy held in its last
  // byte.
  p.f.text[kTextMost] = 0;
  // The index is kept so that the next event can read back what was typed; nothing else links the
  // widget to the copy.
  p.st.text_field = d().add_guio(kTextField, 0, 0, 0, 0, 4, row, 1, 0, 0, TEXT_LEFT, 2, p.k.option, p.f.text, kTextMost,
                                 0, -1, p.grids.g);
}

// Bits 0 to 6 belong to this row: any, the manager's nation, EU, Basque, a nation, a region, and 6
// for a plain Other. Bits 2 to 5 are the kinds of Other, and the row shows a value and a list once
// one of them is set.
void nationality_row(PAGE& p, int row) {
  const int16_t g = p.grids.b;
  label(g, row, " Nationality");
  option(p, g, 1, row, 0, "Any<%s - COMMENT - nationality>");
  option_text(p, g, 2, row, 1, p.nation->abbreviation, has_bit(p.f, 1));
  int chosen = -1;
  // The highest set bit wins: with 2 and 4 both set, chosen ends as 4 and the nation is shown.
  for (int bit = 2; bit <= 5; ++bit)
    if (has_bit(p.f, bit)) chosen = bit;
  char text[200];
  format_text(text, sizeof text, "Other");
  if (chosen < 0) {
    option_text(p, g, 3, row, 6, text, false);
    return;
  }
  // Drawn selected but with action 0 and not offered: the choice is now changed through the list,
  // so a click here does nothing.
  screen_add_selected_item(g, 3, row, kSelectedStyle, PIXEL_YELLOW, LAYOUT_CENTRED, 2, PIXEL_YELLOW, text, 0, -1);
  char word[NATIONALITY_WORD_MIN] = "";
  if (chosen == 4) {
    // An unknown nation leaves the word blank and the link out. With a known one the link exists
    // only if it has a national team, and it is offered with the team's id just as it was drawn.
    const NATION* n = nation_at(p.f.nation);
    if (n) nationality_word(n, word, sizeof word, 12);
    const CLUB* team = n ? nation_national_team(n) : nullptr;
    chosen_text(g, 4, row, word, team ? LINK_CLUB : 0, team ? team->id : -1);
    if (team) offer(p, LINK_CLUB, team->id);
  } else if (chosen == 5) {
    char region[REGION_NAME_MIN] = "";
    region_name(p.f.region, region, sizeof region, 12);
    chosen_text(g, 4, row, region);
  } else {
    format_text(text, sizeof text, chosen == 2 ? "  EU National" : "  Basque");
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 4, row, 1, 0, 0, TEXT_LEFT, 2, PIXEL_YELLOW, text, 0, 0, -1, g);
  }
  const int16_t list = drop_down(p, g, 5, row);
  bool special = false;
  // EU is listed only if the manager's nation is a member, and Basque only for a manager at a
  // listed Spanish club. What is not listed is not offered either, so the event handler needs no
  // rule of its own for them.
  if (p.nation->eu_membership == NATION_EU_MEMBER) {
    format_text(text, sizeof text, "EU National");
    list_entry(p, list, text, FILTERS_ACT_OPTION, 2);
    special = true;
  }
  if (is_listed_spanish_club(club_of(p.manager))) {
    format_text(text, sizeof text, "Basque");
    list_entry(p, list, text, FILTERS_ACT_OPTION, 3);
    special = true;
  }
  // Keeps the list from opening with a separator when neither special entry was added.
  if (special) list_separator(p, list);
  for (const NATION* n : listed_nations()) {
    nationality_word(n, word, sizeof word, 12);
    list_entry(p, list, word, FILTERS_ACT_NATIONALITY_NATION, n->id);
  }
  list_separator(p, list);
  const int16_t regions = list_region_entry(p, list);
  // The same 12 goes to the ordering and to region_name, so the regions are sorted by the form of
  // name that is shown. The value sent is the region code from the array, not its place in the
  // list.
  const uint8_t* order = sorted_region_order(12);
  for (int i = 0; i < 14; ++i) {
    char region[REGION_NAME_MIN] = "";
    region_name(order[i], region, sizeof region, 12);
    list_entry(p, regions, region, FILTERS_ACT_NATIONALITY_REGION, order[i]);
  }
}

// Works as nationality_row does, with bits 20 to 25: any, the manager's nation, abroad, a nation,
// a region, and a plain Other. The chosen text stands in column 5 and the list button in column 6,
// one further right because of the Abroad option.
void based_row(PAGE& p, int row) {
  const int16_t g = p.grids.c;
  label(g, row, " Based");
  option(p, g, 1, row, 20, "Any<%s - COMMENT - based>");
  option_text(p, g, 2, row, 21, p.nation->abbreviation, has_bit(p.f, 21));
  option(p, g, 3, row, 22, "Abroad");
  const bool other = has_bit(p.f, 23) || has_bit(p.f, 24);
  char text[200];
  format_text(text, sizeof text, "Other");
  if (!other) {
    option_text(p, g, 4, row, 25, text, false);
    return;
  }
  screen_add_selected_item(g, 4, row, kSelectedStyle, PIXEL_YELLOW, LAYOUT_CENTRED, 2, PIXEL_YELLOW, text, 0, -1);
  if (has_bit(p.f, 23)) {
    // With no such nation the cell is drawn with an empty name and no link. The list shows a
    // nation's own name here, not the nationality word of the other row.
    const NATION* n = nation_at(p.f.based_nation);
    const CLUB* team = n ? nation_national_team(n) : nullptr;
    chosen_text(g, 5, row, n ? n->name : "", team ? LINK_CLUB : 0, team ? team->id : -1);
    if (team) offer(p, LINK_CLUB, team->id);
  } else {
    char region[REGION_NAME_MIN] = "";
    region_name(p.f.based_region, region, sizeof region, -1);
    chosen_text(g, 5, row, region);
  }
  const int16_t list = drop_down(p, g, 6, row);
  for (const NATION* n : listed_nations()) list_entry(p, list, n->name, FILTERS_ACT_BASED_NATION, n->id);
  list_separator(p, list);
  const int16_t regions = list_region_entry(p, list);
  // Here -1 takes the place of the 12 used for nationalities, again the same for order and names.
  const uint8_t* order = sorted_region_order(-1);
  for (int i = 0; i < 14; ++i) {
    char region[REGION_NAME_MIN] = "";
    region_name(order[i], region, sizeof region, -1);
    list_entry(p, regions, region, FILTERS_ACT_BASED_REGION, order[i]);
  }
}

// ldb-templates
const char* const kJobs[] = {"Manager", "Assistant", "Coach", "Scout", "Physio", "Player", "Unemployed"};

// Job codes run from 3 to 9 and kJobs from 0 to 6, so code 5 is kJobs[2], Coach. The list sends
// the code, not the index.
void job_row(PAGE& p, int row) {
  const int16_t g = p.grids.d;
  label(g, row, " Job");
  option(p, g, 1, row, 43, "Any<%s - COMMENT - job>");
  option(p, g, 2, row, 44, "Specified");
  if (!has_bit(p.f, 44)) return;
  char text[100] = "";
  // A job outside 3 to 9 leaves the text empty, and then no value cell is drawn; the list still
  // is, so a job can be picked.
  if (p.f.job >= 3 && p.f.job <= 9) format_text(text, sizeof text, kJobs[p.f.job - 3]);
  if (text[0]) chosen_text(g, 3, row, text);
  const int16_t list = drop_down(p, g, 4, row);
  for (int job = 3; job <= 9; ++job) {
    format_text(text, sizeof text, kJobs[job - 3]);
    list_entry(p, list, text, FILTERS_ACT_JOB, job);
  }
}

// Turns a value range into words: -1 is Free, 0 to 6 read as nought up to that preset, and 7 as
// the top preset and beyond.
void range_text(int v, char* text, int size) {
  if (v < 0) {
    format_text(text, size, "Free");
    return;
  }
  CASH amount(0);
  // Range 7 has no preset of its own. It borrows number 6, so 6 shows as "0 - X" and 7 as "X +"
  // with the same amount X.
  amount.set_preset(std::min(v, 6));
  char money[200] = "";
  format_cash(money, sizeof money, amount.display_value(5), 5);
  std::snprintf(text, static_cast<std::size_t>(size), v == 7 ? "%s +" : "0 - %s", money);
}

void value_row(PAGE& p, int row) {
  const int16_t g = p.grids.d;
  label(g, row, " Value");
  option(p, g, 1, row, 26, "Any<%s - COMMENT - value>");
  option(p, g, 2, row, 27, "Range");
  if (!has_bit(p.f, 27)) return;
  char text[220];
  range_text(p.f.value, text, sizeof text);
  chosen_text(g, 3, row, text);
  const int16_t list = drop_down(p, g, 4, row);
  // From the open-ended range down to Free. The last entry sends a true -1, which list_entry
  // passes on unchanged, where option_text would have replaced it with the bit number.
  for (int v = 7; v >= -1; --v) {
    range_text(v, text, sizeof text);
    list_entry(p, list, text, FILTERS_ACT_VALUE, v);
  }
}

// The languages offered are those of the manager's nation. The filter stores the place in that
// list counted from 1, not the language code, so value 2 means the nation's second language.
void language_row(PAGE& p, int row) {
  const int16_t g = p.grids.a;
  label(g, row, " Language");
  option(p, g, 1, row, 18, "Any<%s - COMMENT - language>");
  const bool chosen = has_bit(p.f, 19);
  for (int i = 0; i < 3; ++i) {
    const int code = i < 2 ? p.nation->languages[i] : 0;
    // A second language is drawn only if its code lies within 1 to 64, so a nation with one
    // language gets one option besides Any.
    if (i > 0 && (code < 1 || code > 64)) continue;
    // Bit 19 says that some language is chosen and f.language says which, so both are needed to
    // mark one option.
    const bool selected = chosen && p.f.language == i + 1;
    option_text(p, g, 2 + i, row, 19, language_name(code), selected, selected ? 0 : FILTERS_ACT_LANGUAGE, i + 1);
  }
}

// A row described by data alone: its options must be listed in the order of their bits, with no
// gaps, as the bit is worked out from the place.
struct SIMPLE_ROW {
  const char* label;
  int first_bit;
  std::vector<const char*> options;  // from the first bit on, from column 1
};

// Option i stands in column i + 1 and has bit first_bit + i. In the Position row, from bit 34, Mid
// is option 3: column 4, bit 37.
void simple_row(PAGE& p, int row, const SIMPLE_ROW& r) {
  label(p.grids.a, row, r.label);
  for (std::size_t i = 0; i < r.options.size(); ++i)
    option(p, p.grids.a, static_cast<int>(i) + 1, row, r.first_bit + static_cast<int>(i), r.options[i]);
}

void age_row(PAGE& p, int row) {
  label(p.grids.a, row, " Age");
  option(p, p.grids.a, 1, row, 7, "Any<%s - COMMENT - age>");
  // ldb-templates
  static const char* const kPlayers[] = {"0-21", "19-25", "20-30", "25-32", "30+"};
  // ldb-templates
  static const char* const kStaff[] = {"0-30", "30-40", "40-50", "50-60", "60+"};
  const bool staff = p.kind == SEARCH_STAFF;
  // Players use bits 8 to 12 and staff 13 to 17, so one column means different ages for the two:
  // column 4 is bit 10, 20-30, for a player and bit 15, 40-50, for staff.
  for (int i = 0; i < 5; ++i) option(p, p.grids.a, 2 + i, row, (staff ? 13 : 8) + i, staff ? kStaff[i] : kPlayers[i]);
}

// Called only when the manager has a club. Bits 60 and 61 are the same two choices under two pairs
// of names, and a club with neither kind of second side gets just No and Yes.
void squad_row(PAGE& p, int row) {
  const CLUB* club = club_of(p.manager);
  label(p.grids.a, row, " Include Squad");
  option(p, p.grids.a, 1, row, 58, "No");
  option(p, p.grids.a, 2, row, 59, "Yes");
  int first_team = 1;
  const CLUB* parent = linked_club(club, &first_team, 1);
  if (club_has_reserve_side(club)) {
    option(p, p.grids.a, 3, row, 60, "Senior");
    // A reserve side comes first: the linked club is considered only without one, and then only if
    // linked_club cleared first_team, which marks the manager's club as the lesser of the two.
    option(p, p.grids.a, 4, row, 61, "Reserve");
  } else if (parent && !first_team) {
    option(p, p.grids.a, 3, row, 60, "A<%s - COMMENT - A squad of club>");
    option(p, p.grids.a, 4, row, 61, "B<%s - COMMENT - B squad of club>");
  }
}

void draw_general_page(PAGE& p) {
  const bool staff = p.kind == SEARCH_STAFF, scout = p.kind == SEARCH_SCOUT;
  // Counts the rows really drawn, so a row left out leaves no gap. The grids share one rectangle
  // and one row count, so a number means the same height in each of them. A new row must also be
  // counted in add_grids.
  int row = 0;
  if (!scout) text_row(p, row++);
  nationality_row(p, row++);
  age_row(p, row++);
  language_row(p, row++);
  based_row(p, row++);
  if (staff) job_row(p, row++);
  else value_row(p, row++);
  // ldb-templates
  static const SIMPLE_ROW kStatus{" Status", 28, {"Any<%s - COMMENT - status>", "Listed", "For Loan"}};
  // ldb-templates
  static const SIMPLE_ROW kContract{" Contract", 31, {"Any<%s - COMMENT - contract>", "Expired", "Expiring"}};
  // ldb-templates
  static const SIMPLE_ROW kPosition{" Position", 34, {"Any<%s - COMMENT - position>", "GK", "Def", "Mid", "Att"}};
  // ldb-templates
  static const SIMPLE_ROW kSide{" Side", 39, {"Any<%s - COMMENT - side>", "Left", "Centre", "Right"}};
  // ldb-templates
  static const SIMPLE_ROW kAbility{" Ability", 55, {"Any<%s - COMMENT - ability>", "Current", "Future"}};
  // ldb-templates
  static const SIMPLE_ROW kInjuries{" Injuries", 45, {"Any<%s - COMMENT - injuries>", "None<%s - COMMENT - injuries>"}};
  // ldb-templates
  static const SIMPLE_ROW kInterested{" Interested<%s - COMMENT - interested in joining>", 47,
                                      {"Any<%s - COMMENT - interested>", "Yes"}};
  // ldb-templates
  static const SIMPLE_ROW kScouted{" Scouted Only", 62,
                                   {"No<%s - COMMENT - scouted players>", "Yes<%s - COMMENT - scouted players>"}};
  if (!staff) {
    simple_row(p, row++, kStatus);
    simple_row(p, row++, kContract);
    simple_row(p, row++, kPosition);
    simple_row(p, row++, kSide);
  }
  // Ability appears for a scout search alone, and such a search has no Text row, so it ends with
  // as many rows as a player search.
  if (scout) simple_row(p, row++, kAbility);
  if (!staff) simple_row(p, row++, kInjuries);
  simple_row(p, row++, kInterested);
  if (!staff) {
    simple_row(p, row++, kScouted);
    if (club_of(p.manager)) squad_row(p, row++);
  }
}

// ---- the Attributes page ----

void small_button(PAGE& p, int16_t grid, int column, int row, const char* text, bool usable, int32_t action,
                  int32_t value) {
  // An unusable button is drawn as a label with no action and is not offered, which is what keeps
  // the minimums and the match count within their limits.
  d().add_guio(usable ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, kBox, p.k.dark_green, 0, LAYOUT_CENTRED,
               1, PIXEL_LIGHT_GREY, text, 0, usable ? action : 0, usable ? value : -1, grid);
  if (usable) offer(p, action, value);
}

void draw_attributes_page(PAGE& p) {
  const bool staff = p.kind == SEARCH_STAFF;
  const int count = staff ? 12 : 31;
  std::vector<uint8_t> codes;
  for (int a = 1; a <= count; ++a) codes.push_back(static_cast<uint8_t>(a));
  // The page lists attributes by name in the current language, while the widgets go on sending the
  // code. The comparers take pointers, hence the addresses of the lambda's own arguments.
  std::stable_sort(codes.begin(), codes.end(), [staff](uint8_t x, uint8_t y) {
    return (staff ? compare_staff_attribute_codes(&x, &y) : compare_player_attribute_codes(&x, &y)) < 0;
  });
  char text[120];
  for (int k = 0; k < count; ++k) {
    const int code = codes[static_cast<std::size_t>(k)];
    // A minimum of 1 means no filter on the attribute, which is why anything above 1 is drawn in
    // yellow and why the minus button stops there.
    const int m = p.f.get_range(code, staff ? 1 : 0);
    // Two attributes to a row, the second starting at column 5. For k = 7 that is row 3: name in
    // column 5, minus in 6, figure in 7, plus in 8. Column 4 is the gap between the halves.
    const int row = k / 2, left = k % 2 ? 5 : 0;
    char name[100] = "";
    if (staff) staff_attribute_name(code, name, sizeof name, 0);
    else player_attribute_name(code, name, sizeof name, 0);
    std::snprintf(text, sizeof text, " %s", name);
    d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, left, row, 1, 0, 0, TEXT_LEFT, 2, m > 1 ? PIXEL_YELLOW : PIXEL_SILVER, text,
                 0, FILTERS_ACT_NAME, code, p.grids.e);
    offer(p, FILTERS_ACT_NAME, code);
    small_button(p, p.grids.e, left + 1, row, "-", m > 1, FILTERS_ACT_LESS, code);
    std::snprintf(text, sizeof text, "%d", m);
    d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, left + 2, row, 1, 0, 0, LAYOUT_CENTRED, 2, m > 1 ? PIXEL_YELLOW : p.k.option,
                 text, 0, FILTERS_ACT_STEP, code, p.grids.e);
    offer(p, FILTERS_ACT_STEP, code);
    small_button(p, p.grids.e, left + 3, row, "+", m < 20, FILTERS_ACT_MORE, code);
  }
  const int filtered = staff ? p.f.staff_set : p.f.player_set;
  const int required = staff ? p.f.staff_required : p.f.player_required;
  // With one attribute filtered, or none, there is no choice of how many must be met, so the match
  // counter is not drawn.
  if (filtered <= 1) return;
  // Twelve staff attributes fill rows 0 to 5, so the counter takes row 6. The 31 player attributes
  // end with the left half of row 15, which leaves its right half, columns 5 to 8, for the
  // counter.
  const int row = staff ? 6 : 15;
  format_text(text, sizeof text, " Match<%s - attributes to match>", "");
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 5, row, 1, 0, 0, TEXT_LEFT, 2, PIXEL_SILVER, text, 0, 0, -1, p.grids.f);
  small_button(p, p.grids.f, 6, row, "-", required > 1, FILTERS_ACT_MATCH_LESS, 0);
  format_text(text, sizeof text, "<%d - number1>/<%d - number2>", required, filtered);
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 7, row, 1, 0, 0, LAYOUT_CENTRED, 2, PIXEL_PALE_CYAN, text, 0, 0, -1, p.grids.f);
  // The counter moves between 1 and the number of filtered attributes: at 3/3 the plus button is a
  // label and cannot be clicked.
  small_button(p, p.grids.f, 8, row, "+", required < filtered, FILTERS_ACT_MATCH_MORE, 0);
}

// Lays seven areas over one rectangle. Their widths are shares of it: a's add up to 8 and those of
// b, c, d and g to 32, so the label takes a quarter and a plain option an eighth in every one of
// them, and options line up down the page.
GRIDS add_grids(int top, int bottom, bool staff) {
  static const uint8_t kA[] = {2, 1, 1, 1, 1, 1, 1};
  static const uint8_t kB[] = {8, 4, 4, 4, 7, 1, 4};
  static const uint8_t kC[] = {8, 4, 4, 4, 4, 7, 1};
  static const uint8_t kD[] = {8, 4, 4, 7, 1, 4, 4};
  static const uint8_t kE[] = {6, 1, 1, 1, 1, 6, 1, 1, 1};
  // Grid f is e with the right half changed, 5-1-2-1 for 6-1-1-1: both add up to 19, so the match
  // counter gets a wider middle while its outer edges stay in line with the attributes.
  static const uint8_t kF[] = {6, 1, 1, 1, 1, 5, 1, 2, 1};
  static const uint8_t kG[] = {8, 4, 4, 1, 15, 0, 0};
  // These must hold the fullest page. For staff: text, nationality, age, language, based, job and
  // interested make 7. A player search adds up to 14 with the squad row. Sixteen attribute rows
  // hold 31 names at two a row.
  const int rows = staff ? 7 : 14, attribute_rows = staff ? 7 : 16;
  const auto grid = [&](const uint8_t* widths, int columns, int n) {
    return screen_add_area(132, top + 105, 756, bottom - 65, columns, widths, n, nullptr, 1, 0, -1);
  };
  GRIDS g;
  g.a = grid(kA, 7, rows);
  g.b = grid(kB, 7, rows);
  g.c = grid(kC, 7, rows);
  g.d = grid(kD, 7, rows);
  g.e = grid(kE, 9, attribute_rows);
  g.f = grid(kF, 9, attribute_rows);
  g.g = grid(kG, 7, rows);
  // An area lays its rows out from its first item's: a blank item holds row 0 of each grid,
  // whose rows start further down.
  for (const int16_t area : {g.a, g.b, g.c, g.d, g.e, g.f, g.g}) screen_add_box(area, 0, 0, 0, 0, 1, 1, 0, "");
  return g;
}

// The typed text into the copy, kept within its field.
void keep_typed_text(FILTERS_STATE& st) {
  const DISPLAY& shown = d();
  // The index comes from an earlier draw, so it must still name a widget, and an editable one,
  // before its text is read. Otherwise the text in the copy stays as it is.
  if (st.text_field < 0 || !shown.valid_guio(st.text_field) || !(shown.guios[st.text_field].kind & GUIO_EDIT)) return;
  std::snprintf(st.copy.text, sizeof st.copy.text, "%.*s", kTextMost, shown.guios[st.text_field].text);
}

}  // namespace

int16_t screen_add_selected_item(int16_t area, int column, int row, uint32_t style, uint16_t colour, int layout, int font,
                                 uint16_t text_colour, const char* text, int32_t action, int32_t user_value) {
  // The one colour serves as both face and frame. It is shared by other screens' code through its
  // plain signature, so it takes no PAGE and offers nothing; option_text does that after the call.
  return d().add_guio(kSelected, 0, 0, 0, 0, column, row, style, colour, colour, layout, font, text_colour, text, 0,
                      action, user_value, area);
}

// The inverse of filter_bit_mask: low 0 and high 4 give 34. Anything but exactly one bit gives
// 255, which is no option's number.
int filter_bit_index(uint32_t low, uint32_t high) {
  const uint64_t mask = static_cast<uint64_t>(high) << 32 | low;
  // Clearing the lowest set bit leaves zero for a single bit and something for more; the empty
  // mask is caught first, as the loop below would never end on it.
  if (!mask || (mask & (mask - 1))) return 255;
  int n = 0;
  while (!(mask >> n & 1)) ++n;
  return n;
}

// Bit 35 gives low 0 and high 8. A number outside 0 to 63 gives two zeros instead of an undefined
// shift, and either pointer may be null if that half is not wanted.
void filter_bit_mask(int n, uint32_t* low, uint32_t* high) {
  const uint64_t mask = n >= 0 && n <= 63 ? uint64_t{1} << n : 0;
  if (low) *low = static_cast<uint32_t>(mask);
  if (high) *high = static_cast<uint32_t>(mask >> 32);
}

namespace {
// The body of both attribute comparers, with the highest code and the naming function fixed at
// compile time. Order: valid codes by name, then invalid codes by number, then null pointers.
template <int Most, int (*Name)(int, char*, int, int)>
int compare_codes(const void* a, const void* b) {
  if (!a || !b) return a ? -1 : b ? 1 : 0;
  const int x = *static_cast<const uint8_t*>(a), y = *static_cast<const uint8_t*>(b);
  const bool vx = x >= 1 && x <= Most, vy = y >= 1 && y <= Most;
  if (!vx || !vy) return vx ? -1 : vy ? 1 : (x > y) - (x < y);
  char nx[100] = "", ny[100] = "";
  Name(x, nx, sizeof nx, 0);
  Name(y, ny, sizeof ny, 0);
  if (const int c = compare_text(nx, ny, 1, -1)) return c;
  // Two codes with the same name fall back to their numbers, so the result is 0 only for equal
  // codes and the order does not depend on where they started.
  return (x > y) - (x < y);
}
}  // namespace

int compare_player_attribute_codes(const void* a, const void* b) {
  return compare_codes<31, player_attribute_name>(a, b);
}
int compare_staff_attribute_codes(const void* a, const void* b) { return compare_codes<12, staff_attribute_name>(a, b); }

// A click on the figure walks 1, 10, 15, 20 and back to 1. A figure set by the plus and minus
// buttons goes to the next stop above it: 12 goes to 15, and 17 to 20.
int next_attribute_step(int value) {
  if (value >= 20) return 1;
  if (value >= 15) return 20;
  if (value >= 10) return 15;
  return 10;
}

int open_search_filters_screen(SEARCH_EDIT_SESSION* session) {
  SCREEN_ENTRY* below = screen_manager.front_seat().current;
  // The session must be that of the screen in front, because the dialog will later find it again
  // as the session of the entry below its own.
  if (!session || search_screen_session_of(below) != session) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // The entry must be opened first: what follows stores the copy and the slots for the dialog, not
  // for the search screen below.
  if (!screen_manager.open_screen(draw_search_filters_screen, search_filters_screen_event, 1)) return 0;
  FILTERS_STATE st;
  st.copy = session->active().filters();
  // Puts the block in order before any row reads it; the draw and the event handler both work on
  // the copy without doing so again.
  st.copy.make_sound();
  keep_screen_value(FILTERS_SLOT_COPY, std::move(st));
  set_slot(FILTERS_SLOT_SESSION, 1);
  // The dialog reopens on the page that was open at the last Ok. Whatever else the view holds,
  // other than 2, counts as the General page.
  const int page = session->active().view().filters_page;
  set_slot(FILTERS_SLOT_PAGE, page == 2 ? 2 : 1);
  return 1;
}

void draw_search_filters_screen() {
  SEARCH_EDIT_SESSION* session = edited_session();
  FILTERS_STATE* st = filters_state();
  const STAFF* m = menubar_owner();
  const NATION* nation = nation_at(search_manager_nation(m));
  // A draw needs all four; if one is missing it reports and draws nothing, and leaves the offers
  // of the previous draw as they were.
  if (!session || !st || !m || !nation) {
    report_failure(kSource, __LINE__);
    return;
  }
  // Must come before the first offer. Left uncleared, actions of an earlier draw, such as a list
  // since gone, would still be accepted.
  st->offered.clear();
  st->text_field = -1;
  const PLAYER_SEARCH& search = session->active();
  PAGE p{*st, st->copy, search.kind(), m, nation, colours(), {}};
  const bool staff = p.kind == SEARCH_STAFF;
  set_background_picture(nullptr);
  screen_add_area(0, 0, 799, 599, 1, nullptr, 1, nullptr, BOX_SHADE, 0, -1);
  // The panel is centred on a screen 600 high. Staff: height 350, from 125 to 474. Others: height
  // 500, from 50 to 549. The rest is placed from top and bottom, so both sizes share the code.
  const int h = staff ? 350 : 500, top = (600 - h) / 2, bottom = top + h - 1;
  screen_add_area(107, top, 781, bottom, 1, nullptr, 1, nullptr, kBox, p.k.panel, -1);
  char text[200];
  format_text(text, sizeof text, "Filters for <%s - search name>", search.title());
  d().add_guio(GUIO_LABEL, 117, top + 10, 771, top + 55, 0, 0, kBox, p.k.black, 0, LAYOUT_CENTRED, 4, PIXEL_LIGHT_GREY,
               text, 0, 0, -1, -1);
  const int page = slot(FILTERS_SLOT_PAGE) == 2 ? 2 : 1;
  const int16_t tabs = screen_add_area(117, top + 65, 367, top + 85, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  // ldb-templates
  static const char* const kTabs[2] = {"General<%s - COMMENT - search filters toggle>",
                                       "Attributes<%s - COMMENT - search filters toggle>"};
  for (int t = 1; t <= 2; ++t) {
    format_text(text, sizeof text, kTabs[t - 1], "");
    // The open tab is a pressed label with no action; the other one is the button that leads away,
    // and only it is offered.
    const bool shown = t == page;
    d().add_guio(shown ? GUIO_LABEL : GUIO_CLICKABLE, 0, 0, 0, 0, t - 1, 0, shown ? kPressed : kBox, PIXEL_GREY, 0,
                 LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, text, 0, shown ? 0 : FILTERS_ACT_TAB, shown ? -1 : t, tabs);
    if (!shown) offer(p, FILTERS_ACT_TAB, t);
  }
  format_text(text, sizeof text, "Clear<%s - COMMENT - search filters>", "");
  const bool clearable = !(p.f.options_low == search_option::DEFAULT_LOW && p.f.options_high == search_option::DEFAULT_HIGH);
  d().add_guio(clearable ? GUIO_CLICKABLE : GUIO_LABEL, 646, top + 65, 771, top + 85, 0, 0, kBox, PIXEL_GREY, 0,
               clearable ? LAYOUT_CENTRED : LAYOUT_GREYED, 1, PIXEL_LIGHT_GREY, text, 0,
               clearable ? FILTERS_ACT_CLEAR : 0, -1, -1);
  if (clearable) offer(p, FILTERS_ACT_CLEAR, -1);
  static const uint8_t kCommandWidths[2] = {3, 1};
  const int16_t commands =
      screen_add_area(117, bottom - 40, 771, bottom - 10, 2, kCommandWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Cancel");
  screen_add_item(commands, 0, 0, kBox, PIXEL_GREY, LAYOUT_CENTRED, 3, PIXEL_LIGHT_GREY, text, FILTERS_ACT_CANCEL, -1);
  format_text(text, sizeof text, "Ok");
  screen_add_item(commands, 1, 0, kBox, PIXEL_GREY, LAYOUT_CENTRED, 3, PIXEL_LIGHT_GREY, text, FILTERS_ACT_OK, -1);
  offer(p, FILTERS_ACT_CANCEL, -1);
  offer(p, FILTERS_ACT_OK, -1);
  int il = 0, it = 0, ir = 0, ib = 0;
  draw_pitch(127, top + 100, 761, bottom - 60, &il, &it, &ir, &ib, 1, commands, 4.0f);
  // The grids are -1 up to here, and the page functions add their widgets to them, so this has to
  // come before either page is drawn.
  p.grids = add_grids(top, bottom, staff);
  if (page == 2) draw_attributes_page(p);
  else draw_general_page(p);
}

int search_filters_screen_event(int widget) {
  FILTERS_STATE* st = filters_state();
  SEARCH_EDIT_SESSION* session = edited_session();
  if (!st || !session) return 0;
  // Done before the action is looked at, so that a click on a tab, an option or Ok keeps what was
  // typed; the next draw fills the field from the copy again.
  keep_typed_text(*st);
  DISPLAY& shown = d();
  int32_t action = widget >= 0 ? shown.guio_value(static_cast<int16_t>(widget)) : screen_manager.pending_action;
  const int32_t value = widget >= 0 ? shown.guio_object(static_cast<int16_t>(widget)) : 0;
  // The dialog's own actions are one unbroken range from TAB to STEP. A new action must be
  // numbered inside it, or it goes to the menu bar code instead of the switch.
  const bool own = action >= FILTERS_ACT_TAB && action <= FILTERS_ACT_STEP;
  // Both halves must match, so an offered action with a value that was not drawn is refused like
  // one that was not offered.
  const bool drawn = std::find(st->offered.begin(), st->offered.end(), std::make_pair(action, value)) != st->offered.end();
  if (own && !drawn) return SCREEN_REDRAW_AGAIN;
  if (!own) {
    // A link the page drew (a chosen nation's team) opens its screen; nothing else does.
    if (action >= LINK_FIRST && action <= LINK_LAST && !drawn) return SCREEN_REDRAW_AGAIN;
    return open_menubar_screen(widget);
  }
  SEARCH_FILTERS& f = st->copy;
  const bool staff = session->search_kind(-1) == SEARCH_STAFF;
  const int set = staff ? 1 : 0;
  const STAFF* viewer = menubar_owner();
  // Selects an option by its bit number. The viewer goes along to set_option, whose answer tells
  // whether the option was taken.
  const auto select = [&](int bit) {
    uint32_t low = 0, high = 0;
    filter_bit_mask(bit, &low, &high);
    return f.set_option(low, high, viewer);
  };
  switch (action) {
    case FILTERS_ACT_TAB: set_slot(FILTERS_SLOT_PAGE, value == 2 ? 2 : 1); return SCREEN_REDRAW_AGAIN;
    case FILTERS_ACT_CLEAR:
      // Clears the page being shown; choices on the other page stay.
      if (slot(FILTERS_SLOT_PAGE) == 2) f.clear_attributes();
      else f.clear_general();
      return SCREEN_REDRAW_AGAIN;
    case FILTERS_ACT_NAME:
      // The name is a switch: an attribute without a filter goes to 10, and any other minimum goes
      // back to 1, which takes the filter off.
      f.set_range_minimum(value, f.get_range(value, set) == 1 ? 10 : 1, set);
      return SCREEN_REDRAW_AGAIN;
    // Minus is offered only above 1 and plus only below 20, so one step here stays within 1 to 20.
    case FILTERS_ACT_LESS: f.set_range_minimum(value, f.get_range(value, set) - 1, set); return SCREEN_REDRAW_AGAIN;
    case FILTERS_ACT_MORE: f.set_range_minimum(value, f.get_range(value, set) + 1, set); return SCREEN_REDRAW_AGAIN;
    case FILTERS_ACT_STEP:
      f.set_range_minimum(value, next_attribute_step(f.get_range(value, set)), set);
      return SCREEN_REDRAW_AGAIN;
    case FILTERS_ACT_MATCH_LESS: f.require_fewer(set); return SCREEN_REDRAW_AGAIN;
    case FILTERS_ACT_MATCH_MORE: f.require_more(set); return SCREEN_REDRAW_AGAIN;
    case FILTERS_ACT_CANCEL: free_screen_object(FILTERS_SLOT_COPY); return SCREEN_CLOSE_STACKED;
    case FILTERS_ACT_OK: {
      const int page = slot(FILTERS_SLOT_PAGE) == 2 ? 2 : 1;
      // Hands over the copy first, as f refers into the state that free_screen_object releases
      // below; nothing may touch f after that.
      session->set_filters(f);
      SEARCH_VIEW& view = session->active().view();
      view.filters_page = static_cast<uint8_t>(page);
      // New filters can change the length of the result list, so it starts again from its first
      // page.
      view.page = 1;
      free_screen_object(FILTERS_SLOT_COPY);
      return SCREEN_CLOSE_STACKED;
    }
    case FILTERS_ACT_OPTION:
      if (select(value)) return SCREEN_REDRAW_AGAIN;
      return open_menubar_screen(widget);
    // Bit first, then the value: the bit is what makes nationality_row show a nation at all, and
    // f.nation says which. The region, language and based cases go the same way with bits 5, 19,
    // 23 and 24.
    case FILTERS_ACT_NATIONALITY_NATION: select(4); f.set_nation(value); return SCREEN_REDRAW_AGAIN;
    case FILTERS_ACT_NATIONALITY_REGION: select(5); f.set_region(value); return SCREEN_REDRAW_AGAIN;
    case FILTERS_ACT_LANGUAGE: select(19); f.set_language(value); return SCREEN_REDRAW_AGAIN;
    case FILTERS_ACT_BASED_NATION: select(23); f.set_based_nation(value); return SCREEN_REDRAW_AGAIN;
    case FILTERS_ACT_BASED_REGION: select(24); f.set_based_region(value); return SCREEN_REDRAW_AGAIN;
    // No bit is selected for a job or a value range, because their lists are drawn only while bit
    // 44 or bit 27 is already set.
    case FILTERS_ACT_JOB: f.set_job(value); return SCREEN_REDRAW_AGAIN;
    case FILTERS_ACT_VALUE: f.set_value(value); return SCREEN_REDRAW_AGAIN;
    default: return SCREEN_REDRAW_AGAIN;
  }
}
