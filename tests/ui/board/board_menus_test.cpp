// The menu bar, the sound switch and closing the board.
#include "board_controls.h"
#include "board_rig.h"
#include "ss_ribbon.h"

#include <QAction>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

// Finds a menu command by its object name. findChild gives null when no action has that name, and
// the tests use the result at once, so the names must be those the window sets.
QAction *action(BoardRig &rig, const char *name)
{
    return rig.window.findChild<QAction *>(name);
}

// All six steps run on one rig, so each starts from what the one before left. The sound begins on,
// which is why the first F2 turns it off, and every later step flips it again.
TEST(BoardSound, TheMenuItemAndTheButtonEachToggleItAndBothViewsFollow)
{
    enum class Use { F2, MenuItem, Button };
    const struct
    {
        Use use;
        bool off; // afterwards
    } steps[] = {
        {Use::F2, true},  {Use::Button, false},  {Use::Button, true},
        {Use::F2, false}, {Use::MenuItem, true}, {Use::Button, false},
    };
    BoardRig rig;
    int throwSounds = 0;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        switch (steps[i].use) {
        case Use::F2:
            rig.type(Qt::Key_F2);
            break;
        case Use::MenuItem:
            action(rig, board::kSoundItem)->trigger();
            break;
        case Use::Button:
            rig.click(board::kSoundSwitch);
            break;
        }
        // The three places hold the state in different senses: SoundOff and the ribbon are set
        // when the sound is off, the menu item is checked when it is on.
        EXPECT_EQ(rig.state.SoundOff, steps[i].off ? 1 : 0);
        EXPECT_EQ(action(rig, board::kSoundItem)->isChecked(), !steps[i].off);
        EXPECT_EQ(rig.find<SSRibbon>(board::kSoundSwitch)->value(), steps[i].off);

        // The throw shows that the switch really silences the game: the expected total grows only
        // on steps that leave the sound on, so it runs 0, 1, 1, 2, 2, 3.
        rig.throwDice({1, 2, 3, 4, 5, 6});
        throwSounds += steps[i].off ? 0 : 1;
        EXPECT_EQ(rig.sound.count(Sound::Throw), throwSounds);
        // Ends the turn so that the next step can throw. Each step takes another category, so no
        // entry meets a used one.
        rig.choose(board::categoryButton(categories()[i].row));
    }
}

TEST(BoardMenus, EachItemAndButtonDoesItsCommand)
{
    BoardRig rig;
    QSignalSpy help(&rig.window, &SpelplWindow::helpRequested);
    QSignalSpy about(&rig.window, &SpelplWindow::aboutRequested);

    action(rig, board::kHiscoreItem)->trigger();
    EXPECT_EQ(rig.windows.hiscoreShown, 1);
    EXPECT_EQ(rig.sound.count(Sound::Hiscore), 1);

    rig.type(Qt::Key_F1);
    rig.click(board::kHelpButton);
    // F1 and the help button raise the same signal, one each. The count is checked again after the
    // about item to show that it does not raise help too.
    EXPECT_EQ(help.count(), 2);
    action(rig, board::kAboutItem)->trigger();
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(help.count(), 2);

    // A restart drops the game at once; the sound stays as it was.
    rig.type(Qt::Key_F2);
    rig.throwDice({5, 5, 5, 5, 5, 5});
    rig.choose(board::categoryButton(5));
    // Six fives make 30. Cells count their rows from 0 and category buttons from 1, so button 5
    // fills cell row 4. Without this entry the blank cell after the restart would prove nothing.
    ASSERT_EQ(rig.text(board::cell(1, 4)), " 30");
    action(rig, board::kRestartItem)->trigger();
    // The rig's own start already showed the setup window once, so the restart makes it two.
    EXPECT_EQ(rig.windows.setupShown, 2);
    EXPECT_EQ(rig.text(board::cell(1, 4)), " ");
    EXPECT_EQ(rig.state.CurrentPlayer, 1);
    EXPECT_EQ(rig.state.SoundOff, 1);
    EXPECT_FALSE(action(rig, board::kSoundItem)->isChecked());

    rig.click(board::kNewGameButton);
    EXPECT_EQ(rig.windows.setupShown, 3);
}

// The keys players know from other programs do what their menu items do.
TEST(BoardMenus, CtrlKeysDoTheirMenuItemsCommands)
{
    BoardRig rig;
    rig.type(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(rig.windows.hiscoreShown, 1);

    // Ctrl+Z takes the latest entry back as the life buoy does, the turn with it.
    rig.throwDice({4, 4, 4, 4, 4, 4});
    rig.choose(board::categoryButton(4));
    ASSERT_EQ(rig.text(board::cell(1, 3)), " 24");
    rig.type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rig.text(board::cell(1, 3)), " ");
    EXPECT_EQ(rig.state.UsedTable[1][4], 0);
    EXPECT_EQ(rig.sound.count(Sound::Undo), 1);

    // The same category takes the same dice again without a new throw, so the undo gave back the
    // dice as well as the cell.
    rig.choose(board::categoryButton(4));
    ASSERT_EQ(rig.text(board::cell(1, 3)), " 24");
    rig.type(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(rig.windows.setupShown, 2);
    EXPECT_EQ(rig.text(board::cell(1, 3)), " ");
}

TEST(BoardMenus, ExitAndTheCloseBoxEndTheProgram)
{
    enum class Way { CtrlF4, CtrlQ, CloseBox };
    for (const Way way : {Way::CtrlF4, Way::CtrlQ, Way::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Each way closes its board, so each needs a rig of its own.
        BoardRig rig;
        QWidget other; // another window of the program
        other.show();
        switch (way) {
        case Way::CtrlF4:
            rig.type(Qt::Key_F4, Qt::ControlModifier);
            break;
        case Way::CtrlQ:
            rig.type(Qt::Key_Q, Qt::ControlModifier);
            break;
        case Way::CloseBox:
            rig.window.close();
            break;
        }
        EXPECT_FALSE(rig.window.isVisible());
        EXPECT_FALSE(other.isVisible());
    }
}

} // namespace
