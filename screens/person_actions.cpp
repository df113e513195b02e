/*
 * Builds the list of things a seat's manager can do with a person, draws it as a drop-down menu
 * and carries out the chosen entry. person_actions decides both what is drawn and what is
 * accepted: the event handler builds the list again and ignores an action and item pair that is
 * not in it, so its cases can rely on the conditions of their entries. Apart from the side move,
 * those cases open further screens, some directly and some through a replaceable table of openers.
 * The rest serves three dialogs, for an award vote, a nickname and a scout request; the last two
 * keep the person's id in screen parameter 0 and look him up again at each draw.
 */
#include "screens/person_actions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "award/award_shortlist.h"
#include "award/award_manager.h"
#include "award/year_award.h"
#include "database/staff_comp.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/name_record.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "people/scout_manager.h"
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
#include "screens/conduct_dialogs.h"
#include "screens/contract_screens.h"
#include "screens/national_squad_dialogs.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "screens/staff_report_screens.h"
#include "screens/staff_screens.h"
#include "screens/staff_transfer_status_screen.h"
#include "screens/transfer_dialogs.h"
#include "screens/transfer_screens.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

namespace {

constexpr const char* kSource = "person_actions";
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
constexpr int kNicknameBuffer = 1;  // the screen-store slot of the editor's text

// Asked for on each call rather than kept, so drawing goes to the display being served at that
// moment.
DISPLAY& d() { return screen_manager.served_display(); }

// Takes null as "not his", so the result of club_at can be passed without a check.
bool mine(const CLUB* c) { return c && is_club_of_screen_manager(c, 0, 1); }
// This test decides the transfer status and free release entries, while terminate and discipline
// go by is_playing_job; keep the two apart when changing a rule.
bool playing_job(int job) { return job == JOB_PLAYER || job == 13 || job == 15; }  // not the player/manager
// His common name, empty when he has none.
const char* common_name_text(const STAFF* s) {
  // A man without a common name gives "" and not null, so callers can test the first character
  // directly.
  const NAME_RECORD* n = common_name_of(s);
  return n ? n->text : "";
}
// Only state 2 counts. It blocks the shortlist, trial, buy, loan and sign entries.
bool retiring(const STAFF* s) { return PLAYER_REGEN::retirement_state(s) == 2; }

// May talk about a contract: his job allows it and the manager's club has no answer to
// wait for from him.
bool negotiable(const STAFF* s, const CLUB* mc) {
  if (!contract_manager || !contract_manager->can_negotiate(s)) return false;
  // Without a club there is no offer to look for, so can_negotiate alone decides. An offer whose
  // kind is no longer open does not block new talks.
  const CONTRACT_OFFER* o = mc ? contract_manager->has_offer_from(s, mc) : nullptr;
  return !(o && o->kind == CONTRACT_OFFER_OPEN);
}

// The club whose coaches and physios know him: his club, or the parent of its B team.
CLUB* report_club(const STAFF* s) {
  CLUB* r = club_at(s->club);
  if (r && is_linked_side(r)) {
    // The parent replaces the linked side only when the call leaves this at zero; otherwise, or
    // when no parent is found, the man's own club stays the answer.
    int first = 0;
    if (CLUB* parent = linked_club(r, &first, 1); parent && !first) r = parent;
  }
  return r;
}
// Picks who writes the coach report: the assistant manager first, then the first filled coach
// slot. The person himself is skipped in both steps, so nobody reports on himself. Null means no
// club or nobody suitable. The menu and the event both use this, so the entry appears exactly when
// a writer can be found.
const STAFF* report_coach(const STAFF* s, const CLUB* r) {
  if (!r) return nullptr;
  const STAFF* a = club_assistant_manager(r);
  if (a && a != s) return a;
  // Packed records: their slots are read by index, by value.
  for (std::size_t i = 0; i < sizeof r->coaches / sizeof(LINK); ++i)
    if (const STAFF* coach = staff_at(r->coaches[i]); coach && coach != s) return coach;
  return nullptr;
}

// Collects the entries in the order they will be drawn. A separator is not an entry of its own but
// a pending flag that the next push takes over, so a group that turns out empty passes its line on
// to whatever entry follows it.
struct MENU {
  std::vector<PERSON_ACTION> entries;
  bool separator = false;
  // The entry keeps its own copy of the text, which the callers build in stack buffers.
  void push(int32_t action, int32_t item, const char* text) {
    PERSON_ACTION e;
    e.text = text;
    e.action = action;
    e.item = item;
    e.separator = separator;
    separator = false;
    entries.push_back(std::move(e));
  }
  void add(int32_t action, int32_t item, const char* tmpl) {
    char text[300];
    format_text(text, sizeof text, tmpl, "");
    push(action, item, text);
  }
  // The class goes in twice, once for each {} marker, and both stand before the name in the
  // arguments although the name sits between the markers in the template.
  void add_named(int32_t action, int32_t item, const char* tmpl, int cls, const char* name) {
    char text[300];
    format_text(text, sizeof text, tmpl, cls, cls, name);
    push(action, item, text);
  }
  // Ignored while the menu is empty, so it cannot start with a line.
  void separate() {
    if (!entries.empty()) separator = true;
  }
};

// The entries for the national squads of the manager's nation.
void national_entries(MENU& menu, const STAFF* s, const STAFF* m) {
  // The item of a squad entry is the squad's kind: 0 the senior side, 1 the 'B' side, 2 the
  // under-age side. The manager of the senior side may be offered all three, the manager of the
  // second side only kind 2.
  if (!is_eligible_for_national_team(s, m)) return;
  const CLUB* n = national_team_of(m);
  const NATION* nation = n ? nation_at(n->nation) : nullptr;
  if (!nation) return;
  menu.separate();
  const int cls = n->short_name_class;
  const char* name = n->short_name;
  const bool u23 = national_teams && national_teams->is_under_23(nation->id);
  // A stored age outside 0 to 199 is taken as unusable and worked out from the current date
  // instead.
  const int age = s->age >= 0 && s->age < 200 ? s->age : staff_age_on(s, current_date);
  // The limit is exclusive: with an under-23 side a man of 23 still qualifies, with an under-21
  // side 21 is the last age that does.
  const bool young = age < (u23 ? 24 : 22);
  const CLUB* second = nation_second_team(nation);
  // The senior manager may use the under-age squad only while that side has no manager of its own.
  const bool second_free = second && !club_manager(second);
  const bool all = human_manager && human_manager->controls_all_national_teams(m);
  const bool b_side = club_has_reserve_side(nation_national_team(nation));
  auto in = [&](int kind) { return is_in_national_squad(s, nation->id, kind); };
  // ldb-templates
  const char* call_second = u23 ? "Call Up To {}<%s - Nation Name(e.g.Scotland>{} Under 23 Squad"
                                : "Call Up To {}<%s - Nation Name(e.g.Scotland>{} Under 21 Squad";
  const char* move_second = u23 ? "Move To {}<%s - Nation Name(e.g.Scotland>{} Under 23 Squad"
                                : "Move To {}<%s - Nation Name(e.g.Scotland>{} Under 21 Squad";
  const char* remove_second = u23 ? "Remove From {}<%s - Nation Name(e.g.Scotland>{} Under 23 Squad"
                                  : "Remove From {}<%s - Nation Name(e.g.Scotland>{} Under 21 Squad";
  // The first squad he is found in settles the wording: that squad offers removal, the others a
  // move, and only a man in none of them is called up. Entries for the 'B' and under-age squads
  // also need control of all the national teams; those for the senior squad do not.
  if (n == nation_national_team(nation)) {
    if (in(0)) {
      menu.add_named(ACTION_SQUAD_OUT, 0, "Remove From {}<%s - Nation Name(e.g.Scotland)>{} Squad", cls, name);
      if (b_side && all) menu.add_named(ACTION_SQUAD_IN, 1, "Move To {}<%s - Nation Name(e.g.Scotland>{} 'B' Squad", cls, name);
      if (second_free && all && young) menu.add_named(ACTION_SQUAD_IN, 2, move_second, cls, name);
    } else if (in(1)) {
      menu.add_named(ACTION_SQUAD_IN, 0, "Move To {}<%s - Nation Name(e.g.Scotland>{} Squad", cls, name);
      if (all) menu.add_named(ACTION_SQUAD_OUT, 1, "Remove From {}<%s - Nation Name(e.g.Scotland>{} 'B' Squad", cls, name);
      if (second_free && all && young) menu.add_named(ACTION_SQUAD_IN, 2, move_second, cls, name);
    } else if (in(2)) {
      menu.add_named(ACTION_SQUAD_IN, 0, "Move To {}<%s - Nation Name(e.g.Scotland>{} Squad", cls, name);
      if (all && b_side) menu.add_named(ACTION_SQUAD_IN, 1, "Move To {}<%s - Nation Name(e.g.Scotland>{} 'B' Squad", cls, name);
      // Removal has no age test, unlike the ways in, so a man who has passed the limit since his
      // call-up can still be taken out.
      if (all && second_free) menu.add_named(ACTION_SQUAD_OUT, 2, remove_second, cls, name);
    } else {
      menu.add_named(ACTION_SQUAD_IN, 0, "Call Up To {}<%s - Nation Name(e.g.Scotland>{} Squad", cls, name);
      if (b_side && all)
        menu.add_named(ACTION_SQUAD_IN, 1, "Call Up To {}<%s - Nation Name(e.g.Scotland>{} 'B' Squad", cls, name);
      if (second_free && all && young) menu.add_named(ACTION_SQUAD_IN, 2, call_second, cls, name);
    }
  } else if (is_second_national_team(n)) {
    // Here too age matters only for the call-up: a man already in the squad gets the removal entry
    // whatever his age.
    if (in(2)) menu.add_named(ACTION_SQUAD_OUT, 2, remove_second, cls, name);
    else if (young) menu.add_named(ACTION_SQUAD_IN, 2, call_second, cls, name);
  }
}

// Both numbers must match, because the item tells entries of one action apart: a squad kind, or
// the id of a bid. An entry for a bid that has since been replaced by another therefore fails
// here.
bool offered(const STAFF* s, const STAFF* m, int32_t action, int32_t item) {
  for (const PERSON_ACTION& e : person_actions(s, m))
    if (e.action == action && e.item == item) return true;
  return false;
}

// The values are matched by position, so their order must follow the order of the fields in
// PERSON_ACTION_OPENERS.
PERSON_ACTION_OPENERS default_openers() {
  return {open_contract_role_screen, open_terminate_contract_dialog, open_trial_offer_screen, open_bid_screen,
          open_loan_offer_screen,    open_offer_changed_screen,      open_national_squad_screen, open_discipline_dialog,
          open_coach_report_screen,  open_physio_report_screen};
}
// The event handler reads this table when an entry is chosen, so a changed opener takes effect
// from the next choice.
PERSON_ACTION_OPENERS g_openers = default_openers();

// The message with one Ok over the person screen, titled with the person's name.
void person_message(const STAFF* s, const char* caption, const char* text, uint16_t c1, uint16_t c2, int32_t code) {
  char name[PERSON_NAME_CAPACITY] = "";
  staff_name(s, name, sizeof name, 1);
  open_message_screen(name, caption, text, DIALOG_BUTTONS_OK, c1, c2, code);
}

// Asked when an approach is chosen, not when the menu is built, so the entry can be shown and the
// approach still be refused. The reason then goes to the refusal screen, whose last argument tells
// the approach: 0 buy, 1 loan, 2 trial, 3 sign.
int approach(const STAFF* s, const CLUB* mc, int* reason) {
  *reason = 0;
  // With no transfer manager the approach is refused and the reason stays 0.
  return transfer_manager && transfer_manager->can_approach(s, mc, reason) ? 1 : 0;
}

}  // namespace

PERSON_ACTION_OPENERS& person_action_openers() { return g_openers; }
void reset_person_action_openers() { g_openers = default_openers(); }

const TRANSFER_OFFER* manager_bid(const STAFF* s, const CLUB* mc) {
  if (!transfer_manager || !s || !mc) return nullptr;
  // When several bids of this club for the man qualify, the last one in the list wins.
  const TRANSFER_OFFER* bid = nullptr;
  // A turned-down bid stays his to look at until he withdraws it.
  for (const int32_t id : transfer_manager->get_staff_offers(s, true))
    if (const TRANSFER_OFFER* o = transfer_manager->get_offer(id); o && o->buying_club == mc->id && o->person == s->id &&
                                                                 (!TRANSFER_MANAGER::is_offer_finished(o) ||
                                                                  o->state == TRANSFER_STATE_REJECTED))
      bid = o;
  return bid;
}

std::vector<PERSON_ACTION> person_actions(const STAFF* s, const STAFF* m) {
  MENU menu;
  // Without a seat manager there is nobody to act for.
  if (!s || !m || !contract_manager || !transfer_manager || !is_loaded_person(s)) return {};
  CLUB* mc = club_of(m);
  STAFF_CONTRACT* k = contract_manager->get_contract(s);
  // kc is the club that holds his contract, current the club he is at. A loan sets them apart:
  // k_mine with current elsewhere is a man lent out, current mine with kc elsewhere a man
  // borrowed.
  const CLUB* kc = k ? club_at(k->club) : nullptr;
  const STAFF_CONTRACT* l = contract_manager->get_loan_contract(s);
  const CLUB* current = club_at(s->club);
  const bool own_record = is_human_record(s);
  const bool k_mine = kc && mine(kc);
  // A man on trial counts as unsigned for the most part: he gets no new contract, termination or
  // transfer status entry, but he can be approached to sign.
  const bool k_trial = k && contract_type(*k) == CONTRACT_TRIAL;
  const bool has_player = player_data_of(s) != nullptr;
  const bool agreed = transfer_manager->get_agreed_transfer(s);
  const bool free_listed = transfer_manager->is_free_transfer_staff(s);
  const bool can_talk = negotiable(s, mc);
  const bool leaving = retiring(s);
  const TRANSFER_OFFER* bid = manager_bid(s, mc);
  // 1 Shortlist.
  if (!(k && k_mine) && can_talk && m->seat_state != SEAT_BEING_CREATED && has_player && !leaving) {
    if (scout_manager && scout_manager->is_on_shortlist(s, m))
      menu.add(ACTION_REMOVE_SHORTLIST, 0, "Remove From Shortlist");
    else
      menu.add(ACTION_ADD_SHORTLIST, 0, "Add To Shortlist");
  }
  // A seat's own record never moves sides, is never listed and never has his own contract
  // ended from here.
  if (!own_record) {
    // 2 Side move.
    if (mc) {
      // get_side_placement needs a record it may change and s is const, so the record is fetched
      // again by its id.
      STAFF* person = staff_at(s->id);
      // All four entries carry the same action and item 0. The direction lives in the wording
      // only; switch_side works from the person and the club when the entry is chosen.
      switch (contract_manager->get_side_placement(person, mc)) {
        case 1: menu.add(ACTION_SIDE_MOVE, 0, "Relegate To Reserves"); break;
        case 2: menu.add(ACTION_SIDE_MOVE, 0, "Promote To Seniors"); break;
        case 3: menu.add(ACTION_SIDE_MOVE, 0, "Promote To 'A' Team"); break;
        case 4: menu.add(ACTION_SIDE_MOVE, 0, "Relegate To 'B' Team"); break;
        default: break;
      }
    }
    // 3 Set Transfer Status.
    if (((current && mine(current)) || k_mine) && k && !k_trial && playing_job(s->club_job))
      menu.add(ACTION_TRANSFER_STATUS, 0, "Set Transfer Status");
  }
  // 4 Terminate a loan at the manager's club.
  if (current && l && mine(current)) menu.add(ACTION_END_LOAN, 0, "Terminate Loan Deal");
  // 5 His own contract.
  if (!own_record && k_mine && !k_trial) {
    // A move already agreed, a free transfer listing or the bosman mark each rule out a new
    // contract.
    if (!agreed && !free_listed && !k->bosman) menu.add(ACTION_NEW_CONTRACT, 0, "Offer New Contract");
    // Termination is for staff whose job is not a playing one; players leave through the release
    // entry below.
    if (!is_playing_job(s->club_job)) menu.add(ACTION_TERMINATE, 0, "Terminate Contract");
    // Recall asks that he is not at the manager's club, the loan entry above that he is, so
    // ACTION_END_LOAN appears at most once. A loan already marked as ending cannot be recalled.
    if (l && contract_type(*l) != CONTRACT_LOAN_ENDING && !(current && mine(current)))
      menu.add(ACTION_END_LOAN, 0, "Recall From Loan");
    if (is_playing_job(s->club_job)) menu.add(ACTION_DISCIPLINE, 0, "Discipline Player");
    // A free release needs a clear table: one loan, one standing offer, one exchange offer, an
    // agreed transfer or a free listing is enough to hide it.
    if (!l && transfer_manager->get_staff_offers(s).empty() && transfer_manager->get_exchange_offers(s).empty() &&
        !agreed && !free_listed && playing_job(s->club_job))
      menu.add(ACTION_RELEASE, 0, "Release On A Free");
  }
  // 6 His bid.
  if (bid) {
    // The bid's id travels as the item of all three bid entries, so a choice is tied to the bid
    // that was on show.
    if (bid->state == 5 && !agreed) menu.add(ACTION_BID_CONTRACT, bid->id, "Offer Contract");
    // No state test here: manager_bid also returns a rejected bid, and this entry is the way to
    // clear it.
    menu.add(ACTION_WITHDRAW_BID, bid->id, "Withdraw Transfer Bid");
    if ((bid->state == 0 || bid->state == 1) && kc && bid->loan != 1)
      menu.add(ACTION_CHANGE_BID, bid->id, "Change Transfer Bid");
  }
  // 7 A trial for a man without a club.
  const CONTRACT_OFFER* made = mc ? contract_manager->has_offer_from(s, mc) : nullptr;
  // made counts an offer of whatever kind, which is stricter than can_talk, where only an open one
  // blocks. Someone already offered terms by this club is thus not offered a trial as well.
  if (!current && mc && !bid && !agreed && !made && can_talk && has_player && !leaving)
    menu.add(ACTION_OFFER_TRIAL, 0, "Offer Trial");
  // 8 Approaches to another club's man.
  if (kc && !k_mine && !agreed && !bid && mc) {
    const NATION* kn = nation_at(kc->nation);
    // kc is set only when k is, so k can be read here. A man shut out by this rule may still come
    // up under the approach to sign, where a rolling contract counts towards free agency.
    const bool rolling_protected = contract_type(*k) == CONTRACT_ROLLING && kn && is_brazil_or_european_nation(kn);
    if (!rolling_protected && !k_trial && !is_linked_side(mc) && has_player && can_talk && !leaving) {
      menu.add(ACTION_APPROACH_BUY, 0, "Approach To Buy");
      // Borrowing asks more than buying: he must not be a player/manager, already be on loan or be
      // at the manager's club.
      if (s->club_job != JOB_PLAYER_MANAGER && !l && !(current && mine(current)))
        menu.add(ACTION_APPROACH_LOAN, 0, "Approach To Loan");
    }
  }
  // 9 Approach to sign.
  if (mc) {
    const bool free_agency_case =
        k && (k->get_renewal_state() != 0 || contract_type(*k) == CONTRACT_ROLLING) && !k_mine;
    // Four ways to be signed without a bid: no club, a trial contract, no player data (a coach,
    // say), or a contract that free agency applies to.
    const bool candidate = !current || k_trial || !has_player ||
                           (free_agency_case && TRANSFER_MANAGER::free_agency_applies(s));
    // The contract part excludes the manager's own men but lets through one on trial with him:
    // k_mine and k_trial are both true, so the inner test is false and he can be signed.
    if (candidate && !(k && k_mine && !k_trial) && !own_record && can_talk && !bid && !leaving)
      menu.add(ACTION_APPROACH_SIGN, 0, "Approach To Sign");
  }
  // 10 National squads.
  national_entries(menu, s, m);
  // 11 Scouting.
  if (mc && current && current != mc && kc != mc && has_player && scout_manager && !scout_manager->last_scouted(s, mc))
    menu.add(ACTION_SCOUT, 0, "Scout Player");
  // 12 Nickname: always there.
  if (HUMAN_MANAGER::has_nickname(s, m) || common_name_text(s)[0])
    menu.add(ACTION_EDIT_NICKNAME, 0, "Edit Nickname");
  else
    menu.add(ACTION_SET_NICKNAME, 0, "Set Nickname");
  // 13 Reports from his club's staff.
  const CLUB* r = report_club(s);
  // When report_club gives the parent of a linked side, a man in the manager's B team counts as
  // his own here.
  if (has_player && r && r == mc) {
    const STAFF* coach = report_coach(s, r);
    const bool physios = count_club_physios(mc) > 0;
    // Set only when at least one report entry follows.
    if (coach || physios) menu.separate();
    if (physios) menu.add(ACTION_PHYSIO_REPORT, 0, "Request Physio Report");
    if (coach) menu.add(ACTION_COACH_REPORT, 0, "Request Coach Report");
  }
  return menu.entries;
}

void draw_person_action_menu(const STAFF* s, const STAFF* m, uint16_t text_colour, uint16_t back_colour) {
  const std::vector<PERSON_ACTION> entries = person_actions(s, m);
  if (entries.empty()) return;
  char text[64];
  format_text(text, sizeof text, "Action");
  // The button comes first because its index is handed to the area below, which hangs the
  // drop-down on it.
  const int16_t button = d().add_guio(GUIO_CLICKABLE, 660, 4, 785, 24, 0, 0, kBox, text_colour, back_colour,
                                      LAYOUT_CENTRED, 1, back_colour, text, 0, 0, -1, -1);
  const int16_t menu = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kBox | AREA_MENU_LEFT,
                                    PIXEL_GREEN, button);
  // The action and item given to each button are the pair that person_action_event later checks
  // against a fresh list.
  for (const PERSON_ACTION& e : entries) {
    if (e.separator) add_menu_separator(menu);
    screen_add_button(menu, e.text.c_str(), e.action, e.item);
  }
}

int person_action_event(const STAFF* s, STAFF* m, int32_t action, int32_t item) {
  if (!s || !m) return SCREEN_REDRAW_AGAIN;
  // The state may have changed since the menu was drawn. The cases below lean on this check: the
  // list is empty without a contract or transfer manager, so both are used without a test, and a
  // withdraw entry exists only while manager_bid finds a bid.
  if (!offered(s, m, action, item)) return SCREEN_REDRAW_AGAIN;
  CLUB* mc = club_of(m);
  PERSON_ACTION_OPENERS& open = g_openers;
  int reason = 0;
  switch (action) {
    case ACTION_REMOVE_SHORTLIST:
    case ACTION_ADD_SHORTLIST:
      open_shortlist_dialog(s, action == ACTION_ADD_SHORTLIST ? 1 : 0);
      return SCREEN_REDRAW;
    case ACTION_SIDE_MOVE: {
      CLUB* other = nullptr;
      if (contract_manager->switch_side(staff_at(s->id), mc, &other)) return SCREEN_REDRAW_AGAIN;
      // A failed move may name the side that is full; if it does not, the message names the
      // manager's club.
      const CLUB* full = other ? other : mc;
      char text[400];
      format_text(text, sizeof text,
                  "There is no space in the {}<%s - Club Name(e.g.Barcelona)>{} squad for this player.",
                  full->short_name_class, full->short_name_class, full->short_name);
      char caption[100];
      format_text(caption, sizeof caption, "Cannot move player to squad");
      uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
      club_kit_colours(mc, 1, &c1, &c2);
      person_message(s, caption, text, c1, c2, DIALOG_NO_ROOM);
      return SCREEN_REDRAW;
    }
    case ACTION_TRANSFER_STATUS:
      open_staff_transfer_status_screen(s, nullptr, -1, 0);
      return SCREEN_REDRAW;
    case ACTION_END_LOAN:
      open_end_loan_dialog(s);
      return SCREEN_REDRAW;
    case ACTION_NEW_CONTRACT: {
      const CLUB* trial = nullptr;
      // He has already accepted terms elsewhere, so the manager gets a message in place of the
      // contract screen. Both the result and the club are needed, as the text names the club.
      if (transfer_manager->get_trial_club(s, &trial) && trial) {
        char name[PERSON_NAME_CAPACITY] = "", text[400], caption[100];
        staff_name(s, name, sizeof name, 1);
        // The two class values for the {} markers come first, then the strings in the order of
        // their %s marks: the person, then the club.
        format_text(text, sizeof text,
                    "<%s - Staff Name(e.g.Neil Ormsby)> has already accepted a contract offer from "
                    "{}<%s - Club Name(e.g.Barcelona)>{}.",
                    trial->short_name_class, trial->short_name_class, name, trial->short_name);
        format_text(caption, sizeof caption, "Cannot offer contract");
        person_message(s, caption, text, static_cast<uint16_t>(screen_manager.get_param(PERSON_SLOT_TEXT_COLOUR)),
                       static_cast<uint16_t>(screen_manager.get_param(PERSON_SLOT_BACK_COLOUR)),
                       DIALOG_CONTRACT_ACCEPTED);
      } else {
        // Called with -1 and 0 for a man of the manager's own. The bid contract passes the bid's
        // id and 1, the approach to sign -1 and 1.
        open.contract_role(s, -1, 0, 0);
      }
      return SCREEN_REDRAW;
    }
    case ACTION_TERMINATE:
      open.terminate_contract(s);
      return SCREEN_REDRAW;
    case ACTION_DISCIPLINE:
      open.discipline(s);
      return SCREEN_REDRAW;
    case ACTION_RELEASE:
      open_release_dialog(s);
      return SCREEN_REDRAW;
    case ACTION_BID_CONTRACT:
      open.contract_role(s, item, 1, 0);
      return SCREEN_REDRAW;
    case ACTION_WITHDRAW_BID: {
      // Looked up again by person and club; the check at the top has just matched its id with the
      // item, so it is the bid that was chosen.
      const TRANSFER_OFFER* bid = manager_bid(s, mc);
      // A rejected bid goes to the screen about the changed offer, identified by id and serial;
      // any other bid asks for confirmation first.
      if (bid->state == TRANSFER_STATE_REJECTED) open.offer_changed(bid->id, bid->serial);
      else open_withdraw_bid_dialog(bid->id);
      return SCREEN_REDRAW;
    }
    case ACTION_CHANGE_BID:
      open.bid(s, item);
      return SCREEN_REDRAW;
    case ACTION_APPROACH_SIGN:
      if (approach(s, mc, &reason)) open.contract_role(s, -1, 1, 0);
      else open_transfer_refusal_screen(s, mc, reason, 3);
      return SCREEN_REDRAW;
    case ACTION_APPROACH_BUY:
      if (!approach(s, mc, &reason)) open_transfer_refusal_screen(s, mc, reason, 0);
      else if (club_at(s->club)) open.bid(s, -1);
      return SCREEN_REDRAW;
    case ACTION_OFFER_TRIAL:
      if (approach(s, mc, &reason)) open.trial_offer(s);
      else open_transfer_refusal_screen(s, mc, reason, 2);
      return SCREEN_REDRAW;
    case ACTION_APPROACH_LOAN: {
      if (!approach(s, mc, &reason)) {
        open_transfer_refusal_screen(s, mc, reason, 1);
        return SCREEN_REDRAW;
      }
      const STAFF_CONTRACT* k = contract_manager->get_contract(s);
      int first_month = 0, first_year = 0, last_month = 0, last_year = 0;
      transfer_manager->get_loan_period(mc, k ? club_at(k->club) : nullptr, s, &first_month, &first_year, &last_month,
                                        &last_year);
      // Both ends are turned into a running month count so that a change of year compares
      // correctly. From month 11 of 2003 (24047) to month 1 of 2004 (24049) is a valid period; an
      // end in month 9 of 2003 (24045) lies before the start, so the loan is refused.
      if (last_year * 12 + last_month < first_year * 12 + first_month)
        open_transfer_refusal_screen(s, mc, reason, 1);
      else
        open.loan_offer(s);
      return SCREEN_REDRAW;
    }
    case ACTION_SQUAD_IN:
    case ACTION_SQUAD_OUT:
      // The item names the squad and the last argument the direction, 1 in and 0 out.
      open.national_squad(s, item, action == ACTION_SQUAD_IN ? 1 : 0);
      return SCREEN_REDRAW;
    case ACTION_SCOUT:
      open_scout_request(s, m);
      return SCREEN_REDRAW;
    case ACTION_EDIT_NICKNAME:
    case ACTION_SET_NICKNAME:
      open_nickname_dialog(s);
      return SCREEN_REDRAW;
    case ACTION_COACH_REPORT:
      if (const STAFF* coach = report_coach(s, report_club(s))) open.coach_report(s, coach);
      return SCREEN_REDRAW_AGAIN;
    case ACTION_PHYSIO_REPORT:
      // The entry is offered by the manager's club's physios; the report is asked of his
      // present club's, which a B team may lack.
      if (const CLUB* c = club_at(s->club))
        for (std::size_t i = 0; i < sizeof c->physios / sizeof(LINK); ++i)
          if (const STAFF* physio = staff_at(c->physios[i])) {
            open.physio_report(s, physio);
            break;
          }
      return SCREEN_REDRAW_AGAIN;
    default:
      // Reached when person_actions offers an action that has no case here, so a new entry needs a
      // case as well.
      report_failure(kSource, __LINE__);
      return SCREEN_REDRAW_AGAIN;
  }
}

// ---- The vote ----

static AWARD_SHORTLIST* vote_shortlist(const STAFF* s, const STAFF* m, int32_t* award, const AWARD** record) {
  // Finds the shortlist on which this manager can vote for this person. Each link may be missing,
  // and any gap gives null. The two outputs are written only on success, so callers set their own
  // defaults beforehand.
  if (!s || !m || !award_manager || !is_seat_index(m->id)) return nullptr;
  const AWARD_CHOICE* choice = award_manager->get_manager_choice(m, s);
  if (!choice) return nullptr;
  AWARD* a = award_manager->get_award(choice->slot, choice->position);
  // Only a yearly award has a shortlist to vote on; for any other kind the cast gives null and
  // there is no vote.
  auto* year = dynamic_cast<YEAR_AWARD*>(a);
  AWARD_SHORTLIST* list = year ? year->get_shortlist() : nullptr;
  if (!list) return nullptr;
  // Slot and position share one number, the slot in the upper half: slot 2, position 5 gives
  // 131072 + 5 = 131077. The mask keeps the position out of the slot's half.
  if (award) *award = (choice->slot << 16) | (choice->position & 0xFFFF);
  if (record) *record = a;
  return list;
}

int32_t open_vote(const STAFF* s, const STAFF* m) {
  int32_t award = -1;
  AWARD_SHORTLIST* list = vote_shortlist(s, m, &award, nullptr);
  // A rank of -1 means that this manager has not voted yet; after his vote the award counts as
  // closed for him and the answer is -1.
  return list && list->get_candidate_rank(m) == -1 ? award : -1;
}

int open_vote_confirmation(const STAFF* s, const STAFF* m, int32_t award) {
  const AWARD* a = nullptr;
  int32_t now = -1;
  // The award was fixed when the choice was drawn. If another one is now open for this person, or
  // the vote has been cast meanwhile, no question is asked.
  if (!vote_shortlist(s, m, &now, &a) || now != award || open_vote(s, m) != award) return 0;
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  const STAFF_COMP* record = a->record();
  // The colours come from the competition of the award, else from the national team of its nation,
  // else from the World Cup.
  if (const COMP_RECORD* comp = a->comp_record()) {
    comp_colours(comp, &c1, &c2);
  } else if (const NATION* nation = record ? nation_at(record->nation) : nullptr) {
    club_kit_colours(nation_national_team(nation), 1, &c1, &c2);
  } else {
    comp_colours(comp_at(idx::FIFA_WORLD_CUP), &c1, &c2);
  }
  char name[PERSON_NAME_CAPACITY] = "", title[100], caption[100], text[400];
  staff_name(s, name, sizeof name, 1);
  format_text(title, sizeof title, "Vote For Award");
  format_text(caption, sizeof caption, "Please Confirm");
  format_text(text, sizeof text, "Vote for <%s - player> for the <%s - award> award ?", name, record ? record->name : "");
  if (!open_message_screen(title, caption, text, DIALOG_BUTTONS_NO_YES, c1, c2, DIALOG_VOTE)) return 0;
  return 1;
}

// Finds the shortlist again rather than trusting the one behind the question, so a Yes to a vote
// that has gone or changed returns 0 like a No.
int answer_vote(const STAFF* s, const STAFF* m, int32_t award, int answer) {
  if (answer != DIALOG_YES) return 0;
  int32_t now = -1;
  AWARD_SHORTLIST* list = vote_shortlist(s, m, &now, nullptr);
  // One vote a seat: a second Yes (from another machine of the seat) casts nothing.
  if (!list || now != award || list->get_candidate_rank(m) != -1) return 0;
  return list->cast_vote(m, s);
}

// ---- Nickname editor ----

std::string clean_nickname(const char* typed) {
  std::string out;
  // The limit counts kept bytes, so dropped control characters use up none of it: "A", tab, "B"
  // becomes "AB". The unsigned cast below matters where char is signed: byte 0xE9 would read as
  // -23 and be dropped as a control character instead of kept as 233. Null gives an empty string.
  for (const char* c = typed; c && *c && static_cast<int>(out.size()) < NICKNAME_MOST; ++c)
    if (static_cast<unsigned char>(*c) >= 0x20 && *c != 0x7F) out.push_back(*c);
  return out;
}

int open_nickname_dialog(const STAFF* s) {
  if (!s) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const STAFF* m = menubar_owner();
  const char* held = HUMAN_MANAGER::has_nickname(s, m) ? HUMAN_MANAGER::get_nickname(s, m) : nullptr;
  // The starting text passes through the same cleaning as typed text, so it fits the limit of the
  // field.
  const std::string text = clean_nickname(held ? held : common_name_text(s));
  // The person and the buffer are stored only after the screen has opened, so a failed opening
  // leaves neither behind.
  if (!screen_manager.open_screen(draw_nickname_dialog, nickname_dialog_event, 1, free_nickname_dialog)) return 0;
  screen_manager.set_param(0, s->id);
  NICKNAME_BUFFER buffer{};
  std::snprintf(buffer.text, sizeof buffer.text, "%s", text.c_str());
  keep_screen_value(kNicknameBuffer, buffer);
  return 1;
}

namespace {
NICKNAME_BUFFER* nickname_buffer() { return find_screen_value<NICKNAME_BUFFER>(kNicknameBuffer); }
// A missing buffer counts as empty.
bool empty(const NICKNAME_BUFFER* b) { return !b || !b->text[0]; }
const STAFF* nickname_person() { return staff_at(screen_manager.get_param(0)); }
}  // namespace

void free_nickname_dialog() { free_screen_object(kNicknameBuffer); }

void draw_nickname_dialog() {
  const STAFF* s = nickname_person();
  NICKNAME_BUFFER* buffer = nickname_buffer();
  set_random_background();
  draw_menubar(4, 0);
  // The menubar is already drawn at this point, so the screen still has it when the person or the
  // buffer is gone.
  if (!s || !buffer) {
    report_failure(kSource, __LINE__);
    return;
  }
  char name[PERSON_NAME_CAPACITY] = "", text[100];
  staff_name(s, name, sizeof name, 1);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, PIXEL_NAVY, 0, LAYOUT_CENTRED, 7, PIXEL_WHITE, name, 0, 0, 0,
               -1);
  format_text(text, sizeof text, "Player Nickname");
  add_screen_heading(text);
  // The field edits the buffer; what comes back is cleaned before it is used.
  d().add_guio(GUIO_EDIT | GUIO_EDIT_NO_ADVANCE, 150, 310, 740, 370, 0, 0, 34, PIXEL_NAVY, PIXEL_NAVY, LAYOUT_CENTRED,
               4, PIXEL_WHITE, buffer->text, NICKNAME_MOST + 1, NICKNAME_TYPED, 0, -1);
  static const uint8_t kWidths[3] = {2, 1, 1};
  const int16_t row = d().add_area(100, 555, 790, 590, 3, kWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  // With no text, Cancel is the only button that works: Remove and Ok are drawn as grey labels
  // with action 0.
  const bool none = empty(buffer);
  // ldb-templates
  static constexpr const char* kButtons[3] = {"Cancel", "Remove", "Ok"};
  static constexpr int32_t kActions[3] = {NICKNAME_CANCEL, NICKNAME_REMOVE, NICKNAME_OK};
  for (int c = 0; c < 3; ++c) {
    format_text(text, sizeof text, kButtons[c]);
    const bool on = c == 0 || !none;
    d().add_guio(on ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, c, 0, kBox, PIXEL_GREY, 0,
                 on ? LAYOUT_CENTRED : LAYOUT_GREYED, 3, PIXEL_WHITE, text, 0, on ? kActions[c] : 0, 0, row);
  }
}

int nickname_dialog_event(int widget) {
  DISPLAY& disp = d();
  const bool used = disp.valid_guio(widget);
  // A widget with a value of its own decides; one without, or an invalid widget, falls back to the
  // pending action.
  const int32_t action = used && disp.guio_value(widget) ? disp.guio_value(widget) : screen_manager.pending_action;
  NICKNAME_BUFFER* buffer = nickname_buffer();
  const STAFF* s = nickname_person();
  const STAFF* m = menubar_owner();
  // The field's text, whatever machine typed it, is cut and cleaned here.
  std::string typed;
  if (buffer) {
    // The buffer is the fallback when no edit field is found on the display. Reading the field
    // before the switch means that each action works on the same cleaned text.
    const char* from = buffer->text;
    for (int i = 0; i < disp.guio_count; ++i)
      if (disp.guios[i].action == NICKNAME_TYPED && (disp.guios[i].kind & GUIO_EDIT)) from = disp.guios[i].text;
    typed = clean_nickname(from);
    std::snprintf(buffer->text, sizeof buffer->text, "%s", typed.c_str());
  }
  switch (action) {
    case NICKNAME_TYPED:
      // The redraw turns Remove and Ok on or off to suit the new text.
      return SCREEN_REDRAW_AGAIN;
    case NICKNAME_REMOVE:
      // With an empty field nothing is cleared and the dialog just closes.
      if (!typed.empty() && s && m && human_manager) human_manager->clear_nickname(s, m);
      free_nickname_dialog();
      return SCREEN_CLOSE_STACKED;
    case NICKNAME_CANCEL:
      free_nickname_dialog();
      return SCREEN_CLOSE_STACKED;
    case NICKNAME_OK:
      // Ok does not accept an empty name: the dialog stays open, and removing a nickname is left
      // to Remove or to typing the common name.
      if (typed.empty() || !s || !m || !human_manager) return SCREEN_REDRAW_AGAIN;
      if (common_name_text(s)[0] && typed == common_name_text(s)) {
        // His common name typed back: he is shown by it again.
        human_manager->clear_nickname(s, m);
      } else if (HUMAN_MANAGER::has_nickname(s, m)) {
        human_manager->rename_nickname(s, typed.c_str(), m);
      } else {
        human_manager->set_nickname(s, typed.c_str(), m);
      }
      free_nickname_dialog();
      return SCREEN_CLOSE_STACKED;
    default:
      return menubar_handles(widget);
  }
}

// ---- Scout request ----

int scout_answer(int answer, std::string* caption, std::string* text) {
  // Turns a scout status into either a question or a refusal. A kind of 0 or 1 picks the question
  // and leaves both texts empty; -1 means there is nothing to ask and fills in caption and text
  // for a message.
  char c[100] = "", t[300] = "";
  int kind = -1;
  if (answer == 0 || answer == 1) {
    // The numbers cross over: answer 0 becomes kind 1, scouts can go now, and answer 1 becomes
    // kind 0, he is watched once they are free.
    kind = answer == 0 ? 1 : 0;
  } else if (answer == 3) {
    format_text(c, sizeof c, "Already scouted");
    format_text(t, sizeof t, "You are already scouting this player.");
  } else if (answer == 4) {
    format_text(c, sizeof c, "Cannot have player scouted");
    format_text(t, sizeof t, "Your club does not have the resources available at present to have this player assessed.");
  } else {
    // Any other answer ends up here, so an unknown status reads as having no scouts.
    format_text(c, sizeof c, "Cannot have player scouted");
    format_text(t, sizeof t, "There are currently no scouts available to assess this player.");
  }
  if (caption) *caption = c;
  if (text) *text = t;
  return kind;
}

int open_scout_request(const STAFF* s, const STAFF* m) {
  if (!s || !m || !scout_manager) return 0;
  const CLUB* mc = club_of(m);
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  if (mc) club_kit_colours(mc, 1, &c1, &c2);
  const int answer = scout_manager->scout_request_status(s, mc);
  std::string caption, text;
  const int kind = scout_answer(answer, &caption, &text);
  // Stays 0 when only a message is shown; 1 means that the question itself is open.
  int opened = 0;
  if (kind >= 0) {
    if (screen_manager.open_screen(draw_scout_request_dialog, scout_request_dialog_event, 1)) {
      screen_manager.set_param(0, s->id);
      screen_manager.set_param(1, kind);
      opened = 1;
    }
  } else {
    person_message(s, caption.c_str(), text.c_str(), c1, c2, DIALOG_SCOUT);
  }
  // Whatever the answer, he goes on the shortlist.
  scout_manager->add_to_shortlist(s, m);
  return opened;
}

void draw_scout_request_dialog() {
  const STAFF* s = staff_at(screen_manager.get_param(0));
  const STAFF* m = menubar_owner();
  if (!s || !m) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  if (!set_staff_background(s, 0, 0)) set_random_background();
  // A manager with no club is shown in the colours of his national team.
  const CLUB* team = club_of(m) ? club_of(m) : national_team_of(m);
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  if (team) club_kit_colours(team, 1, &c1, &c2);
  char name[PERSON_NAME_CAPACITY] = "", own[PERSON_NAME_CAPACITY] = "", text[400];
  staff_name(m, own, sizeof own, 1);
  staff_name(s, name, sizeof name, 1);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, c2, 0, LAYOUT_CENTRED, 7, c1, own, 0, 0, 0, -1);
  add_screen_heading(name);
  // Parameter 1 holds the kind from scout_answer, set when the dialog was opened.
  if (screen_manager.get_param(1) == 1)
    format_text(text, sizeof text, "Have <%s - Player Name(e.g.Neil Ormsby)> assessed by your scouts ?", name);
  else
    format_text(text, sizeof text,
                "Have <%s - Player Name(e.g.Neil Ormsby)> watched when your scouts become available ?", name);
  // Guards the division below against a height of zero. The box is 405 high (545 - 140), so a line
  // height of 20 gives 20 lines.
  const int line = get_font_height(3) > 0 ? get_font_height(3) : 1;
  add_text_box(110, 140, 780, 545, 2, 0, 405 / line, 3, PIXEL_WHITE, text, name, LINK_PERSON, s->id, nullptr);
  draw_menubar(4, 0);
  static const uint8_t kWidths[2] = {1, 1};
  const int16_t row = d().add_area(100, 555, 790, 590, 2, kWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "No");
  add_dialog_button(row, 0, text, SCOUT_NO);
  format_text(text, sizeof text, "Yes");
  add_dialog_button(row, 1, text, SCOUT_YES);
}

int scout_request_dialog_event(int widget) {
  DISPLAY& disp = d();
  const bool used = disp.valid_guio(widget);
  const int32_t action = used && disp.guio_value(widget) ? disp.guio_value(widget) : screen_manager.pending_action;
  // No drops only the scouting request; the man was put on the shortlist when the dialog opened
  // and stays there.
  if (action == SCOUT_NO) return SCREEN_CLOSE_STACKED;
  if (action != SCOUT_YES) return menubar_handles(widget);
  const STAFF* s = staff_at(screen_manager.get_param(0));
  const STAFF* m = menubar_owner();
  // The request is filed for the manager's club. If the person or the manager can no longer be
  // found, the dialog closes without filing one.
  if (s && m && scout_manager) scout_manager->add_scout_request(s, club_of(m));
  return SCREEN_CLOSE_STACKED;
}
