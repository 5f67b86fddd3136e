/*
 * Builds belonging definitions in code, reads the belongings catalog from JSON and answers lookups
 * by item id or pet-size name. Both routes give the same definition type, but only the one in code
 * fills in a topic or prop that was left out. The heights are constants of the type, so they can
 * be asked for without a catalog.
 */
#include "content/catalogs/wardrobe/BelongingCatalog.hpp"

#include "content/catalogs/CatalogLookup.hpp"
#include "core/codec/Json.hpp"

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(BelongingCatalog);
bool BelongingCatalog::operator==(const BelongingCatalog&) const = default;

BelongingDefinition BelongingDefinition::make(std::string id, std::string name,
                                              std::optional<std::string> topic, How how,
                                              std::optional<std::string> prop, std::string color,
                                              std::string color2, std::optional<Fits> fits, double risk,
                                              Sizes sizes, std::optional<bool> nitro) {
    // Both defaults are worked out before the return moves name and id away; read afterwards,
    // those strings would have unspecified contents. With id "bike", name "Bike" and neither
    // option given, the topic is "the Bike", its case kept, and the prop is "bike".
    std::string theTopic = topic ? std::move(*topic) : "the " + name;
    std::string theProp = prop ? std::move(*prop) : id;
    return {std::move(id),
            std::move(name),
            std::move(theTopic),
            how,
            std::move(theProp),
            std::move(color),
            std::move(color2),
            std::move(fits),
            risk,
            sizes,
            nitro};
}

std::optional<double> BelongingCatalog::petHeight(std::string_view size) {
    for (const auto& height : petHeights) {
        // The match is exact, so "medium" gives 64 while "Medium" gives none.
        if (height.size == size) return height.points;
    }
    return std::nullopt;
}

std::expected<BelongingCatalog, core::DecodeError> BelongingCatalog::decode(std::string_view jsonText) {
    return core::decodeText<BelongingCatalog>(jsonText);
}

const BelongingDefinition* BelongingCatalog::item(std::string_view id) const {
    return firstWithID(items, id);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::BelongingDefinition::Fits);
KOBBLE_CODEC_DEFINE(kobble::content::BelongingDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::BelongingCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::BelongingCatalog);
