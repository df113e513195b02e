// Human managers: the seat records, their nicknames for other people and their passwords.
#include "people/human_manager.h"

#include <algorithm>
#include <cstring>
#include <new>

#include <nettle/base64.h>
#include <nettle/sha2.h>

#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/person_names.h"
#include "match/match_day.h"
#include "people/national_teams.h"
#include "state/game_globals.h"
#include "state/human_slots.h"
#include "tactics/tactics_manager.h"
#include "platform/failure.h"
#include "platform/screen_manager.h"
#include "platform/settings.h"

HUMAN_MANAGER* human_manager = nullptr;

namespace {
// The database's names take the nicknames through this, set when the human managers are linked in.
[[maybe_unused]] const bool kNicknamesSet = [] {
  NICKNAME_LOOKUP lookup;
  lookup.running = &human_managers_exist;
  lookup.nickname = [](const STAFF* person) -> const char* {
    if (!HUMAN_MANAGER::has_nickname(person, nullptr)) return nullptr;
    return HUMAN_MANAGER::get_nickname(person, nullptr);
  };
  set_nickname_lookup(lookup);
  return true;
}();
}  // namespace

namespace {

constexpr const char* kSource = "HumanManager";
int32_t g_drawing_seat = -1;
// Marks the protected form; typed text never holds a control character.
constexpr char kProtectedMark = '\x01';

// The manager whose view counts: the viewer's, or the drawn screen's seat's.
bool viewing_manager(const STAFF* viewer, const HUMAN_MANAGER_RECORD*& out) {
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

const NICKNAME_ENTRY* entry_for(const STAFF* other, const STAFF* viewer) {
  if (!other) return nullptr;
  const HUMAN_MANAGER_RECORD* manager = nullptr;
  if (!viewing_manager(viewer, manager) || !manager) return nullptr;
  return manager->find_nickname(other->id);
}

void copy_field(char field[PASSWORD_FIELD_SIZE], const std::string& text) {
  std::memset(field, 0, PASSWORD_FIELD_SIZE);
  std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), PASSWORD_FIELD_SIZE - 1));
}

// Moves a seat's flag and keeps the count of seats with it set.
void set_counted(int32_t& field, int32_t value, int32_t& count) {
  if (value && !field) ++count;
  if (!value && field) --count;
  field = value;
}

void refresh_match_day() {
  if (match_day) match_day->mark_human_interest();
}

bool no_watch_choice(const FIXTURE& f) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&f);
  for (std::size_t i = 0; i < sizeof f; ++i)
    if (bytes[i]) return false;
  return true;
}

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

int HUMAN_MANAGER_RECORD::set_nickname(const STAFF* other, const char* text) {
  if (!other) return 0;
  const int32_t who = other->id;  // a packed field: never bound to a reference
  auto at = std::lower_bound(nicknames_.begin(), nicknames_.end(), who,
                             [](const NICKNAME_ENTRY& e, int32_t p) { return e.person < p; });
  const bool present = at != nicknames_.end() && at->person == who;
  if (!text || !*text) {
    if (present) nicknames_.erase(at);
    return 1;
  }
  NICKNAME_ENTRY e{};
  e.person = who;
  std::memcpy(e.text, text, strnlen(text, NICKNAME_TEXT_SIZE));
  if (present)
    *at = e;
  else
    nicknames_.insert(at, e);
  return 1;
}

const NICKNAME_ENTRY* HUMAN_MANAGER_RECORD::find_nickname(int32_t other) const {
  auto at = std::lower_bound(nicknames_.begin(), nicknames_.end(), other,
                             [](const NICKNAME_ENTRY& e, int32_t p) { return e.person < p; });
  return at != nicknames_.end() && at->person == other ? &*at : nullptr;
}

int HUMAN_MANAGER::has_nickname(const STAFF* other, const STAFF* viewer) {
  return entry_for(other, viewer) ? 1 : 0;
}

const char* HUMAN_MANAGER::get_nickname(const STAFF* other, const STAFF* viewer) {
  static char text[NICKNAME_TEXT_SIZE + 1];
  const NICKNAME_ENTRY* e = entry_for(other, viewer);
  if (!e) return nullptr;
  std::memcpy(text, e->text, NICKNAME_TEXT_SIZE);
  text[NICKNAME_TEXT_SIZE] = 0;
  return text;
}

HUMAN_MANAGER::HUMAN_MANAGER(const char*) {
  records_.reset(new (std::nothrow) HUMAN_MANAGER_RECORD[RECORD_COUNT]);
  if (!records_) {
    report_failure(kSource, __LINE__);
    return;
  }
  // Every record is in a new manager's state already; seats are set up from the last
  // person down, each in the record of its seat.
  for (int k = 0; k < RECORD_COUNT; ++k) {
    const int32_t person = db_staff_count - 1 - k;
    records_[RECORD_COUNT - 1 - k].person = person;
  }
  team_formations_.reset(new (std::nothrow) FORMATION[RECORD_COUNT * HUMAN_TEAM_SLOTS]);
  not_playing_count_ = 0;
  on_holiday_count_ = 0;
}

HUMAN_MANAGER_RECORD* HUMAN_MANAGER::record_at_seat(int seat) {
  if (!records_ || seat < 0 || seat >= RECORD_COUNT) return nullptr;
  return &records_[seat];
}

HUMAN_MANAGER_RECORD* HUMAN_MANAGER::record(const STAFF* manager) {
  if (!manager) manager = drawing_seat();
  HUMAN_MANAGER_RECORD* r = manager ? record_at_seat(seat_of_index(manager->id)) : nullptr;
  if (!r) report_failure(kSource, __LINE__);
  return r;
}

int HUMAN_MANAGER::init_manager(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return 0;
  if (r->not_playing) --not_playing_count_;
  if (r->on_holiday) --on_holiday_count_;
  // The national-team choice and the holiday choices outlive a new manager.
  const uint8_t national = r->all_national_teams_control;
  uint8_t holiday[sizeof r->holiday_settings];
  std::memcpy(holiday, r->holiday_settings, sizeof holiday);
  *r = HUMAN_MANAGER_RECORD(manager->id);
  const int seat = seat_of_index(manager->id);
  if (team_formations_ && seat >= 0)
    for (int t = 0; t < HUMAN_TEAM_SLOTS; ++t) team_formations_[seat * HUMAN_TEAM_SLOTS + t] = FORMATION();
  r->all_national_teams_control = national;
  std::memcpy(r->holiday_settings, holiday, sizeof holiday);
  return 1;
}

FORMATION* HUMAN_MANAGER::get_current_formation(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return nullptr;
  const int seat = seat_of_index(r->person);
  if (seat < 0 || !team_formations_) return nullptr;
  return &team_formations_[seat * HUMAN_TEAM_SLOTS + (r->current_team_slot < HUMAN_TEAM_SLOTS ? r->current_team_slot : 0)];
}

void HUMAN_MANAGER::set_current_team(int32_t other_side, const CLUB* club, const STAFF* manager) {
  if (!manager && !drawing_seat()) return;
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return;
  if (!club) club = club_of(staff_at(r->person));
  uint8_t slot = other_side ? 1 : 0;
  if (club && is_second_national_team(club))
    slot = 4;
  else if (club && is_national_team(club))
    slot = other_side ? 3 : 2;
  r->current_team_slot = slot;
}

STAFF* HUMAN_MANAGER::get_selected_player(uint8_t, const STAFF*) { return nullptr; }

int32_t HUMAN_MANAGER::is_on_holiday(const STAFF* manager) {
  const HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->on_holiday : 0;
}

void HUMAN_MANAGER::set_on_holiday(int32_t value, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return;
  set_counted(r->on_holiday, value, on_holiday_count_);
  refresh_match_day();
}

int32_t HUMAN_MANAGER::is_not_playing(const STAFF* manager) {
  const HUMAN_MANAGER_RECORD* r = record(manager);
  return r ? r->not_playing : 0;
}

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
  if (index != HOLIDAY_USE_TEAM_SELECTION || !value || !club || !tactics_manager) return;
  const FORMATION* formation = tactics_manager->get_club_formation(club);
  for (int k = 0; k < HOLIDAY_PICKS; ++k) {
    const STAFF* player = tactics_manager->get_team_sheet_player(club, k, 1);
    HOLIDAY_PICK& pick = r->holiday_selection[k];
    pick.person = player ? player->id : -1;
    pick.position = player && k < FORMATION_SLOTS && formation ? formation->get_position(k) : -1;
  }
}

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

int HUMAN_MANAGER::is_watched_match(const FIXTURE* fixture, const STAFF* manager) {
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
  auto runs = [me](int32_t club, int8_t first_team) {
    STAFF* m = nullptr;
    return is_human_managed_club(club_at(club), 0, first_team, &m, nullptr) && m && m->id == me;
  };
  if (runs(fixture->home_id, fixture->home_first_team) || runs(fixture->away_id, fixture->away_first_team))
    return 0;
  if (fixture_manager) {
    DATE date;
    date.set(fixture->day, fixture->year);
    for (int g = 0; g < active_group_count; ++g) {
      LLIST* list = fixture_manager->day_list_of(date, fixture->time_slot, g);
      if (!list) continue;
      for (LLIST_NODE* n = list->first; n; n = n->next) {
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
    if (!can_watch_match(fixture, staff_at(r->person))) return 0;
    if (on_todays_slot(*fixture) && match_day_busy()) return 0;
    r->watched_match = *fixture;
  } else {
    if (!no_watch_choice(r->watched_match) && on_todays_slot(r->watched_match) && match_day_busy()) return 0;
    r->watched_match = FIXTURE{};
  }
  refresh_match_day();
  return 1;
}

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
  copy_field(r->password, typed && *typed ? protect_password(typed) : std::string());
  return 1;
}

bool HUMAN_MANAGER::password_matches(const char* typed, const STAFF* manager) {
  const HUMAN_MANAGER_RECORD* r = record(manager);
  if (!r) return false;
  if (!r->password[0]) return true;
  const std::string stored(r->password, strnlen(r->password, PASSWORD_FIELD_SIZE));
  return typed && *typed && stored == protect_password(typed);
}

std::string protect_password(const char* typed) {
  if (!typed || !*typed) return {};
  // A fixed prefix keeps these digests apart from any other use of the same text.
  static const char kDomain[] = "seat password:";
  sha256_ctx ctx;
  sha256_init(&ctx);
  sha256_update(&ctx, sizeof kDomain - 1, reinterpret_cast<const uint8_t*>(kDomain));
  sha256_update(&ctx, std::strlen(typed), reinterpret_cast<const uint8_t*>(typed));
  uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&ctx, sizeof digest, digest);
  char encoded[BASE64_ENCODE_RAW_LENGTH(SHA256_DIGEST_SIZE) + 1] = {};
  base64_encode_raw(encoded, sizeof digest, digest);
  std::string out(1, kProtectedMark);
  out += encoded;
  return out;
}

bool is_protected_password(const char* field) { return field && field[0] == kProtectedMark; }

void protect_password_field(char field[PASSWORD_FIELD_SIZE]) {
  if (!field || !field[0] || is_protected_password(field)) return;
  const std::string typed(field, strnlen(field, PASSWORD_FIELD_SIZE));
  copy_field(field, protect_password(typed.c_str()));
}

namespace {
// The settings file holds the digest without its mark: the mark is no text.
std::string stored_master_password() {
  char value[PASSWORD_FIELD_SIZE] = "";
  if (!read_setting(MASTER_PASSWORD_KEY, value, sizeof value)) return {};
  return value;
}
}  // namespace

int set_master_password(const char* typed) {
  const std::string form = typed && *typed ? protect_password(typed).substr(1) : std::string();
  return write_setting(MASTER_PASSWORD_KEY, form.c_str());
}

bool master_password_set() { return !stored_master_password().empty(); }

bool master_password_matches(const char* typed) {
  const std::string stored = stored_master_password();
  return !stored.empty() && typed && *typed && protect_password(typed).substr(1) == stored;
}

bool human_managers_exist() { return human_manager != nullptr; }

bool create_human_manager(const char* save_path) {
  destroy_human_manager();
  human_manager = new HUMAN_MANAGER(save_path);
  if (human_manager->record_count() == 0) {
    destroy_human_manager();
    return false;
  }
  return true;
}

void destroy_human_manager() {
  delete human_manager;
  human_manager = nullptr;
  g_drawing_seat = -1;
}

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

HUMAN_MANAGER_RECORD* human_manager_of(const STAFF* seat) {
  if (!seat || !human_manager || !is_seat_index(seat->id)) return nullptr;
  if (db_staff[seat->id].seat_state == SEAT_FREE) return nullptr;
  return human_manager->record_at_seat(seat_of_index(seat->id));
}

HUMAN_SLOT_STATE* get_human_slot_state(const STAFF* person) {
  if (!person) {
    SCREEN_OWNER owner = screen_manager.front_seat().owner;
    person = owner ? staff_at(owner->person) : nullptr;
  }
  return slot_state_at(seat_of_person(person));
}

void set_drawing_seat(const STAFF* seat) { g_drawing_seat = seat ? seat->id : -1; }
const STAFF* drawing_seat() { return staff_at(g_drawing_seat); }

int HUMAN_MANAGER::add_recent_file(int kind, const char* name, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  const int seat = r ? seat_of_index(r->person) : -1;
  if (seat < 0 || seat >= RECORD_COUNT || kind < 0 || kind >= RECENT_FILE_KINDS || !name) {
    if (r) report_failure(kSource, __LINE__);
    return 0;
  }
  std::vector<std::string>& list = recent_files_[seat][kind];
  list.erase(std::remove(list.begin(), list.end(), std::string(name)), list.end());
  list.insert(list.begin(), name);
  if (list.size() > RECENT_FILES_KEPT) list.resize(RECENT_FILES_KEPT);
  return 1;
}

std::vector<std::string> HUMAN_MANAGER::recent_files(int kind, const STAFF* manager) {
  HUMAN_MANAGER_RECORD* r = record(manager);
  const int seat = r ? seat_of_index(r->person) : -1;
  if (seat < 0 || seat >= RECORD_COUNT || kind < 0 || kind >= RECENT_FILE_KINDS) return {};
  return recent_files_[seat][kind];
}
