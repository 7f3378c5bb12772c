/*
 * Drives whole games without a window, by scripted dice and a recorded board. A throw queues its
 * wanted faces, the two timer ticks make the game roll, and the fake dice keep the frames and
 * report the end through a stored callback. The fake view copies texts out of the game state when
 * told of a change. The other helpers give tests temporary folders, failing writes, another user's
 * rights and plain file access.
 */
#include "fakes.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hexaroll::testing {

int ScriptedRandom::nextDie()
{
    if (m_values.empty()) {
        return m_fallback ? m_fallback->nextDie() : 1;
    }
    const int v = m_values.front();
    m_values.pop_front();
    return v;
}

void scriptThrow(ScriptedRandom &random, const GameState &state, const std::array<int, 6> &result)
{
    // Held dice draw no number, so queuing theirs would shift the later ones: with die 1 held,
    // {0,1,1,1,1,1} queues five ones and the 0 is skipped.
    for (int k = 1; k <= kDice; ++k) {
        if (state.DieHeld[k] != 1) {
            random.push(result[k - 1]);
        }
    }
}

void FakeDice::showDie(int k, int face, DieStyle style)
{
    // Painting a die directly drops the roll on its way, so a later finishRoll() finds no callback
    // and changes nothing.
    m_done = nullptr;
    shown[k] = {face, style};
}

void FakeDice::playRoll(const std::vector<RollFrame> &frames, std::function<void()> done)
{
    rolls.push_back(frames);
    m_done = std::move(done);
    if (!holdRolls) {
        finishRoll();
    }
}

void FakeDice::finishRoll()
{
    if (!m_done || rolls.empty()) {
        return;
    }
    // A 0 in the last frame leaves that die's face and style as they were. The roll must have at
    // least one frame.
    const RollFrame &last = rolls.back().back();
    for (int k = 1; k <= kDice; ++k) {
        if (last[k - 1] != 0) {
            shown[k] = {last[k - 1], DieStyle::Free};
        }
    }
    // Emptied before the call, so rollPlaying() is already false inside the callback, which may
    // itself start another roll.
    const std::function<void()> done = std::move(m_done);
    m_done = nullptr;
    done();
}

void FakeView::scoresChanged()
{
    for (int p = 1; p <= kMaxPlayers; ++p) {
        for (int c = 0; c < kCellCount; ++c) {
            cells[p][c] = cellText(m_state, p, c);
        }
    }
}

void FakeView::namesChanged()
{
    for (int p = 1; p <= kMaxPlayers; ++p) {
        names[p] = m_state.PlayerName[p];
    }
}

TempDir::TempDir()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "hexaroll-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the pattern is a real path only on success.
    if (::mkdtemp(pattern.data()) != nullptr) {
        m_path = pattern;
    }
}

TempDir::~TempDir()
{
    if (!m_path.empty()) {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
}

unsigned seedForRun()
{
    if (const char *fixed = std::getenv("HEXAROLL_STRESS_SEED")) {
        return static_cast<unsigned>(std::strtoul(fixed, nullptr, 10));
    }
    return std::random_device{}();
}

RefusedWrites::RefusedWrites()
{
    // A write past the file size limit raises SIGXFSZ, which would end the program; ignored,
    // the write fails with EFBIG.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_limit = limit.rlim_cur;
    // Only the soft limit drops; the hard one stays, so the destructor may raise it again without
    // root.
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

RefusedWrites::~RefusedWrites()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(m_limit);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Restored last, while writes no longer hit the zero limit.
    std::signal(SIGXFSZ, m_handler);
}

int inChildAsAnotherUser(const std::function<int()> &body)
{
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        // The group goes first: once the user is changed, the right to change it is gone.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(100);
        }
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    // Only the low eight bits of the body's result arrive: 256 reads as 0.
    return WEXITSTATUS(status);
}

GameRig::GameRig()
    : dir(folder.path().empty() ? std::string(".") : folder.path().string()),
      hiPath(dir + "/hi.dat"), game(state, {view, view.dice, view, view.sound, random}, hiPath)
{}

void GameRig::throwDice(const std::array<int, 6> &result, Mover by)
{
    // Faces are queued only for an accepted throw; a refused one would leave them for the next.
    // Timer1 must tick first, as it arms the roll Timer2 performs.
    if (game.ThrowCommand(by)) {
        scriptThrow(random, state, result);
        game.Timer1Tick();
        game.Timer2Tick();
    }
}

std::string readText(const std::filesystem::path &path)
{
    return readTextIfAny(path).value_or(std::string());
}

std::optional<std::string> readTextIfAny(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file inserts nothing and sets failbit on the stream, yet still returns an empty
    // string, not nullopt.
    bytes << in.rdbuf();
    return bytes.str();
}

void writeText(const std::filesystem::path &path, std::string_view text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

} // namespace hexaroll::testing
