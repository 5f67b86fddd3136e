/*
 * Decodes the motions from JSON text and looks them up by id. A motion found here can still have
 * issues(), since decoding does not hold values to their ranges.
 */
#include "content/catalogs/pets/MotionCatalog.hpp"

#include "content/catalogs/CatalogLookup.hpp"
#include "core/codec/Json.hpp"

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(MotionCatalog);
bool MotionCatalog::operator==(const MotionCatalog&) const = default;

std::expected<MotionCatalog, core::DecodeError> MotionCatalog::decode(std::string_view jsonText) {
    return core::decodeText<MotionCatalog>(jsonText);
}

const Motion* MotionCatalog::motion(std::string_view id) const {
    return firstWithID(motions, id);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::MotionCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::MotionCatalog);
