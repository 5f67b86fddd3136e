/*
 * Runs the shortcuts client against a fake portal on a private D-Bus daemon, and checks what gets
 * bound, whose signals count and how the portal's answer is passed on. The client works on the
 * test's thread and the fake on a thread of its own. Calls return at once and their effects come
 * through the event loop, so a test starts something and then waits with `runUntil`. A change of
 * bindings opens a new session, and the session's path decides which signals are still current.
 */
#include "platform/hotkeys/PortalShortcuts.hpp"

#include "app/hotkeys/HotkeyAction.hpp"
#include "app/hotkeys/HotkeyBinding.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/hotkeys/fixtures/FakeShortcutsPortal.hpp"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QThread>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using app::HotkeyAction;
using test::FakeShortcutsPortal;
using test::PrivateBus;
using test::portalPath;

class PortalShortcutsBus : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the first connection, as Qt's D-Bus classes and the event loop rely on the
        // application object.
        test::ensureCoreApplication();
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        server = QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-fake-shortcuts-portal"));
        ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        // Registered while it still lives on this thread: the connection gives the object a child
        // it deletes with it, which a parent on another thread would refuse and leave to leak.
        ASSERT_TRUE(server.registerVirtualObject(portalPath, &portal, QDBusConnection::SubPath));
        portal.moveToThread(&portalThread);
        portalThread.start();
    }
    void TearDown() override {
        // The object leaves the bus before its thread stops, so no call is sent to a thread that
        // no longer handles events. The thread must have finished before the fixture destroys it,
        // hence the wait.
        server.unregisterObject(portalPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-fake-shortcuts-portal"));
        portalThread.quit();
        portalThread.wait();
    }

    void emitFromPortal(const char* member, const QString& session, const QString& id) {
        QDBusMessage signal =
            QDBusMessage::createSignal(portalPath, QStringLiteral("org.freedesktop.portal.GlobalShortcuts"),
                                       QString::fromLatin1(member));
        // The types make up the signal's signature: object path, string, 64-bit number and
        // dictionary. A session sent as a plain string would be a different signature.
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(0) << QVariantMap();
        server.send(signal);
    }

    // Members are destroyed from last to first: the connection goes before the portal it served,
    // the portal before its thread, and the bus last.
    PrivateBus bus;
    QThread portalThread;
    FakeShortcutsPortal portal;
    // QDBusConnection has no default constructor, so this holds an unconnected one until `SetUp`
    // replaces it.
    QDBusConnection server{QStringLiteral("unset")};
};

// The portal's answer to whether it offers shortcuts, once it has come: asking never waits.
std::unique_ptr<PortalShortcuts> answerOf(const QString& address, const QString& name) {
    QObject context;
    // Two levels of empty: no value means that no answer has come yet, while a null pointer inside
    // means the answer was that shortcuts aren't offered.
    std::optional<std::unique_ptr<PortalShortcuts>> answer;
    PortalShortcuts::open(
        &context, [&](std::unique_ptr<PortalShortcuts> offered) { answer = std::move(offered); },
        QDBusConnection::connectToBus(address, name));
    EXPECT_FALSE(answer) << "answered before the event loop ran";
    EXPECT_TRUE(test::runUntil([&] { return answer.has_value(); }));
    return answer ? std::move(*answer) : nullptr;
}

TEST_F(PortalShortcutsBus, BindsTheHotKeysTogetherAndRunsThemWhenTheSessionSaysSo) {
    auto shortcuts = answerOf(bus.address(), QStringLiteral("kobble-keys"));
    ASSERT_TRUE(shortcuts);
    int pauses = 0, released = 0, brbs = 0;
    // Both binds are made before the event loop runs again, so they go to the portal together as
    // one change.
    ASSERT_TRUE(shortcuts->bind(app::hotkeyId(HotkeyAction::pause), *app::defaultCombo(HotkeyAction::pause),
                                [&] { ++pauses; }, [&] { ++released; }));
    ASSERT_TRUE(shortcuts->bind(app::hotkeyId(HotkeyAction::brb), *app::defaultCombo(HotkeyAction::brb),
                                [&] { ++brbs; }, nullptr));
    ASSERT_TRUE(test::runUntil([&] { return !portal.bindings().empty(); }));
    const auto bindings = portal.bindings();
    ASSERT_EQ(bindings.size(), 1u) << "one session for the bindings of one change";
    const QString session = bindings.begin()->first;
    EXPECT_EQ(bindings.begin()->second, (std::map<QString, QString>{{"pause", "CTRL+ALT+p"}, {"brb", "CTRL+ALT+b"}}));

    // Another session's shortcut of the same id is not ours.
    emitFromPortal("Activated", portalPath + QStringLiteral("/session/other/s"), QStringLiteral("pause"));
    emitFromPortal("Activated", session, QStringLiteral("pause"));
    emitFromPortal("Deactivated", session, QStringLiteral("pause"));
    emitFromPortal("Activated", session, QStringLiteral("brb"));
    // Signals from one connection arrive in order, and brb was sent last. Once it has run, the
    // three before it have been handled too, so a pause count of 1 proves that the other session's
    // signal was ignored.
    ASSERT_TRUE(test::runUntil([&] { return brbs == 1; }));
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(released, 1);

    // A change binds what is left in a new session, and the old one is closed.
    shortcuts->unbind(app::hotkeyId(HotkeyAction::brb));
    // The fake still lists the bindings of the closed session, so a size of 2 means that a new one
    // was added, not that both are open.
    ASSERT_TRUE(test::runUntil([&] { return portal.bindings().size() == 2; }));
    // Checked without another wait: the old session must be closed by the time the new one has its
    // bindings.
    EXPECT_EQ(portal.closed(), std::vector<QString>{session});
    QString renewed;
    // The map is sorted by session path, not by age, so the new session is found by passing over
    // the old one.
    for (const auto& [bound, kept] : portal.bindings()) {
        if (bound == session) continue;
        renewed = bound;
        EXPECT_EQ(kept, (std::map<QString, QString>{{"pause", "CTRL+ALT+p"}}));
    }
    // The closed session's word no longer counts.
    emitFromPortal("Activated", session, QStringLiteral("pause"));
    emitFromPortal("Activated", renewed, QStringLiteral("pause"));
    emitFromPortal("Deactivated", renewed, QStringLiteral("pause"));
    // The renewed session's release is the last signal sent. Had the closed session's press
    // counted, the pauses would be 3 by now instead of 2.
    ASSERT_TRUE(test::runUntil([&] { return released == 2; }));
    EXPECT_EQ(pauses, 2);
}

// Whether the keys hold is known from the portal's answer alone: a success that lists no shortcut
// bound none of them, and so did a refusal.
TEST_F(PortalShortcutsBus, TellsWhetherThePortalBoundTheKeysFromWhatItAnswered) {
    using Binding = FakeShortcutsPortal::Binding;
    struct Case {
        Binding binding;
        std::optional<std::string> refusal;
    };
    const std::vector<Case> cases{
        {Binding::all, std::nullopt},
        {Binding::none, "the shortcuts portal bound none of them"},
        {Binding::refused, "the shortcuts portal answered 2"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        portal.binding = c.binding;
        // Each case needs a name of its own, since connecting again under a name in use gives back
        // the same connection.
        auto shortcuts = answerOf(bus.address(), QStringLiteral("kobble-answers-%1").arg(i));
        ASSERT_TRUE(shortcuts);
        // The outer level tells whether an answer has come, the inner one whether it was a success
        // or an error with its sentence.
        std::optional<PortalShortcuts::Bound> told;
        // Set before the bind, so that the answer can't come before there is someone to tell.
        shortcuts->onAnswered([&](const PortalShortcuts::Bound& bound) { told = bound; });
        ASSERT_TRUE(shortcuts->bind(app::hotkeyId(HotkeyAction::pause), *app::defaultCombo(HotkeyAction::pause),
                                    [] {}, nullptr));
        ASSERT_TRUE(test::runUntil([&] { return told.has_value(); })) << "case " << i;
        EXPECT_EQ(told->has_value(), !c.refusal) << "case " << i;
        if (c.refusal && !told->has_value()) {
            EXPECT_EQ(told->error(), *c.refusal);
        }
        // Reached only when a success was expected and an error came: it puts the error's sentence
        // in the test's output.
        if (!c.refusal && !told->has_value()) ADD_FAILURE() << told->error();
    }
}

TEST(PortalShortcuts, IsNotOfferedWhereNoPortalAnswers) {
    test::ensureCoreApplication();
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    // The helper still expects an answer to arrive, so a missing portal has to be reported and not
    // just run into the time limit.
    EXPECT_FALSE(answerOf(bus.address(), QStringLiteral("kobble-no-portal")));
}

TEST(PortalShortcuts, NamesTheTriggerAsThePortalReadsIt) {
    using app::KeyCombo;
    EXPECT_EQ(PortalShortcuts::trigger({.keyCode = 35, .modifiers = KeyCombo::control | KeyCombo::option}),
              QStringLiteral("CTRL+ALT+p"));
    EXPECT_EQ(PortalShortcuts::trigger({.keyCode = 96, .modifiers = KeyCombo::shift | KeyCombo::command}),
              QStringLiteral("SHIFT+LOGO+F5"));
    EXPECT_EQ(PortalShortcuts::trigger({.keyCode = 49, .modifiers = KeyCombo::control}), QStringLiteral("CTRL+space"));
    // A key without a name gives no trigger at all, rather than one made of modifiers alone.
    EXPECT_EQ(PortalShortcuts::trigger({.keyCode = 999, .modifiers = KeyCombo::control}), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
