#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <optional>
#include <string_view>

namespace kobble::content {

// A size in points for each pet-size setting: of a prop, a belonging, or a vehicle's width.
struct PropSizes {
    double small = 0;
    double medium = 0;
    double large = 0;

    bool operator==(const PropSizes&) const = default;

    template <class Self = PropSizes>
    static constexpr auto fields() {
        return core::fields(core::field("small", &Self::small),
                            core::field("medium", &Self::medium),
                            core::field("large", &Self::large));
    }

    // The size for a pet-size name ("small", "medium", "large", case-sensitive); none otherwise.
    constexpr std::optional<double> points(std::string_view size) const {
        if (size == "small") return small;
        if (size == "medium") return medium;
        if (size == "large") return large;
        return std::nullopt;
    }
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::PropSizes);
