#pragma once

#include "core/time/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace kobble::helpers {

struct HelperContext;

// Whether the user is at the desktop and free to read: input within two minutes, no full-screen
// application, no call.
bool readingMoment(const HelperContext& context);

// How many items were told today and when the last one was: a reading rule tells at most
// `perDay` a day, `spacing` seconds apart.
struct ReadingPace {
    std::optional<core::Date> last;
    std::string day; // the day key the count belongs to
    std::int64_t countToday = 0;

    // Whether another may be told now; the count starts over on a new day.
    bool allows(const HelperContext& context, double spacing, std::int64_t perDay);
    void told(core::Date now);
};

// The name, then " · " and how long ago the item was published when that is less than a day ago.
std::string withAge(const std::string& name, std::optional<core::Date> published, core::Date now);

} // namespace kobble::helpers
