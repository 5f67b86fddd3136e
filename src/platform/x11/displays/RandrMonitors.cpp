/*
 * Reads the monitors through RandR and finds each one's refresh rate and name. The first batch of
 * requests yields monitors, CRTC ids and modes; the second needs those ids and asks for CRTC
 * details and names. The results are then joined: a monitor leads to a CRTC, the CRTC to a mode,
 * and the mode to a rate. initRandr announces the version to the server and is to succeed before
 * readMonitors is used.
 */
#include "platform/x11/displays/RandrMonitors.hpp"

#include "platform/x11/XcbProperty.hpp"

#include <xcb/randr.h>

#include <algorithm>
#include <span>
#include <string>

namespace kobble::platform {

namespace {

constexpr double fallbackRefresh = 60;

// The rate is the pixel clock divided by the pixels of one full scan, blanking included:
// 148,500,000 / (2200 * 1125) = 60. Double scan draws each line twice, and interlacing sends half
// the lines per pass, so 74,250,000 with 2200 by 1125 interlaced also gives 60.
double refreshOf(const xcb_randr_mode_info_t& mode) {
    double lines = double(mode.vtotal);
    if (mode.mode_flags & XCB_RANDR_MODE_FLAG_DOUBLE_SCAN) lines *= 2;
    if (mode.mode_flags & XCB_RANDR_MODE_FLAG_INTERLACE) lines /= 2;
    // Zero totals would divide by zero, so they get the fallback.
    if (mode.htotal == 0 || lines <= 0) return fallbackRefresh;
    return double(mode.dot_clock) / (double(mode.htotal) * lines);
}

// A CRTC that is switched on. The outputs are copied because the reply they come from is freed
// before the monitors are matched.
struct Crtc {
    QRectF rect;
    xcb_randr_mode_t mode;
    std::vector<xcb_randr_output_t> outputs;
};

// Stands in when RandR lists no monitors. X11Displays::reload builds the same id and uuid for a
// server without RandR, so both cases look alike to users of the layout.
std::vector<stage::Screen> rootAsMonitor(const XcbConnection& connection) {
    const QRectF root(0, 0, connection.screen()->width_in_pixels, connection.screen()->height_in_pixels);
    return {stage::Screen{.id = 1, .frame = root, .visibleFrame = root, .uuid = "screen"}};
}

} // namespace

bool initRandr(XcbConnection& connection) {
    // This data belongs to xcb's cache and must not be freed, hence no xcbReply around it.
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(connection.get(), &xcb_randr_id);
    if (!ext || !ext->present) return false;
    auto version = xcbReply(xcb_randr_query_version_reply(connection.get(),
                                                          xcb_randr_query_version(connection.get(), 1, 5), nullptr));
    connection.countRoundTrip();
    // Version 1.4 fails and 1.5 passes; from major version 2 on the minor number does not matter.
    return version && (version->major_version > 1 || version->minor_version >= 5);
}

std::vector<stage::Screen> readMonitors(XcbConnection& connection) {
    xcb_connection_t* c = connection.get();
    // The 1 asks for active monitors only.
    const auto monitorsCookie = xcb_randr_get_monitors(c, connection.root(), 1);
    // The "current" request returns what the server already knows; the plain one may probe the
    // outputs, which can be slow.
    const auto resourcesCookie = xcb_randr_get_screen_resources_current(c, connection.root());
    connection.countRoundTrip();
    auto monitors = xcbReply(xcb_randr_get_monitors_reply(c, monitorsCookie, nullptr));
    auto resources = xcbReply(xcb_randr_get_screen_resources_current_reply(c, resourcesCookie, nullptr));
    // Both replies are collected by now, so returning early leaves none waiting in xcb.
    if (!monitors || monitors->nMonitors == 0) return rootAsMonitor(connection);

    // Second round trip: every CRTC (for refresh rates) and every monitor's name.
    std::vector<xcb_randr_get_crtc_info_cookie_t> crtcCookies;
    // Points into `resources`, which must therefore live until the last lookup. Without resources
    // there are no CRTCs either, and the monitors get the fallback rate.
    std::span<const xcb_randr_mode_info_t> modes;
    if (resources) {
        const std::span crtcs(xcb_randr_get_screen_resources_current_crtcs(resources.get()),
                              std::size_t(xcb_randr_get_screen_resources_current_crtcs_length(resources.get())));
        for (xcb_randr_crtc_t crtc : crtcs) crtcCookies.push_back(xcb_randr_get_crtc_info(c, crtc, resources->config_timestamp));
        modes = {xcb_randr_get_screen_resources_current_modes(resources.get()),
                 std::size_t(xcb_randr_get_screen_resources_current_modes_length(resources.get()))};
    }
    std::vector<const xcb_randr_monitor_info_t*> infos;
    std::vector<xcb_get_atom_name_cookie_t> nameCookies;
    // Entries vary in length with their outputs, so only the iterator can step through them.
    // `infos` points into the `monitors` reply, and it grows together with `nameCookies`, so one
    // index serves both.
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
        infos.push_back(it.data);
        nameCookies.push_back(xcb_get_atom_name(c, it.data->name));
    }
    connection.countRoundTrip();

    std::vector<Crtc> crtcs;
    for (auto cookie : crtcCookies) {
        auto info = xcbReply(xcb_randr_get_crtc_info_reply(c, cookie, nullptr));
        // A CRTC without a mode is off and drives nothing.
        if (!info || info->mode == XCB_NONE) continue;
        const auto* outputs = xcb_randr_get_crtc_info_outputs(info.get());
        crtcs.push_back({QRectF(info->x, info->y, info->width, info->height), info->mode,
                         {outputs, outputs + xcb_randr_get_crtc_info_outputs_length(info.get())}});
    }

    std::vector<stage::Screen> screens;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const xcb_randr_monitor_info_t& m = *infos[i];
        auto name = xcbReply(xcb_get_atom_name_reply(c, nameCookies[i], nullptr));
        const QRectF frame(m.x, m.y, m.width, m.height);
        const std::span monitorOutputs(xcb_randr_monitor_info_outputs(&m),
                                       std::size_t(xcb_randr_monitor_info_outputs_length(&m)));
        // The CRTC that drives one of the monitor's outputs; for a monitor without outputs,
        // one that overlaps it.
        const auto crtc = std::ranges::find_if(crtcs, [&](const Crtc& k) {
            if (monitorOutputs.empty()) return k.rect.intersects(frame);
            return std::ranges::any_of(k.outputs, [&](auto o) { return std::ranges::count(monitorOutputs, o) > 0; });
        });
        // The fallback stays when no CRTC matches or when its mode is not in the list.
        double refresh = fallbackRefresh;
        if (crtc != crtcs.end()) {
            const auto mode = std::ranges::find_if(modes, [&](const auto& md) { return md.id == crtc->mode; });
            if (mode != modes.end()) refresh = refreshOf(*mode);
        }
        // If the name request fails, the uuid is empty, while the id still holds the name's atom.
        std::string uuid = name ? std::string(xcb_get_atom_name_name(name.get()),
                                              std::size_t(xcb_get_atom_name_name_length(name.get())))
                                : std::string();
        stage::Screen screen{.id = m.name, .frame = frame, .visibleFrame = frame, .scale = 1, .refreshRate = refresh,
                             .uuid = std::move(uuid)};
        // The primary goes in front and the others keep their order: A, B, C with B primary
        // becomes B, A, C.
        if (m.primary) {
            screens.insert(screens.begin(), std::move(screen));
        } else {
            screens.push_back(std::move(screen));
        }
    }
    return screens;
}

} // namespace kobble::platform
