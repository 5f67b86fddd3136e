#include "content/catalogs/story/BeatCatalog.hpp"

#include "core/Json.hpp"

namespace kobble::content {

std::expected<BeatCatalog, core::DecodeError> BeatCatalog::decode(std::string_view json) {
    return core::decodeText<BeatCatalog>(json);
}

} // namespace kobble::content
