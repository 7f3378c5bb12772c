// The game's four wave files and how they are made.
//
// hexaroll_sound_gen synthesises them; the waves are kept in this folder, next to their
// generator, and compiled into the program as resources.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace hexaroll::sounds {

inline constexpr int kSampleRate = 44100;
// Silence after every sound: some audio back ends cut the last ~130 ms of a sound effect.
inline constexpr double kTailSeconds = 0.25;

enum class Sound {
    Throw,   // tern2.wav: dice shaken and rolled onto the table
    Winner,  // tada.wav: a short brass fanfare
    Hiscore, // beet.wav: a rising three-bell chime
    Undo,    // oh_ooh.wav: a falling "oh-ooh" voice
};

struct SoundInfo
{
    Sound id;
    const char *fileName;
};

const std::array<SoundInfo, 4> &soundTable();

// The finished samples of a sound: mono, 16 bit, kSampleRate, the silent tail included.
std::vector<std::int16_t> synthesise(Sound id);

} // namespace hexaroll::sounds
