// The headlines and bodies of the news types the store words itself, and the hand-over of
// every other type to its owner.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "comp/comp_world.h"
#include "comp/friendly.h"
#include "match/injury_manager.h"
#include "news/news.h"
#include "news/news_dispatch.h"
#include "platform/comp_text.h"
#include "platform/language.h"
#include "support/boxes.h"
#include "support/test_paths.h"
#include "text/language_db.h"
#include "transfer/transfer_manager.h"

namespace {

// A COMP_TEXT may have no text at all, and building a std::string from a null pointer is
// undefined, so null becomes the empty string.
std::string words(const COMP_TEXT& t) { return t.get_text() ? t.get_text() : ""; }

// One parameter slot and its value. A test lists just the slots it needs; the rest keep the 0 that
// the item's constructor gives them.
struct Param {
  int index;
  int32_t value;
};

// The grounds are named and stand in named towns; the summer cup is a record of its own.
class NewsTexts : public CompWorld {
 protected:
  void SetUp() override {
    // The base class must run first, since the names below are written into the records of its
    // world.
    CompWorld::SetUp();
    for (int i = 0; i < kNations; ++i)
      copy_field(db_cities[i].name, sizeof db_cities[i].name, ("Town " + std::to_string(i)).c_str());
    for (int i = 0; i < kClubs; ++i)
      copy_field(db_stadiums[i].name, sizeof db_stadiums[i].name, ("Ground " + std::to_string(i)).c_str());
    // The record sits at index kComps, just past the competitions numbered below it, and the
    // global index is pointed there so that types 22 and 23 find the name they quote.
    COMP_RECORD& toto = db_comps[kComps];
    copy_field(toto.name, sizeof toto.name, "Summer Cup");
    copy_field(toto.short_name, sizeof toto.short_name, "Summer");
    idx::INTER_TOTO_CUP = kComps;
  }
  NEWS_ITEM make(int32_t type, std::initializer_list<Param> params) {
    NEWS_ITEM item(type, 0);
    // The values go straight into the array, without the range check and box of set_param, so a
    // listed index has to be a valid one.
    for (const Param& p : params) item.params[p.index] = p.value;
    return item;
  }
  // Both parts of the item for the seat; a failed part reads "<failed>".
  std::string part(const NEWS_ITEM& item, int which) {
    COMP_TEXT text;
    // A failed build must also leave the text empty. Leftover words turn the answer into
    // "<dirty>", so a test that expects "<failed>" checks both the return value and the empty
    // text. Part 0 is the headline and part 1 the body.
    if (!news->build_text(&item, seat(), &text, which, 0)) return words(text).empty() ? "<failed>" : "<dirty>";
    return words(text);
  }
};

// One row of a table test: the item to build and the exact wording of its two parts. The name is
// there to tell the rows apart when one fails.
struct TextCase {
  const char* name;
  int32_t type;
  std::vector<Param> params;
  const char* headline;
  const char* body;
};

NEWS_ITEM item_of(const TextCase& c) {
  NEWS_ITEM item(c.type, 0);
  for (const Param& p : c.params) item.params[p.index] = p.value;
  return item;
}

}  // namespace

// Days of the year count from zero: January to March of 2001 have 90 days, so day 100 is the 11th
// of April and day 110 the 21st. In many slots -1 means "none". For type 1, slot 7 holds the first
// club of the clashing match; with -1 the text blames international call-ups, with 3 it names Club
// 3 and the rest of the clash from slots 8 and 9.
TEST_F(NewsTexts, CompetitionTypesReadAsTheirSentences) {
  // Day 100 of 2001 is Wednesday 11th April; day 110 Saturday 21st April.
  const std::vector<TextCase> cases = {
      {"1 call-ups", 1, {{0, 1}, {1, 2}, {2, kLeague}, {5, 110}, {6, 2001}, {7, -1}, {12, 100}, {13, 2001}},
       "Club 1 vs Club 2 match re-arranged",
       "The Premier Division match between Club 1 FC and Club 2 FC originally scheduled for Wednesday 11th April "
       "has been moved to Saturday 21st April due to international call-ups."},
      {"1 clash", 1,
       {{0, 1}, {1, 2}, {2, kLeague}, {5, 110}, {6, 2001}, {7, 3}, {8, 4}, {9, kCup}, {12, 100}, {13, 2001}},
       "Club 1 vs Club 2 match re-arranged",
       "The Club 1 FC vs Club 2 FC Premier Division match has been re-arranged for Saturday 21st April due to "
       "the clash with the Club 3 vs Club 4 FA Cup match on Wednesday 11th April."},
      {"3 same day and slot", 3, {{0, 1}, {1, 2}, {2, kLeague}, {5, 100}, {7, 1}, {8, 100}, {9, 2001}, {10, 1}},
       "Club 1 vs Club 2 match televised",
       "The Club 1 FC vs Club 2 FC Premier Division match has been chosen for live television coverage."},
      {"3 other slot", 3, {{0, 1}, {1, 2}, {2, kLeague}, {5, 100}, {7, 1}, {8, 100}, {9, 2001}, {10, 2}},
       "Club 1 vs Club 2 match televised",
       "The Club 1 FC vs Club 2 FC Premier Division match has been moved to the evening for live television "
       "coverage."},
      {"3 other day", 3, {{0, 1}, {1, 2}, {2, kLeague}, {5, 100}, {7, 1}, {8, 110}, {9, 2001}, {10, 1}},
       "Club 1 vs Club 2 match televised",
       "The Club 1 FC vs Club 2 FC Premier Division match has been moved to Saturday 21st April 2001 for live "
       "television coverage."},
      {"17 middle third", 17, {{0, 1}, {1, 2}, {2, kLeague}}, "Club 1 win playoff place",
       "Club 1 FC have been awarded a playoff place as a result of their performance in the middle third of the "
       "English Premier Division season."},
      {"18 third quarter", 18, {{0, 1}, {1, 3}, {2, kLeague}}, "Club 1 win playoff place",
       "Club 1 FC have been awarded a playoff place as a result of their performance in the third quarter of the "
       "English Premier Division season."},
      {"19", 19, {{0, 1}, {1, kLeague}}, "England leagues reshuffled",
       "Club 1 FC will play in the English Premier Division next season due to the relative location of Town 0 in "
       "England."},
      {"19 without a ground", 19, {{0, kClubs}, {1, kLeague}}, "England leagues reshuffled",
       "League reshuffled error message"},
      {"20 one game at a ground", 20, {{0, kCup}, {2, 150}, {3, 1}, {4, 2}, {5, 0}, {6, 1}, {7, 110}, {8, 2001}},
       "FA Cup Final draw",
       "Club 1 will play Club 2 in the FA Cup Final.\n\nThe game will be played at Ground 1, Town 0 on Saturday 21st "
       "April 2001."},
      {"20 two legs, no ground", 20, {{0, kCup}, {2, 150}, {3, 1}, {4, 2}, {5, 1}, {6, -1}, {7, 110}, {8, 2001}},
       "FA Cup Final draw",
       "Club 1 will play Club 2 in the FA Cup Final.\n\nThe first leg will be played on Saturday 21st April 2001."},
      {"20 friendly lowered", 20, {{0, kFriendly}, {3, 1}, {4, 2}, {6, -1}, {7, 110}, {8, 2001}}, "Friendly draw",
       "Club 1 will play Club 2 in the friendly.\n\nThe game will be played on Saturday 21st April 2001."},
      {"38 either of two", 38, {{0, kCup}, {2, 150}, {3, 1}, {4, -1}, {5, 2}, {6, 3}}, "FA Cup Final draw",
       "Club 1 will play either Club 2 or Club 3 in the FA Cup Final."},
      {"38 one of two", 38, {{0, kCup}, {2, 150}, {3, 1}, {4, 4}, {5, 2}, {6, -1}}, "FA Cup Final draw",
       "Club 1 or Club 4 will play Club 2 in the FA Cup Final."},
      {"38 both open", 38, {{0, kCup}, {2, 150}, {3, 1}, {4, 4}, {5, 2}, {6, 3}}, "FA Cup Final draw",
       "Club 1 or Club 4 will play either Club 2 or Club 3 in the FA Cup Final."},
      {"39 for everyone", 39, {{0, kCup}, {2, 150}, {3, 1}, {7, 1}}, "English FA Cup Final draw today",
       "The draw for the FA Cup Final is made today."},
      {"39 with the club", 39, {{0, kCup}, {2, 150}, {3, 1}, {7, 0}}, "English FA Cup Final draw today",
       "Club 1 FC have been entered into the draw for the FA Cup Final which is decided today."},
      {"22 open", 22, {{0, 0}, {1, 1}}, "Invitation to the Summer",
       "Club 1 FC have been invited to apply for the one English place in the Summer Cup."},
      {"22 applied", 22, {{0, 1}, {1, 1}, {3, 1}}, "Invitation to the Summer",
       "Club 1 FC have been invited to apply for the one English place in the Summer Cup.\n\nThe application has been "
       "made."},
      {"22 declined", 22, {{0, 1}, {1, 1}, {3, 0}}, "Invitation to the Summer",
       "Club 1 FC have been invited to apply for the one English place in the Summer Cup.\n\nThe invitation has been "
       "declined."},
      {"23", 23, {{0, 1}}, "Club 1 to play in the Summer",
       "Club 1 FC have been chosen to play in the Summer Cup this year as the best placed team of all applicants."},
  };
  // Type 3 compares the old day and slot (5 and 7) with the new ones (8 and 10). Day 100 slot 1
  // against the same pair reads "chosen", slot 2 reads "moved to the evening", and day 110 gives
  // the new date in full. Type 38 holds each side as two clubs, 3 with 4 and 5 with 6, where -1
  // means that the side is settled; 1 and 4 against 2 and -1 gives "Club 1 or Club 4 will play
  // Club 2".
  for (const TextCase& c : cases) {
    const NEWS_ITEM item = item_of(c);
    // A headline can be right while the body falls back: type 19 for a club without a ground still
    // builds, and its body is the error sentence. For a friendly, the headline keeps the capital
    // letter and the body writes the name in lower case.
    EXPECT_EQ(part(item, 0), c.headline) << c.name;
    // In type 20, slot 5 decides between "The game" and "The first leg", and slot 6 holds the
    // ground. With -1 there, the sentence goes straight on to the date.
    EXPECT_EQ(part(item, 1), c.body) << c.name;
  }
}

TEST_F(NewsTexts, GroundsNameTheirTownByLanguage) {
  const NEWS_ITEM item = make(20, {{0, kCup}, {2, 150}, {3, 1}, {4, 2}, {5, 0}, {6, 1}, {7, 110}, {8, 2001}});
  const struct {
    int language;
    const char* ground;
  } cases[] = {{LANGUAGE_ENGLISH, "at Ground 1, Town 0 on"},
               {LANGUAGE_US_ENGLISH, "at Ground 1, Town 0 on"},
               {LANGUAGE_GERMAN, "at Ground 1 (Town 0) on"}};
  for (const auto& c : cases) {
    // The language is read while the text is built, so one unchanged item gives a different form
    // on each pass. Here it changes just how the town is attached: after a comma for both kinds of
    // English, in brackets for German.
    current_language = c.language;
    EXPECT_NE(part(item, 1).find(c.ground), std::string::npos) << c.language << ": " << part(item, 1);
  }
  // The language is a global and would carry over into the tests that follow.
  current_language = LANGUAGE_ENGLISH;
}

TEST_F(NewsTexts, FixtureListNamesTheSeasonByItsNationsCalendar) {
  // After the season year in slot 2 come the matches, four slots each from slot 3: day, year,
  // opponent and a flag that is 1 at home. Slots 7 to 10 hold 107, 2001, 3 and 0, which is Club 3
  // away on the 18th of April.
  NEWS_ITEM item = make(13, {{0, kLeague}, {1, 1}, {2, 2001}, {3, 100}, {4, 2001}, {5, 2}, {6, 1}, {7, 107},
                             {8, 2001}, {9, 3}, {10, 0}, {11, 110}, {12, 2001}, {13, 4}, {14, 1}});
  EXPECT_EQ(part(item, 0), "2001 Premier Division fixture list decided");
  // The league belongs to nation 0, and this entry tells that its season spans two calendar years.
  // The item itself is not touched, yet its headline changes from "2001" to "2001/02".
  key_nations[0].nation = 0;
  key_nations[0].two_year_season = 1;
  EXPECT_EQ(part(item, 0), "2001/02 Premier Division fixture list decided");
  // The second year is cut to two digits and padded, so 1999 has to give "1999/00" and not
  // "1999/100" or "1999/0".
  item.params[2] = 1999;
  EXPECT_EQ(part(item, 0), "1999/00 Premier Division fixture list decided");
  EXPECT_EQ(part(item, 1),
            "Club 1 FC will start with games against Club 2 FC (home), Club 3 FC (away) and Club 4 FC (home) on 11th "
            "April 2001, 18th April 2001 and 21st April 2001 respectively.");
}

TEST_F(NewsTexts, GroupDrawListsAtMostEightTeams) {
  // Slot 5 holds the number of other teams and their indexes start at slot 6. The club in slot 2
  // is the one the body is written for and is not part of that number.
  NEWS_ITEM item = make(21, {{0, kEuroCup}, {1, 1000}, {2, 1}, {3, 110}, {4, 2001}, {5, 3}, {6, 2}, {7, 3}, {8, 4}});
  EXPECT_EQ(part(item, 0), "Champions Cup groups drawn");
  const std::string body = part(item, 1);
  EXPECT_NE(body.find("along with Club 2, Club 3 and Club 4."), std::string::npos) << body;
  EXPECT_NE(body.find("\n\nGroup matches will start on Saturday 21st April 2001."), std::string::npos) << body;
  item.params[5] = 9;
  // Fills the nine slots with clubs 0, 2, 3 and so on up to 9, leaving out club 1 because it is
  // the item's own club. The ninth, Club 9 in slot 14, is the one that has to be missing from the
  // text.
  for (int i = 0; i < 9; ++i) item.params[6 + i] = i < 1 ? 0 : i + 1;
  BoxRecorder boxes;
  // The body is built once and kept, since a second build would raise a second box and break the
  // count. Too many teams is reported but does not fail the build: the first eight are still
  // listed.
  const std::string nine = part(item, 1);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_NE(boxes.texts()[0].find("news_text.cpp 2345"), std::string::npos);
  EXPECT_NE(nine.find("Club 0, Club 2, Club 3, Club 4, Club 5, Club 6, Club 7 and Club 8."), std::string::npos) << nine;
  EXPECT_EQ(nine.find("Club 9"), std::string::npos);
}

TEST_F(NewsTexts, RecordHeadlineAndMessageQuotingOnce) {
  EXPECT_EQ(part(make(1001, {{0, kLeague}}), 0), "New Premier Division record");
  // The first message, and a reply that quotes it, and a reply to the reply.
  const STAFF* sender = &db_staff[3];
  NEWS_ITEM first = make(5000, {{0, sender->id}, {1, 0}});
  // The words of a message live in the parameter slots too, from slot 3 on. Slot 0 is the sender,
  // slot 1 is 1 for a private message and slot 2 is the key of the message being answered.
  first.set_string_param(3, "Sell me your striker.");
  // The message has to be in the store before a reply to it can be worded, because a reply carries
  // just the key and the quoted words are looked up.
  news->add_for_manager(&first, seat());
  // Index 0 is the newest item, so the key must be read before the next message is added.
  const int32_t first_key = news->copy_category(seat(), 0)[0].key;
  NEWS_ITEM second = make(5000, {{0, sender->id}, {1, 1}, {2, first_key}});
  second.set_string_param(3, "Well?");
  news->add_for_manager(&second, seat());
  const int32_t second_key = news->copy_category(seat(), 0)[0].key;
  NEWS_ITEM third = make(5000, {{0, sender->id}, {1, 1}, {2, second_key}});
  third.set_string_param(3, "Last offer.");
  EXPECT_EQ(part(first, 0), "Public message from Ann3 Bell3");
  EXPECT_EQ(part(second, 0), "Private message from Ann3 Bell3");
  EXPECT_EQ(part(first, 1), "Sell me your striker.");
  EXPECT_EQ(part(second, 1), "> Sell me your striker.\n>\nWell?");
  // The third message answers the second, whose own body begins with a quotation. Just the words
  // "Well?" are quoted, so quotations do not pile up along a chain of replies.
  EXPECT_EQ(part(third, 1), "> Well?\n>\nLast offer.");
}

TEST_F(NewsTexts, InjuryTexts) {
  // Person 5 (club 5) hurt on day 100 of 2001, a Wednesday; type 0 is an illness, the others injuries.
  int injury_type = -1, illness_type = -1;
  // Picks the first type of each kind from the injury table instead of fixed numbers. Body part 0
  // marks an illness. For injuries 5 + t must also divide by 3, which leaves types 1, 4, 7 and so
  // on; the 5 is the person used below.
  for (int t = 0; t < INJURY_TYPES; ++t) {
    if (get_injury_body_part(t) == 0 && illness_type < 0) illness_type = t;
    if (get_injury_body_part(t) != 0 && injury_type < 0 && (5 + t) % 3 == 0) injury_type = t;
  }
  // Both searches start at -1, so this stops the test before a type that was not found is used to
  // look up a name.
  ASSERT_GE(injury_type, 0);
  ASSERT_GE(illness_type, 0);
  const STAFF& p = db_staff[5];
  // Builds an injury item for person 5. Names are read from the record when the lambda is called,
  // because p is a reference, so a change to the record shows up in items built afterwards. Clubs
  // of -1 in slots 10 and 11 mean that it happened in training, and -1 in slot 13 that there was
  // no trip abroad.
  auto hurt = [&](int type, int days, int side, int other) {
    return make(2000, {{0, 5}, {1, p.first_name}, {2, p.second_name}, {3, p.common_name}, {4, type}, {5, 100},
                       {6, 2001}, {7, days}, {8, 0}, {9, 1975}, {10, side}, {11, other}, {12, kLeague}, {13, -1},
                       {14, 5}});
  };
  char name[100];
  get_injury_name(injury_type, name, sizeof name, get_injury_name_form(injury_type));
  const std::string injury_name = name;
  get_injury_name(illness_type, name, sizeof name, get_injury_name_form(illness_type));
  const std::string illness_name = name;

  NEWS_ITEM item = hurt(injury_type, 20, -1, -1);
  const std::string headline = part(item, 0);
  EXPECT_EQ(headline, "Bell5 injured");
  EXPECT_EQ(part(item, 0), headline);  // the same item reads the same
  // The number of days out picks the headline: 20 days reads "injured", 150 days reads "injury
  // shocker".
  EXPECT_EQ(part(hurt(injury_type, 150, -1, -1), 0), "Bell5 injury shocker");
  const std::string training = part(item, 1);
  // A search from the back that may start no later than position 0 succeeds only if the text
  // begins with these words.
  EXPECT_EQ(training.rfind("Club 5 FC's Ann5 Bell5 will be out of action for ", 0), 0u) << training;
  EXPECT_NE(training.find("after he suffered " + injury_name + " in training on Wednesday."), std::string::npos)
      << training;
  // A record that now holds someone else keeps the stored name, unlinked.
  COMP_TEXT linked;
  ASSERT_EQ(news->build_text(&item, seat(), &linked, 0, 0), 1);
  EXPECT_EQ(linked.link_count(), 1);
  // The item still stores first name 5, so the record no longer matches it. The link is dropped
  // because it would lead to a different person.
  db_staff[5].first_name = 7;
  COMP_TEXT stale;
  ASSERT_EQ(news->build_text(&item, seat(), &stale, 0, 0), 1);
  EXPECT_EQ(words(stale), "Bell5 injured");
  EXPECT_EQ(stale.link_count(), 0);
  // Must be put back before the next call to hurt, which copies the names out of this record.
  db_staff[5].first_name = 5;
  // The reader's own player is named without his club.
  item.params[14] = 0;
  EXPECT_EQ(part(item, 1).rfind("Ann5 Bell5 will be out of action for ", 0), 0u);
  item.params[14] = 5;

  // With two clubs in slots 10 and 11 the place changes from training to their match. Nothing is
  // packed behind slot 14 here, so the sentence names the match without a score.
  const std::string in_match = part(hurt(injury_type, 20, 5, 1), 1);
  EXPECT_NE(in_match.find(" in the English Premier Division match between Club 5 FC and Club 1 FC on Wednesday."),
            std::string::npos)
      << in_match;
  // With the packed result: Club 5 won 2-1 at home.
  NEWS_ITEM with_result = hurt(injury_type, 20, 5, 1);
  with_result.params[15] = 270569;
  RECORD_MATCH m{};
  m.date.set(100, 2001);
  m.competition = kLeague;
  m.club = 5;
  m.opponent = 1;
  // One goal for Club 5 and two against make this a defeat in the text, which prints the larger
  // number first: "2-1".
  m.goals_for = 1;
  m.goals_against = 2;
  m.stored_match = -1;
  // The packed match starts at slot 16, right after the value in slot 15.
  int index = 16;
  ASSERT_EQ(pack_match_record(&m, &with_result, &index), 1);
  const std::string result_body = part(with_result, 1);
  EXPECT_NE(result_body.find(" in Club 5 FC's 2-1 English Premier Division defeat against Club 1 FC on Wednesday."),
            std::string::npos)
      << result_body;

  const NEWS_ITEM ill = hurt(illness_type, 5, -1, -1);
  EXPECT_EQ(part(ill, 0).rfind("Bell5 struck down with ", 0), 0u);
  EXPECT_NE(part(ill, 1).find(" with " + illness_name + "."), std::string::npos) << part(ill, 1);
  NEWS_ITEM trip = ill;
  // Nation 1 is Spain. For an illness, this slot adds the sentence about the club's trip.
  trip.params[13] = 1;
  EXPECT_NE(part(trip, 1).find(" contracted on Club 5 FC's trip to Spain."), std::string::npos) << part(trip, 1);

  current_language = LANGUAGE_SWEDISH;
  NEWS_ITEM swedish = hurt(59, 20, -1, -1);
  const std::string sv = part(swedish, 1);
  // The expected words are in a one-byte character set, where \xE4 and \xE5 are the two accented
  // letters. Typed directly in a UTF-8 source they would be two bytes each and not match.
  EXPECT_NE(sv.find(" \xE4r borta fr\xE5n spel i "), std::string::npos) << sv;
  EXPECT_NE(sv.find(" under tr\xE4ningen i "), std::string::npos) << sv;
  // Turns the same item from a training injury into a match injury, so both Swedish sentences are
  // covered.
  swedish.params[10] = 5;
  swedish.params[11] = 1;
  EXPECT_NE(part(swedish, 1).find(" matchen mellan Club 5 FC och Club 1 FC den "), std::string::npos);
  current_language = LANGUAGE_ENGLISH;
}

// A saved item may name anything: an index outside its table gives no text.
TEST_F(NewsTexts, BadIndexesGiveNoText) {
  // The bad values lie on both sides of the tables: negative ones such as -5 and -7, counts such
  // as db_club_count that are one past the last entry, and far ones such as 1 << 30. The -1 in
  // slot 6 of the type 38 row is not the fault there, as it means "no second club".
  const std::vector<NEWS_ITEM> items = {
      make(1, {{0, 1}, {1, 9999}}),
      make(3, {{0, -5}, {1, 2}}),
      make(13, {{0, kLeague}, {1, 1}, {5, db_club_count}}),
      make(17, {{0, 1}, {2, db_comp_count}}),
      make(20, {{0, kCup}, {3, 1}, {4, 2}, {6, db_stadium_count}, {7, 100}, {8, 2001}}),
      make(21, {{0, kEuroCup}, {1, 1000}, {2, 1}, {5, 1}, {6, -7}}),
      make(38, {{0, kCup}, {3, 1}, {4, 1 << 30}, {5, 2}, {6, -1}}),
      make(2000, {{0, db_staff_count + 100}, {4, 1}, {5, 100}, {6, 2001}}),
      make(2000, {{0, 5}, {4, INJURY_TYPES}, {5, 100}, {6, 2001}}),
      make(5000, {{0, -1}}),
  };
  for (const NEWS_ITEM& item : items) {
    // A new recorder for each item makes the count its own: a bad index must raise exactly one
    // box, neither none nor one for each part of the sentence.
    BoxRecorder boxes;
    EXPECT_EQ(part(item, 1), "<failed>") << item.type;
    EXPECT_EQ(boxes.count(), 1u) << item.type;
  }
}

// Every type that another module words has its row with the owner's operation; a row
// without one is a type that has no text, and its items report so.
TEST_F(NewsTexts, EveryOwnedTypeHasItsRow) {
  // Each type may appear here once, because the size of the list is compared with the number of
  // types that the rows cover.
  std::vector<int32_t> types = {2,    12,   16,   24,   25,   26,   27,   28,   29,   30,   31,   32,   33,
                                34,   35,   36,   37,   41,   42,   43,   44,   46,   1000, 1001, 2001, 2002,
                                2003, 14,   15,   45,   4010, 6021, 3000, 3001, 3002, 3003, 3004, 3005, 3006,
                                3007, 3008, 3009, 3010, 3011, 3012, 3013, 3014, 3015, 3016, 3017, 3018, 3019,
                                3020, 3021, 3022, 3023, 3024, 3033, 3034, 3035, 3036, 3037, 3038, 3039, 3040,
                                3041, 4024, 4028, 4029, 4030, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008,
                                5009, 5010, 5011, 6020, 6026};
  for (int32_t t = 3025; t <= 3032; ++t) types.push_back(t);
  // The five types left out are already in the list above. The range has 33 numbers, so 28 are
  // added here; the next loop adds 24 of its 26 for the same reason.
  for (int32_t t = 4000; t <= 4032; ++t)
    if (t != 4010 && t != 4024 && t != 4028 && t != 4029 && t != 4030) types.push_back(t);
  for (int32_t t = 6000; t <= 6025; ++t)
    if (t != 6020 && t != 6021) types.push_back(t);
  std::size_t covered = 0;
  // A row covers first to last with both ends included, hence the + 1: a row from 3025 to 3032
  // would count 8. Together with the lookup of each type below, the equal totals show up a row for
  // a type that is not listed.
  for (const NEWS_TEXT_OWNER& row : news_text_owners()) covered += static_cast<std::size_t>(row.last - row.first + 1);
  EXPECT_EQ(covered, types.size());
  for (int32_t type : types) {
    const NEWS_TEXT_OWNER* row = news_text_owner(type);
    ASSERT_NE(row, nullptr) << type;
    // The parameters are all 0, so an owner may well refuse the item for reasons of its own. For
    // that reason the result and other boxes are ignored when the row has an operation, and just
    // the "no text" box is looked for.
    NEWS_ITEM item(type, 0);
    COMP_TEXT text;
    BoxRecorder boxes;
    const int built = news->build_text(&item, seat(), &text, 0, 0);
    bool no_text = false;
    for (const std::string& b : boxes.texts()) no_text = no_text || b.find("news_text.cpp 4303") != std::string::npos;
    if (row->op) {
      EXPECT_FALSE(no_text) << type << " " << row->owner;
    } else {
      EXPECT_TRUE(no_text) << type;
      EXPECT_EQ(built, 0) << type;
      EXPECT_EQ(words(text), "") << type;
      // Compares the characters; EXPECT_EQ would compare the two pointers.
      EXPECT_STREQ(row->owner, NEWS_NO_TEXT_OWNER) << type;
    }
  }
  // A competition that is not running: type 12 reports, 16 stays silent.
  BoxRecorder boxes;
  COMP_TEXT text;
  const NEWS_ITEM fate = make(12, {{0, 1}, {1, kLeague}});
  EXPECT_EQ(news->build_text(&fate, seat(), &text, 1, 0), 0);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_NE(boxes.texts()[0].find("news_text.cpp 1555"), std::string::npos);
  const NEWS_ITEM cup = make(16, {{0, 1}, {1, kCup}});
  // Success with no further box: the count stays at the 1 left by type 12.
  EXPECT_EQ(news->build_text(&cup, seat(), &text, 1, 0), 1);
  EXPECT_EQ(boxes.count(), 1u);
  // A record's body asks the competition's statistics, which a competition not running lacks.
  const NEWS_ITEM record = make(1001, {{0, kLeague}});
  EXPECT_EQ(news->build_text(&record, seat(), &text, 1, 0), 0);
  ASSERT_EQ(boxes.count(), 2u);
  EXPECT_NE(boxes.texts()[1].find("news_text.cpp 2872"), std::string::npos);
  EXPECT_EQ(part(make(45, {}), 0), "<failed>");
}

// A transfer deadline item reads through the news as its rules word it; one naming rules
// the game lacks has no text and says so.
TEST_F(NewsTexts, ATransferDeadlineReadsAsItsRulesWordIt) {
  create_transfer_manager();
  // Destroys the manager on every way out of the test, including the early return of a failed
  // ASSERT.
  struct RESET {
    ~RESET() { destroy_transfer_manager(); }
  } reset;
  const NEWS_ITEM item = make(4018, {{0, 7}, {1, 3}, {2, 0}, {3, 155}, {4, 2001}, {5, -1}});
  BoxRecorder boxes;
  // One object receives both parts in turn, so the second comparison holds only if the call
  // replaces the old text and does not add to it.
  COMP_TEXT expected;
  for (int which = 0; which < 2; ++which) {
    ASSERT_EQ(transfer_manager->rules_deadline_news_text(&item, which, &expected), 1);
    // Without this, two empty texts would count as equal and the comparison below would prove
    // nothing.
    EXPECT_FALSE(words(expected).empty());
    EXPECT_EQ(part(item, which), words(expected)) << which;
  }
  EXPECT_EQ(boxes.count(), 0u);
  // There are no rules numbered 99. The recorder has been running since before the good item, so
  // the final count of 1 belongs to this build alone.
  EXPECT_EQ(part(make(4018, {{0, 99}, {5, -1}}), 1), "<failed>");
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(NewsTexts, HostAndFriendlyTypes) {
  // The friendly competition answers the open questions: a date that is already here is
  // too late for the match and for the tournament.
  friendly = new class FRIENDLY();
  // The friendly competition is a global that other tests share. Clearing the pointer after the
  // delete keeps them from reaching a destroyed object.
  struct RESET {
    ~RESET() {
      delete friendly;
      friendly = nullptr;
    }
  } reset;
  // The tournament starts on day 101 while the items that name it carry day 100. A text with
  // "Thursday 12th April" therefore took its date from here; the rows with index 9 find no named
  // tournament and print their own Wednesday the 11th.
  FRIENDLY_TOURNAMENT& cup = friendly->tournaments[5];
  cup.host = 1;
  cup.date.set(101, 2001);
  copy_field(cup.name, sizeof cup.name, "Summer Trophy");
  cup.index = 5;
  const std::vector<TextCase> cases = {
      {"4 three bids", 4, {{0, kEuroCup}, {1, 2004}, {2, 0}, {3, -1}, {4, 1}, {6, 3}},
       "2004 Champions Cup host bids submitted",
       "England, Spain and Germany have submitted bids to host the 2004 European Champions Cup."},
      {"4 joint bid", 4, {{0, kEuroCup}, {1, 2004}, {2, 0}, {3, 2}, {4, 1}, {6, 3}},
       "2004 Champions Cup host bids submitted",
       "England and Brazil (joint bid), Spain and Germany have submitted bids to host the 2004 European Champions "
       "Cup."},
      {"5 host", 5, {{0, kEuroCup}, {1, 2004}, {2, 1}, {3, -1}}, "2004 Champions Cup host chosen",
       "Spain have been chosen to host the 2004 European Champions Cup."},
      {"5 co-hosts", 5, {{0, kEuroCup}, {1, 2004}, {2, 1}, {3, 0}}, "2004 Champions Cup host chosen",
       "Spain and England have been chosen to co-host the 2004 European Champions Cup."},
      {"6 home offers, open", 6, {{0, 1}, {1, 2}, {2, 1}, {3, 100}, {4, 2001}, {5, 0}}, "Club 1 - Club 2 friendly proposal",
       "Club 1 have offered Club 2 a friendly match at Ground 1, Town 0 on Wednesday 11th April 2001.\n\nThis match has "
       "been cancelled."},
      {"6 away challenges, accepted", 6, {{0, 1}, {1, 2}, {2, 2}, {3, 100}, {4, 2001}, {5, 3}},
       "Club 1 - Club 2 friendly proposal",
       "Club 2 have challenged Club 1 to a friendly match at Ground 1, Town 0 on Wednesday 11th April 2001.\n\nClub 1 "
       "have accepted the proposal."},
      {"7 accepted", 7, {{0, 1}, {1, 2}, {2, 1}, {3, 100}, {4, 2001}, {5, 3}}, "Club 2 accepts friendly proposal",
       "Club 2 have accepted the offer from Club 1 for a friendly match on Wednesday 11th April 2001."},
      {"7 rejected", 7, {{0, 1}, {1, 2}, {2, 2}, {3, 100}, {4, 2001}, {5, 4}}, "Club 1 rejects friendly proposal",
       "Club 1 have rejected the offer from Club 2 for a friendly match on Wednesday 11th April 2001."},
      {"8", 8, {{0, 1}, {1, 2}, {2, 100}, {3, 2001}}, "Club 1 - Club 2 friendly cancelled",
       "The friendly match between Club 1 FC and Club 2 FC scheduled for the Wednesday 11th April 2001 has been "
       "cancelled."},
      {"9 named, open", 9, {{0, 1}, {1, 2}, {2, 5}, {3, 0}, {5, 100}, {6, 2001}},
       "Club 1 friendly competition invitation",
       "Club 1 have invited Club 2 to the Summer Trophy tournament starting on Thursday 12th April 2001.\n\nThis "
       "competition has been cancelled"},
      {"9 unnamed, declined", 9, {{0, 1}, {1, 2}, {2, 9}, {3, 4}, {5, 100}, {6, 2001}},
       "Club 1 friendly competition invitation",
       "Club 1 have invited Club 2 to a friendly competition starting on Wednesday 11th April 2001.\n\nClub 2 have "
       "declined the invitation."},
      {"10 named, accepted", 10, {{0, 1}, {1, 2}, {2, 100}, {3, 2001}, {4, 3}, {5, 5}},
       "Club 2 accepts friendly competition proposal",
       "Club 2 have accepted the invitation from Club 1 to the Summer Trophy friendly competition starting on the "
       "Thursday 12th April 2001."},
      {"10 unnamed, declined", 10, {{0, 1}, {1, 2}, {2, 100}, {3, 2001}, {4, 4}, {5, 9}},
       "Club 2 rejects friendly competition proposal",
       "Club 2 have declined the invitation from Club 1 to a friendly competition starting on the Wednesday 11th "
       "April 2001."},
      {"11", 11, {{0, 1}, {1, 100}, {2, 2001}}, "Club 1 friendly competition cancelled",
       "The friendly competition organised by Club 1 FC scheduled for Wednesday 11th April 2001 has been cancelled."},
  };
  // In types 6 and 7, slot 2 says who made the offer: 1 is the first club, 2 the second. The
  // answer comes from the other side, so type 7 with 1 and state 3 reads "Club 2 accepts", and
  // with 2 and state 4 "Club 1 rejects". State 0 is still open and becomes "cancelled" because the
  // day has come.
  for (const TextCase& c : cases) {
    const NEWS_ITEM item = item_of(c);
    // Slot 3 in types 4 and 5 is the partner of the nation in slot 2: nations 0 and 2 read
    // "England and Brazil (joint bid)", while -1 leaves the nation alone.
    EXPECT_EQ(part(item, 0), c.headline) << c.name;
    EXPECT_EQ(part(item, 1), c.body) << c.name;
  }
}

// The reader's language: the test language of the shipped database words the same item
// its own way.
TEST_F(NewsTexts, ReadInThePlayersLanguage) {
  // Set before the language is loaded, so that the locale of the machine's environment is replaced
  // by a fixed one.
  setenv("LC_ALL", "C", 1);
  // In place before the setup, so the shutdown also runs when one of the two ASSERT lines ends the
  // test early.
  struct SHUTDOWN {
    ~SHUTDOWN() { shutdown_language(); }
  } shutdown;
  ASSERT_EQ(setup_language(KV_SHIPPED_LDB, LANGUAGE_MEMORY_MODE), 1);
  ASSERT_EQ(load_language(LANGUAGE_TEST, 0), 1);
  // The same item reads "England leagues reshuffled" in English. The nation moves to the end here,
  // so the whole sentence comes from the language database and not just single words.
  EXPECT_EQ(part(make(19, {{0, 1}, {1, kLeague}}), 0), "Reshuffled: the leagues of England");
}
