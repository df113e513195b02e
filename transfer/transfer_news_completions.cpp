// The news of a deal's course: a transfer gone through or agreed for a later date, a delay
// asked for, an exchange player dropped, a deal cancelled or put on hold, a player released;
// and a player's reasons against a move in words.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "news/news.h"
#include "news/player_press_text.h"
#include "news/press_names.h"
#include "people/player_description.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_news.h"

using market_people::owning_club;
namespace completion_news {
using namespace transfer_news;
// Each poster stamps one of these codes on the item it builds, and the matching text method reads
// the parameters back by the same fixed positions. Moving a parameter in a poster therefore means
// moving it in its text method as well, and items already posted keep the old places.
constexpr int32_t kCompletedNews = 4008, kDelayNews = 4011, kDroppedNews = 4013, kCancelledNews = 4016,
                  kReleasedNews = 4017, kAgreedNews = 4019, kOnHoldNews = 4020;
// The limit handed to collect_news_clubs. It does not bound a deal told to everyone, because
// audience then never fills the list.
constexpr int kClubsHeard = 30;

// The clubs that hear of a completed or agreed deal: every manager when the buyer has a
// human manager, else the audience of the flags.
bool audience(const TRANSFER_MANAGER* m, const TRANSFER_OFFER* o, uint8_t flags, bool* everyone,
              std::vector<const CLUB*>* clubs) {
  *everyone = club_has_human_manager(club_at(o->buying_club));
  // Returns with the club list still empty. That is enough, since deliver_to ignores the list once
  // everyone is set.
  if (*everyone) return true;
  // False means that nobody would hear. The posters then stop before they build an item, which for
  // the completed deal also means before the random seed is drawn.
  return m->collect_news_clubs(o, flags, clubs, kClubsHeard) > 0;
}
// Takes the two results of audience as a pair: with everyone set the list is not looked at,
// otherwise the list alone decides who gets the item.
void deliver_to(NEWS_ITEM* item, bool everyone, const std::vector<const CLUB*>& clubs) {
  if (everyone) {
    if (news) news->add_for_all(item);
  } else {
    deliver(item, clubs);
  }
}

// The player's position and style in words ("tricky winger"); empty without a record.
TEXT_NAME player_type(int32_t person, bool has_record, uint32_t style, int32_t position) {
  // Starts out empty and is returned as it is for someone without player data. The sentence then
  // has a gap where the words would stand, and tidy closes it.
  TEXT_NAME t;
  if (!has_record) return t;
  // The class that comes back with the position words is kept beside the text, and it is also
  // handed to the style step below, which may answer with another class for the longer wording.
  t.cls = player_position_description(position, t.text, sizeof t.text);
  char styled[sizeof t.text] = "";
  const int cls = player_style_description(person, position, style, styled, sizeof styled, t.cls);
  // The styled wording goes into its own buffer, so that the plain position words survive when the
  // style step writes nothing. Text and class are replaced together; a new text with the old class
  // would carry the wrong word class into the sentence.
  if (styled[0]) {
    copy_field(t.text, sizeof t.text, styled);
    t.cls = cls;
  }
  return t;
}

// A text that leaves out an empty word keeps single spaces.
std::string tidy(std::string s) {
  // Drops one space of a pair and searches again from the start, so longer runs shrink too: three
  // spaces become two, then one. An empty player type turns "signed  Smith" into "signed Smith".
  // Line breaks are left alone, so paragraphs stay apart.
  for (std::size_t at; (at = s.find("  ")) != std::string::npos;) s.erase(at, 1);
  return s;
}

// The club's continental competition: its own, else the one its league placing earned.
const COMP_RECORD* continental_competition(const CLUB* club) {
  if (!club) return nullptr;
  // A competition the club is already entered in wins; the place earned through the league is
  // looked at only when there is none.
  if (const COMP_RECORD* c = comp_at(club->european_comp)) return c;
  // The runtime table is indexed by club id, so both the table's presence and the id's upper bound
  // are checked first. Null means that no competition can be named, and the caller then drops that
  // reason.
  return club_runtime && club->id < db_club_count ? comp_at(club_runtime[club->id].earned_place) : nullptr;
}
}  // namespace completion_news

// ---- 4008: a transfer, free signing or appointment has gone through ----

void TRANSFER_MANAGER::post_transfer_completed_news(const TRANSFER_OFFER* o) {
  using namespace completion_news;
  if (!o) return;
  bool everyone = false;
  std::vector<const CLUB*> clubs;
  // Must come before any of the item is built: the early return here is what keeps the draw of the
  // seed further down from happening for news without hearers.
  if (!audience(this, o, 0x5F, &everyone, &clubs)) return;
  const STAFF* person = staff_at(o->person);
  const CLUB* buyer = club_at(o->buying_club);
  // The seller is read from the person, not from the offer, so it is whichever club owns him at
  // the moment of this call. It is used here to decide whether a joining date is stored.
  const CLUB* seller = owning_club(person);
  NEWS_ITEM item = deal_item(kCompletedNews, *o);
  item.set_param(6, o->fee);
  item.set_param(8, money_param(o->get_total_value(1, 1, 0, 0)));
  item.set_param(9, o->approach);
  // A date is stored only for an approach whose low four timing bits equal 3, for a person who has
  // a club and whose contract runs past today. The joining date is the end of that contract. In
  // other cases parameters 10 and 11 are not written, and the text reads a zero year as "has
  // signed" rather than "will join".
  if (o->approach && (o->timing & 0x0F) == 3 && seller) {
    const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
    if (c && DATE(c->end).is_after(current_date)) {
      item.set_param(10, DATE(c->end).get_day_of_year());
      item.set_param(11, DATE(c->end).get_year());
    }
  }
  item.set_param(12, o->job);
  item.set_param(13, money_param(o->get_appearance_fees()));
  put_exchange(&item, 14, *o);
  // The tail of the item moves with the number of exchange players, each taking four parameters
  // after the count at 14. With none, the seed lies at 15; with two, at 15 + 8 = 23, and the three
  // player parameters follow at 24 to 26. The text method repeats this sum, so both must change
  // together, along with the cap of kMostListed.
  const int at = 15 + 4 * std::min<int>(static_cast<int>(o->exchange_players.size()), kMostListed);
  // The seed is drawn only for news someone hears: a game without human managers draws
  // as it did without the news.
  item.set_param(static_cast<int8_t>(at), get_random(3));
  // Only someone with player data gets these three parameters. The 1 tells the text method that
  // style and position were stored, because zeros alone could not be told apart from real values.
  // The style flags are worked out against the buyer now, so later changes to the player do not
  // alter the wording.
  if (const PLAYER* data = player_data_of(person)) {
    item.set_param(static_cast<int8_t>(at + 1), 1);
    item.set_param(static_cast<int8_t>(at + 2), static_cast<int32_t>(player_style_flags(person, buyer)));
    item.set_param(static_cast<int8_t>(at + 3), get_player_position_code(data));
  }
  deliver_to(&item, everyone, clubs);
}

// Part 0 gives the headline and any other part the body. The wording depends on what the item
// stores, so the same item picks the same sentence each time it is read. In the tables, each
// letter of a line's codes names the word for the next slot of its template; the letters must
// stand in the order of the slots.
int TRANSFER_MANAGER::transfer_completed_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace completion_news;
  const auto [p, buyer, seller, b, s] = read_deal(*item, 0, 4, 5);
  // The clamp mirrors the cap used when posting, so the place of the seed comes out the same. A
  // count outside the range cannot push the reads of the tail beyond the longest layout.
  const int count = std::clamp(+item->get_param(14), 0, kMostListed);
  const int at = 15 + 4 * count;
  text->clear();
  if (part == 0) {
    // The headline reads parameter 15, the seed's place when no exchange player is named.
    const auto seed = static_cast<int8_t>(item->get_param(15) & 0xFF);
    // Mixes the person's first parameter, the buyer's id and the seed into a choice of four. With
    // 11, 7 and seed 2 the sum is 25, and 25 % 4 = 1 picks "moves to". The seed is the low byte
    // read as signed, so 200 counts as -56 and the sum can be negative.
    const int32_t v = item->get_param(0) + item->get_param(4) * seed;
    // ldb-templates
    static constexpr LINE kHeadlines[] = {
        {"BP", "{}<%s - Club Name>{} get <%s - Player Name>"},
        {"PB", "<%s - Player Name>{} moves to {}<%s - Club Name>{}"},
        {"BQ", "{}<%s - Club Name>{} seal {}<%s - Player Name> deal"},
        {"BP", "{}<%s - Club Name>{} sign <%s - Player Name>"},
    };
    // In C++ the remainder of a negative number is negative or zero, so r may be -1 to -3. The
    // lookup below sends such values, like 3 itself, to the last headline instead of indexing
    // before the table.
    const int r = v % 4;
    LETTERS w;
    w.set('B', b);
    w.set('P', p.short_name);
    w.set('Q', p.short_name, 3);
    const LINE& line = kHeadlines[r >= 0 && r <= 2 ? r : 3];
    set_paragraphs(text, {w.say(line.codes, line.text)});
    link_club(text, buyer, b);
    link_person(text, p, p.short_name);
    return 1;
  }
  // Read from behind the exchange players, unlike the headline's seed. The two are the same number
  // only when no exchange player is listed.
  const int seed = item->get_param(static_cast<int8_t>(at));
  // Values outside 0 to 2 fall back to 0, since r is used directly as an index into the three
  // wordings of kFree and kMoved.
  const int r = seed >= 0 && seed <= 2 ? seed : 0;
  const int32_t job = item->get_param(12), fee = item->get_param(6), exchanged = item->get_param(14);
  // The year, not the day, serves as the mark that a date was stored. These flags index the tables
  // below as 0 or 1: dated chooses between "have signed" and "will join", sold between wordings
  // without and with the selling club.
  const bool approach = item->get_param(9) != 0, dated = item->get_param(11) != 0, sold = seller != nullptr;
  std::vector<KEYED_PERSON> listed;
  LETTERS w;
  w.set('B', b);
  w.set('S', s);
  w.set('P', p.full);
  // The style flags were stored as a signed parameter and are cast back here; the bits come
  // through the round trip unchanged. When the mark before them is 0, the word stays empty
  // whatever the other two hold.
  w.set('T', player_type(p.id, item->get_param(static_cast<int8_t>(at + 1)) != 0,
                         static_cast<uint32_t>(item->get_param(static_cast<int8_t>(at + 2))),
                         item->get_param(static_cast<int8_t>(at + 3))));
  w.set('D', dated ? date_text(item->get_param(10), item->get_param(11)) : "");
  // Besides the joined words, player_list hands back the people it named in listed, so that each
  // can be linked once the text is set.
  w.set('L', player_list(*item, 14, &listed));
  const std::string fee_words = money_text(fee);
  w.set('F', fee_words);
  int8_t job_cls = 100;
  // The title may come back null, for which an empty word is used. Only the lines of kAppointed
  // contain it, so a player's transfer never shows it.
  const char* title = job_title(job, 0, 0, &job_cls);
  w.set('J', title ? title : "", job_cls);
  // Free transfers by date, seller and seed.
  // ldb-templates
  static constexpr LINE kFree[2][2][3] = {
      {{{"BTP", "{}<%s - Club name>{} have signed {}<%s - player type>{} <%s - Player name> on a free transfer."},
        {"BTP", "{}<%s - Club name>{} have snapped up {}<%s - player type>{} <%s - Player name> on a free transfer."},
        {"BP", "{}<%s - Club name>{} have signed <%s - Player name> on a free transfer."}},
       {{"BTPS",
         "{}<%s - Club name>{} have snapped up {}<%s - player type>{} <%s - Player name> from {}<%s - Club Name>{} on a "
         "free transfer."},
        {"BTPS",
         "{}<%s - Club name>{} have completed the signing of {}<%s - player type>{} <%s - Player name> from {}<%s - "
         "Club Name>{} on a free transfer."},
        {"BPS", "{}<%s - Club name>{} have signed <%s - Player name> from {}<%s - Club Name>{} on a free transfer."}}},
      {{{"BTPD",
         "{}<%s - Club name>{} have agreed to sign {}<%s - player type>{} <%s - Player name> on a free transfer.\n\nHe "
         "will join the club on {}<%s - Date Text>."},
        {"PBD",
         "<%s - Player name> has decided to join {}<%s - Club name>{} on a free transfer.\n\nThe signing will take "
         "place on {}<%s - Date Text>."},
        {"BPD",
         "{}<%s - Club name>{} have signed <%s - Player name> on a free transfer.\n\nHe will join the club on {}<%s - "
         "Date Text>."}},
       {{"BTPSBD",
         "{}<%s - Club name>{} have snapped up {}<%s - player type>{} <%s - Player name> from {}<%s - Club Name>{} on a "
         "free transfer.\n\nHe will join {}<%s - Club Name>{} on {}<%s - Date Text>."},
        {"BSTPBD",
         "{}<%s - Club name>{} have agreed to sign {}<%s - Club Name>{s} {}<%s - player type>{} <%s - Player name> on a "
         "free transfer.\n\nHe will officially join {}<%s - Club Name>{} on {}<%s - Date Text>."},
        {"BPSBD",
         "{}<%s - Club name>{} have signed <%s - Player name> from {}<%s - Club Name>{} on a free transfer.\n\nHe will "
         "join {}<%s - Club Name>{} on {}<%s - Date Text>."}}},
  };
  // ldb-templates
  static constexpr LINE kAppointed[2][2] = {
      {{"BPJ", "{}<%s - Club name>{} have appointed <%s - Player name> as {an}<%s - job>{}."},
       {"BSPJ", "{}<%s - Club name>{} have appointed {}<%s - Club Name>{s} <%s - Player name> as {an}<%s - job>{}."}},
      {{"BPJD",
        "{}<%s - Club name>{} have appointed <%s - Player name> as {an}<%s - job>{}.\n\nHe will join the club on {}<%s "
        "- Date Text>."},
       {"BSPJBD",
        "{}<%s - Club name>{} have appointed {}<%s - Club Name>{s} <%s - Player name> as {an}<%s - job>{}.\n\nHe will "
        "join {}<%s - Club Name>{} on {}<%s - Date Text>."}},
  };
  // Moves between clubs: a swap, money and players, money.
  // ldb-templates
  static constexpr LINE kMoved[3][3] = {
      {{"BSTPL",
        "{}<%s - Club name>{} have signed {}<%s - Club Name>{s} {}<%s - player type>{} <%s - Player name> in exchange "
        "for <%s - Player list>."},
       {"BPSL",
        "{}<%s - Club name>{} have snapped up <%s - Player name> from {}<%s - Club Name>{} in a player swap deal for "
        "<%s - Player list>."},
       {"BPSL",
        "{}<%s - Club name>{} have signed <%s - Player name> from {}<%s - Club Name>{} in a player swap deal for <%s - "
        "Player list>."}},
      {{"BTPSFL",
        "{}<%s - Club name>{} have signed {}<%s - player type>{} <%s - Player name> from {}<%s - Club Name>{} for <%s "
        "- Cash> plus <%s - Player list>."},
       {"BSTPFL",
        "{}<%s - Club name>{} have signed {}<%s - Club Name>{s} {}<%s - player type>{} <%s - Player name> in a part "
        "exchange deal.\n\nThey have paid <%s - Cash> plus <%s - Player list>."},
       {"BPSFL",
        "{}<%s - Club name>{} have signed <%s - Player name> from {}<%s - Club Name>{} for <%s - Cash> plus <%s - "
        "Player list>."}},
      {{"BSPF", "{}<%s - Club name>{} have signed {}<%s - Club Name>{s} <%s - Player name> for a fee of <%s - Cash>."},
       {"BSTPF",
        "{}<%s - Club name>{} have completed the signing of {}<%s - Club Name>{s} {}<%s - player type>{} <%s - Player "
        "name> for a fee of <%s - Cash>."},
       {"BPSF", "{}<%s - Club name>{} have signed <%s - Player name> from {}<%s - Club Name>{} for <%s - Cash>."}},
  };
  // The branches below leave line set in every case. An approach is a free signing for the job of
  // player and an appointment for other jobs; without an approach, a deal with no selling club, or
  // with neither money nor players, reads as free; what remains moved between clubs.
  const LINE* line = nullptr;
  bool fee_shown = false;
  if (approach && job == TRANSFER_JOB_PLAYER) {
    line = &kFree[dated][sold][r];
  } else if (approach) {
    line = &kAppointed[dated][sold];
  } else if (!sold || (exchanged <= 0 && fee < 1)) {
    // A move without a selling club reads as the free signing it is.
    line = &kFree[0][sold][r];
  } else {
    // The first index is 0 for players only, 1 for money plus players and 2 for money only. A fee
    // of 500,000 with one exchange player gives row 1; the same player with no fee gives row 0.
    // The branch above has already taken the case with neither.
    line = &kMoved[exchanged > 0 ? (fee < 1 ? 0 : 1) : 2][r];
    // Remembers whether the sentence itself names the fee, so that the paragraph on appearances
    // does not repeat the same sum.
    fee_shown = fee >= 1;
  }
  std::string appearances;
  if (const int32_t more = item->get_param(13); more != 0) {
    // Added in 64 bits, as two large 32-bit sums could overflow. A fee of 1,000,000 with 250,000
    // for appearances gives 1,250,000 and "may be increased to"; with no fee, the 250,000 alone
    // "may be payable".
    const std::string total = money_text(int64_t{fee} + more);
    // Compares the wordings, not the numbers: when the raised total would read the same as the fee
    // already shown, the extra paragraph is left out. When no fee was shown the comparison is with
    // an empty text.
    if (total != (fee_shown ? fee_words : std::string()))
      appearances = fill_words(fee != 0 ? "\n\nThe fee may be increased to <%s - Cash> depending on appearances."
                                  : "\n\nA fee of <%s - Cash> may be payable depending on appearances.",
                         {{total}});
  }
  // Only the main sentence needs tidy, because it is the one that can contain an empty player
  // type.
  set_paragraphs(text, {tidy(w.say(line->codes, line->text)), appearances});
  link_club(text, buyer, b);
  link_club(text, seller, s);
  // The link is given the name in the form this part prints: the full name here, the short one in
  // the headline. The same goes for the exchange players from the list.
  link_person(text, p, p.full);
  for (const KEYED_PERSON& x : listed) link_person(text, x, x.full);
  return 1;
}

// ---- 4009: a transfer the buyer cannot afford (no poster) ----

int TRANSFER_MANAGER::unaffordable_fee_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace completion_news;
  // This item keeps the selling club in 0, the buyer in 1 and the person from 2 on. The completed,
  // agreed and held deals put the person at 0 and the clubs at 4 and 5, so the three numbers and
  // the order of the names on the left have to match the kind of item.
  const auto [p, seller, buyer, s, b] = read_deal(*item, 2, 0, 1);
  text->clear();
  if (part == 0) {
    set_paragraphs(text, {fill_words("<%s - Player Name>{} transfer to {}<%s - Club Name>{} falls through",
                               {{p.short_name}, words_of(b)})});
    link_person(text, p, p.short_name);
    link_club(text, buyer, b);
    return 1;
  }
  // The body prints the long club names, while the links below are given the names that came with
  // the deal. The buyer's words are passed twice to fill_words since each slot takes its own
  // entry, in order.
  const WORDS from = words_of(long_club_name(seller, true)), to = words_of(long_club_name(buyer, true));
  set_paragraphs(text, {fill_words("<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name "
                             "2>{} has collapsed as {}<%s - Club Name 3>{} cannot afford the transfer fee.",
                             {{p.full}, from, to, to})});
  link_person(text, p, p.full);
  link_club(text, buyer, b);
  link_club(text, seller, s);
  return 1;
}

// ---- 4011: one side asks for a week's delay ----

void TRANSFER_MANAGER::post_delay_request_news(const TRANSFER_OFFER* o, int16_t reason) {
  using namespace completion_news;
  if (!o) return;
  std::vector<const CLUB*> clubs;
  // The offer's state decides who hears, so it must already be set to the asking side's state when
  // this is called. The text method later makes the same comparison to tell the seller's request
  // from the buyer's.
  if (!collect_news_clubs(o, o->state == TRANSFER_STATE_DELAY_ASKED ? 0x01 : 0x02, &clubs, kClubsHeard)) return;
  const STAFF* person = staff_at(o->person);
  NEWS_ITEM item(kDelayNews, 0);
  item.set_param(0, club_id(owning_club(person)));
  item.set_param(1, o->buying_club);
  press_put_person(&item, 2, person);
  // Stores the state at the time of posting, so later changes to the offer do not turn the request
  // round. Parameters 7 and 8 are not written here; the text method reads the other club's answer
  // from them.
  item.set_param(6, o->state);
  item.set_param(9, o->id);
  item.set_param(10, reason);
  deliver(&item, clubs);
}

int TRANSFER_MANAGER::delay_request_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace completion_news;
  const auto [p, seller, buyer, s, b] = read_deal(*item, 2, 0, 1);
  text->clear();
  if (part == 0) return person_headline(text, fill_words("<%s - Player Name>{} transfer delayed", {{p.short_name}}), p);
  // Only this one state means that the selling club asks; an item with any other state reads as a
  // request by the buyer.
  const bool selling_asks = item->get_param(6) == TRANSFER_STATE_DELAY_ASKED;
  // Just the low byte of the reason counts. The two sides know different reasons: 4 from the buyer
  // tells of too little space in the squad, while 4 from the seller has no text of its own and
  // gives the plain request.
  const int r = item->get_param(10) & 0xFF;
  // ldb-templates
  static constexpr const char* kSellerAsks[] = {
      "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer to {}<%s - Club Name 2>{} by a week.",
      "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer to {}<%s - Club Name 2>{} by a week "
      "as they do not currently have space in their squad for the exchanged player(s).",
      "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer to {}<%s - Club Name 2>{} by a week "
      "as they currently have too many staff employed.",
  };
  // ldb-templates
  static constexpr const char* kBuyerAsks[] = {
      "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer from {}<%s - Club Name 2>{} by a "
      "week.",
      "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer from {}<%s - Club Name 2>{} by a week "
      "as they currently cannot afford the transfer fee.",
      "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer from {}<%s - Club Name 2>{} by a week "
      "as they currently do not have enough space in their squad.",
      "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer from {}<%s - Club Name 2>{} by a week "
      "as they currently have too many staff employed.",
  };
  // A reason the texts do not speak of asks as reason 0 does.
  const char* first = selling_asks ? kSellerAsks[r == 5 ? 1 : r == 35 ? 2 : 0]
                                   : kBuyerAsks[r == 3 ? 1 : r == 4 ? 2 : r == 34 ? 3 : 0];
  // Whoever asks fills the first slot and the other club the second. The other club is also the
  // one that answers, so when the seller asks, the added paragraph is about the buyer.
  const WORDS asking = words_of(selling_asks ? s : b), other = words_of(selling_asks ? b : s);
  std::string answer;
  // Until parameter 7 is nonzero there is no second paragraph. After that, parameter 8 decides
  // between an accepted delay and a cancelled transfer.
  if (item->get_param(7))
    answer = fill_words(item->get_param(8) ? "\n\n{}<%s - Club Name>{} have accepted the delay."
                                     : "\n\n{}<%s - Club Name>{} have cancelled the transfer.",
                  {other});
  set_paragraphs(text, {fill_words(first, {asking, {p.full}, other}), answer});
  link_person(text, p, p.full);
  link_club(text, buyer, b);
  link_club(text, seller, s);
  return 1;
}

// ---- 4013: an exchange player dropped from a part-exchange deal ----

void TRANSFER_MANAGER::post_exchange_player_dropped_news(const TRANSFER_OFFER* o, const STAFF* player,
                                                         int32_t new_fee, int16_t reason) {
  using namespace completion_news;
  if (!o || !player) return;
  const CLUB* buyer = club_at(o->buying_club);
  // This news goes to the buyer alone, and only when a human manages it; no wider audience is
  // collected.
  if (!club_has_human_manager(buyer)) return;
  NEWS_ITEM item = exchange_item(kDroppedNews, *o, player, new_fee);
  item.set_param(12, reason);
  if (news) news->add_for_club(&item, buyer);
}

int TRANSFER_MANAGER::exchange_player_dropped_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace completion_news;
  // The item carries two people: the one the deal is about at 2, and the dropped exchange player
  // at 6. The headline names and links the second.
  const KEYED_PERSON p = read_person(*item, 2), x = read_person(*item, 6);
  const CLUB* seller = club_param(*item, 0);
  const CLUB* buyer = club_param(*item, 1);
  const TEXT_NAME b = club_text_name(buyer), s = club_text_name(seller);
  text->clear();
  if (part == 0) return person_headline(text, fill_words("<%s - Player Name> removed from transfer deal", {{x.short_name}}), x);
  // The sum in 10 is the one printed, and 11 is what it is measured against. With 500,000 in 11
  // and 700,000 in 10 the text adds that the fee becomes 700,000; an equal or lower sum adds
  // nothing.
  const bool raised = item->get_param(11) < item->get_param(10);
  // Reason 22 selects the wording about wages and all other reasons the one about an unwanted
  // player. The cast restores the 16-bit reason as it was posted.
  const bool wages = static_cast<int16_t>(item->get_param(12)) == 22;
  // ldb-templates
  static constexpr const char* kDropped[2][2] = {
      {"{}<%s - Club Name>{} have decided that they do not want <%s - Player 1> in part exchange for {}<%s - Club Name "
       "2>{s} <%s - Player Name 2>.",
       "{}<%s - Club Name>{} have decided that they do not want <%s - Player 1> in part exchange for {}<%s - Club Name "
       "2>{s} <%s - Player Name 2>.\n\nThe transfer fee will be adjusted to <%s - Cash amount>."},
      {"{}<%s - Club Name>{} have removed <%s - Player 1> from {}<%s - Club Name>{s} part exchange deal for <%s - "
       "Player Name 2> as they cannot afford the player's wages.",
       "{}<%s - Club Name>{} have removed <%s - Player 1> from {}<%s - Club Name>{s} part exchange deal for <%s - "
       "Player Name 2> as they cannot afford the player's wages.\n\nThe transfer fee will be adjusted to <%s - Cash "
       "amount>."},
  };
  // The two flags serve as 0 or 1 to find the row. The money words are passed for every row,
  // although only those with a fee sentence have a slot for them.
  set_paragraphs(text, {fill_words(kDropped[wages][raised],
                             {words_of(s), {x.full}, words_of(b), {p.full}, {money_text(item->get_param(10))}})});
  link_club(text, seller, s);
  link_club(text, buyer, b);
  link_person(text, p, p.full);
  link_person(text, x, x.full);
  return 1;
}

// ---- 4016: a proposed transfer or loan cancelled or collapsed ----

void TRANSFER_MANAGER::post_transfer_cancelled_news(const TRANSFER_OFFER* o, const CLUB* club, int16_t reason) {
  using namespace completion_news;
  if (!o) return;
  std::vector<const CLUB*> clubs;
  // Tested before the club of a changed manager is taken out below, so the list can be empty by
  // the time the item is delivered.
  if (!collect_news_clubs(o, 0x2F, &clubs, kClubsHeard)) return;
  // A new manager does not hear of his predecessor's deals.
  if (reason == 11 && club) clubs.erase(std::remove(clubs.begin(), clubs.end(), club), clubs.end());
  const STAFF* person = staff_at(o->person);
  NEWS_ITEM item(kCancelledNews, 0);
  item.set_param(0, club_id(owning_club(person)));
  item.set_param(1, o->buying_club);
  press_put_person(&item, 2, person);
  // The club the reason speaks of, kept apart from buyer and seller. The reader uses it for the
  // sentences that blame a club and to tell which side's board stepped in.
  item.set_param(6, club_id(club));
  item.set_param(7, reason);
  item.set_param(8, o->loan);
  deliver(&item, clubs);
}

int TRANSFER_MANAGER::transfer_cancelled_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace completion_news;
  const KEYED_PERSON p = read_person(*item, 2);
  const CLUB* seller = club_param(*item, 0);
  const CLUB* buyer = club_param(*item, 1);
  const CLUB* named = club_param(*item, 6);
  const TEXT_NAME b = club_text_name(buyer), s = club_text_name(seller);
  const bool loan = item->get_param(8) != 0;
  text->clear();
  if (part == 0) {
    // The headline is chosen from the buyer's id and parameter 2 and not from a random draw, so
    // rereading the item never changes it. The tests run in order: 7 and 5 give 7 % 3 = 1 and 5 %
    // 4 = 1, hence "vetoed"; 6 and 5 pass none of the three and end at "move ... cancelled". A
    // loan skips them all.
    const int32_t by = item->get_param(1), q = item->get_param(2);
    const WORDS name{p.short_name};
    std::string headline;
    if (loan)
      headline = fill_words("<%s - Player Name>{} loan to {}<%s - Club Name>{} cancelled", {name, words_of(b)});
    else if (by % 3 == q % 4)
      headline = fill_words("<%s - Player Name>{} deal vetoed", {name});
    else if (by % 4 == q % 2)
      headline = fill_words("<%s - Player Name>{} deal falls through", {name});
    else if (by % 3 == q % 2)
      headline = fill_words("<%s - Player Name> going nowhere", {name});
    else
      headline = fill_words("<%s - Player Name>{} move to {}<%s - Club Name>{} cancelled", {name, words_of(b)});
    set_paragraphs(text, {headline});
    link_person(text, p, p.short_name);
    link_club(text, buyer, b);
    return 1;
  }
  LETTERS w;
  w.set('P', p.full);
  w.set('S', s);
  w.set('B', b);
  // Lines with N print the club from parameter 6, while those that repeat B or S name the buyer or
  // seller again whatever that parameter holds.
  w.set('N', club_text_name(named));
  char nationality[NATIONALITY_WORD_MIN] = "";
  // The word comes from the buyer's nation, not from that of the club named by the reason. Only
  // the text for reason 13 uses it.
  nationality_word(nation_of(buyer), nationality, sizeof nationality, 2);
  w.set('X', nationality);
  const int r = static_cast<int16_t>(item->get_param(7));
  // By reason: the text with a selling club and the one without (none: the plain one).
  struct CANCELLED {
    // The table is searched for an equal number, so gaps and order do not matter. Reasons 11, 23,
    // 24 and 36 are chosen by their own branches below; an entry for one of them here would never
    // be reached.
    int reason;
    LINE with, without;
  };
  // ldb-templates
  static constexpr CANCELLED kCancelled[] = {
      {3,
       {"PSBB",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been "
        "cancelled as {}<%s - Club Name 3>{} cannot afford the transfer fee."},
       {"PB", "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} has been cancelled."}},
      {4,
       {"PSBB",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been "
        "cancelled as {}<%s - Club Name 3>{} do not have enough space in their squad for the transfer to go through."},
       {"PBB",
        "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} has been cancelled as {}<%s - Club Name 3>{} "
        "do not have enough space in their squad for the transfer to go through."}},
      {5,
       {"PSBS",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been "
        "cancelled as {}<%s - Club Name 3>{} do not have enough space in their squad for the transfer to go through."},
       {"PB", "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} has been cancelled."}},
      {12,
       {"PSBN",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed "
        "as {}<%s - Club Name 3>{} cannot buy players from lower division clubs in this transfer period."},
       {nullptr, nullptr}},
      {13,
       {"PSBNX",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed "
        "as {}<%s - Club Name 3>{} cannot buy players from other {}<%s - Nationality>{} clubs in this transfer "
        "period."},
       {nullptr, nullptr}},
      {14,
       {"PSBN",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed "
        "as {}<%s - Club Name 3>{} are not allowed to sign more than 2 players in this transfer period."},
       {"PBN",
        "<%s - Player Name>{s} proposed signing for {}<%s - Club Name 1>{} has collapsed as {}<%s - Club Name 2>{} are "
        "not allowed to buy more than 2 players in this transfer period."}},
      {15,
       {"PBN",
        "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 1>{} has collapsed as {}<%s - Club Name 2>{} are "
        "not allowed to sign more than one player on free transfer at this time."},
       {"PBN",
        "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 1>{} has collapsed as {}<%s - Club Name 2>{} are "
        "not allowed to sign more than one player on free transfer at this time."}},
      {16,
       {"PSBN",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed "
        "as {}<%s - Club Name 3>{} are not allowed to buy more than one player at this time."},
       {nullptr, nullptr}},
      {17,
       {"PSBN",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed "
        "as {}<%s - Club Name 3>{} already have five foreigners in their squad."},
       {"PBN",
        "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 1>{} has collapsed as {}<%s - Club Name 2>{} "
        "already have five foreigners in their squad."}},
      {19,
       {"PSB",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed "
        "due to him not being given a work permit."},
       {"PB",
        "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} has collapsed due to him not being given a "
        "work permit."}},
      {20,
       {"PSBN",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed "
        "as {}<%s - Club Name 3>{} cannot have any more foreign players in their squad."},
       {"PBN",
        "<%s - Player Name>{s} proposed signing for {}<%s - Club Name 1>{} has collapsed as {}<%s - Club Name 2>{} "
        "cannot have any more foreign players in their squad."}},
      {21,
       {"PSBN",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed "
        "as {}<%s - Club Name 3>{} cannot have any more non-EU players in their squad."},
       {"PBN",
        "<%s - Player Name>{s} proposed signing for {}<%s - Club Name 1>{} has collapsed as {}<%s - Club Name 2>{} "
        "cannot have any more non-EU players in their squad."}},
      {34,
       {"PSBB",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been "
        "cancelled as {}<%s - Club Name 3>{} are not allowed to employ any more staff."},
       {"PBB",
        "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} has been cancelled as {}<%s - Club Name 3>{} "
        "are not allowed to employ any more staff."}},
      {35,
       {"PSBS",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been "
        "cancelled as {}<%s - Club Name 3>{} are not allowed to employ any more staff."},
       {"PB", "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} has been cancelled."}},
  };
  // ldb-templates
  static constexpr LINE kChangedManager[2][2] = {
      {{"PSBN",
        "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed "
        "as {}<%s - Club Name 3>{} have changed their manager."},
       {"PBN",
        "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} "
        "have changed their manager."}},
      {{"PSBN",
        "<%s - Player Name>{s} proposed loan from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed as "
        "{}<%s - Club Name 3>{} have changed their manager."},
       {"PBN",
        "<%s - Player Name>{s} proposed loan to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} have "
        "changed their manager."}},
  };
  // ldb-templates
  static constexpr LINE kPlain[] = {
      {"PSB",
       "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been "
       "cancelled."},
      {"PB", "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} has been cancelled."},
  };
  // The boards' reasons: an unrealistic offer, a squad too small, a failed medical; the
  // board's club names them (Club Name 1).
  // ldb-templates
  static constexpr LINE kBoard[3][3] = {
      {{"NPS",
        "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} from {}<%s - Club Name "
        "2>{} because they think the offer is unrealistic."},
       {"NP",
        "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} because they think the "
        "offer is unrealistic."},
       {"NPB",
        "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} to {}<%s - Club Name 2>{} "
        "because they think the offer is unrealistic."}},
      {{"NPS",
        "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} from {}<%s - Club Name "
        "2>{} because they think the squad is not large enough."},
       {"NP",
        "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} because they think the "
        "squad is not large enough."},
       {"NPB",
        "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} to {}<%s - Club Name 2>{} "
        "because they think the squad is not large enough."}},
      {{"NPS",
        "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} from {}<%s - Club Name "
        "2>{} after the player failed a medical."},
       {"NP",
        "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} after he failed his "
        "medical."},
       {nullptr, nullptr}},
  };
  const bool sold = seller != nullptr;
  // Set before the reason is looked at, so an unknown reason, or one lacking a text for this case,
  // still yields a full sentence.
  const LINE* line = &kPlain[sold ? 0 : 1];
  if (r == 23 || r == 24) {
    // Reason 23 gives row 0 and 24 row 1. The column depends on whose board it was: for the
    // buyer's, "from" the seller, or no club if there is none; for any other, "to" the buyer.
    // Testing named first matters, as two missing clubs would otherwise compare equal and count as
    // the buyer's board.
    line = &kBoard[r - 23][named && named == buyer ? (sold ? 0 : 1) : 2];
  } else if (r == 36) {
    // The medical row is read only in its first two columns, which is why its third can stay null.
    line = &kBoard[2][sold ? 0 : 1];
  } else if (r == 11) {
    // This is the one reason whose body tells a loan from a transfer; the rest speak of a transfer
    // or of a general cancellation.
    line = &kChangedManager[loan][sold ? 0 : 1];
  } else {
    // Takes the first entry with the same reason. Reason 12 without a selling club finds its entry
    // but a null text, so the plain line set above stays; the search ends there all the same.
    for (const CANCELLED& c : kCancelled)
      if (c.reason == r) {
        // Without a selling club a reason that speaks of one reads as the plain text.
        if (const LINE& l = sold ? c.with : c.without; l.text) line = &l;
        break;
      }
  }
  set_paragraphs(text, {w.say(line->codes, line->text)});
  link_person(text, p, p.full);
  link_club(text, buyer, b);
  link_club(text, seller, s);
  return 1;
}

// ---- 4017: a person released on a free transfer ----

void TRANSFER_MANAGER::close_offers_of_released_person(const STAFF* person) {
  using namespace completion_news;
  if (!person) return;
  // Read once at the start, because each item names this club as the one letting him go. The call
  // therefore has to come while the person still belongs to it.
  const CLUB* releasing = owning_club(person);
  // Collects the clubs that have had news in this call, so that the last pass over interested
  // clubs does not tell them again.
  std::vector<const CLUB*> told;
  // Builds and sends one item. Kind 0 is a club that bid for the released person, kind 1 a club
  // that was offered him in exchange for its own man, and kind 2 a club merely interested. The
  // offer may be null except for kind 1, the only kind that reads it.
  auto tell = [&](const CLUB* club, int kind, const TRANSFER_OFFER* o) {
    NEWS_ITEM item(kReleasedNews, 0);
    press_put_person(&item, 0, person);
    if (kind != 2) item.set_param(4, club_id(club));
    item.set_param(5, club_id(releasing));
    if (kind == 1) {
      item.set_param(6, o->fee);
      // The new fee is the old one plus the value of the person who drops out, summed in 64 bits.
      // A fee of 300,000 and a value of 200,000 make 500,000. With a value of 0 both sums agree,
      // and the text then says nothing of an increase.
      item.set_param(7, money_param(int64_t{o->fee} + person->value));
      press_put_person(&item, 8, staff_at(o->person));
    }
    item.set_param(12, kind);
    if (news) news->add_for_club(&item, club);
    told.push_back(club);
  };
  // Deals for the person himself end here altogether. The offers are looked up by id, and an id
  // that no longer finds one is skipped.
  for (const int32_t id : get_staff_offers(person)) {
    TRANSFER_OFFER* o = get_offer(id);
    if (!o) continue;
    // Has to come before the state is overwritten, as the state is what shows that a future
    // transfer was arranged. Setting it to closed first would leave that arrangement in place.
    if (o->state == TRANSFER_STATE_AGREED_FUTURE) remove_future_transfer(o);
    o->state = TRANSFER_STATE_CLOSED;
    schedule_decision(o, 10, 0);
    close_contract_offers(o);
    close_contract_side(o);
    // Offers are closed for all buyers, but only one with a human manager gets the news. A club
    // with several offers touching this person hears of each.
    if (const CLUB* buyer = club_at(o->buying_club); club_has_human_manager(buyer)) tell(buyer, 0, o);
  }
  // Deals in which the person was only part of the price go on without him: he is taken out of the
  // offer, and its state is not touched here.
  for (const int32_t id : get_exchange_offers(person)) {
    TRANSFER_OFFER* o = get_offer(id);
    if (!o) continue;
    // The news goes to the club that owns the wanted person, since it loses part of the payment.
    // It is sent before the removal below, so the item records the fee as it stood with the player
    // still in the deal.
    if (const CLUB* wanted_from = owning_club(staff_at(o->person)); club_has_human_manager(wanted_from))
      tell(wanted_from, 1, o);
    o->remove_exchange_player(person->id);
  }
  std::vector<const CLUB*> interested;
  find_interested_clubs(person, 0x0A, 20, &interested);
  // Since tell adds to told as it goes, a club that appears twice among the interested ones is
  // also told once. Unlike in the passes above, no human manager is asked for here.
  for (const CLUB* c : interested)
    if (std::find(told.begin(), told.end(), c) == told.end()) tell(c, 2, nullptr);
}

int TRANSFER_MANAGER::free_release_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace completion_news;
  // The people as they are called now; a record that is someone else by now keeps the item's names.
  auto current_name = [](const KEYED_PERSON& k) {
    // The buffer starts empty and is filled only when the record still belongs to the same person;
    // otherwise the full name kept in the item is used.
    char name[PERSON_NAME_CAPACITY] = "";
    if (k.still) staff_name(k.still, name, sizeof name, 1);
    return k.still ? std::string(name) : k.full;
  };
  // The second person is stored only for kind 1. He is read for the other kinds too, but neither
  // printed nor linked there.
  const KEYED_PERSON p = read_person(*item, 0), wanted = read_person(*item, 8);
  text->clear();
  if (part == 0) return person_headline(text, fill_words("<%s - Player Name> given free transfer", {{p.short_name}}), p);
  const CLUB* club = club_param(*item, 4);
  const CLUB* releasing = club_param(*item, 5);
  const TEXT_NAME c = club_text_name(club), r = club_text_name(releasing);
  const int kind = item->get_param(12);
  const std::string name = current_name(p), other = current_name(wanted);
  std::string body;
  if (kind == 0) {
    body = fill_words("<%s - Player Name> has been released on a free tranfer by {}<%s - Club Name 1>{}.\n\n{}<%s - Club "
                "Name 2>{s} transfer bid for the player has thus been cancelled.",
                {{name}, words_of(r), words_of(c)});
  } else if (kind == 1 && item->get_param(6) < item->get_param(7)) {
    // The releasing club fills two slots because it is also the bidder: the released person was
    // what it offered in exchange. This branch needs the sum in 7 to exceed the old fee in 6.
    body = fill_words("<%s - Player Name 1> has been released on a free transfer by {}<%s - Club Name 1>{}.\n\nHe has been "
                "removed from {}<%s - Club Name 2>{s} part exchange transfer bid for {}<%s - Club Name 3>{s} <%s - "
                "Player Name 2>.\n\nThe transfer fee has been increased to <%s - Money amount>.",
                {{name}, words_of(r), words_of(r), words_of(c), {other}, {money_text(item->get_param(7))}});
  } else if (kind == 1) {
    body = fill_words("<%s - Player Name 1> has been released on a free transfer by {}<%s - Club Name 1>{}.\n\nHe has been "
                "removed from {}<%s - Club Name 2>{s} part exchange transfer bid for {}<%s - Club Name 3>{s} <%s - "
                "Player Name 2>.",
                {{name}, words_of(r), words_of(r), words_of(c), {other}});
  } else {
    // Serves interested clubs and any kind not handled above. It names no second club, which fits
    // kind 2, for which the poster leaves parameter 4 unset.
    body = fill_words("<%s - Player Name> has been released on a free transfer by {}<%s - Club Name 1>{}.",
                {{name}, words_of(r)});
  }
  set_paragraphs(text, {body});
  // Linked under the current name, the one the body has just printed, and not under the stored
  // one.
  link_person(text, p, name);
  if (kind == 1) link_person(text, wanted, other);
  link_club(text, releasing, r);
  // The second club is linked only for the two kinds whose text mentions it.
  if (kind == 0 || kind == 1) link_club(text, club, c);
  return 1;
}

// ---- 4019: a transfer agreed for a later date ----

void TRANSFER_MANAGER::post_transfer_agreed_news(const TRANSFER_OFFER* o, const DATE& date) {
  using namespace completion_news;
  if (!o) return;
  bool everyone = false;
  std::vector<const CLUB*> clubs;
  if (!audience(this, o, 0x0F, &everyone, &clubs)) return;
  NEWS_ITEM item = deal_item(kAgreedNews, *o);
  item.set_param(6, o->fee);
  item.set_param(7, o->approach);
  item.set_param(8, money_param(o->get_total_value(0, 1, 0, 1)));
  // The timing's four bits, read as signed.
  item.set_param(9, static_cast<int8_t>(static_cast<uint8_t>(o->timing << 4)) >> 4);
  // The day and year come from the caller's date as given. The body prints them without a test, so
  // an agreed transfer needs a real date.
  item.set_param(10, date.get_day_of_year());
  item.set_param(11, date.get_year());
  // Writes the exchange players from 12 on, as the last block of the item. Nothing follows it, so
  // no moving offset is needed as in the completed deal.
  put_exchange(&item, 12, *o);
  deliver_to(&item, everyone, clubs);
}

int TRANSFER_MANAGER::transfer_agreed_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const {
  using namespace completion_news;
  const auto [p, buyer, seller, b, s] = read_deal(*item, 0, 4, 5);
  text->clear();
  if (part == 0) {
    set_paragraphs(text, {fill_words("{}<%s - Club Name>{} to sign <%s - Player Name>", {words_of(b), {p.short_name}})});
    link_club(text, buyer, b);
    link_person(text, p, p.short_name);
    return 1;
  }
  std::vector<KEYED_PERSON> listed;
  const int32_t fee = item->get_param(6), value = item->get_param(8);
  LETTERS w;
  w.set('P', p.full);
  w.set('B', b);
  w.set('S', s);
  w.set('M', money_text(value));
  w.set('F', money_text(fee));
  w.set('L', player_list(*item, 12, &listed));
  // The count at 12 alone decides whether players are part of the price; the list of names is
  // built in either case.
  const bool swap = item->get_param(12) > 0;
  // ldb-templates
  static constexpr LINE kAgreed[] = {
      {"PBSML",
       "The transfer of <%s - Player name>{} to {}<%s - Club name>{} from {}<%s - Club Name>{} in a deal worth <%s - "
       "Cash> plus <%s - Player list> has been agreed."},
      {"PBSM",
       "The transfer of <%s - Player name>{} to {}<%s - Club name>{} from {}<%s - Club Name>{} in a deal worth <%s - "
       "Cash> has been agreed."},
      {"PBSFL",
       "The transfer of <%s - Player name>{} to {}<%s - Club name>{} from {}<%s - Club Name>{} for <%s - Cash> plus "
       "<%s - Player list> has been agreed."},
      {"PBSL",
       "The transfer of <%s - Player name>{} to {}<%s - Club name>{} from {}<%s - Club Name>{} in a player swap deal "
       "for <%s - Player list> has been agreed."},
      {"PBSF",
       "The transfer of <%s - Player name>{} to {}<%s - Club name>{} from {}<%s - Club Name>{} for <%s - Cash> has "
       "been agreed."},
      {"PB", "The transfer of <%s - Player name>{} to {}<%s - Club name>{} has been agreed."},
      {"PBS", "The transfer of <%s - Player name>{} to {}<%s - Club name>{} from {}<%s - Club Name>{} has been agreed."},
  };
  // A value above the fee makes it "a deal worth" the larger sum: a fee of 1,000,000 with a value
  // of 1,400,000 and one player gives row 0. Otherwise players come next, with money in row 2 and
  // without in row 3, then money alone in row 4. With none of these, row 5 or 6 is taken,
  // depending on whether there is a seller.
  const int row = value > fee ? (swap ? 0 : 1)
                  : swap      ? (fee > 0 ? 2 : 3)
                  : fee > 0   ? 4
                  : !seller   ? 5
                              : 6;
  set_paragraphs(text, {w.say(kAgreed[row].codes, kAgreed[row].text),
                        fill_words("\n\nThe transfer will go through on {}<%s - Date string>.",
                             {{date_text(item->get_param(10), item->get_param(11))}})});
  link_club(text, buyer, b);
  link_club(text, seller, s);
  link_person(text, p, p.full);
  for (const KEYED_PERSON& x : listed) link_person(text, x, x.full);
  return 1;
}

// ---- 4020: a deal on hold for a transfer deadline ----

void TRANSFER_MANAGER::post_transfer_on_hold_news(const TRANSFER_OFFER* o, const NATION* nation) {
  using namespace completion_news;
  if (!o) return;
  std::vector<const CLUB*> clubs;
  if (!collect_news_clubs(o, 0x0F, &clubs, kClubsHeard)) return;
  NEWS_ITEM item = deal_item(kOnHoldNews, *o);
  item.set_param(6, o->fee);
  item.set_param(7, o->approach);
  item.set_param(8, money_param(o->get_total_value(0, 0, 0, 1)));
  // The nation whose deadline holds up the deal, with -1 for none. The text method turns the
  // number back into a nation to find its adjective.
  item.set_param(9, nation ? nation->id : -1);
  // State, id and serial are kept so that the text method can look up what became of the offer. It
  // passes offer_fate the position 11, so the id has to stay there.
  item.set_param(10, o->state);
  item.set_param(11, o->id);
  item.set_param(12, o->serial);
  deliver(&item, clubs);
}

int TRANSFER_MANAGER::transfer_on_hold_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  using namespace completion_news;
  const auto [p, buyer, seller, b, s] = read_deal(*item, 0, 4, 5);
  // The offer is looked up only while the item still says negotiating. Once another outcome has
  // been written back this is skipped, so the first outcome found is the one that stays. The words
  // below do not depend on it.
  if (item->get_param(10) == TRANSFER_STATE_NEGOTIATING) {
    // The held offer as it stands now; the reader's copy keeps what was found.
    const int32_t now = offer_fate(this, *item, 11, p.id, item->get_param(4));
    if (now != TRANSFER_STATE_NEGOTIATING) write_back(*item, 10, now);
  }
  text->clear();
  if (part == 0) {
    set_paragraphs(text, {fill_words("<%s - Player Name>{} transfer to {}<%s - Club Name>{} put on hold",
                               {{p.short_name}, words_of(b)})});
    link_person(text, p, p.short_name);
    link_club(text, buyer, b);
    return 1;
  }
  char nationality[NATIONALITY_WORD_MIN] = "";
  nationality_word(nation_at(item->get_param(9)), nationality, sizeof nationality, 10);
  const WORDS deadline{nationality};
  // Without a selling club the sentence drops its "from" part, so the seller's words are passed
  // only in the first form.
  set_paragraphs(text, {seller ? fill_words("<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - "
                                      "Club Name 2>{} cannot proceed at the current time due to the {}<%s - "
                                      "Nationality>{} transfer deadline.",
                                      {{p.full}, words_of(s), words_of(b), deadline})
                               : fill_words("<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} cannot proceed "
                                      "at the current time due to the {}<%s - Nationality>{} transfer deadline.",
                                      {{p.full}, words_of(b), deadline})});
  link_person(text, p, p.full);
  link_club(text, buyer, b);
  link_club(text, seller, s);
  return 1;
}

// ---- a person's reasons against a move ----

int TRANSFER_MANAGER::player_refusal_reasons(const CLUB* club, const CLUB* other, uint32_t bits, double rating,
                                             std::string* text) {
  using namespace completion_news;
  // The result is the number of reasons given, 0 to 2, with their words in text. The phrases begin
  // with a verb, so the caller has to put the name in front. Text is cleared first and stays empty
  // when the result is 0.
  if (!text) return 0;
  text->clear();
  // Each phrase fits the 100 bytes a reason takes.
  auto phrase = [](std::string s) {
    // Cuts at 99 so that a closing zero still fits into the 100. The limit holds for each reason
    // alone; two of them joined by "and" can be about twice as long.
    if (s.size() > 99) s.resize(99);
    return s;
  };
  // The highest bit makes the number negative when read as signed. It outranks everything else:
  // with 0x80000008 only the wish to wait is given, not the attachment to the club.
  if (static_cast<int32_t>(bits) < 0) {
    *text = phrase(fill_words("wants to wait until the end of the current season before deciding his future", {}));
    return 1;
  }
  std::vector<std::string> said;
  const WORDS his = words_of(club_text_name(club));
  struct FIRST {
    // The table is in order of importance, not of bit value order for its own sake: the first
    // entry whose bit is set is the only one said, so moving an entry changes which reason wins.
    uint32_t bit;
    const char* text;
  };
  // ldb-templates
  static constexpr FIRST kFirst[] = {
      {0x8, "revealed that he would find it very difficult to leave {}<%s - club name>{}"},
      {0x20, "is not prepared to leave {}<%s - club name>{} for a rival club"},
      {0x400, "is currently very happy at {}<%s - club name>{}"},
      {0x1000, "is currently very happy with his role at {}<%s - club name>{}"},
      {0x100000, "has only recently joined current club {}<%s - club name>{}"},
  };
  // With 0x1020 both 0x20 and 0x1000 are set, and just the one about a rival club is given. All
  // these phrases name the present club, so none is used when it is missing.
  for (const auto& f : kFirst)
    if (club && (bits & f.bit)) {
      said.push_back(phrase(fill_words(f.text, {his})));
      break;
    }
  // A stopgap for when nothing from the table applied, and only from a rating of 2.75 upwards.
  if (said.empty() && (bits & 0x1) && rating >= 2.75)
    said.push_back(phrase(fill_words("is not yet ready to come to a decision regarding his future", {})));
  // Needs no check of the count, because the steps above add at most one reason. It is left out
  // when the club has neither a competition nor an earned place.
  if ((bits & 0x400000) && club)
    if (const COMP_RECORD* comp = continental_competition(club))
      said.push_back(phrase(fill_words("does not want to lose the opportunity of playing in the {}<%s - competition>{}",
                                 {words_of(comp_text_name(comp, true))})));
  // From here on each step adds at most one reason, and only while there is room. Within this step
  // the refusal to play in the reserves abroad hides the wish for first team football.
  if (said.size() < 2) {
    if (bits & 0x80000) {
      said.push_back(phrase(fill_words("is not prepared to move abroad to play in the reserves", {})));
    } else if (bits & 0x8000) {
      const COMP_RECORD* from = division_of(club);
      const COMP_RECORD* to = division_of(other);
      // A lower division is claimed only when both divisions are known, belong to the same nation
      // and the new one has less reputation. Across borders the reputations are not compared, and
      // the general wording about first team football is used.
      const bool lower = from && to && from->nation == to->nation && to->reputation < from->reputation;
      said.push_back(phrase(
          lower ? fill_words("doesn't want to drop down to a lower division without the guarantee of first team football", {})
                : fill_words("is not prepared to move unless he is guaranteed first team football", {})));
    }
  }
  if (said.size() < 2) {
    // The nation of the club he would join. Nothing here compares it with his present one; the
    // bits decide whether the move counts as one abroad.
    const NATION* abroad = nation_of(other);
    const CONTINENT* continent = continent_of(abroad);
    // Goes from the narrow to the broad: nation, then continent, then language and lifestyle. When
    // the bit for a nation is set but the nation is unknown, the later tests still get their turn.
    if ((bits & 0x1000000) && abroad) {
      said.push_back(phrase(fill_words("is unwilling to move to a club in {}<%s - nation name>{}",
                                 {words_of(press_nation_name(abroad))})));
    } else if ((bits & 0x2000000) && continent) {
      said.push_back(phrase(fill_words("is unwilling to move to a club in {}<%s - continent>{}",
                                 {{continent->name, continent->name_class}})));
    } else if (bits & 0x10000) {
      said.push_back(phrase(fill_words("is concerned about the difference in language and lifestyle", {})));
    }
  }
  // The weakest reason, used only to fill a place still free.
  if (said.size() < 2 && (bits & 0x20000000))
    said.push_back(phrase(fill_words("is unsure whether the move would benefit him in the long term", {})));
  // The steps above already stop at two. This keeps the joining below and the returned count right
  // should a step be added that does not check the size.
  if (said.size() > 2) said.resize(2);
  if (said.size() == 1) *text = said[0];
  if (said.size() == 2) *text = fill_words("<%s - Reason 1> and <%s - Reason 2>", {{said[0]}, {said[1]}});
  return static_cast<int>(said.size());
}
