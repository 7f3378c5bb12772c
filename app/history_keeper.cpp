#include "history_keeper.h"

#include "atomic_file.h"
#include "game_review.h"

#include <cstdio>

namespace hexaroll {

HistoryKeeper::HistoryKeeper(std::string path) : m_file(std::move(path)) {}

HistoryKeeper::~HistoryKeeper() = default;

HistoryFile::Result HistoryKeeper::add(const GameRecord &record)
{
    const HistoryFile::Result result = m_file.append(record);
    if (result == HistoryFile::Result::Added) {
        askSync();
        if (!record.costs && !record.turns.empty()) {
            addCostsOf(record);
        }
    }
    return result;
}

void HistoryKeeper::addCosts(const std::vector<GameRecord> &games)
{
    for (const GameRecord &r : games) {
        if (!r.costs && !r.turns.empty()) {
            addCostsOf(r);
        }
    }
}

void HistoryKeeper::flush()
{
    m_jobs.wait();
}

void HistoryKeeper::setCostsHandler(std::function<void()> handler)
{
    std::lock_guard lock(m_handlerMutex);
    m_onCosts = std::move(handler);
}

// The flush goes before any costs still waiting, and is done at the end too: a game is on the
// disk as soon as can be. One flush asked for and not yet begun covers every line written
// before it begins, so a second is not queued behind it.
void HistoryKeeper::askSync()
{
    if (!m_syncAsked.exchange(true)) {
        m_jobs.postNext([this] {
            m_syncAsked = false;
            m_file.sync();
        });
    }
}

// Costs not yet computed at the end are computed another time.
void HistoryKeeper::addCostsOf(GameRecord record)
{
    m_jobs.post(
        [this, record = std::move(record)] {
            if (!m_engine) {
                m_engine = std::make_unique<strategy::Engine>();
            }
            const std::vector<double> costs = strategy::gameCosts(record, *m_engine);
            if (m_file.appendCosts(record.id, costs) != HistoryFile::Result::Added) {
                return;
            }
            askSync();
            std::function<void()> tell;
            {
                std::lock_guard lock(m_handlerMutex);
                tell = m_onCosts;
            }
            if (tell) {
                tell();
            }
        },
        JobQueue::AtEnd::Drop);
}

int exportHistory(const std::string &historyPath, const std::string &csvPath,
                  const TextLookup &translate)
{
    HistoryContents contents = readHistory(historyPath);
    if (contents.status != HistoryStatus::Ok && contents.status != HistoryStatus::Missing) {
        std::fprintf(stderr, "hexaroll: %s: %s\n", historyPath.c_str(),
                     historyProblem(contents, translate).c_str());
        return 1;
    }
    if (contents.damaged > 0) {
        std::fprintf(stderr, "hexaroll: %s: %s\n", historyPath.c_str(),
                     historyProblem(contents, translate).c_str());
    }
    std::unique_ptr<strategy::Engine> engine;
    for (GameRecord &r : contents.games) {
        if (!r.costs && !r.turns.empty()) {
            if (!engine) {
                engine = std::make_unique<strategy::Engine>();
            }
            r.costs = strategy::gameCosts(r, *engine);
        }
    }
    if (!replaceFileAtomically(csvPath, historyCsv(contents.games))) {
        std::fprintf(stderr, "hexaroll: %s\n",
                     fillPattern(lookUp(translate, kExportFailedMessage), {csvPath}).c_str());
        return 1;
    }
    return 0;
}

} // namespace hexaroll
