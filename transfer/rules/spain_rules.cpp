// Spain: a player with more than five league games this season is not lent within his
// division; only competitive matches are checked.
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/player_stats.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_manager.h"

// The constructor supplies the fixed settings; the two overrides add what depends on a fixture's
// year or on the two clubs of a loan.
class SPAIN_RULES : public RULES {
 public:
  SPAIN_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    use_competitive_only();
    set_windows({{17, JUN, THU, 20, AUG, FRI}, {15, DEC, ANY, 31, JAN, ANY}});
    set_limits(50, 6);
  }

  void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits) override {
    // The base fills the limits first; run later, it could overwrite entry 5.
    RULES::get_squad_limits(fixture, limits);
    if (!limits || !fixture) return;
    const int year = fixture->year;
    // In these two competitions entry 5 is 4 in 2000 and 3 in any other year; elsewhere it falls
    // from 4 in 2000 to 3 in 2001 and 2002, and is 2 otherwise.
    if (fixture_in(fixture, {&idx::SPANISH_FIRST_DIVISION, &idx::SPANISH_CUP}))
      limits->entries[5] = year == 2000 ? 4 : 3;
    else
      limits->entries[5] = year == 2000 ? 4 : year == 2001 || year == 2002 ? 3 : 2;
  }
  int can_loan(const CLUB* club, const STAFF* person, char* text, int* reason) override {
    if (!refuse_loan_out_of_window(text, reason)) return 0;
    const CLUB* from = person_club(person);
    if (!from) return 1;
    const PLAYER* player = player_data_of(person);
    // Without playing data or statistics the count stays 0, so the games rule cannot refuse him.
    const float games = player && player_stats ? player_stats->get_stat(player, STAT_LEAGUE, 1, 0) : 0;
    // The test is strict: a fifth game still allows the loan, a sixth refuses it.
    if (same_division(from, club) && games > 5) {
      write_nation_text(text,
                        "Players who have played more than 5 league games may not be loaned between clubs in the same "
                        "division in {}<%s - Nation>{}.");
      return refuse(reason, REASON_LOAN_AFTER_FIVE_GAMES);
    }
    return 1;
  }
};

std::unique_ptr<RULES> make_spain_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<SPAIN_RULES>(rules_index, nation_index);
}
