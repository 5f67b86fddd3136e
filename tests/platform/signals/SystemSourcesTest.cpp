/*
 * Checks the sources that read the system and write what they find into the hub's snapshot. HubRig
 * supplies the hub, the config and a hand-moved clock, so a test starts a source, changes its
 * input, advances the clock and reads the snapshot; the number of waiting timers shows whether the
 * source still polls. Files written by the test stand in for kernel files where the figures must
 * be known. The call rule and the memory update are also checked directly, as static functions on
 * plain snapshots.
 */
#include "platform/signals/system/CPUSource.hpp"
#include "platform/signals/system/CallSource.hpp"
#include "platform/signals/system/DiskSource.hpp"
#include "platform/signals/system/MemorySource.hpp"
#include "platform/signals/system/NetworkSource.hpp"
#include "platform/signals/system/readers/PressureTrigger.hpp"
#include "platform/signals/system/ThermalSource.hpp"
#include "platform/signals/system/UptimeSource.hpp"

#include "platform/signals/fixtures/HubRig.hpp"
#include "platform/signals/fixtures/PulseServerAddress.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using signals::SignalSnapshot;

struct Files {
    QTemporaryDir dir;
    fs::path path(const std::string& name) const { return fs::path(dir.path().toStdString()) / name; }
    fs::path write(const std::string& name, const std::string& text) const {
        // Lets a name carry folders, as thermal/thermal_zone0/temp does. A second write to a name
        // replaces the text, which is how a test moves the counters on between ticks.
        fs::create_directories(path(name).parent_path());
        std::ofstream(path(name)) << text;
        return path(name);
    }
};

// Starts the sources and runs their first ticks, which run on the clock's thread: here the test's.
template <class... Sources>
void startAll(test::HubRig& rig, Sources&... sources) {
    (sources.start(rig.hub.handle(), rig.config), ...);
    // One step after every source has started, so their first ticks all run within the same
    // advance and the snapshot is ready when this returns.
    rig.clock.advance(0.1);
}

TEST(CPUSource, TheFirstTickSetsTheBaselineAndTheNextWritesTheLoad) {
    Files files;
    const auto stat = files.write("stat", "cpu  100 0 100 800 0 0 0 0 0 0\n");
    test::HubRig rig;
    CPUSource cpu(rig.clock, stat);
    cpu.start(rig.hub.handle(), rig.config);
    rig.clock.advance(0.1);
    // One reading has nothing to be compared with, so the field stays empty and does not show 0.
    EXPECT_EQ(rig.snapshot().cpuLoad, std::nullopt);
    // Against the baseline user rises by 30, nice by 10, system by 10 and idle by 50: 50 busy
    // ticks of 100.
    files.write("stat", "cpu  130 10 110 850 0 0 0 0 0 0\n");
    rig.clock.advance(CPUSource::interval);
    EXPECT_EQ(rig.snapshot().cpuLoad, 50.0);

    // A start after a stop begins without the old baseline, and nothing of the stopped run lands.
    cpu.stop();
    // Only idle grows, by 100, so a tick that still ran after the stop would write 0 and be
    // noticed.
    files.write("stat", "cpu  130 10 110 950 0 0 0 0 0 0\n");
    rig.clock.advance(60);
    EXPECT_EQ(rig.snapshot().cpuLoad, 50.0);
    cpu.start(rig.hub.handle(), rig.config);
    rig.clock.advance(0.1);
    // The first tick after the restart only stores a new baseline, and the old figure stays in the
    // snapshot. Measured against the baseline from before the stop it would have been 0.
    EXPECT_EQ(rig.snapshot().cpuLoad, 50.0);
    files.write("stat", "cpu  230 10 110 950 0 0 0 0 0 0\n");
    rig.clock.advance(CPUSource::interval);
    // User alone rose by 100 since the new baseline, hence 100. Had the old baseline with its 850
    // idle ticks survived, this would be 100 busy of 200, or 50.
    EXPECT_EQ(rig.snapshot().cpuLoad, 100.0);
}

TEST(SystemSources, ASourceWhoseFileIsMissingStaysQuietAndStopsTicking) {
    Files files;
    test::HubRig rig;
    CPUSource cpu(rig.clock, files.path("no-stat"));
    ThermalSource thermal(rig.clock, files.path("no-thermal"));
    UptimeSource uptime(rig.clock, files.path("no-uptime"));
    MemorySource memory(rig.clock, files.path("no-pressure"));
    startAll(rig, cpu, thermal, uptime, memory);
    // Comparing with an empty snapshot shows that none of the four sources wrote a field, not even
    // a zero.
    EXPECT_EQ(rig.snapshot(), SignalSnapshot());
    EXPECT_EQ(rig.clock.waiting(), 0u) << "nothing polls a file that is not there";
}

TEST(SystemSources, ThermalUptimeAndDiskWriteWhatTheyRead) {
    Files files;
    // This zone has no trip points, so 101 degrees is judged by the fixed limits.
    files.write("thermal/thermal_zone0/temp", "101000\n");
    const auto up = files.write("uptime", "4242.5 1.0\n");
    test::HubRig rig;
    ThermalSource thermal(rig.clock, files.path("thermal"));
    UptimeSource uptime(rig.clock, up);
    DiskSource disk(120, rig.clock, files.path(""));
    startAll(rig, thermal, uptime, disk);
    // One copy of the snapshot serves all the checks, so they look at the same moment.
    const SignalSnapshot snapshot = rig.snapshot();
    EXPECT_EQ(snapshot.thermal, signals::ThermalLevel::critical);
    EXPECT_EQ(snapshot.uptime, 4242.5);
    ASSERT_TRUE(snapshot.diskTotalBytes);
    EXPECT_LE(snapshot.diskFreeBytes.value_or(-1), *snapshot.diskTotalBytes);
}

TEST(MemorySource, TheSinceTimeMovesOnlyWhenTheLevelChanges) {
    using signals::MemoryPressure;
    SignalSnapshot snapshot;
    const core::Date t1 = core::Date::fromSeconds(100);
    const core::Date t2 = core::Date::fromSeconds(200);
    // The first warning stamps second 100, and the repeat at 200 leaves that alone. The step up to
    // critical at 200 is a new level and takes the new time.
    MemorySource::apply(snapshot, MemoryPressure::warning, t1);
    EXPECT_EQ(snapshot.memoryPressureSince, t1);
    MemorySource::apply(snapshot, MemoryPressure::warning, t2);
    EXPECT_EQ(snapshot.memoryPressureSince, t1) << "a repeated level keeps its start";
    MemorySource::apply(snapshot, MemoryPressure::critical, t2);
    EXPECT_EQ(snapshot.memoryPressureSince, t2);
    MemorySource::apply(snapshot, MemoryPressure::normal, t2);
    // Normal is not a state with a start worth keeping, so the time is cleared and not set to t2.
    EXPECT_EQ(snapshot.memoryPressureSince, std::nullopt);
    EXPECT_EQ(snapshot.memoryPressure, MemoryPressure::normal);
}

// A file that is not the kernel's takes no trigger (and is not written to): the figures are read
// every ten seconds, as on kernels that refuse this user a trigger.
TEST(MemorySource, WithoutTheKernelsNoticesReadsThePressureFileOnItsTicks) {
    Files files;
    // A "some" share of 15 percent over ten seconds is enough for a warning, with no full stall at
    // all.
    const std::string warning = "some avg10=15.00 avg60=0 avg300=0 total=1\nfull avg10=0 avg60=0 avg300=0 total=0\n";
    const auto pressure = files.write("memory", warning);
    test::HubRig rig;
    // The fixed time makes the since value predictable, apart from the clock that drives the
    // ticks.
    MemorySource memory(rig.clock, pressure, [] { return core::Date::fromSeconds(77); });
    startAll(rig, memory);
    EXPECT_FALSE(memory.toldByKernel());
    EXPECT_EQ(rig.snapshot().memoryPressure, signals::MemoryPressure::warning);
    EXPECT_EQ(rig.snapshot().memoryPressureSince, core::Date::fromSeconds(77));
    std::ifstream kept(pressure);
    // A pressure trigger is armed by writing to the pressure file, so an unchanged text shows that
    // the source left an ordinary file alone.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), warning);

    files.write("memory", "some avg10=0.00 avg60=0 avg300=0 total=1\n");
    rig.clock.advance(MemorySource::interval);
    EXPECT_EQ(rig.snapshot().memoryPressure, signals::MemoryPressure::normal);
    rig.clock.advance(MemorySource::interval * 3);
    // Exactly one timer waits after three more intervals: each tick books one successor. With no
    // kernel notices, a later stall could be found in no other way.
    EXPECT_EQ(rig.clock.waiting(), 1U) << "the ticks go on at normal";
}

// Where the kernel arms this user a trigger, the source reads once at start, then sleeps until
// the kernel tells of a stall: no tick is left waiting once a reading after the first is normal.
TEST(MemorySource, TheKernelsNoticesReplaceTheTicks) {
    const std::filesystem::path kernels = "/proc/pressure/memory";
    // A trial run to see whether this user may arm a trigger. On success the variable holds the
    // trigger despite its name, and it is destroyed at the end of the if, before the source arms
    // its own. On refusal the test is skipped with the reason.
    if (auto refused = PressureTrigger::arm(kernels, MemorySource::noticeStall, MemorySource::noticeWindow); !refused) {
        GTEST_SKIP() << refused.error().why;
    }
    test::HubRig rig;
    MemorySource memory(rig.clock, kernels);
    startAll(rig, memory);
    EXPECT_TRUE(memory.toldByKernel());
    rig.clock.advance(MemorySource::interval);
    // This is the machine's real memory, whose level the test cannot set, so the expected number
    // of timers follows from what was read.
    const bool calm = rig.snapshot().memoryPressure == signals::MemoryPressure::normal;
    EXPECT_EQ(rig.clock.waiting(), calm ? 0U : 1U) << "ticks only while the memory is under pressure";
}

TEST(CallSource, TheCallRuleWeighsTheMicrophoneTheFrontAppAndMeetings) {
    const core::Date now = core::Date::fromSeconds(10'000);
    SignalSnapshot zoomRuns;
    zoomRuns.runningApps = {"firefox", "us.zoom.Zoom"};
    SignalSnapshot zoomWasFront = zoomRuns;
    // 119 seconds ago still counts as in front and 120 no longer does, so the window is open at
    // its far end.
    zoomWasFront.callAppFrontAt["us.zoom.Zoom"] = now.adding(-119);
    SignalSnapshot zoomLongAgo = zoomRuns;
    zoomLongAgo.callAppFrontAt["us.zoom.Zoom"] = now.adding(-120);
    SignalSnapshot wrongCase;
    // Differs from the known identifier only in the case of one letter, and so is not a call app.
    wrongCase.runningApps = {"us.zoom.zoom"};
    wrongCase.callAppFrontAt["us.zoom.zoom"] = now;

    // The second argument has three states: true for a microphone in use, false for a quiet one,
    // nullopt for unknown. The front time is weighed only when it is unknown.
    EXPECT_TRUE(CallSource::evaluate(zoomRuns, true, now));
    EXPECT_FALSE(CallSource::evaluate(zoomRuns, false, now)) << "a quiet microphone: no call";
    EXPECT_FALSE(CallSource::evaluate(SignalSnapshot(), true, now)) << "recording without a call app";
    EXPECT_FALSE(CallSource::evaluate(zoomRuns, std::nullopt, now));
    EXPECT_TRUE(CallSource::evaluate(zoomWasFront, std::nullopt, now));
    EXPECT_FALSE(CallSource::evaluate(zoomLongAgo, std::nullopt, now));
    EXPECT_FALSE(CallSource::evaluate(zoomWasFront, false, now)) << "a known microphone wins over the front time";
    EXPECT_FALSE(CallSource::evaluate(wrongCase, std::nullopt, now));

    signals::CalendarEvent meeting{.id = "m",
                                   .title = "Standup",
                                   .start = now,
                                   .end = now.adding(600),
                                   .isAllDay = false,
                                   .isFree = false,
                                   .declined = false,
                                   .notAnswered = false,
                                   .calendarID = "c",
                                   .calendarTitle = "Work",
                                   .location = std::nullopt,
                                   .videoURL = "https://meet.example/abc"};
    SignalSnapshot inMeeting;
    inMeeting.events = {meeting};
    // A meeting counts even beside a quiet microphone and with no call app running.
    EXPECT_TRUE(CallSource::evaluate(inMeeting, false, now)) << "from the start, inclusive";
    EXPECT_FALSE(CallSource::evaluate(inMeeting, false, now.adding(600))) << "to the end, exclusive";
    EXPECT_FALSE(CallSource::evaluate(inMeeting, false, now.adding(-1)));
    inMeeting.events[0].declined = true;
    EXPECT_FALSE(CallSource::evaluate(inMeeting, false, now));
    // Put back before the link is removed, so that each refusal has a single cause.
    inMeeting.events[0].declined = false;
    inMeeting.events[0].videoURL.reset();
    EXPECT_FALSE(CallSource::evaluate(inMeeting, false, now));
}

TEST(CallSource, WithoutASoundServerAMeetingStillCounts) {
    // Declared first, so that it is in place before the source starts and lasts until after the
    // source has stopped.
    test::PulseServerAddress nowhere(test::PulseServerAddress::nowhere);
    test::HubRig rig;
    const core::Date now = core::Date::fromSeconds(5000);
    // No program is listed as running, so the meeting, a minute past its start and a minute from
    // its end, is the only thing that can make this a call.
    rig.hub.update([&](SignalSnapshot& s) {
        s.events = {{.id = "m", .title = "Call", .start = now.adding(-60), .end = now.adding(60), .isAllDay = false,
                     .isFree = false, .declined = false, .notAnswered = false, .calendarID = "c", .calendarTitle = "c",
                     .location = std::nullopt, .videoURL = "https://meet.example/x"}};
    });
    CallSource call(rig.clock, [now] { return now; });
    startAll(rig, call);
    EXPECT_TRUE(rig.snapshot().call);
    call.stop();
}

// The sound module a call source is handed: none, and how often it was asked for.
int soundModuleAsked = 0;
// A plain function with a global counter, because the source is handed its address and there is no
// object to keep the count in.
const sound::Entry* noSoundModule() {
    ++soundModuleAsked;
    return nullptr;
}

// The microphone counts only beside a call program, so the sound server is watched (and its
// module loaded) only while one runs; without the module the front-time rule judges alone.
TEST(CallSource, WatchesTheMicrophoneOnlyWhileACallProgramRuns) {
    test::HubRig rig;
    const core::Date now = core::Date::fromSeconds(5000);
    // The counter outlives a test, so it is reset here for runs that repeat the test in one
    // process.
    soundModuleAsked = 0;
    CallSource call(rig.clock, [now] { return now; }, &noSoundModule);
    startAll(rig, call);
    rig.clock.advance(CallSource::interval);
    EXPECT_FALSE(call.watchesMicrophone());
    // Two ticks have passed without a call program, and the module has not been asked for once.
    EXPECT_EQ(soundModuleAsked, 0);

    rig.hub.update([&](SignalSnapshot& s) {
        s.runningApps = {"us.zoom.Zoom"};
        s.callAppFrontAt["us.zoom.Zoom"] = now.adding(-10);
    });
    // The source finds the changed list of programs on its next tick, so a whole interval has to
    // pass first.
    rig.clock.advance(CallSource::interval);
    // True although the module came back null: it tells that the source has taken up the watch,
    // not that a microphone can be read.
    EXPECT_TRUE(call.watchesMicrophone());
    EXPECT_EQ(soundModuleAsked, 1);
    EXPECT_TRUE(rig.snapshot().call) << "the program was in front a moment ago";

    // Only the running programs are cleared and the front time stays, so the call ending below
    // shows that a recent front time counts for nothing once the program is gone.
    rig.hub.update([](SignalSnapshot& s) { s.runningApps.clear(); });
    rig.clock.advance(CallSource::interval);
    EXPECT_FALSE(call.watchesMicrophone()) << "let go with the last call program";
    EXPECT_FALSE(rig.snapshot().call);
    call.stop();
}

TEST(NetworkSource, ReadsTheNetworkAtStart) {
    test::HubRig rig;
    // Set to false beforehand, so that on a connected machine a true value can only come from the
    // source.
    rig.hub.update([](SignalSnapshot& s) { s.networkUp = false; });
    const auto addresses = readInterfaceAddresses();
    ASSERT_TRUE(addresses);
    NetworkSource network(rig.clock);
    network.start(rig.hub.handle(), rig.config);
    // Waits for the first reading to land, since it does not depend on the rig's clock and no
    // advance would bring it.
    network.drain();
    // The expected value is worked out from the machine's own addresses by the same rule, so the
    // test holds with or without a network.
    EXPECT_EQ(rig.snapshot().networkUp, networkUsable(*addresses));
    EXPECT_EQ(rig.clock.waiting(), 0u) << "told of changes, never polled";
    network.stop();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
