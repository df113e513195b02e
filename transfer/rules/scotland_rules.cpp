// Scotland: the cups are cup-tied from two rounds after a player's last for another club;
// Premier Division clubs do not lend to one another; trialists may play.
#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_manager.h"

class SCOTLAND_RULES : public RULES {
 public:
  SCOTLAND_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    // One window across the new year, from the Sunday nearest 30 May to the Friday nearest 30
    // March, so buying stops for only about two months in spring.
    set_windows({{30, MAY, SUN, 30, MAR, FRI}});
    set_trialists_may_play(1);
  }

  uint8_t check_player_eligible(const STAFF* person, const FIXTURE* fixture) override {
    if (fixture_in(fixture, {&idx::SCOTTISH_CUP, &idx::SCOTTISH_LEAGUE_CUP}))
      if (const COMP_STATS_PLAYER* entry = other_club_entry(person, fixture)) {
        const int last = entry->last_round;
        // With last 3, rounds up to 4 are refused and round 5 goes on to the base check; a last of
        // 255 skips the test. Only the low byte of round_index counts.
        if (last != 255 && (fixture->round_index & 0xFF) < last + 2) return INELIGIBLE_CUP_TIED;
      }
    return RULES::check_player_eligible(person, fixture);
  }
  void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits) override {
    RULES::get_squad_limits(fixture, limits);
    if (!limits || !fixture) return;
    const CLUB* home = fixture->home();
    // In the reserve competition the home club's division alone decides; the away club is not
    // looked at.
    if (is_key(fixture->comp_id, idx::RESERVE) && home && is_key(home->division, idx::SCOTTISH_PREMIER_DIVISION)) {
      limits->entries[22] = 21;
      limits->entries[23] = 3;
      limits->age_rule_competition = idx::RESERVE;
    } else if (is_key(fixture->comp_id, idx::SCOTTISH_PREMIER_DIVISION)) {
      // A second age rule, which the squad checks do not read.
      limits->entries[6] = 21;
      limits->entries[8] = 2;
      limits->age_rule_competition = idx::SCOTTISH_PREMIER_DIVISION;
    }
  }
  int can_loan(const CLUB* club, const STAFF* person, char* text, int* reason) override {
    const CLUB* from = person_club(person);
    // Refused only when both clubs are known; a trialist has no club here and passes.
    if (club && from && is_key(club->division, idx::SCOTTISH_PREMIER_DIVISION) &&
        is_key(from->division, idx::SCOTTISH_PREMIER_DIVISION)) {
      write_comp_text(text, "Players may not be loaned between clubs in the {}<%s - Competition>{}.",
                      division_of(club));
      return refuse(reason, REASON_LOAN_SAME_DIVISION);
    }
    // The base can_loan is not called, so the division test is the only refusal made here.
    return 1;
  }
  void get_loan_period(const CLUB* club, const CLUB* other, int* em, int* ey, int* lm, int* ly,
                       const STAFF* person) override {
    // From age 22 the loan is short, next month to three months after; at 21 or younger, or with
    // no person given, the base period applies.
    if (person && person->age > 21)
      short_loan_period(em, ey, lm, ly);
    else
      RULES::get_loan_period(club, other, em, ey, lm, ly, person);
  }
};

std::unique_ptr<RULES> make_scotland_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<SCOTLAND_RULES>(rules_index, nation_index);
}
