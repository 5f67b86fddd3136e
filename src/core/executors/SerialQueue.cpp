#include "core/executors/SerialQueue.hpp"

#include "core/Log.hpp"

#include <pthread.h>

#include <exception>

#include <utility>

namespace kobble::core {

SerialQueue::SerialQueue(std::string name) : name_(std::move(name)) {}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
}

void SerialQueue::startWorker() {
    worker_ = std::thread([this] { run(); });
    workerID_ = worker_.get_id();
    // Thread names show in debuggers and `top -H`; Linux allows 15 characters.
    pthread_setname_np(worker_.native_handle(), name_.substr(0, 15).c_str());
}

void SerialQueue::post(std::function<void()> job) {
    {
        std::lock_guard guard(lock_);
        if (!worker_.joinable()) startWorker();
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void SerialQueue::drain() {
    if (isCurrent()) {
        return;
    }
    std::unique_lock guard(lock_);
    idle_.wait(guard, [this] { return jobs_.empty() && !busy_; });
}

void SerialQueue::runGuarded(const std::function<void()>& job) const {
    // A job's escaped exception would end the program through std::terminate; it fails that job
    // alone, with a line in the log.
    try {
        job();
    } catch (const std::exception& e) {
        log(LogLevel::error, name_, std::string("A job failed: ") + e.what());
    } catch (...) {
        log(LogLevel::error, name_, "A job failed with an unknown exception.");
    }
}

void SerialQueue::run() {
    std::unique_lock guard(lock_);
    for (;;) {
        wake_.wait(guard, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            return; // stopping, and nothing left to run
        }
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        guard.unlock();
        runGuarded(job);
        guard.lock();
        busy_ = false;
        if (jobs_.empty()) {
            idle_.notify_all();
        }
    }
}

} // namespace kobble::core
