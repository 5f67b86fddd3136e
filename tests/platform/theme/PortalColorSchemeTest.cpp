/*
 * Checks PortalColorScheme with no portal running: the reading of a value by itself, then a reader
 * whose bus connection cannot open.
 */
#include "platform/theme/PortalColorScheme.hpp"

#include "platform/fixtures/CoreApplication.hpp"

#include <QDBusVariant>
#include <gtest/gtest.h>

namespace kobble::platform {
using render::ColorScheme;
namespace KOBBLE_TEST_UNIT {

// Each turn puts the last result into one more QDBusVariant, so two times gives a variant in a
// variant in front of the value, and zero gives the value unchanged.
QVariant wrapped(const QVariant& value, int times) {
    QVariant result = value;
    for (int i = 0; i < times; ++i) result = QVariant::fromValue(QDBusVariant(result));
    return result;
}

TEST(PortalColorScheme, ReadsThePortalsValue) {
    struct Case {
        QVariant value;
        ColorScheme expected;
    };
    // Up to two wrappings are looked through; a third, an unlisted number or another type falls
    // back to no preference.
    const Case cases[] = {
        {QVariant(1U), ColorScheme::dark},
        {wrapped(QVariant(2U), 1), ColorScheme::light}, // ReadOne
        {wrapped(QVariant(1U), 2), ColorScheme::dark},  // the older Read
        {wrapped(QVariant(1U), 3), ColorScheme::noPreference},
        {QVariant(0U), ColorScheme::noPreference},
        {QVariant(3U), ColorScheme::noPreference},
        {QVariant(1), ColorScheme::noPreference}, // signed: not the portal's type
        {QVariant(QStringLiteral("dark")), ColorScheme::noPreference},
        {QVariant(), ColorScheme::noPreference},
    };
    for (const auto& c : cases) EXPECT_EQ(PortalColorScheme::fromPortalValue(c.value), c.expected) << c.value.typeName();
}

TEST(PortalColorScheme, NoBusMeansNoPreference) {
    test::ensureCoreApplication();
    // Nothing listens at this path, so the reader has to get by with an unconnected bus.
    const PortalColorScheme portal(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/kobble-bus"),
                                                                 QStringLiteral("kobble-no-bus")));
    EXPECT_EQ(portal.colorScheme(), ColorScheme::noPreference);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
