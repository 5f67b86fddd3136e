/*
 * Pins how typed text is cleaned to one spelling, checked for its first problem, and folded so
 * that disguised words and web addresses are still found. The check method cleans first and then
 * looks for a problem, while validateWire refuses text that cleaning would alter. Pet names and
 * ids have rules of their own. Most tests use the tiny limits and lists of textCatalog(), so
 * changing a number there shifts the expected results of several tables; the web address test
 * reads the shipped catalog instead.
 */
#include "deliveries/text/DeliveryText.hpp"

#include "deliveries/fixtures/ShippedDeliveries.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace kobble::deliveries {
namespace KOBBLE_TEST_UNIT {

using Problem = DeliveryText::Problem;

// Limits small enough to reach, and lists that show each kind of blocked match.
content::DeliveryCatalog textCatalog() {
    content::DeliveryCatalog catalog;
    catalog.limits.maxLine = 12;
    catalog.limits.maxEmoji = 3;
    catalog.limits.maxDigits = 4;
    // The three lists match differently. An entry in words must be a whole word, so "ABC!" is
    // blocked and "abcd" is not. A phrase is a run of words inside a longer line. An entry in
    // inside is found even across spaces and dashes, as in "ab cd ef".
    catalog.blocked = {.words = {"abc"}, .phrases = {"go away"}, .inside = {"abcdef"}};
    catalog.confusables = {{"ß", "ss"}};
    return catalog;
}

// nullopt in cleaned means that the text is refused altogether, either because nothing is left or
// because it is too long to process.
struct CleanCase {
    const char* name;
    std::string typed;
    std::optional<std::string> cleaned;
};

TEST(DeliveryText, CleansToOneSpellingOrNone) {
    // No composed form exists for x with these marks, so the limit of two marks per letter stays
    // visible, whereas e with an acute accent becomes a single character. The 512 limit applies to
    // the typed input in bytes.
    const CleanCase cases[] = {
        {"spaces, tabs and a line feed", "  Hello\t\tworld \n", "Hello world"},
        {"only spaces and line breaks", " \n\r\t ", std::nullopt},
        {"a letter keeps two of three marks", "x\u0301\u0302\u0303y", "x\u0301\u0302y"},
        {"a mark at the start is dropped", "\u0301ab", "ab"},
        {"a mark after a space is dropped", "a \u0301b", "a b"},
        {"joiner, soft hyphen, direction mark, private use", "a\u200Db\u00ADc\u200Fd\uE000e", "abcde"},
        {"text variation selector dropped", "\u2764\uFE0E", "\u2764"},
        {"emoji variation selector kept", "\u2764\uFE0F", "\u2764\uFE0F"},
        {"decomposed letters compose", "e\u0301", "\u00E9"},
        {"512 bytes pass", std::string(512, 'a'), std::string(512, 'a')},
        {"513 bytes are refused", std::string(513, 'a'), std::nullopt},
        {"a no-break space is a space", "a\u00A0\u00A0b", "a b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeliveryText::clean(c.typed), c.cleaned) << c.name;
}

TEST(DeliveryText, CheckReportsCleaningFailuresAsEmpty) {
    const auto catalog = textCatalog();
    EXPECT_EQ(DeliveryText::check(" \n ", catalog), std::unexpected(Problem::empty));
    // 513 letters are far over maxLine, yet the answer is empty rather than tooLong: cleaning
    // gives up first and the line limit is not reached.
    EXPECT_EQ(DeliveryText::check(std::string(513, 'a'), catalog), std::unexpected(Problem::empty));
    EXPECT_EQ(DeliveryText::check("  hi  there ", catalog), "hi there");
    EXPECT_EQ(DeliveryText::check("hi there you all", catalog), std::unexpected(Problem::tooLong));
}

struct LineCase {
    const char* name;
    std::string line;
    std::optional<Problem> problem;
};

TEST(DeliveryText, ReportsTheFirstProblemOfALine) {
    const auto catalog = textCatalog();
    const std::string heart = "\u2764";
    // Where a line breaks several rules, the row shows which is found first: "!!!!" is repeated
    // rather than noLetters, and four hearts in a row are repeated rather than tooManyEmoji. Four
    // equal letters may follow each other, but only three other characters. A flag is two scalars
    // and counts as two emoji, so a flag and a heart just fit the limit of 3. The 12-scalar line
    // mixes y and x so that it does not trip the repeat rule.
    const LineCase cases[] = {
        {"maxLine scalars", "yxxxyxxxyxxx", std::nullopt},
        {"one more", "yxxxyxxxyxxxy", Problem::tooLong},
        {"empty", "", Problem::noLetters},
        {"four letters", "aaaa", std::nullopt},
        {"five letters", "aaaaa", Problem::repeated},
        {"three marks", "hi!!!", std::nullopt},
        {"four marks, no letters", "!!!!", Problem::repeated},
        {"dots then a letter", "...a", std::nullopt},
        {"only emoji and punctuation", heart + " !", Problem::noLetters},
        {"superscript two is a number", "\u00B2", std::nullopt},
        {"three hearts", "hi " + heart + " " + heart + " " + heart, std::nullopt},
        {"four hearts", "hi " + heart + " " + heart + " " + heart + " " + heart, Problem::tooManyEmoji},
        {"four hearts in a row", "hi " + heart + heart + heart + heart, Problem::repeated},
        {"a flag counts two", "hi \U0001F1FA\U0001F1F8 \u2764", std::nullopt},
        {"two flags count four", "hi \U0001F1FA\U0001F1F8\U0001F1EC\U0001F1E7", Problem::tooManyEmoji},
        {"registered sign counts nothing", "a \u00AE\u00AE\u00AE x \u00AE", std::nullopt},
        {"four digits", "call 1234", std::nullopt},
        {"five digits", "call 12345", Problem::tooManyDigits},
        {"fullwidth digits count", "call \uFF11\uFF12\uFF13\uFF14\uFF15", Problem::tooManyDigits},
        {"an at sign", "me@home", Problem::contact},
        {"a blocked word", "ABC!", Problem::blocked},
        {"a longer word is not", "abcd", std::nullopt},
        {"a blocked phrase", "go away now", Problem::blocked},
        {"letters split by spaces", "ab cd ef", Problem::blocked},
        {"letters split by dashes", "a-b-c-d-e-f", Problem::blocked},
        {"leetspeak", "4bcdef", Problem::blocked},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeliveryText::problem(c.line, catalog), c.problem) << c.name;
}

TEST(DeliveryText, FindsWebAddressesSpelledAnyWay) {
    const auto& catalog = test::shippedDeliveries();
    // Any "www" counts, even within "awww", and fullwidth letters are folded before the search. A
    // spelled-out "dot" must be a word of its own and "com" must end there, which spares "hotdot
    // company" and "a.community".
    const std::pair<const char*, bool> cases[] = {
        {"see www dot", true},          {"awww so cute", true},  {"go to example dot com", true},
        {"the dotcom days", true},      {"example . com", true}, {"example, net", true},
        {"visit kobble.app now", true}, {"https://x", true},     {"\uFF57\uFF57\uFF57 here", true},
        {"a hotdot company", false},    {"a.community", false},  {"dot the i", false},
    };
    for (const auto& [line, contact] : cases) {
        EXPECT_EQ(DeliveryText::Folded(line, catalog.confusables).looksLikeContact(), contact) << line;
    }
}

TEST(DeliveryText, FoldsLookAlikesAccentsAndLeetspeak) {
    // 0, 3, 4 and $ are read as o, e, a and s, and the apostrophe does not split a word. The
    // digits are still counted as typed: 0, 3, 4 and 9 make 4. The lone 9 yields no word.
    const DeliveryText::Folded folded("Stra\u00DFe caf\u00E9 y0u'r3 4ll $et 9", {{"ß", "ss"}});
    EXPECT_EQ(folded.words, (std::vector<std::string>{"strasse", "cafe", "youre", "all", "set"}));
    EXPECT_EQ(folded.letters, "strassecafeyoureallset");
    EXPECT_EQ(folded.digits, 4);
}

TEST(DeliveryText, LetsOnlyFitNamesTravel) {
    const auto catalog = textCatalog();
    // Names follow their own limits, not those of the catalog for lines: 24 characters pass
    // although maxLine is 12, and a third digit is refused although maxDigits is 4. Repeats, many
    // emoji and a lack of letters are allowed, but contacts and blocked words are not.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {std::string(24, 'n'), std::string(24, 'n')},
        {std::string(25, 'n'), std::nullopt},
        {"Rex 12", "Rex 12"},
        {"Rex 123", std::nullopt},
        {"rex@home", std::nullopt},
        {"  Sir   Fluff ", "Sir Fluff"},
        {"Fluff \u2764\u2764\u2764\u2764", "Fluff \u2764\u2764\u2764\u2764"},
        {"!!!!", "!!!!"},
        {"abcdef the cat", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, travels] : cases)
        EXPECT_EQ(DeliveryText::petName(name, catalog), travels) << name;
}

TEST(DeliveryText, RefusesRatherThanCleansWhatArrives) {
    const auto catalog = textCatalog();
    // Cleaning would turn this into "hi", and the difference alone is the reason for refusal.
    EXPECT_EQ(DeliveryText::validateWire(" hi", catalog), Problem::notClean);
    EXPECT_EQ(DeliveryText::validateWire("hi", catalog), std::nullopt);
    EXPECT_EQ(DeliveryText::validateWire("aaaaa", catalog), Problem::repeated);
    EXPECT_EQ(DeliveryText::validateWire("", catalog), Problem::empty);
}

TEST(DeliveryText, KnowsTheThreeIdForms) {
    // A part id has 2 to 25 characters and starts with a small letter; capitals and digits may
    // follow.
    const std::pair<const char*, bool> partIDs[] = {{"a1", true},
                                                    {"a", false},
                                                    {"A1", false},
                                                    {"aB3", true},
                                                    {"abcdefghijklmnopqrstuvwxy", true},
                                                    {"abcdefghijklmnopqrstuvwxyz", false},
                                                    {"a-b", false}};
    for (const auto& [id, fits] : partIDs)
        EXPECT_EQ(DeliveryText::isPartID(id), fits) << id;
    // One to three digits and a small h. Only the form is judged, so "0h" fits.
    const std::pair<const char*, bool> goodFor[] = {{"72h", true},   {"0h", true},  {"999h", true},
                                                    {"h", false},    {"24", false}, {"24H", false},
                                                    {"1000h", false}};
    for (const auto& [id, fits] : goodFor)
        EXPECT_EQ(DeliveryText::isGoodFor(id), fits) << id;
    // Catalog ids run from 1 to 40 characters and also allow dots, dashes and underscores, but no
    // capitals or accented letters.
    const std::pair<std::string, bool> catalogIDs[] = {
        {"fur.tabby-2_b", true},       {"", false},         {"Tabby", false}, {std::string(40, 'a'), true},
        {std::string(41, 'a'), false}, {"caf\u00E9", false}};
    for (const auto& [id, fits] : catalogIDs)
        EXPECT_EQ(DeliveryText::isCatalogID(id), fits) << id;
}

TEST(DeliveryText, NamesEveryProblemByItsCase) {
    // Going to the name and back catches a problem whose name is missing or shared with another.
    // The lookup is case-sensitive, as "Contact" below shows.
    for (const Problem problem : DeliveryText::allProblems) {
        EXPECT_EQ(DeliveryText::problemNamed(DeliveryText::name(problem)), problem);
    }
    EXPECT_EQ(DeliveryText::name(Problem::tooManyEmoji), "tooManyEmoji");
    EXPECT_EQ(DeliveryText::problemNamed("Contact"), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::deliveries
