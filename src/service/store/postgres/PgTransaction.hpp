#pragma once

#include "service/store/postgres/PgConnection.hpp"

#include <type_traits>
#include <utility>

namespace kobble::service::store::pg {

enum class Isolation { readCommitted, repeatableRead, serializable };

// How often a transaction the server turned back for a conflict (a serialization failure or a
// deadlock) runs again before its error is answered; each run starts afresh.
inline constexpr int kTransactionAttempts = 8;

namespace detail {

inline const char* beginOf(Isolation isolation) {
    switch (isolation) {
    case Isolation::readCommitted:
        return "BEGIN ISOLATION LEVEL READ COMMITTED";
    case Isolation::repeatableRead:
        return "BEGIN ISOLATION LEVEL REPEATABLE READ";
    case Isolation::serializable:
        return "BEGIN ISOLATION LEVEL SERIALIZABLE";
    }
    return "BEGIN";
}

template <class F>
using Outcome = std::invoke_result_t<F&, PgConnection&>;

} // namespace detail

// Runs `work` (PgConnection& -> PgOutcome<T>) in one transaction, all of it or nothing, and
// answers once the commit is durable. A conflict runs it again from the start, a bounded number
// of times, so `work` must do nothing outside the database it cannot do twice; so does a
// connection that turns out broken as the transaction begins. One that breaks later answers its
// error: whether the commit reached the server is not known.
template <class F>
auto inTransaction(PgConnection& connection, Isolation isolation, F&& work)
    -> Result<typename detail::Outcome<F>::value_type> {
    PgError last;
    for (int attempt = 0; attempt < kTransactionAttempts; ++attempt) {
        if (auto open = connection.ensureOpen(); !open) return std::unexpected(open.error().error);
        if (auto begun = connection.exec(detail::beginOf(isolation)); !begun) {
            // A connection found broken before anything ran is made again for the next run.
            last = std::move(begun.error());
            if (last.retryable() || last.connectionLost) continue;
            return std::unexpected(last.error);
        }
        auto outcome = work(connection);
        if (!outcome) {
            // A connection that broke has no transaction left to roll back.
            (void)connection.exec("ROLLBACK");
            last = std::move(outcome.error());
            if (last.retryable()) continue;
            return std::unexpected(last.error);
        }
        if (auto committed = connection.exec("COMMIT"); !committed) {
            last = std::move(committed.error());
            if (last.retryable()) continue;
            return std::unexpected(last.error);
        }
        if constexpr (std::is_void_v<typename detail::Outcome<F>::value_type>) {
            return {};
        } else {
            return std::move(*outcome);
        }
    }
    return std::unexpected(last.error);
}

// Runs `work` (PgConnection& -> PgOutcome<T>) as statements of their own, outside a transaction,
// once more when the connection turned out broken.
template <class F>
auto outsideTransaction(PgConnection& connection, F&& work)
    -> Result<typename detail::Outcome<F>::value_type> {
    const auto once = [&]() -> detail::Outcome<F> {
        if (auto open = connection.ensureOpen(); !open) return std::unexpected(open.error());
        return work(connection);
    };
    auto outcome = once();
    if (!outcome && outcome.error().connectionLost) outcome = once();
    if (!outcome) return std::unexpected(std::move(outcome.error().error));
    if constexpr (std::is_void_v<typename detail::Outcome<F>::value_type>) {
        return {};
    } else {
        return std::move(*outcome);
    }
}

} // namespace kobble::service::store::pg
