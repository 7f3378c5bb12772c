// The kept wave files, as the game plays them, and the wave file reader.
#include "sounds.h"
#include "wave_file.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace hexaroll::sounds {

// GoogleTest finds this by argument-dependent lookup when it prints a test parameter, so it has to
// stay outside the unnamed namespace below. A failure then shows the file name instead of the raw
// bytes of the struct.
void PrintTo(const SoundInfo &info, std::ostream *os)
{
    *os << info.fileName;
}

namespace {

// A file that cannot be opened and one that does not decode both come back as nothing, so the
// tests that use this cannot tell the two apart.
std::optional<Wave> keptWave(const SoundInfo &info)
{
    const auto bytes = readFileBytes(std::string(HEXAROLL_SOUND_DIR) + "/" + info.fileName);
    return bytes ? decodeWave(*bytes) : std::nullopt;
}

class EverySound : public testing::TestWithParam<SoundInfo>
{
};

TEST_P(EverySound, IsAPlayableMonoWaveWithASilentTail)
{
    const auto wave = keptWave(GetParam());
    // ASSERT leaves the test here, so the dereferences below never touch an empty optional.
    ASSERT_TRUE(wave.has_value()) << "missing or unreadable";
    EXPECT_EQ(wave->sampleRate, kSampleRate);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->bitsPerSample, 16);
    const std::vector<std::int16_t> &s = wave->samples;
    const double seconds = static_cast<double>(s.size()) / kSampleRate;
    EXPECT_GT(seconds, 0.5);
    EXPECT_LT(seconds, 2.5);

    // The last 200 ms stay silent, so a player that drops the end of a sound drops nothing.
    const auto tail = static_cast<std::size_t>(0.2 * kSampleRate);
    // This must hold before the next check, because s.end() minus the tail would otherwise point
    // before the first sample. It also guarantees that s.front() further down exists.
    ASSERT_GT(s.size(), tail);
    EXPECT_TRUE(std::all_of(s.end() - static_cast<std::ptrdiff_t>(tail), s.end(),
                            [](std::int16_t v) { return v == 0; }));

    // Loud enough to hear, never clipped, and no click as it starts.
    int peak = 0;
    for (std::int16_t v : s) {
        // Widened to int, a sample of -32768 gives 32768, which has no place in 16 bits, and so it
        // fails the upper limit below as it should.
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    EXPECT_GT(peak, 16000);
    EXPECT_LT(peak, 32000);
    // A sound that starts far from zero jumps there from silence, and that jump is heard as a
    // click.
    EXPECT_LT(std::abs(static_cast<int>(s.front())), 100);
}

// The waves in the repository are the generator's own: change the generator, then build
// hexaroll_regenerate_sounds and commit the new files.
TEST_P(EverySound, IsWhatTheGeneratorMakes)
{
    const auto wave = keptWave(GetParam());
    ASSERT_TRUE(wave.has_value());
    const std::vector<std::int16_t> made = synthesise(GetParam().id);
    // The loop below indexes both vectors by the length of one, so unequal lengths have to end the
    // test first.
    ASSERT_EQ(wave->samples.size(), made.size());
    // A sample may differ by a step or two where the maths library rounds differently.
    int worst = 0;
    for (std::size_t i = 0; i < made.size(); ++i) {
        // Both samples are promoted to int before the subtraction, so even 32767 against -32768
        // gives 65535 without overflow. Keeping the largest difference yields one failure for a
        // sound rather than one for each sample.
        worst = std::max(worst, std::abs(wave->samples[i] - made[i]));
    }
    EXPECT_LE(worst, 2);
}

// Runs both tests above once for each entry of the sound table. The names made here become part of
// the test names, so they must be unique and hold no punctuation: "a_b.wav" turns into "ab", and a
// second file "ab.wav" would clash with it.
INSTANTIATE_TEST_SUITE_P(Sounds, EverySound, testing::ValuesIn(soundTable()),
                         [](const testing::TestParamInfo<SoundInfo> &p) {
                             std::string name = p.param.fileName;
                             // The file name needs a dot: without one, find() returns npos and
                             // resize() throws.
                             name.resize(name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

// Builds one RIFF chunk by hand, without the writer under test, so that a mistake shared by writer
// and reader cannot hide. The tag must have at least four characters.
std::vector<std::uint8_t> chunk(const char *tag, std::vector<std::uint8_t> body)
{
    std::vector<std::uint8_t> out(tag, tag + 4);
    const auto size = static_cast<std::uint32_t>(body.size());
    // The size goes out low byte first: a body of 300 bytes, 0x12c, is written as 2c 01 00 00.
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    }
    out.insert(out.end(), body.begin(), body.end());
    // The padding byte is not counted in the size. A body of 3 bytes gives a chunk of 12 bytes
    // whose size field still says 3.
    if (body.size() % 2 != 0) {
        out.push_back(0);
    }
    return out;
}

// Takes finished chunks, each with its header and padding. The outer RIFF chunk has the same shape
// as the inner ones, with "WAVE" as the first four bytes of its body, so chunk() can build it too.
std::vector<std::uint8_t> riff(const std::vector<std::vector<std::uint8_t>> &chunks)
{
    std::vector<std::uint8_t> body{'W', 'A', 'V', 'E'};
    for (const auto &c : chunks) {
        body.insert(body.end(), c.begin(), c.end());
    }
    return chunk("RIFF", body);
}

// A 16-byte format body for one channel at 8000 Hz, which is 0x1f40 and so stored as 40 1f. With
// 16 bits the block is 2 bytes and the byte rate 16000, or 0x3e80, stored as 80 3e. The tag and
// bits vary so that the cases below can ask for formats the reader refuses.
std::vector<std::uint8_t> format(int tag, int bits)
{
    const int rate = 8000;
    const int align = bits / 8;
    return chunk("fmt ", {static_cast<std::uint8_t>(tag), 0, 1, 0, 0x40, 0x1f, 0, 0,
                          static_cast<std::uint8_t>(rate * align & 0xff),
                          static_cast<std::uint8_t>(rate * align >> 8), 0, 0,
                          static_cast<std::uint8_t>(align), 0, static_cast<std::uint8_t>(bits), 0});
}

TEST(WaveFile, ReadsWhatItWrites)
{
    // Both ends of the 16-bit range and -1 show that the sign survives the trip through unsigned
    // bytes.
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 1234};
    const auto wave = decodeWave(encodeWave(samples, 22050));
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->sampleRate, 22050);
    EXPECT_EQ(wave->samples, samples);
}

TEST(WaveFile, SkipsUnknownChunksAndRefusesWhatItCannotRead)
{
    // Little-endian, these bytes are the samples 0x1234 and -1, which the readable cases below all
    // expect.
    const auto data = chunk("data", {0x34, 0x12, 0xff, 0xff});
    const struct
    {
        const char *what;
        std::vector<std::uint8_t> bytes;
        bool readable;
    } cases[] = {
        {"plain", riff({format(1, 16), data}), true},
        {"odd-sized chunk before the data", riff({format(1, 16), chunk("LIST", {1, 2, 3}), data}),
         true},
        {"a half sample after the last whole one",
         riff({format(1, 16), chunk("data", {0x34, 0x12, 0xff, 0xff, 0x7f})}), true},
        {"8-bit samples", riff({format(1, 8), data}), false},
        {"compressed", riff({format(2, 16), data}), false},
        {"no format", riff({data}), false},
        {"cut short",
         [&] {
             // The whole file has 48 bytes: 12 of RIFF header, 24 of format and 12 of data. Cut to
             // 45, the data chunk still claims 4 bytes from offset 44, which runs past the end.
             auto b = riff({format(1, 16), data});
             b.resize(b.size() - 3);
             return b;
         }(),
         false},
        {"not a wave", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false},
    };
    for (const auto &c : cases) {
        const auto wave = decodeWave(c.bytes);
        EXPECT_EQ(wave.has_value(), c.readable) << c.what;
        // When the outcome is not the expected one, the check above has already reported it, and
        // there may be no wave to look into.
        if (wave && c.readable) {
            EXPECT_EQ(wave->samples, (std::vector<std::int16_t>{0x1234, -1})) << c.what;
        }
        // The samples found in place are the same two, where the decoding read them.
        const auto layout = locateWave(c.bytes);
        EXPECT_EQ(layout.has_value(), c.readable) << c.what;
        if (layout && c.readable) {
            // With a half sample at the end the chunk says 5 bytes, yet 4 are expected here, as
            // the odd byte belongs to no sample. This and the next check keep the iterators below
            // inside the bytes.
            ASSERT_EQ(layout->dataBytes, 4u) << c.what;
            ASSERT_LE(layout->dataOffset + layout->dataBytes, c.bytes.size()) << c.what;
            EXPECT_EQ(std::vector<std::uint8_t>(c.bytes.begin() + long(layout->dataOffset),
                                                c.bytes.begin() +
                                                    long(layout->dataOffset + layout->dataBytes)),
                      (std::vector<std::uint8_t>{0x34, 0x12, 0xff, 0xff}))
                << c.what;
            EXPECT_EQ(layout->sampleRate, 8000) << c.what;
            EXPECT_EQ(layout->channels, 1) << c.what;
        }
    }
}

} // namespace
} // namespace hexaroll::sounds
