// Reading and writing RIFF wave files of 16-bit PCM.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hexaroll::sounds {

struct Wave
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples; // interleaved when there are several channels
};

// A canonical 44-byte header and the samples, little-endian.
std::vector<std::uint8_t> encodeWave(const std::vector<std::int16_t> &samples, int sampleRate);
// Reads a RIFF/WAVE with a 16-bit PCM "fmt " chunk; chunks it does not know are skipped.
// Nothing when the bytes are no such file.
std::optional<Wave> decodeWave(const std::vector<std::uint8_t> &bytes);

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string &path);
bool writeFileBytes(const std::string &path, const std::vector<std::uint8_t> &bytes);

} // namespace hexaroll::sounds
