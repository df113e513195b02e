// Player and staff attributes.
#include "database/attributes.h"

#include <algorithm>

#include "database/database.h"
#include "database/staff_contract.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {
// Goes with a number into each report_failure call here; the numbers differ, so a failure line
// tells which check fired.
constexpr const char* kSource = "Database";

// How a stored byte becomes the answer. raw and staff_raw return it as it stands, the latter from
// STAFF itself. curve weighs it with the full ability. goalkeeper_rule uses a tenth of the ability
// when goalkeeper is 20; keeping_rule uses a tenth when goalkeeper is below 15.
enum class Value : uint8_t { raw, curve, goalkeeper_rule, keeping_rule, staff_raw };

struct PlayerAttribute {
  const char* name;
  const char* short_name;
  int offset;      // in PLAYER, or in STAFF for staff_raw
  Value value;
};
// Index = code - 1.
const PlayerAttribute kPlayer[PLAYER_ATTRIBUTE_COUNT] = {
    {"Acceleration", "Acc", 27, Value::raw},
    {"Aggression", "Agg", 28, Value::raw},
    {"Agility", "Agi", 29, Value::raw},
    {"Anticipation", "Ant", 30, Value::curve},
    {"Balance<%s - COMMENT - physical attribute>", "Bal", 31, Value::raw},
    {"Bravery", "Bra", 32, Value::raw},
    {"Creativity", "Cre", 67, Value::goalkeeper_rule},
    {"Crossing", "Cro", 35, Value::goalkeeper_rule},
    {"Decisions", "Dec<%s - COMMENT - Decisions>", 36, Value::curve},
    {"Determination", "Det", 88, Value::staff_raw},
    {"Dribbling", "Dri", 38, Value::goalkeeper_rule},
    {"Finishing", "Fin<%s - COMMENT - finishing>", 39, Value::goalkeeper_rule},
    {"Flair", "Fla", 40, Value::raw},
    {"Handling", "Han", 42, Value::keeping_rule},
    {"Heading", "Hea", 43, Value::curve},
    {"Influence", "Inf", 47, Value::raw},
    {"Jumping", "Jum", 46, Value::raw},
    {"Long Shots", "Lon<%s - COMMENT - Long shots>", 49, Value::curve},
    {"Marking<%s - COMMENT - marking ability>", "Mar<%s - COMMENT - marking ability short name>", 50,
     Value::goalkeeper_rule},
    {"Off The Ball", "Off<%s - COMMENT - off the ball movement>", 51, Value::goalkeeper_rule},
    {"Pace", "Pac", 54, Value::raw},
    {"Passing", "Pas", 55, Value::curve},
    {"Positioning", "Pos", 57, Value::curve},
    {"Reflexes", "Ref<%s - COMMENT - reflexes>", 58, Value::keeping_rule},
    {"Set Pieces", "Set<%s - COMMENT - set pieces>", 41, Value::raw},
    {"Stamina", "Sta", 60, Value::raw},
    {"Strength", "Str", 61, Value::raw},
    {"Tackling", "Tac", 62, Value::curve},
    {"Teamwork", "Tea", 63, Value::raw},
    {"Technique", "Tec", 64, Value::raw},
    {"Work Rate", "Wor", 68, Value::raw},
};

struct StaffAttribute {
  const char* name;
  const char* short_name;
  int offset;      // in NON_PLAYER, or in STAFF for staff_raw
  Value value;
};
// Row order is the code, as in kPlayer: code 1 reads row 0. Determination reads the same STAFF
// byte, offset 88, in both tables.
const StaffAttribute kStaff[STAFF_ATTRIBUTE_COUNT] = {
    {"Adaptability", "Ada", 86, Value::staff_raw},
    {"Coaching Goalkeepers", "CGk", 17, Value::curve},
    {"Coaching Outfield Players", "Coa", 16, Value::curve},
    {"Determination", "Det", 88, Value::staff_raw},
    {"Judging Player Ability", "Jud", 23, Value::curve},
    {"Judging Player Potential", "JPt", 24, Value::curve},
    {"Level of Discipline", "Dis", 20, Value::raw},
    {"Man Management", "Man<%s - COMMENT - man management>", 25, Value::curve},
    {"Motivating", "Mot", 27, Value::curve},
    {"Physiotherapy", "Phy", 30, Value::curve},
    {"Tactical Knowledge", "Tct", 33, Value::curve},
    {"Working With Youngsters", "Yng", 34, Value::raw},
};

// The offset has to belong to the record passed: table rows marked staff_raw go with STAFF, the
// others with PLAYER or NON_PLAYER.
uint8_t byte_at(const void* record, int offset) { return static_cast<const uint8_t*>(record)[offset]; }

// The value of a player attribute; the failure lines of the look-up itself.
uint8_t player_value(const STAFF* person, int code) {
  if (!person || code < 1 || code > PLAYER_ATTRIBUTE_COUNT) {
    report_failure(kSource, 17715);
    return 0xFF;
  }
  const PlayerAttribute& a = kPlayer[code - 1];
  // Answered before the player data is fetched, so Determination needs no PLAYER record.
  if (a.value == Value::staff_raw) return byte_at(person, a.offset);
  const PLAYER* p = player_data_of(person);
  if (!p) {
    report_failure(kSource, 17722);
    return 0xFF;
  }
  const uint8_t stored = byte_at(p, a.offset);
  // Relative values are signed: a stored 0xF6 counts as -10 and lowers the rating.
  const int v = static_cast<int8_t>(stored);
  switch (a.value) {
    case Value::raw: return stored;
    case Value::curve: return player_rating_from_value(p, v);
    // With ability 150 and stored 10, an outfield player gets 18, while goalkeeper 20 works from
    // ability 15 and gets 9.
    case Value::goalkeeper_rule:
      return p->goalkeeper == 20 ? player_rating_from_value_tenth(p, v) : player_rating_from_value(p, v);
    case Value::keeping_rule:
      return p->goalkeeper >= 15 ? player_rating_from_value(p, v) : player_rating_from_value_tenth(p, v);
    case Value::staff_raw: break;
  }
  return stored;
}

// The table text is itself the template, which is why an argument goes along for the entries that
// carry a %s.
int attribute_name(const char* long_name, const char* short_name, char* buffer, int length, int short_form) {
  format_text(buffer, static_cast<std::size_t>(length), short_form ? short_name : long_name, "");
  return 1;
}
}  // namespace

uint8_t rating_curve(double a, int v) {
  const double b = (a + 2.0 * v) * 0.05 + 10;
  const double r = (b + 0.1 * b * b) / 3 + 0.5;
  if (r <= 1) return 1;
  if (r >= 20) return 20;
  return static_cast<uint8_t>(r);
}

// A null record counts as ability 0 and is not reported; v = 0 then gives 7.
uint8_t rating_from_value(const NON_PLAYER* record, int v) { return rating_curve(record ? record->current_ability : 0, v); }
uint8_t player_rating_from_value(const PLAYER* record, int v) {
  return rating_curve(record ? record->current_ability : 0, v);
}
// The tenth is taken in floating point, so ability 155 enters the curve as 15.5.
uint8_t player_rating_from_value_tenth(const PLAYER* record, int v) {
  return rating_curve(record ? record->current_ability * 0.1 : 0, v);
}

int player_attribute_name(int code, char* buffer, int length, int short_form) {
  // A length of 99 is refused and the buffer is left untouched.
  if (code < 1 || code > PLAYER_ATTRIBUTE_COUNT || !buffer || length < ATTRIBUTE_NAME_MIN) {
    report_failure(kSource, 17473);
    return 0;
  }
  return attribute_name(kPlayer[code - 1].name, kPlayer[code - 1].short_name, buffer, length, short_form);
}

int staff_attribute_name(int code, char* buffer, int length, int short_form) {
  if (code < 1 || code > STAFF_ATTRIBUTE_COUNT || !buffer || length < ATTRIBUTE_NAME_MIN) {
    report_failure(kSource, 17902);
    return 0;
  }
  return attribute_name(kStaff[code - 1].name, kStaff[code - 1].short_name, buffer, length, short_form);
}

// Checks the arguments itself, so a bad call from outside is logged under its own number before
// player_value sees it.
uint8_t player_attribute_value(const STAFF* person, int code) {
  if (!person || code < 1 || code > PLAYER_ATTRIBUTE_COUNT) {
    report_failure(kSource, 17690);
    return 0xFF;
  }
  return player_value(person, code);
}

uint8_t staff_attribute_value(const STAFF* person, int code) {
  if (!person || code < 1 || code > STAFF_ATTRIBUTE_COUNT) {
    report_failure(kSource, 18005);
    return 0xFF;
  }
  // A missing NON_PLAYER record is passed on as null, since Adaptability and Determination can be
  // answered without it.
  return non_player_attribute_value(person, non_player_data_of(person), code);
}

uint8_t non_player_attribute_value(const STAFF* person, const NON_PLAYER* record, int code) {
  if (!person || code < 1 || code > STAFF_ATTRIBUTE_COUNT) {
    report_failure(kSource, 18030);
    return 0xFF;
  }
  const StaffAttribute& a = kStaff[code - 1];
  if (a.value == Value::staff_raw) return byte_at(person, a.offset);
  if (!record) {
    report_failure(kSource, 18037);
    return 0xFF;
  }
  const uint8_t stored = byte_at(record, a.offset);
  // Only the curve needs the signed reading; raw rows hand back the byte unchanged.
  return a.value == Value::curve ? rating_from_value(record, static_cast<int8_t>(stored)) : stored;
}

int adjust_player_attribute(const STAFF* person, int step, int limit) {
  PLAYER* p = player_data_of(person);
  if (!p) return 0;
  // Only the low byte of step counts, read as signed: 255 is a step of -1.
  const int s = static_cast<int8_t>(step & 0xFF);
  if (s == 0) return 0;
  const int c = p->morale;
  int d = c + s;
  // Rises that end above 10 are damped. From 12 with step 5 the target is 17: a draw of 9 is below
  // it, so the rise becomes get_random(6); a draw of 18 leaves the full step.
  if (s > 0 && c + s > 10) {
    const int r = get_random(21);
    if (r < c + s) d = c + get_random(s + 1);
  } else if (s < 0 && c + s < 10) {
    // The draw for a fall below 10 is bounded by the whole-number mean of three traits: 12, 15 and
    // 10 give 12. The fall keeps its full step unless the draw is above the target.
    const int m = (p->influence + person->pressure + person->determination) / 3;
    const int r = get_random(m);
    if (c + s < r) d = c + get_random(s - 1);
  }
  // Clamped before the comparison below, so a step that the range swallows entirely reports no
  // change.
  d = std::clamp(d, 1, 20);
  if (limit && s > 0 && contracts_running()) {
    const STAFF_CONTRACT* contract = contract_with_club(person, club_of(person));
    // Grievances cancel rises only; falls never get here because s must be positive.
    if (contract && contract->grievances != 0 && d >= c) d = c;
  }
  p->morale = static_cast<uint8_t>(d);
  return c != d;
}
