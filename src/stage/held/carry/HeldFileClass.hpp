#pragma once

#include "stage/held/carry/HeldProp.hpp"

#include <optional>
#include <string_view>

namespace kobble::stage {

// What kind of file a held file is, for its badge and picture. The order is the order in which
// the classes are tried.
enum class HeldFileClass {
    image, video, audio, pdf, document, spreadsheet, slides, archive, code, text, folder, app, diskImage, font, other
};

// By the extension (its case and surrounding dots and spaces ignored), then by the desktop's
// file types; without either, a folder or other.
HeldFileClass classifyExtension(std::string_view extension, bool isDirectory);
// By the text after the last dot of the path's last part.
HeldFileClass classifyPath(std::string_view path, bool isDirectory);
// Pictures and videos have a picture to show.
bool hasPicture(HeldFileClass fileClass);
std::optional<HeldBadge> badge(HeldFileClass fileClass, std::string_view extension);

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::HeldFileClass> {
    static constexpr std::array<std::string_view, 15> ids{
        "image", "video",  "audio", "pdf", "document", "spreadsheet", "slides", "archive",
        "code",  "text",   "folder", "app", "diskImage", "font",      "other"};
};
