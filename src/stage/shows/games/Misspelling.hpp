#pragma once

#include <string>
#include <string_view>

namespace kobble::stage::games {

// A plausible misspelling of a word, the same for the same seed: a doubled or a swapped letter,
// counted in characters as a reader sees them, never the word itself.
std::string misspell(std::string_view word, int seed);

} // namespace kobble::stage::games
