#include "platform/signals/bus/focus/FocusStatusSource.hpp"

#include "platform/signals/bus/watch/BusValues.hpp"
#include "platform/signals/bus/watch/ObjectProperties.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

namespace {

const QString notificationServer = QStringLiteral("org.freedesktop.Notifications");
const QString notificationPath = QStringLiteral("/org/freedesktop/Notifications");

// Inhibited where the server has it; none where it does not, since then Focus cannot be known.
signals::SnapshotMutation focusOf(const ObjectTable& server) {
    const QVariantMap* properties = server.find(notificationPath, notificationServer);
    const std::optional<bool> inhibited =
        properties == nullptr ? std::nullopt : busFlag(*properties, QStringLiteral("Inhibited"));
    return [inhibited](signals::SignalSnapshot& snapshot) { snapshot.focusOn = inhibited; };
}

} // namespace

FocusStatusSource::FocusStatusSource(QDBusConnection session)
    : WatchSource(
          signals::SignalKind::focusStatus, "focus",
          [session](ObjectWatch::OnChange onChange) {
              return std::make_unique<ObjectProperties>(session, notificationServer, notificationPath,
                                                        notificationServer, std::move(onChange));
          },
          focusOf) {}

} // namespace kobble::platform
