// What the benchmarks of a throw through the real windows share: the program started, one
// player chosen in the setup, the board on the screen and settled, and the click placed at a
// given point of the board's timer period.
#pragma once

#include "board_controls.h"
#include "composition.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace hexaroll::bench {

template <typename Duration> double ms(Duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Runs the event loop for `milliseconds`.
inline void spin(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The control `name` of `window`; a missing one is told on standard error as `program`'s.
inline QWidget *child(QWidget &window, const char *name, const char *program)
{
    auto *w = window.findChild<QWidget *>(QLatin1String(name));
    if (w == nullptr) {
        std::fprintf(stderr, "%s: no control %s in %s\n", program, name,
                     qPrintable(window.objectName()));
    }
    return w;
}

// Starts `game`, chooses one player in the setup and waits until the board has been painted.
// `phase` (0 <= phase < 1) then moves on along one period of the board's timers, which pick up
// a throw at their next tick: the throws of a run spread the click over the whole period.
inline bool openOnePlayerBoard(Composition &game, double phase, const char *program)
{
    game.start();
    if (!QTest::qWaitForWindowExposed(&game.setup())) {
        std::fprintf(stderr, "%s: the setup window did not show\n", program);
        return false;
    }
    spin(100);
    QWidget *onePlayer = child(game.setup(), setup::playerCountOption(1), program);
    QWidget *ok = child(game.setup(), setup::kOkButton, program);
    if (onePlayer == nullptr || ok == nullptr) {
        return false;
    }
    QTest::mouseClick(onePlayer, Qt::LeftButton);
    QTest::mouseClick(ok, Qt::LeftButton);
    if (!QTest::qWaitForWindowExposed(&game.board())) {
        std::fprintf(stderr, "%s: the board did not show\n", program);
        return false;
    }
    // Let the board's first paint go out before the click.
    spin(300);
    if (const auto *ticker = game.board().findChild<QTimer *>(board::kSoundTimer)) {
        spin(int(phase * ticker->interval()));
    }
    return true;
}

} // namespace hexaroll::bench
