/*
 * Builds the menu of teams related to a club and the one action button that fits the viewing
 * manager, then carries out what the button asks. club_action_for picks the action,
 * add_club_action_button puts it with its value on a widget, and handle_club_action reads it back
 * when clicked. An action that needs consent opens a message dialog carrying a code; when the
 * screen gets control again, answered_dialog consumes that answer before any click is looked at.
 * Invitations are worked out afresh by invitation_for at the button, at the click and at the
 * confirmed answer, because the friendly, tour or tournament being edited is shared state that may
 * have changed in between.
 */
#include "screens/club_actions.h"

#include <algorithm>
#include <cstdio>

#include "comp/club_standing.h"
#include "comp/friendly.h"
#include "club/club_history.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/nation.h"
#include "game/message_dialogs.h"
#include "game/menubar.h"
#include "game/setup.h"
#include "game/setup_helpers.h"
#include "people/national_teams.h"
#include "people/scout_manager.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/club_screens.h"
#include "screens/manager_screens.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

constexpr const char* kActionsSource = "club_actions";
constexpr uint32_t kActionsOpener = GUIO_CLICKABLE;  // its menu's arrow shows what it opens
constexpr uint32_t kActionsBox = BOX_FILL | BOX_FRAME;
constexpr uint32_t kActionsEntryStyle = BOX_FILL;
constexpr uint32_t kActionsSeparator = 0x1000010;
constexpr int kActionsCentred = 12;

DISPLAY& actions_display() { return screen_manager.served_display(); }

// The menu's own entries.
enum RelatedText { MAIN_SQUAD, B_SQUAD, UNDER_23_SQUAD, UNDER_21_SQUAD, SENIOR_SQUAD, RESERVE_SQUAD, HISTORY_ENTRY };
// ldb-templates
constexpr const char* kRelatedTexts[] = {"Main Squad",     "'B' Squad",     "Under 23 Squad",
                                         "Under 21 Squad", "Senior Squad",  "Reserve Squad",
                                         "History<%s - COMMENT - written history screen>"};

// Takes the text literally: it goes through "%s", so a percent sign in a club's name is not read
// as a format, and a name longer than the entry's buffer is cut. Texts that are templates go
// through related_translated instead.
RELATED_TEAM related_entry(const char* text, int32_t action, int32_t value) {
  RELATED_TEAM e{};
  std::snprintf(e.text, sizeof e.text, "%s", text);
  e.action = action;
  e.value = value;
  return e;
}
RELATED_TEAM related_translated(const char* tmpl, int32_t action, int32_t value) {
  RELATED_TEAM e = related_entry("", action, value);
  format_text(e.text, sizeof e.text, tmpl, "");
  return e;
}
// Adds nothing to an empty list, so the menu cannot start with a separator whichever of its
// sections turns out to be empty.
void related_separate(std::vector<RELATED_TEAM>& out) {
  if (!out.empty()) out.push_back(related_entry("", 0, -1));
}
void related_short_name(const CLUB* club, char* out, int size) {
  char name[100] = "";
  club_name(club, 0, name, sizeof name, 1, 0);
  std::snprintf(out, static_cast<std::size_t>(size), "%s", name);
}

// The squads' entries of the menu; their number is what the rivals give way to.
int add_squads(std::vector<RELATED_TEAM>& out, const CLUB* club, int32_t club_action, int32_t squad_action,
               int other_team_shown) {
  // The count is taken as a difference, so it stays right even if the list already holds entries
  // when the squads are added.
  const std::size_t before = out.size();
  const NATION* nation = nation_of(club);
  if (is_national_team(club) && !is_second_national_team(club)) {
    // The value tells the two kinds of entry apart: -1 goes with squad_action and names no club,
    // leaving the club on show, while club_action carries the id of another club to open. Main
    // Squad is the way back when the other team is already shown.
    if (other_team_shown) out.push_back(related_translated(kRelatedTexts[MAIN_SQUAD], squad_action, -1));
    else if (club_has_reserve_side(club)) out.push_back(related_translated(kRelatedTexts[B_SQUAD], squad_action, -1));
    if (const CLUB* second = nation_second_team(nation)) {
      const bool u23 = national_teams && national_teams->is_under_23(club->nation);
      out.push_back(related_translated(kRelatedTexts[u23 ? UNDER_23_SQUAD : UNDER_21_SQUAD], club_action, second->id));
    }
  } else if (is_national_team(club)) {
    if (const CLUB* first = nation_national_team(nation)) {
      out.push_back(related_translated(kRelatedTexts[MAIN_SQUAD], club_action, first->id));
      // Seen from the second national team, the 'B' side belongs to a different club record, so
      // this entry must carry the first team's id rather than -1.
      if (club_has_reserve_side(first)) out.push_back(related_translated(kRelatedTexts[B_SQUAD], squad_action, first->id));
    }
  } else {
    // A linked club reported without first_team set is offered as a club of its own, by name, and
    // rules out the Senior/Reserve entry. Otherwise that entry needs both a reserve side and a
    // club belonging to the screen's manager, so other managers' clubs get no squad entry here.
    int first_team = 0;
    const CLUB* linked = linked_club(club, &first_team, 1);
    if (linked && !first_team) {
      char name[80];
      related_short_name(linked, name, sizeof name);
      out.push_back(related_entry(name, club_action, linked->id));
    } else if (club_has_reserve_side(club) && is_club_of_screen_manager(club, 1, 1)) {
      out.push_back(related_translated(kRelatedTexts[other_team_shown ? SENIOR_SQUAD : RESERVE_SQUAD], squad_action, -1));
    }
  }
  return static_cast<int>(out.size() - before);
}

// The clubs the menu may list as rivals, the club itself among them.
std::vector<const CLUB*> rival_candidates(const CLUB* club) {
  std::vector<const CLUB*> out;
  const NATION* nation = nation_of(club);
  if (is_national_team(club)) {
    if (!nation) return out;
    // Like is compared with like: a second national team gets the second teams of its continent, a
    // first team the first teams. Nations without such a team are passed over.
    const bool second = is_second_national_team(club) != 0;
    for (int32_t n = 0; n < db_nation_count; ++n) {
      const NATION* other = nation_at(n);
      if (!other || other->continent != nation->continent) continue;
      const CLUB* team = club_at(second ? second_national_team_index(n) : first_national_team_index(n));
      if (team) out.push_back(team);
    }
    return out;
  }
  // A club without a nation or a division has no rivals, which leaves that section out of the menu
  // rather than listing every club that also lacks a division.
  if (!nation || !division_of(club)) return out;
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB* c = &db_clubs[i];
    if (!is_national_team(c) && c->nation == club->nation && c->division == club->division) out.push_back(c);
  }
  return out;
}

const CLUB* nations_team_of(const CLUB* club) {
  return is_national_team(club) ? nullptr : nation_national_team(nation_of(club));
}

CLUB* screen_club() { return club_screen_club(); }

// Both colours are given defaults first, so a null club still yields a usable pair for the message
// screen.
void actions_kit(const CLUB* club, uint16_t* first, uint16_t* second) {
  *first = select_colour(0);
  *second = PIXEL_NAVY;
  if (club) club_kit_colours(club, 1, first, second);
}

// The code is what answered_dialog later compares with its own list, so a question with No and Yes
// needs one of those codes; plain OK messages pass 0. The result is SCREEN_REDRAW, which handlers
// return directly.
int actions_message(const CLUB* club, const char* title, const char* caption, const char* text, int buttons,
                    int32_t code) {
  uint16_t first = 0, second = 0;
  actions_kit(club, &first, &second);
  open_message_screen(title, caption, text, buttons, first, second, code);
  return SCREEN_REDRAW;
}

// The friendly entries the screen's manager is editing that this club may join: the
// action of the invitation rules and its value (the entry's place, -1 none).
struct INVITATION {
  // Action 0 means no invitation is possible. Otherwise exactly one of the three pointers is set,
  // and it matches the action; handle_club_action relies on this when it dereferences the
  // tournament after ruling out the other two. The pointers are borrowed from the friendly
  // manager.
  int32_t action = 0;
  int32_t value = -1;
  FRIENDLY_MATCH* request = nullptr;
  FRIENDLY_TOUR* tour = nullptr;
  FRIENDLY_TOURNAMENT* tournament = nullptr;
};

// Counts from 0, so the third node gives 2. A null list, or data that is not in it, gives -1.
int32_t list_place(const LLIST* list, const void* data) {
  int32_t i = 0;
  for (const LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next, ++i)
    if (n->data == data) return i;
  return -1;
}

// Both results are turned into bool before comparing, since two different non-zero answers must
// still count as the same kind. An index with no club behind it matches nothing.
bool same_kind(const CLUB* club, int32_t other) {
  const CLUB* o = club_at(other);
  return o && (is_national_team(o) != 0) == (is_national_team(club) != 0);
}

// The search starts at slot 1, so a club found only in slot 0 does not count as invited.
bool is_invited(const FRIENDLY_TOURNAMENT& t, const CLUB* club) {
  for (int k = 1; k < FRIENDLY_TOURNAMENT_CLUBS; ++k)
    if (t.clubs[k] == club->id) return true;
  return false;
}

// Never on his own sides; a national team only for a national team's entry, a club only
// for a club's.
INVITATION invitation_for(const CLUB* club) {
  // The entries are tried in a fixed order: single friendly, tour, tournament. One that does not
  // suit this club falls through to the next, so a request made by a national team does not hide a
  // tournament that a club could join. For a tournament the value is its own index, not a place in
  // a list.
  INVITATION out;
  if (!club || !friendly || is_club_of_screen_manager(club, 1, 1)) return out;
  if (FRIENDLY_MATCH* r = friendly->find_screen_club_request(); r && same_kind(club, r->initiator)) {
    out.action = CLUB_ACTION_INVITE_FRIENDLY;
    out.value = list_place(friendly->matches, r);
    out.request = r;
  } else if (FRIENDLY_TOUR* t = friendly->find_screen_club_tournament_request();
             t && t->nation == club->nation && same_kind(club, t->club)) {
    out.action = CLUB_ACTION_INVITE_TOUR;
    out.value = list_place(friendly->tours, t);
    out.tour = t;
  } else if (FRIENDLY_TOURNAMENT* e = friendly->find_screen_club_tournament(); e && same_kind(club, e->host)) {
    out.action = is_invited(*e, club) ? CLUB_ACTION_UNINVITE : CLUB_ACTION_INVITE_TOURNAMENT;
    out.value = e->index;
    out.tournament = e;
  }
  return out;
}

// The club's short name and its class for the tags around it.
struct NAMED {
  char text[100] = "";
  int cls = 100;
};
NAMED named(const CLUB* club) {
  NAMED n;
  if (club) {
    club_name(club, 0, n.text, sizeof n.text, 1, 0);
    n.cls = club->short_name_class;
  }
  return n;
}

void long_date(const DATE& date, char* out, int size) { date.format_long_weekday_date_year(out, size, -1); }

// A friendly's invitation may go out when the club may play a friendly that day and is
// free then.
bool may_invite(const CLUB* club, const DATE& date, int type, int check_stadium) {
  // Uses the friendly manager without a null check. Callers get here only with an entry found by
  // invitation_for, which returns early when there is no friendly manager.
  return friendly->is_club_free_for(date, club, type) &&
         friendly->club_availability(club, date, nullptr, nullptr, nullptr, nullptr, 0, type, check_stadium) ==
             AVAILABLE;
}

// The request's or tour's invitation (12, 13) or the message that the club cannot come.
int friendly_invitation(const CLUB* club, const CLUB* colours, DATE& date, bool challenge, bool home,
                        int32_t code) {
  // The date is passed by reference because the refusal below may fill it in for the caller. The
  // home flag says that the invited club would be the host, and only then is its stadium checked
  // too.
  const NAMED n = named(club);
  char when[80] = "", text[300], title[64], caption[64];
  if (may_invite(club, date, FRIENDLY_TYPE_PLANNED, home ? 1 : 0)) {
    long_date(date, when, sizeof when);
    if (challenge) {
      format_text(title, sizeof title, "Offer Friendly");
      // format_text takes its arguments in two runs: first one class number for each {} tag in
      // order, then one string for each %s. Here cls, cls and 100 serve the three tags, and the
      // club's name and the date the two texts. Changing a template means keeping both runs in
      // step.
      format_text(text, sizeof text, "Challenge {}<%s - club>{} to a friendly match on {}<%s - date> ?", n.cls, n.cls,
                  100, n.text, when);
    } else {
      format_text(title, sizeof title, "Invite For Friendly");
      format_text(text, sizeof text, "Invite {}<%s - club>{} for a friendly match on {}<%s - date> ?", n.cls, n.cls, 100,
                  n.text, when);
    }
    format_text(caption, sizeof caption, "Please Confirm");
    return actions_message(colours, title, caption, text, DIALOG_BUTTONS_NO_YES, code);
  }
  // No date chosen yet: the first the club could be asked for.
  if (date.get_year() < 2000) date = current_date.add_days(7);
  long_date(date, when, sizeof when);
  format_text(title, sizeof title, "Invite For Friendly");
  format_text(caption, sizeof caption, "Unavailable<%s - COMMENT - unavailable for friendly>", "");
  format_text(text, sizeof text, "{}<%s - club>{} are unavailable for a friendly match on {}<%s - date>.", n.cls, n.cls,
              100, n.text, when);
  return actions_message(colours, title, caption, text, DIALOG_BUTTONS_OK, 0);
}

// The tour's first date still without its host, none when every date has one.
FRIENDLY_MATCH* open_tour_date(FRIENDLY_TOUR* tour) {
  // A negative home marks a date without a host. The loop is bounded by the fixed slot array as
  // well as by count, and a null tour simply gives null.
  for (int i = 0; tour && i < tour->count && i < FRIENDLY_TOUR_SLOTS; ++i)
    if (tour->slots[i].home < 0) return &tour->slots[i];
  return nullptr;
}

int tournament_invitation(const CLUB* club, const FRIENDLY_TOURNAMENT& t, bool withdraw) {
  const NAMED n = named(club);
  char when[80] = "", name[FRIENDLY_TOURNAMENT_NAME_SIZE + 1] = "", text[400], title[64], caption[64];
  long_date(t.date, when, sizeof when);
  // The precision limits how much of the stored name is read, so the copy does not depend on that
  // field being terminated.
  std::snprintf(name, sizeof name, "%.*s", FRIENDLY_TOURNAMENT_NAME_SIZE - 1, t.name);
  const CLUB* host = club_at(t.host);
  // Withdrawing is asked without any availability check, as the club already holds its invitation;
  // the check matters only when a club is to be added.
  if (withdraw) {
    format_text(title, sizeof title, "Uninvite To Tournament");
    format_text(caption, sizeof caption, "Please Confirm");
    format_text(text, sizeof text,
                "Withdraw {}<%s - club>{s} invitation to the <%s - competition> tournament starting on {}<%s - date> ?",
                n.cls, n.cls, 100, n.text, name, when);
    return actions_message(host, title, caption, text, DIALOG_BUTTONS_NO_YES, DIALOG_UNINVITE_TOURNAMENT);
  }
  format_text(title, sizeof title, "Invite To Tournament");
  if (may_invite(club, t.date, t.kind, 0)) {
    format_text(caption, sizeof caption, "Please Confirm");
    format_text(text, sizeof text,
                "Invite {}<%s - club>{} to the <%s - competition> tournament starting on {}<%s - date> ?", n.cls, n.cls,
                100, n.text, name, when);
    return actions_message(host, title, caption, text, DIALOG_BUTTONS_NO_YES, DIALOG_INVITE_TOURNAMENT);
  }
  format_text(caption, sizeof caption, "Unavailable<%s - COMMENT - unavailable for friendly>", "");
  format_text(text, sizeof text,
              "{}<%s - club>{} are unavailable for the <%s - competition> tournament starting on {}<%s - date>.", n.cls,
              n.cls, 100, n.text, name, when);
  return actions_message(host, title, caption, text, DIALOG_BUTTONS_OK, 0);
}

// The invited club takes the request's open side: the home side, or the away side when
// the asking club plays at home.
void complete_request(FRIENDLY_MATCH* r, const CLUB* club) {
  // With home equal to the initiator the club becomes the away side. In every other case,
  // including a home of -1, it is written as the home side. This has to happen before the request
  // is sent, so that the club is already in its place.
  if (r->home >= 0 && r->home == r->initiator) r->away = club->id;
  else r->home = club->id;
  friendly->send_friendly_request(r);
  r->awaiting_screen = 0;
}

// The club hosts the tour's next open date; every newly hosted date is asked of its host
// as a friendly. A date whose friendly cannot be recorded (the host's ground is booked)
// gets its host back, to be offered again.
void complete_tour(FRIENDLY_TOUR* tour, const CLUB* club) {
  friendly->set_tour_host(tour, club);
  const CLUB* touring = club_at(tour->club);
  for (int i = 0; i < tour->count && i < FRIENDLY_TOUR_SLOTS; ++i) {
    FRIENDLY_MATCH& slot = tour->slots[i];
    // Only dates that have a host and are still in the requested state are recorded. Dates
    // arranged by an earlier confirmation have moved to TOUR_SLOT_ARRANGED and are skipped, so
    // inviting another host does not enter them twice.
    if (slot.home < 0 || slot.state != FRIENDLY_REQUESTED) continue;
    FRIENDLY_MATCH* m = friendly->add_friendly(touring, slot.date, club_at(slot.home), 0);
    if (!m) {
      // A home of -1 is what open_tour_date looks for, so this date is found again as open. The
      // continue matters too: there is no match to send a request for.
      slot.home = -1;
      slot.state = 0;
      continue;
    }
    slot.state = TOUR_SLOT_ARRANGED;
    friendly->send_friendly_request(m);
  }
  tour->awaiting_screen = 0;
}

// The invitation changes; a change begun on the friendlies screen leaves its next step
// pending for it, about the tournament.
void complete_tournament(FRIENDLY_TOURNAMENT* t, const CLUB* club, int invite) {
  friendly->change_invitation(club, invite);
  t->awaiting_screen = 0;
  if (t->editing_source) {
    t->editing_source = 0;
    set_dialog_result(DIALOG_TOURNAMENT_NEXT_STEP, 0);
    // The tournament is named by its index in the subject, written after set_dialog_result, which
    // is given just the code and the answer 0.
    dialog_result.subject = t->index;
  }
}

// The answer of a confirmation of this screen, when one is pending: a screen manager's
// code, 0 when there is none or it was No.
int answered_dialog(CLUB* club) {
  if (!returning_from_dialog()) return 0;
  const int32_t code = dialog_result.code;
  // A code that is not one of this screen's is left in place uncleared, so the result is still
  // there for whoever it belongs to.
  if (code != DIALOG_ASSIGN_SCOUT && code != DIALOG_INVITE_FRIENDLY && code != DIALOG_INVITE_TOUR &&
      code != DIALOG_UNINVITE_TOURNAMENT && code != DIALOG_INVITE_TOURNAMENT)
    return 0;
  const bool yes = dialog_result.answer == DIALOG_YES;
  // Cleared before the answer is acted on, because complete_tournament may set a new pending
  // result for the next step. Clearing afterwards would wipe that one out.
  clear_dialog_result();
  if (!yes || !club) return 0;
  // The entry asked about is still the one being edited, and still open to this club.
  const INVITATION now = invitation_for(club);
  switch (code) {
    case DIALOG_ASSIGN_SCOUT:
      if (!scout_manager) return 0;
      // A confirmed assignment shows the screen again; the turn goes on.
      scout_manager->assign_club_watch(club->id, menubar_owner());
      return SCREEN_REDRAW;
    case DIALOG_INVITE_FRIENDLY:
      if (!now.request) return 0;
      complete_request(now.request, club);
      return SCREEN_CLOSE_STACK;
    case DIALOG_INVITE_TOUR:
      if (!now.tour || !open_tour_date(now.tour)) return 0;
      complete_tour(now.tour, club);
      return SCREEN_CLOSE_STACK;
    // Only the two tournament codes reach this case, the filter above having removed the rest. The
    // club's present state must still fit the question: if an invitation was confirmed but the
    // club is by now invited, its action is CLUB_ACTION_UNINVITE, the two sides differ, and
    // nothing is changed.
    default:
      if (!now.tournament || (now.action == CLUB_ACTION_UNINVITE) != (code == DIALOG_UNINVITE_TOURNAMENT)) return 0;
      complete_tournament(now.tournament, club, code == DIALOG_INVITE_TOURNAMENT);
      return SCREEN_CLOSE_STACK;
  }
}

}  // namespace

// Puts the menu together in the order squads, rivals, national team, history. The rivals are the
// flexible part: the other sections are measured first, and the rivals are cut to the places left.
std::vector<RELATED_TEAM> related_teams(const CLUB* club, int32_t club_action, int32_t history_action,
                                        int32_t squad_action, int with_squads, int other_team_shown) {
  std::vector<RELATED_TEAM> out;
  if (!club) {
    report_failure(kActionsSource, __LINE__);
    return out;
  }
  const int squads = with_squads ? add_squads(out, club, club_action, squad_action, other_team_shown) : 0;
  const CLUB* national = nations_team_of(club);
  const bool history = has_written_history(club->long_name) != 0;
  std::vector<const CLUB*> rivals = rival_candidates(club);
  // This first sort decides who stays, by reputation; the later one by name only orders those that
  // survived the cut. Swapping them would keep the alphabetically first clubs instead of the
  // strongest.
  std::stable_sort(rivals.begin(), rivals.end(),
                   [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  // The national team and the history each cost two places, a separator and the entry. With one
  // squad entry and both of those, the rivals are left RELATED_TEAMS_PLACES - 5.
  const int keep = RELATED_TEAMS_PLACES - squads - (national ? 2 : 0) - (history ? 2 : 0);
  // keep can fall below zero, and a negative number cast to size_t would become a huge size, hence
  // the clamp to 0.
  if (static_cast<int>(rivals.size()) > keep) rivals.resize(static_cast<std::size_t>(std::max(keep, 0)));
  // Inside this function the vector hides the helper function named(), which therefore cannot be
  // called from here on.
  std::vector<RELATED_TEAM> named;
  for (const CLUB* c : rivals) {
    char name[80];
    related_short_name(c, name, sizeof name);
    named.push_back(related_entry(name, other_team_shown ? squad_action : club_action, c->id));
  }
  std::stable_sort(named.begin(), named.end(), [](const RELATED_TEAM& a, const RELATED_TEAM& b) {
    return compare_text(a.text, b.text, 0, 0) < 0;
  });
  if (!named.empty()) {
    related_separate(out);
    out.insert(out.end(), named.begin(), named.end());
  }
  if (national) {
    char name[80];
    related_short_name(national, name, sizeof name);
    related_separate(out);
    out.push_back(related_entry(name, club_action, national->id));
  }
  if (history) {
    related_separate(out);
    out.push_back(related_translated(kRelatedTexts[HISTORY_ENTRY], history_action, -1));
  }
  return out;
}

int add_related_teams_menu(const CLUB* club, uint16_t colour1, uint16_t colour2, int32_t club_action,
                           int32_t history_action, int32_t squad_action, int with_squads, int other_team_shown) {
  DISPLAY& d = actions_display();
  const int16_t opener =
      d.add_guio(kActionsOpener, 105, 15, 120, 35, 0, 0, kActionsBox, colour1, colour2, kActionsCentred, 1, colour2, "", 0,
                 0, -1, -1);
  int16_t list = -1;
  for (const RELATED_TEAM& e : related_teams(club, club_action, history_action, squad_action, with_squads,
                                             other_team_shown)) {
    // The drop-down area is made only when a first entry turns up, so a club with nothing related
    // gets the opener alone. The area is tied to the opener, and its index is then passed as the
    // last argument of each entry to place it in the list.
    if (list < 0)
      list = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_BOTTOM | kActionsBox, PIXEL_GREEN, opener);
    if (e.separator())
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, kActionsSeparator, PIXEL_GREEN, PIXEL_YELLOW, 1, 1, PIXEL_BLACK, "", 0,
                 0, -1, list);
    else
      d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, kActionsEntryStyle, PIXEL_GREEN, PIXEL_YELLOW, 1, 1, PIXEL_BLACK, e.text,
                 0, e.action, e.value, list);
  }
  return 1;
}

// The order of the tests is the priority, as there is room for one button: a free scout comes
// before an invitation, and an invitation before a job application. The value is reset to -1 at
// once and changes only for an invitation; callers that do not need it may pass null.
int32_t club_action_for(const CLUB* club, int32_t* value) {
  if (value) *value = -1;
  if (!club) return 0;
  // While a seat is creating its manager the choice ends here: the club can be taken over or there
  // is no button at all, and scouting, inviting and applying are not considered.
  if (is_seat_creating_manager())
    return !is_human_managed_club(club, 1, 1, nullptr, nullptr) && is_club_of_note(club) ? CLUB_ACTION_TAKE_CONTROL
                                                                                          : 0;
  if (scout_manager && scout_manager->has_free_assignment(menubar_owner()) &&
      !scout_manager->is_scout_target(club->id, menubar_owner()) && !is_national_team(club))
    return CLUB_ACTION_SCOUT;
  if (const INVITATION invitation = invitation_for(club); invitation.action) {
    if (value) *value = invitation.value;
    return invitation.action;
  }
  if (!club_manager(club) && is_club_of_note(club)) return CLUB_ACTION_APPLY_FOR_JOB;
  return 0;
}

int add_club_action_button(const CLUB* club, uint16_t colour1, uint16_t colour2) {
  int32_t value = -1;
  const int32_t action = club_action_for(club, &value);
  if (!action) return 0;
  // ldb-templates
  static const char* const kButtons[] = {"Take Control", "Scout Club", "Invite Club", "Uninvite Club", "Apply for Job"};
  // The last label serves the three actions that invite, for a friendly, a tour and a tournament
  // alike, so a new action without its own line here would also read Invite Club.
  const char* label = action == CLUB_ACTION_TAKE_CONTROL    ? kButtons[0]
                      : action == CLUB_ACTION_SCOUT         ? kButtons[1]
                      : action == CLUB_ACTION_UNINVITE      ? kButtons[3]
                      : action == CLUB_ACTION_APPLY_FOR_JOB ? kButtons[4]
                                                            : kButtons[2];
  char text[64];
  format_text(text, sizeof text, label);
  actions_display().add_guio(GUIO_CLICKABLE, 660, 4, 785, 24, 0, 0, kActionsBox, colour1, colour2, kActionsCentred, 1, colour2,
                     text, 0, action, value, -1);
  return 1;
}

int handle_club_action(int widget) {
  CLUB* club = screen_club();
  // Runs before the null check on the club, because answered_dialog copes with a null club itself
  // and still clears the pending answer. A result of 0, as after a No, lets the handler go on to
  // the widget.
  if (const int r = answered_dialog(club)) return r;
  DISPLAY& d = actions_display();
  // An invalid widget, or one whose value is 0, falls back to the screen manager's pending action,
  // so an action can also arrive without a click on the button.
  const int32_t action = d.valid_guio(widget) && d.guio_value(widget) ? d.guio_value(widget)
                                                                       : screen_manager.pending_action;
  if (!club) return 0;
  char name[100] = "", text[300], title[64], caption[64];
  club_name(club, 0, name, sizeof name, 1, 0);
  const int cls = club->short_name_class;
  switch (action) {
    case CLUB_ACTION_TAKE_CONTROL:
      if (!is_seat_creating_manager()) return 0;
      open_take_control(club);
      return SCREEN_REDRAW;
    case CLUB_ACTION_SCOUT:
      // The button is not offered for a club already watched, but the action may arrive from
      // elsewhere or after the watch began, so it is tested again and answered with a plain
      // message.
      if (scout_manager && scout_manager->is_scout_target(club->id, menubar_owner())) {
        format_text(text, sizeof text, "{}<%s - club>{} are currently being watched by one of your scouts.", cls, cls,
                    name);
        format_text(title, sizeof title, "Assign Scout");
        format_text(caption, sizeof caption, "Club Already Being Watched");
        return actions_message(club, title, caption, text, DIALOG_BUTTONS_OK, 0);
      }
      format_text(text, sizeof text, "Send scout to watch all {}<%s - club>{} matches ?", cls, cls, name);
      format_text(title, sizeof title, "Assign Scout ?");
      format_text(caption, sizeof caption, "Please Confirm");
      return actions_message(club, title, caption, text, DIALOG_BUTTONS_NO_YES, DIALOG_ASSIGN_SCOUT);
    case CLUB_ACTION_APPLY_FOR_JOB:
      if (!menubar_owner()) return 0;
      open_apply_job_dialog(club);
      return SCREEN_REDRAW;
    case CLUB_ACTION_INVITE_FRIENDLY:
    case CLUB_ACTION_INVITE_TOUR:
    case CLUB_ACTION_UNINVITE:
    case CLUB_ACTION_INVITE_TOURNAMENT:
      break;
    default:
      return 0;
  }
  // An invitation acts only while its entry is still the one being edited and open to
  // this club.
  const INVITATION now = invitation_for(club);
  // This also rejects the case of no invitation: the action is non-zero here, so a match
  // guarantees that one of the entry pointers is set. A stale button only causes a redraw.
  if (now.action != action) return SCREEN_REDRAW;
  if (FRIENDLY_MATCH* r = now.request) {
    // With no home side yet (home -1) the text is a challenge and the invited club's ground is
    // checked. With the initiator at home it is an ordinary invitation without the ground check.
    const bool initiator_home = r->home >= 0 && r->home == r->initiator;
    DATE date = r->date;
    const int result =
        friendly_invitation(club, club_at(r->initiator), date, r->home < 0, !initiator_home, DIALOG_INVITE_FRIENDLY);
    // Written back so that a date filled in by friendly_invitation stays with the request. The
    // tour branch below works on a copy and leaves its slot's date as it was.
    r->date = date;
    return result;
  }
  if (now.tour) {
    FRIENDLY_MATCH* slot = open_tour_date(now.tour);
    if (!slot) return SCREEN_REDRAW;
    DATE date = slot->date;
    return friendly_invitation(club, club_at(now.tour->club), date, false, true, DIALOG_INVITE_TOUR);
  }
  return tournament_invitation(club, *now.tournament, action == CLUB_ACTION_UNINVITE);
}

int club_record_group(int kind, int32_t* group_action) {
  struct Group {
    int last_kind, group;
    int32_t action;
  };
  // Each row covers the kinds above the previous row's last_kind up to its own, so the rows must
  // stay in ascending order. Kind 5 passes the row ending at 2 and stops at the one ending at 6,
  // giving group 5 and action 10. Kind 32 has a row to itself but shares group 8 and action 19
  // with kinds 16 to 27.
  static const Group kGroups[] = {{2, 4, 7}, {6, 5, 10}, {11, 6, 13}, {15, 7, 16}, {27, 8, 19}, {31, 9, 22}, {32, 8, 19}};
  // A kind outside 1..32 is reported and gets group 4, but *group_action is not written, so the
  // caller should set it beforehand. The pointer itself may be null.
  if (kind < 1 || kind > 32) {
    report_failure(kActionsSource, __LINE__);
    return 4;
  }
  for (const Group& g : kGroups)
    if (kind <= g.last_kind) {
      if (group_action) *group_action = g.action;
      return g.group;
    }
  return 4;
}
