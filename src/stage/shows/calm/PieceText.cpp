/*
 * Prepares a show's words for bubbles and panels, either cut short and lower-cased or looked up in
 * the plan and localized.
 */
#include "stage/shows/calm/PieceText.hpp"

#include "content/text/Localization.hpp"
#include "content/text/Localizer.hpp"
#include "core/text/Folding.hpp"
#include "core/text/Graphemes.hpp"

namespace kobble::stage::calm {

std::string bubbleCut(std::string_view text, std::int64_t limit) {
    return core::lowerCase(core::firstGraphemes(text, limit), content::Localizer::zida()->language);
}

std::optional<std::string> showText(const brain::ShowPlan& plan, std::string_view key) {
    // A missing key stays nullopt, so a caller can supply its own fallback.
    const auto text = plan.show.string(key);
    return text ? std::optional{content::L(*text)} : std::nullopt;
}

} // namespace kobble::stage::calm
