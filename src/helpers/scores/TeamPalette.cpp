/*
 * Turns a team's name, or a loose description of its colours, into a kit text of two colours. The
 * name is reduced to a key and sought in a map built once from the palette's entries; only when
 * that fails is the description cut into parts and each searched for a colour word. Map keys and
 * queries pass through the same normalising, so a change to it moves both together. The pair found
 * by name also supplies the glow, picked by luminance.
 */
#include "helpers/scores/TeamPalette.hpp"

#include "core/text/Folding.hpp"
#include "helpers/options/TextCuts.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

namespace kobble::helpers {

namespace {

// Navy #1B2A4A just clears this at about 0.161, while the black #1B1B1B, at about 0.106, does not.
constexpr double kGlowLuminance = 0.16;
constexpr std::string_view kKitWhite = "#FFFFFF";
constexpr std::string_view kKitBlack = "#1B1B1B";

struct NamedColor {
    std::string_view name;
    std::string_view color;
};

// Searched in order: a longer name before the shorter one it contains.
constexpr std::array<NamedColor, 27> kNamed{{
    {"sky blue", "#6CABDD"}, {"light blue", "#6CABDD"}, {"royal blue", "#1D4FB8"}, {"navy blue", "#1B2A4A"},
    {"navy", "#1B2A4A"},     {"dark blue", "#1B2A4A"},  {"blue", "#1D4FB8"},       {"claret", "#7A263A"},
    {"maroon", "#7A1F2B"},   {"burgundy", "#7A1F2B"},   {"bordeaux", "#6D1A36"},   {"red", "#C8102E"},
    {"white", "#FFFFFF"},    {"black", "#1B1B1B"},      {"yellow", "#FFDF00"},     {"gold", "#F2C12E"},
    {"amber", "#FFB000"},    {"orange", "#FF7F00"},     {"green", "#1E8A4C"},      {"lime", "#9BD12D"},
    {"purple", "#5B2A86"},   {"violet", "#5B2A86"},     {"pink", "#F28AB4"},       {"grey", "#9AA0A8"},
    {"gray", "#9AA0A8"},     {"silver", "#C0C4CC"},     {"brown", "#7B4A2B"},
}};

constexpr std::array<std::string_view, 12> kDroppedWords{"fc", "afc", "cf", "sc",  "ssc", "ud",
                                                         "cd", "rcd", "fk", "bsc", "1",   "ac"};

// `what` must not be empty, or the search would match without end. It resumes behind the inserted
// text, so a `with` that contains `what` is not replaced again.
std::string replacedAll(std::string text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The six digits of a colour, without one leading "#"; none unless they read as hexadecimal.
std::optional<unsigned> rgbOf(std::string_view color) {
    if (color.starts_with('#')) color.remove_prefix(1);
    if (color.size() != 6) return std::nullopt;
    unsigned value = 0;
    // from_chars stops at the first character that is no hexadecimal digit and still reports
    // success, so "12G456" is refused only by the test of `end`.
    const auto [end, error] = std::from_chars(color.data(), color.data() + color.size(), value, 16);
    if (error != std::errc{} || end != color.data() + color.size()) return std::nullopt;
    return value;
}

const std::map<std::string, TeamPalette::Colors>& paletteByName() {
    static const std::map<std::string, TeamPalette::Colors> byName = [] {
        std::map<std::string, TeamPalette::Colors> map;
        // Names that normalise to the same key share one slot, where the later entry's colours
        // win.
        for (const TeamPalette::Entry& entry : TeamPalette::entries())
            for (const std::string_view name : entry.names)
                map[TeamPalette::normalize(name)] = {std::string(entry.primary), std::string(entry.secondary)};
        return map;
    }();
    return byName;
}

} // namespace

std::optional<std::string> KitColors::hex(std::string_view text) {
    // Table order decides, not the order in the text: "white and red" gives #C8102E, as red stands
    // before white.
    const std::string lower = lowerText(trimBlanks(text));
    for (const NamedColor& named : kNamed)
        if (lower.find(named.name) != std::string::npos) return std::string(named.color);
    return std::nullopt;
}

std::optional<std::string> KitColors::kit(const std::optional<std::string>& colors) {
    if (!colors) return std::nullopt;
    std::vector<std::string> found;
    std::size_t at = 0;
    while (at <= colors->size()) {
        const std::size_t end = std::min(colors->find_first_of("/,&", at), colors->size());
        if (end > at)
            if (auto color = hex(std::string_view(*colors).substr(at, end - at))) found.push_back(*std::move(color));
        at = end + 1;
    }
    if (found.empty()) return std::nullopt;
    const std::string& primary = found.front();
    // The second colour is the first that differs from the primary: "Navy/Dark blue" finds #1B2A4A
    // twice and so takes white, giving "kit:#1B2A4A:#FFFFFF". White alone takes black, since a kit
    // needs two distinct colours.
    const auto other = std::ranges::find_if(found, [&](const std::string& color) { return color != primary; });
    const std::string secondary = other != found.end() ? *other : std::string(primary == kKitWhite ? kKitBlack : kKitWhite);
    return "kit:" + primary + ":" + secondary;
}

std::string TeamPalette::normalize(std::string_view name) {
    // The ampersand gets blanks around it so that "A&B" falls into three words. Dots become blanks
    // before the words are cut, which lets "1." match the dropped word "1"; apostrophes vanish
    // instead, keeping "King's" one word. A name of club words alone gives an empty key.
    std::string text = replacedAll(core::foldText(name), "&", " and ");
    for (const char mark : {'-', '.'}) std::ranges::replace(text, mark, ' ');
    text = replacedAll(replacedAll(text, "'", ""), "\u2019", "");
    std::string key;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = std::string_view(text).substr(at, end - at);
        if (!word.empty() && std::ranges::find(kDroppedWords, word) == kDroppedWords.end()) {
            if (!key.empty()) key += ' ';
            key += word;
        }
        at = end + 1;
    }
    return key;
}

std::optional<TeamPalette::Colors> TeamPalette::colors(const std::optional<std::string>& name) {
    if (!name) return std::nullopt;
    const auto found = paletteByName().find(normalize(*name));
    if (found == paletteByName().end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> TeamPalette::kit(const std::optional<std::string>& name,
                                            const std::optional<std::string>& colorsText) {
    if (const auto pair = colors(name)) return "kit:" + pair->first + ":" + pair->second;
    return KitColors::kit(colorsText);
}

std::optional<std::string> TeamPalette::glow(const std::optional<std::string>& name) {
    const auto pair = colors(name);
    if (!pair) return std::nullopt;
    // The primary is tried first; two dark colours give none, and a text that does not read as a
    // colour counts as bright enough.
    for (const std::string& color : {pair->first, pair->second})
        if (!rgbOf(color) || luminance(color) >= kGlowLuminance) return color;
    return std::nullopt;
}

double TeamPalette::luminance(std::string_view color) {
    const auto rgb = rgbOf(color);
    if (!rgb) return 0.5;
    const double r = (*rgb >> 16) & 0xFF;
    const double g = (*rgb >> 8) & 0xFF;
    const double b = *rgb & 0xFF;
    return 0.2126 * r / 255 + 0.7152 * g / 255 + 0.0722 * b / 255;
}

} // namespace kobble::helpers
