/*
 * Turns the session's environment into one decision, how the pets get on screen, and a sentence
 * describing it. Environment reading is kept apart from the choice: chooseStage looks only at the
 * SessionFacts it is given, so the same facts lead to the same route. A failure comes back as
 * localized text for the user, not as a code.
 */
#include "platform/stage/StageChoice.hpp"

#include "content/text/Localization.hpp"
#include "platform/wayland/WaylandClient.hpp"

#include <cstdlib>
#include <string_view>

namespace kobble::platform {

namespace {

// A variable set to an empty string counts as unset.
bool setAndNotEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

SessionFacts SessionFacts::fromEnvironment() {
    const char* forced = std::getenv("KOBBLE_STAGE");
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const bool compositor = setAndNotEmpty("WAYLAND_DISPLAY");
    // A null `forced` must become "" because a std::string cannot be built from a null pointer.
    // The layer shell is asked about only when WAYLAND_DISPLAY is set, so XDG_SESSION_TYPE=wayland
    // alone gives wayland true and layerShell false.
    return {
        .forced = forced ? forced : "",
        .wayland = compositor || (session && std::string_view(session) == "wayland"),
        .xDisplay = setAndNotEmpty("DISPLAY"),
        .layerShell = compositor && WaylandClient::offersLayerShell({}),
    };
}

std::expected<StageRoute, std::string> chooseStage(const SessionFacts& facts) {
    if (!facts.forced.empty() && facts.forced != "x11" && facts.forced != "wayland") {
        return std::unexpected(content::L("KOBBLE_STAGE is x11 or wayland. Unset it to let Kobble choose."));
    }
    if (facts.forced == "wayland") {
        // Checked before the layer shell, which is missing outside Wayland too: the other order
        // would blame a compositor that isn't there.
        if (!facts.wayland) {
            return std::unexpected(content::L("KOBBLE_STAGE=wayland asks for overlays drawn by a Wayland compositor, "
                                              "and this is not a Wayland session. Unset it to let Kobble choose."));
        }
        if (!facts.layerShell) {
            return std::unexpected(
                content::L("KOBBLE_STAGE=wayland asks for overlays drawn by the Wayland compositor, and this one "
                           "offers no layer shell (zwlr_layer_shell_v1). Unset it to show the pets through "
                           "XWayland."));
        }
        return StageRoute::wayland;
    }
    // From here `forced` is empty or "x11".
    if (!facts.wayland) return StageRoute::x11;
    // A forced "x11" skips this even where the layer shell is offered: with DISPLAY set it ends at
    // xwayland.
    if (facts.layerShell && facts.forced.empty()) return StageRoute::wayland;
    if (facts.xDisplay) return StageRoute::xwayland;
    if (facts.forced.empty()) {
        return std::unexpected(
            content::L("This Wayland compositor offers no layer shell (zwlr_layer_shell_v1) for Kobble's pets, and "
                       "XWayland is not running (DISPLAY is not set). Turn XWayland on in the desktop's "
                       "settings, or log in to an X11 (Xorg) session."));
    }
    // Reached only with KOBBLE_STAGE=x11, so the text leaves the layer shell out.
    return std::unexpected(
        content::L("Kobble shows its pets on this Wayland desktop through XWayland, and XWayland "
                   "is not running (DISPLAY is not set). Turn XWayland on in the desktop's "
                   "settings, or log in to an X11 (Xorg) session."));
}

std::string routeSummary(StageRoute route, bool windowTops) {
    switch (route) {
    case StageRoute::x11:
        return content::L(
            "The pets are shown on this X11 desktop: they walk its floors and the tops of its windows.");
    case StageRoute::xwayland:
        return content::L("The pets are shown through XWayland: they walk the floors and the tops of X11 "
                          "applications' windows only; windows of Wayland applications are not seen.");
    case StageRoute::wayland:
        if (windowTops) {
            return content::L("The pets are shown by the Wayland compositor, over every window: they walk the "
                              "floors and the tops of its windows.");
        }
        return content::L("The pets are shown by the Wayland compositor, over every window; it does not tell "
                          "where its windows are, so they walk only the floors along the bottom of each output.");
    }
    // No default above, so a value outside the enumerators ends here with an empty string.
    return {};
}

} // namespace kobble::platform
