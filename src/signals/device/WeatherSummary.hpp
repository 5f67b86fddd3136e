#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"

#include <optional>
#include <string>

namespace kobble::signals {

// The local weather at one moment; readers judge its freshness by `fetchedAt`.
struct WeatherSummary {
    double rainChanceNext3h = 0; // the highest chance of rain in the coming three hours, 0 to 1
    double temperatureC = 0;
    double highC = 0;
    double lowC = 0;
    std::string condition; // a short description
    core::Date fetchedAt;
    std::optional<std::string> attributionURL;

    bool operator==(const WeatherSummary&) const = default;

    template <class Self = WeatherSummary>
    static constexpr auto fields() {
        return core::fields(
            core::field("rainChanceNext3h", &Self::rainChanceNext3h),
            core::field("temperatureC", &Self::temperatureC), core::field("highC", &Self::highC),
            core::field("lowC", &Self::lowC), core::field("condition", &Self::condition),
            core::field("fetchedAt", &Self::fetchedAt), core::field("attributionURL", &Self::attributionURL));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::WeatherSummary);
