#include "platform/theme/PortalColorScheme.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/theme/fixtures/SettingsPortalBus.hpp"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <gtest/gtest.h>

#include <vector>

namespace kobble::platform {
using render::ColorScheme;
namespace KOBBLE_TEST_UNIT {

// A settings portal holding a dark scheme. A current one answers ReadOne; an older one knows only
// Read, which wraps the value twice, and refuses ReadOne as an unknown method. One that never
// answers keeps every call, as a portal stuck at its start does.
class FakePortal : public QDBusVirtualObject {
public:
    enum class Kind { current, older, silent };
    explicit FakePortal(Kind kind) : kind_(kind) {}
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        asked.push_back(message.member());
        if (kind_ == Kind::silent) {
            kept.push_back(message);
            return true;
        }
        const QVariant dark = QVariant::fromValue(QDBusVariant(QVariant(1U)));
        if (kind_ == Kind::current && message.member() == QStringLiteral("ReadOne")) {
            connection.send(message.createReply(dark));
        } else if (kind_ == Kind::older && message.member() == QStringLiteral("Read")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(dark))));
        } else {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), {}));
        }
        return true;
    }
    std::vector<QString> asked;
    std::vector<QDBusMessage> kept;

private:
    Kind kind_;
};

// The reader asks without waiting: the stage is drawn in no preference until the portal answers,
// then told the answer and each change after it.
TEST(PortalColorScheme, AsksWithoutWaitingAndFollowsThePortal) {
    test::ensureCoreApplication();
    FakePortal answers(FakePortal::Kind::current);
    test::SettingsPortalBus portal(answers);
    ASSERT_FALSE(portal.address().isEmpty()) << "dbus-daemon did not start";

    PortalColorScheme reader(portal.reader());
    EXPECT_EQ(reader.colorScheme(), ColorScheme::noPreference);
    std::vector<ColorScheme> seen;
    reader.watch([&](ColorScheme scheme) { seen.push_back(scheme); });
    ASSERT_TRUE(test::runUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(reader.colorScheme(), ColorScheme::dark);

    portal.announce("org.freedesktop.appearance", "contrast", QVariant(2U)); // another setting: ignored
    portal.announce("org.freedesktop.appearance", "color-scheme", QVariant(0U));
    ASSERT_TRUE(test::runUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector{ColorScheme::dark, ColorScheme::noPreference}));
}

TEST(PortalColorScheme, AnOlderPortalIsAskedWithRead) {
    test::ensureCoreApplication();
    FakePortal answers(FakePortal::Kind::older);
    test::SettingsPortalBus portal(answers);
    ASSERT_FALSE(portal.address().isEmpty()) << "dbus-daemon did not start";

    PortalColorScheme reader(portal.reader());
    ASSERT_TRUE(test::runUntil([&] { return reader.colorScheme() == ColorScheme::dark; }));
    EXPECT_EQ(answers.asked, (std::vector<QString>{QStringLiteral("ReadOne"), QStringLiteral("Read")}));
}

// A portal that takes the call and never answers leaves no preference, and a change it announces
// later is still heard.
TEST(PortalColorScheme, APortalThatNeverAnswersLeavesNoPreferenceAndIsStillFollowed) {
    test::ensureCoreApplication();
    FakePortal answers(FakePortal::Kind::silent);
    test::SettingsPortalBus portal(answers);
    ASSERT_FALSE(portal.address().isEmpty()) << "dbus-daemon did not start";

    PortalColorScheme reader(portal.reader());
    ASSERT_TRUE(test::runUntil([&] { return !answers.kept.empty(); }));
    EXPECT_EQ(reader.colorScheme(), ColorScheme::noPreference);
    portal.announce("org.freedesktop.appearance", "color-scheme", QVariant(1U));
    ASSERT_TRUE(test::runUntil([&] { return reader.colorScheme() == ColorScheme::dark; }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
