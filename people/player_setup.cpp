// The player set-up file.
#include "people/player_setup.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/reputation.h"
#include "match/injury_manager.h"
#include "people/manager_manager.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {
// Turns the lines of player_setup.cfg into changes to the game world or, in a verify pass, into
// error boxes for lines that cannot be used. read_player_setup feeds the file line by line to
// apply_player_setup_line, which cuts out the keyword and four name fields, finds the person and
// hands the rest of the line to the apply function of that kind. Those functions read their own
// trailing fields and pass the result to the injury, manager, transfer or absence manager; without
// that manager the line has no effect. This flag outlives the pass that set it.
bool fictional_names = false;

// Limits for strncmp: two person names that agree in their first 26 characters, or two club names
// that agree in their first 51, count as the same. A shorter name still has to agree in full,
// because the terminator is compared too.
constexpr int kNameCompare = 26;
constexpr int kClubCompare = 51;
constexpr int kUnknownInjury = 75;

// length is the prefix that the second, looser pass of injury_code_from_name compares. Where it
// exceeds the keyword, as with DEAD_LEG (8 letters, length 10), the terminator takes part and the
// match is exact after all.
struct InjuryWord {
  int type;
  const char* keyword;
  int length;   // characters compared
};
// The order matters for shortened words, since the first entry whose prefix fits wins:
// BROKEN_LEG_1 and BROKEN_LEG_2 share their first 10 characters. Type 75 is left out on purpose of
// the lookup, being the answer for a word that matches nothing.
const InjuryWord kInjuries[] = {
    {0, "COLD", 4},
    {1, "FLU", 3},
    {2, "VIRUS", 5},
    {3, "FOOD_POISONING", 10},
    {4, "SERIOUS_VIRAL_INFECTION", 10},
    {5, "TWISTED_ANKLE", 10},
    {6, "SPRAINED_ANKLE", 10},
    {7, "DAMAGED_FOOT", 10},
    {8, "STUBBED_TOE", 10},
    {9, "DAMAGED_HEEL", 10},
    {10, "BROKEN_TOE", 10},
    {11, "STRAINED_ANKLE_LIG", 15},
    {12, "DAMAGED_ACHILLES_TEN", 15},
    {13, "TORN_ANKLE_LIG", 10},
    {14, "BROKEN_ANKLE", 10},
    {15, "BROKEN_FOOT", 10},
    {16, "BRUISED_SHIN", 10},
    {17, "CALF_STRAIN", 10},
    {18, "TORN_CALF_MUSCLE", 10},
    {19, "GASHED_LEG_1", 10},
    {20, "SHIN_SPLINTS", 10},
    {21, "BROKEN_LEG_1", 10},
    {22, "TWISTED_KNEE", 10},
    {23, "STRAINED_KNEE_LIG", 10},
    {24, "DAMAGED_KNEE_CAP", 10},
    {25, "DAMAGED_KNEE_CART", 10},
    {26, "TORN_KNEE_LIG", 10},
    {27, "DAMAGED_CRUCIATE_LIG", 10},
    {28, "PULLED_HAMSTRING", 10},
    {29, "BRUISED_THIGH", 10},
    {30, "THIGH_STRAIN", 10},
    {31, "TORN_HAMSTRING", 10},
    {32, "DEAD_LEG", 10},
    {33, "GASHED_LEG_2", 10},
    {34, "BROKEN_LEG_2", 10},
    {35, "GROIN_STRAIN", 10},
    {36, "TORN_GROIN_MUSCLE", 10},
    {37, "HIP_INJURY", 5},
    {38, "BROKEN_PELVIS", 10},
    {39, "BRUISED_RIB", 10},
    {40, "CHEST_INJURY", 10},
    {41, "BACK_STRAIN", 10},
    {42, "FRACTURED_RIBS", 10},
    {43, "BROKEN_RIBS", 10},
    {44, "SLIPPED_DISC", 10},
    {45, "DAMAGED_SPINE", 10},
    {46, "STUBBED_FINGER", 10},
    {47, "CUT_HAND", 5},
    {48, "BROKEN_FINGER", 10},
    {49, "BROKEN_HAND", 10},
    {50, "SPRAINED_WRIST", 10},
    {51, "STRAINED_WRIST", 10},
    {52, "DAMAGED_ELBOW", 10},
    {53, "FRACTURED_WRIST", 10},
    {54, "GASHED_ARM", 5},
    {55, "FRACTURED_ARM", 10},
    {56, "BROKEN_WRIST", 10},
    {57, "BROKEN_ARM", 10},
    {58, "DAMAGED_SHOULDER", 10},
    {59, "DISLOCATED_SHOULDER", 10},
    {60, "BROKEN_SHOULDER", 10},
    {61, "STRAINED_NECK", 10},
    {62, "DAMAGED_NECK", 10},
    {63, "BROKEN_COLLARBONE", 10},
    {64, "BRUISED_HEAD", 10},
    {65, "FACIAL_INJURY", 10},
    {66, "GASHED_HEAD", 5},
    {67, "BRUISED_JAW", 10},
    {68, "CONCUSSION", 5},
    {69, "BROKEN_NOSE", 5},
    {70, "FRACTURED_JAW", 10},
    {71, "DISLOCATED_JAW", 10},
    {72, "FRACTURED_CHEEKBONE", 10},
    {73, "BROKEN_CHEEKBONE", 10},
    {74, "BROKEN_JAW", 10},
    {76, "ARTHRITIS", 8},
};

// A null text means that the kind never reaches the report that would use it: the two switches are
// handled before any person is looked up, and kinds without checked numbers or a second club have
// no text for those errors. A new kind that reports such an error needs its text here.
struct KindTexts {
  int kind;
  const char* keyword;
  const char* found_elsewhere;
  const char* not_found;
  const char* bad_numbers;
  const char* club_not_found;
};
const KindTexts kKinds[] = {
    {SETUP_INJURY, "INJURY",
     "Player config (CFG_INJURY) - '<%s - first name>' '<%s - second name>' '<%s - common name>' found at club "
     "'<%s - club name>'",
     "Player config (CFG_INJURY) - '<%s - first name>' '<%s - second name>' '<%s - common name>' '<%s - club name>' "
     "not found",
     nullptr, nullptr},
    {SETUP_MANAGER_CONF, "MANAGER_CONF",
     "Player config (CFG_MANAGER_CONF) - '<%s - first name>' '<%s - second name>' '<%s - common name>' found at club "
     "'<%s - club name>'",
     "Player config (CFG_MANAGER_CONF) - '<%s - first name>' '<%s - second name>' '<%s - common name>' '<%s - club "
     "name>' not found",
     "Player config (CFG_MANAGER_CONF) - invalid parameter\n<%s - the line>",
     "Player config (CFG_MANAGER_CONF) - '<%s - club name>' not found"},
    {SETUP_INT_RETIREMENT, "INT_RETIREMENT",
     "Player config (CFG_INT_RETIREMENT) - '<%s - first name>' '<%s - second name>' '<%s - common name>' found at "
     "club '<%s - club name>'",
     "Player config (CFG_INT_RETIREMENT) - '<%s - first name>' '<%s - second name>' '<%s - common name>' '<%s - club "
     "name>' not found",
     nullptr, nullptr},
    {SETUP_FUTURE_TRANSFER, "FUTURE_TRANSFER",
     "Player config (CFG_FUTURE_TRANSFER) - '<%s - first name>' '<%s - second name>' '<%s - common name>' found at "
     "club '<%s - club name>'",
     "Player config (CFG_FUTURE_TRANSFER) - '<%s - first name>' '<%s - second name>' '<%s - common name>' '<%s - "
     "club name>' not found",
     "Player config (CFG_FUTURE_TRANSFER) - invalid paramaters\n<%s - the line>",
     "Player config (CFG_FUTURE_TRANSFER) - '<%s - club name>' not found"},
    {SETUP_LOAN, "LOAN",
     "Player config (CFG_LOAN) - '<%s - first name>' '<%s - second name>' '<%s - common name>' found at club '<%s - "
     "club name>'",
     "Player config (CFG_LOAN) '<%s - first name>' '<%s - second name>' '<%s - common name>' '<%s - club name>' not "
     "found",
     "Player config (CFG_LOAN) - invalid parameters\n<%s - the line>",
     "Player config (CFG_LOAN) '<%s - club name>' not found"},
    {SETUP_ARSE, "ARSE", nullptr, nullptr, nullptr, nullptr},
    {SETUP_AWOL, "AWOL",
     "Player config (CFG_AWOL) - '<%s - first name>' '<%s - second name>' '<%s - common name>' found at club '<%s - "
     "club name>'",
     "Player config (CFG_AWOL) - '<%s - first name>' '<%s - second name>' '<%s - common name>' '<%s - club name>' "
     "not found",
     nullptr, nullptr},
    {SETUP_GERMAN, "GERMAN", nullptr, nullptr, nullptr, nullptr},
};

const KindTexts* kind_texts(int kind) {
  for (const KindTexts& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

void show_error(const char* text) { message_box("Error", text); }

template <class... Args>
void report(const char* tmpl, Args... args) {
  char text[MESSAGE_TEXT_SIZE];
  format_text(text, sizeof text, tmpl, args...);
  show_error(text);
}

// The start of a refused line, short enough for the box.
void report_line(const char* tmpl, const char* line) {
  // Room for 100 characters and the terminator; a refused line can be 1000 characters long.
  char start[101];
  copy_field(start, sizeof start, line);
  report(tmpl, start);
}

bool is_blank(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// A name field matches an empty field, a name the person does not have, and his own name
// over the first 26 characters.
// compared counts the names actually compared.
bool name_matches(const char* field, const NAME_RECORD* name, int* compared) {
  if (!field[0] || !name || !name->text[0]) return true;
  ++*compared;
  return std::strncmp(field, name->text, kNameCompare) == 0;
}

// A line that gives a name must meet at least one name of the person: a record without
// names (a human manager's seat, say) would otherwise match every line.
bool person_matches(const STAFF* s, const char* first, const char* common, const char* second) {
  if (!s) return false;
  int compared = 0;
  if (!name_matches(first, first_name_of(s), &compared) || !name_matches(common, common_name_of(s), &compared) ||
      !name_matches(second, second_name_of(s), &compared))
    return false;
  return compared > 0 || (!first[0] && !common[0] && !second[0]);
}

CLUB* find_club(const char* name) {
  // An empty name would otherwise be compared with the whole table. The English long name is
  // preferred and the plain long name stands in where a club has none, so the file has to use the
  // English form where one exists.
  if (!name[0]) return nullptr;
  for (int32_t i = 0; i < db_club_count; ++i) {
    const char* english = club_english_long_name(&db_clubs[i]);
    if (!english) english = db_clubs[i].long_name;
    if (std::strncmp(name, english, kClubCompare) == 0) return &db_clubs[i];
  }
  return nullptr;
}

STAFF* find_in_squad(const CLUB* club, const char* first, const char* common, const char* second) {
  // A place for which staff_at gives null is passed over, because person_matches refuses null.
  // With several matching players the one in the lowest squad place is taken.
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    STAFF* s = staff_at(club->squad[i]);
    if (person_matches(s, first, common, second)) return s;
  }
  return nullptr;
}

// A whole number after blanks; null when none could be read or it lies outside lo..hi.
const char* read_number(const char* p, long lo, long hi, long* value) {
  // Accepting null lets calls be chained: once one number fails, the following reads fail as well
  // and the caller needs one check at the end.
  if (!p) return nullptr;
  while (*p == ' ' || *p == '\t') ++p;
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so an old ERANGE would make a good number
  // look out of range.
  errno = 0;
  const long v = std::strtol(p, &end, 10);
  if (end == p || errno == ERANGE || v < lo || v > hi) return nullptr;
  *value = v;
  return end;
}

// Reads the numbers in order, each within its own lo and hi, and stops at the first that fails.
// The values behind that one keep what the caller put there, so the array has to be initialised
// before the call.
const char* read_numbers(const char* p, int count, const long* lo, const long* hi, long* values) {
  for (int i = 0; i < count && p; ++i) p = read_number(p, lo[i], hi[i], &values[i]);
  return p;
}

// Two-digit years of the file.
long complete_year(long year) {
  // For example 1 becomes 2001, 98 becomes 1998, and 2001 is left as it is.
  if (year < 10) return 2000 + year;
  if (year < 100) return 1900 + year;
  return year;
}

constexpr long k16Min = -32768, k16Max = 32767;
constexpr long k32Min = INT32_MIN, k32Max = INT32_MAX;

// The two pointers lead into the caller's line buffer, so a Line is good only until the next line
// is read into it.
struct Line {
  char keyword[SETUP_FIELD_SIZE];
  char first[SETUP_FIELD_SIZE];
  char common[SETUP_FIELD_SIZE];
  char second[SETUP_FIELD_SIZE];
  char club[SETUP_FIELD_SIZE];
  const char* after_keyword;   // the rest of the line behind the keyword
  const char* rest;            // behind the club field
  bool too_long = false;
};

// Looks again with an empty club, which searches the whole people table. Someone found that way
// was given with the wrong club, and the message names the club he is really at; otherwise the
// names themselves are unknown.
void report_missing_person(const KindTexts& k, const Line& l) {
  if (const STAFF* elsewhere = find_configured_person(l.first, l.common, l.second, "", 1)) {
    const CLUB* c = club_of(elsewhere);
    report(k.found_elsewhere, l.first, l.second, l.common, c ? c->long_name : "None");
  } else {
    report(k.not_found, l.first, l.second, l.common, l.club);
  }
}

// Takes an injury word and, for a lasting injury, a level after it. PERMANENT_ marks a lasting
// injury and FUTURE_PERMANENT_ one that is passed on with the later flag set. An ordinary word
// goes in with level 0. A verify pass reports nothing about the word.
void apply_injury(const Line& l, STAFF* person, int verify) {
  char word[SETUP_FIELD_SIZE];
  bool too_long = false;
  const char* p = next_quoted_field(l.rest, word, &too_long);
  if (verify || too_long || !player_data_of(person) || !injury_manager) return;
  long level = 0;
  // Both the prefix and a readable level are needed. Without the number the prefix stays on the
  // word, which then matches no table entry and comes out as type 75.
  const bool lasting = std::strstr(word, "PERMANENT_") && read_number(p, -128, 255, &level);
  int type = 0;
  int later = 0;
  if (lasting && std::strstr(word, "FUTURE_PERMANENT_")) {
    // 17 is the length of FUTURE_PERMANENT_ and the 10 below that of PERMANENT_, so
    // FUTURE_PERMANENT_ARTHRITIS is looked up as ARTHRITIS. The longer prefix has to be tested
    // first, since it contains the shorter one.
    type = injury_code_from_name(word + 17);
    later = 1;
  } else if (lasting) {
    type = injury_code_from_name(word + 10);
  } else {
    type = injury_code_from_name(word);
    level = 0;
  }
  injury_manager->injure_player(type, 0, person, nullptr, 1, -1, static_cast<int8_t>(level), later);
}

// The number is checked before the club, so a line with both wrong is reported for its number. The
// 16-bit limits keep the cast to int16_t below from changing the value.
void apply_manager_conf(const KindTexts& k, const Line& l, STAFF* person, int verify) {
  long value = 0;
  if (!read_number(l.rest, k16Min, k16Max, &value)) {
    if (verify) report(k.bad_numbers, l.after_keyword);
    return;
  }
  CLUB* club = find_club(l.club);
  if (!club) {
    if (verify) report(k.club_not_found, l.club);
    return;
  }
  // The person must be the manager of that very club; the names alone do not decide, since an
  // empty club field lets the search go through everybody.
  if (!verify && manager_manager && manager_of(club) == person)
    manager_manager->set_confidence(club, static_cast<int16_t>(value));
}

// Expects a quoted destination club and six numbers: day, month and year of the move, then three
// values handed on to the transfer manager. A destination that was cut counts as not found, as its
// beginning could fit another club.
void apply_future_transfer(const KindTexts& k, const Line& l, STAFF* person, int verify) {
  char destination[SETUP_FIELD_SIZE];
  bool too_long = false;
  const char* p = next_quoted_field(l.rest, destination, &too_long);
  CLUB* club = too_long ? nullptr : find_club(destination);
  if (!club) {
    if (verify) report(k.club_not_found, destination);
    return;
  }
  // The limits follow the types the values are cast to later, two of them 32-bit and the rest
  // 16-bit. The calendar ranges are tested separately below.
  const long lo[6] = {k16Min, k16Min, k16Min, k32Min, k32Min, k16Min};
  const long hi[6] = {k16Max, k16Max, k16Max, k32Max, k32Max, k16Max};
  long v[6] = {};
  const bool read = read_numbers(p, 6, lo, hi, v) != nullptr;
  if (!read || v[0] < 1 || v[0] > 31 || v[1] < 1 || v[1] > 12 || v[5] > 10) {
    if (verify) report(k.bad_numbers, l.after_keyword);
    return;
  }
  if (verify || !transfer_manager) return;
  // The file counts months from 1 and DATE from 0, hence the minus one: a line with 15 1 99 gives
  // day 15, month 0, year 1999.
  const DATE date(static_cast<int>(v[0]), static_cast<int>(v[1] - 1), static_cast<int>(complete_year(v[2])), -1);
  transfer_manager->arrange_future_transfer(person, club, date, static_cast<int32_t>(v[3]), static_cast<int32_t>(v[4]),
                                            static_cast<int>(v[5]));
}

// Expects a quoted destination club and two dates of three numbers each, the start and the end of
// the loan. A verify pass goes through the same checks and stops just before the arrangement.
void apply_loan(const KindTexts& k, const Line& l, STAFF* person, int verify) {
  char destination[SETUP_FIELD_SIZE];
  bool too_long = false;
  const char* p = next_quoted_field(l.rest, destination, &too_long);
  CLUB* club = too_long ? nullptr : find_club(destination);
  if (!club) {
    if (verify) report(k.club_not_found, destination);
    return;
  }
  const long lo[6] = {k16Min, k16Min, k16Min, k16Min, k16Min, k16Min};
  const long hi[6] = {k16Max, k16Max, k16Max, k16Max, k16Max, k16Max};
  long v[6] = {};
  bool valid = read_numbers(p, 6, lo, hi, v) != nullptr;
  // Years are completed before the range test, or a two-digit 98 would fail against 1980. After a
  // failed read this works on zeros, which does no harm because valid is already false.
  v[2] = complete_year(v[2]);
  v[5] = complete_year(v[5]);
  // d is 0 for the start date and 3 for the end date, so one test covers day, month and year of
  // both.
  for (int d = 0; d < 6 && valid; d += 3)
    valid = v[d] >= 1 && v[d] <= 31 && v[d + 1] >= 1 && v[d + 1] <= 12 && v[d + 2] >= 1980 && v[d + 2] <= 2200;
  if (!valid) {
    if (verify) report(k.bad_numbers, l.after_keyword);
    return;
  }
  if (verify || !transfer_manager) return;
  const DATE start(static_cast<int>(v[0]), static_cast<int>(v[1] - 1), static_cast<int>(v[2]), -1);
  const DATE end(static_cast<int>(v[3]), static_cast<int>(v[4] - 1), static_cast<int>(v[5]), -1);
  transfer_manager->arrange_loan(person, club, start, end);
}

// Sets the flag for everyone who has a runtime entry at this moment; people without one are passed
// over.
void set_arse_flags() {
  // The media's flag lives in the flags byte: byte 9 is the national-team happiness.
  for (int32_t i = 0; i < db_staff_count; ++i)
    if (STAFF_RUNTIME* entry = staff_runtime_of(i)) entry->flags |= PERSON_ARSE_FLAG;
}
}  // namespace

bool fictional_names_mode() { return fictional_names; }
void set_fictional_names_mode(bool on) { fictional_names = on; }

int player_setup_kind(const char* keyword) {
  if (!keyword) return 0;
  for (const KindTexts& k : kKinds)
    if (std::strcmp(keyword, k.keyword) == 0) return k.kind;
  return 0;
}

int injury_code_from_name(const char* word) {
  // The full comparison goes over the whole table before any prefix is tried. BROKEN_LEG_2 thus
  // gives 34, while BROKEN_LEGS matches nothing in full and takes the first entry beginning with
  // BROKEN_LEG, which is 21.
  if (!word) return kUnknownInjury;
  for (const InjuryWord& w : kInjuries)
    if (std::strcmp(word, w.keyword) == 0) return w.type;
  for (const InjuryWord& w : kInjuries)
    if (std::strncmp(word, w.keyword, static_cast<std::size_t>(w.length)) == 0) return w.type;
  return kUnknownInjury;
}

// Skips to the opening quote, drops blanks and line ends right behind it, and copies up to the
// closing quote. Without an opening quote the field is empty and the returned position is the end
// of the line, so further calls go on giving empty fields.
const char* next_quoted_field(const char* p, char* field, bool* too_long) {
  std::size_t n = 0;
  field[0] = 0;
  if (too_long) *too_long = false;
  if (!p) return p;
  while (*p && *p != '"') ++p;
  if (!*p) return p;
  ++p;
  while (is_blank(*p)) ++p;
  while (*p && *p != '"') {
    // A field that is too long is still read to its closing quote, so that the fields behind it
    // stay in step; just the surplus characters are lost, and too_long tells the caller.
    if (n + 1 < SETUP_FIELD_SIZE) field[n++] = *p;
    else if (too_long) *too_long = true;
    ++p;
  }
  field[n] = 0;
  if (*p == '"') {
    // In "A","B" this leaves the position on the opening quote of B. The test for the terminator
    // keeps the position inside the buffer when the quote was the last character.
    ++p;
    // The separator after the closing quote; never the line's end.
    if (*p) ++p;
  }
  return p;
}

STAFF* find_configured_person(const char* first, const char* common, const char* second, const char* club_name,
                              int mode) {
  if (!first || !common || !second || !club_name) return nullptr;
  if (club_name[0]) {
    CLUB* club = find_club(club_name);
    if (!club) return nullptr;
    if (mode == 1) {
      if (STAFF* s = find_in_squad(club, first, common, second)) return s;
      int is_first_team = 0;
      // The second squad is searched only if linked_club gives a club and also sets is_first_team;
      // otherwise a player missing from the named squad is not found.
      const CLUB* reserve = linked_club(club, &is_first_team, 1);
      return reserve && is_first_team ? find_in_squad(reserve, first, common, second) : nullptr;
    }
    STAFF* manager = manager_of(club);
    return person_matches(manager, first, common, second) ? manager : nullptr;
  }
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF* s = &db_staff[i];
    // The seats are human managers, not people of the data.
    if (is_seat_index(i) || s->person_type == PERSON_UNUSED) continue;
    if (person_matches(s, first, common, second)) return s;
  }
  return nullptr;
}

// Handles one line from reading to applying. Refused lines return true as well, because false
// would end the caller's loop and lose the rest of the file. Verify ignores the kinds filter, so
// that the whole file is checked in one pass.
bool apply_player_setup_line(FILE* file, char* line, int kinds, int verify) {
  if (!read_config_line(file, line, SETUP_LINE_BUFFER)) return false;
  // The buffer takes up to 1000 characters, one more than a line may have, so a length of 1000 can
  // only mean a line over the limit.
  if (std::strlen(line) >= SETUP_LINE_SIZE) {
    // The reader dropped the rest of this line: what is left must not be applied.
    if (verify) report_line("Player config - line too long\n<%s - the start of the line>", line);
    return true;
  }
  Line l;
  bool cut = false;
  const char* p = next_quoted_field(line, l.keyword, &cut);
  l.too_long |= cut;
  l.after_keyword = p;
  // A cut keyword gets kind 0 and is never matched by its beginning. Kind 0 shares no bit with
  // kinds, so an ordinary pass drops the line silently here, while a verify pass goes on to report
  // it.
  const int kind = cut ? 0 : player_setup_kind(l.keyword);
  if (!(kind & kinds) && !verify) return true;
  char* fields[4] = {l.first, l.common, l.second, l.club};
  for (char* f : fields) {
    p = next_quoted_field(p, f, &cut);
    l.too_long |= cut;
  }
  l.rest = p;
  if (l.too_long) {
    if (verify) report_line("Player config - field too long\n<%s - the start of the line>", line);
    return true;
  }
  // The two switches need no person and take effect in a verify pass too, unlike the person lines
  // below.
  if (kind == SETUP_ARSE) {
    set_arse_flags();
    return true;
  }
  if (kind == SETUP_GERMAN) {
    fictional_names = true;
    return true;
  }
  const KindTexts* k = kind_texts(kind);
  if (!k) {
    if (verify) report("Player config - unknown type");
    return true;
  }
  // The club field means different things: for MANAGER_CONF the person must be the club's manager
  // (mode 0), for the other kinds a player in its squads (mode 1).
  STAFF* person = find_configured_person(l.first, l.common, l.second, l.club, kind == SETUP_MANAGER_CONF ? 0 : 1);
  if (!person) {
    if (verify) report_missing_person(*k, l);
    return true;
  }
  switch (kind) {
    case SETUP_INJURY: apply_injury(l, person, verify); break;
    case SETUP_MANAGER_CONF: apply_manager_conf(*k, l, person, verify); break;
    case SETUP_INT_RETIREMENT:
      // The national team of his own nation goes in as a club he dislikes; no separate flag for
      // his international retirement is set here.
      if (!verify) add_disliked_club(person, nation_national_team(nationality_of(person)), 1);
      break;
    case SETUP_FUTURE_TRANSFER: apply_future_transfer(*k, l, person, verify); break;
    case SETUP_LOAN: apply_loan(*k, l, person, verify); break;
    case SETUP_AWOL:
      if (!verify && awol_manager) awol_manager->go_awol(person, nullptr, 0);
      break;
    default: break;
  }
  return true;
}

void read_player_setup(int kinds, int verify) {
  // Opened in binary mode, so carriage returns can reach the parser; is_blank and the search for
  // quotes cope with them.
  FILE* file = tracked_fopen(make_path("KV3_WORLD", "player_setup.cfg"), "rb");
  if (!file) return;
  char line[SETUP_LINE_BUFFER];
  while (apply_player_setup_line(file, line, kinds, verify)) {
  }
  tracked_fclose(file);
}
