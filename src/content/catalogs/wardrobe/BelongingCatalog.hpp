#pragma once

#include "content/catalogs/FixedList.hpp"
#include "content/catalogs/story/PropSizes.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// A thing pets can own, lend, borrow, ride, carry and break.
struct BelongingDefinition {
    enum class How { ridden, carried, pulled };

    // The pet kinds and traits the thing suits.
    struct Fits {
        std::optional<std::vector<std::string>> kinds{};
        std::optional<std::vector<std::string>> traits{};

        bool operator==(const Fits&) const = default;

        template <class Self = Fits>
        static constexpr auto fields() {
            return core::fields(core::field("kinds", &Self::kinds), core::field("traits", &Self::traits));
        }
    };

    // The drawn size in points for each pet-size setting.
    using Sizes = PropSizes;

    std::string id;
    std::string name;
    std::string topic; // names the thing in running text: "the bike"
    How how = How::carried;
    std::string prop; // one of BelongingCatalog::props
    std::string color;
    std::string color2;
    std::optional<Fits> fits{}; // none: suits no pet in particular
    double risk = 0;
    Sizes sizes;
    std::optional<bool> nitro{}; // a ridden thing may leap onto window tops; none counts as no

    bool operator==(const BelongingDefinition&) const = default;

    template <class Self = BelongingDefinition>
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &Self::id), core::field("name", &Self::name), core::field("topic", &Self::topic),
            core::field("how", &Self::how), core::field("prop", &Self::prop), core::field("color", &Self::color),
            core::field("color2", &Self::color2), core::field("fits", &Self::fits), core::field("risk", &Self::risk),
            core::field("sizes", &Self::sizes), core::field("nitro", &Self::nitro));
    }

    // A definition written in code: no topic gives "the " and the name, no prop gives the id.
    // The file form requires both.
    static BelongingDefinition make(std::string id, std::string name, std::optional<std::string> topic,
                                    How how, std::optional<std::string> prop, std::string color,
                                    std::string color2, std::optional<Fits> fits, double risk, Sizes sizes,
                                    std::optional<bool> nitro = std::nullopt);
};

// A pet's height in points at one pet-size setting.
struct PetHeight {
    std::string_view size;
    double points;
};

// "belongings.json": the things pets can have, in file order.
struct BelongingCatalog {
    // The drawings the stage has for belongings.
    static constexpr FixedList props{"bike", "scooter", "skateboard", "car",      "motorbike", "wagon",
                                     "kite", "guitar",  "camera",     "backpack", "pogo",      "boombox"};
    // A pet's height by pet-size setting; the sizes of belongings and case props are judged by it.
    static constexpr std::array<PetHeight, 3> petHeights{{{"small", 48}, {"medium", 64}, {"large", 80}}};

    // A new catalog (version 1, no items) is what the bundle holds until the file is read.
    int version = 1;
    std::vector<BelongingDefinition> items;

    KOBBLE_OUTLINED(BelongingCatalog);
    bool operator==(const BelongingCatalog&) const;

    template <class Self = BelongingCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version),
                            core::field("items", &Self::items));
    }

    // The pet height of a pet-size name; none for any other name.
    static std::optional<double> petHeight(std::string_view size);

    // Reads the whole file strictly: a missing required key, a wrong type or an unknown "how"
    // fails it all.
    [[nodiscard]] static std::expected<BelongingCatalog, core::DecodeError> decode(std::string_view jsonText);

    // The first thing in file order with this id; null when there is none.
    const BelongingDefinition* item(std::string_view id) const;
};

} // namespace kobble::content

template <>
struct kobble::core::EnumIds<kobble::content::BelongingDefinition::How> {
    static constexpr std::array<std::string_view, 3> ids{"ridden", "carried", "pulled"};
};

KOBBLE_CODEC(kobble::content::BelongingDefinition::Fits);
KOBBLE_CODEC(kobble::content::BelongingDefinition);
KOBBLE_CODEC(kobble::content::BelongingCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::BelongingCatalog);
