#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "friends/records/CrossLabel.hpp"
#include "friends/records/Visit.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::friends {

// A pet setting off to the friend household `to`.
struct VisitRequest {
    std::string to;
    VisitingPet pet;

    bool operator==(const VisitRequest&) const = default;
    template <class Self = VisitRequest>
    static constexpr auto fields() {
        return core::fields(core::field("to", &Self::to), core::field("pet", &Self::pet));
    }
};

// The labels the pets earned from each other, sent when a visit ends; the list may be empty.
struct VisitEnd {
    std::vector<CrossLabel> labels;

    bool operator==(const VisitEnd&) const = default;
    template <class Self = VisitEnd>
    static constexpr auto fields() {
        return core::fields(core::field("labels", &Self::labels));
    }
};

inline constexpr std::string_view visitsPath = "/v1/visits";

// "/v1/visits?direction=incoming" or "...=outgoing".
std::string visitListPath(bool incoming);
// "/v1/visits/{id}/{action}"; none for an id no path segment can carry.
std::optional<std::string> visitPath(std::string_view visitID, std::string_view action);

// The live socket's address for the service at `base`: "v1/live" added to the base's own path,
// "ws" for plain http to this computer's loopback and "wss" for everything else, so a signed
// upgrade never travels in clear to another computer. None when `base` has no host.
std::optional<std::string> liveAddress(std::string_view base);

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::VisitRequest);
KOBBLE_CODEC(kobble::friends::VisitEnd);
