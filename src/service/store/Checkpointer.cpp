#include "service/store/Checkpointer.hpp"

#include "core/Log.hpp"

#include <SQLiteCpp/Database.h>

namespace kobble::service::store {

Checkpointer::Checkpointer(std::filesystem::path file, std::chrono::milliseconds every)
    : file_(std::move(file)), every_(every), thread_([this] { run(); }) {}

Checkpointer::~Checkpointer() {
    {
        std::lock_guard hold(lock_);
        stopping_ = true;
    }
    stop_.notify_all();
    thread_.join();
}

void Checkpointer::run() {
    try {
        SQLite::Database db(file_.string(), SQLite::OPEN_READWRITE);
        db.setBusyTimeout(1000);
        std::unique_lock hold(lock_);
        while (!stop_.wait_for(hold, every_, [this] { return stopping_; })) {
            hold.unlock();
            // PASSIVE never waits for the writer: what it cannot copy now it copies next time.
            db.exec("PRAGMA wal_checkpoint(PASSIVE)");
            hold.lock();
        }
    } catch (const SQLite::Exception& e) {
        // The log then grows until the store closes, which copies it whole.
        core::log(core::LogLevel::warning, "store", std::string("checkpoints stopped: ") + e.what());
    }
}

} // namespace kobble::service::store
