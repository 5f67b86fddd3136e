#pragma once

#include <gio/gio.h>
#include <glib-object.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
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

// Clients do not wait for a book or calendar to come online: what its backend has cached is read
// at once, and the rest arrives as a change. (Waiting costs the full time where the network state
// is unknown.)
inline constexpr guint32 kNoWaitSeconds = static_cast<guint32>(-1);

// Who hears of changes. EDS signals come on the thread that runs the reader's own GLib loop
// while the reader works on a queue of its own, so the listener is called and swapped under one
// lock: once `listen` has returned, the listener it replaced is never called again. A listener
// only hands work on, and never calls `listen`.
class WatchSlot {
public:
    void listen(std::function<void()> changed) {
        std::lock_guard guard(lock_);
        changed_ = std::move(changed);
    }
    void tell() const {
        std::lock_guard guard(lock_);
        if (changed_) changed_();
    }

    std::atomic<bool> sourcesChanged = false; // the registry's sources changed: connect again

private:
    mutable std::mutex lock_;
    std::function<void()> changed_;
};

inline constexpr const char* viewSignals[] = {"objects-added", "objects-modified", "objects-removed"};
inline constexpr const char* registrySignals[] = {"source-added", "source-removed", "source-enabled",
                                                  "source-disabled"};

namespace detail {
// Handed to glib with each connection and freed by it when the connection goes, which is never
// during an emission.
struct ChangeNote {
    std::shared_ptr<WatchSlot> slot;
    bool sourcesChanged = false;
};
// The view and registry signals all carry an object and one pointer before the user data.
inline void onChange(gpointer, gpointer, gpointer data) {
    const auto* note = static_cast<const ChangeNote*>(data);
    if (note->sourcesChanged) note->slot->sourcesChanged = true;
    note->slot->tell();
}
inline void freeNote(gpointer data, GClosure*) {
    delete static_cast<ChangeNote*>(data);
}
} // namespace detail

inline void connectChange(gpointer instance, const char* signal, const std::shared_ptr<WatchSlot>& slot,
                          bool sourcesChanged) {
    g_signal_connect_data(instance, signal, G_CALLBACK(&detail::onChange),
                          new detail::ChangeNote{slot, sourcesChanged}, &detail::freeNote, GConnectFlags{});
}

inline void disconnectChanges(gpointer instance) {
    g_signal_handlers_disconnect_matched(instance, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                         reinterpret_cast<gpointer>(&detail::onChange), nullptr);
}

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
