// The worker queue under the results and the history: the order jobs run in, what wait()
// waits for, and what the end runs and drops.
#include "job_queue.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

using namespace hexaroll;

namespace {

// The names of the jobs that ran, in their order.
class Trail
{
public:
    void add(const std::string &name)
    {
        std::lock_guard lock(m_mutex);
        m_names += name;
    }
    std::string names()
    {
        std::lock_guard lock(m_mutex);
        return m_names;
    }

private:
    std::mutex m_mutex;
    std::string m_names;
};

} // namespace

// Jobs run in the order handed over; one handed over as the next runs once the job under way
// is done, before those that wait; wait() covers the jobs that jobs hand over.
TEST(JobQueue, RunsJobsInOrderAndTheNextOneFirst)
{
    Trail trail;
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    JobQueue queue;
    std::atomic<bool> started = false;
    queue.post([&] {
        started = true;
        opened.wait();
        trail.add("a");
    });
    while (!started) {
        std::this_thread::yield();
    }
    queue.post([&] { trail.add("b"); });
    queue.post([&] {
        trail.add("c");
        queue.post([&] { trail.add("f"); });
        queue.postNext([&] { trail.add("e"); });
    });
    queue.postNext([&] { trail.add("d"); });
    gate.set_value();
    queue.wait();
    EXPECT_EQ(trail.names(), "adbcef");
    // A queue with nothing to do does not keep wait() waiting.
    queue.wait();
    queue.post([&] { trail.add("g"); });
    queue.wait();
    EXPECT_EQ(trail.names(), "adbcefg");
}

// The end lets the job under way finish, runs the waiting jobs to be run (and those they hand
// over), in order and knowing it is the end, and drops the others.
TEST(JobQueue, TheEndRunsWhatMustRunAndDropsTheRest)
{
    Trail trail;
    std::atomic<bool> started = false;
    auto queue = std::make_unique<JobQueue>();
    JobQueue *q = queue.get();
    const auto mark = [&](const std::string &name) {
        return [&trail, q, name] { trail.add(name + (q->ending() ? "!" : "")); };
    };
    q->post([&] {
        started = true;
        EXPECT_FALSE(q->ending());
        while (!q->ending()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        trail.add("a");
    });
    while (!started) {
        std::this_thread::yield();
    }
    q->post(mark("b"));
    q->post(mark("c"), JobQueue::AtEnd::Drop);
    q->post([&] {
        mark("d")();
        q->post(mark("f"), JobQueue::AtEnd::Drop);
        q->postNext(mark("e"));
    });
    q->postNext(mark("x"), JobQueue::AtEnd::Drop);
    queue.reset();
    EXPECT_EQ(trail.names(), "ab!d!e!");
}
