/*
 * Small geometry records shared by the reel's snapshots, each able to list its members by name for
 * the codec. The codec lines at the end pair with definitions in ReplayRecords.cpp, so a new
 * record needs a line in both places.
 */
#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

namespace kobble::audio {

// Global desktop points: origin at the bottom-left of the main display, y upwards.
struct ReelPoint {
    double x = 0;
    double y = 0;
    bool operator==(const ReelPoint&) const = default;
    // A member added to the struct enters the comparison by itself but has to be listed here by
    // hand.
    template <class Self = ReelPoint>
    static constexpr auto fields() {
        return core::fields(core::field("x", &Self::x), core::field("y", &Self::y));
    }
};

// Also serves as a pair of scale factors, where a negative component mirrors a prop.
struct ReelSize {
    double width = 0;
    double height = 0;
    bool operator==(const ReelSize&) const = default;
    template <class Self = ReelSize>
    static constexpr auto fields() {
        return core::fields(core::field("width", &Self::width), core::field("height", &Self::height));
    }
};

struct ReelRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const ReelRect&) const = default;
    template <class Self = ReelRect>
    static constexpr auto fields() {
        return core::fields(core::field("x", &Self::x), core::field("y", &Self::y),
                            core::field("width", &Self::width), core::field("height", &Self::height));
    }
};

} // namespace kobble::audio

KOBBLE_CODEC(kobble::audio::ReelPoint);
KOBBLE_CODEC(kobble::audio::ReelSize);
KOBBLE_CODEC(kobble::audio::ReelRect);
