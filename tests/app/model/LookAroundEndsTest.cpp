/*
 * Checks which events end a look around. A model is built with a counting LookAround and fake
 * system events, brought live and online, and then given one event per case. The number of
 * stopLook calls that the event adds is compared with the expected count, so events that must not
 * stop it are covered too.
 */
#include "app/fixtures/FakeSystemEvents.hpp"
#include "app/fixtures/ModelFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

// Look around as the model sees it: it only counts the stops asked of it.
struct StoppedLook : LookAround {
    int stops = 0;
    void stopLook() override { ++stops; }
};

TEST(LookAroundEnds, WhenTheComputerOrScreensSleepTheScreenLocksTheUserSwitchesOrTheModeTurnsOffline) {
    struct Case {
        const char* name;
        // Takes both the fixture and the system events, because going offline is a settings change
        // while the other cases come from the system.
        std::function<void(test::ModelFixture&, test::FakeSystemEvents&)> happen;
        int stops;
    };
    const std::vector<Case> cases = {
        {"sleep", [](test::ModelFixture&, test::FakeSystemEvents& s) { s.sleep(); }, 1},
        {"lock", [](test::ModelFixture&, test::FakeSystemEvents& s) { s.lock(); }, 1},
        {"unlock", [](test::ModelFixture&, test::FakeSystemEvents& s) { s.unlock(); }, 0},
        {"wake", [](test::ModelFixture&, test::FakeSystemEvents& s) { s.wake(); }, 0},
        {"session left", [](test::ModelFixture&, test::FakeSystemEvents& s) { s.leaveSession(); }, 1},
        {"screens slept", [](test::ModelFixture&, test::FakeSystemEvents& s) { s.sleepScreens(); }, 1},
        {"offline",
         [](test::ModelFixture& f, test::FakeSystemEvents&) {
             f.setSettings([](AppSettings& s) { s.networkMode = NetworkMode::offline; });
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelFixture f;
        f.store(1);
        const auto look = std::make_shared<StoppedLook>();
        const auto system = std::make_shared<test::FakeSystemEvents>();
        auto options = f.options(Services{.lookAround = look});
        // The fake events go into the options before the model is constructed, so that the model
        // listens to the same object the case later fires on.
        options.systemEvents = system;
        f.model = std::make_unique<AppModel>(std::move(options));
        f.model->startLive();
        // The model is put online first, so that the offline case is a real change of mode.
        f.setSettings([](AppSettings& s) {
            s.connectionChosen = true;
            s.networkMode = NetworkMode::online;
        });
        f.settle();
        // Making the model, going live and the settings above may already have asked for stops, so
        // only the difference counts. If two stops came before and the event adds one, the result
        // is 3 - 2 = 1.
        const int before = look->stops;
        c.happen(f, *system);
        // Read without a settle in between: the stop has to happen within the event itself, not in
        // later work.
        EXPECT_EQ(look->stops - before, c.stops);
    }
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
