/*
 * Supplies the help window's topic texts and dice examples, and carries out its buttons. An
 * example is a six-mark pattern: rollDemo() turns it into faces and styles with random values, and
 * ShowDemo() resets the help dice, shows the result and returns the description. ShowTopic()
 * returns a text and resets the dice only for topics that ask for it. The tables are constant, and
 * the game's state is merely handed on to ResetHelpDice().
 */
#include "help_content.h"

#include "dice.h"
#include "translatable.h"

namespace hexaroll {

const std::array<HelpTopic, 7> &helpTopics()
{
    // Each text is its pieces joined as they stand; every blank comes from the pieces.
    static const std::array<HelpTopic, 7> topics{{
        {HEXAROLL_TR_NOOP("Game", "Basics"), true,
         HEXAROLL_TR_NOOP(
             "Game", "Hexaroll is a dice game which is similar to old Yatzy. Some rules of "
                     "Hexaroll differs "
                     "from Yatzy. First, Hexaroll uses six dices insteed of five, this"
                     " makes it possible to have new combinations. And second, you can save unused "
                     "throws and use them in later turns, which makes it a"
                     " little more strategic. Otherwise the rules are just like in Yatzy,"
                     " your goal is to get as many of the different combinations as possible by "
                     "throwing dices."
                     " ")},
        {HEXAROLL_TR_NOOP("Game", "Remain"), true,
         HEXAROLL_TR_NOOP(
             "Game",
             "Remain: shows how many throws you can use."
             "Every turn you get three throws and if you have throws left from an earlier turn"
             " they are added to the current throws. If you only uses one throw in your first "
             "turn"
             " then you have five throws turn two.")},
        {HEXAROLL_TR_NOOP("Game", "Bonus"), true,
         HEXAROLL_TR_NOOP(
             "Game", "You get a Bonus if the first sum (the upper) exceeds 83 points."
                     "This is achieved by getting at least four of every (4 ones 4 twos 4 threes 4 "
                     "fours ...)")},
        {HEXAROLL_TR_NOOP("Game", "Strategy"), false,
         HEXAROLL_TR_NOOP(
             "Game",
             "If you get two sixes (as an example) on your first throw it would be wise "
             "to put them on a pair direct to gain throws."
             "If you have two difficult combinations at the end of a game, it could some times "
             "be wise to concentrate on just one of them."
             "As an example we say that you have a Grand and a House, then you could "
             "concentrate on a House."
             "First throw the dices and put the result on Grand, then you have five throws to "
             "use for a House.")},
        {HEXAROLL_TR_NOOP("Game", "Keys"), false,
         HEXAROLL_TR_NOOP(
             "Game", "You can use the keys 1-6 for dice selection and SPACE for throwing the dice."
                     " The TAB key marks the top button on the scoreboard, then use DOWN key for "
                     "selection. "
                     " SPACE activates the selected button.")},
        {HEXAROLL_TR_NOOP("Game", "Sound"), false,
         HEXAROLL_TR_NOOP(
             "Game", "You should turn the sound off if your computer don't can play WAV files. "
                     "The animation of the dices becomes smoother with sound off.")},
        {HEXAROLL_TR_NOOP("Game", "About"), false,
         HEXAROLL_TR_NOOP("Game",
                          "Hexaroll is free for everyone to play, copy and share. We would love to "
                          "hear what you think of it: tell us about bugs, ideas and your best "
                          "scores by mail to hexaroll@example.org. Thank you for playing!")},
    }};
    return topics;
}

const std::array<HelpDemo, 14> &helpDemos()
{
    // The last field is the pattern rollDemo() reads, one mark per die from left to right. Equal
    // letters a, b or c share one face and different ones differ; r is a random die outside the
    // combination, R a random die that counts, and a digit is that very face. A new pattern needs
    // six marks.
    static const std::array<HelpDemo, 14> demos{{
        {HEXAROLL_TR_NOOP("Game", "Pair"), HEXAROLL_TR_NOOP("Game", "Two dices of the same sort"),
         "aarrrr"},
        {HEXAROLL_TR_NOOP("Game", "2 pair"), HEXAROLL_TR_NOOP("Game", "Two pairs (see pair)"),
         "aabbrr"},
        {HEXAROLL_TR_NOOP("Game", "3 Pair"), HEXAROLL_TR_NOOP("Game", "Three pairs (see pair)"),
         "aabbcc"},
        {HEXAROLL_TR_NOOP("Game", "Threefold"), HEXAROLL_TR_NOOP("Game", "Three of a kind"),
         "aaarrr"},
        {HEXAROLL_TR_NOOP("Game", "Fourfold"), HEXAROLL_TR_NOOP("Game", "Four of a kind"),
         "aaaarr"},
        {HEXAROLL_TR_NOOP("Game", "Fivefold"), HEXAROLL_TR_NOOP("Game", "Five of a kind"),
         "aaaaar"},
        {HEXAROLL_TR_NOOP("Game", "1-5"), HEXAROLL_TR_NOOP("Game", "A straight from 1 to 5"),
         "12345r"},
        {HEXAROLL_TR_NOOP("Game", "2-6"), HEXAROLL_TR_NOOP("Game", "A straight from 2 to 6"),
         "23456r"},
        {HEXAROLL_TR_NOOP("Game", "1-6"),
         HEXAROLL_TR_NOOP("Game", "A straight from 1 to 6 (all dices)"), "123456"},
        {HEXAROLL_TR_NOOP("Game", "House"), HEXAROLL_TR_NOOP("Game", "Two three of a kind"),
         "bbbaaa"},
        {HEXAROLL_TR_NOOP("Game", "Tower"),
         HEXAROLL_TR_NOOP("Game", "One four of a kind + one pair"), "aaaabb"},
        {HEXAROLL_TR_NOOP("Game", "Cottage"),
         HEXAROLL_TR_NOOP("Game", "One pair and one three of a kind"), "aaabbr"},
        {HEXAROLL_TR_NOOP("Game", "Grand"),
         HEXAROLL_TR_NOOP("Game", "All dices have the same value"), "aaaaaa"},
        {HEXAROLL_TR_NOOP("Game", "Chance"), HEXAROLL_TR_NOOP("Game", "The sum of any six dices"),
         "RRRRRR"},
    }};
    return demos;
}

std::array<DemoDie, 6> rollDemo(const HelpDemo &demo, DiceRandom &random)
{
    const std::string_view pattern(demo.pattern);
    const bool usesB = pattern.find('b') != std::string_view::npos;
    const bool usesC = pattern.find('c') != std::string_view::npos;
    // A pattern with b needs a as well, since b is drawn against it.
    const bool usesA = usesB || pattern.find('a') != std::string_view::npos;

    // a first, then b until it differs from a, then c until it differs from both.
    int a = 0;
    // Stays 0 when the pattern has no b, so the comparison with c below then excludes no face of a
    // die.
    int b = 0;
    int c = 0;
    if (usesA) {
        a = random.nextDie();
    }
    if (usesB) {
        // Draws again until the face is new, so a scripted generator must offer a different value
        // sooner or later. With "aabbrr" and the draws 3, 3, 5, 2, 6, a is 3, the second 3 is
        // rejected, b becomes 5, and the dice show 3 3 5 5 2 6.
        do {
            b = random.nextDie();
        } while (b == a);
    }
    if (usesC) {
        do {
            c = random.nextDie();
        } while (c == a || c == b);
    }

    std::array<DemoDie, 6> dice{};
    // The shared faces are settled by now; marks r and R draw here, one value per die from left to
    // right. A scripted generator must supply its values in that order.
    for (std::size_t i = 0; i < dice.size(); ++i) {
        const char mark = pattern[i];
        switch (mark) {
        case 'a':
            dice[i] = {a, DieStyle::Held};
            break;
        case 'b':
            dice[i] = {b, DieStyle::Held};
            break;
        case 'c':
            dice[i] = {c, DieStyle::Held};
            break;
        case 'r':
            // Not compared with a, b or c, so a filler die may happen to match the combination:
            // "aarrrr" can come out with three equal faces. The neutral style sets it apart from
            // the dice that count.
            dice[i] = {random.nextDie(), DieStyle::Neutral};
            break;
        case 'R':
            // Every die counts for this mark, so it is drawn like a filler but shown as held.
            dice[i] = {random.nextDie(), DieStyle::Held};
            break;
        default:
            // A digit stands for itself: '4' - '0' gives face 4. Any other character would also
            // end up here, so patterns must keep to the known marks.
            dice[i] = {mark - '0', DieStyle::Held};
            break;
        }
    }
    return dice;
}

std::string ShowDemo(GameState &s, WindowServices &windows, DiceRandom &random,
                     const HelpDemo &demo)
{
    // The reset comes first, so that it cannot wipe the example shown below.
    ResetHelpDice(s, windows.helpDice());
    const std::array<DemoDie, 6> dice = rollDemo(demo, random);
    for (int k = 1; k <= kDice; ++k) {
        // The view counts dice from 1, the array from 0. The faces go to the help dice alone and
        // are not written into the game's state.
        windows.helpDice().showDie(k, dice[k - 1].face, dice[k - 1].style);
    }
    return demo.description;
}

std::string ShowTopic(GameState &s, WindowServices &windows, const HelpTopic &topic)
{
    // Topics without the flag leave the example on the help dice as it is, so it can still be seen
    // beside the text.
    if (topic.resetsDice) {
        ResetHelpDice(s, windows.helpDice());
    }
    return topic.text;
}

} // namespace hexaroll
