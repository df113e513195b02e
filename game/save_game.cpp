/*
 * Builds the save archive in stages: the world database first, then "general.dat", then the steps
 * of save_order, and last the *.tmp files of the temporary folder. Each stage works on the same
 * temporary archive, and a stage that fails returns 0 so that save_game_data can discard it and
 * stop; only a failing object step is passed over. The values come straight from the game's
 * globals, so nothing may change the world while a save runs. Filling the summary and finishing a
 * save also write globals: the play time and its mark, the version id and the saved-game markers.
 */
#include "game/save_game.h"

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "comp/key_nation.h"
#include "club/hall_of_fame.h"
#include "database/club.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "game/day_loop.h"
#include "game/game.h"
#include "game/game_config.h"
#include "game/game_objects.h"
#include "game/game_steps.h"
#include "people/virtual_staff.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/remote_display.h"
#include "platform/replace_file.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {
constexpr const char* kSource = "save_game";

// Appends text to a zero-terminated field of the given capacity, never past its end.
void append_bounded(char* field, std::size_t capacity, const char* text) {
  // A field with no terminator within its capacity counts as full and is left untouched. With
  // capacity 10 and 6 characters used, room is 3: "abcdef" adds "abc" at 6 to 8 and the terminator
  // lands on 9, the last byte.
  const std::size_t used = strnlen(field, capacity);
  if (used + 1 >= capacity) return;
  std::size_t room = capacity - 1 - used;
  const std::size_t length = strnlen(text, room);
  std::memcpy(field + used, text, length);
  field[used + length] = '\0';
}

void copy_bounded(char* field, std::size_t capacity, const char* text) {
  // The field is emptied before text is read, so text must not point into field, and capacity must
  // be at least 1.
  field[0] = '\0';
  append_bounded(field, capacity, text);
}

void add_nation(char* field, const NATION& nation) {
  // The record's name need not be terminated within its field.
  char name[sizeof nation.name + 1] = {};
  std::memcpy(name, nation.name, sizeof nation.name);
  // The first nation goes in as its bare name, later ones with a leading comma. The field must
  // therefore start out empty and be SAVE_SUMMARY_NATIONS_SIZE bytes long; names beyond that are
  // cut off.
  if (field[0] == '\0') {
    copy_bounded(field, SAVE_SUMMARY_NATIONS_SIZE, name);
    return;
  }
  char text[SAVE_SUMMARY_NATIONS_SIZE] = {};
  format_text(text, sizeof text, ", <%s - Nation Name(e.g.England)>", name);
  append_bounded(field, SAVE_SUMMARY_NATIONS_SIZE, text);
}

// Fills one seat of a summary that is already zeroed: a person without a name, or with neither
// club nor national team, simply leaves an empty text.
void describe_seat(SAVE_SUMMARY_SEAT& seat, const STAFF& person) {
  char name[256] = {};
  if (staff_name(&person, name, static_cast<int16_t>(sizeof name), 1))
    copy_bounded(seat.manager_name, SAVE_SUMMARY_TEXT_SIZE, name);
  // One byte longer than the record's field and zero-filled, so a short name that uses its whole
  // field still ends in a terminator.
  char club_name[sizeof CLUB::short_name + 1] = {};
  char team_name[sizeof CLUB::short_name + 1] = {};
  const CLUB* club = club_at(person.club);
  const CLUB* team = club_at(person.national_team);
  if (club) std::memcpy(club_name, club->short_name, sizeof club->short_name);
  if (team) std::memcpy(team_name, team->short_name, sizeof team->short_name);
  char text[256] = {};
  if (club && team)
    format_text(text, sizeof text, "<%s - Club Name(e.g.Everton)> / <%s - Club Name(e.g.England)>", club_name,
                team_name);
  else if (club || team)
    copy_bounded(text, sizeof text, club ? club_name : team_name);
  copy_bounded(seat.club_text, SAVE_SUMMARY_TEXT_SIZE, text);
}

// Stops the save: the unfinished archive goes, the old file stays.
int abandon(const std::string& temporary) {
  discard_replacement(temporary.c_str());
  return 0;
}

// Every failed field reports the same __LINE__ from here, so debug_line is what tells one field
// from another. The 0 goes back through write_general_data, and save_game_data then discards the
// archive.
int short_write(ZFILE*& member, const char* debug_line) {
  report_open_files();
  zclose(member);
  report_failure(kSource, __LINE__, debug_line, FailureKind::disk_space);
  return 0;
}

// Writes "general.dat": every field of the list, one write each.
int write_general_data(const char* archive, int kind, int type) {
  ZFILE* member = zopen(archive, GENERAL_DAT_NAME, ZIP_APPEND, kind, type);
  if (!member) {
    report_open_files();
    report_failure(kSource, __LINE__, GENERAL_DAT_OPEN_WRITE_ERROR, FailureKind::opening_data);
    return 0;
  }
  const int32_t clubs = db_club_count > 0 ? db_club_count : 0;
  SAVE_SUMMARY summary;
  const uint8_t size_byte = static_cast<uint8_t>(database_size);
  // A start nation outside the nation table is stored as -1.
  const int32_t start_index = start_nation >= 0 && start_nation < db_nation_count ? start_nation : -1;
  // Starts every club on the default record, so the block has one entry per club even when
  // club_runtime is null.
  std::vector<CLUB_RUNTIME> club_records(static_cast<std::size_t>(clubs), NEW_CLUB_RUNTIME);
  if (club_runtime && clubs) std::memcpy(club_records.data(), club_runtime, club_records.size() * sizeof(CLUB_RUNTIME));
  std::vector<int32_t> order(club_order);
  // Forces exactly one entry per club: a longer order is cut, a shorter one padded with -1. With 5
  // clubs and 3 entries, the last two become -1.
  order.resize(static_cast<std::size_t>(clubs), -1);
  const int32_t persons = staff_runtime ? staff_runtime_count : 0;
  // The order of this list is the order of the bytes in the member. The values pointed to are
  // globals or locals declared outside the loop, so they are still alive when zwrite reads them.
  for (const GENERAL_DAT_FIELD& field : general_dat_fields()) {
    const void* value = nullptr;
    switch (field.field) {
      case GeneralField::VERSION_ID: value = &save_version_id; break;
      case GeneralField::SUMMARY:
        fill_save_summary(&summary);
        value = &summary;
        break;
      case GeneralField::GAME_ID: value = &game_id; break;
      case GeneralField::DATABASE_SIZE: value = &size_byte; break;
      case GeneralField::GAME_START_DATE: value = &game_start_date; break;
      case GeneralField::CURRENT_DATE: value = &current_date; break;
      case GeneralField::TIME_SLOT: value = &time_slot; break;
      case GeneralField::LAST_PROCESSED_DATE: value = &last_processed_date; break;
      case GeneralField::LAST_PROCESSED_SLOT: value = &last_processed_slot; break;
      case GeneralField::LEAGUES_IN_USE: value = &leagues_in_use; break;
      case GeneralField::SELECTED_LEAGUES: value = &selected_leagues; break;
      case GeneralField::START_NATION: value = &start_index; break;
      case GeneralField::PERSON_COUNT: value = &persons; break;
      case GeneralField::STAFF_RUNTIME: value = staff_runtime; break;
      case GeneralField::CLUB_RUNTIME: value = club_records.data(); break;
      case GeneralField::CLUB_ORDER: value = order.data(); break;
      case GeneralField::COUNT: break;
    }
    const int64_t size = general_dat_field_size(field.field, save_version_id, persons, clubs);
    // Tested before the null check below, so a field with nothing to store may have a null value
    // without failing the save.
    if (size == 0) continue;
    if (!value || zwrite(value, static_cast<std::size_t>(size), 1, member) != 1)
      return short_write(member, field.write_error);
  }
  // A failed close counts as a failed write, because the member cannot be relied on as complete
  // until it has closed.
  if (!zclose(member)) {
    report_open_files();
    report_failure(kSource, __LINE__, general_dat_field(GeneralField::CLUB_ORDER).write_error,
                   FailureKind::disk_space);
    return 0;
  }
  return 1;
}

void progress(int step) {
  note_game_flow("progress " + std::to_string(step));
  char text[100];
  format_text(text, sizeof text, "Saving game data");
  send_progress(text, step, SAVE_STEP_TOTAL, -1);
}
}  // namespace

void fill_save_summary(SAVE_SUMMARY* summary) {
  if (!summary) return;
  // Clears the whole struct so that skipped seats and the bytes after each text are zero; the
  // bounded copies write only the text and one terminator.
  std::memset(static_cast<void*>(summary), 0, sizeof *summary);
  for (const KEY_NATION& k : key_nations) {
    if (!db_nations || k.nation < 0 || k.nation >= db_nation_count) continue;
    const NATION& nation = db_nations[k.nation];
    // The two flags are tested separately, so a nation carrying both appears in both lists.
    if (nation.activity & NATION_SELECTED) add_nation(summary->selected_nations, nation);
    if (nation.activity & NATION_BACKGROUND) add_nation(summary->background_nations, nation);
  }
  // The program's own version text, as every error line shows it.
  copy_bounded(summary->version_text, SAVE_SUMMARY_VERSION_SIZE, get_version_string());
  for (int i = 0; i < SAVE_SUMMARY_SEATS; ++i) {
    // Seats are the last persons of the staff table, counted backwards: with 1000 staff, seat 0 is
    // person 999 and seat 1 is person 998. An inactive seat keeps its place, blank, and later ones
    // do not move up.
    const int32_t person = db_staff_count - 1 - i;
    if (!db_staff || person < 0) continue;
    if (db_staff[person].seat_state != SEAT_ACTIVE) continue;
    describe_seat(summary->seats[i], db_staff[person]);
  }
  summary->current_date = current_date;
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  // Adds only the seconds since the last mark, then moves the mark, so repeated calls count no
  // time twice: mark 1000 and now 1060 add 60, and a call at 1090 adds 30 more. An unset mark or a
  // clock that went back adds nothing.
  if (play_time_mark > 0 && now > play_time_mark) play_time += static_cast<int32_t>(now - play_time_mark);
  play_time_mark = now;
  summary->play_time = play_time;
  summary->save_time = static_cast<int32_t>(now);
}

int save_packing_type(uint32_t option_flags) {
  return (option_flags & OPTION_COMPRESSED_NO) ? ZIP_STORED : ZIP_PACKED;
}

int step_save_all_competitions() {
  if (save_all_key_nation_comps()) return 1;
  // Reported here because save_game_data adds no report of its own when a step's action returns 0;
  // it just abandons the save.
  report_failure(kSource, __LINE__);
  return 0;
}

int save_game_data(const char* path, int kind) {
  // Must be set before write_general_data, which both stores this id and sizes the fields by it.
  save_version_id = CURRENT_SAVE_VERSION;
  // Nothing has been created yet, so this exit needs no abandon; the same check inside the loop
  // does.
  if (!check_resources(SAVE_DISK_MB, SAVE_MEMORY_MB)) return 0;
  const char* temp = get_folder_for_key("KV3_TEMP");
  if (!path || !*path || !temp || !*temp) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const std::string temp_dir = temp;
  const int type = save_packing_type(game_config ? game_config->flags : 0);
  // The archive grows under a name of its own beside path; the old save is replaced only
  // by a complete one, and nothing of the temporary folder is deleted.
  const std::string temporary = replacement_name(path);
  // Clears a leftover of the same name first, since write_general_data appends to whatever archive
  // it finds there.
  discard_replacement(temporary.c_str());
  // A squad a screen filled keeps no generated player in the saved world.
  if (virtual_staff) virtual_staff->clear_all_squads();
  note_game_flow("save_database");
  if (!save_database(temporary.c_str(), kind, type)) {
    report_failure(kSource, __LINE__, "save_game_data(): unable to write the world database",
                   FailureKind::disk_space);
    return abandon(temporary);
  }
  progress(1);
  note_game_flow("general.dat");
  if (!write_general_data(temporary.c_str(), kind, type)) return abandon(temporary);
  for (const GAME_STEP& step : save_order()) {
    if (!check_resources(SAVE_DISK_MB, SAVE_MEMORY_MB)) return abandon(temporary);
    progress(step.number);
    // A step is either an action, whose failure ends the save, or a game object, handled below.
    if (step.action) {
      note_game_flow(step.name);
      if (!step.action()) return abandon(temporary);
      continue;
    }
    const GAME_OBJECT_ROW& row = game_object_row(step.object);
    // An object without a save function, or one whose exists test says no, gets no member, though
    // its progress step has already been shown.
    if (!row.save || (row.exists && !row.exists())) continue;
    // An object reports its own failure; the sequence goes on.
    save_game_object(step.object, temporary.c_str());
  }
  if (!check_resources(SAVE_DISK_MB, SAVE_MEMORY_MB)) return abandon(temporary);
  progress(SAVE_STEP_TOTAL);
  note_game_flow("zadd_files");
  // Comes after the steps so that any *.tmp file one of them writes is packed too.
  if (!zadd_files(temporary.c_str(), temp_dir.c_str(), "*.tmp", kind, type)) {
    report_open_files();
    report_failure(kSource, __LINE__, "save_game_data(): unable to pack the temporary files",
                   FailureKind::disk_space);
    return abandon(temporary);
  }
  if (!commit_replacement(temporary.c_str(), path)) {
    report_failure(kSource, __LINE__, "save_game_data(): unable to replace the saved game",
                   FailureKind::disk_space);
    return 0;
  }
  note_game_flow("HALL_OF_FAME::save_to_disk");
  if (hall_of_fame) hall_of_fame->save_to_disk();
  // These markers change only once the new file is in place, so a failed save leaves them as they
  // were. The hall of fame's result is not looked at and does not alter the 1 returned.
  game_saved = 1;
  results_since_save = 0;
  last_save_date = current_date;
  return 1;
}
