/*
 * Checks that qtAddress agrees with Qt's own parsing of the same text and that bytesOf undoes it,
 * for IPv4 and for IPv6 with and without a scope.
 */
#include "platform/nearby/QtAddresses.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using nearby::NearbyLookAddress::Bytes;

TEST(QtAddresses, AddressesCrossToQtAndBackWithTheirScope) {
    struct Case {
        const char* text;
        Bytes bytes;
    };
    const Case cases[] = {
        {"169.254.77.1", {{169, 254, 77, 1}, std::nullopt}},
        {"fe80::77:2%lo", {{0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x77, 0, 2}, "lo"}},
        {"fd12::1", {{0xfd, 0x12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto qt = qtAddress(c.bytes);
        ASSERT_TRUE(qt.has_value());
        EXPECT_EQ(*qt, QHostAddress(QString(c.text)));
        EXPECT_EQ(bytesOf(*qt), c.bytes);
    }
    // Three bytes fit neither IPv4 (4) nor IPv6 (16), and a default QHostAddress is null, so each
    // direction gives nothing.
    EXPECT_EQ(qtAddress({{1, 2, 3}, std::nullopt}), std::nullopt);
    EXPECT_EQ(bytesOf(QHostAddress()), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
