#pragma once

#include "core/Outlined.hpp"
#include "core/time/Date.hpp"
#include "signals/device/VolumeInfo.hpp"
#include "signals/payload/AgentUpdate.hpp"
#include "signals/payload/CommandFinished.hpp"
#include "signals/payload/SayRequest.hpp"
#include "signals/web/FollowedItem.hpp"
#include "signals/web/Headline.hpp"
#include "signals/scores/ScoreMoment.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The one-shot happenings a source or the application hands to the hub, which passes each at once
// to every event stream. Events live only in memory.
namespace kobble::signals::event {

// A file has settled in the downloads folder.
struct DownloadFinished {
    std::string name;
    std::string url;
    std::int64_t bytes = 0;
    bool operator==(const DownloadFinished&) const = default;
};

// A file has settled in the watched folder.
struct FolderFileReady {
    std::string name;
    std::string url;
    std::int64_t bytes = 0;
    bool operator==(const FolderFileReady&) const = default;
};

// A new screenshot has settled.
struct ScreenshotReady {
    std::string name;
    std::string url;
    std::int64_t bytes = 0;
    bool operator==(const ScreenshotReady&) const = default;
};

// One site check finished.
struct SiteChecked {
    std::string url;
    bool ok = false;
    std::optional<int> status; // the answer's status code, when there was an answer
    std::optional<std::string> label;
    bool operator==(const SiteChecked&) const = default;
};

// One latency probe; absent when it failed.
struct Latency {
    std::optional<double> milliseconds;
    bool operator==(const Latency&) const = default;
};

// A script or the command line has a pet say something.
struct Say {
    SayRequest request;
    bool operator==(const Say&) const = default;
};

// A shell command has finished.
struct CommandFinished {
    signals::CommandFinished finished;
    bool operator==(const CommandFinished&) const = default;
};

// A coding agent changed state.
struct Agent {
    AgentUpdate update;
    bool operator==(const Agent&) const = default;
};

// The fresh headlines of one feed document.
struct Headlines {
    std::vector<Headline> items;
    bool operator==(const Headlines&) const = default;
};

// The fresh items of one followed feed.
struct Followed {
    std::vector<FollowedItem> items;
    bool operator==(const Followed&) const = default;
};

// The expiry of a checked site's certificate.
struct SiteCertificate {
    std::string url;
    std::optional<std::string> label;
    core::Date expires;
    bool operator==(const SiteCertificate&) const = default;
};

// A moment in a followed game.
struct Score {
    ScoreMoment moment;
    bool operator==(const Score&) const = default;
};

// Part of the vocabulary; nothing emits it yet.
struct VolumeMounted {
    VolumeInfo volume;
    bool operator==(const VolumeMounted&) const = default;
};

// A volume went away: its display name, or the empty text.
struct VolumeUnmounted {
    std::string name;
    bool operator==(const VolumeUnmounted&) const = default;
};

// From the adapter to battery.
struct ChargerUnplugged {
    bool operator==(const ChargerUnplugged&) const = default;
};

// From battery to the adapter.
struct ChargerPlugged {
    bool operator==(const ChargerPlugged&) const = default;
};

// An external display was added; the number of all screens.
struct Docked {
    int displays = 0;
    bool operator==(const Docked&) const = default;
};

// The last external display went away.
struct Undocked {
    bool operator==(const Undocked&) const = default;
};

// A VPN tunnel went down while the network stayed up.
struct VpnDropped {
    bool operator==(const VpnDropped&) const = default;
};

// The computer woke from sleep.
struct Wake {
    bool operator==(const Wake&) const = default;
};

// Part of the vocabulary; the application watches the screen lock itself.
struct ScreenLocked {
    bool operator==(const ScreenLocked&) const = default;
};

struct ScreenUnlocked {
    bool operator==(const ScreenUnlocked&) const = default;
};

} // namespace kobble::signals::event

namespace kobble::signals {

// A class rather than an alias, so headers can name it without this one.
struct SignalEvent
    : std::variant<event::DownloadFinished, event::FolderFileReady, event::ScreenshotReady,
                   event::SiteChecked, event::Latency, event::Say, event::CommandFinished, event::Agent,
                   event::Headlines, event::Followed, event::SiteCertificate, event::Score,
                   event::VolumeMounted, event::VolumeUnmounted, event::ChargerUnplugged,
                   event::ChargerPlugged, event::Docked, event::Undocked, event::VpnDropped, event::Wake,
                   event::ScreenLocked, event::ScreenUnlocked> {
    using variant::variant;
    KOBBLE_OUTLINED_VARIANT(SignalEvent);

    const variant& asVariant() const { return *this; }
};

} // namespace kobble::signals
