/*
 * Holds one group of awards and decides its monthly, yearly and team winners. build_awards creates
 * the awards from a table of rows, and a row's index is the position by which the other routines
 * find its award. Matches feed month_, and process_day lets on_new_month use those ratings before
 * they are emptied. The yearly routines rank candidates and then either open a vote on a shortlist
 * or pass three places to set_three; with too few candidates they set no result. The team routines
 * offer ranked players to a TEAM_AWARD instead. Deciding routines report their step to the plan
 * hook first.
 */
#include "award/nation_awards.h"

#include "award/award_manager.h"

#include <algorithm>
#include <cmath>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "database/database.h"
#include "match/match_record.h"
#include "people/player_stats.h"
#include "people/staff_records.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "state/game_globals.h"
#include "tactics/formation.h"

namespace {
constexpr const char* kGroupSource = "nation_awards";

// The passes of the statistic routines: the fraction falls by a tenth after each pass
// that did not find three winners (a single-precision value less a double tenth), for as
// long as it stays above 0. A pass answers true to end the walk.
template <class Pass>
void fraction_passes(float start, Pass pass) {
  // From 0.66 the passes run at about 0.66, 0.56 and so on down to 0.06, seven in all. From 0.1f
  // there are two: the float lies slightly above a tenth, so a tiny positive rest remains and
  // gives a pass whose threshold is 0. From 0.01f there is one.
  for (float x = start; x > 0; x = static_cast<float>(x - 0.1))
    if (pass(x)) return;
}

// A player's starts in a competition.
int starts_of(const COMP_STATS_PLAYER& p) { return p.appearances - p.sub_appearances; }

// The substitutes of the competition's teams: 3 while it does not run.
int substitutes_of(int32_t comp) {
  const COMP* c = comp_object(comp);
  // The clamp keeps the eleven and the substitutes together within the slots of a team award.
  return c ? std::clamp<int>(c->subs_named, 0, TEAM_AWARD_SLOTS - TEAM_AWARD_ELEVEN) : 3;
}

// A league's matches for each club: its own figure when it sets one.
int games_per_club(const COMP* comp, bool own_figure) {
  const auto* league = dynamic_cast<const LEAGUE*>(comp);
  // Twelve clubs with a round_count of 3 give 11 * 3 = 33 matches, but a league whose match_rounds
  // is 38 counts 38 when its own figure is asked for. comp must not be null.
  if (own_figure && league && league->match_rounds > 0) return league->match_rounds;
  return (comp->team_count - 1) * comp->round_count;
}

// One listener is shared by all groups. It is null until set_award_plan_hook gives one, so each
// use tests it first.
AWARD_PLAN_HOOK plan_hook = nullptr;

// The step a routine is about to take, for the listener.
AWARD_PLAN_STEP plan_step(const char* routine, const DATE& date, int32_t slot, const AWARD* award) {
  AWARD_PLAN_STEP step;
  step.routine = routine;
  step.date = date;
  step.slot = slot;
  // A step can be reported for an award that does not exist; its position is then -1.
  step.position = award ? award->position : -1;
  return step;
}

int list_of(const YEAR_RATINGS* ratings) {
  if (!ratings || !award_manager) return -1;
  // 0 is the season list, 1 the calendar list and -1 any other or none.
  return ratings == award_manager->season_list() ? 0 : ratings == award_manager->calendar_list() ? 1 : -1;
}

bool is_national_team_comp(const COMP_RECORD* record) {
  if (!record) return false;
  const int8_t group = get_comp_key_nation_index(record);
  return group == GROUP_WORLD_CUP || group == GROUP_OTHER_INTERNATIONALS;
}
}  // namespace

void set_award_plan_hook(AWARD_PLAN_HOOK hook) { plan_hook = hook; }

NATION_AWARDS::NATION_AWARDS(int32_t slot_, uint8_t kind_, int32_t nation_) : nation(nation_), kind(kind_), slot(slot_) {}

NATION_AWARDS::~NATION_AWARDS() = default;

// A position outside the table gives null, so callers may pass one on and test the result.
AWARD* NATION_AWARDS::award(int position) const {
  return position >= 0 && position < award_count() ? awards_[static_cast<std::size_t>(position)].get() : nullptr;
}

NATION* NATION_AWARDS::nation_record() const { return nation_at(nation); }

AWARD* NATION_AWARDS::first_award() const {
  for (const auto& a : awards_)
    if (a && a->is_bound()) return a.get();
  return nullptr;
}

bool NATION_AWARDS::is_day(const DATE& today, int day_of_month, int month, int weekday) {
  const DATE d(day_of_month, month, today.get_year(), weekday);
  return d.get_day_of_year() == today.get_day_of_year() && d.get_year() == today.get_year();
}

// Looks at tomorrow, so the month is closed on its last day, while current_date still lies in it
// and the winners are recorded under the right month. With August being gathered, nothing happens
// until 31 August. Fresh ratings hold month 255, which matches no date, so the first day processed
// also takes this path.
void NATION_AWARDS::process_day(const DATE& date) {
  if (!month_) return;
  const DATE tomorrow = date.add_days(1);
  if (tomorrow.get_month() == month_->month() && tomorrow.get_year() == month_->year()) return;
  // Has to come before start_month, which empties the ratings the awards are chosen from.
  on_new_month();
  month_->start_month(tomorrow.get_month(), tomorrow.get_year());
}

void NATION_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  if (month_) month_->add_match(fixture, match);
}

void NATION_AWARDS::process_domestic_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  // The qualified name keeps the call on this class's process_match, whatever a derived class does
  // with its own.
  if (fixture && is_domestic_division(fixture->comp_id)) NATION_AWARDS::process_match(fixture, match);
}

// Without a version of its own, a group decides nothing at the end of a month; its ratings are
// still emptied.
void NATION_AWARDS::on_new_month() {}
void NATION_AWARDS::refresh_team_award(AWARD*) {}
// -1 is no limit, as AGE_RULE reads it.
int NATION_AWARDS::age_limit(int) const { return -1; }

void NATION_AWARDS::manager_of_the_month(int position) {
  // The step is reported before any check, so a listener also hears of steps that end without a
  // winner.
  if (plan_hook) {
    AWARD_PLAN_STEP step = plan_step("manager_of_month", current_date, slot, award(position));
    step.comp = award(position) ? award(position)->comp : -1;
    plan_hook(step);
  }
  MONTH_AWARD* award = bound<MONTH_AWARD>(position);
  const COMP* league = award ? comp_object(award->comp) : nullptr;
  // A division that does not run this season has no table to judge its managers by.
  if (!league || league->comp_kind != COMP_KIND_LEAGUE || !staff_records) return;
  const STAFF* manager = staff_records->best_manager_of_comp(award->comp);
  // The staff records count the points of the month that is ending today.
  if (manager) award->set_winner(manager, club_of(manager), current_date.get_month(), current_date.get_year());
}

void NATION_AWARDS::player_of_the_month(int position, int age_limit) {
  if (plan_hook) {
    AWARD_PLAN_STEP step = plan_step("player_of_month", current_date, slot, award(position));
    step.comp = award(position) ? award(position)->comp : -1;
    step.age_limit = age_limit;
    plan_hook(step);
  }
  MONTH_AWARD* award = bound<MONTH_AWARD>(position);
  // A group without monthly ratings leaves the award untouched.
  if (award && month_) award->decide_month(*month_, age_limit);
}

bool NATION_AWARDS::runs_as_league(int32_t comp) {
  const COMP* object = comp_object(comp);
  // Both the kind and the class must say league. A competition without an object counts as not
  // running.
  return object && object->comp_kind == COMP_KIND_LEAGUE && dynamic_cast<const LEAGUE*>(object);
}

// Rebuilds the shown award only when it is the one at a listed position, and stops at the first
// match. The test of shown matters because award(p) may be null too, and two nulls would compare
// equal.
void NATION_AWARDS::refresh_teams_of_week(AWARD* shown, std::initializer_list<int> positions) {
  for (const int p : positions)
    if (shown && shown == award(p)) return team_from_matches(shown->comp, bound<TEAM_AWARD>(p));
}

void NATION_AWARDS::new_season_rollover(const DATE& today, std::initializer_list<int> positions) {
  const NATION* n = nation_record();
  const int8_t group = n ? get_key_nation_index(n) : -1;
  // The index alone is not enough: the key nation entry must also name this group's own nation.
  if (group < 0 || group >= KEY_NATION_GROUPS || key_nations[group].nation != nation) return;
  // The day counted in a leap year, compared as the season change compares it.
  const KEY_NATION& k = key_nations[group];
  if (today.get_day_of_year() != k.new_season_day) return;
  // A season that starts before the new-season day in the calendar (a Nordic summer league
  // rolled on in December) is played in the next year; its month slots follow it there.
  const int start_day = DATE(k.start_day, k.start_month, 2000, -1).get_day_of_year();
  // With a new-season day of 170 and a start day of 220 the season belongs to this year. With a
  // new-season day of 350 and a start day of 90 it belongs to the next, as it does when the two
  // days are equal.
  const int season_year = today.get_year() + (start_day > k.new_season_day ? 0 : 1);
  for (const int p : positions) {
    if (plan_hook) plan_hook(plan_step("new_season", today, slot, award(p)));
    // Only month awards have slots to move; the cast passes over the other types.
    if (MONTH_AWARD* m = dynamic_cast<MONTH_AWARD*>(award(p))) m->new_season(season_year);
  }
}

// The position must hold an award, since the pointer is used without a test. load_from_disk stays
// below award_count().
bool NATION_AWARDS::load_award(int position, AWARD_READER& in) { return award(position)->load_from_disk(in); }

// ---- the saved form ----

void NATION_AWARDS::save_to_disk(std::vector<uint8_t>& out) const {
  // Position order is the only key: no count or type is written here, so the same rows must have
  // been built before a load. The int32_t flag follows, then the ratings if there are any.
  for (const auto& a : awards_) a->save_to_disk(out);
  put_value(out, int32_t{month_ ? 1 : 0});
  if (month_) month_->save_to_disk(out);
}

// Asked only while loading. False leaves the award at that position as it was built and reads
// nothing for it; save_to_disk does not ask.
bool NATION_AWARDS::award_saved(int) const { return true; }
bool NATION_AWARDS::month_flag_saved() const { return true; }

// Reads in the order save_to_disk writes. When it returns false, awards read before the failure
// keep their loaded values, while month_ is replaced only by ratings that were read whole.
bool NATION_AWARDS::load_from_disk(AWARD_READER& in) {
  for (int i = 0; i < award_count(); ++i)
    if (award_saved(i) && !load_award(i, in)) return false;
  if (!month_flag_saved()) return true;
  int32_t flag = 0;
  // The group keeps monthly ratings by its class: a member that says otherwise is not ours.
  if (!in.value(flag) || flag != (keeps_month_ratings_ ? 1 : 0))
    return in.fail(kGroupSource, 2008, "NATION_AWARDS::load_from_disk() : cannot read month ratings flag");
  if (!flag) return true;
  auto ratings = std::make_unique<MONTH_RATINGS>();
  if (!ratings->load_from_disk(in)) return false;
  month_ = std::move(ratings);
  return true;
}

// ---- results ----

template <class Place>
void NATION_AWARDS::set_three(const DATE& date, YEAR_AWARD* award, Place place) {
  // Places start as null people, null clubs and value 0, so a place callback sets only what it
  // knows; several leave the value alone. All three are filled before the award is touched, and
  // the award must not be null.
  const STAFF* people[3] = {};
  const CLUB* clubs[3] = {};
  int32_t values[3] = {};
  for (int i = 0; i < 3; ++i) place(i, people[i], clubs[i], values[i]);
  award->set_result(make_year_result(date.get_year(), people, clubs, values), 1);
}

// With a shortlist, the ranking must fill its whole capacity, and the outcome is an open vote that
// choose_from_votes settles later. Without one, the first three become the result at once.
void NATION_AWARDS::choose_from_year_ratings(const DATE& date, YEAR_AWARD* award, YEAR_RATINGS* ratings,
                                             int32_t nationality, int32_t club_nation, int32_t excluded,
                                             int32_t home_nation, int32_t division, int type, int age_limit) {
  if (plan_hook) {
    AWARD_PLAN_STEP step = plan_step("ratings", date, slot, award);
    step.list = list_of(ratings);
    step.nationality = nationality, step.club_nation = club_nation, step.excluded_nationality = excluded;
    step.home_nation = home_nation, step.division = division, step.statistic = type, step.age_limit = age_limit;
    plan_hook(step);
  }
  if (!award || !award->is_bound()) return;
  if (!ratings) return report_failure(kGroupSource, 178);
  AWARD_SHORTLIST* shortlist = award->get_shortlist();
  const int n = shortlist ? shortlist->capacity() : 3;
  std::vector<const YEAR_RATING_ENTRY*> ranked;
  // Returning here, before the shortlist is cleared, leaves earlier nominees and results as they
  // were.
  if (ratings->rank(ranked, n, nationality, club_nation, excluded, home_nation, division, type, age_limit) < n) return;
  if (!shortlist) {
    return set_three(date, award, [&](int i, const STAFF*& person, const CLUB*& club, int32_t&) {
      person = staff_at(ranked[static_cast<std::size_t>(i)]->person);
      club = club_of(person);
    });
  }
  shortlist->clear();
  for (const YEAR_RATING_ENTRY* e : ranked) {
    // An entry without games is divided by 1 rather than by 0. For a type other than 0 to 2, 20
    // goals and a second_count of 10 over 30 games give (40 + 10) / 30, about 1.67.
    const double g = e->games > 0 ? e->games : 1;
    const double rating = type == 0   ? e->total_a / g
                          : type == 1 ? e->total_b / g
                          : type == 2 ? e->total_c / g
                                      : (e->goals * 2.0 + e->second_count) / g;
    const STAFF* person = staff_at(e->person);
    shortlist->add_candidate(person, club_of(person), static_cast<float>(rating));
  }
  shortlist->open_voting(date, slot, award->position);
}

// excluded works both ways: it goes into the ranking, and the placed people are then added to it.
// Handing the same vector to the next call carries the earlier winners along. It may be null.
void NATION_AWARDS::choose_from_year_ratings_by_region(const DATE& date, YEAR_AWARD* award, YEAR_RATINGS* ratings,
                                                       int32_t continent, int mask, int type,
                                                       std::vector<int32_t>* excluded) {
  if (plan_hook) {
    AWARD_PLAN_STEP step = plan_step("ratings_by_region", date, slot, award);
    step.list = list_of(ratings);
    step.continent = continent, step.mask = mask, step.statistic = type;
    plan_hook(step);
  }
  if (!award || !award->is_bound()) return;
  if (!ratings) return report_failure(kGroupSource, 346);
  std::vector<const YEAR_RATING_ENTRY*> ranked;
  if (ratings->rank_by_region(ranked, 3, continent, mask, type, excluded) < 3) return;
  set_three(date, award, [&](int i, const STAFF*& person, const CLUB*& club, int32_t&) {
    person = staff_at(ranked[static_cast<std::size_t>(i)]->person);
    club = club_of(person);
    // The plus sign makes a plain value of the id, so push_back does not take a reference to the
    // record's field.
    if (excluded && person) excluded->push_back(+person->id);
  });
}

void NATION_AWARDS::choose_manager_of_year(int32_t comp, const DATE& date, YEAR_AWARD* award) {
  if (plan_hook) {
    AWARD_PLAN_STEP step = plan_step("manager_of_year", date, slot, award);
    step.comp = comp;
    plan_hook(step);
  }
  if (!award || !award->is_bound()) return;
  COMP* object = comp_object(comp);
  if (!object) return report_failure(kGroupSource, 468);
  auto* league = object->comp_kind == COMP_KIND_LEAGUE ? dynamic_cast<LEAGUE*>(object) : nullptr;
  if (!league) return report_failure(kGroupSource, 475);
  if (!staff_records) return;
  // Clubs are gathered in table order, leaving out rows without a known club.
  std::vector<CLUB*> clubs;
  for (int i = 0; i < league->team_count; ++i)
    if (const TABLE_ROW* row = league->get_table_row(i))
      if (CLUB* c = club_at(row->club)) clubs.push_back(c);
  // top_managers works on the vector itself: the first three clubs in it afterwards are taken as
  // the three places, and each club's manager is looked up from there.
  if (staff_records->top_managers(clubs.data(), static_cast<int>(clubs.size())) < 3) return;
  set_three(date, award, [&](int i, const STAFF*& person, const CLUB*& club, int32_t&) {
    club = clubs[static_cast<std::size_t>(i)];
    person = manager_of(club);
  });
}

void NATION_AWARDS::choose_from_votes(const DATE& date, YEAR_AWARD* award) {
  if (plan_hook) plan_hook(plan_step("votes", date, slot, award));
  if (!award || !award->is_bound()) return;
  AWARD_SHORTLIST* shortlist = award->get_shortlist();
  if (!shortlist) return report_failure(kGroupSource, 588);
  std::vector<int32_t> chosen;
  const int n = shortlist->count_votes(chosen, 3);
  // Each placed nominee with the club he was nominated at.
  const STAFF* people[3] = {};
  // Copied out now because the candidates, and with them the clubs they were nominated at, go when
  // the shortlist is cleared.
  const CLUB* clubs[3] = {};
  for (int i = 0; i < n && i < 3; ++i) {
    people[i] = staff_at(chosen[static_cast<std::size_t>(i)]);
    for (const SHORTLIST_CANDIDATE& c : shortlist->candidates())
      if (c.person == chosen[static_cast<std::size_t>(i)]) clubs[i] = club_at(c.club);
  }
  // The shortlist is emptied even when fewer than three were placed; that vote then ends without a
  // result.
  shortlist->clear();
  if (n < 3) return;
  set_three(date, award, [&](int i, const STAFF*& person, const CLUB*& club, int32_t&) {
    person = people[i];
    club = clubs[i];
  });
}

// Takes three players in falling passes over one ranking. A player found in an earlier, stricter
// pass is placed ahead of one found later, even if the later one ranks higher in the statistic.
// chosen points into ranked, which must therefore stay unchanged until set_three is done.
void NATION_AWARDS::choose_from_stats(const COMP* comp, const DATE& date, YEAR_AWARD* award, int age_limit, int mask,
                                      int statistic, float start, int figure, bool national_teams) {
  if (!comp->stats) return;
  const std::vector<COMP_STATS_PLAYER> ranked = comp->stats->sorted_players(statistic, 100, -1);
  if (ranked.empty()) return;
  std::vector<const COMP_STATS_PLAYER*> chosen;
  // Shared by all the passes, so older players are counted afresh in each one. Players already
  // chosen are skipped before they reach it.
  AGE_RULE age(age_limit);
  fraction_passes(start, [&](float x) {
    // For a figure of 38 the first pass asks for 25 starts (25.08 cut down) and the second for 21.
    const int threshold = static_cast<int>(x * figure);
    for (const COMP_STATS_PLAYER& p : ranked) {
      const STAFF* person = staff_at(p.person);
      const PLAYER* data = playing_record_of(person);
      // A mask of 0 takes any position. People without a playing record are passed over.
      if (!data || (mask != 0 && (get_player_position_code(data) & mask) == 0)) continue;
      if (std::find(chosen.begin(), chosen.end(), &p) != chosen.end() || starts_of(p) < threshold) continue;
      if (!age.accepts(person->age)) continue;
      chosen.push_back(&p);
      if (chosen.size() == 3) return true;
    }
    return false;
  });
  if (chosen.size() < 3) return;
  set_three(date, award, [&](int i, const STAFF*& person, const CLUB*& club, int32_t& value) {
    const COMP_STATS_PLAYER& p = *chosen[static_cast<std::size_t>(i)];
    person = staff_at(p.person);
    // In national team competitions the place is credited to the team of the player's nationality,
    // not to the club in the statistics.
    club = national_teams ? nation_national_team(nationality_of(person)) : club_at(p.club);
    value = statistic == 2 ? p.goals : 0;
  });
}

void NATION_AWARDS::choose_from_comp_stats(int32_t comp, const DATE& date, YEAR_AWARD* award, int age_limit, int mask,
                                           int statistic) {
  if (plan_hook) {
    AWARD_PLAN_STEP step = plan_step("comp_stats", date, slot, award);
    step.comp = comp, step.statistic = statistic, step.age_limit = age_limit, step.mask = mask;
    plan_hook(step);
  }
  if (!award || !award->is_bound()) return;
  const COMP* object = comp_object(comp);
  if (!object || object->comp_kind == COMP_KIND_CUP) return report_failure(kGroupSource, 736);
  // Goals, penalties and assists are few: their passes start low.
  const float start = statistic == 2 || statistic == 4 || statistic == 5 ? 0.1f : 0.66f;
  // The matches are worked out from the teams and rounds, even if the league sets its own figure.
  // At 38 matches a low start asks for 3 starts (3.8 cut down), then for none.
  choose_from_stats(object, date, award, age_limit, mask, statistic, start, games_per_club(object, false), false);
}

void NATION_AWARDS::choose_from_international_comp_stats(int32_t comp, const DATE& date, YEAR_AWARD* award,
                                                         int age_limit, int mask, int statistic) {
  if (plan_hook) {
    AWARD_PLAN_STEP step = plan_step("international_comp_stats", date, slot, award);
    step.comp = comp, step.statistic = statistic, step.age_limit = age_limit, step.mask = mask;
    plan_hook(step);
  }
  if (!award || !award->is_bound()) return;
  const COMP* object = comp_object(comp);
  if (!object) return;
  // With a figure of 3, the first four passes ask for one start (1.98 down to 1.08, cut down) and
  // the rest for none. A missing competition is passed over without a failure report.
  choose_from_stats(object, date, award, age_limit, mask, statistic, 0.66f, 3, is_national_team_comp(object->record()));
}

// Goes through the whole staff table, so it does not depend on a single competition's statistics.
// A filter of -1 is off. nation_filter is the wider one: a player passes by his own nationality or
// by his club's nation.
void NATION_AWARDS::choose_from_player_stats(const DATE& date, YEAR_AWARD* award, int32_t club_nation,
                                             int32_t nationality, int32_t excluded, int32_t nation_filter,
                                             int age_limit, int mask, int statistic) {
  if (plan_hook) {
    AWARD_PLAN_STEP step = plan_step("player_stats", date, slot, award);
    step.club_nation = club_nation, step.nationality = nationality, step.excluded_nationality = excluded;
    step.nation = nation_filter, step.age_limit = age_limit, step.mask = mask, step.statistic = statistic;
    plan_hook(step);
  }
  if (!award || !award->is_bound() || !player_stats) return;
  struct Candidate {
    const STAFF* person;
    double value;
    int appearances;
  };
  // Statistic 2 counts league matches only; the appearances below are read from the same scope, so
  // the two belong together.
  const int scope = statistic == 2 ? STAT_LEAGUE : STAT_SENIOR_CLUB;
  std::vector<Candidate> candidates;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF* s = &db_staff[i];
    const PLAYER* p = playing_record_of(s);
    if (!p) continue;
    const CLUB* club = club_of(s);
    if (club_nation != -1 && (!club || club->nation != club_nation)) continue;
    if (nationality != -1 && s->nationality != nationality) continue;
    if (excluded != -1 && s->nationality == excluded) continue;
    if (nation_filter != -1 && s->nationality != nation_filter && (!club || club->nation != nation_filter)) continue;
    double value = player_stats->get_stat(p, scope, statistic, 6.5f);
    const int appearances = static_cast<int>(player_stats->get_stat(p, scope, 1, 6.5f));
    if (statistic == 2 && value <= 0) continue;
    if (statistic == 3) value = appearances > 0 ? value / appearances : 0;
    if (statistic != 2) {
      const COMP_RECORD* division = division_of(club);
      // A club reputation of 8000 and a division reputation of 4 give (16 + 16) / 5 = 6, and the
      // value is multiplied by 3. w is an int, so halves are dropped. Statistic 2 stays
      // unweighted, and its value is later stored as the count.
      const int w = division ? (club->reputation / 500 + division->reputation * 4) / 5 : 1;
      value *= w / 2;
    }
    candidates.push_back({s, value, appearances});
  }
  std::stable_sort(candidates.begin(), candidates.end(), [statistic](const Candidate& a, const Candidate& b) {
    // Statistic 3 is a figure per appearance for which less is better, so it alone sorts upwards.
    return statistic == 3 ? a.value < b.value : a.value > b.value;
  });
  std::vector<const Candidate*> chosen;
  AGE_RULE age(age_limit);
  fraction_passes(statistic == 2 || statistic == 5 ? 0.01f : 0.66f, [&](float x) {
    // The usual start asks for 16 appearances (16.5 cut down) and the last pass for 1. The 0.01
    // start makes a single pass with threshold 0.
    const int threshold = static_cast<int>(x * 25);
    for (const Candidate& c : candidates) {
      if (std::find(chosen.begin(), chosen.end(), &c) != chosen.end() || c.appearances < threshold) continue;
      const int code = get_player_position_code(player_data_of(c.person));
      // A defender's award leaves the sweepers out.
      if (mask != 0 && ((code & mask) == 0 || (mask == 4 && (code & 2)))) continue;
      if (!age.accepts(c.person->age)) continue;
      chosen.push_back(&c);
      if (chosen.size() == 3) return true;
    }
    return false;
  });
  if (chosen.size() < 3) return;
  set_three(date, award, [&](int i, const STAFF*& person, const CLUB*& club, int32_t& value) {
    person = chosen[static_cast<std::size_t>(i)]->person;
    club = club_of(person);
    value = statistic == 2 ? static_cast<int32_t>(chosen[static_cast<std::size_t>(i)]->value) : 0;
  });
}

// ---- teams ----

void NATION_AWARDS::team_from_stats(const COMP* comp, TEAM_AWARD* award, int figure, bool national_teams) {
  const std::vector<COMP_STATS_PLAYER> ranked =
      comp->stats ? comp->stats->sorted_players(17, -1, -1) : std::vector<COMP_STATS_PLAYER>{};
  award->substitutes = static_cast<uint8_t>(substitutes_of(award->comp));
  // The old team goes before the passes begin, so a season in which nobody qualifies leaves the
  // award empty.
  award->clear_team();
  fraction_passes(0.66f, [&](float x) {
    const int threshold = static_cast<int>(figure * x);
    for (const COMP_STATS_PLAYER& p : ranked) {
      // Strictly more starts than the threshold are needed, so someone who only came on as a
      // substitute never gets in. With a figure of 3 the last pass has threshold 0 and asks for
      // one start.
      if (starts_of(p) <= threshold) continue;
      const STAFF* person = staff_at(p.person);
      const CLUB* club = national_teams ? national_team_of(person) : club_at(p.club);
      const float rating = p.appearances > 0 ? static_cast<float>(p.rating_sum) / p.appearances : 0.0f;
      // True ends all the passes. No list of players already offered is kept here, so offer_player
      // meets the same player again in each later pass.
      if (award->offer_player(person, club, rating, 0)) return true;
    }
    return false;
  });
  // Complete or not, the team of the season is kept as the passes left it; a season
  // without a player who qualifies (a league not yet played) has no team.
  if (award->team().filled == 0) return;
  award->set_season(current_date.get_year());
  award->complete_team();
}

void NATION_AWARDS::team_from_comp_stats(int32_t comp, TEAM_AWARD* award) {
  if (plan_hook) {
    AWARD_PLAN_STEP step = plan_step("team_of_season", current_date, slot, award);
    step.comp = comp;
    plan_hook(step);
  }
  if (!award || !award->is_bound()) return;
  const COMP* object = comp_object(comp);
  if (!object || object->comp_kind == COMP_KIND_CUP) return report_failure(kGroupSource, 1573);
  // Unlike the yearly choice, the team counts a league's own match figure when it has one.
  team_from_stats(object, award, games_per_club(object, true), false);
}

void NATION_AWARDS::team_from_international_comp_stats(int32_t comp, TEAM_AWARD* award) {
  if (plan_hook) {
    AWARD_PLAN_STEP step = plan_step("international_team", current_date, slot, award);
    step.comp = comp;
    plan_hook(step);
  }
  if (!award || !award->is_bound()) return;
  const COMP* object = comp_object(comp);
  if (!object) return;
  team_from_stats(object, award, 3, is_national_team_comp(object->record()));
}

// Walks back a week at a time from today's week, reading the fixtures from three days before the
// cursor up to it, until a window was read whole and more than 20 players are gathered. A window
// with fewer than two fixtures is skipped. One with an unreadable match discards everything
// gathered so far, including earlier windows.
void NATION_AWARDS::team_from_matches(int32_t comp, TEAM_AWARD* award) {
  if (plan_hook) {
    AWARD_PLAN_STEP step = plan_step("team_of_week", current_date, slot, award);
    step.comp = comp;
    plan_hook(step);
  }
  if (!award || !award->is_bound() || !fixture_manager) return;
  struct Candidate {
    const STAFF* person;
    const CLUB* club;
    int rating;
    uint16_t code;
  };
  const DATE today = current_date;
  DATE start = today.subtract_days(100);
  // Goes back at most 100 days, and never past the award's own update date when that is later.
  if (award->update_date.is_after(start)) start = award->update_date;
  DATE cursor = today;
  cursor.move_to_weekday(0);
  std::vector<Candidate> candidates;
  DATE first, second;
  bool dated = false;
  while (start.is_before(cursor)) {
    LLIST fixtures;
    fixtures.init();
    const DATE from = cursor.subtract_days(3);
    const int found = fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(),
                                                            cursor.get_day_of_year(), cursor.get_year(), -1, &fixtures,
                                                            comp, -2, -1);
    bool window_read = found >= 2;
    for (LLIST_NODE* node = window_read ? fixtures.first : nullptr; node; node = node->next) {
      const auto* f = static_cast<const FIXTURE*>(node->data);
      MATCH_RECORD record;
      // The order of the tests matters: the number must lie within the store before its slot is
      // looked at, and the slot must still belong to this fixture before its record is read.
      const bool stored = f->match_number >= 0 && match_stats_store && f->match_number < match_stats_store->slot_count &&
                          match_stats_store->is_match_of(f->match_number, f->home_id, f->away_id, f->day, f->year) &&
                          match_stats_store->read_record(f->match_number, &record);
      if (!stored) {
        // An unplayed or lost match: what this call gathered goes, and the walk steps back.
        candidates.clear();
        dated = false;
        window_read = false;
        break;
      }
      // first and second are the dates of the first and last fixture in the order they were read.
      if (!dated) first = f->date();
      second = f->date();
      dated = true;
      for (int side = 0; side < 2; ++side) {
        const CLUB* club = club_at(side == 0 ? f->home_id : f->away_id);
        const TEAM_SHEET& sheet = record.sheets[side];
        for (int place = 0; place < SHEET_ENTRIES; ++place) {
          const TEAM_SHEET_ENTRY& e = sheet.entries[place];
          if (!sheet_entry_took_part(e, place)) continue;
          const STAFF* person = staff_at(e.person);
          // A starter counts in the position he was given on the sheet, a substitute in his own.
          const uint16_t code = place < SHEET_STARTERS ? static_cast<uint16_t>(sheet.positions_first[place])
                                                       : get_player_position_code(player_data_of(person));
          candidates.push_back({person, club, e.rating, code});
        }
      }
    }
    // The break on an unreadable match leaves only the node loop, so the list is emptied on that
    // path too. Candidates keep copies of the rating and position, not pointers into the list or
    // the record.
    fixtures.clear();
    if (window_read && candidates.size() > 20) break;
    cursor = cursor.subtract_days(7);
  }
  // Nothing gathered leaves the previous team standing, because clear_team comes only after this.
  if (candidates.empty()) return;
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.rating > b.rating; });
  award->clear_team();
  award->substitutes = static_cast<uint8_t>(substitutes_of(award->comp));
  // Offered from the highest rating down, with ties in the order they were gathered.
  for (const Candidate& c : candidates) award->offer_player(c.person, c.club, static_cast<float>(c.rating), c.code);
  award->set_dates(first, second, cursor);
}

void NATION_AWARDS::build_awards(const AWARD_ROW* rows, int count) {
  const int year = current_date.get_year();
  // Destroys the old awards, so pointers taken from award() before this call must not be used
  // after it.
  awards_.clear();
  for (int i = 0; i < count; ++i) {
    const AWARD_ROW& r = rows[i];
    // The row points at its ids and they are read now, so they must be filled in before the awards
    // are built. A null pointer gives -1 here and AWARD_NO_COMP for the competition.
    const int32_t record = r.record ? *r.record : -1;
    const int32_t comp = r.comp ? *r.comp : AWARD_NO_COMP;
    // Row years are offsets from the current year: 0 and 1 in 2001 cover a season from 2001 to
    // 2002. A type other than M or T becomes a year award.
    if (r.type == 'M')
      awards_.push_back(std::make_unique<MONTH_AWARD>(slot, i, record, r.home, r.world, comp, r.first_month,
                                                      year + r.first_year, r.last_month, year + r.last_year, r.player));
    else if (r.type == 'T')
      awards_.push_back(
          std::make_unique<TEAM_AWARD>(slot, i, record, r.home, r.world, comp, r.span, r.formation, r.player));
    else
      awards_.push_back(std::make_unique<YEAR_AWARD>(slot, i, record, r.home, r.world, comp, r.span, r.definition,
                                                     r.show, r.player));
  }
}
