#pragma once

#include <QPoint>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wl_subcompositor;
struct wl_surface;
struct wp_viewporter;
struct zwlr_layer_shell_v1;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace kobble::platform {

// Who hears what changes on the compositor's side.
class WaylandListener {
public:
    virtual ~WaylandListener() = default;
    // An output was described anew, came or went.
    virtual void outputsChanged() = 0;
    // The seat's capabilities (WL_SEAT_CAPABILITY_*): a seat may have no pointer until a mouse is
    // plugged in.
    virtual void seatChanged(std::uint32_t capabilities) = 0;
};

// A connection of our own to the Wayland compositor, with the globals the pets' overlays need:
// the compositor, shared memory, the layer shell, the seat and the outputs as they come and go.
// Nothing here reads the socket by itself: the owner calls `dispatch` when it is readable and
// `flush` when it has sent requests. Main thread only.
class WaylandClient {
public:
    // One output as the compositor describes it; `done` once its first description is complete.
    struct Output {
        std::uint32_t name = 0; // the global's, which stays the output's while it is plugged in
        wl_output* output = nullptr;
        zxdg_output_v1* place = nullptr; // where the compositor tells the output's place
        QPoint position;          // in the compositor's layout, logical pixels
        QSize pixels;             // the current mode
        QSize logical;            // the size in the layout, where the compositor tells it
        std::int32_t transform = 0;
        int scale = 1;
        double refreshRate = 60;
        std::string connector;    // "HEADLESS-1", "DP-2"; empty before version 4
        bool done = false;

        // The output's size in the layout: as the compositor tells it, else its mode, turned and
        // divided by its scale (which is rounded up where the compositor scales by a fraction).
        QSize logicalSize() const;
    };

    // The connection to `socket` (as WAYLAND_DISPLAY names it; empty: WAYLAND_DISPLAY itself),
    // or null when no compositor answers there or it offers no layer shell.
    static std::unique_ptr<WaylandClient> connect(const std::string& socket);
    // Whether the compositor at `socket` offers the layer shell, asked on a short connection.
    static bool offersLayerShell(const std::string& socket);
    ~WaylandClient();
    WaylandClient(const WaylandClient&) = delete;
    WaylandClient& operator=(const WaylandClient&) = delete;

    wl_display* display() const { return display_; }
    wl_compositor* compositor() const { return compositor_; }
    wl_subcompositor* subcompositor() const { return subcompositor_; }
    // Null on a compositor that scales no surfaces.
    wp_viewporter* viewporter() const { return viewporter_; }
    wl_shm* shm() const { return shm_; }
    zwlr_layer_shell_v1* layerShell() const { return layerShell_; }
    // The areas of `surface` (its own coordinates) that take the pointer, from its next commit.
    void setInputRegion(wl_surface* surface, const QRegion& region) const;
    // Null on a compositor without a seat.
    wl_seat* seat() const { return seat_; }
    const std::vector<std::unique_ptr<Output>>& outputs() const { return outputs_; }

    // Tells `listener` (none: no one) of the changes from now on, and of the seat's capabilities
    // at once.
    void listen(WaylandListener* listener);

    int fd() const;
    // Reads what waits on the socket and dispatches it; false once the connection is broken.
    bool dispatch();
    void flush();

private:
    explicit WaylandClient(wl_display* display) : display_(display) {}
    void bind(std::uint32_t name, const char* interface, std::uint32_t version);
    void removeGlobal(std::uint32_t name);
    void addOutput(std::uint32_t name, std::uint32_t version);
    void askPlace(Output& output);
    void dropOutput(Output& output);
    Output& outputOf(wl_output* proxy);
    void seatChanged(std::uint32_t capabilities);

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    wl_subcompositor* subcompositor_ = nullptr;
    wp_viewporter* viewporter_ = nullptr;
    wl_shm* shm_ = nullptr;
    zwlr_layer_shell_v1* layerShell_ = nullptr;
    zxdg_output_manager_v1* places_ = nullptr;
    wl_seat* seat_ = nullptr;
    std::vector<std::unique_ptr<Output>> outputs_;
    std::uint32_t capabilities_ = 0;
    WaylandListener* listener_ = nullptr;
};

} // namespace kobble::platform
