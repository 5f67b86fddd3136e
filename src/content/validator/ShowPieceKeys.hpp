#pragma once

#include "content/catalogs/story/ShowCatalog.hpp"

#include <string>
#include <utility>
#include <vector>

namespace kobble::content {

// What is wrong with the texts a report or calm show's piece reads ("news", "highlights",
// "documentary", "awards", "calm"), each read as a text, a list of texts or the segments' objects:
// pairs of where (a key under the show) and what. Nothing for other pieces.
std::vector<std::pair<std::string, std::string>> pieceKeyProblems(const ShowDefinition& show);

} // namespace kobble::content
