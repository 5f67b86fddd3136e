#include "content/text/TranslationPass.hpp"

#include "content/catalogs/NestingLimit.hpp"
#include "content/text/Translations.hpp"
#include "core/codec/Json.hpp"

#include <array>

namespace kobble::content {

const TranslationPass::KeySet& TranslationPass::untranslated() {
    // clang-format off
    static const KeySet keys{
        "id", "kind", "coat", "pet", "petSpecies", "group", "sources", "defaultDelivery", "urgency",
        "fur", "color", "shape", "slot", "tier", "traits", "traitPool", "actor", "action", "target",
        "mood", "effect", "pose", "kindAlt", "pronoun", "rehearsals", "calendar", "everyday", "default",
        "options", "trait", "template", "$comment", "version", "language", "day", "how", "item",
        "requires", "role", "type", "key", "steps", "choiceID", "condition", "rare", "format", "actors",
        "affinity", "affinityBoth", "affinityFromAll", "anyTrait", "crushOn", "energy", "issue",
        "owners", "roleOrder", "trust", "a", "b", "kinds", "moods", "piece", "variant", "category",
        "params", "hours", "curtain", "backdrop", "needs", "minCast", "risk", "borrow", "loan",
        "caseAnswer", "caseRuling", "caseVerdict", "reports", "judges", "when", "evidence", "props",
        "stool", "lightBar", "small", "medium", "large", "time"
    };
    // clang-format on
    return keys;
}

const std::map<std::string, TranslationPass::KeySet, std::less<>>& TranslationPass::displayedNames() {
    static const std::map<std::string, KeySet, std::less<>> table{
        {"cosmetics.json", {"name", "job"}},
        {"facts.json", {"name"}},
        // A memory keeps its English template and fillers, so it reads in whatever language is
        // chosen later.
        {"beats.json", {"places", "topics", "tag", "title", "text", "nextTime", "gift", "template"}},
        {"surprises.json", {"template", "gifts", "chatTopics"}},
        {"helpers.json", {"needs", "options"}},
        {"events.json", {"name", "short", "choice", "calendar", "everyday", "rehearsals"}},
        {"strays.json", {"likes", "dislikes"}},
        {"traits.json", {"label"}},
        {"shows.json", {"name", "steps"}},
        {"belongings.json", {"name", "topic"}},
        {"cases.json", {"topic", "signText"}},
        {"species.json", {"kinds", "likes", "dislikes"}},
        // A sign's word travels as written and is shown in the reader's language.
        {"deliveries.json", {"signs", "sign"}},
    };
    return table;
}

const std::map<std::string, TranslationPass::KeySet, std::less<>>& TranslationPass::storedNames() {
    // Besides the names shown translated: ids, colours, links, art and names that stay as written.
    static const auto table = [] {
        std::map<std::string, KeySet, std::less<>> kept{
            {"events.json", {"finale", "events"}},
            {"species.json", {"likes", "dislikes"}},
            {"strays.json", {"name"}},
            {"alerts.json", {"helpers", "accent", "tint", "ink", "icon", "reaction", "when"}},
            {"helpers.json", {"tile", "icon", "alertStyle", "home", "handling"}},
            {"motions.json",
             {"id", "pose", "mood", "effect", "prop", "at", "sound", "ease", "use", "color", "color2"}},
            {"celebrations.json",
             {"team", "name", "do", "names", "party", "rivals", "defaults", "id", "formation", "beat", "prop",
              "wear", "move", "finale"}},
            {"belongings.json", {"prop", "color2"}},
            {"deliveries.json",
             {"suggest", "enter", "exit", "move", "prop", "sign", "signs", "face", "tint", "ink", "motion", "art",
              "at", "good", "blocked", "confusables", "limits", "level", "place"}},
            {"services.json", {"name", "feed", "page"}},
            // A story effect's words are codes its effect reads ("phone": call, a, b, yes), a
            // surprise's "line" names a line pool, and its "tag" only groups surprises: no view
            // shows it.
            {"beats.json", {"gossip", "truce"}},
            {"surprises.json",
             {"caper", "crewForm", "crewJoin", "crewLeave", "crewOf", "gossip", "phone", "tax", "truce", "line",
              "tag"}},
            // An officer keeps the name it was given in any language; a judge's kind is a kind's id.
            {"cases.json", {"names", "judgeKinds"}},
            {"cosmetics.json", {"occasions"}},
            // A pet's name is never a word to translate: "Tabs" is a cat, not the layout.
            {"zida.json", {"name"}},
        };
        for (const auto& [file, keys] : displayedNames()) kept[file].insert(keys.begin(), keys.end());
        return kept;
    }();
    return table;
}

std::string_view TranslationPass::contextOf(std::string_view fileName) {
    if (fileName == "traits.json") return "trait";
    // A sign's word is shown apart from the same word read as a code ("yes" of a phone call).
    if (fileName == "deliveries.json") return "sign";
    return "";
}

std::string TranslationPass::shownKey(std::string_view fileName, std::string_view text) {
    const std::string_view context = contextOf(fileName);
    return context.empty() ? std::string(text) : std::string(context) + "|" + std::string(text);
}

std::string_view TranslationPass::listContext(std::string_view fileName, std::string_view key) {
    // Some languages agree a delivery's mood with the word for mood ("Спокойное").
    if (fileName == "deliveries.json" && key == "moodSet") return "delivery mood";
    return "";
}

bool TranslationPass::isPetVoice(std::string_view fileName) {
    static constexpr std::array<std::string_view, 6> storyFiles{
        "beats.json", "surprises.json", "events.json", "shows.json", "cases.json", "celebrations.json",
    };
    if (fileName.starts_with("lines/")) return true;
    for (const auto file : storyFiles) {
        if (fileName == file) return true;
    }
    return false;
}

const TranslationPass::KeySet& TranslationPass::petVoicedKeys(std::string_view fileName) {
    static const KeySet none;
    static const KeySet helperLine{"line"};
    return fileName == "helpers.json" ? helperLine : none;
}

namespace {

using core::detail::DecodeFailure;

// Where a text stands: the file (empty for a tree of no file), the context of the list around it,
// and the pets' table for the file's pet-voiced keys (none where the same table serves both).
struct Place {
    std::string_view fileName;
    std::string_view context;
    const Translations* pets = nullptr;
};

// `depth` counts the arrays and objects around `value`, itself included when it is one.
nlohmann::json translateAt(const nlohmann::json& value, const Translations& translations,
                           const TranslationPass::KeySet& skip, std::optional<std::string_view> key, int depth,
                           Place place) {
    if (key && skip.contains(*key)) return value;
    if ((value.is_array() || value.is_object()) && nestsTooDeep(depth + 1)) core::detail::fail(nestingMessage());
    switch (value.type()) {
    case nlohmann::json::value_t::string: {
        const auto& text = value.get_ref<const std::string&>();
        const auto found = translations.strings.find(
            place.context.empty() ? text : std::string(place.context) + "|" + text);
        return found == translations.strings.end() ? value : nlohmann::json(found->second);
    }
    case nlohmann::json::value_t::array: {
        // Elements stand under the array's own key.
        auto out = nlohmann::json::array();
        for (std::size_t i = 0; i < value.size(); ++i) {
            try {
                out.push_back(translateAt(value[i], translations, skip, key, depth + 1, place));
            } catch (DecodeFailure& failure) {
                core::detail::prependIndex(failure, i);
                throw;
            }
        }
        return out;
    }
    case nlohmann::json::value_t::object: {
        auto out = nlohmann::json::object();
        for (const auto& [name, member] : value.items()) {
            try {
                const std::string_view listed = TranslationPass::listContext(place.fileName, name);
                const bool voiced = place.pets != nullptr && TranslationPass::petVoicedKeys(place.fileName).contains(name);
                out[name] = translateAt(member, voiced ? *place.pets : translations, skip, name, depth + 1,
                                        {place.fileName, listed.empty() ? place.context : listed, place.pets});
            } catch (DecodeFailure& failure) {
                core::detail::prependKey(failure, name);
                throw;
            }
        }
        return out;
    }
    default:
        return value;
    }
}

std::expected<nlohmann::json, core::DecodeError> translateTree(const nlohmann::json& value,
                                                               const Translations& translations,
                                                               const TranslationPass::KeySet& skip,
                                                               std::optional<std::string_view> key,
                                                               std::string_view fileName,
                                                               const Translations* pets = nullptr) {
    try {
        return translateAt(value, translations, skip, key, 0, {fileName, {}, pets});
    } catch (DecodeFailure& failure) {
        return std::unexpected(core::DecodeError{std::move(failure.path), std::move(failure.message)});
    }
}

} // namespace

std::expected<nlohmann::json, core::DecodeError>
TranslationPass::translate(const nlohmann::json& value, const Translations& translations, const KeySet& skip,
                           std::optional<std::string_view> key) {
    return translateTree(value, translations, skip, key, {});
}

std::string TranslationPass::translateFile(std::string_view fileName, std::string bytes,
                                           const Translations& translations,
                                           const Translations* petTranslations) {
    const bool wholeVoiced = isPetVoice(fileName);
    const Translations& table = petTranslations != nullptr && wholeVoiced ? *petTranslations : translations;
    const Translations* pets =
        petTranslations != nullptr && !wholeVoiced && !petVoicedKeys(fileName).empty() ? petTranslations : nullptr;
    // An empty table, English's among them, must cost nothing: the file is not even parsed.
    if (table.strings.empty() && (pets == nullptr || pets->strings.empty())) return bytes;

    const auto parsed = core::parseJson(bytes);
    if (!parsed) return bytes; // decoding reports it

    KeySet skip = untranslated();
    if (const auto row = storedNames().find(fileName); row != storedNames().end()) {
        skip.insert(row->second.begin(), row->second.end());
    }
    try {
        const auto translated = translateTree(*parsed, table, skip, std::nullopt, fileName, pets);
        return translated ? translated->dump() : bytes;
    } catch (const nlohmann::json::exception&) {
        // A translation that is not valid UTF-8 cannot be written; decode the file as it was.
        return bytes;
    }
}

} // namespace kobble::content
