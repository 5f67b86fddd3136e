#pragma once

#include "core/time/Date.hpp"
#include "helpers/lists/ParcelEntry.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "signals/SourceConfig.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::content {
struct HelperCatalog;
struct ServiceCatalog;
struct ServiceDefinition;
} // namespace kobble::content

namespace kobble::core {
class Calendar;
}

namespace kobble::signals {
struct SignalSnapshot;
}

namespace kobble::app {

// The readers of option texts that only the desktop layer can parse (addresses through Qt).
struct OptionReaders {
    std::function<std::vector<signals::SiteTarget>(const std::string&)> siteTargets;
    std::function<std::vector<signals::FollowedFeed>(const std::string&)> followedFeeds;
};

// A followed service as the user sees it: how it is doing, in words.
struct ServiceNow {
    enum class Mood { fine, slow, trouble, unknown };
    std::string id;
    std::string name;
    Mood mood = Mood::unknown;
    std::string words;
    bool operator==(const ServiceNow&) const = default;
};

// The helpers' options as the web and travel sources' settings, and the parcel and service lists that the
// option editors read and write. The write operations give new preferences for the caller to
// apply, which rebuilds the source settings.
class SourceSettings {
public:
    // `serviceBase`: the application service's base address; none when no service is configured,
    // and then the parcel, status and scores sources get no address and fetch nothing.
    // `desktopWeather`: the desktop's weather library answers the weather without the service.
    SourceSettings(const content::HelperCatalog& helpers, const helpers::HelperPreferences& preferences,
                   const OptionReaders& readers, std::optional<std::string> serviceBase, bool desktopWeather = false);

    // Each writes its own fields of `config`. The site fields are written whether or not the
    // site helper is on; the others only while their helper is on.
    void siteConfig(signals::SourceConfig& config) const;
    void followConfig(signals::SourceConfig& config) const;
    // The chosen preset feeds and the user's own https feeds.
    void newsConfig(signals::SourceConfig& config) const;
    void parcelConfig(signals::SourceConfig& config, core::Date now, const core::Calendar& calendar) const;
    // The currencies of every pair of the rates helper while it is on, each once and sorted, without
    // the base.
    void ratesConfig(signals::SourceConfig& config) const;
    // The saved trips and the typed flights of yesterday or later; month names are read in
    // `locale` too.
    void flightConfig(signals::SourceConfig& config, core::Date now, const core::Calendar& calendar,
                      const std::string& locale) const;

    // What the helper set-up says of a helper that asks the program's service when this copy has
    // none configured: it is off for that reason, which is no fault. None for other helpers.
    std::optional<std::string> serviceNote(std::string_view helperId) const;
    void statusConfig(signals::SourceConfig& config, const content::ServiceCatalog& services) const;
    // The followed teams and games, their leagues and the service's scores address.
    void scoresConfig(signals::SourceConfig& config, core::Date now) const;

    // The parcels stored in the parcel helper's setting (not its default).
    std::vector<helpers::ParcelEntry> parcelEntries() const;
    // Stores the list; a non-empty list switches the helper on unless the user switched it.
    helpers::HelperPreferences savingParcelEntries(const std::vector<helpers::ParcelEntry>& entries) const;
    // The followed service ids the catalogue knows, in catalogue order.
    std::vector<std::string> followedServices(const content::ServiceCatalog& services) const;
    // Follows or stops following a service; never switches the status helper on or off.
    helpers::HelperPreferences settingFollowed(const content::ServiceCatalog& services, const std::string& id,
                                               bool follow) const;

    static ServiceNow serviceNow(const content::ServiceDefinition& service, const signals::SignalSnapshot& snapshot,
                                 core::Date now, const core::Calendar& calendar, const std::string& locale);

private:
    // The effective options of a helper; none when the catalogue lacks it or, with `whenOn`,
    // when it is off.
    std::optional<helpers::HelperOptions> optionsOf(std::string_view helperId, bool whenOn) const;
    std::optional<std::string> serviceAddress(std::string_view path) const;

    const content::HelperCatalog& helpers_;
    const helpers::HelperPreferences& preferences_;
    const OptionReaders& readers_;
    std::optional<std::string> serviceBase_;
    bool desktopWeather_ = false;
};

} // namespace kobble::app
