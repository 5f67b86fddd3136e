#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::helpers {

// One button of a card; `id` comes back when it is pressed.
struct CardAction {
    std::string id;
    std::string label; // already in the user's language
    std::optional<std::string> url;

    bool operator==(const CardAction&) const = default;
    template <class Self = CardAction>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("label", &Self::label),
                            core::field("url", &Self::url));
    }
};

struct CardContent {
    std::string title;
    std::string body;
    std::vector<CardAction> actions;
    std::optional<std::string> tag; // shown on the card; also its banner text
    std::optional<int> countdown;   // seconds the card counts down
    std::optional<std::string> attribution;

    // What a pet says for the card: the title, then the body when there is one.
    std::string spoken() const { return body.empty() ? title : title + ". " + body; }
    // The tag when it is not empty, else "title · body" (or the title) when it has at most 34
    // characters; none when that is too long for a banner.
    std::optional<std::string> bannerText() const;

    bool operator==(const CardContent&) const = default;
    template <class Self = CardContent>
    static constexpr auto fields() {
        return core::fields(core::field("title", &Self::title), core::field("body", &Self::body),
                            core::field("actions", &Self::actions), core::field("tag", &Self::tag),
                            core::field("countdown", &Self::countdown),
                            core::field("attribution", &Self::attribution));
    }
};

} // namespace kobble::helpers

KOBBLE_CODEC(kobble::helpers::CardAction);
KOBBLE_CODEC(kobble::helpers::CardContent);
