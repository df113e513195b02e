// The person screen's Transfer view: his names, availability, value, second nationality
// and languages, the offers the viewing manager may know of, the clubs interested in him
// and what he says of his future.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/name_record.h"
#include "database/nationality.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "people/familiarity.h"
#include "people/human_manager.h"
#include "people/player_regen.h"
#include "people/scout_manager.h"
#include "game/menubar.h"
#include "platform/failure.h"
#include "screens/screen_objects.h"
#include "state/game_globals.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/staff_screens.h"
#include "search/shortlist_manager.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {

// Builds the transfer view as one list of text rows, then draws it in a two-column area that
// scrolls. draw_transfer_panel adds the rows in display order; offer_rows must run before the
// future statements, because it settles whether an agreed move was shown and copies that offer out
// for them. The offers are kept with the screen as pairs of id and serial, and person_offer checks
// a pair again on use, so no offer pointer is held between draws. What is revealed depends on the
// clubs the viewer runs and on his shortlist.
constexpr int kLeft = 110, kRight = 780;
constexpr int kCellFont = 2, kBoxFont = 3, kCentred = 12, kLeftLayout = 1;
constexpr int kTextSize = 300;
// An amount's code goes both to the conversion into display money and to format_cash; change the
// two together.
constexpr int kValueCash = 6, kOfferCash = 5;
constexpr int kLastLanguage = 63;
// Lowest familiarity for each language row: 8 to 10 is fluent and 4 to 7 is basic. A language
// under 4 is not listed.
constexpr int kFluent = 8, kBasic = 4;

// ldb-templates
const char* const kLabels[] = {"  Full Name",
                               "  Availability",
                               "  Value",
                               "  Second Nationality",
                               "  Fluent Languages",
                               "  Basic Languages",
                               "  Offers",
                               "  Interested<%s - COMMENT - clubs interested>",
                               "  Future"};
// Indexes into kLabels, so the two must keep the same order.
enum LABEL { FULL_NAME, AVAILABILITY, VALUE, SECOND_NATIONALITY, FLUENT, BASIC, OFFERS, INTERESTED, FUTURE };

DISPLAY& d() { return screen_manager.served_display(); }
int line_height(int font) { return get_font_height(font) > 0 ? get_font_height(font) : 1; }

// A zero action draws the value as a plain label and any other makes it clickable. The item
// travels with the action, such as the id of the club or offer it concerns.
struct ROW {
  std::string label;  // empty: a continuation line
  std::string value;
  int32_t action = 0, item = 0;
};

// The row takes its own copy of both strings, which lets callers reuse one buffer for row after
// row. The label is a template and is formatted here; the value is stored unchanged and must
// already be final text. A null label makes a continuation line.
void add(std::vector<ROW>& rows, const char* label, const char* value, int32_t action = 0, int32_t item = 0) {
  char text[kTextSize] = "";
  if (label) format_text(text, sizeof text, label, "");
  rows.push_back({text, value, action, item});
}

}  // namespace

namespace {

// The offers for him open on the screen, kept with their serials so that a click names
// only an offer the screen drew.
std::vector<PERSON_OFFER_REF>& screen_offers(const STAFF* s) {
  // Once kept, the list is returned as it stands: an offer made later does not join it while the
  // kept value lasts, and one that has ended is filtered out by person_offer.
  if (std::vector<PERSON_OFFER_REF>* kept = find_screen_value<std::vector<PERSON_OFFER_REF>>(PERSON_SLOT_OFFERS))
    return *kept;
  std::vector<PERSON_OFFER_REF> refs;
  if (transfer_manager)
    for (const int32_t id : transfer_manager->get_staff_offers(s))
      if (const TRANSFER_OFFER* o = transfer_manager->get_offer(id)) refs.push_back({id, o->serial});
  // Kept even when it is empty, which spares the next draw another search. The reference returned
  // is to the kept copy, not to the local vector.
  return *keep_screen_value(PERSON_SLOT_OFFERS, std::move(refs));
}

const CLUB* contract_club(const STAFF* s) {
  const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(s) : nullptr;
  return c ? club_at(c->club) : nullptr;
}

bool shortlisted_by(const STAFF* s, const STAFF* viewer) {
  return viewer && scout_manager && scout_manager->is_on_shortlist(s, viewer);
}

// The offers row; true when it showed his agreed transfer, which goes to agreed.
bool offer_rows(const STAFF* s, const STAFF_CONTRACT* contract, const STAFF* viewer, const CLUB* viewer_club,
                std::vector<ROW>& rows, TRANSFER_OFFER* agreed) {
  char value[kTextSize + 8];
  const CLUB* contracted = contract ? club_at(contract->club) : nullptr;
  const bool runs_his_club = contracted && is_club_of_screen_manager(contracted, 0, 1);
  const bool shortlisted = shortlisted_by(s, viewer);
  std::vector<const TRANSFER_OFFER*> visible;
  for (const PERSON_OFFER_REF& ref : screen_offers(s)) {
    // A reference gives null when its offer has finished or its id no longer carries the same
    // serial; such entries are passed over.
    const TRANSFER_OFFER* o = person_offer(s, ref);
    if (o && person_offer_visible(s, o)) visible.push_back(o);
  }
  const CONTRACT_OFFER* trial =
      contract_manager && viewer_club ? contract_manager->has_offer_from(s, viewer_club) : nullptr;
  // Of the contract offers from the viewer's club, a trial is the one kind shown in this list.
  if (trial && contract_type(trial->terms) != CONTRACT_TRIAL) trial = nullptr;
  AGREED_TRANSFER record{};
  // The agreed record counts only if its offer can still be looked up, since the line below takes
  // the person and the buying club from that offer.
  const bool has_agreed = transfer_manager && transfer_manager->get_agreed_transfer(s, &record) &&
                          transfer_manager->get_offer(record.offer);
  if (has_agreed) *agreed = *transfer_manager->get_offer(record.offer);
  if (visible.empty() && !trial && !has_agreed) {
    format_text(value, sizeof value, "  None<%s - COMMENT - no bids>", "");
    add(rows, kLabels[OFFERS], value);
    return false;
  }
  const std::size_t first = rows.size();
  // Compares the row count with the one at the start, so whichever branch writes first gets the
  // label and later lines become continuations.
  auto line = [&](const char* text, int32_t action, int32_t item) {
    add(rows, rows.size() == first ? kLabels[OFFERS] : nullptr, text, action, item);
  };
  bool shown = false;
  if (has_agreed) {
    const STAFF* mover = staff_at(agreed->person);
    // An offer for him sends him to the buying club. An agreed offer that names someone else means
    // he moves the other way in that deal, to the club of the person it names.
    const CLUB* to = agreed->person == s->id ? club_at(agreed->buying_club) : club_of(mover);
    if (!to) {
      // With no destination the failure is reported and no line is added. The result stays false,
      // and unless there is a trial offer the row ends up as "None".
      report_failure("person_transfer", __LINE__);
    } else {
      char date[DATE_TEXT_SIZE] = "";
      record.date.format_long_date_year(date, sizeof date, TIME_NONE);
      format_text(value, sizeof value, "  {}<%s - Club Name(e.g.Chelsea)>{} - transfer arranged for {}<%s - Date(e.g.10th November 1998)>.",
                  to->short_name_class, to->short_name_class, 100, to->short_name, date);
      line(value, LINK_CLUB, to->id);
      shown = true;
    }
  } else {
    // Bids are listed when no transfer is agreed; an agreed one takes the place of them all.
    for (const TRANSFER_OFFER* o : visible) {
      const CLUB* bidder = club_at(o->buying_club);
      if (!bidder) continue;
      const int cls = bidder->short_name_class;
      const bool own_bid = is_club_of_screen_manager(bidder, 0, 1);
      // True when the shortlist is the viewer's one ground for seeing the bid: he runs neither
      // club and it is not public. The line then names the bidder and withholds the terms.
      const bool only_shortlist = !runs_his_club && !own_bid && !o->public_bid && shortlisted;
      // His own club's manager comes first, then the bidder's, and anyone else gets a link to the
      // bidding club. The item has to follow the action: a club id for a link, an offer id
      // otherwise.
      int32_t action = runs_his_club ? PERSON_OFFER_RECEIVED : own_bid ? PERSON_OWN_BID : LINK_CLUB;
      int32_t item = action == LINK_CLUB ? bidder->id : o->id;
      if (only_shortlist) {
        format_text(value, sizeof value, "  {}<%s - Club(e.g.Arsenal)>{}", cls, cls, bidder->short_name);
      } else {
        // Cash and exchange players settle the wording before the loan flag is looked at. Cash
        // with a player in exchange gives the amount and "part-exchange"; a loan is named as such
        // when there is neither.
        const int64_t total = o->get_total_value(1, 0, 0, 0);
        const bool exchange = !o->exchange_players.empty();
        char money[64] = "";
        format_cash(money, sizeof money, display_money_64(total, kOfferCash), kOfferCash);
        if (total && exchange)
          format_text(value, sizeof value, "  {}<%s - Club(e.g.Arsenal)>{} - <%s - Cash(e.g.\xA3" "10M)> part-exchange", cls,
                      cls, bidder->short_name, money);
        else if (total)
          format_text(value, sizeof value, "  {}<%s - Club(e.g.Arsenal)>{} - <%s - Cash(e.g.\xA3" "10M)>", cls, cls,
                      bidder->short_name, money);
        else if (exchange)
          format_text(value, sizeof value, "  {}<%s - Club(e.g.Arsenal)>{} - part-exchange", cls, cls,
                      bidder->short_name);
        else if (o->loan)
          format_text(value, sizeof value, "  {}<%s - Club(e.g.Arsenal)>{} - loan offer", cls, cls, bidder->short_name);
        else
          format_text(value, sizeof value, "  {}<%s - Club(e.g.Arsenal)>{} - free transfer", cls, cls,
                      bidder->short_name);
        // With neither cash nor exchange players the line links to the bidding club, replacing any
        // offer action chosen above.
        if (!total && !exchange) {
          action = LINK_CLUB;
          item = bidder->id;
        }
      }
      line(value, action, item);
    }
  }
  // The viewer's club can't be null here, as the trial was looked up only with a club in hand.
  // This line follows an agreed move as well as a list of bids.
  if (trial) {
    const int cls = viewer_club->short_name_class;
    format_text(value, sizeof value, "  {}<%s - Club(e.g.Arsenal)>{} - trial offer", cls, cls, viewer_club->short_name);
    line(value, LINK_CLUB, viewer_club->id);
  }
  // Reached without a line when the clubs concerned could not be found. It keeps the Offers label
  // on the screen in that case too.
  if (rows.size() == first) {
    format_text(value, sizeof value, "  None<%s - COMMENT - no offers>", "");
    add(rows, kLabels[OFFERS], value);
  }
  return shown;
}

// What his last move still owes on conditions.
void fee_rows(const STAFF* s, std::vector<ROW>& rows) {
  if (!transfer_manager) return;
  const SELL_ON_FEE* sell_on = transfer_manager->find_sell_on(s);
  const APPEARANCE_MONEY* league = transfer_manager->find_league_appearance_money(s);
  const APPEARANCE_MONEY* caps = transfer_manager->find_international_appearance_money(s);
  if (!sell_on && !league && !caps) return;
  const std::size_t first = rows.size();
  char value[kTextSize + 8], money[64];
  // Captures value by reference, so the text must be written before each call.
  auto line = [&]() { add(rows, rows.size() == first ? "  Potential Fees" : nullptr, value); };
  if (sell_on) {
    format_text(value, sizeof value, "  <%d - Percentage(e.g.25)>%% of next transfer fee", sell_on->percent);
    line();
  }
  // ldb-templates
  static const char* const kFirst[2] = {"  <%s - Cash(e.g.\xA3" "1,000,000)> after first league appearance",
                                        "  <%s - Cash(e.g.\xA3" "1,000,000)> after first international cap"};
  // ldb-templates
  static const char* const kAfter[2] = {
      "  <%s - Cash(e.g.\xA3" "1,000,000)> after <%d - Number(e.g.20)> league appearances (<%d - Number 2(e.g.10)> so far)",
      "  <%s - Cash(e.g.\xA3" "1,000,000)> after <%d - Number(e.g.20)> international caps (<%d - Number 2(e.g.10)> so "
      "far)"};
  const APPEARANCE_MONEY* records[2] = {league, caps};
  // Position ties the tables together: index 0 is league appearances with kind 2, index 1 is
  // international caps with kind 4. A new kind needs an entry in the records and both wordings as
  // well.
  const int kinds[2] = {2, 4};
  for (int k = 0; k < 2; ++k) {
    const APPEARANCE_MONEY* r = records[k];
    if (!r) continue;
    format_cash(money, sizeof money, display_money_64(r->amount, kValueCash), kValueCash);
    // A target of 1 is worded as the first appearance or cap. Otherwise target and progress are
    // both given: 20 needed with 10 played reads "after 20 league appearances (10 so far)".
    if (r->appearances == 1)
      format_text(value, sizeof value, kFirst[k], money);
    else
      format_text(value, sizeof value, kAfter[k], money, r->appearances,
                  transfer_manager->get_caps_or_apps_since_move(s, kinds[k]));
    line();
  }
}

}  // namespace

// Matching the serial guards against an id that has come to name a different offer; the person and
// the finished state are checked too. Callers must be ready for null.
const TRANSFER_OFFER* person_offer(const STAFF* s, const PERSON_OFFER_REF& ref) {
  const TRANSFER_OFFER* o = transfer_manager ? transfer_manager->get_offer(ref.id) : nullptr;
  if (!o || !s || o->serial != ref.serial || o->person != s->id || TRANSFER_MANAGER::is_offer_finished(o)) return nullptr;
  return o;
}

// Any one of four grounds is enough: the viewer runs the club holding the contract, he runs the
// bidding club, the bid is public, or he has the person shortlisted. The offer must not be null,
// so offer_rows passes it through person_offer first.
bool person_offer_visible(const STAFF* s, const TRANSFER_OFFER* o) {
  const CLUB* contracted = contract_club(s);
  const CLUB* bidder = club_at(o->buying_club);
  return (contracted && is_club_of_screen_manager(contracted, 0, 1)) || (bidder && is_club_of_screen_manager(bidder, 0, 1)) ||
         o->public_bid || shortlisted_by(s, menubar_owner());
}

// Gives null until a draw has built the list and does not build it itself, so a caller can't be
// handed offers that were gathered after the drawing.
const std::vector<PERSON_OFFER_REF>* person_screen_offers() {
  return find_screen_value<std::vector<PERSON_OFFER_REF>>(PERSON_SLOT_OFFERS);
}

// Both bounds are inclusive. The caller must pass ranges that don't overlap, such as 8 to 10 and 4
// to 7, or a language would appear in two rows. The result is empty when nothing falls in the
// range.
std::string language_list(const STAFF* s, int least, int most) {
  std::vector<int> codes;
  for (int c = 1; c <= kLastLanguage; ++c) {
    const int command = person_club_familiarity(s, nullptr, c, 1);
    if (command >= least && command <= most && language_name(c)) codes.push_back(c);
  }
  char text[kTextSize] = "";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // The list so far is both input and output of the next step, so it is copied out before the
    // buffer is rewritten. Languages A, B and C grow as "A", then "A, B", then "A, B and C".
    char so_far[kTextSize];
    std::snprintf(so_far, sizeof so_far, "%s", text);
    if (i == 0) std::snprintf(text, sizeof text, "  %s", language_name(codes[i]));
    else if (i + 1 < codes.size())
      format_text(text, sizeof text, "<%s - languages>, <%s - language>", so_far, language_name(codes[i]));
    else
      format_text(text, sizeof text, "<%s - languages> and <%s - language>", so_far, language_name(codes[i]));
  }
  return text;
}

// The order gives the third test its meaning: it is reached once listing by the club has been
// ruled out, so a yes there is read as his own request. Someone listed by the club and also for
// loan shows the first.
const char* availability_template(const STAFF* s) {
  // ldb-templates
  static const char* const kAvailability[4] = {"  Transfer listed by club", "  Listed for loan",
                                               "  Transfer listed by request",
                                               "  Unknown<%s - COMMENT - unknown availabilty>"};
  const CLUB* club = club_of(s);
  if (is_transfer_listed_by_club(s, club)) return kAvailability[0];
  if (is_listed_for_loan(s, club)) return kAvailability[1];
  if (is_transfer_listed(s, club)) return kAvailability[2];
  return kAvailability[3];
}

void draw_transfer_panel(int top, int bottom) {
  const STAFF* s = staff_at(screen_manager.get_param(PERSON_SLOT_PERSON));
  if (!s) return;
  // Anyone whose record is not loaded is turned away along with the three roles, so the rows below
  // are built for loaded people.
  if (is_chairman(s) || is_managing_director(s) || is_human_record(s) || !is_loaded_person(s)) {
    char text[kTextSize];
    format_text(text, sizeof text, "There is no transfer information available.");
    const int rows = std::max((bottom - top) / line_height(kBoxFont), 1);
    add_text_box(kLeft, top, kRight, bottom, 2, 0, rows, kBoxFont, PIXEL_WHITE, text, nullptr);
    return;
  }
  std::vector<ROW> rows;
  char value[kTextSize + 8];
  const NAME_RECORD* common = common_name_of(s);
  // The full name gets a row when he has a common name or a nickname; for others it is left out.
  if ((common && common->text[0]) || HUMAN_MANAGER::has_nickname(s)) {
    char name[PERSON_NAME_CAPACITY + 50] = "";
    staff_name(s, name, sizeof name, 7);
    std::snprintf(value, sizeof value, "  %s", name);
    add(rows, kLabels[FULL_NAME], value);
  }
  format_text(value, sizeof value, availability_template(s), "");
  add(rows, kLabels[AVAILABILITY], value);

  STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(s) : nullptr;
  // A player with no contract at all still gets a value. Those left out are non-players and anyone
  // on a trial contract.
  if (is_player(s) && !(contract && contract_type(*contract) == CONTRACT_TRIAL)) {
    char money[64] = "";
    format_cash(money, sizeof money, CASH(s->value).display_value(kValueCash), kValueCash);
    std::snprintf(value, sizeof value, "  %s", money);
    const CLUB* own = club_of(s);
    const CLUB* contracted = contract ? club_at(contract->club) : nullptr;
    // Either club will do, as the one he is with and the one holding his contract can differ. The
    // value is clickable for a manager of one of them.
    const bool managed = (own && is_club_of_screen_manager(own, 0, 1)) ||
                         (contracted && is_club_of_screen_manager(contracted, 0, 1));
    add(rows, kLabels[VALUE], value, managed ? PERSON_TRANSFER_STATUS : 0);
  }

  const NATION* first = nation_at(s->nationality);
  const NATION* second = nation_at(s->second_nationality);
  // A second nationality equal to the first adds no row. The link is made only when that nation
  // has a national team.
  if (second && second != first) {
    char word[NATIONALITY_WORD_MIN + 50] = "";
    nationality_word(second, word, sizeof word, 0);
    std::snprintf(value, sizeof value, "  %s", word);
    const CLUB* team = nation_national_team(second);
    add(rows, kLabels[SECOND_NATIONALITY], value, team ? LINK_CLUB : 0, team ? team->id : 0);
  }

  const std::string fluent = language_list(s, kFluent, 10);
  if (fluent.empty()) format_text(value, sizeof value, "  None<%s - COMMENT - no languages>", "");
  // The fluent row is always present and reads "None" when no language reaches 8, whereas the
  // basic row is added only when it has something to show.
  add(rows, kLabels[FLUENT], fluent.empty() ? value : fluent.c_str());
  const std::string basic = language_list(s, kBasic, kFluent - 1);
  if (!basic.empty()) add(rows, kLabels[BASIC], basic.c_str());

  const STAFF* viewer = menubar_owner();
  const CLUB* viewer_club = club_of(viewer);
  TRANSFER_OFFER agreed{};
  const bool shown = offer_rows(s, contract, viewer, viewer_club, rows, &agreed);

  LLIST clubs;
  clubs.init();
  if (transfer_manager) transfer_manager->get_shortlist_manager()->get_interested_clubs(s, &clubs, 1, 1, 0);
  int interested = 0;
  for (LLIST_NODE* n = clubs.first; n; n = n->next) {
    // The second of a node's two 32-bit numbers is read as the club, so a node without data or
    // shorter than 8 bytes is skipped before the read.
    if (!n->data || n->length < static_cast<int16_t>(2 * sizeof(int32_t))) continue;
    const CLUB* club = club_at(static_cast<const int32_t*>(n->data)[1]);
    if (!club) continue;
    std::snprintf(value, sizeof value, "  %s", club->short_name);
    // The counter rises as the label is chosen: the first club found gets it and the rest continue
    // beneath. Skipped nodes do not count.
    add(rows, interested++ ? nullptr : kLabels[INTERESTED], value, LINK_CLUB, club->id);
  }
  // The rows hold their own copies of the club names, so the nodes can be released here.
  clubs.free_nodes();
  if (!interested) {
    format_text(value, sizeof value, "  None<%s - COMMENT - no clubs interested>", "");
    add(rows, kLabels[INTERESTED], value);
  }

  // The agreed offer is passed on only if its line was shown; one whose destination could not be
  // found is handled here as no agreed move.
  const std::vector<FUTURE_STATEMENT> future = future_statements(future_facts(s, shown, shown ? &agreed : nullptr));
  for (std::size_t i = 0; i < future.size(); ++i)
    add(rows, i ? nullptr : kLabels[FUTURE], future[i].text.c_str(), future[i].action, future[i].item);
  fee_rows(s, rows);

  // The area shows the rows that fit; the rows past them scroll.
  const int visible = std::min(std::max((bottom - top) / line_height(kCellFont), 1), AREA_MAX_CELLS);
  // At least a full area is drawn: 6 rows where 20 fit are followed by 14 blank ones, while 26
  // rows are all added and the last 6 are reached by scrolling.
  const int count = std::max(visible, static_cast<int>(rows.size()));
  static const uint8_t kWidths[2] = {2, 7};
  const int16_t area = d().add_area(kLeft, top, kRight, bottom, 2, kWidths, visible, nullptr, 1, 0, -1);
  for (int r = 0; r < count; ++r) {
    if (r >= static_cast<int>(rows.size())) {
      for (int c = 0; c < 2; ++c)
        d().add_guio(GUIO_LABEL, 0, 0, 0, 0, c, r, 2, 0, 0, kCentred, kCellFont, PIXEL_WHITE, "", 0, 0, 0, area);
      continue;
    }
    const ROW& row = rows[static_cast<std::size_t>(r)];
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, r, 2, 0, 0, kLeftLayout, kCellFont, PIXEL_WHITE, row.label.c_str(), 0, 0, 0,
                 area);
    d().add_guio(row.action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, r, 2, 0, 0, kLeftLayout, kCellFont,
                 PIXEL_YELLOW, row.value.c_str(), 0, row.action, row.item, area);
  }
  // The scroll position comes from a screen slot and is applied once all the rows are in the area.
  // The area's number changes hands through a slot as well, since it is known only after add_area.
  screen_set_area_scroll(area, screen_manager.get_param(PERSON_SLOT_TRANSFER_FIRST_ROW));
  screen_manager.set_param(PERSON_SLOT_TRANSFER_AREA, area);
}
