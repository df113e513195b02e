// The game configuration: its defaults, "game.cfg", the option table and its setters.
#include <cstring>
#include <filesystem>

#include "game_fixture.h"
#include "platform/files.h"
#include "platform/print.h"
#include "platform/probes.h"

namespace {

// Builds GAME_CONFIG_FILE images in memory, writes them out as the configuration file and checks
// what a GAME_CONFIG makes of them when it is constructed. The constructor is the step under test:
// it reads the file and brings up window, sound, fonts, language and currency, so a file, command
// line or device setting has to be in place before the object is declared. Later tests drive the
// setters and save(), on the configuration itself or on a copy that reports back to it. The
// results show partly in the object and partly in process-wide state such as game_sound and
// current_language.
std::string record_bytes(uint32_t magic, uint32_t flags, int32_t language, uint8_t currency, uint16_t days,
                         const std::string& folder, bool terminated = true) {
  GAME_CONFIG_FILE r{};
  r.magic = magic;
  r.flags = flags;
  r.language = language;
  r.currency = currency;
  r.auto_save_days = days;
  if (terminated)
    std::snprintf(r.save_folder, sizeof r.save_folder, "%s", folder.c_str());
  else
    std::memset(r.save_folder, 'x', sizeof r.save_folder);
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// Every group set to a value other than the default, traditional fonts.
constexpr uint32_t kStored = OPTION_DATABASE_MAXIMUM | OPTION_SCREEN_WINDOWED | OPTION_BACKGROUNDS_OFF |
                             OPTION_SOUND_OFF | OPTION_MATCHES_20000 | OPTION_AUTO_SAVE_EVERY | OPTION_COMPRESSED_NO |
                             OPTION_FLASHING_ON | OPTION_BACKGROUND_MATCHES_HIGH | OPTION_WAGES_YEARLY |
                             OPTION_PRINT_BOTH | OPTION_FONTS_TRADITIONAL;
// Neither font bit is set here, a word that names no value for its group; loading is expected to
// fill in the futuristic fonts.
constexpr uint32_t kNoFonts = kStored & ~OPTION_FONTS_TRADITIONAL;

// The expected word is computed from the same probes at run time, because processor, memory and
// printer differ between the machines that run the tests.
uint32_t machine_defaults() {
  return default_option_flags(get_cpu_speed_class(), get_total_memory_mb(), printer_installed());
}

class Config : public GameTest {
 protected:
  // The start folder is noted before a test constructs a GAME_CONFIG, so it can serve as the
  // expected fallback when a stored folder is not taken. The store folder has to exist, since a
  // stored folder that is gone is replaced.
  void SetUp() override {
    GameTest::SetUp();
    store = dir.file("saves");
    std::filesystem::create_directory(store);
    get_user_folder("", start_folder, sizeof start_folder);
  }
  std::string cfg() const { return dir.file(GAME_CONFIG_FILE_NAME); }
  std::string store;
  char start_folder[SAVE_FOLDER_SIZE] = "";
};

// Each group holds one bit per value, so a changed default clears one bit and sets another: from
// 0x092552A9 to 0x092652A9, 0x00010000 goes and 0x00020000 comes. The slow case has 256 MB and
// still gets the small database, so the processor class alone is enough for it. The cases of 62
// and 63 MB fix the memory limit from both sides.
TEST(ConfigDefaults, FollowTheProcessorMemoryAndPrinter) {
  struct Case {
    int cpu, memory;
    bool printer;
    uint32_t flags;
  } cases[] = {
      {1, 64, true, 0x092552A9},   // the standard word
      {0, 64, true, 0x092652A9},   // fast: flashing text on
      {2, 256, true, 0x092952AA},  // slow: the small database, background matches off
      {1, 62, false, 0x0A2552AA},  // little memory: the small database; no printer: to a file
      {0, 63, false, 0x0A2652A9},  // 63 MB is enough for the normal database
  };
  for (const Case& c : cases)
    EXPECT_EQ(default_option_flags(c.cpu, c.memory, c.printer), c.flags) << c.cpu << " " << c.memory;
}

// The thirteenth round passes -1 in place of 12, so the last 0 of the table is the answer for a
// language out of range.
TEST(ConfigDefaults, EachLanguageHasItsCurrency) {
  const int expected[] = {0, 24, 9, 10, 14, 20, 6, 11, 16, 18, 21, 0, 0};
  for (int language = 0; language < 13; ++language)
    EXPECT_EQ(default_currency_of_language(language == 12 ? -1 : language), expected[language]) << language;
}

// The fields lie without padding and in little-endian order: magic at 0, flags at 4, language at
// 8, currency at 12, days at 13 and the folder from 15. The cut lengths in the file test below
// count on these offsets.
TEST(ConfigFile, IsOnePackedRecordOf275Bytes) {
  EXPECT_EQ(sizeof(GAME_CONFIG_FILE), 275u);
  const std::string bytes = record_bytes(GAME_CONFIG_MAGIC, 0x01020304, 2, 9, 0x0A0B, "x");
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x7C\x11\x53\x15", 4));
  EXPECT_EQ(bytes.substr(4, 4), std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(bytes[12], 9);
  EXPECT_EQ(bytes.substr(13, 2), std::string("\x0B\x0A", 2));
  EXPECT_EQ(bytes[15], 'x');
}

// No file is not an error: settings_saved stays 0 and the constructor still opens the window and
// starts the sound from the default flags.
TEST_F(Config, WithoutAFileTheDefaultsAndTheKeyboardLanguage) {
  GAME_CONFIG config;
  EXPECT_EQ(config.flags, machine_defaults());
  EXPECT_EQ(config.language, LANGUAGE_ENGLISH);
  EXPECT_EQ(config.currency, 0);
  EXPECT_EQ(config.auto_save_days, 30);
  EXPECT_STREQ(config.save_folder, start_folder);
  EXPECT_STREQ(config.save_name, "");
  EXPECT_EQ(config.settings_saved, 0);
  EXPECT_EQ(config.copied_from, nullptr);
  EXPECT_TRUE(headless::window_open());
  EXPECT_EQ(headless::window_title(), "Kickvale 00/01");
  EXPECT_EQ(is_full_screen(), 1);
  EXPECT_NE(game_sound, nullptr);
  EXPECT_EQ(background_pictures_shown(), 1);
  EXPECT_EQ(scalable_fonts_on, 1);
}

// Fields are taken in file order, and those before a cut survive. With 10 bytes the flags (4 to 7)
// are whole but the language (8 to 11) is not, so kStored is kept and the language falls back.
// With 100 bytes the days are whole in the file, yet 30 is expected: they count only once the
// folder has been read too.
TEST_F(Config, EachFileGivesWhatWasReadAndOnlyAWholeFileIsKept) {
  const std::string good = record_bytes(GAME_CONFIG_MAGIC, kStored, LANGUAGE_TEST, 6, 14, store);
  struct Case {
    const char* what;
    std::string bytes;
    uint32_t flags;  // 0: the machine's defaults
    int language, currency, days;
    // The two are independent. A record read to its end with an unusable folder gives the start
    // folder, but the file stays. In the same way a currency of 25 or an interval of 366 days is
    // replaced by its default without the file being deleted.
    bool folder_stored, read;
  } cases[] = {
      {"good", good, kStored, LANGUAGE_TEST, 6, 14, true, true},
      {"bad magic", record_bytes(0x1553117D, kStored, LANGUAGE_TEST, 6, 14, store), 0, 0, 0, 30, false, false},
      {"cut in the magic", good.substr(0, 3), 0, 0, 0, 30, false, false},
      {"cut in the flags", good.substr(0, 6), 0, 0, 0, 30, false, false},
      {"cut in the language", good.substr(0, 10), kStored, 0, 0, 30, false, false},
      {"cut before the currency", good.substr(0, 12), kStored, LANGUAGE_TEST, 0, 30, false, false},
      {"cut in the days", good.substr(0, 14), kStored, LANGUAGE_TEST, 6, 30, false, false},
      {"cut in the folder", good.substr(0, 100), kStored, LANGUAGE_TEST, 6, 30, false, false},
      {"a folder that is gone", record_bytes(GAME_CONFIG_MAGIC, kStored, LANGUAGE_TEST, 6, 14, dir.file("gone")),
       kStored, LANGUAGE_TEST, 6, 14, false, true},
      {"a folder without its end", record_bytes(GAME_CONFIG_MAGIC, kStored, LANGUAGE_TEST, 6, 14, "", false), kStored,
       LANGUAGE_TEST, 6, 14, false, true},
      {"no font value", record_bytes(GAME_CONFIG_MAGIC, kNoFonts, LANGUAGE_TEST, 6, 14, store),
       kNoFonts | OPTION_FONTS_FUTURISTIC, LANGUAGE_TEST, 6, 14, true, true},
      {"a language not offered", record_bytes(GAME_CONFIG_MAGIC, kStored, LANGUAGE_SPANISH, 6, 14, store), kStored,
       LANGUAGE_ENGLISH, 6, 14, true, true},
      {"a currency out of range", record_bytes(GAME_CONFIG_MAGIC, kStored, LANGUAGE_TEST, 25, 14, store), kStored,
       LANGUAGE_TEST, 0, 14, true, true},
      {"auto save every 0 days", record_bytes(GAME_CONFIG_MAGIC, kStored, LANGUAGE_TEST, 6, 0, store), kStored,
       LANGUAGE_TEST, 6, 30, true, true},
      {"auto save every 366 days", record_bytes(GAME_CONFIG_MAGIC, kStored, LANGUAGE_TEST, 6, 366, store), kStored,
       LANGUAGE_TEST, 6, 30, true, true},
      {"a longer file", good + "more", kStored, LANGUAGE_TEST, 6, 14, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_text(cfg(), c.bytes);
    {
      // The inner block ends this configuration before the file is removed and the next case
      // constructs its own.
      GAME_CONFIG config;
      EXPECT_EQ(config.flags, c.flags ? c.flags : machine_defaults());
      EXPECT_EQ(config.language, c.language);
      EXPECT_EQ(current_language, c.language);
      EXPECT_EQ(config.currency, c.currency);
      EXPECT_EQ(config.auto_save_days, c.days);
      EXPECT_EQ(std::string(config.save_folder), c.folder_stored ? store : std::string(start_folder));
      EXPECT_EQ(config.settings_saved, c.read ? 1 : 0);
      EXPECT_EQ(std::filesystem::exists(cfg()), c.read) << "a file not read to its end is deleted";
      EXPECT_EQ(scalable_fonts_on, (config.flags & OPTION_FONTS_FUTURISTIC) ? 1 : 0);
      EXPECT_EQ(is_full_screen(), (config.flags & OPTION_SCREEN_FULL) ? 1 : 0);
      EXPECT_EQ(game_sound != nullptr, (config.flags & OPTION_SOUND_ON) != 0);
      EXPECT_EQ(background_pictures_shown(), (config.flags & OPTION_BACKGROUNDS_ON) ? 1 : 0);
    }
    // A file the constructor has already deleted is no problem here: remove returns false for a
    // missing path and does not throw.
    std::filesystem::remove(cfg());
  }
}

// 21 is not the currency 0 of a start without a file, so the match proves that the stored value
// reached the money code and not just the object.
TEST_F(Config, TheStoredCurrencyIsSelectedAtTheStart) {
  write_text(cfg(), record_bytes(GAME_CONFIG_MAGIC, kStored, LANGUAGE_ENGLISH, 21, 14, store));
  GAME_CONFIG config;
  EXPECT_EQ(get_currency(), 21);
}

// The comparison covers the unused end of the folder field as well: record_bytes leaves it zero,
// so save() has to write zeros after the name. The flags come back unchanged only if the
// constructor could apply them; sound that fails to start would be stored as off.
TEST_F(Config, SavingWritesTheFileByteForByte) {
  for (uint32_t flags : {kStored, machine_defaults()}) {
    const std::string bytes = record_bytes(GAME_CONFIG_MAGIC, flags, LANGUAGE_TEST, 6, 14, store);
    write_text(cfg(), bytes);
    GAME_CONFIG config;
    ASSERT_EQ(config.save(), 1);
    EXPECT_EQ(file_text(cfg()), bytes);
    EXPECT_FALSE(std::filesystem::exists(cfg() + ".new"));
  }
}

// The interval is changed to 90 so that the old bytes differ from what a successful save would
// write. A directory in the place of the temporary file makes the save fail before the real file
// is touched.
TEST_F(Config, AFailedSaveLeavesTheOldFile) {
  const std::string bytes = record_bytes(GAME_CONFIG_MAGIC, kStored, LANGUAGE_TEST, 6, 14, store);
  write_text(cfg(), bytes);
  GAME_CONFIG config;
  config.auto_save_days = 90;
  std::filesystem::create_directory(cfg() + ".new");  // the temporary name cannot be a file
  BoxRecorder boxes;
  EXPECT_EQ(config.save(), 0);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(file_text(cfg()), bytes);
}

// The file asks for full screen and sound, so both options have something to override. Their mixed
// case is deliberate input: other tests pass -nosound in small letters. The override goes into the
// flags themselves, which is why a later save makes it permanent.
TEST_F(Config, WindowedAndNoSoundOverrideAndAreWhatALaterSaveStores) {
  ScopedCommandLine options("-WINDOWED -NoSound");
  write_text(cfg(), record_bytes(GAME_CONFIG_MAGIC, machine_defaults(), LANGUAGE_ENGLISH, 0, 30, store));
  GAME_CONFIG config;
  EXPECT_EQ(config.flags & (OPTION_SCREEN_FULL | OPTION_SCREEN_WINDOWED), OPTION_SCREEN_WINDOWED);
  EXPECT_EQ(config.flags & (OPTION_SOUND_ON | OPTION_SOUND_OFF), OPTION_SOUND_OFF);
  EXPECT_EQ(is_full_screen(), 0);
  EXPECT_EQ(game_sound, nullptr);
  ASSERT_EQ(config.save(), 1);
  GAME_CONFIG_FILE stored{};
  std::memcpy(&stored, file_text(cfg()).data(), sizeof stored);
  EXPECT_EQ(stored.flags, config.flags);
}

// At start-up a machine without a sound device plays silent: one line on stderr, no box.
TEST_F(Config, SoundThatCannotStartIsSwitchedOffWithOneLineAndStoredOff) {
  // The device has to be missing before the constructor runs, as that is where the sound is
  // started. The capture encloses just the constructor, so the exact comparison sees no other
  // output.
  headless::set_audio_available(false);
  BoxRecorder boxes;
  ::testing::internal::CaptureStderr();
  GAME_CONFIG config;
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(said, "kv0001: no sound (no audio device); running silent (-nosound skips the sound)\n");
  EXPECT_EQ(config.flags & (OPTION_SOUND_ON | OPTION_SOUND_OFF), OPTION_SOUND_OFF);
  EXPECT_EQ(game_sound, nullptr);
  ASSERT_EQ(config.save(), 1);
  GAME_CONFIG_FILE stored{};
  std::memcpy(&stored, file_text(cfg()).data(), sizeof stored);
  EXPECT_EQ(stored.flags & OPTION_SOUND_OFF, OPTION_SOUND_OFF);
}

TEST_F(Config, SetOptionTakesEveryValueOfTheTableAndRefusesAnyOther) {
  GAME_CONFIG config;
  GAME_CONFIG copy(config);
  // The group is bound by reference because option_group_of is compared by address; a copy in the
  // loop variable would never match the table's entry.
  for (const GAME_OPTION_GROUP& group : GAME_OPTION_GROUPS) {
    const uint32_t mask = option_group_mask(group);
    for (int i = 0; i < group.value_count; ++i) {
      const uint32_t value = group.values[i].bit;
      EXPECT_EQ(copy.set_option(value), 1) << group.label << " " << value;
      EXPECT_EQ(copy.flags & mask, value) << "one value of the group";
      EXPECT_EQ(option_group_of(value), &group);
    }
  }
  BoxRecorder boxes;
  const uint32_t before = copy.flags;
  // A value has to be exactly one bit of the table, so 0, two bits together, and bits outside the
  // table are refused. Each refused set_option shows one box, five in all, and option_group_of
  // adds none.
  for (uint32_t bad : {0u, 3u, 0x20000000u, 0x80000000u, OPTION_AUTO_SAVE_NEVER | OPTION_AUTO_SAVE_EVERY}) {
    EXPECT_EQ(copy.set_option(bad), 0) << bad;
    EXPECT_EQ(option_group_of(bad), nullptr);
  }
  EXPECT_EQ(copy.flags, before);
  EXPECT_EQ(boxes.count(), 5u);
}

// Starting with -nosound means that switching the sound on creates a new game_sound, so its play
// log holds the sample and nothing else. The log goes away with the object, so it is read before
// the sound is switched off.
TEST_F(Config, SoundOnPlaysTheSampleAndOffStopsTheSound) {
  ScopedCommandLine options("-nosound");
  GAME_CONFIG config;
  ASSERT_EQ(game_sound, nullptr);
  ASSERT_EQ(config.set_option(OPTION_SOUND_ON), 1);
  ASSERT_NE(game_sound, nullptr);
  ASSERT_EQ(game_sound->play_log().size(), 1u);
  EXPECT_EQ(game_sound->play_log()[0].pan_code, PAN_CENTRE);
  EXPECT_EQ(game_sound->play_log()[0].path, std::string(make_path("KV3_SOUNDS", "intro2.wav")));
  EXPECT_EQ(game_sound->is_playing(game_sound->play_log()[0].slot), 1);
  ASSERT_EQ(config.set_option(OPTION_SOUND_OFF), 1);
  EXPECT_EQ(game_sound, nullptr);

  headless::set_audio_available(false);
  BoxRecorder boxes;
  // The call returns 1 although the sound cannot start: the option is valid, and the failure shows
  // in the box and in the flag set back to off. At start-up the same failure gives a line on
  // stderr and no box.
  EXPECT_EQ(config.set_option(OPTION_SOUND_ON), 1);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(config.flags & (OPTION_SOUND_ON | OPTION_SOUND_OFF), OPTION_SOUND_OFF);
  EXPECT_EQ(game_sound, nullptr);
}

TEST_F(Config, AutoSaveDaysCurrencyAndLanguageAreChecked) {
  GAME_CONFIG config;
  BoxRecorder boxes;
  struct Days {
    int days, result;
  } days[] = {{6, 0}, {7, 1}, {360, 1}, {365, 1}, {366, 0}, {0, 0}, {-7, 0}};
  // The interval is reset to 30 each round so that a refused value can be seen to leave it alone.
  // The limits are inclusive: 7 and 365 pass, 6 and 366 do not.
  for (const Days& d : days) {
    config.auto_save_days = 30;
    EXPECT_EQ(config.set_auto_save_days(d.days), d.result) << d.days;
    EXPECT_EQ(config.auto_save_days, d.result ? d.days : 30) << d.days;
  }
  for (int index : {-1, 25}) EXPECT_EQ(config.set_currency(index), 0);
  EXPECT_EQ(config.set_language(LANGUAGE_SPANISH), 0) << "not offered";
  // Four refused intervals (6, 366, 0 and -7), two currencies and one language make seven boxes.
  // The accepted calls come after this count.
  EXPECT_EQ(boxes.count(), 4u + 2u + 1u);
  EXPECT_EQ(config.set_currency(24), 1);
  EXPECT_EQ(config.currency, 24);
  // The currency was just set to 24, so the last check shows that a change of language replaces it
  // with that language's default.
  ASSERT_EQ(config.set_language(LANGUAGE_TEST), 1);
  EXPECT_EQ(current_language, LANGUAGE_TEST);
  EXPECT_EQ(config.language, LANGUAGE_TEST);
  EXPECT_EQ(config.currency, default_currency_of_language(LANGUAGE_TEST));
}

TEST_F(Config, AWorkingCopyAppliesOnlyWhenSaved) {
  GAME_CONFIG config;
  config.set_currency(0);
  config.save();
  ASSERT_EQ(get_currency(), 0);
  // The copy keeps a plain pointer to config and its save() writes the values back through it, so
  // config has to outlive the copy.
  GAME_CONFIG copy(config);
  EXPECT_EQ(copy.copied_from, &config);
  ASSERT_EQ(copy.set_currency(6), 1);
  copy.set_option(OPTION_BACKGROUNDS_OFF);
  copy.set_option(OPTION_FONTS_TRADITIONAL);
  copy.set_option(OPTION_SCREEN_WINDOWED);
  std::snprintf(copy.save_name, sizeof copy.save_name, "%s", "my game");
  EXPECT_EQ(get_currency(), 0) << "the money changes at Ok, not before";
  EXPECT_EQ(config.currency, 0);
  EXPECT_EQ(background_pictures_shown(), 1);

  // Saving the copy is the one step that moves its values into config, the money, the pictures,
  // the fonts and the window.
  ASSERT_EQ(copy.save(), 1);
  EXPECT_EQ(get_currency(), 6);
  EXPECT_EQ(config.currency, 6);
  EXPECT_EQ(config.flags, copy.flags);
  EXPECT_STREQ(config.save_name, "my game");
  EXPECT_EQ(config.settings_saved, 1);
  EXPECT_EQ(background_pictures_shown(), 0);
  EXPECT_EQ(scalable_fonts_on, 0);
  EXPECT_EQ(is_full_screen(), 0);
  EXPECT_TRUE(headless::window_open());
}

TEST_F(Config, NoLanguageDatabaseEndsTheProcessWithMinusOne) {
  // The variable is set in the test process and inherited by the child that EXPECT_EXIT runs;
  // ScopedEnv also covers the time after the child has ended.
  ScopedEnv data("KV3_DATA", dir.file("nowhere"));
  // An exit code is reported as eight bits, so -1 arrives as 255. The log sink turns the message
  // box into text on stderr, which is what the pattern is matched against.
  EXPECT_EXIT(
      {
        set_message_box_sink(MessageBoxSink::log);
        GAME_CONFIG config;
      },
      ::testing::ExitedWithCode(255), "game_config.cpp");
}

TEST_F(Config, NoWindowEndsTheProcessWithMinusOne) {
  // The driver name and the backend are changed inside the statement, so they affect the child
  // process alone and need no restoring. Both come before the constructor, which opens the window.
  EXPECT_EXIT(
      {
        set_message_box_sink(MessageBoxSink::log);
        setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
        select_backend(BackendKind::sdl);
        GAME_CONFIG config;
      },
      ::testing::ExitedWithCode(255), "Unable to initialise the graphics");
}

}  // namespace
