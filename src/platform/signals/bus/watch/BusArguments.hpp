#pragma once

#include "platform/signals/bus/watch/ObjectTable.hpp"

#include <QVariant>
#include <QVariantMap>

namespace kobble::platform {

// Turns the composite values of a bus message into plain Qt values once, where they arrive: a
// QDBusArgument can be read only once, and the readers look at values many times.

// A property value: arrays of texts, paths and byte strings become lists; other composites, which
// none of our readers needs, become an invalid variant.
QVariant plainValue(const QVariant& value);
// An a{sv} dictionary with every value made plain; empty when `value` is not one.
QVariantMap propertiesOf(const QVariant& value);
// An a{sa{sv}} of interfaces and their properties, as in InterfacesAdded.
ObjectTable::Interfaces interfacesOf(const QVariant& value);
// The answer of ObjectManager.GetManagedObjects, a{oa{sa{sv}}}, as a table.
ObjectTable managedObjectsOf(const QVariant& value);

} // namespace kobble::platform
