/*
 * Checks how the user's helper choices become the fields of a SourceConfig that say what to fetch
 * from the web. WebChoices keeps the preferences, builds a SourceSettings from them on demand with
 * the catalogues in the content folder, and lets each config method fill its own part of a config.
 * A field left unset means there is nothing to ask, so many checks are about what must stay empty:
 * a helper that is off, no known service followed, no service address. The rest covers the lists
 * kept inside options, such as parcels, and the words for a service's state.
 */
#include "app/helpers/SourceSettings.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/catalogs/helpers/ServiceCatalog.hpp"
#include "core/time/Calendar.hpp"
#include "helpers/fixtures/CentreFixture.hpp"
#include "helpers/options/LocalDay.hpp"
#include "signals/SignalSnapshot.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using helpers::test::at;
using helpers::test::utc;

std::string contentText(const std::string& name) {
    // The folder is fixed when the tests are built, so they can run from any directory. A file
    // that can't be opened gives an empty text here, and the trouble shows when the caller decodes
    // it.
    std::ifstream file(KOBBLE_SOURCE_DIR "/content/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

const content::HelperCatalog& shippedHelpers() {
    // Decoded once, at the first call; the reference then stays good for the rest of the run.
    static const auto catalog = content::HelperCatalog::decode(contentText("helpers.json")).value();
    return catalog;
}

const content::ServiceCatalog& shippedServices() {
    static const auto catalog = content::ServiceCatalog::decode(contentText("services.json")).value();
    return catalog;
}

// The user's choices for the web helpers, and the settings they make.
struct WebChoices {
    helpers::HelperPreferences preferences;
    std::vector<std::string> readTexts; // what the option readers were given
    // Both readers ignore what the text says and return a fixed number of blank entries, 1 site or
    // 2 feeds, so a test can tell from the size alone that the right reader was used. They hold
    // this, so a WebChoices has to be used in place: a copy's readers would still write to the
    // first one's readTexts.
    OptionReaders readers{
        .siteTargets =
            [this](const std::string& text) {
                readTexts.push_back(text);
                return std::vector<signals::SiteTarget>(1);
            },
        .followedFeeds =
            [this](const std::string& text) {
                readTexts.push_back(text);
                return std::vector<signals::FollowedFeed>(2);
            },
    };

    void set(const std::string& helper, std::optional<bool> on, std::map<std::string, std::string> options = {}) {
        preferences.update(helper, [&](helpers::HelperSetting& setting) {
            // Written even when it is nullopt, which puts the helper back to having no choice of
            // its own.
            setting.on = on;
            // Options not named in the call keep their text, so a test can switch a helper off and
            // leave its list as it was.
            for (auto& [id, text] : options) setting.options[id] = text;
        });
    }
    // Built anew from the preferences as they are now, so ask again after a change. Passing
    // nullopt plays an app with no service address.
    SourceSettings settings(std::optional<std::string> base = "https://api.kobble.example/") const {
        return {shippedHelpers(), preferences, readers, std::move(base)};
    }
    signals::SourceConfig config() const {
        signals::SourceConfig config;
        // One SourceSettings fills one config in four passes. News, rates, flights and scores
        // aren't among them; their tests call those methods directly.
        const SourceSettings web = settings();
        web.siteConfig(config);
        web.parcelConfig(config, at(), utc());
        web.statusConfig(config, shippedServices());
        web.followConfig(config);
        return config;
    }
};

// Unlike the other web helpers tested here, the site's options are read whether it is on or off. A
// bare number counts as minutes, so "5" gives 300 seconds, while "30 s" and the unreadable "often"
// both come out at 60.
TEST(SourceSettings, ReadsTheSiteChecksEvenWhileTheSiteHelperIsOff) {
    const struct {
        std::string every;
        double interval;
    } cases[] = {{"30 s", 60}, {"5", 300}, {"2 hours", 7200}, {"often", 60}, {"15 min", 900}};
    for (const auto& c : cases) {
        WebChoices choices;
        choices.set("site", false, {{"every", c.every}, {"urls", "https://shop.example"}, {"certificate", "false"}});
        const auto config = choices.config();
        EXPECT_EQ(config.siteInterval, c.interval) << c.every;
        EXPECT_EQ(config.siteTargets.size(), 1U);
        EXPECT_FALSE(config.siteCertificates);
        // Exactly one text: the site list was read once, and the feed reader wasn't asked because
        // the follow helper has no choice and is off.
        EXPECT_EQ(choices.readTexts, std::vector<std::string>{"https://shop.example"});
    }
    EXPECT_TRUE(WebChoices{}.config().siteCertificates) << "the catalogue warns by default";
}

TEST(SourceSettings, ReadsTheChosenPresetsAndTheUsersOwnHttpsFeeds) {
    WebChoices choices;
    // Of the presets, the unknown paper is dropped. Of the user's own lines, spaces around an
    // address are trimmed, and plain http, a scheme in capitals and text that is no address are
    // left out. The line that repeats the NPR preset adds nothing.
    choices.set("news", std::nullopt,
                {{"sources", "NPR News,No Such Paper,BBC News"},
                 {"custom", "  https://own.example/feed.xml \n\nhttp://plain.example/rss\nHTTPS://loud.example/rss\r\n"
                            "https://feeds.npr.org/1001/rss.xml\nnot an address"}});
    signals::SourceConfig config;
    choices.settings().newsConfig(config);
    // BBC comes before NPR although the user named them the other way round, and the user's own
    // feed follows the presets.
    EXPECT_EQ(config.feedURLs, (std::vector<std::string>{"https://feeds.bbci.co.uk/news/rss.xml",
                                                         "https://feeds.npr.org/1001/rss.xml",
                                                         "https://own.example/feed.xml"}));
}

// Each row switches on one helper at most and checks all three fields, so a helper that filled
// another's field would show. Status needs more than its switch: at least one followed id must be
// in the catalogue.
TEST(SourceSettings, FillsTheFollowParcelAndStatusFieldsOnlyWhileTheirHelperIsOn) {
    const struct {
        std::string name;
        bool followOn, parcelOn, statusOn;
        std::string services;
        bool feeds, parcels, status;
    } cases[] = {
        {"all off", false, false, false, "driftbox", false, false, false},
        {"follow on", true, false, false, "", true, false, false},
        {"parcels on", false, true, false, "", false, true, false},
        {"status on, nothing followed", false, false, true, "", false, false, false},
        {"status on, an unknown id followed", false, false, true, "nosuch", false, false, false},
        {"status on and followed", false, false, true, "codeharbor", false, false, true},
    };
    for (const auto& c : cases) {
        WebChoices choices;
        choices.set("follow", c.followOn, {{"feeds", "Builds = https://b.example/feed"}});
        // An empty list on purpose: the parcels address depends on the switch and not on there
        // being a parcel.
        choices.set("parcel", c.parcelOn, {{"parcels", "[]"}});
        choices.set("status", c.statusOn, {{"services", c.services}});
        const auto config = choices.config();
        EXPECT_EQ(config.followedFeeds.size(), c.feeds ? 2U : 0U) << c.name;
        // The base ends in a slash and the result has just one there, so the path is joined
        // without doubling it.
        EXPECT_EQ(config.parcelsURL, c.parcels ? std::optional<std::string>("https://api.kobble.example/v1/parcels")
                                               : std::nullopt)
            << c.name;
        EXPECT_EQ(config.statusURL, c.status ? std::optional<std::string>("https://api.kobble.example/v1/status")
                                             : std::nullopt)
            << c.name;
    }
    WebChoices unconfigured;
    // On and following a known service, so the lack of a base address is the one thing that keeps
    // the field empty.
    unconfigured.set("status", true, {{"services", "driftbox"}});
    signals::SourceConfig config;
    unconfigured.settings(std::nullopt).statusConfig(config, shippedServices());
    EXPECT_FALSE(config.statusURL) << "no service, no address";
}

TEST(SourceSettings, AsksForTheRateHelpersCurrenciesAndTheFollowedFlights) {
    WebChoices choices;
    signals::SourceConfig none;
    choices.settings().ratesConfig(none);
    choices.settings().flightConfig(none, at(), utc(), "en");
    EXPECT_FALSE(none.ratesURL || none.flightsURL) << "their helpers are off";

    // Five pairs name six currencies. USD is the base and is skipped, and EUR, named twice, is
    // fetched once, which leaves five in alphabetical order.
    choices.set("rates", true, {{"pairs", "eur usd\ngbp usd\njpy eur\nchf usd\nsek usd"}});
    // CAD appears in no other pair, so it would show in rateCurrencies if the rate watch's pairs
    // were mixed in.
    choices.set("ratewatch", true, {{"pairs", "usd cad"}});
    // LH123 on 20 December is given both as a saved trip and as a typed line and must be tracked
    // once. The typed "ba 9" has no date and takes today's; it comes after the saved trip.
    choices.set("flight", true, {{"trips", R"([{"id":"0D1E4A39-5C3B-4DB1-9B3E-5E2A6C3A1F10","number":"LH123","date":"2026-12-20"}])"},
                                 {"flights", "ba 9\nlh 123 dec 20"}});
    signals::SourceConfig config;
    const SourceSettings web = choices.settings();
    web.ratesConfig(config);
    web.flightConfig(config, at(), utc(), "en");
    EXPECT_EQ(config.ratesURL, "https://api.kobble.example/v1/rates");
    EXPECT_EQ(config.rateCurrencies, (std::vector<std::string>{"CHF", "EUR", "GBP", "JPY", "SEK"}))
        << "every pair, the fifth too, but neither the base nor the rate watch's pairs";
    EXPECT_EQ(config.flightsURL, "https://api.kobble.example/v1/flights");
    EXPECT_EQ(config.trackedFlights, (std::vector<signals::TrackedFlight>{{"LH123", "2026-12-20"},
                                                                          {"BA9", helpers::LocalDay::of(at(), utc()).key()}}));

    signals::SourceConfig unconfigured;
    choices.settings(std::nullopt).ratesConfig(unconfigured);
    EXPECT_FALSE(unconfigured.ratesURL) << "no service, no address";
    // These helpers depend on the service, so each has a note for the user when no address is set
    // and none when there is one.
    for (const char* helper : {"rates", "ratewatch", "flight", "parcel", "status", "scores", "weather"}) {
        EXPECT_TRUE(choices.settings(std::nullopt).serviceNote(helper).has_value()) << helper;
        EXPECT_FALSE(choices.settings().serviceNote(helper).has_value()) << helper;
    }
    EXPECT_FALSE(choices.settings(std::nullopt).serviceNote("news").has_value()) << "reads feeds of its own";
    // The last argument says that the desktop supplies the weather. It lifts the note from weather
    // alone; rates still has one.
    const SourceSettings desktopWeather(shippedHelpers(), choices.preferences, choices.readers, std::nullopt, true);
    EXPECT_FALSE(desktopWeather.serviceNote("weather").has_value()) << "the desktop's weather needs no service";
    EXPECT_TRUE(desktopWeather.serviceNote("rates").has_value());
}

// USD is the base on either side of a pair, so "usd eur" and "eur usd" together ask for EUR once.
// For flights the cut is by calendar day: yesterday stays, the day before goes, and a date far
// ahead stays.
TEST(SourceSettings, FetchesEachPairsCurrencyOnceButTheBaseAndFlightsFromYesterdayOn) {
    const struct {
        std::string pairs;
        std::vector<std::string> currencies;
    } rates[] = {{"eur gbp\ngbp jpy", {"EUR", "GBP", "JPY"}}, {"usd eur\neur usd", {"EUR"}}, {"", {}}};
    for (const auto& r : rates) {
        WebChoices choices;
        choices.set("rates", true, {{"pairs", r.pairs}});
        signals::SourceConfig config;
        choices.settings().ratesConfig(config);
        EXPECT_EQ(config.rateCurrencies, r.currencies) << r.pairs;
        // The address follows the switch, so the row with no currency to fetch has it too.
        EXPECT_TRUE(config.ratesURL) << r.pairs;
    }

    // Going back by 86,400 seconds gives the day before here because the calendar is UTC, where no
    // day is longer or shorter.
    const std::string yesterday = helpers::LocalDay::of(core::Date{at().secondsSince1970 - 86'400}, utc()).key();
    const std::string before = helpers::LocalDay::of(core::Date{at().secondsSince1970 - 2 * 86'400}, utc()).key();
    const std::string nextYear = helpers::LocalDay::of(core::Date{at().secondsSince1970 + 365 * 86'400.0}, utc()).key();
    WebChoices choices;
    choices.set("flight", true,
                {{"trips", R"([{"id":"0D1E4A39-5C3B-4DB1-9B3E-5E2A6C3A1F10","number":"LH1","date":")" + yesterday +
                               R"("},{"id":"0D1E4A39-5C3B-4DB1-9B3E-5E2A6C3A1F11","number":"LH2","date":")" + before +
                               R"("},{"id":"0D1E4A39-5C3B-4DB1-9B3E-5E2A6C3A1F12","number":"LH3","date":")" + nextYear + R"("}])"}});
    signals::SourceConfig config;
    choices.settings().flightConfig(config, at(), utc(), "en");
    // LH2, two days old, is the one dropped; LH3, 365 days ahead, shows that there is no such
    // limit on later dates.
    EXPECT_EQ(config.trackedFlights, (std::vector<signals::TrackedFlight>{{"LH1", yesterday}, {"LH3", nextYear}}));

    // 00:30 on 30 March 2026 in Berlin, after a night of 23 hours: 24 hours back is the 28th.
    WebChoices spring;
    // By the calendar yesterday is the 29th, so LH1 stays and LH2 goes. Taking 24 hours off the
    // clock would land at 23:30 on the 28th and let LH2 through.
    spring.set(
        "flight", true,
        {{"trips", R"([{"id":"0D1E4A39-5C3B-4DB1-9B3E-5E2A6C3A1F10","number":"LH1","date":"2026-03-29"},)"
                   R"({"id":"0D1E4A39-5C3B-4DB1-9B3E-5E2A6C3A1F11","number":"LH2","date":"2026-03-28"}])"}});
    signals::SourceConfig springConfig;
    spring.settings().flightConfig(springConfig, core::Date::fromSeconds(1774823400),
                                   *core::Calendar::inTimeZone("Europe/Berlin"), "en");
    EXPECT_EQ(springConfig.trackedFlights, (std::vector<signals::TrackedFlight>{{"LH1", "2026-03-29"}}));
}

TEST(SourceSettings, GivesTheScoresSourceTheFollowedTeamsWhileTheHelperIsOnAndAServiceIsSet) {
    const std::string teams = R"([{"id":"57","tla":"ARS","name":"Arsenal FC","league":"PL"}])";
    WebChoices choices;
    choices.set("scores", true, {{"teams", teams}});
    signals::SourceConfig config;
    choices.settings().scoresConfig(config, at());
    EXPECT_EQ(config.scoresURL, "https://api.kobble.example/v1/scores");
    EXPECT_EQ(config.scoreLeagues, std::vector<std::string>{"PL"});
    EXPECT_EQ(config.followedTeams, std::set<std::string>{"57"});
    // Names are kept for matching in lower case and without the "FC"; the short form "ARS" isn't
    // among them.
    EXPECT_EQ(config.followedNames, std::set<std::string>{"arsenal"});

    signals::SourceConfig unconfigured;
    choices.settings(std::nullopt).scoresConfig(unconfigured, at());
    EXPECT_FALSE(unconfigured.scoresURL) << "no service, no address: the source stays off";

    // Only the switch changes; the team is still in the options.
    choices.set("scores", false);
    signals::SourceConfig off;
    choices.settings().scoresConfig(off, at());
    // Compared with a blank config as a whole, so a single field written while the helper is off
    // would fail.
    EXPECT_EQ(off, signals::SourceConfig{});
}

TEST(SourceSettings, LooksUpTheFirstTenParcelsOnceForSixtyDays) {
    const auto entry = [](std::string number, std::string added) {
        // Each entry gets a random id, so the repeated AB123456 can be told only by its number.
        return helpers::ParcelEntry{core::Uuid::random(), std::move(number), {}, {}, std::move(added)};
    };
    std::vector<helpers::ParcelEntry> entries{entry("AB123456", "2026-10-19"), entry("CD123456", "2026-10-18"),
                                              entry("AB123456", "2026-12-01"), entry("EF123456", "someday"),
                                              entry("GH123456", "2026-12-25")};
    // These are entries 6 to 11. NUM00005 is the eleventh and is left out although just seven
    // numbers are kept, so the limit of ten counts places in the list before the others are
    // dropped.
    for (int i = 0; i < 6; ++i) entries.push_back(entry("NUM0000" + std::to_string(i), "2026-12-01"));
    // From 19 October to 18 December is 12 + 30 + 18 = 60 days, the last age that still counts.
    const auto tracked = helpers::ParcelEntry::tracked(helpers::ParcelEntry::encode(entries), "2026-12-18", utc());
    std::vector<std::string> numbers;
    for (const auto& parcel : tracked) numbers.push_back(parcel.number);
    EXPECT_EQ(numbers, (std::vector<std::string>{"AB123456", "GH123456", "NUM00000", "NUM00001", "NUM00002",
                                                 "NUM00003", "NUM00004"}))
        << "60 days back in, 61 out, a repeat once, an unreadable day out, a later day in, the 11th out";
    // Text that is valid JSON but no list gives no entries instead of an error.
    EXPECT_TRUE(helpers::ParcelEntry::decode("{\"id\": 1}").empty());
    EXPECT_TRUE(helpers::ParcelEntry::decode(R"([{"number": "AB123456", "added": "2026-12-01"}])").empty())
        << "an entry without its id";
    // The round trip keeps the repeat, the old entry and the unreadable day: sorting out is
    // tracked's work, not decode's.
    EXPECT_EQ(helpers::ParcelEntry::decode(helpers::ParcelEntry::encode(entries)), entries);
}

// Saving a list turns the helper on just when the user has made no choice and there is something
// to look up. A helper switched off stays off but still keeps its list.
TEST(SourceSettings, SavingParcelsSwitchesAnUntouchedHelperOn) {
    const std::vector<helpers::ParcelEntry> one{{core::Uuid::random(), "AB123456", "dhl", "Mum", "2026-12-18"}};
    const struct {
        std::string name;
        std::optional<bool> on;
        std::vector<helpers::ParcelEntry> entries;
        std::optional<bool> after;
    } cases[] = {
        {"untouched, one parcel", std::nullopt, one, true},
        {"untouched, no parcel", std::nullopt, {}, std::nullopt},
        {"switched off", false, one, false},
    };
    for (const auto& c : cases) {
        WebChoices choices;
        // Skipped for the untouched rows, so the preferences hold no parcel setting at all before
        // the save.
        if (c.on) choices.set("parcel", c.on);
        // Saving returns new preferences and leaves the old ones as they are, so the result has to
        // be assigned.
        choices.preferences = choices.settings().savingParcelEntries(c.entries);
        EXPECT_EQ(choices.preferences.setting("parcel").on, c.after) << c.name;
        EXPECT_EQ(choices.settings().parcelEntries(), c.entries) << c.name;
    }
    EXPECT_TRUE(WebChoices{}.settings().parcelEntries().empty()) << "the default is not the user's list";
}

TEST(SourceSettings, FollowsServicesInCatalogueOrderWithoutSwitchingTheHelper) {
    WebChoices choices;
    choices.set("status", std::nullopt, {{"services", "meetloop,nosuch"}});
    EXPECT_EQ(choices.settings().followedServices(shippedServices()), std::vector<std::string>{"meetloop"});
    choices.preferences = choices.settings().settingFollowed(shippedServices(), "driftbox", true);
    // The list is written anew in the catalogue's order, driftbox first, and the unknown id is
    // dropped on the way.
    EXPECT_EQ(choices.preferences.setting("status").options.at("services"), "driftbox,meetloop");
    // The switch is an optional, so this asks that no choice was stored; a stored false would fail
    // here.
    EXPECT_FALSE(choices.preferences.setting("status").on);
    choices.preferences = choices.settings().settingFollowed(shippedServices(), "meetloop", false);
    EXPECT_EQ(choices.settings().followedServices(shippedServices()), std::vector<std::string>{"driftbox"});
    EXPECT_FALSE(choices.config().statusURL) << "followed, but the helper is off";
}

TEST(SourceSettings, DescribesAFollowedServiceInWords) {
    using Mood = ServiceNow::Mood;
    using signals::ServiceState;
    const auto report = [](ServiceState state, std::optional<std::string> summary = {}) {
        signals::ServiceReport r;
        r.id = "driftbox";
        r.state = state;
        r.summary = std::move(summary);
        return r;
    };
    const auto feed = [](double age, std::vector<signals::ServiceReport> reports) {
        // The age is in seconds before at(), the moment that serviceNow is given as the present.
        return std::optional(signals::ServiceStatusFeed{at(-age), std::move(reports)});
    };
    // A feed is fresh up to and including 900 seconds, as in the "major" row, and stale at 901,
    // when even an ok report counts as unknown. A summary in the report replaces the stock words
    // but not the mood. With no feed, reachable decides between "not checked" and "can't reach".
    const struct {
        std::string name;
        std::optional<signals::ServiceStatusFeed> status;
        bool reachable;
        Mood mood;
        std::string words;
    } cases[] = {
        {"not read yet", {}, true, Mood::unknown, "Not checked yet"},
        {"unreachable", {}, false, Mood::unknown, "Can't reach the status feed right now"},
        {"stale", feed(901, {report(ServiceState::ok)}), true, Mood::unknown,
         "Last checked 9:44\u202FAM; waiting for a fresh look"},
        {"not in the feed", feed(60, {}), true, Mood::unknown, "Not checked yet"},
        {"ok", feed(60, {report(ServiceState::ok)}), true, Mood::fine, "All good"},
        {"slow with a summary", feed(60, {report(ServiceState::degraded, "Uploads lag")}), true, Mood::slow,
         "Uploads lag"},
        {"slow", feed(60, {report(ServiceState::degraded)}), true, Mood::slow, "Running slow"},
        {"partial", feed(60, {report(ServiceState::partial)}), true, Mood::trouble, "Part of it is out"},
        {"major", feed(900, {report(ServiceState::major)}), true, Mood::trouble, "It's out"},
        {"unknown", feed(60, {report(ServiceState::unknown)}), true, Mood::unknown, "Its status page didn't answer"},
    };
    const content::ServiceDefinition& driftbox = *shippedServices().service("driftbox");
    for (const auto& c : cases) {
        signals::SignalSnapshot snapshot;
        snapshot.serviceStatus = c.status;
        snapshot.serviceStatusReachable = c.reachable;
        const ServiceNow now = SourceSettings::serviceNow(driftbox, snapshot, at(), utc(), "en");
        EXPECT_EQ(now.mood, c.mood) << c.name;
        EXPECT_EQ(now.words, c.words) << c.name;
        // Holds in the rows with no report too, so the name has to come from the catalogue's
        // definition and not from the feed.
        EXPECT_EQ(now.name, "Driftbox");
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
