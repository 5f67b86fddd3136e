#include "platform/session/LogindSession.hpp"

#include "app/fixtures/FakeSystemEvents.hpp"
#include "platform/fixtures/BusDrain.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"

#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QThread>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <utility>
#include <poll.h>
#include <unistd.h>

namespace kobble::platform {
using test::PrivateBus;
using test::runUntil;
namespace KOBBLE_TEST_UNIT {

const QString managerPath = QStringLiteral("/org/freedesktop/login1");
const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/_3");

// A logind that hands out sleep inhibitors as pipes (it sees an inhibitor let go when the pipe's
// writing end is closed everywhere), names one session and answers its LockedHint (and Active: true). It runs on a
// thread of its own, as the real one is another process.
class FakeLogind : public QDBusVirtualObject {
public:
    explicit FakeLogind(bool lockedHint) : lockedHint_(lockedHint) {}
    ~FakeLogind() override {
        for (const int end : readEnds_) ::close(end);
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QStringLiteral("Inhibit")) {
            int ends[2];
            if (::pipe(ends) != 0) return false;
            {
                // Recorded before the answer leaves, so the test never sees a delay it has not noted.
                std::lock_guard lock(mutex_);
                readEnds_.push_back(ends[0]);
                inhibitArguments_ = message.arguments();
            }
            connection.send(message.createReply(QVariant::fromValue(QDBusUnixFileDescriptor(ends[1]))));
            ::close(ends[1]);
            return true;
        }
        if (message.member() == QStringLiteral("GetSession")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(sessionPath))));
            return true;
        }
        if (message.member() == QStringLiteral("Get") && message.path() == sessionPath) {
            const bool locked = message.arguments().value(1).toString() == QStringLiteral("LockedHint");
            std::lock_guard lock(mutex_);
            if (!locked && holdActive_) {
                heldActive_.emplace(message, connection);
                return true;
            }
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(locked ? lockedHint_ : true))));
            return true;
        }
        return false;
    }

    // From now on the answer about Active is held until `answerActive`.
    void holdActiveAnswers() {
        std::lock_guard lock(mutex_);
        holdActive_ = true;
    }
    // Whether a question about Active waits for its answer. The session asks it after it subscribed
    // to the session's signals, on the same connection, so the bus already has that rule in place.
    bool activeAsked() const {
        std::lock_guard lock(mutex_);
        return heldActive_.has_value();
    }
    void answerActive() {
        std::lock_guard lock(mutex_);
        holdActive_ = false;
        if (!heldActive_) return;
        auto [message, connection] = *std::exchange(heldActive_, std::nullopt);
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(true))));
    }

    int inhibitorsTaken() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(readEnds_.size());
    }
    QVariantList inhibitArguments() const {
        std::lock_guard lock(mutex_);
        return inhibitArguments_;
    }
    // Whether the `index`th inhibitor is let go: every copy of its writing end is closed.
    bool released(int index) const {
        std::lock_guard lock(mutex_);
        pollfd read{readEnds_.at(static_cast<std::size_t>(index)), POLLIN, 0};
        return ::poll(&read, 1, 0) == 1 && (read.revents & POLLHUP) != 0;
    }

private:
    bool lockedHint_;
    mutable std::mutex mutex_;
    std::vector<int> readEnds_;
    QVariantList inhibitArguments_;
    bool holdActive_ = false;
    std::optional<std::pair<QDBusMessage, QDBusConnection>> heldActive_;
};

QDBusMessage prepareForSleep(bool starting) {
    QDBusMessage signal = QDBusMessage::createSignal(managerPath, QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForSleep"));
    signal << starting;
    return signal;
}

QDBusMessage sessionSignal(const char* name) {
    return QDBusMessage::createSignal(sessionPath, QStringLiteral("org.freedesktop.login1.Session"),
                                      QString::fromUtf8(name));
}

QDBusMessage sessionFlagChanged(const char* name, bool value) {
    QDBusMessage signal = QDBusMessage::createSignal(sessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal << QStringLiteral("org.freedesktop.login1.Session") << QVariantMap{{QString::fromUtf8(name), value}}
           << QStringList{};
    return signal;
}

QDBusMessage lockedHintChanged(bool locked) { return sessionFlagChanged("LockedHint", locked); }

// A system bus with the fake logind on it, and a session adapter connected to it.
struct LogindWorld {
    explicit LogindWorld(bool lockedHint) : logind(lockedHint) {
        test::ensureCoreApplication();
        server = QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-fake-logind"));
        server.registerService(QStringLiteral("org.freedesktop.login1"));
        // Registered before it moves: the child the connection gives it moves with it, and is
        // deleted with it (a parent on another thread refuses the child, which then leaks).
        server.registerVirtualObject(managerPath, &logind, QDBusConnection::SubPath);
        logind.moveToThread(&logindThread);
        logindThread.start();
        session = std::make_unique<LogindSession>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-logind-session")));
        session->observe(&told);
    }
    ~LogindWorld() {
        session.reset();
        server.unregisterObject(managerPath, QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-fake-logind"));
        QDBusConnection::disconnectFromBus(QStringLiteral("kobble-logind-session"));
        logindThread.quit();
        logindThread.wait();
    }

    PrivateBus bus{PrivateBus::Kind::system};
    FakeLogind logind;
    QThread logindThread;
    QDBusConnection server{QString()};
    std::unique_ptr<LogindSession> session;
    app::test::NotedSystemEvents told;
};

TEST(LogindSession, HoldsSleepUntilTheSaveIsDoneAndTakesANewDelayAfterWaking) {
    LogindWorld world(false);
    ASSERT_FALSE(world.bus.address().isEmpty()) << "dbus-daemon did not start";
    ASSERT_TRUE(runUntil([&] { return world.session->holdsSleepDelay(); }));
    EXPECT_EQ(world.logind.inhibitArguments(),
              (QVariantList{QStringLiteral("sleep"), QStringLiteral("Kobble"), QStringLiteral("Saving the household"),
                            QStringLiteral("delay")}));

    world.server.send(prepareForSleep(true));
    ASSERT_TRUE(runUntil([&] { return world.told.doneSaving != nullptr; }));
    EXPECT_FALSE(world.logind.released(0)) << "sleep went on before the save was done";
    const auto saved = world.told.doneSaving;
    saved();
    EXPECT_FALSE(world.session->holdsSleepDelay());
    EXPECT_TRUE(runUntil([&] { return world.logind.released(0); }));

    world.server.send(prepareForSleep(false));
    ASSERT_TRUE(runUntil([&] { return world.logind.inhibitorsTaken() == 2 && world.session->holdsSleepDelay(); }));
    EXPECT_EQ(world.told.seen, (std::vector<std::string>{"sleep", "wake"}));

    saved(); // a late second answer for the earlier sleep keeps the new delay
    EXPECT_TRUE(world.session->holdsSleepDelay());
    EXPECT_FALSE(world.logind.released(1));
}

TEST(LogindSession, FollowsTheScreenLockAndIgnoresSignalsFromOtherSenders) {
    LogindWorld world(true);
    ASSERT_FALSE(world.bus.address().isEmpty()) << "dbus-daemon did not start";
    ASSERT_TRUE(runUntil([&] { return world.session->isScreenLocked(); }));
    EXPECT_EQ(world.session->sessionPath(), sessionPath);

    world.server.send(sessionSignal("Unlock"));
    ASSERT_TRUE(runUntil([&] { return !world.session->isScreenLocked(); }));
    world.server.send(lockedHintChanged(true));
    ASSERT_TRUE(runUntil([&] { return world.session->isScreenLocked(); }));

    // Another program on the bus sends logind's signals with logind's paths.
    QDBusConnection impostor = QDBusConnection::connectToBus(world.bus.address(), QStringLiteral("kobble-impostor"));
    impostor.send(sessionSignal("Unlock"));
    impostor.send(lockedHintChanged(false));
    impostor.send(prepareForSleep(true));
    // The bus answers only after it has passed on what the impostor sent before.
    ASSERT_FALSE(impostor.interface()->serviceOwner(QStringLiteral("org.freedesktop.login1")).value().isEmpty());
    world.server.send(sessionSignal("Unlock"));
    ASSERT_TRUE(runUntil([&] { return !world.session->isScreenLocked(); }));
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-impostor"));

    EXPECT_EQ(world.told.seen, (std::vector<std::string>{"locked", "unlocked", "locked", "unlocked"}));
    EXPECT_TRUE(world.session->holdsSleepDelay());
}

TEST(LogindSession, TellsWhenTheUserSwitchesAwayOnlyFromLogind) {
    LogindWorld world(false);
    ASSERT_FALSE(world.bus.address().isEmpty()) << "dbus-daemon did not start";
    world.logind.holdActiveAnswers();
    ASSERT_TRUE(runUntil([&] { return world.logind.activeAsked(); }));

    // Sent before logind answers the session's question about Active: that older answer must not
    // undo it.
    world.server.send(sessionFlagChanged("Active", false));
    ASSERT_TRUE(runUntil([&] { return !world.told.seen.empty(); }));
    world.logind.answerActive();
    // The bus has routed the answer once it answers logind's next call, and the session has taken
    // it in once it drained its own.
    ASSERT_TRUE(test::drain(world.server));
    ASSERT_TRUE(test::drain(QDBusConnection(QStringLiteral("kobble-logind-session"))));
    EXPECT_FALSE(world.session->isSessionActive());
    world.server.send(sessionFlagChanged("Active", false)); // still away: nothing new
    world.server.send(sessionFlagChanged("Active", true));
    ASSERT_TRUE(runUntil([&] { return world.session->isSessionActive(); }));

    QDBusConnection impostor = QDBusConnection::connectToBus(world.bus.address(), QStringLiteral("kobble-impostor"));
    impostor.send(sessionFlagChanged("Active", false));
    ASSERT_FALSE(impostor.interface()->serviceOwner(QStringLiteral("org.freedesktop.login1")).value().isEmpty());
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-impostor"));
    ASSERT_TRUE(test::drain(QDBusConnection(QStringLiteral("kobble-logind-session"))));
    EXPECT_EQ(world.told.seen, (std::vector<std::string>{"left"}));

    world.server.send(sessionFlagChanged("Active", false));
    ASSERT_TRUE(runUntil([&] { return world.told.seen.size() == 2; }));
    EXPECT_EQ(world.told.seen, (std::vector<std::string>{"left", "left"}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
