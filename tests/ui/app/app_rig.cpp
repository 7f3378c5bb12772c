#include "app_rig.h"

#include "app_options.h"
#include "board_controls.h"
#include "computer_turns.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace hexaroll::testing {

AppRig::AppRig()
    : hiPath((dir.path() + QStringLiteral("/hi.dat")).toStdString()),
      m_app(std::make_unique<Composition>(testOptions(random, sound, clock, hiPath)))
{
    shortenThrowTimers();
}

void AppRig::confirmSetup(int count, std::initializer_list<SetupRow> rows)
{
    QWidget *setup = &m_app->setup();
    int player = 0;
    for (const SetupRow &row : rows) {
        ++player;
        control<QLineEdit>(setup, QString::fromLatin1(setup::nameBox(player)))->setText(row.name);
        control<QComboBox>(setup, QString::fromLatin1(setup::levelChoice(player)))
            ->setCurrentIndex(row.level);
    }
    click(setup, QString::fromLatin1(setup::playerCountOption(count)));
    click(setup, QString::fromLatin1(setup::kOkButton));
}

void AppRig::shortenThrowTimers()
{
    // The throw timers keep their order (Timer1 before Timer2) at a shorter interval, so a
    // test does not wait a tenth of a second per stage.
    for (const char *name : {board::kSoundTimer, board::kRollTimer}) {
        if (auto *timer = m_app->board().findChild<QTimer *>(QString::fromLatin1(name))) {
            timer->setInterval(2);
        }
    }
    // The computers throw as soon as their pace lets them; the test of the time left to undo
    // a person's entry sets the program's own.
    m_app->computerTurns().setUndoChance(std::chrono::milliseconds(0));
}

void AppRig::restart(bool readOnly)
{
    m_app->finish();
    m_app.reset();
    CompositionOptions options = testOptions(random, sound, clock, hiPath);
    options.readOnly = readOnly;
    m_app = std::make_unique<Composition>(options);
    shortenThrowTimers();
}

void AppRig::restartWithoutBoard()
{
    m_app->finish();
    m_app.reset();
    m_app = std::make_unique<Composition>(testOptions(random, sound, clock, hiPath));
}

void AppRig::kill()
{
    m_app.reset();
    m_app = std::make_unique<Composition>(testOptions(random, sound, clock, hiPath));
    shortenThrowTimers();
}

AppRig::~AppRig() = default;

void AppRig::click(QWidget *window, const QString &name)
{
    QWidget *w = control(window, name);
    ASSERT_NE(w, nullptr) << name.toStdString();
    QTest::mouseClick(w, Qt::LeftButton);
}

void AppRig::waitForRoll()
{
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return game().flags().RollPending == 0 && !game().rolling(); }, 2000));
}

} // namespace hexaroll::testing
