// England's awards: the list with and without the conference, the month ended on its last
// day, the season's awards on 5 April and the managers' on 30 May, the monthly ratings
// fed by the League alone, and the new season once a year.
#include <gtest/gtest.h>

#include "award/england_awards.h"
#include "award_plan_recorder.h"
#include "award_world.h"
#include "people/player_regen.h"
#include "platform/llist.h"

namespace {
class EnglandAwards : public AwardWorld {
 protected:
  void SetUp() override {
    AwardWorld::SetUp();
    create_staff_records();
    for (int d = 0; d < 5; ++d) {
      leagues[d] = std::make_unique<TestLeague>(kDivisions[d], 6);
      leagues[d]->stats = new COMP_STATS(leagues[d].get());
      enter(leagues[d].get());
    }
  }
  void TearDown() override {
    for (auto& l : leagues) {
      delete l->stats;
      l->stats = nullptr;
      l.reset();
    }
    AwardWorld::TearDown();
  }
  static int chain_length(const AWARD* a) {
    LLIST* list = nullptr;
    if (const auto* y = dynamic_cast<const YEAR_AWARD*>(a)) list = y->get_past_results();
    if (const auto* t = dynamic_cast<const TEAM_AWARD*>(a))
      list = award_manager->get_past_team_awards(t->first_offset, t->last_offset);
    const int n = list ? list->count : 0;
    if (list) {
      list->clear();
      delete list;
    }
    return n;
  }
  // England's group starts its season on 10 August, after its new-season day (20 June).
  static void august_season() {
    key_nations[5].nation = 0;
    key_nations[5].new_season_day = 171;
    key_nations[5].start_day = 10;
    key_nations[5].start_month = 7;
  }
  static constexpr int kDivisions[5] = {kLeague, kFirst, kSecond, kThird, kConference};
  std::unique_ptr<TestLeague> leagues[5];
};

TEST_F(EnglandAwards, TheConferenceAddsSixAwards) {
  for (const bool conference : {false, true}) {
    db_nations[0].activity = static_cast<uint8_t>(conference ? NATION_SELECTED | NATION_EXTRA_DIVISION : NATION_SELECTED);
    ENGLAND_AWARDS england;
    EXPECT_EQ(england.award_count(), conference ? 32 : 26);
    EXPECT_EQ(england.slot, ENGLAND_AWARDS_SLOT);
    EXPECT_EQ(england.award(31) != nullptr, conference);
    EXPECT_EQ(england.age_limit(1), 21);
    EXPECT_EQ(england.age_limit(5), 20);
    EXPECT_EQ(england.age_limit(4), -1);
  }
}

TEST_F(EnglandAwards, AMonthIsDecidedOnItsLastDayAndTheFirstRolloverFindsNothing) {
  current_date = DATE(20, 7, 2000, -1);
  create_award_manager();
  ENGLAND_AWARDS* england = dynamic_cast<ENGLAND_AWARDS*>(award_manager->get_group(ENGLAND_AWARDS_SLOT));
  ASSERT_NE(england, nullptr);
  award_manager->process_day(current_date);  // the new list's month 255 rolls over at once
  EXPECT_EQ(england->month_ratings()->month(), 7);
  for (int game = 0; game < 3; ++game) {
    const FIXTURE f = fixture_of(kLeague, 0, 1);
    const MATCH_RECORD m = match_of({{3, 8}, {13, 6}}, {{21, 7}});
    award_manager->process_match(&f, &m);
    // A cup match counts for no month award.
    const FIXTURE cup = fixture_of(kCup, 0, 1);
    const MATCH_RECORD c = match_of({{13, 10}}, {});
    award_manager->process_match(&cup, &c);
  }
  ASSERT_EQ(england->month_ratings()->entries().size(), 3u);
  current_date = DATE(30, 7, 2000, -1);
  award_manager->process_day(current_date);
  const MONTH_AWARD* player = dynamic_cast<const MONTH_AWARD*>(england->award(4));
  EXPECT_EQ(+player->month_data(0).person, -1);
  current_date = DATE(31, 7, 2000, -1);
  award_manager->process_day(current_date);
  EXPECT_EQ(+player->month_data(0).person, 3);
  EXPECT_EQ(+player->month_data(0).club, 3);
  EXPECT_EQ(england->month_ratings()->month(), 8);
  EXPECT_TRUE(england->month_ratings()->entries().empty());
}

TEST_F(EnglandAwards, OnFiveAprilThePlayersAwardsThenTheTeamsAndOnThirtyMayTheManagers) {
  // Five older players of the Premier Division before three of 21; the goalkeepers are
  // club 0's, the seat's.
  for (int i = 1; i <= 30; ++i) {
    person(i)->age = static_cast<int16_t>(i == 6 || i == 8 || i == 9 ? 21 : 25);
    player(i)->goalkeeper = static_cast<uint8_t>(i % 10 == 0 ? 20 : 1);
    player(i)->attacker = static_cast<uint8_t>(i % 10 == 0 ? 1 : 20);
    player(i)->centre = 20;
    for (auto& l : leagues) l->stats->players.push_back(stats_player(i, person(i)->club, 10, 0, 0, 10 * (40 - i)));
  }
  // Managers of clubs 1 to 3 in their jobs for a year, with points.
  for (int c = 1; c <= 3; ++c) {
    STAFF* m = make_manager(40 + c, c);
    m->club_job_date = DATE(1, 0, 2000, -1);
    MANAGER_STATS* stats = staff_records->get_manager_stats(m, true);
    ASSERT_NE(stats, nullptr);
    stats->matches = 30;
    stats->club_points = 100 * c;
  }
  db_nations[0].activity = NATION_SELECTED | NATION_EXTRA_DIVISION;
  create_award_manager();
  NATION_AWARDS* england = award_manager->get_group(ENGLAND_AWARDS_SLOT);
  current_date = DATE(4, 3, 2001, -1);
  award_manager->process_day(current_date);
  for (int p = 0; p < 32; ++p) EXPECT_EQ(chain_length(england->award(p)), 0) << p;
  current_date = DATE(5, 3, 2001, -1);
  award_manager->process_day(current_date);
  for (int p = 0; p < 32; ++p) EXPECT_EQ(chain_length(england->award(p)), p == 0 || p == 1 || p % 6 == 1 ? 1 : 0) << p;
  // The young player of the year is the first of 21 after three older players.
  LLIST* young = dynamic_cast<YEAR_AWARD*>(england->award(1))->get_past_results();
  PAST_YEAR_AWARD result{};
  std::memcpy(&result, young->first->data, sizeof result);
  young->clear();
  delete young;
  EXPECT_EQ(+result.places[0].person, 6);
  // The seat heard them in that order: the players' player, the young player, his players
  // in the Premier Division's select (the other divisions' news is for their clubs).
  const std::vector<NEWS_ITEM> items = seat_news();
  ASSERT_GE(items.size(), 3u);
  const std::size_t n = items.size();
  EXPECT_EQ(items[n - 1].get_param(1), 0);
  EXPECT_EQ(items[n - 2].get_param(1), 1);
  EXPECT_EQ(items[n - 3].get_param(1), 7);
  current_date = DATE(30, 4, 2001, -1);
  award_manager->process_day(current_date);
  for (int p : {6, 12, 18, 24, 30}) EXPECT_EQ(chain_length(england->award(p)), 1) << p;
  LLIST* managers = dynamic_cast<YEAR_AWARD*>(england->award(6))->get_past_results();
  std::memcpy(&result, managers->first->data, sizeof result);
  managers->clear();
  delete managers;
  EXPECT_EQ(+result.places[0].person, 43);
  EXPECT_EQ(+result.places[0].club, 3);
  EXPECT_EQ(+result.places[2].person, 41);
}

TEST_F(EnglandAwards, TheMonthsMoveToTheNewSeasonOnceAYear) {
  august_season();
  create_award_manager();
  NATION_AWARDS* england = award_manager->get_group(ENGLAND_AWARDS_SLOT);
  const MONTH_AWARD* m = dynamic_cast<const MONTH_AWARD*>(england->award(3));
  ASSERT_EQ(+m->month_data(0).year, current_date.get_year());  // 2001: August 2001 to May 2002
  DATE day;
  day.set(171, 2001);
  current_date = day;
  award_manager->process_day(day);
  EXPECT_EQ(+m->month_data(0).year, 2001);  // its first slot already has the year
  day.set(171, 2002);
  current_date = day;
  award_manager->process_day(day);
  EXPECT_EQ(+m->month_data(0).year, 2002);
  EXPECT_EQ(+m->month_data(9).year, 2003);
  award_manager->process_day(day);
  EXPECT_EQ(+m->month_data(0).year, 2002);  // the same day again changes nothing
}

// A month winner is kept by his record alone: while his season's months show him, that
// record is held back from regeneration; once the months move on it is free again. A new
// game keeps none of the world's past award winners, which name people by their records.
TEST_F(EnglandAwards, AMonthWinnersRecordIsHeldWhileHisMonthShows) {
  allocate_table(db_staff_comp_history, 2);
  db_staff_comp_history_count = 2;
  august_season();
  create_award_manager();
  EXPECT_EQ(db_staff_comp_history_count, 0);
  EXPECT_EQ(db_staff_comp_history, nullptr);
  auto* month = dynamic_cast<MONTH_AWARD*>(award_manager->get_group(ENGLAND_AWARDS_SLOT)->award(4));
  ASSERT_NE(month, nullptr);
  const int year = month->month_data(0).year;
  month->set_winner(person(7), club(2), 8, year);  // September
  EXPECT_TRUE(person_named_by_history(7));
  EXPECT_FALSE(person_named_by_history(8));
  DATE day;
  day.set(171, year + 1);
  current_date = day;
  award_manager->process_day(day);
  EXPECT_FALSE(person_named_by_history(7));
  destroy_award_manager();
  EXPECT_FALSE(person_named_by_history(7));
}
}  // namespace

namespace {
// An award whose record the world lacks keeps its place in the list and the saved form, but
// nobody wins it and nobody hears of it.
TEST_F(EnglandAwards, AnAwardWithoutItsRecordKeepsItsPlaceAndIsNeverDecided) {
  idx::ENGLISH_PREMIER_DIVISION_PLAYER_OF_THE_MONTH = -1;
  current_date = DATE(20, 7, 2000, -1);
  create_award_manager();
  NATION_AWARDS* england = award_manager->get_group(ENGLAND_AWARDS_SLOT);
  ASSERT_EQ(england->award_count(), 26);
  const MONTH_AWARD* unbound = dynamic_cast<const MONTH_AWARD*>(england->award(4));
  ASSERT_NE(unbound, nullptr);
  EXPECT_FALSE(unbound->is_bound());
  award_manager->process_day(current_date);
  for (int game = 0; game < 3; ++game) {
    const FIXTURE f = fixture_of(kLeague, 0, 1);
    const MATCH_RECORD m = match_of({{3, 8}, {13, 6}}, {{21, 7}});
    award_manager->process_match(&f, &m);
  }
  current_date = DATE(31, 7, 2000, -1);
  award_manager->process_day(current_date);
  EXPECT_EQ(+unbound->month_data(0).person, -1);
  for (const NEWS_ITEM& item : seat_news()) EXPECT_NE(item.get_param(1), 4);
  EXPECT_EQ(award_manager->find_award(&db_staff_comps[4]), nullptr);
  // Its place is still in the member, which reads back whole.
  const std::vector<uint8_t> bytes = award_manager->member_bytes();
  EXPECT_EQ(award_manager->load_member(bytes.data(), bytes.size()), 1);
  EXPECT_TRUE(award_manager->member_bytes() == bytes);
}
}  // namespace

TEST_F(EnglandAwards, AYearsPlanIsThePlayersAndTeamsOnFiveAprilAndTheManagersOnThirtyMay) {
  db_nations[0].activity = NATION_SELECTED;
  current_date = DATE(1, 0, 2001, -1);
  ENGLAND_AWARDS england;
  // The month's ratings start on January before the year is recorded.
  drive_days(england, DATE(31, 11, 2000, -1), 1);
  AwardPlanRecorder recorder;
  drive_year(england, 2001);
  EXPECT_EQ(recorder.decision_days(), (std::vector<std::string>{"5/4/2001", "30/5/2001"}));
  const std::string premier = std::to_string(kLeague);
  std::vector<std::string> april;
  for (const AWARD_PLAN_STEP& s : recorder.steps())
    if (s.date.get_month() == 3 && s.date.get_day_of_month() == 5) april.push_back(AwardPlanRecorder::text(s));
  EXPECT_EQ(april, (std::vector<std::string>{
                       "comp_stats p0 comp=" + premier + " stat=17", "comp_stats p1 comp=" + premier + " stat=17 age=21",
                       "team_of_season p7 comp=" + premier, "team_of_season p13 comp=" + std::to_string(kFirst),
                       "team_of_season p19 comp=" + std::to_string(kSecond),
                       "team_of_season p25 comp=" + std::to_string(kThird)}));
  EXPECT_EQ(recorder.lines("manager_of_year").size(), 4u);
  // Twelve month ends, each four managers then eight players; the young ones under 20.
  EXPECT_EQ(recorder.lines("manager_of_month").size(), 48u);
  const std::vector<std::string> players = recorder.lines("player_of_month");
  ASSERT_EQ(players.size(), 96u);
  EXPECT_EQ(players[1], "player_of_month p5 comp=" + premier + " age=20");
}
