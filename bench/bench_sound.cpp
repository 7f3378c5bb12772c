// How soon the game's sounds start, on a PulseAudio server of the benchmark's own with a null
// sink whose monitor is recorded:
//   ./bench_sound [--plays N]
// For each of the four sounds it plays the sound N times, each play after the last has ended,
// and prints the time from the call of play() to the sound's first audio at the sink (median
// and longest), and how many plays came out whole. The time of the first audio is when the
// recorder received it, so it is late by at most the recorder's own latency (5 ms).
// Figures only; nothing passes or fails.
#include "audio_sound_player.h"
#include "game_waves.h"
#include "pulse_rig.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace hexaroll;
using namespace hexaroll::audio;

namespace {

using Clock = MonitorRecorder::Clock;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char *argv[])
{
    int plays = 10;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--plays") == 0) {
            plays = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    const QString missing = missingTools();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "bench_sound: %s\n", qPrintable(missing));
        return 1;
    }
    PulseServer server;
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "bench_sound: %s\n", qPrintable(error));
        return 1;
    }
    server.useInThisProcess();
    QCoreApplication app(argc, argv);
    const auto player = AudioSoundPlayer::create();
    if (!player) {
        std::fprintf(stderr, "bench_sound: no audio output on the benchmark's server\n");
        return 1;
    }
    // The waves load on the player's thread; give them a moment before the first play.
    QThread::msleep(200);

    struct Named
    {
        Sound sound;
        const char *name;
    };
    const Named sounds[] = {{Sound::Throw, "tern2"},
                            {Sound::Winner, "tada"},
                            {Sound::Hiscore, "beet"},
                            {Sound::Undo, "oh_ooh"}};
    std::printf("%-8s %6s %18s %18s %8s\n", "sound", "plays", "median start (ms)",
                "longest start (ms)", "whole");
    for (const Named &named : sounds) {
        const std::vector<std::int16_t> wave = resourceSamples(named.sound);
        const std::vector<std::int16_t> reference = audiblePart(wave);
        const std::size_t minGap = longestInnerSilence(reference) + kRate / 10;
        const auto spacingMs =
            static_cast<unsigned long>((wave.size() + minGap) * 1000 / kRate + 150);
        MonitorRecorder recorder;
        if (!recorder.start(server, &error)) {
            std::fprintf(stderr, "bench_sound: %s\n", qPrintable(error));
            return 1;
        }
        std::vector<Clock::time_point> started;
        for (int i = 0; i < plays; ++i) {
            started.push_back(Clock::now());
            player->play(named.sound);
            QThread::msleep(spacingMs);
        }
        QThread::msleep(300);
        const std::vector<std::int16_t> recording = recorder.samples();
        const std::vector<Segment> segments = findPlays(recording, reference, minGap);
        std::vector<double> starts;
        int whole = 0;
        for (const Segment &s : segments) {
            whole += s.whole ? 1 : 0;
            // The play that started last before this audio is the one it belongs to.
            const Clock::time_point heard = recorder.timeOfSample(s.start);
            const auto play = std::upper_bound(started.begin(), started.end(), heard);
            if (play != started.begin()) {
                starts.push_back(ms(heard - *std::prev(play)));
            }
        }
        recorder.stop();
        std::sort(starts.begin(), starts.end());
        const double median = starts.empty() ? 0 : starts[starts.size() / 2];
        const double longest = starts.empty() ? 0 : starts.back();
        std::printf("%-8s %6d %18.1f %18.1f %5d/%d\n", named.name, plays, median, longest, whole,
                    plays);
    }
    return 0;
}
