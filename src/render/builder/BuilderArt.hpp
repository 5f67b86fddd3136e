#pragma once

#include "core/codec/Codec.hpp"
#include "core/Kind.hpp"
#include "core/Mood.hpp"
#include "core/Pose.hpp"
#include "core/codec/Record.hpp"
#include "render/look/OutfitPiece.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::render {

// What an outfit-building tool needs from the art: where designs go on a kind, and the pet drawn
// with every palette colour replaced by a placeholder it can find and recolour in the SVG.
struct BuilderArt {
    BuilderArt() = delete;

    // Where a body design is clipped on a kind and where its head pieces go.
    struct DesignGeometry {
        std::vector<std::string> include; // clip areas, intersected
        std::vector<std::string> exclude; // cut out of the clip
        std::string outline;              // stroked over a design
        double neckline = 0;              // a garment's top edge
        double headTop = 0;
        double eyes = 0;
        double neck = 0; // the anchor of neck accessories, apart from the garment's neckline
        double headWidth = 0;

        friend bool operator==(const DesignGeometry&, const DesignGeometry&) = default;

        template <class Self = DesignGeometry>
        static constexpr auto fields() {
            return core::fields(
                core::field("include", &Self::include), core::field("exclude", &Self::exclude),
                core::field("outline", &Self::outline), core::field("neckline", &Self::neckline),
                core::field("headTop", &Self::headTop), core::field("eyes", &Self::eyes),
                core::field("neck", &Self::neck), core::field("headWidth", &Self::headWidth));
        }
    };

    // The palette colours a tool may recolour, in the palette's order ("slots" is a Qt keyword).
    static const std::array<std::string_view, 38> colourSlots;

    static constexpr std::string_view garmentPlaceholder = "#5E7A31";
    static constexpr std::string_view accessoryPlaceholder = "#3A6B8C";
    static constexpr std::string_view kitSecondPlaceholder = "#A13F6E";

    // A colour of its own for each slot index: "#8652" and two hex digits of 32 + index for
    // indexes 0 to 199; any other index, negative ones too, still gives a valid colour.
    static std::string placeholder(int index);
    static DesignGeometry designGeometry(core::Kind kind);
    // The dressed pet as an SVG document, every slot colour replaced by its placeholder and body
    // garments left unclipped.
    static std::string svg(core::Kind kind, core::Pose pose, core::Mood mood, int frame,
                           const std::vector<OutfitPiece>& outfit);
};

} // namespace kobble::render

KOBBLE_CODEC(kobble::render::BuilderArt::DesignGeometry);
