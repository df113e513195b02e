// The keys world with its fixture store, and a cup class whose rounds and teams a test
// gives: it builds its round table, statistics and tree as every cup class does, and a day
// driver runs the day loop's passes and plays the cup's fixtures by a scorer of the test.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "club/finance.h"
#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/fix_man.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/textutil.h"
#include "store_world.h"

class TestKnockout : public CUP {
 public:
  TestKnockout(int32_t record, int16_t edition, std::vector<CUP_ROUND> table, const std::vector<int32_t>& clubs,
               bool build_tree = true)
      : calendar(std::move(table)) {
    record_id = record;
    year = edition;
    team_count = static_cast<int16_t>(clubs.size());
    cup_teams = new CUP_TEAM[clubs.size()];
    for (std::size_t i = 0; i < clubs.size(); ++i) cup_teams[i] = {clubs[i], 0, CUP_TEAM_IN};
    take_calendar();
    stats = new COMP_STATS(this);
    if (build_tree) tree_result = map_fixture_tree();
  }
  ~TestKnockout() override { free_edition(); }
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override {
    if (stage != -1) return nullptr;
    auto c = std::make_unique<STAGE_CALENDAR>();
    c->cup_rounds = calendar;
    return c;
  }
  int setup_edition() override { return 1; }

  std::vector<CUP_ROUND> calendar;
  int tree_result = 0;
};

// Goals of a played fixture: home, away, and optionally extra time and penalties.
struct CUP_SCORE {
  int home, away;
  int home_aet = 255, away_aet = 255, home_pen = 255, away_pen = 255;
};

class CupWorld : public StoreWorld {
 protected:
  void SetUp() override {
    StoreWorld::SetUp();
    seed_random(1234);
    create_finance();
    create_staff_records();
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) clubs.push_back(c);
  }
  void TearDown() override {
    cup.reset();
    destroy_staff_records();
    destroy_finance();
    StoreWorld::TearDown();
  }

  // A round of the table: one match a tie unless legs is 2.
  static CUP_ROUND round(int16_t code, int16_t ties, int16_t entrants, int16_t first_entrant, int draw_day,
                         int match_day, int8_t legs = 1, int8_t slot = 1) {
    CUP_ROUND r;
    std::memset(&r, 0, sizeof r);
    r.draw_day = static_cast<int16_t>(draw_day);
    r.match_day = static_cast<int16_t>(match_day);
    r.time_slot = slot;
    r.round_code = code;
    r.team_slots = static_cast<int16_t>(2 * ties);
    r.tie_count = ties;
    r.new_entrants = entrants;
    r.first_entrant = first_entrant;
    r.legs = legs;
    r.days_between = 7;
    r.fixture_kind = 5;
    r.venue_kind = 0;
    for (CUP_MATCH_MOVE& m : r.moves) m.news_kind = -1;
    return r;
  }
  // Fills rounds index and returns the table.
  static std::vector<CUP_ROUND> indexed(std::vector<CUP_ROUND> table) {
    for (std::size_t i = 0; i < table.size(); ++i) table[i].round_index = static_cast<int16_t>(i);
    return table;
  }

  TestKnockout* make_cup(std::vector<CUP_ROUND> table, int teams, int32_t record = -1, bool build = true) {
    if (record < 0) record = idx::ENGLISH_LEAGUE_CUP;
    std::vector<int32_t> entrants(clubs.begin(), clubs.begin() + teams);
    cup = std::make_unique<TestKnockout>(record, 2001, indexed(std::move(table)), entrants, build);
    registry[static_cast<std::size_t>(record)] = cup.get();
    return cup.get();
  }

  // The cup's fixtures on the day and slot, as stored.
  std::vector<FIXTURE> cup_fixtures(int day, int slot, int year = 2001) {
    LLIST out;
    out.init();
    store->day_fixtures(year, day, slot, cup->record_id, -1, -2, &out);
    std::vector<FIXTURE> result;
    for (LLIST_NODE* n = out.first; n; n = n->next) result.push_back(*static_cast<FIXTURE*>(n->data));
    out.free_nodes();
    return result;
  }
  std::vector<FIXTURE> all_cup_fixtures() {
    std::vector<FIXTURE> all;
    for (int d = 0; d < 366; ++d)
      for (int s = 0; s < 3; ++s)
        for (const FIXTURE& f : cup_fixtures(d, s)) all.push_back(f);
    return all;
  }

  using SCORE = CUP_SCORE;
  using Scorer = std::function<SCORE(const FIXTURE&)>;

  // Plays the stored fixture and hands it to the cup.
  int play(const FIXTURE& copy, const SCORE& s) {
    FIXTURE* stored = store->find_fixture(&copy);
    EXPECT_NE(stored, nullptr);
    if (!stored) return -99;
    stored->home_goals = static_cast<uint8_t>(s.home);
    stored->away_goals = static_cast<uint8_t>(s.away);
    stored->home_half_time = stored->away_half_time = 0;
    stored->home_goals_aet = static_cast<uint8_t>(s.home_aet);
    stored->away_goals_aet = static_cast<uint8_t>(s.away_aet);
    stored->home_penalties = static_cast<uint8_t>(s.home_pen);
    stored->away_penalties = static_cast<uint8_t>(s.away_pen);
    return cup->process_fixture(stored, nullptr);
  }

  // One day of the day loop: in each slot the cup's step and its matches, then the
  // evening pass and the store's step.
  void run_day(int day, const Scorer& scorer) {
    today(day, 2001);
    for (int slot = 0; slot < 3; ++slot) {
      time_slot = static_cast<uint8_t>(slot);
      cup->daily_update(current_date, 0);
      for (const FIXTURE& f : cup_fixtures(day, slot))
        if (!f.is_played()) play(f, scorer(f));
    }
    time_slot = 2;
    cup->daily_update(current_date, 1);
    store->daily_update();
  }

  std::vector<NEWS_ITEM> news_of(int32_t type, int seat = 0) {
    std::vector<NEWS_ITEM> out;
    for (const NEWS_ITEM& n : news->copy_category(&db_staff[db_staff_count - HUMAN_SEATS + seat], 0))
      if (n.type == type) out.push_back(n);
    return out;
  }

  std::unique_ptr<TestKnockout> cup;
  std::vector<int32_t> clubs;
};
