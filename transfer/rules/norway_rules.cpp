// Norway: clubs may buy all year, but a player who joins after the end of August plays
// only from the new year, and a newcomer waits three days (from the game's start on).
#include "comp/fixture.h"
#include "database/database.h"
#include "database/staff_contract.h"
#include "news/news_item.h"
#include "state/game_globals.h"
#include "transfer/rules/national_rules.h"

class NORWAY_RULES : public RULES {
 public:
  NORWAY_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    // Open all year; its close is the deadline the news tells of.
    set_windows({{1, SEP, ANY, 31, AUG, ANY}});
    use_squad_limit(5, 1);
    use_loan_window();
  }

  uint8_t check_player_eligible(const STAFF* person, const FIXTURE* fixture) override {
    if (!person || !competitive_fixture(fixture)) return ELIGIBLE;
    // While the world is played forward to the game's start its squads play as it began
    // with them: the new game dates every club job five weeks before the start, after many
    // matches of a season already under way, which would otherwise find nobody registered.
    if (current_date.is_before(game_start_date)) return RULES::check_player_eligible(person, fixture);
    const DATE joined = person->club_job_date;
    const DATE deadline = get_window_date(&windows_[0].close, fixture->year);
    if (joined.is_after(deadline)) return INELIGIBLE_JOINED_AFTER_DEADLINE;
    const bool on_loan = contracts_running() && loan_contract_of(person);
    if (!on_loan && current_date.days_between(joined) < 3) return INELIGIBLE_JUST_JOINED;
    return RULES::check_player_eligible(person, fixture);
  }
  void post_deadline_news(const WINDOW_BOUND* bound, int phase, int year) override {
    if (phase != DEADLINE_OPENS) RULES::post_deadline_news(bound, phase, year);
  }
  void format_deadline_news(const NEWS_ITEM* item, int full, COMP_TEXT* text) override {
    if (!item) return;
    switch (item->get_param(1)) {
      case DEADLINE_PASSED:
        write_deadline_text(item, text,
                            "The transfer deadline for {}<%s - Nationality>{} clubs has passed. New players will not "
                            "be eligible to play in the rest of this season's matches.",
                            full, 2, true);
        return;
      case DEADLINE_TODAY:
        write_deadline_text(item, text,
                            "Today is the last day for {}<%s - Nationality>{} clubs to buy players to play in the "
                            "remainder of this season.",
                            full, 2, true);
        return;
      case DEADLINE_NEXT_WEEK:
        write_deadline_text(item, text, "The deadline for {}<%s - Nationality>{} transfers is next week.", full, 14,
                            true);
        return;
      default: RULES::format_deadline_news(item, full, text);
    }
  }
};

std::unique_ptr<RULES> make_norway_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<NORWAY_RULES>(rules_index, nation_index);
}
