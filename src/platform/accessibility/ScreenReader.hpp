#pragma once

#include <QDBusConnection>

#include <string_view>

// The one way the program tells a screen reader something: the stage's cards, island and toast,
// the panel and the app shell all announce through here. Qt 6.4 has no way to hand an
// announcement to AT-SPI, so it is sent as AT-SPI's own Announcement event (at-spi2-core 2.46
// and later) from the application's root on the connection Qt's bridge keeps
// to the accessibility bus, so that the screen reader finds the application it came from. Without
// that connection (no screen reader asked for one) nothing is sent, and the log says so. The log
// notes each one by its urgency, never by its words: they can be a reminder's or a meeting's own
// text.
namespace kobble::platform::screenReader {

// `priority` 90 and above interrupts what the screen reader is saying.
void announce(std::string_view text, int priority);
// The same on `bus`, the accessibility bus's connection.
void announceOn(const QDBusConnection& bus, std::string_view text, int priority);

} // namespace kobble::platform::screenReader
