#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace kobble::service::store {

// Copies the store's write-ahead log into its file from a thread and a connection of its own,
// about once a second, so that no request waits while the file is written and flushed (a
// checkpoint on the request path held a delivery post for 15 ms and more).
class Checkpointer {
public:
    explicit Checkpointer(std::filesystem::path file,
                          std::chrono::milliseconds every = std::chrono::seconds(1));
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

private:
    void run();

    std::filesystem::path file_;
    std::chrono::milliseconds every_;
    std::mutex lock_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace kobble::service::store
