#include "service/web/WebCache.hpp"

namespace kobble::service::web {

std::string WebSource::answerShape(const WebQuery& query) const {
    // Neither a route nor a decoded parameter holds a control character, so the separators are
    // unambiguous.
    std::string shape;
    for (const auto& [name, value] : query.params) shape += '\x1f' + name + '\x1e' + value;
    return shape;
}

// The requests' headers are the source's own (its key among them), the same for every query.
std::string cacheKey(const WebQuery& query, std::span<const UpstreamRequest> requests, std::string_view answerShape) {
    std::string key = query.route;
    for (const UpstreamRequest& request : requests) key.append("\x1d").append(request.url);
    key.append("\x1c").append(answerShape);
    return key;
}

std::optional<CachedAnswer> WebCache::find(const std::string& key) const {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return std::nullopt;
    return found->second.answer;
}

std::size_t WebCache::weightOf(const std::string& key, const CachedAnswer& answer) {
    return key.size() * 2 + answer.body.size();
}

void WebCache::keep(const std::string& key, CachedAnswer answer) {
    drop(key);
    const std::size_t weight = weightOf(key, answer);
    if (weight > bounds_.bytes || bounds_.entries == 0) return;
    while (!order_.empty() && (byKey_.size() + 1 > bounds_.entries || bytes_ + weight > bounds_.bytes))
        drop(std::string(order_.front()));
    order_.push_back(key);
    byKey_.emplace(key, Entry{std::move(answer), std::prev(order_.end())});
    bytes_ += weight;
}

void WebCache::drop(const std::string& key) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return;
    bytes_ -= weightOf(key, found->second.answer);
    order_.erase(found->second.stored);
    byKey_.erase(found);
}

} // namespace kobble::service::web
