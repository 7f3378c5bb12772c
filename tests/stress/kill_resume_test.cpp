// The whole program killed with SIGKILL at random moments of a game, and started again on the
// same data folder each time: it must offer the game, and Continue must show the board as it
// was after the last move whose save had reached the disk (or after the move then being
// saved); hi.dat must always be whole.
//
// Each run of the program is this test binary started again with --child: the program's own
// command line choosing the data folder (--data-dir), its composition root with its real
// windows (offscreen), its keeper thread and its files, playing by clicks. It reports every move on
// its standard output before the move's save is handed to the keeper, with the board as it then
// shows and the save it then writes, and a "saved" line once that save is on disk. The parent kills
// it after a random delay.
#include "atomic_file.h"
#include "board_controls.h"
#include "command_line.h"
#include "composition.h"
#include "die_picture.h"
#include "fakes.h"
#include "fonts.h"
#include "hiscore_store.h"
#include "look.h"
#include "modal_closer.h"
#include "saved_game.h"
#include "score_sheet.h"
#include "setup_controls.h"
#include "setup_window.h"
#include "spelpl_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace hexaroll;
namespace fs = std::filesystem;

namespace {

std::optional<std::string> readFile(const fs::path &path)
{
    return readWholeFile(path.string(), 1 << 20);
}

// A report travels as one line: line breaks of a save become \x01.
std::string oneLine(std::string text)
{
    for (char &c : text) {
        if (c == '\n') {
            c = '\x01';
        }
    }
    return text;
}

std::string fromLine(std::string text)
{
    for (char &c : text) {
        if (c == '\x01') {
            c = '\n';
        }
    }
    return text;
}

std::string diceText(int face, DieStyle style, bool held)
{
    // Appended piece by piece: " " + to_string() draws a false -Wrestrict from GCC 12 at -O3.
    std::string text(1, ' ');
    text += std::to_string(face);
    text += '/';
    text += std::to_string(int(style));
    text += held ? "H" : "";
    return text;
}

// The board a save was taken from. A save taken while its throw's roll was playing shows, once
// the roll is over, the thrown faces, free or held.
std::string expectedPicture(const std::string &picture, const std::string &save)
{
    const std::size_t at = picture.find(" rolling");
    if (at == std::string::npos) {
        return picture;
    }
    const std::optional<SavedGame> game = parseSavedGame(save);
    std::string dice;
    for (const SavedDie &die : game->dice) {
        dice += diceText(die.face, die.held ? DieStyle::Held : DieStyle::Free, die.held);
    }
    return picture.substr(0, at) + dice + picture.substr(at + 8);
}

// ---- The child: the program, playing.

// Everything the board shows of a game, as one text.
std::string boardPicture(Composition &program)
{
    QWidget *board = &program.board();
    std::string out;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        for (int c = 0; c < kCellCount; ++c) {
            auto *cell = board->findChild<QWidget *>(board::cell(p, c));
            out += cell->property("text").toString().toStdString() + "|";
        }
        out += board->findChild<QLineEdit *>(board::nameBox(p))->text().toStdString();
        out += program.game().nameHighlighted(p) ? "*;" : ";";
    }
    out +=
        "remain " +
        board->findChild<QWidget *>(board::kRemainBox)->property("text").toString().toStdString();
    // While the roll plays, the faces on show are frames; the roll's end shows the throw.
    if (program.game().rolling()) {
        out += " rolling";
    } else {
        for (int k = 1; k <= kDice; ++k) {
            auto *die = board->findChild<DiePicture *>(board::die(k));
            out += diceText(die->face(), die->style(), program.state().DieHeld[k] != 0);
        }
    }
    out += " undo " + std::to_string(program.state().UndoPlayer);
    return out;
}

void say(const std::string &line)
{
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n <= 0) {
            std::_Exit(3);
        }
        done += std::size_t(n);
    }
}

// Stands between the game and the program's own recorder: tells the parent of each move
// before the program hands the save to its keeper.
class Reporter : public GameRecorder
{
public:
    explicit Reporter(Composition &program) : m_program(program) {}
    void gameMoved() override
    {
        expected = formatSavedGame(m_program.currentSave());
        say("move " + boardPicture(m_program) + "\t" + oneLine(*expected));
        m_program.gameMoved();
    }
    void gameClosed() override
    {
        expected.reset();
        say("closed");
        m_program.gameClosed();
    }
    void gameEnding() override { m_program.gameEnding(); }
    // What the file holds once the keeper has caught up; none for no file.
    std::optional<std::string> expected;

private:
    Composition &m_program;
};

// The program as main() makes it, on the data folder `--data-dir DIR` chooses, with dice from
// a seeded generator and no sound.
int childMain(const std::string &dir, unsigned seed)
{
    const StartRequest request = readCommandLine(
        {QStringLiteral("hexaroll"), QStringLiteral("--data-dir"), QString::fromStdString(dir)});
    const QString dataFolder = chooseDataFolder(request.dataDir);
    if (request.exit || dataFolder.isEmpty()) {
        say("no data folder");
        return 6;
    }
    int argc = 1;
    char name[] = "hexaroll";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installGameFonts();
    applyGameLook(app);

    hexaroll::testing::ScriptedRandom dice(seed);
    hexaroll::testing::FakeSound sound;
    CompositionOptions options;
    options.random = &dice;
    options.sound = &sound;
    // The screen's own frame clock paces the rolls.
    options.hiscorePath = QDir(dataFolder).filePath(QStringLiteral("hi.dat")).toStdString();
    Composition program(std::move(options));
    Reporter reporter(program);
    program.game().setRecorder(&reporter);
    for (const char *timer : {board::kSoundTimer, board::kRollTimer}) {
        if (auto *t = program.board().findChild<QTimer *>(QString::fromLatin1(timer))) {
            t->setInterval(1);
        }
    }
    ModalCloser closer(std::chrono::milliseconds(1));
    std::mt19937 choice(seed);
    auto chance = [&choice](int percent) { return int(choice() % 100) < percent; };

    QWidget *board = &program.board();
    QWidget *setup = &program.setup();
    auto click = [](QWidget *window, const QString &control) {
        QWidget *w = window->findChild<QWidget *>(control);
        if (!w) {
            say("missing " + control.toStdString());
            std::_Exit(4);
        }
        QTest::mouseClick(w, Qt::LeftButton);
    };
    const fs::path savePath = program.savePath();
    // Waits until the keeper has put the latest save (or its removal) on disk. A finished
    // game's results are stored on a thread of their own, and its save goes with them: that step
    // is on disk once the game has dealt with them.
    auto waitForDisk = [&] {
        QElapsedTimer clock;
        clock.start();
        while (program.game().storingResults() || readFile(savePath) != reporter.expected) {
            if (clock.elapsed() > 5000) {
                say("stuck");
                std::_Exit(5);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
    };

    program.start();
    if (setup->findChild<QWidget *>(setup::kContinueButton)->isVisible()) {
        click(setup, setup::kContinueButton);
        say("resumed " + boardPicture(program));
        reporter.expected = readFile(savePath);
    } else {
        say(closer.count() > 0 ? "set aside" : "fresh");
    }

    int saved = 0;
    for (;;) {
        GameState &s = program.state();
        const bool newGame = !program.game().inProgress();
        if (newGame) {
            // A new game with one or two players, as the setup shows it.
            program.game().StartGame();
            click(setup, setup::playerCountOption(1 + int(choice() % 2)));
            setup->findChild<QLineEdit *>(setup::nameBox(1))->setText(QStringLiteral("Ann"));
            setup->findChild<QLineEdit *>(setup::nameBox(2))->setText(QStringLiteral("Bo"));
            click(setup, setup::kOkButton);
        } else if (s.MayChoose == 0 ||
                   (s.DieWork[1] != 0 && s.ThrowsLeft[s.CurrentPlayer] > 0 && chance(40))) {
            if (s.DieWork[1] != 0 && chance(50)) {
                click(board, board::die(1 + int(choice() % 6)));
            } else {
                click(board, board::kThrowButton);
                QElapsedTimer clock;
                clock.start();
                while ((program.game().flags().RollPending != 0 || program.game().rolling()) &&
                       clock.elapsed() < 5000) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                }
            }
        } else {
            std::vector<const Category *> free;
            for (const Category &c : categories()) {
                if (s.UsedTable[s.CurrentPlayer][c.row] == 0) {
                    free.push_back(&c);
                }
            }
            // The last entry of a game: its save goes as soon as its results are safe, before
            // the game tells its recorder that it is over.
            if (s.CurrentPlayer == s.PlayerCount &&
                entriesOf(s, s.CurrentPlayer) == kCategoriesPerPlayer - 1) {
                say("closing");
            }
            click(board, board::categoryButton(free[choice() % free.size()]->row));
            if (program.game().inProgress() && chance(15)) {
                click(board, board::kUndoButton);
            }
        }
        // Every move of the step was kept: the save asked for last is the game as it now is.
        // (A new game confirmed has dropped the old save and is kept from its first move.)
        if (program.game().inProgress() && !newGame &&
            reporter.expected != formatSavedGame(program.currentSave())) {
            say("a move was not saved");
            std::_Exit(7);
        }
        waitForDisk();
        say("saved " + std::to_string(++saved));
    }
}

// ---- The parent.

struct Child
{
    pid_t pid = -1;
    int out = -1;
};

Child startChild(const std::string &dir, unsigned seed)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        const std::string seedText = std::to_string(seed);
        ::execl("/proc/self/exe", "hexaroll_kill_test", "--child", dir.c_str(), seedText.c_str(),
                static_cast<char *>(nullptr));
        std::_Exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

struct ChildRun
{
    std::string text;
    bool killed = true; // false: the child ended before the kill (a crash, a fault it reported)
};

// Reads what the child wrote until `deadline`, then kills it and reads the rest.
ChildRun runAndKill(Child child, std::chrono::steady_clock::time_point deadline)
{
    ChildRun run;
    std::string &text = run.text;
    char buffer[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd p{child.out, POLLIN, 0};
        if (::poll(&p, 1, int(left.count())) > 0) {
            const ssize_t n = ::read(child.out, buffer, sizeof buffer);
            if (n <= 0) {
                break; // the child ended on its own
            }
            text.append(buffer, std::size_t(n));
        }
    }
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    for (;;) {
        const ssize_t n = ::read(child.out, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        text.append(buffer, std::size_t(n));
    }
    ::close(child.out);
    return run;
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        out.push_back(line);
    }
    // A line cut off by the kill has no line break; it is not a report.
    if (!text.empty() && text.back() != '\n' && !out.empty()) {
        out.pop_back();
    }
    return out;
}

int envOr(const char *name, int fallback)
{
    const char *v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

TEST(KillAndResume, EveryRestartGoesOnFromTheLastSavedMove)
{
    // The folder goes however the test ends.
    const hexaroll::testing::TempDir folder;
    ASSERT_FALSE(folder.path().empty());
    const fs::path &dir = folder.path();
    const fs::path savePath = dir / kSavedGameFile;
    const fs::path hiPath = dir / "hi.dat";

    const unsigned seed = hexaroll::testing::seedForRun();
    SCOPED_TRACE("seed " + std::to_string(seed) +
                 " (rerun with HEXAROLL_STRESS_SEED=" + std::to_string(seed) + ")");
    std::mt19937 random(seed);
    const int kills = envOr("HEXAROLL_STRESS_KILLS", 200);

    std::string firstLine;
    {
        // How long a start takes here (longer under the sanitizers), so that the kills fall in
        // the start, in the moves and in their saves alike.
        const auto t0 = std::chrono::steady_clock::now();
        Child c = startChild(dir.string(), seed);
        char ch = 0;
        while (::read(c.out, &ch, 1) == 1 && ch != '\n') {
            firstLine += ch;
        }
        const auto startTime = std::chrono::steady_clock::now() - t0;
        ::kill(c.pid, SIGKILL);
        ::waitpid(c.pid, nullptr, 0);
        ::close(c.out);
        ASSERT_EQ(firstLine, "fresh");
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(startTime).count();
        std::printf("a start takes %lld ms here\n", static_cast<long long>(ms));
        fs::remove_all(dir);
        fs::create_directory(dir);
        random.seed(seed + unsigned(ms)); // the delays below follow from it
        std::uniform_int_distribution<int> delay(0, int(ms) + 700);

        std::optional<std::string> onDisk; // the save after the last kill
        // A finished game's save that results left pending name: it goes when a start finishes
        // their job, and is never offered again.
        std::optional<std::string> going;
        std::map<std::string, std::string> pictureOf; // save text -> board it was saved from
        int resumed = 0;
        int fresh = 0;
        int movesSaved = 0;
        int inFlight = 0;
        int closes = 0;       // finished games and new games confirmed
        int pendingSaves = 0; // kills that left a finished game's save named by its results
        for (int round = 0; round < kills; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            const auto deadline =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(delay(random));
            const ChildRun run =
                runAndKill(startChild(dir.string(), seed + unsigned(round)), deadline);
            ASSERT_TRUE(run.killed) << "the program ended before it was killed:\n" << run.text;
            const std::vector<std::string> report = lines(run.text);

            // The start: the game on disk is offered and shown as it was saved.
            if (!report.empty()) {
                const std::string &first = report.front();
                if (onDisk) {
                    ASSERT_EQ(first.rfind("resumed ", 0), 0u) << first;
                    ASSERT_TRUE(pictureOf.count(*onDisk));
                    EXPECT_EQ(first.substr(8), expectedPicture(pictureOf[*onDisk], *onDisk));
                    ++resumed;
                } else {
                    ASSERT_EQ(first, "fresh");
                    ++fresh;
                }
            }

            // What the disk may hold now: the save of the last step reported on disk, or of a
            // move made since, whose save may have landed before the kill. (A step is one
            // click, which may make two moves: an entry and its undo.)
            std::optional<std::string> confirmed = onDisk;
            std::vector<std::optional<std::string>> since;
            for (std::size_t i = 1; i < report.size(); ++i) {
                const std::string &line = report[i];
                if (line.rfind("move ", 0) == 0) {
                    const std::size_t tab = line.find('\t');
                    ASSERT_NE(tab, std::string::npos);
                    const std::string text = fromLine(line.substr(tab + 1));
                    pictureOf[text] = line.substr(5, tab - 5);
                    since.emplace_back(text);
                } else if (line == "closing") {
                    since.emplace_back(std::nullopt);
                } else if (line == "closed") {
                    since.emplace_back(std::nullopt);
                    ++closes;
                } else if (line.rfind("saved ", 0) == 0) {
                    if (!since.empty()) {
                        confirmed = since.back();
                    }
                    since.clear();
                    ++movesSaved;
                } else {
                    FAIL() << "the program reported: " << line;
                }
            }
            onDisk = readFile(savePath);
            const std::optional<std::string> pending =
                readFile(hiPath.string() + kPendingResultsSuffix);
            const std::optional<PendingResults> results =
                pending ? parsePendingResults(*pending) : std::nullopt;
            const bool named = onDisk && results && results->save == textChecksum(*onDisk);
            // A program killed in its start, before it told anything, may not have finished the
            // job of the results it found pending: their save is still there, and still named.
            const bool stillGoing = report.empty() && named && onDisk == going;
            if (onDisk != confirmed && !stillGoing) {
                ASSERT_NE(std::find(since.begin(), since.end(), onDisk), since.end())
                    << "the save on disk is neither the last saved step's nor a later move's:\n"
                    << onDisk.value_or("<none>") << "\nthe program reported:\n"
                    << run.text << "\nthe results pending:\n"
                    << pending.value_or("<none>");
                ++inFlight;
            }
            if (onDisk) {
                std::string why;
                ASSERT_TRUE(parseSavedGame(*onDisk, &why)) << why;
            }
            EXPECT_FALSE(fs::exists(fs::path(savePath.string() + kBadSaveSuffix)));
            // A program killed while it entered a finished game's results leaves them pending
            // beside hi.dat, naming the game's save: the next start finishes the job, and that
            // save goes with it instead of being offered.
            going.reset();
            if (named) {
                going = onDisk;
                onDisk.reset();
                ++pendingSaves;
            }

            // hi.dat is always one whole list, as the game writes it.
            if (const std::optional<std::string> hi = readFile(hiPath)) {
                ASSERT_EQ(formatHiscores(parseHiscores(*hi)), *hi) << "hi.dat torn:\n" << *hi;
            }
        }
        std::printf("%d kills: %d restarts resumed a game, %d started fresh, %d steps saved, "
                    "%d kills kept a move then being saved, %d games finished or begun, "
                    "%d kills left a finished game's save to a start\n",
                    kills, resumed, fresh, movesSaved, inFlight, closes, pendingSaves);
        EXPECT_GT(resumed, kills / 4);
        EXPECT_GT(movesSaved, kills / 2);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        return childMain(argv[2], unsigned(std::strtoul(argv[3], nullptr, 10)));
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
