/*
 * Lists the clubs of one friendly tournament with their nation or continent, division and answer,
 * and lets the host invite more. Whether the viewer hosts is settled at opening and kept in a
 * slot; drawing and events follow that slot, while the entry itself is looked up again each time.
 * For the host, opening marks the entry as being edited and the Back button clears the marks.
 * Other viewers get the ordinary history buttons and change nothing in the entry.
 */
#include "screens/invited_teams.h"

#include <cstdio>
#include <cstring>

#include "comp/comp.h"
#include "comp/friendly.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/continent.h"
#include "database/database.h"
#include "database/nation.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/screen_frame.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

constexpr const char* kInvitedSource = "club_screens";
constexpr int kInvitedEntry = 0, kInvitedHost = 1;
constexpr int kInvitedTextSize = 200;
constexpr uint32_t kInvitedBox = BOX_FILL | BOX_FRAME;
constexpr int kInvitedLeft = 1;

DISPLAY& invited_display() { return screen_manager.served_display(); }

// Null when friendly is absent or the place holds no tournament; both the draw and the event
// function have to allow for that.
FRIENDLY_TOURNAMENT* shown_entry() {
  return friendly ? friendly->get_tournament(screen_manager.get_param(kInvitedEntry), nullptr) : nullptr;
}

// Whether the host club is run by the manager of the screen's seat.
bool viewer_hosts(const FRIENDLY_TOURNAMENT& t) {
  const STAFF* viewer = menubar_owner();
  // Without the test for a host of at least 0, an entry with no host could match a manager whose
  // club or national team is negative too.
  return viewer && t.host >= 0 && (viewer->club == t.host || viewer->national_team == t.host);
}

// Counts the taken places; a negative club id is a free one. With a team_count of 4 and the ids 7,
// 12, -1 and 30 the result is 3. The loop stops at the array's size even if team_count is larger.
int filled_places(const FRIENDLY_TOURNAMENT& t) {
  int n = 0;
  for (int s = 0; s < FRIENDLY_TOURNAMENT_CLUBS && s < t.team_count; ++s) n += t.clubs[s] >= 0;
  return n;
}

// Copies a fixed-size text field that may lack a closing zero: size limits what is read and
// out_size what is written, and the result is always closed.
void copy_field(const char* field, int size, char* out, int out_size) {
  std::snprintf(out, static_cast<std::size_t>(out_size), "%.*s", size, field);
}

}  // namespace

int open_invited_teams_screen(int32_t entry, int32_t source) {
  FRIENDLY_TOURNAMENT* t = friendly ? friendly->get_tournament(entry, nullptr) : nullptr;
  if (!t) {
    report_failure(kInvitedSource, __LINE__);
    return 0;
  }
  const bool host = viewer_hosts(*t);
  // The host's list is opened with 1, matching the SCREEN_CLOSE_STACKED its Back button returns;
  // other viewers pass 0 and move with the history buttons.
  if (!screen_manager.open_screen(draw_invited_teams_screen, invited_teams_screen_event, host ? 1 : 0)) return 0;
  screen_manager.set_param(kInvitedEntry, entry);
  screen_manager.set_param(kInvitedHost, host ? 1 : 0);
  // Marked only after the screen has opened, so a failed opening leaves the entry as it was.
  // INVITED_BACK in the event function is the counterpart that resets both fields.
  if (host) {
    t->awaiting_screen = 1;
    t->editing_source = source;
  }
  return 1;
}

void draw_invited_teams_screen() {
  const FRIENDLY_TOURNAMENT* t = shown_entry();
  const CLUB* host = t ? club_at(t->host) : nullptr;
  // With no entry or host there is nothing to list, but the menu bar and history buttons are still
  // drawn so the viewer can leave.
  if (!t || !host) {
    set_random_background();
    draw_menubar(4, 0);
    add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
    return;
  }
  const bool hosting = screen_manager.get_param(kInvitedHost) != 0;
  const bool national = is_national_team(host);
  if (!set_club_background(host, 0, 0)) set_random_background();
  uint16_t first = 0, second = 0;
  club_kit_colours(host, 1, &first, &second);
  DISPLAY& d = invited_display();
  char text[kInvitedTextSize], name[100];
  copy_field(t->name, FRIENDLY_TOURNAMENT_NAME_SIZE, text, sizeof text);
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kInvitedBox, second, 0, LAYOUT_CENTRED, 7, first, text, 0, 0, 0, -1);
  format_text(text, sizeof text, national ? "Invited Nations" : "Invited Clubs");
  d.add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, kInvitedBox, PIXEL_NAVY, 0, LAYOUT_CENTRED, 6, PIXEL_YELLOW, text, 0,
             0, 0, -1);
  draw_menubar(4, 0);
  // The list starts at 145, or at 170 for the host, whose invite button takes up 145 to 165.
  int top = 145;
  if (hosting) {
    // A full tournament shows the same button greyed, as a plain label with action 0, so clicking
    // it invites nobody.
    const bool room = filled_places(*t) < t->team_count;
    format_text(text, sizeof text, "Invite Another");
    d.add_guio(room ? GUIO_CLICKABLE : GUIO_LABEL, 655, 145, 780, 165, 0, 0, kInvitedBox, PIXEL_GREY, PIXEL_BLUE,
               room ? LAYOUT_CENTRED : LAYOUT_GREYED, 1, room ? PIXEL_WHITE : greyed_text_colour(PIXEL_GREY), text, 0,
               room ? INVITED_INVITE_ANOTHER : 0, -1, -1);
    top = 170;
  }
  // A font height of 0 or less becomes 1, since the row count below divides by it.
  const int line = get_font_height(LIST_FONT) > 0 ? get_font_height(LIST_FONT) : 1;
  static const uint8_t kWidths[4] = {5, 3, 3, 3};
  // The row count is the height down to 519 divided by the line height, at least 1. For the host
  // with a line of 15 it is (519 - 170) / 15 = 23 rows.
  const int16_t area =
      d.add_area(110, top, 780, 535, 4, kWidths, (519 - top) / line > 0 ? (519 - top) / line : 1, nullptr, BOX_SHADE,
                 0, -1);
  int row = 0;
  // s is the place in the entry and row the line on the screen. They part when a place without a
  // club is skipped: places 0, 1 and 3 fill rows 0, 1 and 2, while the answer is still read by s.
  for (int s = 0; s < FRIENDLY_TOURNAMENT_CLUBS && s < t->team_count; ++s) {
    const CLUB* club = club_at(t->clubs[s]);
    if (!club) continue;
    club_name(club, 0, name, sizeof name, 1, 0);
    std::snprintf(text, sizeof text, "  %s", name);
    // Clubs with a human manager stand out in yellow.
    const bool human = is_human_managed_club(club, 1, 0, nullptr, nullptr);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, row, 0, 0, 0, kInvitedLeft, LIST_FONT, human ? PIXEL_YELLOW : PIXEL_WHITE,
               text, 0, LINK_CLUB, club->id, area);
    const NATION* nation = nation_of(club);
    // For national teams the second column names the continent and the division column stays
    // empty; for clubs it names the nation and then the division.
    if (national) {
      const CONTINENT* continent = continent_of(nation);
      if (continent) copy_field(continent->name, sizeof continent->name, text, sizeof text);
      else text[0] = 0;
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, row, 0, 0, 0, kInvitedLeft, 2, PIXEL_YELLOW, text, 0, 0, 0, area);
    } else {
      if (nation) copy_field(nation->short_name, sizeof nation->short_name, text, sizeof text);
      else text[0] = 0;
      // The nation's name links to its national team where there is one, else it is a plain label.
      const CLUB* team = nation_national_team(nation);
      d.add_guio(team ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, row, 0, 0, 0, kInvitedLeft, 2, PIXEL_YELLOW, text,
                 0, team ? LINK_CLUB : 0, team ? team->id : 0, area);
      const COMP_RECORD* division = comp_at(club->division);
      if (division) copy_field(division->short_name, sizeof division->short_name, text, sizeof text);
      else text[0] = 0;
      // The division becomes a link only while a competition object exists for it; its name is
      // shown either way.
      const bool running = division && comp_object(division->id);
      d.add_guio(running ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 2, row, 0, 0, 0, kInvitedLeft, 2, PIXEL_ORANGE,
                 text, 0, running ? LINK_COMPETITION : 0, running ? division->id : 0, area);
    }
    // Place 0 is the host's own, so its answer is not looked at. In the other places anything but
    // INVITATION_ACCEPTED reads as waiting.
    format_text(text, sizeof text,
                s == 0                                   ? "Hosts"
                : t->answer[s] == INVITATION_ACCEPTED ? "Accepted Invitation"
                                                         : "Waiting For Reply");
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 3, row, 0, 0, 0, kInvitedLeft, 2, PIXEL_GREY, text, 0, 0, 0, area);
    ++row;
  }
  if (!hosting) {
    add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
    return;
  }
  // The host's Back carries INVITED_BACK rather than a history command, so that the event function
  // can clear the edit marks before the screen closes.
  static const uint8_t kButtonWidths[2] = {3, 1};
  const int16_t buttons = d.add_area(100, 555, 790, 590, 2, kButtonWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Back");
  add_dialog_button(buttons, 0, text, INVITED_BACK);
  format_text(text, sizeof text, "Next");
  add_dialog_button(buttons, 1, text, SCREEN_FORWARD, !screen_manager.is_at_history_end());
}

int invited_teams_screen_event(int hit) {
  DISPLAY& d = invited_display();
  const int32_t action = d.valid_guio(hit) ? d.guio_value(hit) : screen_manager.pending_action;
  FRIENDLY_TOURNAMENT* t = shown_entry();
  const bool hosting = screen_manager.get_param(kInvitedHost) != 0;
  // The screen closes even if the entry has gone meanwhile; only the clearing of the marks depends
  // on it.
  if (hosting && action == INVITED_BACK) {
    if (t) t->awaiting_screen = t->editing_source = 0;
    return SCREEN_CLOSE_STACKED;
  }
  // Free places are counted again because the action may come from pending_action and not from the
  // button as drawn.
  if (hosting && action == INVITED_INVITE_ANOTHER && t && filled_places(*t) < t->team_count) {
    const CLUB* host = club_at(t->host);
    const NATION* nation = nation_of(host);
    const bool national = is_national_team(host);
    // A host without a nation passes -1 for both continent and nation. The first and last
    // arguments depend on the kind of host: 1 and 2 for a national team, 3 and 1 for a club.
    menu_op(GameOp::open_friendly_teams_screen, national ? 1 : 3, nation ? nation->continent : -1,
            nation ? nation->id : -1, national ? 2 : 1);
    return SCREEN_REDRAW;
  }
  // Whatever was not handled above ends here, including every action of a viewer who is not the
  // host.
  if (const int r = handle_menubar_event(static_cast<int16_t>(hit))) return r;
  return open_menubar_screen(hit);
}
