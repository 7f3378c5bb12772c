// Draws the setup window and the help window (after "House" and "Keys") into setup.png and
// help.png of the folder given as the argument, with the game's own face strip when it is
// compiled in.
#include "look.h"
#include "window_support.h"
#include "windows_test_rig.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

using namespace hexaroll;

namespace {

bool save(QWidget *window, const QString &path)
{
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the window was never shown\n");
    }
    QTest::qWait(200);
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    applyGameLook(app);
    const QDir out(QString::fromLocal8Bit(argv[1]));

    QImage strip = windowPicture(WindowPicture::FaceStrip);
    if (strip.isNull()) {
        strip = testing::codedFaceStrip();
    }
    testing::WindowsRig rig(strip);

    rig.game.StartGame();
    QTest::keyClicks(rig.control(&rig.setup, "Text1"), QStringLiteral("Anna"));
    QTest::keyClicks(rig.control(&rig.setup, "Text2"), QStringLiteral("Bertil"));
    testing::click(rig.control(&rig.setup, "Option3D2"));
    rig.control(&rig.setup, "Text2")->setFocus();
    bool ok = save(&rig.setup, out.filePath(QStringLiteral("setup.png")));
    rig.setup.hide();

    rig.help.open();
    testing::click(rig.control(&rig.help, "Command3D4"));
    testing::click(rig.control(&rig.help, "Command3D21"));
    ok = save(&rig.help, out.filePath(QStringLiteral("help.png"))) && ok;
    return ok ? 0 : 1;
}
