// The computer's formation choice: every stored formation scored by its record, the
// manager's preferences and how well the available players fill its positions.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "database/database.h"
#include "match/engine/match_engine.h"
#include "match/match_man.h"
#include "match/player_rating.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "tactics/tactics_manager.h"

namespace {
// Chooses a formation for the computer's side and copies it into the working formation of the
// match. A quick result draws one at random, a manager on holiday may have his own used, and the
// full mode rates the candidates by role and side and scores every stored formation against that
// grid. In other modes the club's stored formation is taken as it is. Each path that copies a
// formation then sets the computer's instructions, which write on the copy and so have to come
// after it.
constexpr const char* kSource = "match_man";
constexpr int kRoles = 7, kSides = 5;
constexpr uint16_t kRoleBits = 0x7E;  // the outfield roles, bits 1..6
// The position in this table is the grid column, and side_index is the way back from a code to
// that column. The two must keep the same order.
constexpr uint16_t kSideCodes[kSides] = {128, 256, 512, 1024, 2048};

// The lowest side bit wins when a code has several, and a code without the first four falls to
// column 4. For example 544, which is 512 + 32, gives column 2.
int side_index(uint16_t code) {
  if (code & 128) return 0;
  if (code & 256) return 1;
  if (code & 512) return 2;
  if (code & 1024) return 3;
  return 4;
}
}  // namespace

// A formation's score before the players: its record, 75 while nobody has played it.
double formation_record_score(const FORMATION_RESULTS* results, int style) {
  // Games count up to 3000 and shift the weight from the fixed 5 to the real result, itself capped
  // at 3. With 1500 games and a result of 2 the score is (1500 * 5 + 2 * 1500) * 0.005 = 52.5. At
  // 3000 games the best possible is 45, so an untried formation starts ahead of it.
  const double u = results ? std::min<int>(results->games, 3000) : 0;
  const double result = !results ? 0 : style == 1 ? results->rating1 : style >= 3 ? results->rating3 : results->rating2;
  return ((3000 - u) * 5 + std::min(result, 3.0) * u) * 0.005;
}

int8_t MATCH_MANAGER::choose_formation(STAFF** candidates, int8_t count, uint32_t flags, int8_t mode,
                                       SELECTION_MEMO* const* shared_memos) {
  if (!formation) fatal_failure(kSource, __LINE__, "MATCH_MANAGER::choose_formation()\nNo working formation");
  if (!tactics_manager) {   // no stored formations to choose from: the side keeps its own
    set_computer_instructions();
    return 0;
  }
  // Besides giving the style, this call may update the side's stored need in the engine, so it has
  // an effect even when the style goes unused below.
  const int style = assess_match_situation();
  // The same divisor serves every formation, so it scales the scores without changing their order.
  // A reputation of 5000 gives 40000, and below 250 the floor of 2000 applies.
  const double norm = std::max(8.0 * club->reputation, 2000.0);
  const int formations = tactics_manager->preset_count() + tactics_manager->computer_count();
  int chosen = -1;
  const FORMATION* copy_from = nullptr;
  STAFF* human = nullptr;
  if (engine->quick_result) {
    chosen = get_random(formations);
  } else if (mode == 2 && !reserve_side && is_human_managed_club(club, 1, 1, &human, nullptr) && human &&
             human_manager_of(human) && human_manager_of(human)->on_holiday &&
             human_manager_of(human)->holiday_settings[2] && human_manager) {
    // Here chosen stays -1, so the formation is copied for this match and the club's stored one is
    // not replaced.
    human_manager->set_current_team(0, club, human);
    copy_from = human_manager->get_current_formation(human);
  } else if (mode == 2) {
    // The grid: per role and side the two best ratings.
    double grid[kRoles][kSides] = {};
    std::vector<SELECTION_MEMO> memos(shared_memos ? 0 : static_cast<std::size_t>(std::max<int>(count, 0)));
    // No instructions: after his first code a candidate's ratings reuse his memo's quality.
    const bool shared = selection_quality_shared(flags, nullptr);
    const SELECTION_MEMO::SHARED_QUALITY key = selection_quality_key(flags, nullptr, 0, 0);
    // The grid's codes in their order: the keeper, then each outfield role by side.
    int16_t codes[1 + (kRoles - 1) * kSides];
    int code_count = 0;
    for (int role = 0; role < kRoles; ++role)
      for (int s = 0; s < kSides; ++s) {
        // The keeper has only the middle column, which makes 1 + 6 * 5 = 31 codes. The walk that
        // reads the ratings back skips in the same way, which keeps its counter in step with this
        // list.
        if (role == 0 && s != 2) continue;
        codes[code_count++] = int16_t((1 << role) | (role == 0 ? 0 : kSideCodes[s]));
      }
    // Each candidate rated at every code in turn, his memo's quality looked up once: the
    // ratings are those the code-by-code walk finds, as every candidate's memo is his own.
    const std::size_t n = static_cast<std::size_t>(std::max<int>(count, 0));
    std::vector<int32_t> ratings(n * static_cast<std::size_t>(code_count));
    for (int c = 0; c < count; ++c) {
      SELECTION_MEMO& memo = shared_memos ? *shared_memos[c] : memos[static_cast<std::size_t>(c)];
      const PLAYER* player = player_data_of(candidates[c]);
      // Stays -1 until the memo can answer. The first full rating below may fill it, and the
      // lookup after that lets the remaining codes take the short way.
      int quality = shared && memo_rates(memo, player) ? memo_quality_index(memo, key) : -1;
      for (int j = 0; j < code_count; ++j) {
        int32_t rating;
        if (quality >= 0) {
          rating = rate_from_quality(memo, quality, player, codes[j], flags, 0);
        } else {
          rating = rate_player_for_selection(candidates[c], player, nullptr, codes[j], flags, club, this, manager, -1,
                                             nullptr, 0, 0, 0, nullptr, &memo);
          if (shared && memo_rates(memo, player)) quality = memo_quality_index(memo, key);
        }
        // Stored by code and then by candidate, so the search for the two best reads one unbroken
        // stretch. The lower limit matches the starting values of that search.
        ratings[static_cast<std::size_t>(j) * n + static_cast<std::size_t>(c)] = std::max(rating, -10000);
      }
    }
    int j = 0;
    for (int role = 0; role < kRoles; ++role)
      for (int s = 0; s < kSides; ++s) {
        if (role == 0 && s != 2) continue;
        const int32_t* column = ratings.data() + static_cast<std::size_t>(j++) * n;
        int32_t best = -10000, second = -10000;
        for (int c = 0; c < count; ++c) {
          const int32_t r = column[c];
          if (r > best) {
            second = best;
            best = r;
          } else if (r > second) {
            second = r;
          }
        }
        grid[role][s] = double(best) + second;
        // With fewer than eleven candidates the sum of two would ask too much. For ratings of 80
        // and 60 the usual 140 becomes 40 for role 6 and 80 for roles 1 to 4 in the three inner
        // columns.
        if (count < PITCH_PLACES) {
          if (role == 6) grid[role][s] = best / 2.0;
          if (role >= 1 && role <= 4 && s >= 1 && s <= 3) grid[role][s] = best;
        }
      }
    if (count < PITCH_PLACES)
      for (int role = 1; role <= 3; ++role) {
        // Both flanks take the weaker one's value, so a short side gains nothing in these roles
        // from one strong flank.
        const double smaller = std::min(grid[role][0], grid[role][4]);
        grid[role][0] = grid[role][4] = smaller;
      }

    double best_score = 0;
    for (int n = 0; n < formations; ++n) {
      const FORMATION* f = tactics_manager->get_formation(n);
      if (!f) continue;
      const FORMATION_RESULTS* results = tactics_manager->formation_results(n);
      double D = formation_record_score(results, style);
      const uint32_t team = f->get_team_instructions();
      // Each trait counts by its distance from 10: with pressing at 15 a formation with that team
      // bit gains 5, and at 6 it loses 4.
      if (manager_np) {
        if (team & 0x400) D += manager_np->offside_trap - 10;
        if (team & 0x1000) D += 10 - manager_np->attacking;
        if (team & 0x100) D += manager_np->pressing - 10;
        const int preferred = manager_np->preferred_formation;
        // The bonus grows with the choice of players: 11 candidates double D, 16 triple it, and
        // from 19 on the cap of 3.5 holds. It is applied before the slot adjustments, which are
        // therefore not multiplied.
        if (preferred >= 1 && preferred <= 9 && tactics_manager->preferred_shape(preferred) == f->shape)
          D *= count < PITCH_PLACES ? 1.1 : std::min(count * 0.2 - 0.2, 3.5);
      }
      double sum = 0, defenders = 0, holders = 0, midfielders = 0, attackers = 0, forwards = 0;
      double* const groups[kRoles] = {nullptr, &defenders, &defenders, &holders, &midfielders, &attackers, &forwards};
      // The eleven slots are all within the records: they are read without the checks.
      static_assert(PITCH_PLACES <= FORMATION_SLOTS);
      for (int slot = 0; slot < PITCH_PLACES; ++slot) {
        if (manager_np) {
          const uint32_t first = f->player_instructions[slot].low;
          // Counted only when the team bit is absent, as pressing has already been weighed for the
          // whole team otherwise.
          if ((first & 0x8000) && !(team & 0x100)) D += manager_np->pressing * 0.25 - 2.5;
          if (first & 0x200000) D += manager_np->free_role - 10;
          if (first & 0x800000) D += manager_np->attacking * 0.5 - 5;
          if (f->marking_types[slot] & 4) D += manager_np->man_marking * 1.5 - 15;
        }
        // The role is the lowest role bit past the keeper's, the keeper's own for him.
        const uint16_t code = f->general_positions[slot];
        int role = !(code & 1) && (code & kRoleBits) ? std::countr_zero(unsigned(code & kRoleBits)) : 0;
        const uint16_t extra = f->extra_positions[slot];
        // A second position replaces the role but not the side, and counts half in its group. Code
        // 528 with extra 544 is rated as role 5 in column 2 and adds 0.5 to the attackers.
        if (extra & kRoleBits) {
          role = std::countr_zero(unsigned(extra & kRoleBits));
          *groups[role] += 0.5;
        } else if (groups[role]) {
          *groups[role] += 1;
        }
        sum += grid[role][role == 0 ? 2 : side_index(code)];
      }
      const double diff = defenders - forwards;
      const double X = 2 * forwards * forwards + attackers * attackers - 2 * defenders * defenders - holders * holders;
      // Higher values mean a more attacking shape. Four defenders, four midfielders and two
      // forwards give diff 2 and X -24, so att is 44 - (56 - 4) * 0.8 = 2.4. Style 1 then raises D
      // by 3.6 per cent, style 3 lowers it by as much and style 4 by 6; styles 2 and 5 leave it
      // alone.
      const double att = 44 - (32 - X - std::abs(diff - attackers / 2) * (diff - attackers)) * 0.8;
      double score = style == 1 ? D * (1 + 0.015 * att) : style == 3 ? D * (1 - 0.015 * att)
                     : style == 4 ? D * (1 - 0.025 * att) : D;
      score = score * sum / norm;
      // The first formation is taken whatever its score, so a choice exists even if none is above
      // 0. On a tie the earlier one stays.
      if (chosen < 0 || score > best_score) {
        chosen = n;
        best_score = score;
      }
    }
  }
  // The choice has to be stored before the next line, which reads the club's formation back to
  // copy it.
  if (chosen >= 0) tactics_manager->set_club_formation(club, chosen, human_sheet);
  if (!copy_from) copy_from = tactics_manager->get_club_formation(club, reserve_side);
  if (!copy_from) fatal_failure(kSource, __LINE__, "MATCH_MANAGER::choose_formation()\nNo formation");
  *formation = *copy_from;
  set_computer_instructions();
  return 0;
}

