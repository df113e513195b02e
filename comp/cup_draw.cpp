// The tie tree of an edition, the draw of each round and the home sides of its ties.
#include <algorithm>
#include <cstring>
#include <vector>

#include "comp/cup.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "database/database.h"
#include "news/news.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {
constexpr const char* kSource = "Cup";

// Decides the order in which draw_entries deals the teams back, and with it how many passes its
// search for a place may make.
enum DRAW_PROCEDURE { DRAW_SEEDED, DRAW_NATIONS, DRAW_RANDOM };

// A team lifted out of its place for the redraw, kept with the tie it came from so that both move
// together. A negative team stands for a place without one. In the sorted draws a higher key is
// dealt earlier.
struct DRAW_ENTRY {
  int16_t team;
  int16_t feeder_round;
  int16_t feeder_tie;
  int8_t key;
};

bool heads() {
  const int32_t coin = get_random(2);
  return coin != 0;
}

// Feeder tie -1 tells a side open to an entrant from one that waits for a winner, so the links
// must be made before entrants are placed.
bool side_has_feeder(const CUP_TIE& t, bool a) { return tie_feeder_tie(t, a) != -1; }
bool place_free_for_entrant(const CUP_TIE& t, bool a) {
  return tie_team(t, a) == CUP_PLACE_OPEN && !side_has_feeder(t, a);
}

int32_t club_nation_of(const CLUB* c) { return c ? c->nation : -1; }
}  // namespace

// Turns a tie round without breaking the tree: team and feeder of a side move together, then the
// feeding ties learn their new side. Swapping the teams alone would leave next_slot_a naming the
// wrong side.
void CUP::exchange_sides(CUP_TIE* t) {
  const int16_t team = t->team_a, feeder_round = t->feeder_round_a, feeder_tie = t->feeder_tie_a;
  t->team_a = t->team_b;
  t->feeder_round_a = t->feeder_round_b;
  t->feeder_tie_a = t->feeder_tie_b;
  t->team_b = team;
  t->feeder_round_b = feeder_round;
  t->feeder_tie_b = feeder_tie;
  // The feeders follow their new places, so that the tree still tells who came from where.
  if (CUP_TIE* f = tie_at(t->feeder_round_a, t->feeder_tie_a)) f->next_slot_a = 1;
  if (CUP_TIE* f = tie_at(t->feeder_round_b, t->feeder_tie_b)) f->next_slot_a = 0;
}

// --- the tree --------------------------------------------------------------------------

void CUP::link_tree_round(int k, int linked_rounds) {
  // A winner of round k gets a side in round k + 1, or in k + 2 when none is left. Winners that
  // skipped a round may already hold sides in k + 1, so the rounds are linked in rising order.
  const int count = rounds[k].tie_count;
  const int next_count = rounds[k + 1].tie_count;
  std::vector<int> order(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
  // With too few sides the last in line must skip a round, so the line is shuffled to leave that
  // to chance. Ten ties before a round of four find at most eight sides, so at least two winners
  // go further.
  if (next_count < count / 2)
    for (int s = 0; s < count; ++s) {
      const int32_t i = get_random(count);
      const int32_t j = get_random(count);
      std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
  // Writes both ends of a link together, since the tree is followed forwards by the next fields
  // and backwards by the feeder fields.
  auto link = [&](int J, int round, int target, bool side_a) {
    CUP_TIE& to = tie_table[round][target];
    set_tie_feeder(to, side_a, static_cast<int16_t>(k), static_cast<int16_t>(J));
    CUP_TIE& from = tie_table[k][J];
    from.next_tie = static_cast<int16_t>(target);
    from.next_slot_a = side_a ? 1 : 0;
    from.next_round = static_cast<int16_t>(round);
  };
  const bool fixed = rounds[k + 1].match_rules & CUP_RULE_FIXED;
  const bool seeded = rounds[k + 1].match_rules & CUP_RULE_SEEDED;
  for (int J : order) {
    // In a fixed bracket ties 6 and 7 both aim at tie 3. The clamp below catches an aim beyond the
    // round, such as tie 8 giving 4 where the ties are 0 to 3.
    int a = fixed ? J / 2 : get_random(next_count);
    if (a >= next_count) a = next_count - 1;
    // Seeded rounds look first for a tie that nobody feeds yet, so winners spread out before two
    // of them are paired. If there is none, the random aim stands.
    if (!fixed && seeded)
      for (int s = 0; s < next_count; ++s) {
        const CUP_TIE& t = tie_table[k + 1][(a + s) % next_count];
        if (t.feeder_tie_a == -1 && t.feeder_tie_b == -1) {
          a = (a + s) % next_count;
          break;
        }
      }
    bool linked = false;
    for (int s = 0; s < next_count && !linked; ++s) {
      const int target = (a + s) % next_count;
      const CUP_TIE& t = tie_table[k + 1][target];
      const bool a_first = heads();
      for (bool side : {a_first, !a_first})
        if (!side_has_feeder(t, side)) {
          link(J, k + 1, target, side);
          linked = true;
          break;
        }
    }
    if (linked) continue;
    // The next round is full: the winner skips a round.
    if (k >= linked_rounds - 2) fatal_failure(kSource, __LINE__);
    const int later = rounds[k + 2].tie_count;
    const int m = get_random(later);
    for (int s = 0; s < later && !linked; ++s) {
      const int target = (m + s) % later;
      const CUP_TIE& t = tie_table[k + 2][target];
      for (bool side : {true, false})
        if (!side_has_feeder(t, side)) {
          link(J, k + 2, target, side);
          linked = true;
          break;
        }
    }
    if (!linked) fatal_failure(kSource, __LINE__);
  }
}

// Places the teams that join in round g, numbered on from first_entrant: 16 with 4 new entrants
// means teams 16 to 19. They take sides with neither team nor feeder. Returns -1 as soon as one
// finds no place.
int CUP::place_entrants(int g) {
  const CUP_ROUND& round = rounds[g];
  const int count = round.tie_count;
  const bool fixed = round.match_rules & CUP_RULE_FIXED;
  for (int j = 0; j < round.new_entrants; ++j) {
    const int16_t team = static_cast<int16_t>(round.first_entrant + j);
    if (count < 1) {
      report_failure(kSource, __LINE__);
      return -1;
    }
    int start = 0;
    if (!fixed) {
      // A seeded entrant starts from a tie with both sides free where there is one, so the first 4
      // of 8 entrants for 4 unfed ties land in different ties.
      start = get_random(count);
      if (round.match_rules & CUP_RULE_SEEDED)
        for (int s = 0; s < count; ++s) {
          const CUP_TIE& t = tie_table[g][(start + s) % count];
          if (place_free_for_entrant(t, true) && place_free_for_entrant(t, false)) {
            start = (start + s) % count;
            break;
          }
        }
    }
    bool placed = false;
    // A fixed round walks its ties in order from the first.
    for (int s = 0; s < count && !placed; ++s) {
      CUP_TIE& t = tie_table[g][(start + s) % count];
      const bool a_first = heads();
      for (bool side : {a_first, !a_first})
        if (place_free_for_entrant(t, side)) {
          set_tie_team(t, side, team);
          placed = true;
          break;
        }
      if (placed) break;
      // A full tie passed on the way is turned if its second team plays at the venue stadium.
      // Entrants sit on sides without a feeder, so there are no links to carry along and swapping
      // the team numbers is enough.
      if (venue_stadium != -1 && t.team_a >= 0 && t.team_b >= 0) {
        const CLUB* b = team_club(t.team_b);
        if (b && b->stadium == venue_stadium) {
          const int16_t first = t.team_a;
          t.team_a = t.team_b;
          t.team_b = first;
        }
      }
    }
    if (!placed) {
      report_failure(kSource, __LINE__);
      return -1;
    }
  }
  return 1;
}

// Works back from the final, leaving out a third-place round. A final with 2 team slots gives the
// round before it base 3; that round's 2 ties fill positions 3 and 4, so the one before gets 5,
// and with 4 ties there the next gets 9.
void CUP::set_position_bases() {
  if (round_count <= 0) return;
  int f = round_count - 1;
  if (rounds[f].round_code == ROUND_THIRD_PLACE) --f;
  if (f < 1) return;
  rounds[f - 1].position_base = static_cast<uint8_t>(rounds[f].team_slots + 1);
  for (int r = f - 2; r >= 0; --r)
    rounds[r].position_base = static_cast<uint8_t>(rounds[r + 1].position_base + rounds[r + 1].tie_count);
}

// Returns 1 when blank ties stand ready, 0 when the cup is not detailed and gets no tree, and -1
// when rounds are missing, a round has no ties or the table cannot be allocated.
int CUP::prepare_tree() {
  if (!rounds || round_count <= 0) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  for (int r = 0; r < round_count; ++r)
    if (rounds[r].tie_count < 1) {
      report_failure(kSource, __LINE__);
      return -1;
    }
  if (!allocate_tie_table()) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  for (int i = 0; cup_teams && i < team_count; ++i) cup_teams[i].status = CUP_TEAM_IN;
  current_round = 0;
  drawn_rounds = 0;
  if (!detailed) return 0;
  for (int r = 0; r < round_count; ++r)
    for (int t = 0; t < rounds[r].tie_count; ++t) {
      CUP_TIE& tie = tie_table[r][t];
      std::memset(&tie, 0, sizeof tie);
      // Zero is a real team, tie and round number, so after the wipe these fields need -1 to stand
      // for none.
      tie.team_a = tie.team_b = tie.next_tie = -1;
      tie.feeder_tie_a = tie.feeder_tie_b = tie.feeder_round_a = tie.feeder_round_b = tie.next_round = -1;
      std::memset(tie.matches, FIXTURE_NO_RESULT, sizeof tie.matches);
    }
  return 1;
}

// The order matters: blank ties, then the links of all rounds, then entrants on the sides still
// without a feeder. A cup without detail counts as a success, so 0 becomes 1 here.
int CUP::map_fixture_tree() {
  const int prepared = prepare_tree();
  if (prepared != 1) return prepared == 0 ? 1 : -1;
  int n = round_count;
  if (rounds[n - 1].round_code == ROUND_THIRD_PLACE) --n;
  for (int k = 0; k <= n - 2; ++k) link_tree_round(k, n);
  for (int g = 0; g < n; ++g)
    if (place_entrants(g) < 0) return -1;
  set_position_bases();
  return 1;
}

// --- the draw --------------------------------------------------------------------------

void CUP::draw_entries(int r, int procedure) {
  // Lifts the teams out of round r and deals them back. A vacated place is marked CUP_PLACE_FREE
  // and the deal fills marked places, so there is one for each team. A place that had no team
  // keeps its state and its feeder.
  const int count = rounds[r].tie_count;
  CUP_TIE* ties = tie_table[r];
  std::vector<DRAW_ENTRY> entries;
  entries.reserve(static_cast<std::size_t>(2 * count));
  for (int t = 0; t < count; ++t)
    for (bool a : {true, false}) {
      const int16_t team = tie_team(ties[t], a);
      if (team < 0) {
        entries.push_back({CUP_PLACE_OPEN, -1, -1, -1});
        continue;
      }
      const int8_t seed = team < team_count ? cup_teams[team].seed : 0;
      entries.push_back({team, tie_feeder_round(ties[t], a), tie_feeder_tie(ties[t], a), seed});
      set_tie_team(ties[t], a, CUP_PLACE_FREE);
    }
  // The nation with the most clubs in the round is dealt first, while many ties are still without
  // a compatriot. A nation's 3 clubs get key 3 each and go ahead of another's lone club with key
  // 1.
  if (procedure == DRAW_NATIONS) {
    std::vector<uint8_t> per_nation(static_cast<std::size_t>(std::max(db_nation_count, 0)), 0);
    for (const DRAW_ENTRY& e : entries) {
      const int32_t nation = e.team >= 0 ? club_nation_of(team_club(e.team)) : -1;
      if (nation >= 0 && nation < db_nation_count) ++per_nation[static_cast<std::size_t>(nation)];
    }
    for (DRAW_ENTRY& e : entries) {
      const int32_t nation = e.team >= 0 ? club_nation_of(team_club(e.team)) : -1;
      if (nation >= 0 && nation < db_nation_count)
        e.key = static_cast<int8_t>(per_nation[static_cast<std::size_t>(nation)]);
    }
  }
  if (procedure == DRAW_RANDOM) {
    const int32_t n = static_cast<int32_t>(entries.size());
    for (int32_t i = 0; i < n; ++i) {
      const int32_t j = get_random(n);
      std::swap(entries[static_cast<std::size_t>(i)], entries[static_cast<std::size_t>(j)]);
    }
  } else {
    // Empty places go after every team, whatever its seed, so that no team is left out.
    std::stable_sort(entries.begin(), entries.end(), [](const DRAW_ENTRY& x, const DRAW_ENTRY& y) {
      const bool xe = x.team < 0, ye = y.team < 0;
      if (xe != ye) return ye;
      return x.key > y.key;
    });
  }
  // Pass 1 wants a tie that holds no team yet, which keeps the first dealt apart. In a nations
  // draw pass 2 accepts a tie without a club of the same nation and pass 3 whatever is free;
  // otherwise pass 2 already takes whatever is free.
  const int passes = procedure == DRAW_NATIONS ? 3 : 2;
  for (const DRAW_ENTRY& e : entries) {
    // Sorting put the empty entries last, so the first one ends the deal. After a shuffle they lie
    // anywhere and are stepped over.
    if (e.team < 0) {
      if (procedure == DRAW_RANDOM) continue;
      break;
    }
    const int32_t nation = club_nation_of(team_club(e.team));
    const int k = get_random(count);
    int chosen = -1;
    bool side_a = true;
    for (int pass = 1; pass <= passes && chosen < 0; ++pass)
      for (int s = 0; s < count && chosen < 0; ++s) {
        const CUP_TIE& t = ties[(k + s) % count];
        const bool free_a = t.team_a == CUP_PLACE_FREE, free_b = t.team_b == CUP_PLACE_FREE;
        if (!free_a && !free_b) continue;
        if (pass == 1 && (t.team_a >= 0 || t.team_b >= 0)) continue;
        if (pass == 2 && procedure == DRAW_NATIONS) {
          bool same = false;
          for (int16_t other : {t.team_a, t.team_b})
            if (other >= 0 && club_nation_of(team_club(other)) == nation) same = true;
          if (same) continue;
        }
        chosen = (k + s) % count;
        side_a = free_a && free_b ? heads() : free_a;
      }
    if (chosen < 0) {
      report_failure(kSource, __LINE__);
      return;
    }
    CUP_TIE& t = ties[chosen];
    set_tie_team(t, side_a, e.team);
    // An entrant brings -1 here, which wipes the feeder the place had before. A team with a feeder
    // has that tie pointed at the new place below, or the two ends would disagree.
    set_tie_feeder(t, side_a, e.feeder_round, e.feeder_tie);
    if (CUP_TIE* feeder = e.feeder_round >= 0 ? tie_at(e.feeder_round, e.feeder_tie) : nullptr) {
      feeder->next_round = static_cast<int16_t>(r);
      feeder->next_tie = static_cast<int16_t>(chosen);
      feeder->next_slot_a = side_a ? 1 : 0;
    }
  }
}

void CUP::sort_round_teams(int r) { draw_entries(r, DRAW_SEEDED); }
void CUP::check_round_teams_for_nation(int r) { draw_entries(r, DRAW_NATIONS); }
void CUP::randomize_round_teams(int r) { draw_entries(r, DRAW_RANDOM); }

// Puts the home team on side a, in one tie or, for a negative tie, in the whole round. The first
// rule that applies shuts out the rest: stronger club, higher seed, venue. Equal seeds leave the
// tie as drawn.
void CUP::set_home_teams(int r, int tie) {
  if (!rounds || r < 0 || r >= round_count || !tie_table) return;
  const int from = tie < 0 ? 0 : tie, to = tie < 0 ? rounds[r].tie_count : tie + 1;
  const int16_t flags = rounds[r].draw_flags;
  for (int j = from; j < to && j < rounds[r].tie_count; ++j) {
    CUP_TIE& t = tie_table[r][j];
    if (t.team_a < 0 || t.team_b < 0) continue;
    const CLUB* a = team_club(t.team_a);
    const CLUB* b = team_club(t.team_b);
    if (flags & CUP_DRAW_STRONGER_AT_HOME) {
      if (b && higher_seed(a, b) == b) exchange_sides(&t);
    } else if (flags & CUP_DRAW_HIGHER_SEED_AT_HOME) {
      if (cup_teams[t.team_a].seed < cup_teams[t.team_b].seed) exchange_sides(&t);
    } else if (venue_stadium != -1) {
      if (b && b->stadium == venue_stadium) exchange_sides(&t);
    }
  }
}

void CUP::separate_shared_grounds(int r) {
  if (!rounds || r < 0 || r >= round_count || !tie_table) return;
  // Looks for two ties whose teams on the same side share a stadium and turns the later tie, so
  // that these two host in different legs. Stadium 12 on side a of ties 0 and 3 moves to side b in
  // tie 3. A stadium of -1 does not count as shared.
  const int count = rounds[r].tie_count;
  auto ground = [&](int16_t team) -> int32_t {
    const CLUB* c = team_club(team);
    return c ? c->stadium : -1;
  };
  for (int i = 0; i < count; ++i) {
    const CUP_TIE& ti = tie_table[r][i];
    for (int j = i + 1; j < count; ++j) {
      CUP_TIE& tj = tie_table[r][j];
      const bool a_share = ti.team_a >= 0 && tj.team_a >= 0 && ground(ti.team_a) >= 0 &&
                           ground(ti.team_a) == ground(tj.team_a);
      const bool b_share = ti.team_b >= 0 && tj.team_b >= 0 && ground(ti.team_b) >= 0 &&
                           ground(ti.team_b) == ground(tj.team_b);
      if (!a_share && !b_share) continue;
      exchange_sides(&tj);
      break;
    }
  }
}

void CUP::announce_draw(int r) {
  if (!news || !cup_teams) return;
  int entered = 0;
  // Counts the teams that have joined up to round r. Taking that many from the front relies on
  // cup_teams being ordered by the round of entry.
  for (int k = 0; k <= r; ++k) entered += rounds[k].new_entrants;
  // draw_round raises drawn_rounds before it calls. With current_round 0, the first draw gives 1 <
  // 1, so 0, and the second 1 < 2, so 1.
  const int later_draws = current_round + 1 < drawn_rounds ? 1 : 0;
  for (int i = 0; i < entered && i < team_count; ++i) {
    if (cup_teams[i].status != CUP_TEAM_IN) continue;
    const CLUB* c = club_at(cup_teams[i].club);
    if (!c || !club_has_human_manager(c)) continue;
    NEWS_ITEM item(NEWS_CUP_DRAW, 0);
    item.set_param(0, record_id);
    item.set_param(1, stage_code);
    item.set_param(2, rounds[r].round_code);
    item.set_param(3, c->id);
    item.set_param(4, parent_stage);
    item.set_param(5, r);
    item.set_param(6, 0);
    item.set_param(7, later_draws);
    news->add_for_club(&item, c);
  }
}

int CUP::draw_round(int r) {
  if (!detailed) return 1;
  // The first tie's state speaks for the whole round, because the ties are marked drawn together
  // below. A second call therefore changes nothing.
  CUP_TIE* first = tie_at(r, 0);
  if (!first || first->state != CUP_TIE_NOT_DRAWN) return 1;
  // A team whose club is still unknown gives the nation and ground rules nothing to compare, so
  // the whole draw is put off.
  for (int j = 0; j < rounds[r].tie_count; ++j)
    for (int16_t team : {tie_table[r][j].team_a, tie_table[r][j].team_b})
      if (team >= 0 && team < team_count && cup_teams[team].club < 0) {
        postpone_draw(r);
        return 1;
      }
  const CUP_ROUND& round = rounds[r];
  // Seeding takes precedence over keeping nations apart, and both over the fixed rule. A fixed
  // round with neither keeps the places the tree gave it.
  if (round.match_rules & CUP_RULE_SEEDED)
    sort_round_teams(r);
  else if (round.draw_flags & CUP_DRAW_NATIONS_APART)
    check_round_teams_for_nation(r);
  else if (!(round.match_rules & CUP_RULE_FIXED))
    randomize_round_teams(r);
  // Home sides depend on the finished pairings. Shared grounds come last and may overturn a side
  // just set, which over two legs merely swaps the order of the legs.
  set_home_teams(r, -1);
  if (round.legs == 2) separate_shared_grounds(r);
  for (int j = 0; j < round.tie_count; ++j) tie_table[r][j].state = CUP_TIE_DRAWN;
  const COMP_RECORD* rec = record();
  const bool announced = round.tie_count >= 2 && !(round.match_rules & CUP_RULE_FIXED) &&
                         !(national_teams && is_international_tournament(rec)) && !FRIENDLY::is_friendly(rec);
  if (!announced) return 1;
  if (round.round_code != ROUND_THIRD_PLACE) ++drawn_rounds;
  announce_draw(r);
  return 1;
}
