/*
 * Decodes the fact catalog and finds a topic by scanning the decoded list.
 */
#include "content/catalogs/story/FactCatalog.hpp"

#include "core/codec/Json.hpp"

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(FactCatalog);
bool FactCatalog::operator==(const FactCatalog&) const = default;

std::expected<FactCatalog, core::DecodeError> FactCatalog::decode(std::string_view json) {
    return core::decodeText<FactCatalog>(json);
}

// Compares the name, not the id. The result points into topics, so it stays valid only while the
// catalog lives and that vector is not changed.
const FactCatalog::Topic* FactCatalog::topic(std::string_view name) const {
    for (const Topic& candidate : topics) {
        if (candidate.name == name) return &candidate;
    }
    return nullptr;
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::FactCatalog::Topic);
KOBBLE_CODEC_DEFINE(kobble::content::FactCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::FactCatalog);
