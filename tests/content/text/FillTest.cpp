/*
 * Checks Translations::fill, which turns a text with plural blocks and {name} placeholders into
 * the finished text for a language. Each test hands rows of text, values, language and result to
 * expectFills. Plural blocks are resolved before placeholders are filled, so a chosen form may
 * hold placeholders, while a filled value that looks like a block stays as it is. The tests go
 * from choosing a form, through reading and writing its number, to odd block shapes, nesting and
 * the matching of names.
 */
#include "content/text/Translations.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// The text, language and result are bare pointers, so whatever they point to has to live until
// expectFills returns.
struct FillCase {
    const char* text;
    TextValues values;
    const char* language;
    const char* expected;
};

void expectFills(const std::vector<FillCase>& cases) {
    for (const auto& c : cases) {
        // A mismatch in any of the tests is reported at this place, so the message names the row
        // by its text and language.
        EXPECT_EQ(Translations::fill(c.text, c.values, c.language), c.expected)
            << c.text << " [" << c.language << "]";
    }
}

constexpr const char* days = "{n, plural, =0 {no days} one {# day} other {# days}}";
// There is a form for each of the Russian categories: 21 takes one, 22 takes few, and 25 and 11
// take many.
constexpr const char* ruDays = "{n, plural, one {# день} few {# дня} many {# дней} other {# дня}}";
// Each form has its own letter, so the result shows which of the six Arabic categories was chosen.
constexpr const char* arBooks = "{n, plural, zero {z} one {o} two {t} few {# f} many {# m} other {# x}}";

// An exact selector beats the category: 0 is "other" in English, yet the "=0" form is taken. The
// category comes from the language, so 0 takes "one" in French, and 1 takes "other" in Japanese
// although the text offers a "one" form. With an empty language code, 0 and 1 choose as in
// English. Every "#" in the chosen form is replaced, as "4 (4)" shows.
TEST(Fill, ChoosesExactThenCategoryThenOther) {
    expectFills({
        {days, {{"n", "0"}}, "en", "no days"},
        {days, {{"n", "1"}}, "en", "1 day"},
        {days, {{"n", "3"}}, "en", "3 days"},
        {"{n, plural, =3 {three} other {# (#)}}", {{"n", "3"}}, "en", "three"},
        {"{n, plural, =3 {three} other {# (#)}}", {{"n", "4"}}, "en", "4 (4)"},
        {"{n, plural, =-2 {minus two} other {#}}", {{"n", "-2"}}, "en", "minus two"},
        {"{n, plural, one {# jour} other {# jours}}", {{"n", "0"}}, "fr", "0 jour"},
        {"{n, plural, one {# jour} other {# jours}}", {{"n", "2"}}, "fr", "2 jours"},
        {ruDays, {{"n", "21"}}, "ru", "21 день"},
        {ruDays, {{"n", "22"}}, "ru", "22 дня"},
        {ruDays, {{"n", "25"}}, "ru", "25 дней"},
        {ruDays, {{"n", "11"}}, "ru", "11 дней"},
        {arBooks, {{"n", "0"}}, "ar", "z"},
        {arBooks, {{"n", "2"}}, "ar", "t"},
        {arBooks, {{"n", "103"}}, "ar", "١٠٣ f"},
        {arBooks, {{"n", "111"}}, "ar", "١١١ m"},
        {arBooks, {{"n", "100"}}, "ar", "١٠٠ x"},
        {"{n, plural, one {# 日} other {# 日間}}", {{"n", "1"}}, "ja", "1 日間"},
        {"{n, plural, one {# day} other {# days}}", {{"n", "0"}}, "pcm", "0 day"},
        {"{n, plural, one {# day} other {# days}}", {{"n", "1"}}, "", "1 day"},
        {"{n, plural, one {# day} other {# days}}", {{"n", "0"}}, "", "0 days"},
        // A later form with the same selector wins.
        {"{n, plural, one {first} one {second} other {x}}", {{"n", "1"}}, "en", "second"},
    });
}

// A value that is missing, or is not wholly an integer, counts as 0, which the "=0" form makes
// visible. One sign is allowed, but no spaces, fractions or hexadecimal. The range is that of a
// signed 64-bit integer: one past its maximum gives zero rather than the nearest value. The result
// is written from the parsed number, so "007" comes out as "7".
TEST(Fill, NumberIsAStrictDecimalIntegerElseZero) {
    const char* text = "{n, plural, =0 {zero} other {#}}";
    expectFills({
        {text, {}, "en", "zero"},
        {text, {{"n", ""}}, "en", "zero"},
        {text, {{"n", "abc"}}, "en", "zero"},
        {text, {{"n", "1.5"}}, "en", "zero"},
        {text, {{"n", " 5"}}, "en", "zero"},
        {text, {{"n", "5 "}}, "en", "zero"},
        {text, {{"n", "+"}}, "en", "zero"},
        {text, {{"n", "-"}}, "en", "zero"},
        {text, {{"n", "+-5"}}, "en", "zero"},
        {text, {{"n", "0x10"}}, "en", "zero"},
        {text, {{"n", "9223372036854775808"}}, "en", "zero"},
        {text, {{"n", "+5"}}, "en", "5"},
        {text, {{"n", "-7"}}, "en", "-7"},
        {text, {{"n", "007"}}, "en", "7"},
        {text, {{"n", "9223372036854775807"}}, "en", "9,223,372,036,854,775,807"},
        {text, {{"n", "-9223372036854775808"}}, "en", "-9,223,372,036,854,775,808"},
    });
}

// "#" is written with the language's digits and grouping, like the times and dates beside it.
TEST(Fill, TheNumberIsWrittenAsTheLanguageWritesIt) {
    // There are just two forms, so a category without one falls back to "other": 12 in Arabic and
    // 999 in Russian are both "many".
    const char* steps = "{n, plural, one {# step} other {# steps}}";
    expectFills({
        {steps, {{"n", "12345"}}, "en", "12,345 steps"},
        {steps, {{"n", "12345"}}, "de", "12.345 steps"},
        {steps, {{"n", "12345"}}, "fr", "12\u202f345 steps"},
        {steps, {{"n", "12345"}}, "hi", "12,345 steps"},
        {steps, {{"n", "12"}}, "ar", "١٢ steps"},
        {steps, {{"n", "999"}}, "ru", "999 steps"},
    });
}

// A block ends where its braces balance, which lets a form hold {name}. In the unclosed example
// four braces open and three close, so the block is left as text and its "#" signs stay, while
// {name} inside it is still filled. A block without any forms vanishes like one without a matching
// form.
TEST(Fill, BlockShapes) {
    expectFills({
        // No matching form and no "other": the block vanishes.
        {"a{n, plural, one {x}}b", {{"n", "2"}}, "en", "ab"},
        {"a{n, plural, }b", {{"n", "1"}}, "en", "ab"},
        // Without the space (or with another spelling) it is not a plural block.
        {"{n,plural, one {x} other {y}}", {{"n", "1"}}, "en", "{n,plural, one {x} other {y}}"},
        {"{n, plural,one {x} other {y}}", {{"n", "1"}}, "en", "x"},
        {"{n, Plural, one {x} other {y}}", {{"n", "1"}}, "en", "{n, Plural, one {x} other {y}}"},
        {"{ n, plural, one {x}}", {{"n", "1"}}, "en", "{ n, plural, one {x}}"},
        // An unclosed block stays, and so does every block after it; placeholders still fill.
        {"{n, plural, one {# day} other {# days} for {name}",
         {{"n", "2"}, {"name", "Kit"}},
         "en",
         "{n, plural, one {# day} other {# days} for Kit"},
        {"{a, plural, other {#}} and {b, plural, other {#}",
         {{"a", "3"}, {"b", "4"}},
         "en",
         "3 and {b, plural, other {#}"},
        // Several blocks, and placeholders inside the chosen form.
        {"{a, plural, one {# cat} other {# cats}} and {b, plural, one {# dog} other {# dogs}}",
         {{"a", "1"}, {"b", "2"}},
         "en",
         "1 cat and 2 dogs"},
        {"{n, plural, one {{name} has # day} other {{name} has # days}}",
         {{"n", "2"}, {"name", "Kit"}},
         "en",
         "Kit has 2 days"},
        // Names in any script.
        {"{días, plural, one {# día} other {# días}}", {{"días", "2"}}, "es", "2 días"},
        {"{日数, plural, other {#日}}", {{"日数", "3"}}, "ja", "3日"},
        {"{кошки, plural, one {# кошка} few {# кошки} many {# кошек}}", {{"кошки", "3"}}, "ru", "3 кошки"},
    });
}

// The outer form is chosen and its "#" replaced before the inner block is read. With n = 1 and m =
// 4 the inner block picks "other" by m, but its "#" has already become the outer 1, hence "1
// dogs".
TEST(Fill, NestedBlocksAreHandledAfterTheOuterOne) {
    expectFills({
        {"{n, plural, other {{m, plural, one {a dog} other {dogs}}}}",
         {{"n", "5"}, {"m", "1"}},
         "en",
         "a dog"},
        {"{n, plural, one {one cat and {m, plural, one {a dog} other {# dogs}}} other {cats}}",
         {{"n", "1"}, {"m", "4"}},
         "en",
         "one cat and 1 dogs"},
        {"{n, plural, one {x} other {{m, plural, one {y} other {z}}}} {m, plural, one {a} other {b}}",
         {{"n", "2"}, {"m", "1"}},
         "en",
         "y a"},
    });
}

// A name without a value keeps its braces, while a name with an empty value is replaced by
// nothing.
TEST(Fill, Placeholders) {
    expectFills({
        {"Hello {name}, meet {friend}", {{"name", "Kit"}}, "en", "Hello Kit, meet {friend}"},
        {"{name} and {name}", {{"name", "Kit"}}, "en", "Kit and Kit"},
        {"{name}", {{"name", ""}}, "en", ""},
        {"no braces", {{"name", "Kit"}}, "en", "no braces"},
        // A value is text: it is never read as a plural block.
        {"{name}", {{"name", "{n, plural, other {#}}"}, {"n", "3"}}, "en", "{n, plural, other {#}}"},
        // Bytes outside UTF-8 pass through untouched.
        {"caf\xff {x}", {{"x", "X"}}, "en", "caf\xff X"},
    });
}

// A filled value is text: it is never read again, whatever the order of the names.
TEST(Fill, FilledValuesAreNeverReadAgain) {
    // The first four rows swap the names and the order in the text, so repeated replacement, one
    // name after another, would fail at least one of them. In "{{a}}" just the inner pair is a
    // placeholder, and the outer braces remain around its value.
    expectFills({
        {"{a} then {b}", {{"a", "{b}"}, {"b", "x"}}, "en", "{b} then x"},
        {"{a} then {b}", {{"a", "x"}, {"b", "{a}"}}, "en", "x then {a}"},
        {"{b} then {a}", {{"a", "{b}"}, {"b", "x"}}, "en", "x then {b}"},
        {"{b} then {a}", {{"a", "x"}, {"b", "{a}"}}, "en", "{a} then x"},
        {"{name} knows it is {time}", {{"name", "{time}"}, {"time", "noon"}}, "en", "{time} knows it is noon"},
        {"{x} {x}", {{"x", "{x}"}}, "en", "{x} {x}"},
        {"{x}", {{"x", "{x}{x}"}}, "en", "{x}{x}"},
        // Stray braces stay as written around the placeholders they hold.
        {"{{a}}", {{"a", "x"}}, "en", "{x}"},
        {"{a {a}", {{"a", "x"}}, "en", "{a x"},
        {"{a}{b", {{"a", "x"}}, "en", "x{b"},
        {"}{a}{", {{"a", "x"}}, "en", "}x{"},
    });
}

// Names match whether the text or the caller spells them with precomposed letters or with
// combining marks; the filled value is kept as given.
TEST(Fill, NamesMatchInEitherSpelling) {
    // The two spellings look alike but differ in bytes, 5 against 6, so a plain comparison of the
    // strings would not match them.
    const std::string precomposed = "d\u00EDas";
    const std::string decomposed = "di\u0301as";
    for (const auto& inText : {precomposed, decomposed}) {
        for (const auto& inValues : {precomposed, decomposed}) {
            // The strings built inside this call last until the whole call ends, so their c_str()
            // pointers are valid while it runs. Building the rows in a separate variable first
            // would leave those pointers dangling.
            expectFills({
                {("{" + inText + "} left").c_str(), {{inValues, "Zoe\u0308"}}, "es", "Zoe\u0308 left"},
                {("{" + inText + ", plural, one {# d\u00EDa} other {# d\u00EDas}}").c_str(),
                 {{inValues, "2"}},
                 "es",
                 "2 d\u00EDas"},
            });
        }
    }
}

} // namespace
} // namespace kobble::content
