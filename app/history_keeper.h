// Adds finished games to the history. The append itself is a single write on the caller's thread
// (tens of microseconds), so a game is in the file before its save is dropped; the flush to the
// disk and the engine's costs of the game, which take longer, follow on a thread of its own.
#pragma once

#include "history.h"
#include "job_queue.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace hexaroll {

namespace strategy {
class Engine;
}

class HistoryKeeper
{
public:
    explicit HistoryKeeper(std::string path);
    // Stops after the flush under way; costs not yet computed are computed another time.
    ~HistoryKeeper();
    HistoryKeeper(const HistoryKeeper &) = delete;
    HistoryKeeper &operator=(const HistoryKeeper &) = delete;

    const std::string &path() const { return m_file.path(); }
    HistoryFile &file() { return m_file; }

    // Appends `record`; its costs are added later when it has none.
    HistoryFile::Result add(const GameRecord &record);
    // Computes and appends the costs of games kept without them.
    void addCosts(const std::vector<GameRecord> &games);
    // Returns once everything asked for is done (tests and benchmarks).
    void flush();
    // Called on the keeper's thread after costs were appended.
    void setCostsHandler(std::function<void()> handler);

private:
    void askSync();
    void addCostsOf(GameRecord record);

    HistoryFile m_file;
    // Made on the keeper's thread the first time a game is valued, never on the way to the
    // first window.
    std::unique_ptr<strategy::Engine> m_engine;
    std::atomic<bool> m_syncAsked = false;
    std::mutex m_handlerMutex;
    std::function<void()> m_onCosts;
    JobQueue m_jobs; // the last member: its end comes first, while the others are still there
};

inline constexpr const char *kExportFailedMessage =
    HEXAROLL_TR_NOOP("Game", "The file %1 cannot be written.");

// `hexaroll --export-history FILE`: writes the history at `historyPath` as CSV to `csvPath`.
// Returns the program's exit status (0, or 1 with the reason on standard error).
int exportHistory(const std::string &historyPath, const std::string &csvPath,
                  const TextLookup &translate = {});

} // namespace hexaroll
