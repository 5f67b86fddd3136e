#pragma once

#include "signals/calendar/TrackedFlight.hpp"
#include "signals/device/RoughLocation.hpp"
#include "signals/web/FollowedFeed.hpp"
#include "signals/web/SiteTarget.hpp"
#include "signals/web/TrackedParcel.hpp"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::signals {

// The one settings record the hub hands every source; each source reads its own fields. Durations
// are seconds. The service endpoints have no default: the application fills them from its
// configuration, and a source whose endpoint is absent fetches nothing.
struct SourceConfig {
    std::vector<SiteTarget> siteTargets;
    double siteInterval = 300;
    bool siteCertificates = false;
    std::optional<std::string> folderBookmark; // the watched folder's path, as the user picked it
    std::set<std::string> folderFileTypes;     // file name extensions
    std::optional<std::string> screenshotsBookmark;
    // The host the latency probe connects to. NetworkManager's own connectivity check on GNOME
    // desktops asks this host, so reaching it means what the desktop means by "online"; the
    // program's configuration (KLPingHost) replaces it.
    std::string pingHost = "nmcheck.gnome.org";
    std::optional<std::set<std::string>> calendarIDs;
    double lookAhead = 1'296'000; // 15 days
    std::vector<std::string> feedURLs;
    double feedInterval = 1800;
    std::vector<FollowedFeed> followedFeeds;
    std::optional<std::string> scoresURL;
    std::vector<std::string> scoreLeagues;
    std::set<std::string> followedTeams;
    std::set<std::string> followedNames;
    std::set<std::string> skippedGames;
    std::optional<std::string> ratesURL;
    std::vector<std::string> rateCurrencies;
    std::string ratesBase = "USD";
    std::optional<std::string> flightsURL;
    std::vector<TrackedFlight> trackedFlights;
    std::optional<std::string> parcelsURL;
    std::vector<TrackedParcel> trackedParcels;
    std::optional<std::string> statusURL;
    // The place the user gave for the weather; none: the desktop's location service is asked.
    std::optional<RoughLocation> place;

    bool operator==(const SourceConfig&) const = default;
};

} // namespace kobble::signals
