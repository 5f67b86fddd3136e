#pragma once

#include "core/codec/EnumIds.hpp"
#include "stage/held/carry/CarryStyle.hpp"
#include "stage/held/carry/HeldWeight.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::stage {

// The coloured label drawn on a held prop ("PDF", "#D93B3B").
struct HeldBadge {
    std::string label;
    std::string colour; // "#RRGGBB"
    bool operator==(const HeldBadge&) const = default;
};

// What the stage draws for a thing a pet holds.
struct HeldProp {
    enum class Kind { file, folder, files, image, link, text, note };
    // How the prop's picture is presented.
    enum class Look { icon, thumbnail, poster };

    Kind kind = Kind::text;
    std::string title;
    HeldWeight weight = HeldWeight::light;
    std::optional<std::vector<std::uint8_t>> icon;    // PNG
    Look look = Look::icon;
    std::optional<std::vector<std::uint8_t>> preview; // PNG
    std::optional<double> duration;                   // seconds of a video
    std::optional<HeldBadge> badge;
    std::optional<int> count;                         // files in a bundle of files
    std::string tag;
    std::string detail;
    bool masked = false;
    std::optional<std::string> fullText;
    CarryStyle style = CarryStyle::basket;
    double strain = 0;

    bool operator==(const HeldProp&) const = default;

    // The text's lines joined by single spaces, empty ones dropped, blanks trimmed at both ends.
    static std::string oneLine(std::string_view text);
    // One line of a text for the prop: its lines joined by single spaces, trimmed, and past 44
    // characters cut back to a word ending with "…".
    static std::string previewLine(std::string_view text);
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::HeldProp::Kind> {
    static constexpr std::array<std::string_view, 7> ids{"file", "folder", "files", "image", "link", "text", "note"};
};

template <>
struct kobble::core::EnumIds<kobble::stage::HeldProp::Look> {
    static constexpr std::array<std::string_view, 3> ids{"icon", "thumbnail", "poster"};
};
