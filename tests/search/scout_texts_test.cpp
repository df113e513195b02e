// The texts of the scout assignments' news: the sixty match sentences, the ten grade
// sentences with and without a club, the permit sentences, the started and progress
// texts, and the trait paragraph with the traits a scout notices.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "database/club.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/language.h"
#include "search/player_traits.h"
#include "search/search_world.h"

namespace {
// News items are built by hand, parameter by parameter, and turned into English text that is
// searched for the expected phrases. A REPORT holds the values a test wants to vary; item_of packs
// them in the order the text functions read, and text picks the function by the item's type. Body
// 0 asks for the headline and body 1 for the full text. The trait paragraph is tested apart from
// the fixture, by calling its function directly and comparing the whole result.
class ScoutTexts : public SearchWorld {
 protected:
  void SetUp() override {
    SearchWorld::SetUp();
    copy_field(club(1)->short_name, sizeof club(1)->short_name, "Rovers");
    copy_field(club(1)->long_name, sizeof club(1)->long_name, "Rovers");
    copy_field(club(3)->short_name, sizeof club(3)->short_name, "United");
    copy_field(club(3)->long_name, sizeof club(3)->long_name, "United");
  }
  // The defaults describe a player without a club, not seen in a match, with both grades 0 and no
  // permit remark. A test sets only what it is about; the 2-1 score has no effect until seen is
  // true.
  struct REPORT {
    int current = 0, future = 0;
    int club = -1;
    bool seen = false, reserve = false;
    int goals_for = 2, goals_against = 1;
    int type = 0, permit = 0, obtainable = 0;
    uint16_t strong = 0, weak = 0;
  };
  // A 5003 item as the assignment sends it, for person 5 aged 20, seen by the scout.
  NEWS_ITEM item_of(const REPORT& r) {
    NEWS_ITEM item(NEWS_SCOUT_PLAYER, 0);
    // One running index is shared by the lambda and the pack functions, which advance it by as
    // many parameters as they write. The order of the calls is therefore the layout of the item:
    // moving, adding or dropping one shifts everything after it.
    int at = 0;
    auto param = [&](int32_t v) { item.set_param(static_cast<int8_t>(at++), v); };
    param(3);
    RECORD_VALUE v{};
    make_value_record(person(kScout), &v);
    pack_value_record(&v, &item, &at);
    param(20);
    param(0x240);
    make_value_record(person(5), &v);
    pack_value_record(&v, &item, &at);
    param(r.club);
    param(r.current);
    param(r.future);
    param(2);
    param(255);
    param(-1);
    param(0);
    param(r.seen);
    param(r.reserve);
    param(r.type);
    param(r.permit);
    param(r.obtainable);
    param(r.strong);
    param(r.weak);
    // The match is packed only for a player who was seen, so the style marker after it has no
    // fixed position. Club 1 is Rovers and the opponent is club 3, which is why the match
    // sentences name United.
    if (r.seen) {
      RECORD_MATCH m{};
      m.competition = -1;
      m.club = 1;
      m.opponent = 3;
      m.goals_for = static_cast<int8_t>(r.goals_for);
      m.goals_against = static_cast<int8_t>(r.goals_against);
      m.stored_match = -1;
      pack_match_record(&m, &item, &at);
    }
    param(SCOUT_STYLE_MARKER);
    param(0);
    return item;
  }
  static std::string text(const NEWS_ITEM& item, int body) {
    COMP_TEXT t;
    // An item that is neither a start nor a progress notice is read as a scout report. The check
    // is an EXPECT because the fatal ASSERT form cannot be used in a function that returns a
    // value. A null text becomes an empty string, so the searches in the tests stay valid.
    const int made = item.type == NEWS_SCOUT_STARTED    ? scout_started_text(&item, body, &t)
                     : item.type == NEWS_SCOUT_PROGRESS ? scout_progress_text(&item, body, &t)
                                                        : scout_report_text(&item, body, &t);
    EXPECT_EQ(made, 1);
    return t.text ? t.text : "";
  }
};

TEST_F(ScoutTexts, TheSixtyMatchSentences) {
  struct CLASS {
    int current, future;
    const char* phrase;
  };
  // The order of the rows matters, since the checks below refer to rows 4, 8 and 9 by index. The
  // pairs show which grade leads: 3 and 5 still gives a good signing now, while 2 and 5 gives a
  // prospect for the future. Without a future grade, 3 is only a decent player.
  const CLASS classes[] = {{5, 0, "as an excellent signing"},
                           {3, 5, "as a good signing"},
                           {2, 5, "as an excellent prospect for the future"},
                           {0, 4, "as a good prospect for the future"},
                           {3, 0, "decent player"},
                           {2, 0, "may struggle to hold down a regular place in your side"},
                           {0, 3, "has some potential"},
                           {1, 0, "unlikely to improve your squad"},
                           {0, 2, "has little to offer your squad at the present time"},
                           {0, 0, "does not recommend that you follow up your interest in"}};
  // Goals for and against, giving a win, a draw and a defeat. The defeat is 0-2 here but is
  // expected as 2-0 in the text.
  const int scores[3][2] = {{2, 1}, {1, 1}, {0, 2}};
  std::set<std::string> texts;
  for (int k = 0; k < 10; ++k)
    for (const bool stage : {false, true})
      for (int r = 0; r < 3; ++r) {
        REPORT report;
        report.current = classes[k].current;
        report.future = classes[k].future;
        report.seen = true;
        report.reserve = stage;
        report.goals_for = scores[r][0];
        report.goals_against = scores[r][1];
        const std::string t = text(item_of(report), 1);
        SCOPED_TRACE(t);
        EXPECT_NE(t.find(classes[k].phrase), std::string::npos);
        EXPECT_NE(t.find(", after watching him in"), std::string::npos);
        EXPECT_NE(t.find(r == 0 ? "2-1" : r == 1 ? "1-1" : "2-0"), std::string::npos) << "the larger figure first";
        EXPECT_NE(t.find("United"), std::string::npos);
        // For a first-team match the word reserve must be absent. For a reserve match the search
        // is for a filler that no sentence contains, and the check below asks for the word itself.
        EXPECT_EQ(t.find(stage ? "xx" : "reserve"), std::string::npos);
        if (stage) {
          EXPECT_NE(t.find("reserve"), std::string::npos);
        }
        // Only a reserve-match win in the last two rows is worded as a victory over the opponent;
        // the other wins are a win against him. Row 8 with 2-1 in the reserves gives victory, row
        // 7 with the same match gives win.
        const bool victory = stage && r == 0 && k >= 8;
        const char* result = r == 0 ? (victory ? "victory over" : "win against") : r == 1 ? "draw with" : "defeat against";
        EXPECT_NE(t.find(result), std::string::npos);
        EXPECT_EQ(t.find("a a decent") != std::string::npos, k == 4 && !stage && r == 1);
        EXPECT_EQ(t.find("work permit"), std::string::npos);
        texts.insert(t);
      }
  // Ten grade rows, two kinds of match and three results make 60. A set drops duplicates, so a
  // smaller size means two combinations share a sentence.
  EXPECT_EQ(texts.size(), 60u);
}

// These reports come without a match, so the wording rests on the grades and the text must not
// speak of watching him. Each grade pair runs with club -1 and club 1, and only the second may add
// the club's name.
TEST_F(ScoutTexts, TheTenGradeSentencesWithAndWithoutAClub) {
  struct Case {
    int current, future;
    const char* phrase;
  };
  const Case cases[] = {{5, 5, "recommends"},
                        {0, 5, "as an excellent prospect for the future."},
                        {4, 0, "as a good signing."},
                        {0, 4, "as a good prospect for the future."},
                        {3, 0, "as a possible good signing."},
                        {0, 3, "as a player of some potential."},
                        {2, 0, "could be a useful addition to your squad."},
                        {0, 2, "could be a useful addition to your squad in the future."},
                        {1, 0, "is unlikely to improve your squad."},
                        {0, 0, "is good enough for your squad."}};
  for (const Case& c : cases)
    for (const int club : {-1, 1}) {
      REPORT r;
      r.current = c.current;
      r.future = c.future;
      r.club = club;
      const std::string t = text(item_of(r), 1);
      SCOPED_TRACE(t);
      EXPECT_NE(t.find(c.phrase), std::string::npos);
      EXPECT_EQ(t.find(" of Rovers") != std::string::npos, club == 1);
      EXPECT_EQ(t.find("after watching"), std::string::npos);
    }
}

// Verdict 1 means he needs a permit, and obtainable chooses between the hopeful sentence and the
// doubtful one. The doubtful one depends on the current grade too: 4 opens with regret, 2 simply
// adds the remark. Verdict 0 must leave the word permit out entirely.
TEST_F(ScoutTexts, ThePermitSentences) {
  struct Case {
    int permit, obtainable, current;
    const char* sentence;
  };
  const Case cases[] = {
      {1, 1, 0, "He believes the player would have no problem getting a work permit if required."},
      {1, 0, 4, "Unfortunately, he believes the player would have some problems attaining a work permit."},
      {1, 0, 2, "He also believes the player would have difficulty attaining a work permit."},
      {2, 0, 2, "would not require a work permit because he holds"},
      {0, 0, 2, nullptr}};
  // The sentence for verdict 2 gives a second passport as the reason, so the player needs a second
  // nationality before the text is made.
  person(5)->second_nationality = 2;
  for (const Case& c : cases) {
    REPORT r;
    r.permit = c.permit;
    r.obtainable = c.obtainable;
    r.current = c.current;
    const std::string t = text(item_of(r), 1);
    SCOPED_TRACE(t);
    if (c.sentence) {
      EXPECT_NE(t.find(c.sentence), std::string::npos);
      EXPECT_NE(t.find("\n\n"), std::string::npos) << "a paragraph of its own";
    }
    else EXPECT_EQ(t.find("permit"), std::string::npos);
  }
}

TEST_F(ScoutTexts, TheHeadlinesAndTheTraitsOfAClubPlayer) {
  REPORT r;
  r.type = 1;
  // A find result of 0 means the headline begins with the phrase, which is stricter than merely
  // containing it.
  EXPECT_EQ(text(item_of(r), 0).find("Scout report on"), 0u);
  r.type = 0;
  EXPECT_EQ(text(item_of(r), 0).find("Recommended player in"), 0u);
  // The traits come after a daily report of a player at a club, never after a match.
  r.club = 1;
  r.strong = TRAIT_SET_PIECES;
  EXPECT_NE(text(item_of(r), 1).find("is a free-kick specialist"), std::string::npos);
  r.seen = true;
  EXPECT_EQ(text(item_of(r), 1).find("free-kick"), std::string::npos);
  // The sighting is switched off again so that the missing club is the only thing left to suppress
  // the traits in the last check.
  r.seen = false;
  r.club = -1;
  EXPECT_EQ(text(item_of(r), 1).find("free-kick"), std::string::npos);
}

// The same lambda builds both kinds of item. A progress item carries the count and the completed
// flag before the target, so its nation, youth and other target values sit two places later than
// in a started item.
TEST_F(ScoutTexts, StartedAndProgressTextsByTargetAndCount) {
  auto item = [&](int32_t type, int n, int completed, int nation, int youth) {
    NEWS_ITEM i(type, 0);
    int at = 0;
    i.set_param(static_cast<int8_t>(at++), 3);
    RECORD_VALUE v{};
    make_value_record(person(kScout), &v);
    pack_value_record(&v, &i, &at);
    if (type == NEWS_SCOUT_PROGRESS) {
      i.set_param(static_cast<int8_t>(at++), n);
      i.set_param(static_cast<int8_t>(at++), completed);
    }
    i.set_param(static_cast<int8_t>(at++), nation);
    i.set_param(static_cast<int8_t>(at++), 255);
    i.set_param(static_cast<int8_t>(at++), -1);
    i.set_param(static_cast<int8_t>(at++), youth);
    return i;
  };
  EXPECT_EQ(text(item(NEWS_SCOUT_STARTED, 0, 0, 2, 0), 0), "Italy search started");
  EXPECT_NE(text(item(NEWS_SCOUT_STARTED, 0, 0, -1, 1), 1).find("has started his search for youth players, and will "
                                                                 "report back with his findings."),
            std::string::npos);
  struct Case {
    int n, completed, youth;
    const char* phrase;
  };
  // None, one and several have their own wording, both for a finished search and for one still
  // running. The last two rows repeat this for youth, where the search is named by youth instead
  // of by nation.
  const Case cases[] = {{0, 1, 0, "search, but was unable to find any suitable players."},
                        {1, 1, 0, "search, but only found one suitable player."},
                        {7, 1, 0, "search, after finding 7 suitable players."},
                        {0, 0, 0, "has not found any suitable players so far in his Italy search."},
                        {1, 0, 0, "has only found one suitable player so far in his Italy search."},
                        {7, 0, 0, "has found 7 suitable players so far in his Italy search."},
                        {0, 1, 1, "youth search, but was unable to find anyone suitable."},
                        {7, 0, 1, "has found 7 suitable players so far in his youth search."}};
  for (const Case& c : cases) {
    // A youth row passes nation -1 so that youth is the only target; the others pass nation 2,
    // which the texts call Italy.
    const std::string t = text(item(NEWS_SCOUT_PROGRESS, c.n, c.completed, c.youth ? -1 : 2, c.youth), 1);
    EXPECT_NE(t.find(c.phrase), std::string::npos) << t;
  }
  EXPECT_EQ(text(item(NEWS_SCOUT_PROGRESS, 1, 0, -1, 1), 0), "Youth scout update");
  EXPECT_EQ(text(item(NEWS_SCOUT_PROGRESS, 1, 1, 2, 0), 0), "Italy search completed");
  // Without a target the item has no text.
  const BoxRecorder boxes;
  COMP_TEXT t;
  // Nation -1 and no youth flag leave the search nothing to be named by. The function then returns
  // 0 and raises one box.
  const NEWS_ITEM none = item(NEWS_SCOUT_STARTED, 0, 0, -1, 0);
  EXPECT_EQ(scout_started_text(&none, 1, &t), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST(TraitParagraph, TheCasesOfThePoints) {
  struct Case {
    uint16_t strong, weak;
    int reputation, age;
    const char* text;
  };
  // Weak loyalty depends on reputation and age. At 20 it reads as ambitious at reputation 3000 and
  // very ambitious at 5000; at 8000 a player of 30 is loyal only to the highest payer, while one
  // of 24 is praised as hungry for success. So a weak point can end up in the favourable part.
  const Case cases[] = {
      {0, 0, 5000, 25, ""},
      {TRAIT_SET_PIECES, 0, 5000, 25, "The report adds that Lee is a free-kick specialist."},
      {TRAIT_CORNERS | TRAIT_SET_PIECES | TRAIT_PENALTIES | TRAIT_PRESSURE, 0, 5000, 25,
       "Penwick's report also reflects favourably on Lee's ability to handle pressure while pointing out that the "
       "player is an expert in dead-ball situations and has an iron nerve when it comes to taking penalties."},
      {TRAIT_CONSISTENT | TRAIT_PROFESSIONAL | TRAIT_BRAVERY, 0, 5000, 25,
       "The report also reflects favourably on Lee's reliability and his bravery."},
      {0, TRAIT_WORK_RATE | TRAIT_MATURITY, 5000, 25, "Penwick warns that the player is considered to be lazy and highly strung."},
      {TRAIT_LOYALTY, TRAIT_DETERMINATION, 5000, 25,
       "Penwick's report also reflects favourably on Lee's loyalty, but warns that he is also considered to be "
       "lacking in determination."},
      {0, TRAIT_LOYALTY, 3000, 20,
       "Penwick warns that the player is considered to be ambitious and may want to move to a bigger club at some point "
       "in his career."},
      {0, TRAIT_LOYALTY, 5000, 20,
       "Penwick warns that the player is considered to be very ambitious and will probably want to move to a bigger "
       "club at some point in his career."},
      {0, TRAIT_LOYALTY, 8000, 30, "Penwick warns that the player is considered to be loyal only to the highest paying club."},
      {0, TRAIT_LOYALTY, 8000, 24, "The report also reflects favourably on Lee's hungry for success."},
      {0, TRAIT_PRESSURE, 5000, 19, "Penwick warns that the player is considered to be too young to handle first-team football."},
      {TRAIT_INFLUENCE, TRAIT_WORK_RATE, 5000, 25,
       "Penwick's report also reflects favourably on Lee's leadership, but warns that he is also considered to be lazy."},
      {TRAIT_SET_PIECES | TRAIT_INFLUENCE, TRAIT_INCONSISTENT, 5000, 25,
       "The report also reflects favourably on Lee's leadership, but mentions that he is also considered to be "
       "inconsistent.\n\nPenwick also points out that the player is a free-kick specialist."},
      {TRAIT_PENALTIES, TRAIT_PROFESSIONAL, 5000, 25,
       "The report adds that Lee takes an excellent penalty but warns that he is considered to be unprofessional."},
  };
  for (const Case& c : cases) {
    char out[1200];
    // The return value is 1 even when no trait is given and the text is empty, so it reports that
    // the call worked, not that there is something to say.
    ASSERT_EQ(describe_player_traits(c.strong, c.weak, c.reputation, c.age, out, sizeof out, "Penwick", "Lee"), 1);
    // The whole paragraph is compared, so punctuation, joining words and the paragraph break count
    // as well. The trait bits are printed in hex to find the failing row.
    EXPECT_STREQ(out, c.text) << std::hex << c.strong << " " << c.weak;
  }
  // A null buffer is refused with 0, although a size of 10 is passed along with it.
  EXPECT_EQ(describe_player_traits(1, 0, 0, 0, nullptr, 10, "a", "b"), 0);
}

TEST_F(ScoutTexts, NoTraitsAreNoticedInItalianOrSpanish) {
  person(5)->club = 1;
  person(kScout)->club = 0;
  // Both start at 1 so that the zeros after the first call show the function clears them itself.
  // It still returns true: finding no traits in these languages is a valid outcome.
  uint16_t strong = 1, weak = 1;
  for (const int language : {LANGUAGE_ITALIAN, LANGUAGE_SPANISH}) {
    current_language = language;
    EXPECT_TRUE(spot_player_traits(person(5), person(kScout), &strong, &weak));
    EXPECT_EQ(strong, 0);
    EXPECT_EQ(weak, 0);
  }
  // English is restored before the last check, so the false result comes from the scout having no
  // club and not from the language. The setting is global and would otherwise carry over to
  // whatever runs next.
  current_language = LANGUAGE_ENGLISH;
  person(kScout)->club = NO_LINK;
  EXPECT_FALSE(spot_player_traits(person(5), person(kScout), &strong, &weak)) << "a scout without a club";
}
}  // namespace
