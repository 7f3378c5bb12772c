// The status line: the hint of the control under the pointer.
#include "board_controls.h"
#include "board_rig.h"

#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::testing;

namespace {

// Moves the pointer over a single board, control by control, and compares the status line with the
// whole text, so the leading spaces of " Total sum" and " Turn on/off sound" count. A hint that
// gains or loses a blank fails here.
TEST(BoardHints, EachControlWithAHintShowsItsTextExactly)
{
    const struct
    {
        const char *control;
        const char *text;
    } cases[] = {
        {board::categoryButton(1), "Save as many one:s as possible"},
        {board::categoryButton(2), "Save as many two:s as possible"},
        {board::categoryButton(3), "Save as many three:s as possible"},
        {board::categoryButton(4), "Save as many four:s as possible"},
        {board::categoryButton(5), "Save as many five:s as possible"},
        {board::categoryButton(6), "Save as many six:s as possible"},
        {board::categoryButton(8), "Two of a kind"},
        {board::categoryButton(9), "Two pair"},
        {board::categoryButton(10), "Three pair"},
        {board::categoryButton(11), "Three of a kind"},
        {board::categoryButton(12), "Four of a kind"},
        {board::categoryButton(13), "Five of a kind"},
        {board::categoryButton(14), "Dices 1, 2, 3, 4, 5"},
        {board::categoryButton(15), "Dices 2, 3, 4, 5, 6"},
        {board::categoryButton(16), "Dices 1, 2, 3, 4, 5, 6"},
        {board::categoryButton(17), "Two three of a kind"},
        {board::categoryButton(18), "A pair and a four of a kind"},
        {board::categoryButton(19), "A pair and a three of a kind"},
        {board::categoryButton(20), "Six dices of any value"},
        {board::categoryButton(21), "All dices of the same value"},
        {board::kSumTitle, "Sum of the cells 1-6"},
        {board::kBonusTitle, "If sum exceeds 83 p you get 50 p Bonus"},
        {board::kTotalTitle, " Total sum"},
        {board::kThrowButton, "Throw dices"},
        {board::kNewGameButton, "Start a new game (skips current)"},
        {board::kUndoButton, "Undo latest choice"},
        {board::kHelpButton, "Rules and hints (help)"},
        {board::kSoundSwitch, " Turn on/off sound"},
        {board::kDicePanel, " Click on a dice to hold it"},
        {board::kRemainPanel, "Remaining throws to use"},
        {board::kBackground, ""},
    };
    BoardRig rig;
    EXPECT_EQ(rig.statusLine(), ""); // nothing before the first hint
    for (const auto &c : cases) {
        // Every case but the last starts from the background, whose empty hint clears the line.
        // The background's own case starts from the throw button instead: the line reads "Throw
        // dices" and must then become empty. Without this step a control that sets nothing could
        // pass on text left over from before.
        SCOPED_TRACE(c.control);
        // From a control with another text, so that each case shows a change.
        rig.movePointer(*c.text == '\0' ? board::kThrowButton : board::kBackground);
        rig.movePointer(c.control);
        EXPECT_EQ(rig.statusLine(), QString::fromLatin1(c.text));
    }
}

TEST(BoardHints, ControlsWithoutAHintLeaveTheLastText)
{
    // A die and the remain box are quiet here although kDicePanel and kRemainPanel have hints in
    // the test above, so a child must not pass its panel's hint on.
    const char *const quiet[] = {
        board::cell(1, 5),   board::cell(2, 6), board::cell(4, 22), board::kScoreCells,
        board::kScoreboard,  board::nameBox(1), board::nameBox(4),  board::kRemainBox,
        board::kRemainLabel, board::die(1),     board::die(6),      board::kTitle,
        board::kStatusLine,
    };
    BoardRig rig;
    for (const Qt::MouseButtons buttons :
         {Qt::MouseButtons(Qt::NoButton), Qt::MouseButtons(Qt::LeftButton)}) {
        for (const char *control : quiet) {
            SCOPED_TRACE(control);
            // Puts a known text back before each control, so one that clears or replaces the line
            // fails alone and does not spoil the cases after it.
            rig.movePointer(board::categoryButton(6));
            rig.movePointer(control, buttons);
            EXPECT_EQ(rig.statusLine(), QStringLiteral("Save as many six:s as possible"))
                << (buttons == Qt::NoButton ? "no button" : "button held");
        }
    }
}

// The remain panel, the background and the sum title each have a hint of their own, one of them
// empty. If a click set the hint as a pointer move does, the text of the first category hovered
// would be lost.
TEST(BoardHints, AClickChangesNothingInTheStatusLine)
{
    BoardRig rig;
    rig.movePointer(board::categoryButton(8));
    rig.click(board::kRemainPanel);
    rig.click(board::kBackground);
    rig.click(board::kSumTitle);
    EXPECT_EQ(rig.statusLine(), "Two of a kind");
}

} // namespace
