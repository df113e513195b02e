/*
 * Checks sound from the bytes of a WAV file up to the game's single sound object. WAV images are
 * built in memory and either go straight to parse_wav or are written to a temporary folder for
 * SOUND to play by path. The gain and mixer tests need no device, while the Sound suite runs each
 * case once on the headless backend and once on SDL with its dummy driver. The chosen backend and
 * SDL_AUDIODRIVER are process-wide, so both must be set before a sound object is made, and the
 * backend is put back to automatic afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/sound.h"
#include "support/boxes.h"
#include "support/temp_dir.h"

// The backend a case runs on, by name in test listings rather than as bytes.
static void PrintTo(BackendKind kind, std::ostream* os) {
  *os << (kind == BackendKind::sdl ? "SdlDummy" : kind == BackendKind::headless ? "Headless" : "Automatic");
}

namespace {

// WAV numbers are little-endian, low byte first: 8000 = 0x1F40 is stored as 40 1F.
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void put_id(std::vector<uint8_t>& b, const char* id) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(id[i]));
}

// The defaults give a valid file, so a test changes just the field it is about. They make 44
// header bytes and 800 * 2 sample bytes, 1644 in all; the patch offsets used further down count on
// this layout.
struct WavSpec {
  int tag = 1;
  int channels = 1;
  int rate = 8000;
  int bits = 16;
  int frames = 800;  // 0.1 s
  int sample = 1000;
  const char* fmt_id = "fmt ";
  bool list_before_data = false;
};

std::vector<uint8_t> make_wav(const WavSpec& s) {
  std::vector<uint8_t> b;
  const int align = s.channels * s.bits / 8;
  put_id(b, "RIFF");
  put32(b, 0);  // ignored
  put_id(b, "WAVE");
  put_id(b, s.fmt_id);
  put32(b, 16);
  put16(b, s.tag);
  put16(b, s.channels);
  put32(b, s.rate);
  put32(b, s.rate * align);
  put16(b, align);
  put16(b, s.bits);
  if (s.list_before_data) {
    put_id(b, "LIST");
    // RIFF chunks start on even offsets, and the pad byte is not counted in the size. A reader
    // that steps by 3 instead of 4 would miss the data chunk.
    put32(b, 3);  // odd: padded to 4
    for (uint8_t c : {'a', 'b', 'c', '\0'}) b.push_back(c);
  }
  put_id(b, "data");
  put32(b, s.frames * align);
  for (int i = 0; i < s.frames * s.channels; ++i) {
    // Eight-bit WAV samples are unsigned with silence at 128. A sample of 2560 is stored as 128 +
    // 10 = 138 and widens back to 10 * 256 = 2560; only multiples of 256 survive this round trip
    // exactly.
    if (s.bits == 8)
      b.push_back(static_cast<uint8_t>(128 + s.sample / 256));
    else
      put16(b, static_cast<uint16_t>(static_cast<int16_t>(s.sample)));
  }
  return b;
}

// The file is closed before the path is returned, so a caller can hand the path straight to play.
std::string write_file(const TempDir& dir, const std::string& name, const std::vector<uint8_t>& b) {
  const std::string path = dir.file(name);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(b.data(), 1, b.size(), f);
  std::fclose(f);
  return path;
}

TEST(Wav, ReadsPcmOfEightAndSixteenBitsMonoAndStereo) {
  struct Case {
    int channels, bits, sample;
    int16_t widened;
  } cases[] = {{1, 16, 1000, 1000}, {2, 16, -2000, -2000}, {1, 8, 256 * 10, 2560}, {2, 8, -256 * 5, -1280}};
  for (const Case& c : cases) {
    WavSpec spec;
    spec.channels = c.channels;
    spec.bits = c.bits;
    spec.sample = c.sample;
    const auto bytes = make_wav(spec);
    WAV_SOUND wav;
    ASSERT_TRUE(parse_wav(bytes.data(), bytes.size(), &wav)) << c.channels << "/" << c.bits;
    EXPECT_EQ(wav.channels, c.channels);
    EXPECT_EQ(wav.bits, c.bits);
    EXPECT_EQ(wav.rate, 8000);
    // A frame holds one sample per channel, so stereo also counts 800 although it stores 1600
    // samples.
    EXPECT_EQ(wav.frames(), 800u);
    EXPECT_EQ(wav.samples[0], c.widened);
  }
  WavSpec listed;
  listed.list_before_data = true;
  const auto bytes = make_wav(listed);
  WAV_SOUND wav;
  EXPECT_TRUE(parse_wav(bytes.data(), bytes.size(), &wav)) << "other chunks before the data";
}

TEST(Wav, RefusesAnythingElseWithoutReadingPastTheEnd) {
  const auto good = make_wav(WavSpec{});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  // Overwrites bytes in a copy and keeps the length, so the header lies about a file that is
  // otherwise whole. The patch must fit inside the file.
  auto patched = [&](std::size_t at, std::vector<uint8_t> with) {
    auto b = good;
    std::copy(with.begin(), with.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
  };
  auto sized = [&](std::size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + n); };
  auto with = [](auto change) {
    WavSpec s;
    change(s);
    return make_wav(s);
  };
  cases.push_back({"not RIFF", patched(0, {'R', 'I', 'F', 'X'})});
  cases.push_back({"not WAVE", patched(8, {'A', 'V', 'I', ' '})});
  // Byte 15 keeps its blank, so the refusal has to come from the three letters before it.
  cases.push_back({"bytes 12-14 not fmt", patched(12, {'L', 'I', 'S'})});
  cases.push_back({"format chunk past the end", patched(16, {0xFF, 0xFF, 0, 0})});
  // Offset 40 holds the data size; these bytes read as 65536, far more than the 1600 that follow.
  cases.push_back({"data past the end", patched(40, {0, 0, 1, 0})});
  cases.push_back({"cut in the samples", sized(good.size() - 1)});
  cases.push_back({"cut in the header", sized(30)});
  // The first 36 bytes end exactly after the format chunk, so the format is complete and only the
  // data is absent.
  cases.push_back({"no data chunk", sized(36)});
  cases.push_back({"only RIFF", sized(4)});
  cases.push_back({"empty", {}});
  cases.push_back({"float samples", with([](WavSpec& s) { s.tag = 3; })});
  cases.push_back({"three channels", with([](WavSpec& s) { s.channels = 3; })});
  cases.push_back({"no channels", with([](WavSpec& s) { s.channels = 0; })});
  cases.push_back({"24 bits", with([](WavSpec& s) { s.bits = 24; })});
  cases.push_back({"no frames", with([](WavSpec& s) { s.frames = 0; })});
  cases.push_back({"rate 0", with([](WavSpec& s) { s.rate = 0; })});
  // Mono 16-bit frames take 2 bytes, so an align of 3 contradicts the other fields.
  cases.push_back({"block align wrong", patched(32, {3, 0})});
  for (const Case& c : cases) {
    WAV_SOUND wav;
    // A copy of exactly the file's size, so that ASan sees any read past it.
    std::vector<uint8_t> exact(c.bytes);
    EXPECT_FALSE(parse_wav(exact.data(), exact.size(), &wav)) << c.what;
  }
}

// A gain is 10^(hundredths / 2000), and pan weakens only the side it turns away from. With pan
// -2000 and volume -600 the left gets 10^-0.3 = 0.50119, and the right also loses 2000, which
// gives 0.050119.
TEST(SoundGains, PanAndVolumeInHundredthsOfADecibel) {
  struct Case {
    int pan, volume;
    float left, right;
  } cases[] = {
      {0, 0, 1.0f, 1.0f},           {-5000, 0, 1.0f, 0.0031623f}, {5000, 0, 0.0031623f, 1.0f},
      {0, -2000, 0.1f, 0.1f},       {0, -10000, 0.0f, 0.0f},      {-2000, -600, 0.50119f, 0.050119f},
  };
  for (const Case& c : cases) {
    float l, r;
    sound_gains(c.pan, c.volume, &l, &r);
    EXPECT_NEAR(l, c.left, 1e-4) << c.pan << " " << c.volume;
    EXPECT_NEAR(r, c.right, 1e-4) << c.pan << " " << c.volume;
  }
}

TEST(SoundMixer, MixesWithPanAndVolumeAndEndsUnlessLooping) {
  auto wav = std::make_shared<WAV_SOUND>();
  wav->channels = 1;
  wav->rate = 100;
  wav->bits = 16;
  wav->samples.assign(10, 10000);
  // The mixer runs at the sound's own rate, so the ten samples fill exactly ten output frames.
  // Output is interleaved: frame 15 has its left sample at 2 * 15 and its right one after it.
  SOUND_MIXER mixer(100);
  mixer.install(0, wav);
  mixer.set_pan(0, SOUND_PAN_LEFT);
  mixer.start(0, false);
  std::vector<int16_t> out(2 * 20, 0);
  mixer.mix(out.data(), 20);
  EXPECT_EQ(out[0], 10000);
  EXPECT_NEAR(out[1], 31, 1);  // -50 dB
  EXPECT_EQ(out[2 * 15], 0) << "nothing after the end";
  EXPECT_FALSE(mixer.info(0).playing);

  // Pan stays with the slot between starts; without this reset the right side would still be 50 dB
  // down and the check for 1000 on both sides would fail.
  mixer.set_pan(0, 0);
  mixer.set_volume(0, -2000);
  mixer.start(0, true);
  // Twenty frames are two whole rounds of the ten-sample loop, so the position is back at 0.
  mixer.mix(out.data(), 20);
  EXPECT_EQ(out[2 * 15], 1000);
  EXPECT_EQ(out[2 * 15 + 1], 1000);
  EXPECT_TRUE(mixer.info(0).playing);
  EXPECT_EQ(mixer.info(0).position, 0u);
}

// The same behaviour under the headless mixer and the SDL one with the dummy driver.
class Sound : public ::testing::TestWithParam<BackendKind> {
 protected:
  void SetUp() override {
    // SDL reads this variable when it opens audio, so it must be set before a test makes its
    // SOUND; the dummy driver needs no sound hardware.
    if (GetParam() == BackendKind::sdl) setenv("SDL_AUDIODRIVER", "dummy", 1);
    select_backend(GetParam());
    short_ = write_file(dir_, "short.wav", make_wav(WavSpec{}));  // 0.1 s
    WavSpec stereo;
    stereo.channels = 2;
    // Long enough to be still playing when the 0.1 s sound has ended, which the tests need to tell
    // the two apart.
    stereo.frames = 8000 * 2;  // 2 s
    long_ = write_file(dir_, "long.wav", make_wav(stereo));
  }
  void TearDown() override { select_backend(BackendKind::automatic); }

  bool headless_run() const { return GetParam() == BackendKind::headless; }
  // Lets time pass: the fake clock headless, real time (bounded) under SDL.
  void wait_for_finish(SOUND& s, int slot) {
    if (headless_run()) {
      // 150 ms is past the end of the 100 ms sound but well short of the 2 s one.
      headless::advance_clock(150);
      return;
    }
    // Gives up after 500 * 20 ms = 10 s, so a sound that never ends fails the test rather than
    // hanging it.
    for (int i = 0; i < 500 && s.is_playing(slot); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  TempDir dir_;
  std::string short_, long_;
};

TEST_P(Sound, PlaysPannedAndFinishesUntilStopped) {
  SOUND s;
  ASSERT_EQ(s.ready, 1) << s.error();
  const int left = s.play(PAN_LEFT, long_.c_str(), 0);
  const int right = s.play(PAN_RIGHT, long_.c_str(), 0);
  const int centre = s.play(PAN_CENTRE, short_.c_str(), 0);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 1);
  EXPECT_EQ(centre, 2);
  EXPECT_EQ(s.voice(left).pan, -5000);
  EXPECT_EQ(s.voice(right).pan, 5000);
  EXPECT_EQ(s.voice(centre).pan, 0);
  EXPECT_EQ(s.voice(centre).volume, 0);
  EXPECT_EQ(s.voice(left).channels, 2);
  EXPECT_EQ(s.voice(centre).channels, 1);
  EXPECT_EQ(s.is_playing(centre), 1);
  EXPECT_EQ(s.find_finished(), -1);

  wait_for_finish(s, centre);
  EXPECT_EQ(s.is_playing(centre), 0);
  EXPECT_EQ(s.find_finished(), centre) << "a finished sound keeps its slot";
  EXPECT_EQ(s.is_playing(left), 1);
  // Reaching the end does not free a slot; stop does. Whoever plays sounds must stop the finished
  // ones or the slots run out.
  s.stop(centre);
  EXPECT_EQ(s.find_finished(), -1);
  EXPECT_EQ(s.play(PAN_CENTRE, short_.c_str(), 0), centre) << "the freed slot is used again";
  ASSERT_EQ(s.play_log().size(), 4u);
  EXPECT_EQ(s.play_log()[1].pan_code, PAN_RIGHT);
  s.stop_all();
  EXPECT_EQ(s.voice(left).busy, false);
}

TEST_P(Sound, LoopingSoundPlaysOn) {
  SOUND s;
  ASSERT_EQ(s.ready, 1) << s.error();
  const int loop = s.play(PAN_CENTRE, short_.c_str(), 1);
  // The sound played once is the measure of time: when it has ended, the looping one of the same
  // length must have wrapped round.
  const int once = s.play(PAN_CENTRE, short_.c_str(), 0);
  wait_for_finish(s, once);
  EXPECT_EQ(s.is_playing(once), 0);
  EXPECT_EQ(s.is_playing(loop), 1);
  EXPECT_TRUE(s.voice(loop).looping);
  // The loop sits in the lower slot, so this also shows that a looping sound is not reported as
  // finished.
  EXPECT_EQ(s.find_finished(), once);
  s.stop(loop);
  EXPECT_EQ(s.is_playing(loop), 0);
}

TEST_P(Sound, LimitsAndRefusals) {
  SOUND s;
  ASSERT_EQ(s.ready, 1) << s.error();
  EXPECT_EQ(s.play(3, short_.c_str(), 0), -1) << "pan code 3";
  EXPECT_EQ(s.voice(0).busy, false);
  EXPECT_EQ(s.play(PAN_CENTRE, nullptr, 0), -1);
  EXPECT_EQ(s.play(PAN_CENTRE, dir_.file("missing.wav").c_str(), 0), -1);
  WavSpec bad;
  bad.fmt_id = "junk";
  EXPECT_EQ(s.play(PAN_CENTRE, write_file(dir_, "bad.wav", make_wav(bad)).c_str(), 0), -1);
  EXPECT_EQ(s.voice(0).busy, false) << "a refused file leaves the slot free";

  // Counting from slot 0 also proves that none of the refused plays above kept a slot.
  for (int i = 0; i < SOUND_SLOTS; ++i) EXPECT_EQ(s.play(PAN_CENTRE, long_.c_str(), 1), i);
  EXPECT_EQ(s.play(PAN_CENTRE, long_.c_str(), 1), -1) << "the eleventh";

  // Level 0 to 100 maps linearly to -10000 + 100 * level, so 50 gives -5000. The order matters:
  // 101 and -1 come after 50 and must leave its -5000 alone, where clamping would give 0 or
  // -10000.
  struct Volume {
    int level, expected;
  } volumes[] = {{100, 0}, {0, -10000}, {50, -5000}, {101, -5000}, {-1, -5000}};
  for (const Volume& v : volumes) {
    s.set_volume(4, v.level);
    EXPECT_EQ(s.voice(4).volume, v.expected) << v.level;
  }
  // The slots run from 0 to 9, so these are the nearest numbers outside on either side.
  for (int slot : {-1, 10}) {
    s.stop(slot);
    s.set_volume(slot, 10);
    EXPECT_EQ(s.is_playing(slot), 0);
  }
  s.release();
  EXPECT_EQ(s.play(PAN_CENTRE, short_.c_str(), 0), -1) << "no device, no sound";
  EXPECT_EQ(s.find_finished(), -1);
}

// The names come from PrintTo above and become part of the test names, where GoogleTest accepts
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Mixers, Sound, ::testing::Values(BackendKind::headless, BackendKind::sdl),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST(GameSound, StartsAndStopsTheOneObject) {
  select_backend(BackendKind::headless);
  ASSERT_EQ(start_game_sound(), 1);
  ASSERT_NE(game_sound, nullptr);
  stop_game_sound();
  EXPECT_EQ(game_sound, nullptr);
  select_backend(BackendKind::automatic);
}

TEST(GameSound, FailureSaysWhatFailed) {
  // SDL finds no driver of this name, which makes the start fail on any machine.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  select_backend(BackendKind::sdl);
  // Must exist before the start, so that the error box is recorded.
  BoxRecorder boxes;
  EXPECT_EQ(start_game_sound(), 0);
  EXPECT_EQ(game_sound, nullptr);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "Error");
  // rfind with position 0 matches only at the start, so the text may go on with details that
  // differ between systems.
  EXPECT_EQ(boxes.boxes()[0].text.rfind("Unable to initialise the sound - the audio system could not be started", 0), 0u)
      << boxes.boxes()[0].text;
  EXPECT_EQ(boxes.boxes()[0].text.find("DirectX"), std::string::npos);
  // The variable outlives the test, so it is removed before a later SDL start can read it.
  unsetenv("SDL_AUDIODRIVER");
  select_backend(BackendKind::automatic);
}

}  // namespace
