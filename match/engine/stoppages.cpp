// What the computer does whenever play stops: it reads each side's playing style, changes
// a computer-run side's instructions and comments on them, wastes time when protecting a
// result, substitutes on its timetable and raises the crowd's and the managers' lines.
#include <cstring>

#include "database/club.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "match/engine/match_engine.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/new_game_people.h"
#include "platform/textutil.h"

namespace {
// Team-instruction bits the tactics set, by group.
constexpr uint32_t DEFENSIVE = 0x8000, ATTACKING = 0x10000, BALANCED = 0x20000;
// On each path of styles 1 to 5, apply_playing_style sets exactly one passing bit, and either
// PRESS or BEHIND_BALL; BEHIND_BALL belongs to style 4 alone.
constexpr uint32_t PASS_SHORT = 0x800, PASS_LONG = 0x1000;
constexpr uint32_t PRESS = 0x2000, BEHIND_BALL = 0x4000;
constexpr uint64_t PLAYER_STEADY = 0x400000;

// The one manager the crowd sings about when his side is not winning at home (the match
// world gives him to one of its clubs).
constexpr const char* kSungManager = "Kenfal Ashwood";

// The seven well-known clubs whose name draws a line from the crowd, with their events.
struct SUNG_CLUB {
  // Held as a pointer so the club's index is read when a line is being chosen, not when this table
  // is built; crowd_commentary skips an entry whose index is negative.
  const int32_t* club;
  int16_t event;
};
const SUNG_CLUB kSungClubs[] = {
    {&idx::MANCHESTER_UNITED, 8487}, {&idx::LIVERPOOL, 8488}, {&idx::ARSENAL, 8547},      {&idx::CHELSEA, 8550},
    {&idx::NEWCASTLE_UNITED, 8491},  {&idx::TOTTENHAM_HOTSPUR, 8492}, {&idx::ASTON_VILLA, 8493},
};

constexpr int8_t REGION_CENTRAL_AMERICA = 4, REGION_SOUTH_AMERICA = 12, REGION_SOUTHERN_EUROPE = 13,
                 REGION_UK_IRELAND = 14;
constexpr int8_t NAME_GROUP_ENGLISH = 8;
}  // namespace

// A side with no human seat, or whose human is on holiday, is run by the computer. A human's
// reserve side is too, unless he has taken control of the reserve team; the national team test
// keeps that last rule from applying to a country's side.
bool KV3_MATCH_ENGINE::is_computer_run(uint8_t side) const {
  const MATCH_MANAGER& m = match_managers[side];
  const HUMAN_MANAGER_RECORD* seat = human_manager_of(m.manager);
  if (!seat || seat->on_holiday) return true;
  return m.reserve_side && m.club && !is_national_team(m.club) && !seat->controls_reserve_team();
}

void KV3_MATCH_ENGINE::computer_tactics() {
  // 1. The last phase of play is over.
  ball_height = 0;
  // Receivers, nearest players and the pending foul all refer to the phase that has just ended, so
  // they are dropped before the early return below; even a match ended by a golden goal leaves
  // none of them behind.
  ball_flight = 0;
  receiver = nullptr;
  pass_receiver = nullptr;
  previous_passer = nullptr;
  nearest_player[0] = nearest_player[1] = nullptr;
  delayed_challenge_countdown = 0;
  clear_pending_foul();
  if (golden_goal_scored) return;

  // 2. Who may comment.
  bool may_comment[SIDES];
  for (int s = 0; s < SIDES; ++s) {
    // tactics_values holds the tick of a side's last style comment. A kick-off lifts the silence
    // and resets attack_need; at other restarts more than 165 ticks must have passed.
    if (restart_kind == RESTART_KICK_OFF) {
      may_comment[s] = true;
      attack_need[s] = -1000.0f;
    } else {
      may_comment[s] = tick - tactics_values[s] > 165;
    }
  }

  // 3. The playing styles.
  bool changed[SIDES] = {false, false};
  if (restart_kind != RESTART_PENALTY)
    for (int s = 0; s < SIDES; ++s) {
      // A penalty skips this block, so both sides keep their styles through it. At tick 0 or 1 the
      // style counts as changed even when it is the same, which makes step 6 give a computer-run
      // side its opening instructions.
      const uint8_t style = uint8_t(match_managers[s].assess_match_situation());
      changed[s] = style != playing_style[s] || tick == 0 || tick == 1;
      // The old style must be saved before it is overwritten, because apply_playing_style picks
      // its comment from the step between the two.
      previous_style[s] = playing_style[s];
      playing_style[s] = style;
    }

  // 4. A side protecting its result takes its time over the restart.
  if (possession_side == 0 || possession_side == 1) {
    // Styles 3 and 4 use up time. With r = 6 the clock moves on 6 ticks, added time grows by
    // get_random(3), and if the opponents play style 1 their agitation is scaled by 1 + 6/9, about
    // 1.67.
    const int s = possession_side;
    if (playing_style[s] == 3 || playing_style[s] == 4) {
      const int r = get_random(10);
      tick = int16_t(tick + r);
      added_time = int8_t(added_time + get_random(r / 2));
      const int other = 1 - s;
      if (playing_style[other] == 1)
        for (MATCH_PLAYER& p : players[other])
          if (p.person) p.scale_agitation(1.0f + float(r) / 9.0f);
    }
  }

  // 5. Substitutions on the computer's timetable.
  for (int s = 0; s < SIDES; ++s) {
    if (!is_computer_run(uint8_t(s))) continue;
    MATCH_MANAGER& m = match_managers[s];
    // The due minute is drawn afresh at each stoppage, so a change grows likelier as the match
    // goes on: in minute 30 a draw below 20 passes, in minute 50 one below 40. The 55 ticks since
    // the last attempt keep changes apart.
    const int due = get_random(50) + 10;
    if (tick / TICKS_PER_MINUTE > due && tick > m.last_substitution_tick + 55) {
      m.make_substitutions(false);
      // The tick is recorded whether or not a change was made. Cohesion and marking are worked out
      // from the line-up, so they follow the substitutions.
      m.last_substitution_tick = tick;
      team_cohesion[s] = compute_team_cohesion(uint8_t(s));
      assign_markers();
    }
  }

  // 6. A computer-run side whose style changed sets its instructions.
  for (int s = 0; s < SIDES; ++s)
    if (changed[s] && is_computer_run(uint8_t(s))) apply_playing_style(uint8_t(s), may_comment[s]);

  // 7. The crowd and the managers.
  if (live && restart_kind != RESTART_CORNER && restart_kind != RESTART_PENALTY) {
    // A direct free kick within 5 cells of column 4 on the far row (the last row for side 0, row 0
    // for side 1) keeps the crowd quiet, as corners and penalties do.
    bool near_goal = false;
    if (restart_kind == RESTART_DIRECT_FREE_KICK && (possession_side == 0 || possession_side == 1))
      near_goal = cell_distance(ball_x, ball_y, 4, possession_side == 0 ? GRID_ROWS - 1 : 0) <= 5.0f;
    if (!near_goal) crowd_commentary();
  }
  // 8. The restart itself is taken by the tick's restart placement.
}

void KV3_MATCH_ENGINE::apply_playing_style(uint8_t s, bool may_comment) {
  MATCH_MANAGER& m = match_managers[s];
  FORMATION& f = formations[s];
  const NON_PLAYER* np = m.manager_np;
  // Without a manager record both ratings are 0, but the branches below test np first and use
  // fixed choices instead. P raises several thresholds by 3 when pre_match_value is at least 1. F
  // is false for the two formations named here, which bars them from the ATTACKING bit.
  const int A = np ? np->attacking : 0, B = np ? np->directness : 0;
  const int P = pre_match_value[s] >= 1 ? 3 : 0;
  const bool F = std::strcmp(f.name, "3-4-3") != 0 && std::strcmp(f.name, "3-5-2 Attacking") != 0;
  const float need = attack_need[s];
  const bool opening = tick == 0 || tick == 1;
  const uint8_t before = previous_style[s];
  auto set = [&f](uint32_t bit) { f.set_team_instruction(bit); };
  int16_t event = 0;
  bool steady = true;
  switch (playing_style[s]) {
    case 1:
      set(!F || (np && need < 2.5f && A < 7) ? BALANCED : ATTACKING);
      set(PASS_SHORT);
      set(PRESS);
      if (may_comment) event = opening ? 8503 : 8505;
      steady = false;
      break;
    // With P = 3 a manager needs A of 19 or more to attack. From 6 to 18 he plays balanced; at 5
    // or less he defends, unless pre_match_value is 0 or need is above 1. When he defends, B of 7
    // or more gives short passing.
    case 2:
      if (!np) {
        set(BALANCED);
        set(PASS_SHORT);
      } else if (A > 15 + P && F) {
        set(ATTACKING);
        set(PASS_SHORT);
      } else if (A > 5 || pre_match_value[s] == 0 || need > 1.0f) {
        set(BALANCED);
        set(PASS_SHORT);
      } else {
        set(DEFENSIVE);
        set(B >= 4 + P ? PASS_SHORT : PASS_LONG);
      }
      set(PRESS);
      // Coming out of style 3, 4 or 5 is announced even inside the silent period; stepping down
      // from style 1 has to wait for may_comment.
      if (!opening) {
        if (before == 3 || before == 4 || before == 5)
          event = 8504;
        else if (before == 1 && may_comment)
          event = 8506;
      }
      break;
    case 3:
    case 4:
      if (playing_style[s] == 3) {
        if (!np) {
          set(DEFENSIVE);
          set(PASS_LONG);
        } else {
          set(A < 17 ? DEFENSIVE : BALANCED);
          set(B < 10 + P ? PASS_LONG : PASS_SHORT);
        }
        set(PRESS);
      } else {
        set(!np || A < 19 ? DEFENSIVE : BALANCED);
        set(PASS_SHORT);
        set(BEHIND_BALL);
      }
      if (opening) {
        event = playing_style[s] == 3 ? 8502 : 8501;
      } else if ((before == 1 || before == 2) && may_comment) {
        int own = 0, theirs = 0;
        uint8_t away_lead = 0, aggregate = 0, first_leg = 0;
        // Only the returned state matters here; the goals and flags are filled in because the call
        // demands them.
        event = get_score_state(s, own, theirs, away_lead, aggregate, first_leg, false) >= 1 ? 8507 : 8509;
      }
      break;
    case 5:
      if (!np) {
        set(BALANCED);
        set(PASS_LONG);
      } else {
        set(A >= 17 && F ? ATTACKING : A < 13 ? DEFENSIVE : BALANCED);
        set(B < 10 + P ? PASS_LONG : PASS_SHORT);
      }
      set(PRESS);
      if (may_comment) event = 8508;
      break;
    // An unknown style leaves the formation untouched and raises nothing.
    default:
      return;
  }
  if (event) {
    raise(event, -1, int8_t(s));
    // Events 8505 to 8509 start the 165-tick silence; 8501 to 8504 do not.
    if (event >= 8505 && event <= 8509) tactics_values[s] = tick;
  }
  if (playing_style[s] == 1) flag_attacking_players(s);
  if (steady)
    for (const MATCH_PLAYER& p : players[s])
      if (p.position_slot >= 0 && p.position_slot < PITCH_PLACES) f.set_player_instruction(p.position_slot, PLAYER_STEADY);
}

void KV3_MATCH_ENGINE::crowd_commentary() {
  int H = 0, W = 0;
  uint8_t L = 0, aggregate = 0, first_leg = 0;
  get_score_state(0, H, W, L, aggregate, first_leg, false);
  const CLUB* home = match_managers[0].club;
  const CLUB* away = match_managers[1].club;
  if (H < W || (H == W && !L)) {
    const int r = get_random(10);
    if (r == 0 && match_managers[0].manager && person_name_is(match_managers[0].manager, kSungManager)) {
      raise(8490, -1, 1);
      return;
    }
  }
  bool home_examined = false;
  // c1 passes over the home side and c2 then passes over the away side; when both are passed over
  // nobody sings. At 2-0 the first part of c1 holds, so the home side is examined only if
  // get_random(7) gives 0.
  const bool c1_first = get_random(W - H + 1) == 0 || H > W || (H == W && L);
  const bool c1 = c1_first && get_random(H - W + 5) != 0;
  if (c1) {
    const bool c2_first = get_random(H - W + 1) == 0 || H < W || (H == W && !L);
    const bool c2 = c2_first && get_random(W - H + 5) != 0;
    if (c2) return;
  } else {
    home_examined = true;
  }
  // x is the side being examined, and the shortage of money is sung about it; the club and region
  // lines below are about y and are raised for y's side.
  const uint8_t x_side = home_examined ? 0 : 1;
  const CLUB* x = home_examined ? home : away;
  const CLUB* y = home_examined ? away : home;
  const uint8_t y_side = uint8_t(1 - x_side);
  if (!x || !y) return;
  const NATION* x_nation = nation_of(x);
  if (manager_manager && manager_manager->is_board_short_of_money(x) && x_nation &&
      x_nation->name_group == NAME_GROUP_ENGLISH) {
    raise(8489, -1, int8_t(x_side));
    return;
  }
  for (const SUNG_CLUB& sung : kSungClubs) {
    // The draw comes before the comparison, so a listed club gets its line only on a 0 and
    // otherwise falls through to the region lines.
    if (get_random(2) != 0) continue;
    if (*sung.club >= 0 && y->id == *sung.club) {
      raise(sung.event, -1, int8_t(y_side));
      return;
    }
  }
  const NATION* y_nation = nation_of(y);
  // A club without a nation gets region 0, which matches none of the branches, so nothing is
  // raised.
  const int8_t region = y_nation ? y_nation->region : 0;
  if (region == REGION_CENTRAL_AMERICA || region == REGION_SOUTH_AMERICA) {
    raise(get_random(2) == 0 ? 8555 : 8554, -1, int8_t(y_side));
  } else if (region == REGION_SOUTHERN_EUROPE) {
    raise(get_random(2) == 0 ? 8551 : 8554, -1, int8_t(y_side));
  } else if (region == REGION_UK_IRELAND) {
    raise(8472, -1, int8_t(y_side));
  }
}
