// The program's options for the test rigs that build the whole program (the app and window
// rigs): the rig's own random generator, sound, frame clock and hi-score file.
#pragma once

#include "composition.h"

#include <string>

namespace hexaroll::testing {

inline CompositionOptions testOptions(DiceRandom &random, SoundPlayer &sound, FrameClock &clock,
                                      const std::string &hiPath)
{
    CompositionOptions options;
    options.random = &random;
    options.sound = &sound;
    options.frameClock = &clock;
    options.hiscorePath = hiPath;
    return options;
}

} // namespace hexaroll::testing
