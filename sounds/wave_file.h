// Reading and writing RIFF wave files of 16-bit PCM.
#pragma once

#include <cstdint>
#include <cstddef>
#include <optional>
#include <span>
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

// Where a wave's samples lie among its file's bytes, and how they are to be read.
struct WaveLayout
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::size_t dataOffset = 0; // of the first sample
    std::size_t dataBytes = 0;  // whole samples only
};

// A canonical 44-byte header and the samples, little-endian.
std::vector<std::uint8_t> encodeWave(const std::vector<std::int16_t> &samples, int sampleRate);
// Reads a RIFF/WAVE with a 16-bit PCM "fmt " chunk; chunks it does not know are skipped.
// Nothing when the bytes are no such file.
std::optional<Wave> decodeWave(const std::vector<std::uint8_t> &bytes);
// The same reading without copying the samples: where they are in `bytes` (little-endian).
std::optional<WaveLayout> locateWave(std::span<const std::uint8_t> bytes);

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string &path);
bool writeFileBytes(const std::string &path, const std::vector<std::uint8_t> &bytes);

} // namespace hexaroll::sounds
