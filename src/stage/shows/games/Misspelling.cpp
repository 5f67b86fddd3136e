/*
 * Makes a repeatable misspelling by splitting the word into graphemes, choosing a neighbouring
 * pair from the seed, and doubling or swapping within it.
 */
#include "stage/shows/games/Misspelling.hpp"

#include "core/text/Graphemes.hpp"

#include <limits>
#include <numeric>
#include <vector>

namespace kobble::stage::games {
namespace {

std::string joined(const std::vector<std::string_view>& characters) {
    return std::accumulate(characters.begin(), characters.end(), std::string(),
                           [](std::string text, std::string_view c) { return text.append(c); });
}

} // namespace

std::string misspell(std::string_view word, int seed) {
    auto characters = core::splitGraphemes(word, std::numeric_limits<std::size_t>::max()).characters;
    const auto n = static_cast<int>(characters.size());
    if (n == 0) return "x";
    // Too short to leave a last letter untouched, so the last one is doubled: "go" becomes "goo".
    if (n < 3) return std::string(word).append(characters.back());
    // Adding n - 2 keeps a negative seed in range, and i stops at n - 3, so the last letter stays
    // put. For "hello" and seed 7, i = 1 and j = 2, giving "hlelo".
    const int i = ((seed % (n - 2)) + (n - 2)) % (n - 2), j = i + 1;
    const auto at = [&](int k) { return characters[static_cast<std::size_t>(k)]; };
    // Swapping two equal letters would change nothing, so such a pair is doubled whatever the
    // seed.
    if (at(i) == at(j) || seed % 3 == 0)
        characters.insert(characters.begin() + j, at(j));
    else
        std::swap(characters[static_cast<std::size_t>(i)], characters[static_cast<std::size_t>(j)]);
    // A doubled letter lengthens the word and a swap changes two different letters: neither gives
    // the word back.
    return joined(characters);
}

} // namespace kobble::stage::games
