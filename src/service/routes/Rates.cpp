/*
 * Turns a rate rule and a caller into token buckets, asks the store about them in one call, and
 * turns the wait it reports into a refusal or none. `take` and `wouldRefuse` build their buckets
 * with the same `turnsOf`, so the one foresees the limits the other counts.
 */
#include "service/routes/Rates.hpp"

#include "service/http/ClientPrefix.hpp"
#include "service/routes/StoreProblem.hpp"

#include <QHostAddress>
#include <cmath>
#include <vector>

namespace kobble::service::routes {
namespace {

bool isLoopback(std::string_view address) {
    // Text that does not parse gives a null address, which is not loopback, so it is still
    // counted.
    return QHostAddress(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())))
        .isLoopback();
}

std::string keyOf(std::string_view rule, std::string_view who) {
    std::string key;
    key.append(rule).append("\n").append(who);
    return key;
}

} // namespace

namespace {

std::vector<store::RateTurn> turnsOf(const RateRule& rule, std::string_view household, std::string_view address) {
    std::vector<store::RateTurn> turns;
    // An `everyMs` of 0, the default of `Rate`, means that side of the rule is not counted.
    if (!household.empty() && rule.household.everyMs > 0)
        turns.push_back({keyOf(rule.name, household), rule.household.burst, rule.household.everyMs});
    if (!address.empty() && rule.address.everyMs > 0 && !isLoopback(address)) {
        std::string network = http::clientPrefix(address, http::PrefixWidth::network);
        std::string wider = http::clientPrefix(address, http::PrefixWidth::site);
        turns.push_back({keyOf(rule.name, "@" + network), rule.address.burst, rule.address.everyMs});
        // The wider bucket gets four times the burst and refills four times as fast: 600 turns and
        // 200 ms become 2400 and 50 ms. The floor of 1 keeps a very short interval from dividing
        // down to 0. Where both prefixes are the same there is one bucket, so a call is not
        // counted twice.
        if (wider != network) {
            turns.push_back({keyOf(rule.name, "@" + wider), rule.address.burst * kWideNetworkTurns,
                             std::max<std::int64_t>(1, rule.address.everyMs / kWideNetworkTurns)});
        }
    }
    return turns;
}

std::optional<http::HttpResponse> refusalAfter(const store::Result<double>& waitMs) {
    if (!waitMs) return http::HttpResponse::problem(storeProblem(waitMs.error()));
    if (*waitMs <= 0) return std::nullopt;
    http::HttpResponse response =
        http::HttpResponse::problem({429, "That's too many for now. Try again a little later.", "limit"});
    // Rounded up, so that a client that obeys does not return too early: 1200 ms gives 2 seconds,
    // 300 ms gives 1.
    response.headers.emplace_back("Retry-After",
                                  std::to_string(static_cast<std::int64_t>(std::ceil(*waitMs / 1000))));
    return response;
}

} // namespace

std::optional<http::HttpResponse> Rates::take(const RateRule& rule, std::string_view household,
                                              std::string_view address, std::int64_t nowMs) {
    const auto turns = turnsOf(rule, household, address);
    if (turns.empty()) return std::nullopt;
    return refusalAfter(store_.takeTurn(turns, nowMs));
}

std::optional<http::HttpResponse> Rates::wouldRefuse(const RateRule& rule, std::string_view household,
                                                     std::string_view address, std::int64_t nowMs) {
    const auto turns = turnsOf(rule, household, address);
    if (turns.empty()) return std::nullopt;
    return refusalAfter(store_.turnWait(turns, nowMs));
}

} // namespace kobble::service::routes
