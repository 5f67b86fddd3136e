#pragma once

#include "service/store/StoreTransaction.hpp"
#include "service/store/postgres/PgConnection.hpp"

#include <chrono>
#include <cstdint>
#include <optional>

namespace kobble::service::store::pg {

// The store's logic over one PostgreSQL connection. A write is one READ COMMITTED transaction,
// run again from the start when the server turns it back for a conflict; what must hold across
// processes is held by the statements' row locks. A read runs its statements on their own, once
// more when the connection turned out broken.
class PostgresDatabase final : public Database {
public:
    // `maxBytes`: the largest the database may grow to, as the server counts it; its size is taken
    // as read for `sizeReadEvery`.
    PostgresDatabase(PgConnection connection, std::optional<std::int64_t> maxBytes,
                     std::chrono::milliseconds sizeReadEvery);

    Result<void> transact(Access access, const std::function<Result<void>(Transaction&)>& work) override;

private:
    // Refuses a write that keeps something new once the database is past its cap.
    [[nodiscard]] Result<void> checkRoom();

    PgConnection connection_;
    std::optional<std::int64_t> maxBytes_;
    std::chrono::milliseconds sizeReadEvery_;
    std::int64_t lastSize_ = 0;
    std::optional<std::chrono::steady_clock::time_point> sizeReadAt_;
};

} // namespace kobble::service::store::pg
