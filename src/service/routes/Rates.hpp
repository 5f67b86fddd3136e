#pragma once

#include "service/http/HttpResponse.hpp"
#include "service/store/Store.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
// A household's helpers register once, the first time they ask; a place with many computers
// behind one address registers more of those than of Friends households, though no faster.
inline constexpr RateRule kHelperRegistrations{"register-helpers", {}, {30, 6 * kMinuteMs}};
inline constexpr RateRule kInvitations{"invite", {20, 3 * kMinuteMs}, {60, kMinuteMs}};
inline constexpr RateRule kReports{"report", {10, 6 * kMinuteMs}, {30, 2 * kMinuteMs}};
inline constexpr RateRule kPrekeyPublications{"prekeys", {10, 6 * kMinuteMs}, {60, kMinuteMs}};
inline constexpr RateRule kLookPasses{"look", {5, 60 * kMinuteMs}, {30, 2 * kMinuteMs}};
inline constexpr RateRule kLiveUpgrades{"live", {}, {60, 1000}};
// Live links a household opens: six a minute. Only a link opened takes a turn.
inline constexpr RateRule kLiveLinksOpened{"live-opened", {6, 10'000}, {}};
// The helpers' public data: a household's helpers ask now and then, a few at once.
inline constexpr RateRule kWebQueries{"web", {60, 2000}, {600, 200}};

// A /48 takes this many times the turns of each /64 in it: one subscriber may hold a whole /48.
inline constexpr int kWideNetworkTurns = 4;

// Token buckets on the service's clock, kept in the store, where every process on it counts them.
// An IPv6 client counts by its /64 and, more loosely, its /48 (see `http::clientPrefix`), an IPv4
// one by its address. Addresses on loopback are the operator's own machine and are not counted by
// address.
class Rates {
public:
    explicit Rates(store::RateRecords& store) : store_(store) {}

    // Takes one turn of the rule for the household (when there is one) and the address; the
    // 429 with its Retry-After when either has none left, a 503 when the store cannot count.
    [[nodiscard]] std::optional<http::HttpResponse> take(const RateRule& rule, std::string_view household,
                                                         std::string_view address, std::int64_t nowMs);
    // The 429 `take` would answer now, taking no turn: what costs more to judge than to count may
    // be refused before it is judged, and counted only once it is.
    [[nodiscard]] std::optional<http::HttpResponse> wouldRefuse(const RateRule& rule, std::string_view household,
                                                                std::string_view address, std::int64_t nowMs);

private:
    store::RateRecords& store_;
};

} // namespace kobble::service::routes
