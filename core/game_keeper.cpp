#include "game_keeper.h"

#include "atomic_file.h"

namespace hexaroll {

GameKeeper::GameKeeper(std::string path) : m_path(std::move(path)), m_thread([this] { run(); }) {}

GameKeeper::~GameKeeper()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void GameKeeper::save(const SavedGame &game)
{
    Job job{false, formatSavedGame(game)};
    {
        std::lock_guard lock(m_mutex);
        m_next = std::move(job);
    }
    m_wake.notify_one();
}

void GameKeeper::remove()
{
    {
        std::lock_guard lock(m_mutex);
        m_next = Job{true, {}};
    }
    m_wake.notify_one();
}

void GameKeeper::flush()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_next && !m_busy; });
}

void GameKeeper::setFailureHandler(std::function<void()> handler)
{
    std::lock_guard lock(m_mutex);
    m_onFailure = std::move(handler);
}

bool GameKeeper::writeFailed() const
{
    std::lock_guard lock(m_mutex);
    return m_failed;
}

bool GameKeeper::latestDone() const
{
    std::lock_guard lock(m_mutex);
    return m_latestDone;
}

void GameKeeper::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_next || m_stop; });
        if (!m_next) {
            return; // stopped with nothing left to write
        }
        Job job = std::move(*m_next);
        m_next.reset();
        m_busy = true;
        lock.unlock();
        const bool ok =
            job.remove ? removeSavedGame(m_path) : replaceFileAtomically(m_path, job.text);
        lock.lock();
        m_latestDone = ok;
        if (!ok && !m_failed) {
            m_failed = true;
            // Told before the keeper counts as idle: whoever flushes (the program on its way
            // out) returns only once the handler has queued its news. The lock is let go
            // meanwhile, so the handler may save or ask what failed.
            if (std::function<void()> tell = m_onFailure) {
                lock.unlock();
                tell();
                lock.lock();
            }
        }
        m_busy = false;
        if (!m_next) {
            m_idle.notify_all();
        }
    }
}

} // namespace hexaroll
