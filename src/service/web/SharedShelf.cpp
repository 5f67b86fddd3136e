#include "service/web/SharedShelf.hpp"

#include "service/store/postgres/PgTransaction.hpp"
#include "service/store/postgres/PostgresSql.hpp"

#include <type_traits>
#include <utility>

namespace kobble::service::web {
namespace {

namespace pg = store::pg;
namespace pgsql = store::pgsql;

std::string said(const store::StoreError& error) {
    return "the shared web answers: " + error.message;
}

// The store's answer, its error said as the shelf says it.
template <class T>
std::expected<T, std::string> told(store::Result<T> result) {
    if (!result) return std::unexpected(said(result.error()));
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return std::move(*result);
    }
}

} // namespace

std::expected<std::unique_ptr<SharedShelf>, std::string> SharedShelf::open(const std::string& conninfo,
                                                                           CacheBounds bounds) {
    auto connection = pg::PgConnection::open(conninfo);
    if (!connection) return std::unexpected("The shared web answers: " + connection.error().message);
    return std::unique_ptr<SharedShelf>(new SharedShelf(std::move(*connection), bounds));
}

SharedShelf::SharedShelf(pg::PgConnection connection, CacheBounds bounds)
    : connection_(std::move(connection)), bounds_(bounds) {}

std::expected<std::optional<CachedAnswer>, std::string> SharedShelf::find(const std::string& key) {
    return told(pg::outsideTransaction(connection_, [&](pg::PgConnection& c) -> pg::PgOutcome<std::optional<CachedAnswer>> {
        auto found = c.exec(pgsql::kFindWebAnswer, key);
        if (!found) return pg::failure(found);
        if (found->rows() == 0) return std::nullopt;
        return CachedAnswer{found->text(0, 0), found->integer(0, 1), found->boolean(0, 2)};
    }));
}

std::expected<void, std::string> SharedShelf::keep(const std::string& key, const CachedAnswer& answer) {
    const auto weight = static_cast<std::int64_t>(WebCache::weightOf(key, answer));
    const bool fits = bounds_.entries > 0 && weight <= static_cast<std::int64_t>(bounds_.bytes);
    auto kept = pg::inTransaction(connection_, pg::Isolation::readCommitted, [&](pg::PgConnection& c) -> pg::PgOutcome<void> {
        // One larger than the whole bound is not kept, nor what it would have replaced.
        if (!fits) {
            if (auto dropped = c.exec(pgsql::kDropWebAnswer, key); !dropped) return pg::failure(dropped);
            return {};
        }
        if (auto stored = c.exec(pgsql::kKeepWebAnswer, key, answer.body, answer.freshUntil, answer.stale, weight);
            !stored)
            return pg::failure(stored);
        if (auto bounded = c.exec(pgsql::kBoundWebAnswers, static_cast<std::int64_t>(bounds_.entries),
                                  static_cast<std::int64_t>(bounds_.bytes));
            !bounded)
            return pg::failure(bounded);
        return {};
    });
    if (!kept) return std::unexpected(said(kept.error()));
    return {};
}

std::expected<bool, std::string> SharedShelf::claim(const std::string& key, std::int64_t now, std::int64_t until) {
    auto claimed = told(pg::outsideTransaction(connection_, [&](pg::PgConnection& c) -> pg::PgOutcome<bool> {
        auto taken = c.exec(pgsql::kClaimWebCall, key, until, now);
        if (!taken) return pg::failure(taken);
        return taken->rows() == 1;
    }));
    if (claimed && *claimed) claimed_[key] = until;
    return claimed;
}

std::expected<void, std::string> SharedShelf::release(const std::string& key) {
    const auto found = claimed_.find(key);
    if (found == claimed_.end()) return {};
    const std::int64_t until = found->second;
    claimed_.erase(found);
    return told(pg::outsideTransaction(connection_, [&](pg::PgConnection& c) -> pg::PgOutcome<void> {
        if (auto released = c.exec(pgsql::kReleaseWebCall, key, until); !released) return pg::failure(released);
        return {};
    }));
}

} // namespace kobble::service::web
