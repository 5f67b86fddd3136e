#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/Games.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace kobble::stage::games {
namespace {

using Format = void (*)(ShowDirector&);

// The formats by the show's variant, spelled exactly; any other plays the answer ladder.
constexpr std::array<std::pair<std::string_view, Format>, 4> kFormats{{
    {"survey", playSurvey},
    {"cards", playHigherOrLower},
    {"spelling", playSpellingBee},
    {"sounds", playNameThatSound},
}};

} // namespace

void playQuiz(ShowDirector& director) {
    const auto& variant = director.run().plan.show.variant;
    const auto format = variant ? std::ranges::find(kFormats, *variant, &std::pair<std::string_view, Format>::first)
                                : kFormats.end();
    (format != kFormats.end() ? format->second : playLadder)(director);
}

} // namespace kobble::stage::games
