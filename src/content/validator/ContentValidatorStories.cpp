/*
 * Checks that the texts and parameters of a story show have the shape its piece reads.
 * storyShowIssues walks the rows of storyKeys that belong to the show's piece and asks
 * storyKeyFault about each, which looks either in the parameters or in the texts, depending on the
 * row's kind. Lists of objects go on to objectsFault. A show whose piece has no row gets an empty
 * list, and for the others a last pass covers the text keys that end in "Says".
 */
#include "content/catalogs/story/ShowCatalog.hpp"
#include "content/validator/ContentValidatorSteps.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace kobble::content {
namespace {

constexpr std::string_view storiesFile = "shows.json";

// How a story piece reads a key: one text, a list of texts (a lone text counts as a list of one),
// riddle or demonstration objects, a yes-or-no parameter, or a parameter list of ids.
enum class StoryKind { text, texts, riddles, demos, flag, ids };
struct StoryKey {
    std::string_view piece;
    std::string_view key;
    StoryKind kind;
};

// The rows of one piece may repeat a key when it exists both as a text and as a parameter:
// journey's finds and science's demos are each checked once in either place. The declared count
// must equal the number of rows, because a row too few leaves a blank rule at the end and a row
// too many doesn't compile.
constexpr std::array<StoryKey, 61> storyKeys{{
    {"launch", "intro", StoryKind::text},           {"launch", "introFact", StoryKind::text},
    {"launch", "rocketNames", StoryKind::texts},    {"launch", "buildCaption", StoryKind::text},
    {"launch", "buildFact", StoryKind::text},       {"launch", "checklistCaption", StoryKind::text},
    {"launch", "checklist", StoryKind::texts},      {"launch", "trainingCaption", StoryKind::text},
    {"launch", "trainingFact", StoryKind::text},    {"launch", "countdownCaption", StoryKind::text},
    {"launch", "spaceCaption", StoryKind::text},    {"launch", "spaceFact", StoryKind::text},
    {"launch", "detourTitle", StoryKind::text},     {"launch", "detourCaption", StoryKind::text},
    {"launch", "flagCaption", StoryKind::text},     {"launch", "flagFact", StoryKind::text},
    {"launch", "moonwalkCaption", StoryKind::text}, {"launch", "moonwalkFact", StoryKind::text},
    {"launch", "homeCaption", StoryKind::text},     {"launch", "homeFact", StoryKind::text},
    {"launch", "winnerCaption", StoryKind::text},   {"launch", "detour", StoryKind::flag},
    {"giant", "intro", StoryKind::text},            {"giant", "riddles", StoryKind::riddles},
    {"giant", "stareCaption", StoryKind::text},     {"giant", "raceCaption", StoryKind::text},
    {"giant", "doorCaption", StoryKind::text},      {"giant", "friendsCaption", StoryKind::text},
    {"giant", "winnerCaption", StoryKind::text},
    {"heist", "intro", StoryKind::text},            {"heist", "steps", StoryKind::texts},
    {"heist", "goCaption", StoryKind::text},        {"heist", "closeCallCaption", StoryKind::text},
    {"heist", "vaultCaption", StoryKind::text},     {"heist", "shareCaption", StoryKind::text},
    {"silent", "intro", StoryKind::text},           {"silent", "cards", StoryKind::texts},
    {"silent", "chaseCards", StoryKind::texts},     {"silent", "actTwoCards", StoryKind::texts},
    {"mystery", "intro", StoryKind::text},          {"mystery", "cases", StoryKind::texts},
    {"mystery", "exhibits", StoryKind::texts},      {"mystery", "guiltyVerdict", StoryKind::text},
    {"mystery", "notGuiltyVerdict", StoryKind::text}, {"mystery", "treats", StoryKind::texts},
    {"mystery", "ruleOuts", StoryKind::texts},       {"mystery", "clues", StoryKind::texts},
    {"mystery", "sceneCaption", StoryKind::text},
    {"journey", "intro", StoryKind::text},          {"journey", "introFact", StoryKind::text},
    {"journey", "stops", StoryKind::texts},         {"journey", "facts", StoryKind::texts},
    {"journey", "finds", StoryKind::texts},         {"journey", "problemCaption", StoryKind::text},
    {"journey", "fixedCaption", StoryKind::text},   {"journey", "endCaption", StoryKind::text},
    {"journey", "endFact", StoryKind::text},        {"journey", "finds", StoryKind::ids},
    {"science", "intro", StoryKind::text},          {"science", "demos", StoryKind::demos},
    {"science", "demos", StoryKind::ids},
}};

// Each entry an object whose keys, when given, are texts: the riddles' questions and answers the
// panel offers and the giant speaks, the demonstrations' names and facts the panel shows.
std::optional<std::string> objectsFault(const JSONValue& value, std::string_view what, std::array<const char*, 2> keys) {
    // The message adds a plain "s" to what, so it has to be a singular noun that takes one:
    // "riddle" gives "must be a list of riddles".
    const auto* entries = std::get_if<JSONValue::Array>(&value.payload());
    if (entries == nullptr) return fmt::format("must be a list of {}s", what);
    // The first fault ends the search, so a key yields one issue at most. An empty list passes,
    // and so does an entry with neither key.
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const auto* entry = std::get_if<JSONValue::Object>(&(*entries)[i].payload());
        if (entry == nullptr) return fmt::format("[{}] must be a {}", i, what);
        for (const char* key : keys)
            if (const auto found = entry->find(key); found != entry->end() && !isShowText(found->second))
                return fmt::format("[{}].{} must be a text", i, key);
    }
    return std::nullopt;
}

// No value means no fault, which includes a key the show doesn't have. Flags and ids are settled
// first because they come from the show's parameters; the lookup in show.text further down would
// not be the right place for them.
std::optional<std::string> storyKeyFault(const ShowDefinition& show, const StoryKey& rule) {
    if (rule.kind == StoryKind::flag) {
        const auto param = show.param(rule.key);
        // The value must be a real boolean; the string "true" is a fault.
        if (param && !std::holds_alternative<bool>(param->payload())) return "must be true or false";
        return std::nullopt;
    }
    if (rule.kind == StoryKind::ids) {
        const auto param = show.param(rule.key);
        // The list is null both for an absent parameter and for one of another type, so the next
        // line tests param again to let the absent one pass. Unlike texts, a lone string is not
        // accepted here. Whether the ids exist is not checked.
        const auto* list = param ? std::get_if<JSONValue::Array>(&param->payload()) : nullptr;
        if (param && (list == nullptr || !std::ranges::all_of(*list, isShowText))) return "must be a list of ids";
        return std::nullopt;
    }
    const auto found = show.text.find(std::string(rule.key));
    if (found == show.text.end()) return std::nullopt;
    switch (rule.kind) {
    // The optional is written out because nullopt and a bare string literal have no common type
    // for the ?: to return.
    case StoryKind::text: return isShowText(found->second) ? std::nullopt : std::optional<std::string>("must be a text");
    case StoryKind::texts: return areShowTexts(found->second) ? std::nullopt : std::optional<std::string>("must be texts");
    case StoryKind::riddles: return objectsFault(found->second, "riddle", {"q", "answer"});
    case StoryKind::demos: return objectsFault(found->second, "demonstration", {"name", "fact"});
    // Both kinds have already returned above. They are listed so that the switch names every
    // StoryKind, which lets a compiler warn when a new kind is added without a case.
    case StoryKind::flag:
    case StoryKind::ids: break;
    }
    return std::nullopt;
}

} // namespace

ContentValidator::Issues storyShowIssues(const ShowDefinition& show, const std::string& location) {
    ContentValidator::Issues issues;
    bool storied = false;
    for (const auto& rule : storyKeys) {
        if (rule.piece != show.piece) continue;
        // Set by a row for the piece, whether or not the show has the key.
        storied = true;
        if (const auto problem = storyKeyFault(show, rule)) {
            // A faulty detour flag is located at ".params.detour", a faulty intro text at
            // ".intro".
            const bool param = rule.kind == StoryKind::flag || rule.kind == StoryKind::ids;
            const std::string where = param ? ".params." : ".";
            addIssue(issues, storiesFile, location + where + std::string(rule.key), *problem);
        }
    }
    // Pieces without rows stop here, so their "Says" keys are not tested by this function. For
    // story pieces the pass below can't report a key twice, as no key in the table ends in "Says".
    if (!storied) return issues;
    // Every pet's line list of a story ("…Says") is drawn from as a list of texts.
    for (const auto& [key, value] : show.text)
        if (key.ends_with("Says") && !areShowTexts(value))
            addIssue(issues, storiesFile, location + "." + key, "must be texts");
    return issues;
}

} // namespace kobble::content
