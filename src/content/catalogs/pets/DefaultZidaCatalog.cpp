/*
 * Decodes the starting pets from JSON text and finds one of them by id.
 */
#include "content/catalogs/pets/DefaultZidaCatalog.hpp"

#include "content/catalogs/CatalogLookup.hpp"
#include "core/codec/Json.hpp"

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(DefaultZidaCatalog);
bool DefaultZidaCatalog::operator==(const DefaultZidaCatalog&) const = default;

std::expected<DefaultZidaCatalog, core::DecodeError> DefaultZidaCatalog::decode(std::string_view jsonText) {
    return core::decodeText<DefaultZidaCatalog>(jsonText);
}

// The result points into `zida`, so it is good only while that vector is neither changed nor
// destroyed.
const DefaultPetDefinition* DefaultZidaCatalog::pet(std::string_view id) const {
    return firstWithID(zida, id);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::DefaultPetDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::DefaultZidaCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::DefaultZidaCatalog);
