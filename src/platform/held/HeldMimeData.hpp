#pragma once

#include <QMimeData>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kobble::platform {

// What held things give other programs, on the clipboard or in a drag. Password managers mark
// what they copy with the "x-kde-passwordManagerHint" type; a held secret goes out with it, so
// clipboard histories keep no copy.
namespace heldMime {

inline constexpr const char* concealedType = "x-kde-passwordManagerHint";
inline constexpr const char* pngType = "image/png";
// File managers of GNOME and its kin paste files from this type, not from the plain list.
inline constexpr const char* gnomeFilesType = "x-special/gnome-copied-files";

std::unique_ptr<QMimeData> text(const std::string& text, bool concealed);
std::unique_ptr<QMimeData> png(const std::vector<std::uint8_t>& png);
std::unique_ptr<QMimeData> files(const std::vector<std::string>& paths);

} // namespace heldMime

} // namespace kobble::platform
