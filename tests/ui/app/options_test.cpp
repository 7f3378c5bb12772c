// The Options menu's choices that the program keeps from one run to the next, and how a
// computer's turn is paced so that a person can follow it.
#include "app_rig.h"
#include "board_controls.h"
#include "computer_turns.h"
#include "score_cell.h"
#include "score_sheet.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <dirent.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

QAction *item(AppRig &rig, const char *name)
{
    return rig.app().board().findChild<QAction *>(QLatin1String(name));
}

TEST(Options, ComputerSpeedAndPossibleScoresAreRememberedFromRunToRun)
{
    AppRig rig;
    const struct
    {
        const char *name;
        const char *caption;
        std::chrono::milliseconds pace;
    } speeds[] = {{board::kSpeedSlowItem, "&Slow", std::chrono::milliseconds(1000)},
                  {board::kSpeedNormalItem, "&Normal", std::chrono::milliseconds(500)},
                  {board::kSpeedFastItem, "&Fast", std::chrono::milliseconds(200)}};
    auto *menu = rig.app().board().findChild<QMenu *>(board::kSpeedMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "Co&mputer speed");
    EXPECT_TRUE(rig.app()
                    .board()
                    .findChild<QMenu *>(board::kOptionsMenu)
                    ->actions()
                    .contains(menu->menuAction()));
    EXPECT_TRUE(item(rig, board::kSpeedNormalItem)->isChecked()) << "normal at the first run";
    EXPECT_EQ(rig.app().computerTurns().pace(), std::chrono::milliseconds(500));
    EXPECT_TRUE(item(rig, board::kPossibleScoresItem)->isChecked());

    for (const auto &speed : speeds) {
        SCOPED_TRACE(speed.name);
        QAction *chosen = item(rig, speed.name);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->text(), speed.caption);
        EXPECT_TRUE(
            rig.app().board().findChild<QMenu *>(board::kSpeedMenu)->actions().contains(chosen));
        chosen->trigger();
        EXPECT_EQ(rig.app().computerTurns().pace(), speed.pace);
        for (const auto &other : speeds) {
            EXPECT_EQ(item(rig, other.name)->isChecked(), &other == &speed) << other.name;
        }
        rig.restart();
        EXPECT_TRUE(item(rig, speed.name)->isChecked()) << "kept";
        EXPECT_EQ(rig.app().computerTurns().pace(), speed.pace);
    }

    item(rig, board::kPossibleScoresItem)->trigger();
    rig.restart();
    EXPECT_FALSE(item(rig, board::kPossibleScoresItem)->isChecked()) << "kept";
    item(rig, board::kPossibleScoresItem)->trigger();
    rig.restart();
    EXPECT_TRUE(item(rig, board::kPossibleScoresItem)->isChecked());
}

// A computer's last dice stay on the screen for a second before it enters them, at any speed;
// its name box says that it is a computer and how strong.
TEST(Options, AComputersFinalDiceStayOnTheScreenBeforeItsEntry)
{
    AppRig rig;
    for (int i = 0; i < 400; ++i) {
        rig.random.push(i * 5 % 6 + 1);
    }
    rig.app().start();
    item(rig, board::kSpeedFastItem)->trigger();
    rig.confirmSetup(2, {{QStringLiteral("Ann"), 0}, {QStringLiteral("Hal"), 3}});
    QWidget *board = &rig.app().board();
    ASSERT_TRUE(board->isVisible());
    auto *hal = rig.control<QLineEdit>(board, board::nameBox(2));
    EXPECT_EQ(hal->toolTip(), "Hal, computer (Hard), 3 throws");

    rig.click(board, board::kThrowButton);
    rig.waitForRoll();
    rig.click(board, board::categoryButton(20)); // Ann's Chance
    ASSERT_EQ(rig.state().CurrentPlayer, 2);

    // From the end of each of Hal's rolls to the next change of the dice or the entry.
    QElapsedTimer sinceRoll;
    qint64 shortest = -1;
    bool wasRolling = false;
    while (rig.state().CurrentPlayer == 2) {
        const bool rolling = rig.game().rolling() || rig.game().flags().RollPending != 0;
        if (wasRolling && !rolling) {
            sinceRoll.start();
        }
        wasRolling = rolling;
        QTest::qWait(5);
        if (rig.state().CurrentPlayer != 2 && sinceRoll.isValid()) {
            shortest = sinceRoll.elapsed();
        }
        ASSERT_LT(entriesOf(rig.state(), 2) + rig.state().ThrowsLeft[2], 100);
    }
    EXPECT_GE(shortest, 1000) << "the entry came too soon after the last roll";
    EXPECT_LT(shortest, 2000);
}

// The names in a folder, as the bytes the system keeps.
std::set<std::string> namesIn(const std::string &folder)
{
    std::set<std::string> names;
    if (DIR *dir = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.insert(name);
            }
        }
        ::closedir(dir);
    }
    return names;
}

// A data folder whose name is not text (byte 0xE9 alone is no UTF-8): every file of the game
// goes into that very folder, none beside it under a name read as text.
TEST(Options, EveryFileGoesIntoAFolderWhoseNameIsNotText)
{
    AppRig rig;
    const std::string root = rig.dir.path().toStdString();
    const std::string folder = root + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    rig.hiPath = folder + "/hi.dat";
    rig.restart();
    item(rig, board::kSpeedFastItem)->trigger();
    rig.app().start();
    rig.confirmSetup(1, {{QStringLiteral("Ann"), 0}});
    rig.restart(); // the game in progress is saved as the program ends

    EXPECT_TRUE(item(rig, board::kSpeedFastItem)->isChecked()) << "settings.ini read back";
    EXPECT_EQ(rig.app().computerTurns().pace(), std::chrono::milliseconds(200));
    const struct
    {
        const char *file;
        std::string path; // where the program keeps it; empty: made by the program
    } files[] = {
        {"hi.dat", rig.hiPath},
        {"game.json", rig.app().savePath()},
        {"history.jsonl", rig.app().historyPath()},
        {"settings.ini", ""},
    };
    const std::set<std::string> there = namesIn(folder);
    for (const auto &f : files) {
        SCOPED_TRACE(f.file);
        if (f.path.empty()) {
            EXPECT_TRUE(there.count(f.file)) << "made in the folder";
        } else {
            EXPECT_EQ(f.path, folder + "/" + f.file);
        }
    }
    EXPECT_TRUE(there.count("game.json")) << "made in the folder";
    const std::set<std::string> beside = namesIn(root);
    EXPECT_EQ(beside, std::set<std::string>{"caf\xe9"}) << "nothing beside it";
    rig.app().finish();
    std::filesystem::remove_all(folder); // Qt cannot name it to remove it with its folder
}

} // namespace
