#pragma once

#include "service/store/SqlStore.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kobble::service::store {

namespace pg {
class PostgresDatabase;
}

struct PostgresOptions {
    // The largest the database may grow to, in bytes, as the server counts it; past it, writes that
    // keep something new fail as a full disk does.
    std::optional<std::int64_t> maxBytes;
    // How long the database's size is taken as read before it is read again.
    std::chrono::milliseconds sizeReadEvery = std::chrono::seconds(1);
};

// The store in a PostgreSQL database, which any number of service processes share: everything that
// must hold across them (nonces, the delivery limits, a prekey handed out once, an invitation
// accepted once) holds in the database, by its transactions, row locks and constraints. Each
// write is committed, and durable as the server's settings make it, before it returns.
class PostgresStore final : public SqlStore {
public:
    // Opens the store in the database `conninfo` names (a libpq URI or key/value string), making its
    // schema in an empty database and bringing an earlier one up to date. A database with tables
    // of another program, or a schema of a newer version, is refused as `damaged` and left as it is.
    [[nodiscard]] static Result<std::unique_ptr<PostgresStore>> open(const std::string& conninfo,
                                                                     const PostgresOptions& options = {});

    Result<bool> useNonce(std::string_view household, std::string_view nonce, Millis signedAt,
                          Millis keepUntil, Millis now) override;
    Result<void> keepForNextRun(Millis now) override;
    Result<double> takeTurn(std::span<const RateTurn> turns, Millis now) override;
    Result<double> turnWait(std::span<const RateTurn> turns, Millis now) override;
    Result<bool> holdLink(std::span<const LinkHold> holds, Millis now) override;
    Result<void> releaseLink(std::span<const std::string> keys) override;
    Result<void> renewLinks(Millis now) override;
    Result<void> releaseAllLinks() override;

private:
    PostgresStore(std::unique_ptr<pg::PostgresDatabase> database, std::string process);

    // This process among those on the database, for the live links it holds.
    std::string process_;
};

} // namespace kobble::service::store
