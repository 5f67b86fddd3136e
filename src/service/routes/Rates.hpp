#pragma once

#include "service/http/HttpResponse.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kobble::service::routes {

// How often one household or one address may do a thing: `burst` at once, then one more every
// `everyMs`.
struct Rate {
    int burst = 1;
    std::int64_t everyMs = 0;
};

// The rates of the things a client does now and then, each per household and, more loosely, per
// address, so that throwaway households from one place are held too.
struct RateRule {
    std::string_view name;
    Rate household;
    Rate address;
};

inline constexpr std::int64_t kMinuteMs = 60'000;
inline constexpr RateRule kRegistrations{"register", {}, {10, 6 * kMinuteMs}};
inline constexpr RateRule kInvitations{"invite", {20, 3 * kMinuteMs}, {60, kMinuteMs}};
inline constexpr RateRule kReports{"report", {10, 6 * kMinuteMs}, {30, 2 * kMinuteMs}};
inline constexpr RateRule kPrekeyPublications{"prekeys", {10, 6 * kMinuteMs}, {60, kMinuteMs}};
inline constexpr RateRule kLookPasses{"look", {5, 60 * kMinuteMs}, {30, 2 * kMinuteMs}};
inline constexpr RateRule kLiveUpgrades{"live", {}, {60, 1000}};

// Token buckets on the service's clock. Addresses on loopback are the operator's own machine and
// are not counted by address.
class Rates {
public:
    // Takes one turn of the rule for the household (when there is one) and the address; the
    // 429 with its Retry-After when either has none left.
    [[nodiscard]] std::optional<http::HttpResponse> take(const RateRule& rule, std::string_view household,
                                                         std::string_view address, std::int64_t nowMs);

private:
    struct Bucket {
        double tokens = 0;
        std::int64_t at = 0;
        // When it is full again: from then on it is as good as one never used.
        std::int64_t fullAt = 0;
    };
    // The bucket of the rule and the household or address, filled up to now.
    Bucket& refilled(std::string_view rule, std::string_view who, const Rate& rate, std::int64_t nowMs);
    void forgetFull(std::int64_t nowMs);

    std::unordered_map<std::string, Bucket> buckets_;
    std::size_t forgetAt_ = kFewBuckets;
    static constexpr std::size_t kFewBuckets = 4096;
};

} // namespace kobble::service::routes
