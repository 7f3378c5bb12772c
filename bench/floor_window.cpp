// The floor of the start-up figures: the least a Qt 6 Widgets program with sound does before
// its first window is on the screen. One plain window titled "Floor" and one QSoundEffect with
// one wave (tern2.wav from the current folder), nothing else. bench/run.sh starts it in turn
// with the game, so the game's start is read as a ratio to this one taken in the same run.
#include <QApplication>
#include <QSoundEffect>
#include <QUrl>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QSoundEffect sound;
    sound.setSource(QUrl::fromLocalFile(QStringLiteral("tern2.wav")));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
