#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::nearby {

// How a pet looks inside a message: its kind, coat and the outfit items it wears, all ids.
struct NearbyLook {
    static constexpr std::size_t outfitLimit = 6;

    std::string kind;
    std::string coat;
    std::vector<std::string> outfit;

    // None unless every id is one and there are at most six outfit items.
    [[nodiscard]] static std::optional<NearbyLook> make(std::string kind, std::string coat,
                                                        std::vector<std::string> outfit);

    bool operator==(const NearbyLook&) const = default;
};

// The pet shown for a household: its look and its name, as cleaned.
struct NearbyPet {
    static constexpr std::int64_t nameLimit = 24;

    std::string kind;
    std::string coat;
    std::vector<std::string> outfit;
    std::string name;

    // None unless the look is one and the name is a name of at most 24 characters; the pet holds
    // the name cleaned.
    [[nodiscard]] static std::optional<NearbyPet>
    make(std::string kind, std::string coat, std::vector<std::string> outfit, std::string_view name);

    bool operator==(const NearbyPet&) const = default;
};

// The stock phrases, by their wire ids (`core::enumId`, matched exactly, case and all); the app
// shows its own words for them.
enum class NearbyPreset { hi, lunch, nicePet, goodLuck, seeYou, thanks, wellDone, ready };

} // namespace kobble::nearby

template <>
struct kobble::core::EnumIds<kobble::nearby::NearbyPreset> {
    static constexpr std::array<std::string_view, 8> ids = {"hi",     "lunch",  "nicepet",  "goodluck",
                                                            "seeyou", "thanks", "welldone", "ready"};
};
