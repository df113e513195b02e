// Transfer rumours: once a day the clubs' noted interest in players turns, now and then,
// into a rumour naming the player, the clubs after him and the fee (news 4028); a computer
// club may answer earlier rumours by declaring the player not for sale.
#include <algorithm>
#include <vector>

#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/reputation.h"
#include "database/staff_contract.h"
#include "news/club_events.h"
#include "news/media.h"
#include "news/news.h"
#include "news/news_dispatch.h"
#include "news/player_press_text.h"
#include "news/press_names.h"
#include "people/player_description.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "transfer/transfer_manager.h"

namespace {
// An interest is dropped once its date plus 31 days lies before today, so the 31st day itself
// still counts.
constexpr int kStaleDays = 31;
// kMostNamed also sizes the club array of RUMOUR and the names of RUMOUR_WORDS, and ties in with
// parameters 16 to 20 and the letters 1 to 5. Raising it means extending the templates and codes
// of other_clubs too.
constexpr int kMostNamed = 5, kMostRumourAudience = 30;
constexpr int kRumourAudience = 218;
// The same kind goes to the predicted answer, to its later effect and to the player's falling out
// with his club, so the three refer to one sort of story.
constexpr int kRumourKind = 31;

// Ignores a null club, a club already listed and anything beyond the limit of 30, so callers can
// offer clubs without checking first.
void add_once(std::vector<const CLUB*>* clubs, const CLUB* club) {
  if (club && clubs->size() < static_cast<std::size_t>(kMostRumourAudience) &&
      std::find(clubs->begin(), clubs->end(), club) == clubs->end())
    clubs->push_back(club);
}

// The human managers' clubs near the story: one of its clubs in the same division, or in
// the same nation and far above it.
void add_seat_clubs(std::vector<const CLUB*>* audience, const std::vector<const CLUB*>& named) {
  // Seats are offered from the highest number down. When the list is nearly full, the higher seats
  // therefore get the remaining places.
  for (int seat = HUMAN_SEATS - 1; seat >= 0; --seat) {
    const STAFF* manager = staff_at(seat_person_index(seat));
    const CLUB* own = club_of(manager);
    if (!manager || manager->seat_state != SEAT_ACTIVE || !own) continue;
    // A negative division is excluded, or two clubs without a division would count as rivals. In
    // the second case a club of reputation 4000 hears of a named club of its nation above 7000.
    for (const CLUB* c : named)
      if ((c->division >= 0 && c->division == own->division) ||
          (c->nation == own->nation && c->reputation > own->reputation + 3000)) {
        add_once(audience, own);
        // One matching club is enough; the others could only offer the same club again.
        break;
      }
  }
}
}  // namespace

// Walks the interest table once, dropping dead records, telling new rumours and letting computer
// clubs answer told ones. The rumour_state of a record steers it: 0 is untold, 1 has been used for
// a rumour, 2 is closed by a not-for-sale statement. The table may shrink during the walk, hence
// the index loop.
void MEDIA::transfer_rumour_stories() {
  interests();
  std::vector<TRANSFER_INTEREST>& table = interests_;
  const DATE today = current_date;
  std::size_t i = 0;
  while (i < table.size()) {
    // A copy, not a reference, because the slot is overwritten when the record is removed. It is
    // taken afresh on each turn, so a state that tell_rumour set on a later record is seen when
    // the walk gets there.
    const TRANSFER_INTEREST r = table[i];
    const STAFF* player = staff_at(r.person);
    const PLAYER* p = player_data_of(player);
    const STAFF_CONTRACT* main = main_contract_of(player);
    const CLUB* current = main ? club_at(main->club) : nullptr;
    // A record goes when it is stale, when the player's club has no manager or when the person has
    // no player data. A player without a club stays, since he can still be the subject of a
    // rumour.
    if (r.date.add_days(kStaleDays).is_before(today) || (current && !manager_of(current)) || !p) {
      forget_interest(r);
      // Removal moves the last record into this slot. The index is not advanced, or the moved
      // record would be skipped.
      table[i] = table.back();
      table.pop_back();
      continue;
    }
    const CLUB* interested = club_at(r.club);
    // An interest that cannot be pursued today is kept and tried again on later days until it goes
    // stale.
    if (!transfer_manager || !transfer_manager->can_approach(player, interested)) {
      ++i;
      continue;
    }
    // The state is tested before the roll, so told records use up no random number here.
    // tell_rumour gets the index because it changes the record in the table, not this copy.
    if (r.rumour_state == 0 && get_random(25) == 0) {
      tell_rumour(i, current);
    } else if (r.rumour_state == 1 && current && !is_human_managed_club(current, 0, 1, nullptr, nullptr) &&
               r.date.is_after(player->club_job_date)) {
      const STAFF_CONTRACT* contract =
          contract_manager ? contract_manager->get_contract_with_club(player, current) : nullptr;
      // The satisfaction needed varies with the roll: at 70 the test passes when get_random(50)
      // gives less than 30. A second roll must then come up 0, which spreads the answers over many
      // days.
      if (contract && !is_transfer_listed(player, current) && contract->satisfaction > 40 + get_random(50) &&
          get_random(30) == 0) {
        create_not_for_sale_news(player, current, staff_at(current->chairman), nullptr);
        // Closes every record of the player, untold ones included, so that neither branch above
        // picks them up again.
        for (TRANSFER_INTEREST& other : table)
          if (other.person == r.person) other.rumour_state = 2;
      }
    }
    ++i;
  }
  // Removals have moved last records into earlier slots, so the order mark is cleared before
  // interests() is called again.
  interests_in_order_ = 0;
  interests();
}

// Gathers the clubs after one player, builds the item, sends it to the clubs concerned and then
// applies its effects. The player must have player data: the caller has tested that, and nothing
// here tests it again.
void MEDIA::tell_rumour(std::size_t at, const CLUB* current) {
  std::vector<TRANSFER_INTEREST>& table = interests_;
  // Marked before the search, so the record counts as used even if the search below gives the
  // story up.
  table[at].rumour_state = 1;
  const TRANSFER_INTEREST r = table[at];
  std::vector<const CLUB*> named;
  if (const CLUB* c = club_at(r.club)) named.push_back(c);
  // The search ends at five clubs, and further records of the player stay untold. If one of them
  // is picked on a later day, it can run into a told record here and produce no second story.
  for (std::size_t k = 0; k < table.size() && named.size() < static_cast<std::size_t>(kMostNamed); ++k) {
    if (k == at || table[k].person != r.person) continue;
    // A rumour of the player already told stops this one; the records taken stay taken.
    if (table[k].rumour_state != 0) return;
    table[k].rumour_state = 1;
    if (const CLUB* c = club_at(table[k].club)) named.push_back(c);
  }
  const STAFF* player = staff_at(r.person);
  const PLAYER* p = player_data_of(player);
  NEWS_ITEM item(NEWS_TRANSFER_RUMOUR, 0);
  // A person takes four parameters, the index and three names. That is why the club follows at 4,
  // and the list flag at 14 after the manager at 10.
  press_put_person(&item, 0, player);
  // -1 stands for a player without a club. read_rumour accepts it but rejects an id that leads to
  // no club.
  item.set_param(4, current ? current->id : -1);
  // The player speaks for himself only if neither professionalism nor loyalty is above 14, his
  // reputation beats a roll and the interest is rated high enough for his loyalty: with loyalty 10
  // the rating must exceed 10 * 12.5 + 500 = 625.
  const bool speaks = player->professionalism <= 14 && player->loyalty <= 14 &&
                      p->world_reputation > get_random(12500) && r.rating > player->loyalty * 12.5 + 500;
  const int variant = speaks ? RUMOUR_PLAYER_SPEAKS : get_random(3);
  item.set_param(5, variant);
  item.set_param(6, r.fee);
  const STAFF* manager = manager_of(current);
  const bool computer = current && !is_human_managed_club(current, 0, 1, nullptr, nullptr);
  // No answer is predicted for a human-run club or a player without one; the item then goes out
  // with ANSWER_NONE.
  const uint8_t answer = computer ? predict_manager_answer(manager, player, kRumourKind) : ANSWER_NONE;
  item.set_param(7, answer);
  // The flags travel as a signed number and are turned back into unsigned bits by read_rumour.
  item.set_param(8, static_cast<int32_t>(player_style_flags(player, current)));
  item.set_param(9, get_player_position_code(p));
  press_put_person(&item, 10, manager);
  // Stored with the story, so its wording keeps to the situation on the day it was told even if
  // the player is listed later.
  item.set_param(14, current && is_transfer_listed(player, current) ? 1 : 0);
  const auto n = static_cast<int>(named.size());
  item.set_param(15, n);
  // Highest reputation first; a club passes an earlier one only when strictly above it.
  std::vector<const CLUB*> ordered = named;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  // The text treats the first club as the main suitor, so after sorting that may be another club
  // than the one whose record started the rumour.
  for (int k = 0; k < n; ++k) item.set_param(static_cast<int8_t>(16 + k), ordered[static_cast<std::size_t>(k)]->id);

  std::vector<const CLUB*> audience;
  // The limit of 30 is shared. Clubs found by the search come first, then the named clubs, then
  // those of the human managers, and the later groups get whatever room is left.
  if (transfer_manager) transfer_manager->find_interested_clubs(player, kRumourAudience, kMostRumourAudience, &audience);
  if (audience.size() > static_cast<std::size_t>(kMostRumourAudience)) audience.resize(kMostRumourAudience);
  for (const CLUB* c : named) add_once(&audience, c);
  add_seat_clubs(&audience, named);
  if (news)
    for (const CLUB* c : audience) news->add_for_club(&item, c);

  // The ids are passed in the sorted order, matching the clubs as the story lists them.
  if (variant == RUMOUR_PLAYER_SPEAKS) {
    std::vector<int32_t> ids;
    for (const CLUB* c : ordered) ids.push_back(c->id);
    turn_club_against_player(kRumourKind, player, current, ids.data(), n);
  }
  // Acted on only after the item has gone out, and with the same answer that parameter 7 carries,
  // so story and effect agree.
  if (computer && answer != ANSWER_NONE) answer_person_story(player, current, kRumourKind, answer);
}

// --- the rumour's text --------------------------------------------------------------------

namespace {
constexpr const char* kRumourTextSource = "transfer_rumour_text";

// The item's parameters in readable form. Person indices and names start at -1, meaning none, and
// of the clubs only the first n are filled.
struct RUMOUR {
  int32_t player = -1, names[3] = {-1, -1, -1};
  const CLUB* current = nullptr;
  int variant = 0, answer = 0, n = 0;
  int32_t fee = 0;
  uint32_t style = 0;
  int32_t position = 0;
  int32_t manager = -1, manager_names[3] = {-1, -1, -1};
  bool listed = false;
  const CLUB* clubs[kMostNamed] = {};
};

// Reads the layout that tell_rumour writes: player 0 to 3, club 4, variant 5, fee 6, answer 7,
// style 8, position 9, manager 10 to 13, list flag 14, number of clubs 15, clubs from 16. A change
// to one side must be made in the other.
bool read_rumour(const NEWS_ITEM& item, RUMOUR* r) {
  r->player = item.get_param(0);
  press_get_names(item, 1, r->names);
  const int32_t current = item.get_param(4);
  r->current = club_at(current);
  r->variant = item.get_param(5);
  r->fee = item.get_param(6);
  r->answer = item.get_param(7);
  r->style = static_cast<uint32_t>(item.get_param(8));
  r->position = item.get_param(9);
  r->manager = item.get_param(10);
  press_get_names(item, 11, r->manager_names);
  r->listed = item.get_param(14) != 0;
  r->n = item.get_param(15);
  // The number of clubs is checked before the loop below, which would otherwise write past the
  // five slots. A missing club or manager is fine as -1, but an id that finds nothing rejects the
  // story.
  if (!staff_at(r->player) || (current != -1 && !r->current) || (r->manager != -1 && !staff_at(r->manager)) ||
      r->answer < 0 || r->answer > 3 || r->n < 1 || r->n > kMostNamed)
    return false;
  for (int k = 0; k < r->n; ++k) {
    r->clubs[k] = club_at(item.get_param(static_cast<int8_t>(16 + k)));
    if (!r->clubs[k]) return false;
  }
  return true;
}

// Letters: P player, Q player (short), C current club, 1-5 the named clubs, F fee,
// W player type, X nationality word, N nation, M manager.
struct RUMOUR_WORDS {
  std::string player, player_short, manager, fee;
  TEXT_NAME current, named[kMostNamed], type, nationality, nation;
};
// Each letter of the codes supplies one placeholder of the template, from left to right; the {}
// and {s} marks take none. CPF1 thus fills current club, player, fee and main suitor. Codes and
// template must be edited together.
std::string rumour_fill(const RUMOUR_WORDS& w, const char* codes, const char* tmpl) {
  return press_fill_letters(codes, tmpl, [&w](char c, PRESS_ARG* a) {
    // Digits count from 1 and the array from 0. Names beyond the story's n clubs are never filled
    // in, so the caller must choose codes that fit n.
    if (c >= '1' && c <= '5') {
      *a = press_arg(w.named[c - '1']);
      return true;
    }
    switch (c) {
      case 'P': *a = press_arg(w.player); return true;
      case 'Q': *a = press_arg(w.player_short); return true;
      case 'C': *a = press_arg(w.current); return true;
      case 'F': *a = press_arg(w.fee); return true;
      case 'W': *a = press_arg(w.type); return true;
      case 'X': *a = press_arg(w.nationality); return true;
      case 'N': *a = press_arg(w.nation); return true;
      case 'M': *a = press_arg(w.manager); return true;
      default: return false;
    }
  });
}

// The variant picks the voice: 0 a plain link, 1 the press, RUMOUR_PLAYER_SPEAKS the player,
// anything else his agent. Within it the wording depends on whether there is a current club and a
// fee.
std::string first_sentence(const RUMOUR& r, const RUMOUR_WORDS& w, bool domestic) {
  // ldb-templates
  static const char* const kLines[] = {
      "{}<%s - club name eg Arsenal>{s} <%s - Player Name> has been linked with a <%s - cash amount> move to {}<%s - club name eg AC Milan>{}.",
      "{}<%s - club name eg Arsenal>{s} <%s - Player Name> has been linked with a move to {}<%s - club name eg AC Milan>{}.",
      "<%s - Player Name>{s} advisors are rumoured to be on the verge of sealing a move to {}<%s - club name eg AC Milan>{}.",
      "Newspaper reports are suggesting that {}<%s - club name eg AC Milan>{} may be on the verge of signing {}<%s - club name eg Arsenal>{s} <%s - Player Name> in a <%s - cash amount> deal.",
      "The {}<%s - nationality eg Italian>{} media are suggesting that {}<%s - club name eg AC Milan>{} may be on the verge of signing {}<%s - club name eg Arsenal>{s} <%s - Player Name> in a <%s - cash amount> deal.",
      "Newspaper reports are suggesting that {}<%s - club name eg AC Milan>{} may be on the verge of signing {}<%s - club name eg Arsenal>{s} <%s - Player Name> on a free transfer.",
      "Newspaper reports in {}<%s - nation eg Spain>{} are suggesting that {}<%s - club name eg AC Milan>{} may be on the verge of signing {}<%s - club name eg Arsenal>{s} <%s - Player Name> on a free transfer.",
      "Newspaper reports are suggesting that {}<%s - club name eg AC Milan>{} may be on the verge of signing <%s - Player Name>.",
      "According to his agent, <%s - Player Name>{} could soon make a <%s cash string> move from {}<%s - club name eg AC Milan>{} to {}<%s - club name eg Arsenal>{}.",
      "<%s - Player Name>{s} agent has announced that {}<%s - club name eg AC Milan>{} are close to concluding a deal that will take the player from {}<%s - club name eg Arsenal>{} on a free transfer.",
      "<%s - Player Name>{s} agent has announced that {}<%s - club name eg AC Milan>{} are close to concluding a deal for the player.",
      "{}<%s - club name eg Arsenal>{s} {}<%s - player type (eg playmaker)>{} <%s - Player Name> has revealed that he wants to make a move to {}<%s - club name eg AC Milan>{} in a deal worth <%s - cash amount>, according to a news agency.",
      "{}<%s - club name eg Arsenal>{s} {}<%s - player type (eg playmaker)>{} <%s - Player Name> has revealed that he would like to move to {}<%s - club name eg AC Milan>{} when his contract expires.",
      "<%s - Player Name>{} has revealed that he is interested in joining {}<%s - club name eg AC Milan>{}."};
  // A fee of zero or less selects a wording that names no amount.
  const bool fee = r.fee > 0;
  if (r.variant == 0) {
    // Without a current club there is nobody to pay, so the fee is ignored and the template leaves
    // out both.
    if (!r.current) return rumour_fill(w, "P1", kLines[2]);
    return fee ? rumour_fill(w, "CPF1", kLines[0]) : rumour_fill(w, "CP1", kLines[1]);
  }
  if (r.variant == 1) {
    if (!r.current) return rumour_fill(w, "1P", kLines[7]);
    // For a reader at home the source stays unnamed; for others the nationality or nation comes
    // first, which is why those codes start with X or N.
    if (fee) return domestic ? rumour_fill(w, "1CPF", kLines[3]) : rumour_fill(w, "X1CPF", kLines[4]);
    return domestic ? rumour_fill(w, "1CP", kLines[5]) : rumour_fill(w, "N1CP", kLines[6]);
  }
  if (r.variant == RUMOUR_PLAYER_SPEAKS) {
    if (!r.current) return rumour_fill(w, "P1", kLines[13]);
    return fee ? rumour_fill(w, "CWP1F", kLines[11]) : rumour_fill(w, "CWP1", kLines[12]);
  }
  if (!r.current) return rumour_fill(w, "P1", kLines[10]);
  return fee ? rumour_fill(w, "PFC1", kLines[8]) : rumour_fill(w, "P1C", kLines[9]);
}

// Names the suitors after the first, whom the opening sentence already has. A single suitor gives
// an empty text.
std::string other_clubs(const RUMOUR& r, const RUMOUR_WORDS& w, bool domestic) {
  if (r.n < 2) return "";
  // ldb-templates
  static const char* const kLines[4][4] = {
      {"\n\nHowever {}<%s - club name eg Aston Villa>{} may also be in the frame for his signature.",
       "\n\nHowever {}<%s - club name eg Aston Villa>{} and {}<%s - club name eg Torino>{} may also be in the frame for his signature.",
       "\n\nHowever {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Torino>{} and {}<%s - club name eg Derby>{} may also be in the frame for his signature.",
       "\n\nHowever {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Torino>{}, {}<%s - club name eg Derby>{} and {}<%s - club name eg Celta Vigo>{} may also be in the frame for his signature."},
      {"\n\nHowever it is believed that {}<%s - club name eg Aston Villa>{} could emerge as rivals for his signature.",
       "\n\nHowever it is believed that {}<%s - club name eg Aston Villa>{} and {}<%s - club name eg Torino>{} could emerge as rivals for his signature.",
       "\n\nHowever it is believed that {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Torino>{} and {}<%s - club name eg Derby>{} could emerge as rivals for his signature.",
       "\n\nHowever it is believed that {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Torino>{}, {}<%s - club name eg Derby>{} and {}<%s - club name eg Celta Vigo>{} could emerge as rivals for his signature."},
      {"\n\nIn addition, radio reports have claimed that {}<%s - club name eg Aston Villa>{} are set to emerge as rivals for his signature.",
       "\n\nThe agent also indicated that his client has received offers from {}<%s - club name eg Aston Villa>{} and {}<%s - club name eg Torino>{}.",
       "\n\nThe agent also indicated that his client has received offers from {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Torino>{} and {}<%s - club name eg Derby>{}.",
       "\n\nHowever it is likely that {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Torino>{}, {}<%s - club name eg Derby>{} and {}<%s - club name eg Celta Vigo>{} would provide competition for his signature."},
      {"\n\n{}<%s - club name eg Aston Villa>{} are also believed to be interested in securing the services of the {}<%s - player type (eg playmaker)>{}.",
       "\n\nHowever, his agent claimed that the {}<%s - player type (eg playmaker)>{} is also wanted by {}<%s - club name eg Aston Villa>{} and {}<%s - club name eg Torino>{}.",
       "\n\nHowever, a posse of rivals, including {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Torino>{} and {}<%s - club name eg Derby>{} are also interested in securing his services.",
       "\n\nHowever, a posse of rivals, including {}<%s - club name eg Aston Villa>{}, {}<%s - club name eg Torino>{}, {}<%s - club name eg Derby>{} and {}<%s - club name eg Celta Vigo>{} are also believed to be interested in securing his services."}};
  static const char* const kCodes[] = {"2", "23", "234", "2345"};
  const int row = r.variant == 0 ? 0 : r.variant == 1 ? 1 : r.variant == RUMOUR_PLAYER_SPEAKS ? 3 : 2;
  // The column is the number of further clubs less one: with n = 3 it is 1, and the codes 23 name
  // two clubs.
  const int col = r.n - 2;
  // The table's line for this case speaks of radio reports in general; for a reader abroad the
  // station's nationality is added.
  if (row == 2 && col == 0 && !domestic)
    return rumour_fill(w, "X2", "\n\nIn addition, {an}<%s - nationality eg Italian> radio station has claimed that {}<%s - club name eg Aston Villa>{} are set to emerge as rivals for his signature.");
  // These two templates also name the player type, before the clubs in one and after the club in
  // the other, so the shared codes would put words in the wrong places.
  if (row == 3 && col == 1) return rumour_fill(w, "W23", kLines[3][1]);
  if (row == 3 && col == 0) return rumour_fill(w, "2W", kLines[3][0]);
  return rumour_fill(w, kCodes[col], kLines[row][col]);
}

// ANSWER_POSITIVE means holding on to the player, ANSWER_NEGATIVE being ready to let him go. The
// manager reads his own statement, worded by whether the player was listed; with ANSWER_NONE
// nothing is added.
std::string rumour_answer(const RUMOUR& r, const RUMOUR_WORDS& w, bool reader_is_manager) {
  // ldb-templates
  static const char* const kLines[] = {
      "\n\nYou have circulated a press release indicating that you expect to recieve a substantially higher amount for a player of <%s - Player Name>{s} ability.",
      "\n\nYou have circulated a press release denying that <%s - Player Name> is available for transfer.",
      "\n\nYou have confirmed that <%s - Player Name> may be leaving the club soon.",
      "\n\nYou have confirmed that you would allow <%s - Player Name> to leave if you received an offer in this region.",
      "\n\nYou have declined to comment on this news story.",
      "\n\n{}<%s - Club Name (eg. Everton>{} manager <%s - manager name> denied that <%s - Player Name> is available for transfer.",
      "\n\n{}<%s - Club Name (eg. Everton>{} manager <%s - manager name> confirmed that <%s - Player Name> may be leaving the club soon."};
  if (reader_is_manager) {
    if (r.answer == ANSWER_POSITIVE) return rumour_fill(w, "Q", kLines[r.listed ? 0 : 1]);
    if (r.answer == ANSWER_NEGATIVE) return rumour_fill(w, "Q", kLines[r.listed ? 2 : 3]);
    if (r.answer == ANSWER_NO_COMMENT) return rumour_fill(w, "", kLines[4]);
    return "";
  }
  // The lines for other readers name both club and manager, so both must exist. Declining to
  // comment is mentioned to the manager alone.
  if (!r.current || r.manager < 0) return "";
  if (r.answer == ANSWER_POSITIVE) return rumour_fill(w, "CMQ", kLines[5]);
  if (r.answer == ANSWER_NEGATIVE) return rumour_fill(w, "CMQ", kLines[6]);
  return "";
}

// The choice rests on the player's index and not on a roll, so the same story shows the same
// headline whenever it is opened.
std::string rumour_headline(const RUMOUR& r, const RUMOUR_WORDS& w) {
  // ldb-templates
  static const char* const kLines[] = {
      "<%s - Player Name> unsettled",
      "<%s - Player Name> fuels transfer talk",
      "<%s - Player Name> eyes {}<%s - club name eg Juve>{} move",
      "<%s - Player Name> transfer speculation",
      "<%s - Player Name> rumour",
      "<%s - Player Name> rumours",
      "{}<%s club name eg Arsenal>{} lead chase for <%s - Player Name>",
      "<%s - Player Name> linked with {}<%s club name eg Arsenal>{}"};
  if (r.variant == RUMOUR_PLAYER_SPEAKS) {
    if (r.current) return rumour_fill(w, "Q", kLines[r.player % 2 == 0 ? 0 : 1]);
    return rumour_fill(w, "Q1", kLines[2]);
  }
  switch (r.player % 3) {
    case 0: return rumour_fill(w, "Q", kLines[3]);
    // One suitor gives the singular. Player 7 with three clubs has 7 % 3 = 1 and gets the plural.
    case 1: return rumour_fill(w, "Q", kLines[r.n == 1 ? 4 : 5]);
    default:
      if (r.n >= 2) return rumour_fill(w, "1Q", kLines[6]);
      return rumour_fill(w, "Q1", kLines[7]);
  }
}
}  // namespace

// Part 0 is the headline, any other part the body; 1 means the text was set. Both are built from
// the same words, prepared before the parts divide.
int MEDIA::transfer_rumour_story_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  if (!item || !text) return 0;
  RUMOUR r;
  if (!read_rumour(*item, &r)) {
    report_failure(kRumourTextSource, 1, "a transfer rumour names nothing of the world");
    return 0;
  }
  RUMOUR_WORDS w;
  w.player = press_name_of(r.names, r.player, 1);
  w.player_short = press_name_of(r.names, r.player, 5);
  if (r.manager >= 0) w.manager = press_name_of(r.manager_names, r.manager, 1);
  w.current = club_text_name(r.current);
  for (int k = 0; k < r.n; ++k) w.named[k] = club_text_name(r.clubs[k]);
  // Where the story is said to be reported, from the item's own numbers.
  const NATION* media_nation = nullptr;
  if (r.current) {
    // Worked out from stored numbers so that each opening names the same place. With n 2, manager
    // 40, variant 1, club 12 and player 100 the sum is 155, the remainder 5, and the main suitor's
    // nation is chosen. The sum is 64-bit so that adding ids cannot overflow.
    const int64_t m = (int64_t{r.n} + r.manager + r.variant + r.current->id + r.player) % 6;
    if (m == 1 || m == 2) media_nation = nation_of(r.current);
    else if (m == 3) {
      // The player's own nation serves only from a reputation of 6000 up; below that, as with
      // remainder 0, no nation is named.
      const NATION* own = nation_at(staff_at(r.player)->nationality);
      if (own && own->reputation >= 6000) media_nation = own;
    } else if (m == 4 || m == 5) {
      media_nation = nation_of(r.clubs[0]);
    }
  }
  const STAFF* reader = news_text_reader();
  bool domestic = false;
  if (reader) {
    const CLUB* own = club_of(reader);
    // A reader's home is the nation of his club, and his nationality counts only when he has none.
    const int32_t reader_nation = own ? own->nation : reader->nationality;
    // A story with no media nation counts as domestic, which avoids templates that need a nation
    // to name. Without a reader the flag stays false.
    domestic = !media_nation || media_nation->id == reader_nation;
  }
  w.nation = press_nation_name(media_nation);
  w.nationality = press_nationality(media_nation, 24);
  w.type.cls = player_position_description(r.position, w.type.text, sizeof w.type.text);
  char style[sizeof w.type.text] = "";
  const int cls = player_style_description(r.player, r.position, r.style, style, sizeof style, w.type.cls);
  // A style description, when there is one, replaces the one by position. Text and class change
  // together, as the class belongs to that wording.
  if (style[0]) {
    copy_field(w.type.text, sizeof w.type.text, style);
    w.type.cls = cls;
  }
  char fee[64] = "";
  // Formatted even when there is no fee; the templates that use it are chosen only for a fee above
  // zero.
  format_cash(fee, 50, CASH(r.fee).display_value(6), 6);
  w.fee = fee;
  // Cleared only now, so an item rejected above leaves the caller's text as it was.
  text->clear();
  if (part == 0) {
    text->set_text(rumour_headline(r, w).c_str());
    press_link_person(text, r.player, r.names, w.player, w.player_short);
    press_link_club(text, r.current);
    for (int k = 0; k < r.n; ++k) press_link_club(text, r.clubs[k]);
    return 1;
  }
  const bool reader_is_manager = reader && r.current && reader->id == r.current->manager;
  // The second and third pieces bring their own leading blank line, so an empty one leaves no gap
  // in the body.
  const std::string body = first_sentence(r, w, domestic) + other_clubs(r, w, domestic) +
                           rumour_answer(r, w, reader_is_manager);
  text->set_text(body.c_str());
  press_link_person(text, r.player, r.names, w.player, w.player_short);
  if (r.manager >= 0) press_link_person(text, r.manager, r.manager_names, w.manager, w.manager);
  press_link_club(text, r.current);
  press_link_nation(text, media_nation);
  for (int k = 0; k < r.n; ++k) press_link_club(text, r.clubs[k]);
  return 1;
}
