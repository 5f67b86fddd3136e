/*
 * Tells through a C entry point whether the desktop has a default application for a URI scheme,
 * without launching it.
 */
#include "platform/notifications/LinkHandlersModule.hpp"

#include <gio/gio.h>

namespace kobble::platform::links {
namespace {

bool handled(const char* scheme) {
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme(scheme);
    if (!handler) return false;
    // The lookup hands over a reference, which has to be given back.
    g_object_unref(handler);
    return true;
}

constexpr Entry entry{.version = entryVersion, .handled = &handled};

} // namespace
} // namespace kobble::platform::links

extern "C" __attribute__((visibility("default"))) const kobble::platform::links::Entry* kobble_links_entry() {
    return &kobble::platform::links::entry;
}
