// The cup result texts: the rating of a result, the fixture's copy in a news item, the
// choice of the result sentence, the headlines and the group texts with their links.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "comp/cup.h"
#include "comp/cup_texts.h"
#include "comp/fixture.h"
#include "comp/round_names.h"
#include "comp_world.h"
#include "cup_world.h"
#include "match/match_record.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/language.h"
#include "text/language_db.h"

namespace {

// A flattened copy of one link in a text, so that a test can compare a whole list of links with a
// single equality check.
struct LINK_SEEN {
  std::string key;
  int32_t kind;
  int32_t target;
  // The defaulted comparison goes member by member, which is what lets two vectors of these be
  // compared directly.
  bool operator==(const LINK_SEEN&) const = default;
};

// Walks the text's linked list from its first node, so the result keeps the order in which the
// links were added to the list. A text without a list gives an empty vector. The keys are copied
// into strings, so the result can outlive the text.
std::vector<LINK_SEEN> links_of(const COMP_TEXT& t) {
  std::vector<LINK_SEEN> out;
  for (LLIST_NODE* n = t.links ? t.links->first : nullptr; n; n = n->next) {
    const auto* l = static_cast<const COMP_TEXT_LINK*>(n->data);
    out.push_back({l->key, l->link_kind, l->link_target});
  }
  return out;
}

// A text that was never filled may hand back a null pointer; it reads as an empty string here,
// because building a std::string from null is undefined.
std::string text_of(const COMP_TEXT& t) { return t.get_text() ? t.get_text() : ""; }

// The world for the text tests: two clubs of equal standing and one ground with a town, so that
// the sentences below can be written out in full.
class CupTexts : public CompWorld {
 protected:
  // The base class runs first, since the names and reputations are written over the tables it
  // provides. The town goes to city 0, which the ground texts below expect to be the town of
  // stadium 1.
  void SetUp() override {
    CompWorld::SetUp();
    copy_field(db_stadiums[1].name, sizeof db_stadiums[1].name, "Park Road");
    copy_field(db_cities[0].name, sizeof db_cities[0].name, "Northtown");
    // At 500 reputation points a rating step, both clubs rate 10, so neither is favoured until a
    // test changes this.
    club(1)->reputation = club(2)->reputation = 5000;
  }

  // Club 1 at home to club 2 in the FA Cup, at club 1's ground.
  static FIXTURE tie(int16_t round, uint8_t home_goals, uint8_t away_goals) {
    // Starting from new_fixture() leaves extra time, aggregate, outcome codes and match number at
    // their unset values, so a test sets just the parts its case needs.
    FIXTURE f = new_fixture();
    f.comp_id = kCup;
    f.home_id = 1;
    f.away_id = 2;
    f.stadium_id = 1;
    f.round_code = round;
    f.home_goals = home_goals;
    f.away_goals = away_goals;
    f.day = 40;
    f.year = 2001;
    return f;
  }
};

// Pins the edges between quality codes by giving pairs of ratings on either side of a step, then
// checks which of a fixture's scores the rating reads.
TEST_F(CupTexts, RatingFollowsGoalAndRatingDifferences) {
  struct Case {
    int goals;    // the club's goal difference
    int rating;   // the club's rating less the opponent's
    bool home;
    uint8_t code;
  };
  // Neighbouring rows mark an edge. A one-goal home win is code 2 at a rating 8 below the
  // opponent's and code 6 at 9 below; away, the same edge lies between 13 and 14 below, five steps
  // further down. Code 6 lies beyond the bands on both sides: a home draw gives it at 16 above and
  // again at 17 below.
  const Case cases[] = {
      {5, -2, true, 1},  {5, -3, true, 6},  {5, -7, false, 1}, {6, -8, false, 6},
      {3, 0, true, 4},   {4, -2, true, 2},  {3, -3, true, 6},  {3, -7, false, 2}, {3, -8, false, 6},
      {2, -8, true, 4},  {2, -9, true, 6},  {2, -13, false, 4}, {2, -14, false, 6},
      {1, 0, true, 4},   {1, -3, true, 3},  {1, -4, true, 2},  {1, -8, true, 2},  {1, -9, true, 6},
      {1, -13, false, 2}, {1, -14, false, 6},
      {0, 16, true, 6},  {0, 15, true, 5},  {0, 6, true, 5},   {0, 5, true, 4},   {0, -3, true, 4},
      {0, -4, true, 3},  {0, -9, true, 3},  {0, -10, true, 2}, {0, -16, true, 2}, {0, -17, true, 6},
      {-1, 2, true, 4},  {-1, 3, true, 5},  {-1, 6, true, 5},  {-1, 7, true, 7},  {-1, 8, false, 6},
      {-2, 7, true, 4},  {-2, 8, true, 6},  {-4, 2, false, 4}, {-3, 3, true, 6},
  };
  for (const Case& c : cases) {
    // Ratings are reputations over 500, cut toward zero: 499 above a step counts nothing.
    CLUB* own = club(c.home ? 1 : 2);
    CLUB* other = club(c.home ? 2 : 1);
    other->reputation = 20 * 500 + 499;
    // Each reputation must be cut to a rating before the two are subtracted. For a case of 6 the
    // club has 26 * 500 + 250 = 13250, which rates 26 against the opponent's 20. Dividing the
    // difference instead, 13250 - 10499 = 2751, would give 5 and land a draw in the next band.
    own->reputation = static_cast<int16_t>((20 + c.rating) * 500 + 250);
    // Splits the signed goal difference into goals for and against, one of which is zero. The row
    // {1, -13, away} gives 1 and 0, which the next statement places as a 0-1 fixture because the
    // club is the visitor.
    const int g = c.goals > 0 ? c.goals : 0, l = c.goals < 0 ? -c.goals : 0;
    const FIXTURE f = c.home ? tie(30, static_cast<uint8_t>(g), static_cast<uint8_t>(l))
                             : tie(30, static_cast<uint8_t>(l), static_cast<uint8_t>(g));
    EXPECT_EQ(+rate_cup_result(own, &f), c.code) << c.goals << " " << c.rating << " " << c.home;
  }
  // The score read is the two-leg pair, else the goals after extra time.
  club(1)->reputation = club(2)->reputation = 5000;
  // The normal-time score stays level on purpose. With club 2 rated 14 to club 1's 10, a home draw
  // would be code 3 in the table above, while the 1-0 after extra time is code 2, so the expected
  // value shows that the extra-time goals are read.
  FIXTURE f = tie(34, 0, 0);
  f.home_goals_aet = 1, f.away_goals_aet = 0;
  club(2)->reputation = 5000 + 4 * 500;
  EXPECT_EQ(+rate_cup_result(club(1), &f), CUP_QUALITY_EXCELLENT_WIN);
  // The extra-time goals are still set, so this also checks precedence: at 1-0 club 1 would keep
  // its excellent win, but at 1-3 on aggregate it is two goals down to a better side, which is
  // ordinary. Club 3 is not in the tie at all and gets the ordinary code too.
  f.home_aggregate = 1, f.away_aggregate = 3;
  EXPECT_EQ(+rate_cup_result(club(1), &f), CUP_QUALITY_ORDINARY);
  EXPECT_EQ(+rate_cup_result(club(2), &f), CUP_QUALITY_ORDINARY);
  EXPECT_EQ(+rate_cup_result(club(3), &f), CUP_QUALITY_ORDINARY);
}

// Each case is a settled tie seen by one club; the sentence is the English text of the
// template the tables choose for it.
TEST_F(CupTexts, ResultSentencePicksItsTemplate) {
  // One settled tie and the view taken of it. The outcome codes, status, quality and next round
  // are given directly rather than worked out from the goals, so a row can pair values freely to
  // reach a particular template.
  struct Case {
    const char* what;
    int16_t round;
    uint8_t home_goals, away_goals;
    uint8_t aet_home, aet_away;   // 255: no extra time
    uint8_t agg_home, agg_away;   // 255: not a second leg
    // A positive code names how the tie was decided for that side, such as 3 for extra time or 6
    // for losing on away goals. Negative codes belong to ties counted in points, where the lower
    // value is the better one: -6 beats -3, and -4 against -4 is level.
    int8_t home_code, away_code;
    bool ground;
    // The club the sentence is about. The same tie appears with club 1 and with club 2, which
    // turns the sentence round.
    int32_t club;
    // In these rows 0 reads as going through or winning the round, 1 goes with winning a final,
    // and 2 and 255 read as having lost.
    uint8_t status;
    uint8_t quality;
    // Round 40 is named as the Fourth Round, CUP_NEXT_STAGE gives a general phrase in place of a
    // round name, and -1 means no round follows, so a winner is said to have won in the round
    // instead of being through to another.
    int32_t next;
    const char* text;
  };
  const uint8_t N = FIXTURE_NO_RESULT;
  // Several rows differ in one value to show what decides. The three-match texts come with rounds
  // 35 and 155; round 34 with a code of -3 keeps the ordinary sentence. A ground is not always
  // named even when the fixture has one: the away-goals defeat names it when next is -1 and leaves
  // it out when next is 40.
  const Case cases[] = {
      {"extra time, next round, ground", 30, 1, 1, 2, 1, N, N, 3, 0, true, 1, 0, 4, 40,
       "Club 1 are through to the Fourth Round with a 2-1 win after extra time against Club 2 at Park Road, Northtown."},
      {"lost after extra time: the winner's goals first", 30, 1, 1, 2, 1, N, N, 3, 0, true, 2, 255, 4, 40,
       "Club 2 have lost in the English FA Cup Third Round with a 2-1 defeat after extra time against Club 1 at Park Road, Northtown."},
      {"away goals lost, next round, ground", 34, 1, 1, N, N, 2, 2, 0, 6, true, 1, 255, 4, 40,
       "Club 1 have lost in the English FA Cup Third Round on away goals after a 2-2 aggregate draw with Club 2."},
      {"away goals lost, no further round, ground", 34, 1, 1, N, N, 2, 2, 0, 6, true, 1, 255, 4, -1,
       "Club 1 have lost in the English FA Cup Third Round on away goals after a 2-2 aggregate draw with Club 2 at Park Road, Northtown."},
      {"final won on aggregate", 154, 2, 0, N, N, 3, 1, 0, 0, true, 1, 1, 4, -1,
       "Club 1 have won the English FA Cup with a 3-1 aggregate win over Club 2."},
      {"final lost on aggregate, ground", 154, 2, 0, N, N, 3, 1, 0, 0, true, 2, 2, 4, -1,
       "Club 2 have lost in the English FA Cup Final with a 3-1 aggregate defeat by Club 1 at Park Road, Northtown."},
      {"a 1-3 home defeat reads 3-1", 30, 1, 3, N, N, N, N, 0, 0, false, 1, 255, 4, -1,
       "Club 1 have lost in the English FA Cup Third Round with a 3-1 defeat by Club 2."},
      {"next stage with negative codes: by quality", 30, 2, 0, N, N, N, N, -3, 0, false, 1, 0, 4, CUP_NEXT_STAGE,
       "Club 1 are through to the next stage with a 2-0 win over Club 2."},
      {"penalties never by quality", 30, 1, 1, 1, 1, N, N, 4, 0, false, 1, 0, 6, 40,
       "Club 1 are through to the Fourth Round on penalties after a 1-1 draw with Club 2."},
      {"three matches, beaten", 35, 1, 0, N, N, N, N, -6, -3, false, 1, 0, 4, 40,
       "Club 1 are through to the Fourth Round after beating Club 2 over 3 matches."},
      {"three matches, lost", 35, 1, 0, N, N, N, N, -6, -3, false, 2, 255, 4, 40,
       "Club 2 have lost in the English FA Cup Third Round to Club 1 over 3 matches."},
      {"three matches level, the higher seed", 35, 1, 1, N, N, N, N, -4, -4, false, 1, 0, 4, 40,
       "Club 1 are through to the Fourth Round by being the higher seeded team after drawing with Club 2 over 3 matches."},
      {"three matches level, the lower seed", 35, 1, 1, N, N, N, N, -4, -4, false, 2, 255, 4, 40,
       "Club 2 have lost in the English FA Cup Third Round by being the lower seeded team after drawing with Club 1 over 3 matches."},
      {"three matches, last round", 35, 1, 0, N, N, N, N, -6, -3, false, 1, 0, 4, -1,
       "Club 1 have won in the English FA Cup Third Round after beating Club 2 over 3 matches."},
      {"three matches, final", 155, 1, 0, N, N, N, N, -6, -3, false, 1, 1, 4, -1,
       "Club 1 have won the English FA Cup after beating Club 2 over 3 matches."},
      {"three matches level, final", 155, 0, 0, N, N, N, N, -4, -4, false, 1, 1, 4, -1,
       "Club 1 have won the English FA Cup by being the higher seeded team after drawing with Club 2 over 3 matches."},
      {"a second leg under the points rule is no three-match result", 34, 2, 0, N, N, N, N, -3, 0, false, 1, 0, 4, 40,
       "Club 1 are through to the Fourth Round with a 2-0 win over Club 2."},
      {"very disappointing, ground", 30, 0, 1, N, N, N, N, 0, 0, true, 1, 255, 7, 40,
       "Club 1 have lost in the English FA Cup Third Round after a very disappointing 1-0 defeat by Club 2 at Park Road, Northtown."},
      {"shock win of a final away, ground", 150, 0, 1, N, N, N, N, 0, 0, true, 2, 1, 6, -1,
       "Club 2 have won the English FA Cup after a shock 1-0 win over Club 1 at Park Road, Northtown."},
      {"fine win, next round, ground", 30, 1, 0, N, N, N, N, 0, 0, true, 1, 0, 3, 40,
       "Club 1 have won in the English FA Cup Third Round after a fine 1-0 win over Club 2 at Park Road, Northtown."},
      {"final won, one match", 150, 2, 0, N, N, N, N, 0, 0, false, 1, 1, 1, -1,
       "Club 1 have won the English FA Cup with a 2-0 win over Club 2."},
      {"golden goal lost, next round, ground", 30, 1, 1, 1, 2, N, N, 0, 7, true, 1, 255, 4, 40,
       "Club 1 have lost in the English FA Cup Third Round on the golden goals rule after a 1-2 draw with Club 2 at Park Road, Northtown."},
      {"higher seed, next stage, ground", 34, 1, 0, N, N, 1, 1, 8, 0, true, 1, 0, 4, CUP_NEXT_STAGE,
       "Club 1 are through to the next stage as the higher seeded team after a 1-1 aggregate draw with Club 2 at Park Road, Northtown."},
      {"higher seed in a final is no final text", 154, 1, 0, N, N, 1, 1, 8, 0, true, 1, 1, 4, -1,
       "Club 1 have won in the English FA Cup Final as the higher seeded team after a 1-1 aggregate draw with Club 2 at Park Road, Northtown."},
      {"excellent aggregate win, next stage", 34, 2, 0, N, N, 3, 1, 0, 0, false, 1, 0, 2, CUP_NEXT_STAGE,
       "Club 1 are through to the next round after an excellent 3-1 aggregate win over Club 2."},
      {"excellent aggregate win, next round named", 34, 2, 0, N, N, 3, 1, 0, 0, false, 1, 0, 2, 40,
       "Club 1 are through to the Fourth Round after an excellent 3-1 aggregate win over Club 2."},
      {"shoot-out won in the last round", 30, 0, 0, N, N, N, N, 0, 5, false, 2, 0, 4, -1,
       "Club 2 have won in the English FA Cup Third Round on shootouts after a 0-0 draw with Club 1."},
  };
  for (const Case& c : cases) {
    FIXTURE f = tie(c.round, c.home_goals, c.away_goals);
    f.home_goals_aet = c.aet_home, f.away_goals_aet = c.aet_away;
    f.home_aggregate = c.agg_home, f.away_aggregate = c.agg_away;
    f.home_outcome = c.home_code, f.away_outcome = c.away_code;
    // tie() always puts the match at stadium 1; an index of -1 takes the ground away, and the
    // sentence then ends without a place.
    if (!c.ground) f.stadium_id = -1;
    COMP_TEXT text;
    cup_result_news_text(c.club, &f, c.quality, c.status, c.next, &text);
    EXPECT_EQ(text_of(text), c.text) << c.what;
  }
}

// Checks the links attached to a result sentence, and the conditions under which the score links
// to a match report.
TEST_F(CupTexts, ResultSentenceLinksClubsMatchAndCompetition) {
  MATCH_STATS_STORE store(8);
  // The slot describes the same two clubs and date as the tie, and the tie's match number points
  // at this slot. Both are needed for the score to carry a link.
  store.index[5] = {2, 1, 40, 2001};
  // The global points at a local object, so it has to be cleared before the test ends. The checks
  // in between are EXPECTs, which carry on after a failure, so the reset is still reached.
  match_stats_store = &store;
  FIXTURE f = tie(30, 1, 3);
  f.match_number = 5;
  COMP_TEXT text;
  cup_result_news_text(1, &f, CUP_QUALITY_ORDINARY, 255, 40, &text);
  EXPECT_EQ(text_of(text), "Club 1 have lost in the English FA Cup Third Round with a 3-1 defeat by Club 2 at Park Road, Northtown.");
  // The Fourth Round is linked although the sentence of a beaten club does not mention it: links
  // are made for the values offered to the template, not for those it uses. The key of the match
  // link is the score as printed, 3-1, not the fixture's 1-3.
  const std::vector<LINK_SEEN> want = {{"Club 1", LINK_CLUB, 1},
                                       {"Club 2", LINK_CLUB, 2},
                                       {"3-1", LINK_MATCH, 5},
                                       {"English FA Cup Third Round", LINK_COMPETITION, kCup},
                                       {"Fourth Round", LINK_COMPETITION, kCup}};
  EXPECT_EQ(links_of(text), want);
  // A slot that now holds another match, or lies outside the store, shows no report link.
  store.index[5].day = 41;
  // The same text object is filled a second time. Four links, rather than five plus four, show
  // that a new call replaces the old links.
  cup_result_news_text(1, &f, CUP_QUALITY_ORDINARY, 255, 40, &text);
  EXPECT_EQ(links_of(text).size(), 4u);
  f.match_number = 99;
  COMP_TEXT fresh;
  cup_result_news_text(1, &f, CUP_QUALITY_ORDINARY, 255, 40, &fresh);
  EXPECT_EQ(links_of(fresh).size(), 4u);
  match_stats_store = nullptr;
  // A template that names the competition links the competition's name.
  FIXTURE final_tie = tie(150, 2, 0);
  COMP_TEXT won;
  cup_result_news_text(1, &final_tie, CUP_QUALITY_ORDINARY, 1, -1, &won);
  EXPECT_EQ(text_of(won), "Club 1 have won the English FA Cup with a 2-0 win over Club 2 at Park Road, Northtown.");
  // With no next round there is no link for one, so the competition comes last. The extra
  // parentheses keep the macro from splitting the braced value at its commas.
  EXPECT_EQ(links_of(won).back(), (LINK_SEEN{"English FA Cup", LINK_COMPETITION, kCup}));
}

// The town follows the ground after a comma in US English and in brackets in German. The sentences
// are searched for that part alone, so the rest of the wording does not matter here.
TEST_F(CupTexts, GroundNamesItsTownAsTheLanguageWrites) {
  FIXTURE f = tie(30, 2, 1);
  COMP_TEXT text;
  current_language = LANGUAGE_US_ENGLISH;
  cup_result_news_text(1, &f, CUP_QUALITY_ORDINARY, 0, 40, &text);
  EXPECT_NE(text_of(text).find("at Park Road, Northtown."), std::string::npos) << text_of(text);
  current_language = LANGUAGE_GERMAN;
  cup_result_news_text(1, &f, CUP_QUALITY_ORDINARY, 0, 40, &text);
  EXPECT_NE(text_of(text).find("Park Road (Northtown)"), std::string::npos) << text_of(text);
  // The language is a global, so it is put back both for the full English sentence below and for
  // the tests that run afterwards.
  current_language = LANGUAGE_ENGLISH;
  // A ground without a town is named alone.
  db_stadiums[1].city = NO_LINK;
  cup_result_news_text(1, &f, CUP_QUALITY_ORDINARY, 0, 40, &text);
  EXPECT_EQ(text_of(text), "Club 1 are through to the Fourth Round with a 2-1 win over Club 2 at Park Road.");
}

// Stores a fixture in a news item's parameters and loads it again, then tries bad indices and
// windows that do not fit. Both calls take the start position by pointer and move it past the
// window on success.
TEST_F(CupTexts, SnapshotRoundTrips) {
  FIXTURE f = tie(34, 2, 1);
  // One negative and one positive code, so a store that lost the sign would show up.
  f.home_outcome = -3, f.away_outcome = 6;
  f.stage = 2, f.stage_code = 1052;
  f.home_aggregate = 3, f.away_aggregate = 3;
  f.home_goals_aet = 4, f.away_goals_aet = 2;
  f.match_number = 77;
  NEWS_ITEM item(NEWS_CUP_RESULT, 0);
  int param = CUP_NEWS_FIXTURE;
  ASSERT_EQ(store_fixture_in_news(&f, &item, &param), 1);
  EXPECT_EQ(param, CUP_NEWS_FIXTURE + FIXTURE_NEWS_PARAMS);
  // The order of these values is the layout inside the news item, starting at parameter 5: the
  // clubs at 5 and 6, the ground at 9, the competition at 10 and the match number at 22. The edits
  // further down rely on these positions, so a change of order must be made in both places.
  const int32_t want[FIXTURE_NEWS_PARAMS] = {1, 2, -3, 6, 1, kCup, 2, 1052, 34, 2, 1, 3, 3, 4, 2, 40, 2001, 77};
  for (int i = 0; i < FIXTURE_NEWS_PARAMS; ++i) EXPECT_EQ(item.get_param(static_cast<int8_t>(5 + i)), want[i]) << i;

  // Not prepared with new_fixture(), so the load itself has to give defaults to the fields that
  // are not stored.
  FIXTURE back;
  param = CUP_NEWS_FIXTURE;
  ASSERT_EQ(load_fixture_from_news(&item, &back, &param), 1);
  EXPECT_EQ(param, CUP_NEWS_FIXTURE + FIXTURE_NEWS_PARAMS);
  // Every copied field comes back; the rest are a new fixture's.
  FIXTURE expect = new_fixture();
  expect.home_id = 1, expect.away_id = 2, expect.home_outcome = -3, expect.away_outcome = 6;
  expect.stadium_id = 1, expect.comp_id = kCup, expect.stage = 2, expect.stage_code = 1052, expect.round_code = 34;
  expect.home_goals = 2, expect.away_goals = 1, expect.home_aggregate = 3, expect.away_aggregate = 3;
  expect.home_goals_aet = 4, expect.away_goals_aet = 2, expect.day = 40, expect.year = 2001, expect.match_number = 77;
  EXPECT_TRUE(same_fixture(back, expect));
  EXPECT_EQ(back.home(), club(1));
  EXPECT_EQ(back.comp(), comp_record(kCup));

  // An index outside its table gives no record; so does -1. (Packed fields are compared
  // as values, never bound.)
  item.set_param(5, db_club_count);
  // The bad values cover both sides of the tables: the club count is the first index past the end,
  // -7 lies below zero, and the ground index is past its count by three.
  item.set_param(6, -7);
  item.set_param(9, db_stadium_count + 3);
  item.set_param(10, -1);
  param = CUP_NEWS_FIXTURE;
  ASSERT_EQ(load_fixture_from_news(&item, &back, &param), 1);
  EXPECT_EQ(+back.home_id, -1);
  EXPECT_EQ(+back.away_id, -1);
  EXPECT_EQ(+back.stadium_id, -1);
  EXPECT_EQ(+back.comp_id, -1);
  EXPECT_EQ(back.home(), nullptr);

  // A window that would run past the fifty parameters reads and writes nothing.
  param = NEWS_PARAM_COUNT - FIXTURE_NEWS_PARAMS + 1;
  // Starting one later than the last position that fits would put the final value at index
  // NEWS_PARAM_COUNT, one past the end. Both calls return 0.
  EXPECT_EQ(load_fixture_from_news(&item, &back, &param), 0);
  EXPECT_EQ(store_fixture_in_news(&f, &item, &param), 0);
  // A refused call leaves the position where it was, so a caller cannot mistake it for a completed
  // read.
  EXPECT_EQ(param, NEWS_PARAM_COUNT - FIXTURE_NEWS_PARAMS + 1);
  param = -1;
  EXPECT_EQ(load_fixture_from_news(&item, &back, &param), 0);
}

// The headline says just win or defeat, taken from the status and not from the goals, and uses the
// competition's shorter name: FA Cup, where the sentences say English FA Cup.
TEST_F(CupTexts, HeadlineNamesTheRoundAndLinks) {
  FIXTURE f = tie(34, 2, 1);
  COMP_TEXT text;
  cup_round_headline(1, &f, 0, &text);
  EXPECT_EQ(text_of(text), "Club 1 win in FA Cup Third Round");
  const std::vector<LINK_SEEN> want = {{"Club 1", LINK_CLUB, 1}, {"FA Cup Third Round", LINK_COMPETITION, kCup}};
  EXPECT_EQ(links_of(text), want);
  // These statuses all read as a defeat, while 0 above and 3 below read as a win, so the choice
  // cannot be made by a simple comparison with zero. The fixture is the same 2-1 home win
  // throughout.
  for (uint8_t out : {2, 4, 255}) {
    COMP_TEXT lost;
    cup_round_headline(2, &f, out, &lost);
    EXPECT_EQ(text_of(lost), "Club 2 defeat in FA Cup Third Round") << +out;
  }
  COMP_TEXT third;
  cup_round_headline(2, &f, 3, &third);
  EXPECT_EQ(text_of(third), "Club 2 win in FA Cup Third Round");
}

// Covers the short and long forms of a group outcome and the packed target of the link to the
// group.
TEST_F(CupTexts, GroupTextsLinkClubCompetitionAndGroup) {
  const COMP_RECORD* euro = comp_record(kEuroCup);
  struct Case {
    uint8_t outcome;
    int long_form;
    const char* text;
  };
  // Outcomes 6 and 7 qualify and 254 fails. For 5 and 0 there is nothing to say, and the text
  // passed in has to stay as it was.
  const Case cases[] = {
      {6, 0, "Club 1 qualify from Champions Cup group"},
      {7, 0, "Club 1 qualify from Champions Cup group"},
      {254, 0, "Club 1 fail to qualify from Champions Cup group"},
      {6, 1, "Club 1 have qualified from Group 3 in the European Champions Cup."},
      {254, 1, "Club 1 have failed to qualify from Group 3 in the European Champions Cup."},
      {5, 1, "as it was"},
      {0, 0, "as it was"},
  };
  for (const Case& c : cases) {
    // Filled beforehand, so that a call which leaves the text alone can be told from one that
    // empties it.
    COMP_TEXT text("as it was");
    group_qualification_text(1, 1002, euro, c.outcome, c.long_form, &text);
    EXPECT_EQ(text_of(text), c.text) << +c.outcome << " " << c.long_form;
  }
  COMP_TEXT headline;
  group_qualification_text(1, 1002, euro, 6, 0, &headline);
  const std::vector<LINK_SEEN> short_links = {{"Club 1", LINK_CLUB, 1}, {"Champions Cup", LINK_COMPETITION, kEuroCup}};
  EXPECT_EQ(links_of(headline), short_links);
  COMP_TEXT sentence;
  group_qualification_text(1, 1002, euro, 254, 1, &sentence);
  // The competition sits from bit 22 up and the stage code in the eleven bits from bit 11, with
  // the lowest eleven left at zero. The mask keeps 1002 whole, as it is below 2048, so the stage
  // adds 1002 * 2048 = 2052096.
  const int32_t group_target = kEuroCup << 22 | (1002 & 0x7FF) << 11;
  // The links follow the order club, competition, group, although the sentence names the group
  // before the competition.
  const std::vector<LINK_SEEN> long_links = {{"Club 1", LINK_CLUB, 1},
                                             {"European Champions Cup", LINK_COMPETITION, kEuroCup},
                                             {"Group 3", LINK_COMPETITION_STAGE, group_target}};
  EXPECT_EQ(links_of(sentence), long_links);
}

// The news item of a cup result gives its sentence or headline through the competition's
// club-fate text.
TEST_F(CupTexts, NewsItemTextGoesThroughClubFate) {
  TestCup cup(kCup, {1, 2}, 1);
  // The text is found through the running competition, so the cup has to be entered first. The
  // league used at the end is not, and gives 0.
  enter(&cup);
  FIXTURE f = tie(30, 2, 1);
  NEWS_ITEM item(NEWS_CUP_RESULT, 0);
  item.set_param(CUP_NEWS_CLUB, 2);
  item.set_param(CUP_NEWS_COMP, kCup);
  item.set_param(CUP_NEWS_STATUS, 255);
  item.set_param(CUP_NEWS_QUALITY, CUP_QUALITY_DISAPPOINTING);
  int param = CUP_NEWS_FIXTURE;
  store_fixture_in_news(&f, &item, &param);
  // No next round is given; for a beaten club the sentence names the round it lost in.
  item.set_param(CUP_NEWS_NEXT_ROUND, -1);
  COMP_TEXT text;
  ASSERT_EQ(cup_result_item_text(&item, 1, &text), 1);
  EXPECT_EQ(text_of(text),
            "Club 2 have lost in the English FA Cup Third Round after a disappointing 2-1 defeat by Club 1 at Park Road, Northtown.");
  // The second argument chooses the form: 1 gives the sentence, 0 the headline.
  ASSERT_EQ(cup_result_item_text(&item, 0, &text), 1);
  EXPECT_EQ(text_of(text), "Club 2 defeat in FA Cup Third Round");
  // No running competition: no text.
  item.set_param(CUP_NEWS_COMP, kLeague);
  EXPECT_EQ(cup_result_item_text(&item, 1, &text), 0);
}

// The sentences go through the language database like every text: the shipped test
// language orders the arguments its own way, and names the town in brackets.
TEST_F(CupTexts, TranslatedSentenceTakesItsOwnOrder) {
  setenv("LC_ALL", "C", 1);
  // Declared ahead of the ASSERTs, which return from the test on failure; the destructor then
  // shuts the language down on that path as well.
  struct SHUTDOWN {
    ~SHUTDOWN() { shutdown_language(); }
  } shutdown;
  ASSERT_EQ(setup_language(KV_SHIPPED_LDB, LANGUAGE_MEMORY_MODE), 1);
  ASSERT_EQ(load_language(LANGUAGE_TEST, 0), 1);
  // The same tie as the first row of the sentence table, 1-1 and then 2-1 after extra time, so the
  // two wordings can be compared. Here the ground comes first and the next round last.
  FIXTURE f = tie(30, 1, 1);
  f.home_goals_aet = 2, f.away_goals_aet = 1;
  f.home_outcome = CUP_RESULT_EXTRA_TIME;
  COMP_TEXT text;
  cup_result_news_text(1, &f, CUP_QUALITY_ORDINARY, CUP_TEAM_IN, 40, &text);
  EXPECT_EQ(text_of(text), "At Park Road (Northtown), Club 1 beat Club 2 2-1 after extra time: on to the Fourth Round.");
  cup_round_headline(1, &f, CUP_TEAM_IN, &text);
  EXPECT_EQ(text_of(text), "In FA Cup Third Round: a win for Club 1");
}

// A cup that settles a final tells the winner's manager, and the item reads as the
// sentence of the result.
class CupResultNews : public CupWorld {};

TEST_F(CupResultNews, SettledFinalReadsAsItsSentence) {
  // One tie between two entrants, drawn on day 60 and played on day 68 as a single match.
  make_cup({round(150, 1, 2, 0, 60, 68)}, 2);
  // make_cup enters clubs from the front of the list, so the first one is sure to be in this
  // final. It gets its manager before any day runs, so that there is someone to receive the news.
  const int32_t human = clubs[0];
  make_human_manager(human);
  // The draw decides who is at home, so the scorer looks for the managed club and gives it the win
  // on either side. Since the winner's goals are printed first, 2-1 and 1-2 both read as 2-1.
  const Scorer scorer = [human](const FIXTURE& f) { return f.home_id == human ? SCORE{2, 1} : SCORE{1, 2}; };
  // Both ends are included: the first day makes the draw and the last plays the match.
  for (int day = 60; day <= 68; ++day) run_day(day, scorer);
  const std::vector<NEWS_ITEM> items = news_of(NEWS_CUP_RESULT);
  // An ASSERT, because the next line takes the first item. One item is expected although two clubs
  // played, as only the winner has a human manager.
  ASSERT_EQ(items.size(), 1u);
  const NEWS_ITEM& item = items[0];
  EXPECT_EQ(item.get_param(CUP_NEWS_CLUB), human);
  FIXTURE f;
  int param = CUP_NEWS_FIXTURE;
  ASSERT_EQ(load_fixture_from_news(&item, &f, &param), 1);
  EXPECT_EQ(+f.round_code, 150);
  EXPECT_TRUE(f.home_id == human || f.away_id == human);
  // Rates the fixture read back from the item, so the stored quality and the stored fixture must
  // agree.
  EXPECT_EQ(item.get_param(CUP_NEWS_QUALITY), rate_cup_result(club_at(human), &f));

  char name[40], comp_name[60];
  copy_field(name, sizeof name, club_at(human)->short_name);
  copy_field(comp_name, sizeof comp_name, comp_at(cup->record_id)->name);
  COMP_TEXT text;
  ASSERT_EQ(cup_result_item_text(&item, 1, &text), 1);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // words after the competition's name depend on the quality of the win, which the test does not
  // fix, so beyond the opening just the score is looked for.
  EXPECT_EQ(text_of(text).rfind(std::string(name) + " have won the " + comp_name, 0), 0u) << text_of(text);
  EXPECT_NE(text_of(text).find("2-1"), std::string::npos) << text_of(text);
  ASSERT_EQ(cup_result_item_text(&item, 0, &text), 1);
  EXPECT_EQ(text_of(text).rfind(std::string(name) + " win in ", 0), 0u) << text_of(text);
}

}  // namespace
