#pragma once

#include "core/codec/DecodeError.hpp"

#include <expected>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace kobble::content {

struct Translations;

// Puts the English texts of a content file into the language they will be shown or spoken in,
// before the file is decoded. Texts under identifier-like keys stay English.
struct TranslationPass {
    using KeySet = std::set<std::string, std::less<>>;

    // Keys whose values stay English in every file, at any depth.
    static const KeySet& untranslated();
    // Further keys left in English per file, by file name relative to the content folder.
    static const std::map<std::string, KeySet, std::less<>>& storedNames();
    // Those of them the program translates where it shows them or a pet says them: the names and
    // texts kept in English in memories, the household and the wardrobe.
    static const std::map<std::string, KeySet, std::less<>>& displayedNames();

    // Files whose texts the pets voice: line files and the story catalogs.
    static bool isPetVoice(std::string_view fileName);
    // The keys, at any depth, of a file the interface speaks under which a pet speaks instead: a
    // helper's own line, which its pet says among the pool's.
    static const KeySet& petVoicedKeys(std::string_view fileName);
    // The context the shown names of a file are asked with ("trait|Proud": a pet's trait, not the
    // mood of a delivery); empty for a file whose names are asked as they stand.
    static std::string_view contextOf(std::string_view fileName);
    // The key a shown name of the file is asked with: its text after the file's context.
    static std::string shownKey(std::string_view fileName, std::string_view text);
    // The context the texts under a list of the file are asked with, by the list's key ("delivery
    // mood|Calm": the mood a delivery shows, worded apart from a calm pet's); empty for none.
    static std::string_view listContext(std::string_view fileName, std::string_view key);

    // A copy of `value` with every text that `translations` holds replaced by its translation,
    // except under the keys of `skip` (the value standing under `key`, none at a file's top level,
    // included). Object keys are never translated; matching is exact. A tree nesting deeper than
    // the codec's limit is refused, naming the path where it goes too deep.
    [[nodiscard]] static std::expected<nlohmann::json, core::DecodeError> translate(const nlohmann::json& value, const Translations& translations,
                                    const KeySet& skip, std::optional<std::string_view> key);

    // The bytes to decode for a content file: translated with the pets' table (when given and the
    // file or the key is pet-voiced) or else the interface table. `bytes` comes back unchanged when
    // the tables it needs are empty or the file does not parse as JSON.
    static std::string translateFile(std::string_view fileName, std::string bytes,
                                     const Translations& translations, const Translations* petTranslations);
};

} // namespace kobble::content
