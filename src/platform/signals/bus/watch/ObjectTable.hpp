#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <map>

namespace kobble::platform {

// What a reader knows of a service's objects: each object's path, its interfaces and their
// properties, kept as the service last told. Bounded, since the service is another program.
class ObjectTable {
public:
    using Interfaces = std::map<QString, QVariantMap>;

    // More objects than any machine has disks, devices or connections; the rest are ignored.
    static constexpr std::size_t maxObjects = 512;

    const std::map<QString, Interfaces>& objects() const { return objects_; }
    // The properties of `interface` at `path`; none when the object or interface is not known.
    const QVariantMap* find(const QString& path, const QString& interface) const;

    // Adds or replaces the given interfaces of `path`, keeping its others.
    void put(const QString& path, const Interfaces& interfaces);
    // Drops the given interfaces of `path`, and the object when none is left.
    void drop(const QString& path, const QStringList& interfaces);
    void dropObject(const QString& path) { objects_.erase(path); }
    // Applies a PropertiesChanged: only to an interface already known, since a partial set of
    // properties is no picture of an object not yet read.
    bool change(const QString& path, const QString& interface, const QVariantMap& changed,
                const QStringList& invalidated);
    void clear() { objects_.clear(); }

    bool operator==(const ObjectTable&) const = default;

private:
    std::map<QString, Interfaces> objects_;
};

} // namespace kobble::platform
