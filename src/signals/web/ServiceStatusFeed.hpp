#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"
#include "signals/web/ServiceReport.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace kobble::signals {

// The service-status feed as last read; `core::decodeText<ServiceStatusFeed>` reads the service's
// answer.
struct ServiceStatusFeed {
    core::Date updated;
    std::vector<ServiceReport> services;

    bool operator==(const ServiceStatusFeed&) const = default;

    // The first report of the service with exactly this id.
    std::optional<ServiceReport> report(std::string_view id) const;

    template <class Self = ServiceStatusFeed>
    static constexpr auto fields() {
        return core::fields(core::field("updated", &Self::updated), core::field("services", &Self::services));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::ServiceStatusFeed);
