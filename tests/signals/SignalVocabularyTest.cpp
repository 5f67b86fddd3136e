/*
 * Checks the signal kinds, the set that holds them and the event variant. Kinds must survive the
 * trip to their text id and back, the set must keep every kind apart, and events must compare by
 * case and by value. The pinned sizes, 42 kinds and 22 event cases, make these tests fail when one
 * is added or removed.
 */
#include "core/codec/EnumIds.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalKind.hpp"
#include "signals/SignalKinds.hpp"

#include <gtest/gtest.h>

namespace kobble::signals {
namespace KOBBLE_TEST_UNIT {

TEST(SignalKind, IsNamedByItsExactId) {
    EXPECT_EQ(core::enumFromId<SignalKind>("frontApp"), SignalKind::frontApp);
    EXPECT_EQ(core::enumFromId<SignalKind>("frontapp"), std::nullopt);
    EXPECT_EQ(core::enumFromId<SignalKind>("FrontApp"), std::nullopt);
    constexpr auto all = core::allCases<SignalKind>();
    EXPECT_EQ(all.size(), 42u);
    EXPECT_EQ(all.front(), SignalKind::power);
    EXPECT_EQ(all.back(), SignalKind::follows);
    for (SignalKind kind : all)
        EXPECT_EQ(core::enumFromId<SignalKind>(core::enumId(kind)), kind);
}

// The set grows through the loop, and each kind must be absent just before its own insert. Two
// kinds sharing one place in the set would fail at the second one's first check.
TEST(SignalKinds, HoldEveryKindApart) {
    SignalKinds kinds;
    for (SignalKind kind : core::allCases<SignalKind>()) {
        EXPECT_FALSE(kinds.contains(kind));
        kinds.insert(kind);
        EXPECT_TRUE(kinds.contains(kind));
    }
    kinds.erase(SignalKind::follows);
    EXPECT_FALSE(kinds.contains(SignalKind::follows));
    EXPECT_TRUE(kinds.contains(SignalKind::status));
    EXPECT_TRUE((SignalKinds{SignalKind::call, SignalKind::cpu}.intersects({SignalKind::call})));
    EXPECT_FALSE((SignalKinds{SignalKind::power}.intersects({SignalKind::cpu, SignalKind::follows})));
    // Intersecting needs a shared kind, so two equal but empty sets do not intersect.
    EXPECT_FALSE(SignalKinds{}.intersects(SignalKinds{}));
}

TEST(SignalEvent, EqualsOnlyTheSameCaseWithEqualValues) {
    const SignalEvent withLabel =
        event::SiteChecked{.url = "https://example.org", .ok = true, .label = "shop"};
    const SignalEvent withoutLabel = event::SiteChecked{.url = "https://example.org", .ok = true};
    EXPECT_NE(withLabel, withoutLabel);
    EXPECT_EQ(SignalEvent(event::Latency{}), SignalEvent(event::Latency{}));
    // A latency that is unset differs from one measured as 0.0.
    EXPECT_NE(SignalEvent(event::Latency{}), SignalEvent(event::Latency{0.0}));
    EXPECT_NE(SignalEvent(event::ChargerPlugged{}), SignalEvent(event::ChargerUnplugged{}));
    EXPECT_EQ(std::variant_size_v<SignalEvent::variant>, 22u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::signals
