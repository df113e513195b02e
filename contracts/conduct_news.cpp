/*
 * Works out which active human managers would hear a news item, turns an item's stored parameters
 * into records, names and links for its text, and hands the item to the clubs concerned. The
 * audience tests go through one walk over the human seats. People are read into a keyed record
 * first, and a link is added only if that record still matches. Club lists gathered for a person
 * may hold nulls or repeats until deliver_once filters them. The small contract sums at the end
 * work on the dates and amounts an item carries.
 */
#include "contracts/conduct_news.h"

#include <algorithm>
#include <cmath>

#include "database/club.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/staff.h"
#include "news/news.h"
#include "news/press_names.h"
#include "platform/comp_text.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace conduct_news {

namespace {
template <class Wants>
bool any_seat(Wants wants) {
  // The seats are looked up in the staff table, so a table smaller than the number of seats
  // answers false before any lookup. The walk stops at the first active manager who satisfies the
  // test.
  if (db_staff_count < HUMAN_SEATS) return false;
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    if (m && m->seat_state == SEAT_ACTIVE && wants(m)) return true;
  }
  return false;
}
}  // namespace

bool nation_hears(const NATION* nation) {
  if (!nation) return false;
  const int32_t id = nation->id;
  return any_seat([id](const STAFF* m) {
    const CLUB* own = club_at(m->club);
    const CLUB* team = national_team_of(m);
    return (own && own->nation == id) || (team && team->nation == id);
  });
}

bool anyone_hears() {
  return any_seat([](const STAFF*) { return true; });
}

bool market_holds(const STAFF* person) {
  if (!transfer_manager || !person) return false;
  // A place on the free-transfer list settles it before the offer counts are read; a person with
  // no transfer record is not held.
  if (transfer_manager->is_free_transfer_staff(person)) return true;
  const STAFF_TRANSFER_INFO* info = transfer_manager->staff_info(person->id);
  return info && (info->offers > 0 || info->exchange_offers > 0);
}

const CLUB* club_param(const NEWS_ITEM& item, int at) { return club_at(item.get_param(static_cast<int8_t>(at))); }
const NATION* nation_param(const NEWS_ITEM& item, int at) { return nation_at(item.get_param(static_cast<int8_t>(at))); }

KEYED_PERSON read_person(const NEWS_ITEM& item, int id_at, int names_at) {
  KEYED_PERSON p;
  p.id = item.get_param(static_cast<int8_t>(id_at));
  int32_t names[3];
  // The names come from the item itself, so the text prints those it was written with; still
  // records whether the person at that index matches them.
  press_get_names(item, names_at, names);
  p.full = press_name_of(names, p.id, 1);
  p.short_name = press_name_of(names, p.id, 5);
  p.still = press_still_named(p.id, names);
  return p;
}

void link_person(COMP_TEXT* text, const KEYED_PERSON& p, const std::string& words, int32_t kind) {
  if (p.still) press_link_words(text, words.c_str(), kind, p.id);
}

TEXT_NAME long_name(const CLUB* club) { return transfer_news::long_club_name(club); }

void link_long(COMP_TEXT* text, const CLUB* club) {
  if (club) press_link_words(text, long_name(club).text, LINK_CLUB, club->id);
}
void link_short(COMP_TEXT* text, const CLUB* club) {
  if (club) press_link_words(text, club_text_name(club).text, LINK_CLUB, club->id);
}

TEXT_NAME nation_long_name(const NATION* nation) {
  TEXT_NAME n;
  if (nation) {
    copy_field(n.text, sizeof n.text, nation->name);
    n.cls = nation->name_class;
  }
  return n;
}
TEXT_NAME nation_short_name(const NATION* nation) {
  TEXT_NAME n;
  if (nation) {
    copy_field(n.text, sizeof n.text, nation->short_name);
    n.cls = nation->short_name_class;
  }
  return n;
}
void link_nation(COMP_TEXT* text, const NATION* nation, const TEXT_NAME& name) {
  // The link carries the national team's club id under LINK_CLUB, so a nation without a team gets
  // no link.
  if (const CLUB* team = nation_national_team(nation)) press_link_words(text, name.text, LINK_CLUB, team->id);
}

std::vector<const CLUB*> interested_human_clubs(const STAFF* person) {
  std::vector<const CLUB*> out;
  if (!transfer_manager || !person) return out;
  LLIST list{};
  list.init();
  transfer_manager->get_shortlist_manager()->get_interested_clubs(person, &list, 1, 1, 1);
  // The list is filled first and has to be rewound before the walk. Each node is read as int32
  // values, the second being the club index.
  list.rewind();
  while (const auto* pair = static_cast<const int32_t*>(list.next()))
    if (const CLUB* c = club_at(pair[1]); c && club_has_human_manager(c)) out.push_back(c);
  list.clear();
  return out;
}

std::vector<const CLUB*> news_clubs(const STAFF* person, int flags) {
  std::vector<const CLUB*> out;
  if (transfer_manager && person) transfer_manager->find_interested_clubs(person, flags, 30, &out);
  return out;
}

void deliver_once(NEWS_ITEM* item, std::vector<const CLUB*> clubs) {
  std::vector<const CLUB*> once;
  // Keeps the first appearance of each club, in order, and drops nulls.
  for (const CLUB* c : clubs)
    if (c && std::find(once.begin(), once.end(), c) == once.end()) once.push_back(c);
  transfer_news::deliver(item, once);
}

int32_t length_days(int32_t start_day, int32_t start_year, int32_t end_day, int32_t end_year) {
  // An item's dates come from a saved file: counted in 64 bits and held to the 32-bit range.
  const int64_t days = (int64_t{end_year} - start_year) * 365 + end_day - int64_t{start_day};
  return static_cast<int32_t>(std::clamp<int64_t>(days, INT32_MIN, INT32_MAX));
}
// A contract of 1,094 days is 2.997 years and so counts as 3.
int years_of(int32_t days) { return static_cast<int>(std::lround(days / 365.0)); }
int64_t contract_value(int32_t fee, int32_t wage, int32_t days) {
  // For a fee of 500,000 and a wage of 10,000 over 1,095 days, 156 whole weeks give 2,060,000,
  // which is printed as 2,000,000. The 64-bit product keeps long contracts from overflowing.
  int64_t v = int64_t{fee} + int64_t{days / 7} * wage;
  if (v > 2999999)
    v = v / 1000000 * 1000000;
  else if (v > 1000000)
    v = v / 500000 * 500000;
  return v;
}

std::string joined(const std::string& first, const std::string& second) {
  if (second.empty()) return first;
  return transfer_news::fill_words("<%s - Reason 1> and <%s - Reason 2>", {{first}, {second}});
}

}  // namespace conduct_news
