#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The helper centre's alert records as the stage receives them. Urgency is stored as its number
// (0 to 2), the delivery style by its text.
namespace kobble::stage {

enum class Urgency { low, normal, urgent };

enum class DeliveryStyle { peek, walkIn, runIn, banner, newsflash, call };

// Seconds a card of this style and urgency stays on the desktop; none: until it is closed.
std::optional<double> stays(DeliveryStyle style, Urgency urgency);

struct CardAction {
    std::string id;
    std::string label;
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
    std::optional<std::string> tag;
    std::optional<int> countdown;
    std::optional<std::string> attribution;

    // What a screen reader says for the card: the title, then the body when there is one.
    std::string spoken() const { return body.empty() ? title : title + ". " + body; }

    bool operator==(const CardContent&) const = default;
    template <class Self = CardContent>
    static constexpr auto fields() {
        return core::fields(core::field("title", &Self::title), core::field("body", &Self::body),
                            core::field("actions", &Self::actions), core::field("tag", &Self::tag),
                            core::field("countdown", &Self::countdown),
                            core::field("attribution", &Self::attribution));
    }
};

struct HelperAlert {
    core::Uuid id = core::Uuid::random();
    std::string helper;
    std::string dedupeKey;
    Urgency urgency = Urgency::normal;
    CardContent card;
    core::Date createdAt;
    core::Date validUntil;
    std::string lineKey;
    std::map<std::string, std::string> params;
    std::optional<std::string> petHint; // the id (UUID text) of the pet meant to bring it
    DeliveryStyle delivery = DeliveryStyle::walkIn;
    bool sound = false;
    bool alsoNotify = false;
    bool silenced = false;

    bool operator==(const HelperAlert&) const = default;
    template <class Self = HelperAlert>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("helper", &Self::helper),
                            core::field("dedupeKey", &Self::dedupeKey), core::field("urgency", &Self::urgency),
                            core::field("card", &Self::card), core::field("createdAt", &Self::createdAt),
                            core::field("validUntil", &Self::validUntil), core::field("lineKey", &Self::lineKey),
                            core::field("params", &Self::params), core::field("petHint", &Self::petHint),
                            core::field("delivery", &Self::delivery), core::field("sound", &Self::sound),
                            core::field("alsoNotify", &Self::alsoNotify), core::field("silenced", &Self::silenced));
    }
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::DeliveryStyle> {
    static constexpr std::array<std::string_view, 6> ids{"peek", "walkIn", "runIn", "banner", "newsflash", "call"};
};

namespace kobble::core {
template <class T>
struct JsonCodec;
// Stored as its number: 0 low, 1 normal, 2 urgent.
template <>
struct JsonCodec<stage::Urgency> {
    static Json encode(stage::Urgency urgency);
    static stage::Urgency decode(const Json& j);
};
} // namespace kobble::core

KOBBLE_CODEC(kobble::stage::CardAction);
KOBBLE_CODEC(kobble::stage::CardContent);
KOBBLE_CODEC(kobble::stage::HelperAlert);
