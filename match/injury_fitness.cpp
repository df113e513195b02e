// Fitness, freshness and match load: brought up to date lazily over the days since a
// person's last update, moved directly by matches; knocks of a match turn into injuries.
#include <algorithm>
#include <cmath>

#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {



// Cuts toward zero, so gains and losses lose their fraction in the same direction.
int trunc_of(double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

// The club's season answer for today, kept for one club and one day.
bool INJURY_MANAGER::season_answer(const CLUB* club, bool* in_season, DATE* start, DATE* end) {
  // With no club the output arguments are left untouched, so a caller must test the result or set
  // them beforehand.
  if (!club) return false;
  if (season_club_ != club->id || !season_day_.same_day_as(current_date)) {
    DATE s, e;
    get_club_season_dates(club, &s, &e);
    // The answer may be the coming season's dates; out of season the last one ended a year
    // before that one's end.
    season_in_ = !current_date.is_before(s) && !current_date.is_after(e);
    // For example, with a season from day 220 to day 140 of the next year, day 180 lies outside
    // it. The end moves back one year to 40 days ago while the start stays 40 days ahead, which is
    // what update_person measures between.
    if (!season_in_ && e.is_after(current_date)) e.set(e.get_day_of_year(), e.get_year() - 1);
    season_start_ = s;
    season_end_ = e;
    season_club_ = club->id;
    season_day_ = current_date;
  }
  *in_season = season_in_;
  *start = season_start_;
  *end = season_end_;
  return true;
}

// Splits the days since the last update into injured, light, fit and holiday days, then turns each
// kind into fitness and freshness. A second call on the same day does nothing, so the getters can
// call it freely.
void INJURY_MANAGER::update_person(const STAFF* person) {
  PERSON_INJURY_STATE* s = state_of(person);
  const PLAYER* p = player_data_of(person);
  if (!s || !p || s->last_update.same_day_as(current_date)) return;
  // A link to a slot that is free or out of range is cleared, so the person counts as uninjured
  // from here on.
  if (s->current_injury != -1 && !injury_of(*s)) s->current_injury = -1;
  const int c = std::max(0, injury_days_from(s->last_update, current_date));
  int injured = 0, light = 0, fit = 0, holiday = 0;
  if (const CURRENT_INJURY* injury = injury_of(*s)) {
    const int g = injury_days_from(injury->date, current_date);
    const int L = injury->light_day, T = injury->total_days;
    if (g < L) {
      injured = c;
    } else if (g < T) {
      // The g days since the injury are set against the c days to account for. With L = 12, T =
      // 20, g = 15 and c = 5, three days fall after day 12 and are light, and the other two are
      // injured.
      if (c > g - L) {
        light = g - L;
        injured = c - (g - L);
      } else {
        light = c;
      }
    } else {
      // With L = 12, T = 20, g = 22 and c = 15, the split is 5 injured, 8 light and 2 fit days.
      if (c > g - L) {
        injured = c - (g - L);
        light = T - L;
        fit = g - T;
      } else {
        fit = c;
      }
      // The slot is freed here, so all that is needed from the injury has been read above.
      end_injury(person, 1);
    }
  } else {
    fit = c;
    const CLUB* club = club_at(person->club);
    bool in_season = true;
    DATE start, end;
    if (club && season_answer(club, &in_season, &start, &end) && !in_season && !away_with_national_side(person)) {
      // e1 is the days since the last season ended and e2 the days until the next one starts.
      // Nearer the end, the days since it count as holiday, and each may raise restlessness until
      // it reaches 50.
      const int e1 = injury_days_from(end, current_date);
      const int e2 = injury_days_from(current_date, start);
      fit = 0;
      if (e1 < e2) {
        holiday = std::min(e1, c);
        light = c - holiday;
        STAFF_RUNTIME* runtime = staff_runtime_of(person->id);
        for (int i = 0; runtime && i < holiday && runtime->restlessness < 50; ++i)
          if (get_random(person->professionalism / 3 + 2) == 0) ++runtime->restlessness;
      } else {
        // Nearer the start, light training begins at the midpoint of the break. With e1 = 50 and
        // e2 = 30 the midpoint is day 40, so at most 10 days are light; the earlier ones count as
        // injured days, which lower fitness.
        light = std::min(c, std::max(0, e1 - (e1 + e2) / 2));
        injured = c - light;
      }
      if (e2 < 15) {
        fit = 15 - e2;
        // Below 80 per cent combined fitness, about half of the light days are treated as full
        // training.
        light = std::max(0, light - fit);
      } else if (s->fitness * s->freshness / 10000 < 8000) {
        fit = (light + get_random(2)) / 2;
        light -= fit;
      }
    }
  }
  const int nf = p->natural_fitness;
  // Training load above natural fitness slows recovery. With nf = 15 and a load of 25, v is 1000 -
  // 120 = 880 a day, floor is (18 + 15) * 100 = 3300 and cap is 12 + 84 = 96.
  const int over = std::clamp(s->training_load - nf, 0, 100);
  const int v = 1000 - 12 * over;
  const int floor = (25 * nf / 20 + 15) * 100;
  const int cap = 16 * nf / 20 + 84;
  const int F = s->fitness;
  int o = F - 66 * injured;
  if (o < floor) o = 4000;
  // Light training gives half the daily gain and stops at 100 * cap, but does not pull down a
  // value that is already higher.
  const int pv = std::min(o + (v / 2) * light, std::max(100 * cap, o));
  int q = pv + v * fit;
  // Gains shrink near the top. From F = 8000 a raw q of 9500 becomes 7000 + 2312 = 9312, and the
  // part above 9000 is cut again to 9068. From F = 9200 a raw 10200 becomes 9400.
  if (F > 9850) {
    q = F + trunc_of((q - F) * 0.1);
  } else if (F > 9000) {
    q = F + trunc_of((q - F) * 0.2);
    if (q > 9850) q = 9850 + trunc_of((q - 9850) * 0.5);
  } else if (q > 7000) {
    q = 7000 + trunc_of((q - 7000) * 0.925);
    if (q > 9000) q = 9000 + trunc_of((q - 9000) * 0.22);
    if (q > 9850) q = 9850 + trunc_of((q - 9850) * 0.5);
  }
  q = std::min(q, 10000);
  int fitness = q - 55 * holiday;
  if (fitness < floor) fitness = 5000;
  s->fitness = injury_clamp16(fitness);
  // High condition slows the return of freshness: at 1500 k is 0.8, so a fit day gives 400 and a
  // light day 200. Injured and holiday days give none.
  double k = 1.0;
  if (s->condition > 1000) k = 1.4 - 0.0004 * s->condition;
  if (k > 0.95 && light > 0) k = 0.95;
  s->freshness = injury_clamp16(std::min(10000, s->freshness + trunc_of(k * 250 * light) + trunc_of(k * 500 * fit)));
  s->last_update = current_date;
}

// Keeps one knock per person. A repeat in the same body group adds up, so 40 and 70 give 100; in
// another group the worse one replaces the old. body_group and severity are passed back as stored
// for a merged knock. The pointer lasts only until knocks_ next changes.
MATCH_KNOCK* INJURY_MANAGER::add_match_knock(const STAFF* person, uint8_t* body_group, uint8_t* severity) {
  if (!person || !body_group || !severity) return nullptr;
  knocks_present_ = true;
  for (MATCH_KNOCK& k : knocks_) {
    if (k.person != person->id) continue;
    if (k.body_group == *body_group) {
      k.severity = static_cast<uint8_t>(std::min(100, k.severity + *severity));
    } else if (*severity > k.severity) {
      k.body_group = *body_group;
      k.severity = *severity;
    }
    *body_group = k.body_group;
    *severity = k.severity;
    return &k;
  }
  // New entries are held to the ranges that load_member insists on, or the saved member would be
  // refused.
  knocks_.push_back({person->id, static_cast<uint8_t>(std::min<int>(*body_group, INJURY_BODY_GROUPS - 1)),
                     static_cast<uint8_t>(std::min<int>(*severity, 100))});
  return &knocks_.back();
}

MATCH_KNOCK* INJURY_MANAGER::find_match_knock(const STAFF* person) {
  if (!person) return nullptr;
  for (MATCH_KNOCK& k : knocks_)
    if (k.person == person->id) return &k;
  return nullptr;
}

// value replaces freshness outright, while load moves condition by bands. Far below zero it rises
// faster: at -2000 the factor is 7 - 2.5 = 4.5. Above limit it gains a random part of the load,
// and from 1250 nothing more.
void INJURY_MANAGER::update_condition(const STAFF* person, int16_t value, int16_t load) {
  PERSON_INJURY_STATE* s = state_of(person);
  if (!s) return;
  s->freshness = value;
  int c = s->condition;
  const PLAYER* p = player_data_of(person);
  const int limit = 1200 - (p ? p->work_rate + p->stamina : 0) - person->professionalism;
  if (c < -1000)
    c += trunc_of((-0.0035 * c - 2.5) * load);
  else if (c < limit)
    c += load;
  else if (c < 1250)
    c += get_random(load) + 1;
  s->condition = injury_clamp16(c);
}

// The daily fall of condition. Someone under 19 returns from a negative value straight to 0. Below
// -500 the loss is random; above it the loss is 13, or a smaller draw when the age is below
// get_random(25).
void INJURY_MANAGER::daily_condition(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(people_.size())) return;
  const STAFF* person = staff_at(index);
  PERSON_INJURY_STATE& s = people_[static_cast<std::size_t>(index)];
  int c = s.condition;
  if (c < -1000) --c;
  const int age = person ? person->age : 30;
  if (age < 19 && c < 0) {
    c = 0;
  } else if (c < -500) {
    c -= get_random(13);
  } else {
    const int d = get_random(25);
    c -= age < d ? get_random(13) : 13;
  }
  const PLAYER* p = player_data_of(person);
  if (p && p->goalkeeper == 20) c = std::min(c, 1050);
  s.condition = injury_clamp16(c);
}

void INJURY_MANAGER::process_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record) return;
  const int16_t length = record->minute;
  for (int side = 0; side < 2; ++side) {
    const int8_t first_team = side == 0 ? fixture->home_first_team : fixture->away_first_team;
    for (int place = 0; place < SHEET_ENTRIES; ++place) {
      const TEAM_SHEET_ENTRY& e = record->sheets[side].entries[place];
      const int32_t index = e.person;
      STAFF* person = staff_at(index);
      PERSON_INJURY_STATE* s = state_of(person);
      if (!s) continue;
      const uint8_t off = e.minute_off, sent = e.minute_sent_off, on = e.minute_on;
      auto exit_minute = [&](int fallback) {
        // A sending-off counts before a substitution. Values of 128 and above, 255 among them,
        // turn negative as int8_t and mean that there is no such minute.
        if (sent != 255 && static_cast<int8_t>(sent) >= 0) return int{sent};
        if (off != 255 && static_cast<int8_t>(off) >= 0) return int{off};
        return fallback;
      };
      int mins = 0;
      if (place < SHEET_STARTERS)
        mins = record->quick ? 90 : exit_minute(length);
      else if (on != SHEET_NEVER_ON)
        mins = std::max(0, exit_minute(length) - on);
      const int16_t energy = e.condition_after;
      // With energy at 7000 after 90 minutes the load is 30 + 90 = 120. Outside the first team it
      // becomes 60; in the first team an older player gets 150 and a young one 240, with both age
      // limits shifted by a draw.
      int load = (10000 - energy) / 100 + mins;
      if (first_team == 0) {
        load /= 2;
      } else if (person->age > 33 + get_random(3)) {
        load = trunc_of(load * 1.25);
      } else if (person->age < 23 - get_random(5)) {
        load *= 2;
      }
      // Matches before the game's start date still set freshness but carry no load.
      if (current_date.is_before(game_start_date)) load = 0;
      update_condition(person, energy, injury_clamp16(load));
      if (!e.injured_off) continue;
      const PLAYER* p = player_data_of(person);
      int last_class = 0;
      for (std::size_t k = 0; k < knocks_.size(); ++k) {
        // The knock is copied and the list is walked by index, so no reference into knocks_ is
        // held across injure_player.
        const MATCH_KNOCK knock = knocks_[k];
        if (knock.person != index) continue;
        if (knock.body_group == 7 && p && p->goalkeeper < 15) continue;
        // Severity 51 to 65 is class 0, 66 to 95 class 1 and above 95 class 2. At 50 or less the
        // knock takes the class of the one before it, or 0 if it is the first.
        const int cls = knock.severity > 95 ? 2 : knock.severity > 65 ? 1 : knock.severity > 50 ? 0 : last_class;
        last_class = cls;
        const int type = pick_injury_type(knock.body_group, cls, person);
        if (type < 0) continue;
        // injure_player refuses someone who still has an injury, so the old one is closed first.
        // pick_injury_type returns that injury's type while it is open, which is why it runs
        // before this.
        end_injury(person, 0);
        injure_player(type, 0, person, fixture->comp_id == -2 ? nullptr : fixture, 1, -1, 0, 0);
      }
    }
  }
}

void INJURY_MANAGER::set_preseason_fitness() {
  // The last two records per nation in the club table are left out.
  const int32_t clubs = db_club_count - 2 * db_nation_count;
  for (int32_t i = 0; i < clubs; ++i) {
    const CLUB* club = club_at(i);
    if (!club) continue;
    bool in_season = true;
    DATE start, end;
    season_answer(club, &in_season, &start, &end);
    int f = 0;
    if (!in_season) {
      const int d = injury_days_from(current_date, start);
      // The figure rises to 40 at 40 days before the start, falls back to 0 at 80, and is 40
      // beyond that. With d = 30 and nf = 14 the deduction is 23, giving 7700; in season the least
      // deduction of 1 gives 9900.
      f = d > 80 ? 40 : d > 40 ? 80 - d : d;
    }
    for (int place = 0; place < CLUB_SQUAD_SIZE; ++place) {
      const STAFF* person = staff_at(club->squad[place]);
      PERSON_INJURY_STATE* s = state_of(person);
      const PLAYER* p = player_data_of(person);
      if (!s) continue;
      const int nf = p ? p->natural_fitness : 0;
      s->fitness = injury_clamp16(10000 - 100 * std::clamp(f - nf / 2, 1, 40));
    }
  }
}

// ---- accessors ----

int16_t INJURY_MANAGER::get_condition(int32_t person) const {
  return person >= 0 && person < static_cast<int32_t>(people_.size()) ? people_[static_cast<std::size_t>(person)].condition
                                                                       : int16_t{0};
}

int INJURY_MANAGER::get_injury_state(const STAFF* person) {
  PERSON_INJURY_STATE* s = state_of(person);
  if (!s || !injury_of(*s)) return INJURY_STATE_FIT;
  update_person(person);
  // update_person may have just ended the injury, so it is looked up again.
  const CURRENT_INJURY* injury = injury_of(*s);
  if (!injury) return INJURY_STATE_FIT;
  const int g = injury_days_from(injury->date, current_date);
  return g < injury->light_day ? INJURY_STATE_OUT : g < injury->total_days ? INJURY_STATE_LIGHT_TRAINING : INJURY_STATE_FIT;
}

int INJURY_MANAGER::get_freshness(const STAFF* person, int as_percent) {
  if (!person) return 0;
  PERSON_INJURY_STATE* s = state_of(person);
  if (!s) return as_percent ? 100 : FULL_FITNESS;
  update_person(person);
  return as_percent ? trunc_of(s->freshness * 0.01) : s->freshness;
}

void INJURY_MANAGER::set_fitness(const STAFF* person, int value) {
  if (PERSON_INJURY_STATE* s = state_of(person)) s->fitness = static_cast<int16_t>(std::clamp(value, 0, int{FULL_FITNESS}));
}

int INJURY_MANAGER::get_fitness(const STAFF* person, int as_percent) {
  if (!person) return 0;
  PERSON_INJURY_STATE* s = state_of(person);
  if (!s) return as_percent ? 100 : FULL_FITNESS;
  const int state = get_injury_state(person);
  update_person(person);
  // Freshness 9000 and fitness 8000 give 7200. Someone in light training is held to 9000, and
  // nobody falls below 100. The percentage is rounded here, while get_freshness cuts it.
  int f = s->freshness * s->fitness / 10000;
  if (state == INJURY_STATE_LIGHT_TRAINING && f >= 9000)
    f = 9000;
  else if (f <= 100)
    f = 100;
  return as_percent ? std::min(100, trunc_of(f * 0.01 + 0.5)) : f;
}

void INJURY_MANAGER::set_training_value(const STAFF* person, uint8_t load) {
  if (PERSON_INJURY_STATE* s = state_of(person)) s->training_load = load;
}

const CURRENT_INJURY* INJURY_MANAGER::get_current_injury(const STAFF* person) {
  PERSON_INJURY_STATE* s = state_of(person);
  if (!s) return nullptr;
  // Updating first means that an injury which has run its course is closed and comes back as null.
  // The pointer leads into injuries_ and is lost if that list grows.
  update_person(person);
  return injury_of(*s);
}

int INJURY_MANAGER::get_injury_seriousness(const STAFF* person) const {
  const PERSON_INJURY_STATE* s = state_of(person);
  if (!s || !player_data_of(person) || s->recurring_type == -1) return 0;
  // A recurring type whose count is still 0 reports 1, so 0 stays reserved for having none.
  return std::max<int>(s->recurring_count, 1);
}

int INJURY_MANAGER::get_recurring_type(const STAFF* person) const {
  const PERSON_INJURY_STATE* s = state_of(person);
  return s ? s->recurring_type : -1;
}

int INJURY_MANAGER::get_last_injury_if_recurring(const STAFF* person, int* type) const {
  const PERSON_INJURY_STATE* s = state_of(person);
  // The range test comes first because last_type may hold NO_LAST_TYPE, which must not index the
  // table.
  if (!s || s->last_type >= INJURY_TYPES || !injury_types[s->last_type].can_recur) return 0;
  if (type) *type = s->last_type;
  return 1;
}
