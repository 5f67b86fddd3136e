/*
 * Looks the plan's variant up in a fixed table of names and hands the director to the matching
 * piece.
 */
#include "stage/shows/calm/CalmPieces.hpp"

#include "stage/shows/ShowDirector.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace kobble::stage::calm {

void playCalm(ShowDirector& director) {
    // The variant names the piece exactly; any other breathes.
    static constexpr std::array<std::pair<std::string_view, void (*)(ShowDirector&)>, 9> kCalmPieces{{
        {"stretch", playStretchBreak},
        {"breathe", playBreathe},
        {"bubbles", playBubbleGarden},
        {"garden", playLittleGarden},
        {"fishing", playFishing},
        {"paint", playPaintAlong},
        {"rain", playRainyStudy},
        {"campfire", playCampfire},
        {"kite", playKiteDay},
    }};
    const auto& variant = director.run().plan.show.variant;
    // The comparison is case-sensitive, so "Kite" finds no row and gets `playBreathe`. The end
    // test must come before `row->second`, because the end iterator points at no row.
    const auto row = std::ranges::find_if(kCalmPieces, [&](const auto& piece) { return variant == piece.first; });
    (row == kCalmPieces.end() ? playBreathe : row->second)(director);
}

} // namespace kobble::stage::calm
