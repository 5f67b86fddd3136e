/*
 * Prepares the list for storing and bounds it again on reading; neither function limits how many
 * items it holds.
 */
#include "app/settings/TomorrowTop3.hpp"

#include "core/text/Graphemes.hpp"
#include "core/text/Trimmed.hpp"

#include <string_view>

namespace kobble::app {

std::vector<std::string> cleanedTopThree(const std::vector<std::string>& typed) {
    std::vector<std::string> cleaned;
    for (const auto& entry : typed) {
        // Trimming comes before the cut, so three leading spaces before 200 characters cost none
        // of them.
        const std::string_view item = core::trimmed(entry);
        if (!item.empty()) cleaned.push_back(core::firstGraphemes(item, topThreeItemLimit));
    }
    return cleaned;
}

std::vector<std::string> boundedTopThree(std::vector<std::string> stored) {
    for (auto& item : stored) item = core::firstGraphemes(item, topThreeItemLimit);
    return stored;
}

} // namespace kobble::app
