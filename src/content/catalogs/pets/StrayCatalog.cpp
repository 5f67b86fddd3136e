/*
 * Decodes the strays file's text into a StrayCatalog or an error, and holds the catalog's equality
 * and the codec definitions for it and its strays.
 */
#include "content/catalogs/pets/StrayCatalog.hpp"

#include "core/codec/Json.hpp"

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(StrayCatalog);
bool StrayCatalog::operator==(const StrayCatalog&) const = default;

std::expected<StrayCatalog, core::DecodeError> StrayCatalog::decode(std::string_view jsonText) {
    return core::decodeText<StrayCatalog>(jsonText);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::StrayDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::StrayCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::StrayCatalog);
