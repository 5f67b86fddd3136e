/*
 * Sends a text to the screen reader as an AT-SPI Announcement signal over D-Bus. announce looks up
 * the connection by name and hands it to announceOn, which drops empty text, logs when the bus is
 * not connected, and otherwise builds and sends the signal.
 */
#include "platform/accessibility/ScreenReader.hpp"

#include "core/Log.hpp"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QString>
#include <QVariantMap>

#include <string>

namespace kobble::platform::screenReader {

namespace {

// The name Qt's accessibility bridge gives its connection to the accessibility bus.
const QString bridgeConnection = QStringLiteral("a11y");
// AT-SPI's live-region politeness, which the event carries in its first detail.
constexpr int polite = 1;
constexpr int assertive = 2;
constexpr int interrupting = 90;

} // namespace

void announceOn(const QDBusConnection& bus, std::string_view text, int priority) {
    if (text.empty()) return;
    if (!bus.isConnected()) {
        core::log(core::LogLevel::info, "accessibility",
                  "An announcement of priority " + std::to_string(priority) +
                      " was not spoken: no screen reader listens on the accessibility bus");
        return;
    }
    QDBusMessage event = QDBusMessage::createSignal(QStringLiteral("/org/a11y/atspi/accessible/root"),
                                                    QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QStringLiteral("Announcement"));
    // The order and types of these arguments are the event's signature: a string, two integers, a
    // variant and a map. Priority 89 goes out as polite and 90 as assertive. QDBusVariant makes
    // the text travel as a variant instead of a plain string.
    event << QString() << (priority >= interrupting ? assertive : polite) << 0
          << QVariant::fromValue(QDBusVariant(QString::fromUtf8(text.data(), qsizetype(text.size())))) << QVariantMap();
    bus.send(event);
}

// Constructing by name only looks up an existing connection and opens none; an unknown name gives
// one that is not connected.
void announce(std::string_view text, int priority) { announceOn(QDBusConnection(bridgeConnection), text, priority); }

} // namespace kobble::platform::screenReader
