#pragma once

#include "service/store/postgres/PostgresDatabase.hpp"
#include "service/web/AnswerShelf.hpp"

#include <memory>
#include <string>
#include <unordered_map>

namespace kobble::service::web {

// The shelf every process of the service shares on one PostgreSQL database (its schema made by
// the store): an answer one process read is the others' too, within the same bounds, and of
// processes asking the same query at once one makes the upstream call while the others wait for
// its answer. On a connection of its own, as its statements are a few and short.
class SharedShelf final : public AnswerShelf {
public:
    // A query's row in the database: the SHA-256 of its key, in hex, so that a key of any length
    // fits the table's index.
    [[nodiscard]] static std::string rowKey(const std::string& key);

    // The error never repeats `conninfo`, which may hold a password.
    [[nodiscard]] static std::expected<std::unique_ptr<SharedShelf>, std::string>
    open(const std::string& conninfo, CacheBounds bounds);

    std::expected<std::optional<CachedAnswer>, std::string> find(const std::string& key) override;
    std::expected<void, std::string> keep(const std::string& key, const CachedAnswer& answer) override;
    std::expected<bool, std::string> claim(const std::string& key, std::int64_t now,
                                           std::int64_t until) override;
    std::expected<void, std::string> release(const std::string& key) override;

private:
    SharedShelf(store::pg::PgConnection connection, CacheBounds bounds);

    store::pg::PostgresDatabase database_;
    CacheBounds bounds_;
    // Until when each call this process took is its own: the call is given back only while it is.
    std::unordered_map<std::string, std::int64_t> claimed_;
};

} // namespace kobble::service::web
