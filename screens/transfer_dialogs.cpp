/*
 * Puts up a family of dialogs about one person: why a move is refused, and the questions before
 * shortlisting, withdrawing a bid, listing, releasing or ending a loan. An opener checks what it
 * is given, opens its screen and then writes ids and numbers into the screen's parameter slots.
 * The drawing and event functions read those slots back and look the person, club or offer up
 * afresh, so no pointer is kept between calls and both sides must agree on what a slot holds.
 * Changes to shortlists, contracts and offers wait for Yes in the event functions, except that
 * opening a refusal may make an accepted deal public. The title, heading, question and button
 * helpers give the dialogs one common layout.
 */
#include "screens/transfer_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "club/cash.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "news/media.h"
#include "people/scout_manager.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/textutil.h"
#include "search/shortlist_entry.h"
#include "transfer/rules/rules.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/contract_screen_parts.h"
#include "screens/screen_frame.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

using contract_parts::person_name;
using contract_parts::widget_action;

namespace {

constexpr const char* kSource = "transfer_dialogs";
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
// Size of the text buffers the dialogs format into; format_text is handed it through sizeof, so
// the buffers must stay arrays and not become pointers.
constexpr int kText = 600;

DISPLAY& d() { return screen_manager.served_display(); }
// Reads a parameter of the screen being served. What a number means depends on the dialog: slot 1
// is a flag for listing, a serial for a withdrawal and an amount for a release.
int32_t slot(int s) { return screen_manager.get_param(s); }


// Accepts null, so the drawing functions can call it before they check the person; a null person
// or a failed staff background ends in a random one.
void background(const STAFF* s) {
  if (!s || !set_staff_background(s, 0, 0)) set_random_background();
}

// Number of text lines that fit the body box. The 405 is that box's height, 545 - 140 in
// transfer_dialog_body, so the two must change together. A 15-pixel line gives 27 rows; a font
// height of 0 or less counts as 1, which avoids a division by zero.
int body_rows() {
  const int line = get_font_height(3) > 0 ? get_font_height(3) : 1;
  return std::max(1, 405 / line);
}

// The heading box under the title, in yellow.
void heading(const char* text) {
  d().add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 6, PIXEL_YELLOW, text, 0, 0, 0, -1);
}

// The question with the person's name (and the club's, when given) linked.
void ask(const char* text, const STAFF* s, const std::string& name, const CLUB* club = nullptr) {
  // Reads s without a check, so callers must have ruled out null. They pass the same name string
  // they formatted into the question, so that the link's words match words in the text.
  COMP_TEXT q(text);
  q.add_link(name.c_str(), LINK_PERSON, s->id);
  if (club) q.add_link(club->short_name, LINK_CLUB, club->id);
  transfer_dialog_body(q);
}

// The menu bar and the No/Yes bar of relative widths 3 and 1 (Back alone when yes is 0).
void buttons(int32_t no, int32_t yes, const char* first = "No") {
  // Since 0 in yes means a single button, an action code for Yes must not be 0.
  draw_menubar(4, 0);
  char text[40];
  if (!yes) {
    static const uint8_t kOne[1] = {1};
    const int16_t row = d().add_area(100, 555, 790, 590, 1, kOne, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    format_text(text, sizeof text, first);
    add_dialog_button(row, 0, text, no);
    return;
  }
  static const uint8_t kWidths[2] = {3, 1};
  const int16_t row = d().add_area(100, 555, 790, 590, 2, kWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, first);
  add_dialog_button(row, 0, text, no);
  format_text(text, sizeof text, "Yes");
  add_dialog_button(row, 1, text, yes);
}

// Stacks a dialog about the person with slot 1 as given; 1 when it opened.
int open_person_dialog(ScreenDraw draw, ScreenEvent event, const STAFF* s, int32_t second) {
  // Slot 0 is the person's id and slot 1 whatever the dialog needs. The slots are written only
  // once open_screen has succeeded, so a failed opening changes none.
  if (!s) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw, event, 1)) return 0;
  screen_manager.set_param(0, s->id);
  screen_manager.set_param(1, second);
  return 1;
}

// Picks the sentence for a nationality rule: with non set, the club takes only that nationality;
// without it, that nationality is what the club may not take.
const char* kind_verb_template(int kind, bool non) {
  // ldb-templates
  static const char* const kNon[4] = {
      "{}<%s - Club Name(e.g.Chelsea)>{} are not allowed to buy non {}<%s - Nationality(e.g.Basque)>{} players.",
      "{}<%s - Club Name(e.g.Chelsea)>{} are not allowed to loan non {}<%s - Nationality(e.g.Basque)>{} players.",
      "{}<%s - Club Name(e.g.Chelsea)>{} are not allowed to trial non {}<%s - Nationality(e.g.Basque)>{} players.",
      "{}<%s - Club Name(e.g.Chelsea)>{} are not allowed to sign non {}<%s - Nationality(e.g.Basque)>{} players."};
  // ldb-templates
  static const char* const kOwn[4] = {
      "{}<%s - Club Name(e.g.Chelsea)>{} are not allowed to buy {}<%s - Nationality(e.g.Basque)>{} players.",
      "{}<%s - Club Name(e.g.Chelsea)>{} are not allowed to loan {}<%s - Nationality(e.g.Basque)>{} players.",
      "{}<%s - Club Name(e.g.Chelsea)>{} are not allowed to trial {}<%s - Nationality(e.g.Basque)>{} players.",
      "{}<%s - Club Name(e.g.Chelsea)>{} are not allowed to sign {}<%s - Nationality(e.g.Basque)>{} players."};
  // Kinds 0, 1 and 2 are buy, loan and trial; other numbers, negative ones included, become 3, the
  // wording for sign, which keeps the index inside the four templates.
  const int k = kind >= 0 && kind <= 2 ? kind : 3;
  return non ? kNon[k] : kOwn[k];
}

}  // namespace

// ---- Refusal ----

void transfer_refusal_heading(const STAFF* s, int kind, char* out, int size) {
  // The size is cast to an unsigned type, so a negative one would turn into a huge limit; callers
  // must pass the true size of the buffer.
  const std::string name = person_name(s, 1);
  const std::size_t n = static_cast<std::size_t>(size);
  if (kind == 0) format_text(out, n, "Bid for <%s - Player Name(e.g.Neil Ormsby)> cancelled", name.c_str());
  else if (kind == 1) format_text(out, n, "Cannot loan <%s - Player Name(e.g.Neil Ormsby)>", name.c_str());
  else if (kind == 2) format_text(out, n, "Cannot trial <%s - Player Name(e.g.Neil Ormsby)>", name.c_str());
  else format_text(out, n, "Cannot sign <%s - Player Name(e.g.Neil Ormsby)>", name.c_str());
}

// Turns a reason number into the sentence shown in the body. Each reason uses only some of the
// arguments: joining matters for 18 and 32, club for the nationality rules, and kind for those
// rules and the default.
void transfer_refusal_text(const STAFF* s, const CLUB* club, int reason, const CLUB* joining, int kind, char* out,
                           int size) {
  const std::string name = person_name(s, 1);
  const std::size_t n = static_cast<std::size_t>(size);
  // Shared by the three nationality reasons. Without a nation the word stays empty, and without a
  // club its name does; the class 100 then fills the {} markers.
  auto nationality_of = [&](const NATION* nation, bool non) {
    char word[NATIONALITY_WORD_MIN + 50] = "";
    if (nation) nationality_word(nation, word, sizeof word, 13);
    const int cls = club ? club->short_name_class : 100;
    // The numbers for the {} markers come first, in their order in the template, and the strings
    // for the <%s> markers follow. The other format_text calls here keep the same split, even
    // where a name stands before the first {} in the sentence.
    format_text(out, n, kind_verb_template(kind, non), cls, cls, nation ? nation->nationality_class : 100,
                nation ? nation->nationality_class : 100, club ? club->short_name : "", word);
  };
  switch (reason) {
    case 1: {
      // The club named is the one on his contract; with no contract or no such club, the sentence
      // that names no club is used.
      const STAFF_CONTRACT* k = contract_manager ? contract_manager->get_contract(s) : nullptr;
      const CLUB* his = k ? club_at(k->club) : nullptr;
      if (his)
        format_text(out, n,
                    "<%s - Player Name(e.g.Neil Ormsby)> is set to be free transferred by {}<%s - Club "
                    "Name(e.g.Chelsea)>{}.",
                    his->short_name_class, his->short_name_class, name.c_str(), his->short_name);
      else
        format_text(out, n, "<%s - Player Name(e.g.Neil Ormsby)> is about to be free transferred.", name.c_str());
      return;
    }
    case 7:
      format_text(out, n, "<%s - Player Name(e.g.Neil Ormsby)> is currently involved in a part-exchange transfer deal.",
                  name.c_str());
      return;
    case 18:
    case 32: {
      const int cls = joining ? joining->short_name_class : 100;
      format_text(out, n, "<%s - Player Name(e.g.Neil Ormsby)> is set to be transferred to {}<%s - Club Name(e.g.Chelsea)>{}.",
                  cls, cls, name.c_str(), joining ? joining->short_name : "");
      return;
    }
    case 25:
      nationality_of(nation_at(idx::PAYS_BASQUE), true);
      return;
    // The nation here is the club's own, so a club is told it may not take players from outside
    // its country.
    case 40:
      nationality_of(club ? nation_at(club->nation) : nullptr, true);
      return;
    // Passing false turns the rule round: the sentence bars players of this nationality, where 25
    // and 40 bar those without it.
    case 26:
      nationality_of(nation_at(idx::SPAIN), false);
      return;
    case 33: {
      // Stays null unless get_trial_club fills it in, and the sentence then carries an empty club
      // name.
      const CLUB* trial = nullptr;
      if (transfer_manager) transfer_manager->get_trial_club(s, &trial);
      const int cls = trial ? trial->short_name_class : 100;
      format_text(out, n,
                  "<%s - Player Name(e.g.Neil Ormsby)> has already accepted a contract offer from {}<%s - Club "
                  "Name(e.g.Falkirk)>{}.",
                  cls, cls, name.c_str(), trial ? trial->short_name : "");
      return;
    }
    case 39:
      format_text(out, n, "Players from Saudi Arabia are not allowed to play in other countries.");
      return;
    default:
      // A reason with no sentence of its own repeats the heading in the body, so the screen is not
      // left without text.
      transfer_refusal_heading(s, kind, out, size);
  }
}

// Slots: 0 person, 1 his prospective club, 2 reason, 3 the club he is joining, 4 kind. The drawing
// function rebuilds both texts from these five.
int open_transfer_refusal_screen(const STAFF* s, const CLUB* club, int reason, int kind) {
  if (!s || !club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_transfer_refusal_screen, message_screen_event, 1)) return 0;
  screen_manager.set_param(0, s->id);
  screen_manager.set_param(1, club->id);
  screen_manager.set_param(2, reason);
  // Stands for no joining club; only reasons 18 and 32 go on to look for one.
  screen_manager.set_param(3, -1);
  screen_manager.set_param(4, kind);
  // Searches his offers for a deal already agreed, in states 10 to 14 or agreed for the future,
  // and stores its buyer. The loop does not stop at a match, so with two such offers the later one
  // in the list is kept.
  if ((reason == 18 || reason == 32) && transfer_manager)
    for (const int32_t id : transfer_manager->get_staff_offers(s))
      if (const TRANSFER_OFFER* o = transfer_manager->get_offer(id))
        if ((o->state >= 10 && o->state <= 14) || o->state == TRANSFER_STATE_AGREED_FUTURE)
          screen_manager.set_param(3, o->buying_club);
  // A deal he accepted elsewhere becomes public once, as the manager hears of it.
  if (reason == 33 && contract_manager && transfer_manager) {
    // Follows the chain from his trial club to that club's contract offer and on to the transfer
    // offer behind it; -1 there means no transfer offer. It runs at opening and not in the
    // drawing, so a redraw does not touch the offer.
    const CLUB* trial = nullptr;
    transfer_manager->get_trial_club(s, &trial);
    const CONTRACT_OFFER* o = trial ? contract_manager->has_offer_from(s, trial) : nullptr;
    if (o && o->transfer_offer != -1)
      if (TRANSFER_OFFER* offer = transfer_manager->get_offer(o->transfer_offer)) offer->public_bid = 1;
  }
  return 1;
}

void draw_transfer_refusal_screen() {
  const STAFF* s = staff_at(slot(0));
  const CLUB* club = club_at(slot(1));
  background(s);
  // When the ids no longer lead to a person and a club, the menu bar is still drawn and its
  // widgets still work through message_screen_event.
  if (!s || !club) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  transfer_dialog_title(club, club->long_name);
  char text[kText];
  transfer_refusal_heading(s, slot(4), text, sizeof text);
  heading(text);
  transfer_refusal_text(s, club, slot(2), club_at(slot(3)), slot(4), text, sizeof text);
  transfer_dialog_body(COMP_TEXT(text));
  buttons(REFUSAL_BACK, 0, "Back");
}

int message_screen_event(int widget) {
  if (widget_action(widget) == REFUSAL_BACK) return SCREEN_CLOSE_STACKED;
  return menubar_handles(widget);
}

// ---- Shortlist ----

int open_shortlist_dialog(const STAFF* s, int add) {
  // The flag is reduced to 0 or 1 because the drawing and event functions compare the slot with
  // exactly 1.
  return open_person_dialog(draw_shortlist_dialog, shortlist_dialog_event, s, add ? 1 : 0);
}

void draw_shortlist_dialog() {
  const STAFF* s = staff_at(slot(0));
  const STAFF* m = menubar_owner();
  background(s);
  if (!s || !m) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  // A manager without a club is titled with his national team. This may still be null, which
  // transfer_dialog_title accepts.
  const CLUB* team = club_of(m) ? club_of(m) : national_team_of(m);
  transfer_dialog_title(team, person_name(m, 1).c_str());
  const bool add = slot(1) == 1;
  char text[kText];
  format_text(text, sizeof text, add ? "Add Player To Shortlist" : "Remove Player From Shortlist");
  heading(text);
  const std::string name = person_name(s, 1);
  if (add) format_text(text, sizeof text, "Add <%s - Player Name(e.g.Neil Ormsby)> to shortlist?", name.c_str());
  else format_text(text, sizeof text, "Remove <%s - Player Name(e.g.Neil Ormsby)> from shortlist?", name.c_str());
  ask(text, s, name);
  buttons(SHORTLIST_NO, SHORTLIST_YES);
}

// May give the media a story that the manager's club is interested in the player. The tests run in
// turn and the first to fail returns 0; 1 means the story was handed over. National teams and
// clubs without finance data get none.
int try_interest_story(const STAFF* s, const STAFF* m) {
  CLUB* c = club_of(m) ? club_of(m) : national_team_of(m);
  if (!c || !finance || is_national_team(c) || !transfer_manager || !media) return 0;
  const CLUB_FINANCE* money = finance->get_club_finance(c);
  const PLAYER* p = player_data_of(s);
  if (!money || !p) return 0;
  // The divisor stays at 1 or more whatever the ability.
  const int divisor = std::max(1, 37 - p->current_ability / 300);
  if (get_random(divisor) != 0) return 0;
  // Above a bar of 5000 plus a random part he is notable enough by himself; at or below it the
  // story goes on only if he plays for a club with a human manager. Together with the divisor
  // above this favours better players: ability 9000 gives 37 - 30 = 7, so get_random(7) has to
  // return 0, while ability 3000 gives 27.
  const int bar = 5000 + get_random(2000);
  const CLUB* his = club_at(s->club);
  if (p->current_ability <= bar && !(his && is_human_managed_club(his, 0, 1, nullptr, nullptr))) return 0;
  SHORTLIST_MANAGER* shortlists = transfer_manager->get_shortlist_manager();
  if (shortlists->rate_player_for_club(s, c, 0, 0, 1, nullptr) < 2.75) return 0;
  // Both numbers are drawn before the money is looked at, so the count of random draws does not
  // depend on the club's funds. A club with no funds or no positive balance then has the first
  // replaced by -10000.
  int32_t r1 = get_random(20000);
  const int32_t r2 = get_random(40000);
  const int64_t funds = money->available_transfer_funds(s, 1);
  if (funds <= 0 || money->get_balance() <= 0) r1 = -10000;
  // A local entry filled only so that is_affordable_target can judge him; it is not put on a
  // shortlist here.
  SHORTLIST_ENTRY entry{};
  entry.kind = 11;
  entry.priority = r1;
  entry.target_value = r2;
  entry.candidate = s->id;
  entry.incumbent = -1;
  entry.offer = -1;
  const STAFF_CONTRACT* k = contract_manager ? contract_manager->get_contract(s) : nullptr;
  const bool affordable = shortlists->is_affordable_target(&entry, k, c, nullptr);
  // The price stays 0 when he has no club or counts as affordable. The test of means below then
  // stops only a club whose means are negative.
  int64_t w = 0;
  if (his && !affordable && contract_manager) {
    // A club run by a human manager is priced by a different call from the others.
    if (is_human_managed_club(his, 0, 1, nullptr, nullptr))
      w = contract_manager->get_human_club_price(his, c, s);
    else
      w = contract_manager->get_asking_price(his, c, s, nullptr, 1, 1);
  }
  // Transfer funds count when there are some, otherwise the balance. The club needs three quarters
  // of the price: for 4,000,000 it must have at least 3,000,000.
  const int64_t means = funds > 0 ? funds : money->get_balance();
  if (static_cast<double>(means) < 0.75 * static_cast<double>(w)) return 0;
  // The price is worked out in 64 bits but passed on in 32, so it is clamped rather than left to
  // wrap.
  media->add_transfer_interest(s, c, static_cast<int32_t>(std::clamp<int64_t>(w, 0, INT32_MAX)), 0.0);
  return 1;
}

// Yes closes the dialog even when the person, manager or scout manager is gone, with nothing done.
// Only adding can lead to a story, and whether one was printed makes no difference to the dialog.
int shortlist_dialog_event(int widget) {
  const int32_t action = widget_action(widget);
  if (action == SHORTLIST_NO) return SCREEN_CLOSE_STACKED;
  if (action != SHORTLIST_YES) return menubar_handles(widget);
  const STAFF* s = staff_at(slot(0));
  const STAFF* m = menubar_owner();
  if (!s || !m || !scout_manager) return SCREEN_CLOSE_STACKED;
  if (slot(1) == 1) {
    scout_manager->add_to_shortlist(s, m);
    try_interest_story(s, m);
  } else {
    scout_manager->remove_from_shortlist(s, m);
  }
  return SCREEN_CLOSE_STACKED;
}

// ---- Withdraw a bid ----

int open_withdraw_bid_dialog(int32_t offer) {
  const TRANSFER_OFFER* o = transfer_manager ? transfer_manager->get_offer(offer) : nullptr;
  if (!o) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Kept beside the id so that the dialog can tell this offer from another later found under the
  // same id.
  const int32_t serial = o->serial;
  if (!screen_manager.open_screen(draw_withdraw_bid_dialog, withdraw_bid_dialog_event, 1)) return 0;
  screen_manager.set_param(0, offer);
  screen_manager.set_param(1, serial);
  return 1;
}

namespace {
// The bid the dialog was opened for, while it stands under the same serial.
const TRANSFER_OFFER* withdrawn_bid() {
  // Used both for drawing and for Yes. Opened on offer 12 with serial 40, it gives null once offer
  // 12 is gone, is finished or carries serial 41.
  const TRANSFER_OFFER* o = transfer_manager ? transfer_manager->get_offer(slot(0)) : nullptr;
  if (!o || o->serial != slot(1) || TRANSFER_MANAGER::is_offer_finished(o)) return nullptr;
  return o;
}
}  // namespace

void draw_withdraw_bid_dialog() {
  const TRANSFER_OFFER* o = withdrawn_bid();
  const STAFF* s = o ? staff_at(o->person) : nullptr;
  background(s);
  if (!o || !s) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  const CLUB* buyer = club_at(o->buying_club);
  transfer_dialog_title(buyer, buyer ? buyer->long_name : "");
  char text[kText];
  // Name form 5 goes into headings; form 1 goes into the question, where it is also the link. The
  // listing and loan dialogs make the same split.
  format_text(text, sizeof text, "Withdraw <%s - Player Name(e.g.Neil Ormsby)> transfer bid?", person_name(s, 5).c_str());
  heading(text);
  const std::string name = person_name(s, 1);
  format_text(text, sizeof text, "Are you sure you want to withdraw your transfer bid for <%s - Staff Name(e.g.Ross Dunleavy)>?",
              name.c_str());
  ask(text, s, name);
  buttons(WITHDRAW_NO, WITHDRAW_YES);
}

int withdraw_bid_dialog_event(int widget) {
  const int32_t action = widget_action(widget);
  if (action == WITHDRAW_NO) return SCREEN_CLOSE_STACK;
  if (action != WITHDRAW_YES) return menubar_handles(widget);
  // The offer is checked again because it may have changed since the dialog was drawn. A non-null
  // result also proves that transfer_manager is set, so the call needs no check of its own.
  if (withdrawn_bid()) transfer_manager->withdraw_offer(slot(0), 0, 0);
  return SCREEN_CLOSE_STACK;
}

// ---- Listing and release ----

namespace {
// The loan and transfer lists are separate bits of the contract, so being on one says nothing
// about the other. Without a contract he counts as not listed.
bool listed(const STAFF* s, int loan) {
  const STAFF_CONTRACT* k = contract_manager ? contract_manager->get_contract(s) : nullptr;
  if (!k) return false;
  return loan ? (k->listing & CONTRACT_LISTED_FOR_LOAN) != 0 : (k->listing & CONTRACT_LISTED_BY_CLUB) != 0;
}
// Goes by his contract and not by s->club; the two can differ while he is on loan.
const CLUB* contract_club_of(const STAFF* s) {
  const STAFF_CONTRACT* k = contract_manager ? contract_manager->get_contract(s) : nullptr;
  return k ? club_at(k->club) : nullptr;
}
}  // namespace

int open_listing_dialog(const STAFF* s, int loan) {
  return open_person_dialog(draw_listing_dialog, listing_dialog_event, s, loan ? 1 : 0);
}

void draw_listing_dialog() {
  const STAFF* s = staff_at(slot(0));
  background(s);
  const CLUB* club = s ? contract_club_of(s) : nullptr;
  if (!s || !club) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  transfer_dialog_title(club, club->long_name);
  const int loan = slot(1);
  // One dialog serves both directions. The direction is not stored in a slot: the event function
  // asks listed() again, so the wording and the action must keep using the same test.
  const bool on = listed(s, loan);
  char text[kText];
  const std::string short_name = person_name(s, 5), name = person_name(s, 1);
  if (on) format_text(text, sizeof text, "Remove <%s - Player Name(e.g.Neil Ormsby)> From List?", short_name.c_str());
  else if (loan) format_text(text, sizeof text, "Transfer List <%s - Player Name(e.g.Neil Ormsby)> For Loan?", short_name.c_str());
  else format_text(text, sizeof text, "Transfer List <%s - Player Name(e.g.Neil Ormsby)>?", short_name.c_str());
  heading(text);
  if (on && loan)
    format_text(text, sizeof text, "Are you sure you want to remove <%s - Staff Name(e.g.Ross Dunleavy)> from the loan list ?", name.c_str());
  else if (on)
    format_text(text, sizeof text, "Are you sure you want to remove <%s - Staff Name(e.g.Ross Dunleavy)> from the transfer list ?", name.c_str());
  else if (loan)
    format_text(text, sizeof text, "Are you sure you want to put <%s - Staff Name(e.g.Ross Dunleavy)> on the loan transfer list?", name.c_str());
  else
    format_text(text, sizeof text, "Are you sure you want to put <%s - Staff Name(e.g.Ross Dunleavy)> on the transfer list ?", name.c_str());
  ask(text, s, name);
  buttons(LISTING_NO, LISTING_YES);
}

int listing_dialog_event(int widget) {
  const int32_t action = widget_action(widget);
  if (action == LISTING_NO) return SCREEN_CLOSE_STACK;
  if (action != LISTING_YES) return menubar_handles(widget);
  const STAFF* s = staff_at(slot(0));
  if (!s || !transfer_manager || !contract_manager) return SCREEN_CLOSE_STACK;
  SHORTLIST_MANAGER* lists = transfer_manager->get_shortlist_manager();
  const int loan = slot(1);
  const bool on = listed(s, loan);
  if (loan) {
    if (on) lists->clear_loan_listing(s);
    else lists->set_loan_listing(s);
  } else if (on) {
    lists->clear_transfer_listing(s);
    // Clearing the transfer listing can cost happiness, unlike clearing the loan listing. It takes
    // a contract with this club, a wish to leave and loyalty below 15, compared as a signed byte.
    const CLUB* club = contract_club_of(s);
    STAFF_CONTRACT* k = club ? contract_manager->get_contract_with_club(s, club) : nullptr;
    // Taken off the list he hoped to leave by: once only.
    if (k && !(k->grievances & 0x10000u) && k->wants_to_leave() && static_cast<int8_t>(s->loyalty) < 15) {
      // The grievance recorded with the drop is the bit tested above, so listing and unlisting him
      // again does not take another 50.
      k->change_happiness(-50);
      k->add_grievance(0x10000u);
    }
  } else {
    // The transfer list is entered through list_as_not_needed, not through a counterpart of
    // clear_transfer_listing.
    lists->list_as_not_needed(s, 1);
  }
  return SCREEN_CLOSE_STACK;
}

// What is owed for the rest of a fixed-term contract; other contract types and no contract give 0.
// With 70 days left at a wage of 1,000 a week it is 70 * 1,000 / 7 = 10,000, or 2,500 if he wants
// to leave. An expired contract counts as 0 days.
int32_t release_compensation(const STAFF* s) {
  const STAFF_CONTRACT* k = contract_manager ? contract_manager->get_contract(s) : nullptr;
  if (!k || contract_type(*k) != CONTRACT_FIXED_TERM) return 0;
  const int64_t days = std::max<int64_t>(0, k->days_to_expiry());
  // Multiplied in 64 bits before dividing, which avoids overflow and keeps part weeks: 10 days at
  // 1,000 give 1,428, where dividing the days first would give 1,000.
  int64_t owed = days * static_cast<int64_t>(k->wage) / 7;
  if (k->wants_to_leave()) owed /= 4;
  return static_cast<int32_t>(std::clamp<int64_t>(owed, 0, INT32_MAX));
}

int open_release_dialog(const STAFF* s) {
  // The null test only protects the compensation argument; open_person_dialog reports the missing
  // person and returns 0.
  return open_person_dialog(draw_release_dialog, release_dialog_event, s, s ? release_compensation(s) : 0);
}

void draw_release_dialog() {
  const STAFF* s = staff_at(slot(0));
  background(s);
  const CLUB* club = s ? contract_club_of(s) : nullptr;
  if (!s || !club) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  const int32_t owed = release_compensation(s);
  // Worked out afresh at each drawing and stored, because the event function passes slot 1 on as
  // the compensation: the amount used is the one behind the text last drawn.
  screen_manager.set_param(1, owed);
  transfer_dialog_title(club, club->long_name);
  const std::string name = person_name(s, 1);
  char text[kText];
  format_text(text, sizeof text, "Release <%s - Player Name(e.g.Neil Ormsby)>?", name.c_str());
  heading(text);
  // Tests the amount as it would be displayed, so a debt too small to show does not produce a
  // sentence about paying nothing. The slot still holds the exact amount.
  if (CASH(owed).display_value(CASH_COARSE_STEPS) > 0) {
    char money[CASH_TEXT_MIN + 40] = "";
    CASH(owed).format(money, sizeof money, 6);
    format_text(text, sizeof text,
                "Are you sure you want to release <%s - Staff Name(e.g.Ross Dunleavy)> on a free transfer ? "
                "{}<%s - Club Name(e.g.Arsenal)>{} will have to pay <%s - Value of Money(e.g.\xA3"
                "1,000,000)> in compensation.",
                club->short_name_class, club->short_name_class, name.c_str(), club->short_name, money);
  } else {
    format_text(text, sizeof text, "Are you sure you want to release <%s - Staff Name(e.g.Ross Dunleavy)> on a free transfer ?",
                name.c_str());
  }
  ask(text, s, name, club);
  buttons(LISTING_NO, LISTING_YES);
}

int release_dialog_event(int widget) {
  const int32_t action = widget_action(widget);
  if (action == LISTING_NO) return SCREEN_CLOSE_STACK;
  if (action != LISTING_YES) return menubar_handles(widget);
  const STAFF* s = staff_at(slot(0));
  // A person already down for a free transfer is not added a second time, and one whose contract
  // has no club is left alone; the dialog closes either way.
  if (s && transfer_manager && !transfer_manager->is_free_transfer_staff(s) && contract_club_of(s))
    transfer_manager->add_free_transfer_staff(s, 0, slot(1));
  return SCREEN_CLOSE_STACK;
}

// ---- Ending a loan ----

int open_end_loan_dialog(const STAFF* s) {
  // Serves both sides of a loan. If the player is at the manager's own club the loan is
  // terminated, otherwise he is recalled. A return of 0 does not mean nothing appeared: a refusal
  // opens a message instead of the dialog.
  const STAFF* m = menubar_owner();
  CLUB* mc = m ? club_of(m) : nullptr;
  if (!s || !mc || !transfer_manager) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const bool terminating = club_at(s->club) == mc;
  char message[RULES_TEXT_SIZE] = "";
  // The buffer starts empty and can_end_loan may fill in the reason; if it is still empty, the
  // caption serves as the message too.
  if (!transfer_manager->can_end_loan(mc, s, message, nullptr, 0)) {
    uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
    club_kit_colours(mc, 1, &c1, &c2);
    char caption[300];
    const std::string name = person_name(s, 5);
    if (terminating) format_text(caption, sizeof caption, "Cannot terminate <%s - Player Name(e.g.Neil Ormsby)>{} loan", 100, name.c_str());
    else format_text(caption, sizeof caption, "Cannot recall <%s - Player Name(e.g.Neil Ormsby)>", name.c_str());
    open_message_screen(mc->long_name, caption, message[0] ? message : caption, DIALOG_BUTTONS_OK, c1, c2, DIALOG_END_LOAN);
    return 0;
  }
  if (!screen_manager.open_screen(draw_end_loan_dialog, end_loan_event, 1)) return 0;
  screen_manager.set_param(0, s->id);
  // The club he is at when asked. The drawing takes its wording from this slot, and the event
  // function acts only if he is still there.
  screen_manager.set_param(1, s->club);
  return 1;
}

void draw_end_loan_dialog() {
  const STAFF* s = staff_at(slot(0));
  const STAFF* m = menubar_owner();
  const CLUB* mc = m ? club_of(m) : nullptr;
  background(s);
  if (!s || !mc) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  transfer_dialog_title(mc, mc->long_name);
  const bool terminating = club_at(slot(1)) == mc;
  const CLUB* at = club_at(slot(1));
  const std::string short_name = person_name(s, 5), name = person_name(s, 1);
  char text[kText];
  if (terminating) format_text(text, sizeof text, "Terminate <%s - Player Name(e.g.Neil Ormsby)>{s} loan ", 100, short_name.c_str());
  else format_text(text, sizeof text, "Recall <%s - Player Name(e.g.Neil Ormsby)> from loan", short_name.c_str());
  heading(text);
  const int cls = at ? at->short_name_class : 100;
  const char* club_name = at ? at->short_name : "";
  if (terminating)
    format_text(text, sizeof text,
                "Terminate <%s - Player Name(e.g.Neil Ormsby)>{s} loan contract at {}<%s - Club Name(e.g.Chelsea)>{} ?",
                100, cls, cls, name.c_str(), club_name);
  else
    format_text(text, sizeof text, "Recall <%s - Player Name(e.g.Neil Ormsby)> from loan at {}<%s - Club Name(e.g.Chelsea)>{} ?",
                cls, cls, name.c_str(), club_name);
  ask(text, s, name, at);
  buttons(END_LOAN_NO, END_LOAN_YES);
}

// Runs in two stages. Yes ends the loan and opens a message on top, leaving this dialog in place;
// when that message is answered, control comes back here and the dialog closes itself.
int end_loan_event(int widget) {
  // Only the Ok of the message this dialog opened closes it.
  if (returning_from_dialog()) {
    // The code tells this dialog's message from others. Its result is cleared once used, so that
    // it is not taken for a new answer; a result with another code is left as it is.
    if (dialog_result.code == DIALOG_END_LOAN) {
      clear_dialog_result();
      return SCREEN_CLOSE_STACKED;
    }
    return 0;
  }
  const int32_t action = widget_action(widget);
  if (action == END_LOAN_NO) return SCREEN_CLOSE_STACKED;
  if (action != END_LOAN_YES) return menubar_handles(widget);
  const STAFF* s = staff_at(slot(0));
  const STAFF* m = menubar_owner();
  CLUB* mc = m ? club_of(m) : nullptr;
  // Only the loan the dialog drew: he is still where he was and still on loan.
  if (!s || !mc || !contract_manager || s->club != slot(1) || !contract_manager->get_loan_contract(s))
    return SCREEN_CLOSE_STACKED;
  // Worked out before the recall, so the wording rests on the loan as it stood, whatever
  // recall_loan does to s->club.
  const bool terminating = club_at(s->club) == mc;
  contract_manager->recall_loan(s, mc);
  // Read after the recall, so the club named as the one he returns to comes from the contract he
  // then has. With no such club the name is left empty and no link is added.
  const STAFF_CONTRACT* k = contract_manager->get_contract(s);
  const CLUB* owner = k ? club_at(k->club) : nullptr;
  const std::string short_name = person_name(s, 5), name = person_name(s, 1);
  char caption[300], text[kText];
  if (terminating) format_text(caption, sizeof caption, "<%s - Player Name(e.g.Dunleavy)>{s} loan terminated", 100, short_name.c_str());
  else format_text(caption, sizeof caption, "<%s - Player Name(e.g.Dunleavy)> recalled from loan", short_name.c_str());
  const int cls = owner ? owner->short_name_class : 100;
  format_text(text, sizeof text, "<%s - Player Name(e.g.Ross Dunleavy)> will return to {}<%s - Club Name(e.g.Falkirk)>{} tomorrow.",
              cls, cls, name.c_str(), owner ? owner->short_name : "");
  COMP_TEXT q(text);
  q.add_link(name.c_str(), LINK_PERSON, s->id);
  if (owner) q.add_link(owner->short_name, LINK_CLUB, owner->id);
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  club_kit_colours(mc, 1, &c1, &c2);
  open_rich_message_screen(mc->long_name, caption, &q, DIALOG_BUTTONS_OK, c1, c2, DIALOG_END_LOAN);
  return SCREEN_REDRAW;
}

// Accepts null for both arguments: no club gives white on navy, no text an empty title. The second
// kit colour fills the box and the first is used for the letters.
void transfer_dialog_title(const CLUB* club, const char* text) {
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  if (club) club_kit_colours(club, 1, &c1, &c2);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, c2, 0, LAYOUT_CENTRED, 7, c1, text ? text : "", 0, 0, 0, -1);
}

void transfer_dialog_body(const COMP_TEXT& text) {
  static const uint8_t kWidths[1] = {1};
  // The same row count shapes the area and limits the drawing, which starts at row 0.
  const int rows = body_rows();
  const int16_t box = d().add_area(110, 140, 780, 545, 1, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  int row = 0;
  // The text comes in as const, so the drawing is done on a copy and the caller's object stays as
  // it was.
  COMP_TEXT drawn(text);
  drawn.draw(box, 110, 780, &row, 3, PIXEL_WHITE, 0, rows);
}
