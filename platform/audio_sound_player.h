// The game's four sounds, linked into the program and played on the machine's
// default audio output.
#pragma once

#include "interfaces.h"

#include <QAudioDevice>
#include <QString>
#include <QThread>
#include <cstdint>
#include <memory>
#include <span>

namespace hexaroll {

class SoundFeeder;

class AudioSoundPlayer : public SoundPlayer
{
public:
    // A player on the default audio output, or null when the machine has none. Asking the audio
    // system prints nothing, also when no sound server is running.
    static std::unique_ptr<AudioSoundPlayer> create();

    explicit AudioSoundPlayer(const QAudioDevice &output);
    ~AudioSoundPlayer() override;

    // Returns at once; the sound is fed to the server from a thread of its own, so a busy GUI
    // thread neither delays nor starves it. Every play gets a stream of its own: plays never cut
    // each other short, and a sound comes out whole however often it is played.
    void play(Sound sound) override;

    // A sound's wave file as linked into the program (sounds/tern2.wav for the throw, ...).
    static std::span<const std::uint8_t> waveFile(Sound sound);

private:
    QThread m_thread;
    SoundFeeder *m_feeder = nullptr;
};

} // namespace hexaroll
