#include "ui/sports/SportLabel.hpp"

#include "content/text/Localization.hpp"

#include <array>
#include <string_view>

namespace kobble::ui {

namespace {

struct Sport {
    std::string_view id;
    std::string_view symbol;
    std::string_view name;
};

constexpr Sport football{"soccer", "soccerball", "Football"};
constexpr std::array<Sport, 4> others{{
    {"basketball", "basketball.fill", "Basketball"},
    {"americanFootball", "football.fill", "American football"},
    {"hockey", "hockey.puck.fill", "Ice hockey"},
    {"baseball", "baseball.fill", "Baseball"},
}};

const Sport& sportOf(const std::optional<std::string>& id) {
    if (!id) return football;
    for (const Sport& sport : others)
        if (sport.id == *id) return sport;
    return football;
}

} // namespace

std::string SportLabel::symbol(const std::optional<std::string>& sport) { return std::string(sportOf(sport).symbol); }

std::string SportLabel::name(const std::optional<std::string>& sport) { return content::L(sportOf(sport).name); }

} // namespace kobble::ui
