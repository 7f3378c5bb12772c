// Says whether the game's sound player finds an audio output: prints "player" or "none". The
// tests run it against a server of their own and against none, and read what it prints.
#include "audio_sound_player.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const auto player = hexaroll::AudioSoundPlayer::create();
    std::fputs(player ? "player\n" : "none\n", stdout);
    return 0;
}
