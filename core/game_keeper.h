// Keeps the game in progress on disk. Every save is formatted on the caller's thread (a few
// microseconds) and written, flushed and renamed into place by a thread of its own, so the
// flush never holds up the board.
#pragma once

#include "saved_game.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace hexaroll {

class GameKeeper
{
public:
    explicit GameKeeper(std::string path);
    // Finishes what was asked for before it goes.
    ~GameKeeper();
    GameKeeper(const GameKeeper &) = delete;
    GameKeeper &operator=(const GameKeeper &) = delete;

    const std::string &path() const { return m_path; }

    // Keeps `game`. Only the latest of the saves and removals asked for reaches the disk; one
    // that is not written yet is replaced by a newer one.
    void save(const SavedGame &game);
    // Drops the save (a game over, a new game).
    void remove();
    // Returns once everything asked for so far is on disk (or has failed, and the failure
    // handler has returned).
    void flush();

    // Called once per run, on the writing thread, when a save cannot be written. The old save
    // is then still whole. It must not flush (it runs on the thread a flush waits for).
    void setFailureHandler(std::function<void()> handler);
    bool writeFailed() const;
    // False when the latest save or removal that reached the thread could not be done.
    bool latestDone() const;

private:
    struct Job
    {
        bool remove = false;
        std::string text;
    };
    void run();

    std::string m_path;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Job> m_next;
    bool m_busy = false;
    bool m_stop = false;
    bool m_failed = false;
    bool m_latestDone = true;
    std::function<void()> m_onFailure;
    std::thread m_thread;
};

} // namespace hexaroll
