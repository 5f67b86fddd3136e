/*
 * Decides which steps and answers of a surprise apply to a set of parameters, and reads and
 * searches the catalog that holds them. Steps and choices hand their own condition lists to one
 * shared function, so both follow the same rule.
 */
#include "content/catalogs/story/SurpriseCatalog.hpp"

#include "content/catalogs/CatalogLookup.hpp"
#include "core/codec/Json.hpp"

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(SurpriseCatalog);
bool SurpriseCatalog::operator==(const SurpriseCatalog&) const = default;

bool surpriseConditionsHold(const std::optional<std::vector<std::string>>& when,
                            const SurpriseParams& params) {
    if (!when) return true;
    for (const std::string& condition : *when) {
        // The empty test comes first because front() on an empty string is undefined.
        const bool negated = !condition.empty() && condition.front() == '!';
        const std::string name = negated ? condition.substr(1) : condition;
        const auto it = params.find(name);
        const bool yes = it != params.end() && it->second == "yes";
        // The list fails when both flags agree: "!night" with night set to "yes" gives true and
        // true. A missing parameter counts as not "yes", so "night" then fails and "!night" holds.
        if (yes == negated) return false;
    }
    return true;
}

bool SurpriseStep::isPlayed(const SurpriseParams& params) const {
    return surpriseConditionsHold(when, params);
}

bool SurpriseChoice::isOffered(const SurpriseParams& params) const {
    return surpriseConditionsHold(when, params);
}

std::expected<SurpriseCatalog, core::DecodeError> SurpriseCatalog::decode(std::string_view json) {
    return core::decodeText<SurpriseCatalog>(json);
}

const SurpriseDefinition* SurpriseCatalog::surprise(std::string_view id) const {
    return firstWithID(surprises, id);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::SurpriseStep);
KOBBLE_CODEC_DEFINE(kobble::content::SurpriseChoice);
KOBBLE_CODEC_DEFINE(kobble::content::SurpriseDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::InterviewTopic);
KOBBLE_CODEC_DEFINE(kobble::content::SurpriseCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::SurpriseCatalog);
