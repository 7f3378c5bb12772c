// The status line: the hint of the control under the pointer.
#include "board_rig.h"

#include <gtest/gtest.h>

using namespace hexaroll::testing;

namespace {

TEST(BoardHints, EachControlWithAHintShowsItsTextExactly)
{
    const struct
    {
        const char *control;
        const char *text;
    } cases[] = {
        {"E", "Save as many one:s as possible"},
        {"Command3D2", "Save as many two:s as possible"},
        {"Command3D3", "Save as many three:s as possible"},
        {"Command3D4", "Save as many four:s as possible"},
        {"Command3D5", "Save as many five:s as possible"},
        {"Command3D6", "Save as many six:s as possible"},
        {"Command3D7", "Two of a kind"},
        {"Command3D8", "Two pair"},
        {"Command3D9", "Three pair"},
        {"Command3D10", "Three of a kind"},
        {"Command3D11", "Four of a kind"},
        {"Command3D12", "Five of a kind"},
        {"Command3D13", "Dices 1, 2, 3, 4, 5"},
        {"Command3D14", "Dices 2, 3, 4, 5, 6"},
        {"Command3D15", "Dices 1, 2, 3, 4, 5, 6"},
        {"Command3D16", "Two three of a kind"},
        {"Command3D17", "A pair and a four of a kind"},
        {"Command3D1", "A pair and a three of a kind"},
        {"Command3D28", "Six dices of any value"},
        {"Command3D29", "All dices of the same value"},
        {"Label5", "Sum of the cells 1-6"},
        {"Label6", "If sum exceeds 83 p you get 50 p Bonus"},
        {"Label7", " Total sum"},
        {"Command3D24", "Throw dices"},
        {"Command3D25", "Start a new game (skips current)"},
        {"Command3D19", "Undo latest choice"},
        {"Command3D26", "Rules and hints (help)"},
        {"GroupPush3D1", " Turn on/off sound"},
        {"Panel3D3", " Click on a dice to hold it"},
        {"Panel3D4", "Remaining throws to use"},
        {"Panel3D2", ""},
    };
    BoardRig rig;
    EXPECT_EQ(rig.statusLine(), ""); // nothing before the first hint
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control);
        // From a control with another text, so that each case shows a change.
        rig.movePointer(*c.text == '\0' ? "Command3D24" : "Panel3D2");
        rig.movePointer(c.control);
        EXPECT_EQ(rig.statusLine(), QString::fromLatin1(c.text));
    }
}

TEST(BoardHints, ControlsWithoutAHintLeaveTheLastText)
{
    const char *const quiet[] = {
        "Label1[5]", "Label2[6]", "Label4[22]", "Panel3D1", "Frame3D1", "Text1",  "Text4",
        "Text5",     "Label8",    "Die1",       "Die6",     "Label21",  "Panel1",
    };
    BoardRig rig;
    for (const Qt::MouseButtons buttons :
         {Qt::MouseButtons(Qt::NoButton), Qt::MouseButtons(Qt::LeftButton)}) {
        for (const char *control : quiet) {
            SCOPED_TRACE(control);
            rig.movePointer("Command3D6");
            rig.movePointer(control, buttons);
            EXPECT_EQ(rig.statusLine(), QStringLiteral("Save as many six:s as possible"))
                << (buttons == Qt::NoButton ? "no button" : "button held");
        }
    }
}

TEST(BoardHints, AClickChangesNothingInTheStatusLine)
{
    BoardRig rig;
    rig.movePointer("Command3D7");
    rig.click("Panel3D4");
    rig.click("Panel3D2");
    rig.click("Label5");
    EXPECT_EQ(rig.statusLine(), "Two of a kind");
}

} // namespace
