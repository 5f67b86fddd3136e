#include "content/packs/PackIndex.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::content::PackIndex::Entry);
KOBBLE_CODEC_DEFINE(kobble::content::PackIndex);

namespace kobble::content {

std::expected<PackIndex, std::string> PackIndex::read(std::string_view text) {
    if (text.size() > maximumBytes) return std::unexpected("the index is larger than " + std::to_string(maximumBytes) + " bytes");
    auto index = core::decodeText<PackIndex>(text);
    if (!index) return std::unexpected(index.error().describe());
    return std::move(*index);
}

} // namespace kobble::content
