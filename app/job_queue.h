// One thread of its own that runs the jobs handed to it one at a time, in the order they were
// handed over, for the work the board does not wait for: results stored, the history flushed.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace hexaroll {

class JobQueue
{
public:
    // What the end does with a job still waiting for its turn.
    enum class AtEnd { Run, Drop };

    JobQueue();
    // Lets the job under way finish, then runs the waiting jobs marked Run, in their order (and
    // any they hand over), and drops the others.
    ~JobQueue();
    JobQueue(const JobQueue &) = delete;
    JobQueue &operator=(const JobQueue &) = delete;

    // Runs `job` after every job handed over before it.
    void post(std::function<void()> job, AtEnd atEnd = AtEnd::Run);
    // Runs `job` before every job still waiting, once the one under way is done.
    void postNext(std::function<void()> job, AtEnd atEnd = AtEnd::Run);
    // Returns once no job waits or runs.
    void wait();
    // True once the end has begun: a job that would tell somebody of its end keeps quiet then.
    bool ending() const;

private:
    struct Job
    {
        std::function<void()> run;
        AtEnd atEnd;
    };
    void add(Job job, bool next);
    void loop();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_waiting;
    bool m_busy = false;
    bool m_ending = false;
    std::thread m_thread; // the last member: started once the others are made
};

} // namespace hexaroll
