// The day loop and the forward play of a new game.
#include "game/day_loop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/fix_man.h"
#include "comp/league.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/staff.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "game/menubar.h"
#include "game/setup_helpers.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "people/player_setup.h"
#include "platform/remote_display.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "platform/window.h"
#include "state/game_globals.h"
#include "text/format.h"

// The day and slot whose updates ended last. day_loop_pass writes the pair after a slot's updates,
// initialise_leagues writes it after the forward play, and slot_unprocessed compares both parts
// with the clock to decide whether a slot still has its updates to come.
DATE last_processed_date;
uint8_t last_processed_slot = 0;

namespace {

// Both limits are tested with a strict less-than: 25 MB free does not force a stop, 24 MB does.
constexpr int32_t kStopDiskMb = 25;
constexpr int32_t kStopMemoryMb = 25;
constexpr uint32_t kSquadUnrestGrievance = 0x20000000u;
// Player-setup kinds read after the forward play: INJURY, MANAGER_CONF, FUTURE_TRANSFER,
// LOAN and ARSE.
constexpr int kStartSetupKinds = 0x3B;

// Dates the arguments with current_date at the moment of the call, so an operation run after
// advance_time is given the new day and not the one just played.
int op(GameOp which, int32_t value = 0, int32_t flag = 0) {
  GAME_ARGS args;
  args.date = current_date;
  args.value = value;
  args.flag = flag;
  return game_op(which, args);
}

// The screen manager runs while some machine's seat shows a screen; a stop whose screens
// have not joined the game yet has nothing to wait for. Whether it ran.
bool take_recorded_input();

// Looks only at each seat's current screen on machines that have seats, and runs the monitor at
// most once per call. The answer matters to day_loop_pass, which gives up its wait for absent
// managers when nothing ran.
bool run_monitor() {
  note_game_flow("SCREEN_MANAGER::monitor");
  for (int m = 0; m < MACHINE_SLOTS; ++m) {
    if (screen_manager.seat_count[m] > 0 && screen_manager.seats[m][0].current) {
      screen_manager.monitor();
      // What the screens were given is theirs: it does not stop the days again.
      take_recorded_input();
      return true;
    }
  }
  return false;
}

// Manager Status on every machine that has seats.
void open_manager_status_everywhere() {
  for (int16_t m = 0; m < MACHINE_SLOTS; ++m) {
    if (screen_manager.seat_count[m] <= 0) continue;
    // The operation carries no machine number, so the machine is chosen through the screen manager
    // first. The last machine with seats stays the current one afterwards.
    screen_manager.current_machine = m;
    op(GameOp::open_manager_status);
  }
}

// Passes the flag on to each running competition. Flag 0 comes in every slot while the match day
// is open; flag 1 comes once a day, in the evening. Empty entries in the table are skipped.
void competitions_daily(int flag) {
  const TIMED_STEP step(flag ? "COMP::daily_update 1" : "COMP::daily_update 0");
  if (!running_competitions) return;
  for (int32_t i = 0; i < running_competition_count; ++i) {
    COMP* comp = running_competitions[i];
    if (comp) comp->daily_update(current_date, flag);
  }
}

void fixture_store_daily() {
  const TIMED_STEP step("FIXTURE_MANAGER::daily_update");
  if (fixture_manager) fixture_manager->daily_update();
}

void change_fixture_year(int year) {
  const TIMED_STEP step("FIXTURE_MANAGER::change_year");
  if (fixture_manager) fixture_manager->change_year(year);
}

void update_ages() {
  const TIMED_STEP step("staff_age_on");
  for (int32_t i = 0; i < db_staff_count; ++i) db_staff[i].age = staff_age_on(&db_staff[i], current_date);
}

// Background matches advance while the screens wait, as long as a match day exists.
void (*g_outer_tick)() = nullptr;
// Calls the callback that was in place before the match day first, so what it did on each tick
// goes on during the matches.
void match_day_tick() {
  if (g_outer_tick) g_outer_tick();
  game_op(GameOp::MATCH_DAY_advance_live_match);
}

// The match day is built before its tick is installed, since the tick calls into it. Each open
// needs its close before the next one: a second open would save match_day_tick as its own outer
// tick, and the tick would then call itself without end.
void open_match_day() {
  GAME_ARGS args;
  args.date = current_date;
  args.value = time_slot;
  construct_game_object(GameObject::MATCH_DAY, args);
  g_outer_tick = screen_manager.tick_callback;
  screen_manager.tick_callback = match_day_tick;
}

void close_match_day() {
  destroy_game_object(GameObject::MATCH_DAY);
  // Puts the earlier callback back only if the match day's own is still installed, so one set in
  // the meantime is kept.
  if (screen_manager.tick_callback == match_day_tick) screen_manager.tick_callback = g_outer_tick;
  g_outer_tick = nullptr;
}

// Steps one slot on; past the evening it wraps to the morning of the next day, so date and slot
// change together.
void advance_time() {
  if (++time_slot > TIME_EVENING) {
    time_slot = TIME_MORNING;
    current_date = current_date.add_days(1);
  }
}

bool slot_unprocessed() { return !current_date.same_day_as(last_processed_date) || time_slot != last_processed_slot; }

// The persons of the active seats, the last record first.
std::vector<STAFF*> active_seats() {
  // The managers' seats are the last HUMAN_SEATS staff records. The test for p >= 0 covers a
  // database with fewer records than seats.
  std::vector<STAFF*> seats;
  for (int32_t p = db_staff_count - 1; p >= 0 && p >= db_staff_count - HUMAN_SEATS; --p) {
    STAFF* s = staff_at(p);
    if (s && s->seat_state == SEAT_ACTIVE) seats.push_back(s);
  }
  return seats;
}

bool needs_attention(const STAFF* person, int urgent) { return news && news->needs_attention(person, urgent); }

bool has_team(const STAFF* person) { return club_of(person) != nullptr || national_team_of(person) != nullptr; }

int32_t person_index(const STAFF* person) { return static_cast<int32_t>(person - db_staff); }

// The seat's screen of a stop; false when that screen has not joined the game, so that
// nothing of the seat's could end his turn.
bool open_turn_screen(STAFF* person, int32_t seat) {
  // The club screen is chosen only for a person with a club or national team and no news waiting;
  // everyone else gets the news screen.
  const GameOp which = has_team(person) && !needs_attention(person, 0) ? GameOp::open_manager_club_screen
                                                                        : GameOp::open_news_screen;
  if (!game_op_registered(which)) return false;
  // The news screen takes the seat; the club screen opens on his first team.
  op(which, person_index(person), which == GameOp::open_news_screen ? seat : 0);
  return true;
}

// A stop's screens for the seats, Manager Status where a seat's own cannot open (and in a
// game without managers), and the screens' turn.
void stop_for(const std::vector<STAFF*>& seats, int32_t (*seat_of)(const STAFF*), bool demo) {
  bool shown = true;
  // The call stands before "&& shown" on purpose: the other way round, one screen that failed to
  // open would keep the remaining seats' screens from being opened at all.
  for (STAFF* s : seats) shown = open_turn_screen(s, seat_of(s)) && shown;
  if (demo || !shown) open_manager_status_everywhere();
  run_monitor();
}

// A key or mouse input since the last look; the look takes it.
bool take_recorded_input() {
  const bool seen = left_click_seen != 0 || right_click_seen != 0 || last_key != 0;
  left_click_seen = right_click_seen = 0;
  last_key = 0;
  return seen;
}

// comp_out is filled even when the result is null, so a caller can tell a division without a
// competition object (null there too) from a club that is not in the table.
// weekly_club_runtime_pass relies on this.
COMP_STATS_TEAM* league_entry(const CLUB* club, COMP** comp_out) {
  COMP* comp = comp_object(club->division);
  if (comp_out) *comp_out = comp;
  if (!comp || !comp->stats) return nullptr;
  return comp->stats->find_team(club);
}

// The once-a-day work, run by day_loop_pass in the evening slot after the match day has closed.
// The reputation and club passes come first, so they read the league tables before the evening's
// flag 1 update of the competitions. initialise_leagues does not call this chain but runs a
// shorter list of its own.
void daily_chain() {
  const int weekday = current_date.get_weekday();
  const int day = current_date.get_day_of_year();
  if (weekday == 1) tuesday_reputation_move();
  // Counted by day of the year and not by weekday, so the gap across New Year need not be seven
  // days.
  if (day % 7 == 0) weekly_club_runtime_pass();
  op(GameOp::WEATHER_daily_update);
  op(GameOp::INJURY_MANAGER_daily_update);
  op(GameOp::DISCIPLINE_daily_update);
  op(GameOp::UEFA_SEEDING_update, 1);
  op(GameOp::AWARD_MANAGER_process_day);
  play_competition_day(1);
  op(GameOp::update_all_people);
  op(GameOp::update_squad_harmony);
  op(GameOp::HOST_COUNTRY_daily_update);
  op(GameOp::start_new_seasons);
  op(GameOp::update_nation_ratings);
  op(GameOp::NATIONAL_TEAMS_daily_update);
  if (day % 30 == 0) op(GameOp::SHORTLIST_MANAGER_rebuild_search_lists);
  op(GameOp::SHORTLIST_MANAGER_refresh_search_lists);
  op(GameOp::FINANCE_daily_update);
  op(GameOp::PLAYER_REGEN_yearly_retirements);
  op(GameOp::PLAYER_REGEN_process_queue);
  op(GameOp::TRAINING_MANAGER_daily_update);
  if (day == 0 || day == 80 || day == 173 || day == 250) op(GameOp::PLAYER_REGEN_collect_candidates);
  {
    const TIMED_STEP step("sort_club_order");
    sort_club_order(0);
  }
  op(GameOp::OFFICIALS_MANAGER_clear_used_today);
  op(GameOp::SIMULATED_STATS_daily_update);
  op(GameOp::MANAGER_MANAGER_daily_update);
  op(GameOp::STADIUM_MANAGER_daily_update);
  op(GameOp::AWOL_daily_update);
  op(GameOp::FINE_daily_update);
  op(GameOp::update_team_mate_relations);
  op(GameOp::check_training_absences);
}

void status_line() {
  char text[1000] = "";
  current_date.format_long_weekday_date_year(text, sizeof text, time_slot);
  const TIMED_STEP step("SCREEN_MANAGER::send_progress");
  send_progress(text, -1, 0, -1);
  pump_messages();
}

}  // namespace

// Moves a reputation by the gap between expected and actual place, more strongly as the season
// goes on. With 20 teams and 38 games the divisor x is 400 - 11400 / 38 = 100; a club expected
// 10th and lying 5th gains 5 / (100 * 20) = 0.25 percent, so 5000 becomes 5012. At 19 games x is
// 250 and the gain is about 5 points. teams must not be zero, which the caller checks.
int16_t moved_reputation(int16_t reputation, int games, int teams, int expected, int position) {
  const int span = 2 * teams - 2;
  double x = span != 0 ? 400.0 - static_cast<double>(games * 300) / span : 0.0;
  // x never falls below 100. A one-team table, whose span is zero, gets that value directly, and
  // so does a league that plays more than two rounds: 44 games among 20 teams would otherwise give
  // about 53 and too large a move.
  if (span == 0 || x < 100.0) x = 100.0;
  const double moved = (static_cast<double>(expected - position) / (x * teams) + 1.0) * reputation;
  // A reputation stays within its range however far a club runs from its expectation.
  return static_cast<int16_t>(std::clamp(std::trunc(moved), 0.0, 10000.0));
}

// Scales the gap in places to a 22-team table: 5 places above expectation count 5 among 22 teams
// and 10 among 11. A negative score means the club lies below its expected place.
int8_t standing_score_of(int expected, int position, int teams, int16_t club_reputation, int16_t division_reputation,
                         bool has_top_places) {
  double weight = teams != 0 ? 22.0 / teams : 1.0;
  const int32_t level = 500 * static_cast<int32_t>(division_reputation);
  // Only a club above its division's level gets the steeper weight. With division reputation 12
  // the level is 6000; a club of 7000 among 22 teams gets (1 + 0.0002 * (1000 + 2000)) ^ 1.5,
  // about 2.02, so lying 5 places too low scores -10 and not -5. The lower bound of 10 puts the
  // level at 5000 or more, which keeps both differences positive.
  if (division_reputation >= 10 && club_reputation > level)
    weight = std::pow((1.0 + 0.0002 * ((club_reputation - level) + (club_reputation - 5000))) * weight, 1.5);
  // A big club in a small division must not wrap round to a low score.
  int score = static_cast<int>(std::clamp(std::trunc((expected - position) * weight), -128.0, 127.0));
  // A club near the top is not marked down by more than one point, however high it was expected:
  // this holds for positions below 3, or below 5 when the league has top places.
  if ((position < 3 || (has_top_places && position < 5)) && score < -1) score = -1;
  return static_cast<int8_t>(score);
}

void tuesday_reputation_move() {
  const TIMED_STEP step("Tuesday reputation move");
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* club = &db_clubs[i];
    if (!division_of(club) || is_national_team(club)) continue;
    COMP* comp = nullptr;
    const COMP_STATS_TEAM* entry = league_entry(club, &comp);
    if (!entry || comp->team_count == 0) continue;
    const int played = entry->games;
    // The entry's position serves as the expected place and outcome[0] as the actual one. Swapping
    // them would turn every gain into a loss.
    const int expected = entry->position;
    const int position = entry->outcome[0];
    // Nothing moves before the seventh game, nor for a club exactly where it was expected.
    if (entry->outcome[1] == entry->outcome[2] || expected == position || played <= 6) continue;
    club->reputation = moved_reputation(club->reputation, played, comp->team_count, expected, position);
  }
}

// Recomputes each club's standing score and unrest count from the present table, squad and
// contracts; nothing is added to last week's values.
void weekly_club_runtime_pass() {
  const TIMED_STEP step("weekly CLUB_RUNTIME pass");
  if (!club_runtime) return;
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* club = &db_clubs[i];
    const NATION* nation = nation_of(club);
    if (is_national_team(club) || !nation || !continent_of(nation)) continue;
    const COMP_RECORD* division = division_of(club);
    COMP* comp = nullptr;
    const COMP_STATS_TEAM* entry = division ? league_entry(club, &comp) : nullptr;
    // Small clubs outside a running competition are passed over before the resets below, so their
    // runtime values stay as they were.
    if ((!division || !comp) && club->reputation < 4500) continue;
    CLUB_RUNTIME& runtime = club_runtime[i];
    runtime.standing_score = 0;
    // The score stays 0 until the ninth game. An entry also proves that the competition and the
    // division exist, so both are used here without a further test.
    if (entry && entry->games > 8) {
      auto* league = dynamic_cast<LEAGUE*>(comp);
      // The cast gives null for a competition that is not a LEAGUE, which then counts as having no
      // top places.
      const bool top_places = league && league->has_top_places();
      runtime.standing_score = standing_score_of(entry->position, entry->outcome[0], comp->team_count,
                                                 club->reputation, division->reputation, top_places);
    }
    runtime.unrest_count = 0;
    FOR_EACH_LINK(club->squad, k) {
      STAFF* person = staff_at(club->squad[k]);
      if (!person || !player_data_of(person) || !contract_manager) continue;
      const STAFF_CONTRACT* contract = contract_manager->get_contract(person);
      // Only a contract with the person's present club counts; grievances against another club
      // leave this squad's number alone.
      if (!contract || contract->grievances == 0 || contract->club != person->club) continue;
      // A person whose sole grievance is the squad unrest flag is counted only with
      // professionalism below 10. Any other grievance, alone or beside that flag, counts whatever
      // the professionalism.
      if (contract->grievances != kSquadUnrestGrievance || person->professionalism < 10) ++runtime.unrest_count;
    }
  }
}

void computer_bids_pass() {
  const TIMED_STEP step("computer bids");
  // One draw serves the whole pass and shifts which clubs have their turn: with r at 1, ids 6, 13
  // and 20 satisfy (r + id) % 7 == 0.
  const int32_t r = get_random(2);
  for (const int32_t id : club_order) {
    const CLUB* club = club_at(id);
    const NATION* nation = nation_of(club);
    if (!nation) continue;
    const int32_t age = op(GameOp::SHORTLIST_MANAGER_age_club, id);
    // Both only read: the header's state first, since only a table to be rebuilt has its
    // slots scanned for live entries.
    if (op(GameOp::SHORTLIST_MANAGER_club_state, id) == 2 &&
        op(GameOp::SHORTLIST_MANAGER_has_live_entries, id, -1) == 0) {
      op(GameOp::SHORTLIST_MANAGER_update_club, id);
    } else {
      // Patience is drawn anew for each club at each pass, so there is no fixed age at which a
      // list is renewed. Passing it only earns a second draw, which must come out 0.
      const int32_t patience = 30 + get_random(70);
      if (age > patience) {
        const int32_t chance = get_random(5);
        if (chance == 0) op(GameOp::SHORTLIST_MANAGER_update_club, id);
      }
    }
    const bool turn = (r + id) % 7 == 0;
    bool act;
    if (!nation_is_played(*nation)) {
      // In a nation that is not played, clubs above 6250 act on every pass and the rest on their
      // turn. In a played nation the division decides instead: clubs in a division of any other
      // name than the one below act every time.
      act = club->reputation > 6250 || turn;
    } else {
      const COMP_RECORD* division = division_of(club);
      act = (division && std::strcmp(division->name, "A Lower Division") != 0) || turn;
    }
    if (act) op(GameOp::SHORTLIST_MANAGER_act_on_shortlist, id);
  }
}

void play_competition_day(uint8_t flag) {
  competitions_daily(flag);
  if (flag) fixture_store_daily();
}

// Answers true when the days stopped for screens. day_loop_pass calls it again until it answers
// false, so after each stop all the reasons are tested afresh before time moves on.
bool run_human_turn(DATE& next_stop_date) {
  const std::vector<STAFF*> seats = active_seats();
  // Seats count back from the end of the staff table: with 1000 records, record 999 is seat 0 and
  // record 998 is seat 1.
  const auto seat_of = [](const STAFF* s) { return db_staff_count - 1 - static_cast<int32_t>(s - db_staff); };
  // A click, a key or the close box while the days run stops them (a waiting Exit is
  // asked by the first screen), so that the window answers.
  const bool asked = take_recorded_input() || exit_requested();
  if (count_human_managers(0) == 0 && asked) {
    if (game_op_registered(GameOp::open_job_information_screen))
      op(GameOp::open_job_information_screen);
    else
      open_manager_status_everywhere();
    run_monitor();
    return true;
  }
  const bool weekly = current_date.same_day_as(next_stop_date) || probe_free_disk_mb() < kStopDiskMb ||
                      probe_free_memory_mb() < kStopMemoryMb;
  if (weekly || asked) {
    // A stop that was only asked for leaves the weekly date alone, so a click on Wednesday does
    // not put off a stop due on Friday.
    if (weekly) next_stop_date = current_date.add_weeks(1);
    // An item passed over for want of its answer screen asks again at this stop; until
    // then no early stop comes for it.
    if (news) news->end_turn_passes();
    stop_for(seats, seat_of, seats.empty());
    return true;
  }
  // Urgent news waits for a screen that can show it; without one it would stop every pass.
  if (!game_op_registered(GameOp::open_news_screen)) return false;
  std::vector<STAFF*> marked;
  for (STAFF* s : seats) {
    if (!needs_attention(s, 1)) continue;
    // Urgent news does not stop the days for a manager on holiday; it waits for a regular stop.
    if (human_manager && human_manager->is_on_holiday(s)) continue;
    // Filled by hand and not through op, which has no way to set the extra argument.
    GAME_ARGS args;
    args.date = current_date;
    args.value = person_index(s);
    args.flag = seat_of(s);
    args.more[0] = 1;  // the urgent stop: his turn passes while nothing needs him
    game_op(GameOp::open_news_screen, args);
    marked.push_back(s);
  }
  if (marked.empty()) return false;
  // The managers with urgent news already have their screens. The others still get their usual
  // ones, since the stop holds up everybody.
  std::vector<STAFF*> others;
  for (STAFF* s : seats)
    if (std::find(marked.begin(), marked.end(), s) == marked.end()) others.push_back(s);
  // An urgent stop counts as the week's stop, so the next regular one comes seven days from now.
  next_stop_date = current_date.add_weeks(1);
  stop_for(others, seat_of, false);
  return true;
}

// next_stop_date starts as today, so the first day brings a stop, and year 0 matches no real date,
// so the first pass sets the fixture store's year. In a fresh game the first fixtures of the
// managers' leagues are announced as well.
void day_loop_start(DAY_LOOP_STATE& state) {
  state.next_stop_date = current_date;
  state.year_seen = 0;
  if (!fresh_game) return;
  // told_comps keeps a league with two managers from being announced twice. told_clubs is handed
  // on from league to league, so it must outlive the loop.
  std::vector<int32_t> told_comps;
  std::vector<int32_t> told_clubs;
  for (int32_t p = db_staff_count - HUMAN_SEATS; p < db_staff_count; ++p) {
    const STAFF* s = staff_at(p);
    const CLUB* club = s && s->seat_state == SEAT_ACTIVE ? club_of(s) : nullptr;
    const int32_t division = club ? club->division : NO_LINK;
    auto* league = dynamic_cast<LEAGUE*>(comp_object(division));
    if (!league || std::find(told_comps.begin(), told_comps.end(), division) != told_comps.end()) continue;
    // A league in which some row already shows a game played is past its first fixtures and is not
    // announced.
    bool started = false;
    for (int16_t r = 0; league->rows && r < league->team_count; ++r) started = started || league->rows[r].overall.played != 0;
    if (started) continue;
    note_game_flow("LEAGUE::announce_first_fixtures");
    league->announce_first_fixtures(told_clubs);
    told_comps.push_back(division);
  }
}

// Plays one time slot: matches, then the updates, then the managers' turns, then the clock. The
// turns come before advance_time, so the managers see the results under the date on which they
// were played.
void day_loop_pass(DAY_LOOP_STATE& state) {
  if (current_date.get_year() != state.year_seen) {
    change_fixture_year(current_date.get_year());
    state.year_seen = current_date.get_year();
  }
  while (human_manager && human_manager->not_playing_count() > 0) {
    open_manager_status_everywhere();
    // Without a screen to wait on nobody can take part again: no endless wait.
    if (!run_monitor()) break;
  }
  open_match_day();
  op(GameOp::MATCH_DAY_show_fixtures_results);
  op(GameOp::MATCH_DAY_play_day);
  // A restored game finds its slot processed and does not step the competitions and the
  // records a second time.
  const bool unprocessed = slot_unprocessed();
  if (unprocessed) {
    competitions_daily(0);
    op(GameOp::STAFF_RECORDS_daily_update);
  }
  op(GameOp::MATCH_DAY_show_fixtures_results);
  close_match_day();
  if (unprocessed) {
    update_ages();
    op(GameOp::TRANSFER_MANAGER_daily_update, time_slot);
    op(GameOp::CONTRACT_MANAGER_daily_update, time_slot, 1);
    if (time_slot == TIME_EVENING) daily_chain();
    op(GameOp::CLUB_RECORDS_daily_update);
    op(GameOp::SCOUT_MANAGER_daily_update);
    // Marked only once the slot's updates are through, and before the turns and the clock step, so
    // the pair names the slot just finished.
    last_processed_date = current_date;
    last_processed_slot = time_slot;
  }
  if (human_turns)
    while (run_human_turn(state.next_stop_date)) {
    }
  advance_time();
  // The clock has already moved, so this runs once a day, with the new day's date, before that
  // morning's matches.
  if (ENABLE_COMPUTER_BIDS != 0 && time_slot == TIME_MORNING) {
    computer_bids_pass();
    op(GameOp::MEDIA_daily_update);
    op(GameOp::MEDIA_expire_records);
  }
  status_line();
}

// Does not return; each pass takes the game one slot further.
void run_day_loop() {
  DAY_LOOP_STATE state;
  day_loop_start(state);
  for (;;) day_loop_pass(state);
}

// Plays the days up to the start date without managers' turns or result screens, so that the new
// game opens with leagues under way. It keeps the order of day_loop_pass where it matters: matches
// first, then the flag 0 update while the match day is open, and the flag 1 update in the evening.
int initialise_leagues() {
  const DATE& start = game_start_date;
  // The number of days to play, used only for the progress display. From day 180 of one year to
  // day 200 of the next it gives 365 - 180 + 200 = 385. A leap day is not counted, so the figure
  // can be a day short.
  const int16_t total = static_cast<int16_t>((static_cast<int16_t>(start.get_year()) -
                                              static_cast<int16_t>(current_date.get_year())) * 365 -
                                             current_date.get_day_of_year() + start.get_day_of_year());
  int32_t count = 0;
  int32_t year_seen = 0;
  while (current_date.is_before(start)) {
    if (current_date.get_year() != year_seen) {
      change_fixture_year(current_date.get_year());
      year_seen = current_date.get_year();
    }
    open_match_day();
    op(GameOp::MATCH_DAY_play_day);
    fixture_store_daily();
    op(GameOp::STAFF_RECORDS_daily_update);
    competitions_daily(0);
    close_match_day();
    op(GameOp::CONTRACT_MANAGER_daily_update, time_slot, 1);
    if (time_slot == TIME_EVENING) {
      update_ages();
      op(GameOp::WEATHER_daily_update);
      char text[200] = "";
      format_text(text, sizeof text, "Initialising Leagues");
      note_game_flow("SCREEN_MANAGER::send_progress");
      send_progress(text, count, total, -1);
      // Counted in the evening only, so it rises once a day and matches the total, which is in
      // days and not in slots.
      ++count;
      op(GameOp::DISCIPLINE_daily_update);
      op(GameOp::INJURY_MANAGER_daily_update);
      op(GameOp::UEFA_SEEDING_update, 1);
      op(GameOp::AWARD_MANAGER_process_day);
      competitions_daily(1);
      fixture_store_daily();
      op(GameOp::HOST_COUNTRY_daily_update);
      op(GameOp::start_new_seasons);
      op(GameOp::update_nation_ratings);
      op(GameOp::NATIONAL_TEAMS_daily_update);
      op(GameOp::FINANCE_daily_update);
      op(GameOp::OFFICIALS_MANAGER_clear_used_today);
      op(GameOp::MANAGER_MANAGER_daily_update);
      op(GameOp::STADIUM_MANAGER_daily_update);
    }
    op(GameOp::CLUB_RECORDS_daily_update);
    advance_time();
    pump_messages();
  }
  // Names the evening before the clock's present day as the last finished slot, so the day loop's
  // first slot counts as unprocessed and gets its updates.
  last_processed_date = current_date.subtract_days(1);
  last_processed_slot = TIME_EVENING;
  op(GameOp::SHORTLIST_MANAGER_create_shortlists);
  note_game_flow("read_player_setup");
  read_player_setup(kStartSetupKinds, 0);
  op(GameOp::INJURY_MANAGER_set_preseason_fitness);
  return 1;
}
