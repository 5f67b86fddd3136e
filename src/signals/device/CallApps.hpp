#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace kobble::signals {

// The applications that carry audio or video calls, by desktop entry id (without ".desktop"): the
// vendors' Linux packages and their Flathub builds. The front-application source notes when one
// comes to the front, and the call source asks whether one is running. Ids compare exactly, letter
// case included, as desktop entry ids do.
struct CallApps {
    CallApps() = delete;

    static constexpr std::array<std::string_view, 11> desktopIds{
        // Zoom, Microsoft Teams (the community client), Discord, Slack huddles, Skype, Jitsi Meet
        "Zoom",
        "us.zoom.Zoom",
        "teams-for-linux",
        "com.github.IsmaelMartinez.teams_for_linux",
        "discord",
        "com.discordapp.Discord",
        "slack",
        "com.slack.Slack",
        "skypeforlinux",
        "com.skype.Client",
        "org.jitsi.jitsi-meet",
    };

    static constexpr bool contains(std::string_view desktopId) {
        return std::ranges::find(desktopIds, desktopId) != desktopIds.end();
    }
};

} // namespace kobble::signals
