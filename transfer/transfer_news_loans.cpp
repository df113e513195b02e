// The news of loans (an offer, the player's yes, a cancelled move, the owner's wish to talk),
// of work permits (a deal waiting on them, one granted, one refused, one renewed or lost, a
// contract that cannot be extended) and of release clauses that came into force.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/database.h"
#include "database/nationality_words.h"
#include "database/staff_contract.h"
#include "news/news.h"
#include "news/press_names.h"
#include "people/player_regen.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_news.h"

using market_people::owning_club;
namespace loan_news {
using namespace transfer_news;
// The source name handed to report_failure together with the line number when a post has to be
// given up.
constexpr const char* kSource = "transfer_news_loans";
// Ids that tie a poster to its text. A poster puts numbers into slots of a NEWS_ITEM, and the
// matching *_news_text method reads the same slots when the item is shown, so a slot may only be
// moved in both at once. The slots mean different things under different ids: slot 8 is a wage in
// a loan offer, a day of the year in an accepted loan and a person in a permit delay.
constexpr int32_t kLoanOfferNews = 4021, kLoanAcceptedNews = 4022, kLoanCancelledNews = 4023, kPermitDelayNews = 4025,
                  kConditionalPermitNews = 4026, kPermitRefusedNews = 4027, kReleaseClauseNews = 4031,
                  kLoanNegotiationNews = 4032, kExtensionRefusedNews = 3020;
constexpr int kClubsHeard = 30, kMostInterested = 20;

// Gives null both for a null person and while there is no contract manager, so callers can pass a
// lookup's result straight in but must test what comes back.
const STAFF_CONTRACT* contract_of(const STAFF* person) {
  return contract_manager && person ? contract_manager->get_contract(person) : nullptr;
}
// A nationality word of the club's nation in the form the permit texts use.
std::string permit_nationality(const CLUB* club) {
  // Starts as an empty string, so that if nothing is written the result is empty rather than stray
  // bytes. The text is copied into the returned std::string, which outlives this buffer.
  char word[NATIONALITY_WORD_MIN] = "";
  nationality_word(nation_of(club), word, sizeof word, 8);
  return word;
}
}  // namespace loan_news

// ---- 4021: a club offers to loan a player ----

void TRANSFER_MANAGER::post_loan_offer_news(const TRANSFER_OFFER* o, const STAFF_CONTRACT* loan) {
  using namespace loan_news;
  if (!o) return;
  const STAFF* person = staff_at(o->person);
  const STAFF_CONTRACT* current = contract_of(person);
  // The present contract supplies the wage in slot 12, against which the text weighs the loan
  // wage. Without it the item could not be worded, so the post is dropped and reported.
  if (!current) {
    report_failure(kSource, __LINE__);
    return;
  }
  std::vector<const CLUB*> clubs;
  // A false result means there is nobody to tell, and the post ends before an item is built.
  if (!collect_news_clubs(o, 0x2E, &clubs, kClubsHeard)) return;
  // The caller may leave the loan contract out; it is then looked up from the player and the
  // borrowing club. If that finds nothing, slots 8, 10 and 11 are simply not written.
  if (!loan) loan = find_loan_contract(person, club_at(o->buying_club));
  NEWS_ITEM item = deal_item(kLoanOfferNews, *o);
  // Id and serial travel together so that the offer can be recognised again later, when its table
  // slot may hold another one. Slot 9 keeps the state as it stood at posting.
  item.set_param(6, o->id);
  item.set_param(7, o->serial);
  item.set_param(9, o->state);
  if (loan) {
    item.set_param(8, loan->wage);
    // Item slots hold plain integers, so the end date is split into day of year and year;
    // date_text joins the two again in the body.
    item.set_param(10, DATE(loan->end).get_day_of_year());
    item.set_param(11, DATE(loan->end).get_year());
  }
  item.set_param(12, current->wage);
  deliver(&item, clubs);
}

// Part 0 asks for the headline and any other part for the body. The body is put together from up
// to three pieces: the offer itself, the wage terms and the owner's answer.
int TRANSFER_MANAGER::loan_offer_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  using namespace loan_news;
  // The names come back in the order of the clubs: l belongs to the club in slot 4, which wants
  // the player, and c to the club in slot 5, which owns him.
  const auto [p, loan_club, own, l, c] = read_deal(*item, 0, 4, 5);
  // Worked out each time the text is built, for the headline too, so one item can gain an answer
  // paragraph after it was posted.
  const int32_t state = answered_state(this, *item, 6, 9);
  text->clear();
  if (part == 0) {
    set_paragraphs(text, {fill_words("{}<%s - Club name>{} loan offer for <%s - Player Name>", {words_of(l), {p.short_name}})});
    link_club(text, loan_club, l);
    link_person(text, p, p.short_name);
    return 1;
  }
  // The owner's manager is not told his own club's name in the first sentence, and he alone is
  // shown the wage terms.
  const bool his = reader_runs(own);
  const std::string date = date_text(item->get_param(10), item->get_param(11));
  const std::string first =
      his ? fill_words("{}<%s - Club name>{} have made an offer to loan <%s - Player name> until {}<%s - Date>.",
                 {words_of(l), {p.full}, {date}})
          : fill_words("{}<%s - Club name>{} have made an offer to loan {}<%s - Club name 2>{s} <%s - Player name> until "
                 "{}<%s - Date>.",
                 {words_of(l), words_of(c), {p.full}, {date}});
  std::string wages;
  // Only a positive wage is spoken of. With 8000 in slot 12, a loan wage of 8000 reads as taking
  // over the wages, while 3000 reads as paying 3000 towards them.
  if (const int32_t wage = item->get_param(8); his && wage > 0) {
    if (wage == item->get_param(12)) {
      wages = fill_words("\n\nThey will take over this player's wages for that period.", {});
    } else {
      // An otherwise zeroed contract that exists only to carry the wage, because format_wage is a
      // member and prints the wage of its own contract.
      STAFF_CONTRACT paid{};
      paid.wage = wage;
      char weekly[200] = "";
      paid.format_wage(weekly, sizeof weekly, 1, 0);
      wages = fill_words("\n\nThey will pay <%s - Cash> towards the player's wages for that period.", {{weekly}});
    }
  }
  // Stays empty while there is no answer to report. The wage and answer pieces bring their own
  // leading blank line, so an empty piece leaves no gap in the wording.
  std::string answer;
  // Talks and an agreed loan both count as acceptance, since either state means that the owner has
  // said yes. A state outside these four adds nothing.
  if (state == TRANSFER_STATE_NEGOTIATING)
    answer = fill_words("\n\n{}<%s - Club Name>{} have decided to negotiate the offer.", {words_of(long_club_name(own))});
  else if (state == TRANSFER_STATE_REJECTED)
    answer = fill_words("\n\n{}<%s - Club Name>{} have rejected the offer.", {words_of(c)});
  else if (state == TRANSFER_STATE_TALKS || state == TRANSFER_STATE_AGREED_LOAN)
    answer = fill_words("\n\n{}<%s - Club Name>{} have accepted the offer.", {words_of(c)});
  set_paragraphs(text, {first, wages, answer});
  link_club(text, loan_club, l);
  link_club(text, own, c);
  link_person(text, p, p.full);
  return 1;
}

// ---- 4022: the player has agreed to join on loan ----

void TRANSFER_MANAGER::post_loan_accepted_news(const TRANSFER_OFFER* o, const STAFF_CONTRACT* loan) {
  using namespace loan_news;
  if (!o) return;
  std::vector<const CLUB*> clubs;
  if (!collect_news_clubs(o, 0x5F, &clubs, kClubsHeard)) return;
  NEWS_ITEM item = deal_item(kLoanAcceptedNews, *o);
  // Here the contract is taken only from the caller, with no lookup. Its end date goes into slots
  // 8 and 9, not 10 and 11 as in the offer news.
  if (loan) {
    item.set_param(8, DATE(loan->end).get_day_of_year());
    item.set_param(9, DATE(loan->end).get_year());
  }
  deliver(&item, clubs);
}

int TRANSFER_MANAGER::loan_accepted_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace loan_news;
  // The lending club is the one in slot 5. Whether the reader runs it decides if the body opens
  // with the player or with his club's name.
  const auto [p, loan_club, lending, l, c] = read_deal(*item, 0, 4, 5);
  text->clear();
  if (part == 0) return person_headline(text, fill_words("<%s - Player Name>{} accepts loan contract", {{p.short_name}}), p);
  const WORDS date{date_text(item->get_param(8), item->get_param(9))};
  // Arguments fill the name marks from left to right, so each wording has its own list: three
  // values for the lender's manager, four for other readers, whose sentence starts with the
  // lending club.
  set_paragraphs(text, {reader_runs(lending)
                            ? fill_words("<%s - Player Name>{} has decided to join {}<%s - Club Name 2>{} on loan until {}<%s - "
                                   "Date>.",
                                   {{p.full}, words_of(l), date})
                            : fill_words("{}<%s - Club Name 1>{s} <%s - Player Name>{} has decided to join {}<%s - Club Name "
                                   "2>{} on loan until {}<%s - Date>.",
                                   {words_of(c), {p.full}, words_of(l), date})});
  link_club(text, loan_club, l);
  link_club(text, lending, c);
  link_person(text, p, p.full);
  return 1;
}

// ---- 4023: a proposed loan move cancelled ----

void TRANSFER_MANAGER::post_loan_cancelled_news(const TRANSFER_OFFER* o, int16_t reason) {
  using namespace loan_news;
  if (!o) return;
  std::vector<const CLUB*> clubs;
  if (!collect_news_clubs(o, 0x0F, &clubs, kClubsHeard)) return;
  // The division of the borrowing club is stored whatever the reason, though only the wording for
  // reason 29 prints it. -1 stands for no division.
  const COMP_RECORD* division = division_of(club_at(o->buying_club));
  NEWS_ITEM item = deal_item(kLoanCancelledNews, *o);
  item.set_param(6, reason);
  item.set_param(7, division ? division->id : -1);
  deliver(&item, clubs);
}

int TRANSFER_MANAGER::loan_cancelled_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace loan_news;
  const KEYED_PERSON p = read_person(*item, 0);
  const CLUB* loan_club = club_param(*item, 4);
  const CLUB* lending = club_param(*item, 5);
  text->clear();
  if (part == 0) return person_headline(text, fill_words("<%s - Player Name> loan cancelled", {{p.short_name}}), p);
  const TEXT_NAME l = long_club_name(loan_club, true), c = long_club_name(lending, true);
  // Binds a letter to each name so that the table below can state its arguments as a string of
  // letters. "CPKK", for instance, fills four marks with the lending club, the player and then the
  // borrowing club twice. L and K are the same club under two forms of its name.
  LETTERS w;
  w.set('P', p.full);
  w.set('L', l);
  w.set('K', club_text_name(loan_club));
  w.set('C', c);
  w.set('M', comp_text_name(comp_at(item->get_param(7)), false));
  // Only the low byte of the stored reason is compared, so 260 (0x104) would be looked up as 4.
  // Reasons in the table must therefore stay within 0 to 255.
  const int r = item->get_param(6) & 0xFF;
  const bool his = reader_runs(lending);
  // By reason: the reader's own player's and any other reader's.
  struct CANCELLED {
    // The key of the row. The scan stops at the first match, so a second row with the same reason
    // would never be reached.
    int reason;
    // A null text in other means that there is no separate wording, and the own line then serves
    // all readers. The letters in a line must match the number and order of the marks in its text.
    LINE own, other;
  };
  // ldb-templates
  static constexpr CANCELLED kCancelled[] = {
      {4,
       {"PLL",
        "<%s - Player Name>{} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as {}<%s - Club Name 2>{} "
        "do not have any space in their squad."},
       {"CPKK",
        "{}<%s - Club Name 1>{s} <%s - Player Name>{} proposed loan move to {}<%s - Club Name 2>{} has been cancelled "
        "as {}<%s - Club Name 3>{} do not have any space in their squad."}},
      {9,
       {"PL",
        "<%s - Player Name>{} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as the transfer deadline "
        "has passed."},
       {"CPK",
        "{}<%s - Club Name 1>{s} <%s - Player Name>{} proposed loan move to {}<%s - Club Name 2>{} has been cancelled "
        "as the transfer deadline has passed."}},
      {29,
       {"PLM",
        "<%s - Player Name>{s} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as loans between {}<%s - "
        "Competition> clubs are not allowed."},
       {nullptr, nullptr}},
      {30,
       {"PLL",
        "<%s - Player Name>{s} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as {}<%s - Club Name "
        "2>{} has already loaned five players this season."},
       {nullptr, nullptr}},
      {31,
       {"PLC",
        "<%s - Player Name>{s} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as he has played at "
        "least 5 games for {}<%s - Club Name 3>{}."},
       {nullptr, nullptr}},
      {37,
       {"PLL",
        "<%s - Player Name>{s} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as {}<%s - Club Name "
        "2>{} have four players already on loan."},
       {nullptr, nullptr}},
      {38,
       {"PLL",
        "<%s - Player Name>{} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as {}<%s - Club Name 2>{} "
        "cannot loan more than two players at one time."},
       {nullptr, nullptr}},
  };
  // A reason the texts do not speak of: the move cancelled, no more said.
  // ldb-templates
  static constexpr LINE kPlain{"PL", "<%s - Player Name>{s} proposed loan move to {}<%s - Club Name 1>{} has been cancelled."};
  // The plain line stands unless a row matches, so an unlisted reason still gives a full sentence.
  // Reason 12 has no row and keeps it.
  const LINE* line = &kPlain;
  for (const CANCELLED& k : kCancelled)
    if (k.reason == r) {
      // Reason 9 gives the lender's manager the "PL" line and anyone else the "CPK" line. Reason
      // 29 has no other text, so both get "PLM". Testing the pointer here is what keeps a null
      // text from reaching say.
      line = his || !k.other.text ? &k.own : &k.other;
      break;
    }
  set_paragraphs(text, {w.say(line->codes, line->text)});
  link_club(text, loan_club, l);
  link_club(text, lending, c);
  link_person(text, p, p.full);
  return 1;
}

// ---- 4032: the owning club wants to negotiate over a loan offer ----

void TRANSFER_MANAGER::post_loan_negotiation_news(const TRANSFER_OFFER* terms, const TRANSFER_OFFER* o) {
  using namespace loan_news;
  // Takes two offers: terms names the club that is to hear the news, and o is the loan offer being
  // talked about. The news object is used directly below, so it is tested here as well.
  if (!terms || !o || !news) return;
  const CLUB* loan_club = club_at(terms->buying_club);
  // The item goes to this one club, so there is nothing to post unless a human manages it.
  if (!club_has_human_manager(loan_club)) return;
  NEWS_ITEM item = deal_item(kLoanNegotiationNews, *o);
  // Replaces the club that deal_item took from o by the one in terms, so it has to come after
  // deal_item.
  item.set_param(4, terms->buying_club);
  // Two id and serial pairs are kept: slots 6 and 7 for the loan offer, 8 and 9 for the terms. The
  // text method follows only the first pair.
  item.set_param(6, o->id);
  item.set_param(7, o->serial);
  item.set_param(8, terms->id);
  item.set_param(9, terms->serial);
  // The text method looks the offer up again only if this state is NEGOTIATING; another state is
  // taken as the final word.
  item.set_param(10, o->state);
  news->add_for_club(&item, loan_club);
}

int TRANSFER_MANAGER::loan_negotiation_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  using namespace loan_news;
  const KEYED_PERSON p = read_person(*item, 0);
  const CLUB* loan_club = club_param(*item, 4);
  const CLUB* own = club_param(*item, 5);
  // Starts from the state kept in the item, which is either the one at posting or one written back
  // by an earlier reading.
  int32_t follow_up = item->get_param(10);
  if (follow_up == TRANSFER_STATE_NEGOTIATING) {
    // This reading's fate of the offer; only a slot that no longer holds it is kept.
    follow_up = offer_fate(this, *item, 6, p.id, item->get_param(4));
    // While the offer can still be found by id and serial its fate may change, so nothing is
    // stored and the next reading asks again. Once it is gone the result is kept in slot 10, and a
    // result other than NEGOTIATING spares later readings the lookup.
    if (!offer_named(item->get_param(6), item->get_param(7))) write_back(*item, 10, follow_up);
  }
  text->clear();
  if (part == 0) return person_headline(text, fill_words("<%s - Player Name> loan offer negotiation", {{p.short_name}}), p);
  const TEXT_NAME l = long_club_name(loan_club), c = long_club_name(own), k = club_text_name(loan_club);
  std::string next;
  // Only a withdrawal or a fresh, unanswered offer adds a second paragraph; in other states next
  // stays empty.
  if (follow_up == TRANSFER_STATE_WITHDRAWN)
    next = fill_words("\n\n{}<%s - Club Name>{} have cancelled the deal.", {words_of(k)});
  else if (follow_up == TRANSFER_STATE_UNANSWERED)
    next = fill_words("\n\n{}<%s - Club Name>{} have made a new offer.", {words_of(k)});
  // The name is cut to 199 characters once, and the same cut copy goes into the sentence and the
  // link. Linking p.full instead would look for words that a longer name no longer has in the
  // text.
  std::string name = p.full;
  if (name.size() > 199) name.resize(199);
  set_paragraphs(text, {fill_words("{}<%s - Club Name 1>{} want to negotiate over {}<%s - Club Name 2>{s} loan offer for <%s - "
                             "Player Name>.",
                             {words_of(c), words_of(l), {name}}),
                        next});
  link_club(text, loan_club, l);
  link_club(text, own, c);
  link_person(text, p, name);
  return 1;
}

// ---- 4025: a transfer waits a few weeks for work-permit decisions ----

void TRANSFER_MANAGER::post_permit_delay_news(const TRANSFER_OFFER* o) {
  using namespace loan_news;
  if (!o) return;
  std::vector<const CLUB*> clubs;
  if (!collect_news_clubs(o, 0x0F, &clubs, kClubsHeard)) return;
  const STAFF* person = staff_at(o->person);
  const CLUB* buyer = club_at(o->buying_club);
  // The seller is the club that owns the player now, found from the player and not from the offer.
  const CLUB* seller = owning_club(person);
  NEWS_ITEM item = deal_item(kPermitDelayNews, *o);
  // The player moves to the buyer, so his permit is checked against the buyer. Exchange players go
  // the other way and are checked against the seller below.
  item.set_param(6, lacks_work_permit(person, buyer, 0) ? 1 : 0);
  int waiting = 0;
  // Counts the exchange players without a permit and stores the first of them in slot 8. If A has
  // a permit while B and C lack one, B is stored and the count ends at 2. The post-increment sits
  // behind the permit test, so A neither counts nor takes the slot.
  for (const PART_EXCHANGE& e : o->exchange_players)
    if (const STAFF* x = staff_at(e.person); lacks_work_permit(x, seller, 0) && waiting++ == 0)
      press_put_person(&item, 8, x);
  // Written after the loop, when the count is complete. The text needs the count to know whether
  // the person in slot 8 means anything.
  item.set_param(7, waiting);
  deliver(&item, clubs);
}

int TRANSFER_MANAGER::permit_delay_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace loan_news;
  // x is read even when no exchange player waits; he is used only where the count in slot 7 allows
  // it.
  const KEYED_PERSON p = read_person(*item, 0), x = read_person(*item, 8);
  const CLUB* buyer = club_param(*item, 4);
  const CLUB* seller = club_param(*item, 5);
  const TEXT_NAME b = club_text_name(buyer), s = club_text_name(seller);
  text->clear();
  if (part == 0) return person_headline(text, fill_words("<%s - Player Name>{} transfer delayed due to work permit", {{p.short_name}}), p);
  const int32_t waiting = item->get_param(7);
  const bool himself = item->get_param(6) != 0;
  LETTERS w;
  w.set('P', p.full);
  w.set('X', x.full);
  w.set('S', s);
  w.set('B', b);
  // ldb-templates
  static constexpr LINE kDelayed[] = {
      {"PSBX",
       "The proposed transfer of <%s - Player Name 1>{} from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been "
       "delayed for a few weeks awaiting a decision to grant a work permit for <%s - Player Name 2>."},
      {"PB",
       "The proposed transfer of <%s - Player Name 1>{} to {}<%s - Club Name>{} has been delayed for a few weeks "
       "awaiting decisions to grant work permits for players involved in the transfer."},
      {"PSB",
       "The proposed transfer of <%s - Player Name 1>{} from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been "
       "delayed for a few weeks awaiting decisions to grant work permits for players involved in the transfer."},
      {"PB",
       "The proposed transfer of <%s - Player Name 1>{} to {}<%s - Club Name>{} has been delayed for a few weeks "
       "awaiting a decision to grant a work permit."},
      {"PSB",
       "The proposed transfer of <%s - Player Name 1>{} from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been "
       "delayed for a few weeks awaiting a decision to grant a work permit."},
  };
  // Row 0 names the one exchange player who alone holds up the deal. If the main player waits too,
  // a count of 1 falls through to the plural rows, 2 with a seller and 1 without. A count of 0
  // takes the singular rows, 4 with a seller and 3 without.
  const int row = waiting == 1 && !himself ? 0 : waiting != 0 ? (seller ? 2 : 1) : (seller ? 4 : 3);
  set_paragraphs(text, {w.say(kDelayed[row].codes, kDelayed[row].text)});
  link_club(text, buyer, b);
  link_club(text, seller, s);
  link_person(text, p, p.full);
  if (waiting != 0) link_person(text, x, x.full);
  return 1;
}

// ---- 4026: a conditional work permit granted ----

void TRANSFER_MANAGER::post_conditional_permit_news(const STAFF* person, const CLUB* club, const TRANSFER_OFFER* o) {
  using namespace loan_news;
  if (!person || !club || !o) return;
  std::vector<const CLUB*> clubs;
  if (!collect_news_clubs(o, 0x03, &clubs, kClubsHeard)) return;
  // Built by hand and not with deal_item: the new club comes from the argument and the old one
  // from the player's present owner. The offer serves only to choose which clubs hear of it.
  NEWS_ITEM item(kConditionalPermitNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, club->id);
  item.set_param(5, club_id(owning_club(person)));
  deliver(&item, clubs);
}

int TRANSFER_MANAGER::conditional_permit_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace loan_news;
  const auto [p, to, current, t, c] = read_deal(*item, 0, 4, 5);
  text->clear();
  if (part == 0) return person_headline(text, fill_words("<%s - Player Name> granted work permit", {{p.short_name}}), p);
  // The permit is named after the nation of the club he is joining, not after his own nationality.
  const WORDS nationality{permit_nationality(to)};
  // A player without a present club gets the sentence that leaves out the opening possessive,
  // since there would be no name to put there.
  set_paragraphs(text, {current ? fill_words("{}<%s - Club Name 1>{s} <%s - Player Name> has been granted a conditional {}<%s "
                                       "- Nationality>{} work permit for his move to {}<%s - Club Name 2>{}.",
                                       {words_of(c), {p.full}, nationality, words_of(t)})
                                : fill_words("<%s - Player Name> has been granted a conditional {}<%s - Nationality>{} work "
                                       "permit for his move to {}<%s - Club Name 2>{}.",
                                       {{p.full}, nationality, words_of(t)})});
  link_club(text, to, t);
  link_club(text, current, c);
  link_person(text, p, p.full);
  return 1;
}

// ---- 4027: an exchange player removed for want of a work permit ----

void TRANSFER_MANAGER::post_exchange_permit_refused_news(const TRANSFER_OFFER* o, const STAFF* player, int32_t new_fee) {
  using namespace loan_news;
  if (!o || !player || !news) return;
  const CLUB* buyer = club_at(o->buying_club);
  const CLUB* seller = owning_club(staff_at(o->person));
  // One human manager on either side is enough. Both clubs then receive the item, the other one
  // included, whoever runs it.
  if (!club_has_human_manager(buyer) && !club_has_human_manager(seller)) return;
  // exchange_item uses a layout of its own: seller in slot 0, buyer in 1, the wanted player from
  // 2, the exchange player from 6 and the fees in 10 and 11. The text method below depends on
  // these positions.
  NEWS_ITEM item = exchange_item(kPermitRefusedNews, *o, player, new_fee);
  for (const CLUB* c : {buyer, seller})
    if (c) news->add_for_club(&item, c);
}

int TRANSFER_MANAGER::exchange_permit_refused_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace loan_news;
  // p is the player the buyer wants and x the one offered in exchange. The news is about x, so the
  // headline names and links him.
  const KEYED_PERSON p = read_person(*item, 2), x = read_person(*item, 6);
  const CLUB* seller = club_param(*item, 0);
  const CLUB* buyer = club_param(*item, 1);
  const TEXT_NAME s = club_text_name(seller), b = club_text_name(buyer);
  text->clear();
  if (part == 0) return person_headline(text, fill_words("<%s - Player Name> fails to get work permit", {{x.short_name}}), x);
  // The exchange player was to join the seller, so it is the seller's nation that refused the
  // permit.
  const WORDS nationality{permit_nationality(seller)};
  // Slot 10 holds the fee that the text announces and slot 11 the one it is compared with. With
  // 800 in slot 10 and 500 in slot 11 the fee sentence appears; with equal fees it does not.
  const bool raised = item->get_param(11) < item->get_param(10);
  // Both wordings share one list of six values. The shorter has only five marks, so the fee must
  // stay last, where it can go unused.
  set_paragraphs(text,
                 {fill_words(raised ? "{}<%s - Club Name 1>{s} <%s - Player Name 1> has been removed from the part exchange "
                                "offer for {}<%s - Club Name 2>{s} <%s - Player Name 2> as he failed to get a {}<%s - "
                                "Nationality>{} work permit.\n\nThe transfer fee will be adjusted to <%s - Cash amount>."
                              : "{}<%s - Club Name 1>{s} <%s - Player Name 1> has been removed from the part exchange "
                                "offer for {}<%s - Club Name 2>{s} <%s - Player Name 2> as he failed to get a {}<%s - "
                                "Nationality>{} work permit",
                       {words_of(b), {x.full}, words_of(s), {p.full}, nationality, {money_text(item->get_param(10))}})});
  link_club(text, seller, s);
  link_club(text, buyer, b);
  link_person(text, p, p.full);
  link_person(text, x, x.full);
  return 1;
}

// ---- 3011: a work permit renewed or expired (no poster) ----

int TRANSFER_MANAGER::permit_renewal_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace loan_news;
  const KEYED_PERSON p = read_person(*item, 0);
  // Slot 4 tells renewal (not zero) from expiry (zero), and slot 5 names the nation, which only
  // the expiry text mentions.
  const bool renewed = item->get_param(4) != 0;
  const NATION* nation = nation_at(item->get_param(5));
  text->clear();
  if (part == 0) return person_headline(text, fill_words(renewed ? "<%s - Player Name>{s} work permit renewed" : "<%s - Player Name>{s} work permit expires",
                               {{p.short_name}}), p);
  const TEXT_NAME n = press_nation_name(nation);
  set_paragraphs(text, {renewed ? fill_words("<%s - Player Name>{s} work permit has been extended for another year.", {{p.full}})
                                : fill_words("<%s - Player Name>{s} work permit has expired and will not be renewed due to him "
                                       "not having played enough games in {}<%s - Nation>{}.",
                                       {{p.full}, words_of(n)})});
  link_person(text, p, p.full);
  // A nation has no club page of its own here, so its name is linked to the national team. The
  // link is made only for an expiry, the one body in which the nation's name appears.
  if (nation && !renewed) link_club(text, nation_national_team(nation), n);
  return 1;
}

// ---- 3020: a contract that cannot be extended for want of a revised permit ----

void TRANSFER_MANAGER::post_permit_extension_refused_news(const STAFF* person, const CONTRACT_OFFER* offer) {
  using namespace loan_news;
  if (!person || !offer || !news) return;
  const CLUB* offering = club_at(offer->terms.club);
  const STAFF_CONTRACT* current = contract_of(person);
  // Stays null for a player without a contract; then only the club that made the offer is told.
  const CLUB* own = current ? club_at(current->club) : nullptr;
  NEWS_ITEM item(kExtensionRefusedNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, club_id(offering));
  if (own) news->add_for_club(&item, own);
  // A club extending its own player is both owner and bidder. The comparison keeps it from getting
  // the same item twice, while two different clubs get one each.
  if (offering && offering != own) news->add_for_club(&item, offering);
}

int TRANSFER_MANAGER::permit_extension_refused_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace loan_news;
  const KEYED_PERSON p = read_person(*item, 0);
  const CLUB* offering = club_param(*item, 4);
  const TEXT_NAME o = club_text_name(offering);
  text->clear();
  if (part == 0) return person_headline(text, fill_words("<%s - Player Name>{} contract offer cancelled", {{p.short_name}}), p);
  set_paragraphs(text, {fill_words("<%s - Player Name>{s} contract with {}<%s - Club Name>{} may not be extended at this time "
                             "as a revised work permit cannot be issued.\n\nThis is due to the fact that he has missed "
                             "too many games.",
                             {{p.full}, words_of(o)})});
  link_person(text, p, p.full);
  link_club(text, offering, o);
  return 1;
}

// ---- 4031: a release clause triggered ----

void TRANSFER_MANAGER::post_release_clause_news(const STAFF* person, int32_t competition, int kind,
                                                const STAFF_CONTRACT* contract) {
  using namespace loan_news;
  const COMP_RECORD* comp = comp_at(competition);
  if (!person || !comp || !news) return;
  // A contract given by the caller takes precedence over the one on record, and both the club and
  // the release fee are taken from it.
  const STAFF_CONTRACT* current = contract ? contract : contract_of(person);
  const CLUB* club = current ? club_at(current->club) : nullptr;
  // No news for a player without a club, one whose retirement state is 1, or one who already has a
  // transfer agreed. The club test also ensures that current is not null when its fee is read
  // below.
  if (!club || PLAYER_REGEN::retirement_state(person) == 1 || get_agreed_transfer(person)) return;
  std::vector<const CLUB*> clubs;
  // There is no offer to draw readers from, so the clubs told are those interested in the player.
  // If none are found, nothing is posted.
  if (!find_interested_clubs(person, 0x0A, kMostInterested, &clubs)) return;
  NEWS_ITEM item(kReleaseClauseNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, club->id);
  item.set_param(5, comp->id);
  item.set_param(6, kind);
  // The fee is copied into the item, so the text shows the amount at the time of posting even if
  // the contract changes afterwards.
  item.set_param(7, current->release_fee);
  deliver(&item, clubs);
}

int TRANSFER_MANAGER::release_clause_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace loan_news;
  const KEYED_PERSON p = read_person(*item, 0);
  const CLUB* club = club_param(*item, 4);
  const COMP_RECORD* comp = comp_at(item->get_param(5));
  const TEXT_NAME c = club_text_name(club), n = comp_text_name(comp, true);
  std::string name = p.full;
  // The shortened name is used for both the body and its link, so that the two agree. The headline
  // uses the short name and is not affected.
  if (name.size() > 199) name.resize(199);
  text->clear();
  if (part == 0) return person_headline(text, fill_words("<%s - Player Name>{} release clause activated", {{p.short_name}}), p);
  const WORDS fee{money_text(item->get_param(7))};
  // There are only two wordings: any kind other than CLAUSE_RELEGATION is told as a missed
  // promotion, so a new kind of clause would need a branch of its own.
  set_paragraphs(text, {item->get_param(6) == CLAUSE_RELEGATION
                            ? fill_words("<%s - Player Name> can now leave {}<%s - Club Name 1>{} for a transfer fee of <%s - "
                                   "Cash> due to the club being relegated from the {}<%s - Competition Name>{}.",
                                   {{name}, words_of(c), fee, words_of(n)})
                            : fill_words("<%s - Player Name> can now leave {}<%s - Club Name 1>{} for a transfer fee of <%s - "
                                   "Cash> due to the club not achieving promotion from the {}<%s - Competition Name>{}.",
                                   {{name}, words_of(c), fee, words_of(n)})});
  link_person(text, p, name);
  link_club(text, club, c);
  // The competition is linked only if its record was found and a live object exists for it. The
  // record is tested first because its id is needed for the second test.
  if (comp && comp_object(comp->id)) press_link_words(text, n.text, LINK_COMPETITION, comp->id);
  return 1;
}
