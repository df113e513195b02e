/*
 * Turns the ratings on match sheets into weighted totals per player and later ranks the players by
 * them. A match enters through add_match, which hands the starters who pass the filter to
 * add_player, where the reputations of club and competition decide how much a rating adds to the
 * three totals. The ranking calls first re-sort the shared list in place by the wanted type, then
 * pick names in passes with a falling minimum of games. The pointers they hand out lead into that
 * list, so use them before the next match, ranking, reset or load.
 */
#include "award/year_ratings.h"

#include "award/month_ratings.h"
#include "award/award.h"

#include <algorithm>

#include "comp/comp.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/match_record.h"
#include "state/game_globals.h"
#include "tactics/formation.h"

namespace {
constexpr const char* kYearRatingsSource = "year_ratings";

int8_t rating_byte(int v) { return static_cast<int8_t>(v); }

// The striker's and the attacking midfielder's bonus of the rating types 0 to 2.
double position_factor(const PLAYER* p) {
  if (!p) return 1.0;
  // The bonuses do not multiply: an attacker figure of 15 gives 1.2 even when the attacking
  // midfielder figure is above 14 too.
  if (p->attacker > 14) return 1.2;
  if (p->attacking_midfielder > 14) return 1.05;
  return 1.0;
}
}  // namespace

bool counts_for_season_ratings(const STAFF* person, const FIXTURE*) {
  const PLAYER* p = player_data_of(person);
  return p && p->current_reputation > 2000;
}

bool counts_for_calendar_ratings(const STAFF* person, const FIXTURE* fixture) {
  if (person && (is_key(person->nationality, idx::DENMARK) || is_key(person->nationality, idx::FRANCE) ||
                 is_key(person->nationality, idx::SWEDEN)))
    return true;
  const COMP_RECORD* comp = fixture ? comp_at(fixture->comp_id) : nullptr;
  const int32_t nation = comp ? comp->nation : -1;
  // The two sets of nations differ. A Dane counts wherever he plays, but a Danish competition
  // admits no one by itself; a Belgian or Dutch competition admits its players, while a Belgian in
  // an English one is left out.
  return is_key(nation, idx::BELGIUM) || is_key(nation, idx::FRANCE) || is_key(nation, idx::HOLLAND) ||
         is_key(nation, idx::SWEDEN);
}

void YEAR_RATINGS::reset_on_day(const DATE& date) {
  // Matches a single day of the year, so a caller that skips that day leaves the old totals to run
  // on into the next period.
  if (date.get_day_of_year() != reset_day_) return;
  list_.clear();
}

void YEAR_RATINGS::add_match(const FIXTURE* fixture, const MATCH_RECORD* match, YEAR_RATING_FILTER filter) {
  if (!fixture || !match || fixture->kind == FIXTURE_KIND_FRIENDLY) return;
  for (int side = 0; side < 2; ++side) {
    const CLUB* club = club_at(side == 0 ? fixture->home_id : fixture->away_id);
    // Substitutes stand after the starters on the sheet and gain neither rating nor game here.
    for (int place = 0; place < SHEET_STARTERS; ++place) {
      const TEAM_SHEET_ENTRY& e = match->sheets[side].entries[place];
      const STAFF* person = award_person_ok(e.person) ? staff_at(e.person) : nullptr;
      if (person && (!filter || filter(person, fixture))) add_player(e, fixture, club);
    }
  }
}

void YEAR_RATINGS::add_player(const TEAM_SHEET_ENTRY& e, const FIXTURE* fixture, const CLUB* club) {
  const STAFF* person = award_person_ok(e.person) ? staff_at(e.person) : nullptr;
  if (!person || !fixture) return;
  const int r = e.rating;
  const int k = club ? club->reputation : 0;
  int a = 0, b = 0, c = 0;
  const COMP* comp = comp_object(fixture->comp_id);
  const COMP_RECORD* record = comp ? comp->record() : nullptr;
  if (comp && record) {
    // With a record reputation of 15 and a club of 8000 this is 15 * 16 / 20 + 3000 / 1700 = 12 +
    // 1 = 13. The lower bound keeps a small or unknown club from a zero or negative weight.
    const int weight = std::clamp(record->reputation * (k / 500) / 20 + (k - 5000) / 1700, 1, 20);
    if (comp->scope == SCOPE_NATIONAL_TEAMS) {
      // The scope decides which totals get the full share. A rating of 7 at weight 13 makes 91,
      // and whole division then adds 4, 4 and 4 here, 4, 4 and 2 between clubs of nations, and 4,
      // 1 and 1 elsewhere.
      a = b = c = r * weight / 20;
    } else if (comp->scope == SCOPE_CLUBS_OF_NATIONS) {
      a = b = r * weight / 20;
      c = r * weight / 40;
    } else {
      a = r * weight / 20;
      b = r * weight / 60;
      c = r * weight / 80;
    }
  } else {
    // A simulated match of a nation not played in detail: the club alone weighs it.
    const NATION* nation = nation_of(club);
    const int reputation = nation ? nation->reputation : 0;
    const int factor = reputation > 7000 ? 16 : reputation > 4000 ? 8 : 4;
    // Unlike the weight above, this one has no lower bound. A club of 6000 in a nation of 7500
    // gets 12 * 16 / 20 = 9, but a club of 400 gets 0.
    const int weight = (k / 500) * factor / 20;
    a = r * weight / 20;
    b = r * weight / 60;
    c = r * weight / 80;
  }
  YEAR_RATING_ENTRY* y = list_.find(e.person);
  if (!y) {
    YEAR_RATING_ENTRY fresh{};
    fresh.person = e.person;
    // An unknown nation is stored as -1, because load_from_disk checks for exactly -1 or a nation
    // that exists.
    fresh.nationality = person->nationality >= 0 && nation_at(person->nationality) ? person->nationality : -1;
    y = &list_.add(fresh);
  }
  y->total_a = static_cast<int16_t>(y->total_a + rating_byte(a));
  y->total_b = static_cast<int16_t>(y->total_b + rating_byte(b));
  y->total_c = static_cast<int16_t>(y->total_c + rating_byte(c));
  // The game counts even when the weighted rating was cut to 0, so weak matches pull the later
  // averages down.
  y->games = static_cast<int8_t>(y->games + 1);
  y->goals = static_cast<int16_t>(y->goals + e.goals);
  y->second_count = static_cast<int16_t>(y->second_count + e.penalties_scored);
  y->card_points = static_cast<int16_t>(y->card_points + e.bookings + 2 * e.red_cards);
}

const YEAR_RATING_ENTRY* YEAR_RATINGS::find(int32_t person) const { return list_.find(person); }

double YEAR_RATINGS::ranking_value(const YEAR_RATING_ENTRY& e, int type) {
  const double g = e.games > 0 ? e.games : 1;
  const STAFF* person = staff_at(e.person);
  const PLAYER* p = player_data_of(person);
  switch (type) {
    case 0: return (e.goals + 2.0 * e.total_a + e.total_b + e.total_c) / g * position_factor(p);
    case 1: return (e.goals + 2.0 * e.total_b + e.total_a + e.total_c) / g * position_factor(p);
    case 2:
      // An ability of 160 leaves the value as it is; without a playing record it becomes 0.
      return (e.goals + 2.0 * e.total_c + e.total_a + e.total_b) / g * position_factor(p) *
             (p ? p->current_ability : 0) * 0.00625;
    case 3: {
      double v = (5.0 * e.goals + 3.0 * e.second_count + e.total_c) / g;
      // A club reputation of 5000 and an ability of 50 each multiply by 1. A person without a club
      // skips that factor instead of dropping to 0.
      if (const CLUB* club = club_of(person)) v *= club->reputation * 0.0002;
      if (p) v *= p->current_ability * 0.02;
      return v;
    }
    case 4: return e.card_points / g;
    default: {
      // The added 4 softens the reputation: 0 multiplies by 4 and 5000 by 5.
      double v = (5.0 * e.goals + 3.0 * e.second_count + e.total_c) / g * ((p ? p->current_reputation : 0) * 0.0002 + 4);
      // Determination and the first and fourth bytes after it (loyalty, sportsmanship).
      if (person && (person->determination < 10 || person->loyalty < 10 || person->sportsmanship < 10)) v /= 2;
      return v;
    }
  }
}

void YEAR_RATINGS::sort_by(int type) {
  struct Keyed {
    double value;
    YEAR_RATING_ENTRY entry;
  };
  std::vector<YEAR_RATING_ENTRY>& entries = list_.items();
  std::vector<Keyed> keyed;
  keyed.reserve(entries.size());
  // Each value is worked out once here, not again in every comparison of the sort.
  for (const YEAR_RATING_ENTRY& e : entries) keyed.push_back({ranking_value(e, type), e});
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    const bool a_full = a.entry.games >= 3, b_full = b.entry.games >= 3;
    if (a_full != b_full) return a_full;
    return a.value > b.value;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) entries[i] = keyed[i].entry;
  // The entries have changed places, so the lookup by person must be rebuilt before the next find.
  list_.reindex();
}

template <class Accept>
int YEAR_RATINGS::take_ranked(std::vector<const YEAR_RATING_ENTRY*>& out, int n, int least, Accept accept) {
  out.clear();
  const std::vector<YEAR_RATING_ENTRY>& entries = list_.items();
  std::vector<uint8_t> chosen(entries.size(), 0);
  // Each pass asks for 5 games fewer and stops before 0, so more games go before a better value.
  // If the sorted entries have 30, 22 and 27 games and least is 25, the first pass takes the first
  // and third and the next pass the second. With n at 2 the man with 22 games is left out.
  for (; static_cast<int>(out.size()) < n && least > 0; least -= 5)
    for (std::size_t i = 0; i < entries.size() && static_cast<int>(out.size()) < n; ++i) {
      const YEAR_RATING_ENTRY& e = entries[i];
      // A season's award names a man still playing.
      if (e.games < least || chosen[i] || !playing_record_of(staff_at(e.person)) || !accept(e)) continue;
      chosen[i] = 1;
      out.push_back(&e);
    }
  return static_cast<int>(out.size());
}

int YEAR_RATINGS::rank(std::vector<const YEAR_RATING_ENTRY*>& out, int n, int32_t nationality, int32_t club_nation,
                       int32_t excluded_nationality, int32_t home_nation, int32_t club_division, int type,
                       int age_limit) {
  // A calendar list of the game's first year holds only the months since the start.
  const int least = current_date.get_year() == 2000 && reset_day_ > 360 ? 15 : 25;
  sort_by(type);
  return take_ranked(out, n, least, [&](const YEAR_RATING_ENTRY& e) {
    const STAFF* person = staff_at(e.person);
    // The club, division and age tests use the player's state at the time of ranking, not at the
    // matches that earned the totals.
    const CLUB* club = club_of(person);
    // A player's award goes to a player: one who has left playing since is passed over.
    if (!still_plays(person)) return false;
    if (nationality != -1 && e.nationality != nationality) return false;
    if (club_nation != -1 && (!club || club->nation != club_nation)) return false;
    if (excluded_nationality != -1 && e.nationality == excluded_nationality) return false;
    if (home_nation != -1 && (!club || club->nation != home_nation || e.nationality != home_nation)) return false;
    // The limit is inclusive: with 21 a player aged 21 still qualifies.
    if (age_limit != -1 && person->age > age_limit) return false;
    if (club_division != -1 && (!club || club->division != club_division)) return false;
    return true;
  });
}

int YEAR_RATINGS::rank_by_region(std::vector<const YEAR_RATING_ENTRY*>& out, int n, int32_t continent, int mask,
                                 int type, const std::vector<int32_t>* excluded) {
  sort_by(type);
  return take_ranked(out, n, 25, [&](const YEAR_RATING_ENTRY& e) {
    const STAFF* person = staff_at(e.person);
    if (!person) return false;
    const NATION* nation = nation_at(e.nationality);
    // An entry whose nation is not found is not turned away by the continent.
    if (continent != -1 && nation && nation->continent != continent) return false;
    const PLAYER* p = player_data_of(person);
    // A player's award goes to a player (a position's to one of the position): one who has
    // left playing since is passed over.
    if (!still_plays(person) || (mask != 0 && (get_player_position_code(p) & mask) == 0)) return false;
    const int32_t who = e.person;
    return !excluded || std::find(excluded->begin(), excluded->end(), who) == excluded->end();
  });
}

// The reset day is not written; it stays as the constructor set it.
void YEAR_RATINGS::save_to_disk(std::vector<uint8_t>& out) const { list_.write(out); }

bool YEAR_RATINGS::load_from_disk(AWARD_READER& in) {
  const int read = list_.read(in, [](const YEAR_RATING_ENTRY& e) {
    return award_person_ok(e.person) && (e.nationality == -1 || nation_at(e.nationality));
  });
  if (read == 1) return in.fail(kYearRatingsSource, 96, "YEAR_RATINGS::load_from_disk() : cannot read count");
  if (read == 2) return in.fail(kYearRatingsSource, 115, "YEAR_RATINGS::load_from_disk() : cannot read entries");
  return true;
}
