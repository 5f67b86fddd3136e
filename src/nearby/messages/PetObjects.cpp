#include "core/codec/Json.hpp"
#include "nearby/messages/MessageKeys.hpp"

#include <algorithm>

namespace kobble::nearby::MessageKeys {

namespace {

core::Json outfitArray(const std::vector<std::string>& outfit) {
    core::Json array = core::Json::array();
    for (const std::string& item : outfit)
        array.push_back(item);
    return array;
}

// The keys, exactly; `keys` in byte order.
bool hasKeys(const core::Json& object, std::initializer_list<std::string_view> keys) {
    return object.is_object() && std::ranges::equal(object.items(), keys, {}, [](const auto& item) {
               return std::string_view(item.key());
           });
}

struct LookParts {
    std::string kind;
    std::string coat;
    std::vector<std::string> outfit;
};

std::optional<LookParts> lookPartsOf(const core::Json& object) {
    const core::Json& kind = object.at("k");
    const core::Json& coat = object.at("c");
    const core::Json& outfit = object.at("o");
    if (!kind.is_string() || !coat.is_string() || !outfit.is_array() ||
        !std::ranges::all_of(outfit, [](const core::Json& item) { return item.is_string(); }))
        return std::nullopt;
    LookParts parts{.kind = kind.get<std::string>(), .coat = coat.get<std::string>(), .outfit = {}};
    for (const core::Json& item : outfit)
        parts.outfit.push_back(item.get<std::string>());
    return parts;
}

} // namespace

core::Json lookObject(const NearbyLook& look) {
    return core::Json{{"c", look.coat}, {"k", look.kind}, {"o", outfitArray(look.outfit)}};
}

core::Json petObject(const NearbyPet& pet) {
    return core::Json{{"c", pet.coat}, {"k", pet.kind}, {"n", pet.name}, {"o", outfitArray(pet.outfit)}};
}

std::optional<NearbyLook> lookOf(const core::Json& object) {
    if (!hasKeys(object, {"c", "k", "o"})) return std::nullopt;
    auto parts = lookPartsOf(object);
    if (!parts) return std::nullopt;
    return NearbyLook::make(std::move(parts->kind), std::move(parts->coat), std::move(parts->outfit));
}

std::optional<NearbyPet> petOf(const core::Json& object) {
    if (!hasKeys(object, {"c", "k", "n", "o"}) || !object.at("n").is_string()) return std::nullopt;
    auto parts = lookPartsOf(object);
    if (!parts) return std::nullopt;
    return NearbyPet::make(std::move(parts->kind), std::move(parts->coat), std::move(parts->outfit),
                           object.at("n").get_ref<const std::string&>());
}

} // namespace kobble::nearby::MessageKeys
