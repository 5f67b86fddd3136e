#include "content/l10n/KeyCheck.hpp"

#include <gtest/gtest.h>
#include <ostream>

namespace kobble::content {

// Shown by its texts when a check of it fails.
void PrintTo(const KeyCheck::Broken& broken, std::ostream* out) { *out << broken.problem << ": " << broken.key; }

namespace KOBBLE_TEST_UNIT {

KeyList listOf(std::initializer_list<TextKey> keys) {
    KeyList list;
    for (const auto& key : keys) list.add(key);
    return list;
}

Translations translations(std::string language, std::map<std::string, std::string> strings,
                          std::vector<std::string> banned = {}) {
    return {.language = std::move(language), .strings = std::move(strings), .banned = std::move(banned)};
}

const TextKey days{.text = "{n, plural, one {# day} other {# days}} left"};
const TextKey hello{.text = "Hello, {name}"};
const TextKey line{.text = "a nap for {name}", .petVoiced = true, .maxLength = 60};

TEST(KeyCheck, ACompleteTranslationPasses) {
    const auto check = KeyCheck::of(listOf({days, hello, line}),
                                    translations("ru", {{days.text, "осталось {n, plural, one {# день} few {# дня} many {# дней} other {# дня}}"},
                                                        {hello.text, "Привет, {name}"},
                                                        {line.text, "сон для {name}"}}));
    EXPECT_TRUE(check.passes());
    EXPECT_TRUE(check.stale.empty());
}

TEST(KeyCheck, FindsWhatIsMissingStaleOrBroken) {
    struct Case {
        const char* what;
        Translations translations;
        std::vector<std::string> missing;
        std::vector<std::string> stale;
        std::vector<KeyCheck::Broken> broken;
    };
    const std::string longLine = "une très longue sieste pour {name}, bien au chaud sous la couverture du canapé";
    const Case cases[] = {
        {"a key missing", translations("de", {{hello.text, "Hallo, {name}"}}), {line.text}, {}, {}},
        {"a stale key", translations("de", {{hello.text, "Hallo, {name}"}, {line.text, "ein nickerchen für {name}"}, {"Gone", "Weg"}}),
         {}, {"Gone"}, {}},
        {"a placeholder dropped", translations("de", {{hello.text, "Hallo!"}, {line.text, "ein nickerchen für {name}"}}),
         {}, {}, {{hello.text, "placeholder lost: {name}"}}},
        {"a placeholder added", translations("de", {{hello.text, "Hallo, {name} und {who}"}, {line.text, "ein nickerchen für {name}"}}),
         {}, {}, {{hello.text, "placeholder added: {who}"}}},
        {"a pet line too long", translations("fr", {{hello.text, "Bonjour, {name}"}, {line.text, longLine}}),
         {}, {}, {{line.text, "too long for a pet: 78 > 60"}}},
        {"a word the language bans", translations("es", {{hello.text, "Hola, {name}"}, {line.text, "una siesta maldita para {name}"}}, {"maldita"}),
         {}, {}, {{line.text, "banned.es: maldita"}}},
        {"a brand in any language", translations("es", {{hello.text, "Hola, {name}"}, {line.text, "una siesta en youtube para {name}"}}),
         {}, {}, {{line.text, "banned.brand: youtube"}}},
    };
    const KeyList list = listOf({hello, line});
    for (const auto& c : cases) {
        const auto check = KeyCheck::of(list, c.translations);
        EXPECT_EQ(check.missing, c.missing) << c.what;
        EXPECT_EQ(check.stale, c.stale) << c.what;
        EXPECT_EQ(check.broken, c.broken) << c.what;
        EXPECT_EQ(check.passes(), c.missing.empty() && c.broken.empty()) << c.what;
    }
}

TEST(KeyCheck, PluralBlocksNeedTheirLanguagesCategories) {
    struct Case {
        const char* language;
        const char* translated;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"ru", "{n, plural, one {# день} other {# дней}} осталось",
         {"plural {n}: no \"few\" form", "plural {n}: no \"many\" form"}},
        {"ja", "残り{n, plural, one {#日} other {#日}}", {"plural {n}: \"one\" is no category of ja"}},
        {"ja", "残り{n, plural, other {#日}}", {}},
        {"ar", "{n, plural, zero {لا أيام} one {يوم} two {يومان} few {# أيام} many {# يومًا} other {# يوم}} متبقية", {}},
        {"ar", "{n, plural, one {يوم} other {# يوم}} متبقية",
         {"plural {n}: no \"few\" form", "plural {n}: no \"many\" form", "plural {n}: no \"two\" form",
          "plural {n}: no \"zero\" form"}},
        {"fr", "{n, plural, =0 {aucun jour} one {# jour} other {# jours}} restants", {}},
        {"de", "{n, plural, one {# Tag} other {# Tage}} übrig, {m, plural, one {# Stunde} other {# Stunden}}",
         {"placeholder added: {m}"}},
    };
    for (const auto& c : cases) {
        const auto check = KeyCheck::of(listOf({days}), translations(c.language, {{days.text, c.translated}}));
        std::vector<std::string> problems;
        for (const auto& broken : check.broken) problems.push_back(broken.problem);
        EXPECT_EQ(problems, c.problems) << c.language << ": " << c.translated;
    }
}

// A form of one bare word is no placeholder, in the key or in its translation; one that names a
// value still is.
TEST(KeyCheck, APluralFormOfOneWordIsNoPlaceholder) {
    const TextKey fights{.text = "{count, plural, one {fight} other {fights}}"};
    const TextKey owner{.text = "{count, plural, one {{name}'s} other {{name}'s pets}}"};
    const auto passes = KeyCheck::of(listOf({fights, owner}),
                                     translations("de", {{fights.text, "{count, plural, one {Streit} other {Streits}}"},
                                                         {owner.text, "{count, plural, one {{name}} other {{name}s Tiere}}"}}));
    EXPECT_TRUE(passes.broken.empty());
    const auto lost = KeyCheck::of(listOf({owner}), translations("de", {{owner.text, "{count, plural, one {Tier} other {Tiere}}"}}));
    ASSERT_EQ(lost.broken.size(), 1U);
    EXPECT_EQ(lost.broken[0].problem, "placeholder lost: {name}");
}

// A long text that stops inside a word where its English ends a sentence was cut short; one that
// ends on an example copied from the English, a placeholder or its own full stop was not.
TEST(KeyCheck, ALongTranslationCutShortIsBroken) {
    const TextKey flight{.text = "Type the flight as the airline shows it: an airline code and a number, like KQ 101."};
    const TextKey timer{.text = "If you both wave, you each see a nickname. It switches itself off after 10 minutes."};
    const TextKey petLine{.text = "I have been waiting right here for you all afternoon, and I am not even a little upset.",
                          .petVoiced = true, .maxLength = 140};
    const char* cut = "cut short: the English ends a sentence and the translation stops inside a word";
    struct Case {
        const TextKey& key;
        const char* translated;
        bool isCut;
    };
    const Case cases[] = {
        {flight, "航空会社の表示どおりに便名を入力してください：航空会社コードと数字", true},
        {flight, "航空会社の表示どおりに便名を入力してください。例: KQ 101", false},
        {flight, "Geben Sie den Flug so ein, wie die Fluggesellschaft ihn zeigt, etwa KQ 1", true},
        {timer, "おたがい手をふると、ニックネームが見えます。1", true},
        {timer, "おたがい手をふると、ニックネームが見えます。10分たつと自動でオフになります。", false},
        {timer, "Если вы оба помашете, каждый увидит ник. Через 10 минут это выключится само!", false},
        {timer, "إذا لوّحتما معًا يرى كل منكما لقب الآخر. يتوقف من تلقاء نفسه بعد", true},
        {petLine, "ずっとここで待ってたよ、午後じゅう。ぜんぜん怒ってないけ", false},
    };
    for (const auto& c : cases) {
        const auto check = KeyCheck::of(listOf({c.key}), translations("xx", {{c.key.text, c.translated}}));
        std::vector<KeyCheck::Broken> expected;
        if (c.isCut) expected.push_back({c.key.text, cut});
        EXPECT_EQ(check.broken, expected) << c.translated;
    }
}

TEST(KeyCheck, EachReadyLanguageHasTheCategoriesOfItsPluralRule) {
    using Set = std::set<std::string, std::less<>>;
    const std::pair<const char*, Set> cases[] = {
        {"es", {"one", "other"}},           {"fr", {"one", "other"}},
        {"de", {"one", "other"}},           {"it", {"one", "other"}},
        {"pt-BR", {"one", "other"}},        {"ru", {"one", "few", "many"}},
        {"ja", {"other"}},                  {"ko", {"other"}},
        {"zh-Hans", {"other"}},             {"ar", {"zero", "one", "two", "few", "many", "other"}},
        {"hi", {"one", "other"}},           {"pcm", {"one", "other"}},
    };
    for (const auto& [language, categories] : cases) EXPECT_EQ(KeyCheck::pluralCategories(language), categories) << language;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::content
