#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {

// A learning platform's assignment feed, or any other calendar.
enum class CalendarFeedKind { canvas, calendar };

// A connected calendar feed. Its address is a secret and lives in the link's secret store, not here.
struct CalendarLink {
    core::Uuid id;
    CalendarFeedKind kind = CalendarFeedKind::calendar;
    std::string host;
    std::optional<core::Date> syncedAt;
    std::optional<std::string> name;

    bool operator==(const CalendarLink&) const = default;

    template <class Self = CalendarLink>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("kind", &Self::kind),
                            core::field("host", &Self::host), core::field("syncedAt", &Self::syncedAt),
                            core::field("name", &Self::name));
    }
};

} // namespace kobble::app

template <>
struct kobble::core::EnumIds<kobble::app::CalendarFeedKind> {
    static constexpr std::array<std::string_view, 2> ids{"canvas", "calendar"};
};

KOBBLE_CODEC(kobble::app::CalendarLink);
