// IRELAND_AWARDS: the Republic of Ireland's players of the season chosen from the season's
// ratings, its player of the month from either division, and for the premier and first
// divisions the team of the week, the players, young players, top goalscorers, teams and
// managers of the season (decided on 1 May) and the managers of the month.
#pragma once
#include "award/nation_awards.h"

constexpr int IRELAND_AWARDS_SLOT = 12;

// Where a list of the Irish awards keeps each division's awards.
struct IRISH_DIVISION_AWARDS {
  const int32_t* comp;
  int team_of_week, player, young_player, top_goalscorer, team, manager, manager_of_month;
};
struct IRISH_AWARD_POSITIONS {
  int player_of_month;  // -1 when the list has none
  IRISH_DIVISION_AWARDS divisions[2];
};

class IRELAND_AWARDS : public NATION_AWARDS {
 public:
  IRELAND_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void on_new_month() override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;

 protected:
  // The older list without the player of the month keeps the same decisions.
  IRELAND_AWARDS(const AWARD_ROW* rows, int count, const IRISH_AWARD_POSITIONS& positions);
  bool month_flag_saved() const override;

 private:
  const IRISH_AWARD_POSITIONS& positions_;
};
