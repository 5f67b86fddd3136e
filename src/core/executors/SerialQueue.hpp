#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace kobble::core {

// One worker thread running posted jobs in the order they were posted. It stands in for every
// named queue and actor of the program: what runs on one queue never runs at the same time. The
// thread starts with the first job: the many queues made at start-up cost nothing until used.
class SerialQueue {
public:
    explicit SerialQueue(std::string name);
    // Runs the jobs still waiting, then stops the thread.
    ~SerialQueue();

    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    // A job that throws fails alone: the exception is logged as an error under the queue's name
    // and the queue goes on.
    void post(std::function<void()> job);
    // Returns once the queue is idle, so every job posted before the call has run. Called from a
    // job of this queue it returns at once (waiting there could never end).
    void drain();

    bool isCurrent() const { return std::this_thread::get_id() == workerID_.load(); }
    const std::string& name() const { return name_; }

private:
    void startWorker();
    void run();
    void runGuarded(const std::function<void()>& job) const;

    std::string name_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    // Set under `lock_` before the worker takes it: its jobs see themselves as current.
    std::atomic<std::thread::id> workerID_;
    std::thread worker_;
};

} // namespace kobble::core
