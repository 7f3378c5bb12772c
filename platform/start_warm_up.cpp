#include "start_warm_up.h"

#include <QDBusConnection>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace hexaroll {

namespace {

// The default session connection is one for the program: whoever asks for it first makes it,
// and a second asker meanwhile waits for the same connection instead of making another.
void connectToSessionBus()
{
    QDBusConnection::sessionBus().isConnected();
}

// The machine's id, as libdbus reads it for the helper: 32 hexadecimal digits.
std::string machineId()
{
    for (const char *file : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        std::ifstream in(file);
        std::string id;
        if (in >> id && id.size() == 32 &&
            id.find_first_not_of("0123456789abcdef") == std::string::npos) {
            return id;
        }
    }
    return {};
}

// Runs dbus-launch as libdbus would, and returns the address it answers; empty where libdbus
// would not launch it (a set-user-id program, no display, no machine id) or the helper fails,
// and libdbus then tries as it always did.
QByteArray launchBus()
{
    if (::getuid() != ::geteuid() || ::getgid() != ::getegid() ||
        qEnvironmentVariableIsEmpty("DISPLAY")) {
        return {};
    }
    const std::string id = machineId();
    if (id.empty()) {
        return {};
    }
    return StartWarmUp::runLaunchHelper("dbus-launch", id);
}

} // namespace

bool StartWarmUp::connectsToBusOn(const QString &platformName)
{
    return platformName == QLatin1String("xcb") ||
           platformName.startsWith(QLatin1String("wayland"));
}

bool StartWarmUp::busIsLaunched(bool addressSet, const QString &runtimeFolder)
{
    // A variable set empty is an address too, one that libdbus fails to connect to.
    if (addressSet) {
        return false;
    }
    // libdbus takes the runtime folder's "bus" when it is a socket of this user's.
    struct stat status
    {
    };
    const QByteArray socket = QFile::encodeName(runtimeFolder + QLatin1String("/bus"));
    return runtimeFolder.isEmpty() || ::stat(socket.constData(), &status) != 0 ||
           !S_ISSOCK(status.st_mode) || status.st_uid != ::getuid();
}

QByteArray StartWarmUp::launchedAddress(const QByteArray &printed)
{
    const qsizetype end = printed.indexOf('\0');
    if (end <= 0) {
        return {};
    }
    return printed.left(end);
}

QByteArray StartWarmUp::runLaunchHelper(const char *program, std::string machineId)
{
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // What the helper has to complain of is not the player's to read; libdbus keeps it from
    // the program's output too.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The helper may start a bus daemon that outlives the game: it gets none of the game's
    // files (the data folder's lock among them).
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    std::string name = "dbus-launch", autolaunch = "--autolaunch", binary = "--binary-syntax",
                closeStderr = "--close-stderr";
    char *arguments[] = {name.data(),   autolaunch.data(),  machineId.data(),
                         binary.data(), closeStderr.data(), nullptr};
    pid_t helper = 0;
    const int spawned = posix_spawnp(&helper, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    QByteArray printed;
    if (spawned == 0) {
        char buffer[512];
        for (;;) {
            const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (got > 0) {
                printed.append(buffer, got);
            } else if (got == 0 || errno != EINTR) {
                break;
            }
        }
    }
    ::close(pipeEnds[0]);
    if (spawned != 0) {
        return {};
    }
    int status = 0;
    while (::waitpid(helper, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    return launchedAddress(printed);
}

StartWarmUp::StartWarmUp(const QString &platformName)
{
    const bool bus = connectsToBusOn(platformName);
    if (bus) {
        // Qt takes the first thread that uses it for the program's main thread: this one, before
        // the warm-up's threads do.
        QThread::currentThread();
    }
    const bool launched =
        bus && busIsLaunched(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
                             qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (launched) {
        m_busThread = std::thread([] {
            const QByteArray address = launchBus();
            if (!address.isEmpty()) {
                // The first variable the program adds: the C library publishes a new copy of the
                // environment and leaves the old one as it was, so that the GUI thread, reading
                // variables meanwhile, reads the one or the other.
                qputenv("DBUS_SESSION_BUS_ADDRESS", address);
            }
            connectToSessionBus();
        });
    }
    m_thread = std::thread([busHere = bus && !launched] {
        if (busHere) {
            connectToSessionBus();
        }
        // Loads the configuration and the font caches into fontconfig's current configuration,
        // which Qt's font database takes up as it is.
        FcInit();
    });
}

StartWarmUp::~StartWarmUp()
{
    wait();
    if (m_busThread.joinable()) {
        m_busThread.join();
    }
}

void StartWarmUp::wait()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace hexaroll
