// Names of people and officials in the name styles.
#include "database/person_names.h"

#include <cstdio>

#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {

// Builds the display text of a person's or an official's name in a numbered style, in a buffer the
// caller owns. The entry points check buffer and style, gather the first, second and common name
// texts from records or table indexes, and hand them to write_style, which holds the layouts. A
// nickname from the linked-in look-up takes the common name's place before that step. The look-up
// is shared state and has to be set before a nickname can appear.
bool empty(const char* s) { return !s || !*s; }

const char* text_of(const NAME_RECORD* n) { return n ? n->text : nullptr; }

// The two differences between staff_name and compose_staff_name.
enum class Rules { staff, compose };

// Each text may be null or empty; with no usable part the result is the empty text. The rules
// argument changes styles 6 and 7 only.
void write_style(const char* f, const char* s, const char* c, char* out, int capacity, int style, Rules rules) {
  const auto n = static_cast<std::size_t>(capacity);
  out[0] = 0;
  const bool has_f = !empty(f), has_s = !empty(s), has_c = !empty(c);
  // Falls back to one name: the second, else the first, else nothing, as out is already empty.
  auto single = [&]() {
    if (has_s)
      std::snprintf(out, n, "%s", s);
    else if (has_f)
      std::snprintf(out, n, "%s", f);
  };
  switch (style) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
      if (has_c) {
        std::snprintf(out, n, "%s", c);
      } else if (has_f && has_s && style != 5) {
        // With first name "Ab" and second name "Cde", styles 1 to 4 give "Ab Cde", "A.Cde", "Cde,
        // Ab" and "Cde, A".
        if (style == 1) std::snprintf(out, n, "%s %s", f, s);
        if (style == 2) std::snprintf(out, n, "%c.%s", f[0], s);
        if (style == 3) std::snprintf(out, n, "%s, %s", s, f);
        if (style == 4) std::snprintf(out, n, "%s, %c", s, f[0]);
      } else {
        // Style 5 lands here even with both names present, so without a common name it gives the
        // second name alone.
        single();
      }
      break;
    // A common name yields one letter, not two. For "Ab" and "Cde" the staff rules give "AC" and
    // the compose rules "A C".
    case 6:
      if (has_c)
        std::snprintf(out, n, "%c", c[0]);
      else if (has_f && has_s)
        std::snprintf(out, n, rules == Rules::staff ? "%c%c" : "%c %c", f[0], s[0]);
      else if (has_s)
        std::snprintf(out, n, "%c", s[0]);
      else if (has_f)
        std::snprintf(out, n, "%c", f[0]);
      break;
    // The one style where a full pair beats the common name. With the first name missing, the
    // staff rules take the second name before the common one; the compose rules take the common
    // name first.
    case 7:
      if (has_f && has_s)
        std::snprintf(out, n, "%s %s", f, s);
      else if (rules == Rules::staff && has_s)
        std::snprintf(out, n, "%s", s);
      else if (has_c)
        std::snprintf(out, n, "%s", c);
      else
        single();
      break;
    default:
      break;
  }
}

bool usable_buffer(const char* buffer, int16_t capacity) { return buffer && capacity >= PERSON_NAME_CAPACITY; }

NICKNAME_LOOKUP g_nicknames;

bool nicknames_running() { return g_nicknames.running && g_nicknames.running(); }

// The nickname that takes the common name's place, when the viewing manager has one.
const char* nickname_for(const STAFF* person) {
  if (!nicknames_running()) return nullptr;
  return g_nicknames.nickname ? g_nicknames.nickname(person) : nullptr;
}

}  // namespace

void set_nickname_lookup(const NICKNAME_LOOKUP& lookup) { g_nicknames = lookup; }

int staff_name(const STAFF* person, char* buffer, int16_t capacity, int style) {
  if (!person || !usable_buffer(buffer, capacity)) {
    report_failure("Database", __LINE__);
    return 0;
  }
  // 257 is taken as style 1, while 256 becomes 0 and is refused.
  const int s = static_cast<uint8_t>(style);
  if (s < 1 || s > 7) {
    buffer[0] = 0;
    report_failure("Database", __LINE__);
    return 0;
  }
  // Null falls through to the record's own common name; an empty nickname does not, and
  // write_style then uses the first and second names.
  const char* common = nickname_for(person);
  if (!common) common = text_of(common_name_of(person));
  write_style(text_of(first_name_of(person)), text_of(second_name_of(person)), common, buffer, capacity, s,
              Rules::staff);
  return 1;
}

int compose_staff_name(const char* first, const char* second, const char* common, char* buffer, int16_t capacity,
                       int style) {
  if (!usable_buffer(buffer, capacity)) {
    report_failure("Database", __LINE__);
    return 0;
  }
  const int s = static_cast<uint8_t>(style);
  if (s < 1 || s > 7) {
    buffer[0] = 0;
    report_failure("Database", __LINE__);
    return 0;
  }
  write_style(first, second, common, buffer, capacity, s, Rules::compose);
  return 1;
}

int staff_name_from_indexes(int32_t first, int32_t second, int32_t common, char* buffer, int16_t capacity,
                            int style, int32_t person) {
  if (!usable_buffer(buffer, capacity)) {
    report_failure("Database", __LINE__);
    return 0;
  }
  // Each look-up is checked against its table: an index beyond it names nothing.
  const char* common_text = text_of(common_name_at(common));
  const STAFF* who = person >= 0 ? staff_at(person) : nullptr;
  // The person index alone is not enough: names that differ from those in his record are shown as
  // given, without his nickname.
  if (who && nicknames_running() && staff_matches_names(who, first, second, common, nullptr))
    if (const char* nick = nickname_for(who)) common_text = nick;
  return compose_staff_name(text_of(first_name_at(first)), text_of(second_name_at(second)), common_text, buffer,
                            capacity, style);
}

int staff_matches_names(const STAFF* person, int32_t first, int32_t second, int32_t common,
                        const DATE* birth_date) {
  if (!person) {
    report_failure("Database", __LINE__);
    return 0;
  }
  if (!player_data_of(person) && !non_player_data_of(person)) return 0;
  // A link is the record's index; a link to no record matches anything.
  if (first_name_of(person) && person->first_name != first) return 0;
  if (second_name_of(person) && person->second_name != second) return 0;
  if (common_name_of(person) && person->common_name != common) return 0;
  if (birth_date && (birth_date->day != person->birth_date.day || birth_date->year != person->birth_date.year))
    return 0;
  return 1;
}

int official_name(const OFFICIAL* official, char* buffer, int16_t capacity, int style) {
  if (!official || !usable_buffer(buffer, capacity)) {
    report_failure("Database", __LINE__);
    return 0;
  }
  const char* f = text_of(first_name_at(official->first_name));
  const char* s = text_of(second_name_at(official->second_name));
  const auto n = static_cast<std::size_t>(capacity);
  buffer[0] = 0;
  // Testing SPAIN for 0 or more keeps a negative index from matching an official whose nation link
  // is negative too.
  if (idx::SPAIN >= 0 && official->nation == idx::SPAIN) {
    if (!empty(s))
      std::snprintf(buffer, n, "%s", s);
    else if (!empty(f))
      std::snprintf(buffer, n, "%s", f);
    // Reached before the style is checked, so a style outside 1 to 6 still succeeds here.
    return 1;
  }
  const int st = static_cast<uint8_t>(style);
  if (st < 1 || st > 6) {
    report_failure("Database", __LINE__);
    return 0;
  }
  if (st == 6) {
    if (!empty(f) && !empty(s))
      std::snprintf(buffer, n, "%c %c", f[0], s[0]);
    else if (!empty(s))
      std::snprintf(buffer, n, "%c", s[0]);
    else if (!empty(f))
      std::snprintf(buffer, n, "%c", f[0]);
    return 1;
  }
  // Officials have no common name; styles 1 to 5 are those of the people.
  write_style(f, s, nullptr, buffer, capacity, st, Rules::compose);
  return 1;
}
