#include "app/fixtures/ModelFixture.hpp"
#include "app/helpers/HelperCards.hpp"
#include "content/bundle/ContentBundle.hpp"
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

// The summaries and bodies of the notifications the mock server was asked to show.
std::vector<std::pair<QString, QString>> shown(const test::BusMock& server) {
    std::vector<std::pair<QString, QString>> found;
    const QDBusMessage answer =
        server.control(QString::fromLatin1(serverPath), QStringLiteral("GetMethodCalls"), {QStringLiteral("Notify")});
    if (answer.type() != QDBusMessage::ReplyMessage) return found;
    const auto calls = qvariant_cast<QDBusArgument>(answer.arguments().front());
    const auto text = [](const QVariant& v) {
        return v.canConvert<QDBusVariant>() ? qvariant_cast<QDBusVariant>(v).variant().toString() : v.toString();
    };
    calls.beginArray();
    while (!calls.atEnd()) {
        quint64 at = 0;
        QVariantList arguments;
        calls.beginStructure();
        calls >> at >> arguments;
        calls.endStructure();
        if (arguments.size() > 4) found.emplace_back(text(arguments[3]), text(arguments[4]));
    }
    calls.endArray();
    return found;
}

// A card with no display to show it on (the stage's hooks answer with their defaults) reaches the
// desktop's notification server through the program's own client.
TEST(HelperCardsNotify, ACardWithNowhereToShowReachesTheNotificationServer) {
    test::ensureCoreApplication();
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "no private bus";
    test::BusMock server(bus.address(), false, QStringLiteral("org.freedesktop.Notifications"),
                         {QStringLiteral("--template"), QStringLiteral("notification_daemon")});
    ASSERT_TRUE(server.started()) << "dbusmock's notification_daemon template did not start";
    const QString connection = QStringLiteral("kobble-helper-cards");
    {
        app::test::ModelFixture fixture;
        fixture.store(2);
        fixture.make(app::Services{.shell = std::make_shared<DesktopShell>(QDBusConnection::connectToBus(bus.address(), connection))});
        fixture.model->start();
        fixture.settle();
        stage::StageHooks hooks;
        stage::StageReports reports;
        app::HelperCards cards(app::HelperCards::portOf(*fixture.model), app::HelperCards::Options::offstage(),
                               fixture.content, hooks, reports);
        const auto now = fixture.model->clock()->now();
        cards.deliver(helpers::HelperAlert::make("batt", "batt-low", helpers::Urgency::normal,
                                                 {.title = "Battery at 12%", .body = "Time to find the charger."}, now,
                                                 now.adding(600)));
        const auto expected = std::pair<QString, QString>("Battery at 12%", "Time to find the charger.");
        EXPECT_TRUE(test::runUntil([&] { return shown(server) == std::vector{expected}; }))
            << "the notification server saw " << shown(server).size() << " notifications";
    }
    QDBusConnection::disconnectFromBus(connection);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
