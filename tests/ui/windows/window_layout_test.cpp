/*
 * Checks the setup, hi-score, help and about windows against tables of expected object names,
 * titles, screen places and captions, and then the fonts and the stacking of the controls. Each
 * test builds its own rig and reads the widgets as construction leaves them: none starts a game or
 * opens a window first. Controls are reached through the names in the windows' control headers, so
 * a changed name, caption or place has to be changed in these tables too.
 */
#include "about_controls.h"
#include "game_fonts_check.h"
#include "game_title.h"
#include "help_controls.h"
#include "hiscore_controls.h"
#include "setup_controls.h"
#include "windows_test_rig.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace hexaroll::testing {
namespace {

// One row of expectations for a window. The row is matched to its window by position in the test's
// arrays; the name is itself one of the checked values.
struct WindowCase
{
    const char *name;
    QString title;
    QRect client; // on the screen, in pixels
};

TEST(WindowLayout, WindowsCarryTheirNamesCaptionsAndPlaces)
{
    WindowsRig rig;
    const WindowCase cases[] = {
        // 84 pixels wider than the game's first setup: the column of the players' levels.
        {setup::kWindow, versionedTitle(), {162, 129, 241 + 84, 257}},
        {hiscore::kWindow, "Hexaroll ", {114, 102, 313, 315}},
        {help::kWindow, "Help", {58, 66, 439, 384}},
        {about::kWindow, "Hexaroll", {114, 126, 416, 230}},
    };
    // Same order as the rows above, since the loop pairs the two arrays by index.
    const QWidget *windows[] = {&rig.setup, &rig.hiscore, &rig.help, &rig.about};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(windows[i]->objectName(), QLatin1String(cases[i].name));
        EXPECT_EQ(windows[i]->windowTitle(), cases[i].title);
        // geometry() leaves out the window frame, so these are the client area's place and size:
        // the setup is 241 + 84 = 325 pixels wide and covers x 162 to 486.
        EXPECT_EQ(windows[i]->geometry(), cases[i].client);
        EXPECT_EQ(windows[i]->minimumSize(), windows[i]->maximumSize()); // not resizable
    }
}

// One control to look up. The window name is a key of the map in the test below, where at() throws
// for a name that has no entry.
struct ControlCase
{
    const char *window;
    const char *control;
    const char *text;
};

// Controls are found by name by everything outside their window, so every one must carry its
// name and show its caption through the text property.
const ControlCase kControls[] = {
    {setup::kWindow, setup::kTitle, "Hexaroll"},
    {setup::kWindow, setup::playerCountOption(1), "1 Player"},
    {setup::kWindow, setup::playerCountOption(2), "2 Players"},
    {setup::kWindow, setup::playerCountOption(3), "3 Players"},
    {setup::kWindow, setup::playerCountOption(4), "4 Players"},
    {setup::kWindow, setup::kOkButton, "Ok"},
    {setup::kWindow, setup::nameBox(4), ""},
    {setup::kWindow, setup::kFrame, ""},
    {hiscore::kWindow, hiscore::kFrame, "Hi-scores"},
    {hiscore::kWindow, hiscore::row(4), " "},
    {hiscore::kWindow, hiscore::kBackButton, "<< Back"},
    {hiscore::kWindow, hiscore::kResetButton, "Reset"},
    {help::kWindow, help::kBackButton, "<< Back"},
    {help::kWindow, help::kAboutButton, "About"},
    {help::kWindow, help::kSoundButton, "Sound"},
    {help::kWindow, help::kThreePairDemo, "3 Pair"},
    {help::kWindow, help::kText, ""},
    {help::kWindow, help::kDescription, ""},
    {about::kWindow, about::kOkButton, "Ok"},
};

TEST(WindowLayout, ControlsCarryTheirNamesAndCaptions)
{
    WindowsRig rig;
    const std::map<std::string, QWidget *> windows{{setup::kWindow, &rig.setup},
                                                   {hiscore::kWindow, &rig.hiscore},
                                                   {help::kWindow, &rig.help},
                                                   {about::kWindow, &rig.about}};
    for (const ControlCase &c : kControls) {
        SCOPED_TRACE(::testing::Message() << c.window << " " << c.control);
        const QWidget *control = rig.control(windows.at(c.window), c.control);
        // The next line dereferences the control, so a missing one ends the test here and later
        // rows go unchecked.
        ASSERT_NE(control, nullptr);
        // Reading the caption as a property serves labels, buttons and the game's own controls
        // alike, with no cast to their types.
        EXPECT_EQ(control->property("text").toString(), QLatin1String(c.text));
    }
    for (const char *name : {hiscore::kUpperStripes, hiscore::kLowerStripes}) {
        EXPECT_NE(rig.control<PictureBox>(&rig.hiscore, name), nullptr) << name;
    }
    EXPECT_NE(rig.control<PictureBox>(&rig.about, about::kPortrait), nullptr);
    QWidget *dicePanel = rig.control(&rig.help, help::kDicePanel);
    for (int k = 1; k <= 6; ++k) {
        const auto *die = rig.control<PictureBox>(dicePanel, help::die(k));
        ASSERT_NE(die, nullptr) << k;
        // Relative to the die's parent: 32 pixel dice at a step of 40 leave gaps of 8, so die 1
        // starts at x = 8 and die 6 at 8 + 40 * 5 = 208.
        EXPECT_EQ(die->geometry(), QRect(8 + 40 * (k - 1), 8, 32, 32));
    }
}

TEST(WindowLayout, EveryControlWithATextShowsAGameFont)
{
    // Declared before the rig, so it exists while the windows are built and outlives them.
    const ForeignAppFont foreign;
    WindowsRig rig;
    for (const QWidget *window :
         std::initializer_list<const QWidget *>{&rig.setup, &rig.hiscore, &rig.help, &rig.about}) {
        // Joined into one string so that a failure prints the entries found, not just their
        // number.
        EXPECT_EQ(controlsWithoutGameFont(window).join(QLatin1String(", ")).toStdString(), "")
            << window->objectName().toStdString();
    }
}

TEST(WindowLayout, ResetLiesBetweenTheStripes)
{
    WindowsRig rig;
    QWidget *reset = rig.control(&rig.hiscore, hiscore::kResetButton);
    QWidget *upper = rig.control(&rig.hiscore, hiscore::kUpperStripes);
    QWidget *lower = rig.control(&rig.hiscore, hiscore::kLowerStripes);
    // childAt() takes points in the frame's own coordinates, which are also those of the button's
    // geometry().
    QWidget *frame = reset->parentWidget();
    // The button is drawn over both pictures, which show just above and below it.
    EXPECT_EQ(frame->childAt(reset->geometry().center()), reset);
    // bottom() is the last row inside the button, so top() - 2 and bottom() + 2 both hit the
    // second row outside it. With top 10 and height 20 these are rows 8 and 31.
    EXPECT_EQ(frame->childAt(reset->geometry().center().x(), reset->geometry().top() - 2), upper);
    EXPECT_EQ(frame->childAt(reset->geometry().center().x(), reset->geometry().bottom() + 2),
              lower);
}

} // namespace
} // namespace hexaroll::testing
