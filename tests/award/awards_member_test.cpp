// "awards.dat": the member a game's awards write reads back byte for byte, with and
// without the conference, and the past winners' chains with it; a damaged member is
// reported once and leaves fresh awards.
#include <gtest/gtest.h>

#include <filesystem>

#include "award_world.h"
#include "platform/archive.h"
#include "platform/llist.h"

namespace {
class AwardsMember : public AwardWorld {
 protected:
  void SetUp() override {
    AwardWorld::SetUp();
    create_staff_records();
    enter(&league);  // its matches feed England's month list
  }
  TestLeague league{kLeague, 6};
  // A game's awards as a season leaves them: the month's ratings and winners, a result
  // and a team in the chains, a team being built, an open vote and both rating lists.
  void play_some() {
    NATION_AWARDS* england = award_manager->get_group(7);
    award_manager->process_day(current_date);
    const FIXTURE f = fixture_of(kLeague, 0, 1);
    const MATCH_RECORD m = match_of({{1, 8}, {2, 7}, {3, 6}}, {{11, 9}});
    for (int i = 0; i < 30; ++i) award_manager->process_match(&f, &m);
    player(1)->current_reputation = player(2)->current_reputation = player(3)->current_reputation = 3000;
    award_manager->process_match(&f, &m);
    EXPECT_EQ(england->month_ratings()->entries().size(), 4u);
    dynamic_cast<MONTH_AWARD*>(england->award(4))->set_winner(person(1), club(1), 8, 2001);
    const STAFF* people[3] = {person(1), person(2), person(3)};
    const CLUB* clubs[3] = {club(1), club(2), club(3)};
    dynamic_cast<YEAR_AWARD*>(england->award(0))->set_result(make_year_result(2001, people, clubs, nullptr), 0);
    TEAM_AWARD* select = dynamic_cast<TEAM_AWARD*>(england->award(7));
    select->offer_player(person(1), club(1), 7.0f, 0x0001);
    select->set_season(2001);
    select->complete_team();
    TEAM_AWARD* week = dynamic_cast<TEAM_AWARD*>(england->award(2));
    week->offer_player(person(2), club(2), 7.5f, 0x0240);
    week->set_dates(DATE(10, 2, 2001, -1), DATE(12, 2, 2001, -1), DATE(12, 2, 2001, -1));
    YEAR_AWARD* fifa = dynamic_cast<YEAR_AWARD*>(award_manager->get_award(1, 0));
    for (int i = 1; i <= 10; ++i) fifa->get_shortlist()->add_candidate(person(i), club(i % 6), 10.0f - i);
    seat()->national_team = first_national_team_index(0);
    club(first_national_team_index(0))->manager = seat()->id;
    fifa->get_shortlist()->open_voting(current_date, 1, 0);
    fifa->get_shortlist()->cast_vote(seat(), person(4));
  }
};

TEST_F(AwardsMember, TheMemberReadsBackByteForByteWithAndWithoutTheConference) {
  for (const bool conference : {false, true}) {
    SCOPED_TRACE(conference);
    db_nations[0].activity = static_cast<uint8_t>(conference ? NATION_SELECTED | NATION_EXTRA_DIVISION : NATION_SELECTED);
    create_award_manager();
    play_some();
    const std::vector<uint8_t> bytes = award_manager->member_bytes();
    const std::string archive = temp_->file(conference ? "with.sav" : "without.sav");
    ASSERT_EQ(award_manager->save_to_disk(archive.c_str()), 1);
    // The game saves the past winners' files with the other temporary files: they stay.
    ASSERT_EQ(create_award_manager(archive.c_str()), 1);
    EXPECT_TRUE(award_manager->member_bytes() == bytes);
    const YEAR_AWARD* player = dynamic_cast<const YEAR_AWARD*>(award_manager->get_award(7, 0));
    LLIST* past = player->get_past_results();
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->count, 1);
    past->clear();
    delete past;
    const TEAM_AWARD* select = dynamic_cast<const TEAM_AWARD*>(award_manager->get_award(7, 7));
    LLIST* teams = select->get_past_teams();
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(teams->count, 1);
    teams->clear();
    delete teams;
    EXPECT_EQ(award_manager->get_group(7)->award_count(), conference ? 32 : 26);
    EXPECT_EQ(dynamic_cast<const YEAR_AWARD*>(award_manager->get_award(1, 0))->get_shortlist()->seat_vote(0), 4);  // Bell4 after Bell1, Bell10, Bell2, Bell3
    destroy_award_manager();
  }
}

TEST_F(AwardsMember, ADamagedMemberIsReportedOnceAndLeavesFreshAwards) {
  create_award_manager();
  play_some();
  const std::vector<uint8_t> bytes = award_manager->member_bytes();
  struct Case {
    const char* what;
    std::vector<uint8_t> member;
  };
  std::vector<Case> cases = {{"cut short", {bytes.begin(), bytes.end() - 5}},
                             {"a byte too many", bytes},
                             {"a count past the people", bytes}};
  cases[1].member.push_back(0);
  // The month list's count, after England's 26 awards... found by its value: the season list's
  // count is the last but one count of the member; make it larger than the table.
  const std::size_t calendar_at = bytes.size() - 4 - 21 * award_manager->calendar_list()->entries().size();
  const std::size_t season_at = calendar_at - 4 - 21 * award_manager->season_list()->entries().size();
  const int32_t huge = 1000000;
  std::memcpy(cases[2].member.data() + season_at, &huge, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxRecorder boxes;
    EXPECT_EQ(award_manager->load_member(c.member.data(), c.member.size()), 0);
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_TRUE(award_manager->member_bytes() == bytes);
  }
  // A saved game with the damaged member: one report, and the game goes on with fresh
  // awards and empty past-winner files.
  const std::string archive = temp_->file("damaged.sav");
  ASSERT_TRUE(zwrite_member(archive.c_str(), AWARDS_MEMBER, AWARDS_MEMBER_TAG, cases[0].member));
  BoxRecorder boxes;
  EXPECT_EQ(create_award_manager(archive.c_str()), 0);
  EXPECT_EQ(boxes.count(), 1u);
  ASSERT_NE(award_manager, nullptr);
  EXPECT_EQ(dynamic_cast<const YEAR_AWARD*>(award_manager->get_award(7, 0))->last_offset, -1);
  EXPECT_TRUE(award_manager->season_list()->entries().empty());
  EXPECT_FALSE(std::filesystem::exists(temp_->file(PAST_YEAR_AWARDS_FILE)));
  // A save from before the awards were kept has no member: fresh awards without a word.
  const std::string older = temp_->file("older.sav");
  ASSERT_TRUE(zwrite_member(older.c_str(), "other.dat", AWARDS_MEMBER_TAG, {1, 2, 3}));
  boxes.clear();
  EXPECT_EQ(create_award_manager(older.c_str()), 0);
  EXPECT_EQ(boxes.count(), 0u);
}
}  // namespace
