#include "content/catalogs/helpers/HelperDefinition.hpp"

#include "content/catalogs/CatalogLookup.hpp"

namespace kobble::content {

const HelperOptionDefinition* HelperDefinition::option(std::string_view optionID) const {
    return firstWithCanonicalID(options, optionID);
}

} // namespace kobble::content
