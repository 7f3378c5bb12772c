// The game in the player's language, as the program starts it: run once with LANG=C, where
// every text is the English one, and once with LANG=sv_SE.UTF-8, where the board, the menus,
// the setup, the help and the about window speak Swedish.
#include "about_controls.h"
#include "about_window.h"
#include "app_rig.h"
#include "board_controls.h"
#include "coach_controls.h"
#include "coach_window.h"
#include "help_content.h"
#include "help_controls.h"
#include "help_window.h"
#include "hiscore_controls.h"
#include "hiscore_window.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"
#include "ss_command.h"
#include "translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

bool swedish()
{
    return QLocale::system().language() == QLocale::Swedish;
}

class Language : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_found = installTranslations(); }

    // What `window`'s control `name` shows: its caption, title or text.
    QString shown(QWidget *window, const QString &name)
    {
        if (auto *menu = window->findChild<QMenu *>(name)) {
            return menu->title();
        }
        if (auto *action = window->findChild<QAction *>(name)) {
            return action->text();
        }
        QObject *control = window->findChild<QObject *>(name);
        return control ? control->property("text").toString() : QStringLiteral("<missing>");
    }

    static inline bool s_found = false;
    AppRig rig;
};

struct Case
{
    const char *window;
    const char *control;
    const char *english;
    const char *swedish;
};

TEST_F(Language, TheWindowsShowTheUsersLanguage)
{
    EXPECT_EQ(s_found, swedish()) << QLocale::system().name().toStdString();
    const Case cases[] = {
        {board::kWindow, board::kMainMenu, "&Main", "&Spel"},
        {board::kWindow, board::kHiscoreItem, "&Hiscore", "&Topplista"},
        {board::kWindow, board::kRestartItem, "&Restart", "&Börja om"},
        {board::kWindow, board::kUndoItem, "&Undo", "&Ångra"},
        {board::kWindow, board::kExitItem, "&Exit", "&Avsluta"},
        {board::kWindow, board::kOptionsMenu, "&Options", "&Inställningar"},
        {board::kWindow, board::kSoundItem, "&Sound", "&Ljud"},
        {board::kWindow, board::kHelpItem, "&Help", "&Hjälp"},
        {board::kWindow, board::kAboutItem, "&About", "&Om"},
        {board::kWindow, board::categoryButton(1), "One", "Ettor"},
        {board::kWindow, board::categoryButton(11), "Threefold", "Tretal"},
        {board::kWindow, board::categoryButton(14), "1-5 ", "1-5 "},
        {board::kWindow, board::categoryButton(21), "Grand", "Maxi"},
        {board::kWindow, board::kSumTitle, "Sum", "Summa"},
        {board::kWindow, board::kRemainLabel, "Remain:", "Kvar:"},
        {setup::kWindow, setup::playerCountOption(1), "1 Player", "1 spelare"},
        {setup::kWindow, setup::kCredit, "Free to play and to share", "Fritt att spela och dela"},
        {help::kWindow, help::kBasicsButton, "Basics", "Grunder"},
        {help::kWindow, help::kKeysButton, "Keys", "Styrning"},
        {help::kWindow, help::kHouseDemo, "House", "Hus"},
        {help::kWindow, help::kBackButton, "<< Back", "<< Tillbaka"},
        {hiscore::kWindow, hiscore::kResetButton, "Reset", "Nollställ"},
        {about::kWindow, about::kPostHeading, "Write to:", "Skriv till:"},
    };
    QWidget *windows[] = {&rig.app().board(), &rig.app().setup(), &rig.app().help(),
                          &rig.app().hiscores(), &rig.app().about()};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.control);
        QWidget *window = nullptr;
        for (QWidget *w : windows) {
            window = w->objectName() == QLatin1String(c.window) ? w : window;
        }
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(shown(window, QLatin1String(c.control)),
                  QString::fromUtf8(swedish() ? c.swedish : c.english));
    }
}

// A help topic and a category's example, clicked: the text, the caption panel and the hint of
// the status line follow the language.
TEST_F(Language, HelpTextsAndHintsFollowTheLanguage)
{
    QWidget *help = &rig.app().help();
    rig.click(help, help::kKeysButton);
    const QString keys = help->findChild<QPlainTextEdit *>(help::kText)->toPlainText();
    const std::string english = helpTopics()[4].text;
    if (swedish()) {
        EXPECT_TRUE(keys.startsWith(QStringLiteral("Du kan använda tangenterna 1-6")))
            << keys.toStdString();
    } else {
        EXPECT_EQ(keys.toStdString(), english);
    }
    // Fourfold's example needs no two different values of the scripted dice.
    rig.click(help, help::kFourfoldDemo);
    EXPECT_EQ(shown(help, help::kDescription),
              swedish() ? QStringLiteral("Fyra lika") : QStringLiteral("Four of a kind"));

    QWidget *board = &rig.app().board();
    board->show();
    QWidget *house = board->findChild<QWidget *>(board::categoryButton(17));
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), house->mapToGlobal(QPointF(3, 3)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(house, &move);
    EXPECT_EQ(shown(board, board::kStatusLine), swedish() ? QStringLiteral("Två gånger tre lika")
                                                          : QStringLiteral("Two three of a kind"));
}

// The winner's message is put together in the player's language.
TEST_F(Language, TheWinnersMessageFollowsTheLanguage)
{
    rig.game().StartGame();
    rig.game().ConfirmSetup(1, {"Ann", "", "", ""});
    rig.state().ScoreTable[1][20] = 30;
    rig.state().UsedTable[1][20] = 1;
    const int before = rig.closer.count();
    rig.game().EndGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.closer.count() > before; }));
    EXPECT_EQ(rig.closer.last().text,
              swedish() ? QStringLiteral("Ann vinner!") : QStringLiteral("Ann Wins!"));
}

// The coach writes its expected scores as the game's language does ("412,3" in Swedish), as
// the review and the statistics do, and not by the C library's locale: a machine without the
// Swedish locale installed would give "412.3" beside the review's "412,3".
TEST_F(Language, TheCoachsNumbersFollowTheLanguage)
{
    rig.app().start();
    QWidget *setup = &rig.app().setup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return setup->isVisible(); }));
    rig.click(setup, setup::playerCountOption(1));
    rig.click(setup, setup::kOkButton);
    QWidget *board = &rig.app().board();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->isVisible(); }));
    auto *item = board->findChild<QAction *>(board::kCoachItem);
    ASSERT_NE(item, nullptr);
    item->trigger();
    CoachWindow *coach = &rig.app().coach();
    ASSERT_TRUE(QTest::qWaitFor([&] { return coach->isVisible(); }));
    scriptThrow(rig.random, rig.state(), {4, 4, 4, 4, 4, 4});
    rig.click(board, board::kThrowButton);
    rig.waitForRoll();
    auto *best = coach->findChild<QLabel *>(QLatin1String(coach::advice(1)));
    ASSERT_NE(best, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return best->text().contains(QLatin1Char(':')); }));
    const QString point = swedish() ? QStringLiteral(",") : QStringLiteral(".");
    EXPECT_TRUE(best->text().contains(
        QRegularExpression(QStringLiteral(": \\d+") + QRegularExpression::escape(point) +
                           QStringLiteral("\\d$"))))
        << best->text().toStdString();
}

// Within each of the board's menus, and among the menus of the bar, no two entries share their
// access key: with two, the key only marks one of them and a second press the other, so Alt+M
// and the letter would not choose the item. One pair is the game's own wording and stays as it
// is written: "&Restart" and "&Review last game" share R in English (R moves between the two,
// ENTER chooses); in Swedish they differ.
TEST_F(Language, EachAccessKeyOfAMenuChoosesOneEntry)
{
    const auto writtenSo = [](const QString &a, const QString &b) {
        const QStringList pair = {QStringLiteral("&Restart"), QStringLiteral("&Review last game")};
        return pair.contains(a) && pair.contains(b);
    };
    const auto keyOf = [](const QString &text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    const auto expectUnique = [&keyOf, &writtenSo](const QString &where,
                                                   const QList<QAction *> &actions) {
        std::map<QChar, QString> taken;
        for (const QAction *action : actions) {
            const QChar key = keyOf(action->text());
            if (action->isSeparator() || key.isNull()) {
                continue;
            }
            const auto [at, added] = taken.emplace(key, action->text());
            EXPECT_TRUE(added || writtenSo(action->text(), at->second))
                << where.toStdString() << ": '" << action->text().toStdString() << "' and '"
                << at->second.toStdString() << "' share " << QString(key).toStdString();
        }
    };
    SpelplWindow &board = rig.app().board();
    auto *bar = board.findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);
    expectUnique(QStringLiteral("the menu bar"), bar->actions());
    const QList<QMenu *> menus = board.findChildren<QMenu *>();
    ASSERT_FALSE(menus.isEmpty());
    for (const QMenu *menu : menus) {
        expectUnique(menu->title(), menu->actions());
    }
}

// Every caption of a button fits its button on one line, in either language.
TEST_F(Language, EveryButtonCaptionFitsItsButton)
{
    QWidget *windows[] = {&rig.app().board(), &rig.app().setup(), &rig.app().help(),
                          &rig.app().hiscores(), &rig.app().about()};
    for (QWidget *window : windows) {
        for (const SSCommand *button : window->findChildren<SSCommand *>()) {
            const QString caption = button->text().remove(QLatin1Char('&'));
            if (caption.isEmpty() || !button->isVisibleTo(window)) {
                continue;
            }
            const int width = QFontMetrics(button->font()).horizontalAdvance(caption);
            EXPECT_LE(width, button->width() - 4)
                << window->objectName().toStdString() << " " << button->objectName().toStdString()
                << " '" << caption.toStdString() << "'";
        }
    }
}

} // namespace
