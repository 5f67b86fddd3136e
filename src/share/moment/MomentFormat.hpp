#pragma once

#include "core/codec/EnumIds.hpp"

#include <QSize>
#include <array>
#include <string_view>

namespace kobble::share {

// The two shapes a moment video comes in; both are 1080 pixels wide, one pixel to a drawing unit.
enum class MomentFormat { story, square };

// Where the parts of a frame sit in one format. Heights are pixels from the bottom edge.
struct MomentLayout {
    QSize size;
    // The part of the camera's view below the feet of the pets it follows.
    double floorShare = 0;
    int captionFontSize = 0;
    double captionBottom = 0; // the newest caption bubble's bottom
    double tagBelowTop = 0;   // the title tag's centre, below the top edge
    double markBaseline = 0;
    double linkBaseline = 0;

    double aspect() const { return static_cast<double>(size.width()) / size.height(); }
};

inline MomentLayout layoutOf(MomentFormat format) {
    if (format == MomentFormat::square)
        return {.size = {1080, 1080},
                .floorShare = 0.30,
                .captionFontSize = 42,
                .captionBottom = 80,
                .tagBelowTop = 170,
                .markBaseline = 1080 - 98,
                .linkBaseline = 1080 - 138};
    return {.size = {1080, 1920},
            .floorShare = 0.34,
            .captionFontSize = 50,
            .captionBottom = 170,
            .tagBelowTop = 250,
            .markBaseline = 1920 - 98,
            .linkBaseline = 1920 - 138};
}

} // namespace kobble::share

template <>
struct kobble::core::EnumIds<kobble::share::MomentFormat> {
    static constexpr std::array<std::string_view, 2> ids{"story", "square"};
};
