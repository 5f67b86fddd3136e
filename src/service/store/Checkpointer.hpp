#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace SQLite {
class Database;
}

namespace kobble::service::store {

// Copies the store's write-ahead log into its file from a thread and a connection of its own,
// about once a second, so that no request waits while the file is written and flushed (a
// checkpoint on the request path held a delivery post for 15 ms and more). A passive copy never
// waits for the writer, but under steady writes the log never starts over and grows without end:
// past `logLimit` the copy waits for the writer, finishes and cuts the log back to nothing.
class Checkpointer {
public:
    Checkpointer(std::filesystem::path file, std::int64_t logLimit,
                 std::chrono::milliseconds every = std::chrono::seconds(1));
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // One round, as the thread runs it.
    void checkpoint();

private:
    void run();

    std::filesystem::path file_;
    std::filesystem::path log_;
    std::int64_t logLimit_;
    std::chrono::milliseconds every_;
    std::unique_ptr<SQLite::Database> db_;
    std::mutex lock_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace kobble::service::store
