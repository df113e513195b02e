// The world-wide daily steps of the evening chain.
#include "game/world_updates.h"

#include <algorithm>
#include <cmath>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "game/game_objects.h"
#include "game/setup_helpers.h"
#include "news/club_events.h"
#include "platform/numeric.h"
#include "platform/remote_display.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/training_manager.h"
#include "text/format.h"

namespace {

// Squads with fewer counted players than this are padded with phantom influence in
// update_squad_harmony, at 10 a missing man.
constexpr int kSquadFloor = 16;
constexpr int kPlayerJob = 11;
// One person in this many is looked at per call: 10000 records give a slice of 40, and fewer than
// 250 give none.
constexpr int kTrainingShare = 250;
constexpr int kTeamMatePicks = 10;
constexpr int kSortedTeamsMax = 1000;
// Bounds the walk down a division chain, so a chain that linked back on itself would still end.
constexpr int kLowerDivisionsMax = 64;
// Drawn places index club->squad directly, so this must not exceed the length of that array.
constexpr int kPostSquadSize = 50;

// Grievance bits the team-mate rules and the missed training read.
constexpr uint32_t kDislikedByManager = 0x2000;
constexpr uint32_t kDislikedByAssistant = 0x1000;
constexpr uint32_t kDislikedByTeamMate = 0x800;
constexpr uint32_t kTrainingGrievance = 0x8000;
constexpr uint32_t kRoleGrievances = 0x30000;
// Covers the bits 0x4000, 0x2000, 0x1000 and 0x800, so the three dislike bits above count here,
// while kTrainingGrievance (0x8000) lies just outside.
constexpr uint32_t kSquadGrievances = 0x7800;

// Stamps the operation with the current date; the season steps below use value for a competition
// record or a group index.
int op(GameOp which, int32_t value = 0) {
  GAME_ARGS args;
  args.date = current_date;
  args.value = value;
  return game_op(which, args);
}

// Null without a contract manager or a club, so callers may pass a club lookup straight in but
// must test the result.
STAFF_CONTRACT* contract_with(const STAFF* person, const CLUB* club) {
  return contract_manager && club ? contract_manager->get_contract_with_club(person, club) : nullptr;
}

CLUB* main_contract_club(const STAFF* person) {
  const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(person) : nullptr;
  return contract ? club_at(contract->club) : nullptr;
}

// Pointer difference: the club must be an element of db_clubs, or the result means nothing.
int32_t club_index(const CLUB* club) { return static_cast<int32_t>(club - db_clubs); }

// A squad member of the club with playing data, the club's link on his record.
STAFF* squad_player(const CLUB* club, std::size_t place) {
  STAFF* person = staff_at(club->squad[place]);
  if (!person || person->club != club_index(club) || !player_data_of(person)) return nullptr;
  return person;
}

// The progress of a season change that has more than a little to do.
struct SeasonProgress {
  bool shown = false;
  int32_t step = 0;
  int32_t total = 0;
  char text[200] = "";
  void advance() {
    if (shown) send_progress(text, ++step, total, -1);
  }
};

// A missing competition or record counts as reputation 0, which the support formulas take as an
// ordinary level.
int16_t comp_reputation(const COMP* comp) {
  const COMP_RECORD* record = comp ? comp->record() : nullptr;
  return record ? record->reputation : 0;
}

// The floor of a promoted club: the league's level (above or its own) lifts a low figure.
void apply_support_floor(int32_t& s, int32_t& high, int level, double f) {
  int32_t floor_value;
  if (level < 5) {
    // The two branches make a step: with f at 1, level 4 gives 1000 and level 5 gives 750 + 1000 =
    // 1750. In the upper branch the 1000 is not scaled by f, so level 5 at f 0.25 still gives
    // 1187.
    floor_value = static_cast<int32_t>(std::trunc(250.0 * level * f));
    if (s >= floor_value) return;
    s = floor_value;
  } else {
    const double m = 750.0 * (level - 4) * f;
    if (s >= static_cast<int32_t>(std::trunc(m)) + 1000) return;
    s = static_cast<int32_t>(std::trunc(m + 1000.0));
  }
  // The maximum has to rise with the figure, or the final clamp in update_club_season_values would
  // pull the lifted figure down again.
  if (s > high) high = s;
}

void apply_support_cap(int32_t& s, int32_t& low, int32_t cap) {
  if (s <= cap) return;
  s = cap;
  // The minimum follows the cap down for the same reason: 9000 with a minimum of 7000 and a cap of
  // 6000 leaves both at 6000, where an unchanged minimum would lift the figure back to 7000.
  if (s < low) low = s;
}


// The complaint of S about the first team-mate who dislikes him, on his day of the
// fortnight.
void complaint_step(STAFF* s, CLUB* club, STAFF_CONTRACT* k) {
  // The search stops at the first disliked man in squad order, so one call makes at most one
  // complaint. On the day test below, id 20 passes on day 8, as 28 divides by 14, and next on day
  // 22.
  STAFF* t = nullptr;
  FOR_EACH_LINK(club->squad, q) {
    STAFF* other = staff_at(club->squad[q]);
    if (other && other != s && is_disliked_person(s, other)) {
      t = other;
      break;
    }
  }
  if (!t) return;
  // Each player has his own day in fourteen.
  if ((current_date.get_day_of_year() + s->id) % 14 != 0) return;
  // The man came from the squad list, so the manager and assistant branches are reached just when
  // the holder of that post is listed in the squad too.
  const int32_t t_index = static_cast<int32_t>(t - db_staff);
  if (t_index == club->manager) {
    create_team_mate_complaint_news(s, t, 0);
    k->add_grievance(kDislikedByManager);
  } else if (t_index == club->assistant_manager) {
    create_team_mate_complaint_news(s, t, 1);
    k->add_grievance(kDislikedByAssistant);
  } else {
    create_team_mate_complaint_news(s, t, 2);
    // This bit is read back later: by update_team_mate_relations for the news of a settled feud,
    // and through kSquadGrievances by the training check.
    k->add_grievance(kDislikedByTeamMate);
  }
}

// A one-shot flag: set when a new game is noted, cleared by the next update_nation_ratings after
// it has filled the past years.
bool new_game_ratings = false;

}  // namespace

void note_new_game_for_nation_ratings() { new_game_ratings = true; }

// Works in two passes over a squad: the first sums happiness weighted by influence, the second
// lets that common mood and a man's own happiness nudge his attribute up or down.
void update_squad_harmony() {
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* club = &db_clubs[i];
    if (is_national_team(club)) continue;
    if (get_random(7) != 0) continue;
    // w sums influence, h sums happiness times influence, and m counts the players who have a
    // contract with the club.
    int32_t w = 0, h = 0, m = 0;
    FOR_EACH_LINK(club->squad, k) {
      const STAFF* person = squad_player(club, k);
      const STAFF_CONTRACT* contract = person ? contract_with(person, club) : nullptr;
      if (!contract) continue;
      const int influence = player_data_of(person)->influence;
      w += influence;
      h += contract->happiness * influence;
      ++m;
    }
    // Twelve counted players add 40 to w and nothing to h, so a thin squad has a weaker common
    // mood.
    if (m < kSquadFloor) w += (kSquadFloor - m) * 10;
    // Keeps the divisor in the second pass from being 0 for a player whose influence is 0.
    if (w == 0) continue;
    FOR_EACH_LINK(club->squad, k) {
      const STAFF* person = squad_player(club, k);
      if (!person) continue;
      const STAFF_CONTRACT* contract = contract_with(person, club);
      const int happiness = contract ? contract->happiness : 0;
      const int influence = player_data_of(person)->influence;
      // The player's influence is in the divisor on top of w, which already holds it for a
      // contracted man, so influential players are swayed less. With h 2000, w 200 and influence
      // 20 the bound is 4000 / 220 = 18.
      const int32_t share = get_random((2 * h) / (influence + w));
      const int32_t mood = get_random(happiness / 6);
      // The sum has to fit in -128 to 127 to keep its value and sign, and the sign picks the
      // branch below.
      const int8_t d = static_cast<int8_t>(share + mood);
      if (d < 0) {
        const int32_t a = get_random(d);
        const int32_t b = get_random(-5);
        if (a < b) adjust_player_attribute(person, -1, 1);
      } else if (d > 0) {
        // The draw bounded by d must beat one bounded by 5, so the further d is from 0 the
        // likelier the attribute moves, and it moves by a single step.
        const int32_t a = get_random(d);
        const int32_t b = get_random(5);
        if (a > b) adjust_player_attribute(person, 1, 1);
      }
    }
  }
}

// Scales the support changes and the floors by nation; a competition without a nation gets the
// full weight.
double support_nation_factor(int32_t nation) {
  if (nation < 0) return 1.0;
  if (nation == idx::WALES || nation == idx::REPUBLIC_OF_IRELAND || nation == idx::NORTHERN_IRELAND || nation == idx::AUSTRALIA)
    return 0.1;
  if (nation == idx::DENMARK || nation == idx::FINLAND || nation == idx::NORWAY || nation == idx::SWEDEN || nation == idx::UNITED_STATES)
    return 0.25;
  if (nation == idx::SCOTLAND) return 0.5;
  return 1.0;
}

// Moves the average, minimum and maximum attendance of the league's clubs according to where they
// finished. The branches are tried in order, so a club gets the first that fits: leader of a top
// league, promoted, play-off, relegated, or the rest.
void update_club_season_values(LEAGUE* league) {
  if (!league || !league->stats) return;
  const COMP_RECORD* record = league->record();
  const int r = comp_reputation(league);
  const int n = league->team_count;
  const double f = support_nation_factor(record ? record->nation : -1);
  COMP* above = league->chain_prev >= 0 ? comp_object(league->chain_prev) : nullptr;
  COMP* below = league->chain_next >= 0 ? comp_object(league->chain_next) : nullptr;
  const bool top = league->has_top_places();
  const bool bottom = league->has_bottom_places();
  for (const COMP_STATS_TEAM& entry : league->stats->sorted_teams(1, kSortedTeamsMax)) {
    CLUB* club = club_at(entry.club);
    if (!club) continue;
    const int e = entry.position;
    const int p = entry.outcome[0];
    // With e at 6 and p at 2 this is 5; a club whose p lies beyond e gets 0, so the rewards for
    // the first two places never turn negative through it.
    const int k = std::max(0, e - p + 1);
    const int rc = club->reputation;
    const bool owner = club->owns_stadium != 0;
    const int h = entry.home_games;
    int32_t s = club->average_attendance;
    int32_t low = club->minimum_attendance;
    int32_t high = club->maximum_attendance;
    if (p == 1 && !top) {
      // With r 10, k 4 and f 1 a club that owns its stadium gains 14 * 200 = 2800, another 1400.
      s += trunc_int(f * (r + k) * (owner ? 200 : 100));
    } else if (p < 3 && !top) {
      s += trunc_int(f * (r + k) * (owner ? 125 : 65));
    } else if (top && p <= league->top_places) {
      if (above) {
        const int u = comp_reputation(above);
        // Held at 1 or more, so going up still brings a gain when the league above has no higher
        // reputation.
        const int d = std::max(1, u - r);
        // A club of reputation 4000 going up 3 levels at f 1 gets 1200; the result never falls
        // below 100, however small f is.
        const int32_t x = std::max(100, trunc_int(rc * d * f * 0.1));
        s += owner ? x + get_random(x) : x;
        // Uses the reputation of the league above, so the club is lifted to the level it is
        // joining, not the one it leaves.
        apply_support_floor(s, high, u, f);
      }
    } else if (league->top_playoff_places != 0 && p <= league->top_playoff_places) {
      const int d = e - p;
      if (d > 0) {
        if (owner) {
          const int32_t x = trunc_int(75.0 * r * d * f);
          s += x + get_random(x);
        } else {
          const int32_t x = trunc_int(10.0 * r * d * f);
          s += x + get_random(trunc_int(25.0 * r * d * f));
        }
      } else {
        s += get_random(trunc_int((owner ? 50.0 : 25.0) * r * f));
      }
      if (h != 0) s = trunc_int((entry.home_attendance / h + 4.0 * s) * f * 0.2);
    } else if (bottom && p > n - league->bottom_places) {
      // With 20 teams and 3 bottom places this takes p from 18 to 20.
      if (below) {
        const int lower = comp_reputation(below);
        const int d = std::min(-1, lower - r);
        // d is at most -1 and x at most -100, so the base change is a loss. Reputation 3000 going
        // down 2 levels at f 1 gives -1200; at the bottom of the chain that becomes -2650 before
        // the random part.
        int32_t x = std::min(-100, trunc_int(rc * d * f * 0.2));
        // The bottom of the chain costs a club more of its following.
        if (below->chain_next < 0 || !comp_object(below->chain_next)) x = 2 * x - 250 - get_random(750);
        s += x + get_random(x);
        // The cap jumps between levels 7 and 8: at f 1 it is 14000 for 7 and 24000 for 8.
        const int32_t cap = lower > 7 ? trunc_int(3000.0 * lower * f) : trunc_int(2000.0 * lower * f);
        apply_support_cap(s, low, cap);
      }
    } else {
      const int j = e - p + 1;
      // A club that finished short of e and has a reputation of at most 500 * r takes the smaller
      // factor even when it owns its stadium.
      if (j <= 0 && rc <= 500 * r)
        s += get_random(trunc_int(5.0 * r * j * f));
      else
        s += get_random(trunc_int((owner ? 10.0 : 5.0) * r * j * f));
      // One part the season's average home gate to four parts the old figure: 200000 over 20 games
      // and a figure of 8000 give (10000 + 32000) * 0.2 = 8400. Without home games there is
      // nothing to divide by, and the figure stays.
      if (h != 0) s = trunc_int((entry.home_attendance / h + 4.0 * s) * 0.2);
      apply_support_floor(s, high, r, f);
      // Comes after the floor, so the cap wins where the two conflict. It is not scaled by f.
      apply_support_cap(s, low, r > 12 ? 5000 * r : r > 7 ? 3000 * r : 2000 * r);
    }
    // Applied after the caps, which can be 0 for a league of reputation 0; the minimum and maximum
    // still have the last word below.
    s = std::max(s, 500);
    if (s < low)
      s = low;
    else if (s > high)
      s = high;
    club->average_attendance = s;
    club->minimum_attendance = low;
    club->maximum_attendance = high;
  }
}

namespace {
// Whether the group's years move on at its new-season day: it has no nation, or its nation is played.
bool moves_its_years(const KEY_NATION& k) {
  const NATION* nation = k.nation_record();
  return k.nation < 0 || (nation && nation_is_played(*nation));
}
// The new-season day of the year: the years move on unless they already start in it.
void move_years_on(KEY_NATION& k, int year) {
  // Makes a repeated call for the same year harmless, which the year-by-year replay in
  // settle_key_nation_years relies on.
  if (k.start_year == year) return;
  // A group whose years never step would stay in its first season: it moves a year.
  const int step = k.year_step != 0 ? k.year_step : 1;
  k.start_year = static_cast<int16_t>(k.start_year + step);
  k.end_year = static_cast<int16_t>(k.end_year + step);
  k.rebuild_season_dates();
}
}  // namespace

// A game is set up on 1 January of the year its first season starts, four weeks after its
// start date, and played on from there.
int key_nation_setup_year() { return game_start_date.add_weeks(4).get_year(); }

// Brings the groups' years to where day-by-day play would have left them, by replaying the
// new-season days from the set-up year to the current date.
void settle_key_nation_years() {
  // A day's season change comes in its evening, after any save of the day.
  const int first = key_nation_setup_year();
  const int year = current_date.get_year(), day = current_date.get_day_of_year();
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    KEY_NATION& k = key_nations[i];
    // A creator that counts from the current year gave the saved date's; the game's
    // counted from its first year.
    if (is_group_active(i) && k.create_comps && k.start_year == year && first < year) {
      // Both years shift by the same amount, so the season keeps its length: 2002 to 2003 with a
      // first year of 2000 becomes 2000 to 2001.
      k.end_year = static_cast<int16_t>(k.end_year - (year - first));
      k.start_year = static_cast<int16_t>(first);
    }
    // For a group starting in 2000, with new-season day 180, on day 100 of 2002: the pass for 2000
    // changes nothing, 2001 moves it on, and 2002 is not due yet, so it stands at 2001.
    if (moves_its_years(k))
      for (int y = first; y <= year; ++y)
        if (y < year || day > k.new_season_day) move_years_on(k, y);
    k.rebuild_season_dates();
  }
}

// A group's change is spread over two evenings: the closing operations run on the day before its
// new-season day, the years and competitions move on the day itself.
void start_new_seasons() {
  // The simulated statistics are renewed once however many groups start today. A flag of
  // the call, not a remembered date: a date would outlive the game and skip the renewal
  // when a reloaded game reaches the same day again.
  bool renewed = false;
  const int today = current_date.get_day_of_year();
  // Taken from the date rather than as today + 1, so the last day of a year leads to the first day
  // of the next.
  const int tomorrow = current_date.add_days(1).get_day_of_year();
  SeasonProgress progress;
  for (const KEY_NATION& k : key_nations) {
    if (k.new_season_day == today)
      progress.total += 2;
    else if (k.new_season_day == tomorrow)
      progress.total += 4;
  }
  // Three groups due tomorrow make 12 and show the progress; four starting today make 8 and do
  // not.
  if (progress.total >= 10 && game_exists) {
    progress.shown = true;
    format_text(progress.text, sizeof progress.text, "Updating game data");
    send_progress(progress.text, 0, progress.total, -1);
  }
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    KEY_NATION& k = key_nations[i];
    if (k.new_season_day == today) {
      if (moves_its_years(k)) move_years_on(k, current_date.get_year());
      if (i == GROUP_EUROPEAN_CLUBS)
        for (int32_t p = 0; p < db_staff_count; ++p) db_staff[p].european_registration = 0;
      for (int32_t c = 0; k.comps && c < k.comp_count; ++c) {
        COMP* comp = k.comps[c];
        if (!comp || !comp->is_chain_complete() || comp->skip_season_rollover() != 0) continue;
        if (is_domestic_division(comp->record_id)) {
          LEAGUE* league = dynamic_cast<LEAGUE*>(comp);
          for (int depth = 0; league && depth < kLowerDivisionsMax; ++depth) {
            // Reads the table of the season just played, so it runs before next_edition below. The
            // walk starts at the domestic division and goes down its chain, ending at a link that
            // is not a league.
            update_club_season_values(league);
            league = league->chain_next >= 0 ? dynamic_cast<LEAGUE*>(comp_object(league->chain_next)) : nullptr;
          }
        }
        comp->next_edition();
        op(GameOp::DISCIPLINE_season_start, comp->record_id);
        // Set inside the loop, so a day on which no competition rolls over leaves the simulated
        // statistics as they are.
        if (!renewed) {
          destroy_game_object(GameObject::SIMULATED_STATS);
          construct_game_object(GameObject::SIMULATED_STATS);
          renewed = true;
        }
      }
      progress.advance();
    } else if (k.new_season_day == tomorrow) {
      op(GameOp::CLUB_RECORDS_new_season, i);
      op(GameOp::PLAYER_STATS_new_season, i);
      op(GameOp::FINANCE_season_update, i);
      op(GameOp::STAFF_RECORDS_close_season_points, i);
      progress.advance();
    }
  }
}

void update_nation_ratings() {
  static constexpr int kRatingDays[12] = {19, 50, 79, 110, 140, 171, 201, 232, 263, 293, 323, 353};
  if (new_game_ratings) {
    // Fills the past years with the nation's ranking value but leaves the last slot, which
    // collects the running year. It comes before the day test, so it takes effect on the first
    // call whatever the date.
    for (int32_t n = 0; n < db_nation_count; ++n)
      for (int y = 0; y < NATION_RATING_YEARS - 1; ++y) db_nations[n].yearly_ratings[y] = db_nations[n].ranking_value;
    new_game_ratings = false;
  }
  const int day = current_date.get_day_of_year();
  const int month = current_date.get_month();
  if (month < 0 || month > 11 || day != kRatingDays[month]) return;
  // The other days of the list change nothing.
  if (day != NATION_RATING_ROLLOVER_DAY) return;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    NATION& nation = db_nations[n];
    // With 8 matches and 20 points the credit below is 20 * 0.05 * 4 * 3 = 12; from 12 matches on
    // there is none.
    const int matches = nation.rating_matches;
    // A nation that played few internationals is credited the average of the missing ones.
    if (matches < 12)
      nation.yearly_ratings[NATION_RATING_YEARS - 1] += nation.rating_match_points * 0.05 * (12 - matches) * 3;
    // Going upwards, each slot takes its neighbour before that one is overwritten; the oldest year
    // drops out and the last slot starts again at 0.
    for (int y = 0; y < NATION_RATING_YEARS - 1; ++y) nation.yearly_ratings[y] = nation.yearly_ratings[y + 1];
    nation.yearly_ratings[NATION_RATING_YEARS - 1] = 0.0;
    nation.rating_matches = 0;
  }
}

void check_training_absences() {
  const int32_t people = db_staff_count;
  const int32_t count = people / kTrainingShare;
  // Leaves room for the whole slice, so its ids stay within the staff table.
  const int32_t first = get_random(people - count - 1);
  for (int32_t id = first; id < first + count; ++id) {
    STAFF* person = staff_at(id);
    const PLAYER* player = player_data_of(person);
    if (!player || person->club_job != kPlayerJob) continue;
    CLUB* club = main_contract_club(person);
    if (!club) continue;
    if (awol_manager && awol_manager->is_awol(person)) continue;
    const TRAINING_SCHEDULE* schedule = training_manager ? training_manager->get_player_schedule(person) : nullptr;
    if (!schedule || schedule->type == 0) continue;
    const int b91 = person->professionalism;
    // Low totals mean a man more easily tempted. The sum must fit in 8 signed bits: 20 + 35 + 20 +
    // 20 = 95 does.
    int t = static_cast<int8_t>(player->influence + person->age + b91 + player->work_rate);
    if (b91 == 1) t -= 5;
    if (player->work_rate == 1) t -= 5;
    const STAFF* manager = manager_of(club);
    if (manager && is_disliked_person(person, manager)) t -= 5;
    if (manager && is_favourite_person(person, manager)) t += 2;
    const auto miss = [&] {
      if (awol_manager) awol_manager->miss_training(person);
    };
    if (b91 < 8 && player->influence < 8 && t < 43) {
      // A newcomer settles in before he is tempted to stay away.
      const int32_t days = current_date.days_between(person->club_job_date);
      // The larger q, the rarer a miss: professionalism 5 gives 105 in the first month, 55 after
      // 60 days and 5 after half a year.
      int32_t q = b91;
      if (days < 30)
        q += 100;
      else if (days < 90)
        q += 50;
      else if (days < 180)
        q += 25;
      if (get_random(q) == 0) miss();
      // Grievances are not looked at for this group, so a man has one route to a missed session
      // per visit.
      continue;
    }
    // From professionalism 10 upwards this check never makes a player miss training.
    if (b91 >= 10) continue;
    const STAFF_CONTRACT* contract = contract_with(person, club);
    if (!contract) continue;
    // The draws are chained: a later kind of grievance gets its chance when the earlier ones did
    // not lead to a miss, and one visit records at most one.
    const uint32_t g = contract->grievances;
    if ((g & kTrainingGrievance) && get_random(b91) == 0)
      miss();
    else if ((g & kRoleGrievances) && get_random(b91) == 0)
      miss();
    else if (b91 < 5 && (g & kSquadGrievances) && get_random(b91) == 0)
      miss();
  }
}

// Gives the whole squad a chance to complain without the character draws of the daily pass; the
// dislike and the day in fourteen still decide.
void check_club_complaints(CLUB* club) {
  if (!club) return;
  FOR_EACH_LINK(club->squad, q) {
    STAFF* s = staff_at(club->squad[q]);
    if (!s || !preferences_of(s)) continue;
    STAFF_CONTRACT* k = contract_with(s, club);
    if (k) complaint_step(s, club, k);
  }
}

void update_team_mate_relations() {
  for (int pick = 0; pick < kTeamMatePicks; ++pick) {
    CLUB* club = club_at(get_random(db_club_count));
    const int32_t a = get_random(kPostSquadSize);
    const int32_t b = get_random(kPostSquadSize);
    STAFF* p = club ? staff_at(club->squad[a]) : nullptr;
    STAFF* q = club ? staff_at(club->squad[b]) : nullptr;
    // An empty place or the same man twice wastes the pick. The draw on professionalism comes
    // last, so less professional players change their relations more often.
    if (!p || !q || p == q || get_random(p->professionalism) != 0) continue;
    if (is_disliked_person(p, q)) {
      remove_disliked_person(p, q);
      // The feud is news just when both men have their main contract at the same club and p's
      // contract carries the team-mate grievance.
      CLUB* shared = main_contract_club(p);
      if (shared && shared == main_contract_club(q)) {
        const STAFF_CONTRACT* contract = contract_with(p, shared);
        if (contract && (contract->grievances & kDislikedByTeamMate)) create_feud_settled_news(p, q);
      }
    } else if (get_random(3) == 0) {
      add_disliked_person(p, q, 1);
    } else if (get_random(3) == 0) {
      // Reached when the dislike draw failed: about 1 pick in 3 makes a dislike, 2 in 9 a
      // favourite, and the remaining 4 in 9 remove a favourite.
      add_favourite_person(p, q, 0);
    } else {
      remove_favourite_person(p, q);
    }
  }
  if (current_date.get_day_of_year() % 50 == 0) {
    // On these days a sample of clubs replaces the pass over the staff: 3000 clubs give 30 draws,
    // and the same club may come up twice.
    for (int32_t n = 0; n < db_club_count / 100; ++n) check_club_complaints(club_at(get_random(db_club_count)));
    return;
  }
  for (int32_t id = 0; id <= db_staff_count - 18; ++id) {
    STAFF* s = &db_staff[id];
    const PLAYER* player = player_data_of(s);
    if (!player || !preferences_of(s)) continue;
    CLUB* club = main_contract_club(s);
    STAFF_CONTRACT* k = contract_with(s, club);
    // A person without a main club gets no contract here either, so club is not null from this
    // point on.
    if (!k) continue;
    // One draw of 0 among the three is enough to go on, so a low value in any of these traits
    // makes a complaint likelier.
    if (get_random(s->professionalism + 5) != 0 && get_random(s->temperament + 5) != 0 &&
        get_random(s->pressure + 5) != 0)
      continue;
    // The higher g, the rarer a complaint: four traits of 10 and an age of 25 give 75, and failed
    // draws on pressure and professionalism bring it to 55.
    int32_t g = s->professionalism + s->pressure + s->loyalty + s->sportsmanship + s->age;
    if (get_random(s->loyalty) == 0) g -= 3;
    if (get_random(s->pressure) == 0) g -= 5;
    if (k->grievances != 0 || get_random(100) == 0) {
      if (get_random(s->professionalism) == 0) g -= 15;
      if (get_random(s->temperament) == 0) g -= 15;
    }
    const int16_t reputation = player->current_reputation;
    if (reputation > 4500 && reputation > club->reputation) g -= 5;
    // Passing this draw is not yet a complaint: complaint_step still needs a disliked team-mate
    // and the player's own day.
    if (get_random(g) < 1) complaint_step(s, club, k);
  }
}
