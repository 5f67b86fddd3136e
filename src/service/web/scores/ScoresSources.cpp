#include "service/web/scores/ScoresSources.hpp"

#include "service/web/scores/ScoresCatalog.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace kobble::service::web::scores {

namespace {

using std::chrono::seconds;

constexpr double kBusyAhead = 1200;         // a game due within 20 minutes is polled as a live one
constexpr double kBusyAfterKickoff = 10'800; // a game still called scheduled, three hours on
constexpr int kLiveDaysAhead = 1;
constexpr int kFeaturedDaysAhead = 7;
constexpr std::size_t kMostFeatured = 12;

using Shared = std::shared_ptr<const ScoresCatalog>;

std::expected<SourceAnswer, SourceProblem> answer(std::optional<std::string> body, seconds freshness) {
    if (!body) return std::unexpected(upstreamBroke("scores: a text of the upstream is not UTF-8"));
    return SourceAnswer{*std::move(body), freshness};
}

// Live pace while a game is on or due; else the idle pace, cut short to when the next game is due.
seconds livePace(const std::vector<GameForm>& games, double now) {
    double idleUntil = now + static_cast<double>(ScoresFreshness::idlePace.count());
    for (const GameForm& game : games) {
        if (game.status == "live" || game.status == "halftime") return ScoresFreshness::livePace;
        if (game.status != "scheduled") continue;
        if (game.start - kBusyAhead <= now && now - game.start < kBusyAfterKickoff) return ScoresFreshness::livePace;
        if (game.start > now) idleUntil = std::min(idleUntil, game.start - kBusyAhead);
    }
    return std::max(ScoresFreshness::livePace, seconds{static_cast<std::int64_t>(std::ceil(idleUntil - now))});
}

// The games being played in the "leagues" asked, and those about to be.
class LiveGames final : public WebSource {
public:
    explicit LiveGames(Shared catalog) : catalog_(std::move(catalog)) {}
    std::string_view route() const override { return "scores"; }

    std::expected<std::vector<UpstreamRequest>, SourceProblem> requests(const WebQuery& query) const override {
        auto groups = groupsOf(query);
        if (!groups) return std::unexpected(std::move(groups.error()));
        std::vector<UpstreamRequest> requests;
        for (auto& group : *groups) std::ranges::move(group.requests, std::back_inserter(requests));
        return requests;
    }

    std::expected<SourceAnswer, SourceProblem> read(const WebQuery& query,
                                                    std::span<const std::string> bodies) const override {
        auto groups = groupsOf(query);
        if (!groups) return std::unexpected(std::move(groups.error()));
        auto games = catalog_->readNear(*groups, bodies);
        if (!games) return std::unexpected(std::move(games.error()));
        return answer(ScoresBodies::games(*games), livePace(*games, catalog_->now().secondsSince1970));
    }

private:
    std::expected<std::vector<ScoresCatalog::FeedLeagues>, SourceProblem> groupsOf(const WebQuery& query) const {
        auto leagues = catalog_->leagues(query.param("leagues"));
        if (!leagues) return std::unexpected(std::move(leagues.error()));
        return catalog_->byFeed(*leagues, kLiveDaysAhead);
    }

    Shared catalog_;
};

// The coming games of the featured leagues, soonest first.
class FeaturedGames final : public WebSource {
public:
    explicit FeaturedGames(Shared catalog) : catalog_(std::move(catalog)) {
        std::ranges::copy_if(catalog_->served(), std::back_inserter(featured_), &ScoresLeague::featured);
    }
    std::string_view route() const override { return "scores/featured"; }

    std::expected<std::vector<UpstreamRequest>, SourceProblem> requests(const WebQuery&) const override {
        std::vector<UpstreamRequest> requests;
        for (auto& group : catalog_->byFeed(featured_, kFeaturedDaysAhead))
            std::ranges::move(group.requests, std::back_inserter(requests));
        return requests;
    }

    std::expected<SourceAnswer, SourceProblem> read(const WebQuery&, std::span<const std::string> bodies) const override {
        auto games = catalog_->readNear(catalog_->byFeed(featured_, kFeaturedDaysAhead), bodies);
        if (!games) return std::unexpected(std::move(games.error()));
        const double now = catalog_->now().secondsSince1970;
        std::erase_if(*games, [&](const GameForm& game) { return game.status != "scheduled" || game.start <= now; });
        std::ranges::stable_sort(*games, {}, &GameForm::start);
        std::vector<FeaturedForm> featured;
        for (const GameForm& game : *games | std::views::take(kMostFeatured))
            featured.push_back({.id = game.id, .league = game.league,
                                .title = game.home.shortName + " vs " + game.away.shortName, .start = game.start});
        return answer(ScoresBodies::featured(featured), ScoresFreshness::featured);
    }

private:
    Shared catalog_;
    std::vector<ScoresLeague> featured_;
};

// One league's list from one upstream request: its season's games, its teams or its table.
class LeagueList final : public WebSource {
public:
    using Ask = UpstreamRequest (LeagueFeed::*)(const ScoresLeague&) const;
    using Write = std::expected<std::optional<std::string>, LeagueFeed::Read> (*)(const LeagueFeed&, const ScoresLeague&,
                                                                                  const std::string&);

    LeagueList(Shared catalog, std::string_view route, Ask ask, Write write, seconds freshness)
        : catalog_(std::move(catalog)), route_(route), ask_(ask), write_(write), freshness_(freshness) {}
    std::string_view route() const override { return route_; }

    std::expected<std::vector<UpstreamRequest>, SourceProblem> requests(const WebQuery& query) const override {
        auto league = catalog_->league(query);
        if (!league) return std::unexpected(std::move(league.error()));
        return std::vector{(catalog_->feedOf(*league).*ask_)(*league)};
    }

    std::expected<SourceAnswer, SourceProblem> read(const WebQuery& query,
                                                    std::span<const std::string> bodies) const override {
        auto league = catalog_->league(query);
        if (!league) return std::unexpected(std::move(league.error()));
        if (bodies.size() != 1) return std::unexpected(upstreamBroke("scores: one answer expected"));
        auto body = write_(catalog_->feedOf(*league), *league, bodies.front());
        if (!body) return std::unexpected(upstreamBroke(std::move(body.error())));
        return answer(*std::move(body), freshness_);
    }

private:
    Shared catalog_;
    std::string_view route_;
    Ask ask_;
    Write write_;
    seconds freshness_;
};

template <class Read, class Body>
std::expected<std::optional<std::string>, LeagueFeed::Read> written(Read read, Body body) {
    if (!read) return std::unexpected(std::move(read.error()));
    return body(*read);
}

std::expected<std::optional<std::string>, LeagueFeed::Read> seasonBody(const LeagueFeed& feed, const ScoresLeague& league,
                                                                       const std::string& body) {
    return written(feed.readGames(std::span(&league, 1), std::span(&body, 1)), &ScoresBodies::games);
}
std::expected<std::optional<std::string>, LeagueFeed::Read> teamsBody(const LeagueFeed& feed, const ScoresLeague&,
                                                                      const std::string& body) {
    return written(feed.readTeams(body), &ScoresBodies::teams);
}
std::expected<std::optional<std::string>, LeagueFeed::Read> tableBody(const LeagueFeed& feed, const ScoresLeague&,
                                                                      const std::string& body) {
    return written(feed.readTable(body), &ScoresBodies::table);
}

// The leagues served, from the config alone.
class Leagues final : public WebSource {
public:
    explicit Leagues(const ScoresCatalog& catalog) {
        std::vector<LeagueForm> leagues;
        for (const ScoresLeague& league : catalog.served())
            leagues.push_back({.code = league.code, .name = league.name, .sport = "soccer",
                               .featured = league.featured ? std::optional(true) : std::nullopt,
                               .region = league.region, .country = league.country});
        body_ = ScoresBodies::leagues(leagues);
    }
    std::string_view route() const override { return "scores/leagues"; }
    std::expected<std::vector<UpstreamRequest>, SourceProblem> requests(const WebQuery&) const override { return {}; }
    std::expected<SourceAnswer, SourceProblem> read(const WebQuery&, std::span<const std::string>) const override {
        return answer(body_, ScoresFreshness::leagues);
    }

private:
    std::optional<std::string> body_;
};

} // namespace

std::vector<std::unique_ptr<WebSource>> scoresSources(const ScoresSourcesConfig& config) {
    const auto catalog = std::make_shared<const ScoresCatalog>(config);
    std::vector<std::unique_ptr<WebSource>> sources;
    sources.push_back(std::make_unique<LiveGames>(catalog));
    sources.push_back(std::make_unique<Leagues>(*catalog));
    sources.push_back(std::make_unique<FeaturedGames>(catalog));
    sources.push_back(std::make_unique<LeagueList>(catalog, "scores/fixtures", &LeagueFeed::seasonGames, &seasonBody,
                                                   ScoresFreshness::fixtures));
    sources.push_back(std::make_unique<LeagueList>(catalog, "scores/teams", &LeagueFeed::teams, &teamsBody,
                                                   ScoresFreshness::teams));
    sources.push_back(std::make_unique<LeagueList>(catalog, "scores/standings", &LeagueFeed::table, &tableBody,
                                                   ScoresFreshness::standings));
    return sources;
}

FamilySources scoresFamily(const FamilySettings& settings) {
    auto config = readScoresSourcesConfig(settings.section);
    if (!config) return std::unexpected(std::move(config.error()));
    return scoresSources(*config);
}

} // namespace kobble::service::web::scores
