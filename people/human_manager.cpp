// Human managers: the seat records, their nicknames for other people and their passwords.
#include "people/human_manager.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <strings.h>

#include <nettle/base64.h>
#include <nettle/sha2.h>

#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/person_names.h"
#include "match/match_day.h"
#include "news/news.h"
#include "people/national_teams.h"
#include "state/game_globals.h"
#include "state/human_slots.h"
#include "tactics/formation_file.h"
#include "tactics/tactics_manager.h"
#include "transfer/transfer_manager.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/member_in.h"
#include "platform/screen_manager.h"
#include "platform/settings.h"

// Keeps a record for each human seat with its nicknames, tactics, squad picks, holiday state,
// watched match and password. Most calls name a manager, where null stands for the seat whose
// screen is being drawn, and reach the seat's record through record(). The set is either built new
// or read from a save; a load fills an array of its own and puts it in place after its checks have
// passed. Two counters of seats on holiday and not playing stand beside the records and must
// change together with the flags.
HUMAN_MANAGER* human_manager = nullptr;

namespace {
// The database's names take the nicknames through this, set when the human managers are linked in.
[[maybe_unused]] const bool kNicknamesSet = [] {
  // Registered during static initialisation, before a manager set exists. The functions look at
  // human_manager when they are called, so the order does not matter.
  NICKNAME_LOOKUP lookup;
  lookup.running = &human_managers_exist;
  lookup.nickname = [](const STAFF* person) -> const char* {
    if (!HUMAN_MANAGER::has_nickname(person, nullptr)) return nullptr;
    return HUMAN_MANAGER::get_nickname(person, nullptr);
  };
  set_nickname_lookup(lookup);
  set_human_seat_flags_lookup([](int seat) {
    HUMAN_SEAT_FLAGS flags;
    const HUMAN_MANAGER_RECORD* r = human_manager ? human_manager->record_at_seat(seat) : nullptr;
    // Without a manager set, or for a seat out of range, the default flags are the answer.
    if (!r) return flags;
    flags.away = r->on_holiday || r->not_playing;
    flags.reserve_team = r->reserve_team_control != 0;
    flags.all_national_teams = r->all_national_teams_control != 0;
    return flags;
  });
  set_drawing_seat_lookup(&drawing_seat);
  return true;
}();
}  // namespace

namespace {

constexpr const char* kSource = "HumanManager";
constexpr int kArchiveTag = 22;
// A person index, not a seat number; -1 means that no seat's screen is being drawn.
int32_t g_drawing_seat = -1;
// Marks the protected form; typed text never holds a control character.
constexpr char kProtectedMark = '\x01';

// The manager whose view counts: the viewer's, or the drawn screen's seat's.
bool viewing_manager(const STAFF* viewer, const HUMAN_MANAGER_RECORD*& out) {
  // True with a null result means that there is simply no manager to ask, as when no seat is
  // drawn. False is kept for a named viewer who is not a human manager, which is reported.
  out = nullptr;
  if (!viewer) {
    const STAFF* seat = staff_at(g_drawing_seat);
    out = seat ? human_manager_of(seat) : nullptr;
    return true;
  }
  out = human_manager_of(viewer);
  if (!out) {
    report_failure(kSource, __LINE__);
    return false;
  }
  return true;
}

// Null covers three cases alike: no person, nobody viewing, or no nickname given by the viewer.
const NICKNAME_ENTRY* entry_for(const STAFF* other, const STAFF* viewer) {
  if (!other) return nullptr;
  const HUMAN_MANAGER_RECORD* manager = nullptr;
  if (!viewing_manager(viewer, manager) || !manager) return nullptr;
  return manager->find_nickname(other->id);
}

// The field is cleared first, so the text ends in a zero and no tail of a longer earlier value
// remains. Longer text is cut to PASSWORD_FIELD_SIZE - 1 characters.
void copy_field(char field[PASSWORD_FIELD_SIZE], const std::string& text) {
  std::memset(field, 0, PASSWORD_FIELD_SIZE);
  std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), PASSWORD_FIELD_SIZE - 1));
}

// Moves a seat's flag and keeps the count of seats with it set.
void set_counted(int32_t& field, int32_t value, int32_t& count) {
  // Only a change between zero and non-zero moves the count. Setting a flag that is already set
  // leaves it alone, so repeated calls do not count a seat twice.
  if (value && !field) ++count;
  if (!value && field) --count;
  field = value;
}

void refresh_match_day() {
  if (match_day) match_day->mark_human_interest();
}

// No choice is stored as a record of zero bytes throughout; one stray byte would make it look like
// a chosen match.
bool no_watch_choice(const FIXTURE& f) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&f);
  for (std::size_t i = 0; i < sizeof f; ++i)
    if (bytes[i]) return false;
  return true;
}

// Compares what identifies a match and leaves out the rest. Scores change, and the link slots are
// zeroed on loading, so a comparison of whole records would miss the same match.
bool same_match(const FIXTURE& a, const FIXTURE& b) {
  return a.time_slot == b.time_slot && a.day == b.day && a.year == b.year && a.comp_id == b.comp_id &&
         a.round_code == b.round_code && a.home_id == b.home_id && a.away_id == b.away_id;
}

bool on_todays_slot(const FIXTURE& f) {
  return f.day == current_date.get_day_of_year() && f.year == current_date.get_year() && f.time_slot == time_slot;
}

// While a match day is preparing its matches (its screens not shown yet) its own slot's
// matches stay as they are.
bool match_day_busy() { return match_day && !match_day->screens_running; }

}  // namespace

namespace {

// Reports a manager argument that reaches no seat; the record otherwise.
constexpr int kSelectionPlaces = SQUAD_SELECTION_PLACES;

// Copies a text into a fixed field, cut to fit and always terminated.
void copy_path(char* field, std::size_t size, const char* text) {
  // A null text leaves the field empty. The text must not lie inside the field itself, which is
  // cleared before the copy.
  std::memset(field, 0, size);
  if (text) std::memcpy(field, text, strnlen(text, size - 1));
}

// The user folders of the four kinds, named (not made) once per reset or read.
struct USER_FOLDERS {
  char tactics[HUMAN_PATH_SIZE] = {};
  char search[HUMAN_PATH_SIZE] = {};
  char training[HUMAN_PATH_SIZE] = {};
  char print[HUMAN_PATH_SIZE] = {};
  USER_FOLDERS() {
    user_folder_path("tactics", tactics, sizeof tactics);
    user_folder_path("search", search, sizeof search);
    user_folder_path("training", training, sizeof training);
    user_folder_path("print", print, sizeof print);
  }
};

// Both separators are accepted, since stored paths may use either.
bool is_separator(char c) { return c == '\\' || c == '/'; }

// Whether a path from a save lies in the folder or below it: the folder's own text in any
// letter case, then nothing or a separator, and no part that climbs out ("..").
bool inside_folder(const char* path, const char* folder) {
  // For a folder user/tactics the path USER/Tactics/a passes, while user/tactics2/a fails, as the
  // prefix must end at a separator. An empty folder contains nothing.
  const std::size_t n = std::strlen(folder);
  if (!n || strncasecmp(path, folder, n) != 0) return false;
  if (path[n] && !is_separator(path[n]) && !is_separator(folder[n - 1])) return false;
  for (const char* p = path + n; *p;) {
    while (is_separator(*p)) ++p;
    const char* end = p;
    while (*end && !is_separator(*end)) ++end;
    // Only a part of exactly two dots is refused; a name such as a..b passes.
    if (end - p == 2 && p[0] == '.' && p[1] == '.') return false;
    p = end;
  }
  return true;
}

// Text fields read from a save must pass this before a string function runs over them, or it could
// read past their end.
bool terminated(const char* field, std::size_t size) { return std::memchr(field, 0, size) != nullptr; }

// A recent-file list of a save keeps only the files in the kind's user folder, newest
// first, without gaps.
void confine_recent(char list[RECENT_FILES_KEPT][HUMAN_PATH_SIZE], const char* folder) {
  // With entries inside, outside, inside and empty, the third moves up to second place and the
  // remainder is zeroed. kept never passes k, so no entry is overwritten before it has been looked
  // at.
  int kept = 0;
  for (int k = 0; k < RECENT_FILES_KEPT; ++k) {
    if (!list[k][0] || !inside_folder(list[k], folder)) continue;
    if (kept != k) std::memcpy(list[kept], list[k], HUMAN_PATH_SIZE);
    ++kept;
  }
  for (int k = kept; k < RECENT_FILES_KEPT; ++k) std::memset(list[k], 0, HUMAN_PATH_SIZE);
}

// A folder outside the user folder is replaced by the user folder itself; the load does not fail
// for it.
void confine_folder(char* folder, const char* user_folder) {
  if (!inside_folder(folder, user_folder)) copy_path(folder, HUMAN_PATH_SIZE, user_folder);
}

void release_offer(std::unique_ptr<TRANSFER_OFFER>& offer) {
  if (!offer) return;
  offer->person = 0;
  offer.reset();
}

// The two links need -1, since zero would name the first record.
STAFF_CONTRACT empty_contract() {
  STAFF_CONTRACT c{};
  c.club = -1;
  c.agreed_transfer = -1;
  return c;
}

bool valid_place(uint8_t i) { return i < kSelectionPlaces; }

// The nickname list in order, one entry a person (the first kept).
void sort_nicknames(std::vector<NICKNAME_ENTRY>& list) {
  // The stable sort leaves duplicates in their old order, so unique keeps the first: persons 7, 3,
  // 7 become 3 and the earlier 7. The binary searches below depend on this order.
  std::stable_sort(list.begin(), list.end(),
                   [](const NICKNAME_ENTRY& a, const NICKNAME_ENTRY& b) { return a.person < b.person; });
  list.erase(std::unique(list.begin(), list.end(),
                         [](const NICKNAME_ENTRY& a, const NICKNAME_ENTRY& b) { return a.person == b.person; }),
             list.end());
}

// Gives the first entry whose person is not below who, which may be the end or somebody else.
// Callers must compare the person before using it; the same spot is where a new entry belongs.
std::vector<NICKNAME_ENTRY>::iterator nickname_at(std::vector<NICKNAME_ENTRY>& list, int32_t who) {
  return std::lower_bound(list.begin(), list.end(), who, [](const NICKNAME_ENTRY& e, int32_t p) { return e.person < p; });
}

// A text that leaves no room for its closing zero is refused and reported rather than cut.
bool nickname_too_long(const char* text) {
  if (text && std::strlen(text) >= static_cast<std::size_t>(NICKNAME_TEXT_SIZE)) {
    report_failure(kSource, __LINE__);
    return true;
  }
  return false;
}

// The byte stream of the member: counts and fixed records, little-endian as held.
struct MEMBER_OUT {
  std::vector<uint8_t> bytes;
  // Bytes go out as they lie in memory, so the layout of each record written is also the save
  // format.
  void put(const void* p, std::size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
  }
  template <class T>
  void value(const T& v) { put(&v, sizeof v); }
};

// The slot fields after the formation: everything of HUMAN_TEAM_SLOT but the formation.
constexpr std::size_t kSlotTail = sizeof(HUMAN_TEAM_SLOT) - sizeof(FORMATION);
// read_slot reads everything behind the formation as one block, so the formation must be the first
// member. A change of the block's size stops the build here instead of shifting the save data.
static_assert(kSlotTail == 1514);

// Older saves hold a formation of another size, which is converted; the rest of the slot is alike
// in both. False means that data ran short or a check failed, and the slot may then be half
// filled.
bool read_slot(MEMBER_IN& in, HUMAN_TEAM_SLOT& slot, bool old) {
  if (old) {
    uint8_t bytes[OLD_FORMATION_SIZE];
    if (!in.take(bytes, sizeof bytes)) return false;
    read_old_formation(bytes, slot.formation);
  } else {
    uint8_t bytes[sizeof(FORMATION)];
    if (!in.take(bytes, sizeof bytes)) return false;
    std::memcpy(static_cast<void*>(&slot.formation), bytes, sizeof bytes);
  }
  if (!in.take(reinterpret_cast<uint8_t*>(&slot) + sizeof(FORMATION), kSlotTail)) return false;
  if (!make_formation_record_sound(slot.formation, !old)) return false;
  if (!terminated(slot.tactics_folder, HUMAN_PATH_SIZE)) return false;
  for (const auto& name : slot.recent_tactics)
    if (!terminated(name, HUMAN_PATH_SIZE)) return false;
  // Each pick must be a person that exists or none, because later code looks people up by it.
  for (std::size_t i = 0; i < sizeof slot.squad_selection / sizeof slot.squad_selection[0]; ++i)
    if (!person_or_none(slot.squad_selection[i])) return false;
  return true;
}

}  // namespace

// Picks start at -1, as zero is a valid person index and would select the first person.
HUMAN_MANAGER_RECORD::HUMAN_MANAGER_RECORD(int32_t seat_person) : person(seat_person), negotiation_contract(empty_contract()) {
  // Indexed: the packed record's arrays take no references.
  for (HUMAN_TEAM_SLOT& slot : team_slots)
    for (std::size_t i = 0; i < sizeof slot.squad_selection / sizeof slot.squad_selection[0]; ++i) slot.squad_selection[i] = -1;
  for (HOLIDAY_PICK& pick : holiday_selection) pick = {-1, -1};
}

HUMAN_MANAGER_RECORD::~HUMAN_MANAGER_RECORD() {
  release_offer(bid_in_progress);
  release_offer(offer_to_confirm);
}

void HUMAN_MANAGER_RECORD::clear_nicknames() {
  nicknames_.clear();
  nicknames_.shrink_to_fit();
  // Must follow the storage down to zero: size and capacity are then equal, which makes the next
  // new nickname reserve room again.
  nickname_capacity_ = 0;
}

// An empty or null text removes the nickname and gives 1 even if there was none. 0 means that the
// person is missing or the text too long.
int HUMAN_MANAGER_RECORD::set_nickname(const STAFF* other, const char* text) {
  if (!other || nickname_too_long(text)) return 0;
  const int32_t who = other->id;  // a packed field: never bound to a reference
  auto at = nickname_at(nicknames_, who);
  const bool present = at != nicknames_.end() && at->person == who;
  if (!text || !*text) {
    if (present) clear_nickname(who);
    return 1;
  }
  if (!present) {
    // The list grows by ten entries at a time and never shrinks while the game runs.
    if (static_cast<int32_t>(nicknames_.size()) == nickname_capacity_) {
      nickname_capacity_ += NICKNAME_GROWTH;
      nicknames_.reserve(static_cast<std::size_t>(nickname_capacity_));
      // Reserving may move the list, which leaves the earlier position invalid, so it is looked up
      // again.
      at = nickname_at(nicknames_, who);
    }
    // Inserted at the found position, which keeps the list sorted by person.
    at = nicknames_.insert(at, NICKNAME_ENTRY{who, {}});
  }
  copy_path(at->text, sizeof at->text, text);
  return 1;
}

// Changes a nickname that exists and never adds one: for a person without a nickname it does
// nothing and still gives 1. Empty text removes the entry.
int HUMAN_MANAGER_RECORD::rename_nickname(const STAFF* other, const char* text) {
  if (!other || nickname_too_long(text)) return 0;
  auto at = nickname_at(nicknames_, other->id);
  if (at == nicknames_.end() || at->person != other->id) return 1;
  if (!text || !*text) return clear_nickname(other->id), 1;
  copy_path(at->text, sizeof at->text, text);
  return 1;
}

// Gives 0 if there was nothing to remove. Erasing keeps the order of the others, so no new sort is
// needed.
int HUMAN_MANAGER_RECORD::clear_nickname(int32_t other) {
  auto at = nickname_at(nicknames_, other);
  if (at == nicknames_.end() || at->person != other) return 0;
  nicknames_.erase(at);
  return 1;
}

// The pointer leads into the list itself and must not be kept past the next change of nicknames.
const NICKNAME_ENTRY* HUMAN_MANAGER_RECORD::find_nickname(int32_t other) const {
  auto at = std::lower_bound(nicknames_.begin(), nicknames_.end(), other,
                             [](const NICKNAME_ENTRY& e, int32_t p) { return e.person < p; });
  return at != nicknames_.end() && at->person == other ? &*at : nullptr;
}

int HUMAN_MANAGER::has_nickname(const STAFF* other, const STAFF* viewer) {
  return entry_for(other, viewer) ? 1 : 0;
}

// The text belongs to the viewer's record and is valid until his nicknames change; null means that
// he has none for this person.
const char* HUMAN_MANAGER::get_nickname(const STAFF* other, const STAFF* viewer) {
  const NICKNAME_ENTRY* e = entry_for(other, viewer);
  return e ? e->text : nullptr;
}

// A missing person ends the call before record() is reached, so it is not reported as a missing
// seat.
int HUMAN_MANAGER::set_nickname(const STAFF* person, const char* text, const STAFF* manager) {
  if (!person) return 0;
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->set_nickname(person, text) : 0;
}

int HUMAN_MANAGER::rename_nickname(const STAFF* person, const char* text, const STAFF* manager) {
  if (!person) return 0;
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->rename_nickname(person, text) : 0;
}

int HUMAN_MANAGER::clear_nickname(const STAFF* person, const STAFF* manager) {
  if (!person) return 0;
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->clear_nickname(person->id) : 0;
}

// Removes the person's nickname from every seat's list, not just from one manager's.
void HUMAN_MANAGER::remove_staff_nickname(const STAFF* person) {
  if (!person || !records_) return;
  for (int k = 0; k < RECORD_COUNT; ++k) records_[k].clear_nickname(person->id);
}

// A save that cannot be read does not leave the set empty: the failed load falls through to a new
// one.
HUMAN_MANAGER::HUMAN_MANAGER(const char* save_path) {
  if (save_path && load_from_disk(save_path)) return;
  new_set();
}

bool HUMAN_MANAGER::new_set() {
  // A failed allocation leaves records_ null; record_count is what create_human_manager asks
  // afterwards.
  records_.reset(new (std::nothrow) HUMAN_MANAGER_RECORD[RECORD_COUNT]);
  // The counters restart with the fresh records. init_manager lowers them only for flags it finds
  // set.
  not_playing_count_ = 0;
  on_holiday_count_ = 0;
  if (!records_) {
    report_failure(kSource, __LINE__);
    return false;
  }
  // Seats are set up from the last person down, each in the record of its seat.
  for (int k = 0; k < RECORD_COUNT; ++k) {
    // With 1000 people and 16 seats, record 15 gets person 999 and record 0 gets person 984.
    HUMAN_MANAGER_RECORD& r = records_[RECORD_COUNT - 1 - k];
    r.person = db_staff_count - 1 - k;
    if (const STAFF* seat = staff_at(r.person)) init_manager(seat);
  }
  return true;
}

// Takes a seat number from 0, not a person index; out of range gives null without a report.
HUMAN_MANAGER_RECORD* HUMAN_MANAGER::record_at_seat(int seat) {
  if (!records_ || seat < 0 || seat >= RECORD_COUNT) return nullptr;
  return &records_[seat];
}

// Null stands for the seat being drawn. Reaching no seat is reported as a failure, so callers for
// whom that is normal test drawing_seat() first.
HUMAN_MANAGER_RECORD* HUMAN_MANAGER::record(const STAFF* manager) {
  if (!manager) manager = drawing_seat();
  HUMAN_MANAGER_RECORD* r = manager ? record_at_seat(seat_of_index(manager->id)) : nullptr;
  if (!r) report_failure(kSource, __LINE__);
  return r;
}

// Resets a seat for a new manager. Other seats are untouched.
int HUMAN_MANAGER::init_manager(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return 0;
  const USER_FOLDERS folders;
  const FORMATION* first = tactics_manager ? tactics_manager->get_formation(0) : nullptr;
  for (HUMAN_TEAM_SLOT& slot : r->team_slots) {
    // Each team slot starts from the first formation of the tactics manager, or from an empty one
    // if there is none.
    slot.formation = first ? *first : FORMATION();
    slot.team_option_c[0] = slot.team_option_c[1] = 0;
    slot.team_option_d[0] = slot.team_option_d[1] = 0;
    slot.team_option_a = slot.team_option_b = 1;
    slot.team_option_e = 0;
    copy_path(slot.tactics_folder, sizeof slot.tactics_folder, folders.tactics);
    std::memset(slot.recent_tactics, 0, sizeof slot.recent_tactics);
    for (std::size_t i = 0; i < sizeof slot.squad_selection / sizeof slot.squad_selection[0]; ++i) slot.squad_selection[i] = -1;
  }
  // The counters must drop before the flags are cleared further down. Otherwise they would stay
  // too high, and a save written with them would be refused on loading.
  if (r->not_playing) --not_playing_count_;
  if (r->on_holiday) --on_holiday_count_;
  release_offer(r->bid_in_progress);
  r->bid_exchange_discounts.clear();
  release_offer(r->offer_to_confirm);
  r->clear_nicknames();
  // The national-team choice, the spare bytes and the holiday choices outlive a new manager.
  r->person = manager->id;
  r->on_holiday = 0;
  r->reserve_team_control = 0;
  r->negotiation_contract = empty_contract();
  r->reserved = 0;
  r->holiday_clock = 0;
  r->current_team_slot = 0;
  std::memset(r->password, 0, sizeof r->password);
  std::memset(r->password_entry, 0, sizeof r->password_entry);
  r->not_playing = 0;
  r->commentary_speed = DEFAULT_COMMENTARY_SPEED;
  r->watched_match = FIXTURE{};
  copy_path(r->search_folder, sizeof r->search_folder, folders.search);
  std::memset(r->recent_searches, 0, sizeof r->recent_searches);
  copy_path(r->training_folder, sizeof r->training_folder, folders.training);
  std::memset(r->recent_training, 0, sizeof r->recent_training);
  copy_path(r->print_folder, sizeof r->print_folder, folders.print);
  r->squad_view = SQUAD_VIEW();
  return 1;
}

// --- human_manager.dat -------------------------------------------------------------------

std::vector<uint8_t> HUMAN_MANAGER::member_bytes() const {
  // Order of the member: seat count, then for each seat its first two team slots, fields and
  // nicknames, then the two counters, then the remaining team slots of all seats. load_member
  // reads the same order, so both must change together.
  MEMBER_OUT out;
  const int32_t count = record_count();
  out.value(count);
  auto slot = [&out](const HUMAN_TEAM_SLOT& s) { out.put(&s, sizeof s); };
  for (int k = 0; k < count; ++k) {
    const HUMAN_MANAGER_RECORD& r = records_[k];
    slot(r.team_slots[0]);
    slot(r.team_slots[1]);
    out.value(r.on_holiday);
    out.value(r.reserve_team_control);
    out.value(r.all_national_teams_control);
    out.put(r.spare, sizeof r.spare);
    out.value(r.negotiation_contract);
    // The two offer slots are never saved: a restored seat holds no offer.
    const int32_t no_offer = 0;
    // Two zeros hold the place of the offers, so the fields behind them keep their positions.
    // Loading reads them and throws them away.
    out.value(no_offer);
    out.value(no_offer);
    out.value(r.reserved);
    out.value(r.holiday_clock);
    out.value(r.current_team_slot);
    out.put(r.password, sizeof r.password);
    // The typed password is written as zeros and so never enters a save.
    const char no_entry[PASSWORD_FIELD_SIZE] = {};
    out.put(no_entry, sizeof no_entry);
    out.value(r.not_playing);
    out.value(r.commentary_speed);
    out.value(r.watched_match);
    out.put(r.search_folder, sizeof r.search_folder);
    out.put(r.recent_searches, sizeof r.recent_searches);
    out.put(r.training_folder, sizeof r.training_folder);
    out.put(r.recent_training, sizeof r.recent_training);
    out.put(r.print_folder, sizeof r.print_folder);
    out.value(r.squad_view);
    out.put(r.holiday_settings, sizeof r.holiday_settings);
    out.put(r.holiday_selection, sizeof r.holiday_selection);
    const auto nicknames = static_cast<int32_t>(r.nicknames_.size());
    out.value(nicknames);
    if (nicknames) out.put(r.nicknames_.data(), sizeof(NICKNAME_ENTRY) * r.nicknames_.size());
  }
  // The counters could be worked out from the flags; loading does so and uses these values as a
  // check.
  out.value(not_playing_count_);
  out.value(on_holiday_count_);
  for (int k = 0; k < count; ++k)
    for (int t = 2; t < HUMAN_TEAM_SLOTS; ++t) slot(records_[k].team_slots[t]);
  return std::move(out.bytes);
}

int HUMAN_MANAGER::load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude) {
  auto fail = [](int line) {
    report_failure(kSource, line, HUMAN_MANAGER_MEMBER, FailureKind::load_game);
    return 0;
  };
  // Reads into new records throughout. On failure they are freed, and the set in use keeps its
  // records and counters.
  MEMBER_IN in{data, size};
  const bool old_slots = version_magnitude < TACTICS_PAIRS_VERSION;
  int32_t count = 0;
  if (!in.value(count) || count != RECORD_COUNT) return fail(__LINE__);
  std::unique_ptr<HUMAN_MANAGER_RECORD[]> records(new (std::nothrow) HUMAN_MANAGER_RECORD[RECORD_COUNT]);
  if (!records) return fail(__LINE__);
  const USER_FOLDERS folders;
  int holidays = 0, absent = 0;
  for (int k = 0; k < RECORD_COUNT; ++k) {
    HUMAN_MANAGER_RECORD& r = records[k];
    // The person comes from the seat's position, as the save does not store it.
    r.person = seat_person_index(k);
    for (int t = 0; t < 2; ++t) {
      if (!read_slot(in, r.team_slots[t], old_slots)) return fail(__LINE__);
      // Older first-team and reserve tactics carry no mentality: the normal one.
      FORMATION& f = r.team_slots[t].formation;
      if (f.team_instructions < TEAM_MENTALITY_DEFENSIVE) f.set_team_instruction(TEAM_MENTALITY_NORMAL);
    }
    int32_t offers[2] = {};
    // The tests run from left to right and each moves the read position, so their order is the
    // order of the save.
    if (!in.value(r.on_holiday) || !in.value(r.reserve_team_control) || !in.value(r.all_national_teams_control) ||
        !in.take(r.spare, sizeof r.spare) || !in.value(r.negotiation_contract) || !in.take(offers, sizeof offers) ||
        !in.value(r.reserved) || !in.value(r.holiday_clock) || !in.value(r.current_team_slot) ||
        !in.take(r.password, sizeof r.password) || !in.take(r.password_entry, sizeof r.password_entry) ||
        !in.value(r.not_playing) || !in.value(r.commentary_speed) || !in.value(r.watched_match) ||
        !in.take(r.search_folder, sizeof r.search_folder) || !in.take(r.recent_searches, sizeof r.recent_searches) ||
        !in.take(r.training_folder, sizeof r.training_folder) ||
        !in.take(r.recent_training, sizeof r.recent_training) || !in.take(r.print_folder, sizeof r.print_folder) ||
        !in.value(r.squad_view) || !in.take(r.holiday_settings, sizeof r.holiday_settings))
      return fail(__LINE__);
    // The slot number is used as an index into team_slots, so a larger value has to be refused
    // here.
    if (r.current_team_slot >= HUMAN_TEAM_SLOTS || !terminated(r.password, sizeof r.password)) return fail(__LINE__);
    std::memset(r.password_entry, 0, sizeof r.password_entry);
    // A password typed into an older save is kept only in its protected form.
    protect_password_field(r.password);
    // The watched match keeps ids; its link slots are none, and a choice names real clubs.
    FIXTURE& w = r.watched_match;
    // Has to come before the test below: a leftover link slot would make an empty choice look like
    // a chosen match.
    w.comp_slot = w.stadium_slot = w.home_slot = w.away_slot = 0;
    if (!no_watch_choice(w) && (!club_at(w.home_id) || !club_at(w.away_id) || w.time_slot < 0 || w.time_slot > 2))
      return fail(__LINE__);
    for (const char* field : {r.search_folder, r.training_folder, r.print_folder})
      if (!terminated(field, HUMAN_PATH_SIZE)) return fail(__LINE__);
    for (const auto* list : {r.recent_searches, r.recent_training})
      for (int n = 0; n < RECENT_FILES_KEPT; ++n)
        if (!terminated(list[n], HUMAN_PATH_SIZE)) return fail(__LINE__);
    if (version_magnitude < HOLIDAY_POSITIONS_VERSION) {
      // Older saves hold just the persons, so the positions become -1, meaning none.
      int32_t picks[HOLIDAY_PICKS];
      if (!in.take(picks, sizeof picks)) return fail(__LINE__);
      for (int p = 0; p < HOLIDAY_PICKS; ++p) r.holiday_selection[p] = {picks[p], -1};
    } else if (!in.take(r.holiday_selection, sizeof r.holiday_selection)) {
      return fail(__LINE__);
    }
    for (std::size_t i = 0; i < sizeof r.holiday_selection / sizeof r.holiday_selection[0]; ++i) {
      const int32_t person = r.holiday_selection[i].person, position = r.holiday_selection[i].position;
      if (!person_or_none(person) || position < -1 || position > 0xFFFF) return fail(__LINE__);
    }
    int32_t nicknames = 0;
    // The count is held against the bytes that are left before any memory is taken for it. If an
    // entry had 50 bytes and 1000 were left, 20 would pass and 21 would fail.
    if (!in.value(nicknames) || nicknames < 0 || nicknames > db_staff_count ||
        static_cast<std::size_t>(nicknames) > in.left() / sizeof(NICKNAME_ENTRY))
      return fail(__LINE__);
    r.nicknames_.resize(static_cast<std::size_t>(nicknames));
    if (nicknames && !in.take(r.nicknames_.data(), sizeof(NICKNAME_ENTRY) * r.nicknames_.size())) return fail(__LINE__);
    for (const NICKNAME_ENTRY& e : r.nicknames_)
      if (e.person < 0 || e.person >= db_staff_count || !terminated(e.text, sizeof e.text)) return fail(__LINE__);
    // The order in the save is not relied on: an unsorted list would make the binary search miss
    // nicknames.
    sort_nicknames(r.nicknames_);
    r.nicknames_.shrink_to_fit();
    r.nickname_capacity_ = static_cast<int32_t>(r.nicknames_.size());
    holidays += r.on_holiday != 0;
    absent += r.not_playing != 0;
  }
  int32_t not_playing = 0, on_holiday = 0;
  // The stored counters must agree with the flags just read; a difference means that the data is
  // damaged or misread.
  if (!in.value(not_playing) || !in.value(on_holiday) || not_playing != absent || on_holiday != holidays)
    return fail(__LINE__);
  for (int k = 0; k < RECORD_COUNT; ++k)
    for (int t = 2; t < HUMAN_TEAM_SLOTS; ++t)
      if (!read_slot(in, records[k].team_slots[t], old_slots)) return fail(__LINE__);
  // Bytes left over show that the data has another layout than the one read, so the load fails.
  if (in.left() != 0) return fail(__LINE__);
  // Folders and recent files stay in the user folders: a save names no other place.
  for (int k = 0; k < RECORD_COUNT; ++k) {
    HUMAN_MANAGER_RECORD& r = records[k];
    for (HUMAN_TEAM_SLOT& slot : r.team_slots) {
      // Done here because the later team slots are read last; this loop covers all slots of the
      // seat.
      confine_folder(slot.tactics_folder, folders.tactics);
      confine_recent(slot.recent_tactics, folders.tactics);
    }
    confine_folder(r.search_folder, folders.search);
    confine_recent(r.recent_searches, folders.search);
    confine_folder(r.training_folder, folders.training);
    confine_recent(r.recent_training, folders.training);
    confine_folder(r.print_folder, folders.print);
  }
  if (version_magnitude < SEAT_LOYALTY_VERSION)
    for (int k = 0; k < RECORD_COUNT; ++k)
      if (STAFF* seat = staff_at(seat_person_index(k))) seat->loyalty = NEW_SEAT_LOYALTY;
  records_ = std::move(records);
  not_playing_count_ = not_playing;
  on_holiday_count_ = on_holiday;
  return 1;
}

// Depends on the number of people, as does the check of nicknames, so the people must be loaded
// before this member.
std::size_t human_manager_member_most() {
  // Sixteen seats with a nickname for every person at most.
  return static_cast<std::size_t>(HUMAN_MANAGER::RECORD_COUNT) *
         (sizeof(HUMAN_MANAGER_RECORD) + sizeof(NICKNAME_ENTRY) * static_cast<std::size_t>(std::max(db_staff_count, 0)));
}

int HUMAN_MANAGER::load_from_disk(const char* save_path) {
  std::vector<uint8_t> bytes;
  if (!save_path || !zread_member(save_path, HUMAN_MANAGER_MEMBER, human_manager_member_most(), bytes)) {
    report_failure(kSource, __LINE__, HUMAN_MANAGER_MEMBER, FailureKind::load_game);
    return 0;
  }
  // The layout is chosen by save_version_id, which must already belong to the save being read.
  return load_member(bytes.data(), bytes.size(), save_version_magnitude(save_version_id));
}

int HUMAN_MANAGER::save_to_disk(const char* save_path) const {
  if (!save_path || !records_ || !zwrite_member(save_path, HUMAN_MANAGER_MEMBER, kArchiveTag, member_bytes())) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::save_game);
    return 0;
  }
  return 1;
}

// --- team slots ------------------------------------------------------------------------

FORMATION* HUMAN_MANAGER::get_current_formation(const STAFF* manager) {
  // A pointer to the live formation, so edits through it take effect at once. It belongs to the
  // slot current now and does not follow a later change of team.
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? &r->current_slot().formation : nullptr;
}

void HUMAN_MANAGER::set_current_team(int32_t other_side, const CLUB* club, const STAFF* manager) {
  // No drawn seat is normal here; without this test record() would report a failure.
  if (!manager && !drawing_seat()) return;
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return;
  if (!club) club = club_of(staff_at(r->person));
  uint8_t slot = other_side ? 1 : 0;
  // Slots 0 and 1 are the club's two sides, 2 and 3 the national team's, 4 the second national
  // team. A national team with other_side set gives 3; the second national team gives 4 either
  // way. It is tested first, so it wins if both tests hold.
  if (club && is_second_national_team(club))
    slot = 4;
  else if (club && is_national_team(club))
    slot = other_side ? 3 : 2;
  r->current_team_slot = slot;
}

// This getter and those after it give pointers into the current team slot, so writing through them
// changes the setting directly. After set_current_team they must be fetched again.
uint8_t* HUMAN_MANAGER::get_team_option_a(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? &r->current_slot().team_option_a : nullptr;
}
uint8_t* HUMAN_MANAGER::get_team_option_b(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? &r->current_slot().team_option_b : nullptr;
}
int16_t* HUMAN_MANAGER::get_team_option_c(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->current_slot().team_option_c : nullptr;
}
int16_t* HUMAN_MANAGER::get_team_option_d(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->current_slot().team_option_d : nullptr;
}
int32_t* HUMAN_MANAGER::get_team_option_e(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? &r->current_slot().team_option_e : nullptr;
}

// --- folders and recent files ----------------------------------------------------------

namespace {
// The tactics folder belongs to the current team slot, the others to the seat as a whole. An
// unknown kind gets the print folder.
char* folder_of(HUMAN_MANAGER_RECORD& r, uint8_t kind) {
  switch (kind) {
    case RECENT_FILE_TACTICS: return r.current_slot().tactics_folder;
    case RECENT_FILE_SEARCH: return r.search_folder;
    case RECENT_FILE_TRAINING: return r.training_folder;
    default: return r.print_folder;
  }
}

// The recent list of a kind; none for the printouts.
char (*recent_of(HUMAN_MANAGER_RECORD& r, int kind))[HUMAN_PATH_SIZE] {
  // An unknown kind falls through to the searches, unlike in folder_of.
  if (kind == RECENT_FILE_PRINT) return nullptr;
  if (kind == RECENT_FILE_TACTICS) return r.current_slot().recent_tactics;
  if (kind == RECENT_FILE_TRAINING) return r.recent_training;
  return r.recent_searches;
}
}  // namespace

const char* HUMAN_MANAGER::get_folder(const STAFF* manager, uint8_t kind) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? folder_of(*r, kind) : nullptr;
}

int HUMAN_MANAGER::get_recent_file(uint8_t n, char* buffer, int32_t buffer_size, int32_t short_name,
                                   const STAFF* manager, uint8_t kind) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return 0;
  auto list = recent_of(*r, kind);
  // The buffer must have room for a full stored path, even if just a short name is asked for.
  if (!buffer || buffer_size < HUMAN_PATH_SIZE || n >= RECENT_FILES_KEPT || !list) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  buffer[0] = 0;
  copy_path(buffer, static_cast<std::size_t>(buffer_size), list[n]);
  if (!short_name) return 1;
  // A file in the kind's folder (stored with or without its last separator, in any case,
  // with either separator) is shown by its bare name.
  std::string folder = folder_of(*r, kind);
  // The closing separator makes the folder comparable with the directory part of the path, which
  // includes its own.
  if (!folder.empty() && !is_separator(folder.back())) folder += '\\';
  const char* last = buffer;
  for (const char* p = buffer; *p; ++p)
    if (is_separator(*p)) last = p + 1;
  const std::size_t directory = static_cast<std::size_t>(last - buffer);
  // A folder user/tactics becomes 13 characters with its separator, as many as the directory part
  // of USER/Tactics/a.tac, so the name a.tac is shown. A file in a deeper folder differs in length
  // and keeps its full path.
  bool same = directory == folder.size();
  for (std::size_t k = 0; same && k < directory; ++k) {
    const char a = buffer[k], b = folder[k];
    same = is_separator(a) ? is_separator(b)
                           : std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  }
  // The name moves within the same buffer, which needs memmove; the extra byte is the closing
  // zero.
  if (same) std::memmove(buffer, last, std::strlen(last) + 1);
  return 1;
}

int HUMAN_MANAGER::add_recent_file(int kind, const char* name, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return 0;
  // The kind is an int here, so values outside a byte are refused before the list is chosen.
  auto list = kind >= 0 && kind <= 255 ? recent_of(*r, kind) : nullptr;
  if (!name || !list) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  char entry[HUMAN_PATH_SIZE];
  // Copied first, as the name may point into this same list, which the move below shifts.
  copy_path(entry, sizeof entry, name);
  // A name that is not found counts as standing in the last place, so the oldest entry drops out.
  int at = RECENT_FILES_KEPT - 1;
  for (int k = 0; k < RECENT_FILES_KEPT; ++k)
    if (strcasecmp(list[k], entry) == 0) {
      at = k;
      break;
    }
  // Adding C to A, B, C, D finds it at 2: A and B move down one and the list becomes C, A, B, D.
  // At place 0 nothing moves.
  std::memmove(list[1], list[0], static_cast<std::size_t>(at) * HUMAN_PATH_SIZE);
  std::memcpy(list[0], entry, sizeof entry);
  return 1;
}

// --- commentary, holiday, not playing ----------------------------------------------------

int16_t HUMAN_MANAGER::get_commentary_speed(const STAFF* manager) {
  const HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->commentary_speed : 0;
}

void HUMAN_MANAGER::set_commentary_speed(int16_t value, const STAFF* manager) {
  if (HUMAN_MANAGER_RECORD* r = record(manager)) r->commentary_speed = value;
}

int32_t HUMAN_MANAGER::is_on_holiday(const STAFF* manager) {
  const HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->on_holiday : 0;
}

void HUMAN_MANAGER::set_on_holiday(int32_t value, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return;
  // The flag is set before the news is run again, so the manager already counts as away while it
  // is answered.
  set_counted(r->on_holiday, value, on_holiday_count_);
  // Away, his waiting news is answered for him at once: the club's, then the nation's.
  const STAFF* person = staff_at(r->person);
  if (value && news && person) {
    if (const CLUB* club = club_of(person)) news->rerun_actions(person, club);
    if (const CLUB* team = national_team_of(person)) news->rerun_actions(person, team);
  }
  refresh_match_day();
}

int32_t HUMAN_MANAGER::is_not_playing(const STAFF* manager) {
  const HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->not_playing : 0;
}

// Works like the holiday flag with its own counter, but leaves the waiting news alone.
void HUMAN_MANAGER::set_not_playing(int32_t value, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return;
  set_counted(r->not_playing, value, not_playing_count_);
  refresh_match_day();
}

int32_t HUMAN_MANAGER::get_holiday_clock(const STAFF* manager) {
  const HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->holiday_clock : 0;
}

int HUMAN_MANAGER::set_holiday_clock(int32_t clock, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return 0;
  r->holiday_clock = clock;
  return 1;
}

// An index out of range gives 0 without a report; the setter does report it.
uint8_t HUMAN_MANAGER::get_holiday_setting(int index, const STAFF* manager) {
  const HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r || index < 0 || index >= HOLIDAY_SETTINGS) return 0;
  return r->holiday_settings[index];
}

void HUMAN_MANAGER::set_holiday_setting(int index, uint8_t value, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return;
  // Callers pass 0..4; anything else would land outside the five bytes.
  if (index < 0 || index >= HOLIDAY_SETTINGS) {
    report_failure(kSource, __LINE__);
    return;
  }
  r->holiday_settings[index] = value;
  // Keeping the team: a snapshot of the club's current selection and formation places.
  const STAFF* person = staff_at(r->person);
  const CLUB* club = person ? club_of(person) : nullptr;
  // The snapshot is taken only when this one setting is switched on. Switching it off leaves the
  // old picks where they are.
  if (index != HOLIDAY_USE_TEAM_SELECTION || !value || !club || !tactics_manager) return;
  const FORMATION* formation = tactics_manager->get_club_formation(club);
  for (int k = 0; k < HOLIDAY_PICKS; ++k) {
    const STAFF* player = tactics_manager->get_team_sheet_player(club, k, 1);
    HOLIDAY_PICK& pick = r->holiday_selection[k];
    pick.person = player ? player->id : -1;
    // Places beyond the formation's slots, and places without a player, get position -1; the
    // former still keep their person.
    pick.position = player && k < FORMATION_SLOTS && formation ? formation->get_position(k) : -1;
  }
}

// Points to the first of HOLIDAY_PICKS entries inside the record, not to a copy.
const HOLIDAY_PICK* HUMAN_MANAGER::get_holiday_selection(const STAFF* manager) {
  const HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->holiday_selection : nullptr;
}

int HUMAN_MANAGER::controls_reserve_team(const STAFF* manager) {
  const HUMAN_MANAGER_RECORD* r = record(manager);
  return r && r->reserve_team_control ? 1 : 0;
}

void HUMAN_MANAGER::set_controls_reserve_team(uint8_t value, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return;
  r->reserve_team_control = value;
  refresh_match_day();
}

int HUMAN_MANAGER::controls_all_national_teams(const STAFF* manager) {
  const HUMAN_MANAGER_RECORD* r = record(manager);
  return r && r->all_national_teams_control ? 1 : 0;
}

void HUMAN_MANAGER::set_controls_all_national_teams(uint8_t value, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return;
  r->all_national_teams_control = value;
  refresh_match_day();
}

STAFF_CONTRACT* HUMAN_MANAGER::get_negotiation_contract(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? &r->negotiation_contract : nullptr;
}

// Gives access to the owning pointer, so a caller can put in or take out the offer. A seat without
// an offer gives a pointer to an empty holder; null means no seat.
std::unique_ptr<TRANSFER_OFFER>* HUMAN_MANAGER::get_bid_in_progress(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? &r->bid_in_progress : nullptr;
}

std::vector<BID_EXCHANGE_DISCOUNT>* HUMAN_MANAGER::get_bid_exchange_discounts(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? &r->bid_exchange_discounts : nullptr;
}

std::unique_ptr<TRANSFER_OFFER>* HUMAN_MANAGER::get_offer_to_confirm(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? &r->offer_to_confirm : nullptr;
}

SQUAD_VIEW* HUMAN_MANAGER::get_squad_view_settings(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? &r->squad_view : nullptr;
}

// --- squad selection -------------------------------------------------------------------

STAFF* HUMAN_MANAGER::get_selected_player(uint8_t i, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return nullptr;
  if (!valid_place(i)) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  const int32_t v = r->selection_slot().squad_selection[i];
  // An empty place holds -1 and gives null, with no failure reported.
  return v >= 0 ? staff_at(v) : nullptr;
}

void HUMAN_MANAGER::set_selected_player(uint8_t i, const STAFF* person, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return;
  // A null person does not clear the place; clear_selected_position is there for that.
  if (!valid_place(i) || !person) {
    report_failure(kSource, __LINE__);
    return;
  }
  r->selection_slot().squad_selection[i] = person->id;
}

void HUMAN_MANAGER::remove_selected_player(const STAFF* person, const STAFF* manager) {
  const uint8_t at = find_selected_player(person, manager);
  // 255 is the answer for a person who is not selected, so removing him does nothing.
  if (at != 255) clear_selected_position(at, manager);
}

void HUMAN_MANAGER::clear_selected_position(uint8_t i, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return;
  if (!valid_place(i)) {
    report_failure(kSource, __LINE__);
    return;
  }
  r->selection_slot().squad_selection[i] = -1;
}

void HUMAN_MANAGER::swap_selected_positions(uint8_t i, uint8_t j, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return;
  if (!valid_place(i) || !valid_place(j)) {
    report_failure(kSource, __LINE__);
    return;
  }
  HUMAN_TEAM_SLOT& held = r->selection_slot();
  const int32_t first = held.squad_selection[i];
  held.squad_selection[i] = held.squad_selection[j];
  held.squad_selection[j] = first;
}

// Gives the first place that holds the person. No seat, no person and not found all give 255.
uint8_t HUMAN_MANAGER::find_selected_player(const STAFF* person, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return 255;
  if (!person) {
    report_failure(kSource, __LINE__);
    return 255;
  }
  const HUMAN_TEAM_SLOT& held = r->selection_slot();
  for (int i = 0; i < kSelectionPlaces; ++i)
    if (held.squad_selection[i] == person->id) return static_cast<uint8_t>(i);
  return 255;
}

void HUMAN_MANAGER::prune_squad_selection() {
  // Works for the seat being drawn only, as no manager can be named.
  HUMAN_MANAGER_RECORD* r = record(nullptr);
  if (!r) return;
  const STAFF* manager = staff_at(r->person);
  const int32_t team = manager ? manager->national_team : -1;
  const CLUB* national = club_at(team);
  // The national teams fill the end of the club table, one block of first teams and then one of
  // second teams. With 5000 clubs and 200 nations the first block is 4600..4799, so team 4650
  // belongs to nation 50.
  const int32_t first_teams = db_club_count - 2 * db_nation_count;
  const int32_t under_21 =
      national && team >= first_teams && team < first_teams + db_nation_count ? second_national_team_index(team - first_teams) : -1;
  const uint8_t slot = r->current_team_slot;
  HUMAN_TEAM_SLOT& held = r->selection_slot();
  for (int i = 0; i < kSelectionPlaces; ++i) {
    const STAFF* p = held.squad_selection[i] >= 0 ? staff_at(held.squad_selection[i]) : nullptr;
    if (held.squad_selection[i] == -1) continue;
    bool keeps = false;
    if (p && manager) {
      // Club slots keep players of the manager's club. Slots 2 and 3 ask for his national team and
      // squad flag 4 or 8, and the last slot for the second national team and flag 4.
      switch (slot) {
        case 0:
        case 1: keeps = p->club == manager->club; break;
        case 2: keeps = p->national_team == team && (p->squad_flags & 4); break;
        case 3: keeps = p->national_team == team && (p->squad_flags & 8); break;
        default: keeps = p->national_team == under_21 && (p->squad_flags & 4); break;
      }
    }
    // A pick whose index reaches no person is emptied as well, since keeps was never set for it.
    if (!keeps) held.squad_selection[i] = -1;
  }
}

int HUMAN_MANAGER::is_watched_match(const FIXTURE* fixture, const STAFF* manager) {
  // Without a drawn seat the answer is no, and record() is kept from reporting a failure.
  if (!manager && !drawing_seat()) return 0;
  if (!fixture) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r || no_watch_choice(r->watched_match)) return 0;
  return same_match(*fixture, r->watched_match) ? 1 : 0;
}

int HUMAN_MANAGER::is_match_watched_by_anyone(const FIXTURE* fixture) {
  if (!fixture) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  for (int k = 0; k < RECORD_COUNT; ++k) {
    const STAFF* seat = staff_at(records_[k].person);
    // Free seats are passed over, so a choice left behind in one does not count.
    if (seat && seat->seat_state != SEAT_FREE && is_watched_match(fixture, seat)) return 1;
  }
  return 0;
}

int HUMAN_MANAGER::can_watch_match(const FIXTURE* fixture, const STAFF* manager) {
  if (!manager && !drawing_seat()) return 0;
  if (!fixture) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (fixture->home_goals < 0x80) return 0;  // played
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return 0;
  // Away on holiday or not playing, he runs no side today.
  if (r->on_holiday || r->not_playing) return 1;
  const int32_t me = r->person;
  // True if this seat's manager is the human in charge of the given side. Being a human-managed
  // club is not enough, as it may belong to another seat.
  auto runs = [me](int32_t club, int8_t first_team) {
    STAFF* m = nullptr;
    const CLUB* side = club_at(club);
    return side && is_human_managed_club(side, 0, first_team, &m, nullptr) && m && m->id == me;
  };
  if (runs(fixture->home_id, fixture->home_first_team) || runs(fixture->away_id, fixture->away_first_team))
    return 0;
  // A manager cannot watch another match while he runs a side himself, so the same date and time
  // slot is searched in every active group.
  if (fixture_manager) {
    DATE date;
    date.set(fixture->day, fixture->year);
    for (int g = 0; g < active_group_count; ++g) {
      LLIST* list = fixture_manager->day_list_of(date, fixture->time_slot, g);
      if (!list) continue;
      for (LLIST_NODE* n = list->first; n; n = n->next) {
        // Nodes without data, or too short to hold a fixture, are skipped before the copy below
        // reads a whole record.
        if (!n->data || n->length < static_cast<int16_t>(sizeof(FIXTURE))) continue;
        FIXTURE f;
        std::memcpy(&f, n->data, sizeof f);
        if (runs(f.home_id, f.home_first_team) || runs(f.away_id, f.away_first_team)) return 0;
      }
    }
  }
  return 1;
}

int HUMAN_MANAGER::set_watched_match(const FIXTURE* fixture, const STAFF* manager) {
  if (!manager && !drawing_seat()) return 0;
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return 0;
  if (fixture) {
    // The seat is passed by its own record, because manager may be null here.
    if (!can_watch_match(fixture, staff_at(r->person))) return 0;
    if (on_todays_slot(*fixture) && match_day_busy()) return 0;
    r->watched_match = *fixture;
  } else {
    // Clearing is refused while today's chosen match is being prepared. With no choice set there
    // is nothing to hold it back.
    if (!no_watch_choice(r->watched_match) && on_todays_slot(r->watched_match) && match_day_busy()) return 0;
    r->watched_match = FIXTURE{};
  }
  refresh_match_day();
  return 1;
}

// Drops choices that can no longer be watched, for example because the match has been played or
// the manager now runs a side in that time slot. Gives 1 whatever it finds.
int HUMAN_MANAGER::validate_watched_matches() {
  for (int k = 0; k < RECORD_COUNT; ++k) {
    HUMAN_MANAGER_RECORD& r = records_[k];
    const STAFF* seat = staff_at(r.person);
    if (!seat || seat->seat_state == SEAT_FREE || no_watch_choice(r.watched_match)) continue;
    const FIXTURE chosen = r.watched_match;
    if (!can_watch_match(&chosen, seat)) r.watched_match = FIXTURE{};
  }
  return 1;
}

// Points to the stored field, which holds the protected form after set_password, not the text that
// was typed.
char* HUMAN_MANAGER::get_password(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->password : nullptr;
}

char* HUMAN_MANAGER::get_password_entry(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->password_entry : nullptr;
}

int HUMAN_MANAGER::set_password(const char* typed, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return 0;
  // Empty or null input removes the password, since an empty field means that none is set.
  copy_field(r->password, typed && *typed ? protect_password(typed) : std::string());
  return 1;
}

bool HUMAN_MANAGER::password_matches(const char* typed, const STAFF* manager) {
  const HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return false;
  // A seat without a password accepts any input, even null.
  if (!r->password[0]) return true;
  const std::string stored(r->password, strnlen(r->password, PASSWORD_FIELD_SIZE));
  // The typed text is put through the same steps and the results are compared, as the stored form
  // cannot be turned back into text.
  return typed && *typed && stored == protect_password(typed);
}

// The same text must give the same result each time, because checking a password repeats this
// step. The result is 45 characters, the mark and 44 of base64 for 32 bytes, and the field must
// hold it whole or no comparison would succeed.
std::string protect_password(const char* typed) {
  if (!typed || !*typed) return {};
  // A fixed prefix keeps these digests apart from any other use of the same text.
  static const char kDomain[] = "seat password:";
  sha256_ctx ctx;
  sha256_init(&ctx);
  // The closing zero of the prefix is left out. A change to the prefix would stop every stored
  // password from matching.
  sha256_update(&ctx, sizeof kDomain - 1, reinterpret_cast<const uint8_t*>(kDomain));
  sha256_update(&ctx, std::strlen(typed), reinterpret_cast<const uint8_t*>(typed));
  uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&ctx, sizeof digest, digest);
  // The raw encoder writes no closing zero; the extra zeroed byte supplies it.
  char encoded[BASE64_ENCODE_RAW_LENGTH(SHA256_DIGEST_SIZE) + 1] = {};
  base64_encode_raw(encoded, sizeof digest, digest);
  std::string out(1, kProtectedMark);
  out += encoded;
  return out;
}

bool is_protected_password(const char* field) { return field && field[0] == kProtectedMark; }

void protect_password_field(char field[PASSWORD_FIELD_SIZE]) {
  // A protected field is left alone: running it through again would give a digest of the digest,
  // which no typed password matches. An empty field stays empty.
  if (!field || !field[0] || is_protected_password(field)) return;
  const std::string typed(field, strnlen(field, PASSWORD_FIELD_SIZE));
  copy_field(field, protect_password(typed.c_str()));
}

namespace {
// The settings file holds the digest without its mark: the mark is no text.
std::string stored_master_password() {
  char value[PASSWORD_FIELD_SIZE] = "";
  // A setting that cannot be read counts as no master password.
  if (!read_setting(MASTER_PASSWORD_KEY, value, sizeof value)) return {};
  return value;
}
}  // namespace

int set_master_password(const char* typed) {
  // The first character is the mark, which is dropped here and again when comparing. Empty input
  // stores an empty value and so removes the password.
  const std::string form = typed && *typed ? protect_password(typed).substr(1) : std::string();
  return write_setting(MASTER_PASSWORD_KEY, form.c_str());
}

bool master_password_set() { return !stored_master_password().empty(); }

bool master_password_matches(const char* typed) {
  const std::string stored = stored_master_password();
  // Unlike a seat's password, an unset master password matches nothing.
  return !stored.empty() && typed && *typed && protect_password(typed).substr(1) == stored;
}

bool human_managers_exist() { return human_manager != nullptr; }

// Replaces a set that exists. False means that no records could be allocated; an unreadable save
// still gives true, with a new set.
bool create_human_manager(const char* save_path) {
  destroy_human_manager();
  human_manager = new HUMAN_MANAGER(save_path);
  if (human_manager->record_count() == 0) {
    destroy_human_manager();
    return false;
  }
  return true;
}

// The drawn seat is forgotten too, so that later calls without a manager do not refer to a seat of
// the old set.
void destroy_human_manager() {
  delete human_manager;
  human_manager = nullptr;
  g_drawing_seat = -1;
}

// Gives the record of a seat and takes the seat if it is free, making the manager set first if
// there is none. A seat already taken keeps its record and settings.
HUMAN_MANAGER_RECORD* take_human_seat(int32_t seat_person) {
  if (!is_seat_index(seat_person)) return nullptr;
  if (!human_manager && !create_human_manager()) return nullptr;
  STAFF* seat = &db_staff[seat_person];
  if (seat->seat_state == SEAT_FREE) {
    human_manager->init_manager(seat);
    seat->seat_state = SEAT_ACTIVE;
  }
  return human_manager->record_at_seat(seat_of_index(seat_person));
}

// The quiet counterpart of record(): a person who is no seat, a free seat or a missing manager set
// gives null without a report. The seat's state is read from the people's table by id, not from
// the record passed in.
HUMAN_MANAGER_RECORD* human_manager_of(const STAFF* seat) {
  if (!seat || !human_manager || !is_seat_index(seat->id)) return nullptr;
  if (db_staff[seat->id].seat_state == SEAT_FREE) return nullptr;
  return human_manager->record_at_seat(seat_of_index(seat->id));
}

HUMAN_SLOT_STATE* get_human_slot_state(const STAFF* person) {
  if (!person) {
    // Without a person, the owner of the front screen is meant, which may differ from the seat
    // being drawn.
    SCREEN_OWNER owner = screen_manager.front_seat().owner;
    person = owner ? staff_at(owner->person) : nullptr;
  }
  return slot_state_at(seat_of_person(person));
}

// Keeps the index rather than the pointer, so drawing_seat() looks the person up afresh each time;
// null means that no seat is drawn.
void set_drawing_seat(const STAFF* seat) { g_drawing_seat = seat ? seat->id : -1; }
const STAFF* drawing_seat() { return staff_at(g_drawing_seat); }

