#include "content/text/ContentRules.hpp"
#include "content/text/Translations.hpp"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace kobble::content {
namespace {

std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

double secondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Texts that once took time growing with the square of their length. Each now takes a few
// milliseconds; the bound is far above that, as test machines are shared.
TEST(SlowText, LongHostileTextsAreHandledPromptly) {
    const std::string capitals = repeated("Aa ", 8000);
    const std::string placeholders = repeated("{a}", 30000);
    const std::string nestedBraces = repeated("{", 45000) + repeated("}", 45000);
    const std::string pluralBlocks = repeated("{n, plural, one {# day} other {# days}} ", 2300);
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"casing check", [&] { ContentRules::checkLine(capitals, {}, true); }},
        {"generated line", [&] { ContentRules::acceptGeneratedLine(capitals, {}, Translations::english()); }},
        {"banned words", [&] { ContentRules::bannedWords(repeated("a ghost ", 10000)); }},
        {"placeholders", [&] { Translations::fill(placeholders, {{"a", "{a}"}}, "en"); }},
        {"stray braces", [&] { Translations::fill(nestedBraces, {{"a", "x"}}, "en"); }},
        {"plural blocks", [&] { Translations::fill(pluralBlocks, {{"n", "2"}}, "en"); }},
    };
    for (const auto& [name, work] : cases)
        EXPECT_LT(secondsFor(work), 2.0) << name;

    EXPECT_EQ(Translations::fill(placeholders, {{"a", "{a}"}}, "en"), placeholders);
    EXPECT_EQ(Translations::fill(pluralBlocks, {{"n", "2"}}, "en"), repeated("2 days ", 2300));
}

} // namespace
} // namespace kobble::content
