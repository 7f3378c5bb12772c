// A game's end through the real windows while its results are stored on their own thread: the
// board's event loop goes on while the files are written, the hi-score list opened at once shows
// the new result, and a program ended at once leaves the result stored.
#include "about_window.h"
#include "app_options.h"
#include "app_rig.h"
#include "atomic_file.h"
#include "board_controls.h"
#include "hiscore_store.h"
#include "hiscore_window.h"
#include "results_thread.h"
#include "score_sheet.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

// The program's results thread, with every store held back until the test lets it go, or
// until somebody waits for it (`releaseOnWait`): a disk that takes as long as it likes.
class HeldResults : public ResultsRunner
{
public:
    explicit HeldResults(QObject *context) : m_thread(context) {}
    void run(std::function<void()> work, std::function<void()> done) override
    {
        {
            std::lock_guard lock(m_mutex);
            ++m_handed;
        }
        m_thread.run(
            [this, work = std::move(work)] {
                {
                    std::unique_lock lock(m_mutex);
                    m_change.wait(lock, [this] { return m_released; });
                }
                work();
            },
            std::move(done));
    }
    void wait() override
    {
        {
            std::lock_guard lock(m_mutex);
            ++m_waits;
            if (m_releaseOnWait) {
                m_released = true;
            }
        }
        m_change.notify_all();
        m_thread.wait();
    }
    void release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_change.notify_all();
    }
    void releaseOnWait()
    {
        std::lock_guard lock(m_mutex);
        m_releaseOnWait = true;
    }
    int handed()
    {
        std::lock_guard lock(m_mutex);
        return m_handed;
    }
    int waits()
    {
        std::lock_guard lock(m_mutex);
        return m_waits;
    }
    // Lets a held store go before the thread is joined.
    ~HeldResults() override { release(); }

private:
    std::mutex m_mutex;
    std::condition_variable m_change;
    bool m_released = false;
    bool m_releaseOnWait = false;
    int m_handed = 0;
    int m_waits = 0;
    ResultsThread m_thread;
};

class GameEnd : public ::testing::Test
{
protected:
    GameEnd()
    {
        options = testOptions(random, sound, clock, hiPath);
        options.results = &held;
    }
    // A store still held when a test fails goes before the program is ended.
    ~GameEnd() override { held.release(); }
    void startProgram()
    {
        m_app.reset();
        m_app = std::make_unique<Composition>(options);
    }
    Composition &app() { return *m_app; }
    QWidget *board() { return &app().board(); }

    // One player, Ann, plays every row with six sixes but for the last, which is left open.
    void playToTheLastEntry()
    {
        app().start();
        QWidget *setup = &app().setup();
        setup->findChild<QLineEdit *>(QLatin1String(setup::nameBox(1)))
            ->setText(QStringLiteral("Ann"));
        QTest::mouseClick(setup->findChild<QWidget *>(QLatin1String(setup::playerCountOption(1))),
                          Qt::LeftButton);
        QTest::mouseClick(setup->findChild<QWidget *>(QLatin1String(setup::kOkButton)),
                          Qt::LeftButton);
        for (const char *name : {board::kSoundTimer, board::kRollTimer}) {
            board()->findChild<QTimer *>(QString::fromLatin1(name))->setInterval(2);
        }
        for (std::size_t i = 0; i < categories().size(); ++i) {
            scriptThrow(random, app().state(), {6, 6, 6, 6, 6, 6});
            QTest::mouseClick(board()->findChild<QWidget *>(QLatin1String(board::kThrowButton)),
                              Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([this] {
                return app().game().flags().RollPending == 0 && !app().game().rolling();
            }));
            if (i + 1 < categories().size()) {
                enter(categories()[i]);
            }
        }
        lastRow = &categories().back();
    }
    void enter(const Category &c)
    {
        QTest::mouseClick(
            board()->findChild<QWidget *>(QLatin1String(board::categoryButton(c.row))),
            Qt::LeftButton);
    }
    std::string annsTotal() { return std::to_string(totalOf(app().state(), 1)); }
    std::optional<std::string> fileText(const std::string &path)
    {
        return readWholeFile(path, 1 << 20);
    }

    QTemporaryDir dir;
    std::string hiPath = (dir.path() + QStringLiteral("/hi.dat")).toStdString();
    ScriptedRandom random;
    FakeSound sound;
    ScreenFrameClock clock{std::chrono::milliseconds(1)};
    ModalCloser closer;
    QObject context; // where the held thread reports; outlives the programs
    HeldResults held{&context};
    CompositionOptions options;
    const Category *lastRow = nullptr;

private:
    std::unique_ptr<Composition> m_app;
};

} // namespace

// A history that cannot take the finished game: the player learns who won first, and of the
// history's trouble after the winner's box is closed, not from a box on top of it.
TEST_F(GameEnd, TheHistoryTroubleIsToldAfterTheWinner)
{
    held.releaseOnWait();
    held.release();
    startProgram();
    // A folder where the history file goes: no game can be added to it.
    ASSERT_TRUE(std::filesystem::create_directory(app().historyPath()));
    ASSERT_NO_FATAL_FAILURE(playToTheLastEntry());
    enter(*lastRow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.count() >= 2; }));
    EXPECT_EQ(closer.seen()[0].text.toStdString(), "Ann Wins!");
    EXPECT_NE(closer.seen()[1].text.toStdString(), "Ann Wins!");
    EXPECT_FALSE(closer.seen()[1].text.isEmpty());
}

TEST_F(GameEnd, TheBoardGoesOnWhileTheResultsAreStored)
{
    startProgram();
    ASSERT_NO_FATAL_FAILURE(playToTheLastEntry());
    const std::string savePath = app().savePath();
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(savePath); }));

    enter(*lastRow);
    // The click is over, the winner told, and the store has not even begun.
    ASSERT_TRUE(gameOver(app().state()));
    EXPECT_EQ(held.handed(), 1);
    EXPECT_TRUE(app().game().storingResults());
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.count() >= 1; }));
    EXPECT_EQ(closer.last().text, "Ann Wins!");
    // The event loop runs on: timers tick, a window opens and is painted.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 20; }));
    app().openAbout();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&app().about()));
    EXPECT_TRUE(app().game().storingResults());
    EXPECT_EQ(held.waits(), 0) << "nothing waited for the store";
    EXPECT_FALSE(fileText(hiPath).has_value()) << "hi.dat written before the store went";
    EXPECT_TRUE(std::filesystem::exists(savePath));

    held.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app().game().storingResults(); }));
    EXPECT_EQ(held.waits(), 0);
    HiscoreList expected = resetHiscoreList();
    mergeResults(expected, {{"Ann", totalOf(app().state(), 1)}});
    EXPECT_EQ(fileText(hiPath), formatHiscores(expected));
    EXPECT_FALSE(std::filesystem::exists(savePath)) << "the finished game's save stayed";
    EXPECT_FALSE(std::filesystem::exists(hiPath + kPendingResultsSuffix));
    // The new result changed the list: the list is shown with it.
    EXPECT_TRUE(app().hiscores().isVisible());
    EXPECT_EQ(app().hiscores().row(0).toStdString(), annsTotal() + "  Ann");
}

TEST_F(GameEnd, TheHiscoreListOpenedAtOnceWaitsForTheNewResult)
{
    startProgram();
    ASSERT_NO_FATAL_FAILURE(playToTheLastEntry());
    held.releaseOnWait();
    enter(*lastRow);
    ASSERT_TRUE(app().game().storingResults());
    const int messages = closer.count();
    const int tunes = sound.count(Sound::Hiscore);
    // The player opens the list before the store has reported.
    board()->findChild<QAction *>(QLatin1String(board::kHiscoreItem))->trigger();
    EXPECT_EQ(held.waits(), 1);
    EXPECT_FALSE(app().game().storingResults());
    EXPECT_TRUE(app().hiscores().isVisible());
    EXPECT_EQ(app().hiscores().row(0).toStdString(), annsTotal() + "  Ann");
    EXPECT_EQ(closer.count(), messages) << "a store that worked tells nothing";
    EXPECT_EQ(sound.count(Sound::Hiscore), tunes + 1) << "the list opened once";
    // What the thread reports afterwards changes nothing.
    QTest::qWait(20);
    EXPECT_EQ(app().hiscores().row(0).toStdString(), annsTotal() + "  Ann");
    EXPECT_EQ(sound.count(Sound::Hiscore), tunes + 1);
}

TEST_F(GameEnd, AProgramEndedAtOnceKeepsTheResult)
{
    startProgram();
    ASSERT_NO_FATAL_FAILURE(playToTheLastEntry());
    held.releaseOnWait();
    enter(*lastRow);
    const std::string total = annsTotal();
    ASSERT_TRUE(app().game().storingResults());
    app().finish();
    startProgram();
    app().start();
    EXPECT_FALSE(
        app().setup().findChild<QWidget *>(QLatin1String(setup::kContinueButton))->isVisible())
        << "the finished game is offered again";
    EXPECT_EQ(app().state().HiName[1], "Ann");
    EXPECT_EQ(std::to_string(app().state().HiScore[1]), total);
    EXPECT_EQ(app().state().HiName[2], kResetName) << "the result entered twice";
}

TEST_F(GameEnd, WhatBecameOfTheResultsIsToldAfterTheWinner)
{
    // A hi.dat that cannot be read (here a folder) is left alone: the results wait beside it.
    std::filesystem::create_directory(hiPath);
    startProgram();
    ASSERT_NO_FATAL_FAILURE(playToTheLastEntry());
    const int before = closer.count();
    enter(*lastRow);
    ASSERT_TRUE(app().game().storingResults());
    held.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app().game().storingResults(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.count() >= before + 2; }));
    EXPECT_EQ(closer.count(), before + 2);
    EXPECT_EQ(closer.seen()[before].text, "Ann Wins!");
    EXPECT_EQ(closer.last().text, QString::fromLatin1(kHiscoreUnreadableMessage));
    const std::optional<PendingResults> pending =
        parsePendingResults(fileText(hiPath + kPendingResultsSuffix).value_or(""));
    ASSERT_TRUE(pending.has_value());
    EXPECT_EQ(pending->results, (std::vector<HiscoreEntry>{{"Ann", totalOf(app().state(), 1)}}));
    EXPECT_FALSE(std::filesystem::exists(app().savePath())) << "the results are safe";
}
