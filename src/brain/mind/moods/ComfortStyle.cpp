/*
 * Picks the tone a pet speaks in from its traits, and turns that tone into display text. The
 * result depends on the trait strings alone, so the same traits give the same style in whatever
 * order they come.
 */
#include "brain/mind/moods/ComfortStyle.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>
#include <utility>

namespace kobble::brain {

ComfortStyle comfortStyleOf(const std::vector<std::string>& traits) {
    using Ids = std::vector<std::string_view>;
    // List order is the priority: a pet that is both "judgy" and "playful" matches the first list
    // and comes out deadpan, before the playful list is tried.
    static const std::pair<Ids, ComfortStyle> lists[] = {
        {{"moody", "independent", "judgy", "oddball"}, ComfortStyle::deadpan},
        {{"chill", "sleepy"}, ComfortStyle::easygoing},
        {{"loyal", "friendly", "peacemaker"}, ComfortStyle::warm},
        {{"playful", "loud", "dramatic"}, ComfortStyle::playful},
    };
    for (const auto& [ids, style] : lists) {
        const bool matches = std::ranges::any_of(
            ids, [&](std::string_view id) { return std::ranges::find(traits, id) != traits.end(); });
        if (matches) return style;
    }
    return ComfortStyle::warm;
}

std::string label(ComfortStyle style) {
    switch (style) {
    case ComfortStyle::warm:
        return content::L("Warm");
    case ComfortStyle::easygoing:
        return content::L("Easygoing");
    case ComfortStyle::playful:
        return content::L("Playful");
    case ComfortStyle::deadpan:
        return content::L("Deadpan");
    }
    // Reached just for a value outside the four enumerators.
    return {};
}

} // namespace kobble::brain
