// Background pictures: reading pics.cfg, the lookups of each kind with their fallbacks,
// the random picture, and the keys world's own pics.cfg.
#include <filesystem>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "database/database.h"
#include "database/db_files.h"
#include "database/index_globals.h"
#include "database/reputation.h"
#include "game_fixture.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/textutil.h"

namespace {

namespace fs = std::filesystem;

// Despite its name this is passed to open_screen as the event handler, and draw_none as the
// drawing function. The tests need a history entry to hold a picture, not a working screen.
int draw_nothing(int) { return 0; }
void draw_none() {}

// Tests write pictures and a pics.cfg into folder(), load them, and ask the screen manager what
// was chosen. The choice belongs to the current history entry and later choices leave it alone, so
// a test calls open_entry() before it expects a new one.
class Backgrounds : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The subfolders have to exist before picture() writes a file such as "stadium/zeta.rgn".
    fs::create_directories(folder() + "/stadium");
    fs::create_directories(folder() + "/old");
    set_background_pictures_shown(1);
    open_entry();
  }
  std::string folder() const { return dir.file("pictures"); }
  void picture(const std::string& relative) { write_text(folder() + "/" + relative, "picture"); }
  // Loading replaces the tables filled by an earlier call. The pictures must already be on disk,
  // because a listed name whose file isn't found gets no place in its entry.
  void load_cfg(const std::string& text) {
    write_text(folder() + "/" + PICTURES_FILE_NAME, text);
    setup_background_system();
  }
  // A fresh history entry, with no picture chosen.
  void open_entry() { ASSERT_EQ(screen_manager.open_screen(draw_none, draw_nothing), 1); }
  // The tests meet three kinds of value: a full path, ":" when a lookup ran and found no picture,
  // and "\\" when no picture is set and the display uses its default.
  std::string chosen() const { return screen_manager.get_background_name(); }
  static std::string full(const std::string& relative) { return make_path("KV3_PICTURES", relative.c_str()); }
  const BACKGROUND_SECTION& section(int s) const { return background_sections[s]; }
};

// ---- Reading pics.cfg ----

class PicsFile : public Backgrounds {
 protected:
  void SetUp() override {
    Backgrounds::SetUp();
    // The places matter: zeta.rgn is found in stadium/, omega.rgn in old/ and eta.rgn under its
    // name with an underscore. theta.rgn lies both in the folder itself and in old/, and the
    // expected entry shows that the folder itself comes first.
    for (const char* p : {"early.rgn", "alpha.rgn", "alpha2.rgn", "alpha_b.rgn", "beta.rgn", "delta.rgn",
                          "delta_in.rgn", "alpha_later.rgn", "eps_b.rgn", "stadium/zeta.rgn", "old/omega.rgn",
                          "_eta.rgn", "theta.rgn", "iota.rgn", "kappa.rgn", "smith.rgn", "old/theta.rgn"})
      picture(p);
    fs::create_directories(dir.file("outside"));
    // The file really exists, so the names that lead to it are dropped for their path and not for
    // want of a picture.
    write_text(dir.file("outside/secret.rgn"), "picture");
  }
  // Some lines test the headers: [CLUBS] and [Staff] are accepted in any case, while [club] names
  // no section, so Iota after it belongs nowhere. "NoColon" and "Empty:" give no entry.
  const std::string text =
      "# a header in capitals, an entry before any section, a missing picture,\n"
      "# a name straight before a brace and a key given twice\n"
      "Early: early.rgn\n"
      "[CLUBS]\n"
      "Alpha: alpha.rgn, al pha2.rgn , {alpha_b.rgn}\n"
      "Beta : beta.rgn\n"
      "Gamma: missing.rgn\n"
      "Delta: delta.rgn{delta_in.rgn}\n"
      "Alpha: alpha_later.rgn\n"
      "Epsilon: {eps_b.rgn}\n"
      "Zeta: zeta.rgn, omega.rgn\n"
      "Eta: eta.rgn\n"
      "Theta: ../outside/secret.rgn, \\pictures\\alpha.rgn, /etc/passwd, c:alpha.rgn, old\\..\\..\\outside\\secret.rgn, theta.rgn\n"
      "NoColon\n"
      "Empty:\n"
      "[club]\n"
      "Iota: iota.rgn\n"
      "[Staff]\n"
      "* Smith 1/2/1970: smith.rgn\n"
      "[nations\n"
      "Kappa: kappa.rgn\n";
};

TEST_F(PicsFile, EachLineGivesItsEntryOrNone) {
  load_cfg(text);
  struct Entry {
    std::string key;
    std::vector<std::string> plain, braced;
  };
  // Entries stand in file order, and a repeated key makes a second entry without merging into the
  // first. Gamma is absent because its one picture is missing. A picture found in a subfolder is
  // stored with a backslash, whatever the platform's own separator.
  const std::vector<Entry> clubs = {
      {"Alpha", {"alpha.rgn", "alpha2.rgn"}, {"alpha_b.rgn"}},  // blanks inside a name are dropped
      {"Beta ", {"beta.rgn"}, {}},                              // the blank stays in the key
      {"Delta", {"delta_in.rgn"}, {"delta.rgn"}},               // the name before "{" is the braced one
      {"Alpha", {"alpha_later.rgn"}, {}},
      {"Epsilon", {}, {"eps_b.rgn"}},
      {"Zeta", {"stadium\\zeta.rgn", "old\\omega.rgn"}, {}},
      {"Eta", {"_eta.rgn"}, {}},
      {"Theta", {"theta.rgn"}, {}},  // names leading out of the folder are dropped
  };
  // The count has to match before the loop, which indexes the table by the positions of the
  // expected list.
  ASSERT_EQ(section(BACKGROUND_CLUBS).entries.size(), clubs.size());
  for (std::size_t i = 0; i < clubs.size(); ++i) {
    const BACKGROUND_ENTRY& e = section(BACKGROUND_CLUBS).entries[i];
    EXPECT_EQ(e.key, clubs[i].key);
    EXPECT_EQ(e.plain, clubs[i].plain) << e.key;
    EXPECT_EQ(e.braced, clubs[i].braced) << e.key;
  }
  ASSERT_EQ(section(BACKGROUND_STAFF).entries.size(), 1u);
  EXPECT_EQ(section(BACKGROUND_STAFF).entries[0].key, "* Smith 1/2/1970");
  EXPECT_EQ(section(BACKGROUND_NATIONS).entries.size(), 1u) << "a header without its \"]\" still names a section";
  // The text has no header for these three, so reading it must leave them empty.
  for (int s : {BACKGROUND_STADIUMS, BACKGROUND_COMPS, BACKGROUND_AWARDS}) EXPECT_TRUE(section(s).entries.empty());

  free_background_tables();
  for (const BACKGROUND_SECTION& s : background_sections) EXPECT_TRUE(s.entries.empty());
}

TEST_F(PicsFile, DroppedLinesAreReportedOnlyWhenVerifying) {
  load_cfg(text);  // the fixture's fail sink would catch any box
  // The reports are made while the file is read, so the switch has to be in place before the
  // second load.
  ScopedCommandLine verify("-verifypics");
  BoxRecorder boxes;
  load_cfg(text);
  std::vector<std::string> what;
  for (const std::string& t : boxes.texts()) {
    EXPECT_EQ(t.rfind("v3.89 SDL background.cpp ", 0), 0u) << t;
    // Cutting after the first "(" leaves the function name and its message. The closing bracket of
    // the box stays, which is why the expected texts end in ")". What stands between the fixed
    // prefix and the bracket isn't compared.
    what.push_back(t.substr(t.find('(') + 1));
  }
  // The reports come in file order: Early first, Iota last. The missing picture is named
  // "_missing.rgn" because the name with an underscore is the last one tried. "NoColon" and
  // "Empty:" are dropped without a report.
  const std::vector<std::string> expected = {
      "setup_background_system() : Subsection found before section)",
      "setup_background_system() : Picture file not found \"_missing.rgn\")",
      "setup_background_system() : Picture name refused \"../outside/secret.rgn\")",
      "setup_background_system() : Picture name refused \"\\pictures\\alpha.rgn\")",
      "setup_background_system() : Picture name refused \"/etc/passwd\")",
      "setup_background_system() : Picture name refused \"c:alpha.rgn\")",
      "setup_background_system() : Picture name refused \"old\\..\\..\\outside\\secret.rgn\")",
      "setup_background_system() : Invalid section found)",
      "setup_background_system() : Subsection found before section)",
  };
  EXPECT_EQ(what, expected);
}

TEST_F(PicsFile, KeysAndNamesLongerThanAPathAreDropped) {
  ScopedCommandLine verify("-verifypics");
  BoxRecorder boxes;
  const std::string long_name(300, 'n');
  // The key of 300 letters costs its whole line. The name of 300 letters costs just itself, so
  // "Long" keeps alpha.rgn. That makes one entry and two reports.
  load_cfg("[clubs]\n" + std::string(300, 'k') + ": alpha.rgn\nLong: " + long_name + ", alpha.rgn\n");
  ASSERT_EQ(section(BACKGROUND_CLUBS).entries.size(), 1u);
  EXPECT_EQ(section(BACKGROUND_CLUBS).entries[0].key, "Long");
  EXPECT_EQ(section(BACKGROUND_CLUBS).entries[0].plain, std::vector<std::string>{"alpha.rgn"});
  ASSERT_EQ(boxes.count(), 2u);
  EXPECT_NE(boxes.texts()[0].find("Key too long"), std::string::npos);
  EXPECT_NE(boxes.texts()[1].find("Picture name too long"), std::string::npos);
}

TEST_F(PicsFile, NoFileLeavesEveryTableEmpty) {
  // The tables are filled first, so that finding them empty later shows they were cleared and not
  // merely never filled.
  load_cfg(text);
  fs::remove(folder() + "/" + PICTURES_FILE_NAME);
  setup_background_system();
  for (const BACKGROUND_SECTION& s : background_sections) EXPECT_TRUE(s.entries.empty());
  // The result is 1 although there is nothing to show: the lookup ran to its end and recorded ":"
  // as its outcome.
  EXPECT_EQ(set_club_background(nullptr, 0, 0), 1);
  EXPECT_EQ(chosen(), ":");
}

TEST_F(PicsFile, RandomPicturesComeFromPlainEntriesOutsideTheStadiums) {
  // None of these qualifies: the stadium picture is plain but in the section left out, and the
  // other two are braced.
  load_cfg("[stadiums]\nS: alpha.rgn\n[clubs]\nOnly braced: {alpha_b.rgn}\n[awards]\nA: {eps_b.rgn}\n");
  // One seed could miss a wrong candidate by luck, so forty are tried.
  for (int seed = 1; seed <= 40; ++seed) {
    seed_background_choices(static_cast<uint32_t>(seed));
    // Without a fresh entry the outcome of the first seed would stay and the later seeds would
    // test nothing.
    open_entry();
    set_random_background();
    EXPECT_EQ(chosen(), ":") << seed;
  }
  // The staff picture is now the single candidate, so whichever seed is used has to lead to it.
  load_cfg("[stadiums]\nS: alpha.rgn\n[clubs]\nOnly braced: {alpha_b.rgn}\n[staff]\nP: smith.rgn\n");
  for (int seed = 1; seed <= 40; ++seed) {
    seed_background_choices(static_cast<uint32_t>(seed));
    open_entry();
    set_random_background();
    EXPECT_EQ(chosen(), full("smith.rgn")) << seed;
  }
  // A listed picture that has gone since the start is passed over.
  fs::remove(folder() + "/smith.rgn");
  open_entry();
  set_random_background();
  EXPECT_EQ(chosen(), ":");
}

TEST_F(PicsFile, AKeyGivenTwiceIsTheLaterLineByNameAndEitherAtRandom) {
  load_cfg(text);
  std::set<std::string> seen;
  // The loop ends early once eight different pictures have been seen; the limit on seeds ends it
  // otherwise.
  for (int seed = 1; seed <= 200 && seen.size() < 8; ++seed) {
    seed_background_choices(static_cast<uint32_t>(seed));
    // With no club to look up, the call picks from the clubs section at random. It returns the
    // name as stored in the table, not the full path that chosen() gives.
    if (const char* p = find_club_picture(nullptr, 0)) seen.insert(p);
  }
  EXPECT_TRUE(seen.count("alpha.rgn") || seen.count("alpha2.rgn"));
  EXPECT_TRUE(seen.count("alpha_later.rgn"));
  EXPECT_FALSE(seen.count("alpha_b.rgn")) << "variant 0 takes only plain pictures";
}

// What only the screen shows leaves the game's draws alone: a game plays the same whether
// its screens are drawn and its pictures installed or not. The screens' own seed chooses
// the same pictures again.
TEST_F(PicsFile, ChoosingAPictureTakesNoneOfTheGamesDraws) {
  load_cfg(text);
  // Eight numbers are taken from the game's generator. If choosing a picture had used even one of
  // its draws, the sequence would be shifted and the comparison would fail.
  auto game_draws = [] {
    std::vector<int32_t> out;
    for (int i = 0; i < 8; ++i) out.push_back(get_random(1000));
    return out;
  };
  seed_random(9);
  const std::vector<int32_t> untouched = game_draws();
  std::vector<std::string> chosen_first;
  for (int pass = 0; pass < 2; ++pass) {
    // Both generators are reset in each pass, the game's to 9 and the screens' to 5, so the two
    // passes have to agree in their draws and in their pictures.
    seed_random(9);
    seed_background_choices(5);
    std::vector<std::string> chosen_now;
    for (int i = 0; i < 6; ++i) {
      open_entry();
      set_random_background();
      chosen_now.push_back(chosen());
      if (const char* p = find_club_picture(nullptr, 0)) chosen_now.push_back(p);
    }
    EXPECT_EQ(game_draws(), untouched);
    // The first pass has nothing to compare with, so it supplies the list that the second must
    // repeat.
    if (pass == 0) chosen_first = chosen_now;
    else EXPECT_EQ(chosen_now, chosen_first);
  }
}

TEST_F(PicsFile, AChosenPictureStaysAndNullChoosesAgain) {
  load_cfg(text);
  screen_manager.set_background_name(full("beta.rgn").c_str());
  // The entry already holds a picture, so the call leaves it alone and reports 0; the random
  // choice after it changes nothing either.
  EXPECT_EQ(set_club_background(nullptr, 0, 0), 0);
  set_random_background();
  EXPECT_EQ(chosen(), full("beta.rgn"));
  // Null takes the held picture away, which lets the next lookup choose again.
  set_background_picture(nullptr);
  EXPECT_EQ(chosen(), "\\");
  EXPECT_EQ(set_club_background(nullptr, 0, 1), 0) << "strict without a record";
  EXPECT_EQ(chosen(), "\\");
  screen_manager.set_background_name("");
  EXPECT_EQ(set_club_background(nullptr, 0, 0), 1) << "an empty path counts as none chosen";
  EXPECT_NE(chosen(), "");
}

TEST_F(PicsFile, WithPicturesOffTheDisplayDrawsItsDefault) {
  load_cfg(text);
  // The display has to be open before the redraws below.
  ASSERT_EQ(open_graphics(SCREEN_WIDTH, SCREEN_HEIGHT, 0, "Kickvale 00/01"), 1);
  screen_manager.set_background_name(full("beta.rgn").c_str());
  set_background_pictures_shown(0);
  EXPECT_EQ(background_pictures_shown(), 0);
  // The name used for drawing is worked out at the redraw. The entry keeps its own picture while
  // pictures are off, so turning them on again and redrawing brings it back without a new choice.
  screen_manager.local_display.redraw();
  EXPECT_STREQ(screen_manager.local_display.background_name, "\\");
  set_background_pictures_shown(1);
  screen_manager.local_display.redraw();
  EXPECT_EQ(std::string(screen_manager.local_display.background_name), full("beta.rgn"));
}

// ---- Lookups over the keys world ----

class WorldBackgrounds : public Backgrounds {
 public:
  using Backgrounds::open_entry;
  // The world is loaded once for the whole suite, so a test that changes it has to undo that or
  // work on a copy. Boxes are logged during the load and count as failures afterwards.
  static void SetUpTestSuite() {
    set_message_box_sink(MessageBoxSink::log);
    ASSERT_EQ(load_database((std::string(KV_DATA_BUILD) + "/worlds/keys").c_str(), 0), 1) << database_load_error();
    set_message_box_sink(MessageBoxSink::fail);
  }
  static void TearDownTestSuite() {
    free_world_database();
    free_english_names();
  }
  // Writes pics.cfg with one picture per line, "<section>|<key>" -> picture.
  void write_cfg(const std::vector<std::tuple<int, std::string, std::string>>& lines) {
    std::string text;
    for (int s = 0; s < BACKGROUND_SECTION_COUNT; ++s) {
      // A header is written for each section, even one without lines. Lines are grouped by
      // section, keeping their given order within it.
      text += std::string("[") + background_sections[s].name + "]\n";
      for (const auto& [section, key, file] : lines)
        if (section == s) {
          // The picture is made before load_cfg() reads the text, or its name would be dropped as
          // not found.
          picture(file);
          text += key + ": " + file + "\n";
        }
    }
    load_cfg(text);
  }
};

// One link of a fallback chain: the section that is searched and the English name it is searched
// by.
struct Step {
  int section;
  const char* key;  // null: the link is missing, so the step is passed over
};

// The chain of one kind: the record's own picture, then each fallback. Each round drops
// the steps before it; the first step left gives the picture, none the ":" of no picture.
void check_chain(WorldBackgrounds* t, const char* kind, const std::vector<Step>& chain,
                 int (*set)(const void*, int, int), const void* record) {
  // The bound is inclusive, so the last round writes no lines at all and expects ":". For the
  // nation's chain of three that means four rounds; round 1 leaves out the nation's own line and
  // expects step1.rgn, if the team's name is there.
  for (std::size_t first = 0; first <= chain.size(); ++first) {
    SCOPED_TRACE(std::string(kind) + " from step " + std::to_string(first));
    std::vector<std::tuple<int, std::string, std::string>> lines;
    std::string expected = ":";
    for (std::size_t i = first; i < chain.size(); ++i) {
      if (!chain[i].key) continue;
      const std::string file = "step" + std::to_string(i) + ".rgn";
      lines.emplace_back(chain[i].section, chain[i].key, file);
      // The first usable link sets the expected picture and later ones leave it, since a lookup
      // stops at its first match.
      if (expected == ":") expected = make_path("KV3_PICTURES", file.c_str());
    }
    t->write_cfg(lines);
    t->open_entry();
    EXPECT_EQ(set(record, 0, 0), 1);
    EXPECT_EQ(std::string(screen_manager.get_background_name()), expected);
    // Strict asks for the record's own picture only.
    t->open_entry();
    // This relies on the first step having a key, because round 0 expects the record's own picture
    // to be there.
    EXPECT_EQ(set(record, 0, 1), first == 0 ? 1 : 0);
    EXPECT_EQ(std::string(screen_manager.get_background_name()), first == 0 ? expected : "\\");
  }
}

TEST_F(WorldBackgrounds, EveryKindFallsBackAlongItsChain) {
  const CLUB* arsenal = club_at(idx::ARSENAL);
  const NATION* england = nation_at(idx::ENGLAND);
  ASSERT_NE(arsenal, nullptr);
  COMP_RECORD* premier = comp_at(idx::ENGLISH_PREMIER_DIVISION);
  // Last season's champions, for the competition's chain.
  add_comp_history_records(1);
  // The added record is the last one of the table, and the reference is taken after the table has
  // grown.
  COMP_HISTORY& h = db_comp_history[db_comp_history_count - 1];
  h.comp = premier->id;
  h.season = 1999;
  // The first club of the record is the champion, whose picture is the competition's first
  // fallback.
  h.clubs[0] = idx::CRYSTAL_PALACE;
  const STADIUM* ground = stadium_of(arsenal);
  const STAFF* manager = manager_of(arsenal);
  ASSERT_NE(manager, nullptr);
  // The award has to belong to England, because the last step of its chain is that nation's
  // picture.
  const STAFF_COMP* award = nullptr;
  for (int32_t i = 0; i < db_staff_comp_count && !award; ++i)
    if (db_staff_comps[i].nation == idx::ENGLAND) award = &db_staff_comps[i];
  ASSERT_NE(award, nullptr);
  char staff_key[BACKGROUND_NAME_SIZE];
  ASSERT_TRUE(staff_background_key(manager, staff_key, sizeof staff_key));

  auto name = [](const char* s) { return s; };
  // The setters take different record types, so each call wraps its own in a lambda that casts the
  // pointer back. The record passed last must be of the type the lambda names.
  check_chain(this, "nation",
              {{BACKGROUND_NATIONS, name(nation_english_name(england))},
               {BACKGROUND_CLUBS, club_english_long_name(nation_national_team(england))},
               {BACKGROUND_STADIUMS, stadium_at(england->national_stadium) ? stadium_english_name(stadium_at(england->national_stadium)) : nullptr}},
              [](const void* r, int v, int s) { return set_nation_background(static_cast<const NATION*>(r), v, s); },
              england);
  // The club has the longest chain: its own picture, two grounds, its division and its nation. A
  // ground it doesn't have gives a null key and so no line in the file.
  check_chain(this, "club",
              {{BACKGROUND_CLUBS, club_english_long_name(arsenal)},
               {BACKGROUND_STADIUMS, ground ? stadium_english_name(ground) : nullptr},
               {BACKGROUND_STADIUMS, stadium_at(arsenal->second_stadium) ? stadium_english_name(stadium_at(arsenal->second_stadium)) : nullptr},
               {BACKGROUND_COMPS, comp_english_name(premier)},
               {BACKGROUND_NATIONS, nation_english_name(england)}},
              [](const void* r, int v, int s) { return set_club_background(static_cast<const CLUB*>(r), v, s); },
              arsenal);
  check_chain(this, "stadium",
              {{BACKGROUND_STADIUMS, stadium_english_name(ground)},
               {BACKGROUND_NATIONS, nation_english_name(nation_of(city_of(ground)))}},
              [](const void* r, int v, int s) { return set_stadium_background(static_cast<const STADIUM*>(r), v, s); },
              ground);
  check_chain(this, "competition",
              {{BACKGROUND_COMPS, comp_english_name(premier)},
               {BACKGROUND_CLUBS, club_english_long_name(club_at(idx::CRYSTAL_PALACE))},
               {BACKGROUND_NATIONS, nation_english_name(england)}},
              [](const void* r, int v, int s) { return set_comp_background(static_cast<const COMP_RECORD*>(r), v, s); },
              premier);
  check_chain(this, "award",
              {{BACKGROUND_AWARDS, award_english_name(award)}, {BACKGROUND_NATIONS, nation_english_name(england)}},
              [](const void* r, int v, int s) { return set_award_background(static_cast<const STAFF_COMP*>(r), v, s); },
              award);
  check_chain(this, "staff",
              {{BACKGROUND_STAFF, staff_key},
               {BACKGROUND_CLUBS, club_english_long_name(arsenal)},
               {BACKGROUND_NATIONS, nation_english_name(nationality_of(manager))}},
              [](const void* r, int v, int s) { return set_staff_background(static_cast<const STAFF*>(r), v, s); },
              manager);
  // The database is shared by the suite, so the added season is taken off again.
  db_comp_history_count -= 1;
}

TEST_F(WorldBackgrounds, ARecordWithoutAPictureAnywhereTakesARandomOneOfItsSection) {
  // The key matches neither Arsenal nor any of its fallbacks, so the picture can be reached by a
  // random pick alone.
  write_cfg({{BACKGROUND_CLUBS, "Nowhere Rovers", "rovers.rgn"}});
  open_entry();
  EXPECT_EQ(set_club_background(club_at(idx::ARSENAL), 0, 0), 1);
  EXPECT_EQ(std::string(screen_manager.get_background_name()), full("rovers.rgn"));
  // Only a stadium picture: the club's random pick finds none, and the random walk
  // passes over the stadiums.
  write_cfg({{BACKGROUND_STADIUMS, "Nowhere Park", "park.rgn"}});
  open_entry();
  EXPECT_EQ(set_club_background(club_at(idx::ARSENAL), 0, 0), 1);
  EXPECT_EQ(std::string(screen_manager.get_background_name()), ":");
}

TEST_F(WorldBackgrounds, APersonWithoutAFirstNameIsKeyedByAStar) {
  // The person is a copy, so clearing the first name leaves the shared database as it was.
  STAFF person = *manager_of(club_at(idx::ARSENAL));
  person.first_name = NO_LINK;
  char key[BACKGROUND_NAME_SIZE];
  ASSERT_TRUE(staff_background_key(&person, key, sizeof key));
  const std::string second = second_name_of(&person)->text;
  const std::string date = std::to_string(person.birth_date.get_day_of_month()) + "/" +
                           std::to_string(person.birth_date.get_month() + 1) + "/" +
                           std::to_string(person.birth_date.get_year());
  EXPECT_EQ(std::string(key), "* " + second + " " + date);
  write_cfg({{BACKGROUND_STAFF, key, "nameless.rgn"}});
  open_entry();
  // Strict allows no fallback, so the 1 shows that the key built for the person matches the key in
  // the file.
  EXPECT_EQ(set_staff_background(&person, 0, 1), 1);
  EXPECT_EQ(std::string(screen_manager.get_background_name()), full("nameless.rgn"));
  // Even with an empty name the star, the blanks and the shortest date, such as 1/2/1970, take 11
  // characters, and the buffer has room for 7 and the closing zero.
  char small[8];
  EXPECT_FALSE(staff_background_key(&person, small, sizeof small)) << "a key that does not fit is none";
  EXPECT_FALSE(staff_background_key(nullptr, key, sizeof key));
}

TEST_F(WorldBackgrounds, VerifyingReportsEveryKeyThatNamesNoRecord) {
  write_cfg({{BACKGROUND_CLUBS, club_english_long_name(club_at(idx::ARSENAL)), "a.rgn"},
             {BACKGROUND_CLUBS, "Nowhere Rovers", "b.rgn"},
             {BACKGROUND_NATIONS, "ENGLAND", "c.rgn"},
             {BACKGROUND_AWARDS, "No Such Award", "d.rgn"}});
  // The recorder starts after the file is loaded, so the boxes counted are those of the
  // verification.
  BoxRecorder boxes;
  verify_background_config();
  // Four keys give two boxes: Arsenal is found, and so is "ENGLAND", because names are compared
  // without regard to case. Clubs are reported before awards, in the order of the sections.
  ASSERT_EQ(boxes.count(), 2u);
  EXPECT_NE(boxes.texts()[0].find("verify_background_config() : clubs \"Nowhere Rovers\" not found"), std::string::npos);
  EXPECT_NE(boxes.texts()[1].find("verify_background_config() : awards \"No Such Award\" not found"), std::string::npos);
}

// The keys world's own pics.cfg, as the build writes it.
TEST_F(WorldBackgrounds, TheBuildsPicturesFileNamesTheKeysWorld) {
  // The variable has to change before the setup call, which reads the folder it names. full() goes
  // by the same variable, so the expected paths below lie in the built folder.
  ScopedEnv built("KV3_PICTURES", std::string(KV_DATA_BUILD) + "/pictures");
  setup_background_system();
  const CLUB* arsenal = club_at(idx::ARSENAL);
  // Variant 0 gives the plain picture and variant 1 the braced one.
  EXPECT_STREQ(find_club_picture(arsenal, 0), "arsenal.rgn");
  EXPECT_STREQ(find_club_picture(arsenal, 1), "arsenal_night.rgn");
  // The blank is kept as part of the key, so "Crystal Palace " doesn't match the club's name.
  EXPECT_EQ(find_club_picture(club_at(idx::CRYSTAL_PALACE), 0), nullptr) << "its key has a blank before the colon";
  EXPECT_STREQ(find_stadium_picture(stadium_of(arsenal), 0), "stadium\\arsenal_ground.rgn");
  EXPECT_STREQ(find_nation_picture(nation_at(idx::FRANCE), 0), "_france.rgn");
  EXPECT_STREQ(find_comp_picture(comp_at(idx::FIFA_WORLD_CUP), 0), "old\\world_cup.rgn");
  EXPECT_STREQ(find_staff_picture(manager_of(arsenal), 0), "manager.rgn");
  const std::string england_pictures[] = {full("england.rgn"), full("england_2.rgn")};
  for (const STAFF_COMP* award = db_staff_comps; award < db_staff_comps + db_staff_comp_count; ++award) {
    // Awards without a braced picture are passed over; the first one that has one is checked, and
    // the loop ends there.
    if (!find_award_picture(award, 1)) continue;
    EXPECT_EQ(find_award_picture(award, 0), nullptr) << "braced pictures only";
    open_entry();
    EXPECT_EQ(set_award_background(award, 0, 0), 1);
    const std::string got = screen_manager.get_background_name();
    // The award has no plain picture, so variant 0 falls back to the nation. England lists two
    // pictures and either may be drawn, so both are accepted.
    EXPECT_TRUE(got == england_pictures[0] || got == england_pictures[1]) << got;
    break;
  }
  ScopedCommandLine verify("-verifypics");
  // This runs before the recorder is set up, so a picture reported as not found would go to the
  // fail sink and fail the test.
  setup_background_system();  // every picture it names is there
  BoxRecorder boxes;
  verify_background_config();
  // The one box is for the key with the blank; the other keys of the file have to name records of
  // the world.
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_NE(boxes.texts()[0].find("clubs \"Crystal Palace \" not found"), std::string::npos) << boxes.texts()[0];
}

}  // namespace
