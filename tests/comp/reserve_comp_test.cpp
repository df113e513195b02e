// Reserve fixtures behind the league matches, the sides that can play them, the B and
// under-21 internationals and the reserve match report, on the keys world with France,
// Turkey, Belgium and Scotland in the game beside England.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp_util.h"
#include "comp/fix_man.h"
#include "comp/reserve_comp.h"
#include "comp/stadium.h"
#include "database/club_names.h"
#include "news/record_entries.h"
#include "platform/comp_text.h"
#include "store_world.h"

namespace {
class Reserves : public StoreWorld {
 protected:
  void SetUp() override {
    create_store = false;
    StoreWorld::SetUp();
    for (int32_t n : {idx::FRANCE, idx::TURKEY, idx::BELGIUM, idx::SCOTLAND}) db_nations[n].activity |= NATION_BACKGROUND;
    ASSERT_GE(number_active_groups(), 1);
    store = new FIXTURE_MANAGER(2001, nullptr, 1);
    reserves = std::make_unique<RESERVE_COMP>();
    reserve_comp = reserves.get();
    reserves->create_second_team_comps();
    // Two English clubs of their own grounds (some share one), without second grounds.
    home = english[0];
    for (int32_t c : english)
      if (db_clubs[c].stadium != db_clubs[home].stadium && away < 0) away = c;
    db_clubs[away].second_stadium = NO_LINK;
    db_clubs[home].second_stadium = NO_LINK;
    ASSERT_NE(+db_clubs[home].stadium, +db_clubs[away].stadium);
  }
  void TearDown() override {
    reserves.reset();
    leagues.clear();
    StoreWorld::TearDown();
  }

  // A running division whose table holds the clubs, the first row its leader.
  void division(int32_t record, std::vector<int32_t> clubs) {
    auto l = std::make_unique<TestLeague>(record, static_cast<int>(clubs.size()));
    for (std::size_t i = 0; i < clubs.size(); ++i) l->table[i].club = clubs[i];
    registry[static_cast<std::size_t>(record)] = l.get();
    leagues.push_back(std::move(l));
  }
  // Makes the two clubs a pair of the nation's division.
  void move_to(int32_t nation, int32_t record, int32_t a, int32_t b) {
    for (int32_t c : {a, b}) {
      db_clubs[c].nation = nation;
      db_clubs[c].division = record;
    }
    division(record, {a, b});
  }
  FIXTURE league_match(int32_t comp, int32_t h, int32_t a, const DATE& on) {
    FIXTURE f = fixture(comp, h, a, on);
    f.round_code = 0;
    return f;
  }
  // An unplayed reserve fixture of the two clubs' reserve sides.
  FIXTURE reserve_match(int32_t h, int32_t a, const DATE& on) {
    FIXTURE f = new_fixture();
    f.comp_id = idx::RESERVE;
    f.home_id = h;
    f.away_id = a;
    f.day = static_cast<int16_t>(on.get_day_of_year());
    f.year = static_cast<int16_t>(on.get_year());
    f.edition_year = f.year;
    f.kind = FIXTURE_KIND_FRIENDLY;
    f.time_slot = TIME_AFTERNOON;
    f.home_first_team = f.away_first_team = 0;
    f.stadium_id = db_clubs[h].stadium;
    return f;
  }
  // The reserve fixtures of the club on the day.
  std::vector<FIXTURE> reserve_fixtures(int32_t club, const DATE& on) {
    std::vector<FIXTURE> out;
    for (const FIXTURE& f : fixtures_of(club, on.get_year()))
      if (f.comp_id == idx::RESERVE && f.day == on.get_day_of_year()) out.push_back(f);
    return out;
  }
  std::size_t reserves_after_saturday(int32_t comp, int32_t h, int32_t a, const DATE& on, int16_t stage_code = 0) {
    FIXTURE f = league_match(comp, h, a, on);
    f.stage_code = stage_code;
    put(f);
    reserves->arrange_reserve_fixtures(on);
    return reserve_fixtures(h, on.subtract_days(2)).size();
  }
  // The club's squad: `unpicked` of its own players free for the reserves, `empty` empty
  // places, the rest filled with people of other clubs.
  void squad(int32_t club, int unpicked, int empty, int young = 0) {
    CLUB& c = db_clubs[club];
    std::vector<int32_t> own, others, donors;
    for (int32_t p = 0; p < db_staff_count - HUMAN_SEATS; ++p) {
      if (db_staff[p].player_data == NO_LINK) continue;
      const int32_t of = db_staff[p].club;
      (of == club ? own : others).push_back(p);
      // The last English clubs, which no test plays, give players to clubs short of them.
      if (std::find(english.begin() + 12, english.end(), of) != english.end() && of != home && of != away)
        donors.push_back(p);
    }
    while (own.size() < static_cast<std::size_t>(unpicked) && !donors.empty()) {
      db_staff[donors.back()].club = club;
      own.push_back(donors.back());
      donors.pop_back();
    }
    int place = 0;
    for (int i = 0; i < unpicked; ++i, ++place) {
      STAFF& s = db_staff[own[static_cast<std::size_t>(i)]];
      s.squad_flags = 0;
      s.birth_date.set(0, i < young ? 1983 : 1970);
      c.squad[place] = s.id;
    }
    for (int i = 0; i < empty; ++i) c.squad[place++] = NO_LINK;
    for (std::size_t i = 0; place < CLUB_SQUAD_SIZE; ++i) c.squad[place++] = others[i];
  }
  void set_nation_for_b_sides(int32_t nation) {
    ASSERT_GE(+db_nations[nation].player_count, 70);  // players enough for a B side
    db_clubs[national(nation)].reputation = 3000;
    db_clubs[national(nation)].second_stadium = db_clubs[english[2 + nation % 3]].stadium;
    db_clubs[second_national_team_index(nation)].second_stadium = db_clubs[english[5 + nation % 3]].stadium;
  }
  // The second-team fixtures filed when a senior international of the competition is.
  std::vector<FIXTURE> second_team_fixtures(int32_t comp, const DATE& on, int16_t round_code, int16_t stage_code) {
    delete store;
    const DATE before = on.subtract_days(30);
    today(before.get_day_of_year(), before.get_year());
    store = new FIXTURE_MANAGER(on.get_year(), nullptr, 1);
    FIXTURE f = new_fixture();
    f.comp_id = comp;
    f.home_id = national(idx::ENGLAND);
    f.away_id = national(idx::SCOTLAND);
    f.day = static_cast<int16_t>(on.get_day_of_year());
    f.year = static_cast<int16_t>(on.get_year());
    f.edition_year = f.year;
    f.kind = FIXTURE_KIND_INTERNATIONAL;
    f.round_code = round_code;
    f.stage_code = stage_code;
    f.time_slot = TIME_AFTERNOON;
    f.stadium_id = db_clubs[english[0]].stadium;
    f.rules = FIXTURE_RULE_REPLAY_ON_DRAW;  // the second teams never replay
    // The senior fixture as the store hands it over, before it is filed.
    reserves->add_second_team_international(&f);
    senior_rules = f.rules;
    std::vector<FIXTURE> out;
    for (int32_t side : {national(idx::ENGLAND), second_national_team_index(idx::ENGLAND)})
      for (const FIXTURE& g : fixtures_of(side, on.get_year()))
        if (g.comp_id == idx::_B__INTERNATIONAL || g.comp_id == idx::UNDER_21_INTERNATIONAL) out.push_back(g);
    return out;
  }

  std::unique_ptr<RESERVE_COMP> reserves;
  std::vector<std::unique_ptr<TestLeague>> leagues;
  int32_t home = -1, away = -1;
  int16_t senior_rules = 0;
  const DATE saturday = date(10, 2, 2001);  // Saturday 10 March 2001
};
}  // namespace

TEST_F(Reserves, TheCompetitionsAreRegisteredAndInert) {
  ASSERT_GE(idx::RESERVE, 0);
  EXPECT_EQ(comp_object(idx::RESERVE), reserves.get());
  ASSERT_NE(reserves->b_international, nullptr);
  EXPECT_EQ(comp_object(idx::_B__INTERNATIONAL), reserves->b_international);
  EXPECT_EQ(comp_object(idx::UNDER_21_INTERNATIONAL), reserves->under_21_international);
  for (COMP* c : {static_cast<COMP*>(reserves.get()), reserves->b_international, reserves->under_21_international}) {
    EXPECT_FALSE(c->is_complete(1, 1));
    EXPECT_FALSE(c->daily_update(current_date, 0));
    EXPECT_EQ(c->load_from_disk(0), 1);
    EXPECT_FALSE(c->has_team(club_at(home)));
    EXPECT_EQ(c->team_standing(club_at(home)), 0);
  }
  EXPECT_TRUE(reserves->accepts_fixture(nullptr));
  EXPECT_FALSE(reserves->b_international->accepts_fixture(nullptr));
  reserves.reset();  // the registry keeps nothing that is gone
  EXPECT_EQ(comp_object(idx::RESERVE), nullptr);
  EXPECT_EQ(comp_object(idx::_B__INTERNATIONAL), nullptr);
  EXPECT_EQ(reserve_comp, nullptr);
}

TEST_F(Reserves, ASaturdayMatchGivesAThursdayMatchAtTheOtherGround) {
  division(idx::ENGLISH_PREMIER_DIVISION, {home, away});
  db_clubs[home].division = db_clubs[away].division = idx::ENGLISH_PREMIER_DIVISION;
  FIXTURE first = league_match(idx::ENGLISH_PREMIER_DIVISION, home, away, saturday);
  first.rules = 0x0535;
  put(first);
  reserves->arrange_reserve_fixtures(saturday);
  const std::vector<FIXTURE> found = reserve_fixtures(away, date(8, 2, 2001));
  ASSERT_EQ(found.size(), 1u);
  const FIXTURE& r = found[0];
  EXPECT_EQ(+r.home_id, away);
  EXPECT_EQ(+r.away_id, home);
  EXPECT_EQ(+r.stadium_id, +db_clubs[away].stadium);
  EXPECT_EQ(+r.kind, FIXTURE_KIND_FRIENDLY);
  EXPECT_EQ(+r.home_first_team, 0);
  EXPECT_EQ(+r.away_first_team, 0);
  EXPECT_EQ(+r.round_code, 0);
  EXPECT_EQ(+r.time_slot, +first.time_slot);
  EXPECT_FALSE(r.is_played());
  EXPECT_EQ(+r.rules, 0x0435);  // no second-team marks
  // A Friday match gives a Sunday one.
  const DATE friday = date(16, 2, 2001);
  put(league_match(idx::ENGLISH_PREMIER_DIVISION, home, away, friday));
  reserves->arrange_reserve_fixtures(friday);
  EXPECT_EQ(reserve_fixtures(away, friday.add_days(2)).size(), 1u);
}

TEST_F(Reserves, TheStoresWednesdayStepArrangesTheWeekendsReserves) {
  division(idx::ENGLISH_PREMIER_DIVISION, {home, away});
  db_clubs[home].division = db_clubs[away].division = idx::ENGLISH_PREMIER_DIVISION;
  put(league_match(idx::ENGLISH_PREMIER_DIVISION, home, away, saturday));
  today(saturday.subtract_days(3).get_day_of_year(), 2001);  // Wednesday 7 March
  store->daily_update();
  EXPECT_EQ(reserve_fixtures(away, date(8, 2, 2001)).size(), 1u);
}

TEST_F(Reserves, TheSecondGroundFirstAndNoneWhenBothGroundsAreBooked) {
  division(idx::ENGLISH_PREMIER_DIVISION, {home, away});
  db_clubs[home].division = db_clubs[away].division = idx::ENGLISH_PREMIER_DIVISION;
  const int32_t second = db_clubs[english[4]].stadium;
  db_clubs[away].second_stadium = second;
  put(league_match(idx::ENGLISH_PREMIER_DIVISION, home, away, saturday));
  reserves->arrange_reserve_fixtures(saturday);
  std::vector<FIXTURE> found = reserve_fixtures(away, date(8, 2, 2001));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(+found[0].stadium_id, second);
  // A week on, both grounds are taken on the Thursday.
  const DATE next = saturday.add_days(7), thursday = next.subtract_days(2);
  for (int32_t ground : {second, db_clubs[away].stadium}) {
    FIXTURE other = fixture(idx::ENGLISH_FA_CUP, english[6], english[7], thursday);
    other.stadium_id = ground;
    put(other);
  }
  put(league_match(idx::ENGLISH_PREMIER_DIVISION, home, away, next));
  reserves->arrange_reserve_fixtures(next);
  EXPECT_TRUE(reserve_fixtures(away, thursday).empty());
}

TEST_F(Reserves, NationsAndRoundsWithoutReserveMatches) {
  const int32_t a = english[8], b = english[9], c = english[10], d = english[11];
  // Turkey keeps the home side at home.
  move_to(idx::TURKEY, idx::TURKISH_FIRST_DIVISION, a, b);
  squad(a, 20, 0, 15);
  squad(b, 20, 0, 15);
  put(league_match(idx::TURKISH_FIRST_DIVISION, a, b, saturday));
  reserves->arrange_reserve_fixtures(saturday);
  std::vector<FIXTURE> turkish = reserve_fixtures(a, date(8, 2, 2001));
  ASSERT_EQ(turkish.size(), 1u);
  EXPECT_EQ(+turkish[0].home_id, a);
  // Turkish clubs below the first division get none.
  move_to(idx::TURKEY, idx::TURKISH_SECOND_DIVISION, c, d);
  EXPECT_EQ(reserves_after_saturday(idx::TURKISH_SECOND_DIVISION, c, d, saturday.add_days(7)), 0u);
  // Nor do French competitions.
  move_to(idx::FRANCE, idx::FRENCH_FIRST_DIVISION, c, d);
  EXPECT_EQ(reserves_after_saturday(idx::FRENCH_FIRST_DIVISION, c, d, saturday.add_days(14)), 0u);
  // Nor play-offs, nor a match on 26 December.
  division(idx::ENGLISH_PREMIER_DIVISION, {home, away});
  db_clubs[home].division = db_clubs[away].division = idx::ENGLISH_PREMIER_DIVISION;
  for (int16_t code : {160, 1048, 1049})
    EXPECT_EQ(reserves_after_saturday(idx::ENGLISH_PREMIER_DIVISION, away, home, saturday.add_days(21), code), 0u) << code;
  EXPECT_EQ(reserves_after_saturday(idx::ENGLISH_PREMIER_DIVISION, away, home, date(26, 11, 2001)), 0u);
  // Belgian reserves name and use four substitutes; the higher bits stay.
  move_to(idx::BELGIUM, idx::BELGIAN_FIRST_DIVISION, c, d);
  FIXTURE belgian = league_match(idx::BELGIAN_FIRST_DIVISION, c, d, saturday.add_days(28));
  belgian.rules = 0x0853;
  put(belgian);
  reserves->arrange_reserve_fixtures(belgian.date());
  const std::vector<FIXTURE> found = reserve_fixtures(d, belgian.date().subtract_days(2));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(+found[0].rules, 0x0844);
}

TEST_F(Reserves, TheSidesThatCanPlay) {
  FIXTURE f = league_match(idx::ENGLISH_PREMIER_DIVISION, home, away, saturday);
  squad(away, 18, 0);
  struct Case {
    const char* what;
    int unpicked, empty;
    bool human;
    bool plays;
  };
  const Case cases[] = {
      {"11 unpicked", 11, 0, false, true},
      {"10 unpicked and 4 empty places", 10, 4, false, true},
      {"10 unpicked and 3 empty places", 10, 3, false, false},
      {"10 unpicked and 4 empty places under a human manager", 10, 4, true, false},
      {"11 unpicked under a human manager", 11, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    squad(home, c.unpicked, c.empty);
    if (c.human) make_human_manager(home);
    EXPECT_EQ(RESERVE_COMP::can_play_reserve_match(&f, false), c.plays);
    if (c.human) db_clubs[home].manager = NO_LINK;
  }
}

TEST_F(Reserves, TheScottishPremierDivisionAsksForFifteenYoungPlayers) {
  const int32_t celtic = idx::GLASGOW_CELTIC, rangers = idx::GLASGOW_RANGERS;
  ASSERT_GE(celtic, 0);
  ASSERT_EQ(+db_clubs[celtic].division, idx::SCOTTISH_PREMIER_DIVISION);
  ASSERT_EQ(+db_clubs[rangers].division, idx::SCOTTISH_PREMIER_DIVISION);
  FIXTURE f = league_match(idx::SCOTTISH_PREMIER_DIVISION, celtic, rangers, saturday);
  squad(rangers, 20, 0, 15);
  squad(celtic, 20, 0, 14);
  EXPECT_FALSE(RESERVE_COMP::can_play_reserve_match(&f, false));
  squad(celtic, 20, 0, 15);
  EXPECT_TRUE(RESERVE_COMP::can_play_reserve_match(&f, false));
  squad(rangers, 20, 0, 14);  // the rule holds for the visitors too
  EXPECT_FALSE(RESERVE_COMP::can_play_reserve_match(&f, false));
  // An English home club brings no age rule.
  f.home_id = home;
  squad(home, 20, 0, 0);
  EXPECT_TRUE(RESERVE_COMP::can_play_reserve_match(&f, false));
}

TEST_F(Reserves, UnplayableReserveFixturesAreCancelled) {
  today(saturday.get_day_of_year(), 2001);
  time_slot = TIME_AFTERNOON;
  put(reserve_match(home, away, saturday));
  squad(away, 15, 0);
  squad(home, 15, 0);
  reserves->cancel_unplayable_reserve_fixtures();
  EXPECT_EQ(reserve_fixtures(home, saturday).size(), 1u);
  squad(home, 5, 0);
  reserves->cancel_unplayable_reserve_fixtures();
  EXPECT_TRUE(reserve_fixtures(home, saturday).empty());
}

TEST_F(Reserves, SecondTeamInternationalsGoWithTheSeniorOnes) {
  set_nation_for_b_sides(idx::ENGLAND);
  set_nation_for_b_sides(idx::SCOTLAND);
  // A friendly on 10 June 1998: a B international the day before, both marked.
  std::vector<FIXTURE> found = second_team_fixtures(idx::FRIENDLY, date(10, 5, 1998), 0, 0);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(+found[0].comp_id, idx::_B__INTERNATIONAL);
  EXPECT_EQ(+found[0].day, date(9, 5, 1998).get_day_of_year());
  EXPECT_EQ(+found[0].home_id, national(idx::ENGLAND));
  EXPECT_EQ(+found[0].kind, FIXTURE_KIND_INTERNATIONAL);
  EXPECT_EQ(+found[0].rules & 0x700, FIXTURE_RULE_B_INTERNATIONAL);
  EXPECT_EQ(senior_rules & 0x300, FIXTURE_RULE_B_INTERNATIONAL);
  // The same friendly in 1999: the under-21 sides.
  found = second_team_fixtures(idx::FRIENDLY, date(10, 5, 1999), 0, 0);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(+found[0].comp_id, idx::UNDER_21_INTERNATIONAL);
  EXPECT_EQ(+found[0].home_id, second_national_team_index(idx::ENGLAND));
  EXPECT_EQ(+found[0].away_id, second_national_team_index(idx::SCOTLAND));
  EXPECT_EQ(+found[0].rules & 0x300, FIXTURE_RULE_UNDER_21);
  EXPECT_EQ(senior_rules & 0x300, FIXTURE_RULE_UNDER_21);
  // A qualifier in May 2000: none.
  EXPECT_TRUE(second_team_fixtures(idx::EUROPEAN_CHAMPIONSHIP_QUALIFYING, date(20, 4, 2000), 1010, 1001).empty());
  EXPECT_EQ(senior_rules & 0x300, 0);
  // Senior sides below the standing: none.
  db_clubs[national(idx::SCOTLAND)].reputation = 2499;
  EXPECT_TRUE(second_team_fixtures(idx::FRIENDLY, date(10, 5, 1997), 0, 0).empty());
  // Without a ground for the second teams: none, and the senior fixture unmarked.
  db_clubs[national(idx::SCOTLAND)].reputation = 3000;
  db_clubs[second_national_team_index(idx::ENGLAND)].second_stadium = NO_LINK;
  EXPECT_TRUE(second_team_fixtures(idx::FRIENDLY, date(10, 5, 1995), 0, 0).empty());
  EXPECT_EQ(senior_rules & 0x300, 0);
  // The venue manager finds one when there is one.
  STADIUM_MANAGER venues;
  stadium_manager = &venues;
  found = second_team_fixtures(idx::FRIENDLY, date(10, 5, 1993), 0, 0);
  stadium_manager = nullptr;
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(stadium_at(+found[0].stadium_id), nullptr);
  EXPECT_EQ(senior_rules & 0x300, FIXTURE_RULE_UNDER_21);
}

TEST_F(Reserves, AReserveResultReachesTheManagerAndReads) {
  STAFF* manager = make_human_manager(away);
  FIXTURE r = reserve_match(away, home, date(8, 2, 2001));
  r.home_goals = 1;
  r.away_goals = 3;
  EXPECT_EQ(reserves->process_fixture(&r, nullptr), 1);
  const std::vector<NEWS_ITEM> items = news->copy_category(manager, 0);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(+items[0].type, NEWS_RESERVE_MATCH);
  COMP_TEXT text;
  ASSERT_EQ(RESERVE_COMP::match_report_text(&items[0], 1, &text), 1);
  char own[301], other[301];
  club_name(club_at(away), 1, own, sizeof own, 1, 0);
  club_name(club_at(home), 1, other, sizeof other, 1, 0);
  EXPECT_EQ(std::string(text.get_text()), std::string(own) + " have lost 3-1 to " + other + " at " +
                                              stadium_at(r.stadium_id)->name + ".");
  EXPECT_EQ(text.link_count(), 2);
  ASSERT_EQ(RESERVE_COMP::match_report_text(&items[0], 0, &text), 1);
  EXPECT_EQ(std::string(text.get_text()), std::string(own) + " lose");
  // Nobody else hears of it; a club without a human manager or partner gets nothing.
  db_clubs[away].manager = NO_LINK;
  EXPECT_EQ(reserves->process_fixture(&r, nullptr), 1);
  EXPECT_EQ(news->copy_category(manager, 0).size(), 1u);
}

TEST_F(Reserves, ABTeamsResultReachesItsParentsManager) {
  const int32_t b_team = idx::VALENCIA_C_F__B, parent = idx::VALENCIA_C_F_;
  ASSERT_GE(b_team, 0);
  ASSERT_GE(parent, 0);
  db_clubs[b_team].linked_club_flag = db_clubs[parent].linked_club_flag = 1;
  db_clubs[b_team].manager = NO_LINK;
  STAFF* manager = make_human_manager(parent);
  FIXTURE r = reserve_match(b_team, home, date(8, 2, 2001));
  r.home_goals = r.away_goals = 2;
  reserves->process_fixture(&r, nullptr);
  std::vector<NEWS_ITEM> items = news->copy_category(manager, 0);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].get_param(6), b_team);  // the match as the B team saw it
  // Playing as a first team, the B team's result still goes to the parent's manager;
  // another first team's does not.
  r.home_first_team = r.away_first_team = 1;
  reserves->process_fixture(&r, nullptr);
  EXPECT_EQ(news->copy_category(manager, 0).size(), 2u);
  db_clubs[home].manager = NO_LINK;
  STAFF* other = make_human_manager(home, 1);
  reserves->process_fixture(&r, nullptr);
  EXPECT_TRUE(news->copy_category(other, 0).empty());
  // A match of national teams is nobody's reserve result.
  r = reserve_match(national(idx::ENGLAND), national(idx::SCOTLAND), date(8, 2, 2001));
  STAFF* coach = make_human_manager(national(idx::ENGLAND), 2);
  EXPECT_EQ(reserves->process_fixture(&r, nullptr), 1);
  EXPECT_TRUE(news->copy_category(coach, 0).empty());
}

TEST_F(Reserves, ASeniorInternationalThatWinsAClashIsStoredWithItsMark) {
  set_nation_for_b_sides(idx::ENGLAND);
  set_nation_for_b_sides(idx::SCOTLAND);
  const DATE on = date(10, 5, 1998);
  delete store;
  const DATE before = on.subtract_days(30);
  today(before.get_day_of_year(), before.get_year());
  store = new FIXTURE_MANAGER(on.get_year(), nullptr, 1);
  // A club friendly of the English side that day makes way for the senior international.
  FIXTURE friendly = new_fixture();
  friendly.comp_id = idx::FRIENDLY;
  friendly.home_id = national(idx::ENGLAND);
  friendly.away_id = db_clubs[english[3]].id;
  friendly.day = static_cast<int16_t>(on.get_day_of_year());
  friendly.year = static_cast<int16_t>(on.get_year());
  friendly.kind = FIXTURE_KIND_FRIENDLY;
  friendly.time_slot = TIME_AFTERNOON;
  friendly.stadium_id = db_clubs[english[0]].stadium;
  ASSERT_TRUE(store->append_fixture(&friendly));
  FIXTURE senior = friendly;
  senior.away_id = national(idx::SCOTLAND);
  senior.kind = FIXTURE_KIND_INTERNATIONAL;
  senior.edition_year = senior.year;
  ASSERT_TRUE(store->add_fixture(&senior, 1));
  ASSERT_EQ(senior.rules & 0x300, FIXTURE_RULE_B_INTERNATIONAL);
  // The stored copy carries the mark, so the B international can be found from it.
  int seniors = 0;
  for (const FIXTURE& g : fixtures_of(national(idx::ENGLAND), on.get_year())) {
    if (g.comp_id != idx::FRIENDLY || g.away_id != national(idx::SCOTLAND)) continue;
    ++seniors;
    EXPECT_EQ(+g.rules & 0x300, FIXTURE_RULE_B_INTERNATIONAL);
  }
  EXPECT_EQ(seniors, 1);
}
