// The tactics manager: formations of the computer, team sheets and formation results.
#include "tactics/tactics_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "comp/fixture.h"
#include "database/club_names.h"
#include "database/database.h"
#include "news/record_entries.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "state/game_globals.h"
#include "tactics/formation_file.h"

// Owned here: create_tactics_manager replaces the object and destroy_tactics_manager deletes it
// and sets null. Null also while a new manager is being constructed.
TACTICS_MANAGER* tactics_manager = nullptr;

namespace {

constexpr const char* kTacticsSource = "tactics";
constexpr int kArchiveTag = 22;

// The computer formations in loading order; "442_wide.pct" serves twice.
constexpr const char* kComputerFiles[TACTICS_COMPUTER_FORMATIONS] = {
    "352_v1.pct",     "442_v1.pct",     "532_v1.pct",          "442_v4.pct",      "532_v2.pct",
    "532_v3.pct",     "532_v4.pct",     "352_v2.pct",          "532_v5.pct",      "532_v6.pct",
    "532_v7.pct",     "532_v9.pct",     "442_v8.pct",          "sweeper_v1.pct",  "442_push.pct",
    "defensive_counter.pct", "4312_v1.pct", "424_v1.pct",      "442_v10.pct",     "442_wide.pct",
    "4132.pct",       "343_default.pct", "451_default.pct",    "442_wide.pct",    "sweeper_default.pct",
    "451_defensive.pct", "343_defensive.pct", "451_norway.pct",
};

struct PresetFile {
  const char* file;
  const char* name;
};
// Row order gives the formation number as long as every file loads. Row 0 is the formation an
// empty team sheet names, so it acts as the default.
constexpr PresetFile kPresetFiles[TACTICS_PRESETS] = {
    {"442_default.pct", "4-4-2"},
    {"442_defensive_default.pct", "4-4-2 Defensive"},
    {"442_push.pct", "4-4-2 Attacking"},
    {"442_diamond_default.pct", "4-4-2 Diamond"},
    {"343_default.pct", "3-4-3"},
    {"352_default.pct", "3-5-2"},
    {"352_defensive_default.pct", "3-5-2 Defensive"},
    {"352_attacking_default.pct", "3-5-2 Attacking"},
    {"41212_default.pct", "4-1-2-1-2"},
    {"424_default.pct", "4-2-4"},
    {"433_default.pct", "4-3-3"},
    {"451_default.pct", "4-5-1"},
    {"532_default.pct", "5-3-2"},
    {"532_defensive_default.pct", "5-3-2 Defensive"},
    {"532_attacking_default.pct", "5-3-2 Attacking"},
    {"sweeper_default.pct", "Sweeper"},
    {"4132.pct", "4132"},
};


// Sheets store people by number, with -1 for nobody.
int32_t person_index(const STAFF* person) { return person ? person->id : -1; }

bool valid_squad_slot(int slot) { return slot >= 0 && slot < TEAM_SHEET_SQUAD; }

// Clears one choice of a first/alternative pair; clearing the first moves the alternative up.
void clear_choice(int32_t* pair, int choice) {
  // {5, 9} with choice 0 cleared becomes {9, -1}, so clearing never leaves an alternative without
  // a first choice.
  if (choice == 0) {
    pair[0] = pair[1];
    pair[1] = -1;
  } else {
    pair[1] = -1;
  }
}

void set_choice(int32_t* pair, int choice, const STAFF* person) {
  if (person)
    pair[choice] = person->id;
  else
    clear_choice(pair, choice);
}

// Clears the person from a pair, alternative first so that nothing of his moves up.
bool remove_from_pair(int32_t* pair, int32_t person) {
  bool cleared = false;
  // With {7, 7}, going down gives {7, -1} and then {-1, -1}. Going up would move the second 7 into
  // place 0 after that place had been checked, and leave it there.
  for (int c = 1; c >= 0; --c)
    if (pair[c] == person) {
      clear_choice(pair, c);
      cleared = true;
    }
  return cleared;
}

// The byte reader of the member: each count against what remains.
struct MemberReader {
  const uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  std::size_t remaining() const { return size - at; }
  // Takes all n bytes or none. As at only advances after the check it never passes size, so
  // remaining() cannot wrap round.
  bool take(void* out, std::size_t n) {
    if (n > remaining()) return false;
    std::memcpy(out, data + at, n);
    at += n;
    return true;
  }
  // A count that must be `expected` (or at least it, when at_least) and whose items fit.
  bool count(int32_t* out, int32_t expected, bool at_least, std::size_t item) {
    int32_t n = 0;
    if (!take(&n, sizeof n)) return false;
    if (at_least ? n < expected : n != expected) return false;
    // Callers allocate by this count, so it has to fit the bytes left before it is handed out: 100
    // items of 50 bytes need 5000. The product is 64-bit so that a huge count cannot overflow and
    // slip through.
    if (static_cast<uint64_t>(n) * item > remaining()) return false;
    *out = n;
    return true;
  }
};

// A formation record of the member, current or old form, made sound for the engine.
bool read_formation(MemberReader& in, FORMATION& f, bool old) {
  // Bytes go through a local buffer whose size follows the layout, so a short member fails before
  // f is touched.
  if (old) {
    uint8_t bytes[OLD_FORMATION_SIZE];
    if (!in.take(bytes, sizeof bytes)) return false;
    read_old_formation(bytes, f);
  } else {
    uint8_t bytes[sizeof(FORMATION)];
    if (!in.take(bytes, sizeof bytes)) return false;
    std::memcpy(static_cast<void*>(&f), bytes, sizeof bytes);
  }
  // A word below the lowest mentality value carries no mentality, so the normal one is added
  // before the record is checked.
  if (f.team_instructions < TEAM_MENTALITY_DEFENSIVE) f.team_instructions = f.team_instructions | TEAM_MENTALITY_NORMAL;
  return make_formation_record_sound(f, !old);
}

// True when the sheet was sound as it stood. A place may name one of the people the game
// makes past its world for a while (the squad view's stand-ins, say): no save keeps him,
// and the place is let go as the game lets him go.
bool repair_sheet(TEAM_SELECTION& s, int32_t people) {
  bool sound = true;
  auto person = [people, &sound](int32_t& v) {
    // -1 and the numbers of the loaded world pass unchanged. Any other number empties the place,
    // but makes the sheet unsound only if saved_person_number refuses it.
    if (v >= -1 && v < people) return;
    sound = sound && saved_person_number(v);
    v = -1;
  };
  if (s.formation < 0 || s.formation >= TACTICS_FORMATIONS) {
    s.formation = 0;
    sound = false;
  }
  for (int i = 0; i < TEAM_SHEET_SQUAD; ++i) {
    // Checked through a local copy, as are the fields below, because the lambda needs an int32_t&
    // and the sheet is packed: load_member places the playmakers at offset 86, which is not a
    // multiple of four.
    int32_t v = s.squad[i];
    person(v);
    s.squad[i] = v;
  }
  int32_t c = s.captain;
  person(c);
  s.captain = c;
  for (int i = 0; i < 2; ++i) {
    int32_t v = s.playmakers[i];
    person(v);
    s.playmakers[i] = v;
  }
  for (int k = 0; k < TEAM_SHEET_SET_PIECE_KINDS; ++k)
    for (int i = 0; i < 2; ++i) {
      int32_t v = s.set_piece_takers[k][i];
      person(v);
      s.set_piece_takers[k][i] = v;
    }
  for (int k = 0; k < TEAM_SHEET_PENALTY_TAKERS; ++k)
    if (s.position_settings[k] >= TEAM_SHEET_SQUAD && s.position_settings[k] != NO_SHEET_SLOT) {
      s.position_settings[k] = NO_SHEET_SLOT;
      sound = false;
    }
  return sound;
}

}  // namespace

// Only the starting values: new_game_setup copies them, a loaded save replaces that copy, and
// preferred_shape reads the copy.
const uint32_t PREFERRED_FORMATION_SHAPES[TACTICS_PREFERRED_SHAPES] = {
    0,          0x280E8A89, 0x280E8B81, 0x281B06C1, 0x381506C1,
    0x2A2A06C1, 0x281B2381, 0x288A26C1, 0x101F06C1, 0x381B0381,
};

// Formation 0, nobody in any place and no position settings. load_member also starts from it, so
// fields that a save lacks keep these values.
TEAM_SELECTION empty_team_selection() {
  TEAM_SELECTION s;
  s.formation = 0;
  for (int i = 0; i < TEAM_SHEET_SQUAD; ++i) s.squad[i] = -1;
  s.captain = -1;
  s.playmakers[0] = s.playmakers[1] = -1;
  for (int k = 0; k < TEAM_SHEET_SET_PIECE_KINDS; ++k) s.set_piece_takers[k][0] = s.set_piece_takers[k][1] = -1;
  // Fills byte by byte, which works because each setting is a single byte.
  std::memset(s.position_settings, NO_SHEET_SLOT, sizeof s.position_settings);
  return s;
}

TACTICS_MANAGER::TACTICS_MANAGER(const char* save_path) {
  // A failed load leaves the members untouched, since load_member stores its results only at the
  // very end, so new_game_setup starts from a clean object.
  if (!save_path || !load_from_disk(save_path)) new_game_setup();
}

TACTICS_MANAGER::~TACTICS_MANAGER() = default;

void TACTICS_MANAGER::new_game_setup() {
  // A file that fails is skipped: the next one takes its record, and the records left at
  // the end keep the default formation.
  computer_count_ = TACTICS_COMPUTER_FORMATIONS;
  computer_ = std::make_unique<FORMATION[]>(TACTICS_COMPUTER_FORMATIONS);
  int next = 0;
  // next moves on only after a successful load, so a record half filled by a bad file is given to
  // the next file.
  for (const char* file : kComputerFiles)
    if (computer_[next].load_from_disk(make_path("KV3_TACTICS", file), 0, 1)) ++next;
  preset_count_ = TACTICS_PRESETS;
  presets_ = std::make_unique<FORMATION[]>(TACTICS_PRESETS);
  next = 0;
  for (const PresetFile& p : kPresetFiles) {
    FORMATION& f = presets_[next];
    if (!f.load_from_disk(make_path("KV3_TACTICS", p.file), 0, 1)) continue;
    // The name in the file is replaced by the one in the table. Clearing first and copying one
    // byte less than the field keeps the text terminated.
    std::memset(f.name, 0, sizeof f.name);
    std::strncpy(f.name, p.name, sizeof f.name - 1);
    ++next;
  }
  // Sheets lie in three runs: one per club under its id, then those of the human seats, then the
  // seats' second-side sheets. sheet_count_ covers the first two only, so the last run starts at
  // sheet_count_.
  sheet_count_ = db_club_count + TACTICS_SEAT_SHEETS;
  const int all_sheets = sheet_count_ + TACTICS_SECOND_SIDE_SHEETS;
  sheets_ = std::make_unique<TEAM_SELECTION[]>(static_cast<std::size_t>(all_sheets));
  for (int i = 0; i < all_sheets; ++i) sheets_[i] = empty_team_selection();
  results_count_ = TACTICS_FORMATIONS;
  results_ = std::make_unique<FORMATION_RESULTS[]>(TACTICS_FORMATIONS);
  for (int i = 0; i < TACTICS_FORMATIONS; ++i) {
    results_[i] = FORMATION_RESULTS{};
    // Each result record carries its own formation number, equal to its index.
    results_[i].formation = static_cast<int16_t>(i);
  }
  std::copy(std::begin(PREFERRED_FORMATION_SHAPES), std::end(PREFERRED_FORMATION_SHAPES), preferred_shapes_);
}

// Presets come first and computer formations follow in one numbering. With the 17 presets, number
// 20 is computer formation 3, "442_v4.pct". A number outside the range is reported; a set holding
// fewer records than expected gives null quietly.
FORMATION* TACTICS_MANAGER::get_formation(int number, int presets_only) {
  if (number < 0 || number >= (presets_only ? TACTICS_PRESETS : TACTICS_FORMATIONS)) {
    report_failure(kTacticsSource, __LINE__);
    return nullptr;
  }
  if (number < TACTICS_PRESETS) return number < preset_count_ ? &presets_[number] : nullptr;
  number -= TACTICS_PRESETS;
  return number < computer_count_ ? &computer_[number] : nullptr;
}

// A human manager's current formation comes first. The club's own sheet serves the rest, including
// a manager on holiday who did not ask to keep his tactics.
FORMATION* TACTICS_MANAGER::get_club_formation(const CLUB* club, int second_team) {
  if (!club) {
    report_failure(kTacticsSource, __LINE__);
    return nullptr;
  }
  // A human away on holiday may have asked to keep his match tactics.
  STAFF* manager = nullptr;
  if (human_manager && is_human_managed_club(club, 1, 1, &manager, nullptr)) {
    if (!human_manager->is_on_holiday(manager) || human_manager->get_holiday_setting(HOLIDAY_USE_MATCH_TACTICS, manager)) {
      // The team has to be set first, because get_current_formation is given only the manager.
      // This lookup therefore changes the manager's current team.
      human_manager->set_current_team(second_team, club, manager);
      if (FORMATION* f = human_manager->get_current_formation(manager)) return f;
    }
  }
  // Uses the sheet under the club's own id, not a seat's sheet.
  if (club->id < 0 || club->id >= sheet_count_) {
    report_failure(kTacticsSource, __LINE__);
    return nullptr;
  }
  return get_formation(sheets_[club->id].formation, 0);
}

// Maps a club to its place in sheets_, or -1 after a report. With seat_flag set, a club run by a
// human leads to the sheet of his seat, so the club's own sheet stays as it is.
int TACTICS_MANAGER::team_sheet_index(const CLUB* club, int seat_flag) const {
  if (!club) {
    report_failure(kTacticsSource, __LINE__);
    return -1;
  }
  int32_t index = club->id;
  STAFF* manager = nullptr;
  int seat = -1;
  if (seat_flag && is_human_managed_club(club, 0, 1, &manager, &seat)) {
    if (!human_manager_of(manager) || seat < 0 || seat >= TEAM_SHEETS_PER_SEAT_KIND) {
      report_failure(kTacticsSource, __LINE__);
      return -1;
    }
    // A human who picks a nation's second side himself keeps his own sheet for it, apart
    // from the senior side's.
    if (is_second_national_team(club)) return sheet_count_ + TEAM_SHEETS_PER_SEAT_KIND - 1 - seat;
    // Seats count down from the end of their run. With 100 clubs and 16 sheets a kind, seat 0 has
    // club sheet 115 and seat 1 has 114; national teams count down from the last seat sheet in the
    // same way.
    index = db_club_count + (is_national_team(club) ? TACTICS_SEAT_SHEETS - 1 : TEAM_SHEETS_PER_SEAT_KIND - 1) - seat;
  }
  // A save may hold more sheets than this world needs, so both limits apply. Second-side sheets
  // lie beyond them, which is why that case returns earlier.
  if (index < 0 || index >= std::min(sheet_count_, db_club_count + TACTICS_SEAT_SHEETS)) {
    report_failure(kTacticsSource, __LINE__);
    return -1;
  }
  return index;
}

// The range includes the second-side sheets past sheet_count_. An index of -1 becomes null, so a
// failure in team_sheet_index passes through to the caller.
TEAM_SELECTION* TACTICS_MANAGER::team_sheet(int index) {
  return index >= 0 && index < sheet_count_ + TACTICS_SECOND_SIDE_SHEETS ? &sheets_[index] : nullptr;
}

// The way to a sheet for the accessors below. They return quietly on null, because
// team_sheet_index has already reported the cause.
TEAM_SELECTION* TACTICS_MANAGER::sheet_of(const CLUB* club, int seat_flag) {
  return team_sheet(team_sheet_index(club, seat_flag));
}

// Takes the joint numbering of get_formation, so a sheet can name a computer formation as well as
// a preset.
int TACTICS_MANAGER::set_club_formation(const CLUB* club, int number, int seat_flag) {
  if (number < 0 || number >= TACTICS_FORMATIONS) {
    report_failure(kTacticsSource, __LINE__);
    return 0;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s) return 0;
  s->formation = static_cast<int16_t>(number);
  return 1;
}

STAFF* TACTICS_MANAGER::get_team_sheet_player(const CLUB* club, int slot, int seat_flag) {
  if (!valid_squad_slot(slot)) {
    report_failure(kTacticsSource, __LINE__);
    return nullptr;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  return s ? staff_at(s->squad[slot]) : nullptr;
}

// Writes the slot without looking for the person elsewhere on the sheet, so moving a man means
// swapping slots or removing him first. A null person is refused; clear_team_sheet_slot empties a
// slot.
int TACTICS_MANAGER::set_team_sheet_player(const CLUB* club, int slot, const STAFF* person, int seat_flag) {
  if (!valid_squad_slot(slot) || !person) {
    report_failure(kTacticsSource, __LINE__);
    return 0;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s) return 0;
  s->squad[slot] = person->id;
  return 1;
}

int TACTICS_MANAGER::clear_team_sheet_slot(const CLUB* club, int slot, int seat_flag) {
  if (!valid_squad_slot(slot)) {
    report_failure(kTacticsSource, __LINE__);
    return 0;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s) return 0;
  s->squad[slot] = -1;
  return 1;
}

// Empties the squad only; formation, captain, playmakers, takers and position settings stay.
int TACTICS_MANAGER::clear_team_sheet(const CLUB* club, int seat_flag) {
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s) return 0;
  for (int i = 0; i < TEAM_SHEET_SQUAD; ++i) s->squad[i] = -1;
  return 1;
}

// NO_SHEET_SLOT means he is not on the sheet. A null person or a missing sheet gives 0, which is
// also the number of the first slot.
uint8_t TACTICS_MANAGER::find_player_slot(const CLUB* club, const STAFF* person, int seat_flag) {
  if (!person) {
    report_failure(kTacticsSource, __LINE__);
    return 0;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s) return 0;
  for (int i = 0; i < TEAM_SHEET_SQUAD; ++i)
    if (s->squad[i] == person->id) return static_cast<uint8_t>(i);
  return NO_SHEET_SLOT;
}

// An empty slot is exchanged like any other, so this also moves a man into a free place. The
// captain is stored as a person and moves with him, while position settings name slots and stay
// with the slot.
int TACTICS_MANAGER::swap_team_sheet_slots(const CLUB* club, int a, int b, int seat_flag) {
  if (!valid_squad_slot(a) || !valid_squad_slot(b)) {
    report_failure(kTacticsSource, __LINE__);
    return 0;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s) return 0;
  const int32_t first = s->squad[a];
  s->squad[a] = s->squad[b];
  s->squad[b] = first;
  return 1;
}

// Clears every squad slot that holds the person and, with roles set, his playmaker and set-piece
// places. The captaincy is not changed. Returns 1 only if something was cleared.
int TACTICS_MANAGER::remove_player(const CLUB* club, const STAFF* person, int seat_flag, int roles) {
  if (!person) {
    report_failure(kTacticsSource, __LINE__);
    return 0;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s) return 0;
  bool cleared = false;
  for (int i = 0; i < TEAM_SHEET_SQUAD; ++i)
    if (s->squad[i] == person->id) {
      s->squad[i] = -1;
      cleared = true;
    }
  if (roles) {
    int32_t pair[2] = {s->playmakers[0], s->playmakers[1]};
    // The call stands to the left of || on purpose: once cleared is true, the other order would
    // skip the call and leave him in the remaining pairs.
    cleared = remove_from_pair(pair, person->id) || cleared;
    s->playmakers[0] = pair[0];
    s->playmakers[1] = pair[1];
    for (int k = 0; k < TEAM_SHEET_SET_PIECE_KINDS; ++k) {
      int32_t takers[2] = {s->set_piece_takers[k][0], s->set_piece_takers[k][1]};
      cleared = remove_from_pair(takers, person->id) || cleared;
      s->set_piece_takers[k][0] = takers[0];
      s->set_piece_takers[k][1] = takers[1];
    }
  }
  return cleared ? 1 : 0;
}

// The captain is stored as a person, so his slot is searched for each time. No captain, or one
// outside the squad, gives NO_SHEET_SLOT with none_flag set and 0 without it.
uint8_t TACTICS_MANAGER::find_captain_slot(const CLUB* club, int seat_flag, int none_flag) {
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  const uint8_t none = none_flag ? NO_SHEET_SLOT : 0;
  if (!s || s->captain == -1) return none;
  for (int i = 0; i < TEAM_SHEET_SQUAD; ++i)
    if (s->squad[i] == s->captain) return static_cast<uint8_t>(i);
  return none;
}

int32_t TACTICS_MANAGER::get_captain(const CLUB* club, int seat_flag) {
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  return s ? s->captain : -1;
}

// Names the man now in the slot; later swaps do not change who is captain. An empty slot is
// refused, so this cannot clear the captaincy, whereas set_captain_person does so with a null
// person.
int TACTICS_MANAGER::set_captain(const CLUB* club, int slot, int seat_flag) {
  if (!valid_squad_slot(slot)) {
    report_failure(kTacticsSource, __LINE__);
    return 0;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s || s->squad[slot] == -1) return 0;
  s->captain = s->squad[slot];
  return 1;
}

int TACTICS_MANAGER::set_captain_person(const CLUB* club, const STAFF* person, int seat_flag) {
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s) return 0;
  s->captain = person_index(person);
  return 1;
}

STAFF* TACTICS_MANAGER::get_set_piece_taker(const CLUB* club, int kind, int choice, int seat_flag) {
  if (kind < 0 || kind >= TEAM_SHEET_SET_PIECE_KINDS || choice < 0 || choice > 1) {
    report_failure(kTacticsSource, __LINE__);
    return nullptr;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  return s ? staff_at(s->set_piece_takers[kind][choice]) : nullptr;
}

// Choice 0 is the first taker and 1 the alternative. A null person clears the choice, and clearing
// the first moves the alternative up. The same person may be set for both.
int TACTICS_MANAGER::set_set_piece_taker(const CLUB* club, int kind, int choice, const STAFF* person, int seat_flag) {
  if (kind < 0 || kind >= TEAM_SHEET_SET_PIECE_KINDS || choice < 0 || choice > 1) {
    report_failure(kTacticsSource, __LINE__);
    return 0;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s) return 0;
  // The pair is worked on in a local array and written back, as the packed fields should not be
  // reached through an int32_t pointer.
  int32_t pair[2] = {s->set_piece_takers[kind][0], s->set_piece_takers[kind][1]};
  set_choice(pair, choice, person);
  s->set_piece_takers[kind][0] = pair[0];
  s->set_piece_takers[kind][1] = pair[1];
  return 1;
}

STAFF* TACTICS_MANAGER::get_designated_player(const CLUB* club, int choice, int seat_flag) {
  if (choice < 0 || choice > 1) {
    report_failure(kTacticsSource, __LINE__);
    return nullptr;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  return s ? staff_at(s->playmakers[choice]) : nullptr;
}

// Follows the same pair rules as the set-piece takers, on the playmakers of the sheet.
int TACTICS_MANAGER::set_designated_player(const CLUB* club, int choice, const STAFF* person, int seat_flag) {
  if (choice < 0 || choice > 1) {
    report_failure(kTacticsSource, __LINE__);
    return 0;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s) return 0;
  int32_t pair[2] = {s->playmakers[0], s->playmakers[1]};
  set_choice(pair, choice, person);
  s->playmakers[0] = pair[0];
  s->playmakers[1] = pair[1];
  return 1;
}

// Gives a squad slot or NO_SHEET_SLOT; a bad k or a missing sheet gives 0.
uint8_t TACTICS_MANAGER::get_position_setting(const CLUB* club, int k, int seat_flag) {
  if (k < 0 || k >= TEAM_SHEET_PENALTY_TAKERS) {
    report_failure(kTacticsSource, __LINE__);
    return 0;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  return s ? s->position_settings[k] : 0;
}

// -1 clears the setting. It is stored as NO_SHEET_SLOT, because the field is an unsigned byte.
int TACTICS_MANAGER::set_position_setting(const CLUB* club, int k, int squad_slot, int seat_flag) {
  if (k < 0 || k >= TEAM_SHEET_PENALTY_TAKERS || squad_slot < -1 || squad_slot >= TEAM_SHEET_SQUAD) {
    report_failure(kTacticsSource, __LINE__);
    return 0;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s) return 0;
  s->position_settings[k] = squad_slot < 0 ? NO_SHEET_SLOT : static_cast<uint8_t>(squad_slot);
  return 1;
}

// The buffer must hold sizeof(TEAM_SELECTION) bytes. Together with store_team_sheet it lets a
// caller set a sheet aside and put it back whole.
int TACTICS_MANAGER::copy_team_sheet(const CLUB* club, void* out, int seat_flag) {
  if (!out) {
    report_failure(kTacticsSource, __LINE__);
    return 0;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s) return 0;
  std::memcpy(out, s, sizeof(TEAM_SELECTION));
  return 1;
}

int TACTICS_MANAGER::store_team_sheet(const CLUB* club, const void* in, int seat_flag) {
  if (!in) {
    report_failure(kTacticsSource, __LINE__);
    return 0;
  }
  TEAM_SELECTION* s = sheet_of(club, seat_flag);
  if (!s) return 0;
  std::memcpy(s, in, sizeof(TEAM_SELECTION));
  return 1;
}

// Adds a match to the records of the formations both clubs used. Two clubs with the same formation
// both add to one record, so a match can give it a win and a loss together.
void TACTICS_MANAGER::record_formation_result(const FIXTURE* fixture) {
  if (!fixture) {
    report_failure(kTacticsSource, __LINE__);
    return;
  }
  const CLUB* clubs[2] = {club_at(fixture->home_id), club_at(fixture->away_id)};
  // Checked for both clubs before anything is counted: one human manager keeps the whole match out
  // of the figures.
  for (const CLUB* c : clubs)
    if (c && is_human_managed_club(c, 0, 1, nullptr, nullptr)) return;
  for (const CLUB* c : clubs) {
    RECORD_MATCH match{};
    if (!c || c->id >= sheet_count_ || !make_match_record(fixture, c, &match)) {
      report_failure(kTacticsSource, __LINE__);
      // Skips this club only; the other one is still counted.
      continue;
    }
    const int number = sheets_[c->id].formation;
    if (number < 0 || number >= results_count_) continue;
    FORMATION_RESULTS& r = results_[number];
    const int goals_for = match.goals_for, goals_against = match.goals_against;
    r.games = static_cast<int16_t>(r.games + 1);
    if (goals_for > goals_against) {
      r.wins = static_cast<int16_t>(r.wins + 1);
      r.points = static_cast<int16_t>(r.points + 3);
    } else if (goals_for == goals_against) {
      r.draws = static_cast<int16_t>(r.draws + 1);
      r.points = static_cast<int16_t>(r.points + 1);
    } else {
      r.losses = static_cast<int16_t>(r.losses + 1);
    }
    r.goals_for = static_cast<int16_t>(r.goals_for + goals_for);
    r.goals_against = static_cast<int16_t>(r.goals_against + goals_against);
    // Raising each total to at least 1 keeps the divisions below defined, for example when no goal
    // was conceded.
    const double g = std::max<int>(r.games, 1), p = std::max<int>(r.points, 1);
    const double f = std::max<int>(r.goals_for, 1), a = std::max<int>(r.goals_against, 1);
    // Points per game, goals scored per game and games per goal conceded. A first match won 2-0
    // gives o = 3, rate = 2 and m = 1 (0 conceded counts as 1), so the ratings are 36, 54 and 18.
    const double o = p / g, rate = f / g, m = g / a;
    r.rating1 = m * rate * rate * o * o;
    r.rating2 = m * rate * o * o * o;
    r.rating3 = m * m * rate * o * o;
  }
}

// The pointer leads into the manager's own array and is valid only until that array is replaced or
// the manager is destroyed.
const FORMATION_RESULTS* TACTICS_MANAGER::formation_results(int number) const {
  return number >= 0 && number < results_count_ ? &results_[number] : nullptr;
}

uint32_t TACTICS_MANAGER::preferred_shape(int n) const {
  return n >= 0 && n < TACTICS_PREFERRED_SHAPES ? preferred_shapes_[n] : 0;
}

// Reads the whole member into memory and leaves its interpretation to load_member. save_version_id
// must already hold the version of this save, since it selects the layout.
int TACTICS_MANAGER::load_from_disk(const char* save_path) {
  ZFILE* z = save_path ? zopen(save_path, TACTICS_MEMBER, ZIP_READ, 0, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kTacticsSource, __LINE__, TACTICS_MEMBER);
    return 0;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  std::size_t n = 0;
  // Far more than any world's member: a bigger one is no member of ours.
  constexpr std::size_t kMaxMember = 256u << 20;
  // The size test ends the loop at most one chunk past the limit, and the check after the close
  // turns that into a failure.
  while ((n = zread(chunk, 1, sizeof chunk, z)) > 0 && bytes.size() <= kMaxMember)
    bytes.insert(bytes.end(), chunk, chunk + n);
  zclose(z);
  if (bytes.size() > kMaxMember) {
    report_failure(kTacticsSource, __LINE__, TACTICS_MEMBER);
    return 0;
  }
  // Only the size of the version number counts for the layout, not its sign.
  const int32_t magnitude = save_version_id < 0 ? -save_version_id : save_version_id;
  return load_member(bytes.data(), bytes.size(), magnitude);
}

// Reads the parts in the order save_to_disk writes them, into local arrays. Any fault returns 0
// before a member changes, so the manager holds either the complete save or what it had before.
int TACTICS_MANAGER::load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude) {
  MemberReader in{data, size};
  // The old layout has smaller formation and sheet records, so the item sizes used to check the
  // counts change with it.
  const bool old = version_magnitude < TACTICS_PAIRS_VERSION;
  const std::size_t record = old ? OLD_FORMATION_SIZE : sizeof(FORMATION);
  const std::size_t sheet = old ? OLD_TEAM_SELECTION_SIZE : sizeof(TEAM_SELECTION);
  auto fail = [](int line) {
    report_failure(kTacticsSource, line, TACTICS_MEMBER);
    return 0;
  };

  int32_t computer = 0, presets = 0, sheets = 0, results = 0;
  if (!in.count(&computer, TACTICS_COMPUTER_FORMATIONS, false, record)) return fail(__LINE__);
  auto computer_records = std::make_unique<FORMATION[]>(static_cast<std::size_t>(computer));
  for (int i = 0; i < computer; ++i)
    if (!read_formation(in, computer_records[i], old)) return fail(__LINE__);
  if (!in.count(&presets, TACTICS_PRESETS, false, record)) return fail(__LINE__);
  auto preset_records = std::make_unique<FORMATION[]>(static_cast<std::size_t>(presets));
  for (int i = 0; i < presets; ++i)
    if (!read_formation(in, preset_records[i], old)) return fail(__LINE__);

  // The only count allowed to be larger than expected; team_sheet_index needs at least the clubs
  // and the seat sheets.
  if (!in.count(&sheets, db_club_count + TACTICS_SEAT_SHEETS, true, sheet)) return fail(__LINE__);
  // Allocates room for the second-side sheets beyond the saved count, as team_sheet reaches them
  // there.
  auto sheet_records = std::make_unique<TEAM_SELECTION[]>(static_cast<std::size_t>(sheets) + TACTICS_SECOND_SIDE_SHEETS);
  for (int i = 0; i < sheets; ++i) {
    TEAM_SELECTION s = empty_team_selection();
    if (old) {
      // {formation, squad, captain, set-piece takers, position settings}: no playmakers.
      uint8_t b[OLD_TEAM_SELECTION_SIZE];
      if (!in.take(b, sizeof b)) return fail(__LINE__);
      // The first 86 bytes are the same in both layouts. The rest moves 8 bytes further, past the
      // two playmakers, which keep the -1 of the empty sheet.
      std::memcpy(&s, b, 86);
      std::memcpy(reinterpret_cast<uint8_t*>(&s) + 94, b + 86, sizeof b - 86);
    } else if (!in.take(&s, sizeof s)) {
      return fail(__LINE__);
    }
    // A sheet this build saved names nobody outside the world and the people it makes.
    if (!repair_sheet(s, db_staff_count) && !old) return fail(__LINE__);
    sheet_records[i] = s;
  }

  if (!in.count(&results, TACTICS_FORMATIONS, false, sizeof(FORMATION_RESULTS))) return fail(__LINE__);
  auto result_records = std::make_unique<FORMATION_RESULTS[]>(static_cast<std::size_t>(results));
  if (!in.take(result_records.get(), sizeof(FORMATION_RESULTS) * static_cast<std::size_t>(results)))
    return fail(__LINE__);
  uint32_t shapes[TACTICS_PREFERRED_SHAPES];
  if (!in.take(shapes, sizeof shapes)) return fail(__LINE__);
  // After the five parts the seats' second-side sheets, whole or not at all (a member
  // written before they were kept ends at the shapes).
  for (int i = 0; i < TACTICS_SECOND_SIDE_SHEETS; ++i) sheet_records[sheets + i] = empty_team_selection();
  // Bytes left over must be exactly the second-side sheets of the current layout; any other amount
  // fails the load.
  if (in.remaining() != 0) {
    if (old || in.remaining() != sizeof(TEAM_SELECTION) * TACTICS_SECOND_SIDE_SHEETS) return fail(__LINE__);
    for (int i = 0; i < TACTICS_SECOND_SIDE_SHEETS; ++i) {
      TEAM_SELECTION s = empty_team_selection();
      if (!in.take(&s, sizeof s)) return fail(__LINE__);
      if (!repair_sheet(s, db_staff_count)) return fail(__LINE__);
      sheet_records[sheets + i] = s;
    }
  }

  // Nothing below can fail, so the new state goes in as a whole. Formation, sheet and result
  // pointers handed out earlier are no longer valid.
  computer_ = std::move(computer_records);
  computer_count_ = computer;
  presets_ = std::move(preset_records);
  preset_count_ = presets;
  sheets_ = std::move(sheet_records);
  sheet_count_ = sheets;
  results_ = std::move(result_records);
  results_count_ = results;
  std::copy(std::begin(shapes), std::end(shapes), preferred_shapes_);
  return 1;
}

// Writes each array behind its count, then the shapes and the second-side sheets, which have no
// count. load_member depends on this order.
int TACTICS_MANAGER::save_to_disk(const char* save_path) const {
  ZFILE* z = save_path ? zopen(save_path, TACTICS_MEMBER, ZIP_APPEND, kArchiveTag, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kTacticsSource, __LINE__, nullptr, FailureKind::save_game);
    return 0;
  }
  auto put = [z](const void* data, std::size_t size, std::size_t count) {
    // An empty array counts as written without calling zwrite.
    return count == 0 || zwrite(data, size, count, z) == count;
  };
  const auto n = [](int32_t c) { return static_cast<std::size_t>(c); };
  // && stops at the first failed write, so nothing is written after a gap.
  bool ok = put(&computer_count_, 4, 1) && put(computer_.get(), sizeof(FORMATION), n(computer_count_)) &&
            put(&preset_count_, 4, 1) && put(presets_.get(), sizeof(FORMATION), n(preset_count_)) &&
            put(&sheet_count_, 4, 1) && put(sheets_.get(), sizeof(TEAM_SELECTION), n(sheet_count_)) &&
            put(&results_count_, 4, 1) && put(results_.get(), sizeof(FORMATION_RESULTS), n(results_count_)) &&
            put(preferred_shapes_, sizeof preferred_shapes_, 1) &&
            put(sheets_.get() + sheet_count_, sizeof(TEAM_SELECTION), TACTICS_SECOND_SIDE_SHEETS);
  // zclose comes first so that it runs even after a failed write; the other order would leave the
  // file open. A failure on closing also makes the save fail.
  ok = zclose(z) && ok;
  if (!ok) report_failure(kTacticsSource, __LINE__, nullptr, FailureKind::save_game);
  return ok ? 1 : 0;
}

void create_tactics_manager(const char* save_path) {
  // The old manager goes before the new one is built, so the two never exist together.
  destroy_tactics_manager();
  tactics_manager = new TACTICS_MANAGER(save_path);
}

void destroy_tactics_manager() {
  // delete does nothing on null, so this may be called before any manager exists.
  delete tactics_manager;
  tactics_manager = nullptr;
}

// Lays the old bytes over the start of the record, then builds the current player instructions
// from the legacy words. Fields beyond OLD_FORMATION_SIZE keep what f held before.
void read_old_formation(const uint8_t bytes[OLD_FORMATION_SIZE], FORMATION& f) {
  std::memcpy(static_cast<void*>(&f), bytes, OLD_FORMATION_SIZE);
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    // This assignment replaces both words, so it has to come before the two settings below. They
    // give old records an explicit "no" for cross balls and through balls.
    f.player_instructions[s] = PLAYER_INSTRUCTION_WORDS{f.legacy_player_instructions[s], 0};
    f.set_player_instruction(s, PLAYER_CROSS_BALL_NO);
    f.set_player_instruction(s, PLAYER_THROUGH_BALLS_NO);
  }
}
