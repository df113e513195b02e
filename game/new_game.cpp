// Creating a new game: the preparation of the world, the 41 steps of the create order
// and the forward play to the start date.
#include <algorithm>
#include <cstring>
#include <ctime>
#include <new>
#include <string>

#include "comp/key_nation.h"
#include "comp/reserve_comp.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/db_links.h"
#include "database/generated_names.h"
#include "people/fictional_players.h"
#include "people/generated_people.h"
#include "people/new_game_people.h"
#include "game/background.h"
#include "game/game.h"
#include "game/game_config.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "game/game_steps.h"
#include "game/world_updates.h"
#include "match/match_day.h"
#include "people/player_setup.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/remote_display.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"

uint8_t use_real_players = 1;
// Holds only until prepare_world sets it from the option flags.
int32_t database_size = DATABASE_NORMAL;

namespace {

constexpr const char* kSource = "Game";
constexpr int32_t kStepDiskMb = 25;
constexpr int32_t kStepMemoryMb = 25;
constexpr int32_t kMatchRecordBytes = 3410;

void note(const char* what) { note_game_flow(std::string("prepare ") + what); }

int database_size_for_options(uint32_t flags) {
  // The low three bits carry the size; a value that is neither the minimum nor the maximum counts
  // as DATABASE_NORMAL.
  const int size = static_cast<int>(flags & 7);
  return size == DATABASE_MINIMUM || size == DATABASE_MAXIMUM ? size : DATABASE_NORMAL;
}

// Whole megabytes for the stored match records, 25 when that is under one.
int32_t match_store_disk_mb(int32_t records) {
  // 10000 records take 34,100,000 bytes, which gives 32 after rounding down; 300 records come to
  // less than one megabyte and give 25. The product is formed in 64 bits because it passes the
  // 32-bit range at about 630,000 records.
  const int64_t mb = static_cast<int64_t>(records) * kMatchRecordBytes / (1024 * 1024);
  return mb < 1 ? kStepDiskMb : static_cast<int32_t>(mb);
}

uint32_t option_flags() { return game_config ? game_config->flags : 0; }

// The preparation of the world before the steps; 0 on a failure (already reported).
int prepare_world() {
  note("check_resources");
  // Asks for 25 MB of disk and 50 MB of memory, twice the memory of a single step.
  if (!check_resources(25, 50)) return 0;
  // A language of -1 marks that no world database is loaded, so a further new game in the same run
  // skips the load.
  if (db_language == -1) {
    note("load_world_database");
    if (!load_world_database(get_folder_for_key("KV3_WORLD"))) {
      report_failure(kSource, __LINE__);
      return 0;
    }
    if (game_config) game_config->save();
  }
  note("check_linked_clubs");
  check_linked_clubs();
  if (command_line_has("-verifypics")) verify_background_config();
  if (command_line_has("-verifyhist")) game_op(GameOp::verify_history_files);
  if (command_line_has("-verifyplcfg")) read_player_setup(59, 1);
  if (command_line_has("-verifyeurocfg")) game_op(GameOp::check_euro_config);
  note("build_nation_name_pools");
  build_nation_name_pools();
  drop_unselected_comp_histories();
  // Has to be settled before the staff are created and the clubs pruned, as both calls depend on
  // it.
  database_size = database_size_for_options(option_flags());
  note("create_virtual_staff");
  create_virtual_staff(database_size);
  prune_clubs(database_size != DATABASE_MAXIMUM ? 1 : 0);
  merge_linked_staff();
  note("sort_club_order");
  try {
    // Running out of memory in the sort is turned into the same fatal report as the failed
    // allocations below.
    sort_club_order(1);
  } catch (const std::bad_alloc&) {
    fatal_failure(kSource, __LINE__, nullptr, FailureKind::memory);
  }
  note("choose_start_date");
  choose_start_date();
  // Moved back before the loop below, so the job dates are held to the earlier day.
  game_start_date = game_start_date.subtract_weeks(4);
  if (!allocate_staff_runtime(db_staff_count)) fatal_failure(kSource, __LINE__, nullptr, FailureKind::memory);
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF& person = db_staff[i];
    // Only dates before the start are raised: a job begun years ago now counts from the start
    // date, and a later date stays.
    if (person.national_job_date.is_before(game_start_date)) person.national_job_date = game_start_date;
    if (person.club_job_date.is_before(game_start_date)) person.club_job_date = game_start_date;
  }
  if (!allocate_club_runtime(db_club_count)) fatal_failure(kSource, __LINE__, nullptr, FailureKind::memory);
  play_time_mark = static_cast<int64_t>(std::time(nullptr));
  play_time = 0;
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    club.european_comp = -1;
    // Repairs a person who is in a squad but has no club of his own. If two squads list him, the
    // club with the lower index gets him, because the second finds his club already set.
    FOR_EACH_LINK(club.squad, k) {
      STAFF* person = staff_at(club.squad[k]);
      if (person && person->club == NO_LINK) person->club = c;
    }
  }
  note("init_staff_for_new_game");
  // The clock still stands at the set-up's 1 January: the job dates are capped by the
  // day the game begins.
  init_staff_for_new_game(current_date, game_start_date);
  // Either switch is enough: real players turned off, or the fictional names mode.
  if (!use_real_players || fictional_names_mode()) {
    note("make_people_fictional");
    make_people_fictional();
  }
  return 1;
}

// The first word of the text (up to a blank) is the word.
bool first_word_is(const char* text, const char* word) {
  // "Wimbledon" and "Wimbledon FC" match the word "Wimbledon", "Wimbledonian" does not. The text
  // must end in a zero; text[n] is read only after the first n characters matched, so it is still
  // inside the text.
  const std::size_t n = std::strlen(word);
  return std::strncmp(text, word, n) == 0 && (text[n] == 0 || text[n] == ' ');
}

int32_t at_least(int32_t floor, int64_t value) { return static_cast<int32_t>(std::max<int64_t>(floor, value)); }

}  // namespace

int construct_or_report(GameObject object, const GAME_ARGS& args) {
  if (construct_game_object(object, args)) return 1;
  report_failure(kSource, __LINE__);
  return 0;
}

int32_t match_records_for_options(uint32_t flags) {
  // Tested first, so the smaller store wins when both bits are set.
  if (flags & 0x400) return 5000;
  if (flags & 0x800) return 20000;
  return 10000;
}

// Fills in what the database leaves open: reputation, attendances and level are replaced only when
// missing or out of range, while owns_stadium is set afresh for each club. A null club is ignored.
void set_new_game_club_values(CLUB* club) {
  if (!club) return;
  // One character longer than the field and filled with zeros, so the copy ends in a zero even
  // when the field is full.
  char name[CLUB_LONG_NAME_SIZE + 1] = {};
  std::memcpy(name, club->long_name, CLUB_LONG_NAME_SIZE);
  // Only these two clubs begin a game without a ground of their own.
  club->owns_stadium = first_word_is(name, "Brighton") || first_word_is(name, "Wimbledon") ? 0 : 1;
  // Comes before the attendances and the level, which are worked out from it.
  if (club->reputation <= 0) club->reputation = static_cast<int16_t>(get_random(4000) + 1);
  const int64_t r = club->reputation;
  const bool national = is_national_team(club);
  // A club with reputation 5000 has r * r = 25,000,000, giving an average of 12500, a minimum of
  // 2500 and a maximum of 25000 plus a random part. With reputation 500 the quotients are 125, 25
  // and 250, so the floors 250, 75 and 12500 apply.
  if (club->average_attendance <= 0)
    club->average_attendance = national ? at_least(250, r * r / 1000) : at_least(250, r * r / 2000);
  if (club->minimum_attendance <= 0)
    club->minimum_attendance = national ? at_least(750, r * r / 3350) : at_least(75, r * r / 10000);
  if (club->maximum_attendance <= 0) {
    const int32_t upper = national ? at_least(3250, r * r / 500) : at_least(12500, r * r / 1000);
    club->maximum_attendance = upper + get_random(7500);
  }
  // Reputation 5000 gives level 10; 300 gives 0, which is raised to 1, and 12000 gives 24, which
  // is cut to 20.
  if (club->status_level < 1 || club->status_level > 20)
    club->status_level = static_cast<uint8_t>(std::clamp<int64_t>(r / 500, 1, 20));
}

// A step returns 1 to go on and 0 to end the creation in create_new_game.
int step_start_afresh() {
  delete_temp_files("*.tmp");
  return 1;
}

int step_number_active_groups() { return number_active_groups(); }

int step_match_stats_store() {
  GAME_ARGS args;
  // create_new_game works out the disk space from the same count, so both have to use
  // match_records_for_options.
  args.value = match_records_for_options(option_flags());
  return construct_or_report(GameObject::MATCH_STATS_STORE, args);
}

int step_fixture_manager() {
  GAME_ARGS args;
  args.value = current_date.get_year();
  args.flag = 1;
  return construct_or_report(GameObject::FIXTURE_MANAGER, args);
}

int step_reserve_comp_and_competitions() {
  // A failure here ends the step before any competition is created.
  if (!construct_or_report(GameObject::RESERVE_COMP)) return 0;
  note_game_flow("create_all_competitions");
  return create_all_key_nation_comps();
}

int step_build_competition_index() {
  note_game_flow("build_competition_index");
  return build_competition_index();
}

int step_register_reserve_comps() {
  note_game_flow("register_reserve_comps");
  // Without a reserve_comp there is nothing to register, and the step still counts as done.
  if (reserve_comp) reserve_comp->create_second_team_comps();
  return 1;
}

int step_contract_manager() {
  // The manager has to exist before the contracts are initialised through it.
  if (!construct_or_report(GameObject::CONTRACT_MANAGER)) return 0;
  game_op(GameOp::CONTRACT_MANAGER_initialise_all_staff_contracts);
  return 1;
}

int step_update_all_wage_bills() {
  game_op(GameOp::update_all_wage_bills);
  return 1;
}

int step_club_values() {
  note_game_flow("club values");
  for (int32_t c = 0; c < db_club_count; ++c) set_new_game_club_values(&db_clubs[c]);
  return 1;
}

int step_register_division_squads() {
  game_op(GameOp::SQUAD_MANAGER_number_new_game_clubs);
  return 1;
}

// Prepares the world, runs the steps in their order and then initialises the leagues. The first
// failure returns 0 at once; what earlier steps built is not undone here.
int create_new_game() {
  if (!prepare_world()) return 0;
  const std::vector<GAME_STEP>& steps = create_order();
  // The total shown is the last step's number; the last two steps share it.
  const int total = steps.back().number;
  char text[100];
  format_text(text, sizeof text, "Initialising game data");
  for (const GAME_STEP& step : steps) {
    // Told by address, so the loop has to go over references; a copy of the step would never
    // match.
    const bool first = &step == &steps.front();
    if (!first) {
      // The match store asks for its own size, 32 MB for 10000 records, where the other steps ask
      // for 25.
      const int32_t disk =
          step.object == GameObject::MATCH_STATS_STORE ? match_store_disk_mb(match_records_for_options(option_flags()))
                                                       : kStepDiskMb;
      if (!check_resources(disk, kStepMemoryMb)) return 0;
    }
    note_game_flow("progress " + std::to_string(step.number));
    send_progress(text, step.number, total, -1);
    // A step's own action reports its failure.
    if (!(step.action ? step.action() : construct_or_report(step.object))) return 0;
    // The first step has its check after it has run, the later ones before they start.
    if (first && !check_resources(kStepDiskMb, kStepMemoryMb)) return 0;
  }
  note_game_flow("initialise_leagues");
  note_new_game_for_nation_ratings();
  if (!initialise_leagues()) return 0;
  // Set only here, so a creation that fails earlier leaves the mark as it was.
  game_running = 1;
  // The match day marks the selected nations' continents afresh.
  match_day_refresh_continents = 1;
  game_saved = 0;
  return 1;
}
