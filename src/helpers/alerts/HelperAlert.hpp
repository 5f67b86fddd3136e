#pragma once

#include "core/Uuid.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"
#include "helpers/alerts/CardContent.hpp"
#include "helpers/alerts/DeliveryStyle.hpp"
#include "helpers/alerts/Urgency.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

// What a helper rule raises and the helper centre queues, limits and hands out for showing.
// Urgency is stored as its number (0 to 2), the delivery style by its text.
namespace kobble::helpers {

struct HelperAlert {
    // The parameter naming what an alert tells the latest of (a game, say): a newer alert of the
    // same helper and value takes the place of one still waiting, which would be out of date.
    static constexpr std::string_view latestOf = "latestOf";

    core::Uuid id = core::Uuid::random();
    std::string helper; // the helper's id, also its rule's id
    std::string dedupeKey;
    Urgency urgency = Urgency::normal;
    CardContent card;
    core::Date createdAt;
    core::Date validUntil;
    std::string lineKey;
    std::map<std::string, std::string> params;
    std::optional<std::string> petHint; // the id (UUID text) of the pet meant to bring it
    // Written by the helper centre when it hands the alert out.
    DeliveryStyle delivery = DeliveryStyle::walkIn;
    bool sound = false;
    bool alsoNotify = false;
    bool silenced = false;

    // A new alert with a fresh id; without a line key the pet says "helper." + the helper id.
    static HelperAlert make(std::string helper, std::string dedupeKey, Urgency urgency, CardContent card,
                            core::Date createdAt, core::Date validUntil,
                            std::optional<std::string> lineKey = {},
                            std::map<std::string, std::string> params = {},
                            std::optional<std::string> petHint = {});

    bool operator==(const HelperAlert&) const = default;
    template <class Self = HelperAlert>
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &Self::id), core::field("helper", &Self::helper),
            core::field("dedupeKey", &Self::dedupeKey), core::field("urgency", &Self::urgency),
            core::field("card", &Self::card), core::field("createdAt", &Self::createdAt),
            core::field("validUntil", &Self::validUntil), core::field("lineKey", &Self::lineKey),
            core::field("params", &Self::params), core::field("petHint", &Self::petHint),
            core::field("delivery", &Self::delivery), core::field("sound", &Self::sound),
            core::field("alsoNotify", &Self::alsoNotify), core::field("silenced", &Self::silenced));
    }
};

} // namespace kobble::helpers

KOBBLE_CODEC(kobble::helpers::HelperAlert);
