#pragma once

#include "platform/signals/weather/LocationReader.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <chrono>
#include <optional>
#include <vector>

namespace kobble::platform {

// The rough place from the desktop's location portal (org.freedesktop.portal.Location, which asks
// GeoClue and, in a sandbox or on a desktop that asks, the user): a session of town accuracy that
// ends at the first place it gives. Lives on the main thread, where its bus signals arrive;
// `locate` may be called from any thread. Asks that come while one is under way share its answer.
//
// Access: granted once the portal gave a place, denied when it refused (the user said no, or
// location services are off), not determined when no portal answers or none came in time.
class PortalLocation final : public QObject, public LocationReader {
    Q_OBJECT

public:
    static constexpr unsigned townAccuracy = 2; // the portal's "city"

    explicit PortalLocation(QDBusConnection bus = QDBusConnection::sessionBus(),
                            std::chrono::milliseconds patience = std::chrono::seconds(30));
    ~PortalLocation() override;

    void locate(Done done) override;

    // A place from a LocationUpdated dictionary: finite degrees within range, else none.
    static std::optional<signals::RoughLocation> placeOf(const QVariantMap& location);

private Q_SLOTS:
    void locationUpdated(const QDBusMessage& message);
    void responded(const QDBusMessage& message);

private:
    void begin();
    void started(const QString& session);
    void finish(Answer answer);
    void endSession();
    void closeSession(const QString& session);

    QDBusConnection bus_;
    QTimer patience_;
    std::vector<Done> waiting_; // main thread only, as the rest
    QString session_;           // the session under way, empty between asks
    QString requestToken_;
    unsigned asks_ = 0;
};

} // namespace kobble::platform
