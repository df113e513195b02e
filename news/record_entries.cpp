/*
 * Fills small record entries from a played fixture or a person, decides whether a new match beats
 * a held one, and carries entries in and out of news parameters. An entry is filled, compared or
 * copied, packed into a news item and later unpacked for a text. Packing and unpacking agree on
 * nothing but the order of the fields, so the two sides must change together. No state is kept
 * here: the running index belongs to the caller and moves one step per parameter. A missing
 * argument to a filler, packer or unpacker is reported and answered with 0 before anything is
 * written.
 */
#include "news/record_entries.h"

#include <cstring>

#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/person_names.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
constexpr const char* kSource = "records";

// Clamps before narrowing, since a plain cast would wrap: 128 would turn into -128. Anything below
// zero becomes -1, anything above 127 becomes 127.
int8_t as_param_index(int index) { return static_cast<int8_t>(index < 0 ? -1 : index > 127 ? 127 : index); }

// The index moves on even when the clamp changed the position used, so the caller's count of
// parameters stays right.
void put(NEWS_ITEM* item, int* index, int32_t value) { item->set_param(as_param_index((*index)++), value); }
int32_t take(const NEWS_ITEM* item, int* index) { return item->get_param(as_param_index((*index)++)); }

// Keeps the low sixteen bits of the year, as a parameter is a signed 32-bit number: a stored -1
// comes back as 65535.
DATE date_of(int32_t day, int32_t year) {
  DATE d;
  d.set(day, year & 0xFFFF);
  return d;
}
}  // namespace

// A penalty count of 255 means no shootout, and level counts name no winner. With penalties 5-4
// the home club gets 1 and the away club 2. The club must be one of the two in the fixture,
// because it is compared with the winner alone.
int match_shootout_result(const FIXTURE* fixture, const CLUB* club) {
  if (!fixture || !club || fixture->home_penalties == 255 || fixture->away_penalties == 255 ||
      fixture->home_penalties == fixture->away_penalties)
    return 0;
  const int32_t winner = fixture->home_penalties > fixture->away_penalties ? fixture->home_id : fixture->away_id;
  return winner == club->id ? 1 : 2;
}

// Turns the fixture's home and away figures into for and against. The away side is assumed
// whenever the club is not the home one, so the caller must pass a club that played.
int make_match_record(const FIXTURE* fixture, const CLUB* club, RECORD_MATCH* out) {
  if (!fixture || !club || !out) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  out->date = fixture->date();
  out->competition = fixture->comp_id;
  out->stage = fixture->stage_code;
  out->round_code = fixture->round_code;
  out->venue = static_cast<int8_t>(get_fixture_venue_relation(club, fixture));
  out->club = club->id;
  out->stored_match = fixture->match_number;
  const bool home = club->id == fixture->home_id;
  out->opponent = home ? fixture->away_id : fixture->home_id;
  // The extra-time score replaces the normal one when it is present. A match that was 1-1 and
  // ended 2-1 after extra time is stored for the away club as 1 for, 2 against.
  const bool extra_time = (home ? fixture->home_goals_aet : fixture->away_goals_aet) != FIXTURE_NO_RESULT;
  const uint8_t h = extra_time ? fixture->home_goals_aet : fixture->home_goals;
  const uint8_t a = extra_time ? fixture->away_goals_aet : fixture->away_goals;
  out->goals_for = static_cast<int8_t>(home ? h : a);
  out->goals_against = static_cast<int8_t>(home ? a : h);
  return 1;
}

// A name index is kept only when its lookup finds a name; otherwise -1 is stored, so the entry
// never carries an index that leads to no text.
int make_value_record(const STAFF* person, RECORD_VALUE* out) {
  if (!person || !out) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  out->first_name = first_name_of(person) ? person->first_name : -1;
  out->second_name = second_name_of(person) ? person->second_name : -1;
  out->common_name = common_name_of(person) ? person->common_name : -1;
  out->person = person->id;
  out->birth_date = person->birth_date;
  return 1;
}

// Unlike the fillers, a null on either side is ignored without a report.
void copy_record_entry(RECORD_PERIOD* to, const RECORD_PERIOD* from) {
  if (to && from) std::memcpy(to, from, sizeof *to);
}

// The candidate must itself be a win; the margin decides, then goals scored. A 5-1 beats a held
// 4-0, both by four, because 5 is more than 4. An identical score returns false, so the older
// record stands.
bool is_bigger_win(const RECORD_MATCH& c, const RECORD_MATCH& h) {
  if (c.goals_for <= c.goals_against) return false;
  const int margin = c.goals_for - c.goals_against, held = h.goals_for - h.goals_against;
  return margin > held || (margin == held && c.goals_for > h.goals_for);
}

// The mirror of is_bigger_win, with goals conceded as the tie-break: a 1-5 replaces a held 0-4.
bool is_bigger_defeat(const RECORD_MATCH& c, const RECORD_MATCH& h) {
  if (c.goals_for >= c.goals_against) return false;
  const int margin = c.goals_against - c.goals_for, held = h.goals_against - h.goals_for;
  return margin > held || (margin == held && c.goals_against > h.goals_against);
}

// Requires at least one goal, so a 0-0 cannot win even against a holder with a negative total. A
// 4-2 does not replace a 3-3.
bool is_higher_scoring(const RECORD_MATCH& c, const RECORD_MATCH& h) {
  const int total = c.goals_for + c.goals_against;
  return total > 0 && total > h.goals_for + h.goals_against;
}

int8_t match_result_code(const RECORD_MATCH& m) {
  if (m.goals_for > m.goals_against) return RESULT_WIN;
  if (m.goals_for < m.goals_against) return RESULT_DEFEAT;
  return m.goals_for > 0 ? RESULT_SCORE_DRAW : RESULT_GOALLESS_DRAW;
}

// The buffer is emptied before the switch, so an unknown venue leaves an empty text as well as a
// report and 0.
int venue_letter(int venue, char* buffer, int size) {
  if (!buffer || size < 5) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  buffer[0] = 0;
  const std::size_t cap = static_cast<std::size_t>(size);
  switch (venue) {
    case VENUE_HOME: format_text(buffer, cap, "H<%s - COMMENT - home>", ""); return 1;
    case VENUE_AWAY: format_text(buffer, cap, "A<%s - COMMENT - away>", ""); return 1;
    case VENUE_NEUTRAL: format_text(buffer, cap, "N<%s - COMMENT - neutral>", ""); return 1;
    default:
      report_failure(kSource, __LINE__);
      return 0;
  }
}

// Zero or fewer days give an empty text and still count as success.
int duration_text(int n, char* buffer, int size, int approximate) {
  if (!buffer || size < 12) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  buffer[0] = 0;
  const std::size_t cap = static_cast<std::size_t>(size);
  if (n <= 0) return 1;
  // Exact wording divides by 7 and drops the rest, so 20 days are 2 weeks. From 43 days months are
  // rounded to the nearest 30: 44 gives (44 - 15) / 30 + 1 = 1, while 45 gives 2.
  if (!approximate) {
    if (n == 1) format_text(buffer, cap, "1 day");
    else if (n <= 13) format_text(buffer, cap, "<%d - number> days", n);
    else if (n <= 42) format_text(buffer, cap, "<%d - number> weeks", n / 7);
    else if (const int m = (n - 15) / 30 + 1; m == 1) format_text(buffer, cap, "1 month");
    else format_text(buffer, cap, "<%d - number> months", m);
    return 1;
  }
  // The tests run upwards and the first that fits wins, so their order matters: 21 days read as
  // about 3 weeks, 30 as about a month, 500 as about 18 months.
  if (n == 1) format_text(buffer, cap, "one day");
  else if (n <= 5) format_text(buffer, cap, "a few days");
  else if (n <= 8) format_text(buffer, cap, "about a week");
  else if (n <= 13) format_text(buffer, cap, "about ten days");
  else if (n <= 27) format_text(buffer, cap, "about <%d - number> weeks", n / 7);
  else if (n <= 39) format_text(buffer, cap, "about a month");
  else if (n <= 364) format_text(buffer, cap, "about <%d - number> months", n / 30 + 1);
  else if (n <= 449) format_text(buffer, cap, "about a year");
  else if (n <= 629) format_text(buffer, cap, "about 18 months");
  else if (n <= 909) format_text(buffer, cap, "about 2 years");
  else format_text(buffer, cap, "about <%d - number> years", n / 365);
  return 1;
}

// Writes PACKED_MATCH_PARAMS values, the date as two of them. unpack_match_record must read in
// exactly this order.
int pack_match_record(const RECORD_MATCH* e, NEWS_ITEM* item, int* index) {
  if (!e || !item || !index) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  put(item, index, e->date.get_day_of_year());
  put(item, index, e->date.get_year());
  put(item, index, e->competition);
  put(item, index, e->stage);
  put(item, index, e->round_code);
  put(item, index, e->venue);
  put(item, index, e->club);
  put(item, index, e->opponent);
  put(item, index, e->goals_for);
  put(item, index, e->goals_against);
  put(item, index, e->stored_match);
  return 1;
}

int pack_value_record(const RECORD_VALUE* e, NEWS_ITEM* item, int* index) {
  if (!e || !item || !index) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  put(item, index, e->first_name);
  put(item, index, e->second_name);
  put(item, index, e->common_name);
  put(item, index, e->person);
  put(item, index, e->birth_date.get_day_of_year());
  put(item, index, e->birth_date.get_year());
  return 1;
}

int pack_period_record(const RECORD_PERIOD* e, NEWS_ITEM* item, int* index) {
  if (!e || !item || !index) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  put(item, index, e->count);
  put(item, index, e->from.get_day_of_year());
  put(item, index, e->from.get_year());
  put(item, index, e->to.get_day_of_year());
  put(item, index, e->to.get_year());
  return 1;
}

int unpack_match_record(const NEWS_ITEM* item, int* index, RECORD_MATCH* out) {
  if (!item || !index || !out) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Day and year are taken in separate statements because C++ does not fix the order in which
  // arguments are evaluated; two takes inside one call could swap them. The other unpackers do the
  // same.
  const int32_t day = take(item, index);
  const int32_t year = take(item, index);
  out->date = date_of(day, year);
  out->competition = take(item, index);
  out->stage = static_cast<int16_t>(take(item, index));
  out->round_code = static_cast<int16_t>(take(item, index));
  out->venue = static_cast<int8_t>(take(item, index));
  out->club = take(item, index);
  out->opponent = take(item, index);
  out->goals_for = static_cast<int8_t>(take(item, index));
  out->goals_against = static_cast<int8_t>(take(item, index));
  out->stored_match = take(item, index);
  return 1;
}

int unpack_value_record(const NEWS_ITEM* item, int* index, RECORD_VALUE* out) {
  if (!item || !index || !out) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  out->first_name = take(item, index);
  out->second_name = take(item, index);
  out->common_name = take(item, index);
  out->person = take(item, index);
  const int32_t day = take(item, index);
  const int32_t year = take(item, index);
  out->birth_date = date_of(day, year);
  return 1;
}

int unpack_period_record(const NEWS_ITEM* item, int* index, RECORD_PERIOD* out) {
  if (!item || !index || !out) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  out->count = take(item, index);
  const int32_t from_day = take(item, index);
  const int32_t from_year = take(item, index);
  out->from = date_of(from_day, from_year);
  const int32_t to_day = take(item, index);
  const int32_t to_year = take(item, index);
  out->to = date_of(to_day, to_year);
  return 1;
}

// Looks the person up afresh by index. When nobody is found, the name is empty or the stored
// details no longer match, the text simply stays without a link.
void link_record_person(COMP_TEXT* text, const char* name, const RECORD_VALUE& v) {
  const STAFF* who = staff_at(v.person);
  if (text && name && name[0] && who && staff_matches_names(who, v.first_name, v.second_name, v.common_name, &v.birth_date))
    text->add_link(name, LINK_PERSON, v.person);
}
