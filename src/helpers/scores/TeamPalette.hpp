#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Two colours for a team, for a kit the score scenes dress the pets in and a sports view's accent.
// A kit is written "kit:#RRGGBB:#RRGGBB", primary then secondary, upper-case digits.
namespace kobble::helpers {

// Colours from the words the scores service describes a team's colours with.
struct KitColors {
    // The first colour name of the table that occurs in the text ("light blue" before "blue");
    // a text that is already "#RRGGBB" is no name.
    static std::optional<std::string> hex(std::string_view text);
    // The kit of a colours text such as "Red & White"; none when no colour is named.
    static std::optional<std::string> kit(const std::optional<std::string>& colors);
};

// The built-in palette of 100 teams, found by a normalised name.
struct TeamPalette {
    struct Entry {
        std::vector<std::string_view> names;
        std::string_view primary;
        std::string_view secondary;
    };
    using Colors = std::pair<std::string, std::string>;

    static const std::vector<Entry>& entries();
    // The lookup key of a team name: case and accents folded, "&" read as "and", dashes, dots and
    // apostrophes gone, club words ("fc", "ac", "1", ...) dropped.
    static std::string normalize(std::string_view name);
    static std::optional<Colors> colors(const std::optional<std::string>& name);
    // The palette's kit for the name, else the kit of the colours text.
    static std::optional<std::string> kit(const std::optional<std::string>& name, const std::optional<std::string>& colors);
    // A colour of the team bright enough to glow on a dark background.
    static std::optional<std::string> glow(const std::optional<std::string>& name);
    // The plain weighted sum of the 8-bit channels, 0 to 1; 0.5 for a text that is no colour.
    static double luminance(std::string_view color);
};

} // namespace kobble::helpers
