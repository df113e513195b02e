// Transfer requests: an unhappy player asks to leave (3007) and his club grants or refuses
// it; a listed player is reported with an estimated fee to the clubs that may bid (3041);
// a player whose grievances have passed withdraws his request (3008).
#include <algorithm>
#include <string>
#include <vector>

#include "club/finance.h"
#include "contracts/conduct_news.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/player.h"
#include "news/news.h"
#include "news/press_names.h"
#include "people/player_description.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
#include "tactics/formation.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_news.h"

namespace request_news {
using conduct_news::KEYED_PERSON;
using transfer_news::fill_words;
using transfer_news::money_text;
using transfer_news::read_person;
using transfer_news::set_paragraphs;
using transfer_news::words_of;

constexpr const char* kSource = "transfer_requests";
constexpr int32_t kRequestNews = 3007, kWithdrawnNews = 3008, kListedNews = 3041;
// Bits of a contract's grievances. kWantsListing has no entry in either table of reasons below, so
// a man with that bit alone gives no reason in words; kPayDemands only changes how 0x2 is worded.
constexpr uint32_t kWantsListing = 0x10000, kBiggerClub = 0x1, kContract = 0x2, kLeftOut = 0x4, kRegularFootball = 0x10,
                   kPayDemands = 0x4000000;
constexpr int kInterestedFlags = 538;
// Five is also where both phrase builders stop listing reasons: a count of five reaches their
// default case, so a lower kMostReasons would make those sentences unreachable.
constexpr int kMostReasons = 5, kMostNamed = 3, kMostViewed = 30;
// The least estimate the press reports.
constexpr int32_t kLeastReportedFee = 500000;

// The reasons a player gives, at most five, from his grievances in the texts' order.
struct REASON {
  uint32_t bit;
  // Empty when the reason cannot be told for this man, for instance when its nation is missing.
  std::string words;
};
// The order of the table decides, not the value of the bits: with 0x1, 0x8 and 0x100 set, the 3007
// table gives the bigger club, the new challenge, then the different manager. A reason without
// words is passed over and takes none of the five places.
std::vector<std::string> first_reasons(const std::vector<REASON>& all, uint32_t bits) {
  std::vector<std::string> out;
  for (const REASON& r : all)
    if ((bits & r.bit) && !r.words.empty() && static_cast<int>(out.size()) < kMostReasons) out.push_back(r.words);
  return out;
}

// The reasons as one phrase: one, two, three, four (two of them, by the player's index) or
// five and more (the sentence for a man who would do anything to leave).
std::string request_reasons(const std::vector<std::string>& r, int32_t index) {
  // Of four reasons an even index tells the first and third, an odd one the second and fourth, so
  // the same player's news reads the same each time it is formatted.
  const bool even = index % 2 == 0;
  switch (r.size()) {
    case 0: return "";
    case 1: return r[0];
    case 2: return fill_words("<%s - Reason 1> and <%s - Reason 2>", {{r[0]}, {r[1]}});
    case 3: return fill_words("<%s - Reason 1>, <%s - Reason 2> and <%s - Reason 3>", {{r[0]}, {r[1]}, {r[2]}});
    // From four reasons on, the phrase brings its own verb ("said that", "claimed that"), while
    // one to three follow straight after "he". A sentence that already says "He said" can
    // therefore take only the shorter phrases.
    case 4:
      return fill_words("said that amongst other things, he <%s - Reason 1> and <%s - Reason 2>",
                        {{even ? r[0] : r[1]}, {even ? r[2] : r[3]}});
    default: return fill_words("claimed that he would do anything to get away from his current nightmare at the club", {});
  }
}

// Here each phrase that is not empty has its own verb, because the callers put it directly after
// the player's name or "who at a press conference". An empty result tells the formatter to choose
// a body without reasons.
std::string listed_reasons(const std::vector<std::string>& r, int32_t index, int32_t fee) {
  const bool even = index % 2 == 0;
  switch (r.size()) {
    case 0: return "";
    case 1: return fill_words("gave the reason that he <%s - Reason 1>", {{r[0]}});
    case 2: return fill_words("said that he <%s - Reason 1> and <%s - Reason 2>", {{r[0]}, {r[1]}});
    case 3: return fill_words("said he <%s - Reason 1>, <%s - Reason 2> and <%s - Reason 3>", {{r[0]}, {r[1]}, {r[2]}});
    case 4:
      return fill_words("indicated that he <%s - Reason 1> and <%s - Reason 2>", {{even ? r[0] : r[1]}, {even ? r[2] : r[3]}});
    default:
      break;
  }
  // The second remainder keeps the result in 0 to 2 even for a negative fee. A fee of 1000000
  // gives 1, the career back on track; 1250000 gives 2, the best solution for all concerned.
  const int32_t third = ((fee % 3) + 3) % 3;
  return third == 0 ? fill_words("claimed he was desperate to get away from his current nightmare at the club", {})
         : third == 1 ? fill_words("said that leaving the club was the only way to get his career back on track", {})
                      : fill_words("indicated that moving away from the club would be the best solution for all concerned", {});
}

// The club's manager, the clubs that may be named and their reputations.
int32_t club_id(const CLUB* c) { return c ? c->id : -1; }

// Whether he asks for a transfer: a man of the market's lists, or without playing data, does not.
bool may_ask(const STAFF* person) { return player_data_of(person) && !conduct_news::market_holds(person); }

// The clubs named in 3041: those that have him in view, a human-run club only with the
// money for the fee, by reputation, the first three (a repeated club ends the list).
std::vector<const CLUB*> named_clubs(const STAFF* person, int32_t fee) {
  std::vector<const CLUB*> viewing;
  if (transfer_manager) {
    LLIST list{};
    list.init();
    transfer_manager->get_shortlist_manager()->get_interested_clubs(person, &list, 1, 1, 0);
    list.rewind();
    while (const auto* pair = static_cast<const int32_t*>(list.next())) {
      // The limit counts the clubs accepted so far, not the entries read: one skipped for a
      // missing club or too little money does not use up a place.
      if (static_cast<int>(viewing.size()) == kMostViewed) break;
      const CLUB* c = club_at(pair[1]);
      if (!c) continue;
      // Only a club with a human manager has its money looked at; one without a ledger is left
      // out.
      if (club_has_human_manager(c)) {
        const CLUB_FINANCE* ledger = finance ? finance->get_club_finance(c) : nullptr;
        // The funds must reach 110 per cent of the fee, compared in whole numbers: a fee of
        // 1000000 needs 1100000. The fee is widened first because eleven times a large 32-bit
        // amount would overflow.
        if (!ledger || ledger->available_transfer_funds(person, 0) * 10 < int64_t{fee} * 11) continue;
      }
      viewing.push_back(c);
    }
    list.clear();
  }
  // Clubs of equal reputation stay in the order the shortlist manager gave them, so the choice of
  // the first three does not depend on the sort's internals.
  std::stable_sort(viewing.begin(), viewing.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  std::vector<const CLUB*> named;
  for (const CLUB* c : viewing) {
    if (static_cast<int>(named.size()) == kMostNamed) break;
    // A repeat stops the naming instead of being skipped: from A, A, B only A is named, and the
    // news is then worded for one club.
    if (std::find(named.begin(), named.end(), c) != named.end()) break;
    named.push_back(c);
  }
  return named;
}
}  // namespace request_news

using namespace request_news;

// Rounds down in steps that grow with the amount: 187500 becomes 180000, 850000 becomes 800000,
// 1600000 becomes 1500000 and 7900000 becomes 7000000. Negative amounts count as 0, and 10000 or
// less falls to the 100000 step and also gives 0.
int32_t CONTRACT_MANAGER::round_estimated_fee(int64_t fee) {
  int64_t v = std::max<int64_t>(fee, 0);
  if (v > 10000 && v < 200000)
    v = v / 10000 * 10000;
  else if (v < 1000000)
    v = v / 100000 * 100000;
  else if (v < 5000000)
    v = v / 250000 * 250000;
  else
    v = v / 1000000 * 1000000;
  // The cap comes after the rounding, so an amount beyond the 32-bit range returns INT32_MAX
  // itself, which is not a round figure.
  return static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX));
}

// ---- the request and its answers ----

void CONTRACT_MANAGER::request_transfer(const STAFF_CONTRACT* contract) {
  if (!contract) {
    report_failure(kSource, __LINE__);
    return;
  }
  // A grievance raised while his request is answered asks nothing anew.
  if (contract == answering_) return;
  const STAFF* person = staff_at(contract->person);
  CLUB* club = club_at(contract->club);
  if (!player_data_of(person) || !club) return;
  if (club_has_human_manager(club)) {
    if (!may_ask(person)) return;
    // Counted before news is checked, so a request counts even when no item can be posted.
    ++requests_made_;
    if (!news) return;
    // The slots are shared with format_transfer_request_news and must change together: club in 0,
    // person from 2, grievances in 6, agent in 9, home nation in 10 and age flag in 11. The
    // formatter also reads 7 and 8, for the answer.
    NEWS_ITEM item(kRequestNews, 0);
    item.set_param(0, club->id);
    item.set_param(1, -1);
    press_put_person(&item, 2, person);
    item.set_param(6, static_cast<int32_t>(contract->grievances));
    // Set when his agent is to speak for him. Both draws stand before the reputation test, so they
    // are made for little-known players too, and the second is made only if the first is not 0.
    // Moving the reputation test forward would change how many random numbers are used.
    item.set_param(9, (get_random(person->loyalty) == 0 || get_random(person->professionalism) == 0) &&
                              player_data_of(person)->world_reputation > 4750
                          ? 1
                          : 0);
    // -1 stands for no nation; the formatter then falls back to plain homesickness.
    item.set_param(10, nation_at(person->nationality) ? +person->nationality : -1);
    // From 33 on, 0x20000 reads as a wish to end his career at home; younger men are just
    // homesick.
    item.set_param(11, person->age > 32 ? 1 : 0);
    news->add_for_club(&item, club);
    return;
  }
  ++requests_made_;
  // The answer is applied to the contract found for this person and club, not to the pointer
  // passed in, which is const here.
  STAFF_CONTRACT* held = get_contract_with_club(person, club);
  if (!held) return;
  const int64_t asking = get_asking_price(club, nullptr, person, nullptr, 1, 1);
  const int64_t value = compute_staff_value(person, club, 0, -1);
  if (transfer_request_granted(asking, value)) {
    grant_transfer_request(person, club, held);
    return;
  }
  // Set before the changes below and cleared after the last of them: should one of them lead back
  // to request_transfer with this same contract, it returns early instead of answering a second
  // request inside the first.
  answering_ = held;
  // Happiness is read before the refusal lowers it: at happiness 0 and loyalty 10 the bound is
  // 300, against 50 for the other draw. Keeping this draw in a variable also fixes the order of
  // the two, as C++ may evaluate the sides of a comparison in either order.
  const int32_t a = get_random(held->happiness + 20 * person->loyalty + 100);
  if (a < get_random(50)) held->add_grievance(kWantsListing);
  adjust_player_attribute(person, -12, 0);
  // Loyalty softens the blow: loyalty 10 costs 150 happiness, loyalty 20 costs 100.
  held->change_happiness(-(200 - 5 * person->loyalty));
  answering_ = nullptr;
}

// The order matters: the listing is set and interest spread before the news is posted, because
// post_transfer_request reads the listing flags to tell whose wish it was and asks the shortlist
// manager which clubs to name.
void CONTRACT_MANAGER::grant_transfer_request(const STAFF* person, const CLUB* club, STAFF_CONTRACT* contract) {
  if (!person || !club || !contract) return;
  ++requests_granted_;
  // A loan listing is dropped, while a listing by the club stays if there was one. In that case
  // post_transfer_request still treats the player as listed by the club.
  contract->listing = static_cast<uint8_t>((contract->listing & ~CONTRACT_LISTED_FOR_LOAN) | CONTRACT_LISTED_BY_REQUEST);
  adjust_player_attribute(person, 12, 0);
  if (transfer_manager) transfer_manager->get_shortlist_manager()->spread_interest(person, 1);
  post_transfer_request(person, club);
}

// The refusal as a step of its own, which posts no news. It costs the same happiness and attribute
// change as the refusal inside request_transfer, but weighs the grudge differently, by temperament
// and professionalism as well.
void CONTRACT_MANAGER::turn_down_transfer_request(const STAFF* person, STAFF_CONTRACT* contract) {
  if (!person || !contract) return;
  // Held over all the changes below, for the same reason as in request_transfer.
  answering_ = contract;
  const int h = contract->happiness;
  // A very unhappy man with little loyalty and professionalism bears a grudge for certain, and no
  // random number is drawn for him.
  bool grudge = h < -50 && person->loyalty < 6 && person->professionalism < 10;
  if (!grudge) {
    // With happiness 0 and loyalty, temperament and professionalism all 10, the first draw has the
    // bound 250 and the second (75 - 20) * 5 = 275. More loyalty widens the first; more
    // temperament or professionalism narrows the second, and both make a grudge less likely.
    const int32_t a = get_random(h + 20 * person->loyalty + 50);
    grudge = a < get_random((75 - person->temperament - person->professionalism) * 5);
  }
  if (grudge) contract->add_grievance(kWantsListing);
  contract->change_happiness(-(200 - 5 * person->loyalty));
  adjust_player_attribute(person, -12, 0);
  answering_ = nullptr;
}

// ---- 3007: he asks to leave ----

int CONTRACT_MANAGER::format_transfer_request_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 2);
  const CLUB* club = conduct_news::club_param(*item, 0);
  const TEXT_NAME l = conduct_news::long_name(club);
  const uint32_t bits = static_cast<uint32_t>(item->get_param(6));
  const bool agent = item->get_param(9) != 0;
  text->clear();
  if (part == 0) {
    set_paragraphs(text, {fill_words("<%s - Player Name> requests move", {{p.short_name}})});
    transfer_news::link_person(text, p, p.short_name);
    return 1;
  }
  const NATION* nation = nation_of(club);
  const NATION* home = conduct_news::nation_param(*item, 10);
  const TEXT_NAME n = conduct_news::nation_long_name(nation), h = conduct_news::nation_short_name(home);
  // The order is the priority, since only the first five matching entries are told. Empty words
  // switch an entry off: 0x20 without a nation, and the media spotlight for a man who also wants a
  // bigger club, as the two would contradict each other. For 0x2 the agent's wording goes before
  // the pay demands.
  const std::vector<REASON> all = {
      {0x1, fill_words("wants to move to a bigger club", {})},
      {0x2, agent ? fill_words("has been told by his agent he can get a better contract elsewhere", {})
            : (bits & kPayDemands) ? fill_words("is unhappy that his pay demands have not been met", {})
                                   : fill_words("is unhappy with his current contract", {})},
      {0x4, fill_words("feels he has been unfairly left out of the team", {})},
      {0x100, fill_words("feels he needs a new challenge in his career", {})},
      {0x8, fill_words("wants to work for a different manager", {})},
      {0x10, fill_words("wants regular first team football", {})},
      {0x20, nation ? fill_words("is finding it impossible to adapt to life in {}<%s - Nation>{}", {words_of(n)}) : ""},
      {0x40, fill_words("wants to move for personal reasons", {})},
      {0x80, fill_words("feels he should have been allowed to talk to interested clubs", {})},
      {0x200, fill_words("feels he has been treated unfairly", {})},
      {0x4000, fill_words("feels he should have a more important role in the team", {})},
      {0x400, fill_words("feels players at this club aren't respected by their manager", {})},
      {0x800, fill_words("dislikes one of his teammates", {})},
      {0x2000, fill_words("is unhappy with your style of management", {})},
      {0x1000, fill_words("dislikes the assistant manager", {})},
      {0x20000, item->get_param(11) && home ? fill_words("wants to end his career in {}<%s - Home Nation>{}", {words_of(h)})
                                            : fill_words("is homesick", {})},
      {0x800000, fill_words("is concerned by the club's financial instability", {})},
      {0x400000, fill_words("would like to play more than a bit part at the club", {})},
      {0x200000, fill_words("wants to move to a club at which players show more loyalty", {})},
      {0x40000, (bits & kBiggerClub) ? "" : fill_words("wants to escape the media spotlight", {})},
  };
  const std::vector<std::string> reasons = first_reasons(all, bits);
  const int r = static_cast<int>(reasons.size());
  const std::string why = request_reasons(reasons, p.id);
  const int32_t i = p.id;
  // The 64-bit widening keeps the difference signed; mixing the unsigned bits with the index in 32
  // bits would wrap. Bits 3 and index 6 give -3, which divides by 3, so this is true.
  const bool plain_by_index = (int64_t{bits} - i) % 3 == 0;
  std::string body;
  // No reasons in words gives the plain sentence. Above that, the index sets how many make him
  // furious: more than 2, 3 or 4. Index 7 leaves remainder 1, so four reasons bring the furious
  // form and three the calm one.
  if (r == 0) {
    body = fill_words("<%s - Player Name> is unhappy at {}<%s - Club Name>{} and has requested a transfer.",
                      {{p.full}, words_of(l)});
  } else if (r > 2 + ((i % 3) + 3) % 3) {
    // plain_by_index makes the player himself speak in the furious form but the agent in the calm
    // form below. The agent prints the reasons only when there are exactly three, since the
    // phrases for more start with a verb of their own that would not fit after "He said that".
    if (!agent || plain_by_index)
      body = fill_words("A furious <%s - Player Name> has demanded a transfer from {}<%s - Club Name>{}.\n\nHe <%s - reasons "
                        "for unhappiness>.",
                        {{p.full}, words_of(l), {why}});
    else if (r > 3)
      body = fill_words("<%s - Player Name>{s} agent has demanded his player be granted a transfer away from {}<%s - Club "
                        "Name>{} immediately.\n\nHe said that <%s - player name> had several very good reasons for "
                        "wanting to leave the club.",
                        {{p.full}, words_of(l), {p.short_name}});
    else
      body = fill_words("<%s - Player Name>{s} agent has demanded his player be granted a transfer away from {}<%s - Club "
                        "Name>{} immediately.\n\nHe said that <%s - player name> <%s - reasons for unhappiness>.",
                        {{p.full}, words_of(l), {p.short_name}, {why}});
  } else if (!agent || !plain_by_index) {
    body = fill_words("<%s - Player Name> has requested to leave {}<%s - Club Name>{}.\n\nHe <%s - reasons for unhappiness>.",
                      {{p.full}, words_of(l), {why}});
  } else if (r > 3) {
    // Only exactly four reasons get here, with an index whose limit is 4; their phrase would clash
    // with "He said", so the sentence speaks of several reasons.
    body = fill_words("<%s - Player Name>{s} agent has requested that his player is granted a transfer away from {}<%s - "
                      "Club Name>{}.\n\nHe said <%s - player name> was unhappy at the club for several reasons and "
                      "expected the request to be accepted.",
                      {{p.full}, words_of(l), {p.short_name}});
  } else {
    body = fill_words("<%s - Player Name>{s} agent has requested that his player is granted a transfer away from {}<%s - "
                      "Club Name>{}.\n\nHe said <%s - player name> <%s - reasons for unhappiness>.",
                      {{p.full}, words_of(l), {p.short_name}, {why}});
  }
  // An answer is added only once slot 7 is set; slot 8 then means granted when it is 1 and turned
  // down for any other value.
  std::string answer;
  if (item->get_param(7))
    answer = item->get_param(8) == 1 ? fill_words("\n\nThe request has been granted.", {})
                                     : fill_words("\n\nThe request has been turned down.", {});
  set_paragraphs(text, {body, answer});
  conduct_news::link_long(text, club);
  // The bodies use the full name, the short name or both, so links are asked for under both forms.
  transfer_news::link_person(text, p, p.full);
  transfer_news::link_person(text, p, p.short_name);
  if (nation) conduct_news::link_nation(text, nation, n);
  if (home) conduct_news::link_nation(text, home, h);
  return 1;
}

// ---- 3008: he is happy to stay ----

void CONTRACT_MANAGER::post_request_withdrawn_news(const STAFF_CONTRACT* contract, uint32_t bits) {
  if (!contract) {
    report_failure(kSource, __LINE__);
    return;
  }
  const CLUB* club = club_at(contract->club);
  if (!news || !club_has_human_manager(club)) return;
  NEWS_ITEM item(kWithdrawnNews, 0);
  item.set_param(0, club->id);
  item.set_param(1, -1);
  press_put_person(&item, 2, staff_at(contract->person));
  item.set_param(6, static_cast<int32_t>(bits));
  // Two or more in played_run count as a run in the team; the formatter uses this only together
  // with kLeftOut or kRegularFootball.
  item.set_param(7, contract->played_run > 1 ? 1 : 0);
  news->add_for_club(&item, club);
}

int CONTRACT_MANAGER::format_request_withdrawn_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 2);
  const CLUB* club = conduct_news::club_param(*item, 0);
  const TEXT_NAME l = conduct_news::long_name(club);
  const uint32_t bits = static_cast<uint32_t>(item->get_param(6));
  text->clear();
  if (part == 0) {
    set_paragraphs(text, {fill_words("<%s - Player Name> happy to stay", {{p.short_name}})});
    transfer_news::link_person(text, p, p.short_name);
    return 1;
  }
  std::string body;
  // The first match wins: a man who wanted a bigger club and also felt left out gets the bigger
  // club text, whatever his run in the team.
  if (bits & kBiggerClub)
    body = fill_words("<%s - Player Name> has announced that he is withdrawing his request to leave {}<%s - Club Name 1>{}."
                      "\n\nHe no longer wants to move to a bigger club as he now believes that under your guidance "
                      "{}<%s - Club Name 2>{} can achieve great success.",
                      {{p.full}, words_of(l), words_of(l)});
  else if ((bits & (kLeftOut | kRegularFootball)) && item->get_param(7))
    body = fill_words("<%s - Player Name> has announced that he is withdrawing his request to leave {}<%s - Club Name>{}."
                      "\n\nHe appreciates being given a run in the first team and is now happy to stay at the club.",
                      {{p.full}, words_of(l)});
  else
    body = fill_words("<%s - Player Name> has announced that he is withdrawing his request to leave {}<%s - Club Name>{}."
                      "\n\nHe is now happy to stay at the club.",
                      {{p.full}, words_of(l)});
  set_paragraphs(text, {body});
  conduct_news::link_long(text, club);
  transfer_news::link_person(text, p, p.full);
  return 1;
}

// ---- 3041: he is on the transfer list ----

void CONTRACT_MANAGER::post_transfer_request(const STAFF* person, const CLUB* club) {
  // Counts the calls, including those that return below without posting anything.
  ++transfer_requests_posted_;
  const PLAYER* data = player_data_of(person);
  // A club without a manager gets no news, since the texts name him; a missing club or missing
  // playing data ends the same way, through a null contract.
  const STAFF* manager = club ? staff_at(club->manager) : nullptr;
  const STAFF_CONTRACT* contract = data && manager ? get_contract_with_club(person, club) : nullptr;
  if (!contract || !news) return;
  // The clubs that hear of him; none, and nothing is drawn for it.
  const std::vector<const CLUB*> heard = conduct_news::news_clubs(person, kInterestedFlags);
  if (heard.empty()) return;
  const bool by_club = (contract->listing & CONTRACT_LISTED_BY_CLUB) != 0;
  // The layout is read back by format_transfer_listed_news: club in 0, player from 1, manager from
  // 5, grievances in 9, status in 10, position in 11, wording family in 12, fee in 13, and from 14
  // on a part of varying length.
  NEWS_ITEM item(kListedNews, 0);
  item.set_param(0, club->id);
  press_put_person(&item, 1, person);
  press_put_person(&item, 5, manager);
  item.set_param(9, static_cast<int32_t>(contract->grievances));
  item.set_param(10, squad_status(*contract));
  item.set_param(11, get_player_position_code(data));
  item.set_param(12, get_random(2));
  int64_t fee = 0;
  // Where a human manager's club listed him, the player's value is used unrounded. Otherwise the
  // asking price is varied and rounded: 2000000 with a share of 30 is multiplied by 1.1 to
  // 2200000, and rounds down to 2000000.
  if (club_has_human_manager(club) && by_club) {
    fee = person->value;
  } else {
    const int64_t asking = get_asking_price(club, nullptr, person, nullptr, 1, 1);
    const int32_t share = get_random(41);
    fee = round_estimated_fee(static_cast<int64_t>(asking * (0.8 + 0.01 * share)));
  }
  // Tested after rounding: an estimate of 590000 becomes 500000 and is still reported, while
  // 480000 becomes 400000 and is dropped.
  if (fee < kLeastReportedFee) return;
  item.set_param(13, transfer_news::money_param(fee));
  const std::vector<const CLUB*> named = named_clubs(person, static_cast<int32_t>(fee));
  // The count goes first, the club ids follow from 15, and the own-request flag comes right behind
  // the last id: with two clubs they take 15 and 16 and the flag 17. The formatter needs the same
  // count to find the flag.
  item.set_param(14, static_cast<int32_t>(named.size()));
  for (std::size_t k = 0; k < named.size(); ++k) item.set_param(static_cast<int8_t>(15 + k), named[k]->id);
  item.set_param(static_cast<int8_t>(15 + named.size()), by_club ? 0 : 1);
  conduct_news::deliver_once(&item, heard);
}

int CONTRACT_MANAGER::format_transfer_listed_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 1), m = read_person(*item, 5);
  const CLUB* club = conduct_news::club_param(*item, 0);
  const TEXT_NAME l = conduct_news::long_name(club);
  const uint32_t bits = static_cast<uint32_t>(item->get_param(9));
  const int status = item->get_param(10), family = item->get_param(12);
  const int32_t fee = item->get_param(13);
  // The clamp bounds the slots read after it: whatever the item holds, the ids end at 17 and the
  // flag at 18.
  const int n = std::clamp(+item->get_param(14), 0, kMostNamed);
  std::vector<const CLUB*> named;
  for (int k = 0; k < n; ++k) named.push_back(conduct_news::club_param(*item, 15 + k));
  const bool own = item->get_param(static_cast<int8_t>(15 + n)) != 0;
  const int32_t i = p.id;
  text->clear();
  if (part == 0) {
    // Picks the headline from stored values. Index 7, family 1 and bits 18 give 7 * (1 + 3) = 28,
    // so h is 0; as 7 is not below 6, a player listed by the club is "put up for sale". A negative
    // product can leave a negative h, which ends in the last headline.
    const int64_t g = int64_t{i} * (int64_t{family} + static_cast<int32_t>(bits) / 5);
    const int64_t h = g % 4;
    std::string words;
    if (h == 0)
      words = own || ((i % 20) + 20) % 20 < 6 ? fill_words("<%s - Player Name> on the move", {{p.short_name}})
                                              : fill_words("<%s - Player Name> put up for sale", {{p.short_name}});
    else if (h == 1)
      words = fill_words("<%s - Player Name> set to leave {}<%s - Club Name>{}", {{p.short_name}, words_of(l)});
    else if (h == 2)
      words = own ? fill_words("<%s - Manager Name> grants <%s - Player Name>{} transfer request", {{m.short_name}, {p.short_name}})
                  : fill_words("<%s - Manager Name> puts <%s - Player Name> on transfer list", {{m.short_name}, {p.short_name}});
    else
      words = fill_words("Unhappy <%s - Player Name> transfer listed", {{p.short_name}});
    set_paragraphs(text, {words});
    conduct_news::link_long(text, club);
    transfer_news::link_person(text, p, p.short_name);
    transfer_news::link_person(text, m, m.short_name);
    return 1;
  }
  const NATION* nation = nation_of(club);
  const STAFF* player = p.still;
  // Looked up from the player when the news is formatted, unlike 3007, which stores the nation in
  // the item. If p.still is null there is no home nation and the reason for 0x20000 drops out.
  const NATION* home = player ? nationality_of(player) : nullptr;
  const TEXT_NAME nn = conduct_news::nation_long_name(nation), hn = conduct_news::nation_short_name(home);
  // Stays empty when the club listed him, so a filled why further down also proves that he asked
  // to go himself.
  std::vector<std::string> reasons;
  if (own) {
    const int third = ((i % 3) + 3) % 3;
    // Fewer grievances have words here than in 3007: 0x4 or 0x8, for example, gives no reason,
    // though it still makes bits nonzero. The wording for 0x10 varies with index and club count:
    // index 7 "wants" football with one club named, "requires" it with two and "needs" it with
    // three.
    const std::vector<REASON> all = {
        {0x1, fill_words("wants to move to a bigger club", {})},
        {0x2, (bits & kPayDemands) ? fill_words("is unhappy that his pay demands have not been met", {})
                                   : fill_words("is unhappy with his current contract", {})},
        {0x100, fill_words("feels he needs a new challenge in his career", {})},
        {0x10, third == n % 3   ? fill_words("wants regular first team football", {})
               : third == n % 2 ? fill_words("needs to be playing regular first team football", {})
                                : fill_words("requires guaranteed first team football", {})},
        {0x20, nation ? fill_words("has found it impossible to adapt to life in {}<%s - Nation>{}", {words_of(nn)}) : ""},
        {0x4000, fill_words("believes that he should have been given a more important role in the team", {})},
        {0x20000, home ? fill_words("wants return to {}<%s - Home Nation>{}", {words_of(hn)}) : ""},
    };
    reasons = first_reasons(all, bits);
  }
  const std::string why = listed_reasons(reasons, i, fee);
  TEXT_NAME position;
  position.cls = player_position_description(item->get_param(11), position.text, sizeof position.text);
  const std::string cash = money_text(fee);
  std::string body, clubs;
  // Each name is used only in texts chosen for at least that many clubs, so the ones built from
  // null stay out of the news.
  const TEXT_NAME first = club_text_name(n > 0 ? named[0] : nullptr), second = club_text_name(n > 1 ? named[1] : nullptr),
                  third = club_text_name(n > 2 ? named[2] : nullptr);
  if (family == 1) {
    // With no club to name this branch is certain; otherwise fee and grievances choose by their
    // parity: 750000 and 3 differ by an odd number and lead to the bodies that open with the
    // bidding club.
    if (n == 0 || (int64_t{fee} - bits) % 2 == 0) {
      // The order of the tests matters: a key player gets the price tag text even when he has
      // reasons to tell, and "unsettled" is left for a man whose grievances have no words here.
      if (!own)
        body = fill_words("{}<%s - Club Name>{} boss <%s - Manager Name> has made his {}<%s - Position Name>{} <%s - Player "
                          "Name> available for transfer at around <%s cash>.",
                          {words_of(l), {m.full}, words_of(position), {p.full}, {cash}});
      else if (status == SQUAD_STATUS_KEY)
        body = fill_words("{}<%s - Club Name>{} boss <%s - Manager Name> has slapped a <%s cash> price tag on <%s - Player "
                          "Name> after telling the unsettled {}<%s - Position Name>{} that he could leave the club today.",
                          {words_of(l), {m.full}, {cash}, {p.full}, words_of(position)});
      else if (!why.empty())
        body = fill_words("{}<%s - Club Name>{} boss <%s - Manager Name> has agreed to let <%s - Player Name>{} go on the "
                          "transfer list at his own request.\n\n<%s Manager Name> is likely to accept offers of around "
                          "<%s - cash> for the player, who at a press conference <%s - reasons for unhappiness>.",
                          {words_of(l), {m.full}, {p.full}, {m.short_name}, {cash}, {why}});
      else if (bits != 0)
        body = fill_words("{}<%s - Club Name>{} boss <%s - Manager Name> has agreed to let <%s - Player Name>{} go on the "
                          "transfer list at his own request.\n\n<%s Manager Name> is likely to accept offers of around "
                          "<%s - cash> for the unsettled {}<%s - position name>{}.",
                          {words_of(l), {m.full}, {p.full}, {m.short_name}, {cash}, words_of(position)});
      else
        body = fill_words("{}<%s - Club Name>{} boss <%s - Manager Name> has agreed to let <%s - Player Name>{} go on the "
                          "transfer list at his own request.\n\n<%s Manager Name> is likely to accept offers of around "
                          "<%s - cash> for the player.",
                          {words_of(l), {m.full}, {p.full}, {m.short_name}, {cash}});
      // With three clubs named, this family still prints only the first two.
      if (n == 1)
        clubs = fill_words("\n\nThe news will be of interest to {}<%s - Club Name>{}, who may well see <%s - Player Name> "
                           "as an ideal signing.",
                           {words_of(first), {p.short_name}});
      else if (n >= 2)
        clubs = fill_words("\n\nThe likes of {}<%s - Club Name>{} and {}<%s - Club Name>{} are expected to lead the chase "
                           "for the player.",
                           {words_of(first), words_of(second)});
    } else if (own) {
      // At least one club is named here, since a count of 0 went the other way. The body already
      // speaks of that club, so no closing paragraph about clubs is added in this form or the
      // next.
      body = fill_words("{}<%s - Club Name>{} are ready to spend around <%s cash> on {}<%s - Club Name>{} {}<%s - Position "
                        "Name>{} <%s - Player Name> after the player was transfer listed at his own request today.",
                        {words_of(first), {cash}, words_of(l), words_of(position), {p.full}});
    } else {
      body = fill_words("{}<%s - Club Name>{} are ready to spend around <%s cash> on <%s - Player Name> after the {}<%s - "
                        "Club Name>{} {}<%s - Position Name>{} was put on the transfer list by manager <%s - Manager "
                        "Name> today.",
                        {words_of(first), {cash}, {p.full}, words_of(l), words_of(position), {m.full}});
    }
  } else {
    // The status decides between a meeting and showdown talks, the latter for a key player. Unlike
    // in the other family, a key player's reasons are told here too.
    if (!why.empty())
      body = status != SQUAD_STATUS_KEY
                 ? fill_words("{}<%s - Club Name>{} {}<%s - Position Name>{} <%s - Player Name> has been made available for "
                              "transfer at his own request after a meeting with manager <%s - Manager Name>.\n\n<%s - "
                              "player name> <%s - reasons for unhappiness>.",
                              {words_of(l), words_of(position), {p.full}, {m.full}, {p.short_name}, {why}})
                 : fill_words("{}<%s - Club Name>{} {}<%s - Position Name>{} <%s - Player Name> has been sensationally put "
                              "up for sale after showdown talks with boss <%s - Manager Name> today.\n\n<%s - player "
                              "name> <%s - reasons for unhappiness>.",
                              {words_of(l), words_of(position), {p.full}, {m.full}, {p.short_name}, {why}});
    else if (status != SQUAD_STATUS_KEY)
      body = own ? fill_words("{}<%s - Club Name>{} {}<%s - Position Name>{} <%s - Player Name> has been made available for "
                              "transfer at his own request after a meeting with manager <%s - Manager Name>.",
                              {words_of(l), words_of(position), {p.full}, {m.full}})
                 : fill_words("{}<%s - Club Name>{} {}<%s - Position Name>{} <%s - Player Name> has been made available for "
                              "transfer by his manager <%s - Manager Name>.",
                              {words_of(l), words_of(position), {p.full}, {m.full}});
    else
      body = own ? fill_words("{}<%s - Club Name>{} {}<%s - Position Name>{} <%s - Player Name> has been sensationally put "
                              "up for sale after showdown talks with boss <%s - Manager Name> today.",
                              {words_of(l), words_of(position), {p.full}, {m.full}})
                 : fill_words("{}<%s - Club Name>{} {}<%s - Position Name>{} <%s - Player Name> has been sensationally put "
                              "up for sale by boss <%s - Manager Name> today.",
                              {words_of(l), words_of(position), {p.full}, {m.full}});
    // With no club named, the fee picks the closing line: 750000 leaves 0 when divided by 6, so he
    // may not leave for less; 1000000 leaves 4, so the manager is willing to do business.
    if (n == 1)
      clubs = fill_words("\n\nThe news has already alerted the attention of {}<%s - Club Name>{}, who are unlikely to be "
                         "put off by the <%s cash> price tag.",
                         {words_of(first), {cash}});
    else if (n == 2)
      clubs = fill_words("\n\nA projected fee of around <%s cash> is unlikely to deter the likes of {}<%s - Club Name>{} and "
                         "{}<%s - Club 2>{} from leading the race for his signature.",
                         {{cash}, words_of(first), words_of(second)});
    else if (n == 3)
      clubs = fill_words("\n\nA projected fee of around <%s cash> is unlikely to deter {}<%s - Club Name>{}, {}<%s - Club "
                         "2>{} and {}<%s - Club 3>{} from leading the race for the player's signature.",
                         {{cash}, words_of(first), words_of(second), words_of(third)});
    else
      clubs = ((fee % 6) + 6) % 6 < 3
                  ? fill_words("\n\nHowever, <%s - staff name> will not be allowed to leave for less than <%s cash>.",
                               {{p.short_name}, {cash}})
                  : fill_words("\n\n<%s - manager name> is willing to do business at around <%s cash>.",
                               {{m.short_name}, {cash}});
  }
  set_paragraphs(text, {body, clubs});
  conduct_news::link_long(text, club);
  transfer_news::link_person(text, p, p.full);
  transfer_news::link_person(text, p, p.short_name);
  transfer_news::link_person(text, m, m.full);
  // Goes over every named club, including a third one that the chosen text may not print.
  for (const CLUB* c : named) {
    conduct_news::link_long(text, c);
    conduct_news::link_short(text, c);
  }
  if (nation) conduct_news::link_nation(text, nation, nn);
  if (home) conduct_news::link_nation(text, home, hn);
  return 1;
}
