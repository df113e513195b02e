// The start-up: the command line, init_game and shutdown_game, the splash, and the game
// itself run as a process: one copy at a time, the install folder, the restart.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "club/hall_of_fame.h"
#include "game/save_game.h"
#include "game/startup.h"
#include "game_fixture.h"
#include "support/game_process.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/process.h"
#include "platform/settings.h"

namespace {

namespace fs = std::filesystem;

// ---- The command line ----

TEST(CommandLine, IsJoinedQuotedLoweredAndCut) {
  const std::string long_argument(95, 'x');
  struct Case {
    std::vector<const char*> argv;
    std::string line;
    const char* option;  // found in it, or (with a leading "!") not
  } cases[] = {
      {{"kv0001"}, "", "!-nosound"},
      {{"kv0001", "-NoSound"}, "-nosound", "-nosound"},
      {{"kv0001", "-seed", "7", "-WINDOWED"}, "-seed 7 -windowed", "-windowed"},
      {{"kv0001", "-load", "My Saves/Game One.sav"}, "-load \"my saves/game one.sav\"", "-load \"my saves"},
      {{"kv0001", long_argument.c_str(), "-nosound"}, long_argument + " -no", "!-nosound"},
      {{"kv0001", "-windowed", long_argument.c_str()}, "-windowed " + long_argument.substr(0, 89), "-windowed"},
  };
  for (const Case& c : cases) {
    ScopedCommandLine keep("");
    set_command_line(static_cast<int>(c.argv.size()), c.argv.data());
    EXPECT_EQ(std::string(command_line), c.line);
    EXPECT_LE(std::strlen(command_line), 99u);
    const bool wanted = c.option[0] != '!';
    EXPECT_EQ(command_line_has(wanted ? c.option : c.option + 1), wanted) << c.line;
    ASSERT_EQ(program_arguments().size(), c.argv.size());
    EXPECT_EQ(program_arguments().back(), c.argv.back()) << "kept as it came";
  }
}

// ---- init_game and shutdown_game ----

class Startup : public GameTest {};

bool g_objects_seen_by_step = false;
void game_step() { g_objects_seen_by_step = game_config && hall_of_fame; }

TEST_F(Startup, ShutdownWithNothingToFreeDoesNothing) {
  shutdown_game();
  shutdown_game();
  EXPECT_EQ(game_config, nullptr);
  EXPECT_EQ(hall_of_fame, nullptr);
  EXPECT_EQ(game_initialised, 0);
}

TEST_F(Startup, InitGameMakesTheConfigurationAndHallOfFameAndShutdownFreesThemOnce) {
  ASSERT_EQ(init_game("-Windowed -NOSOUND"), 1);
  EXPECT_STREQ(command_line, "-windowed -nosound");
  ASSERT_NE(game_config, nullptr);
  ASSERT_NE(hall_of_fame, nullptr);
  EXPECT_EQ(hall_of_fame->entries[HALL_OF_FAME_ENTRIES - 1].score, 0u);
  EXPECT_EQ(game_initialised, 1);
  EXPECT_TRUE(headless::window_open());
  EXPECT_FALSE(headless::window_full_screen());
  EXPECT_EQ(game_sound, nullptr);
  // A game registers its own step later; it runs first, while the rest still stands.
  g_objects_seen_by_step = false;
  add_shutdown_step(game_step);
  shutdown_game();
  EXPECT_TRUE(g_objects_seen_by_step);
  EXPECT_EQ(game_config, nullptr);
  EXPECT_EQ(hall_of_fame, nullptr);
  EXPECT_EQ(game_initialised, 0);
  EXPECT_FALSE(headless::window_open());
  EXPECT_EQ(current_language, LANGUAGE_NONE);
  shutdown_game();
  EXPECT_EQ(game_initialised, 0);
}

// ---- The splash ----

struct Hold {
  int picture;
  uint32_t clock;
  bool shows_picture;
};
std::vector<Hold> g_holds;
int g_click_in_hold = 0;
PICTURE* g_expected[4] = {};

const char* const kSplashNames[] = {nullptr, "logo.rgn", "splash2.rgn", "splash3.rgn"};

void note_hold(int picture) {
  // Pictures load only while the graphics are open.
  if (!g_expected[picture]) g_expected[picture] = load_picture(make_path("QM_DATA", kSplashNames[picture]));
  bool same = false;
  if (const PICTURE* p = g_expected[picture])
    same = std::memcmp(back_buffer, p->pixels, static_cast<std::size_t>(p->byte_count)) == 0;
  g_holds.push_back({picture, get_clock(), same});
  if (picture == g_click_in_hold) headless::push_event({WindowEventKind::left_down, 10, 10, 0});
}

uint32_t wav_ms(const char* name) {
  WAV_SOUND w;
  EXPECT_TRUE(read_wav_file(make_path("KV3_SOUNDS", name), &w));
  return static_cast<uint32_t>(w.frames() * 1000 / w.rate);
}

class Splash : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    g_holds.clear();
    g_click_in_hold = 0;
    set_splash_hold_hook(note_hold);
  }
  void TearDown() override {
    set_splash_hold_hook(nullptr);
    for (PICTURE*& p : g_expected) {
      free_picture(p);
      p = nullptr;
    }
    GameTest::TearDown();
  }
  std::vector<int> pictures() const {
    std::vector<int> out;
    for (const Hold& h : g_holds) out.push_back(h.picture);
    return out;
  }
};

TEST_F(Splash, ThreePicturesAfterTheFirstSoundTheFirstHeldWhileTheSecondPlays) {
  GAME_CONFIG config;
  ASSERT_NE(game_sound, nullptr);
  const uint32_t start = get_clock();
  show_splash();
  const uint32_t end = get_clock();
  ASSERT_EQ(pictures(), (std::vector<int>{1, 2, 3}));
  for (const Hold& h : g_holds) EXPECT_TRUE(h.shows_picture) << h.picture;
  ASSERT_EQ(game_sound->play_log().size(), 2u);
  EXPECT_EQ(game_sound->play_log()[0].path, std::string(make_path("KV3_SOUNDS", "intro1.wav")));
  EXPECT_EQ(game_sound->play_log()[1].path, std::string(make_path("KV3_SOUNDS", "intro2.wav")));
  EXPECT_EQ(game_sound->play_log()[1].pan_code, PAN_CENTRE);
  const uint32_t intro1 = wav_ms("intro1.wav"), intro2 = wav_ms("intro2.wav");
  EXPECT_GE(g_holds[0].clock - start, intro1);
  EXPECT_LT(g_holds[0].clock - start, intro1 + 20);
  EXPECT_GE(g_holds[1].clock - g_holds[0].clock, intro2);
  EXPECT_LT(g_holds[1].clock - g_holds[0].clock, intro2 + 20);
  EXPECT_EQ(g_holds[2].clock - g_holds[1].clock, static_cast<uint32_t>(SPLASH_HOLD_MS));
  EXPECT_EQ(end - g_holds[2].clock, static_cast<uint32_t>(SPLASH_HOLD_MS));
  // Faded out at the end: the screen is black.
  EXPECT_EQ(std::count(headless::window_pixels().begin(), headless::window_pixels().end(), 0),
            static_cast<long>(headless::window_pixels().size()));
}

TEST_F(Splash, WithoutSoundEachHoldIs2500ms) {
  ScopedCommandLine options("-nosound");
  GAME_CONFIG config;
  const uint32_t start = get_clock();
  show_splash();
  const uint32_t end = get_clock();
  ASSERT_EQ(pictures(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(g_holds[0].clock, start) << "no first sound to wait for";
  EXPECT_EQ(g_holds[1].clock - g_holds[0].clock, 2500u);
  EXPECT_EQ(g_holds[2].clock - g_holds[1].clock, 2500u);
  EXPECT_EQ(end - g_holds[2].clock, 2500u);
}

TEST_F(Splash, AClickInAHoldEndsItAndEveryLaterOne) {
  struct Case {
    int click_in;
    std::vector<int> shown;
  } cases[] = {{1, {1, 3}}, {2, {1, 2, 3}}, {3, {1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.click_in);
    GAME_CONFIG config;
    g_holds.clear();
    g_click_in_hold = c.click_in;
    left_click_seen = 0;
    show_splash();
    const uint32_t end = get_clock();
    EXPECT_EQ(pictures(), c.shown);
    // The click is taken in its hold's first pass; the holds after it end at once.
    for (std::size_t i = 0; i < g_holds.size(); ++i) {
      const uint32_t held = (i + 1 < g_holds.size() ? g_holds[i + 1].clock : end) - g_holds[i].clock;
      if (g_holds[i].picture >= c.click_in) {
        EXPECT_EQ(held, g_holds[i].picture == c.click_in ? 10u : 0u) << g_holds[i].picture;
      }
    }
    for (int slot = 0; slot < SOUND_SLOTS; ++slot) EXPECT_FALSE(game_sound->voice(slot).playing);
  }
}

TEST_F(Splash, AClickDuringTheFirstSoundEndsItWithNothingShown) {
  GAME_CONFIG config;
  headless::clear_presents();
  headless::push_event({WindowEventKind::left_down, 10, 10, 0});
  show_splash();
  EXPECT_TRUE(g_holds.empty());
  EXPECT_TRUE(headless::presents().empty());
  ASSERT_EQ(game_sound->play_log().size(), 1u) << "intro1 only";
  EXPECT_FALSE(game_sound->voice(game_sound->play_log()[0].slot).busy);
}

TEST_F(Splash, AMissingPictureGivesItsErrorLineAndNoSplash) {
  GAME_CONFIG config;
  std::vector<std::string> lines;
  for (const char* missing : {"logo.rgn", "splash3.rgn"}) {
    TempDir data;
    for (const char* name : {"logo.rgn", "splash2.rgn", "splash3.rgn"})
      if (std::strcmp(name, missing) != 0) fs::copy_file(std::string(KV_TEST_DATA) + "/" + name, data.file(name));
    ScopedEnv folder("QM_DATA", data.path());
    BoxRecorder boxes;
    left_click_seen = 1;
    headless::clear_presents();
    show_splash();
    ASSERT_EQ(boxes.count(), 1u) << missing;
    EXPECT_EQ(boxes.boxes()[0].caption, "Error");
    EXPECT_EQ(boxes.texts()[0].rfind("v3.89 SDL startup.cpp ", 0), 0u) << boxes.texts()[0];
    lines.push_back(boxes.texts()[0]);
    EXPECT_EQ(left_click_seen, 0);
    EXPECT_TRUE(g_holds.empty());
    EXPECT_TRUE(headless::presents().empty());
    EXPECT_TRUE(game_sound->play_log().empty());
  }
  EXPECT_NE(lines[0], lines[1]) << "each load has its own line";
}

// ---- The game as a process ----

class GameProcess : public ::testing::Test {
 protected:
  Exit run(const std::vector<std::string>& args = {}, const std::string& folder = KV_DATA_BUILD,
           std::vector<std::pair<const char*, const char*>> env = {}) {
    env.insert(env.begin(), {{"KV_HEADLESS", "1"}, {"KV3_PREFS", prefs.path().c_str()}, {"KV3_PICTURES", nullptr},
                             {"KV3_SOUNDS", nullptr}, {"LC_ALL", "C"}});
    return run_game(args, env, folder, prefs.file("output.txt"), 120);
  }
  TempDir prefs;
};

TEST_F(GameProcess, ShowsTheSplashThenTheMainMenuAndEndsWithZero) {
  TempDir shots;
  const Exit e = run({"-screenshot", shots.file("shot.png")});
  EXPECT_EQ(e.code, 0) << e.output;
  // Without "game.cfg" the settings open before the menu; the next run goes straight in.
  EXPECT_NE(e.output.find("step 0: accept the first-run settings"), std::string::npos) << e.output;
  const Exit again = run();
  EXPECT_EQ(again.code, 0) << again.output;
  EXPECT_EQ(again.output.find("first-run settings"), std::string::npos) << again.output;
  for (const char* name : {"shot.png", "shot_splash1.png", "shot_splash2.png", "shot_splash3.png"})
    EXPECT_TRUE(fs::exists(shots.file(name))) << name;
  EXPECT_NE(file_text(shots.file("shot_splash1.png")), file_text(shots.file("shot_splash3.png")));
}

// A folder of its own with "quick_start.cfg" and an auto-setup file: the batch runs at
// the menu's first event and, without "auto_setup.cfg", the program ends with 0. A
// quick-start game that exists already is not built again.
TEST_F(GameProcess, AQuickStartListEndsTheProgramWithZeroAndSkipsAnExistingGame) {
  ASSERT_EQ(run().code, 0) << "the first run writes game.cfg";
  ASSERT_TRUE(fs::exists(prefs.file("game.cfg")));
  TempDir folder;
  fs::create_directories(folder.file("setups"));
  fs::create_directories(folder.file("qstart"));
  write_text(folder.file("quick_start.cfg"), "# the games to build\nAUTO_SETUP=setups/*.cfg\n");
  write_text(folder.file("setups/england.cfg"), "FOREGROUND_LEAGUES=ENG\n");
  write_text(folder.file("qstart/england.qst"), "made before");
  const std::string data = std::string(KV_DATA_BUILD) + "/data";
  const std::string qstart = folder.file("qstart");
  const Exit e = run({}, folder.path(),
                     {{"KV3_DATA", data.c_str()}, {"QM_DATA", data.c_str()}, {"KV3_TACTICS", data.c_str()},
                      {"KV3_QSTART", qstart.c_str()}});
  EXPECT_EQ(e.code, 0) << e.output;
  EXPECT_EQ(e.output.find("process_quick_start_file"), std::string::npos) << e.output;
  EXPECT_EQ(file_text(folder.file("qstart/england.qst")), "made before");
}

// The same folder without an earlier game: the batch builds and saves it, and the
// program still ends with 0.
TEST_F(GameProcess, AQuickStartListBuildsItsGameAndEndsTheProgramWithZero) {
  ASSERT_EQ(run().code, 0) << "the first run writes game.cfg";
  TempDir folder;
  fs::create_directories(folder.file("setups"));
  fs::create_directories(folder.file("qstart"));
  write_text(folder.file("quick_start.cfg"), "AUTO_SETUP=setups/*.cfg\n");
  write_text(folder.file("setups/england.cfg"), "FOREGROUND_LEAGUES=ENG\n");
  const std::string data = std::string(KV_DATA_BUILD) + "/data";
  const std::string qstart = folder.file("qstart");
  const Exit e = run({}, folder.path(),
                     {{"KV3_DATA", data.c_str()}, {"QM_DATA", data.c_str()}, {"KV3_TACTICS", data.c_str()},
                      {"KV3_QSTART", qstart.c_str()}});
  EXPECT_EQ(e.code, 0) << e.output;
  EXPECT_EQ(e.output.find("Error"), std::string::npos) << e.output;
  ASSERT_TRUE(fs::exists(folder.file("qstart/england.qst"))) << e.output;
  EXPECT_EQ(zarchive_tag(folder.file("qstart/england.qst").c_str()), SAVE_KIND_QUICK_START);
}

// The build ships one quick-start game of the default world: Quick Start Game lists it on
// a fresh install and it loads into Enter Name without a box.
TEST_F(GameProcess, TheShippedQuickStartGameIsListedAndLoads) {
  const std::string shipped = std::string(KV_DATA_BUILD) + "/qstart/British Isles.qst";
  ASSERT_TRUE(fs::exists(shipped));
  EXPECT_EQ(zarchive_tag(shipped.c_str()), SAVE_KIND_QUICK_START);
  const Exit e = run({}, KV_DATA_BUILD, {{"KV_SCRIPT", "?Ok;Quick Start Game;British Isles;Ok;Next"}});
  EXPECT_NE(e.output.find("step 4: Next"), std::string::npos) << e.output;
  EXPECT_EQ(e.output.find("Error"), std::string::npos) << e.output;
}

// A window the saved options chose falls back to running headless where there is no
// display, in one line on stderr; only -windowed on the command line makes it fatal.
TEST_F(GameProcess, ASavedWindowedModeWithoutADisplayRunsHeadless) {
  ASSERT_EQ(run({"-windowed"}).code, 0) << "the first run saves the windowed mode";
  const std::vector<std::pair<const char*, const char*>> no_display = {
      {"KV_HEADLESS", nullptr}, {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}};
  const Exit saved = run({}, KV_DATA_BUILD, no_display);
  EXPECT_EQ(saved.code, 0) << saved.output;
  EXPECT_NE(saved.output.find("kv0001: no display is set; running without a window\n"), std::string::npos)
      << saved.output;
  const Exit asked = run({"-windowed"}, KV_DATA_BUILD, no_display);
  EXPECT_EQ(asked.code, 255) << asked.output;
  EXPECT_NE(asked.output.find("Unable to initialise the graphics - no display is set"), std::string::npos)
      << asked.output;
}

namespace {
std::size_t count_of(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}
}  // namespace

// A FIFO where the game reads a file holds nothing up: every reader opens only a plain
// file and refuses anything else as it refuses a file it cannot read (a FIFO once held
// the start, the auto-setup one past SIGTERM). An auto-setup file that sets up no game
// ends the start with one message, where it was read again at every pass of the menu.
TEST_F(GameProcess, AFifoOrABadAutoSetupFileNeverHoldsTheStartAndEndsItWithOneMessage) {
  ASSERT_EQ(run().code, 0) << "the first run writes game.cfg";
  const std::string data = std::string(KV_DATA_BUILD) + "/data";
  // A data folder whose language database is a FIFO.
  TempDir fifo_data;
  for (const auto& e : fs::directory_iterator(data))
    if (e.path().filename() != "language.ldb") fs::create_symlink(e.path(), fifo_data.file(e.path().filename().string()));
  ASSERT_EQ(mkfifo(fifo_data.file("language.ldb").c_str(), 0600), 0);
  std::string noise(4096, '\0');
  uint32_t x = 12345;
  for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
  enum Place { prefs_file, setup_file, data_file };
  struct Case {
    const char* what;
    Place place;
    const char* name;
    const char* content;  // null: a FIFO
    int code;
    const char* said;     // once in the output
  };
  const Case cases[] = {
      {"game.cfg a FIFO", prefs_file, "game.cfg", nullptr, 0, "game.cfg is not a file"},
      {"settings.cfg a FIFO", prefs_file, SETTINGS_FILE_NAME, nullptr, 0, nullptr},
      {"the language database a FIFO", data_file, "language.ldb", nullptr, 255, "game_config.cpp"},
      {"auto_setup.cfg a FIFO", setup_file, "auto_setup.cfg", nullptr, 255, "sets up no game"},
      {"auto_setup.cfg empty", setup_file, "auto_setup.cfg", "", 255, "sets up no game"},
      {"auto_setup.cfg of noise", setup_file, "auto_setup.cfg", noise.c_str(), 255, "sets up no game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir folder;
    const std::string at = c.place == prefs_file ? prefs.file(c.name) : folder.file(c.name);
    const std::string kept = prefs.file("kept");
    if (c.place == prefs_file && fs::exists(at)) fs::rename(at, kept);
    if (c.content) {
      write_text(at, c.content);
    } else if (c.place != data_file) {
      ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
    }
    const std::string data_folder = c.place == data_file ? fifo_data.path() : data;
    const std::string qstart = folder.file("qstart");
    fs::create_directories(qstart);
    const Exit e = run({}, folder.path(),
                       {{"KV3_DATA", data_folder.c_str()}, {"QM_DATA", data_folder.c_str()},
                        {"KV3_TACTICS", data.c_str()}, {"KV3_QSTART", qstart.c_str()}});
    EXPECT_EQ(e.code, c.code) << e.output;
    if (c.said) {
      EXPECT_EQ(count_of(e.output, c.said), 1u) << e.output;
    }
    if (c.place == prefs_file) {
      fs::remove(at);
      if (fs::exists(kept)) fs::rename(kept, at);
    }
  }
}

namespace {
// A run of the installation whose lock is `lock`, in a forked child: it takes the lock,
// makes its private temporary folder under tmpdir with a file in it, and then is killed
// (or, with `live`, waits until its pipe closes). The folder's path.
struct OtherRun {
  pid_t pid = -1;
  int hold = -1;
  std::string folder;
  OtherRun(const std::string& lock, const std::string& tmpdir, bool live) {
    int report[2], wait_on[2];
    if (pipe(report) != 0 || pipe(wait_on) != 0) return;
    pid = fork();
    if (pid == 0) {
      close(report[0]);
      close(wait_on[1]);
      setenv("TMPDIR", tmpdir.c_str(), 1);
      if (acquire_instance_lock(lock.c_str()) != InstanceLock::held) _exit(1);
      take_own_temp_folder();
      const std::string made = temp_folder();
      write_text(made + "/state.tmp", "what the run kept");
      const ssize_t told = write(report[1], made.c_str(), made.size());
      close(report[1]);
      if (told != ssize_t(made.size())) _exit(1);
      if (!live) raise(SIGKILL);
      char c;
      while (read(wait_on[0], &c, 1) > 0) {
      }
      _exit(0);
    }
    close(report[1]);
    close(wait_on[0]);
    hold = wait_on[1];
    char b[4096];
    ssize_t n;
    while ((n = read(report[0], b, sizeof b)) > 0) folder.append(b, static_cast<std::size_t>(n));
    close(report[0]);
    if (!live) waitpid(pid, nullptr, 0);
  }
  ~OtherRun() {
    if (hold >= 0) close(hold);
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
};
}  // namespace

// What a run of this installation left when it was killed, its private temporary folder
// and an unfinished save, goes at the next start; the folders of a dead run of another
// installation and of a copy that runs stay (the killed run's once stayed for good).
TEST_F(GameProcess, TheNextStartRemovesWhatAKilledRunOfThisInstallationLeft) {
  TempDir tmpdir, other_prefs, folder;
  const std::string lock = prefs.file(INSTANCE_LOCK_NAME);
  const OtherRun killed(lock, tmpdir.path(), false);
  const OtherRun other_killed(other_prefs.file(INSTANCE_LOCK_NAME), tmpdir.path(), false);
  const OtherRun other_live(other_prefs.file("another.lock"), tmpdir.path(), true);
  for (const OtherRun* run : {&killed, &other_killed, &other_live}) ASSERT_TRUE(fs::exists(run->folder + "/state.tmp"));
  // A save and a quick start killed before their rename an hour ago, beside a whole save
  // and a save that a copy of another installation is writing into the same folder now
  // (such a file was once removed under the copy, whose save then failed).
  const std::string qstart = folder.file("qstart");
  fs::create_directories(qstart);
  write_text(folder.file("game.sav.new"), "half a save");
  write_text(folder.file("game.sav"), "a whole save");
  write_text(folder.file("qstart/England.qst.new"), "half a quick start");
  write_text(folder.file("other.sav.new"), "a save going on");
  for (const char* killed_file : {"game.sav.new", "qstart/England.qst.new"})
    fs::last_write_time(folder.file(killed_file), fs::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string data = std::string(KV_DATA_BUILD) + "/data";
  const Exit e = run({}, folder.path(),
                     {{"TMPDIR", tmpdir.path().c_str()}, {"KV3_TEMP", nullptr}, {"KV3_DATA", data.c_str()},
                      {"QM_DATA", data.c_str()}, {"KV3_TACTICS", data.c_str()}, {"KV3_QSTART", qstart.c_str()}});
  EXPECT_EQ(e.code, 0) << e.output;
  EXPECT_FALSE(fs::exists(killed.folder)) << killed.folder;
  EXPECT_TRUE(fs::exists(other_killed.folder + "/state.tmp"));
  EXPECT_TRUE(fs::exists(other_live.folder + "/state.tmp"));
  EXPECT_FALSE(fs::exists(folder.file("game.sav.new")));
  EXPECT_FALSE(fs::exists(folder.file("qstart/England.qst.new")));
  EXPECT_EQ(file_text(folder.file("game.sav")), "a whole save");
  EXPECT_EQ(file_text(folder.file("other.sav.new")), "a save going on");
  // The game's own folder went with it at its end.
  std::size_t private_folders = 0;
  for (const auto& entry : fs::directory_iterator(tmpdir.path()))
    private_folders += entry.is_directory() && entry.path().filename().string().rfind("kv3-", 0) == 0;
  EXPECT_EQ(private_folders, 2u);
  EXPECT_FALSE(fs::exists(killed.folder + ".owner"));
}

TEST_F(GameProcess, ASecondCopyShowsAlreadyRunningAndEndsWithMinusOne) {
  const std::string lock = prefs.file(INSTANCE_LOCK_NAME);
  // This process stands in for the copy that runs.
  ASSERT_EQ(acquire_instance_lock(lock.c_str()), InstanceLock::held);
  const Exit second = run();
  release_instance_lock();
  EXPECT_EQ(second.code, 255);
  EXPECT_NE(second.output.find("[Already Running] Kickvale 2000/01 is already running on this machine."),
            std::string::npos)
      << second.output;
  EXPECT_EQ(run().code, 0) << "free again";
}

TEST_F(GameProcess, StartsInTheInstallFolderOfTheSettingsAndWithoutItsDataEndsWithMinusOne) {
  TempDir elsewhere;
  const std::vector<std::pair<const char*, const char*>> no_data = {{"QM_DATA", nullptr}, {"KV3_DATA", nullptr}};
  const Exit lost = run({}, elsewhere.path(), no_data);
  EXPECT_EQ(lost.code, 255) << "no language database";
  EXPECT_NE(lost.output.find("game_config.cpp"), std::string::npos) << lost.output;

  write_text(prefs.file(SETTINGS_FILE_NAME), std::string("Location=") + elsewhere.file("gone") + "\n");
  const Exit gone = run({}, elsewhere.path(), no_data);
  EXPECT_EQ(gone.code, 255);
  EXPECT_EQ(gone.output.find("Location"), std::string::npos) << "a folder that is gone is passed over silently";

  write_text(prefs.file(SETTINGS_FILE_NAME), std::string("Version=3.89\nLocation=") + KV_DATA_BUILD + "\n");
  const Exit found = run({}, elsewhere.path(), no_data);
  EXPECT_EQ(found.code, 0) << found.output;
}

// The copy that restart_program starts: this test program again, asked for this test.
TEST(Restart, DISABLED_NewCopy) {
  const char* lock = std::getenv("KV_RESTART_LOCK");
  const char* mark = std::getenv("KV_RESTART_MARK");
  if (!lock || !mark) GTEST_SKIP();
  ASSERT_EQ(acquire_instance_lock(lock), InstanceLock::held) << "the old copy let the lock go";
  write_text(mark, file_text("/proc/self/cmdline"));
}

TEST(Restart, ANewCopyStartsWithTheSameArgumentsAndFindsTheLockFree) {
  TempDir dir;
  const std::string lock = dir.file(INSTANCE_LOCK_NAME), mark = dir.file("started");
  // The new copy outlives the old one; as its subreaper this process can wait for it.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  self[n] = 0;
  const pid_t old_copy = fork();
  if (old_copy == 0) {
    if (acquire_instance_lock(lock.c_str()) != InstanceLock::held) _exit(3);
    setenv("KV_RESTART_LOCK", lock.c_str(), 1);
    setenv("KV_RESTART_MARK", mark.c_str(), 1);
    // The new copy runs its one test whatever share of the tests this process ran.
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    const char* argv[] = {self, "--gtest_filter=Restart.DISABLED_NewCopy", "--gtest_also_run_disabled_tests",
                          "an argument with blanks"};
    set_command_line(4, argv);
    restart_program();
  }
  int status = 0;
  ASSERT_EQ(waitpid(old_copy, &status, 0), old_copy);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const pid_t new_copy = waitpid(-1, &status, 0);
  prctl(PR_SET_CHILD_SUBREAPER, 0);
  ASSERT_GT(new_copy, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string args = file_text(mark);
  EXPECT_NE(args.find(std::string("an argument with blanks") + '\0'), std::string::npos) << "one argument, unsplit";
  EXPECT_NE(args.find("--gtest_filter=Restart.DISABLED_NewCopy"), std::string::npos);
}

}  // namespace
