/*
 * Builds a knock-out stage in one of two ways and moves it to and from its parent's file. The
 * building constructor copies the round table, lists the clubs with their seeds and then maps the
 * tie tree, either the ordered one here or the base class's. The loading constructor only
 * allocates zeroed tables of the given sizes, so load() needs a stage whose counts already match
 * the block. save_entry() puts a header of counts before the block that save() writes;
 * load_entry() reads that header, constructs the stage from it and calls load().
 */
#include "comp/cup_stage.h"

#include <cstring>
#include <new>
#include <vector>

#include "comp/cup_file.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {
constexpr const char* kSource = "cup_stage";

// A side that waits for a winner has a feeder and so is not free, although its team is still -1. A
// side holding -2 fails the test too.
bool stage_side_a_free(const CUP_TIE& t) { return t.team_a == -1 && t.feeder_tie_a == -1; }
bool stage_side_b_free(const CUP_TIE& t) { return t.team_b == -1 && t.feeder_tie_b == -1; }

// Writes the link at both ends, which must agree. Tie 3 of round 0 sent to side B of tie 1 in
// round 1 gives that tie feeder_tie_b 3 and feeder_round_b 0, and gives tie 3 next_tie 1,
// next_round 1 and next_slot_a 0.
void link_stage_feeder(CUP_TIE& from, int k, int j, CUP_TIE& to, int target_round, int target, bool side_a) {
  if (side_a) {
    to.feeder_tie_a = static_cast<int16_t>(j);
    to.feeder_round_a = static_cast<int16_t>(k);
  } else {
    to.feeder_tie_b = static_cast<int16_t>(j);
    to.feeder_round_b = static_cast<int16_t>(k);
  }
  from.next_tie = static_cast<int16_t>(target);
  from.next_slot_a = side_a ? 1 : 0;
  from.next_round = static_cast<int16_t>(target_round);
}

// A free feeder place in the round from tie `start` on (cyclically), side A before side B.
bool take_stage_feeder_place(CUP_TIE* ties, int count, int start, int& tie, bool& side_a) {
  // With 4 ties and start 3 the order is 3, 0, 1, 2. A count of 0 skips the loop, so the modulo
  // never divides by zero, and the outputs stay as they were on false.
  for (int i = 0; i < count; ++i) {
    const int at = (start + i) % count;
    if (ties[at].feeder_tie_a == -1) {
      tie = at, side_a = true;
      return true;
    }
    if (ties[at].feeder_tie_b == -1) {
      tie = at, side_a = false;
      return true;
    }
  }
  return false;
}
}  // namespace

CUP_STAGE::CUP_STAGE(COMP* parent, int16_t teams, CLUB* const* clubs, int16_t round_total, const COMP_RECORD* rec,
                     const CUP_ROUND* round_table, int16_t edition_year, int8_t stage_index, int8_t team_scope,
                     int16_t code, int8_t stage_weight, bool ordered, bool seed_by_order, int32_t pot,
                     const int8_t* seeds) {
  record_id = rec ? rec->id : -1;
  year = edition_year;
  scope = team_scope;
  parent_stage = stage_index;
  stage_code = code;
  weight = stage_weight;
  prize_pot = pot;
  if (parent) {
    subs_named = parent->subs_named;
    subs_allowed = parent->subs_allowed;
  }
  stage_capacity = -1;
  last_stage = -1;
  // A negative count is taken as 0. An array of length 0 still gets a non-null pointer, so a null
  // below means failed memory and not an empty stage.
  const std::size_t round_n = round_total > 0 ? static_cast<std::size_t>(round_total) : 0;
  const std::size_t team_n = teams > 0 ? static_cast<std::size_t>(teams) : 0;
  rounds = new (std::nothrow) CUP_ROUND[round_n];
  if (!rounds) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return;
  }
  round_count = static_cast<int16_t>(round_n);
  // The stage keeps its own copy of the table. With no rounds the copy is skipped, so round_table
  // may then be null.
  if (round_n) std::memcpy(rounds, round_table, round_n * sizeof(CUP_ROUND));
  cup_teams = new (std::nothrow) CUP_TEAM[team_n];
  if (!cup_teams) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return;
  }
  team_count = static_cast<int16_t>(team_n);
  for (std::size_t j = 0; j < team_n; ++j) {
    cup_teams[j].club = clubs && clubs[j] ? clubs[j]->id : -1;
    cup_teams[j].status = CUP_TEAM_IN;
    // Given seeds win over seed_by_order; with neither, each team has seed 0.
    cup_teams[j].seed = seeds ? seeds[j] : seed_by_order ? static_cast<int8_t>(j) : 0;
  }
  // In a constructor the unqualified call reaches this class's own version; the qualified one
  // picks the base class's tree.
  const int built = ordered ? map_fixture_tree() : CUP::map_fixture_tree();
  if (built != 1) report_failure(kSource, __LINE__);
}

CUP_STAGE::CUP_STAGE(int16_t teams, int16_t round_total, const int16_t* tie_counts) {
  stage_capacity = -1;
  last_stage = -1;
  const std::size_t round_n = round_total > 0 ? static_cast<std::size_t>(round_total) : 0;
  const std::size_t team_n = teams > 0 ? static_cast<std::size_t>(teams) : 0;
  rounds = new (std::nothrow) CUP_ROUND[round_n]();
  cup_teams = new (std::nothrow) CUP_TEAM[team_n]();
  // The parentheses zero the row pointers, so if a later allocation fails, the rows not yet
  // reached hold null when free_edition() runs.
  tie_table = new (std::nothrow) CUP_TIE*[round_n]();
  round_count = static_cast<int16_t>(round_n);
  team_count = static_cast<int16_t>(team_n);
  if (!rounds || !cup_teams || !tie_table) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    free_edition();
    // A constructor returns nothing, so load_entry() compares the counts with those it asked for
    // to notice the failure.
    round_count = team_count = 0;
    return;
  }
  for (std::size_t r = 0; r < round_n; ++r) {
    const int16_t n = tie_counts[r] > 0 ? tie_counts[r] : 0;
    rounds[r].tie_count = n;
    tie_table[r] = new (std::nothrow) CUP_TIE[static_cast<std::size_t>(n)]();
    if (!tie_table[r]) {
      report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
      free_edition();
      round_count = team_count = 0;
      return;
    }
  }
}

CUP_STAGE::~CUP_STAGE() { free_edition(); }

int CUP_STAGE::map_fixture_tree() {
  const int prepared = prepare_tree();
  // A 0 from prepare_tree() ends the mapping as a success; anything else but 1 is a failure.
  if (prepared != 1) return prepared == 0 ? 1 : -1;
  // A third-place round at the end of the table is left out of the linking and seating below: of 4
  // rounds, n is then 3.
  const int n = rounds[round_count - 1].round_code == ROUND_THIRD_PLACE ? round_count - 1 : round_count;

  // The links, in table order: the parent's order decides the pairs.
  for (int k = 0; k + 1 < n; ++k) {
    CUP_TIE* next = tie_table[k + 1];
    const int next_count = rounds[k + 1].tie_count;
    for (int j = 0; j < rounds[k].tie_count; ++j) {
      // The rule is read from the round being filled. When fixed, ties 0 and 1 both start at tie 0
      // and take its sides A and B, and ties 2 and 3 meet in tie 1; otherwise the search starts at
      // a random tie.
      const int start = rounds[k + 1].match_rules & CUP_RULE_FIXED ? (j / 2) % next_count : get_random(next_count);
      int target = 0;
      bool side_a = true;
      if (take_stage_feeder_place(next, next_count, start, target, side_a)) {
        link_stage_feeder(tie_table[k][j], k, j, next[target], k + 1, target, side_a);
        continue;
      }
      // The next round is full: the winner skips a round.
      const int later_count = k + 2 < n ? rounds[k + 2].tie_count : 0;
      const int m = later_count > 0 ? get_random(later_count) : 0;
      // The bound is tested first, so no tie is taken from beyond the last linked round.
      if (k + 2 >= n || !take_stage_feeder_place(tie_table[k + 2], later_count, m, target, side_a))
        fatal_failure(kSource, __LINE__, "CUP_STAGE::map_fixture_tree");
      link_stage_feeder(tie_table[k][j], k, j, tie_table[k + 2][target], k + 2, target, side_a);
    }
  }

  // The entrants: entrant j of a round starts at tie j / 2.
  for (int g = 0; g < n; ++g) {
    const CUP_ROUND& round = rounds[g];
    CUP_TIE* ties = tie_table[g];
    for (int j = 0; j < round.new_entrants; ++j) {
      const int team = round.first_entrant + j;
      if (team < 0 || team >= team_count) {
        report_failure(kSource, __LINE__);
        return -1;
      }
      // With 2 ties, entrants 0 and 1 start at tie 0, 2 and 3 at tie 1, and entrant 4 at tie 0
      // again. Seating comes after the linking, so entrants get only the sides that no winner will
      // fill.
      const int start = (j / 2) % round.tie_count;
      int at = start;
      for (;;) {
        CUP_TIE& tie = ties[at];
        if (stage_side_a_free(tie)) {
          tie.team_a = static_cast<int16_t>(team);
          break;
        }
        if (stage_side_b_free(tie)) {
          tie.team_b = static_cast<int16_t>(team);
          break;
        }
        if (venue_stadium != -1 && tie.team_a >= 0 && tie.team_b >= 0) {
          const CLUB* b = team_club(tie.team_b);
          if (b && b->stadium == venue_stadium) exchange_sides(&tie);  // the host plays at home
        }
        at = (at + 1) % round.tie_count;
        // Back at the start means that no tie of the round has a free side.
        if (at == start) {
          report_failure(kSource, __LINE__);
          return -1;
        }
      }
    }
  }
  set_position_bases();
  return 1;
}

int CUP_STAGE::save(std::FILE* f) {
  if (!rounds || !cup_teams || !tie_table) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const COMP_RECORD* rec = record();
  if (!rec) report_failure(kSource, __LINE__);
  // load() refuses an id without a record, so -1 is written in that case.
  const int32_t saved_record = rec ? record_id : -1;
  // load() reads the fields in this same order and widths; change both together.
  const bool ok = write_fields(f, &prize_pot) && write_fields(f, &weight) && write_fields(f, &subs_named) &&
                  write_fields(f, &subs_allowed) && write_fields(f, &finished) && write_fields(f, &round_count) &&
                  write_fields(f, &team_count) && write_fields(f, &year) && write_fields(f, &current_round) &&
                  write_fields(f, &drawn_rounds) && write_fields(f, &parent_stage) && write_fields(f, &scope) &&
                  write_fields(f, &stage_code) && write_fields(f, &chain_prev) && write_fields(f, &chain_next) &&
                  write_fields(f, &saved_record) && write_cup_tables(f, *this);
  return ok ? 1 : 0;
}

int CUP_STAGE::load(std::FILE* f) {
  int16_t rounds_read = 0, teams_read = 0;
  int32_t saved_record = -1;
  // The two counts go into locals, to be compared with the allocated ones before anything relies
  // on them. The other fields go straight into the stage, so a failed load leaves it partly filled
  // and load_entry() deletes it.
  if (!read_fields(f, &prize_pot) || !read_fields(f, &weight) || !read_fields(f, &subs_named) ||
      !read_fields(f, &subs_allowed) || !read_fields(f, &finished) || !read_fields(f, &rounds_read) ||
      !read_fields(f, &teams_read) || !read_fields(f, &year) || !read_fields(f, &current_round) ||
      !read_fields(f, &drawn_rounds) || !read_fields(f, &parent_stage) || !read_fields(f, &scope) ||
      !read_fields(f, &stage_code) || !read_fields(f, &chain_prev) || !read_fields(f, &chain_next) ||
      !read_fields(f, &saved_record)) {
    cup_load_failed(kSource, __LINE__, file_name);
    return 0;
  }
  // The block's counts are those its header allocated.
  if (rounds_read != round_count || teams_read != team_count || !rounds || !cup_teams || !tie_table ||
      current_round < 0 || current_round > round_count || drawn_rounds < 0 || drawn_rounds > round_count ||
      (saved_record != -1 && !comp_at(saved_record))) {
    cup_load_failed(kSource, __LINE__, file_name);
    return 0;
  }
  record_id = saved_record;
  // The allocated tie counts are set aside because read_cup_tables() reads the saved rounds over
  // the table that holds them.
  std::vector<int16_t> tie_counts(static_cast<std::size_t>(round_count));
  for (int r = 0; r < round_count; ++r) tie_counts[static_cast<std::size_t>(r)] = rounds[r].tie_count;
  return read_cup_tables(f, *this, tie_counts.data(), kSource) ? 1 : 0;
}

int CUP_STAGE::save_entry(std::FILE* f) {
  // save() then reports the failure and writes nothing, so no header is left without its block.
  if (!rounds || !cup_teams || !tie_table) return save(f);
  bool ok = write_fields(f, &comp_kind) && write_fields(f, &team_count) && write_fields(f, &round_count);
  for (int r = 0; ok && r < round_count; ++r) ok = write_fields(f, &rounds[r].tie_count);
  return ok && save(f) == 1 ? 1 : 0;
}

CUP_STAGE* CUP_STAGE::load_entry(std::FILE* f) {
  int16_t teams = 0, round_total = 0;
  if (!read_fields(f, &teams) || !read_fields(f, &round_total) || teams < 0 || round_total < 0) {
    cup_load_failed(kSource, __LINE__, nullptr);
    return nullptr;
  }
  std::vector<int16_t> tie_counts(static_cast<std::size_t>(round_total));
  for (int16_t& n : tie_counts) {
    if (!read_fields(f, &n) || n < 0) {
      cup_load_failed(kSource, __LINE__, nullptr);
      return nullptr;
    }
  }
  // Nothing is allocated for ties the rest of the file cannot hold.
  long tie_bytes = 0;
  for (const int16_t n : tie_counts) tie_bytes += static_cast<long>(n) * static_cast<long>(sizeof(CUP_TIE));
  // bytes_to_end() answers -1 on failure, which is below even a total of 0 and so is refused here
  // too.
  if (bytes_to_end(f) < tie_bytes) {
    cup_load_failed(kSource, __LINE__, nullptr);
    return nullptr;
  }
  auto* stage = new (std::nothrow) CUP_STAGE(teams, round_total, tie_counts.data());
  if (!stage || stage->round_count != round_total || stage->team_count != teams) {
    delete stage;
    cup_load_failed(kSource, __LINE__, nullptr, FailureKind::memory);
    return nullptr;
  }
  // load() has already taken the failure road, so the stage is only deleted.
  if (stage->load(f) != 1) {
    delete stage;
    return nullptr;
  }
  return stage;
}
