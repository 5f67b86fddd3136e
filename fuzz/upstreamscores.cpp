// The scores sources' upstreams (OpenLigaDB, football-data.org): a route and its league or leagues
// on the first line ("scores BL1,PL", "scores/standings PL", "scores/featured"), then a body for
// each request the route makes, 0x1e between them, read as the route reads them on 25 August 2024.

#include "UpstreamReading.hpp"
#include "service/web/scores/ScoresSources.hpp"
#include "signals/scores/ScoreGame.hpp"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble::service::web;
    static const auto sources = [] {
        scores::ScoresSourcesConfig config;
        config.openLigaDbBase = "https://127.0.0.1:9001";
        config.footballDataBase = "https://127.0.0.1:9002";
        config.footballDataKey = "k3y";
        config.now = [] { return kobble::core::Date::fromSeconds(1'724'601'600); };
        return scores::scoresSources(config);
    }();
    const auto [head, rest] = kobble::fuzz::splitFirstLine(kobble::fuzz::textOf(data, size));
    const auto space = head.find(' ');
    WebQuery query{std::string(head.substr(0, space)), {}};
    if (space != std::string_view::npos)
        query.params[query.route == "scores" ? "leagues" : "league"] = std::string(head.substr(space + 1));
    for (const auto& source : sources) {
        if (source->route() != query.route) continue;
        const auto requests = source->requests(query);
        if (!requests) return 0;
        const auto answer = source->read(query, kobble::fuzz::bodiesFor(rest, requests->size()));
        if (!answer) return 0;
        kobble::fuzz::require(answer->freshness.count() > 0, "an answer stays good for a while");
        const auto document = nlohmann::json::parse(answer->body, nullptr, false);
        kobble::fuzz::require(document.is_object(), "an answer is a JSON object");
        // The games as the households' live scores read them.
        if (query.route == "scores" || query.route == "scores/fixtures") {
            const auto games = document.find("games");
            kobble::fuzz::require(games != document.end(), "games are listed under \"games\"");
            kobble::fuzz::require(
                kobble::core::decodeText<std::vector<kobble::signals::ScoreGame>>(games->dump()).has_value(),
                "games read as the households read them");
        }
    }
    return 0;
}
