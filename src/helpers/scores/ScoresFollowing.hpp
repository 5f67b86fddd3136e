#pragma once

#include "core/time/Date.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "signals/SourceConfig.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace kobble::helpers {

// The scores source's settings from the scores helper's options: the first ten followed teams,
// the followed games still current (every featured follow and the first ten picked ones), their
// leagues once each in order, and the skipped games.
struct ScoresFollowing {
    static constexpr std::size_t teamsUsed = 10;
    static constexpr std::size_t pickedUsed = 10;

    // `scoresURL`: the service's scores address; none leaves the source off.
    static void config(const HelperOptions& options, std::optional<std::string> scoresURL, core::Date now,
                       signals::SourceConfig& config);
};

} // namespace kobble::helpers
