// The award screens over the tiny world with a small group of the test's own: a year
// award with a vote, a month award and a team of the season in the seat's division, an
// overall award, and two awards of another division.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "award/award_manager.h"
#include "award/nation_awards.h"
#include "database/person_names.h"
#include "database/staff_comp.h"
#include "screens/award_screens.h"
#include "screens/staff_screens.h"
#include "search_screen_fixture.h"
#include "support/boxes.h"
#include "support/scoped_env.h"

namespace {

constexpr int kSlot = 5;  // a nation's slot of the award manager
constexpr int kRecords = 10;  // the groups the manager builds take 0 and 1

class TestAwards : public NATION_AWARDS {
 public:
  TestAwards(int32_t slot, int32_t nation, const AWARD_ROW* rows, int count)
      : NATION_AWARDS(slot, AWARDS_OF_NATION, nation) {
    build_awards(rows, count);
  }
  void refresh_team_award(AWARD*) override { ++refreshed; }
  int refreshed = 0;
};

class AwardScreens : public SearchScreenTest {
 protected:
  void SetUp() override {
    SearchScreenTest::SetUp();
    temp_env_ = std::make_unique<ScopedEnv>("KV3_TEMP", dir_.path().c_str());
    // Records of the test's awards in place of the world's two.
    saved_records_ = db_staff_comps;
    saved_count_ = db_staff_comp_count;
    records_.assign(kRecords, STAFF_COMP{});
    for (int i = 0; i < kRecords; ++i) {
      STAFF_COMP& r = records_[static_cast<std::size_t>(i)];
      r.id = i;
      std::snprintf(r.name, sizeof r.name, "Award %d Long", i);
      std::snprintf(r.short_name, sizeof r.short_name, "Award %d", i);
      r.nation = -1;
      r.continent = -1;
    }
    db_staff_comps = records_.data();
    db_staff_comp_count = kRecords;
    ASSERT_EQ(create_award_manager(), 1);
    home_ = club->division;
    other_ = -1;
    for (int32_t i = 0; i < db_comp_count && other_ < 0; ++i)
      if (i != home_ && db_comps[i].nation >= 0) other_ = i;
    ASSERT_GE(home_, 0);
    ASSERT_GE(other_, 0);
    static const SHORTLIST_DEFINITION kEveryone{6, -1, -1, -1, 10};
    rows_ = {
        AWARD_ROW{'Y', &ids_[0], &home_, 100, 50, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1, &kEveryone},
        AWARD_ROW{'M', &ids_[1], &home_, 10, 5, 0, 7, 0, 4, 1, WHO_PLAYER},
        AWARD_ROW{'T', &ids_[2], &home_, 10, 5, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},
        AWARD_ROW{'Y', &ids_[3], nullptr, 10, 5, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},
        AWARD_ROW{'Y', &ids_[4], &other_, 10, 5, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},
        AWARD_ROW{'Y', &ids_[5], &other_, 10, 5, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},
    };
    auto group =
        std::make_unique<TestAwards>(kSlot, int32_t{club->nation}, rows_.data(), static_cast<int>(rows_.size()));
    group_ = group.get();
    award_manager->set_group(kSlot, std::move(group));
  }
  void TearDown() override {
    screen_manager.reset();
    destroy_award_manager();
    db_staff_comps = saved_records_;
    db_staff_comp_count = saved_count_;
    temp_env_.reset();
    SearchScreenTest::TearDown();
  }

  AWARD* award(int position) const { return group_->award(position); }
  YEAR_AWARD* year(int position) const { return dynamic_cast<YEAR_AWARD*>(award(position)); }
  TEAM_AWARD* team() const { return dynamic_cast<TEAM_AWARD*>(award(2)); }
  void open_award(int position) {
    ASSERT_EQ(open_award_screen(award(position)->record()), 1);
    draw();
  }
  static std::vector<STAFF*> players(std::size_t n) { return others(n, &db_clubs[db_club_count - 1]); }

  // A year's result: the places' people (none: an empty place) with values 10, 9, 8.
  static PAST_YEAR_AWARD result(int year, std::vector<const STAFF*> people) {
    const STAFF* p[3] = {nullptr, nullptr, nullptr};
    const CLUB* c[3] = {nullptr, nullptr, nullptr};
    for (std::size_t i = 0; i < people.size() && i < 3; ++i) {
      p[i] = people[i];
      c[i] = people[i] ? club_at(people[i]->club) : nullptr;
    }
    const int32_t values[3] = {10, 9, 8};
    return make_year_result(year, p, c, values);
  }
  void add_year(int position, const PAST_YEAR_AWARD& r) {
    YEAR_AWARD* a = year(position);
    ASSERT_EQ(award_manager->add_past_year_award(r, a->first_offset, a->last_offset), 1);
  }
  // A past team of the season from the year, its places taken by the players given.
  void add_team(int year, const std::vector<STAFF*>& people) {
    TEAM_AWARD_BLOCK block{};
    for (TEAM_AWARD_SLOT& s : block.slots) s = {-1, {-1, -1, -1}, -1, 0, 0.0f};
    for (std::size_t i = 0; i < people.size() && i < TEAM_AWARD_SLOTS; ++i) {
      const STAFF* p = people[i];
      block.slots[i] = {p->id, {p->first_name, p->second_name, p->common_name}, p->club,
                        static_cast<uint8_t>(i + 1), 7.0f};
    }
    block.first.day = -1;
    block.first.year = static_cast<uint16_t>(year);
    block.last.day = -1;
    block.last.year = static_cast<uint16_t>(year + 1);
    block.filled = static_cast<uint8_t>(people.size());
    TEAM_AWARD* t = team();
    ASSERT_EQ(award_manager->add_past_team_award(block, t->first_offset, t->last_offset), 1);
  }
  void shortlist(int position, const std::vector<STAFF*>& people) {
    AWARD_SHORTLIST* list = year(position)->get_shortlist();
    ASSERT_NE(list, nullptr);
    for (const STAFF* p : people) list->add_candidate(p, club_at(p->club), 1.0f);
  }
  // The texts of a drawn area's cells in the row, by column ("" for an empty one).
  static std::vector<std::string> row_texts(int16_t area, int row) {
    std::vector<std::pair<int, std::string>> cells;
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].parent == area && d().guios[i].row == row) {
        std::string t = d().guios[i].text;
        t.erase(0, t.find_first_not_of(' '));
        cells.emplace_back(d().guios[i].column, t);
      }
    std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (const auto& c : cells) out.push_back(c.second);
    return out;
  }
  static int16_t area_of(const std::string& text) {
    const int w = widget_text(text.c_str());
    return w >= 0 ? d().guios[w].parent : -1;
  }

  std::unique_ptr<ScopedEnv> temp_env_;
  std::vector<STAFF_COMP> records_;
  STAFF_COMP* saved_records_ = nullptr;
  int32_t saved_count_ = 0;
  int32_t ids_[6] = {2, 3, 4, 5, 6, 7};
  int32_t home_ = -1, other_ = -1;
  std::vector<AWARD_ROW> rows_;
  TestAwards* group_ = nullptr;
};

// The selector in the title lists the group's competitions; each keeps the award's place
// in its run, or the run's first award when the run is shorter. The View menu lists the
// awards of the competition, the shown one checked; an award alone in its run has none.
TEST_F(AwardScreens, TheSelectorKeepsThePlaceAndTheViewListsTheCompetitionsAwards) {
  open_award(1);
  std::vector<int32_t> targets;
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == AWARD_ACT_GROUP) targets.push_back(d().guios[i].user_value2);
  EXPECT_EQ(targets, (std::vector<int32_t>{award_code(award(1)), award_code(award(3)), award_code(award(5))}));
  EXPECT_GE(entry("Overall"), 0);
  EXPECT_EQ(menu_of("View"), (std::vector<std::string>{"Award 2", "Award 3", "Award 4"}));
  const int current = widget_text("Award 3");
  ASSERT_GE(current, 0);
  EXPECT_EQ(d().guios[current].action, 0) << "the shown award is the checked entry";
  EXPECT_EQ(use(widget_of(AWARD_ACT_AWARD, award_code(award(2)))), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(award_of_code(screen_manager.get_param(AWARD_SLOT_AWARD)), award(2));
  ASSERT_EQ(use(widget_of(AWARD_ACT_GROUP, award_code(award(3)))), SCREEN_REDRAW);
  draw();
  EXPECT_EQ(award_of_code(screen_manager.get_param(AWARD_SLOT_AWARD)), award(3));
  EXPECT_LT(widget_text("View"), 0);
}

// A group of one competition has no selector.
TEST_F(AwardScreens, AGroupOfOneCompetitionHasNoSelector) {
  const AWARD_ROW rows[2] = {rows_[0], rows_[1]};
  award_manager->set_group(kSlot, std::make_unique<TestAwards>(kSlot, int32_t{club->nation}, rows, 2));
  group_ = static_cast<TestAwards*>(award_manager->get_group(kSlot));
  open_award(0);
  EXPECT_LT(widget(AWARD_ACT_GROUP), 0);
  EXPECT_EQ(menu_of("View"), (std::vector<std::string>{"Award 2", "Award 3"}));
}

// "Nominations" only for a year award whose shortlist has candidates; an award without
// history says so.
TEST_F(AwardScreens, NominationsOnlyWithCandidates) {
  open_award(0);
  EXPECT_LT(widget(AWARD_ACT_NOMINATIONS), 0);
  EXPECT_TRUE(shows("No awards have been made."));
  shortlist(0, players(3));
  draw();
  EXPECT_GE(widget(AWARD_ACT_NOMINATIONS), 0);
  screen_manager.reset();
  screen_manager.seats[0][0].owner = human_manager_of(seat(0));
  open_award(4);
  EXPECT_LT(widget(AWARD_ACT_NOMINATIONS), 0);
  BoxRecorder boxes;
  EXPECT_EQ(open_award_screen(nullptr), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

// A season award's years read "1999/00" for 2000; the podium's empty place shows only its
// ordinal; earlier winners follow newest first; a person who no longer carries the stored
// names, or an index beyond the table, is no link.
TEST_F(AwardScreens, TheYearHistoryShowsThePodiumAndTheEarlierWinners) {
  const std::vector<STAFF*> p = players(4);
  add_year(0, result(1998, {p[3]}));
  add_year(0, result(1999, {p[2], p[0]}));
  PAST_YEAR_AWARD broken = result(2000, {p[0], p[1]});
  broken.places[2].person = db_staff_count + 5;  // a damaged index
  broken.places[2].club = db_club_count + 5;
  add_year(0, broken);
  p[1]->first_name = p[0]->first_name == p[1]->first_name ? p[2]->first_name : p[0]->first_name;  // renamed
  open_award(0);
  EXPECT_TRUE(shows("1999/00"));
  char name0[PERSON_NAME_CAPACITY];
  staff_name(p[0], name0, sizeof name0, 1);
  const int16_t podium = area_of("1st");
  ASSERT_GE(podium, 0);
  EXPECT_EQ(row_texts(podium, 0)[0], "1st");
  EXPECT_EQ(row_texts(podium, 0)[1], name0);
  EXPECT_EQ(row_texts(podium, 0).back(), "10");
  EXPECT_GE(widget_of(LINK_PERSON, p[0]->id), 0);
  EXPECT_LT(widget_of(LINK_PERSON, p[1]->id), 0) << "renamed since: no link";
  EXPECT_EQ(row_texts(podium, 2).front(), "3rd");
  EXPECT_LT(widget_of(LINK_PERSON, db_staff_count + 5), 0);
  EXPECT_LT(widget_of(LINK_CLUB, db_club_count + 5), 0);
  const int16_t earlier = area_of("1998/99");
  ASSERT_GE(earlier, 0);
  EXPECT_EQ(row_texts(earlier, 0)[0], "1998/99");
  EXPECT_EQ(row_texts(earlier, 1)[0], "1997/98");
  expect_labels_fit("award_year");
}

// A podium place without a person shows only its ordinal (and the empty value box).
TEST_F(AwardScreens, AnEmptyPodiumPlaceShowsTheOrdinalOnly) {
  add_year(3, result(2000, {players(1)[0]}));
  open_award(3);
  EXPECT_TRUE(shows("2000"));
  const int16_t podium = area_of("1st");
  ASSERT_GE(podium, 0);
  EXPECT_EQ(row_texts(podium, 1), (std::vector<std::string>{"2nd", ""}));
  EXPECT_EQ(row_texts(podium, 2), (std::vector<std::string>{"3rd", ""}));
}

// The team of the season: paging disabled at each end, a position past a shrunken history
// shows the newest, a single team has no paging; the group brings it up to date at each draw.
TEST_F(AwardScreens, TheTeamPagesBetweenItsEndsAndIsBroughtUpToDate) {
  const std::vector<STAFF*> p = players(14);
  add_team(1999, p);
  open_award(2);
  EXPECT_TRUE(shows("1999/00"));
  EXPECT_LT(widget(AWARD_ACT_OLDER), 0);
  EXPECT_LT(widget_text("<< Year"), 0);
  add_team(2000, p);
  add_team(2001, p);
  draw();
  EXPECT_TRUE(shows("2001/02"));
  EXPECT_GE(widget(AWARD_ACT_OLDER), 0);
  EXPECT_LT(widget(AWARD_ACT_NEWER), 0);
  EXPECT_GE(widget_text("Year >>"), 0);
  ASSERT_EQ(use(widget(AWARD_ACT_OLDER)), SCREEN_REDRAW_AGAIN);
  ASSERT_EQ(use(widget(AWARD_ACT_OLDER)), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(shows("1999/00"));
  EXPECT_LT(widget(AWARD_ACT_OLDER), 0);
  EXPECT_GE(widget(AWARD_ACT_NEWER), 0);
  screen_manager.set_param(AWARD_SLOT_TEAM, 7);
  draw();
  EXPECT_TRUE(shows("2001/02"));
  EXPECT_EQ(screen_manager.get_param(AWARD_SLOT_TEAM), 0);
  EXPECT_GE(group_->refreshed, 5);
  // Eleven and three substitutes listed, each a link; the eleven on the pitch as well.
  char name[PERSON_NAME_CAPACITY];
  staff_name_from_indexes(p[0]->first_name, p[0]->second_name, p[0]->common_name, name, sizeof name, 5, p[0]->id);
  EXPECT_GE(widget_text(name), 0);
  int links = 0;
  for (int i = 0; i < d().guio_count; ++i) links += d().guios[i].action == LINK_PERSON;
  EXPECT_EQ(links, 14 + 11);
  expect_labels_fit("award_team");
}

// A month award without a winner yet says so.
TEST_F(AwardScreens, AMonthAwardWithoutWinners) {
  open_award(1);
  EXPECT_TRUE(shows("No awards have been made."));
}

// ---- the nominations ----

class AwardNominations : public AwardScreens {
 protected:
  void SetUp() override {
    AwardScreens::SetUp();
    candidates_ = players(4);
    shortlist(0, candidates_);
  }
  STAFF* manager() const { return seat(0); }
  std::vector<STAFF*> candidates_;
};

// A manager who may vote and has not gets a dialog: a candidate is remembered and his
// person screen opens, where the vote is cast.
TEST_F(AwardNominations, AVoterPicksACandidateInTheDialog) {
  ASSERT_EQ(open_award_nominations(award(0)), 1);
  draw();
  EXPECT_EQ(screen_manager.is_current_stacked(), 1);
  EXPECT_GE(widget_text("Nominations"), 0);
  EXPECT_GE(widget(NOMINATIONS_ACT_BACK), 0);
  expect_labels_fit("award_nominations");
  ASSERT_EQ(use(widget_of(NOMINATIONS_ACT_CANDIDATE, candidates_[2]->id)), SCREEN_REDRAW);
  const AWARD_CHOICE* choice = award_manager->get_manager_choice(manager(), candidates_[2]);
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->slot, kSlot);
  EXPECT_EQ(choice->position, 0);
  EXPECT_EQ(current_draw(), draw_person_screen);
}

// Back in the dialog forgets the candidate before the dialog closes.
TEST_F(AwardNominations, BackInTheDialogClearsTheRememberedCandidate) {
  award_manager->set_manager_choice(manager(), candidates_[1], kSlot, 0);
  ASSERT_EQ(open_award_nominations(award(0)), 1);
  draw();
  EXPECT_EQ(use(widget(NOMINATIONS_ACT_BACK)), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(award_manager->get_manager_choice(manager(), candidates_[1]), nullptr);
}

// A manager who voted sees his candidate in light cyan on an ordinary screen whose names
// link to the person screens; one who may not vote (-2) gets the ordinary screen too.
TEST_F(AwardNominations, AVoterWhoVotedAndANonVoterGetTheOrdinaryScreen) {
  AWARD_SHORTLIST* list = year(0)->get_shortlist();
  ASSERT_EQ(list->cast_vote(manager(), candidates_[1]), 1);
  ASSERT_EQ(open_award_nominations(award(0)), 1);
  draw();
  EXPECT_EQ(screen_manager.is_current_stacked(), 0);
  EXPECT_LT(widget(NOMINATIONS_ACT_CANDIDATE), 0);
  const int w = widget_of(LINK_PERSON, candidates_[1]->id);
  ASSERT_GE(w, 0);
  EXPECT_EQ(d().guios[w].colour3, PIXEL_PALE_CYAN);
  EXPECT_NE(d().guios[widget_of(LINK_PERSON, candidates_[0]->id)].colour3, PIXEL_PALE_CYAN);
  // Not active, he may not vote.
  screen_manager.reset();
  screen_manager.seats[0][0].owner = human_manager_of(seat(0));
  manager()->seat_state = SEAT_FREE;
  EXPECT_EQ(list->get_candidate_rank(manager()), -2);
  ASSERT_EQ(open_award_nominations(award(0)), 1);
  draw();
  EXPECT_EQ(screen_manager.is_current_stacked(), 0);
  EXPECT_GE(widget_of(LINK_PERSON, candidates_[0]->id), 0);
}

// The news item's "Nominations" opens the award its parameters name; the competition
// screen's award entry and link 2004 open the award screen.
TEST_F(AwardNominations, TheNewsItemAndTheLinkOpenTheirScreens) {
  reset_game_registry();
  NEWS_ITEM item(NEWS_AWARD_VOTE, 0);
  item.set_param(0, kSlot);
  item.set_param(1, 0);
  ASSERT_EQ(news->add_for_manager(&item, manager()), 1);
  const std::vector<NEWS_ITEM> items = news->copy_category(manager(), 0);
  ASSERT_FALSE(items.empty());
  const int32_t key = items.front().key;
  GAME_ARGS args;
  args.value = manager()->id;
  args.flag = key;
  ASSERT_EQ(game_op(GameOp::award_nominations_news_action, args), 1);
  EXPECT_EQ(current_draw(), draw_award_nominations);
  args = GAME_ARGS();
  args.value = award(2)->award_record;
  ASSERT_EQ(game_op(GameOp::open_award_screen, args), 1);
  EXPECT_EQ(current_draw(), draw_award_screen);
  EXPECT_EQ(award_of_code(screen_manager.get_param(AWARD_SLOT_AWARD)), award(2));
}

}  // namespace
