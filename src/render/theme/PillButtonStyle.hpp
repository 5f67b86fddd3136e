#pragma once

#include "render/theme/FontLibrary.hpp"
#include "render/theme/ThemeColor.hpp"

namespace kobble::render {

// The application's one button look: a capsule with a short one-line label, in four kinds and two
// sizes. Every colour is a fixed token, so a pill looks the same in the light and dark appearance.
// The views (QML and the overlay kit) draw it from these values.
struct PillButtonStyle {
    // A filled call to action, a plain white button, a white button outlined in ink, a quiet grey one.
    enum class Kind { primary, secondary, outlined, quiet };

    Kind kind = Kind::primary;
    bool compact = false;

    static constexpr FontWeight fontWeight = FontWeight::semibold;
    // Drawn inside the capsule's edge.
    static constexpr double borderWidth = 2;
    // The press eases out over this long, unless motion is reduced.
    static constexpr double pressSeconds = 0.12;
    static constexpr double disabledOpacity = 0.4;
    static constexpr double pressedOpacity = 0.8;
    static constexpr double pressedScale = 0.97;

    double fontSize() const { return compact ? 13 : 15; }
    // On the leading and trailing edge; there is no vertical inset.
    double horizontalInset() const { return compact ? 12 : 16; }
    double minimumHeight() const { return compact ? 28 : 36; }
    // A compact label keeps its full width (the pill grows); a regular one may be squeezed and
    // then cut short.
    bool keepsFullWidth() const { return compact; }

    ThemeColor label() const;
    ThemeColor fill() const;
    ThemeColor border() const;

    // The whole pill's opacity: dimmed when disabled, a little when held down.
    static double opacity(bool enabled, bool pressed);
    // Held down, the pill shrinks a little, unless motion is reduced.
    static double scale(bool pressed, bool reduceMotion);
    // How long a change of the pressed look animates; 0 (at once) when motion is reduced.
    static double pressDuration(bool reduceMotion) { return reduceMotion ? 0 : pressSeconds; }

    friend bool operator==(const PillButtonStyle&, const PillButtonStyle&) = default;
};

} // namespace kobble::render
