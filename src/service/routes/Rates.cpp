#include "service/routes/Rates.hpp"

#include "service/http/ClientPrefix.hpp"
#include "service/routes/StoreProblem.hpp"

#include <QHostAddress>
#include <cmath>
#include <vector>

namespace kobble::service::routes {
namespace {

bool isLoopback(std::string_view address) {
    return QHostAddress(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())))
        .isLoopback();
}

std::string keyOf(std::string_view rule, std::string_view who) {
    std::string key;
    key.append(rule).append("\n").append(who);
    return key;
}

} // namespace

std::optional<http::HttpResponse> Rates::take(const RateRule& rule, std::string_view household,
                                              std::string_view address, std::int64_t nowMs) {
    std::vector<store::RateTurn> turns;
    if (!household.empty() && rule.household.everyMs > 0)
        turns.push_back({keyOf(rule.name, household), rule.household.burst, rule.household.everyMs});
    if (!address.empty() && rule.address.everyMs > 0 && !isLoopback(address)) {
        std::string network = http::clientPrefix(address, http::PrefixWidth::network);
        std::string wider = http::clientPrefix(address, http::PrefixWidth::site);
        turns.push_back({keyOf(rule.name, "@" + network), rule.address.burst, rule.address.everyMs});
        if (wider != network) {
            turns.push_back({keyOf(rule.name, "@" + wider), rule.address.burst * kWideNetworkTurns,
                             std::max<std::int64_t>(1, rule.address.everyMs / kWideNetworkTurns)});
        }
    }
    if (turns.empty()) return std::nullopt;
    const auto waitMs = store_.takeTurn(turns, nowMs);
    if (!waitMs) return http::HttpResponse::problem(storeProblem(waitMs.error()));
    if (*waitMs <= 0) return std::nullopt;
    http::HttpResponse response =
        http::HttpResponse::problem({429, "That's too many for now. Try again a little later.", "limit"});
    response.headers.emplace_back("Retry-After",
                                  std::to_string(static_cast<std::int64_t>(std::ceil(*waitMs / 1000))));
    return response;
}

} // namespace kobble::service::routes
