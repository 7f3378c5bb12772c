// Draws windows into PNG files for the documentation, with the game's own face strip when it is
// compiled in: setup.png (a setup in progress), help.png (after "House" and "Keys"), and on
// request setup_continue.png (a saved game offered), hiscore.png and about.png. Run it under a real
// X server at 96 dpi.
#include "help_controls.h"
#include "hiscore_store.h"
#include "look.h"
#include "setup_controls.h"
#include "translations.h"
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
    window->hide();
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [setup|continue|help|hiscore|about]...\n",
                     argv[0]);
        return 2;
    }
    // In the language of the caller's locale, so that each translation can be looked at.
    installTranslations();
    applyGameLook(app);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QStringList wanted;
    for (int i = 2; i < argc; ++i) {
        wanted << QString::fromLocal8Bit(argv[i]);
    }
    if (wanted.isEmpty()) {
        wanted = {QStringLiteral("setup"), QStringLiteral("help")};
    }

    testing::WindowsRig rig;
    bool ok = true;
    const auto shot = [&](QWidget *window, const QString &name) {
        ok = save(window, out.filePath(name + QStringLiteral(".png"))) && ok;
    };

    if (wanted.contains(QStringLiteral("setup"))) {
        rig.game.StartGame();
        QTest::keyClicks(rig.control(&rig.setup, setup::nameBox(1)), QStringLiteral("Anna"));
        QTest::keyClicks(rig.control(&rig.setup, setup::nameBox(2)), QStringLiteral("Bertil"));
        testing::click(rig.control(&rig.setup, setup::playerCountOption(2)));
        rig.control(&rig.setup, setup::nameBox(2))->setFocus();
        shot(&rig.setup, QStringLiteral("setup"));
    }
    if (wanted.contains(QStringLiteral("continue"))) {
        rig.game.StartGame();
        rig.setup.offerSavedGame(
            QStringLiteral("Continue: Anna, Bertil \u2014 round 7, Bertil to throw"), 2,
            {QStringLiteral("Anna"), QStringLiteral("Bertil")});
        shot(&rig.setup, QStringLiteral("setup_continue"));
        rig.setup.withdrawSavedGame();
    }
    if (wanted.contains(QStringLiteral("help"))) {
        rig.openHelp();
        testing::click(rig.control(&rig.help, help::kHouseDemo));
        testing::click(rig.control(&rig.help, help::kKeysButton));
        shot(&rig.help, QStringLiteral("help"));
    }
    if (wanted.contains(QStringLiteral("hiscore"))) {
        writeHiscoreFile(rig.hiPath,
                         {{{"Anna", 412}, {"Bertil", 377}, {"Anna", 301}, {"ABC", 0}, {"ABC", 0}}});
        LoadHiscores(rig.state, rig.hiPath);
        rig.game.ShowHiscores();
        shot(&rig.hiscore, QStringLiteral("hiscore"));
    }
    if (wanted.contains(QStringLiteral("about"))) {
        rig.about.open();
        shot(&rig.about, QStringLiteral("about"));
    }
    return ok ? 0 : 1;
}
