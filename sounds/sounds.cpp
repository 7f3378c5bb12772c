// The four sounds, synthesised from scratch: impacts of damped partials for the dice, additive
// brass for the fanfare, FM bells for the chime and a formant voice for the undo.
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hexaroll::sounds {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRate = kSampleRate;

using Buffer = std::vector<double>;

// SplitMix64: a fixed, library-independent sequence, so every build writes the same waves.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    double uniform()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 53 bits, as many as a double holds exactly, divided by 2^53: the result lies in
        // [0, 1) and never reaches 1.
        return static_cast<double>(z >> 11) / 9007199254740992.0;
    }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t m_state;
};

Buffer silence(double seconds)
{
    return Buffer(static_cast<std::size_t>(seconds * kRate), 0.0);
}

std::size_t sampleAt(double seconds)
{
    // Drops the fraction of a sample: 0.25 s gives 11025. Negative times must not come in, as the
    // result is unsigned.
    return static_cast<std::size_t>(seconds * kRate);
}

double smoothstep(double x)
{
    // The clamp lets callers pass a ramp that has not begun or is long over: addBrass's vibrato
    // ramp is negative for the first 0.25 s and so stays at 0.
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

struct Mode
{
    double freq;
    double decay; // seconds to fall to 1/e
    double gain;
};

// One hit: a burst of noise for the contact, and the ringing of the struck bodies.
void addImpact(Buffer &b, double t0, double amp, const std::vector<Mode> &modes, Random &rnd,
               double clickSeconds)
{
    const std::size_t start = sampleAt(t0);
    const double attack = 0.0003;
    for (const Mode &m : modes) {
        // After seven decay times a partial is down to e^-7, about 0.001, so stopping there is not
        // heard. The loop also stops at the buffer's end: sounds are mixed into a fixed length and
        // never extend it.
        const auto length = static_cast<std::size_t>(m.decay * 7 * kRate);
        for (std::size_t i = 0; i < length && start + i < b.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The 0.3 ms ramp, about 13 samples, softens the onset before the exponential decay
            // takes over.
            const double env = std::min(1.0, t / attack) * std::exp(-t / m.decay);
            b[start + i] += amp * m.gain * env * std::sin(2 * kPi * m.freq * t);
        }
    }
    const auto clickLength = static_cast<std::size_t>(clickSeconds * 4 * kRate);
    for (std::size_t i = 0; i < clickLength && start + i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Noise is drawn once per sample written, so a change to the click or buffer length shifts
        // the random sequence for every hit that follows.
        b[start + i] += amp * 0.3 * rnd.range(-1, 1) * std::exp(-t / clickSeconds);
    }
}

Buffer throwSound()
{
    // The generator is local and its seed fixed, so each call gives the same throw.
    Random rnd(0x7e72);
    Buffer b = silence(0.72);
    // The dice shaken in the hand: quick clacks of dice against each other.
    for (double t = 0.004; t < 0.30; t += rnd.range(0.008, 0.035)) {
        const double f = rnd.range(2400, 5200);
        addImpact(b, t, rnd.range(0.25, 0.6),
                  {{f, rnd.range(0.004, 0.009), 0.6},
                   {f * rnd.range(1.35, 1.6), rnd.range(0.003, 0.006), 0.35},
                   {rnd.range(900, 1500), 0.005, 0.2}},
                  rnd, 0.0012);
    }
    // Then each die lands on the table and bounces, softer and quicker every time.
    for (int die = 0; die < 6; ++die) {
        double hit = 0.32 + rnd.range(0, 0.08);
        double gap = rnd.range(0.07, 0.1);
        double amp = rnd.range(0.6, 1.0);
        // With a first gap of 0.1 s the hits come 0, 0.1, 0.155 and about 0.185 s after the
        // landing, at 1, 1/2, 1/4 and 1/8 of the strength.
        for (int bounce = 0; bounce < 4 && hit < 0.62; ++bounce) {
            addImpact(b, hit, amp,
                      {{rnd.range(140, 220), 0.022, 0.8},
                       {rnd.range(700, 1100), 0.010, 0.35},
                       {rnd.range(2800, 4800), 0.006, 0.45}},
                      rnd, 0.001);
            hit += gap;
            gap *= 0.55;
            amp *= 0.5;
        }
    }
    return b;
}

// A brass note from its harmonics: dull at the attack, brightening, with late vibrato.
void addBrass(Buffer &b, double t0, double duration, double f0, double amp, double cents)
{
    const double release = 0.14;
    const std::size_t start = sampleAt(t0);
    // Five release times past the note's end bring the level below 1%, so the note can stop there.
    const auto length = static_cast<std::size_t>((duration + release * 5) * kRate);
    const double freq = f0 * std::pow(2.0, cents / 1200);
    // Keeps the harmonics below 9000 Hz, far under half the sample rate, so none folds back as a
    // false tone: 392 Hz gets 22 of them.
    const int harmonics = static_cast<int>(9000 / freq);
    std::vector<double> phase(static_cast<std::size_t>(harmonics) + 1, 0.0);
    for (std::size_t i = 0; i < length && start + i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = 0.035;
        double env =
            t < attack ? std::pow(t / attack, 1.5) : 1 + 0.18 * std::exp(-(t - attack) / 0.05);
        env *= std::exp(-t / 2.5);
        if (t > duration) {
            env *= std::exp(-(t - duration) / release);
        }
        // This is the fall-off per harmonic, so a smaller value sounds brighter. It starts at
        // 0.95, where the second harmonic has 0.39 of the first; by 0.1 s it is near 0.28, which
        // gives 0.76. The last term then dulls a long note slightly.
        const double bright = 0.25 + 0.7 * std::exp(-t / 0.03) + 0.1 * smoothstep(t / 1.2);
        const double vibrato =
            1 + 0.004 * smoothstep((t - 0.25) / 0.3) * std::sin(2 * kPi * 5.3 * t);
        double sample = 0;
        for (int n = 1; n <= harmonics; ++n) {
            const auto k = static_cast<std::size_t>(n);
            // The phase is summed step by step because the vibrato changes the frequency;
            // multiplying the current frequency by t would bend the pitch more and more as the
            // note goes on.
            phase[k] += 2 * kPi * n * freq * vibrato / kRate;
            sample += std::exp(-(n - 1) * bright) * std::sin(phase[k]);
        }
        b[start + i] += amp * env * sample;
    }
}

Buffer winnerSound()
{
    Buffer b = silence(1.9);
    // "Ta": a short G major chord; "da": a held C major chord above a low C.
    for (double f : {392.00, 493.88, 587.33}) {
        addBrass(b, 0.0, 0.11, f, 0.3, 0);
    }
    for (double f : {261.63, 329.63, 392.00, 523.25}) {
        // Each held note is played twice, 8 cents and 5 ms apart, so that the pair beats slowly
        // like two players: at 392 Hz about 1.8 times a second.
        addBrass(b, 0.17, 1.05, f, 0.22, -4);
        addBrass(b, 0.175, 1.05, f, 0.22, 4);
    }
    // A touch of cymbal shimmer on the held chord.
    Random rnd(0x7ada);
    double previous = 0;
    const std::size_t start = sampleAt(0.17);
    for (std::size_t i = start; i < b.size(); ++i) {
        const double t = static_cast<double>(i - start) / kRate;
        const double noise = rnd.range(-1, 1);
        // Subtracting the previous noise sample weakens the low frequencies and leaves a hiss; the
        // 4 ms ramp keeps its start from clicking.
        b[i] += 0.12 * (noise - previous) * std::exp(-t / 0.45) * std::min(1.0, t / 0.004);
        previous = noise;
    }
    return b;
}

// A bell by frequency modulation: a bright strike that mellows into a pure ring.
void addBell(Buffer &b, double t0, double f, double amp, double decay)
{
    const std::size_t start = sampleAt(t0);
    const auto length = static_cast<std::size_t>(decay * 7 * kRate);
    for (std::size_t i = 0; i < length && start + i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The modulation depth falls from 2.7 to 0.1, which takes the overtones away. The
        // modulator runs at 3.5 times the pitch, not a whole multiple, so those overtones are
        // inharmonic, as a bell's are.
        const double index = 2.6 * std::exp(-t / 0.07) + 0.1;
        const double env = std::min(1.0, t / 0.001) * std::exp(-t / decay);
        const double modulator = std::sin(2 * kPi * f * 3.5 * t);
        b[start + i] += amp * env * std::sin(2 * kPi * f * t + index * modulator);
    }
}

Buffer hiscoreSound()
{
    // The last two bells would ring for over 2 s; the buffer cuts them at 1.15 s, and the fade in
    // finish() smooths the cut.
    Buffer b = silence(1.15);
    addBell(b, 0.00, 659.25, 0.5, 0.16);
    addBell(b, 0.09, 783.99, 0.5, 0.16);
    addBell(b, 0.18, 1046.50, 0.6, 0.30);
    addBell(b, 0.18, 523.25, 0.25, 0.35);
    return b;
}

// Three resonances, in Hz; the same index in each array belongs to the same resonance, and
// addVoice blends two vowels index by index.
struct Vowel
{
    std::array<double, 3> freq;
    std::array<double, 3> width;
    std::array<double, 3> gain;
};
constexpr Vowel kVowelO{{450, 800, 2830}, {80, 90, 120}, {1.0, 0.55, 0.10}};
constexpr Vowel kVowelU{{325, 700, 2530}, {60, 70, 120}, {1.0, 0.30, 0.05}};

// One voiced syllable: harmonics of a gliding pitch, shaped by the vowel's resonances.
void addVoice(Buffer &b, double t0, double duration, double fFrom, double fTo, const Vowel &from,
              const Vowel &to, double amp)
{
    const std::size_t start = sampleAt(t0);
    const auto length = static_cast<std::size_t>(duration * kRate);
    // Slot 0 stays unused, as harmonics count from 1. The 63 others reach the 4500 Hz limit for
    // pitches above about 72 Hz; a lower voice would lose its top harmonics.
    std::vector<double> phase(64, 0.0);
    for (std::size_t i = 0; i < length && start + i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = t / duration;
        // Glides by ratio, so the pitch moves evenly to the ear: halfway from 262 to 208 Hz it is
        // at 233.4, not 235.
        const double glide = fFrom * std::pow(fTo / fFrom, smoothstep(x));
        const double f0 = glide * (1 + 0.006 * std::sin(2 * kPi * 5.2 * t));
        // The vowel change is complete at 1/1.6, or 62.5%, of the syllable; the rest holds the
        // second vowel.
        const double mix = smoothstep(x * 1.6);
        const double env = smoothstep(t / 0.035) * smoothstep((duration - t) / 0.09);
        double sample = 0;
        for (std::size_t n = 1; n < phase.size() && n * f0 < 4500; ++n) {
            const double f = static_cast<double>(n) * f0;
            // Harmonics fade out towards the top instead of dropping out as the pitch glides.
            double shape = 0;
            // Falls from 1 at 3500 Hz to 0 at 4500, the loop's limit, so a harmonic is silent when
            // it enters or leaves the loop.
            const double fade = 1 - smoothstep((f - 3500) / 1000);
            for (std::size_t k = 0; k < 3; ++k) {
                const double fk = from.freq[k] + (to.freq[k] - from.freq[k]) * mix;
                const double wk = from.width[k] + (to.width[k] - from.width[k]) * mix;
                const double gk = from.gain[k] + (to.gain[k] - from.gain[k]) * mix;
                // The distance from the resonance in half widths: at its edge d is 1 and the gain
                // is down to 1/√2.
                const double d = (f - fk) / (wk / 2);
                shape += gk / std::sqrt(1 + d * d);
            }
            phase[n] += 2 * kPi * f / kRate;
            sample += fade * shape / static_cast<double>(n) * std::sin(phase[n]);
        }
        b[start + i] += amp * env * sample;
    }
}

Buffer undoSound()
{
    Buffer b = silence(0.8);
    // The first syllable ends at 0.26 s and the second runs from 0.31 to 0.77, inside the 0.8 s
    // buffer; only the second changes its vowel.
    addVoice(b, 0.00, 0.26, 330, 300, kVowelO, kVowelO, 1.0);
    addVoice(b, 0.31, 0.46, 262, 208, kVowelO, kVowelU, 0.95);
    return b;
}

// Scales to a common loudness, softens both ends against clicks and adds the silent tail.
std::vector<std::int16_t> finish(Buffer b)
{
    double peak = 0;
    for (double v : b) {
        peak = std::max(peak, std::abs(v));
    }
    // Brings the peak to about 27852, whatever level the mix reached, so the amplitudes above
    // matter only relative to each other within a sound. A silent buffer gets 0 instead of a
    // division by zero.
    const double scale = peak > 0 ? 0.85 * 32767 / peak : 0;
    const auto fadeIn = static_cast<std::size_t>(0.001 * kRate);
    const auto fadeOut = static_cast<std::size_t>(0.01 * kRate);
    std::vector<std::int16_t> out;
    out.reserve(b.size() + sampleAt(kTailSeconds));
    for (std::size_t i = 0; i < b.size(); ++i) {
        double v = b[i] * scale;
        if (i < fadeIn) {
            v *= static_cast<double>(i) / static_cast<double>(fadeIn);
        }
        // Written as a sum because the sizes are unsigned: b.size() - fadeOut would wrap round for
        // a buffer shorter than the fade. The last sample is scaled by 1/441.
        if (i + fadeOut > b.size()) {
            v *= static_cast<double>(b.size() - i) / static_cast<double>(fadeOut);
        }
        out.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -32767.0, 32767.0))));
    }
    // The tail comes after the fades, so the fade-out ends with the sound itself and not in the
    // silence.
    out.resize(out.size() + sampleAt(kTailSeconds), 0);
    return out;
}

} // namespace

const std::array<SoundInfo, 4> &soundTable()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const std::array<SoundInfo, 4> table{{
        {Sound::Throw, "tern2.wav"},
        {Sound::Winner, "tada.wav"},
        {Sound::Hiscore, "beet.wav"},
        {Sound::Undo, "oh_ooh.wav"},
    }};
    return table;
}

std::vector<std::int16_t> synthesise(Sound id)
{
    switch (id) {
    case Sound::Throw:
        return finish(throwSound());
    case Sound::Winner:
        return finish(winnerSound());
    case Sound::Hiscore:
        return finish(hiscoreSound());
    case Sound::Undo:
        return finish(undoSound());
    }
    // Reached only by a value outside the enumeration; the caller then gets no samples, not even
    // the tail.
    return {};
}

} // namespace hexaroll::sounds
