// The start's warm-up connects to the session bus only on the platforms whose screen-reader
// layer uses it; elsewhere (offscreen, as in the tests, or a VNC server) a bus connection would
// be a round trip, or libdbus's launch of a bus, that nothing ever uses. Where libdbus would
// launch a bus, the warm-up runs the helper itself and takes the address it answers.
#include "start_warm_up.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace hexaroll;

TEST(StartWarmUp, ConnectsToTheBusOnlyWhereTheScreenReaderLayerUsesIt)
{
    const struct
    {
        const char *platform;
        bool connects;
    } cases[] = {
        {"xcb", true},      {"wayland", true}, {"wayland-egl", true}, {"offscreen", false},
        {"minimal", false}, {"vnc", false},    {"eglfs", false},      {"", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StartWarmUp::connectsToBusOn(QLatin1String(c.platform)), c.connects)
            << c.platform;
    }
}

TEST(StartWarmUp, WaitsOnceAndThenReturnsAtOnce)
{
    StartWarmUp warmUp(QStringLiteral("offscreen"));
    warmUp.wait();
    // A second wait, and the destructor's, find the thread joined.
    warmUp.wait();
}

// libdbus launches a bus only when the address variable is unset and the runtime folder has no
// bus socket; only then does the warm-up run the launch helper itself.
TEST(StartWarmUp, KnowsWhenLibdbusLaunchesABus)
{
    QTemporaryDir withSocket;
    QTemporaryDir withFile;
    ASSERT_TRUE(withSocket.isValid() && withFile.isValid());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(withSocket.filePath(QStringLiteral("bus")));
    ASSERT_LT(std::size_t(path.size()), sizeof name.sun_path);
    std::memcpy(name.sun_path, path.constData(), std::size_t(path.size()));
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr *>(&name), sizeof name), 0);
    QFile plain(withFile.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));

    EXPECT_FALSE(StartWarmUp::busIsLaunched(true, QString()));
    EXPECT_FALSE(StartWarmUp::busIsLaunched(true, withFile.path()));
    EXPECT_FALSE(StartWarmUp::busIsLaunched(false, withSocket.path()));
    EXPECT_TRUE(StartWarmUp::busIsLaunched(false, withFile.path()));
    EXPECT_TRUE(StartWarmUp::busIsLaunched(false, QString()));
    ::close(socket);
}

// All the bytes of a literal, the zero bytes in it too.
template <std::size_t N> QByteArray bytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

TEST(StartWarmUp, TakesTheAddressTheLaunchHelperPrints)
{
    const struct
    {
        QByteArray printed;
        QByteArray address;
    } cases[] = {
        // --binary-syntax: the address, a zero byte, then the helper's process and window ids.
        {bytes("unix:path=/tmp/dbus-a1,guid=0f\0\x12\x34\0\0\0\0\0\0"),
         "unix:path=/tmp/dbus-a1,guid=0f"},
        {bytes("\0\x12\x34"), ""},
        {"", ""},
        // Cut off before its end: not taken, and libdbus tries as it always did.
        {"unix:path=/tmp/dbus-a1", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StartWarmUp::launchedAddress(c.printed), c.address) << c.printed.toHex().data();
    }
}

// The helper runs as a program of its own with libdbus's arguments; its answer counts only when
// it ends well.
TEST(StartWarmUp, RunsTheLaunchHelperAndTakesItsAnswerOnlyWhenItEndsWell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto helper = [&](const char *name, const char *body) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("#!/bin/sh\n") + body + '\n');
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner);
        return QFile::encodeName(path);
    };
    const QByteArray arguments = QFile::encodeName(dir.filePath(QStringLiteral("arguments")));
    const QByteArray answers = helper(
        "answers", ("echo \"$@\" >" + arguments +
                    "; printf 'unix:path=/tmp/dbus-t,guid=1\\000\\022\\064\\000'; echo oops >&2")
                       .constData());
    const QByteArray fails = helper("fails", "printf 'unix:path=/tmp/dbus-t\\000'; exit 3");
    const QByteArray silent = helper("silent", "exit 0");
    const std::string id = "0123456789abcdef0123456789abcdef";

    EXPECT_EQ(StartWarmUp::runLaunchHelper(answers.constData(), id),
              "unix:path=/tmp/dbus-t,guid=1");
    QFile told(QFile::decodeName(arguments));
    ASSERT_TRUE(told.open(QIODevice::ReadOnly));
    EXPECT_EQ(told.readAll().trimmed(),
              "--autolaunch 0123456789abcdef0123456789abcdef --binary-syntax --close-stderr");
    EXPECT_EQ(StartWarmUp::runLaunchHelper(fails.constData(), id), "");
    EXPECT_EQ(StartWarmUp::runLaunchHelper(silent.constData(), id), "");
    const QByteArray missing = QFile::encodeName(dir.filePath(QStringLiteral("missing")));
    EXPECT_EQ(StartWarmUp::runLaunchHelper(missing.constData(), id), "");
}
