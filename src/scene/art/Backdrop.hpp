#pragma once

#include "core/codec/EnumIds.hpp"
#include "render/paint/RGB.hpp"

#include <QImage>
#include <QSizeF>
#include <array>
#include <optional>
#include <string_view>

class QPainter;

namespace kobble::scene {

// The painted backgrounds shown behind the pets; their ids are kept in the settings.
enum class Backdrop { meadow, sunset, paper, night, green };

struct BackdropArt {
    BackdropArt() = delete;

    // The English display name, the key the views translate.
    static std::string_view name(Backdrop backdrop);
    // The colour of text and lines drawn over it: white on the dark ones.
    static render::RGB ink(Backdrop backdrop);
    static constexpr render::RGB chromaGreen = render::RGB::opaque(0x00B140);

    // Paints the backdrop over (0, 0, width, height) of the painter's coordinates (y down), leaving
    // the painter's state as it was.
    static void draw(Backdrop backdrop, QPainter& painter, QSizeF size);
    // The backdrop at `scale` pixels per point; none when a side truncates to 0 or less.
    static std::optional<QImage> image(Backdrop backdrop, QSizeF size, double scale);
};

} // namespace kobble::scene

template <>
struct kobble::core::EnumIds<kobble::scene::Backdrop> {
    static constexpr std::array<std::string_view, 5> ids{"meadow", "sunset", "paper", "night", "green"};
};
