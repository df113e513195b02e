/*
 * Shows one person of the database on a tabbed screen and answers the clicks made there. Opening
 * it stores the person's id, the view and the sub-view choices in integer slots of the screen
 * manager. The draw reads those slots back, places title, menus, tabs, header, footer and
 * statistics from the top and bottom edges inward, and hands the band left over to the panel of
 * the selected view. An event checks the clicked item against the same functions that decided what
 * the draw offered, then changes slots or opens another screen and returns a redraw code. The
 * career lines are a kept screen object beside the slots, loaded by the draw when first needed and
 * released by the free callback.
 */
#include "screens/staff_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "club/club_history.h"
#include "comp/key_nation.h"
#include "comp/squad_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/name_record.h"
#include "database/nation.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/position_text.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "people/human_manager.h"
#include "people/player_regen.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "people/staff_records.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/collation.h"
#include "platform/textutil.h"
#include "screens/person_actions.h"
#include "screens/player_list.h"
#include "screens/screen_objects.h"
#include "screens/written_history_screen.h"
#include "screens/staff_transfer_status_screen.h"
#include "screens/transfer_screens.h"
#include "contracts/contract_manager.h"
#include "database/staff_contract.h"
#include "transfer/transfer_manager.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "staff_screens";
constexpr int kLeft = 110, kRight = 780;
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;                     // 48
constexpr uint32_t kMenuArea = BOX_FILL | BOX_FRAME;                // a drop-down list
constexpr int kCentred = 12, kLeftLayout = 1, kTitleLayout = 3;
// kWideTitle is the width of the title area, 790 - 100 = 690: a linked title measuring 690 or more
// in font 7 is drawn in font 6 instead.
constexpr int kTitleFont = 7, kNarrowTitleFont = 6, kWideTitle = 690;
// The shorter limit is two below the other, which matches the separator and the History entry that
// draw_squad_menu adds after the names.
constexpr int kSquadMost = 28, kSquadWithHistory = 26;
constexpr int kTextSize = 400;
constexpr int kTabCount = 5;
// Row 0 of the table holds the headings and rows 1 to STAT_SCOPES the figures, so a change of
// STAT_SCOPES has to be matched here.
constexpr int kStatRows = 7;

int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
DISPLAY& d() { return screen_manager.served_display(); }

// Sets the drawing seat for the length of a draw or an event and clears it on whichever return
// path is taken. The destructor sets null instead of restoring an earlier seat, so scopes must not
// be nested.
struct VIEWER_SCOPE {
  explicit VIEWER_SCOPE(const STAFF* m) { set_drawing_seat(m); }
  ~VIEWER_SCOPE() { set_drawing_seat(nullptr); }
};

// The slot holds an id, not a pointer, so the person is looked up anew on each call. Callers test
// the result for null.
STAFF* shown_person() { return staff_at(slot(PERSON_SLOT_PERSON)); }

// The low two bits of squad_flags tell which squad he is in; the mask drops the other flags before
// the comparison.
bool is_reserve_side(const STAFF* s) { return s && (s->squad_flags & 3) == SQUAD_RESERVES; }

// Names from the world: one holding a path separator or ".." names no history at all
// (has_written_history refuses it).
bool has_history_text(const STAFF* s) { return s && has_written_history(history_person_name(s).c_str()); }

bool has_scout_report(const STAFF* s) { return scout_manager && scout_manager->get_scout_report(s); }

bool has_manager_stats(const STAFF* s) { return s && staff_records && staff_records->find_manager_stats(s->id); }

// The team whose squad the drop-down walks: his club, or in the national context his
// national team.
CLUB* squad_team(const STAFF* s, int32_t context) {
  // Someone without player data gets no team here, so squad_walk returns an empty list for him.
  if (!s || !player_data_of(s)) return nullptr;
  return context == PERSON_CONTEXT_NATIONAL ? national_team_of(s) : club_of(s);
}

// Both the drop-down and the click on one of its entries use this walk, so an id is accepted only
// if a fresh walk still contains it. Ids are copied into the vector before the nodes are freed,
// and the nodes are freed whether or not the build succeeded.
std::vector<int32_t> squad_walk(const STAFF* s, int32_t context, int limit) {
  std::vector<int32_t> out;
  CLUB* team = squad_team(s, context);
  if (!team) return out;
  LLIST list;
  list.init();
  if (build_most_valuable_list(team, &list, limit)) out = player_list_people(list);
  list.free_nodes();
  if (static_cast<int>(out.size()) > limit) out.resize(static_cast<std::size_t>(limit));
  return out;
}

int squad_limit(const STAFF* s) { return has_history_text(s) ? kSquadWithHistory : kSquadMost; }

// Which tabs are open to the person: bit v for view v.
uint32_t enabled_views(const STAFF* s) {
  uint32_t bits = 0;
  // A human's own record loses Profile, Contract and Transfer and keeps History, unless he is also
  // chairman or managing director. A chairman who is not a human record keeps Profile but loses
  // Contract, Transfer and History.
  const bool own = is_human_record(s), md = is_managing_director(s), chairman = is_chairman(s);
  if (!md && !own) bits |= 1u << PERSON_VIEW_PROFILE;
  if (is_player(s)) bits |= 1u << PERSON_VIEW_INJURIES;
  // A national manager has no Contract tab when he has no club or when his club job is anything
  // but JOB_PLAYER. One who is still a club player keeps it.
  const bool national_manager = s->national_job == JOB_MANAGER && (!club_of(s) || s->club_job != JOB_PLAYER);
  if (!chairman && !md && !own && !national_manager) bits |= 1u << PERSON_VIEW_CONTRACT;
  if (!chairman && !md && !own) bits |= 1u << PERSON_VIEW_TRANSFER;
  if (!chairman && !md) bits |= 1u << PERSON_VIEW_HISTORY;
  return bits;
}

// The History view's entries offered for the person: bits of 1, 2, 4, 8, 16.
int32_t offered_history_views(const STAFF* s) {
  // Bit 1 is offered to everybody, which gives prepare_slots a sub-view to fall back on.
  int32_t bits = 1;
  if (player_data_of(s)) bits |= 2 | 4 | 8;
  if (has_manager_stats(s)) bits |= 16;
  return bits;
}

// The sub-views the Profile drop-down offers, as bits of 1 << sub-view; 0 for no drop-down.
uint32_t offered_profiles(const STAFF* s) {
  if (is_managing_director(s) || is_human_record(s)) return 0;
  // One kind of data and no scout report leaves a single choice, so there is no menu. A player
  // without non-player data but with a report gets two entries, Playing and Scout Report.
  const bool both = player_data_of(s) && non_player_data_of(s);
  const bool report = has_scout_report(s);
  if (!both && !report) return 0;
  uint32_t bits = 0;
  if (non_player_data_of(s)) bits |= 1u << PROFILE_NON_PLAYING;
  if (player_data_of(s)) bits |= 1u << PROFILE_PLAYING;
  if (report) bits |= 1u << PROFILE_SCOUT_REPORT;
  return bits;
}

// ---- Drawing ----

struct TITLE {
  uint16_t text_colour = 0, back_colour = 0;
  // Stays false only when a person shown without a club has a nationality that resolves to no
  // nation. draw_person_screen then stops after the background.
  bool ok = false;
};

// Draws the coloured box first and the text in a smaller area inside it. The link text is matched
// within the title, so the club's name there leads to the club.
void linked_title(const char* text, const char* link, int32_t club, uint16_t text_colour, uint16_t back) {
  d().add_area(100, 10, 790, 70, 1, nullptr, 1, nullptr, kBox, back, -1);
  const int16_t area = d().add_area(100, 25, 790, 55, 1, nullptr, 1, nullptr, 1, back, -1);
  COMP_TEXT t(text);
  if (link && *link) t.add_link(link, LINK_CLUB, club);
  const int font = get_text_width(kTitleFont, text) >= kWideTitle ? kNarrowTitleFont : kTitleFont;
  int row = 0;
  t.draw(area, 100, 790, &row, font, text_colour, COMP_TEXT_CENTRE | COMP_TEXT_FIRST_LINE, 1);
}

TITLE draw_title(const STAFF* s, const char* name) {
  TITLE t;
  char text[kTextSize];
  int32_t context = slot(PERSON_SLOT_CONTEXT);
  // Without a national team the title falls back to the club form. Only the local copy changes;
  // the slot keeps the national context.
  if (context == PERSON_CONTEXT_NATIONAL && !national_team_of(s)) context = PERSON_CONTEXT_CLUB;
  if (context == PERSON_CONTEXT_NATIONAL) {
    const CLUB* team = national_team_of(s);
    // In the national context the colours are the national team's, while the name in brackets is
    // his club's, or the national team's when he has no club.
    const CLUB* shown = club_of(s) ? club_of(s) : team;
    club_kit_colours(team, 1, &t.text_colour, &t.back_colour);
    // The values for the {} marks stand at the front of the argument list, ahead of those for the
    // named fields: two marks, so two class values, then the name and the club. The calls below
    // keep the same order, and a new {} needs its value among the first arguments.
    format_text(text, sizeof text, "<%s - player> ({}<%s - club>{})", shown->short_name_class, shown->short_name_class,
                name, shown->short_name);
    linked_title(text, shown->short_name, shown->id, t.text_colour, t.back_colour);
  } else if (const CLUB* club = club_of(s)) {
    club_kit_colours(club, 1, &t.text_colour, &t.back_colour);
    // Zero means no number to show, either because there is no squad manager or because the club
    // does not use squad numbers. A negative number is printed without its sign, so -12 appears as
    // 12.
    const int8_t number = squad_manager && squad_manager->club_uses_squad_numbers(club)
                              ? squad_manager->get_squad_number(s, club)
                              : 0;
    // The word Reserves is added only for someone with player data in the reserve squad of a club
    // that is_human_managed_club accepts.
    const bool reserves = player_data_of(s) && is_reserve_side(s) && is_human_managed_club(club, 0, 1, nullptr, nullptr);
    const int cls = club->short_name_class;
    if (number && reserves)
      format_text(text, sizeof text, "<%d - squad number>. <%s - player> ({}<%s - club>{} Reserves)", cls, cls,
                  number < 0 ? -number : number, name, club->short_name);
    else if (number)
      format_text(text, sizeof text, "<%d - squad number>. <%s - player> ({}<%s - club>{})", cls, cls,
                  number < 0 ? -number : number, name, club->short_name);
    else if (reserves)
      format_text(text, sizeof text, "<%s - player> ({}<%s - club>{} Reserves)", cls, cls, name, club->short_name);
    else
      format_text(text, sizeof text, "<%s - player> ({}<%s - club>{})", cls, cls, name, club->short_name);
    linked_title(text, club->short_name, club->id, t.text_colour, t.back_colour);
  } else {
    // Without a club the colours come from the national team of his nationality.
    const NATION* nation = nation_at(s->nationality);
    if (!nation) {
      report_failure(kSource, __LINE__);
      return t;
    }
    club_kit_colours(nation_national_team(nation), 1, &t.text_colour, &t.back_colour);
    if (PLAYER_REGEN::retirement_state(s) == 2)
      format_text(text, sizeof text, "<%s - player> (Retired)", name);
    else
      std::snprintf(text, sizeof text, "%s", name);
    // There is no club to link to here, so a plain label takes the place of linked_title.
    d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, t.back_colour, 0, kCentred, kTitleFont, t.text_colour, text, 0,
                 0, 0, -1);
  }
  t.ok = true;
  return t;
}

// Lists the squad for quick movement between its members, followed by the written history entry if
// he has one. Each squad entry carries the person's id as its item, which the event looks up in a
// fresh walk.
void draw_squad_menu(const STAFF* s, const TITLE& t) {
  const bool history = has_history_text(s);
  const std::vector<int32_t> people = squad_walk(s, slot(PERSON_SLOT_CONTEXT), squad_limit(s));
  int16_t menu = -1;
  // The button and its drop-down are created only when the first entry is about to be added, so an
  // empty squad without a history leaves no button on the title. A negative menu means not yet
  // created.
  auto open_menu = [&]() {
    const int16_t button = d().add_guio(GUIO_CLICKABLE, 105, 15, 120, 35, 0, 0, kBox, t.back_colour, t.text_colour,
                                        kCentred, 1, t.text_colour, "", 0, 0, -1, -1);
    menu = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kMenuArea, PIXEL_GREEN, button);
  };
  for (const int32_t p : people) {
    char name[PERSON_NAME_CAPACITY] = "";
    staff_name(staff_at(p), name, sizeof name, 4);
    if (menu < 0) open_menu();
    screen_add_button(menu, name, PERSON_SQUAD_PLAYER, p);
  }
  if (!history) return;
  // The separator is needed only when names stand above it. With no names this entry is the first
  // and must open the menu itself.
  if (menu < 0) open_menu();
  else add_menu_separator(menu);
  char text[64];
  format_text(text, sizeof text, "History<%s - COMMENT - written history screen>", "");
  screen_add_button(menu, text, PERSON_WRITTEN_HISTORY, 0);
}

void draw_tabs(const STAFF* s, int* top, int* bottom) {
  struct TAB {
    const char* text;
    int32_t view;
  };
  // ldb-templates
  static const TAB kTabs[kTabCount] = {{"Profile", PERSON_VIEW_PROFILE},
                                       {"Injuries & Bans", PERSON_VIEW_INJURIES},
                                       {"Contract", PERSON_VIEW_CONTRACT},
                                       {"Transfer", PERSON_VIEW_TRANSFER},
                                       {"History<%s - COMMENT - staff history screen>", PERSON_VIEW_HISTORY}};
  const uint32_t enabled = enabled_views(s);
  // For these people the Profile tab is left out altogether, while other closed tabs stay visible
  // in grey. One item is filled for each tab kept, so n cannot pass kTabCount.
  const bool no_profile = is_managing_director(s) || is_human_record(s);
  CHOICE_ITEM items[kTabCount] = {};
  int n = 0;
  for (const TAB& tab : kTabs) {
    if (tab.view == PERSON_VIEW_PROFILE && no_profile) continue;
    CHOICE_ITEM& item = items[n++];
    item.font = -1;
    format_text(item.text, sizeof item.text, tab.text, "");
    const bool on = enabled & (1u << tab.view);
    // A closed tab carries action 0 and value -1, so clicking it never sends PERSON_TAB.
    item.action = on ? PERSON_TAB : 0;
    item.value = on ? tab.view : -1;
    if (!on) item.text_colour = static_cast<int16_t>(PIXEL_GREY);
  }
  // top and bottom go in by address because the tab rows take space from the band; the caller goes
  // on with the changed values.
  add_screen_tab_rows(items, n, slot(PERSON_SLOT_VIEW), top, bottom, 1);
}

// Draws the line built by person_header_text and turns the nationality words in it into links to
// the national teams.
void draw_header(const STAFF* s, int top) {
  char text[kTextSize];
  person_header_text(s, text, sizeof text);
  COMP_TEXT line(text);
  for (const LINK nation_link : {s->nationality, s->second_nationality}) {
    const NATION* nation = nation_at(nation_link);
    char word[NATIONALITY_WORD_MIN + 50] = "";
    if (nation && nationality_word(nation, word, sizeof word, 12) && word[0]) {
      // person_header_text capitalises the word in the same way, and the search in the text below
      // is case-sensitive, so without this step the link would be missed. A second nationality
      // that was left out of the line, as for a capped player, is not found and gets no link.
      word[0] = static_cast<char>(to_upper(static_cast<unsigned char>(word[0])));
      if (const CLUB* team = nation_national_team(nation))
        if (std::strstr(text, word)) line.add_link(word, LINK_CLUB, team->id);
    }
  }
  const int16_t area = d().add_area(kLeft, top, kRight, top + 30, 1, nullptr, 1, nullptr, 2, 0, -1);
  int row = 0;
  line.draw(area, kLeft, kRight, &row, 3, PIXEL_YELLOW, COMP_TEXT_CENTRE | COMP_TEXT_FIRST_LINE, 1);
}

void draw_profile_menu(const STAFF* s, int top) {
  const uint32_t offered = offered_profiles(s);
  if (!offered) return;
  const int16_t button =
      d().add_guio(GUIO_CLICKABLE, 115, top + 5, 130, top + 25, 0, 0, kBox, PIXEL_NAVY, PIXEL_BLUE, kCentred, 1,
                   PIXEL_WHITE, "", 0, 0, -1, -1);
  const int16_t menu = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kMenuArea, PIXEL_GREEN, button);
  // The entry equal to the present sub-view is drawn checked and the others plain. Both forms send
  // PERSON_PROFILE_VIEW with the sub-view as item, which the event tests against offered_profiles
  // again.
  const int32_t current = slot(PERSON_SLOT_PROFILE);
  auto entry = [&](const char* text, int32_t value) {
    if (value == current)
      screen_add_checked_item(menu, text, PERSON_PROFILE_VIEW, value);
    else
      screen_add_button(menu, text, PERSON_PROFILE_VIEW, value);
  };
  char text[64];
  if (offered & (1u << PROFILE_NON_PLAYING)) {
    format_text(text, sizeof text, " Non-Playing");
    entry(text, PROFILE_NON_PLAYING);
  }
  if (offered & (1u << PROFILE_PLAYING)) {
    format_text(text, sizeof text, " Playing<%s - COMMENT - playing profile>", "");
    entry(text, PROFILE_PLAYING);
  }
  if (offered & (1u << PROFILE_SCOUT_REPORT)) {
    add_menu_separator(menu);
    format_text(text, sizeof text, " Scout Report");
    entry(text, PROFILE_SCOUT_REPORT);
  }
}

// Chooses between playing position and job title for the line at the foot. Someone with both kinds
// of data shows his position, except on the Non-Playing profile, where his job is shown.
void draw_footer(const STAFF* s, int bottom) {
  char text[kTextSize] = "";
  const bool non_playing_profile =
      slot(PERSON_SLOT_VIEW) == PERSON_VIEW_PROFILE && slot(PERSON_SLOT_PROFILE) == PROFILE_NON_PLAYING;
  if (player_data_of(s) && !non_playing_profile) {
    position_name(player_data_of(s), text, sizeof text, 2);
  } else if (club_of(s) || national_team_of(s)) {
    // The club job takes precedence; the national job is named only when he has no club.
    const char* title = job_title(club_of(s) ? s->club_job : s->national_job, 0, 1, nullptr);
    std::snprintf(text, sizeof text, "%s", title ? title : "");
  } else {
    format_text(text, sizeof text, "Unemployed");
  }
  d().add_guio(GUIO_LABEL, kLeft, bottom - 30, kRight, bottom, 0, 0, 2, 0, 0, kCentred, 3, PIXEL_PALE_CYAN, text, 0, 0,
               0, -1);
}

// Gives null until prepare_slots has kept the career for this screen.
const std::vector<CAREER_ENTRY>* career() { return find_screen_value<std::vector<CAREER_ENTRY>>(PERSON_SLOT_CAREER); }

// The career line the table shows in career mode, or none outside it: the selected season's
// first line, when the career holds it whole.
const CAREER_ENTRY* career_mode_season() {
  // Bit 2 of the history sub-view is career mode; in the other sub-views the table shows the live
  // statistics.
  if (slot(PERSON_SLOT_VIEW) != PERSON_VIEW_HISTORY || !(slot(PERSON_SLOT_HISTORY_VIEW) & 2)) return nullptr;
  const std::vector<CAREER_ENTRY>* lines = career();
  if (!lines || lines->size() < STAT_SCOPES) return nullptr;
  // A rating_sum of -1 in the last line of the first season switches career mode off, and the
  // table falls back to the live statistics.
  if ((*lines)[STAT_SCOPES - 1].block.rating_sum == -1) return nullptr;
  // Each season takes STAT_SCOPES consecutive entries and the slot holds the index of the first,
  // so it must be a multiple of STAT_SCOPES. The sum is done in 64 bits so that a large slot value
  // cannot overflow it.
  const int64_t at = slot(PERSON_SLOT_SEASON);
  if (at < 0 || at % STAT_SCOPES || at + STAT_SCOPES > static_cast<int64_t>(lines->size())) return nullptr;
  return &(*lines)[static_cast<std::size_t>(at)];
}

// Builds the table upward from bottom. The cells come from the selected career season if there is
// one, and from player_stats otherwise.
void draw_statistics(const STAFF* s, int bottom) {
  const PLAYER* p = player_data_of(s);
  // The height is kept at 1 or more so that the area does not collapse. draw_person_screen repeats
  // this calculation to reserve the space, so the two must stay alike.
  const int h = get_font_height(2) > 0 ? get_font_height(2) : 1;
  d().add_area(kLeft, bottom - kStatRows * h, kRight, bottom, 1, nullptr, 1, nullptr, 2, 0, -1);
  // Column 0 holds the row names, 1 and 2 the two arrow buttons and 3 to 11 the nine statistics,
  // which is why the loops below place cells at 3 + c.
  static const uint8_t kWidths[12] = {6, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  const int16_t grid = d().add_area(kLeft, bottom - kStatRows * h, kRight, bottom, 12, kWidths, kStatRows, nullptr,
                                    AREA_NO_MARGIN, 0, -1);
  char text[kTextSize] = "";
  const CAREER_ENTRY* season = career_mode_season();
  // In career mode the top left cell names the season shown. It links to the club while the club
  // id resolves, and is otherwise a label with the season alone.
  if (season) {
    const CAREER_ENTRY& line = season[0];
    char label[64] = "";
    format_club_season(line.season, club_at(line.club), label, sizeof label);
    if (const CLUB* club = club_at(line.club)) {
      std::snprintf(text, sizeof text, "  %s %s", label, club->short_name);
      d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, 1, 0, 0, kLeftLayout, 1, PIXEL_WHITE, text, 0, LINK_CLUB, club->id,
                   grid);
    } else {
      std::snprintf(text, sizeof text, "  %s", label);
      d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, 1, 0, 0, kLeftLayout, 1, PIXEL_WHITE, text, 0, 0, 0, grid);
    }
  }
  const bool symbols = scalable_fonts_on;
  const int arrow_font = symbols ? 0 : 1;
  char back[8], forward[8];
  // With scalable fonts the arrow is a single character of font 0. Otherwise the format is the
  // plain arrow text in font 1 and the extra argument goes unused.
  std::snprintf(back, sizeof back, symbols ? "%c" : "<<", 0x2A);
  std::snprintf(forward, sizeof forward, symbols ? "%c" : ">>", 0x2B);
  d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, 0, kBox, PIXEL_NAVY, PIXEL_NAVY, kCentred, arrow_font, PIXEL_WHITE, back, 0,
               PERSON_STATS_FIRST, 0, grid);
  d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 2, 0, kBox, PIXEL_NAVY, PIXEL_NAVY, kCentred, arrow_font, PIXEL_WHITE,
               forward, 0, PERSON_STATS_SECOND, 0, grid);
  const int* columns = person_stat_columns(s, slot(PERSON_SLOT_STATS_SET));
  for (int c = 0; c < 9; ++c) {
    PLAYER_STATS::column_heading(columns[c], text, sizeof text);
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 3 + c, 0, kBox, PIXEL_GREY, 0, kCentred, 1, PIXEL_WHITE, text, 0, 0, 0, grid);
  }
  for (int scope = 1; scope <= STAT_SCOPES; ++scope) {
    char name[64] = "";
    PLAYER_STATS::scope_name(scope, name, sizeof name);
    std::snprintf(text, sizeof text, "  %s", name);
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, scope, 1, 0, 0, kLeftLayout, 1, PIXEL_WHITE, text, 0, 0, 0, grid);
    for (int c = 0; c < 9; ++c) {
      // The buffer still holds the row name or the previous cell, so it is emptied first. If
      // neither source exists the cell is then blank.
      text[0] = 0;
      // Scopes count from 1 but the season's lines from 0, so scope 1 reads season[0].
      if (season)
        PLAYER_STATS::format_cell(&season[scope - 1].block, columns[c], text, sizeof text, 1, 0, 1);
      else if (player_stats)
        player_stats->cell_text(p, scope, columns[c], text, sizeof text, 1, 0, 1);
      // Both column sets end with 17, whose cells get a box and one fixed colour. The other cells
      // alternate by row, yellow for odd scopes and orange for even ones.
      const bool rating = columns[c] == 17;
      const uint16_t ink = rating ? PIXEL_PALE_CYAN : (scope % 2 ? PIXEL_YELLOW : PIXEL_ORANGE);
      d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 3 + c, scope, rating ? kBox : 1, rating ? PIXEL_DARK_PURPLE : 0, 0, kCentred,
                   1, ink, text, 0, 0, 0, grid);
    }
  }
}

// The person's setup the draw makes before anything else: his offers, the views offered
// and his career. Nothing of the world is written.
void prepare_slots(const STAFF* s) {
  int32_t history = slot(PERSON_SLOT_HISTORY_VIEW);
  const int32_t offered = offered_history_views(s);
  // Drops the sub-view bits this person is not offered and falls back to 1 if none is left. A
  // value of 2 for someone without player data becomes 0 and then 1. Bits above 0x1F are left as
  // they were.
  if ((history & 0x1F) & ~offered) {
    history &= ~(0x1F & ~offered);
    if (!(history & 0x1F)) history |= 1;
    set_slot(PERSON_SLOT_HISTORY_VIEW, history);
  }
  // The career is fetched only when career mode first needs it; later draws find the kept object
  // and skip this.
  if (slot(PERSON_SLOT_VIEW) == PERSON_VIEW_HISTORY && (history & 2) && !career() && player_data_of(s) && player_stats) {
    std::vector<CAREER_ENTRY> lines = player_stats->get_history(s);
    // The count has to be taken before the move, which leaves the vector without dependable
    // contents.
    const int32_t count = static_cast<int32_t>(lines.size());
    keep_screen_value(PERSON_SLOT_CAREER, std::move(lines));
    set_slot(PERSON_SLOT_CAREER_COUNT, count);
  }
}

// The offer a Transfer view line named, when it still stands under the serial drawn and
// is the seat's to answer (his club's player) or to change (his club's bid).
const TRANSFER_OFFER* drawn_offer(const STAFF* s, int32_t id, int32_t action) {
  // These references are the offers recorded for the screen. An id that is not among them, or a
  // click arriving while another view is selected, gives null.
  const std::vector<PERSON_OFFER_REF>* refs = person_screen_offers();
  if (!refs || slot(PERSON_SLOT_VIEW) != PERSON_VIEW_TRANSFER) return nullptr;
  for (const PERSON_OFFER_REF& ref : *refs) {
    if (ref.id != id) continue;
    const TRANSFER_OFFER* o = person_offer(s, ref);
    if (!o || !person_offer_visible(s, o)) return nullptr;
    // The seller is the club named in his contract, so with no contract an offer received cannot
    // count as the seat's own.
    const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(s) : nullptr;
    const CLUB* seller = c ? club_at(c->club) : nullptr;
    const CLUB* bidder = club_at(o->buying_club);
    // An offer received belongs to the selling club, and with any other action the bidding club is
    // tested. The same offer can therefore be valid for one action and refused for the other.
    const bool ours = action == PERSON_OFFER_RECEIVED ? seller && is_club_of_screen_manager(seller, 0, 1)
                                                      : bidder && is_club_of_screen_manager(bidder, 0, 1);
    return ours ? o : nullptr;
  }
  return nullptr;
}

// The range test relies on the views being numbered in a run from Profile to History. The event
// makes it before shifting 1u by the item, since a shift by a negative or too large amount is
// undefined.
bool valid_view(int32_t v) { return v >= PERSON_VIEW_PROFILE && v <= PERSON_VIEW_HISTORY; }

int menubar_result(int widget) {
  return menubar_handles(widget);
}

}  // namespace

// A human's record is recognised by its id alone: it is one of the seat indexes.
bool is_human_record(const STAFF* s) { return s && is_seat_index(s->id); }
// The statistics table, the action menu and the stored scroll rows are limited to ids from 0 to
// db_staff_count - 1.
bool is_loaded_person(const STAFF* s) { return s && s->id >= 0 && s->id < db_staff_count; }
bool is_chairman(const STAFF* s) { return s && s->club_job == JOB_CHAIRMAN; }
bool is_managing_director(const STAFF* s) { return s && s->club_job == JOB_MANAGING_DIRECTOR; }
bool is_player(const STAFF* s) { return s && is_playing_job(s->club_job); }

// Only the exact value 20 counts, and a person without player data is never a goalkeeper.
bool is_natural_goalkeeper(const STAFF* s) {
  const PLAYER* p = player_data_of(s);
  return p && p->goalkeeper == 20;
}

// Gives nine column numbers from a static table, so the caller must not free them. The sets differ
// for goalkeepers in one column: 2 takes the place of 3 in set 0, and 3 the place of 2 in set 1.
// Any set other than 0 selects the second row.
const int* person_stat_columns(const STAFF* s, int32_t set) {
  static const int kColumns[2][2][9] = {
      {{3, 4, 10, 11, 8, 9, 6, 7, 17}, {2, 4, 10, 11, 8, 9, 6, 7, 17}},
      {{1, 2, 5, 12, 13, 14, 15, 16, 17}, {1, 3, 5, 12, 13, 14, 15, 16, 17}},
  };
  return kColumns[set ? 1 : 0][is_natural_goalkeeper(s) ? 1 : 0];
}

// Writes a line such as "Born ... (Age 27). Scottish (5 caps/1 goal)." into out, cut at a word if
// it does not fit. A null person leaves out empty. An age field outside 0 to 199, such as 1975, is
// not used as an age; the age is then worked out for current_date.
void person_header_text(const STAFF* s, char* out, int size) {
  if (!out || size <= 0) return;
  out[0] = 0;
  if (!s) return;
  char date[DATE_TEXT_SIZE] = "", birth[kTextSize], nationality[2 * (NATIONALITY_WORD_MIN + 50) + 2] = "",
       caps[kTextSize] = "";
  s->birth_date.format_numeric(date, sizeof date, TIME_NONE);
  // A world not yet in a game holds the year of birth there.
  const int age = s->age >= 0 && s->age < 200 ? s->age : staff_age_on(s, current_date);
  format_text(birth, sizeof birth, "Born {}<%s - date> (Age <%d - age>)", 100, date, age);
  const NATION* first = nation_at(s->nationality);
  const NATION* second = nation_at(s->second_nationality);
  if (first) {
    nationality_word(first, nationality, NATIONALITY_WORD_MIN + 50, 12);
    nationality[0] = static_cast<char>(to_upper(static_cast<unsigned char>(nationality[0])));
    // The second nationality appears only if it differs from the first, he has no caps and it is
    // not Portugal. One cap is enough to leave the first nationality standing alone.
    if (second && second != first && !s->international_caps && second->id != idx::PORTUGAL) {
      char word[NATIONALITY_WORD_MIN + 50] = "";
      nationality_word(second, word, sizeof word, 12);
      word[0] = static_cast<char>(to_upper(static_cast<unsigned char>(word[0])));
      // The joined text needs a string of its own because copy_whole_words empties its output
      // before it reads the input; passing the same buffer for both would lose the text.
      const std::string both = std::string(nationality) + "/" + word;
      copy_whole_words(nationality, sizeof nationality, both.c_str());
    }
  }
  // Singular and plural are separate patterns: 1 cap with 3 goals gives "(1 cap/3 goals)", and 5
  // caps without goals "(5 caps)". Without caps nothing is added, whatever the goals.
  const int c = s->international_caps, g = s->international_goals;
  if (c > 1) {
    if (g > 1) format_text(caps, sizeof caps, "(<%d - caps> caps/<%d - goals> goals)", c, g);
    else if (g == 1) format_text(caps, sizeof caps, "(<%d - caps> caps/1 goal)", c);
    else format_text(caps, sizeof caps, "(<%d - caps> caps)", c);
  } else if (c == 1) {
    if (g > 1) format_text(caps, sizeof caps, "(1 cap/<%d - goals> goals)", g);
    else if (g == 1) format_text(caps, sizeof caps, "(1 cap/1 goal)");
    else format_text(caps, sizeof caps, "(1 cap)");
  }
  const std::string line = std::string(birth) + ". " + nationality + (caps[0] ? std::string(" ") + caps : "") + ".";
  copy_whole_words(out, size, line.c_str());
}

// Copies text and, if it is too long, cuts it at the last space that fits and drops trailing
// spaces. With capacity 7, "Born in Rome" has room for 6 characters; position 6 is inside "in", so
// the cut moves back to the space at 4 and gives "Born". The result always ends in a zero. out and
// text must not overlap.
void copy_whole_words(char* out, int capacity, const char* text) {
  if (!out || capacity <= 0) return;
  out[0] = 0;
  if (!text) return;
  const std::size_t n = std::strlen(text), room = static_cast<std::size_t>(capacity - 1);
  if (n <= room) {
    std::memcpy(out, text, n + 1);
    return;
  }
  std::size_t cut = room;
  while (cut > 0 && text[cut] != ' ') --cut;
  if (cut == 0) cut = room;  // one word longer than the room: cut inside it
  while (cut > 0 && text[cut - 1] == ' ') --cut;
  std::memcpy(out, text, cut);
  out[cut] = 0;
}

// The arguments are the strings themselves, not pointers to string pointers, so a caller sorting
// an array of pointers cannot pass this to qsort unchanged.
int compare_row_names(const void* a, const void* b) {
  return compare_text(static_cast<const char*>(a), static_cast<const char*>(b), 1, 0);
}

// Opens the screen and fills its slots; returns 1 on success and 0 when it is refused or cannot
// open. With keep set, the view, context, history sub-view and scout page of the present screen
// are carried over in place of the arguments and defaults.
int open_person_screen(const STAFF* person, int32_t view, int32_t context, int keep, int32_t profile) {
  if (!person) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Managing directors, and humans who are chairmen, have no such screen. This is an ordinary
  // refusal, so no failure is reported.
  if (is_managing_director(person) || (is_human_record(person) && is_chairman(person))) return 0;
  // Only the low eight bits of the view and the profile count, read as a signed number. A context
  // other than the national one becomes the club context.
  view = static_cast<int8_t>(view);
  context = static_cast<int8_t>(context) == PERSON_CONTEXT_NATIONAL ? PERSON_CONTEXT_NATIONAL : PERSON_CONTEXT_CLUB;
  profile = static_cast<int8_t>(profile);
  int32_t kept[SCREEN_PARAM_COUNT] = {};
  // Nothing can be kept when the front seat has no current screen. The old slots are read before
  // open_screen, because the writes after it are meant for the new screen.
  const bool keeping = keep && screen_manager.front_seat().current;
  for (int s = 0; keeping && s < SCREEN_PARAM_COUNT; ++s) kept[s] = slot(s);
  if (is_human_record(person)) view = PERSON_VIEW_HISTORY;
  if (!screen_manager.open_screen(draw_person_screen, person_screen_event, 0, free_person_screen)) return 0;
  for (int s = 0; s < 22; ++s) set_slot(s, 0);
  set_slot(PERSON_SLOT_PERSON, person->id);
  set_slot(PERSON_SLOT_VIEW, view);
  set_slot(PERSON_SLOT_CONTEXT, context);
  // The playing defaults need both player data and a playing job, and the caller can still ask for
  // the Non-Playing profile. History starts in career mode (2) for these and in sub-view 1 for
  // everyone else.
  if (player_data_of(person) && is_player(person) && profile != PROFILE_NON_PLAYING) {
    set_slot(PERSON_SLOT_PROFILE, profile);
    set_slot(PERSON_SLOT_HISTORY_VIEW, 2);
  } else {
    set_slot(PERSON_SLOT_PROFILE, PROFILE_NON_PLAYING);
    set_slot(PERSON_SLOT_HISTORY_VIEW, 1);
  }
  set_slot(PERSON_SLOT_PAGE, 1);
  set_slot(PERSON_SLOT_PAGES, 1);
  set_slot(PERSON_SLOT_TEXT_COLOUR, PIXEL_BLUE);
  set_slot(PERSON_SLOT_BACK_COLOUR, PIXEL_WHITE);
  set_slot(PERSON_SLOT_STATS_SET, 1);
  set_slot(PERSON_SLOT_CAREER_SET, 1);
  // This runs after the defaults have been written, because the kept values are meant to replace
  // them.
  if (keeping) {
    for (const int s : {PERSON_SLOT_VIEW, PERSON_SLOT_CONTEXT, PERSON_SLOT_HISTORY_VIEW, PERSON_SLOT_SCOUT_PAGE})
      set_slot(s, kept[s]);
    // Of the old profile choice only the scout report carries over; otherwise the profile chosen
    // above for this person stands.
    if (kept[PERSON_SLOT_PROFILE] == PROFILE_SCOUT_REPORT) set_slot(PERSON_SLOT_PROFILE, PROFILE_SCOUT_REPORT);
  }
  return 1;
}

int open_person_screen_at(int32_t person, int32_t view, int32_t context, int keep, int32_t profile) {
  return open_person_screen(staff_at(person), view, context, keep, profile);
}

// Draws from the edges inward, with top and bottom always marking the free band. The slots are
// prepared first because the title, tabs and panels read them.
void draw_person_screen() {
  STAFF* m = menubar_owner();
  VIEWER_SCOPE scope(m);
  const STAFF* s = shown_person();
  if (!s) {
    // The menubar is drawn even without a person, so the screen is not left without its controls.
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  prepare_slots(s);
  set_staff_background(s, 0, 0);
  char name[200] = "";
  staff_name(s, name, sizeof name, 1);
  const TITLE t = draw_title(s, name);
  if (!t.ok) return;
  set_slot(PERSON_SLOT_TEXT_COLOUR, t.text_colour);
  set_slot(PERSON_SLOT_BACK_COLOUR, t.back_colour);
  draw_squad_menu(s, t);
  // An open vote takes the place of the action menu. The button carries the award from open_vote
  // as its item, and a negative result means there is no vote.
  if (m && open_vote(s, m) >= 0) {
    char text[64];
    format_text(text, sizeof text, "Vote For Award");
    d().add_guio(GUIO_CLICKABLE, 660, 4, 785, 24, 0, 0, kBox, t.text_colour, t.back_colour, kCentred, 1, t.back_colour,
                 text, 0, PERSON_VOTE, open_vote(s, m), -1);
  } else if (m && is_loaded_person(s)) {
    draw_person_action_menu(s, m, t.text_colour, t.back_colour);
  }
  draw_menubar(4, 0);
  int top = 80, bottom = 545;
  draw_tabs(s, &top, &bottom);
  const int32_t view = slot(PERSON_SLOT_VIEW);
  if (view != PERSON_VIEW_HISTORY) {
    draw_header(s, top);
    if (view == PERSON_VIEW_PROFILE) draw_profile_menu(s, top);
    // The header area is 30 high, and 5 more keeps the panel clear of it. The History view has no
    // header and starts higher.
    top += 35;
  }
  draw_footer(s, bottom);
  // The footer takes 30 above bottom and a gap of 5, so the statistics must be placed after this
  // step.
  bottom -= 35;
  if (player_data_of(s) && is_loaded_person(s)) {
    draw_statistics(s, bottom);
    const int h = get_font_height(2) > 0 ? get_font_height(2) : 1;
    // Reserves the table just drawn and a gap: with a font height of 12 that is 7 * 12 + 5 = 89.
    bottom -= kStatRows * h + 5;
  }
  switch (view) {
    case PERSON_VIEW_PROFILE:
      draw_profile_panel(top, bottom);
      break;
    case PERSON_VIEW_INJURIES:
      draw_injuries_bans_view(top, bottom);
      break;
    case PERSON_VIEW_CONTRACT:
      draw_contract_panel(top, bottom);
      break;
    case PERSON_VIEW_HISTORY:
      draw_person_history_view(top, bottom);
      break;
    case PERSON_VIEW_TRANSFER:
      draw_transfer_panel(top, bottom);
      break;
    default:
      report_failure(kSource, __LINE__);
  }
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

// Works in three stages: replies from dialogs, then actions that do not depend on the view, then
// those of the selected view. What none of them settles goes to the menubar.
int person_screen_event(int widget) {
  STAFF* m = menubar_owner();
  VIEWER_SCOPE scope(m);
  DISPLAY& disp = d();
  const bool clicked = disp.valid_guio(widget);
  // A clicked widget's own value comes first. The pending action is used when nothing valid was
  // clicked or the widget carries value 0, and without a click the item is 0.
  const int32_t action = clicked && disp.guio_value(widget) ? disp.guio_value(widget) : screen_manager.pending_action;
  const int32_t item = clicked ? disp.guio_item(widget) : 0;
  const STAFF* s = shown_person();
  if (!s) return menubar_result(widget);
  // The messages the Action menu opened tell; their replies are not used.
  if (returning_from_dialog()) {
    const int32_t code = dialog_result.code;
    if (code == DIALOG_VOTE) {
      // The answer is copied before the result is cleared, because it is needed afterwards. The
      // award comes from the slot filled when the confirmation was opened.
      const int answer = dialog_result.answer;
      clear_dialog_result();
      answer_vote(s, m, slot(PERSON_SLOT_VOTE_AWARD), answer);
      set_slot(PERSON_SLOT_VOTE_AWARD, 0);
      return SCREEN_REDRAW_AGAIN;
    }
    if (code == DIALOG_NO_ROOM || code == DIALOG_CONTRACT_ACCEPTED || code == DIALOG_SCOUT) {
      clear_dialog_result();
      return SCREEN_REDRAW_AGAIN;
    }
    return 0;
  }
  // Every choice is checked against what a draw now would offer: a report may name a
  // widget of a display drawn before the world or the seat changed.
  switch (action) {
    case PERSON_SPREAD_INTEREST:
    case PERSON_REBALANCE:
      // No widget carries these: a pending key action must not change the world unasked.
      return 0;
    case PERSON_STATS_FIRST:
    case PERSON_STATS_SECOND:
      if (!player_data_of(s) || !is_loaded_person(s)) return SCREEN_REDRAW_AGAIN;
      // The first arrow selects column set 1 and the second set 0; person_stat_columns turns the
      // set into columns at the next draw.
      set_slot(PERSON_SLOT_STATS_SET, action == PERSON_STATS_FIRST ? 1 : 0);
      return SCREEN_REDRAW_AGAIN;
    case PERSON_SQUAD_PLAYER: {
      const std::vector<int32_t> walk = squad_walk(s, slot(PERSON_SLOT_CONTEXT), squad_limit(s));
      if (std::find(walk.begin(), walk.end(), item) == walk.end()) return SCREEN_REDRAW_AGAIN;
      // keep is 1, so the new person opens in the view, context and history sub-view now in use,
      // which lets the user compare squad members on the same page.
      open_person_screen(staff_at(item), slot(PERSON_SLOT_VIEW), 1, 1, 0);
      return SCREEN_REDRAW;
    }
    case PERSON_VOTE:
      if (!clicked || open_vote(s, m) != item) return SCREEN_REDRAW_AGAIN;
      // The award is stored before the confirmation opens, for the reply branch above to find, and
      // taken back at once if the dialog did not open.
      set_slot(PERSON_SLOT_VOTE_AWARD, item);
      if (!open_vote_confirmation(s, m, item)) set_slot(PERSON_SLOT_VOTE_AWARD, 0);
      return SCREEN_REDRAW;
    case PERSON_TRANSFER_STATUS:
      open_staff_transfer_status_screen(s, nullptr, -1, 0);
      return SCREEN_REDRAW;
    case PERSON_OFFER_RECEIVED:
    case PERSON_OWN_BID: {
      // The offer is looked up again at the click, so one that has gone, is hidden or is not the
      // seat's only leads to a redraw.
      const TRANSFER_OFFER* o = drawn_offer(s, item, action);
      if (!o) {
        // Not a row of the Transfer view: the Action menu's "Change Transfer Bid".
        if (action == PERSON_OWN_BID && clicked) return person_action_event(s, m, action, item);
        return SCREEN_REDRAW_AGAIN;
      }
      if (action == PERSON_OFFER_RECEIVED && open_offer_received_screen(item, 1)) return SCREEN_REDRAW;
      if (action == PERSON_OWN_BID) {
        person_action_openers().bid(s, item);
        return SCREEN_REDRAW;
      }
      return SCREEN_REDRAW_AGAIN;
    }
    case ACTION_SIDE_MOVE:
    case ACTION_NEW_CONTRACT:
    case ACTION_RELEASE:
    case ACTION_REMOVE_SHORTLIST:
    case ACTION_ADD_SHORTLIST:
    case ACTION_BID_CONTRACT:
    case ACTION_WITHDRAW_BID:
    case ACTION_APPROACH_SIGN:
    case ACTION_APPROACH_BUY:
    case ACTION_APPROACH_LOAN:
    case ACTION_OFFER_TRIAL:
    case ACTION_END_LOAN:
    case ACTION_SQUAD_IN:
    case ACTION_SQUAD_OUT:
    case ACTION_TERMINATE:
    case ACTION_DISCIPLINE:
    case ACTION_EDIT_NICKNAME:
    case ACTION_SET_NICKNAME:
    case ACTION_SCOUT:
    case ACTION_COACH_REPORT:
    case ACTION_PHYSIO_REPORT:
      // These need a real click; a pending action carrying one of the same values only redraws.
      if (!clicked) return SCREEN_REDRAW_AGAIN;
      return person_action_event(s, m, action, item);
    case PERSON_WRITTEN_HISTORY:
      if (!has_history_text(s)) return SCREEN_REDRAW_AGAIN;
      open_written_history_screen(history_person_name(s).c_str());
      return SCREEN_REDRAW;
    case PERSON_TAB:
      if (!valid_view(item) || !(enabled_views(s) & (1u << item))) return SCREEN_REDRAW_AGAIN;
      // Clicking the tab already open changes nothing and goes on to the handling of the view
      // below.
      if (item != slot(PERSON_SLOT_VIEW)) {
        set_slot(PERSON_SLOT_VIEW, item);
        return SCREEN_REDRAW_AGAIN;
      }
      break;
    default:
      break;
  }
  switch (slot(PERSON_SLOT_VIEW)) {
    case PERSON_VIEW_PROFILE:
      if (action == PERSON_PROFILE_VIEW) {
        // The item is limited to 0 to 2 before it is used as a shift, and then checked against the
        // sub-views offered now.
        if (item < 0 || item > 2 || !(offered_profiles(s) & (1u << item))) return SCREEN_REDRAW_AGAIN;
        if (item != slot(PERSON_SLOT_PROFILE)) {
          set_slot(PERSON_SLOT_PROFILE, item);
          return SCREEN_REDRAW_AGAIN;
        }
      }
      if (action == PERSON_SCOUT_BACK && slot(PERSON_SLOT_SCOUT_PAGE) > 0) {
        set_slot(PERSON_SLOT_SCOUT_PAGE, slot(PERSON_SLOT_SCOUT_PAGE) - 1);
        return SCREEN_REDRAW_AGAIN;
      }
      // Scout pages run from 0 to 3. On page 3 the test 3 + 1 < 4 fails and the page stays.
      if (action == PERSON_SCOUT_FORWARD && slot(PERSON_SLOT_SCOUT_PAGE) + 1 < 4) {
        set_slot(PERSON_SLOT_SCOUT_PAGE, slot(PERSON_SLOT_SCOUT_PAGE) + 1);
        return SCREEN_REDRAW_AGAIN;
      }
      break;
    case PERSON_VIEW_INJURIES:
    case PERSON_VIEW_CONTRACT:
      break;
    case PERSON_VIEW_TRANSFER:
      // The scroll position is read from the table on any click in this view, before the next draw
      // replaces its area.
      if (clicked && player_data_of(s) && is_loaded_person(s))
        set_slot(PERSON_SLOT_TRANSFER_FIRST_ROW,
                 screen_manager.get_first_visible_row(static_cast<int16_t>(slot(PERSON_SLOT_TRANSFER_AREA))));
      break;
    case PERSON_VIEW_HISTORY:
      // This stands ahead of the actions below because most of them return at once, and the scroll
      // position would then not be stored.
      if (clicked && is_loaded_person(s))
        set_slot(PERSON_SLOT_HISTORY_FIRST_ROW,
                 screen_manager.get_first_visible_row(static_cast<int16_t>(slot(PERSON_SLOT_HISTORY_AREA))));
      if (action == PERSON_FILTER) {
        const bool manager = s->club_job == JOB_MANAGER || s->club_job == JOB_PLAYER_MANAGER ||
                             s->national_job == JOB_MANAGER || s->national_job == JOB_PLAYER_MANAGER;
        // Filters 4 and 8 are accepted only for someone who manages a club or a national team, as
        // manager or player-manager.
        const bool offered = item == 0 || item == 1 || item == 2 || (manager && (item == 4 || item == 8));
        if (!offered || !(slot(PERSON_SLOT_HISTORY_VIEW) & 1)) return SCREEN_REDRAW_AGAIN;
        set_slot(PERSON_SLOT_FILTER, item);
        // A new filter may leave fewer pages, so the list starts again at page 1.
        set_slot(PERSON_SLOT_PAGE, 1);
        return SCREEN_REDRAW_AGAIN;
      }
      if (action == PERSON_PAGE_BACK) {
        // Pages count from 1. Back stops at 1 and forward at the stored number of pages, which is
        // treated as at least 1.
        set_slot(PERSON_SLOT_PAGE, std::max(slot(PERSON_SLOT_PAGE) - 1, 1));
        return SCREEN_REDRAW_AGAIN;
      }
      if (action == PERSON_PAGE_FORWARD) {
        set_slot(PERSON_SLOT_PAGE, std::min(slot(PERSON_SLOT_PAGE) + 1, std::max(slot(PERSON_SLOT_PAGES), 1)));
        return SCREEN_REDRAW_AGAIN;
      }
      if (action == PERSON_HISTORY_VIEW) {
        const int32_t history = slot(PERSON_SLOT_HISTORY_VIEW);
        const bool one_bit = item == 1 || item == 2 || item == 4 || item == 8 || item == 16;
        if (!one_bit || !(offered_history_views(s) & item)) return SCREEN_REDRAW_AGAIN;
        // The five sub-view bits are replaced as a group and higher bits stay: 0x22 with item 4
        // becomes 0x24.
        if (!(history & item)) set_slot(PERSON_SLOT_HISTORY_VIEW, (history & ~0x1F) | item);
        return SCREEN_REDRAW_AGAIN;
      }
      if (action == PERSON_CAREER_FIRST || action == PERSON_CAREER_SECOND) {
        set_slot(PERSON_SLOT_CAREER_SET, action == PERSON_CAREER_FIRST ? 1 : 0);
        return SCREEN_REDRAW_AGAIN;
      }
      if (action == PERSON_SEASON) {
        const std::vector<CAREER_ENTRY>* lines = career();
        const int64_t n = lines ? static_cast<int64_t>(lines->size()) : 0;
        // Only the first line of a season held whole is accepted, the same condition
        // career_mode_season tests. If STAT_SCOPES were 6 and there were 12 lines, 0 and 6 would
        // pass and 7 would not.
        if (item >= 0 && item % STAT_SCOPES == 0 && item + STAT_SCOPES - 1 < n) set_slot(PERSON_SLOT_SEASON, item);
        return SCREEN_REDRAW_AGAIN;
      }
      break;
    default:
      report_failure(kSource, __LINE__);
  }
  // Reached when no branch returned, so a widget this screen does not answer is offered to the
  // menubar.
  return menubar_result(widget);
}

// Handed to open_screen as the callback that releases the screen's kept objects. The count is
// reset with them so that it does not describe a career already freed.
void free_person_screen() {
  free_screen_object(PERSON_SLOT_OFFERS);
  free_screen_object(PERSON_SLOT_CAREER);
  set_slot(PERSON_SLOT_CAREER_COUNT, 0);
}
