/*
 * Decodes the cases file, looks up vehicle sizes and case kinds, and supplies the built-in police
 * data and scene ids. The police data also fills the `police` member of each default-built
 * CaseCatalog. Scene ids come from fixed words alone, so they are the same whatever file was read.
 */
#include "content/catalogs/story/CaseCatalog.hpp"

#include "content/catalogs/CatalogLookup.hpp"
#include "core/codec/Json.hpp"

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(CaseCatalog);
bool CaseCatalog::operator==(const CaseCatalog&) const = default;

std::optional<PropSizes> VehicleSizes::sizes(std::string_view vehicle) const {
    // The array from all() is a temporary that the loop keeps alive; the matching sizes are
    // returned as a copy.
    for (const auto& [name, sizes] : all()) {
        if (name == vehicle) return sizes;
    }
    return std::nullopt;
}

const PoliceCatalog& PoliceCatalog::standard() {
    // Built on the first call and shared from then on, so it is ready even for a catalog
    // constructed during static initialization.
    static const PoliceCatalog catalog{
        .names = {"Pip", "Maple", "Dot", "Biscuit", "Juniper", "Clover", "Nutmeg", "Bramble", "Pebble",
                  "Tango", "Moss", "Hazel"},
        .kinds = {"fox", "raccoon", "owl", "panda", "otter", "hedgehog", "goat", "penguin", "capybara",
                  "parrot", "turtle", "mouse", "duck", "frog", "bunny", "hamster", "dog", "cat"},
        .vehicles = {.car = {80, 106, 132}, .truck = {100, 132, 166}, .chopper = {104, 138, 172}},
        .fuss = {{"hum", "humming too loudly"}, {"close", "sitting too close"}},
        .judgeKinds = {"owl", "penguin", "capybara", "turtle", "panda"},
    };
    return catalog;
}

std::vector<std::string> CaseCatalog::scenes() {
    std::vector<std::string> ids;
    const auto addPair = [&](std::string_view word) {
        ids.push_back("case.call." + std::string(word));
        ids.push_back("case.sent." + std::string(word));
    };
    // Uses `verdictWords`, not `verdicts`, because scene ids spell "timeOut" as "timeout". Five
    // words give ten ids, "court" two more and the fixed ones three: 15 in all.
    for (const auto word : verdictWords)
        addPair(word);
    addPair("court");
    ids.insert(ids.end(), {"case.report", "case.ruling", "case.call.fuss"});
    return ids;
}

std::expected<CaseCatalog, core::DecodeError> CaseCatalog::decode(std::string_view jsonText) {
    return core::decodeText<CaseCatalog>(jsonText);
}

const CaseTypeDefinition* CaseCatalog::type(std::string_view id) const {
    return firstWithID(types, id);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::CaseTypeDefinition);
KOBBLE_CODEC_DEFINE(kobble::content::CaseProps);
KOBBLE_CODEC_DEFINE(kobble::content::VehicleSizes);
KOBBLE_CODEC_DEFINE(kobble::content::FussTopic);
KOBBLE_CODEC_DEFINE(kobble::content::PoliceCatalog);
KOBBLE_CODEC_DEFINE(kobble::content::CaseCatalog);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::CaseCatalog);
