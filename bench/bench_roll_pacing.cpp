// One roll of the dice as the board does it: ten frames, each drawing the six free dice with a
// bit-block copy from the face strip and an immediate refresh. Run it on a real X server, e.g.
//   xvfb-run -s "-screen 0 1024x768x24 -dpi 96" ./bench_roll_pacing
// It prints how long a paced roll takes and how many frames a viewer gets to see, and the same
// roll with the pacing switched off for comparison. Figures only; nothing passes or fails.
#include "frame_pacer.h"
#include "picture_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

using namespace hexaroll;

namespace {

constexpr int kFace = 32;
constexpr int kRolls = 5;

// A plain strip for the benchmark: three colours of die, the face number as a row of dots.
QImage benchStrip()
{
    QImage strip(3 * kFace, 6 * kFace, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter p(&strip);
    const QColor dies[] = {Qt::white, QColor(0, 160, 0), QColor(200, 0, 0)};
    for (int style = 0; style < 3; ++style) {
        for (int face = 0; face < 6; ++face) {
            const QRect cell(style * kFace, face * kFace, kFace, kFace);
            p.fillRect(cell.adjusted(1, 1, -1, -1), dies[style]);
            p.setBrush(style == 0 ? Qt::black : Qt::white);
            for (int dot = 0; dot <= face; ++dot) {
                p.drawEllipse(cell.x() + 3 + (dot % 3) * 9, cell.y() + 6 + (dot / 3) * 12, 6, 6);
            }
        }
    }
    return strip;
}

void waitUntilExposed(QWidget &window)
{
    QElapsedTimer timer;
    timer.start();
    while ((window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) &&
           timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Let the first full paint through before measuring.
    const qint64 settle = timer.elapsed() + 200;
    while (timer.elapsed() < settle) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

struct RollFigures
{
    double milliseconds;
    int presents;
    int frames;
    int waits;
    double waitedMs;
    double minGapMs; // shortest time between two presents of the same die
};

RollFigures roll(FramePacer &pacer, PictureBox &strip, std::array<PictureBox *, 6> &dice,
                 std::mt19937 &random)
{
    std::uniform_int_distribution<int> face(1, 6);
    std::vector<std::chrono::steady_clock::time_point> shown[6];
    pacer.resetCounters();
    QElapsedTimer timer;
    timer.start();
    for (int frame = 0; frame < 10; ++frame) {
        for (int k = 0; k < 6; ++k) {
            dice[k]->bitBlt(0, 0, kFace, kFace, strip, 2 * kFace, (face(random) - 1) * kFace,
                            SRCCOPY);
            dice[k]->refresh();
            shown[k].push_back(std::chrono::steady_clock::now());
        }
    }
    const qint64 nanoseconds = timer.nsecsElapsed();
    double minGap = 1e9;
    for (const auto &times : shown) {
        for (size_t i = 1; i < times.size(); ++i) {
            minGap = std::min(
                minGap, std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count());
        }
    }
    return {nanoseconds / 1e6,
            pacer.presents(),
            pacer.frames(),
            pacer.waits(),
            std::chrono::duration<double, std::milli>(pacer.waited()).count(),
            minGap};
}

void pauseBetweenRolls()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 100) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void printRun(const char *title, FramePacer &pacer, PictureBox &strip,
              std::array<PictureBox *, 6> &dice, std::mt19937 &random)
{
    std::printf("%s\n", title);
    std::printf("  roll  time[ms]  presents  frames  waits  waited[ms]  min gap per die[ms]\n");
    std::vector<double> times;
    for (int i = 1; i <= kRolls; ++i) {
        const RollFigures f = roll(pacer, strip, dice, random);
        times.push_back(f.milliseconds);
        std::printf("  %4d  %8.2f  %8d  %6d  %5d  %10.2f  %19.2f\n", i, f.milliseconds, f.presents,
                    f.frames, f.waits, f.waitedMs, f.minGapMs);
        pauseBetweenRolls();
    }
    std::sort(times.begin(), times.end());
    std::printf("  median roll time: %.2f ms\n\n", times[times.size() / 2]);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Roll pacing"));
    window.resize(200, 260);
    PictureBox strip(&window);
    strip.setImage(benchStrip());
    strip.setGeometry(80, 10, 3 * kFace, 6 * kFace);
    std::array<PictureBox *, 6> dice{};
    for (int k = 0; k < 6; ++k) {
        dice[k] = new PictureBox(&window);
        dice[k]->setBackgroundColor(QColor(192, 192, 192));
        dice[k]->setGeometry(16, 16 + 48 * k, kFace, kFace);
    }
    window.show();
    window.activateWindow();
    waitUntilExposed(window);

    FramePacer &pacer = FramePacer::shared();
    const QScreen *screen = window.screen();
    std::printf("platform %s, screen refresh %.2f Hz, frame period %.3f ms, pacing %s\n\n",
                qPrintable(QGuiApplication::platformName()),
                screen != nullptr ? screen->refreshRate() : 0.0,
                std::chrono::duration<double, std::milli>(pacer.framePeriod()).count(),
                pacer.isEnabled() ? "on" : "off (no real screen)");

    std::mt19937 random(20240601);
    printRun("Paced roll: 10 frames x 6 dice, bitBlt + refresh each", pacer, strip, dice, random);

    const bool wasEnabled = pacer.isEnabled();
    pacer.setEnabled(false);
    printRun("Same roll, pacing off (what the eye would miss)", pacer, strip, dice, random);
    pacer.setEnabled(wasEnabled);
    return 0;
}
