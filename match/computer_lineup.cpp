// The computer's line-up: whether to rest players for a bigger match in the coming week,
// who is available, the formation, the pick with its squad-rule repair, the team sheet
// with a captain, and the team instructions by the playing style.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/discipline.h"
#include "match/engine/match_engine.h"
#include "match/injury_manager.h"
#include "match/lineup_carry.h"
#include "match/match_man.h"
#include "match/player_rating.h"
#include "match/team_selection.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kSource = "match_man";
// Running total of candidates whose carried record still matched. Nothing here resets it, so a
// caller that wants the figure for one match has to take the difference between two readings.
uint64_t carried_players = 0;

// The positions of the players rested, by rotation state.
const int16_t kRest0[] = {1, 2052, 132, 516, 516, 516, 2064, 144, 528, 528, 528, 64, 64, 64};
// The number of entries has to agree with the count the rest step passes to pick_best_team: 14, 7
// and 2 for the three lists. A longer count would read past the array.
const int16_t kRest1[] = {4, 4, 516, 16, 16, 528, 64};
const int16_t kRest2[] = {4, 16};


// A null fixture, or one whose competition has no object, counts as still in, so the weights are
// not cut for friendlies and the like.
bool still_in(const FIXTURE* f, const CLUB* club) {
  COMP* comp = f ? comp_object(f->comp_id) : nullptr;
  return !comp || comp->is_team_still_in(club);
}

// The fixture must not be null. A club that plays on neither side gets the home club back.
CLUB* other_side(const FIXTURE* f, const CLUB* club) { return f->home() == club ? f->away() : f->home(); }

// A player the club has loaned out.
bool loaned_out(const STAFF* person, const CLUB* club) {
  // Both a loan and a main contract are needed, and the main one must belong to this club or to
  // the club linked to it. A player borrowed from an unrelated club therefore stays available.
  if (!contract_manager) return false;
  const STAFF_CONTRACT* loan = contract_manager->get_loan_contract(person);
  const STAFF_CONTRACT* main = contract_manager->get_contract(person);
  if (!loan || !main) return false;
  const CLUB* parent = linked_club(club, nullptr, 1);
  return main->club == club->id || (parent && main->club == parent->id);
}

bool is_human_run(const CLUB* club) { return is_human_managed_club(club, 0, 1, nullptr, nullptr) != 0; }

// The carry's match is this one: the club's side in the same fixture on the same day,
// before the same squad.
bool carried_for(const LINEUP_CARRY& carry, const CLUB* club, const FIXTURE* f, int8_t reserve_side, bool national,
                 const void* squad) {
  // The squad links are compared byte for byte, so one changed or reordered link refuses the whole
  // carry. Without a fixture or a squad nothing can match.
  return carry.filled && carry.club == club && f && carry.comp_id == f->comp_id && carry.day == f->day &&
         carry.year == f->year && carry.date.same_day_as(current_date) && carry.reserve_side == reserve_side &&
         carry.national == national && squad && std::memcmp(carry.squad, squad, sizeof carry.squad) == 0;
}

// False unless a human runs the club, has a manager record and is on holiday. The setting is an
// index from 0 to 4, and anything outside that range reads as switched off.
bool holiday_setting(const CLUB* club, int setting) {
  STAFF* human = nullptr;
  if (!is_human_managed_club(club, 1, 1, &human, nullptr) || !human || !human_manager) return false;
  const HUMAN_MANAGER_RECORD* r = human_manager_of(human);
  return r && r->on_holiday && setting >= 0 && setting < 5 && r->holiday_settings[setting];
}
}  // namespace

// With a competition reputation of 20 and an opponent of 6000 the result is 333 * 20 + 6000 / 3 =
// 8660. A missing competition or opponent adds nothing.
int match_importance(const FIXTURE* f, const CLUB* opponent) {
  const COMP_RECORD* comp = f ? f->comp() : nullptr;
  // The summer cup is worth what the European cup it leads into is worth.
  if (comp && is_key_record(idx::INTER_TOTO_CUP, comp->id))
    if (const COMP_RECORD* european = comp_at(idx::UEFA_CUP)) comp = european;
  return 333 * (comp ? comp->reputation : 0) + (opponent ? opponent->reputation : 0) / 3;
}

// No entry, or position 0, halves the weight. Positions 1 to 6 keep it whole, and from 7 down it
// shrinks: a weight of 4000 at position 8 becomes 4000 * 6 / 8 = 3000.
int weigh_by_group_standing(int weight, const COMP_STATS_TEAM* entry) {
  const int position = entry ? entry->position : 0;
  if (position == 0) return weight / 2;
  return position > 6 ? weight * 6 / position : weight;
}

// Adds the match-dependent bits to the caller's base flags. The bit 0x80000 matters later in
// pick_computer_team, which names three key players only while it is set; reserve, rotated and
// eliminated sides can lose it here. Both club and opp are read without a null check.
uint32_t MATCH_MANAGER::main_selection_flags(uint32_t flags, bool national, const CLUB* opp) {
  if (reserve_side) {
    flags = (flags | 0x20100u) & ~0x80000u;
  } else {
    const int diff = club->reputation - opp->reputation;
    if (fixture && (fixture->kind == 1 || fixture->kind == 9)) {
      // The two draws are separate statements on purpose of order: inside one sum C++ leaves the
      // order of the calls open, and the same random sequence could then give another threshold.
      const int up = get_random(2000);
      const int down = get_random(-4000);
      if (diff > up + down) flags |= 0x100;
    } else if (diff > get_random(3000) + 3000) {
      // Outside kinds 1 and 9, a lead in reputation must beat 3000 plus a random part. This test
      // comes before the rotation test, so a clear favourite keeps 0x80000 even when it rests
      // players.
      flags |= 0x100;
      if (!national) flags |= 0x10000;
    } else if (rotation != ROTATION_NONE || !still_in(fixture, club)) {
      flags = (flags | 0x100) & ~0x80000u;
    } else if (!national) {
      flags |= 0x10000;
    }
  }
  if (important_match) flags |= 0x800000;
  return flags;
}

bool MATCH_MANAGER::keeps_holiday_choices() const { return !reserve_side && holiday_setting(club, 3); }

// Mode 2 builds the whole sheet anew, while mode 1 keeps the available players already on it and
// fills the gaps. The steps depend on their order: the rest list narrows the candidates, the
// candidates give captain and formation, the formation gives the positions to pick for, and the
// squad rule is checked before anyone is placed. Returns how many players were placed.
int8_t MATCH_MANAGER::pick_computer_team(CLUB* opp, int8_t mode) {
  if (!opp) fatal_failure(kSource, __LINE__, "MATCH_MANAGER::pick_computer_team()\nNo opponent");
  const int size = squad_size();
  const bool national = is_national_team(club);
  const bool human_run = is_human_run(club);
  const int seat = human_sheet;
  const COMP_RECORD* comp = fixture ? fixture->comp() : nullptr;
  const int comp_importance = comp ? comp->reputation : 0;
  const uint8_t crowd = side == 0 ? engine->home_crowd_support : engine->away_crowd_support;
  important_match = 0;
  FIXTURE next_match{};  // the club's next match within the week, when rotation weighs it
  bool has_next = false;

  // 1. Rest players for a bigger match in the coming week?
  if (!reserve_side && club->reputation >= 6000 && fixture && fixture->comp_id != -2 && !human_run && !national &&
      count_squad_players(club, 0, 1) > 30) {
    // P is the weight of today's match and l below that of the next one. Only their ratio and the
    // size of P decide how many are rested.
    int P = match_importance(fixture, opp);
    const int round = fixture->round_code;
    if (fixture->kind == 8 && (side == 1 || (round >= 120 && round <= 124) || (round >= 130 && round <= 135) ||
                               (round >= 150 && round <= 155)))
      important_match = 1;
    // Each point of crowd support adds a fifteenth, capped at 1.4: support 3 gives 1.2, and from 6
    // upwards the factor no longer grows.
    P = int(P * std::min(1 + crowd * 0.06666666666666667, 1.4));
    if (get_key_league_match_kind(opp, club)) {
      P = int(P * 1.75);
      important_match = 1;
    } else if (is_rival(club, opp)) {
      P = int(P * 1.5);
    }
    // Once the club is out, today's result counts for less. The manager's sportsmanship sets how
    // much is left: 10 keeps 0.4 of P and 20 keeps 0.8, while a side without a manager keeps half.
    if (!still_in(fixture, club)) {
      important_match = 0;
      P = manager ? int(P * manager->sportsmanship * 0.04) : P / 2;
    }
    if (fixture_manager) {
      const DATE from = current_date.add_days(1), to = current_date.add_days(7);
      LLIST ahead;
      ahead.init();
      fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(),
                                            to.get_year(), club->id, &ahead, -1, -2, 1);
      // Only the first fixture in the list is weighed; later ones in the same week have no effect.
      const FIXTURE* next = ahead.first ? static_cast<const FIXTURE*>(ahead.first->data) : nullptr;
      if (next && next->comp_id != -2) {
        // Copied by value because the rest step below still needs the fixture after the list has
        // been cleared.
        next_match = *next;
        has_next = true;
        const CLUB* next_opponent = other_side(next, club);
        int l = match_importance(next, next_opponent);
        if (get_key_league_match_kind(next_opponent, club))
          l = int(l * 1.5);
        else if (is_rival(club, next_opponent))
          l = int(l * 1.35);
        // Travel is judged by the stadium and not by the side named first, so a match on a neutral
        // ground also gets the away factor.
        if (next_opponent && next->stadium_id != club->stadium)
          l = int(l * (next_opponent->nation != club->nation ? 1.2 : 1.1));
        if (!still_in(next, club)) {
          l /= 3;
        } else if (fixture && is_domestic_division(fixture->comp_id) && (next->kind == 7 || next->kind == 8)) {
          // A league match before a group game: a side placed low in its group has less to play for.
          COMP* next_comp = comp_object(next->comp_id);
          if (next_comp && next_comp->stats) l = weigh_by_group_standing(l, next_comp->stats->find_team(club));
        }
        // Indexed by the days until the next match. The nearer it is, the more it weighs: l =
        // 10000 becomes 12400 at two days, stays 10000 at five and falls to 6400 at seven. Entry 0
        // is not reached, as the guard below starts at 1.
        static constexpr double kByDays[8] = {1, 1.36, 1.24, 1.12, 1, 0.88, 0.76, 0.64};
        const int days = next->date().days_between(current_date);
        if (days >= 1 && days <= 7) l = int(l * kByDays[days]);
        const int players = count_squad_players(club, 0, 1);
        // The strictest case comes first. With P = 6000 and l = 12400, a squad of 41 rests
        // fourteen, one of 38 rests seven and one of 33 rests two. From P = 10000 up this step
        // rests nobody, whatever comes next.
        if (l > 2 * P && players > 40 && P < 7000)
          rotation = ROTATION_REST_FOURTEEN;
        else if (l > 1.4 * P && players > 35 && P < 8500)
          rotation = ROTATION_REST_SEVEN;
        else if (l > 1.1 * P && P < 10000)
          rotation = ROTATION_REST_TWO;
      }
      ahead.clear();
    }
  }

  auto suspended_for = [&](const STAFF* s, const FIXTURE* f) {
    return f && f->comp_id != -2 && discipline && discipline->is_player_suspended(s, f->comp_id, 1, f);
  };
  auto away_with_country = [&](const STAFF* s, const DATE& on) {
    return player_international_status(s, on, club) != nullptr;
  };
  auto refused_for = [&](const STAFF* s, const FIXTURE* f) {
    return transfer_manager && transfer_manager->check_player_eligible(s, f) != 0;
  };
  // The loose form rules out only players in the OUT state; the strict form rules out everyone who
  // is not fully FIT. The main candidate loop is strict for a reserve side.
  auto injured = [&](const STAFF* s, bool strict) {
    if (!injury_manager) return false;
    const int state = injury_manager->get_injury_state(s);
    return state == INJURY_STATE_OUT || (strict && state != INJURY_STATE_FIT);
  };

  // 2. The rest list: the best for the state's positions sit this one out. Nobody who
  // cannot play the next match is rested for it.
  std::vector<STAFF*> rest;
  if (rotation != ROTATION_NONE && !human_run && !national) {
    // A reserve fixture's squad is called two days ahead.
    const DATE called = fixture && is_key_record(idx::RESERVE, fixture->comp_id) ? current_date.add_days(2) : current_date;
    std::vector<STAFF*> candidates;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
      STAFF* s = staff_at(squad_link(k));
      if (!player_data_of(s)) continue;
      if (s->age < 16 && comp_importance > 10) continue;
      if (injured(s, false)) continue;
      if (reserve_side && suspended_for(s, fixture)) continue;
      // Whoever would miss the next match anyway gains nothing from a rest, so he stays out of
      // this list and remains available today. A ban counts here only if the next match is in
      // another competition.
      if (!reserve_side && has_next &&
          ((fixture && next_match.comp_id != fixture->comp_id && suspended_for(s, &next_match)) ||
           refused_for(s, &next_match) || away_with_country(s, next_match.date())))
        continue;
      if (away_with_country(s, called)) continue;
      if (loaned_out(s, club)) continue;
      candidates.push_back(s);
    }
    if (!candidates.empty()) {
      // The count travels as an int8_t, so the list is cut at 127 to keep it from turning
      // negative.
      captain = choose_captain(candidates.data(), int8_t(std::min<std::size_t>(candidates.size(), 127)));
      if (!captain) fatal_failure(kSource, __LINE__, "MATCH_MANAGER::pick_computer_team()\nNo captain");
      const int16_t* positions = rotation == 0 ? kRest0 : rotation == 1 ? kRest1 : kRest2;
      const int n = rotation == 0 ? 14 : rotation == 1 ? 7 : 2;
      const uint32_t flags = !reserve_side ? 0xa520c2u : holiday_setting(club, 3) ? 0xc520c2u : 0x8520c2u;
      // Larger than the longest request of 14, and zeroed so that a position nobody could fill
      // stays null and is dropped by the loop below.
      STAFF* out[20] = {};
      pick_best_team(candidates.data(), int8_t(std::min<std::size_t>(candidates.size(), 127)), positions, int8_t(n), 0,
                     out, flags, club, this, manager);
      for (int i = 0; i < n; ++i)
        if (out[i]) rest.push_back(out[i]);
    }
  }

  // 3. A full pick starts from an empty sheet.
  if (mode == 2 && tactics_manager) tactics_manager->clear_team_sheet(club, seat);

  // 4. The main candidates; mode 1 keeps the sheet's available players in their slots. The
  // match day's check of this match found the same candidates when neither rested anybody.
  const bool full_pick = mode == 2;
  // Plain means that neither a rest list nor a human's squad flags shaped the candidates. Only
  // when both picks are plain can the carried list stand in for the scan of the squad.
  const bool plain = full_pick && rotation == ROTATION_NONE && !human_run;
  const LINEUP_CARRY* carry =
      full_pick && lineup_reuse && carried_for(*lineup_reuse, club, fixture, reserve_side, national, squad)
          ? lineup_reuse
          : nullptr;
  std::vector<STAFF*> candidates;
  STAFF* kept[SQUAD_PLACES] = {};
  int kept_count = 0;
  if (carry && carry->plain && plain) candidates.assign(carry->candidates, carry->candidates + carry->count);
  // The extra condition does not change during the loop: the scan runs in full, or not at all when
  // the list was taken over above.
  for (int k = 0; k < CLUB_SQUAD_SIZE && !(carry && carry->plain && plain); ++k) {
    STAFF* s = staff_at(squad_link(k));
    if (!player_data_of(s)) continue;
    if (!reserve_side && s->age < 16 && comp_importance > 10) continue;
    bool skip = false;
    // With rotation on, human clubs go by their players' squad flags and the computer's clubs by
    // the rest list. National sides use squad membership in either case.
    if (rotation != ROTATION_NONE) {
      if (human_run) {
        if (national)
          skip = !(s->squad_flags & 8);
        else if (reserve_side)
          skip = (s->squad_flags & 1) && !(tactics_manager && tactics_manager->find_player_slot(club, s, seat) != NO_SHEET_SLOT);
        else
          skip = (s->squad_flags & 2) != 0;
      } else {
        // Only real people sit out: the generated players are there to fill the side.
        const bool real = s->id < db_staff_count;
        if (national)
          // The senior squad stays out of the 'B' side; an under-21 side's own squad carries
          // the same flag.
          skip = real && (s->squad_flags & SQUAD_NATIONAL) && !is_second_national_team(club);
        else
          skip = real && std::find(rest.begin(), rest.end(), s) != rest.end();
      }
    } else if (national) {
      skip = (s->squad_flags & SQUAD_NATIONAL_B) != 0;  // the 'B' squad stays out of the senior side
    }
    // A national side leaves its injured out too: a member out for under two weeks stays in
    // the squad.
    if (national && injured(s, false)) skip = true;
    // Permits, bans, call-ups, eligibility and loans are club matters, so a national side skips
    // them all.
    if (!national) {
      // A player without a valid permit stays out; one who holds his plays.
      if (transfer_manager && transfer_manager->lacks_work_permit(s, club, 0)) skip = true;
      if (injured(s, reserve_side != 0) || suspended_for(s, fixture) || away_with_country(s, current_date) ||
          refused_for(s, fixture) || loaned_out(s, club))
        skip = true;
    }
    const uint8_t slot = mode == 1 && tactics_manager ? tactics_manager->find_player_slot(club, s, seat) : NO_SHEET_SLOT;
    // In mode 1 an unavailable player is also taken off the sheet. The last step writes only the
    // players it places, so his old entry could otherwise outlive the pick if the slot stays
    // empty.
    if (skip) {
      if (mode == 1 && slot != NO_SHEET_SLOT && tactics_manager) tactics_manager->remove_player(club, s, seat);
      continue;
    }
    // A sheet player beyond this match's squad size keeps no slot; he competes as an ordinary
    // candidate.
    if (mode == 1 && slot != NO_SHEET_SLOT && slot < size) {
      kept[slot] = s;
      ++kept_count;
      continue;
    }
    candidates.push_back(s);
  }
  // With nobody kept, the pick goes on as mode 2 and so chooses a captain and key players.
  // full_pick was fixed earlier and stays false, so this fallback neither reads nor fills a carry.
  if (mode == 1 && kept_count == 0) mode = 2;
  const int8_t count = int8_t(std::min<std::size_t>(candidates.size(), 127));

  // Each candidate's entry in the carry whose records still stand as they were, or -1.
  std::array<int16_t, LINEUP_CARRY::MAX_CANDIDATES> held;
  held.fill(-1);
  for (int c = 0; carry && c < count; ++c) {
    // The same index is tried first, which settles it at once when both lists line up. The search
    // through the rest handles lists that a rest or a changed squad has shifted.
    int j = c < carry->count && carry->candidates[c] == candidates[c] ? c : -1;
    for (int i = 0; j < 0 && i < carry->count; ++i)
      if (carry->candidates[i] == candidates[c]) j = i;
    // The same person with any changed record keeps -1, so his captaincy and memo are worked out
    // afresh.
    if (j >= 0 && same_lineup_print(candidates[c], carry->prints[j])) {
      held[c] = int16_t(j);
      ++carried_players;
    }
  }
  // The candidates' captaincy ratings, each worked out once.
  std::array<int16_t, LINEUP_CARRY::MAX_CANDIDATES> captaincy;
  std::array<bool, LINEUP_CARRY::MAX_CANDIDATES> captaincy_known{};
  // Fills captaincy[c] on first use, from the carry if the entry still holds and by rating him
  // otherwise. The array itself starts without values, so read it only through this function or
  // after a loop that has called it.
  auto captaincy_of = [&](int c) {
    if (!captaincy_known[c]) {
      captaincy[c] = held[c] >= 0 ? carry->captaincy[held[c]] : rate_player_for_captaincy(candidates[c], nullptr, club);
      captaincy_known[c] = true;
    }
    return captaincy[c];
  };

  // 5. Flags.
  uint32_t flags = main_selection_flags(national ? 0x8a09cu : 0xca0cau, national, opp);

  // 6. Captain and the three key players.
  if (mode == 2 && count > 0) {
    // choose_captain gets the bare array, so the ratings must be filled in before the call.
    for (int c = 0; c < count; ++c)
      if (player_data_of(candidates[c])) captaincy_of(c);
    captain = choose_captain(candidates.data(), count, captaincy.data());
    if (!captain) fatal_failure(kSource, __LINE__, "MATCH_MANAGER::pick_computer_team()\nNo captain");
    // Each round takes the highest sum of current and world reputation among the real people not
    // yet named: 7000 + 5000 beats 8000 + 3000. A tie goes to the earlier candidate, and a round
    // that finds nobody leaves null.
    if (flags & 0x80000)
      for (int d = 0; d < 3; ++d) {
        STAFF* best = nullptr;
        int best_sum = 0;
        for (STAFF* s : candidates) {
          if (s->id >= db_staff_count || std::find(designated, designated + d, s) != designated + d) continue;
          const PLAYER* p = player_data_of(s);
          const int sum = p->current_reputation + p->world_reputation;
          if (!best || sum > best_sum) {
            best = s;
            best_sum = sum;
          }
        }
        designated[d] = best;
      }
  }

  // The candidates' selection memos, shared by the formation's grid and the pick while the
  // flags stay the same: a human's kept holiday choices add one.
  const bool holiday_choices = keeps_holiday_choices();
  // Memos hold for one set of flags only. When 0x400000 is added, the formation is chosen under
  // different flags from the pick, so it gets no memos and the pick alone uses them.
  const uint32_t pick_flags = holiday_choices ? flags | 0x400000 : flags;
  // Sized once and never resized, which keeps the pointers in memos valid to the end of the
  // method.
  std::vector<SELECTION_MEMO> memo_store(static_cast<std::size_t>(count));
  std::array<SELECTION_MEMO*, LINEUP_CARRY::MAX_CANDIDATES> memos;
  // The check's memos hold for the same flags, judge, captain and key players.
  const bool same_choices = carry && carry->flags == pick_flags && carry->manager == manager &&
                            carry->captain == captain && std::equal(designated, designated + 3, carry->designated);
  for (int c = 0; c < count; ++c) {
    SELECTION_MEMO& m = memo_store[static_cast<std::size_t>(c)];
    // A copy, so what this pick adds to the memo does not reach the carry it came from.
    if (same_choices && held[c] >= 0) m = carry->memos[held[c]];
    memos[c] = &m;
  }

  // 7. Formation.
  choose_formation(candidates.data(), count, flags, mode, holiday_choices ? nullptr : memos.data());

  // 8. Positions: the formation's for the eleven, a random outfield role on the bench and a
  // keeper as the second substitute from a squad of 15.
  int16_t positions[SQUAD_PLACES] = {}, extras[SQUAD_PLACES] = {};
  uint32_t instructions[SQUAD_PLACES][2] = {};
  uint8_t markings[SQUAD_PLACES] = {};
  int slot_of[SQUAD_PLACES];
  int open = 0;
  // Open places are packed together while slot_of remembers where each belongs. If slots 0 and 2
  // are kept in mode 1, the first open entries map to slots 1, 3 and 4.
  for (int s = 0; s < size; ++s) {
    if (mode == 1 && kept[s]) continue;
    if (s < PITCH_PLACES) {
      positions[open] = int16_t(formation->get_position(s, 0));
      extras[open] = int16_t(formation->get_position(s, 1));
      instructions[open][0] = formation->player_instructions[s].low;
      instructions[open][1] = formation->player_instructions[s].high;
      markings[open] = formation->get_marking_type(s);
    } else {
      // A draw up to 2 gives position 4, 3 to 5 gives 16 and anything higher gives 64. Slot 12 may
      // then be overwritten with 1: for certain when size is above 14, otherwise on a further
      // draw, which is made only in that case.
      const int r = get_random(10);
      positions[open] = r <= 2 ? 4 : r <= 5 ? 16 : 64;
      if (s == 12 && (size > 14 || (mode == 1 ? get_random(20) : get_random(10)) == 0)) positions[open] = 1;
    }
    slot_of[open++] = s;
  }
  // Slots were visited in ascending order, so the open pitch places come first in the packed
  // arrays. pick_best_team can therefore be given two counts, pitch and bench.
  int pitch_open = 0;
  for (int j = 0; j < open; ++j)
    if (slot_of[j] < PITCH_PLACES) ++pitch_open;

  // 9. A human away on holiday keeps his choices.
  if (keeps_holiday_choices()) flags |= 0x400000;

  // 10. The pick.
  STAFF* picked[SQUAD_PLACES] = {};
  if (count > 0 && open > 0)
    pick_best_team(candidates.data(), count, positions, int8_t(pitch_open), int8_t(open - pitch_open), picked, flags,
                   club, this, manager, 0, instructions, markings, formation->get_team_instructions(), extras,
                   memos.data());
  // Null entries are passed over, since several places may stay unfilled. A repeat is reported and
  // the pick carries on.
  for (int a = 0; a < open; ++a)
    for (int b = a + 1; b < open; ++b)
      if (picked[a] && picked[a] == picked[b])
        report_failure(kSource, __LINE__, "MATCH_MANAGER::pick_computer_team()\nPlayer picked twice");

  // 12. Squad slots: kept sheet players in their slots, the picked in order.
  STAFF* out[SQUAD_PLACES] = {};
  // Back from packed order to sheet slots. The kept players must be in as well before the squad
  // rule is checked, because it judges the whole sheet.
  for (int j = 0; j < open; ++j) out[slot_of[j]] = picked[j];
  for (int s = 0; s < size; ++s)
    if (kept[s]) out[s] = kept[s];

  // 11. The competition's squad rule, repaired at most twice.
  if (fixture && fixture->comp_id != -2 && transfer_manager) {
    // The second pass checks the result of the first repair and ends early if the rule is now met.
    for (int pass = 0; pass < 2; ++pass) {
      SQUAD_RULE rule;
      if (!transfer_manager->check_non_eu_squad(club, fixture, nullptr, out, &rule)) break;
      STAFF* starters[SQUAD_PLACES] = {};
      STAFF* bench[SQUAD_PLACES] = {};
      std::copy(out, out + PITCH_PLACES, starters);
      std::copy(out + PITCH_PLACES, out + size, bench);
      // Only candidates not already on the sheet can come in. Kept players were never candidates,
      // so they do not turn up here.
      std::vector<STAFF*> remaining;
      for (STAFF* s : candidates)
        if (std::find(out, out + size, s) == out + size) remaining.push_back(s);
      int remaining_count = int(remaining.size());
      int16_t all_positions[SQUAD_PLACES] = {}, all_extras[SQUAD_PLACES] = {};
      uint32_t all_instructions[SQUAD_PLACES][2] = {};
      uint8_t all_markings[SQUAD_PLACES] = {};
      // The repair works by sheet slot, so the packed positions and instructions are spread out
      // again. Slots of kept players stay zero in these arrays.
      for (int j = 0; j < open; ++j) {
        const int s = slot_of[j];
        all_positions[s] = positions[j];
        all_extras[s] = extras[j];
        all_instructions[s][0] = instructions[j][0];
        all_instructions[s][1] = instructions[j][1];
        all_markings[s] = markings[j];
      }
      apply_squad_rule(club, manager, rule, flags, PITCH_PLACES, size - PITCH_PLACES, &remaining_count, starters, bench,
                       remaining.data(), out, all_positions, all_extras, all_instructions, all_markings, this);
    }
  }

  // What the kick-off's pick of this match may take over: kept before the placing brings
  // the placed players' training up to date.
  if (lineup_keep && full_pick && count > 0 && open > 0) {
    LINEUP_CARRY& keep = *lineup_keep;
    keep.filled = true;
    keep.plain = plain;
    keep.club = club;
    // Without a fixture the stored id is -1, but such a carry is refused later in any case, as
    // carried_for insists on a fixture.
    keep.comp_id = fixture ? fixture->comp_id : -1;
    keep.day = fixture ? fixture->day : 0;
    keep.year = fixture ? fixture->year : 0;
    keep.date = current_date;
    keep.reserve_side = reserve_side;
    keep.national = national;
    std::memcpy(keep.squad, squad, sizeof keep.squad);
    keep.flags = pick_flags;
    keep.manager = manager;
    keep.captain = captain;
    std::copy(designated, designated + 3, keep.designated);
    keep.count = count;
    for (int c = 0; c < count; ++c) {
      keep.candidates[c] = candidates[c];
      keep.captaincy[c] = player_data_of(candidates[c]) ? captaincy_of(c) : int16_t(0);
      // Taken after the pick, so the memo includes whatever formation and pick have worked out by
      // now. Its known field decides whether the print below also records fitness.
      keep.memos[c] = *memos[c];
      take_lineup_print(candidates[c], memos[c]->known, keep.prints[c]);
    }
  }

  // 13. Captain, the placing and the team sheet; only placed persons are written to it.
  int16_t starters_captaincy[PITCH_PLACES] = {};
  for (int s = 0; s < PITCH_PLACES; ++s) {
    const STAFF* person = out[s];
    if (!player_data_of(person)) continue;
    // A kept player is not among the candidates, so the search ends at count and he is rated
    // directly. Places without player data keep a rating of 0.
    const int c = int(std::find(candidates.begin(), candidates.begin() + count, person) - candidates.begin());
    starters_captaincy[s] = c < count ? captaincy_of(c) : rate_player_for_captaincy(person, nullptr, club);
  }
  // The earlier captain came from all candidates and may not have been picked, so the choice is
  // made again among the eleven pitch places.
  captain = choose_captain(out, PITCH_PLACES, starters_captaincy);
  int placed = 0;
  for (int s = 0; s < size; ++s) {
    // A player whose placing is refused is neither counted nor written to the sheet, and cannot be
    // set as captain there.
    if (!out[s] || !place_player_in_team(uint8_t(s), out[s], int8_t(s))) continue;
    ++placed;
    if (tactics_manager) {
      tactics_manager->set_team_sheet_player(club, s, out[s], seat);
      if (out[s] == captain) tactics_manager->set_captain(club, s, seat);
    }
  }

  // 14 - 16. Instructions and the playing style.
  set_computer_instructions();
  char name[64] = "Not set";
  if (formation->name[0]) {
    // strncpy leaves no terminator when the name fills the buffer, hence the explicit zero at the
    // end.
    std::strncpy(name, formation->name, sizeof name - 1);
    name[sizeof name - 1] = 0;
  }
  // True for every name except these two, "Not set" included. The flag gates several of the routes
  // to mentality 0x10000 below.
  const bool attacking_shape = std::strcmp(name, "3-4-3") != 0 && std::strcmp(name, "3-5-2 Attacking") != 0;
  const int style = assess_match_situation();
  const double A = engine->attack_need[side];
  const bool has_manager = manager_np != nullptr;
  const int att = has_manager ? manager_np->attacking : 0, dir = has_manager ? manager_np->directness : 0;
  // Three independent choices with their defaults; a style changes only those it has a reason to.
  uint32_t mentality = 0x20000, counter = 0x800, behind = 0x2000;
  switch (style) {
    // Below an attack need of 2.5 a manager must have attacking above 6. From 2.5 up, or without a
    // manager, his attacking no longer counts, and a need above 10 overrides the formation as
    // well.
    case 1:
      if ((has_manager && A < 2.5 && att > 6 && attacking_shape) ||
          ((!has_manager || A >= 2.5) && (attacking_shape || A > 10)))
        mentality = 0x10000;
      break;
    // Crowd support raises the directness needed for 0x800 from 10 to 13: a manager with 11 gets
    // 0x1000 with support and 0x800 without.
    case 3:
      mentality = has_manager && att > 16 ? 0x20000 : 0x8000;
      counter = has_manager && dir >= (crowd > 0 ? 13 : 10) ? 0x800 : 0x1000;
      break;
    case 4:
      mentality = has_manager && att > 18 ? 0x20000 : 0x8000;
      behind = 0x4000;
      break;
    // The manager's attacking falls into three bands: 17 and up gives 0x10000, 13 to 16 gives
    // 0x20000 and 12 or less gives 0x8000. No manager means the middle one.
    case 5:
      mentality = !has_manager ? 0x20000 : att > 16 ? 0x10000 : att > 12 ? 0x20000 : 0x8000;
      counter = has_manager && dir >= (crowd > 0 ? 13 : 10) ? 0x800 : 0x1000;
      break;
    // Support also shifts these thresholds: attacking 16 is enough for 0x10000 without it,
    // provided the formation allows it, but not with it. The cautious branch needs support,
    // attacking of at most 5 and an attack need of at most 1.
    default:
      if (has_manager && att > (crowd > 0 ? 18 : 15) && attacking_shape) {
        mentality = 0x10000;
      } else if (has_manager && att <= 5 && crowd != 0 && A <= 1) {
        mentality = 0x8000;
        counter = dir >= (crowd > 0 ? 7 : 4) ? 0x800 : 0x1000;
      }
      break;
  }
  formation->set_team_instruction(mentality);
  formation->set_team_instruction(counter);
  formation->set_team_instruction(behind);
  return int8_t(placed);
}

uint64_t carried_lineup_players() { return carried_players; }

// Records everything that same_lineup_print compares later; a field added to one must be added to
// the other. Contracts are kept both as pointer and as copied terms, because a contract edited in
// place keeps its address.
void take_lineup_print(const STAFF* person, bool with_fitness, LINEUP_PRINT& print) {
  print = LINEUP_PRINT{};
  if (!person) return;
  if (const PLAYER* p = player_data_of(person)) print.player = *p;
  print.staff = *person;
  print.main = contract_manager ? contract_manager->get_contract(person) : nullptr;
  print.loan = contract_manager ? contract_manager->get_loan_contract(person) : nullptr;
  if (print.main) print.main_terms = *print.main;
  if (print.loan) print.loan_terms = *print.loan;
  print.with_fitness = with_fitness && injury_manager;
  if (print.with_fitness) {
    print.fitness = injury_manager->get_fitness(person, 0);
    print.condition = injury_manager->get_condition(person->id);
    print.injury = injury_manager->get_current_injury(person);
  }
}

// Compares whole records byte for byte, so a change in any field refuses the match, even one that
// no rating reads. That can cost a needless new rating but does not let a stale one through. A
// person without player data never matches.
bool same_lineup_print(const STAFF* person, const LINEUP_PRINT& print) {
  const PLAYER* p = player_data_of(person);
  if (!p || std::memcmp(p, &print.player, sizeof(PLAYER)) != 0 || std::memcmp(person, &print.staff, sizeof(STAFF)) != 0)
    return false;
  const STAFF_CONTRACT* main = contract_manager ? contract_manager->get_contract(person) : nullptr;
  const STAFF_CONTRACT* loan = contract_manager ? contract_manager->get_loan_contract(person) : nullptr;
  if (main != print.main || loan != print.loan) return false;
  if (main && std::memcmp(main, &print.main_terms, sizeof(STAFF_CONTRACT)) != 0) return false;
  if (loan && std::memcmp(loan, &print.loan_terms, sizeof(STAFF_CONTRACT)) != 0) return false;
  // A print taken without fitness says nothing about it, so the records alone decide. One taken
  // with fitness needs the injury manager to compare against.
  if (!print.with_fitness) return true;
  if (!injury_manager) return false;
  return injury_manager->get_fitness(person, 0) == print.fitness &&
         injury_manager->get_condition(person->id) == print.condition &&
         injury_manager->get_current_injury(person) == print.injury;
}
