#include "platform/notifications/Notifications.hpp"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QTextBoundaryFinder>
#include <QVariantMap>

namespace kobble::platform {

namespace {

QString cut(std::string_view text, qsizetype maxCharacters) {
    const QString whole = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, whole);
    qsizetype count = 0;
    qsizetype kept = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end >= 0; end = graphemes.toNextBoundary()) {
        if (++count == maxCharacters - 1) kept = end;
        if (count > maxCharacters) return whole.left(kept) + QChar(0x2026);
    }
    return whole;
}

} // namespace

Notifications::Notifications(QDBusConnection bus) : bus_(std::move(bus)) {}

QString Notifications::summaryText(std::string_view title) {
    return cut(title, maxTitleCharacters);
}

QString Notifications::bodyText(std::string_view body) {
    return cut(body, maxBodyCharacters).toHtmlEscaped();
}

void Notifications::post(std::string_view title, std::string_view body) {
    QDBusMessage notify = QDBusMessage::createMethodCall(
        "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify");
    const QVariantMap hints{{"suppress-sound", true}, {"desktop-entry", QStringLiteral("kobble")}};
    notify << QStringLiteral("Kobble") << 0u << QStringLiteral("kobble") << summaryText(title) << bodyText(body)
           << QStringList{} << hints << -1;
    bus_.asyncCall(notify);
}

} // namespace kobble::platform
