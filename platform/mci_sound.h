// The multimedia command string: "Play <file>" starts a wave file of the current directory and
// returns at once. Every other command, and every file that cannot be played, does nothing.
#pragma once

#include "interfaces.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <string>

class QSoundEffect;

namespace hexaroll {

class MciSound : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    // Starts loading the game's four waves from the current directory, so that the first
    // throw does not wait for its sound to load.
    explicit MciSound(QObject *parent = nullptr);
    ~MciSound() override;

    // Plays the sound's wave: "Play tern2.wav" for the throw and so on.
    void play(Sound sound) override;
    void mciExecute(const std::string &command);
    // The command that plays a sound's wave, "Play tern2.wav" for the throw.
    static std::string commandFor(Sound sound);

    // The plain file name a command asks to play, or an empty string when the command is not a
    // play command (the verb is matched without regard to case) or names no plain file of the
    // current directory (a path separator or ".." is refused).
    static QString playedFileName(const QString &command);

    static const QStringList &gameWaves();

protected:
    // Starts the wave fileName of the current directory, which exists and is readable. Never
    // waits: the effect plays on its own, or stays silent when there is no audio device.
    virtual void startSound(const QString &fileName);

private:
    QSoundEffect *effectFor(const QString &absolutePath);

    QHash<QString, QSoundEffect *> m_effects;
};

} // namespace hexaroll
