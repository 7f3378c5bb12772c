// The game's sound player against a real PulseAudio server of the test's own: every play of
// every sound reaches the null sink's monitor whole, however often the sound is played.
#include "audio_sound_player.h"
#include "game_waves.h"
#include "pulse_rig.h"

#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

using namespace hexaroll;
using namespace hexaroll::audio;

namespace {

struct SoundCase
{
    Sound sound;
    const char *name;
};

void PrintTo(const SoundCase &c, std::ostream *os)
{
    *os << c.name;
}

// One server for the whole program: Qt connects to a sound server once per process.
class OnAPulseServer : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_skip = missingTools();
        if (!s_skip.isEmpty()) {
            return;
        }
        s_server = new PulseServer;
        QString error;
        if (!s_server->start(&error)) {
            s_failure = error;
            return;
        }
        s_server->useInThisProcess();
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }
    void SetUp() override
    {
        if (!s_skip.isEmpty()) {
            GTEST_SKIP() << qPrintable(s_skip);
        }
        ASSERT_TRUE(s_failure.isEmpty()) << qPrintable(s_failure);
    }

    static PulseServer *s_server;
    static QString s_skip;
    static QString s_failure;
};

PulseServer *OnAPulseServer::s_server = nullptr;
QString OnAPulseServer::s_skip;
QString OnAPulseServer::s_failure;

class EverySound : public OnAPulseServer, public ::testing::WithParamInterface<SoundCase>
{
};

TEST_P(EverySound, ComesOutWholeAtEveryOneOfTwentyPlays)
{
    constexpr int kPlays = 20;
    const std::vector<std::int16_t> wave = resourceSamples(GetParam().sound);
    const std::vector<std::int16_t> reference = audiblePart(wave);
    ASSERT_FALSE(reference.empty()) << "the wave is not in the resources";
    // Plays are told apart by a silence longer than any inside the sound.
    const std::size_t minGap = longestInnerSilence(reference) + kRate / 10;
    const auto spacingMs = static_cast<unsigned long>((wave.size() + minGap) * 1000 / kRate + 150);

    std::unique_ptr<AudioSoundPlayer> player = AudioSoundPlayer::create();
    ASSERT_NE(player, nullptr) << "no output found on the test's server";
    MonitorRecorder recorder;
    QString error;
    ASSERT_TRUE(recorder.start(*s_server, &error)) << qPrintable(error);

    // The GUI thread sleeps between the plays: the player feeds the server on its own thread.
    for (int i = 0; i < kPlays; ++i) {
        player->play(GetParam().sound);
        QThread::msleep(spacingMs);
    }
    QThread::msleep(300);
    recorder.stop();

    const std::vector<Segment> plays = findPlays(recorder.samples(), reference, minGap);
    std::string broken;
    int whole = 0;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        if (plays[i].whole) {
            ++whole;
        } else {
            broken += " #" + std::to_string(i + 1) + " (" +
                      std::to_string(plays[i].length * 1000 / kRate) + " ms)";
        }
    }
    EXPECT_EQ(plays.size(), std::size_t(kPlays));
    EXPECT_EQ(whole, kPlays) << "the sound lasts " << reference.size() * 1000 / kRate
                             << " ms; not whole:" << broken;
}

INSTANTIATE_TEST_SUITE_P(Waves, EverySound,
                         ::testing::Values(SoundCase{Sound::Throw, "tern2"},
                                           SoundCase{Sound::Winner, "tada"},
                                           SoundCase{Sound::Hiscore, "beet"},
                                           SoundCase{Sound::Undo, "oh_ooh"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The player is made only where there is an output, and looking prints nothing either way.
TEST_F(OnAPulseServer, APlayerExistsExactlyWhereThereIsAnOutput)
{
    struct Case
    {
        const char *what;
        QString server;
        const char *expected;
    };
    const Case cases[] = {
        {"the test's server", s_server->serverString(), "player\n"},
        {"no server at all", QStringLiteral("unix:/nonexistent/hexaroll/native"), "none\n"},
    };
    for (const Case &c : cases) {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), c.server);
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(HEXAROLL_AUDIO_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(20000)) << c.what;
        EXPECT_EQ(probe.exitCode(), 0) << c.what;
        EXPECT_EQ(probe.readAllStandardOutput().toStdString(), c.expected) << c.what;
        EXPECT_EQ(probe.readAllStandardError().toStdString(), "") << c.what;
    }
}

} // namespace
