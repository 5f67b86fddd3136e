/*
 * Works out the small numbers and strings a party needs from plain values and keeps nothing
 * between calls. The sign builds on the score, so a scoreline without numbers, or an overlong one,
 * leaves its score placeholder empty.
 */
#include "stage/scenes/matchday/PartyTexts.hpp"

#include "content/text/TextMeasure.hpp"
#include "core/text/Folding.hpp"
#include "core/text/Graphemes.hpp"

#include <algorithm>
#include <vector>

namespace kobble::stage::party {
namespace {

constexpr std::int64_t kSignCharacters = 18;
// A scoreline longer than this is a broken one: no score comes of it.
constexpr std::size_t kLongestScoreline = 256;

} // namespace

double beat(std::optional<double> bpm) { return bpm && *bpm > 0 ? 60 / *bpm : 0.5; }

std::string score(std::string_view scoreline) {
    if (scoreline.size() > kLongestScoreline) return {};
    const std::vector<std::string> runs = core::numberRuns(scoreline);
    if (runs.empty()) return {};
    if (runs.size() == 1) return runs.front();
    return runs[runs.size() - 2] + "\u2013" + runs.back();
}

std::string sign(std::string_view text, std::string_view tla, std::string_view scoreline) {
    std::string filled(text);
    content::replaceAll(filled, "{tla}", tla);
    content::replaceAll(filled, "{score}", score(scoreline));
    return core::firstGraphemes(filled, kSignCharacters);
}

std::vector<int> pyramidRows(int followers) {
    std::vector<int> rows;
    // Each row is one narrower than the row below, down to a single pet, and the last takes what
    // is left: 7 followers give 3, 2, 1, 1 and 4 give 2, 1, 1. Zero or fewer give no rows.
    int row = followers >= 5 ? 3 : std::max(1, (followers + 1) / 2);
    for (int left = followers; left > 0; row = std::max(1, row - 1)) {
        rows.push_back(std::min(row, left));
        left -= rows.back();
    }
    return rows;
}

} // namespace kobble::stage::party
