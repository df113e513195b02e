/*
 * Edits the rules of a friendly tournament in a stacked dialog and leaves the caller's settings
 * alone until Ok. Opening copies the settings held by the calling screen into the dialog's own
 * entry; drawing shows that copy, and each event first saves the typed name and then may change
 * one rule in it. Ok writes the copy back to the entry below, while Cancel drops it and, if the
 * dialog was opened first, frees the caller's settings as well. One table of rows decides both
 * what is drawn and which values an event may set.
 */
#include "screens/configure_tournament.h"

#include <cstdio>

#include "comp/friendly.h"
#include "platform/area.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "game/message_dialogs.h"
#include "screens/pitch.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "text/format.h"

namespace {

constexpr const char* kConfigureSource = "club_screens";
// The caller's slot of its settings, the opened-first mark, the working copy and the name
// field's widget (plus one).
constexpr int kConfigureCallerSlot = 0, kConfigureFirst = 1, kConfigureCopy = 2, kConfigureField = 3;
// Counts the name's row too, so the table of rules has one entry fewer.
constexpr int kConfigureRows = 7;

// A null text marks an unused place in a row; its value of 0 means nothing then.
struct CONFIGURE_OPTION {
  int32_t value;
  const char* text;
};
// The command is the action of the row's widgets and also selects the field that field_value and
// set_field work on.
struct CONFIGURE_ROW {
  const char* label;
  int32_t command;
  CONFIGURE_OPTION options[3];
};

// ldb-templates
const CONFIGURE_ROW kConfigureRowsTable[kConfigureRows - 1] = {
    {" Type<%s - COMMENT - competition type>",
     CONFIGURE_TYPE,
     {{FRIENDLY_TYPE_LEAGUE, "League"}, {FRIENDLY_TYPE_CUP, "Cup"}, {0, nullptr}}},
    {" Points For Win",
     CONFIGURE_POINTS,
     {{3, "Three<%s - COMMENT - points for a win>"}, {2, "Two<%s - COMMENT - points for a win>"}, {0, nullptr}}},
    {" Separator", CONFIGURE_SEPARATOR, {{1, "Goal Diff."}, {2, "Goals For"}, {3, "Games Won"}}},
    {" Extra Time",
     CONFIGURE_EXTRA_TIME,
     {{0, "None<%s - COMMENT - no extra time>"}, {2, "30 Mins"}, {128, "Golden Goal"}}},
    {" Decider", CONFIGURE_DECIDER, {{0, "None<%s - COMMENT - no decider>"}, {1, "Pens"}, {0, nullptr}}},
    {" Teams",
     CONFIGURE_TEAMS,
     {{4, "Four<%s - COMMENT - number of teams>"}, {3, "Three<%s - COMMENT - number of teams>"}, {0, nullptr}}},
};

DISPLAY& configure_display() { return screen_manager.served_display(); }

// Null when the entry holds no copy, so the users of this pointer test it first.
TOURNAMENT_SETTINGS* working_copy() { return find_screen_value<TOURNAMENT_SETTINGS>(kConfigureCopy); }

// The arranging screen's settings: the entry below the dialog keeps them.
SCREEN_ENTRY* caller_entry() {
  // The caller is the entry just below the current one, so this is right only while the dialog
  // itself is current.
  SCREEN_ENTRY* current = screen_manager.front_seat().current;
  return current ? current->prev : nullptr;
}
// The cast gives null when the slot holds nothing or an object of another type, so the result has
// to be tested.
TOURNAMENT_SETTINGS* caller_settings() {
  auto* held = dynamic_cast<HELD_SCREEN_OBJECT<TOURNAMENT_SETTINGS>*>(
      find_entry_object(caller_entry(), screen_manager.get_param(kConfigureCallerSlot)));
  return held ? &held->value : nullptr;
}

// Any command not named here reads the number of teams; the commands passed in come from the
// table.
int32_t field_value(const TOURNAMENT_SETTINGS& s, int32_t command) {
  switch (command) {
    case CONFIGURE_TYPE: return s.type;
    case CONFIGURE_POINTS: return s.points_for_win;
    case CONFIGURE_SEPARATOR: return s.separator;
    case CONFIGURE_EXTRA_TIME: return s.extra_time;
    case CONFIGURE_DECIDER: return s.decider;
    default: return s.teams;
  }
}

// The casts narrow without a range check, so a value is matched against the table by offered()
// before it gets here.
void set_field(TOURNAMENT_SETTINGS* s, int32_t command, int32_t v) {
  switch (command) {
    case CONFIGURE_TYPE: s->type = static_cast<uint8_t>(v); break;
    case CONFIGURE_POINTS: s->points_for_win = static_cast<uint8_t>(v); break;
    case CONFIGURE_SEPARATOR: s->separator = static_cast<uint8_t>(v); break;
    case CONFIGURE_EXTRA_TIME: s->extra_time = static_cast<int16_t>(v); break;
    case CONFIGURE_DECIDER: s->decider = static_cast<int16_t>(v); break;
    default: s->teams = static_cast<int16_t>(v); break;
  }
}

// A value only the table offers reaches the rules (a remote report may carry any).
bool offered(int32_t command, int32_t v) {
  // Options without a text are passed over. Otherwise the empty third place of the teams row would
  // make 0 teams an accepted value.
  for (const CONFIGURE_ROW& row : kConfigureRowsTable)
    if (row.command == command)
      for (const CONFIGURE_OPTION& o : row.options)
        if (o.text && o.value == v) return true;
  return false;
}

// What the name field holds now becomes the copy's name, cut to its typed length.
void keep_typed_name(TOURNAMENT_SETTINGS* copy) {
  const DISPLAY& d = configure_display();
  // The slot holds the widget's index plus one, so the 0 set at opening gives -1, no widget, until
  // the field has been drawn.
  const int field = screen_manager.get_param(kConfigureField) - 1;
  if (!copy || !d.valid_guio(field) || !(d.guios[field].kind & GUIO_EDIT)) return;
  char typed[CONFIGURE_NAME_CHARS + 1];
  // The first copy cuts the text to the permitted number of characters, the second to the size of
  // the name in the settings; both end the string.
  std::snprintf(typed, sizeof typed, "%.*s", CONFIGURE_NAME_CHARS, d.guios[field].text);
  std::snprintf(copy->name, sizeof copy->name, "%s", typed);
}

// The colour is made once, on the first call, and reused.
uint16_t option_colour() {
  static const uint16_t colour = make_colour(0, 192, 0);
  return colour;
}

// The order of the tests matters: the current value is shown yellow even where the type forbids
// the rule. For a cup with three points for a win, "Three" stays yellow and "Two" is greyed. Only
// the last case gets an action, so the other two cannot be chosen.
void draw_option(int16_t area, int row, int column, const CONFIGURE_ROW& r, const CONFIGURE_OPTION& o,
                 const TOURNAMENT_SETTINGS& s) {
  DISPLAY& d = configure_display();
  char text[GUIO_TEXT_SIZE];
  // A comment's placeholder takes the empty text.
  format_text(text, sizeof text, o.text, "");
  if (field_value(s, r.command) == o.value)
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column, row, 0, 0, 0, LAYOUT_CENTRED, 2, PIXEL_YELLOW, text, 0, 0, 0, area);
  else if (!tournament_option_allowed(r.command, o.value, s.type))
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column, row, 0, 0, 0, LAYOUT_GREYED, 2, PIXEL_GREY, text, 0, 0, 0, area);
  else
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, 0, 0, 0, LAYOUT_CENTRED, 2, option_colour(), text, 0,
               r.command, o.value, area);
}

}  // namespace

// Called at each drawing, so a change from league to cup is put right by the redraw that follows:
// no decider becomes 1 (penalties) and three teams become 4. Points and separator are left alone
// and are still there if the type goes back to league.
void fit_tournament_rules(TOURNAMENT_SETTINGS* s) {
  if (s->type != FRIENDLY_TYPE_CUP) return;
  if (s->decider == 0) s->decider = 1;
  if (s->teams == 3) s->teams = 4;
}

// A league allows everything. For a cup the refused decider and team values are exactly those that
// fit_tournament_rules replaces, so the two functions have to change together.
bool tournament_option_allowed(int32_t command, int32_t value, int type) {
  if (type != FRIENDLY_TYPE_CUP) return true;
  switch (command) {
    case CONFIGURE_POINTS:
    case CONFIGURE_SEPARATOR: return false;
    case CONFIGURE_DECIDER: return value != 0;
    case CONFIGURE_TEAMS: return value != 3;
    default: return true;
  }
}

int open_configure_tournament_screen(int settings_slot, int opened_first) {
  // The slot number refers to the screen that is current now, before the dialog is opened over it.
  SCREEN_ENTRY* caller = screen_manager.front_seat().current;
  auto* held = dynamic_cast<HELD_SCREEN_OBJECT<TOURNAMENT_SETTINGS>*>(find_entry_object(caller, settings_slot));
  if (!held) {
    report_failure(kConfigureSource, __LINE__);
    return 0;
  }
  // Copied by value while the caller is still current; the copy is kept in the dialog's entry once
  // that exists.
  const TOURNAMENT_SETTINGS copy = held->value;
  if (!screen_manager.open_screen(draw_configure_tournament_screen, configure_tournament_event, 1)) return 0;
  screen_manager.set_param(kConfigureCallerSlot, settings_slot);
  screen_manager.set_param(kConfigureFirst, opened_first ? 1 : 0);
  screen_manager.set_param(kConfigureField, 0);
  keep_screen_value(kConfigureCopy, copy);
  return 1;
}

void draw_configure_tournament_screen() {
  TOURNAMENT_SETTINGS* s = working_copy();
  if (!s) {
    report_failure(kConfigureSource, __LINE__);
    return;
  }
  // Has to come before the options are drawn, so that the decider and teams marked as current are
  // ones a cup allows.
  fit_tournament_rules(s);
  DISPLAY& d = configure_display();
  if (!screen_manager.get_param(kConfigureFirst)) d.add_area(0, 0, 799, 599, 1, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  // Areas draw before the widgets of the top level: the panel, its title and the pitch are
  // an area's so that the rows' areas come over them.
  const int16_t panel = d.add_area(170, 137, 719, 461, 1, nullptr, 1, nullptr, BOX_FILL | BOX_FRAME | AREA_NO_MARGIN,
                                   make_colour(0, 56, 0), -1);
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, "Configure Tournament");
  d.add_guio(GUIO_LABEL, 180, 147, 709, 192, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_DARK_GREEN, 0, LAYOUT_CENTRED, 4,
             PIXEL_WHITE, text, 0, 0, 0, panel);
  draw_pitch(190, 212, 699, 401, nullptr, nullptr, nullptr, nullptr, 1, panel, 1.5f);
  static const uint8_t kButtonWidths[2] = {3, 1};
  const int16_t buttons = d.add_area(180, 421, 709, 451, 2, kButtonWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Cancel");
  add_dialog_button(buttons, 0, text, CONFIGURE_CANCEL);
  format_text(text, sizeof text, "Ok");
  add_dialog_button(buttons, 1, text, CONFIGURE_OK);
  static const uint8_t kNameWidths[4] = {3, 6, 0, 0};
  static const uint8_t kRuleWidths[4] = {3, 2, 2, 2};
  // Seven rows over the pitch: the name's, then the six rules'.
  const int row_height = (396 - 217 + 1) / kConfigureRows;
  // The division gives 180 / 7 = 25, so the name's row covers 217 to 241 and the rules share the
  // remaining 242 to 396.
  const int16_t name_area = d.add_area(195, 217, 694, 217 + row_height - 1, 4, kNameWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  const int16_t rules =
      d.add_area(195, 217 + row_height, 694, 396, 4, kRuleWidths, kConfigureRows - 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, " Name");
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, 0, 0, 0, TEXT_LEFT, 3, PIXEL_WHITE, text, 0, 0, 0, name_area);
  // The typed name is the field's own text, never a template.
  const int16_t field = d.add_guio(GUIO_EDIT | GUIO_EDIT_NO_ADVANCE, 0, 0, 0, 0, 1, 0, BOX_FRAME, PIXEL_DARK_GREEN,
                                   PIXEL_DARK_GREEN, TEXT_LEFT, 2, option_colour(), s->name, CONFIGURE_NAME_CHARS,
                                   CONFIGURE_NAME, 0, name_area);
  screen_manager.set_param(kConfigureField, field + 1);
  for (int r = 0; r < kConfigureRows - 1; ++r) {
    const CONFIGURE_ROW& row = kConfigureRowsTable[r];
    format_text(text, sizeof text, row.label, "");
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, r, 0, 0, 0, TEXT_LEFT, 3, PIXEL_WHITE, text, 0, 0, 0, rules);
    // Column 0 holds the row's label, so option o goes to column o + 1.
    for (int o = 0; o < 3; ++o)
      if (row.options[o].text) draw_option(rules, r, o + 1, row, row.options[o], *s);
  }
}

int configure_tournament_event(int hit) {
  DISPLAY& d = configure_display();
  const int32_t action = d.valid_guio(hit) ? d.guio_value(hit) : screen_manager.pending_action;
  // An action without a widget carries the value 0, which counts only for rules that list it, such
  // as extra time.
  const int32_t value = d.valid_guio(hit) ? d.guio_object(hit) : 0;
  TOURNAMENT_SETTINGS* copy = working_copy();
  // Done before any action is handled, because a redraw fills the field from the copy and would
  // lose what was typed.
  keep_typed_name(copy);
  switch (action) {
    case CONFIGURE_TYPE:
    case CONFIGURE_POINTS:
    case CONFIGURE_SEPARATOR:
    case CONFIGURE_EXTRA_TIME:
    case CONFIGURE_DECIDER:
    case CONFIGURE_TEAMS:
      // The value must be in the table and also suit the copy's present type: three teams are
      // refused for a cup even though the table lists them. A refused value changes nothing and
      // the dialog is just drawn again.
      if (copy && offered(action, value) && tournament_option_allowed(action, value, copy->type))
        set_field(copy, action, value);
      return SCREEN_REDRAW_AGAIN;
    // The typed name is already in the copy by now, so only the redraw remains.
    case CONFIGURE_NAME:
      return SCREEN_REDRAW_AGAIN;
    case CONFIGURE_OK: {
      // If the caller's settings cannot be found the edits are dropped and the dialog still
      // closes.
      TOURNAMENT_SETTINGS* target = caller_settings();
      if (copy && target) {
        if (!copy->name[0]) format_text(copy->name, sizeof copy->name, "KV Cup");
        *target = *copy;
      }
      // Freed only after the assignment above, which reads through this copy.
      free_screen_object(kConfigureCopy);
      return SCREEN_CLOSE_STACKED;
    }
    case CONFIGURE_CANCEL:
      free_screen_object(kConfigureCopy);
      if (!screen_manager.get_param(kConfigureFirst)) return SCREEN_CLOSE_STACKED;
      // Backing out of a dialog that was opened first abandons the arrangement as well. The
      // caller's entry and slot are read from the current dialog, so this has to happen before it
      // closes.
      free_entry_object(caller_entry(), screen_manager.get_param(kConfigureCallerSlot));
      return SCREEN_CLOSE_STACK;
    default:
      return 0;
  }
}
