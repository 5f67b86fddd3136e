/*
 * Follows a single interface as a table with one entry, filled by the base class's `readObject`.
 */
#include "platform/signals/bus/watch/ObjectProperties.hpp"

namespace kobble::platform {

ObjectProperties::ObjectProperties(QDBusConnection bus, QString service, QString path, QString interface,
                                   OnChange onChange)
    : ObjectWatch(std::move(bus), std::move(service), std::move(onChange)),
      path_(std::move(path)),
      interface_(std::move(interface)) {
    // Called here because the base constructor could not reach this class's `readAll`, and both
    // names must be set first.
    begin();
}

QVariantMap ObjectProperties::properties() const {
    const QVariantMap* found = table_.find(path_, interface_);
    return found == nullptr ? QVariantMap{} : *found;
}

} // namespace kobble::platform
