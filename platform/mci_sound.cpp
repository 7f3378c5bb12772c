/*
 * Turns sounds into text commands and plays the wave each command names. play() gets its command
 * from commandFor() and hands it to mciExecute(), which extracts the file name, checks the file
 * and calls startSound(). Effects are kept by absolute path, so the waves loaded in the
 * constructor are found again when they are played.
 */
#include "mci_sound.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace hexaroll {

MciSound::MciSound(QObject *parent) : QObject(parent)
{
    // Loading is asynchronous: started here, the waves are ready by the first throw.
    const QDir current = QDir::current();
    // Missing or unreadable waves are skipped; mciExecute() checks again at each play, so a file
    // added later can still sound.
    for (const QString &name : gameWaves()) {
        const QFileInfo file(current, name);
        if (file.isFile() && file.isReadable()) {
            effectFor(file.absoluteFilePath());
        }
    }
}

MciSound::~MciSound() = default;

const QStringList &MciSound::gameWaves()
{
    static const QStringList waves{QStringLiteral("tern2.wav"), QStringLiteral("tada.wav"),
                                   QStringLiteral("beet.wav"), QStringLiteral("oh_ooh.wav")};
    return waves;
}

QString MciSound::playedFileName(const QString &command)
{
    const QString trimmed = command.trimmed();
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    // The text is trimmed, so a space found here follows a verb. A bare "Play" has none and gives
    // an empty name.
    if (space < 0 || trimmed.left(space).compare(QLatin1String("play"), Qt::CaseInsensitive) != 0) {
        return {};
    }
    QString name = trimmed.mid(space + 1).trimmed();
    // One pair of enclosing quotes is dropped: PLAY "tada.wav" gives tada.wav. The size check
    // keeps a lone quote from counting as both ends.
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"'))) {
        name = name.mid(1, name.size() - 2);
    }
    // Tested after the quotes are gone, so a quoted empty name is refused too.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1String(".."))) {
        return {};
    }
    return name;
}

std::string MciSound::commandFor(Sound sound)
{
    switch (sound) {
    case Sound::Throw:
        return "Play tern2.wav";
    case Sound::Winner:
        return "Play tada.wav";
    case Sound::Hiscore:
        return "Play beet.wav";
    case Sound::Undo:
        return "Play oh_ooh.wav";
    }
    return {};
}

void MciSound::play(Sound sound)
{
    mciExecute(commandFor(sound));
}

void MciSound::mciExecute(const std::string &command)
{
    const QString name = playedFileName(QString::fromStdString(command));
    if (name.isEmpty()) {
        return;
    }
    const QFileInfo file(QDir::current(), name);
    if (!file.isFile() || !file.isReadable()) {
        return;
    }
    startSound(name);
}

void MciSound::startSound(const QString &fileName)
{
    // play() before the effect has loaded is queued by QSoundEffect and starts once loaded,
    // so a wave first named here still returns at once.
    effectFor(QFileInfo(QDir::current(), fileName).absoluteFilePath())->play();
}

QSoundEffect *MciSound::effectFor(const QString &absolutePath)
{
    // A reference to the hash slot: a new path inserts a null pointer, and the assignment below
    // fills the slot itself. The same path later returns the same effect, which this object owns
    // as parent.
    QSoundEffect *&effect = m_effects[absolutePath];
    if (effect == nullptr) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(absolutePath));
    }
    return effect;
}

} // namespace hexaroll
