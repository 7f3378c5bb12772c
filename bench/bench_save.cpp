// What keeping the game in progress costs. The board's thread pays for taking the state and
// formatting the save and for handing it to the keeper's own thread (saveOnGuiThread); the
// write, its flush, the rename and the folder's flush happen on that thread (writeAndFlush, for
// comparison: what every move would cost the board without it). readAtStart is the start's
// reading and checking of a save. Goal: under 1 ms of the board's thread per save.
//
// The files go to a fresh folder under the current one, so the flushes reach the disk the
// game's data folder would be on: run it from a folder on that disk.
#include "atomic_file.h"
#include "game_keeper.h"
#include "saved_game.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace hexaroll;

namespace {

// Four players with long names half way through, after a throw with holds, sound off.
GameState midGame()
{
    GameState s;
    s.PlayerCount = 4;
    s.CurrentPlayer = 3;
    for (int p = 1; p <= 4; ++p) {
        s.PlayerName[p] = "Player number " + std::to_string(p) + " with a long name \"quoted\"";
        s.ThrowsLeft[p] = static_cast<std::int16_t>(p + 2);
        for (int i = 0; i < (p < 3 ? 11 : 10); ++i) {
            const Category &c = categories()[std::size_t(i)];
            s.UsedTable[p][c.row] = 1;
            s.ScoreTable[p][c.row] =
                static_cast<std::int16_t>(c.rule == Rule::Upper ? 3 * c.arg : 0);
        }
    }
    for (int k = 1; k <= kDice; ++k) {
        s.DieValue[k] = k;
        s.DieWork[k] = k;
        s.DieHeld[k] = k % 2;
    }
    s.Thrown = 1;
    s.MayChoose = 1;
    s.UndoPlayer = -1;
    s.SoundOff = 1;
    return s;
}

class Folder
{
public:
    Folder()
    {
        std::string name = (std::filesystem::current_path() / "bench-save-XXXXXX").string();
        if (::mkdtemp(name.data())) {
            m_path = name;
        }
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string file() const { return (m_path / kSavedGameFile).string(); }

private:
    std::filesystem::path m_path;
};

void saveOnGuiThread(benchmark::State &state)
{
    Folder folder;
    GameKeeper keeper(folder.file());
    GameState s = midGame();
    for (auto _ : state) {
        s.SoundOff = 1 - s.SoundOff; // every save differs, as every move does
        keeper.save(captureGame(s));
    }
    keeper.flush();
}
BENCHMARK(saveOnGuiThread)->Unit(benchmark::kMicrosecond);

void writeAndFlush(benchmark::State &state)
{
    Folder folder;
    const std::string text = formatSavedGame(captureGame(midGame()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(replaceFileAtomically(folder.file(), text));
    }
}
BENCHMARK(writeAndFlush)->Unit(benchmark::kMicrosecond);

void readAtStart(benchmark::State &state)
{
    Folder folder;
    writeSavedGame(folder.file(), captureGame(midGame()));
    for (auto _ : state) {
        LoadedGame loaded = loadSavedGame(folder.file());
        if (loaded.status != SavedGameStatus::Loaded) {
            state.SkipWithError(("the save is not read back: " + loaded.why).c_str());
            break;
        }
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(readAtStart)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
