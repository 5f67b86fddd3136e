/*
 * Turns a pill's kind into its colour tokens, and its enabled, pressed and reduced-motion state
 * into opacity and scale.
 */
#include "render/theme/PillButtonStyle.hpp"

#include "render/theme/Theme.hpp"

namespace kobble::render {

ThemeColor PillButtonStyle::label() const {
    return kind == Kind::primary ? Theme::onPrimary : Theme::bubbleInk;
}

ThemeColor PillButtonStyle::fill() const {
    switch (kind) {
    case Kind::primary: return Theme::primary;
    case Kind::quiet: return Theme::cardLine;
    case Kind::secondary:
    case Kind::outlined: break;
    }
    return Theme::bubbleFill;
}

ThemeColor PillButtonStyle::border() const {
    // The primary kind shares the ink border with the outlined one.
    return kind == Kind::secondary || kind == Kind::quiet ? Theme::cardLine : Theme::bubbleInk;
}

double PillButtonStyle::opacity(bool enabled, bool pressed) {
    // Disabled is tested first, so a disabled pill held down stays at 0.4.
    if (!enabled) return disabledOpacity;
    return pressed ? pressedOpacity : 1;
}

double PillButtonStyle::scale(bool pressed, bool reduceMotion) {
    return pressed && !reduceMotion ? pressedScale : 1;
}

} // namespace kobble::render
