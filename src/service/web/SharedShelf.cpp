/*
 * Keeps web answers, and the claims on upstream calls, in PostgreSQL. Each shelf method runs its
 * statements through store::within and hands the result to told, which turns a store error into a
 * sentence. Rows are addressed by the hash of the key, while claimed_ remembers in this process's
 * memory which claims release may give back.
 */
#include "service/web/SharedShelf.hpp"

#include "core/crypto/Digest.hpp"
#include "core/text/Hex.hpp"
#include "service/store/postgres/PostgresSql.hpp"

#include <type_traits>
#include <utility>

namespace kobble::service::web {
namespace {

namespace pg = store::pg;
namespace pgsql = store::pgsql;
using store::Access;
using store::Transaction;

std::string said(const store::StoreError& error) {
    return "the shared web answers: " + error.message;
}

// The store's answer, its error said as the shelf says it.
template <class T>
std::expected<T, std::string> told(store::Result<T> result) {
    if (!result) return std::unexpected(said(result.error()));
    // A Result<void> has no value to move out, so only its success is passed on.
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return std::move(*result);
    }
}

} // namespace

std::string SharedShelf::rowKey(const std::string& key) {
    return core::lowerHex(core::crypto::sha256(key));
}

std::expected<std::unique_ptr<SharedShelf>, std::string> SharedShelf::open(const std::string& conninfo,
                                                                           CacheBounds bounds) {
    auto connection = pg::PgConnection::open(conninfo);
    if (!connection) return std::unexpected("The shared web answers: " + connection.error().message);
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<SharedShelf>(new SharedShelf(std::move(*connection), bounds));
}

SharedShelf::SharedShelf(pg::PgConnection connection, CacheBounds bounds)
    : database_(std::move(connection), std::nullopt, {}), bounds_(bounds) {}

std::expected<std::optional<CachedAnswer>, std::string> SharedShelf::find(const std::string& key) {
    return told(store::within(
        database_, Access::read, [&](Transaction& t) -> store::Result<std::optional<CachedAnswer>> {
            auto found = t.read(pgsql::kFindWebAnswer, rowKey(key));
            if (!found) return store::failed(found);
            if (found->empty()) return std::nullopt;
            // Columns are read by position: body, freshUntil, stale, fetchedAt. An expired answer
            // comes back too; the caller compares freshUntil itself.
            return CachedAnswer{found->text(0, 0), found->integer(0, 1), found->boolean(0, 2), found->integer(0, 3)};
        }));
}

std::expected<void, std::string> SharedShelf::keep(const std::string& key, const CachedAnswer& answer) {
    // Weighed by the plain key, not the hashed one, as WebCache does: a 60-byte key and a
    // 1,000-byte body count 1,120.
    const auto weight = static_cast<std::int64_t>(WebCache::weightOf(key, answer));
    const bool fits = bounds_.entries > 0 && weight <= static_cast<std::int64_t>(bounds_.bytes);
    return told(store::within(database_, Access::uncapped, [&](Transaction& t) -> store::Result<void> {
        // One larger than the whole bound is not kept, nor what it would have replaced.
        if (!fits) {
            if (auto dropped = t.run(pgsql::kDropWebAnswer, rowKey(key)); !dropped) return store::failed(dropped);
            return {};
        }
        if (auto stored =
                t.run(pgsql::kKeepWebAnswer, rowKey(key), answer.body, answer.freshUntil, answer.stale, weight,
                      answer.fetchedAt);
            !stored)
            return store::failed(stored);
        // Runs after the new row is stored, so that row counts against both bounds.
        if (auto bounded = t.run(pgsql::kBoundWebAnswers, static_cast<std::int64_t>(bounds_.entries),
                                 static_cast<std::int64_t>(bounds_.bytes));
            !bounded)
            return store::failed(bounded);
        return {};
    }));
}

std::expected<bool, std::string> SharedShelf::claim(const std::string& key, std::int64_t now,
                                                    std::int64_t until) {
    auto claimed = told(store::within(database_, Access::read, [&](Transaction& t) -> store::Result<bool> {
        // The statement takes `until` before `now`, the reverse of this method's order; a returned
        // row means the claim was granted.
        auto taken = t.read(pgsql::kClaimWebCall, rowKey(key), until, now);
        if (!taken) return store::failed(taken);
        return !taken->empty();
    }));
    // A refused or failed claim leaves the map as it was, so release then has nothing new to give
    // back.
    if (claimed && *claimed) claimed_[key] = until;
    return claimed;
}

std::expected<void, std::string> SharedShelf::release(const std::string& key) {
    const auto found = claimed_.find(key);
    if (found == claimed_.end()) return {};
    // Copied out first, as erasing invalidates the iterator. The entry goes before the statement
    // runs, so a failed release is not repeated and the claim is left to lapse.
    const std::int64_t until = found->second;
    claimed_.erase(found);
    return told(store::within(database_, Access::read, [&](Transaction& t) -> store::Result<void> {
        if (auto released = t.run(pgsql::kReleaseWebCall, rowKey(key), until); !released)
            return store::failed(released);
        return {};
    }));
}

} // namespace kobble::service::web
