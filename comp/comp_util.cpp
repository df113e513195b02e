/*
 * Gives the competitions their shared helpers for ordering clubs and fixtures, keeping the honours
 * history and judging matches. The comparisons return a negative, zero or positive int, which the
 * standard sorts here turn into a predicate with "< 0". add_comp_history_entry writes into the
 * global history array, which find_comp_history_club and collect_club_honours read without
 * reordering it. Honours are sorted through compare_club_honours, which asks is_domestic_division
 * and so depends on the current league tables.
 */
#include "comp/comp_util.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "club/finance.h"
#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "comp/league.h"
#include "comp/reserve_comp.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "comp_util";
constexpr int kHistoryGrowth = 20;
constexpr int32_t kNoClubRating = -10000000;

// Takes 64 bits so that callers can widen one operand before subtracting: the difference of two
// 32-bit values then cannot overflow and flip the order.
int sign_of(int64_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }
// A null club gives 0, the same as a stored position of 0, so the comparisons cannot tell the two
// apart.
int8_t position_byte(const CLUB* c) { return c ? static_cast<int8_t>(c->last_position) : 0; }
int32_t id_or_none(const CLUB* c) { return c ? c->id : -1; }

// The place of the club (or the second club) in a history entry: 1 winner, 2 runner-up,
// 3 otherwise.
int honours_place(const COMP_HISTORY& h, const CLUB* club, const CLUB* second) {
  // Looks at the first two slots alone, so a club stored third and a club absent from the entry
  // both give 3. With clubs {7, 9, 4, 2}, club 9 gives 2 and club 4 gives 3.
  for (int place = 0; place < 2; ++place) {
    const int32_t id = h.clubs[place];
    if ((club && id == club->id) || (second && id == second->id)) return place + 1;
  }
  return 3;
}
}  // namespace

uint8_t get_fixture_venue_relation(const CLUB* club, const FIXTURE* fixture) {
  if (!club || !fixture) return 3;
  // The club must be one of the two sides: whichever is not the home side is treated as the
  // visitor.
  const bool home = club->id == fixture->home_id;
  const STADIUM* ground = fixture->stadium();
  if (!ground) return home ? 1 : 2;
  const CLUB* opponent = club_at(home ? fixture->away_id : fixture->home_id);
  // National teams are judged by the country the ground lies in, not by a stadium of their own.
  // Their own nation is tested first, so a team listed away but playing in its own country still
  // gets 1.
  if (is_national_team(club)) {
    const CITY* city = city_of(ground);
    if (city && city->nation == club->nation) return 1;
    if (city && opponent && city->nation == opponent->nation) return 2;
    return 3;
  }
  // Two clubs may share a ground, and then the fixture decides: the listed home side gets 1, the
  // other 2. Without sharing, a club at its own stadium gets 1 even when listed as the visitor.
  const bool opponents_ground = opponent && opponent->stadium == ground->id;
  if (club->stadium == ground->id) return opponents_ground && !home ? 2 : 1;
  return opponents_ground ? 2 : 3;
}

void seed_and_shuffle_teams(CLUB** teams, int16_t count, int16_t needed) {
  if (!teams || count < 0 || count < needed) {
    report_failure(kSource, __LINE__);
    return;
  }
  // With nothing needed the list is left unsorted as well as unshuffled.
  if (needed < 1) return;
  std::stable_sort(teams, teams + count, [](const CLUB* a, const CLUB* b) { return compare_reputation_desc(a, b) < 0; });
  // Integer division: 25 clubs give a top of 2, and fewer than 10 give 0, which skips the loop and
  // its draws. Both places are drawn from the top, so the clubs below it stay in reputation order.
  const int16_t top = static_cast<int16_t>(count / 10);
  for (int i = 0; i < top; ++i) {
    const int32_t a = get_random(top);
    const int32_t b = get_random(top);
    std::swap(teams[a], teams[b]);
  }
}

COMP_HISTORY* add_comp_history_entry(const COMP* comp, const CLUB* winner, const CLUB* runner_up, const CLUB* third,
                                     const CLUB* fourth) {
  if (!comp) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  // Walks back from the end to the last used entry and takes the one after it, so a gap further
  // down is not refilled. With 40 entries and the last used at index 36 the slot is 37; with index
  // 39 used it stays -1 and the array grows.
  int32_t slot = -1;
  for (int32_t i = db_comp_history_count - 1; i >= 0; --i) {
    if (db_comp_history[i].comp == NO_LINK) continue;
    if (i + 1 < db_comp_history_count) slot = i + 1;
    break;
  }
  if (slot < 0) {
    slot = db_comp_history_count;
    add_comp_history_records(kHistoryGrowth);
    // Growth is judged by the count: unless it has passed the old end, slot would lie outside the
    // array.
    if (db_comp_history_count <= slot) return nullptr;
  }
  // Bound only after a possible growth, so it refers to the array as it stands now. Setting comp
  // marks the entry as used for the next search.
  COMP_HISTORY& h = db_comp_history[slot];
  h.comp = comp->record_id;
  h.season = static_cast<int16_t>(current_date.get_year());
  h.clubs[0] = id_or_none(winner);
  h.clubs[1] = id_or_none(runner_up);
  h.clubs[2] = id_or_none(third);
  h.clubs[3] = id_or_none(fourth);
  return &h;
}

CLUB* find_comp_history_club(const COMP_RECORD* comp, int place) {
  if (place < 0 || place > 2) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  if (!comp) return nullptr;
  // The newest season of the competition, as the history's order puts it first; the
  // shared list is read, not reordered.
  const COMP_HISTORY* newest = nullptr;
  for (int32_t i = 0; i < db_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_comp_history[i];
    // Strictly greater, so when two entries share the newest season the earlier one in the array
    // is kept.
    if (h.comp == comp->id && (!newest || h.season > newest->season)) newest = &h;
  }
  return newest ? club_at(newest->clubs[place]) : nullptr;
}

// Filters the history into copies and sorts those. Whatever out held before is dropped, and when
// memory runs out while copying it ends empty instead of holding part of the honours.
int collect_club_honours(const CLUB* club, const CLUB* second, std::vector<COMP_HISTORY>& out) {
  out.clear();
  try {
    for (int32_t i = 0; i < db_comp_history_count; ++i) {
      const COMP_HISTORY& h = db_comp_history[i];
      if (!comp_at(h.comp)) continue;
      bool counts = false;
      // Three of the four stored clubs are checked, so a fourth place earns nothing. The flag
      // keeps an entry from being added twice when both clubs appear in it.
      for (int place = 0; place < 3; ++place) {
        const int32_t id = h.clubs[place];
        if ((club && id == club->id) || (second && id == second->id)) counts = true;
      }
      if (counts) out.push_back(h);
    }
  } catch (const std::bad_alloc&) {
    out.clear();
    out.shrink_to_fit();
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return 0;
  }
  std::stable_sort(out.begin(), out.end(), [club, second](const COMP_HISTORY& x, const COMP_HISTORY& y) {
    return compare_club_honours(x, y, club, second) < 0;
  });
  return static_cast<int>(out.size());
}

bool is_domestic_division(int32_t index) {
  for (int32_t key : {idx::SPANISH_LOWER_DIVISION, idx::FRENCH_CFA, idx::FRENCH_LOWER_DIVISION})
    if (is_key_record(key, index)) return true;
  const COMP_RECORD* record = comp_at(index);
  if (!record || !nation_at(record->nation)) return false;
  COMP* comp = comp_object(index);
  // The kind must be known before the cast to LEAGUE, and the team count before row 0 is asked
  // for.
  if (!comp || comp->comp_kind != COMP_KIND_LEAGUE || comp->team_count < 1) return false;
  const TABLE_ROW* first = static_cast<LEAGUE*>(comp)->get_table_row(0);
  const CLUB* club = first ? club_at(first->club) : nullptr;
  // The club in the first table row stands for the whole league: it must name this record as its
  // division or its group.
  return club && (club->division == index || club->group == index);
}

uint8_t get_key_league_match_kind(const CLUB* a, const CLUB* b) {
  if (!a || !b || a->division != b->division) return 0;
  const COMP_RECORD* division = comp_at(a->division);
  if (!division || is_special_comp(division)) return 0;
  COMP* comp = comp_object(division->id);
  if (!comp || !comp->stats || comp->last_stage != -1 || comp->comp_kind != COMP_KIND_LEAGUE) return 0;
  const COMP_STATS_TEAM* ta = comp->stats->find_team(a);
  const COMP_STATS_TEAM* tb = comp->stats->find_team(b);
  if (!ta || !tb) return 0;
  // Where each club will end: its pre-season rank counts less, its table place and range
  // more, as the season goes on.
  auto projection = [](const COMP_STATS_TEAM* t) {
    const int g = t->games;
    // These weights hold from 25 games on, and the formulas below nearly meet them there (0.5, 1
    // and about 0.999). At 0 games only weight_start is left, with a divisor of 4. At 10 games the
    // weights are 0.2, 0.4 and about 2.8 over about 3.6, so t->position still supplies some 78
    // percent.
    double weight_range = 0.5, weight_now = 1, weight_start = 1;
    if (g < 25) {
      weight_range = 0.02 * g;
      weight_now = 0.04 * g;
      weight_start = 4 - 0.12004801920768307 * g;
    }
    const double s = t->position, e = t->outcome[0], o = t->outcome[1], w = t->outcome[2];
    return (w * weight_range + s * weight_start + e * weight_now + o * weight_range) /
           (2 * weight_range + weight_now + weight_start);
  };
  const double pa = projection(ta), pb = projection(tb);
  const double best_a = ta->outcome[1], best_b = tb->outcome[1];
  // Lower is better. Each club's outcome[1] must reach the other's projected place: with
  // projections of 2 and 6, the club at 6 needs an outcome[1] of 2 or less.
  const bool overlapping = best_a <= pb && best_b <= pa;
  LEAGUE* league = static_cast<LEAGUE*>(comp);
  const int n = league->team_count;
  // n / 3 is an integer division: in a league of 20 both projections must be below 6.
  if (!league->has_top_places()) return pa < n / 3 && pb < n / 3 && overlapping ? 1 : 0;
  // A fifth of the table is added as a margin: 20 teams with 3 top places give 7, and 4 playoff
  // places stretch that to 11.
  const double race = n * 0.2 + league->top_places;
  if (pa <= race && pb <= race && overlapping) return 3;
  if (league->top_playoff_places != 0) {
    const double playoff_race = race + league->top_playoff_places;
    if (pa <= playoff_race && pb <= playoff_race && overlapping) return 3;
  }
  return 0;
}

uint8_t scale_progress(int8_t low, int8_t high, int16_t step, int16_t steps) {
  // A single step would divide by 0, hence the midpoint. Steps count from 0, so the last one,
  // steps - 1, gives high. Multiplying first keeps the precision: low 10, high 90, step 1 of 5
  // gives 10 + 80 * 1 / 4 = 30.
  const int value = steps == 1 ? (low + high) / 2 : low + (high - low) * step / (steps - 1);
  if (value < 0 || value > 100) {
    report_failure(kSource, __LINE__);
    return value < 0 ? 0 : 100;
  }
  return static_cast<uint8_t>(value);
}

int sort_fixture_list(LLIST* list) {
  if (!list) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // An empty list is a reported error here, not a trivial success.
  if (!list->first) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  std::vector<FIXTURE> fixtures;
  LLIST sorted;
  sorted.init();
  try {
    for (const LLIST_NODE* n = list->first; n; n = n->next) {
      // The copy below reads sizeof(FIXTURE) bytes, so a node of another length must stop the sort
      // first.
      if (!n->data || n->length != static_cast<int16_t>(sizeof(FIXTURE))) {
        report_failure(kSource, __LINE__);
        return 0;
      }
      FIXTURE f;
      std::memcpy(&f, n->data, sizeof f);
      fixtures.push_back(f);
    }
  } catch (const std::bad_alloc&) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return 0;
  }
  std::stable_sort(fixtures.begin(), fixtures.end(),
                   [](const FIXTURE& a, const FIXTURE& b) { return compare_fixture_order(a, b) < 0; });
  // The sorted copy is built whole before the list gives up its nodes, so running out of
  // memory loses nothing.
  for (const FIXTURE& f : fixtures)
    if (!sorted.append(&f, sizeof f)) {
      sorted.clear();
      report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
      return 0;
    }
  // The old nodes go before the assignment overwrites the links to them. sorted is not cleared
  // afterwards, because its nodes now belong to the list.
  list->clear();
  *list = sorted;
  return 1;
}

int32_t club_strength_rating(const CLUB* club) {
  if (!club) return kNoClubRating;
  int64_t rating = 0;
  if (finance) {
    const CLUB_FINANCE* ledger = finance->get_club_finance(club);
    rating = ledger ? ledger->balance / 300 : 0;
  } else {
    rating = club->starting_cash / 400;  // the record's own balance
  }
  // A balance of 3000000 and a reputation of 5000 give 10000 + 80000 = 90000. The sum is kept in
  // 64 bits until it is clamped, so a huge balance cannot wrap around.
  rating += 16 * static_cast<int64_t>(club->reputation);
  // The squad's best fifteen join the rating once the best-team picker exists.
  return static_cast<int32_t>(std::clamp<int64_t>(rating, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void sort_clubs_by_rating(CLUB** clubs, int count) {
  if (!clubs || count < 2) return;
  // Ratings are worked out once per club and swapped together with the pointers, so the same index
  // in both arrays means the same club. If this allocation fails the clubs keep their order.
  std::vector<int32_t> ratings;
  try {
    ratings.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return;
  }
  // A null entry gets 0, not the kNoClubRating that club_strength_rating returns for null, so it
  // lands ahead of clubs whose rating is negative.
  for (int i = 0; i < count; ++i) ratings[static_cast<std::size_t>(i)] = clubs[i] ? club_strength_rating(clubs[i]) : 0;
  for (int i = 0; i + 1 < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (ratings[static_cast<std::size_t>(i)] < ratings[static_cast<std::size_t>(j)]) {
        std::swap(ratings[static_cast<std::size_t>(i)], ratings[static_cast<std::size_t>(j)]);
        std::swap(clubs[i], clubs[j]);
      }
}

int compare_reputation_desc(const CLUB* a, const CLUB* b) {
  if (!a || !b) return a ? -1 : b ? 1 : 0;
  return sign_of(static_cast<int64_t>(b->reputation) - a->reputation);
}

int compare_reputation_asc(const CLUB* a, const CLUB* b) {
  // Nulls go last here too, so this is not the exact reverse of compare_reputation_desc.
  if (!a || !b) return a ? -1 : b ? 1 : 0;
  return sign_of(static_cast<int64_t>(a->reputation) - b->reputation);
}

int compare_reputation_desc_full(const CLUB* a, const CLUB* b) {
  return sign_of(static_cast<int64_t>(b->reputation) - a->reputation);
}

int compare_last_position_desc(const CLUB* a, const CLUB* b) { return sign_of(position_byte(b) - position_byte(a)); }

int compare_by_last_division(const CLUB* a, const CLUB* b) {
  const COMP_RECORD* da = a ? comp_at(a->previous_division) : nullptr;
  const COMP_RECORD* db = b ? comp_at(b->previous_division) : nullptr;
  // Two clubs whose previous divisions cannot be found compare as equal, whatever their position
  // bytes.
  if (!da || !db) return da ? -1 : db ? 1 : 0;
  // The record's 16-bit level.
  if (da->reputation != db->reputation) return da->reputation > db->reputation ? -1 : 1;
  if (da->id != db->id) return da->id > db->id ? -1 : 1;
  return sign_of(position_byte(a) - position_byte(b));
}

int compare_rating_desc(const RATING_ENTRY& a, const RATING_ENTRY& b) {
  const double va = a.value, vb = b.value;
  return va > vb ? -1 : va < vb ? 1 : 0;
}

int compare_fixture_order(const FIXTURE& a, const FIXTURE& b) {
  // Listed by weight: the first pair that differs decides, and the names matter only when all four
  // agree.
  const int fields_a[] = {a.stage, a.stage_code, a.round_index, a.round_code};
  const int fields_b[] = {b.stage, b.stage_code, b.round_index, b.round_code};
  for (int i = 0; i < 4; ++i)
    if (fields_a[i] != fields_b[i]) return fields_a[i] < fields_b[i] ? -1 : 1;
  const CLUB* ha = a.home();
  const CLUB* hb = b.home();
  return compare_text(ha ? ha->short_name : "", hb ? hb->short_name : "", 1, 0);
}

int compare_club_honours(const COMP_HISTORY& x, const COMP_HISTORY& y, const CLUB* club, const CLUB* second) {
  const COMP_RECORD* cx = comp_at(x.comp);
  const COMP_RECORD* cy = comp_at(y.comp);
  const bool continent_x = cx && continent_at(cx->continent), continent_y = cy && continent_at(cy->continent);
  const bool nation_x = cx && nation_at(cx->nation), nation_y = cy && nation_at(cy->nation);
  // The world's competitions, then the continents', then the nations'.
  if (!continent_x && continent_y) return -1;
  if (!nation_x && nation_y) return -1;
  if (!continent_y && continent_x) return 1;
  if (!nation_y && nation_x) return 1;
  if (nation_x && nation_y) {
    // Between two national competitions, the one that is not a domestic division comes first,
    // whatever the levels.
    const bool domestic_x = is_domestic_division(x.comp), domestic_y = is_domestic_division(y.comp);
    if (domestic_x != domestic_y) return domestic_x ? 1 : -1;
  }
  const int level_x = cx ? cx->reputation : 0, level_y = cy ? cy->reputation : 0;
  if (level_x != level_y) return level_x > level_y ? -1 : 1;
  // The index keeps the entries of one competition together when levels tie.
  if (x.comp != y.comp) return x.comp < y.comp ? -1 : 1;
  // Both entries now belong to the same competition: better place first, then older season. A win
  // in 1999 precedes a second place in 1995, but follows a win in 1995.
  const int place_x = honours_place(x, club, second), place_y = honours_place(y, club, second);
  if (place_x != place_y) return place_x < place_y ? -1 : 1;
  return sign_of(static_cast<int64_t>(x.season) - y.season);
}
