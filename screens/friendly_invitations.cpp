/*
 * Runs two Yes/No dialogs, one for a friendly request and one for a tournament invitation, each
 * opened from a news item. The screen keeps just the reader's staff id and the item's key, so each
 * draw and each event reads the item again and looks up the request or tournament from its
 * parameters. A lookup that no longer fits leaves an empty screen, which closes at the next event.
 * An answer goes to friendly first and is written into the news item when friendly accepts it,
 * which stops a second answer later.
 */
#include "screens/friendly_invitations.h"

#include <cstdio>

#include "comp/friendly.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
#include "news/news.h"
#include "news/news_item.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/screen_frame.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

constexpr const char* kInvitationSource = "club_screens";
// Parameter slots of the open screen, filled by open_invitation and read by reader and read_item.
constexpr int kInvitationReader = 0, kInvitationKey = 1;
constexpr int kInvitationTextSize = 400;
constexpr uint32_t kInvitationBox = BOX_FILL | BOX_FRAME;
// The news items' answer places: a friendly's answer and its pending mark, a tournament's.
constexpr int8_t kFriendlyAnswer = 5, kFriendlyPending = 6, kTournamentAnswer = 3;
// Any other value in an item's answer place counts as not answered yet.
constexpr int32_t kAnswerYes = 3, kAnswerNo = 4;

DISPLAY& invitation_display() { return screen_manager.served_display(); }

const STAFF* reader() { return staff_at(screen_manager.get_param(kInvitationReader)); }

// The reader's news item, copied; false when it is gone.
bool read_item(NEWS_ITEM* out) {
  // Both news and the reader are tested before the lookup, so a true result also means that news
  // and reader() can be used by the event functions.
  const STAFF* m = reader();
  return news && m && news->find_item(m, screen_manager.get_param(kInvitationKey), out);
}

bool answered(int32_t answer) { return answer == kAnswerYes || answer == kAnswerNo; }

// Whether the reader runs the club, or the national team it is.
bool reader_runs(int32_t club) {
  const STAFF* m = reader();
  // A negative club id stands for no club and is refused before the comparison.
  if (!m || club < 0) return false;
  const CLUB* own = club_of(m);
  const CLUB* team = national_team_of(m);
  // Either job is enough: a manager holding both a club and a national team may answer for each of
  // them.
  return (own && own->id == club) || (team && team->id == club);
}

// The request the item asks about, found again by its date and initiator, while it still
// waits for the reader's club; none otherwise.
FRIENDLY_MATCH* asked_request(const NEWS_ITEM& item, int32_t* invited) {
  *invited = item.params[2] == item.params[0] ? item.params[1] : item.params[0];
  // The invited club is whichever of places 0 and 1 is not the initiator in place 2: with 12, 40
  // and 12 it is 40, with 40, 12 and 12 it is 40 again. It is written to *invited even when no
  // request is returned.
  if (!friendly || !reader_runs(*invited)) return nullptr;
  DATE on;
  on.set(item.params[3], item.params[4]);
  FRIENDLY_MATCH* m = friendly->find_friendly(&on, club_at(item.params[2]));
  // The search goes by date and initiator alone, so the match found must also have the invited
  // club on one side, home or away. Otherwise it is another request and the item's question no
  // longer holds.
  if (!m || (m->home != *invited && m->away != *invited)) return nullptr;
  return m;
}

// The tournament the item invites to, while its host is the one that invited and the
// invited club is the reader's; none otherwise.
FRIENDLY_TOURNAMENT* invited_to(const NEWS_ITEM& item) {
  if (!friendly || !reader_runs(item.params[1])) return nullptr;
  // The item keeps the tournament's place, not its identity, so the host is compared with the
  // inviter in place 0. The test for a host of at least 0 keeps an entry without a host from
  // matching a negative place 0.
  FRIENDLY_TOURNAMENT* t = friendly->get_tournament(item.params[2], nullptr);
  return t && t->host >= 0 && t->host == item.params[0] ? t : nullptr;
}

// Shared by both dialogs, which differ in the draw and event functions passed in. The item is
// looked up once here so that a dead key is reported instead of opening a dialog with nothing to
// ask.
int open_invitation(const STAFF* m, int32_t key, ScreenDraw draw, ScreenEvent event) {
  NEWS_ITEM item;
  if (!news || !m || !news->find_item(m, key, &item)) {
    report_failure(kInvitationSource, __LINE__);
    return 0;
  }
  // The two slots are written after the screen has opened; when opening fails, nothing is written.
  if (!screen_manager.open_screen(draw, event, 1)) return 0;
  screen_manager.set_param(kInvitationReader, m->id);
  screen_manager.set_param(kInvitationKey, key);
  return 1;
}

// Title, subtitle and menu bar in the invited club's colours; the question with its links;
// Back, No and Yes.
void draw_question(const CLUB* invited, const char* title, COMP_TEXT& question) {
  if (!set_club_background(invited, 0, 0)) set_random_background();
  uint16_t first = 0, second = 0;
  // The second colour fills the title box and the first one colours its text.
  club_kit_colours(invited, 1, &first, &second);
  DISPLAY& d = invitation_display();
  char text[kInvitationTextSize];
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kInvitationBox, second, 0, LAYOUT_CENTRED, 7, first, title, 0, 0, 0,
             -1);
  format_text(text, sizeof text, "Invitation");
  d.add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, kInvitationBox, PIXEL_NAVY, 0, LAYOUT_CENTRED, 6, PIXEL_YELLOW, text,
             0, 0, 0, -1);
  draw_menubar(4, 0);
  const int16_t box = d.add_area(110, 145, 780, 535, 1, nullptr, 12, nullptr, BOX_SHADE, 0, -1);
  int row = 0;
  question.draw(box, 120, 770, &row, 3, PIXEL_WHITE, COMP_TEXT_CENTRE, 12);
  // Back gets twice the width share of No or Yes.
  static const uint8_t kWidths[3] = {2, 1, 1};
  const int16_t buttons = d.add_area(100, 555, 790, 590, 3, kWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Back");
  add_dialog_button(buttons, 0, text, INVITATION_BACK);
  format_text(text, sizeof text, "No");
  add_dialog_button(buttons, 1, text, INVITATION_NO);
  format_text(text, sizeof text, "Yes");
  add_dialog_button(buttons, 2, text, INVITATION_YES);
}

void invitation_date(const DATE& date, char* out, int size) { date.format_long_weekday_date_year(out, size, -1); }

// A nonzero result from the menu bar's own handling wins; otherwise the hit is tried as a request
// to open one of its screens.
int menubar_result(int hit) {
  if (const int r = handle_menubar_event(static_cast<int16_t>(hit))) return r;
  return open_menubar_screen(hit);
}

// A hit on a valid widget gives that widget's value; any other event falls back on the action the
// screen manager holds pending.
int32_t used_action(int hit) {
  const DISPLAY& d = invitation_display();
  return d.valid_guio(hit) ? d.guio_value(hit) : screen_manager.pending_action;
}

}  // namespace

int open_friendly_invitation_screen(const STAFF* m, int32_t key) {
  return open_invitation(m, key, draw_friendly_invitation, friendly_invitation_event);
}

void draw_friendly_invitation() {
  NEWS_ITEM item;
  int32_t invited = -1;
  // asked_request also fills invited, which the title colours need below; it is a club of the
  // reader's whenever m is not null.
  const FRIENDLY_MATCH* m = read_item(&item) ? asked_request(item, &invited) : nullptr;
  const CLUB* initiator = m ? club_at(m->initiator) : nullptr;
  if (!m || !initiator) {
    // The request went meanwhile: an empty screen that closes at the next event.
    set_background_picture(nullptr);
    return;
  }
  char name[100] = "", when[80] = "", text[kInvitationTextSize], title[64];
  club_name(initiator, 0, name, sizeof name, 1, 0);
  invitation_date(m->date, when, sizeof when);
  // The arguments follow the marks by kind, not by their place in the sentence: the three {} take
  // cls, cls and 100, then the two %s take name and when. A translated or changed template must
  // keep these counts.
  const int cls = initiator->short_name_class;
  format_text(text, sizeof text, "Accept the invitation to a friendly match with {}<%s - club>{} on {}<%s - date> ?",
              cls, cls, 100, name, when);
  COMP_TEXT question(text);
  // The link gets the same name buffer that was formatted into the question, so the linked words
  // match the shown ones.
  question.add_link(name, LINK_CLUB, initiator->id);
  format_text(title, sizeof title, "Friendly Match");
  draw_question(club_at(invited), title, question);
}

int friendly_invitation_event(int hit) {
  NEWS_ITEM item;
  int32_t invited = -1;
  FRIENDLY_MATCH* m = read_item(&item) ? asked_request(item, &invited) : nullptr;
  // With the request gone every hit closes the dialog, the menu bar's included.
  if (!m) return SCREEN_CLOSE_STACKED;
  const int32_t action = used_action(hit);
  if (action == INVITATION_BACK) return SCREEN_CLOSE_STACKED;
  if (action != INVITATION_NO && action != INVITATION_YES) return menubar_result(hit);
  // An answer given already (from another seat too) stands.
  if (answered(item.params[kFriendlyAnswer])) return SCREEN_CLOSE_STACKED;
  const bool yes = action == INVITATION_YES;
  // The item is marked only after friendly has taken the answer. If it returns false, the item
  // keeps its old values and the dialog still closes.
  if (friendly->answer_friendly_request(m, yes)) {
    const int32_t key = screen_manager.get_param(kInvitationKey);
    news->set_item_param(reader(), key, kFriendlyAnswer, yes ? kAnswerYes : kAnswerNo, nullptr);
    // The pending mark is cleared together with the recorded answer, so the two places agree.
    news->set_item_param(reader(), key, kFriendlyPending, 0, nullptr);
  }
  return SCREEN_CLOSE_STACKED;
}

int open_tournament_invitation_screen(const STAFF* m, int32_t key) {
  return open_invitation(m, key, draw_tournament_invitation, tournament_invitation_event);
}

void draw_tournament_invitation() {
  NEWS_ITEM item;
  const FRIENDLY_TOURNAMENT* t = read_item(&item) ? invited_to(item) : nullptr;
  if (!t) {
    set_background_picture(nullptr);
    return;
  }
  char name[FRIENDLY_TOURNAMENT_NAME_SIZE + 1] = "", when[80] = "", text[kInvitationTextSize];
  // The precision stops reading after FRIENDLY_TOURNAMENT_NAME_SIZE - 1 characters, so a name that
  // fills its field with no closing zero is not read past the end.
  std::snprintf(name, sizeof name, "%.*s", FRIENDLY_TOURNAMENT_NAME_SIZE - 1, t->name);
  invitation_date(t->date, when, sizeof when);
  // The name is the host's own typing: an argument, never a template.
  format_text(text, sizeof text, "Accept the invitation to the <%s - competition> tournament starting on {}<%s - date> ?",
              100, name, when);
  COMP_TEXT question(text);
  // The tournament's name serves as the title as well; place 1 holds the invited club, already
  // checked by invited_to.
  draw_question(club_at(item.params[1]), name, question);
}

int tournament_invitation_event(int hit) {
  NEWS_ITEM item;
  FRIENDLY_TOURNAMENT* t = read_item(&item) ? invited_to(item) : nullptr;
  if (!t) return SCREEN_CLOSE_STACKED;
  const int32_t action = used_action(hit);
  if (action == INVITATION_BACK) return SCREEN_CLOSE_STACKED;
  if (action != INVITATION_NO && action != INVITATION_YES) return menubar_result(hit);
  // Checked before friendly is called, so a second Yes or No on the same item changes nothing.
  if (answered(item.params[kTournamentAnswer])) return SCREEN_CLOSE_STACKED;
  const bool yes = action == INVITATION_YES;
  // A club without a place still waiting for its answer records nothing.
  if (friendly->answer_tournament_invitation(t, club_at(item.params[1]), yes))
    news->set_item_param(reader(), screen_manager.get_param(kInvitationKey), kTournamentAnswer,
                         yes ? kAnswerYes : kAnswerNo, nullptr);
  return SCREEN_CLOSE_STACKED;
}
