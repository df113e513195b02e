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
#include "news/press_names.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "text/format.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"

using market_people::human;
using market_people::owning_club;

namespace transfer_news {
constexpr const char* kSource = "transfer_news_bids";
constexpr int32_t kBidNews = 4000, kBidClosedNews = 4001, kNegotiationNews = 4002, kBidAcceptedNews = 4003;
constexpr int kMostListed = 3;  // exchange players an item names

int32_t club_id(const CLUB* c) { return c ? c->id : -1; }

// A person an item names from its person key: his names as kept, and himself while he
// still bears them (only then is he linked).
struct KEYED_PERSON {
  int32_t id = -1;
  std::string full, short_name;
  const STAFF* still = nullptr;
};

KEYED_PERSON read_person(const NEWS_ITEM& item, int at) {
  KEYED_PERSON p;
  p.id = item.get_param(static_cast<int8_t>(at));
  int32_t names[3];
  press_get_names(item, at + 1, names);
  p.full = press_name_of(names, p.id, 1);
  p.short_name = press_name_of(names, p.id, 5);
  p.still = press_still_named(p.id, names);
  return p;
}

void link_person(COMP_TEXT* text, const KEYED_PERSON& p, const std::string& words) {
  if (p.still) press_link_words(text, words.c_str(), LINK_PERSON, p.id);
}
void link_club(COMP_TEXT* text, const CLUB* club, const TEXT_NAME& name) {
  if (club) press_link_words(text, name.text, LINK_CLUB, club->id);
}

// Money in the display currency, cut to the 50 bytes a news amount takes.
std::string money_text(int32_t amount) {
  char out[50] = "";
  format_cash(out, sizeof out, CASH(amount).display_value(6), 6);
  return out;
}

// The exchange players as a list: one, two or three by name, more by their count in words.
std::string player_list(const NEWS_ITEM& item, int count_at, std::vector<KEYED_PERSON>* named) {
  const int count = item.get_param(static_cast<int8_t>(count_at));
  const int listed = std::clamp(count, 0, kMostListed);
  for (int i = 0; i < listed; ++i) named->push_back(read_person(item, count_at + 1 + 4 * i));
  char out[300] = "";
  if (count <= 0) return "";
  if (count == 1) return (*named)[0].full;
  if (count == 2) {
    format_text(out, sizeof out, "<%s - Player name 1> and <%s - Player name 2>", (*named)[0].full.c_str(),
                (*named)[1].full.c_str());
  } else if (count == 3) {
    format_text(out, sizeof out, "<%s - Player name 1>, <%s - Player name 2> and <%s - Player name 3>",
                (*named)[0].full.c_str(), (*named)[1].full.c_str(), (*named)[2].full.c_str());
  } else {
    char words[64] = "";
    number_in_words(count, words, sizeof words, 1);
    format_text(out, sizeof out, "<%s - number> players", words);
  }
  return out;
}

// The offer's exchange players from parameter at: their count, then the first three keys.
void put_exchange(NEWS_ITEM* item, int at, const TRANSFER_OFFER& o) {
  item->set_param(static_cast<int8_t>(at), static_cast<int32_t>(o.exchange_players.size()));
  int i = 0;
  for (const PART_EXCHANGE& e : o.exchange_players) {
    if (i == kMostListed) break;
    const int32_t person = e.person;
    press_put_person(item, at + 1 + 4 * i++, staff_at(person));
  }
}

// The club the item names at the index; none for an index the game lacks.
const CLUB* club_param(const NEWS_ITEM& item, int at) { return club_at(item.get_param(static_cast<int8_t>(at))); }

void deliver(NEWS_ITEM* item, const std::vector<const CLUB*>& clubs) {
  if (!news) return;
  for (const CLUB* c : clubs) news->add_for_club(item, c);
}

int named_nothing(COMP_TEXT* text) {
  text->clear();
  report_failure(kSource, 1, "a transfer news item names no one the game has");
  return 0;
}
}  // namespace transfer_news

namespace tn = transfer_news;

TRANSFER_OFFER* TRANSFER_MANAGER::offer_named(int32_t id, int32_t serial) {
  if (id < 0 || id >= offer_table_size()) return nullptr;
  TRANSFER_OFFER* o = get_offer(id);
  return o && o->serial == serial ? o : nullptr;
}

void TRANSFER_MANAGER::fame_thresholds(const TRANSFER_OFFER* offer, int thresholds[3]) {
  const int16_t w = offer->approach ? 500 : static_cast<int16_t>(3000 - 0.0006 * offer->get_value_for_seller(0, 0, 0, 0, 1));
  thresholds[0] = std::min(w + 9200, 9750);
  thresholds[1] = std::min(w + 8300, 9750);
  thresholds[2] = std::min(w + 7200, 9750);
}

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
  const CLUB* loan_club = loan && loan->club != offer->buying_club && person ? club_at(person->club) : nullptr;
  if ((flags & 0x02) && seller && club_has_human_manager(seller)) add(seller, true);
  if ((flags & 0x01) && buyer && club_has_human_manager(buyer)) add(buyer, true);
  if (flags & 0x04) {
    add(loan_club, false);
    if (offer->related_offers)
      for (const int32_t id : *offer->related_offers) {
        if (id == offer->id || id < 0 || id >= static_cast<int32_t>(offers_.size()) || !offers_[id]) continue;
        const TRANSFER_OFFER& r = *offers_[id];
        const int s = r.state;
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
    while (const auto* pair = static_cast<const int32_t*>(list.next())) {
      const CLUB* c = club_at(pair[1]);
      if (!c || c == buyer || !club_has_human_manager(c)) continue;
      add(c, true);
    }
    list.clear();
  }
  if ((flags & 0x10) && (!(flags & 0x20) || offer->public_bid) && person) {
    market_people::REPUTATIONS r = market_people::reputations_of(person);
    if (!player_data_of(person) && offer->job >= 8 && offer->job <= 10) {
      r.home = static_cast<int>(r.home * 0.25);
      r.current = static_cast<int>(r.current * 0.25);
      r.world = static_cast<int>(r.world * 0.25);
    }
    int t[3];
    fame_thresholds(offer, t);
    const int32_t seller_nation = seller ? +seller->nation : -1, buyer_nation = buyer ? +buyer->nation : -1;
    enum { NO_LEVEL, ALL, CONTINENTS, NATIONS } level = NO_LEVEL;
    std::vector<int32_t> set;
    if (r.world > t[0]) {
      level = ALL;
    } else if (r.world > t[1]) {
      level = CONTINENTS;
      for (const int32_t n : {+person->nationality, seller_nation, buyer_nation})
        if (continent_of_nation(n) >= 0) set.push_back(continent_of_nation(n));
    } else if (r.home > t[2] || r.current > t[2]) {
      level = NATIONS;
      const int32_t own = +person->nationality;
      if (r.home > t[2]) set.push_back(own);
      if (r.current > t[2] && seller) set.push_back(seller_nation);
      const NATION* bn = nation_at(buyer_nation);
      const bool other = buyer_nation != own && buyer_nation != seller_nation;
      if (bn && other &&
          (r.world > t[2] || offer->get_value_for_seller(0, 0, 0, 0, 1) >= (static_cast<int64_t>(bn->strength) - 10) * 500000))
        set.push_back(buyer_nation);
    }
    auto in = [&set](int32_t v) { return v >= 0 && std::find(set.begin(), set.end(), v) != set.end(); };
    // Without the division-level flag only the buying club's own division can hear it.
    bool b = false;
    if (level == NO_LEVEL && buyer && is_playing_job(offer->job) && offer->fee >= 1000000)
      b = const_cast<SHORTLIST_MANAGER&>(shortlists_).find_entry(buyer, person, 0, 0) != nullptr;
    for (int seat = HUMAN_SEATS - 1; seat >= 0; --seat) {
      if (capped >= capacity) {
        report_failure(tn::kSource, __LINE__);
        break;
      }
      const STAFF* m = staff_at(seat_person_index(seat));
      const CLUB* c = m ? club_at(m->club) : nullptr;
      if (!m || m->seat_state != SEAT_ACTIVE || !c) continue;
      if ((c == buyer && !(flags & 0x01)) || (c == seller && !(flags & 0x02))) continue;
      const int32_t mine = +m->nationality, home = +c->nation;
      bool taken = false;
      switch (level) {
        case ALL: taken = true; break;
        case CONTINENTS: taken = in(continent_of_nation(mine)) || in(continent_of_nation(home)); break;
        case NATIONS:
          taken = in(mine) || in(home) || (mine == idx::ENGLAND && in(idx::SCOTLAND)) ||
                  (mine == idx::SCOTLAND && in(idx::ENGLAND));
          break;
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
  return static_cast<int>(clubs->size());
}

void TRANSFER_MANAGER::post_bid_news(const TRANSFER_OFFER* o) {
  if (!o) return;
  std::vector<const CLUB*> clubs;
  if (!collect_news_clubs(o, 0x3E, &clubs, 30)) return;
  const STAFF* person = staff_at(o->person);
  NEWS_ITEM item(tn::kBidNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, o->buying_club);
  item.set_param(5, tn::club_id(owning_club(person)));
  item.set_param(6, o->id);
  item.set_param(7, o->serial);
  item.set_param(8, o->fee);
  item.set_param(9, o->state);
  item.set_param(10, static_cast<int32_t>(o->get_total_value(1, 0, 0, 0)));
  item.set_param(11, o->approach);
  const CLUB* seller = owning_club(person);
  const STAFF_CONTRACT* c = contract_manager && person ? contract_manager->get_contract(person) : nullptr;
  const DATE ends = c ? c->end : DATE();
  const uint8_t type = c ? c->type : 0;
  if (o->approach && seller && person && is_playing_job(person->club_job) && c && current_date.is_before(ends)) {
    item.set_param(12, ends.get_day_of_year());
    item.set_param(13, ends.get_year());
    // The type's six bits, read as signed.
    item.set_param(15, static_cast<int8_t>(static_cast<uint8_t>(type << 2)) >> 2);
  }
  item.set_param(14, static_cast<int32_t>(o->bid_kind & 0x0F));
  const CLUB* team = person ? club_at(person->national_team) : nullptr;
  const bool starlet = team && is_second_national_team(team);
  const bool record = club_records && club_records->is_record_fee_bid(o, 1);
  item.set_param(16, (starlet ? 1 : 0) | (record ? 2 : 0));
  item.set_param(17, starlet ? team->id : -1);
  tn::put_exchange(&item, 18, *o);
  item.set_param(static_cast<int8_t>(19 + 4 * std::min<int>(static_cast<int>(o->exchange_players.size()), tn::kMostListed)),
                 o->job);
  tn::deliver(&item, clubs);
}

void TRANSFER_MANAGER::post_bid_closed_news(const TRANSFER_OFFER* o, int16_t reason) {
  if (!o) return;
  std::vector<const CLUB*> clubs;
  const bool rejected = o->state == TRANSFER_STATE_REJECTED;
  if (!collect_news_clubs(o, rejected ? 0x2D : 0x2E, &clubs, 30)) return;
  const STAFF* person = staff_at(o->person);
  const CLUB* seller = owning_club(person);
  const CLUB* buyer = club_at(o->buying_club);
  const COMP_RECORD* division = seller ? comp_at(seller->division) : nullptr;
  NEWS_ITEM item(tn::kBidClosedNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, reason == 6 && o->approach ? -1 : tn::club_id(seller));
  item.set_param(5, o->buying_club);
  item.set_param(6, o->exchange_players.empty() ? 0 : 1);
  item.set_param(7, o->state);
  item.set_param(8, reason);
  item.set_param(9, o->loan);
  item.set_param(10, static_cast<int32_t>(o->get_total_value(1, 1, 0, 0)));
  item.set_param(11, division ? division->id : -1);
  // Each copy knows whether it went to one of the two clubs of the deal.
  for (const CLUB* c : clubs) {
    item.set_param(12, c == buyer || c == seller ? 1 : 0);
    if (news) news->add_for_club(&item, c);
  }
}

void TRANSFER_MANAGER::post_negotiation_news(const TRANSFER_OFFER* terms, const TRANSFER_OFFER* answered) {
  if (!terms || !answered) return;
  std::vector<const CLUB*> clubs;
  if (!collect_news_clubs(answered, 0x01, &clubs, 30)) return;
  const STAFF* person = staff_at(answered->person);
  NEWS_ITEM item(tn::kNegotiationNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, terms->buying_club);
  item.set_param(5, tn::club_id(owning_club(person)));
  item.set_param(6, answered->id);
  item.set_param(7, answered->serial);
  item.set_param(8, terms->id);
  item.set_param(9, terms->serial);
  item.set_param(10, terms->fee);
  item.set_param(11, answered->state);
  item.set_param(12, static_cast<int32_t>(terms->get_total_value(1, 0, 0, 0)));
  tn::put_exchange(&item, 13, *terms);
  tn::deliver(&item, clubs);
}

void TRANSFER_MANAGER::post_bid_accepted_news(const TRANSFER_OFFER* o) {
  if (!o) return;
  std::vector<const CLUB*> clubs;
  if (!collect_news_clubs(o, 0x2D, &clubs, 30)) return;
  const STAFF* person = staff_at(o->person);
  NEWS_ITEM item(tn::kBidAcceptedNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, tn::club_id(owning_club(person)));
  item.set_param(5, o->buying_club);
  item.set_param(6, o->exchange_players.empty() ? 0 : 1);
  item.set_param(7, o->id);
  item.set_param(8, o->serial);
  item.set_param(9, o->loan);
  tn::deliver(&item, clubs);
}

int TRANSFER_MANAGER::negotiation_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const tn::KEYED_PERSON p = tn::read_person(*item, 0);
  const CLUB* buyer = tn::club_param(*item, 4);
  const CLUB* seller = tn::club_param(*item, 5);
  if (!staff_at(p.id) || !buyer) return tn::named_nothing(text);
  int32_t state = item->get_param(11);
  if (state == TRANSFER_STATE_NEGOTIATING) {
    // The answered offer as it stands now; the reader's copy keeps what was found.
    const int32_t id = item->get_param(6);
    int32_t now = 4;
    if (const TRANSFER_OFFER* o = offer_named(id, item->get_param(7))) {
      now = o->state;
    } else if (id >= 0 && id < offer_table_size()) {
      const TRANSFER_OFFER* other = get_offer(id);
      if (other && other->person == p.id && other->buying_club == item->get_param(4)) now = 0;
    }
    if (now != state) {
      state = now;
      if (news && news_text_reader()) news->set_item_param(news_text_reader(), item->key, 11, state, nullptr);
    }
  }
  const TEXT_NAME s = club_text_name(seller), b = club_text_name(buyer);
  char out[1024] = "";
  text->clear();
  if (part == 0) {
    format_text(out, sizeof out, "{}<%s - Club Name>{} negotiation over <%s - Player Name>", s.cls, s.cls, s.text,
                p.short_name.c_str());
    text->set_text(out);
    tn::link_club(text, seller, s);
    tn::link_person(text, p, p.short_name);
    return 1;
  }
  std::vector<tn::KEYED_PERSON> listed;
  const std::string list = tn::player_list(*item, 13, &listed);
  const int32_t value = item->get_param(12), fee = item->get_param(10);
  const std::string v = tn::money_text(value), f = tn::money_text(fee);
  const char* name = p.full.c_str();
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
  char closing[256] = "";
  if (state == TRANSFER_STATE_WITHDRAWN)
    format_text(closing, sizeof closing, "\n\n{}<%s - Club Name>{} have cancelled the deal.", b.cls, b.cls, b.text);
  else if (state == TRANSFER_STATE_UNANSWERED)
    format_text(closing, sizeof closing, "\n\n{}<%s - Club Name>{} have made a new bid.", b.cls, b.cls, b.text);
  if (closing[0]) text->append_text(closing);
  tn::link_club(text, buyer, b);
  tn::link_club(text, seller, s);
  tn::link_person(text, p, p.full);
  for (const tn::KEYED_PERSON& x : listed) tn::link_person(text, x, x.full);
  return 1;
}

int TRANSFER_MANAGER::bid_accepted_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  const tn::KEYED_PERSON p = tn::read_person(*item, 0);
  const CLUB* seller = tn::club_param(*item, 4);
  const CLUB* buyer = tn::club_param(*item, 5);
  if (!staff_at(p.id) || !buyer) return tn::named_nothing(text);
  const bool loan = item->get_param(9) != 0, exchange = item->get_param(6) != 0;
  char out[1024] = "";
  text->clear();
  if (part == 0) {
    const char* t = !seller ? "<%s - Player Name> agrees to contract discussion"
                    : loan  ? "<%s - Player Name> loan offer accepted"
                            : "<%s - Player Name> transfer offer accepted";
    format_text(out, sizeof out, t, p.short_name.c_str());
    text->set_text(out);
    tn::link_person(text, p, p.short_name);
    return 1;
  }
  const STAFF* reader = news_text_reader();
  const bool the = reader && club_at(reader->club) == buyer;
  const TEXT_NAME s = club_text_name(seller), b = club_text_name(buyer);
  const char* name = p.full.c_str();
  if (!seller) {
    format_text(out, sizeof out, "<%s - Player name> is willing to discuss terms with {}<%s - Club Name>{}.", b.cls,
                b.cls, name, b.text);
  } else {
    const char* t =
        exchange ? "{}<%s - Club name>{} have accepted the player exchange offer from {}<%s - Club Name>{} for <%s - Player name>."
        : loan   ? (the ? "{}<%s - Club name>{} have accepted the loan offer from {}<%s - Club Name>{} for <%s - Player name>."
                        : "{}<%s - Club name>{} have accepted a loan offer from {}<%s - Club Name>{} for <%s - Player name>.")
                 : (the ? "{}<%s - Club name>{} have accepted the offer from {}<%s - Club Name>{} for <%s - Player name>."
                        : "{}<%s - Club name>{} have accepted an offer from {}<%s - Club Name>{} for <%s - Player name>.");
    format_text(out, sizeof out, t, s.cls, s.cls, b.cls, b.cls, s.text, b.text, name);
  }
  text->set_text(out);
  tn::link_club(text, seller, s);
  tn::link_club(text, buyer, b);
  tn::link_person(text, p, p.full);
  return 1;
}
