#include "history_keeper.h"

#include "atomic_file.h"
#include "game_review.h"

#include <cstdio>

namespace hexaroll {

HistoryKeeper::HistoryKeeper(std::string path)
    : m_file(std::move(path)), m_thread([this] { run(); })
{}

HistoryKeeper::~HistoryKeeper()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

HistoryFile::Result HistoryKeeper::add(const GameRecord &record)
{
    const HistoryFile::Result result = m_file.append(record);
    if (result == HistoryFile::Result::Added) {
        {
            std::lock_guard lock(m_mutex);
            m_sync = true;
            if (!record.costs && !record.turns.empty()) {
                m_queue.push_back(record);
            }
        }
        m_wake.notify_one();
    }
    return result;
}

void HistoryKeeper::addCosts(const std::vector<GameRecord> &games)
{
    {
        std::lock_guard lock(m_mutex);
        for (const GameRecord &r : games) {
            if (!r.costs && !r.turns.empty()) {
                m_queue.push_back(r);
            }
        }
    }
    m_wake.notify_one();
}

void HistoryKeeper::flush()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_sync && !m_busy; });
}

void HistoryKeeper::setCostsHandler(std::function<void()> handler)
{
    std::lock_guard lock(m_mutex);
    m_onCosts = std::move(handler);
}

void HistoryKeeper::run()
{
    std::unique_ptr<strategy::Engine> engine;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_sync || !m_queue.empty(); });
        if (m_stop) {
            if (m_sync) {
                lock.unlock();
                m_file.sync();
                lock.lock();
                m_sync = false;
            }
            m_idle.notify_all();
            return;
        }
        m_busy = true;
        if (m_sync) {
            m_sync = false;
            lock.unlock();
            m_file.sync();
            lock.lock();
        } else {
            GameRecord record = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            // The engine's tables are made here, the first time a game is valued, never on the
            // way to the first window.
            if (!engine) {
                engine = std::make_unique<strategy::Engine>();
            }
            const std::vector<double> costs = strategy::gameCosts(record, *engine);
            const bool added =
                m_file.appendCosts(record.id, costs) == HistoryFile::Result::Added;
            lock.lock();
            if (added) {
                m_sync = true;
                if (m_onCosts) {
                    auto tell = m_onCosts;
                    lock.unlock();
                    tell();
                    lock.lock();
                }
            }
        }
        m_busy = false;
        if (m_queue.empty() && !m_sync) {
            m_idle.notify_all();
        }
    }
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
