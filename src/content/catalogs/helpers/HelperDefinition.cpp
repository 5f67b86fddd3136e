/*
 * Answers two questions about a single helper, which option has an id and whether a handling trait
 * is listed, by scanning its short lists.
 */
#include "content/catalogs/helpers/HelperDefinition.hpp"

#include "content/catalogs/CatalogLookup.hpp"

#include "core/codec/Json.hpp"

#include <algorithm>

namespace kobble::content {

const HelperOptionDefinition* HelperDefinition::option(std::string_view optionID) const {
    return firstWithCanonicalID(options, optionID);
}

bool HelperDefinition::handledAs(std::string_view trait) const {
    // The test for a given list must come first, since it guards the dereference. Traits compare
    // byte for byte, unlike option ids.
    return handling && std::ranges::find(*handling, trait) != handling->end();
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::HelperOptionSection);
KOBBLE_CODEC_DEFINE(kobble::content::HelperOptionDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::CardActionTemplate);
KOBBLE_CODEC_DEFINE(kobble::content::CardTemplate);
KOBBLE_CODEC_DEFINE(kobble::content::HelperDefinition);
