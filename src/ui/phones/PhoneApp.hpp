#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::ui::phones {

// The six apps of a pet's phone, in the order of the home grid.
enum class PhoneApp { squawk, chatter, calls, pics, pals, crumbs };

inline constexpr std::array<PhoneApp, 6> allApps{PhoneApp::squawk, PhoneApp::chatter, PhoneApp::calls,
                                                 PhoneApp::pics,   PhoneApp::pals,    PhoneApp::crumbs};

// What every tile of an app draws: its symbol in white on a gradient from `top` to `bottom`.
struct PhoneAppLook {
    std::string_view top;
    std::string_view bottom;
    std::string_view symbol;
};
PhoneAppLook appLook(PhoneApp app);

// The app's name as shown: "Squawk", "Chatter", "Pals" and "Crumbs" are names and stay as they are
// in every language; "Calls" and "Pics" are translated.
std::string appTitle(PhoneApp app);

} // namespace kobble::ui::phones

template <>
struct kobble::core::EnumIds<kobble::ui::phones::PhoneApp> {
    static constexpr std::array<std::string_view, 6> ids{"squawk", "chatter", "calls", "pics", "pals", "crumbs"};
};
