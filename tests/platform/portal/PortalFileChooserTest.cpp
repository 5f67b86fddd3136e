/*
 * Tests PortalFileChooser against a file chooser portal that dbusmock plays on a private bus.
 * Portal teaches the mock to create a request object for each OpenFile or SaveFile call, and the
 * user's decision follows later as a Response signal on that object. A test therefore calls
 * choose, waits for started, and only then calls answer, since the request must exist before it
 * can emit. The test works out the request's path for itself, so requestPath has to agree with the
 * token the chooser sends.
 */
#include "platform/portal/PortalFileChooser.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/portal/PortalNames.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"
#include "platform/signals/bus/watch/BusArguments.hpp"

#include <QDBusVariant>
#include <gtest/gtest.h>

#include <optional>

namespace kobble::platform {
using test::BusMock;
using test::PrivateBus;
namespace KOBBLE_TEST_UNIT {

using app::FileAsk;
using app::FileChosen;

const QString& portalName = portal::service;
const QString& portalPath = portal::path;
const QString& requestInterface = portal::requestInterface;
const QString chooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString connectionName = QStringLiteral("kobble-portal-chooser");

// The portal's OpenFile and SaveFile as the real one starts them: a request object under the
// caller's name and the token, answered later, when the user has chosen.
QString startRequest(const QString& caller) {
    // Python that dbusmock runs on each call: args[2] is the options map of the signature ssa{sv},
    // and whatever is put in ret becomes the reply. Only the caller's part of the path is filled
    // in here; the token is read when the call arrives.
    return QStringLiteral("p = '/org/freedesktop/portal/desktop/request/%1/' + args[2]['handle_token']\n"
                          "self.AddObject(p, 'org.freedesktop.portal.Request', {}, [])\n"
                          "ret = dbus.ObjectPath(p)")
        .arg(caller);
}

// Builds the path from the caller's unique name, without its colon and with dots as underscores,
// and the token. For the name ":1.5", process 4321 and the first ask it ends in
// "request/1_5/kobble_4321_1".
QString requestPath(const QDBusConnection& bus, int ask) {
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/kobble_%2_%3")
        .arg(bus.baseService().mid(1).replace('.', '_'))
        .arg(getpid())
        .arg(ask);
}

// Both values are wrapped as D-Bus variants because they travel inside a list of variants to
// EmitSignal, which is told the real signature separately. With no URIs the key is left out
// altogether.
QVariantList responseOf(uint code, const QStringList& uris) {
    QVariantMap results;
    if (!uris.isEmpty()) results.insert(QStringLiteral("uris"), uris);
    return {QVariant::fromValue(QDBusVariant(code)), QVariant::fromValue(QDBusVariant(results))};
}

// The title and options of the last call of `method`.
struct Seen {
    QString title;
    QVariantMap options;
};
Seen lastCall(const BusMock& portal, const QString& method) {
    const auto calls = portal.calls(portal::path, method);
    // A call that is missing or doesn't have three arguments gives an empty Seen, so the
    // comparisons of title and options fail instead of reading past the end.
    if (calls.empty() || calls.back().size() != 3) return {};
    return {calls.back()[1].toString(), propertiesOf(calls.back()[2])};
}

struct Portal {
    PrivateBus bus;
    // Needs the address of the bus declared above it, so the order of these members must stay.
    BusMock mock{bus.address(), false, portalName, {portalName, portalPath, chooserInterface}};
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), connectionName);

    Portal() {
        const QString start = startRequest(client.baseService().mid(1).replace('.', '_'));
        for (const QString& method : {QStringLiteral("OpenFile"), QStringLiteral("SaveFile")})
            mock.teach(portalPath, chooserInterface, method, QStringLiteral("ssa{sv}"), QStringLiteral("o"), start);
    }
    // Runs before the members are destroyed, so the bus is still there. Qt keeps connections by
    // name: without this, the next Portal would be handed the old connection to a bus that is
    // gone.
    ~Portal() { QDBusConnection::disconnectFromBus(connectionName); }

    // The user answers the request of the `ask`th choice.
    void answer(int ask, uint code, const QStringList& uris) const {
        // The mock itself emits the signal, so its sender is the owner of the portal's name, which
        // sets it apart from the forged one in the save test.
        const QDBusMessage sent = mock.control(requestPath(client, ask), QStringLiteral("EmitSignal"),
                                               {requestInterface, QStringLiteral("Response"), QStringLiteral("ua{sv}"),
                                                QVariant::fromValue(responseOf(code, uris))});
        EXPECT_EQ(sent.type(), QDBusMessage::ReplyMessage) << sent.errorMessage().toStdString();
    }
    // Waits until the portal has started a chooser with `method`: dbusmock answers one call at a
    // time, so the request object is there once the call is listed.
    bool started(const QString& method) const {
        return test::runUntil([&] {
            return !mock.calls(portal::path, method).empty();
        });
    }
};

const FileAsk folderAsk{.kind = FileAsk::Kind::folder,
                        .title = "Choose where your screenshots go",
                        .acceptLabel = "Watch for screenshots",
                        .startFolder = "/home/ada/Desktop",
                        .suggestedName = std::nullopt,
                        .filters = {}};

TEST(PortalFileChooserLive, AFolderIsChosenThroughTheRequestsResponse) {
    test::ensureCoreApplication();
    struct Case {
        const char* what;
        uint code;
        QStringList uris;
        std::optional<std::string> chosen;
    };
    // Code 0 alone means chosen: the third case carries a valid local URI, yet its code 2 makes
    // the result empty. The first shows that %20 is decoded to a space, the last that a URI which
    // isn't a local file counts as no choice.
    const Case cases[] = {
        {"chosen", 0, {QStringLiteral("file:///home/ada/Pictures/Shots%20and%20more")}, "/home/ada/Pictures/Shots and more"},
        {"cancelled by the user", 1, {}, std::nullopt},
        {"ended otherwise", 2, {QStringLiteral("file:///home/ada")}, std::nullopt},
        {"not a local file", 0, {QStringLiteral("https://example.org/folder")}, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new bus, mock and chooser for each case, so the request to answer is number 1 every
        // time and lastCall can't see an earlier case.
        Portal portal;
        ASSERT_TRUE(portal.mock.started()) << "dbusmock did not start";
        {
            PortalFileChooser chooser(portal.client);
            std::optional<FileChosen> chosen;
            chooser.choose(folderAsk, [&](FileChosen answer) { chosen = answer; });
            ASSERT_TRUE(portal.started(QStringLiteral("OpenFile"))) << c.what;
            EXPECT_FALSE(chosen) << c.what << ": nothing before the user answers";
            portal.answer(1, c.code, c.uris);
            ASSERT_TRUE(test::runUntil([&] { return chosen.has_value(); })) << c.what;
            EXPECT_EQ(*chosen, FileChosen(c.chosen)) << c.what;
        }
        const Seen seen = lastCall(portal.mock, QStringLiteral("OpenFile"));
        EXPECT_EQ(seen.title, QStringLiteral("Choose where your screenshots go"));
        EXPECT_EQ(seen.options.value(QStringLiteral("directory")), QVariant(true));
        EXPECT_EQ(seen.options.value(QStringLiteral("accept_label")).toString(), QStringLiteral("Watch for screenshots"));
        // The portal takes the folder as bytes with a closing zero: 17 characters and the zero
        // make 18. The length is given because QByteArray would otherwise stop before the zero.
        EXPECT_EQ(seen.options.value(QStringLiteral("current_folder")).toByteArray(), QByteArray("/home/ada/Desktop\0", 18));
    }
}

TEST(PortalFileChooserLive, ASaveNamesTheFileAndAnAnswerFromAnyoneButThePortalIsIgnored) {
    test::ensureCoreApplication();
    Portal portal;
    ASSERT_TRUE(portal.mock.started()) << "dbusmock did not start";
    PortalFileChooser chooser(portal.client);
    std::optional<FileChosen> chosen;
    chooser.choose({.kind = FileAsk::Kind::saveFile,
                    .title = "Export my data",
                    .acceptLabel = "",
                    .startFolder = std::nullopt,
                    .suggestedName = "Kobble data.json",
                    .filters = {{"JSON", {"*.json"}}}},
                   [&](FileChosen answer) { chosen = answer; });
    ASSERT_TRUE(portal.started(QStringLiteral("SaveFile")));
    // Another program on the bus says "chosen" on the request's path first.
    QDBusConnection other = QDBusConnection::connectToBus(portal.bus.address(), QStringLiteral("kobble-portal-other"));
    // Path, interface and signal name are those of the real answer, so only the sender's bus name
    // tells the two apart.
    QDBusMessage forged = QDBusMessage::createSignal(requestPath(portal.client, 1), requestInterface, QStringLiteral("Response"));
    forged.setArguments({0u, QVariantMap{{QStringLiteral("uris"), QStringList{QStringLiteral("file:///etc/passwd")}}}});
    ASSERT_TRUE(other.send(forged));
    // A round trip of the same connection: the bus has the forged answer before the real one.
    (void)other.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                    QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    portal.answer(1, 0, {QStringLiteral("file:///home/ada/Documents/Kobble%20data.json")});
    ASSERT_TRUE(test::runUntil([&] { return chosen.has_value(); }));
    // The forged answer came first, so a chooser that listened to it would have given
    // "/etc/passwd" here.
    EXPECT_EQ(*chosen, FileChosen(std::optional<std::string>("/home/ada/Documents/Kobble data.json")));
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-portal-other"));

    const Seen seen = lastCall(portal.mock, QStringLiteral("SaveFile"));
    EXPECT_EQ(seen.options.value(QStringLiteral("current_name")).toString(), QStringLiteral("Kobble data.json"));
    // A save must not ask for a folder, so the option is absent, not merely false.
    EXPECT_FALSE(seen.options.contains(QStringLiteral("directory")));
    EXPECT_TRUE(seen.options.contains(QStringLiteral("filters")));
}

TEST(PortalFileChooserLive, WithoutAPortalEveryAskIsUnavailable) {
    test::ensureCoreApplication();
    PrivateBus bus;
    {
        PortalFileChooser chooser(QDBusConnection::connectToBus(bus.address(), connectionName));
        std::optional<FileChosen> chosen;
        chooser.choose(folderAsk, [&](FileChosen answer) { chosen = answer; });
        ASSERT_TRUE(test::runUntil([&] { return chosen.has_value(); }));
        // Having no portal is an error, unlike a cancelled choice, which is a result without a
        // path; callers can tell the two apart.
        EXPECT_EQ(*chosen, FileChosen(std::unexpected(app::FileChooserError::unavailable)));
    }
    // Closed after the block, once the chooser that uses the connection is gone.
    QDBusConnection::disconnectFromBus(connectionName);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
