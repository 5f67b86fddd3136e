/*
 * Compares the shape of a show's text values with the way its piece reads them, and returns the
 * mismatches as pairs of place and message. A show of another piece leaves at once with no
 * problems. For the rest, each text key is sorted by name into single text, list of texts or
 * segments and tested by the matching predicate; a key that fits no group passes unreported.
 */
#include "content/validator/ShowPieceKeys.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace kobble::content {
namespace {

constexpr std::array<std::string_view, 5> kPieces{"news", "highlights", "documentary", "awards", "calm"};

// Read as one text.
constexpr std::array<std::string_view, 30> kTexts{
    "intro",        "deskTitle",      "quietNight",   "noWeather",    "interviewCaption", "archive",
    "carpetCaption", "specialAward",  "endCaption",   "howTo",        "inCaption",        "outCaption",
    "calmCaption",  "giantCaption",   "plantCaption", "quietCaption", "growCaption",      "bloomCaption",
    "releaseCaption", "focusCaption", "gustCaption",  "backCaption",  "mostLiked",        "troublemaker",
    "napper",       "drama",          "snacker",      "explorer",     "friend",           "dancer"};
// Read as a list of texts, like every pet's lines ("…Says"): a lone text is a list of one.
constexpr std::array<std::string_view, 7> kLists{"finally", "calls", "scenes", "stretches", "stories", "catches", "strokes"};

// Arrays and objects are ruled out by type first, so the result for them does not depend on what
// stringValue gives.
bool isText(const JSONValue& value) {
    return !std::holds_alternative<JSONValue::Array>(value.payload()) &&
           !std::holds_alternative<JSONValue::Object>(value.payload()) && value.stringValue().has_value();
}

// Stricter than isText: each entry has to be a real string, so ["a", 3] fails. An empty array
// passes.
bool allTexts(const JSONValue& value) {
    const auto* array = std::get_if<JSONValue::Array>(&value.payload());
    return array != nullptr &&
           std::ranges::all_of(*array, [](const JSONValue& entry) { return std::holds_alternative<std::string>(entry.payload()); });
}

bool isTextList(const JSONValue& value) {
    return std::holds_alternative<JSONValue::Array>(value.payload()) ? allTexts(value) : isText(value);
}

// Both fields have to be present as strings; a numeric title fails, and extra fields are ignored.
bool isSegment(const JSONValue& value) {
    const auto* object = std::get_if<JSONValue::Object>(&value.payload());
    if (object == nullptr) return false;
    return std::ranges::all_of(std::array{"title", "body"}, [&](const char* field) {
        const auto found = object->find(field);
        return found != object->end() && std::holds_alternative<std::string>(found->second.payload());
    });
}

} // namespace

std::vector<std::pair<std::string, std::string>> pieceKeyProblems(const ShowDefinition& show) {
    std::vector<std::pair<std::string, std::string>> problems;
    // This also skips the params.catches test at the end, so other pieces are never judged on it.
    if (std::ranges::find(kPieces, show.piece) == kPieces.end()) return problems;
    for (const auto& [key, value] : show.text) {
        // No key stands in both tables, and none of the single texts ends in "Says", so the order
        // of these branches does not decide a key's group.
        if (std::ranges::find(kTexts, key) != kTexts.end() && !isText(value)) {
            problems.emplace_back(key, "must be a text");
        } else if ((std::ranges::find(kLists, key) != kLists.end() || key.ends_with("Says")) && !isTextList(value)) {
            problems.emplace_back(key, "must be a text or a list of texts");
        } else if (key == "segments") {
            const auto* segments = std::get_if<JSONValue::Array>(&value.payload());
            // Without an array there are no entries to look at, so the loop moves on to the next
            // text key.
            if (segments == nullptr) {
                problems.emplace_back(key, "must be a list of segments");
                continue;
            }
            // Each bad entry gets its own problem; a third segment without a body is reported at
            // "segments[2]".
            for (std::size_t i = 0; i < segments->size(); ++i)
                if (!isSegment((*segments)[i]))
                    problems.emplace_back(key + "[" + std::to_string(i) + "]", "needs a text title and body");
        }
    }
    // Optional, but when given it has to be an array: the lone text that text.catches may hold is
    // not accepted here.
    if (const auto ids = show.param("catches"); ids && !allTexts(*ids))
        problems.emplace_back("params.catches", "must be a list of catch ids");
    return problems;
}

} // namespace kobble::content
