/*
 * Builds the registry of web sources from the config and looks them up by route. sourcesFrom
 * parses the "web" section once, hands each family in kFamilies its own member, and adds the
 * sources it makes; the first error ends the whole setup, so no partly filled registry is
 * returned.
 */
#include "service/web/SourceRegistry.hpp"

#include "core/codec/Json.hpp"
#include "service/web/scores/ScoresSources.hpp"
#include "service/web/sources/EcbRates.hpp"
#include "service/web/sources/MetWeather.hpp"
#include "service/web/status/StatusSource.hpp"
#include "service/web/travel/TravelSources.hpp"

#include <array>

namespace kobble::service::web {
namespace {

// A source family of another kind goes here, with the member of "web" it is set in.
constexpr std::array kFamilies = std::to_array<SourceFamily>({
    {"/sources/metno", &metWeatherSources},
    {"/sources/ecb", &ecbRatesSources},
    {"/scores", &scores::scoresFamily},
    {"/status", &statusSources},
    {"/flights", &flightsSources},
    {"/parcels", &parcelsSources},
});

} // namespace

std::expected<void, std::string> SourceRegistry::add(std::unique_ptr<WebSource> source) {
    // The route is copied while the source is still held here, since the pointer is moved away
    // below.
    const std::string route(source->route());
    if (byRoute_.contains(route)) return std::unexpected("Two web sources answer v1/" + route + ".");
    byRoute_.emplace(route, std::move(source));
    return {};
}

// Looks up by view without building a string, thanks to the map's std::less<>. The registry keeps
// ownership of the source returned.
const WebSource* SourceRegistry::find(std::string_view route) const {
    const auto found = byRoute_.find(route);
    return found == byRoute_.end() ? nullptr : found->second.get();
}

std::vector<std::string> SourceRegistry::routes() const {
    std::vector<std::string> answered;
    for (const auto& [route, source] : byRoute_)
        answered.push_back(route);
    return answered;
}

std::vector<std::string_view> familySections() {
    std::vector<std::string_view> sections;
    for (const SourceFamily& family : kFamilies)
        sections.push_back(family.section);
    return sections;
}

// Filled by push_back because an initializer list would have to copy the unique_ptr.
std::vector<std::unique_ptr<WebSource>> oneSource(std::unique_ptr<WebSource> source) {
    std::vector<std::unique_ptr<WebSource>> family;
    family.push_back(std::move(source));
    return family;
}

std::expected<SourceRegistry, std::string> sourcesFrom(const WebSection& settings) {
    const auto web = core::parseJson(settings.web);
    if (!web) return std::unexpected("The config's web section is not JSON: " + web.error().describe());
    // FamilySettings holds a reference, so the null given to an unset family must be an object
    // that outlives the call.
    static const core::Json none;
    SourceRegistry registry;
    for (const SourceFamily& family : kFamilies) {
        const core::Json::json_pointer pointer{std::string(family.section)};
        // The pointer may reach down several levels: "/sources/metno" is the member "metno" inside
        // "sources". When the section is not an object, every family gets null.
        const bool given = web->is_object() && web->contains(pointer);
        auto sources = family.make({.section = given ? web->at(pointer) : none, .folder = settings.folder});
        if (!sources) return std::unexpected(sources.error());
        for (auto& source : *sources)
            if (auto added = registry.add(std::move(source)); !added) return std::unexpected(added.error());
    }
    return registry;
}

} // namespace kobble::service::web
