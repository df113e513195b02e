// Restoring a game: the world from the archive, the temporary files, "general.dat" with
// what older saves lack, then every object in the load order reading its own member.
#include "game/load_game.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <new>
#include <string>

#include "comp/comp.h"
#include "comp/comp_file.h"
#include "comp/cup_file.h"
#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "comp/reserve_comp.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/generated_names.h"
#include "game/day_loop.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "game/game_steps.h"
#include "game/save_game.h"
#include "game/save_members.h"
#include "game/setup_helpers.h"
#include "game/world_updates.h"
#include "match/match_day.h"
#include "people/attribute_balance.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/quiet_child.h"
#include "platform/remote_display.h"
#include "text/format.h"

namespace {

constexpr const char* kLoadSource = "Load";
constexpr int32_t kStepMb = 25;
constexpr int32_t kLoadMatchRecords = 10000;

// One read of n bytes; false when the member ends first.
bool read_general_bytes(ZFILE* z, void* into, std::size_t n) { return n == 0 || zread(into, 1, n, z) == n; }

// Where each field of the list lands in what was read.
void* field_target(GeneralField field, GENERAL_DATA& out, SAVE_SUMMARY& summary, int32_t& count) {
  switch (field) {
    case GeneralField::VERSION_ID: return &out.version_id;
    case GeneralField::SUMMARY: return &summary;
    case GeneralField::GAME_ID: return &out.game_id;
    case GeneralField::DATABASE_SIZE: return &out.database_size;
    case GeneralField::GAME_START_DATE: return &out.game_start_date;
    case GeneralField::CURRENT_DATE: return &out.current_date;
    case GeneralField::TIME_SLOT: return &out.time_slot;
    case GeneralField::LAST_PROCESSED_DATE: return &out.last_processed_date;
    case GeneralField::LAST_PROCESSED_SLOT: return &out.last_processed_slot;
    case GeneralField::LEAGUES_IN_USE: return &out.leagues_in_use;
    case GeneralField::SELECTED_LEAGUES: return &out.selected_leagues;
    case GeneralField::START_NATION: return &out.start_nation;
    case GeneralField::PERSON_COUNT: return &count;
    case GeneralField::STAFF_RUNTIME: return out.staff.data();
    case GeneralField::CLUB_RUNTIME: return out.clubs.data();
    case GeneralField::CLUB_ORDER: return out.club_order.data();
    case GeneralField::COUNT: break;
  }
  return nullptr;
}

const char* read_fields(ZFILE* z, int32_t people, int32_t clubs, int32_t nations, GENERAL_DATA& out) {
  SAVE_SUMMARY summary{};
  int32_t count = 0;
  for (const GENERAL_DAT_FIELD& f : general_dat_fields()) {
    // The arrays are sized by the world, and only once the stored count agrees with it.
    if (f.field == GeneralField::STAFF_RUNTIME) out.staff.resize(static_cast<std::size_t>(people));
    if (f.field == GeneralField::CLUB_RUNTIME) out.clubs.resize(static_cast<std::size_t>(clubs));
    if (f.field == GeneralField::CLUB_ORDER) out.club_order.resize(static_cast<std::size_t>(clubs));
    const int64_t size = general_dat_field_size(f.field, out.version_id, people, clubs);
    if (!read_general_bytes(z, field_target(f.field, out, summary, count), static_cast<std::size_t>(size)))
      return f.field == GeneralField::CLUB_ORDER ? "" : f.read_error;
    if (f.field == GeneralField::SUMMARY) {
      out.summary_size = static_cast<int32_t>(size);
      if (size) out.play_time = summary.play_time;
    }
    // The start nation is none (-1) or a record of the loaded world; the people's
    // records belong to the world the archive holds: one each, no more.
    if (f.field == GeneralField::START_NATION && (out.start_nation < -1 || out.start_nation >= nations))
      return f.read_error;
    if (f.field == GeneralField::PERSON_COUNT && count != people) return f.read_error;
    if (f.field == GeneralField::CLUB_RUNTIME)
      out.has_clubs = save_version_magnitude(out.version_id) >= SAVE_VERSION_CLUB_ARRAYS;
  }
  if (!out.has_clubs) {
    out.clubs.clear();
    out.club_order.clear();
  }
  return nullptr;
}

// Puts what was read into the game's globals and converts what the version lacks.
bool apply_general(const GENERAL_DATA& g) {
  const int32_t m = save_version_magnitude(g.version_id);
  save_version_id = g.version_id;
  if (m >= SAVE_VERSION_SAVE_TIME) play_time = g.play_time;
  play_time_mark = static_cast<int64_t>(std::time(nullptr));
  game_id = g.game_id;
  database_size = g.database_size;
  game_start_date = g.game_start_date;
  time_slot = g.time_slot;
  last_processed_date = g.last_processed_date;
  last_processed_slot = g.last_processed_slot;
  leagues_in_use = g.leagues_in_use;
  selected_leagues = g.selected_leagues;
  start_nation = g.start_nation;
  const auto people = static_cast<int32_t>(g.staff.size());
  if (!allocate_staff_runtime(people) || !allocate_club_runtime(db_club_count)) return false;
  if (people) std::memcpy(staff_runtime, g.staff.data(), g.staff.size() * sizeof(STAFF_RUNTIME));
  if (m < SAVE_VERSION_RUNTIME_BIT7)
    for (int32_t i = 0; i < people; ++i) staff_runtime[i].flags &= static_cast<uint8_t>(~0x80u);
  if (g.has_clubs) {
    if (!g.clubs.empty()) std::memcpy(club_runtime, g.clubs.data(), g.clubs.size() * sizeof(CLUB_RUNTIME));
    club_order = g.club_order;
  } else {
    for (int32_t c = 0; c < db_club_count; ++c) club_runtime[c] = NEW_CLUB_RUNTIME;
    sort_club_order(1);
  }
  return true;
}

// One object step of the load order; steps that are no object carry their own work.
int load_step(const GAME_STEP& step, const char* path, const DATE& saved_date) {
  if (step.action) return step.action();
  GAME_ARGS args;
  switch (step.object) {
    case GameObject::COUNT:
      if (std::strcmp(step.name, "create_all_competitions") == 0) {
        note_game_flow("create_all_competitions");
        if (create_all_key_nation_comps()) {
          settle_key_nation_years();
          return 1;
        }
      } else {
        note_game_flow("build_competition_index");
        if (build_competition_index()) return 1;
      }
      report_failure(kLoadSource, __LINE__);
      return 0;
    // These read their temporary files, not a member of their own.
    case GameObject::FRIENDLY:
    case GameObject::UEFA_SEEDING:
    case GameObject::CONMEBOL_SEEDING:
    case GameObject::HOST_COUNTRY:
    case GameObject::VIRTUAL_STAFF:
    case GameObject::STADIUM_MANAGER:
    case GameObject::WEATHER:
    case GameObject::MEDIA_PUNDITS:
      break;
    case GameObject::FIXTURE_MANAGER:
      args.value = saved_date.get_year();
      args.flag = 1;
      break;
    case GameObject::MATCH_STATS_STORE:
      // The store's own member decides how many records it keeps.
      args.archive_path = path;
      args.value = kLoadMatchRecords;
      break;
    default:
      args.archive_path = path;
      break;
  }
  if (!construct_or_report(step.object, args)) return 0;
  if (step.object == GameObject::RESERVE_COMP) {
    note_game_flow("register_reserve_comps");
    if (reserve_comp) reserve_comp->create_second_team_comps();
  }
  if (step.object == GameObject::TRAINING_MANAGER && save_version_magnitude(save_version_id) < SAVE_VERSION_REBALANCED) {
    note_game_flow("rebalance_player_attributes");
    for (int32_t i = 0; i < db_staff_count; ++i) rebalance_player_attributes(&db_staff[i]);
  }
  return 1;
}

}  // namespace

const char* read_general_dat(const char* archive_path, int32_t people, int32_t clubs, int32_t nations,
                             GENERAL_DATA& out) {
  out = GENERAL_DATA{};
  ZFILE* z = zopen(archive_path, GENERAL_DAT_NAME, ZIP_READ, 0, ZIP_STORED);
  if (!z) return GENERAL_DAT_OPEN_READ_ERROR;
  const char* line = read_fields(z, people, clubs, nations, out);
  zclose(z);
  return line;
}

namespace {

// What the one box of a refused load says is wrong with the file.
enum class Refusal { damaged, cut_short, not_a_saved_game, not_a_quick_start };

// ldb-templates
const char* const kRefusalTexts[] = {
    "The saved game \"<%s - path>\" is damaged and cannot be loaded.\nDebug Info: <%s - File debug info>\nPart "
    "of the file does not hold what a saved game holds there; nothing has been changed.",
    "The saved game \"<%s - path>\" has been cut short and cannot be loaded.\nDebug Info: <%s - File debug "
    "info>\nThe file ends before the data it lists, as when a copy or a save did not finish; nothing has been "
    "changed.",
    "The file \"<%s - path>\" is not a saved game and cannot be loaded.\nDebug Info: <%s - File debug info>",
    "The file \"<%s - path>\" is not a quick start game and cannot be loaded.\nDebug Info: <%s - File debug info>",
};

struct LOAD_REFUSAL {
  bool set = false;
  Refusal why = Refusal::damaged;
  std::string debug;
};

void refuse(LOAD_REFUSAL& out, Refusal why, int line, const char* description = nullptr) {
  out.set = true;
  out.why = why;
  out.debug = make_error_line(kLoadSource, line, description);
}

// While a load runs every failure is noted instead of shown, and a competition's or the
// fixture store's file that cannot be trusted stops its reading instead of the program:
// the load then fails as a whole, with one box.
void note_cup_failure(const char* source, int line, const char* description, FailureKind kind) {
  report_failure(source, line, description, kind);
}
void note_fixture_failure(const char* source, int line, const char* description) {
  report_failure(source, line, description, FailureKind::load_game);
}

class LOAD_WATCH {
 public:
  LOAD_WATCH()
      : cup_before_(set_cup_load_failure(note_cup_failure)),
        fixture_before_(set_fixture_load_failure(note_fixture_failure)) {
    set_restoring_saved_game(true);
  }
  ~LOAD_WATCH() {
    set_restoring_saved_game(false);
    set_cup_load_failure(cup_before_);
    set_fixture_load_failure(fixture_before_);
  }
  LOAD_WATCH(const LOAD_WATCH&) = delete;
  LOAD_WATCH& operator=(const LOAD_WATCH&) = delete;
  bool failed() const { return log_.count() > 0; }
  const FailureLog& log() const { return log_; }

 private:
  FailureLog log_{"Load"};
  CupLoadFailure cup_before_;
  FixtureLoadFailure fixture_before_;
};

Refusal refusal_of(ZArchiveFault fault) {
  return fault == ZArchiveFault::cut_short ? Refusal::cut_short
         : fault == ZArchiveFault::not_archive ? Refusal::not_a_saved_game
                                               : Refusal::damaged;
}

// The archive as a whole, before anything of the game or the world is let go: an archive
// of ours, of the kind asked for (0: a saved game or a quick start), its directory sound.
// Every member is read through here, before its size is held against the world: the
// reading keeps nothing, and the directory check has bounded the code it can run over.
bool archive_fits(const char* path, int kind, LOAD_REFUSAL& out) {
  ZArchiveFault fault = zarchive_fault(path, false);
  if (fault != ZArchiveFault::none) {
    refuse(out, refusal_of(fault), __LINE__);
    return false;
  }
  const int tag = zarchive_tag(path);
  const bool known = tag == SAVE_KIND_GAME || tag == SAVE_KIND_QUICK_START;
  if (!known || (kind != 0 && tag != kind)) {
    refuse(out, kind == SAVE_KIND_QUICK_START ? Refusal::not_a_quick_start : Refusal::not_a_saved_game, __LINE__,
           std::to_string(tag).c_str());
    return false;
  }
  fault = zarchive_fault(path, true);
  if (fault != ZArchiveFault::none) {
    refuse(out, refusal_of(fault), __LINE__);
    return false;
  }
  // The members a save of its version always holds.
  int32_t version_id = 0;
  ZFILE* z = zopen(path, GENERAL_DAT_NAME, ZIP_READ, 0, ZIP_STORED);
  const bool versioned = z && zread(&version_id, sizeof version_id, 1, z) == 1;
  zclose(z);
  if (!versioned) {
    refuse(out, Refusal::damaged, __LINE__, general_dat_field(GeneralField::VERSION_ID).read_error);
    return false;
  }
  const std::string missing = missing_member(path, version_id);
  if (!missing.empty()) {
    refuse(out, Refusal::damaged, __LINE__, missing.c_str());
    return false;
  }
  return true;
}

// A competition of the restored game whose file the save lacked and which now has
// something to keep was set up afresh where the save lost what it held; one with nothing
// to keep writes no file, as when it was saved.
std::string running_comp_without_file() {
  const std::vector<std::string>& missing = missing_saved_files();
  for (int32_t i = 0; !missing.empty() && running_competitions && i < running_competition_count; ++i) {
    COMP* c = running_competitions[i];
    if (!c) continue;
    char name[COMP_FILE_NAME_SIZE];
    make_comp_file_name(name, c->record(), c->record_id, "tmp");
    if (std::find(missing.begin(), missing.end(), name) == missing.end()) continue;
    c->save_to_disk(1);
    if (file_exists(make_path("KV3_TEMP", name))) return name;
  }
  return {};
}

// The load itself, under the watch. False with out set for a file refused before any step
// ran, or with the failure noted in the watch's log.
bool run_load(const char* archive_path, const LOAD_WATCH& watch, LOAD_REFUSAL& out) {
  if (db_language != -1) free_world_database();
  note_game_flow("load_world_database_from_save");
  if (!load_world_database_from_save(archive_path)) {
    report_failure(kLoadSource, __LINE__);
    return false;
  }
  // "general.dat", checked against the world, then every member's claim against what it
  // can hold for that world: both before a file is touched or a member is read whole.
  GENERAL_DATA general;
  if (const char* line = read_general_dat(archive_path, db_staff_count, db_club_count, db_nation_count, general)) {
    refuse(out, Refusal::damaged, __LINE__, *line ? line : GENERAL_DAT_NAME);
    return false;
  }
  const std::string oversized = oversized_member(archive_path);
  if (!oversized.empty()) {
    refuse(out, Refusal::damaged, __LINE__, oversized.c_str());
    return false;
  }
  char text[100];
  format_text(text, sizeof text, "Loading game data");
  constexpr int total = 42;
  auto progress = [&](int step) {
    note_game_flow("progress " + std::to_string(step));
    send_progress(text, step, total, -1);
  };

  // 1: the old temporary files go, once the members to come have room.
  const int64_t members = zmembers_size(archive_path, "*.tmp") >> 20;
  if (!check_resources(members < 1 ? kStepMb : static_cast<int32_t>(members), kStepMb)) return false;
  progress(1);
  delete_temp_files("*.tmp");
  // 2: the temporary members.
  if (!check_resources(kStepMb, kStepMb)) return false;
  progress(2);
  if (!zextract(archive_path, temp_folder(), "*.tmp")) {
    report_failure(kLoadSource, __LINE__, "load_game_data(): unable to unpack the temporary files",
                   FailureKind::disk_space);
    return false;
  }
  // 3: what "general.dat" held goes into the game.
  if (!check_resources(kStepMb, kStepMb)) return false;
  progress(3);
  try {
    if (!apply_general(general)) fatal_failure(kLoadSource, __LINE__, nullptr, FailureKind::memory);
  } catch (const std::bad_alloc&) {
    fatal_failure(kLoadSource, __LINE__, nullptr, FailureKind::memory);
  }
  const DATE saved_date = general.current_date;
  // 4 to 6: the name pools, the key-nation table, the saved date, then the groups in use.
  if (!check_resources(kStepMb, kStepMb)) return false;
  progress(4);
  build_nation_name_pools();
  if (!check_resources(kStepMb, kStepMb)) return false;
  progress(5);
  note_game_flow("create_key_nation_table");
  // Built as the game built it when it was set up, not from whatever date came before.
  current_date.set_date(1, 0, key_nation_setup_year(), -1);
  if (!create_key_nation_table()) {
    report_failure(kLoadSource, __LINE__);
    return false;
  }
  current_date = saved_date;
  if (!check_resources(kStepMb, kStepMb)) return false;
  progress(6);
  note_game_flow("number_active_groups");
  if (!number_active_groups()) {
    report_failure(kLoadSource, __LINE__);
    return false;
  }
  // A member that could not be read fails the load where it is found: no object after it
  // is built on what it left.
  for (const GAME_STEP& step : load_order()) {
    if (!check_resources(kStepMb, kStepMb)) return false;
    progress(step.number);
    if (!load_step(step, archive_path, saved_date) || watch.failed()) return false;
  }
  const std::string lacking = competition_files_required(save_version_id) ? running_comp_without_file() : std::string();
  if (!lacking.empty()) {
    const std::string why = lacking + " is missing from the saved game";
    report_failure(kLoadSource, __LINE__, why.c_str(), FailureKind::load_game);
  }
  return !watch.failed();
}

}  // namespace

namespace {

// What a load came to: the game restored; refused with its box's texts; or stopped by a
// resource check, whose flags tell the caller.
struct LOAD_OUTCOME {
  bool loaded = false;
  bool disk_full = false;
  bool memory_low = false;
  std::string caption, message;
};

LOAD_OUTCOME refused(const char* archive_path, const LOAD_REFUSAL& refusal, const std::string& first_line) {
  LOAD_OUTCOME out;
  char caption[MESSAGE_CAPTION_SIZE], message[MESSAGE_TEXT_SIZE];
  format_text(caption, sizeof caption, "Load Game Error");
  format_text(message, sizeof message, kRefusalTexts[static_cast<int>(refusal.why)], shown_path(archive_path).c_str(),
              refusal.set ? refusal.debug.c_str() : first_line.c_str());
  out.caption = caption;
  out.message = message;
  return out;
}

// The load of an archive whose directory fits, with nothing shown.
LOAD_OUTCOME load_whole(const char* archive_path) {
  LOAD_OUTCOME out;
  LOAD_REFUSAL refusal;
  std::string first_line;
  FailureKind first_kind = FailureKind::plain;
  {
    LOAD_WATCH watch;
    out.loaded = run_load(archive_path, watch, refusal);
    if (watch.failed()) {
      first_line = watch.log().first_line();
      first_kind = watch.log().first_kind();
    }
  }
  if (out.loaded) return out;
  out.disk_full = disk_full_flag != 0 || (!refusal.set && first_kind == FailureKind::disk_space);
  out.memory_low = memory_low_flag != 0 || (!refusal.set && first_kind == FailureKind::memory);
  // A resource check tells by its flag alone.
  if (out.disk_full || out.memory_low || (!refusal.set && first_line.empty())) return out;
  return refused(archive_path, refusal, first_line);
}

// The outcome through the trial child's pipe: three flags, then the caption and the text.
std::string encode(const LOAD_OUTCOME& o) {
  std::string out;
  out += o.loaded ? '1' : '0';
  out += o.disk_full ? '1' : '0';
  out += o.memory_low ? '1' : '0';
  out += o.caption;
  out += '\0';
  out += o.message;
  return out;
}

bool decode(const std::string& text, LOAD_OUTCOME& o) {
  const std::size_t split = text.find('\0', 3);
  if (text.size() < 4 || split == std::string::npos) return false;
  o.loaded = text[0] == '1';
  o.disk_full = text[1] == '1';
  o.memory_low = text[2] == '1';
  o.caption = text.substr(3, split - 3);
  o.message = text.substr(split + 1);
  return true;
}

int refuse(const LOAD_OUTCOME& o) {
  if (o.disk_full) disk_full_flag = 1;
  if (o.memory_low) memory_low_flag = 1;
  if (!o.caption.empty()) report_failure_text(o.caption.c_str(), o.message.c_str());
  return 0;
}

// The game in memory (its world, at least) is given up only for a save that loads: such a
// load is first made whole in a child of the game, which keeps nothing of it.
bool trial_refuses(const char* archive_path, LOAD_OUTCOME& outcome) {
  std::string answer;
  const int ran = run_in_quiet_child(
      [archive_path] {
        // The child's copy of the game goes first, as the real load's does.
        if (game_running) destroy_game(0);
        return encode(load_whole(archive_path));
      },
      answer);
  // No child could be had: the load goes on as it would without one.
  if (ran == 0) return false;
  if (ran < 0 || !decode(answer, outcome)) {
    LOAD_REFUSAL ended;
    refuse(ended, Refusal::damaged, __LINE__, "the load of the file did not finish");
    outcome = refused(archive_path, ended, "");
    return true;
  }
  return !outcome.loaded;
}

}  // namespace

int load_game_data(const char* archive_path, int kind) {
  note_game_flow("check_resources");
  if (!check_resources(kStepMb, 50)) return 0;
  if (!archive_path) {
    report_failure(kLoadSource, __LINE__);
    return 0;
  }
  LOAD_REFUSAL refusal;
  if (!archive_fits(archive_path, kind, refusal)) return refuse(refused(archive_path, refusal, ""));
  LOAD_OUTCOME outcome;
  if (db_staff && trial_refuses(archive_path, outcome)) return refuse(outcome);
  // A game in memory goes whole before another is built: none of its objects may stand in
  // for the save's.
  if (game_running) destroy_game(0);
  outcome = load_whole(archive_path);
  if (!outcome.loaded) return refuse(outcome);
  game_running = 1;
  // The match day marks the selected nations' continents afresh.
  match_day_refresh_continents = 1;
  game_saved = 1;
  results_since_save = 0;
  last_save_date = current_date;
  return 1;
}
