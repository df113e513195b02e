// A 32-club cup run day by day: draws in the afternoon, issues in the evening, replays,
// two-legged rounds, moved matches, a third-place match and the end of the edition.
#include <algorithm>
#include <map>

#include "cup_world.h"

namespace {
uint8_t digit_of(int16_t code) { return static_cast<uint8_t>(code % 10); }
}  // namespace

class CupEdition : public CupWorld {
 protected:
  // 1st round of 16 ties with a replay and its matches spread over Sunday; 2nd round over
  // two legs; quarter-finals; two-legged semi-finals; final and third-place match.
  void build() {
    ASSERT_GE(clubs.size(), 32u);
    std::vector<CUP_ROUND> t = {round(10, 16, 32, 0, 60, 68), round(20, 8, 0, 0, 70, 79, 2, 2),
                                round(120, 4, 0, 0, 88, 96), round(130, 2, 0, 0, 100, 107, 2, 2),
                                round(150, 1, 0, 0, 117, 131), round(140, 1, 0, 0, 117, 129, 1, 2)};
    t[0].replays_allowed = 1;
    t[0].match_rules = CUP_RULE_SPREAD;
    for (int m = 0; m < CUP_MATCH_MOVES; ++m) {
      CUP::set_cup_round_rules(t.data(), 0, m, 6, 1, m == 1 ? 3 : 1, 0);
    }
    t[3].days_between = 3;  // the second leg on a Saturday
    for (CUP_ROUND& r : t) r.match_rules = static_cast<int16_t>(r.match_rules | CUP_RULE_EXTRA_TIME);
    make_cup(t, 32);
    ASSERT_EQ(+cup->tree_result, 1);
    // A place kept for a club not yet known.
    unknown_club = cup->cup_teams[31].club;
    cup->cup_teams[31].club = -1;
  }

  SCORE score(const FIXTURE& f) {
    const uint8_t digit = digit_of(f.round_code);
    if (f.round_code == 10 && (f.home_id == human || f.away_id == human)) return {1, 1};
    if (digit == ROUND_DIGIT_FIRST_LEG) return {2, 0};
    if (digit == ROUND_DIGIT_SECOND_LEG) return {0, 0};
    return {2, 1};
  }

  int32_t unknown_club = -1;
  int32_t human = -1;
};

TEST_F(CupEdition, RunsDayByDayToItsFinal) {
  build();
  human = clubs[5];
  make_human_manager(human);
  const Scorer scorer = [this](const FIXTURE& f) { return score(f); };
  // The first round waits for its last club.
  run_day(59, scorer);
  run_day(60, scorer);
  run_day(61, scorer);
  EXPECT_EQ(+cup->rounds[0].draw_day, 62);
  EXPECT_EQ(+cup->tie_at(0, 0)->state, CUP_TIE_NOT_DRAWN);
  EXPECT_TRUE(all_cup_fixtures().empty());
  today(62, 2001);
  cup->cup_teams[31].club = unknown_club;
  run_day(62, scorer);
  EXPECT_EQ(+cup->tie_at(0, 0)->state, CUP_TIE_ISSUED);
  EXPECT_EQ(news_of(NEWS_CUP_DRAW).size(), 1u);

  // Eight matches moved to the Sunday, the other eight kept; every move spent.
  EXPECT_EQ(cup_fixtures(69, 1).size(), 8u);
  EXPECT_EQ(cup_fixtures(68, 1).size(), 8u);
  for (const CUP_MATCH_MOVE& m : cup->rounds[0].moves) EXPECT_EQ(+m.news_kind, -1);
  // The human club's match is announced where it is played, after its move.
  std::vector<NEWS_ITEM> seat = news->copy_category(&db_staff[db_staff_count - HUMAN_SEATS], 0);
  std::reverse(seat.begin(), seat.end());
  const auto fixture_news = std::find_if(seat.begin(), seat.end(), [](const NEWS_ITEM& n) { return n.type == 20; });
  ASSERT_NE(fixture_news, seat.end());
  const int announced_day = fixture_news->get_param(7);
  EXPECT_TRUE(announced_day == 68 || announced_day == 69);
  int played_day = -1;
  for (int d : {68, 69})
    for (const FIXTURE& f : cup_fixtures(d, 1))
      if (f.home_id == human || f.away_id == human) played_day = d;
  EXPECT_EQ(announced_day, played_day);
  const auto moved_news = std::find_if(seat.begin(), seat.end(), [](const NEWS_ITEM& n) { return n.type == 3; });
  if (announced_day == 69 && moved_news != seat.end()) {
    EXPECT_LT(moved_news - seat.begin(), fixture_news - seat.begin());
    EXPECT_EQ(moved_news->get_param(8), 69);
  }

  for (int d = 63; d <= 140; ++d) run_day(d, scorer);

  const std::vector<FIXTURE> all = all_cup_fixtures();
  std::map<int, int> by_code;
  for (const FIXTURE& f : all) {
    ++by_code[f.round_code];
    EXPECT_TRUE(f.is_played()) << f.round_code << " on " << f.day;
    // A second leg is in the afternoon at weekends and in the evening otherwise.
    if (digit_of(f.round_code) == ROUND_DIGIT_SECOND_LEG) {
      const int w = f.date().get_weekday();
      EXPECT_EQ(+f.time_slot, w >= 5 ? 1 : 2) << f.round_code;
    }
  }
  EXPECT_EQ(by_code[10], 16);
  EXPECT_EQ(by_code[11], 1);  // the human club's replay
  EXPECT_EQ(by_code[23], 8);
  EXPECT_EQ(by_code[24], 8);
  EXPECT_EQ(by_code[120], 4);
  EXPECT_EQ(by_code[133], 2);
  EXPECT_EQ(by_code[134], 2);
  EXPECT_EQ(by_code[150], 1);
  EXPECT_EQ(by_code[140], 1);
  for (const FIXTURE& f : all) {
    if (f.round_code == 133) {
      EXPECT_EQ(+f.day, 107);
    }
    if (f.round_code == 134) {
      EXPECT_EQ(+f.day, 110);
    }
  }

  // The first-round replay was still to come at the second round's draw.
  EXPECT_FALSE(news_of(NEWS_CUP_OPEN_TIE).empty());
  EXPECT_FALSE(news_of(NEWS_CUP_RESULT).empty());

  EXPECT_EQ(+cup->finished, 1);
  std::map<int, int> statuses;
  for (int i = 0; i < cup->team_count; ++i) ++statuses[cup->cup_teams[i].status];
  EXPECT_EQ(statuses[CUP_TEAM_WINNER], 1);
  EXPECT_EQ(statuses[CUP_TEAM_RUNNER_UP], 1);
  EXPECT_EQ(statuses[CUP_TEAM_THIRD], 1);
  EXPECT_EQ(statuses[CUP_TEAM_FOURTH], 1);
  EXPECT_EQ(statuses[CUP_TEAM_OUT], 28);
  EXPECT_EQ(+cup->current_round, 5);
}

// A cup of 64 clubs from five levels of the England world: the club whose division has the
// lower level value plays at home.
class EnglandCup : public CupWorld {
 protected:
  void SetUp() override {
    world = KV_ENGLAND_WORLD;
    CupWorld::SetUp();
  }
};

TEST_F(EnglandCup, StrongerClubsPlayAtHomeThroughToTheFinal) {
  std::vector<int32_t> entrants;
  for (int32_t division : {idx::ENGLISH_PREMIER_DIVISION, idx::ENGLISH_FIRST_DIVISION, idx::ENGLISH_SECOND_DIVISION,
                           idx::ENGLISH_THIRD_DIVISION, idx::ENGLISH_CONFERENCE}) {
    int taken = 0;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count && taken < 13; ++c)
      if (db_clubs[c].division == division) {
        entrants.push_back(c);
        ++taken;
      }
  }
  ASSERT_GE(entrants.size(), 64u);
  ASSERT_NE(+comp_at(idx::ENGLISH_PREMIER_DIVISION)->reputation, +comp_at(idx::ENGLISH_CONFERENCE)->reputation);
  entrants.resize(64);
  std::vector<CUP_ROUND> t = {round(10, 32, 64, 0, 60, 68), round(20, 16, 0, 0, 75, 82),
                              round(30, 8, 0, 0, 89, 96),   round(120, 4, 0, 0, 103, 110),
                              round(130, 2, 0, 0, 117, 124), round(150, 1, 0, 0, 131, 138)};
  for (CUP_ROUND& r : t) {
    r.draw_flags = CUP_DRAW_STRONGER_AT_HOME;
    r.replays_allowed = 1;
  }
  cup = std::make_unique<TestKnockout>(idx::ENGLISH_FA_CUP, 2001, indexed(t), entrants);
  registry[static_cast<std::size_t>(idx::ENGLISH_FA_CUP)] = cup.get();
  ASSERT_EQ(+cup->tree_result, 1);
  // Every third first match is drawn; the away side wins the others.
  int count = 0;
  const Scorer scorer = [&count](const FIXTURE& f) {
    if (f.round_code % 10 == 0 && ++count % 3 == 0) return CUP_SCORE{0, 0};
    return CUP_SCORE{0, 1};
  };
  for (int d = 59; d <= 150; ++d) run_day(d, scorer);
  int first_matches = 0, levels_differ = 0;
  for (const FIXTURE& f : all_cup_fixtures()) {
    EXPECT_TRUE(f.is_played());
    if (f.round_code % 10 != 0) continue;
    ++first_matches;
    const int home = division_of(f.home())->reputation, away = division_of(f.away())->reputation;
    EXPECT_LE(home, away) << f.round_code;
    levels_differ += home != away;
  }
  EXPECT_EQ(first_matches, 63);
  EXPECT_GT(levels_differ, 0);
  EXPECT_EQ(+cup->finished, 1);
}
