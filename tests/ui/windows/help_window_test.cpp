/*
 * Checks the help window by clicking its buttons and reading back three things: the topic text,
 * the description panel and the six example dice. The fixture shows the board and opens help
 * before each test, so a test begins with neutral dice. Category buttons change the dice and the
 * description, topic buttons change the text, and some topics also reset the dice. Two tables hold
 * the expected wording and dice, and the tests loop over them or are run once per row. The last
 * tests cover what a screen reader is told and how the text box is drawn.
 */
#include "help_content.h"
#include "help_controls.h"
#include "windows_test_rig.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace hexaroll::testing {
namespace {

using Dice = std::array<Shown, 6>;

constexpr DieStyle kNeutral = DieStyle::Neutral;
// The dice as they stand after opening help or after a topic that resets them: die 1 shows one,
// die 2 shows two, and so on to six.
const Dice kNeutralOneToSix{
    {{1, kNeutral}, {2, kNeutral}, {3, kNeutral}, {4, kNeutral}, {5, kNeutral}, {6, kNeutral}}};

// Googletest makes a new fixture for each test, so every test has its own rig, and no text or dice
// carry over from one to the next.
class HelpWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        showWindow(rig.board());
        rig.openHelp();
    }

    QWidget *button(const char *name) const { return rig.control(&rig.help, name); }
    // Read through the Qt property system, so the helper need not know the class of the widget.
    QString text1() const
    {
        return rig.control(&rig.help, help::kText)->property("text").toString();
    }
    QString panel1() const
    {
        return rig.control(&rig.help, help::kDescription)->property("text").toString();
    }
    // k runs from 1 to 6, as in the control names, while the array built by dice() counts from 0.
    PictureBox *die(int k) const { return rig.control<PictureBox>(&rig.help, help::die(k)); }
    // What the six help dice show.
    Dice dice() const
    {
        Dice shown;
        for (int k = 1; k <= 6; ++k) {
            shown[k - 1] = shownOn(die(k));
        }
        return shown;
    }

    WindowsRig rig;
};

// One category button with what a click on it must show. The pattern has one mark per die, from
// die 1 to die 6.
struct Demo
{
    const char *button;
    const char *caption;
    const char *description;
    // Per die: a, b, c the click's values (green), digits fixed faces (green), r a free white
    // die, R a free green die.
    const char *pattern;
};

// Googletest finds this overload by the type of its argument and uses it to print the parameter,
// which would otherwise appear as raw bytes.
void PrintTo(const Demo &demo, std::ostream *os)
{
    *os << demo.caption;
}

// For example, "aabbrr" asks for two equal green dice, another green pair of a different value,
// and two white dice that may show anything, even one of the pair values.
const Demo kDemos[] = {
    {help::kPairDemo, "Pair", "Two dices of the same sort", "aarrrr"},
    {help::kTwoPairDemo, "2 pair", "Two pairs (see pair)", "aabbrr"},
    {help::kThreePairDemo, "3 Pair", "Three pairs (see pair)", "aabbcc"},
    {help::kThreefoldDemo, "Threefold", "Three of a kind", "aaarrr"},
    {help::kFourfoldDemo, "Fourfold", "Four of a kind", "aaaarr"},
    {help::kFivefoldDemo, "Fivefold", "Five of a kind", "aaaaar"},
    {help::kStraight15Demo, "1-5", "A straight from 1 to 5", "12345r"},
    {help::kStraight26Demo, "2-6", "A straight from 2 to 6", "23456r"},
    {help::kStraight16Demo, "1-6", "A straight from 1 to 6 (all dices)", "123456"},
    {help::kHouseDemo, "House", "Two three of a kind", "bbbaaa"},
    {help::kTowerDemo, "Tower", "One four of a kind + one pair", "aaaabb"},
    {help::kCottageDemo, "Cottage", "One pair and one three of a kind", "aaabbr"},
    {help::kGrandDemo, "Grand", "All dices have the same value", "aaaaaa"},
    {help::kChanceDemo, "Chance", "The sum of any six dices", "RRRRRR"},
};

// Joins the opened help window of the fixture with one row of the table, so each category is
// reported as a test of its own.
class HelpDemoTest : public HelpWindowTest, public ::testing::WithParamInterface<Demo>
{
};

TEST_P(HelpDemoTest, EveryClickShowsAnExampleOfTheCategory)
{
    const Demo &demo = GetParam();
    const std::string pattern(demo.pattern);
    QWidget *demoButton = button(demo.button);
    ASSERT_NE(demoButton, nullptr);
    EXPECT_EQ(demoButton->property("text").toString(), QLatin1String(demo.caption));

    std::map<char, std::set<int>> seen; // every value each mark took over the clicks
    // Many clicks are needed for the check after the loop. With even draws, the chance that a mark
    // never takes one given face in 150 clicks is at most (5/6)^150, about one in 10^12.
    for (int clickNo = 0; clickNo < 150; ++clickNo) {
        click(demoButton);
        const Dice shown = dice();
        ASSERT_EQ(panel1(), QLatin1String(demo.description));
        // Made anew for each click: equal letters must agree within one click, not from one click
        // to the next.
        std::map<char, int> value;
        for (int i = 0; i < 6; ++i) {
            const char mark = pattern[i];
            SCOPED_TRACE(::testing::Message() << "click " << clickNo << ", Die" << i + 1);
            // Stops the test at once, since a 0 would also spoil the faces collected in the map of
            // seen values.
            ASSERT_NE(shown[i].face, 0) << "not a face of the strip";
            // Only the small r is white. Letters a to c, digits and the capital R all expect the
            // held style.
            EXPECT_EQ(shown[i].style, mark == 'r' ? DieStyle::Neutral : DieStyle::Held);
            if (mark >= '1' && mark <= '6') {
                // Turns the digit character into its number: '4' - '0' is 4.
                EXPECT_EQ(shown[i].face, mark - '0');
            }
            if (mark >= 'a' && mark <= 'c') {
                // The first die of a letter stores its face, and later ones find that entry and
                // are compared with it. With "aabb" showing 5 5 2 2, a becomes 5 and b becomes 2.
                const auto [it, first] = value.try_emplace(mark, shown[i].face);
                EXPECT_EQ(shown[i].face, it->second) << "the dice of one value differ";
            }
            seen[mark].insert(shown[i].face);
        }
        // A set drops duplicates, so if a and b were both 5 it would hold one face against two
        // letters and the comparison would fail. Free dice are not in the map and may repeat a
        // value.
        std::set<int> distinct;
        for (const auto &[mark, face] : value) {
            distinct.insert(face);
        }
        EXPECT_EQ(distinct.size(), value.size()) << "two named values are equal";
    }
    // The values are drawn afresh on each click, not fixed.
    for (const auto &[mark, faces] : seen) {
        // Digit marks show one fixed face, so only letters must have taken all six faces.
        if (mark < '1' || mark > '6') {
            EXPECT_EQ(faces.size(), 6u) << "mark " << mark;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Categories, HelpDemoTest, ::testing::ValuesIn(kDemos),
                         [](const ::testing::TestParamInfo<Demo> &info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // control name is used; captions such as "2 pair" or "1-5" would not
                             // do.
                             return std::string(info.param.button);
                         });

// One topic button with the text it must show. The flag tells whether a click also puts the dice
// back to neutral one to six.
struct Topic
{
    const char *button;
    const char *caption;
    bool resetsDice;
    // The whole text as the players read it, written out word for word: where two pieces meet
    // there is no blank after a full stop ("used.Every"), and two blanks before the last SPACE
    // of "Keys"; "Basics" ends with a blank.
    const char *text;
};

// The order matters: a later test takes the "About" text by its index, 6.
const Topic kTopics[] = {
    {help::kBasicsButton, "Basics", true,
     "Hexaroll is a dice game which is similar to old Yatzy. Some rules of Hexaroll differs from "
     "Yatzy. First, Hexaroll uses six dices insteed of five, this makes it possible to have new "
     "combinations. And second, you can save unused throws and use them in later turns, which "
     "makes it a little more strategic. Otherwise the rules are just like in Yatzy, your goal is "
     "to get as many of the different combinations as possible by throwing dices. "},
    {help::kRemainButton, "Remain", true,
     "Remain: shows how many throws you can use.Every turn you get three throws and if you have "
     "throws left from an earlier turn they are added to the current throws. If you only uses "
     "one throw in your first turn then you have five throws turn two."},
    {help::kBonusButton, "Bonus", true,
     "You get a Bonus if the first sum (the upper) exceeds 83 points.This is achieved by getting "
     "at least four of every (4 ones 4 twos 4 threes 4 fours ...)"},
    {help::kStrategyButton, "Strategy", false,
     "If you get two sixes (as an example) on your first throw it would be wise to put them on a "
     "pair direct to gain throws.If you have two difficult combinations at the end of a game, it "
     "could some times be wise to concentrate on just one of them.As an example we say that you "
     "have a Grand and a House, then you could concentrate on a House.First throw the dices and "
     "put the result on Grand, then you have five throws to use for a House."},
    {help::kKeysButton, "Keys", false,
     "You can use the keys 1-6 for dice selection and SPACE for throwing the dice. The TAB key "
     "marks the top button on the scoreboard, then use DOWN key for selection.  SPACE activates "
     "the selected button."},
    {help::kSoundButton, "Sound", false,
     "You should turn the sound off if your computer don't can play WAV files. The animation of "
     "the dices becomes smoother with sound off."},
    {help::kAboutButton, "About", false,
     "Hexaroll is free for everyone to play, copy and share. We would love to hear what you "
     "think of it: tell us about bugs, ideas and your best scores by mail to "
     "hexaroll@example.org. Thank you for playing!"},
};

TEST_F(HelpWindowTest, TopicsSetTheirTextWordForWordAndOnlyTheRulesTopicsResetTheDice)
{
    for (const Topic &topic : kTopics) {
        SCOPED_TRACE(topic.caption);
        // Done again for each topic, because a topic that resets the dice would leave nothing for
        // the next one to keep or reset.
        click(button(help::kGrandDemo)); // six green dice and a description to keep
        const Dice before = dice();
        // Without held dice here, the check for a reset would pass even if the topic button did
        // nothing to them.
        ASSERT_EQ(before[0].style, DieStyle::Held);

        QWidget *topicButton = button(topic.button);
        ASSERT_NE(topicButton, nullptr);
        click(topicButton);
        EXPECT_EQ(topicButton->property("text").toString().toStdString(), topic.caption);
        EXPECT_EQ(text1().toStdString(), topic.text);
        EXPECT_EQ(dice(), topic.resetsDice ? kNeutralOneToSix : before);
        EXPECT_EQ(panel1(), QStringLiteral("All dices have the same value"));
    }
}

TEST_F(HelpWindowTest, EveryTopicFitsTheTextBox)
{
    // The box has no scroll bar: a text that does not fit would be cut off unseen.
    auto *text = rig.control<QPlainTextEdit>(&rig.help, help::kText);
    // Guards the scroll bar call below, which would otherwise go through a null pointer.
    ASSERT_NE(text, nullptr);
    for (const Topic &topic : kTopics) {
        SCOPED_TRACE(topic.caption);
        click(button(topic.button));
        // The range counts the lines below the box.
        EXPECT_EQ(text->verticalScrollBar()->maximum(), 0);
    }
}

TEST_F(HelpWindowTest, CategoryClickKeepsTheTopicText)
{
    // A topic is chosen first so that there is a known text to lose; the category click may then
    // change the dice and the description only.
    click(button(help::kStrategyButton));
    const QString strategy = text1();
    click(button(help::kHouseDemo));
    EXPECT_EQ(text1(), strategy);
}

TEST_F(HelpWindowTest, OpeningShowsNeutralDiceAndBackReturnsToTheThrowButton)
{
    EXPECT_FALSE(rig.board()->isVisible());
    EXPECT_TRUE(rig.help.isVisible());
    EXPECT_EQ(dice(), kNeutralOneToSix);

    // One category and one topic are clicked before going back, so that the dice, the description
    // and the text all have something to keep or lose at the next opening.
    click(button(help::kHouseDemo));
    click(button(help::kAboutButton));
    click(button(help::kBackButton));
    EXPECT_FALSE(rig.help.isVisible());
    EXPECT_TRUE(rig.board()->isVisible());
    EXPECT_TRUE(waitForFocus(rig.throwButton()));

    // The next opening resets the dice only; texts stay.
    rig.openHelp();
    EXPECT_EQ(dice(), kNeutralOneToSix);
    // Left by the click on House before the window was closed.
    EXPECT_EQ(panel1(), QStringLiteral("Two three of a kind"));
    EXPECT_EQ(text1().toStdString(), kTopics[6].text);
}

TEST_F(HelpWindowTest, DiceTellScreenReadersTheirFaceAndStyle)
{
    // Returns an empty name when there is no accessible interface, so the comparison fails with a
    // message instead of the test crashing.
    const auto spoken = [this](int k) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(die(k));
        return face != nullptr ? face->text(QAccessible::Name) : QString();
    };
    // The dice are still as opened, so die 3 shows three.
    EXPECT_EQ(spoken(3), QStringLiteral("Die 3: three, neutral"));

    rig.random.push({5, 2}); // Pair of fives, then a two on the first free die
    click(button(help::kPairDemo));
    // The first pushed number, 5, is the value of the pair, shown on dice 1 and 2. The second, 2,
    // goes to die 3, the first free one.
    EXPECT_EQ(spoken(1), QStringLiteral("Die 1: five, held"));
    EXPECT_EQ(spoken(3), QStringLiteral("Die 3: two, neutral"));
}

TEST_F(HelpWindowTest, TopicTextIsReadableButOutOfReach)
{
    QWidget *text = rig.control(&rig.help, help::kText);
    // Fills the box, so there is ink to count in the picture below.
    click(button(help::kKeysButton));
    EXPECT_FALSE(text->isEnabled());
    // A click would give the focus to an enabled text box; this one must not take it.
    click(text);
    EXPECT_FALSE(text->hasFocus());

    // Dark blue on grey, not the greyed text of a disabled control. Glyph edges are blended
    // with the grey, so blue ink is any pixel clearly bluer than it is red or green.
    const QImage shot = text->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int blue = 0;
    int grey = 0;
    // Three pixels are left out on every side so that the frame's own greys are not counted.
    for (int y = 3; y < shot.height() - 3; ++y) {
        for (int x = 3; x < shot.width() - 3; ++x) {
            const QColor c = shot.pixelColor(x, y);
            // The margin of 24 keeps faint blends out: (60, 60, 90) counts as blue, since 90 is
            // above 84, but (80, 80, 100) does not and, not being pure grey, is counted nowhere.
            if (c.blue() > c.red() + 24 && c.blue() > c.green() + 24) {
                ++blue;
            } else if (c.red() == c.green() && c.red() == c.blue() && c.red() < 160) {
                ++grey; // grey glyph pixels inside the frame
            }
        }
    }
    // The lower bound proves that text was drawn at all; an empty box would also have no dark grey
    // pixels.
    EXPECT_GT(blue, 500);
    EXPECT_EQ(grey, 0);
}

} // namespace
} // namespace hexaroll::testing
