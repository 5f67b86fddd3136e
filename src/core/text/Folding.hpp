#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kobble::core {

// Text as it is compared when case and accents must not matter: case folded, accents dropped
// ("München" and "munchen" fold alike), lower case. Independent of the process locale.
std::string foldText(std::string_view text);

// The runs of letters and digits of the text, in order; every other character separates them.
std::vector<std::string> letterRuns(std::string_view text);

} // namespace kobble::core
