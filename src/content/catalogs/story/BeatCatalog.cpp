/*
 * Decodes the beats file's text into a BeatCatalog or an error, and holds its equality and codecs.
 */
#include "content/catalogs/story/BeatCatalog.hpp"

#include "core/codec/Json.hpp"

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(BeatCatalog);
// Memberwise, and vectors compare in order: the same beats in another order make an unequal
// catalog.
bool BeatCatalog::operator==(const BeatCatalog&) const = default;

std::expected<BeatCatalog, core::DecodeError> BeatCatalog::decode(std::string_view json) {
    return core::decodeText<BeatCatalog>(json);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::RoleAffinity);
KOBBLE_CODEC_DEFINE(kobble::content::RoleRequirement);
KOBBLE_CODEC_DEFINE(kobble::content::BeatConditions);
KOBBLE_CODEC_DEFINE(kobble::content::BeatTemplate);
KOBBLE_CODEC_DEFINE(kobble::content::BeatCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::BeatCatalog);
