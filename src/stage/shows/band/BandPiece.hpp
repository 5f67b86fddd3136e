#pragma once

#include "audio/names/SoundEffect.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace kobble::stage {

class ShowDirector;

// The band contest: each band soundchecks, plays its set while the applause meter fills to its
// planned score, and the viewer votes for a favourite, which the crowning honours.
void band(ShowDirector& director);

namespace music {

// The instruments the show hands out, in turn: its own list, else drums, keytar, kazoo, triangle.
std::vector<std::string> instruments(const content::ShowDefinition& show);
audio::SoundEffect soundOf(std::string_view instrument);

} // namespace music
} // namespace kobble::stage
