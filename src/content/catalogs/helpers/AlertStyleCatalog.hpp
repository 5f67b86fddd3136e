#pragma once

#include "content/text/TextValues.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <array>
#include <expected>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

struct HelperCatalog;
struct MotionCatalog;

// "alerts.json": the look a pet gives each helper's alerts, with overrides for one line key or
// one parameter value.
struct AlertStyleCatalog {
    // Overrides one alert's look when `when` matches: the alert's line key exactly, else a
    // "name:value" condition on its parameters.
    // Named so because the record codec reads a class called `Variant` as a tagged variant.
    struct StyleVariant {
        std::string when;
        std::optional<std::string> accent{};
        std::optional<std::string> tint{};
        std::optional<std::string> ink{};
        std::optional<std::string> icon{};
        std::optional<std::string> label{};
        std::optional<std::string> reaction{};
        std::optional<std::string> sign{}; // an empty sign removes the style's sign
        std::optional<bool> pulse{};

        bool operator==(const StyleVariant&) const = default;

        template <class Self = StyleVariant>
        static constexpr auto fields() {
            return core::fields(
                core::field("when", &Self::when), core::field("accent", &Self::accent),
                core::field("tint", &Self::tint), core::field("ink", &Self::ink),
                core::field("icon", &Self::icon), core::field("label", &Self::label),
                core::field("reaction", &Self::reaction), core::field("sign", &Self::sign),
                core::field("pulse", &Self::pulse));
        }
    };

    struct Style {
        std::string id;
        std::vector<std::string> helpers; // besides those whose catalogue entry names the style
        std::string accent; // "#RRGGBB", like tint and ink
        std::string tint;
        std::string ink;
        std::optional<std::string> icon{};
        std::optional<std::string> label{};
        std::string reaction; // a reaction name, or "motion:" and a motion id
        std::optional<std::string> sign{};
        std::optional<bool> pulse{};
        std::optional<std::vector<StyleVariant>> variants{};

        bool operator==(const Style&) const = default;

        template <class Self = Style>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("helpers", &Self::helpers),
                                core::field("accent", &Self::accent), core::field("tint", &Self::tint),
                                core::field("ink", &Self::ink), core::field("icon", &Self::icon),
                                core::field("label", &Self::label),
                                core::field("reaction", &Self::reaction), core::field("sign", &Self::sign),
                                core::field("pulse", &Self::pulse),
                                core::field("variants", &Self::variants));
        }
    };

    // One alert's look with every choice made.
    struct Resolved {
        std::string styleID;
        std::string accent;
        std::string tint;
        std::string ink;
        std::optional<std::string> icon{};
        std::optional<std::string> label{};
        std::string reaction;
        std::optional<std::string> sign{};
        bool pulse = false;

        bool operator==(const Resolved&) const = default;

        template <class Self = Resolved>
        static constexpr auto fields() {
            return core::fields(core::field("styleID", &Self::styleID),
                                core::field("accent", &Self::accent),
                                core::field("tint", &Self::tint), core::field("ink", &Self::ink),
                                core::field("icon", &Self::icon), core::field("label", &Self::label),
                                core::field("reaction", &Self::reaction),
                                core::field("sign", &Self::sign), core::field("pulse", &Self::pulse));
        }
    };

    int version = 0;
    std::vector<Style> styles;

    KOBBLE_OUTLINED(AlertStyleCatalog);
    bool operator==(const AlertStyleCatalog&) const;

    template <class Self = AlertStyleCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version),
                            core::field("styles", &Self::styles));
    }

    // The pet reactions the app can play, in their fixed order.
    static constexpr std::array<std::string_view, 25> reactions{
        "present",   "outOfSteam", "fanSelf",   "umbrella",   "shiver",   "sip",        "stretch",
        "lookFar",   "tapWatch",   "celebrate", "uhOh",       "waveArms", "deliverBox", "searchSignal",
        "squeeze",   "yawn",       "readNews",  "brightIdea", "cheer",    "standGuard", "report",
        "reportDue", "chargeUp",   "packBag",   "statusBoard"};

    // Reads the whole file strictly: a missing, null or mistyped required key fails it all.
    [[nodiscard]] static std::expected<AlertStyleCatalog, core::DecodeError> decode(std::string_view jsonText);

    // Lists each helper of `catalog` whose entry names a style under that style, after those the
    // file lists; an entry naming no style here is left to the content validator.
    void listDeclared(const HelperCatalog& catalog);
    // The first style in file order that lists the helper (exact, case-sensitive).
    const Style* style(std::string_view helperID) const;
    // The look of one alert: the helper's style with at most one variant applied, the first that
    // matches. None when no style lists the helper.
    std::optional<Resolved> resolve(std::string_view helperID, std::string_view lineKey,
                                    const TextValues& params) const;

    // What is wrong with the file against the known helpers, line keys and motions, as English
    // messages in a fixed order; empty when it is sound.
    std::vector<std::string> issues(const std::set<std::string>& helperIDs,
                                    const std::set<std::string>& lineKeys,
                                    const MotionCatalog& motions) const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::AlertStyleCatalog::StyleVariant);
KOBBLE_CODEC(kobble::content::AlertStyleCatalog::Style);
KOBBLE_CODEC(kobble::content::AlertStyleCatalog::Resolved);
KOBBLE_CODEC(kobble::content::AlertStyleCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::AlertStyleCatalog);
