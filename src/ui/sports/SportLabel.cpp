#include "ui/sports/SportLabel.hpp"

#include "content/text/Localization.hpp"
#include "helpers/scores/ScoreLeague.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace kobble::ui {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> names{{
    {"basketball", content::LK("Basketball")},
    {"americanFootball", content::LK("American football")},
    {"hockey", content::LK("Ice hockey")},
    {"baseball", content::LK("Baseball")},
}};

} // namespace

// The scores feature's own table of sport symbols, which the island and the live list use too.
std::string SportLabel::symbol(const std::optional<std::string>& sport) {
    return helpers::ScoreLeagues::symbol(sport.value_or("soccer"));
}

std::string SportLabel::name(const std::optional<std::string>& sport) {
    if (sport)
        for (const auto& [id, name] : names)
            if (id == *sport) return content::L(name);
    return content::L("Football");
}

} // namespace kobble::ui
