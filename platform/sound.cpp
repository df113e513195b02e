// Sound effects and our mixer.
#include "platform/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/platform_text.h"
#include "platform/window.h"

SOUND* game_sound = nullptr;

namespace {

// Values are built byte by byte, low byte first as RIFF stores them, so neither alignment nor the
// machine's byte order matters.
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Amplitude falls tenfold for every 20 dB: 0 gives 1.0, -2000 gives 0.1 and -5000 about 0.0032.
float gain_of(int hundredths_db) { return std::pow(10.0f, static_cast<float>(hundredths_db) / 2000.0f); }

bool valid_slot(int slot) { return slot >= 0 && slot < SOUND_SLOTS; }

}  // namespace

void sound_gains(int pan, int volume, float* left, float* right) {
  pan = std::clamp(pan, -10000, 10000);
  if (volume <= SOUND_VOLUME_MIN) {
    *left = *right = 0.0f;
    return;
  }
  // A volume above the maximum is cut, so nothing is amplified. With volume 0 and pan 5000 the
  // right channel keeps 1.0 and the left drops to about 0.0032.
  const float base = gain_of(std::min(volume, SOUND_VOLUME_MAX));
  *left = base * (pan > 0 ? gain_of(-pan) : 1.0f);
  *right = base * (pan < 0 ? gain_of(pan) : 1.0f);
}

bool parse_wav(const uint8_t* data, std::size_t size, WAV_SOUND* out) {
  if (!data || !out || size < 12) return false;
  if (std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;
  std::size_t pos = 12;
  // The format chunk comes first.
  if (size - pos < 8 || std::memcmp(data + pos, "fmt", 3) != 0) return false;
  const uint32_t fmt_size = u32(data + pos + 4);
  // At least 8 bytes are known to follow pos, so the subtraction cannot wrap; comparing a sum with
  // size instead could overflow where size_t has 32 bits.
  if (fmt_size < 16 || fmt_size > size - pos - 8) return false;
  const uint8_t* fmt = data + pos + 8;
  const int tag = u16(fmt);
  const int channels = u16(fmt + 2);
  const uint32_t rate = u32(fmt + 4);
  const int block_align = u16(fmt + 12);
  const int bits = u16(fmt + 14);
  if (tag != 1 || channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return false;
  if (rate < 1000 || rate > 192000 || block_align != channels * bits / 8) return false;
  // Chunks are padded to an even length and the pad byte is not in their size: a 17-byte format
  // chunk moves pos on by 26. The pad can take pos one past the end, hence the pos <= size test
  // before the loop subtracts.
  pos += 8 + fmt_size + (fmt_size & 1);

  // Then any chunks up to the samples.
  while (pos <= size && size - pos >= 8) {
    const uint32_t chunk_size = u32(data + pos + 4);
    if (chunk_size > size - pos - 8) return false;
    if (std::memcmp(data + pos, "data", 4) == 0) {
      // A partial frame at the end is dropped: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames.
      // The format check ties block_align to channels and bits, so it is not zero here.
      const std::size_t frames = chunk_size / block_align;
      if (frames == 0) return false;
      const uint8_t* s = data + pos + 8;
      out->channels = channels;
      out->rate = static_cast<int>(rate);
      out->bits = bits;
      out->samples.resize(frames * channels);
      // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
      // becomes 32512.
      for (std::size_t i = 0; i < frames * channels; ++i)
        out->samples[i] = bits == 8 ? static_cast<int16_t>((s[i] - 128) * 256)
                                    : static_cast<int16_t>(u16(s + 2 * i));
      return true;
    }
    const std::size_t step = 8 + static_cast<std::size_t>(chunk_size) + (chunk_size & 1);
    pos += step;
  }
  return false;
}

bool read_wav_file(const char* path, WAV_SOUND* out) {
  if (!path || !*path) return false;
  FILE* f = tracked_fopen(path, "rb");
  if (!f) return false;
  std::vector<uint8_t> bytes;
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  const long length = ok ? std::ftell(f) : -1;
  // The length is checked before any memory is taken, and the -1 of a failed ftell is stopped by
  // length > 0 before the cast to unsigned could make it huge.
  ok = ok && length > 0 && static_cast<unsigned long>(length) <= WAV_FILE_LIMIT &&
       std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(length));
    ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
  }
  tracked_fclose(f);
  return ok && parse_wav(bytes.data(), bytes.size(), out);
}

// ---- The mixer ----

void SOUND_MIXER::advance(Voice& v, uint64_t step, uint64_t frames) {
  // Moves a voice in one step as far as the sampling loop would, for a mix without an output
  // buffer. The caller already holds the lock.
  const uint64_t end = static_cast<uint64_t>(v.wav->frames()) << 32;
  v.position += step * frames;
  if (v.position < end) return;
  if (v.looping) {
    v.position %= end;
  } else {
    v.position = end;
    v.playing = false;
  }
}

void SOUND_MIXER::mix(int16_t* out, int frames) {
  if (frames <= 0) return;
  std::lock_guard<std::mutex> guard(lock_);
  if (out) accumulator_.assign(static_cast<std::size_t>(frames) * 2, 0);
  for (Voice& v : voices_) {
    if (!v.wav || !v.playing) continue;
    const std::size_t n = v.wav->frames();
    // Source frames per output frame in 32.32 fixed point: a 22050 Hz sound on a 44100 Hz mixer
    // steps by one half, or 2^31, so each source frame covers two output frames.
    const uint64_t step = (static_cast<uint64_t>(v.wav->rate) << 32) / static_cast<uint64_t>(rate_);
    if (n == 0) {
      v.playing = false;
      continue;
    }
    if (!out) {
      advance(v, step, static_cast<uint64_t>(frames));
      continue;
    }
    const int16_t* s = v.wav->samples.data();
    const int ch = v.wav->channels;
    const uint64_t end = static_cast<uint64_t>(n) << 32;
    for (int f = 0; f < frames; ++f) {
      if (v.position >= end) {
        if (!v.looping) {
          v.playing = false;
          break;
        }
        v.position %= end;
      }
      const std::size_t i = static_cast<std::size_t>(v.position >> 32);
      // The neighbour to blend with. At the last frame a looping sound wraps to frame 0 and any
      // other repeats its last frame, so the read stays inside the samples.
      const std::size_t j = i + 1 < n ? i + 1 : (v.looping ? 0 : i);
      const float t = static_cast<float>(v.position & 0xFFFFFFFFu) / 4294967296.0f;
      const float l0 = s[i * ch], l1 = s[j * ch];
      // With one channel ch - 1 is 0, so both sides read the same sample; with two it picks the
      // right one.
      const float r0 = s[i * ch + ch - 1], r1 = s[j * ch + ch - 1];
      accumulator_[2 * f] += static_cast<int32_t>((l0 + (l1 - l0) * t) * v.left);
      accumulator_[2 * f + 1] += static_cast<int32_t>((r0 + (r1 - r0) * t) * v.right);
      v.position += step;
    }
    // A voice that reached its end on the last frame of this buffer is settled now, so info()
    // shows it finished without waiting for another mix.
    if (v.position >= end) {
      if (v.looping)
        v.position %= end;
      else
        v.playing = false;
    }
  }
  // Voices are summed in 32 bits and clamped only here: ten at full scale reach about 327680, far
  // inside int32_t, and loud voices of opposite sign can still cancel out.
  if (out)
    for (std::size_t i = 0; i < accumulator_.size(); ++i)
      out[i] = static_cast<int16_t>(std::clamp(accumulator_[i], -32768, 32767));
}

void SOUND_MIXER::install(int slot, std::shared_ptr<const WAV_SOUND> wav) {
  if (!valid_slot(slot)) return;
  std::lock_guard<std::mutex> guard(lock_);
  // The slot starts over stopped, rewound and with pan and volume 0, so pan, volume and start must
  // come after install, not before.
  Voice fresh;
  fresh.wav = std::move(wav);
  voices_[slot] = std::move(fresh);
  sound_gains(0, 0, &voices_[slot].left, &voices_[slot].right);
}

void SOUND_MIXER::release(int slot) {
  if (!valid_slot(slot)) return;
  std::shared_ptr<const WAV_SOUND> old;
  {
    std::lock_guard<std::mutex> guard(lock_);
    old.swap(voices_[slot].wav);  // freed outside the lock
    voices_[slot] = Voice{};
  }
}

void SOUND_MIXER::start(int slot, bool loop) {
  if (!valid_slot(slot)) return;
  std::lock_guard<std::mutex> guard(lock_);
  Voice& v = voices_[slot];
  if (!v.wav) return;
  // A voice that ran to its end starts again from the first frame; one stopped elsewhere goes on
  // from where it is.
  if (v.position >= static_cast<uint64_t>(v.wav->frames()) << 32) v.position = 0;
  v.looping = loop;
  v.playing = true;
}

void SOUND_MIXER::halt(int slot) {
  if (!valid_slot(slot)) return;
  std::lock_guard<std::mutex> guard(lock_);
  voices_[slot].playing = false;
  voices_[slot].position = 0;
}

void SOUND_MIXER::set_pan(int slot, int pan) {
  if (!valid_slot(slot)) return;
  std::lock_guard<std::mutex> guard(lock_);
  Voice& v = voices_[slot];
  v.pan = pan;
  sound_gains(v.pan, v.volume, &v.left, &v.right);
}

void SOUND_MIXER::set_volume(int slot, int volume) {
  if (!valid_slot(slot)) return;
  std::lock_guard<std::mutex> guard(lock_);
  Voice& v = voices_[slot];
  v.volume = volume;
  sound_gains(v.pan, v.volume, &v.left, &v.right);
}

SOUND_VOICE_INFO SOUND_MIXER::info(int slot) const {
  SOUND_VOICE_INFO i;
  if (!valid_slot(slot)) return i;
  std::lock_guard<std::mutex> guard(lock_);
  const Voice& v = voices_[slot];
  if (!v.wav) return i;
  i.busy = true;
  i.playing = v.playing;
  i.looping = v.looping;
  i.pan = v.pan;
  i.volume = v.volume;
  i.channels = v.wav->channels;
  i.rate = v.wav->rate;
  i.frames = v.wav->frames();
  // The last step of a mix can carry a finished voice past its end, so the frame reported is
  // capped at the length.
  i.position = std::min<std::size_t>(static_cast<std::size_t>(v.position >> 32), i.frames);
  return i;
}

// ---- SOUND ----

SOUND::SOUND() {
  // The output pulls from mixer_, so it must go first. Members are destroyed in reverse order, and
  // release() also drops the output before it touches the voices.
  output_ = backend().open_audio(&mixer_, &error_);
  ready = output_ ? 1 : 0;
}

SOUND::~SOUND() { release(); }

void SOUND::release() {
  output_.reset();  // the device stops pulling before the voices go
  for (int i = 0; i < SOUND_SLOTS; ++i) {
    mixer_.release(i);
    busy_[i] = false;
  }
  ready = 0;
}

void SOUND::catch_up() {
  if (output_) output_->update();
}

int SOUND::load_wav(int slot, const char* path) {
  if (!device() || !valid_slot(slot)) return 0;
  auto wav = std::make_shared<WAV_SOUND>();
  if (!read_wav_file(path, wav.get())) return 0;
  mixer_.install(slot, std::move(wav));
  busy_[slot] = true;
  return 1;
}

int SOUND::play(int pan_code, const char* path, int loop) {
  if (!device() || !path) return -1;
  int slot = -1;
  for (int i = 0; i < SOUND_SLOTS && slot < 0; ++i)
    if (!busy_[i]) slot = i;
  if (slot < 0) return -1;
  int pan;
  switch (pan_code) {
    case PAN_LEFT:
      pan = SOUND_PAN_LEFT;
      break;
    case PAN_RIGHT:
      pan = SOUND_PAN_RIGHT;
      break;
    case PAN_CENTRE:
      pan = 0;
      break;
    default:
      return -1;
  }
  // The pan code was checked before loading, so a bad one takes no slot. Pan and volume follow the
  // load because install resets both, and start comes last so that the audio thread does not play
  // the voice with other gains.
  if (!load_wav(slot, path)) return -1;
  mixer_.set_pan(slot, pan);
  mixer_.set_volume(slot, SOUND_VOLUME_MAX);
  mixer_.start(slot, loop != 0);
  log_.push_back({slot, pan_code, loop, path});
  return slot;
}

void SOUND::stop(int slot) {
  if (!device() || !valid_slot(slot) || !busy_[slot]) return;
  mixer_.halt(slot);
  mixer_.release(slot);
  busy_[slot] = false;
}

void SOUND::stop_all() {
  for (int i = 0; i < SOUND_SLOTS; ++i) stop(i);
}

int SOUND::is_playing(int slot) {
  if (!device() || !valid_slot(slot) || !busy_[slot]) return 0;
  catch_up();
  return mixer_.info(slot).playing ? 1 : 0;
}

void SOUND::set_volume(int slot, int level) {
  if (!device() || !valid_slot(slot) || !busy_[slot] || level < 0 || level > 100) return;
  // Level 0 becomes -10000, which is silence, 50 becomes -5000 (-50 dB) and 100 becomes 0, full
  // volume.
  mixer_.set_volume(slot, level * 100 - 10000);
}

int SOUND::find_finished() {
  if (!device()) return -1;
  catch_up();
  // A finished slot stays busy until stop() frees it, so the caller must stop the slot it gets;
  // otherwise the same one keeps coming back and play() runs out of slots.
  for (int i = 0; i < SOUND_SLOTS; ++i)
    if (busy_[i] && !mixer_.info(i).playing) return i;
  return -1;
}

SOUND_VOICE_INFO SOUND::voice(int slot) {
  catch_up();
  return mixer_.info(slot);
}

int start_game_sound(SoundFailureReport report) {
  stop_game_sound();
  game_sound = new (std::nothrow) SOUND;
  if (game_sound && game_sound->ready) return 1;
  // The text is copied because error() refers to a string inside the object that is deleted next.
  const std::string why = game_sound ? game_sound->error() : "no memory for the sound";
  delete game_sound;
  game_sound = nullptr;
  if (report == SoundFailureReport::line) {
    std::fprintf(stderr, "kv0001: no sound (%s); running silent (-nosound skips the sound)\n", why.c_str());
    return 0;
  }
  platform_text(message_caption, sizeof message_caption, "Error");
  platform_text(message_text, sizeof message_text,
              "Unable to initialise the sound - <%s - What failed on this machine>", why.c_str());
  message_box(message_caption, message_text);
  left_button_down = 0;
  return 0;
}

void stop_game_sound() {
  if (!game_sound) return;
  game_sound->stop_all();
  game_sound->release();
  delete game_sound;
  game_sound = nullptr;
}
