// The name search and its text test.
#include "search/search_eng.h"

#include <algorithm>
#include <cstring>

#include "database/club.h"
#include "database/comp_record.h"
#include "database/continent.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

// Finds a typed text inside the names of database records and gathers the clubs or people that
// match. The text_in_ functions copy a record's name fields into terminated buffers, or build a
// person's names, and pass them to text_contains(), which compares at successive positions.
// SEARCH_ENG walks the database with these tests and keeps plain pointers to the matching records
// in one array. A new search overwrites the results of the last, and the records stay the
// database's own.
constexpr const char* kSource = "search_eng";

// Whether the word (its length given) equals the string's characters at some position.
bool occurs(const char* string, std::size_t string_length, const char* word, std::size_t length) {
  // This test comes first so that the loop has at least one position. For "man" in "Oldman",
  // lengths 3 and 6, positions 0 to 3 are tried and the last one matches.
  if (length > string_length) return false;
  if (length == 0) return true;
  const int n = static_cast<int>(length);
  for (std::size_t at = 0; at + length <= string_length; ++at)
    if (compare_text(string + at, word, 0, n) == 0) return true;
  return false;
}

// A name field of a record: its text up to the field's end, terminated or not.
template <std::size_t N>
bool in_field(const char (&field)[N], const char* text) {
  char copy[N + 1];
  std::memcpy(copy, field, N);
  copy[N] = 0;
  return text_contains(copy, text, 0);
}

}  // namespace

bool text_contains(const char* string, const char* pattern, int word_flag) {
  if (!string || !pattern) {
    report_failure(kSource, __LINE__);
    return false;
  }
  // A copy of the typed text, bounded: the words are split off in it, never in the caller's.
  char copy[TYPED_TEXT_MOST + 1];
  // A pattern of 60 characters is cut to its first 50 and can match on those alone.
  const std::size_t length = strnlen(pattern, TYPED_TEXT_MOST);
  std::memcpy(copy, pattern, length);
  copy[length] = 0;
  const std::size_t string_length = std::strlen(string);
  if (!word_flag) return occurs(string, string_length, copy, length);
  // Words are passed on by start and length. For "ab cd" the first has length 2 and the next
  // starts at index 3. An empty pattern ends the loop at once, so with the word flag it is not
  // found, unlike without it.
  for (char* word = copy; *word;) {
    char* end = std::strchr(word, ' ');
    const std::size_t n = end ? static_cast<std::size_t>(end - word) : std::strlen(word);
    // Two spaces in a row give a word of length 0, which occurs() would find in any string; the
    // test on n skips it.
    if (n > 0 && occurs(string, string_length, word, n)) return true;
    if (!end) break;
    word = end + 1;
  }
  return false;
}

bool text_in_club(const CLUB* club, const char* text) {
  return club && text && (in_field(club->long_name, text) || in_field(club->short_name, text));
}

bool text_in_competition(const COMP_RECORD* competition, const char* text) {
  return competition && text &&
         (in_field(competition->name, text) || in_field(competition->short_name, text) ||
          in_field(competition->abbreviation, text));
}

bool text_in_nation(const NATION* nation, const char* text) {
  return nation && text &&
         (in_field(nation->name, text) || in_field(nation->short_name, text) ||
          in_field(nation->abbreviation, text) || in_field(nation->nationality, text));
}

bool text_in_continent(const CONTINENT* continent, const char* text) {
  return continent && text &&
         (in_field(continent->name, text) || in_field(continent->abbreviation, text) ||
          in_field(continent->adjective, text) || in_field(continent->long_name, text) ||
          in_field(continent->second_name, text));
}

bool text_in_person_name(const STAFF* person, const char* text) {
  if (!person || !text) return false;
  for (int style = 1; style <= 7; ++style) {
    // The buffer is made anew for each style, so no text of an earlier style is left in it.
    char name[PERSON_NAME_CAPACITY] = "";
    if (staff_name(person, name, sizeof name, style) && text_contains(name, text, 0)) return true;
  }
  return false;
}

SEARCH_ENG::SEARCH_ENG() {
  capacity_ = std::max(db_staff_count, 0);
  // The nothrow form gives null instead of throwing, and capacity_ then drops to 0. The size is
  // fixed here from the present number of people; later searches stop at capacity_ even if the
  // database has grown.
  results_.reset(new (std::nothrow) void*[static_cast<std::size_t>(capacity_) + 1]);
  if (!results_) {
    report_failure(kSource, __LINE__);
    capacity_ = 0;
  }
}

SEARCH_ENG::~SEARCH_ENG() = default;

// The array holds untyped pointers, so this is right only after find_clubs(), and person() only
// after find_people(). An index outside the results gives null.
CLUB* SEARCH_ENG::club(int32_t i) const {
  return i >= 0 && i < count_ ? static_cast<CLUB*>(results_[static_cast<std::size_t>(i)]) : nullptr;
}

STAFF* SEARCH_ENG::person(int32_t i) const {
  return i >= 0 && i < count_ ? static_cast<STAFF*>(results_[static_cast<std::size_t>(i)]) : nullptr;
}

void SEARCH_ENG::find_clubs(const char* text, int national) {
  // Cleared before the checks, so a call that fails leaves an empty result and not the previous
  // one.
  count_ = 0;
  if (!db_clubs || !results_ || !text) {
    report_failure(kSource, __LINE__);
    return;
  }
  // The clubs and every nation's first national team: the second teams come last.
  const int32_t walked = db_club_count - std::max(db_nation_count, 0);
  const bool all = !*text;
  for (int32_t i = 0; i < walked && count_ < capacity_; ++i) {
    CLUB* c = &db_clubs[i];
    const NATION* n = nation_of(c);
    const CONTINENT* continent = continent_of(n);
    // Both sides are turned into 0 or 1, so any non-zero national counts as yes. A club whose
    // nation leads to no continent is left out even when the text is empty.
    if ((is_national_team(c) ? 1 : 0) != (national ? 1 : 0) || !continent) continue;
    if (all || text_in_club(c, text) || text_in_competition(division_of(c), text) || text_in_nation(n, text) ||
        text_in_continent(continent, text))
      results_[static_cast<std::size_t>(count_++)] = c;
  }
  // The stable sort keeps clubs with equal short names in database order.
  std::stable_sort(results_.get(), results_.get() + count_, [](const void* a, const void* b) {
    return compare_text(static_cast<const CLUB*>(a)->short_name, static_cast<const CLUB*>(b)->short_name, 1, 0) < 0;
  });
}

void SEARCH_ENG::find_people(const char* text, int staff) {
  count_ = 0;
  if (!db_staff || !results_ || !text) {
    report_failure(kSource, __LINE__);
    return;
  }
  const uint8_t kind = staff ? PERSON_NON_PLAYER : PERSON_PLAYER;
  const bool all = !*text;
  // The seats are no people of the world.
  const int32_t people = std::min(db_staff_count - HUMAN_SEATS, capacity_);
  for (int32_t i = 0; i < people; ++i) {
    STAFF* p = &db_staff[i];
    // Someone recorded as both player and staff is taken by either search.
    if (p->person_type != PERSON_BOTH && p->person_type != kind) continue;
    bool found = all || text_in_person_name(p, text);
    // The tests run from the person's own names to his nationalities and then his club, and stop
    // at the first match, so the later lookups are made only for people not yet found.
    for (const int32_t nation : {p->nationality, p->second_nationality}) {
      if (found) break;
      const NATION* n = nation_at(nation);
      found = text_in_nation(n, text) || text_in_continent(continent_of(n), text);
    }
    if (!found) {
      const CLUB* c = club_of(p);
      const NATION* n = nation_of(c);
      found = text_in_club(c, text) || text_in_competition(division_of(c), text) || text_in_nation(n, text) ||
              text_in_continent(continent_of(n), text);
    }
    if (found) results_[static_cast<std::size_t>(count_++)] = p;
  }
}
