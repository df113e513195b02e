// The file browser: paths, the list, Ok by mode with its questions, the typed folder,
// Cancel and Info; and the Save Game Info screen on saves of three versions.
#include "game/file_screens.h"

#include <SDL2/SDL_keycode.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../database/world_fixture.h"
#include "comp/key_nation.h"
#include "database/db_world_files.h"
#include "game/comp_creators.h"
#include "game/game.h"
#include "game/message_dialogs.h"
#include "game/save_game.h"
#include "game/setup_helpers.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "screen_fixture.h"
#include "state/game_globals.h"

namespace {

namespace fs = std::filesystem;

// Handed to the browser and expected back in dialog_result.code. It must not be 0, which is what
// the code reads while nothing has been answered.
constexpr int32_t kCode = 5;

// A saved game's "general.dat" of the version: the id and as many summary bytes.
void write_save(const std::string& path, int32_t version, std::size_t summary_bytes, int kind = 22,
                const SAVE_SUMMARY* summary = nullptr) {
  // Without a summary from the caller, zeros are written. summary_bytes may be less than the
  // structure, to make an old or cut-off save, but not more, as the bytes are read from s.
  SAVE_SUMMARY s{};
  if (summary) s = *summary;
  // The kind matters to the list: check_saved_game_file accepts a save of kind 22 and leaves out
  // one of kind 23.
  ZFILE* z = zopen(path.c_str(), GENERAL_DAT_NAME, ZIP_APPEND, kind, ZIP_STORED);
  ASSERT_NE(z, nullptr);
  ASSERT_EQ(zwrite(&version, sizeof version, 1, z), 1u);
  if (summary_bytes) {
    ASSERT_EQ(zwrite(&s, summary_bytes, 1, z), 1u);
  }
  ASSERT_EQ(zclose(z), 1);
}

// Runs the browser on a real temporary folder, over a blank screen that remains when it closes.
// Tests press controls by action number: 1 takes the typed folder, 3 is Cancel, 4 is Ok and 5 is
// Info; list rows carry action 2. The outcome arrives in the global dialog_result and dialog_file,
// so the result is cleared before and after each test.
class FileBrowser : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    clear_dialog_result();
    folder_path = dir.file("saves");
    fs::create_directories(folder_path + "/old");
    // One name matches the filter exactly, one only when case is ignored, and one not at all.
    for (const char* f : {"alpha.sav", "Beta.SAV", "notes.txt"}) write_text(folder_path + "/" + f, "x");
    std::snprintf(folder, sizeof folder, "%s", folder_path.c_str());
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  }
  void TearDown() override {
    clear_dialog_result();
    ScreenTest::TearDown();
  }
  // Draws at once, because the helpers below look for widgets that exist only after a draw. The
  // member folder is passed as the browser's own buffer, which it also writes to.
  int open(int mode, const char* name = nullptr, int folder_mode = 0, int info = 0,
           FILE_BROWSER_CALLBACK callback = nullptr) {
    const int opened = open_file_browser_screen("Save Game", "Enter File Name", mode, folder, ".sav", name, callback,
                                                PIXEL_WHITE, PIXEL_NAVY, kCode, folder_mode, 0, 0, info);
    if (opened) draw();
    return opened;
  }
  // Types the name into the field and presses Ok.
  int ok_with(const char* name) {
    // Looked up on every call, since a redraw rebuilds the widgets and an older index may no
    // longer fit.
    const int field = name_field();
    EXPECT_GE(field, 0);
    d().guios[field].set_text(name, 0);
    return command(4);
  }
  // The folder field has action 1, so action 0 together with the edit flag picks out the name
  // field; -1 means that the screen on top has none.
  int name_field() {
    for (int i = 0; i < d().guio_count; ++i)
      if ((d().guios[i].kind & GUIO_EDIT) && d().guios[i].action == 0) return i;
    return -1;
  }
  // Gives the whole list, including rows scrolled out of view, but not the empty rows that pad a
  // short one.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == 2) out.push_back(d().guios[i].text);
    return out;
  }
  bool message_on_top(const char* text) {
    if (current_draw() != message_draw) return false;
    draw();
    if (widget_text(text) >= 0) return true;
    // The text box wraps the text over rows, keeping "?" with its word ('|') and spacing
    // words out: compare the rows joined and with their spacing undone.
    const auto plain = [](std::string t) {
      // Turns bars and line ends into spaces and runs of spaces into one, so "file|?" and "file
      // ?" both become "file ?". The expected text goes through it as well.
      std::string out;
      for (char c : t) {
        if (c == '|' || c == '\n') c = ' ';
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
      }
      return out;
    };
    std::string all;
    // The space put before each row keeps the last word of one row apart from the first word of
    // the next.
    for (int i = 0; i < d().guio_count; ++i) all += std::string(" ") + d().guios[i].text;
    return plain(all).find(plain(text)) != std::string::npos;
  }
  // Answers the message on top and runs the browser again; the browser's result.
  int answer(int32_t button) {
    // Closing the message hands its answer to the browser beneath, whose own result is returned:
    // SCREEN_CLOSE_STACKED if the answer finished the browser too. If the browser stays, it is
    // redrawn so that its widgets can be read.
    EXPECT_EQ(current_draw(), message_draw);
    draw();
    EXPECT_EQ(command(button), SCREEN_CLOSE_STACKED);
    const int result = close_top();
    if (current_draw() == file_browser_draw) draw();
    return result;
  }
  // A null dialog_file, meaning nothing was chosen, reads as an empty string.
  std::string chosen() const { return dialog_file ? dialog_file : ""; }
  // Joins with a backslash, as the browser does in the path it returns, even where paths on screen
  // show another separator.
  std::string in_folder(const char* name) const { return folder_path + "\\" + name; }

  // Keeps the original path for comparison, while folder changes as the browser trims, restores or
  // accepts what is typed.
  std::string folder_path;
  char folder[FILE_BROWSER_PATH_SIZE] = {};
};

TEST(BrowserPath, TheFilterIsAddedOnceAndALongPathIsRefused) {
  struct Case {
    const char* folder;
    const char* name;
    const char* filter;
    bool folder_mode;
    const char* path;  // null: refused
  };
  // 240 characters put the limit within reach of a short name: the separator and 18 more make 259,
  // which with the terminating null fill the buffer exactly.
  const std::string long_folder(240, 'f');
  const Case cases[] = {
      {"c:\\games", "cup run", ".sav", false, "c:\\games\\cup run.sav"},
      {"c:\\games", "cup run.SAV", ".sav", false, "c:\\games\\cup run.SAV"},
      {"c:\\games", "cup run.sa", ".sav", false, "c:\\games\\cup run.sa.sav"},
      {"c:\\games", "old", ".sav", true, "c:\\games\\old"},
      {"c:\\games", "notes", nullptr, false, "c:\\games\\notes"},
      {long_folder.c_str(), "a name of twenty ch", ".sav", false, nullptr},  // 240 + 1 + 19 + 4 = 264
      {long_folder.c_str(), "nineteen characters", "", false, nullptr},       // 240 + 1 + 19 = 260: no room for the end
  };
  for (const Case& c : cases) {
    char out[FILE_BROWSER_PATH_SIZE];
    const bool ok = build_browser_path(out, c.folder, c.name, c.filter, c.folder_mode);
    // On a refusal only the return value counts; the contents of out are not looked at.
    EXPECT_EQ(ok, c.path != nullptr) << c.name;
    if (c.path) {
      EXPECT_STREQ(out, c.path);
    }
  }
  char out[FILE_BROWSER_PATH_SIZE];
  EXPECT_TRUE(build_browser_path(out, long_folder.c_str(), std::string(18, 'n').c_str(), "", false));  // 259 chars
  EXPECT_EQ(std::strlen(out), 259u);
}

TEST_F(FileBrowser, ListsTheMatchingFilesWithoutTheirExtension) {
  ASSERT_EQ(open(FILE_MODE_OPEN), 1);
  EXPECT_EQ(rows(), (std::vector<std::string>{"alpha", "Beta"}));
  // Empty rows fill the list to six.
  const int16_t list = static_cast<int16_t>(screen_manager.get_param(15) - 1);
  ASSERT_TRUE(d().valid_area(list));
  EXPECT_EQ(d().areas[list].item_count, FILE_BROWSER_ROWS);
  shot("file_browser_open");
  // A row's name becomes the typed name.
  const int row = widget_text("Beta");
  ASSERT_GE(row, 0);
  // event takes the index of a widget, whereas command takes an action number.
  EXPECT_EQ(event(row), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_STREQ(d().guios[name_field()].text, "Beta");
}

TEST_F(FileBrowser, TheFileCallbackChoosesTheFilesListed) {
  write_save(in_folder("cup.sav"), -254002, sizeof(SAVE_SUMMARY));
  // Left out for its kind. alpha.sav and Beta.SAV also disappear, as they hold a single letter and
  // are not archives.
  write_save(in_folder("quick.sav"), -254002, sizeof(SAVE_SUMMARY), 23);
  ASSERT_EQ(open(FILE_MODE_SAVE, nullptr, 0, 0, check_saved_game_file), 1);
  EXPECT_EQ(rows(), (std::vector<std::string>{"cup"}));
}

TEST_F(FileBrowser, FolderModeListsSubFoldersAndFinishesWithoutACheck) {
  ASSERT_EQ(open(FILE_MODE_OPEN, nullptr, 1), 1);
  EXPECT_EQ(rows(), (std::vector<std::string>{"old"}));
  // No such folder exists, yet Ok finishes without a question, and the path gets no ".sav".
  EXPECT_EQ(ok_with("nowhere"), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_result.code, kCode);
  EXPECT_EQ(dialog_result.answer, FILE_BROWSER_CHOSEN);
  EXPECT_EQ(chosen(), in_folder("nowhere"));
}

TEST_F(FileBrowser, SixRowsAtATimeAndTheScrollIsKept) {
  for (int i = 0; i < 10; ++i) write_text(folder_path + "/game" + std::to_string(i) + ".sav", "x");
  ASSERT_EQ(open(FILE_MODE_OPEN), 1);
  // The screen stores the list's area number plus one, so one is taken off before it is used as an
  // index.
  const int16_t list = static_cast<int16_t>(screen_manager.get_param(15) - 1);
  // The ten files written here and the two from the set-up.
  EXPECT_EQ(rows().size(), 12u);
  EXPECT_TRUE(d().areas[list].scrolls);
  d().areas[list].scroll_by(4);
  const int first = d().areas[list].first_shown_row();
  EXPECT_GT(first, 0);
  // Picking a row rebuilds the screen, which would put the list back at its top if the scroll
  // position were not carried over.
  event(widget_text("game5"));
  draw();
  EXPECT_EQ(d().areas[list].first_shown_row(), first);
}

struct OkCase {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  int mode;
  const char* typed;
  const char* message;   // the message or question shown, null: none
  int32_t answer;        // the question's answer (0: a message, closed with Ok)
  // False means that the browser stays on top with no result pending.
  bool finishes;
};

// Each case gets its own set-up and folder, so a file deleted in one is still there for the next.
class FileBrowserOk : public FileBrowser, public ::testing::WithParamInterface<OkCase> {};

TEST_P(FileBrowserOk, ChecksTheChoiceByItsMode) {
  const OkCase& c = GetParam();
  ASSERT_EQ(open(c.mode), 1);
  int result = ok_with(c.typed);
  if (c.message) {
    EXPECT_EQ(result, SCREEN_REDRAW);
    EXPECT_TRUE(message_on_top(c.message)) << c.message;
    // A plain message is listed with answer 0 and closed with Ok. From here result is what the
    // browser made of the answer, so both kinds of case share the checks below.
    result = answer(c.answer ? c.answer : DIALOG_OK);
  }
  if (!c.finishes) {
    EXPECT_NE(result, SCREEN_CLOSE_STACKED);
    EXPECT_EQ(current_draw(), file_browser_draw);
    EXPECT_EQ(dialog_result.pending, 0);
    return;
  }
  EXPECT_EQ(result, SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_result.code, kCode);
  EXPECT_EQ(dialog_result.answer, FILE_BROWSER_CHOSEN);
  const std::string typed = c.typed;
  // A typed name without a dot gains the extension, so "gamma" ends as gamma.sav; "Beta.SAV" is
  // kept as typed, capitals included.
  EXPECT_EQ(chosen(), in_folder(typed.find('.') == std::string::npos ? (typed + ".sav").c_str() : c.typed));
}

// The same name can pass or fail by mode: "gamma" is refused for opening and deleting because it
// is missing, but saves without a question; "alpha" opens at once, but saving or deleting it asks
// first.
INSTANTIATE_TEST_SUITE_P(
    Modes, FileBrowserOk,
    ::testing::Values(OkCase{"open_existing", FILE_MODE_OPEN, "alpha", nullptr, 0, true},
                      OkCase{"open_capitals", FILE_MODE_OPEN, "Beta.SAV", nullptr, 0, true},
                      OkCase{"open_missing", FILE_MODE_OPEN, "gamma", "does not exist", 0, false},
                      OkCase{"blank", FILE_MODE_OPEN, "", "The file name entered is blank.", 0, false},
                      OkCase{"save_new", FILE_MODE_SAVE, "gamma", nullptr, 0, true},
                      OkCase{"save_replace_no", FILE_MODE_SAVE, "alpha", "Replace this file ?", DIALOG_NO, false},
                      OkCase{"save_replace_yes", FILE_MODE_SAVE, "alpha", "Replace this file ?", DIALOG_YES, true},
                      OkCase{"delete_missing", FILE_MODE_DELETE, "gamma", "does not exist", 0, false},
                      OkCase{"delete_no", FILE_MODE_DELETE, "alpha", "Delete the file", DIALOG_NO, false},
                      OkCase{"delete_yes", FILE_MODE_DELETE, "alpha", "Delete the file", DIALOG_YES, true}),
    [](const ::testing::TestParamInfo<OkCase>& info) { return std::string(info.param.name); });

// The folder and the paths in the messages are shown with the system's separator, the
// folder's own end and a join being one.
TEST_F(FileBrowser, PathsAreShownWithTheSystemSeparator) {
  std::snprintf(folder, sizeof folder, "%s\\", folder_path.c_str());
  ASSERT_EQ(open(FILE_MODE_SAVE), 1);
  const int field = widget(1);
  ASSERT_GE(field, 0);
  EXPECT_STREQ(d().guios[field].text, folder_path.c_str());
  // The separator at the end is removed from the caller's buffer too, not just from the text
  // shown.
  EXPECT_STREQ(folder, folder_path.c_str());
  EXPECT_EQ(ok_with("alpha"), SCREEN_REDRAW);
  EXPECT_TRUE(message_on_top(("The file \"" + folder_path + "/alpha.sav\" already exists.").c_str()));
}

TEST_F(FileBrowser, EveryLabelFitsInEitherFontSetting) {
  // Info is switched on so that its label is measured with the rest.
  ASSERT_EQ(open(FILE_MODE_SAVE, nullptr, 0, 1), 1);
  expect_labels_fit("file_browser");
  // alpha.sav exists, so saving brings up the replace question, whose labels are measured next.
  EXPECT_EQ(ok_with("alpha"), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), message_draw);
  expect_labels_fit("file_question");
}

TEST_F(FileBrowser, ANameTooLongForAPathIsRefusedNotCut) {
  ASSERT_EQ(open(FILE_MODE_SAVE), 1);
  // 250 characters and the folder cannot fit in a path. A cut name could point at a different
  // file, so nothing is chosen and dialog_file stays null.
  EXPECT_EQ(ok_with(std::string(250, 'n').c_str()), SCREEN_REDRAW);
  EXPECT_TRUE(message_on_top("File Doesn't Exist"));
  EXPECT_NE(answer(DIALOG_OK), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_file, nullptr);
}

TEST_F(FileBrowser, ATypedFolderThatIsMissingIsRefusedOrCreated) {
  const std::string missing = folder_path + "\\new";
  // Open mode: refused, the last valid folder comes back.
  ASSERT_EQ(open(FILE_MODE_OPEN), 1);
  // Writing to the shared buffer takes the place of typing in the folder field; command(1) then
  // acts as if the field had been left.
  std::snprintf(folder, sizeof folder, "%s", missing.c_str());
  EXPECT_EQ(command(1), SCREEN_REDRAW);
  EXPECT_TRUE(message_on_top("could not be found."));
  // Already restored while the message is still up, so closing it has nothing to undo.
  EXPECT_EQ(std::string(folder), folder_path);
  answer(DIALOG_OK);
  // Drops the open screens, so the save-mode part starts again from a blank one.
  screen_manager.free_history();

  // Save mode: No restores, Yes creates it and it becomes the folder.
  ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  ASSERT_EQ(open(FILE_MODE_SAVE), 1);
  std::snprintf(folder, sizeof folder, "%s", missing.c_str());
  EXPECT_EQ(command(1), SCREEN_REDRAW);
  EXPECT_TRUE(message_on_top("Create this directory ?"));
  answer(DIALOG_NO);
  EXPECT_EQ(std::string(folder), folder_path);
  // No put the old folder back, so the missing one has to be entered again before Yes can be
  // tried.
  std::snprintf(folder, sizeof folder, "%s", missing.c_str());
  command(1);
  EXPECT_EQ(answer(DIALOG_YES), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(fs::is_directory(folder_path + "/new"));
  EXPECT_EQ(std::string(folder), missing);
  // The list follows the new folder, which is still empty.
  EXPECT_TRUE(rows().empty());

  // An existing folder is taken and the list rebuilt.
  std::snprintf(folder, sizeof folder, "%s", folder_path.c_str());
  EXPECT_EQ(command(1), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(rows().size(), 2u);
}

TEST_F(FileBrowser, CancelAnswersNothingAndEscapeCancels) {
  ASSERT_EQ(open(FILE_MODE_SAVE, "cup run"), 1);
  EXPECT_STREQ(d().guios[name_field()].text, "cup run");  // the initial name in save mode
  EXPECT_EQ(command(3), SCREEN_CLOSE_STACKED);
  // The code is set on Cancel as well; the caller tells it from a choice by the answer, 0 instead
  // of FILE_BROWSER_CHOSEN.
  EXPECT_EQ(dialog_result.code, kCode);
  EXPECT_EQ(dialog_result.answer, 0);
  EXPECT_EQ(dialog_file, nullptr);
  close_top();
  // Without this the first Cancel's result would still be there and could satisfy the check after
  // Escape.
  clear_dialog_result();
  ASSERT_EQ(open(FILE_MODE_OPEN), 1);
  EXPECT_EQ(press_key(VK_ESCAPE), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_result.answer, 0);
}

// Typed into the name field in the window: Tab only moves on (Return is Ok), and one
// click on Cancel after typing cancels, opening nothing.
TEST_F(FileBrowser, TabAfterTypingMovesOnAndOneClickCancels) {
  ASSERT_EQ(open(FILE_MODE_OPEN), 1);
  // Goes through the window's input queue rather than command, so that moving the focus after
  // typing takes part.
  headless::text("alpha");
  headless::key(SDLK_TAB);
  EXPECT_EQ(read_input(), 0);
  EXPECT_EQ(current_draw(), file_browser_draw);
  // The code is still 0 from the set-up, so it would show kCode if Tab had finished the browser.
  EXPECT_EQ(dialog_result.code, 0) << "Tab opened the file";
  headless::key(SDLK_TAB, true);
  // Typing again leaves an edit open when the click arrives; that one click must both end the edit
  // and press Cancel.
  headless::text("x");
  const GUIO& cancel = d().guios[widget(3)];
  headless::left_click((cancel.x0 + cancel.x1) / 2, (cancel.y0 + cancel.y1) / 2);
  EXPECT_EQ(read_input(), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_result.code, kCode);
  EXPECT_EQ(dialog_result.answer, 0);
  EXPECT_EQ(dialog_file, nullptr);
}

TEST_F(FileBrowser, InfoOnSavesOfThreeVersions) {
  SAVE_SUMMARY s{};
  std::snprintf(s.version_text, sizeof s.version_text, "3.89 GDI");
  // Twenty names are too long for one row, which makes the text wrap.
  std::snprintf(s.selected_nations, sizeof s.selected_nations,
                "England, Scotland, Wales, Northern Ireland, Republic Of Ireland, France, Germany, Italy, Spain, "
                "Portugal, Holland, Belgium, Denmark, Norway, Sweden, Finland, Poland, Russia, Turkey, Greece");
  std::snprintf(s.seats[0].manager_name, sizeof s.seats[0].manager_name, "Ann Marsh");
  std::snprintf(s.seats[0].club_text, sizeof s.seats[0].club_text, "Kickvale / England");
  // Three days and 3723 seconds, which are 1 hour (3600), 2 minutes (120) and 3 seconds.
  s.play_time = 3 * 86400 + 3723;
  s.save_time = 1000000000;
  write_save(in_folder("current.sav"), -254002, sizeof s, 22, &s);
  write_save(in_folder("older.sav"), -253990, SAVE_SUMMARY_OLD_SIZE, 22, &s);
  // Holds the version alone, so Info has nothing to show for it.
  write_save(in_folder("oldest.sav"), -253986, 0);
  struct Case {
    const char* name;
    bool info;
  };
  // The texts compared below are English, so the language is set for the loop and put back after
  // it.
  const int language = current_language;
  current_language = LANGUAGE_ENGLISH;
  for (const Case& c : {Case{"current", true}, Case{"older", true}, Case{"oldest", false}}) {
    ASSERT_EQ(open(FILE_MODE_SAVE, nullptr, 0, 1), 1);
    d().guios[name_field()].set_text(c.name, 0);
    // Info returns the same result whether it succeeds or not; the screen on top tells which.
    EXPECT_EQ(command(5), SCREEN_REDRAW) << c.name;
    if (c.info) {
      ASSERT_EQ(current_draw(), create_save_file_summary_screen) << c.name;
      draw();
      EXPECT_GE(widget_text("Ann Marsh (Kickvale / England)"), 0);
      EXPECT_GE(widget_text("Remember to feed the cat"), 0);
      EXPECT_GE(widget_text("Days: 3  Hours: 1  Minutes: 2  Seconds: 3"), 0);
      // The long list of nations wraps onto the rows below its label.
      bool last_nation = false;
      for (int i = 0; i < d().guio_count; ++i)
        last_nation |= std::string(d().guios[i].text).ends_with("Turkey, Greece");
      EXPECT_TRUE(last_nation);
      shot(c.name[0] == 'c' ? "save_info_current" : "save_info_older");
      EXPECT_EQ(command(1), SCREEN_CLOSE_STACKED);
    } else {
      EXPECT_TRUE(message_on_top("Could not find information about save game.")) << c.name;
    }
    screen_manager.free_history();
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  }
  current_language = language;
}

// A save the game wrote: Info reads what the save put in.
TEST_F(FileBrowser, InfoOnASaveTheGameWrote) {
  // The order matters: the world is loaded and the competition hooks and key nations are set up
  // before a game is created, and only then is there something to save.
  const std::string world = built_world(dir, "world", "keys.txt");
  ASSERT_TRUE(load_world_database(world.c_str()));
  register_comp_hooks();
  ASSERT_TRUE(create_key_nation_table());
  ASSERT_EQ(create_new_game(), 1);
  write_text(std::string(temp_folder()) + "/club_dates.tmp", "dates");  // as the competitions leave it
  ASSERT_EQ(save_game_data(in_folder("season.sav").c_str(), SAVE_KIND_GAME), 1);
  SAVE_SUMMARY summary;
  int32_t version = 0;
  EXPECT_EQ(read_save_summary(in_folder("season.sav").c_str(), &summary, &version), SummaryRead::ok);
  EXPECT_EQ(version, CURRENT_SAVE_VERSION);
  EXPECT_STREQ(summary.version_text, get_version_string());
  // The initial name fills the field, so Info can be pressed without typing. The callback also has
  // to accept this save for it to be listed.
  ASSERT_EQ(open(FILE_MODE_SAVE, "season", 0, 1, check_saved_game_file), 1);
  EXPECT_EQ(rows(), (std::vector<std::string>{"season"}));
  EXPECT_EQ(command(5), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), create_save_file_summary_screen);
  draw();
  EXPECT_GE(widget_text(get_version_string()), 0);
  destroy_game(0);
}

TEST(SaveSummary, ReadTextsEndInsideTheirFieldsAndTheVersionDecidesTheSize) {
  TempDir dir;
  SAVE_SUMMARY s;
  // Fills every byte, so no text in the file has an end and the reader must supply one.
  std::memset(static_cast<void*>(&s), 'A', sizeof s);  // no text terminated
  s.save_time = 77;
  write_save(dir.file("full.sav"), -254002, sizeof s, 22, &s);
  // The version picks the size to read: -253987 goes with the old, smaller summary and -254002
  // with the full one.
  write_save(dir.file("old.sav"), -253987, SAVE_SUMMARY_OLD_SIZE, 22, &s);
  write_save(dir.file("short.sav"), -254002, 100, 22, &s);
  SAVE_SUMMARY out;
  int32_t version = 0;
  ASSERT_EQ(read_save_summary(dir.file("full.sav").c_str(), &out, &version), SummaryRead::ok);
  EXPECT_EQ(version, -254002);
  // strnlen would give the whole field size if no end were found; one less means that the last
  // byte was made the terminator.
  EXPECT_EQ(strnlen(out.selected_nations, sizeof out.selected_nations), sizeof out.selected_nations - 1);
  EXPECT_EQ(strnlen(out.version_text, sizeof out.version_text), sizeof out.version_text - 1);
  EXPECT_EQ(strnlen(out.seats[15].club_text, sizeof out.seats[15].club_text), sizeof out.seats[15].club_text - 1);
  EXPECT_EQ(+out.save_time, 77);
  ASSERT_EQ(read_save_summary(dir.file("old.sav").c_str(), &out, &version), SummaryRead::ok);
  // out still held 77 from the read before, so 0 shows that what an old save lacks is cleared and
  // not left over.
  EXPECT_EQ(+out.save_time, 0);
  // A version that calls for the full summary with only 100 bytes behind it counts as no summary;
  // a file that does not exist gives no_member instead.
  EXPECT_EQ(read_save_summary(dir.file("short.sav").c_str(), &out, &version), SummaryRead::no_summary);
  EXPECT_EQ(read_save_summary(dir.file("none.sav").c_str(), &out, &version), SummaryRead::no_member);
}

TEST_F(FileBrowser, TheInfoScreenOfAnUnreadableSaveStillHasOk) {
  write_save(in_folder("short.sav"), -254002, 100);
  // Collects the message boxes, so that two draws can be shown to report the failure once.
  BoxRecorder boxes;
  ASSERT_EQ(open_save_summary_screen(in_folder("short.sav").c_str()), 1);
  draw();
  draw();  // told once
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_NE(boxes.texts()[0].find("unable to read in the save game summary"), std::string::npos);
  EXPECT_EQ(command(1), SCREEN_CLOSE_STACKED);
}

}  // namespace
