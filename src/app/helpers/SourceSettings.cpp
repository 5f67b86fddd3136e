/*
 * Translates the stored options of the helpers into the fields of a source configuration, and
 * edits the parcel and service lists among those options. The config methods read through
 * optionsOf, which settles whether a helper exists and whether being off matters, and those that
 * need the service build its address in serviceAddress. The editing methods change a copy of the
 * preferences and return it, so the object itself stays as it was until the caller applies the
 * result. serviceNow stands apart: it reads no options and puts a snapshot's report on one service
 * into words.
 */
#include "app/helpers/SourceSettings.hpp"

#include "content/catalogs/helpers/FeedPresets.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/catalogs/helpers/ServiceCatalog.hpp"
#include "content/text/Localization.hpp"
#include "helpers/inputs/HelperInputs.hpp"
#include "core/time/ClockTexts.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/scores/ScoresFollowing.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>
#include <set>

namespace kobble::app {

namespace {

// In seconds: a shorter choice, or one that can't be read, is raised to this.
constexpr double kShortestSiteInterval = 60;
// In seconds: a status feed older than 15 minutes is no longer shown as the present state.
constexpr double kFreshStatus = 900;

// The comma goes before each id but the first, so "a" and "b" give "a,b" and an empty list gives
// an empty text.
std::string joinedIds(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

} // namespace

// The catalogue, the preferences and the readers are kept as references and must outlive this
// object; the service base is its own copy.
SourceSettings::SourceSettings(const content::HelperCatalog& helpers, const helpers::HelperPreferences& preferences,
                               const OptionReaders& readers, std::optional<std::string> serviceBase, bool desktopWeather)
    : helpers_(helpers), preferences_(preferences), readers_(readers), serviceBase_(std::move(serviceBase)),
      desktopWeather_(desktopWeather) {}

std::optional<helpers::HelperOptions> SourceSettings::optionsOf(std::string_view helperId, bool whenOn) const {
    const content::HelperDefinition* helper = helpers_.helper(helperId);
    // The null check has to stay first, since isOn is handed the definition itself.
    if (helper == nullptr || (whenOn && !preferences_.isOn(*helper))) return std::nullopt;
    return helpers::HelperOptions(*helper, preferences_.setting(helperId).options);
}

std::optional<std::string> SourceSettings::serviceAddress(std::string_view path) const {
    if (!serviceBase_) return std::nullopt;
    // A base with or without a closing slash gives the same address, provided `path` does not
    // begin with one.
    return *serviceBase_ + (serviceBase_->ends_with('/') ? "" : "/") + std::string(path);
}

void SourceSettings::siteConfig(signals::SourceConfig& config) const {
    const auto options = optionsOf("site", false);
    if (!options) return;
    // Without a reader the targets already in `config` stay, while the interval and the
    // certificate choice below are still written.
    if (readers_.siteTargets) config.siteTargets = readers_.siteTargets(options->string("urls"));
    // A duration that can't be read counts as 0 and so ends at the shortest interval: 30 seconds
    // become 60, while 300 stay 300.
    const double every = helpers::HelperOptions::parseDuration(options->string("every")).value_or(0);
    config.siteInterval = std::max(every, kShortestSiteInterval);
    config.siteCertificates = options->boolean("certificate");
}

void SourceSettings::followConfig(signals::SourceConfig& config) const {
    const auto options = optionsOf("follow", true);
    // An unset reader leaves the feeds in `config` untouched, as does a helper that is off.
    if (options && readers_.followedFeeds) config.followedFeeds = readers_.followedFeeds(options->string("feeds"));
}

void SourceSettings::newsConfig(signals::SourceConfig& config) const {
    if (const auto options = optionsOf("news", false))
        config.feedURLs = content::FeedPresets::urls(options->list("sources"), options->string("custom"));
}

void SourceSettings::parcelConfig(signals::SourceConfig& config, core::Date now, const core::Calendar& calendar) const {
    const auto options = optionsOf("parcel", true);
    if (!options) return;
    config.parcelsURL = serviceAddress("v1/parcels");
    // The day is taken from `now` in the user's calendar, so what counts as today changes at local
    // midnight.
    config.trackedParcels = helpers::ParcelEntry::tracked(options->string("parcels"),
                                                          helpers::LocalDay::of(now, calendar).key(), calendar);
}

void SourceSettings::ratesConfig(signals::SourceConfig& config) const {
    const auto options = optionsOf("rates", true);
    if (!options) return;
    std::vector<std::string> currencies;
    // Both sides of a pair are needed, as either may differ from the base. The pairs EUR to USD
    // and USD to GBP give EUR, USD, USD, GBP, and after sorting and dropping repeats EUR, GBP,
    // USD.
    for (const auto& [from, to] : helpers::HelperInputs::ratePairs(options->string("pairs"))) {
        currencies.push_back(from);
        currencies.push_back(to);
    }
    // unique drops equal neighbours and nothing else, so the list must be sorted first. It returns
    // the leftover tail, which the erase then cuts off.
    std::ranges::sort(currencies);
    const auto repeats = std::ranges::unique(currencies);
    currencies.erase(repeats.begin(), repeats.end());
    // The rates come quoted against the base, which is never fetched itself.
    std::erase(currencies, config.ratesBase);
    // `ratesBase` is read from `config` just above, so it must hold its final value before this
    // method runs.
    config.ratesURL = serviceAddress("v1/rates");
    config.rateCurrencies = std::move(currencies);
}

void SourceSettings::flightConfig(signals::SourceConfig& config, core::Date now, const core::Calendar& calendar,
                                  const std::string& locale) const {
    const auto options = optionsOf("flight", true);
    if (!options) return;
    config.flightsURL = serviceAddress("v1/flights");
    config.trackedFlights = helpers::HelperInputs::trackedFlights(options->string("trips"), options->string("flights"),
                                                                  now, calendar, locale);
    // Flights of yesterday may still land; older ones are over. Yesterday by the calendar: after a
    // night the clocks went forward, 24 hours back is the day before.
    const core::Date yesterday = calendar.addingDays(now, -1).value_or(now.adding(-86'400));
    // The comparison below is strict, so a flight dated on the cut-off day itself stays. It relies
    // on flight dates being written in the same form as the day's key.
    const std::string cutOff = helpers::LocalDay::of(yesterday, calendar).key();
    std::erase_if(config.trackedFlights, [&cutOff](const signals::TrackedFlight& flight) { return flight.date < cutOff; });
}

// A configured base rules out the note for every helper, and the list decides for the rest. A
// helper that starts to depend on the service needs its id here, or its set-up will not explain
// its silence.
std::optional<std::string> SourceSettings::serviceNote(std::string_view helperId) const {
    static constexpr std::string_view served[] = {"rates", "ratewatch", "flight", "parcel", "status", "scores", "weather"};
    if (serviceBase_ || std::ranges::find(served, helperId) == std::end(served)) return std::nullopt;
    // Weather is in the list because the service can answer it, but it needs no note when the
    // desktop's library does.
    if (helperId == "weather" && desktopWeather_) return std::nullopt;
    return content::L("Needs the Kobble service, which this copy isn't set up with, so it stays quiet.");
}

// Being on is checked apart from the list, since followedServices also answers for a helper that
// is off. With nothing followed no address is written.
void SourceSettings::statusConfig(signals::SourceConfig& config, const content::ServiceCatalog& services) const {
    // The followed ids stay with the rule: the source reads every service's status.
    if (optionsOf("status", true) && !followedServices(services).empty())
        config.statusURL = serviceAddress("v1/status");
}

void SourceSettings::scoresConfig(signals::SourceConfig& config, core::Date now) const {
    // The address may be none here; it is handed on as it is together with the options.
    if (const auto options = optionsOf("scores", true))
        helpers::ScoresFollowing::config(*options, serviceAddress("v1/scores"), now, config);
}

std::vector<helpers::ParcelEntry> SourceSettings::parcelEntries() const {
    // Reads the raw setting and not optionsOf, which would bring in the catalogue's definition of
    // the helper.
    const auto stored = preferences_.setting("parcel").options;
    const auto text = stored.find("parcels");
    // A missing text is decoded as an empty list, so a helper never set up and one with no parcels
    // look alike to the editor.
    return helpers::ParcelEntry::decode(text == stored.end() ? "[]" : text->second);
}

helpers::HelperPreferences SourceSettings::savingParcelEntries(const std::vector<helpers::ParcelEntry>& entries) const {
    helpers::HelperPreferences preferences = preferences_;
    preferences.update("parcel", [&entries](helpers::HelperSetting& setting) {
        setting.options["parcels"] = helpers::ParcelEntry::encode(entries);
        // Emptying the list leaves the switch as it is; nothing here turns the helper off.
        if (!setting.on && !entries.empty()) setting.on = true;
    });
    return preferences;
}

// Walking the catalogue and not the stored list gives the fixed order, drops ids the catalogue no
// longer has and lists a repeated id once. The helper may be off, so that the editor still shows
// the choices.
std::vector<std::string> SourceSettings::followedServices(const content::ServiceCatalog& services) const {
    const auto options = optionsOf("status", false);
    if (!options) return {};
    const std::vector<std::string> chosen = options->list("services");
    std::vector<std::string> followed;
    for (const content::ServiceDefinition& service : services.services)
        if (std::ranges::find(chosen, service.id) != chosen.end()) followed.push_back(service.id);
    return followed;
}

helpers::HelperPreferences SourceSettings::settingFollowed(const content::ServiceCatalog& services,
                                                           const std::string& id, bool follow) const {
    // Starts from the ids the catalogue knows, so saving any change also clears unknown ones from
    // the stored text. With a, b and c in the catalogue and "c,a" stored, following b saves
    // "a,b,c".
    const std::vector<std::string> now = followedServices(services);
    std::set<std::string, std::less<>> chosen(now.begin(), now.end());
    if (follow)
        chosen.insert(id);
    else
        chosen.erase(id);
    std::vector<std::string> ordered;
    // The set is in text order, so the list is built anew in catalogue order. An `id` the
    // catalogue lacks is lost here.
    for (const content::ServiceDefinition& service : services.services)
        if (chosen.contains(service.id)) ordered.push_back(service.id);
    helpers::HelperPreferences preferences = preferences_;
    preferences.update("status", [&ordered](helpers::HelperSetting& setting) {
        setting.options["services"] = joinedIds(ordered);
    });
    return preferences;
}

// The checks run from the whole feed down to the one service: no feed, a feed too old, no report
// on this service, then the reported state. The mood stays unknown unless a state sets it, so each
// early return leaves it so.
ServiceNow SourceSettings::serviceNow(const content::ServiceDefinition& service, const signals::SignalSnapshot& snapshot,
                                      core::Date now, const core::Calendar& calendar, const std::string& locale) {
    using Mood = ServiceNow::Mood;
    using signals::ServiceState;
    ServiceNow shown{service.id, service.name, Mood::unknown, {}};
    const auto& feed = snapshot.serviceStatus;
    if (!feed) {
        shown.words = snapshot.serviceStatusReachable ? content::L("Not checked yet")
                                                      : content::L("Can't reach the status feed right now");
        return shown;
    }
    // Checked before the report is read, so an old "ok" is not passed off as the present state. A
    // feed exactly 900 seconds old still counts.
    if (now.since(feed->updated) > kFreshStatus) {
        const core::ClockTexts texts{.calendar = calendar, .locale = locale};
        shown.words = content::L("Last checked {time}; waiting for a fresh look", {{"time", texts.time(feed->updated)}});
        return shown;
    }
    const auto report = feed->report(service.id);
    if (!report) {
        shown.words = content::L("Not checked yet");
        return shown;
    }
    // The feed's own summary goes before the stock words for a disturbed service; a partial and a
    // major outage share one mood and differ in words.
    switch (report->state) {
    case ServiceState::ok:
        shown.mood = Mood::fine;
        shown.words = content::L("All good");
        break;
    case ServiceState::degraded:
        shown.mood = Mood::slow;
        shown.words = report->summary.value_or(content::L("Running slow"));
        break;
    case ServiceState::partial:
        shown.mood = Mood::trouble;
        shown.words = report->summary.value_or(content::L("Part of it is out"));
        break;
    case ServiceState::major:
        shown.mood = Mood::trouble;
        shown.words = report->summary.value_or(content::L("It's out"));
        break;
    case ServiceState::unknown:
        shown.words = content::L("Its status page didn't answer");
        break;
    }
    return shown;
}

} // namespace kobble::app
