/*
 * Runs look around through serviceLook instead of the rig's fake run, to check that the real time
 * limit and stop reach the user-facing state. Starting takes two steps: startLookAround asks for a
 * pass, and looking around is on once answerPass delivers a good one.
 */
#include "LookRig.hpp"
#include "app/nearby/ServiceLook.hpp"
#include "nearby/service/fixtures/FakeComputer.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace {

// This household's look around on the real look-around service, alone on a fake network whose
// clock moves only when the test says.
struct LookOnTheService {
    // Declared before the platform, which is built on it, and before the rig, so it outlives both.
    nearby::test::FakeLan network;
    std::shared_ptr<nearby::test::ManualNearbyClock> clock =
        std::make_shared<nearby::test::ManualNearbyClock>(nearby::test::sessionStart);
    std::shared_ptr<nearby::test::FakePlatform> platform = std::make_shared<nearby::test::FakePlatform>(
        network, nearby::test::FakeLan::Place{*nearby::NearbyLookAddress::Bytes::fromText("192.168.1.10")});
    std::shared_ptr<nearby::test::ManualWorker> worker = std::make_shared<nearby::test::ManualWorker>();
    LookRig rig;

    LookOnTheService() {
        // The rig has a clock of its own, which dates the passes. It is set to the network's time
        // so that pass lifetimes and the run's deadline agree.
        rig.doors.f.clock->set(clock->now());
        // Replaces the look the rig came with. The lambda holds this, so the struct must not be
        // moved.
        rig.look = rig.make(serviceLook([this] {
            return nearby::NearbyPlatform{.publisher = platform,
                                          .browser = platform,
                                          .resolver = platform,
                                          .transport = platform,
                                          .interfaces = platform,
                                          .clock = clock,
                                          .worker = worker};
        }));
    }
};

TEST(LookAroundOverTheService, TurnsItselfOffAfterTenMinutes) {
    LookOnTheService home;
    home.rig.look->startLookAround("Bee", [](std::optional<std::string>) {});
    home.rig.calls->answerPass(home.rig.newPass(86400));
    ASSERT_TRUE(home.rig.look->lookOn());
    EXPECT_EQ(home.rig.look->lookDeadline(), home.clock->now().adding(600));

    // Only the network's clock moves, so the end comes from the service: still on at 599 seconds,
    // off at 600.
    home.clock->advance(599);
    EXPECT_TRUE(home.rig.look->lookOn());
    home.clock->advance(1);
    EXPECT_FALSE(home.rig.look->lookOn());
    EXPECT_EQ(home.rig.look->lookStatus(), "Look around turned itself off after 10 minutes.");
    EXPECT_EQ(home.rig.look->lookDeadline(), std::nullopt);
}

TEST(LookAroundOverTheService, StopsAtOnceWhenTheUserSaysSo) {
    LookOnTheService home;
    home.rig.look->startLookAround("Bee", [](std::optional<std::string>) {});
    home.rig.calls->answerPass(home.rig.newPass(86400));
    ASSERT_TRUE(home.rig.look->lookOn());
    // Hiding first gives the stop a flag to reset. Unlike the time limit, a stop by the user
    // leaves no status line.
    home.rig.look->setLookHidden(true);
    home.rig.look->stopLook();
    EXPECT_FALSE(home.rig.look->lookOn());
    EXPECT_EQ(home.rig.look->lookStatus(), std::nullopt);
    EXPECT_FALSE(home.rig.look->lookHiddenByUser());
}

} // namespace
} // namespace kobble::app::test
