#include "platform/hotkeys/PortalShortcuts.hpp"

#include "app/hotkeys/HotkeyAction.hpp"
#include "app/hotkeys/HotkeyBinding.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"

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
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using app::HotkeyAction;
using test::PrivateBus;

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// A shortcuts portal that makes every session and binds whatever it is asked to, answering each
// request with its Response, on a thread of its own (the registry's first question blocks). It
// keeps the sessions' bound shortcuts (id to preferred trigger) and which sessions were closed.
class FakeShortcutsPortal : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        if (member == QStringLiteral("Get")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(QVariant(uint(1))))));
        } else if (member == QStringLiteral("CreateSession")) {
            const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().at(0));
            const QString session = handle(message, "session", options.value("session_handle_token").toString());
            respond(message, connection, options, {{QStringLiteral("session_handle"), session}});
        } else if (member == QStringLiteral("BindShortcuts")) {
            const QVariantList arguments = message.arguments();
            std::map<QString, QString> bound;
            const QDBusArgument list = qvariant_cast<QDBusArgument>(arguments.at(1));
            list.beginArray();
            while (!list.atEnd()) {
                QString id;
                QVariantMap properties;
                list.beginStructure();
                list >> id >> properties;
                list.endStructure();
                bound[id] = properties.value(QStringLiteral("preferred_trigger")).toString();
            }
            list.endArray();
            {
                const QMutexLocker lock(&mutex_);
                bindings_[qvariant_cast<QDBusObjectPath>(arguments.at(0)).path()] = bound;
            }
            respond(message, connection, qdbus_cast<QVariantMap>(arguments.at(3)), {});
        } else if (member == QStringLiteral("Close")) {
            const QMutexLocker lock(&mutex_);
            closed_.push_back(message.path());
            connection.send(message.createReply());
        } else {
            return false;
        }
        return true;
    }

    std::map<QString, std::map<QString, QString>> bindings() const {
        const QMutexLocker lock(&mutex_);
        return bindings_;
    }
    std::vector<QString> closed() const {
        const QMutexLocker lock(&mutex_);
        return closed_;
    }

private:
    static QString handle(const QDBusMessage& message, const char* kind, const QString& token) {
        QString sender = message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        return portalPath + QLatin1Char('/') + QLatin1String(kind) + QLatin1Char('/') + sender + QLatin1Char('/') +
               token;
    }
    // Replies with the request's handle, then answers on it.
    static void respond(const QDBusMessage& message, const QDBusConnection& connection, const QVariantMap& options,
                        const QVariantMap& results) {
        const QString request = handle(message, "request", options.value(QStringLiteral("handle_token")).toString());
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage response = QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"),
                                                           QStringLiteral("Response"));
        response << uint(0) << results;
        connection.send(response);
    }

    mutable QMutex mutex_;
    std::map<QString, std::map<QString, QString>> bindings_;
    std::vector<QString> closed_;
};

class PortalShortcutsBus : public ::testing::Test {
protected:
    void SetUp() override {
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
        server.unregisterObject(portalPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-fake-shortcuts-portal"));
        portalThread.quit();
        portalThread.wait();
    }

    void emitFromPortal(const char* member, const QString& session, const QString& id) {
        QDBusMessage signal =
            QDBusMessage::createSignal(portalPath, QStringLiteral("org.freedesktop.portal.GlobalShortcuts"),
                                       QString::fromLatin1(member));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(0) << QVariantMap();
        server.send(signal);
    }

    PrivateBus bus;
    QThread portalThread;
    FakeShortcutsPortal portal;
    QDBusConnection server{QStringLiteral("unset")};
};

// The portal's answer to whether it offers shortcuts, once it has come: asking never waits.
std::unique_ptr<PortalShortcuts> answerOf(const QString& address, const QString& name) {
    QObject context;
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
    ASSERT_TRUE(test::runUntil([&] { return brbs == 1; }));
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(released, 1);

    // A change binds what is left in a new session, and the old one is closed.
    shortcuts->unbind(app::hotkeyId(HotkeyAction::brb));
    ASSERT_TRUE(test::runUntil([&] { return portal.bindings().size() == 2; }));
    EXPECT_EQ(portal.closed(), std::vector<QString>{session});
    QString renewed;
    for (const auto& [bound, kept] : portal.bindings()) {
        if (bound == session) continue;
        renewed = bound;
        EXPECT_EQ(kept, (std::map<QString, QString>{{"pause", "CTRL+ALT+p"}}));
    }
    // The closed session's word no longer counts.
    emitFromPortal("Activated", session, QStringLiteral("pause"));
    emitFromPortal("Activated", renewed, QStringLiteral("pause"));
    emitFromPortal("Deactivated", renewed, QStringLiteral("pause"));
    ASSERT_TRUE(test::runUntil([&] { return released == 2; }));
    EXPECT_EQ(pauses, 2);
}

TEST(PortalShortcuts, IsNotOfferedWhereNoPortalAnswers) {
    test::ensureCoreApplication();
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    EXPECT_FALSE(answerOf(bus.address(), QStringLiteral("kobble-no-portal")));
}

TEST(PortalShortcuts, NamesTheTriggerAsThePortalReadsIt) {
    using app::KeyCombo;
    EXPECT_EQ(PortalShortcuts::trigger({.keyCode = 35, .modifiers = KeyCombo::control | KeyCombo::option}),
              QStringLiteral("CTRL+ALT+p"));
    EXPECT_EQ(PortalShortcuts::trigger({.keyCode = 96, .modifiers = KeyCombo::shift | KeyCombo::command}),
              QStringLiteral("SHIFT+LOGO+F5"));
    EXPECT_EQ(PortalShortcuts::trigger({.keyCode = 49, .modifiers = KeyCombo::control}), QStringLiteral("CTRL+space"));
    EXPECT_EQ(PortalShortcuts::trigger({.keyCode = 999, .modifiers = KeyCombo::control}), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
