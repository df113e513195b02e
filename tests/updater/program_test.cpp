// The updater program itself: a scripted headless run, packing, its pictures, and what
// it is linked from.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "update_fixture.h"

namespace {

namespace fs = std::filesystem;
using update_test::differences;
using update_test::snapshot;
using update_test::Tree;
using update_test::UpdateSet;

// Starts the built updater as a child process in a copy of the sample folder and judges it from
// outside: by its exit code, its stderr and the files it leaves. Message boxes of a headless run
// come out on stderr, so the texts are looked for there. A script presses slots and waits for
// pages in place of a user. The last test starts nothing and reads the linker's map beside the
// program.
struct UpdaterRun {
  // Stays -1 when no child could be started.
  int code = -1;
  std::string errors;  // what it wrote to stderr: its boxes and complaints
};

// Runs the updater in the folder with the preferences folder, headless, and waits (at
// most a minute) for it to end.
UpdaterRun run_updater(const fs::path& folder, const fs::path& prefs, const std::vector<std::string>& arguments) {
  const fs::path err = folder / "updater-err.txt";
  std::vector<std::string> words = {KV_UPDATER_PROGRAM, "-headless"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, which must not be changed or grown from here on;
  // execv also needs the null that ends the list.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  UpdaterRun run;
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Opened before the change of folder, so that a relative path still means the same file.
    const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit ends the child without flushing output buffers or running exit handlers copied from
    // the test process. 126 means the setup failed, 127 that the program could not be started.
    if (fd < 0 || ::chdir(folder.c_str()) != 0) ::_exit(126);
    ::dup2(fd, 2);
    ::setenv("KV3_PREFS", prefs.c_str(), 1);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  if (pid < 0) return run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int status = 0;
  // WNOHANG makes waitpid return 0 while the child still runs; the poll without descriptors is
  // just a pause of 5 ms between two looks.
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    ::poll(nullptr, 0, 5);
  }
  // A child ended by a signal gives 128 plus its number, so one killed at the deadline reports
  // 137.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.errors = file_text(err);
  // Removed before returning, because callers compare whole folders and would find it as a
  // difference.
  fs::remove(err);
  return run;
}

TEST(UpdaterProgram, AScriptedHeadlessRunInstallsTheUpdate) {
  UpdateSet set;
  const fs::path shots = set.root() / "shots";
  fs::create_directory(shots);
  const UpdaterRun run = run_updater(set.sample(), set.prefs(),
                              {"-screenshot", (shots / "run.png").string(), "-script",
                               "slot 1; page 2; slot 4; page 3; page 4; slot 4"});
  ASSERT_EQ(run.code, 0) << run.errors;
  EXPECT_EQ(differences(set.sample(), set.installed()), "");
  EXPECT_NE(set.settings().find("Version=Version 3.89 (ENG,ESP,FRA,ITA,NOR,POR,SVE,GER,DUT)"), std::string::npos);
  EXPECT_TRUE(fs::exists(set.sample() / "readme_eng.txt"));
  // A headless run does not show the readme but writes the path it would open.
  EXPECT_NE(run.errors.find("[open] " + (set.installed() / "readme.txt").string()), std::string::npos) << run.errors;
  for (int page : {0, 2, 3, 4}) {
    // The page number goes into the name given to -screenshot: run.png becomes run_page0.png and
    // so on. Page 1 is not visited by this script.
    const fs::path shot = shots / ("run_page" + std::to_string(page) + ".png");
    EXPECT_GT(fs::exists(shot) ? fs::file_size(shot) : 0, 1000u) << shot;
  }
}

TEST(UpdaterProgram, AHeadlessRunWithoutAScriptShowsTheFirstPageAndEnds) {
  UpdateSet set;
  const Tree before = snapshot(set.root());
  const UpdaterRun run = run_updater(set.sample(), set.prefs(), {});
  EXPECT_EQ(run.code, 0) << run.errors;
  // Covers the whole tree, so not even a settings file may be written by a run that only shows the
  // first page.
  EXPECT_EQ(snapshot(set.root()), before);
}

TEST(UpdaterProgram, AScriptThatCannotBePlayedFails) {
  UpdateSet set;
  // 2 stands for a script with a word it does not know; 1 for one that was understood but waited
  // for a page that did not come.
  EXPECT_EQ(run_updater(set.sample(), set.prefs(), {"-script", "jump 3"}).code, 2);
  const UpdaterRun run = run_updater(set.sample(), set.prefs(), {"-script", "slot 1; page 4"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.errors.find("page 4 never came"), std::string::npos) << run.errors;
}

TEST(UpdaterProgram, PackBuildsThePackageAndInstallingItGivesEveryFileBack) {
  UpdateSet set;
  const fs::path package = set.sample() / "update.dat";
  const std::string generated = file_text(package);
  // With the old package gone, the comparison can only pass on one that -pack has built.
  fs::remove(package);
  UpdaterRun run = run_updater(set.sample(), set.prefs(), {"-pack"});
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.errors.find("[Setup] Packed files successfully !"), std::string::npos) << run.errors;
  EXPECT_EQ(file_text(package), generated);
  run = run_updater(set.sample(), set.prefs(), {"-script", "slot 1; page 2; slot 4; page 4; slot 4"});
  ASSERT_EQ(run.code, 0) << run.errors;
  EXPECT_EQ(differences(set.sample(), set.installed()), "");
}

TEST(UpdaterProgram, PackingWithoutAFileFails) {
  UpdateSet set;
  fs::remove(set.sample() / "weather.cfg");
  const std::string old = file_text(set.sample() / "update.dat");
  const UpdaterRun run = run_updater(set.sample(), set.prefs(), {"-pack"});
  // A failed pack still exits with 0, so the message is what tells it from a good one.
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.errors.find("[Setup] Unable to pack files"), std::string::npos) << run.errors;
  EXPECT_EQ(file_text(set.sample() / "update.dat"), old) << "the old package stays";
}

// "-pack" is a whole argument: a folder named like it is no request to pack.
TEST(UpdaterProgram, PackIsAWholeArgument) {
  UpdateSet set;
  // Should the program take this for a request to pack, it would have to report the missing file
  // in a [Setup] box.
  fs::remove(set.sample() / "weather.cfg");
  const UpdaterRun run = run_updater(set.sample(), set.prefs(), {"-script", "page 0", "-screenshot", "x-pack.png"});
  EXPECT_EQ(run.code, 0) << run.errors;
  EXPECT_EQ(run.errors.find("[Setup]"), std::string::npos) << run.errors;
}

// The updater is made of its own library and the platform's part that needs no game
// code, and of no library of the game's: the linker's map lists every library it read.
TEST(UpdaterBuild, LinksNoLibraryOfTheGame) {
  const fs::path map = fs::path(KV_UPDATER_PROGRAM).parent_path() / "updater.map";
  const std::string text = file_text(map);
  ASSERT_FALSE(text.empty()) << map;
  // The program lies one folder below the top of the build tree.
  const fs::path build = fs::weakly_canonical(fs::path(KV_UPDATER_PROGRAM).parent_path().parent_path());
  std::set<std::string> ours;
  // The match stops at blanks and parentheses, so an entry such as libx.a(y.o) gives libx.a. The
  // set then folds its many mentions into one.
  const std::regex archive(R"(([^\s()]+\.a)\b)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), archive); it != std::sregex_iterator(); ++it) {
    const fs::path path = (*it)[1].str();
    // Relative paths in the map are taken from the top of the build tree.
    const fs::path full = path.is_absolute() ? path : build / path;
    // The system's archives are not the build's.
    if (fs::weakly_canonical(full).string().rfind(build.string(), 0) == 0) ours.insert(full.filename().string());
  }
  // An exact comparison: linking one more of the build's libraries into the updater fails here.
  EXPECT_EQ(ours, std::set<std::string>({"libplatform_base.a", "libupdater_lib.a"}));
}

}  // namespace
