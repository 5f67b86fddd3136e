/*
 * Runs an AppModel against fakes for the sources, friends, version service, update window and
 * usage ping, and reads from them what a settings change or a service answer set off. The fixture
 * builds the model without starting it; some tests only change settings, others also call start.
 * Version fetches stay open until a test calls the stored callback, so stored state can be checked
 * before any answer. Where work may still be running, settle() comes before the checks.
 */
#include "app/fixtures/ModelFakes.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::FakePingSender;
using test::ModelFixture;

struct CountingFriends : Friends {
    int refreshes = 0;
    void refresh() override { ++refreshes; }
};
// A version service whose answers the test gives; fetches wait until it answers them.
struct ScriptedGate : ServiceVerdicts {
    VersionVerdict cached;
    ServiceSwitches switches;
    // Callbacks are added and not taken out, so the size counts all fetches so far and back() is
    // the latest one, answered or not.
    std::vector<std::function<void(VersionVerdict)>> waiting;
    VersionVerdict cachedVerdict() const override { return cached; }
    ServiceSwitches cachedSwitches() const override { return switches; }
    void check(std::function<void(VersionVerdict)> done) override { waiting.push_back(std::move(done)); }
};
// The update window's openings, with the words it shows, and its closings.
struct NotedWindows {
    std::vector<std::string> calls;
    std::shared_ptr<WindowDoor> door = std::make_shared<WindowDoor>();

    // The handlers hold this object's address while the door is shared with the model. The object
    // has to stay where it was built: a copy would share the door, but its own calls would stay
    // empty.
    NotedWindows() {
        door->on<windows::UpdateRequired>([this](const windows::UpdateRequired& r) { calls.push_back("show update: " + r.message.value_or("")); });
        door->onClose([this](std::string_view id) { calls.push_back("close " + std::string(id)); }); }
};

struct NetworkFixture : ModelFixture {
    std::shared_ptr<test::NeededHub> needing = std::make_shared<test::NeededHub>();
    std::shared_ptr<test::NotedHelpers> helpers = std::make_shared<test::NotedHelpers>();
    std::shared_ptr<CountingFriends> friends = std::make_shared<CountingFriends>();
    std::shared_ptr<ScriptedGate> gate = std::make_shared<ScriptedGate>();
    NotedWindows windows;
    std::shared_ptr<FakePingSender> ping = std::make_shared<FakePingSender>();

    explicit NetworkFixture(bool headless = false) {
        // The household is stored before the model is built, so this is not a first run.
        store(1);
        using signals::SignalKind;
        helpers->sources = {SignalKind::weather, SignalKind::scores, SignalKind::feeds, SignalKind::flights,
                            SignalKind::calendar};
        AppModel::Options opts = options({.hub = needing,
                                          .helpers = helpers,
                                          .friends = friends,
                                          .verdicts = gate,
                                          .windows = windows.door});
        opts.headless = headless;
        opts.usagePingSender = ping;
        opts.serviceDomain = "kobble.app";
        model = std::make_unique<AppModel>(std::move(opts));
    }
    // Needs at least one update of the sources before it, as back() on an empty list is undefined.
    const std::set<std::string>& lastNeeded() const { return needing->needed.back(); }
};

TEST(AppModelNetwork, NothingGoesOnlineBeforeAConnectionIsChosen) {
    NetworkFixture f;
    // Sharing is switched on so that the missing connection is what holds the ping back, not the
    // user's wish.
    f.setSettings([](AppSettings& s) { s.shareUsage = true; });
    EXPECT_FALSE(f.model->isOnline());
    // Asks for an update by hand, so that lastNeeded() has an entry to read. The calendar stays in
    // it because it needs no network.
    f.model->updateSources();
    for (const auto& kind : NetworkUses::networkSources()) EXPECT_FALSE(f.lastNeeded().contains(kind)) << kind;
    EXPECT_TRUE(f.lastNeeded().contains("calendar"));
    f.model->usage().pingTick(false);
    EXPECT_TRUE(f.ping->sent.empty());
}

TEST(AppModelNetwork, ChoosingOnlineRunsEveryStep) {
    NetworkFixture f;
    f.setSettings([](AppSettings& s) { s.shareUsage = true; });
    // Counts from here, so refreshes made before the connection is chosen don't matter.
    const int refreshesBefore = f.friends->refreshes;
    // The network mode is left at its default: choosing a connection is enough to go online.
    f.setSettings([](AppSettings& s) { s.connectionChosen = true; });
    f.settle();

    EXPECT_TRUE(f.lastNeeded().contains("weather"));
    EXPECT_EQ(f.friends->refreshes, refreshesBefore + 1);
    EXPECT_EQ(f.gate->waiting.size(), 1u); // the version fetch, at once
    EXPECT_EQ(f.ping->sent.size(), 1u);
}

TEST(AppModelNetwork, GoingOfflineCancelsThePingAndStopsTheNetworkSources) {
    NetworkFixture f;
    f.setSettings([](AppSettings& s) {
        s.shareUsage = true;
        s.connectionChosen = true;
    });
    const int cancelsBefore = f.ping->cancels;
    f.setSettings([](AppSettings& s) { s.networkMode = NetworkMode::offline; });
    f.settle();

    EXPECT_EQ(f.ping->cancels, cancelsBefore + 1);
    EXPECT_FALSE(f.lastNeeded().contains("weather"));
    EXPECT_EQ(f.gate->waiting.size(), 1u); // only the one from going online
}

// The settings are the ones that set off the refresh, the fetch and the ping on a desktop. Here
// all four fakes stay untouched, and lastNeeded() can't be used because no set was handed over.
TEST(AppModelNetwork, AHeadlessModelGoesOnlineWithoutTheNetwork) {
    NetworkFixture f(true);
    f.setSettings([](AppSettings& s) {
        s.shareUsage = true;
        s.connectionChosen = true;
    });
    f.settle();
    EXPECT_TRUE(f.needing->needed.empty()); // a headless model runs no sources
    EXPECT_EQ(f.friends->refreshes, 0);
    EXPECT_TRUE(f.gate->waiting.empty());
    EXPECT_TRUE(f.ping->sent.empty());
}

TEST(AppModelSwitches, PausedServicesAndComingSoonMarksApplyFromTheStoredSwitches) {
    NetworkFixture f;
    f.setSettings([](AppSettings& s) { s.connectionChosen = true; });
    content::HelperDefinition flight{.id = "flight"};
    content::HelperDefinition parcel{.id = "parcel"};
    parcel.comingSoon = true;
    // The first model goes before the content and the switches change, so the second finds both in
    // place when it is built and started.
    f.model.reset();
    f.content = test::withHelpers(*f.content, {flight, parcel});
    // The entries go by service name, which can differ from the source kind and the helper id:
    // "news" pauses the kind "feeds", and "flights" marks the helper "flight". A mark of coming
    // soon alone doesn't pause the source.
    f.gate->switches.services = {{"scores", {.enabled = false}},
                                 {"news", {.enabled = false}},
                                 {"parcel", {.enabled = false}}, // no such service: pauses nothing
                                 {"flights", {.enabled = true, .soon = true}}};
    AppModel::Options opts = f.options(
        {.hub = f.needing, .helpers = f.helpers, .friends = f.friends, .verdicts = f.gate, .windows = f.windows.door});
    f.model = std::make_unique<AppModel>(std::move(opts));
    f.model->start();
    f.settle();

    EXPECT_EQ(f.model->pausedSourceKinds(), (std::set<std::string>{"scores", "feeds"}));
    EXPECT_FALSE(f.lastNeeded().contains("scores"));
    EXPECT_FALSE(f.lastNeeded().contains("feeds"));
    EXPECT_TRUE(f.lastNeeded().contains("flights"));
    EXPECT_EQ(f.model->helperCatalog().helper("flight")->comingSoon, true);
    EXPECT_EQ(f.model->helperCatalog().helper("parcel")->comingSoon, true); // no entry: as loaded
    ASSERT_EQ(f.helpers->catalogs.size(), 1u);
    EXPECT_EQ(f.helpers->catalogs.back(), f.model->helperCatalog());

    // The service lifts the mark; equal switches afterwards change nothing.
    f.gate->switches.services["flights"].soon = false;
    // Changing the fake's switches tells the model nothing. An answer carries a verdict but no
    // switches, so the model has to read the cached switches again when one arrives.
    ASSERT_FALSE(f.gate->waiting.empty());
    f.gate->waiting.back()(VersionVerdict::allowed());
    EXPECT_EQ(f.model->helperCatalog().helper("flight")->comingSoon, false);
    // The second answer brings the same switches, so the sources are not set again and the
    // catalogs stay at two: one from the start, one from the lifted mark.
    const auto sourcesSet = f.needing->needed.size();
    f.model->versionChecks().checkNow(f.clock->now());
    f.gate->waiting.back()(VersionVerdict::allowed());
    EXPECT_EQ(f.needing->needed.size(), sourcesSet);
    EXPECT_EQ(f.helpers->catalogs.size(), 2u);
}

TEST(AppModelVersion, ARetiredVersionHidesThePetsUntilTheServiceAllowsIt) {
    NetworkFixture f;
    // Set after the fixture built the model, so the stored verdict must be read later than in the
    // model's construction.
    f.gate->cached = VersionVerdict::retired("Please update");
    f.setSettings([](AppSettings& s) { s.connectionChosen = true; });
    f.model->start(); // the stored verdict applies before any answer
    f.settle();
    // Picks one setting out of all those the stage was given, in order, so a repeated "on" would
    // show as a second entry.
    auto hides = [&] {
        std::vector<std::string> seen;
        for (const auto& call : f.stage->settings)
            if (call.starts_with("hidden.retired")) seen.push_back(call);
        return seen;
    };
    EXPECT_EQ(hides(), std::vector<std::string>{"hidden.retired=on"});
    EXPECT_EQ(f.windows.calls, std::vector<std::string>{"show update: Please update"});

    ASSERT_FALSE(f.gate->waiting.empty());
    f.gate->waiting.back()(VersionVerdict::retired("Please update")); // the same: nothing
    EXPECT_EQ(f.windows.calls.size(), 1u);
    // Asks for a new fetch, so that the next answer goes to a callback of its own.
    f.model->versionChecks().checkNow(f.clock->now());
    f.gate->waiting.back()(VersionVerdict::retired("Version 2 is out")); // a new message opens it again
    f.model->versionChecks().checkNow(f.clock->now());
    f.gate->waiting.back()(VersionVerdict::allowed());
    EXPECT_EQ(f.windows.calls, (std::vector<std::string>{"show update: Please update", "show update: Version 2 is out", "close update"}));
    EXPECT_EQ(hides().back(), "hidden.retired=off");
    EXPECT_EQ(f.model->versionVerdict(), VersionVerdict::allowed());
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
