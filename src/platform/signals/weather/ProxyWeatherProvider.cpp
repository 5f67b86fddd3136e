/*
 * Builds the address from the place, fetches it through the transport, decodes the body and bounds
 * its fields before handing the summary on. The callback holds only `done`, not the provider, so
 * an answer may come after the provider is gone. Each path through it runs `done` once.
 */
#include "platform/signals/weather/ProxyWeatherProvider.hpp"

#include "core/codec/Codec.hpp"
#include "helpers/links/ZidaLink.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

namespace kobble::platform {
namespace {

constexpr int kMaxCondition = 80;

// The service's words reach a speech bubble: bounded, and a link only over https.
signals::WeatherSummary bounded(signals::WeatherSummary summary) {
    summary.condition = helpers::ZidaLink::clean(summary.condition, kMaxCondition).value_or("");
    // A chance of 1.4 becomes 1, and -0.2 becomes 0.
    summary.rainChanceNext3h = std::clamp(summary.rainChanceNext3h, 0.0, 1.0);
    if (summary.attributionURL && !summary.attributionURL->starts_with("https://")) summary.attributionURL.reset();
    return summary;
}

std::string tenths(double degrees) {
    char text[32];
    // 13.405 is written "13.4" and 52 "52.0". to_chars adds no closing zero, so the string is cut
    // at the end it returns.
    const auto written = std::to_chars(text, text + sizeof text, degrees, std::chars_format::fixed, 1);
    return std::string(text, written.ptr);
}

} // namespace

ProxyWeatherProvider::ProxyWeatherProvider(std::string baseURL, std::shared_ptr<HttpTransport> transport)
    : baseURL_(std::move(baseURL)), transport_(std::move(transport)) {}

std::string ProxyWeatherProvider::address(double latitude, double longitude) const {
    std::string url = baseURL_;
    // A base with or without its closing slash gives the same address.
    if (!url.ends_with('/')) url += '/';
    return url + "v1/weather?lat=" + tenths(latitude) + "&lon=" + tenths(longitude);
}

void ProxyWeatherProvider::weather(double latitude, double longitude, Done done) {
    transport_->get(address(latitude, longitude), [done = std::move(done)](auto reply) {
        // Every transport error lands here, so an answer that was too large also counts as
        // unreachable.
        if (!reply) {
            done(std::unexpected(Error::unreachable));
            return;
        }
        auto summary = core::decodeText<signals::WeatherSummary>(reply->body);
        if (!summary) {
            done(std::unexpected(Error::unreadable));
            return;
        }
        done(bounded(*std::move(summary)));
    });
}

} // namespace kobble::platform
