// The samples of the game's own waves, as the program carries them in its resources: what the
// sound tests and the sound benchmark look for in a recording.
#pragma once

#include "audio_sound_player.h"
#include "wave_file.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <vector>

namespace hexaroll::audio {

// The samples of `sound`'s wave, or none when the resource cannot be read or decoded.
inline std::vector<std::int16_t> resourceSamples(Sound sound)
{
    QFile file(AudioSoundPlayer::resourcePath(sound));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    const auto wave = sounds::decodeWave(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return wave ? wave->samples : std::vector<std::int16_t>{};
}

} // namespace hexaroll::audio
