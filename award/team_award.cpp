/*
 * Holds one team award: a block of places that is filled player by player, stored as a past team
 * when complete, announced and then emptied for the next round. Each place has a mask of position
 * bits set by the formation kind, and offer_player seats a player where his position code covers
 * the mask. complete_team hands the block to award_manager, rewards the eleven and posts news;
 * news_text later turns the numbers of that news item back into words. Saving writes the block and
 * the ends of the chain of past teams, and loading checks them before anything is replaced.
 */
#include "award/team_award.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "award/award_manager.h"
#include "award/month_ratings.h"
#include "comp/squad_manager.h"
#include "database/club_names.h"
#include "database/database.h"
#include "news/news.h"
#include "news/news_item.h"
#include "news/press_names.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "tactics/formation.h"

namespace {
constexpr const char* kTeamSource = "team_award";

// The places' masks by formation kind: the eleven, then the substitutes of every kind.
constexpr uint16_t kTeamMasks[4][TEAM_AWARD_ELEVEN] = {
    {0x0001, 0x0804, 0x0084, 0x0204, 0x0204, 0x0210, 0x0810, 0x0210, 0x0240, 0x0240, 0x0090},
    {0x0001, 0x0804, 0x0084, 0x0204, 0x0204, 0x0090, 0x0210, 0x0810, 0x00C0, 0x0240, 0x0840},
    {0x0001, 0x0808, 0x0088, 0x0204, 0x0204, 0x0002, 0x0210, 0x0210, 0x0240, 0x0240, 0x0210},
    {0x0001, 0x0804, 0x0084, 0x0002, 0x0204, 0x0208, 0x0090, 0x0810, 0x0220, 0x0240, 0x0840},
};
// Single-bit masks, so a substitute needs only one matching bit where most places of the eleven
// ask for two.
constexpr uint16_t kTeamBenchMasks[TEAM_AWARD_SLOTS - TEAM_AWARD_ELEVEN] = {0x0001, 0x0040, 0x0004, 0x0010, 0x0040,
                                                                        0x0004, 0x0010, 0x0040, 0x0004};
// The positions drawn for the eleven of each kind.
constexpr uint16_t kTeamDisplay[4][TEAM_AWARD_ELEVEN] = {
    {0x001, 0x804, 0x084, 0x104, 0x404, 0x110, 0x810, 0x410, 0x140, 0x440, 0x090},
    {0x001, 0x804, 0x084, 0x104, 0x404, 0x110, 0x210, 0x410, 0x140, 0x240, 0x440},
    {0x001, 0x808, 0x088, 0x104, 0x404, 0x202, 0x410, 0x210, 0x140, 0x440, 0x110},
    {0x001, 0x804, 0x084, 0x202, 0x204, 0x208, 0x090, 0x810, 0x220, 0x140, 0x440},
};

// Person -1 marks a place as empty, and the tests for free places rely on a negative person.
TEAM_AWARD_SLOT empty_slot() { return {-1, {-1, -1, -1}, -1, 0, 0.0f}; }
// Day -1 is a date without a day, as set_season makes; 0 to 365 covers the 366 days of a leap
// year. The year is not checked.
bool team_date_ok(const DATE& d) { return d.day >= -1 && d.day <= 365; }
// Every bit of the mask must be present: 0x0004 alone does not fit 0x0204, while 0x0206 does.
bool fits(uint16_t code, uint16_t mask) { return (code & mask) == mask; }

// ldb-templates
constexpr const char* kTeamHeadline = "{}<%s - Award name(e.g.Scottish Player of Year)>{} decided";
// ldb-templates
constexpr const char* kTeamBodies[4] = {
    "<%s - Player Name> has been chosen in the {}<%s - Award name(e.g.Scottish First Division Team of the Season)>{} "
    "for the <%s - Date range(e.g.1998/1999 or 1999)> season.",
    "<%s - Player Name 1> and <%s - Player Name 2> have been chosen in the {}<%s - Award name(e.g.Scottish First "
    "Division Team of the Season)>{} for the <%s - Date range(e.g.1998/1999 or 1999)> season.",
    "<%s - Player Name 1>, <%s - Player Name 2> and <%s - Player Name 3> have been chosen in the {}<%s - Award "
    "name(e.g.Scottish First Division Team of the Season)>{} for the <%s - Date range(e.g.1998/1999 or 1999)> season.",
    "<%s - Number(e.g.Four)> {}<%s - Club Name(e.g.Falkirk)>{} players have been chosen in the {}<%s - Award "
    "name(e.g.Scottish First Division Team of the Season)>{} for the <%s - Date range(e.g.1998/1999 or 1999)> season.",
};
}  // namespace

// Adds the positions a player can also cover. For example 0x00C2 gains 0x004 from its 0x02 bit and
// 0x200 from 0x40 together with 0x80, giving 0x02C6, which now fits a 0x0204 place. The added bits
// are not tested for themselves, so widening twice changes nothing more.
uint16_t widen_position_code(uint16_t code) {
  uint16_t c = code;
  if (code & 0x02) c |= 0x04;
  if (code & 0x08) c |= 0x10;
  if (code & 0x20) c |= 0x10;
  if ((code & 0x40) && (code & (0x80 | 0x800))) c |= 0x200;
  return c;
}

// A formation kind of 4 or more falls back to kind 0, which keeps the index into the mask and
// display tables in range. The masks are set here for good; clear_team empties the places but
// leaves the masks.
TEAM_AWARD::TEAM_AWARD(int32_t slot, int32_t position, int32_t record, int16_t home, int16_t world, int32_t comp,
                       uint8_t span_, uint8_t formation, int32_t player)
    : AWARD(AWARD_TEAM, slot, position, record, home, world, comp, player),
      span(span_),
      formation_kind(formation < 4 ? formation : 0) {
  for (int i = 0; i < TEAM_AWARD_ELEVEN; ++i) masks_[i] = kTeamMasks[formation_kind][i];
  for (int i = TEAM_AWARD_ELEVEN; i < TEAM_AWARD_SLOTS; ++i) masks_[i] = kTeamBenchMasks[i - TEAM_AWARD_ELEVEN];
  clear_team();
}

// Leaves the season dates and the chain offsets as they are, so the next team continues the same
// history.
void TEAM_AWARD::clear_team() {
  for (TEAM_AWARD_SLOT& s : block_.slots) s = empty_slot();
  block_.filled = 0;
}

// Tries to seat one player and returns whether all open places are now filled, also when he was
// not taken. Nobody is dropped for a better rating, so the order in which players are offered
// decides the team.
bool TEAM_AWARD::offer_player(const STAFF* person, const CLUB* club, float rating, uint16_t given) {
  const int n = places();
  const PLAYER* p = playing_record_of(person);
  if (!p || !club) return block_.filled >= n;
  // A player already in the team keeps his place and only his rating can rise: held at 7.2, an
  // offer of 7.8 raises it and one of 6.9 changes nothing.
  for (int i = 0; i < n; ++i) {
    TEAM_AWARD_SLOT& s = block_.slots[i];
    if (s.person != person->id) continue;
    if (rating > s.rating) s.rating = rating;
    return block_.filled >= n;
  }
  // A given code replaces the player's own; 0 means none was given.
  const uint16_t code = widen_position_code(given ? given : get_player_position_code(p));
  int number = 0;
  // The number stays 0 when the club does not use squad numbers; otherwise its sign is dropped.
  if (squad_manager && squad_manager->club_uses_squad_numbers(club)) number = std::abs(squad_manager->get_squad_number(person, club));
  TEAM_AWARD_SLOT mine{person->id, {person->first_name, person->second_name, person->common_name}, club->id,
                       static_cast<uint8_t>(number), rating};
  // Searches in place order, so the eleven are tried before the substitutes.
  auto first_empty_for = [&](uint16_t c) {
    for (int i = 0; i < n; ++i)
      if (block_.slots[i].person < 0 && fits(c, masks_[i])) return i;
    return -1;
  };
  int at = first_empty_for(code);
  if (at < 0) {
    // A player in a place he fits who fits an empty place moves over for him.
    for (int i = 0; i < n && at < 0; ++i) {
      // A reference into the block, so the held player has to be copied to his new place before
      // his old one is overwritten below.
      const TEAM_AWARD_SLOT& held = block_.slots[i];
      if (held.person < 0 || !fits(code, masks_[i])) continue;
      // The place does not store the code a player was offered with, so his own recorded code is
      // used to see where he can move.
      const uint16_t theirs = widen_position_code(get_player_position_code(player_data_of(staff_at(held.person))));
      const int free_place = first_empty_for(theirs);
      if (free_place < 0) continue;
      // One move is enough; longer chains are not tried. With place 1 (0x0804) held by a player of
      // code 0x0884, place 2 (0x0084) empty and no fitting bench place open, a newcomer of code
      // 0x0804 takes place 1 and the held player goes to 2.
      block_.slots[free_place] = held;
      at = i;
    }
  }
  if (at < 0) return block_.filled >= n;
  block_.slots[at] = mine;
  // A move keeps the number of seated players, so either way the count grows by one.
  ++block_.filled;
  return block_.filled >= n;
}

// Gives the season as years only: with span 1 the year 1999 becomes 1998 to 1999, with span 0 both
// ends are 1999.
void TEAM_AWARD::set_season(int year) {
  block_.first.set(-1, year - span);
  block_.last.set(-1, year);
}

void TEAM_AWARD::set_dates(const DATE& first, const DATE& last, const DATE& update) {
  block_.first = first;
  block_.last = last;
  update_date = update;
}

// Closes the round. The block is stored and announced before clear_team, since both read the
// places it empties.
void TEAM_AWARD::complete_team() {
  if (award_manager) award_manager->add_past_team_award(block_, first_offset, last_offset);
  // Only the eleven gain reputation and a record entry; substitutes are still counted in the news.
  for (int i = 0; i < TEAM_AWARD_ELEVEN; ++i) {
    const STAFF* person = staff_at(block_.slots[i].person);
    if (!person) continue;
    const CLUB* club = club_at(block_.slots[i].club);
    raise_winner_reputation(person, club, home_value, world_value, player_award);
    if (staff_records) staff_records->add_team_award(person, club, award_record, static_cast<int16_t>(block_.first.year), span, 0);
  }
  announce();
  clear_team();
}

// The stored teams, followed by the current one when all its places are filled. The result is null
// when there is neither, so callers have to test it.
LLIST* TEAM_AWARD::get_past_teams() const {
  LLIST* list = award_manager ? award_manager->get_past_team_awards(first_offset, last_offset) : nullptr;
  if (block_.filled < places()) return list;
  if (!list) {
    list = new LLIST;
    list->init();
  }
  list->append(&block_, sizeof block_);
  return list;
}

// Uses the display table, not the masks, because two places may share a mask: in kind 0 places 3
// and 4 both ask for 0x0204 but are drawn at 0x104 and 0x404.
void TEAM_AWARD::fill_formation(FORMATION& formation) const {
  for (int i = 0; i < TEAM_AWARD_ELEVEN; ++i) formation.set_position(i, kTeamDisplay[formation_kind][i]);
}

void TEAM_AWARD::announce() const {
  if (!news) return;
  // Each human-run club with players in the team, in the order they first appear.
  std::vector<int32_t> clubs;
  // The map groups the players but is sorted by club index; the vector beside it keeps the order
  // of first appearance. The pointers lead into block_, which stays unchanged while the news is
  // made.
  std::map<int32_t, std::vector<const TEAM_AWARD_SLOT*>> chosen;
  for (const TEAM_AWARD_SLOT& s : block_.slots) {
    const int32_t club = s.club;  // a packed field: copied, never bound
    if (s.person < 0 || !club_at(club)) continue;
    if (!chosen.count(club)) clubs.push_back(club);
    chosen[club].push_back(&s);
  }
  for (const int32_t c : clubs) {
    const CLUB* club = club_at(c);
    if (!is_human_managed_club(club, 0, 1, nullptr, nullptr)) continue;
    const std::vector<const TEAM_AWARD_SLOT*>& players = chosen[c];
    // These parameter numbers are a contract with news_text: 0 and 1 identify the award, 2 and 3
    // the years, 4 the number of players, 5 the club, and the persons follow from 6.
    NEWS_ITEM item(NEWS_AWARD, 0);
    item.set_param(0, slot);
    item.set_param(1, position);
    item.set_param(2, block_.first.year);
    item.set_param(3, block_.last.year);
    item.set_param(4, static_cast<int32_t>(players.size()));
    item.set_param(5, c);
    // With more than three players the text gives only their number, so no persons are stored.
    if (players.size() <= 3)
      for (std::size_t k = 0; k < players.size(); ++k) {
        // Four values a player, his index and three names: k = 0 fills 6 to 9, k = 1 fills 10 to
        // 13 and k = 2 fills 14 to 17.
        const int at = 6 + 4 * static_cast<int>(k);
        item.set_param(static_cast<int8_t>(at), players[k]->person);
        for (int j = 0; j < 3; ++j) item.set_param(static_cast<int8_t>(at + 1 + j), players[k]->names[j]);
      }
    news->add_for_club(&item, club);
  }
}

// Builds the headline for part 0 and the body otherwise, from the parameters that announce stored
// and not from the current team, which has been cleared by then. Returns 0 only when the item or
// the text is null.
int TEAM_AWARD::news_text(const NEWS_ITEM* item, COMP_TEXT* text, int part) const {
  if (!item || !text) return 0;
  const STAFF_COMP* r = record();
  AWARD_WORDS w;
  if (r) {
    w.award = part == 0 ? r->short_name : r->name;
    w.award_class = part == 0 ? r->short_name_class : r->name_class;
  }
  const int first = item->get_param(2), last = item->get_param(3);
  char range[16];
  // 1998 and 1999 give "1998/99", 1999 and 2000 give "1999/00", and equal years give one number.
  // The double remainder keeps the two digits from going negative.
  if (first == last) std::snprintf(range, sizeof range, "%d", first);
  else std::snprintf(range, sizeof range, "%d/%02d", first, ((last % 100) + 100) % 100);
  w.range = range;
  const int count = item->get_param(4);
  const CLUB* club = club_at(item->get_param(5));
  if (club) {
    w.club = club->short_name;
    w.club_class = club->short_name_class;
  }
  const STAFF* still[3] = {};
  for (int k = 0; k < 3 && k < count; ++k) {
    const int at = 6 + 4 * k;
    int32_t names[3];
    award_get_names(item, at + 1, names);
    const int32_t person = item->get_param(static_cast<int8_t>(at));
    // The name is written from the names kept in the item, while still[] is worked out apart for
    // the link made further down.
    w.persons[k] = press_name_of(names, person, 1);
    still[k] = press_still_named(person, names);
  }
  char number[64] = "";
  number_in_words(count, number, sizeof number, 0);
  w.number = number;
  std::string out;
  // One to three players use bodies 0 to 2, which name them; any other count uses the last body,
  // which gives the number in words and the club.
  if (part == 0) out = award_text(kTeamHeadline, w);
  else if (count >= 1 && count <= 3) out = award_text(kTeamBodies[count - 1], w);
  else out = award_text(kTeamBodies[3], w);
  text->set_text(out.c_str());
  // The headline names no player, and neither does the body for more than three, so persons are
  // linked only here.
  if (part == 1 && count <= 3)
    for (int k = 0; k < count; ++k) award_link_person(text, w.persons[k], still[k]);
  award_link_club(text, club);
  link_names(text);
  return 1;
}

// The order and the layout of TEAM_AWARD_BLOCK are the saved format and have to match
// load_from_disk. Span, formation kind and masks are not written, as the constructor sets them.
void TEAM_AWARD::save_to_disk(std::vector<uint8_t>& out) const {
  put_value(out, update_date);
  put_value(out, block_);
  put_value(out, substitutes);
  put_value(out, first_offset);
  put_value(out, last_offset);
}

// Reads everything into locals and assigns the members only at the end, so a failed read leaves
// the award as it was.
bool TEAM_AWARD::load_from_disk(AWARD_READER& in) {
  DATE update;
  if (!in.value(update) || !team_date_ok(update))
    return in.fail(kTeamSource, 105, "TEAM_AWARD::load_from_disk() : cannot read update date");
  TEAM_AWARD_BLOCK block;
  if (!in.value(block) || block.filled > TEAM_AWARD_SLOTS || !team_date_ok(block.first) || !team_date_ok(block.last))
    return in.fail(kTeamSource, 112, "TEAM_AWARD::load_from_disk() : cannot read award data");
  // A place naming a person, club or names the world lacks is an empty place.
  uint8_t filled = 0;
  for (TEAM_AWARD_SLOT& s : block.slots) {
    if (s.person != -1 && (!award_person_ok(s.person) || !award_club_ok(s.club) || !award_names_ok(s.names[0], s.names[1], s.names[2]))) s = empty_slot();
    // Also resets a place already marked empty, so that no old club, names or rating stays in it.
    if (s.person < 0) s = empty_slot();
    else ++filled;
  }
  // Counted anew, because emptied places would otherwise leave the saved number too high and the
  // team would seem full too early.
  block.filled = filled;
  uint8_t subs = 0;
  // At most nine, the number of bench masks in the table.
  if (!in.value(subs) || subs > 9) return in.fail(kTeamSource, 119, "TEAM_AWARD::load_from_disk() : cannot read no subs");
  int32_t first = -1, last = -1;
  if (!in.value(first)) return in.fail(kTeamSource, 126, "TEAM_AWARD::load_from_disk() : cannot read first history offset");
  // The two offsets are checked together against the file of past teams, whose entries have the
  // size of a block.
  if (!in.value(last) || !award_chain_ok(in.team_file, sizeof(TEAM_AWARD_BLOCK), first, last))
    return in.fail(kTeamSource, 133, "TEAM_AWARD::load_from_disk() : cannot read last history offset");
  update_date = update;
  block_ = block;
  substitutes = subs;
  first_offset = first;
  last_offset = last;
  return true;
}
