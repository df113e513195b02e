// A match player's set-up from the world database and the small per-player services the
// engine and the other actions call: the ball, the grid, facing, the per-tick rating,
// the skill draws and recovery, and the condition handed back at a period's end.
#include "match/player/match_player.h"

#include <algorithm>
#include <cmath>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/stadium.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/injury_manager.h"
#include "match/player/player_math.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/training_manager.h"

namespace {

constexpr const char* kSource = "match_pl";

// Looks in the list of `of`, so the relation has a direction and swapping the arguments can change
// the answer. A missing club on either side is no rival.
bool is_rival_of(const CLUB* club, const CLUB* of) {
  if (!club || !of) return false;
  FOR_EACH_LINK(of->rivals, i) {
    const LINK r = of->rivals[i];
    if (r >= 0 && club_at(r) == club) return true;
  }
  return false;
}

// Landmark goals are told for a club whose nation's leagues are played, not in Japan
// before its league's records begin.
bool league_tallies_kept(const CLUB* club) {
  // The nation must be active in the background or selected, and the club's division must have a
  // live competition object.
  const NATION* nation = nation_of(club);
  if (!nation || !(nation->activity & (NATION_BACKGROUND | NATION_SELECTED))) return false;
  if (!comp_object(club->division)) return false;
  return !(nation->id == idx::JAPAN && current_date.year < 2002);
}

// The squad-status nibble of a contract (high four bits of the status byte).
int squad_status(const STAFF_CONTRACT* c) { return c ? (c->status >> 4) & 0xF : 0; }

}  // namespace

// The pointer must lie inside the staff table before its distance from the start is used as a seat
// index.
bool is_human_manager_record(const STAFF* person) {
  return person && person >= db_staff && person < db_staff + db_staff_count && is_seat_index(int32_t(person - db_staff));
}

// Fills a player's place for a new match. `person` must be set, since his temperament and names
// are read without a test, while player_data, club, opponent and fixture may be missing and have
// defaults. The steps depend on each other: the side's feelings need the club, and composure needs
// the finished occasion.
void KV3_MATCH_ENGINE::setup(MATCH_PLAYER& p, STAFF* person, uint8_t side, uint8_t squad_no, int8_t slot) {
  // 1-2: the links; a non-player named in the line-up plays on a PLAYER record drawn at random.
  p.engine = this;
  // The place may hold another player's results from an earlier set-up, so its memo is dropped.
  if (side < SIDES) {
    const std::ptrdiff_t place = &p - players[side];
    if (place >= 0 && place < SQUAD_PLACES) action_skill_memo[side][place].valid = false;
  }
  p.person = person;
  p.squad_no = squad_no;
  p.named_position = uint8_t(slot);
  p.player_data = player_data_of(person);
  // With an empty player table the record stays null, which is why `d` is tested throughout.
  if (!p.player_data && db_player_count > 0) p.player_data = player_at(get_random(db_player_count));
  const PLAYER* d = p.player_data;
  const bool human_record = is_human_manager_record(person);

  // 3-5
  p.form = int8_t(human_record || !d ? 10 : d->morale);
  if (d) {
    p.reputation_values[0] = d->current_reputation;
    p.reputation_values[1] = d->home_reputation;
    p.reputation_values[2] = d->world_reputation;
  }
  CLUB* club = fixture ? (side == 0 ? fixture->home() : fixture->away()) : nullptr;
  CLUB* opponent = fixture ? (side == 0 ? fixture->away() : fixture->home()) : nullptr;
  p.club = club;

  // 6
  const float fitness = injury_manager ? float(injury_manager->get_fitness(person, 0)) : 10000.0f;
  p.condition = p.condition_after = fitness;
  if (training_manager) training_manager->update_player_training(person);
  p.recovery_bonus = 0;

  // 7-9
  if (injury_manager && injury_manager->get_injury_state(person) == 2) {
    p.position_slot = SLOT_UNAVAILABLE;
  } else if (slot >= 0 && slot < PITCH_PLACES) {
    p.position_slot = slot;
  } else {
    p.position_slot = SLOT_BENCH;
    p.match_rating = 6400;
  }
  roster_changed();
  // -1 means that it has not happened. end_of_period_condition relies on this to tell who played
  // and for how long.
  p.minute_on = p.minute_off = p.minute_sent_off = p.minute_injured = -1;
  // The same value that update_rating uses as the floor of his agitation: temperament 10 starts
  // him at 30, 20 at 10.
  p.agitation = float((25 - person->temperament) * 2);

  // 10-11: feelings about the opponent and his own club.
  p.feeling_for_opponent = 0;
  // Runs from -30 (a disliked club that is also a rival) to 10. compute_match_attributes turns a
  // negative value into motivation for a driven player.
  if (is_club_favoured_staff(person, opponent))
    p.feeling_for_opponent = int16_t(p.feeling_for_opponent + 10);
  else if (is_club_disliked_staff(person, opponent))
    p.feeling_for_opponent = int16_t(p.feeling_for_opponent - 20);
  const bool rival_of_opponent = is_rival_of(club, opponent);
  if (rival_of_opponent) p.feeling_for_opponent = int16_t(p.feeling_for_opponent - 10);
  // 10 is the neutral start: a favoured club makes it 40, a disliked one 0, and a rival as
  // opponent adds 5.
  p.feeling_for_club = 10;
  if (is_club_favoured_staff(person, club))
    p.feeling_for_club = int16_t(p.feeling_for_club + 30);
  else if (is_club_disliked_staff(person, club))
    p.feeling_for_club = int16_t(p.feeling_for_club - 10);
  if (rival_of_opponent) p.feeling_for_club = int16_t(p.feeling_for_club + 5);

  // 12-13
  p.injured_off = p.injury_pending = 0;
  p.shot_placement = 0;
  // Far below any real tally, so one that is not filled in below cannot pass for a goal count.
  for (int16_t& t : p.goal_tallies) t = -1000;
  p.debut = 0;
  const bool side_flag = fixture && (side == 0 ? fixture->home_first_team : fixture->away_first_team) != 0;
  const bool national = is_national_team(club);
  const bool second_national = club && is_second_national_team(club);
  if (counts_for_records && side_flag && !human_record && fixture && fixture->kind != 1) {
    // Deliberately empty: a second national team keeps neither debut nor tallies, and the test
    // must stand before the one for national teams.
    if (second_national) {
    } else if (national) {
      p.debut = person->international_caps == 0;
      p.goal_tallies[1] = person->international_goals;
    } else if (league_tallies_kept(club)) {
      // The league tallies need a domestic division; the debut and the goals for the club are kept
      // in other competitions too.
      if (is_domestic_division(fixture->comp_id)) {
        p.goal_tallies[2] = player_stats && d ? trunc_i16(player_stats->club_league_total(d, 2)) : int16_t(0);
        p.goal_tallies[3] = saturate_i16(player_career_goals(person, nullptr));
      }
      p.debut = player_club_appearances(person, club) == 0;
      p.goal_tallies[0] = saturate_i16(player_career_goals(person, club));
      if (player_stats && d && get_club_key_nation_index(club_of(person)) >= 0 &&
          player_stats->get_stat(d, 6, 1, 0) >= 3)
        p.goal_tallies[4] = trunc_i16(player_stats->get_stat(d, 6, 2, 0));
    }
  } else if (national && !second_national && fixture && fixture->home_first_team) {
    // Reached when the match does not count for the records or fails another test above: a full
    // national side still gets its debut and goals.
    p.debut = person->international_caps == 0;
    p.goal_tallies[1] = person->international_goals;
  }

  // 14-16
  if (d) {
    // Equal feet count as right-footed. Left 8 and right 18 give foot 1 and a penalty of 12.
    if (d->left_foot > d->right_foot) {
      p.stronger_foot = 0;
      p.weak_foot_penalty = uint8_t(20 - d->right_foot);
    } else {
      p.stronger_foot = 1;
      p.weak_foot_penalty = uint8_t(20 - d->left_foot);
    }
  }
  p.name_ids[0] = person->first_name;
  p.name_ids[1] = person->second_name;
  p.name_ids[2] = person->common_name;
  p.side = side;
  const int consistency = d ? d->value_33 : 10;
  // Drawn once and kept for the whole match, so recomputing the attributes later judges the off
  // day on the same luck.
  p.off_day_draw = int8_t(get_random(20));
  // Consistency narrows the range. At 10 a full goalkeeper draws below 30 and other players below
  // 40; at 20 both draw below 20.
  p.off_day_severity = int8_t(d && d->goalkeeper == 20 ? get_random(40 - consistency) : get_random((30 - consistency) * 2));

  // 17: the occasion.
  float weight = 1.0f;
  int occasion = 0;
  if (is_simulated_stats_match() || human_record) {
    occasion = 0;
  } else {
    float h = 1.0f;
    if (national) {
      h = 5.0f;
    } else if (STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract_with_club(person, club) : nullptr) {
      const int nibble = squad_status(c);
      // A small weight makes an occasion of either kind less likely to be large. Happiness then
      // scales it: at 100 it is half as much again.
      const float f = nibble == 1 ? 0.3f : nibble == 2 ? 0.5f : nibble == 3 ? 0.75f : 3.0f;
      h = f * (1.0f + 0.005f * float(c->happiness));
    }
    const COMP_RECORD* comp = fixture ? fixture->comp() : nullptr;
    const int importance = comp ? comp->reputation : 0;
    // Opponent and competition count equally: a reputation of 5000 makes 10, which with an
    // importance of 14 averages 12.
    float u = fixture && fixture->home_first_team
                  ? float((opponent ? opponent->reputation : 0) / 500 + importance) / 2.0f
                  : float(importance & 0xFF);
    // The arguments are the other way round from the earlier rival test: here the opponent must be
    // in the club's own list.
    if (is_rival_of(opponent, club)) u += 10;
    if (fixture && fixture->comp_id >= 0) {
      COMP* c = comp_object(fixture->comp_id);
      if (c && !c->is_team_still_in(club)) u -= 10;
    }
    u -= 10;
    // Steep around the neutral point: u = 0 gives 1, u = 10 about 11.4 and u = -10 about 0.016.
    weight = std::pow(1.0f + 0.05f * u, 6.0f);
    const STADIUM* ground = fixture ? fixture->stadium() : nullptr;
    // A missing or empty ground counts as 1500, which also keeps the division below from meeting
    // 0.
    const double capacity = ground && ground->capacity > 0 ? double(ground->capacity) : 1500.0;
    const int byte44 = d ? d->value_44 : 10;
    // Away from home value_44 takes the place of the fixed home figure. The two agree at 10, where
    // both give 2000 for each spectator.
    const double a = side == 1 || away_factor[side] != 0 ? double(attendance) * (byte44 + 10) * 100.0
                                                         : double(attendance) * 2000.0;
    const double pr = person->professionalism;
    // A full ground, professionalism 10, and h and weight at 1 give a range of 200000.
    // Professionalism goes in squared, so 20 makes it four times as wide.
    const int32_t v = get_random(trunc_int(a * pr * pr * h * weight / capacity));
    // Each step makes a draw of its own, so both the result and the number of random numbers used
    // depend on how far down the chain it goes.
    if (v > get_random(2000000))
      occasion = get_random(10);
    else if (v > get_random(1000000))
      occasion = get_random(5);
    else if (v < get_random(100000))
      occasion = get_random(-5);
    else if (v > get_random(10000))
      occasion = get_random(-10);
    else
      occasion = 0;
    // Tames the sixth power before it is used again: 11.4 becomes about 2.5, and the curve joins
    // almost without a step at 1.
    if (weight > 1.0f) weight = weight / 7.0f + 0.858f;
  }
  // 18-20; a human manager's own record plays without an occasion.
  if (!human_record) {
    if (d) {
      occasion += get_random(nearest_int(float(d->value_44 - 10) * weight));
      // Ability steadies him: at 200 the occasion is halved, at 120 it keeps 0.7. The two parts
      // added below come later and are not reduced.
      occasion = nearest_int((1.0f - float(d->current_ability) * 0.0025f) * float(occasion));
    }
    if (fixture && fixture->home_first_team && opponent && is_disliked_person(manager_of(opponent), person))
      occasion += 10;
    const NON_PLAYER* manager_data = non_player_data_of(manager_of(club));
    // A computer manager rated 15 for motivating gives the same range, 5, that a human-managed
    // side gets.
    if (!is_human_managed_club(club, 0, 1, nullptr, nullptr) && manager_data)
      occasion += get_random(rating_from_value(manager_data, manager_data->motivating) - 10);
    else
      occasion += get_random(5);
  }
  p.occasion = saturate_i8(occasion);

  // 21-23
  p.composure = saturate_i8(((d ? d->value_37 : 10) + p.occasion / 2 + 10) / 4);
  uint16_t first_colour = 0, second_colour = 0;
  if (club) club_kit_colours(club, kit[side], &first_colour, &second_colour);
  p.kit_colour = int16_t(second_colour & 0x7FFF);
  p.facing = side == 1 ? 180 : 0;
  p.busy_ticks = 0;
  p.grid_x = p.grid_y = 0;
  grid_changed(side);
  p.action = 101;
}

// Makes him the holder and closes whatever was under way. The order matters: the pass is credited
// before its fields are cleared, and possession is compared with the old side before it is
// overwritten.
void MATCH_PLAYER::take_ball() {
  KV3_MATCH_ENGINE& e = *engine;
  // 1-2
  if (e.ball_holder && e.ball_holder != this) {
    e.ball_holder->freedom = e.ball_holder->space = 0;
    e.ball_holder = nullptr;
  }
  e.ball_flight = 0;
  // 3: a pending pass reaching a team-mate is credited to its passer.
  MATCH_PLAYER* passer = e.previous_passer;
  // One sign of a target is enough: a named receiver of either kind or a target cell. A passer
  // left over without one earns nothing.
  const bool pass_pending = passer && (e.pass_receiver || e.receiver || e.pass_target_x != -1);
  if (pass_pending && passer->side == side) {
    passer->passes_completed = uint8_t(passer->passes_completed + 1);
    // The tests run in order, so a pass to a goalkeeper is worth 108 wherever he stands. Side 0
    // attacks towards row 11: a ball received in row 9 or beyond is worth 150, in the own half 96,
    // in between 120.
    int credit = 120;
    if (e.is_goalkeeper(this))
      credit = 108;
    else if (KV3_MATCH_ENGINE::is_own_half(side, grid_y))
      credit = 96;
    else if (side == 0 ? grid_y >= 9 : grid_y <= 2)
      credit = 150;
    passer->match_rating = saturate_i16(passer->match_rating + credit);
    e.move_counter += 240;
    e.last_receiver = this;
  }
  // 4
  e.pass_receiver = nullptr;
  e.receiver = nullptr;
  e.pass_target_x = e.pass_target_y = -1;
  e.pass_ticks = 0;
  // 5
  if (e.is_goalkeeper(this) && is_in_penalty_area(side) && e.possession_side != int8_t(side)) {
    facing = side == 1 ? 180 : 0;
    e.ball_direction = 255;
  }
  // 6
  if (is_in_own_half()) e.counter_attack[side] = 0;
  e.had_ball[side] = 1;
  e.had_ball[1 - side] = 0;
  e.ball_x = grid_x;
  e.ball_y = grid_y;
  e.ball_holder = this;
  e.ball_direction = facing;
  // Play is on again; a pending restart kind stays for the taker's decision.
  e.restart_state = 0;
  // 7
  if (e.possession_side != int8_t(side)) e.move_counter = 0;
  if (e.set_piece_side >= 0 && e.set_piece_side != int8_t(side)) e.end_set_piece();
  e.possession_side = int8_t(side);
  // A spell grows by 1 at a time, while losing the ball takes 10 off the other side's, if it was
  // positive: 3 becomes -7.
  e.possession_spell[side] = saturate_i8(e.possession_spell[side] + 1);
  if (e.possession_spell[1 - side] > 0) e.possession_spell[1 - side] = saturate_i8(e.possession_spell[1 - side] - 10);
  // 8
  freedom = space = 0;
}

// Leaves the ball loose where it lies. The fields of a pass under way are not touched, so
// take_ball can still credit the passer.
void MATCH_PLAYER::release_ball() {
  engine->ball_holder = nullptr;
  engine->first_touch = 0;
  engine->ball_flag = 0;
  engine->possession_side = -1;
  freedom = space = 0;
}

float MATCH_PLAYER::distance_to(int8_t x, int8_t y) const { return table_distance(x - grid_x, y - grid_y); }

// Keeps two things in step: the cell's list has no gaps, and cell_index is the player's own
// position in it. A negative cell_index means he is in no cell yet.
void MATCH_PLAYER::place_in_cell(int8_t x, int8_t y) {
  KV3_MATCH_ENGINE& e = *engine;
  if (!KV3_MATCH_ENGINE::on_grid(x, y)) return;
  if (cell_index >= 0 && grid_x == x && grid_y == y) return;
  GRID_CELL& to = e.cell(x, y);
  // Checked before he leaves his old cell, so when the new one is full he stays listed where he
  // was.
  if (to.count[side] >= PITCH_PLACES) {
    fatal_failure(kSource, __LINE__);
    return;
  }
  if (cell_index >= 0 && KV3_MATCH_ENGINE::on_grid(grid_x, grid_y)) {
    GRID_CELL& from = e.cell(grid_x, grid_y);
    const int last = from.count[side] - 1;
    if (last < 0 || cell_index > last) {
      report_failure(kSource, __LINE__);
      return;
    }
    // The last player fills the gap and must be told his new index: of three players with index 0
    // leaving, index 2 moves to 0 and the count becomes 2. If the leaver is the last himself, the
    // copy changes nothing and the slot is then cleared.
    from.players[side][cell_index] = from.players[side][last];
    from.players[side][cell_index]->cell_index = cell_index;
    from.players[side][last] = nullptr;
    from.count[side] = int8_t(last);
  }
  cell_index = to.count[side];
  to.players[side][to.count[side]++] = this;
  // Saved because grid_y is overwritten before player_moved is told, which needs both the old row
  // and the new position.
  const int8_t from_row = grid_y;
  grid_x = x;
  grid_y = y;
  e.player_moved(this, from_row);
  // The ball goes with its holder, or its cell and his would drift apart.
  if (e.ball_holder == this) {
    e.ball_x = x;
    e.ball_y = y;
  }
}

// Takes the bearing from the first cell to the second, blurs it for a player with poor draws, and
// adds a bias for his stronger foot. When both cells are the same there is no bearing: in the
// middle of a goal row he looks towards that goal, elsewhere in a random direction.
void MATCH_PLAYER::set_facing(int8_t from_x, int8_t from_y, int8_t to_x, int8_t to_y) {
  int f;
  if (from_x != to_x || from_y != to_y)
    f = engine->get_bearing(from_x, from_y, to_x, to_y);
  else if (to_y == 11 && to_x == 4)
    f = 0;
  else if (to_y == 0 && to_x == 4)
    f = 180;
  else
    f = get_random(360);
  // A product of 120 or more, such as 12 and 10, is exact, since the draw stays below 120. With 5
  // and 6 the aim is blurred 89 times in 120, by up to 29 degrees either way.
  if (skill_draws[DRAW_AGILITY] * skill_draws[DRAW_ANTICIPATION] < get_random(120)) {
    const int turn_a = get_random(30);
    const int turn_b = get_random(30);
    f += turn_a - turn_b;
  }
  // Right foot 20 and left foot 5 turn him by 30 degrees.
  if (player_data) f += 2 * player_data->right_foot - 2 * player_data->left_foot;
  // Any table value or foot bias lies within one turn either way: a turn added or taken
  // away brings it round, with no division.
  if (f < 0)
    f += 360;
  else if (f >= 360)
    f -= 360;
  if (f < 0 || f >= 360) [[unlikely]] f = ((f % 360) + 360) % 360;
  facing = int16_t(f);
}

bool MATCH_PLAYER::is_in_penalty_area(int goal_side) const {
  return KV3_MATCH_ENGINE::is_in_own_penalty_area(goal_side, grid_x, grid_y);
}

// On the goal row itself, columns 3 to 5 count whatever way he faces. Elsewhere can_face_cell
// decides for column 4; it is not const, hence the cast.
bool MATCH_PLAYER::is_facing_goal() const {
  const int8_t goal_row = side == 0 ? 11 : 0;
  if (grid_y == goal_row && grid_x >= 3 && grid_x <= 5) return true;
  return const_cast<MATCH_PLAYER*>(this)->can_face_cell(4, goal_row, false, 0, 0, nullptr);
}

namespace {
// The drift draw every player on the pitch makes every tick: by multiplication, not a division.
const RANDOM_RANGE kRatingDrift(1500);
}  // namespace

// One tick of the mark, worked in a wide integer and brought back to 16 bits at the end. Good
// figures first set a floor under it, then the line of his slot pulls it up or down in small
// steps. Since it runs each tick, even a single point adds up over a match.
void MATCH_PLAYER::update_rating() {
  KV3_MATCH_ENGINE& e = *engine;
  // 1-2
  if (busy_ticks > 0)
    --busy_ticks;
  else if (busy_ticks < 0)
    busy_ticks = 0;
  const float floor = person ? float((25 - person->temperament) * 2) : 0.0f;
  // Loses 15 per cent each tick until it meets the floor set by his temperament, and is held at
  // 100 above.
  agitation = std::min(std::max(agitation * 0.85f, floor), 100.0f);

  int r = match_rating;
  // 3: an ordinary performance drifts back from a very high mark.
  if (goals + assists < 2 && key_tackles < 7 && key_passes < 4 && runs < 6 && r > 8250 + get_random(kRatingDrift))
    r = nearest_int(float(r - 8250) * 0.96f + 8250.0f);
  // 4
  if (passes > 50) {
    // A floor, not a bonus: 60 passes with 2 key ones guarantee 7500.
    r = std::max(r, 20 * passes + 400 * key_passes + 5500);
    if (passes_completed > 0) {
      const float ratio = float(passes_completed) / float(passes);
      // At 90 per cent completed he gains 25 a tick until he reaches 6750.
      if (ratio > 0.75f && ratio * 1000.0f + 5850.0f > float(r)) r += 25;
    }
  }
  // 5
  if (assists > 0) r = std::max(r, 425 * assists + 6000);
  if (goals > 0 && goals + assists > 1) r = std::max(r, 375 * (goals + assists) + 6500);

  // 6: by the line of his slot.
  const int code = get_position_code();
  const uint8_t opponent = uint8_t(1 - side);
  const int c = std::max(0, int(e.side_stats[opponent].goals));
  const int s = e.side_stats[opponent].shots_on_target;
  const bool contribution = key_tackles || key_headers || key_passes || assists;
  auto hold = [&] {
    if (r > 7500) r -= 10;
  };
  // Costs one point in every n ticks on average, so a small n wears the mark down faster.
  auto one_in = [&](int n) {
    if (get_random(n) == 0) r -= 1;
  };
  // For players without a goal or assist. With with_shots set, a shot on target is enough to
  // escape, and the limits lie 500 higher; without it a shot on target only slows the fall from 10
  // to 5 and raises the limit.
  auto forward_goals = [&](bool with_shots) {
    if (goals == 0 && assists == 0 && (!with_shots || shots_on_target == 0)) {
      if (with_shots ? (key_passes || key_headers) : (key_passes || shots_on_target)) {
        if (r > (with_shots ? 8250 : 7750)) r -= 5;
      } else if (r > (with_shots ? 7750 : 7250)) {
        r -= 10;
      }
    }
  };
  if (code & ROLE_GOALKEEPER) {
    const int cc = goals_conceded;
    // A keeper gains now and then, the less often the more he has conceded; with a clean
    // sheet random(0) is 0 and he gains every tick, on top of the creep below.
    if (get_random(cc * cc) == 0 && r < 7350) r += 1;
    // His mark is limited by the work he had: 7000 without a shot on target, 8500 after three.
    r = std::min(r, 500 * s + 7000);
    if (cc > 0) {
      if (r >= 4251) {
        // The more he has conceded, the more ticks hurt: half of them after two goals, two in
        // three after three.
        if (cc > 1 && get_random(cc) != 0) {
          if (r > 7750 && cc > 2)
            r = 7750;
          else if (r > 8750)
            r -= 25;
          else if (r < 7251)
            r -= 1;
          else
            r -= cc;
        } else if (r > 250 * s + 6250 && get_random(90 - e.tick / 11) == 0) {
          r -= 1;
        }
      }
    } else {
      // A clean sheet also has a floor by shots faced, 7200 after four, and creeps up to a target
      // of 7000, 7250 or 7500.
      r = std::max(r, 300 * s + 6000);
      const int target = s == 0 ? 7000 : s == 1 ? 7250 : 7500;
      if (r < target) r += 1;
    }
  } else if (code & ROLE_SWEEPER) {
    one_in(75);
    if (!key_tackles && !key_headers && !key_passes && !assists) hold();
    if (c == 0 && r < 5750) r += 1;
  } else if (code & ROLE_DEFENDER) {
    one_in(75);
    const bool wide_role = (code & 0x880) != 0;
    // Fewer than ten duels say too little, and the mark is then left to the steps below.
    if (tackles + headers > 9) {
      float ratio = float(tackles_won + headers_won) / float(tackles + headers);
      if (key_tackles + key_headers != 0) ratio += 0.025f * float(key_tackles + key_headers);
      if (tackles > 4) {
        const float t = float(tackles_won) / float(tackles);
        if (t < 0.65f) ratio += (0.65f - t) * 0.25f;
      }
      if (headers > 4) {
        const float hr = float(headers_won) / float(headers);
        if (hr < 0.65f) ratio += (0.65f - hr) * (wide_role ? 0.1f : 0.25f);
      }
      const int m = 500 * goals + 250 * assists - 250 * c + 7250;
      // Above 0.85 the mark is lifted to m and below 0.65 pulled down to it; in between it stays.
      // A goal scored and one conceded make m 7500.
      if ((ratio >= 0.65f && ratio > 0.85f && r < m) || (ratio < 0.65f && r > m)) r = m;
    }
    if (!contribution) hold();
    if (c == 0) {
      if (contribution) {
        if (r < 5750)
          r += 5;
        else if (r < 6500)
          r += 1;
      } else if (r < 5750) {
        r += 1;
      }
    } else if (c == 1) {
      if (contribution && r < 6250) r += 1;
    } else {
      // The limit falls with goals conceded: 7250 after two, 6750 from four on. Above it the mark
      // sinks gradually, slowest for a wide defender with something to show for himself.
      const int cap = std::max(6750, 7750 - 250 * c);
      if (r > cap) {
        if (wide_role && (contribution || goals))
          r -= 1;
        else if (contribution || wide_role)
          r -= c;
        else if (goals)
          r -= c;
        else
          r -= 5 * c;
      }
    }
  } else if (code & ROLE_DEFENSIVE_MIDFIELDER) {
    one_in(500);
    if (!key_tackles && !key_headers && !key_passes) hold();
    if (c == 0) {
      if (contribution) {
        if (r < 5750)
          r += 5;
        else if (r < 6750)
          r += 1;
      } else if (r < 6250) {
        r += 1;
      }
    }
  } else if (code & ROLE_MIDFIELDER) {
    one_in(1000);
    forward_goals(false);
  } else if (code & ROLE_ATTACKING_MIDFIELDER) {
    one_in(500);
    if (goals > 0) {
      // One goal lifts him by 5 a tick up to about 7250, two by 10 a tick up to about 7750.
      if (r < 500 * goals + 6750) r += 5 * goals;
    } else {
      forward_goals(false);
    }
  } else if (code & ROLE_FORWARD) {
    one_in(150);
    if (goals > 0) {
      if (r < 500 * goals + 6750) r += 5 * goals;
    } else {
      forward_goals(true);
    }
  }
  match_rating = saturate_i16(r);
}

namespace {
// The ten skill draws from their ranges by the given draws (the energy's range by any, a
// bound's, a byte, by draw_byte); best of two keeps the larger draw, and an empty range (a
// tired player's energy may have one) draws nothing and gives 0.
template <typename DRAW, typename DRAW_BYTE>
void fill_skill_draws(int8_t* out, const int8_t* bounds, int energy, DRAW draw, DRAW_BYTE draw_byte) {
  // 1..127 read as an unsigned byte, 0 for an empty range (a negative bound's byte is 128 or more).
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(bounds);
  auto range = [bytes](int i) -> uint32_t { return bytes[i] < 128u ? uint32_t(bytes[i]) : 0u; };
  auto best_of_two = [&draw_byte](uint32_t n) {
    if (n == 0) return 0;
    const int a = draw_byte(n);
    const int b = draw_byte(n);
    return std::max(a, b);
  };
  auto one = [&draw_byte](uint32_t n) { return n == 0 ? 0 : draw_byte(n); };
  if (energy <= 0) {
    out[0] = 0;
  } else {
    const int a = draw(energy);
    const int b = draw(energy);
    out[0] = saturate_i8(std::max(a, b));
  }
  // A byte range's draw lies below it: nothing to saturate.
  out[1] = int8_t(one(range(7)));
  out[2] = int8_t(best_of_two(range(1)));
  out[3] = int8_t(one(range(3)));
  out[4] = int8_t(one(range(4)));
  out[5] = int8_t(one(range(5)));
  out[6] = int8_t(best_of_two(range(2)));
  out[7] = int8_t(best_of_two(range(6)));
  out[8] = int8_t(one(range(9)));
  out[9] = int8_t(one(range(8)));
}
// Must not fall below what fill_skill_draws can take: 2 for the energy, 2 for each of the three
// best-of-two draws and 1 for each of the six others, 14 in all.
constexpr int kMostSkillDraws = 15;
}  // namespace

void MATCH_PLAYER::draw_skill_values() {
  // Every player draws these every tick: one run of draws, nearly always straight from the
  // table (the bounds are bytes; only the energy range could leave the common draw).
  const int energy = nearest_int(condition * 0.0025f) + skill_bounds[0] - 25;
  RANDOM_RUN draws;
  if (energy <= 65535 && draws.straight(kMostSkillDraws))
    fill_skill_draws(
        skill_draws, skill_bounds, energy, [&draws](int range) { return draws.get_straight(range); },
        [&draws](uint32_t range) { return draws.get_straight_small(range); });
  else
    fill_skill_draws(
        skill_draws, skill_bounds, energy, [&draws](int range) { return draws.get(range); },
        [&draws](uint32_t range) { return draws.get(int32_t(range)); });
}

void MATCH_PLAYER::minute_update() {
  draw_skill_values();
  // The draws are renewed on each call, the rest follows about once in eleven.
  if (get_random(11) != 0) return;
  const int base = player_data ? player_data->value_37 : 10;
  // Steps down by one at a time to the value setup works out, so composure gained during play
  // wears off slowly.
  if (composure > (occasion / 2 + base + 10) / 4) composure = int8_t(composure - 1);
  condition += recovery_bonus;
  // The bonus is paid out before it is halved: 8 gives 8, 4, 2 and 1, then ends at 0.
  recovery_bonus = recovery_bonus == 1.0f ? 0.0f : recovery_bonus / 2.0f;
  // Heavy passing tires him: at 60 passes each such step costs about 27, and the cost grows faster
  // than the number of passes.
  if (passes > 50) condition -= 1.5f * std::pow(float(passes - 50), 1.25f);
  condition = std::clamp(condition, 1.0f, 10000.0f);
}

// At an interval it restores condition for players on the pitch; at the end it sets
// condition_after, the value handed back. The recovery bonus goes on top of condition_after in
// both cases.
void MATCH_PLAYER::end_of_period_condition(bool match_over) {
  if (!player_data) return;
  float k = 1.0f;
  const int held = injury_manager && person ? injury_manager->get_condition(person->id) : 0;
  // Joins at 1 for a held condition of 1000 and falls from there: 0.6 at 2000, 0 at 3500, negative
  // beyond.
  if (held > 1000) k = 1.4f - 0.0004f * float(held);
  const int b = player_data->natural_fitness;
  if (match_over) {
    const int m = minute_off != -1 ? minute_off : minute_sent_off;
    // No minute of leaving and no place on the pitch mean that he did not play, so he gets no
    // recovery.
    if (m == -1 && !on_pitch()) {
      condition_after = condition;
    } else {
      float r = k * float(12 * b + 85);
      // The recovery of a player taken off early grows from nothing at 46 to all of it at 64.
      if (m >= 46 && m <= 64) r *= (5.56f * float(m) - 255.76f) / 100.0f;
      condition_after = condition + r;
      if (!injured_off) {
        const float fit = std::min(injury_manager && person ? float(injury_manager->get_fitness(person, 0)) : 10000.0f,
                                   6500.0f);
        if (fit > condition_after) condition_after = 6500.0f;
      }
    }
  } else if (on_pitch()) {
    // A substitute recovers less than a starter: with natural fitness 15 and k at 1 it is 300
    // against 505.
    condition += minute_on != -1 ? k * float(10 * b + 150) : k * float(12 * b + 325);
    condition = std::min(condition, 10000.0f);
  }
  condition_after = std::min(condition_after + recovery_bonus, 10000.0f);
}
