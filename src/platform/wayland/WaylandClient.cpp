#include "platform/wayland/WaylandClient.hpp"

#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

namespace kobble::platform {

namespace {

// The versions whose requests and events we use (surface damage in buffer pixels, the outputs'
// names, the pointer's frames).
constexpr std::uint32_t compositorVersion = 4;
constexpr std::uint32_t layerShellVersion = 4;
constexpr std::uint32_t seatVersion = 5;
constexpr std::uint32_t outputVersion = 4;
// From the third on, an output's place comes with the output's own `done`.
constexpr std::uint32_t placesVersion = 3;

bool named(const char* interface, const wl_interface& wanted) { return std::strcmp(interface, wanted.name) == 0; }

wl_display* open(const std::string& socket) { return wl_display_connect(socket.empty() ? nullptr : socket.c_str()); }

} // namespace

QSize WaylandClient::Output::logicalSize() const {
    if (!logical.isEmpty()) return logical;
    // The odd transforms turn the output a quarter.
    const QSize turned = transform % 2 == 1 ? pixels.transposed() : pixels;
    return turned / std::max(scale, 1);
}

bool WaylandClient::offersLayerShell(const std::string& socket) {
    wl_display* display = open(socket);
    if (!display) return false;
    bool offered = false;
    static const wl_registry_listener listener{
        .global = [](void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
            if (named(interface, zwlr_layer_shell_v1_interface)) *static_cast<bool*>(data) = true;
        },
        .global_remove = [](void*, wl_registry*, std::uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && offered;
}

std::unique_ptr<WaylandClient> WaylandClient::connect(const std::string& socket) {
    wl_display* display = open(socket);
    if (!display) return nullptr;
    std::unique_ptr<WaylandClient> client(new WaylandClient(display));
    static const wl_registry_listener listener{
        .global = [](void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t version) {
            static_cast<WaylandClient*>(data)->bind(name, interface, version);
        },
        .global_remove = [](void* data, wl_registry*, std::uint32_t name) {
            static_cast<WaylandClient*>(data)->removeGlobal(name);
        },
    };
    client->registry_ = wl_display_get_registry(display);
    wl_registry_add_listener(client->registry_, &listener, client.get());
    // The globals, then what the outputs and the seat say of themselves.
    if (wl_display_roundtrip(display) < 0 || wl_display_roundtrip(display) < 0) return nullptr;
    if (!client->compositor_ || !client->subcompositor_ || !client->shm_ || !client->layerShell_) return nullptr;
    return client;
}

WaylandClient::~WaylandClient() {
    for (const auto& output : outputs_) dropOutput(*output);
    if (places_) zxdg_output_manager_v1_destroy(places_);
    if (seat_) wl_seat_destroy(seat_);
    // The shell's destroy request came in its third version; before it, only our side lets go.
    if (layerShell_ && zwlr_layer_shell_v1_get_version(layerShell_) >= ZWLR_LAYER_SHELL_V1_DESTROY_SINCE_VERSION) {
        zwlr_layer_shell_v1_destroy(layerShell_);
    } else if (layerShell_) {
        wl_proxy_destroy(reinterpret_cast<wl_proxy*>(layerShell_));
    }
    if (shm_) wl_shm_destroy(shm_);
    if (viewporter_) wp_viewporter_destroy(viewporter_);
    if (subcompositor_) wl_subcompositor_destroy(subcompositor_);
    if (compositor_) wl_compositor_destroy(compositor_);
    if (registry_) wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

void WaylandClient::setInputRegion(wl_surface* surface, const QRegion& region) const {
    wl_region* sent = wl_compositor_create_region(compositor_);
    for (const QRect& r : region) wl_region_add(sent, r.x(), r.y(), r.width(), r.height());
    wl_surface_set_input_region(surface, sent);
    wl_region_destroy(sent);
}

int WaylandClient::fd() const { return wl_display_get_fd(display_); }

bool WaylandClient::dispatch() {
    if (wl_display_dispatch(display_) < 0) return false;
    flush();
    return true;
}

void WaylandClient::flush() { wl_display_flush(display_); }

void WaylandClient::bind(std::uint32_t name, const char* interface, std::uint32_t version) {
    const auto take = [&](const wl_interface& wanted, std::uint32_t most) {
        return wl_registry_bind(registry_, name, &wanted, std::min(version, most));
    };
    if (named(interface, wl_compositor_interface) && version >= compositorVersion) {
        compositor_ = static_cast<wl_compositor*>(take(wl_compositor_interface, compositorVersion));
    } else if (named(interface, wl_subcompositor_interface)) {
        subcompositor_ = static_cast<wl_subcompositor*>(take(wl_subcompositor_interface, 1));
    } else if (named(interface, wp_viewporter_interface)) {
        viewporter_ = static_cast<wp_viewporter*>(take(wp_viewporter_interface, 1));
    } else if (named(interface, wl_shm_interface)) {
        shm_ = static_cast<wl_shm*>(take(wl_shm_interface, 1));
    } else if (named(interface, zwlr_layer_shell_v1_interface)) {
        layerShell_ = static_cast<zwlr_layer_shell_v1*>(take(zwlr_layer_shell_v1_interface, layerShellVersion));
    } else if (named(interface, zxdg_output_manager_v1_interface) && version >= placesVersion) {
        places_ = static_cast<zxdg_output_manager_v1*>(take(zxdg_output_manager_v1_interface, placesVersion));
        for (const auto& output : outputs_) askPlace(*output);
    } else if (named(interface, wl_seat_interface) && !seat_) {
        seat_ = static_cast<wl_seat*>(take(wl_seat_interface, seatVersion));
        static const wl_seat_listener listener{
            .capabilities = [](void* data, wl_seat*, std::uint32_t capabilities) {
                static_cast<WaylandClient*>(data)->seatChanged(capabilities);
            },
            .name = [](void*, wl_seat*, const char*) {},
        };
        wl_seat_add_listener(seat_, &listener, this);
    } else if (named(interface, wl_output_interface) && version >= 2) {
        addOutput(name, version);
    }
}

void WaylandClient::addOutput(std::uint32_t name, std::uint32_t version) {
    auto& output = *outputs_.emplace_back(std::make_unique<Output>());
    output.name = name;
    output.output = static_cast<wl_output*>(
        wl_registry_bind(registry_, name, &wl_output_interface, std::min(version, outputVersion)));
    static const wl_output_listener listener{
        .geometry = [](void* data, wl_output* proxy, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                       std::int32_t, const char*, const char*, std::int32_t transform) {
            Output& o = static_cast<WaylandClient*>(data)->outputOf(proxy);
            o.position = QPoint(x, y);
            o.transform = transform;
        },
        .mode = [](void* data, wl_output* proxy, std::uint32_t flags, std::int32_t width, std::int32_t height,
                   std::int32_t refresh) {
            if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
            Output& o = static_cast<WaylandClient*>(data)->outputOf(proxy);
            o.pixels = QSize(width, height);
            if (refresh > 0) o.refreshRate = refresh / 1000.0;
        },
        .done = [](void* data, wl_output* proxy) {
            auto* client = static_cast<WaylandClient*>(data);
            client->outputOf(proxy).done = true;
            if (client->listener_) client->listener_->outputsChanged();
        },
        .scale = [](void* data, wl_output* proxy, std::int32_t factor) {
            static_cast<WaylandClient*>(data)->outputOf(proxy).scale = std::max(factor, 1);
        },
        .name = [](void* data, wl_output* proxy, const char* connector) {
            static_cast<WaylandClient*>(data)->outputOf(proxy).connector = connector;
        },
        .description = [](void*, wl_output*, const char*) {},
    };
    wl_output_add_listener(output.output, &listener, this);
    askPlace(output);
}

void WaylandClient::askPlace(Output& output) {
    if (!places_ || output.place) return;
    output.place = zxdg_output_manager_v1_get_xdg_output(places_, output.output);
    static const zxdg_output_v1_listener listener{
        .logical_position = [](void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y) {
            static_cast<Output*>(data)->position = QPoint(x, y);
        },
        .logical_size = [](void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
            static_cast<Output*>(data)->logical = QSize(width, height);
        },
        .done = [](void*, zxdg_output_v1*) {},
        .name = [](void*, zxdg_output_v1*, const char*) {},
        .description = [](void*, zxdg_output_v1*, const char*) {},
    };
    zxdg_output_v1_add_listener(output.place, &listener, &output);
}

void WaylandClient::dropOutput(Output& output) {
    if (output.place) zxdg_output_v1_destroy(output.place);
    wl_output_destroy(output.output);
}

WaylandClient::Output& WaylandClient::outputOf(wl_output* proxy) {
    return **std::ranges::find(outputs_, proxy, [](const auto& output) { return output->output; });
}

void WaylandClient::removeGlobal(std::uint32_t name) {
    const auto gone = std::ranges::find(outputs_, name, [](const auto& output) { return output->name; });
    if (gone == outputs_.end()) return;
    dropOutput(**gone);
    outputs_.erase(gone);
    if (listener_) listener_->outputsChanged();
}

void WaylandClient::listen(WaylandListener* listener) {
    listener_ = listener;
    if (listener_) listener_->seatChanged(capabilities_);
}

void WaylandClient::seatChanged(std::uint32_t capabilities) {
    capabilities_ = capabilities;
    if (listener_) listener_->seatChanged(capabilities);
}

} // namespace kobble::platform
