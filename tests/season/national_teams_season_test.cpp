// England's internationals of 2000/01 in a season of the England world, with a human on
// holiday who takes Manchester United: every squad was picked in the fortnight before its
// match and sized 26 (24 for the 'B' side) with 22 in the match squad; a club losing three or
// more players to an international date has no first-team match around it; the club the
// human manages that day (his board may let him go and another take him on) reads type 29
// for its called-up players; the ranking moves on the 18th of each month and
// only then. The audit checks each player's caps and international goals against the
// internationals he took part in.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "comp/fifa_rankings.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/national_teams.h"
#include "season_harness.h"

namespace national_teams_season_test {

using namespace season_harness;

constexpr int32_t kCallUpNews = 29;

// The team's fixtures (first team 1, its other side 0) from one day to another.
std::vector<FIXTURE> fixtures_between(const DATE& from, const DATE& to, int32_t team, int first_team) {
  std::vector<FIXTURE> out;
  if (!fixture_manager) return out;
  LLIST list;
  list.init();
  fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(), to.get_year(),
                                        team, &list, -1, -2, first_team);
  for (LLIST_NODE* n = list.first; n; n = n->next) out.push_back(*static_cast<const FIXTURE*>(n->data));
  list.clear();
  return out;
}

struct Squad {
  int kind;  // 0 senior, 1 'B', 2 under-21
  int32_t team;
  int first_team;
  int size;
};

// The ranking's rows as points and ranks, for a day's comparison.
std::vector<std::pair<float, int16_t>> ranking_now() {
  std::vector<std::pair<float, int16_t>> out;
  for (const FIFA_RANKING_ROW& r : national_teams->ranking()->rows) out.push_back({r.points, r.rank});
  return out;
}

// The club's members of the national team's squad.
int members_from(const CLUB& team, int kind, int32_t club) {
  int n = 0;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
    const STAFF* s = staff_at(team.squad[k]);
    if (s && s->club == club && is_in_national_squad(s, team.nation, kind)) ++n;
  }
  return n;
}

TEST(NationalTeamsSeason, EnglandsInternationalsOf2000_01) {
  SeasonGame game;
  game.holiday_manager_at = "Manchester United";
  ASSERT_TRUE(game.start(KV_ENGLAND_WORLD, {"ENG"}, 7, [] {}));
  ASSERT_NE(national_teams, nullptr);
  ASSERT_NE(national_teams->ranking(), nullptr);
  ASSERT_NE(news, nullptr);
  const int32_t england = idx::ENGLAND;
  const int32_t senior = first_national_team_index(england), under_21 = second_national_team_index(england);
  // The under-21 side plays as its team's other side, as the 'B' side does.
  const Squad squads[] = {{0, senior, 1, 26}, {1, senior, 0, 24}, {2, under_21, 0, 26}};
  const STAFF* human = nullptr;
  for (int32_t c = 0; c < db_club_count && !human; ++c)
    if (std::string(db_clubs[c].long_name) == "Manchester United") human = staff_at(db_clubs[c].manager);
  ASSERT_NE(human, nullptr);
  ASSERT_GE(seat_of_index(human->id), 0);

  const DATE end(30, 5, 2001, -1);
  std::map<int, int> internationals;  // by squad kind
  int depleted = 0, ranking_updates = 0, told = 0;
  std::map<std::pair<int32_t, int>, bool> depleted_known;  // club, year x 1000 + day
  std::set<int32_t> seen_news;
  std::vector<std::pair<float, int16_t>> ranking_before;
  // The human club's members of each squad as the day began: a squad kept for a second
  // qualifier days after the first is picked again with nobody newly called up.
  std::map<int, int> members_before;
  int32_t club_before = -1;  // the human's club as the day began
  // As a day begins: the squads of its internationals as they kick off, and the ranking.
  const auto begin_day = [&] {
    const DATE today = current_date;
    club_before = human ? human->club : -1;
    for (const Squad& q : squads) members_before[q.kind] = human ? members_from(db_clubs[q.team], q.kind, human->club) : 0;
    for (const Squad& q : squads)
      for (const FIXTURE& f : fixtures_between(today, today, q.team, q.first_team)) {
        if (!is_national_team(f.home()) || !is_national_team(f.away())) continue;
        ++internationals[q.kind];
        const NATIONAL_TEAM_RECORD r = national_teams->record(england);
        const DATE picked = r.slots[q.kind].selected;
        EXPECT_FALSE(picked.is_after(today)) << q.kind << " " << season::date_text(today);
        EXPECT_LE(today.days_between(picked), 14) << q.kind << " " << season::date_text(today);
        EXPECT_EQ(+r.slots[q.kind].squad_size, q.size) << q.kind;
        EXPECT_EQ(+r.slots[q.kind].match_squad_size, 22) << q.kind;
      }
    ranking_before = ranking_now();
  };
  // As a day ends (the date already the next day's).
  const auto end_day = [&] {
    const DATE day = current_date.add_days(-1);
    const std::string when = season::date_text(day);
    // The ranking moves on the 18th and only then.
    const DATE updated = national_teams->ranking()->last_update;
    if (day.get_day_of_month() == RANKING_UPDATE_DAY) {
      EXPECT_TRUE(updated.same_day_as(day)) << when;
      ++ranking_updates;
    } else {
      EXPECT_EQ(ranking_now(), ranking_before) << when;
    }
    // The clubs are cleared a fortnight ahead, by the call-ups known then: a club that
    // loses three or more players around that date plays no first-team match from the
    // day before it to the day after. Call-ups made later (a squad picked nearer the
    // date, a replacement) move no fixture.
    const DATE ahead = day.add_days(14);
    for (int32_t c = 0; c < db_club_count; ++c) {
      if (db_clubs[c].nation != england || is_national_team(&db_clubs[c])) continue;
      int around = 0;
      for (const CALL_UP_DATE& d : national_teams->call_ups(c)) {
        const DATE on = d.date;
        if (!on.is_before(ahead.add_days(-1)) && !on.is_after(ahead.add_days(1))) around += d.players;
      }
      if (around > 2) depleted_known[{c, ahead.get_year() * 1000 + ahead.get_day_of_year()}] = true;
      for (const CALL_UP_DATE& d : national_teams->call_ups(c)) {
        const DATE on = d.date;
        if (d.players < 3 || !on.same_day_as(day)) continue;
        if (!depleted_known.count({c, on.get_year() * 1000 + on.get_day_of_year()})) continue;
        ++depleted;
        EXPECT_TRUE(fixtures_between(on.add_days(-1), on.add_days(1), c, 1).empty()) << db_clubs[c].long_name << " " << when;
      }
    }
    // The human's club of the day reads of its players called up by a squad picked that day.
    const int32_t human_club = human->club;
    // A day he changes clubs counts his new club's men as they were at his old club's.
    if (!club_at(human_club) || human_club != club_before) return begin_day();
    std::map<std::pair<int32_t, int>, int> called;  // by team and 'B' flag
    for (const NEWS_ITEM& item : news->copy_category(human, 0))
      if (item.type == kCallUpNews && seen_news.insert(item.key).second && item.get_param(1) == human_club)
        called[{item.get_param(0), item.get_param(5)}] += item.get_param(4);
    for (const Squad& q : squads) {
      const NATIONAL_TEAM_RECORD r = national_teams->record(england);
      const DATE picked = r.slots[q.kind].selected;
      if (!picked.same_day_as(day)) continue;
      const int members = members_from(db_clubs[q.team], q.kind, human_club);
      const int told_now = called[{q.team, q.kind == 1 ? 1 : 0}];
      if (told_now == 0 && members == members_before[q.kind]) continue;  // kept
      EXPECT_EQ(told_now, members) << q.kind << " " << when;
      told += members;
    }
    begin_day();
  };
  begin_day();
  game.play_until(end, end_day);
  // The World Cup qualifiers and the friendlies, eight in all, each with an under-21 match
  // the day before; the 'B' side finds no opponent this season.
  EXPECT_EQ(internationals[0], 8);
  EXPECT_EQ(internationals[2], 8);
  EXPECT_EQ(internationals[1], 0);
  EXPECT_GT(depleted, 0);
  EXPECT_GT(told, 0);
  EXPECT_GE(ranking_updates, 10);
}

}  // namespace national_teams_season_test
