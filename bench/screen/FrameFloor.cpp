// The least a program drawn by the compositor can cost at a frame rate: a transparent window the
// size of the screen, unmanaged as the pets' overlay is, in which one small square changes colour
// every frame; nothing else is computed or drawn. What the X server spends on it is what any
// program showing that many frames a second costs it there, whatever it draws.
//   kobble_frame_floor FRAMES_PER_SECOND [SIDE]      (a square of 8 pixels unless given)

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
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

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return fail("usage: kobble_frame_floor FRAMES_PER_SECOND [SIDE]");
    const long fps = std::strtol(argv[1], nullptr, 10);
    const long side = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 8;
    if (fps < 1 || fps > 1000 || side < 1 || side > 512) return fail("a rate of 1 to 1000 and a side of 1 to 512");
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return fail("no display");
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto visual = argbVisual(screen);
    if (!visual) return fail("the display has no 32-bit visual");

    const xcb_colormap_t colormap = xcb_generate_id(c);
    xcb_create_colormap(c, XCB_COLORMAP_ALLOC_NONE, colormap, screen.root, *visual);
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t values[] = {0, 0, 1, colormap}; // clear, no border, unmanaged
    xcb_create_window(c, 32, window, screen.root, 0, 0, screen.width_in_pixels, screen.height_in_pixels, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, *visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_COLORMAP, values);
    xcb_map_window(c, window);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, window, 0, nullptr);
    xcb_flush(c);

    const auto pixels = std::size_t(side * side);
    std::vector<std::uint32_t> square(pixels);
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (std::uint64_t frame = 0;; ++frame) {
        // Premultiplied half-transparent red, then green.
        const std::uint32_t colour = frame % 2 ? 0x80800000u : 0x80008000u;
        for (auto& pixel : square) pixel = colour;
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, std::uint16_t(side), std::uint16_t(side), 100, 100, 0,
                      32, std::uint32_t(pixels * 4), reinterpret_cast<const std::uint8_t*>(square.data()));
        if (xcb_flush(c) <= 0) return fail("the display went away");
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) std::free(event);
        next.tv_nsec += 1'000'000'000L / fps;
        if (next.tv_nsec >= 1'000'000'000L) {
            next.tv_nsec -= 1'000'000'000L;
            ++next.tv_sec;
        }
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {
        }
    }
}
