// NATION_AWARDS: one group of awards (a nation's, or the World Cup's, the international or
// the European ones) with its month's ratings where it gives monthly awards. The base
// keeps the month rollover, the match hook and the saved form; the classes decide their
// awards on fixed days through the shared choosing routines here, which turn rating lists,
// competition and player statistics, manager records and votes into winners.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "award/award.h"
#include "award/month_award.h"
#include "award/month_ratings.h"
#include "award/team_award.h"
#include "award/year_award.h"
#include "award/year_ratings.h"
#include "platform/date.h"

struct FIXTURE;
struct MATCH_RECORD;
struct NATION;

// One award of a class's table, built in list order: its type (Y a year award, T a team
// award, M a month award), its record and competition (none: no competition), its home
// and world values, the span of Y and T awards (1 a season over two years) or the months
// of M awards (first month in the building year plus an offset, last month likewise),
// whether it is a player's award, and the notes (figures shown, the shortlist, the team's
// formation kind).
struct AWARD_ROW {
  char type;
  const int32_t* record;
  const int32_t* comp;
  int16_t home, world;
  uint8_t span;
  int8_t first_month, first_year, last_month, last_year;
  int32_t player;
  uint8_t show = 0;
  const SHORTLIST_DEFINITION* definition = nullptr;
  uint8_t formation = 0;
};

// One call of a choosing routine or a monthly step, as a group makes it: the routine's
// name, the award's slot and position (-1 when the award is not bound), the competition,
// the statistic or ranking type, the age limit, the position mask and each filter (-1
// off). list is 0 for the season's ratings, 1 for the calendar year's, -1 none.
struct AWARD_PLAN_STEP {
  const char* routine = "";
  DATE date;
  int32_t slot = -1, position = -1;
  int32_t comp = -1;
  int statistic = -1, age_limit = -1, mask = 0;
  int list = -1;
  int32_t nationality = -1, club_nation = -1, excluded_nationality = -1, home_nation = -1, division = -1,
          nation = -1, continent = -1;
};
// A listener told of every step before the routine decides anything; none by default. The
// groups call it in the game's own order, so a test can read a class's whole plan.
using AWARD_PLAN_HOOK = void (*)(const AWARD_PLAN_STEP& step);
void set_award_plan_hook(AWARD_PLAN_HOOK hook);

// The spans and the winners of the tables' rows.
constexpr uint8_t SPAN_SEASON = 1, SPAN_YEAR = 0;
constexpr int32_t WHO_PLAYER = 1, WHO_MANAGER = 0;

// Saves of this version and older hold the Irish and French awards without the month's
// ratings flag after them, and the Italian lists without their top goalscorers' data.
constexpr int32_t AWARDS_MONTH_FLAG_VERSION = 253991;
constexpr int32_t AWARDS_ITALIAN_SCORERS_VERSION = 253958;

// The group kinds.
constexpr uint8_t AWARDS_OF_NATION = 1;
constexpr uint8_t AWARDS_CONTINENTAL = 2;
constexpr uint8_t AWARDS_INTERNATIONAL = 4;

class NATION_AWARDS {
 public:
  // nation -1 for a group of no nation.
  NATION_AWARDS(int32_t slot, uint8_t kind, int32_t nation);
  virtual ~NATION_AWARDS();
  NATION_AWARDS(const NATION_AWARDS&) = delete;
  NATION_AWARDS& operator=(const NATION_AWARDS&) = delete;

  // The operations in their table's order.
  virtual void process_day(const DATE& date);
  virtual void process_match(const FIXTURE* fixture, const MATCH_RECORD* match);
  virtual void on_new_month();
  // Brings a team of the week up to date before it is shown; other awards are left alone.
  virtual void refresh_team_award(AWARD* award);
  // The age limit the class chooses the award's winners under, -1 none.
  virtual int age_limit(int position) const;

  // Each award's data in list order, the flag of the month's ratings and those ratings.
  void save_to_disk(std::vector<uint8_t>& out) const;
  bool load_from_disk(AWARD_READER& in);

  // The choosing routines. Nation, continent, division and club arguments are indexes, -1
  // no filter; an age limit of -1 none; a position mask of 0 any position.
  void choose_from_year_ratings(const DATE& date, YEAR_AWARD* award, YEAR_RATINGS* ratings, int32_t nationality,
                                int32_t club_nation, int32_t excluded_nationality, int32_t home_nation,
                                int32_t club_division, int ranking_type, int age_limit);
  void choose_from_year_ratings_by_region(const DATE& date, YEAR_AWARD* award, YEAR_RATINGS* ratings,
                                          int32_t continent, int position_mask, int ranking_type,
                                          std::vector<int32_t>* excluded);
  void choose_manager_of_year(int32_t comp, const DATE& date, YEAR_AWARD* award);
  void choose_from_votes(const DATE& date, YEAR_AWARD* award);
  void choose_from_comp_stats(int32_t comp, const DATE& date, YEAR_AWARD* award, int age_limit, int position_mask,
                              int statistic);
  void choose_from_international_comp_stats(int32_t comp, const DATE& date, YEAR_AWARD* award, int age_limit,
                                            int position_mask, int statistic);
  void choose_from_player_stats(const DATE& date, YEAR_AWARD* award, int32_t club_nation, int32_t nationality,
                                int32_t excluded_nationality, int32_t nation, int age_limit, int position_mask,
                                int statistic);
  void team_from_comp_stats(int32_t comp, TEAM_AWARD* award);
  void team_from_international_comp_stats(int32_t comp, TEAM_AWARD* award);
  // A team of the week from the latest played fixtures; it is not kept, rewarded or told.
  void team_from_matches(int32_t comp, TEAM_AWARD* award);

  // A division of the nation that does not run as a league in this game (its nation in the
  // background with competitions not built, or not played) has nothing to decide from: the
  // classes pass its decisions by without a word.
  static bool runs_as_league(int32_t comp);

  int award_count() const { return static_cast<int>(awards_.size()); }
  AWARD* award(int position) const;
  MONTH_RATINGS* month_ratings() const { return month_.get(); }
  NATION* nation_record() const;
  // The first award bound to a record, or none.
  AWARD* first_award() const;

  int32_t nation;
  uint8_t kind;
  int32_t slot;

 protected:
  // What a save of the loaded game's version holds of the group: whether the award at the
  // position saved its data (one built new reads nothing), and whether the month's
  // ratings flag follows the awards (without it the month's ratings start empty).
  virtual bool award_saved(int position) const;
  virtual bool month_flag_saved() const;
  // Reads a saved award's data; a class whose award was saved in another form in older
  // versions reads that form here.
  virtual bool load_award(int position, AWARD_READER& in);
  // Builds the class's awards from its table in list order.
  void build_awards(const AWARD_ROW* rows, int count);
  // The matches of the nation's league divisions alone feed the month's ratings.
  void process_domestic_match(const FIXTURE* fixture, const MATCH_RECORD* match);
  // Whether today is day d of month m (0-based) of its year, moved to the weekday (-1 none).
  static bool is_day(const DATE& today, int day_of_month, int month, int weekday = -1);
  // The award at the position as its class, when it is bound: the routines' subject.
  template <class T>
  T* bound(int position) const {
    AWARD* a = award(position);
    return a && a->is_bound() ? dynamic_cast<T*>(a) : nullptr;
  }
  // Monthly decisions of the classes.
  void manager_of_the_month(int position);
  void player_of_the_month(int position, int age_limit);
  // The team of the week among the positions rebuilt when it is the one shown.
  void refresh_teams_of_week(AWARD* shown, std::initializer_list<int> positions);
  // The new-season rollover of the monthly awards on the key-nation record's day: their
  // slots move to the year the group's next season starts in.
  void new_season_rollover(const DATE& today, std::initializer_list<int> positions);

  std::vector<std::unique_ptr<AWARD>> awards_;
  std::unique_ptr<MONTH_RATINGS> month_;
  bool keeps_month_ratings_ = false;

 private:
  // The three places as place(i, person, club, value) gives them, kept as the award's result.
  template <class Place>
  void set_three(const DATE& date, YEAR_AWARD* award, Place place);
  // The statistic routines' common walk: passes over the competition's players by the
  // statistic, each with a games threshold of the fraction times the figure.
  void choose_from_stats(const class COMP* comp, const DATE& date, YEAR_AWARD* award, int age_limit,
                         int position_mask, int statistic, float start, int figure, bool national_teams);
  void team_from_stats(const class COMP* comp, TEAM_AWARD* award, int figure, bool national_teams);
};
