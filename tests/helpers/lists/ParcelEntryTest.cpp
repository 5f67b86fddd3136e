/*
 * Checks how a typed tracking number and the name beside it are cleaned, how a parcel is added to
 * the list, and how the monthly allowance is counted. ParcelEntry::adding brings these together:
 * it normalizes the number, looks for it in the entries, checks the room left, and returns a new
 * list with a new allowance. The last test covers the carrier table, which decides whether a given
 * carrier id is kept.
 */
#include "helpers/lists/ParcelCarrier.hpp"
#include "helpers/lists/ParcelEntry.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::helpers;
using Problem = ParcelEntry::Problem;

// Blanks, dots and underscores are dropped and letters made upper case, while hyphens stay and
// count. The result needs 8 to 36 characters and at least one digit, so "AB12-345" just fits with
// its hyphen.
TEST(ParcelEntry, CleansTypedTrackingNumbers) {
    const struct {
        std::string typed;
        std::optional<std::string> number;
    } cases[] = {
        {"1z 999.aa1_01 2345 6784", "1Z999AA10123456784"},
        {"\tjd01 4600\u00a00034 5678\n", "JD01460000345678"}, // every kind of blank goes
        {"AB12-345", "AB12-345"},
        {"AB12345", std::nullopt}, // 7 characters
        {std::string(35, 'A') + "1", std::string(35, 'A') + "1"},
        {std::string(36, 'A') + "1", std::nullopt},
        {"ABCDEFGHIJ", std::nullopt}, // no digit
        {"ÄB1234567", std::nullopt},
        {"AB12/34567", std::nullopt},
        {"AB12#34567", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParcelEntry::normalize(c.typed), c.number) << c.typed;
}

TEST(ParcelEntry, KeepsATrimmedWhoOfAtMostFortyCharacters) {
    EXPECT_EQ(ParcelEntry::cleanWho(std::nullopt), std::nullopt);
    EXPECT_EQ(ParcelEntry::cleanWho(std::string("   \n")), std::nullopt);
    EXPECT_EQ(ParcelEntry::cleanWho(std::string("  Mum \n")), "Mum");
    EXPECT_EQ(ParcelEntry::cleanWho(std::string(50, 'x')), std::string(40, 'x'));
    // A flag is one character: forty of them are kept whole.
    std::string flags;
    for (int i = 0; i < 41; ++i) flags += "🇩🇪";
    // size() counts bytes. A flag is two scalars of four bytes each, so forty flags are 320 bytes,
    // and a cut by bytes or scalars would keep fewer.
    EXPECT_EQ(ParcelEntry::cleanWho(flags)->size(), 40 * std::string("🇩🇪").size());
}

TEST(ParcelEntry, AddingChecksTheNumberTheListAndTheMonthInThatOrder) {
    const core::Uuid id = core::Uuid::random();
    // Ten entries fill the list. Their numbers run from AB123450 to AB123459, so the typed "ab
    // 1234 50" matches the first once cleaned.
    std::vector<ParcelEntry> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back({core::Uuid::random(), "AB12345" + std::to_string(i), {}, {}, "2026-12-01"});
    const ParcelAllowance fresh{"2026-12", 0};
    const ParcelAllowance spent{"2026-12", 15};
    // Several cases break more than one rule, and the expected problem shows which check comes
    // first. The second case has a repeated number, a full list and a spent month, and must report
    // the repeat.
    const struct {
        std::string typed;
        std::vector<ParcelEntry> entries;
        ParcelAllowance allowance;
        Problem problem;
    } refused[] = {
        {"short", {}, fresh, Problem::notANumber},
        {"ab 1234 50", ten, spent, Problem::alreadyFollowed}, // comes before the full list
        {"CD1234567", ten, fresh, Problem::listFull},
        {"CD1234567", {}, spent, Problem::monthFull},
    };
    for (const auto& c : refused) {
        const auto added = ParcelEntry::adding(c.typed, {}, {}, "2026-12-18", c.entries, c.allowance, id);
        ASSERT_FALSE(added.has_value()) << c.typed;
        EXPECT_EQ(added.error(), c.problem) << c.typed;
    }

    // The allowance is spent, but for November, so a parcel added in December is accepted and
    // counted as the first. The new entry goes after the existing one.
    const auto added = ParcelEntry::adding("cd 1234 567", std::string("dhl"), std::string(" Mum "), "2026-12-18",
                                           {ten[0]}, ParcelAllowance{"2026-11", 15}, id);
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->entries, (std::vector<ParcelEntry>{ten[0], {id, "CD1234567", "dhl", "Mum", "2026-12-18"}}));
    EXPECT_EQ(added->allowance, (ParcelAllowance{"2026-12", 1})) << "a new month starts afresh";
    // An id that is not in the table, even if only by its capitals, is dropped and the parcel is
    // still added without a carrier.
    for (const char* carrier : {"DHL", "pigeon"}) {
        const auto other = ParcelEntry::adding("CD1234567", std::string(carrier), {}, "2026-12-18", {}, fresh, id);
        ASSERT_TRUE(other.has_value());
        EXPECT_EQ(other->entries[0].carrier, std::nullopt) << carrier;
        EXPECT_EQ(other->allowance, (ParcelAllowance{"2026-12", 1}));
    }
}

TEST(ParcelAllowance, CountsPerMonthAndNeverBelowNothingLeft) {
    // With 4 of 15 used, 11 are left in the same month. In another month the old count no longer
    // matters, so using 2 gives 2 and not 6.
    const ParcelAllowance allowance{"2026-12", 4};
    EXPECT_EQ(allowance.left("2026-12"), 11);
    EXPECT_EQ(allowance.left("2027-01"), 15);
    EXPECT_EQ(allowance.afterUsing(2, "2026-12"), (ParcelAllowance{"2026-12", 6}));
    EXPECT_EQ(allowance.afterUsing(2, "2027-01"), (ParcelAllowance{"2027-01", 2}));
    EXPECT_EQ((ParcelAllowance{"2026-12", 40}).left("2026-12"), 0);
    // Subtracting the smallest 64-bit number from 15 would overflow. A negative count has to read
    // as nothing used.
    EXPECT_EQ((ParcelAllowance{"2026-12", std::numeric_limits<std::int64_t>::min()}).left("2026-12"), 15);
}

TEST(ParcelCarrier, NamesOnlyTheIdsOfItsTable) {
    EXPECT_EQ(ParcelCarrier::all().size(), 15u);
    EXPECT_EQ(ParcelCarrier::nameOf(std::string("nigeria-post")), "Nigerian Post");
    EXPECT_EQ(ParcelCarrier::nameOf(std::string("Royal-Mail")), std::nullopt);
    EXPECT_EQ(ParcelCarrier::nameOf(std::nullopt), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
