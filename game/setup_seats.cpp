// The set-up's seats, network games, file checks, region words and look-ups.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "comp/comp.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/name_record.h"
#include "database/nation.h"
#include "database/staff.h"
#include "game/game.h"
#include "game/game_objects.h"
#include "game/setup_helpers.h"
#include "match/match_day.h"
#include "people/human_manager.h"
#include "platform/archive.h"
#include "platform/display.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "platform/network.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"

// Seats the human managers at the machines of a local or network game, and answers the set-up's
// smaller questions about files, regions and the default league. The seats are the last person
// records of the database, and a person's seat_state says whether the seat is free, being filled
// or active. After a load prepare_human_seats hands managers to seat_manager_here, which registers
// the two seat callbacks; these later open the next screen, or release the seat when a connection
// drops. Screens are opened through game_op.
uint8_t game_exists = 0;
uint8_t restored_game = 0;
uint8_t network_game = 0;
SETUP_MESSAGE setup_message = {};

namespace {
constexpr const char* kSource = "Setup";
constexpr int SEATS = HUMAN_MANAGER::RECORD_COUNT;
constexpr int KIND_SAVED_GAME = 22;
constexpr int KIND_QUICK_START = 23;

// Has to hold before seat_person is called, since that does no check of its own and would reach in
// front of the table. With 1000 people, seats 0 to 15 are the records 984 to 999.
bool world_has_seats() { return db_staff && db_staff_count >= SEATS; }
// The person of seat s (0..15): seat 15 is the last person record.
STAFF* seat_person(int seat) { return &db_staff[db_staff_count - SEATS + seat]; }

STAFF* person_of(SCREEN_OWNER owner) { return owner ? staff_at(owner->person) : nullptr; }

int archive_kind_answer(const char* path, int kind) {
  if (!path) {
    report_failure(kSource, __LINE__);
    return 2;
  }
  // Any other tag gives 2, so a quick-start file asked about as a saved game is answered with 2.
  return zarchive_tag(path) == kind ? 1 : 2;
}

bool contains(const char* text, const char* word) { return std::strstr(text, word) != nullptr; }

bool is_one_of(const NATION* nation, std::initializer_list<int32_t> keys) {
  // A negative key stands for no nation and is skipped, so it can never match.
  for (int32_t key : keys)
    if (key >= 0 && nation->id == key) return true;
  return false;
}
}  // namespace

int prepare_human_seats() {
  if (!world_has_seats() || !human_manager) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  bool holiday_noted = false;
  // Going downwards, the highest active manager who needs no password takes the front seat if it
  // is empty; those after him get further seats.
  for (int seat = SEATS - 1; seat >= 0; --seat) {
    STAFF* person = seat_person(seat);
    if (person->seat_state != SEAT_ACTIVE) continue;
    if (!human_manager_of(person)) continue;
    const char* password = human_manager->get_password(person);
    // An empty password counts as none, so in a local game its owner is seated at once.
    if ((password && *password) || network_game) {
      // He comes back through the Manager Status screen.
      if (human_manager->is_on_holiday(person)) holiday_noted = true;
      else human_manager->set_not_playing(1, person);
      continue;
    }
    seat_manager_here(person);
  }
  // Holidays are noted only for managers held back above; one without a password in a local game
  // is seated and does not ask for the status screen by himself.
  return human_manager->not_playing_count() > 0 || holiday_noted ? 1 : 0;
}

void seat_manager_here(const STAFF* manager) {
  HUMAN_MANAGER_RECORD* record = human_manager_of(manager);
  if (!record) return;
  SCREEN_SEAT& front = screen_manager.front_seat();
  // An empty front seat is filled in place, and its callbacks are set on the screen manager
  // itself. A further seat hands the same two callbacks to add_seat.
  if (!front.owner) {
    front.owner = record;
    screen_manager.join_callback = seat_done_callback;
    screen_manager.drop_callback = seat_dropped_callback;
  } else {
    screen_manager.add_seat(seat_done_callback, seat_dropped_callback, record);
  }
}

// Managers still waiting or on holiday come first: the status screen opens and nothing else
// happens. In all other cases but a restored game on a joined machine, the path ends in adding a
// human manager.
void seat_done_callback(int16_t machine) {
  const bool status_needed =
      human_manager && (human_manager->not_playing_count() > 0 || human_manager->on_holiday_count() > 0);
  if (status_needed) {
    game_op(GameOp::open_manager_status);
    return;
  }
  // A running game opens the owner's club screen and then still goes on to add_human_manager. In
  // the other branch the machine number is checked against its range before it indexes seat_count.
  if (game_exists) {
    GAME_ARGS owners_club;
    owners_club.value = -1;  // the seat owner's club
    game_op(GameOp::open_club_screen, owners_club);
  } else if (screen_manager.front_seat().connection != 0 && machine >= 0 && machine < MACHINE_SLOTS &&
             screen_manager.seat_count[machine] == 1) {
    // A joined machine with its one seat chooses through the Manager Status screen first.
    game_op(GameOp::open_manager_status);
    if (restored_game) return;
  }
  game_op(GameOp::add_human_manager);
}

void seat_dropped_callback(int16_t) {
  STAFF* person = person_of(screen_manager.front_seat().owner);
  // With no one in the front seat there is nothing to release, and the match viewer is not touched
  // either.
  if (!person) return;
  // Someone still being created has no career to keep, so the seat becomes free again. A finished
  // manager keeps his seat state and goes on holiday, unless he is on one already.
  if (person->seat_state == SEAT_FREE || person->seat_state == SEAT_BEING_CREATED) {
    person->seat_state = SEAT_FREE;  // a manager not yet made gives his seat back
  } else if (human_manager && !human_manager->is_on_holiday(person)) {
    human_manager->set_on_holiday(1, person);  // the computer acts for him
  }
  if (match_day) match_day->drop_machine_viewer();
}

int join_or_create_network_game(int join, const char* name) {
  if (!name) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  send_progress(join ? "Joining network game ..." : "Creating network game ...", 0, 0, -1);
  screen_manager.hosting = join ? 0 : 1;
  // A joining machine needs widget caches for itself alone, while the host needs one for each
  // machine slot. This and the hosting flag are set before the connection is tried.
  alloc_widget_caches(join ? 1 : MACHINE_SLOTS);
  // Having no network object counts as a failure, the same as a refused connection.
  if (screen_manager.network && screen_manager.network->host_or_join(join, name)) return 0;
  // A competition index that exists shows that a game has been built and must be taken down. A
  // join that fails before any game was built skips this.
  if (running_competitions) destroy_game(0);
  // The texts go into the shared setup_message, so they have to be complete before the message
  // screen is opened below.
  std::snprintf(setup_message.title, sizeof setup_message.title, "%s", get_game_title());
  if (join) {
    format_text(setup_message.caption, sizeof setup_message.caption, "Unable To Join");
    format_text(setup_message.text, sizeof setup_message.text,
                "The network game \"<%s - network game name>\" could not be joined.", name);
  } else {
    format_text(setup_message.caption, sizeof setup_message.caption, "Unable To Create");
    format_text(setup_message.text, sizeof setup_message.text,
                "The network game \"<%s - network game name>\" could not be created.", name);
  }
  game_op(GameOp::open_message_screen);
  return -4;
}

STAFF* find_free_human_seat() {
  if (!world_has_seats()) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  for (int seat = SEATS - 1; seat >= 0; --seat)
    if (seat_person(seat)->seat_state == SEAT_FREE) return seat_person(seat);
  return nullptr;
}

void empty_seat_person(STAFF* person) {
  if (!person) return;
  // The names are emptied inside their records; the person keeps his three name ids, so new text
  // can be written to the same places.
  for (NAME_RECORD* n : {first_name_at(person->first_name), second_name_at(person->second_name),
                         common_name_at(person->common_name)})
    if (n) n->text[0] = 0;
  // Day 0 of the year is 1 January.
  person->birth_date.set(0, 1965);
  person->age = static_cast<int16_t>(game_exists && current_date.year > 1965 ? current_date.year - 1965 : 1965);
  person->national_team = -1;
  person->national_job = 0;
  person->club = -1;
  person->club_job = 0;
}

int count_human_managers(int only_flagged) {
  if (!world_has_seats()) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  int count = 0;
  for (int seat = 0; seat < SEATS; ++seat) {
    STAFF* person = seat_person(seat);
    if (person->seat_state != SEAT_ACTIVE) continue;
    // A manager without a seat on screen counts as finished.
    const HUMAN_MANAGER_RECORD* owner = human_manager_of(person);
    // With three active managers, one of them still busy with his turn, the answer is 2 when
    // only_flagged is set and 3 when it is not.
    if (only_flagged && owner && !screen_manager.is_owner_inactive(owner)) continue;
    ++count;
  }
  return count;
}

int is_seat_creating_manager() {
  const STAFF* person = person_of(screen_manager.front_seat().owner);
  return person && person->seat_state == SEAT_BEING_CREATED ? 1 : 0;
}

int check_saved_game_file(const char* path) { return archive_kind_answer(path, KIND_SAVED_GAME); }
int check_quick_start_file(const char* path) { return archive_kind_answer(path, KIND_QUICK_START); }

int region_matches(const NATION* nation, const char* value) {
  if (!nation || !value) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // The words are searched for anywhere in the value and in capitals only; "ALL" settles the
  // answer before any region is looked at.
  if (contains(value, "ALL")) return 1;
  // "EUROPE" alone: after a comma or at the start, so that "EASTERN_EUROPE" is not it.
  if (contains(value, ", EUROPE") || contains(value, ",EUROPE") || std::strncmp(value, "EUROPE", 6) == 0)
    return is_one_of(nation, {idx::ENGLAND, idx::SCOTLAND, idx::NORTHERN_IRELAND, idx::REPUBLIC_OF_IRELAND, idx::WALES, idx::FRANCE, idx::SPAIN, idx::ITALY,
                              idx::GERMANY, idx::HOLLAND, idx::BELGIUM, idx::PORTUGAL, idx::TURKEY, idx::GREECE});
  if (contains(value, "EASTERN_EUROPE")) return is_one_of(nation, {idx::RUSSIA, idx::CROATIA, idx::POLAND});
  if (contains(value, "SCANDINAVIA")) return is_one_of(nation, {idx::SWEDEN, idx::NORWAY, idx::FINLAND, idx::DENMARK});
  if (contains(value, "AMERICAS")) return is_one_of(nation, {idx::BRAZIL, idx::ARGENTINA, idx::UNITED_STATES});
  if (contains(value, "ASIA")) return is_one_of(nation, {idx::AUSTRALIA, idx::JAPAN});
  return 0;
}

int compare_nations_by_nationality(const NATION* const* a, const NATION* const* b) {
  // The arguments are addresses of array elements, as in a sort over nation pointers, so both the
  // address and the pointer stored there are tested.
  const NATION* first = a ? *a : nullptr;
  const NATION* second = b ? *b : nullptr;
  if (!first) return 1;
  if (!second) return -1;
  return compare_text(first->nationality, second->nationality, 1, 0);
}

const char* get_game_title() {
  static char title[100];
  // Formatted anew at each call, so a change of language shows the next time the title is asked
  // for.
  return format_text(title, sizeof title, "Kickvale 2000/01");
}

uint16_t select_colour(int flag) { return flag ? PIXEL_BLUE : PIXEL_PALE_GREY; }

int select_default_league() {
  // The position in the table is the language number; languages 0 and 1 both lead to England. It
  // holds the addresses of the index variables, and the id is read through them further down.
  int32_t* const by_language[] = {&idx::ENGLAND, &idx::ENGLAND, &idx::FRANCE,  &idx::GERMANY,  &idx::ITALY, &idx::SPAIN,
                                  &idx::DENMARK, &idx::HOLLAND, &idx::NORWAY, &idx::PORTUGAL, &idx::SWEDEN};
  if (!db_nations || current_language < 0 || current_language >= static_cast<int>(std::size(by_language))) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const int32_t nation = *by_language[current_language];
  // Checked before any flag is cleared, so a failure leaves the earlier selection whole.
  if (nation < 0 || nation >= db_nation_count) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  for (int32_t i = 0; i < db_nation_count; ++i) db_nations[i].activity = 0;
  db_nations[nation].activity = NATION_SELECTED;
  // Both counters must match the single flag just set, because apply_league_action goes on from
  // them by adding and subtracting one.
  leagues_in_use = selected_leagues = 1;
  start_nation = nation;
  return 1;
}
