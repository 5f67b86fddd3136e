#include "service/store/Checkpointer.hpp"

#include "core/Log.hpp"

#include <SQLiteCpp/Database.h>
#include <system_error>

namespace kobble::service::store {

Checkpointer::Checkpointer(std::filesystem::path file, std::int64_t logLimit, std::chrono::milliseconds every)
    : file_(std::move(file)), log_(file_.string() + "-wal"), logLimit_(logLimit), every_(every) {
    try {
        db_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE);
        db_->setBusyTimeout(1000);
    } catch (const SQLite::Exception& e) {
        // The log then grows until the store closes, which copies it whole.
        core::log(core::LogLevel::warning, "store", std::string("no checkpoints: ") + e.what());
    }
    thread_ = std::thread([this] { run(); });
}

Checkpointer::~Checkpointer() {
    {
        std::lock_guard hold(lock_);
        stopping_ = true;
    }
    stop_.notify_all();
    thread_.join();
}

void Checkpointer::checkpoint() {
    std::lock_guard hold(lock_);
    if (!db_) return;
    try {
        db_->exec("PRAGMA wal_checkpoint(PASSIVE)");
        std::error_code error;
        const auto size = std::filesystem::file_size(log_, error);
        if (!error && static_cast<std::int64_t>(size) > logLimit_)
            db_->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SQLite::Exception& e) {
        // A busy writer or reader: the next round tries again.
        core::log(core::LogLevel::info, "store", std::string("checkpoint put off: ") + e.what());
    }
}

void Checkpointer::run() {
    std::unique_lock hold(lock_);
    while (!stop_.wait_for(hold, every_, [this] { return stopping_; })) {
        hold.unlock();
        checkpoint();
        hold.lock();
    }
}

} // namespace kobble::service::store
