// Substitutions in play: whom a side takes off and brings on within the changes still
// allowed, and the refit of the outfield positions after a change or a loss.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "database/database.h"
#include "database/player.h"
#include "match/engine/match_engine.h"
#include "match/match_man.h"
#include "match/team_selection.h"
#include "platform/failure.h"
#include "platform/numeric.h"
#include "platform/textutil.h"
#include "tactics/tactics_manager.h"

namespace {
constexpr const char* kSource = "match_man";

// Without an engine the code is 0, which has no role bit, so position_weight gives such a player
// 1.0.
int16_t position_code_of(const MATCH_PLAYER* p) { return p->engine ? p->engine->get_position_code(p) : 0; }

// Rating and condition count equally here; the lowest sum goes off first.
int player_value(const MATCH_PLAYER* p) { return trunc_int(double(p->match_rating) + double(p->condition)); }

// The tests run from the back of the side forwards and the first hit wins, so a code with both
// defender and midfielder bits weighs 1.35. A higher weight raises the player's value and so keeps
// him on longer.
double position_weight(int16_t code) {
  if (code & (ROLE_DEFENDER | ROLE_SWEEPER)) return 1.35;
  if (code & ROLE_DEFENSIVE_MIDFIELDER) return 1.2;
  if (code & ROLE_MIDFIELDER) return 1.1;
  return 1.0;
}

// The rules both orderings share: 0 when they leave the two to the values.
int compare_common(const MATCH_PLAYER* a, const MATCH_PLAYER* b) {
  // A negative result puts a nearer the front of the list, which means he goes off sooner. Players
  // without data sort last, and two of them compare equal.
  const bool a_missing = !a || !a->player_data, b_missing = !b || !b->player_data;
  if (a_missing || b_missing) return a_missing == b_missing ? 0 : a_missing ? 1 : -1;
  // A player unable to go on comes before the others, whatever his value.
  const bool a_out = a->position_slot == SLOT_UNAVAILABLE, b_out = b->position_slot == SLOT_UNAVAILABLE;
  if (a_out != b_out) return a_out ? -1 : 1;
  // Next come players standing in goal with a goalkeeper ability below 20. The code must be
  // exactly ROLE_GOALKEEPER, so a mixed code does not count.
  const bool a_poor = position_code_of(a) == ROLE_GOALKEEPER && a->player_data->goalkeeper < 20;
  const bool b_poor = position_code_of(b) == ROLE_GOALKEEPER && b->player_data->goalkeeper < 20;
  if (a_poor != b_poor) return a_poor ? -1 : 1;
  return 0;
}

bool is_missing(const MATCH_PLAYER* p) { return !p || !p->player_data; }

int compare_values(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }

// The position entry of a slot of the working formation.
struct POSITION_ENTRY {
  int16_t code = 0;
  int16_t extra = 0;
  int8_t slot = 0;
  uint32_t instructions[2] = {0, 0};
  uint8_t marking = 0;
};

// The slot is kept even when it is out of range or there is no formation; the instructions and
// marking then stay at zero.
void read_slot(const FORMATION* formation, int8_t slot, POSITION_ENTRY& e) {
  e.slot = slot;
  if (!formation || slot < 0 || slot >= PITCH_PLACES) return;
  e.instructions[0] = formation->player_instructions[slot].low;
  e.instructions[1] = formation->player_instructions[slot].high;
  e.marking = formation->get_marking_type(slot);
}
}  // namespace

int compare_by_condition(const MATCH_PLAYER* a, const MATCH_PLAYER* b) {
  // Zero from compare_common can also mean that both players are missing, so that is tested before
  // the values read through the pointers.
  if (const int c = compare_common(a, b); c != 0 || is_missing(a) || is_missing(b)) return c;
  return compare_values(player_value(a), player_value(b));
}

int compare_substitution_candidates(const MATCH_PLAYER* a, const MATCH_PLAYER* b) {
  if (const int c = compare_common(a, b); c != 0 || is_missing(a) || is_missing(b)) return c;
  // With a value of 100 each, a defender counts 135, a midfielder 110 and a player with none of
  // the weighted roles 100, so the last goes first. Cutting to whole numbers makes near values
  // equal, and the stable sort then keeps squad order.
  const int wa = trunc_int(position_weight(position_code_of(a)) * player_value(a));
  const int wb = trunc_int(position_weight(position_code_of(b)) * player_value(b));
  return compare_values(wa, wb);
}

// Takes the first k players who may go, offers their positions to them and the bench together, and
// applies what pick_best_team chooses. Someone on the list can be chosen again, so fewer than k
// changes may follow. With goalkeeper set, the first position to fill is the goal.
void MATCH_MANAGER::make_substitutions(bool goalkeeper) {
  if (subs_left == 0 || !engine || !players) return;
  KV3_MATCH_ENGINE& e = *engine;

  // The players who may go: those on the pitch and those unable to go on, not yet replaced.
  std::vector<MATCH_PLAYER*> out_list;
  for (int i = 0; i < SQUAD_PLACES; ++i) {
    MATCH_PLAYER& p = players[i];
    const bool on = p.position_slot >= 0 && p.position_slot < PITCH_PLACES;
    if (on || (p.position_slot == SLOT_UNAVAILABLE && !p.substituted())) out_list.push_back(&p);
  }
  // Stable: equal players keep their squad order, so a match replays the same.
  if (out_list.size() < std::size_t(PITCH_PLACES))
    std::stable_sort(out_list.begin(), out_list.end(), [](const MATCH_PLAYER* a, const MATCH_PLAYER* b) {
      // The weighted order serves when fewer than PITCH_PLACES players are listed; a longer list
      // is ordered by the plain values.
      return compare_substitution_candidates(a, b) < 0;
    });
  else
    std::stable_sort(out_list.begin(), out_list.end(),
                     [](const MATCH_PLAYER* a, const MATCH_PLAYER* b) { return compare_by_condition(a, b) < 0; });
  // With 3 changes left and 11 players listed, only the first 3 are considered.
  const int k = std::min<int>(subs_left, int(out_list.size()));
  if (k == 0) return;

  // The positions to fill.
  POSITION_ENTRY positions[PITCH_PLACES];
  int16_t codes[PITCH_PLACES] = {}, extras[PITCH_PLACES] = {};
  uint32_t instructions[PITCH_PLACES][2] = {};
  uint8_t markings[PITCH_PLACES] = {};
  for (int j = 0; j < k; ++j) {
    const MATCH_PLAYER* p = out_list[j];
    POSITION_ENTRY& pos = positions[j];
    const bool unable = p->position_slot == SLOT_UNAVAILABLE;
    // A player unable to go on has a marker in position_slot rather than a place, so the place he
    // left is read from previous_slot.
    const int8_t slot = goalkeeper && j == 0 ? 0 : unable ? p->previous_slot : p->position_slot;
    read_slot(formation, slot, pos);
    if (goalkeeper && j == 0) {
      pos.code = formation ? int16_t(formation->get_position(0, 0)) : ROLE_GOALKEEPER;
    } else if (unable) {
      // His home position stands in for a current one, and his extra code stays 0.
      pos.code = e.get_home_position_code(p);
    } else {
      pos.code = e.get_position_code(p);
      pos.extra = e.get_extra_position_code(p);
    }
    // These arrays run parallel to positions: index j must mean the same place in each, because
    // the choice comes back by that index.
    codes[j] = pos.code;
    extras[j] = pos.extra;
    instructions[j][0] = pos.instructions[0];
    instructions[j][1] = pos.instructions[1];
    markings[j] = pos.marking;
  }

  // The candidates: those k, then the unused bench.
  std::vector<STAFF*> candidates;
  // The order matters later: candidates are applied in this sequence, so the places of those going
  // off are dealt with before the bench comes on.
  for (int j = 0; j < k; ++j)
    if (out_list[j]->person) candidates.push_back(out_list[j]->person);
  const int size = squad_size();
  for (int s = PITCH_PLACES; s < size; ++s)
    if (players[s].position_slot == SLOT_BENCH && players[s].person) candidates.push_back(players[s].person);
  if (candidates.empty()) return;

  const bool national = is_national_team(club);
  uint32_t flags = main_selection_flags(national ? 0x8a09du : 0x8a0cbu, national, opponent);
  // This bit is also the only difference between the two flag values in rearrange_positions.
  if (keeps_holiday_choices()) flags |= 0x400000;
  STAFF* chosen[PITCH_PLACES] = {};
  // The candidate count is passed as int8_t, so it is capped at 127 before the cast.
  pick_best_team(candidates.data(), int8_t(std::min<std::size_t>(candidates.size(), 127)), codes, int8_t(k), 0, chosen,
                 flags, club, this, manager, 0, instructions, markings,
                 formation ? formation->get_team_instructions() : 0, extras);

  // A position the selection left open keeps its player, so that nobody goes off unreplaced.
  for (int j = 0; j < k; ++j)
    if (!chosen[j] && std::find(chosen, chosen + k, out_list[j]->person) == chosen + k) chosen[j] = out_list[j]->person;

  // The changes on the pitch.
  std::vector<MATCH_PLAYER*> on_list, off_list;
  // Read once, so every change made in this call carries the same minute.
  const int8_t minute = e.capped_minute();
  for (STAFF* person : candidates) {
    MATCH_PLAYER* p = find_match_player(person);
    if (!p) {
      char text[100];
      std::snprintf(text, sizeof text, "MATCH_MANAGER::make_substitutions()\nNo match player for person %d",
                    int(person->id));
      report_failure(kSource, __LINE__, text);
      continue;
    }
    // Stays -1 when the selection left this person out; otherwise it is the index of the position
    // he fills.
    int j = -1;
    for (int q = 0; q < k; ++q)
      if (chosen[q] == person) j = q;
    if (j >= 0) {
      if (p->position_slot == SLOT_BENCH) {
        // Only a player coming off the bench uses up a change; moving someone who stays on costs
        // nothing.
        --subs_left;
        e.bring_on_substitute(p, positions[j].slot, minute);
        on_list.push_back(p);
      } else if (p->position_slot >= 0) {
        // A player who stays may get another of the k places, for example when a substitute suits
        // his old one better.
        p->position_slot = positions[j].slot;
        e.roster_changed();
      }
    } else if (p->position_slot != SLOT_BENCH) {
      // Only players already in use reach this: a bench player who was not chosen is left alone.
      e.take_off_substituted(p, minute);
      off_list.push_back(p);
    }
  }

  // The goalkeeper is cleared and looked up again once all the slots are final, since any of the
  // moves above may have changed who stands in goal.
  e.clear_goalkeeper(side);
  e.get_goalkeeper(side);

  const std::size_t c = on_list.size();
  // With nobody brought on there is nothing to announce, and the captain and positions are left as
  // they are.
  if (c == 0) return;
  // The event depends on the number brought on: 8026 for one, 8028 for two, 8025 for three or
  // more.
  e.raise(c >= 3 ? 8025 : c == 2 ? 8028 : 8026, -1, int8_t(side));
  const int8_t other = int8_t(1 - side);
  // Pairs are formed by order in the two lists, not by position; anyone beyond the shorter list
  // gets no event of his own.
  for (std::size_t l = 0; l < c && l < off_list.size(); ++l) {
    const MATCH_PLAYER* in = on_list[l];
    const MATCH_PLAYER* gone = off_list[l];
    if (e.live) {
      const int gone_feeling = get_random(gone->feeling_for_opponent);
      if (gone_feeling < -10) {
        e.raise(8477, -1, other);
      } else {
        // The incoming player is tried only if the one going off did not raise the event, so a
        // pair raises 8477 at most once. The 8478 test below works the same way.
        const int in_feeling = get_random(in->feeling_for_opponent);
        if (in_feeling < -10) e.raise(8477, -1, other);
      }
      // The bound mixes rating and feeling: a rating of 6000 and a feeling of 60 give 200 + 60 -
      // 233 = 27.
      const int gone_club = get_random(trunc_int(gone->match_rating / 30.0) + gone->feeling_for_club - 233);
      const int threshold = get_random(30);
      if (gone_club > threshold) {
        e.raise(8478, -1, int8_t(gone->get_side()));
      } else {
        const int in_club = get_random(in->feeling_for_club);
        const int in_threshold = get_random(30);
        if (in_club > in_threshold) e.raise(8478, -1, int8_t(in->get_side()));
      }
    }
    // The event tells an injured player's change from an ordinary one; the player coming on is
    // passed before the one going off.
    e.raise(gone->minute_injured != -1 ? 8407 : 8027, int8_t(in->squad_no), int8_t(in->get_side()),
            int8_t(gone->squad_no), int8_t(gone->get_side()), 0);
  }

  // The captain: the club's sheet, the working copy the match writes back, and the side's
  // captain in play.
  const uint8_t best = best_captain_on_pitch();
  // best is an index into players. At 255 nobody qualifies, and all three places keep the captain
  // they had.
  if (best != 255) {
    if (tactics_manager && club) tactics_manager->set_captain(club, best, sheet_seat_flag());
    if (players[best].person) team_sheet.captain = players[best].person->id;
    e.side_stats[side].captain = best;
  }
  // Comes last because it reads the slots as the changes have left them.
  rearrange_positions();
}

// Shares the outfield slots out again among the same players; nobody comes on or goes off. It
// needs the engine, the players and a formation, and otherwise does nothing.
void MATCH_MANAGER::rearrange_positions() {
  if (!engine || !players || !formation) return;
  KV3_MATCH_ENGINE& e = *engine;
  STAFF* on_pitch[PITCH_PLACES] = {};
  int count = 0;
  for (int i = 0; i < SQUAD_PLACES && count < PITCH_PLACES; ++i)
    if (players[i].position_slot >= 0 && players[i].position_slot < PITCH_PLACES && players[i].person)
      on_pitch[count++] = players[i].person;
  // The formation is chosen anew only with every place filled. A side that is short of players
  // keeps its formation, and just the refit below runs.
  if (count == PITCH_PLACES) choose_formation(on_pitch, PITCH_PLACES, 0x8c1, 2);

  // The outfield players and their own positions.
  STAFF* persons[PITCH_PLACES] = {};
  POSITION_ENTRY positions[PITCH_PLACES];
  int16_t codes[PITCH_PLACES] = {}, extras[PITCH_PLACES] = {};
  uint32_t instructions[PITCH_PLACES][2] = {};
  uint8_t markings[PITCH_PLACES] = {};
  int n = 0;
  for (int i = 0; i < SQUAD_PLACES && n < PITCH_PLACES; ++i) {
    MATCH_PLAYER& p = players[i];
    if (p.position_slot < 0 || p.position_slot >= PITCH_PLACES || !p.person) continue;
    // The goalkeeper is left out of the refit, so he keeps his slot and nobody else can be given
    // it.
    if (e.get_position_code(&p) == ROLE_GOALKEEPER) continue;
    POSITION_ENTRY& pos = positions[n];
    read_slot(formation, p.position_slot, pos);
    // Read after choose_formation, so the codes belong to the formation now in force.
    pos.code = e.get_position_code(&p);
    pos.extra = e.get_extra_position_code(&p);
    codes[n] = pos.code;
    extras[n] = pos.extra;
    instructions[n][0] = pos.instructions[0];
    instructions[n][1] = pos.instructions[1];
    markings[n] = pos.marking;
    persons[n] = p.person;
    ++n;
  }
  if (n == 0) return;
  const uint32_t flags = keeps_holiday_choices() ? 0x408800u : 0x8800u;
  STAFF* chosen[PITCH_PLACES] = {};
  if (!pick_best_team(persons, int8_t(n), codes, int8_t(n), 0, chosen, flags, club, this, manager, 0, instructions,
                      markings, formation->get_team_instructions(), extras))
    return;
  // Only a full refit is applied: a position left open would leave two players one slot.
  for (int j = 0; j < n; ++j)
    if (!find_match_player(chosen[j])) return;
  // Every choice has been checked by now, so the refit is applied whole or not at all.
  for (int j = 0; j < n; ++j) {
    MATCH_PLAYER* p = find_match_player(chosen[j]);
    // The slots come from the copy taken before the refit, so a swap works: if players in 3 and 5
    // change places, writing the first does not disturb the second.
    p->position_slot = positions[j].slot;
    e.roster_changed();
    // Worked out again after the slot is set, so that it sees the new position.
    p->compute_action_skills(0);
  }
}
