// The shortlists and their votes: who may vote, the computer voters' share, and the vote
// a human manager casts and reads back in his invitation.
#include <gtest/gtest.h>

#include "award/award_shortlist.h"
#include "award/international_awards.h"
#include "award_world.h"
#include "news/news_dispatch.h"
#include "platform/comp_text.h"

namespace {
class AwardVotes : public AwardWorld {
 protected:
  void SetUp() override {
    AwardWorld::SetUp();
    create_staff_records();
    create_award_manager();
  }
  // The shortlist of ten, rated 10 down to 1, persons 1..10.
  void fill(AWARD_SHORTLIST& list) {
    for (int i = 0; i < 10; ++i) list.add_candidate(person(1 + i), club_of(person(1 + i)), static_cast<float>(10 - i));
  }
};

TEST_F(AwardVotes, TheFirstTwoVotersChooseTheTopRatedNominee) {
  // Voter kind 4: every club before the national teams, ten of them here.
  AWARD_SHORTLIST list({4, -1, -1, -1, 10});
  fill(list);
  std::vector<int32_t> out;
  EXPECT_EQ(list.count_votes(out, 3), 3);
  // Ten voters: the first two must take the best-rated, the third one of the first two.
  ASSERT_EQ(+list.candidates()[0].person, 1);
  EXPECT_GE(+list.candidates()[0].votes, 2);
  EXPECT_EQ(out[0], 1);
  int votes = 0;
  for (const SHORTLIST_CANDIDATE& c : list.candidates()) votes += c.votes;
  EXPECT_EQ(votes, kClubs);
  AWARD_SHORTLIST empty({4, -1, -1, -1, 10});
  EXPECT_EQ(empty.count_votes(out, 3), 0);
  EXPECT_TRUE(out.empty());
}

TEST_F(AwardVotes, AHumanRunNationalTeamVotesAndItsManagerToo) {
  // The seat manages England's national team (no club).
  STAFF* seat_manager = seat();
  seat_manager->club = NO_LINK;
  club(0)->manager = NO_LINK;
  seat_manager->national_team = first_national_team_index(0);
  club(first_national_team_index(0))->manager = seat_manager->id;
  AWARD_SHORTLIST list(FIFA_SHORTLIST);
  fill(list);
  EXPECT_TRUE(list.may_vote(seat_manager));
  EXPECT_EQ(list.get_candidate_rank(seat_manager), -1);
  ASSERT_EQ(list.cast_vote(seat_manager, person(4)), 1);
  EXPECT_EQ(list.get_candidate_rank(seat_manager), 3);
  {
    BoxRecorder boxes;
    EXPECT_EQ(list.cast_vote(seat_manager, person(5)), 0);  // one vote a seat
    EXPECT_EQ(boxes.count(), 1u);
  }
  std::vector<int32_t> out;
  list.count_votes(out, 3);
  // Every nation's first team votes, the human-run one too: four computer votes and his.
  int votes = 0;
  for (const SHORTLIST_CANDIDATE& c : list.candidates()) votes += c.votes;
  EXPECT_EQ(votes, kNations + 1);
  // A club manager may not vote for the FIFA award.
  seat_manager->national_team = NO_LINK;
  seat_manager->club = 0;
  EXPECT_FALSE(list.may_vote(seat_manager));
}

TEST_F(AwardVotes, TheInvitationTellsTheVoteOnceItIsCast) {
  seat()->national_team = first_national_team_index(0);
  club(first_national_team_index(0))->manager = seat()->id;
  YEAR_AWARD* fifa = dynamic_cast<YEAR_AWARD*>(award_manager->get_award(1, 0));
  ASSERT_NE(fifa, nullptr);
  AWARD_SHORTLIST* list = fifa->get_shortlist();
  fill(*list);
  const DATE may(6, 4, 2001, -1);
  list->open_voting(may, 1, 0);
  EXPECT_EQ(list->register_index, 0);
  // The nominees stand in order of their names (style 4: "Bell1, A", "Bell10, A", "Bell2, A").
  EXPECT_EQ(+list->candidates()[0].person, 1);
  EXPECT_EQ(+list->candidates()[1].person, 10);
  EXPECT_EQ(+list->candidates()[2].person, 2);
  std::vector<NEWS_ITEM> items = seat_news();
  ASSERT_EQ(items.size(), 1u);
  ASSERT_EQ(items[0].type, NEWS_AWARD_VOTE);
  EXPECT_EQ(items[0].get_param(2), may.get_day_of_year());
  COMP_TEXT text;
  ASSERT_EQ(news->build_text(&items[0], seat(), &text, 1, 0), 1);
  EXPECT_EQ(std::string(text.get_text()), "You have been invited to vote in this year's Award 34 Long award.");
  ASSERT_EQ(news->build_text(&items[0], seat(), &text, 0, 0), 1);
  EXPECT_EQ(std::string(text.get_text()), "Award 34 shortlist decided");
  ASSERT_EQ(list->cast_vote(seat(), person(3)), 1);
  ASSERT_EQ(news->build_text(&items[0], seat(), &text, 1, 0), 1);
  EXPECT_EQ(std::string(text.get_text()),
            "You have been invited to vote in this year's Award 34 Long award.\n\nYou voted for Club 3's Ann3 Bell3.");
  // The stored item keeps the vote after the vote is over.
  items = seat_news();
  EXPECT_EQ(items[0].get_param(4), 1);
  EXPECT_EQ(items[0].get_param(6), 3);
  list->clear();
  ASSERT_EQ(news->build_text(&items[0], seat(), &text, 1, 0), 1);
  EXPECT_NE(std::string(text.get_text()).find("You voted for Club 3's Ann3 Bell3."), std::string::npos);
}
}  // namespace
