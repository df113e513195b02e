/*
 * Runs one edition of the European champions cup, from the seeded entrants to the final. The
 * object itself is the cup of the qualifying rounds (stage -1); the two group phases and the
 * knock-out hang from it as stage objects in the stages array. start_edition collects the entrants
 * and sets up the qualifying; advance_stage then reads last_stage to choose which draw comes next,
 * and each draw reads the final tables or ties of the phase before. A club's european_comp field
 * is the shared mark of who is still in: it is cleared on elimination or taken over by the UEFA
 * cup. A failure goes through stop_edition, after which the edition counts as complete and no
 * further stage is built.
 */
#include "comp/international/european_cup.h"

#include <algorithm>
#include <numeric>

#include "club/finance.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/cup_texts.h"
#include "comp/fixture.h"
#include "comp/international/club_cups.h"
#include "comp/international/nations_cup.h"
#include "comp/league_stage.h"
#include "comp/national_shared.h"
#include "comp/uefa_seeding.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/discipline.h"
#include "match/ruling_body.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {
constexpr const char* kSource = "european_cup";
using namespace eng_cal;

constexpr int8_t kWeight = 10;
constexpr int8_t kGroupWeight = 15;
constexpr int8_t kKnockoutWeight = 20;
constexpr int8_t kFixtureKind = 8;
constexpr uint8_t kEuropeanBody = 1;
constexpr int16_t kSecondLeg = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kGoldenGoal = 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int32_t kFinalVenue = 4;
constexpr int32_t kSecondHostVenue = 128;  // the final of the first edition
constexpr int16_t kFirstEdition = 2000;
constexpr int kSecondPhaseRetries = 20;
// All months lie in the year after the edition's.
constexpr int kNextYear = 12;

// The club numbers chain from row to row: 18 clubs give 9 winners, 19 newcomers join them for 28,
// those give 14 winners, and 18 more make 32, hence 16 winners for the group draw. The newcomers
// start at 0, 18 and 37 in the team list, so the rows use 55 clubs and depend on the order in
// which build_team_list lays them out.
const NAT_CUP_ROW kQualifyingRows[3] = {
    {28, JUN, ENG_WED, 12, JUL, ENG_WED, EVE, 0, 250, 18, 9, 18, 0, 2, 7, 0, 0, kSecondLeg, kFixtureKind,
     CUP_DRAW_NATIONS_APART, 0, 0},
    {28, JUN, ENG_WED, 26, JUL, ENG_WED, EVE, 0, 260, 28, 14, 19, 18, 2, 7, 0, CUP_RULE_SEEDED, kSecondLeg, kFixtureKind,
     CUP_DRAW_NATIONS_APART, 0, 0},
    {21, JUL, ENG_FRI, 9, AUG, ENG_WED, EVE, 0, 270, 32, 16, 18, 37, 2, 14, 0, CUP_RULE_SEEDED, kSecondLeg,
     kFixtureKind, CUP_DRAW_NATIONS_APART, 0, 0},
};
constexpr int32_t kQuarterFee = 1600000, kSemiFee = 2000000;
// Eight clubs, then four, then two. The first row is marked CUP_RULE_FIXED because its ties are
// already settled by the order from ecup_knockout_order. The final is a single match, so its extra
// time and penalties stand in the rule for the first leg, not the second.
const NAT_CUP_ROW kKnockoutRows[3] = {
    {15, MAR, ENG_THU, 4, APR, ENG_WED, EVE, 0, ROUND_QUARTER_FINAL, 8, 4, 8, 0, 2, 14, 0, CUP_RULE_FIXED, kSecondLeg,
     kFixtureKind, 0, 0, 0},
    {20, APR, ENG_FRI, 2, MAY, ENG_WED, EVE, 0, ROUND_SEMI_FINAL, 4, 2, 0, 0, 2, 7, 0, 0, kSecondLeg, kFixtureKind, 0, 0,
     0},
    {3, MAY, ENG_THU, 23, MAY, ENG_WED, EVE, kFinalVenue, ROUND_FINAL, 2, 1, 0, 0, 1, 0, 0, kGoldenGoal, 0, kFixtureKind,
     0, 4000000, 3200000},
};

// The group rounds: the Tuesday and Wednesday halves of each phase.
const NAT_ROUND_ROW kFirstPhaseRows[2][6] = {
    {{12, SEP, ENG_TUE, EVE, -1}, {20, SEP, ENG_WED, EVE, -1}, {27, SEP, ENG_WED, EVE, -1},
     {17, OCT, ENG_TUE, EVE, -1}, {25, OCT, ENG_WED, EVE, -1}, {7, NOV, ENG_TUE, EVE, -1}},
    {{13, SEP, ENG_WED, EVE, -1}, {19, SEP, ENG_TUE, EVE, -1}, {26, SEP, ENG_TUE, EVE, -1},
     {18, OCT, ENG_WED, EVE, -1}, {24, OCT, ENG_TUE, EVE, -1}, {8, NOV, ENG_WED, EVE, -1}},
};
// In each round the two halves play on different days: when groups of the first half play on
// Tuesday, those of the second play on Wednesday, and the other way round. get_calendar picks the
// half from the stage number.
const NAT_ROUND_ROW kSecondPhaseRows[2][6] = {
    {{21, NOV, ENG_TUE, EVE, -1}, {6, DEC, ENG_WED, EVE, -1}, {14, FEB, ENG_WED, EVE, -1},
     {20, FEB, ENG_TUE, EVE, -1}, {7, MAR, ENG_WED, EVE, -1}, {13, MAR, ENG_TUE, EVE, -1}},
    {{22, NOV, ENG_WED, EVE, -1}, {5, DEC, ENG_TUE, EVE, -1}, {13, FEB, ENG_TUE, EVE, -1},
     {21, FEB, ENG_WED, EVE, -1}, {6, MAR, ENG_TUE, EVE, -1}, {14, MAR, ENG_WED, EVE, -1}},
};
// Four clubs meeting home and away play 3 x 2 = 6 rounds; each row array above must hold this
// many.
constexpr int kGroupRounds = 6;

// The provisional positions: blocks of clubs by strength, mirroring the structure.
constexpr std::array<std::pair<uint8_t, int>, 11> kRankBlocks{
    {{1, 1}, {2, 1}, {3, 2}, {5, 4}, {9, 4}, {13, 4}, {17, 8}, {25, 8}, {33, 16}, {49, 14}, {63, 9}}};

// A beaten club can arrive as runner-up of its tie, as out, or as -1. For the final this is too
// wide, so record_staff_honours tests for winner and runner-up before it asks here.
bool is_out(int outcome) { return outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT || outcome == -1; }

// Callers hold const clubs, so the writable one is looked up by id. A null club is accepted, which
// lets callers pass a table place that may be empty. The value -1 means no European competition.
void clear_european_comp(const CLUB* club) {
  if (CLUB* c = club ? club_at(club->id) : nullptr) c->european_comp = -1;
}

// Does nothing without a club, a finance module or an account for the club, so callers need not
// check.
void pay_prize(const CLUB* club, int32_t amount) {
  if (!club || !finance) return;
  if (CLUB_FINANCE* f = finance->get_club_finance(club)) f->add_prize_money(amount);
}

// The points go to the club's nation, not to the club, and feed the seeding of nations.
void add_coefficient(const CLUB* club, int8_t points) {
  if (uefa_seeding && club) uefa_seeding->add_points(nation_at(club->nation), points);
}

// The index of the round within its cup, from 0; without a fixture it falls back to 0, the first
// round.
int8_t tie_round(const FIXTURE* fixture) { return fixture ? static_cast<int8_t>(fixture->round_index) : 0; }

// The group's entrants in draw order: four places of pot 1, 2, 3 and 4.
struct HALF_STATE {
  int remaining[2];
};
}  // namespace

// ---- The draws ----------------------------------------------------------------------------

std::vector<int> ecup_draw_first_phase(const std::vector<ECUP_DRAW_CLUB>& clubs) {
  // The input must be sorted by strength, since the pots are cut by index: clubs 0 to 7 are pot 1,
  // 8 to 15 pot 2 and so on. The result gives the group of each input club. With any other number
  // of clubs it is -1 throughout.
  constexpr int n = EUROPEAN_CUP_PHASE_CLUBS, pots = 4, per_pot = 8, half_groups = 4;
  std::vector<int> group_of(static_cast<std::size_t>(n), -1);
  if (clubs.size() != static_cast<std::size_t>(n)) return group_of;
  // Clubs of one nation are paired so that they can be sent to different halves, which play on
  // different days. Pairing goes by index: with clubs 0, 5 and 9 of one nation, 0 and 5 become
  // partners and 9 stays without one.
  std::vector<int> partner(n, -1), half(n, -1);
  for (int i = 0; i < n; ++i) {
    if (partner[i] >= 0) continue;
    for (int j = i + 1; j < n; ++j)
      if (partner[j] < 0 && clubs[j].nation == clubs[i].nation) {
        partner[i] = j;
        partner[j] = i;
        break;
      }
  }
  // grid[g][p]: the club of pot p in group g.
  std::array<std::array<int, pots>, EUROPEAN_CUP_FIRST_GROUPS> grid{};
  for (auto& g : grid) g.fill(-1);
  for (int p = 0; p < pots; ++p) {
    const int first = p * per_pot;
    // Each pot has four places in each half. Clubs whose half was fixed by a partner in an earlier
    // pot take theirs off first, which may push a count below zero if more than four were sent to
    // one side; hence the max with 0 further down.
    int remaining[2] = {half_groups, half_groups};
    for (int k = first; k < first + per_pot; ++k)
      if (half[k] >= 0) --remaining[half[k]];
    std::vector<bool> placed(per_pot, false);
    for (int drawn = 0; drawn < per_pot; ++drawn) {
      // Picks again until an unplaced club comes up. It ends because fewer than eight clubs of the
      // pot are placed whenever a draw starts.
      int pick = get_random(per_pot);
      while (placed[static_cast<std::size_t>(pick)]) pick = get_random(per_pot);
      placed[static_cast<std::size_t>(pick)] = true;
      const int c = first + pick;
      if (half[c] < 0) {
        const int a = std::max(remaining[0], 0), b = std::max(remaining[1], 0);
        // The chance of a half is proportional to its free places: with 3 free in the first and 1
        // in the second, get_random(4) below 3 gives the first half three times in four.
        const int h = a + b > 0 ? (get_random(a + b) < a ? 0 : 1) : get_random(2);
        half[c] = h;
        --remaining[h];
        const int q = partner[c];
        if (q >= 0 && half[q] < 0) {
          const bool same_pot = q >= first && q < first + per_pot;
          // A partner in another pot is in a later one, as earlier pots are already settled. Its
          // place is not deducted here, because the count at the start of that pot will include
          // it.
          if (!same_pot) {
            half[q] = 1 - h;
          } else if (remaining[1 - h] > 0) {
            // A partner in the same pot uses up a place of this pot at once. If the other half is
            // full, the partner keeps no fixed half and draws one at its own turn.
            half[q] = 1 - h;
            --remaining[1 - h];
          }
        }
      }
      // The first free group of the half; a half already full for this pot (partners in
      // unusual qualifications) gives the club to the other half.
      int at = -1;
      // A free group is found in one half or the other, since eight groups take eight clubs of a
      // pot, so at is valid as an index afterwards. The grid, not the half array, has the last
      // word on where the club plays.
      for (int side : {half[c], 1 - half[c]}) {
        for (int g = side * half_groups; g < (side + 1) * half_groups && at < 0; ++g)
          if (grid[static_cast<std::size_t>(g)][static_cast<std::size_t>(p)] < 0) at = g;
        if (at >= 0) break;
      }
      grid[static_cast<std::size_t>(at)][static_cast<std::size_t>(p)] = c;
    }
  }
  // Tells whether group g holds a club of the nation, leaving out one pot so that a club is not
  // compared with itself; a skip_pot of -1 checks the whole group.
  auto holds_nation = [&](int g, int32_t nation, int skip_pot) {
    for (int p = 0; p < pots; ++p) {
      const int c = grid[static_cast<std::size_t>(g)][static_cast<std::size_t>(p)];
      if (p != skip_pot && c >= 0 && clubs[static_cast<std::size_t>(c)].nation == nation) return true;
    }
    return false;
  };
  // A second pass over the finished grid deals with clubs that share a group with a compatriot.
  // Such a club changes places with the club of the same pot in another group of the same half, so
  // pots stay one per group and the split into halves is untouched.
  for (int h = 0; h < 2; ++h)
    for (int p = 0; p < pots; ++p)
      for (int g = h * half_groups; g < (h + 1) * half_groups; ++g) {
        const int c = grid[static_cast<std::size_t>(g)][static_cast<std::size_t>(p)];
        const int32_t nation = clubs[static_cast<std::size_t>(c)].nation;
        if (!holds_nation(g, nation, p)) continue;
        for (int other = h * half_groups; other < (h + 1) * half_groups; ++other) {
          // The target group must hold no club of this nation at all. If none qualifies, the club
          // stays where it is.
          if (other == g || holds_nation(other, nation, -1)) continue;
          std::swap(grid[static_cast<std::size_t>(g)][static_cast<std::size_t>(p)],
                    grid[static_cast<std::size_t>(other)][static_cast<std::size_t>(p)]);
          break;
        }
      }
  for (int g = 0; g < EUROPEAN_CUP_FIRST_GROUPS; ++g)
    for (int p = 0; p < pots; ++p) group_of[static_cast<std::size_t>(grid[static_cast<std::size_t>(g)][static_cast<std::size_t>(p)])] = g;
  return group_of;
}

// Draws 16 clubs into four groups, each with two first-phase winners and two runners-up, keeping
// apart clubs of one nation or of one first-phase group. Clubs are placed one by one, and a draw
// that gets stuck is started again a limited number of times. The result follows the input order
// and is -1 throughout when the count is not 16.
std::vector<int> ecup_draw_second_phase(const std::vector<ECUP_DRAW_CLUB>& clubs) {
  constexpr int n = 16, groups = EUROPEAN_CUP_SECOND_GROUPS, size = EUROPEAN_CUP_GROUP_CLUBS;
  std::vector<int> group_of(static_cast<std::size_t>(n), -1);
  if (clubs.size() != static_cast<std::size_t>(n)) return group_of;
  // Counts the clubs of the same nation, the club itself included, so the lowest value is 1.
  std::vector<int> same(n, 0);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) same[i] += clubs[j].nation == clubs[i].nation;
  std::vector<int> sorted(n);
  std::iota(sorted.begin(), sorted.end(), 0);
  // The hardest clubs to place go first: a nation with four clubs needs a different group for
  // each, and that is easiest while the groups are empty. Then comes the nation's ranking, then
  // winners before runners-up; remaining ties keep the input order.
  std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
    if (same[a] != same[b]) return same[a] > same[b];
    if (clubs[a].nation_rank != clubs[b].nation_rank) return clubs[a].nation_rank > clubs[b].nation_rank;
    return clubs[a].winner && !clubs[b].winner;
  });
  // Pairs of one first-phase group, winner first.
  std::vector<int> order;
  // Each club taken from the sorted list brings along the other club of its first-phase group, and
  // the winner of the two is placed first even if the runner-up was sorted higher.
  std::vector<bool> taken(n, false);
  for (int i : sorted) {
    if (taken[i]) continue;
    taken[i] = true;
    int mate = -1;
    for (int j = 0; j < n && mate < 0; ++j)
      if (!taken[j] && clubs[j].group == clubs[i].group) mate = j;
    if (mate >= 0) taken[mate] = true;
    const bool mate_first = mate >= 0 && clubs[mate].winner && !clubs[i].winner;
    order.push_back(mate_first ? mate : i);
    if (mate >= 0) order.push_back(mate_first ? i : mate);
  }
  std::array<std::array<int, size>, groups> grid{};
  for (int attempt = 0;; ++attempt) {
    for (auto& g : grid) g.fill(-1);
    std::vector<int> left;
    for (int c : order) {
      std::array<int, groups> shuffled{0, 1, 2, 3};
      // Five random swaps vary the order in which groups are tried, so equally full groups are not
      // always filled in the same sequence and a repeated attempt can turn out differently.
      for (int s = 0; s < 5; ++s) std::swap(shuffled[static_cast<std::size_t>(get_random(groups))],
                                            shuffled[static_cast<std::size_t>(get_random(groups))]);
      // Places 0 and 1 of a group are for winners, 2 and 3 for runners-up. A group whose two
      // places of the right kind are taken is passed over even if it has room elsewhere.
      const int lo = clubs[c].winner ? 0 : 2;
      int best = -1, best_count = size + 1;
      for (int g : shuffled) {
        const auto& row = grid[static_cast<std::size_t>(g)];
        if (row[static_cast<std::size_t>(lo)] >= 0 && row[static_cast<std::size_t>(lo + 1)] >= 0) continue;
        bool clash = false;
        int count = 0;
        for (int m : row) {
          if (m < 0) continue;
          ++count;
          clash = clash || clubs[m].group == clubs[c].group || clubs[m].nation == clubs[c].nation;
        }
        // Takes the emptiest group without a clash; on equal counts the first in the shuffled
        // order wins. Starting best_count at one above the group size lets the first suitable
        // group be accepted.
        if (!clash && count < best_count) {
          best = g;
          best_count = count;
        }
      }
      if (best < 0) {
        // The club is set aside and the rest are still placed, so that on the last attempt just
        // the clubs in left need a forced place.
        left.push_back(c);
        continue;
      }
      auto& row = grid[static_cast<std::size_t>(best)];
      row[static_cast<std::size_t>(row[static_cast<std::size_t>(lo)] < 0 ? lo : lo + 1)] = c;
    }
    if (left.empty()) break;
    // Attempts 0 to 18 start over with an empty grid. The twentieth, number 19, falls through to
    // the forced placing below, which guarantees that the loop ends.
    if (attempt + 1 < kSecondPhaseRetries) continue;
    // Forced placing takes the first free place of any group and no longer looks at nation,
    // first-phase group or winner places. The 16 places match the 16 clubs, so each one left over
    // finds room.
    for (int c : left)
      for (auto& row : grid) {
        auto free = std::find(row.begin(), row.end(), -1);
        if (free == row.end()) continue;
        *free = c;
        break;
      }
    break;
  }
  for (int g = 0; g < groups; ++g)
    for (int c : grid[static_cast<std::size_t>(g)])
      if (c >= 0) group_of[static_cast<std::size_t>(c)] = g;
  return group_of;
}

std::array<std::pair<int, int>, 8> ecup_knockout_order() {
  const int a = get_random(4);
  int c = get_random(4);
  while (c == a) c = get_random(4);
  int d = get_random(4);
  while (d == a || d == c) d = get_random(4);
  // The four groups are numbered 0 to 3 and sum to 6, so the last follows from the others: a = 2,
  // c = 0 and d = 3 leave b = 1.
  const int b = 6 - a - c - d;
  // Read in pairs, each pair sets a group winner (place 0) against a runner-up (place 1) of
  // another group. Groups a and c cross over in the first two pairs, d and b in the last two.
  return {{{a, 0}, {c, 1}, {a, 1}, {c, 0}, {d, 0}, {b, 1}, {d, 1}, {b, 0}}};
}

// ---- Construction and editions ------------------------------------------------------------

void set_european_club_cup(CUP& cup, int16_t edition_year, const COMP_RECORD* rec) {
  // Takes any CUP, not just this class. Without a record the id becomes -1, which collect_entrants
  // refuses.
  cup.year = edition_year;
  cup.record_id = rec ? rec->id : -1;
  cup.scope = SCOPE_CLUBS_OF_NATIONS;
  cup.subs_named = 7;
  cup.subs_allowed = 3;
  cup.ruling_body = kEuropeanBody;
}

// The settings and stage slots must exist before the load, which may find a saved edition. A
// result of 1 means the edition was restored and nothing more is done; otherwise statistics are
// created if absent and a new edition starts.
EUROPEAN_CUP::EUROPEAN_CUP(int16_t edition_year, COMP_RECORD* rec) {
  set_european_club_cup(*this, edition_year, rec);
  weight = kWeight;
  make_stage_slots();
  if (load_from_disk(1) == 1) return;
  spare_byte = 0;
  if (!stats) stats = new COMP_STATS(this);
  start_edition();
}

// The entrants array belongs to this object. Its pointer is nulled before free_edition runs, so
// that no freed memory is left within reach.
EUROPEAN_CUP::~EUROPEAN_CUP() {
  free_stages();
  delete[] entrants;
  entrants = nullptr;
  free_edition();
}

// The new array is zeroed, and the builders rely on that: they delete whatever a slot holds before
// filling it, which is harmless for null. Slots of the right size are kept, and last_stage with
// them; new ones set it back to -1, the qualifying.
void EUROPEAN_CUP::make_stage_slots() {
  if (stages && stage_capacity == EUROPEAN_CUP_STAGES) return;
  free_stages();
  stages = new COMP*[EUROPEAN_CUP_STAGES]();
  stage_capacity = EUROPEAN_CUP_STAGES;
  last_stage = -1;
}

// The first stop with a reason is reported; later ones are silent. A null reason ends the edition
// without a report, for worlds that cannot fill the cup. Setting finished together with spare_byte
// keeps the game from waiting for matches that will not come.
void EUROPEAN_CUP::stop_edition(int line, const char* why) {
  if (!edition_stopped() && why) report_failure(kSource, line, why);
  spare_byte = 1;
  finished = 1;
}

// The seeding is updated first, because collect_entrants reads the competition and entry round
// stored on the clubs. The rounds come last, as they need the team list. When collecting fails,
// the edition has already been stopped there.
bool EUROPEAN_CUP::start_edition() {
  if (uefa_seeding) uefa_seeding->update(0);
  if (!collect_entrants() || !build_team_list()) return false;
  if (!set_up_club_cup_rounds(*this)) {
    stop_edition(__LINE__, "the qualifying rounds could not be set up");
    return false;
  }
  return true;
}

// The old stages go first, so the new slots start empty with last_stage at -1, and the cup's own
// data is cleared before new entrants are collected.
void EUROPEAN_CUP::next_edition() {
  free_stages();
  make_stage_slots();
  clear_club_cup_for_next_year(*this);
  start_edition();
}

// An edition stopped during its set-up can lack these arrays; nothing is written for it then.
void EUROPEAN_CUP::save_to_disk(int by_id) {
  if (rounds && cup_teams && tie_table) CUP::save_to_disk(by_id);
}

// A stopped edition has stages that will never be built, so asking the base class could leave it
// open for good.
bool EUROPEAN_CUP::is_complete(int with_stages, int flag) {
  if (edition_stopped()) return true;
  return CUP::is_complete(with_stages, flag);
}

// Sorts the qualified clubs into one block per entry round and joins the blocks into the entrants
// array, block 0 (straight into the groups) first. Within a block the order is that of the
// database. The national teams at the end of the club table are left out by the loop's end.
bool EUROPEAN_CUP::collect_entrants() {
  std::array<std::vector<int32_t>, EUROPEAN_CUP_ENTRY_ROUNDS> blocks;
  const int32_t end = db_club_count - db_nation_club_count;
  for (int32_t c = 0; c < end; ++c) {
    const CLUB& club = db_clubs[c];
    // Clubs in no European competition carry -1, so a cup without a record, whose id is also -1,
    // would otherwise take them in.
    if (club.european_comp != record_id || record_id < 0) continue;
    const int entry = club.european_entry;
    if (entry < 1 || entry > EUROPEAN_CUP_ENTRY_ROUNDS) continue;
    auto& block = blocks[static_cast<std::size_t>(entry - 1)];
    // A block never grows past its size; clubs beyond it are passed over in database order.
    if (static_cast<int>(block.size()) < EUROPEAN_CUP_BLOCK_SIZES[static_cast<std::size_t>(entry - 1)])
      block.push_back(int32_t{club.id});
  }
  delete[] entrants;
  entrants = new ENTRANT[EUROPEAN_CUP_ENTRANTS];
  entrant_capacity = EUROPEAN_CUP_ENTRANTS;
  entrant_count = 0;
  std::size_t found = 0;
  for (const auto& block : blocks) found += block.size();
  // Since blocks are capped, a difference means too few clubs. One short block is enough to stop,
  // because the round sizes are fixed and a surplus elsewhere cannot fill it.
  for (int b = 0; b < EUROPEAN_CUP_ENTRY_ROUNDS; ++b)
    if (static_cast<int>(blocks[static_cast<std::size_t>(b)].size()) != EUROPEAN_CUP_BLOCK_SIZES[static_cast<std::size_t>(b)]) {
      // A world without qualified clubs (no European seeding) or too small for the field
      // plays no edition, which is no fault of the game.
      stop_edition(__LINE__, found && world_fills_european_cups() ? "fewer than 71 clubs qualified for the champions cup"
                                                                  : nullptr);
      return false;
    }
  for (int b = 0; b < EUROPEAN_CUP_ENTRY_ROUNDS; ++b)
    for (int32_t id : blocks[static_cast<std::size_t>(b)])
      entrants[entrant_count++] = ENTRANT{id, EUROPEAN_CUP_BLOCK_STATUS[static_cast<std::size_t>(b)], 0};
  return true;
}

// Copies the entrants into the cup's team list from the back, so the clubs that enter earliest
// come first, as the qualifying rows expect. With 71 entrants and 55 qualifiers, team 0 is entrant
// 70 and team 54 is entrant 16; entrants 0 to 15 wait for the group draw.
bool EUROPEAN_CUP::build_team_list() {
  if (entrant_count != EUROPEAN_CUP_ENTRANTS) return false;
  delete[] cup_teams;
  cup_teams = new CUP_TEAM[EUROPEAN_CUP_QUALIFIERS];
  team_count = EUROPEAN_CUP_QUALIFIERS;
  for (int i = 0; i < EUROPEAN_CUP_QUALIFIERS; ++i) {
    const ENTRANT e = entrants[EUROPEAN_CUP_ENTRANTS - 1 - i];
    const int8_t seed = e.status == 8 ? 2 : e.status == 13 ? 1 : 0;
    cup_teams[i] = CUP_TEAM{e.club, seed, CUP_TEAM_IN};
  }
  return true;
}

// Gives out provisional positions before results exist. The clubs of a block share its first
// place: the fifth to eighth strongest are each set to 5. The block sizes add up to 71, the full
// field, and the loop also stops early if some clubs could not be found.
void EUROPEAN_CUP::rank_teams() {
  if (!stats || !entrants) return;
  std::vector<CLUB*> clubs;
  for (int i = 0; i < entrant_count; ++i)
    if (CLUB* c = club_at(entrants[i].club)) clubs.push_back(c);
  sort_clubs_by_rating(clubs.data(), static_cast<int>(clubs.size()));
  std::size_t at = 0;
  for (const auto& [place, count] : kRankBlocks)
    for (int k = 0; k < count && at < clubs.size(); ++k) stats->set_team_position(clubs[at++], place);
}

// ---- Calendars ----------------------------------------------------------------------------

std::unique_ptr<STAGE_CALENDAR> EUROPEAN_CUP::get_calendar(int32_t stage) {
  // Stage -1 is the qualifying, played by this object itself, so it needs cup rounds, not a league
  // calendar.
  if (stage == -1) {
    auto table = std::make_unique<STAGE_CALENDAR>();
    table->cup_rounds = nat_cup_rounds(kQualifyingRows, 3, year, JUN);
    for (int r = 0; r < 3; ++r) nc_set_tie_slots(table->cup_rounds.data(), r, nullptr, 0);
    return table;
  }
  if (stage >= 0 && stage < EUROPEAN_CUP_KNOCKOUT_STAGE) {
    const bool first = stage < EUROPEAN_CUP_SECOND_PHASE_STAGE;
    // The first four groups of the first phase use the first row set and the others the second; in
    // the second phase stages 8 and 9 use the first. Stage 5 therefore opens on Wednesday 13
    // September and stage 9 on Tuesday 21 November. The draw's halves rest on the same split at 4.
    const int half = first ? (stage < 4 ? 0 : 1) : (stage < 10 ? 0 : 1);
    const NAT_ROUND_ROW* rows = first ? kFirstPhaseRows[half] : kSecondPhaseRows[half];
    return nat_league_calendar(rows, kGroupRounds, year, nullptr, 0,
                               static_cast<int16_t>(EUROPEAN_CUP_GROUP_CODE + stage), JUL);
  }
  // Any other stage number gets no calendar; the builders check for null and treat it as a
  // failure.
  if (stage != EUROPEAN_CUP_KNOCKOUT_STAGE) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kKnockoutRows, 3, year, kNextYear);
  CUP_ROUND* r = table->cup_rounds.data();
  r[0].match_fee = kQuarterFee;
  r[1].match_fee = kSemiFee;
  if (year == kFirstEdition) r[2].venue_kind = kSecondHostVenue;
  for (int k = 0; k < 3; ++k) nc_set_tie_slots(r, k, nullptr, 0);
  return table;
}

// ---- Played matches -----------------------------------------------------------------------

int EUROPEAN_CUP::process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) {
  // Nation points are passed on for any fixture, prize money just for played group matches: both
  // clubs are paid after a draw, the winner alone otherwise. The base class then handles the
  // result and is called even without a fixture.
  if (fixture) {
    add_european_match_points(*fixture);
    if (fixture->stage >= 0 && fixture->stage < EUROPEAN_CUP_KNOCKOUT_STAGE && fixture->is_played()) {
      const CLUB* home = fixture->home();
      const CLUB* away = fixture->away();
      if (fixture->home_goals == fixture->away_goals) {
        for (const CLUB* c : {home, away}) {
          pay_prize(c, EUROPEAN_CUP_GROUP_DRAW_MONEY);
          send_prize_money_news(c, EUROPEAN_CUP_GROUP_DRAW_MONEY, -1, 0, fixture, 0);
        }
      } else {
        const CLUB* winner = fixture->home_goals > fixture->away_goals ? home : away;
        pay_prize(winner, EUROPEAN_CUP_GROUP_WIN_MONEY);
        send_prize_money_news(winner, EUROPEAN_CUP_GROUP_WIN_MONEY, -1, 0, fixture, 0);
      }
    }
  }
  return CUP::process_fixture(fixture, match);
}

// ---- Stages -------------------------------------------------------------------------------

void EUROPEAN_CUP::advance_stage() {
  // last_stage holds the stage built most recently, so a phase is over when it equals that phase's
  // last group. A value in the middle of a phase would mean a draw that broke off, and is reported
  // instead of guessed at.
  if (edition_stopped()) return;
  if (last_stage >= EUROPEAN_CUP_KNOCKOUT_STAGE) {
    report_failure(kSource, __LINE__, "no stage left to advance to");
    return;
  }
  if (last_stage == -1)
    draw_first_group_phase();
  else if (last_stage == EUROPEAN_CUP_SECOND_PHASE_STAGE - 1)
    draw_second_group_phase();
  else if (last_stage == EUROPEAN_CUP_KNOCKOUT_STAGE - 1)
    build_knockout_stage();
  else
    report_failure(kSource, __LINE__, "the next stage is not built from here");
}

// Sorts the table on each call, so places read through it are up to date. Returns null for a stage
// out of range, an empty slot or a stage that is no league.
LEAGUE* EUROPEAN_CUP::group(int32_t stage) {
  LEAGUE* table = stages && stage >= 0 && stage < stage_capacity ? as_league_comp(stages[stage]) : nullptr;
  if (table) table->sort_table();
  return table;
}

// Shared by both group phases. Calendar and clubs are checked before anything is paid or credited,
// so a refused group leaves no trace in finances or coefficients.
bool EUROPEAN_CUP::build_group(int32_t stage, std::vector<CLUB*> clubs, int32_t money, int16_t money_code) {
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(stage);
  if (!table || clubs.size() != static_cast<std::size_t>(EUROPEAN_CUP_GROUP_CLUBS) ||
      std::find(clubs.begin(), clubs.end(), nullptr) != clubs.end()) {
    report_failure(kSource, __LINE__, "a group could not be built");
    return false;
  }
  for (const CLUB* c : clubs) {
    add_coefficient(c, 1);
    pay_prize(c, money);
    send_prize_money_news(c, money, -1, money_code, nullptr, 0);
  }
  // Level clubs are split by their own games, then goal difference, then goals scored. The 2 in
  // places is the number that go through, and must agree with draw_second_group_phase and
  // ecup_knockout_order, which use the top two of a table.
  const int8_t tie_breaks[4] = {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0};
  const int8_t places[4] = {2, 0, 0, 0};
  auto* league = new LEAGUE_STAGE(this, EUROPEAN_CUP_GROUP_CLUBS, clubs.data(), 2, record(),
                                  table->league_rounds.data(), static_cast<int16_t>(table->league_rounds.size()), 3, 1,
                                  kFixtureKind, tie_breaks, places, year, static_cast<int8_t>(stage), table->stage_code,
                                  kGroupWeight, scope, 0, LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT, -1, 0, PRIZE_NONE);
  // An earlier table in the slot is released before its pointer is replaced. last_stage moves just
  // after the new one is in place, since advance_stage steers by it.
  delete stages[stage];
  stages[stage] = league;
  last_stage = stage;
  league->announce_groups();
  return true;
}

// A club that cannot be handed over is reported, but the champions cup carries on.
void EUROPEAN_CUP::hand_to_uefa_cup(CUP* uefa, CLUB* club, int place) {
  if (!uefa || !club) return;
  if (!hand_club_into_cup(*uefa, *club, place, UEFA_CUP_STATUS_FROM_CHAMPIONS, idx::UEFA_CUP))
    report_failure(kSource, __LINE__, "a club could not be handed to the UEFA cup");
}

// Brings together the direct entrants and the winners of the last qualifying round, sends that
// round's losers to the UEFA cup, and draws the eight groups. In the group field of the drawn
// clubs, 0 here stands for a direct entrant and 1 for a qualifier.
bool EUROPEAN_CUP::draw_first_group_phase() {
  // The losers of the third qualifying round go on in the UEFA cup whether or not the
  // groups can be drawn, so that its first round is whole.
  CUP* uefa = dynamic_cast<CUP*>(comp_object(idx::UEFA_CUP));
  std::vector<ECUP_DRAW_CLUB> drawn;
  for (int i = 0; entrants && i < entrant_count; ++i)
    if (entrants[i].status == EUROPEAN_CUP_BLOCK_STATUS[0] && club_at(entrants[i].club))
      drawn.push_back({entrants[i].club, club_at(entrants[i].club)->nation, 0});
  std::vector<CLUB*> losers;
  for (int t = 0; cup_teams && t < team_count; ++t) {
    CLUB* c = team_club(t);
    if (!c) continue;
    if (cup_teams[t].status == CUP_TEAM_WINNER) drawn.push_back({c->id, c->nation, 1});
    if (cup_teams[t].status == CUP_TEAM_RUNNER_UP) losers.push_back(c);
  }
  if (!uefa && !losers.empty()) report_failure(kSource, __LINE__, "no UEFA cup to hand the losers to");
  // The losers fill consecutive places counted from the end of the UEFA cup's list: the first goes
  // to team_count minus UEFA_CUP_LOSERS_FROM_END, the next to the place after it.
  for (std::size_t k = 0; uefa && k < losers.size(); ++k)
    hand_to_uefa_cup(uefa, losers[k], uefa->team_count - UEFA_CUP_LOSERS_FROM_END + static_cast<int>(k));
  if (uefa) uefa->rank_teams();
  if (drawn.size() < static_cast<std::size_t>(EUROPEAN_CUP_PHASE_CLUBS)) {
    stop_edition(__LINE__, "fewer than 32 clubs for the first group phase");
    return false;
  }
  // Surplus clubs are cut before sorting. Direct entrants were added first, so a cut would fall on
  // qualifiers at the end.
  drawn.resize(EUROPEAN_CUP_PHASE_CLUBS);
  // By entry (the group field holds it here: 0 entered directly), then reputation.
  std::stable_sort(drawn.begin(), drawn.end(), [](const ECUP_DRAW_CLUB& a, const ECUP_DRAW_CLUB& b) {
    // This order makes the pots: with 16 direct entrants, pots 1 and 2 are theirs and pots 3 and 4
    // belong to the qualifiers, each set ordered by reputation.
    if (a.group != b.group) return a.group < b.group;
    return club_at(a.club)->reputation > club_at(b.club)->reputation;
  });
  const std::vector<int> groups = ecup_draw_first_phase(drawn);
  for (int g = 0; g < EUROPEAN_CUP_FIRST_GROUPS; ++g) {
    std::vector<CLUB*> clubs;
    for (std::size_t i = 0; i < drawn.size(); ++i)
      if (groups[i] == g) clubs.push_back(club_at(drawn[i].club));
    if (!build_group(g, clubs, EUROPEAN_CUP_FIRST_PHASE_MONEY, EUROPEAN_CUP_PHASE_1_CODE)) {
      stop_edition(__LINE__, "the first group phase could not be drawn");
      return false;
    }
  }
  return true;
}

// Reads the final tables of the first phase: the top two of each group go into the draw, the
// thirds into the UEFA cup, and the fourths leave Europe.
bool EUROPEAN_CUP::draw_second_group_phase() {
  std::vector<ECUP_DRAW_CLUB> drawn;
  std::vector<CLUB*> thirds, fourths;
  for (int g = 0; g < EUROPEAN_CUP_FIRST_GROUPS; ++g) {
    LEAGUE* table = group(g);
    for (int place = 0; place < EUROPEAN_CUP_GROUP_CLUBS; ++place) {
      CLUB* c = nc_table_place(table, place);
      if (!c) continue;
      if (place < 2) {
        const NATION* nation = nation_at(c->nation);
        drawn.push_back({c->id, c->nation, g, place == 0, nation ? nation->ranking_value : 0});
      } else {
        (place == 2 ? thirds : fourths).push_back(c);
      }
    }
  }
  // Eight groups with two clubs each; a missing table or place shows up here as a smaller number.
  if (drawn.size() != 16) {
    stop_edition(__LINE__, "the first group phase left too few clubs");
    return false;
  }
  // Clubs going through start the new phase without their yellow cards; the step is skipped when
  // there is no ruling body to ask.
  if (RULING_BODY* body = discipline ? discipline->body(ruling_body) : nullptr)
    for (const ECUP_DRAW_CLUB& d : drawn) body->reset_yellow_cards(club_at(d.club));
  const std::vector<int> groups = ecup_draw_second_phase(drawn);
  for (int g = 0; g < EUROPEAN_CUP_SECOND_GROUPS; ++g) {
    std::vector<CLUB*> clubs;
    for (std::size_t i = 0; i < drawn.size(); ++i)
      if (groups[i] == g) clubs.push_back(club_at(drawn[i].club));
    if (!build_group(EUROPEAN_CUP_SECOND_PHASE_STAGE + g, clubs, EUROPEAN_CUP_SECOND_PHASE_MONEY,
                     EUROPEAN_CUP_PHASE_2_CODE)) {
      stop_edition(__LINE__, "the second group phase could not be drawn");
      return false;
    }
  }
  CUP* uefa = dynamic_cast<CUP*>(comp_object(idx::UEFA_CUP));
  if (!uefa && !thirds.empty()) report_failure(kSource, __LINE__, "no UEFA cup to hand the thirds to");
  // Group A's third at the last place, group B's before it, ...
  for (std::size_t k = 0; uefa && k < thirds.size(); ++k)
    hand_to_uefa_cup(uefa, thirds[k], uefa->team_count - 1 - static_cast<int>(k));
  // The thirds are not cleared like this, because the UEFA cup has taken them over and their
  // european_comp must go on naming a competition.
  for (CLUB* c : fourths) c->european_comp = -1;
  if (uefa) uefa->rank_teams();
  return true;
}

// Builds the last stage from the top two of each second-phase group, in the order that
// ecup_knockout_order draws. One missing club stops the edition before any card is reset or any
// stage replaced.
bool EUROPEAN_CUP::build_knockout_stage() {
  std::vector<CLUB*> teams;
  for (const auto& [g, place] : ecup_knockout_order())
    teams.push_back(nc_table_place(group(EUROPEAN_CUP_SECOND_PHASE_STAGE + g), place));
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(EUROPEAN_CUP_KNOCKOUT_STAGE);
  if (!table || std::find(teams.begin(), teams.end(), nullptr) != teams.end()) {
    stop_edition(__LINE__, "the knock-out could not be built");
    return false;
  }
  if (RULING_BODY* body = discipline ? discipline->body(ruling_body) : nullptr)
    for (const CLUB* c : teams) body->reset_yellow_cards(c);
  auto* stage = new CUP_STAGE(this, static_cast<int16_t>(teams.size()), teams.data(),
                              static_cast<int16_t>(table->cup_rounds.size()), record(), table->cup_rounds.data(), year,
                              static_cast<int8_t>(EUROPEAN_CUP_KNOCKOUT_STAGE), scope, 0, kKnockoutWeight, true, false,
                              0, nullptr);
  delete stages[EUROPEAN_CUP_KNOCKOUT_STAGE];
  stages[EUROPEAN_CUP_KNOCKOUT_STAGE] = stage;
  // The thirds and fourths of the second phase have no other cup to go to, so their European
  // season ends here.
  for (int g = 0; g < EUROPEAN_CUP_SECOND_GROUPS; ++g)
    for (int place = 2; place < EUROPEAN_CUP_GROUP_CLUBS; ++place)
      clear_european_comp(nc_table_place(group(EUROPEAN_CUP_SECOND_PHASE_STAGE + g), place));
  last_stage = EUROPEAN_CUP_KNOCKOUT_STAGE;
  // The first round is started once the stage sits in its slot and last_stage points to it.
  stage->advance_round(0);
  return true;
}

// ---- What the edition reports -------------------------------------------------------------

int16_t EUROPEAN_CUP::collect_teams(std::vector<CLUB*>& out, int kind) {
  // Kinds 1 and 2, and kind 3 during the second group phase, are answered from the entrants; other
  // requests go to the base class. Eliminated clubs and those moved to the UEFA cup drop out
  // because their european_comp no longer names this cup. Kind 1 also leaves out the clubs that
  // enter at the groups.
  const bool listed = kind == 1 || kind == 2 || (kind == 3 && last_stage > EUROPEAN_CUP_SECOND_PHASE_STAGE &&
                                                 last_stage < EUROPEAN_CUP_KNOCKOUT_STAGE);
  if (!listed) return COMP::collect_teams(out, kind);
  out.clear();
  for (int i = 0; entrants && i < entrant_count; ++i) {
    CLUB* c = club_at(entrants[i].club);
    if (!c || c->european_comp != record_id) continue;
    if (kind == 1 && entrants[i].status == EUROPEAN_CUP_BLOCK_STATUS[0]) continue;
    out.push_back(c);
  }
  return static_cast<int16_t>(out.size());
}

// Turns a position within one stage into a position in the whole competition, on the scale that
// rank_teams uses, and passes it to the base class. A first-phase third (3) becomes 17 and a
// fourth 25; in the second phase they become 9 and 13.
void EUROPEAN_CUP::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // Returns at the first matching pair, so a value is translated once: 17 becomes 33 and does not
  // go on to 49. Values without a pair pass unchanged.
  auto map = [](uint8_t v, std::initializer_list<std::pair<uint8_t, uint8_t>> pairs) {
    for (const auto& [from, to] : pairs)
      if (v == from) return to;
    return v;
  };
  if (stage == -1) {
    first = map(first, {{17, 33}, {33, 49}, {47, 63}, {1, 25}});
    second = map(second, {{17, 33}, {33, 49}, {47, 63}});
    third = map(third, {{17, 33}, {33, 49}, {47, 63}, {1, 25}});
  } else if (stage >= 0 && stage < EUROPEAN_CUP_SECOND_PHASE_STAGE) {
    first = map(first, {{1, 1}, {2, 1}, {3, 17}, {4, 25}});
    second = map(second, {{1, 1}, {2, 1}, {3, 17}, {4, 25}});
    third = map(third, {{1, 13}, {2, 13}, {3, 17}, {4, 25}});
  } else if (stage >= EUROPEAN_CUP_SECOND_PHASE_STAGE && stage < EUROPEAN_CUP_KNOCKOUT_STAGE) {
    first = map(first, {{1, 1}, {2, 1}, {3, 9}, {4, 13}});
    second = map(second, {{1, 1}, {2, 1}, {3, 9}, {4, 13}});
    third = map(third, {{1, 7}, {2, 7}, {3, 9}, {4, 13}});
  }
  COMP::set_team_outcome(club, stage, first, second, third);
}

// Writes a club's progress to the staff records, in separate branches for qualifying, groups and
// knock-out, and clears european_comp where the club's European run ends. The progress values rise
// with the stage: 1 to 20 in qualifying, 50 after a group, 75 to 100 in the knock-out. Missing
// staff records skip the entry but not the clearing.
int EUROPEAN_CUP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience,
                                       const FIXTURE* fixture, int flag) {
  if (!club) return 0;
  const COMP_RECORD* rec = record();
  const int8_t round = tie_round(fixture);
  if (stage == -1) {
    const uint8_t progress = scale_progress(1, 20, round, 3);
    if (is_out(outcome)) {
      if (staff_records) staff_records->add_round_reached(club, rec, year, fixture ? fixture->round_code : 0);
      clear_european_comp(club);
    } else if (outcome == CUP_TEAM_IN || outcome == CUP_TEAM_WINNER) {
      if (staff_records)
        staff_records->add_final_position(club, rec, year, round == 0 ? int16_t{260} : int16_t{1052}, progress);
    }
    return 0;
  }
  if (stage >= 0 && stage < EUROPEAN_CUP_KNOCKOUT_STAGE) {
    const bool first = stage < EUROPEAN_CUP_SECOND_PHASE_STAGE;
    if (outcome == ROW_QUALIFIED_FROM_GROUP) {
      if (staff_records)
        staff_records->add_final_position(club, rec, year, first ? EUROPEAN_CUP_PHASE_2_CODE : ROUND_QUARTER_FINAL, 50);
    } else if (outcome == ROW_OUT_OF_CONTENTION || outcome == static_cast<uint8_t>(ROW_OUT_OF_CONTENTION)) {
      // The outcome is accepted both as the plain constant and as its unsigned byte, because a
      // negative code that has passed through a uint8_t comes back 256 higher.
      if (staff_records)
        staff_records->add_competition_result(club, rec, year);
      // A first-phase third goes on in the UEFA cup, which has given it that competition.
      if (!first) clear_european_comp(club);
    }
    return 0;
  }
  if (stage != EUROPEAN_CUP_KNOCKOUT_STAGE) return 0;
  const uint8_t progress = scale_progress(75, 100, round, 3);
  if (outcome == CUP_TEAM_IN) {
    CUP* knockout = dynamic_cast<CUP*>(get_stage(EUROPEAN_CUP_KNOCKOUT_STAGE));
    // A club still in is recorded with the round it has reached, not the one just played: after
    // the quarter-final (round 0) it gets the code of rounds[1], the semi-final. Past the last
    // round the code is 0.
    const int next = round + 1;
    const int16_t code =
        knockout && knockout->rounds && next < knockout->round_count ? knockout->rounds[next].round_code : int16_t{0};
    if (staff_records) staff_records->add_final_position(club, rec, year, code, progress);
  } else if (outcome == CUP_TEAM_WINNER || outcome == CUP_TEAM_RUNNER_UP) {
    // The winner and the runner-up are entered with the deciding match, which the knock-out stage
    // supplies; without that stage the match is null.
    CUP* knockout = dynamic_cast<CUP*>(get_stage(EUROPEAN_CUP_KNOCKOUT_STAGE));
    const MATCH_RECORD* match = knockout ? knockout->deciding_match() : nullptr;
    if (staff_records) {
      if (outcome == CUP_TEAM_WINNER)
        staff_records->add_cup_win(club, fixture, match);
      else
        staff_records->add_runner_up(club, fixture, match);
    }
    clear_european_comp(club);
  } else if (is_out(outcome)) {
    if (staff_records) staff_records->add_round_reached(club, rec, year, fixture ? fixture->round_code : 0);
    clear_european_comp(club);
  }
  (void)audience;
  (void)flag;
  return 0;
}

void EUROPEAN_CUP::place_text(char* text, int capacity, int16_t code, int16_t round_code, int8_t outcome,
                              const COMP_RECORD* comp) {
  if (!text || capacity < PLACE_TEXT_MIN) {
    report_failure(kSource, __LINE__);
    return;
  }
  const auto room = static_cast<std::size_t>(capacity);
  const int cls = comp ? comp->name_class : 0;
  // These outcome codes turn the name of a phase into a text about qualifying from it; any other
  // outcome just names the group stage.
  const bool qualified = outcome == 0 || outcome == 6 || outcome == 7 || outcome == 8;
  if (code == EUROPEAN_CUP_PHASE_1_CODE) {
    if (qualified)
      format_text(text, room, "Qualified {}<%s - Ignore>From Phase 1", cls, "");
    else
      format_text(text, room, "Phase 1 Group Stage");
  } else if (code == EUROPEAN_CUP_PHASE_2_CODE) {
    if (qualified)
      format_text(text, room, "Qualified {}<%s - Ignore>From Phase 2", cls, "");
    else
      format_text(text, room, "Phase 2 Group Stage");
  } else if (outcome == 1) {
    format_text(text, room, "Winners");
  } else if (code == 0 && outcome == 2) {
    format_text(text, room, "Runners Up");
  } else if (code == 0 && outcome == 3) {
    format_text(text, room, "Third Placed");
  } else {
    COMP::place_text(text, capacity, code, round_code, outcome, comp);
  }
}

// Returns 1 once a text is written and 0 without a club or a text to fill. A fixture's own stage
// overrides the stage passed in, so the choice of wording follows the match.
int EUROPEAN_CUP::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture,
                                 int32_t value, int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  const CLUB* club = club_at(club_id);
  if (!text || !club) return 0;
  const COMP_RECORD* uefa = comp_at(idx::UEFA_CUP);
  if (fixture) stage = fixture->stage;
  const bool group_stage = stage >= 0 && stage < EUROPEAN_CUP_KNOCKOUT_STAGE;
  // After the first phase the short text names the UEFA cup as the club's next competition, while
  // the detailed one names this cup as the one it failed in. After the second phase both name this
  // cup.
  if (group_stage && !fixture && fate == ROW_OUT_OF_CONTENTION) {
    const bool first = stage < EUROPEAN_CUP_SECOND_PHASE_STAGE;
    if (!detailed)
      nat_fate_text(text,
                    first ? "{}<%s - Team Name(e.g.Ajax)>{} are entered for the {}<%s - Competition Name(UEFA CUP)>{}."
                          : "{}<%s - Team Name(e.g.Ajax)>{} knocked out of {}<%s - Competition Name(e.g.Champions League)>{}",
                    club, first ? uefa : record());
    else
      nat_fate_text(text,
                    first ? "{}<%s - Team Name(e.g.Ajax)>{} have failed to qualify from Phase 1 of the {}<%s - Competition Name(e.g.Champions League)>{}."
                          : "{}<%s - Team Name(e.g.Ajax)>{} have failed to qualify from Phase 2 of the {}<%s - Competition Name(e.g.Champions League)>{}.",
                    club, record());
    return 1;
  }
  // Other group fates, such as qualifying, are worded by the shared helper; the text is emptied
  // first so that nothing old remains in it.
  if (group_stage && !fixture) {
    text->clear();
    text->set_text("");
    group_qualification_text(club_id, static_cast<int16_t>(EUROPEAN_CUP_GROUP_CODE + stage), record(),
                             static_cast<uint8_t>(fate), detailed, text);
    return 1;
  }
  // Dividing by 10 drops the last digit, so codes 270 to 279 match: the third qualifying round,
  // whose row has code 270. Its winners reach Phase 1 and its losers go to the UEFA cup, while 260
  // gives 26 and is left to the base class.
  if (stage == -1 && fixture && !detailed && fixture->round_code / 10 == 27) {
    const bool won = fate == CUP_TEAM_WINNER || fate == CUP_TEAM_IN;
    nat_fate_text(text,
                  won ? "{}<%s - Team Name(e.g.Ajax)>{} qualify for {}<%s - Competition Name(e.g.Champions League)>{} Phase 1."
                      : "{}<%s - Team Name(e.g.Ajax)>{} are entered for the {}<%s - Competition Name(UEFA CUP)>{}.",
                  club, won ? record() : uefa);
    return 1;
  }
  return COMP::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
}
