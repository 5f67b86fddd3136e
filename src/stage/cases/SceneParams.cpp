#include "stage/cases/SceneParams.hpp"

#include <charconv>

namespace kobble::stage {

int SceneParams::wholeNumber(const content::SurpriseParams& params, std::string_view key) {
    const auto found = params.find(std::string(key));
    if (found == params.end()) return 0;
    std::string_view text = found->second;
    // from_chars takes a minus but not a plus; a second sign is junk either way.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return 0;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace kobble::stage
