// The contract news: answers to contract offers (3000), departures (3001), trials and
// offers cancelled for want of room (3004, 3012), expiry warnings (3005), free-transfer
// decisions (3006), requests for assurances (3009) and for a new contract (3010), and loans
// ended early (4024). Each item carries numbers only and is worded when it is read.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "contracts/conduct_news.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/player.h"
#include "database/reputation.h"
#include "news/news.h"
#include "news/press_names.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_hooks.h"
#include "state/game_ops.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_news.h"

namespace contract_news {
using conduct_news::contract_value;
using conduct_news::formatted;
using conduct_news::length_days;
using conduct_news::years_of;
using conduct_news::KEYED_PERSON;
using transfer_news::date_text;
using transfer_news::fill_words;
using transfer_news::money_text;
using transfer_news::read_person;
using transfer_news::reader_runs;
using transfer_news::set_paragraphs;
using transfer_news::words_of;

// Passed with the line number to report_failure when a post is called without its contract or
// offer, or when an item cannot be worded or opened.
constexpr const char* kSource = "contract_news";
constexpr int32_t kAnswerNews = 3000, kLeavesNews = 3001, kTrialCancelledNews = 3004, kExpiryNews = 3005,
                  kBosmanNews = 3006, kAssurancesNews = 3009, kNewContractNews = 3010, kOfferCancelledNews = 3012,
                  kLoanEndedNews = 4024;
// An answer item of today's form carries it; an older one has the plain texts.
constexpr int32_t kAnswerMarker = 270569;
// The shortlists' reading of his reasons, as 3000 keeps them.
constexpr int32_t kWishesToGetAway = 0x4, kLovesClub = 0x8, kAdmiresManager = 0x40, kUnhappyWithBoss = 0x100;
constexpr int kJobPlayer = 11;
// Who hears of a deal's person: his club's and his admirers' managers, and the seats his fame reaches.
constexpr int kInterestedFlags = 538;

// -1 stands for no club, the same value the items carry in an empty club parameter.
int32_t club_id(const CLUB* c) { return c ? c->id : -1; }

// The person's reasons to stay or go at the club, as the answer's texts tell them.
int32_t reasons_at(const STAFF* person, const CLUB* club, const STAFF_CONTRACT* contract) {
  // Without a club, or with no manager in its record, this stays null and the two reasons about
  // the manager are left out. The reasons are bits, so several can hold at once.
  const STAFF* manager = club ? staff_at(club->manager) : nullptr;
  int32_t r = 0;
  // The contract's wish to leave counts only when the contract is with this very club. Disliking
  // the club gives the same reason without any contract.
  if ((contract && contract->club == club_id(club) && contract->wants_to_leave()) || is_disliked_club(person, club))
    r |= kWishesToGetAway;
  if (is_favourite_club(person, club)) r |= kLovesClub;
  if (manager && is_favourite_person(manager, person)) r |= kAdmiresManager;
  if (manager && is_disliked_person(manager, person)) r |= kUnhappyWithBoss;
  return r;
}

// Whether the contract takes him to the end of his career: a fixed term he will end past
// the age his position keeps players playing.
bool career_ending(const STAFF* person, const STAFF_CONTRACT& terms) {
  const PLAYER* p = player_data_of(person);
  // A person without player data, and a contract of another type such as a trial, never counts as
  // the end of a career.
  if (!p || contract_type(terms) != CONTRACT_FIXED_TERM) return false;
  // The age is taken on the day the contract ends, not today. An attacker of 33 who signs until he
  // is 35 therefore counts.
  const int age = staff_age_on(person, terms.end);
  // One matching position is enough. Goalkeepers count from 38, defenders from 37, midfielders
  // from 36 and attackers from 35, so a man rated 15 both in defence and in attack already counts
  // at 35.
  return (age > 37 && p->goalkeeper == 20) || (age >= 37 && p->defender >= 15) || (age >= 36 && p->midfielder >= 15) ||
         (age > 34 && p->attacker >= 15);
}

// The answer's audience: the clubs a renewal's news reaches, or the offering club with the
// clubs that have him in view.
std::vector<const CLUB*> answer_audience(const STAFF* person, const CLUB* club, bool accepted, bool fixed_term,
                                         bool press_case) {
  if (press_case) {
    // A press case about someone without player data reaches nobody, and post_answer_news then
    // drops the item.
    if (!player_data_of(person)) return {};
    return conduct_news::news_clubs(person, kInterestedFlags);
  }
  std::vector<const CLUB*> clubs;
  // A refusal outside a press case goes no further than this club. If no human manages it either,
  // the list stays empty and no item is made.
  if (club_has_human_manager(club)) clubs.push_back(club);
  // Other clubs hear of a signing only when it is for a fixed term. The offering club is left out
  // of the loop because the line above has dealt with it.
  if (accepted && fixed_term)
    for (const CLUB* c : conduct_news::interested_human_clubs(person))
      if (c != club) clubs.push_back(c);
  return clubs;
}

// An item for the contract's club: the club at 0 and the person's key from 2.
NEWS_ITEM club_item(int32_t type, const STAFF_CONTRACT& contract) {
  // The person's key starts at 2 and the callers write their own values from 6 on, so parameters 2
  // to 5 belong to the key. The format methods read the club at 0 and the key at 2, and must stay
  // in step with this.
  NEWS_ITEM item(type, 0);
  item.set_param(0, contract.club);
  item.set_param(1, -1);
  press_put_person(&item, 2, staff_at(contract.person));
  return item;
}

// The person's headline in style 5, linked.
int news_headline(COMP_TEXT* text, const std::string& words, const KEYED_PERSON& p, bool full = false) {
  set_paragraphs(text, {words});
  // The full flag must name the form of the name that the words were built with, because that same
  // form is handed to the link. Callers that put p.full in the words pass true; those that use
  // p.short_name leave it out.
  transfer_news::link_person(text, p, full ? p.full : p.short_name);
  return 1;
}

// The paragraph telling the squad status a player of 3009 was told, by what happened to
// his listing: plain, made available for loan, put on and taken off the transfer list,
// taken off the loan list.
const char* told_status(int status, int column) {
  // ldb-templates
  static constexpr const char* kTold[7][5] = {
      {"\n\nHe has been told he is a key player.", "\n\nHe has been told he is a key player but made available for loan.",
       "\n\nHe has been told he is a key player but put on the transfer list.",
       "\n\nHe has been told he is a key player and removed from the transfer list.",
       "\n\nHe has been told he is a key player and removed from the loan list."},
      {"\n\nHe has been told he is considered part of the first team.",
       "\n\nHe has been told he is considered part of the first team but made available for loan.",
       "\n\nHe has been told he is considered part of the first team but put on the transfer list.",
       "\n\nHe has been told he is considered part of the first team and removed from the transfer list.",
       "\n\nHe has been told he is considered part of the first team and removed from the loan list."},
      {"\n\nHe has been told he is considered part of the first team squad.",
       "\n\nHe has been told he is considered part of the first team squad but made available for loan.",
       "\n\nHe has been told he is considered part of the first team squad but put on the transfer list.",
       "\n\nHe has been told he is considered part of the first team squad and removed from the transfer list.",
       "\n\nHe has been told he is considered part of the first team squad and removed from the loan list."},
      {"\n\nHe has been told he is considered a squad player.",
       "\n\nHe has been told he is considered a squad player but made available for loan.",
       "\n\nHe has been told he is considered a squad player but put on the transfer list.",
       "\n\nHe has been told he is considered a squad player and removed from the transfer list.",
       "\n\nHe has been told he is considered a squad player and removed from the loan list."},
      {"\n\nHe has been told he is considered an excellent prospect for the future.",
       "\n\nHe has been told he is considered an excellent prospect for the future and made available for loan.",
       "\n\nHe has been told he is considered an excellent prospect for the future but placed on the transfer list.",
       "\n\nHe has been told he is considered an excellent prospect for the future and removed from the transfer list.",
       "\n\nHe has been told he is considered an excellent prospect for the future and removed from the loan list."},
      {"\n\nHe has been told he is considered a decent prospect for the future.",
       "\n\nHe has been told he is considered a decent prospect for the future and made available for loan.",
       "\n\nHe has been told he is considered a decent prospect for the future but placed on the transfer list.",
       "\n\nHe has been told he is considered a decent prospect for the future and removed from the transfer list.",
       "\n\nHe has been told he is considered a decent prospect for the future and removed from the loan list."},
      {"\n\nHe has been told he is not needed by the club.",
       "\n\nHe has been told he is not needed by the club and made available for loan.",
       "\n\nHe has been told he is not needed by the club and placed on the transfer list.",
       "\n\nHe has been told he is not needed by the club but removed from the transfer list !",
       "\n\nHe has been told he is not needed by the club but removed from the loan list."},
  };
  // Status runs from 1 to 7 and column from 0 to 4. Anything else gives null, which
  // format_seeks_assurances_news takes as no answer to tell.
  if (status < 1 || status > 7 || column < 0 || column > 4) return nullptr;
  // Status 1 is the first row. Status 3 with column 2 gives the text about the first team squad
  // and being put on the transfer list.
  return kTold[status - 1][column];
}
}  // namespace contract_news

using namespace contract_news;

// ---- 3000: the answer to a contract offer ----

void CONTRACT_MANAGER::post_answer_news(const CONTRACT_OFFER* offer, int renewal) {
  // This counts the calls, not the items: it goes up even when the offer is null or nobody is
  // there to be told.
  ++answer_news_;
  if (!offer) {
    report_failure(kSource, __LINE__);
    return;
  }
  const STAFF_CONTRACT& terms = offer->terms;
  const STAFF* person = staff_at(terms.person);
  const CLUB* club = club_at(terms.club);
  if (!news || !person || !club) return;
  int32_t state = offer->kind;
  // An offer from this club that he holds and that waits for the manager overrides the kind of the
  // offer passed in. The item then tells that he is willing to negotiate, not that he refused
  // outright.
  if (const CONTRACT_OFFER* held = has_offer_from(person, club); held && held->kind == CONTRACT_OFFER_AWAITS_MANAGER)
    state = CONTRACT_OFFER_AWAITS_MANAGER;
  const bool accepted = state == CONTRACT_OFFER_ACCEPTED;
  // The contract he held with the club before he answered: a renewal he signed replaced it today.
  const STAFF_CONTRACT* now = get_contract_with_club(person, club);
  // A trial does not count as a contract held, so an answer that follows a trial is not told as a
  // renewal.
  bool holds = now && contract_type(*now) != CONTRACT_TRIAL;
  DATE held_end = now ? DATE(now->end) : DATE();
  if (accepted) {
    // Once he has accepted, the contract looked up above may already be the new one, so its end
    // date cannot show how late he signed. The record of the renewal gives the old end date, and
    // it counts only if person, club and today's date all match.
    holds = renewed_.person == person->id && renewed_.club == club->id && renewed_.on.same_day_as(current_date);
    held_end = renewed_.old_end;
  }
  // 100000 stands for no contract held. It lies beyond each of the day limits tested below.
  const int32_t left = holds ? held_end.days_between(current_date) : 100000;
  // Two ways lead to a press case: an answer to a renewal with 365 days or fewer left, or an
  // acceptance with fewer than 180 days left, whatever the renewal flag says. With 200 days left,
  // an answer is a press case only as a renewal.
  const bool press_case = (renewal && holds && left <= 365) || (holds && left < 180 && accepted);
  const std::vector<const CLUB*> clubs =
      answer_audience(person, club, accepted, contract_type(terms) == CONTRACT_FIXED_TERM, press_case);
  // Nobody to tell means no item. This comes before the parameters are filled, so nothing is built
  // in vain.
  if (clubs.empty()) return;
  NEWS_ITEM item(kAnswerNews, 0);
  // The parameter numbers from here on are a contract with format_offer_answer_news, which reads
  // them by the same numbers. The key at 0 takes 0 to 3 and the manager's key at 13 takes 13 to
  // 16, so the values around them must keep clear.
  press_put_person(&item, 0, person);
  item.set_param(4, club->id);
  // The state is kept as it was settled above, with a waiting offer already taken into account.
  // The format method does not look the offer up again.
  item.set_param(5, state);
  // A date travels as two numbers, the day of the year and then the year. The end stands at 6 and
  // 7 and the start at 24 and 25, and together they give the length of the contract when the item
  // is read.
  item.set_param(6, DATE(terms.end).get_day_of_year());
  item.set_param(7, DATE(terms.end).get_year());
  item.set_param(8, offer->transfer_offer);
  // The deal is looked up by number and serial together. Without a transfer offer, a transfer
  // manager or a matching deal, the buying club is written as -1.
  const TRANSFER_OFFER* deal = offer->transfer_offer != -1 && transfer_manager
                                   ? transfer_manager->offer_named(offer->transfer_offer, offer->transfer_serial)
                                   : nullptr;
  item.set_param(9, deal ? deal->buying_club : -1);
  item.set_param(10, contract_type(terms));
  item.set_param(11, is_playing_job(offer->job) ? 1 : 0);
  // The reasons are fixed on the day of the answer. If he falls out with the manager later, the
  // item still tells what held when it was posted.
  item.set_param(12, reasons_at(person, club, now));
  press_put_person(&item, 13, staff_at(club->manager));
  // How late the answer comes: 60 days left give 999, 200 give 1000 and 400 give 0. The format
  // method uses the value to choose among the texts of a refusal told to other clubs.
  item.set_param(17, renewal && holds ? (left <= 91 ? 999 : left <= 365 ? 1000 : 0) : 0);
  item.set_param(18, kAnswerMarker);
  // The draw is made once and kept in the item, so the same item reads the same each time it is
  // opened. The format method tells 0, 1 and 2 apart, both to vary the words and to set how much a
  // contract must be worth.
  item.set_param(19, get_random(3));
  // Set only for an acceptance that replaced a contract he held with this club. The format method
  // uses it to tell a new deal from a first signing.
  item.set_param(20, holds && accepted ? 1 : 0);
  item.set_param(21, offer->job);
  item.set_param(22, terms.wage);
  item.set_param(23, terms.signing_fee);
  item.set_param(24, DATE(terms.start).get_day_of_year());
  item.set_param(25, DATE(terms.start).get_year());
  item.set_param(26, career_ending(person, terms) ? 1 : 0);
  const STAFF_RUNTIME* runtime = person_entry(person);
  // The format method takes this as a sign that he had turned down an offer before, and then picks
  // words such as "After some negotiation" or "Contract rebel".
  item.set_param(27, runtime && (runtime->flags & 0x80) ? 1 : 0);
  conduct_news::deliver_once(&item, clubs);
}

int CONTRACT_MANAGER::format_offer_answer_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 0), m = read_person(*item, 13);
  const CLUB* club = conduct_news::club_param(*item, 4);
  // The short club name goes into the headlines and the plainer texts, the long one into most of
  // the refusals and the texts that give his reasons.
  const TEXT_NAME s = club_text_name(club), l = conduct_news::long_name(club);
  const int state = item->get_param(5);
  const bool trial = item->get_param(10) == CONTRACT_TRIAL, older = item->get_param(18) != kAnswerMarker;
  // This depends on who is reading, so one item can be worded one way for the manager of the club
  // and another way for the rest.
  const bool own = reader_runs(club);
  const int32_t reasons = item->get_param(12), variant = item->get_param(19);
  const bool renewed = item->get_param(20) != 0, career = item->get_param(26) != 0, rejected_before = item->get_param(27) != 0;
  // An item may carry no manager. Each text that names him asks for this first, so that no
  // sentence is left with an empty name.
  const bool has_manager = m.id >= 0;
  const int32_t days = length_days(item->get_param(24), item->get_param(25), item->get_param(6), item->get_param(7));
  const int years = years_of(days);
  const int32_t wage = item->get_param(22);
  // The signing fee, the wage and the number of days make up the worth in 64 bits. The cash text
  // below and the choice of the richer texts both rest on it.
  const int64_t value = contract_value(item->get_param(23), wage, days);
  // The limit rises with the random variant: over 1,000,000 for 0, over 2,000,000 for 1 and over
  // 3,000,000 for 2. A contract worth 2,500,000 is thus big with variants 0 and 1 but not with 2.
  const bool big = (int64_t{variant} + 1) * 1000000 < value;
  const std::string until = date_text(item->get_param(6), item->get_param(7));
  const std::string cash = money_text(value);
  text->clear();
  if (part == 0) {
    std::string words;
    // An outright refusal and a willingness to negotiate share the headline; the body tells them
    // apart. A trial is tested first, since its words do not depend on the reader or on the age of
    // the item.
    if (state == CONTRACT_OFFER_REFUSED || state == CONTRACT_OFFER_AWAITS_MANAGER) {
      words = trial            ? fill_words("<%s - Staff Name> rejects trial offer", {{p.short_name}})
              : older || own   ? fill_words("<%s - Staff Name> rejects contract offer", {{p.short_name}})
                               : fill_words("<%s - Staff Name> rejects {}<%s - Club>{} offer", {{p.short_name}, words_of(s)});
    } else if (state == CONTRACT_OFFER_ACCEPTED) {
      // The order matters. Trials and older items come first, then renewals of a playing job by
      // variant, then the reader's own club. A renewal for any other job falls through to the
      // plain words about accepting an offer.
      if (trial)
        words = fill_words("<%s - Staff Name> accepts trial offer", {{p.short_name}});
      else if (older)
        words = fill_words("<%s - Staff Name> accepts contract offer", {{p.short_name}});
      else if (renewed && item->get_param(11) && variant == 1)
        words = formatted("<%s - Staff Name> signs new <%d - no of years> year {}<%s - Club>{} deal", s.cls, s.cls,
                          p.short_name.c_str(), years, s.text);
      else if (renewed && item->get_param(11) && variant == 2)
        words = fill_words("{}<%s - Club>{} tie up <%s - Staff Name> contract", {words_of(s), {p.short_name}});
      else if (renewed && item->get_param(11))
        words = fill_words("<%s - Staff Name> signs new {}<%s - Club>{} deal", {{p.short_name}, words_of(s)});
      else if (own)
        words = fill_words("<%s - Staff Name> accepts contract offer", {{p.short_name}});
      else
        words = fill_words("<%s - Staff Name> accepts {}<%s - Club>{} offer", {{p.short_name}, words_of(s)});
    } else {
      // Another state cannot be worded. It is reported, the text stays cleared and the result is
      // still 1.
      report_failure(kSource, __LINE__);
      return 1;
    }
    news_headline(text, words, p);
    conduct_news::link_short(text, club);
    return 1;
  }
  std::string body;
  const std::string& name = p.full;
  if (state == CONTRACT_OFFER_AWAITS_MANAGER) {
    body = fill_words("<%s - Player Name> has rejected {}<%s - Club name>{s} offer of a new contract.\n\nHowever, he is "
                      "willing to negotiate the terms.",
                      {{name}, words_of(s)});
  } else if (state == CONTRACT_OFFER_REFUSED) {
    std::string first, second;
    if ((reasons & kUnhappyWithBoss) && has_manager)
      first = fill_words("revealed that he is unhappy with his boss <%s - staff name>", {{m.full}});
    // The wish to get away takes the first free place, so a single reason always stands in first
    // and is never joined to an empty one.
    if (reasons & kWishesToGetAway)
      (first.empty() ? first : second) = fill_words("wishes to get away from the club as soon as possible", {});
    const std::string why = conduct_news::joined(first, second);
    // This is the 999, 1000 or 0 that post_answer_news worked out from the days left on his
    // contract.
    const int32_t lateness = item->get_param(17);
    // The manager of the club reads the plain refusal however late it comes, and so does everyone
    // when the value is 0. Other readers get the speculation text for 999 and the text about a
    // future in doubt for 1000. Each has a second form that adds his reasons.
    if (trial)
      body = fill_words("<%s - Player Name> has rejected the offer of a trial with {}<%s - Club name>{}.", {{name}, words_of(s)});
    else if (own || (lateness != 999 && lateness != 1000))
      body = why.empty() ? fill_words("<%s - Player Name> has rejected {}<%s - Club name>{s} offer of a new contract.",
                                      {{name}, words_of(l)})
                         : fill_words("<%s - Player Name> has rejected {}<%s - Club name>{s} offer of a new contract.\n\nHe "
                                      "<%s - reasons for unhappiness>.",
                                      {{name}, words_of(l), {why}});
    else if (lateness == 999)
      body = why.empty() ? fill_words("<%s - Player Name> has increased speculation about his future by rejecting "
                                      "{}<%s - Club name>{s} offer of a new contract.",
                                      {{name}, words_of(l)})
                         : fill_words("<%s - Player Name> has increased speculation about his future by rejecting "
                                      "{}<%s - Club name>{s} offer of a new contract.\n\nHe <%s - reasons for unhappiness>.",
                                      {{name}, words_of(l), {why}});
    else
      body = why.empty() ? fill_words("<%s - Player Name>{s} future at {}<%s - Club name>{} is in doubt after he rejected "
                                      "their latest contract offer.",
                                      {{name}, words_of(l)})
                         : fill_words("<%s - Player Name>{s} future at {}<%s - Club name>{} is in doubt after he rejected "
                                      "their latest contract offer.\n\nHe <%s - reasons for unhappiness>.",
                                      {{name}, words_of(l), {why}});
  } else if (state == CONTRACT_OFFER_ACCEPTED) {
    // Only the two friendly reasons matter for an acceptance. The other two bits may be set as
    // well, but they are not told here.
    const bool loves = reasons & kLovesClub, admires = reasons & kAdmiresManager;
    std::string first, second;
    // Love for the club comes first, and admiration for the manager is added as a second reason.
    // Later branches test whether second is empty to tell love alone from both together.
    if (loves) {
      first = fill_words("stated his love for the club", {});
      if (admires && has_manager) second = fill_words("revealed his admiration for manager <%s - staff name>", {{m.full}});
    } else if (admires && has_manager && staff_at(p.id) && staff_at(p.id)->age < 24) {
      first = fill_words("revealed his belief that <%s - staff name> will help his career flourish", {{m.full}});
    }
    const std::string why = conduct_news::joined(first, second);
    // Built before the choice because two branches end in it: items of the older form, and a
    // renewal that is neither big nor the end of a career.
    const std::string plain_older =
        fill_words("<%s - Player Name> has signed a new contract with {}<%s - Club name>{}.\n\nThe deal will keep him at "
                   "the club until {}<%s - date>.",
                   {{name}, words_of(s), {until}});
    if (trial) {
      body = fill_words("<%s - Player Name> has accepted the offer of a trial with {}<%s - Club name>{}.\n\nThe trial will "
                        "end on {}<%s - date>.",
                        {{name}, words_of(s), {until}});
    } else if (older) {
      // This branch must stay ahead of those below, which rely on the start date, wage, variant
      // and flags of today's form.
      body = plain_older;
    } else if (!why.empty() && admires && has_manager && career) {
      // He admires the manager, has a reason to tell and will end his career here. A big contract
      // is told by its length and worth, a smaller one by its end date, and both add the reasons.
      body = big ? formatted("<%s - Player Name> has signalled his intention to see out his career with {}<%s - Club "
                             "name>{} by signing a new <%d - years> year contract worth <%s - contract value>.\n\nHe <%s - "
                             "reasons for happiness>.",
                             s.cls, s.cls, name.c_str(), s.text, years, cash.c_str(), why.c_str())
                 : fill_words("<%s - Player Name> has signalled his intention to see out his career at {}<%s - Club name>{} "
                              "by signing a contract that will expire on {}<%s - date>.\n\nHe <%s - reasons for "
                              "happiness>.",
                              {{name}, words_of(s), {until}, {why}});
    } else if (!why.empty() && career) {
      // Without the admired manager of the branch above, the reason here can only be love for the
      // club. The reason itself is not told, and an earlier refusal shows only when the contract
      // is big.
      if (big && rejected_before)
        body = formatted("After some negotiation, <%s - Player Name> has signalled his intention to see out his career "
                         "with {}<%s - Club name>{} by signing a new <%d - years> year contract worth <%s - contract "
                         "value>.",
                         s.cls, s.cls, name.c_str(), s.text, years, cash.c_str());
      else if (big)
        body = formatted("<%s - Player Name> has signalled his intention to see out his career with {}<%s - Club name>{} "
                         "by signing a new <%d - years> year contract worth <%s - contract value>.",
                         s.cls, s.cls, name.c_str(), s.text, years, cash.c_str());
      else
        body = fill_words("<%s - Player Name> has signalled his ambition to see out his career with {}<%s - Club name>{} "
                          "by signing a contract until {}<%s - date>.",
                          {{name}, words_of(s), {until}});
    } else if (!why.empty() && loves && second.empty()) {
      // He loves the club, and nothing more is told of the manager. The variant picks the family
      // of texts: 0 for the delighted one with a date, 1 for pen to paper, 2 for a sealed deal or
      // a first signing.
      if (variant == 0) {
        body = renewed ? fill_words("<%s - Player Name> is delighted to have signed a new contract with {}<%s - Club "
                                    "name>{}.\n\nThe contract will expire on {}<%s - date>.",
                                    {{name}, words_of(l), {until}})
                       : fill_words("<%s - Player Name> is delighted to have agreed personal terms with {}<%s - Club "
                                    "name>{}.\n\nThe contract will expire on {}<%s - date>.",
                                    {{name}, words_of(l), {until}});
      } else if (variant == 1 && value <= 1000000) {
        // The limit here is a plain 1,000,000, unlike big, which asks for more than 2,000,000 with
        // this variant. At exactly 1,000,000 the worth is still left out.
        body = renewed ? formatted("{}<%s - Club name>{s} <%s - Player Name> has put pen to paper on a new <%d - years> "
                                   "year contract.\n\nHe stated that his love for the club was the main reason behind him "
                                   "signing the new deal.",
                                   l.cls, l.cls, l.text, name.c_str(), years)
                       : formatted("<%s - Player Name> is delighted to have put pen to paper on a <%d - years> year deal "
                                   "with {}<%s - Club name>{}.",
                                   l.cls, l.cls, name.c_str(), years, l.text);
      } else if (variant == 1) {
        // Over 1,000,000 the worth is named. An earlier refusal changes the words only for a
        // renewal, because only then was there speculation to end.
        if (renewed && rejected_before)
          body = formatted("{}<%s - Club name>{s} <%s - Player Name> has ended speculation about his future by putting "
                           "pen to paper on a lucrative <%d - years> year contract worth <%s - cash>.\n\n<%s - Player "
                           "Name> stated that his love for the club was the main reason behind him signing the new deal.",
                           l.cls, l.cls, l.text, name.c_str(), years, cash.c_str(), p.short_name.c_str());
        else if (renewed)
          body = formatted("{}<%s - Club name>{s} <%s - Player Name> has put pen to paper on a lucrative <%d - years> year "
                           "contract worth <%s - cash>.\n\n<%s - Player Name> stated that his love for the club was the "
                           "main reason behind him signing the new deal.",
                           l.cls, l.cls, l.text, name.c_str(), years, cash.c_str(), p.short_name.c_str());
        else
          body = formatted("<%s - Player Name> has put pen to paper on a <%d - years> year contract at {}<%s - Club name>{} "
                           "worth around <%s - cash>.\n\nHe indicated that he was delighted to be signing for the club "
                           "of his dreams.",
                           l.cls, l.cls, name.c_str(), years, l.text, cash.c_str());
      } else if (renewed && rejected_before) {
        // One year needs its own sentence, "a further year", as the other text puts a number
        // before "years".
        body = years == 1
                   ? fill_words("{}<%s - Club name 1>{} have sealed a new deal that will keep a delighted <%s - Player "
                                "Name> at the club for a further year.\n\n<%s - Player Name>{s} future had been in some "
                                "doubt after he rejected {}<%s - Club name 2>{s} previous offer.",
                                {words_of(l), {name}, {p.short_name}, words_of(l)})
                   : formatted("{}<%s - Club name 1>{} have sealed a new deal that will keep a delighted <%s - Player "
                               "Name> at the club for a further <%d - years> years.\n\n<%s - Player Name>{s} future had "
                               "been in some doubt after he rejected {}<%s - Club name 2>{s} previous offer.",
                               l.cls, l.cls, 100, l.cls, l.cls, l.text, name.c_str(), years, p.short_name.c_str(), l.text);
      } else if (renewed) {
        // The same split between one year and several, this time without the sentence about the
        // offer he refused before.
        body = years == 1 ? fill_words("{}<%s - Club name>{} have sealed a new deal that will keep a delighted <%s - "
                                       "Player Name> at the club for a further year.",
                                       {words_of(l), {name}})
                          : formatted("{}<%s - Club name>{} have sealed a new deal that will keep a delighted <%s - "
                                      "Player Name> at the club for a further <%d - years> years.",
                                      l.cls, l.cls, l.text, name.c_str(), years);
      } else if (p.id % 10 != 0 || wage < 8000) {
        // This is the usual text for a first signing with this variant. It covers everyone whose
        // id is not a multiple of 10, and those whose id is but who earn less than 8000.
        body = formatted("A delighted <%s - Player Name> has agreed to sign a <%d - years> year contract with {}<%s - "
                         "Club name>{}.",
                         l.cls, l.cls, name.c_str(), years, l.text);
      } else {
        // Reached with an id that is a multiple of 10 and a wage of at least 8000: id 120 on 9000
        // gets the agent's quote, id 121 does not. The id never varies, so the choice does not
        // change between readings.
        body = formatted("<%s - Player Name>{s} agent said the player was 'over the moon' after he signed a <%d - years> "
                         "year contract at {}<%s - Club name>{}.",
                         100, l.cls, l.cls, name.c_str(), years, l.text);
      }
    } else if (!why.empty()) {
      // What is left here is love together with admiration, or a young admirer, and in both cases
      // no end of a career. An earlier refusal is told only from a wage of 5000 up; otherwise the
      // plain text with the reasons is used.
      body = rejected_before && wage >= 5000
                 ? formatted("Contract rebel <%s - Player Name> has finally agreed a <%d - years> year deal with {}<%s - "
                             "Club name>{}.\n\nHe <%s - reasons for happiness>.",
                             l.cls, l.cls, name.c_str(), years, l.text, why.c_str())
                 : fill_words("<%s - Player Name> has signed a new contract with {}<%s - Club name>{}.\n\nHe <%s - "
                              "reasons for happiness>.",
                              {{name}, words_of(l), {why}});
    } else if (career && renewed) {
      // No reason to tell, but the new contract takes him to the end of his career. A first
      // signing with the same length goes on to the last branch and its career side is not
      // mentioned.
      body = fill_words("<%s - Player Name> has signalled his intention to see out his career with {}<%s - Club name>{} "
                        "by signing a contract until {}<%s - date>.",
                        {{name}, words_of(s), {until}});
    } else if (renewed) {
      // The id picks 0, 1 or 2, and adding 3 keeps a negative id in that range: 7 gives 1 and -1
      // gives 2.
      const int third = ((p.id % 3) + 3) % 3;
      // The lucrative text needs a big contract and a variant below the number taken from the id.
      // With id 7 that is variant 0 alone; with an id divisible by 3 it never appears, and a big
      // contract gets the pledge instead.
      if (big && variant < third)
        body = formatted("{}<%s - Club name>{s} <%s - Player Name> has put pen to paper on a lucrative <%d - years> year "
                         "deal worth <%s - contract value>.",
                         s.cls, s.cls, s.text, name.c_str(), years, cash.c_str());
      else if (big)
        body = formatted("<%s - Player Name> has pledged his future to {}<%s - Club name>{} by signing a new <%d - years> "
                         "year contract worth <%s - contract value>.",
                         s.cls, s.cls, name.c_str(), s.text, years, cash.c_str());
      else
        body = plain_older;
    } else {
      // The same choice as for a renewal, with the words of a first signing. A contract that is
      // not big is told by its end date.
      const int third = ((p.id % 3) + 3) % 3;
      if (big && variant < third)
        body = formatted("<%s - Player Name> has agreed to sign a lucrative <%d - years> year contract at {}<%s - Club "
                         "name>{} worth <%s - contract value>.",
                         s.cls, s.cls, name.c_str(), years, s.text, cash.c_str());
      else if (big)
        body = formatted("<%s - Player Name> has agreed to join {}<%s - Club name>{} on a <%d - years> year contract worth "
                         "<%s - contract value>.",
                         s.cls, s.cls, name.c_str(), s.text, years, cash.c_str());
      else
        body = fill_words("<%s - Player Name> has agreed a contract with {}<%s - Club name>{}.\n\nThe contract will run "
                          "until {}<%s - date>.",
                          {{name}, words_of(s), {until}});
    }
  } else {
    // The same ending as for the headline: a state without words is reported and the text stays
    // empty.
    report_failure(kSource, __LINE__);
    return 1;
  }
  set_paragraphs(text, {body});
  conduct_news::link_short(text, club);
  transfer_news::link_person(text, p, p.full);
  // Some of the texts name him in full at first and by his short name in a later sentence, so both
  // forms are handed to the link.
  transfer_news::link_person(text, p, p.short_name);
  transfer_news::link_person(text, m, m.full);
  return 1;
}

// ---- 3001: he leaves his club ----

void CONTRACT_MANAGER::post_leaves_club_news(const STAFF_CONTRACT* contract, int reason, int bosman) {
  if (!contract) {
    report_failure(kSource, __LINE__);
    return;
  }
  // The club of the item comes from his main contract, not from the contract passed in. For a loan
  // that runs out this makes it the club he goes back to, while the club he is registered with is
  // the borrower.
  const STAFF* person = staff_at(contract->person);
  const STAFF_CONTRACT* main = get_contract(person);
  const CLUB* club = main ? club_at(main->club) : nullptr;
  if (!news || !club) return;
  const CLUB* registered = club_at(person->club);
  // Only reason 6, the end of a loan, has a borrower, and only while he is still registered away
  // from his own club. Called after the move back, this would be null and the borrower would not
  // be told.
  const CLUB* borrower = reason == 6 && registered != club ? registered : nullptr;
  NEWS_ITEM item(kLeavesNews, 0);
  item.set_param(0, club->id);
  item.set_param(1, -1);
  press_put_person(&item, 2, person);
  item.set_param(6, reason);
  // The club he rejoins is set for a loan alone. In each other case it is -1.
  item.set_param(7, reason == 6 ? club->id : -1);
  item.set_param(8, bosman ? 1 : 0);
  const PLAYER* data = player_data_of(person);
  // A player whose world reputation is above 7000 and who leaves under the Bosman ruling is news
  // for everybody. The return keeps the narrower audiences below from being told a second time.
  if (bosman && data && data->world_reputation > 7000) {
    news->add_for_all(&item);
    return;
  }
  std::vector<const CLUB*> clubs;
  if (bosman && data && data->home_reputation > 7000) {
    // The nations that hear of him, then the admirers the nations leave out.
    std::vector<const NATION*> nations;
    // The three nations can be the same one. Each goes into the list once, so a man who plays in
    // his own country does not bring its clubs the item twice.
    for (const NATION* n : {static_cast<const NATION*>(nationality_of(person)), static_cast<const NATION*>(nation_of(club)),
                            static_cast<const NATION*>(nation_of(registered))})
      if (n && std::find(nations.begin(), nations.end(), n) == nations.end()) nations.push_back(n);
    for (const NATION* n : nations) news->add_for_nation(&item, n);
    // Admirers in a nation that has just been told are passed over, since they have the item
    // already. Only those elsewhere are added.
    for (const CLUB* c : conduct_news::interested_human_clubs(person))
      if (c != club && c != borrower && std::find(nations.begin(), nations.end(), nation_of(c)) == nations.end())
        clubs.push_back(c);
  } else {
    // Without such fame the item goes to his club, to the borrower if there is one, and to his
    // admirers. The loop leaves out the first two so that neither is listed twice.
    clubs.push_back(club);
    if (borrower) clubs.push_back(borrower);
    for (const CLUB* c : conduct_news::interested_human_clubs(person))
      if (c != club && c != borrower) clubs.push_back(c);
  }
  conduct_news::deliver_once(&item, clubs);
}

int CONTRACT_MANAGER::format_leaves_club_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 2);
  const CLUB* club = conduct_news::club_param(*item, 0);
  const CLUB* rejoins = conduct_news::club_param(*item, 7);
  const TEXT_NAME c = club_text_name(club), r = club_text_name(rejoins);
  const int reason = item->get_param(6);
  const bool bosman = item->get_param(8) != 0, own = reader_runs(club);
  text->clear();
  std::string words;
  // For a headline the Bosman case comes first, but only for readers from elsewhere, who need the
  // club's name. The club's own manager gets the words for the reason, and the plain "leaves club"
  // if the reason has none of its own.
  if (part == 0) {
    if (bosman && !own)
      words = fill_words("<%s - Staff Name> leaves {}<%s - Club Name>{}", {{p.full}, words_of(c)});
    else if (reason == 5)
      words = fill_words("<%s - Staff Name>{s} trial finishes", {{p.full}});
    else if (reason == 6)
      words = fill_words("<%s - Staff Name>{s} loan finishes", {{p.full}});
    else if (reason == 1 || bosman)
      words = fill_words("<%s - Staff Name> leaves club", {{p.full}});
    else
      words = fill_words("<%s - Staff Name>{s} contract expires", {{p.full}});
  } else if (reason == 5) {
    words = fill_words("<%s - Staff Name> has completed his trial period and leaves the club.", {{p.full}});
  } else if (reason == 6) {
    words = fill_words("<%s - Staff Name> has completed his loan period and returns to {}<%s - Club Name>{}.",
                       {{p.full}, words_of(r)});
  } else if (reason == 1) {
    words = fill_words("<%s - Staff Name>{} has been out of contract for some time and has decided to leave in order to "
                       "find himself a new club.",
                       {{p.full}});
  } else if (bosman && own) {
    words = fill_words("<%s - Staff Name> is now out of contract and has left the club under the Bosman ruling.", {{p.full}});
  } else if (bosman) {
    words = fill_words("{}<%s - Club Name>{s} <%s - Staff Name> is now out of contract and has left the club under the "
                       "Bosman ruling.",
                       {words_of(c), {p.full}});
  } else {
    words = fill_words("<%s - Staff Name>{} is now out of contract.\n\nHe is now free to discuss terms with any other club.",
                       {{p.full}});
  }
  set_paragraphs(text, {words});
  conduct_news::link_person(text, p, p.full, LINK_PERSON_VIEW_3);
  conduct_news::link_short(text, rejoins);
  conduct_news::link_short(text, club);
  return 1;
}

// ---- 3004: a trial cancelled for want of room ----

void CONTRACT_MANAGER::post_trial_cancelled_news(const STAFF_CONTRACT* terms) {
  if (!terms) {
    report_failure(kSource, __LINE__);
    return;
  }
  const CLUB* club = club_at(terms->club);
  // Only a human manager is told. For any other club this ends without an item and without a
  // report, while null terms are reported above.
  if (!news || !club_has_human_manager(club)) return;
  NEWS_ITEM item(kTrialCancelledNews, 0);
  press_put_person(&item, 0, staff_at(terms->person));
  // The club stands at 4 here, after the key at 0, and not at 0 as in the items made by club_item.
  item.set_param(4, club->id);
  news->add_for_club(&item, club);
}

int CONTRACT_MANAGER::format_trial_cancelled_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 0);
  const CLUB* club = conduct_news::club_param(*item, 4);
  const TEXT_NAME l = conduct_news::long_name(club);
  text->clear();
  // The headline is built with the full name, so the last argument asks for the link on that form.
  if (part == 0) return news_headline(text, fill_words("<%s - Player Name>{} trial cancelled", {{p.full}}), p, true);
  set_paragraphs(text, {fill_words("<%s - Player Name>{} proposed trial with {}<%s - Club Name 1>{} has been cancelled as "
                                   "{}<%s - Club Name 2>{} do not have any space in their squad.",
                                   {{p.full}, words_of(l), words_of(l)})});
  conduct_news::link_long(text, club);
  transfer_news::link_person(text, p, p.full);
  return 1;
}

// ---- 3005: a contract about to expire ----

void CONTRACT_MANAGER::post_expiry_warning_news(const STAFF_CONTRACT* contract, int stage, int bosman, int spread) {
  if (!contract) {
    report_failure(kSource, __LINE__);
    return;
  }
  const STAFF* person = staff_at(contract->person);
  const CLUB* club = club_at(contract->club);
  if (!news || !person || !club) return;
  std::vector<const CLUB*> clubs{club};
  // The club itself is always on the list. Others are added only when the caller asks for it and
  // the club plays in Brazil or Europe, and then only admirers whose own nation passes the same
  // test.
  if (spread && is_brazil_or_european_nation(nation_of(club)))
    for (const CLUB* c : conduct_news::interested_human_clubs(person))
      if (c != club && is_brazil_or_european_nation(nation_of(c))) clubs.push_back(c);
  NEWS_ITEM item = club_item(kExpiryNews, *contract);
  item.set_param(6, stage);
  // These two flags pick the column of the warning table when the item is read, so the item keeps
  // whether he could go for free and whether he was a player at the time of the warning.
  item.set_param(7, bosman ? 1 : 0);
  item.set_param(8, player_data_of(person) ? 1 : 0);
  conduct_news::deliver_once(&item, clubs);
}

int CONTRACT_MANAGER::format_expiry_warning_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 2);
  const CLUB* club = conduct_news::club_param(*item, 0);
  text->clear();
  if (part == 0) return news_headline(text, fill_words("<%s - Player Name>{s} contract", {{p.full}}), p, true);
  // By stage (6, 5, 1, 2, 3, 4): the free-transfer text, the tribunal text, the staff text.
  // ldb-templates
  static constexpr const char* kWarnings[6][3] = {
      {"<%s - Player Name>{s} contract is due to expire in twelve months time.\n\nHe will be eligible to leave the club "
       "under the Bosman ruling if no new contract has been agreed by that point.",
       "<%s - Player Name>{s} contract is due to expire in twelve months time.\n\nIf no new contract is agreed by that "
       "point, he will be allowed to move to another club with the transfer fee decided by a tribunal if necessary.",
       "<%s - Staff Name>{s} contract is due to expire in twelve months time."},
      {"<%s - Player Name>{s} contract is due to expire in six months time.\n\nHe will be eligible to leave the club "
       "under the Bosman ruling if no new contract has been agreed by that point.",
       "<%s - Player Name>{s} contract is due to expire in six months time.\n\nIf no new contract is agreed by that point, "
       "he will be allowed to move to another club with the transfer fee decided by a tribunal if necessary.",
       "<%s - Staff Name>{s} contract is due to expire in six months time."},
      {"<%s - Player Name>{s} contract is due to expire in three months time.\n\nHe will be eligible to leave the club "
       "under the Bosman ruling if no new contract has been agreed by that point.",
       "<%s - Player Name>{s} contract is due to expire in three months time.\n\nIf no new contract is agreed by that "
       "point, he will be allowed to move to another club with the transfer fee decided by a tribunal if necessary.",
       "<%s - Staff Name>{s} contract is due to expire in three months time."},
      {"<%s - Player Name>{s} contract is due to expire in two months time.\n\nHe will be eligible to leave the club "
       "under the Bosman ruling if no new contract has been agreed by that point.",
       "<%s - Player Name>{s} contract is due to expire in two months time.\n\nIf no new contract is agreed by that point, "
       "he will be allowed to move to another club with the transfer fee decided by a tribunal if necessary.",
       "<%s - Staff Name>{s} contract is due to expire in two months time."},
      {"<%s - Player Name>{s} contract is due to expire next month.\n\nHe will be eligible to leave the club under the "
       "Bosman ruling if no new contract has been agreed by that point.",
       "<%s - Player Name>{s} contract is due to expire next month.\n\nIf no new contract is agreed by that point, he will "
       "be allowed to move to another club with the transfer fee decided by a tribunal if necessary.",
       "<%s - Staff Name>{s} contract is due to expire next month."},
      {"<%s - Player Name>{s} contract is due to expire next week.\n\nHe will be eligible to leave the club under the "
       "Bosman ruling if no new contract has been agreed by that point.",
       "<%s - Player Name>{s} contract is due to expire next week.\n\nIf no new contract is agreed by that point, he will "
       "be allowed to move to another club with the transfer fee decided by a tribunal if necessary.",
       "<%s - Staff Name>{s} contract is due to expire next week."},
  };
  // The stages are not in order of time, so this list ties each to its row: stage 6 is row 0,
  // twelve months, and stage 4 is row 5, next week. A new row in the table needs its stage at the
  // same place here.
  static constexpr int kStages[6] = {6, 5, 1, 2, 3, 4};
  const int stage = item->get_param(6);
  // The Bosman flag wins over the player flag. A player without it gets the tribunal text, and
  // anyone else the short staff text.
  const int column = item->get_param(7) ? 0 : item->get_param(8) ? 1 : 2;
  // A stage that is not in the list sets no paragraph, and the text stays as cleared above.
  for (int i = 0; i < 6; ++i)
    if (kStages[i] == stage) set_paragraphs(text, {fill_words(kWarnings[i][column], {{p.full}})});
  conduct_news::link_long(text, club);
  transfer_news::link_person(text, p, p.full);
  return 1;
}

// ---- 3006: he will leave on a free transfer ----

void CONTRACT_MANAGER::post_bosman_decision_news(const STAFF_CONTRACT* contract) {
  if (!contract) {
    report_failure(kSource, __LINE__);
    return;
  }
  const CLUB* club = club_at(contract->club);
  if (!news || !club_has_human_manager(club)) return;
  NEWS_ITEM item = club_item(kBosmanNews, *contract);
  // No joining club is known when the item is posted. The format method reads this parameter as
  // that club and falls back on the words about leaving.
  item.set_param(6, -1);
  news->add_for_club(&item, club);
}

int CONTRACT_MANAGER::format_bosman_decision_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 2);
  const CLUB* club = conduct_news::club_param(*item, 0);
  // With a club in parameter 6 both the headline and the body say where he goes; without one they
  // say only that he will leave.
  const CLUB* joins = conduct_news::club_param(*item, 6);
  const TEXT_NAME l = conduct_news::long_name(club), j = conduct_news::long_name(joins), js = club_text_name(joins);
  text->clear();
  if (part == 0) {
    news_headline(text,
                    joins ? fill_words("<%s - Player Name> to join {}<%s - Club Name>{}", {{p.short_name}, words_of(js)})
                          : fill_words("<%s - Player Name> to leave club", {{p.short_name}}),
                    p);
    conduct_news::link_short(text, joins);
    return 1;
  }
  set_paragraphs(text, {joins ? fill_words("<%s - Player Name> has decided to leave {}<%s - Club Name>{} and join {}<%s - "
                                           "Club Name>{} on a free transfer under the Bosman ruling when his contract has "
                                           "expired.",
                                           {{p.full}, words_of(l), words_of(j)})
                              : fill_words("<%s - Player Name> has decided to leave {}<%s - Club Name>{} at the end of his "
                                           "contract under the Bosman ruling.",
                                           {{p.full}, words_of(l)})});
  conduct_news::link_long(text, club);
  conduct_news::link_long(text, joins);
  transfer_news::link_person(text, p, p.full);
  return 1;
}

// ---- 3009: he seeks assurances about his future ----

void CONTRACT_MANAGER::post_seeks_assurances_news(const STAFF_CONTRACT* contract) {
  if (!contract) {
    report_failure(kSource, __LINE__);
    return;
  }
  const STAFF* person = staff_at(contract->person);
  const STAFF_CONTRACT* main = get_contract(person);
  // Someone without a main contract, on trial, or already held by the transfer market does not ask
  // for assurances, and such a call is not counted either.
  if (!main || contract_type(*main) == CONTRACT_TRIAL || conduct_news::market_holds(person)) return;
  // The count goes up before the club is looked at, so it includes requests at clubs that no human
  // manages and that get no item.
  ++assurance_news_;
  const CLUB* club = club_at(contract->club);
  if (!news || !club_has_human_manager(club)) return;
  NEWS_ITEM item = club_item(kAssurancesNews, *contract);
  // Just the two listings that the answer can change are kept. Any other bit would make before and
  // after differ for no reason.
  const int32_t listing = contract->listing & (CONTRACT_LISTED_BY_CLUB | CONTRACT_LISTED_FOR_LOAN);
  item.set_param(8, listing);
  // The listing before and the listing after start out equal, so the two read as unchanged until
  // the second is written over.
  item.set_param(9, listing);
  news->add_for_club(&item, club);
}

int CONTRACT_MANAGER::format_seeks_assurances_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 2);
  const CLUB* club = conduct_news::club_param(*item, 0);
  text->clear();
  if (part == 0) return news_headline(text, fill_words("<%s - Player Name> seeks assurances", {{p.short_name}}), p);
  std::string answer;
  // The paragraph with the answer appears only once parameter 6 is set and the listing after is
  // not -1. Until then the body holds the request alone.
  if (item->get_param(6) && item->get_param(9) != -1) {
    const int32_t before = item->get_param(8), after = item->get_param(9);
    int column = 0;
    // What was added is looked at before what was removed, and the loan list before the transfer
    // list. A player moved from the transfer list to the loan list therefore gets column 1, not
    // column 3. Equal listings keep column 0.
    if (before != after && (after & CONTRACT_LISTED_FOR_LOAN))
      column = 1;
    else if (before != after && (after & CONTRACT_LISTED_BY_CLUB))
      column = 2;
    else if (before != after && (before & CONTRACT_LISTED_BY_CLUB))
      column = 3;
    else if (before != after && (before & CONTRACT_LISTED_FOR_LOAN))
      column = 4;
    // The status he was told stands in parameter 7. One outside 1 to 7 gives null, and the answer
    // is left empty.
    if (const char* told = told_status(item->get_param(7), column)) answer = fill_words(told, {});
  }
  const std::string confused =
      item->get_param(10) ? fill_words("\n\nHe has been left quite confused by this and will be considering his future.", {})
                          : std::string();
  set_paragraphs(text, {fill_words("<%s - Player Name> is seeking immediate assurances regarding his future.", {{p.full}}),
                        answer, confused});
  conduct_news::link_long(text, club);
  transfer_news::link_person(text, p, p.full);
  return 1;
}

// ---- 3010: he wants a new contract ----

void CONTRACT_MANAGER::post_wants_new_contract_news(const STAFF_CONTRACT* contract) {
  if (!contract) {
    report_failure(kSource, __LINE__);
    return;
  }
  const STAFF* person = staff_at(contract->person);
  const CLUB* club = club_at(contract->club);
  const PLAYER* data = player_data_of(person);
  // He does not ask while the market holds him or while he already has an offer from this club.
  // People without player data never get this item.
  if (!news || !data || !club_has_human_manager(club) || conduct_news::market_holds(person) ||
      has_offer_from(person, club))
    return;
  NEWS_ITEM item = club_item(kNewContractNews, *contract);
  item.set_param(6, squad_status(*contract));
  // The end date and the wage describe the contract as it stands today. The format method compares
  // them with his contract at reading time to find out whether the matter is settled.
  item.set_param(8, DATE(contract->end).get_day_of_year());
  item.set_param(9, DATE(contract->end).get_year());
  item.set_param(10, contract->wage);
  // Whether the agent speaks for him: loyalty of 9 or less, professionalism of 4 or less and a
  // world reputation above 4750, all together. With a loyalty of 10 he speaks for himself, however
  // famous he is.
  item.set_param(11, person->loyalty <= 9 && person->professionalism <= 4 && data->world_reputation > 4750 ? 1 : 0);
  news->add_for_club(&item, club);
}

int CONTRACT_MANAGER::format_wants_new_contract_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 2);
  const CLUB* club = conduct_news::club_param(*item, 0);
  text->clear();
  if (part == 0) return news_headline(text, fill_words("<%s - Player Name> wants new contract", {{p.short_name}}), p);
  // Parameter 7 is 0 while the matter is open. The check runs only for the body, as the headline
  // has returned already, and a settled item is not checked again.
  if (item->get_param(7) == 0 && contract_manager) {
    // The matter is over once his contract has changed or his club has made him an offer.
    const STAFF* person = staff_at(p.id);
    // When the key no longer stands for the same person, no contract is looked up and the matter
    // counts as over.
    const STAFF_CONTRACT* k = p.still ? contract_manager->get_contract(person) : nullptr;
    const bool over = !k || k->wage != item->get_param(10) || DATE(k->end).get_day_of_year() != item->get_param(8) ||
                      DATE(k->end).get_year() != item->get_param(9) || contract_manager->has_offer_from(person, club);
    // Reading the item changes it: the mark is written back to the stored item. The words below do
    // not depend on it.
    if (over) transfer_news::write_back(*item, 7, 1);
  }
  const int status = item->get_param(6);
  std::string body;
  // Both halves follow the same ladder of squad status, from key player to first team to rotation.
  // Any other status gets the text that names no standing in the squad.
  if (item->get_param(11)) {
    body = status == SQUAD_STATUS_KEY
               ? fill_words("<%s - Player Name>{s} agent has informed you that as a key member of the first team his "
                            "client deserves a better contract at the club.\n\nHe would like to begin negotiations "
                            "immediately.",
                            {{p.full}})
           : status == SQUAD_STATUS_FIRST_TEAM
               ? fill_words("<%s - Player Name>{s} agent has informed you that as a regular member of the first team his "
                            "client deserves a better contract at the club.\n\nHe would like to begin negotiations "
                            "immediately.",
                            {{p.full}})
           : status == SQUAD_STATUS_ROTATION
               ? fill_words("<%s - Player Name>{s} agent has informed you that as a member of the first team squad his "
                            "client deserves a better contract at the club.\n\nHe would like to begin negotiations "
                            "immediately.",
                            {{p.full}})
               : fill_words("<%s - Player Name>{s} agent has informed you that he believes his client deserves a better "
                            "contract at the club.\n\nHe would like to begin negotiations immediately.",
                            {{p.full}});
  } else {
    body = status == SQUAD_STATUS_KEY
               ? fill_words("As a key member of the first team, <%s - Player Name> feels that he deserves a better "
                            "contract at the club and would like to begin negotiations immediately.",
                            {{p.full}})
           : status == SQUAD_STATUS_FIRST_TEAM
               ? fill_words("As a regular member of the first team, <%s - Player Name> feels that he deserves a better "
                            "contract at the club and would like to begin negotiations immediately.",
                            {{p.full}})
           : status == SQUAD_STATUS_ROTATION
               ? fill_words("As a member of the first team squad, <%s - Player Name> feels that he deserves a better "
                            "contract at the club and would like to begin negotiations immediately.",
                            {{p.full}})
               : fill_words("<%s - Player Name> feels that he deserves a better contract at the club and would like to "
                            "begin negotiations immediately.",
                            {{p.full}});
  }
  set_paragraphs(text, {body});
  conduct_news::link_long(text, club);
  transfer_news::link_person(text, p, p.full);
  return 1;
}

int open_offer_contract_from_news(const STAFF* manager, int32_t key) {
  NEWS_ITEM item;
  // The type is checked as well as the key, because parameter 2 means the person only in items
  // laid out this way.
  if (!news || !manager || !news->find_item(manager, key, &item) || item.type != kNewContractNews) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // The first parameter of the person's key is his id. If nobody is found for it, the result is 0
  // without a report.
  const STAFF* person = staff_at(item.get_param(2));
  if (!person) return 0;
  GAME_ARGS args;
  args.value = person->id;
  args.more[0] = -1;  // no bid
  args.more[1] = 0;
  args.more[2] = 1;  // the role screen itself
  // The result of the screen is handed back as it is, so 0 can also come from there.
  return game_hook_op(GameOp::open_contract_role_screen, args);
}

// ---- 3012: an offer cancelled for want of room ----

void CONTRACT_MANAGER::post_offer_cancelled_news(const STAFF_CONTRACT* terms, int) {
  if (!terms) {
    report_failure(kSource, __LINE__);
    return;
  }
  const CLUB* club = club_at(terms->club);
  if (!news || !club_has_human_manager(club)) return;
  NEWS_ITEM item(kOfferCancelledNews, 0);
  press_put_person(&item, 0, staff_at(terms->person));
  // The layout is that of the cancelled trial, with the key at 0 and the club at 4.
  item.set_param(4, club->id);
  news->add_for_club(&item, club);
}

int CONTRACT_MANAGER::format_offer_cancelled_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 0);
  const CLUB* club = conduct_news::club_param(*item, 4);
  const TEXT_NAME s = club_text_name(club);
  text->clear();
  // The headline uses the short name and the body the full one, so each passes its own form to the
  // link.
  if (part == 0) return news_headline(text, fill_words("<%s - Player name> contract offer cancelled", {{p.short_name}}), p);
  set_paragraphs(text, {fill_words("{}<%s - Club name>{s} contract offer to <%s - Player name> has been cancelled as they do "
                                   "not have enough space at the club.",
                                   {words_of(s), {p.full}})});
  conduct_news::link_short(text, club);
  transfer_news::link_person(text, p, p.full);
  return 1;
}

// ---- 4024: a loan ended early ----

void CONTRACT_MANAGER::post_loan_ended_news(const STAFF* person, const CLUB* ending) {
  const STAFF_CONTRACT* main = get_contract(person);
  const CLUB* parent = main ? club_at(main->club) : nullptr;
  // The borrower is the club he is registered with now, so this has to run before he is moved
  // back. Afterwards borrower and parent would be the same club.
  const CLUB* borrower = person ? club_at(person->club) : nullptr;
  if (!news || !parent || !borrower || !ending) return;
  // The club that ended the loan knows already, so the other side is told: the parent when the
  // borrower ended it, otherwise the borrower.
  const CLUB* told = ending == borrower ? parent : borrower;
  if (!club_has_human_manager(told)) return;
  NEWS_ITEM item(kLoanEndedNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, borrower->id);
  item.set_param(5, parent->id);
  // The club that ended the loan is kept beside the two others, and the format method tells a
  // recall from a termination by comparing it with the parent.
  item.set_param(6, ending->id);
  news->add_for_club(&item, told);
}

int CONTRACT_MANAGER::format_loan_ended_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 0);
  const CLUB* borrower = conduct_news::club_param(*item, 4);
  const CLUB* parent = conduct_news::club_param(*item, 5);
  const TEXT_NAME b = club_text_name(borrower), o = club_text_name(parent);
  // Parameter 5 is the parent club. If it ended the loan the player was recalled; otherwise the
  // words say that the borrower terminated it.
  const bool recalled = item->get_param(6) == item->get_param(5);
  text->clear();
  if (part == 0)
    return news_headline(text,
                           recalled ? fill_words("<%s - Player Name> recalled from loan", {{p.full}})
                                    : fill_words("<%s - Player Name>{} loan terminated", {{p.full}}),
                           p, true);
  // A recall names the parent first, then the borrower, then the parent again as the club he
  // rejoins. A termination names the borrower first and the parent once.
  set_paragraphs(text, {recalled ? fill_words("{}<%s - Club Name 1>{} have decided to recall <%s - Player Name> from his loan "
                                              "at {}<%s - Club Name 2>{}.\n\nHe will re-join {}<%s - Club Name 3>{} tomorrow.",
                                              {words_of(o), {p.full}, words_of(b), words_of(o)})
                                 : fill_words("{}<%s - Club Name 1>{} have decided to terminate <%s - Player Name>{s} "
                                              "loan.\n\nHe will re-join {}<%s - Club Name 3>{} tomorrow.",
                                              {words_of(b), {p.full}, words_of(o)})});
  conduct_news::link_short(text, borrower);
  conduct_news::link_short(text, parent);
  transfer_news::link_person(text, p, p.full);
  return 1;
}
