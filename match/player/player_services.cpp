// The small services of a match player that the engine and the other actions call many
// times a tick: his slot's codes and instructions, his markers, the busy counter, agitation,
// the form change and the once-per-match background commentary.
#include <algorithm>

#include "database/database.h"
#include "database/player.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "match/player/player_math.h"
#include "news/media.h"
#include "platform/date.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {

// Instruction-word bits by index.
constexpr uint64_t INSTRUCTION_BIT_17 = 1ull << 17;   // pushes up at his side's set pieces
constexpr uint64_t INSTRUCTION_BIT_19 = 1ull << 19;   // drops back at the opponents' set pieces
constexpr uint64_t INSTRUCTION_BIT_23 = 1ull << 23;   // makes forward runs
constexpr uint64_t INSTRUCTION_BIT_30 = 1ull << 30;
constexpr uint64_t INSTRUCTION_BIT_31 = 1ull << 31;
constexpr uint32_t TEAM_FLAG_COUNTER_ATTACK = 4096;
constexpr uint32_t SHAPE_FLAG_BIT_28 = 1u << 28;

// Guards the formation lookups below, which take the slot as an index.
bool in_slot(int8_t slot) { return slot >= 0 && slot < PITCH_PLACES; }

}  // namespace

int16_t MATCH_PLAYER::get_previous_position_code() const {
  return engine ? engine->get_home_position_code(this) : 0;
}

// Read from the kick-off formation, not the current one, so find_assigned_man() can tell whether a
// man has changed role since the start.
int16_t MATCH_PLAYER::get_alternative_position_code() const {
  if (!engine || !in_slot(position_slot)) return 0;
  return int16_t(engine->kickoff_formations[side].get_position(position_slot, 0));
}

bool MATCH_PLAYER::is_carrier() const { return engine && engine->ball_holder == this; }

bool MATCH_PLAYER::is_marked_by(const MATCH_PLAYER* player) const {
  // The count is held to the array's size, so a bad value can't lead the loop past its end.
  const int n = std::clamp<int>(marker_count, 0, MAX_MARKERS);
  for (int i = 0; i < n; ++i)
    if (markers[i] == player) return true;
  return false;
}

void MATCH_PLAYER::remove_marker(const MATCH_PLAYER* player) {
  const int n = std::clamp<int>(marker_count, 0, MAX_MARKERS);
  for (int i = 0; i < n; ++i) {
    if (markers[i] != player) continue;
    // The last marker fills the gap, so the order isn't kept: removing A from A, B, C leaves C, B.
    // If the man is himself last, the copy changes nothing and the next line clears him.
    markers[i] = markers[n - 1];
    markers[n - 1] = nullptr;
    marker_count = int8_t(n - 1);
    return;
  }
}

void MATCH_PLAYER::set_busy(int8_t ticks) { busy_ticks = ticks; }

int MATCH_PLAYER::offside_margin() const { return engine ? engine->offside_margin(this) : 255; }

bool MATCH_PLAYER::is_ball_in_own_half() const {
  return engine && KV3_MATCH_ENGINE::is_own_half(side, engine->ball_y);
}

int MATCH_PLAYER::get_pass_style() const {
  const uint64_t word = get_instruction_word();
  // Tested before the role, so bit 17 works for a goalkeeper too, whereas bit 30 is ignored for
  // him.
  if (word & INSTRUCTION_BIT_17) return 1;
  if (get_position_code() == ROLE_GOALKEEPER) return 0;
  return (word & INSTRUCTION_BIT_30) ? 2 : 0;
}

int MATCH_PLAYER::get_shot_style() const {
  if (get_position_code() == ROLE_GOALKEEPER) return 0;
  const uint64_t word = get_instruction_word();
  // Bit 31 wins when both are set.
  if (word & INSTRUCTION_BIT_31) return 3;
  if (word & INSTRUCTION_BIT_19) return 4;
  return 0;
}

bool MATCH_PLAYER::get_forward_run_flag() const {
  if (!engine) return false;
  // With the team flag set, the side's counter-attack state decides alone and the player's own bit
  // is not read.
  if (engine->formations[side].get_team_instructions() & TEAM_FLAG_COUNTER_ATTACK) return engine->counter_attack[side] != 0;
  return (get_instruction_word() & INSTRUCTION_BIT_23) != 0;
}

void MATCH_PLAYER::scale_agitation(float factor) {
  // Temperament 10 gives a floor of 30, so calming a player can't bring him below it. Without a
  // person record the floor is 0.
  const float floor = person ? float((25 - person->temperament) * 2) : 0.0f;
  agitation = std::min(std::max(agitation * factor, floor), 100.0f);
}

int8_t MATCH_PLAYER::get_marking_draw() const {
  const bool zonal = engine && in_slot(position_slot) &&
                     (engine->formations[side].get_marking_type(position_slot) & MARKING_ZONAL);
  return zonal ? skill_draws[DRAW_POSITIONING] : skill_draws[DRAW_MARKING];
}

// Gives the opponent named for this slot, provided he is on the pitch. Null means that there is no
// such order, that he is absent, or that the marker has decided against it.
MATCH_PLAYER* MATCH_PLAYER::find_assigned_man() const {
  if (!engine || !in_slot(position_slot)) return nullptr;
  const FORMATION& own = engine->formations[side];
  const uint8_t marking = own.get_marking_type(position_slot);
  if (!(marking & MARKING_MAN_TO_MAN)) return nullptr;
  const STAFF* named = own.get_marked_player(position_slot);
  if (!named) return nullptr;
  const uint8_t other = uint8_t(1 - side);
  MATCH_PLAYER* man = nullptr;
  for (MATCH_PLAYER* p : engine->pitch_players(other))
    if (p->on_pitch() && p->person == named) {
      man = p;
      break;
    }
  if (!man) return nullptr;
  // Under this flag a player whose decisions draw isn't 0 may drop the order. He does so if the
  // opponents' shape has bit 28, if two or more of them have men to mark, or if his man has left a
  // kick-off role that wasn't a forward's. A draw of 0 keeps the man without these tests.
  if ((marking & MARKING_UNNAMED) && skill_draws[DRAW_DECISIONS] != 0) {
    // How many of the opponents have a man of their own to mark.
    int assigned = 0;
    const FORMATION& theirs = engine->formations[other];
    for (const MATCH_PLAYER* p : engine->pitch_players(other))
      if (in_slot(p->position_slot) && (theirs.get_marking_type(p->position_slot) & MARKING_MAN_TO_MAN) &&
          theirs.get_marked_player(p->position_slot))
        ++assigned;
    if ((theirs.shape & SHAPE_FLAG_BIT_28) || assigned > 1) return nullptr;
    const int16_t now = man->get_position_code();
    const int16_t alternative = man->get_alternative_position_code();
    if (alternative != now && !(alternative & ROLE_FORWARD)) return nullptr;
  }
  return man;
}

// Returns whether form differs after all the limits, which is why pass() recomputes the skills
// only on true.
bool MATCH_PLAYER::change_form(int step) {
  // No engine event marks a form change as due, so a step of 0 moves form only for a
  // player playing well below his usual level.
  if (step == 0 && !(match_rating > 7500 && form < 10)) return false;
  const int old = form;
  const int f = form + step;
  int next = f;
  if (step > 0 && f > 10) {
    // The further form is above 10, the harder it climbs: at f = 15 a draw from 21 below 15 swaps
    // the full step for a random part of it, possibly none.
    next = get_random(21) < f ? form + get_random(step + 1) : form + step;
  } else if (step < 0 && f < 10) {
    // The mirror case: below 10, a low f makes it likelier that the fall is redrawn instead of
    // taken in full.
    next = get_random(11) > f ? form + get_random(step - 1) : form + step;
  }
  // A high rating puts a floor under form, even on a downward step: 8000 gives 11.5, cut to 11.
  // With a step of 0 this is the one thing that can move form.
  if (match_rating >= 7500) next = std::max(next, trunc_int(match_rating * 0.004 - 20.5));
  next = std::clamp(next, 1, 20);
  form = int8_t(next);
  return next != old;
}

namespace {

// True as soon as one kind in the range, ends included, has a story on the player within the given
// days; without media it is false.
bool story_since(const MATCH_PLAYER& p, int kind_from, int kind_to, int days) {
  DATE since = current_date.subtract_days(days);
  for (int k = kind_from; k <= kind_to; ++k)
    if (media && media->find_story(p.person, p.club, -1, int8_t(k), &since)) return true;
  return false;
}

}  // namespace

// Answers whether the event may be raised now. It doesn't mark the event itself as raised, so that
// is left to the caller.
bool MATCH_PLAYER::try_event_once(int16_t id) {
  // The id must be in range before it indexes raised_events.
  if (id < FIRST_EVENT_ID || id > LAST_EVENT_ID || !engine) return false;
  if (engine->raised_events[side][id - FIRST_EVENT_ID]) return false;
  if (person && person->id >= db_staff_count) return false;
  const int c = engine->tick / TICKS_PER_MINUTE - minute_on;
  // The limit for a quiet match rises with his minutes on the pitch: 4990 after 30, and the cap of
  // 6500 from minute 76.
  const int lim = std::min(33 * c + 4000, 6500);
  const bool quiet = goals == 0 && assists == 0 && form <= 8 && key_passes <= 2 && match_rating <= lim;
  const bool last_receiver = engine->last_receiver == this && engine->previous_passer;
  switch (id) {
    case 8606: return quiet && story_since(*this, 0, 39, 7);
    case 8607: return match_rating >= get_random(2000) + 7000 && story_since(*this, 0, 29, 7);
    case 8608: {
      if (!person) return false;
      DATE joined = person->club_job_date;
      if (current_date.days_between(joined) < 90) return false;
      if (!(match_rating > get_random(2000) + 7000)) return false;
      return media && media->find_person_criticised(person);
    }
    case 8609:
      // The test on shots comes first and so also protects the division.
      return last_receiver && shots > 4 && shot_placement > 250 && c / shots < get_random(6) + 10 &&
             story_since(*this, 82, 82, 7);
    case 8610:
      return last_receiver && (shots == 1 || shots == 2) && c / shots > 30 && story_since(*this, 82, 82, 7);
    case 8624: return match_rating > get_random(1000) + 8000 && story_since(*this, 52, 52, 7);
    case 8625: return quiet && story_since(*this, 52, 52, 7);
    case 8626: return quiet && story_since(*this, 51, 51, 30);
    case 8627: return match_rating > get_random(1000) + 8000 && story_since(*this, 51, 51, 30);
    case 8628: return match_rating >= get_random(2000) + 7000 && story_since(*this, 40, 59, 7);
    case 8629: return match_rating > get_random(1000) + 8000 && debut;
    case 8630:
      if (match_rating > get_random(2000) + 7250 && goals == 1 && c > 65 && debut) {
        // Marks the plainer debut event as used too, so that it can't follow this one.
        engine->raised_events[side][8629 - FIRST_EVENT_ID] = 1;
        return true;
      }
      return false;
    case 8631: return debut && quiet && c >= 55;
    case 8632:
      // player_data is checked before it is read. The draws sit behind the cheaper tests, so
      // changing the order would change how many random numbers are used.
      return match_rating < 6000 && fouls > get_random(3) && (get_position_code() & ROLE_DEFENDER) && player_data &&
             player_data->defender > get_random(4) + 15 && goals == 0 && form < get_random(6) &&
             c > get_random(50) + 30;
    // Any other id in range passes once per side, as long as the caller marks it.
    default: return true;
  }
}
