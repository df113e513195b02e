// The updater's mouse, keyboard, folder and binary files.
#include "updater/input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "update_fixture.h"

namespace {

// Sets the fields of the global updater_input by hand, in place of window events, and checks what
// KEYBOARD and MOUSE make of them; then opens, reads and writes small files through DIRECTORY and
// BINARY_FILE. A process may hold one MOUSE and one KEYBOARD at a time, so each test makes its own
// as a local. The headless backend is selected before either is constructed. DIRECTORY takes the
// current folder, so the file tests change into a temporary one first.
TEST(Keyboard, ReadKeyAnswersOnceForEachKey) {
  select_backend(BackendKind::headless);
  KEYBOARD keyboard;
  updater_input.virtual_key = 13;
  updater_input.character = 13;
  int c = -1, vk = -1;
  EXPECT_TRUE(keyboard.read_key(&c, &vk));
  EXPECT_EQ(c, 13);
  EXPECT_EQ(vk, 13);
  // The first read used the key up. A read that finds nothing still writes both outputs, setting
  // them to 0.
  EXPECT_FALSE(keyboard.read_key(&c, &vk));
  EXPECT_EQ(c, 0);
  EXPECT_EQ(vk, 0);
  updater_input.character = 'x';
  EXPECT_TRUE(keyboard.read_key(&c, &vk)) << "a character alone counts";
  EXPECT_EQ(c, 'x');
}

// The function keys are tried at both ends of their run: 112 is KEY_F1 and 120 gives 19, while
// 121, one further, falls to KEY_OTHER. So does 38, although 37 and 39 on either side of it have
// codes.
TEST(Keyboard, TheKeyMap) {
  const struct {
    int virtual_key, code;
  } cases[] = {{8, KEY_BACKSPACE}, {9, KEY_TAB},    {13, KEY_RETURN},  {27, KEY_ESCAPE},   {37, KEY_LEFT},
               {39, KEY_RIGHT},    {45, KEY_INSERT}, {46, KEY_DELETE}, {107, KEY_ADD},     {109, KEY_SUBTRACT},
               {112, KEY_F1},      {116, 15},        {120, 19},        {121, KEY_OTHER},   {38, KEY_OTHER},
               {65, KEY_OTHER},    {0, KEY_OTHER}};
  for (const auto& c : cases) EXPECT_EQ(KEYBOARD::map_virtual_key(c.virtual_key), c.code) << c.virtual_key;
}

TEST(Mouse, PositionButtonsAndCursor) {
  select_backend(BackendKind::headless);
  MOUSE mouse;
  EXPECT_EQ(mouse.cursor_shape(), CURSOR_BUSY) << "busy until the application says otherwise";
  // Constructing the mouse already sends its shape to the backend.
  EXPECT_EQ(backend().shown_cursor(), CURSOR_BUSY);
  updater_input.x = 17;
  updater_input.y = 33;
  updater_input.left = true;
  updater_input.right = true;
  int16_t x = 0, y = 0;
  mouse.get_position(&x, &y);
  EXPECT_EQ(x, 17);
  EXPECT_EQ(y, 33);
  EXPECT_TRUE(mouse.get_buttons());
  // Clears the shared input state itself, both buttons, and not a copy kept in the mouse.
  mouse.clear_buttons();
  EXPECT_FALSE(mouse.get_buttons());
  EXPECT_FALSE(updater_input.right);
  mouse.set_cursor_shape(CURSOR_ARROW);
  // Changes the shown cursor behind the mouse's back; otherwise the arrow would be showing already
  // and the refresh would prove nothing.
  backend().set_cursor(CURSOR_HAND);
  mouse.refresh_cursor();
  EXPECT_EQ(backend().shown_cursor(), CURSOR_ARROW) << "a move shows the shape again";
}

// EXPECT_EXIT runs its block in a child process, so the exit with 255 ends only that child, and
// its stderr is matched against the message.
TEST(Mouse, ASecondMouseOrKeyboardEndsTheProcess) {
  EXPECT_EXIT(
      {
        select_backend(BackendKind::headless);
        MOUSE first;
        MOUSE second;
      },
      ::testing::ExitedWithCode(255), "Second MOUSE class declared.");
  EXPECT_EXIT(
      {
        select_backend(BackendKind::headless);
        KEYBOARD first;
        KEYBOARD second;
      },
      ::testing::ExitedWithCode(255), "Second KEYBOARD class declared.");
}

TEST(Directory, NamesTheCurrentFolder) {
  TempDir dir;
  {
    ScopedCwd cwd(dir.path());
    DIRECTORY here;
    // The temporary path may lead through a symbolic link, while the current folder is reported
    // with links resolved, so the expected side is made canonical.
    EXPECT_EQ(std::string(here.folder()), std::filesystem::canonical(dir.path()).string());
  }
  // The root keeps its separator, so that a name in it is the file in the root.
  ScopedCwd root("/");
  DIRECTORY top;
  EXPECT_STREQ(top.folder(), "/");
  // Any entry of the root opens by its bare name (a folder too, for reading).
  const std::string entry = std::filesystem::directory_iterator("/")->path().filename().string();
  BINARY_FILE file;
  EXPECT_TRUE(file.open(&top, entry.c_str(), 0, BINARY_FILE::READ)) << entry;
}

class BinaryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    write_text(dir_.file("data.bin"), std::string("\x01\x02\x03\x04\x05\x06", 6));
  }
  // The order of these three matters: the folder is made, then entered, then named by here_.
  // Destruction runs backwards, so the process leaves the folder before it is deleted.
  TempDir dir_;
  ScopedCwd cwd_{dir_.path()};
  DIRECTORY here_;
};

TEST_F(BinaryFile, ModesAllowTheirOwnWork) {
  BINARY_FILE f;
  ASSERT_TRUE(f.open(&here_, "data.bin", 0, BINARY_FILE::READ));
  int32_t v = 0;
  ASSERT_TRUE(f.read_int32(&v));
  // The bytes 01 02 03 04 are read lowest first, giving 0x04030201; SWAP_BYTES turns the same four
  // into 0x01020304.
  EXPECT_EQ(v, 0x04030201);
  EXPECT_FALSE(f.write_byte(7)) << "no writes on a file opened for reading";
  uint8_t two[2];
  // Four of the six bytes are gone, so exactly two are left and the next read must fail.
  EXPECT_TRUE(f.read_bytes(two, 2));
  EXPECT_FALSE(f.read_bytes(two, 1)) << "past the end";
  f.close();
  // Compared after the close, when a write held in a buffer would have reached the disk.
  EXPECT_EQ(file_text(dir_.file("data.bin")), std::string("\x01\x02\x03\x04\x05\x06", 6));

  ASSERT_TRUE(f.open(&here_, "data.bin", BINARY_FILE::SWAP_BYTES, BINARY_FILE::READ));
  ASSERT_TRUE(f.read_int32(&v));
  EXPECT_EQ(v, 0x01020304) << "swapped";
  f.close();

  ASSERT_TRUE(f.open(&here_, "out.bin", 0, BINARY_FILE::WRITE));
  EXPECT_FALSE(f.read_int32(&v)) << "no reads on a file opened for writing";
  EXPECT_FALSE(f.read_bytes(two, 1));
  EXPECT_TRUE(f.write_byte('k'));
  f.close();
  EXPECT_EQ(file_text(dir_.file("out.bin")), "k");

  ASSERT_TRUE(f.open(&here_, "out.bin", 0, BINARY_FILE::APPEND));
  EXPECT_TRUE(f.write_byte('v'));
  f.close();
  EXPECT_EQ(file_text(dir_.file("out.bin")), "kv");
}

TEST_F(BinaryFile, RefusedOpens) {
  BINARY_FILE f;
  EXPECT_FALSE(f.open(&here_, "data.bin", 1, BINARY_FILE::APPEND)) << "appending cannot swap";
  EXPECT_FALSE(f.open(&here_, "data.bin", 0, 5));
  EXPECT_FALSE(f.open(&here_, "data.bin", 0, -1));
  EXPECT_FALSE(f.open(nullptr, "data.bin", 0, BINARY_FILE::READ));
  EXPECT_FALSE(f.open(&here_, "missing.bin", 0, BINARY_FILE::READ));
  // The same object went through five refused opens, and none of them left it holding a file.
  EXPECT_FALSE(f.is_open());
}

}  // namespace
