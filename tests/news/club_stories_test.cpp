// Club stories: when they run, what their items hold and who hears of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "club/cash.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/media.h"
#include "news/media_response.h"
#include "news/record_entries.h"
#include "news_fixture.h"
#include "people/national_teams.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {

// The news store's world with grounds and a player (person 3), non-playing records for
// their managers (club 2's is person 2: the club is run by the computer; seat 1 leaves the
// national team). Nation 0 stands for England and nation 1 for Scotland.
class ClubStoryWorld : public NewsStore {
 protected:
  // The base world must exist first, since the loop and the lines after it write into the clubs,
  // staff and competitions it fills. The news media are created last, once reputations, managers
  // and the two nation indexes are in place. A new fixture field that stories depend on belongs
  // before create_media().
  void SetUp() override {
    NewsStore::SetUp();
    add_grounds_and_player();
    allocate_table(db_non_players, 3);
    db_non_player_count = 3;
    // Records 0 and 1 of the non-playing table go to seats 0 and 1, and record 2 goes to staff
    // member 2. Each person's non_player_data must be the index of his own record, so the table
    // size, the count and this loop have to change together.
    for (int i = 0; i < 3; ++i) {
      db_clubs[i].reputation = 4000;
      db_comps[10 + i].reputation = 10;
      (i == 2 ? &db_staff[2] : seat(i))->non_player_data = i;
      db_non_players[i].home_reputation = 5000;
    }
    // Seat 2 gives up his club so that staff member 2 can be the manager of club 2. The link is
    // set on both sides, person to club and club to manager.
    seat(2)->club = -1;
    db_staff[2].club = 2;
    db_clubs[2].manager = 2;
    seat(1)->national_team = -1;
    // A national team is an entry in the club table too, so its manager is set like that of a
    // club. Seat 0 therefore holds both club 0 and the team of nation 0.
    db_clubs[first_national_team_index(0)].manager = seat(0)->id;
    db_players[0].home_reputation = 5000;
    idx::ENGLAND = 0;
    idx::SCOTLAND = 1;
    create_media();
  }
  // The script goes first, so that no later step or test draws from it. The nation indexes and the
  // start date are globals that outlive the fixture and are put back by hand; the base class takes
  // down its tables last.
  void TearDown() override {
    set_random_script(nullptr);
    destroy_national_teams();
    idx::ENGLAND = idx::SCOTLAND = -1;
    game_start_date = DATE();
    destroy_media();
    NewsStore::TearDown();
  }
  int stories() const { return static_cast<int>(media->stories().size()); }
  // The one club story a seat holds.
  NEWS_ITEM held(int s) {
    // Category 0 is where these tests find club stories. The size check does not stop the test, so
    // an empty item is returned when nothing is held, instead of indexing an empty vector.
    const std::vector<NEWS_ITEM> items = news->copy_category(seat(s), 0);
    EXPECT_EQ(items.size(), 1u);
    return items.empty() ? NEWS_ITEM(0, 0) : items[0];
  }
  // The item's text as the seat reads it; "-" when none was built.
  std::string read(const NEWS_ITEM& item, int part, int s) {
    // Part 0 is the headline and part 1 the body. A null text becomes "-", which keeps an item
    // that could not be built apart from one whose text is empty.
    COMP_TEXT text;
    news->build_text(&item, seat(s), &text, part, 0);
    return text.get_text() ? text.get_text() : "-";
  }
  // A story of the club and kind as the creator leaves it, without a match.
  NEWS_ITEM story(int club, int kind, int answer, int variant = 0) {
    // Parameters 3 and 11 are copied from the club when this runs, so a test that changes the
    // club's nation or manager must do so before calling it. The match flag (19) and the tail from
    // parameter 20 are not set here.
    NEWS_ITEM item(NEWS_CLUB_STORY, 0);
    item.set_param(0, -1);
    item.set_param(1, variant);
    item.set_param(3, db_clubs[club].nation);
    item.set_param(4, club);
    item.set_param(7, 10);
    item.set_param(9, kind);
    item.set_param(10, answer);
    item.set_param(11, db_clubs[club].manager);
    for (int i = 12; i <= 18; ++i) item.set_param(static_cast<int8_t>(i), -1);
    item.set_param(34, -1);  // outlet
    return item;
  }
  // Club 0 is at home to club 1 and the score is 1-1. Penalties of 255 on both sides mean there
  // was no shootout; 4 and 3 mean that club 0 won one.
  FIXTURE match(uint8_t home_pens, uint8_t away_pens) {
    FIXTURE f = new_fixture();
    f.comp_id = 10;
    f.home_id = 0;
    f.away_id = 1;
    f.home_goals = f.away_goals = 1;
    f.home_penalties = home_pens;
    f.away_penalties = away_pens;
    return f;
  }
};

TEST_F(ClubStoryWorld, RefusalsRecordNothing) {
  struct Case {
    const char* what;
    int club;
    char kind;
    int person;  // -1 none
    int16_t player_reputation;
    bool before_start;
    int recorded;
  };
  // The same club record is used for three rows, so only the kind decides: 'P' is refused for a
  // national team, while 'D' and 'Z' run.
  const int national = first_national_team_index(0);
  const Case cases[] = {
      {"a club story runs", 0, 'P', -1, 5000, false, 1},
      {"nothing before the start date", 0, 'P', -1, 5000, true, 0},
      {"a national team but about a tournament", national, 'P', -1, 5000, false, 0},
      {"a national team's tournament hopes", national, 'D', -1, 5000, false, 1},
      {"a national team tipped for its tournament", national, 'Z', -1, 5000, false, 1},
      {"a player of 3500 may be named", 0, '@', 3, 3500, false, 1},
      // The variant drawn (1) would drop him from the story.
      {"a player below 3500 refuses it", 0, '@', 3, 3499, false, 0},
  };
  // Nation 0's team is in a tournament (competition 12 standing for the World Cup).
  const int32_t saved_cup = idx::FIFA_WORLD_CUP;
  // Neither the base SetUp nor TearDown deals with this index, so the test saves it and restores
  // it itself. The national team has to be entered in the competition before the 'D' and 'Z' rows
  // can run.
  idx::FIFA_WORLD_CUP = 12;
  create_national_teams();
  national_teams->enter_competition(0, &db_comps[12]);
  for (const Case& c : cases) {
    // Fresh media for each row: a club and kind already told would be refused, and the second 'P'
    // or '@' row would then record nothing for the wrong reason. It also lets stories() count from
    // zero.
    destroy_media();
    create_media();
    db_players[0].home_reputation = c.player_reputation;
    // Starting the game tomorrow puts today before the start date; starting it today is already
    // late enough for a story to run.
    game_start_date = c.before_start ? current_date.add_days(1) : current_date;
    RANDOM_SCRIPT script;
    script.answers = {1};
    set_random_script(&script);
    media->club_story(&db_clubs[c.club], c.kind, c.person < 0 ? nullptr : &db_staff[c.person], nullptr, 12, -1);
    set_random_script(nullptr);
    EXPECT_EQ(stories(), c.recorded) << c.what;
  }
  destroy_national_teams();
  idx::FIFA_WORLD_CUP = saved_cup;
}

// What is remembered is the pair of club and kind. The person is not part of it, and changing
// either half of the pair lets a story through.
TEST_F(ClubStoryWorld, TheClubAndKindAreRefusedWhileRemembered) {
  media->club_story(&db_clubs[0], '<', nullptr, nullptr, 0, -1);
  media->club_story(&db_clubs[0], '<', &db_staff[3], nullptr, 0, -1);  // another person: still refused
  EXPECT_EQ(stories(), 1);
  // The refused story must not reach the manager as a second news item either, so the store is
  // counted as well as the media's own list.
  EXPECT_EQ(count(0), 1);
  media->club_story(&db_clubs[0], '>', nullptr, nullptr, 0, -1);  // another kind runs
  EXPECT_EQ(stories(), 2);
  media->club_story(&db_clubs[1], '<', nullptr, nullptr, 0, -1);  // so does another club
  EXPECT_EQ(stories(), 3);
}

// Without a match the tail starts at parameter 20. A match block takes the eleven parameters 20 to
// 30 and pushes the tail to 31, so the club of the named person, at offset 5, is parameter 25 or
// 36. Parameter 19 tells a reader of the item which layout it has.
TEST_F(ClubStoryWorld, TheTailFollowsTheMatchBlockWhenThereIsOne) {
  struct Case {
    bool with_match;
    uint8_t home_pens, away_pens;
    int tail;
    int shootout;
  };
  // The last number is the shootout seen from club 0: 0 for none, 1 for won (4-3) and 2 for lost
  // (2-3).
  const Case cases[] = {{false, 255, 255, 20, 0}, {true, 255, 255, 31, 0}, {true, 4, 3, 31, 1}, {true, 2, 3, 31, 2}};
  for (const Case& c : cases) {
    destroy_media();
    create_media();
    // The news store is emptied along with the media because held() expects exactly one item, and
    // each row sends another to the same seat.
    destroy_news();
    create_news();
    const FIXTURE f = match(c.home_pens, c.away_pens);
    media->club_story(&db_clubs[0], 'P', &db_staff[3], c.with_match ? &f : nullptr, 14, -1);
    const NEWS_ITEM item = held(0);
    EXPECT_EQ(item.get_param(0), -1);
    EXPECT_EQ(item.get_param(4), 0);
    // The kind is stored as its character code, so 'P' comes back as 80. Tests that build items by
    // hand write these numbers, while those that call club_story() pass the character.
    EXPECT_EQ(item.get_param(9), 80);
    EXPECT_EQ(item.get_param(10), ANSWER_NONE);
    EXPECT_EQ(item.get_param(15), 3);
    EXPECT_EQ(item.get_param(19), c.with_match ? 1 : 0);
    // The number passed to club_story(), here 14, opens the tail. The texts about runs print it as
    // a count of games.
    EXPECT_EQ(item.get_param(static_cast<int8_t>(c.tail)), 14) << c.tail;
    EXPECT_EQ(item.get_param(static_cast<int8_t>(c.tail + 4)), -1);
    EXPECT_EQ(item.get_param(static_cast<int8_t>(c.tail + 5)), 0);  // his club
    EXPECT_EQ(item.get_param(static_cast<int8_t>(c.tail + 8)), c.shootout);
    EXPECT_EQ(item.get_param(static_cast<int8_t>(c.tail + 9)), -1);  // no outlets are loaded
  }
}

// The script answers draws strictly by position, so other tests that feed it several answers rely
// on this order. Adding or moving a draw in club_story() shifts the meaning of each later answer
// in their scripts as well.
TEST_F(ClubStoryWorld, DrawsComeInOrderAndPickTheOutlet) {
  db_clubs[0].reputation = 6200;
  RANDOM_SCRIPT script;
  script.answers = {2, 0, 70, 0};  // variant, reputation bar, outlet, local daily
  set_random_script(&script);
  media->club_story(&db_clubs[0], 'P', nullptr, nullptr, 3, -1);
  set_random_script(nullptr);
  std::vector<int32_t> ranges;
  // The ranges are compared, not just the finished item, because a swapped or extra draw could
  // still happen to give the same variant and outlet.
  for (const RANDOM_DRAW& d : script.log) ranges.push_back(d.range);
  EXPECT_EQ(ranges, (std::vector<int32_t>{3, 1500, 100, 3}));
  const NEWS_ITEM item = held(0);
  // Parameter 1 is the first answer, taken as it is. Parameter 2 is the sort of outlet, to which
  // the draw of 70 out of 100 leads here.
  EXPECT_EQ(item.get_param(1), 2);
  EXPECT_EQ(item.get_param(2), 2);
}

// Each row gives the club and its division a reputation and counts the items at two seats: seat 0
// in nation 0 and seat 1 in nation 1. The values sit on both sides of a limit, as with 6200 and
// 5999, so changing a limit in the code means changing the rows as well.
TEST_F(ClubStoryWorld, AudiencesFollowTheClubAndItsDivision) {
  struct Case {
    const char* what;
    int club;
    char kind;
    int16_t reputation;
    int16_t division_reputation;
    int32_t hidden;  // the draw that hides a computer club's story
    int seat0, seat1;
  };
  const Case cases[] = {
      // Nation 0 stands for England: from 6000 its stories reach Scotland too, not the club again.
      {"an English slump of 6200", 0, '>', 6200, 15, 0, 1, 1},
      {"an English slump of 5999", 0, '>', 5999, 15, 0, 1, 0},
      {"a modest club tells its division", 0, '>', 4999, 15, 0, 1, 0},
      {"a great club of a strong division tells its continent", 0, '>', 9000, 16, 0, 1, 1},
      // Club 2 is moved to nation 0 to be heard there.
      {"a computer club's story reaches its nation", 2, '<', 5000, 10, 0, 1, 0},
      {"or nobody, half the time", 2, '<', 5000, 10, 1, 0, 0},
  };
  for (const Case& c : cases) {
    destroy_media();
    create_media();
    destroy_news();
    create_news();
    // These settings carry over from row to row, which does no harm because each row sets the
    // reputation of its own club and division again. The division of club n is competition 10 + n.
    db_clubs[c.club].reputation = c.reputation;
    db_clubs[2].nation = 0;
    db_comps[10 + c.club].reputation = c.division_reputation;
    RANDOM_SCRIPT script;
    // Variant and outlet draws of a modest club, then the computer club's hiding draw.
    script.answers = {0, 0, 0, 0, 0};
    // The hiding draw is the fourth for this club: variant 0, bar 1499, outlet 0, then 0 to be
    // heard or 1 to be hidden.
    if (c.club == 2) script.answers = {0, 1499, 0, c.hidden};
    set_random_script(&script);
    media->club_story(&db_clubs[c.club], c.kind, nullptr, nullptr, 0, -1);
    set_random_script(nullptr);
    EXPECT_EQ(count(0), c.seat0) << c.what;
    EXPECT_EQ(count(1), c.seat1) << c.what;
    // Hiding affects only who receives the item. The media still remember the story, even when
    // both seats hold nothing.
    EXPECT_EQ(stories(), 1) << c.what;  // recorded every time
  }
}

// Club 2 has a computer manager, so a kind that asks for an answer has it filled in as the story
// is recorded. ANSWER_NONE on the other kinds shows that no question was put to him.
TEST_F(ClubStoryWorld, OnlyAnsweredKindsTakeTheComputerManagersAnswer) {
  struct Case {
    char kind;
    uint8_t answer;
  };
  // Without a named player the assessment gives no comment.
  const Case cases[] = {{'<', ANSWER_NO_COMMENT}, {'>', ANSWER_NONE}, {'P', ANSWER_NONE}, {'Q', ANSWER_NONE},
                        {'^', ANSWER_NONE}, {'C', ANSWER_NO_COMMENT}};
  for (const Case& c : cases) {
    destroy_media();
    create_media();
    media->club_story(&db_clubs[2], c.kind, nullptr, nullptr, 0, -1);
    // An assertion that ends the test, because the next line indexes the list and must not do so
    // when it is empty.
    ASSERT_EQ(stories(), 1) << c.kind;
    EXPECT_EQ(+media->stories()[0].answer, c.answer) << c.kind;
  }
  // A human manager's story waits for him.
  media->club_story(&db_clubs[0], '<', nullptr, nullptr, 0, -1);
  EXPECT_EQ(held(0).get_param(10), ANSWER_NONE);
}

// Kinds are given as character codes: 80 is 'P', 81 'Q', 60 '<', 90 'Z', 99 'c' and 66 'B'.
// Headlines use the club's short name, such as Club0, and depend on the variant for some kinds
// only.
TEST_F(ClubStoryWorld, HeadlinesByKind) {
  struct Case {
    int club, kind, variant;
    const char* headline;
  };
  const Case cases[] = {
      {0, 80, 0, "Club0 beaten"},
      {0, 81, 2, "Club0 halt slide"},
      {0, 60, 1, "Discontent at Club0"},
      // By the club's index, whatever the variant.
      {0, 90, 1, "Pundit tips Club0 for glory"},
      {1, 90, 0, "Press tip Club1 as contenders"},
      {0, 99, 0, "Club0 title challenge in spotlight"},
      {0, 99, 1, "Press discuss Club0 title credentials"},
      {0, 66, 0, "Press write off Club0 chances"},  // nobody named
  };
  for (const Case& c : cases) EXPECT_EQ(read(story(c.club, c.kind, 0, c.variant), 0, 0), c.headline) << c.kind;
}

// One item is read by two seats. The manager named in it is addressed as "you", while seat 1 gets
// the same answer in the third person or, for some kinds and answers, not at all. Answer 3 is
// silence, which most rows tell to the manager alone.
TEST_F(ClubStoryWorld, TheManagerReadsHisOwnAnswerAndOthersReadItReported) {
  struct Case {
    int club, kind, answer;
    const char* his;    // the club's manager (seat 0) reads
    const char* other;  // seat 1 reads; "" nothing after the blank line
  };
  const Case cases[] = {
      {0, 60, 1, "You have told the press that the team has been unlucky recently", "has told the press that he understands"},
      {0, 60, 2, "You have told the press that you are very disappointed", "told the press that he is very disappointed"},
      {0, 60, 0, "", ""},
      {0, 80, 1, "", ""},  // these stories take no answer
      {0, 82, 1, "You have agreed that the team is to blame", "agreed the team is to blame for"},
      {0, 82, 2, "You have denied that the team is responsible", "denied that the team was responsible"},
      {0, 99, 2, "You have denied that your team is ready", ""},  // nothing said of a manager neither assured nor guarded
      {0, 60, 3, "You have decided to ignore this news report.", ""},
      // Supporters' anger met with silence: the supporters' club speaks at clubs 0 and 3 and 6.
      {0, 61, 3, "A spokesman for the supporters' club", "A spokesman for the supporters' club"},
      {3, 61, 3, "A spokeswoman for the supporters' club", "A spokeswoman for the supporters' club"},
      {6, 61, 3, "A spokeswoman for the supporters' club", "A spokeswoman for the supporters' club"},
      {4, 61, 3, "You have decided to ignore this news report.", ""},
  };
  for (const Case& c : cases) {
    // Must come before story(), which copies the manager into the item. With seat 0 in charge of
    // each club in turn, the same two seats serve for clubs 3, 4 and 6.
    db_clubs[c.club].manager = seat(0)->id;
    const NEWS_ITEM item = story(c.club, c.kind, c.answer);
    const std::string his = read(item, 1, 0), other = read(item, 1, 1);
    // The first blank line divides the story from the answer. It is there even when no answer
    // follows, so a missing one means that the body was not built as expected.
    const std::size_t his_at = his.find("\n\n"), other_at = other.find("\n\n");
    ASSERT_NE(his_at, std::string::npos) << c.kind;
    ASSERT_NE(other_at, std::string::npos) << c.kind;
    // rfind() from position 0 looks only at the start of the text, so the manager's sentence must
    // open the answer. The other reader's words may stand anywhere in it.
    EXPECT_EQ(his.substr(his_at + 2).rfind(c.his, 0), 0u) << c.kind << " " << c.answer << " " << his;
    if (c.other[0]) EXPECT_NE(other.substr(other_at + 2).find(c.other), std::string::npos) << c.kind << " " << other;
    else EXPECT_EQ(other.substr(other_at + 2), "") << c.kind << " " << c.answer;
  }
}

// Scores are given from the side of club 0, but the text puts the winner's goals first: 0 for and
// 4 against reads "trounced 4-0", and 3-4 reads "a thrilling 4-3 defeat". The 12 games are the
// number passed to club_story().
TEST_F(ClubStoryWorld, RunsEndedAreToldByTheScore) {
  struct Case {
    char kind;
    int32_t variant;
    uint8_t goals_for, goals_against;
    const char* words;
    bool named = false;  // person 3 is the man of the match
  };
  const Case cases[] = {
      {'P', 0, 0, 4, "Club0's unbeaten run of 12 games has come to an end after being trounced 4-0 by Club 1 Athletic."},
      {'P', 0, 3, 4, "after a thrilling 4-3 defeat at the hands of Club 1 Athletic."},
      {'P', 0, 0, 2, "after being beaten 2-0 by Club 1 Athletic."},
      {'P', 1, 0, 4, "Club 1 Athletic trounced them 4-0."},
      {'P', 2, 0, 4, "after a convincing 4-0 defeat"},
      {'Q', 0, 4, 0, "Club0's run of 12 games without a win has ended after they defeated Club 1 Athletic 4-0."},
      {'Q', 0, 1, 0, "Club0's run of 12 games without a win has ended after they defeated Club 1 Athletic 1-0."},
      {'Q', 1, 2, 1, "Club0 have halted a run of 12 games without a win with a 2-1 defeat of Club 1 Athletic."},
      // The man of the match's paragraph belongs to its sentence's template.
      {'P', 1, 0, 2, "Club 1 Athletic overcame them 2-0.\n\nClub 1 Athletic's victory was inspired by a fine performance from ", true},
      {'P', 1, 3, 4, "in a 4-3 thriller.\n\nClub 1 Athletic's victory was inspired", true},
      {'Q', 0, 4, 0, "defeated Club 1 Athletic 4-0.\n\nMan of the match ", true},
      {'Q', 2, 4, 0, "to halt a run of 12 games without a win.\n\n", true},
      {'Q', 1, 4, 0, " inspired Club0 to a 4-0 win over Club 1 Athletic, ending his side's run of 12 games", true},
  };
  for (const Case& c : cases) {
    destroy_media();
    create_media();
    destroy_news();
    create_news();
    FIXTURE f = match(255, 255);
    // Club 0 is the home side in match(), so its goals are the home goals.
    f.home_goals = c.goals_for;
    f.away_goals = c.goals_against;
    RANDOM_SCRIPT script;
    script.answers = {c.variant};
    set_random_script(&script);
    media->club_story(&db_clubs[0], c.kind, c.named ? &db_staff[3] : nullptr, &f, 12, -1);
    set_random_script(nullptr);
    // The item is held by seat 0 but read by seat 1: the wording follows the reader passed to
    // build_text(), not the seat that holds the item.
    const std::string body = read(held(0), 1, 1);
    EXPECT_NE(body.find(c.words), std::string::npos) << c.words << "\n" << body;
    // The player's name stands between the two fragments, so they are looked for separately and
    // the test does not depend on how names are written.
    if (c.kind == 'Q' && c.variant == 2) EXPECT_NE(body.find(" was instrumental in their long awaited victory."), std::string::npos) << body;
    EXPECT_EQ(body.substr(body.size() - 2), "\n\n");  // no answer follows
  }
}

// The starting item, club 0 with kind 60 and answer 1, does give a text, as the test of the
// manager's answers shows. Each row spoils one parameter of it, so that parameter alone explains
// the missing text. Numbers 22, 25 and 26 lie in the tail, which starts at 20 because there is no
// match.
TEST_F(ClubStoryWorld, AnItemNamingNothingOfTheWorldHasNoText) {
  struct Case {
    const char* what;
    int8_t index;
    int32_t value;
  };
  const Case cases[] = {{"no club", 4, 99},     {"another nation", 3, 2},   {"no nation", 3, -1},
                        {"no competition", 7, 40}, {"no manager", 11, -1},   {"no person", 15, 500},
                        {"no kind of ours", 9, 5}, {"a match flag of 2", 19, 2}, {"an answer of 7", 10, 7},
                        {"a variant of 5", 1, 5},  {"no host nation", 22, 40},   {"no club of the person", 25, 99},
                        {"a job of 30", 26, 30}};
  // Each refusal is reported in a message box. Recording them lets the test see the report; the
  // failing sink is put back at the end for the tests that follow.
  set_message_box_sink(MessageBoxSink::record);
  for (const Case& c : cases) {
    NEWS_ITEM item = story(0, 60, 1);
    item.set_param(c.index, c.value);
    // Cleared before each reading, or a box left by the previous row would satisfy the check for
    // this one.
    recorded_message_boxes().clear();
    EXPECT_EQ(read(item, 0, 0), "-") << c.what;
    EXPECT_FALSE(recorded_message_boxes().empty()) << c.what;
  }
  // A stored match whose opponent is gone.
  NEWS_ITEM item = story(0, 80, 0);
  // The flag announces a match block at parameter 20, and the record packed there names opponent
  // 77, which is no club of this world. The item itself is sound, so this reaches the check on the
  // match record.
  item.set_param(19, 1);
  RECORD_MATCH m{};
  m.competition = 10;
  m.club = 0;
  m.opponent = 77;
  m.stored_match = -1;
  int at = 20;
  pack_match_record(&m, &item, &at);
  EXPECT_EQ(read(item, 1, 0), "-");
  recorded_message_boxes().clear();
  set_message_box_sink(MessageBoxSink::fail);
}

}  // namespace

namespace {

// Club stories as managers read them: the nations named, a person who can be named.
class ClubStoryTexts : public ClubStoryWorld {
 protected:
  // Runs after the base SetUp because it writes names into tables made there. Competition 10 is
  // the one that story() puts into each item, so "First Division" is what the texts print.
  void SetUp() override {
    ClubStoryWorld::SetUp();
    const char* names[] = {"England", "Scotland", "Italy"};
    const char* words[] = {"English", "Scottish", "Italian"};
    for (int i = 0; i < 3; ++i) {
      std::snprintf(db_nations[i].short_name, sizeof db_nations[i].short_name, "%s", names[i]);
      std::snprintf(db_nations[i].nationality, sizeof db_nations[i].nationality, "%s", words[i]);
    }
    std::snprintf(db_comps[10].name, sizeof db_comps[10].name, "%s", "First Division");
  }
  // A story without a match whose tail (from parameter 20) is set as the creator sets it.
  NEWS_ITEM told(int club, int kind, int answer, int variant, bool holder = false, int person = -1) {
    NEWS_ITEM item = story(club, kind, answer, variant);
    item.set_param(2, 1);  // a national newspaper
    item.set_param(15, person);
    // By offset: 0 the number, 1 whether the club holds the title, 2 and 3 the host nations, 4 the
    // money spent, 5 and 6 the club and job of the person, 8 the shootout and 9 the outlet.
    // Without a match, offset 4 is parameter 24.
    const int32_t tail[] = {5, holder ? 1 : 0, -1, -1, -1, -1, -1, 0, 0, -1};
    for (int i = 0; i < 10; ++i) item.set_param(static_cast<int8_t>(20 + i), tail[i]);
    return item;
  }
  // The story paragraph alone, as the seat reads it.
  std::string paragraph(const NEWS_ITEM& item, int s) {
    // Cuts at the first blank line, leaving out match paragraphs and answers. When there is no
    // blank line find() gives npos and the whole body is returned.
    const std::string body = read(item, 1, s);
    return body.substr(0, body.find("\n\n"));
  }
};

// Three things vary for one kind: the reader (seat 0 is asked as "you", seat 1 hears of "English"
// papers), whether the title is held ("retain" instead of "win"), and the person. Person 3 speaks
// for himself once he has a club and a job; with both at -1 the newspapers speak.
TEST_F(ClubStoryTexts, ReadersSpeakersAndHoldersChooseTheSentence) {
  struct Case {
    int kind, variant;
    bool holder;
    int person, side, job;  // the person named, his club and job (-1 none)
    int seat;               // seat 0 runs the club, seat 1 a Scottish club
    const char* words;
  };
  const Case cases[] = {
      {66, 0, false, -1, -1, -1, 0, "Several national newspapers have written off Club0's chances of challenging for the First Division this season."},
      {66, 0, false, -1, -1, -1, 1, "Several English newspapers have written off Club0's chances of challenging"},
      {66, 0, true, -1, -1, -1, 1, "Several English newspapers have written off Club0's chances of retaining the First Division"},
      // A named person who is neither expert nor former international leaves it to the papers.
      {66, 0, false, 3, -1, -1, 0, "Several national newspapers have written off"},
      {66, 0, false, 3, 1, 0, 0, "says he has doubts over Club0's ability to win the First Division title this season."},
      {93, 0, true, -1, -1, -1, 0, "Several national newspapers have tipped Club0 to retain the First Division this season."},
      {93, 1, true, -1, -1, -1, 0, "Club0 are considered likely to retain the First Division"},
      {93, 2, true, -1, -1, -1, 1, "to be favourites to retain the First Division"},
      {93, 2, false, -1, -1, -1, 1, "to be favourites to win the First Division"},
      {97, 1, false, -1, -1, -1, 0, "The newspapers are desperate to know whether you believe the current Club0 side"},
      {97, 1, false, -1, -1, -1, 1, "The English newspapers are desperate to know whether Club0 manager"},
      {99, 1, false, -1, -1, -1, 0, "whether you believe Club0 can realistically live up to the tag 'title challengers'."},
      {99, 1, false, -1, -1, -1, 1, "The English newspapers are desperate to know whether Club0 manager"},
      {94, 0, false, -1, -1, -1, 1, "The English press are running out of superlatives to throw at Club0"},
      {94, 1, true, -1, -1, -1, 1, "real hope that they can push to retain their title this season."},
      {94, 2, false, -1, -1, -1, 1, "various pundits in England are predicting"},
      {94, 3, true, -1, -1, -1, 1, "the English media are claiming that nothing can stop them in their bid for yet another successful season."},
      {82, 0, false, 3, -1, -1, 1, "have been accused by the English media of failing to create"},
  };
  db_clubs[0].manager = seat(0)->id;
  for (const Case& c : cases) {
    NEWS_ITEM item = told(0, c.kind, 0, c.variant, c.holder, c.person);
    // Set for each row, as told() leaves both at -1 even when it names a person.
    item.set_param(25, c.side);
    item.set_param(26, c.job);
    EXPECT_NE(paragraph(item, c.seat).find(c.words), std::string::npos)
        << c.kind << "/" << c.variant << " " << paragraph(item, c.seat);
  }
  // A reader without a club is placed by his nationality.
  seat(1)->club = -1;
  seat(1)->nationality = 0;
  EXPECT_EQ(paragraph(told(0, 66, 0, 0), 1).rfind("Several national newspapers", 0), 0u);
}

// Kind 90 names the nation of the club, so club 0 reads as England. When nation 0 is either of the
// hosts the team is called "hosts"; otherwise the hosts are named as the place, and with both at
// -1 no place is given.
TEST_F(ClubStoryTexts, TournamentsNameTheirHosts) {
  struct Case {
    int32_t host, cohost;
    const char* words;
  };
  const Case cases[] = {
      {0, -1, "The media are suggesting that hosts England are in with an excellent chance of winning the First Division."},
      {1, 0, "The media are suggesting that hosts England are"},  // the second host is a host too
      {2, -1, "an excellent chance of winning the First Division in Italy."},
      {1, 2, "an excellent chance of winning the First Division in Scotland and Italy."},
      {-1, -1, "The media are suggesting that England are in with an excellent chance of winning the First Division."},
  };
  for (const Case& c : cases) {
    NEWS_ITEM item = told(0, 90, 0, 0);
    item.set_param(22, c.host);
    item.set_param(23, c.cohost);
    EXPECT_NE(paragraph(item, 1).find(c.words), std::string::npos) << paragraph(item, 1);
  }
}

// The added paragraph depends on the result. For kind 61 a shootout of 1 or 2 adds how it ended
// and 0 adds nothing about penalties; for kind 92 a 5-1 win confirms the reports, while a 1-2
// defeat leaves the paragraph out.
TEST_F(ClubStoryTexts, MatchesAddTheirParagraph) {
  struct Case {
    int kind, variant;
    int8_t goals_for, goals_against;
    int shootout;
    const char* words;  // in the body before the answer; "" for none past the story
    const char* absent;
  };
  const Case cases[] = {
      {61, 0, 1, 1, 1, "Towards the end of the 1-1 draw with Club 1 Athletic, Club0 supporters greeted their team's efforts with boos and jeers.\n\nClub0 eventually won the game after a penalty shootout.", nullptr},
      {61, 3, 0, 2, 2, "during the 2-0 loss against Club 1 Athletic.\n\nClub0 eventually lost the match on penalties.", nullptr},
      {61, 1, 0, 2, 0, "An English national newspaper reported that Club0's 2-0 defeat at the hands of Club 1 Athletic", "penalt"},
      {92, 1, 5, 1, 0, "winners by the English media.\n\nThe accuracy of these reports was confirmed as they hammered Club 1 Athletic 5-1.", nullptr},
      {92, 1, 1, 2, 0, "winners by the English media.", "\n\nThe accuracy"},
  };
  for (const Case& c : cases) {
    NEWS_ITEM item = told(0, c.kind, 0, c.variant);
    item.set_param(19, 1);
    RECORD_MATCH m{};
    m.competition = 10;
    m.club = 0;
    m.opponent = 1;
    m.goals_for = c.goals_for;
    m.goals_against = c.goals_against;
    m.stored_match = -1;
    int at = 20;
    pack_match_record(&m, &item, &at);
    const int32_t tail[] = {0, 0, -1, -1, -1, -1, -1, 0, c.shootout, -1};
    // told() wrote its tail from parameter 20, where the match block now lies, so the whole tail
    // is written again from 31, after the block.
    for (int i = 0; i < 10; ++i) item.set_param(static_cast<int8_t>(31 + i), tail[i]);
    const std::string body = read(item, 1, 1);
    EXPECT_NE(body.find(c.words), std::string::npos) << body;
    if (c.absent) {
      EXPECT_EQ(body.find(c.absent), std::string::npos) << body;
    }
  }
}

// The words offered for an answer depend on the kind: answer 1 is a challenge for kind 66 and the
// defence of a player for kind 2.
TEST_F(ClubStoryTexts, TheResponseScreenAsksAndOffersByKind) {
  struct Case {
    int kind, answer;
    const char* words;
  };
  const Case answers[] = {{66, 1, "We will be challenging"},       {66, 2, "We have no expectation anyway"},
                          {68, 1, "We will be in the final reckoning"}, {68, 2, "We have no expectation anyway"},
                          {66, 3, "No Comment"},                   {2, 1, "Defend Player"},
                          {33, 2, "Admit rift"}};
  for (const Case& c : answers) {
    char words[40] = "";
    media_answer_text(c.kind, c.answer, words, sizeof words);
    EXPECT_STREQ(words, c.words) << c.kind;
  }
  // "We will be challenging" needs 23 bytes with its terminator. A buffer that is too small is
  // left empty, not filled with a cut-off phrase.
  char shortbuf[14] = "";
  media_answer_text(66, 1, shortbuf, sizeof shortbuf);
  EXPECT_STREQ(shortbuf, "");
  // A club story without a pundit is the press's question, with one his.
  NEWS_ITEM press = told(0, 63, 0, 1);
  EXPECT_EQ(media_response_prompt(press), "The media have tipped your team for the drop.\n\nChoose your response to them");
  NEWS_ITEM pundit = told(0, 63, 0, 0, false, 3);
  const std::string asked = media_response_prompt(pundit);
  EXPECT_NE(asked.find("has tipped your team for the drop.\n\nChoose your response to him"), std::string::npos) << asked;
  EXPECT_EQ(media_response_of(pundit).person, 3);
  // A rumour asks whether he is leaving and takes its answer at parameter 7.
  NEWS_ITEM rumour(4028, 0);
  rumour.set_param(0, 3);
  rumour.set_param(4, 0);
  EXPECT_EQ(media_response_of(rumour).kind, 31);
  EXPECT_EQ(media_response_of(rumour).answer_param, 7);
  EXPECT_EQ(media_response_prompt(rumour).rfind("The media have speculated that ", 0), 0u);
  // Kind 2 asks about the player's ability.
  NEWS_ITEM player(3024, 0);
  player.set_param(0, 3);
  player.set_param(9, 2);
  EXPECT_EQ(media_response_prompt(player).rfind("The media have questioned ", 0), 0u);
}

// An answer lives in two places, the item the manager holds and the story the media remember, and
// both must change together. The call returns 1 when it records and 0 when it refuses.
TEST_F(ClubStoryTexts, AnAnswerIsRecordedOnceWhileTheItemWaitsForIt) {
  db_clubs[0].manager = seat(0)->id;
  NEWS_ITEM item = told(0, 66, 0, 1);
  // The item and the media's story are entered separately here, as club_story() is not used. Club
  // and kind 66 have to agree in both for the answer to reach the story.
  news->add_for_club(&item, &db_clubs[0]);
  media->add_story(nullptr, &db_clubs[0], NEWS_CLUB_STORY, 66, ANSWER_NONE);
  const int32_t key = held(0).key;
  ASSERT_EQ(record_media_response(seat(0), key, ANSWER_NO_COMMENT), 1);
  EXPECT_EQ(+held(0).get_param(10), ANSWER_NO_COMMENT);
  ASSERT_EQ(media->stories().size(), 1u);
  EXPECT_EQ(+media->stories()[0].answer, ANSWER_NO_COMMENT);
  // A second screen on the same item changes nothing.
  EXPECT_EQ(record_media_response(seat(0), key, ANSWER_POSITIVE), 0);
  EXPECT_EQ(+held(0).get_param(10), ANSWER_NO_COMMENT);
  EXPECT_EQ(+media->stories()[0].answer, ANSWER_NO_COMMENT);
  // Nor does a manager who does not hold it, or a key that names nothing.
  EXPECT_EQ(record_media_response(seat(1), key, ANSWER_POSITIVE), 0);
  EXPECT_EQ(record_media_response(seat(0), key + 100, ANSWER_POSITIVE), 0);
}

TEST_F(ClubStoryTexts, SpendingIsShownInTheDisplayCurrency) {
  NEWS_ITEM item = told(0, 91, 0, 1);
  // Offset 4 of the tail, since the item has no match.
  item.set_param(24, 2500000);
  char cash[50] = "";
  // The expected amount is formatted with the same functions and settings as the display currency,
  // so the test does not fix a currency sign or an exchange rate.
  ASSERT_TRUE(format_cash(cash, sizeof cash, CASH(2500000).display_value(6), 6));
  EXPECT_EQ(paragraph(item, 0), std::string("Club0 fans are expecting immediate success after the club has spent ") + cash +
                                    " on new players recently.");
}

}  // namespace
