// The league's outcomes while the season runs, what a fixture means to each side, the
// projection of a club's place, completion and the daily step, the season end with its
// prize money and records, promotion and relegation along a chain, and the news.
#include <algorithm>
#include <climits>
#include <cstring>

#include "club/club_history.h"
#include "club/club_records.h"
#include "club/finance.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/host_country.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "comp/squad_manager.h"
#include "comp/uefa_seeding.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "people/manager_manager.h"
#include "people/staff_records.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "league";
constexpr uint8_t kLeagueNoZone = 255;

bool league_outcome_in(int8_t o, std::initializer_list<int> codes) {
  for (int c : codes)
    if (o == c) return true;
  return false;
}

// Whether a competition object for the record runs.
bool league_division_running(const COMP_RECORD* division) { return division && comp_object(division->id) != nullptr; }

// The club's previous division becomes its current one and it enters the given one.
void league_enter_division(CLUB* club, const COMP_RECORD* division) {
  club->previous_division = club->division;
  club->division = division ? division->id : NO_LINK;
}
}  // namespace

// ---- Settling outcomes ----

void LEAGUE::set_table_outcomes() {
  if (season_complete) return;
  compute_match_rounds();
  sort_table();
  const int n = team_count;
  if (!rows || n <= 0) return;
  std::vector<uint8_t> zone(static_cast<std::size_t>(n), kLeagueNoZone);
  {
    int top = 0, playoff = 0;
    for (int p = 0; p < n; ++p) {
      if (league_outcome_in(rows[p].outcome, {ROW_OUT_OF_CONTENTION, ROW_NOT_ELIGIBLE, ROW_RELEGATED})) continue;
      if (top < top_places) {
        zone[static_cast<std::size_t>(p)] = 0;
        ++top;
      } else if (playoff < top_playoff_places) {
        zone[static_cast<std::size_t>(p)] = 1;
        ++playoff;
      } else {
        break;
      }
    }
    int bottom = 0, bottom_playoff = 0;
    for (int p = n - 1; p >= 0; --p) {
      if (league_outcome_in(rows[p].outcome, {ROW_PROMOTED, ROW_PROMOTION_PLAYOFF, ROW_CHAMPIONS})) continue;
      if (zone[static_cast<std::size_t>(p)] != kLeagueNoZone) break;
      if (bottom < bottom_places) {
        zone[static_cast<std::size_t>(p)] = 3;
        ++bottom;
      } else if (bottom_playoff < bottom_playoff_places) {
        zone[static_cast<std::size_t>(p)] = 2;
        ++bottom_playoff;
      } else {
        break;
      }
    }
  }
  int champion_position = 0;  // from 1; 0 none
  if (league_flags & LEAGUE_CHAMPIONS)
    for (int p = 0; p < n; ++p)
      if (!league_outcome_in(rows[p].outcome, {ROW_OUT_OF_CONTENTION, ROW_NOT_ELIGIBLE, ROW_RELEGATED})) {
        champion_position = p + 1;
        break;
      }

  const int T = match_rounds, W = win_points;
  auto finished = [T](const TABLE_ROW& r) { return r.overall.played >= T; };
  auto maximum = [T, W](const TABLE_ROW& r) { return r.overall.points + W * std::max(0, T - r.overall.played); };
  // The rows still to settle are judged on the table as it stood before this pass.
  std::vector<int8_t> best(static_cast<std::size_t>(n)), worst(static_cast<std::size_t>(n));
  for (int p = 0; p < n; ++p) {
    const TABLE_ROW& a = rows[p];
    best[static_cast<std::size_t>(p)] = a.best_position;
    worst[static_cast<std::size_t>(p)] = a.worst_position;
    if (a.best_position == a.worst_position) continue;
    int b_pos = p + 1, w_pos = p + 1;
    const int pa = a.overall.points;
    for (int q = 0; q < p; ++q) {
      const TABLE_ROW& b = rows[q];
      const int pb = b.overall.points;
      const bool fa = finished(a), fb = finished(b);
      if ((!fa && !fb && maximum(a) >= pb) || (fa && !fb && pa == pb) || (!fa && fb && maximum(a) >= pb) ||
          (fa && fb && pa == pb && end_pending))
        --b_pos;
    }
    for (int q = p + 1; q < n; ++q) {
      const TABLE_ROW& c = rows[q];
      const int pc = c.overall.points;
      const bool fa = finished(a), fc = finished(c);
      if ((!fa && !fc && maximum(c) >= pa) || (fa && !fc && maximum(c) >= pa) || (fc && !fa && pa == pc) ||
          (fa && fc && pa == pc && end_pending))
        ++w_pos;
    }
    best[static_cast<std::size_t>(p)] = static_cast<int8_t>(b_pos);
    worst[static_cast<std::size_t>(p)] = static_cast<int8_t>(w_pos);
  }
  for (int p = 0; p < n; ++p) {
    rows[p].best_position = best[static_cast<std::size_t>(p)];
    rows[p].worst_position = worst[static_cast<std::size_t>(p)];
  }

  const int top_end = top_places + top_playoff_places;             // positions 1..top_end
  const int bottom_start = n - bottom_places - bottom_playoff_places;  // positions above it are safe
  auto zone_at = [&](int position) {
    return position >= 1 && position <= n ? zone[static_cast<std::size_t>(position - 1)] : kLeagueNoZone;
  };
  for (int p = 0; p < n; ++p) {
    TABLE_ROW& row = rows[p];
    CLUB* club = club_at(row.club);
    const int8_t before = row.outcome;
    const int b = row.best_position, w = row.worst_position;
    const uint8_t zw = zone_at(w), zb = zone_at(b);
    if (champion_position > 0 && w == champion_position &&
        !league_outcome_in(row.outcome, {ROW_RELEGATED, ROW_OUT_OF_CONTENTION, ROW_NOT_ELIGIBLE, ROW_CHAMPIONS})) {
      row.outcome = ROW_CHAMPIONS;
    } else if (zw == 0 && league_outcome_in(row.outcome, {ROW_OUTCOME_NONE, ROW_PROMOTION_PLAYOFF})) {
      if (league_flags & LEAGUE_PROMOTION)
        row.outcome = ROW_PROMOTED;
      else if (league_flags & LEAGUE_QUALIFY_FINALS)
        row.outcome = ROW_QUALIFIED_FOR_FINALS;
      else if (league_flags & LEAGUE_QUALIFY_GROUP)
        row.outcome = ROW_QUALIFIED_FROM_GROUP;
    } else if (zw == 1 && row.outcome == ROW_OUTCOME_NONE) {
      row.outcome = ROW_PROMOTION_PLAYOFF;
    } else if (zb == 3) {
      // Applied at every settle while relegation is certain; the clauses themselves see
      // whether they have fired.
      if (contract_manager && club) contract_manager->trigger_relegation_clauses(club, record());
      if (league_outcome_in(row.outcome, {ROW_OUTCOME_NONE, ROW_RELEGATION_PLAYOFF, ROW_NOT_ELIGIBLE})) row.outcome = ROW_RELEGATED;
    } else if (zb == 2 && league_outcome_in(row.outcome, {ROW_OUTCOME_NONE, ROW_OUT_OF_CONTENTION})) {
      row.outcome = ROW_RELEGATION_PLAYOFF;
    }
    if (row.outcome != before) result_news(club, row.outcome, parent_stage, nullptr, 0);
    if ((league_flags & LEAGUE_MARK_OUT) && row.outcome == ROW_OUTCOME_NONE && b > top_end && w <= bottom_start) {
      bool no_zone = true;
      for (int q = b; q <= w; ++q) no_zone = no_zone && zone_at(q) == kLeagueNoZone;
      if (no_zone) {
        row.outcome = ROW_OUT_OF_CONTENTION;
        result_news(club, row.outcome, parent_stage, nullptr, 0);
      }
    }
    if (b == w && b < 9) settle_european_place(row, b);
    set_team_outcome(club, parent_stage, static_cast<uint8_t>(p + 1), static_cast<uint8_t>(b), static_cast<uint8_t>(w));
  }
}

void LEAGUE::settle_european_place(const TABLE_ROW& row, int position) {
  if (parent_stage != -1 || chain_prev != -1 || !club_runtime || !is_domestic_division(record_id)) return;
  const CLUB* club = club_at(row.club);
  const COMP_RECORD* rec = record();
  const NATION* nation = rec ? nation_at(rec->nation) : nullptr;
  if (!club || !nation || is_key_record(idx::SCOTLAND, nation->id) || !is_key_record(idx::EUROPE, nation->continent)) return;
  if (club->id >= db_club_count) return;
  CLUB_RUNTIME& runtime = club_runtime[club->id];
  if (runtime.earned_place != -1) return;
  uint8_t champions = 1, uefa = 1;
  if (uefa_seeding) uefa_seeding->get_places(nation, &champions, &uefa);
  // The UEFA cup takes the places up to c + u - 1, as the seeding expects.
  if (position <= champions)
    runtime.earned_place = idx::EUROPEAN_CHAMPIONS_CUP;
  else if (position <= champions + uefa - 1)
    runtime.earned_place = idx::UEFA_CUP;
}

bool LEAGUE::result_clinches_title(const CLUB* club, const FIXTURE* fixture) {
  if (!club || !fixture || fixture->stage != -1 || !is_domestic_division(record_id) ||
      !(league_flags & LEAGUE_CHAMPIONS) || calendar_count < 24)
    return false;
  const TABLE_ROW* own = find_row(club);
  if (!own || league_outcome_in(own->outcome, {ROW_CHAMPIONS, ROW_RELEGATION_PLAYOFF, ROW_RELEGATED, ROW_OUT_OF_CONTENTION,
                                        ROW_NOT_ELIGIBLE, ROW_CLASS_MARK}))
    return false;
  TABLE_COPY copy = copy_rows();
  TABLE_SET set = copy.set();
  enter_result(fixture, set, 0, nullptr, nullptr);
  sort_table(&set);
  if (set.count < 1 || set.rows[0].club != club->id) return false;
  const TABLE_ROW& top = set.rows[0];
  const int T = match_rounds;
  for (int i = 1; i < set.count; ++i) {
    const TABLE_ROW& r = set.rows[i];
    const int left = std::max(0, T - r.overall.played);
    const bool matches_to_play = left > 0 || top.overall.played < T;
    if (r.overall.points + win_points * left >= top.overall.points && matches_to_play) return false;
  }
  return true;
}

// ---- What a fixture means ----

int8_t LEAGUE::fixture_importance(const FIXTURE* fixture, int side, uint8_t* stake) {
  if (stake) *stake = STAKE_NONE;
  int8_t importance = static_cast<int8_t>(10 + (weight - 10) / 4);
  if (!fixture) return importance;
  const CLUB* club = club_at(side == 0 ? fixture->home_id : fixture->away_id);
  const TABLE_ROW* row = find_row(club);
  if (row && calendar_count > 10) {
    if (fixture->round_index < 3) {
      ++importance;
    } else if (row->outcome == ROW_OUTCOME_NONE) {
      ++importance;
      const uint8_t s = last_round_stake(row, &importance);
      if (stake) *stake = s;
    }
  }
  return importance;
}

uint8_t LEAGUE::last_round_stake(const TABLE_ROW* row, int8_t* importance) {
  if (!row || !rows || team_count <= 0) return STAKE_NONE;
  if (row->overall.played < calendar_count - 1 || row->outcome != ROW_OUTCOME_NONE) return STAKE_NONE;
  const int n = team_count;
  const int P = row->overall.points, W = win_points;
  const int position = static_cast<int>(row - rows);
  if (position < 0 || position >= n) return STAKE_NONE;
  auto margin = [&](const TABLE_ROW& target, bool* applies) -> uint8_t {
    *applies = true;
    int m;
    if (tie_breaks[0] == TIE_BREAK_GOAL_DIFFERENCE)
      m = (target.overall.goals_for - target.overall.goals_against) - (row->overall.goals_for - row->overall.goals_against) + 1;
    else if (tie_breaks[0] == TIE_BREAK_GOALS_FOR)
      m = target.overall.goals_for - row->overall.goals_for + 1;
    else {
      *applies = false;
      return STAKE_NONE;
    }
    return m < 1 ? STAKE_NONE : static_cast<uint8_t>(std::min(m, 254));
  };
  auto raise = [&](int8_t v) {
    if (importance) *importance = v;
  };
  // A club chasing the rows ahead: passing one by a win is enough; drawing level needs a margin.
  auto chase = [&](int from, int to, bool* decided) -> uint8_t {
    *decided = true;
    for (int q = from; q < to; ++q) {
      const TABLE_ROW& target = rows[q];
      if (target.outcome != ROW_OUTCOME_NONE || q == position) continue;
      if (P + W > target.overall.points) return STAKE_NONE;
      if (P + W == target.overall.points) {
        bool applies = false;
        const uint8_t m = margin(target, &applies);
        if (applies) return m;
      }
    }
    *decided = false;
    return STAKE_NONE;
  };
  // A club holding a place: the first undecided row from `from` down may pass it or draw level.
  auto hold = [&](int from, bool* decided) -> uint8_t {
    *decided = true;
    for (int q = from; q < n; ++q) {
      const TABLE_ROW& other = rows[q];
      if (other.outcome != ROW_OUTCOME_NONE) continue;
      if (other.overall.points + W > P) {
        raise(20);
        return STAKE_NONE;
      }
      if (other.overall.points + W == P) {
        raise(20);
        return 0;
      }
      return STAKE_NONE;
    }
    *decided = false;
    return STAKE_NONE;
  };
  if ((league_flags & LEAGUE_CHAMPIONS) && rows[0].outcome != ROW_CHAMPIONS) {
    const TABLE_ROW& leader = rows[0];
    if (position > 0) {
      if (P + W > leader.overall.points) return STAKE_NONE;
      if (P + W == leader.overall.points) {
        bool applies = false;
        const uint8_t m = margin(leader, &applies);
        if (applies) return m;
      }
    } else if (n > 1) {
      const int second = rows[1].overall.points + W;
      if (second > P) {
        raise(20);
        return STAKE_NONE;
      }
      if (second == P) {
        raise(20);
        return 0;
      }
      return STAKE_NONE;
    } else {
      return STAKE_NONE;
    }
  }
  if (top_places || top_playoff_places) {
    const int z = std::min(n, top_places + top_playoff_places);
    bool decided = false;
    const uint8_t s = position >= z ? chase(0, z, &decided) : hold(z, &decided);
    if (decided) return s;
  }
  if (bottom_places || bottom_playoff_places) {
    const int z = std::max(0, n - bottom_places - bottom_playoff_places);
    bool decided = false;
    const uint8_t s = position < z ? hold(z, &decided) : chase(0, z, &decided);
    return decided ? s : STAKE_NONE;
  }
  return STAKE_NONE;
}

// ---- Projection and the pre-season ranking ----

int LEAGUE::team_standing(const CLUB* club) {
  const TABLE_ROW* own = find_row(club);
  if (!own || team_count <= 0) return 0;
  compute_match_rounds();
  struct ENTRY {
    int32_t club;
    float rate;
    int16_t points;
    int16_t projected;
    int16_t played;
  };
  std::vector<ENTRY> entries;
  for (int i = 0; i < team_count; ++i) {
    const STAT_BLOCK& b = rows[i].overall;
    entries.push_back({rows[i].club, b.played ? static_cast<float>(b.points) / static_cast<float>(b.played) : 0.0f,
                       b.points, 0, b.played});
  }
  const float W = static_cast<float>(win_points);
  if (own->overall.played * 3 < match_rounds) {
    auto reputation = [](int32_t id) {
      const CLUB* c = club_at(id);
      return c ? c->reputation : 0;
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const ENTRY& a, const ENTRY& b) { return reputation(a.club) > reputation(b.club); });
    for (std::size_t i = 0; i < entries.size(); ++i)
      entries[i].rate = 0.83f * W - 0.6f * W * static_cast<float>(i) / static_cast<float>(team_count);
  }
  auto project = [this](ENTRY& e) {
    e.projected = static_cast<int16_t>(e.points + static_cast<float>(match_rounds - e.played) * e.rate);
  };
  for (ENTRY& e : entries) project(e);
  auto place = [&]() {
    std::stable_sort(entries.begin(), entries.end(), [](const ENTRY& a, const ENTRY& b) { return a.projected > b.projected; });
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].club == club->id) return static_cast<int>(i) + 1;
    return 0;
  };
  auto mine = [&]() -> ENTRY& {
    for (ENTRY& e : entries)
      if (e.club == club->id) return e;
    return entries.front();
  };
  const int expected = place();
  mine().rate *= 1.5f;
  project(mine());
  const int optimistic = place();
  mine().rate *= 0.4444444444444444f;
  project(mine());
  const int pessimistic = place();
  set_team_outcome(club, parent_stage, static_cast<uint8_t>(expected), static_cast<uint8_t>(optimistic),
                   static_cast<uint8_t>(pessimistic));
  return 1;
}

void LEAGUE::rank_teams() {
  if (!stats) {
    report_failure(kSource, __LINE__);
    return;
  }
  std::vector<CLUB*> clubs;
  for (int i = 0; rows && i < team_count; ++i)
    if (CLUB* c = club_at(rows[i].club)) clubs.push_back(c);
  sort_clubs_by_rating(clubs.data(), static_cast<int>(clubs.size()));
  for (std::size_t i = 0; i < clubs.size(); ++i) stats->set_team_position(clubs[i], static_cast<uint8_t>(i + 1));
}

// ---- Completion and the daily step ----

bool LEAGUE::is_complete(int with_stages, int outcomes) {
  if (!rows || team_count <= 0 || idle || !detailed) return false;
  const bool own_right = parent_stage == -1;
  if (!own_right && season_complete) return true;
  if (!(own_right && season_complete)) {
    compute_match_rounds();
    for (int i = 0; i < team_count; ++i)
      if (rows[i].overall.played < match_rounds) return false;
  }
  // The stages are asked before anything is paid, so the payments happen once, in the
  // call that closes the table.
  if (with_stages && own_right) {
    // A slot its class left empty (a play-off with no club to play it) counts as complete.
    for (int32_t s = 0; s <= last_stage; ++s) {
      COMP* stage = get_stage(s);
      if (stage && !stage->is_complete(0, 1)) return false;
    }
    if (last_stage < stage_capacity - 1) return false;
  }
  if (season_complete == 0) {
    if (is_domestic_division(record_id) && calendar_count > 8 && end_pending == 0 && staff_records)
      staff_records->add_league_positions(this);
    if (end_pending == 0) finish_league();
    if (outcomes) set_table_outcomes();
    season_complete = 1;
  }
  return true;
}

bool LEAGUE::daily_update(const DATE& date, int flag) {
  if (idle || !detailed) return false;
  compute_match_rounds();
  const bool own_right = parent_stage == -1;
  const bool fresh_day = !last_step_date.same_day_as(date);
  const COMP_RECORD* rec = record();
  if (own_right && rows && team_count > 0 && rows[0].overall.played == 0 && flag && fresh_day && rec &&
      nation_at(rec->nation)) {
    const int8_t k = get_key_nation_index(nation_at(rec->nation));
    if (k >= 0 && k < KEY_NATION_GROUPS) {
      int day = key_nations[k].new_season_day + 1;
      if (day > 364) day = 0;
      if (current_date.get_day_of_year() == day && current_date.get_year() == year) {
        std::vector<int32_t> told;
        announce_first_fixtures(told);
      }
    }
  }
  if (own_right)
    for (int32_t s = 0; s <= last_stage; ++s)
      if (COMP* stage = get_stage(s); stage && stage != this) stage->daily_update(date, flag);
  if (last_result_date.same_day_as(current_date) && season_complete == 0) {
    sort_block = SORT_OVERALL;
    set_table_outcomes();
  }
  if (own_right && rows && team_count > 0 && fresh_day) {
    is_complete(0, 0);
    bool stages_complete = true;
    for (int32_t s = 0; s <= last_stage; ++s) {
      COMP* stage = get_stage(s);
      stages_complete = stages_complete && (!stage || stage->is_complete(0, 1));
    }
    const bool domestic = is_domestic_division(record_id);
    if (season_complete == 1 && stages_complete) {
      if (last_stage < stage_capacity - 1) {
        advance_stage();
      } else if (results_recorded == 0) {
        if (club_history) club_history->add_competition_result(this);
        if (domestic && club_records) club_records->update_season_positions(this, 1);
        if (end_pending) report_failure(kSource, __LINE__);
        record_winners();
        if (stats) stats->check_edition_records();
        results_recorded = 1;
      }
    }
    if (domestic && club_records) club_records->update_season_positions(this, 0);
    if (stats) stats->send_record_news();
  }
  if (rows && team_count > 0 && flag && season_complete == 0) place_featured_matches(date.add_days(28));
  if (flag) {
    // A numbered top division numbers its clubs two weeks before its first round.
    if (squad_manager && (squad_rules & SQUAD_RULE_NUMBERS) && own_right && fresh_day && season_complete == 0 &&
        rows && team_count > 0 && rows[0].overall.played == 0 && calendar_count > 0 &&
        date.add_days(14).same_day_as(round_date(0)))
      squad_manager->number_competition_clubs(this, 0, 0);
    last_step_date = date;
  }
  return true;
}

// ---- The season end ----

void LEAGUE::finish_league() {
  if (prize_mode == PRIZE_NONE) return;
  if (prize_mode == PRIZE_BY_REGISTERED) {
    if (!running_competitions) {
      report_failure(kSource, __LINE__);
      return;
    }
    if (COMP* registered = comp_object(record_id)) registered->pay_stage_prize_money(this);
    return;
  }
  const int n = team_count;
  if (n <= 0 || !rows) return;
  const int64_t unit = prize_pot / (static_cast<int64_t>(n) * (n + 1) / 2);
  for (int i = 0; i < n; ++i) {
    const CLUB* club = club_at(rows[i].club);
    if (!club) continue;
    const int64_t amount = unit * (n - i);
    if (finance)
      if (CLUB_FINANCE* f = finance->get_club_finance(club)) f->add_prize_money(static_cast<int32_t>(amount));
    if (amount > 1000) send_prize_money_news(club, amount, i + 1, 0, nullptr, -2);
  }
}

int32_t LEAGUE::position_weight_total(int32_t amount) {
  if (team_count <= 0) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const int64_t total = static_cast<int64_t>(amount) * team_count * (team_count + 1) / 2;
  // A pot beyond the 32-bit field is held at its limit.
  return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

void LEAGUE::pay_teams(int32_t amount, const COMP_RECORD* division) {
  if (!finance) return;
  for (int i = 0; rows && i < team_count; ++i) {
    const CLUB* club = club_at(rows[i].club);
    if (!club || (division && club->previous_division != division->id)) continue;
    if (CLUB_FINANCE* f = finance->get_club_finance(club)) f->add_league_prize(amount);
    send_tv_money_news(club, amount);
  }
}

void LEAGUE::record_winners() {
  if (!rows || team_count <= 0) return;
  CLUB* winner = club_at(rows[0].club);
  CLUB* runner_up = team_count > 1 ? club_at(rows[1].club) : nullptr;
  CLUB* third = team_count > 2 ? club_at(rows[2].club) : nullptr;
  if (winner && winner->division == record_id)
    for (int32_t i = 0; i < db_club_count - db_nation_count; ++i)
      if (db_clubs[i].previous_division == record_id) db_clubs[i].previous_division = NO_LINK;
  CLUB* host = nullptr;
  COMP* registered = comp_object(record_id);
  if (registered && registered->has_host_nation() && host_country) {
    int32_t first = -1, second = -1;
    host_country->get_host(record_id, year, &first, &second, 0);
    const NATION* a = nation_at(first);
    const NATION* b = nation_at(second);
    const NATION* chosen = a;
    if (a && b && b->reputation > a->reputation) chosen = b;
    if (!a) chosen = b;
    if (chosen) host = nation_national_team(chosen);
  }
  add_comp_history_entry(this, winner, runner_up, third, host);
}

void LEAGUE::store_positions() {
  for (int i = 0; rows && i < team_count; ++i) {
    CLUB* club = club_at(rows[i].club);
    if (!club || club->division != record_id) continue;
    club->previous_division = record_id;
    club->last_position = static_cast<uint8_t>(rows[i].position + 1);
  }
}

// ---- Promotion and relegation ----

void LEAGUE::promote_and_relegate(int swap) {
  if (chain_prev != -1) return;
  store_positions();
  LEAGUE* upper = this;
  std::vector<int32_t> seen{record_id};
  for (int32_t next = chain_next; next != -1;) {
    if (std::find(seen.begin(), seen.end(), next) != seen.end()) break;
    seen.push_back(next);
    LEAGUE* lower = as_league_comp(comp_object(next));
    if (!lower) break;
    lower->store_positions();
    move_clubs_between(upper, lower, 1, swap, -1, -1);
    upper = lower;
    next = lower->chain_next;
  }
}

void LEAGUE::move_clubs_between(LEAGUE* upper, LEAGUE* lower, int non_promotion, int swap, int expected_promoted,
                                int expected_relegated) {
  if (!upper || !lower) {
    report_failure(kSource, __LINE__);
    return;
  }
  const COMP_RECORD* upper_record = upper->record();
  const COMP_RECORD* lower_record = lower->record();
  if (non_promotion && contract_manager)
    for (int i = 0; lower->rows && i < lower->team_count; ++i)
      if (!league_outcome_in(lower->rows[i].outcome, {ROW_PROMOTED, ROW_CHAMPIONS}))
        if (const CLUB* c = club_at(lower->rows[i].club)) contract_manager->trigger_non_promotion_clauses(c, lower_record);
  auto relegate = [&](TABLE_ROW& row) {
    CLUB* club = club_at(row.club);
    if (!club) return;
    league_enter_division(club, lower_record);
    if (contract_manager) contract_manager->trigger_relegation_clauses(club, upper_record);
    if (!league_division_running(lower_record) && club_has_human_manager(club) && manager_manager)
      manager_manager->vacate_job(club, 1, 0x40, 0);
  };
  int promoted = 0, relegated = 0;
  if (swap) {
    for (int i = 0; upper->rows && i < upper->team_count; ++i) {
      TABLE_ROW& down = upper->rows[i];
      if (down.outcome != ROW_RELEGATED) continue;
      TABLE_ROW* up = nullptr;
      for (int j = 0; lower->rows && j < lower->team_count && !up; ++j)
        if (league_outcome_in(lower->rows[j].outcome, {ROW_PROMOTED, ROW_CHAMPIONS})) up = &lower->rows[j];
      if (!up) continue;  // without a partner the relegated club stays
      if (CLUB* c = club_at(up->club)) change_club_division(c, upper_record, 0);
      relegate(down);
      down.outcome = up->outcome = ROW_OUTCOME_NONE;
      ++promoted;
      ++relegated;
    }
  } else {
    for (int i = 0; upper->rows && i < upper->team_count; ++i) {
      TABLE_ROW& down = upper->rows[i];
      if (down.outcome != ROW_RELEGATED) continue;
      relegate(down);
      down.outcome = ROW_OUTCOME_NONE;
      ++relegated;
    }
    for (int j = 0; lower->rows && j < lower->team_count; ++j) {
      TABLE_ROW& up = lower->rows[j];
      if (!league_outcome_in(up.outcome, {ROW_PROMOTED, ROW_CHAMPIONS})) continue;
      if (CLUB* c = club_at(up.club)) change_club_division(c, upper_record, 0);
      up.outcome = ROW_OUTCOME_NONE;
      ++promoted;
    }
  }
  if (expected_promoted != -1 && expected_promoted != promoted) report_failure(kSource, __LINE__);
  if (expected_relegated != -1 && expected_relegated != relegated) report_failure(kSource, __LINE__);
}

void LEAGUE::change_club_division(CLUB* club, const COMP_RECORD* division, int needs_manager) {
  if (!club) return;
  const bool numbered_before = squad_manager && squad_manager->club_uses_squad_numbers(club);
  league_enter_division(club, division);
  const bool numbered_now = squad_manager && squad_manager->club_uses_squad_numbers(club);
  if (contract_manager) contract_manager->clear_pending_clauses(club, numbered_now && !numbered_before ? 1 : 0);
  if (needs_manager && club->manager == NO_LINK && manager_manager) manager_manager->add_job_vacancy(club, 0);
  COMP* comp = division ? comp_object(division->id) : nullptr;
  if (LEAGUE* league = as_league_comp(comp); league && league->min_capacity != -1 && stadium_at(club->stadium) && finance)
    if (CLUB_FINANCE* f = finance->get_club_finance(club))
      f->plan_stadium_expansion(league->min_seated_capacity, league->min_capacity, division->id, 0);
  if (comp && club->status == CLUB_AMATEUR) club->status = CLUB_SEMI_PROFESSIONAL;
}

void LEAGUE::set_club_comp(CLUB* club, const COMP_RECORD* division, int) {
  if (!club) return;
  const COMP_RECORD* previous = division_of(club);
  league_enter_division(club, division);
  if (contract_manager) contract_manager->trigger_relegation_clauses(club, previous);
  if (!league_division_running(division) && club_has_human_manager(club) && manager_manager)
    manager_manager->vacate_job(club, 1, 0x40, 0);
}

void LEAGUE::set_club_status(uint8_t status, int not_outcome, int outcome, int lower_only) {
  for (int i = 0; rows && i < team_count; ++i) {
    const int8_t o = rows[i].outcome;
    if (!((not_outcome != -3 && o != not_outcome) || (outcome != -3 && o == outcome))) continue;
    CLUB* club = club_at(rows[i].club);
    if (!club) continue;
    if (lower_only ? status < club->status : status > club->status) club->status = status;
  }
}

void LEAGUE::notify_managers() {
  if (!manager_manager) return;
  for (int i = 0; rows && i < team_count; ++i)
    if (const CLUB* club = club_at(rows[i].club)) manager_manager->reset_club_expectations(club, 1);
}

// ---- News ----

int LEAGUE::result_news(const CLUB* club, int outcome, int stage, const FIXTURE*, int) {
  const COMP_RECORD* rec = record();
  if (!club || FRIENDLY::is_friendly(rec)) return 0;
  COMP* registered = comp_object(record_id);
  if (!registered) registered = this;
  uint8_t audience = 255;
  const int value = registered->record_staff_honours(club, outcome, stage, &audience, nullptr, 0);
  if (value == -1 || !news) return 0;
  int16_t code = stage_code;
  if (parent_stage == -1 && stage >= 0 && stage <= last_stage)
    if (COMP* s = get_stage(stage)) code = s->stage_code;
  NEWS_ITEM item(NEWS_LEAGUE_OUTCOME, 0);
  item.set_param(0, club->id);
  item.set_param(1, record_id);
  item.set_param(2, stage);
  item.set_param(3, outcome);
  item.set_param(4, code);
  item.set_param(5, value);
  if (audience != 255) {
    const NATION* nation = nation_of(club);
    news->add_for_audience(&item, club, rec, nation, nation ? continent_at(nation->continent) : nullptr, audience);
    return 1;
  }
  switch (outcome) {
    case ROW_CHAMPIONS:
      if (chain_prev == -1)
        news->add_for_nation(&item, nation_of(rec));
      else
        news->add_for_division(&item, rec);
      break;
    case ROW_PROMOTED:
      news->add_for_division(&item, rec);
      if (registered->chain_prev != -1)
        if (const COMP_RECORD* above = comp_at(registered->chain_prev)) news->add_for_division(&item, above);
      break;
    case ROW_PROMOTION_PLAYOFF:
    case ROW_RELEGATION_PLAYOFF: news->add_for_division(&item, rec); break;
    case ROW_RELEGATED:
      news->add_for_division(&item, rec);
      if (registered->chain_next != -1)
        if (const COMP_RECORD* below = comp_at(registered->chain_next)) news->add_for_division(&item, below);
      break;
    case ROW_QUALIFIED_FROM_GROUP:
    case ROW_QUALIFIED_FOR_FINALS:
    case ROW_OUT_OF_CONTENTION: news->add_for_club(&item, club); break;
    default: break;
  }
  return 1;
}

int LEAGUE::record_staff_honours(const CLUB* club, int outcome, int, uint8_t*, const FIXTURE*, int) {
  if (!staff_records || !club) return 0;
  if (outcome == ROW_CHAMPIONS) {
    staff_records->add_league_title(club, record());
    // Champions below the top division go up too.
    if (chain_prev != -1) staff_records->add_promotion(club, record(), 100);
  } else if (outcome == ROW_PROMOTED)
    staff_records->add_promotion(club, record(), 100);
  else if (outcome == ROW_RELEGATED)
    staff_records->add_relegation(club, record());
  return 0;
}
