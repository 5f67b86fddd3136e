#include "content/catalogs/helpers/HelperDefinition.hpp"

#include "content/text/CanonicalText.hpp"

namespace kobble::content {

const HelperOptionDefinition* HelperDefinition::option(std::string_view optionID) const {
    for (const auto& candidate : options) {
        if (canonicallyEqual(candidate.id, optionID)) return &candidate;
    }
    return nullptr;
}

} // namespace kobble::content
