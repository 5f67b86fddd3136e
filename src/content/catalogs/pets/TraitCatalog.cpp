/*
 * Decodes the traits file's text into a TraitCatalog or an error, and finds a trait by id.
 */
#include "content/catalogs/pets/TraitCatalog.hpp"

#include "content/catalogs/CatalogLookup.hpp"
#include "core/codec/Json.hpp"

namespace kobble::content {

std::expected<TraitCatalog, core::DecodeError> TraitCatalog::decode(std::string_view jsonText) {
    return core::decodeText<TraitCatalog>(jsonText);
}

const TraitDefinition* TraitCatalog::trait(std::string_view id) const {
    // The result points into `traits`, so it must not outlive the catalog or a change to that
    // vector.
    return firstWithID(traits, id);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::TraitDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::PairAffinity);
KOBBLE_CODEC_DEFINE(kobble::content::TraitCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::TraitCatalog);
