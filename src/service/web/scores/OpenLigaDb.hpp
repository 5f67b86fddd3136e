#pragma once

#include "service/web/scores/LeagueFeed.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace kobble::service::web::scores {

// OpenLigaDB (api.openligadb.de), free and without a key: a round's or a season's matches with
// their goals, a season's teams and its table. A season is named by the year it starts in, from
// July on. It tells no colours, cards or match minute: a game not finished is live from its
// kick-off on, and a team's three letters are those its short name starts with. Not every answer
// carries a team's short name, so the one last given is kept for the answers that leave it out:
// a team keeps its letters through a game.
class OpenLigaDb final : public LeagueFeed {
public:
    OpenLigaDb(std::string base, std::function<core::Date()> now);

    [[nodiscard]] std::vector<UpstreamRequest> nearGames(std::span<const ScoresLeague> leagues,
                                                         int daysAhead) const override;
    [[nodiscard]] UpstreamRequest seasonGames(const ScoresLeague& league) const override;
    [[nodiscard]] UpstreamRequest teams(const ScoresLeague& league) const override;
    [[nodiscard]] UpstreamRequest table(const ScoresLeague& league) const override;

    [[nodiscard]] std::expected<std::vector<GameForm>, Read>
    readGames(std::span<const ScoresLeague> leagues, std::span<const std::string> bodies) const override;
    [[nodiscard]] std::expected<std::vector<TeamForm>, Read> readTeams(const std::string& body) const override;
    [[nodiscard]] std::expected<std::vector<TableRowForm>, Read> readTable(const std::string& body) const override;

private:
    [[nodiscard]] UpstreamRequest ofSeason(std::string_view method, const ScoresLeague& league) const;
    // The short name the answer gives, else the one an earlier answer gave, else the full name.
    [[nodiscard]] std::string shortOf(std::int64_t teamId, const std::string& name,
                                      const std::optional<std::string>& shortName) const;
    [[nodiscard]] TeamForm teamOf(std::int64_t teamId, const std::string& name,
                                  const std::optional<std::string>& shortName) const;

    std::string base_;
    std::function<core::Date()> now_;
    mutable std::mutex shortNamesLock_;
    mutable std::map<std::int64_t, std::string> shortNames_;
};

} // namespace kobble::service::web::scores
