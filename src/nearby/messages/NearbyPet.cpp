#include "nearby/messages/NearbyPet.hpp"

#include "nearby/text/NearbyText.hpp"

#include <algorithm>

namespace kobble::nearby {

std::optional<NearbyLook> NearbyLook::make(std::string kind, std::string coat,
                                           std::vector<std::string> outfit) {
    if (!NearbyText::isID(kind) || !NearbyText::isID(coat) || outfit.size() > outfitLimit ||
        !std::ranges::all_of(outfit, NearbyText::isID))
        return std::nullopt;
    return NearbyLook{.kind = std::move(kind), .coat = std::move(coat), .outfit = std::move(outfit)};
}

std::optional<NearbyPet> NearbyPet::make(std::string kind, std::string coat, std::vector<std::string> outfit,
                                         std::string_view name) {
    auto look = NearbyLook::make(std::move(kind), std::move(coat), std::move(outfit));
    auto cleaned = NearbyText::name(name, nameLimit);
    if (!look || !cleaned) return std::nullopt;
    return NearbyPet{.kind = std::move(look->kind),
                     .coat = std::move(look->coat),
                     .outfit = std::move(look->outfit),
                     .name = std::move(*cleaned)};
}

} // namespace kobble::nearby
