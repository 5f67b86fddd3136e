#include "stage/controller/StageActors.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// An id of zeros with `value` at byte `at`.
core::Uuid idWith(std::size_t at, std::uint8_t value) {
    std::array<std::uint8_t, 16> bytes{};
    bytes[at] = value;
    return core::Uuid(bytes);
}

// The actors' map keeps the ids' own order (the order every walk over the actors has always
// taken), however the bytes fall across the two words the comparison reads.
TEST(PetOrder, ordersIdsAsTheIdsThemselvesDo) {
    const std::vector<core::Uuid> ids{
        core::Uuid(),                // all zeros
        idWith(0, 0x01),             // the first byte decides
        idWith(0, 0x80),             // a byte past 127 is greater, not negative
        idWith(7, 0xFF),             // the first word's last byte
        idWith(8, 0x01),             // the second word's first byte: less than any first-word byte
        idWith(15, 0x01),            // the last byte
        idWith(15, 0x7F),
        core::Uuid::parse("00000000-0000-0001-FF00-000000000000").value(),
        core::Uuid::parse("FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF").value(),
    };
    const PetOrder order;
    for (const core::Uuid& a : ids) {
        for (const core::Uuid& b : ids) {
            EXPECT_EQ(order(a, b), a < b) << a.text() << " against " << b.text();
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
