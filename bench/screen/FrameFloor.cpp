// The least a program drawn by the compositor can cost at a frame rate: a transparent window the
// size of the screen, unmanaged as the pets' overlay is, in which one small square changes colour
// every frame; nothing else is computed or drawn. What the X server spends on it is what any
// program showing that many frames a second costs it there, whatever it draws. With `shared` the
// square goes through shared memory as the pets' frames do, the next frame waiting for the
// server's report that it read the last: a square as large as the pets' changes shows the least
// that so many pixels a frame cost. With `small` the window is only as large as the square, as the
// pets' small windows are where the desktop gives a window every click over it.
//   kobble_frame_floor FRAMES_PER_SECOND [SIDE [shared|small]]      (a square of 8 pixels unless given)

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace {

int fail(const char* why) {
    std::fprintf(stderr, "kobble_frame_floor: %s\n", why);
    return 2;
}

std::optional<xcb_visualid_t> argbVisual(const xcb_screen_t& screen) {
    for (auto depth = xcb_screen_allowed_depths_iterator(&screen); depth.rem; xcb_depth_next(&depth)) {
        if (depth.data->depth != 32) continue;
        const auto visuals = xcb_depth_visuals_iterator(depth.data);
        if (visuals.rem) return visuals.data->visual_id;
    }
    return std::nullopt;
}

// The square's pixels in a segment shared with the server; none when the server cannot share.
struct SharedSquare {
    static std::optional<SharedSquare> make(xcb_connection_t* c, std::size_t pixels) {
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_shm_id);
        if (!extension || !extension->present) return std::nullopt;
        const int id = shmget(IPC_PRIVATE, pixels * 4, IPC_CREAT | 0600);
        if (id < 0) return std::nullopt;
        void* memory = shmat(id, nullptr, 0);
        shmctl(id, IPC_RMID, nullptr); // goes once both sides let go
        if (memory == reinterpret_cast<void*>(-1)) return std::nullopt;
        const xcb_shm_seg_t segment = xcb_generate_id(c);
        xcb_generic_error_t* error = xcb_request_check(c, xcb_shm_attach_checked(c, segment, std::uint32_t(id), 1));
        if (error != nullptr) {
            std::free(error);
            return std::nullopt;
        }
        return SharedSquare{segment, std::span(static_cast<std::uint32_t*>(memory), pixels),
                            std::uint8_t(extension->first_event + XCB_SHM_COMPLETION)};
    }

    xcb_shm_seg_t segment;
    std::span<std::uint32_t> pixels;
    std::uint8_t completion;
};

// Whether the event, freed here, is the server's report that it read the square.
bool completes(xcb_generic_event_t* event, const std::optional<SharedSquare>& shared) {
    const bool done = shared && (event->response_type & 0x7f) == shared->completion;
    std::free(event);
    return done;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) return fail("usage: kobble_frame_floor FRAMES_PER_SECOND [SIDE [shared|small]]");
    const long fps = std::strtol(argv[1], nullptr, 10);
    const long side = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 8;
    if (fps < 1 || fps > 1000 || side < 1 || side > 512) return fail("a rate of 1 to 1000 and a side of 1 to 512");
    const char* mode = argc > 3 ? argv[3] : "";
    if (argc > 3 && std::strcmp(mode, "shared") != 0 && std::strcmp(mode, "small") != 0)
        return fail("the third word can only be shared or small");
    const bool share = std::strcmp(mode, "shared") == 0;
    const bool small = std::strcmp(mode, "small") == 0;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return fail("no display");
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto visual = argbVisual(screen);
    if (!visual) return fail("the display has no 32-bit visual");

    const xcb_colormap_t colormap = xcb_generate_id(c);
    xcb_create_colormap(c, XCB_COLORMAP_ALLOC_NONE, colormap, screen.root, *visual);
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t values[] = {0, 0, 1, colormap}; // clear, no border, unmanaged
    // The square stands at (100, 100) of the screen either way.
    const std::int16_t at = small ? 0 : 100;
    xcb_create_window(c, 32, window, screen.root, small ? 100 : 0, small ? 100 : 0,
                      small ? std::uint16_t(side) : screen.width_in_pixels,
                      small ? std::uint16_t(side) : screen.height_in_pixels, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, *visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_COLORMAP, values);
    xcb_map_window(c, window);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, window, 0, nullptr);
    xcb_flush(c);

    const auto pixels = std::size_t(side * side);
    std::optional<SharedSquare> shared;
    if (share && !(shared = SharedSquare::make(c, pixels))) return fail("the display shares no memory");
    std::vector<std::uint32_t> plain(shared ? 0 : pixels);
    const std::span<std::uint32_t> square = shared ? shared->pixels : std::span(plain);
    const auto edge = std::uint16_t(side);
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    bool reading = false;
    for (std::uint64_t frame = 0;; ++frame) {
        // Premultiplied half-transparent red, then green.
        const std::uint32_t colour = frame % 2 ? 0x80800000u : 0x80008000u;
        // The server may still be reading the last square.
        while (reading) {
            xcb_generic_event_t* event = xcb_wait_for_event(c);
            if (event == nullptr) return fail("the display went away");
            reading = !completes(event, shared);
        }
        for (auto& pixel : square) pixel = colour;
        if (shared) {
            xcb_shm_put_image(c, window, gc, edge, edge, 0, 0, edge, edge, at, at, 32, XCB_IMAGE_FORMAT_Z_PIXMAP, 1,
                              shared->segment, 0);
        } else {
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, edge, edge, at, at, 0, 32,
                          std::uint32_t(pixels * 4), reinterpret_cast<const std::uint8_t*>(square.data()));
        }
        reading = shared.has_value();
        if (xcb_flush(c) <= 0) return fail("the display went away");
        while (xcb_generic_event_t* event = xcb_poll_for_event(c))
            if (completes(event, shared)) reading = false;
        next.tv_nsec += 1'000'000'000L / fps;
        if (next.tv_nsec >= 1'000'000'000L) {
            next.tv_nsec -= 1'000'000'000L;
            ++next.tv_sec;
        }
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {
        }
    }
}
