#pragma once

#include <gio/gio.h>
#include <glib-object.h>

#include <memory>
#include <string>

namespace kobble::platform::eds {

// A GObject reference (EDS clients, sources, libical values), dropped with g_object_unref.
struct GObjectUnref {
    void operator()(gpointer object) const {
        if (object) g_object_unref(object);
    }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

template <class T>
GObjectPtr<T> adopt(T* object) {
    return GObjectPtr<T>(object);
}

// A GError filled by a call and freed here; its message goes to the log, so it is kept as text.
class GErrorSlot {
public:
    GErrorSlot() = default;
    ~GErrorSlot() { g_clear_error(&error_); }
    GErrorSlot(const GErrorSlot&) = delete;
    GErrorSlot& operator=(const GErrorSlot&) = delete;

    GError** out() {
        g_clear_error(&error_);
        return &error_;
    }
    std::string message() const { return error_ && error_->message ? error_->message : "unknown error"; }

private:
    GError* error_ = nullptr;
};

// Whether the registry of sources is running or can be started on the session bus. Its client
// alone does not tell: without the service it comes up empty instead of failing.
inline bool registryAnswers(GErrorSlot& error) {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.out());
    if (!bus) return false;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "StartServiceByName",
        g_variant_new("(su)", "org.gnome.evolution.dataserver.Sources5", 0u), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, error.out());
    g_object_unref(bus);
    if (!reply) return false;
    g_variant_unref(reply);
    return true;
}

} // namespace kobble::platform::eds
