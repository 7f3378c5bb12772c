/*
 * Converts between 16-bit samples and the bytes of a RIFF wave file, and moves such bytes to and
 * from disk. Decoding has two stages: locateWave() walks the chunks and checks them against the
 * length of the input, then decodeWave() copies the samples from the place it found. Numbers are
 * put together and taken apart byte by byte, so the result does not depend on the byte order of
 * the machine. Input that cannot be read gives an empty optional rather than an exception.
 */
#include "wave_file.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace hexaroll::sounds {

namespace {

void put16(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    // Low half first: 22050 is 0x5622 and comes out as 22 56 00 00.
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t> &out, const char *tag)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// Does not check the range, so the caller must know that at + 1 lies inside. The bytes are widened
// to unsigned first, which lets get32() shift the upper half by 16 without reaching a sign bit.
std::uint32_t get16(std::span<const std::uint8_t> in, std::size_t at)
{
    return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8;
}

std::uint32_t get32(std::span<const std::uint8_t> in, std::size_t at)
{
    return get16(in, at) | get16(in, at + 2) << 16;
}

bool tagAt(std::span<const std::uint8_t> in, std::size_t at, const char *tag)
{
    // The length is tested first, so a tag that would run past the end is simply no match.
    return at + 4 <= in.size() && std::memcmp(in.data() + at, tag, 4) == 0;
}

} // namespace

std::vector<std::uint8_t> encodeWave(const std::vector<std::int16_t> &samples, int sampleRate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. Three samples give 42 here and a file of 50 bytes.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: one channel of two bytes a sample.
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t s : samples) {
        put16(out, static_cast<std::uint16_t>(s));
    }
    return out;
}

std::optional<WaveLayout> locateWave(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    WaveLayout layout;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = get32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The reads inside a chunk's body below rely on this check.
        if (body + size > bytes.size()) {
            return std::nullopt;
        }
        if (tagAt(bytes, at, "fmt ")) {
            // The last field read lies at body + 14 and is two bytes long, hence at least 16
            // bytes.
            if (size < 16 || get16(bytes, body) != 1) {
                return std::nullopt;
            }
            layout.channels = static_cast<int>(get16(bytes, body + 2));
            layout.sampleRate = static_cast<int>(get32(bytes, body + 4));
            layout.bitsPerSample = static_cast<int>(get16(bytes, body + 14));
            haveFormat = layout.bitsPerSample == 16 && layout.channels > 0;
            if (!haveFormat) {
                return std::nullopt;
            }
        } else if (tagAt(bytes, at, "data") && haveFormat) {
            layout.dataOffset = body;
            // Integer division drops an odd last byte: 5 becomes 4.
            layout.dataBytes = size / 2 * 2;
            return layout;
        }
        // A chunk of 3 bytes at offset 36 has its body at 44, and the next chunk starts at 48. A
        // data chunk met before the format is stepped over here too.
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

std::optional<Wave> decodeWave(const std::vector<std::uint8_t> &bytes)
{
    const std::optional<WaveLayout> layout = locateWave(bytes);
    if (!layout) {
        return std::nullopt;
    }
    Wave wave;
    wave.sampleRate = layout->sampleRate;
    wave.channels = layout->channels;
    wave.bitsPerSample = layout->bitsPerSample;
    wave.samples.resize(layout->dataBytes / 2);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // The cast brings the sign back: 0xffff becomes -1.
        wave.samples[i] = static_cast<std::int16_t>(get16(bytes, layout->dataOffset + 2 * i));
    }
    return wave;
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

bool writeFileBytes(const std::string &path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test brings out a failure of buffered writes. A file that did not open
    // gives false as well, since the stream stays failed.
    return static_cast<bool>(out.flush());
}

} // namespace hexaroll::sounds
