#include "service/web/scores/ScoresSourcesConfig.hpp"

#include "core/codec/Json.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace kobble::service::web::scores {

namespace {

// A league as the config writes it.
struct LeagueEntry {
    std::string code;
    std::string name;
    std::string source; // "openLigaDb" or "footballData"
    std::optional<std::string> feedCode;
    std::optional<bool> featured;
    std::optional<std::string> region;
    std::optional<std::string> country;

    template <class Self = LeagueEntry>
    static constexpr auto fields() {
        return core::fields(core::field("code", &Self::code), core::field("name", &Self::name),
                            core::field("source", &Self::source), core::field("feedCode", &Self::feedCode),
                            core::field("featured", &Self::featured), core::field("region", &Self::region),
                            core::field("country", &Self::country));
    }
};

struct ScoresSection {
    std::optional<std::string> openLigaDb;
    std::optional<std::string> footballData;
    std::optional<std::string> footballDataKey;
    std::optional<std::vector<LeagueEntry>> leagues;

    template <class Self = ScoresSection>
    static constexpr auto fields() {
        return core::fields(core::field("openLigaDb", &Self::openLigaDb), core::field("footballData", &Self::footballData),
                            core::field("footballDataKey", &Self::footballDataKey),
                            core::field("leagues", &Self::leagues));
    }
};

} // namespace
} // namespace kobble::service::web::scores

KOBBLE_CODEC_LOCAL(kobble::service::web::scores::LeagueEntry);
KOBBLE_CODEC_LOCAL(kobble::service::web::scores::ScoresSection);

namespace kobble::service::web::scores {

namespace {

constexpr std::size_t kMostCodeBytes = 32;

ScoresLeague league(std::string code, std::string name, ScoresFeedKind feed, std::string feedCode, bool featured,
                    std::string region, std::optional<std::string> country) {
    return {.code = std::move(code), .name = std::move(name), .feed = feed, .feedCode = std::move(feedCode),
            .featured = featured, .region = std::move(region), .country = std::move(country)};
}

// A base URL the fetcher can ask: http(s), with a host.
bool isBase(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://"})
        if (url.starts_with(scheme) && url.size() > scheme.size()) return true;
    return false;
}

std::expected<ScoresFeedKind, std::string> feedNamed(const std::string& source, const std::string& code) {
    if (source == "openLigaDb") return ScoresFeedKind::openLigaDb;
    if (source == "footballData") return ScoresFeedKind::footballData;
    return std::unexpected(fmt::format(
        "The scores league {} names the source \"{}\": it is \"openLigaDb\" or \"footballData\".", code, source));
}

std::expected<std::vector<ScoresLeague>, std::string> leaguesOf(const std::vector<LeagueEntry>& entries) {
    std::vector<ScoresLeague> leagues;
    std::set<std::string, std::less<>> codes;
    for (const LeagueEntry& entry : entries) {
        if (entry.code.empty() || entry.code.size() > kMostCodeBytes || entry.name.empty())
            return std::unexpected(std::string("A scores league needs a code of at most 32 bytes and a name."));
        if (!codes.insert(entry.code).second)
            return std::unexpected(fmt::format("The scores league {} is listed twice.", entry.code));
        auto feed = feedNamed(entry.source, entry.code);
        if (!feed) return std::unexpected(std::move(feed.error()));
        leagues.push_back({.code = entry.code, .name = entry.name, .feed = *feed,
                           .feedCode = entry.feedCode.value_or(entry.code), .featured = entry.featured.value_or(false),
                           .region = entry.region, .country = entry.country});
    }
    return leagues;
}

} // namespace

std::vector<ScoresLeague> ScoresSourcesConfig::defaultLeagues() {
    using enum ScoresFeedKind;
    return {
        league("BL1", "Bundesliga", openLigaDb, "bl1", true, "Germany", "Germany"),
        league("BL2", "2. Bundesliga", openLigaDb, "bl2", false, "Germany", "Germany"),
        league("PL", "Premier League", footballData, "PL", true, "England", "England"),
        league("ELC", "Championship", footballData, "ELC", false, "England", "England"),
        league("PD", "LaLiga", footballData, "PD", false, "Spain", "Spain"),
        league("SA", "Serie A", footballData, "SA", false, "Italy", "Italy"),
        league("FL1", "Ligue 1", footballData, "FL1", false, "France", "France"),
        league("DED", "Eredivisie", footballData, "DED", false, "Rest of Europe", "Netherlands"),
        league("PPL", "Primeira Liga", footballData, "PPL", false, "Rest of Europe", "Portugal"),
        league("BSA", "Brasileirão", footballData, "BSA", false, "Americas", "Brazil"),
        league("CL", "Champions League", footballData, "CL", true, "European cups", std::nullopt),
        league("EC", "European Championship", footballData, "EC", false, "National teams", std::nullopt),
        league("WC", "World Cup", footballData, "WC", false, "National teams", std::nullopt),
    };
}

std::vector<ScoresLeague> ScoresSourcesConfig::served() const {
    std::vector<ScoresLeague> served;
    std::ranges::copy_if(leagues, std::back_inserter(served), [&](const ScoresLeague& league) {
        return league.feed != ScoresFeedKind::footballData || footballDataKey.has_value();
    });
    return served;
}

std::expected<ScoresSourcesConfig, std::string> readScoresSourcesConfig(const core::Json& found) {
    ScoresSourcesConfig config;
    if (found.is_null()) return config;
    auto section = core::decode<ScoresSection>(found);
    if (!section)
        return std::unexpected(fmt::format("The config's web scores are not readable: {}", section.error().describe()));
    for (const auto* base : {&section->openLigaDb, &section->footballData})
        if (*base && !isBase(**base))
            return std::unexpected(fmt::format("The scores source {} is not an http(s) address.", **base));
    if (section->footballDataKey && section->footballDataKey->empty())
        return std::unexpected(std::string("The config's footballDataKey is empty: leave it out to go without."));
    if (section->leagues) {
        auto leagues = leaguesOf(*section->leagues);
        if (!leagues) return std::unexpected(std::move(leagues.error()));
        config.leagues = *std::move(leagues);
    }
    config.openLigaDbBase = section->openLigaDb.value_or(config.openLigaDbBase);
    config.footballDataBase = section->footballData.value_or(config.footballDataBase);
    config.footballDataKey = section->footballDataKey;
    return config;
}

} // namespace kobble::service::web::scores
