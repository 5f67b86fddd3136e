#pragma once

#include "share/cards/EpisodeCardData.hpp"
#include "share/cards/WeeklyRecapData.hpp"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>

namespace kobble::render {
class Theme;
}

namespace kobble::share {

// The share cards as opaque pictures at their share sizes, and a picture as PNG bytes. The cards
// are drawn at a fixed scale from their points (3 and 2.7), so no picture is resampled. Texts take
// the theme's fonts; the colours are the cards' own.
struct ShareRenderer {
    ShareRenderer() = delete;

    static constexpr QSize episodeSize{1080, 1920};
    static constexpr QSize recapSize{1080, 1350};

    // None when the picture cannot be made.
    static std::optional<QImage> episodeCard(const EpisodeCardData& data, const render::Theme& theme);
    static std::optional<QImage> weeklyRecap(const WeeklyRecapData& data, const render::Theme& theme);
    // None when the picture is empty or the encoder fails.
    static std::optional<QByteArray> png(const QImage& picture);
};

} // namespace kobble::share
