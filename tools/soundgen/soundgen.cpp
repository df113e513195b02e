// Writes the game's sound effects as 16-bit PCM WAV files, the same bytes on every run.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Samples per second for every sound. The generators and the WAV header both use it, so a change
// keeps pitch and length.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A small fixed generator, so that the noise is the same everywhere.
struct Noise {
  uint32_t state;
  explicit Noise(uint32_t seed) : state(seed) {}
  double next() {  // -1..1
    // Unsigned arithmetic wraps at 32 bits by definition, so a seed gives the same run on every
    // machine.
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits, 0 to 16777215, are scaled to run from -1 to just under 1.
    return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
  }
};

struct Sound {
  int channels;
  std::vector<double> samples;  // interleaved, -1..1
};

// Low byte first, as WAV wants it, whatever the byte order of the machine.
void put16(std::FILE* f, uint16_t v) {
  std::fputc(v & 0xFF, f);
  std::fputc(v >> 8, f);
}
void put32(std::FILE* f, uint32_t v) {
  put16(f, v & 0xFFFF);
  put16(f, v >> 16);
}

bool write_wav(const std::string& path, const Sound& s) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // Two bytes a sample, all channels included: two seconds in mono are 44100 samples, or 88200
  // bytes.
  const uint32_t data_size = static_cast<uint32_t>(s.samples.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size leaves out its own first eight bytes, so of the 44-byte header 36 are counted.
  put32(f, 36 + data_size);
  std::fwrite("WAVEfmt ", 1, 8, f);
  put32(f, 16);
  put16(f, 1);
  put16(f, static_cast<uint16_t>(s.channels));
  put32(f, kRate);
  put32(f, kRate * 2 * s.channels);
  put16(f, static_cast<uint16_t>(2 * s.channels));
  put16(f, 16);
  std::fwrite("data", 1, 4, f);
  put32(f, data_size);
  for (double v : s.samples) {
    // Clamped first, because a value beyond the 16-bit range would wrap round and click. The scale
    // of 32000 stays below the limit of 32767.
    const double c = v > 1.0 ? 1.0 : (v < -1.0 ? -1.0 : v);
    put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32000.0))));
  }
  // Closing writes out what is still buffered, so a full disk may show only here.
  return std::fclose(f) == 0;
}

// Rises over `attack` seconds and falls over `release` at the end.
double envelope(double t, double length, double attack, double release) {
  if (t < attack) return t / attack;
  // With a length of 0.7 and a release of 0.08, t = 0.66 gives 0.5.
  if (t > length - release) return (length - t) / release;
  return 1.0;
}

Sound whistle() {
  const double length = 0.7;
  Sound s{1, {}};
  double phase = 0;
  for (int i = 0; i < length * kRate; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = 2900.0 + 180.0 * std::sin(2 * kPi * 28.0 * t);  // the pea's trill
    // The phase is summed step by step because the pitch keeps changing; sin(2 * kPi * f * t) with
    // a moving f would not follow the trill.
    phase += 2 * kPi * f / kRate;
    s.samples.push_back(0.6 * envelope(t, length, 0.02, 0.08) * std::sin(phase));
  }
  return s;
}

// Low-passed noise: many voices at a distance.
Sound crowd(double length, uint32_t seed, double swell) {
  Sound s{1, {}};
  Noise n(seed);
  double low = 0, lower = 0;
  for (int i = 0; i < length * kRate; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Each filter moves a small part of the way to its input; the second smooths the first again.
    // The factor 3.0 below makes up for the loudness lost.
    low += 0.08 * (n.next() - low);
    lower += 0.3 * (low - lower);
    // One full sine over the length, so the level ends where it began. A swell of 0.2 moves it
    // between 0.6 and 1.0.
    const double level = 0.8 + swell * std::sin(2 * kPi * t / length);
    s.samples.push_back(3.0 * level * lower * envelope(t, length, 0.05, 0.05));
  }
  return s;
}

Sound cheer() {
  const double length = 1.6;
  Sound s = crowd(length, 7u, 0.0);
  for (std::size_t i = 0; i < s.samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The gain climbs from 0.6 to 1.8 at 0.4 seconds, then sinks to 1.2 at the end.
    const double rise = t < 0.4 ? t / 0.4 : 1.0 - 0.5 * (t - 0.4) / (length - 0.4);
    s.samples[i] *= 0.6 + 1.2 * rise;
  }
  return s;
}

// A rising major arpeggio, one note to each side and both together at the end.
Sound intro1() {
  const double length = 1.6;
  const double notes[] = {261.63, 329.63, 392.00, 523.25};
  Sound s{2, {}};
  for (int i = 0; i < length * kRate; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double l = 0, r = 0;
    for (int k = 0; k < 4; ++k) {
      const double start = 0.25 * k;
      // Before its start a note would have a negative time, and the decay would turn into growth.
      if (t < start) continue;
      const double v = 0.18 * std::exp(-2.0 * (t - start)) * std::sin(2 * kPi * notes[k] * (t - start));
      (k % 2 ? r : l) += v;
      (k % 2 ? l : r) += 0.5 * v;
    }
    const double e = envelope(t, length, 0.005, 0.1);
    s.samples.push_back(e * l);
    s.samples.push_back(e * r);
  }
  return s;
}

Sound intro2() {
  const double length = 1.0;
  Sound s{2, {}};
  double phase = 0;
  for (int i = 0; i < length * kRate; ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += 2 * kPi * (220.0 + 440.0 * t) / kRate;
    const double v = 0.4 * envelope(t, length, 0.05, 0.3) * (std::sin(phase) + 0.3 * std::sin(2 * phase));
    // Left fades from 1.0 to 0.5 while right grows from 0.5 to 1.0, so the sweep from 220 to 660
    // Hz moves across.
    s.samples.push_back(v * (1.0 - t * 0.5));
    s.samples.push_back(v * (0.5 + t * 0.5));
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen <folder>\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code ec;
  // An error is not looked at here; a folder that could not be made shows when the first file
  // fails to open.
  std::filesystem::create_directories(dir, ec);
  const struct {
    const char* name;
    Sound sound;
  } files[] = {
      {"whistle.wav", whistle()},          {"crowd.wav", crowd(2.0, 1u, 0.2)},
      {"cheer.wav", cheer()},              {"fxloop2.wav", crowd(4.0, 3u, 0.0)},
      {"intro1.wav", intro1()},            {"intro2.wav", intro2()},
  };
  for (const auto& f : files) {
    if (!write_wav(dir + "/" + f.name, f.sound)) {
      std::fprintf(stderr, "soundgen: cannot write %s/%s\n", dir.c_str(), f.name);
      return 1;
    }
  }
  return 0;
}
