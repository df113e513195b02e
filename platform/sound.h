// Sound effects: up to ten WAV sounds at a time, each with its own pan and volume, mixed
// by us into one audio device (SDL) or into none at all (headless, by the fake clock).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend.h"

constexpr int SOUND_SLOTS = 10;
constexpr int PAN_LEFT = 0;
constexpr int PAN_RIGHT = 1;
constexpr int PAN_CENTRE = 2;

// Pan and volume in hundredths of a decibel, as the game sets them.
constexpr int SOUND_PAN_LEFT = -5000;
constexpr int SOUND_PAN_RIGHT = 5000;
constexpr int SOUND_VOLUME_MIN = -10000;  // silence
constexpr int SOUND_VOLUME_MAX = 0;

// The amplitude of each channel for a pan and a volume: a negative pan keeps the left
// channel and lowers the right by |pan| hundredths of a decibel, and the other way round.
void sound_gains(int pan, int volume, float* left, float* right);

// A PCM sound as read from its file, widened to signed 16 bits, channels interleaved.
struct WAV_SOUND {
  int channels = 0;  // 1 or 2
  int rate = 0;      // frames per second
  int bits = 0;      // of the file: 8 or 16
  std::vector<int16_t> samples;
  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// Files larger than this are not sound effects.
constexpr std::size_t WAV_FILE_LIMIT = 64u << 20;

// Reads the RIFF chunks of a WAV image: "fmt" first, then any chunks up to "data".
// Only PCM of 8 or 16 bits with 1 or 2 channels; every size is checked against the
// image. False for anything else.
bool parse_wav(const uint8_t* data, std::size_t size, WAV_SOUND* out);
bool read_wav_file(const char* path, WAV_SOUND* out);

// One slot of the mixer as a test or the display sees it.
struct SOUND_VOICE_INFO {
  bool busy = false;
  bool playing = false;
  bool looping = false;
  int pan = 0;
  int volume = 0;
  int channels = 0;
  int rate = 0;
  std::size_t frames = 0;
  std::size_t position = 0;  // the frame the next mix starts at
};

// What SOUND::play started, for headless runs and tests.
struct SOUND_PLAY_RECORD {
  int slot;
  int pan_code;
  int loop;
  std::string path;
};

// The ten voices; mix() runs on the audio thread, everything else on the game's, and
// every access holds the lock.
class SOUND_MIXER : public AudioSource {
 public:
  explicit SOUND_MIXER(int rate = 44100) : rate_(rate) {}
  void mix(int16_t* out, int frames) override;

  void install(int slot, std::shared_ptr<const WAV_SOUND> wav);
  void release(int slot);
  void start(int slot, bool loop);
  void halt(int slot);  // stops and rewinds
  void set_pan(int slot, int pan);
  void set_volume(int slot, int volume);
  SOUND_VOICE_INFO info(int slot) const;

 private:
  struct Voice {
    std::shared_ptr<const WAV_SOUND> wav;
    bool playing = false;
    bool looping = false;
    int pan = 0;
    int volume = 0;
    float left = 1.0f;
    float right = 1.0f;
    uint64_t position = 0;  // frames, 32.32 fixed point
  };
  static void advance(Voice& v, uint64_t step, uint64_t frames);

  mutable std::mutex lock_;
  Voice voices_[SOUND_SLOTS];
  int rate_;
  std::vector<int32_t> accumulator_;
};

class SOUND {
 public:
  SOUND();  // opens the backend's audio device; ready is 1 when that worked
  ~SOUND();
  SOUND(const SOUND&) = delete;
  SOUND& operator=(const SOUND&) = delete;

  void release();
  int play(int pan_code, const char* path, int loop);  // the slot used, or -1
  void stop(int slot);
  void stop_all();
  int is_playing(int slot);
  void set_volume(int slot, int level);  // 0..100
  int find_finished();
  int load_wav(int slot, const char* path);

  int ready = 0;
  const std::string& error() const { return error_; }
  SOUND_VOICE_INFO voice(int slot);
  const std::vector<SOUND_PLAY_RECORD>& play_log() const { return log_; }

 private:
  bool device() const { return output_ != nullptr; }
  void catch_up();

  SOUND_MIXER mixer_;
  std::unique_ptr<AudioOutput> output_;
  bool busy_[SOUND_SLOTS] = {};
  std::string error_;
  std::vector<SOUND_PLAY_RECORD> log_;
};

// The one SOUND, or null when sound is off or failed to start.
extern SOUND* game_sound;
// How a sound that cannot start is told: in the error box (the player switched it on),
// or in one line on stderr (at start-up, where a machine without a device plays silent).
enum class SoundFailureReport { box, line };
// Creates game_sound; on failure tells why, leaves it null and returns 0 (the caller
// switches the sound option off).
int start_game_sound(SoundFailureReport report = SoundFailureReport::box);
// Stops every sound and frees game_sound.
void stop_game_sound();
