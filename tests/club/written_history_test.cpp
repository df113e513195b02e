// Written histories: the article format, the subjects' names, where articles are offered
// and the check of the folder against the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "club/club_history.h"
#include "club/written_history.h"
#include "comp/comp_world.h"
#include "database/db_files.h"
#include "platform/screen_manager.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {
// Feeds written articles to the parser as text and then to the folder functions as files. The
// format tests look at titles, categories, sections, paragraphs and pictures. The folder tests
// point KV3_HISTORY at a temporary folder, where an article's file name is its subject's name, and
// check when an article is offered. The last tests run the check that matches every article
// against the loaded world and reports those without a subject.
WRITTEN_HISTORY parsed_article(const std::string& text, int* titled = nullptr) {
  WRITTEN_HISTORY a;
  const int t = parse_written_history(text.data(), text.size(), &a);
  if (titled) *titled = t;
  return a;
}

TEST(WrittenHistoryFormat, TagsAndParagraphs) {
  struct Case {
    const char* what;
    std::string text;
    int titled;
    std::string title;
    int category;
    std::vector<std::string> paragraphs;  // of the first section
  };
  // The title tag needs a blank after its colon, so {title:Old} leaves the article untitled. Lines
  // join with a single blank and lose their indent and carriage return. An unknown tag with a
  // colon is dropped, while braces without one stay as text. An unknown category gives -1 but
  // keeps the title.
  const std::vector<Case> cases = {
      {"any case", "{TiTle: Old Days}{CATEGORY: league}{section: One}\nA b.\n", 1, "Old Days", HISTORY_LEAGUE, {"A b."}},
      {"no blank after the tag word", "{title:Old}{cat: CLUB}{section: S}x", 0, "", HISTORY_CLUB, {"x"}},
      {"three lines", "{title: T}{section: S}\nOne\n  two\r\nthree\n", 1, "T", -1, {"One two three"}},
      {"a blank line splits", "{title: T}{section: S}\nOne\n \t\nTwo {not a tag}\n", 1, "T", -1, {"One", "Two {not a tag}"}},
      {"text before a section", "before {title: T} more\n\n{section: S}after", 1, "T", -1, {"after"}},
      {"unknown tag", "{title: T}{section: S}{colour: red}\nText", 1, "T", -1, {"Text"}},
      {"unknown category", "{title: T}{cat: TEAM}", 1, "T", -1, {}},
  };
  for (const Case& c : cases) {
    int titled = -1;
    const WRITTEN_HISTORY a = parsed_article(c.text, &titled);
    EXPECT_EQ(titled, c.titled) << c.what;
    EXPECT_EQ(a.title, c.title) << c.what;
    EXPECT_EQ(a.category, c.category) << c.what;
    std::vector<std::string> paragraphs;
    // An article may have no section at all, as in the unknown category case, so the first one is
    // only read if it exists.
    if (!a.sections.empty())
      for (const HISTORY_PARAGRAPH& p : a.sections[0].paragraphs) paragraphs.push_back(p.text);
    EXPECT_EQ(paragraphs, c.paragraphs) << c.what;
  }
}

TEST(WrittenHistoryFormat, PicturesFollowTheirSectionAndFieldsAreBounded) {
  const std::string long_title(400, 't');
  const WRITTEN_HISTORY a = parsed_article("{title: " + long_title + "}{section: First}{pic: g round.rgn}\nA\n\nB\n\n" +
                                           "{section: Second}\nC\n\n{pic: ../x.rgn}\nD\n\n{pic: a/b.rgn}\nE\n\n{section: " +
                                           std::string(200, 's') + "}\nF");
  // An overlong title is cut to the limit, not refused, and the same goes for the section title
  // below.
  EXPECT_EQ(a.title.size(), HISTORY_TITLE_MAX);
  ASSERT_EQ(a.sections.size(), 3u);
  // A section title keeps the blank after the colon, unlike the article's title.
  EXPECT_EQ(a.sections[0].title, " First");
  // Blanks inside a picture's name are removed, so "g round.rgn" becomes "ground.rgn". The two
  // names with a folder in them never reach the list.
  ASSERT_EQ(a.pictures, (std::vector<std::string>{"ground.rgn"}));
  ASSERT_EQ(a.sections[0].paragraphs.size(), 2u);
  // The picture stays in force for the second paragraph too, not just for the one right after its
  // tag.
  EXPECT_EQ(a.sections[0].paragraphs[1].picture, 0);
  // A section starts without a picture; a picture naming another folder is dropped.
  for (const HISTORY_PARAGRAPH& p : a.sections[1].paragraphs) EXPECT_EQ(p.picture, -1) << p.text;
  EXPECT_EQ(a.sections[2].title.size(), HISTORY_SECTION_TITLE_MAX);
}

class WrittenHistoryFolder : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    // The variable points to the folder only while this object lives. It is declared after the
    // folder and so is destroyed first.
    env = std::make_unique<ScopedEnv>("KV3_HISTORY", folder.path());
  }
  void write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when the next call reads it.
    std::ofstream(folder.file(name + ".his")) << text;
  }
  TempDir folder;
  std::unique_ptr<ScopedEnv> env;
};

TEST_F(WrittenHistoryFolder, ArticlesAreOfferedInEnglishOutsideNetworkGames) {
  write("Club 1 FC", "{title: Club One}{cat: CLUB}{section: S}\nText");
  EXPECT_EQ(has_written_history("Club 1 FC"), 1);
  EXPECT_EQ(has_written_history("Club 2 FC"), 0);
  // The file would not be found under a name that leads out of the folder, even though the article
  // itself exists.
  EXPECT_EQ(has_written_history("../Club 1 FC"), 0);
  EXPECT_EQ(history_category("Club 1 FC"), HISTORY_CLUB);
  EXPECT_STREQ(history_title("Club 1 FC"), "Club One");
  current_language = LANGUAGE_FRENCH;
  EXPECT_EQ(has_written_history("Club 1 FC"), 0);
  // The language and the network are globals, so both are put back: the load below and later tests
  // rely on them.
  current_language = LANGUAGE_ENGLISH;
  // Only whether a network runs is asked; it is never used.
  alignas(16) unsigned char running[16] = {};
  screen_manager.network = reinterpret_cast<NETWORK*>(running);
  EXPECT_EQ(has_written_history("Club 1 FC"), 0);
  screen_manager.network = nullptr;
  WRITTEN_HISTORY a;
  ASSERT_EQ(load_written_history("Club 1 FC", 0, &a), 1);
  // The article names no picture, so the default one is shown.
  EXPECT_STREQ(a.shown_picture(), HISTORY_DEFAULT_PICTURE);
  BoxRecorder boxes;
  // Asking whether an article exists is silent, but loading a missing one raises a box.
  EXPECT_EQ(load_written_history("Nobody", 0, &a), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(WrittenHistoryFolder, APersonsArticleCarriesHisBirthDate) {
  // Months count from 0 here, so month 2 is March and the name ends in 5.3.1970.
  db_staff[3].birth_date = DATE(5, 2, 1970, -1);
  EXPECT_EQ(history_person_name(&db_staff[3]), "Ann3 Bell3 5.3.1970");
}

TEST_F(WrittenHistoryFolder, TheCheckReportsEachArticleWithoutASubject) {
  db_staff[3].birth_date = DATE(5, 2, 1970, -1);
  write("Club 1 FC", "{title: A}{cat: CLUB}");
  write("England FC", "{title: A}{cat: NATION}");
  write("English FA Cup", "{title: A}{cat: COMP}");
  write("Ann3 Bell3 5.3.1970", "{title: A}{cat: PLAYER}");
  BoxRecorder quiet;
  // Club and nation articles carry the ending FC, and a person's carries the birth date. All four
  // names fit the world, so the check counts nothing and raises no box.
  EXPECT_EQ(verify_history_files(), 0);
  EXPECT_EQ(quiet.count(), 0u);
  write("No Category", "{title: A}");
  write("Nowhere United", "{title: A}{cat: CLUB}");
  // The name is right but the day is one off, which is enough to leave the article without a
  // subject.
  write("Ann3 Bell3 6.3.1970", "{title: A}{cat: PLAYER}");
  write("Lost Cup", "{title: A}{cat: LEAGUE}");
  BoxRecorder boxes;
  // The four good articles are still in the folder, so the count of 4 also shows that they are not
  // reported along with the bad ones.
  EXPECT_EQ(verify_history_files(), 4);
  std::vector<std::string> texts = boxes.texts();
  // The order in which a folder lists its files isn't fixed, so the messages are sorted before
  // they are compared.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "verify_history_files() : file Ann3 Bell3 6.3.1970.his has no matching staff",
                       "verify_history_files() : file Lost Cup.his has no matching competition",
                       "verify_history_files() : file No Category.his has an invalid category",
                       "verify_history_files() : file Nowhere United.his has no matching nation or club",
                   }));
}
}  // namespace

// The generated articles of the game's own world name subjects it holds; the damaged
// ones are each reported, and the one whose pictures name other folders keeps none.
TEST(GeneratedWrittenHistories, TheCheckIsQuietOnTheGameWorldAndReportsEachDamagedOne) {
  ASSERT_EQ(load_database((std::string(KV_DATA_BUILD) + "/worlds/full").c_str(), 0), 1);
  {
    // The inner scope ends this setting before the second folder is named below.
    ScopedEnv history("KV3_HISTORY", std::string(KV_DATA_BUILD) + "/history");
    BoxRecorder quiet;
    EXPECT_EQ(verify_history_files(), 0);
    EXPECT_EQ(quiet.texts(), std::vector<std::string>{});
    std::vector<int> categories;
    for (const std::string& name : history_article_names()) categories.push_back(history_category(name.c_str()));
    std::sort(categories.begin(), categories.end());
    // The list must hold exactly one article of each of the five categories, and it is written in
    // the ascending order that sorting gives.
    EXPECT_EQ(categories, (std::vector<int>{HISTORY_CLUB, HISTORY_NATION, HISTORY_COMP, HISTORY_LEAGUE, HISTORY_PLAYER}));
  }
  ScopedEnv damaged("KV3_HISTORY", std::string(KV_DATA_BUILD) + "/fixtures/history_damaged");
  BoxRecorder boxes;
  EXPECT_EQ(verify_history_files(), 3);
  std::vector<std::string> texts = boxes.texts();
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "verify_history_files() : file No Category.his has an invalid category",
                       "verify_history_files() : file Nowhere Athletic.his has no matching nation or club",
                       "verify_history_files() : file The Lost Trophy.his has no matching competition",
                   }));
  WRITTEN_HISTORY elsewhere;
  // Dropped pictures don't make an article invalid: it isn't among the three reported, it loads,
  // and it shows the default picture.
  ASSERT_EQ(load_written_history("English League Cup", 0, &elsewhere), 1);
  EXPECT_TRUE(elsewhere.pictures.empty());
  EXPECT_STREQ(elsewhere.shown_picture(), HISTORY_DEFAULT_PICTURE);
  // The test has no fixture to tear the world down, so it frees the database it loaded itself.
  free_world_database();
}
