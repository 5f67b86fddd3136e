/*
 * Checks that types whose copy and move members come from the KOBBLE_OUTLINED macros still behave
 * like ordinary values. Each macro is used twice, inside the type and again after it with _DEFINE.
 * Sample is a variant and Shelf a record that holds one, so the second test also runs through the
 * first type's assignment.
 */
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

struct Empty {
    bool operator==(const Empty&) const = default;
};

struct Words {
    std::vector<std::string> words;
    bool operator==(const Words&) const = default;
};

struct Count {
    int n = 0;
    bool operator==(const Count&) const = default;
};

struct Sample : Tagged<Empty, Words, Count> {
    using Tagged::Tagged;
    KOBBLE_OUTLINED_VARIANT(Sample);
};

KOBBLE_OUTLINED_VARIANT_DEFINE(Sample);

const Sample kWords = Words{{"a long enough word to live on the heap", "b"}};

// Copies and moves keep the case and its payload, whichever case the target held before.
TEST(OutlinedVariant, CopiesAndMovesCarryTheCase) {
    Sample copied(kWords);
    EXPECT_EQ(copied, kWords);
    EXPECT_EQ(copied.index(), 1u);

    Sample moved(std::move(copied));
    EXPECT_EQ(moved, kWords);

    Sample target = Count{3};
    target = kWords;
    EXPECT_EQ(target, kWords);
    target = Sample(Count{4});
    EXPECT_EQ(target, Sample(Count{4}));
    target = std::move(moved);
    EXPECT_EQ(target, kWords);

    // The source is the target itself, so an assignment that cleared its old value before copying
    // would lose the words.
    const Sample& self = target;
    target = self;
    EXPECT_EQ(target, kWords);
    // Stricter than the standard library, which leaves a vector moved onto itself in an
    // unspecified state; here the value must survive.
    target = std::move(target);
    EXPECT_EQ(target, kWords);

    EXPECT_EQ(Sample(Sample()), Sample(Empty{}));
}

struct Shelf {
    std::vector<std::string> books;
    Sample label;
    KOBBLE_OUTLINED(Shelf);
    bool operator==(const Shelf&) const = default;
};

KOBBLE_OUTLINED_DEFINE(Shelf);

// A copy assignment replaces every member, also from itself.
TEST(OutlinedRecord, CopyAssignmentReplacesEveryMember) {
    Shelf full;
    full.books = {"first", "a second title long enough for the heap"};
    full.label = kWords;
    Shelf target;
    // Starts with other contents and another case, so anything the assignment skipped would show
    // in the comparison.
    target.books = {"old"};
    target.label = Count{1};
    target = full;
    EXPECT_EQ(target, full);
    const Shelf& self = target;
    target = self;
    EXPECT_EQ(target, full);
    target = Shelf();
    EXPECT_TRUE(target.books.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
