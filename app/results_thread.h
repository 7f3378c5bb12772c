// Stores finished games' results on a thread of its own: the pending file, the save's removal
// and hi.dat are each flushed with their folder, tens of milliseconds that the board does not
// wait for. The end of each piece of work is told back on the GUI thread.
#pragma once

#include "hiscore_store.h"
#include "job_queue.h"

#include <functional>

class QObject;

namespace hexaroll {

class ResultsThread : public ResultsRunner
{
public:
    // Each `done` runs from the event loop of `context`'s thread; `context` outlives this.
    explicit ResultsThread(QObject *context);
    // Does the work handed over before it goes; the `done`s not yet run are dropped.
    ~ResultsThread() override;
    ResultsThread(const ResultsThread &) = delete;
    ResultsThread &operator=(const ResultsThread &) = delete;

    void run(std::function<void()> work, std::function<void()> done) override;
    void wait() override;

private:
    QObject *m_context;
    JobQueue m_jobs;
};

} // namespace hexaroll
