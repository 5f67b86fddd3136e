/*
 * Walks a show catalog once and turns each broken rule into an issue with a file, a location and a
 * message; nothing stops at the first fault, so one run can report many. ShowChecks::issues drives
 * it: for each show it tests the plain fields, sends the texts through TextWalk, then tests
 * questions, learning rules and parameter lists, and adds what the game, story and piece-key
 * checks return. The helpers append to one shared list, so issues come out in catalog order, with
 * the catalog's size judged last.
 */
#include "content/validator/ShowChecks.hpp"

#include "content/validator/ContentValidatorSteps.hpp"
#include "content/validator/TextChecks.hpp"
#include "content/catalogs/NestingLimit.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "content/text/TextMeasure.hpp"
#include "content/text/TextPattern.hpp"
#include "content/validator/ShowPieceKeys.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <set>

namespace kobble::content {

namespace {

using Issues = ContentValidator::Issues;

constexpr std::string_view showsFile = "shows.json";
// Inclusive, so a show may run to the end of the day: [18, 24] is accepted, [18, 25] is not.
constexpr int longestHour = 24;
// The question messages spell this number and the range 0 to 3 out as text, so they have to change
// together with it. The same goes for the two minimums below and their messages.
constexpr std::size_t answersPerQuestion = 4;
constexpr std::size_t fewestLearnedFacts = 2;
constexpr std::size_t fewestShows = 10;
// The parameter lists that must match the text lists of the same key.
constexpr std::array<std::string_view, 6> listedKeys{"sounds", "events",  "spots",
                                                     "finds",  "catches", "demos"};

void addShowIssue(Issues& issues, std::string location, std::string message) {
    issues.push_back({std::string(showsFile), std::move(location), std::move(message)});
}

// A JSON value as messages quote it: scalars as text, anything else (or nothing) as empty text.
std::string quoted(const JSONValue::Object& object, const std::string& key) {
    // A missing key and a value without a text form both give empty text, so callers can use the
    // result in a message, or test it for empty, without looking the key up first.
    const auto it = object.find(key);
    if (it == object.end()) return {};
    return it->second.stringValue().value_or("");
}

// Checks every text the show may put on screen; a key ending in "Says" marks a pet's line.
class TextWalk {
public:
    // Keeps references only: the issue list and the names have to outlive the walk, and what it
    // finds lands directly in the caller's list.
    TextWalk(Issues& issues, const ContentValidator::Names& names) : issues_(issues), names_(names) {}

    // `depth` counts the arrays and objects around `value`, itself included when it is one.
    void walk(const JSONValue& value, const std::string& key, const std::string& location, int depth = 0) {
        const auto* object = std::get_if<JSONValue::Object>(&value.payload());
        const auto* array = std::get_if<JSONValue::Array>(&value.payload());
        // A container at depth 0 is tested as level 1, one inside it as level 2, and so on. One
        // that is too deep gets a single issue and is not entered, which bounds the recursion
        // however deeply the content nests.
        if ((object || array) && nestsTooDeep(depth + 1)) {
            addShowIssue(issues_, location, nestingMessage());
        } else if (object) {
            for (const auto& [entryKey, entry] : *object) {
                // A question's parts speak in the voice of the key that holds the question.
                const bool questionPart = entryKey == "q" || entryKey == "answers" || entryKey == "answer";
                // With {"hostSays": {"q": "..."}} the inner text is still walked under "hostSays"
                // and judged as a pet's line; under its own key "q" it would get only the plain
                // text checks. The location takes the real key either way.
                walk(entry, questionPart ? key : entryKey, location + "." + entryKey, depth + 1);
            }
        } else if (array) {
            for (std::size_t i = 0; i < array->size(); ++i) {
                // Entries inherit the list's key, so every text in a "...Says" list is judged as a
                // pet's line. The index goes into the location only.
                walk((*array)[i], key, fmt::format("{}[{}]", location, i), depth + 1);
            }
        } else if (const auto* text = std::get_if<std::string>(&value.payload())) {
            if (key.ends_with("Says")) {
                TextChecks::lineRuleIssues(issues_, *text, names_, showsFile, location);
            } else {
                plainText(*text, location);
            }
        }
    }

private:
    void plainText(const std::string& text, const std::string& location) {
        for (const auto& violation : ContentRules::bannedWords(text))
            addShowIssue(issues_, location, violation.description());
        const auto length = graphemeCount(text);
        // Length is counted in graphemes, not bytes, so an accented letter does not cost extra. A
        // text of exactly the maximum passes.
        if (length > TextChecks::maxTextLength) {
            addShowIssue(issues_, location,
                fmt::format("length: {} > {}: {}", length, TextChecks::maxTextLength, text));
        }
    }

    Issues& issues_;
    const ContentValidator::Names& names_;
};

// Only the count and the range are tested, not the order of the two: [22, 6] is as well formed as
// [9, 17].
bool hoursWellFormed(const std::vector<int>& hours) {
    return hours.size() == 2 &&
           std::all_of(hours.begin(), hours.end(), [](int hour) { return hour >= 0 && hour <= longestHour; });
}

// Four answers and the index of the right one; a right index given as text counts when it reads
// as a number, and it is truncated toward zero.
bool questionWellFormed(const JSONValue::Object& question) {
    const auto answers = question.find("answers");
    // A missing "answers" and one that cannot be read as a list of texts both end up as no list,
    // and fail the same way.
    const auto listed = answers == question.end() ? std::nullopt : answers->second.stringArray();
    if (!listed || listed->size() != answersPerQuestion) return false;
    const auto right = question.find("right");
    const auto index = right == question.end() ? std::nullopt : right->second.doubleValue();
    if (!index || !std::isfinite(*index)) return false;
    // 3.9 becomes 3 and passes, while 4 fails because the index starts at 0.
    const double whole = std::trunc(*index);
    return whole >= 0 && whole < static_cast<double>(answersPerQuestion);
}

// A ladder question's level and right option, when given, are whole numbers (the right one of the
// four options); a fraction or a text that is no number would be judged as something else.
bool ladderQuestionWellFormed(const JSONValue::Object& question) {
    // A missing key passes, since both fields are optional; a present one needs a finite whole
    // number within whichever bounds are given. Level has no bounds, so -2 passes and 1.5 fails.
    const auto whole = [&](const std::string& key, std::optional<double> lowest, std::optional<double> highest) {
        const auto it = question.find(key);
        if (it == question.end()) return true;
        const auto value = it->second.doubleValue();
        return value && std::isfinite(*value) && std::trunc(*value) == *value && (!lowest || *value >= *lowest) &&
               (!highest || *value <= *highest);
    };
    return whole("level", std::nullopt, std::nullopt) &&
           whole("right", 0.0, static_cast<double>(answersPerQuestion - 1));
}

void learningIssues(Issues& issues, const ShowDefinition& show, const std::string& location) {
    // Static, so the pattern is built once, on the first call. Both parts need two digits: 02-09
    // fits, 2-9 and 13-01 do not.
    static const TextPattern monthDay("(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])");
    if (show.strings("learned").size() < fewestLearnedFacts) {
        addShowIssue(issues, location, "learning shows need at least 2 text.learned facts");
    }
    const auto source = show.sourceURL();
    const auto sourceName = show.sourceName();
    // The whole condition is negated so that the source is read only when it exists. Either half
    // missing gives the same single message.
    if (!(source && source->scheme() == "https" && sourceName && !sourceName->empty())) {
        addShowIssue(issues, location, "learning shows need params.sourceURL (https) and text.sourceName");
    }
    if (const auto day = show.onThisDay(); day && !monthDay.matchesWhole(*day)) {
        addShowIssue(issues, location, "params.onThisDay must be MM-DD: " + *day);
    }
    for (const auto& question : show.objects("questions")) {
        if (quoted(question, "why").empty()) {
            addShowIssue(issues, location + ".questions", "learning questions need a why: " + quoted(question, "q"));
        }
    }
}

void parameterListIssues(Issues& issues, const ShowDefinition& show, const std::string& location) {
    if (!show.params || show.params->empty()) return;
    for (const auto key : listedKeys) {
        const auto it = show.params->find(std::string(key));
        if (it == show.params->end()) continue;
        const auto listed = it->second.stringArray();
        // A value that is no list has no length to compare and is passed over here; for "catches",
        // pieceKeyProblems reports it for the pieces it covers.
        if (!listed) continue;
        // The texts under a key may be plain strings or objects, so both readings are counted and
        // the larger one taken. Three sounds beside two texts give "params.sounds has 3,
        // text.sounds has 2".
        const auto texts = std::max(show.strings(key).size(), show.objects(key).size());
        if (listed->size() != texts) {
            addShowIssue(issues, location,
                fmt::format("params.{0} has {1}, text.{0} has {2}", key, listed->size(), texts));
        }
    }
}

} // namespace

ContentValidator::Issues ShowChecks::issues(const ShowCatalog& shows, const ContentValidator::Names& names) {
    Issues issues;
    // Holds a reference to the list above, which therefore has to be declared first.
    TextWalk texts(issues, names);
    std::set<std::string, std::less<>> seen;
    for (const auto& show : shows.shows) {
        const auto location = "shows." + show.id;
        // A repeated id is reported from its second use on, and that show still goes through all
        // the other checks. Its issues carry the same location as those of the first.
        if (!seen.insert(show.id).second) addShowIssue(issues, location, "id used twice");
        if (!ShowPieces::all.contains(show.piece)) addShowIssue(issues, location, "unknown piece " + show.piece);
        if (!ShowPieces::categories.contains(show.category))
            addShowIssue(issues, location, "unknown category " + show.category);
        if (show.hours && !hoursWellFormed(*show.hours)) addShowIssue(issues, location, "hours must be [from, to]");
        // The space keeps the last word of the name apart from the first word of the blurb.
        for (const auto& violation : ContentRules::bannedWords(show.name + " " + show.blurb)) {
            addShowIssue(issues, location, violation.description());
        }
        for (const auto& [key, value] : show.text)
            texts.walk(value, key, location + "." + key);
        for (const auto& question : show.objects("questions")) {
            // The ladder rule runs only on a question that has passed the general one, so each
            // question gets at most one message here. A right index of 1.5 shows the difference:
            // it is truncated to 1 for other shows but refused for a ladder.
            if (!questionWellFormed(question)) {
                addShowIssue(issues, location + ".questions",
                    "needs 4 answers and a right one: " + quoted(question, "q"));
            } else if (show.variant == "ladder" && !ladderQuestionWellFormed(question)) {
                // The ladder quiz reads its questions' level and right option as whole numbers.
                addShowIssue(issues, location + ".questions",
                    "needs a whole level and a right option from 0 to 3: " + quoted(question, "q"));
            }
        }
        if (show.isLearning()) learningIssues(issues, show, location);
        parameterListIssues(issues, show, location);
        for (auto& issue : gameShowIssues(show, location)) issues.push_back(std::move(issue));
        for (auto& issue : storyShowIssues(show, location)) issues.push_back(std::move(issue));
        // The key returned by the piece check completes the location, as in
        // "shows.<id>.segments[2]".
        for (const auto& [where, message] : pieceKeyProblems(show)) addShowIssue(issues, location + "." + where, message);
    }
    // Counts entries, so shows that share an id count separately.
    if (shows.shows.size() < fewestShows) addShowIssue(issues, "shows", "expected at least 10 shows");
    return issues;
}

} // namespace kobble::content
