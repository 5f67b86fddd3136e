#include "content/text/Plural.hpp"
#include "content/text/Translations.hpp"

#include "core/fixtures/HeapInUse.hpp"

#include <gtest/gtest.h>

#include <cstddef>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// A first plural block filled keeps nothing beyond what numbers and plural rules of its language
// keep, which are read before: finding the block builds no tables that stay.
TEST(PluralBlocks, TheFirstOneFilledKeepsNoTablesOfItsOwn) {
    EXPECT_EQ(Translations::number(2, "en"), "2");
    EXPECT_EQ(Plural::category(2, "en"), "other");
    const std::size_t before = core::testing::heapInUse();
    EXPECT_EQ(Translations::fill("{n, plural, one {# day} other {# days}}", {{"n", "2"}}, "en"), "2 days");
    const std::size_t after = core::testing::heapInUse();
    EXPECT_LT(after > before ? after - before : 0, std::size_t{16'000});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::content
