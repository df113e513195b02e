// Small rules of the engine: possession counted tick by tick, the kit a side wears, the
// man a player marks, the crowd's lines that fit the match, and the referee's mark.
#include <cstdint>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/league.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/player.h"
#include "match/engine/match_engine.h"
#include "match/officials.h"
#include "news/media.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {

constexpr const char* kSource = "engine_rules";
constexpr int16_t ROLE_BITS = 0x7F;
constexpr int32_t CLUB_STORY = 3039;  // the press's club stories

// Rows 0 to 3 give 0, 4 to 7 give 1 and 8 upwards give 2. The split is fixed to the pitch and
// takes no account of who is playing which way.
int zone_of_row(int y) { return y <= 3 ? 0 : y <= 7 ? 1 : 2; }
// The zone as the side sees it: 0 its attacking third, 1 the middle, 2 its defensive third.
int zone_seen_from(int side, int zone) { return side == 0 ? 2 - zone : zone; }

// Any period end other than the first two shares index 2, so all later play is counted together.
int period_index(int16_t period_end) {
  return period_end == FIRST_HALF_END ? 0 : period_end == SECOND_HALF_END ? 1 : 2;
}

// Indexes of the marking distance, and their mirror on the opponent.
int role_index(int16_t code) {
  // The tests run from the back of the team forwards and the first match wins, so a code with two
  // role bits counts as the deeper one. The final 5 covers forwards and also any code with none of
  // the tested bits.
  if (code & ROLE_SWEEPER) return 0;
  if (code & ROLE_DEFENDER) return 1;
  if (code & ROLE_DEFENSIVE_MIDFIELDER) return 2;
  if (code & ROLE_MIDFIELDER) return 3;
  if (code & ROLE_ATTACKING_MIDFIELDER) return 4;
  return 5;
}
int side_index(int16_t code) {
  if (code & SIDE_LEFT) return 1;
  if (code & SIDE_CENTRE_LEFT) return 3;
  if (code & SIDE_CENTRE_RIGHT) return 5;
  if (code & SIDE_RIGHT) return 7;
  return 4;
}
// Turns an opponent's role into the index of the man who faces him: a forward is 5 and becomes 1,
// the index of a defender, so the two differ by nothing in the distance look-up.
int mirrored_role_index(int16_t code) { return 6 - role_index(code); }
// Left is 1 and becomes 7, because the opponent's left lies on this side's right. Centre stays at
// 4.
int mirrored_side_index(int16_t code) { return 8 - side_index(code); }

// The opponent roles a marker of this role takes.
int16_t roles_marked_by(int16_t code) {
  if (code & (ROLE_SWEEPER | ROLE_DEFENDER)) return ROLE_FORWARD;
  if (code & ROLE_DEFENSIVE_MIDFIELDER) return ROLE_ATTACKING_MIDFIELDER;
  if (code & ROLE_MIDFIELDER) return ROLE_MIDFIELDER;
  if (code & ROLE_ATTACKING_MIDFIELDER) return ROLE_DEFENSIVE_MIDFIELDER;
  if (code & ROLE_FORWARD) return ROLE_DEFENDER | ROLE_SWEEPER;
  return 0;
}
// Works bit by bit, so a code with several sides keeps them all. A code without side bits gives 0,
// which matches nobody in the exact pass of choose_man_to_mark.
int16_t mirrored_sides(int16_t code) {
  int16_t out = 0;
  if (code & SIDE_LEFT) out |= SIDE_RIGHT;
  if (code & SIDE_CENTRE_LEFT) out |= SIDE_CENTRE_RIGHT;
  if (code & SIDE_CENTRE) out |= SIDE_CENTRE;
  if (code & SIDE_CENTRE_RIGHT) out |= SIDE_CENTRE_LEFT;
  if (code & SIDE_RIGHT) out |= SIDE_LEFT;
  return out;
}

}  // namespace

// In the zone tables the columns 0 to 2 are the periods, column 3 is the whole match and column 4
// is the live window of the last LIVE_WINDOW live ticks.
void KV3_MATCH_ENGINE::record_possession(int8_t side, bool live_tick) {
  POSSESSION_STATS& p = possession;
  const int period = period_index(period_end);
  ++p.period_ticks[period];
  ++p.all_ticks;
  const int zone = zone_of_row(ball_y);
  const bool has_side = side == 0 || side == 1;
  const int seen = has_side ? zone_seen_from(side, zone) : 0;
  // Outside live ticks the window is left alone. With no side on the ball the tick has been
  // counted in the totals above, but goes to no zone.
  if (!live_tick) {
    if (!has_side) return;
    ++p.zone_ticks[zone][period];
    ++p.zone_ticks[zone][3];
    ++p.side_zone_ticks[side][seen][period];
    ++p.side_zone_ticks[side][seen][3];
    return;
  }
  const int at = p.window_position < LIVE_WINDOW ? p.window_position : 0;
  // The slot about to be reused holds the oldest live tick. Its marks are taken out of column 4
  // before the new ones go in, so column 4 stays equal to the marks held in the ring. Skipping
  // this would make the live figures grow without limit.
  for (int z = 0; z < 3; ++z) {
    if (p.zone_marks[z][at]) --p.zone_ticks[z][4];
    p.zone_marks[z][at] = 0;
    for (int s = 0; s < SIDES; ++s) {
      if (p.side_zone_marks[s][z][at]) --p.side_zone_ticks[s][z][4];
      p.side_zone_marks[s][z][at] = 0;
    }
  }
  // A live tick counts for its zone even when neither side has the ball; only the side tables
  // below need a side.
  ++p.zone_ticks[zone][period];
  ++p.zone_ticks[zone][3];
  ++p.zone_ticks[zone][4];
  p.zone_marks[zone][at] = 1;
  if (has_side) {
    ++p.side_zone_ticks[side][seen][period];
    ++p.side_zone_ticks[side][seen][3];
    ++p.side_zone_ticks[side][seen][4];
    p.side_zone_marks[side][seen][at] = 1;
  }
  p.window_position = static_cast<uint8_t>(at + 1 == LIVE_WINDOW ? 0 : at + 1);
}

// Returns 1 for the home kit, 2 for the away kit, 3 for the third kit, and 0 after reporting a
// missing club.
uint8_t KV3_MATCH_ENGINE::choose_kit(const CLUB* club, const CLUB* opponent, bool first_choice) {
  if (!club || !opponent) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (first_choice) return 1;
  // A negative colour link means none is set, and white then stands for the opponent's shirt.
  const LINK against = opponent->home_colours[0] >= 0 ? opponent->home_colours[0] : idx::COLOUR_WHITE;
  const LINK kits[3] = {club->home_colours[0], club->away_colours[0], club->third_colours[0]};
  for (int k = 0; k < 3; ++k) {
    // The first kit without a colour ends the search with the away kit, so a third kit is reached
    // only when both earlier ones have colours and clash.
    if (kits[k] < 0) return 2;
    if (!colours_clash(kits[k], against)) return static_cast<uint8_t>(k + 1);
  }
  // All three kits clash, so the side keeps its home kit.
  return 1;
}

// Returns a place in the other side's squad, or 255 for nobody. Goalkeepers neither mark nor are
// chosen in the distance pass.
uint8_t KV3_MATCH_ENGINE::choose_man_to_mark(uint8_t side, uint8_t place) {
  if (side >= SIDES || place >= SQUAD_PLACES) return 255;
  const MATCH_PLAYER& marker = players[side][place];
  if (!marker.on_pitch()) return 255;
  const int16_t code = get_position_code(&marker);
  if (code & ROLE_GOALKEEPER) return 255;
  const int other = 1 - side;
  const int16_t roles = roles_marked_by(code);
  const int16_t sides = mirrored_sides(code);
  // First pass: the first opponent in squad order whose role and side both mirror the marker's. A
  // left-sided defender takes a forward with the right-side bit.
  for (int o = 0; o < SQUAD_PLACES; ++o) {
    const int16_t oc = get_position_code(&players[other][o]);
    if ((oc & roles) && (oc & sides)) return static_cast<uint8_t>(o);
  }
  int best = 255;
  float best_distance = 0;
  for (int o = 0; o < SQUAD_PLACES; ++o) {
    const MATCH_PLAYER& opp = players[other][o];
    if (!opp.on_pitch()) continue;
    const int16_t oc = get_position_code(&opp);
    if (oc & ROLE_GOALKEEPER) continue;
    // Second pass: the opponent whose mirrored position lies closest. For a left midfielder (side
    // 1, role 3) and a right-sided defender (mirrored side 8 - 7 = 1, mirrored role 6 - 1 = 5) the
    // offsets are 0 and -2. The strict comparison below lets the earlier man win a tie.
    const float d = table_distance(side_index(code) - mirrored_side_index(oc), role_index(code) - mirrored_role_index(oc));
    if (best == 255 || d < best_distance) {
      best = o;
      best_distance = d;
    }
  }
  return static_cast<uint8_t>(best);
}

bool KV3_MATCH_ENGINE::is_nearest_to_ball(const MATCH_PLAYER* player) const {
  if (!player || player->side >= SIDES) return false;
  // A keeper is answered from a flag of his own, since nearest_player is compared for outfield men
  // only. Both must be up to date before the call.
  if (is_goalkeeper(player)) return keeper_nearest[player->side] != 0;
  return nearest_player[player->side] == player;
}

// Only men with a position slot are changed; a negative amount lowers their rating.
void KV3_MATCH_ENGINE::add_to_side_match_values(uint8_t side, int16_t amount) {
  if (side >= SIDES) return;
  for (MATCH_PLAYER& p : players[side])
    if (p.position_slot >= 0) p.match_rating = static_cast<int16_t>(p.match_rating + amount);
}

bool KV3_MATCH_ENGINE::keeps_men_behind_ball(uint8_t side) const {
  if (side >= SIDES || !fixture) return false;
  if (fixture->kind == FIXTURE_KIND_FRIENDLY || fixture->kind == FIXTURE_KIND_INTERNATIONAL) return false;
  const CLUB* club = club_at(side == 0 ? fixture->home_id : fixture->away_id);
  // A human-managed club is judged by its team instruction alone. Every other side, including one
  // whose club is not found, is judged by its stance.
  if (club && is_human_managed_club(club, 0, fixture->home_first_team, nullptr, nullptr))
    return (formations[side].get_team_instructions() & TEAM_MEN_BEHIND_BALL_YES) != 0;
  return stance[side] == 3 || stance[side] == 4;
}

void KV3_MATCH_ENGINE::flag_attacking_players(uint8_t side) {
  if (side >= SIDES) return;
  for (MATCH_PLAYER& p : players[side]) {
    if (!p.on_pitch() || p.position_slot >= PITCH_PLACES || !p.player_data) continue;
    const int16_t code = get_position_code(&p);
    if (code & ROLE_GOALKEEPER) continue;
    const PLAYER* d = p.player_data;
    // Example: attributes summing to 40 give 400, and a condition of 7000 makes 7400. A midfielder
    // reaches 8400 and misses the limit of 8500; an attacking midfielder reaches 9400 and gets
    // forward runs. Forwards take no role adjustment.
    int v = 10 * (d->creativity + d->off_the_ball + d->finishing) + static_cast<int>(p.condition);
    const bool wide = (code & (SIDE_LEFT | SIDE_RIGHT)) != 0;
    if (code & ROLE_SWEEPER) v += 500;
    else if (code & ROLE_DEFENDER) v -= wide ? 500 : 1000;
    else if (code & ROLE_DEFENSIVE_MIDFIELDER) v -= wide ? 0 : 300;
    else if (code & ROLE_MIDFIELDER) v += 1000;
    else if (code & ROLE_ATTACKING_MIDFIELDER) v += 2000;
    // The instruction is only ever set here. A man below the limit keeps whatever he had.
    if (v > 8500) {
      formations[side].set_player_instruction(p.position_slot, PLAYER_FORWARD_RUNS_YES);
    }
  }
}

// Returns 1 in the area at row 0, -1 in the area at row 11 and 0 elsewhere. Columns 2 to 6 count,
// edges included.
int KV3_MATCH_ENGINE::ball_in_penalty_area() const {
  if (ball_x < 2 || ball_x > 6) return 0;
  if (ball_y >= 0 && ball_y <= 1) return 1;
  if (ball_y >= 10 && ball_y <= 11) return -1;
  return 0;
}

bool KV3_MATCH_ENGINE::may_raise_crowd_event(uint8_t side, int16_t id, int32_t& value_out) {
  if (side >= SIDES || id < FIRST_EVENT_ID || id > LAST_EVENT_ID) return false;
  // An event a side has already raised is refused. The flag is only read here, so setting it is
  // left to the caller.
  if (raised_events[side][id - FIRST_EVENT_ID] || !fixture || fixture->comp_id < 0) return false;
  // Only ids 8611 to 8623 carry match conditions; other ids in the range pass at this point.
  if (id < 8611 || id > 8623) return true;
  CLUB* club = club_at(side == 0 ? fixture->home_id : fixture->away_id);
  if (!club) return false;
  int own = 0, opponents = 0;
  uint8_t away_lead = 0, aggregate = 0, first_leg = 0;
  get_score_state(side, own, opponents, away_lead, aggregate, first_leg, false);
  const int d = own - opponents;
  const int minute = tick / TICKS_PER_MINUTE;
  int32_t sum = 0, count = 0;
  for (const MATCH_PLAYER& p : players[side])
    if (p.position_slot < 0 && p.person) {
      sum += p.match_rating;
      ++count;
    }
  const int32_t a = count ? sum / count : 0;
  COMP* comp = comp_object(fixture->comp_id);
  const COMP_RECORD* record = comp_at(fixture->comp_id);
  const bool league = comp && record && record->nation == club->nation && dynamic_cast<LEAGUE*>(comp) != nullptr;
  const bool club_league = club->division == fixture->comp_id;
  auto in = [&] { return comp && comp->is_team_still_in(club); };
  // True when the press has run a club story with this code within the given number of days.
  // Without a media object there is no story, so the events that depend on one are refused.
  auto story = [&](char code, int days) {
    const DATE since = current_date.subtract_days(static_cast<int16_t>(days));
    return media && media->find_story(nullptr, club, CLUB_STORY, static_cast<int8_t>(code), &since);
  };
  // The first run must beat a draw of 1 to 3 and the second a draw of 8 to 12, so counts of 4 and
  // 13 pass whatever is drawn. value_out is written only on success, with the second run's count.
  auto run_test = [&](int run, int other_run) {
    COMP_STATS_TEAM* t = comp && comp->stats ? comp->stats->find_team(club) : nullptr;
    if (!t) return false;
    const int r1 = get_random(3) + 1;
    if (!(r1 < t->runs[run].count)) return false;
    const int r2 = get_random(5) + 8;
    if (!(r2 < t->runs[other_run].count)) return false;
    value_out = t->runs[other_run].count;
    return true;
  };
  // The conditions stop at the first failure, so their order decides how many random numbers are
  // drawn. Reordering them changes every later draw of the match.
  switch (id) {
    case 8611:
      if (!league || !(d > get_random(3)) || !in()) return false;
      return (story(97, 10) && a > 8000) || (story(98, 10) && a > 7750) || (story(99, 10) && a > 7500);
    case 8612:
      return club_league && d > get_random(3) && in() && story(92, 30) && a > 7500;
    case 8613:
      return league && d > get_random(3) && in() && story(95, 10) && a > 7500;
    case 8614:
      return league && d < get_random(-3) && minute > 30 && in() && story(63, 10) && a <= 6699;
    case 8615:
      if (!league || !(d < get_random(-3)) || minute <= 30 || !in()) return false;
      return (story(97, 10) || story(98, 10) || story(65, 10) || story(99, 10)) && a <= 6699;
    case 8616:
      return club_league && d < get_random(-3) && in() && story(92, 30) && a <= 6699;
    case 8617:
      if (!league || !(d < get_random(-3)) || minute <= 30 || !in()) return false;
      return (story(95, 10) || story(64, 10)) && a <= 6699;
    case 8618:
      if (!league || !(d > get_random(3)) || minute <= 30 || !in()) return false;
      return (story(63, 10) || story(96, 10)) && a >= 7001;
    case 8619:
      return league && d > get_random(2) + 1 && minute > 30 && run_test(0, 2);
    case 8620:
      return league && d < -1 - get_random(2) && minute > 30 && run_test(1, 3);
    case 8621:
      return league && d > get_random(3) + 1 && minute > 30 && run_test(1, 3);
    case 8622:
      // After minute 75 a side more than one goal behind no longer qualifies.
      return league && d < get_random(-3) && minute > 30 && (minute <= 75 || d >= -1) && run_test(0, 2);
    case 8623: {
      if (!league) return false;
      // One goal down counts after minute 80. Two goals down counts earlier, from a minute drawn
      // between 71 and 80.
      bool late = d == -1 && minute > 80;
      if (!late && d == -2) late = minute > 70 + get_random(10);
      return late && run_test(0, 2);
    }
    default:
      return true;
  }
}

void KV3_MATCH_ENGINE::mark_referee() {
  if (!referee.official || !fixture || fixture->comp_id < 0 || fixture->kind == FIXTURE_KIND_FRIENDLY) return;
  const int s = side_stats[0].sent_off + side_stats[1].sent_off;
  const int b = side_stats[0].yellow_cards + side_stats[1].yellow_cards;
  // Example: a score of 7400 starts at 7. With no sending-off and four bookings it becomes 8; with
  // two sendings-off and six bookings it becomes 5. One sending-off, or three to five bookings,
  // changes nothing.
  int mark = referee.match_score / 1000;
  if (s == 0) ++mark;
  else if (s == 2) --mark;
  else if (s >= 3) mark -= 2;
  if (b > 5) --mark;
  else if (b < 3) ++mark;
  // Extreme marks are kept rare: 3 or less becomes 4 except once in 500 draws, and more than 8
  // becomes 8 except once in 25. The clamp below holds the ones that slip through to 1 to 10.
  if (mark <= 3 && get_random(500) != 0) mark = 4;
  if (mark > 8 && get_random(25) != 0) mark = 8;
  mark = mark < 1 ? 1 : mark > 10 ? 10 : mark;
  if (officials_manager) officials_manager->record_referee_mark(fixture->referee, s, b, mark);
}
