/*
 * Decodes the helper catalogue from JSON text and answers lookups by scanning its list on each
 * call, so no index has to be kept in step with it. Coming-soon flags go onto a copy: the receiver
 * stays unchanged, and a caller must use the returned catalogue to see them.
 */
#include "content/catalogs/helpers/HelperCatalog.hpp"

#include "content/catalogs/CatalogLookup.hpp"
#include "content/text/CanonicalText.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(HelperCatalog);
bool HelperCatalog::operator==(const HelperCatalog&) const = default;

std::expected<HelperCatalog, core::DecodeError> HelperCatalog::decode(std::string_view jsonText) {
    return core::decodeText<HelperCatalog>(jsonText);
}

const HelperDefinition* HelperCatalog::helper(std::string_view id) const {
    return firstWithCanonicalID(helpers, id);
}

std::vector<HelperDefinition> HelperCatalog::helpersIn(std::string_view groupID) const {
    std::vector<HelperDefinition> found;
    for (const auto& candidate : helpers) {
        if (canonicallyEqual(candidate.group, groupID)) found.push_back(candidate);
    }
    return found;
}

int HelperCatalog::availableCount() const {
    return static_cast<int>(
        std::count_if(helpers.begin(), helpers.end(), [](const auto& h) { return !h.isComingSoon(); }));
}

HelperCatalog HelperCatalog::applyingComingSoon(const std::map<std::string, bool>& flags) const {
    HelperCatalog copy = *this;
    for (auto& h : copy.helpers) {
        const auto exact = flags.find(h.id);
        // A key spelt exactly like the id wins over one that is only canonically equivalent, and a
        // false flag is stored as false, not cleared.
        if (exact != flags.end()) {
            h.comingSoon = exact->second;
            continue;
        }
        // Several differently spelt keys may match here; the first in the map's ascending order
        // decides. Without a match the helper keeps its own value, even when that is not given.
        for (const auto& [id, flag] : flags) {
            if (canonicallyEqual(id, h.id)) {
                h.comingSoon = flag;
                break;
            }
        }
    }
    return copy;
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::HelperGroup);
KOBBLE_CODEC_DEFINE(kobble::content::DeliveryStyleDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::QuietRuleDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::HelperCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::HelperCatalog);
