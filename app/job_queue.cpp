/*
 * One worker thread takes jobs from the front of a shared deque and runs them off the lock;
 * posting, waiting and ending reach it through the mutex and two conditions.
 */
#include "job_queue.h"

namespace hexaroll {

JobQueue::JobQueue() : m_thread([this] { loop(); }) {}

JobQueue::~JobQueue()
{
    {
        // Set under the lock, or the worker could miss the wake-up between its check and its
        // sleep.
        std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void JobQueue::post(std::function<void()> job, AtEnd atEnd)
{
    add({std::move(job), atEnd}, false);
}

void JobQueue::postNext(std::function<void()> job, AtEnd atEnd)
{
    add({std::move(job), atEnd}, true);
}

void JobQueue::add(Job job, bool next)
{
    {
        std::lock_guard lock(m_mutex);
        if (next) {
            // Jobs put here while others wait run newest first: A, then B, gives B, A.
            m_waiting.push_front(std::move(job));
        } else {
            m_waiting.push_back(std::move(job));
        }
    }
    m_wake.notify_one();
}

void JobQueue::wait()
{
    std::unique_lock lock(m_mutex);
    // A running job has already left the deque, so m_busy counts too; a job calling this would
    // wait for itself.
    m_idle.wait(lock, [this] { return m_waiting.empty() && !m_busy; });
}

bool JobQueue::ending() const
{
    std::lock_guard lock(m_mutex);
    return m_ending;
}

void JobQueue::loop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
        if (m_ending) {
            // Repeated each pass, so Drop jobs posted by the last jobs go too.
            std::erase_if(m_waiting, [](const Job &job) { return job.atEnd == AtEnd::Drop; });
            if (m_waiting.empty()) {
                m_idle.notify_all();
                return;
            }
        }
        std::function<void()> run = std::move(m_waiting.front().run);
        m_waiting.pop_front();
        m_busy = true;
        lock.unlock();
        run();
        // What the job holds goes before the queue is idle, and off the lock.
        run = nullptr;
        lock.lock();
        m_busy = false;
        if (m_waiting.empty()) {
            m_idle.notify_all();
        }
    }
}

} // namespace hexaroll
