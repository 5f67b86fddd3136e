#pragma once

#include "brain/group/shows/ShowFacts.hpp"
#include "brain/household/Household.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "core/PCG32.hpp"

#include <expected>
#include <string>
#include <string_view>

namespace kobble::stage {
class ShowEngine;
}

namespace kobble::app {

// The user's side of the shows, in words: putting one on by its id and telling the last ones.
struct ShowDesk {
    static constexpr double slowest = 0.25;
    static constexpr double fastest = 10;
    static constexpr std::size_t told = 5;

    // Casts the show from the household's own pets at home or out (strays and pets away take no
    // part), plans it with `rng` and the day's facts and starts it on the stage: "Curtain up", or
    // why the show cannot start (an id that names no show is told the ids that do).
    [[nodiscard]] static std::expected<std::string, std::string>
    start(const brain::Household& household, const content::ShowCatalog& catalog, stage::ShowEngine& stage,
          core::PCG32& rng, std::string_view id, bool full, double speed, const brain::ShowFacts& facts = {});
    // The newest five shows played, newest first, with their winners.
    static std::string recent(const brain::Household& household, const content::ShowCatalog& catalog);
};

} // namespace kobble::app
