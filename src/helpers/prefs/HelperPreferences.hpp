#pragma once

#include "core/codec/DecodeError.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "helpers/alerts/DeliveryStyle.hpp"
#include "helpers/prefs/HelperSetting.hpp"

#include <array>
#include <expected>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace kobble::content {
struct HelperCatalog;
struct HelperDefinition;
} // namespace kobble::content

namespace kobble::helpers {

// Where alert cards appear.
enum class AlertSpot { topRight, nearPet };

// The user's whole helper set-up, stored as one JSON record under "helperPrefs" in the database's
// key-value table.
struct HelperPreferences {
    // The key of the stored record in the key-value table.
    static constexpr std::string_view storeKey = "helperPrefs";

    std::set<std::string> groups; // chosen helper groups; "everyone" counts as always chosen
    bool starterMode = true;      // only the starter helpers of the catalogue are on by default
    DeliveryStyle delivery = DeliveryStyle::walkIn;
    bool mixedDelivery = true;
    bool quietFullScreen = true;
    bool quietCalls = true;
    bool quietHours = true;
    bool quietMacFocus = false;
    std::string quietFrom = "22:00";
    std::string quietTo = "08:00";
    bool alsoNotify = true;
    AlertSpot alertSpot = AlertSpot::topRight;
    std::map<std::string, HelperSetting> helpers; // by helper id
    // Coming-soon helpers released on this computer; in memory only, never stored.
    std::set<std::string> liftedComingSoon;

    HelperSetting setting(std::string_view helperId) const;
    bool isOn(const content::HelperDefinition& helper) const;
    bool isDefaultOn(const content::HelperDefinition& helper) const;
    bool isWaiting(const content::HelperDefinition& helper) const; // coming soon, not released
    bool isChanged(const content::HelperDefinition& helper) const; // differs from its defaults
    int changedCount(const content::HelperCatalog& catalog) const;
    int onCount(const content::HelperCatalog& catalog) const;

    void resetChanges() { helpers.clear(); }
    // Applies `change` to the helper's setting; a setting left empty is removed.
    void update(const std::string& helperId, const std::function<void(HelperSetting&)>& change);

    struct QuietRange {
        int from = 0;
        int to = 0;
        bool operator==(const QuietRange&) const = default;
    };
    // `quietFrom` and `quietTo` as minutes of the day; 0 for a text that does not read.
    QuietRange quietRange() const;

    // The stored form: all 13 keys, never `liftedComingSoon`.
    [[nodiscard]] std::expected<std::string, core::EncodeError> encode() const;
    // Lenient where older or hand-edited records need it: missing keys take their defaults (but a
    // missing "starterMode" reads as off), an unknown delivery or spot falls back, and an
    // unreadable "helpers" map is dropped whole; a mistyped quiet setting or group list fails.
    [[nodiscard]] static std::expected<HelperPreferences, core::DecodeError> decode(std::string_view json);

    bool operator==(const HelperPreferences&) const = default;
    // The written keys; reading goes through `decode`, which is lenient key by key.
    template <class Self = HelperPreferences>
    static constexpr auto fields() {
        return core::fields(
            core::field("groups", &Self::groups), core::field("starterMode", &Self::starterMode),
            core::field("delivery", &Self::delivery), core::field("mixedDelivery", &Self::mixedDelivery),
            core::field("quietFullScreen", &Self::quietFullScreen),
            core::field("quietCalls", &Self::quietCalls), core::field("quietHours", &Self::quietHours),
            core::field("quietMacFocus", &Self::quietMacFocus), core::field("quietFrom", &Self::quietFrom),
            core::field("quietTo", &Self::quietTo), core::field("alsoNotify", &Self::alsoNotify),
            core::field("alertSpot", &Self::alertSpot), core::field("helpers", &Self::helpers));
    }
};

} // namespace kobble::helpers

template <>
struct kobble::core::EnumIds<kobble::helpers::AlertSpot> {
    static constexpr std::array<std::string_view, 2> ids{"topRight", "nearPet"};
};
