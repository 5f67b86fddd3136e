/*
 * Answers catalog() with one default-built catalog, static so the returned reference stays valid.
 */
#include "app/services/Helpers.hpp"

#include "content/catalogs/helpers/HelperCatalog.hpp"

namespace kobble::app {

const content::HelperCatalog& Helpers::catalog() const {
    static const content::HelperCatalog none;
    return none;
}

} // namespace kobble::app
