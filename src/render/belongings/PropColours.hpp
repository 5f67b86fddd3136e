#pragma once

namespace kobble::render::propcolour {

// Colours shared by the belongings, police props and vehicles.
inline constexpr const char* tyre = "#3A3442";
inline constexpr const char* hub = "#E9E4DA";
inline constexpr const char* metal = "#9A97A8";
inline constexpr const char* glass = "#CDEBFF";
inline constexpr const char* lamp = "#FFE98A";
inline constexpr const char* white = "#FFFFFF";
inline constexpr const char* red = "#E5484D";

} // namespace kobble::render::propcolour
