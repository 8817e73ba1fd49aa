// sndgen: synthesises the game's sounds and writes them as WAV files.
//
//   sndgen OUTDIR   ->  OUTDIR/snd_button.wav, snd_eat.wav, snd_bgmusic.wav, snd_tick.wav
//
// Everything is computed from fixed tables and a fixed-seed generator, so the
// output is byte-identical on every run and the assets can be rebuilt at will.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;  // low rate keeps the embedded music small
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Buffer = std::vector<double>;

// xorshift32: tiny, deterministic on every platform, unlike std:: engines'
// distributions.
struct Rng {
  std::uint32_t state = 0x2545F491u;
  double next()  // uniform in [-1, 1)
  {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state / 2147483648.0 - 1.0;
  }
};

int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

double midiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Linear attack into an exponential decay; tau is the 1/e time.
double envelope(double t, double attack, double tau) {
  if (t < 0.0) return 0.0;
  const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
  return rise * std::exp(-t / tau);
}

// One sine component of a voice: frequency ratio, level and decay time.
struct Partial {
  double ratio, amp, tau;
};

// Additive voice: decaying sines. Partials that would alias are dropped.
double voice(std::initializer_list<Partial> partials, double hz, double t, double attack) {
  double sum = 0.0;
  for (const Partial& p : partials) {
    const double f = hz * p.ratio;
    if (f >= 0.45 * kRate) continue;
    sum += p.amp * envelope(t, attack, p.tau) * std::sin(kTwoPi * f * t);
  }
  return sum;
}

double onePoleCoeff(double cutoffHz) { return 1.0 - std::exp(-kTwoPi * cutoffHz / kRate); }

void lowpass(Buffer& buf, double cutoffHz) {
  const double a = onePoleCoeff(cutoffHz);
  double y = 0.0;
  for (double& x : buf) x = y += a * (x - y);
}

// For a looping buffer: a first pass only settles the filter state on the
// end of the loop, so the filtered start continues exactly from the end.
void lowpassLoop(Buffer& buf, double cutoffHz) {
  const double a = onePoleCoeff(cutoffHz);
  double y = 0.0;
  for (double x : buf) y += a * (x - y);
  for (double& x : buf) x = y += a * (x - y);
}

// Raised-cosine fades so a one-shot starts and ends exactly at silence.
void fadeEdges(Buffer& buf, double inSec, double outSec) {
  const int n = static_cast<int>(buf.size());
  const int in = std::min(n, samplesFor(inSec));
  const int out = std::min(n, samplesFor(outSec));
  for (int i = 0; i < in; ++i) buf[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / in);
  for (int i = 0; i < out; ++i) buf[n - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / out);
}

void normalise(Buffer& buf, double peak) {
  double m = 0.0;
  for (double x : buf) m = std::max(m, std::abs(x));
  if (m > 0.0)
    for (double& x : buf) x *= peak / m;
}

void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

// RIFF WAV, PCM 16-bit mono; written byte by byte so host endianness is moot.
bool writeWav(const std::filesystem::path& path, const Buffer& buf) {
  const auto dataBytes = static_cast<std::uint32_t>(buf.size() * 2);
  std::string out = "RIFF";
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);  // fmt chunk size
  put16(out, 1);   // PCM
  put16(out, 1);   // mono
  put32(out, kRate);
  put32(out, kRate * 2);  // byte rate
  put16(out, 2);          // block align
  put16(out, 16);         // bits per sample
  out += "data";
  put32(out, dataBytes);
  for (double x : buf) {
    const long s = std::lround(std::clamp(x, -1.0, 1.0) * 32767.0);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
  }
  std::ofstream f(path, std::ios::binary);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  f.close();
  return static_cast<bool>(f);
}

// ---------------------------------------------------------------- button

// A light wooden tap: a band-limited noise tick exciting two wood-like modes.
Buffer makeButton() {
  Buffer buf(samplesFor(0.070));
  Rng rng;
  double lo = 0.0, hi = 0.0;
  const double aLo = onePoleCoeff(600.0), aHi = onePoleCoeff(4000.0);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // band-pass as the difference of two low-passes: no rumble, no hiss
    const double n = rng.next();
    lo += aLo * (n - lo);
    hi += aHi * (n - hi);
    const double tick = (hi - lo) * envelope(t, 0.0005, 0.0025);
    const double body = 0.55 * envelope(t, 0.0008, 0.009) * std::sin(kTwoPi * 1650.0 * t) +
                        0.45 * envelope(t, 0.0015, 0.016) * std::sin(kTwoPi * 410.0 * t);
    buf[i] = 1.6 * tick + body;
  }
  fadeEdges(buf, 0.0015, 0.015);
  normalise(buf, 0.5);  // -6 dBFS
  return buf;
}

// ---------------------------------------------------------------- tick

// The last seconds of a clock: a soft, short wooden tick, quieter than the click.
Buffer makeTick() {
  Buffer buf(samplesFor(0.045));
  for (std::size_t i = 0; i < buf.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    buf[i] = 0.7 * envelope(t, 0.0006, 0.010) * std::sin(kTwoPi * 1250.0 * t) +
             0.3 * envelope(t, 0.0010, 0.018) * std::sin(kTwoPi * 520.0 * t);
  }
  fadeEdges(buf, 0.001, 0.01);
  normalise(buf, 0.28);
  return buf;
}

// ---------------------------------------------------------------- eat

struct Sparkle {
  double onset, hz, amp, tau;
};

// Pentatonic sparkle pitches (G7 C8 A7 E8) so the capture sits in the music's key.
constexpr Sparkle kSparkles[] = {
    {0.040, 3136.0, 0.34, 0.050},
    {0.068, 4186.0, 0.28, 0.040},
    {0.100, 3520.0, 0.24, 0.045},
    {0.135, 5274.0, 0.18, 0.035},
};

// A capture: a pitched pop sweeping down, then a few small bell sparkles.
Buffer makeEat() {
  Buffer buf(samplesFor(0.300));
  constexpr double sweep = 0.040, fromHz = 900.0, toHz = 300.0;
  double phase = 0.0;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // exponential glide, integrated as phase so the sweep has no steps
    const double hz = t < sweep ? fromHz * std::pow(toHz / fromHz, t / sweep) : toHz;
    phase += kTwoPi * hz / kRate;
    const double popEnv = envelope(t, 0.0015, 0.028);
    double s = popEnv * (std::sin(phase) + 0.25 * std::sin(2.0 * phase));
    for (const Sparkle& k : kSparkles)
      if (t >= k.onset)
        s += k.amp * voice({{1.0, 1.0, k.tau}, {2.76, 0.3, k.tau * 0.4}}, k.hz, t - k.onset, 0.001);
    buf[i] = s;
  }
  lowpass(buf, 9000.0);  // just takes the glassy edge off the top partials
  fadeEdges(buf, 0.001, 0.030);
  normalise(buf, 0.5);
  return buf;
}

// ---------------------------------------------------------------- music

// 16 bars of 4/4 at 120 bpm = 32 s. The form is A A' B A'': the same cadence
// returns, but the melody changes every phrase so the loop does not nag.
constexpr double kBpm = 120.0;
constexpr int kBars = 16;
constexpr double kBeat = 60.0 / kBpm;

struct Chord {
  int bass;
  int voicing[4];
};

// Cmaj7 Am7 Fmaj7 G7 | Cmaj7 Am7 Dm7 G7 | Fmaj7 Em7 Dm7 G7 | Cmaj7 Am7 Fmaj7 G7
constexpr Chord kCmaj7{36, {55, 59, 60, 64}};
constexpr Chord kAm7{45, {55, 57, 60, 64}};
constexpr Chord kFmaj7{41, {57, 60, 64, 65}};
constexpr Chord kG7{43, {55, 59, 62, 65}};
constexpr Chord kDm7{38, {57, 60, 62, 65}};
constexpr Chord kEm7{40, {55, 59, 62, 64}};

constexpr Chord kProgression[kBars] = {
    kCmaj7, kAm7, kFmaj7, kG7, kCmaj7, kAm7, kDm7,   kG7,
    kFmaj7, kEm7, kDm7,   kG7, kCmaj7, kAm7, kFmaj7, kG7,
};

struct Note {
  double beat, length;
  int midi;
};

constexpr Note kMelody[] = {
    // A
    {0, 1.5, 76},
    {1.5, 0.5, 74},
    {2, 1, 76},
    {3, 1, 79},
    {4, 2, 81},
    {6, 1, 79},
    {7, 1, 76},
    {8, 1.5, 72},
    {9.5, 0.5, 74},
    {10, 2, 76},
    {12, 2, 74},
    {14, 1, 71},
    {15, 1, 74},
    // A'
    {16, 1.5, 76},
    {17.5, 0.5, 74},
    {18, 1, 76},
    {19, 1, 81},
    {20, 1.5, 84},
    {21.5, 0.5, 81},
    {22, 2, 79},
    {24, 1, 77},
    {25, 1, 76},
    {26, 1, 74},
    {27, 1, 72},
    {28, 3, 74},
    {31, 1, 67},
    // B: wider steps, more air
    {32, 1, 72},
    {33, 1, 76},
    {34, 2, 81},
    {36, 1.5, 79},
    {37.5, 0.5, 76},
    {38, 2, 71},
    {40, 1, 74},
    {41, 1, 77},
    {42, 1.5, 81},
    {43.5, 0.5, 79},
    {44, 1, 79},
    {45, 1, 77},
    {46, 2, 74},
    // A'': ends on D so the loop resolves onto the opening E
    {48, 1.5, 76},
    {49.5, 0.5, 74},
    {50, 1, 76},
    {51, 1, 79},
    {52, 1, 81},
    {53, 1, 84},
    {54, 1, 81},
    {55, 1, 79},
    {56, 1.5, 77},
    {57.5, 0.5, 76},
    {58, 2, 72},
    {60, 2.5, 74},
    {62.5, 0.5, 71},
    {63, 1, 74},
};

// Soft electric piano for the chords, marimba-like mallet for the melody,
// round sine bass. The slightly detuned twin partial gives the piano warmth.
Buffer renderNote(int midi, double length, double gain, char kind) {
  constexpr double release = 0.25;
  const double hz = midiToHz(midi);
  Buffer out(samplesFor(length + release));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double s = 0.0;
    switch (kind) {
      case 'p':
        s = voice({{1.0, 1.0, 1.4}, {1.003, 0.3, 1.4}, {2.0, 0.3, 0.45}, {3.0, 0.08, 0.2}}, hz, t,
                  0.004);
        break;
      case 'm':
        s = voice({{1.0, 1.0, 0.55}, {4.0, 0.12, 0.04}, {10.0, 0.03, 0.01}}, hz, t, 0.002);
        break;
      default:
        s = voice({{1.0, 1.0, 1.0}, {2.0, 0.25, 0.3}}, hz, t, 0.012);
        break;
    }
    // cosine release after the written length, so every note ends at zero
    if (t > length) s *= 0.5 + 0.5 * std::cos(std::numbers::pi * (t - length) / release);
    out[i] = gain * s;
  }
  return out;
}

// Notes are mixed modulo the loop length: tails that run past the end land at
// the start, which is exactly what a looping player will do with them.
void mixWrapped(Buffer& mix, double startSec, const Buffer& note) {
  const std::size_t n = mix.size();
  const auto start = static_cast<std::size_t>(samplesFor(startSec));
  for (std::size_t i = 0; i < note.size(); ++i) mix[(start + i) % n] += note[i];
}

Buffer makeMusic() {
  Buffer mix(samplesFor(kBars * 4 * kBeat));
  Rng rng;  // only nudges loudness, so repeated figures don't sound stamped
  auto humanise = [&rng](double gain) { return gain * (1.0 + 0.06 * rng.next()); };

  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kProgression[bar];
    const double t0 = bar * 4 * kBeat;
    // chord on 1 with a slight strum, a lighter restrike on 3
    for (int k = 0; k < 4; ++k) {
      mixWrapped(mix, t0 + 0.012 * k, renderNote(c.voicing[k], 2 * kBeat, humanise(0.22), 'p'));
      mixWrapped(mix, t0 + 2 * kBeat, renderNote(c.voicing[k], 2 * kBeat, humanise(0.12), 'p'));
    }
    mixWrapped(mix, t0, renderNote(c.bass, 3 * kBeat, humanise(0.55), 'b'));
    mixWrapped(mix, t0 + 3 * kBeat, renderNote(c.bass + 7, kBeat, humanise(0.35), 'b'));
  }
  for (const Note& n : kMelody)
    mixWrapped(mix, n.beat * kBeat, renderNote(n.midi, n.length * kBeat, humanise(0.5), 'm'));

  lowpassLoop(mix, 3200.0);  // warm, nothing to tire the ear over a long game
  normalise(mix, 0.2);       // about -14 dBFS, well under the effects
  return mix;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sndgen OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);

  struct Output {
    const char* name;
    Buffer (*make)();
  };
  for (const Output& o : {Output{"snd_button.wav", makeButton}, Output{"snd_eat.wav", makeEat},
                          Output{"snd_bgmusic.wav", makeMusic}, Output{"snd_tick.wav", makeTick}}) {
    const std::filesystem::path path = dir / o.name;
    if (!writeWav(path, o.make())) {
      std::fprintf(stderr, "sndgen: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
