#include "content/catalogs/pets/StrayCatalog.hpp"

#include "core/Json.hpp"

namespace kobble::content {

std::expected<StrayCatalog, core::DecodeError> StrayCatalog::decode(std::string_view jsonText) {
    return core::decodeText<StrayCatalog>(jsonText);
}

} // namespace kobble::content
