// The game's command line as a player types it, and the folder it keeps hi.dat in.
#include "command_line.h"
#include "version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hexaroll;

namespace {

struct GameRun
{
    int status = -1;
    bool crashed = false;
    QString out;
    QString err;
};

// Runs the game with no display at all and a window system that needs one: a program that
// tried to open a window would abort instead of ending with its status.
GameRun runGame(const QStringList &arguments)
{
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(HEXAROLL_BINARY), arguments);
    GameRun run;
    if (!game.waitForFinished(20000)) {
        game.kill();
        game.waitForFinished();
        run.crashed = true;
        return run;
    }
    run.crashed = game.exitStatus() == QProcess::CrashExit;
    run.status = game.exitCode();
    run.out = QString::fromLocal8Bit(game.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(game.readAllStandardError());
    return run;
}

TEST(CommandLine, AnswersAndEndsBeforeAnyWindowOpens)
{
    struct Case
    {
        QStringList arguments;
        int status;
        const char *inOut; // expected on standard output ("" for nothing)
        const char *inErr; // expected on standard error ("" for nothing)
    };
    const QString version = QStringLiteral("Hexaroll %1\n").arg(QLatin1String(kVersion));
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, "--data-dir <folder>", ""},
        {{QStringLiteral("-h")}, 0, "--version", ""},
        {{QStringLiteral("--version")}, 0, "Hexaroll ", ""}, // exactly: below
        {{QStringLiteral("--no-such-option")}, 2, "", "Unknown option 'no-such-option'."},
        {{QStringLiteral("-x")}, 2, "", "Unknown option 'x'."},
        {{QStringLiteral("--data-dir")}, 2, "", "Missing value after '--data-dir'."},
        {{QStringLiteral("hi.dat")}, 2, "", "Unexpected argument 'hi.dat'."},
        // A mistake is told even beside --help: nothing runs on a command line half understood.
        {{QStringLiteral("--help"), QStringLiteral("--bogus")}, 2, "", "Unknown option 'bogus'."},
    };
    for (const Case &c : cases) {
        const QString what = c.arguments.join(QLatin1Char(' '));
        const GameRun run = runGame(c.arguments);
        ASSERT_FALSE(run.crashed) << qPrintable(what) << ": " << qPrintable(run.err);
        EXPECT_EQ(run.status, c.status) << qPrintable(what) << ": " << qPrintable(run.err);
        if (*c.inOut == '\0') {
            EXPECT_EQ(run.out, QString()) << qPrintable(what);
        } else {
            EXPECT_TRUE(run.out.contains(QLatin1String(c.inOut)))
                << qPrintable(what) << ": " << qPrintable(run.out);
        }
        if (*c.inErr == '\0') {
            EXPECT_EQ(run.err, QString()) << qPrintable(what);
        } else {
            EXPECT_TRUE(run.err.contains(QLatin1String(c.inErr)))
                << qPrintable(what) << ": " << qPrintable(run.err);
            // The usage follows every mistake.
            EXPECT_TRUE(run.err.contains(QLatin1String("--data-dir <folder>"))) << qPrintable(what);
        }
    }
    EXPECT_EQ(runGame({QStringLiteral("--version")}).out, version);
}

TEST(CommandLine, DataDirIsTheOnlyOptionAGameRunsWith)
{
    EXPECT_EQ(readCommandLine({QStringLiteral("hexaroll")}).dataDir, QString());
    const StartRequest request = readCommandLine(
        {QStringLiteral("hexaroll"), QStringLiteral("--data-dir"), QStringLiteral("some/where")});
    EXPECT_FALSE(request.exit);
    EXPECT_EQ(request.dataDir, QStringLiteral("some/where"));
    EXPECT_EQ(readCommandLine({QStringLiteral("hexaroll"), QStringLiteral("--data-dir=x")}).dataDir,
              QStringLiteral("x"));
    // Qt's own window-system options stay for the application.
    EXPECT_FALSE(readCommandLine({QStringLiteral("hexaroll"), QStringLiteral("-platform"),
                                  QStringLiteral("offscreen")})
                     .exit);
}

class DataFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_previousXdg = qgetenv("XDG_DATA_HOME");
        m_previousCwd = QDir::currentPath();
        qputenv("XDG_DATA_HOME", m_root.filePath(QStringLiteral("xdg")).toLocal8Bit());
        QDir(m_root.path()).mkpath(QStringLiteral("elsewhere"));
        QDir::setCurrent(m_root.filePath(QStringLiteral("elsewhere")));
    }
    void TearDown() override
    {
        QDir::setCurrent(m_previousCwd);
        qputenv("XDG_DATA_HOME", m_previousXdg);
    }
    QString path(const char *relative) const { return m_root.filePath(QLatin1String(relative)); }

private:
    QTemporaryDir m_root;
    QByteArray m_previousXdg;
    QString m_previousCwd;
};

TEST_F(DataFolder, IsHexarollInTheUsersDataFolderMadeWhenMissing)
{
    const QString folder = chooseDataFolder(QString());
    EXPECT_EQ(folder, QDir::cleanPath(path("xdg/hexaroll")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(DataFolder, DataDirOverridesItFromTheCurrentFolder)
{
    const QString folder = chooseDataFolder(QStringLiteral("../mine/games"));
    EXPECT_EQ(folder, QDir::cleanPath(path("mine/games")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(QFileInfo::exists(path("xdg/hexaroll")));
}

TEST_F(DataFolder, IsEmptyWhereNoFolderCanBeMade)
{
    QFile file(path("a-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(chooseDataFolder(path("a-file/hexaroll")), QString());
}

} // namespace
