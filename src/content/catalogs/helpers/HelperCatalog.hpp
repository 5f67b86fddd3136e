#pragma once

#include "content/catalogs/helpers/HelperDefinition.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// Helpers the user switches on together. The preferences treat "everyone" as always chosen.
struct HelperGroup {
    std::string id;
    std::string name;
    std::string summary;
    int count = 0; // as written; the content validator compares it with the helpers

    bool operator==(const HelperGroup&) const = default;

    template <class Self = HelperGroup>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("summary", &Self::summary), core::field("count", &Self::count));
    }
};

// One delivery choice offered in the settings.
struct DeliveryStyleDefinition {
    std::string id;
    std::string label;
    std::string sub;
    std::optional<bool> isDefault{}; // "default"; not given differs from false

    bool operator==(const DeliveryStyleDefinition&) const = default;

    template <class Self = DeliveryStyleDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("label", &Self::label),
                            core::field("sub", &Self::sub), core::field("default", &Self::isDefault));
    }
};

// One quiet rule offered in the settings; `from` and `to` are kept as written.
struct QuietRuleDefinition {
    std::string id;
    std::string label;
    std::string sub;
    bool isDefault = false; // "default", required here
    std::optional<std::string> from{};
    std::optional<std::string> to{};

    bool operator==(const QuietRuleDefinition&) const = default;

    template <class Self = QuietRuleDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("label", &Self::label),
                            core::field("sub", &Self::sub), core::field("default", &Self::isDefault),
                            core::field("from", &Self::from), core::field("to", &Self::to));
    }
};

// "helpers.json": groups, delivery choices, quiet rules and every helper, in file order.
// Lookups compare text exactly, except that canonically equivalent spellings match.
struct HelperCatalog {
    int version = 0;
    std::vector<HelperGroup> groups;
    std::vector<DeliveryStyleDefinition> deliveryStyles;
    std::vector<QuietRuleDefinition> quietRules;
    std::vector<HelperDefinition> helpers;

    KOBBLE_OUTLINED(HelperCatalog);
    bool operator==(const HelperCatalog&) const;

    template <class Self = HelperCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version), core::field("groups", &Self::groups),
                            core::field("deliveryStyles", &Self::deliveryStyles),
                            core::field("quietRules", &Self::quietRules), core::field("helpers", &Self::helpers));
    }

    // Reads the whole file strictly: a missing, null or mistyped required key, or an unknown option
    // kind, fails it all with the path of the key.
    [[nodiscard]] static std::expected<HelperCatalog, core::DecodeError> decode(std::string_view jsonText);

    // The first helper in file order with this id; null when there is none.
    const HelperDefinition* helper(std::string_view id) const;
    // Every helper of the group, in file order.
    std::vector<HelperDefinition> helpersIn(std::string_view groupID) const;
    // Helpers that are not marked coming soon; counted at every call.
    int availableCount() const;
    // A copy in which every helper named in `flags` has `comingSoon` given as that flag; other
    // helpers, and keys that name no helper, change nothing.
    HelperCatalog applyingComingSoon(const std::map<std::string, bool>& flags) const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::HelperGroup);
KOBBLE_CODEC(kobble::content::DeliveryStyleDefinition);
KOBBLE_CODEC(kobble::content::QuietRuleDefinition);
KOBBLE_CODEC(kobble::content::HelperCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::HelperCatalog);
