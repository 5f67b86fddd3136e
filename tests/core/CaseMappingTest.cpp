#include "core/text/Folding.hpp"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <string>
#include <vector>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

TEST(CaseMapping, LowerAndUpperCaseFollowTheLanguagesRules) {
    struct Row {
        std::string text, language, lower, upper;
    };
    for (const Row& row : {Row{"Straße", "", "straße", "STRASSE"}, Row{"Ödegaard", "de", "ödegaard", "ÖDEGAARD"},
                           Row{"Istanbul", "tr", "ıstanbul", "ISTANBUL"}, Row{"istanbul", "tr", "istanbul", "İSTANBUL"},
                           Row{"Istanbul", "no-such-language-at-all", "istanbul", "ISTANBUL"}, Row{"", "", "", ""}}) {
        EXPECT_EQ(lowerCase(row.text, row.language), row.lower) << row.text << " " << row.language;
        EXPECT_EQ(upperCase(row.text, row.language), row.upper) << row.text << " " << row.language;
    }
}

// Lists are sorted as the user's language sorts them: case never counts, equal names keep their
// order, and Swedish puts "Ö" after "Z" where English puts it beside "O". A process without a
// language sorts as English does, not upper case first.
TEST(CaseMapping, CollatedOrderFollowsTheLanguageAndIgnoresCase) {
    const icu::Locale before = icu::Locale::getDefault();
    const std::vector<std::string> names{"zoe", "Öla", "bob", "Sam", "sam", "Alma", "SAM"};
    struct Row {
        const char* locale;
        std::vector<std::size_t> order;
    };
    for (const Row& row : {Row{"en", {5, 2, 1, 3, 4, 6, 0}}, Row{"en_US_POSIX", {5, 2, 1, 3, 4, 6, 0}},
                           Row{"sv", {5, 2, 3, 4, 6, 0, 1}}}) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(row.locale), status);
        EXPECT_EQ(collatedOrder(names), row.order) << row.locale;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(before, status);
    EXPECT_TRUE(collatedOrder({}).empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
