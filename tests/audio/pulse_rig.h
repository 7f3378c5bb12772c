// A private PulseAudio server with one null sink, a recorder of that sink's monitor, and the
// search for a wave's plays in a recording. Used by the sound tests and the sound benchmark;
// nothing here touches the user's own sound server.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace hexaroll::audio {

inline constexpr int kRate = 44100;

// pulseaudio and parec in PATH, or a message that says what is missing and how to get it.
QString missingTools();

// A server of our own in a private runtime folder: one null sink, 44.1 kHz mono 16 bit, so
// what a client plays reaches the monitor sample for sample.
class PulseServer
{
public:
    PulseServer() = default;
    ~PulseServer();
    PulseServer(const PulseServer &) = delete;
    PulseServer &operator=(const PulseServer &) = delete;

    // Starts the server and waits until it answers. On failure returns false with the reason.
    bool start(QString *error);
    // Stops the server by its process id.
    void stop();

    // "unix:<socket>", for PULSE_SERVER and for the tools' -s.
    QString serverString() const;
    QString monitorSource() const { return QStringLiteral("hexaroll_test.monitor"); }

    // Points this process's PulseAudio clients at the server. Must come before Qt's audio is
    // first used: its connection to a server is made once per process.
    void useInThisProcess() const;

private:
    QTemporaryDir m_runtime;
    QProcess m_process;
};

// parec on the monitor, read on a thread of its own, every block stamped when it arrives.
class MonitorRecorder
{
public:
    using Clock = std::chrono::steady_clock;

    ~MonitorRecorder();
    bool start(const PulseServer &server, QString *error);
    // Stops parec by its process id and collects the rest of its output.
    void stop();

    // The samples so far (a copy; safe while recording).
    std::vector<std::int16_t> samples() const;
    // When the block holding sample i reached this process: no earlier than the server mixed
    // it, later by the recorder's latency at most.
    Clock::time_point timeOfSample(std::size_t i) const;

private:
    void readLoop();

    pid_t m_pid = -1;
    int m_fd = -1;
    std::thread m_reader;
    mutable std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    std::vector<std::pair<std::size_t, Clock::time_point>> m_arrivals; // end sample, time
};

// The audible part of a wave: from its first to its last sample above the silence level.
std::vector<std::int16_t> audiblePart(const std::vector<std::int16_t> &wave);
// The longest run of silence inside the audible part, in samples.
std::size_t longestInnerSilence(const std::vector<std::int16_t> &audible);

struct Segment
{
    std::size_t start = 0;  // first audible sample in the recording
    std::size_t length = 0; // to the last audible sample before a silence of minGap samples
    bool whole = false;     // the reference, every sample of it, and nothing else
};

// Splits a recording at every silence of at least minGap samples and compares each audible
// segment with the reference's audible part.
std::vector<Segment> findPlays(const std::vector<std::int16_t> &recording,
                               const std::vector<std::int16_t> &reference, std::size_t minGap);

// The first audible sample at or after `from`, or recording.size().
std::size_t firstAudible(const std::vector<std::int16_t> &recording, std::size_t from);

} // namespace hexaroll::audio
