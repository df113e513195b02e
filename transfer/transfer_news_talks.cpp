// The news of a deal's contract talks and its completion, and of money a transfer paid
// later: a club asked to offer a contract, a player refusing the move, his answer to the
// contract, the deal put to the clubs, a sell-on share and appearance money paid.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "news/press_names.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_news.h"

using market_people::owning_club;
namespace talks_news {
using namespace transfer_news;
constexpr int32_t kTermsNews = 4004, kCompletionNews = 4005, kAppearanceNews = 4006, kSellOnNews = 4007,
                  kTalksNews = 4012, kRefusedNews = 4014, kSwapRefusedNews = 4015;
constexpr int kClubsHeard = 30, kMostTurnedDown = 3;

// The club's manager as a person key from index at; -1 in all four without one.
void put_manager(NEWS_ITEM* item, int at, const CLUB* club) {
  const STAFF* m = manager_of(club);
  if (m) {
    press_put_person(item, at, m);
  } else {
    for (int i = 0; i < 4; ++i) item->set_param(static_cast<int8_t>(at + i), -1);
  }
}

bool in_europe(const CLUB* club) {
  const NATION* n = nation_of(club);
  return n && idx::EUROPE >= 0 && n->continent == idx::EUROPE;
}
}  // namespace talks_news

// ---- 4012: a club must now offer the person a contract ----

void TRANSFER_MANAGER::post_talks_permission_news(const TRANSFER_OFFER* o) {
  using namespace talks_news;
  if (!o || !news) return;
  const STAFF* person = staff_at(o->person);
  const CLUB* buyer = club_at(o->buying_club);
  const CLUB* seller = owning_club(person);
  auto post = [&](const STAFF* who, const CLUB* leaves, const CLUB* offers, int exchanged) {
    NEWS_ITEM item(kTalksNews, 0);
    press_put_person(&item, 0, who);
    item.set_param(4, club_id(leaves));
    item.set_param(5, club_id(offers));
    item.set_param(7, o->id);
    item.set_param(8, o->serial);
    item.set_param(10, exchanged);
    news->add_for_club(&item, offers);
  };
  if (club_has_human_manager(buyer)) post(person, seller, buyer, 0);
  if (seller && club_has_human_manager(seller))
    for (const PART_EXCHANGE& e : o->exchange_players) post(staff_at(e.person), buyer, seller, 1);
}

int TRANSFER_MANAGER::talks_permission_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  using namespace talks_news;
  const auto [p, leaves, offers, l, c] = read_deal(*item, 0, 4, 5);
  int32_t status = item->get_param(9);
  if (status == 0)
    if (TRANSFER_OFFER* o = offer_named(item->get_param(7), item->get_param(8)))
      if (const int8_t now = o->get_contract_status(p.id); now != 0) {
        status = now;
        write_back(*item, 9, status);
      }
  text->clear();
  if (part == 0) return person_headline(text, fill_words("Offer contract to <%s - Player Name>", {{p.short_name}}), p);
  // A player without a club gives his own permission.
  const std::string first =
      leaves ? fill_words("{}<%s - Club Name 1>{} have given {}<%s - Club Name 2>{} permission to discuss a contract with <%s "
                    "- Player name>.",
                    {words_of(l), words_of(c), {p.full}})
             : fill_words("<%s - Player name> is willing to discuss terms with {}<%s - Club Name>{}.", {{p.full}, words_of(c)});
  std::string next;
  if (status == 1)
    next = fill_words("\n\n{}<%s - Club Name>{} have offered a contract.", {words_of(c)});
  else if (status == 4)
    next = fill_words(item->get_param(10) ? "\n\n{}<%s - Club Name>{} have decided not to offer a contract."
                                    : "\n\n{}<%s - Club Name>{} have decided to withdraw the transfer bid.",
                {words_of(c)});
  set_paragraphs(text, {first, next});
  link_club(text, leaves, l);
  link_club(text, offers, c);
  link_person(text, p, p.full);
  return 1;
}

// ---- 4014: the person refuses to move ----

void TRANSFER_MANAGER::post_move_refused_news(const TRANSFER_OFFER* o, int32_t reasons) {
  using namespace talks_news;
  if (!o) return;
  std::vector<const CLUB*> clubs;
  if (!collect_news_clubs(o, 0x2F, &clubs, kClubsHeard)) return;
  const STAFF* person = staff_at(o->person);
  const CLUB* seller = owning_club(person);
  const CLUB* buyer = club_at(o->buying_club);
  NEWS_ITEM item(kRefusedNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, club_id(seller));
  item.set_param(5, o->buying_club);
  item.set_param(6, o->loan);
  item.set_param(7, reasons);
  if (const STAFF* m = manager_of(seller)) item.set_param(8, m->id);
  if (const STAFF* m = manager_of(buyer)) item.set_param(9, m->id);
  deliver(&item, clubs);
}

int TRANSFER_MANAGER::move_refused_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace talks_news;
  const auto [p, seller, buyer, s, b] = read_deal(*item, 0, 4, 5);
  text->clear();
  if (part == 0) {
    set_paragraphs(text, {fill_words("<%s - Player Name> rejects move to {}<%s - Club Name>{}", {{p.short_name}, words_of(b)})});
    link_person(text, p, p.short_name);
    link_club(text, buyer, b);
    return 1;
  }
  std::string reasons;
  const int said = player_refusal_reasons(seller, buyer, static_cast<uint32_t>(item->get_param(7)), 0, &reasons);
  LETTERS w;
  w.set('P', p.full);
  w.set('S', s);
  w.set('B', b);
  w.set('R', reasons);
  // ldb-templates
  static constexpr LINE kRefused[] = {
      {"PBR", "<%s - Player Name> has rejected the move to {}<%s - Club Name 2>{} because he <%s - reasons>."},
      {"PB", "<%s - Player Name> has rejected the move to {}<%s - Club Name 2>{}."},
      {"SPB", "{}<%s - Club Name 1>{s} <%s - Player Name> has rejected the loan offer from {}<%s - Club Name 2>{}."},
      {"SPBR",
       "{}<%s - Club Name 1>{s} <%s - Player Name> has rejected the move to {}<%s - Club Name 2>{} because he <%s - "
       "reasons>."},
      {"SPB", "{}<%s - Club Name 1>{s} <%s - Player Name> has rejected the move to {}<%s - Club Name 2>{}."},
  };
  const int row = !seller ? (said ? 0 : 1) : item->get_param(6) ? 2 : said ? 3 : 4;
  set_paragraphs(text, {w.say(kRefused[row].codes, kRefused[row].text)});
  link_club(text, seller, s);
  link_club(text, buyer, b);
  link_person(text, p, p.full);
  return 1;
}

// ---- 4015: a part-exchange player refuses the move ----

void TRANSFER_MANAGER::post_swap_refused_news(const TRANSFER_OFFER* o, const STAFF* player, int32_t new_fee) {
  using namespace talks_news;
  if (!o || !player) return;
  std::vector<const CLUB*> clubs;
  if (!collect_news_clubs(o, 0x03, &clubs, 2)) return;
  NEWS_ITEM item = exchange_item(kSwapRefusedNews, *o, player, new_fee);
  deliver(&item, clubs);
}

int TRANSFER_MANAGER::swap_refused_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace talks_news;
  const KEYED_PERSON p = read_person(*item, 2), x = read_person(*item, 6);
  const CLUB* seller = club_param(*item, 0);
  const CLUB* buyer = club_param(*item, 1);
  const TEXT_NAME s = club_text_name(seller), b = club_text_name(buyer);
  text->clear();
  if (part == 0) return person_headline(text, fill_words("<%s - Player Name> removed from transfer deal", {{x.short_name}}), x);
  const bool raised = item->get_param(11) < item->get_param(10);
  set_paragraphs(
      text, {fill_words(raised ? "{}<%s - Club Name 1>{s} <%s - Player Name 1> has rejected a possible move to {}<%s - Club "
                           "Name 2>{} as part of a swap deal for <%s - Player Name 2>.\n\nThe transfer fee will be "
                           "adjusted to <%s - Cash amount>."
                         : "{}<%s - Club Name 1>{s} <%s - Player Name 1> has rejected a possible move to {}<%s - Club "
                           "Name 2>{} as part of a swap deal for <%s - Player Name 2>.",
                  {words_of(b), {x.full}, words_of(s), {p.full}, {money_text(item->get_param(10), 100)}})});
  link_club(text, seller, s);
  link_club(text, buyer, b);
  link_person(text, p, p.full);
  link_person(text, x, x.full);
  return 1;
}

// ---- 4004: the person's answer to the contract offered with the move ----

void TRANSFER_MANAGER::post_terms_news(const STAFF* person, const CLUB* club, const CLUB* current, int answer,
                                       const TRANSFER_OFFER* o, const CONTRACT_OFFER* /*contract_offer*/,
                                       const std::vector<const CLUB*>* turned_down, int32_t fee) {
  using namespace talks_news;
  if (!person || !club || !o) return;
  std::vector<const CLUB*> clubs;
  collect_news_clubs(o, 0x2F, &clubs, kClubsHeard);
  // The clubs he turned down: the first three, each later one in the place of the least
  // known when it is better known.
  std::vector<const CLUB*> chosen;
  const int turned = answer == 2 && turned_down ? static_cast<int>(turned_down->size()) : 0;
  for (int i = 0; i < turned; ++i) {
    const CLUB* c = (*turned_down)[static_cast<std::size_t>(i)];
    if (!c) continue;
    if (static_cast<int>(chosen.size()) < kMostTurnedDown) {
      chosen.push_back(c);
      continue;
    }
    auto least = std::min_element(chosen.begin(), chosen.end(),
                                  [](const CLUB* a, const CLUB* b) { return a->reputation < b->reputation; });
    if (c->reputation > (*least)->reputation) *least = c;
  }
  std::vector<const CLUB*> heard = clubs;
  for (const CLUB* c : chosen)
    if (std::find(heard.begin(), heard.end(), c) == heard.end()) heard.push_back(c);
  if (heard.empty()) return;
  NEWS_ITEM item(kTermsNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, club_id(current));
  item.set_param(5, club->id);
  item.set_param(6, answer);
  item.set_param(7, o->id);
  item.set_param(8, o->serial);
  item.set_param(9, o->loan);
  item.set_param(10, answer == 2 ? 0 : fee);
  item.set_param(11, o->fee);
  press_put_person(&item, 12, staff_at(o->person));
  item.set_param(16, -1);
  put_manager(&item, 18, current);
  put_manager(&item, 22, club);
  if (const CONTRACT_OFFER* offered = contract_manager ? contract_manager->has_offer_from(person, club) : nullptr) {
    uint32_t reasons = 0;
    const double rating = shortlists_.rate_player_for_club(person, club, 0, o->loan, offered->terms.status >> 4, &reasons);
    item.set_param(26, static_cast<int32_t>(reasons));
    item.set_param(27, static_cast<int32_t>(rating * 1000));
  }
  item.set_param(28, turned);
  for (std::size_t i = 0; i < chosen.size(); ++i) item.set_param(static_cast<int8_t>(29 + i), chosen[i]->id);
  deliver(&item, heard);
}

int TRANSFER_MANAGER::terms_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace talks_news;
  const KEYED_PERSON p = read_person(*item, 0), own = read_person(*item, 12);
  const KEYED_PERSON boss = read_person(*item, 18), new_boss = read_person(*item, 22);
  const CLUB* current = club_param(*item, 4);
  const CLUB* joining = club_param(*item, 5);
  const TEXT_NAME s = club_text_name(current), j = club_text_name(joining);
  const int32_t answer = item->get_param(6);
  const bool loan = item->get_param(9) != 0;
  const double r = item->get_param(27) * 0.001;
  const auto f = static_cast<uint32_t>(item->get_param(26));
  text->clear();
  if (part == 0) {
    const WORDS name{p.short_name}, club = words_of(j);
    std::string title;
    if (answer == 2)
      title = (p.id + item->get_param(5)) % 3 != 0 ? fill_words("<%s - Player Name> accepts {}<%s - Club Name>{} offer", {name, club})
                                                  : fill_words("<%s - Player Name> set for {}<%s - Club Name>{}", {name, club});
    else if (loan)
      title = fill_words("<%s - Player Name> rejects loan offer from {}<%s - Club Name>{}", {name, club});
    else
      title = p.id % 3 != 0 ? fill_words("<%s - Player Name> rejects {}<%s - Club Name>{}", {name, club})
                            : fill_words("<%s - Player Name> snubs {}<%s - Club Name>{}", {name, club});
    set_paragraphs(text, {title});
    link_person(text, p, p.short_name);
    link_club(text, joining, j);
    return 1;
  }
  const bool has_boss = boss.id >= 0, has_new_boss = new_boss.id >= 0, europe = in_europe(joining);
  LETTERS w;
  w.set('P', p.full);
  w.set('S', s);
  w.set('J', j);
  w.set('M', new_boss.full);
  w.set('C', boss.full);
  w.set('Q', own.full);
  w.set('F', money_text(item->get_param(10), 100));
  // ldb-templates
  static constexpr LINE kAgreed[] = {
      {"PJ", "<%s - Player Name> is delighted to have agreed terms with {}<%s - Buying Club Name>{}."},
      {"PJ", "<%s - Player Name> has agreed terms with {}<%s - Buying Club Name>{}."},
      {"PJM",
       "<%s - Player Name> has agreed terms with {}<%s - Buying Club Name>{}.\n\nHe revealed that he was particularly "
       "looking forward to working with manager <%s - manager name>{}."},
      {"PJS",
       "<%s - Player Name> is delighted to have agreed terms with {}<%s - Buying Club Name>{}.\n\nHe said that although "
       "it was hard to leave {}<%s - Selling Club Name>{} he desperately wanted first team football."},
      {"SPJ",
       "{}<%s - Selling Club Name>{s} <%s - Player Name> is delighted to have agreed terms with {}<%s - Buying Club "
       "Name>{}.\n\nHe revealed that one of the factors in his decision was the offer of first team football."},
      {"SPJ",
       "{}<%s - Selling Club Name>{s} <%s - Player Name> is delighted to have agreed terms with {}<%s - Buying Club "
       "Name>{}.\n\nHe revealed that the opportunity to play in Europe helped him make the decision."},
      {"SPJ",
       "{}<%s - Selling Club Name>{s} <%s - Player Name> is delighted to have agreed terms with {}<%s - Buying Club "
       "Name>{}."},
      {"SPJ",
       "{}<%s - Selling Club Name>{s} {}<%s - Player Name>{} has agreed terms with {}<%s - Buying Club Name>{}.\n\nHe "
       "revealed that the lure of first team football and European competition was impossible to resist."},
      {"SPJ",
       "{}<%s - Selling Club Name>{s} <%s - Player Name> has agreed terms with {}<%s - Buying Club Name>{}.\n\nHe "
       "revealed that one of the factors in his decision was the offer of first team football."},
      {"SPJ",
       "{}<%s - Selling Club Name>{s} <%s - Player Name> has agreed terms with {}<%s - Buying Club Name>{}.\n\nHe "
       "revealed that playing in European competition was a big factor in his decision."},
      {"SPJM",
       "{}<%s - Selling Club Name>{s} <%s - Player Name> has agreed terms with {}<%s - Buying Club Name>{}.\n\nHe "
       "indicated that he was looking forward to working with new boss <%s - manager name>{}."},
      {"PJS",
       "<%s - Player Name> has agreed to join {}<%s - Buying Club Name>{}, claiming that it was a relief to be leaving "
       "{}<%s - Selling Club Name>{}."},
      {"PJSC",
       "<%s - Player Name> has agreed to join {}<%s - Buying Club Name>{} from {}<%s - Selling Club Name>{}.\n\nIn a "
       "parting shot he revealed the move was partly motivated by a clash with former manager <%s - manager name>."},
      {"SPJ", "{}<%s - Selling Club Name>{s} <%s - Player Name> has agreed terms with {}<%s - Buying Club Name>{}."},
      {"PJS",
       "<%s - Player Name> has agreed to join {}<%s - Buying Club Name>{}.\n\nHe hopes that his transfer fee will help "
       "{}<%s - Selling Club Name>{s} financial situation."},
      {"PJS",
       "<%s - Player Name> has agreed to join {}<%s - Buying Club Name>{}.\n\nHe is sad to be leaving the club he "
       "loves but hopes that his transfer fee will help {}<%s - Selling Club Name>{s} financial situation."},
  };
  // ldb-templates
  static constexpr LINE kRefusedTerms[] = {
      {"PJ", "<%s - Player Name> has rejected the contract offer from {}<%s - Buying Club Name>{}."},
      {"SPJ",
       "{}<%s - Selling Club Name>{s} <%s - Player Name> has rejected the loan offer from {}<%s - Buying Club Name>{}."},
      {"SPJ",
       "{}<%s - Selling Club Name>{s} <%s - Player Name> has no intention of going on loan to {}<%s - Buying Club "
       "Name>{}."},
      {"SPJSQF",
       "{}<%s - Selling Club Name>{s} <%s - Player Name> has rejected the contract offer from {}<%s - Buying Club "
       "Name>{}.\n\nHe is removed from {}<%s - Club>{s} offer for <%s - Player Name 2> with the transfer fee being "
       "increased to <%s - Cash>."},
      {"SPJR",
       "{}<%s - Selling Club Name>{s} <%s - Player Name> has rejected the contract offer from {}<%s - Buying Club "
       "Name>{}.\n\nHe <%s - reasons to stay>."},
      {"SPJ",
       "{}<%s - Selling Club Name>{s} <%s - Player Name> has rejected the contract offer from {}<%s - Buying Club "
       "Name>{}."},
  };
  const LINE* line = nullptr;
  std::string others;
  std::vector<const CLUB*> chosen;
  if (answer == 2) {
    auto has = [f](uint32_t bits) { return (f & bits) == bits; };
    int row;
    if (!current)
      row = has(0x10) ? 0 : (!has(0x40) || !has_new_boss) ? 1 : 2;
    else if (has(0x10 | 0x08 | 0x4000))
      row = 3;
    else if (has(0x10 | 0x4000))
      row = 4;
    else if (has(0x10 | 0x200000) && europe)
      row = 5;
    else if (has(0x10) || r > 10.5)
      row = 6;
    else if (has(0x4000 | 0x200000) && europe)
      row = 7;
    else if (has(0x4000))
      row = 8;
    else if (has(0x200000) && europe)
      row = 9;
    else if (has(0x40) && has_new_boss)
      row = 10;
    else if ((f & 0x800) || (f & 0x04))
      row = 11;
    else if (has(0x100) && has_boss)
      row = 12;
    else if (!has(0x40000000) || item->get_param(11) <= 100000)
      row = 13;
    else if (has(0x400) && !has(0x08))
      row = 14;
    else if (has(0x400))
      row = 15;
    else
      row = 13;
    line = &kAgreed[row];
    const int turned = item->get_param(28);
    for (int i = 0; i < std::min(turned, kMostTurnedDown); ++i)
      if (const CLUB* c = club_param(*item, 29 + i)) chosen.push_back(c);
    std::vector<TEXT_NAME> n;
    for (const CLUB* c : chosen) n.push_back(club_text_name(c));
    char out[600] = "";
    if (turned == 1 && n.size() == 1) {
      format_text(out, sizeof out, "\n\nHe rejected the offer from {}<%s - Club Name>{}.", n[0].cls, n[0].cls, n[0].text);
    } else if (turned == 2 && n.size() == 2) {
      format_text(out, sizeof out, "\n\nHe rejected offers from {}<%s - Club 1>{} and {}<%s - Club 2>{}.", n[0].cls,
                  n[0].cls, n[1].cls, n[1].cls, n[0].text, n[1].text);
    } else if (turned == 3 && n.size() == 3) {
      format_text(out, sizeof out, "\n\nHe rejected offers from {}<%s - Club 1>{}, {}<%s - Club 2>{} and {}<%s - Club 3>{}.",
                  n[0].cls, n[0].cls, n[1].cls, n[1].cls, n[2].cls, n[2].cls, n[0].text, n[1].text, n[2].text);
    } else if (turned > 3 && n.size() == 3) {
      format_text(out, sizeof out,
                  "\n\nHe rejected offers from <%d - Number> other clubs including {}<%s - Club 1>{}, {}<%s - Club 2>{} "
                  "and {}<%s - Club 3>{}.",
                  n[0].cls, n[0].cls, n[1].cls, n[1].cls, n[2].cls, n[2].cls, turned, n[0].text, n[1].text, n[2].text);
    }
    others = out;
    if (others.empty()) chosen.clear();
  } else {
    std::string reasons;
    const int said = player_refusal_reasons(current, joining, f, r, &reasons);
    w.set('R', reasons);
    const int row = !current                                       ? 0
                    : loan                                         ? (r >= 1.0 ? 1 : 2)
                    : item->get_param(10) != item->get_param(11) ? 3
                    : said && r > 1.25                             ? 4
                                                                   : 5;
    line = &kRefusedTerms[row];
  }
  set_paragraphs(text, {w.say(line->codes, line->text), others});
  link_person(text, p, p.full);
  link_club(text, joining, j);
  link_club(text, current, s);
  for (const CLUB* c : chosen) link_club(text, c, club_text_name(c));
  if (answer != 2 && line == &kRefusedTerms[3]) link_person(text, own, own.full);
  if (has_new_boss) link_person(text, new_boss, new_boss.full);
  return 1;
}

// ---- 4005: the deal can be completed ----

void TRANSFER_MANAGER::post_completion_news(const TRANSFER_OFFER* offer) {
  using namespace talks_news;
  TRANSFER_OFFER* o = offer ? get_offer(offer->id) : nullptr;
  if (!o || !news) return;
  const STAFF* person = staff_at(o->person);
  const CLUB* buyer = club_at(o->buying_club);
  const CLUB* seller = owning_club(person);
  NEWS_ITEM item = deal_item(kCompletionNews, *o);
  item.set_param(6, o->id);
  item.set_param(7, o->serial);
  item.set_param(8, o->fee);
  item.set_param(9, o->state);
  item.set_param(10, money_param(o->get_total_value(0, 1, 0, 1)));
  item.set_param(11, static_cast<int32_t>(o->exchange_players.size()));
  item.set_param(12, o->approach);
  DATE when = current_date;
  if (get_completion_date(o, &when) == 0 && when.is_after(current_date)) {
    item.set_param(13, static_cast<int8_t>(static_cast<uint8_t>(o->timing << 4)) >> 4);
    item.set_param(14, when.get_day_of_year());
    item.set_param(15, when.get_year());
  } else {
    // A move that takes effect now waits for no date.
    o->timing = static_cast<uint8_t>(o->timing & 0xF0);
  }
  item.set_param(17, o->job);
  if (seller && club_has_human_manager(seller) && o->state != TRANSFER_STATE_SELLER_CONFIRMED &&
      !(o->approach && (o->timing & 0x0F) != 0)) {
    item.set_param(16, seller->id);
    news->add_for_club(&item, seller);
  }
  if (club_has_human_manager(buyer)) {
    item.set_param(16, buyer->id);
    news->add_for_club(&item, buyer);
  }
}

int TRANSFER_MANAGER::completion_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  using namespace talks_news;
  const auto [p, buyer, seller, b, s] = read_deal(*item, 0, 4, 5);
  int32_t state = item->get_param(9);
  if (state != 2 && state != 3 && state != 14 && state != 16 && state != 17 && state != 18 && state != -1 &&
      state != 255) {
    int32_t now = state;
    const TRANSFER_OFFER* o = offer_named(item->get_param(6), item->get_param(7));
    const STAFF* r = reader();
    if (!o) {
      now = -1;
    } else if (o->state != 0) {
      const int8_t s_now = o->state;
      if (r && r->club == o->buying_club) {
        if (s_now == 3 || s_now == 18) now = s_now;
        else if (s_now == 13 || s_now == 14 || s_now == 19) now = 13;
      } else {
        if (s_now == 2 || s_now == 17) now = s_now;
        else if (s_now == 12 || s_now == 14 || s_now == 19) now = 12;
      }
    }
    if (now != state) {
      state = now;
      write_back(*item, 9, state);
    }
  }
  const bool approach = item->get_param(12) != 0;
  const int32_t job = item->get_param(17), fee = item->get_param(8), value = item->get_param(10);
  text->clear();
  if (part == 0) {
    const WORDS name{p.short_name}, club = words_of(b);
    set_paragraphs(text, {approach && job != TRANSFER_JOB_PLAYER
                              ? fill_words("<%s - Player name> set for {}<%s - Club Name 1>{} role", {name, club})
                          : value != 0 ? fill_words("{}<%s - Club Name>{} set to buy <%s - Player Name>", {club, name})
                                       : fill_words("{}<%s - Club Name>{} set to sign <%s - Player Name>", {club, name})});
    link_club(text, buyer, b);
    link_person(text, p, p.short_name);
    return 1;
  }
  const int exchanged = item->get_param(11);
  const bool flat = fee >= value || approach;
  char players[100] = "";
  if (exchanged == 1) {
    format_text(players, sizeof players, "a player");
  } else if (exchanged > 1) {
    char words[64] = "";
    number_in_words(exchanged, words, sizeof words, 1);
    format_text(players, sizeof players, "<%s - number> players", words);
  }
  LETTERS w;
  w.set('P', p.full);
  w.set('S', s);
  w.set('B', b);
  w.set('C', money_text(flat ? fee : value));
  w.set('N', players);
  // ldb-templates
  static constexpr LINE kCompleted[] = {
      {"CSPB",
       "The <%s - Cash>{} deal taking {}<%s - Club Name 1>{s} <%s - Player name>{} to {}<%s - Club name>{} can now be "
       "completed."},
      {"PB", "The contract offer to <%s - Player name>{} from {}<%s - Club name>{} has been finalised."},
      {"SPB",
       "The transfer of {}<%s - Club Name 1>{s} <%s - Player name>{} to {}<%s - Club name>{} is set to be completed."},
      {"SPB",
       "The player exchange deal that will take {}<%s - Club Name 1>{s} <%s - Player name>{} to {}<%s - Club name>{} "
       "has been finalised."},
      {"CNSPB",
       "The transfer deal worth <%s - Cash> plus <%s - number of players> taking {}<%s - Club Name 1>{s} <%s - Player "
       "name>{} to {}<%s - Club name>{} can now be completed."},
      {"SPBC",
       "The transfer of {}<%s - Club Name 1>{s} <%s - Player name>{} to {}<%s - Club name 2>{} for <%s - Cash> can now "
       "be completed."},
      {"CNSPB",
       "The transfer deal worth <%s - Cash> plus <%s - number of players> that will see {}<%s - Club Name 1>{s} <%s - "
       "Player name>{} move to {}<%s - Club name>{} can now be completed."},
  };
  int row;
  if (flat && exchanged <= 0)
    row = fee > 0 && !approach ? 0 : !seller ? 1 : 2;
  else if (flat)
    row = fee <= 0 ? 3 : 4;
  else
    row = exchanged <= 0 ? 5 : 6;
  std::string date;
  if (item->get_param(13) != 0)
    date = fill_words("\n\nThe transfer will go through on the {}<%s - Date string>.",
                      {{date_text(item->get_param(14), item->get_param(15), false)}});
  std::string confirmed;
  const WORDS buying = words_of(b), selling = words_of(s);
  switch (state) {
    case 14:
      confirmed = seller ? fill_words("\n\nBoth clubs have confirmed the transfer.", {})
                         : fill_words("\n\n{}<%s - Club Name>{} have confirmed the transfer.", {buying});
      break;
    case 13:
      confirmed = seller ? fill_words("\n\n{}<%s - Club Name>{} have confirmed the transfer.", {buying})
                         : fill_words("\n\n{}<%s - Club Name>{} have confirmed the deal.", {buying});
      break;
    case 12:
      if (seller && !approach) confirmed = fill_words("\n\n{}<%s - Club Name>{} have confirmed the transfer.", {selling});
      break;
    case 2:
      if (seller) confirmed = fill_words("\n\n{}<%s - Club Name>{} have cancelled the transfer.", {selling});
      break;
    case 3:
      confirmed = fill_words("\n\n{}<%s - Club Name>{} have cancelled the transfer.", {buying});
      break;
    case 16:
      confirmed = fill_words("\n\nThe transfer has been cancelled.", {});
      break;
    case 17:
      if (seller) confirmed = fill_words("\n\n{}<%s - Club Name>{} have asked to delay the transfer for a week.", {selling});
      break;
    case 18:
      confirmed = fill_words("\n\n{}<%s - Club Name>{} have asked to delay the transfer for a week.", {buying});
      break;
    default:
      break;
  }
  set_paragraphs(text, {w.say(kCompleted[row].codes, kCompleted[row].text), date, confirmed});
  link_club(text, buyer, b);
  link_club(text, seller, s);
  link_person(text, p, p.full);
  return 1;
}

// ---- 4007: a sell-on percentage paid ----

void TRANSFER_MANAGER::post_sell_on_news(const SELL_ON_FEE* record, int32_t amount, const TRANSFER_OFFER* o,
                                         int from_offer) {
  using namespace talks_news;
  if (!record || !news) return;
  const STAFF* person = staff_at(record->person);
  const STAFF_CONTRACT* contract = contract_manager && person ? contract_manager->get_contract(person) : nullptr;
  if (!from_offer && !contract) return;
  NEWS_ITEM item(kSellOnNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, record->percent);
  item.set_param(5, record->owed_club);
  item.set_param(6, record->owing_club);
  item.set_param(7, amount);
  item.set_param(8, from_offer);
  item.set_param(9, from_offer ? (o ? o->buying_club : -1) : contract->club);
  for (const int32_t club : {record->owed_club, record->owing_club})
    if (const CLUB* c = club_at(club)) news->add_for_club(&item, c);
}

int TRANSFER_MANAGER::sell_on_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace talks_news;
  const KEYED_PERSON p = read_person(*item, 0);
  const CLUB* owed = club_param(*item, 5);
  const CLUB* paying = club_param(*item, 6);
  const CLUB* to = club_param(*item, 9);
  const TEXT_NAME o = club_text_name(owed), y = club_text_name(paying), t = club_text_name(to);
  const int percent = item->get_param(4);
  char out[800] = "";
  text->clear();
  if (part == 0) {
    format_text(out, sizeof out, "{}<%s - Club Name>{} get <%d - percentage>%% of <%s - Player Name>{} transfer fee",
                o.cls, o.cls, 100, o.text, percent, p.short_name.c_str());
    text->set_text(out);
    link_club(text, owed, o);
    link_person(text, p, p.short_name);
    return 1;
  }
  const std::string money = money_text(item->get_param(7));
  format_text(out, sizeof out,
              "{}<%s - Club Name 1>{} have been given <%s - Money amount> because of a <%d - percentage>%% sell-on "
              "clause for <%s - Player Name>{s} transfer from {}<%s - Club Name 2>{} to {}<%s - Club Name 3>{}.",
              o.cls, o.cls, 100, y.cls, y.cls, t.cls, t.cls, o.text, money.c_str(), percent, p.full.c_str(), y.text,
              t.text);
  text->set_text(out);
  link_club(text, owed, o);
  link_club(text, paying, y);
  link_club(text, to, t);
  link_person(text, p, p.full);
  return 1;
}

// ---- 4006: appearance money paid ----

void TRANSFER_MANAGER::post_appearance_money_news(const APPEARANCE_MONEY* record, int games, int kind,
                                                  const TRANSFER_OFFER* o) {
  using namespace talks_news;
  if (!record || o || !news) return;
  const STAFF* person = staff_at(record->person);
  const STAFF_CONTRACT* contract = contract_manager && person ? contract_manager->get_contract(person) : nullptr;
  if (!contract) return;
  NEWS_ITEM item(kAppearanceNews, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, record->amount);
  item.set_param(5, games);
  item.set_param(6, record->owed_club);
  item.set_param(7, kind);
  item.set_param(8, contract->club);
  for (const int32_t club : {record->owed_club, contract->club})
    if (const CLUB* c = club_at(club)) news->add_for_club(&item, c);
}

int TRANSFER_MANAGER::appearance_money_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace talks_news;
  const auto [p, receiving, paying, g, y] = read_deal(*item, 0, 6, 8);
  const std::string money = money_text(item->get_param(4));
  const int games = item->get_param(5);
  const bool league = item->get_param(7) == 2;
  char out[800] = "";
  text->clear();
  if (part == 0) {
    format_text(out, sizeof out, "{}<%s - Club Name>{} receive <%s - money> from <%s - Player Name>{} transfer deal",
                g.cls, g.cls, 100, g.text, money.c_str(), p.short_name.c_str());
    text->set_text(out);
    link_club(text, receiving, g);
    link_person(text, p, p.short_name);
    return 1;
  }
  const char* name = p.full.c_str();
  if (league && games == 1)
    format_text(out, sizeof out,
                "{}<%s - Club Name 1>{} have paid {}<%s - Club Name 2>{} <%s - Cash string> as part of the <%s - Player "
                "Name>{} transfer deal.\n\nThe player has played in his first league game for {}<%s - Club Name 3>{}.",
                y.cls, y.cls, g.cls, g.cls, 100, y.cls, y.cls, y.text, g.text, money.c_str(), name, y.text);
  else if (league)
    format_text(out, sizeof out,
                "{}<%s - Club Name 1>{} have paid {}<%s - Club Name 2>{} <%s - Cash string> as part of the <%s - Player "
                "Name>{} transfer deal.\n\nThe player has played in <%d - number> league games for {}<%s - Club Name "
                "3>{}.",
                y.cls, y.cls, g.cls, g.cls, 100, y.cls, y.cls, y.text, g.text, money.c_str(), name, games, y.text);
  else if (games == 1)
    format_text(out, sizeof out,
                "{}<%s - Club Name 1>{} have paid {}<%s - Club Name 2>{} <%s - Cash string> as part of the <%s - Player "
                "Name>{} transfer deal.\n\nThe player has played in his first international game while playing for "
                "{}<%s - Club Name 3>{}.",
                y.cls, y.cls, g.cls, g.cls, 100, y.cls, y.cls, y.text, g.text, money.c_str(), name, y.text);
  else
    format_text(out, sizeof out,
                "{}<%s - Club Name 1>{} have paid {}<%s - Club Name 2>{} <%s - Cash string> as part of the <%s - Player "
                "Name>{} transfer deal.\n\nThe player has played in <%d - number> international games while playing "
                "for {}<%s - Club Name 3>{}.",
                y.cls, y.cls, g.cls, g.cls, 100, y.cls, y.cls, y.text, g.text, money.c_str(), name, games, y.text);
  text->set_text(out);
  link_club(text, paying, y);
  link_club(text, receiving, g);
  link_person(text, p, p.full);
  return 1;
}
