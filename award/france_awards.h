// FRANCE_AWARDS: the French national awards of the calendar year (player, foreign player,
// most popular and most unpopular player), decided on 20 December from the year's ratings,
// and the manager, under-23 player and each division's players, goalkeepers, teams of the
// week and of the season, decided on 6 June.
#pragma once
#include "award/nation_awards.h"

constexpr int FRANCE_AWARDS_SLOT = 9;

// Where a list of the French awards keeps each division's awards.
struct FRENCH_DIVISION_AWARDS {
  const int32_t* comp;
  int team_of_week, players_player, goalkeeper, player, team;  // team -1 when the list has none
};

class FRANCE_AWARDS : public NATION_AWARDS {
 public:
  FRANCE_AWARDS();

  void process_day(const DATE& date) override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;

 protected:
  // The older list without the teams of the season and the national division.
  FRANCE_AWARDS(const AWARD_ROW* rows, int count, const FRENCH_DIVISION_AWARDS* divisions, int division_count);
  bool month_flag_saved() const override;

 private:
  const FRENCH_DIVISION_AWARDS* divisions_;
  int division_count_;
};
