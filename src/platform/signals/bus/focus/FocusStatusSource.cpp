/*
 * Merges two readings, the notification server's Inhibited property and GNOME's show-banners
 * setting, into the snapshot's focusOn. The watches' callbacks turn what they hear into an
 * optional flag on the spot and pass it to hear, which stores it and recomputes Focus on the
 * source's queue. The two stored readings are touched on that queue alone, so they need no lock.
 * News from either side publishes a fresh result made of both.
 */
#include "platform/signals/bus/focus/FocusStatusSource.hpp"

#include "platform/signals/bus/watch/BusValues.hpp"
#include "platform/signals/bus/watch/ObjectProperties.hpp"
#include "platform/theme/PortalSetting.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

namespace {

const QString notificationServer = QStringLiteral("org.freedesktop.Notifications");
const QString notificationPath = QStringLiteral("/org/freedesktop/Notifications");

// Inhibited where the server has it; none where it does not.
std::optional<bool> inhibitedOf(const ObjectTable& server) {
    const QVariantMap* properties = server.find(notificationPath, notificationServer);
    return properties == nullptr ? std::nullopt : busFlag(*properties, QStringLiteral("Inhibited"));
}

// The banners' setting where the portal gives a flag; none for anything else.
std::optional<bool> bannersOf(const QVariant& value) {
    // An invalid QVariant would convert to false, which focusOf takes as banners turned off and so
    // as Focus on; the type check keeps it unknown.
    if (value.metaType() != QMetaType::fromType<bool>()) return std::nullopt;
    return value.toBool();
}

} // namespace

FocusStatusSource::FocusStatusSource(QDBusConnection session) : session_(std::move(session)) {}

FocusStatusSource::~FocusStatusSource() = default;

std::optional<bool> FocusStatusSource::focusOf(std::optional<bool> inhibited, std::optional<bool> showBanners) {
    // Showing banners is the opposite of Focus, so the flag is inverted before the two are
    // combined. With Inhibited false and banners off the result is true; with Inhibited false and
    // banners untold it is false.
    const std::optional<bool> quietBanners = showBanners ? std::optional<bool>(!*showBanners) : std::nullopt;
    if (inhibited.value_or(false) || quietBanners.value_or(false)) return true;
    if (inhibited || quietBanners) return false;
    return std::nullopt;
}

void FocusStatusSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    const SourceLoop::Ticket ticket = loop_.start(std::move(hub));
    // A new run hears both afresh.
    loop_.post(ticket, [this](SourceLoop::Ticket) {
        // Posted before the watches are made, so their first readings come after it in the queue.
        inhibited_.reset();
        showBanners_.reset();
    });
    server_ = std::make_unique<ObjectProperties>(
        session_, notificationServer, notificationPath, notificationServer, [this, ticket](const ObjectTable& table) {
            hear(ticket, [this, inhibited = inhibitedOf(table)] { inhibited_ = inhibited; });
        });
    banners_ = std::make_unique<PortalSetting>(session_, QStringLiteral("org.gnome.desktop.notifications"),
                                               QStringLiteral("show-banners"));
    banners_->watch([this, ticket](const QVariant& value) {
        hear(ticket, [this, shown = bannersOf(value)] { showBanners_ = shown; });
    });
}

void FocusStatusSource::hear(SourceLoop::Ticket ticket, std::function<void()> change) {
    loop_.post(ticket, [this, change = std::move(change)](SourceLoop::Ticket t) {
        change();
        loop_.run().update(t, [focus = focusOf(inhibited_, showBanners_)](signals::SignalSnapshot& snapshot) {
            snapshot.focusOn = focus;
        });
    });
}

void FocusStatusSource::stop() {
    loop_.stop();
    server_.reset();
    banners_.reset();
}

} // namespace kobble::platform
