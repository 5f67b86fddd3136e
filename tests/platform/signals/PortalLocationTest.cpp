/*
 * Runs PortalLocation against a mock location portal on a private D-Bus bus, and checks its
 * reading of coordinates with no bus at all. The Python strings are taught to the mock as the
 * bodies of CreateSession and Start, so they decide what the portal answers. A helper runs the
 * event loop until the callback has delivered, which lets a test compare the answer as a value.
 * The live tests share one connection name, so each has to drop it once its PortalLocation is
 * gone.
 */
#include "platform/signals/weather/PortalLocation.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/portal/PortalNames.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"

#include <unistd.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace kobble::platform {
using test::BusMock;
using test::PrivateBus;
namespace KOBBLE_TEST_UNIT {

using signals::PermissionStatus;
using signals::RoughLocation;

const QString& portalName = portal::service;
const QString& portalPath = portal::path;
const QString locationInterface = QStringLiteral("org.freedesktop.portal.Location");
const QString connectionName = QStringLiteral("kobble-portal-location");

// The portal's CreateSession: a session object that can be closed, named by the caller's token.
const QString createSession = QStringLiteral(
    "p = '/org/freedesktop/portal/desktop/session/1_7/' + args[0]['session_handle_token']\n"
    "self.AddObject(p, 'org.freedesktop.portal.Session', {}, [('Close', '', '', '')])\n"
    "ret = dbus.ObjectPath(p)");
// Start answering with a place at once, as GeoClue does once it knows one.
const QString startWithAPlace = QStringLiteral(
    "self.EmitSignal('org.freedesktop.portal.Location', 'LocationUpdated', 'oa{sv}', [args[0], "
    "{'Latitude': dbus.Double(52.5167), 'Longitude': dbus.Double(13.3833), 'Accuracy': dbus.Double(5000.0)}])\n"
    "ret = dbus.ObjectPath('/org/freedesktop/portal/desktop/request/1_7/' + args[2]['handle_token'])");
// Start as the portal answers a user who says no: the request's Response with 1.
const QString startRefused = QStringLiteral(
    "p = '/org/freedesktop/portal/desktop/request/1_7/' + args[2]['handle_token']\n"
    "self.AddObject(p, 'org.freedesktop.portal.Request', {}, [])\n"
    "get_object(p).EmitSignal('org.freedesktop.portal.Request', 'Response', 'ua{sv}', [dbus.UInt32(1), {}])\n"
    "ret = dbus.ObjectPath(p)");

std::optional<LocationReader::Answer> locate(PortalLocation& portal) {
    std::optional<LocationReader::Answer> answer;
    portal.locate([&](LocationReader::Answer a) { answer = a; });
    // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT. If no answer
    // comes, the failure is recorded and the empty optional fails the caller's comparison as well.
    EXPECT_TRUE(test::runUntil([&] { return answer.has_value(); }));
    return answer;
}

TEST(PortalLocationLive, AsksThePortalForATownAndEndsTheSessionAtTheFirstPlace) {
    test::ensureCoreApplication();
    struct Case {
        const char* what;
        QString start;
        LocationReader::Answer answer;
    };
    // The first answer repeats the coordinates that startWithAPlace sends. In the second, response
    // code 1 has to become a denied permission with no place.
    const Case cases[] = {
        {"a place", startWithAPlace, {RoughLocation{52.5167, 13.3833}, PermissionStatus::granted}},
        {"refused", startRefused, {std::nullopt, PermissionStatus::denied}},
    };
    for (const Case& c : cases) {
        // A fresh bus and mock for each case, so the list of recorded calls starts empty and the
        // Close count below belongs to this case alone.
        PrivateBus bus;
        BusMock portal(bus.address(), false, portalName, {portalName, portalPath, locationInterface});
        ASSERT_TRUE(portal.started()) << "dbusmock did not start";
        portal.teach(portalPath, locationInterface, QStringLiteral("CreateSession"), QStringLiteral("a{sv}"),
                     QStringLiteral("o"), createSession);
        // The signature gives the script its arguments: args[0] is the session path, which the
        // signal must carry back, and args[2] holds the options with the handle token.
        portal.teach(portalPath, locationInterface, QStringLiteral("Start"), QStringLiteral("osa{sv}"),
                     QStringLiteral("o"), c.start);
        {
            // The inner scope ends the PortalLocation before its connection is dropped by name
            // below.
            PortalLocation location(QDBusConnection::connectToBus(bus.address(), connectionName));
            EXPECT_EQ(locate(location), c.answer) << c.what;
            // The session it made is closed: the portal stops asking for the place.
            const QString session = QStringLiteral("/org/freedesktop/portal/desktop/session/1_7/kobble_%1_1").arg(getpid());
            // Close may reach the mock after the answer has reached the caller, so this waits for
            // it. The location object is still alive, which shows that the answer ends the session
            // and not the destructor. A refusal has to close its session too.
            EXPECT_TRUE(test::runUntil([&] {
                return portal.calls(session, QStringLiteral("Close")).size() == 1;
            })) << c.what;
        }
        // connectToBus returns the existing connection when the name is already known, so without
        // this the second case would talk to the first case's bus.
        QDBusConnection::disconnectFromBus(connectionName);
    }
}

TEST(PortalLocationLive, WithoutAPortalThereIsNoPlaceAndNothingIsDecided) {
    test::ensureCoreApplication();
    PrivateBus bus;
    {
        PortalLocation location(QDBusConnection::connectToBus(bus.address(), connectionName));
        // No portal owns the name on this bus. That has to read as undecided and not as denied,
        // because no user has refused anything.
        EXPECT_EQ(locate(location), (LocationReader::Answer{std::nullopt, PermissionStatus::notDetermined}));
    }
    QDBusConnection::disconnectFromBus(connectionName);
}

TEST(PortalLocation, ReadsOnlyFiniteDegreesWithinRange) {
    // Takes QVariant so that a test can pass a value that is not a number, as a map from the bus
    // might hold.
    const auto place = [](QVariant latitude, QVariant longitude) {
        return PortalLocation::placeOf({{QStringLiteral("Latitude"), latitude}, {QStringLiteral("Longitude"), longitude}});
    };
    EXPECT_EQ(place(-33.86, 151.21), (RoughLocation{-33.86, 151.21}));
    // Latitude ends at 90 degrees either way and longitude at 180, so 90.5 and -180.5 each lie
    // half a degree outside.
    EXPECT_EQ(place(90.5, 0.0), std::nullopt);
    EXPECT_EQ(place(0.0, -180.5), std::nullopt);
    // Every ordered comparison with NaN is false, so a test for values below or above the limits
    // would let it through; it has to be refused by itself.
    EXPECT_EQ(place(std::numeric_limits<double>::quiet_NaN(), 0.0), std::nullopt);
    // A QVariant holding this text converts to 0.0, which is a valid degree, so the failed
    // conversion itself has to be noticed.
    EXPECT_EQ(place(QStringLiteral("north"), 0.0), std::nullopt);
    EXPECT_EQ(PortalLocation::placeOf({{QStringLiteral("Latitude"), 1.0}}), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
