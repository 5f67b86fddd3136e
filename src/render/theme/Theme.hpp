#pragma once

#include "render/theme/ColorSchemeSource.hpp"
#include "render/theme/FontLibrary.hpp"
#include "render/theme/ThemeColor.hpp"

#include <QFont>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kobble::render {

// The user's own choice of look, over the desktop's.
enum class AppearanceChoice { system, light, dark };

// Background and foreground of a chaos-level chip.
struct ChaosColors {
    RGB bg;
    RGB fg;
    friend bool operator==(const ChaosColors&, const ChaosColors&) = default;
};

// The line between two pets on the relationship map, and the colours of a relationship chip.
struct RelationshipColors {
    RGB line;
    RGB chipBG;
    RGB chipFG;
    friend bool operator==(const RelationshipColors&, const RelationshipColors&) = default;
};

// The application-wide look: every view takes its colours and fonts from here by name, so the
// whole application looks, and switches between light and dark, as one.
//
// The static members are constants and pure functions. A Theme object adds what depends on the
// machine and the user: the appearance in force (the desktop's colour scheme unless the user chose
// one) and the fonts (which faces were loaded, and whether they cover the interface's language).
// Views resolve a ThemeColor through the object, or look a token up by name (how QML reads them).
class Theme {
public:
    // Tokens, in declaration order; a dynamic one follows the appearance. Every text token reads at
    // 4.5:1 or more on every surface it is drawn on, in both appearances.
    static constexpr ThemeColor ink = ThemeColor::dynamic(0x241F2B, 0xF2EFF5);
    static constexpr ThemeColor inkSecondary = ThemeColor::dynamic(0x5D5866, 0xB9B3C4);
    static constexpr ThemeColor inkTertiary = ThemeColor::dynamic(0x4A4552, 0xA39DAF);
    static constexpr ThemeColor line = ThemeColor::dynamic(0xEBE7EF, 0x3A3542);
    static constexpr ThemeColor surface = ThemeColor::dynamic(0xFFFFFF, 0x2A2631);
    static constexpr ThemeColor background = ThemeColor::dynamic(0xF6F4F8, 0x1E1B24);
    static constexpr ThemeColor backgroundSoft = ThemeColor::dynamic(0xF3F5F7, 0x24212B);
    static constexpr ThemeColor sky = ThemeColor::fixed(0xCDEBF7);
    static constexpr ThemeColor softFill = ThemeColor::dynamic(0xF6F4F8, 0x2F2B36);
    static constexpr ThemeColor selectedFill = ThemeColor::dynamic(0xFFF4EC, 0x3B2F28);
    static constexpr ThemeColor segmentTrack = ThemeColor::dynamic(0xF1EFF4, 0x34303B);
    static constexpr ThemeColor segmentThumb = ThemeColor::dynamic(0xFFFFFF, 0x4A4552);
    static constexpr ThemeColor infoFill = ThemeColor::dynamic(0xEAF6FB, 0x22343B);
    static constexpr ThemeColor focusFill = ThemeColor::dynamic(0xEAF1FB, 0x252E3D);
    static constexpr ThemeColor boxFill = ThemeColor::dynamic(0xF6EFE4, 0x3A3127);
    static constexpr ThemeColor warmLine = ThemeColor::dynamic(0xFFD9C2, 0x5A4436);
    static constexpr ThemeColor track = ThemeColor::dynamic(0xE8E5EC, 0x3A3542);
    static constexpr ThemeColor dashLine = ThemeColor::dynamic(0xD6D2DC, 0x4A4552);
    static constexpr ThemeColor warmInk = ThemeColor::dynamic(0x8A300A, 0xFFB088);
    static constexpr ThemeColor primary = ThemeColor::fixed(0xFF9A62);
    static constexpr ThemeColor onPrimary = ThemeColor::fixed(0x241F2B);
    static constexpr ThemeColor toggleOn = ThemeColor::fixed(0x3DB36B);
    static constexpr ThemeColor mint = ThemeColor::fixed(0x74C69A);
    static constexpr ThemeColor mintDark = ThemeColor::fixed(0x4AA57C);
    static constexpr ThemeColor gold = ThemeColor::fixed(0xF6C445);
    static constexpr ThemeColor goldLight = ThemeColor::fixed(0xFFD66B);
    static constexpr ThemeColor danger = ThemeColor::fixed(0xE5484D);
    static constexpr ThemeColor link = ThemeColor::dynamic(0xC2410C, 0xFB923C);
    // Words of a failure or a warning; `danger` fills and outlines.
    static constexpr ThemeColor dangerText = ThemeColor::dynamic(0xC0262D, 0xFF8A8A);
    // Words of a success; `mintDark` and `toggleOn` fill and draw its marks.
    static constexpr ThemeColor successText = ThemeColor::dynamic(0x1E7A46, 0x74C69A);
    static constexpr ThemeColor comfortFill = ThemeColor::dynamic(0xFBDCE4, 0x4A2A34);
    static constexpr ThemeColor comfortInk = ThemeColor::dynamic(0x7A2E45, 0xFFC2D3);
    static constexpr ThemeColor menuFill = ThemeColor::dynamic(0xFFF8EC, 0x2D2833);
    static constexpr ThemeColor menuBorder = ThemeColor::dynamic(0x241F2B, 0x6A6275);
    static constexpr ThemeColor menuLine = ThemeColor::dynamic(0xEFE6D6, 0x3F3947);
    static constexpr ThemeColor menuIcon = ThemeColor::dynamic(0xF6ECDA, 0x3A3441);
    static constexpr ThemeColor bubbleInk = ThemeColor::fixed(0x241F2B);
    static constexpr ThemeColor bubbleFill = ThemeColor::fixed(0xFFFFFF);
    static constexpr ThemeColor cardSecondaryText = ThemeColor::fixed(0x5D5866);
    static constexpr ThemeColor cardLine = ThemeColor::fixed(0xEBE7EF);

    struct Token {
        std::string_view name;
        ThemeColor color;
    };
    // All 40 tokens in declaration order.
    static std::span<const Token> tokens();
    // The token named `name` exactly; none for any other name.
    static std::optional<ThemeColor> token(std::string_view name);

    // A colour with a light and a dark value from two "#RRGGBB" texts (unreadable text is black).
    static ThemeColor dynamic(std::string_view lightHex, std::string_view darkHex);

    // Keyed by the household's chaos level ids ("chill", "normal", "unhinged").
    static const std::map<std::string, ChaosColors, std::less<>>& chaos();
    // Keyed by relationship label ids; "neutral" has no entry, "crush" has one.
    static const std::map<std::string, RelationshipColors, std::less<>>& relationship();
    // Built-in pet template id to "#RRGGBB".
    static const std::map<std::string, std::string, std::less<>>& petTints();
    // Kind id to "#RRGGBB"; six kinds have none.
    static const std::map<std::string, std::string, std::less<>>& kindTints();
    // The pale colour behind a pet's portrait: its template's tint, else its kind's, else a soft
    // grey. Never follows the appearance.
    static RGB tint(std::optional<std::string_view> templateId, std::string_view kind);

    // Whether the shipped Latin faces cover the language of `code` ("pt_BR", "zh-Hans"): all but
    // seven base languages. Case-sensitive; an empty code counts as English.
    static bool latinCovers(std::string_view code);
    // Whether the language of `code` is written right to left.
    static bool isRightToLeft(std::string_view code);
    // The face name the font operations ask for: "Fredoka-SemiBold", "Caveat-Regular".
    static std::string instance(std::string_view family, FontWeight weight);

    // `fonts` is required. `desktop` may be null (no settings portal): the light look unless the
    // user chose dark.
    // `interfaceLanguage` is the language the interface is shown in ("en", "ja").
    Theme(std::shared_ptr<const FontLibrary> fonts, std::string interfaceLanguage,
          std::unique_ptr<ColorSchemeSource> desktop, AppearanceChoice choice = AppearanceChoice::system);
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    Appearance appearance() const { return appearance_; }
    void setAppearanceChoice(AppearanceChoice choice);
    // Called with the new appearance whenever it changes (desktop switch or user choice).
    void onAppearanceChange(std::function<void(Appearance)> handler) { onChange_ = std::move(handler); }

    RGB resolve(const ThemeColor& color) const { return color.in(appearance_); }
    // The token named `name` in the appearance in force; none for an unknown name.
    std::optional<RGB> color(std::string_view name) const;

    // Font flags, fixed for the run (the faces' files are asked on first use: see FontLibrary::load).
    bool hasFredoka() const { return fonts_->has("Fredoka-Regular"); }
    bool hasCaveat() const { return fonts_->has("Caveat-Regular"); }
    bool useFredoka() const { return hasFredoka() && latinFontsCover_; }

    // The shipped faces, for what paints text of its own.
    const std::shared_ptr<const FontLibrary>& fonts() const { return fonts_; }

    // Interface text. Sizes are pixels of the logical desktop (points).
    QFont font(double size, FontWeight weight) const;
    // Interface text slanted, where the language's script has italics (Latin, Cyrillic); upright
    // where it has none (Arabic, Devanagari, Chinese, Japanese, Korean), whose faces have none to
    // match and would leave its letters to a face without them.
    QFont slanted(double size, FontWeight weight) const;
    // Whether the interface's language is written right to left.
    bool rightToLeft() const { return isRightToLeft(language_); }
    // Pet speech in the pets' own language, which may differ from the interface's.
    QFont petFont(double size, FontWeight weight, std::string_view petLanguage) const;
    // Letters, postcards and diary pages.
    QFont handwriting(double size, FontWeight weight) const;

private:
    void recompute();

    std::shared_ptr<const FontLibrary> fonts_;
    std::string language_;
    std::unique_ptr<ColorSchemeSource> desktop_;
    AppearanceChoice choice_;
    Appearance appearance_ = Appearance::light;
    std::function<void(Appearance)> onChange_;
    bool latinFontsCover_;
};

} // namespace kobble::render
