#include "service/routes/Rates.hpp"

#include <QHostAddress>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kobble::service::routes {
namespace {

bool isLoopback(std::string_view address) {
    return QHostAddress(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())))
        .isLoopback();
}

} // namespace

Rates::Bucket& Rates::refilled(std::string_view rule, std::string_view who, const Rate& rate,
                               std::int64_t nowMs) {
    std::string key;
    key.append(rule).append("\n").append(who);
    auto found = buckets_.try_emplace(std::move(key), Bucket{static_cast<double>(rate.burst), nowMs, nowMs});
    Bucket& bucket = found.first->second;
    const double refill =
        static_cast<double>(std::max<std::int64_t>(0, nowMs - bucket.at)) / static_cast<double>(rate.everyMs);
    bucket.tokens = std::min<double>(rate.burst, bucket.tokens + refill);
    bucket.at = nowMs;
    return bucket;
}

void Rates::forgetFull(std::int64_t nowMs) {
    std::erase_if(buckets_, [&](const auto& entry) { return entry.second.fullAt <= nowMs; });
    forgetAt_ = std::max(kFewBuckets, buckets_.size() * 2);
}

std::optional<http::HttpResponse> Rates::take(const RateRule& rule, std::string_view household,
                                              std::string_view address, std::int64_t nowMs) {
    if (buckets_.size() >= forgetAt_) forgetFull(nowMs);
    struct Turn {
        Bucket* bucket;
        const Rate* rate;
    };
    std::vector<Turn> turns;
    if (!household.empty() && rule.household.everyMs > 0)
        turns.push_back({&refilled(rule.name, household, rule.household, nowMs), &rule.household});
    if (!address.empty() && rule.address.everyMs > 0 && !isLoopback(address))
        turns.push_back(
            {&refilled(rule.name, std::string("@").append(address), rule.address, nowMs), &rule.address});
    // A turn is taken of both or of neither.
    double waitMs = 0;
    for (const Turn& turn : turns)
        waitMs = std::max(waitMs, (1 - turn.bucket->tokens) * static_cast<double>(turn.rate->everyMs));
    for (const Turn& turn : turns) {
        if (waitMs <= 0) turn.bucket->tokens -= 1;
        turn.bucket->fullAt = nowMs + static_cast<std::int64_t>((turn.rate->burst - turn.bucket->tokens) *
                                                                static_cast<double>(turn.rate->everyMs));
    }
    if (waitMs <= 0) return std::nullopt;
    http::HttpResponse response =
        http::HttpResponse::problem({429, "That's too many for now. Try again a little later.", "limit"});
    response.headers.emplace_back("Retry-After",
                                  std::to_string(static_cast<std::int64_t>(std::ceil(waitMs / 1000))));
    return response;
}

} // namespace kobble::service::routes
