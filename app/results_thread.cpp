#include "results_thread.h"

#include <QMetaObject>
#include <QObject>

namespace hexaroll {

ResultsThread::ResultsThread(QObject *context) : m_context(context) {}

ResultsThread::~ResultsThread() = default;

void ResultsThread::run(std::function<void()> work, std::function<void()> done)
{
    m_jobs.post([this, work = std::move(work), done = std::move(done)]() mutable {
        work();
        // Posted before the job ends, so that a wait() that returns sees the work done and its
        // `done` already on its way.
        if (done && !m_jobs.ending()) {
            QMetaObject::invokeMethod(m_context, std::move(done), Qt::QueuedConnection);
        }
    });
}

void ResultsThread::wait()
{
    m_jobs.wait();
}

} // namespace hexaroll
