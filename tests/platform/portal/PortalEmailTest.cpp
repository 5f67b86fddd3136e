#include "platform/portal/PortalEmail.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/portal/PortalNames.hpp"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace kobble::platform {
using test::PrivateBus;
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// The portal's Email, which reads each attachment from the descriptor it was handed, as the mail
// program it starts does, and answers with its request.
class EmailPortal : public QDBusVirtualObject {
public:
    std::vector<std::string> attached;
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QStringLiteral("org.freedesktop.portal.Email") ||
            message.member() != QStringLiteral("ComposeEmail"))
            return false;
        const auto options = qdbus_cast<QVariantMap>(message.arguments().value(1));
        for (const auto& file : qdbus_cast<QList<QDBusUnixFileDescriptor>>(options.value(QStringLiteral("attachment_fds")))) {
            std::string read;
            char buffer[256];
            // pread starts at the given offset and leaves the file's own position alone, so it
            // reads from the first byte wherever the sender left off. For the 21 bytes of the
            // test's picture the first call returns 21 and the second, at offset 21, returns 0 and
            // ends the loop; an error, -1, ends it too.
            for (ssize_t got; (got = ::pread(file.fileDescriptor(), buffer, sizeof buffer, off_t(read.size()))) > 0;)
                read.append(buffer, std::size_t(got));
            attached.push_back(read);
        }
        // No Response signal ever follows this reply, so compose reports true on the strength of
        // the accepted call alone.
        connection.send(message.createReply(
            QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/t")))));
        return true;
    }
};

// A picture handed to the portal goes to the mail program as an open file, whatever its folder;
// a file that cannot be opened, or a desktop without the portal, takes no mail.
TEST(PortalEmail, TheFileGoesToTheMailProgramOpenAndNoneWithoutAPortal) {
    test::ensureCoreApplication();
    // Qt can put a list of descriptors into a variant on the bus only once the list's type is
    // registered.
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    const QTemporaryDir folder;
    const fs::path picture = fs::path(folder.path().toStdString()) / "Kobble episode.png";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // compose opens it.
    std::ofstream(picture) << "a picture of the pets";

    EmailPortal portal;
    QDBusConnection server = QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-email-portal"));
    const QDBusConnection client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("kobble-email-client"));
    PortalEmail mail(client);
    const auto compose = [&](const fs::path& file) {
        std::optional<bool> taken;
        mail.compose(file, [&taken](bool answer) { taken = answer; });
        EXPECT_TRUE(test::runUntil([&] { return taken.has_value(); }));
        // Falling back to true makes a missing answer fail the cases that expect a refusal as
        // well.
        return taken.value_or(true);
    };
    EXPECT_FALSE(compose(picture)) << "no portal on the bus";

    ASSERT_TRUE(server.registerService(portal::service));
    ASSERT_TRUE(server.registerVirtualObject(portal::path, &portal));
    EXPECT_TRUE(compose(picture));
    EXPECT_EQ(portal.attached, std::vector<std::string>{"a picture of the pets"});
    EXPECT_FALSE(compose(picture.parent_path() / "gone.png"));
    // Still 1: the missing file led to no second attachment at the portal.
    EXPECT_EQ(portal.attached.size(), 1u);

    server.unregisterObject(portal::path);
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-email-portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("kobble-email-client"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
