// Injuries: who gets hurt, for how long, how the lay-off is spent, and the injury.dat member.
#include "match/injury_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>

#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "contracts/awol.h"
#include "database/attributes.h"
#include "database/database.h"
#include "database/reputation.h"
#include "news/news.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/file_llist.h"
#include "platform/files.h"
#include "platform/member_in.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/training_manager.h"
#include "transfer/transfer_manager.h"

// Created and deleted through create_injury_manager and destroy_injury_manager at the end of the
// file.
INJURY_MANAGER* injury_manager = nullptr;

namespace {
constexpr const char* kSource = "injury";

// {group, weight, base days, physio factor, light %, can recur, class}
constexpr INJURY_TYPE T(int g, int w, int b, int p, int l, int r, int c) {
  return {static_cast<int8_t>(g), static_cast<uint8_t>(w), static_cast<int16_t>(b), static_cast<int16_t>(p),
          static_cast<uint8_t>(l), static_cast<uint8_t>(r), static_cast<int8_t>(c)};
}
}  // namespace

// A row's position is its type number. That number is stored in the saved member, bounds the
// groups in injury_group_ranges and is tested literally in training_injuries, so rows must not be
// moved. Row 12, for example, is in group 1 with weight 8: 20 base days, a physio factor of 40,
// light training from 60 per cent, can recur, class 2.
const INJURY_TYPE injury_types[INJURY_TYPES] = {
    T(0, 6, 1, 3, 50, 0, -1),     T(0, 7, 2, 5, 80, 0, -1),     T(0, 8, 2, 5, 80, 0, -1),
    T(0, 9, 2, 5, 80, 0, -1),     T(0, 80, 170, 20, 90, 0, 2),  T(1, 6, 15, 25, 60, 0, 0),
    T(1, 6, 10, 20, 60, 0, 0),    T(1, 6, 10, 15, 60, 0, 0),    T(1, 6, 10, 10, 40, 0, 0),
    T(1, 6, 5, 10, 60, 0, 0),     T(1, 7, 10, 15, 60, 0, 1),    T(1, 7, 15, 30, 60, 1, 1),
    T(1, 8, 20, 40, 60, 1, 2),    T(1, 8, 30, 150, 60, 1, 2),   T(1, 8, 60, 150, 60, 0, 2),
    T(1, 8, 60, 60, 60, 0, 2),    T(2, 6, 3, 11, 20, 0, 0),     T(2, 6, 15, 25, 60, 1, 0),
    T(2, 7, 30, 65, 60, 1, 2),    T(2, 7, 5, 16, 60, 0, 1),     T(2, 8, 25, 100, 60, 1, 2),
    T(2, 8, 90, 170, 60, 0, 2),   T(3, 6, 10, 15, 60, 0, 0),    T(3, 7, 10, 20, 60, 1, 1),
    T(3, 8, 20, 40, 60, 0, 2),    T(3, 8, 10, 35, 60, 1, 2),    T(3, 8, 50, 60, 60, 1, 2),
    T(3, 9, 180, 180, 60, 1, 2),  T(4, 6, 15, 25, 60, 1, 1),    T(4, 6, 3, 10, 60, 0, 0),
    T(4, 6, 5, 20, 60, 1, 0),     T(4, 7, 50, 45, 60, 1, 2),    T(4, 7, 3, 5, 60, 0, 1),
    T(4, 7, 5, 12, 60, 0, 1),     T(4, 8, 90, 100, 60, 0, 2),   T(5, 6, 15, 25, 60, 1, 0),
    T(5, 7, 50, 45, 60, 1, 1),    T(5, 7, 20, 100, 60, 1, 2),   T(5, 50, 90, 150, 60, 0, 2),
    T(6, 6, 3, 5, 0, 0, 0),       T(6, 6, 5, 20, 50, 0, 0),     T(6, 6, 10, 10, 60, 1, 1),
    T(6, 7, 20, 40, 60, 0, 1),    T(6, 7, 20, 40, 60, 0, 2),    T(6, 9, 45, 180, 60, 1, 2),
    T(6, 9, 45, 290, 60, 1, 2),   T(7, 6, 1, 5, 0, 0, 0),       T(7, 7, 1, 5, 0, 0, 0),
    T(7, 7, 3, 5, 0, 0, 1),       T(7, 8, 10, 10, 50, 0, 2),    T(8, 6, 3, 3, 0, 0, 0),
    T(8, 6, 5, 5, 0, 0, 0),       T(8, 6, 5, 10, 30, 0, 1),     T(8, 7, 20, 15, 30, 0, 1),
    T(8, 8, 3, 5, 60, 0, 1),      T(8, 8, 20, 15, 60, 0, 1),    T(8, 8, 20, 30, 60, 0, 2),
    T(8, 8, 20, 30, 60, 0, 2),    T(9, 6, 5, 25, 60, 0, 0),     T(9, 8, 5, 10, 20, 1, 1),
    T(9, 8, 20, 45, 60, 0, 2),    T(10, 6, 5, 10, 30, 0, 0),    T(10, 6, 10, 25, 60, 0, 1),
    T(10, 8, 30, 45, 60, 0, 2),   T(11, 6, 5, 5, 10, 0, 0),     T(11, 6, 3, 10, 10, 0, 0),
    T(11, 7, 3, 10, 40, 0, 0),    T(11, 7, 3, 10, 20, 0, 0),    T(11, 7, 3, 6, 40, 0, 0),
    T(11, 7, 3, 6, 30, 0, 0),     T(11, 8, 20, 20, 60, 0, 1),   T(11, 8, 20, 20, 60, 0, 1),
    T(11, 8, 20, 20, 60, 0, 1),   T(11, 8, 20, 60, 60, 0, 2),   T(11, 8, 20, 60, 60, 0, 2),
    T(11, 9, 60, 180, 60, 0, 2),  T(3, 100, 14, 90, 60, 1, 2),
};

// First and last type of each body group, both included. Rows 2 to 4 and the last row of the table
// lie outside every range, so pick_injury_type cannot draw them.
const INJURY_GROUP_RANGE injury_group_ranges[INJURY_BODY_GROUPS] = {
    {0, 1}, {5, 15}, {16, 21}, {22, 27}, {28, 34}, {35, 38}, {39, 45}, {46, 49}, {50, 57}, {58, 60}, {61, 63}, {64, 75},
};

// A signed count that takes every whole year as 365 days: a span of one year and 10 days gives
// 375, or -375 when from is the later date.
int injury_days_from(const DATE& from, const DATE& to) {
  const DATE span = from.span_to(to);
  const int days = span.get_year() * 365 + span.get_day_of_year();
  return from.is_after(to) ? -days : days;
}

// An invalid type gives 0, which is also a real body group, so a caller that must tell them apart
// has to check the type itself.
int get_injury_body_part(int type) { return type >= 0 && type < INJURY_TYPES ? injury_types[type].body_group : 0; }

namespace {

bool is_valid_type(int type) { return type >= 0 && type < INJURY_TYPES; }

bool date_order(const DATE& a, const DATE& b) {
  return a.get_year() != b.get_year() ? a.get_year() < b.get_year() : a.get_day_of_year() < b.get_day_of_year();
}

int8_t clamp8(int v) { return static_cast<int8_t>(std::clamp(v, -128, 127)); }

// A null person becomes -1, which the range checks in state_of turn into a null state.
int person_index(const STAFF* person) { return person ? person->id : -1; }

// The best physiotherapy rating (1..20) among the club's physios, 0 without any.
int physio_rating(const CLUB* club) {
  if (!club) return 0;
  int best = 0;
  for (int i = 0; i < 3; ++i) {
    const STAFF* physio = staff_at(club->physios[i]);
    const NON_PLAYER* np = non_player_data_of(physio);
    if (np) best = std::max(best, int{rating_from_value(np, np->physiotherapy)});
  }
  return best;
}

// The wear byte rises over days while it is below the limit, one step per lucky draw.
void wear_days(const STAFF* person, int days, int limit, int chance) {
  STAFF_RUNTIME* runtime = person ? staff_runtime_of(person->id) : nullptr;
  if (!runtime) return;
  for (int i = 0; i < days && runtime->restlessness < limit; ++i)
    if (get_random(chance) == 0) ++runtime->restlessness;
}

}  // namespace

// The history file is opened before loading because load_from_disk checks every person's chain
// against its size. Without a path, or when the load fails, the world starts fresh through
// initialise.
INJURY_MANAGER::INJURY_MANAGER(const char* save_path) {
  history_ = new FILE_LLIST(make_path("KV3_TEMP", INJURY_HISTORY_FILE), static_cast<int32_t>(INJURY_HISTORY_RECORD));
  if (!save_path || !load_from_disk(save_path)) initialise();
}

INJURY_MANAGER::~INJURY_MANAGER() { delete history_; }

bool INJURY_MANAGER::away_with_national_side(const STAFF* person) {
  return person && player_international_status(person, current_date, club_at(person->club)) != nullptr;
}

// The state's position is the person's id. Ids past the table, such as those of players generated
// for a match, give null, so every caller must allow for that.
PERSON_INJURY_STATE* INJURY_MANAGER::state_of(const STAFF* person) {
  const int i = person_index(person);
  return i >= 0 && i < static_cast<int>(people_.size()) ? &people_[static_cast<std::size_t>(i)] : nullptr;
}

const PERSON_INJURY_STATE* INJURY_MANAGER::state_of(const STAFF* person) const {
  const int i = person_index(person);
  return i >= 0 && i < static_cast<int>(people_.size()) ? &people_[static_cast<std::size_t>(i)] : nullptr;
}

const PERSON_INJURY_STATE* INJURY_MANAGER::person_state(int32_t person) const {
  return person >= 0 && person < static_cast<int32_t>(people_.size()) ? &people_[static_cast<std::size_t>(person)]
                                                                       : nullptr;
}

// The one place where a link becomes an injury: a negative, out of range or freed slot all give
// null. The pointer does not survive growth of injuries_ in injure_player.
CURRENT_INJURY* INJURY_MANAGER::injury_of(PERSON_INJURY_STATE& s) {
  const int32_t slot = s.current_injury;
  if (slot < 0 || slot >= static_cast<int32_t>(injuries_.size())) return nullptr;
  CURRENT_INJURY* injury = &injuries_[static_cast<std::size_t>(slot)];
  return injury->type == INJURY_FREE_SLOT ? nullptr : injury;
}

// All states are filled before any injury is dealt out, because injure_player looks the person up
// in people_ and returns early without a state.
void INJURY_MANAGER::initialise() {
  people_.assign(static_cast<std::size_t>(std::max(db_staff_count, 0)), PERSON_INJURY_STATE{});
  for (PERSON_INJURY_STATE& s : people_) {
    s.last_update = current_date;
    s.fitness = s.freshness = FULL_FITNESS;
    s.condition = 0;
    s.current_injury = -1;
    s.recurring_type = -1;
    s.recurring_count = 0;
    s.history_first = s.history_cursor = -1;
    s.light_news_sent = 0;
    s.last_type = NO_LAST_TYPE;
    s.training_load = DEFAULT_TRAINING_LOAD;
  }
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF* person = staff_at(i);
    if (!player_data_of(person)) continue;
    PERSON_INJURY_STATE& s = people_[static_cast<std::size_t>(i)];
    // A recurring tendency and a starting injury are drawn separately, so a player can have
    // either, both or neither. The starting injury is backdated, which puts part of the lay-off in
    // the past.
    const int t = get_random(INJURY_TYPES);
    if (injury_types[t].can_recur && get_random(10) == 0) s.recurring_type = static_cast<int8_t>(t);
    if (get_random(100) == 0) {
      const int type = pick_injury_type(get_random(INJURY_BODY_GROUPS), -1, person);
      if (type >= 0) injure_player(type, 1, person, nullptr, 1, -1, 0, 0);
    }
  }
}

// recurrence 0 leaves the mark alone, and a positive value sets the count outright. A negative one
// leaves it to draws: the first on a tenth of the value decides the type, and the second decides
// whether the count becomes 1 after a real injury.
void INJURY_MANAGER::apply_recurrence(PERSON_INJURY_STATE& s, int type, int8_t recurrence, bool after_injury) {
  if (recurrence == 0 || !injury_types[type].can_recur) return;
  if (recurrence > 0) {
    s.recurring_type = static_cast<int8_t>(type);
    s.recurring_count = recurrence;
    return;
  }
  if (get_random(recurrence / 10) != 0) return;
  s.recurring_type = static_cast<int8_t>(type);
  if (!after_injury || get_random(recurrence) == 0) s.recurring_count = 1;
}

void INJURY_MANAGER::maybe_make_recurring(PERSON_INJURY_STATE& s, int type) {
  // Someone who already has a recurring type keeps it; otherwise a type that can recur becomes
  // recurring when get_random(20) gives 0.
  if (s.recurring_type != -1 || !injury_types[type].can_recur) return;
  if (get_random(20) != 0) return;
  s.recurring_type = static_cast<int8_t>(type);
  s.recurring_count = 0;
  // One recurring injury elsewhere in the world fades, so their number stays about level;
  // the first one of the world is added and nothing clears.
  const bool others = std::any_of(people_.begin(), people_.end(), [&s](const PERSON_INJURY_STATE& o) {
    return &o != &s && o.recurring_type != -1;
  });
  if (!others) return;
  // The highest draw loses the mark. A draw of 0 cannot win, ties stay with the earlier person,
  // and 100 ends the search because nothing can beat it.
  int best = 0;
  PERSON_INJURY_STATE* winner = nullptr;
  for (PERSON_INJURY_STATE& other : people_) {
    if (other.recurring_type == -1) continue;
    const int draw = get_random(101);
    if (draw > best) {
      best = draw;
      winner = &other;
    }
    if (draw == 100) break;
  }
  if (winner) {
    winner->recurring_type = -1;
    winner->recurring_count = 0;
  }
}

bool INJURY_MANAGER::career_ends(STAFF* person, PERSON_INJURY_STATE& s, const CURRENT_INJURY& injury,
                                 int8_t recurrence) {
  const PLAYER* p = player_data_of(person);
  const int type = injury.type;
  const int light = injury.light_day;
  // A return of the known recurring injury raises its count, and from a count of 2 it can end the
  // career. Longer injuries make m smaller and so the end likelier: 20 base days give m = 180, 180
  // base days give 20. A positive recurrence divides m further.
  if (s.recurring_type == type && recurrence >= 0) {
    s.recurring_count = clamp8(s.recurring_count + 1);
    if (s.recurring_count > 1) {
      int m = std::max(200 - injury_types[type].base_days, 5);
      if (recurrence > 0) m /= recurrence;
      if (get_random(s.recurring_count) > get_random(m)) {
        PLAYER_REGEN::retire_through_injury(person, light);
        return true;
      }
    }
  }
  // With injury_proneness 10, a player of 37 is at risk once light passes 150 - 10 - 37 = 103, and
  // retires if get_random(light) is above 53. Above 500 days age no longer matters and only a draw
  // on natural fitness counts.
  const int age = person->age;
  const int prone = p->injury_proneness;
  const bool ends = (age > 36 && light > 150 - prone - age && get_random(light) > 90 - age) ||
                    (age > 33 && light > 180 - prone - age && get_random(light) > 90 - age) ||
                    (age > 31 && light > 300 - age && get_random(light) > 200 - age) ||
                    (light > 500 && get_random(p->natural_fitness + 5) == 0);
  if (ends) PLAYER_REGEN::retire_through_injury(person, light);
  return ends;
}

// Starts an injury and returns its slot, or -1 when none was started. With recurrence_only set it
// changes just the recurring mark. backdated places the start in the past and skips the computer
// club's search for a replacement.
int32_t INJURY_MANAGER::injure_player(int type, int backdated, STAFF* person, const FIXTURE* fixture, int outbreak,
                                      int32_t news_value, int8_t recurrence, int recurrence_only) {
  if (!person) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  PERSON_INJURY_STATE* s = state_of(person);
  if (!s) return -1;
  const PLAYER* p = player_data_of(person);
  if (!p) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  if (!is_valid_type(type)) {
    report_failure(kSource, __LINE__, "Bad injury type");
    return -1;
  }
  // Brings the person up to today under his old state. This also closes an injury that has run
  // out, which would otherwise make the test below turn the new one away.
  update_person(person);
  if (training_manager) training_manager->update_player_training(person);
  if (recurrence_only) {
    apply_recurrence(*s, type, recurrence, false);
    return -1;
  }
  // A person has one current injury at a time; a caller that wants to replace it must call
  // end_injury first.
  if (injury_of(*s)) return -1;
  s->last_type = static_cast<uint8_t>(type);
  int32_t slot = -1;
  // The first freed slot is used again. Only when there is none does the list grow, by
  // INJURY_SLOT_GROWTH slots that are all marked free, and the first of them is taken.
  for (std::size_t i = 0; i < injuries_.size(); ++i)
    if (injuries_[i].type == INJURY_FREE_SLOT) {
      slot = static_cast<int32_t>(i);
      break;
    }
  if (slot < 0) {
    slot = static_cast<int32_t>(injuries_.size());
    CURRENT_INJURY free_slot{};
    free_slot.type = INJURY_FREE_SLOT;
    injuries_.resize(injuries_.size() + INJURY_SLOT_GROWTH, free_slot);
  }
  CURRENT_INJURY injury{};
  injury.type = static_cast<uint8_t>(type);
  // goals_for of -1 marks an injury with no match attached. It stays so unless the person's club
  // played in the fixture and its record could be made.
  injury.match.goals_for = -1;
  CLUB* club = club_at(person->club);
  if (fixture && club && (person->club == fixture->home_id || person->club == fixture->away_id)) {
    if (!make_match_record(fixture, club, &injury.match)) injury.match.goals_for = -1;
  }
  const INJURY_TYPE& it = injury_types[type];
  const int h = physio_rating(club);
  // A better physio shortens the variable part: with a factor of 40, rating 0 gives 70 days, 10
  // gives 50 and 20 gives 30. The random comparison, in which the rating counts again, may then
  // take off a further part.
  int x = it.physio_factor * (35 - h) / 20;
  if (random_difference(h + 5, 20) > 0) x -= get_random(x);
  if (it.base_days > 10) {
    const int age = person->age;
    // Players over 30 may be out for longer: at 33 with injury_proneness 12, v is 10 and up to
    // that range is drawn. Injury_proneness above 10 adds a draw of its own at any age.
    const int v = p->injury_proneness + age - 35;
    if (age > 30 && v > 0) x += get_random(v);
    if (p->injury_proneness > 10) x += get_random(p->injury_proneness - 10);
  }
  const int16_t total = injury_clamp16(it.base_days + x);
  // The whole lay-off is charged to restlessness at once; higher natural fitness makes each step
  // less likely.
  wear_days(person, total, 100, 5 * p->natural_fitness + 12);
  // A computer-run club that loses an unlisted player for 100 days or more raises the urgency of
  // its transfer shortlist.
  if (!backdated && club && !club_has_human_manager(club) && total >= 100 && !is_transfer_listed_by_club(person, club) &&
      transfer_manager) {
    transfer_manager->get_shortlist_manager()->set_squad_urgency(club, 100);
    if (total >= get_random(50) + 30) transfer_manager->get_shortlist_manager()->refresh_person(person, 0);
  }
  injury.total_days = injury.days_left = total;
  int light = static_cast<int>(std::trunc(it.light_percent * 0.01 * total));
  // Light training takes at most the last 60 days. For 50 days at 60 per cent it starts on day 30;
  // for 200 days the share gives 120, but 200 - 60 = 140 is later and wins.
  injury.light_day = injury.light_days_left = injury_clamp16(std::max(light, total - 60));
  injury.date = backdated ? current_date.subtract_days(injury_clamp16(1 + get_random(total))) : current_date;
  injuries_[static_cast<std::size_t>(slot)] = injury;
  update_person(person);
  post_injury_news(person, injury, news_value);
  // The link is set once the slot holds the complete injury, so injury_of cannot reach a
  // half-filled one.
  s->current_injury = slot;
  apply_recurrence(*s, type, recurrence, true);
  if (national_team_of(person) && national_teams) national_teams->withdraw_injured_player(person, injury.total_days);
  s->light_news_sent = 0;
  // Runs after apply_recurrence, so a mark set there stands and no second draw is made.
  maybe_make_recurring(*s, type);
  // Works on the local copy of the injury, so it does not depend on what retirement does to the
  // slot.
  career_ends(person, *s, injury, recurrence);
  // Types up to OUTBREAK_VIRUS double as outbreak kinds. spread_outbreaks passes 0 for outbreak,
  // so the people it strikes do not start further outbreaks.
  if (outbreak && type <= OUTBREAK_VIRUS && club) add_outbreak(current_date, static_cast<uint8_t>(type), club->id, -1);
  return slot;
}

int INJURY_MANAGER::pick_injury_type(int body_group, int severity_class, const STAFF* person) {
  PERSON_INJURY_STATE* s = state_of(person);
  if (s) {
    const CURRENT_INJURY* current = injury_of(*s);
    // Someone already injured gets his present type back whatever the group, so a caller that
    // wants a new type must end the injury first.
    if (current) return current->type;
  }
  if (body_group < 0 || body_group >= INJURY_BODY_GROUPS) return -1;
  const INJURY_GROUP_RANGE range = injury_group_ranges[body_group];
  int favoured = -1;
  if (s && s->recurring_type >= range.first && s->recurring_type <= range.last) favoured = s->recurring_type;
  int best = 100;
  int result = -1;
  for (int t = range.first; t <= range.last; ++t) {
    const int c = injury_types[t].severity_class;
    // A class of -1, asked for or in the table, matches everything. If no type in the group fits,
    // the result stays -1 and callers must test for it.
    if (severity_class != -1 && c != -1 && c != severity_class) continue;
    // The lowest draw wins, so a small weight makes a type more likely. The person's own recurring
    // type draws from 3, against weights of 6 and more for the others in the ranges.
    const int draw = t == favoured ? get_random(3) : get_random(injury_types[t].pick_weight);
    if (draw < best) {
      best = draw;
      result = t;
    }
  }
  return result;
}

void INJURY_MANAGER::end_injury(const STAFF* person, int notify) {
  if (!person) {
    report_failure(kSource, __LINE__);
    return;
  }
  PERSON_INJURY_STATE* s = state_of(person);
  CURRENT_INJURY* injury = s ? injury_of(*s) : nullptr;
  if (!injury) return;
  int32_t first = s->history_first, cursor = s->history_cursor;
  // The injury goes to the history before its type is overwritten below. The chain's ends pass
  // through locals that add_node may change, and are then stored back.
  if (history_) history_->add_node(first, cursor, injury);
  s->history_first = first;
  s->history_cursor = cursor;
  if (notify && club_has_human_manager(club_at(person->club)))
    post_training_news(person, 1, injury->type, 0, 0);
  // Freeing only marks the slot. injuries_ does not shrink here, so the slot numbers held by other
  // people stay right.
  injury->type = INJURY_FREE_SLOT;
  s->current_injury = -1;
}

void INJURY_MANAGER::rewind_history(const STAFF* person) {
  PERSON_INJURY_STATE* s = state_of(person);
  if (!s) {
    // Ending the game here would lose the unsaved game; the caller's error is reported.
    report_failure(kSource, __LINE__);
    return;
  }
  int32_t first = s->history_first, cursor = s->history_cursor;
  if (history_) history_->rewind_chain(first, cursor);
  s->history_first = first;
  s->history_cursor = cursor;
}

void INJURY_MANAGER::reset_person(int32_t index) {
  STAFF* person = staff_at(index);
  PERSON_INJURY_STATE* s = state_of(person);
  if (!s) return;
  knocks_.erase(std::remove_if(knocks_.begin(), knocks_.end(), [index](const MATCH_KNOCK& k) { return k.person == index; }),
                knocks_.end());
  // Ending the injury first puts its node in the history chain before rewind_history deals with
  // that chain.
  end_injury(person, 0);
  rewind_history(person);
  s->last_update = current_date;
  s->condition = 0;
  s->fitness = s->freshness = FULL_FITNESS;
  s->current_injury = -1;
  s->recurring_type = -1;
  s->last_type = NO_LAST_TYPE;
}

const char* INJURY_MANAGER::history_path() const { return history_ ? history_->path() : nullptr; }

LLIST* INJURY_MANAGER::get_injury_history(const STAFF* person) {
  const PERSON_INJURY_STATE* s = state_of(person);
  return s && history_ ? history_->get_nodes(s->history_first, s->history_cursor) : nullptr;
}

void INJURY_MANAGER::add_outbreak(const DATE& date, uint8_t kind, int32_t club, int32_t source) {
  // Kinds from OUTBREAK_NEVER up, national teams and unknown clubs are ignored. Food poisoning
  // takes hold only when get_random(15) gives 0; other kinds fail only when get_random(4) gives 0.
  if (kind >= OUTBREAK_NEVER || is_national_team_index(club) || !club_at(club)) return;
  if (kind == OUTBREAK_FOOD_POISONING) {
    if (get_random(15) != 0) return;
  } else if (get_random(4) == 0) {
    return;
  }
  if (outbreaks_.size() == outbreaks_.capacity()) outbreaks_.reserve(outbreaks_.size() + OUTBREAK_GROWTH);
  outbreaks_.push_back({date, kind, club, source});
  // spread_outbreaks relies on this order: it stops at the first future date and removes expired
  // entries from the front. A stable sort keeps outbreaks of one day in the order they were added.
  std::stable_sort(outbreaks_.begin(), outbreaks_.end(),
                   [](const OUTBREAK& a, const OUTBREAK& b) { return date_order(a.date, b.date); });
}

void INJURY_MANAGER::spread_outbreaks() {
  const DATE cutoff = current_date.subtract_days(5);
  std::size_t expired = 0;
  for (std::size_t i = 0; i < outbreaks_.size(); ++i) {
    const OUTBREAK o = outbreaks_[i];
    if (o.date.is_after(current_date)) break;
    // Entries more than five days old form the front of the sorted list, so counting them is
    // enough to erase them after the loop.
    if (o.date.is_before(cutoff)) {
      ++expired;
      continue;
    }
    int strikes = 0;
    // Food poisoning strikes on its own day alone, one person or more. Other kinds draw
    // get_random(3) new cases on each day they last, which may be none.
    if (o.kind == OUTBREAK_FOOD_POISONING) {
      if (!o.date.same_day_as(current_date)) continue;
      strikes = 1 + get_random(4);
    } else {
      strikes = get_random(3);
    }
    const CLUB* club = club_at(o.club);
    if (!club || is_national_team(club)) continue;
    // Twenty tries bound the search when places are empty or everyone has had it. A player whose
    // last injury was this kind is spared, and a strike is used up even if injure_player turns him
    // away.
    for (int tries = 0; tries < 20 && strikes > 0; ++tries) {
      STAFF* player = staff_at(club->squad[get_random(CLUB_SQUAD_SIZE)]);
      const PERSON_INJURY_STATE* s = state_of(player);
      if (!s || s->last_type == o.kind) continue;
      injure_player(o.kind, 0, player, nullptr, 0, o.source, 0, 0);
      --strikes;
    }
  }
  outbreaks_.erase(outbreaks_.begin(), outbreaks_.begin() + static_cast<std::ptrdiff_t>(expired));
}

void INJURY_MANAGER::training_injuries() {
  // With 15000 people there are 100 attempts. The first 100 / 14 = 7 may draw any severity class,
  // the rest class 0 or the types without a class.
  const int n = std::max(db_staff_count / 150, 10);
  if (db_staff_count <= 0) return;
  // Redraws that use up no attempt are bounded, so a world without players cannot hang.
  int redraws = 0;
  for (int attempt = 0; attempt < n; ++attempt) {
    const int severity = attempt < n / 14 ? -1 : 0;
    STAFF* person = staff_at(get_random(db_staff_count));
    PLAYER* p = player_data_of(person);
    if (!p) {
      // A record without player data gives the attempt back, up to 100 * n times; after that each
      // miss costs an attempt and the loop must end.
      if (++redraws < 100 * n) --attempt;
      continue;
    }
    PERSON_INJURY_STATE* s = state_of(person);
    if (!s || (awol_manager && awol_manager->is_awol(person))) continue;
    if (p->goalkeeper == 20 && random_difference(5, 2) > 0) continue;
    if (injury_of(*s)) continue;
    const int t = s->recurring_type != -1 ? get_random(100) : get_random(160);
    // With injury_proneness 10 and a load of 30 the limit is 2 * (35 + 30) = 130. A draw from 160
    // sometimes exceeds it, but one from 100, used for a recurring injury, does not.
    if (t > 2 * (5 * (p->injury_proneness - 3) + s->training_load)) continue;
    if (get_random(3) != 0 || s->training_load < 20) continue;
    int group = -1;
    // A higher recurring_count makes it likelier that the old body group is hit again.
    if (s->recurring_type != -1 && get_random(s->recurring_count + 1) > get_random(3)) {
      group = injury_types[s->recurring_type].body_group;
    } else {
      for (;;) {
        group = get_random(INJURY_BODY_GROUPS);
        // Group 0 is mostly thrown back. Small groups are rejected more often than large ones: a
        // group of 11 types draws from 12 and one of 3 types from 4, and a 0 means drawing again.
        if (group == 0 && get_random(100) != 0) continue;
        const INJURY_GROUP_RANGE r = injury_group_ranges[group];
        if (get_random(r.last - r.first + 2) == 0) continue;
        break;
      }
    }
    // Group 7 is for players with goalkeeper of 15 or more; for others the attempt is given back
    // within the same redraw limit.
    if (group == 7 && p->goalkeeper < 15) {
      if (++redraws < 100 * n) --attempt;
      continue;
    }
    const CLUB* club = club_at(person->club);
    // Players of a club with european_comp of -1 are spared for the first 40 days after its season
    // ends, unless they are away with a national side.
    if (club && club->european_comp == -1) {
      bool in_season = false;
      DATE start, end;
      if (season_answer(club, &in_season, &start, &end) && !in_season && end.days_between(current_date) > -40 &&
          !end.is_after(current_date) && !away_with_national_side(person))
        continue;
    }
    const int type = pick_injury_type(group, severity, person);
    if (type < 0 || type == 20) continue;
    // own means that the injury struck the body group of the recurring one; it makes the losses
    // from an attribute of 20 certain or larger.
    const bool own = s->recurring_type != -1 && injury_types[s->recurring_type].body_group == group;
    auto less = [](uint8_t& v, int by) { v = static_cast<uint8_t>(std::max(1, v - by)); };
    // These literals are positions in injury_types. Such injuries can lower attributes for good,
    // mostly from a peak of 20 and on a one in three draw from 16 upwards; less keeps the value at
    // 1 or more.
    if (type == 12 || type == 23 || type == 26 || type == 27 || type == 31) {
      if (p->acceleration == 20) {
        if (own)
          less(p->acceleration, 1 + get_random(3));
        else if (get_random(3) != 0)
          less(p->acceleration, 1 + get_random(2));
      } else if (p->acceleration >= 16 && get_random(3) == 0) {
        less(p->acceleration, 1);
      }
      if (p->pace == 20) {
        if (own)
          less(p->pace, 1 + get_random(3));
        else if (get_random(3) != 0)
          less(p->pace, 1);
      } else if (p->acceleration > 17 && get_random(3) == 0) {
        less(p->acceleration, 1);
      }
    } else if (type == 28) {
      if (own && p->acceleration == 20 && get_random(3) == 0) less(p->acceleration, 1);
    } else if (type == 45) {
      if (p->agility == 20)
        p->agility = 19;
      else if (p->agility >= 16 && get_random(3) == 0)
        less(p->agility, 1);
    } else if (type == 59 || type == 60) {
      if (p->agility == 20) {
        if (get_random(3) != 0) less(p->agility, 1);
      } else if (p->agility >= 16 && get_random(3) == 0) {
        less(p->agility, 1);
      }
    }
    injure_player(type, 0, person, nullptr, 1, -1, 0, 0);
  }
}

void INJURY_MANAGER::work_off_training_news() {
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    // The human managers take up the last HUMAN_SEATS records of the people table.
    const STAFF* manager = staff_at(db_staff_count - HUMAN_SEATS + seat);
    const CLUB* club = manager ? club_at(manager->club) : nullptr;
    if (!club) continue;
    for (int place = 0; place < CLUB_SQUAD_SIZE; ++place) {
      STAFF* person = staff_at(club->squad[place]);
      PERSON_INJURY_STATE* s = state_of(person);
      const CURRENT_INJURY* injury = s ? injury_of(*s) : nullptr;
      if (!injury) continue;
      // Sent on the day light training begins, for lay-offs with more than five days before it.
      // The flag stops a second message if this runs again that day.
      if (injury->date.add_days(injury->light_day).same_day_as(current_date) && injury->light_day > 5 &&
          s->light_news_sent == 0) {
        s->light_news_sent = 1;
        post_training_news(person, 0, injury->type, 0, injury->total_days - injury->light_day);
      }
      // May end the injury, and through end_injury post the return to full training. It comes last
      // because the injury pointer must not be used afterwards.
      update_person(person);
    }
  }
  std::size_t done = 0;
  // An entry can be due on two days, once for light and once for full training, so it has to stay
  // until its full date is past.
  for (const TRAINING_NEWS_ENTRY& e : training_news_) {
    const STAFF* person = staff_at(e.person);
    if (e.light_date.same_day_as(current_date))
      post_training_news(person, 0, e.type, e.audience, e.full_date.days_between(e.light_date));
    if (e.full_date.same_day_as(current_date)) post_training_news(person, 1, e.type, e.audience, 0);
  }
  while (done < training_news_.size() && training_news_[done].full_date.is_before(current_date)) ++done;
  // Only the run of finished entries at the front goes. A finished one behind an unfinished one
  // stays for now and posts nothing, as neither of its dates can match again.
  training_news_.erase(training_news_.begin(), training_news_.begin() + static_cast<std::ptrdiff_t>(done));
}

void INJURY_MANAGER::daily_update() {
  // Knocks live until the next daily update, so process_match has to turn a day's knocks into
  // injuries before this runs.
  knocks_.clear();
  knocks_present_ = false;
  for (CURRENT_INJURY& injury : injuries_) {
    // Free slots are counted down as well. That does no harm, since injure_player overwrites the
    // whole slot when it is used again.
    injury.days_left = injury_clamp16(injury.days_left - 1);
    injury.light_days_left = injury_clamp16(injury.light_days_left - 1);
  }
  // Before the game's start date, day 180 brings everyone up to date at once instead of leaving
  // each person to be updated when asked for.
  if (current_date.is_before(game_start_date) && current_date.get_day_of_year() == 180)
    for (int32_t i = 0; i < db_staff_count; ++i) update_person(staff_at(i));
  const int weekday = current_date.get_weekday();
  if (weekday != 5 && weekday != 6) training_injuries();
  work_off_training_news();
  spread_outbreaks();
}

// ---- the saved member ----

std::vector<uint8_t> INJURY_MANAGER::member_bytes() const {
  std::vector<uint8_t> out;
  auto put = [&out](const void* data, std::size_t n) {
    const auto* b = static_cast<const uint8_t*>(data);
    out.insert(out.end(), b, b + n);
  };
  // The structures are written as they lie in memory, so a change to their layout changes the
  // saved format. People carry no count because load_member takes it from db_staff_count; the
  // order of the parts must match its reading order.
  put(people_.data(), people_.size() * sizeof(PERSON_INJURY_STATE));
  const int32_t slots = static_cast<int32_t>(injuries_.size());
  put(&slots, 4);
  put(injuries_.data(), injuries_.size() * sizeof(CURRENT_INJURY));
  const int32_t news = static_cast<int32_t>(training_news_.size());
  put(&news, 4);
  put(training_news_.data(), training_news_.size() * sizeof(TRAINING_NEWS_ENTRY));
  const int32_t outbreaks = static_cast<int32_t>(outbreaks_.size());
  put(&outbreaks, 4);
  put(outbreaks_.data(), outbreaks_.size() * sizeof(OUTBREAK));
  // A knock taken by a player generated for the match lives in the reserved records past
  // the people table, which no save holds: only the table's people's knocks are written.
  std::vector<MATCH_KNOCK> kept;
  if (knocks_present_)
    for (const MATCH_KNOCK& k : knocks_)
      if (k.person >= 0 && k.person < db_staff_count) kept.push_back(k);
  // The count has to fit 16 bits. The clamped number also decides how many are written, so count
  // and data agree, as load_member demands.
  const int16_t knocks = injury_clamp16(static_cast<int>(kept.size()));
  put(&knocks, 2);
  put(kept.data(), static_cast<std::size_t>(knocks) * sizeof(MATCH_KNOCK));
  return out;
}

// Reads and checks everything in local lists and moves them into the manager at the end, so a
// member refused here leaves the present state as it was. Returns 1 on success and 0 on failure.
int INJURY_MANAGER::load_member(const uint8_t* data, std::size_t size, int32_t version) {
  auto fail = [](int line) {
    report_failure(kSource, line, INJURY_MEMBER);
    return 0;
  };
  if (!data && size) return fail(__LINE__);
  MEMBER_IN in{data, size};
  const std::size_t n = static_cast<std::size_t>(std::max(db_staff_count, 0));
  std::vector<PERSON_INJURY_STATE> people(n);
  if (!in.take(people.data(), n * sizeof(PERSON_INJURY_STATE))) return fail(__LINE__);
  int32_t slots = 0;
  if (!in.take(&slots, 4)) return fail(__LINE__);
  const bool short_slots = std::abs(static_cast<int64_t>(version)) <= INJURY_SHORT_SLOT_VERSION;
  const std::size_t slot_size = short_slots ? INJURY_OLD_SLOT : sizeof(CURRENT_INJURY);
  // Each count is held against the bytes left before memory is set aside, so a damaged count
  // cannot ask for a huge list.
  if (slots < 0 || static_cast<std::size_t>(slots) > in.left() / slot_size) return fail(__LINE__);
  std::vector<CURRENT_INJURY> injuries(static_cast<std::size_t>(slots));
  for (CURRENT_INJURY& injury : injuries) {
    if (!in.take(&injury, slot_size)) return fail(__LINE__);
    // The shorter slot ends before the two countdowns, so they are worked out from the injury's
    // date and its day counts, measured from today.
    if (short_slots) {
      injury.days_left = injury_clamp16(injury.date.add_days(injury.total_days).days_between(current_date));
      injury.light_days_left = injury_clamp16(injury.date.add_days(injury.light_day).days_between(current_date));
    }
    if (injury.type != INJURY_FREE_SLOT && !is_valid_type(injury.type)) return fail(__LINE__);
  }
  int32_t count = 0;
  if (!in.take(&count, 4) || count < 0 || static_cast<std::size_t>(count) > in.left() / sizeof(TRAINING_NEWS_ENTRY))
    return fail(__LINE__);
  std::vector<TRAINING_NEWS_ENTRY> news(static_cast<std::size_t>(count));
  if (!in.take(news.data(), news.size() * sizeof(TRAINING_NEWS_ENTRY))) return fail(__LINE__);
  if (!in.take(&count, 4) || count < 0 || static_cast<std::size_t>(count) > in.left() / sizeof(OUTBREAK))
    return fail(__LINE__);
  std::vector<OUTBREAK> outbreaks(static_cast<std::size_t>(count));
  if (!in.take(outbreaks.data(), outbreaks.size() * sizeof(OUTBREAK))) return fail(__LINE__);
  int16_t knocks = 0;
  // Knocks come last and must fill the rest exactly; left-over bytes mean the member does not have
  // the expected layout.
  if (!in.take(&knocks, 2) || knocks < 0 || static_cast<std::size_t>(knocks) * sizeof(MATCH_KNOCK) != in.left())
    return fail(__LINE__);
  std::vector<MATCH_KNOCK> knock_list(static_cast<std::size_t>(knocks));
  if (!in.take(knock_list.data(), knock_list.size() * sizeof(MATCH_KNOCK))) return fail(__LINE__);

  for (const PERSON_INJURY_STATE& s : people) {
    const int32_t slot = s.current_injury;
    const int8_t recurring = s.recurring_type;
    const uint8_t last = s.last_type;
    // A link must be -1 or lead to a slot in use, and type numbers must lie within injury_types,
    // because the rest of the class indexes the table with them.
    if (slot < -1 || slot >= slots || (slot >= 0 && injuries[static_cast<std::size_t>(slot)].type == INJURY_FREE_SLOT))
      return fail(__LINE__);
    if (recurring < -1 || recurring >= INJURY_TYPES) return fail(__LINE__);
    if (last != NO_LAST_TYPE && last >= INJURY_TYPES) return fail(__LINE__);
  }
  for (const MATCH_KNOCK& k : knock_list) {
    const int32_t person = k.person;
    if (person < 0 || person >= db_staff_count || k.body_group >= INJURY_BODY_GROUPS || k.severity > 100)
      return fail(__LINE__);
  }
  for (const OUTBREAK& o : outbreaks)
    if (o.kind >= OUTBREAK_NEVER || !club_at(o.club) || o.source < -1 || o.source >= db_staff_count)
      return fail(__LINE__);
  for (const TRAINING_NEWS_ENTRY& e : news)
    if (e.person < 0 || e.person >= db_staff_count || !is_valid_type(e.type)) return fail(__LINE__);

  people_ = std::move(people);
  injuries_ = std::move(injuries);
  training_news_ = std::move(news);
  outbreaks_ = std::move(outbreaks);
  if (knocks > 0) {
    knocks_ = std::move(knock_list);
    knocks_present_ = true;
  }
  // Forgets the kept season answer, which was worked out before the load.
  season_club_ = -1;
  return 1;
}

int INJURY_MANAGER::load_from_disk(const char* save_path) {
  ZFILE* z = save_path ? zopen(save_path, INJURY_MEMBER, ZIP_READ, 0, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kSource, __LINE__, INJURY_MEMBER);
    return 0;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  std::size_t got = 0;
  // A sound member is far below this; a longer one is refused without reading it all.
  const auto most = static_cast<std::size_t>(injury_member_most(db_staff_count));
  while ((got = zread(chunk, 1, sizeof chunk, z)) > 0 && bytes.size() <= most) bytes.insert(bytes.end(), chunk, chunk + got);
  zclose(z);
  if (!load_member(bytes.data(), bytes.size(), save_version_id)) return 0;
  // The people's history chains lie in the temporary file that came with the member.
  const int64_t held = history_ ? history_->size() : -1;
  // Every chain must lie within the history file; with no history store the size passed is -1.
  for (const PERSON_INJURY_STATE& p : people_)
    if (!chain_offsets_fit(p.history_first, p.history_cursor, held, static_cast<int32_t>(INJURY_HISTORY_RECORD))) {
      report_failure(kSource, __LINE__, INJURY_HISTORY_FILE);
      return 0;
    }
  return 1;
}

int INJURY_MANAGER::save_to_disk(const char* save_path) const {
  if (!save_path || !zwrite_member(save_path, INJURY_MEMBER, 0, member_bytes())) {
    report_failure(kSource, __LINE__, INJURY_MEMBER, FailureKind::save_game);
    return 0;
  }
  return 1;
}

void create_injury_manager(const char* save_path) {
  destroy_injury_manager();
  // The global is still null while the constructor runs, so code reached from initialise cannot
  // find the manager through it yet.
  injury_manager = new INJURY_MANAGER(save_path);
}

void destroy_injury_manager() {
  delete injury_manager;
  injury_manager = nullptr;
}
