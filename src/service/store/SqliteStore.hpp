#pragma once

#include "service/store/Checkpointer.hpp"
#include "service/store/NonceMemory.hpp"
#include "service/store/SqlStore.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace SQLite {
class Database;
} // namespace SQLite

namespace kobble::service::store {

struct SqliteOptions {
    // The largest the file may grow, in bytes; past it writes fail as a full disk does.
    // Every file of the store counts: the database, its write-ahead log and its shared memory.
    std::optional<std::int64_t> maxBytes;
    // When this run of the service began. After a run that did not stop cleanly, the requests
    // signed before it that the run may have taken unsaved are refused as seen.
    Millis runSince = 0;
    // How often the log is copied into the file, off the requests' thread.
    std::chrono::milliseconds checkpointEvery = std::chrono::seconds(1);
};

// The store in one SQLite file in WAL mode. A committed write survives the process being killed
// and the power going.
class SqliteStore final : public SqlStore {
public:
    static constexpr const char* fileName = "service.sqlite";
    // Past this the write-ahead log is copied into the file and cut back (at most an eighth of
    // the store's cap).
    static constexpr std::int64_t logLimit = 4 * 1024 * 1024;

    // Opens the store in `folder`, making it when there is none. A file that is not a sound store
    // (truncated, damaged, another program's) is refused as `damaged` and left exactly as it is.
    [[nodiscard]] static Result<std::unique_ptr<SqliteStore>> open(const std::filesystem::path& folder,
                                                                   const SqliteOptions& options = {});
    ~SqliteStore() override;

    Result<bool> useNonce(std::string_view household, std::string_view nonce, Millis signedAt,
                          Millis keepUntil, Millis now) override;
    Result<bool> sweep(Millis now) override;
    Result<void> keepForNextRun(Millis now) override;
    Result<double> takeTurn(std::span<const RateTurn> turns, Millis now) override;
    Result<double> turnWait(std::span<const RateTurn> turns, Millis now) override;
    Result<bool> holdLink(std::span<const LinkHold> holds, Millis now) override;
    Result<void> releaseLink(std::span<const std::string> keys) override;
    Result<void> renewLinks(Millis now) override;
    Result<void> releaseAllLinks() override;

    // Copies the write-ahead log into the file now, as the checkpoints' thread does each second.
    void checkpoint() { checkpointer_.checkpoint(); }
    // The bytes all the store's files take.
    [[nodiscard]] std::int64_t bytesOnDisk() const;

private:
    SqliteStore(std::unique_ptr<SQLite::Database> db, const std::filesystem::path& file,
                const SqliteOptions& options, std::int64_t logLimit, NonceMemory nonces);
    static int refuseCommitPastCap(void* store);
    // Writes every nonce taken since the last save, and the gap a run after a crash refuses; with
    // the record of a clean stop when `stopping`.
    [[nodiscard]] Result<void> saveNonces(Millis now, bool stopping);

    // The database's connection, which the store's logic runs on too.
    SQLite::Database* db_;
    std::filesystem::path file_;
    std::optional<std::int64_t> maxBytes_;
    // While set, commits are not held to the cap.
    bool uncapped_ = false;
    NonceMemory nonces_;
    // One process holds the store: its limits are counted in its memory.
    RateBook rates_;
    std::map<std::string, std::int64_t, std::less<>> links_;
    Checkpointer checkpointer_;
};

} // namespace kobble::service::store
