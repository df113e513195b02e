// The wizard, run in this process as the program runs it: the road through the pages,
// every failure leaving the installation as it was, retrying, leaving halfway, and the
// folder page's typing.
#include "updater/updater_app.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/backend.h"
#include "platform/le_bytes.h"
#include "support/temp_dir.h"
#include "update_fixture.h"

namespace {

namespace fs = std::filesystem;
using update_test::differences;
using update_test::snapshot;
using update_test::Tree;
using update_test::UpdateSet;
using update_test::Wizard;

// Runs the update wizard against throwaway copies of a generated update set and judges it by what
// it leaves on disk. A test builds an UpdateSet, often spoils something in it, starts a Wizard on
// it and plays scripted steps, where "slot n" presses button n and "page n" waits for that page.
// play() returns once its steps are done, so the application stays on the page reached and its
// buttons, step counter and pixels can be read before the next call. Tests about failure take a
// snapshot after the spoiling and before the wizard starts, then compare it once the wizard is
// gone, so that its cleanup is covered too. The headless backend supplies the input events, the
// window title and the list of opened documents.
constexpr const char* kNewVersion = "Version=Version 3.89 (ENG,ESP,FRA,ITA,NOR,POR,SVE,GER,DUT)";

TEST(Wizard, InstallsTheUpdate) {
  UpdateSet set;
  Wizard wizard(set);
  UPDATER_APP& app = wizard.app();
  // Slot 1 is the first language, index 0: a language button sits one slot above its index.
  ASSERT_TRUE(wizard.play("page 0; slot 1; page 2")) << wizard.failure();
  EXPECT_STREQ(app.installed_version, "Version 3.70 (ENG)") << "3.69 is shown as 3.70";
  EXPECT_NE(set.settings().find("Version=Version 3.69 (ENG)"), std::string::npos) << "only shown";
  EXPECT_EQ(fs::path(app.install_folder), set.installed());
  EXPECT_STREQ(app.buttons[8]->text, UPDATE_VERSION_TEXT);
  ASSERT_TRUE(wizard.play("slot 4; page 3")) << wizard.failure();
  // One file a pass, each widening the bar.
  const int first_step = app.step;
  // The row on which the progress bar is sampled, inside the field rather than on its edge.
  const int bar_y = app.field_y + 20;
  int last_end = 0;
  for (int k = 0; k < 5; ++k) {
    wizard.pass();
    // The scan starts 10 pixels into the field and walks right until the next pixel is no longer
    // blue, so end is the bar's last blue column. With no blue there it stays at its start. The
    // comparison below allows equality, since a small file may not widen the bar by a whole pixel.
    int end = app.field_x + 10;
    while (app.pixel(end + 1, bar_y) == QM_BLUE) ++end;
    EXPECT_GE(end, last_end);
    last_end = end;
  }
  EXPECT_EQ(app.step, first_step + 5);
  // differences() returns an empty string only when every file matches, so a non-empty answer
  // after five steps shows that the new files are not yet all in place.
  EXPECT_EQ(differences(set.sample(), set.installed()).empty(), false) << "nothing is in place before the end";
  ASSERT_TRUE(wizard.play("page 4")) << wizard.failure();
  EXPECT_EQ(differences(set.sample(), set.installed()), "");
  EXPECT_NE(set.settings().find(kNewVersion), std::string::npos);
  ASSERT_TRUE(wizard.play("slot 4")) << wizard.failure();
  EXPECT_TRUE(app.quit);
  // An ASSERT, because the next line indexes the list and must not run on an empty one.
  ASSERT_EQ(headless::opened_documents().size(), 1u);
  EXPECT_EQ(headless::opened_documents()[0], (set.installed() / "readme.txt").string());
  EXPECT_TRUE(fs::exists(set.sample() / "readme_eng.txt")) << "the readme is copied, not moved";
  // Nothing of the update's own is left in the installation.
  for (const auto& entry : fs::directory_iterator(set.installed()))
    EXPECT_EQ(entry.path().filename().string().rfind(UPDATE_STAGING_PREFIX, 0), std::string::npos);
}

// Both runs share one set, so the second starts from the installation and settings the first one
// left. It can only pass if the first run kept readme_fra.txt in the sample folder. Slot 3 gives
// language 2, and Return stands in for the button presses on pages 2 and 4.
TEST(Wizard, ReturnPressesTheDefaultButtonAndTheSecondRunFindsItsReadme) {
  UpdateSet set;
  for (int run = 0; run < 2; ++run) {
    Wizard wizard(set);
    ASSERT_TRUE(wizard.play("slot 3; page 2; key return; page 3; page 4; key return")) << run << wizard.failure();
    EXPECT_TRUE(wizard.app().quit);
    EXPECT_EQ(wizard.app().language, 2);
    EXPECT_EQ(differences(set.sample(), set.installed(), "readme_fra.txt"), "");
  }
}

TEST(Wizard, OneLanguageOnOfferIsChosenWithoutThePage) {
  UpdateSet set;
  bool only_german[UPDATER_LANGUAGES] = {};
  only_german[7] = true;
  // The wizard gets the language table before its first input pass, so page 0 is built with German
  // alone.
  Wizard wizard(set, only_german);
  UPDATER_APP& app = wizard.app();
  app.pump_and_present();  // the first picture: page 0 chooses
  ASSERT_NE(app.buttons[1], nullptr);
  // Buttons are packed from slot 1 whatever the language's index: language 7 sits in slot 1 and
  // slot 2 stays empty. The activate flag is the press that the process_input() below carries out.
  // The two halves of a pass are called separately here so that the state between them can be
  // seen.
  EXPECT_TRUE(app.buttons[1]->activate);
  EXPECT_EQ(app.buttons[2], nullptr);
  EXPECT_NE(app.pixel(app.buttons[1]->x + 3, app.buttons[1]->y + 3), QM_GREY) << "the page is not drawn";
  app.process_input();
  EXPECT_EQ(app.language, 7);
  EXPECT_EQ(app.page, PAGE_VERSIONS);
  EXPECT_EQ(headless::window_title(), updater_text(TEXT_WINDOW_TITLE, 7));
}

TEST(Wizard, NineLanguagesAreOfferedOneAboveTheOther) {
  UpdateSet set;
  Wizard wizard(set);
  ASSERT_TRUE(wizard.play("page 0")) << wizard.failure();
  const UPDATER_APP& app = wizard.app();
  for (int l = 0; l < UPDATER_LANGUAGES; ++l) {
    const BUTTON* b = app.buttons[l + 1];
    ASSERT_NE(b, nullptr);
    // The action carries the language's index while the slot is one higher: slot 8 has action 7.
    EXPECT_EQ(b->action, l);
    EXPECT_EQ(b->x, app.buttons[1]->x);
    EXPECT_EQ(b->y, app.buttons[1]->y + l * app.font_height(2));
    EXPECT_STREQ(b->text, updater_text(TEXT_LANGUAGE_BUTTON, l));
  }
  // Halving an odd width drops half a pixel, hence the tolerance of 1.
  EXPECT_NEAR(app.buttons[1]->x + app.buttons[1]->w / 2, UPDATER_WIDTH / 2, 1) << "centred";
}

// A press and its release that arrive together still click: the buttons see each.
TEST(Wizard, AQuickClickIsSeen) {
  UpdateSet set;
  Wizard wizard(set);
  ASSERT_TRUE(wizard.play("page 0")) << wizard.failure();
  UPDATER_APP& app = wizard.app();
  const BUTTON* english = app.buttons[1];
  const int x = english->x + english->w / 2, y = english->y + english->h / 2;
  // Events put back are read last first, so the wizard sees the move, then the press, then the
  // release. Putting them back in reading order would deliver the release before the press.
  backend().put_back({WindowEventKind::left_up, x, y, 0});
  backend().put_back({WindowEventKind::left_down, x, y, 0});
  backend().put_back({WindowEventKind::mouse_move, x, y, 0});
  wizard.pass();
  wizard.pass();
  EXPECT_EQ(app.page, PAGE_VERSIONS);
}

// Every way the update can fail leaves the installation byte for byte as it was and
// "Version" unchanged, with nothing of the update left behind.
TEST(Wizard, FailuresLeaveTheInstallationAsItWas) {
  // One way to fail. The variant picks the generated set (null for the standard one), prepare
  // spoils the copy further, and steps must end on the failure page expected: 1 when no usable
  // installation is found, 5 when the package or readme is refused, 9 when writing fails.
  struct Case {
    const char* what;
    const char* variant;
    std::function<void(const UpdateSet&)> prepare;
    const char* steps;
  } cases[] = {
      {"no Location", nullptr, [](const UpdateSet& s) { s.set_settings("Version=Version 3.69 (ENG)\n"); },
       "slot 1; page 1"},
      {"no Version", nullptr, [](const UpdateSet& s) { s.set_settings("Location=" + s.installed().string() + "\n"); },
       "slot 1; page 1"},
      {"a Location too long to hold", nullptr,
       [](const UpdateSet& s) {
         // The 200 x's alone exceed the 199 characters the folder field takes, so this path is too
         // long however short the temporary folder's own path is.
         s.set_settings("Location=" + s.installed().string() + "/" + std::string(200, 'x') +
                        "/..\nVersion=Version 3.69 (ENG)\n");
       },
       "slot 1; page 1"},
      {"no game program", nullptr, [](const UpdateSet& s) { fs::remove(s.installed() / "kv0001"); },
       "slot 1; page 1"},
      {"a game program that is a folder", nullptr,
       [](const UpdateSet& s) {
         // The name still exists afterwards, so a check for mere existence would accept this
         // installation.
         fs::remove(s.installed() / "kv0001");
         fs::create_directory(s.installed() / "kv0001");
       },
       "slot 1; page 1"},
      {"a truncated package", "truncated", nullptr, "slot 1; page 2; slot 4; page 5"},
      {"a negative slot", "negative-slot", nullptr, "slot 1; page 2; slot 4; page 5"},
      {"a slot past the end", "oversized-slot", nullptr, "slot 1; page 2; slot 4; page 5"},
      {"no package", nullptr, [](const UpdateSet& s) { fs::remove(s.sample() / "update.dat"); },
       "slot 1; page 2; slot 4; page 5"},
      {"no readme", nullptr, [](const UpdateSet& s) { fs::remove(s.sample() / "readme_eng.txt"); },
       "slot 1; page 2; slot 4; page 5"},
      {"a file in place of a folder", "data-file", nullptr, "slot 1; page 2; slot 4; page 9"},
      {"a folder leading out", "data-link", nullptr, "slot 1; page 2; slot 4; page 9"},
      {"the version cannot be recorded", nullptr,
       [](const UpdateSet& s) { fs::create_directory(s.prefs() / "settings.cfg.new"); },
       "slot 1; page 2; slot 4; page 9"},
      {"a page-8 folder without the game", "data-link",
       [](const UpdateSet& s) { fs::create_directory(s.root() / "empty"); },
       "slot 1; page 2; slot 4; page 9; slot 3; page 8; clear; type EMPTY; slot 3; page 1"},
  };
  for (const Case& c : cases) {
    UpdateSet set(c.variant);
    // Cases with a null prepare hold an empty std::function, and calling one throws.
    if (c.prepare) c.prepare(set);
    // Taken after prepare, so the spoiled state is what must survive. It covers the whole set,
    // including the sample and prefs folders.
    const Tree before = snapshot(set.root());
    std::string steps = c.steps;
    const std::size_t empty = steps.find("EMPTY");
    // The temporary folder's path is known only now, so the table holds the word EMPTY and its 5
    // letters are replaced here.
    if (empty != std::string::npos) steps.replace(empty, 5, (set.root() / "empty").string());
    {
      // The inner block destroys the wizard before the snapshot below, so whatever the application
      // removes on its way out is gone by then.
      Wizard wizard(set);
      EXPECT_TRUE(wizard.play(steps.c_str())) << c.what << ": " << wizard.failure();
      // Leaving from the failure page.
      EXPECT_TRUE(wizard.play("slot 0")) << c.what << ": " << wizard.failure();
      EXPECT_TRUE(wizard.app().quit) << c.what;
    }
    EXPECT_EQ(snapshot(set.root()), before) << c.what;
    EXPECT_TRUE(headless::opened_documents().empty()) << c.what;
  }
}

// A package damaged from the good one, or a source that is no plain file, is refused at
// the first step of installing, before anything is staged, and the installation and its version stay as they were. Sizes that
// do not add up to the bodies would install every file shifted.
TEST(Wizard, ADamagedPackageIsRefusedBeforeAnythingIsStaged) {
  // Builds a damage function that rewrites slot n of the package header, a little-endian 32-bit
  // number at byte 4 * n, so slot 5 starts at byte 20. The file keeps its length. Both n and
  // change are captured by value because the returned function runs long after this call has
  // ended.
  const auto with_slot = [](int n, const std::function<int32_t(int32_t)>& change) {
    return [n, change](const fs::path& package) {
      std::string bytes = file_text(package);
      auto* slot = reinterpret_cast<uint8_t*>(bytes.data()) + 4 * n;
      write_le32(slot, change(read_le32(slot)));
      write_text(package, bytes);
    };
  };
  const auto fifo = [](const fs::path& p) {
    // mkfifo fails on a name that exists, so the plain file has to go first.
    fs::remove(p);
    ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
  };
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    // The file to damage, by name in the sample folder. Cases that give none damage the package.
    const char* file = UPDATE_PACKAGE_NAME;
  } cases[] = {
      {"a first slot of 0", with_slot(0, [](int32_t) { return 0; })},
      // The sizes still add up to the bodies: only the package's check tells.
      {"a first slot of 0 whose bytes the next takes",
       [](const fs::path& p) {
         std::string bytes = file_text(p);
         auto* slots = reinterpret_cast<uint8_t*>(bytes.data());
         // The sum must be stored before the first slot is cleared, or its size would be lost.
         // Sizes of 100 and 50 become 0 and 150: the total is unchanged, but the border between
         // the two bodies has moved.
         write_le32(slots + 4, read_le32(slots + 4) + read_le32(slots));
         write_le32(slots, 0);
         write_text(p, bytes);
       }},
      {"a byte of a body changed",
       [](const fs::path& p) {
         std::string bytes = file_text(p);
         // Flips a single bit past the header, so the sizes still agree with the file's length and
         // only the contents are wrong.
         bytes[UPDATE_HEADER_SIZE + 10] ^= 0x20;
         write_text(p, bytes);
       }},
      {"no check", with_slot(UPDATE_README_ENTRY, [](int32_t) { return 0; })},
      {"another check", with_slot(UPDATE_CHECK_SLOT, [](int32_t v) { return v ^ 1; })},
      {"a first slot one short", with_slot(0, [](int32_t v) { return v - 1; })},
      {"a first slot one long", with_slot(0, [](int32_t v) { return v + 1; })},
      {"a slot larger than the package", with_slot(5, [](int32_t) { return INT32_MAX; })},
      {"a byte after the last body", [](const fs::path& p) { write_text(p, file_text(p) + "x"); }},
      {"the last body a byte short",
       [](const fs::path& p) {
         const std::string bytes = file_text(p);
         write_text(p, bytes.substr(0, bytes.size() - 1));
       }},
      {"a FIFO", fifo},
      {"a FIFO for the readme", fifo, "readme_eng.txt"},
  };
  for (const Case& c : cases) {
    UpdateSet set;
    c.damage(set.sample() / c.file);
    // Only the installation and the settings are compared, both read after the damage, which
    // touches the sample folder alone.
    const Tree installed = snapshot(set.installed());
    const std::string settings = set.settings();
    Wizard wizard(set);
    EXPECT_TRUE(wizard.play("slot 1; page 2; slot 4; page 5")) << c.what << ": " << wizard.failure();
    // The counter must be read before end(), which destroys the application.
    EXPECT_EQ(wizard.app().step, 0) << c.what << ": refused at the first step";
    wizard.end();
    EXPECT_EQ(snapshot(set.installed()), installed) << c.what;
    EXPECT_EQ(set.settings(), settings) << c.what;
  }
}

// The update installs plain files with the package's modes alone: a program and a file
// of the installation that were links to files outside it (one of them setuid) are
// replaced by plain files, and what they led to stays as it was (the mode of the file
// a link led to was once taken over by the new program).
TEST(Wizard, PlainFilesOfThePackagesModesTakeThePlaceOfLinksLeadingOut) {
  UpdateSet set;
  TempDir outside;
  const fs::path program = outside.file("elsewhere"), data = outside.file("data.cfg");
  write_text(program, "someone else's program");
  write_text(data, "someone else's file");
  // The leading 4 is the setuid bit. It gives the program a mode that would show up if it were
  // carried over to the installed file.
  ASSERT_EQ(::chmod(program.c_str(), 04755), 0);
  ASSERT_EQ(::chmod(data.c_str(), 0600), 0);
  // Records modes as well as bytes, so a chmod through one of the links would be noticed too.
  const Tree before = snapshot(outside.path());
  const fs::path installed_program = set.installed() / "kv0001";
  const fs::path installed_data = update_test::installed_path(set.installed(), 1);  // euro.cfg
  fs::remove(installed_program);
  fs::remove(installed_data);
  fs::create_symlink(program, installed_program);
  fs::create_symlink(data, installed_data);
  Wizard wizard(set);
  ASSERT_TRUE(wizard.play("slot 1; page 2; slot 4; page 4")) << wizard.failure();
  // This compares contents by following links, so a link that survived and was written through
  // would still pass. The lstat checks below are what rule that out.
  EXPECT_EQ(differences(set.sample(), set.installed()), "");
  for (const auto& [path, mode] : {std::pair{installed_program, 0755}, std::pair{installed_data, 0644}}) {
    struct stat st;
    ASSERT_EQ(::lstat(path.c_str(), &st), 0) << path;
    EXPECT_TRUE(S_ISREG(st.st_mode)) << path;
    // The mask 07777 includes the setuid bit, so 0755 must match exactly: a leftover 04755 would
    // fail.
    EXPECT_EQ(st.st_mode & 07777, static_cast<mode_t>(mode)) << path;
  }
  EXPECT_EQ(snapshot(outside.path()), before);
}

// A FIFO in place of the settings file holds nothing up: the updater finds no
// installation, as without the file, and changes nothing.
TEST(Wizard, AFifoForTheSettingsIsNoInstallation) {
  UpdateSet set;
  fs::remove(set.settings_file());
  // Opening a FIFO for reading normally waits for a writer. None ever comes here, so an updater
  // that simply opened it would hang inside a pass, where the pass limit in play() cannot help.
  ASSERT_EQ(::mkfifo(set.settings_file().c_str(), 0644), 0);
  const Tree before = snapshot(set.root());
  Wizard wizard(set);
  EXPECT_TRUE(wizard.play("slot 1; page 1")) << wizard.failure();
  wizard.end();
  EXPECT_EQ(snapshot(set.root()), before);
}

// After a write failure, a retry into another folder installs from the first file: the
// version that could not be recorded ended the first attempt after its last file.
TEST(Wizard, ARetryInAnotherFolderStartsAfresh) {
  UpdateSet first;
  // Lends only its folder as the target of the retry. The wizard keeps the settings of the first
  // set throughout.
  UpdateSet second;
  // A folder occupying this name makes recording the version fail, which happens only after the
  // last file has been handled.
  fs::create_directory(first.prefs() / "settings.cfg.new");
  const Tree first_before = snapshot(first.installed());
  Wizard wizard(first);
  ASSERT_TRUE(wizard.play("slot 1; page 2; slot 4; page 9")) << wizard.failure();
  EXPECT_EQ(wizard.app().step, UPDATE_FILE_COUNT + 1) << "it failed at the end";
  EXPECT_EQ(snapshot(first.installed()), first_before);
  // Clears the obstacle while the wizard is still running, so the same application can succeed on
  // its second attempt.
  fs::remove(first.prefs() / "settings.cfg.new");
  const std::string steps = "slot 3; page 8; clear; type " + second.installed().string() + "; slot 3; page 2; slot 4; page 3";
  ASSERT_TRUE(wizard.play(steps.c_str())) << wizard.failure();
  // play() stops as soon as page 3 appears, when at most one step can have run. A counter kept
  // from the first attempt would still stand at UPDATE_FILE_COUNT + 1.
  EXPECT_LE(wizard.app().step, 1) << "from the first step";
  ASSERT_TRUE(wizard.play("page 4")) << wizard.failure();
  EXPECT_EQ(differences(second.sample(), second.installed()), "");
  EXPECT_EQ(snapshot(first.installed()), first_before) << "the first folder is untouched";
  // The new version goes into the first set's settings, although the files went to the second
  // set's folder.
  EXPECT_NE(first.settings().find(kNewVersion), std::string::npos) << "the version of the one installation";
}

// Escape, Exit or the close box between two files: the staged files go, the
// installation and its version stay.
TEST(Wizard, LeavingHalfwayChangesNothing) {
  for (const char* leave : {"key escape", "slot 0", "close"}) {
    UpdateSet set;
    const Tree before = snapshot(set.root());
    Wizard wizard(set);
    ASSERT_TRUE(wizard.play("slot 1; page 2; slot 4; page 3")) << wizard.failure();
    // Six passes take the installation part of the way. The ASSERT below makes sure it is still
    // under way, or leaving would prove nothing.
    for (int k = 0; k < 6; ++k) wizard.pass();
    ASSERT_EQ(wizard.app().page, PAGE_INSTALLING);
    // The result is ignored on purpose: play() breaks off once the application quits or is asked
    // to close, possibly before the script counts as done. The next line checks the outcome
    // instead.
    wizard.play(leave);
    EXPECT_TRUE(wizard.app().quit || wizard.app().close_requested) << leave;
    // Copied before end() destroys the application that holds it.
    const int step = wizard.app().step;
    EXPECT_LT(step, UPDATE_FILE_COUNT) << leave;
    wizard.end();
    EXPECT_EQ(snapshot(set.root()), before) << leave;
  }
}

// Starts its tests on page 8 with an empty folder field. The page is reached through a failed
// installation: the "data-link" set ends on page 9, and slot 3 there leads to the folder page.
class FolderPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wizard_.play("slot 1; page 2; slot 4; page 9; slot 3; page 8; clear")) << wizard_.failure();
  }
  UPDATER_APP& app() { return wizard_.app(); }
  // Delivers one keystroke and runs one pass. The character is put back first, so the key press is
  // read before it. Plain characters are sent with a virtual key of 0, while Backspace and Return
  // pass their code as both.
  void key(int virtual_key, int character) {
    backend().put_back({WindowEventKind::char_input, 0, 0, character});
    backend().put_back({WindowEventKind::key_down, 0, 0, virtual_key});
    wizard_.pass();
  }
  // Must stay declared before wizard_, which is built from it. Members are destroyed in reverse
  // order, so the application is gone before the set's folder is removed.
  UpdateSet set_{"data-link"};
  Wizard wizard_{set_};
};

TEST_F(FolderPage, TypingKeepsToPrintableCharactersAndTheField) {
  EXPECT_STREQ(app().install_folder, "");
  key(8, 8);
  EXPECT_STREQ(app().install_folder, "") << "Backspace on an empty folder";
  // 31 and 127 lie just outside the accepted range at either end; space and "~" below are its
  // first and last characters.
  for (int c : {31, 127, 128, 200, 255, 9}) key(0, c);
  EXPECT_STREQ(app().install_folder, "") << "only 32 to 126";
  key(0, ' ');
  key(0, '~');
  key(0, 'a');
  EXPECT_STREQ(app().install_folder, " ~a");
  key(8, 8);
  EXPECT_STREQ(app().install_folder, " ~");
  // The caret belongs to the button's text alone: install_folder itself still holds " ~".
  EXPECT_STREQ(app().buttons[2]->text, " ~|") << "the entry field shows the caret";
  // Up to the field's width, and no further.
  for (int i = 0; i < 150; ++i) key(0, 'W');
  // A copy, because install_folder is the live buffer that the next keystroke could change.
  const std::string full = app().install_folder;
  EXPECT_LT(full.size(), 150u);
  EXPECT_LE(app().text_width(BUTTON_FONT, full.c_str()), app().field_w);
  key(0, 'i');
  EXPECT_EQ(app().install_folder, full);
  // And never past 199 characters.
  std::memset(app().install_folder, 'i', 199);
  // The memset fills indexes 0 to 198, so the terminator goes at 199 and the text is exactly 199
  // characters long.
  app().install_folder[199] = 0;
  // Makes the field far wider than the text, so that only the limit on length can refuse the next
  // character.
  app().field_w = 30000;
  key(0, 'x');
  EXPECT_EQ(std::strlen(app().install_folder), 199u);
}

TEST_F(FolderPage, ReturnDoesNothingHere) {
  key(13, 13);
  EXPECT_EQ(app().page, PAGE_CHOOSE_FOLDER);
  EXPECT_FALSE(app().quit);
}

// The quick-start games are the "*.qst" files of the install's "qstart" folder, and
// nothing else.
TEST(Wizard, QuickStartFilesAreOnlyThoseOfTheirFolder) {
  UpdateSet set;
  const fs::path qstart = set.installed() / "qstart";
  fs::create_directories(qstart / "older");
  for (const fs::path& p : {qstart / "league.qst", qstart / "CUP.QST", qstart / "notes.txt", qstart / "older" / "old.qst",
                            set.installed() / "top.qst", qstart / "locked.qst"})
    write_text(p, "x");
  // With write permission taken from the file itself, deletion must not depend on being able to
  // write to it.
  fs::permissions(qstart / "locked.qst", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Wizard wizard(set);
  ASSERT_TRUE(wizard.play("slot 1; page 2")) << wizard.failure();
  UPDATER_APP& app = wizard.app();
  // With false the function only reports whether there are such files; with true it deletes them.
  EXPECT_TRUE(delete_quick_start_files(&app, false));
  EXPECT_TRUE(fs::exists(qstart / "league.qst")) << "asking deletes nothing";
  EXPECT_TRUE(delete_quick_start_files(&app, true));
  EXPECT_FALSE(fs::exists(qstart / "league.qst"));
  // The upper-case name shows that the ending is matched without regard to case.
  EXPECT_FALSE(fs::exists(qstart / "CUP.QST"));
  EXPECT_FALSE(fs::exists(qstart / "locked.qst")) << "a read-only one too";
  EXPECT_TRUE(fs::exists(qstart / "notes.txt"));
  EXPECT_TRUE(fs::exists(qstart / "older" / "old.qst"));
  EXPECT_TRUE(fs::exists(set.installed() / "top.qst"));
  // Nothing matching is left directly in the folder, so the answer is now false, even though
  // older/old.qst still exists.
  EXPECT_FALSE(delete_quick_start_files(&app, false));
}

// Pages 6, 7 and 10 are never reached by the wizard's road, but are whole pages.
TEST(Wizard, ThePagesNoRoadLeadsTo) {
  UpdateSet set;
  fs::create_directory(set.installed() / "qstart");
  write_text(set.installed() / "qstart" / "league.qst", "x");
  // Without this, the check at the end that Yes deleted the file could pass on a file that was
  // never there.
  ASSERT_TRUE(fs::exists(set.installed() / "qstart" / "league.qst"));
  Wizard wizard(set);
  // Walking to page 2 first gives the application its language and install folder, which the pages
  // set by hand below depend on.
  ASSERT_TRUE(wizard.play("slot 1; page 2")) << wizard.failure();
  UPDATER_APP& app = wizard.app();
  app.page = PAGE_CORRUPT_INSTALL;
  // Setting the page number alone leaves the old page's buttons in place, so draw_page() is called
  // to build the new ones before they are read.
  app.draw_page();
  EXPECT_STREQ(app.buttons[5]->text, updater_text(TEXT_INSTALLATION_CORRUPT, 0));
  EXPECT_EQ(app.buttons[3]->type, BUTTON_PANEL);
  EXPECT_EQ(app.buttons[4]->type, BUTTON_EXIT);
  app.page = PAGE_INCOMPATIBLE;
  app.draw_page();
  ASSERT_NE(app.buttons[5], nullptr);
  ASSERT_NE(app.buttons[6], nullptr) << "the long text wraps";
  // The second line of the wrapped text takes the next slot, 17 pixels lower.
  EXPECT_EQ(app.buttons[6]->y, app.buttons[5]->y + 17);
  ASSERT_TRUE(wizard.play("key return")) << wizard.failure();
  EXPECT_EQ(app.page, PAGE_INCOMPATIBLE) << "Return does nothing on page 10";
  EXPECT_FALSE(app.quit);
  // Page 7: No goes on without deleting, Yes (the default) deletes first.
  app.page = PAGE_QUICK_START;
  app.draw_page();
  EXPECT_EQ(app.buttons[4]->type, BUTTON_YES);
  EXPECT_EQ(app.buttons[3]->type, BUTTON_NO);
  EXPECT_LT(app.buttons[4]->x, app.buttons[3]->x) << "Yes at the left";
  ASSERT_TRUE(wizard.play("slot 3; page 4")) << wizard.failure();
  // Checked before page 7 is set again, since the second visit deletes this file.
  EXPECT_TRUE(fs::exists(set.installed() / "qstart" / "league.qst")) << "No keeps the quick-start files";
  app.page = PAGE_QUICK_START;
  app.draw_page();
  ASSERT_TRUE(wizard.play("key return; page 4")) << wizard.failure();
  EXPECT_FALSE(fs::exists(set.installed() / "qstart" / "league.qst")) << "Yes deleted the quick-start files";
  // Page 6: Return presses Exit.
  app.page = PAGE_CORRUPT_INSTALL;
  app.draw_page();
  // The result is not checked because the application quits on this key; the flag below tells
  // whether it worked.
  wizard.play("key return");
  EXPECT_TRUE(app.quit);
}

}  // namespace
