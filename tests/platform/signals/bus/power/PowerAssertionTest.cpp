/*
 * Checks that PowerAssertion takes logind's inhibitor lock and, when asked, the screensaver's, and
 * that it does not claim a lock it was refused. AwakeWorld sets up a mock of each service on its
 * own private bus and builds the assertion over both. The tests compare what hold, release and
 * isHolding say with what the mocks recorded, and one runs SitUp on top to see that its note
 * follows the lock. Logind drops a lock when its descriptor is closed, which takes a moment, so
 * releases are waited for while grants are read straight after hold.
 */
#include "platform/signals/bus/power/PowerAssertion.hpp"

#include "app/fixtures/CalmSitUp.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "app/helpers/runs/AgentRuns.hpp"
#include "app/helpers/runs/SitUp.hpp"
#include "core/time/ClockTexts.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"

#include <QDBusArgument>
#include <gtest/gtest.h>

namespace kobble::platform {
using test::BusMock;
using test::PrivateBus;
using test::runUntil;
namespace KOBBLE_TEST_UNIT {

const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// logind from dbusmock's template on a private system bus, a bare screensaver on a private session
// bus, and the assertion over both.
struct AwakeWorld {
    AwakeWorld() {
        test::ensureCoreApplication();
        // The screensaver mock starts without a template, so both methods are taught here. Inhibit
        // answers each call with the cookie 7, and UnInhibit takes such a cookie and returns
        // nothing.
        screenSaver.control(screenSaverPath, QStringLiteral("AddMethod"),
                            {QString(), QStringLiteral("Inhibit"), QStringLiteral("ss"), QStringLiteral("u"),
                             QStringLiteral("ret = 7")});
        screenSaver.control(screenSaverPath, QStringLiteral("AddMethod"),
                            {QString(), QStringLiteral("UnInhibit"), QStringLiteral("u"), QString(), QString()});
        // The assertion is built last, once the screensaver can answer, and kept behind a pointer
        // so that the destructor can choose when it goes.
        assertion = std::make_unique<PowerAssertion>(
            QDBusConnection::connectToBus(system.address(), QStringLiteral("kobble-awake-system")),
            QDBusConnection::connectToBus(session.address(), QStringLiteral("kobble-awake-session")));
    }
    ~AwakeWorld() {
        // The assertion goes before its connections are closed, so that it is never left working
        // over a connection already taken away.
        assertion.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-awake-system"));
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-awake-session"));
    }

    // logind's inhibitors now, as (what, who, why, mode).
    std::vector<std::array<QString, 4>> inhibitors() const {
        std::vector<std::array<QString, 4>> found;
        const QDBusMessage answer =
            logind.call(logindPath, QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors"));
        // A failed call gives an empty list, the same as no inhibitors, which is why the tests
        // first assert that logind started.
        if (answer.type() != QDBusMessage::ReplyMessage) return found;
        // The answer is an array of structures, which Qt leaves undecoded, so it is walked by
        // hand. Each structure is four strings and two uints and has to be read in that order; uid
        // and pid are read to match it and then dropped.
        const auto list = qvariant_cast<QDBusArgument>(answer.arguments().front());
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            uint uid = 0, pid = 0;
            list.beginStructure();
            list >> what >> who >> why >> mode >> uid >> pid;
            list.endStructure();
            found.push_back({what, who, why, mode});
        }
        list.endArray();
        return found;
    }
    // Counts the calls of one method that dbusmock has logged, one array entry for each call. A
    // failed query gives -1, so it cannot pass for a method that was never called.
    int screenCalls(const char* method) const {
        const QDBusMessage answer =
            screenSaver.control(screenSaverPath, QStringLiteral("GetMethodCalls"), {QString::fromLatin1(method)});
        if (answer.type() != QDBusMessage::ReplyMessage) return -1;
        const auto calls = qvariant_cast<QDBusArgument>(answer.arguments().front());
        int count = 0;
        calls.beginArray();
        while (!calls.atEnd()) {
            QVariant call;
            calls >> call;
            // What a call carried does not matter here; the entry is read only to move on to the
            // next one.
            ++count;
        }
        calls.endArray();
        return count;
    }

    // Members are built in this order: the buses first, since the mocks need their addresses.
    // Logind lives on the system bus and the screensaver on the session bus, as on a real desktop.
    PrivateBus system{PrivateBus::Kind::system};
    PrivateBus session{PrivateBus::Kind::session};
    BusMock logind{system.address(), true, QStringLiteral("org.freedesktop.login1"),
                   {QStringLiteral("--template"), QStringLiteral("logind")}};
    BusMock screenSaver{session.address(), false, QStringLiteral("org.freedesktop.ScreenSaver"),
                        {QStringLiteral("org.freedesktop.ScreenSaver"), screenSaverPath,
                         QStringLiteral("org.freedesktop.ScreenSaver")}};
    std::unique_ptr<PowerAssertion> assertion;
};

TEST(PowerAssertionLive, HoldsLogindsIdleSleepLockUntilReleased) {
    AwakeWorld world;
    ASSERT_TRUE(world.logind.started()) << "dbusmock's logind template did not start";
    ASSERT_TRUE(world.screenSaver.started()) << "dbusmock did not start a screensaver";

    const auto held = world.assertion->hold("Kobble: a pet is sitting up with the computer", false);
    ASSERT_TRUE(held.has_value()) << held.error().message;
    EXPECT_FALSE(held->screenKept);
    EXPECT_TRUE(world.assertion->isHolding());
    using Lock = std::array<QString, 4>;
    // Comparing the whole list also proves that there is just one lock, which covers idle and
    // sleep together and blocks rather than delays. The reason given to hold reaches logind
    // unchanged.
    EXPECT_EQ(world.inhibitors(), (std::vector<Lock>{{QStringLiteral("idle:sleep"), QStringLiteral("Kobble"),
                                                      QStringLiteral("Kobble: a pet is sitting up with the computer"),
                                                      QStringLiteral("block")}}));
    // The second argument of hold was false, so the screensaver must not have been called at all.
    EXPECT_EQ(world.screenCalls("Inhibit"), 0);

    world.assertion->release();
    // The assertion's own state changes at once, while logind's list may lag behind and is waited
    // for.
    EXPECT_FALSE(world.assertion->isHolding());
    // logind sees the lock go when its descriptor is closed.
    ASSERT_TRUE(runUntil([&] { return world.inhibitors().empty(); }));
}

TEST(PowerAssertionLive, HoldingAgainLetsTheFirstLockGoAndKeepsTheScreenOnWhenAsked) {
    AwakeWorld world;
    ASSERT_TRUE(world.logind.started() && world.screenSaver.started());

    ASSERT_TRUE(world.assertion->hold("first", false).has_value());
    // The second hold comes without a release in between. It must take over from the first instead
    // of leaving two locks behind.
    const auto held = world.assertion->hold("second", true);
    ASSERT_TRUE(held.has_value()) << held.error().message;
    EXPECT_TRUE(held->screenKept);
    EXPECT_EQ(world.screenCalls("Inhibit"), 1);
    // Both locks may be listed for a moment, so this waits until one is left and checks its
    // reason, at index 2, to be sure that the newer one stayed.
    ASSERT_TRUE(runUntil([&] {
        const auto locks = world.inhibitors();
        return locks.size() == 1 && locks.front()[2] == QStringLiteral("second");
    }));

    world.assertion->release();
    // One Inhibit is matched by one UnInhibit, and the sleep lock goes with it.
    ASSERT_TRUE(runUntil([&] { return world.screenCalls("UnInhibit") == 1 && world.inhibitors().empty(); }));
}

TEST(PowerAssertionLive, ARefusedLockIsNeverReportedAsHeld) {
    AwakeWorld world;
    ASSERT_TRUE(world.logind.started() && world.screenSaver.started());
    // This puts a refusing Inhibit in place of the template's. It keeps the signature, four
    // strings in and a descriptor out, so the call arrives as usual and fails only in its answer.
    world.logind.control(logindPath, QStringLiteral("AddMethod"),
                         {QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"),
                          QStringLiteral("ssss"), QStringLiteral("h"),
                          QStringLiteral("raise dbus.exceptions.DBusException('not now', "
                                         "name='org.freedesktop.DBus.Error.AccessDenied')")});

    const auto held = world.assertion->hold("refused", true);
    ASSERT_FALSE(held.has_value());
    // The text of the D-Bus error has to survive into the message, so that the caller can tell why
    // the lock was refused.
    EXPECT_NE(held.error().message.find("not now"), std::string::npos);
    EXPECT_FALSE(world.assertion->isHolding());
    // The screen was asked for as well, yet without the sleep lock the screensaver is not even
    // called.
    EXPECT_EQ(world.screenCalls("Inhibit"), 0);
}

// A pet sitting up on request: the note says the computer stays awake only while logind really
// holds the lock; a refused hold is let go at once and leaves no note behind.
TEST(PowerAssertionLive, SittingUpShowsStayingAwakeOnlyWhileLogindHoldsTheLock) {
    for (const bool refuses : {false, true}) {
        // Each turn gets a new world, so the granted lock of the first turn cannot show up in the
        // refused one.
        AwakeWorld world;
        ASSERT_TRUE(world.logind.started() && world.screenSaver.started());
        if (refuses) {
            world.logind.control(logindPath, QStringLiteral("AddMethod"),
                                 {QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"),
                                  QStringLiteral("ssss"), QStringLiteral("h"),
                                  QStringLiteral("raise dbus.exceptions.DBusException('no', "
                                                 "name='org.freedesktop.DBus.Error.AccessDenied')")});
        }
        app::test::FakeDoors doors;
        const app::AgentRuns agents;
        // The world keeps ownership of the assertion, so the shared pointer gets a deleter that
        // does nothing; a real one would delete it twice. SitUp is declared after the world and
        // therefore goes before it.
        app::SitUp sitUp(doors.doors(), app::test::calmSitUp(),
                         std::shared_ptr<signals::SleepBlocking>(world.assertion.get(), [](auto*) {}), agents);
        EXPECT_EQ(sitUp.start(30, false), !refuses);
        EXPECT_EQ(sitUp.lockHeld(), !refuses);
        const core::ClockTexts clock{.calendar = doors.f.clock->calendar()};
        if (refuses) {
            EXPECT_EQ(sitUp.note(), std::nullopt);
        } else {
            // The end time is read only in this branch, where the hold was granted and there is
            // one. The expected text uses the same calendar as the doors, so both format the time
            // alike.
            EXPECT_EQ(sitUp.note(), app::SitUp::noteFor(signals::AwakeKind::manual, clock.time(*sitUp.manualUntil())));
        }
        // No wait is needed: by the time start returns, logind has either given the lock or
        // refused it.
        EXPECT_EQ(world.inhibitors().size(), refuses ? 0U : 1U);
        // Letting go is called on the refused turn too, where nothing is held, and must leave
        // things as they are.
        sitUp.letGo();
        EXPECT_EQ(sitUp.note(), std::nullopt);
        ASSERT_TRUE(runUntil([&] { return world.inhibitors().empty(); }));
    }
}

TEST(PowerAssertionLive, WithoutAScreensaverOnlyTheSleepLockIsHeld) {
    test::ensureCoreApplication();
    PrivateBus system{PrivateBus::Kind::system};
    PrivateBus session{PrivateBus::Kind::session};
    BusMock logind{system.address(), true, QStringLiteral("org.freedesktop.login1"),
                   {QStringLiteral("--template"), QStringLiteral("logind")}};
    ASSERT_TRUE(logind.started());
    {
        // The session bus is up but nobody owns the screensaver's name on it. The inner scope ends
        // the assertion before its two connections are closed.
        PowerAssertion assertion(QDBusConnection::connectToBus(system.address(), QStringLiteral("kobble-lone-system")),
                                 QDBusConnection::connectToBus(session.address(), QStringLiteral("kobble-lone-session")));
        const auto held = assertion.hold("no screensaver", true);
        ASSERT_TRUE(held.has_value()) << held.error().message;
        // The screen was asked for and could not be kept. That is reported here and does not make
        // the hold fail, as a refused sleep lock would.
        EXPECT_FALSE(held->screenKept);
        EXPECT_TRUE(assertion.isHolding());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-lone-system"));
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-lone-session"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
