#include "core/text/Folding.hpp"

#include <gtest/gtest.h>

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

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
