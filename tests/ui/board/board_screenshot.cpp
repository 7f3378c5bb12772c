// Draws the board in the middle of a three-player game and saves it as a PNG, so the layout
// can be looked at without playing: board_screenshot <file.png>.
#include "board_controls.h"
#include "board_rig.h"
#include "look.h"
#include "translations.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

using namespace hexaroll;
using namespace hexaroll::testing;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.png>\n", argv[0]);
        return 2;
    }
    // In the language of the caller's locale, so that each translation can be looked at.
    installTranslations();
    applyGameLook(app);

    BoardRig rig(3);
    rig.throwDice({3, 3, 5, 3, 1, 6});
    rig.choose(board::categoryButton(3)); // Ann: Three, 9
    rig.throwDice({4, 4, 4, 4, 2, 6});
    rig.choose(board::categoryButton(12)); // Bo: Fourfold, 16
    rig.throwDice({1, 2, 3, 4, 5, 6});
    rig.choose(board::categoryButton(16)); // Cy: 1-6
    rig.throwDice({6, 6, 2, 5, 6, 1});
    rig.click(board::die(1));
    rig.click(board::die(2));
    rig.click(board::die(5));
    rig.throwDice({0, 0, 6, 3, 0, 6}); // Ann again, three sixes held
    rig.movePointer(board::categoryButton(6));
    rig.tick(board::kPlayerMarkTimer);
    QTest::qWait(50);

    if (!rig.window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
