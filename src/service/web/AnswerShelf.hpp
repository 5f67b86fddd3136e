#pragma once

#include "service/web/WebCache.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

namespace kobble::service::web {

// Where the web routes keep what their sources answered, by query: this process's own memory, or a
// database every process of the service shares, so that one of them asks the upstream for all.
// A problem is said as a sentence for the log; the routes answer on without the shelf.
class AnswerShelf {
public:
    virtual ~AnswerShelf() = default;

    [[nodiscard]] virtual std::expected<std::optional<CachedAnswer>, std::string> find(const std::string& key) = 0;
    [[nodiscard]] virtual std::expected<void, std::string> keep(const std::string& key, const CachedAnswer& answer) = 0;
    // Takes the query's upstream call for this process until `until` (milliseconds since 1970);
    // false while another process has taken it and has not given it back or let it lapse.
    [[nodiscard]] virtual std::expected<bool, std::string> claim(const std::string& key, std::int64_t now,
                                                                 std::int64_t until) = 0;
    // Gives back the call this process took, answered or not.
    [[nodiscard]] virtual std::expected<void, std::string> release(const std::string& key) = 0;
};

// The shelf of one process: its calls are its own to make.
class MemoryShelf final : public AnswerShelf {
public:
    explicit MemoryShelf(CacheBounds bounds) : cache_(bounds) {}

    std::expected<std::optional<CachedAnswer>, std::string> find(const std::string& key) override {
        return cache_.find(key);
    }
    std::expected<void, std::string> keep(const std::string& key, const CachedAnswer& answer) override {
        cache_.keep(key, answer);
        return {};
    }
    std::expected<bool, std::string> claim(const std::string&, std::int64_t, std::int64_t) override { return true; }
    std::expected<void, std::string> release(const std::string&) override { return {}; }

private:
    WebCache cache_;
};

} // namespace kobble::service::web
