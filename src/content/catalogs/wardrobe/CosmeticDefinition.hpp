#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// One path of a custom-drawn cosmetic, in the 120 by 120 art space. Nothing here is checked while
// reading; designIssues() reports what the art must not be handed.
struct CustomPath {
    std::string d;                 // SVG path data
    std::string fill;              // "#RRGGBB"
    std::optional<bool> outline{}; // the outfit art draws the outline when absent

    bool operator==(const CustomPath&) const = default;

    template <class Self = CustomPath>
    static constexpr auto fields() {
        return core::fields(core::field("d", &Self::d), core::field("fill", &Self::fill),
                            core::field("outline", &Self::outline));
    }
};

// Something a pet wears or keeps beside it.
struct CosmeticDefinition {
    enum class Slot { head, face, neck, hand, decor, treat, body };

    // The tier of a piece that only the daily check-in gives; any other tier is there from the start.
    static constexpr std::string_view checkinTier = "checkin";
    // The shape of a piece drawn from its own `paths`.
    static constexpr std::string_view customShape = "custom";
    static constexpr std::size_t maxPaths = 60;
    static constexpr int maxPathLength = 6000; // user-perceived characters of one path's data

    std::string id;
    std::string name; // check-in items name cosmetics by it
    Slot slot = Slot::head;
    std::string tier;
    std::string shape;
    std::string color;
    std::optional<std::vector<std::string>> occasions{};
    std::optional<std::string> job{}; // the day job whose outfit this piece belongs to
    std::optional<std::vector<CustomPath>> paths{};

    bool operator==(const CosmeticDefinition&) const = default;

    template <class Self = CosmeticDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("slot", &Self::slot), core::field("tier", &Self::tier),
                            core::field("shape", &Self::shape), core::field("color", &Self::color),
                            core::field("occasions", &Self::occasions), core::field("job", &Self::job),
                            core::field("paths", &Self::paths));
    }

    // What is wrong with a custom design, in check order; empty when it is sound or not custom.
    // Designs come from content packs, so this is what stands between them and the art.
    std::vector<std::string> designIssues() const;
};

} // namespace kobble::content

template <>
struct kobble::core::EnumIds<kobble::content::CosmeticDefinition::Slot> {
    static constexpr std::array<std::string_view, 7> ids{"head",  "face",  "neck", "hand",
                                                         "decor", "treat", "body"};
};

KOBBLE_CODEC(kobble::content::CustomPath);
KOBBLE_CODEC(kobble::content::CosmeticDefinition);
