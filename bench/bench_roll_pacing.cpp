// One roll of the dice as the board plays it: ten frames on six die pictures, one frame per
// display refresh from the event loop, paced by the screen's frame clock. Run it on a real X
// server, e.g.
//   xvfb-run -s "-screen 0 1024x768x24 -dpi 96" ./bench_roll_pacing
// It prints how long a roll takes, how many frames each die showed, the shortest time a frame
// stayed on the screen and the longest stall of the event loop meanwhile (the longest gap
// between the ticks of a 1 ms probe timer). Figures only; nothing passes or fails.
#include "dice_row.h"
#include "frame_clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

using namespace hexaroll;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRolls = 5;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Notes when each die picture is painted.
class PaintClock : public QObject
{
public:
    explicit PaintClock(const std::array<DiePicture *, kDice> &dice) : m_dice(dice)
    {
        for (QWidget *die : m_dice) {
            die->installEventFilter(this);
        }
    }
    const std::vector<Clock::time_point> &paints(int k) const { return m_paints[k]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            for (int k = 0; k < kDice; ++k) {
                if (watched == m_dice[k]) {
                    m_paints[k].push_back(Clock::now());
                }
            }
        }
        return false;
    }

private:
    std::array<DiePicture *, kDice> m_dice;
    std::array<std::vector<Clock::time_point>, kDice> m_paints;
};

struct RollFigures
{
    double milliseconds = 0; // start of the roll to its done
    int paints = 0;          // paints of the six dice
    int frames = 0;          // paints of the die painted least
    double stallMs = 0;
    double minGapMs = 0; // shortest time between two paints of one die
};

RollFigures roll(DiceRow &row, const std::array<DiePicture *, kDice> &dice, std::mt19937 &random)
{
    std::uniform_int_distribution<int> face(1, 6);
    std::vector<RollFrame> frames(10);
    for (RollFrame &frame : frames) {
        for (int &f : frame) {
            f = face(random);
        }
    }
    PaintClock paints(dice);
    std::vector<Clock::time_point> probeTicks;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] { probeTicks.push_back(Clock::now()); });
    probe.start();

    QEventLoop loop;
    Clock::time_point end{};
    const Clock::time_point start = Clock::now();
    probeTicks.push_back(start);
    row.playRoll(frames, [&] {
        end = Clock::now();
        loop.quit();
    });
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    if (end == Clock::time_point{}) {
        loop.exec();
    }
    probe.stop();

    RollFigures f;
    f.milliseconds = ms(end - start);
    f.frames = 1000;
    Clock::duration minGap = Clock::duration::max();
    for (int k = 0; k < kDice; ++k) {
        const auto &p = paints.paints(k);
        f.paints += int(p.size());
        f.frames = std::min(f.frames, int(p.size()));
        for (std::size_t i = 1; i < p.size(); ++i) {
            minGap = std::min(minGap, p[i] - p[i - 1]);
        }
    }
    f.minGapMs = minGap == Clock::duration::max() ? 0 : ms(minGap);
    Clock::duration stall{};
    for (std::size_t i = 1; i < probeTicks.size() && probeTicks[i - 1] < end; ++i) {
        stall = std::max(stall, probeTicks[i] - probeTicks[i - 1]);
    }
    f.stallMs = ms(stall);
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Roll pacing"));
    window.resize(80, 320);
    std::array<DiePicture *, kDice> dice{};
    for (int k = 0; k < kDice; ++k) {
        dice[k] = new DiePicture(k + 1, &window);
        dice[k]->setGeometry(16, 16 + 48 * k, 32, 32);
        dice[k]->showFace(k + 1, DieStyle::Neutral);
    }
    window.show();
    window.activateWindow();
    QElapsedTimer exposed;
    exposed.start();
    while ((window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) &&
           exposed.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    spin(200);

    ScreenFrameClock clock;
    DiceRow row(dice, clock);
    const QScreen *screen = window.screen();
    std::printf("platform %s, screen refresh %.2f Hz, frame period %.3f ms\n\n",
                qPrintable(QGuiApplication::platformName()),
                screen != nullptr ? screen->refreshRate() : 0.0, ms(clock.period()));

    std::mt19937 random(20240601);
    std::printf("Paced roll: 10 frames x 6 dice, one frame per refresh from the event loop\n");
    std::printf("  roll  time[ms]  paints  frames  stall[ms]  period[ms]  min gap per die[ms]\n");
    std::vector<double> times;
    double worstStall = 0;
    for (int i = 1; i <= kRolls; ++i) {
        const RollFigures f = roll(row, dice, random);
        times.push_back(f.milliseconds);
        worstStall = std::max(worstStall, f.stallMs);
        std::printf("  %4d  %8.2f  %6d  %6d  %9.2f  %10.3f  %19.2f\n", i, f.milliseconds, f.paints,
                    f.frames, f.stallMs, ms(clock.period()), f.minGapMs);
        spin(100);
    }
    std::sort(times.begin(), times.end());
    std::printf("  median roll time: %.2f ms\n", times[times.size() / 2]);
    std::printf("  longest event-loop stall during a roll: %.2f ms\n", worstStall);
    return 0;
}
