/*
 * Collects one month's match ratings, an entry per player, and picks the player of the month from
 * them. Matches enter through add_match, which hands each sheet entry that took part to
 * add_rating. find_winner sorts the list in place and walks it, and start_month empties it, so the
 * month's choice has to be made before start_month is called.
 */
#include "award/month_ratings.h"

#include <algorithm>

#include "comp/fixture.h"
#include "database/database.h"
#include "people/player_regen.h"
#include "match/match_record.h"

namespace {
constexpr const char* kMonthRatingsSource = "month_ratings";
}

bool award_person_ok(int32_t person) { return person >= 0 && person < db_staff_count; }

bool still_plays(const STAFF* person) {
  return person && player_data_of(person) && PLAYER_REGEN::retirement_state(person) != RETIREMENT_RETIRED;
}

bool sheet_entry_took_part(const TEAM_SHEET_ENTRY& e, int place) {
  if (!award_person_ok(e.person)) return false;
  return place < SHEET_STARTERS || e.minute_on != SHEET_NEVER_ON;
}

void MONTH_RATINGS::add_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  if (!fixture || !match) return;
  for (const TEAM_SHEET& sheet : match->sheets)
    for (int place = 0; place < SHEET_ENTRIES; ++place)
      if (sheet_entry_took_part(sheet.entries[place], place)) add_rating(sheet.entries[place]);
}

void MONTH_RATINGS::add_rating(const TEAM_SHEET_ENTRY& e) {
  const STAFF* person = staff_at(e.person);
  if (!person) return;
  // Later matches change only the sum and the count; division and age stay as they were at the
  // first match. Ratings of 7, 8 and 6 give ratings 21 and games 3, an average of 7.0.
  if (MONTH_RATING_ENTRY* m = list_.find(e.person)) {
    m->ratings = static_cast<int16_t>(m->ratings + e.rating);
    m->games = static_cast<int8_t>(m->games + 1);
    return;
  }
  const CLUB* club = club_of(person);
  MONTH_RATING_ENTRY m{};
  m.person = e.person;
  m.division = club ? club->division : -1;
  m.ratings = e.rating;
  m.games = 1;
  m.age = static_cast<int8_t>(person->age);
  list_.add(m);
}

void MONTH_RATINGS::start_month(int month, int year) {
  list_.clear();
  month_ = static_cast<uint8_t>(month);
  year_ = static_cast<int16_t>(year);
}

const MONTH_RATING_ENTRY* MONTH_RATINGS::find_winner(int32_t division, int age_limit) {
  // Three games or more first, then by average rating.
  std::vector<MONTH_RATING_ENTRY>& entries = list_.items();
  // A 7.0 average over three games ranks ahead of 9.0 over two. Equal players keep their earlier
  // order.
  std::stable_sort(entries.begin(), entries.end(), [](const MONTH_RATING_ENTRY& a, const MONTH_RATING_ENTRY& b) {
    const bool a_full = a.games >= 3, b_full = b.games >= 3;
    if (a_full != b_full) return a_full;
    const double x = a.games > 0 ? static_cast<double>(a.ratings) / a.games : 0.0;
    const double y = b.games > 0 ? static_cast<double>(b.ratings) / b.games : 0.0;
    return x > y;
  });
  list_.reindex();
  // One counter serves all four passes, so an older player is counted again in each. A single
  // older player with three games, sorted first, brings the count to 3 in the third pass, and a
  // younger one can win there.
  AGE_RULE age(age_limit);
  for (int least = 3; least >= 0; --least)
    for (const MONTH_RATING_ENTRY& e : entries) {
      if ((division >= 0 && e.division != division) || e.games < least) continue;
      // His age today: a player who has come of age during the month is past the limit.
      // A player who has left playing since wins no month.
      const STAFF* person = staff_at(e.person);
      if (!still_plays(person) || !age.accepts(person->age)) continue;
      if (division < 0) return &e;
      // He wins the division's award only while his club still plays in it.
      const CLUB* club = club_of(person);
      if (club && club->division == division) return &e;
    }
  return nullptr;
}

void MONTH_RATINGS::save_to_disk(std::vector<uint8_t>& out) const {
  list_.write(out);
  put_value(out, month_);
  put_value(out, year_);
}

bool MONTH_RATINGS::load_from_disk(AWARD_READER& in) {
  PERSON_ENTRIES<MONTH_RATING_ENTRY> list;
  // A person outside the table or an unknown division makes the list unreadable; -1 stands for no
  // club.
  const int read = list.read(in, [](const MONTH_RATING_ENTRY& e) {
    return award_person_ok(e.person) && (e.division == -1 || comp_at(e.division));
  });
  if (read == 1) return in.fail(kMonthRatingsSource, 86, "MONTH_RATINGS::load_from_disk() : cannot read number of players");
  if (read == 2) return in.fail(kMonthRatingsSource, 105, "MONTH_RATINGS::load_from_disk() : cannot read players");
  uint8_t month = 0;
  int16_t year = 0;
  // 255 is the month of ratings for which start_month has not yet run.
  if (!in.value(month) || (month > 11 && month != 255))
    return in.fail(kMonthRatingsSource, 113, "MONTH_RATINGS::load_from_disk() : cannot read current month");
  if (!in.value(year)) return in.fail(kMonthRatingsSource, 120, "MONTH_RATINGS::load_from_disk() : cannot read current year");
  // Members change only after everything has been read, so a failed load leaves the old ratings in
  // place.
  list_ = std::move(list);
  month_ = month;
  year_ = year;
  return true;
}
