#include "platform/signals/bus/power/PowerAssertion.hpp"

#include "core/Log.hpp"
#include "platform/dbus/WhenAnswered.hpp"
#include "platform/session/LogindInhibit.hpp"

namespace kobble::platform {

namespace {

QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

} // namespace

PowerAssertion::PowerAssertion(QDBusConnection system, QDBusConnection session)
    : systemBus_(std::move(system)), sessionBus_(std::move(session)) {}

PowerAssertion::~PowerAssertion() { release(); }

void PowerAssertion::hold(const std::string& reason, bool keepScreenOn) {
    release();
    const unsigned request = request_;
    const QString why = QString::fromStdString(reason);
    asking_ = true;
    inhibitLogind(this, systemBus_, QStringLiteral("idle:sleep"), why, QStringLiteral("block"),
                  [this, request, why, keepScreenOn](QDBusUnixFileDescriptor inhibitor) {
                      // A later hold or release wins; this lock closes as it goes out of scope.
                      if (request != request_) return;
                      asking_ = false;
                      if (!inhibitor.isValid()) {
                          core::log(core::LogLevel::warning, "signals",
                                    "logind refused to keep the computer awake, or is not there");
                          return;
                      }
                      system_ = std::move(inhibitor);
                      if (keepScreenOn) this->keepScreenOn(why, request);
                  });
}

void PowerAssertion::keepScreenOn(const QString& reason, unsigned request) {
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << QStringLiteral("Kobble") << reason;
    // Without a screensaver the display part is simply not held; the sleep hold stays.
    whenAnswered(this, sessionBus_.asyncCall(call), [this, request](const QDBusMessage& answer) {
        if (!repliedWithValue(answer)) return;
        const quint32 cookie = answer.arguments().front().toUInt();
        if (request != request_) return letScreenSleep(cookie);
        screenCookie_ = cookie;
    });
}

void PowerAssertion::letScreenSleep(quint32 cookie) {
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << cookie;
    sessionBus_.send(call);
}

void PowerAssertion::release() {
    ++request_;
    asking_ = false;
    system_ = QDBusUnixFileDescriptor();
    if (screenCookie_ != 0) letScreenSleep(screenCookie_);
    screenCookie_ = 0;
}

} // namespace kobble::platform
