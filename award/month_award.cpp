/*
 * Keeps one winner for each month of a season. The constructor lays out the months, decide_month
 * hands the best-rated person to set_winner, and set_winner fills the matching month, raises the
 * winner's reputation, sends the news and adds to the staff records. news_text later rebuilds the
 * wording from the item's numbered parameters, so announce and news_text must agree on what each
 * number holds. new_season clears the winners and moves the months on by a year.
 */
#include "award/month_award.h"

#include <algorithm>
#include <cstdlib>

#include "award/month_ratings.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "news/news.h"
#include "news/news_item.h"
#include "news/press_names.h"
#include "people/player_description.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"
#include "tactics/formation.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kMonthSource = "month_award";

// A person and club of -1 mean that the month has no winner.
MONTH_DATA empty_month(int month, int year) { return {-1, -1, static_cast<uint8_t>(month), static_cast<int16_t>(year)}; }

// ldb-templates
constexpr const char* kMonthHeadlines[6] = {
    "<%s - Player name> takes award",
    "<%s - Player name> named as {}<%s - Award name(e.g.Scottish Player of Month)>{}",
    "Award for <%s - Player name>",
    "<%s - Player name> scoops prize",
    "<%s - Player name> wins {}<%s - Month Name(e.g.February)>{} award",
    "{}<%s - Award name(e.g.Scottish Player of Month)>{} award decided",
};
// ldb-templates
constexpr const char* kMonthBodies[4] = {
    "<%s - Player Name>{} has won the {}<%s - Award name(e.g.Scottish First Division Player of the Month)>{} award for "
    "the month of {}<%s - Month Name(e.g.February)>{}.",
    "{}<%s - Club Name(e.g.Falkirk)>{s} <%s - Player Name>{} has won the {}<%s - Award name(e.g.Scottish First "
    "Division Player of the Month)>{} award for {}<%s - Month Name(e.g.February)>{}.",
    "{}<%s - Club Name(e.g.Falkirk)>{s} {}<%s - position name eg midfielder>{} <%s - Player Name> is the winner of "
    "{}<%s - Month Name(e.g.February)>{s} {}<%s - Award name(e.g.Scottish First Division Player of the Month)>{} "
    "award.",
    "The winner of {}<%s - Month Name(e.g.February)>{s} {}<%s - Award name(e.g.Scottish First Division Player of the "
    "Month)>{} award is {}<%s - Club Name(e.g.Falkirk)>{s} {}<%s - position name eg midfielder>{} <%s - Player "
    "Name>.",
};
}  // namespace

MONTH_AWARD::MONTH_AWARD(int32_t slot, int32_t position, int32_t record, int16_t home, int16_t world, int32_t comp,
                         int first_month, int first_year, int last_month, int last_year, int32_t player)
    : AWARD(AWARD_MONTH, slot, position, record, home, world, comp, player) {
  for (MONTH_DATA& m : months_) m = empty_month(0, 0);
  int month = first_month, year = first_year;
  // Both ends are included and months run from 0 to 11. Month 8 of 2001 to month 3 of 2002 gives
  // eight entries: 8 to 11, then 0 to 3. Months beyond MONTH_AWARD_SLOTS are dropped.
  while (count_ < MONTH_AWARD_SLOTS && (year < last_year || (year == last_year && month <= last_month))) {
    months_[count_++] = empty_month(month, year);
    if (++month == 12) {
      month = 0;
      ++year;
    }
  }
}

// Writes the whole array, unused slots included, and then the count; load_from_disk reads in the
// same order.
void MONTH_AWARD::save_to_disk(std::vector<uint8_t>& out) const {
  for (const MONTH_DATA& m : months_) put_value(out, m);
  put_value(out, count_);
}

bool MONTH_AWARD::load_from_disk(AWARD_READER& in) {
  // Read into a local array first, so a failed read leaves the award's own months untouched.
  MONTH_DATA months[MONTH_AWARD_SLOTS];
  for (MONTH_DATA& m : months) {
    if (!in.value(m)) return in.fail(kMonthSource, 110, "MONTH_AWARD::load_from_disk() : cannot read months");
    // A winner the world lacks leaves the month without one.
    if ((m.person != -1 && !award_person_ok(m.person)) || !award_club_ok(m.club)) m.person = m.club = -1;
  }
  uint8_t count = 0;
  // A larger count would send the loops over months_ past its end.
  if (!in.value(count) || count > MONTH_AWARD_SLOTS)
    return in.fail(kMonthSource, 117, "MONTH_DATA::load_from_disk() : cannot read no of months");
  std::copy(std::begin(months), std::end(months), months_);
  count_ = count;
  return true;
}

void MONTH_AWARD::decide_month(MONTH_RATINGS& ratings, int age_limit) {
  const MONTH_RATING_ENTRY* e = ratings.find_winner(comp, age_limit);
  // No winner found leaves the month as it was and sends no news.
  if (!e) return;
  const STAFF* person = staff_at(e->person);
  set_winner(person, club_of(person), ratings.month(), ratings.year());
}

void MONTH_AWARD::set_winner(const STAFF* person, const CLUB* club, int month, int year) {
  for (int i = 0; i < count_; ++i) {
    MONTH_DATA& m = months_[i];
    // Both month and year must match. If no entry does, the call has no effect.
    if (m.month != month || m.year != year) continue;
    m.person = person ? person->id : -1;
    m.club = club ? club->id : -1;
    // A null person clears the month's winner and ends here, without reputation, news or records.
    if (!person) return;
    raise_winner_reputation(person, club, home_value, world_value, player_award);
    // Comes after the entry is filled, because announce reads the winner back from months_[i].
    announce(i);
    if (staff_records) staff_records->add_month_award(person, club, award_record, static_cast<int16_t>(month), 0, 0);
    return;
  }
}

void MONTH_AWARD::new_season(int year) {
  // Makes repeated calls for the same year harmless: once the first month stands in that year,
  // nothing moves and no winner is lost.
  if (count_ == 0 || months_[0].year == year) return;
  for (int i = 0; i < count_; ++i) {
    // Every entry moves by one year, so a season across two years keeps its shape: 2001 and 2002
    // become 2002 and 2003.
    ++months_[i].year;
    months_[i].person = months_[i].club = -1;
  }
}

void MONTH_AWARD::announce(int i) const {
  const MONTH_DATA& m = months_[i];
  const STAFF* person = staff_at(m.person);
  if (!person || !news) return;
  const PLAYER* p = player_data_of(person);
  const CLUB* club = club_at(m.club);
  NEWS_ITEM item(NEWS_AWARD, 0);
  item.set_param(0, slot);
  item.set_param(1, position);
  item.set_param(2, person->id);
  // The names take parameters 3 to 5, which is why the club follows at 6.
  award_put_names(item, 3, person);
  item.set_param(6, m.club);
  item.set_param(7, m.month);
  item.set_param(8, m.year);
  // Tells news_text that the item carries a variant; without the marker it keeps to one body.
  item.set_param(9, AWARD_NEWS_MARKER);
  const int32_t variant = get_random(3);
  item.set_param(10, variant);
  // 1 marks a winner without player data, for whom parameters 12 and 13 are not set.
  item.set_param(11, p ? 0 : 1);
  if (p) {
    item.set_param(12, get_player_position_code(p));
    item.set_param(13, static_cast<int32_t>(player_style_flags(person, club)));
  }
  item.set_param(14, person->club_job == JOB_PLAYER_MANAGER ? 1 : 0);
  // An award with a competition is reported to that division, otherwise to the nation of its
  // record. With neither, the code still goes on to the clubs below.
  if (const COMP_RECORD* division = comp_record()) {
    news->add_for_division(&item, division);
  } else if (const NATION* nation = record() ? nation_at(record()->nation) : nullptr) {
    news->add_for_nation(&item, nation);
  }
  if (!p || !transfer_manager) return;
  // Clubs elsewhere that could want him hear of it too.
  CLUB* clubs[30];
  // The limit passed must not exceed the size of clubs.
  const int n = transfer_manager->find_interested_clubs(person, 72, clubs, 30);
  for (int k = 0; k < n; ++k)
    if (clubs[k] && clubs[k]->division != comp) news->add_for_club(&item, clubs[k]);
}

// Part 0 gives the headline and any other part the body. Returns 0 when the item or text is null.
int MONTH_AWARD::news_text(const NEWS_ITEM* item, COMP_TEXT* text, int part) const {
  if (!item || !text) return 0;
  const STAFF_COMP* r = record();
  const int32_t person = item->get_param(2);
  int32_t names[3];
  award_get_names(item, 3, names);
  const CLUB* club = club_at(item->get_param(6));
  const int month = item->get_param(7);
  const bool varied = item->get_param(9) == AWARD_NEWS_MARKER;
  const int32_t variant = item->get_param(10);
  AWARD_WORDS w;
  w.persons[0] = press_name_of(names, person, part == 0 ? 5 : 1);
  if (r) {
    w.award = part == 0 ? r->short_name : r->name;
    w.award_class = part == 0 ? r->short_name_class : r->name_class;
  }
  // A month outside 0 to 11 is not looked up, and the month's word keeps its default.
  if (month >= 0 && month < 12) w.month = get_month_name(month);
  if (club) {
    w.club = club->short_name;
    w.club_class = club->short_name_class;
  }
  char position[DESCRIPTION_BUFFER_MIN * 2] = "";
  // A player-manager is called by that role instead of his playing position.
  if (item->get_param(14)) {
    format_text(position, sizeof position, "player-boss");
  } else {
    w.position_class = player_position_description(item->get_param(12), position, sizeof position);
  }
  w.position = position;
  std::string out;
  if (part == 0) {
    // The headline depends only on stored values, so an item reads the same each time. Person 1234
    // with variant 2 gives 1234 / 3 = 411, and 411 % 6 = 3, the fourth headline. A negative
    // variant counts as 0, which keeps the divisor at 1 or more.
    const int32_t divisor = (variant < 0 ? 0 : variant) + 1;
    out = award_text(kMonthHeadlines[std::abs(person / divisor) % 6], w);
  } else if (!club) {
    // The only body that does not name a club.
    out = award_text(kMonthBodies[0], w);
  } else if (item->get_param(11) || variant == 0 || !varied) {
    // Names no playing position, so it also serves winners without player data.
    out = award_text(kMonthBodies[1], w);
  } else {
    out = award_text(kMonthBodies[variant == 1 ? 2 : 3], w);
  }
  text->set_text(out.c_str());
  // Must use the same name form as the text above, 5 in the headline and 1 in the body.
  award_link_person(text, press_name_of(names, person, part == 0 ? 5 : 1), press_still_named(person, names));
  award_link_club(text, club);
  link_names(text);
  return 1;
}
