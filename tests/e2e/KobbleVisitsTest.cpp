#include "e2e/fixtures/FriendsHouseholds.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using platform::test::BusMock;
using platform::test::PrivateBus;
using platform::test::XDesktop;
using Clock = std::chrono::system_clock;

const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/auto");

// logind on a system bus of the test's own, with the session Kobble asks for ("auto"), whose
// LockedHint the test sets as a screen locker would.
struct Logind {
    Logind() {
        platform::test::ensureCoreApplication();
        if (!mock.started()) return;
        mock.control(QStringLiteral("/org/freedesktop/login1"), QStringLiteral("AddSession"),
                     {QStringLiteral("auto"), QStringLiteral("seat0"), static_cast<uint>(getuid()),
                      QStringLiteral("hazel"), true});
    }
    void lock(bool locked) const {
        (void)mock.perform(sessionPath, QStringLiteral("org.freedesktop.login1.Session"),
                           QStringLiteral("SetLockedHint"), {locked});
    }
    std::string systemBus() const { return "DBUS_SYSTEM_BUS_ADDRESS=" + bus.address().toStdString(); }

    PrivateBus bus{PrivateBus::Kind::system};
    BusMock mock{bus.address(), true, QStringLiteral("org.freedesktop.login1"),
                 {QStringLiteral("--template"), QStringLiteral("logind")}};
};

// The times at which the diagnostics log says `text`, in its order.
std::vector<Clock::time_point> loggedAt(const std::string& log, const std::string& text) {
    std::vector<Clock::time_point> times;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(text) == std::string::npos || line.size() < 23) continue;
        std::tm utc{};
        std::istringstream stamp(line.substr(0, 19));
        stamp >> std::get_time(&utc, "%Y-%m-%dT%H:%M:%S");
        if (stamp.fail()) continue;
        times.push_back(Clock::from_time_t(timegm(&utc)) + std::chrono::milliseconds(std::stoi(line.substr(20, 3))));
    }
    return times;
}

// Hazel sends a pet to stay with Birch through the real service: it shows on Birch's desktop as a
// guest, Birch sends it home, and the poke of the open live link brings it back to Hazel with a
// memory of the stay, without a poll. Then Hazel's session locks, which closes the link, and
// Hazel's household goes back to polling.
TEST(KobbleVisits, APetStaysWithAFriendAndThePokeBringsItHomeWithAMemory) {
    XDesktop* hazelsDesktop = XDesktop::shared();
    if (!hazelsDesktop) GTEST_SKIP() << "Xvfb is not installed";
    const std::unique_ptr<XDesktop> birchsDesktop = XDesktop::own();
    ASSERT_TRUE(birchsDesktop) << "the second desktop did not start";
    const Logind logind;
    ASSERT_TRUE(logind.mock.started()) << "dbusmock's logind template did not start";
    LoopbackFriends loopback;
    ASSERT_TRUE(loopback.start());
    const auto& service = loopback.service;
    const fs::path& config = loopback.config;

    Household hazel("Hazel", hazelsDesktop->display(), config, {logind.systemBus()});
    Household birch("Birch", birchsDesktop->display(), config);
    ASSERT_TRUE(hazel.start());
    ASSERT_TRUE(birch.start());
    ASSERT_TRUE(hazel.befriend(birch)) << service.log();

    const std::string pet = freePet(hazel);
    ASSERT_FALSE(pet.empty()) << hazel.visits({"pet"});
    ASSERT_EQ(hazel.sendPet(pet, birch), pet + " is on the way") << hazel.log() << service.log();
    EXPECT_TRUE(hazel.visitsUntil({"pet", pet}, [&](const std::string& s) { return s.starts_with(pet + " is visiting."); })
                    .starts_with(pet + " is visiting."))
        << hazel.log();
    EXPECT_EQ(hazel.visitsUntil({"list"}, [&](const std::string& s) { return s == "out\t" + pet + "\tBirch"; }),
              "out\t" + pet + "\tBirch");

    const std::string guest = pet + "\tHazel";
    ASSERT_EQ(birch.visitsUntil({"guests"}, [&](const std::string& s) { return s == guest; }), guest) << birch.log();
    QImage shot;
    ASSERT_TRUE(pollUntil([&] { return !(shot = birchsDesktop->screenshot()).isNull(); }, answerSeconds));
    render::test::savePicture(shot, desktopArtifacts() / "visits-1-birch-guest.png");

    // Hazel is at her computer, so her household keeps the live link open.
    ASSERT_TRUE(hazel.atTheComputer(fs::path(loopback.folder.path().toStdString())));
    EXPECT_EQ(hazel.visits({"link"}), "The live link is open; Friends is polled every 600 s.");

    const std::string visitPoke = "friends: Poked about visit";
    const std::size_t pokesBefore = loggedAt(hazel.home().diagnosticsLog(), visitPoke).size();
    ASSERT_EQ(birch.visits({"home", pet}), "Sending " + pet + " home") << birch.log();
    const auto changed = Clock::now();
    std::vector<Clock::time_point> pokes;
    ASSERT_TRUE(pollUntil(
        [&] { return (pokes = loggedAt(hazel.home().diagnosticsLog(), visitPoke)).size() > pokesBefore; },
        answerSeconds))
        << hazel.log() << service.log();
    const auto latency = std::chrono::duration<double>(pokes.back() - changed).count();
    EXPECT_LE(latency, 2.0) << "the poke reached Hazel " << latency << " s after Birch sent the guest home";
    std::cout << "[ figure ] poke " << latency << " s after the change (target 2 s)\n";

    // No sync is asked for here: only the poke's can bring the pet home this soon.
    std::string back;
    EXPECT_TRUE(pollUntil([&] { return (back = hazel.visits({"pet", pet})).find("\nVisited Birch's.") != std::string::npos; },
                          answerSeconds))
        << back << "\n" << hazel.log();
    EXPECT_FALSE(back.starts_with(pet + " is visiting.")) << back;
    EXPECT_EQ(birch.visitsUntil({"guests"}, [](const std::string& s) { return s.empty(); }), "");
    render::test::savePicture(hazelsDesktop->screenshot(), desktopArtifacts() / "visits-2-hazel-home.png");

    logind.lock(true);
    std::string locked;
    EXPECT_TRUE(pollUntil([&] { return (locked = hazel.visits({"link"})).starts_with("The live link is closed"); },
                          answerSeconds))
        << locked << "\n" << hazel.log();
    EXPECT_EQ(locked, "The live link is closed; Friends is polled every 300 s.");

    EXPECT_EQ(hazel.terminate(), 0) << hazel.log();
    EXPECT_EQ(birch.terminate(), 0) << birch.log();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
