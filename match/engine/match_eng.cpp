// The match engine object: the preparation of a fixture, the order of work inside a tick,
// and what step answers its callers.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comp/friendly.h"
#include "comp/stadium.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/official.h"
#include "database/player.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/officials.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"

namespace {
// Prepares a fixture and plays it in ticks. start_match settles weather, crowd, line-ups and
// captains, and decides between a quick result and play by ticks. step then finishes a quick match
// in one call, or runs play_tick until its count is used up or a break, an abandonment or the end
// comes. Inside a tick the loose ball moves first, then the turn order and the markers are worked
// out, and then the players take their turns. The shared fields restart_kind, incident_state and
// shootout_state carry stoppages from one call to the next.
constexpr const char* kSource = "match_eng";

// A fixture with a negative stadium id is nobody's own ground, even for a club whose stadium field
// holds the same negative value.
bool plays_at_own_stadium(const CLUB* club, const FIXTURE* fixture) {
  return club && fixture->stadium_id >= 0 && (club->stadium == fixture->stadium_id);
}
}  // namespace

// The match managers point back at this engine and into its own player arrays, so a member-wise
// copy would leave them pointing at the original.
KV3_MATCH_ENGINE::KV3_MATCH_ENGINE() {
  for (int side = 0; side < SIDES; ++side) {
    match_managers[side].engine = this;
    match_managers[side].side = uint8_t(side);
    match_managers[side].players = players[side];
  }
  for (auto& c : cell_grid) {
    for (auto& list : c.players)
      for (auto*& p : list) p = nullptr;
    c.count[0] = c.count[1] = 0;
  }
}

// A handler passed to start_match stays with the caller; only one made there is deleted. The
// incident nodes are freed before the list that leads to them.
KV3_MATCH_ENGINE::~KV3_MATCH_ENGINE() {
  if (owns_event_handler) delete event_handler;
  event_handler = nullptr;
  if (incidents) {
    incidents->free_nodes();
    delete incidents;
    incidents = nullptr;
  }
}

void KV3_MATCH_ENGINE::reset_match_state() {
  tick = 0;
  added_time = 0;
  changes_pending = 0;
  period_end = FIRST_HALF_END;
  golden_goal_scored = 0;
  players_on_pitch[0] = players_on_pitch[1] = 11;
  tactics_values[0] = tactics_values[1] = 10000;
  clear_pending_foul();
  ball_holder = nullptr;
  previous_holder = nullptr;
  previous_passer = nullptr;
  interrupting_player = nullptr;
  for (auto& s : side_stats) s = SIDE_STATS{};
  // 255 stands for no captain until start_match looks him up after the line-ups.
  side_stats[0].captain = side_stats[1].captain = 255;
  // The members the match players keep across their turns.
  receiver = nullptr;
  pass_receiver = last_receiver = nullptr;
  pass_from_x = pass_from_y = pass_origin_x = pass_origin_y = pass_target_x = pass_target_y = -1;
  pass_ticks = 0;
  pass_value = 0;
  last_pass_kind = -1;
  first_touch = 0;
  ball_flag = 0;
  for (int side = 0; side < SIDES; ++side) {
    passing_move[side] = 0;
    take_on_count[side] = 0;
    possession_spell[side] = 0;
    had_ball[side] = 0;
    counter_attack[side] = 0;
    chase_lock[side] = -1;
    out_of_position[side] = 0;
    // Clearing the valid flags keeps skill values remembered from an earlier match out of this
    // one.
    for (ACTION_SKILL_MEMO& memo : action_skill_memo[side]) memo.valid = false;
  }
  move_counter = danger_counter = 0;
  free_kick_kind = 0;
  set_piece_source = -1;
  penalty_winner = nullptr;
  rebound = keeper_flag = restart_state = 0;
  injuries_inflicted = knocks_noted = 0;
  stoppage_foul_count = 0;
  std::memset(raised_events, 0, sizeof raised_events);
  possession = POSSESSION_STATS{};
  ball_direction = 180;
  last_touch_side = -1;
  ball_flight = 0;
  ball_height = 0;
}

void KV3_MATCH_ENGINE::crowd_supports(int32_t attendance, int32_t home, int32_t away, bool own_ground,
                                      uint8_t& home_support, uint8_t& away_support) {
  const int h = attendance > 0 ? int(int64_t(home) * 100 / attendance) : 0;
  const double away_value = std::clamp(away * 0.0001 + 5.0 - h / 3.0, 0.0, 10.0);
  const double home_value = std::max(own_ground ? 1.0 : 0.0, std::min(home * 0.0001 + 5.0 - (100 - h) / 3.0, 10.0));
  away_support = uint8_t(away_value);
  home_support = uint8_t(home_value);
}

void KV3_MATCH_ENGINE::compute_crowd_support() {
  const COMP_RECORD* comp = fixture->comp();
  const bool no_crowd = fixture->comp_id == -2 || (comp && std::strcmp(comp->name, "Reserve") == 0);
  CROWD c{0, 0, 0};
  attendance = 0;
  if (!no_crowd && stadium_manager) attendance = stadium_manager->compute_crowd(fixture, &c);
  // With no crowd worked out, a token 100 split 90 to 10 stands in, so the shares below have
  // something to divide by.
  if (attendance == 0) {
    attendance = 100;
    c = CROWD{100, 90, 10};
  }
  crowd[0] = c.crowd;
  crowd[1] = c.home;
  crowd[2] = c.away;
  if (fixture->comp_id == -2) {
    home_crowd_support = away_crowd_support = 0;
  } else {
    const bool own_ground = plays_at_own_stadium(fixture->home(), fixture) || plays_at_own_stadium(fixture->away(), fixture);
    crowd_supports(attendance, crowd[1], crowd[2], own_ground, home_crowd_support, away_crowd_support);
  }
  // Away from its own ground a side feels the crowd against it: twice the other side's
  // support, 1..10. A visitor's own support is 0 unless it fills most of the ground, so it
  // cannot tell a full top-division ground from a small one; the home crowd does.
  const uint8_t support[SIDES] = {home_crowd_support, away_crowd_support};
  const CLUB* clubs[SIDES] = {fixture->home(), fixture->away()};
  for (int side = 0; side < SIDES; ++side) {
    side_factor[side] = 110;
    // With home support 3 a visitor gets 6, and with 7 the doubled 14 is cut to 10. The lower
    // bound of 1 means a side away from its own ground feels something even where both supports
    // are 0.
    away_factor[side] =
        plays_at_own_stadium(clubs[side], fixture) ? 0 : uint8_t(std::clamp(2 * support[1 - side], 1, 10));
  }
}

uint8_t KV3_MATCH_ENGINE::start_match(FIXTURE* match, bool quick, MATCH_EVENT_HANDLER* handler, bool shown_live) {
  fixture = match;
  shootout_state = 0;
  incident_state = 0;
  const CLUB* home = fixture->home();
  const CLUB* away = fixture->away();
  // Reputations are copied at the start, and a missing club counts as 0.
  kickoff_reputation[0] = home ? home->reputation : 0;
  kickoff_reputation[1] = away ? away->reputation : 0;
  cohesion_share[0] = cohesion_share[1] = 0;

  // At most nine substitutes named and nine substitutions.
  int16_t rules = fixture->rules;
  // Two four-bit fields share the low byte, and each is cut without touching the other: 0xBC
  // becomes 0xB9 here and 0x99 on the next line.
  if ((rules & 0x0F) > 9) rules = int16_t((rules & ~0x0F) | 9);
  if (((rules >> 4) & 0x0F) > 9) rules = int16_t((rules & ~0xF0) | 0x90);

  // Weather, and whether it may abandon the match.
  weather = MATCH_WEATHER{0, 0, 15, 0};
  pitch_condition = PITCH_NORMAL;
  uint8_t verdict = 0;
  // The global weather object fills the engine's member of the same name; without it the defaults
  // above stand.
  if (::weather) {
    ::weather->decide_match_weather(&weather, fixture);
    pitch_condition = ::weather->get_pitch_condition(&weather, fixture);
    verdict = ::weather->should_postpone(fixture);
  }
  // The verdict's two bits land in bits 12 and 13, so a verdict of 2 or 3 is what sets 0x2000 and
  // allows an abandonment.
  rules = int16_t((rules & ~FIXTURE_RULE_CONDITIONS) | ((verdict & 0x03) << 12));
  abandon_minute = NEVER_ABANDONED;
  // get_random(n) gives 0 to n - 1, so the minute falls in 15..39 or 50..79.
  if (rules & 0x2000) abandon_minute = uint8_t(get_random(2) != 0 ? 15 + get_random(25) : 50 + get_random(30));
  // The conditions flags survive only together with an abandonment minute. These pitch conditions,
  // or a verdict without 0x2000, cancel both, even after a minute has been drawn.
  if (pitch_condition == 0 || pitch_condition == 2 || pitch_condition == 4 || !(rules & 0x2000)) {
    rules = int16_t(rules & ~FIXTURE_RULE_CONDITIONS);
    abandon_minute = NEVER_ABANDONED;
  }
  fixture->rules = rules;

  if (!angle_table_filled) fill_angle_table();
  // This has to come before the line-ups and the captain lookup, as it would wipe what they set.
  reset_match_state();

  quick_result = quick ? 1 : 0;
  const bool engine_on = match_engine_enabled != 0;
  if (!engine_on) quick_result = 1;
  live = shown_live ? 1 : 0;
  no_cards = fixture->comp_id == -2;
  counts_for_records = fixture->comp_id >= 0;
  competitive = fixture->comp() && !FRIENDLY::is_friendly(fixture->comp());

  kit[0] = choose_kit(home, away, true);
  kit[1] = choose_kit(away, home, false);

  OFFICIAL* official = nullptr;
  // Without a usable referee index the setup still runs, with a null official.
  if (officials_manager && fixture->comp_id != -2 && fixture->referee >= 0) official = official_at(fixture->referee);
  referee.setup(this, official);

  compute_crowd_support();

  // Line-ups.
  int available = 0;
  bool short_side = false;
  for (int side = 0; side < SIDES; ++side) {
    const int picked = match_managers[side].setup(this, uint8_t(side));
    available += match_managers[side].available;
    short_side = short_side || picked < FEWEST_TO_PLAY;
    // A short side is reported, with ** beside its name, but the start goes on.
    if (picked < PITCH_PLACES) {
      char detail[400];
      char date_text[64] = "";
      fixture->date().format_short_weekday_date_year(date_text, sizeof date_text, 0);
      const COMP_RECORD* comp = fixture->comp();
      const char* comp_name = fixture->comp_id == -2 ? "Simulated Stats"
                              : fixture->comp_id == -1 ? "Comp id -1"
                              : comp                   ? comp->name
                                                       : "";
      const char* home_name = home ? home->long_name : "";
      const char* away_name = away ? away->long_name : "";
      if (side == 0)
        std::snprintf(detail, sizeof detail, "Only %d home players ** %s v %s, %s on %s", picked, home_name, away_name,
                      comp_name, date_text);
      else
        std::snprintf(detail, sizeof detail, "Only %d away players %s v %s **, %s on %s", picked, home_name, away_name,
                      comp_name, date_text);
      report_failure(kSource, side == 0 ? 600 : 640, detail);
    }
  }
  // The count is the two sides' total. A live match is played by ticks however few there are.
  if (available < 5 && !live) quick_result = 1;
  // Ticks need a side on the pitch at each end; the quick result forfeits a short side.
  if (short_side && !live) quick_result = 1;

  for (int side = 0; side < SIDES; ++side) kickoff_formations[side] = formations[side];

  // A caller's handler is used but not owned. With the engine switched off and no handler given,
  // none is made.
  if (handler) {
    event_handler = handler;
    owns_event_handler = 0;
  } else if (engine_on) {
    event_handler = new MATCH_EVENT_HANDLER(live != 0);
    owns_event_handler = 1;
    event_handler->mode = 1;
  }

  team_cohesion[0] = compute_team_cohesion(0);
  team_cohesion[1] = compute_team_cohesion(1);
  assign_markers();

  // Needs the line-ups in place, since the captain is looked up among the match players.
  for (int side = 0; side < SIDES; ++side) side_stats[side].captain = captain_squad_number(uint8_t(side));

  if (!incidents) {
    incidents = new LLIST;
    incidents->init();
  }

  // Incidents are looked for only when a competitive match is played by ticks and the home side is
  // not a national team.
  if (!is_national_team(home)) {
    if (quick_result) return 1;
    if (competitive) incident_pass();
  }

  if (!quick_result) {
    // The toss gives one side the kick-off and notes the other for the next one.
    if (get_random(2) == 0) {
      possession_side = 1;
      next_kickoff_side = 0;
    } else {
      possession_side = 0;
      next_kickoff_side = 1;
    }
    restart_kind = RESTART_KICK_OFF;
    kickoff_announced = 0;
  }
  return 1;
}

// Looks at each player on the pitch who has a contract with his club and notes at most one
// incident for him. The tests run in order and the first to hit sets the code, which shuts out the
// later ones. Random draws sit inside the conditions, so reordering them changes the random
// sequence for everything that follows.
void KV3_MATCH_ENGINE::incident_pass() {
  const float league_average = 6.8f;
  for (int side = 0; side < SIDES; ++side) {
    const CLUB* club = match_managers[side].club;
    if (!club || is_national_team(club) || !nation_of(club)) continue;
    for (MATCH_PLAYER& p : players[side]) {
      if (!p.on_pitch() || !p.person || !p.player_data) continue;
      STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract_with_club(p.person, club) : nullptr;
      if (!contract) continue;
      const STAFF& s = *p.person;
      const PLAYER& d = *p.player_data;
      const uint8_t age_byte = uint8_t(s.age & 0xFF);
      const int reputation = d.current_reputation;
      uint8_t code = 0;
      // The influence draw is 6..12: an influence of 13 always passes it, and 6 or less never
      // does.
      if (get_random(7) + 6 < d.influence && reputation > 3750 && s.professionalism < 7 &&
          get_random(15) > s.professionalism && random_difference(club->reputation, reputation) < 0 &&
          (contract->grievances & 0x2F7A0B))
        code = 30;
      // An age shifted by position and stamina. A goalkeeper rated 20, aged 24 with stamina 12,
      // comes to 24 - 2 - 1 = 21; an attacker rated 20, aged 33 with stamina 5, comes to 33 + 1 +
      // 1 = 35.
      int mood = age_byte;
      if (d.goalkeeper == 20)
        mood -= 2;
      else if (d.defender == 20)
        mood -= 1;
      else if (d.attacker == 20 || d.attacking_midfielder == 20)
        mood += 1;
      if (d.goalkeeper == 20 || d.stamina < 16) {
        if (d.stamina >= 11)
          mood -= 1;
        else if (d.stamina <= 5 && d.goalkeeper != 20)
          mood += 1;
      } else {
        mood -= 2;
      }
      const float appearances = player_stat(p.player_data, 6, 1, 0.0f);
      const float average = player_stat(p.player_data, 6, 17, 6.5f);
      if (!code && mood < 23 && s.international_caps == 0 && reputation < 7000 && club->reputation > 3250 &&
          fixture->home_first_team == 0) {
        // Professionalism 12, pressure 10 and age 20 give 12: he needs more than 12 appearances
        // and then a 1 in 12 draw. The floor of 4 keeps the draw's range positive.
        int q = s.professionalism + s.pressure + age_byte - 30;
        if (q < 4) q = 4;
        if (mood < 18 && q > 25) q = d.stamina >= 10 ? 25 : 25 - d.stamina;
        if (q < appearances && get_random(q) == 0 && average < league_average) code = 5;
      }
      // The rating asked for rises with appearances: 3 give a limit of 6.1, and 10 or more give
      // the full 6.8.
      if (!code && mood > 32 && appearances > 2 &&
          average < league_average - 1.0f + std::min(appearances * 0.1f, 1.0f))
        code = 4;
      // A higher temperament makes the first draw rarer. The days needed since club_job_date vary
      // from over 50 to over 249, and a played_run of 6 always passes the last draw while 2 never
      // does.
      if (!code && get_random(s.temperament) == 0 && d.value_37 > 15 &&
          get_random(200) + 50 < current_date.days_between(s.club_job_date) && mood >= 24 &&
          get_random(4) + 2 < contract->played_run)
        code = 6;
      if (!code) continue;
      MATCH_INCIDENT incident{};
      incident.person = s.id;
      incident.club = club->id;
      incident.contract_flags = int32_t(contract->grievances);
      // Relies on start_match having set the captains before this pass.
      incident.captain = p.squad_no == side_stats[side].captain;
      incident.side = uint8_t(side);
      incident.resolved = 0;
      incident.target = -1;
      incident.code = code;
      incidents->append(&incident, sizeof incident);
    }
  }
}

// ---- step ----

void KV3_MATCH_ENGINE::time_runs_on() {
  // A stoppage jumps the clock by 0 to 9 ticks without any turns, and part of that goes to added
  // time: a jump of 9 adds 0 to 6.
  const int r = get_random(10);
  tick = int16_t(tick + r);
  added_time = int8_t(added_time + get_random(int(r * 0.8)));
}

// Called before the turns and again after a turn that moved the ball, so the next player acts on
// its present square. A side without a goalkeeper gets keeper_nearest false.
void KV3_MATCH_ENGINE::update_nearest() {
  for (int side = 0; side < SIDES; ++side) {
    const bool any = !is_in_own_penalty_area(side, ball_x, ball_y);
    nearest_player[side] = find_nearest_outfield_player(uint8_t(side), ball_x, ball_y, any);
  }
  for (int side = 0; side < SIDES; ++side) {
    MATCH_PLAYER* keeper = get_goalkeeper(uint8_t(side));
    keeper_nearest[side] = keeper && is_nearest_of_side(keeper, ball_x, ball_y);
  }
}

// All links are cleared in a first pass because the second may add a marker to a player whose own
// place in the order comes later; clearing him then would lose it.
void KV3_MATCH_ENGINE::choose_markers() {
  ++crowd_round;
  crowd_round_open = true;
  for (uint8_t i = 0; i < turn_count; ++i) {
    MATCH_PLAYER* p = turn_order[i];
    p->turn_index = i;
    p->marker_count = 0;
    for (auto*& m : p->markers) m = nullptr;
    p->marking = nullptr;
  }
  for (uint8_t i = 0; i < turn_count; ++i) {
    MATCH_PLAYER* p = turn_order[i];
    const int side = p->side;
    if (p->position_slot >= PITCH_PLACES) continue;
    const FORMATION& formation = formations[side];
    const uint8_t marking = formation.get_marking_type(p->position_slot);
    if (marking & MARKING_NONE) continue;
    // Only a man-to-man slot has an assigned man: the search reads the same type first.
    MATCH_PLAYER* target = (marking & MARKING_MAN_TO_MAN) ? p->find_assigned_man() : nullptr;
    if (!target) {
      const int16_t code = get_position_code(p);
      if (code == ROLE_GOALKEEPER || p == ball_holder) continue;
      if (formation.get_team_instructions() & TEAM_MEN_BEHIND_BALL) {
        target = search_pressing_target(p);
      } else {
        // Side 0 defends the low rows and side 1 the high ones. A side in possession looks for
        // nobody to press unless the ball is this near its own goal.
        const bool near_own_goal = side == 0 ? ball_y <= 2 : ball_y >= 9;
        if (possession_side == side && !near_own_goal) continue;
        // A sweeper or defender presses when he is not the one covering the goal.
        const bool back = (code & (ROLE_SWEEPER | ROLE_DEFENDER)) && !p->is_covering_goal();
        const bool midfield = (code & (ROLE_DEFENSIVE_MIDFIELDER | ROLE_MIDFIELDER)) && near_own_goal;
        if (back || midfield || is_in_own_penalty_area(side, ball_x, ball_y)) target = search_pressing_target(p);
      }
    }
    if (!target) continue;
    // Past MAX_MARKERS a player still marks his target but is not listed among the target's
    // markers.
    if (target->marker_count < MAX_MARKERS) target->markers[target->marker_count++] = p;
    p->marking = target;
  }
  crowd_round_open = false;
}

void KV3_MATCH_ENGINE::run_turns() {
  bool hurry = false;
  int walked = 0;
  // turn_count is read afresh each time round, since a turn can add another place at the end.
  for (int i = 0; i < turn_count; ++i, ++walked) {
    MATCH_PLAYER* p = turn_order[i];
    // A player marking someone while the other side has possession takes no turn of his own here.
    if (p->marking && p->side != possession_side) continue;
    const int8_t old_x = ball_x, old_y = ball_y;
    // Once hurry is set, the remaining turns depend on energy: a draw of 7 lets a player act 7
    // times in 10.
    if (!hurry || get_random(10) < p->skill_draws[DRAW_ENERGY]) p->take_turn();
    if (p->action == 17 || p->action == 18) {
      const float skill = p->match_attributes[p->action == 17 ? ATTR_PACE : ATTR_ACCELERATION];
      // The chance climbs steeply with skill: 20 gives 1 in 10, but 10 only 1 in 1010.
      if (get_random(int(2010 - 100 * skill)) == 0) hurry = true;
    }
    // A dead ball or a golden goal ends the turns for this tick, and waiting team changes are
    // applied now.
    if (restart_kind != RESTART_NONE || golden_goal_scored) {
      time_runs_on();
      if (changes_pending) apply_team_changes();
      return;
    }
    // Counts players' turns, not ticks. The challenge is resolved only if the ball is at height 4
    // with no receiver when the count reaches zero.
    if (delayed_challenge_countdown > 0) {
      --delayed_challenge_countdown;
      if (delayed_challenge_countdown == 0 && ball_height == 4 && !receiver)
        resolve_challenge(delayed_challenge_x, delayed_challenge_y);
    } else if (pass_receiver && !receiver && !ball_holder && pass_receiver->on_pitch() && pass_receiver->grid_x == ball_x &&
               pass_receiver->grid_y == ball_y) {
      // A pass played to a team-mate's feet arrives: he brings it under control.
      pass_receiver->receive_pass(pass_value, pass_origin_x, pass_origin_y);
    } else if (receiver) {
      if (receiver->grid_x == ball_x && receiver->grid_y == ball_y) {
        receiver->receive_pass(pass_value, pass_origin_x, pass_origin_y);
      } else if (receiver->busy_ticks < 2) {
        // The countdown is 1 only for the length of this call. The receiver is tested again
        // afterwards because the call may have changed him or his square.
        delayed_challenge_countdown = 1;
        receiver->support_attack(true);
        delayed_challenge_countdown = 0;
        if (receiver && receiver->grid_x == ball_x && receiver->grid_y == ball_y)
          receiver->receive_pass(pass_value, pass_origin_x, pass_origin_y);
      }
    }
    // Checked a second time because a challenge or a received pass above can itself stop play.
    if (restart_kind != RESTART_NONE || golden_goal_scored) {
      time_runs_on();
      return;
    }
    if (interrupting_player) return;
    // These two actions earn another turn at the end of the order. Only the first 22 places can do
    // so, which together with MAX_TURNS bounds the loop.
    if ((p->action == 260 || p->action == 118) && walked < 22 && turn_count < MAX_TURNS)
      turn_order[turn_count++] = p;
    update_offside_lines();
    if (ball_x != old_x || ball_y != old_y) update_nearest();
  }
}

// Plays one tick and answers 0 to go on, or the step code that ends the call. n goes down only
// once the restart and advantage work is done, so a return before that uses up none of the
// caller's count.
uint8_t KV3_MATCH_ENGINE::play_tick(int8_t& n) {
  // A slot set from outside the engine between ticks; else the roster and the lines stand.
  if (roster_stale || slots_changed()) roster_changed();
  // The kick-off is announced in a call of its own; the flag lets the next call go on to play.
  if (!kickoff_announced && restart_kind == RESTART_KICK_OFF && !golden_goal_scored) {
    raise(tick <= 1 ? 8495 : 8052, -1, possession_side);
    kickoff_announced = 1;
    return 0;
  }
  if (restart_kind != RESTART_NONE && incident_state == 0 && !golden_goal_scored) {
    // Up to 20 random picks look for a player on the pitch. One who is off it can end the search
    // by losing his temper.
    for (int draw = 0; draw < 20; ++draw) {
      MATCH_PLAYER& p = players[get_random(2)][get_random(SQUAD_PLACES)];
      if (p.on_pitch()) {
        stoppage_incident(&p);
        break;
      }
      if (p.loses_temper(1, nullptr)) break;
    }
    if (incident_state != 0) return 0;
  }
  if (incident_state == 2) incident_state = 0;

  // Advantage.
  if (get_fouled_side() >= 0) {
    const int8_t fouled_side = get_fouled_side();
    // In open play the foul is called back with a chance of 1 in 7 per tick. With the ball dead,
    // it is forgotten if the fouled side holds the ball further forward than the foul; otherwise
    // the chance is 1 in 5.
    if (restart_kind == RESTART_NONE) {
      if (get_random(7) == 0) {
        raise(8431, -1, fouled_side);
        if (award_free_kick()) return 0;
      }
    } else if (ball_holder && ball_holder->side == fouled_side &&
               (pending_foul.offender->side == 1 ? ball_y > pending_foul.y : ball_y < pending_foul.y)) {
      clear_pending_foul();
    } else if (get_random(5) == 0 && award_free_kick()) {
      return 0;
    }
  }

  const bool dead_at_start = restart_kind != RESTART_NONE;
  if (dead_at_start && !golden_goal_scored) {
    computer_tactics();
    if (!ball_holder || !ball_holder->on_pitch()) place_ball_for_restart();
  }

  --n;
  // A minute of 15 stops play on the first tick beyond 15 * TICKS_PER_MINUTE. The goals of -3 mark
  // the abandonment, and as a byte in the fixture that reads 253.
  if (abandon_minute != NEVER_ABANDONED && tick > abandon_minute * TICKS_PER_MINUTE) {
    side_stats[0].goals = side_stats[1].goals = -3;
    fixture->home_goals = uint8_t(-3);
    restart_kind = RESTART_NONE;
    raise(8571, -1, -1);
    return STEP_ABANDONED;
  }
  if (live) update_period_statistics(SECOND_HALF_END);
  // The clock moves before the period test, so the test sees the tick now being played.
  ++tick;
  const uint8_t period = period_completed();
  if (period == 1 || period == 2 || period == 3) return STEP_PERIOD_BREAK;
  if (period == 4) {
    end_of_play_work();
    // With a shoot-out due this counts as a break, and the next step call takes the kicks.
    if (shootout_state != 0) return STEP_PERIOD_BREAK;
    return STEP_OVER;
  }
  if (period != 0) fatal_failure(kSource, 1569, "period_completed");

  for (auto& side : players)
    for (MATCH_PLAYER& p : side)
      if (p.on_pitch()) p.minute_update();

  if (restart_kind == RESTART_NONE) {
    move_loose_ball();
    if (restart_kind != RESTART_NONE) {
      time_runs_on();
      return 0;
    }
  }

  // If the ball changed hands since the last tick's turns, the memory of who held and passed it no
  // longer applies.
  if (ball_holder != previous_holder) {
    previous_holder = nullptr;
    previous_passer = nullptr;
  }
  record_possession(possession_side, live != 0);
  for (auto& side : players)
    for (MATCH_PLAYER& p : side)
      if (p.on_pitch()) p.update_rating();
  update_offside_lines();
  find_extreme_players();
  // The order must exist before choose_markers and run_turns, which both walk it.
  build_turn_order();
  interrupting_player = nullptr;
  update_nearest();
  chase_lock[0] = chase_lock[1] = -1;
  for (int side = 0; side < SIDES; ++side)
    if (formations[side].get_team_instructions() & TEAM_COUNTER_ATTACK) check_counter_attack(uint8_t(side));
  choose_markers();
  run_turns();
  // Kept for the comparison at the start of the next tick.
  previous_holder = ball_holder;
  return 0;
}

// Adds this match to the aggregate, so it must run once per match. Where there was extra time its
// score replaces the ninety-minute one: an aggregate of 2 with 1 goal, 2 after extra time, becomes
// 4. With a shoot-out due the closing work is left to step.
void KV3_MATCH_ENGINE::end_of_play_work() {
  choose_man_of_the_match();
  if (fixture->home_aggregate != FIXTURE_NO_RESULT) {
    const bool extra = fixture->home_goals_aet != FIXTURE_NO_RESULT;
    fixture->home_aggregate = uint8_t(fixture->home_aggregate + (extra ? fixture->home_goals_aet : fixture->home_goals));
    fixture->away_aggregate = uint8_t(fixture->away_aggregate + (extra ? fixture->away_goals_aet : fixture->away_goals));
  }
  if (fixture->comp_id != -2) record_formation_results();
  if (shootout_state != 0) {
    // The clock goes back to a multiple of 30: 5427 becomes 5400.
    tick = int16_t(tick - tick % 30);
    raise(shootout_state <= 3 ? 8195 : 8194, -1, -1);
    return;
  }
  after_match();
  end_team_sheets();
  mark_referee();
}

// Goes from sheet slot to person to match player, and gives 255 if any link is missing, for
// example when the named captain is not in this match.
uint8_t KV3_MATCH_ENGINE::captain_squad_number(uint8_t side) {
  MATCH_MANAGER& manager = match_managers[side];
  if (!tactics_manager || !manager.club) return 255;
  // The sheet a human manager plays with, else the club's own.
  const int seat_flag = is_human_managed_club(manager.club, 0, 1, nullptr, nullptr) ? 1 : 0;
  const uint8_t slot = tactics_manager->find_captain_slot(manager.club, seat_flag, 1);
  if (slot >= SQUAD_PLACES) return 255;
  const MATCH_PLAYER* captain = manager.find_match_player(tactics_manager->get_team_sheet_player(manager.club, slot, seat_flag));
  return captain ? captain->squad_no : 255;
}

void KV3_MATCH_ENGINE::record_formation_results() {
  if (tactics_manager) tactics_manager->record_formation_result(fixture);
}

// Clears the sheet used by a human manager's first team once the match is over. Sides not marked
// as first team, and managers who control the reserve team, keep theirs.
void KV3_MATCH_ENGINE::end_team_sheets() {
  if (!tactics_manager) return;
  for (int side = 0; side < SIDES; ++side) {
    const int8_t first_team = side == 0 ? fixture->home_first_team : fixture->away_first_team;
    const CLUB* club = match_managers[side].club;
    if (!first_team || !club) continue;
    STAFF* manager = nullptr;
    if (!is_human_managed_club(club, 1, 1, &manager, nullptr)) continue;
    const HUMAN_MANAGER_RECORD* seat = human_manager ? human_manager->record(manager) : nullptr;
    if (seat && seat->controls_reserve_team()) continue;
    tactics_manager->clear_team_sheet(club, 1);
  }
}

uint8_t KV3_MATCH_ENGINE::step(int8_t count) {
  // A quick result plays the whole match in one call, whatever the count.
  if (quick_result) {
    simulate_quick_result();
    choose_man_of_the_match();
    after_match();
    end_team_sheets();
    mark_referee();
    return STEP_OVER;
  }
  // The count runs down as an unsigned byte: -1 asks for at most 255 ticks.
  uint8_t left = uint8_t(count);
  for (;;) {
    if (left == 0) return STEP_PLAYED;
    if (incident_state == 1) {
      stoppage_incident(nullptr);
      --left;
      continue;
    }
    if (shootout_state >= 1 && shootout_state <= 6) {
      // States 1 to 3 are one style of shoot-out and 4 to 6 the other; each shootout_step uses one
      // of the count.
      const int style = shootout_state <= 3 ? 0 : 1;
      shootout_step(style);
      // State 0 means it is decided, so the closing work that end_of_play_work put off is done
      // here.
      if (shootout_state == 0) {
        after_match();
        end_team_sheets();
        if (style == 0) update_period_statistics(period_end);
        mark_referee();
        return STEP_OVER;
      }
      --left;
      continue;
    }
    // The casts keep the bits: 200 goes in as -56, comes back as -57 and reads as 199.
    int8_t n = int8_t(left);
    const uint8_t result = play_tick(n);
    left = uint8_t(n);
    if (result) return result;
  }
}
