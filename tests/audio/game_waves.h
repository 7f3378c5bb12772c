// The samples of the game's own waves, as the program carries them: what the
// sound tests and the sound benchmark look for in a recording.
#pragma once

#include "audio_sound_player.h"
#include "wave_file.h"

#include <cstdint>
#include <span>
#include <vector>

namespace hexaroll::audio {

// The samples of `sound`'s wave, or none when it cannot be decoded.
inline std::vector<std::int16_t> resourceSamples(Sound sound)
{
    const std::span<const std::uint8_t> bytes = AudioSoundPlayer::waveFile(sound);
    const auto wave = sounds::decodeWave(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return wave ? wave->samples : std::vector<std::int16_t>{};
}

} // namespace hexaroll::audio
