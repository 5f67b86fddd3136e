#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::scene {

// A card's colours ("#RRGGBB"): the strong accent (leading strip, tile and tag outlines), the
// light tint (gradient top, tile and tag fill) and the ink drawn on the tint.
struct CardStyle {
    std::string accent;
    std::string tint;
    std::string ink;
    std::string label; // a tag shown when the card has none of its own
    bool pulse = false; // the icon tile pulses when the card appears

    friend bool operator==(const CardStyle&, const CardStyle&) = default;

    template <class Self = CardStyle>
    static constexpr auto fields() {
        return core::fields(core::field("accent", &Self::accent), core::field("tint", &Self::tint),
                            core::field("ink", &Self::ink), core::field("label", &Self::label),
                            core::field("pulse", &Self::pulse));
    }
};

// What one card a pet brings onto the desktop says, which buttons it offers, its colours and its
// form. The application fills the content; the stage sets the presentation flags (compact,
// newspaper, call, unrolled) from the delivery.
struct DesktopCardModel {
    // One button. Its id is reported when pressed; "start" on a card with a countdown starts the
    // countdown instead.
    struct Action {
        std::string id;
        std::string label;
        bool primary = false;

        friend bool operator==(const Action&, const Action&) = default;

        template <class Self = Action>
        static constexpr auto fields() {
            return core::fields(core::field("id", &Self::id), core::field("label", &Self::label),
                                core::field("primary", &Self::primary));
        }
    };

    std::optional<std::string> eyebrow;
    std::optional<std::string> tag;
    std::optional<std::string> icon; // an icon name
    std::string title;
    std::string body; // empty: no body
    std::vector<Action> actions;
    std::optional<int> countdown; // seconds
    bool compact = false;
    // The weather provider whose data the card shows, named in its attribution line; none: no line.
    std::optional<std::string> attribution;
    bool titleIsQuote = false;
    std::optional<CardStyle> style;
    bool newspaper = false;
    bool call = false;
    bool unrolled = true;
    bool chips = false;

    friend bool operator==(const DesktopCardModel&, const DesktopCardModel&) = default;

    template <class Self = DesktopCardModel>
    static constexpr auto fields() {
        return core::fields(core::field("eyebrow", &Self::eyebrow), core::field("tag", &Self::tag),
                            core::field("icon", &Self::icon), core::field("title", &Self::title),
                            core::field("body", &Self::body), core::field("actions", &Self::actions),
                            core::field("countdown", &Self::countdown), core::field("compact", &Self::compact),
                            core::field("attribution", &Self::attribution),
                            core::field("titleIsQuote", &Self::titleIsQuote), core::field("style", &Self::style),
                            core::field("newspaper", &Self::newspaper), core::field("call", &Self::call),
                            core::field("unrolled", &Self::unrolled), core::field("chips", &Self::chips));
    }

    // The tag shown: the card's own, else its style's label; none when both are empty.
    std::optional<std::string> shownTag() const;
};

} // namespace kobble::scene

KOBBLE_CODEC(kobble::scene::CardStyle);
KOBBLE_CODEC(kobble::scene::DesktopCardModel::Action);
KOBBLE_CODEC(kobble::scene::DesktopCardModel);
