// A player away with his national squad: the simulated matches do not count him, his club's
// close season neither gives him holiday days nor spares him training injuries, three of
// them away on the day of the club's next league match move it when his manager asks, and
// scouts asked about him do not go to his club's matches meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "comp/key_nation.h"
#include "match/injury_manager.h"
#include "match/simulated_stats.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/scout_manager.h"
#include "platform/textutil.h"
#include "../comp/store_world.h"

namespace {

class NationalDuty : public StoreWorld {
 protected:
  void SetUp() override {
    StoreWorld::SetUp();
    if (HasFatalFailure()) return;
    fixture_manager = store;
    seed_random(38);
    club = english[0];
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (STAFF* s = staff_at(db_clubs[club].squad[k]); player_data_of(s) && s->club == club) squad.push_back(s);
    ASSERT_GE(squad.size(), 3u);
  }
  void TearDown() override {
    set_random_script(nullptr);
    destroy_scout_manager();
    destroy_manager_manager();
    fixture_manager = nullptr;
    StoreWorld::TearDown();
  }
  // Into England's senior squad.
  void call_up(STAFF* s) {
    s->national_team = national(idx::ENGLAND);
    s->squad_flags = static_cast<uint8_t>(s->squad_flags | 4);
  }
  // An England friendly on the day.
  void international_on(const DATE& on) {
    put(fixture(idx::FRIENDLY, national(idx::ENGLAND), national(idx::SCOTLAND), on, FIXTURE_KIND_INTERNATIONAL));
  }
  // A weekday a few days into the club's close season (its first half: the holiday).
  DATE holiday_day() {
    DATE start, end;
    DATE d = current_date;
    for (int i = 0; i < 400; ++i, d = d.add_days(1)) {
      current_date = d;
      if (get_club_season_dates(club_at(club), &start, &end)) continue;
      DATE last = end;
      if (last.is_after(d)) last.set(last.get_day_of_year(), last.get_year() - 1);
      const int since = injury_days_from(last, d);
      if (since >= 12 && since < 30 && injury_days_from(d, start) > since && d.get_weekday() < 5) return d;
    }
    ADD_FAILURE() << "no close season";
    return d;
  }

  int32_t club = -1;
  std::vector<STAFF*> squad;
};

}  // namespace

TEST_F(NationalDuty, TheSimulatedMatchesDoNotCountPlayersAwayWithTheirCountry) {
  const int before = SIMULATED_STATS::availability(club);
  ASSERT_GE(before, 3);
  call_up(squad[0]);
  call_up(squad[1]);
  // A match of their squad four days ahead does not take them away yet.
  international_on(current_date.add_days(4));
  EXPECT_EQ(SIMULATED_STATS::availability(club), before);
  international_on(current_date.add_days(1));
  EXPECT_EQ(SIMULATED_STATS::availability(club), before - 2);
}

// Ten close-season days cost 55 fitness points each at home; with his squad he trains.
TEST_F(NationalDuty, AwayWithHisCountryThePlayerHasNoHoliday) {
  const DATE first = holiday_day();
  STAFF* player = squad[0];
  struct Case {
    bool away;
    int fitness;
  } cases[] = {{false, FULL_FITNESS - 10 * 55}, {true, FULL_FITNESS}};
  for (const Case& c : cases) {
    current_date = first;
    injury_manager->reset_person(player->id);
    current_date = first.add_days(10);
    if (c.away) {
      call_up(player);
      international_on(current_date);
    }
    injury_manager->update_person(player);
    EXPECT_EQ(+injury_manager->person_state(player->id)->fitness, c.fitness) << c.away;
  }
}

// The same scripted training attempt: spared on holiday at home, hurt with his squad.
TEST_F(NationalDuty, AwayWithHisCountryThePlayerIsNotSparedOnHoliday) {
  current_date = holiday_day();
  STAFF* player = squad[0];
  PLAYER* data = player_data_of(player);
  data->injury_proneness = 10;
  data->goalkeeper = 1;
  RANDOM_SCRIPT script;
  for (const bool away : {false, true}) {
    injury_manager->reset_person(player->id);
    if (away) {
      call_up(player);
      international_on(current_date);
    }
    // The first attempt takes him; t 0, the chance, the knee, its range kept, twisted knee.
    script.answers.assign({player->id, 0, 0, 3, 1, 0});
    set_random_script(&script);
    injury_manager->daily_update();
    set_random_script(nullptr);
    const CURRENT_INJURY* injury = injury_manager->get_current_injury(player);
    EXPECT_EQ(injury != nullptr, away) << away;
    if (injury) {
      EXPECT_EQ(+injury->type, 22);
    }
  }
}

// A league player in an all-star squad is away with it from the day before the all-star
// match to the day after; a player of a club outside the league is not.
TEST_F(NationalDuty, AnAllStarSquadTakesItsLeaguePlayerAroundItsMatch) {
  ASSERT_GE(idx::AMERICAN_MLS_ALL_STARS, 0);
  ASSERT_GE(idx::MLS_ALL_STARS_WEST, 0);
  int32_t american = -1;
  for (int32_t c = 0; c < db_club_count && american < 0; ++c)
    if (db_clubs[c].nation == idx::UNITED_STATES && !is_national_team_index(c) && c != idx::MLS_ALL_STARS_EAST &&
        c != idx::MLS_ALL_STARS_WEST)
      american = c;
  ASSERT_GE(american, 0);
  STAFF* star = squad[0];
  star->club = american;
  CLUB& west = db_clubs[idx::MLS_ALL_STARS_WEST];
  west.squad[0] = star->id;
  const DATE match = current_date.add_days(10);
  put(fixture(idx::AMERICAN_MLS_ALL_STARS, idx::MLS_ALL_STARS_EAST, idx::MLS_ALL_STARS_WEST, match, 6));
  struct Case {
    int days;  // from the match
    bool in_league;
    bool away;
  } cases[] = {{-1, true, true}, {1, true, true}, {0, true, true}, {-2, true, false}, {2, true, false},
               {0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    db_clubs[american].division = c.in_league ? idx::AMERICAN_MAJOR_LEAGUE : NO_LINK;
    char text[80] = "";
    const CLUB* team = player_international_status(star, match.add_days(static_cast<int16_t>(c.days)), club_at(club),
                                                   text, sizeof text);
    EXPECT_EQ(team, c.away ? &west : nullptr);
    EXPECT_STREQ(text, c.away ? "A-S< - COMMENT - all star squad>" : "");
  }
}

// The club's next match, ten days ahead, on the day of an England friendly: with three of
// its players in the squad the FA moves a league match (0) to a later day; with two, a club
// of 4000 is refused (1); a cup tie is never moved (6). Each answer is one request counted.
TEST_F(NationalDuty, ThreeInternationalsAwayMoveTheNextLeagueMatchButNoCupTie) {
  create_manager_manager();
  CLUB& c = db_clubs[club];
  ASSERT_NE(non_player_data_of(staff_at(c.manager)), nullptr);
  ASSERT_GE(+c.division, 0);
  ASSERT_GE(idx::ENGLISH_FA_CUP, 0);
  run(c.division);
  c.reputation = 4000;
  const DATE on = current_date.add_days(10);
  international_on(on);
  struct Case {
    const char* what;
    int32_t comp;
    int away;
    int code;
  } cases[] = {{"league, three away", c.division, 3, 0},
               {"league, two away", c.division, 2, 1},
               {"cup, three away", idx::ENGLISH_FA_CUP, 3, 6}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    for (int i = 0; i < 3; ++i) {
      squad[static_cast<std::size_t>(i)]->national_team = NO_LINK;
      if (i < k.away) call_up(squad[static_cast<std::size_t>(i)]);
    }
    MANAGER_JOB* j = manager_manager->job(&c);
    j->fa_requests_made = 0;
    put(fixture(k.comp, club, english[1], on));
    EXPECT_EQ(manager_manager->make_fa_request(&c, 2), k.code);
    EXPECT_EQ(+j->fa_requests_made, 1);
    std::vector<FIXTURE> next;
    for (const FIXTURE& f : fixtures_of(club, 2001, 1))
      if (f.comp_id == k.comp) next.push_back(f);
    ASSERT_EQ(next.size(), 1u) << "the match is kept, once";
    EXPECT_EQ(next[0].date().same_day_as(on), k.code != 0);
    if (k.code == 0) {
      EXPECT_TRUE(next[0].date().is_after(on));
    }
    ASSERT_TRUE(store->remove_fixture(&next[0]));
  }
}

// Another club's manager has asked his scouts about a player: his club's league match is
// worth watching unless an England match of his squad lies within a day of it.
TEST_F(NationalDuty, ScoutsDoNotWatchHisClubsMatchWhileHeIsAwayWithHisCountry) {
  create_scout_manager();
  STAFF* player = squad[0];
  const int32_t league = db_clubs[club].division;
  ASSERT_GE(league, 0);
  ASSERT_EQ(scout_manager->add_scout_request(player, club_at(english[2])), 1);
  const DATE international = current_date.add_days(10);
  international_on(international);
  struct Case {
    int days;  // of the club's match from the international
    bool called_up;
    int of_interest;
  } cases[] = {{0, false, 1}, {-2, true, 1}, {-1, true, 0}, {0, true, 0}, {1, true, 0}, {2, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.days << (c.called_up ? " called up" : ""));
    player->national_team = NO_LINK;
    player->squad_flags = static_cast<uint8_t>(player->squad_flags & ~4);
    if (c.called_up) call_up(player);
    current_date = international.add_days(static_cast<int16_t>(c.days));
    const FIXTURE match = fixture(league, club, english[1], current_date);
    EXPECT_EQ(scout_manager->is_match_of_interest(&match), c.of_interest);
  }
}

// A member withdrawn injured is replaced by the first fit candidate, but not by one whose
// club played yesterday or plays today within a day of a match of the squad: the club may
// have picked him already, and he would be on both sides' books for that date.
TEST_F(NationalDuty, AReplacementIsNotTakenFromAClubThatPlaysBesideTheSquadsMatch) {
  ASSERT_EQ(create_national_teams(), 1);
  const CLUB* england = club_at(national(idx::ENGLAND));
  auto members = [&] {
    std::vector<STAFF*> out;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (STAFF* s = staff_at(england->squad[k]); s && is_in_national_squad(s, idx::ENGLAND, 0)) out.push_back(s);
    return out;
  };
  // The squad picked for the last of the internationals; the member withdrawn and the man
  // who came in for him.
  auto pick_and_replace = [&](const std::vector<int>& internationals, STAFF* withdrawn) {
    for (const int d : internationals) international_on(current_date.add_days(static_cast<int16_t>(d)));
    const FIXTURE last = fixture(idx::FRIENDLY, national(idx::ENGLAND), national(idx::SCOTLAND),
                                 current_date.add_days(static_cast<int16_t>(internationals.back())),
                                 FIXTURE_KIND_INTERNATIONAL);
    national_teams->select_squad(idx::ENGLAND, 0, current_date, &last, 0);
    const std::vector<STAFF*> before = members();
    if (!withdrawn) withdrawn = before.empty() ? nullptr : before.back();
    if (std::find(before.begin(), before.end(), withdrawn) == before.end()) return std::pair<STAFF*, STAFF*>{};
    national_teams->withdraw_injured_player(withdrawn, 14);
    STAFF* in = nullptr;
    for (STAFF* s : members())
      if (std::find(before.begin(), before.end(), s) == before.end()) in = s;
    return std::pair<STAFF*, STAFF*>{withdrawn, in};
  };
  // Each case leaves the store as it found it.
  auto clear_store = [&] {
    for (const int32_t side : {club, national(idx::ENGLAND)})
      for (FIXTURE& f : fixtures_of(side)) ASSERT_TRUE(store->remove_fixture(&f));
  };
  const int32_t league = db_clubs[club].division;
  ASSERT_GE(league, 0);
  struct Case {
    const char* what;
    std::vector<int> internationals;  // days from today
    int club_match;                   // days from today
    bool called;
  } cases[] = {{"international tomorrow, club today", {1}, 0, false},
               {"internationals today and in three days, club today", {0, 3}, 0, false},
               {"internationals today and in three days, club yesterday", {0, 3}, -1, false},
               {"international tomorrow, club yesterday", {1}, -1, true},
               {"international tomorrow, club tomorrow (not picked yet)", {1}, 1, true},
               {"international in three days, club today", {3}, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [withdrawn, first] = pick_and_replace(c.internationals, nullptr);
    ASSERT_NE(withdrawn, nullptr);
    ASSERT_NE(first, nullptr) << "with no club match the first candidate comes in";
    clear_store();
    national_teams->remove_from_squad(idx::ENGLAND, 0, first);  // a candidate again
    const int32_t own = first->club;
    first->club = club;  // at a club whose matches the store holds
    put(fixture(league, club, english[1], current_date.add_days(static_cast<int16_t>(c.club_match))));
    const auto [again, in] = pick_and_replace(c.internationals, withdrawn);
    ASSERT_EQ(again, withdrawn) << "the same squad is picked again";
    EXPECT_EQ(in == first, c.called);
    EXPECT_EQ(is_in_national_squad(first, idx::ENGLAND, 0), c.called);
    if (!c.called && in) {
      const int32_t his_club = in->club;  // packed: copied
      EXPECT_NE(his_club, club) << "nobody of the club that plays";
    }
    clear_store();
    if (in) national_teams->remove_from_squad(idx::ENGLAND, 0, in);
    first->club = own;
  }
  destroy_national_teams();
}
