/*
 * Reduces a text of several lines to the single line a prop can show, either whole or as a preview
 * of limited length. The preview is built on the whole line, so its limit counts characters after
 * joining and trimming.
 */
#include "stage/held/carry/HeldProp.hpp"

#include "content/text/TextMeasure.hpp"
#include "helpers/options/TextCuts.hpp"

namespace kobble::stage {

namespace {
constexpr std::int64_t previewCharacters = 44;
constexpr std::int64_t shortestWordCut = 22;
} // namespace

std::string HeldProp::oneLine(std::string_view text) {
    std::string joined;
    for (const auto& line : helpers::splitLines(text)) {
        if (!joined.empty()) joined += ' ';
        joined += line;
    }
    return helpers::trimBlanks(joined);
}

std::string HeldProp::previewLine(std::string_view text) {
    const std::string joined = oneLine(text);
    if (content::graphemeCount(joined) <= previewCharacters) return joined;
    std::string cut = content::firstGraphemes(joined, previewCharacters);
    // Goes back to the last space only if at least 22 characters remain. A long word after an
    // early space is cut at 44 instead, so the preview does not shrink to a few words.
    if (const auto space = cut.rfind(' '); space != std::string::npos) {
        if (content::graphemeCount(std::string_view(cut).substr(0, space)) >= shortestWordCut) cut.resize(space);
    }
    return cut + "…";
}

} // namespace kobble::stage
