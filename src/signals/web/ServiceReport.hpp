#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"
#include "signals/web/ServiceState.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::signals {

// One service in the status feed.
struct ServiceReport {
    std::string id;
    std::string name;
    std::optional<std::string> page; // its status page
    ServiceState state = ServiceState::unknown;
    std::optional<core::Date> since;
    std::optional<std::string> incident;
    std::optional<std::string> summary;
    std::optional<std::vector<std::string>> affected;

    bool operator==(const ServiceReport&) const = default;

    template <class Self = ServiceReport>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("page", &Self::page), core::field("state", &Self::state),
                            core::field("since", &Self::since), core::field("incident", &Self::incident),
                            core::field("summary", &Self::summary), core::field("affected", &Self::affected));
    }
};

} // namespace kobble::signals

namespace kobble::core {

template <class T>
struct JsonCodec;

// Written as an ordinary record. Read as one too, except that the service may add states, so a
// state we do not know (or none) reads as unknown, and a report without a name takes its id.
template <>
struct JsonCodec<signals::ServiceReport> {
    static signals::ServiceReport decode(const Json& j);
};

} // namespace kobble::core

KOBBLE_CODEC(kobble::signals::ServiceReport);
