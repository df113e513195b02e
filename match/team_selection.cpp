// The best-team picker and the squad-rule repair.
#include "match/team_selection.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "database/database.h"
#include "database/nationality.h"
#include "match/engine/match_engine.h"
#include "match/match_man.h"
#include "match/player/match_player.h"
#include "match/player_rating.h"
#include "people/human_manager.h"
#include "people/national_teams.h"

namespace {

BEST_TEAM_PICKER replacement = nullptr;

// The choices a human stored for his holiday, honoured when the flags ask and the club's
// manager is an active human seat.
const HOLIDAY_PICK* holiday_selection(uint32_t flags, const CLUB* club) {
  if (!(flags & RATE_HOLIDAY) || !human_manager) return nullptr;
  STAFF* human = nullptr;
  if (!is_human_managed_club(club, 0, 1, &human, nullptr) || !human) return nullptr;
  return human_manager->get_holiday_selection(human);
}

constexpr int kMaxPlaces = 20;
constexpr int kMaxCandidates = 127;  // the count is an int8_t
static_assert(kMaxCandidates <= 255, "place_many folds a candidate index into 8 bits");
constexpr int kPlacementIterations = 10000;
constexpr int kSwapPasses = 100;

// The ratings of one call, each asked once: r(candidate, position). A call for the bench
// shares the memos of the pitch's call, whose ratings differ from its own only in the
// position value.
class Ratings {
 public:
  Ratings(STAFF** candidates, int count, const int16_t* positions, int places, uint32_t flags, const CLUB* club,
          const MATCH_MANAGER* mm, const STAFF* manager, const uint32_t (*instructions)[2], const uint8_t* markings,
          uint32_t team, const int16_t* extras, SELECTION_MEMO* const* shared_memos)
      : candidates_(candidates), count_(count), positions_(positions), flags_(flags), club_(club),
        mm_(mm), manager_(manager), instructions_(instructions), markings_(markings), team_(team), extras_(extras),
        holiday_(holiday_selection(flags, club)), shared_(selection_quality_shared(flags, holiday_)),
        own_memos_(shared_memos ? 0 : static_cast<std::size_t>(count)) {
    // Fixed storage: a line-up is picked for every side of every match, twice.
    std::fill_n(cache_.begin(), static_cast<std::size_t>(count) * places, INT32_MIN);
    for (int c = 0; c < count; ++c) {
      const std::size_t at = static_cast<std::size_t>(c);
      memos_[at] = shared_memos ? shared_memos[c] : &own_memos_[at];
      players_[at] = player_data_of(candidates[c]);
      pickable_[at] = candidates[c] && players_[at];
      match_players_[at] = nullptr;
    }
    // Each candidate's first match player, from the side's places that hold a person: before
    // the kick-off none does, and the candidates need not be looked for.
    if (mm && mm->players)
      for (int i = SQUAD_PLACES - 1; i >= 0; --i)
        if (const STAFF* person = mm->players[i].person)
          for (int c = 0; c < count; ++c)
            if (candidates[c] == person) match_players_[static_cast<std::size_t>(c)] = &mm->players[i];
    if (shared_) {
      for (int k = 0; k < places; ++k)
        keys_[static_cast<std::size_t>(k)] = selection_quality_key(flags, instructions ? instructions[k] : nullptr,
                                                                   markings ? markings[k] : 0, team);
      // The places' distinct instruction bits: each candidate's quality for them is looked
      // up in his memo once.
      for (int k = 0; k < places; ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        key_of_[at] = -1;
        for (int j = 0; j < k && key_of_[at] < 0; ++j)
          if (same_key(keys_[static_cast<std::size_t>(j)], keys_[at])) key_of_[at] = key_of_[static_cast<std::size_t>(j)];
        if (key_of_[at] < 0) key_of_[at] = int8_t(key_count_++);
      }
      std::fill_n(known_quality_.begin(), static_cast<std::size_t>(count) * key_count_, int8_t(-1));
    }
    // A place asked for as an earlier one is (the same position, extra position, marking and
    // instructions) rates every candidate alike: it shares that place's ratings.
    for (int k = 0; k < places; ++k) {
      column_of_[static_cast<std::size_t>(k)] = k;
      for (int j = 0; j < k; ++j)
        if (same_place(j, k)) {
          column_of_[static_cast<std::size_t>(k)] = column_of_[static_cast<std::size_t>(j)];
          break;
        }
    }
  }

  int16_t position(int k) const { return positions_[k]; }
  // Whether candidate c is a person with a playing record.
  bool pickable(int c) const { return pickable_[static_cast<std::size_t>(c)] != 0; }
  SELECTION_MEMO* memo(int c) const { return memos_[static_cast<std::size_t>(c)]; }
  // The ratings at position k by candidate, INT32_MIN for one not asked yet.
  const int32_t* column(int k) const { return &cache_[slot(k, 0)]; }
  // The first place rated as place k is.
  int column_of(int k) const { return column_of_[static_cast<std::size_t>(k)]; }

  // Inline for the ratings already asked, which the placing and the swaps ask again and again.
  int32_t operator()(int c, int k) {
    const int32_t r = cache_[slot(k, c)];
    return r != INT32_MIN ? r : rate(c, k);
  }

 private:
  STAFF** candidates_;
  int count_;
  const int16_t* positions_;
  uint32_t flags_;
  const CLUB* club_;
  const MATCH_MANAGER* mm_;
  const STAFF* manager_;
  const uint32_t (*instructions_)[2];
  const uint8_t* markings_;
  uint32_t team_;
  const int16_t* extras_;
  const HOLIDAY_PICK* holiday_;
  bool shared_;  // whether the ratings share qualities through the memos
  std::array<int32_t, kMaxCandidates * kMaxPlaces> cache_;  // by position, then candidate
  std::vector<SELECTION_MEMO> own_memos_;  // per candidate, unless the memos are shared
  std::array<SELECTION_MEMO*, kMaxCandidates> memos_;  // per candidate: what his ratings share across positions
  std::array<MATCH_PLAYER*, kMaxCandidates> match_players_;  // per candidate, when a match manager is given
  std::array<const PLAYER*, kMaxCandidates> players_;        // per candidate
  std::array<uint8_t, kMaxCandidates> pickable_;
  std::array<SELECTION_MEMO::SHARED_QUALITY, kMaxPlaces> keys_;  // per place, when shared_
  std::array<int, kMaxPlaces> column_of_;  // per place: the first place rated alike, whose ratings it shares
  // When shared_: per place its distinct key, and per candidate the place of each key's
  // quality in his memo (-1 while not known).
  std::array<int8_t, kMaxPlaces> key_of_{};
  int key_count_ = 0;
  std::array<int8_t, kMaxCandidates * kMaxPlaces> known_quality_;

  std::size_t slot(int k, int c) const {
    return static_cast<std::size_t>(column_of_[static_cast<std::size_t>(k)]) * static_cast<std::size_t>(count_) +
           static_cast<std::size_t>(c);
  }

  int16_t extra(int k) const { return extras_ ? extras_[k] : 0; }
  static bool same_key(const SELECTION_MEMO::SHARED_QUALITY& a, const SELECTION_MEMO::SHARED_QUALITY& b) {
    return a.word == b.word && a.team == b.team && a.marking == b.marking;
  }

  bool same_place(int j, int k) const {
    if (positions_[j] != positions_[k]) return false;
    if (extras_ && extras_[j] != extras_[k]) return false;
    if (markings_ && markings_[j] != markings_[k]) return false;
    return !instructions_ || (instructions_[j][0] == instructions_[k][0] && instructions_[j][1] == instructions_[k][1]);
  }

  [[gnu::noinline]] int32_t rate(int c, int k) {
    int32_t& r = cache_[slot(k, c)];
    const std::size_t at = static_cast<std::size_t>(c);
    // Most ratings of a call reuse a quality of the candidate's memo.
    if (!shared_ || !from_memo(c, k, &r))
      r = rate_player_for_selection(candidates_[c], players_[at], match_players_[at], positions_[k], flags_, club_,
                                    mm_, manager_, -1, instructions_ ? instructions_[k] : nullptr,
                                    markings_ ? markings_[k] : 0, team_, extra(k), holiday_, memos_[at]);
    if (r == INT32_MIN) ++r;
    return r;
  }

  // rate_from_memo, with the quality's place kept for the places of the same key.
  bool from_memo(int c, int k, int32_t* rating) {
    const std::size_t at = static_cast<std::size_t>(c), place = static_cast<std::size_t>(k);
    const SELECTION_MEMO& memo = *memos_[at];
    if (!memo_rates(memo, players_[at])) return false;
    int8_t& quality = known_quality_[at * static_cast<std::size_t>(key_count_) + static_cast<std::size_t>(key_of_[place])];
    if (quality < 0) quality = int8_t(memo_quality_index(memo, keys_[place]));
    if (quality < 0) return false;
    *rating = rate_from_quality(memo, quality, players_[at], positions_[k], flags_, extra(k));
    return true;
  }
};

// Fewer candidates than pitch positions: each takes the first position he rates best on
// that is empty or held by someone who rates lower there. Answers the bench places the
// clean-up of the pitch adds.
int place_few(STAFF** candidates, int count, int pitch, Ratings& r, int* at, bool extend) {
  std::array<int, kMaxCandidates> where;
  std::fill_n(where.begin(), count, -1);
  for (int iteration = 0; iteration < kPlacementIterations; ++iteration) {
    int c = -1;
    for (int i = 0; i < count && c < 0; ++i)
      if (where[i] < 0 && r.pickable(i)) c = i;
    if (c < 0) break;
    int best = -1;
    int32_t best_rating = 0;
    for (int k = 0; k < pitch; ++k) {
      const int32_t rc = r(c, k);
      if (at[k] >= 0 && !(r(at[k], k) < rc)) continue;
      if (best < 0 || rc > best_rating) {
        best = k;
        best_rating = rc;
      }
    }
    if (best < 0) break;   // nowhere to go: cannot happen while a position is empty
    if (at[best] >= 0) where[at[best]] = -1;
    at[best] = c;
    where[c] = best;
  }
  int added = 0;
  for (int k = 0; k < pitch; ++k) {
    if (at[k] < 0) continue;
    const PLAYER* p = player_data_of(candidates[at[k]]);
    const bool goal = r.position(k) & POSITION_GOALKEEPER;
    if ((goal && p->goalkeeper < 10) || (!goal && p->goalkeeper == 20)) {
      at[k] = -1;
      if (extend) ++added;
    }
  }
  return added;
}

// At least as many candidates as pitch positions: each position takes its best, then a
// player taken twice gives up the position where replacing him costs least.
void place_many(int count, int pitch, Ratings& r, int* at) {
  std::array<int, kMaxCandidates> taken;
  std::fill_n(taken.begin(), count, 0);
  int conflicts = 0;
  for (int k = 0; k < pitch; ++k) {
    // A place rated as an earlier one takes the same best.
    if (const int j = r.column_of(k); j != k) {
      at[k] = at[j];
      if (at[k] >= 0 && ++taken[at[k]] > 1) ++conflicts;
      continue;
    }
    int best = -1;
    int32_t best_rating = 0;
    for (int c = 0; c < count; ++c) {
      if (!r.pickable(c)) continue;
      const int32_t rc = r(c, k);
      if (best < 0 || rc > best_rating) {
        best = c;
        best_rating = rc;
      }
    }
    at[k] = best;
    if (best >= 0 && ++taken[best] > 1) ++conflicts;
  }
  for (int iteration = 0; conflicts > 0 && iteration < kPlacementIterations; ++iteration) {
    int c = -1;
    for (int i = 0; i < count && c < 0; ++i)
      if (taken[i] > 1) c = i;
    if (c < 0) break;
    int give_up = -1, replacement_for = -1;
    int64_t least_loss = 0;
    for (int k = 0; k < pitch; ++k) {
      if (at[k] != c) continue;
      // The first pass rated every pickable candidate at every position.
      const int32_t* column = r.column(k);
      const int32_t rc = column[c];
      // The best replacement, the first of equals: rating and index folded into one key,
      // so the scan has no branch to mispredict (count is at most 127).
      int64_t best_key = INT64_MIN;
      for (int d = 0; d < count; ++d) {
        const int32_t rd = column[d];
        const bool open = d != c && r.pickable(d) && (rd < rc || taken[d] == 0);
        const int64_t key = open ? int64_t(rd) * 256 + (255 - d) : INT64_MIN;
        best_key = std::max(best_key, key);
      }
      const int d_best = best_key == INT64_MIN ? -1 : 255 - int(best_key & 255);
      const int32_t d_rating = d_best < 0 ? 0 : int32_t((best_key - (255 - d_best)) / 256);
      const int64_t loss = d_best < 0 ? INT64_MAX : int64_t(rc) - d_rating;
      if (give_up < 0 || loss < least_loss) {
        give_up = k;
        replacement_for = d_best;
        least_loss = loss;
      }
    }
    at[give_up] = replacement_for;
    if (replacement_for >= 0 && ++taken[replacement_for] > 1) ++conflicts;
    --taken[c];
    --conflicts;
  }
}

bool best_team(STAFF** candidates, int8_t count8, const int16_t* positions, int8_t pitch8, int8_t bench8, STAFF** out,
               uint32_t flags, const CLUB* club, const MATCH_MANAGER* mm, const STAFF* manager, int8_t extend,
               const uint32_t (*instructions)[2], const uint8_t* markings, uint32_t team, const int16_t* extras,
               SELECTION_MEMO* const* memos = nullptr) {
  const int pitch = std::clamp<int>(pitch8, 0, kMaxPlaces);
  int bench = std::clamp<int>(bench8, 0, kMaxPlaces - pitch);
  const int count = std::max<int>(count8, 0);
  if (!out) return false;
  for (int s = 0; s < pitch + bench; ++s) out[s] = nullptr;
  if (!candidates || count == 0 || !positions || pitch + bench == 0) return false;

  // The pitch. An extended bench may need places beyond those asked for.
  const int places = extend ? kMaxPlaces : pitch + bench;
  if (extend)
    for (int s = pitch + bench; s < places; ++s) out[s] = nullptr;
  Ratings r(candidates, count, positions, pitch, flags, club, mm, manager, instructions, markings, team, extras, memos);
  std::array<int, kMaxPlaces> at;
  std::fill_n(at.begin(), pitch, -1);
  if (count < pitch)
    bench = std::min(bench + place_few(candidates, count, pitch, r, at.data(), extend), kMaxPlaces - pitch);
  else
    place_many(count, pitch, r, at.data());
  for (int k = 0; k < pitch; ++k) out[k] = at[k] >= 0 ? candidates[at[k]] : nullptr;

  // The bench, from those left off the pitch.
  if (bench > 0) {
    std::array<STAFF*, kMaxCandidates> rest;
    std::array<SELECTION_MEMO*, kMaxCandidates> rest_memos;
    int rest_count = 0;
    for (int c = 0; c < count; ++c)
      if (std::find(at.begin(), at.begin() + pitch, c) == at.begin() + pitch) {
        rest[rest_count] = candidates[c];
        rest_memos[rest_count++] = r.memo(c);
      }
    if (rest_count > 0)
      best_team(rest.data(), static_cast<int8_t>(rest_count), positions + pitch, static_cast<int8_t>(bench), 0,
                out + pitch, flags | RATE_BENCH, club, mm, manager, 0, instructions ? instructions + pitch : nullptr,
                markings ? markings + pitch : nullptr, team, extras ? extras + pitch : nullptr, rest_memos.data());
  }

  // Swaps, each rated at pitch positions; a pass stops at its first swap.
  auto index_of = [&](const STAFF* s) {
    for (int c = 0; c < count; ++c)
      if (candidates[c] == s) return c;
    return -1;
  };
  // out's candidate indexes, looked up once and swapped along with out.
  std::array<int, kMaxPlaces> index{};
  for (int s = 0; s < pitch + bench; ++s) index[s] = index_of(out[s]);
  for (int pass = 0; pass < kSwapPasses; ++pass) {
    bool swapped = false;
    for (int a = 0; a < pitch && !swapped; ++a) {
      const int A = index[a];
      if (A < 0) continue;
      for (int b = a + 1; b < pitch + bench && !swapped; ++b) {
        const int B = index[b];
        if (B < 0) continue;
        const bool better = b < pitch ? int64_t(r(B, b)) + r(A, a) < int64_t(r(A, b)) + r(B, a) : r(A, a) < r(B, a);
        if (better) {
          std::swap(out[a], out[b]);
          std::swap(index[a], index[b]);
          swapped = true;
        }
      }
    }
    if (!swapped) break;
  }
  return true;
}

void remove_from(STAFF** list, int* count, int i) {
  list[i] = list[*count - 1];
  list[*count - 1] = nullptr;
  --*count;
}

void leave_list(STAFF** list, int* count, const STAFF* person) {
  if (!person) return;
  for (int i = 0; i < *count; ++i)
    if (list[i] == person) {
      remove_from(list, count, i);
      return;
    }
}

// One position a breaker holds, and the proposed replacement.
struct Opening {
  int slot;
  int16_t position;
  int16_t extra;
  uint32_t instructions[2];
  uint8_t marking;
  STAFF* proposal;
  bool open;
};

// `times` times: the open position whose occupant is replaced at the least loss takes its
// proposal; the replacement leaves the remaining list. Answers whether the bench copy gave
// up a player.
bool exchange(std::vector<Opening>& openings, int times, STAFF** out, STAFF** bench, int bench_count,
              int* remaining_count, STAFF** remaining, uint32_t flags, const CLUB* club, const MATCH_MANAGER* mm,
              const STAFF* manager, uint32_t team, bool with_instructions) {
  auto rate = [&](const STAFF* p, const Opening& o) -> int64_t {
    if (!p) return RATING_NOT_PICKABLE;
    return rate_player_for_selection(p, player_data_of(p), nullptr, o.position, flags, club, mm, manager, -1,
                                     with_instructions ? o.instructions : nullptr, with_instructions ? o.marking : 0,
                                     with_instructions ? team : 0, o.extra, nullptr);
  };
  bool bench_changed = false;
  for (int t = 0; t < times; ++t) {
    int best = -1;
    int64_t least = 0;
    for (int j = 0; j < static_cast<int>(openings.size()); ++j) {
      const Opening& o = openings[j];
      if (!o.open || !out[o.slot]) continue;
      const int64_t loss = rate(out[o.slot], o) - rate(o.proposal, o);
      if (best < 0 || loss < least) {
        best = j;
        least = loss;
      }
    }
    if (best < 0) break;
    Opening& o = openings[best];
    out[o.slot] = o.proposal;
    leave_list(remaining, remaining_count, o.proposal);
    if (o.proposal && bench)
      for (int i = 0; i < bench_count; ++i)
        if (bench[i] == o.proposal) {
          bench[i] = nullptr;
          bench_changed = true;
        }
    o.open = false;
  }
  return bench_changed;
}

}  // namespace

bool pick_best_team(STAFF** candidates, int8_t count, const int16_t* positions, int8_t pitch, int8_t bench, STAFF** out,
                    uint32_t flags, const CLUB* club, const MATCH_MANAGER* match_manager, const STAFF* manager,
                    int8_t extend_bench, const uint32_t (*instructions)[2], const uint8_t* markings,
                    uint32_t team_instructions, const int16_t* extra_positions, SELECTION_MEMO* const* memos) {
  if (replacement) return replacement(candidates, count, positions, pitch, bench, out, flags, club);
  return best_team(candidates, count, positions, pitch, bench, out, flags, club, match_manager, manager, extend_bench,
                   instructions, markings, team_instructions, extra_positions, memos);
}

void set_best_team_picker(BEST_TEAM_PICKER picker) { replacement = picker; }

bool breaks_squad_rule(const STAFF* person, const SQUAD_RULE& rule, const CLUB* club) {
  if (!person) return false;
  const NATION* nation = nation_of(club);
  switch (rule.kind) {
    case SQUAD_RULE_NON_EU:
      return is_foreign_in_nation(person, nation, 1) && !counts_as_eu_player_in(person, nation);
    case SQUAD_RULE_FOREIGN:
      return is_foreign_in_nation(person, nation, 1);
    case SQUAD_RULE_AGE:
      return person->age > rule.age_limit;
    default:
      return false;
  }
}

void apply_squad_rule(const CLUB* club, const STAFF* manager, const SQUAD_RULE& rule, uint32_t flags, int starter_count,
                      int bench_count, int* remaining_count, STAFF** starters, STAFF** bench, STAFF** remaining,
                      STAFF** out, const int16_t* positions, const int16_t* extra_positions,
                      const uint32_t (*instructions)[2], const uint8_t* markings, const MATCH_MANAGER* match_manager) {
  if (rule.kind == SQUAD_RULE_NONE || rule.total <= rule.allowed || !out || !positions || !remaining_count) return;
  starter_count = std::clamp(starter_count, 0, kMaxPlaces);
  bench_count = std::clamp(bench_count, 0, kMaxPlaces - starter_count);
  int dummy_count = 0;
  if (!remaining) remaining_count = &dummy_count;
  for (int i = 0; i < *remaining_count;)
    if (breaks_squad_rule(remaining[i], rule, club))
      remove_from(remaining, remaining_count, i);
    else
      ++i;

  auto opening_at = [&](int slot, STAFF* proposal) {
    Opening o{slot, positions[slot], extra_positions ? extra_positions[slot] : int16_t(0), {0, 0},
              markings ? markings[slot] : uint8_t(0), proposal, true};
    if (instructions) {
      o.instructions[0] = instructions[slot][0];
      o.instructions[1] = instructions[slot][1];
    }
    return o;
  };
  const uint32_t team = match_manager && match_manager->formation ? match_manager->formation->get_team_instructions() : 0;

  int bench_excess;
  if (rule.starters > rule.allowed) {
    const int x = rule.starters - rule.allowed;
    bench_excess = rule.bench;
    std::vector<Opening> openings;
    for (int s = 0; s < starter_count; ++s)
      if (starters && breaks_squad_rule(starters[s], rule, club)) openings.push_back(opening_at(s, nullptr));
    std::vector<STAFF*> candidates;
    for (int i = 0; bench && i < bench_count; ++i)
      if (bench[i] && !breaks_squad_rule(bench[i], rule, club)) candidates.push_back(bench[i]);
    for (int i = 0; i < *remaining_count; ++i) candidates.push_back(remaining[i]);
    if (!candidates.empty() && !openings.empty()) {
      const int n = static_cast<int>(openings.size());
      std::vector<int16_t> codes(n), extras(n);
      std::vector<uint8_t> marks(n);
      std::vector<std::array<uint32_t, 2>> words(n);
      for (int j = 0; j < n; ++j) {
        codes[j] = openings[j].position;
        extras[j] = openings[j].extra;
        marks[j] = openings[j].marking;
        words[j] = {openings[j].instructions[0], openings[j].instructions[1]};
      }
      std::vector<STAFF*> proposals(kMaxPlaces, nullptr);
      const int8_t cands = static_cast<int8_t>(std::min<std::size_t>(candidates.size(), 127));
      pick_best_team(candidates.data(), cands, codes.data(), static_cast<int8_t>(n), 0, proposals.data(), flags, club,
                     match_manager, manager, 0, reinterpret_cast<const uint32_t(*)[2]>(words.data()), marks.data(),
                     team, extras.data());
      for (int j = 0; j < n; ++j) openings[j].proposal = proposals[j];
      const bool bench_changed = exchange(openings, x, out, bench, bench_count, remaining_count, remaining, flags,
                                          club, match_manager, manager, team, true);
      if (bench_changed) {
        std::vector<STAFF*> again;
        for (int i = 0; i < bench_count; ++i)
          if (bench[i]) again.push_back(bench[i]);
        for (int i = 0; i < *remaining_count; ++i) again.push_back(remaining[i]);
        if (!again.empty())
          pick_best_team(again.data(), static_cast<int8_t>(std::min<std::size_t>(again.size(), 127)),
                         positions + starter_count, static_cast<int8_t>(bench_count), 0, out + starter_count, flags,
                         club, match_manager, manager, 0, nullptr, nullptr, 0,
                         extra_positions ? extra_positions + starter_count : nullptr);
      }
    }
  } else {
    bench_excess = rule.total - rule.allowed;
  }

  // The bench's breakers.
  if (bench_excess <= 0) return;
  std::vector<Opening> openings;
  for (int s = starter_count; s < starter_count + bench_count; ++s)
    if (breaks_squad_rule(out[s], rule, club)) openings.push_back(opening_at(s, nullptr));
  std::vector<STAFF*> candidates;
  for (int i = 0; i < *remaining_count; ++i)
    if (std::find(out + starter_count, out + starter_count + bench_count, remaining[i]) ==
        out + starter_count + bench_count)
      candidates.push_back(remaining[i]);
  if (candidates.empty() || openings.empty()) return;
  const int n = static_cast<int>(openings.size());
  std::vector<int16_t> codes(n), extras(n);
  for (int j = 0; j < n; ++j) {
    codes[j] = openings[j].position;
    extras[j] = openings[j].extra;
  }
  std::vector<STAFF*> proposals(kMaxPlaces, nullptr);
  pick_best_team(candidates.data(), static_cast<int8_t>(std::min<std::size_t>(candidates.size(), 127)), codes.data(),
                 static_cast<int8_t>(n), 0, proposals.data(), flags, club, match_manager, manager, 0, nullptr, nullptr,
                 0, extras.data());
  for (int j = 0; j < n; ++j) openings[j].proposal = proposals[j];
  exchange(openings, bench_excess, out, nullptr, 0, remaining_count, remaining, flags, club, match_manager, manager, 0,
           false);
}
