#pragma once

#include "content/text/Translations.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// What a pet may say: short lower-case lines without emoji, hashtags or the banned topics.
// Every operation is a pure function and may be called from any thread.
class ContentRules {
public:
    // The longest line a pet speaks, in user-perceived characters, a placeholder counting 6.
    static constexpr int maxLineLength = 60;
    // The longest story or content text.
    static constexpr int maxBeatLength = 140;

    enum class Category {
        holiday,
        religion,
        supernatural,
        death,
        illness,
        guilt,
        romance,
        politics,
        brand,
        mean,
        danger,
        punishment,
    };

    struct Violation {
        // "length", "empty", "emoji", "hashtag", "casing", "banned.<category>" or "banned.<language>".
        std::string rule;
        std::string detail;

        bool operator==(const Violation&) const = default;
        template <class Self = Violation>
        static constexpr auto fields() {
            return core::fields(core::field("rule", &Self::rule),
                                core::field("detail", &Self::detail));
        }
        // "rule: detail"
        std::string description() const;
    };

    using Names = std::set<std::string>;
    using Categories = std::set<Category>;

    // The banned words and phrases of a category, lower case, in their fixed order.
    static std::span<const std::string_view> banned(Category category);
    // Words that may stand capitalized in any line (exact, case-sensitive membership).
    static const std::set<std::string, std::less<>>& properNouns();

    // While one lives, bannedWords(text) on its thread keeps each answer and gives it again for the
    // same text: content validated again and again, as when packs are checked one after another,
    // searches each unchanged text once. Nested ones share the outermost's answers.
    class Remembering {
    public:
        Remembering();
        ~Remembering();
        Remembering(const Remembering&) = delete;
        Remembering& operator=(const Remembering&) = delete;
        struct Answers;

    private:
        std::unique_ptr<Answers> answers_; // none when an outer one keeps them
    };

    // bannedWords(text, categories) with every category.
    static std::vector<Violation> bannedWords(std::string_view text);
    // One violation per listed word of the given categories found in the text as a whole word,
    // ignoring case; within a category in list order.
    static std::vector<Violation> bannedWords(std::string_view text, const Categories& categories);
    // One violation per word of the translations' banned list found in the text, in list order;
    // Japanese, Chinese and Korean words match inside longer words too.
    static std::vector<Violation> bannedWords(std::string_view text, const Translations& translations);

    static bool containsEmoji(std::string_view text);

    // The violations of a line in check order: length, empty, emoji, hashtag, casing (when asked;
    // at most one report per word and 30 in all, more than a line within the length limit can
    // have) and banned words (brand names and the language's own words for a language other than
    // English, every category otherwise). Empty when the line passes. Every rule reads the line
    // and the names in composed form (NFC), and words end only between user-perceived characters.
    static std::vector<Violation> checkLine(std::string_view line, const Names& names, bool casing,
                                            const Translations* translations = nullptr);

    // A line the language model produced, cleaned up (trimmed, unquoted, first word lower-cased)
    // and checked against the pets' translations (Localizer::zida()); none when it cannot be used.
    static std::optional<std::string> acceptGeneratedLine(std::string_view text, const Names& names);
    static std::optional<std::string> acceptGeneratedLine(std::string_view text, const Names& names,
                                                          const Translations& petTranslations);
};

} // namespace kobble::content

template <>
struct kobble::core::EnumIds<kobble::content::ContentRules::Category> {
    static constexpr std::array<std::string_view, 12> ids{
        "holiday", "religion", "supernatural", "death", "illness", "guilt",
        "romance", "politics", "brand",        "mean",  "danger",  "punishment"};
};

KOBBLE_CODEC(kobble::content::ContentRules::Violation);
