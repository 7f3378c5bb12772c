// What a screen reader finds in every window, read in-process through the accessible
// interfaces the program installs: roles, names, states, actions and the news of the game.
#include "about_controls.h"
#include "about_window.h"
#include "announcer.h"
#include "app_rig.h"
#include "bevel.h"
#include "board_controls.h"
#include "coach_controls.h"
#include "coach_window.h"
#include "game_title.h"
#include "help_controls.h"
#include "help_window.h"
#include "hiscore_controls.h"
#include "hiscore_window.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

using Dice = std::array<int, 6>;

QAccessibleInterface *reader(QWidget *w)
{
    return w == nullptr ? nullptr : QAccessible::queryAccessibleInterface(w);
}

std::string nameOf(QWidget *w)
{
    QAccessibleInterface *i = reader(w);
    return i ? i->text(QAccessible::Name).toStdString() : "<none>";
}

std::string descriptionOf(QWidget *w)
{
    QAccessibleInterface *i = reader(w);
    return i ? i->text(QAccessible::Description).toStdString() : "<none>";
}

QAccessible::Role roleOf(QWidget *w)
{
    QAccessibleInterface *i = reader(w);
    return i ? i->role() : QAccessible::NoRole;
}

class Reader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QAccessible::setActive(true);
        rig.app().start();
        QWidget *setup = &rig.app().setup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return setup->isVisible(); }));
        rig.control<QLineEdit>(setup, setup::nameBox(1))->setText(QStringLiteral("Ann"));
        rig.control<QLineEdit>(setup, setup::nameBox(2))->setText(QStringLiteral("Bo"));
        rig.click(setup, setup::playerCountOption(2));
        rig.click(setup, setup::kOkButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return board()->isVisible(); }));
    }
    QWidget *board() { return &rig.app().board(); }
    QWidget *on(const char *name) { return rig.control<QWidget>(board(), QLatin1String(name)); }
    void throwDice(const Dice &dice)
    {
        scriptThrow(rig.random, rig.state(), dice);
        rig.click(board(), board::kThrowButton);
        rig.waitForRoll();
    }
    // Does the action of the control's interface, as a screen reader does.
    void act(QWidget *w, const QString &action)
    {
        QAccessibleInterface *i = reader(w);
        ASSERT_NE(i, nullptr);
        ASSERT_NE(i->actionInterface(), nullptr);
        ASSERT_TRUE(i->actionInterface()->actionNames().contains(action))
            << i->actionInterface()->actionNames().join(QLatin1Char(',')).toStdString();
        i->actionInterface()->doAction(action);
    }

    AppRig rig;
};

} // namespace

// Every window with the role a screen reader announces it by, named by its caption, and the
// 3-D frames and panels inside them as groupings rather than windows of their own.
TEST_F(Reader, WindowsAreDialogsAndTheirFramesAndPanelsGroupings)
{
    const struct
    {
        QWidget *window;
        QAccessible::Role role;
        QString name;
    } windows[] = {
        {board(), QAccessible::Window, versionedTitle()},
        {&rig.app().setup(), QAccessible::Dialog, versionedTitle()},
        {&rig.app().hiscores(), QAccessible::Dialog, "Hexaroll "},
        {&rig.app().help(), QAccessible::Dialog, "Help"},
        {&rig.app().about(), QAccessible::Dialog, "Hexaroll"},
    };
    // The panels with roles of their own: the status line and the help's description, the
    // score table, the help's dice and the hi-score rows.
    const QStringList ownRoles{board::kStatusLine, help::kDescription, board::kScoreCells,
                               help::kDicePanel,   hiscore::row(0),    hiscore::row(1),
                               hiscore::row(2),    hiscore::row(3),    hiscore::row(4)};
    for (const auto &w : windows) {
        SCOPED_TRACE(w.window->objectName().toStdString());
        EXPECT_EQ(roleOf(w.window), w.role);
        EXPECT_EQ(nameOf(w.window), w.name.toStdString());
        for (QWidget *child : w.window->findChildren<QWidget *>()) {
            if (child->inherits("hexaroll::SSFrame") ||
                (child->inherits("hexaroll::SSPanel") && !ownRoles.contains(child->objectName()))) {
                EXPECT_EQ(roleOf(child), QAccessible::Grouping)
                    << child->objectName().toStdString();
            }
            EXPECT_NE(roleOf(child), QAccessible::Window) << child->objectName().toStdString();
        }
    }
    // The board's score cells are a table, which a reader does not read out whole on entering.
    EXPECT_EQ(roleOf(on(board::kScoreCells)), QAccessible::Table);
    // A panel with a caption is named by it; the hi-score frame by its caption too.
    EXPECT_EQ(nameOf(rig.control<QWidget>(&rig.app().hiscores(), hiscore::kFrame)), "Hi-scores");
    rig.game().ShowHiscores();
    EXPECT_EQ(roleOf(rig.control<QWidget>(&rig.app().hiscores(), hiscore::row(0))),
              QAccessible::StaticText);
    EXPECT_EQ(nameOf(rig.control<QWidget>(&rig.app().hiscores(), hiscore::row(0))),
              "Place 1: 0  ABC");
}

// A screen reader told of every frame of a roll drops the news after it: the dice keep the
// names of the faces the last roll settled on until the roll ends. (The AT-SPI test counts
// the events on the real bus.)
TEST_F(Reader, ARollRenamesTheDiceWhenItEnds)
{
    throwDice({6, 6, 3, 6, 6, 5});
    act(on(board::die(1)), QAccessibleActionInterface::toggleAction());
    scriptThrow(rig.random, rig.state(), {0, 2, 2, 4, 1, 3});
    rig.click(board(), board::kThrowButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.game().rolling(); }));
    EXPECT_EQ(nameOf(on(board::die(2))), "Die 2: six, free");
    EXPECT_EQ(nameOf(on(board::die(6))), "Die 6: five, free");
    rig.waitForRoll();
    EXPECT_EQ(nameOf(on(board::die(1))), "Die 1: six, held");
    EXPECT_EQ(nameOf(on(board::die(2))), "Die 2: two, free");
    EXPECT_EQ(nameOf(on(board::die(6))), "Die 6: three, free");
}

// Each piece of news is a notification of its own that keeps its text, so a reader that reads
// it late still reads its own news, not the next.
TEST_F(Reader, EachNewsIsANotificationOfItsOwnThatKeepsItsText)
{
    auto *news = board()->findChild<Announcer *>(QStringLiteral("news"));
    ASSERT_NE(news, nullptr);
    std::vector<std::pair<QPointer<QWidget>, std::string>> told;
    const auto keep = [&] {
        ASSERT_NE(news->latestItem(), nullptr);
        told.emplace_back(news->latestItem(), news->text().toStdString());
    };
    throwDice({6, 6, 3, 6, 6, 5});
    keep();
    act(on(board::die(3)), QAccessibleActionInterface::toggleAction());
    keep();
    rig.click(board(), board::categoryButton(8)); // 1 Pair
    keep();
    EXPECT_EQ(told[0].second, "Ann: 6, 6, 3, 6, 6, 5; 2 throws left");
    EXPECT_EQ(told[1].second, "Die 3: three, held");
    std::set<QWidget *> items;
    for (const auto &[item, text] : told) {
        ASSERT_FALSE(item.isNull()) << text;
        EXPECT_TRUE(items.insert(item).second) << "one notification for two news: " << text;
        EXPECT_EQ(roleOf(item), QAccessible::Notification);
        EXPECT_EQ(nameOf(item), text);
        EXPECT_TRUE(item->isHidden()) << "shown for a moment only";
    }
}

// The scoreboard is a table with the table interface: a row per line of the scoreboard, a
// column per player in the game, headed by the players' names; the other players' cells are
// no part of it.
TEST_F(Reader, TheScoreboardIsATableOfThePlayersInTheGame)
{
    QAccessibleInterface *scores = reader(on(board::kScoreCells));
    ASSERT_NE(scores, nullptr);
    QAccessibleTableInterface *table = scores->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 23);
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(scores->childCount(), 46);
    EXPECT_EQ(table->columnDescription(0).toStdString(), "Ann");
    EXPECT_EQ(table->columnDescription(1).toStdString(), "Bo");
    EXPECT_EQ(table->rowDescription(8).toStdString(), "1 Pair");
    EXPECT_EQ(table->rowDescription(22).toStdString(), "Total");

    throwDice({6, 6, 3, 6, 6, 5});
    rig.click(board(), board::categoryButton(8)); // Ann: 12 in 1 Pair
    QAccessibleInterface *cell = table->cellAt(8, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->object(), on(board::cell(1, 8)));
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), "Ann, 1 Pair: 12");
    EXPECT_EQ(cell->parent(), scores);
    EXPECT_EQ(scores->indexOfChild(cell), 8 * 2 + 0);
    EXPECT_EQ(scores->child(8 * 2 + 1)->object(), on(board::cell(2, 8)));
    QAccessibleTableCellInterface *place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 8);
    EXPECT_EQ(place->columnIndex(), 0);
    ASSERT_EQ(place->columnHeaderCells().size(), 1);
    EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name).toStdString(), "Ann");
    EXPECT_EQ(place->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    ASSERT_EQ(place->rowHeaderCells().size(), 1);
    EXPECT_EQ(place->rowHeaderCells()[0]->text(QAccessible::Name).toStdString(), "1 Pair");
    EXPECT_EQ(place->table(), scores);

    // A player not in the game has no column; a name typed later heads its column.
    EXPECT_EQ(table->cellAt(0, 2), nullptr);
    EXPECT_TRUE(reader(on(board::cell(3, 0)))->state().invisible);
    EXPECT_EQ(scores->indexOfChild(reader(on(board::cell(3, 0)))), -1);
    rig.game().SetPlayerName(2, "Hal");
    EXPECT_EQ(table->columnDescription(1).toStdString(), "Hal");
    EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name).toStdString(), "Ann");
    EXPECT_EQ(nameOf(on(board::cell(2, 22))), "Hal, Total: 0");
}

// F2 says what it did; the sound switch is a toggle with its state.
TEST_F(Reader, F2SaysSoundOnOrOff)
{
    board()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(board()));
    auto *news = board()->findChild<Announcer *>(QStringLiteral("news"));
    ASSERT_NE(news, nullptr);
    QTest::keyClick(on(board::kThrowButton), Qt::Key_F2);
    EXPECT_EQ(rig.state().SoundOff, 1);
    EXPECT_EQ(news->text().toStdString(), "Sound off");
    EXPECT_TRUE(reader(on(board::kSoundSwitch))->state().checked);
    QTest::keyClick(on(board::kThrowButton), Qt::Key_F2);
    EXPECT_EQ(news->text().toStdString(), "Sound on");
    EXPECT_FALSE(reader(on(board::kSoundSwitch))->state().checked);
}

// F3 opens the coach; with the coach open it speaks the coach's best move and leaves the coach
// open.
TEST_F(Reader, F3SpeaksTheCoachsBestMoveWhileTheCoachIsOpen)
{
    auto *news = board()->findChild<Announcer *>(QStringLiteral("news"));
    ASSERT_NE(news, nullptr);
    auto *coachItem = board()->findChild<QAction *>(board::kCoachItem);
    ASSERT_NE(coachItem, nullptr);
    board()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(board()));
    QTest::keyClick(on(board::kThrowButton), Qt::Key_F3);
    ASSERT_TRUE(coachItem->isChecked());
    ASSERT_TRUE(rig.app().coach().isVisible());
    throwDice({6, 6, 6, 6, 6, 6});
    const int told = news->count();
    QTest::keyClick(on(board::kThrowButton), Qt::Key_F3);
    EXPECT_TRUE(coachItem->isChecked()) << "F3 does not close the open coach";
    EXPECT_TRUE(rig.app().coach().isVisible());
    EXPECT_EQ(news->count(), told + 1);
    const QString best = rig.app().coach().findChild<QLabel *>(coach::advice(1))->text();
    EXPECT_FALSE(best.isEmpty());
    EXPECT_EQ(news->text(), best);
    // The menu item still closes it.
    coachItem->trigger();
    EXPECT_FALSE(rig.app().coach().isVisible());
}

// The setup's level boxes are named for their player, and a change is spoken with whose it is;
// Return with no number of players chosen says why nothing happens.
TEST_F(Reader, TheSetupTellsWhatToDoAndWhoPlaysAs)
{
    rig.game().StartGame();
    SetupWindow &setup = rig.app().setup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return setup.isVisible(); }));
    EXPECT_EQ(descriptionOf(&setup),
              "Type the names of the players and choose the number of players");
    auto *level = rig.control<QComboBox>(&setup, setup::levelChoice(2));
    ASSERT_NE(level, nullptr);
    // On Linux a combo box is named by its value; what it is for is the label it is related to.
    auto *label = rig.control<QLabel>(&setup, setup::levelLabel(2));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), level);
    EXPECT_EQ(nameOf(label), "Player 2 plays as Person");
    const auto labels = reader(level)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->object(), label);
    auto *news = setup.findChild<Announcer *>(QStringLiteral("news"));
    ASSERT_NE(news, nullptr);
    level->setFocus();
    QTest::keyClick(level, Qt::Key_Down);
    EXPECT_EQ(level->currentIndex(), 1);
    EXPECT_EQ(news->text().toStdString(), "Player 2 plays as Easy");
    EXPECT_EQ(nameOf(label), "Player 2 plays as Easy");
    level->setCurrentIndex(0);

    // A fresh setup with no number chosen.
    const BoardTarget target{board(), on(board::kThrowButton)};
    SetupWindow fresh(rig.game(), [target] { return target; });
    fresh.show();
    auto *name = rig.control<QLineEdit>(&fresh, setup::nameBox(1));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(fresh.isVisible());
    auto *freshNews = fresh.findChild<Announcer *>(QStringLiteral("news"));
    ASSERT_NE(freshNews, nullptr);
    EXPECT_EQ(freshNews->text().toStdString(), "Choose the number of players first");
    fresh.hide();
}

TEST_F(Reader, TheStatusLineIsAStatusBarReadingItsHint)
{
    QWidget *status = on(board::kStatusLine);
    EXPECT_EQ(roleOf(status), QAccessible::StatusBar);
    EXPECT_EQ(nameOf(status), "Status line");
    QTest::mouseMove(on(board::categoryButton(8)));
    QAccessibleTextInterface *text = reader(status)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "Two of a kind");
}

// A die is a check box: checked while held, its name in words, its toggle action doing what
// a click does, refused where a click is.
TEST_F(Reader, DiceAreCheckBoxesWithAToggleAction)
{
    QWidget *die3 = on(board::die(3));
    EXPECT_EQ(roleOf(die3), QAccessible::CheckBox);
    EXPECT_EQ(nameOf(die3), "Die 3: three, neutral");
    act(die3, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(rig.state().DieHeld[3], 0) << "no die can be held before a throw";
    EXPECT_FALSE(reader(die3)->state().checked);

    throwDice({6, 6, 5, 6, 6, 5});
    EXPECT_EQ(nameOf(die3), "Die 3: five, free");
    act(die3, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(rig.state().DieHeld[3], 1);
    EXPECT_TRUE(reader(die3)->state().checkable);
    EXPECT_TRUE(reader(die3)->state().checked);
    EXPECT_EQ(nameOf(die3), "Die 3: five, held");
    EXPECT_EQ(reader(die3)->actionInterface()->keyBindingsForAction(
                  QAccessibleActionInterface::toggleAction()),
              QStringList{QStringLiteral("3")});
}

// The key 3 toggles die 3 and the focus never leaves the throw button, so a screen reader is
// not told of a focus on the die.
TEST_F(Reader, ADigitKeyTogglesADieWithoutFocusingIt)
{
    throwDice({1, 2, 3, 4, 5, 6});
    QWidget *throwButton = on(board::kThrowButton);
    ASSERT_EQ(QApplication::focusWidget(), throwButton);
    struct FocusCounter : QObject
    {
        int focusIns = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            focusIns += e->type() == QEvent::FocusIn ? 1 : 0;
            return false;
        }
    } counter;
    on(board::die(3))->installEventFilter(&counter);
    QTest::keyClick(throwButton, Qt::Key_3);
    EXPECT_EQ(rig.state().DieHeld[3], 1);
    EXPECT_EQ(counter.focusIns, 0);
    EXPECT_EQ(QApplication::focusWidget(), throwButton);
}

// The sound switch's toggle action is a click: the game's state, the button and the menu's
// check mark move together.
TEST_F(Reader, TheSoundSwitchTogglesWithTheMenuInStep)
{
    QWidget *sound = on(board::kSoundSwitch);
    auto *menuItem = board()->findChild<QAction *>(board::kSoundItem);
    ASSERT_NE(menuItem, nullptr);
    EXPECT_TRUE(reader(sound)->state().checkable);
    EXPECT_FALSE(reader(sound)->state().checked);
    act(sound, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(rig.state().SoundOff, 1);
    EXPECT_TRUE(reader(sound)->state().checked);
    EXPECT_FALSE(menuItem->isChecked());
    act(sound, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(rig.state().SoundOff, 0);
    EXPECT_FALSE(reader(sound)->state().checked);
    EXPECT_TRUE(menuItem->isChecked());
}

// The news is told by a notification, which a screen reader speaks whenever it shows; the
// throw button's description keeps the latest, so whose turn it is can be asked at any time.
TEST_F(Reader, TheNewsTellsTheRollTheEntryAndTheTurn)
{
    QWidget *throwButton = on(board::kThrowButton);
    Announcer *news = board()->findChild<Announcer *>(QStringLiteral("news"));
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(roleOf(news->latestItem()), QAccessible::Notification);
    EXPECT_EQ(nameOf(news->latestItem()), "Ann's turn, 3 throws");
    EXPECT_EQ(descriptionOf(throwButton), "Ann's turn, 3 throws");
    throwDice({6, 6, 3, 6, 6, 5});
    EXPECT_EQ(descriptionOf(throwButton),
              "Ann's turn, 2 throws. Ann: 6, 6, 3, 6, 6, 5; 2 throws left");
    rig.click(board(), board::categoryButton(8)); // 1 Pair
    const std::string entry = "Ann entered 12 in 1 Pair. Bo's turn, 3 throws. Ann 12, Bo 0";
    EXPECT_EQ(descriptionOf(throwButton),
              "Bo's turn, 3 throws. Ann entered 12 in 1 Pair. Ann 12, Bo 0")
        << "the turn said once";
    EXPECT_EQ(news->text().toStdString(), entry);
    EXPECT_EQ(nameOf(news->latestItem()), entry);
    EXPECT_EQ(QApplication::focusWidget(), throwButton);
    EXPECT_EQ(nameOf(on(board::cell(1, 8))), "Ann, 1 Pair: 12");
}

// A used category says so, and a click on it is refused out loud: the reason is told as news,
// also when the same refusal comes twice.
TEST_F(Reader, AUsedCategorySaysSoAndIsRefusedAudibly)
{
    QWidget *onePair = on(board::categoryButton(8));
    EXPECT_EQ(descriptionOf(onePair), "Two of a kind; free");
    throwDice({6, 6, 3, 6, 6, 5});
    rig.click(board(), board::categoryButton(8));
    throwDice({1, 1, 2, 3, 4, 5}); // Bo's turn
    rig.click(board(), board::categoryButton(8));
    EXPECT_EQ(descriptionOf(onePair), "Two of a kind; used, 12") << "Ann's column again";
    throwDice({2, 2, 3, 4, 5, 6});
    Announcer *news = board()->findChild<Announcer *>(QStringLiteral("news"));
    ASSERT_NE(news, nullptr);
    const int told = news->count();
    rig.click(board(), board::categoryButton(8));
    EXPECT_EQ(news->text(), "1 Pair is used");
    rig.click(board(), board::categoryButton(8));
    EXPECT_EQ(news->count(), told + 2);
    EXPECT_EQ(descriptionOf(onePair), "Two of a kind; used, 12");
    EXPECT_EQ(rig.state().CurrentPlayer, 1) << "the turn goes on";
}

TEST_F(Reader, HelpAndAboutCanBeRead)
{
    HelpWindow &help = rig.app().help();
    auto *keys = rig.control<QWidget>(&help, help::kKeysButton);
    QTest::mouseClick(keys, Qt::LeftButton);
    const std::string text =
        rig.control<QWidget>(&help, help::kText)->property("plainText").toString().toStdString();
    EXPECT_EQ(text.rfind("You can use the keys 1-6", 0), 0u) << text;
    EXPECT_EQ(descriptionOf(keys), text);
    Announcer *helpNews = help.findChild<Announcer *>(QStringLiteral("news"));
    ASSERT_NE(helpNews, nullptr);
    EXPECT_EQ(helpNews->text().toStdString(), text);
    QAccessibleInterface *box = reader(rig.control<QWidget>(&help, help::kText));
    ASSERT_NE(box->textInterface(), nullptr);
    EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()).toStdString(),
              text);

    auto *grand = rig.control<QWidget>(&help, help::kGrandDemo);
    QTest::mouseClick(grand, Qt::LeftButton);
    // The demonstration dice are pictures of an example: nothing to toggle.
    QWidget *demoDie = rig.control<QWidget>(&help, help::die(1));
    EXPECT_EQ(roleOf(demoDie), QAccessible::Graphic);
    EXPECT_FALSE(reader(demoDie)->state().checkable);
    QAccessibleActionInterface *actions = reader(demoDie)->actionInterface();
    EXPECT_TRUE(actions == nullptr || actions->actionNames().isEmpty());
    EXPECT_EQ(nameOf(demoDie).rfind("Die 1: ", 0), 0u) << nameOf(demoDie);
    const std::string demo = descriptionOf(grand);
    EXPECT_NE(demo.find("Die 6: "), std::string::npos) << demo;
    EXPECT_NE(demo.find(", held"), std::string::npos) << demo;
    EXPECT_EQ(nameOf(rig.control<QWidget>(&help, help::kDescription)),
              rig.control<QWidget>(&help, help::kDescription)
                  ->property("text")
                  .toString()
                  .trimmed()
                  .toStdString());

    AboutWindow &about = rig.app().about();
    QWidget *portrait = rig.control<QWidget>(&about, about::kPortrait);
    EXPECT_EQ(portrait->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(roleOf(portrait), QAccessible::Graphic);
    EXPECT_NE(nameOf(rig.control<QWidget>(&about, about::kNotice)).find("licence"),
              std::string::npos);
    EXPECT_EQ(nameOf(rig.control<QWidget>(&about, about::kMailAddress)), "hexaroll@example.org");
}

// The sound switch is reached by Tab; the focus mark is a solid ring two pixels wide that
// leaves a pixel of face between it and the caption, on the shortest category buttons too.
TEST_F(Reader, TheFocusRingIsSolidAndClearOfTheCaption)
{
    board()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(board()));
    for (const char *name : {board::categoryButton(1), board::categoryButton(19),
                             board::categoryButton(15), board::categoryButton(8)}) {
        SCOPED_TRACE(name);
        QWidget *button = on(name);
        button->setFocus();
        ASSERT_TRUE(button->hasFocus());
        const QImage shot = button->grab().toImage();
        const int w = shot.width();
        const int h = shot.height();
        for (int x = 0; x < w; ++x) {
            for (int y : {0, 1, h - 2, h - 1}) {
                ASSERT_EQ(shot.pixelColor(x, y), kFocusBlue) << x << "," << y;
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x : {0, 1, w - 2, w - 1}) {
                ASSERT_EQ(shot.pixelColor(x, y), kFocusBlue) << x << "," << y;
            }
        }
        // Just inside the ring the button looks as it does without a caption: no ink of the
        // caption touches the ring.
        auto *command = static_cast<QAbstractButton *>(button);
        const QString caption = command->text();
        command->setText(QString());
        const QImage bare = button->grab().toImage();
        command->setText(caption);
        for (int x = 2; x < w - 2; ++x) {
            for (int y : {2, h - 3}) {
                EXPECT_EQ(shot.pixel(x, y), bare.pixel(x, y)) << x << "," << y;
            }
        }
        for (int y = 2; y < h - 2; ++y) {
            for (int x : {2, w - 3}) {
                EXPECT_EQ(shot.pixel(x, y), bare.pixel(x, y)) << x << "," << y;
            }
        }
    }
    QWidget *undo = on(board::kUndoButton);
    undo->setFocus();
    QTest::keyClick(undo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), on(board::kSoundSwitch));
}

// A screen reader asks a name box for its text around an offset, by character, word and line,
// also at the end of the text (where it reads the line the caret is on): each answer comes at
// once and holds what a one-line box holds there.
TEST_F(Reader, ANameBoxAnswersForItsTextAtEveryOffset)
{
    // A question that loops for ever ends the run with a message instead of hanging it.
    std::mutex lock;
    std::condition_variable answered;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> held(lock);
        if (!answered.wait_for(held, std::chrono::seconds(20), [&] { return done; })) {
            std::fprintf(stderr, "a name box did not answer a screen reader's question\n");
            std::abort();
        }
    });
    const auto release = qScopeGuard([&] {
        {
            const std::lock_guard<std::mutex> held(lock);
            done = true;
        }
        answered.notify_one();
        watchdog.join();
    });
    struct Ask
    {
        int offset;
        QAccessible::TextBoundaryType boundary;
        const char *at;
        int start;
        int end;
    };
    const Ask asks[] = {
        {7, QAccessible::LineBoundary, "Tom & Jo", 0, 8},
        {8, QAccessible::LineBoundary, "Tom & Jo", 0, 8},
        {-2, QAccessible::LineBoundary, "Tom & Jo", 0, 8}, // at the caret, which is at the end
        {8, QAccessible::ParagraphBoundary, "Tom & Jo", 0, 8},
        {8, QAccessible::SentenceBoundary, "Tom & Jo", 0, 8},
        {3, QAccessible::NoBoundary, "Tom & Jo", 0, 8},
        {0, QAccessible::CharBoundary, "T", 0, 1},
        {7, QAccessible::CharBoundary, "o", 7, 8},
        {8, QAccessible::CharBoundary, "", 8, 8},
        {1, QAccessible::WordBoundary, "Tom", 0, 3},
        {6, QAccessible::WordBoundary, "Jo", 6, 8},
        {8, QAccessible::WordBoundary, "Jo", 6, 8},
    };
    for (const char *window : {"setup", "board"}) {
        QWidget *w =
            window == std::string("setup") ? static_cast<QWidget *>(&rig.app().setup()) : board();
        const char *first = window == std::string("setup") ? setup::nameBox(1) : board::nameBox(1);
        auto *box = rig.control<QLineEdit>(w, first);
        box->setText(QStringLiteral("Tom & Jo"));
        QAccessibleInterface *i = reader(box);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), QAccessible::EditableText);
        EXPECT_TRUE(i->state().editable);
        EXPECT_EQ(i->text(QAccessible::Value).toStdString(), "Tom & Jo");
        QAccessibleTextInterface *text = i->textInterface();
        ASSERT_NE(text, nullptr);
        ASSERT_NE(i->editableTextInterface(), nullptr);
        EXPECT_EQ(text->characterCount(), 8);
        for (const Ask &ask : asks) {
            SCOPED_TRACE(std::string(window) + " offset " + std::to_string(ask.offset) +
                         " boundary " + std::to_string(int(ask.boundary)));
            int start = -9;
            int end = -9;
            EXPECT_EQ(text->textAtOffset(ask.offset, ask.boundary, &start, &end).toStdString(),
                      ask.at);
            EXPECT_EQ(start, ask.start);
            EXPECT_EQ(end, ask.end);
        }
        int start = -9;
        int end = -9;
        EXPECT_EQ(text->textBeforeOffset(8, QAccessible::LineBoundary, &start, &end).toStdString(),
                  "");
        EXPECT_EQ(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end).toStdString(),
                  "");
        EXPECT_EQ(text->textBeforeOffset(8, QAccessible::CharBoundary, &start, &end).toStdString(),
                  "o");
        EXPECT_EQ(start, 7);
        EXPECT_EQ(text->textAfterOffset(0, QAccessible::WordBoundary, &start, &end).toStdString(),
                  "&");
        EXPECT_EQ(text->textBeforeOffset(6, QAccessible::WordBoundary, &start, &end).toStdString(),
                  "&");
        // A reader reads a line run by run of its attributes, from each run's end on: every
        // character lies in the run at its offset, so the last one is read too.
        for (int offset = 0; offset < 8; ++offset) {
            SCOPED_TRACE(std::string(window) + " attributes at " + std::to_string(offset));
            text->attributes(offset, &start, &end);
            EXPECT_LE(start, offset);
            EXPECT_GT(end, offset);
            EXPECT_LE(end, 8);
        }
        // Edits through the reader reach the box, and the game through it.
        i->editableTextInterface()->replaceText(0, 3, QStringLiteral("Ann"));
        EXPECT_EQ(box->text().toStdString(), "Ann & Jo");
        text->setSelection(0, 0, 3);
        EXPECT_EQ(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 3);
    }
}
