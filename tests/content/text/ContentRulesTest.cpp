/*
 * Runs lines of text through ContentRules and compares the exact reports for banned words, emoji,
 * length, blank lines, hashtags and casing. Some tests call a single check such as bannedWords or
 * containsEmoji. Others call checkLine, which gathers the reports of several rules in one ordered
 * list, or acceptGeneratedLine, which returns a tidied line or nullopt. Cases sit in tables whose
 * expected lists are complete, so an extra report fails a row just as a missing one does. One test
 * changes the pet override in Localizer, which is shared by the whole process, and clears it
 * before it ends.
 */
#include "content/text/ContentRules.hpp"

#include "content/text/Localizer.hpp"
#include "core/codec/RecordHash.hpp"

#include <cctype>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <vector>

namespace kobble::content {

// GoogleTest finds this by argument-dependent lookup, which searches the namespace enclosing
// ContentRules. It therefore has to stay in kobble::content; inside the nested test namespace it
// would not be found, and failed matches would not show the description text.
void PrintTo(const ContentRules::Violation& violation, std::ostream* out) {
    *out << violation.description();
}

namespace KOBBLE_TEST_UNIT {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;
using Violation = ContentRules::Violation;
using Category = ContentRules::Category;

// Counts pieces, not characters or bytes: repeated("la ", 21) is 63 characters long, and a piece
// may itself be a flag of two code points. Zero or a negative count gives an empty string.
std::string repeated(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Sets just the code and the banned words; the other members keep their defaults, so a case
// depends on nothing but these two.
Translations language(std::string code, std::vector<std::string> banned = {}) {
    Translations translations;
    translations.language = std::move(code);
    translations.banned = std::move(banned);
    return translations;
}

// One line of text and the reports it must give, in the order they must come. An empty list means
// that the line passes.
struct BannedCase {
    std::string text;
    std::vector<Violation> expected;
};

// A match needs a boundary on both sides, and the report carries the listed spelling in lower
// case, not the text's. In "happy new year's eve" the entry "new year" is hidden by the apostrophe
// that follows it, so just "new year's" is reported. In "birthdays are fun" the final s keeps
// "birthday" from matching, and the plural matches as an entry of its own.
TEST(ContentRulesTest, CategoryWordsMatchOnlyAsWholeWords) {
    const std::vector<BannedCase> cases = {
        {"happy birthday!", {{"banned.holiday", "birthday"}}},
        {"birthdays are fun", {{"banned.holiday", "birthdays"}}},
        {"HAPPY BIRTHDAY", {{"banned.holiday", "birthday"}}},
        // An apostrophe after a word hides it; a listed form with the apostrophe still matches.
        {"santa's hat", {}},
        {"santa\u2019s hat", {}},
        {"valentine's day", {{"banned.holiday", "valentine's"}}},
        {"happy new year's eve", {{"banned.holiday", "new year's"}}},
        // A hyphen, punctuation or a non-ASCII letter bound a word; ASCII letters and digits do not.
        {"Xmas-time", {{"banned.holiday", "xmas"}}},
        {"(ghost)", {{"banned.supernatural", "ghost"}}},
        {"\u00e9zombie", {{"banned.death", "zombie"}}},
        {"the skill tree", {}},
        {"hello shell", {}},
        {"still here", {}},
        {"i feel ill.", {{"banned.illness", "ill"}}},
        {"kill2 level", {}},
        {"level 2kill", {}},
        // Within a category the words come in list order, each once however often it occurs.
        {"lunar new year, new year", {{"banned.holiday", "new year"}, {"banned.holiday", "lunar new year"}}},
        {"ghost ghost ghost", {{"banned.supernatural", "ghost"}}},
        // Dots and spaces in a word are literal.
        {"rxixp little fish", {}},
        {"r.i.p little fish", {{"banned.death", "r.i.p"}}},
        {"st. patrick parade", {{"banned.holiday", "st. patrick"}}},
        {"st patrick parade", {{"banned.holiday", "st patrick"}}},
        {"stx patrick", {}},
        {"a S\u00c9ANCE tonight", {{"banned.supernatural", "s\u00e9ance"}}},
        {"b-day cake", {{"banned.holiday", "b-day"}}},
        {"a nice walk by the lake", {}},
    };
    for (const auto& c : cases) {
        // The text is streamed into the message because every row fails at this same place;
        // without it the failing row would be hard to tell.
        EXPECT_THAT(ContentRules::bannedWords(c.text), ElementsAreArray(c.expected)) << c.text;
    }
}

// One line can hit several categories. The first check ignores order, so it does not pin which
// category is reported first.
TEST(ContentRulesTest, CategoryWordsOfSeveralCategories) {
    EXPECT_THAT(ContentRules::bannedWords("the ghost took my iphone and a knife"),
                UnorderedElementsAreArray(std::vector<Violation>{{"banned.supernatural", "ghost"},
                                                                 {"banned.brand", "iphone"},
                                                                 {"banned.danger", "knife"}}));
    // A set of categories narrows the search: "ghost" is still in the text but its category is not
    // asked for.
    EXPECT_THAT(ContentRules::bannedWords("the ghost took my iphone", {Category::brand}),
                ElementsAreArray(std::vector<Violation>{{"banned.brand", "iphone"}}));
    // An empty set means no category at all, not the default of searching them. The type is
    // written out because bannedWords also takes a Translations in this position, which a bare {}
    // could build as well.
    EXPECT_THAT(ContentRules::bannedWords("the ghost took my iphone", ContentRules::Categories{}), IsEmpty());
}

// Goes through the real lists, so a word added there is covered without a new row. Contains is
// used rather than an exact list because entries can overlap: "so lunar new year here" holds both
// "lunar new year" and "new year".
TEST(ContentRulesTest, EveryListedWordFindsItself) {
    for (Category category : core::allCases<Category>()) {
        for (std::string_view word : ContentRules::banned(category)) {
            std::string shouted(word);
            // Works byte by byte, so in the C locale just ASCII letters change and the bytes of an
            // accented letter stay as they are. The cast to unsigned char is required, since
            // std::toupper is undefined for the negative values a plain char can hold.
            for (char& c : shouted)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // The rule name is "banned." plus the category's id, and the detail is the word as
            // listed, also when the text shouts it.
            const Violation expected{"banned." + std::string(core::enumId(category)), std::string(word)};
            for (const std::string& form : {std::string(word), shouted}) {
                // The spaces around the word give it a boundary on each side, whatever character
                // it starts or ends with.
                const std::string text = "so " + form + " here";
                EXPECT_THAT(ContentRules::bannedWords(text, {category}), ::testing::Contains(expected))
                    << text;
            }
        }
    }
}

// Which way of matching applies depends on the language code, not on the script of the word: "Abc"
// is found inside "xabcx" for ko, while "Hexe" is not found inside "hexenhaus" for de. Case is
// ignored in the search, but the report keeps the listed spelling. Reports follow the order of the
// banned list, as the two French rows show by swapping the list over the same words.
TEST(ContentRulesTest, LanguageWordsMatchWholeWordsOrInsideForCjk) {
    struct Case {
        Translations translations;
        std::string text;
        std::vector<Violation> expected;
    };
    const std::vector<Case> cases = {
        {language("de", {"Hexe"}), "eine hexe!", {{"banned.de", "Hexe"}}},
        {language("de", {"Hexe"}), "EINE HEXE", {{"banned.de", "Hexe"}}},
        {language("de", {"Hexe"}), "das hexenhaus", {}},
        // Any letter or combining mark bounds a word here, not only ASCII ones.
        {language("de", {"Hexe"}), "\u00e4hexe", {}},
        {language("de", {"Hexe"}), "hexe\u0301", {}},
        {language("de", {"Hexe"}), "hexe2", {}},
        {language("de", {"Hexe"}), "hexe-haus", {{"banned.de", "Hexe"}}},
        {language("fr", {"\u00e9p\u00e9e", "mort"}),
         "une \u00c9P\u00c9E et la mort",
         {{"banned.fr", "\u00e9p\u00e9e"}, {"banned.fr", "mort"}}},
        {language("fr", {"mort", "\u00e9p\u00e9e"}),
         "une \u00e9p\u00e9e et la mort",
         {{"banned.fr", "mort"}, {"banned.fr", "\u00e9p\u00e9e"}}},
        {language("ja", {"\u304a\u3070\u3051"}),
         "\u304a\u3070\u3051\u3084\u3057\u304d",
         {{"banned.ja", "\u304a\u3070\u3051"}}},
        {language("zh-TW", {"\u9b3c"}), "\u9b3c\u5c4b", {{"banned.zh-TW", "\u9b3c"}}},
        {language("ko", {"Abc"}), "xabcx", {{"banned.ko", "Abc"}}},
        // Pattern characters in a word are literal, even a quoting end.
        {language("de", {"a.b"}), "axb", {}},
        {language("de", {"a.b"}), "so a.b", {{"banned.de", "a.b"}}},
        {language("de", {"x\\Ey"}), "so x\\Ey", {{"banned.de", "x\\Ey"}}},
        // A blank entry is no word and matches nothing.
        {language("de", {""}), "alles gut", {}},
        {language("ja", {""}), "alles gut", {}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(ContentRules::bannedWords(c.text, c.translations), ElementsAreArray(c.expected))
            << c.translations.language << ": " << c.text;
    }
}

TEST(ContentRulesTest, EmojiByProperty) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"good job \U0001F44D", true},
        {"\U0001F1EB\U0001F1F7", true}, // a flag
        {"\u263A", true},               // emoji, text presentation, above the arrows
        {"\u2194", true},
        {"\u231A", true},
        {"\u00A9 2024", false},
        {"\u00AE", false},
        {"\u2122", false},
        {"\u203C", false}, // emoji, but below the arrows and text by default
        {"#1 * 0123", false},
        {"\u00e4\u00f6\u00fc \u304a\u3070\u3051", false},
        {"", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ContentRules::containsEmoji(text), expected) << text;
}

// The limit is 60 and is inclusive. A placeholder weighs six characters whatever its name:
// "{pet.name_2}" is 12 characters as written, yet with 55 letters after it the count is 6 + 55 =
// 61. "{a b}" is no placeholder, so its 5 characters and 56 letters also make 61.
TEST(ContentRulesTest, LengthCountsUserPerceivedCharacters) {
    struct Case {
        std::string line;
        // The count the report must show, or nullopt when the line is within the limit.
        std::optional<int> over;
    };
    const std::vector<Case> cases = {
        {repeated("a", 60), std::nullopt},       {repeated("a", 61), 61},
        {repeated("e\u0301", 60), std::nullopt}, // 120 code points, 60 characters
        {repeated("e\u0301", 61), 61},           {repeated("\u00e9", 61), 61},
        {repeated("\u304a", 60), std::nullopt},  {"{name}" + repeated("a", 54), std::nullopt},
        {"{name}" + repeated("a", 55), 61},      {"{pet.name_2}" + repeated("a", 55), 61},
        {"{a b}" + repeated("a", 56), 61}, // not a placeholder: counted as written
        {"{}" + repeated("a", 59), 61},
    };
    for (const auto& c : cases) {
        // False as the third argument switches the casing rule off, and the empty braces mean that
        // no names are given.
        const auto violations = ContentRules::checkLine(c.line, {}, false);
        std::vector<Violation> expected;
        // The detail gives the count, the limit and then the whole line as written, with combining
        // marks and placeholders left in place.
        if (c.over) expected.push_back({"length", std::to_string(*c.over) + " > 60: " + c.line});
        EXPECT_THAT(violations, ElementsAreArray(expected)) << c.line;
    }
    // Flags are two code points each but one character.
    const std::string flags = repeated("\U0001F1EF\U0001F1F5", 61);
    // The 61 flags are 122 code points but count as 61. Breaking the length rule does not end the
    // check: the emoji report still follows.
    EXPECT_THAT(ContentRules::checkLine(flags, {}, false),
                ElementsAreArray(std::vector<Violation>{{"length", "61 > 60: " + flags}, {"emoji", flags}}));
    // With 60 flags the limit is reached but not passed, so just the emoji report remains.
    EXPECT_THAT(ContentRules::checkLine(repeated("\U0001F1EF\U0001F1F5", 60), {}, false),
                ElementsAreArray(std::vector<Violation>{{"emoji", repeated("\U0001F1EF\U0001F1F5", 60)}}));
}

// Spaces, tabs, the ideographic space and the no-break space all count as blank, but a lone
// newline gives no report here. Any "#" in plain text is a hashtag, also before a digit. When a
// line breaks both rules, emoji comes before hashtag.
TEST(ContentRulesTest, EmptyEmojiAndHashtagLines) {
    const std::vector<BannedCase> cases = {
        {"", {{"empty", "empty line"}}},
        {"   \t ", {{"empty", "empty line"}}},
        {"\u3000\u00a0", {{"empty", "empty line"}}},
        {"\n", {}},
        {" . ", {}},
        {"good job #1", {{"hashtag", "good job #1"}}},
        {"good job \U0001F44D", {{"emoji", "good job \U0001F44D"}}},
        {"\u00a9 my art", {}},
        {"#\U0001F389", {{"emoji", "#\U0001F389"}, {"hashtag", "#\U0001F389"}}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(ContentRules::checkLine(c.text, {}, true), ElementsAreArray(c.expected)) << c.text;
    }
}

// A plural block's "#" is its number and its forms are read one at a time, never side by side.
TEST(ContentRulesTest, APluralLineIsJudgedAsItReads) {
    // As written this block has 42 characters and two "#" signs. With the 29 characters that
    // follow it in the first row the raw line is 71 long, and still neither the length nor the
    // hashtag rule may fire.
    const std::string days = "{days, plural, one {# day} other {# days}}";
    // The longer form is 62 characters as written and is reported as 64, so its "#" weighs three
    // characters instead of one. The short form adds nothing to the sum.
    const std::string longForm = "{n, plural, one {# x} other {# " + repeated("y", 60) + "}}";
    const std::vector<BannedCase> cases = {
        {days + " to the exam. we've got this.", {}},
        {"only " + days + " to {name}. exciting!", {}},
        {"#1 in " + days, {{"hashtag", "#1 in " + days}}},
        {longForm, {{"length", "64 > 60: " + longForm}}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(ContentRules::checkLine(c.text, {}, true), ElementsAreArray(c.expected)) << c.text;
    }
}

// A word with a capital passes if it is a given name, a known proper noun or written in capitals
// throughout. Hyphens and digits split words, so "x2Yz" is reported as "Yz". A possessive follows
// its name, so "Biscuit's" passes, but "Biscuits" is another word and is reported. Text inside a
// placeholder is not judged, and each offending word gets its own report in the order of the text.
TEST(ContentRulesTest, CasingAllowsNamesProperNounsAndCapitals) {
    const ContentRules::Names names{"Biscuit", "Mo\u2019s"};
    const std::vector<BannedCase> cases = {
        {"I love Mondays, OK?", {}},
        {"I'm fine, I\u2019ll see", {}},
        {"Hello there", {{"casing", "\"Hello\" in: Hello there"}}},
        {"Dock\u2019s warm", {}},
        {"Dock's warm", {}},
        {"Biscuit's toy and Biscuit\u2019s ball", {}},
        {"Biscuits everywhere", {{"casing", "\"Biscuits\" in: Biscuits everywhere"}}},
        {"biscuit is here", {}},
        {"hi Bob", {{"casing", "\"Bob\" in: hi Bob"}}},
        {"'Hello'", {{"casing", "\"Hello\" in: 'Hello'"}}},
        {"\u2019Hello\u2019 there", {{"casing", "\"Hello\" in: \u2019Hello\u2019 there"}}},
        {"TV time, WOW", {}},
        {"{Name} is here, {Pet.Name}", {}},
        {"hello-There", {{"casing", "\"There\" in: hello-There"}}},
        {"x2Yz", {{"casing", "\"Yz\" in: x2Yz"}}},
        {"\u00c9mile came", {{"casing", "\"\u00c9mile\" in: \u00c9mile came"}}},
        {"\u00c9T\u00c9 time", {}},
        {"\u00fcber Alles", {{"casing", "\"Alles\" in: \u00fcber Alles"}}},
        {"McDonald", {{"casing", "\"McDonald\" in: McDonald"}}},
        {"Hello Bob", {{"casing", "\"Hello\" in: Hello Bob"}, {"casing", "\"Bob\" in: Hello Bob"}}},
        // Names match exactly as given; a curly apostrophe is read as a straight one.
        {"Mo's here", {{"casing", "\"Mo's\" in: Mo's here"}}},
        {"Mount Marmalade and Frostfur Peaks", {}},
        {"mount Ok", {{"casing", "\"Ok\" in: mount Ok"}}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(ContentRules::checkLine(c.text, names, true), ElementsAreArray(c.expected)) << c.text;
    }
    // The same line gives a casing report in the table above; with the flag off it gives none.
    EXPECT_THAT(ContentRules::checkLine("Hello there", names, false), IsEmpty());
}

// The same text with every letter that has one taken apart into its base and combining marks.
std::string decomposed(std::string_view text) {
    // ICU functions return at once if the status they receive already holds a failure, so it has
    // to start as U_ZERO_ERROR.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    std::string out;
    nfd->normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))),
                   status)
        .toUTF8String(out);
    return out;
}

// Applies the string version to each name and collects the results in a new object, so the
// caller's names keep their spelling for the other half of the comparison.
ContentRules::Names decomposed(const ContentRules::Names& names) {
    ContentRules::Names out;
    for (const auto& name : names)
        out.insert(decomposed(name));
    return out;
}

// Every rule judges a word alike whether its letters are precomposed or carry combining marks,
// in the line and in the names, in any mix.
TEST(ContentRulesTest, DecomposedLettersAreJudgedLikePrecomposedOnes) {
    // For casing reports the detail in expected stops after "in: ", because the rest depends on
    // which spelling of the line is being checked.
    struct Case {
        std::string line;
        ContentRules::Names names;
        std::vector<Violation> expected;
    };
    const Translations french = language("fr", {"f\u00E9e"});
    // Casing reports name the word as read, composed, and quote the line as given.
    const std::vector<Case> cases = {
        {"hi Zo\u00EB", {"Zo\u00EB"}, {}},
        {"hello Zo\u00EB's ball", {"Zo\u00EB"}, {}},
        {"\u00C9mile came", {}, {{"casing", "\"\u00C9mile\" in: "}}},
        {"hi Zo\u00EB", {}, {{"casing", "\"Zo\u00EB\" in: "}}},
        {"\u00C9T\u00C9 time", {}, {}},
        {"a s\u00E9ance tonight", {}, {{"banned.supernatural", "s\u00E9ance"}}},
    };
    // Each row runs four times: two spellings of the line, each with two spellings of the names.
    for (const auto& c : cases) {
        for (const auto& line : {c.line, decomposed(c.line)}) {
            // A fresh copy for each spelling, because the line is appended to the details below.
            std::vector<Violation> expected = c.expected;
            for (auto& violation : expected) {
                // Just the casing reports quote the line; a banned word's detail is the listed
                // word and needs no completing.
                if (violation.rule == "casing") violation.detail += line;
            }
            for (const auto& names : {c.names, decomposed(c.names)}) {
                EXPECT_THAT(ContentRules::checkLine(line, names, true), ElementsAreArray(expected)) << line;
            }
        }
    }
    for (const auto& line : {std::string("une f\u00E9e"), decomposed("une f\u00E9e")}) {
        for (const auto& local : {french, language("fr", {decomposed("f\u00E9e")})}) {
            // The report repeats the entry exactly as the Translations spell it, so a decomposed
            // entry comes back decomposed even when the line is precomposed.
            EXPECT_THAT(ContentRules::bannedWords(line, local),
                        ElementsAreArray(std::vector<Violation>{{"banned.fr", local.banned[0]}}))
                << line;
        }
    }

    struct Generated {
        std::string text;
        ContentRules::Names names;
        std::optional<std::string> expected;
    };
    const std::vector<Generated> generated = {
        {"Zo\u00EB, look!", {"Zo\u00EB"}, "Zo\u00EB, look!"},
        {"\u00C9mile is here", {}, "\u00E9mile is here"},
        {"hi \u00C9mile", {}, std::nullopt},
        {"hi \u00C9mile", {"\u00C9mile"}, "hi \u00C9mile"},
    };
    for (const auto& g : generated) {
        for (const auto& text : {g.text, decomposed(g.text)}) {
            for (const auto& names : {g.names, decomposed(g.names)}) {
                // One expected value serves both spellings of the input, so the accepted line has
                // to come back composed even when the text was decomposed.
                EXPECT_EQ(ContentRules::acceptGeneratedLine(text, names, Translations::english()), g.expected)
                    << text;
            }
        }
    }
}

// The text before the padding counts 32 characters, with the emoji as one, and the 34 letters
// bring it to 66. The order of the reports is part of what is checked: length, emoji, hashtag,
// casing, then banned words.
TEST(ContentRulesTest, CheckLineReportsInStepOrder) {
    const std::string line = "Hello #party \U0001F389 with a ghost and " + repeated("o", 34);
    EXPECT_THAT(ContentRules::checkLine(line, {}, true),
                ElementsAreArray(std::vector<Violation>{{"length", "66 > 60: " + line},
                                                        {"emoji", line},
                                                        {"hashtag", line},
                                                        {"casing", "\"Hello\" in: " + line},
                                                        {"banned.supernatural", "ghost"}}));
}

// Without Translations, or with English ones, the category lists apply and the English object's
// own banned entry "hexe" is not used, although the line holds it. With German ones "ghost" is no
// longer reported, the brand word still is, and the German list comes after it.
TEST(ContentRulesTest, CheckLineBannedWordsByLanguage) {
    const std::string line = "the ghost on youtube, eine hexe";
    const Translations german = language("de", {"Hexe"});
    const Translations english = language("en", {"hexe"});
    const std::vector<Violation> all{{"banned.supernatural", "ghost"}, {"banned.brand", "youtube"}};
    EXPECT_THAT(ContentRules::checkLine(line, {}, false), UnorderedElementsAreArray(all));
    EXPECT_THAT(ContentRules::checkLine(line, {}, false, &english), UnorderedElementsAreArray(all));
    EXPECT_THAT(ContentRules::checkLine(line, {}, false, &german),
                ElementsAreArray(std::vector<Violation>{{"banned.brand", "youtube"}, {"banned.de", "Hexe"}}));
}

// Outer white space goes first, then one pair of quotes around the line, then the capital of the
// first word unless that word may keep it. What remains must pass the rules or the result is
// nullopt; a forbidden character or banned word is not cut out. The casing rule does not bind
// Spanish: "Hola Pedro" has its first letter lowered and keeps "Pedro". The last row is 63
// characters, 62 once trimmed, and still too long.
TEST(ContentRulesTest, AcceptGeneratedLine) {
    struct Case {
        std::string text;
        ContentRules::Names names;
        std::optional<std::string> expected;
        // English unless a row says otherwise, so most rows leave it out.
        Translations pets = Translations::english();
    };
    const std::vector<Case> cases = {
        {"\"Hello there!\"", {}, "hello there!"},
        {"\"Hello there!\"", {"Hello"}, "Hello there!"},
        {"\u201cOK, let's go\u201d", {}, "OK, let's go"},
        {"  'hey there'  \n", {}, "hey there"},
        {"\u201c\u2019tis fine\u2019\u201d", {}, "\u2019tis fine\u2019"},
        {"Bob, look!", {"Bob"}, "Bob, look!"},
        {"Bob's toy is here", {"Bob"}, "Bob's toy is here"},
        {"Dock\u2019s warm today", {}, "Dock\u2019s warm today"},
        {"Wow! a leaf", {}, "wow! a leaf"},
        {"hi Bob's toy", {"Bob"}, "hi Bob's toy"},
        {"\u00bfQu\u00e9 tal, amigo?", {}, "\u00bfqu\u00e9 tal, amigo?", language("es")},
        {"Hola Pedro", {}, "hola Pedro", language("es")},
        {"\u300c\u3044\u3044\u5929\u6c17\u300d", {}, "\u300c\u3044\u3044\u5929\u6c17\u300d", language("ja")},
        {"Hello\nthere", {}, std::nullopt},
        {"yay \U0001F389", {}, std::nullopt},
        {"100%", {}, std::nullopt},
        {"me & you", {}, std::nullopt},
        {"say \"hi\" now", {}, std::nullopt},
        {"hi @bob", {}, std::nullopt},
        {"hi\rthere", {}, std::nullopt},
        {"hi Bob", {}, std::nullopt},
        {"\"\"", {}, std::nullopt},
        {" \n\t ", {}, std::nullopt},
        {"Happy birthday", {}, std::nullopt},
        {"mira YouTube", {}, std::nullopt, language("es")},
        {"una hexe", {}, std::nullopt, language("es", {"hexe"})},
        {repeated("la ", 21), {}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContentRules::acceptGeneratedLine(c.text, c.names, c.pets), c.expected) << c.text;
    }
}

// With no third argument the pet's language from Localizer decides. In English "Pedro" is a stray
// capital and the line is refused; under the Spanish override it is accepted.
TEST(ContentRulesTest, AcceptGeneratedLineUsesThePetsTranslations) {
    EXPECT_EQ(ContentRules::acceptGeneratedLine("Hola Pedro", {}), std::nullopt);
    Localizer::setZidaOverride(language("es"));
    EXPECT_EQ(ContentRules::acceptGeneratedLine("Hola Pedro", {}), "hola Pedro");
    // There is no fixture here to restore the override, and a leftover one would change later
    // tests in the same process. EXPECT_EQ does not stop the test, so this is reached after a
    // mismatch too.
    Localizer::setZidaOverride(std::nullopt);
}

TEST(ContentRulesTest, ViolationTextEqualityAndHash) {
    const Violation a{"banned.holiday", "birthday"};
    EXPECT_EQ(a.description(), "banned.holiday: birthday");
    // The extra parentheses keep the comma between the braces from being read as a separator of
    // macro arguments.
    EXPECT_EQ(a, (Violation{"banned.holiday", "birthday"}));
    EXPECT_NE(a, (Violation{"banned.holiday", "birthdays"}));
    // The two values differ just in the rule, so this fails if the hash leaves the rule out.
    EXPECT_NE(core::hashValue(a), core::hashValue(Violation{"banned.holidays", "birthday"}));
    EXPECT_EQ(core::enumFromId<Category>("punishment"), Category::punishment);
    // Ids are matched with their case: "holiday" names a category, "Holiday" does not.
    EXPECT_EQ(core::enumFromId<Category>("Holiday"), std::nullopt);
}

// The expected reports are worked out on one thread first, then four threads repeat the same
// checks at once and must get the same answers.
TEST(ContentRulesTest, ChecksAgreeAcrossThreads) {
    const std::vector<std::string> lines = {"happy birthday, Biscuit", "a ghost with a knife on youtube",
                                            "nice day \U0001F44D", "Hello there #1", "just a walk"};
    std::vector<std::vector<Violation>> expected;
    for (const auto& line : lines)
        expected.push_back(ContentRules::checkLine(line, {"Biscuit"}, true));

    // One counter for each thread. No two threads write to the same element, so no lock or atomic
    // is needed.
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < mismatches.size(); ++t) {
        // The index is captured by value because the loop goes on changing it; the rest is
        // captured by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round) {
                // The thread's index shifts its starting line, so different lines are checked at
                // the same time: thread 2 in round 4 takes line (4 + 2) % 5 = 1.
                const std::size_t i = (round + t) % lines.size();
                if (ContentRules::checkLine(lines[i], {"Biscuit"}, true) != expected[i]) ++mismatches[t];
            }
        });
    }
    // The counters may be read only after every thread has been joined.
    for (auto& thread : threads)
        thread.join();
    EXPECT_THAT(mismatches, ::testing::Each(0));
}

} // namespace
} // namespace kobble::content
