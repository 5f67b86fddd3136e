/*
 * Checks that the texts of a game show have the shape their reader expects, and that the sound ids
 * of the sounds format are known ones. gameFormat turns the show into a format name, and the rows
 * of keyRules with that name decide which keys are looked up and how their values are tested.
 * Faults are gathered in a list that goes back to the caller, so one bad key doesn't hide the
 * next. isShowText and areShowTexts are the basic tests, shared with the story shows' checks.
 */
#include "content/catalogs/story/ShowCatalog.hpp"
#include "content/validator/ContentValidatorSteps.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace kobble::content {
namespace {

constexpr std::string_view gamesFile = "shows.json";
// boardsFault spells this number out in its message, so the two must change together.
constexpr std::size_t fewestSurveyAnswers = 3;

// How a game reads a key of its text table: one text, a list of texts (a lone text counts as a
// list of one), or the survey's boards.
enum class TextKind { text, texts, boards };
struct KeyRule {
    std::string_view format; // the piece, or for the quiz its variant ("ladder" by default)
    std::string_view key;
    TextKind kind;
};
// The declared count must equal the number of rows: a row too many doesn't compile, and one too
// few leaves a blank rule at the end. A key without a row is not checked by the table. Spelling
// matters: cards and spelling use wrongSay, while ladder uses wrongSays.
constexpr std::array<KeyRule, 53> keyRules{{
    {"survey", "boards", TextKind::boards},       {"survey", "guessSay", TextKind::texts},
    {"survey", "rightSay", TextKind::texts},      {"cards", "thinkSay", TextKind::texts},
    {"cards", "higherSays", TextKind::texts},     {"cards", "lowerSays", TextKind::texts},
    {"cards", "wrongSay", TextKind::texts},       {"ladder", "prizes", TextKind::texts},
    {"ladder", "consolation", TextKind::text},    {"ladder", "audienceSays", TextKind::text},
    {"ladder", "nextContestant", TextKind::text}, {"ladder", "contestantSays", TextKind::texts},
    {"ladder", "thinkSays", TextKind::texts},     {"ladder", "rightSays", TextKind::texts},
    {"ladder", "wrongSays", TextKind::texts},     {"spelling", "words", TextKind::texts},
    {"spelling", "wrongSay", TextKind::texts},    {"sounds", "sounds", TextKind::texts},
    {"charades", "words", TextKind::texts},       {"charades", "actorSays", TextKind::texts},
    {"charades", "guessSays", TextKind::texts},   {"charades", "intro", TextKind::text},
    {"match", "intro", TextKind::text},           {"match", "breakCaption", TextKind::text},
    {"match", "calls", TextKind::texts},          {"match", "commentatorSays", TextKind::texts},
    {"match", "thinkSays", TextKind::texts},      {"match", "goodGameSays", TextKind::texts},
    {"chairs", "intro", TextKind::text},          {"chairs", "outSays", TextKind::texts},
    {"tug", "intro", TextKind::text},             {"tug", "heaveSays", TextKind::texts},
    {"hideSeek", "intro", TextKind::text},        {"hideSeek", "spots", TextKind::texts},
    {"hideSeek", "readySays", TextKind::texts},   {"hideSeek", "notHereSays", TextKind::texts},
    {"hideSeek", "foundSays", TextKind::texts},   {"race", "intro", TextKind::text},
    {"race", "events", TextKind::texts},          {"race", "warmUpSays", TextKind::texts},
    {"race", "commentSays", TextKind::texts},     {"race", "winSays", TextKind::texts},
    {"dominoes", "intro", TextKind::text},        {"dominoes", "setupCaption", TextKind::text},
    {"dominoes", "machineCaption", TextKind::text}, {"dominoes", "checkCaption", TextKind::text},
    {"dominoes", "goCaption", TextKind::text},    {"dominoes", "gapCaption", TextKind::text},
    {"dominoes", "endCaption", TextKind::text},   {"dominoes", "noReminder", TextKind::text},
    {"dominoes", "builderSays", TextKind::texts}, {"dominoes", "wobbleSays", TextKind::texts},
    {"dominoes", "proudSays", TextKind::texts},
}};

// Each board: a question text and at least three ranked answers, all texts.
std::optional<std::string> boardsFault(const JSONValue& value) {
    const auto* boards = std::get_if<JSONValue::Array>(&value.payload());
    if (boards == nullptr) return "must be a list of boards";
    // Stops at the first fault, so a list of boards yields one issue at most. Positions count from
    // zero: a fault in the second board reads "[1] ...".
    for (std::size_t i = 0; i < boards->size(); ++i) {
        const auto* board = std::get_if<JSONValue::Object>(&(*boards)[i].payload());
        if (board == nullptr) return fmt::format("[{}] must be a board", i);
        const auto answers = board->find("answers");
        // A missing answers key and one that isn't a list both become null here; the size and text
        // tests below rely on the null test running first.
        const auto* list = answers == board->end() ? nullptr : std::get_if<JSONValue::Array>(&answers->second.payload());
        if (list == nullptr || list->size() < fewestSurveyAnswers || !std::ranges::all_of(*list, isShowText))
            return fmt::format("[{}] needs at least 3 answers, all texts", i);
        // The question may be left out; it is tested only when given.
        if (const auto q = board->find("q"); q != board->end() && !isShowText(q->second))
            return fmt::format("[{}].q must be a text", i);
    }
    return std::nullopt;
}

// A quiz with no variant, or with one other than the four named here, counts as ladder and gets
// the ladder's rules. Other pieces are their own format.
std::string gameFormat(const ShowDefinition& show) {
    if (show.piece != "quiz") return show.piece;
    std::string variant = show.variant.value_or("");
    return variant == "survey" || variant == "cards" || variant == "spelling" || variant == "sounds" ? variant : "ladder";
}

} // namespace

// An empty string passes too. The function is handed to all_of by name, so an overload would make
// those calls ambiguous.
bool isShowText(const JSONValue& value) { return std::holds_alternative<std::string>(value.payload()); }

// An empty list passes, since all_of holds for an empty range.
bool areShowTexts(const JSONValue& value) {
    if (isShowText(value)) return true;
    const auto* list = std::get_if<JSONValue::Array>(&value.payload());
    return list != nullptr && std::ranges::all_of(*list, isShowText);
}

ContentValidator::Issues gameShowIssues(const ShowDefinition& show, const std::string& location) {
    ContentValidator::Issues issues;
    const std::string format = gameFormat(show);
    for (const auto& rule : keyRules) {
        if (rule.format != format) continue;
        const auto found = show.text.find(std::string(rule.key));
        // Every key in the table is optional: an absent one is no fault.
        if (found == show.text.end()) continue;
        const std::string at = location + "." + std::string(rule.key);
        if (rule.kind == TextKind::text && !isShowText(found->second)) addIssue(issues, gamesFile, at, "must be a text");
        if (rule.kind == TextKind::texts && !areShowTexts(found->second)) addIssue(issues, gamesFile, at, "must be texts");
        if (rule.kind == TextKind::boards)
            if (const auto fault = boardsFault(found->second)) addIssue(issues, gamesFile, at, *fault);
    }
    // The table covers the text key of this name; these ids are reported as a parameter, hence the
    // .params in the location.
    if (format == "sounds")
        for (const std::string& sound : show.ids("sounds"))
            if (!ShowPieces::sounds.contains(sound)) addIssue(issues, gamesFile, location + ".params.sounds", "unknown sound " + sound);
    return issues;
}

} // namespace kobble::content
