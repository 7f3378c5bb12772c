/*
 * Runs a PulseAudio server and a parec recorder as child processes, and picks the plays of a wave
 * out of what was recorded. The server has to answer before the recorder is started on its
 * monitor. From then on a reader thread turns parec's bytes into samples and arrival times, which
 * other threads read under the same mutex. The functions at the end work on plain copies of those
 * samples and share one test of what is audible.
 */
#include "pulse_rig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace hexaroll::audio {

namespace {

// Anything at or below this is silence: the waves fade to exact zeros, the null sink adds no
// noise of its own.
constexpr int kSilence = 8;

bool audible(std::int16_t v)
{
    // Widening first gives -32768 a magnitude of 32768, which 16 bits cannot hold. The level
    // itself is silent: -8 is not audible, 9 is.
    return std::abs(static_cast<int>(v)) > kSilence;
}

// The server's socket argument, the wait in start() and the clients' address all take the path
// from here, so they agree.
QString socketPath(const QTemporaryDir &runtime)
{
    return runtime.filePath(QStringLiteral("native"));
}

} // namespace

QString missingTools()
{
    QStringList missing;
    for (const char *tool : {"pulseaudio", "parec", "pactl"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            missing << QString::fromLatin1(tool);
        }
    }
    if (missing.isEmpty()) {
        return {};
    }
    return QStringLiteral("no %1 here; scripts/install-deps.sh --test installs pulseaudio and "
                          "pulseaudio-utils")
        .arg(missing.join(QStringLiteral(", ")));
}

PulseServer::~PulseServer()
{
    // Runs before the members are destroyed, so the server has been told to end before its runtime
    // folder is removed.
    stop();
}

// Needs a non-null `error`, which each failure path writes to.
bool PulseServer::start(QString *error)
{
    if (!m_runtime.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // The server keeps its runtime, state and cookie in the private folder, never the user's.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("HOME"), m_runtime.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_runtime.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), m_runtime.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_runtime.filePath(QStringLiteral("run")));
    env.remove(QStringLiteral("PULSE_SERVER"));
    m_process.setProcessEnvironment(env);
    // The server logs to stderr; merging the channels lets readAll() put that log into the error
    // messages below.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // -n skips the default startup script, so only the two modules named here are loaded. Without
    // daemonizing, the server stays the direct child that m_process watches and stops.
    m_process.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("--disallow-exit"), QStringLiteral("--log-target=stderr"),
         QStringLiteral("--log-level=error"),
         QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1")
             .arg(socketPath(m_runtime)),
         // Without rewinds the monitor gets every sample once, exactly as it was played.
         QStringLiteral("--load=module-null-sink sink_name=hexaroll_test format=s16le "
                        "rate=%1 channels=1 norewinds=1")
             .arg(kRate)});
    if (!m_process.waitForStarted(5000)) {
        *error = QStringLiteral("pulseaudio did not start: ") + m_process.errorString();
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        // A server that has died is reported at once with its own output, instead of after the
        // full 10 s.
        if (m_process.state() != QProcess::Running) {
            *error = QStringLiteral("pulseaudio ended: ") +
                     QString::fromLocal8Bit(m_process.readAll()).trimmed();
            return false;
        }
        // The socket file alone does not prove that the server answers, so a pactl request must
        // succeed too.
        if (QFileInfo::exists(socketPath(m_runtime))) {
            QProcess probe;
            probe.start(QStringLiteral("pactl"),
                        {QStringLiteral("-s"), serverString(), QStringLiteral("info")});
            if (probe.waitForFinished(3000) && probe.exitCode() == 0) {
                return true;
            }
        }
        QThread::msleep(20);
    }
    *error = QStringLiteral("pulseaudio did not answer within 10 s: ") +
             QString::fromLocal8Bit(m_process.readAll()).trimmed();
    stop();
    return false;
}

void PulseServer::stop()
{
    // Makes a second call, or one before start(), do nothing.
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    m_process.terminate(); // SIGTERM to the server's own pid
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

QString PulseServer::serverString() const
{
    return QStringLiteral("unix:") + socketPath(m_runtime);
}

void PulseServer::useInThisProcess() const
{
    qputenv("PULSE_SERVER", serverString().toLocal8Bit());
    // No cookie and no autospawned server of the user's come into it.
    qputenv("PULSE_COOKIE", m_runtime.filePath(QStringLiteral("cookie")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
}

MonitorRecorder::~MonitorRecorder()
{
    stop();
}

bool MonitorRecorder::start(const PulseServer &server, QString *error)
{
    int fds[2];
    if (pipe(fds) != 0) {
        *error = QStringLiteral("no pipe");
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in the order added: the pipe becomes its stdout first, then both
    // original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    // argv below only points into these arrays, so they must outlive the spawn call.
    const QByteArray serverArg = server.serverString().toLocal8Bit();
    const QByteArray device = server.monitorSource().toLocal8Bit();
    const QByteArray rate = QByteArray::number(kRate);
    std::vector<char *> argv{const_cast<char *>("parec"),
                             const_cast<char *>("-s"),
                             const_cast<char *>(serverArg.constData()),
                             const_cast<char *>("-d"),
                             const_cast<char *>(device.constData()),
                             const_cast<char *>("--raw"),
                             const_cast<char *>("--format=s16le"),
                             const_cast<char *>("--channels=1"),
                             const_cast<char *>("--rate"),
                             const_cast<char *>(rate.constData()),
                             const_cast<char *>("--latency-msec=5"),
                             nullptr};
    const int rc = posix_spawnp(&m_pid, "parec", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy of the write end. If this one stayed open, the reader would never
    // see end of file and stop() would hang in join().
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        // The pid is not reliable after a failed spawn, and stop() would signal any positive
        // value.
        m_pid = -1;
        *error = QStringLiteral("parec did not start");
        return false;
    }
    // Set before the thread starts, because readLoop() uses it without the lock.
    m_fd = fds[0];
    m_reader = std::thread([this] { readLoop(); });
    // parec connects within a few milliseconds; wait until its first block has come.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        {
            // Held only for this check and released before the sleep, so the reader can add
            // samples meanwhile.
            std::lock_guard lock(m_mutex);
            if (!m_samples.empty()) {
                return true;
            }
        }
        QThread::msleep(2);
    }
    *error = QStringLiteral("parec recorded nothing within 5 s");
    stop();
    return false;
}

// Runs on m_reader until the pipe reports end of file or an error other than an interrupted read.
void MonitorRecorder::readLoop()
{
    std::vector<char> block(4096);
    std::vector<char> pending; // an odd byte left from the last read
    for (;;) {
        const ssize_t n = read(m_fd, block.data(), block.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        // Taken before the lock, so waiting for a caller that is copying the samples does not make
        // the block look later.
        const Clock::time_point now = Clock::now();
        pending.insert(pending.end(), block.begin(), block.begin() + n);
        // A read may end in the middle of a sample: of 5 pending bytes, 2 samples are taken and
        // the fifth byte waits for the next read.
        const std::size_t whole = pending.size() / 2;
        std::lock_guard lock(m_mutex);
        for (std::size_t i = 0; i < whole; ++i) {
            const auto lo = static_cast<std::uint8_t>(pending[2 * i]);
            const auto hi = static_cast<std::uint8_t>(pending[2 * i + 1]);
            // Low byte first: 0x34, 0x12 gives 0x1234. The unsigned bytes above keep a low byte of
            // 0x80 or more from spreading its sign into the high one.
            m_samples.push_back(static_cast<std::int16_t>(lo | (hi << 8)));
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(2 * whole));
        // Stores the end, one past the block's last sample: blocks of 100 and 50 samples give 100
        // and 150.
        m_arrivals.emplace_back(m_samples.size(), now);
    }
}

// The order matters: ending parec closes the pipe's last write end, the reader drains what is left
// and returns, and only then is the descriptor closed, so no read can run on a closed one.
void MonitorRecorder::stop()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    if (m_reader.joinable()) {
        m_reader.join();
    }
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
}

std::vector<std::int16_t> MonitorRecorder::samples() const
{
    std::lock_guard lock(m_mutex);
    return m_samples;
}

MonitorRecorder::Clock::time_point MonitorRecorder::timeOfSample(std::size_t i) const
{
    std::lock_guard lock(m_mutex);
    // Finds the first block whose end lies beyond i. With ends 100 and 150, sample 99 is in the
    // first block and 100 in the second.
    const auto block = std::upper_bound(
        m_arrivals.begin(), m_arrivals.end(), i,
        [](std::size_t sample, const auto &arrival) { return sample < arrival.first; });
    if (block == m_arrivals.end()) {
        // A sample that has not arrived yet compares later than any real time.
        return Clock::time_point::max();
    }
    // Counting back from the block's arrival by its length would be wrong: the server renders
    // ahead of its clock and sends the monitor's blocks in bursts.
    return block->second;
}

std::vector<std::int16_t> audiblePart(const std::vector<std::int16_t> &wave)
{
    const auto first = std::find_if(wave.begin(), wave.end(), audible);
    if (first == wave.end()) {
        return {};
    }
    // base() of the reverse match is one past the last audible sample, as the range's end needs:
    // {0, 20, 0, -30, 3} becomes {20, 0, -30}.
    const auto last = std::find_if(wave.rbegin(), wave.rend(), audible).base();
    return {first, last};
}

std::size_t longestInnerSilence(const std::vector<std::int16_t> &audibleWave)
{
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::int16_t v : audibleWave) {
        // {20, 0, 0, -30, 0, 15} gives 2.
        run = audible(v) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

std::size_t firstAudible(const std::vector<std::int16_t> &recording, std::size_t from)
{
    // Clamping keeps a `from` past the end from forming an invalid iterator; the result is then
    // recording.size().
    const auto it =
        std::find_if(recording.begin() + std::ptrdiff_t(std::min(from, recording.size())),
                     recording.end(), audible);
    return std::size_t(it - recording.begin());
}

// `reference` must already be cut to its audible part, since lengths are compared exactly. minGap
// must exceed the reference's longest inner silence, or one play is split into several segments.
std::vector<Segment> findPlays(const std::vector<std::int16_t> &recording,
                               const std::vector<std::int16_t> &reference, std::size_t minGap)
{
    std::vector<Segment> segments;
    std::size_t i = firstAudible(recording, 0);
    while (i < recording.size()) {
        Segment segment;
        segment.start = i;
        std::size_t last = i;
        std::size_t silence = 0;
        std::size_t j = i;
        for (; j < recording.size() && silence < minGap; ++j) {
            if (audible(recording[j])) {
                last = j;
                silence = 0;
            } else {
                ++silence;
            }
        }
        // The closing silence is not counted. With minGap 3, {0, 20, 0, 30, 0, 0, 0, 25} gives
        // start 1, length 3, then start 7, length 1.
        segment.length = last - i + 1;
        // Equal lengths also keep recording[i + k] in range; any other length leaves `whole`
        // false.
        if (segment.length == reference.size()) {
            // The server passes samples through unchanged; allow a step or two of rounding.
            std::size_t off = 0;
            for (std::size_t k = 0; k < reference.size(); ++k) {
                if (std::abs(int(recording[i + k]) - int(reference[k])) > 2) {
                    ++off;
                }
            }
            segment.whole = off == 0;
        }
        segments.push_back(segment);
        // Searching on from the last audible sample always moves forward, so the loop ends.
        i = firstAudible(recording, last + 1);
    }
    return segments;
}

} // namespace hexaroll::audio
