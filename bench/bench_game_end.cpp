// A game's end as the GUI thread lives it: one player plays every row but the last through the
// real windows, and then the click on the last row's button. From that click until the hi-score
// list is shown with the new result (the pending file, the save's removal and hi.dat each
// flushed with their folder), a 1 ms probe timer ticks in the event loop; the longest gap between
// its ticks is the longest the GUI thread was held. The winner's message is closed as soon as it
// is up, so its own event loop hides nothing of the store. The data folder is a temporary one
// (TMPDIR): put it on the disk to be measured. Run it offscreen or on an X server, e.g.
//   QT_QPA_PLATFORM=offscreen ./bench_game_end [--games N]
// Figures only; nothing passes or fails.
#include "board_controls.h"
#include "composition.h"
#include "dice.h"
#include "frame_clock.h"
#include "hiscore_window.h"
#include "interfaces.h"
#include "score_sheet.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace hexaroll;

namespace {

using Clock = std::chrono::steady_clock;

class Silence : public SoundPlayer
{
public:
    void play(Sound) override {}
};

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 10000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

struct GameEnd
{
    double stall = 0;   // the GUI thread's longest hold, ms
    double shown = 0;   // from the click to the hi-score list with the result, ms
    double inClick = 0; // the click's own handler, the winner's message included, ms
};

bool playOneGame(GameEnd &out)
{
    QTemporaryDir dir;
    SystemDiceRandom random;
    ScreenFrameClock clock{std::chrono::milliseconds(1)};
    Silence silence;
    CompositionOptions options;
    options.random = &random;
    options.sound = &silence;
    options.frameClock = &clock;
    options.hiscorePath = (dir.path() + QStringLiteral("/hi.dat")).toStdString();
    Composition program(options);
    program.start();
    QWidget *setup = &program.setup();
    setup->findChild<QLineEdit *>(QLatin1String(setup::nameBox(1)))->setText(QStringLiteral("Ann"));
    QTest::mouseClick(setup->findChild<QWidget *>(QLatin1String(setup::playerCountOption(1))),
                      Qt::LeftButton);
    QTest::mouseClick(setup->findChild<QWidget *>(QLatin1String(setup::kOkButton)), Qt::LeftButton);
    QWidget *board = &program.board();
    for (const char *name : {board::kSoundTimer, board::kRollTimer}) {
        board->findChild<QTimer *>(QString::fromLatin1(name))->setInterval(2);
    }
    const auto &rows = categories();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QTest::mouseClick(board->findChild<QWidget *>(QLatin1String(board::kThrowButton)),
                          Qt::LeftButton);
        if (!waitFor([&] {
                return program.game().flags().RollPending == 0 && !program.game().rolling();
            })) {
            std::fprintf(stderr, "bench_game_end: a roll did not end\n");
            return false;
        }
        if (i + 1 < rows.size()) {
            QTest::mouseClick(
                board->findChild<QWidget *>(QLatin1String(board::categoryButton(rows[i].row))),
                Qt::LeftButton);
        }
    }
    // Every save of the game is on disk before the last click.
    program.finish();

    // The winner's message goes as soon as it is up.
    QTimer closer;
    closer.setInterval(1);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            box->accept();
        }
    });
    closer.start();
    std::vector<Clock::time_point> ticks;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&ticks] { ticks.push_back(Clock::now()); });
    probe.start();
    QWidget *last =
        board->findChild<QWidget *>(QLatin1String(board::categoryButton(rows.back().row)));
    const Clock::time_point clicked = Clock::now();
    ticks.push_back(clicked);
    QTest::mouseClick(last, Qt::LeftButton);
    const Clock::time_point handled = Clock::now();
    const bool shown = waitFor([&] {
        return program.hiscores().isVisible() &&
               program.hiscores().row(0).endsWith(QStringLiteral("  Ann"));
    });
    const Clock::time_point end = Clock::now();
    ticks.push_back(end);
    probe.stop();
    closer.stop();
    if (!shown) {
        std::fprintf(stderr, "bench_game_end: the hi-score list did not show the result\n");
        return false;
    }
    Clock::duration longest{};
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        longest = std::max(longest, ticks[i] - ticks[i - 1]);
    }
    out.stall = ms(longest);
    out.shown = ms(end - clicked);
    out.inClick = ms(handled - clicked);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int games = 10;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--games") == 0) {
            games = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    QApplication app(argc, argv);
    std::vector<double> stalls;
    std::vector<double> shown;
    std::vector<double> inClick;
    for (int g = 0; g < games; ++g) {
        GameEnd end;
        if (!playOneGame(end)) {
            return 1;
        }
        std::printf("game %2d: GUI thread held at most %6.2f ms, the click %6.2f ms, the list "
                    "with the result after %6.2f ms\n",
                    g + 1, end.stall, end.inClick, end.shown);
        stalls.push_back(end.stall);
        shown.push_back(end.shown);
        inClick.push_back(end.inClick);
    }
    std::printf("median of %d games: GUI thread held at most %.2f ms (worst %.2f), the click "
                "%.2f ms, the list with the result after %.2f ms\n",
                games, median(stalls), *std::max_element(stalls.begin(), stalls.end()),
                median(inClick), median(shown));
    return 0;
}
