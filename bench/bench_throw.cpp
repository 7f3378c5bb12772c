// One throw of the whole program as a player sees it: the real windows, set up for one player,
// a click on the throw button, and then the roll the board's timers play on the six dice. Run
// it on a real X server in a folder holding the four wave files, e.g.
//   xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" ./bench_throw [--throws N]
// Every throw is the first of a new game, so all six dice roll. For each one it prints the time
// from the click to the first and to the last new die picture, the die paints and the frames
// of the fewest-painted die (of the ten a roll has), the shortest time any frame of a die
// stayed on the screen, and the longest stall of the event loop from the click to the last
// frame (the longest gap between the ticks of a 1 ms probe timer). The times are taken as each
// die is painted; the paint goes out to the X server within the same repaint. Figures only;
// nothing passes or fails.
#include "board_controls.h"
#include "composition.h"
#include "dice.h"
#include "fonts.h"
#include "frame_clock.h"
#include "look.h"
#include "one_player_board.h"
#include "setup_window.h"
#include "spelpl_window.h"
#include "ss_command.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace hexaroll;
using hexaroll::bench::median;
using hexaroll::bench::ms;
using hexaroll::bench::spin;

namespace {

using Clock = std::chrono::steady_clock;

// Notes when each die picture is painted.
class PaintClock : public QObject
{
public:
    explicit PaintClock(const std::array<QWidget *, 6> &dice) : m_dice(dice)
    {
        for (QWidget *die : m_dice) {
            die->installEventFilter(this);
        }
    }
    ~PaintClock() override
    {
        for (QWidget *die : m_dice) {
            die->removeEventFilter(this);
        }
    }

    const std::vector<Clock::time_point> &paints(int k) const { return m_paints[k]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const Clock::time_point now = Clock::now();
            for (int k = 0; k < 6; ++k) {
                if (watched == m_dice[k]) {
                    m_paints[k].push_back(now);
                }
            }
        }
        return false;
    }

private:
    std::array<QWidget *, 6> m_dice;
    std::array<std::vector<Clock::time_point>, 6> m_paints;
};

struct ThrowFigures
{
    bool ok = false;
    double firstMs = 0;    // click to the first new die picture
    double lastMs = 0;     // click to the last die picture of the roll
    int presents = 0;      // paints of the six dice
    int frames = 0;        // paints of the die painted least
    double stallMs = 0;    // longest gap of the event loop from the click to the last frame
    int paintsPerDie = 0;  // fewest paints of one die
    double minShownMs = 0; // shortest time a frame of a die stayed before the next one
};

// `phase` (0 <= phase < 1) moves the click along one period of the board's timers, which pick
// up the throw at their next tick: the throws of a run spread the click over the whole period.
ThrowFigures oneThrow(std::uint64_t seed, double phase, const QString &hiscorePath)
{
    ThrowFigures f;
    SystemDiceRandom random(seed);
    CompositionOptions options;
    options.random = &random;
    options.hiscorePath = hiscorePath.toStdString();
    Composition program(options);
    if (!bench::openOnePlayerBoard(program, phase, "bench_throw")) {
        return f;
    }

    std::array<QWidget *, 6> dice{};
    for (int k = 0; k < 6; ++k) {
        dice[k] = bench::child(program.board(), board::die(k + 1), "bench_throw");
        if (dice[k] == nullptr) {
            return f;
        }
    }
    PaintClock paints(dice);
    // A probe of the event loop: its ticks stop while a handler holds the loop.
    std::vector<Clock::time_point> probeTicks;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout,
                     [&probeTicks] { probeTicks.push_back(Clock::now()); });
    probe.start();

    const Clock::time_point clicked = Clock::now();
    probeTicks.push_back(clicked);
    QTest::mouseClick(program.board().throwButton(), Qt::LeftButton);
    // The probe and the board's timers run in the application's own event loop.
    QEventLoop loop;
    QTimer::singleShot(700, &loop, &QEventLoop::quit);
    loop.exec();
    probe.stop();

    f.presents = 0;
    f.frames = kRollFrames * 100;
    for (int k = 0; k < 6; ++k) {
        f.presents += int(paints.paints(k).size());
        f.frames = std::min(f.frames, int(paints.paints(k).size()));
    }
    Clock::time_point first = Clock::time_point::max();
    Clock::time_point last = Clock::time_point::min();
    f.paintsPerDie = kRollFrames * 100;
    Clock::duration minShown = Clock::duration::max();
    for (int k = 0; k < 6; ++k) {
        const std::vector<Clock::time_point> &p = paints.paints(k);
        f.paintsPerDie = std::min(f.paintsPerDie, int(p.size()));
        if (p.empty()) {
            continue;
        }
        first = std::min(first, p.front());
        // The roll's own frames; a later repaint of the same picture shows nothing new.
        const std::size_t frames = std::min<std::size_t>(p.size(), kRollFrames);
        last = std::max(last, p[frames - 1]);
        for (std::size_t i = 1; i < frames; ++i) {
            minShown = std::min(minShown, p[i] - p[i - 1]);
        }
    }
    if (f.paintsPerDie == 0) {
        std::fprintf(stderr, "bench_throw: the dice were not painted after the click\n");
        return f;
    }
    f.firstMs = ms(first - clicked);
    f.lastMs = ms(last - clicked);
    f.minShownMs = minShown == Clock::duration::max() ? 0 : ms(minShown);
    Clock::duration stall{};
    for (std::size_t i = 1; i < probeTicks.size() && probeTicks[i - 1] < last; ++i) {
        stall = std::max(stall, probeTicks[i] - probeTicks[i - 1]);
    }
    f.stallMs = ms(stall);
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

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installGameFonts();
    applyGameLook(app);

    const ScreenFrameClock screenClock;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double periodMs = ms(screenClock.period());
    std::printf("platform %s, screen refresh %.2f Hz, frame period %.3f ms\n",
                qPrintable(QGuiApplication::platformName()),
                screen != nullptr ? screen->refreshRate() : 0.0, periodMs);
    std::printf(
        "throw  first[ms]  last[ms]  paints  frames  paints/die  min shown[ms]  stall[ms]\n");

    QTemporaryDir data;
    std::vector<double> first, last, shown, stalls;
    int fewestFrames = kRollFrames * 100;
    int fewestPresents = 6 * kRollFrames * 100;
    for (int n = 1; n <= throws; ++n) {
        const ThrowFigures f =
            oneThrow(20240601 + n, double(n - 1) / throws, data.filePath(QStringLiteral("hi.dat")));
        if (!f.ok) {
            return 1;
        }
        std::printf("%5d  %9.2f  %8.2f  %6d  %6d  %10d  %13.2f  %9.2f\n", n, f.firstMs, f.lastMs,
                    f.presents, f.frames, f.paintsPerDie, f.minShownMs, f.stallMs);
        stalls.push_back(f.stallMs);
        first.push_back(f.firstMs);
        last.push_back(f.lastMs);
        shown.push_back(f.minShownMs);
        fewestFrames = std::min(fewestFrames, f.frames);
        fewestPresents = std::min(fewestPresents, f.presents);
    }

    const double worstStall = *std::max_element(stalls.begin(), stalls.end());
    std::printf("longest event-loop stall during a roll: %.2f ms\n", worstStall);
    // One figure a line, for scripts.
    std::printf("figure first_median_ms %.2f\n", median(first));
    std::printf("figure first_worst_ms %.2f\n", *std::max_element(first.begin(), first.end()));
    std::printf("figure last_median_ms %.2f\n", median(last));
    std::printf("figure last_worst_ms %.2f\n", *std::max_element(last.begin(), last.end()));
    std::printf("figure fewest_frames %d\n", fewestFrames);
    std::printf("figure fewest_presents %d\n", fewestPresents);
    std::printf("figure min_shown_ms %.2f\n", *std::min_element(shown.begin(), shown.end()));
    std::printf("figure frame_period_ms %.3f\n", periodMs);
    std::printf("figure stall_worst_ms %.2f\n", worstStall);
    return 0;
}
