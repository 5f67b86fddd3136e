#pragma once

#include "render/look/PetLook.hpp"
#include "stage/held/carry/CarryStyle.hpp"
#include "stage/held/carry/HeldProp.hpp"

#include <QImage>
#include <QSizeF>
#include <cstdint>
#include <optional>
#include <vector>

namespace kobble::stage {

// Still pictures of a pet doing a stage trick (holding a file, at its desk, sat up with a mug),
// drawn offscreen with the stage's own sprite and rigs, for views outside the stage. Main thread
// only: the cache has no lock.
struct StagePictures {
    // What the pet does in the picture; the carry style counts only while holding.
    struct Subject {
        enum class Kind { holding, atDesk, withMug };
        Kind kind = Kind::holding;
        CarryStyle style = CarryStyle::basket;

        static Subject holding(CarryStyle style) { return {Kind::holding, style}; }
        static Subject atDesk() { return {Kind::atDesk}; }
        static Subject withMug() { return {Kind::withMug}; }
        friend bool operator==(const Subject& a, const Subject& b) {
            return a.kind == b.kind && (a.kind != Kind::holding || a.style == b.style);
        }
    };

    // Heights a picture may be asked for, in points: below one there is nothing to draw, above the
    // largest the image would be a needless allocation.
    static constexpr double minPoints = 1, maxPoints = 2048;
    // Drawn at this many pixels a point, so a picture stays sharp on dense screens.
    static constexpr double pixelRatio = 2;

    StagePictures() = delete;

    // The picture `points` high, drawn once per subject, look, whole points and whether an icon was
    // given, then served from a cache kept for the life of the process. A holding pet holds the
    // sample "report.pdf" with `fileIcon` as its icon. None for a height out of range or when
    // nothing could be drawn (and then nothing is kept, so the next call draws again).
    [[nodiscard]] static std::optional<QImage> picture(Subject subject, const render::PetLook& look, double points,
                                                       const std::optional<std::vector<std::uint8_t>>& fileIcon);
    // The pet holding `prop` in the prop's own carry style, drawn anew on every call.
    [[nodiscard]] static std::optional<QImage> holdingPicture(const HeldProp& prop, const render::PetLook& look,
                                                              double points, bool dark);

    // The frame of a picture in the points of a pet drawn 64 points tall; a given prop needs the
    // largest.
    static QSizeF box(Subject subject, bool propGiven);
    // What a holding pet holds when no prop is given.
    static HeldProp sampleProp(CarryStyle style, std::optional<std::vector<std::uint8_t>> icon);
};

} // namespace kobble::stage
