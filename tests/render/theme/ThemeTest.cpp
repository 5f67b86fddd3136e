/*
 * Checks theme colours, appearance, language rules, tints and face names against fixed tables.
 * Tests that need a live theme mostly get one from makeTheme, which hands the theme a FakeDesktop
 * and keeps a plain pointer to it, so a test can change the desktop's scheme and watch the theme
 * react. The font library is loaded once and shared by these themes. The other tests call static
 * functions of Theme and need neither fonts nor a desktop.
 */
#include "render/theme/Theme.hpp"

#include "render/fixtures/Canvas.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

// A desktop whose colour scheme the test sets.
class FakeDesktop : public ColorSchemeSource {
public:
    explicit FakeDesktop(ColorScheme scheme) : scheme_(scheme) {}
    ColorScheme colorScheme() const override { return scheme_; }
    void watch(std::function<void(ColorScheme)> onChange) override { onChange_ = std::move(onChange); }
    // Stores the scheme before calling out, so a listener that asks colorScheme() gets the new
    // value. It calls even when the scheme is the same as before, which leaves it to the theme to
    // drop repeats.
    void set(ColorScheme scheme) {
        scheme_ = scheme;
        if (onChange_) onChange_(scheme);
    }

private:
    ColorScheme scheme_;
    std::function<void(ColorScheme)> onChange_;
};

// The static loads the fonts on the first call, and later calls share the same library. The
// application is ensured ahead of it because Qt's font handling depends on one.
std::shared_ptr<const FontLibrary> shippedFonts() {
    test::ensureGuiApplication();
    static const auto library = FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts");
    return library;
}

// The desktop is handed over to the theme, so this plain pointer to it must not be used once the
// theme is gone.
struct Fixture {
    FakeDesktop* desktop;
    std::unique_ptr<Theme> theme;
};

Fixture makeTheme(ColorScheme scheme, AppearanceChoice choice = AppearanceChoice::system) {
    auto desktop = std::make_unique<FakeDesktop>(scheme);
    // Taken before the move, which leaves desktop empty.
    FakeDesktop* handle = desktop.get();
    return {handle, std::make_unique<Theme>(shippedFonts(), "en", std::move(desktop), choice)};
}

TEST(Theme, EveryTokenInBothAppearances) {
    struct Row {
        const char* name;
        const char* light;
        const char* dark; // null: fixed
    };
    const Row rows[] = {
        {"ink", "#241F2B", "#F2EFF5"},           {"inkSecondary", "#5D5866", "#B9B3C4"},
        {"inkTertiary", "#4A4552", "#A39DAF"},   {"line", "#EBE7EF", "#3A3542"},
        {"surface", "#FFFFFF", "#2A2631"},       {"background", "#F6F4F8", "#1E1B24"},
        {"backgroundSoft", "#F3F5F7", "#24212B"}, {"sky", "#CDEBF7", nullptr},
        {"softFill", "#F6F4F8", "#2F2B36"},      {"selectedFill", "#FFF4EC", "#3B2F28"},
        {"segmentTrack", "#F1EFF4", "#34303B"},  {"segmentThumb", "#FFFFFF", "#4A4552"},
        {"infoFill", "#EAF6FB", "#22343B"},      {"focusFill", "#EAF1FB", "#252E3D"},
        {"boxFill", "#F6EFE4", "#3A3127"},       {"warmLine", "#FFD9C2", "#5A4436"},
        {"track", "#E8E5EC", "#3A3542"},         {"dashLine", "#D6D2DC", "#4A4552"},
        {"warmInk", "#8A300A", "#FFB088"},       {"primary", "#FF9A62", nullptr},
        {"onPrimary", "#241F2B", nullptr},       {"toggleOn", "#3DB36B", nullptr},
        {"mint", "#74C69A", nullptr},            {"mintDark", "#4AA57C", nullptr},
        {"gold", "#F6C445", nullptr},            {"goldLight", "#FFD66B", nullptr},
        {"danger", "#E5484D", nullptr},          {"link", "#C2410C", "#FB923C"},
        {"dangerText", "#C0262D", "#FF8A8A"},    {"successText", "#1E7A46", "#74C69A"},
        {"comfortFill", "#FBDCE4", "#4A2A34"},   {"comfortInk", "#7A2E45", "#FFC2D3"},
        {"menuFill", "#FFF8EC", "#2D2833"},      {"menuBorder", "#241F2B", "#6A6275"},
        {"menuLine", "#EFE6D6", "#3F3947"},      {"menuIcon", "#F6ECDA", "#3A3441"},
        {"bubbleInk", "#241F2B", nullptr},       {"bubbleFill", "#FFFFFF", nullptr},
        {"cardSecondaryText", "#5D5866", nullptr}, {"cardLine", "#EBE7EF", nullptr},
    };
    const auto light = makeTheme(ColorScheme::light);
    const auto dark = makeTheme(ColorScheme::dark);
    // Stops the test on a mismatch, because the loop uses one index for both tables.
    ASSERT_EQ(Theme::tokens().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Theme::tokens()[i].name, row.name); // declaration order
        EXPECT_EQ(light.theme->color(row.name)->hex(), row.light);
        // A fixed token keeps its light value in the dark: sky is #CDEBF7 in both, while ink goes
        // from #241F2B to #F2EFF5.
        EXPECT_EQ(dark.theme->color(row.name)->hex(), row.dark != nullptr ? row.dark : row.light);
        EXPECT_EQ(Theme::token(row.name)->isFixed(), row.dark == nullptr);
        // Alpha is compared separately, since the expected strings hold only red, green and blue;
        // every token must be as opaque as white.
        EXPECT_EQ(RGB::white.a, light.theme->color(row.name)->a);
    }
    EXPECT_FALSE(Theme::token("Ink"));
    EXPECT_FALSE(light.theme->color("shadow"));
}

// WCAG's contrast ratio of two opaque colours, from their relative luminance.
double contrast(const RGB& a, const RGB& b) {
    // Undoes the sRGB curve for a channel from 0 to 1: a straight line near black, a power curve
    // above it.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const auto relative = [&](const RGB& c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); };
    const double lighter = std::max(relative(a), relative(b));
    const double darker = std::min(relative(a), relative(b));
    // Sorting the two first makes the order of the arguments irrelevant. White against black gives
    // 1.05 / 0.05 = 21, and a colour against itself gives 1.
    return (lighter + 0.05) / (darker + 0.05);
}

// Every text token reads at 4.5:1 at least on every surface text is set on, light and dark.
TEST(Theme, TextReadsOnEverySurface) {
    const char* texts[] = {"ink", "inkSecondary", "inkTertiary", "warmInk", "link", "dangerText", "successText", "comfortInk"};
    const char* surfaces[] = {"surface",   "background", "backgroundSoft", "softFill", "selectedFill",
                              "infoFill",  "focusFill",  "boxFill",        "menuFill"};
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        const auto made = makeTheme(scheme);
        for (const char* text : texts)
            for (const char* surface : surfaces)
                EXPECT_GE(contrast(*made.theme->color(text), *made.theme->color(surface)), 4.5)
                    << text << " on " << surface << (scheme == ColorScheme::dark ? ", dark" : ", light");
        // These pairs are checked apart because their fills are not in the surface list: text on
        // the primary colour, on the comfort fill and on the bubble.
        EXPECT_GE(contrast(made.theme->resolve(Theme::onPrimary), made.theme->resolve(Theme::primary)), 4.5);
        EXPECT_GE(contrast(made.theme->resolve(Theme::comfortInk), made.theme->resolve(Theme::comfortFill)), 4.5);
        for (const auto& card : {Theme::bubbleInk, Theme::cardSecondaryText})
            EXPECT_GE(contrast(made.theme->resolve(card), made.theme->resolve(Theme::bubbleFill)), 4.5);
    }
}

TEST(Theme, DesktopSchemeAndOwnChoice) {
    struct Case {
        ColorScheme desktop;
        AppearanceChoice choice;
        Appearance expected;
    };
    // An explicit choice beats the desktop in both directions; with system, a desktop without a
    // preference counts as light.
    const Case cases[] = {
        {ColorScheme::dark, AppearanceChoice::system, Appearance::dark},
        {ColorScheme::light, AppearanceChoice::system, Appearance::light},
        {ColorScheme::noPreference, AppearanceChoice::system, Appearance::light},
        {ColorScheme::dark, AppearanceChoice::light, Appearance::light},
        {ColorScheme::light, AppearanceChoice::dark, Appearance::dark},
        {ColorScheme::noPreference, AppearanceChoice::dark, Appearance::dark},
    };
    for (const auto& c : cases) {
        const auto fixture = makeTheme(c.desktop, c.choice);
        EXPECT_EQ(fixture.theme->appearance(), c.expected)
            << static_cast<int>(c.desktop) << ' ' << static_cast<int>(c.choice);
    }
    const Theme noPortal(shippedFonts(), "en", nullptr);
    EXPECT_EQ(noPortal.appearance(), Appearance::light);
}

TEST(Theme, FollowsTheDesktopUntilTheUserChooses) {
    auto fixture = makeTheme(ColorScheme::light);
    Theme& theme = *fixture.theme;
    // Records each report in order. The callback refers to this vector, so it has to outlive the
    // last change made below.
    std::vector<Appearance> seen;
    theme.onAppearanceChange([&](Appearance a) { seen.push_back(a); });

    fixture.desktop->set(ColorScheme::dark);
    EXPECT_EQ(theme.resolve(Theme::ink).hex(), "#F2EFF5");
    EXPECT_EQ(theme.resolve(Theme::bubbleInk).hex(), "#241F2B");
    // The fake calls its listener again here, so the theme itself has to notice that nothing
    // changed.
    fixture.desktop->set(ColorScheme::dark); // no change, no call

    theme.setAppearanceChoice(AppearanceChoice::light);
    fixture.desktop->set(ColorScheme::light); // the user's choice holds; still light
    // Not reported while the choice is light, yet the theme must know of it once the choice
    // returns to system.
    fixture.desktop->set(ColorScheme::dark);
    EXPECT_EQ(theme.appearance(), Appearance::light);

    theme.setAppearanceChoice(AppearanceChoice::system); // back to the desktop, which is dark now
    // Three entries for six steps: the desktop going dark, the user's light, and the return to
    // system.
    EXPECT_EQ(seen, (std::vector{Appearance::dark, Appearance::light, Appearance::dark}));
}

// The language part of the code decides: "ru_RU" counts as "ru". It is compared whole, so "zho" is
// not taken for "zh", and a code with no pieces left counts as covered.
TEST(Theme, LatinCoverage) {
    struct Case {
        const char* code;
        bool covers;
    };
    const Case cases[] = {
        {"zh-Hans", false}, {"ar", false}, {"ak", false}, {"ru_RU", false}, {"ja", false}, {"ko", false},
        {"hi", false},      {"-_zh", false}, // empty pieces are dropped
        {"pt_BR", true},    {"en-GB", true}, {"ZH", true}, // case-sensitive
        {"", true},         {"-", true},     {"__", true}, {"de", true},   {"zho", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Theme::latinCovers(c.code), c.covers) << '"' << c.code << '"';
}

// A region after either separator does not matter, and empty or malformed codes count as left to
// right.
TEST(Theme, RightToLeftLanguages) {
    for (const char* code : {"ar", "he", "fa_IR", "ur-PK", "ar-EG"}) EXPECT_TRUE(Theme::isRightToLeft(code)) << code;
    for (const char* code : {"en", "zh-Hans", "ja", "", "-", "not a tag"}) EXPECT_FALSE(Theme::isRightToLeft(code)) << code;
}

// The template is tried first, then the kind, and #F3F5F7 is what remains. With "nightshift" and
// "otter" the template's tint is used although otter has none of its own.
TEST(Theme, TintPrecedence) {
    struct Case {
        std::optional<std::string_view> templateId;
        const char* kind;
        const char* expected;
    };
    const Case cases[] = {
        {"void", "cat", "#EEEAF4"},        // the template wins over the kind
        {"stranger", "cat", "#FFE7D6"},    // unknown template: the kind's
        {std::nullopt, "owl", "#F1E8DF"},
        {std::nullopt, "otter", "#F3F5F7"}, // no template, kind without tint
        {"nightshift", "otter", "#F1E8DF"},
        {"", "", "#F3F5F7"},
        {"Void", "Cat", "#F3F5F7"}, // ids are exact
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Theme::tint(c.templateId, c.kind).hex(), c.expected) << c.templateId.value_or("-") << '/' << c.kind;
    }
    // Pins the table sizes, so adding or removing a tint means changing these numbers too.
    EXPECT_EQ(Theme::petTints().size(), 15U);
    EXPECT_EQ(Theme::kindTints().size(), 12U);
}

TEST(Theme, ChaosAndRelationshipTables) {
    EXPECT_EQ(Theme::chaos().size(), 3U);
    EXPECT_EQ(Theme::chaos().at("unhinged").fg.hex(), "#7D1219");
    EXPECT_FALSE(Theme::chaos().contains("wild"));
    EXPECT_EQ(Theme::relationship().size(), 5U);
    EXPECT_FALSE(Theme::relationship().contains("neutral"));
    EXPECT_EQ(Theme::relationship().at("crush").chipFG.hex(), "#8A1D4A");
    EXPECT_EQ(Theme::relationship().at("besties").line.hex(), "#14A39A");
}

TEST(Theme, DynamicColoursFromText) {
    // Each half is parsed by itself, so an unreadable dark text leaves the light colour intact.
    const ThemeColor color = Theme::dynamic("#112233", "#GGHHII");
    EXPECT_EQ(color.light.hex(), "#112233");
    EXPECT_EQ(color.dark, (RGB{0, 0, 0, 1})); // unreadable text is black
}

TEST(Theme, FaceNames) {
    struct Case {
        const char* family;
        FontWeight weight;
        const char* face;
    };
    // Weights without a face of their own go to one the family has: ultraLight becomes Light in
    // Fredoka, thin becomes Regular in Caveat, and heavy and black become Bold.
    const Case cases[] = {
        {"Fredoka", FontWeight::ultraLight, "Fredoka-Light"}, {"Fredoka", FontWeight::light, "Fredoka-Light"},
        {"Caveat", FontWeight::thin, "Caveat-Regular"},       {"Fredoka", FontWeight::regular, "Fredoka-Regular"},
        {"Fredoka", FontWeight::medium, "Fredoka-Medium"},    {"Fredoka", FontWeight::semibold, "Fredoka-SemiBold"},
        {"Caveat", FontWeight::heavy, "Caveat-Bold"},         {"Fredoka", FontWeight::black, "Fredoka-Bold"},
    };
    for (const auto& c : cases) EXPECT_EQ(Theme::instance(c.family, c.weight), c.face);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
