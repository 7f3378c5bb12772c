// One fake of every seam the game plays on, so that whole games are played through the core
// without a window, and a test sees what the players would have seen and heard.
#pragma once

#include "dice.h"
#include "game_flow.h"
#include "interfaces.h"
#include "recorders.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexaroll::testing {

// Six dice in memory. A roll is on the screen at once unless holdRolls is set; then it stays
// on its way until finishRoll().
class FakeDice : public DiceView
{
public:
    void showDie(int k, int face, DieStyle style) override;
    void playRoll(const std::vector<RollFrame> &frames, std::function<void()> done) override;
    // Puts the last frame of the roll on its way on the screen and reports it.
    void finishRoll();
    bool rollPlaying() const { return static_cast<bool>(m_done); }

    std::array<DieLook, 7> shown{}; // [1..6]
    std::vector<std::vector<RollFrame>> rolls;
    bool holdRolls = false;

private:
    std::function<void()> m_done;
};

// The board, the other windows and the sound as the players meet them: what the view shows is
// read from the state whenever the game says it changed.
class FakeView : public BoardView, public WindowServices
{
public:
    explicit FakeView(const GameState &state) : m_state(state) {}

    void scoresChanged() override;
    void namesChanged() override;
    void throwsChanged() override { throwsText = hexaroll::throwsText(m_state); }
    void focusThrowButton() override { focus = "throw button"; }
    void focusTopCategory() override { focus = "top category"; }
    void announce(const std::string &text) override { news.push_back(text); }
    void refuse(const std::string &why) override { refusals.push_back(why); }

    void messageBox(const std::string &text) override { messages.push_back(text); }
    void showSetup() override { ++setupShown; }
    void showHiscoreWindow() override { ++hiscoreShown; }
    void setHiscoreRow(int row, const std::string &text) override { rows[row] = text; }
    DiceView &helpDice() override { return help; }

    std::array<std::array<std::string, kCellCount>, 5> cells; // [player][cell]
    std::array<std::string, 5> names;
    std::string throwsText;
    // The control given the focus last. A view of literals: assigning a one-letter literal to a
    // std::string draws a false -Wrestrict from GCC 12 at -O3.
    std::string_view focus;
    std::vector<std::string> news;     // every announcement, oldest first
    std::vector<std::string> refusals; // why each refused command did nothing
    FakeDice dice;                     // the board's
    FakeDice help;                     // the help window's
    FakeSound sound;
    std::vector<std::string> messages;
    int setupShown = 0;
    int hiscoreShown = 0;
    std::array<std::string, 5> rows;

private:
    const GameState &m_state;
};

// While it lives, no byte can be written into any file by this program, as on a full disk:
// every write fails (EFBIG), for root too. Reading, creating, renaming and removing files go
// on.
class RefusedWrites
{
public:
    RefusedWrites();
    ~RefusedWrites();
    RefusedWrites(const RefusedWrites &) = delete;
    RefusedWrites &operator=(const RefusedWrites &) = delete;

private:
    unsigned long long m_limit = 0;
    void (*m_handler)(int) = nullptr;
};

// Runs `body` in a child process that is not the owner of the test's files: as root, it runs as
// the user "nobody", whom a file of mode 0 or a folder of mode 0555 stops as they stop any
// other user; otherwise as this user, whom the same modes stop too. Its return is the exit
// status seen here (-1 when the child did not end normally).
int inChildAsAnotherUser(const std::function<int()> &body);

// A folder of its own under the system's temporary folder, removed with all it holds when it
// goes (its owner's modes restored first, so that a folder a test made unreadable goes too).
// path() is empty when no folder could be made.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The seed of a randomised run: HEXAROLL_STRESS_SEED where it is set, to run a failure again,
// and a new one each run otherwise. A test prints the seed it ran with.
unsigned seedForRun();

// Every byte of a file; empty when it cannot be read.
std::string readText(const std::filesystem::path &path);
// Every byte of a file, or nothing when it cannot be opened (a missing file, say).
std::optional<std::string> readTextIfAny(const std::filesystem::path &path);
// Makes the file hold exactly `text`, byte for byte, as a test's own set-up, past the game's
// safe writing.
void writeText(const std::filesystem::path &path, std::string_view text);

// A game over the fake view, with a hi-score file in a fresh temporary folder.
struct GameRig
{
    GameRig();

    // Throws with `result` on the dice that are not held and lets both timers tick, as the
    // board does; the roll is on the screen at once.
    void throwDice(const std::array<int, 6> &result, Mover by = Mover::Person);
    // What the board's die k shows.
    DieLook shown(int k) const { return view.dice.shown[k]; }

    TempDir folder;
    std::string dir; // folder's path
    std::string hiPath;
    GameState state;
    FakeView view{state};
    ScriptedRandom random;
    Game game;
};

} // namespace hexaroll::testing
