/*
 * Stores properties in two nested maps, by object path and then by interface. `put` and `drop` add
 * and remove entries, while `change` edits one that is already there.
 */
#include "platform/signals/bus/watch/ObjectTable.hpp"

namespace kobble::platform {

// The pointer leads into the table and is lost when that interface is dropped or the table is
// cleared or replaced.
const QVariantMap* ObjectTable::find(const QString& path, const QString& interface) const {
    const auto object = objects_.find(path);
    if (object == objects_.end()) return nullptr;
    const auto properties = object->second.find(interface);
    return properties == object->second.end() ? nullptr : &properties->second;
}

void ObjectTable::put(const QString& path, const Interfaces& interfaces) {
    const auto object = objects_.find(path);
    if (object == objects_.end()) {
        // Only new paths count against the limit; at 512 objects a known one still takes updates.
        if (objects_.size() >= maxObjects) return;
        objects_.emplace(path, interfaces);
        return;
    }
    // An interface given again loses the properties missing from the new map.
    for (const auto& [interface, properties] : interfaces) object->second[interface] = properties;
}

void ObjectTable::drop(const QString& path, const QStringList& interfaces) {
    const auto object = objects_.find(path);
    if (object == objects_.end()) return;
    for (const QString& interface : interfaces) object->second.erase(interface);
    if (object->second.empty()) objects_.erase(object);
}

bool ObjectTable::change(const QString& path, const QString& interface, const QVariantMap& changed,
                         const QStringList& invalidated) {
    const auto object = objects_.find(path);
    if (object == objects_.end()) return false;
    const auto properties = object->second.find(interface);
    if (properties == object->second.end()) return false;
    for (auto value = changed.begin(); value != changed.end(); ++value) properties->second[value.key()] = value.value();
    // Removed last, so a key in both lists ends up absent.
    for (const QString& key : invalidated) properties->second.remove(key);
    return true;
}

} // namespace kobble::platform
