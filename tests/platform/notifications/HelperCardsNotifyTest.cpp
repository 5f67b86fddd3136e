#include "app/fixtures/ModelFixture.hpp"
#include "app/fixtures/ModelHelpers.hpp"
#include "app/helpers/cards/HelperCards.hpp"
#include "app/helpers/LiveHelpers.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "helpers/rules/HelperRules.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/notifications/DesktopShell.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusVariant>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

constexpr auto serverPath = "/org/freedesktop/Notifications";

// The arguments of each call of `method` the mock server had.
std::vector<QVariantList> callsOf(const test::BusMock& server, const QString& method) {
    return server.calls(QString::fromLatin1(serverPath), method);
}

// The summaries and bodies of the notifications the mock server was asked to show.
std::vector<std::pair<QString, QString>> shown(const test::BusMock& server) {
    const auto text = [](const QVariant& v) {
        return v.canConvert<QDBusVariant>() ? qvariant_cast<QDBusVariant>(v).variant().toString() : v.toString();
    };
    std::vector<std::pair<QString, QString>> found;
    for (const auto& arguments : callsOf(server, QStringLiteral("Notify")))
        if (arguments.size() > 4) found.emplace_back(text(arguments[3]), text(arguments[4]));
    return found;
}

// The mock notification server on a private bus, and a connection of the program's to it.
struct NotifyBus {
    NotifyBus() { test::ensureCoreApplication(); }
    ~NotifyBus() { QDBusConnection::disconnectFromBus(connection); }
    QDBusConnection connect() { return QDBusConnection::connectToBus(bus.address(), connection); }

    test::PrivateBus bus;
    test::BusMock server{bus.address(), false, QStringLiteral("org.freedesktop.Notifications"),
                         {QStringLiteral("--template"), QStringLiteral("notification_daemon")}};
    const QString connection = QStringLiteral("kobble-helper-cards");
};

// A card with no display to show it on (the stage's hooks answer with their defaults) reaches the
// desktop's notification server through the program's own client.
TEST(HelperCardsNotify, ACardWithNowhereToShowReachesTheNotificationServer) {
    NotifyBus notify;
    ASSERT_FALSE(notify.bus.address().isEmpty()) << "no private bus";
    ASSERT_TRUE(notify.server.started()) << "dbusmock's notification_daemon template did not start";
    {
        app::test::ModelFixture fixture;
        fixture.store(2);
        fixture.make(app::Services{.shell = std::make_shared<DesktopShell>(notify.connect())});
        fixture.model->start();
        fixture.settle();
        stage::StageReports reports;
        app::HelperCards cards(
            fixture.model->doors(), fixture.model->services().shell,
            std::make_unique<app::ModelHelperSurroundings>(*fixture.model, fixture.model->services(),
                                                          std::vector<std::filesystem::path>{}, nullptr),
            app::CardStage::offstage(), reports);
        const auto now = fixture.model->clock()->now();
        cards.deliver(helpers::HelperAlert::make("batt", "batt-low", helpers::Urgency::normal,
                                                 {.title = "Battery at 12%", .body = "Time to find the charger."}, now,
                                                 now.adding(600)));
        const auto expected = std::pair<QString, QString>("Battery at 12%", "Time to find the charger.");
        EXPECT_TRUE(test::runUntil([&] { return shown(notify.server) == std::vector{expected}; }))
            << "the notification server saw " << shown(notify.server).size() << " notifications";
    }
}

// A reminder half an hour ahead waits in the program under its id, reaches the desktop's
// notification server once, a little after its time when no pet has brought it, and is taken off
// it when the user marks it done.
TEST(HelperCardsNotify, AReminderIsNotifiedOnceAtItsTimeAndDoneTakesItBack) {
    NotifyBus notify;
    ASSERT_FALSE(notify.bus.address().isEmpty()) << "no private bus";
    ASSERT_TRUE(notify.server.started()) << "dbusmock's notification_daemon template did not start";
    app::test::ModelFixture fixture;
    fixture.store(2);
    core::Date clock;
    auto shell = std::make_shared<DesktopShell>(notify.connect(), nullptr, [&clock] { return clock; });
    fixture.make(app::Services{.shell = shell});
    fixture.model->start();
    fixture.settle();
    clock = fixture.model->clock()->now();
    const auto live = app::test::modelHelpers(*fixture.model, fixture.model->helperCatalog(), helpers::HelperRules::all());
    app::LiveHelpers& helpers = *live;

    ASSERT_TRUE(helpers.addReminder("stretch", clock.adding(1800), std::nullopt));
    const auto id = helpers.state().reminders.front().id.text();
    EXPECT_EQ(shell->scheduled().waiting(), std::vector{id});
    const core::Date shows = clock.adding(1800 + app::QuickReminders::petsFirst);
    EXPECT_EQ(shell->scheduled().nextDue(), shows);

    clock = shows;
    shell->deliverDue();
    EXPECT_TRUE(test::runUntil([&] { return shown(notify.server).size() == 1; }));
    EXPECT_EQ(shown(notify.server).front().first, "stretch");
    EXPECT_TRUE(shown(notify.server).front().second.startsWith("You asked me at "));
    helpers.markReminderDone(helpers.state().reminders.front().id);
    EXPECT_TRUE(test::runUntil([&] { return callsOf(notify.server, QStringLiteral("CloseNotification")).size() == 1; }))
        << "done takes the shown notification off the screen";
    EXPECT_TRUE(shell->scheduled().waiting().empty());
    EXPECT_EQ(shown(notify.server).size(), 1U);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
