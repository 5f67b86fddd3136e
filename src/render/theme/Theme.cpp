/*
 * Answers what colours, tints and font names the views should use, and keeps track of whether the
 * light or dark appearance applies. The static functions are lookups in fixed tables and checks of
 * a language code, and need no theme object. A Theme object adds the changing part: the user's
 * choice and the desktop's colour scheme meet in recompute, which stores the appearance and
 * reports a change. Colours asked for by name go through the token table first and are then
 * resolved.
 */
#include "render/theme/Theme.hpp"

#include <unicode/locid.h>

#include <algorithm>
#include <array>
#include <string>

namespace kobble::render {

namespace {

// The count must keep step with the rows: one more row without raising it does not compile. A name
// missing here is unknown to token and color even though the constant exists in Theme.
constexpr std::array<Theme::Token, 40> tokenTable{{
    {"ink", Theme::ink},
    {"inkSecondary", Theme::inkSecondary},
    {"inkTertiary", Theme::inkTertiary},
    {"line", Theme::line},
    {"surface", Theme::surface},
    {"background", Theme::background},
    {"backgroundSoft", Theme::backgroundSoft},
    {"sky", Theme::sky},
    {"softFill", Theme::softFill},
    {"selectedFill", Theme::selectedFill},
    {"segmentTrack", Theme::segmentTrack},
    {"segmentThumb", Theme::segmentThumb},
    {"infoFill", Theme::infoFill},
    {"focusFill", Theme::focusFill},
    {"boxFill", Theme::boxFill},
    {"warmLine", Theme::warmLine},
    {"track", Theme::track},
    {"dashLine", Theme::dashLine},
    {"warmInk", Theme::warmInk},
    {"primary", Theme::primary},
    {"onPrimary", Theme::onPrimary},
    {"toggleOn", Theme::toggleOn},
    {"mint", Theme::mint},
    {"mintDark", Theme::mintDark},
    {"gold", Theme::gold},
    {"goldLight", Theme::goldLight},
    {"danger", Theme::danger},
    {"link", Theme::link},
    {"dangerText", Theme::dangerText},
    {"successText", Theme::successText},
    {"comfortFill", Theme::comfortFill},
    {"comfortInk", Theme::comfortInk},
    {"menuFill", Theme::menuFill},
    {"menuBorder", Theme::menuBorder},
    {"menuLine", Theme::menuLine},
    {"menuIcon", Theme::menuIcon},
    {"bubbleInk", Theme::bubbleInk},
    {"bubbleFill", Theme::bubbleFill},
    {"cardSecondaryText", Theme::cardSecondaryText},
    {"cardLine", Theme::cardLine},
}};

// Base languages whose letters the shipped Latin faces lack.
constexpr std::array<std::string_view, 7> uncoveredLanguages{"ru", "ja", "ko", "zh", "ar", "hi", "ak"};

constexpr std::string_view defaultTint = "#F3F5F7";

// An explicit light or dark choice wins without asking the desktop.
Appearance appearanceFor(AppearanceChoice choice, const ColorSchemeSource* desktop) {
    switch (choice) {
    case AppearanceChoice::light: return Appearance::light;
    case AppearanceChoice::dark: return Appearance::dark;
    case AppearanceChoice::system: break;
    }
    // Only a desktop that reports dark gives the dark appearance; a missing source or another
    // answer means light.
    return desktop != nullptr && desktop->colorScheme() == ColorScheme::dark ? Appearance::dark : Appearance::light;
}

} // namespace

std::span<const Theme::Token> Theme::tokens() {
    return tokenTable;
}

std::optional<ThemeColor> Theme::token(std::string_view name) {
    // Compares the names one by one, case included, and takes the first match.
    const auto found = std::ranges::find(tokenTable, name, &Token::name);
    if (found == tokenTable.end()) return std::nullopt;
    return found->color;
}

ThemeColor Theme::dynamic(std::string_view lightHex, std::string_view darkHex) {
    return {RGB::fromHex(lightHex), RGB::fromHex(darkHex)};
}

// The transparent comparison lets these tables be searched with a string_view without building a
// string first.
const std::map<std::string, ChaosColors, std::less<>>& Theme::chaos() {
    static const std::map<std::string, ChaosColors, std::less<>> table{
        {"chill", {RGB::opaque(0xCFE2FF), RGB::opaque(0x123A6B)}},
        {"normal", {RGB::opaque(0xFFD9C2), RGB::opaque(0x7A2E0C)}},
        {"unhinged", {RGB::opaque(0xFFC9CC), RGB::opaque(0x7D1219)}},
    };
    return table;
}

const std::map<std::string, RelationshipColors, std::less<>>& Theme::relationship() {
    static const std::map<std::string, RelationshipColors, std::less<>> table{
        {"besties", {RGB::opaque(0x14A39A), RGB::opaque(0xDDF4F1), RGB::opaque(0x0B5A54)}},
        {"friends", {RGB::opaque(0x3FB8AF), RGB::opaque(0xE6F7F5), RGB::opaque(0x0B5A54)}},
        {"crush", {RGB::opaque(0xFF6B9A), RGB::opaque(0xFFE3EE), RGB::opaque(0x8A1D4A)}},
        {"tension", {RGB::opaque(0xF08A24), RGB::opaque(0xFFF1E0), RGB::opaque(0x7A3E0A)}},
        {"beef", {RGB::opaque(0xE5484D), RGB::opaque(0xFFE1E1), RGB::opaque(0x8A1C1C)}},
    };
    return table;
}

const std::map<std::string, std::string, std::less<>>& Theme::petTints() {
    static const std::map<std::string, std::string, std::less<>> table{
        {"tabs", "#FFE7D6"},     {"void", "#EEEAF4"},      {"golden", "#FFF6D9"},  {"barnaby", "#FBF0E2"},
        {"gerald", "#E6F6E1"},   {"duckworth", "#FFF6D1"}, {"yuzu", "#F3E6DA"},    {"pockets", "#ECEEF1"},
        {"fidget", "#FFF1DC"},   {"admiral", "#EAF1F7"},   {"earl", "#EEF0F3"},    {"hopscotch", "#F6EEE6"},
        {"rumor", "#FDE9DC"},    {"bamboozle", "#EFF1EE"}, {"nightshift", "#F1E8DF"},
    };
    return table;
}

const std::map<std::string, std::string, std::less<>>& Theme::kindTints() {
    static const std::map<std::string, std::string, std::less<>> table{
        {"cat", "#FFE7D6"},     {"dog", "#FBF0E2"},     {"frog", "#E6F6E1"},    {"duck", "#FFF6D1"},
        {"capybara", "#F3E6DA"}, {"raccoon", "#ECEEF1"}, {"hamster", "#FFF1DC"}, {"penguin", "#EAF1F7"},
        {"bunny", "#F6EEE6"},   {"fox", "#FDE9DC"},     {"panda", "#EFF1EE"},   {"owl", "#F1E8DF"},
    };
    return table;
}

// The template's own tint comes first, then the kind's, then the default. "void" with "cat" gives
// #EEEAF4; an unlisted template with "cat" gives #FFE7D6; an unlisted kind as well gives #F3F5F7.
RGB Theme::tint(std::optional<std::string_view> templateId, std::string_view kind) {
    if (templateId) {
        if (auto found = petTints().find(*templateId); found != petTints().end()) return RGB::fromHex(found->second);
    }
    if (auto found = kindTints().find(kind); found != kindTints().end()) return RGB::fromHex(found->second);
    return RGB::fromHex(defaultTint);
}

// Judges by the base language only: "zh-Hant" and "zh_TW" both become "zh", which is in the list,
// so the answer is false. Leading separators are skipped, and a code with nothing else in it
// counts as "en". The list is in lower case and the comparison exact.
bool Theme::latinCovers(std::string_view code) {
    const auto separator = [](char c) { return c == '-' || c == '_'; };
    const auto begin = std::ranges::find_if_not(code, separator);
    const auto end = std::find_if(begin, code.end(), separator);
    const std::string_view base = begin == code.end() ? std::string_view("en") : std::string_view(begin, end);
    return std::ranges::find(uncoveredLanguages, base) == uncoveredLanguages.end();
}

bool Theme::isRightToLeft(std::string_view code) {
    std::string tag(code);
    // ICU's forLanguageTag reads BCP 47 tags, which are joined by hyphens, so "ar_EG" has to
    // become "ar-EG".
    std::ranges::replace(tag, '_', '-');
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    // A tag ICU cannot parse counts as left to right.
    return U_SUCCESS(status) && !locale.isBogus() && locale.isRightToLeft();
}

// Folds the nine weights into five style names: "Fredoka" in black gives "Fredoka-Bold", and in
// thin "Fredoka-Light". Caveat gets Regular for its light weights. Whether such a face is loaded
// is not checked here.
std::string Theme::instance(std::string_view family, FontWeight weight) {
    std::string_view style = "Regular";
    switch (weight) {
    case FontWeight::ultraLight:
    case FontWeight::thin:
    case FontWeight::light: style = family == "Caveat" ? "Regular" : "Light"; break;
    case FontWeight::medium: style = "Medium"; break;
    case FontWeight::semibold: style = "SemiBold"; break;
    case FontWeight::bold:
    case FontWeight::heavy:
    case FontWeight::black: style = "Bold"; break;
    case FontWeight::regular: break;
    }
    return std::string(family) + "-" + std::string(style);
}

// latinFontsCover_ is worked out from language_, not from the parameter, which has been moved from
// by then. Members are initialised in the order of their declaration, so language_ must be
// declared before it.
Theme::Theme(std::shared_ptr<const FontLibrary> fonts, std::string interfaceLanguage,
             std::unique_ptr<ColorSchemeSource> desktop, AppearanceChoice choice)
    : fonts_(std::move(fonts)),
      language_(std::move(interfaceLanguage)),
      desktop_(std::move(desktop)),
      choice_(choice),
      latinFontsCover_(latinCovers(language_)) {
    // Set before the watch begins, so that the first recompute has an appearance to compare with;
    // onChange_ is not called for this first value.
    appearance_ = appearanceFor(choice_, desktop_.get());
    // The source dies with the theme, so its handler never outlives `this`.
    if (desktop_) desktop_->watch([this](ColorScheme) { recompute(); });
}

void Theme::setAppearanceChoice(AppearanceChoice choice) {
    // Stored first, since recompute reads it.
    choice_ = choice;
    recompute();
}

void Theme::recompute() {
    const Appearance next = appearanceFor(choice_, desktop_.get());
    // A new choice with the same outcome is no change: going from system to dark on a dark desktop
    // calls nobody.
    if (next == appearance_) return;
    // Updated before the call, so a handler that asks the theme already meets the new appearance.
    appearance_ = next;
    if (onChange_) onChange_(appearance_);
}

std::optional<RGB> Theme::color(std::string_view name) const {
    // An unknown name gives none rather than a substitute colour.
    if (auto found = token(name)) return resolve(*found);
    return std::nullopt;
}

} // namespace kobble::render
