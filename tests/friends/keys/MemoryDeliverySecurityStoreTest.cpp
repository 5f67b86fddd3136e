/*
 * Checks that the in-memory store gives back the latest document saved, and that saving nullopt
 * clears it.
 */
#include "friends/keys/MemoryDeliverySecurityStore.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

TEST(MemoryDeliverySecurityStore, GivesBackTheLastDocumentSavedAndNothingAfterNothing) {
    MemoryDeliverySecurityStore store;
    EXPECT_EQ(store.load(), std::nullopt);
    ASSERT_TRUE(store.save(std::string("first")));
    // The explicit length keeps the zero byte; without it the string would end after `second`.
    ASSERT_TRUE(store.save(std::string("second\0\xff", 8)));
    EXPECT_EQ(store.load(), std::string("second\0\xff", 8));
    ASSERT_TRUE(store.save(std::nullopt));
    EXPECT_EQ(store.load(), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
