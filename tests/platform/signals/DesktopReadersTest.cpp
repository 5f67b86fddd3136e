/*
 * Tests the idle-time and microphone readers against real servers started by fixtures, an X server
 * and a private PulseAudio, and against addresses where none answers. The idle source is driven by
 * a manual clock and read through a hub snapshot. The microphone answers in the background, so its
 * tests poll with a deadline.
 */
#include "platform/signals/system/readers/PulseMicrophone.hpp"
#include "platform/signals/system/IdleSource.hpp"
#include "platform/signals/system/readers/X11IdleTime.hpp"

#include "platform/signals/fixtures/HubRig.hpp"
#include "platform/signals/fixtures/PrivateSoundServer.hpp"
#include "platform/signals/fixtures/PulseServerAddress.hpp"

#include "platform/x11/fixtures/XDesktop.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

TEST(X11IdleTime, ReadsTheServersIdleTimeAndNeedsAServer) {
    test::XDesktop* desktop = test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    const auto idle = X11IdleTime::open(desktop->display());
    ASSERT_TRUE(idle);
    const auto seconds = idle->seconds();
    ASSERT_TRUE(seconds);
    EXPECT_GE(*seconds, 0);
    EXPECT_LT(*seconds, 3600) << "the server started with this test process";

    // No server listens on this display, and that shows at once as a null reader.
    EXPECT_EQ(X11IdleTime::open(":4242"), nullptr);
}

TEST(IdleSource, WritesTheIdleTimeAndStaysQuietWithoutAServer) {
    test::XDesktop* desktop = test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    test::HubRig rig;
    // A real idle time may well be 0, so the field starts at -1 to show that the source wrote it.
    rig.hub.update([](signals::SignalSnapshot& s) { s.idleSeconds = -1; });
    IdleSource idle({.x11 = desktop->display()}, rig.clock);
    idle.start(rig.hub.handle(), rig.config);
    rig.clock.advance(0.1);
    EXPECT_GE(rig.snapshot().idleSeconds, 0);
    idle.stop();

    test::HubRig nowhere;
    IdleSource absent({.x11 = ":4242"}, nowhere.clock);
    absent.start(nowhere.hub.handle(), nowhere.config);
    nowhere.clock.advance(0.1);
    EXPECT_EQ(nowhere.snapshot(), signals::SignalSnapshot());
    // No timer is left waiting: without a server the source gives up and does not keep polling.
    EXPECT_EQ(nowhere.clock.waiting(), 0u);
}

TEST(PulseMicrophone, WithoutASoundServerItNeverAnswers) {
    // The address has to be in place before the microphone is constructed, since that is when it
    // starts to connect.
    test::PulseServerAddress nowhere(test::PulseServerAddress::nowhere);
    PulseMicrophone microphone;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!microphone.failed() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_TRUE(microphone.failed());
    // Empty means unknown, which is not the same as false, a microphone known to be idle.
    EXPECT_EQ(microphone.inUse(), std::nullopt);
}

// Waits for the microphone's first answer, or its failure.
std::optional<bool> firstAnswer(const PulseMicrophone& microphone) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!microphone.inUse() && !microphone.failed() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    return microphone.inUse();
}

TEST(PulseMicrophone, ARecordingFromAMicrophoneCountsAndOneFromAnOutputsMonitorDoesNot) {
    // The null sink also brings a source named speakers.monitor, which carries what is being
    // played.
    const QStringList devices{QStringLiteral("module-null-sink sink_name=speakers"),
                              QStringLiteral("module-null-source source_name=mic")};
    {
        // The loopback module records from its source, so the server has a live recording without
        // a real device.
        test::PrivateSoundServer server(devices + QStringList{QStringLiteral("module-loopback source=mic sink=speakers")});
        ASSERT_FALSE(server.address().isEmpty()) << "pulseaudio did not start";
        test::PulseServerAddress here(server.address().toUtf8().constData());
        PulseMicrophone microphone;
        EXPECT_EQ(firstAnswer(microphone), true);
    }
    {
        // The devices are the same and a recording runs here too; only its source differs, so the
        // mere presence of a recording must not count.
        test::PrivateSoundServer server(devices +
                                        QStringList{QStringLiteral("module-loopback source=speakers.monitor sink=speakers")});
        ASSERT_FALSE(server.address().isEmpty()) << "pulseaudio did not start";
        test::PulseServerAddress here(server.address().toUtf8().constData());
        PulseMicrophone microphone;
        EXPECT_EQ(firstAnswer(microphone), false);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
