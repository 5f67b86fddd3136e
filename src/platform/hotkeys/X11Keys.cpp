#include "platform/hotkeys/X11Keys.hpp"

#include "app/hotkeys/KeyCombo.hpp"
#include "platform/x11/XcbConnection.hpp"

#include <xcb/xproto.h>

#define XK_MISCELLANY
#define XK_LATIN1
#include <X11/keysymdef.h>

#include <array>
#include <utility>

namespace kobble::platform {

namespace {

// Stored key codes (the ANSI keyboard's virtual key codes) and their keysyms.
constexpr std::pair<std::uint32_t, std::uint32_t> keys[] = {
    {0, XK_a},   {11, XK_b},  {8, XK_c},   {2, XK_d},   {14, XK_e},  {3, XK_f},   {5, XK_g},
    {4, XK_h},   {34, XK_i},  {38, XK_j},  {40, XK_k},  {37, XK_l},  {46, XK_m},  {45, XK_n},
    {31, XK_o},  {35, XK_p},  {12, XK_q},  {15, XK_r},  {1, XK_s},   {17, XK_t},  {32, XK_u},
    {9, XK_v},   {13, XK_w},  {7, XK_x},   {16, XK_y},  {6, XK_z},   {29, XK_0},  {18, XK_1},
    {19, XK_2},  {20, XK_3},  {21, XK_4},  {23, XK_5},  {22, XK_6},  {26, XK_7},  {28, XK_8},
    {25, XK_9},  {27, XK_minus}, {24, XK_equal}, {33, XK_bracketleft}, {30, XK_bracketright},
    {41, XK_semicolon}, {39, XK_apostrophe}, {42, XK_backslash}, {43, XK_comma}, {47, XK_period},
    {44, XK_slash}, {50, XK_grave}, {49, XK_space}, {36, XK_Return}, {48, XK_Tab}, {53, XK_Escape},
    {51, XK_BackSpace}, {117, XK_Delete}, {115, XK_Home}, {119, XK_End}, {116, XK_Prior},
    {121, XK_Next}, {123, XK_Left}, {124, XK_Right}, {125, XK_Down}, {126, XK_Up},
    {122, XK_F1}, {120, XK_F2}, {99, XK_F3}, {118, XK_F4}, {96, XK_F5}, {97, XK_F6},
    {98, XK_F7}, {100, XK_F8}, {101, XK_F9}, {109, XK_F10}, {103, XK_F11}, {111, XK_F12},
};

constexpr std::array<std::pair<std::uint32_t, std::uint16_t>, 4> modifiers{{
    {app::KeyCombo::control, XCB_MOD_MASK_CONTROL},
    {app::KeyCombo::option, XCB_MOD_MASK_1},
    {app::KeyCombo::shift, XCB_MOD_MASK_SHIFT},
    {app::KeyCombo::command, XCB_MOD_MASK_4},
}};

} // namespace

std::optional<std::uint32_t> x11Keysym(std::uint32_t keyCode) {
    for (const auto& [code, keysym] : keys) {
        if (code == keyCode) return keysym;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> storedKeyCode(std::uint32_t keysym) {
    if (keysym >= XK_A && keysym <= XK_Z) keysym += XK_a - XK_A;
    for (const auto& [code, sym] : keys) {
        if (sym == keysym) return code;
    }
    return std::nullopt;
}

std::uint16_t x11Modifiers(std::uint32_t storedMask) {
    std::uint16_t bits = 0;
    for (const auto& [stored, x11] : modifiers) {
        if ((storedMask & stored) != 0) bits |= x11;
    }
    return bits;
}

std::uint32_t storedModifiers(std::uint16_t x11State) {
    std::uint32_t mask = 0;
    for (const auto& [stored, x11] : modifiers) {
        if ((x11State & x11) != 0) mask |= stored;
    }
    return mask;
}

std::optional<xcb_keycode_t> keyCodeOf(xcb_connection_t* c, std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto map = xcbReply(xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr));
    if (!map) return std::nullopt;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int code = 0; code < count; ++code) {
        for (int column = 0; column < map->keysyms_per_keycode; ++column) {
            if (syms[code * map->keysyms_per_keycode + column] == keysym) {
                return static_cast<xcb_keycode_t>(setup->min_keycode + code);
            }
        }
    }
    return std::nullopt;
}

} // namespace kobble::platform
