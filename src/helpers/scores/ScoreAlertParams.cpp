/*
 * Reads an alert's text parameters into checked values: read() refuses the whole set without a
 * kind or a usable scoreline, and lets other bad values fall back to empty or to their defaults.
 * The accessors look up the remaining keys on demand, nearly all through text(), which applies the
 * length limit. The static helpers at the end check and shape single texts and need no instance.
 */
#include "helpers/scores/ScoreAlertParams.hpp"

#include "core/text/Ascii.hpp"
#include "core/text/Folding.hpp"
#include "core/text/Graphemes.hpp"

#include <algorithm>
#include <charconv>

namespace kobble::helpers {

namespace {

constexpr std::int64_t abbreviationLength = 4;

// A plain decimal whole number of at most `digits` digits, nothing around it.
std::optional<std::int64_t> wholeNumber(std::string_view text, std::size_t digits) {
    // Signs, blanks and points are refused, so "-1" and " 7" give nothing while "007" gives 7. As
    // only digits are left, the conversion below takes in the whole text.
    if (text.empty() || text.size() > digits || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// An absent value or any other word becomes empty, which of() treats as no side.
std::string sideOf(const std::optional<std::string>& value) {
    return value == "home" || value == "away" ? *value : std::string();
}

} // namespace

std::optional<ScoreAlertParams> ScoreAlertParams::read(const Params& params) {
    ScoreAlertParams read;
    // Must come first, since text() looks in these parameters.
    read.params_ = params;
    const auto kind = read.text("kind");
    const auto scoreline = params.find("scoreline");
    // The scoreline has its own length limit, so it is looked up directly and not through text().
    if (!kind || scoreline == params.end() || scoreline->second.size() > maxScoreline) return std::nullopt;
    read.kind_ = *kind;
    read.scoreline_ = scoreline->second;
    read.yours_ = sideOf(read.text("yours"));
    read.side_ = sideOf(read.text("side"));
    if (const auto sport = read.text("sport")) read.sport_ = *sport;
    if (const auto points = read.text("points")) {
        const auto value = wholeNumber(*points, 3);
        // A number above the limit is ignored, not lowered to it.
        if (value && *value <= maxPoints) read.points_ = static_cast<int>(*value);
    }
    return read;
}

// Any kind not listed here counts as a kickoff.
ScoreMomentKind ScoreAlertParams::momentKind() const {
    if (kind_ == "goal") return ScoreMomentKind::goal;
    if (kind_ == "final") return ScoreMomentKind::final;
    if (kind_ == "halftime") return ScoreMomentKind::halftime;
    if (kind_ == "card") return ScoreMomentKind::card;
    return ScoreMomentKind::kickoff;
}

// A text over the limit counts as absent; it isn't cut. The size is in bytes, not letters.
std::optional<std::string> ScoreAlertParams::text(std::string_view key) const {
    const auto found = params_.find(std::string(key));
    if (found == params_.end() || found->second.size() > maxText) return std::nullopt;
    return found->second;
}

std::optional<std::string> ScoreAlertParams::name(std::string_view key) const {
    auto value = text(key);
    if (value)
        std::ranges::replace_if(*value, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
    return value;
}

// Goes from a side to that side's own parameter: if "yours" holds "away", the suffix is appended
// to "away" and the result is the key to read. Any key but "yours" and "side" is looked up afresh.
std::optional<std::string> ScoreAlertParams::of(std::string_view key, std::string_view suffix) const {
    const std::string side = key == "yours" ? yours_ : key == "side" ? side_ : sideOf(text(key));
    if (side.empty()) return std::nullopt;
    return text(side + std::string(suffix));
}

std::optional<int> ScoreAlertParams::goals(std::string_view key) const {
    const auto value = text(key);
    if (!value) return std::nullopt;
    const auto goals = wholeNumber(*value, maxDigits);
    if (!goals) return std::nullopt;
    return static_cast<int>(*goals);
}

// Runs that wholeNumber refuses are left out, so there may be fewer numbers than runs in the
// scoreline.
std::vector<int> ScoreAlertParams::scorelineNumbers() const {
    std::vector<int> numbers;
    for (const std::string& run : core::numberRuns(scoreline_))
        if (const auto number = wholeNumber(run, maxDigits)) numbers.push_back(static_cast<int>(*number));
    return numbers;
}

// Cutting by graphemes keeps a letter and its combining accents together.
std::string ScoreAlertParams::abbreviation(std::string_view tla, std::string_view language) {
    return core::upperCase(core::firstGraphemes(tla, abbreviationLength), language);
}

// Takes the six-digit form only: "#1a2B3c" passes, "#fff" doesn't.
bool ScoreAlertParams::isColor(std::string_view text) {
    return text.size() == 7 && text[0] == '#' && std::ranges::all_of(text.substr(1), core::isHexDigit);
}

// Expects exactly 19 characters, as in "kit:#112233:#445566", with the second colon at index 11.
// The length is tested first, so the index and both cuts stay inside the text.
std::optional<std::pair<std::string, std::string>> ScoreAlertParams::kitColors(std::string_view kit) {
    constexpr std::string_view prefix = "kit:";
    if (kit.size() != prefix.size() + 15 || !kit.starts_with(prefix) || kit[prefix.size() + 7] != ':') return std::nullopt;
    const std::string_view primary = kit.substr(prefix.size(), 7);
    const std::string_view secondary = kit.substr(prefix.size() + 8, 7);
    if (!isColor(primary) || !isColor(secondary)) return std::nullopt;
    return std::pair{std::string(primary), std::string(secondary)};
}

} // namespace kobble::helpers
