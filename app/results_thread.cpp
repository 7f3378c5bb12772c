#include "results_thread.h"

#include <QMetaObject>
#include <QObject>

namespace hexaroll {

ResultsThread::ResultsThread(QObject *context) : m_context(context), m_thread([this] { loop(); }) {}

ResultsThread::~ResultsThread()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void ResultsThread::run(std::function<void()> work, std::function<void()> done)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back({std::move(work), std::move(done)});
    }
    m_wake.notify_one();
}

void ResultsThread::wait()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void ResultsThread::loop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty()) {
            return; // stopped with nothing left to do
        }
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();
        job.work();
        lock.lock();
        m_busy = false;
        // Posted while the lock is held, so that a wait() that returns sees the work done and
        // its `done` already on its way.
        if (!m_stop && job.done) {
            QMetaObject::invokeMethod(m_context, std::move(job.done), Qt::QueuedConnection);
        }
        if (m_queue.empty()) {
            m_idle.notify_all();
        }
    }
}

} // namespace hexaroll
