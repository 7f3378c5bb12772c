// The sound command: which commands start which wave, seen through the start seam.
#include "mci_sound.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hexaroll;

namespace {

// A wave of 50 ms of silence, 8 kHz mono 16-bit PCM.
void writeWave(const QString &path)
{
    const quint32 samples = 400;
    const quint32 dataBytes = samples * 2;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (quint32 i = 0; i < samples; ++i) {
        out << qint16(0);
    }
}

class RecordingSound : public MciSound
{
public:
    QStringList started;

protected:
    void startSound(const QString &fileName) override { started << fileName; }
};

// Runs each test in a fresh current directory "game" holding the waves, inside a folder that
// holds one more wave, reachable only through "..".
class MciSoundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir(m_root.path()).mkdir(QStringLiteral("game")));
        m_previous = QDir::currentPath();
        const QString game = m_root.filePath(QStringLiteral("game"));
        ASSERT_TRUE(QDir::setCurrent(game));
        for (const QString &name : MciSound::gameWaves()) {
            writeWave(QDir(game).filePath(name));
        }
        writeWave(QDir(game).filePath(QStringLiteral("my sound.wav")));
        writeWave(m_root.filePath(QStringLiteral("x.wav")));
        QDir(game).mkdir(QStringLiteral("sub"));
        writeWave(QDir(game).filePath(QStringLiteral("sub/x.wav")));
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

private:
    QTemporaryDir m_root;
    QString m_previous;
};

} // namespace

TEST_F(MciSoundTest, PlayStartsOnlyAPlainWaveOfTheCurrentDirectory)
{
    const struct
    {
        const char *command;
        const char *started; // null: nothing starts
    } cases[] = {
        {"Play tern2.wav", "tern2.wav"},
        {"Play tada.wav", "tada.wav"},
        {"play beet.wav", "beet.wav"},
        {"PLAY  oh_ooh.wav ", "oh_ooh.wav"},
        {"Play my sound.wav", "my sound.wav"},
        {"Play \"my sound.wav\"", "my sound.wav"},
        {"Play ../x.wav", nullptr},
        {"Play sub/x.wav", nullptr},
        {"Play sub\\x.wav", nullptr},
        {"Play ..", nullptr},
        {"Play missing.wav", nullptr},
        {"Play sub", nullptr}, // a folder
        {"Play", nullptr},
        {"Play ", nullptr},
        {"Open tada.wav", nullptr},
        {"Playtada.wav", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        RecordingSound sound;
        sound.mciExecute(c.command);
        const QStringList expected =
            c.started != nullptr ? QStringList{QString::fromUtf8(c.started)} : QStringList{};
        EXPECT_EQ(sound.started, expected) << c.command;
    }
}

TEST_F(MciSoundTest, PlaysForRealWithoutWaiting)
{
    // Whether or not the machine has an audio device, this must return and not crash; a wave
    // that was not preloaded is loaded on its first play.
    MciSound sound;
    sound.mciExecute("Play tern2.wav");
    sound.mciExecute("Play tern2.wav");
    sound.mciExecute("Play my sound.wav");
    sound.mciExecute("Play missing.wav");
    SUCCEED();
}
