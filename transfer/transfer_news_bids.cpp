// Who hears of an offer, and the news of bids and their answers: the items carry numbers
// only and are worded when read.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "club/cash.h"
#include "club/club_records.h"
#include "database/club_names.h"
#include "comp/text_names.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "news/news_dispatch.h"
#include "news/player_press_text.h"
#include "news/press_names.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/template.h"
#include "platform/textutil.h"
#include "text/format.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_news.h"

using market_people::human;
using market_people::owning_club;

namespace transfer_news {
// Passed to report_failure when a list of clubs reaches its capacity.
constexpr const char* kSource = "transfer_news_bids";
// The item types made by the four post methods below. Each post method and its text method share
// nothing but the numbered parameters, so an index must be changed in both together.
constexpr int32_t kBidNews = 4000, kBidClosedNews = 4001, kNegotiationNews = 4002, kBidAcceptedNews = 4003;

// Turns a missing club into -1, which club_param later reads back as no club.
int32_t club_id(const CLUB* c) { return c ? c->id : -1; }

// A person takes four parameters: his id at `at` and three name keys after it. Whatever follows a
// person in an item must therefore start at `at` + 4.
KEYED_PERSON read_person(const NEWS_ITEM& item, int at) {
  KEYED_PERSON p;
  p.id = item.get_param(static_cast<int8_t>(at));
  int32_t names[3];
  press_get_names(item, at + 1, names);
  // Both names are made from the stored keys and not from the staff record, so an old item still
  // names the person it was written about.
  p.full = press_name_of(names, p.id, 1);
  p.short_name = press_name_of(names, p.id, 5);
  // Null when the id no longer goes with the stored names, which keeps link_person from pointing
  // at someone else.
  p.still = press_still_named(p.id, names);
  return p;
}

// Callers set the text first and pass the words in the form the text uses: the short name in
// headlines, the full name in bodies.
void link_person(COMP_TEXT* text, const KEYED_PERSON& p, const std::string& words) {
  if (p.still) press_link_words(text, words.c_str(), LINK_PERSON, p.id);
}
// The name must be the form put into the text: bid_news_text passes the buyer's long name in the
// body but the short one in the headline. A missing club gets no link.
void link_club(COMP_TEXT* text, const CLUB* club, const TEXT_NAME& name) {
  if (club) press_link_words(text, name.text, LINK_CLUB, club->id);
}

// The braces fill DEAL_NAMES in the order its members are declared, so the two must be kept in
// step.
DEAL_NAMES read_deal(const NEWS_ITEM& item, int person_at, int first_at, int second_at) {
  const CLUB* first = club_param(item, first_at);
  const CLUB* second = club_param(item, second_at);
  return {read_person(item, person_at), first, second, club_text_name(first), club_text_name(second)};
}

// With no club the result is a default TEXT_NAME. short_class changes the class alone; the words
// are the long name either way.
TEXT_NAME long_club_name(const CLUB* club, bool short_class) {
  TEXT_NAME n;
  if (club) {
    copy_field(n.text, sizeof n.text, club->long_name);
    n.cls = short_class ? club->short_name_class : club->long_name_class;
  }
  return n;
}

// The capacity is held between 25 and the 200-byte buffer: 10 becomes 25 and 500 becomes 200. An
// amount outside 32 bits is shown as the nearest 32-bit limit.
std::string money_text(int64_t amount, int capacity) {
  char out[200] = "";
  const int cap = std::clamp(capacity, 25, static_cast<int>(sizeof out));
  format_cash(out, cap, CASH(money_param(amount)).display_value(6), 6);
  return out;
}

// Saturates where a plain cast would wrap: 3000000000 becomes 2147483647 and not a negative
// amount.
int32_t money_param(int64_t amount) { return static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX)); }

// Days count from 0, so 364 is the last day of a common year and 365 exists in leap years alone.
// Day 365 of 2004 gives a date, while day 365 of 2003 gives the empty text.
std::string date_text(int32_t day, int32_t year, bool weekday) {
  // A saved day that is no day of a year is none.
  if (day < 0 || day > 365 || year < 1 || year > 9999 || (day == 365 && !is_leap_year(year))) return "";
  DATE d;
  d.set(day, year);
  char out[200] = "";
  if (weekday)
    d.format_long_weekday_date_year(out, sizeof out, 255);
  else
    d.format_long_date_year(out, sizeof out, 255);
  return out;
}

// Undoes put_exchange: the count is at count_at and the people follow four parameters apart. With
// count_at 18 they start at 19, 23 and 27.
std::string player_list(const NEWS_ITEM& item, int count_at, std::vector<KEYED_PERSON>* named) {
  const int count = item.get_param(static_cast<int8_t>(count_at));
  // The stored count can be greater than the number of people stored, so reading stops at three.
  const int listed = std::clamp(count, 0, kMostListed);
  for (int i = 0; i < listed; ++i) named->push_back(read_person(item, count_at + 1 + 4 * i));
  char out[300] = "";
  // An empty list is how the callers learn that the bid is for money alone.
  if (count <= 0) return "";
  if (count == 1) return (*named)[0].full;
  if (count == 2) {
    format_text(out, sizeof out, "<%s - Player name 1> and <%s - Player name 2>", (*named)[0].full.c_str(),
                (*named)[1].full.c_str());
  } else if (count == 3) {
    format_text(out, sizeof out, "<%s - Player name 1>, <%s - Player name 2> and <%s - Player name 3>",
                (*named)[0].full.c_str(), (*named)[1].full.c_str(), (*named)[2].full.c_str());
  } else {
    // With four or more the text gives the full number in words and no names, while `named` still
    // receives the first three.
    char words[64] = "";
    number_in_words(count, words, sizeof words, 1);
    format_text(out, sizeof out, "<%s - number> players", words);
  }
  return out;
}

void put_exchange(NEWS_ITEM* item, int at, const TRANSFER_OFFER& o) {
  // The true count is stored even when it is above three, since player_list words it.
  item->set_param(static_cast<int8_t>(at), static_cast<int32_t>(o.exchange_players.size()));
  int i = 0;
  for (const PART_EXCHANGE& e : o.exchange_players) {
    if (i == kMostListed) break;
    const int32_t person = e.person;
    // The second player (i = 1) of a list at 13 goes to 13 + 1 + 4 = 18. `i` moves on inside this
    // expression, and the test above ends the loop after three.
    press_put_person(item, at + 1 + 4 * i++, staff_at(person));
  }
}

// Fills parameters 0 to 5, so a caller adds its own from 6, as post_bid_news does. The owning club
// is stored as it is now, and the text goes on naming that club if the person moves later.
NEWS_ITEM deal_item(int32_t type, const TRANSFER_OFFER& o) {
  const STAFF* person = staff_at(o.person);
  NEWS_ITEM item(type, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, o.buying_club);
  item.set_param(5, club_id(owning_club(person)));
  return item;
}

// The layout differs from deal_item: the clubs come first, then the two people at 2 to 5 and 6 to
// 9, and the two fees last.
NEWS_ITEM exchange_item(int32_t type, const TRANSFER_OFFER& o, const STAFF* player, int32_t new_fee) {
  const STAFF* person = staff_at(o.person);
  NEWS_ITEM item(type, 0);
  item.set_param(0, club_id(owning_club(person)));
  item.set_param(1, o.buying_club);
  press_put_person(&item, 2, person);
  press_put_person(&item, 6, player);
  item.set_param(10, new_fee);
  item.set_param(11, o.fee);
  return item;
}

const CLUB* club_param(const NEWS_ITEM& item, int at) { return club_at(item.get_param(static_cast<int8_t>(at))); }

// The same item goes to each club unchanged. Where a parameter must differ between clubs, the
// caller loops itself, as post_bid_closed_news does. Without a news store nothing is sent.
void deliver(NEWS_ITEM* item, const std::vector<const CLUB*>& clubs) {
  if (!news) return;
  for (const CLUB* c : clubs) news->add_for_club(item, c);
}

// The words are copied into a string, so the result does not depend on the TEXT_NAME staying
// alive.
WORDS words_of(const TEXT_NAME& name) { return {name.text, name.cls}; }

// Words go to placeholders by position, so each call must list them in its template's order. A
// missing template gives an empty text, which set_paragraphs then leaves out.
std::string fill_words(const char* tmpl, std::initializer_list<WORDS> words) {
  if (!tmpl) return "";
  PRESS_ARG args[TEMPLATE_MAX_PLACEHOLDERS];
  int n = 0;
  // The arguments point into the words of the call, which live until press_format is done. Words
  // beyond TEMPLATE_MAX_PLACEHOLDERS are dropped.
  for (const WORDS& w : words)
    if (n < TEMPLATE_MAX_PLACEHOLDERS) args[n++] = {w.text.c_str(), w.cls};
  char out[1024] = "";
  press_format(out, sizeof out, tmpl, args, n);
  return out;
}

void LETTERS::set(char letter, std::string words, int cls) {
  // The mask keeps the index within the 128 entries for any char, signed or not. say() uses the
  // same mask, and setting a letter again replaces its words.
  const auto at = static_cast<unsigned char>(letter) & 0x7F;
  words_[at] = {std::move(words), cls};
}
void LETTERS::set(char letter, const TEXT_NAME& name) { set(letter, name.text, name.cls); }

// A letter that was never set gives the default WORDS: no text and class 100.
std::string LETTERS::say(const char* codes, const char* tmpl) const {
  if (!tmpl) return "";
  return press_fill_letters(codes, tmpl, [this](char c, PRESS_ARG* a) {
    const WORDS& w = words_[static_cast<unsigned char>(c) & 0x7F];
    *a = {w.text.c_str(), w.cls};
    // Each letter counts as known, since the mask gives each of them an entry.
    return true;
  });
}

// When all paragraphs are empty the text is not touched, so callers clear it beforehand. No break
// is added between paragraphs: the closings carry their own leading blank line.
void set_paragraphs(COMP_TEXT* text, std::initializer_list<std::string> paragraphs) {
  bool first = true;
  for (const std::string& p : paragraphs) {
    if (p.empty()) continue;
    if (first)
      text->set_text(p.c_str());
    else
      text->append_text(p.c_str());
    first = false;
  }
}

const STAFF* reader() { return news_text_reader(); }
// False when there is no reader or no club, so callers need not test for either.
bool reader_runs(const CLUB* club) {
  const STAFF* r = reader();
  return r && club && club->manager == r->id;
}

// The item passed in stays as it was; a caller that goes on using the value keeps it in a variable
// of its own.
void write_back(const NEWS_ITEM& item, int index, int32_t value) {
  // An item no store holds (key 0) has no copy to keep it.
  if (news && reader() && item.key != 0)
    news->set_item_param(reader(), item.key, static_cast<int8_t>(index), value, nullptr);
}

// The words must contain the person's short name, because that is what gets linked.
int person_headline(COMP_TEXT* text, const std::string& words, const KEYED_PERSON& p) {
  set_paragraphs(text, {words});
  link_person(text, p, p.short_name);
  return 1;
}

// The slot number alone is not enough, as a slot can be used again. If an item names slot 12 with
// serial 90 and the slot now holds serial 97, the answer is 0 when the new offer has the same
// person and buying club, and 4 otherwise.
int32_t offer_fate(TRANSFER_MANAGER* market, const NEWS_ITEM& item, int id_at, int32_t person, int32_t club) {
  const int32_t id = item.get_param(static_cast<int8_t>(id_at));
  if (const TRANSFER_OFFER* o = market->offer_named(id, item.get_param(static_cast<int8_t>(id_at + 1)))) return o->state;
  const TRANSFER_OFFER* other = market->get_offer(id);
  return other && other->person == person && other->buying_club == club ? 0 : 4;
}

int32_t answered_state(TRANSFER_MANAGER* market, const NEWS_ITEM& item, int id_at, int state_at) {
  int32_t state = item.get_param(static_cast<int8_t>(state_at));
  // An answer already stored is final for this item: the market is not asked again, so a later
  // change to the offer does not alter the news.
  if (state != TRANSFER_STATE_UNANSWERED) return state;
  const TRANSFER_OFFER* o = market->offer_named(item.get_param(static_cast<int8_t>(id_at)),
                                                item.get_param(static_cast<int8_t>(id_at + 1)));
  // The first answer found is written to the reader's copy, so the item can still tell it after
  // the offer has left its slot. If the offer has gone before that, the state stays unanswered.
  if (o && o->state != state) {
    state = o->state;
    write_back(item, state_at, state);
  }
  return state;
}

}  // namespace transfer_news

namespace tn = transfer_news;

// The way to follow an id kept outside the tables. The range is tested before the look-up, and the
// serial refuses a different offer that has taken the same slot.
TRANSFER_OFFER* TRANSFER_MANAGER::offer_named(int32_t id, int32_t serial) {
  if (id < 0 || id >= offer_table_size()) return nullptr;
  TRANSFER_OFFER* o = get_offer(id);
  return o && o->serial == serial ? o : nullptr;
}

// Gives the reputations a person must exceed for news of him to spread, from widest to narrowest.
// The common cap of 9750 cannot reverse their order, and collect_news_clubs relies on that by
// testing the first one first.
void TRANSFER_MANAGER::fame_thresholds(const TRANSFER_OFFER* offer, int thresholds[3]) {
  // An approach has a fixed 500, giving 9700, 8800 and 7700. A value of 5000000 gives 3000 - 3000
  // = 0, so 9200, 8300 and 7200. A value of 2500000 gives 1500, so 9750, 9750 and 8700.
  const int16_t w = offer->approach ? 500 : static_cast<int16_t>(3000 - 0.0006 * offer->get_value_for_seller(0, 0, 0, 0, 1));
  thresholds[0] = std::min(w + 9200, 9750);
  thresholds[1] = std::min(w + 8300, 9750);
  thresholds[2] = std::min(w + 7200, 9750);
}

// Gathers the clubs that hear of an offer, one group for each flag: 0x01 the buyer, 0x02 the
// seller, 0x04 clubs with related offers, 0x08 clubs that have the person shortlisted, 0x10 clubs
// reached by his fame. 0x20 limits the last group to public bids and does nothing without 0x10.
// The list is emptied first, and 0 means there is nobody to tell.
int TRANSFER_MANAGER::collect_news_clubs(const TRANSFER_OFFER* offer, uint8_t flags, std::vector<const CLUB*>* clubs,
                                         int capacity) const {
  using market_people::continent_of_nation;
  clubs->clear();
  if (!offer) return 0;
  const STAFF* person = staff_at(offer->person);
  const CLUB* buyer = club_at(offer->buying_club);
  const CLUB* seller = owning_club(person);
  // The cap counts every club but the loan club, which always comes in.
  int capped = 0;
  // A null club is passed over without using up capacity. Repeated clubs do use it, because they
  // are removed at the end, so the final list can be shorter than the cap even when the cap was
  // reached.
  auto add = [&](const CLUB* c, bool tested) {
    if (!c) return true;
    if (tested && capped >= capacity) {
      report_failure(tn::kSource, __LINE__);
      return false;
    }
    if (tested) ++capped;
    clubs->push_back(c);
    return true;
  };
  const STAFF_CONTRACT* loan = contract_manager && person ? contract_manager->get_loan_contract(person) : nullptr;
  // The loan club is the person's present club, taken when he has a loan contract whose club is
  // not the bidder. It is added under 0x04 or 0x08 with no test for a human manager, unlike the
  // other clubs.
  const CLUB* loan_club = loan && loan->club != offer->buying_club && person ? club_at(person->club) : nullptr;
  if ((flags & 0x02) && seller && club_has_human_manager(seller)) add(seller, true);
  if ((flags & 0x01) && buyer && club_has_human_manager(buyer)) add(buyer, true);
  if (flags & 0x04) {
    add(loan_club, false);
    if (offer->related_offers)
      for (const int32_t id : *offer->related_offers) {
        // A related list also holds the offer itself and may name slots that have since been
        // emptied, so those ids are skipped.
        if (id == offer->id || id < 0 || id >= static_cast<int32_t>(offers_.size()) || !offers_[id]) continue;
        const TRANSFER_OFFER& r = *offers_[id];
        const int s = r.state;
        // Offers in these states no longer bring their club the news; state 15 drops out once
        // there have been three talks.
        if (s == 2 || s == 3 || s == 4 || s == 16 || s == 20 || (s == 15 && r.talk_count >= 3)) continue;
        const CLUB* c = club_at(r.buying_club);
        if (c && club_has_human_manager(c)) add(c, true);
      }
  }
  if (flags & 0x08) {
    add(loan_club, false);
    LLIST list{};
    list.init();
    shortlists_.get_interested_clubs(person, &list, 1, 1, 1);
    list.rewind();
    // Each entry is a pair of numbers with the club's id second.
    while (const auto* pair = static_cast<const int32_t*>(list.next())) {
      const CLUB* c = club_at(pair[1]);
      // The buyer is left out here so that flag 0x01 alone decides whether it hears.
      if (!c || c == buyer || !club_has_human_manager(c)) continue;
      add(c, true);
    }
    // Cleared after the loop, since `pair` points into the list's entries while it runs.
    list.clear();
  }
  // With 0x3E both 0x10 and 0x20 are set, so fame counts for a public bid alone. Without 0x20 it
  // counts for each bid.
  if ((flags & 0x10) && (!(flags & 0x20) || offer->public_bid) && person) {
    market_people::REPUTATIONS r = market_people::reputations_of(person);
    // Someone without player data in one of these three jobs counts at a quarter of his
    // reputation, so 8000 becomes 2000 and the news spreads less far.
    if (!player_data_of(person) && offer->job >= 8 && offer->job <= 10) {
      r.home = static_cast<int>(r.home * 0.25);
      r.current = static_cast<int>(r.current * 0.25);
      r.world = static_cast<int>(r.world * 0.25);
    }
    int t[3];
    fame_thresholds(offer, t);
    // -1 stands for a missing club. It is below the range the later look-ups accept, so it matches
    // no nation or continent.
    const int32_t seller_nation = seller ? +seller->nation : -1, buyer_nation = buyer ? +buyer->nation : -1;
    enum { NO_LEVEL, ALL, CONTINENTS, NATIONS } level = NO_LEVEL;
    std::vector<int32_t> set;
    // World reputation is tried against the two higher thresholds first; home and current
    // reputation can at most reach the level of nations. The tests are strict, so a value equal to
    // a threshold does not pass it.
    if (r.world > t[0]) {
      level = ALL;
    } else if (r.world > t[1]) {
      level = CONTINENTS;
      // Two of the three nations may share a continent; the repeat does no harm, as the set is
      // only searched.
      for (const int32_t n : {+person->nationality, seller_nation, buyer_nation})
        if (continent_of_nation(n) >= 0) set.push_back(continent_of_nation(n));
    } else if (r.home > t[2] || r.current > t[2]) {
      level = NATIONS;
      const int32_t own = +person->nationality;
      // The two reputations open different nations: home reputation his own, current reputation
      // the one his club plays in.
      if (r.home > t[2]) set.push_back(own);
      if (r.current > t[2] && seller) set.push_back(seller_nation);
      const NATION* bn = nation_at(buyer_nation);
      const bool other = buyer_nation != own && buyer_nation != seller_nation;
      // The buyer's nation joins if it is not one of the other two and the person is known well
      // enough or dear enough for it. For a nation of strength 14 the value must reach (14 - 10) *
      // 500000 = 2000000.
      if (bn && other &&
          (r.world > t[2] || offer->get_value_for_seller(0, 0, 0, 0, 1) >= (static_cast<int64_t>(bn->strength) - 10) * 500000))
        set.push_back(buyer_nation);
    }
    // Refuses negative values, so a manager or club without a nation or continent is not matched.
    auto in = [&set](int32_t v) { return v >= 0 && std::find(set.begin(), set.end(), v) != set.end(); };
    // Without the division-level flag only the buying club's own division can hear it.
    bool b = false;
    // For a person too little known, a fee of 1000000 or more for a playing job still makes news
    // if the buyer has him on its shortlist. The cast is needed because find_entry is not const
    // while this method is.
    if (level == NO_LEVEL && buyer && is_playing_job(offer->job) && offer->fee >= 1000000)
      b = const_cast<SHORTLIST_MANAGER&>(shortlists_).find_entry(buyer, person, 0, 0) != nullptr;
    for (int seat = HUMAN_SEATS - 1; seat >= 0; --seat) {
      // Tested before each seat and left with break, so a full list is reported once and not for
      // each remaining manager.
      if (capped >= capacity) {
        report_failure(tn::kSource, __LINE__);
        break;
      }
      const STAFF* m = staff_at(seat_person_index(seat));
      const CLUB* c = m ? club_at(m->club) : nullptr;
      if (!m || m->seat_state != SEAT_ACTIVE || !c) continue;
      // The two clubs of the deal are governed by their own flags; without this test fame would
      // bring the news to a club whose flag is clear.
      if ((c == buyer && !(flags & 0x01)) || (c == seller && !(flags & 0x02))) continue;
      const int32_t mine = +m->nationality, home = +c->nation;
      bool taken = false;
      switch (level) {
        case ALL: taken = true; break;
        // The manager's own nationality counts as well as his club's nation, so someone working
        // abroad still hears of people known at home.
        case CONTINENTS: taken = in(continent_of_nation(mine)) || in(continent_of_nation(home)); break;
        case NATIONS:
          // England and Scotland count for each other, but through the manager's nationality and
          // not through his club's nation.
          taken = in(mine) || in(home) || (mine == idx::ENGLAND && in(idx::SCOTLAND)) ||
                  (mine == idx::SCOTLAND && in(idx::ENGLAND));
          break;
        // The test for 0 or more keeps two clubs without a division from counting as neighbours.
        case NO_LEVEL: taken = b && buyer->division >= 0 && c->division == buyer->division; break;
      }
      if (taken) add(c, true);
    }
  }
  // Each club once, in the order first collected.
  std::vector<const CLUB*> once;
  for (const CLUB* c : *clubs)
    if (std::find(once.begin(), once.end(), c) == once.end()) once.push_back(c);
  *clubs = std::move(once);
  // Counted after repeats are removed. It can exceed the capacity by one through the uncapped loan
  // club.
  return static_cast<int>(clubs->size());
}

// Tells of a new bid; bid_news_text words it. Parameters 0 to 5 come from deal_item, 6 to 17 are
// set here, 18 starts the exchange players and the job follows them.
void TRANSFER_MANAGER::post_bid_news(const TRANSFER_OFFER* o) {
  if (!o) return;
  std::vector<const CLUB*> clubs;
  // 0x3E is each group but the buyer, which made the bid, with fame limited to public bids. With
  // no club to tell, no item is built.
  if (!collect_news_clubs(o, 0x3E, &clubs, 30)) return;
  const STAFF* person = staff_at(o->person);
  NEWS_ITEM item = tn::deal_item(tn::kBidNews, *o);
  // Id and serial must stand next to each other: answered_state is given index 6 and reads the
  // serial from 7. The state at 9 is the one it refreshes.
  item.set_param(6, o->id);
  item.set_param(7, o->serial);
  item.set_param(8, o->fee);
  item.set_param(9, o->state);
  item.set_param(10, static_cast<int32_t>(o->get_total_value(0, 1, 0, 1)));
  item.set_param(11, o->approach);
  const CLUB* seller = owning_club(person);
  const STAFF_CONTRACT* c = contract_manager && person ? contract_manager->get_contract(person) : nullptr;
  const DATE ends = c ? c->end : DATE();
  // The type is stored at 15 as its low six bits with the sign extended: 0x41 loses its top bits
  // and gives 1, while 0x3F gives -1.
  const uint8_t type = c ? c->type : 0;
  // The end date is stored for an approach to someone in a playing job whose contract is still
  // running. bid_news_text takes a non-zero year at 13 to mean he would join later.
  if (o->approach && seller && person && is_playing_job(person->club_job) && c && current_date.is_before(ends)) {
    item.set_param(12, ends.get_day_of_year());
    item.set_param(13, ends.get_year());
    // The type's six bits, read as signed.
    item.set_param(15, static_cast<int8_t>(static_cast<uint8_t>(type << 2)) >> 2);
  }
  // The low four bits hold the kind, which kind_form turns into non-negotiable (1), final (2) or
  // ordinary.
  item.set_param(14, static_cast<int32_t>(o->bid_kind & 0x0F));
  const CLUB* team = person ? club_at(person->national_team) : nullptr;
  const bool starlet = team && is_second_national_team(team);
  const bool record = club_records && club_records->is_record_fee_bid(o, 1);
  // Two flags in one number, which bid_body takes apart: 1 for the starlet and 2 for the record,
  // so a record bid for a starlet gives 3.
  item.set_param(16, (starlet ? 1 : 0) | (record ? 2 : 0));
  // The team's id goes along because the starlet wording names the nation.
  item.set_param(17, starlet ? team->id : -1);
  tn::put_exchange(&item, 18, *o);
  // The job's place depends on how many players were stored: 19 with none, 27 with two, 31 with
  // three or more. bid_news_text repeats this sum from the count at 18, so the two must agree.
  item.set_param(static_cast<int8_t>(19 + 4 * std::min<int>(static_cast<int>(o->exchange_players.size()), tn::kMostListed)),
                 o->job);
  tn::deliver(&item, clubs);
}

// Tells that a bid was rejected or withdrawn; bid_closed_news_text words it from the state and the
// reason.
void TRANSFER_MANAGER::post_bid_closed_news(const TRANSFER_OFFER* o, int16_t reason) {
  if (!o) return;
  std::vector<const CLUB*> clubs;
  const bool rejected = o->state == TRANSFER_STATE_REJECTED;
  // The side that did not decide is told: 0x2D has the buyer for a rejection, 0x2E the seller for
  // a withdrawal. Both add clubs with related offers and clubs that have the person shortlisted.
  if (!collect_news_clubs(o, rejected ? 0x2D : 0x2E, &clubs, 30)) return;
  const STAFF* person = staff_at(o->person);
  const CLUB* seller = owning_club(person);
  const CLUB* buyer = club_at(o->buying_club);
  const COMP_RECORD* division = seller ? comp_at(seller->division) : nullptr;
  NEWS_ITEM item(tn::kBidClosedNews, 0);
  press_put_person(&item, 0, person);
  // For an approach closed with reason 6 no seller is stored, which makes a rejection read as the
  // player's own refusal of the delay.
  item.set_param(4, reason == 6 && o->approach ? -1 : tn::club_id(seller));
  item.set_param(5, o->buying_club);
  item.set_param(6, o->exchange_players.empty() ? 0 : 1);
  item.set_param(7, o->state);
  item.set_param(8, reason);
  item.set_param(9, o->loan);
  item.set_param(10, static_cast<int32_t>(o->get_total_value(0, 0, 0, 1)));
  item.set_param(11, division ? division->id : -1);
  // Each copy knows whether it went to one of the two clubs of the deal.
  for (const CLUB* c : clubs) {
    // Set anew before each delivery, because the text says "the" offer to the two clubs of the
    // deal and "a" or "an" offer to others.
    item.set_param(12, c == buyer || c == seller ? 1 : 0);
    if (news) news->add_for_club(&item, c);
  }
}

// Takes two offers: `terms` is what the selling club asks and `answered` is the bid it replies to.
// Money and players come from the terms, while the state and the choice of clubs come from the
// bid.
void TRANSFER_MANAGER::post_negotiation_news(const TRANSFER_OFFER* terms, const TRANSFER_OFFER* answered) {
  if (!terms || !answered) return;
  std::vector<const CLUB*> clubs;
  // The buying club alone is told, and only when it has a human manager.
  if (!collect_news_clubs(answered, 0x01, &clubs, 30)) return;
  const STAFF* person = staff_at(answered->person);
  NEWS_ITEM item(tn::kNegotiationNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, terms->buying_club);
  item.set_param(5, tn::club_id(owning_club(person)));
  // The id and serial pairs must stay side by side: offer_fate reads the answered bid from 6 and
  // 7.
  item.set_param(6, answered->id);
  item.set_param(7, answered->serial);
  item.set_param(8, terms->id);
  item.set_param(9, terms->serial);
  item.set_param(10, terms->fee);
  item.set_param(11, answered->state);
  item.set_param(12, static_cast<int32_t>(terms->get_total_value(0, 1, 0, 1)));
  // negotiation_news_text reads the list from the same index, 13.
  tn::put_exchange(&item, 13, *terms);
  tn::deliver(&item, clubs);
}

// Tells of an accepted offer. 0x2D leaves out the seller, which gave the answer, and tells the
// buyer, clubs with related offers and clubs that have the person shortlisted.
void TRANSFER_MANAGER::post_bid_accepted_news(const TRANSFER_OFFER* o) {
  if (!o) return;
  std::vector<const CLUB*> clubs;
  if (!collect_news_clubs(o, 0x2D, &clubs, 30)) return;
  const STAFF* person = staff_at(o->person);
  NEWS_ITEM item(tn::kBidAcceptedNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, tn::club_id(owning_club(person)));
  item.set_param(5, o->buying_club);
  // One flag is enough, since the text says there is an exchange but does not name the players.
  item.set_param(6, o->exchange_players.empty() ? 0 : 1);
  item.set_param(7, o->id);
  item.set_param(8, o->serial);
  item.set_param(9, o->loan);
  tn::deliver(&item, clubs);
}

// Part 0 is the headline, any other part the body. Not const, because looking up the offer and
// saving its state go through the market.
int TRANSFER_MANAGER::negotiation_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const tn::KEYED_PERSON p = tn::read_person(*item, 0);
  const CLUB* buyer = tn::club_param(*item, 4);
  const CLUB* seller = tn::club_param(*item, 5);
  int32_t state = item->get_param(11);
  // The offer is looked up only while the stored state is negotiating. Once another state has been
  // found and written back, later readings use it as it stands.
  if (state == TRANSFER_STATE_NEGOTIATING) {
    // The answered offer as it stands now; the reader's copy keeps what was found.
    const int32_t now = tn::offer_fate(this, *item, 6, p.id, item->get_param(4));
    if (now != state) {
      state = now;
      tn::write_back(*item, 11, state);
    }
  }
  const TEXT_NAME s = club_text_name(seller), b = club_text_name(buyer);
  char out[1024] = "";
  text->clear();
  if (part == 0) {
    // The arguments are grouped by kind: first the numbers for all the {} tags from left to right,
    // then the words for the placeholders. A template that opens with a name still gets its
    // classes first.
    format_text(out, sizeof out, "{}<%s - Club Name>{} negotiation over <%s - Player Name>", s.cls, s.cls, s.text,
                p.short_name.c_str());
    text->set_text(out);
    tn::link_club(text, seller, s);
    tn::link_person(text, p, p.short_name);
    return 1;
  }
  std::vector<tn::KEYED_PERSON> listed;
  // The list text and the people to link come from the same parameters; an empty list means no
  // exchange players are asked for.
  const std::string list = tn::player_list(*item, 13, &listed);
  const int32_t value = item->get_param(12), fee = item->get_param(10);
  const std::string v = tn::money_text(value), f = tn::money_text(fee);
  const char* name = p.full.c_str();
  // The order of the tests matters. A total above the fee is told first, so a fee of 0 with a
  // total of 500000 reads as a deal worth 500000 and not as "want nothing". Below that the two are
  // taken as equal and the fee speaks for itself, with amounts under 1 told as none.
  if (fee < value && !list.empty())
    format_text(out, sizeof out,
                "{}<%s - Club name>{} want a deal worth <%s - Cash> plus <%s - Player list> for <%s - Player name>.",
                s.cls, s.cls, s.text, v.c_str(), list.c_str(), name);
  else if (fee < value)
    format_text(out, sizeof out, "{}<%s - Club name>{} will settle for a deal worth <%s - Cash> for <%s - Player name>.",
                s.cls, s.cls, s.text, v.c_str(), name);
  else if (!list.empty() && fee < 1)
    format_text(out, sizeof out, "{}<%s - Club name>{} want <%s - Player list> in exchange for <%s - Player name>.",
                s.cls, s.cls, s.text, list.c_str(), name);
  else if (!list.empty())
    format_text(out, sizeof out, "{}<%s - Club name>{} want <%s - Cash> plus <%s - Player list> for <%s - Player name>.",
                s.cls, s.cls, s.text, f.c_str(), list.c_str(), name);
  else if (fee < 1)
    format_text(out, sizeof out, "{}<%s - Club name>{} want nothing for <%s - Player name>.", s.cls, s.cls, s.text,
                name);
  else
    format_text(out, sizeof out, "{}<%s - Club name>{} want <%s - Cash> for <%s - Player name>.", s.cls, s.cls, s.text,
                f.c_str(), name);
  text->set_text(out);
  // Two states add a sentence about the buyer; with any other the closing stays empty and the body
  // stands alone.
  char closing[256] = "";
  if (state == TRANSFER_STATE_WITHDRAWN)
    format_text(closing, sizeof closing, "\n\n{}<%s - Club Name>{} have cancelled the deal.", b.cls, b.cls, b.text);
  else if (state == TRANSFER_STATE_UNANSWERED)
    format_text(closing, sizeof closing, "\n\n{}<%s - Club Name>{} have made a new bid.", b.cls, b.cls, b.text);
  if (closing[0]) text->append_text(closing);
  // Links are set after the closing is appended, because the buyer is named in that sentence and
  // not in the body.
  tn::link_club(text, buyer, b);
  tn::link_club(text, seller, s);
  tn::link_person(text, p, p.full);
  for (const tn::KEYED_PERSON& x : listed) tn::link_person(text, x, x.full);
  return 1;
}

// Needs no look at the market: the item was sent after the decision, so the words depend on its
// parameters and on who reads them.
int TRANSFER_MANAGER::bid_accepted_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  const tn::KEYED_PERSON p = tn::read_person(*item, 0);
  const CLUB* seller = tn::club_param(*item, 4);
  const CLUB* buyer = tn::club_param(*item, 5);
  const bool loan = item->get_param(9) != 0, exchange = item->get_param(6) != 0;
  char out[1024] = "";
  text->clear();
  if (part == 0) {
    // A missing seller is tested first, so a person without a club reads as agreeing to talks even
    // if the offer was a loan.
    format_text(out, sizeof out,
                !seller ? "<%s - Player Name> agrees to contract discussion"
                : loan  ? "<%s - Player Name> loan offer accepted"
                        : "<%s - Player Name> transfer offer accepted",
                p.short_name.c_str());
    text->set_text(out);
    tn::link_person(text, p, p.short_name);
    return 1;
  }
  const STAFF* reader = news_text_reader();
  // The manager of the buying club made the offer himself, so he reads "the" offer and others read
  // "a" or "an".
  const bool the = reader && club_at(reader->club) == buyer;
  const TEXT_NAME s = club_text_name(seller), b = club_text_name(buyer);
  const char* name = p.full.c_str();
  // Without a selling club the person himself is the one who answers, so no acceptance by a club
  // is told.
  if (!seller) {
    format_text(out, sizeof out, "<%s - Player name> is willing to discuss terms with {}<%s - Club Name>{}.", b.cls,
                b.cls, name, b.text);
  } else {
    // The offers accepted: part exchange, then a loan and any other, each to the buyer's
    // own manager and to another.
    // ldb-templates
    static constexpr const char* kAccepted[] = {
        "{}<%s - Club name>{} have accepted the player exchange offer from {}<%s - Club Name>{} for <%s - Player name>.",
        "{}<%s - Club name>{} have accepted the loan offer from {}<%s - Club Name>{} for <%s - Player name>.",
        "{}<%s - Club name>{} have accepted a loan offer from {}<%s - Club Name>{} for <%s - Player name>.",
        "{}<%s - Club name>{} have accepted the offer from {}<%s - Club Name>{} for <%s - Player name>.",
        "{}<%s - Club name>{} have accepted an offer from {}<%s - Club Name>{} for <%s - Player name>.",
    };
    // The last addition belongs to the part without an exchange, so an exchange gives 0 for each
    // reader. A loan gives 1 to the buyer's manager and 2 to others; any other offer gives 3 and
    // 4.
    const char* t = kAccepted[exchange ? 0 : (loan ? 1 : 3) + (the ? 0 : 1)];
    format_text(out, sizeof out, t, s.cls, s.cls, b.cls, b.cls, s.text, b.text, name);
  }
  text->set_text(out);
  tn::link_club(text, seller, s);
  tn::link_club(text, buyer, b);
  tn::link_person(text, p, p.full);
  return 1;
}

namespace transfer_news {
namespace {
// The three forms of a bid by its kind: non-negotiable (1), final (2), any other.
int kind_form(int32_t bid_kind) { return bid_kind == 1 ? 0 : bid_kind == 2 ? 1 : 2; }

// Approaches: a job, a free transfer, a contract to start later, a contract.
// ldb-templates
constexpr const char* kApproachTexts[] = {
    "{}<%s - Club Name>{} have offered <%s - Player Name> a job as {}<%s - job name>{}.",
    "{}<%s - Club Name 1>{} have offered {}<%s - Club Name 2>{s} <%s - Player Name> a job as {}<%s - job name>{}.",
    "{}<%s - Club Name 1>{} have made an approach to sign {}<%s - Club Name 2>{s} <%s - Player Name> on a free "
    "transfer.",
    "{}<%s - Club Name 1>{} have offered a contract to {}<%s - Club Name 2>{s} <%s - Player Name>.\n\nIf accepted, the "
    "player will join when his current contract expires on {}<%s - Date text>.",
    "{}<%s - Club Name 1>{} have offered a contract to {}<%s - Club Name 2>{s} <%s - Player Name>.",
    "{}<%s - Club Name 1>{} have made an approach to sign <%s - Player Name> on a free transfer.",
    "{}<%s - Club Name>{} have offered a contract to <%s - Player Name>.\n\nIf accepted, the player will join when his "
    "current contract expires on {}<%s - Date text>.",
    "{}<%s - Club Name 1>{} have offered a contract to <%s - Player Name>.",
};
// Indexes into kApproachTexts, so the order must match the table. The names ending in _FROM are
// the forms that also name the selling club.
enum { AP_JOB, AP_JOB_FROM, AP_FREE_FROM, AP_LATER_FROM, AP_CONTRACT_FROM, AP_FREE, AP_LATER, AP_CONTRACT };

// Bids by case, each in the three kinds; the words: bidder, [money], [list], [seller], player.
enum { BID_WORTH_LIST, BID_WORTH, BID_SWAP, BID_CASH_LIST, BID_NOTHING, BID_CASH, BID_CASES };
// ldb-templates
constexpr const char* kBidTexts[2][BID_CASES][3] = {
    {
        {"{}<%s - Club name>{} have made a non-negotiable offer worth <%s - Cash> plus <%s - Player list> for {}<%s - "
         "Club Name 2>{s} <%s - Player name>.",
         "{}<%s - Club name>{} have made a final offer worth <%s - Cash> plus <%s - Player list> for {}<%s - Club Name "
         "2>{s} <%s - Player name>.",
         "{}<%s - Club name>{} have made an offer worth <%s - Cash> plus <%s - Player list> for {}<%s - Club Name 2>{s} "
         "<%s - Player name>."},
        {"{}<%s - Club name>{} have made a non-negotiable offer worth <%s - Cash> for {}<%s - Club name 2>{s} <%s - "
         "Player name>.",
         "{}<%s - Club name>{} have made a final offer worth <%s - Cash> for {}<%s - Club name 2>{s} <%s - Player "
         "name>.",
         nullptr},
        {"{}<%s - Club name>{} have made a non-negotiable offer of <%s - Player list> in exchange for {}<%s - Club Name "
         "2>{s} <%s - Player name>.",
         "{}<%s - Club name>{} have made a final offer of <%s - Player list> in exchange for {}<%s - Club Name 2>{s} "
         "<%s - Player name>.",
         "{}<%s - Club name>{} have made an offer of <%s - Player list> in exchange for {}<%s - Club Name 2>{s} <%s - "
         "Player name>."},
        {"{}<%s - Club name>{} have made a non-negotiable offer of <%s - Cash> plus <%s - Player list> for {}<%s - Club "
         "Name 2>{s} <%s - Player name>.",
         "{}<%s - Club name>{} have made a final offer of <%s - Cash> plus <%s - Player list> for {}<%s - Club Name "
         "2>{s} <%s - Player name>.",
         "{}<%s - Club name>{} have made an offer of <%s - Cash> plus <%s - Player list> for {}<%s - Club Name 2>{s} "
         "<%s - Player name>."},
        {"{}<%s - Club name>{} have made a non-negotiable offer for {}<%s - Club Name 2>{s} <%s - Player name>.",
         "{}<%s - Club name>{} have made a final offer for {}<%s - Club Name 2>{s} <%s - Player name>.",
         "{}<%s - Club name>{} have made an offer for {}<%s - Club Name 2>{s} <%s - Player name>."},
        {"{}<%s - Club name>{} have made a non-negotiable offer of <%s - Cash> for {}<%s - Club Name 2>{s} <%s - Player "
         "name>.",
         "{}<%s - Club name>{} have made a final offer of <%s - Cash> for {}<%s - Club Name 2>{s} <%s - Player name>.",
         nullptr},
    },
    {
        {"{}<%s - Club name>{} have made a non-negotiable offer worth <%s - Cash> plus <%s - Player list> for <%s - "
         "Player name>.",
         "{}<%s - Club name>{} have made a final offer worth <%s - Cash> plus <%s - Player list> for <%s - Player "
         "name>.",
         "{}<%s - Club name>{} have made an offer worth <%s - Cash> plus <%s - Player list> for <%s - Player name>."},
        {"{}<%s - Club name>{} have made a non-negotiable offer worth <%s - Cash> for <%s - Player name>.",
         "{}<%s - Club name>{} have made a final offer worth <%s - Cash> for <%s - Player name>.", nullptr},
        {"{}<%s - Club name>{} have made a non-negotiable offer of <%s - Player list> in exchange for <%s - Player "
         "name>.",
         "{}<%s - Club name>{} have made a final offer of <%s - Player list> in exchange for <%s - Player name>.",
         "{}<%s - Club name>{} have made an offer of <%s - Player list> in exchange for <%s - Player name>."},
        {"{}<%s - Club name>{} have made a non-negotiable offer of <%s - Cash> plus <%s - Player list> for <%s - Player "
         "name>.",
         "{}<%s - Club name>{} have made a final offer of <%s - Cash> plus <%s - Player list> for <%s - Player name>.",
         "{}<%s - Club name>{} have made an offer of <%s - Cash> plus <%s - Player list> for <%s - Player name>."},
        {"{}<%s - Club name>{} have made a non-negotiable offer for <%s - Player name>.",
         "{}<%s - Club name>{} have made a final offer for <%s - Player name>.",
         "{}<%s - Club name>{} have made an offer for <%s - Player name>."},
        {"{}<%s - Club name>{} have made a non-negotiable offer of <%s - Cash> for <%s - Player name>.",
         "{}<%s - Club name>{} have made a final offer of <%s - Cash> for <%s - Player name>.",
         "{}<%s - Club name>{} have made an offer of <%s - Cash> for <%s - Player name>."},
    },
};

// The ordinary bids the kinds leave open, by the starlet (U) and record (R) flags.
// ldb-templates
constexpr const char* kStarletTexts[] = {
    "{}<%s - Club name>{} are desperate to land {}<%s - Nation Name name 2>{} U21 starlet <%s - Player name> and have "
    "made a bid of <%s - Cash>.",
    "{}<%s - Club name>{} are desperate to land {}<%s - Nation Name name 2>{} U21 starlet <%s - Player name> and have "
    "made a club record bid of <%s - Cash>.",
};
// ldb-templates
constexpr const char* kRecordTexts[] = {
    "{}<%s - Club name>{} are looking to smash the club's transfer fee record with a bid of <%s - Cash> for {}<%s - "
    "Club name 2>{s} <%s - Player name>.",
    "{}<%s - Club name>{} are looking to smash the clubs transfer fee record with a bid of <%s - Cash> for {}<%s - "
    "Club name 2>{s} <%s - Player name>.",
    "{}<%s - Club name>{} are looking to smash their transfer record with a bid of <%s - Cash> for {}<%s - Club name "
    "2>{s} <%s - Player name>.",
    "{}<%s - Club name>{} have made an offer worth <%s - Cash> for {}<%s - Club name 2>{s} <%s - Player name>.",
    "{}<%s - Club name>{} have made an offer of <%s - Cash> for {}<%s - Club Name 2>{s} <%s - Player name>.",
};

// The selling club's answer so far, by the offer's state.
// ldb-templates
constexpr const char* kBidClosings[] = {
    "\n\n{}<%s - Club Name 1>{} will be due <%s - Cash> in compensation if the deal goes ahead",
    "\n\n{}<%s - Club Name>{} have decided to negotiate the offer.",
    "\n\n{}<%s - Club Name>{} have accepted the offer.",
    "\n\n{}<%s - Club Name>{} have rejected the offer.",
    "\n\n{}<%s - Club Name>{} have delayed the decision for a week.",
};

// Words a bid that is not an approach. `shown` picks the half of kBidTexts that names the selling
// club, the kind picks the column, and an empty slot in the table hands over to the starlet and
// record texts.
std::string bid_body(const NEWS_ITEM& item, const WORDS& bidder, const WORDS& seller, bool shown, const WORDS& player,
                     const std::string& list) {
  const int32_t fee = item.get_param(8), value = item.get_param(10);
  const int kind = kind_form(item.get_param(14));
  const int flags = item.get_param(16);
  const bool u = flags & 1, r = flags & 2;
  // A total above the fee means part of the deal is not paid at once, so the total is quoted as
  // what the offer is worth. With a fee of 1000000 and a total of 1500000 the text gives the
  // second amount.
  const bool worth = value > fee;
  const WORDS cash{money_text(worth ? value : fee)};
  const WORDS named{list};
  const auto& t = kBidTexts[shown ? 0 : 1];
  // The selling club is named only where it is shown.
  auto say = [&](const char* tmpl, std::initializer_list<WORDS> with, std::initializer_list<WORDS> without) {
    // Each call gives two word lists because the two halves of the table differ by one
    // placeholder; passing the wrong one would shift the words after it.
    return fill_words(tmpl, shown ? with : without);
  };
  // Exchange players are dealt with first, and their templates exist for all three kinds, so a bid
  // with players does not reach the starlet or record texts.
  if (!list.empty()) {
    if (worth) return say(t[BID_WORTH_LIST][kind], {bidder, cash, named, seller, player}, {bidder, cash, named, player});
    if (fee < 1) return say(t[BID_SWAP][kind], {bidder, named, seller, player}, {bidder, named, player});
    return say(t[BID_CASH_LIST][kind], {bidder, cash, named, seller, player}, {bidder, cash, named, player});
  }
  // Reached without players: when neither fee nor total comes to anything, the offer is told
  // without an amount.
  if (!worth && fee < 1) return say(t[BID_NOTHING][kind], {bidder, seller, player}, {bidder, player});
  // The gap in the table is the ordinary kind: for a deal "worth" an amount in both halves, for
  // plain money only where the seller is shown. Non-negotiable and final bids return here even if
  // they break a record.
  if (const char* plain = t[worth ? BID_WORTH : BID_CASH][kind])
    return say(plain, {bidder, cash, seller, player}, {bidder, cash, player});
  // The ordinary bids that speak of the starlet or the record.
  const CLUB* team = club_param(item, 17);
  const WORDS nation = words_of(long_club_name(team));
  // The two sets take their words in different orders: the starlet texts put the money last, the
  // record texts put it straight after the bidder.
  auto starlet = [&](int form) { return fill_words(kStarletTexts[form], {bidder, nation, player, cash}); };
  auto record = [&](int form) { return fill_words(kRecordTexts[form], {bidder, cash, seller, player}); };
  // Where the seller is shown, the starlet wording wins over the record. Where it is not, it takes
  // both flags, and a record alone has a form of its own.
  if (worth) {
    if (shown) return u ? starlet(0) : record(r ? 0 : 3);
    if (u && r) return starlet(0);
    return record(r ? 1 : 3);
  }
  // For plain money, both flags give the club record form of the starlet text. A starlet alone
  // needs a fee of 500000: a bid of 400000 for him reads as an ordinary offer.
  if (u && r) return starlet(1);
  if (u && fee >= 500000) return starlet(0);
  return record(r && !u ? 2 : 4);
}
}  // namespace
}  // namespace transfer_news

// Words the item made by post_bid_news. It is not const because reading it may fetch the seller's
// answer and store it in the reader's copy.
int TRANSFER_MANAGER::bid_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  using namespace transfer_news;
  const KEYED_PERSON p = read_person(*item, 0);
  const CLUB* buyer = club_param(*item, 4);
  const CLUB* seller = club_param(*item, 5);
  // Done before the part is tested, so reading the headline is enough to save an answer.
  const int32_t state = answered_state(this, *item, 6, 9);
  text->clear();
  if (part == 0) {
    const TEXT_NAME b = club_text_name(buyer);
    set_paragraphs(text, {fill_words("{}<%s - Club Name>{} transfer bid for <%s - Player Name>", {words_of(b), {p.short_name}})});
    link_club(text, buyer, b);
    link_person(text, p, p.short_name);
    return 1;
  }
  // The body uses the buyer's long name and the headline above its short one; the link has to use
  // the same form as the text.
  const TEXT_NAME b = long_club_name(buyer), s = club_text_name(seller);
  const WORDS bidder = words_of(b), selling = words_of(s), player{p.full};
  // The manager of the selling club is not told his own club's name; for him the text speaks of
  // the player alone.
  const bool shown = seller && !reader_runs(seller);
  std::vector<KEYED_PERSON> listed;
  // The same limit of three as in post_bid_news, needed to find the job behind the stored players.
  const int count = std::clamp(+item->get_param(18), 0, kMostListed);
  const std::string list = player_list(*item, 18, &listed);
  std::string body;
  if (item->get_param(11)) {
    // Read here alone, for approaches: a player's job gives no title, so the text falls through to
    // the contract and transfer forms.
    const int32_t job = item->get_param(static_cast<int8_t>(19 + 4 * count));
    int8_t job_cls = 100;
    const char* title = job != TRANSFER_JOB_PLAYER ? job_title(job, 0, 0, &job_cls) : nullptr;
    const WORDS role{title ? title : "", job_cls};
    const int32_t type = item->get_param(15);
    // Contract types 1 and 3 read as a free transfer. That is tested before `later`, so such a
    // player gets no joining date even when his contract's end is stored.
    const bool free_transfer = type == 1 || type == 3, later = item->get_param(13) != 0;
    const WORDS date{later ? date_text(item->get_param(12), item->get_param(13)) : ""};
    // The job forms name the seller whenever there is one, even to its own manager, whereas the
    // forms below follow `shown`.
    if (title && title[0])
      body = seller ? fill_words(kApproachTexts[AP_JOB_FROM], {bidder, selling, player, role})
                    : fill_words(kApproachTexts[AP_JOB], {bidder, player, role});
    else if (shown && free_transfer)
      body = fill_words(kApproachTexts[AP_FREE_FROM], {bidder, selling, player});
    else if (shown && later)
      body = fill_words(kApproachTexts[AP_LATER_FROM], {bidder, selling, player, date});
    else if (shown)
      body = fill_words(kApproachTexts[AP_CONTRACT_FROM], {bidder, selling, player});
    else if (free_transfer)
      body = fill_words(kApproachTexts[AP_FREE], {bidder, player});
    else if (later)
      body = fill_words(kApproachTexts[AP_LATER], {bidder, player, date});
    else
      body = fill_words(kApproachTexts[AP_CONTRACT], {bidder, player});
  } else {
    body = bid_body(*item, bidder, selling, shown, player, list);
  }
  std::string closing;
  const WORDS s_closing = words_of(s);
  // An approach with an amount at 8 closes with the compensation due, and that sentence takes the
  // place of the seller's answer.
  if (item->get_param(11) && item->get_param(8) != 0) {
    closing = fill_words(kBidClosings[0], {s_closing, {money_text(item->get_param(8))}});
  } else if (seller) {
    // 0 serves as "no sentence" here, which is possible because entry 0, the compensation, is used
    // by the branch above alone.
    const int at = state == TRANSFER_STATE_NEGOTIATING ? 1
                   : state == TRANSFER_STATE_ACCEPTED  ? 2
                   : state == TRANSFER_STATE_REJECTED  ? 3
                   : state == TRANSFER_STATE_DELAY_ASKED ? 4
                                                         : 0;
    if (at) closing = fill_words(kBidClosings[at], {s_closing});
  }
  // A bid still unanswered has an empty closing, which is left out.
  set_paragraphs(text, {body, closing});
  link_club(text, buyer, b);
  link_club(text, seller, s);
  link_person(text, p, p.full);
  // With four or more players the body gives just their number, but the first three are still
  // passed on for linking.
  for (const KEYED_PERSON& x : listed) link_person(text, x, x.full);
  return 1;
}

namespace transfer_news {
namespace {
// A rejection's words by reason, each as {the, a}: the part exchange offer with money and
// without, then any other offer with money and without (a loan before those).
enum { RJ_PX_CASH, RJ_PX, RJ_CASH, RJ_PLAIN, RJ_LOAN, RJ_FORMS };
// ldb-templates
constexpr const char* kRejectedTexts[][RJ_FORMS][2] = {
    {
        {"{}<%s - Club name>{} have rejected the <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - "
         "Player name>.",
         "{}<%s - Club name>{} have rejected a <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - "
         "Player name>."},
        {"{}<%s - Club name>{} have rejected the part exchange offer from {}<%s - Club Name>{} for <%s - Player name>.",
         "{}<%s - Club name>{} have rejected a part exchange offer from {}<%s - Club Name>{} for <%s - Player name>."},
        {"{}<%s - Club name>{} have rejected the <%s - Cash> offer from {}<%s - Club Name>{} for <%s - Player name>.",
         "{}<%s - Club name>{} have rejected a <%s - Cash> offer from {}<%s - Club Name>{} for <%s - Player name>."},
        {"{}<%s - Club name>{} have rejected the offer from {}<%s - Club Name>{} for <%s - Player name>.",
         "{}<%s - Club name>{} have rejected an offer from {}<%s - Club Name>{} for <%s - Player name>."},
        {"{}<%s - Club name>{} have rejected the loan offer from {}<%s - Club Name>{} for <%s - Player name>.",
         "{}<%s - Club name>{} have rejected a loan offer from {}<%s - Club Name>{} for <%s - Player name>."},
    },
    {
        {"{}<%s - Club name>{} have dismissed the <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - "
         "Player name> as totally unacceptable.",
         "{}<%s - Club name>{} have dismissed a <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - "
         "Player name> as totally unacceptable."},
        {"{}<%s - Club name>{} have dismissed the part exchange offer from {}<%s - Club Name>{} for <%s - Player name> "
         "as totally unacceptable.",
         "{}<%s - Club name>{} have dismissed a part exchange offer from {}<%s - Club Name>{} for <%s - Player name> as "
         "totally unacceptable."},
        {"{}<%s - Club name>{} have dismissed the <%s - Cash> offer from {}<%s - Club Name>{} for <%s - Player name> as "
         "totally unacceptable.",
         "{}<%s - Club name>{} have dismissed a <%s - Cash> offer from {}<%s - Club Name>{} for <%s - Player name> as "
         "totally unacceptable."},
        {"{}<%s - Club name>{} have dismissed the offer from {}<%s - Club Name>{} for <%s - Player name> as totally "
         "unacceptable.",
         "{}<%s - Club name>{} have dismissed an offer from {}<%s - Club Name>{} for <%s - Player name> as totally "
         "unacceptable."},
        {nullptr, nullptr},
    },
    {
        {"{}<%s - Club name>{} have rejected the <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - "
         "Player name>.\n\nThey <%s - Reasons for rejection>.",
         "{}<%s - Club name>{} have rejected a <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - "
         "Player name>.\n\nThey <%s - Reasons for rejection>."},
        {"{}<%s - Club name>{} have rejected the part exchange offer from {}<%s - Club Name>{} for <%s - Player "
         "name>.\n\nThey <%s - Reasons for rejection>.",
         "{}<%s - Club name>{} have rejected a part exchange offer from {}<%s - Club Name>{} for <%s - Player "
         "name>.\n\nThey <%s - Reasons for rejection>."},
        {"{}<%s - Club name>{} have rejected the <%s - Cash> offer from {}<%s - Club Name>{} for <%s - Player "
         "name>.\n\nThey <%s - Reasons for rejection>.",
         "{}<%s - Club name>{} have rejected a <%s - Cash> offer from {}<%s - Club Name>{} for <%s - Player "
         "name>.\n\nThey <%s - Reasons for rejection>."},
        {"{}<%s - Club name>{} have rejected the offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey <%s - "
         "Reasons for rejection>.",
         "{}<%s - Club name>{} have rejected an offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey <%s - "
         "Reasons for rejection>."},
        {nullptr, nullptr},
    },
};
// Rows of kRejectedTexts. The loan form exists in the plain row only, so the other two rows must
// not be asked for it.
enum { RJ_PLAIN_ROW, RJ_DISMISSED_ROW, RJ_REASONS_ROW };

// A selling club that cancels the offer it cannot take (reasons 5 and 35): part exchange
// with money and without, any other offer with money and without.
// ldb-templates
constexpr const char* kCancelledTexts[2][4] = {
    {"{}<%s - Club name>{} have cancelled the <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - "
     "Player name>.\n\nThey do not have enough space in their squad for the transfer to go through.",
     "{}<%s - Club name>{} have cancelled the part exchange offer from {}<%s - Club Name>{} for <%s - Player "
     "name>.\n\nThey do not have enough space in their squad for the transfer to go through.",
     "{}<%s - Club name>{} have cancelled the <%s - Cash> transfer offer for <%s - Player name> from {}<%s - Club "
     "Name>{}.\n\nThey do not have enough space in their squad for the transfer to go through.",
     "{}<%s - Club name>{} have cancelled the transfer offer for <%s - Player name> from {}<%s - Club Name>{}.\n\nThey "
     "do not have enough space in their squad for the transfer to go through."},
    {"{}<%s - Club name>{} have cancelled the <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - "
     "Player name>.\n\nThey are not allowed to employ any more staff.",
     "{}<%s - Club name>{} have cancelled the part exchange offer from {}<%s - Club Name>{} for <%s - Player "
     "name>.\n\nThey are not allowed to employ any more staff.",
     "{}<%s - Club name>{} have cancelled the <%s - Cash> transfer offer for <%s - Player name> from {}<%s - Club "
     "Name>{}.\n\nThey are not allowed to employ any more staff.",
     "{}<%s - Club name>{} have cancelled the transfer offer for <%s - Player name> from {}<%s - Club Name>{}.\n\nThey "
     "are not allowed to employ any more staff."},
};

// A delay refused: a part exchange, a transfer, a player without a club (the asking club
// second).
// ldb-templates
constexpr const char* kDelayRefusedTexts[] = {
    "{}<%s - Club name>{} have rejected the offer of a delay from {}<%s - Club Name>{} for the part exchange transfer "
    "of <%s - Player name>.\n\nThe transfer has now been cancelled.",
    "{}<%s - Club name>{} have rejected the offer of a delay from {}<%s - Club Name>{} for the transfer of <%s - "
    "Player name>{}.\n\nThe transfer has now been cancelled.",
    "<%s - Player name> has rejected the offer of a delay from {}<%s - Club Name>{}.\n\nThe transfer has now been "
    "cancelled.",
};

// Withdrawals by reason: part exchange, with a selling club, without one (none: no text).
// ldb-templates
constexpr const char* kWithdrawnTexts[][3] = {
    {"{}<%s - Club name>{} have withdrawn their part exhange offer for {}<%s - Club Name>{s} <%s - Player name>.",
     "{}<%s - Club name>{} have withdrawn their offer for {}<%s - Club Name>{s} <%s - Player name>.",
     "{}<%s - Club name>{} have withdrawn their offer for <%s - Player name>."},
    {"{}<%s - Club name>{} do not want to follow up their interest in {}<%s - Club Name>{s} <%s - Player name>.",
     "{}<%s - Club name>{} do not want to follow up their interest in {}<%s - Club Name>{s} <%s - Player name>.",
     nullptr},
    {"{}<%s - Club name>{} have withdrawn their part exhange offer for {}<%s - Club Name>{s} <%s - Player name> as "
     "they cannot afford the transfer fee.",
     "{}<%s - Club name>{} have withdrawn their offer for {}<%s - Club Name>{s} <%s - Player name> as they cannot "
     "afford the transfer fee.",
     nullptr},
    {"{}<%s - Club name>{} have withdrawn their part exhange offer for {}<%s - Club Name>{s} <%s - Player "
     "name>.\n\nThey do not have enough space in their squad for the transfer to go through.",
     "{}<%s - Club name>{} have withdrawn their offer for {}<%s - Club Name>{s} <%s - Player name>.\n\nThey do not "
     "have enough space in their squad for the transfer to go through.",
     "{}<%s - Club name>{} have withdrawn their offer for <%s - Player name>.\n\nThey do not have enough space in "
     "their squad for the transfer to go through."},
    {nullptr,
     "{}<%s - Club name>{} have withdrawn their offer for {}<%s - Club Name>{s} <%s - Player name> as they cannot "
     "agree personal terms with the player.",
     nullptr},
    {"{}<%s - Club name>{} have withdrawn their part exhange offer for {}<%s - Club Name>{s} <%s - Player "
     "name>.\n\nThey are not allowed to employ any more staff.",
     "{}<%s - Club name>{} have withdrawn their offer for {}<%s - Club Name>{s} <%s - Player name>.\n\nThey are not "
     "allowed to employ any more staff.",
     "{}<%s - Club name>{} have withdrawn their offer for <%s - Player name>.\n\nThey are not allowed to employ any "
     "more staff."},
};

// ldb-templates
constexpr const char* kClosedTitles[] = {
    "<%s - Player Name>{} transfer cancelled",   "<%s - Player Name> loan bid rejected",
    "<%s - Player Name> transfer bid rejected",  "<%s - Player Name> loan bid withdrawn",
    "<%s - Player Name> transfer bid withdrawn", "{}<%s - Club name>{} give up on <%s - Player name>",
};

// The selling club's reasons for a rejection in words: at most two, joined.
std::string rejection_reasons(int32_t bits, const COMP_RECORD* division) {
  // The order of the say calls below is the order of importance, since the first two that apply
  // are kept and the rest are dropped.
  std::vector<std::string> said;
  auto say = [&](bool when, const std::string& phrase) {
    if (when && said.size() < 2) said.push_back(phrase);
  };
  const TEXT_NAME comp = comp_text_name(division, false);
  // ldb-templates
  static constexpr const char* kPhrases[] = {
      "see him as an indispensible member of their squad",
      "see him as a valuable member of their squad",
      "have only recently purchased him",
      "do not want to sell him to a rival club",
      "do not want to sell him to another {}<%s - Comp name>{} club",
      "regard him as an important player for the future",
  };
  say(bits & 0x0200, fill_words(kPhrases[0], {}));
  // A weaker phrase gives way to the stronger one on the same subject: "valuable" is not said
  // beside "indispensible", nor "another club" of the division beside "a rival club".
  say((bits & 0x0400) && !(bits & 0x0200), fill_words(kPhrases[1], {}));
  say(bits & 0x0100, fill_words(kPhrases[2], {}));
  say(bits & 0x0800, fill_words(kPhrases[3], {}));
  say((bits & 0x1000) && !(bits & 0x0800), fill_words(kPhrases[4], {words_of(comp)}));
  // Said only when neither phrase about his place in the squad applies. The bits 0x0200, 0x1000
  // and 0x2000 together give the "indispensible" phrase and the division phrase, and leave this
  // one out.
  say((bits & 0x2000) && !(bits & 0x0200) && !(bits & 0x0400), fill_words(kPhrases[5], {}));
  // An empty answer makes the caller use the plain rejection, which has no place for reasons.
  if (said.empty()) return "";
  if (said.size() == 1) return said[0];
  return fill_words("<%s - Reason 1> and <%s - Reason 2>", {{said[0]}, {said[1]}});
}
}  // namespace
}  // namespace transfer_news

// Words the item made by post_bid_closed_news. The state tells a rejection from a withdrawal, and
// the reason then picks the text: an exact number for most cases, a set of bits for a rejection
// with reasons.
int TRANSFER_MANAGER::bid_closed_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace transfer_news;
  const KEYED_PERSON p = read_person(*item, 0);
  const CLUB* seller = club_param(*item, 4);
  const CLUB* buyer = club_param(*item, 5);
  const bool exchange = item->get_param(6) != 0, loan = item->get_param(9) != 0;
  const bool rejected = item->get_param(7) == TRANSFER_STATE_REJECTED;
  // Cut back to 16 bits because the reason was an int16_t when it was posted.
  const int32_t reason = static_cast<int16_t>(item->get_param(8));
  const TEXT_NAME s = club_text_name(seller), b = club_text_name(buyer);
  text->clear();
  if (part == 0) {
    const WORDS name{p.short_name};
    // Reason 6 is a refused delay, which ends the deal, so its headline says cancelled and not
    // rejected.
    if (rejected) return person_headline(text, fill_words(kClosedTitles[reason == 6 ? 0 : loan ? 1 : 2], {name}), p);
    if (reason == 0) return person_headline(text, fill_words(kClosedTitles[loan ? 3 : 4], {name}), p);
    // The bit test takes in reasons 2, 3, 6, 22 and 34, which all have the second bit set, and
    // reads as the buyer giving up. Reason 4 (binary 100) does not have it and falls to the
    // cancelled headline.
    if (reason & 2) return person_headline(text, fill_words(kClosedTitles[5], {words_of(b), name}), p);
    return person_headline(text, fill_words(kClosedTitles[0], {name}), p);
  }
  const WORDS selling = words_of(s), buying = words_of(b), player{p.full};
  const COMP_RECORD* division = comp_at(item->get_param(11));
  const int32_t value = item->get_param(10);
  // Left empty for a value of 0, in which case the forms without money are chosen below.
  const WORDS cash{value != 0 ? money_text(value, 200) : ""};
  std::string body;
  if (rejected) {
    // Picks the column of kRejectedTexts: 0 for "the", when the item went to one of the two clubs
    // of the deal, and 1 for "a" or "an".
    const int the = item->get_param(12) == 1 ? 0 : 1;
    if (reason == 5 || reason == 35) {
      // Reason 5 speaks of squad space and 35 of the limit on staff.
      const auto& t = kCancelledTexts[reason == 5 ? 0 : 1];
      // The word order changes with the form: the part exchange texts name the bidder before the
      // player, the transfer texts the player before the bidder.
      if (exchange)
        body = value ? fill_words(t[0], {selling, cash, buying, player}) : fill_words(t[1], {selling, buying, player});
      else
        body = value ? fill_words(t[2], {selling, cash, player, buying}) : fill_words(t[3], {selling, player, buying});
    } else if (reason == 6) {
      // The club refusing the delay comes first. With no seller the player himself refuses, and
      // that text takes two words instead of three.
      body = exchange ? fill_words(kDelayRefusedTexts[0], {selling, buying, player})
             : seller ? fill_words(kDelayRefusedTexts[1], {selling, buying, player})
                      : fill_words(kDelayRefusedTexts[2], {player, buying});
    } else {
      // A reason that gives no words of its own reads as a plain rejection.
      const std::string reasons = reason & 0x0A ? "" : rejection_reasons(reason, division);
      // Reason 10 is a whole number with its own row, not a set of phrases. A reason of 0x0200
      // gives a phrase and so the reasons row, while one that yields no phrase falls back to the
      // plain row.
      const int row = reason == 0 ? RJ_PLAIN_ROW : reason == 10 ? RJ_DISMISSED_ROW : reasons.empty() ? RJ_PLAIN_ROW
                                                                                                 : RJ_REASONS_ROW;
      const auto& t = kRejectedTexts[row];
      const WORDS why{reasons};
      // The loan wording has no place for money, so a plain loan rejection leaves the amount out.
      // A loan refused with reasons goes on to the general forms.
      if (loan && !exchange && row == RJ_PLAIN_ROW)
        body = fill_words(t[RJ_LOAN][the], {selling, buying, player});
      else if (value)
        body = fill_words(t[exchange ? RJ_PX_CASH : RJ_CASH][the], {selling, cash, buying, player, why});
      else
        body = fill_words(t[exchange ? RJ_PX : RJ_PLAIN][the], {selling, buying, player, why});
    }
  } else {
    // Turns the reason into a row of kWithdrawnTexts, except 6, which uses the delay texts. An
    // unlisted reason gives -1 and leaves the body empty.
    const int row = reason == 0 ? 0 : reason == 2 ? 1 : reason == 3 ? 2 : reason == 4 ? 3 : reason == 22 ? 4
                    : reason == 34 ? 5 : reason == 6 ? 6 : -1;
    if (row == 6) {
      // Here the buyer refuses the delay, so the two clubs change places compared with the
      // rejection above.
      body = fill_words(kDelayRefusedTexts[exchange ? 0 : 1], {buying, selling, player});
    } else if (row >= 0) {
      // The column follows the deal: an exchange first, then whether there is a seller. Some
      // entries are empty, and an exchange or a deal with a seller that meets one gets no body.
      const char* t = kWithdrawnTexts[row][exchange ? 0 : seller ? 1 : 2];
      // Without a selling club a reason of its own reads as a plain withdrawal.
      if (!t && !exchange && !seller) t = kWithdrawnTexts[0][2];
      // The number of words must follow the column: the form without a seller has no place for
      // that club.
      if (t) body = seller || exchange ? fill_words(t, {buying, selling, player}) : fill_words(t, {buying, player});
    }
  }
  // An empty body adds nothing, so the text stays as the clear above left it.
  set_paragraphs(text, {body});
  link_club(text, seller, s);
  link_club(text, buyer, b);
  link_person(text, p, p.full);
  // The division is named in one of the rejection phrases; it is linked with the same form of its
  // name that rejection_reasons uses.
  if (division) {
    const TEXT_NAME c = comp_text_name(division, false);
    press_link_words(text, c.text, LINK_COMPETITION, division->id);
  }
  return 1;
}
