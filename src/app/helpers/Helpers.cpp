#include "app/helpers/Helpers.hpp"

#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "helpers/centre/RecentItem.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "signals/SourceConfig.hpp"

namespace kobble::app {

signals::SourceConfig Helpers::sourceConfig() const { return {}; }

helpers::HelperPreferences Helpers::preferences() const { return {}; }

void Helpers::setPreferences(helpers::HelperPreferences /*preferences*/) {}

std::vector<helpers::RecentItem> Helpers::recent() const { return {}; }

const content::HelperCatalog& Helpers::catalog() const {
    // Being static, the empty catalogue outlives the call, so the returned reference stays valid.
    static const content::HelperCatalog none;
    return none;
}

} // namespace kobble::app
