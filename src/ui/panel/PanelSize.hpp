#pragma once

#include <QRect>

#include <optional>

namespace kobble::ui {

// How tall the tray panel may be and is: it hangs from the tray icon (or stands on it, on a
// bottom panel) and keeps a margin to the far edge of the screen's free area.
struct PanelSize {
    static constexpr int width = 580;
    static constexpr int margin = 28;
    static constexpr int tallest = 1040;
    static constexpr int lowest = 320;
    static constexpr int withoutScreen = 860;
    static constexpr int lowestHome = 420;

    // The room from `anchorY` (the tray's edge the panel opens from) to the far edge of `free`
    // (the screen's area outside the desktop's panels), less the margin, within the cap and the
    // floor; the floor wins over a small screen. No screen: `withoutScreen`.
    static int available(std::optional<QRect> free, int anchorY);
    // The height it opens at: the home page's measured height (at least `lowestHome`) when known.
    static int opening(int available, std::optional<int> homeHeight);
    // The tray's edge the panel opens from: the top of the free area, or its bottom when the
    // tray was clicked in the lower half (a bottom panel). Without a click, the top.
    static int anchorEdge(const QRect& free, std::optional<QPoint> click);
    // Where the panel of `height` goes: under (or over) the click, kept inside the free area;
    // without a click, in the free area's top-right corner.
    static QRect placed(const QRect& free, std::optional<QPoint> click, int height);
    // The height a resize asks for, or none when it is within a point of `current`.
    static std::optional<int> resized(int current, int requested, int available);
};

} // namespace kobble::ui
