#include "e2e/fixtures/KobbleDesktop.hpp"

#include <memory>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// A user starts Kobble day after day; every start shows the pets, whatever the desktop portal on
// the session bus does.
constexpr int starts = 50;

QStringList busEnvironment(const Home& home) {
    QStringList environment;
    for (const auto& variable : home.environment()) environment << QString::fromStdString(variable);
    return environment;
}

// The desktop, on which Kobble is started again and again.
class KobbleStarts : public KobbleDesktop {
protected:
    // Kobble started on `bus` shows its pets on the floor and quits when asked; the screen is
    // clear again before the next start, so each start's pets are its own.
    ::testing::AssertionResult startShowsThePets(const Home& home, const QString& bus, int start) {
        Kobble kobble(home, "start-" + std::to_string(start), bus.toStdString());
        if (kobble.pid <= 0) return ::testing::AssertionFailure() << "start " << start << ": " << kobble.session.output();
        if (!waitForScreen("start", [&](const QImage& shot) { return petsShown(shot, floor()); }))
            return ::testing::AssertionFailure() << "start " << start << " showed no pets: " << kobble.session.output();
        if (kobble.terminate() != 0)
            return ::testing::AssertionFailure() << "start " << start << " did not quit well: " << kobble.session.output();
        if (!pollUntil([&] { return drawnPixels(desktop->screenshot(), floor()) == 0; }, startSeconds))
            return ::testing::AssertionFailure() << "start " << start << " left pets on the screen";
        return ::testing::AssertionSuccess();
    }
};

// Each start on a new login's bus, where the desktop portal and its backends start on demand as
// Kobble asks for the desktop's settings, while the portal of the login before is still going, its
// documents still mounted in the runtime folder.
TEST_F(KobbleStarts, everyStartShowsThePetsWithTheDesktopPortalOnTheBus) {
    Home home;
    const QStringList portal{QStringLiteral("org.freedesktop.portal."), QStringLiteral("org.freedesktop.impl.portal.")};
    std::unique_ptr<platform::test::PrivateBus> loginBefore;
    for (int start = 0; start < starts; ++start) {
        auto session = std::make_unique<platform::test::PrivateBus>(platform::test::PrivateBus::Kind::session,
                                                                    busEnvironment(home), portal);
        ASSERT_FALSE(session->address().isEmpty()) << "no bus, or the desktop portal is not installed";
        ASSERT_TRUE(startShowsThePets(home, session->address(), start));
        loginBefore = std::move(session);
    }
}

// A portal that takes the name and never answers, as one stuck at its own start does.
TEST_F(KobbleStarts, everyStartShowsThePetsWhenTheDesktopPortalNeverAnswers) {
    Home home;
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "dbus-daemon did not start";
    Program silent({"/usr/bin/python3", "-c",
                    "import dbus, time\n"
                    "bus = dbus.SessionBus()\n"
                    "bus.request_name('org.freedesktop.portal.Desktop')\n"
                    "print('owned', flush=True)\n"
                    "time.sleep(1e6)\n"},
                   {"DBUS_SESSION_BUS_ADDRESS=" + session.address().toStdString()}, home.root / "silent-portal.log");
    ASSERT_TRUE(pollUntil([&] { return silent.output().find("owned") != std::string::npos; }, startSeconds))
        << silent.output();
    for (int start = 0; start < starts; ++start) ASSERT_TRUE(startShowsThePets(home, session.address(), start));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
