#pragma once

#include "app/scores/Scores.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kobble::app {

class SignalSources;

// The games of the user's teams as the scores source last published them in the hub's snapshot,
// and the service's lists asked for under its base address.
class HubScores final : public Scores {
public:
    // A GET of the address; `done` runs once, on the main thread, with none when no answer came.
    using Get = std::function<void(const std::string& url, std::function<void(std::optional<ScoresReply>)> done)>;

    // Without a base address no list is asked for.
    explicit HubScores(std::shared_ptr<SignalSources> hub, Get get = {}, std::optional<std::string> serviceBase = {})
        : hub_(std::move(hub)), get_(std::move(get)), serviceBase_(std::move(serviceBase)) {}

    std::vector<SpokenGame> liveGames(core::Date now) const override;
    std::vector<SpokenGame> upcomingGames() const override;
    bool listsTeams() const override;
    void fetchTeams(const std::string& league, std::function<void(std::optional<ScoresReply>)> done) override;
    void fetch(ScoresList list, const std::optional<std::string>& league,
               std::function<void(std::optional<ScoresReply>)> done) override;

    // "v1/scores/teams" under the base address, the league as its query item "league".
    static std::string teamsURL(const std::string& serviceBase, const std::string& league);
    // The list's path under the base address, with the league as its query item when given.
    static std::string listURL(const std::string& serviceBase, ScoresList list, const std::optional<std::string>& league);

private:
    std::shared_ptr<SignalSources> hub_;
    Get get_;
    std::optional<std::string> serviceBase_;
};

} // namespace kobble::app
