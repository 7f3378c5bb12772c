#include "audio_sound_player.h"

#include "wave_file.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>

// The four wave files as they are, linked into the program beside the other large tables read
// seldom, away from the data every start reads (see app/cold_data.ld).
#define HEXAROLL_WAVE(name)                                                                        \
    ".balign 16\n"                                                                                 \
    ".global hexaroll_wave_" #name "_begin\n"                                                      \
    "hexaroll_wave_" #name "_begin:\n"                                                             \
    ".incbin \"" HEXAROLL_SOUNDS_DIR "/" #name ".wav\"\n"                                          \
    ".global hexaroll_wave_" #name "_end\n"                                                        \
    "hexaroll_wave_" #name "_end:\n"
asm(".pushsection hexaroll_cold, \"a\"\n" HEXAROLL_WAVE(tern2) HEXAROLL_WAVE(tada)
        HEXAROLL_WAVE(beet) HEXAROLL_WAVE(oh_ooh) ".popsection\n");
#undef HEXAROLL_WAVE
extern "C" const std::uint8_t hexaroll_wave_tern2_begin[], hexaroll_wave_tern2_end[];
extern "C" const std::uint8_t hexaroll_wave_tada_begin[], hexaroll_wave_tada_end[];
extern "C" const std::uint8_t hexaroll_wave_beet_begin[], hexaroll_wave_beet_end[];
extern "C" const std::uint8_t hexaroll_wave_oh_ooh_begin[], hexaroll_wave_oh_ooh_end[];

namespace hexaroll {

namespace {

// The stream's target buffer. Short, so the first audio leaves soon after a play starts; the
// feeding thread does nothing else, so it keeps even a short buffer filled.
constexpr int kBufferMs = 100;
// How long a stream stays open after its wave has been handed over: the server still plays the
// last buffer, and closing the stream earlier would cut it off.
constexpr int kDrainMs = kBufferMs + 400;
constexpr int kFeedMs = 5;

struct Wave
{
    QAudioFormat format;
    QByteArray pcm;
    int durationMs = 0;
};

// The waves are linked into the program as they are, so on a little-endian machine their samples
// are played from where they lie: nothing is copied, and a wave's pages are read from the
// program's file only when it is first played (the four waves are half a MiB).
Wave loadWave(std::span<const std::uint8_t> raw)
{
    constexpr bool inPlace = std::endian::native == std::endian::little;
    const std::optional<sounds::WaveLayout> layout = sounds::locateWave(raw);
    if (!layout || layout->dataBytes == 0) {
        return {};
    }
    Wave wave;
    wave.format.setSampleRate(layout->sampleRate);
    wave.format.setChannelCount(layout->channels);
    wave.format.setSampleFormat(QAudioFormat::Int16);
    if (inPlace) {
        wave.pcm =
            QByteArray::fromRawData(reinterpret_cast<const char *>(raw.data()) + layout->dataOffset,
                                    qsizetype(layout->dataBytes));
    } else {
        const std::optional<sounds::Wave> decoded =
            sounds::decodeWave(std::vector<std::uint8_t>(raw.begin(), raw.end()));
        if (!decoded) {
            return {};
        }
        wave.pcm = QByteArray(reinterpret_cast<const char *>(decoded->samples.data()),
                              qsizetype(decoded->samples.size() * sizeof(std::int16_t)));
    }
    wave.durationMs = int(wave.format.durationForBytes(qint32(wave.pcm.size())) / 1000);
    return wave;
}

// Qt's PulseAudio back end warns on stderr when it finds no server. A machine without sound is
// no fault of the game's, so that one warning is dropped while the outputs are looked up.
QtMessageHandler g_previousHandler = nullptr;

void dropSoundServerWarnings(QtMsgType type, const QMessageLogContext &context,
                             const QString &message)
{
    if (message.startsWith(QLatin1String("PulseAudioService:"))) {
        return;
    }
    g_previousHandler(type, context, message);
}

} // namespace

// One play of a wave: its own sink, fed from the wave in memory until the wave is out, then
// kept open while the server plays the last buffer. Deletes itself.
class Playback : public QObject
{
public:
    Playback(const Wave &wave, const QAudioDevice &output, QObject *parent)
        : QObject(parent), m_pcm(wave.pcm), m_sink(output, wave.format)
    {
        m_sink.setBufferSize(wave.format.bytesForDuration(kBufferMs * 1000));
        m_device = m_sink.start();
        if (m_device == nullptr || m_sink.error() != QAudio::NoError) {
            deleteLater();
            return;
        }
        // Small refills often: the buffer is short, and this thread has nothing else to do.
        m_feed.setTimerType(Qt::PreciseTimer);
        m_feed.setInterval(kFeedMs);
        connect(&m_feed, &QTimer::timeout, this, &Playback::feed);
        feed();
        m_feed.start();
    }

private:
    void feed()
    {
        const qsizetype free = m_sink.bytesFree();
        const qsizetype n = std::min(free, m_pcm.size() - m_offset);
        if (n > 0) {
            const qint64 written = m_device->write(m_pcm.constData() + m_offset, n);
            if (written > 0) {
                m_offset += written;
            }
        }
        if (m_offset >= m_pcm.size()) {
            m_feed.stop();
            QTimer::singleShot(kDrainMs, this, [this] {
                m_sink.stop();
                deleteLater();
            });
        }
    }

    QByteArray m_pcm;
    qsizetype m_offset = 0;
    QAudioSink m_sink;
    QIODevice *m_device = nullptr;
    QTimer m_feed;
};

// Lives on the player's thread: every sink, buffer and timer of the sounds is made, fed and
// closed there.
class SoundFeeder : public QObject
{
public:
    explicit SoundFeeder(const QAudioDevice &output) : m_output(output) {}

    // A fresh sink for every play. Qt 6.4's PulseAudio sink asks the server for the buffer it
    // was granted the time before, which shrinks at every start of the same sink until a sound
    // stutters and then stays silent; a new sink asks for kBufferMs every time.
    void start(Sound sound)
    {
        // A wave is found at its first play (its header read, a few microseconds), so a program
        // that plays nothing reads none of them.
        std::optional<Wave> &wave = m_waves[index(sound)];
        if (!wave) {
            wave = loadWave(AudioSoundPlayer::waveFile(sound));
        }
        if (wave->pcm.isEmpty()) {
            return;
        }
        new Playback(*wave, m_output, this);
    }

private:
    static std::size_t index(Sound sound) { return static_cast<std::size_t>(sound); }

    QAudioDevice m_output;
    std::array<std::optional<Wave>, 4> m_waves;
};

std::unique_ptr<AudioSoundPlayer> AudioSoundPlayer::create()
{
    g_previousHandler = qInstallMessageHandler(dropSoundServerWarnings);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(g_previousHandler);
    if (output.isNull()) {
        return nullptr;
    }
    return std::make_unique<AudioSoundPlayer>(output);
}

AudioSoundPlayer::AudioSoundPlayer(const QAudioDevice &output)
{
    m_thread.setObjectName(QStringLiteral("sound"));
    m_feeder = new SoundFeeder(output);
    m_feeder->moveToThread(&m_thread);
    m_thread.start();
}

AudioSoundPlayer::~AudioSoundPlayer()
{
    // The sinks are children of the feeder and must go on the thread that made them.
    QMetaObject::invokeMethod(
        m_feeder, [feeder = m_feeder] { delete feeder; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void AudioSoundPlayer::play(Sound sound)
{
    QMetaObject::invokeMethod(m_feeder, [feeder = m_feeder, sound] { feeder->start(sound); });
}

std::span<const std::uint8_t> AudioSoundPlayer::waveFile(Sound sound)
{
    switch (sound) {
    case Sound::Throw:
        return {hexaroll_wave_tern2_begin, hexaroll_wave_tern2_end};
    case Sound::Winner:
        return {hexaroll_wave_tada_begin, hexaroll_wave_tada_end};
    case Sound::Hiscore:
        return {hexaroll_wave_beet_begin, hexaroll_wave_beet_end};
    case Sound::Undo:
        return {hexaroll_wave_oh_ooh_begin, hexaroll_wave_oh_ooh_end};
    }
    return {};
}

} // namespace hexaroll
