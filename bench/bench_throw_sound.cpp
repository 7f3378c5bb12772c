// From the click on the throw button to the throw sound's first audio, through the real windows
// and the game's own sound player, on a PulseAudio server of the benchmark's own (a null sink
// whose monitor is recorded). Run it on a real X server, e.g.
//   xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" ./bench_throw_sound [--throws N]
// The board starts the throw sound at the next tick of Timer1 (every 100 ms), so the clicks of
// a run are spread over one period of it. For each throw it prints the wait for that tick
// (click to play()), the sound's start on the server (play() to the first audio the recorder
// received, late by the recorder's 5 ms at most) and the whole time, against the goal of the
// tick's wait plus 30 ms. Figures only; nothing passes or fails.
#include "audio_sound_player.h"
#include "composition.h"
#include "dice.h"
#include "fonts.h"
#include "look.h"
#include "one_player_board.h"
#include "pulse_rig.h"
#include "setup_window.h"
#include "spelpl_window.h"
#include "ss_command.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace hexaroll;
using hexaroll::bench::median;
using hexaroll::bench::ms;
using hexaroll::bench::spin;
using namespace hexaroll::audio;

namespace {

using Clock = MonitorRecorder::Clock;

// The game's player, with the time of the latest throw sound noted on its way in.
class TimedSound : public SoundPlayer
{
public:
    explicit TimedSound(SoundPlayer &player) : m_player(player) {}
    void play(Sound sound) override
    {
        if (sound == Sound::Throw) {
            m_throwPlayed = Clock::now();
        }
        m_player.play(sound);
    }
    Clock::time_point throwPlayed() const { return m_throwPlayed; }
    void reset() { m_throwPlayed = {}; }

private:
    SoundPlayer &m_player;
    Clock::time_point m_throwPlayed{};
};

struct ThrowFigures
{
    bool ok = false;
    double tickWaitMs = 0; // click to play()
    double startMs = 0;    // play() to the first audio
    double totalMs = 0;    // click to the first audio
};

ThrowFigures oneThrow(std::uint64_t seed, double phase, const QTemporaryDir &data,
                      TimedSound &sound, MonitorRecorder &recorder)
{
    ThrowFigures f;
    SystemDiceRandom random(seed);
    CompositionOptions options;
    options.random = &random;
    options.sound = &sound;
    options.hiscorePath = data.filePath(QStringLiteral("hi.dat")).toStdString();
    options.savePath = data.filePath(QStringLiteral("game.json")).toStdString();
    Composition program(options);
    if (!bench::openOnePlayerBoard(program, phase, "bench_throw_sound")) {
        return f;
    }

    sound.reset();
    const std::size_t before = recorder.samples().size();
    const Clock::time_point clicked = Clock::now();
    QTest::mouseClick(program.board().throwButton(), Qt::LeftButton);
    // Let the roll and the sound run; the sound's first audio is looked for afterwards.
    spin(1000);
    const std::vector<std::int16_t> recording = recorder.samples();
    const std::size_t first = firstAudible(recording, before);
    if (sound.throwPlayed() == Clock::time_point{} || first >= recording.size()) {
        std::fprintf(stderr, "bench_throw_sound: no throw sound was %s\n",
                     sound.throwPlayed() == Clock::time_point{} ? "played" : "heard");
        return f;
    }
    const Clock::time_point heard = recorder.timeOfSample(first);
    f.tickWaitMs = ms(sound.throwPlayed() - clicked);
    f.startMs = ms(heard - sound.throwPlayed());
    f.totalMs = ms(heard - clicked);
    // The rest of the sound goes by before the next throw's game starts.
    spin(800);
    f.ok = true;
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    int throws = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--throws") == 0 && i + 1 < argc) {
            throws = std::max(1, std::atoi(argv[++i]));
        }
    }
    const QString missing = missingTools();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "bench_throw_sound: %s\n", qPrintable(missing));
        return 1;
    }
    PulseServer server;
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "bench_throw_sound: %s\n", qPrintable(error));
        return 1;
    }
    server.useInThisProcess();

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installGameFonts();
    applyGameLook(app);
    const auto player = AudioSoundPlayer::create();
    if (!player) {
        std::fprintf(stderr, "bench_throw_sound: no audio output on the benchmark's server\n");
        return 1;
    }
    TimedSound sound(*player);
    MonitorRecorder recorder;
    if (!recorder.start(server, &error)) {
        std::fprintf(stderr, "bench_throw_sound: %s\n", qPrintable(error));
        return 1;
    }

    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("throw  tick wait[ms]  sound start[ms]  click to audio[ms]  goal[ms]  met\n");
    QTemporaryDir data;
    std::vector<double> waits, starts, totals;
    int met = 0;
    for (int n = 1; n <= throws; ++n) {
        const ThrowFigures f =
            oneThrow(20240601 + n, double(n - 1) / throws, data, sound, recorder);
        if (!f.ok) {
            return 1;
        }
        const double goal = f.tickWaitMs + 30;
        met += f.totalMs <= goal ? 1 : 0;
        std::printf("%5d  %13.1f  %15.1f  %18.1f  %8.1f  %s\n", n, f.tickWaitMs, f.startMs,
                    f.totalMs, goal, f.totalMs <= goal ? "yes" : "no");
        waits.push_back(f.tickWaitMs);
        starts.push_back(f.startMs);
        totals.push_back(f.totalMs);
    }
    std::printf("median tick wait %.1f ms, median sound start %.1f ms (longest %.1f ms), median "
                "click to audio %.1f ms; goal met by %d of %d throws\n",
                median(waits), median(starts), *std::max_element(starts.begin(), starts.end()),
                median(totals), met, throws);
    return 0;
}
