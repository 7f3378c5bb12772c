// The game's command line as a player types it, and the folder it keeps hi.dat in.
#include "command_line.h"
#include "data_folder.h"
#include "modal_closer.h"
#include "version.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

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

// Starts the game with its windows drawn off the screen, for a test that watches it run.
void startOffscreen(QProcess &game, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(HEXAROLL_BINARY), arguments);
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
        // An empty folder name is a mistake, not the default folder.
        {{QStringLiteral("--data-dir"), QString()},
         2,
         "",
         "The folder after '--data-dir' is empty."},
        {{QStringLiteral("--data-dir=")}, 2, "", "The folder after '--data-dir' is empty."},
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
    std::string why;
    EXPECT_EQ(
        chooseDataFolder(
            std::optional<std::string>(QFile::encodeName(path("a-file")).toStdString()), &why),
        std::string());
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(chooseDataFolder(std::optional<std::string>(""), &why), std::string());
}

// A folder's name is bytes: one that is not text in the locale's encoding names the same folder
// after it has been through the command line.
TEST_F(DataFolder, KeepsTheBytesOfItsName)
{
    const std::string name = "caf\xe9-\xff\xfe";
    const char *argv[] = {"hexaroll", "-platform", "--data-dir", "--data-dir", name.c_str()};
    const std::optional<std::string> given = dataDirArgument(5, argv);
    ASSERT_TRUE(given);
    EXPECT_EQ(*given, name) << "the value of -platform is no option";
    const std::string folder = chooseDataFolder(given);
    const std::string expected = QFile::encodeName(path("elsewhere")).toStdString() + "/" + name;
    EXPECT_EQ(folder, expected);
    struct stat info
    {
    };
    EXPECT_EQ(::stat(expected.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));

    const struct
    {
        std::vector<const char *> argv;
        std::optional<std::string> value;
    } cases[] = {
        {{"hexaroll"}, std::nullopt},
        {{"hexaroll", "--data-dir=a", "--data-dir", "b"}, "b"},
        {{"hexaroll", "-data-dir", "c"}, "c"},
        {{"hexaroll", "--data-dir="}, ""},
        {{"hexaroll", "--", "--data-dir", "d"}, std::nullopt},
        {{"hexaroll", "--data-dir"}, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(dataDirArgument(int(c.argv.size()), c.argv.data()), c.value) << c.argv.back();
    }
}

// The variables that name a display and a platform, given back as they were when a test that sets
// them ends.
class DisplayVariablesKept
{
public:
    ~DisplayVariablesKept()
    {
        qputenv("DISPLAY", m_display);
        qputenv("WAYLAND_DISPLAY", m_wayland);
        qputenv("QT_QPA_PLATFORM", m_platform);
    }

private:
    QByteArray m_display = qgetenv("DISPLAY");
    QByteArray m_wayland = qgetenv("WAYLAND_DISPLAY");
    QByteArray m_platform = qgetenv("QT_QPA_PLATFORM");
};

TEST(CommandLine, KnowsWhetherAWindowCanBeShown)
{
    const DisplayVariablesKept kept;
    const struct
    {
        const char *display;
        const char *wayland;
        const char *platform;
        QStringList arguments;
        bool can;
    } cases[] = {
        {"", "", "", {}, false},
        {":0", "", "", {}, true},
        {"", "wayland-0", "", {}, true},
        {"", "", "xcb", {}, false},
        {"", "wayland-0", "xcb", {}, false},
        {"", "", "offscreen", {}, true},
        {":0", "", "", {QStringLiteral("-platform"), QStringLiteral("wayland")}, false},
        {"", "wayland-0", "wayland;xcb", {}, true},
        {":1", "", "wayland;xcb", {}, true},
    };
    for (const auto &c : cases) {
        qputenv("DISPLAY", c.display);
        qputenv("WAYLAND_DISPLAY", c.wayland);
        qputenv("QT_QPA_PLATFORM", c.platform);
        QStringList arguments{QStringLiteral("hexaroll")};
        arguments += c.arguments;
        EXPECT_EQ(canShowWindows(arguments), c.can)
            << c.display << "|" << c.wayland << "|" << c.platform;
    }
}

// The plugin the program starts on decides whether it connects to the session bus before its
// first window (X11 and Wayland, whose screen-reader layer uses the bus), so the named one wins
// over the default, and one without its display gives way to the next.
TEST(CommandLine, KnowsWhichPlatformItStartsOn)
{
    const DisplayVariablesKept kept;
    const struct
    {
        const char *display;
        const char *wayland;
        const char *platform;
        QStringList arguments;
        const char *plugin;
    } cases[] = {
        {"", "", "", {}, ""},
        {":0", "", "", {}, "xcb"},
        {":0", "wayland-0", "", {}, "xcb"},
        {"", "wayland-0", "", {}, "wayland"},
        {":0", "", "offscreen", {}, "offscreen"},
        {":0", "", "", {QStringLiteral("-platform"), QStringLiteral("offscreen")}, "offscreen"},
        {":0", "", "offscreen", {QStringLiteral("--platform"), QStringLiteral("xcb")}, "xcb"},
        {":0", "", "wayland;xcb", {}, "xcb"},
        {"", "wayland-1", "wayland-egl:foo;xcb", {}, "wayland-egl"},
        {"", "", "xcb;minimal", {}, "minimal"},
        {"", "", "xcb", {}, ""},
    };
    for (const auto &c : cases) {
        qputenv("DISPLAY", c.display);
        qputenv("WAYLAND_DISPLAY", c.wayland);
        qputenv("QT_QPA_PLATFORM", c.platform);
        QStringList arguments{QStringLiteral("hexaroll")};
        arguments += c.arguments;
        EXPECT_EQ(startingPlatform(arguments), QLatin1String(c.plugin))
            << c.display << "|" << c.wayland << "|" << c.platform << "|"
            << arguments.join(QLatin1Char(' ')).toStdString();
    }
}

// A folder that cannot be made: without a display the program says so on standard error and
// ends; with one, it shows the message in a box and waits for it to be read.
TEST_F(DataFolder, OneThatCannotBeMadeIsShownWhereThereIsADisplay)
{
    QFile file(path("a-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList arguments{QStringLiteral("--data-dir"), path("a-file/hexaroll")};
    const GameRun run = runGame(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QLatin1String("cannot make its data folder")))
        << qPrintable(run.err);

    QProcess game;
    startOffscreen(game, arguments);
    ASSERT_TRUE(game.waitForStarted());
    // The box waits for its OK; the program has not ended on its own.
    EXPECT_FALSE(game.waitForFinished(1500));
    game.kill();
    game.waitForFinished();
    EXPECT_TRUE(QString::fromLocal8Bit(game.readAllStandardError())
                    .contains(QLatin1String("cannot make its data folder")));
}

} // namespace

TEST(CommandLine, ExportHistoryWritesCsvAndEndsWithoutAWindow)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString fixtures = QStringLiteral(HEXAROLL_FIXTURES "/history/");
    const QString header =
        QStringLiteral("game,finished,seat,name,level,total,bonus,won,One,Two,Three,Four,Five,"
                       "Six,1 Pair,2 Pair,3 Pair,Threefold,Fourfold,Fivefold,1-5,2-6,1-6,House,"
                       "Tower,Cottage,Chance,Grand,cost\r\n");
    const struct
    {
        const char *fixture; // copied into the data folder as its history; null: none there
        int status;
        int rows;          // rows after the header
        const char *inErr; // "" for nothing
    } cases[] = {
        {nullptr, 0, 0, ""},
        {"damaged.jsonl", 0, 2, "2 damaged games"},
        {"newer.jsonl", 1, -1, "newer version"},
        {"foreign.csv", 1, -1, "not a game history"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture ? c.fixture : "none");
        const QString data = root.filePath(QStringLiteral("data%1").arg(++n));
        QDir().mkpath(data);
        if (c.fixture) {
            ASSERT_TRUE(QFile::copy(fixtures + QLatin1String(c.fixture),
                                    QDir(data).filePath(QStringLiteral("history.jsonl"))));
        }
        const QString csv = root.filePath(QStringLiteral("out%1.csv").arg(n));
        const GameRun run =
            runGame({QStringLiteral("--data-dir"), data, QStringLiteral("--export-history"), csv});
        ASSERT_FALSE(run.crashed) << qPrintable(run.err);
        EXPECT_EQ(run.status, c.status) << qPrintable(run.err);
        EXPECT_EQ(run.out, QString());
        if (*c.inErr == '\0') {
            EXPECT_EQ(run.err, QString());
        } else {
            EXPECT_TRUE(run.err.contains(QLatin1String(c.inErr))) << qPrintable(run.err);
        }
        QFile out(csv);
        if (c.rows < 0) {
            EXPECT_FALSE(out.exists());
            continue;
        }
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(out.readAll());
        EXPECT_TRUE(text.startsWith(header)) << qPrintable(text.left(300));
        EXPECT_EQ(text.count(QStringLiteral("\r\n")), c.rows + 1);
        if (c.rows > 0) {
            // The damaged fixture's first good game, its costs computed by the engine.
            EXPECT_TRUE(text.contains(QStringLiteral("\r\n1,")));
            EXPECT_TRUE(text.contains(QStringLiteral(",1,\u00c5sa,person,")));
            EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        }
    }
    // A file that cannot be written.
    const GameRun refused =
        runGame({QStringLiteral("--data-dir"), root.path(), QStringLiteral("--export-history"),
                 root.filePath(QStringLiteral("no/such/folder/out.csv"))});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(QLatin1String("cannot be written")))
        << qPrintable(refused.err);
}

// Names that are not text reach the export as the bytes the system gave: the history is read
// from the very data folder given and the CSV lands under the very name given.
TEST(CommandLine, ExportHistoryKeepsTheBytesOfItsNames)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const std::string base = QFile::encodeName(root.path()).toStdString();
    const std::string data = base + "/caf\xe9";
    const std::string csv = base + "/out-\xff.csv";
    ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
    ASSERT_TRUE(std::filesystem::copy_file(HEXAROLL_FIXTURES "/history/damaged.jsonl",
                                           data + "/history.jsonl"));
    const char *argv[] = {HEXAROLL_BINARY, "--data-dir", data.c_str(), "--export-history",
                          csv.c_str(),     "-platform",  "xcb",        nullptr};
    // No display: a window would end the program with an abort, not with its status.
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (!v.starts_with("DISPLAY=") && !v.starts_with("WAYLAND_DISPLAY=")) {
            env.emplace_back(v);
        }
    }
    std::vector<char *> envp;
    for (std::string &e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, HEXAROLL_BINARY, nullptr, nullptr, const_cast<char **>(argv),
                            envp.data()),
              0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::set<std::string> names;
    DIR *dir = ::opendir(base.c_str());
    ASSERT_NE(dir, nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        names.insert(entry->d_name);
    }
    ::closedir(dir);
    EXPECT_EQ(names, (std::set<std::string>{".", "..", "caf\xe9", "out-\xff.csv"}));
    std::ifstream out(csv, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(",1,\xc3\x85sa,person,"), std::string::npos)
        << "the games of the folder's history";
    std::filesystem::remove_all(data); // Qt cannot name them to remove them with their folder
    std::filesystem::remove(csv);
}

namespace {

// A second game on a folder that another one holds asks whether to open it read-only or to
// quit; quitting is the default, and what Escape chooses.
TEST(CommandLine, ASecondGameOnTheFolderAsksToOpenReadOnlyOrQuit)
{
    {
        ModalCloser closer; // presses the first button
        EXPECT_TRUE(askToOpenReadOnly("/some/games"));
        ASSERT_EQ(closer.count(), 1);
        EXPECT_TRUE(closer.last().text.contains(QLatin1String("/some/games")));
        EXPECT_EQ(closer.last().buttons,
                  (QStringList{QStringLiteral("Open &read-only"), QStringLiteral("&Quit")}));
        EXPECT_EQ(closer.last().title, QStringLiteral("HEXAROLL"));
    }
    QTimer escape;
    QObject::connect(&escape, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    escape.start(10);
    EXPECT_FALSE(askToOpenReadOnly("/some/games"));
    QTimer enter;
    QObject::connect(&enter, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    escape.stop();
    enter.start(10);
    EXPECT_FALSE(askToOpenReadOnly("/some/games")) << "Return presses Quit";
}

// The game takes its data folder's lock as it starts, and holds it while it runs.
TEST_F(DataFolder, TheRunningGameHoldsItsLock)
{
    const QString folder = path("games");
    QProcess game;
    startOffscreen(game, {QStringLiteral("--data-dir"), folder});
    ASSERT_TRUE(game.waitForStarted());
    const std::string bytes = QFile::encodeName(folder).toStdString();
    // Wait by reading the kernel's list of locks, not by trying the lock: a try that held it
    // for a moment just as the game started would make the game a second program, which asks
    // whether to open read-only and never takes the lock.
    const std::string lockPath = bytes + "/" + kLockFile;
    const auto heldByTheGame = [&] {
        struct stat file
        {
        };
        if (::stat(lockPath.c_str(), &file) != 0) {
            return false;
        }
        // Built by appending: GCC 12 warns of an overlapping copy (-Wrestrict) in its own
        // operator+ of a literal and a temporary string, a false alarm.
        const std::string pid =
            std::string(" ").append(std::to_string(game.processId())).append(" ");
        const std::string inode = std::string(":").append(std::to_string(file.st_ino)).append(" ");
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);) {
            if (line.find("FLOCK") != std::string::npos && line.find(pid) != std::string::npos &&
                line.find(inode) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(heldByTheGame, 15000)) << "the game takes its folder's lock";
    EXPECT_EQ(DataFolderLock(bytes).state(), DataFolderLock::State::HeldElsewhere);
    game.kill();
    game.waitForFinished();
    EXPECT_EQ(DataFolderLock(bytes).state(), DataFolderLock::State::Held)
        << "the lock goes with the program";
}

} // namespace

namespace {

// FIFOs named hi.dat and game.json (which a blocking open would wait on for ever) do not hold
// up the start: the save is set aside at once, hi.dat is left where it is.
TEST_F(DataFolder, FifosInItDoNotHoldUpTheStart)
{
    const QString folder = path("fifos");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string bytes = QFile::encodeName(folder).toStdString();
    ASSERT_EQ(::mkfifo((bytes + "/hi.dat").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((bytes + "/game.json").c_str(), 0644), 0);
    QProcess game;
    startOffscreen(game, {QStringLiteral("--data-dir"), folder});
    ASSERT_TRUE(game.waitForStarted());
    struct stat info
    {
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ::stat((bytes + "/game.json.bad").c_str(), &info) == 0; }, 15000));
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(::stat((bytes + "/hi.dat").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "hi.dat is left alone";
    game.kill();
    game.waitForFinished();
}

} // namespace
