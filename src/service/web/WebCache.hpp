#pragma once

#include "service/web/WebSource.hpp"

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

namespace kobble::service::web {

// One query's key in the cache: its route, the addresses its source asks (which hold its place
// rounded, its league codes, ...) and what else shapes its answer, in one text.
[[nodiscard]] std::string cacheKey(const WebQuery& query, std::span<const UpstreamRequest> requests,
                                   std::string_view answerShape);

struct CacheBounds {
    std::size_t entries = 10'000;
    std::size_t bytes = 64 * 1024 * 1024;
};

// The body a source read for one query, and until when it is fresh (milliseconds since 1970).
// Past that it stays, to be served stale while the upstream cannot answer, until it is pushed out.
struct CachedAnswer {
    std::string body;
    std::int64_t freshUntil = 0;
    // Kept from before the upstream failed: served as stale until `freshUntil`, when the upstream
    // is asked again.
    bool stale = false;
    // When the upstream gave it (milliseconds since 1970): a stale answer tells its age by it.
    std::int64_t fetchedAt = 0;

    bool operator==(const CachedAnswer&) const = default;
};

// The answers of the web routes, by query, bounded in entries and bytes: past either bound the
// answer stored longest ago goes first. An answer larger than the whole bound is not kept.
class WebCache {
public:
    explicit WebCache(CacheBounds bounds) : bounds_(bounds) {}

    [[nodiscard]] std::optional<CachedAnswer> find(const std::string& key) const;
    void keep(const std::string& key, CachedAnswer answer);
    [[nodiscard]] std::size_t entries() const { return byKey_.size(); }
    [[nodiscard]] std::size_t bytes() const { return bytes_; }
    // What an answer counts against the bound in bytes.
    [[nodiscard]] static std::size_t weightOf(const std::string& key, const CachedAnswer& answer);

private:
    struct Entry {
        CachedAnswer answer;
        std::list<std::string>::iterator stored;
    };
    void drop(const std::string& key);

    CacheBounds bounds_;
    std::unordered_map<std::string, Entry> byKey_;
    // Keys in the order their answers were stored, oldest first.
    std::list<std::string> order_;
    std::size_t bytes_ = 0;
};

} // namespace kobble::service::web
