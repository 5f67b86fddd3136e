/*
 * Takes and gives up two locks over D-Bus: logind's, whose life is that of a file descriptor, and
 * the screensaver's, named by a cookie. Only the first decides whether hold succeeds; the second
 * is reported through Held.
 */
#include "platform/signals/bus/power/PowerAssertion.hpp"

#include "platform/dbus/WhenAnswered.hpp"
#include "platform/session/LogindInhibit.hpp"

namespace kobble::platform {

namespace {

// Long enough for a busy service, short enough that a hung one does not freeze the pets for long.
constexpr int answerTimeoutMs = 3000;

QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

} // namespace

PowerAssertion::PowerAssertion(QDBusConnection system, QDBusConnection session)
    : systemBus_(std::move(system)), sessionBus_(std::move(session)) {}

PowerAssertion::~PowerAssertion() { release(); }

std::expected<signals::SleepBlocking::Held, signals::SleepRefusal> PowerAssertion::hold(std::string_view reason,
                                                                                        bool keepScreenOn) {
    // Whatever was held goes first, so a second hold does not stack a second screensaver cookie on
    // the first. A hold that is then refused therefore leaves nothing held.
    release();
    // A string_view need not end in a null, so its length is passed along.
    const QString why = QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
    const QDBusMessage answer = systemBus_.call(
        logindInhibitCall(QStringLiteral("idle:sleep"), why, QStringLiteral("block")), QDBus::Block, answerTimeoutMs);
    if (!repliedWithValue(answer)) {
        return std::unexpected(signals::SleepRefusal{"The login manager would not keep the computer awake: " +
                                                     answer.errorMessage().toStdString()});
    }
    auto inhibitor = qvariant_cast<QDBusUnixFileDescriptor>(answer.arguments().front());
    if (!inhibitor.isValid()) {
        return std::unexpected(signals::SleepRefusal{"The login manager gave no lock to keep the computer awake"});
    }
    // Stored only once valid, since isHolding looks at this descriptor alone.
    system_ = std::move(inhibitor);
    if (keepScreenOn) {
        QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
        call << QStringLiteral("Kobble") << why;
        // Without a screensaver the display part is simply not held; the sleep lock stays.
        const QDBusMessage cookie = sessionBus_.call(call, QDBus::Block, answerTimeoutMs);
        if (repliedWithValue(cookie)) {
            screenCookie_ = cookie.arguments().front().toUInt();
            screenKept_ = true;
        }
    }
    return Held{.screenKept = screenKept_};
}

void PowerAssertion::release() {
    // Dropping the descriptor closes it, which is what ends logind's lock; there is no call to
    // make.
    system_ = QDBusUnixFileDescriptor();
    // The flag decides, not the cookie's value, so releasing with nothing held sends no message.
    // UnInhibit is sent without waiting for an answer.
    if (screenKept_) {
        QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
        call << screenCookie_;
        sessionBus_.send(call);
    }
    screenKept_ = false;
    screenCookie_ = 0;
}

} // namespace kobble::platform
